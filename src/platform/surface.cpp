#include "platform/surface.h"

#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/failure.h"
#include "runtime/text.h"

namespace sora::platform {

namespace {

constexpr int kMaxSide = 8192;
constexpr int kMaxPen = 4;
// Geometry is held within this range so that no sum of coordinates overflows; anything this far
// out lies far beyond every surface anyway.
constexpr int64_t kFar = int64_t{1} << 28;

int64_t held(int64_t v) { return std::clamp<int64_t>(v, -kFar, kFar); }
int64_t heldReal(double v) {
  if (std::isnan(v)) return 0;
  return int64_t(std::clamp(v, double(-kFar), double(kFar)));
}

int64_t floorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

bool patternHit(FillPattern pattern, int x, int y) {
  switch (pattern) {
    case FillPattern::Cross:
      return (x & 7) == 0 || (y & 7) == 0;
    case FillPattern::Diagonal:
      return ((x + y) & 7) == 0;
    case FillPattern::Solid:
      break;
  }
  return true;
}

// n values of `v` from p: eight at a time, which the compiler writes as wide stores (a plain fill of
// 32-bit values it writes one by one, and the program fills rows of pixels, and their periods while
// recorded, at every erasing).
void fillWith(uint32_t* p, size_t n, uint32_t v) {
  for (; n >= 8; n -= 8, p += 8)
    for (int i = 0; i < 8; ++i) p[i] = v;
  for (; n > 0; --n, ++p) *p = v;
}

// Bounds-checked pixel writes on an RGB32 image. The image is made writable once, here, rather
// than at every row.
// Where the surface records when each pixel was drawn (Surface::recordDrawing), every write notes
// its period there too, and its row's: the period, and the version at which a pixel of it took
// another value (told from what each write replaces, only while recorded).
struct PixelRecord {
  uint32_t* drawn = nullptr;  // none: nothing is recorded
  uint32_t period = 0;
  QRect* area = nullptr;
  Surface::RowDrawn* rows = nullptr;
  uint64_t version = 0;
};
class Pixels {
public:
  explicit Pixels(QImage& image, const PixelRecord& record = {})
      : bits_(image.bits()), stride_(image.bytesPerLine()), w_(image.width()), h_(image.height()),
        drawn_(record.drawn), period_(record.period), area_(record.area), rows_(record.rows),
        version_(record.version) {}
  int width() const { return w_; }
  int height() const { return h_; }
  bool inside(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
  QRgb* row(int y) { return reinterpret_cast<QRgb*>(bits_ + qsizetype(y) * stride_); }
  QRgb at(int x, int y) const { return reinterpret_cast<const QRgb*>(bits_ + qsizetype(y) * stride_)[x]; }

  // One pixel inside the surface.
  void put(int x, int y, QRgb c) {
    QRgb& pixel = row(y)[x];
    if (drawn_) {
      if (pixel != c && rows_[y].version != version_) rows_[y].version = version_;
      drawn_[size_t(y) * w_ + x] = period_;
      widen(y, x, x);
    }
    pixel = c;
  }
  // Pixels x0..x1 of row y, all inside the surface.
  void run(int y, int x0, int x1, QRgb c) {
    if (drawn_) return recordedRun(y, x0, x1, c);
    fillWith(row(y) + x0, size_t(x1 - x0 + 1), c);
  }
  // n pixels of `src` into row y from x0, all inside the surface. While recorded, a row that holds
  // them already is only read.
  void copy(int y, int x0, const QRgb* src, int n) {
    QRgb* const into = row(y) + x0;
    if (!drawn_) {
      std::copy_n(src, n, into);
      return;
    }
    if (std::memcmp(src, into, size_t(n) * sizeof(QRgb)) != 0) {
      rows_[y].version = version_;
      std::copy_n(src, n, into);
    }
    noteRun(y, x0, x0 + n - 1);
  }
  // run() while drawing is recorded.
  void recordedRun(int y, int x0, int x1, QRgb c);
  void noteRun(int y, int x0, int x1) {
    if (!drawn_) return;
    fillWith(drawn_ + size_t(y) * w_ + x0, size_t(x1 - x0 + 1), period_);
    widen(y, x0, x1);
  }
  void widen(int y, int x0, int x1) {
    rows_[y].period = period_;
    if (area_->isNull()) {
      *area_ = QRect(QPoint(x0, y), QPoint(x1, y));
      return;
    }
    if (x0 < area_->left()) area_->setLeft(x0);
    if (x1 > area_->right()) area_->setRight(x1);
    if (y < area_->top()) area_->setTop(y);
    if (y > area_->bottom()) area_->setBottom(y);
  }
  void set(int64_t x, int64_t y, QRgb c) {
    if (inside(x, y)) put(int(x), int(y), c);
  }
  // The pixels of the rectangle x0..x1, y0..y1 (both included) that lie on the surface, a run of
  // each row.
  void rect(int64_t x0, int64_t y0, int64_t x1, int64_t y1, QRgb c) {
    x0 = std::max<int64_t>(x0, 0);
    y0 = std::max<int64_t>(y0, 0);
    x1 = std::min<int64_t>(x1, w_ - 1);
    y1 = std::min<int64_t>(y1, h_ - 1);
    if (x0 > x1) return;
    for (int64_t y = y0; y <= y1; ++y) run(int(y), int(x0), int(x1), c);
  }
  // The square pen of width w, centred on (x, y).
  void stamp(int64_t x, int64_t y, int w, QRgb c) {
    if (w == 1) return set(x, y, c);
    rect(x - (w - 1) / 2, y - (w - 1) / 2, x + w / 2, y + w / 2, c);
  }
  void span(const Span& s, QRgb c, FillPattern pattern) {
    if (pattern == FillPattern::Solid) return run(s.y, s.x0, s.x1, c);
    for (int x = s.x0; x <= s.x1; ++x)
      if (patternHit(pattern, x, s.y)) put(x, s.y, c);
  }

private:
  uchar* bits_;
  qsizetype stride_;
  int w_, h_;
  uint32_t* drawn_;
  uint32_t period_;
  QRect* area_;
  Surface::RowDrawn* rows_;
  uint64_t version_;
};

// Pixels that already hold the colour are only read, a block at a time: an erasing mostly goes
// over what is black already.
void Pixels::recordedRun(int y, int x0, int x1, QRgb c) {
  QRgb* p = row(y) + x0;
  size_t n = size_t(x1 - x0 + 1);
  constexpr size_t kBlock = 16;
  uint32_t changed = 0;
  for (; n >= kBlock; n -= kBlock, p += kBlock) {
    uint32_t other = 0;
    for (size_t i = 0; i < kBlock; ++i) other |= p[i] ^ c;
    if (other) fillWith(p, kBlock, c);
    changed |= other;
  }
  for (; n > 0; --n, ++p) {
    changed |= *p ^ c;
    *p = c;
  }
  if (changed) rows_[y].version = version_;
  noteRun(y, x0, x1);
}

// The rows of a rectangle (both corners included) that lie on a surface of the given size.
std::vector<Span> rectSpans(int64_t x1, int64_t y1, int64_t x2, int64_t y2, QSize size) {
  std::vector<Span> spans;
  const int64_t left = std::max<int64_t>(std::min(x1, x2), 0);
  const int64_t right = std::min<int64_t>(std::max(x1, x2), size.width() - 1);
  const int64_t top = std::max<int64_t>(std::min(y1, y2), 0);
  const int64_t bottom = std::min<int64_t>(std::max(y1, y2), size.height() - 1);
  if (left > right) return spans;
  for (int64_t y = top; y <= bottom; ++y) spans.push_back({int(y), int(left), int(right)});
  return spans;
}

// Runs of one row: consecutive x that pass a test, handed out as spans.
class RunCollector {
public:
  RunCollector(int y, std::vector<Span>& out) : y_(y), out_(out) {}
  ~RunCollector() { close(); }
  void add(int x) {
    if (open_ && x == end_ + 1) {
      end_ = x;
      return;
    }
    close();
    open_ = true;
    start_ = end_ = x;
  }

private:
  void close() {
    if (open_) out_.push_back({y_, start_, end_});
    open_ = false;
  }
  int y_;
  std::vector<Span>& out_;
  bool open_ = false;
  int start_ = 0, end_ = 0;
};

// An ellipse on the pixel grid: the pixels of row y whose centres lie within half a pixel across
// of the curve x^2/rx^2 + y^2/ry^2 = 1.
struct EllipseRows {
  double cx, cy, rx, ry;

  bool span(int64_t y, int64_t& a, int64_t& b) const {
    const double dy = double(y) - cy;
    if (std::abs(dy) > ry) return false;
    const double q = ry > 0 ? dy / ry : 0.0;
    const double half = std::floor(rx * std::sqrt(std::max(0.0, 1.0 - q * q)) + 0.5);
    a = heldReal(cx - half);
    b = heldReal(cx + half);
    return true;
  }
  // The outline of pen width w: the pixels of the row that have an outside pixel within w steps
  // across or down. Gives [a, l] and [r, b]; the two may overlap.
  bool edge(int64_t y, int w, int64_t& a, int64_t& l, int64_t& r, int64_t& b) const {
    if (!span(y, a, b)) return false;
    l = a + w - 1;
    r = b - w + 1;
    for (int k = 1; k <= w; ++k) {
      for (int64_t near : {y - k, y + k}) {
        int64_t na, nb;
        if (!span(near, na, nb)) {
          l = b;
          r = a;
        } else {
          l = std::max(l, na - 1);
          r = std::min(r, nb + 1);
        }
      }
    }
    l = std::min(l, b);
    r = std::max(r, a);
    return true;
  }
  // A pixel's offset from the centre, squeezed onto a circle so that turns measure alike.
  std::pair<double, double> round(int64_t x, int64_t y) const {
    const double dx = double(x) - cx, dy = double(y) - cy;
    return (rx > 0 && ry > 0) ? std::pair{dx * ry, dy * rx} : std::pair{dx, dy};
  }
  QPoint pointAt(double turn) const {
    const double a = turn * 2 * std::numbers::pi;
    return QPoint(int(held(std::lround(cx + rx * std::cos(a)))),
                  int(held(std::lround(cy + ry * std::sin(a)))));
  }
};

// A clockwise stretch of turns; equal ends mean the whole turn. A direction lies within it when it
// is clockwise of the start and anticlockwise of the end (half-plane tests on the screen, where y
// grows downwards); a stretch of more than half a turn is the outside of its complement.
struct Turns {
  double start = 0, end = 0;
  double sx = 1, sy = 0, ex = 1, ey = 0;
  bool large = false;

  Turns() = default;
  Turns(double s, double e) : start(s), end(e) {
    const double a = 2 * std::numbers::pi * s, b = 2 * std::numbers::pi * e;
    // Quarter turns come out exact, so a pixel straight below the centre lies on 0.25.
    auto exact = [](double v) { return std::abs(v) < 1e-12 ? 0.0 : v; };
    sx = exact(std::cos(a)), sy = exact(std::sin(a)), ex = exact(std::cos(b)), ey = exact(std::sin(b));
    large = (e > s ? e - s : e + 1 - s) > 0.5;
  }
  bool whole() const { return start == end; }
  bool contains(std::pair<double, double> d) const {
    if (whole()) return true;
    const double afterStart = sx * d.second - sy * d.first;
    const double beforeEnd = d.first * ey - d.second * ex;
    return large ? !(afterStart < 0 && beforeEnd < 0) : (afterStart >= 0 && beforeEnd >= 0);
  }
};

// Any turn into 0 <= t < 1: units draw angles they compute from what a pupil typed, and no value
// may end the program. 1, 2 and -1 are all 0; a turn that is no number is 0 too.
double withinOneTurn(double t) {
  if (!std::isfinite(t)) return 0.0;
  const double wrapped = t - std::floor(t);
  return wrapped >= 1.0 ? 0.0 : wrapped;
}

Turns turnsOf(double startTurn, double endTurn) {
  return Turns(withinOneTurn(startTurn), withinOneTurn(endTurn));
}

EllipseRows ellipseOf(int cx, int cy, int r, double aspect) {
  if (!std::isfinite(aspect)) rt::fail(rt::err::kInvalidArgument, "circle");
  const double rx = std::abs(double(r));
  const double ry = std::min(rx * std::abs(aspect), double(kFar));
  return {double(cx), double(cy), rx, ry};
}

// The visible rows of an ellipse, top to bottom.
std::pair<int64_t, int64_t> visibleRows(const EllipseRows& e, int height) {
  const int64_t top = std::max<int64_t>(heldReal(std::ceil(e.cy - e.ry)), 0);
  const int64_t bottom = std::min<int64_t>(heldReal(std::floor(e.cy + e.ry)), height - 1);
  return {top, bottom};
}

// The filled pixels of an ellipse within a stretch of turns, as spans on the surface.
std::vector<Span> ellipseFill(const EllipseRows& e, Turns turns, QSize size) {
  std::vector<Span> spans;
  const auto [top, bottom] = visibleRows(e, size.height());
  for (int64_t y = top; y <= bottom; ++y) {
    int64_t a, b;
    if (!e.span(y, a, b)) continue;
    a = std::max<int64_t>(a, 0);
    b = std::min<int64_t>(b, size.width() - 1);
    if (turns.whole()) {
      if (a <= b) spans.push_back({int(y), int(a), int(b)});
      continue;
    }
    RunCollector runs(int(y), spans);
    for (int64_t x = a; x <= b; ++x)
      if (turns.contains(e.round(x, y))) runs.add(int(x));
  }
  return spans;
}

// The extremes of an ellipse's stretch of turns, as the points along it show them.
template <class Reached>
void reachOf(const EllipseRows& e, Turns turns, int w, Reached reached) {
  const double length = turns.whole() ? 1.0 : (turns.end > turns.start ? turns.end - turns.start : turns.end + 1 - turns.start);
  constexpr int kPoints = 64;
  for (int i = 0; i <= kPoints; ++i) {
    const QPoint p = e.pointAt(turns.start + length * i / kPoints);
    reached(int64_t(p.x()) - w, int64_t(p.y()) - w, int64_t(p.x()) + w, int64_t(p.y()) + w);
  }
}

// The outline pixels of an ellipse within a stretch of turns.
void ellipseEdge(Pixels& px, const EllipseRows& e, Turns turns, int w, QRgb c) {
  const auto [top, bottom] = visibleRows(e, px.height());
  for (int64_t y = top; y <= bottom; ++y) {
    int64_t a, l, r, b;
    if (!e.edge(y, w, a, l, r, b)) continue;
    auto run = [&](int64_t from, int64_t to) {
      for (int64_t x = std::max<int64_t>(from, 0); x <= std::min<int64_t>(to, px.width() - 1); ++x)
        if (turns.contains(e.round(x, y))) px.set(x, y, c);
    };
    if (l + 1 >= r) {
      run(a, b);
    } else {
      run(a, l);
      run(r, b);
    }
  }
}

// Even-odd fill of a polygon through pixel centres, on the visible rows.
std::vector<Span> polygonSpans(const std::vector<QPoint>& points, QSize size) {
  std::vector<Span> spans;
  if (points.size() < 3) return spans;
  int64_t top = points[0].y(), bottom = points[0].y();
  for (const QPoint& p : points) {
    top = std::min<int64_t>(top, p.y());
    bottom = std::max<int64_t>(bottom, p.y());
  }
  top = std::max<int64_t>(top, 0);
  bottom = std::min<int64_t>(bottom, size.height() - 1);
  std::vector<double> xs;
  for (int64_t y = top; y <= bottom; ++y) {
    xs.clear();
    for (size_t i = 0; i < points.size(); ++i) {
      const QPoint p = points[i], q = points[(i + 1) % points.size()];
      if ((p.y() <= y && y < q.y()) || (q.y() <= y && y < p.y()))
        xs.push_back(p.x() + double(y - p.y()) * (q.x() - p.x()) / double(q.y() - p.y()));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      const int64_t x0 = std::max<int64_t>(heldReal(std::ceil(xs[i])), 0);
      const int64_t x1 = std::min<int64_t>(heldReal(std::floor(xs[i + 1])), size.width() - 1);
      if (x0 <= x1) spans.push_back({int(y), int(x0), int(x1)});
    }
  }
  return spans;
}

// --- Glyphs: every character is drawn once per size into a mask of its text cells and then set
// pixel by pixel, so text is never smoothed and always sits at the same place in its cells.

struct Glyph {
  int w = 0, h = 0;
  std::vector<uint8_t> on;
  // The same pixels as runs along the rows, for text at its own size (all printed text).
  std::vector<Span> runs;
  // The box of its lit pixels in its cells (none for a blank).
  QRect ink;
};

Glyph renderGlyph(const QString& ch, int cells, int pixelSize, std::string_view fontName) {
  const QSize cell = Surface::cellSize(pixelSize);
  Glyph g;
  g.w = cell.width() * cells;
  g.h = cell.height();
  QImage canvas(g.w, g.h, QImage::Format_RGB32);
  canvas.fill(Qt::black);
  const QFont font = Surface::namedFont(fontName, pixelSize);
  const QFontMetrics metrics(font);
  // The font's ascent and descent may add up to a little more than the cell; the overshoot is
  // shared between top and bottom.
  const int overshoot = std::max(0, metrics.ascent() + metrics.descent() - g.h);
  const int baseline = metrics.ascent() - overshoot / 2;
  // A stand-in font for a missing glyph may be wider or narrower than the cells: centre it.
  const int left = (g.w - metrics.horizontalAdvance(ch)) / 2;
  {
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setClipRect(0, 0, g.w, g.h);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QPoint(left, baseline), ch);
  }
  g.on.resize(size_t(g.w) * g.h);
  for (int y = 0; y < g.h; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    for (int x = 0; x < g.w; ++x) g.on[size_t(y) * g.w + x] = (row[x] & 0xffffff) != 0;
    RunCollector runs(y, g.runs);
    for (int x = 0; x < g.w; ++x)
      if (g.on[size_t(y) * g.w + x]) runs.add(x);
  }
  for (const Span& run : g.runs) g.ink |= QRect(QPoint(run.x0, run.y), QPoint(run.x1, run.y));
  return g;
}

// The few font names the program draws in, each a small number for the glyph key.
uint64_t fontIndex(std::string_view fontName) {
  static std::vector<std::string> names;
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == fontName) return i;
  names.emplace_back(fontName);
  return names.size() - 1;
}

// One character (its UTF-8 bytes, at most four), its cells, the size and the font, packed into one
// number, so that looking a glyph up costs no text building at every character.
uint64_t glyphKey(std::string_view ch, int cells, int pixelSize, std::string_view fontName) {
  uint64_t bytes = 0;
  for (char c : ch) bytes = bytes << 8 | static_cast<unsigned char>(c);
  return fontIndex(fontName) << 56 | uint64_t(uint16_t(pixelSize)) << 40 | uint64_t(cells & 3) << 36 |
         uint64_t(ch.size()) << 32 | bytes;
}

const Glyph& glyphFor(std::string_view ch, int cells, int pixelSize, std::string_view fontName) {
  auto render = [&] {
    return renderGlyph(QString::fromUtf8(ch.data(), qsizetype(ch.size())), cells, pixelSize, fontName);
  };
  if (ch.size() > 4) {  // never one character; kept apart all the same
    static std::unordered_map<std::string, Glyph> odd;
    std::string key = std::to_string(pixelSize) + ':' + std::to_string(cells) + ':';
    key.append(fontName);
    key += '\n';
    key.append(ch);
    auto it = odd.find(key);
    if (it == odd.end()) it = odd.emplace(std::move(key), render()).first;
    return it->second;
  }
  static std::unordered_map<uint64_t, Glyph> cache;
  // A character is looked up twice in a row (where it reaches, then its pixels): the last one found
  // is kept at hand. The map's elements stay where they are as it grows.
  static uint64_t lastKey = 0;
  static const Glyph* last = nullptr;
  const uint64_t key = glyphKey(ch, cells, pixelSize, fontName);
  if (last && key == lastKey) return *last;
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, render()).first;
  lastKey = key;
  last = &it->second;
  return it->second;
}

// Scales beyond a thousand would only push glyphs off every surface.
double scaleOrOne(double s) { return (std::isfinite(s) && s > 0) ? std::min(s, 1000.0) : 1.0; }

// Copies of one rectangle: where a picture's part lands after both rectangles are clipped.
struct CopyPlan {
  int sx = 0, sy = 0, dx = 0, dy = 0, w = 0, h = 0;
};

CopyPlan planCopy(QSize src, QSize dst, int64_t x, int64_t y, int64_t sx, int64_t sy, int64_t w,
                  int64_t h) {
  if (w < 0) w = src.width() - sx;
  if (h < 0) h = src.height() - sy;
  // Clip the source part to the source, moving the destination with it.
  int64_t left = std::max<int64_t>(sx, 0), top = std::max<int64_t>(sy, 0);
  int64_t right = std::min<int64_t>(sx + w, src.width()), bottom = std::min<int64_t>(sy + h, src.height());
  int64_t dx = held(x) + (left - sx), dy = held(y) + (top - sy);
  // Then clip the destination to the surface, moving the source with it.
  if (dx < 0) left -= dx, dx = 0;
  if (dy < 0) top -= dy, dy = 0;
  right = std::min<int64_t>(right, left + (dst.width() - dx));
  bottom = std::min<int64_t>(bottom, top + (dst.height() - dy));
  CopyPlan plan;
  if (right <= left || bottom <= top) return plan;
  return {int(left), int(top), int(dx), int(dy), int(right - left), int(bottom - top)};
}

}  // namespace

// --- Construction and state

Surface::Surface(int width, int height)
    : table_(std::make_shared<ColorTable>(kDrawingTable)) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
    rt::fail(rt::err::kInvalidArgument, "picture");
  image_ = QImage(width, height, QImage::Format_RGB32);
  image_.fill(kDrawingTable[0]);
}

Surface::Surface(QImage image)
    : image_(image.convertToFormat(QImage::Format_RGB32)),
      table_(std::make_shared<ColorTable>(kDrawingTable)) {
  if (image_.isNull()) rt::fail(rt::err::kInvalidArgument, "picture");
}

Surface::~Surface() = default;

auto Surface::pixels() {
  if (drawn_.empty()) return Pixels(image_);
  return Pixels(image_, {drawn_.data(), period_, &periodArea_, rowsDrawn_.data(), version_});
}

QRgb Surface::rgb(int code) const {
  if (code < 0 || code > 15) rt::fail(rt::err::kInvalidArgument, "colour");
  return (*table_)[size_t(code)];
}

void Surface::setPenWidth(int width) {
  if (width < 1 || width > kMaxPen) rt::fail(rt::err::kInvalidArgument, "pen width");
  penWidth_ = width;
}

void Surface::setLineStyle(LineStyle style) {
  lineStyle_ = style == LineStyle::Default ? LineStyle::Solid : style;
}

void Surface::setFillPattern(FillPattern pattern) { fillPattern_ = pattern; }

void Surface::setTextSize(int pixels) {
  if (pixels < 4 || pixels > 256) rt::fail(rt::err::kInvalidArgument, "text size");
  textSize_ = pixels;
}

QStringList fontFamilies(std::string_view name) {
  if (name.empty() || name == kWindowFontName || name == "MS Gothic")
    return {QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"),
            QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans Mono CJK JP"),
            QStringLiteral("VL Gothic"), QStringLiteral("TakaoGothic")};
  if (name == kSheetFontName || name == "MS Mincho")
    return {QStringLiteral("IPAMincho"), QStringLiteral("IPA明朝"),
            QStringLiteral("Noto Serif CJK JP"), QStringLiteral("TakaoMincho")};
  return {QString::fromUtf8(name.data(), qsizetype(name.size()))};
}

QFont Surface::windowFont(int pixelSize) { return namedFont(kWindowFontName, pixelSize); }

QFont Surface::namedFont(std::string_view name, int pixelSize) {
  const QStringList families = fontFamilies(name);
  QFont font(families.front());
  font.setFamilies(families);
  font.setPixelSize(pixelSize);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QSize Surface::cellSize(int pixelSize) { return QSize(pixelSize / 2, pixelSize + pixelSize / 32); }

namespace {
// What is drawn in the colour a screen is cleared to is erasing, which the shared erase boxes do a
// little past the edges: it is no shape that reaches anywhere. That is black, and on the window's
// canvas also the background colour of its text (the records menu's grey).
bool erasing(const Surface& s, QRgb color) {
  const auto is = [&](int code) { return (color | 0xff000000u) == (s.rgb(code) | 0xff000000u); };
  const auto* canvas = dynamic_cast<const Canvas*>(&s);
  return is(0) || (canvas && is(canvas->backgroundColor()));
}
// Whether a shape of this edge and fill draws anything but that: only then does it reach.
bool drawnNotErased(const Surface& s, int edge, int fill) {
  return !erasing(s, s.rgb(edge)) || (fill != kNoFill && !erasing(s, s.rgb(fill == kSameAsEdge ? edge : fill)));
}
}  // namespace

// Held within the far range, so that no coordinate of the rectangle overflows.
void Surface::reached(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  const QRect r(QPoint(int(held(std::min(x1, x2))), int(held(std::min(y1, y2)))),
                QPoint(int(held(std::max(x1, x2))), int(held(std::max(y1, y2)))));
  reach_ = reach_.isNull() ? r : reach_.united(r);
}

// The glyph's lit pixels as they would stand before clipping, scaled as drawn: a text past an edge
// is cut as a shape is.
void Surface::reachedText(int64_t x, int64_t y, std::string_view ch, int cells, int pixelSize, QRgb color,
                          double xScale, double yScale) {
  if (erasing(*this, color)) return;
  size_t at = 0;
  const char32_t cp = rt::nextChar(ch, at);
  if (cp < 0x20) return;
  const QRect ink = glyphFor(ch.substr(0, at), cells, pixelSize, fontName_).ink;
  if (ink.isNull()) return;
  reached(x + int64_t(std::floor(ink.left() * xScale)), y + int64_t(std::floor(ink.top() * yScale)),
          x + int64_t(std::ceil((ink.right() + 1) * xScale)) - 1, y + int64_t(std::ceil((ink.bottom() + 1) * yScale)) - 1);
}

void Surface::recordDrawing() {
  if (!drawn_.empty()) return;
  drawn_.assign(size_t(width()) * height(), 0);
  // What was drawn before is not known by row: every row may have changed up to now.
  rowsDrawn_.assign(size_t(height()), {0, version_});
}

uint32_t Surface::newDrawingPeriod() {
  periodArea_ = QRect();
  return ++period_;
}

uint32_t Surface::drawnIn(int x, int y) const {
  if (drawn_.empty() || x < 0 || y < 0 || x >= width() || y >= height()) return 0;
  return drawn_[size_t(y) * width() + x];
}

const uint32_t* Surface::drawnRow(int y) const {
  return drawn_.empty() || y < 0 || y >= height() ? nullptr : drawn_.data() + size_t(y) * width();
}

uint32_t Surface::rowDrawnIn(int y) const {
  return drawn_.empty() || y < 0 || y >= height() ? 0 : rowsDrawn_[size_t(y)].period;
}

uint64_t Surface::rowChangedAt(int y) const {
  return drawn_.empty() || y < 0 || y >= height() ? version_ : rowsDrawn_[size_t(y)].version;
}

void Surface::noteAllDrawn() {
  if (drawn_.empty()) return;
  fillWith(drawn_.data(), drawn_.size(), period_);
  std::fill(rowsDrawn_.begin(), rowsDrawn_.end(), RowDrawn{period_, version_});
  periodArea_ = image_.rect();
}

void Surface::fillRect(const QRect& r, QRgb color) {
  const QRect in = r.intersected(image_.rect());
  if (in.isEmpty()) return;
  Pixels px = pixels();
  for (int y = in.top(); y <= in.bottom(); ++y) px.run(y, in.left(), in.right(), color);
}

// --- Points and lines

void Surface::pset(int x, int y, int color) {
  Pixels px = pixels();
  px.stamp(x, y, penWidth_, rgb(color));
  if (!erasing(*this, rgb(color)))
    reached(int64_t(x) - (penWidth_ - 1) / 2, int64_t(y) - (penWidth_ - 1) / 2, int64_t(x) + penWidth_ / 2,
            int64_t(y) + penWidth_ / 2);
  pos_ = QPoint(x, y);
  touched();
}

int Surface::point(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return -1;
  const QRgb c = image_.pixel(x, y) | 0xff000000u;
  for (size_t i = 0; i < table_->size(); ++i)
    if (((*table_)[i] | 0xff000000u) == c) return int(i);
  return -1;
}

// Walks the line a step at a time along its longer axis, visiting only the steps that can reach
// the surface, so a line from a million pixels away costs no more than one across the surface.
void Surface::strokeLine(QPoint a, QPoint b, QRgb color, bool dotted) {
  Pixels px = pixels();
  const int w = penWidth_;
  if (!erasing(*this, color))
    reached(int64_t(std::min(a.x(), b.x())) - (w - 1) / 2, int64_t(std::min(a.y(), b.y())) - (w - 1) / 2,
            int64_t(std::max(a.x(), b.x())) + w / 2, int64_t(std::max(a.y(), b.y())) + w / 2);
  const int64_t dx = int64_t(b.x()) - a.x(), dy = int64_t(b.y()) - a.y();
  const int64_t steps = std::max(std::llabs(dx), std::llabs(dy));
  if (steps == 0) {
    if (!dotted || (floorDiv(a.x(), w) & 1) == 0) px.stamp(a.x(), a.y(), w, color);
    return;
  }
  const bool alongX = std::llabs(dx) >= std::llabs(dy);
  const int64_t major0 = alongX ? a.x() : a.y(), minor0 = alongX ? a.y() : a.x();
  const int64_t dMajor = alongX ? dx : dy, dMinor = alongX ? dy : dx;
  const int64_t majorLimit = alongX ? px.width() : px.height();
  const int64_t minorLimit = alongX ? px.height() : px.width();
  const int sign = dMajor > 0 ? 1 : -1;
  int64_t first = sign > 0 ? -w - major0 : major0 - (majorLimit + w);
  int64_t last = sign > 0 ? majorLimit + w - major0 : major0 + w;
  first = std::max<int64_t>(first, 0);
  last = std::min<int64_t>(last, steps);
  // The pen stamped at steps next to each other on the same minor coordinate covers one rectangle:
  // each such stretch is drawn as that, a run of each of its rows.
  bool open = false;
  int64_t from = 0, to = 0, at = 0;
  auto close = [&] {
    if (!open) return;
    open = false;
    const int64_t lo = std::min(from, to) - (w - 1) / 2, hi = std::max(from, to) + w / 2;
    if (alongX)
      px.rect(lo, at - (w - 1) / 2, hi, at + w / 2, color);
    else
      px.rect(at - (w - 1) / 2, lo, at + w / 2, hi, color);
  };
  if (dMinor == 0 && !dotted) {
    // A level or an upright line: one stretch.
    if (first <= last && minor0 >= -w && minor0 <= minorLimit + w) {
      open = true;
      from = major0 + sign * first, to = major0 + sign * last, at = minor0;
    }
    return close();
  }
  if (!dotted && w > 1) {
    // The squares of a thick pen along a slanted line overlap. A row meets the squares of one
    // stretch of steps (the rows are passed in order along the line), whose pixels there make one
    // run: each row is drawn once, from the extent the squares give it.
    const int64_t top = std::max<int64_t>(int64_t(std::min(a.y(), b.y())) - (w - 1) / 2, 0);
    const int64_t bottom = std::min<int64_t>(int64_t(std::max(a.y(), b.y())) + w / 2, px.height() - 1);
    if (top > bottom) return;
    thread_local std::vector<std::pair<int64_t, int64_t>> extents;
    extents.assign(size_t(bottom - top + 1), {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()});
    for (int64_t i = first; i <= last; ++i) {
      const int64_t major = major0 + sign * i;
      const int64_t minor = minor0 + int64_t(std::floor(double(i) * double(dMinor) / double(steps) + 0.5));
      if (minor < -w || minor > minorLimit + w) continue;
      const int64_t x = alongX ? major : minor, y = alongX ? minor : major;
      for (int64_t row = std::max(y - (w - 1) / 2, top); row <= std::min(y + w / 2, bottom); ++row) {
        auto& [left, right] = extents[size_t(row - top)];
        left = std::min(left, x - (w - 1) / 2);
        right = std::max(right, x + w / 2);
      }
    }
    for (size_t k = 0; k < extents.size(); ++k)
      if (extents[k].first <= extents[k].second)
        px.rect(extents[k].first, top + int64_t(k), extents[k].second, top + int64_t(k), color);
    return;
  }
  for (int64_t i = first; i <= last; ++i) {
    const int64_t major = major0 + sign * i;
    // Dots follow the pixel grid, so edges drawn twice (a flat box) stay dotted.
    if (dotted && (floorDiv(major, w) & 1) != 0) {
      close();
      continue;
    }
    const int64_t minor = minor0 + int64_t(std::floor(double(i) * double(dMinor) / double(steps) + 0.5));
    if (minor < -w || minor > minorLimit + w) {
      close();
      continue;
    }
    if (open && minor == at) {
      to = major;
      continue;
    }
    close();
    open = true;
    from = to = major, at = minor;
  }
  close();
}

void Surface::line(int x1, int y1, int x2, int y2, int color, LineStyle style) {
  const QRgb c = rgb(color);
  const LineStyle s = style == LineStyle::Default ? lineStyle_ : style;
  strokeLine(QPoint(x1, y1), QPoint(x2, y2), c, s == LineStyle::Dotted);
  pos_ = QPoint(x2, y2);
  touched();
}

void Surface::lineTo(int x, int y, int color, LineStyle style) {
  line(pos_.x(), pos_.y(), x, y, color, style);
}

// --- Boxes

QRgb Surface::rgbOrFill(int fill, int edge) const { return rgb(fill == kSameAsEdge ? edge : fill); }

void Surface::fillSpans(const std::vector<Span>& spans, QRgb color, bool solid) {
  Pixels px = pixels();
  const FillPattern pattern = solid ? FillPattern::Solid : fillPattern_;
  for (const Span& s : spans) px.span(s, color, pattern);
  if (pattern == FillPattern::Solid && !spans.empty()) covered(spans);
}

void Surface::box(int x1, int y1, int x2, int y2, int edge, int fill, LineStyle style) {
  const QRgb edgeColor = rgb(edge);
  const LineStyle s = style == LineStyle::Default ? lineStyle_ : style;
  if (drawnNotErased(*this, edge, fill))
    reached(x1, y1, x2, y2);
  if (fill != kNoFill) {
    const QRgb inside = rgbOrFill(fill, edge);
    fillSpans(rectSpans(x1, y1, x2, y2, image_.size()), inside, fill == kSameAsEdge);
  }
  // The edges are walked within reach of the surface only, so they are clipped before drawing.
  const int pad = penWidth_ + 1;
  auto near = [&](int v, int limit) { return int(std::clamp<int64_t>(v, -pad, int64_t(limit) + pad)); };
  const int l = near(std::min(x1, x2), width()), r = near(std::max(x1, x2), width());
  const int t = near(std::min(y1, y2), height()), b = near(std::max(y1, y2), height());
  const bool dotted = s == LineStyle::Dotted;
  // A box filled in its edge colour holds the edges of a one-pixel pen already; they reach as
  // drawn.
  if (fill == kSameAsEdge && penWidth_ == 1) {
    if (!erasing(*this, edgeColor)) reached(l, t, r, b);
    pos_ = QPoint(x2, y2);
    touched();
    return;
  }
  strokeLine(QPoint(l, t), QPoint(r, t), edgeColor, dotted);
  strokeLine(QPoint(l, b), QPoint(r, b), edgeColor, dotted);
  strokeLine(QPoint(l, t), QPoint(l, b), edgeColor, dotted);
  strokeLine(QPoint(r, t), QPoint(r, b), edgeColor, dotted);
  pos_ = QPoint(x2, y2);
  touched();
}

void Surface::boxBy(int x, int y, int dx, int dy, int edge, int fill, LineStyle style) {
  box(x, y, int(held(int64_t(x) + dx)), int(held(int64_t(y) + dy)), edge, fill, style);
}

// --- Polylines and polygons

std::vector<QPoint> Surface::steps(QPoint start, const std::vector<QPoint>& relative) {
  std::vector<QPoint> points{start};
  int64_t x = start.x(), y = start.y();
  for (const QPoint& step : relative) {
    x = held(x + step.x());
    y = held(y + step.y());
    points.emplace_back(int(x), int(y));
  }
  return points;
}

void Surface::polyline(const std::vector<QPoint>& points, int color, bool closed, LineStyle style) {
  const QRgb c = rgb(color);
  if (points.empty()) return;
  const bool dotted = (style == LineStyle::Default ? lineStyle_ : style) == LineStyle::Dotted;
  if (points.size() == 1) strokeLine(points[0], points[0], c, dotted);
  for (size_t i = 0; i + 1 < points.size(); ++i) strokeLine(points[i], points[i + 1], c, dotted);
  if (closed && points.size() > 2) strokeLine(points.back(), points.front(), c, dotted);
  pos_ = points.back();
  touched();
}

void Surface::polygon(const std::vector<QPoint>& points, int edge, int fill) {
  rgb(edge);
  if (points.empty()) return;
  if (drawnNotErased(*this, edge, fill))
    for (const QPoint& p : points) reached(p.x(), p.y(), p.x(), p.y());
  if (fill != kNoFill)
    fillSpans(polygonSpans(points, image_.size()), rgbOrFill(fill, edge), fill == kSameAsEdge);
  polyline(points, edge, true);
}

// --- Circles, arcs and sectors

// The whole turn: an arc that ends where it starts.
void Surface::circle(int cx, int cy, int r, int color, double aspect) { arc(cx, cy, r, color, 0.0, 0.0, aspect); }

void Surface::disc(int cx, int cy, int r, int edge, int fill, double aspect) {
  sector(cx, cy, r, edge, fill, 0.0, 0.0, aspect);
}

void Surface::arc(int cx, int cy, int r, int color, double startTurn, double endTurn,
                  double aspect) {
  const QRgb c = rgb(color);
  const Turns turns = turnsOf(startTurn, endTurn);
  Pixels px = pixels();
  const EllipseRows e = ellipseOf(cx, cy, r, aspect);
  if (!erasing(*this, c)) reachOf(e, turns, penWidth_, [this](auto... v) { reached(v...); });
  ellipseEdge(px, e, turns, penWidth_, c);
  pos_ = QPoint(cx, cy);
  touched();
}

void Surface::sector(int cx, int cy, int r, int edge, int fill, double startTurn, double endTurn,
                     double aspect) {
  const QRgb edgeColor = rgb(edge);
  const Turns turns = turnsOf(startTurn, endTurn);
  const EllipseRows e = ellipseOf(cx, cy, r, aspect);
  if (fill != kNoFill)
    fillSpans(ellipseFill(e, turns, image_.size()), rgbOrFill(fill, edge), fill == kSameAsEdge);
  if (drawnNotErased(*this, edge, fill))
    reachOf(e, turns, penWidth_, [this](auto... v) { reached(v...); });
  Pixels px = pixels();
  ellipseEdge(px, e, turns, penWidth_, edgeColor);
  if (!turns.whole()) {
    strokeLine(QPoint(cx, cy), e.pointAt(turns.start), edgeColor, false);
    strokeLine(QPoint(cx, cy), e.pointAt(turns.end), edgeColor, false);
  }
  pos_ = QPoint(cx, cy);
  touched();
}

// --- Flood fill

// Scanline fill with an explicit stack: the region is found first (every pixel not of the border
// colour that is reachable across and down), then painted, so a hatch pattern or a fill colour
// equal to what lies beneath cannot confuse the search.
void Surface::paint(int x, int y, int fill, int border) {
  const QRgb fillColor = rgb(fill);
  const QRgb borderColor = rgb(border) | 0xff000000u;
  pos_ = QPoint(x, y);
  Pixels px = pixels();
  if (!px.inside(x, y)) return;
  auto open = [&](int xx, int yy, const std::vector<uint8_t>& seen) {
    return !seen[size_t(yy) * px.width() + xx] && (px.at(xx, yy) | 0xff000000u) != borderColor;
  };
  std::vector<uint8_t> seen(size_t(px.width()) * px.height(), 0);
  if (!open(x, y, seen)) return;
  std::vector<Span> region;
  std::vector<QPoint> stack{QPoint(x, y)};
  while (!stack.empty()) {
    const QPoint seed = stack.back();
    stack.pop_back();
    const int sy = seed.y();
    if (!open(seed.x(), sy, seen)) continue;
    int left = seed.x(), right = seed.x();
    while (left > 0 && open(left - 1, sy, seen)) --left;
    while (right + 1 < px.width() && open(right + 1, sy, seen)) ++right;
    std::fill_n(seen.begin() + ptrdiff_t(size_t(sy) * px.width() + left), right - left + 1, 1);
    region.push_back({sy, left, right});
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= px.height()) continue;
      bool inRun = false;
      for (int xx = left; xx <= right; ++xx) {
        const bool o = open(xx, ny, seen);
        if (o && !inRun) stack.emplace_back(xx, ny);
        inRun = o;
      }
    }
  }
  fillSpans(region, fillColor, false);
  touched();
}

// --- Text as graphics

void Surface::drawGlyph(int x, int y, std::string_view ch, int cells, int pixelSize, QRgb color,
                        double xScale, double yScale) {
  const Glyph& g = glyphFor(ch, cells, pixelSize, fontName_);
  Pixels px = pixels();
  if (xScale == 1.0 && yScale == 1.0) {
    for (const Span& run : g.runs) {
      const int64_t yy = int64_t(y) + run.y;
      if (yy < 0 || yy >= px.height()) continue;
      const int64_t a = std::max<int64_t>(int64_t(x) + run.x0, 0);
      const int64_t b = std::min<int64_t>(int64_t(x) + run.x1, px.width() - 1);
      if (a <= b) px.run(int(yy), int(a), int(b), color);
    }
    return;
  }
  const int64_t outW = std::llround(g.w * xScale), outH = std::llround(g.h * yScale);
  const int64_t x0 = std::max<int64_t>(0, -int64_t(x)), y0 = std::max<int64_t>(0, -int64_t(y));
  const int64_t x1 = std::min<int64_t>(outW, int64_t(px.width()) - x);
  const int64_t y1 = std::min<int64_t>(outH, int64_t(px.height()) - y);
  if (x1 <= x0) return;
  // The glyph column under each output column, worked out once for the whole glyph.
  std::vector<int> column(size_t(x1 - x0));
  for (int64_t i = x0; i < x1; ++i) column[size_t(i - x0)] = std::min(g.w - 1, int(double(i) / xScale));
  for (int64_t j = y0; j < y1; ++j) {
    const uint8_t* on = g.on.data() + size_t(std::min(g.h - 1, int(double(j) / yScale))) * g.w;
    for (int64_t i = x0; i < x1; ++i)
      if (on[column[size_t(i - x0)]]) px.put(int(x + i), int(y + j), color);
  }
}

void Surface::graphicText(int x, int y, std::string_view text, int color, double xScale,
                          double yScale) {
  const QRgb c = rgb(color);
  const double sx = scaleOrOne(xScale), sy = scaleOrOne(yScale);
  const int cellW = cellSize(textSize_).width();
  int cellsSoFar = 0, cellsDrawn = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t begin = at;
    const char32_t cp = rt::nextChar(text, at);
    const int cells = rt::charWidth(cp);
    const int64_t left = int64_t(x) + std::llround(cellsSoFar * cellW * sx);
    // Past the right edge nothing more is drawn, but the text reaches on.
    const bool drawn = left < width() && cellsDrawn == cellsSoFar;
    if (cp >= 0x20) {
      reachedText(left, y, text.substr(begin, at - begin), cells, textSize_, c, sx, sy);
      if (drawn) drawGlyph(int(held(left)), y, text.substr(begin, at - begin), cells, textSize_, c, sx, sy);
    }
    cellsSoFar += cells;
    if (drawn) cellsDrawn = cellsSoFar;
  }
  // Held within the far range, as a shape's reach is, so that no corner of it overflows at an edge
  // of the coordinates.
  const QSize cell = cellSize(textSize_);
  const QRect area(int(held(x)), int(held(y)), int(held(std::llround(cellsDrawn * cell.width() * sx))),
                   int(held(std::llround(cell.height() * sy))));
  drewText({std::string(text), QPoint(x, y), color, sx, sy, area});
  touched();
}

// --- Pictures

void Surface::drawPicture(const Surface& src, int x, int y, int sx, int sy, int w, int h) {
  reached(x, y, int64_t(x) + (w < 0 ? int64_t(src.width()) - sx : w) - 1,
          int64_t(y) + (h < 0 ? int64_t(src.height()) - sy : h) - 1);
  const CopyPlan plan = planCopy(src.image_.size(), image_.size(), x, y, sx, sy, w, h);
  if (plan.w == 0) return;
  // A picture drawn onto itself is read from a copy of its part; another is read where it stands.
  const bool self = &src == this;
  const QImage part = self ? src.image_.copy(plan.sx, plan.sy, plan.w, plan.h) : QImage();
  const QImage& from = self ? part : src.image_;
  const int fromX = self ? 0 : plan.sx, fromY = self ? 0 : plan.sy;
  Pixels px = pixels();
  for (int j = 0; j < plan.h; ++j)
    px.copy(plan.dy + j, plan.dx, reinterpret_cast<const QRgb*>(from.constScanLine(fromY + j)) + fromX, plan.w);
  covered(rectSpans(plan.dx, plan.dy, plan.dx + plan.w - 1, plan.dy + plan.h - 1, image_.size()));
  touched();
}

void Surface::drawPictureScaled(const Surface& src, QRect dst, QRect srcRect) {
  const int64_t dw = dst.width(), dh = dst.height();
  if (dw == 0 || dh == 0 || srcRect.width() <= 0 || srcRect.height() <= 0) return;
  reached(dst.x(), dst.y(), int64_t(dst.x()) + dw - (dw > 0 ? 1 : -1), int64_t(dst.y()) + dh - (dh > 0 ? 1 : -1));
  // Destination pixels in [left, left + |dw|), mirrored where the extent is negative.
  const int64_t left = dw > 0 ? dst.x() : int64_t(dst.x()) + dw + 1;
  const int64_t top = dh > 0 ? dst.y() : int64_t(dst.y()) + dh + 1;
  const double stepX = double(srcRect.width()) / double(std::llabs(dw));
  const double stepY = double(srcRect.height()) / double(std::llabs(dh));
  // A shared copy: should src be this surface, the first write detaches and `from` keeps the old.
  const QImage from = src.image_;
  std::vector<Span> spans;
  Pixels px = pixels();
  for (int64_t y = std::max<int64_t>(top, 0); y < std::min<int64_t>(top + std::llabs(dh), height()); ++y) {
    const int64_t j = dh > 0 ? y - top : top + std::llabs(dh) - 1 - y;
    const int64_t v = srcRect.y() + int64_t(std::floor((double(j) + 0.5) * stepY));
    if (v < 0 || v >= from.height()) continue;
    const QRgb* srcRow = reinterpret_cast<const QRgb*>(from.constScanLine(int(v)));
    RunCollector runs(int(y), spans);
    for (int64_t x = std::max<int64_t>(left, 0); x < std::min<int64_t>(left + std::llabs(dw), width()); ++x) {
      const int64_t i = dw > 0 ? x - left : left + std::llabs(dw) - 1 - x;
      const int64_t u = srcRect.x() + int64_t(std::floor((double(i) + 0.5) * stepX));
      if (u < 0 || u >= from.width()) continue;
      px.put(int(x), int(y), srcRow[u]);
      runs.add(int(x));
    }
  }
  covered(spans);
  touched();
}

void Surface::fill(int color) {
  const QRgb c = rgb(color);
  image_.fill(c);
  noteAllDrawn();
  covered(rectSpans(0, 0, width() - 1, height() - 1, image_.size()));
  touched();
}

}  // namespace sora::platform
