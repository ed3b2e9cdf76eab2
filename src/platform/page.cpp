#include "platform/page.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/colors.h"
#include "platform/printer.h"
#include "runtime/failure.h"
#include "runtime/text.h"

namespace sora::platform {

namespace {

constexpr double kScreenDpi = 96.0;
constexpr double kTenthsOfMmPerInch = 254.0;

void checkCode(int code, const char* place) {
  if (code < 0 || code > 15) rt::fail(rt::err::kInvalidArgument, place);
}

// How one cell of text shows under the window's display modes: modes 4 and 5 show the bright half
// of the text table, modes 1 and 5 reverse every colour, and colours 8..15 always show reversed
// (a block of the colour, the character in the background colour).
struct Ink {
  QColor glyph;
  std::optional<QColor> block;
};

Ink inkFor(int text, int background, int mode) {
  const bool bright = mode == 4 || mode == 5;
  const bool reversed = text >= 8 || mode == 1 || mode == 5;
  const int shown = bright ? (text < 8 ? text + 8 : text) : (text < 8 ? text : text - 8);
  const QColor colour = QColor::fromRgb(kTextTable[shown]);
  if (!reversed) return {colour, std::nullopt};
  return {QColor::fromRgb(kDrawingTable[background]), colour};
}

QColor drawingColor(int code) {
  checkCode(code, "Page");
  return QColor::fromRgb(kDrawingTable[code]);
}

}  // namespace

Page::Page(QPaintDevice& device) : own_(std::make_unique<QPainter>()) {
  if (own_->begin(&device)) painter_ = own_.get();
  setUp(&device);
}

Page::Page(PrintJob& job) : painter_(job.painter()) { setUp(job.device()); }

Page::~Page() {
  if (own_ && own_->isActive()) own_->end();
}

void Page::setUp(QPaintDevice* device) {
  device_ = device;
  paper_ = dynamic_cast<QPagedPaintDevice*>(device) != nullptr;
  // Images keep every pixel a colour of the tables, as the canvas does.
  if (painter_) painter_->setRenderHint(QPainter::Antialiasing, false);
  updateFont();
}

// --- Units

QPointF Page::perPixel() const {
  if (!paper_) return {1.0, 1.0};
  return {device_->logicalDpiX() / kScreenDpi, device_->logicalDpiY() / kScreenDpi};
}

QPointF Page::perUnit() const {
  if (scale_ == ScaleMode::Pixels) return perPixel();
  return {device_->logicalDpiX() / kTenthsOfMmPerInch,
          device_->logicalDpiY() / kTenthsOfMmPerInch};
}

QPointF Page::toDevice(int x, int y) const {
  const QPointF s = perUnit();
  return {x * s.x(), y * s.y()};
}

// The device area of the units from (x1,y1) to (x2,y2), both included.
QRectF Page::unitRect(int x1, int y1, int x2, int y2) const {
  const QPointF topLeft = toDevice(std::min(x1, x2), std::min(y1, y2));
  const QPointF bottomRight = toDevice(std::max(x1, x2) + 1, std::max(y1, y2) + 1);
  return QRectF(topLeft, bottomRight);
}

int Page::width() const { return int(device_->width() / perUnit().x()); }
int Page::height() const { return int(device_->height() / perUnit().y()); }

// --- Font and cells

void Page::setFontName(std::string_view family) {
  family_ = std::string(family);
  updateFont();
}

void Page::setFontSize(int size) {
  if (size < 1) rt::fail(rt::err::kInvalidArgument, "Page::setFontSize");
  size_ = size;
  updateFont();
}

// The cells are the window's cells for the same size, so a sheet keeps its screen layout and
// full-width characters take exactly two cells whatever font stands in for a missing glyph.
void Page::updateFont() {
  const QPointF px = perPixel();
  const QStringList families = fontFamilies(family_);
  font_ = QFont(families.front());
  font_.setFamilies(families);
  font_.setPixelSize(std::max(1, int(std::lround(size_ * px.y()))));
  if (!paper_) font_.setStyleStrategy(QFont::NoAntialias);
  const QSize cell = Surface::cellSize(size_);
  cellW_ = cell.width() * px.x();
  cellH_ = cell.height() * px.y();
  ascent_ = QFontMetricsF(font_, device_).ascent();
}

double Page::cellWidth() const { return cellW_ / perUnit().x(); }
double Page::cellHeight() const { return cellH_ / perUnit().y(); }
int Page::columns() const { return int(device_->width() / cellW_); }
int Page::rows() const { return int(device_->height() / cellH_); }

// --- Text

void Page::color(int text, int background, int third, int mode) {
  if (text != kKeep) checkCode(text, "Page::color");
  if (background != kKeep) checkCode(background, "Page::color");
  if (third != kKeep) checkCode(third, "Page::color");
  if (mode != kKeep && mode != 0 && mode != 1 && mode != 4 && mode != 5)
    rt::fail(rt::err::kInvalidArgument, "Page::color");
  if (text != kKeep) text_ = text;
  if (background != kKeep) background_ = background;
  if (third != kKeep) third_ = third;
  if (mode != kKeep) mode_ = mode;
}

void Page::cls() {
  if (painter()) painter()->fillRect(QRect(0, 0, device_->width(), device_->height()),
                                     drawingColor(background_));
  pos_ = {0, 0};
}

void Page::locate(int col, int row) { pos_ = {col * cellW_, row * cellH_}; }

void Page::print(std::string_view text) {
  size_t at = 0;
  while (at < text.size()) {
    const char32_t cp = rt::nextChar(text, at);
    if (cp < 0x20) continue;  // control characters take no cell
    putChar(QString::fromUcs4(&cp, 1), rt::charWidth(cp));
  }
}

// Each character stands at its own cell on an explicit baseline, never through a text layout.
void Page::putChar(const QString& ch, int cells) {
  const QRectF cell(pos_, QSizeF(cells * cellW_, cellH_));
  pos_.rx() += cell.width();
  if (!painter()) return;
  const Ink ink = inkFor(text_, background_, mode_);
  if (ink.block) painter()->fillRect(cell, *ink.block);
  painter()->setFont(font_);
  painter()->setPen(ink.glyph);
  painter()->drawText(QPointF(cell.x(), cell.y() + ascent_), ch);
}

void Page::newline() {
  const double row = std::floor(pos_.y() / cellH_ + 1e-9);
  pos_ = {0, (row + 1) * cellH_};
}

void Page::printNumber(float v) { print(rt::printItem(v)); }

void Page::printUsing(std::string_view mask, const std::vector<rt::FormatValue>& values) {
  print(rt::formatUsing(mask, values));
}

// --- Lines and boxes

QPoint Page::pos() const {
  const QPointF s = perUnit();
  return {int(std::lround(pos_.x() / s.x())), int(std::lround(pos_.y() / s.y()))};
}

void Page::setPenWidth(int width) {
  if (width < 1 || width > 4) rt::fail(rt::err::kInvalidArgument, "Page::setPenWidth");
  penWidth_ = width;
}

void Page::setLineStyle(LineStyle style) {
  if (style != LineStyle::Default) lineStyle_ = style;
}

QPen Page::pen(int color, LineStyle style) const {
  QPen p(drawingColor(color), penWidth_ * perPixel().x());
  const LineStyle used = style == LineStyle::Default ? lineStyle_ : style;
  p.setStyle(used == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
  p.setCapStyle(Qt::SquareCap);
  return p;
}

// A line runs through the middles of its end units, so on an image it covers both end pixels.
void Page::line(int x1, int y1, int x2, int y2, int color, LineStyle style) {
  const QPointF half = perUnit() / 2.0;
  if (painter()) {
    painter()->setPen(pen(color, style));
    painter()->drawLine(toDevice(x1, y1) + half, toDevice(x2, y2) + half);
  }
  pos_ = toDevice(x2, y2);
}

void Page::box(int x1, int y1, int x2, int y2, int edge, int fill, LineStyle style) {
  if (painter()) {
    const QRectF area = unitRect(x1, y1, x2, y2);
    if (fill != kNoFill) painter()->fillRect(area, drawingColor(fill == kSameAsEdge ? edge : fill));
    if (fill != kSameAsEdge) {
      line(x1, y1, x2, y1, edge, style);
      line(x2, y1, x2, y2, edge, style);
      line(x2, y2, x1, y2, edge, style);
      line(x1, y2, x1, y1, edge, style);
    }
  }
  pos_ = toDevice(x2, y2);
}

}  // namespace sora::platform
