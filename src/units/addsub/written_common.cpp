#include "units/addsub/written_common.h"

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"

namespace sora::units::addsub {

using platform::pf;

Exercise exerciseOf(int number) {
  Exercise e;
  e.number = number;
  e.index = 8 - int(rt::idiv(number - 1, 4));
  e.caption = 9 - e.index;
  e.level = number % 4 == 0 ? 4 : number % 4;
  return e;
}

int countField(std::string_view counts, int exercise) {
  const size_t at = size_t(2 * exercise - 2);
  if (exercise < 1 || at + 2 > counts.size()) return 0;
  return int(rt::val(counts.substr(at, 2)));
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

void clearCells(int col, int row, int cells) {
  pf().screen().locate(col, row);
  shared::BOX0(cells, 0);
}

void fillBlack(int x1, int y1, int x2, int y2) {
  pf().screen().box(x1, y1, x2, y2, 0, platform::kSameAsEdge);
}

int tryFrameColor() { return int(2 * shared::vars().SYMBOL_COLOR + 1); }

}  // namespace sora::units::addsub
