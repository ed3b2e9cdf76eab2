/*
 * Writes marks, numbers and texts at text cells and, while a NotedCells is alive, records the
 * cells they cover. MarksDrill uses that record to erase what wrong tries drew beyond the right
 * echo.
 */
#include "units/addsub/mark_rows.h"

#include <algorithm>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"

namespace sora::units::addsub {

using platform::pf;

namespace {
constexpr int kColumns = 40;
constexpr int kMarkCells = 2;

MarkCells* g_noted = nullptr;

// What was written from (col, row) up to the drawing position, noted.
void noteWritten(int col, int row) {
  if (!g_noted) return;
  const auto& s = pf().screen();
  // Taken from the drawing position, so this must run straight after the print, before anything
  // moves it.
  const int end = std::min(kColumns, s.pos().x() / s.cellWidth());
  for (int c = std::max(col, 0); c < end; ++c) g_noted->insert({c, row});
}
}  // namespace

// Scopes may nest: the inner set alone receives the cells until its end, then the outer one takes
// over again.
NotedCells::NotedCells(MarkCells& into) : outer_(g_noted) { g_noted = &into; }
NotedCells::~NotedCells() { g_noted = outer_; }

void putMark(int col, int row, std::string_view mark) {
  if (col < 0 || col >= kColumns) return;
  putText(col, row, mark);
}

void putMarkRun(int col, int row, std::string_view mark, int count) {
  for (int i = 0; i < count; ++i) {
    // Three marks from column 36 stand at 36, at 38 and at column 0 of the next row.
    if (col + kMarkCells > kColumns) {
      col = 0;
      ++row;
    }
    putText(col, row, mark);
    col += kMarkCells;
  }
}

void putNumber(int col, int row, double value) {
  auto& s = pf().screen();
  s.locate(col, row);
  s.printNumber(float(value));
  noteWritten(col, row);
}

void putTwoColumns(int col, int row, int value) {
  auto& s = pf().screen();
  s.locate(col, row);
  s.printUsing("##", {double(value)});
  noteWritten(col, row);
}

void putText(int col, int row, std::string_view text) {
  auto& s = pf().screen();
  s.locate(col, row);
  s.print(text);
  noteWritten(col, row);
}

// Held to 20 before the conversion, so a huge number cannot overflow the int: 3.7 gives 3, 250
// gives 20.
int marksFor(double typed) { return int(rt::intFloor(std::min(typed, 20.0))); }

}  // namespace sora::units::addsub
