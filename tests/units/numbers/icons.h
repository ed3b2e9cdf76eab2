#pragma once
// Which icon of ZU's first row stands at a place of a grade-1 number screen, and how many of one
// stand in a row.
#include "support/unit_harness.h"

namespace sora::test {

// The icon m (1..10) of ZU's first row whose 34 x 34 square stands with its corner at (x, y); 0
// when none does. Its last rows may lie under the next picture of a column (33 pixels apart).
inline int iconAt(const platform::Canvas& s, int x, int y) {
  for (int m = 1; m <= 10; ++m)
    if (zuIconAt(s, m + 1, x, y)) return m;
  return 0;
}

// Icons m in a row, picture k at (x0 + 48k, y), counted from picture 1 to the first that is not m.
inline int picturesOf(const platform::Canvas& s, int m, int x0, int y) {
  int n = 0;
  while (n < 12 && iconAt(s, x0 + 48 * (n + 1), y) == m) ++n;
  return n;
}

}  // namespace sora::test
