/*
 * Keeps pixels and a readable grid of text cells in step on one surface. print() cuts the text
 * into characters, look() turns the colour setting into a glyph colour and an optional block, and
 * putGlyph() draws each character and then records it in the grid. Solid fills and pictures come
 * back through covered(), which drops the cells and graphic texts they hide, so that textAt() and
 * rowText() read what still stands. The grid hangs on the cell size: setFontSize() builds it, and
 * calling it again empties it.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <optional>

#include "runtime/failure.h"
#include "runtime/text.h"

namespace sora::platform {

namespace {

constexpr int kZoneColumns = 14;

// Rounds down for negative a too, where plain division would round towards zero: floorDiv(-1, 33)
// is -1, not 0. b must be positive.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
// The cell nearest to a pixel position, so text drawn a little off the grid still reads.
int nearestCell(int pixel, int cell) { return floorDiv(pixel + cell / 2, cell); }

bool isBlank(std::string_view ch) { return ch == " " || ch == "\u3000"; }

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Positions far off the canvas stay far off without overflowing.
int held(int64_t v) { return int(std::clamp<int64_t>(v, INT_MIN / 2, INT_MAX / 2)); }

}  // namespace

// How the current text colour setting shows a character: its colour and, for reversed cells, the
// opaque block behind it.
struct Canvas::Look {
  QRgb glyph;
  std::optional<QRgb> block;
};

Canvas::Canvas() : Surface(kWidth, kHeight) { setFontSize(32); }

// --- Geometry

void Canvas::setFontSize(int size) {
  // Checked before anything changes, so a refused size leaves the font, the cell size and the
  // records as they were.
  if (!inRange(size, 8, 64)) rt::fail(rt::err::kInvalidArgument, "font size");
  fontSize_ = size;
  const QSize cell = cellSize(size);
  cellW_ = cell.width();
  cellH_ = cell.height();
  setTextSize(size);
  resetGrid();
}

void Canvas::resetGrid() {
  // Rounded up, so that a strip at the edge still has cells: 600 pixels at cell height 33 give 19
  // rows. columns() and rows() round down instead and count whole cells of the drawing area.
  gridCols_ = (kWidth + cellW_ - 1) / cellW_;
  gridRows_ = (kHeight + cellH_ - 1) / cellH_;
  cells_.assign(size_t(gridCols_) * gridRows_, Cell{});
}

int Canvas::columns() const { return view_.width() / cellW_; }
int Canvas::rows() const { return view_.height() / cellH_; }

void Canvas::setDrawingSize(int w, int h) {
  if (w < 1 || h < 1) rt::fail(rt::err::kInvalidArgument, "drawing size");
  // The arguments are the largest coordinates, not sizes, hence the + 1: 639 gives a width of 640,
  // while 800 is held to 800.
  view_ = QSize(std::min(w + 1, kWidth), std::min(h + 1, kHeight));
}

// --- Colours

void Canvas::color(int text, int background, int third, int mode) {
  auto bad = [](int v, bool ok) { return v != kKeep && !ok; };
  // All four values are checked before the first is stored, so a refused call changes none of
  // them.
  if (bad(text, inRange(text, 0, 15)) || bad(background, inRange(background, 0, 15)) ||
      bad(third, inRange(third, 0, 15)) ||
      bad(mode, mode == 0 || mode == 1 || mode == 4 || mode == 5))
    rt::fail(rt::err::kInvalidArgument, "color");
  if (text != kKeep) text_ = text;
  if (background != kKeep) background_ = background;
  if (third != kKeep) third_ = third;
  if (mode != kKeep) mode_ = mode;
}

// Modes 4 and 5 show the bright half of the text table; modes 1 and 5 reverse every colour, modes 0
// and 4 only the codes 8..15. A reversed cell is a block of the colour with the character in the
// background colour of the drawing table.
Canvas::Look Canvas::look() const {
  const bool bright = mode_ == 4 || mode_ == 5;
  const bool reverseAll = mode_ == 1 || mode_ == 5;
  // Bit 3 of the text code does not choose the brightness here, the mode does; the bit only asks
  // for reversal. Code 7 in mode 4 shows entry 15 without a block; code 9 in mode 0 shows a block
  // of entry 1.
  const int shown = bright ? (text_ | 8) : (text_ & 7);
  if (text_ < 8 && !reverseAll) return {kTextTable[size_t(shown)], std::nullopt};
  return {rgb(background_), kTextTable[size_t(shown)]};
}

void Canvas::setDrawingColor(int code, int r, int g, int b) {
  if (!inRange(code, 0, 15) || !inRange(r, 0, 255) || !inRange(g, 0, 255) || !inRange(b, 0, 255))
    rt::fail(rt::err::kInvalidArgument, "color table");
  (*table_)[size_t(code)] = qRgb(r, g, b);
}

DrawingState Canvas::drawingState() const {
  return {.table = *table_,
          .text = text_,
          .background = background_,
          .third = third_,
          .mode = mode_,
          .penWidth = penWidth_,
          .lineStyle = lineStyle_,
          .fillPattern = fillPattern_,
          .textSize = textSize_,
          .fontName = fontName_,
          .pos = pos_};
}

void Canvas::setDrawingState(const DrawingState& state) {
  *table_ = state.table;
  text_ = state.text;
  background_ = state.background;
  third_ = state.third;
  mode_ = state.mode;
  penWidth_ = state.penWidth;
  lineStyle_ = state.lineStyle;
  fillPattern_ = state.fillPattern;
  textSize_ = state.textSize;
  fontName_ = state.fontName;
  pos_ = state.pos;
}

std::unique_ptr<Picture> Canvas::newPicture(int w, int h) const {
  auto picture = std::make_unique<Picture>(w, h);
  picture->setColorTable(table_);
  return picture;
}

QFont Canvas::font() const { return namedFont(fontName_, fontSize_); }

// --- Text output

void Canvas::locate(int col, int row) {
  // Multiplied in 64 bits and then held to half the int range, which leaves room for the plain int
  // sums made with the position later.
  pos_ = QPoint(held(int64_t(col) * cellW_), held(int64_t(row) * cellH_));
}

void Canvas::print(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const size_t begin = at;
    const char32_t cp = rt::nextChar(text, at);
    const int cells = rt::charWidth(cp);
    if (cp < 0x20) {
      pos_.setX(held(int64_t(pos_.x()) + cells * cellW_));  // holds its place, shows nothing
      continue;
    }
    // nextChar() has moved `at` past the character, so begin..at holds exactly its bytes.
    putGlyph(text.substr(begin, at - begin), cells);
  }
  touched();
}

void Canvas::putGlyph(std::string_view ch, int cells) {
  const Look shown = look();
  const int x = pos_.x(), y = pos_.y();
  // The position moves before the clipping test below, so text outside the canvas still advances
  // it and later characters land where they should.
  pos_.setX(held(int64_t(x) + cells * cellW_));
  // Both colours are made opaque first, so only red, green and blue decide whether the block
  // differs from entry 0 of the drawing table. This comes before the clipping test, so off-canvas
  // text is reported too.
  if (shown.block && (*shown.block | 0xff000000u) != (rgb(0) | 0xff000000u))
    reached(x, y, int64_t(x) + cells * cellW_ - 1, int64_t(y) + cellH_ - 1);
  if (!isBlank(ch)) reachedText(x, y, ch, cells, fontSize_, shown.glyph);
  // Only a character wholly outside is dropped; one cut by an edge is still drawn and recorded.
  if (x >= kWidth || y >= kHeight || x + cells * cellW_ <= 0 || y + cellH_ <= 0) return;
  if (shown.block) {
    fillRect(QRect(x, y, cells * cellW_, cellH_), *shown.block);
  } else if (isBlank(ch)) {
    return;
  }
  if (!isBlank(ch)) drawGlyph(x, y, ch, cells, fontSize_, shown.glyph);
  // Recorded last: a solid fill empties the cells it covers, so an entry made before the block was
  // filled would be lost.
  record(nearestCell(x, cellW_), nearestCell(y, cellH_), ch, cells);
}

void Canvas::newline() {
  // The row is found by rounding down, so a position between rows works too: at cell height 33, y
  // = 40 lies in row 1 and goes to 66.
  pos_ = QPoint(0, held((int64_t(floorDiv(pos_.y(), cellH_)) + 1) * cellH_));
}

void Canvas::nextZone() {
  // Moves on even from the start of a zone: column 20 goes to column 28, and so does column 14.
  const int zone = floorDiv(floorDiv(pos_.x(), cellW_), kZoneColumns) + 1;
  pos_.setX(held(int64_t(zone) * kZoneColumns * cellW_));
}

void Canvas::printNumber(float v) { print(rt::printItem(v)); }
void Canvas::printNumberD(double v) { print(rt::printItemD(v)); }

void Canvas::printUsing(std::string_view mask, const std::vector<rt::FormatValue>& values) {
  print(rt::formatUsing(mask, values));
}

void Canvas::cls() {
  image_.fill(rgb(background_));
  noteAllDrawn();
  // The image was filled directly, without passing through covered(), so the cells and the graphic
  // texts have to be emptied here.
  std::fill(cells_.begin(), cells_.end(), Cell{});
  texts_.clear();
  pos_ = QPoint(0, 0);
  touched();
}

// --- Cell records

Cell* Canvas::cellRef(int col, int row) {
  if (col < 0 || row < 0 || col >= gridCols_ || row >= gridRows_) return nullptr;
  return &cells_[size_t(row) * gridCols_ + col];
}

const Cell& Canvas::cellAt(int col, int row) const {
  static const Cell kEmpty;
  if (col < 0 || row < 0 || col >= gridCols_ || row >= gridRows_) return kEmpty;
  return cells_[size_t(row) * gridCols_ + col];
}

// Empties a cell together with the other half of a double-byte character it belongs to.
void Canvas::detach(int col, int row) {
  Cell* cell = cellRef(col, row);
  if (!cell) return;
  if (cell->continuation) {
    if (Cell* lead = cellRef(col - 1, row)) *lead = Cell{};
  } else if (!cell->ch.empty()) {
    Cell* next = cellRef(col + 1, row);
    if (next && next->continuation) *next = Cell{};
  }
  *cell = Cell{};
}

void Canvas::record(int col, int row, std::string_view ch, int cells) {
  // Clears the old characters whole before writing: a double-byte character put at columns 4 and 5
  // over one at 5 and 6 also empties column 6. Cells outside the grid are skipped.
  for (int k = 0; k < cells; ++k) detach(col + k, row);
  for (int k = 0; k < cells; ++k) {
    if (Cell* cell = cellRef(col + k, row))
      *cell = Cell{k == 0 ? std::string(ch) : std::string(), k > 0, text_, background_, mode_};
  }
}

// A cell is forgotten when every pixel of its rectangle that lies on the canvas was covered.
void Canvas::covered(const std::vector<Span>& spans) {
  if (spans.empty()) return;
  // Fills come row by row from the top, most of them a box: sorted only where they are not, and a
  // box's rows told apart at once.
  const auto before = [](const Span& a, const Span& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; };
  std::vector<Span> sortedCopy;
  if (!std::is_sorted(spans.begin(), spans.end(), before)) {
    sortedCopy = spans;
    std::sort(sortedCopy.begin(), sortedCopy.end(), before);
  }
  // The spans are not empty here, so an empty copy means that they were already in order.
  const std::vector<Span>& sorted = sortedCopy.empty() ? spans : sortedCopy;
  bool box = true;
  for (size_t i = 1; i < sorted.size() && box; ++i)
    box = sorted[i].y == sorted[0].y + int(i) && sorted[i].x0 == sorted[0].x0 && sorted[i].x1 == sorted[0].x1;
  // Tells whether a single span of row y reaches from x0 to x1, both ends included. The search
  // needs the spans sorted by row.
  auto coversRow = [&](int y, int x0, int x1) {
    if (box) return y >= sorted.front().y && y <= sorted.back().y && sorted[0].x0 <= x0 && sorted[0].x1 >= x1;
    auto it = std::lower_bound(sorted.begin(), sorted.end(), y,
                               [](const Span& s, int row) { return s.y < row; });
    for (; it != sorted.end() && it->y == y; ++it)
      if (it->x0 <= x0 && it->x1 >= x1) return true;
    return false;
  };
  int left = kWidth, right = -1;
  for (const Span& s : sorted) {
    left = std::min(left, s.x0);
    right = std::max(right, s.x1);
  }
  const int top = sorted.front().y, bottom = sorted.back().y;
  std::erase_if(texts_, [&](const GraphicText& text) {
    const QRect area = text.area.intersected(QRect(0, 0, kWidth, kHeight));
    // A text wholly off the canvas has no pixel that could be covered, so it stays until cls().
    if (area.isEmpty()) return false;
    for (int y = area.top(); y <= area.bottom(); ++y)
      if (!coversRow(y, area.left(), area.right())) return false;
    return true;
  });
  const int firstCol = left / cellW_, lastCol = right / cellW_, lastRow = bottom / cellH_;
  for (int row = top / cellH_; row <= lastRow; ++row) {
    for (int col = firstCol; col <= lastCol; ++col) {
      const Cell* cell = cellRef(col, row);
      if (!cell || (cell->ch.empty() && !cell->continuation)) continue;
      // Edge cells are judged by their visible part: at cell height 33, row 18 starts at y = 594
      // and needs only the rows 594 to 599 covered.
      const int x0 = col * cellW_, x1 = std::min(x0 + cellW_, kWidth) - 1;
      const int y0 = row * cellH_, y1 = std::min(y0 + cellH_, kHeight) - 1;
      bool hidden = true;
      for (int y = y0; y <= y1 && hidden; ++y) hidden = coversRow(y, x0, x1);
      // Hiding one half of a double-byte character forgets both halves, since the rest can no
      // longer be read.
      if (hidden) detach(col, row);
    }
  }
}

void Canvas::drewText(const GraphicText& text) { texts_.push_back(text); }

// --- Reading the screen

std::string Canvas::textAt(int col, int row, int n) const {
  std::string text;
  for (int k = 0; k < n; ++k) {
    const Cell& cell = cellAt(col + k, row);
    if (cell.continuation) {
      // A second half adds a blank only at the start, where its first half was not read; further
      // on the character is already in the text.
      if (k == 0) text += ' ';
      continue;
    }
    text += cell.ch.empty() ? std::string(" ") : cell.ch;
  }
  return text;
}

std::string Canvas::rowText(int row) const {
  std::string text = textAt(0, row, columns());
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The corners may come in any order: (5,3) and (2,1) give 4 columns and 3 rows from (2,1). The
// pixels are cut at the current cell size, so the block fits the grid again only at the same font
// size.
CellBlock Canvas::saveCells(int col1, int row1, int col2, int row2) const {
  CellBlock block;
  const int left = std::min(col1, col2), top = std::min(row1, row2);
  block.cols = std::abs(col2 - col1) + 1;
  block.rows = std::abs(row2 - row1) + 1;
  block.cells.reserve(size_t(block.cols) * block.rows);
  for (int r = 0; r < block.rows; ++r)
    for (int c = 0; c < block.cols; ++c) block.cells.push_back(cellAt(left + c, top + r));
  block.pixels = image_.copy(left * cellW_, top * cellH_, block.cols * cellW_, block.rows * cellH_);
  return block;
}

void Canvas::restoreCells(const CellBlock& block, int col, int row) {
  if (block.cells.empty() || block.pixels.isNull()) return;
  // Drawing the pixels back forgets the cells they cover (and the halves of characters cut at the
  // block's edges); the saved records then take their places.
  drawPicture(Picture(block.pixels), col * cellW_, row * cellH_);
  for (int r = 0; r < block.rows; ++r) {
    for (int c = 0; c < block.cols; ++c) {
      Cell* cell = cellRef(col + c, row + r);
      const Cell& saved = block.cells[size_t(r) * block.cols + c];
      // Half of a character cut off at the block's left edge is nothing to read.
      if (cell) *cell = (c == 0 && saved.continuation) ? Cell{} : saved;
    }
  }
  touched();
}

}  // namespace sora::platform
