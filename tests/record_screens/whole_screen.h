#pragma once
// The whole screen as the teacher is to read it, and the screen the program shows held against it.
// What a screen is to show is said as texts at their cells in their colours, from what the screen is
// to show (the school's bytes): every cell the program wrote is read back from its canvas and must be
// the same, text, colour and, where a text stands on its own block, the block's colour; a cell that
// is to stay empty must be empty, so that nothing is left from the screen or the page before. What a
// screen draws rather than writes (a bar of a graph, a frame, a grid line, the band a text stands on)
// is held at the few pixels that decide its place, extent and colour. What the program drew past
// the view (Surface::reach) is off the window.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "runtime/text.h"

namespace sora::test {

// The screen to see: its cells as they are to read, and the pixels that decide its figures.
struct ToSee {
  // A pixel that is to be of a colour code (`is`), or of any colour but that one.
  struct Probe {
    QPoint at;
    int colour = 0;
    bool is = true;
    std::string what;
  };
  int cellW = 16, cellH = 33, cols = 40, rows = 14;
  QSize view{640, 480};
  std::vector<platform::Cell> cells;
  std::vector<Probe> probes;
  // The colour the text is written in, and the background that a colour of 8 and above shows as its
  // block behind the glyphs.
  int colour = 7, background = 0;

  platform::Cell* cell(int col, int row) {
    if (col < 0 || row < 0 || col >= cols || row >= rows) return nullptr;
    return &cells[size_t(row * cols + col)];
  }
  const platform::Cell& at(int col, int row) const { return cells[size_t(row * cols + col)]; }
  std::string rowText(int row) const {
    std::string text;
    for (int c = 0; c < cols; ++c) {
      const platform::Cell& one = at(c, row);
      if (!one.continuation) text += one.ch.empty() ? std::string(" ") : one.ch;
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
  // Empties a cell with the other half of the double-byte character it belongs to.
  void detach(int col, int row) {
    platform::Cell* one = cell(col, row);
    if (!one) return;
    if (one->continuation) {
      if (platform::Cell* lead = cell(col - 1, row)) *lead = {};
    } else if (!one->ch.empty()) {
      if (platform::Cell* next = cell(col + 1, row); next && next->continuation) *next = {};
    }
    *one = {};
  }
};

// A screen laid out as the program's window: the records menu's 800x600 at font size 16 (cells of
// 8x16, 100 columns and 37 rows), or the drills' 640x480 at 32 (16x33, 40 columns and 14 rows).
inline ToSee layOut(bool menu) {
  ToSee s;
  if (menu) s.cellW = 8, s.cellH = 16, s.view = QSize(800, 600), s.background = 1;
  s.cols = s.view.width() / s.cellW;
  s.rows = s.view.height() / s.cellH;
  s.cells.assign(size_t(s.cols * s.rows), {});
  return s;
}

// Text at a cell in a colour. A blank over a cell leaves it as it was (text paints no background)
// unless its colour is 8 or above, whose block shows it in the background colour.
inline void put(ToSee& s, int col, int row, std::string_view text, int colour, int background = platform::kKeep) {
  s.colour = colour;
  if (background != platform::kKeep) s.background = background;
  for (size_t at = 0; at < text.size();) {
    const size_t begin = at;
    const char32_t cp = rt::nextChar(text, at);
    const int cells = rt::charWidth(cp);
    const std::string ch(text.substr(begin, at - begin));
    const int here = col;
    col += cells;
    if (cp < 0x20 || (colour < 8 && (ch == " " || ch == "\u3000"))) continue;
    for (int k = 0; k < cells; ++k) s.detach(here + k, row);
    for (int k = 0; k < cells; ++k)
      if (platform::Cell* one = s.cell(here + k, row))
        *one = {k == 0 ? ch : std::string(), k > 0, colour, colour < 8 ? 0 : s.background, 4};
  }
}
// What an entry field shows after Enter: the entry, then its label.
inline void entered(ToSee& s, int col, int row, const std::string& typed, const std::string& label, int colour) {
  put(s, col, row, typed, colour);
  put(s, col + int(typed.size()), row, label, colour);
}
// n cells from (col, row) emptied, as a screen erases what stood there.
inline void wipe(ToSee& s, int col, int row, int n) {
  for (int k = 0; k < n; ++k) s.detach(col + k, row);
}
// A pixel that decides a figure: of the colour, or (is = false) of any other.
inline void probe(ToSee& s, int x, int y, int colour, bool is, std::string what) {
  s.probes.push_back({QPoint(x, y), colour, is, std::move(what)});
}

// A line held at a pixel of it, of its colour, and at the pixel beside it across the line (dx, dy),
// of another: a line missing, a pixel off or in another colour shows at one of them.
inline void lineAt(ToSee& s, int x, int y, int dx, int dy, int colour, const std::string& what) {
  probe(s, x, y, colour, true, what);
  probe(s, x + dx, y + dy, colour, false, what);
}
// A frame's four edges, each held as a line `in` pixels along from the top-left corner, beside it
// the pixel outside.
inline void frameAt(ToSee& s, const QRect& r, int in, int colour, const std::string& what) {
  lineAt(s, r.left(), r.top() + in, -1, 0, colour, what + ", its left edge");
  lineAt(s, r.right(), r.top() + in, 1, 0, colour, what + ", its right edge");
  lineAt(s, r.left() + in, r.top(), 0, -1, colour, what + ", its top edge");
  lineAt(s, r.left() + in, r.bottom(), 0, 1, colour, what + ", its bottom edge");
}
// The ground of a cell where no text stands (a blanking band's colour, or the screen's), held at
// the cell's middle.
inline void groundAt(ToSee& s, int col, int row, int colour, const std::string& what) {
  probe(s, col * s.cellW + s.cellW / 2, row * s.cellH + s.cellH / 2, colour, true, what);
}

// What differs between the screen shown and the screen to see, as a reader finds it: the rows whose
// text or colours differ, the pixels of figures that differ, and a drawing past the window. Empty
// when they are the same.
inline std::string screenDifferences(const platform::Canvas& shown, const ToSee& want) {
  std::ostringstream out;
  if (shown.viewSize() != want.view || shown.cellWidth() != want.cellW || shown.cellHeight() != want.cellH)
    return "a window of another layout is shown\n";
  int reported = 0;
  for (int r = 0; r < want.rows; ++r) {
    std::ostringstream colours;
    bool text = false, differs = false;
    for (int c = 0; c < want.cols; ++c) {
      const platform::Cell& a = shown.cellAt(c, r);
      const platform::Cell& b = want.at(c, r);
      if (a.ch != b.ch || a.continuation != b.continuation) {
        differs = text = true;
      } else if (!a.ch.empty() && (a.color != b.color || (b.color >= 8 && a.background != b.background))) {
        differs = true;
        colours << " (" << c << ") \"" << a.ch << "\" in " << a.color << "/" << a.background << ", not " << b.color
                << "/" << b.background << ";";
      }
    }
    if (!differs || ++reported > 12) continue;
    out << "row " << r << (text ? "" : " (colours)") << ":\n  shown \"" << shown.rowText(r) << "\"\n  to see \""
        << want.rowText(r) << "\"\n";
    if (!colours.str().empty()) out << " " << colours.str() << "\n";
  }
  for (const ToSee::Probe& p : want.probes) {
    const int got = shown.point(p.at.x(), p.at.y());
    if ((got == p.colour) != p.is)
      out << p.what << ": the pixel (" << p.at.x() << "," << p.at.y() << ") is of colour " << got << ", to be "
          << (p.is ? "" : "other than ") << p.colour << "\n";
  }
  // The shared blanking box starts a pixel left of its cell: at column 0, that pixel is off the window.
  const QRect reach = shown.reach();
  const QRect view(QPoint(0, 0), want.view);
  if (!reach.isNull() && !view.adjusted(-1, 0, 0, 0).contains(reach))
    out << "drawn past the window: (" << reach.left() << "," << reach.top() << ")-(" << reach.right() << ","
        << reach.bottom() << ")\n";
  return out.str();
}

}  // namespace sora::test
