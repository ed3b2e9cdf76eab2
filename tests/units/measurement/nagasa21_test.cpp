// NAGASA21, lengths in centimetres and millimetres: a pupil who reads the tape's end on the ruler
// and the question's lengths, the steps and their misses, the outlines of the tries, the written
// sums, the question ranges.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "measurement_pupil.h"
#include "support/answer_pupil.h"
#include "units/measurement/Nagasa21.h"

namespace sora::test {
namespace {

using units::nagasa21::Question;
using units::nagasa21::questionOf;

// A length as the question writes it: "57 mm", or "6 cm 2 mm" (in millimetres).
int millimetresIn(const std::string& text) {
  const std::vector<int> n = numbersIn(text);
  return n.size() == 1 ? n[0] : 10 * n.at(0) + n.at(1);
}

class Nagasa21Test : public MeasurementTest {
protected:
  // A pupil who reads each question once, at its first field: the tape's end on the ruler
  // (captions 1 to 3) or the lengths written (4 to 8); `off` puts every answer that far off.
  void readingPupil(int caption, int off = 0) {
    typed = [this, caption, off](Field f) -> std::optional<std::string> {
      const std::string header = text(1, 0, 10);
      if (header != readAt) {
        readAt = header;
        length = lengthOnScreen(caption);
        lengths.push_back(length);
      }
      return std::to_string(answerAt(caption, f) + off);
    };
  }

  // The question's length: in centimetres (caption 1), in millimetres (2 to 5, 7 and 8), or which
  // of the two is longer (6).
  int lengthOnScreen(int caption) {
    switch (caption) {
      case 1: return (tapeEnd(screen(), 260, 3) - 10) / 40;
      case 2:
      case 3: return (tapeEnd(screen(), 300, 3) - 10) / 4;
      case 4: {
        // Whole centimetres, or centimetres and millimetres.
        const std::string asked = text(6, 2, 30);
        return numbersIn(asked).size() == 1 ? 10 * numbersIn(asked).at(0) : millimetresIn(asked);
      }
      case 5: return numbersIn(text(4, 2, 4)).at(0);
      case 6: {
        const std::string both = text(4, 4, 30);
        const size_t two = both.find("(2)");
        return millimetresIn(both.substr(3, two - 3)) > millimetresIn(both.substr(two + 3)) ? 1 : 2;
      }
      default: {
        const std::vector<int> n = numbersIn(text(3, 2, 18));
        return 10 * n.at(0) + n.at(1) + (caption == 7 ? 10 : -10) * n.at(2);
      }
    }
  }

  int answerAt(int caption, Field f) const {
    switch (caption) {
      case 2:
      case 5: return f.col >= 27 && f.col != 26 ? length % 10 : length / 10;
      case 7:
      case 8: return f.col == 23 ? length % 10 : length / 10;
      default: return length;
    }
  }

  void runExercise(int exercise) {
    readAt.clear();
    lengths.clear();
    runByPupil("NAGASA21", exercise);
  }

  std::string readAt;
  int length = 0;
  std::vector<int> lengths;  // one per question asked
};

TEST_F(Nagasa21Test, APupilWhoReadsTheRulerPassesEveryExercise) {
  for (int exercise = 1; exercise <= 32; ++exercise) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    const int caption = (exercise - 1) / 4 + 1;
    seed(exercise * 7);
    readingPupil(caption);
    const int buzzers = soundsOf(kBuzzerMs);
    runExercise(exercise);
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(v.NEXT_ACTION, "");
    EXPECT_EQ(soundsOf(kBuzzerMs), buzzers);
    const int questions = units::nagasa21::questionCount(exercise);
    EXPECT_EQ(int(lengths.size()), questions);
    int asked = questions;
    if (caption == 2)
      for (int mm : lengths) asked += mm % 10 != 0;  // 70 mm asks only the centimetres
    if (caption == 5 && exercise != 17) asked = 2 * questions;
    if (caption >= 7) asked = 2 * questions;
    EXPECT_EQ(fieldsAnswered, asked);
  }
}

TEST_F(Nagasa21Test, APassIsBookedAsThePassOfItsExercise) {
  seed(4);
  readingPupil(2);
  runExercise(8);
  ASSERT_EQ(v.RESULT, "合");
  expectPassBooked("NAGASA21", 8);
}

// Three misses end the run (two in caption 6, whose hints are "もういちど" and whose give-up shows no
// answer); the right answer of the step is shown otherwise.
TEST_F(Nagasa21Test, APupilWhoIsAlwaysOffFailsEveryCaption) {
  for (int caption = 1; caption <= 8; ++caption) {
    SCOPED_TRACE("caption " + std::to_string(caption));
    seed(caption + 20);
    forgetRowZero();
    readingPupil(caption, 1);
    const int buzzers = soundsOf(kBuzzerMs);
    runExercise(exerciseOf(caption, caption % 4 + 1));
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(v.NEXT_ACTION, "");
    EXPECT_EQ(soundsOf(kBuzzerMs), buzzers + (caption == 6 ? 2 : 3));
    EXPECT_EQ(sawInRowZero("答は"), caption != 6);
    EXPECT_EQ(sawInRowZero("もういちど"), caption == 6);
    EXPECT_EQ(sawInRowZero("まちがい"), caption == 6);
    expectFailBooked("NAGASA21");
  }
}

// Two misses on the centimetres and one on the millimetres of one question end the run.
TEST_F(Nagasa21Test, ThreeMissesOverTheStepsOfAQuestionEndTheRun) {
  seed(5);
  readingPupil(5);
  const auto read = typed;
  int tries = 0;
  typed = [&](Field f) -> std::optional<std::string> {
    const int right = std::stoi(*read(f));
    ++tries;
    return std::to_string(tries <= 2 || f.col == 32 ? right + 1 : right);
  };
  runExercise(18);  // level 2: the millimetres are never 0
  EXPECT_EQ(tries, 4);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(lengths.size(), 1u);
}

// Each try is outlined on the ruler: a typed 0 as a line at the scale's zero, a second step's try
// from the first step's right answer on; the outlines of earlier tries stay.
TEST_F(Nagasa21Test, TheTriesAreOutlinedBesideTheTape) {
  seed(7);
  int tries = 0, mm = 0;
  typed = [&](Field f) -> std::optional<std::string> {
    ++tries;
    if (tries == 1) {
      mm = (tapeEnd(screen(), 300, 3) - 10) / 4;
      return "0";
    }
    if (tries == 2) {
      EXPECT_EQ(uprightPixels(10, 281, 319, 11), 39);  // the first try, 0 cm, in colour 11
      return std::to_string(mm / 10);
    }
    const int wrong = mm % 10 == 9 ? 8 : 9;
    if (tries == 3) {
      EXPECT_EQ(f, (Field{27, 2}));
      return std::to_string(wrong);
    }
    // After one miss both are in colour 13.
    const int firstWidth = 40 * (mm / 10);
    EXPECT_EQ(uprightPixels(10 + firstWidth + 4 * wrong, 281, 319, 13), 39) << "the millimetre try";
    EXPECT_EQ(uprightPixels(10 + firstWidth, 281, 319, 13), 39) << "the right centimetres";
    w.keepScreen("measurement_nagasa21_outlines");
    return kEscKey;
  };
  for (int s = 7; mm % 10 == 0 || mm == 0; ++s) {
    seed(s);
    tries = 0;
    runExercise(5);
    if (mm % 10 == 0) continue;
    EXPECT_EQ(tries, 4);
  }
}

// Captions 7 and 8: the tapes are as long as the lengths the question shows (also where the
// millimetres shown stand for 0); the written sum gets its digits step by step and the result
// stands in the question's line.
TEST_F(Nagasa21Test, TheWrittenSumsShowTheirDigitsAndTheResult) {
  for (int caption : {7, 8}) {
    SCOPED_TRACE("caption " + std::to_string(caption));
    seed(caption);
    readingPupil(caption);
    const auto read = typed;
    int first = 0, k = 0, millimetreDigits = 0;
    typed = [&](Field f) {
      const std::vector<int> n = numbersIn(text(3, 2, 18));
      if (f == Field{23, 4}) {
        first = 10 * n.at(0) + n.at(1);
        k = n.at(2);
        if (caption == 7) {
          EXPECT_EQ(tapeStart(screen(), 300, 3), 10 + 2 * first);
          EXPECT_EQ(tapeEnd(screen(), 300, 3), 10 + 2 * first + 20 * k);
        } else {
          EXPECT_EQ(tapeEnd(screen(), 235, 11), 10 + 2 * first);
          EXPECT_EQ(pixel(10 + 20 * k, 275), 15);
          EXPECT_EQ(pixel(10 + 2 * first, 275), 15);
        }
      }
      if (f == Field{18, 4})
        millimetreDigits += text(37, 6, 2) == rt::toFullWidth(std::to_string(n.at(1)));
      return read(f);
    };
    runExercise(exerciseOf(caption, 1));
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(millimetreDigits, units::nagasa21::questionCount(exerciseOf(caption, 1)));
    const int result = lengths.back();
    const std::string resultText =
        rt::numText(float(result / 10)) + "cm" + rt::numText(float(result % 10)) + "mm";
    EXPECT_EQ(text(22, 2, int(resultText.size())), resultText);
    EXPECT_EQ(text(33 + (caption == 8), 6, 2), rt::toFullWidth(std::to_string(result / 10 % 10)));
    EXPECT_EQ(text(37, 6, 2), rt::toFullWidth(std::to_string(result % 10)));
    w.keepScreen("measurement_nagasa21_sum_" + std::to_string(caption));
  }
}

// --- What the exercises ask.

TEST(Nagasa21Questions, RangesOverManyDraws) {
  rt::Rng rng(21);
  const auto random = [&rng] { return double(rng.rnd()); };
  for (int i = 0; i < 400; ++i)
    for (int level = 1; level <= 4; ++level) {
      const Question two = questionOf(4 + level, 1, random);
      EXPECT_GE(two.m, 10);
      EXPECT_LE(two.m, 149);
      const Question four = questionOf(12 + level, 1, random);
      if (level == 1) {
        EXPECT_GE(four.m, 1);
        EXPECT_LE(four.m, 24);
      } else {
        EXPECT_NE(four.u, 0);
        EXPECT_EQ(four.c, four.m / 10);
      }
      const Question five = questionOf(16 + level, 1, random);
      EXPECT_EQ(five.m % 10 == 0, level == 1) << five.m;
      const Question six = questionOf(20 + level, 1, random);
      EXPECT_GE(six.a, 10);
      EXPECT_LE(six.a, 229);
      EXPECT_GE(six.d, 2);
      EXPECT_LE(six.d, 21);
      const Question seven = questionOf(24 + level, 1, random);
      EXPECT_NE(seven.u, 0);
      EXPECT_GE(seven.k, 1);
      EXPECT_LE(seven.k, 11);
    }
}

TEST(Nagasa21Questions, ShownMillimetresReplaceZeroByTheLevel) {
  EXPECT_EQ(questionOf(19, 1, draws({70.0 / 220})).m, 83);  // 80 mm at level 3
  EXPECT_EQ(questionOf(17, 1, draws({75.0 / 220})).m, 80);  // level 1: whole centimetres
  const Question q = questionOf(27, 1, draws({110.0 / 120, 0.5}));  // 120 mm at level 3
  EXPECT_EQ(q.c, 12);
  EXPECT_EQ(q.u, 3);
  EXPECT_EQ(q.shown(), 123);
  EXPECT_EQ(questionOf(2, 4, {}).cm, 5);  // caption 1: ORDER_A + level - 1
  EXPECT_EQ(questionOf(4, 9, {}).cm, 12);
}

}  // namespace
}  // namespace sora::test
