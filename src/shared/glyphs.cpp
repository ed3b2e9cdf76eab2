/*
 * Draws small symbols and two hand outlines from point tables. Symbol tables hold offsets that are
 * added to PEN_X/PEN_Y, which are read but not moved here, so a caller sets them before each
 * symbol that is to stand somewhere new. Key symbols share a routine that fills a closed arrow
 * inside a box; the litre signs, superscripts and cursive letters share one that strokes open
 * lines. The hands ignore PEN_X/PEN_Y and SYMBOL_COLOR: they take a start pixel and a colour and
 * walk relative steps, and the bounds function walks the same steps.
 */
#include "shared/glyphs.h"

#include <QPoint>
#include <vector>

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/vars.h"

namespace sora::shared {

using platform::pf;
using Points = std::vector<QPoint>;

namespace {

// --- Drawing tables: offsets from (PEN_X, PEN_Y), in drawing order.

const Points kRightArrow = {{5, 12}, {19, 12}, {19, 7}, {27, 15}, {19, 23}, {19, 18}, {5, 18}, {5, 13}};
const Points kLeftArrow = {{4, 16}, {12, 8}, {12, 13}, {26, 13}, {26, 18}, {12, 18}, {12, 23}, {4, 15}};
const Points kUpArrow = {{15, 4}, {23, 12}, {18, 12}, {18, 26}, {13, 26}, {13, 12}, {8, 12}, {16, 4}};
const Points kDownArrow = {{14, 4}, {19, 4}, {19, 18}, {24, 18}, {16, 26}, {8, 18}, {13, 18}, {13, 4}};
// The last point of an arrow table also decides where the drawing position is left, so reordering
// the points moves it even if the shape stays the same.
const Points kEnterArrow = {{20, 4},  {20, 13}, {17, 16}, {12, 16}, {12, 10}, {4, 18},  {12, 26},
                            {12, 20}, {19, 20}, {21, 19}, {23, 17}, {24, 15}, {24, 4},  {20, 4}};

const Points kScriptL = {{4, 27}, {6, 27}, {12, 20}, {16, 14}, {16, 8}, {12, 4},
                         {8, 10}, {8, 17}, {12, 26}, {14, 26}, {18, 24}};
const Points kLetterD = {{14, 4},  {12, 8}, {11, 24}, {11, 16}, {7, 16}, {3, 18},
                         {3, 24}, {5, 26}, {9, 26},  {11, 24}, {13, 26}};
// The points of kScriptL moved by (10, -1), which makes room for the d: {4, 27} there is {14, 26}
// here. A change to one shape has to be carried over to the other.
const Points kScriptLAfterD = {{14, 26}, {16, 26}, {22, 19}, {26, 13}, {26, 7}, {22, 3},
                               {18, 9},  {18, 16}, {22, 25}, {24, 25}, {28, 23}};
// The offsets of -2 put the top of the 2 above PEN_Y, so it reaches outside a box that starts
// there.
const Points kSuperscript2 = {{0, 0}, {0, 0}, {2, -2}, {4, -2}, {6, 0}, {6, 2}, {0, 8}, {0, 8}, {6, 8}};
const Points kSuperscript3 = {{3, 5}, {5, 3},  {7, 3},   {9, 5},   {9, 7},  {7, 9}, {5, 9},
                              {7, 9}, {9, 11}, {9, 13}, {7, 15}, {5, 15}, {3, 13}};
const Points kCursiveX1 = {{6, 8}, {8, 6}, {12, 6}, {14, 8}, {14, 16}, {12, 18}, {12, 20}, {6, 26}, {2, 26}};
const Points kCursiveX2 = {{24, 6}, {22, 6}, {16, 12}, {16, 20}, {18, 22}, {18, 24}, {20, 26}, {24, 26}};
const Points kCursiveY = {{0, 8},   {2, 6},   {4, 6},   {6, 8},   {6, 16},  {8, 18},
                          {10, 18}, {14, 14}, {14, 12}, {16, 10}, {16, 6},  {12, 28},
                          {10, 30}, {8, 28},  {6, 26},  {6, 24},  {18, 16}, {20, 16}};

// Relative steps of the hand outlines.
const Points kLeftHandSteps = {
    {10, -60}, {20, -40}, {6, -9},  {20, -20}, {5, -4},   {5, -2},   {5, 0},    {5, 2},   {5, 4},
    {3, 5},    {0, 5},    {-2, 5},  {-20, 20}, {-15, 30}, {-5, 60},  {20, -90}, {30, -30}, {4, -3},
    {16, -8},  {5, -2},   {5, 0},   {5, 2},    {5, 4},    {3, 5},    {0, 5},    {-2, 5},  {-12, 10},
    {-16, 25}, {-7, 25},  {-10, 50}, {10, -50}, {7, -25},  {16, -25}, {20, -17}, {15, -10}, {7, -2},
    {5, 0},    {7, 2},    {5, 4},   {3, 5},    {0, 5},    {-2, 5},   {-20, 20}, {-14, 25}, {-5, 30},
    {-2, 40},  {24, -70}, {30, -46}, {12, -16}, {7, -2},   {5, 0},    {7, 2},    {5, 4},   {3, 5},
    {0, 5},    {-2, 10},  {-24, 50}, {-24, 70}};
const Points kRightHandSteps = {
    {-24, -70}, {-24, -50}, {-2, -10}, {0, -5},   {3, -5},   {5, -4},   {7, -2},    {5, 0},
    {7, 2},     {30, 46},   {12, 16},  {24, 70},  {-2, -40}, {-5, -30}, {-14, -25}, {-20, -20},
    {-2, -5},   {0, -5},    {3, -5},   {5, -4},   {7, -2},   {5, 0},    {7, 2},     {15, 10},
    {20, 17},   {16, 25},   {7, 25},   {10, 50},  {-10, -50}, {-7, -25}, {-16, -25}, {-12, -10},
    {-2, -5},   {0, -5},    {3, -5},   {5, -4},   {5, -2},   {5, 0},    {5, 2},     {16, 8},
    {4, 3},     {30, 30},   {20, 90},  {-5, -60}, {-15, -30}, {-20, -20}, {-2, -5},  {0, -5},
    {3, -5},    {5, -4},    {5, -2},   {5, 0},    {5, 2},    {5, 4},    {20, 20},   {6, 9},
    {20, 40},   {10, 60}};

// --- Helpers.

QPoint pen() { return {vars().PEN_X, vars().PEN_Y}; }

Points atPen(const Points& offsets) {
  Points out;
  out.reserve(offsets.size());
  for (const QPoint& p : offsets) out.push_back(pen() + p);
  return out;
}

// The key symbols and the litre signs read a colour of 0 as white, and keep it.
int brightSymbolColor() {
  // The 15 is stored, not just returned, so a superscript or cursive letter drawn afterwards also
  // comes out in 15 where it would have used 0.
  auto& v = vars();
  if (v.SYMBOL_COLOR == 0) v.SYMBOL_COLOR = 15;
  return int(rt::roundCount(v.SYMBOL_COLOR));
}

int symbolColor() { return int(rt::roundCount(vars().SYMBOL_COLOR)); }

void keySymbol(const Points& arrow) {
  const int color = brightSymbolColor();
  auto& s = pf().screen();
  s.boxBy(vars().PEN_X, vars().PEN_Y, 30, 30, color);
  const Points points = atPen(arrow);
  // Only the frame takes the window's line style; a dotted style left by the caller would break the
  // arrow's edge into dots.
  const platform::LineStyle callersStyle = s.lineStyle();
  s.setLineStyle(platform::LineStyle::Solid);
  s.polygon(points, color, platform::kSameAsEdge);
  s.setLineStyle(callersStyle);
  // With the pen at (100, 66), RY0 ends on offset {5, 13} and leaves the position at (105, 79),
  // inside the symbol. Text meant to follow needs its own placing.
  s.setPos(points.back().x(), points.back().y());
}

// Open strokes with a 2-pixel pen; the pen is 1 pixel again afterwards.
void penStrokes(std::initializer_list<const Points*> strokes, int color) {
  // Each table is a separate polyline, so no line joins the end of one stroke to the start of the
  // next. The width goes back to 1, not to what the caller had set.
  auto& s = pf().screen();
  s.setPenWidth(2);
  for (const Points* stroke : strokes) s.polyline(atPen(*stroke), color);
  s.setPenWidth(1);
}

// A pixel of colour 0 that moves the drawing position to where the text after the sign begins.
void continueAfter(int dx) {
  // Measured from PEN_X/PEN_Y, not from the end of the last stroke, so the text stays on the
  // sign's line.
  const QPoint at = pen() + QPoint(dx, 0);
  pf().screen().pset(at.x(), at.y(), 0);
  pf().screen().setPos(at.x(), at.y());
}

constexpr int kHandPen = 3;

// Drawing and bounds both get their points here, so rounding of X and Y cannot make them differ.
Points handPoints(double X, double Y, const Points& steps) {
  const QPoint start(int(rt::roundCount(X)), int(rt::roundCount(Y)));
  return platform::Surface::steps(start, steps);
}

void hand(double X, double Y, double C, const Points& steps) {
  auto& s = pf().screen();
  const Points points = handPoints(X, Y, steps);
  s.setPenWidth(kHandPen);
  s.polyline(points, int(rt::roundCount(C)));
  s.setPenWidth(1);
  s.setPos(points.back().x(), points.back().y());
}

}  // namespace

void RY0() { keySymbol(kRightArrow); }
void LY0() { keySymbol(kLeftArrow); }
void UY0() { keySymbol(kUpArrow); }
void DY0() { keySymbol(kDownArrow); }
void RK0() { keySymbol(kEnterArrow); }

void LL0() {
  penStrokes({&kScriptL}, brightSymbolColor());
  // The sign's rightmost offset is 18, so 20 leaves a small gap; DL0 reaches 28 and uses 30.
  continueAfter(20);
}

void DL0() {
  penStrokes({&kLetterD, &kScriptLAfterD}, brightSymbolColor());
  continueAfter(30);
}

void K02() { penStrokes({&kSuperscript2}, symbolColor()); }
void K03() { penStrokes({&kSuperscript3}, symbolColor()); }
void X0() { penStrokes({&kCursiveX1, &kCursiveX2}, symbolColor()); }
void Y0() { penStrokes({&kCursiveY}, symbolColor()); }

void YUBIL(double X, double Y, double C) { hand(X, Y, C, kLeftHandSteps); }
void YUBIR(double X, double Y, double C) { hand(X, Y, C, kRightHandSteps); }

platform::Rect handOutlineBounds(bool leftHand, double X, double Y) {
  const Points points = handPoints(X, Y, leftHand ? kLeftHandSteps : kRightHandSteps);
  // A one-pixel rectangle at the first point, widened point by point; starting from an empty one
  // at the origin would not tie the result to the hand.
  QRect bounds(points.front(), points.front());
  for (const QPoint& p : points) bounds |= QRect(p, p);
  // The pen is stamped around each point of the line: one pixel on either side for three.
  const int pen = kHandPen / 2;
  // For a left hand from (100, 200) the points span 100..333 by 63..213, and the result 99..334 by
  // 62..214.
  return bounds.adjusted(-pen, -pen, pen, pen);
}

}  // namespace sora::shared
