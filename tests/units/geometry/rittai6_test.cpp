// RITTAI6 (surface areas and volumes of solids): the solids and the exact checks apart from the
// screen, and a pupil who reads each solid's sides off the screen and works its areas and volumes
// out on the calculator.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "geometry_pupil.h"
#include "support/answer_pupil.h"
#include "units/geometry/Rittai6.h"
#include "units/kit/exercise.h"

namespace sora::test {
namespace {

namespace rittai6 = units::rittai6;
using rittai6::Base;
using rittai6::Solid;

// --- The solids and the checks.

TEST(Rittai6Questions, TheSolidOfEachCaption) {
  const rittai6::Orders at{4, 5, 6}, next{7, 8, 9};
  struct Case {
    int caption, level;
    Solid solid;
  };
  const auto round = [](int r, int l) {
    Solid s{Base::Circle};
    s.r = r, s.l = l;
    return s;
  };
  const Case cases[] = {
      {1, 1, {Base::Rectangle, 4, 5, 0, 11}},    {1, 3, {Base::RightTriangle, 5, 12, 13, 11}},
      {3, 2, {Base::Square, 8, 8, 0, 11}},       {5, 2, {Base::Rectangle, 8, 9, 0, 11}},
      {6, 1, {Base::Rhombus, 8, 8, 0, 11}},      {7, 4, {Base::Square, 4, 4, 0, 11}},
      {2, 1, round(7, 12)},                      {6, 3, round(8, 11)},  // table row 5's 5 becomes 8
      {4, 2, round(8, 16)},                      {8, 1, round(5, 10)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rittai6::solidOf(c.caption, c.level, at, next), c.solid) << c.caption << "/" << c.level;
  // A radius of 5 becomes 5 + the level.
  for (int level = 1; level <= 4; ++level) EXPECT_EQ(rittai6::solidOf(2, level, {1, 3, 1}, next).r, 5 + level);
}

// The answers of a question, each with what is typed and whether it is right.
struct Tried {
  int answer;
  const char* typed;
  bool right;
};
void expectJudged(int caption, int level, const Solid& s, std::initializer_list<Tried> tries) {
  const std::vector<rittai6::Asked> answers = rittai6::answersOf(caption, level, s);
  for (const Tried& t : tries) {
    ASSERT_LT(size_t(t.answer), answers.size());
    EXPECT_EQ(rittai6::isRight(answers[size_t(t.answer)], t.typed), t.right)
        << "caption " << caption << " answer " << t.answer << " typed " << t.typed;
  }
}

TEST(Rittai6Questions, WorkedValues) {
  // A triangular prism on the 3-4-5 triangle, 7 cm high: 6, 84 and 96 c㎡.
  expectJudged(1, 3, {Base::RightTriangle, 3, 4, 5, 7}, {{0, "6", true}, {1, "84", true}, {2, "96", true}, {2, "95", false}});
  // A square pyramid of side 5 whose side faces are 8 high: 25, 80 and 105 c㎡.
  expectJudged(3, 1, {Base::Square, 5, 5, 0, 8}, {{0, "25", true}, {1, "80", true}, {2, "105", true}});
  // A square pyramid of side 4 and height 7: 37.333... cm³, cut to hundredths.
  expectJudged(7, 1, {Base::Square, 4, 4, 0, 7},
               {{0, "37.33", true}, {0, "37.339", true}, {0, "37.34", false}, {0, "37.3", false}});
  // A prism of 84 cm³, cut to thousandths.
  expectJudged(5, 1, {Base::Rectangle, 3, 4, 0, 7}, {{0, "84", true}, {0, "84.0009", true}, {0, "83.999", false}});
  Solid cylinder{Base::Circle};
  cylinder.r = 2, cylinder.l = 3;
  expectJudged(2, 1, cylinder,
               {{0, "12.56", true}, {1, "37.68", true}, {1, "37.67", false}, {1, "37.7", false}, {2, "62.8", true},
                {2, "62.80", true}, {2, "62.804", true}, {2, "62.805", false}, {2, "62.81", false}});
  Solid cone{Base::Circle};
  cone.r = 3, cone.l = 12;
  expectJudged(4, 1, cone, {{0, "28.26", true}, {1, "113.04", true}, {2, "141.3", true}, {2, "141.31", false}});
  cone.r = 4, cone.l = 8;
  expectJudged(8, 1, cone, {{0, "133.97", true}, {0, "133.979", true}, {0, "133.98", false}});
  cylinder.r = 3, cylinder.l = 7;
  expectJudged(6, 3, cylinder, {{0, "197.82", true}, {0, "197.824", true}, {0, "197.825", false}});
  // A nine-digit total, or one in exponent form, is only wrong.
  expectJudged(2, 1, {Base::Circle, 0, 0, 0, 0, 2, 3}, {{2, "999999999", false}, {2, "9.99E+08", false}});
  expectJudged(6, 1, {Base::Rhombus, 3, 3, 0, 7}, {{0, "63", true}});
}

TEST(Rittai6Questions, TheBarOfATypedValue) {
  const rittai6::Asked volume{rt::ExactDecimal(84), rittai6::Rule::CutThousandths};
  EXPECT_EQ(rittai6::barEnd(rittai6::barRatio(volume, "84")), 240);
  EXPECT_EQ(rittai6::barEnd(rittai6::barRatio(volume, "168")), 440);
  EXPECT_EQ(rittai6::barEnd(rittai6::barRatio(volume, "42")), 140);
  EXPECT_LT(rittai6::barEnd(rittai6::barRatio(volume, "-84")), 40);
  // Hundreds of times the right value stays a coordinate the window can draw to.
  EXPECT_LE(rittai6::barEnd(rittai6::barRatio(volume, "999999999")), 5000);
  EXPECT_LE(rittai6::barEnd(rittai6::barRatio(volume, "1E+15")), 5000);
}

// --- A pupil at the screen.

int numberIn(const platform::Canvas& s, int col, int row, int n = 14) {
  const std::vector<int> found = numbersIn(s.textAt(col, row, n));
  return found.empty() ? -1 : found.front();
}

std::string hundredths(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", value + 1e-9);
  return buffer;
}

// The answer asked now, as the pupil works it out from the sides on the screen; `answer` is
// 0, 1, 2 for the base, lateral and total areas (a volume is 0).
std::string rightAnswer(const platform::Canvas& s, int caption, int level, int answer) {
  const bool triangle = s.textAt(4, 3, 4) == "一辺";
  const double a = numberIn(s, 4, 11), b = numberIn(s, 19, 9, 5);
  std::vector<double> answers;
  switch (caption) {
    case 1: {
      const double h = numberIn(s, 4, 1);
      const double base = triangle ? a * b / 2 : a * b;
      const double lateral = (triangle ? a + b + numberIn(s, 4, 3) : 2 * (a + b)) * h;
      answers = {base, lateral, 2 * base + lateral};
      break;
    }
    case 3: {
      const double h = numberIn(s, 3, 1);
      answers = {a * a, 4 * a * h / 2, a * a + 2 * a * h};
      break;
    }
    case 5: answers = {(triangle ? a * b / 2 : a * b) * numberIn(s, 4, 1)}; break;
    case 6:
      if (level <= 2) {
        const double side = numberIn(s, 20, 5, 6);
        answers = {2 * side * side / 2 * numberIn(s, 4, 1)};
      } else {
        const double r = numberIn(s, 22, 1), l = numberIn(s, 22, 2);
        answers = {3.14 * r * r * l};
      }
      break;
    case 7: answers = {std::floor(100 * a * a * numberIn(s, 22, 1) / 3) / 100}; break;
    case 8: {
      const double r = numberIn(s, 14, 11), l = numberIn(s, 22, 1);
      answers = {std::floor(314 * r * r * l / 3) / 100};
      break;
    }
    case 2: {
      const double r = numberIn(s, 22, 1), l = numberIn(s, 22, 2);
      answers = {3.14 * r * r, 2 * 3.14 * r * l, 2 * 3.14 * r * r + 2 * 3.14 * r * l};
      break;
    }
    default: {
      const double r = numberIn(s, 14, 11), l = numberIn(s, 22, 1, 16);
      answers = {3.14 * r * r, 3.14 * l * r, 3.14 * r * r + 3.14 * l * r};
      break;
    }
  }
  return hundredths(answers[size_t(answer)]);
}

// Which answer of a surface question is asked: the prompts shown so far.
int answerAsked(const platform::Canvas& s, int caption) {
  if (caption > 4) return 0;
  const int col = caption == 2 || caption == 4 ? 21 : 22;
  const int first = caption == 2 || caption == 4 ? 6 : 3;
  if (s.textAt(col, first + 2, 8) == "表面積は") return 2;
  if (s.textAt(col, first, 8) == "側面積は") return 1;
  return 0;
}

class Rittai6Test : public GeometryUnit {
protected:
  // A pupil at exercise n: `twist` says what he types instead of the right answer at his n-th answer
  // (empty: the right one). Returns his answers.
  int pupilAt(int exercise, std::function<std::string(int answer, const std::string& right)> twist = {}) {
    const units::kit::Exercise e = units::kit::exerciseOf(exercise);
    int answers = 0;
    return answerCalculator("RITTAI6", exercise, [&, e, twist](const platform::Canvas& s) {
      const std::string right = rightAnswer(s, e.caption, e.level, answerAsked(s, e.caption));
      const std::string other = twist ? twist(++answers, right) : "";
      return other.empty() ? right : other;
    });
  }
  // The pupil answers every question of exercise n over runs of seeds 1, 2, ...; at each question's
  // first answer `look` measures the solid on the screen and says whether it was one the window
  // could not hold as drawn at the unit's own scale. Stops once `wanted` such solids were seen (or 40
  // seeds went by) and returns how many were.
  int largeSolidsSeen(int exercise, int wanted, const std::function<bool(const platform::Canvas&)>& look) {
    const int caption = units::kit::exerciseOf(exercise).caption;
    int large = 0;
    for (int n = 1; n <= 40 && large < wanted; ++n) {
      seed(n);
      pupilAt(exercise, [&](int, const std::string&) {
        if (answerAsked(screen(), caption) == 0 && look(screen())) ++large;
        return std::string();
      });
    }
    return large;
  }
};

TEST_F(Rittai6Test, APupilWhoReadsTheSolidsPassesEveryCaption) {
  passEvery({{1, 1}, {1, 3}, {2, 2}, {3, 3}, {4, 1}, {4, 4}, {5, 2}, {5, 3}, {6, 1}, {6, 3}, {6, 4}, {7, 2}, {8, 4}},
            [this](int exercise) { return pupilAt(exercise); },
            [](int exercise) {
              return rittai6::questionCount(exercise) * (exercise <= 16 ? 3 : 1);
            });
}

TEST_F(Rittai6Test, APassIsBookedForItsExercise) {
  seed(3);
  pupilAt(26);
  expectPassBooked("RITTAI6", 26);
}

// One miss at the base area and two at the lateral area give the question up: " まちがい ", and the
// run ends there as broken off, booked as a failed run without the not-passed screen.
TEST_F(Rittai6Test, TheAnswersOfAQuestionShareTheirTriesAndAGiveUpEndsTheRun) {
  for (const int exercise : {2, 15}) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(exercise);
    forgetRowZero();
    bookAfresh = true;
    const int buzzers = soundsOf(kBuzzerMs);
    const int answers = pupilAt(exercise, [](int n, const std::string& right) -> std::string {
      return n == 1 || n == 3 || n == 4 ? hundredths(std::stod(right) + 1) : "";
    });
    EXPECT_EQ(answers, 4);
    EXPECT_EQ(soundsOf(kBuzzerMs) - buzzers, 3);
    EXPECT_TRUE(sawInRowZero("もういちど"));
    EXPECT_TRUE(sawInRowZero("まちがい"));
    EXPECT_FALSE(sawInRowZero("答は"));
    EXPECT_EQ(headerQuestion(screen()), 1);
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(v.NEXT_ACTION, kEscKey);
    expectFailBooked("RITTAI6");
    EXPECT_NE(text(10, 4, 14), "また がんばろう");
  }
}

// Twice the right value outlines the bar to x = 440 over the right value's 200 pixels; a nine-digit
// value is a miss like any other and the run goes on, its outline cut at the window's edge.
TEST_F(Rittai6Test, TheBarSetsTheTypedValueBesideTheRightOne) {
  seed(9);
  std::vector<int> edge;
  const int answers = pupilAt(17, [&](int n, const std::string& right) -> std::string {
    if (n == 2) edge = {pixel(440, 408), pixel(441, 408), pixel(240, 408), pixel(100, 405)};
    if (n == 3) {
      edge.push_back(pixel(446, 400));
      edge.push_back(pixel(446, 416));
      edge.push_back(pixel(447, 400));
    }
    if (n == 1) return hundredths(2 * std::stod(right));
    if (n == 2) return "999999999";
    return "";
  });
  ASSERT_EQ(edge.size(), 7u);
  EXPECT_EQ(edge[0], 11);  // the first try's outline, no miss before it
  EXPECT_EQ(edge[1], 0);
  EXPECT_EQ(edge[2], 3);   // the right value's bar
  EXPECT_EQ(edge[3], 3);
  EXPECT_EQ(edge[4], 13);  // the nine digits' outline, after a miss, runs short of the figure's caption
  EXPECT_EQ(edge[5], 13);
  EXPECT_EQ(edge[6], 0);
  EXPECT_EQ(answers, 3 + rittai6::questionCount(17) - 1);
  EXPECT_EQ(soundsOf(kBuzzerMs), 2);
  EXPECT_EQ(v.RESULT, "合");
}

// Caption 4's cone of the longest generatrix (r 9, l 36: its apex 50 pixels above the window) and
// caption 8's highest (r 12, l 48: its apex under the header's box) stand below the header, smaller,
// base and height at one scale; every other cone at the unit's own size (apex l x (s - 1) + 4 above
// the base's centre, radius r x s).
TEST_F(Rittai6Test, EveryConeStandsBelowTheHeaderInItsProportions) {
  struct Case {
    int exercise, s;  // pixels a cm
  };
  for (const Case c : {Case{16, 12}, Case{32, 8}}) {
    SCOPED_TRACE("exercise " + std::to_string(c.exercise));
    const int large = largeSolidsSeen(c.exercise, 1, [&](const platform::Canvas& s) {
      const int r = numberIn(s, 14, 11), l = numberIn(s, 22, 1, 16);  // l: the generatrix or the height
      const int height = l * (c.s - 1) + 4;
      const double scale = std::min(1.0, (350.0 - 34) / height);
      const Extent apex = extentOf(s, QRect(110, 0, 21, 340), {15});
      const Extent base = extentOf(s, QRect(0, 340, 120, 21), {12, 15});
      EXPECT_GE(apex.top, 34) << "r " << r << " l " << l;
      EXPECT_NEAR(350 - apex.top, height * scale, 1) << "r " << r << " l " << l;
      EXPECT_NEAR(120 - base.left, r * c.s * scale, 1) << "r " << r << " l " << l;
      return scale < 1;
    });
    EXPECT_GE(large, 1);
  }
}

// A triangular prism of caption 5 as high and deep as the table gives (13 cm on a leg of 15 cm)
// would reach above the window with the mark of its hypotenuse: a prism too large for the room below
// the header is drawn at a smaller scale, and nothing of it stands in the header's rows. Its base
// seen from above keeps 16 pixels a cm, a leg of 12 cm too, whose triangle would end past the
// window's right edge from x = 460.
TEST_F(Rittai6Test, TriangularPrismsAndTheirBasesStandWithinTheRoomBelowTheHeader) {
  int wideBases = 0;
  const int large = largeSolidsSeen(20, 2, [&](const platform::Canvas& s) {
    const int a = numberIn(s, 4, 11), b = numberIn(s, 19, 9, 5), h = numberIn(s, 4, 1);
    EXPECT_EQ(extentOf(s, QRect(0, 0, 640, 34), {14}).count, 0) << "a " << a << " b " << b << " h " << h;
    // The base's front leg, along row 382 (its far corner may stand under the calculator).
    const Extent leg = extentOf(s, QRect(400, 382, 240, 1), {15});
    EXPECT_EQ(leg.width(), 16 * a) << "a " << a;
    wideBases += a == 12;
    return 350 - 16 * h - 8 * b - 24 - 1 < 34;
  });
  EXPECT_GE(large, 2);
  EXPECT_GT(wideBases, 0);
}

// Ten times the right value would outline the bar out to x = 2,040: the outline stops at the window's
// edge, and nothing is drawn past it.
TEST_F(Rittai6Test, TheOutlineOfAValueFarPastTheRightOneEndsAtTheWindowsEdge) {
  seed(9);
  QRect reach;
  pupilAt(17, [&](int n, const std::string& right) -> std::string {
    if (n == 1) {
      screen().forgetReach();
      return hundredths(10 * std::stod(right));
    }
    if (n == 2) reach = screen().reach();
    return "";
  });
  EXPECT_TRUE(QRect(0, 0, 640, 480).contains(reach)) << "drawn out to (" << reach.right() << "," << reach.bottom() << ")";
  EXPECT_EQ(soundsOf(kBuzzerMs), 1);
}

// A prism's volume is asked as 「体積は ___ cm³」: where no value stands in the blank (one too wide
// to echo, a give-up that shows none) the question's cm³ stands as the question drew it.
TEST_F(Rittai6Test, TheVolumeQuestionKeepsItsUnitWhereNoValueIsEchoed) {
  seed(4);
  const QRect unit(34 * 16, 33, 3 * 16, 33);
  QImage asked, afterWide;
  pupilAt(18, [&](int n, const std::string& right) -> std::string {
    if (n == 1) {
      asked = screen().image().copy(unit);
      return "999999999";
    }
    if (n == 2) afterWide = screen().image().copy(unit);
    return hundredths(std::stod(right) + 1);
  });
  EXPECT_EQ(v.NEXT_ACTION, kEscKey) << "the question was not given up";
  EXPECT_EQ(text(34, 1, 2), "cm");
  EXPECT_TRUE(afterWide == asked) << "after a value too wide to echo: " << text(22, 1, 18);
  EXPECT_TRUE(screen().image().copy(unit) == asked) << "after the give-up: " << text(22, 1, 18);
}

}  // namespace
}  // namespace sora::test
