/*
 * Draws the place-value pictures, value bars and number lines for numbers to 1000 and to 10000.
 * Small routines each draw one piece from a corner point; the two constant tables hold them as
 * function pointers beside origins, steps and waits, and drawPlaceValue walks a table from its
 * highest place down. The line routines take their positions from the same tables and share one
 * mapping from value to x. drawZoomedLine wipes the lower screen before it draws, so answer marks
 * have to come after it.
 */
#include "units/numbers/number_pictures.h"

#include <string>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/kit/pixels.h"

namespace sora::units::numbers {

namespace {

using kit::px;
using platform::kNoFill;
using platform::kSameAsEdge;
using platform::LineStyle;
using platform::pf;
using platform::Point;

auto& screen() { return pf().screen(); }

void filled(int x, int y, int w, int h, int color) {
  screen().boxBy(x, y, w, h, color, kSameAsEdge);
}
void outline(int x, int y, int w, int h, int color) { screen().boxBy(x, y, w, h, color); }
void down(int x, int y, int n, int color) { screen().line(x, y, x, y + n, color); }
void across(int x, int y, int n, int color) { screen().line(x, y, x + n, y, color); }

// --- The pieces to 1000.

void blockHundred(int x, int y) {
  // The frame starts one pixel earlier and is two larger each way, so it still shows around the
  // fill laid over it.
  outline(x - 1, y - 1, 202, 202, 0);
  filled(x, y, 200, 200, 3);
  // Eleven lines each way make ten by ten cells of 20 pixels; the one for m = 10 falls at 200 and
  // closes the far side.
  for (int m = 0; m <= 10; ++m) {
    across(x, y + 20 * m, 200, 15);
    down(x + 20 * m, y, 200, 15);
  }
}

void blockTen(int x, int y) {
  outline(x - 1, y - 1, 22, 202, 0);
  filled(x, y, 20, 200, 3);
  outline(x, y, 20, 200, 15);
  for (int m = 0; m <= 10; ++m) across(x, y + 20 * m, 20, 15);
}

void blockOne(int x, int y) {
  filled(x, y, 20, 20, 3);
  outline(x, y, 20, 20, 15);
}

void hundredCard(int x, int y) {
  outline(x - 1, y - 1, 122, 122, 0);
  filled(x, y, 120, 120, 4);
  screen().graphicText(x + 16, y + 5, "百", 15, 3, 3);
}

void tenCard(int x, int y) {
  outline(x - 1, y - 1, 62, 62, 0);
  filled(x, y, 60, 60, 5);
  screen().graphicText(x, y - 4, "十", 15, 2, 2);
}

void oneCard(int x, int y) {
  filled(x, y, 20, 20, 15);
  across(x + 4, y + 10, 12, 0);
}

// --- The pieces to 10000: a thousand is ten flats (or ten thousand cards) laid one on the other.

void hundredFlat(int x, int y) {
  // tenRod and oneCell are built on this same 14 by 10 cell, so the pieces keep their true
  // proportions.
  filled(x, y, 140, 100, 3);
  for (int m = 0; m <= 10; ++m) {
    across(x, y + 10 * m, 140, 14);
    down(x + 14 * m, y, 100, 14);
  }
}

// Each flat lies 3 right of and 3 above the one before, which leaves the stepped edge of a cube.
// The first stands at (x + 3, y - 3), the last at (x + 30, y - 30).
void thousandCube(int x, int y) {
  for (int k = 1; k <= 10; ++k) hundredFlat(x + 3 * k, y - 3 * k);
}

void tenRod(int x, int y) {
  filled(x, y, 14, 100, 3);
  outline(x, y, 14, 100, 14);
  for (int m = 0; m <= 10; ++m) across(x, y + 10 * m, 14, 14);
}

void oneCell(int x, int y) {
  filled(x, y, 14, 10, 3);
  outline(x, y, 14, 10, 14);
}

void thousandCard(int x, int y) {
  filled(x, y, 138, 98, 13);
  outline(x, y, 138, 98, 0);
  screen().graphicText(x + 33, y + 12, "千", 1, 2, 2);
}

void thickThousandCard(int x, int y) {
  for (int k = 1; k <= 10; ++k) thousandCard(x + 4 * k, y - 3 * k);
}

void smallHundredCard(int x, int y) {
  filled(x, y, 66, 66, 5);
  outline(x, y, 66, 66, 0);
  screen().graphicText(x + 3, y, "百", 14, 2, 2);
}

void smallTenCard(int x, int y) {
  filled(x, y, 40, 40, 6);
  outline(x, y, 40, 40, 0);
  screen().graphicText(x + 5, y + 4, "十", 14, 1, 1);
}

void smallOneCard(int x, int y) {
  filled(x, y, 10, 10, 15);
  across(x + 2, y + 5, 6, 0);
}

// The shadows, from the block-style corner of the piece: a line 100 down and 140 across, or a frame.
void cornerShadow(int x, int y) {
  down(x, y, 100, 0);
  across(x, y + 100, 140, 0);
}
// The cube's first flat stands at (x + 3, y - 3), so this offset puts the lines one pixel left of
// it and one below its foot. It has to follow any change of the step in thousandCube.
void thousandShadow(int x, int y) { cornerShadow(x + 2, y - 2); }
void hundredShadow(int x, int y) { cornerShadow(x - 1, y + 1); }
void tenShadow(int x, int y) { outline(x - 1, y - 1, 16, 102, 0); }

}  // namespace

// Piles of five grow up and to the right, each piece over the last; ones stand in a column.
const NumberDesign kTo1000 = {
    .picture = {.places = {{
                    {.unit = 100,
                     .block = {{20, 220}, {14, -10}, {88, -14}},
                     .card = {{40, 270}, {14, -10}, {128, -54}},
                     .blockPiece = blockHundred,
                     .cardPiece = hundredCard,
                     .waitAfter = 8,
                     .waitAfterEmpty = true},
                    {.unit = 10,
                     .block = {{400, 220}, {14, -10}, {92, -14}},
                     .card = {{380, 300}, {14, -10}, {92, -86}},
                     .blockPiece = blockTen,
                     .cardPiece = tenCard,
                     .waitAfter = 8,
                     .waitAfterEmpty = true},
                    {.unit = 1,
                     .block = {{600, 378}, {0, -26}, {0, -140}},
                     .card = {{606, 374}, {0, -26}, {0, -140}},
                     .blockPiece = blockOne,
                     .cardPiece = oneCard},
                }},
                .placeCount = 3},
    .line = {.x0 = 14,
             .scale = 0.6f,
             .smallTop = 374,
             .largeTop = 370,
             .zeroColumn = 0,
             .endColumn = 35,
             .endLabel = "1000",
             .markerColor = 3,
             .markerTop = 390,
             .markerBase = 410,
             .markerHalf = 8,
             .answerTip = 370,
             .answerTop = 354,
             .answerHalf = 6,
             .zoomTicksAreBoxes = true,
             .zoomX0 = 14,
             .zoomSmallTop = 214,
             .zoomLargeX0 = 46,
             .zoomLargeTop = 210,
             .labelColumn = 1,
             .oddUnit = 100,
             .guideLeft = {46, 224},
             .guideRight = {525, 224},
             .guideOddY = 370,
             .guideEvenY = 372,
             .guideEvenRightExtra = 2,
             .zoomMarkerColor = 3,
             .zoomApexX = 47,
             .zoomApexY = 230,
             .zoomBaseY = 262,
             .answerBox = {34, 270},
             .seqX0 = 52,
             .seqColor = 1,
             .seqLineY = 190},
};

// Thousands three to a column, every piece with its click; the tens wait 0.12 and then 0.08 second
// after their pieces, also when there is none.
const NumberDesign kTo10000 = {
    .picture = {.places = {{
                    {.unit = 1000,
                     .pile = 3,
                     .block = {{20, 104}, {0, 110}, {88, -10}},
                     .card = {{7, 108}, {0, 110}, {88, -10}},
                     .blockPiece = thousandCube,
                     .cardPiece = thickThousandCard,
                     .shadow = thousandShadow,
                     .clickEachPiece = true,
                     .waitEachPiece = 8,
                     .waitAfter = 12},
                    {.unit = 100,
                     .block = {{300, 324}, {5, -18}, {38, -94}},
                     .card = {{340, 344}, {5, -18}, {38, -94}},
                     .blockPiece = hundredFlat,
                     .cardPiece = smallHundredCard,
                     .shadow = hundredShadow,
                     .clickEachPiece = true,
                     .waitEachPiece = 4,
                     .waitAfter = 8},
                    {.unit = 10,
                     .block = {{512, 324}, {10, -7}, {0, -134}},
                     .card = {{500, 354}, {10, -7}, {0, -138}},
                     .blockPiece = tenRod,
                     .cardPiece = smallTenCard,
                     .shadow = tenShadow,
                     .clickEachPiece = true,
                     .waitEachPiece = 2,
                     .waitAfter = 12 + 8,
                     .waitAfterEmpty = true},
                    {.unit = 1,
                     .block = {{600, 380}, {0, -20}, {0, -120}},
                     .card = {{604, 376}, {0, -20}, {0, -120}},
                     .blockPiece = oneCell,
                     .cardPiece = smallOneCard,
                     .clickEachPiece = true},
                }},
                .placeCount = 4},
    .line = {.x0 = 28,
             .scale = 0.06f,
             .smallTop = 384,
             .largeTop = 380,
             .zeroColumn = 1,
             .endColumn = 35,
             .endLabel = "10000",
             .markerColor = 5,
             .markerTop = 398,
             .markerBase = 422,
             .markerHalf = 12,
             .markerSetsTextColor = true,
             .answerTip = 378,
             .answerTop = 358,
             .answerHalf = 10,
             .zoomTicksAreBoxes = false,
             .zoomX0 = 28,
             .zoomSmallTop = 244,
             .zoomLargeX0 = 60,
             .zoomLargeTop = 240,
             .labelColumn = 2,
             .oddUnit = 1000,
             .guideLeft = {60, 256},
             .guideRight = {540, 256},
             .guideOddY = 380,
             .guideEvenY = 380,
             .guideEvenRightExtra = 0,
             .zoomMarkerColor = 5,
             .zoomApexX = 60,
             .zoomApexY = 260,
             .zoomBaseY = 292,
             .answerBox = {46, 300},
             .seqX0 = 44,
             .seqColor = 3,
             .seqLineY = 188},
};

namespace {

// The x of a value on the number line, `offset` pixels beside it.
int lineX(const LineDesign& l, double v, int offset = 0) {
  // Value 500 falls at 14 + 0.6 * 500 = 314 on the line to 1000, and 5000 at 28 + 0.06 * 5000 =
  // 328 on the line to 10000.
  return px(float(l.x0 + offset) + l.scale * float(v));
}

void triangle(Point apex, Point left, Point right, int color) {
  screen().polyline({apex, left, right, apex}, color);
}

}  // namespace

// For 3456 and unit 100, 34 MOD 10 gives 4. Places above the table's highest are dropped, so 1000
// gives no piece in a table that begins at 100.
int placeDigit(const PicturePlace& place, int n) { return n / place.unit % 10; }

// The flag is read for each piece but set only after the last place, so a whole picture has its
// shadows or none. It then stays up until the caller lowers it.
void drawPlaceValue(const NumberDesign& d, int n, PictureStyle style, bool& shown) {
  const bool card = style == PictureStyle::Card;
  for (int p = 0; p < d.picture.placeCount; ++p) {
    const PicturePlace& place = d.picture.places[size_t(p)];
    const int count = placeDigit(place, n);
    for (int m = 1; m <= count; ++m) {
      // With piles of 5 the 7th piece gets i = 1 and j = 1; as a hundred block in kTo1000 it
      // stands at (20 + 14 + 88, 220 - 10 - 14) = (122, 196).
      const int i = (m - 1) % place.pile, j = (m - 1) / place.pile;
      const Point blockAt = place.block.at(i, j);
      // The shadow takes the block corner in card style too, and goes first so that the piece lies
      // over it. kTo1000 names no shadow routines, hence the null test.
      if (!shown && place.shadow) place.shadow(blockAt.x(), blockAt.y());
      const Point at = card ? place.card.at(i, j) : blockAt;
      (card ? place.cardPiece : place.blockPiece)(at.x(), at.y());
      if (place.clickEachPiece) {
        shared::PI0();
        if (place.waitEachPiece > 0) pf().wait(place.waitEachPiece);
      }
    }
    if (!place.clickEachPiece && count > 0) shared::PI0();
    // With waitAfterEmpty a 0 keeps its pause: 305 in kTo1000 still rests 0.08 second at the empty
    // tens.
    if (place.waitAfter > 0 && (count > 0 || place.waitAfterEmpty)) pf().wait(place.waitAfter);
  }
  shown = true;
}

void drawValueBar(int n, int x0, int y0, int s) {
  // With s = 5 the ticks stand 50 pixels apart and n = 430 gives a bar of 430 * 5 / 10 = 215,
  // reckoned in float so that no part of a pixel is dropped before px.
  for (int i = 0; i <= 10; ++i) down(x0 + 10 * s * i, y0, 3, 15);
  filled(x0, y0 + 8, px(float(n) * float(s) / 10), 12, 3);
}

void drawNumberLine(const NumberDesign& d) {
  const LineDesign& l = d.line;
  for (int i = 0; i <= 50; ++i) down(l.x0 + 12 * i, l.smallTop, 8, 15);
  // A large tick falls on every fifth small one, starts 4 pixels higher and ends at the same foot,
  // so drawn second it covers it. Its step of 60 pixels is worth 100 or 1000.
  for (int i = 0; i <= 10; ++i) down(l.x0 + 60 * i, l.largeTop, 12, 13);
}

// Both labels take the text colour in force, so the caller sets it first.
void drawEndLabels(const NumberDesign& d) {
  auto& s = screen();
  s.locate(d.line.zeroColumn, 10);
  s.print("0");
  s.locate(d.line.endColumn, 10);
  s.print(d.line.endLabel);
}

void drawMarker(const NumberDesign& d, double v) {
  const LineDesign& l = d.line;
  // In the design to 10000 the marker's colour stays behind as the text colour for whatever is
  // printed next without one of its own.
  if (l.markerSetsTextColor) screen().color(l.markerColor);
  triangle({lineX(l, v), l.markerTop}, {lineX(l, v, -l.markerHalf), l.markerBase},
           {lineX(l, v, l.markerHalf), l.markerBase}, l.markerColor);
}

// y grows downward, so the tip, with the larger y, points down at the line. The typed value is not
// held to the line's range; a larger one puts the mark past the end.
void drawAnswerMark(const NumberDesign& d, double typed, int color) {
  const LineDesign& l = d.line;
  triangle({lineX(l, typed), l.answerTip}, {lineX(l, typed, l.answerHalf), l.answerTop},
           {lineX(l, typed, -l.answerHalf), l.answerTop}, color);
}

void drawAnswerMarkUnderLabels(const NumberDesign& d, double typed, int color) {
  drawAnswerMark(d, typed, color);
  const LineDesign& l = d.line;
  auto& s = screen();
  const int left = lineX(l, typed, -l.answerHalf), right = lineX(l, typed, l.answerHalf);
  const int saved = s.textColor();
  for (const auto& [col, label] : {std::pair{l.zeroColumn, std::string("0")}, std::pair{l.endColumn, std::string(l.endLabel)}}) {
    const int width = int(label.size()) * s.cellWidth();
    const platform::Cell& first = s.cellAt(col, 10);
    // A label is passed over when its first character does not stand in its cell, or when the mark
    // ends before it or begins past it. Without the first test a label not on the screen would
    // appear.
    if (first.ch != label.substr(0, 1) || right < col * s.cellWidth() || left >= col * s.cellWidth() + width) continue;
    s.color(first.color);
    s.locate(col, 10);
    s.print(label);
  }
  s.color(saved);
}

// h is the label at or below v and k counts ticks of u / 10 from the label before that, so k runs
// from 10 to 19. For 437 in kTo1000, level 1 has u = 100, h = 4, k = 43 - 30 = 13; level 2 has u =
// 10, h = 43, k = 437 - 420 = 17. A v below u would make the first label negative.
Zoom zoomOf(const NumberDesign& d, int v, int level) {
  Zoom z;
  z.unit = level % 2 == 1 ? d.line.oddUnit : d.line.oddUnit / 10;
  z.h = v / z.unit;
  z.k = v / (z.unit / 10) - 10 * (z.h - 1);
  return z;
}

void drawZoomedLine(const NumberDesign& d, int v, int level, bool answerBox) {
  const LineDesign& l = d.line;
  auto& s = screen();
  kit::eraseBox(0, 140, 639, 479);
  // The zoom's last ticks (to x 655, or 700 on the line to 10000) fall past the window's right
  // edge, where nothing is seen: only those within it are drawn.
  const int tickWidth = l.zoomTicksAreBoxes ? 1 : 0;
  for (int i = 0; i <= kit::lastWithin(l.zoomX0, 16, 40, tickWidth); ++i) {
    const int x = l.zoomX0 + 16 * i;
    l.zoomTicksAreBoxes ? outline(x, l.zoomSmallTop, 1, 8, 15) : down(x, l.zoomSmallTop, 8, 15);
  }
  // In both designs the first large tick stands 32 pixels, two small ticks, in from the start;
  // from there each tenth small tick gets one.
  for (int i = 0; i <= kit::lastWithin(l.zoomLargeX0, 160, 4, tickWidth); ++i) {
    const int x = l.zoomLargeX0 + 160 * i;
    l.zoomTicksAreBoxes ? outline(x, l.zoomLargeTop, 1, 12, 13) : down(x, l.zoomLargeTop, 12, 13);
  }
  drawNumberLine(d);
  drawEndLabels(d);
  const Zoom z = zoomOf(d, v, level);
  for (int i = 0; i <= 3; ++i) {
    s.locate(l.labelColumn + 10 * i, 5);
    s.print(rt::printItem(float(z.label(i))));
  }
  const bool odd = level % 2 == 1;
  // One label step is 100 * 0.6 or 1000 * 0.06 = 60 pixels at the odd levels, and a tenth of that
  // at the even ones.
  const int perLabel = odd ? 60 : 6;  // pixels of the number line from one label to the next
  const int y = odd ? l.guideOddY : l.guideEvenY;
  const int extra = odd ? 0 : l.guideEvenRightExtra;
  // For 437 at level 1 in kTo1000 the guides end at 14 + 60 * 3 = 194 and 14 + 60 * 6 = 374, the
  // places of 300 and 600, the outer labels.
  s.line(l.guideLeft.x(), l.guideLeft.y(), l.x0 + perLabel * (z.h - 1), y, 3, LineStyle::Dotted);
  s.line(l.guideRight.x(), l.guideRight.y(), l.x0 + perLabel * (z.h + 2) + extra, y, 3,
         LineStyle::Dotted);
  const int apex = l.zoomApexX + 16 * z.k;
  triangle({apex, l.zoomApexY}, {apex - 12, l.zoomBaseY}, {apex + 12, l.zoomBaseY},
           l.zoomMarkerColor);
  // The box is 28 wide and moves with k as the marker does, which keeps it centred under the apex
  // to within a pixel.
  if (answerBox) outline(l.answerBox.x() + 16 * z.k, l.answerBox.y(), 28, 28, 15);
  // This marker stands at v itself, while the zoomed one stands at the small tick at or below v.
  drawMarker(d, v);
}

void drawSequenceBoxes(const NumberDesign& d) {
  const LineDesign& l = d.line;
  for (int i = 0; i <= 5; ++i) {
    const int x = l.seqX0 + 96 * i;
    // Boxes 72 wide at a step of 96 leave 24 pixels for the dotted link; the sixth box has one
    // too, leading on to the right.
    outline(x, 160, 72, 48, l.seqColor);
    screen().line(x + 72, l.seqLineY, x + 96, l.seqLineY, l.seqColor, LineStyle::Dotted);
  }
}

}  // namespace sora::units::numbers
