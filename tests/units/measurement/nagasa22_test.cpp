// NAGASA22, lengths from millimetres to metres: a pupil who reads the lengths and works the written
// sums digit by digit, the steps that pass or end a question, the question ranges.
#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "measurement_pupil.h"
#include "support/answer_pupil.h"
#include "units/measurement/Nagasa22.h"

namespace sora::test {
namespace {

using units::nagasa22::Question;
using units::nagasa22::questionOf;

// A length written as one number of the smaller unit or as two numbers (larger, smaller).
int inSmallerUnit(const std::string& text, int perLarger) {
  const std::vector<int> n = numbersIn(text);
  return n.size() == 1 ? n[0] : perLarger * n.at(0) + n.at(1);
}

class Nagasa22Test : public MeasurementTest {
protected:
  // A pupil who reads the lengths written in each question; `off` puts every answer that far off.
  void readingPupil(int caption, int off = 0) {
    typed = [this, caption, off](Field f) -> std::optional<std::string> {
      ++answersByQuestion[text(1, 0, 10)];
      return std::to_string(answerAt(caption, f) + off);
    };
  }

  int answerAt(int caption, Field f) {
    switch (caption) {
      case 1: {
        const std::vector<int> n = numbersIn(text(4, 2, 24));
        return n.size() == 1 ? 10 * n[0] : 10 * n.at(0) + n.at(1);
      }
      case 2: {
        const int mm = numbersIn(text(4, 2, 6)).at(0);
        return f.col == 26 ? mm / 10 : mm % 10;
      }
      case 3: {
        const std::vector<int> n = numbersIn(text(4, 2, 24));
        return n.size() == 1 ? 100 * n[0] : 100 * n.at(0) + n.at(1);
      }
      case 4: {
        const int cm = numbersIn(text(3, 2, 6)).at(0);
        return f.col == 28 ? cm / 100 : cm % 100;
      }
      case 5:
      case 6: {
        const std::string both = text(4, 4, 32);
        const size_t two = both.find("(2)");
        return inSmallerUnit(both.substr(3, two - 3), 100) >
                       inSmallerUnit(both.substr(two + 3), 100)
                   ? 1
                   : 2;
      }
      default: {
        const int result = resultOfSum(caption);
        if (f.col == 23) return has(text(6, 5, 16), "1のくらい") ? result % 10 : result % 100;
        if (f.col == 22) return result / 10 % 10;
        return result / 100;
      }
    }
  }

  // The sum or difference the question line asks, in centimetres.
  int resultOfSum(int caption) {
    const std::string line = text(3, 2, 22);
    const std::vector<int> n = numbersIn(line);
    const int term = has(line, "cm =") ? n.at(2) : 100 * n.at(2);
    return 100 * n.at(0) + n.at(1) + (caption == 7 ? term : -term);
  }

  void runExercise(int exercise) {
    answersByQuestion.clear();
    runByPupil("NAGASA22", exercise);
  }

  std::map<std::string, int> answersByQuestion;
};

TEST_F(Nagasa22Test, APupilWhoReadsTheLengthsPassesEveryExercise) {
  for (int exercise = 1; exercise <= 32; ++exercise) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    const int caption = (exercise - 1) / 4 + 1, level = (exercise - 1) % 4 + 1;
    seed(exercise * 11);
    readingPupil(caption);
    const int buzzers = soundsOf(kBuzzerMs);
    runExercise(exercise);
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(v.NEXT_ACTION, "");
    EXPECT_EQ(soundsOf(kBuzzerMs), buzzers);
    const int questions = units::nagasa22::questionCount(exercise);
    EXPECT_EQ(int(answersByQuestion.size()), questions);
    // Two answers in captions 2 and 4 but at level 1; in the sums, the tens of the centimetres
    // are asked only where centimetres are added or taken.
    int perQuestion = 1;
    if ((caption == 2 || caption == 4) && level >= 2) perQuestion = 2;
    if (caption >= 7) perQuestion = level <= 2 ? 2 : 3;
    for (const auto& [header, answers] : answersByQuestion)
      EXPECT_EQ(answers, perQuestion) << header;
  }
}

TEST_F(Nagasa22Test, APassIsBookedAsThePassOfItsExercise) {
  seed(8);
  readingPupil(8);
  runExercise(32);
  ASSERT_EQ(v.RESULT, "合");
  expectPassBooked("NAGASA22", 32);
}

TEST_F(Nagasa22Test, APupilWhoIsAlwaysOffFailsEveryCaption) {
  for (int caption = 1; caption <= 8; ++caption) {
    SCOPED_TRACE("caption " + std::to_string(caption));
    seed(caption + 30);
    forgetRowZero();
    readingPupil(caption, 1);
    const int buzzers = soundsOf(kBuzzerMs);
    runExercise(exerciseOf(caption, 4 - caption % 4));
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(v.NEXT_ACTION, "");
    const bool choice = caption == 5 || caption == 6;
    EXPECT_EQ(soundsOf(kBuzzerMs), buzzers + (choice ? 2 : 3));
    EXPECT_EQ(sawInRowZero("答は"), !choice);
    EXPECT_EQ(sawInRowZero("まちがい"), choice);
    expectFailBooked("NAGASA22");
  }
}

// The longest tapes, up to 5 m 29 cm in caption 3 and in the sums of whole metres of caption 7, end
// within the window: their measure stands a few pixels left there.
TEST_F(Nagasa22Test, TheLongestTapesEndWithinTheWindow) {
  for (const int exercise : {12, 26}) {  // caption 3 at level 4, caption 7 at level 2
    SCOPED_TRACE(exercise);
    const int caption = (exercise - 1) / 4 + 1;
    int longest = 0;
    for (int s = 1; s <= 100 && longest < 525; ++s) {
      seed(300 + s);
      typed = [this, caption, &longest](Field f) -> std::optional<std::string> {
        longest = std::max(longest, caption == 3 ? answerAt(3, f) : resultOfSum(7));
        return std::to_string(answerAt(caption, f));
      };
      screen().forgetReach();
      runExercise(exercise);
      ASSERT_EQ(v.RESULT, "合");
    }
    EXPECT_GE(longest, 525) << "a tape past 5 m 25 cm";
    // The rule under caption 7's written sum is drawn to x 640, a pixel's reach.
    EXPECT_LE(screen().reach().right(), exercise == 12 ? 639 : 640);
  }
}

// A second step that ends the question at once (level 1 of captions 2 and 4) first clears the
// answer of the first step.
TEST_F(Nagasa22Test, AQuestionEndedAfterItsFirstStepWipesItsAnswer) {
  for (int exercise : {5, 13}) {
    seed(exercise);
    readingPupil((exercise - 1) / 4 + 1);
    runExercise(exercise);
    ASSERT_EQ(v.RESULT, "合");
    const int col = exercise == 5 ? 26 : 28;
    EXPECT_EQ(text(col, 2, 6), std::string(6, ' ')) << exercise;
    EXPECT_NE(text(col - 14, 2, 10), std::string(10, ' ')) << "the question stays";
  }
}

// The sums' result stands in the question line: caption 8 with a borrow shows a metre less.
TEST_F(Nagasa22Test, TheWrittenSumsEndWithTheirResult) {
  for (int exercise : {26, 27, 30, 32}) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    const int caption = exercise <= 28 ? 7 : 8;
    seed(exercise);
    readingPupil(caption);
    int result = 0;
    const auto read = typed;
    typed = [&](Field f) {
      result = resultOfSum(caption);
      return read(f);
    };
    runExercise(exercise);
    ASSERT_EQ(v.RESULT, "合");
    const std::string shown =
        rt::numText(float(result / 100)) + "m" + rt::numText(float(result % 100)) + "cm";
    EXPECT_EQ(text(caption == 7 ? 20 : 23, 2, int(shown.size())), shown);
    EXPECT_EQ(text(34, 6, 1), std::to_string(result / 100));
    w.keepScreen("measurement_nagasa22_sum_" + std::to_string(exercise));
  }
}

// Row 4 of a written sum keeps nothing of the centimetres typed once the metres are asked: beside
// the metres' field no digit or sign stands up to the written form (caption 7 left the "2 cm" of
// 92 cm there, reading "4 m 2 cm"), and with the result in the question line the row is bare.
// Pixels, since a box over part of a glyph leaves its cell's text as it was.
TEST_F(Nagasa22Test, TheMetresOfASumStandAloneInTheirRow) {
  const auto inked = [](int color) { return color != 0; };
  constexpr int kRow = 4 * 33, kUpToTheForm = 30 * 16;
  for (int exercise : {25, 26, 27, 28, 29, 32}) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    const int caption = exercise <= 28 ? 7 : 8;
    screen().cls();  // the last run's result
    seed(exercise);
    readingPupil(caption);
    int metresAsked = 0;
    const auto read = typed;
    typed = [&](Field f) {
      if (f.row == 4 && f.col < 20) {
        ++metresAsked;
        EXPECT_EQ(inkIn(20 * 16, kRow, kUpToTheForm - 20 * 16, 33, inked), 0) << "beside the metres' field";
        w.keepScreen("nagasa22-sum-metres-" + std::to_string(exercise));
      }
      return read(f);
    };
    // The result's metres stand in row 6 at column 34 until the next question clears the screen;
    // the row as it stood last then is judged.
    std::vector<int> inkOnceDone;
    std::optional<int> ink;
    watching = [&](const platform::Canvas& s) {
      if (s.textAt(34, 6, 1) != " ") {
        ink = inkIn(0, kRow, kUpToTheForm, 33, inked);
      } else if (ink) {
        inkOnceDone.push_back(*ink);
        ink.reset();
      }
    };
    runExercise(exercise);
    if (ink) inkOnceDone.push_back(*ink);
    watching = nullptr;
    EXPECT_EQ(v.RESULT, "合");
    const int questions = units::nagasa22::questionCount(exercise);
    EXPECT_EQ(metresAsked, questions);
    EXPECT_EQ(inkOnceDone, std::vector<int>(size_t(questions), 0)) << "row 4 once the result stands";
  }
}

// --- What the exercises ask.

TEST(Nagasa22Questions, RangesOverManyDraws) {
  rt::Rng rng(22);
  const auto random = [&rng] { return double(rng.rnd()); };
  for (int i = 0; i < 300; ++i)
    for (int level = 1; level <= 4; ++level) {
      const Question one = questionOf(level, 1, 0, random);
      EXPECT_GE(one.m, level == 1 ? 1 : 10);
      EXPECT_LE(one.m, level == 1 ? 42 : 429);
      const Question two = questionOf(4 + level, 1, 0, random);
      EXPECT_EQ(two.m % 10 == 0, level == 1) << two.m;
      const Question three = questionOf(8 + level, 5, 0, random);
      if (level == 1) EXPECT_EQ(three.m, 2);
      else EXPECT_NE(three.b, 0);
      const Question five = questionOf(16 + level, 1, 0, random);
      EXPECT_GE(five.a, 110);
      EXPECT_LE(five.a, 429);
      EXPECT_GE(five.d, 4);
      EXPECT_LE(five.d, 23);
      const Question seven = questionOf(24 + level, 1, 0, random);
      if (level <= 2) {
        EXPECT_LE(seven.a + seven.k, 5);
      } else {
        EXPECT_NE(seven.b, 99);
        EXPECT_LE(seven.b + seven.k, 99);
      }
      const Question eight = questionOf(28 + level, 1, 0, random);
      EXPECT_GE(eight.m, 210);
      EXPECT_LE(eight.m, 429);
      EXPECT_GE(eight.k, 1);
      EXPECT_LE(eight.k, level <= 2 ? eight.a - 1 : 99);
    }
}

TEST(Nagasa22Questions, CaptionFourNeverRepeatsTheLengthBefore) {
  EXPECT_EQ(questionOf(15, 1, 200, draws({90.0 / 320})).m, 203);  // 200 again at level 3
  EXPECT_EQ(questionOf(15, 1, 201, draws({90.0 / 320})).m, 200);
  EXPECT_EQ(questionOf(13, 6, 200, draws({0.5})).m, 200);  // level 1: whole metres of the order
}

TEST(Nagasa22Questions, CaptionSevenDrawsAgainWhereTheCentimetresAre99) {
  const Question q = questionOf(27, 1, 0, draws({89.0 / 320, 40.0 / 320, 0.0}));  // 199, then 150
  EXPECT_EQ(q.m, 150);
  EXPECT_EQ(q.k, 1);
  EXPECT_EQ(questionOf(25, 1, 0, draws({89.0 / 320, 0.0})).m, 199);  // metres only: no carry
  EXPECT_EQ(questionOf(26, 1, 0, draws({310.0 / 320, 0.9})).k, 1);  // 4 m: the sum stays at 5 m
}

}  // namespace
}  // namespace sora::test
