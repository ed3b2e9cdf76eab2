#pragma once
// Reading the screen as a pupil does: where a field waits for its keys, the numbers and digits
// written in cells, the rows as text, the question number of the header, an icon in its square.
// Text cells are 16 x 33 pixels; rows 0 to 13, columns 0 to 39.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "units/kit/zu_icons.h"

namespace sora::test {

// A cell where an answer field waits for its key.
struct Field {
  int col = 0;
  int row = 0;
  bool operator==(const Field&) const = default;
};
using Cursor = Field;

// The cursor of a field: the first cell showing `mark`, the half-width "_" of the number fields or
// the full-width "＿" of the full-width fields (a one-key field shows either).
inline std::optional<Field> findCursor(const platform::Canvas& screen, const std::string& mark = "_") {
  for (int row = 0; row < 14; ++row)
    for (int col = 0; col < 40; ++col)
      if (screen.cellAt(col, row).ch == mark) return Field{col, row};
  return std::nullopt;
}
// The cursor of the first of several marks that the screen shows.
inline std::optional<Field> findCursor(const platform::Canvas& screen, std::initializer_list<const char*> marks) {
  for (const char* mark : marks)
    if (const std::optional<Field> f = findCursor(screen, mark)) return f;
  return std::nullopt;
}

// The whole numbers written in a text, in order (full- or half-width digits).
inline std::vector<int> numbersIn(const std::string& text) {
  std::vector<int> numbers;
  int current = -1;
  for (char c : rt::toHalfWidth(text)) {
    if (c >= '0' && c <= '9') {
      current = (current < 0 ? 0 : current * 10) + (c - '0');
    } else if (current >= 0) {
      numbers.push_back(current);
      current = -1;
    }
  }
  if (current >= 0) numbers.push_back(current);
  return numbers;
}

// The whole number written (in full- or half-width digits) in n cells from (col, row).
inline int numberAt(const platform::Canvas& s, int col, int row, int n) {
  return int(rt::val(rt::toHalfWidth(s.textAt(col, row, n))));
}

// The digits written (in full or half width) in n cells from (col, row), blanks left out.
inline std::string digitsAt(const platform::Canvas& s, int col, int row, int n) {
  std::string digits;
  for (char c : rt::toHalfWidth(s.textAt(col, row, n)))
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

// The text of n cells from (col, row) without the blanks after it.
inline std::string trimmedAt(const platform::Canvas& s, int col, int row, int n) {
  return rt::rtrim(s.textAt(col, row, n));
}

// The 14 rows as text, and all of them in one text for a failure message.
inline std::vector<std::string> rowsOf(const platform::Canvas& s) {
  std::vector<std::string> rows;
  for (int r = 0; r < 14; ++r) rows.push_back(s.rowText(r));
  return rows;
}
inline std::string screenText(const platform::Canvas& s) {
  std::string all;
  for (const std::string& row : rowsOf(s)) all += row + "\n";
  return all;
}

// The question number of the header ("[5]1/7" shows question 1 of exercise 5); 0 when none shows.
inline int headerQuestion(const platform::Canvas& s) {
  const std::vector<int> n = numbersIn(s.textAt(1, 0, 10));
  return n.size() >= 2 ? n[1] : 0;
}
// The header of the timed run, exercise 33.
inline bool timedRunShown(const platform::Canvas& s) { return s.textAt(1, 0, 4) == "[33]"; }

// Icon k (0..11) of ZU's first row stands with its top-left corner at (x, y), pixel for pixel.
inline bool zuIconAt(const platform::Canvas& s, int k, int x, int y) {
  const QImage& zu = units::kit::zuPicture().image();
  for (int dy = 1; dy < 33; dy += 3)
    for (int dx = 1; dx < 33; dx += 3)
      if ((s.image().pixel(x + dx, y + dy) | 0xff000000u) != (zu.pixel(40 * k + 2 + dx, 3 + dy) | 0xff000000u))
        return false;
  return true;
}

// The pixels of the box from (x1, y1) to (x2, y2), corners included, that are not black: what is
// written there, where a text check would also pass for glyphs left standing under others.
inline int litPixels(const platform::Canvas& s, int x1, int y1, int x2, int y2) {
  int lit = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) lit += s.point(x, y) != 0 ? 1 : 0;
  return lit;
}

// The pixels that differ between two pictures of the screen, outside the text rows given.
inline int changedOutsideRows(const QImage& before, const QImage& after, std::initializer_list<int> rows) {
  int changed = 0;
  for (int y = 0; y < std::min(before.height(), after.height()); ++y) {
    if (std::find(rows.begin(), rows.end(), y / 33) != rows.end()) continue;
    for (int x = 0; x < std::min(before.width(), after.width()); ++x)
      changed += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
  }
  return changed;
}

// Some icon stands in the square from (x, y): a picture of ZU (34 x 34) lights most of it.
inline bool anyIconAt(const platform::Canvas& s, int x, int y) {
  int lit = 0;
  for (int dy = 4; dy < 30; dy += 2)
    for (int dx = 4; dx < 30; dx += 2) lit += s.point(x + dx, y + dy) != 0 ? 1 : 0;
  return lit > 20;
}

// The n cells from (col, row) show their recorded text and nothing else, pixel for pixel: the same
// characters written alone on a blank canvas in their colours look the same. Text paints no
// background, so a text written over another without erasing it first reads right in the cells
// while the pupil sees both.
inline bool cellsShowOnlyTheirText(const platform::Canvas& s, int col, int row, int n) {
  platform::Canvas alone;
  for (int c = col; c < col + n; ++c) {
    const platform::Cell& cell = s.cellAt(c, row);
    if (cell.ch.empty() || cell.continuation) continue;
    alone.color(cell.color, platform::kKeep, platform::kKeep, cell.mode);
    alone.locate(c, row);
    alone.print(cell.ch);
  }
  const int w = s.cellWidth(), h = s.cellHeight();
  for (int y = row * h; y < (row + 1) * h; ++y)
    for (int x = col * w; x < (col + n) * w; ++x)
      if (s.point(x, y) != alone.point(x, y)) return false;
  return true;
}

}  // namespace sora::test

namespace sora::platform {

// A drawing state as a failing test shows it.
inline void PrintTo(const DrawingState& d, std::ostream* os) {
  *os << "colour " << d.text << "," << d.background << "," << d.third << " mode " << d.mode << ", pen "
      << d.penWidth << " style " << int(d.lineStyle) << " fill " << int(d.fillPattern) << ", text size "
      << d.textSize << " " << d.fontName << ", at (" << d.pos.x() << "," << d.pos.y() << "), table" << std::hex;
  for (const QRgb rgb : d.table) *os << " " << (rgb & 0xffffff);
  *os << std::dec;
}

}  // namespace sora::platform
