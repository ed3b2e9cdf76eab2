#pragma once
// The whole screen as the teacher is to see it, and the screen the program shows held against it.
// The screen to see is drawn by the test on a canvas of its own, from what the screen is to show,
// with the canvas's plain primitives (a text at a cell in a colour, a filled box, a line): every
// cell's text and colour and every pixel of the view must be the same on both. Text paints no
// background, so a text left from the screen or the page before, written over or not, shows in the
// pixels where the cells may read right; what the program drew past the view (Surface::reach) is
// off the window.
#include <QImage>
#include <QRect>
#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "runtime/cp932.h"

namespace sora::test {

// A canvas laid out as the program's window: the records menu's 800x600 at font size 16 (cells of
// 8x16, 100 columns and 37 rows), or the drills' 640x480 at 32 (16x33, 40 columns and 14 rows).
inline void layOut(platform::Canvas& c, bool menu) {
  c.setFontSize(menu ? 16 : 32);
  c.setDrawingSize(menu ? 800 : 639, menu ? 600 : 479);
}

// Text at a cell in a colour (the background of text is never painted; a colour of 8 and above shows
// as its block behind the glyphs in the background colour, which the screen sets with it).
inline void put(platform::Canvas& c, int col, int row, std::string_view text, int colour, int background = platform::kKeep) {
  c.color(colour, background);
  c.locate(col, row);
  c.print(text);
}
// What an entry field shows after Enter: the entry, then its label over the shared blanking box of
// the label's width (which takes the last pixel column of the entry's last cell with it).
inline void entered(platform::Canvas& c, int col, int row, const std::string& typed, const std::string& label,
                    int colour, int fieldColour) {
  put(c, col, row, typed, colour);
  c.boxBy((col + int(typed.size())) * c.cellWidth() - 1, row * c.cellHeight(),
          int(rt::toCp932(label).size()) * 16, 33, fieldColour, platform::kSameAsEdge);
  put(c, col + int(typed.size()), row, label, colour);
}
// n cells from (col, row) filled with a colour.
inline void fillCells(platform::Canvas& c, int col, int row, int n, int colour) {
  const int w = c.cellWidth(), h = c.cellHeight();
  c.box(col * w, row * h, (col + n) * w - 1, (row + 1) * h - 1, colour, platform::kSameAsEdge);
}
// The shared blanking box at a cell: `width` times 16 pixels wide and 33 high (two rows and a pixel at
// the menu's size), from one pixel left of the cell; and its narrow form, 8 by 16 pixels a width.
inline void box0(platform::Canvas& c, int col, int row, int width, int colour) {
  c.boxBy(col * c.cellWidth() - 1, row * c.cellHeight(), width * 16, 33, colour, platform::kSameAsEdge);
}
inline void box0s(platform::Canvas& c, int col, int row, int width, int colour) {
  c.boxBy(col * c.cellWidth() - 1, row * c.cellHeight(), width * 8, 16, colour, platform::kSameAsEdge);
}

// What differs between the screen shown and the screen to see, as a reader finds it: the rows whose
// text or colours differ, and where pixels differ. Empty when they are the same.
inline std::string screenDifferences(const platform::Canvas& shown, const platform::Canvas& want) {
  const int cols = want.columns(), rows = want.rows();
  const int ch = want.cellHeight();
  std::ostringstream out;
  int reported = 0;
  std::vector<bool> rowDiffers(size_t(rows + 1), false);
  for (int r = 0; r < rows; ++r) {
    std::ostringstream colours;
    bool text = false;
    for (int c = 0; c < cols; ++c) {
      const platform::Cell& a = shown.cellAt(c, r);
      const platform::Cell& b = want.cellAt(c, r);
      const bool same = a.ch == b.ch && a.continuation == b.continuation && (a.ch.empty() || a.color == b.color);
      if (same) continue;
      rowDiffers[size_t(r)] = true;
      if (a.ch != b.ch || a.continuation != b.continuation) text = true;
      else colours << " (" << c << ") \"" << a.ch << "\" in " << a.color << ", not " << b.color << ";";
    }
    if (!rowDiffers[size_t(r)] || ++reported > 12) continue;
    out << "row " << r << (text ? "" : " (colours)") << ":\n  shown \"" << shown.rowText(r) << "\"\n  to see \""
        << want.rowText(r) << "\"\n";
    if (!colours.str().empty()) out << " " << colours.str() << "\n";
  }
  // Pixels: those of rows whose cells already differ are said with them.
  const QImage& a = shown.image();
  const QImage& b = want.image();
  const QRect view(QPoint(0, 0), want.viewSize());
  QRect box;
  long count = 0;
  std::set<int> pixelRows;
  for (int y = view.top(); y <= view.bottom() && y < a.height(); ++y) {
    const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    if (std::equal(ra, ra + view.width(), rb)) continue;
    for (int x = 0; x < view.width(); ++x) {
      if (ra[x] == rb[x]) continue;
      const int row = y / ch;
      if (row <= rows && rowDiffers[size_t(std::min(row, rows))]) continue;
      ++count;
      box = box.united(QRect(x, y, 1, 1));
      pixelRows.insert(row);
    }
  }
  if (count > 0) {
    out << count << " pixels differ within (" << box.left() << "," << box.top() << ")-(" << box.right() << ","
        << box.bottom() << "), text rows";
    for (int r : pixelRows) out << " " << r;
    out << "\n";
  }
  // The shared blanking box starts a pixel left of its cell: at column 0, that pixel is off the window.
  const QRect reach = shown.reach();
  if (!reach.isNull() && !view.adjusted(-1, 0, 0, 0).contains(reach))
    out << "drawn past the window: (" << reach.left() << "," << reach.top() << ")-(" << reach.right() << ","
        << reach.bottom() << ")\n";
  return out.str();
}

}  // namespace sora::test
