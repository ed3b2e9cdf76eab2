// GEN21: two-digit written subtraction, worked by a pupil at the screen.
#include <cmath>
#include <string>
#include <vector>

#include "support/answer_pupil.h"
#include "units/addsub/Gen21.h"
#include "units/addsub/digit_pupil.h"
#include "units/registry.h"

namespace sora::test {
namespace {

struct Form {
  int minuend, subtrahend;
  bool check;  // the check sum difference + subtrahend
  int result() const { return check ? minuend + subtrahend : minuend - subtrahend; }
};

// The column form above a cursor: the exercises' at column 3, the timed run's at column 30.
Form formAbove(const platform::Canvas& s, Cursor c) {
  const int base = c.col >= 30 ? 30 : 3;
  const int top = c.row - 2;
  return {numberAt(s, base + 2, top, 6), numberAt(s, base + 2, top + 1, 6), s.textAt(base, top + 1, 2) == "＋"};
}

int rightDigit(const platform::Canvas& s, Cursor c) {
  const int result = formAbove(s, c).result();
  const bool ones = c.col == (c.col >= 30 ? 36 : 9);
  return ones ? result % 10 : result / 10;
}

class Gen21 : public DigitUnit {
protected:
  int rightDigitAt(Cursor c) override { return rightDigit(screen(), c); }
  bool promptShown() { return text(20, 4, 11) == "(くりさがり"; }
};

// The unit never sets the hint mode: in every caption a give-up shows "答は" and the digit asked under
// the mode 0 of the program's start, and " まちがい " with the digit taken away after a unit that
// left 1.
TEST_F(Gen21, EveryCaptionGivesUpAsTheHintModeThatStandsSays) {
  expectGiveUps(w, giveUpsUnderTheHintModeThatStands(2), [this](int exercise) {
    prepareRun("GEN21", exercise);
    run();
  });
}

TEST_F(Gen21, APupilWhoTypesEveryDigitRightPassesAndTheShellsClockStands) {
  seed(21);
  prepareRun("GEN21", 1);
  const float start = v.START_TIME;
  rightPupil();
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(v.START_TIME, start);
  ASSERT_EQ(seen.size(), 10u);  // five questions, ones and tens
  EXPECT_EQ(soundsOf(kChimeMs), 10);
  const int seconds = book();
  EXPECT_EQ(record("GEN21"), passRecord(1, seconds));
}

// The unit is reached past the turn of the second the shell started the run in (a machine slow to
// begin it). The limit still counts from the shell's start: the pupil types the first question's
// tens just as two seconds have passed since then, and the next question's top, less than a second
// later, finds the limit run out. The study time booked counts from there too.
TEST_F(Gen21, TheTimeLimitAndTheBookedTimeCountFromTheShellsStart) {
  constexpr int kLimit = 2;
  seed(21);
  w.host.setClock(36000.5);
  prepareRun("GEN21", 1, 12, kLimit);
  const float shellStart = v.START_TIME;
  ASSERT_EQ(shellStart, 36000);
  w.host.advance(36001.05 - w.host.clock());
  std::vector<std::string> headers;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    headers.push_back(rt::trim(screen().rowText(0).substr(0, 12)));
    if (c->col == 7) w.host.after(shellStart + kLimit - w.host.clock());
    return key(rightDigit(screen(), *c));
  });
  run();
  EXPECT_EQ(headers, (std::vector<std::string>{"[1]1/5", "[1]1/5"}));
  EXPECT_EQ(v.NEXT_ACTION, "END9");
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_NE(screen().rowText(0).find("時間です"), std::string::npos) << screen().rowText(0);
  EXPECT_EQ(v.START_TIME, shellStart);
  const double end = w.host.clock();
  const int seconds = book();
  EXPECT_EQ(seconds, int(std::floor(end)) - int(shellStart));
  EXPECT_EQ(record("GEN21"), failRecord(seconds));
}

TEST_F(Gen21, APupilWhoMissesThreeTimesFailsAndTheBorrowPromptComesAtEveryTry) {
  seed(22);
  prepareRun("GEN21", 17);  // caption 5: every question borrows
  int tries = 0, prompts = 0;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    ++tries;
    prompts += promptShown() ? 1 : 0;
    return wrongKey(rightDigit(screen(), *c));
  });
  run();
  EXPECT_EQ(tries, 3);
  EXPECT_EQ(prompts, 3);
  EXPECT_EQ(soundsOf(kBuzzerMs), 3);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(text(30, 0, 10), "          ");  // the message area is cleared after the question
  expectFailBooked("GEN21");
}

// A try at the borrow prompt starts from an empty answer cell, as every other try does.
TEST_F(Gen21, TheBorrowPromptsCursorStandsInAnEmptyCell) {
  seed(29);
  prepareRun("GEN21", 17);
  int tries = 0;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    if (++tries == 1) return wrongKey(rightDigit(screen(), *c));
    int lit = 0;
    for (int y = 232; y <= 252; ++y)
      for (int x = 144; x < 176; ++x) lit += pixel(x, y) != 0 ? 1 : 0;
    EXPECT_EQ(lit, 0);
    return kEscKey;
  });
  run();
  EXPECT_EQ(tries, 2);
}

// Practice (1) mixes one-digit subtrahends with and without borrowing: a difference below ten asks
// no tens digit; tens without anything to take away are written down directly.
TEST_F(Gen21, PracticeOneAsksTheTensOnlyWhereTheDifferenceHasThem) {
  for (int seed_ : {61, 62, 63}) {
    seed(seed_);
    prepareRun("GEN21", 12);  // caption 3, level 4: eight questions
    std::vector<Form> asked;
    int tensAsked = 0, tensExpected = 0;
    pupil([&](std::optional<Cursor> c) -> std::string {
      if (!c) return "";
      const Form f = formAbove(screen(), *c);
      if (c->col == 9 && (asked.empty() || asked.back().minuend != f.minuend ||
                          asked.back().subtrahend != f.subtrahend)) {
        asked.push_back(f);
        tensExpected += f.result() >= 10 ? 1 : 0;
      }
      if (c->col == 7) {
        ++tensAsked;
        const bool borrows = f.minuend % 10 < f.subtrahend;
        if (borrows)
          EXPECT_EQ(text(18, 6, 6), " " + std::to_string(f.minuend / 10) + " - 1");
        else
          EXPECT_EQ(text(18, 7, 21), "十のくらいの こたえは");
      }
      return key(rightDigit(screen(), *c));
    });
    run();
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(asked.size(), 8u);
    EXPECT_EQ(tensAsked, tensExpected);
  }
}

TEST_F(Gen21, TheArrowKeyShowsTheBorrowedTenBrokenIntoOnes) {
  seed(23);
  prepareRun("GEN21", 5);  // caption 2: 10..18 minus a digit, always borrowing
  int looks = 0, clicksBefore = 0;
  int minuend = 0;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    if (++looks == 1) {
      EXPECT_TRUE(promptShown());
      minuend = formAbove(screen(), *c).minuend;
      clicksBefore = soundsOf(kClickMs);
      return kDown;
    }
    if (looks == 2) {
      // Ten clicks as the ten falls apart, one before; the ten ones stand after the minuend's ones;
      // the borrow mark left of the ones; the prompt is gone and the ones to work out are 10 + a0.
      EXPECT_EQ(soundsOf(kClickMs) - clicksBefore, 11);
      EXPECT_FALSE(promptShown());
      EXPECT_EQ(text(18, 3, 20), "十から一くりさがって");
      const int a0 = minuend % 10;
      for (int i = 1; i <= 10; ++i) EXPECT_EQ(pixel(34 * (a0 + i) - 11, 317), 13) << i;
      EXPECT_EQ(pixel(142, 150), 13);
      EXPECT_EQ(numbersIn(text(17, 2, 8))[0], 10 + a0);
      w.keepScreen("addsub2/gen21_borrow");
      return key(rightDigit(screen(), *c));
    }
    return key(rightDigit(screen(), *c));
  });
  run();
  EXPECT_GE(minuend, 10);
  EXPECT_LE(minuend, 18);
  // Four questions, each with its ones digit only (the first seen twice, before and after the
  // arrow): the borrow took the only ten.
  EXPECT_EQ(looks, 5);
  EXPECT_EQ(v.RESULT, "合");
}

// The ones digit typed at the borrow prompt is echoed in the colour the prompt left (6), or the
// explanation of the borrow left (5).
TEST_F(Gen21, TheDigitTypedAtTheBorrowPromptIsEchoedInThePromptsColour) {
  struct Case {
    bool explained;
    int color;
  };
  for (const Case c : {Case{false, 6}, Case{true, 5}}) {
    seed(23);
    prepareRun("GEN21", 5);  // caption 2: always borrowing
    int looks = 0;
    std::optional<int> echoed;
    w.host.onPresent = [&](const platform::Canvas& s) {
      if (!echoed && s.cellAt(9, 7).ch != "＿" && !s.cellAt(9, 7).ch.empty()) echoed = s.cellAt(9, 7).color;
    };
    pupil([&](std::optional<Cursor> at) -> std::string {
      if (!at) return "";
      ++looks;
      if (c.explained && looks == 1) return kDown;
      if (looks > (c.explained ? 2 : 1)) return kEscKey;
      return key(rightDigit(screen(), *at));
    });
    run();
    // The watcher holds this iteration's `echoed`: it must not outlive it into the next set-up.
    w.host.onPresent = nullptr;
    ASSERT_TRUE(echoed.has_value()) << "explained " << c.explained;
    EXPECT_EQ(*echoed, c.color) << "explained " << c.explained;
  }
}

// A loop over no counters draws none: a minuend whose ones are 0 has no counter on the upper row.
TEST_F(Gen21, NoOnesInTheMinuendDrawNoCounter) {
  int zeros = 0;
  for (int exercise : {8, 20}) {  // captions 2 and 5: the minuend's ones may be 0
    seed(30 + exercise);
    prepareRun("GEN21", exercise);
    pupil([&](std::optional<Cursor> c) -> std::string {
      if (!c) return "";
      const Form f = formAbove(screen(), *c);
      if (c->col == 9 && promptShown()) {
        const int a0 = f.minuend % 10;
        zeros += a0 == 0 ? 1 : 0;
        EXPECT_EQ(pixel(34 - 11, 317), a0 == 0 ? 0 : 9) << f.minuend << "-" << f.subtrahend;
        EXPECT_EQ(pixel(34 * (a0 + 1) - 11, 317), 0);
      }
      return key(rightDigit(screen(), *c));
    });
    run();
    EXPECT_EQ(v.RESULT, "合");
  }
  EXPECT_GT(zeros, 0);
}

TEST_F(Gen21, TheCheckAddsTheDifferenceAndTheSubtrahendBackToTheMinuend) {
  seed(25);
  prepareRun("GEN21", 29);  // caption 8, level 1: two borrowing questions, checked by a sum with a carry
  bool sawCheckTens = false;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    const Form f = formAbove(screen(), *c);
    if (f.check && c->col == 7 && !sawCheckTens) {
      sawCheckTens = true;
      EXPECT_NE(text(18, 6, 14).find(" + 1  ="), std::string::npos);
      EXPECT_EQ(pixel(126, 150), 13);  // the carry mark of the check sum
      w.keepScreen("addsub2/gen21_check");
    }
    return key(rightDigit(screen(), *c));
  });
  run();
  EXPECT_TRUE(sawCheckTens);
  EXPECT_EQ(v.RESULT, "合");
  const std::vector<int> line = numbersIn(screen().rowText(3));
  ASSERT_EQ(line.size(), 3u);
  const std::vector<int> first = numbersIn(text(1, 1, 16));
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(line[0], first[2]);             // the difference
  EXPECT_EQ(line[1], first[1]);             // the subtrahend
  EXPECT_EQ(line[2], first[0]);             // make the minuend
  EXPECT_EQ(text(16, 8, 24), "ひくすうとこたえをたすと");
  EXPECT_EQ(text(18, 9, 18), "ひかれるすうになる");
  int animationClicks = 0;
  for (const auto& s : w.host.sounds) animationClicks += s.fromMs == 7 && s.toMs == 8 ? 1 : 0;
  EXPECT_EQ(animationClicks, 20);
  // Per question: the borrowed ten shown after the ones, the carry, the two remarks.
  EXPECT_EQ(w.host.beeps, 8);
}

// The check sum's ones digit is framed from the eleventh counter on: the frame of a wrong 9 would
// end at x 662, and stands cut at the window's edge.
TEST_F(Gen21, TheFrameOfANineInTheCheckSumEndsWithinTheWindow) {
  playNinesWithinTheWindow("GEN21", 25, 26, [this](Cursor c) { return formAbove(screen(), c).check && c.col == 9; },
                           units::gen21::questionCount(25));
}

TEST_F(Gen21, TheTimedRunSavesANewBest) {
  seed(26);
  prepareRun("GEN21", 33);
  v.BEST_RECORD = 2;
  steadyPupil(3);
  run();
  EXPECT_EQ(v.NEXT_ACTION, "RF0S");
  EXPECT_EQ(text(26, 0, 12), "［時間です］");
  EXPECT_GE(v.BEST_RECORD, 9);
  EXPECT_LE(v.BEST_RECORD, 11);
  const int best = v.BEST_RECORD;
  for (int k = 1; k <= best; ++k) {
    const std::vector<int> line = numbersIn(text(0, k + 1, 9));
    ASSERT_EQ(line.size(), 3u) << k;
    EXPECT_EQ(line[0] - line[1], line[2]) << k;
  }
  const int seconds = book();
  EXPECT_EQ(record("GEN21"), timedRecord(seconds, best));
}

TEST_F(Gen21, TheEveryoneNumbersTimedRunKeepsTheBestAndLeavesTheTimeChecksRequest) {
  seed(27);
  prepareRun("GEN21", 33, 77);
  v.BEST_RECORD = 0;
  steadyPupil(3);
  run();
  EXPECT_EQ(text(26, 0, 12), "［時間です］");
  EXPECT_EQ(v.BEST_RECORD, 0);
  EXPECT_NE(v.NEXT_ACTION, "RF0S");
}

TEST_F(Gen21, ATimedDifferenceBelowTenAsksItsTensZeroAndAForgottenBorrowIsPointedOut) {
  seed(28);
  prepareRun("GEN21", 33);
  bool sawZeroTens = false, sawReminder = false;
  int wrongTens = 0;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    const Form f = formAbove(screen(), *c);
    const int right = rightDigit(screen(), *c);
    if (c->col == 34 && f.minuend % 10 < f.subtrahend % 10) {
      if (text(29, 7, 10) == "くりさがり") sawReminder = true;
      if (f.result() < 10) sawZeroTens = true;
      // Forget the borrow once: type the tens of the minuend less those of the subtrahend.
      if (wrongTens++ == 0) return key(f.minuend / 10 - f.subtrahend / 10);
    }
    if (sawZeroTens && sawReminder) return kEscKey;
    return key(right);
  });
  run();
  EXPECT_TRUE(sawZeroTens);
  EXPECT_TRUE(sawReminder);
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
}

}  // namespace
}  // namespace sora::test
