// HI6 (ratio): the checks of typed answers as tables, and a pupil who reads each question off the
// screen (the groups by counting the pictures) and types through the ratio entry or a plain field.
#include <QImage>
#include <QRect>
#include <numeric>
#include <string>
#include <vector>

#include "ratio_pupil.h"
#include "support/answer_pupil.h"
#include "units/kit/exercise.h"
#include "units/ratio/Hi6.h"

namespace sora::test {
namespace {

namespace hi6 = units::hi6;
using hi6::Check;

// --- The checks.

using CheckOf = Check (*)(double, double, int, int);

struct CheckCase {
  const char* check;
  CheckOf of;
  double first, second;  // as typed
  int a, c;              // the ratio of the question
  Check expected;
};

TEST(Hi6Checks, TypedTermsAgainstTheQuestionsRatio) {
  const CheckOf ratio = hi6::checkRatio, fraction = hi6::checkFraction, equal = hi6::checkEqualRatio,
                simpler = hi6::checkSimpler;
  const std::vector<CheckCase> cases = {
      // Captions 1 and 2: by value, with whole terms only.
      {"ratio", ratio, 3, 6, 3, 6, Check::Right},
      {"ratio", ratio, 1, 2, 3, 6, Check::Right},
      {"ratio", ratio, 2, 4, 3, 6, Check::Right},
      {"ratio", ratio, 6, 3, 3, 6, Check::Wrong},
      {"ratio", ratio, 4, 8, 1, 2, Check::Right},
      {"ratio", ratio, -1, -2, 1, 2, Check::Wrong},
      {"ratio", ratio, 0.5, 1, 1, 2, Check::Wrong},
      {"ratio", ratio, 0, 4, 1, 2, Check::Empty},
      {"ratio", ratio, 3, 0, 1, 2, Check::Empty},
      // Caption 3: the value as a fraction in lowest terms.
      {"fraction", fraction, 4, 6, 4, 6, Check::NotReduced},
      {"fraction", fraction, 2, 3, 4, 6, Check::Right},
      {"fraction", fraction, 6, 4, 4, 6, Check::Wrong},
      {"fraction", fraction, 6, 3, 6, 3, Check::NotReduced},
      {"fraction", fraction, 2, 1, 6, 3, Check::Right},
      {"fraction", fraction, 11, 22, 1, 2, Check::NotReduced},
      {"fraction", fraction, 13, 26, 1, 2, Check::NotReduced},
      {"fraction", fraction, -2, -1, 6, 3, Check::Wrong},
      {"fraction", fraction, 0, 3, 4, 6, Check::Empty},
      // Caption 4: an equal ratio, not the given one.
      {"equal", equal, 4, 6, 2, 3, Check::Right},
      {"equal", equal, 20, 30, 2, 3, Check::Right},
      {"equal", equal, 2, 3, 2, 3, Check::Given},
      {"equal", equal, 3, 2, 2, 3, Check::Wrong},
      {"equal", equal, 7, 7, 5, 5, Check::Right},
      {"equal", equal, 5, 5, 5, 5, Check::Given},
      {"equal", equal, -2, -3, 2, 3, Check::Wrong},
      // Caption 5: a simpler ratio, its first term smaller.
      {"simpler", simpler, 2, 3, 12, 18, Check::Right},
      {"simpler", simpler, 4, 6, 12, 18, Check::Right},
      {"simpler", simpler, 12, 18, 12, 18, Check::Given},
      {"simpler", simpler, 18, 27, 12, 18, Check::Wrong},
      {"simpler", simpler, 3, 2, 12, 18, Check::Wrong},
      {"simpler", simpler, -2, -3, 12, 18, Check::Wrong},
  };
  for (const CheckCase& t : cases)
    EXPECT_EQ(t.of(t.first, t.second, t.a, t.c), t.expected)
        << t.check << ": " << t.first << " and " << t.second << " for " << t.a << " : " << t.c;
}

TEST(Hi6Checks, SharingALengthAsksThePartsInOrder) {
  // 35 cm in the ratio 3 : 4 (k = 5): 15 cm and 20 cm.
  const hi6::Numbers n = hi6::numbersOf(8, 3, 3, 4);
  ASSERT_EQ(n.k, 5);
  ASSERT_EQ(n.p() + n.r(), 35);
  EXPECT_EQ(hi6::checkShares(15, 20, n.p(), n.r()), Check::Right);
  EXPECT_EQ(hi6::checkShares(20, 15, n.p(), n.r()), Check::Wrong);
  EXPECT_EQ(hi6::checkShares(3, 4, n.p(), n.r()), Check::Wrong);  // the parts, not the ratio
  EXPECT_EQ(hi6::checkShares(3, -3, n.p(), n.r()), Check::Wrong);
  EXPECT_EQ(hi6::checkShares(0, 20, n.p(), n.r()), Check::Empty);
  // The pointer of the right parts stands on the tape's dividing line; terms that add up to 0 or
  // carry a sign have no place on the tape.
  EXPECT_EQ(hi6::dividerX(15, 20), hi6::dividerX(3, 4));
  EXPECT_EQ(hi6::dividerX(15, 20), 48 + 171);
  EXPECT_FALSE(hi6::dividerX(3, -3));
  EXPECT_FALSE(hi6::dividerX(-1, 5));
}

TEST(Hi6Checks, TheTermSoughtInAProportion) {
  const auto line = [](const hi6::Proportion& p) {
    return rt::formatUsing(p.mask, {double(p.values[0]), double(p.values[1]), double(p.values[2])});
  };
  // Caption 6 with 3 : 2 and k = 4: 3 : 2 = x : 8 gives 12, 3 : 2 = 12 : x gives 8.
  const hi6::Numbers six = hi6::numbersOf(6, 3, 2, 2);
  ASSERT_EQ(six.k, 4);
  EXPECT_EQ(line(hi6::proportionOf(6, 1, six)), " 3 : 2  ＝   :  8  の");
  EXPECT_EQ(hi6::proportionOf(6, 1, six).answer, 12);
  EXPECT_EQ(line(hi6::proportionOf(6, 3, six)), " 3 : 2  ＝ 12 :    の");
  EXPECT_EQ(hi6::proportionOf(6, 3, six).answer, 8);
  // Caption 7 with 5 : 4 and k = 4: x : 4 = 20 : 16 gives 5, 5 : x = 20 : 16 gives 4.
  const hi6::Numbers seven = hi6::numbersOf(7, 5, 7, 4);
  ASSERT_EQ(seven.k, 4);
  EXPECT_EQ(line(hi6::proportionOf(7, 2, seven)), "  : 4  ＝ 20 : 16  の");
  EXPECT_EQ(hi6::proportionOf(7, 2, seven).answer, 5);
  EXPECT_EQ(hi6::proportionOf(7, 4, seven).answer, 4);
  // The typed term's ratio equals the given one exactly when the answer is right.
  for (int caption : {6, 7})
    for (int level = 1; level <= 4; ++level) {
      const hi6::Proportion p = hi6::proportionOf(caption, level, six);
      const int first = p.soughtFirst ? p.answer : p.other, second = p.soughtFirst ? p.other : p.answer;
      EXPECT_EQ(hi6::checkRatio(first, second, p.given1, p.given2), Check::Right) << caption << level;
    }
}

TEST(Hi6Checks, FactorsStayInTheirRanges) {
  for (int b = 1; b <= 9; ++b) {
    EXPECT_EQ(hi6::numbersOf(4, 1, b, 1).k, 1);
    EXPECT_GE(hi6::numbersOf(5, 1, b, 1).k, 2);
    EXPECT_LE(hi6::numbersOf(5, 1, b, 1).k, 8);
    for (int caption : {6, 7, 8}) {
      EXPECT_GE(hi6::numbersOf(caption, 1, b, 1).k, 2);
      EXPECT_LE(hi6::numbersOf(caption, 1, b, 1).k, 6);
    }
  }
}

// --- A pupil at the screen.

// The pictures of captions 1 to 3: the icons of each group and the top row's y.
struct Groups {
  int left, right, y0;
};
const Groups kGroups[4] = {{}, {4, 2, 160}, {3, 1, 160}, {5, 6, 230}};

// The pictures of one group, counted where they stand: five a row, the rest 70 px lower.
int countGroup(const platform::Canvas& s, int k, int y0, bool rightGroup) {
  int n = 0;
  for (int i = 1; i <= 9; ++i) {
    const int x = rightGroup ? (i <= 5 ? 40 * i + 300 : 40 * i + 100) : (i <= 5 ? 40 * i + 20 : 40 * i - 180);
    if (zuIconAt(s, k, x, i <= 5 ? y0 : y0 + 70)) ++n;
  }
  return n;
}

std::string terms(long first, long second) {
  return kLeft + std::to_string(first) + kRight + std::to_string(second) + kEnter;
}
std::string fraction(long numerator, long denominator) {
  return kDown + std::to_string(denominator) + kUp + std::to_string(numerator) + kEnter;
}

class Hi6Test : public RatioUnit {
protected:
  // The ratio a : c of the question on the screen.
  struct Asked {
    long a = 0, c = 0;
  };
  static Asked groupsOn(const platform::Canvas& s, int caption) {
    const Groups& g = kGroups[caption];
    return {countGroup(s, g.left, g.y0, false), countGroup(s, g.right, g.y0, true)};
  }
  static std::vector<int> numbersAt(const platform::Canvas& s, int col, int row, int n) {
    return numbersIn(s.textAt(col, row, n));
  }

  // The keys of the right answer to what the screen asks.
  static std::string rightKeys(const platform::Canvas& s, int caption, int level) {
    const std::optional<Field> field = findCursor(s);
    if (caption <= 3) {
      if (field) return std::to_string(numbersAt(s, 22, 2, 2).at(0)) + kEnter;  // the whole number
      const Asked q = groupsOn(s, caption);
      if (caption < 3) return terms(q.a, q.c);
      const long g = std::gcd(q.a, q.c);
      return fraction(q.a / g, q.c / g);
    }
    if (caption == 4) {
      const auto n = numbersAt(s, 3, 2, 6);
      return terms(2 * n.at(0), 2 * n.at(1));
    }
    if (caption == 5) {
      const auto n = numbersAt(s, 3, 2, 8);
      const long g = std::gcd(n.at(0), n.at(1));
      return terms(n[0] / g, n[1] / g);
    }
    if (caption == 8) {
      const auto n = numbersAt(s, 3, 2, 14);  // the length, then the ratio
      const long unit = n.at(0) / (n.at(1) + n.at(2));
      return terms(unit * n[1], unit * n[2]);
    }
    const bool firstPair = level <= 2;
    if (caption == 6) {
      const auto n = numbersAt(s, 4, 2, 20);  // a, c and r, or a, c and p
      return std::to_string(firstPair ? n.at(0) * n.at(2) / n.at(1) : n.at(1) * n.at(2) / n.at(0)) +
             kEnter;
    }
    const auto n = numbersAt(s, 5, 2, 20);  // c, p and r, or a, p and r
    return std::to_string(firstPair ? n.at(1) * n.at(0) / n.at(2) : n.at(0) * n.at(2) / n.at(1)) +
           kEnter;
  }

  void runExercise(int exercise, std::function<std::optional<std::string>(const platform::Canvas&)> keys) {
    prepareRun("HI6", exercise);
    answerBy(std::move(keys));
    run();
    standUp();
  }
  void answerRightly(int exercise) {
    const int caption = (exercise - 1) / 4 + 1, level = (exercise - 1) % 4 + 1;
    runExercise(exercise, [=](const platform::Canvas& s) { return rightKeys(s, caption, level); });
  }
};

TEST_F(Hi6Test, APupilWhoReadsTheScreenPassesEveryCaption) {
  for (const auto& [caption, level] : std::vector<std::pair<int, int>>{
           {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 1}, {6, 2}, {6, 3}, {7, 1}, {7, 4}, {8, 1}, {8, 4}}) {
    const int exercise = exerciseOf(caption, level);
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(caption * 10 + level);
    const int buzzers = soundsOf(kBuzzerMs);
    answers = 0;
    answerRightly(exercise);
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(v.NEXT_ACTION, "");
    EXPECT_EQ(soundsOf(kBuzzerMs), buzzers);
    EXPECT_EQ(headerQuestion(screen()), units::kit::countField(hi6::kQuestionCounts, exercise));
    if (caption != 3) EXPECT_EQ(answers, units::kit::countField(hi6::kQuestionCounts, exercise));
  }
}

TEST_F(Hi6Test, APassIsBookedForItsExercise) {
  seed(3);
  answerRightly(29);  // caption 8, two questions
  EXPECT_EQ(answers, 2);
  expectPassBooked("HI6", 29);
  EXPECT_NE(screen().rowText(7).find("です"), std::string::npos) << "the pass screen";
}

TEST_F(Hi6Test, TheRightPartsPointAtTheDividingLine) {
  seed(4);
  answerRightly(30);
  ASSERT_EQ(v.RESULT, "合");
  int divider = -1;
  for (int x = 48; x <= 448 && divider < 0; ++x)
    if (pixel(x, 220) == 15) divider = x;
  ASSERT_GT(divider, 48);
  EXPECT_EQ(pixel(divider, 272), 11) << "the pointer's apex";
  EXPECT_EQ(pixel(divider + 12, 308), 11);
}

// Captions 5 to 7 draw ratios as large as 72 : 63 (caption 5) and 54 : 48 (the right answer of 6
// and the given ratio of 7; seed 1, exercise 25 asks 7 : x ＝ 42 : 48 first). The question's
// rectangle stands whole below the question, as wide against its height as its ratio has it, and
// no rectangle drawn later, the right answer's or a try's larger one, reaches into the question's
// rows: left of the entry and the field they stay as they were when the question was asked.
TEST_F(Hi6Test, TheRectanglesStandBelowTheQuestionInTheirProportions) {
  constexpr int kBelowQuestion = 132;  // the frame under the question ends at row 3
  const QRect questionRows(0, 33, 20 * 16, kBelowQuestion - 33);  // left of the ratio entry
  QImage asked;
  int askedQuestion = 0, intoTheQuestion = 0;
  watching = [&](const platform::Canvas& s) {
    if (asked.isNull() || headerQuestion(s) != askedQuestion) return;
    const QImage now = s.image().copy(questionRows);
    for (int y = 0; y < now.height(); ++y)
      for (int x = 0; x < now.width(); ++x) intoTheQuestion += now.pixel(x, y) != asked.pixel(x, y) ? 1 : 0;
  };
  for (const int exercise : {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}) {
    const int caption = (exercise - 1) / 4 + 1, level = (exercise - 1) % 4 + 1;
    for (const int seedNo : {1, 2, 3}) {
      SCOPED_TRACE("exercise " + std::to_string(exercise) + ", seed " + std::to_string(seedNo));
      seed(seedNo);
      intoTheQuestion = 0;
      asked = QImage();
      int wrongTried = -1;
      runExercise(exercise, [&](const platform::Canvas& s) -> std::optional<std::string> {
        if (headerQuestion(s) != askedQuestion || asked.isNull()) {
          askedQuestion = headerQuestion(s);
          asked = s.image().copy(questionRows);
        }
        // The given ratio P : R: the first two numbers of caption 5, the last two of caption 7; in
        // caption 6 the rectangle of P : R is the right answer's, drawn once it is typed.
        const std::vector<int> n = numbersIn(s.rowText(2));
        const int corner = caption == 5 ? 330 : 380;
        if (caption != 6 && n.size() >= 2 && findCursor(s) && wrongTried != headerQuestion(s)) {
          const int p = caption == 5 ? n.at(0) : n.at(n.size() - 2), r = caption == 5 ? n.at(1) : n.back();
          // Its sides in colour 3, where the diagonal (14) does not run along them.
          const auto side = [&s](int x, int y) { return s.point(x, y) == 3 || s.point(x, y) == 14; };
          int top = corner, right = 80;
          while (top > 0 && side(80, top - 1)) --top;
          while (right < 639 && side(right + 1, corner)) ++right;
          EXPECT_GE(top, kBelowQuestion) << p << ":" << r;
          const int height = corner - top, width = right - 80;
          EXPECT_GT(height, 0);
          EXPECT_LE(std::abs(width * p - height * r), p + r) << p << ":" << r << " drawn " << width << "x" << height;
        }
        w.keepScreen("hi6-rectangles-" + std::to_string(exercise) + "-seed" + std::to_string(seedNo));
        if (caption >= 6 && wrongTried != headerQuestion(s)) {
          wrongTried = headerQuestion(s);
          return "99" + kEnter;  // the largest try, cut below the question
        }
        return rightKeys(s, caption, level);
      });
      EXPECT_EQ(intoTheQuestion, 0);
    }
  }
}

TEST_F(Hi6Test, ThreeMissesGiveUpAndTheNotPassedScreenShows) {
  seed(5);
  runExercise(1, [](const platform::Canvas& s) {
    const auto q = Hi6Test::groupsOn(s, 1);
    return std::optional(terms(q.a + 1, q.c));  // never the same ratio
  });
  EXPECT_EQ(answers, 3);
  EXPECT_EQ(soundsOf(kBuzzerMs), 3);
  EXPECT_TRUE(sawInRowZero("もういちど"));
  EXPECT_TRUE(sawInRowZero("まちがい"));
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(headerQuestion(screen()), 1);
  expectFailBooked("HI6");
  EXPECT_EQ(text(10, 4, 14), "また がんばろう");
}

TEST_F(Hi6Test, EscInTheRatioEntryBreaksTheRunOff) {
  seed(6);
  runExercise(5, [](const platform::Canvas&) { return std::optional<std::string>("3" + kEscKey); });
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(v.RESULT, "合");
  expectFailBooked("HI6");
}

TEST_F(Hi6Test, EscInTheNumberFieldBreaksTheRunOff) {
  seed(7);
  runExercise(25, [](const platform::Canvas&) { return std::optional<std::string>(kEscKey); });
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(headerQuestion(screen()), 1);
  expectFailBooked("HI6");
}

// Caption 3: a fraction not in lowest terms sounds the chime and asks to reduce it, without a miss;
// a fraction whose denominator is 1 asks the whole number in the same question.
TEST_F(Hi6Test, AnUnreducedFractionIsAskedAgainAndAWholeNumberFollowsADenominatorOfOne) {
  int wholeNumbers = 0;
  for (int round = 0; round < 30 && wholeNumbers == 0; ++round) {
    seed(100 + round);
    const int chimes = soundsOf(kChimeMs), buzzers = soundsOf(kBuzzerMs);
    int fractions = 0;
    runExercise(12, [&](const platform::Canvas& s) -> std::optional<std::string> {
      if (findCursor(s)) {
        ++wholeNumbers;
        return rightKeys(s, 3, 4);
      }
      const auto q = Hi6Test::groupsOn(s, 3);
      // First twice the terms, then in lowest terms.
      return s.textAt(30, 0, 8).find("約分を") == std::string::npos ? (++fractions, fraction(2 * q.a, 2 * q.c))
                                                                  : rightKeys(s, 3, 4);
    });
    ASSERT_EQ(v.RESULT, "合");
    EXPECT_EQ(fractions, 6);
    EXPECT_EQ(soundsOf(kBuzzerMs), buzzers);
    EXPECT_TRUE(sawInRowZero("約分を"));
    EXPECT_EQ(soundsOf(kChimeMs) - chimes, 2 * fractions + wholeNumbers);
    EXPECT_EQ(headerQuestion(screen()), 6);
  }
  EXPECT_GT(wholeNumbers, 0) << "no question had a whole number as its value";
}

TEST_F(Hi6Test, TheGivenRatioTypedBackAsksForAnother) {
  seed(9);
  int given = 0;
  runExercise(13, [&](const platform::Canvas& s) -> std::optional<std::string> {
    if (s.textAt(30, 0, 8) == "別の答を") return rightKeys(s, 4, 1);
    ++given;
    const auto n = numbersIn(s.textAt(3, 2, 6));
    return terms(n.at(0), n.at(1));
  });
  EXPECT_EQ(given, 4);
  EXPECT_TRUE(sawInRowZero("別の答を"));
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
  EXPECT_EQ(v.RESULT, "合");
}

TEST_F(Hi6Test, TermsWithASignAreMissesAndNeverFailTheRun) {
  seed(10);
  runExercise(1, [&](const platform::Canvas& s) -> std::optional<std::string> {
    if (soundsOf(kBuzzerMs) > 0 || headerQuestion(screen()) > 1) return rightKeys(s, 1, 1);
    const auto q = Hi6Test::groupsOn(s, 1);
    return kLeft + "-" + std::to_string(q.a) + kRight + "-" + std::to_string(q.c) + kEnter;
  });
  EXPECT_EQ(soundsOf(kBuzzerMs), 1);
  EXPECT_EQ(v.RESULT, "合");
  // Caption 8: 3 and -3 add up to 0: a miss, and no pointer stands under the tape.
  seed(11);
  const int before = soundsOf(kBuzzerMs);
  int pointerPixels = -1;
  runExercise(29, [&](const platform::Canvas& s) -> std::optional<std::string> {
    const int misses = soundsOf(kBuzzerMs) - before;
    if (misses == 1 && pointerPixels < 0) {
      pointerPixels = 0;
      for (int x = 0; x < 640; ++x) pointerPixels += s.point(x, 307) != 0;
    }
    if (misses > 0 || headerQuestion(screen()) > 1) return rightKeys(s, 8, 1);
    return kLeft + "3" + kRight + "-3" + kEnter;
  });
  EXPECT_EQ(soundsOf(kBuzzerMs) - before, 1);
  EXPECT_EQ(pointerPixels, 0);
  EXPECT_EQ(v.RESULT, "合");
}

}  // namespace
}  // namespace sora::test
