#pragma once
// The window's canvas: an 800x600 surface (640x480 of it shown in drill mode) with a grid of text
// cells over it. Every cell keeps the character written into it, its text colour and its display
// mode, so that tests and screens can read the screen as text.
#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"
#include "runtime/number.h"

namespace sora::platform {

// One text cell. A double-byte character fills two cells: the first holds it, the second is marked
// as its continuation.
struct Cell {
  std::string ch;         // "" for an empty cell
  bool continuation = false;
  int color = 7;          // text colour code it was written with
  int background = 0;    // background colour code then in force
  int mode = 4;           // display mode then in force
  bool operator==(const Cell&) const = default;
};

// A saved rectangle of cells and the pixels under them.
struct CellBlock {
  int cols = 0, rows = 0;
  std::vector<Cell> cells;
  QImage pixels;
};

// The four values of the text colour setting; kKeep leaves a value as it is.
constexpr int kKeep = INT_MIN;

// What the canvas keeps from one drawing call to the next beside its pixels and cells: the drawing
// table, the text colour setting, the pens, the font and size of graphic text and the drawing
// position. The font size and the drawing area are not in it: they are the window's layout, which
// only the shell and the records menu set.
struct DrawingState {
  ColorTable table{};
  int text = 7, background = 0, third = 15, mode = 4;
  int penWidth = 1;
  LineStyle lineStyle = LineStyle::Solid;
  FillPattern fillPattern = FillPattern::Solid;
  int textSize = 32;
  std::string fontName;
  QPoint pos;
  bool operator==(const DrawingState&) const = default;
};

class Canvas : public Surface {
public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;

  Canvas();

  // Font size 32: cells of 16x33 pixels (40x14 on 640x480); 16: cells of 8x16 (100x37 on 800x600).
  // Other sizes from 8 to 64 follow the same rule (Surface::cellSize). The cell records are emptied,
  // the pixels stay.
  void setFontSize(int size);
  int fontSize() const { return fontSize_; }
  int cellWidth() const { return cellW_; }
  int cellHeight() const { return cellH_; }
  int columns() const;  // cells across the drawing area
  int rows() const;

  // The drawing area: 639x479 (shown as 640x480) for the drills, 800x600 for the records menu.
  // The view holds the coordinates 0..w and 0..h, within the canvas.
  void setDrawingSize(int w, int h);
  QSize viewSize() const { return view_; }

  // Text colour setting: text colour, background colour (drawing table), third colour, display mode
  // (0, 1, 4 or 5; 2 and 3 are refused as an argument failure).
  void color(int text = kKeep, int background = kKeep, int third = kKeep, int mode = kKeep);
  int textColor() const { return text_; }
  int backgroundColor() const { return background_; }
  int thirdColor() const { return third_; }
  int displayMode() const { return mode_; }

  // Put the text cursor (and the drawing position) at cell (col, row) = pixel (col*w, row*h).
  void locate(int col, int row);

  // Text output at the drawing position, advancing it one cell width per byte. No wrapping and no
  // scrolling: text beyond the right or bottom edge is clipped. A character is recorded in the cell
  // nearest to where it was drawn. A transparent blank changes neither pixels nor the record, since
  // what lay beneath stays visible.
  void print(std::string_view text);
  // To the start of the next text row.
  void newline();
  // To the next 14-column print zone (the effect of a "," between print items).
  void nextZone();
  // A number as a print item: sign place, digits, one trailing blank.
  void printNumber(float v);
  void printNumberD(double v);
  void printUsing(std::string_view mask, const std::vector<rt::FormatValue>& values);

  // Clear: the whole surface to the background colour, every cell emptied, position (0,0).
  void cls();

  // Reading the screen as text: n cells from (col,row); empty cells read as blanks, a double-byte
  // character once (its second half at the first cell reads as a blank). A solid fill or a picture
  // that covers a cell's whole rectangle has emptied it.
  std::string textAt(int col, int row, int n) const;
  // A whole text row, trailing blanks removed.
  std::string rowText(int row) const;
  const Cell& cellAt(int col, int row) const;
  // The graphic text drawn on the canvas that still stands, oldest first: a text is forgotten when
  // a solid fill or a picture covers its whole area, or the screen is cleared.
  const std::vector<GraphicText>& graphicTexts() const { return texts_; }

  // Both corner cells included; restoring puts the block's top-left cell at (col, row).
  CellBlock saveCells(int col1, int row1, int col2, int row2) const;
  void restoreCells(const CellBlock& block, int col, int row);

  // Set one entry of the drawing table; it stays set, and what was drawn before keeps its colour.
  void setDrawingColor(int code, int r, int g, int b);

  // Everything of DrawingState as it stands, and put back as it was: the table in place, so that the
  // pictures that share it draw with it too.
  DrawingState drawingState() const;
  void setDrawingState(const DrawingState& state);

  // A blank (black) picture that shares the canvas's colour table.
  std::unique_ptr<Picture> newPicture(int w, int h) const;

  // The font the cells are drawn in at the current size.
  QFont font() const;

protected:
  void covered(const std::vector<Span>& spans) override;
  void drewText(const GraphicText& text) override;

private:
  struct Look;
  Look look() const;
  void putGlyph(std::string_view ch, int cells);
  void record(int col, int row, std::string_view ch, int cells);
  void detach(int col, int row);
  void resetGrid();
  Cell* cellRef(int col, int row);
  int fontSize_ = 32;
  int cellW_ = 16, cellH_ = 33;
  QSize view_{640, 480};
  int text_ = 7, background_ = 0, third_ = 15, mode_ = 4;
  int gridCols_ = 0, gridRows_ = 0;
  std::vector<Cell> cells_;
  std::vector<GraphicText> texts_;
};

// What a part of the program sets to draw with ends with it: the drawing state as it stood when
// this was made is put back when it goes, however that part ended.
class KeptDrawingState {
public:
  explicit KeptDrawingState(Canvas& canvas) : canvas_(canvas), kept_(canvas.drawingState()) {}
  ~KeptDrawingState() { canvas_.setDrawingState(kept_); }
  KeptDrawingState(const KeptDrawingState&) = delete;
  KeptDrawingState& operator=(const KeptDrawingState&) = delete;

private:
  Canvas& canvas_;
  DrawingState kept_;
};

}  // namespace sora::platform
