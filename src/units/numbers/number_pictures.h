#pragma once
// The pictures and number lines of the numbers to 1000 (SU1000) and to 10000 (SU10000): the
// place-value picture in block or card style, the value bar, the number line with its triangle
// marker and answer mark, the zoomed number line and the row of sequence boxes. One design, drawn
// by the same routines from two constant tables (kTo1000, kTo10000) that hold where the two differ.
#include <array>

#include "platform/geometry.h"

namespace sora::units::numbers {

enum class PictureStyle { Block, Card };

// One place of the place-value picture: its pieces stand in piles, piece m (1..digit) at
// i = (m - 1) MOD pile, j = (m - 1) \ pile, with its top-left corner at origin + i * alongPile +
// j * nextPile.
struct PlaceLayout {
  platform::Point origin, alongPile, nextPile;
  platform::Point at(int i, int j) const { return origin + alongPile * i + nextPile * j; }
};
using PieceDrawing = void (*)(int x, int y);

struct PicturePlace {
  int unit = 1;  // 1000, 100, 10 or 1
  int pile = 5;
  PlaceLayout block, card;
  PieceDrawing blockPiece = nullptr, cardPiece = nullptr;
  // Drawn before each piece at its block-style corner while the run's picture flag is down.
  PieceDrawing shadow = nullptr;
  bool clickEachPiece = false;  // else one click for the place, when it has a piece
  int waitEachPiece = 0;        // hundredths of a second after each piece's click
  int waitAfter = 0;            // after the place's pieces
  bool waitAfterEmpty = false;  // that wait also when the place has none
};

struct PictureDesign {
  std::array<PicturePlace, 4> places;
  int placeCount = 0;  // from the highest place
};

struct LineDesign {
  // The number line: value v at x = x0 + scale * v; 51 small ticks 12 apart (colour 15, 8 long)
  // from smallTop, 11 large ones 60 apart (colour 13, 12 long) from largeTop.
  int x0 = 0;
  float scale = 0;
  int smallTop = 0, largeTop = 0;
  int zeroColumn = 0, endColumn = 0;  // of the end labels "0" and `endLabel` in text row 10
  const char* endLabel = "";
  // The triangle marker under the line, pointing up at v.
  int markerColor = 0, markerTop = 0, markerBase = 0, markerHalf = 0;
  bool markerSetsTextColor = false;
  // The answer mark over the line, pointing down at the typed value.
  int answerTip = 0, answerTop = 0, answerHalf = 0;
  // The zoomed line: 41 small ticks 16 apart from zoomX0 (boxes of 1 by 8, or lines 8 long), five
  // large ones 160 apart from zoomLargeX0; its labels at text cells (labelColumn + 10i, 5).
  bool zoomTicksAreBoxes = false;
  int zoomX0 = 0, zoomSmallTop = 0, zoomLargeX0 = 0, zoomLargeTop = 0;
  int labelColumn = 0;
  int oddUnit = 0;  // u at the odd levels (one small tick is u / 10); u / 10 at the even levels
  // The dotted guides (colour 3) from the zoomed line to the stretch it shows on the number line.
  platform::Point guideLeft, guideRight;
  int guideOddY = 0, guideEvenY = 0, guideEvenRightExtra = 0;
  // The zoom marker (apex at zoomApexX + 16k) and the answer box under it.
  int zoomMarkerColor = 0, zoomApexX = 0, zoomApexY = 0, zoomBaseY = 0;
  platform::Point answerBox;  // + (16k, 0), 28 by 28, colour 15
  // The sequence boxes: 72 by 48 from (seqX0 + 96i, 160), dotted 24 to the right at seqLineY.
  int seqX0 = 0, seqColor = 0, seqLineY = 0;
};

struct NumberDesign {
  PictureDesign picture;
  LineDesign line;
};

extern const NumberDesign kTo1000;
extern const NumberDesign kTo10000;

// The place-value picture of n with its clicks and plain waits. The shadows (where the design has
// them) are drawn only while `shown` is false, which the picture then sets: the first picture of
// a question has them.
void drawPlaceValue(const NumberDesign& d, int n, PictureStyle style, bool& shown);
// The digit of n in a place of the picture.
int placeDigit(const PicturePlace& place, int n);

// The value bar of n: a tick every hundred from (x0, y0), s pixels to ten, and the bar of colour 3
// under them.
void drawValueBar(int n, int x0, int y0, int s);

void drawNumberLine(const NumberDesign& d);
void drawEndLabels(const NumberDesign& d);
void drawMarker(const NumberDesign& d, double v);
void drawAnswerMark(const NumberDesign& d, double typed, int color);
// The same, and an end label that it reaches into written again over it in the colour it stands in:
// a mark at the line's end leaves "0" or the end's number whole.
void drawAnswerMarkUnderLabels(const NumberDesign& d, double typed, int color);

// The zoomed line of v at a level: the stretch from u(h - 1) to u(h + 2) around v.
struct Zoom {
  int unit = 0;  // u: a label every u, one small tick u / 10
  int h = 0;     // v \ u
  int k = 0;     // the small ticks from the first label to v
  int label(int i) const { return unit * (h - 1 + i); }
};
Zoom zoomOf(const NumberDesign& d, int v, int level);
// `answerBox`: the box under the zoom marker where the value is asked.
void drawZoomedLine(const NumberDesign& d, int v, int level, bool answerBox);

void drawSequenceBoxes(const NumberDesign& d);

}  // namespace sora::units::numbers
