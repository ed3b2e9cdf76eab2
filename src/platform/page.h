#pragma once
// A page to draw on with the canvas's text-cell and drawing calls: a printed page, a PDF page, or an
// image. Sheets that are both shown and printed are drawn by one routine, so the calls carry the
// canvas's names. Text is drawn as text, so a PDF holds real, searchable characters.
//
// Units: in pixel mode a pixel is a pixel of an image, and 1/96 inch on paper (the size a screen
// pixel has), so a screen layout prints at its screen size; in the other mode coordinates are tenths
// of a millimetre. Colours and display modes follow the window's rules. A page starts with black
// text (colour 0 in display mode 4) on white paper (background 15) in the window's font.
#include <QFont>
#include <QPointF>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "runtime/number.h"

class QPaintDevice;
class QPainter;

namespace sora::platform {

class PrintJob;

enum class ScaleMode { Pixels, TenthsOfMm };

class Page {
public:
  // Draws on a device through a painter of its own, ended when the page goes (images, previews).
  explicit Page(QPaintDevice& device);
  // Draws on a print job's document; draws nothing when the job's printer could not be opened.
  explicit Page(PrintJob& job);
  ~Page();
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

  // Coordinate mapping of the drawing calls and of pos(); text cells follow the font.
  void setScaleMode(ScaleMode mode) { scale_ = mode; }
  ScaleMode scaleMode() const { return scale_; }
  // The drawing area in the current units.
  int width() const;
  int height() const;

  // The font of the text cells: a name (the program's font names stand for installed families, see
  // fontFamilies; another name is a family) and a size in the unit of the window's font sizes; the
  // cells are the window's cells of that size (size 32: 16x33 pixels, size 24: 12x24).
  void setFontName(std::string_view family);
  std::string fontName() const { return family_; }
  void setFontSize(int size);
  int fontSize() const { return size_; }
  // Text cells of the current font in the current units, and how many fit on the page.
  double cellWidth() const;
  double cellHeight() const;
  int columns() const;
  int rows() const;

  // Text colour setting, as on the canvas (display modes 0, 1, 4, 5).
  void color(int text = kKeep, int background = kKeep, int third = kKeep, int mode = kKeep);
  int textColor() const { return text_; }
  int backgroundColor() const { return background_; }
  int thirdColor() const { return third_; }
  int displayMode() const { return mode_; }

  // The whole page in the background colour; position (0,0).
  void cls();
  // Text at the drawing position in cells of the current font, one cell per byte; no wrapping.
  void locate(int col, int row);
  void print(std::string_view text);
  void newline();
  void printNumber(float v);
  void printUsing(std::string_view mask, const std::vector<rt::FormatValue>& values);

  // The drawing position in the current units.
  QPoint pos() const;
  void setPenWidth(int width);  // 1..4 pixels
  int penWidth() const { return penWidth_; }
  void setLineStyle(LineStyle style);
  // Lines and boxes in the current units, in drawing-table colours; as on the canvas, a box
  // includes both corners and each call leaves the position at its end point.
  void line(int x1, int y1, int x2, int y2, int color, LineStyle style = LineStyle::Default);
  void box(int x1, int y1, int x2, int y2, int edge, int fill = kNoFill,
           LineStyle style = LineStyle::Default);

private:
  void setUp(QPaintDevice* device);
  QPointF perUnit() const;  // device pixels per unit, across and down
  QPointF perPixel() const;
  QPointF toDevice(int x, int y) const;
  QRectF unitRect(int x1, int y1, int x2, int y2) const;
  void updateFont();
  void putChar(const QString& ch, int cells);
  QPen pen(int color, LineStyle style) const;
  QPainter* painter() const { return painter_; }

  std::unique_ptr<QPainter> own_;
  QPainter* painter_ = nullptr;
  QPaintDevice* device_ = nullptr;
  bool paper_ = false;
  ScaleMode scale_ = ScaleMode::Pixels;
  std::string family_ = std::string(kWindowFontName);
  int size_ = 32;
  QFont font_;
  double cellW_ = 0, cellH_ = 0, ascent_ = 0;  // device pixels
  int text_ = 0, background_ = 15, third_ = 15, mode_ = 4;
  QPointF pos_{0, 0};  // device pixels
  int penWidth_ = 1;
  LineStyle lineStyle_ = LineStyle::Solid;
};

}  // namespace sora::platform
