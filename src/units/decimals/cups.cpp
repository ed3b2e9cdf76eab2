/*
 * Draws each cup twice by one routine, first bare and then over its water, so that outline and
 * ticks stay on top of the fill. The two small cups are drawn straight into a picture; the big one
 * goes on the screen and is copied off. Both pictures of a pair share size and layout, so showRows
 * can put a band of rows of one over the other.
 */
#include "units/decimals/cups.h"

#include <string>

#include "platform/platform.h"
#include "shared/drill.h"

namespace sora::units::decimals {

using platform::kSameAsEdge;
using platform::pf;
using platform::Picture;
using platform::Surface;

namespace {

constexpr int kWater = 3;

void drawSmallCup(Surface& s) {
  s.setPenWidth(3);
  s.polyline({{2, 2}, {2, 120}, {80, 120}, {80, 2}}, 15);
  s.setPenWidth(1);
  for (int i = 0; i <= 9; ++i) s.line(4, 1 + 12 * i, 8, 1 + 12 * i, 14);
  s.line(4, 61, 12, 61, 14);
}

void drawTube(Surface& s) {
  s.setPenWidth(2);
  s.polyline({{4, 1}, {4, 121}, {0, 121}, {28, 121}, {24, 121}, {24, 1}}, 15);
  s.setPenWidth(1);
  for (int i = 0; i <= 9; ++i) s.line(5, 1 + 12 * i, 7, 1 + 12 * i, 14);
  s.line(5, 61, 9, 61, 14);
}

// The wide cup's labels: 0 at the bottom, 1 to 3 at the whole decilitres with the decilitre sign.
void drawBigCupLabels() {
  auto& s = pf().screen();
  auto& v = shared::vars();
  s.graphicText(20, 314, "0", 13);
  v.SYMBOL_COLOR = 13;
  for (int i = 1; i <= 3; ++i) {
    s.graphicText(20, 330 - 110 * i, std::to_string(i), 13);
    // DL0 takes no arguments: its place goes in through the shared variables, so they are set
    // first.
    v.PEN_X = 40;
    v.PEN_Y = int16_t(330 - 110 * i);
    shared::DL0();
  }
}

// Its walls stand `inner` pixels apart.
void drawBigCup(BigCupLook look) {
  auto& s = pf().screen();
  const int inner = look == BigCupLook::Narrow ? 80 : 137;
  if (look == BigCupLook::Labelled) drawBigCupLabels();
  // Tick 30 falls on the bottom, 16 + 11 x 30 = 346; the whole decilitres lie at 16, 126 and 236,
  // the halves at 71, 181 and 291.
  for (int i = 1; i <= 30; ++i) s.line(0, 16 + 11 * i, 8, 16 + 11 * i, 13);
  for (int i = 0; i <= 2; ++i) s.line(0, 16 + 110 * i, 16, 16 + 110 * i, 13);
  for (int i = 0; i <= 2; ++i) s.line(0, 71 + 110 * i, 12, 71 + 110 * i, 13);
  s.boxBy(0, 0, 1, 346, 15, kSameAsEdge);
  s.boxBy(1, 346, inner, 1, 15, kSameAsEdge);
  s.boxBy(inner + 1, 347, 1, -348, 15, kSameAsEdge);
}

std::unique_ptr<Picture> copyOf(const Surface& from, int w, int h) {
  std::unique_ptr<Picture> p = pf().screen().newPicture(w, h);
  p->drawPicture(from, 0, 0, 0, 0, w, h);
  return p;
}

// A pair drawn into pictures: the drawing, then the water under the same drawing.
Cup drawnPair(int w, int h, void (*draw)(Surface&), int waterX, int waterW) {
  Cup cup{nullptr, pf().screen().newPicture(w, h)};
  Surface& full = *cup.full;
  full.fill(0);
  draw(full);
  // Copied before the fill, or the empty cup would hold water.
  cup.empty = copyOf(full, w, h);
  full.boxBy(waterX, 1, waterW, 118, kWater, kSameAsEdge);
  draw(full);
  return cup;
}

}  // namespace

Cup smallCup() { return drawnPair(88, 122, drawSmallCup, 1, 76); }

Cup tube() { return drawnPair(30, 122, drawTube, 4, 20); }

Cup bigCup(BigCupLook look) {
  constexpr int kW = 140, kH = 350;
  auto& s = pf().screen();
  s.box(0, 0, kW - 1, kH - 1, 0, kSameAsEdge);
  drawBigCup(look);
  Cup cup;
  cup.empty = copyOf(s, kW, kH);
  // 30 tenths of 11 pixels make the 330 rows, so the full cup stands at 3 decilitres.
  s.boxBy(2, 16, look == BigCupLook::Narrow ? 79 : 136, 330, kWater, kSameAsEdge);
  drawBigCup(look);
  cup.full = copyOf(s, kW, kH);
  return cup;
}

void showRows(const Picture& cup, int x, int y, int first, int rows) {
  // Source and target rows move together: with y = 100, row 40 of the picture lands on screen row
  // 140.
  pf().screen().drawPicture(cup, x, y + first, 0, first, cup.width(), rows);
}

}  // namespace sora::units::decimals
