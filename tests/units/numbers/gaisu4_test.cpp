// GAISU4 (approximate numbers): the rounding rules and the kinds as plain functions, a pupil who
// reads every question off the screen, the whole-part check, the unit's own hint on a cleared
// message area, and the booking of what a run leaves.
#include <cstdlib>
#include <set>
#include <string>

#include "support/answer_pupil.h"
#include "units/numbers/Gaisu4.h"
#include "units/numbers/large_number_readers.h"

namespace sora::test {
namespace {

namespace g4 = units::gaisu4;

long long unitOf(const std::string& name) {
  if (name == "十") return 10;
  if (name == "百") return 100;
  if (name == "千") return 1000;
  return 10000;
}

long long nearest(long long n, long long u) { return (n + u / 2) / u * u; }

// What is right at the field on the screen, as the pupil works it out.
long long rightAnswer(const platform::Canvas& s, Field f, int caption) {
  switch (caption) {
    case 3: {
      const long long u = s.textAt(8, 1, 2) == "十" ? 100 : 1000;
      const long long R = numbersIn(s.textAt(6, 2, 8)).at(0);
      return f.col == 8 ? R - u / 2 : R + u / 2 - 1;
    }
    case 4: {
      const long long u = unitOf(s.textAt(3, 1, 2));
      return nearest(numbersIn(s.textAt(2, f.row, 10)).at(0), u);
    }
    case 7:
    case 8: {
      const std::string row = s.rowText(2);
      const std::vector<int> amounts = numbersIn(row);
      const size_t at = row.find("約") + std::string("約").size();
      const long long u = unitOf(row.substr(at, 3));
      const long long a = nearest(amounts.at(0), u), b = nearest(amounts.at(1), u);
      if (f.row == 4) return a;
      if (f.row == 6) return b;
      return caption == 7 ? a + b : std::abs(a - b);
    }
    default: {
      const long long u = unitOf(s.textAt(3, 1, 2));
      const long long n = std::stoll(digitsAt(s, 3, 3, 12));
      const std::string ask = s.rowText(1);
      if (ask.find("四捨五入") != std::string::npos) return (n + 5 * u) / (10 * u) * 10 * u;
      if (ask.find("切り捨て") != std::string::npos) return n / (10 * u) * 10 * u;
      if (ask.find("切り上げ") != std::string::npos) return (n / (10 * u) + 1) * 10 * u;
      return nearest(n, u);
    }
  }
}

int captionOf(int exercise) { return (exercise - 1) / 4 + 1; }

class Gaisu4Test : public NumbersUnit {
protected:
  // Exercise n by a pupil who types `change(right)`; the fields he saw.
  int answerEvery(int exercise, std::function<std::string(long long)> change = nullptr,
                  int pupil = 12) {
    prepareRun("GAISU4", exercise, pupil);
    int fields = 0;
    answerBy([&](Field f) {
      ++fields;
      const long long right = rightAnswer(screen(), f, captionOf(exercise));
      return change ? change(right) : std::to_string(right);
    });
    run();
    standUp();
    return fields;
  }
};

// --- The rules and kinds.

TEST(Gaisu4Rules, TheFourRoundingRulesOnOneNumber) {
  const double N = 385746, U = 100;
  EXPECT_EQ(g4::roundedBy(1, N, U), 386000);
  EXPECT_EQ(g4::roundedBy(2, N, U), 385700);
  EXPECT_EQ(g4::roundedBy(5, N, U), 385000);
  EXPECT_EQ(g4::roundedBy(6, N, U), 386000);
  // Seven places where half up at the ten-thousands carries.
  EXPECT_EQ(g4::roundHalfUpAt(950000, 10000), 1000000);
  EXPECT_EQ(g4::roundHalfUpAt(987654, 10000), 1000000);
  // Six different digits are never a multiple of 10U: rounding up always raises the number.
  EXPECT_EQ(g4::roundUpAt(120000 + 3456, 10), 123500);
}

TEST(Gaisu4Rules, CaptionThreeRangeAndItsArrow) {
  const g4::PlaceUnit tens = g4::rangeUnit(1);
  EXPECT_EQ(tens.U, 100);
  EXPECT_STREQ(tens.name, "十");
  const g4::Range r = g4::rangeOf(3486, tens.U);
  EXPECT_EQ(r.R, 3500);
  EXPECT_EQ(r.low, 3450);
  EXPECT_EQ(r.high, 3549);
  EXPECT_EQ(g4::rangeArrowX(3450, r.R, tens.U), 208);
  EXPECT_EQ(g4::rangeArrowX(3300, r.R, tens.U), 108);
  EXPECT_EQ(g4::rangeArrowX(3549, r.R, tens.U), 366);
  EXPECT_EQ(g4::rangeArrowX(9999, r.R, tens.U), 488);
  const g4::PlaceUnit hundreds = g4::rangeUnit(3);
  EXPECT_STREQ(hundreds.name, "百");
  for (double N : {9500.0, 9876.0}) {
    const g4::Range high = g4::rangeOf(N, hundreds.U);
    EXPECT_EQ(high.R, 10000);
    EXPECT_EQ(high.low, 9500);
    EXPECT_EQ(high.high, 10499);
  }
}

TEST(Gaisu4Rules, CaptionFourBarsAndTheirColours) {
  EXPECT_EQ(g4::roundToNearest(3847, 100), 3800);
  const g4::BarBox first = g4::barOf(1, 0, 3800, 100);
  EXPECT_EQ(first.y1 - first.y2, 114);
  EXPECT_EQ(first.x1, 376);
  EXPECT_EQ(first.x2, 408);
  const g4::BarBox second = g4::barOf(1, 1, 3900, 100);
  EXPECT_EQ(second.x1, first.x1 + 6);
  EXPECT_EQ(second.x2, first.x2);
  EXPECT_EQ(g4::markColor(0), 11);
  EXPECT_EQ(g4::markColor(1), 13);
  EXPECT_EQ(g4::markColor(2), 5);
}

// Caption 8's leading digits are at least 2 apart, so the rounded amounts always differ.
TEST(Gaisu4Rules, CaptionEightNeverAsksForADifferenceOfZero) {
  EXPECT_EQ(g4::moneyLeading(4, 4).x, 2);  // 5 and 5
  EXPECT_EQ(g4::moneyLeading(2, 3).x, 6);  // 3 and 4
  EXPECT_EQ(g4::moneyLeading(0, 4).x, 1);  // 1 and 5 stay
  for (int k = 1; k <= 4; ++k)
    for (const char* S : {"888888888", "000000000", "945012345", "154807263"})
      for (int a = 1; a <= 9; ++a)
        for (int b = 1; b <= 9; ++b) {
          const g4::Leading l = g4::moneyLeading(b, a);
          EXPECT_GE(std::abs(l.x - l.y), 2);
          EXPECT_TRUE(l.x >= 1 && l.x <= 9) << l.x;
          const g4::Estimate e = g4::estimateOf(8, g4::placeUnit(k), S, a, b);
          EXPECT_NE(e.third, 0) << e.a << " " << e.b;
        }
  const g4::Estimate people = g4::estimateOf(7, g4::placeUnit(2), "123456789", 3, 5);
  EXPECT_EQ(people.a, " 612");
  EXPECT_EQ(people.b, " 489");
  EXPECT_EQ(people.third, 600 + 500);
}

// --- Runs.

// The unit sets the hint mode 0 (at every question, or before the give-up): a give-up shows "答は" and
// the answer in every caption, whatever the unit before left.
TEST_F(Gaisu4Test, EveryCaptionGivesUpWithTheAnswerWhateverTheHintModeBefore) {
  expectGiveUps(w, giveUpsOfEveryCaption(GiveUpShows::Answer), [this](int exercise) {
    prepareRun("GAISU4", exercise);
    run();
  });
}

// The marks of a wrong try (a triangle, a bar, a box) go once it is right: the next answer is asked on
// the screen a pupil right at once sees.
TEST_F(Gaisu4Test, TheRightAnswerLeavesNoMarkOfAWrongTry) {
  expectRightTriesAlone(w, {{9}, {12}, {14}, {16}}, [this](int exercise) {
    w.host.setClock(9 * 3600);
    prepareRun("GAISU4", exercise, 77);
    seed(7);
    run();
  });
}

TEST_F(Gaisu4Test, APupilWhoReadsTheScreenPassesEveryExercise) {
  for (int exercise = 1; exercise <= 32; ++exercise) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(exercise * 5);
    const int buzzers = soundsOf(kBuzzerMs);
    const int steps = g4::stepCount(captionOf(exercise));
    EXPECT_EQ(answerEvery(exercise), g4::questionCount(exercise) * steps);
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(v.NEXT_ACTION, "");
    EXPECT_EQ(soundsOf(kBuzzerMs), buzzers);
  }
}

TEST_F(Gaisu4Test, APassIsBookedWithItsRecord) {
  seed(2);
  answerEvery(6);
  expectPassBooked("GAISU4", 6);
}

// The third miss shows the answer with "答は" even after a unit that left HINT_MODE 1.
TEST_F(Gaisu4Test, ThreeWrongTriesShowTheAnswerAndBookAFailedRun) {
  for (int exercise : {1, 10, 27}) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(3);
    forgetRowZero();
    v.HINT_MODE = 1;
    const int pupil = 10 + exercise;
    EXPECT_EQ(answerEvery(exercise, [](long long right) { return std::to_string(right + 1); },
                          pupil),
              3);
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(v.NEXT_ACTION, "");
    EXPECT_EQ(v.HINT_MODE, 0);
    EXPECT_TRUE(sawInRowZero("答は"));
    expectFailBooked("GAISU4", pupil);
  }
}

// The whole part is judged: 3500.7 is right for 3500, 3499.7 is wrong and told "小さい".
TEST_F(Gaisu4Test, AnAnswerIsRightWhenItsWholePartIs) {
  int fractions = 0;
  for (int s = 1; s <= 20 && fractions == 0; ++s) {
    seed(s);
    forgetRowZero();
    prepareRun("GAISU4", 13);
    bool missed = false;
    answerBy([&](Field f) {
      const long long right = rightAnswer(screen(), f, 4);
      if (right >= 10000) return std::to_string(right);  // no room for ".7" in six places
      ++fractions;
      missed = !missed;
      return std::to_string(missed ? right - 1 : right) + ".7";
    });
    run();
    standUp();
    if (fractions == 0) continue;
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_TRUE(sawInRowZero("小さい"));
    EXPECT_EQ(soundsOf(kBuzzerMs), fractions / 2);
  }
  EXPECT_GT(fractions, 0);
}

// A number with more behind it ("3500*") is no number: it is told "もういちど" with the buzzer, not
// taken as the number it begins with; the right number after it passes.
TEST_F(Gaisu4Test, ANumberWithMoreBehindItIsNoNumber) {
  int marked = 0;
  for (int s = 1; s <= 20 && marked == 0; ++s) {
    seed(s);
    forgetRowZero();
    prepareRun("GAISU4", 13);
    bool tried = false;
    answerBy([&](Field f) {
      const long long right = rightAnswer(screen(), f, 4);
      tried = !tried;
      if (right >= 10000 || !tried) return std::to_string(right);  // no room for the "*" in six places
      ++marked;
      return std::to_string(right) + "*";
    });
    run();
    standUp();
    if (marked == 0) continue;
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_TRUE(sawInRowZero("もういちど"));
    EXPECT_EQ(soundsOf(kBuzzerMs), marked);
  }
  EXPECT_GT(marked, 0);
}

// A try that is no number ("*" in the full-width field of caption 2, "." in caption 7) is told
// "もういちど", as everywhere, not the size of the 0 its text reads as; a wrong number is told its
// size; the right answer then chimes on a cleared message area.
TEST_F(Gaisu4Test, ATryThatIsNoNumberIsToldTryAgainAndTheRightOneChimesOnAClearedArea) {
  struct Case {
    int exercise;
    const char* noNumber;
  };
  for (const Case c : {Case{5, "*"}, Case{25, "."}}) {
    SCOPED_TRACE("exercise " + std::to_string(c.exercise));
    seed(7);
    v.HINT_MODE = 0;
    prepareRun("GAISU4", c.exercise);
    watchChimes();
    std::vector<std::string> hints;
    int tries = 0;
    answerBy([&](Field f) {
      const long long right = rightAnswer(screen(), f, captionOf(c.exercise));
      if (++tries > 1 && tries <= 3) hints.push_back(rt::trim(text(30, 0, 10)));
      if (tries == 1) return std::string(c.noNumber);
      if (tries == 2) return std::to_string(right * 2);
      return std::to_string(right);
    });
    run();
    standUp();
    watching = nullptr;
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(hints, (std::vector<std::string>{"もういちど", "大きい"}));
    // The first chime is the right answer's after the two misses.
    const std::vector<int> atChimes = messageAtChimes();
    ASSERT_FALSE(atChimes.empty());
    EXPECT_EQ(atChimes[0], 0);
  }
}

// After a give-up, whatever "答は" wrote is erased with the question: a six-digit answer starts at
// column 24, left of the message area, and nothing of it is left ("答は 5" stood there).
TEST_F(Gaisu4Test, WhatAGiveUpWroteLeftOfTheMessageAreaIsErasedToo) {
  seed(3);
  EXPECT_EQ(answerEvery(5, [](long long right) { return std::to_string(right + 100000); }), 3);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_TRUE(sawInRowZero("答は"));
  EXPECT_EQ(rt::trim(rt::mid(shownInRowZero("答は"), 25, 4)), "答は");
  EXPECT_EQ(litPixels(screen(), 16 * 20, 0, 639, 32), 0);
}

// The unit's own hint erases the message area before it writes: "大きい" and then "小さい" leave only
// the second. The answer list of captions 2, 5 and 6 gains a line for each number answered.
TEST_F(Gaisu4Test, HintsAfterTwoMissesDoNotOverlapAndTheAnswerListGrows) {
  seed(7);
  prepareRun("GAISU4", 5);
  int tries = 0;
  answerBy([&](Field f) {
    const long long right = rightAnswer(screen(), f, 2);
    ++tries;
    if (tries == 1) return std::to_string(right + 100000);
    if (tries == 2) return std::to_string(right - 100000);
    if (tries == 3) {
      EXPECT_EQ(text(30, 0, 6), "小さい");
      // Only the second hint's colour: nothing is left of the first.
      EXPECT_EQ(colorsIn(screen(), 30, 0, 6).size(), 1u);
    }
    if (tries == 4) {
      const std::vector<int> line = numbersIn(text(21, 2, 18));
      EXPECT_EQ(line.size(), 2u);
    }
    return std::to_string(right);
  });
  run();
  standUp();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(tries, 2 + g4::questionCount(5));
}

}  // namespace
}  // namespace sora::test
