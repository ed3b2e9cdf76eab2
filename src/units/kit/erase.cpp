/*
 * Erases by filling boxes with colour 0 and writes text or symbols at a given place. Cell erasing
 * goes through the shared BOX0, pixel erasing through the screen's box, and both message erasers
 * come down to eraseCells on row 0.
 */
#include "units/kit/erase.h"

#include <algorithm>

#include "platform/platform.h"
#include "shared/drill.h"

namespace sora::units::kit {

using platform::pf;

namespace {
constexpr int kMessageColumn = 30;
constexpr int kMessageCells = 16;
constexpr int kLongAnswerColumn = 24;
}  // namespace

void eraseCells(int col, int row, int cells) {
  pf().screen().locate(col, row);
  // BOX0 is given no position, so the locate before it decides where the box falls.
  shared::BOX0(cells, 0);
}

void eraseBox(int x1, int y1, int x2, int y2) {
  pf().screen().box(x1, y1, x2, y2, 0, platform::kSameAsEdge);
}

void TryMarks::add(int x1, int y1, int x2, int y2) {
  // Corners are sorted here, so each kept box runs from its smallest to its largest coordinates.
  boxes_.push_back({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
}

void TryMarks::erase() {
  for (const Box& b : boxes_) eraseBox(b.x1, b.y1, b.x2, b.y2);
  boxes_.clear();
}

void eraseMessageArea() { eraseCells(kMessageColumn, 0, kMessageCells); }

void eraseGivenUpMessage() {
  // 30 - 24 + 16 gives 22 cells, ending where the message area ends.
  eraseCells(kLongAnswerColumn, 0, kMessageColumn - kLongAnswerColumn + kMessageCells);
}

void printAt(int col, int row, int color, const std::string& text) {
  auto& s = pf().screen();
  s.locate(col, row);
  s.color(color);
  s.print(text);
}

void printAt(int col, int row, int color, const std::string& text, int background) {
  pf().screen().color(color, background);
  printAt(col, row, color, text);
}

void symbolAt(int x, int y, int color, void (*symbol)()) {
  auto& v = shared::vars();
  // The symbol routine takes no arguments, so colour and position must be in the shared variables
  // before it is called.
  v.SYMBOL_COLOR = float(color);
  v.PEN_X = int16_t(x);
  v.PEN_Y = int16_t(y);
  symbol();
}

}  // namespace sora::units::kit
