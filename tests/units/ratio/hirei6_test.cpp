// HIREI6 (direct and inverse proportion): the numbers of the questions as tables, and a pupil who
// reads each question, table and graph off the screen and types into its fields.
#include <string>
#include <vector>

#include "ratio_pupil.h"
#include "support/answer_pupil.h"
#include "units/kit/exercise.h"
#include "units/ratio/Hirei6.h"

namespace sora::test {
namespace {

namespace hirei6 = units::hirei6;
using hirei6::WidthAndArea;

// --- The numbers.

TEST(Hirei6Numbers, TablesOfProportionalQuantities) {
  EXPECT_EQ(hirei6::wireWeight(9), 10);  // 9 MOD 9 is 0
  EXPECT_EQ(hirei6::wireWeight(8), 90);
  EXPECT_EQ(hirei6::rectangleHeight(6), 3);
  EXPECT_EQ(hirei6::rectangleHeight(5), 8);
  // Height 6 and width 3: twice the width is 6 m and 36 ㎡, five times 15 m and 90 ㎡.
  const hirei6::Rectangle sixByThree{6, 3};
  EXPECT_EQ(hirei6::timesWider(sixByThree, 1), (WidthAndArea{6, 36}));
  EXPECT_EQ(hirei6::timesWider(sixByThree, 4), (WidthAndArea{15, 90}));
  // Height 5 and the full width 36 m: one half, one third, one quarter.
  const hirei6::Rectangle fiveByThree{5, 3};
  EXPECT_EQ(hirei6::partOfWidth(fiveByThree, 1), (WidthAndArea{18, 90}));
  EXPECT_EQ(hirei6::partOfWidth(fiveByThree, 2), (WidthAndArea{12, 60}));
  EXPECT_EQ(hirei6::partOfWidth(fiveByThree, 3), (WidthAndArea{9, 45}));
  for (int a = 1; a <= 9; ++a)
    for (int b = 1; b <= 9; ++b) {
      const hirei6::Rectangle r = hirei6::rectangleOf(a, b);
      EXPECT_TRUE(r.h >= 4 && r.h <= 9 && r.w >= 2 && r.w <= 4);
      for (int q = 1; q <= 3; ++q) EXPECT_EQ(12 * r.w % (q + 1), 0) << "a whole part of the width";
    }
}

TEST(Hirei6Numbers, TheRateAndHowFarItsGraphGoes) {
  EXPECT_EQ(hirei6::rateOf(0), 2);
  EXPECT_EQ(hirei6::rateOf(0.999), 9);
  // Caption 4 asks while a × q × 8 stays within 260: a = 4 all 8 questions, a = 5 to 9 stop at
  // question 7, 6, 5, 5 and 4.
  for (int q = 1; q <= 8; ++q) EXPECT_TRUE(hirei6::seriesGoesOn(4, q));
  const int firstLeftOut[] = {0, 0, 0, 0, 0, 7, 6, 5, 5, 4};
  for (int a = 5; a <= 9; ++a) {
    EXPECT_TRUE(hirei6::seriesGoesOn(a, firstLeftOut[a] - 1)) << a;
    EXPECT_FALSE(hirei6::seriesGoesOn(a, firstLeftOut[a])) << a;
  }
  // Caption 5: a = 9 shows the points of x = 2 to 4 beyond x = 1, a = 2 those up to x = 15.
  EXPECT_EQ(hirei6::pointsBeyondFirst(9), 3);
  EXPECT_EQ(hirei6::pointsBeyondFirst(2), 14);
}

TEST(Hirei6Numbers, RectanglesOfOneArea) {
  // w0 = 6 and k = 3: 216 ㎡, widths 6, 12, 18, 24 and heights 36, 18, 12, 9.
  const hirei6::Area a = hirei6::areaOf(6, 2, 1);
  ASSERT_EQ(a.w0, 6);
  ASSERT_EQ(a.k, 3);
  EXPECT_EQ(a.s, 216);
  const int heights[] = {36, 18, 12, 9};
  for (int q = 1; q <= 4; ++q) EXPECT_EQ(a.heightAt(q), heights[q - 1]);
  // Caption 8 with w0 = 4 and k = 3: 24 ㎡.
  EXPECT_EQ(hirei6::areaOf(8, 6, 1).s, 24);
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      for (int caption : {6, 7}) {
        const hirei6::Area area = hirei6::areaOf(caption, x, y);
        for (int q = 1; q <= 4; ++q) EXPECT_EQ(area.s % (area.w0 * q), 0) << "a whole height";
      }
}

// --- A pupil at the screen.

int numberIn(const platform::Canvas& s, int col, int row, int n, size_t which = 0) {
  return numbersIn(s.textAt(col, row, n)).at(which);
}
int numberInRow(const platform::Canvas& s, int row, size_t which) {
  return numbersIn(s.rowText(row)).at(which);
}

// What the question at the field asks, read off the screen.
int rightAnswer(const platform::Canvas& s, Field f, int caption, int level) {
  switch (caption) {
    case 1:
      return level <= 2 ? numberInRow(s, 1, 1) * numberInRow(s, 1, 2)   // 1 mが w1 gの針金 n mの重さは
                        : numberInRow(s, 1, 0) * numberInRow(s, 1, 1);  // たてが h m,横が q m の…
    case 2:
    case 3:
      if (f.row == 6) return numberInRow(s, 1, 0) * numberIn(s, f.col - 1, 4, 2);  // h × the width typed
      return caption == 2 ? numberInRow(s, 1, 1) * numberInRow(s, 1, 2)   // 横w mの t倍
                          : numberInRow(s, 1, 1) / numberInRow(s, 1, 2);  // 横W mの t分の1
    case 4: return numberInRow(s, 1, 1) * numberIn(s, 22, 2, 3);  // the rate, then x
    case 5: return numberIn(s, 5, 3, 10, 1) / 2;                    // the table's row of x = 2
    case 6: return numberIn(s, 1, 1, 3) / numberIn(s, 6, f.row, 3);
    case 7: return numberIn(s, 14, 1, 12) / numberIn(s, 1, 2, 6);
    default: return 2 * numberIn(s, 3, 3, 15, 1);  // twice the height at x = 2
  }
}

class Hirei6Test : public RatioUnit {
protected:
  // A pupil at every field of exercise n; `typed` says what he types there (nullopt: the right
  // answer). Returns the fields he saw.
  int answerFields(int exercise, std::function<std::optional<std::string>(const platform::Canvas&, Field)> typed = {}) {
    const int caption = (exercise - 1) / 4 + 1, level = (exercise - 1) % 4 + 1;
    prepareRun("HIREI6", exercise);
    Pupil pupil;
    pupil.answer = [=](const platform::Canvas& s, Field f) -> std::optional<std::string> {
      if (typed)
        if (auto keys = typed(s, f)) return keys;
      return std::to_string(rightAnswer(s, f, caption, level));
    };
    seat(pupil);
    run();
    standUp();
    return pupil.fieldsSeen;
  }
  int ticks() const {
    int n = 0;
    for (const auto& s : w.host.sounds) n += s.fromMs == 6 && s.toMs == 8;
    return n;
  }
};

TEST_F(Hirei6Test, APupilWhoReadsTheScreenPassesEveryCaption) {
  for (const auto& [caption, level] : std::vector<std::pair<int, int>>{
           {1, 1}, {1, 3}, {2, 2}, {3, 4}, {4, 1}, {4, 4}, {5, 2}, {6, 3}, {7, 4}, {8, 1}}) {
    const int exercise = exerciseOf(caption, level);
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(caption * 10 + level);
    const int buzzers = soundsOf(kBuzzerMs);
    const int fields = answerFields(exercise);
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(v.NEXT_ACTION, "");
    EXPECT_EQ(soundsOf(kBuzzerMs), buzzers);
    const int count = units::kit::countField(hirei6::kQuestionCounts, exercise);
    if (caption == 4)
      EXPECT_LE(fields, count);  // the series may end before the count
    else
      EXPECT_EQ(fields, caption == 2 || caption == 3 ? 2 * count : count);
  }
}

// Caption 8's points of a large area (up to 144 ㎡: the first at y 420 - 576) and a large try's
// curve would reach up through the formula of row 1: they stand below it, cut at its row.
TEST_F(Hirei6Test, TheCurvesStandBelowTheFormula) {
  int intoTheFormula = 0;
  watching = [&](const platform::Canvas& s) {
    for (int y = 33; y < 66; ++y)
      for (int x = 362; x < 640; ++x) {
        const int c = s.point(x, y);
        intoTheFormula += c == 1 || c == 11 ? 1 : 0;
      }
  };
  for (const int exercise : {29, 30, 31, 32}) {
    for (const int seedNo : {1, 2, 3}) {
      SCOPED_TRACE("exercise " + std::to_string(exercise) + ", seed " + std::to_string(seedNo));
      seed(seedNo);
      intoTheFormula = 0;
      int question = 0;
      answerFields(exercise, [&](const platform::Canvas& s, Field) -> std::optional<std::string> {
        if (headerQuestion(s) == question) return std::nullopt;
        question = headerQuestion(s);
        return std::string("999");  // a curve far above the frame, in colour 11
      });
      EXPECT_EQ(v.RESULT, "合");
      EXPECT_EQ(intoTheFormula, 0);
    }
  }
  watching = nullptr;
}

// The rows of direct proportion build their graph a point and a line a question, and their formulas
// a row, and a miss leaves nothing of its own there; the wire weights build no picture.
TEST_F(Hirei6Test, TheGraphGrowsAPointAndTheFormulasARowAQuestion) {
  expectBuiltPictures(w, {{exerciseOf(4, 1), 1}, {exerciseOf(4, 3), 2}, {exerciseOf(1, 1), 1, false}}, [this](int exercise) {
    prepareRun("HIREI6", exercise);
    run();
  });
}

// The pictures of a wrong try (a wire, a rectangle, a bar, a point and its line) go once the answer
// is right: the next answer is asked on the screen a pupil right at once sees.
TEST_F(Hirei6Test, TheRightAnswerLeavesNoPictureOfAWrongTry) {
  expectRightTriesAlone(w, {{1}, {6}, {11}, {16}, {25}, {28}}, [this](int exercise) {
    w.host.setClock(9 * 3600);
    prepareRun("HIREI6", exercise, 77);
    seed(7);
    run();
  });
}

TEST_F(Hirei6Test, APassIsBookedForItsExercise) {
  seed(2);
  answerFields(9);
  expectPassBooked("HIREI6", 9);
}

TEST_F(Hirei6Test, TheTableFillsColumnByColumn) {
  seed(3);
  answerFields(1);
  ASSERT_EQ(v.RESULT, "合");
  const int w1 = numberIn(screen(), 10, 11, 3);
  // The weight of n m ends in the column of the header's n, one further right.
  for (int n = 2; n <= 6; ++n) EXPECT_EQ(numberIn(screen(), 5 + 5 * n, 11, 3), n * w1) << n << " m";
}

TEST_F(Hirei6Test, AWrongAreaAfterARightWidthCountsAgainstTheSameQuestion) {
  seed(4);
  const int fields = answerFields(5, [](const platform::Canvas&, Field f) -> std::optional<std::string> {
    if (f.row == 6) return "1";  // every area wrong
    return std::nullopt;
  });
  EXPECT_EQ(fields, 4);  // the width, then three areas
  EXPECT_EQ(soundsOf(kBuzzerMs), 3);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "");
  expectFailBooked("HIREI6");
  EXPECT_EQ(text(10, 4, 14), "また がんばろう");
}

// A key that a table's cells do not take, then Enter, is no try: the cell waits on with no hint and
// no buzzer, and nothing changes outside the field's row (no wire, box or line at any value).
TEST_F(Hirei6Test, AKeyTheCellsDoNotTakeIsNoTryAndDrawsNothing) {
  for (const int exercise : {1, 3, 5, 9}) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(exercise);
    forgetRowZero();
    QImage before;
    int looks = 0, changed = -1, buzzers = 0;
    answerFields(exercise, [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
      ++looks;
      if (looks == 1) {
        before = s.image().copy();
        buzzers = soundsOf(kBuzzerMs);
        return "a";
      }
      if (looks == 2) {
        changed = 0;
        for (int y = 33; y < 480; ++y)
          if (y / 33 != f.row)
            for (int x = 0; x < 640; ++x) changed += before.pixel(x, y) != s.image().pixel(x, y);
        buzzers = soundsOf(kBuzzerMs) - buzzers;
        return kEscKey;
      }
      return std::nullopt;
    });
    EXPECT_EQ(looks, 2);
    EXPECT_FALSE(sawInRowZero("もういちど"));
    EXPECT_EQ(buzzers, 0);
    EXPECT_EQ(changed, 0);
  }
}

TEST_F(Hirei6Test, EscInATableCellBreaksTheRunOff) {
  seed(5);
  answerFields(21, [](const platform::Canvas&, Field) { return std::optional(kEscKey); });
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(v.RESULT, "合");
  expectFailBooked("HIREI6");
}

// Caption 4 stops before a point would leave the graph's frame, and the run passes.
TEST_F(Hirei6Test, TheSeriesOfARateOfFiveEndsAfterItsSixthQuestion) {
  int rate = 0;
  for (int round = 0; round < 60 && rate != 5; ++round) {
    seed(200 + round);
    int fields = 0;
    answerFields(14, [&](const platform::Canvas& s, Field) -> std::optional<std::string> {
      if (++fields == 1) rate = numberInRow(s, 1, 1);
      return std::nullopt;
    });
    if (rate != 5) continue;
    EXPECT_EQ(fields, 6);
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(v.NEXT_ACTION, "");
    // The sixth formula row reads (6) y = 5 x 7 = 35.
    EXPECT_EQ(numbersIn(text(0, 7, 20)), (std::vector<int>{6, 5, 7, 35}));
    expectPassBooked("HIREI6", 14);
  }
  EXPECT_EQ(rate, 5) << "no run drew the rate 5";
}

// Caption 5 with the rate 9: the points of x = 1 to 4, each beyond the first with its tick, and the
// table's rows for x = 2 and 3.
TEST_F(Hirei6Test, ARateOfNineShowsFourPointsWithThreeTicks) {
  bool seen = false;
  for (int round = 0; round < 40 && !seen; ++round) {
    seed(300 + round);
    int ticksBefore = ticks();
    answerFields(20, [&](const platform::Canvas& s, Field) -> std::optional<std::string> {
      const int drawn = ticks() - ticksBefore;
      ticksBefore = ticks();
      if (numberIn(s, 5, 3, 10, 1) != 18 || seen) return std::nullopt;
      seen = true;
      EXPECT_EQ(drawn, 3);
      // The top of each point's ring.
      for (int x = 1; x <= 4; ++x) EXPECT_EQ(s.point(400 + 12 * x, 408 - 72 * x - 6), 15) << "x = " << x;
      EXPECT_NE(s.point(400 + 12 * 5, 408 - 72 * 5 - 6), 15);
      EXPECT_EQ(numbersIn(s.textAt(5, 4, 10)), (std::vector<int>{3, 27}));
      EXPECT_EQ(s.textAt(5, 5, 10), std::string(10, ' '));
      return std::nullopt;
    });
    EXPECT_EQ(v.RESULT, "合");
  }
  EXPECT_TRUE(seen) << "no question drew the rate 9";
}

TEST_F(Hirei6Test, TheTableOfTwentyFourSquareMetres) {
  bool seen = false;
  for (int round = 0; round < 40 && !seen; ++round) {
    seed(400 + round);
    const int ticksBefore = ticks();
    int questions = 0;
    answerFields(32, [&](const platform::Canvas& s, Field) -> std::optional<std::string> {
      ++questions;
      if (s.textAt(3, 3, 15) != " 2 m     12.0 m" || seen) return std::nullopt;
      seen = true;
      EXPECT_EQ(s.textAt(3, 4, 15), " 3 m      8.0 m");
      EXPECT_EQ(s.textAt(3, 10, 15), " 9 m      2.7 m");
      return std::nullopt;
    });
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(ticks() - ticksBefore, 14 * questions);
  }
  EXPECT_TRUE(seen) << "no question drew 24 ㎡";
}

TEST_F(Hirei6Test, RectanglesOfTwoHundredAndSixteenSquareMetres) {
  bool seen = false;
  for (int round = 0; round < 150 && !seen; ++round) {
    seed(500 + round);
    std::vector<int> widths, heights;
    answerFields(22, [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
      widths.push_back(numberIn(s, 6, f.row, 3));
      heights.push_back(rightAnswer(s, f, 6, 2));
      if (numberIn(s, 1, 1, 3) == 216 && widths[0] == 6) seen = true;
      return std::nullopt;
    });
    ASSERT_EQ(v.RESULT, "合");
    if (!seen) continue;
    EXPECT_EQ(widths, (std::vector<int>{6, 12, 18, 24}));
    EXPECT_EQ(heights, (std::vector<int>{36, 18, 12, 9}));
    for (int q = 1; q <= 4; ++q) EXPECT_EQ(numberIn(screen(), 13, 3 + 2 * q, 3), heights[q - 1]);
  }
  EXPECT_TRUE(seen) << "no run drew 216 ㎡ with widths of 6 m";
}

}  // namespace
}  // namespace sora::test
