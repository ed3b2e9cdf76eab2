// GEN22: written subtraction of large numbers, worked by a pupil at the screen.
#include <string>
#include <vector>

#include "support/answer_pupil.h"
#include "units/addsub/digit_pupil.h"
#include "units/addsub/readers.h"
#include "units/registry.h"

namespace sora::test {
namespace {

// Slot k of a counter row begins at x = 12 + 33 (k - 1).
int slotX(int k) { return 12 + 33 * (k - 1); }

class Gen22 : public DigitUnit {
protected:
  LargeFormView form(Cursor c) { return largeFormAbove(screen(), c.col, c.row); }
  int rightDigitAt(Cursor c) override { return form(c).digit(); }
  // The colour of the piece in slot k of the minuend's or the subtrahend's row (below its label).
  int minuendPiece(int slot) { return pixel(slotX(slot) + 15, 334); }
  int subtrahendPiece(int slot) { return pixel(slotX(slot) + 15, 394); }
  std::string header() { return rt::trim(text(0, 0, 12)); }
};

// The unit never sets the hint mode: in every caption a give-up shows "答は" and the digit asked under
// the mode 0 of the program's start, and " まちがい " with the digit taken away after a unit that
// left 1.
TEST_F(Gen22, EveryCaptionGivesUpAsTheHintModeThatStandsSays) {
  expectGiveUps(w, giveUpsUnderTheHintModeThatStands(2), [this](int exercise) {
    prepareRun("GEN22", exercise);
    run();
  });
}

TEST_F(Gen22, ExerciseOneTakesTwoDigitNumbersFromThreeDigitOnesAndIsBookedAsAPass) {
  seed(41);
  prepareRun("GEN22", 1);
  v.HINT_MODE = 7;
  int onesLooks = 0;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    const LargeFormView f = form(*c);
    seen.push_back(*c);
    if (f.place == 0) {
      ++onesLooks;
      EXPECT_LT(f.second, 100);
      EXPECT_GE(f.result(), 100);
      // The ones borrow: the working line shows the minuend's ones with the borrowed ten.
      EXPECT_EQ(numbersIn(text(20, 3, 8))[0], f.first % 10 + 10);
    }
    return key(f.digit());
  });
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(v.HINT_MODE, 7);  // never set by this unit
  EXPECT_EQ(onesLooks, 5);
  EXPECT_EQ(seen.size(), 15u);
  expectPassBooked("GEN22", 1);
}

TEST_F(Gen22, AllPiecesOfAColumnReachAsFarAsTheMinuendsWhenTheDigitIsRight) {
  seed(42);
  prepareRun("GEN22", 17);  // caption 5, level 1: the ones borrow, the tens too when their digits are equal
  int tensLooks = 0;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    const LargeFormView f = form(*c);
    const int m10 = f.first / 10 % 10, s10 = f.second / 10 % 10, m100 = f.first / 100, s100 = f.second / 100;
    const bool tensBorrow = m10 == s10;
    if (f.place == 1) {
      ++tensLooks;
      // " 15 - 5" when the tens borrow too, " 5 - 3" otherwise; at level 1 the first question shows
      // the ten lent to the ones, later ones a question mark.
      const std::string suffix = tensLooks == 1 ? " - 1" : "  ?";
      EXPECT_EQ(rt::trim(text(20, 5, 12)),
                std::to_string(m10 + (tensBorrow ? 10 : 0)) + " - " + std::to_string(s10) + suffix);
      EXPECT_EQ(subtrahendPiece(s10 + 1), 13);                 // the ten lent to the ones
      EXPECT_EQ(minuendPiece(tensBorrow ? 11 : 1), 9);         // the minuend's tens after the borrowed hundred
      if (tensBorrow) EXPECT_EQ(pixel(160 + 15, 334), 13);   // the borrowed hundred
      if (tensBorrow) w.keepScreen("addsub2/gen22_two_borrows");
    }
    if (f.place == 2) EXPECT_EQ(subtrahendPiece(s100 + 1), tensBorrow ? 13 : 0);
    EXPECT_GT(m100, s100);
    return key(f.digit());
  });
  run();
  EXPECT_EQ(tensLooks, 4);
  EXPECT_EQ(v.RESULT, "合");
}

// A loop over no pieces draws none: a two-digit subtrahend has no hundred in its row, only the one
// it may have lent.
TEST_F(Gen22, ATwoDigitSubtrahendHasNoHundreds) {
  seed(49);
  prepareRun("GEN22", 8);  // caption 2, level 4: the tens borrow unless their digits are equal
  int hundredsLooks = 0;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    const LargeFormView f = form(*c);
    if (f.place == 2) {
      ++hundredsLooks;
      const bool tensBorrow = f.first / 10 % 10 != f.second / 10 % 10;
      EXPECT_EQ(subtrahendPiece(1), tensBorrow ? 13 : 0);
      EXPECT_EQ(subtrahendPiece(2), 0);
      EXPECT_EQ(rt::trim(text(20, 7, 10)), std::to_string(f.first / 100));
    }
    return key(f.digit());
  });
  run();
  EXPECT_EQ(hundredsLooks, 7);
  EXPECT_EQ(v.RESULT, "合");
}

TEST_F(Gen22, TheTypedDigitIsFramedInTheSubtrahendsRowAfterItsPiecesAndTheLentOne) {
  seed(43);
  prepareRun("GEN22", 25);  // caption 7: the ones and the tens borrow
  int tries = 0, typed = 0;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    const LargeFormView f = form(*c);
    if (f.place != 1) return key(f.digit());
    const int s10 = f.second / 10 % 10;
    if (++tries == 1) {
      typed = f.digit() == 9 ? 8 : f.digit() + 1;
      return key(typed);
    }
    // The first try's frame, in colour 11, from the slot after the subtrahend's tens and the lent ten.
    const int left = slotX(s10 + 2);
    EXPECT_GT(uprightPixels(left, 361, 395, 11), 10);
    EXPECT_GT(uprightPixels(left + 33 * typed, 361, 395, 11), 10);
    w.keepScreen("addsub2/gen22_frame");
    return kEscKey;
  });
  run();
  EXPECT_EQ(tries, 2);
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  expectFailBooked("GEN22");
}

// The tens of a question whose ones borrow: nine tens of the subtrahend and the lent ten fill ten
// slots, and a typed 9 framed after them reaches the 19th; the borrowed hundred's frame and up to
// nine tens take the minuend's row as far. All of it stands within the window.
TEST_F(Gen22, TheLongestRowsAndFrameEndWithinTheWindow) {
  bool nineTens = false;
  // Caption 7, ten questions whose ones and tens borrow.
  playNinesWithinTheWindow("GEN22", 28, 43, [&, this](Cursor c) {
    const LargeFormView f = form(c);
    nineTens = nineTens || (f.place == 1 && f.second / 10 % 10 == 9);
    return f.place == 1;
  }, 10);
  EXPECT_TRUE(nineTens) << "a subtrahend with nine tens";
}

TEST_F(Gen22, AForgottenBorrowIsPointedOutAndFromTheSecondMissTheLineIsCompleted) {
  seed(44);
  prepareRun("GEN22", 26);  // caption 7, level 2: no suffix on the working lines
  int tensTries = 0;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    const LargeFormView f = form(*c);
    // A tens digit of 9 leaves no digit one too high to forget the borrow with.
    if (f.place != 1 || tensTries > 2 || f.digit() == 9) return key(f.digit());
    switch (tensTries++) {
      case 0: break;
      case 1:
        EXPECT_EQ(text(24, 6, 14), "くりさがりは！");
        EXPECT_EQ(text(28, 5, 3), "   ");
        break;
      default:
        EXPECT_EQ(text(28, 5, 3), "- 1");
        EXPECT_EQ(rt::trim(text(20, 5, 11)).substr(0, 2), std::to_string(f.first / 10 % 10 + 10));
        w.keepScreen("addsub2/gen22_hint");
        return key(f.digit());
    }
    return key(f.digit() + 1);
  });
  run();
  EXPECT_EQ(tensTries, 3);
  EXPECT_EQ(v.RESULT, "合");
}

// At level 1 a later question's working line ends in "  ?"; the hint completes the line in its
// place, right after the subtrahend's digit.
TEST_F(Gen22, TheBorrowHintCompletesTheWorkingLineOverItsQuestionMark) {
  seed(50);
  prepareRun("GEN22", 17);  // caption 5, level 1: the ones borrow
  int tensTries = 0;
  bool checked = false;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    const LargeFormView f = form(*c);
    if (f.place != 1 || header() == "[17]1/4" || f.digit() == 9 || checked) return key(f.digit());
    if (++tensTries < 3) return key(f.digit() + 1);
    const int m10 = f.first / 10 % 10, s10 = f.second / 10 % 10;
    const int shown = m10 == s10 ? m10 + 10 : m10;
    // The "- 1" stands at column 28 whether or not the tens line has a borrowed ten, over the "?".
    EXPECT_EQ(rt::trim(text(20, 5, 8)), std::to_string(shown) + " - " + std::to_string(s10));
    EXPECT_EQ(text(28, 5, 3), "- 1");
    EXPECT_EQ(text(20, 5, 14).find('?'), std::string::npos);
    checked = true;
    w.keepScreen("addsub2/gen22_hint_level1");
    return key(f.digit());
  });
  run();
  EXPECT_TRUE(checked);
  EXPECT_EQ(v.RESULT, "合");
}

TEST_F(Gen22, AHintModeLeftByAnotherUnitGivesItsTexts) {
  seed(45);
  prepareRun("GEN22", 13);
  v.HINT_MODE = 1;
  int tries = 0;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    if (++tries == 2) EXPECT_EQ(text(30, 0, 10), "もういちど");
    return wrongKey(form(*c).digit());
  });
  run();
  EXPECT_EQ(tries, 3);
  EXPECT_EQ(text(30, 0, 10), " まちがい ");
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.HINT_MODE, 1);
  expectFailBooked("GEN22");
}

TEST_F(Gen22, TheTenthQuestionOfExerciseTwentyEightStillBorrowsTwice) {
  seed(46);
  prepareRun("GEN22", 28);  // caption 7, level 4: ten questions, the orders only give nine places
  std::vector<std::pair<int, int>> questions;
  std::string lastHeader;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    const LargeFormView f = form(*c);
    if (header() != lastHeader) questions.emplace_back(f.first, f.second);
    lastHeader = header();
    return key(f.digit());
  });
  run();
  EXPECT_EQ(v.RESULT, "合");
  ASSERT_EQ(questions.size(), 10u);
  for (const auto& [m, s] : questions) {
    EXPECT_LT(m % 10, s % 10) << m << "-" << s;
    EXPECT_LE(m / 10 % 10, s / 10 % 10) << m << "-" << s;
  }
  EXPECT_EQ(questions[9], (std::pair<int, int>{410, 121}));
}

// The question after the one given up comes with the message row clear: the answer given up
// stood beside its digits before.
TEST_F(Gen22, TheChallengeGoesOnAfterAGiveUpUntilItsQuestionsAreComplete) {
  seed(47);
  prepareRun("GEN22", 29);  // caption 8, level 1: eleven to complete
  std::vector<std::string> headers;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    const LargeFormView f = form(*c);
    EXPECT_TRUE(f.subtract);
    EXPECT_GE(f.result(), 0);
    if (headers.empty() || headers.back() != header()) {
      headers.push_back(header());
      EXPECT_EQ(rt::trim(text(20, 0, 20)), "") << headers.back();
    }
    if (headers.size() == 1) return wrongKey(f.digit());
    return key(f.digit());
  });
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.RUN_MODE, "AT33");
  ASSERT_EQ(headers.size(), 12u);
  EXPECT_EQ(headers.back(), "[29]12/11");
}

TEST_F(Gen22, TheTimedRunEndsAtTheNextStepAfterTheLimit) {
  seed(48);
  prepareRun("GEN22", 33);
  v.BEST_RECORD = 1;
  steadyPupil(5);
  run();
  EXPECT_EQ(v.BEST_RECORD, 4);
  EXPECT_EQ(v.NEXT_ACTION, "RF0S");
  EXPECT_EQ(v.RUN_MODE, "終");
  EXPECT_EQ(text(26, 0, 12), "［時間です］");
  const int seconds = book();
  EXPECT_EQ(record("GEN22"), timedRecord(seconds, 4));
}

}  // namespace
}  // namespace sora::test
