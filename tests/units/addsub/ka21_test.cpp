// KA21: two-digit written addition, worked by a pupil at the screen.
#include <functional>
#include <string>
#include <vector>

#include "support/answer_pupil.h"
#include "units/addsub/digit_pupil.h"
#include "units/registry.h"

namespace sora::test {
namespace {

// The digit the cursor asks, read off the column form above it (the exercises' form at column 3,
// the timed run's at column 30).
int rightDigit(const platform::Canvas& s, Cursor c) {
  const int base = c.col >= 30 ? 30 : 3;
  const int top = c.row - 2;
  const int sum = numberAt(s, base + 2, top, 6) + numberAt(s, base + 2, top + 1, 6);
  return c.col == base + 6 ? sum % 10 : sum / 10;
}

int ka21Count(int exercise) { return exercise == 5 ? 4 : exercise == 13 ? 5 : 6; }

class Ka21 : public DigitUnit {
protected:
  int rightDigitAt(Cursor c) override { return rightDigit(screen(), c); }
  // A pupil who types every digit right and lets `look` see the screen at each tens digit (column 7).
  void tensLookingPupil(std::function<void(Cursor)> look) {
    pupil([this, look](std::optional<Cursor> c) -> std::string {
      if (!c) return "";
      if (c->col == 7) look(*c);
      return key(rightDigit(screen(), *c));
    });
  }
};

// The unit never sets the hint mode: in every caption a give-up shows "答は" and the digit asked under
// the mode 0 of the program's start, and " まちがい " with the digit taken away after a unit that
// left 1.
TEST_F(Ka21, EveryCaptionGivesUpAsTheHintModeThatStandsSays) {
  expectGiveUps(w, giveUpsUnderTheHintModeThatStands(2), [this](int exercise) {
    prepareRun("KA21", exercise);
    run();
  });
}

TEST_F(Ka21, APupilWhoTypesEveryDigitRightPassesExerciseOneAndItIsBooked) {
  seed(11);
  prepareRun("KA21", 1);
  rightPupil();
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
  // Five questions of two digits each, ones first; the tens of a sum without carrying are simply
  // written down.
  ASSERT_EQ(seen.size(), 10u);
  for (size_t i = 0; i < seen.size(); i += 2) {
    EXPECT_EQ(seen[i], (Cursor{9, 7}));
    EXPECT_EQ(seen[i + 1], (Cursor{7, 7}));
    EXPECT_NE(screens[i + 1][7].find("十のくらいの こたえは"), std::string::npos);
  }
  EXPECT_EQ(soundsOf(kChimeMs), 10);
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
  const int seconds = book();
  EXPECT_EQ(record("KA21"), passRecord(1, seconds));
}

TEST_F(Ka21, APupilWhoMissesThreeTimesGivesTheQuestionUpAndTheFailedRunIsBooked) {
  seed(12);
  prepareRun("KA21", 6);
  int tries = 0;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    ++tries;
    return wrongKey(rightDigit(screen(), *c));
  });
  run();
  EXPECT_EQ(tries, 3);
  EXPECT_EQ(soundsOf(kBuzzerMs), 3);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "");
  // The run ends before a second question.
  EXPECT_NE(screen().rowText(0).find("[6]1/"), std::string::npos);
  expectFailBooked("KA21");
}

// In the timed run the next question follows at once, so the give-up's answer is still to be seen.
TEST_F(Ka21, MissesAddUpOverTheStepsOfAQuestionAndTheGiveUpShowsTheDigitAsked) {
  seed(13);
  prepareRun("KA21", 33);
  int tries = 0;
  int tensDigit = -1;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    const int right = rightDigit(screen(), *c);
    ++tries;
    if (c->col == 34) tensDigit = right;
    if (tries == 5) {
      // Two wrong ones, the right ones, a wrong tens: the third miss of the question gave it up,
      // its sum left without an answer in the grid, and the next question is asked.
      EXPECT_EQ(text(30, 0, 6), "答は " + std::to_string(tensDigit));
      EXPECT_EQ(*c, (Cursor{36, 5}));
      EXPECT_EQ(text(7, 2, 2), "  ");
      EXPECT_EQ(v.RESULT, "不");
      return kEscKey;
    }
    if (tries == 1 || tries == 2 || tries == 4) return wrongKey(right);
    return key(right);
  });
  run();
  EXPECT_EQ(tries, 5);
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
}

TEST_F(Ka21, ACarryIsShownAsTenCountersBecomingATenBlock) {
  seed(14);
  prepareRun("KA21", 5);  // caption 2: two-digit + one-digit with carrying
  bool sawTens = false;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    const int first = numberAt(screen(), 5, 5, 6), second = numberAt(screen(), 5, 6, 6);
    if (c->col == 7 && !sawTens) {
      sawTens = true;
      // "十に一くりあがって", the carry mark over the tens, the ten blocks with the carried one,
      // and the tens to add: the first number's tens and the carried one.
      EXPECT_EQ(screen().rowText(3).substr(screen().rowText(3).find("十")), "十に一くりあがって");
      EXPECT_EQ(pixel(126, 150), 13);
      EXPECT_EQ(pixel(14 + 34 * (first / 10) + 15, 394), 13);
      EXPECT_EQ(text(18, 6, 10), " " + std::to_string(first / 10) + " + 1  = ");
      EXPECT_LT(first + second, 100);
      EXPECT_GE(first % 10 + second, 10);
      w.keepScreen("addsub2/ka21_carry_tens");
    }
    return key(rightDigit(screen(), *c));
  });
  run();
  EXPECT_TRUE(sawTens);
  EXPECT_EQ(v.RESULT, "合");
  // Every question carries: ten clicks of the animation for each of the four questions.
  int animationClicks = 0;
  for (const auto& s : w.host.sounds) animationClicks += s.fromMs == 7 && s.toMs == 8 ? 1 : 0;
  EXPECT_EQ(animationClicks, 40);
  EXPECT_EQ(w.host.beeps, 4);
}

// The tens to add as the pupil sees them: the tens of both numbers (none for a one-digit number) and
// the carried one.
TEST_F(Ka21, TheTensLineShowsTheTensToAddAndTheCarriedOne) {
  for (int exercise : {5, 13, 21}) {  // captions 2, 4 and 6: all carry
    seed(40 + exercise);
    prepareRun("KA21", exercise);
    int looks = 0;
    tensLookingPupil([&](Cursor c) {
      ++looks;
      const int a1 = numberAt(screen(), 5, 5, 6) / 10, b1 = numberAt(screen(), 5, 6, 6) / 10;
      std::string expected;
      if (a1 != 0) expected += " " + std::to_string(a1);
      if (b1 != 0) expected += (a1 != 0 ? " + " : " ") + std::to_string(b1);
      expected += " + 1  = ";
      EXPECT_EQ(text(18, 6, int(expected.size())), expected) << "exercise " << exercise;
      EXPECT_EQ(rightDigit(screen(), c), a1 + b1 + 1);
    });
    run();
    EXPECT_EQ(looks, ka21Count(exercise));
  }
}

TEST_F(Ka21, TheTypedDigitIsFramedOverTheCountersItStandsFor) {
  seed(15);
  prepareRun("KA21", 5);  // every sum carries
  int tries = 0, typed = -1;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    if (++tries == 1) {
      const int ones = rightDigit(screen(), *c);
      typed = ones == 9 ? 8 : ones + 1;
      return key(typed);
    }
    // The frame of the first (wrong) try after a carry starts after the first ten counters: dotted
    // edges in colour 11 (2 x 5 + 1, the colour of a first try) at x 356 and 356 + 34 x digit.
    EXPECT_GT(uprightPixels(356, 357, 397, 11), 10);
    if (typed > 0) EXPECT_GT(uprightPixels(356 + 34 * typed, 357, 397, 11), 10);
    EXPECT_EQ(uprightPixels(355, 357, 397, 11), 0);
    w.keepScreen("addsub2/ka21_frame");
    return kEscKey;
  });
  run();
  EXPECT_EQ(tries, 2);
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  expectFailBooked("KA21");
}

// After a carry a typed digit is framed from the eleventh counter on: the frame of a wrong 9 would
// end at x 662, and stands cut at the window's edge.
TEST_F(Ka21, TheFrameOfANineAfterACarryEndsWithinTheWindow) {
  playNinesWithinTheWindow("KA21", 5, 17, [](Cursor c) { return c == Cursor{9, 7}; }, ka21Count(5));
}

// A loop over no blocks draws none: a one-digit number has no ten block, not one.
TEST_F(Ka21, ANumberWithoutTensHasNoTenBlock) {
  for (int exercise : {1, 9}) {  // captions 1 and 3: the second or the first number has one digit
    seed(20 + exercise);
    prepareRun("KA21", exercise);
    int looks = 0;
    tensLookingPupil([&](Cursor) {
      ++looks;
      const int first = numberAt(screen(), 5, 5, 6), second = numberAt(screen(), 5, 6, 6);
      const int blocks = first / 10 + second / 10;
      auto block = [this](int i) { return pixel(14 + 34 * (i - 1) + 15, 394); };
      EXPECT_EQ(block(1), exercise == 1 ? 9 : 11);
      EXPECT_EQ(block(blocks), exercise == 1 ? 9 : 11);
      EXPECT_EQ(block(blocks + 1), 0) << first << "+" << second;
    });
    run();
    EXPECT_EQ(looks, 5);
  }
}

TEST_F(Ka21, CheckingAddsTheNumbersTheOtherWayRoundToTheSameSum) {
  seed(16);
  prepareRun("KA21", 25);  // caption 7, level 1: two questions
  rightPupil();
  run();
  EXPECT_EQ(v.RESULT, "合");
  // Each question: ones and tens of the sum, then of the swapped sum.
  ASSERT_EQ(seen.size(), 8u);
  const std::vector<int> first = numbersIn(screen().rowText(1));
  ASSERT_EQ(first.size(), 3u);
  const int a = first[0], b = first[1];
  EXPECT_EQ(first[2], a + b);
  EXPECT_EQ(text(1, 1, 15), rt::formatUsing("  ## ＋ ## = ##", {double(a), double(b), double(a + b)}));
  EXPECT_EQ(text(1, 3, 15), rt::formatUsing("  ## ＋ ## = ##", {double(b), double(a), double(a + b)}));
  EXPECT_NE(screen().rowText(2).find("↓"), std::string::npos);
  EXPECT_EQ(text(18, 7, 22), "さかさでたしてもおなじ");
  w.keepScreen("addsub2/ka21_check");
}

TEST_F(Ka21, TheTimedRunSavesANewBestAndShowsItsSumsInAGridOfThreeBlocks) {
  seed(18);
  prepareRun("KA21", 33);
  v.BEST_RECORD = 3;
  steadyPupil(3);
  run();
  EXPECT_EQ(v.NEXT_ACTION, "RF0S");
  EXPECT_EQ(v.TIME_LIMIT, 60);
  EXPECT_EQ(v.RUN_MODE, "AT33");
  EXPECT_EQ(text(26, 0, 12), "［時間です］");
  // Two digits of three seconds each: about ten sums completed in the minute.
  const int best = v.BEST_RECORD;
  EXPECT_GE(best, 9);
  EXPECT_LE(best, 11);
  for (int k = 1; k <= best; ++k) {
    const std::vector<int> sum = numbersIn(text(0, k + 1, 9));
    ASSERT_EQ(sum.size(), 3u) << k;
    EXPECT_EQ(sum[0] + sum[1], sum[2]) << k;
  }
  EXPECT_GE(soundsOf(kClickMs), 2 * best);
  EXPECT_LE(soundsOf(kClickMs), 2 * best + 1);
  const int seconds = book();
  const Bytes r = record("KA21");
  EXPECT_EQ(r, timedRecord(seconds, best));
}

TEST_F(Ka21, TheThirtyFirstTimedSumStartsTheGridAgain) {
  seed(19);
  prepareRun("KA21", 33);
  int fields = 0;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    if (++fields == 61) {
      EXPECT_NE(text(0, 2, 7).find("＋"), std::string::npos);  // sum 31 at (0, 2)
      EXPECT_EQ(text(0, 3, 7), "       ");                       // the rest cleared
      EXPECT_EQ(text(10, 2, 9), "         ");
      w.keepScreen("addsub2/ka21_timed");
      return kEscKey;
    }
    if (fields == 60) EXPECT_EQ(text(20, 11, 7).find("＋"), 2u);  // sum 30 at (20, 11)
    return key(rightDigit(screen(), *c));
  });
  run();
  EXPECT_EQ(fields, 61);
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
}

}  // namespace
}  // namespace sora::test
