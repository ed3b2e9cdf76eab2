#pragma once
// What the tests of the grade-1 number units share: which icon of ZU's first row stands at a place
// of the screen (compared pixel for pixel with the carried picture), the keys a pupil presses, and
// a fixture that keeps the hints and "答は" the pupil saw in row 0.
#include <optional>
#include <string>
#include <vector>

#include "support/unit_harness.h"
#include "units/kit/zu_icons.h"

namespace sora::test {

inline const std::string kRight = "\x1c";
inline const std::string kLeft = "\x1d";
inline const std::string kUp = "\x1e";
inline const std::string kDown = kDownKey;
inline const std::string kEnter = "\r";

// The icon m (1..10) of ZU's first row whose 34 x 34 square stands with its corner at (x, y); 0
// when none does. Its last rows may lie under the next picture of a column (33 pixels apart).
inline int iconAt(const platform::Canvas& s, int x, int y) {
  const QImage& zu = units::kit::zuPicture().image();
  const QImage& screen = s.image();
  for (int m = 1; m <= 10; ++m) {
    bool same = true;
    for (int dy = 1; dy < 32 && same; dy += 3)
      for (int dx = 1; dx < 33 && same; dx += 3)
        same = (screen.pixel(x + dx, y + dy) | 0xff000000u) ==
               (zu.pixel(40 * m + 42 + dx, 3 + dy) | 0xff000000u);
    if (same) return m;
  }
  return 0;
}

// Icons m in a row, picture k at (x0 + 48k, y), counted from picture 1 to the first that is not m.
inline int picturesOf(const platform::Canvas& s, int m, int x0, int y) {
  int n = 0;
  while (n < 12 && iconAt(s, x0 + 48 * (n + 1), y) == m) ++n;
  return n;
}

inline std::string times(const std::string& key, int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += key;
  return keys;
}

// Moves from place `from` to place `to` with one key for each step on and one for each step back.
inline std::string moves(int from, int to, const std::string& on, const std::string& back) {
  return from < to ? times(on, to - from) : times(back, from - to);
}

// The exercise of caption c at level L.
inline int exerciseOf(int caption, int level) { return (caption - 1) * 4 + level; }

class CountingUnit : public UnitTest {
protected:
  CountingUnit() {
    w.host.onPresent = [this](const platform::Canvas& s) {
      const std::string top = s.rowText(0);
      if (seen.empty() || seen.back() != top) seen.push_back(top);
    };
  }
  // Row 0 as the pupil saw it, with a text in it.
  bool sawInRowZero(const std::string& text) const {
    for (const std::string& row : seen)
      if (row.find(text) != std::string::npos) return true;
    return false;
  }
  // A pupil who looks at the screen whenever the program waits for a key with nothing typed: `keys`
  // gets the field's cursor "_" if one is shown and says what he presses ("" for nothing).
  void keysBy(std::function<std::string(std::optional<Field>)> keys) {
    pupil(std::move(keys), "_");
  }
  // He leaves the keyboard (before the shell's booking and its pauses).
  void standUp() { w.host.setResponder(nullptr); }
  // The header's question number (1 in "[5]1/7").
  int questionShown() {
    const std::string top = text(1, 0, 10);
    const auto n = numbersIn(top);
    return n.size() >= 2 ? n[1] : 0;
  }

  std::vector<std::string> seen;
};

}  // namespace sora::test
