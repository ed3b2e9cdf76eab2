/*
 * Draws counters, share boxes and the relation screen straight onto the platform's screen and
 * keeps no record of what is drawn. Callers must therefore pass the same x0 and index to take a
 * counter as they used to draw it.
 */
#include "units/division/counters.h"

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/kit/erase.h"

namespace sora::units::division {

using platform::kSameAsEdge;
using platform::pf;

namespace {
constexpr int kCounterWidth = 18;
constexpr int kPileBottom = 432;
constexpr int kPileTop = 272;
constexpr int kPileWidth = 240;
constexpr int kArrowTop = 109;
constexpr int kArrowTip = 185;
}  // namespace

void drawCounter(int x, int y, int dy) {
  pf().screen().boxBy(x, y, kCounterWidth, dy, 13, kSameAsEdge);
}

void takeCounter(int x, int y, int dy, int edge) {
  pf().screen().boxBy(x, y, kCounterWidth, dy, edge, 0);
}

// Counter 23 stands in column 2, fourth from the bottom: x0 + 48, 420 - 48 = 372. The cleared area
// holds ten columns, so counters from 100 up would fall outside it.
int pileX(int x0, int k) { return x0 + 24 * int(rt::idiv(k, 10)); }
int pileY(int k) { return 420 - 16 * int(rt::imod(k, 10)); }

void clearPile(int x0) { kit::eraseBox(x0, kPileTop, x0 + kPileWidth, kPileBottom); }

void drawPile(int x0, int n) {
  clearPile(x0);
  for (int k = 0; k < n; ++k) drawCounter(pileX(x0, k), pileY(k));
}

void takeFromPile(int x0, int k, int edge) { takeCounter(pileX(x0, k), pileY(k), 12, edge); }

void drawBoxRow(const BoxRow& row) {
  for (int i = 0; i < row.count; ++i)
    pf().screen().boxBy(row.left + row.pitch * i, row.bottom, row.width, -row.height, row.color);
}

void drawRelationArrow(int x) {
  // The line returns to the tip between the two barbs, so one stroke draws the whole arrow.
  pf().screen().polyline({{x, kArrowTop}, {x, kArrowTip}, {x - 10, kArrowTip - 10}, {x, kArrowTip},
                          {x + 10, kArrowTip - 10}},
                         3);
}

void showRuleScreen(int x) {
  pf().wait(80);
  shared::PI0();
  drawRelationArrow(x);
  kit::printAt(8, 0, 1, "↓の関係は「x○,÷○」");
  kit::printAt(10, 10, 1, "[Ｘ]は[＊]");
  kit::printAt(10, 11, 1, "[÷]は[／]");
}

}  // namespace sora::units::division
