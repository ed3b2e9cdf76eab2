#pragma once
// The tests of the written units (KA21, GEN21, KA22, GEN22): a pupil at their one-key digit fields
// ("＿") who types the digit that the unit's test reads off the screen.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/unit_harness.h"

namespace sora::test {

inline std::string key(int digit) { return std::to_string(digit); }
// A digit that is not the right one.
inline std::string wrongKey(int digit) { return std::to_string((digit + 1) % 10); }

class DigitUnit : public UnitTest {
protected:
  // The digit that the field at the cursor asks, read off the screen.
  virtual int rightDigitAt(Cursor c) = 0;

  // A pupil who types the right digit at every cursor and notes the cursor and the rows he saw.
  void rightPupil() {
    pupil([this](std::optional<Cursor> c) -> std::string {
      if (!c) return "";
      seen.push_back(*c);
      screens.push_back(rowsOf(screen()));
      return key(rightDigitAt(*c));
    });
  }
  // A pupil who thinks `seconds` before each right digit.
  void steadyPupil(double seconds) {
    pupil([this, seconds](std::optional<Cursor> c) -> std::string {
      if (!c) return "";
      w.host.after(seconds);
      return key(rightDigitAt(*c));
    });
  }

  // Exercise `exercise` of `code` played by a pupil who types 9 at the first try of every digit that
  // `ninth` picks (right or wrong, its frame is nine slots long) and the right digit at every other
  // try: each of its `questions` is passed, and nothing is drawn past the window's right edge.
  void playNinesWithinTheWindow(const std::string& code, int exercise, double seedValue,
                                std::function<bool(Cursor)> ninth, int questions) {
    seed(seedValue);
    prepareRun(code, exercise);
    screen().forgetReach();
    int nines = 0;
    pupil([this, ninth, &nines](std::optional<Cursor> c) -> std::string {
      if (!c) return "";
      if (!ninth(*c) || v.MISS_COUNT > 0) return key(rightDigitAt(*c));
      ++nines;
      return key(9);
    });
    run();
    EXPECT_EQ(nines, questions);
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_LE(screen().reach().right(), 639);
  }

  std::vector<Cursor> seen;
  std::vector<std::vector<std::string>> screens;  // the rows at each cursor
};

}  // namespace sora::test
