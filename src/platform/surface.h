#pragma once
// A drawing surface: an RGB image that the drawing calls target with colour codes. The window's
// canvas is one; pictures made at run time and the carried bitmaps are others, so every drawing call
// works on either. Drawing is never antialiased, so every pixel holds a colour of the table (flood
// fill and exact tests depend on it). Everything clips at the edges; huge or negative coordinates are
// never an error.
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colors.h"

namespace sora::platform {

// The font names the program uses, and the installed families that stand for them: the window's
// gothic (IPAGothic) and the diagnosis sheet's mincho (IPAMincho), each with a few fallbacks. Any
// other name is taken as a family of its own.
inline constexpr std::string_view kWindowFontName = "ＭＳ ゴシック";
inline constexpr std::string_view kSheetFontName = "ＭＳ 明朝";
QStringList fontFamilies(std::string_view name);

enum class LineStyle { Default, Solid, Dotted };  // Default: the surface's current style
enum class FillPattern { Solid, Cross, Diagonal };

// A colour code may name "no separate fill": the shape is filled with its edge colour, always solid.
constexpr int kSameAsEdge = -1;
// A colour code for outline-only shapes.
constexpr int kNoFill = -2;

// One row of pixels that a fill covered: x0..x1 (both included) on row y, inside the surface.
struct Span {
  int y, x0, x1;
};

// Graphic text as it was drawn: the text, its top-left pixel, colour code and scales, and the pixels
// its character boxes take (the canvas keeps these, so that tests read graphic text as they read
// cells).
struct GraphicText {
  std::string text;
  QPoint topLeft;
  int color = 0;
  double xScale = 1.0;
  double yScale = 1.0;
  QRect area;
  bool operator==(const GraphicText&) const = default;
};

class Surface {
public:
  Surface(int width, int height);  // black; a size outside 1..8192 is an argument failure
  explicit Surface(QImage image);  // takes a picture as it is (a carried bitmap)
  virtual ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  const QImage& image() const { return image_; }
  QImage& image() { return image_; }

  // The colour table that codes are looked up in; pictures share the canvas's table by default.
  void setColorTable(std::shared_ptr<ColorTable> table) { table_ = std::move(table); }
  const std::shared_ptr<ColorTable>& colorTable() const { return table_; }
  QRgb rgb(int code) const;  // a code outside 0..15 is a failure (argument error)

  // The font name that text is drawn in (the window's font by default); cells keep their size.
  void setFontName(std::string_view name) { fontName_ = std::string(name); }
  const std::string& fontName() const { return fontName_; }

  // The current drawing position, shared with text output on the canvas.
  QPoint pos() const { return pos_; }
  void setPos(int x, int y) { pos_ = QPoint(x, y); }

  // Pen and fill state. Thick pens are square and centred on the line; circle outlines thicken
  // inwards. The fill pattern applies to separate fill colours and flood fill; hatch patterns leave
  // the pixels between their lines as they were.
  void setPenWidth(int width);  // 1..4
  int penWidth() const { return penWidth_; }
  void setLineStyle(LineStyle style);  // the default style for calls that say Default
  LineStyle lineStyle() const { return lineStyle_; }
  void setFillPattern(FillPattern pattern);
  FillPattern fillPattern() const { return fillPattern_; }

  // Pixel height of graphic text at scale 1: the window font's size on the canvas, 16 on pictures.
  void setTextSize(int pixels);
  int textSize() const { return textSize_; }

  // Points. point() gives the code of a pixel's colour, or -1 outside the surface or for a colour
  // not in the table.
  void pset(int x, int y, int color);
  int point(int x, int y) const;

  // Lines; each leaves the drawing position at its end point.
  void line(int x1, int y1, int x2, int y2, int color, LineStyle style = LineStyle::Default);
  void lineTo(int x, int y, int color, LineStyle style = LineStyle::Default);

  // Boxes by two corners, both included. fill: kNoFill for an outline, kSameAsEdge for a box filled
  // solid and edged in one colour, or a code for a separate fill colour in the fill pattern. Leaves
  // the position at (x2, y2).
  void box(int x1, int y1, int x2, int y2, int edge, int fill = kNoFill,
           LineStyle style = LineStyle::Default);
  // A box by a corner and a signed extent: the opposite corner is (x + dx, y + dy).
  void boxBy(int x, int y, int dx, int dy, int edge, int fill = kNoFill,
             LineStyle style = LineStyle::Default);

  // Polylines through absolute points (the position ends at the last point). closed joins the last
  // point to the first; a filled polygon takes an edge and a fill colour.
  void polyline(const std::vector<QPoint>& points, int color, bool closed = false,
                LineStyle style = LineStyle::Default);
  void polygon(const std::vector<QPoint>& points, int edge, int fill = kSameAsEdge);
  // Absolute points from a start point and steps relative to the previous point.
  static std::vector<QPoint> steps(QPoint start, const std::vector<QPoint>& relative);

  // Circles and ellipses: horizontal radius r, vertical radius r * aspect. Each leaves the position
  // at the centre.
  void circle(int cx, int cy, int r, int color, double aspect = 1.0);
  void disc(int cx, int cy, int r, int edge, int fill = kSameAsEdge, double aspect = 1.0);
  // Arcs and sectors between two turns: a turn is a fraction of a full turn measured clockwise on
  // the screen from 3 o'clock (0.25 points down, 0.5 left, 0.75 up); the arc runs clockwise from
  // start to end; equal ends give the whole circle. Any other turn is taken within one turn (1.25
  // is 0.25, -0.25 is 0.75).
  void arc(int cx, int cy, int r, int color, double startTurn, double endTurn, double aspect = 1.0);
  void sector(int cx, int cy, int r, int edge, int fill, double startTurn, double endTurn,
              double aspect = 1.0);

  // Flood fill from (x, y) over every pixel that is not the border colour (neighbours across and
  // down, never diagonal), in the fill colour and the current fill pattern. A start on the border
  // colour does nothing.
  void paint(int x, int y, int fill, int border);

  // Text drawn as graphics at a pixel (top-left of the glyphs), in a drawing colour, with a
  // horizontal and a vertical scale of textSize() (0 or less reads as 1). Nothing behind the glyphs
  // is painted and the drawing position stays.
  void graphicText(int x, int y, std::string_view text, int color, double xScale = 1.0,
                   double yScale = 1.0);

  // Pictures: a part of `src` (source rectangle clipped to it) drawn with its top-left at (x, y);
  // w or h < 0 means to the source's edge.
  void drawPicture(const Surface& src, int x, int y, int sx = 0, int sy = 0, int w = -1, int h = -1);
  // A part of `src` stretched to the destination rectangle (nearest pixel; a negative extent of dst
  // mirrors). Where srcRect reaches outside the source, that share of dst is left as it is.
  void drawPictureScaled(const Surface& src, QRect dst, QRect srcRect);

  // Fill the whole surface with one colour code.
  void fill(int color);

  // Bumped on every change, so a window knows when to repaint.
  uint64_t version() const { return version_; }

  // How far the pictures drawn since forgetReach() reached before they were clipped: points, lines,
  // boxes, polygons, circles and arcs, pictures, and the lit pixels of every character of a text
  // (printed or graphic); empty when none was drawn. A picture or a text that runs off the surface
  // or off the part a window shows is seen here, where its pixels are not. What is drawn in the
  // background colour (an erasing) reaches nowhere.
  QRect reach() const { return reach_; }
  void forgetReach() { reach_ = QRect(); }

  // When each pixel was last drawn, for a test that asks what of an earlier screen still stands as
  // it was drawn then: off, at no cost, until recordDrawing(). Every write of a drawing call then
  // notes the current period at its pixels, whatever colour they take (a text written over itself,
  // a picture drawn again, an erasing); newDrawingPeriod() starts the next period and returns its
  // number. drawnIn gives the period of a pixel's last drawing: 0 for none since recordDrawing(),
  // or outside the surface.
  void recordDrawing();
  uint32_t newDrawingPeriod();
  uint32_t drawingPeriod() const { return period_; }
  // The box of the pixels drawn in the current period (none yet: a null rectangle).
  QRect periodArea() const { return periodArea_; }
  uint32_t drawnIn(int x, int y) const;
  // A row of drawnIn's periods, width() long; null while nothing is recorded.
  const uint32_t* drawnRow(int y) const;
  // What a reader needs to pass over the rows that nothing touched, while drawing is recorded: the
  // period row y was last drawn in (the latest of its drawnRow, 0 for none since recordDrawing()),
  // and the version() during the drawing that last gave a pixel of it another value: a row changed
  // at a version below v holds the pixels it held at v. Unrecorded, or outside the surface: period
  // 0 and the current version (it may have changed).
  uint32_t rowDrawnIn(int y) const;
  uint64_t rowChangedAt(int y) const;
  struct RowDrawn {
    uint32_t period = 0;
    uint64_t version = 0;
  };

  // The window font at a pixel size, and the text cell it is laid out in: size/2 wide per byte,
  // size + size/32 high (16x33 at 32, 8x16 at 16).
  static QFont windowFont(int pixelSize);
  static QSize cellSize(int pixelSize);
  // A font of the program by its name (see fontFamilies) at a pixel size, unsmoothed as the window's.
  static QFont namedFont(std::string_view name, int pixelSize);

protected:
  void touched() { ++version_; }
  // A shape reached from (x1, y1) to (x2, y2), pen included.
  void reached(int64_t x1, int64_t y1, int64_t x2, int64_t y2);
  // The character `ch` (the first of the text) in `cells` cells of the font at pixelSize, its box's
  // top-left at (x, y), magnified by the scales, in `color`: reached where its lit pixels are.
  void reachedText(int64_t x, int64_t y, std::string_view ch, int cells, int pixelSize, QRgb color,
                   double xScale = 1.0, double yScale = 1.0);
  // The pixels of `r` in a colour, clipped, as any drawing call writes them.
  void fillRect(const QRect& r, QRgb color);
  // Notes every pixel as drawn now (while drawing is recorded).
  void noteAllDrawn();
  // Called after an opaque fill or picture covered these pixels, so the canvas can forget the text
  // cells it hid.
  virtual void covered(const std::vector<Span>& /*spans*/) {}
  // Called after graphic text was drawn.
  virtual void drewText(const GraphicText& /*text*/) {}
  // One character in a box of `cells` text cells of the font at pixelSize, with its top-left at
  // (x, y), magnified by the scales; only the glyph's pixels are set.
  void drawGlyph(int x, int y, std::string_view ch, int cells, int pixelSize, QRgb color,
                 double xScale = 1.0, double yScale = 1.0);
  QImage image_;
  std::shared_ptr<ColorTable> table_;
  QPoint pos_{0, 0};
  int penWidth_ = 1;
  LineStyle lineStyle_ = LineStyle::Solid;
  FillPattern fillPattern_ = FillPattern::Solid;
  int textSize_ = 16;
  std::string fontName_ = std::string(kWindowFontName);
  uint64_t version_ = 0;
  QRect reach_;
  std::vector<uint32_t> drawn_;  // the period of each pixel's last drawing, while recorded
  std::vector<RowDrawn> rowsDrawn_;  // of each row, while recorded
  uint32_t period_ = 1;
  QRect periodArea_;

private:
  // The surface's pixels to write, noting the drawing where it is recorded.
  auto pixels();
  QRgb rgbOrFill(int fill, int edge) const;
  void fillSpans(const std::vector<Span>& spans, QRgb color, bool solid);
  void strokeLine(QPoint a, QPoint b, QRgb color, bool dotted);
};

// A picture: a surface made at run time or a carried bitmap.
using Picture = Surface;

// The carried bitmaps, looked up by name without regard to case ("ZU", "car"): the registered ones,
// else an image of that base name under the resource folder ":/pictures". Returns nullptr when there
// is none of that name. The pictures are loaded once and shared.
const Picture* carriedPicture(std::string_view name);
// Register a bitmap under a name (the resources do so at start; tests may add their own).
void registerCarriedPicture(std::string_view name, QImage image);

}  // namespace sora::platform
