#pragma once
// A pupil at the answer fields and the pocket calculator of TANI6 and WARIAI6: whenever the program
// waits for keys, he looks for an open input, a field's cursor or a calculator that stands cleared
// (its title shown, its display at 0), and types what he reads off the screen for it. In a pause or
// while a calculator still shows the last answer he types nothing.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ratio_pupil.h"

namespace sora::test {

struct Input {
  enum Kind { Field, Calculator } kind = Field;
  int col = 0, row = 0;  // the field's first cell, or the calculator's display
  bool operator==(const Input&) const = default;
};

// The calculator's display where its title " [ 電  卓 ] " stands a row above, when it reads 0 (a
// display erased, as a give-up leaves it, waits for nothing).
inline std::optional<Input> clearedCalculator(const platform::Canvas& s) {
  for (int row = 0; row + 1 < 14; ++row)
    for (int col = 3; col < 40; ++col) {
      if (s.cellAt(col, row).ch != "電" || s.cellAt(col + 4, row).ch != "卓") continue;
      const std::string display = s.textAt(col - 3, row + 1, 12);
      if (display.find_first_not_of(" 0.") == std::string::npos && display.find('.') != std::string::npos)
        return Input{Input::Calculator, col - 3, row + 1};
    }
  return std::nullopt;
}

class CalculatorUnit : public RatioUnit {
protected:
  // `keys` reads the screen and says what he types into the input (Enter included); nullopt types
  // nothing, which lets the script run dry.
  void answerInputs(std::function<std::optional<std::string>(const platform::Canvas&, Input)> keys) {
    w.host.setResponder([this, keys](platform::fake::FakeHost& host) {
      std::optional<Input> input;
      if (const std::optional<Field> cursor = findCursor(screen()))
        input = Input{Input::Field, cursor->col, cursor->row};
      else
        input = clearedCalculator(screen());
      if (!input) {
        if (onPause) onPause();
        return;
      }
      const std::optional<std::string> typed = keys(screen(), *input);
      if (!typed) return;
      inputs.push_back(*input);
      if (thinking > 0) host.after(thinking);
      host.type(*typed);
    });
  }
  // The inputs he typed into, in order.
  std::vector<Input> inputs;
  double thinking = 0;
  // Called while the program reads keys with no input open (a pause).
  std::function<void()> onPause;

  int buzzers() const { return soundsOf(kBuzzerMs); }
  int chimes() const { return soundsOf(kChimeMs); }
  // The numbers written in a text row.
  std::vector<int> numbersOfRow(int row) { return numbersIn(screen().rowText(row)); }
};

}  // namespace sora::test
