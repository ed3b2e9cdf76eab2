// TAISEKI5 (volume and capacity): the questions and checks apart from the screen, and a pupil who
// reads each question's sides and volumes off the screen and works the answer out on the calculator.
#include <QImage>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "geometry_pupil.h"
#include "runtime/exact_decimal.h"
#include "runtime/text.h"
#include "support/answer_pupil.h"
#include "support/observing.h"
#include "support/wrong_try.h"
#include "units/geometry/Taiseki5.h"
#include "units/kit/answer_loop.h"
#include "units/kit/exercise.h"

namespace sora::test {
namespace {

namespace taiseki5 = units::taiseki5;
using taiseki5::Blocks;
using taiseki5::VolumeUnit;

// --- The questions and checks.

TEST(Taiseki5Questions, TheCuboidOfEachCaption) {
  const taiseki5::Orders at{4, 5, 6}, next{7, 8, 9}, ones{1, 1, 1};
  struct Case {
    int caption, level, q;
    taiseki5::Orders next;
    Blocks blocks;
  };
  const Case cases[] = {
      {1, 1, 1, next, {1, 1, 1}}, {1, 1, 2, next, {2, 2, 2}}, {1, 3, 2, next, {5, 5, 5}},
      {2, 2, 1, next, {8, 9, 7}}, {2, 2, 3, ones, {1, 5, 1}},  {3, 1, 1, next, {5, 6, 4}},
      {4, 4, 2, next, {5, 10, 4}}, {5, 3, 2, ones, {1, 4, 1}}, {6, 1, 1, next, {8, 9, 7}},
      {8, 4, 1, ones, {1, 1, 1}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(taiseki5::blocksOf(c.caption, c.level, c.q, at, c.next), c.blocks) << c.caption << "/" << c.q;
}

TEST(Taiseki5Questions, BothStagesOfTheConversions) {
  struct Case {
    int caption, level;
    VolumeUnit first;
    long long firstRight;
    VolumeUnit second;
    long long secondRight;
  };
  const Blocks b{2, 3, 4};  // 24 blocks
  const Case cases[] = {
      {3, 1, VolumeUnit::CubicCentimetre, 24000, VolumeUnit::Litre, 24},
      {3, 3, VolumeUnit::Litre, 24, VolumeUnit::CubicCentimetre, 24000},
      {4, 2, VolumeUnit::CubicMetre, 24, VolumeUnit::Litre, 24000},
      {4, 4, VolumeUnit::Litre, 24000, VolumeUnit::CubicMetre, 24},
      {5, 1, VolumeUnit::CubicMetre, 24, VolumeUnit::CubicCentimetre, 24000000},
      {5, 4, VolumeUnit::CubicCentimetre, 24000000, VolumeUnit::CubicMetre, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("caption " + std::to_string(c.caption) + " level " + std::to_string(c.level));
    const taiseki5::Stage first = taiseki5::stageOf(c.caption, c.level, 0, b);
    const taiseki5::Stage second = taiseki5::stageOf(c.caption, c.level, 1, b);
    EXPECT_EQ(first.unit, c.first);
    EXPECT_EQ(first.right, c.firstRight);
    EXPECT_EQ(second.unit, c.second);
    EXPECT_EQ(second.right, c.secondRight);
  }
  // The largest: nine blocks each way in cm³, nine digits, shown in exponent form when given up.
  EXPECT_EQ(taiseki5::stageOf(5, 3, 0, {9, 9, 9}).right, 729000000);
  EXPECT_EQ(taiseki5::answerText(5, 0, 729000000), " 7.29E+08");
  EXPECT_EQ(taiseki5::answerText(4, 1, 24000), " 24000");
  // Caption 3's first stage is written in full.
  EXPECT_EQ(taiseki5::answerText(3, 0, 729000), " 729000");
  EXPECT_EQ(taiseki5::answerText(5, 1, 1000000), " 1E+06");
}

TEST(Taiseki5Questions, TheRangeAndTheHeightsItAllows) {
  EXPECT_EQ(taiseki5::rangeOf({2, 5, 3}).low, 24);
  EXPECT_EQ(taiseki5::rangeOf({2, 5, 3}).high, 36);
  EXPECT_EQ(taiseki5::rangeOf({1, 1, 1}).low, 0);
  EXPECT_EQ(taiseki5::rangeOf({1, 1, 1}).high, 1);
  struct Case {
    int caption;
    taiseki5::Range range;
    int depth;
    rt::ExactDecimal width;
    const char* typed;
    bool right;
  };
  const Case cases[] = {
      // Both ends of the range are in: 24 / (2 × 5) and 36 / (2 × 5).
      {6, {24, 36}, 2, rt::ExactDecimal(5), "2.4", true},
      {6, {24, 36}, 2, rt::ExactDecimal(5), "3.6", true},
      {6, {24, 36}, 2, rt::ExactDecimal(5), "2.39", false},
      {6, {24, 36}, 2, rt::ExactDecimal(5), "3.61", false},
      // A bound that is no short decimal: 25 / 3 taken exactly.
      {6, {25, 37}, 1, rt::ExactDecimal(3), "8.333333", false},
      {6, {25, 37}, 1, rt::ExactDecimal(3), "8.333334", true},
      {6, {25, 37}, 1, rt::ExactDecimal(3), "12.333333", true},
      {6, {25, 37}, 1, rt::ExactDecimal(3), "12.333334", false},
      // Litres for sides of tens of cm: 20 cm × 30 cm × 40 cm is 24 litres.
      {7, {19, 28}, 2, rt::ExactDecimal(3), "40", true},
      {7, {19, 28}, 2, rt::ExactDecimal(3), "31.6", false},
      {7, {19, 28}, 2, rt::ExactDecimal(3), "46.7", false},
      {7, {19, 28}, 2, rt::ExactDecimal(3), "46.6", true},
      // A typed width of tenths.
      {8, {24, 36}, 2, rt::ExactDecimal(25, 1), "4.8", true},
      {8, {24, 36}, 2, rt::ExactDecimal(25, 1), "7.3", false},
      {8, {24, 36}, 2, rt::ExactDecimal(25, 1), "abc", false},
      {8, {24, 36}, 2, rt::ExactDecimal(25, 1), "1E+09", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(taiseki5::heightAllowed(c.caption, c.range, c.depth, c.width, c.typed), c.right)
        << c.caption << " " << c.typed;
}

TEST(Taiseki5Questions, WidthsAndLayers) {
  for (const char* w : {"1", "12", "12.0", "3.5"}) EXPECT_TRUE(taiseki5::widthAllowed(w)) << w;
  for (const char* w : {"0.9", "12.1", "-3", "1E+10", ""}) EXPECT_FALSE(taiseki5::widthAllowed(w)) << w;
  struct Case {
    int caption;
    const char* typed;
    int layers;
  };
  const Case cases[] = {{6, "3.3", 16}, {6, "17.6", 88}, {6, "17.5", 87}, {6, "250", 88}, {8, "0.1", 0},
                        {6, "-2", 0},   {7, "35", 17},   {7, "1.9", 0},    {8, "2.4", 12}, {6, "1E+12", 88}};
  for (const Case& c : cases) EXPECT_EQ(taiseki5::layersOf(c.caption, c.typed), c.layers) << c.typed;
}

// --- A pupil at the screen.

// A number as the pupil keys it into the calculator: four places at most, no trailing zeros.
std::string keyed(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.4f", value);
  std::string text = buffer;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

int firstNumber(const platform::Canvas& s, int col, int row) {
  const std::vector<int> n = numbersIn(s.textAt(col, row, 40 - col));
  return n.empty() ? -1 : n.front();
}

// What the pupil knows of the conversions: which unit each stage asks, first or second.
VolumeUnit askedUnit(int caption, int level, int stage) {
  const bool firstLevels = level <= 2;
  const VolumeUnit small = caption == 4 ? VolumeUnit::Litre : VolumeUnit::CubicCentimetre;
  const VolumeUnit large = caption == 3 ? VolumeUnit::Litre : VolumeUnit::CubicMetre;
  const bool smallFirst = caption == 3 ? firstLevels : !firstLevels;
  return (stage == 0) == smallFirst ? small : large;
}

class Taiseki5Test : public GeometryUnit {
protected:
  int width = 2;  // the width he chooses in caption 8

  // The right answer of the question on the screen, as the pupil works it out.
  std::string rightAnswer(const platform::Canvas& s, int exercise) const {
    const units::kit::Exercise e = units::kit::exerciseOf(exercise);
    switch (e.caption) {
      case 1: {
        const int edge = firstNumber(s, 2, 1);
        return std::to_string(edge * edge * edge);
      }
      case 2: return std::to_string(firstNumber(s, 30, 2) * firstNumber(s, 30, 3) * firstNumber(s, 30, 4));
      case 3:
      case 4:
      case 5: {
        const long long sides = 1LL * firstNumber(s, 29, 2) * firstNumber(s, 29, 3) * firstNumber(s, 29, 4);
        // Caption 3's sides are in cm, the others' in m.
        const long long cm3 = e.caption == 3 ? sides : sides * 1000000;
        const std::string row = s.rowText(1);
        const int stage = row.find('=') == row.rfind('=') ? 0 : 1;
        switch (askedUnit(e.caption, e.level, stage)) {
          case VolumeUnit::CubicCentimetre: return std::to_string(cm3);
          case VolumeUnit::Litre: return std::to_string(cm3 / 1000);
          case VolumeUnit::CubicMetre: return std::to_string(cm3 / 1000000);
        }
        return "";
      }
      default: {
        const std::vector<int> range = numbersIn(s.rowText(1));
        const double middle = (range[0] + range[1]) / 2.0;
        const int depth = firstNumber(s, 29, 2);
        if (e.caption == 6) return keyed(middle / (depth * firstNumber(s, 29, 3)));
        if (e.caption == 7) return keyed(middle * 1000 / (depth * firstNumber(s, 29, 3)));
        if (s.textAt(29, 3, 6) == "よこは" && s.textAt(29, 5, 6) != "高さは") return std::to_string(width);
        return keyed(middle / (depth * width));
      }
    }
  }

  // A pupil at exercise n: `twist` says what he types instead of the right answer at his n-th answer
  // (empty: the right one). Returns his answers.
  int pupilAt(int exercise, std::function<std::string(int answer, const std::string& right)> twist = {},
              int timeLimit = 3000, double thinking = 0) {
    int answers = 0;
    return answerCalculator(
        "TAISEKI5", exercise,
        [this, exercise, twist, &answers](const platform::Canvas& s) {
          const std::string right = rightAnswer(s, exercise);
          const std::string other = twist ? twist(++answers, right) : "";
          return other.empty() ? right : other;
        },
        timeLimit, thinking);
  }
};

int stagesOf(int exercise) {
  const int caption = units::kit::exerciseOf(exercise).caption;
  return (caption >= 3 && caption <= 5) || caption == 8 ? 2 : 1;
}

// The unit never sets the hint mode: the volumes and conversions of captions 1 to 5 give up with "答は"
// and the answer under the mode 0 of the program's start, " まちがい " after a unit that left 1; the
// practice of captions 6 to 8, where many widths and heights are right, has no answer text and
// always shows " まちがい "; the try is taken away wherever no answer is shown.
TEST_F(Taiseki5Test, EachCaptionGivesUpAsItsAnswerTextAndTheHintModeSay) {
  std::vector<GiveUpCase> cases;
  for (int caption = 1; caption <= 5; ++caption)
    for (const double hintMode : {0.0, 1.0})
      cases.push_back({exerciseOf(caption, 1 + caption % 4), 1 + caption % 2, hintMode,
                       hintMode == 0 ? GiveUpShows::Answer : GiveUpShows::Mistake});
  for (int caption = 6; caption <= 8; ++caption)
    for (const int answer : {1, 2}) cases.push_back({exerciseOf(caption, answer + 1), answer, 0, GiveUpShows::Mistake});
  expectGiveUps(w, cases, [this](int exercise) {
    prepareRun("TAISEKI5", exercise);
    run();
  });
}

TEST_F(Taiseki5Test, APupilWhoReadsTheQuestionsPassesEveryCaption) {
  passEvery({{1, 1}, {1, 4}, {2, 2}, {3, 1}, {3, 3}, {4, 2}, {4, 4}, {5, 1}, {5, 3}, {5, 4}, {6, 1}, {6, 4}, {7, 2},
             {7, 3}, {8, 1}, {8, 4}},
            [this](int exercise) { return pupilAt(exercise); },
            [](int exercise) { return taiseki5::questionCount(exercise) * stagesOf(exercise); });
}

TEST_F(Taiseki5Test, APassIsBookedForItsExercise) {
  seed(3);
  pupilAt(19);
  expectPassBooked("TAISEKI5", 19);
}

// Three misses give the first question up with its answer (" まちがい " in the practice, or with
// HINT_MODE 1); the run goes on to its last question and ends not passed.
TEST_F(Taiseki5Test, AGivenUpQuestionIsPassedOverAndTheRunEndsNotPassed) {
  struct Case {
    int exercise;
    float hintMode;
    const char* shown;  // what follows "答は", or "まちがい"
    const char* hint;
  };
  const Case cases[] = {{2, 0, "", "大きい"},        {18, 0, "", "大きい"},       {19, 0, "E+", "大きい"},
                        {22, 0, "まちがい", "もういちど"}, {2, 1, "まちがい", "大きい"}};
  bookAfresh = true;
  for (const Case& c : cases) {
    SCOPED_TRACE("exercise " + std::to_string(c.exercise) + " HINT_MODE " + std::to_string(c.hintMode));
    seed(c.exercise);
    forgetRowZero();
    v.HINT_MODE = c.hintMode;
    std::string firstRight;
    const int buzzers = soundsOf(kBuzzerMs);
    const int answers = pupilAt(c.exercise, [&](int n, const std::string& right) -> std::string {
      if (n == 1) firstRight = right;
      if (n > 3) return "";
      return c.exercise >= 21 ? "99" : std::to_string(std::stoll(right) + 1);
    });
    const int count = taiseki5::questionCount(c.exercise);
    EXPECT_EQ(answers, 3 + (count - 1) * stagesOf(c.exercise));
    EXPECT_EQ(soundsOf(kBuzzerMs) - buzzers, 3);
    EXPECT_TRUE(sawInRowZero(c.hint));
    if (std::string(c.shown) == "まちがい") {
      EXPECT_TRUE(sawInRowZero("まちがい"));
      EXPECT_FALSE(sawInRowZero("答は"));
    } else if (std::string(c.shown) == "E+") {
      // A million cm³ and more stands in exponent form.
      EXPECT_TRUE(sawInRowZero("E+0")) << shownInRowZero("答は");
    } else {
      EXPECT_TRUE(answerShown(firstRight)) << shownInRowZero("答は");
    }
    EXPECT_EQ(headerQuestion(screen()), count);
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(v.NEXT_ACTION, "");
    expectFailBooked("TAISEKI5");
    EXPECT_EQ(text(10, 4, 14), "また がんばろう");
  }
}

// Mended: given up with " まちがい " (after a unit that left HINT_MODE 1), the volume typed into the
// question's line goes and the line reads as the question drew it, its blank and "cm³" whole; the
// "c" went with the try and "?m³" was left.
TEST_F(Taiseki5Test, AVolumeGivenUpWithoutItsAnswerLeavesTheQuestionsLineAsItWas) {
  const PixelBox questionLine = {0, 33, 639, 65};
  expectWrongTriesGoAtTheGiveUp(w, {{2, "999" + kEnter, questionLine}, {6, "999" + kEnter, questionLine}},
                                [this](int exercise) {
                                  seed(1);
                                  v.HINT_MODE = 1;
                                  prepareRun("TAISEKI5", exercise);
                                  run();
                                });
}

// The colour a cell's character is drawn in: the commonest of its pixels that is not black (0 for
// none).
QRgb inkOf(const platform::Canvas& s, int col, int row) {
  std::map<QRgb, int> count;
  for (int y = 33 * row; y < 33 * row + 33; ++y)
    for (int x = 16 * col; x < 16 * col + 16; ++x)
      if (const QRgb rgb = s.image().pixel(x, y); rgb != s.rgb(0)) ++count[rgb];
  QRgb most = 0;
  for (const auto& [rgb, n] : count)
    if (most == 0 || n > count[most]) most = rgb;
  return most;
}

// Given up with its answer ("答は 504"), the volume typed into the question's line stands in the
// give-up's colour and the unit after it in the question's: the "c" and the "m" of cm³ alike.
TEST_F(Taiseki5Test, TheUnitAfterAVolumeGivenUpIsOneColour) {
  for (const int exercise : {2, 6}) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(exercise);
    v.HINT_MODE = 0;
    struct Seen {
      QRgb volume = 0, answerText = 0, c = 0, m = 0;
    } seen;
    bool given = false;
    WatchingAnswers watching([&](units::kit::AnswerMoment moment, const units::kit::Answer&) {
      if (moment != units::kit::AnswerMoment::GivenUp || given) return;
      given = true;
      // The unit right after the volume, behind the question's "?".
      const std::string row = screen().rowText(1);
      const size_t unit = row.find("cm", row.find('?'));
      const std::string top = screen().rowText(0);
      const size_t answer = top.find("答は");
      if (unit == std::string::npos || answer == std::string::npos) return;
      const int col = rt::width(row.substr(0, unit));
      seen = {inkOf(screen(), col - 2, 1), inkOf(screen(), rt::width(top.substr(0, answer)), 0),
              inkOf(screen(), col, 1), inkOf(screen(), col + 1, 1)};
    });
    pupilAt(exercise, [](int n, const std::string& right) {
      return n <= 3 ? std::to_string(std::stoll(right) + 1) : std::string();
    });
    ASSERT_TRUE(given);
    EXPECT_NE(seen.answerText, 0u);
    EXPECT_EQ(seen.volume, seen.answerText) << "the volume's last digit as \"答は\" is written";
    EXPECT_EQ(seen.c, seen.m) << "the c of cm³ in another colour than its m";
    EXPECT_NE(seen.c, seen.answerText);
  }
}

// One miss at the first stage and two at the second give the question up: the stages share their
// tries, and the give-up shows the second stage's answer.
TEST_F(Taiseki5Test, TheTwoStagesShareTheirTries) {
  seed(11);
  std::vector<std::string> rights;
  const int answers = pupilAt(11, [&](int n, const std::string& right) -> std::string {
    rights.push_back(right);
    if (n == 1 || n == 3 || n == 4) return right == "1" ? "2" : "1";
    return "";
  });
  const int count = taiseki5::questionCount(11);
  EXPECT_EQ(answers, 4 + 2 * (count - 1));
  EXPECT_EQ(soundsOf(kBuzzerMs), 3);
  ASSERT_GE(rights.size(), 4u);
  EXPECT_EQ(rights[2], rights[3]);
  EXPECT_TRUE(answerShown(rights[3])) << shownInRowZero("答は");
  EXPECT_TRUE(sawInRowZero("小さい"));
  EXPECT_EQ(v.RESULT, "不");
}

// A width of 12.1 m is marked and shows "(12mまで)" in red; 12 is right and the height follows.
// The unit sign behind the first volume's blank (ℓ, cm³ or m³) stands through the question: over a
// typed value, a try wider than the blank (the value in the smaller unit) and the value put right.
// Read as the ink of the sign's two cells as the second stage begins, against the first look.
TEST_F(Taiseki5Test, TheSignBehindTheFirstVolumeStandsAfterItIsTyped) {
  struct Case {
    int exercise;
    int signColumn;
  };
  for (const Case c : {Case{11, 22}, Case{9, 25}, Case{15, 24}, Case{19, 29}}) {
    SCOPED_TRACE("exercise " + std::to_string(c.exercise));
    seed(c.exercise);
    std::vector<int> ink;
    pupilAt(c.exercise, [&](int n, const std::string& right) -> std::string {
      if (n <= 3) ink.push_back(litPixels(screen(), 16 * c.signColumn, 33, 16 * c.signColumn + 31, 65));
      return n == 1 ? right + "000" : "";
    });
    ASSERT_GE(ink.size(), 3u);
    EXPECT_GT(ink[0], 0);
    EXPECT_EQ(ink[2], ink[0]);
  }
}

TEST_F(Taiseki5Test, CaptionEightTakesAWidthUpToTwelve) {
  seed(12);
  width = 12;
  int redNote = -1;
  bool heightAsked = false;
  pupilAt(29, [&](int n, const std::string&) -> std::string {
    if (n == 2) redNote = text(29, 5, 9) == "(12mまで)" ? screen().cellAt(29, 5).color : -1;
    if (n == 3) heightAsked = text(29, 5, 6) == "高さは";
    return n == 1 ? "12.1" : "";
  });
  EXPECT_EQ(redNote, 2);
  EXPECT_TRUE(heightAsked);
  EXPECT_EQ(soundsOf(kBuzzerMs), 1);
  EXPECT_TRUE(sawInRowZero("もういちど"));
  EXPECT_EQ(v.RESULT, "合");
}

// The range's arrows stand left of the base at the highest and lowest heights allowed: at level 1
// from the start, at level 2 only after a height is typed.
TEST_F(Taiseki5Test, TheRangeArrowsByLevel) {
  for (const int level : {1, 2}) {
    SCOPED_TRACE("level " + std::to_string(level));
    seed(20 + level);
    std::vector<bool> arrows;
    pupilAt(exerciseOf(6, level), [&](int n, const std::string&) -> std::string {
      if (n > 2) return "";
      const std::vector<int> range = numbersIn(screen().rowText(1));
      const int depth = firstNumber(screen(), 29, 2), w = firstNumber(screen(), 29, 3);
      const int x = 240 - 20 * w - 3;
      const auto yOf = [&](int bound) { return int(std::lround(400 - 20.0 * bound / (depth * w))); };
      arrows.push_back(colorNear(screen(), {x - 7, yOf(range[1])}, 9) && colorNear(screen(), {x - 7, yOf(range[0])}, 9));
      return n == 1 ? "999" : "";
    });
    EXPECT_EQ(arrows, (std::vector<bool>{level == 1, true}));
  }
}

}  // namespace
}  // namespace sora::test
