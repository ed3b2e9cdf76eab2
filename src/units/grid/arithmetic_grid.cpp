/*
 * Draws the cells of the arithmetic grids; what differs between units comes in as the flags and
 * functions of unit_. drawCell clears the unit's areas, keeps the answer of ask in question_, and
 * then draws the headers and the question from it. The free functions are the pieces from which
 * the units build their questions and help pictures.
 */
#include "units/grid/arithmetic_grid.h"

#include <string>

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/kit/column_form.h"
#include "units/kit/erase.h"
#include "units/kit/written_calc.h"

namespace sora::units::grid {

using platform::pf;

namespace {

platform::Canvas& screen() { return pf().screen(); }

}  // namespace

void ArithmeticGrid::drawCell(CellPlace cell) {
  // An entry without width is an unused place in `cleared`.
  for (const Area& area : unit_.cleared)
    if (area.w > 0) screen().boxBy(area.x, area.y, area.w, area.h, 0, platform::kSameAsEdge);
  // Must come before drawRowValue, which prints question_.r.
  question_ = unit_.ask(numbers_.row[size_t(cell.row())], numbers_.column[size_t(cell.n)]);
  if (cell.startsRow()) {
    drawHeaderRow(cell);
    if (unit_.rowValue == RowValue::RowStart) drawRowValue(cell);
  }
  headerLine(cell.n, 12, unit_.headerText);
  if (unit_.rowValue == RowValue::EachCell) drawRowValue(cell);
  unit_.drawQuestion(question_, cell.k(), cell.rowColor());
  screen().color(6);
}

void ArithmeticGrid::drawHeaderRow(CellPlace cell) const {
  // `above` gets the drawn row number, not question_.r: in M_JYO1 row number 3 means divisor 4, so
  // column value 6 is headed 24.
  const int b = numbers_.row[size_t(cell.row())];
  const int first = cell.n - 1;
  for (int j = 1; j <= kRowCells; ++j) {
    screen().boxBy(24 + 48 * j, 33 * unit_.baseRow, 48, 31, 0, platform::kSameAsEdge);
    const int c = numbers_.column[size_t(first + j)];
    const int value = unit_.above ? unit_.above(b, c) : c;
    screen().color(cell.rowColor());
    screen().locate(2 + 3 * j, unit_.baseRow);
    if (unit_.plainHeader)
      screen().printNumber(float(value));
    else
      screen().printUsing("##", {double(value)});
  }
}

void ArithmeticGrid::drawRowValue(CellPlace cell) const {
  kit::eraseCells(1, unit_.baseRow + cell.row(), 2);
  // ask may have replaced the drawn row number, as in M_GEN1 and M_KA1, so the value shown is the
  // question's own.
  plain(question_.r, 7);
}

void questionAt(int col, int row, int k) { kit::eraseCells(col, row, 3 * k + 3); }

void plain(int value, int color) {
  screen().color(color);
  screen().printNumber(float(value));
}

void sign(std::string_view text) {
  screen().color(6);
  screen().print(text);
}

void additionQuestion(const Question& q, int k, int rowColor) {
  questionAt(3 * k + 2, 7, k);
  plain(q.r, 7);
  sign("＋");
  plain(q.c, rowColor);
}

// Both ends are included, and `from` above `to` draws nothing, so a value of 0 leaves no marks.
// For 3 + 4 M_KA1 gets squares at columns 5, 8 and 11 and circles from 14 on.
void marks(std::string_view glyph, int color, int from, int to, int first, int stride, int row) {
  for (int m = from; m <= to; ++m) kit::printAt(first + stride * m, row, color, std::string(glyph));
}

void frame(int x, int y, int w, int h, int color) { screen().boxBy(x, y, w, h, color); }

// Its width comes from the typed number: a large try is cut at the window's edges, not drawn past them.
void tryFrame(int x, int y, int w, int h) { kit::outlineWithin({}, x, y, x + w, y + h, kit::tryColor()); }

void groupBoxes(int r, int count, int color) {
  for (int q = 1; q <= count; ++q) {
    // Boxes fill a group upwards, then the next group to the right: r = 4 and q = 6 give g = 1, p
    // = 1. Since r divides, r = 0 is allowed only with a count of 0.
    const int g = (q - 1) / r, p = (q - 1) % r;
    screen().box(76 + 48 * g, 367 - 15 * p, 115 + 48 * g, 356 - 15 * p, color, platform::kSameAsEdge);
  }
}

void makesPicture(int total, int c, int t) {
  marks("●", 6, 1, total, 2, 3, 9);
  frame(72, 288, 48 * c, 51, 14);
  // Starts where the frame of c ends; the negative height goes up from 339 to 288, level with that
  // frame's top.
  tryFrame(72 + 48 * c, 339, 48 * t, -51);
}

void thickFrame(int x, int y, int w, int h, int color) {
  screen().setPenWidth(2);
  frame(x, y, w, h, color);
  // The pen width stays set on the screen, so it goes back to 1 for whatever is drawn next.
  screen().setPenWidth(1);
}

}  // namespace sora::units::grid
