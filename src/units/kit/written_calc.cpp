/*
 * Supplies the typing fields, number texts and cut drawings of written calculations. Number texts
 * build on numberText(), whose leading blank or minus the later steps allow for. Boxes and
 * outlines come down to lineWithin(), which cuts each side at a room's edges, while filled shapes
 * are cut corner by corner before they are drawn.
 */
#include "units/kit/written_calc.h"

#include <utility>
#include <vector>

#include "platform/platform.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/answer_loop.h"
#include "units/kit/erase.h"
#include "units/kit/pixels.h"

namespace sora::units::kit {

using platform::pf;

Input fieldReader(const EntryField& f) {
  switch (f.entry) {
    case Entry::Line: return numberField(f.col, f.row, f.width);
    case Entry::Pushed: return pushedField(f.col, f.row, f.width);
    case Entry::FullKey: return oneKeyField(f.col, f.row);
    case Entry::LowestFirst: return lowestFirstField(f.col, f.row, f.width);
    case Entry::HalfKey: return halfWidthKeyField(f.col, f.row);
    case Entry::FullLowestFirst: return lowestFirstField(f.col, f.row, f.width, true);
    case Entry::FullPushed: return fullPushedField(f.col, f.row, f.width);
  }
  // Reached by a value outside the enumerators, which is then read as a plain line.
  return numberField(f.col, f.row, f.width);
}

std::string numberText(int32_t value) {
  // Widened first, since negating -2147483648 does not fit in 32 bits.
  const int64_t v = value;
  return (v < 0 ? "-" : " ") + std::to_string(v < 0 ? -v : v);
}

std::string fullWidthText(int32_t value) { return rt::toFullWidth(numberText(value)); }

std::string lastBytes(const std::string& text, int bytes) {
  // Cutting comes before padding, so the result fills the width either way: 45 in full width takes
  // six cells with its blank, so a width of 4 keeps just the digits and 8 adds two blanks in
  // front.
  return rt::padLeft(rt::right(text, bytes), bytes);
}

void printUsingAt(int col, int row, int color, std::string_view mask,
                  const std::vector<rt::FormatValue>& values) {
  auto& s = pf().screen();
  s.color(color);
  s.locate(col, row);
  s.printUsing(mask, values);
}

void writeFullWidth(int col, int row, int32_t value, int bytes) {
  // Erased first, or old digits would show through the blanks of a shorter number.
  eraseCells(col, row, bytes);
  pf().screen().locate(col, row);
  pf().screen().print(lastBytes(fullWidthText(value), bytes));
}

void typedBox(int x, int y, double width, double height, int color, platform::LineStyle style, const Room& room) {
  outlineWithin(room, x, y, x + px(width), y + px(height), color, style);
}

void outlineWithin(const Room& room, int x1, int y1, int x2, int y2, int color, platform::LineStyle style) {
  auto& s = pf().screen();
  const auto inside = [&room](int x, int y) {
    return x >= room.left && x <= room.right && y >= room.top && y <= room.bottom;
  };
  // A room is a rectangle, so two opposite corners inside it put the whole box inside.
  if (inside(x1, y1) && inside(x2, y2)) {
    s.box(x1, y1, x2, y2, color, platform::kNoFill, style);
    return;
  }
  // Each side is cut by itself: with the room's right edge at 30, a box from x 10 to 50 keeps its
  // top and bottom up to 30 and loses its right side.
  for (const Segment& side : {Segment{x1, y1, x2, y1}, Segment{x2, y1, x2, y2}, Segment{x2, y2, x1, y2},
                              Segment{x1, y2, x1, y1}})
    lineWithin(room, side, color, style);
}

void lineWithin(const Room& room, const Segment& line, int color, platform::LineStyle style) {
  if (const auto part = within(room, line)) pf().screen().line(part->x1, part->y1, part->x2, part->y2, color, style);
}

void polygonWithin(const Room& room, const std::vector<platform::Point>& corners, int edge, int fill) {
  using P = std::pair<double, double>;
  std::vector<P> shape;
  for (const platform::Point& c : corners) shape.emplace_back(c.x(), c.y());
  // The shape cut by each edge of the room in turn (an edge: x or y, kept at most or at least a
  // bound): the corners on the room's side of it, and where a side crosses it.
  struct Edge {
    bool alongX, atMost;
    double bound;
  };
  const Edge edges[] = {{true, false, double(room.left)},
                        {true, true, double(room.right)},
                        {false, false, double(room.top)},
                        {false, true, double(room.bottom)}};
  // Each pass cuts what the pass before left. Corners stay fractional until the end, so rounding
  // does not build up; a shape cut away entirely skips the inner loop.
  for (const Edge& e : edges) {
    const auto value = [&e](const P& p) { return e.alongX ? p.first : p.second; };
    const auto inside = [&](const P& p) { return e.atMost ? value(p) <= e.bound : value(p) >= e.bound; };
    std::vector<P> kept;
    for (size_t i = 0; i < shape.size(); ++i) {
      const P& a = shape[i];
      const P& b = shape[(i + 1) % shape.size()];
      if (inside(a)) kept.push_back(a);
      if (inside(a) != inside(b)) {
        // The two ends lie on different sides of the bound, so the divisor is never zero. From 10
        // to 30 with the bound at 15, t is 0.25.
        const double t = (e.bound - value(a)) / (value(b) - value(a));
        kept.emplace_back(a.first + t * (b.first - a.first), a.second + t * (b.second - a.second));
      }
    }
    shape = std::move(kept);
  }
  if (shape.size() < 2) return;
  std::vector<platform::Point> cut;
  for (const P& p : shape) cut.emplace_back(px(p.first), px(p.second));
  pf().screen().polygon(cut, edge, fill);
}

// Unlike polygonWithin(), this draws no edge along the cut, so a shape that runs past the room
// stays open there. The modulo joins the last corner to the first.
void outlineWithin(const Room& room, const std::vector<platform::Point>& corners, int color, platform::LineStyle style) {
  for (size_t i = 0; i < corners.size(); ++i) {
    const platform::Point& a = corners[i];
    const platform::Point& b = corners[(i + 1) % corners.size()];
    lineWithin(room, {a.x(), a.y(), b.x(), b.y()}, color, style);
  }
}

namespace {
constexpr double kBracketAspect = 1.7;
}  // namespace

// Turns count clockwise on the screen: 0.8 is the arc's upper end and 0.2 its lower one, so the arc
// from 0.8 round to 0.2 passes the right-hand side.
void drawBracketArc(int cx, int cy, int radius, int color) {
  pf().screen().arc(cx, cy, radius, color, 0.8, 0.2, kBracketAspect);
}

void drawBracket(int cx, int cy, int radius, int color, int length) {
  drawBracketArc(cx, cy, radius, color);
  // Uses the arc's own aspect so that the line meets its top: radius 10 puts it 17 pixels above
  // cy.
  const int rise = px(radius * kBracketAspect);
  pf().screen().line(cx, cy - rise, cx + length, cy - rise, color);
}

void smallCarry(int x, int y, int32_t value, int color) {
  constexpr double kHalf = 0.5;
  // Width of the leading blank or minus at half size; shifting left by it puts the first digit at
  // x.
  const int blank = int(pf().screen().cellWidth() * kHalf);
  pf().screen().graphicText(x - blank, y, numberText(value), color, kHalf, kHalf);
}

}  // namespace sora::units::kit
