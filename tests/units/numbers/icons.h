#pragma once
// What the tests of the grade-1 number units share: which icon of ZU's first row stands at a place
// of the screen (compared pixel for pixel with the carried picture), and the exercise of a caption
// and level.
#include "support/unit_harness.h"
#include "units/kit/zu_icons.h"

namespace sora::test {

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

// The exercise of caption c at level L.
inline int exerciseOf(int caption, int level) { return (caption - 1) * 4 + level; }

}  // namespace sora::test
