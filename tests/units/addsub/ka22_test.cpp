// KA22: written addition of large numbers, worked by a pupil at the screen.
#include <algorithm>
#include <string>
#include <vector>

#include "support/answer_pupil.h"
#include "units/addsub/digit_pupil.h"
#include "units/addsub/large_column.h"
#include "units/addsub/readers.h"
#include "units/registry.h"

namespace sora::test {
namespace {

// Slot k of the counter row begins at x = 12 + 33 (k - 1); a box's bottom rows lie under its label.
int slotX(int k) { return 12 + 33 * (k - 1); }

class Ka22 : public DigitUnit {
protected:
  LargeFormView form(Cursor c) { return largeFormAbove(screen(), c.col, c.row); }
  int rightDigitAt(Cursor c) override { return form(c).digit(); }
  int pieceColor(int slot) { return pixel(slotX(slot) + 15, 394); }
};

// The unit sets the hint mode 0 at every question: a digit given up shows "答は" and the digit in
// every caption, whatever hint mode the unit before left.
TEST_F(Ka22, EveryCaptionGivesUpWithTheDigitWhateverTheHintModeBefore) {
  expectGiveUps(w, giveUpsOfEveryCaption(GiveUpShows::Answer), [this](int exercise) {
    prepareRun("KA22", exercise);
    run();
  });
}

TEST_F(Ka22, ExerciseOneAsksTwoDigitsOfEachTwoDigitSumAndIsBookedAsAPass) {
  seed(31);
  prepareRun("KA22", 1);
  int largest = 0;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    seen.push_back(*c);
    largest = std::max(largest, form(*c).result());
    return key(form(*c).digit());
  });
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(v.HINT_MODE, 0);
  ASSERT_EQ(seen.size(), 10u);
  for (size_t i = 0; i < seen.size(); i += 2) {
    EXPECT_EQ(seen[i], (Cursor{11, 7}));
    EXPECT_EQ(seen[i + 1], (Cursor{9, 7}));
  }
  EXPECT_LT(largest, 100);
  expectPassBooked("KA22", 1);
}

TEST_F(Ka22, AtLevelOneTheCarriedTenIsShownBeforeTheTensAreTyped) {
  seed(32);
  prepareRun("KA22", 13);  // caption 4, level 1: carry from the ones only
  int tensLooks = 0, hundredsLooks = 0;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    const LargeFormView f = form(*c);
    const int a10 = f.first / 10 % 10, b10 = f.second / 10 % 10;
    if (f.place == 1) {
      ++tensLooks;
      EXPECT_EQ(text(20, 5, 10), " " + std::to_string(a10) + " + " + std::to_string(b10) + " + 1");
      EXPECT_EQ(pieceColor(a10 + b10 + 1), 13);
      EXPECT_EQ(pieceColor(a10 + b10), b10 > 0 ? 11 : 9);
    }
    if (f.place == 2) {
      ++hundredsLooks;
      EXPECT_EQ(rt::trim(text(20, 7, 10)), std::to_string(f.first / 100) + " + " + std::to_string(f.second / 100));
      EXPECT_NE(pieceColor(f.first / 100 + f.second / 100 + 1), 13);
      if (hundredsLooks == 1) w.keepScreen("addsub2/ka22_hundreds");
    }
    return key(f.digit());
  });
  run();
  EXPECT_EQ(tensLooks, 5);
  EXPECT_EQ(hundredsLooks, 5);
  EXPECT_EQ(v.RESULT, "合");
}

// A column holds at most nine, nine and the carried one: its 19th slot, and the frame of a typed 9
// past the first ten slots where the ones carry, end within the window.
TEST_F(Ka22, TheLongestRowAndFrameEndWithinTheWindow) {
  screen().forgetReach();
  units::addsub::drawPiece(units::addsub::Piece::Ten, 19, 360, 13);
  EXPECT_LE(screen().reach().right(), 639);
  EXPECT_EQ(pieceColor(19), 13);
  // Caption 2, four questions whose ones carry.
  playNinesWithinTheWindow("KA22", 5, 31, [this](Cursor c) { return form(c).place == 0; }, 4);
}

// A loop over no counters draws none: an addend digit of 0 adds no counter to the row.
TEST_F(Ka22, ADigitOfZeroAddsNoCounter) {
  seed(38);
  prepareRun("KA22", 12);  // caption 3, level 4: the second addend's ones and tens may be 0
  int zeros = 0;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    const LargeFormView f = form(*c);
    const int a = f.place == 0 ? f.first % 10 : f.first / 10 % 10;
    const int b = f.place == 0 ? f.second % 10 : f.second / 10 % 10;
    if (f.place < 2) {
      zeros += b == 0 ? 1 : 0;
      const int y = f.place == 0 ? 377 : 394, dx = f.place == 0 ? 4 : 15;
      EXPECT_EQ(pixel(slotX(a) + dx, y), 9);
      EXPECT_EQ(pixel(slotX(a + 1) + dx, y), b == 0 ? 0 : 11) << f.first << "+" << f.second;
      EXPECT_EQ(pixel(slotX(a + b + 1) + dx, y), 0);
    }
    return key(f.digit());
  });
  run();
  EXPECT_GT(zeros, 0);
  EXPECT_EQ(v.RESULT, "合");
}

TEST_F(Ka22, AtLevelFourNothingShowsTheCarriesBeforeThePupilTypes) {
  seed(33);
  prepareRun("KA22", 24);  // caption 6, level 4: nine sums with both carries
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    const LargeFormView f = form(*c);
    if (f.place == 1) {
      EXPECT_EQ(rt::trim(text(20, 5, 10)),
                std::to_string(f.first / 10 % 10) + " + " + std::to_string(f.second / 10 % 10));
      EXPECT_NE(pieceColor(f.first / 10 % 10 + f.second / 10 % 10 + 1), 13);
      EXPECT_GE(f.first % 10 + f.second % 10, 10);
      EXPECT_GE(f.first / 10 % 10 + f.second / 10 % 10 + 1, 10);
    }
    seen.push_back(*c);
    return key(f.digit());
  });
  run();
  EXPECT_EQ(seen.size(), 27u);
  EXPECT_EQ(v.RESULT, "合");
}

// In the three-digit captions a typed tens digit leaves the carried ten for the pupil to find
// (unless level 1 showed it before).
TEST_F(Ka22, ATypedTensDigitOfAThreeDigitSumLeavesTheCarriedTenOut) {
  seed(40);
  prepareRun("KA22", 14);  // caption 4, level 2: carry from the ones
  int looksAfterATry = 0;
  pupil([&](std::optional<Cursor> at) -> std::string {
    if (!at) return "";
    const LargeFormView f = form(*at);
    if (f.place != 1) return key(f.digit());
    const int slot = f.first / 10 % 10 + f.second / 10 % 10 + 1;
    if (v.MISS_COUNT == 0) return wrongKey(f.digit());  // one wrong try, framed on the row
    ++looksAfterATry;
    EXPECT_NE(pieceColor(slot), 13);
    return key(f.digit());
  });
  run();
  EXPECT_GT(looksAfterATry, 0);
}

TEST_F(Ka22, AForgottenCarryIsPointedOutAndTheThirdMissOfTheQuestionFailsTheRun) {
  seed(34);
  prepareRun("KA22", 21);  // caption 6, level 1
  int tries = 0;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    const LargeFormView f = form(*c);
    ++tries;
    if (f.place == 0 && tries == 1) return wrongKey(f.digit());
    if (f.place == 1 && tries == 3) return key((f.first / 10 % 10 + f.second / 10 % 10) % 10);
    if (f.place == 1 && tries == 4) {
      // The buzzer's hint, then "+ 1" beside the tens and "くりあがりは！" below, the carried ten in
      // colour 13 after the two numbers' tens.
      EXPECT_EQ(text(27, 5, 3), "+ 1");
      EXPECT_EQ(text(24, 6, 14), "くりあがりは！");
      EXPECT_EQ(pieceColor(f.first / 10 % 10 + f.second / 10 % 10 + 1), 13);
      w.keepScreen("addsub2/ka22_hint");
      return wrongKey(f.digit());
    }
    return key(f.digit());
  });
  run();
  EXPECT_EQ(tries, 4);
  EXPECT_EQ(soundsOf(kBuzzerMs), 3);
  EXPECT_EQ(v.RESULT, "不");
  expectFailBooked("KA22");
}

// The hundreds' prompt takes the row where a carry hint of the tens may still stand.
TEST_F(Ka22, TheHundredsPromptReplacesAnEarlierCarryHint) {
  seed(39);
  prepareRun("KA22", 22);  // caption 6, level 2
  bool hinted = false, checked = false;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    const LargeFormView f = form(*c);
    if (f.place == 1 && !hinted) {
      hinted = true;
      return key((f.first / 10 % 10 + f.second / 10 % 10) % 10);  // the carry forgotten
    }
    if (f.place == 2 && !checked) {
      checked = true;
      EXPECT_EQ(rt::trim(text(18, 6, 22)), "百のくらいのこたえ");
      w.keepScreen("addsub2/ka22_after_hint");
    }
    return key(f.digit());
  });
  run();
  EXPECT_TRUE(checked);
  EXPECT_EQ(v.RESULT, "合");
}

// In the two-digit captions the frame of a typed tens digit reaches past the carried ten, so that ten
// is shown with it also where the level does not show it beforehand.
TEST_F(Ka22, TheTypedTensOfTwoDigitSumsAreFramedWithTheCarriedTenAtEveryLevel) {
  seed(35);
  prepareRun("KA22", 6);  // caption 2, level 2: carry from the ones
  int tries = 0;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    const LargeFormView f = form(*c);
    if (f.place != 1) return key(f.digit());
    const int column = f.first / 10 % 10 + f.second / 10 % 10;
    if (++tries == 1) {
      EXPECT_NE(pieceColor(column + 1), 13);  // not shown before the pupil types
      return wrongKey(f.digit());
    }
    EXPECT_EQ(pieceColor(column + 1), 13);
    return kEscKey;
  });
  run();
  EXPECT_EQ(tries, 2);
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
}

TEST_F(Ka22, AChallengeGoesOnPastAGivenUpQuestionUntilTenAreComplete) {
  seed(36);
  prepareRun("KA22", 28);  // caption 7, level 4: ten sums to complete
  int tries = 0, gridLooks = 0;
  std::vector<std::string> headers;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    const LargeFormView f = form(*c);
    ++tries;
    const std::string header = rt::trim(text(0, 0, 12));
    if (headers.empty() || headers.back() != header) {
      headers.push_back(header);
      // No answer given up stands beside the next question's digits.
      EXPECT_EQ(rt::trim(text(20, 0, 20)), "") << header;
    }
    if (headers.size() == 2) return wrongKey(f.digit());  // the second question is given up
    if (headers.size() == 11 && f.place == 0 && gridLooks++ == 0) {
      EXPECT_EQ(numbersIn(text(15, 2, 12)).size(), 2u);  // question 11 at column 15, not answered
      w.keepScreen("addsub2/ka22_challenge");
    }
    return key(f.digit());
  });
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.RUN_MODE, "AT33");
  ASSERT_EQ(headers.size(), 11u);
  EXPECT_EQ(headers[10], "[28]11/10");
  // Sums 1 and 3..10 completed with their sums beside them; sum 2 without.
  EXPECT_EQ(numbersIn(text(0, 3, 12)).size(), 2u);
  for (int row : {2, 4, 11}) {
    const std::vector<int> line = numbersIn(text(0, row, 12));
    ASSERT_EQ(line.size(), 3u) << row;
    EXPECT_EQ(line[0] + line[1], line[2]);
    EXPECT_GE(line[0], 100);
  }
}

TEST_F(Ka22, TheTimedRunCountsAQuestionWhoseLastDigitComesAfterTheLimit) {
  seed(37);
  prepareRun("KA22", 33);
  v.BEST_RECORD = 2;
  steadyPupil(5);
  run();
  // Twelve digits of five seconds: the fourth sum's hundreds come after 60 seconds and still count.
  EXPECT_EQ(v.BEST_RECORD, 4);
  EXPECT_EQ(v.NEXT_ACTION, "RF0S");
  EXPECT_EQ(text(26, 0, 12), "［時間です］");
  EXPECT_EQ(numbersIn(text(28, 1, 3)), std::vector<int>{4});
  EXPECT_EQ(soundsOf(kClickMs), 12);
  const int seconds = book();
  EXPECT_EQ(record("KA22"), timedRecord(seconds, 4));
}

}  // namespace
}  // namespace sora::test
