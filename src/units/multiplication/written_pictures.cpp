/*
 * Draws the pictures beside written multiplication at fixed pixel positions, from digits the
 * caller has already split by place. The block, band and tally functions paint straight onto the
 * screen, while makeAreaPicture fills a separate picture that the caller then owns. drawBands
 * takes the tops and heights from bandsOf, and both need the same scale.
 */
#include "units/multiplication/written_pictures.h"

#include <cmath>
#include <string_view>

#include "platform/platform.h"

namespace sora::units::written {

using platform::kSameAsEdge;
using platform::pf;

namespace {

// One block: a filled box outlined in black with its place's character in its corner.
void block(int x, int y, int fill, std::string_view mark) {
  auto& s = pf().screen();
  s.box(x, y, x + 30, y + 34, 0, fill);
  s.graphicText(x, y, mark, 3);
}

constexpr int kHundredsFill = 11, kTensFill = 9, kOnesFill = 13;

int roundedHeight(double h) { return int(std::lround(h)); }

}  // namespace

void drawBlockRows(int a, int b, int c, int m, int x0) {
  // Each place starts 30 pixels past the steps of the one before, and an empty place takes no
  // width. With a = 2, b = 1, c = 3 and x0 = 100 the tens start at 154, the ones at 194, and the
  // frame ends at 248.
  const int h = a == 0 ? x0 : x0 + 12 * a + 30;
  const int u = b == 0 ? h : h + 10 * b + 30;
  const int r = c == 0 ? u : u + 8 * c + 30;
  auto& s = pf().screen();
  for (int j = 1; j <= m; ++j) s.box(x0 - 10, 42 * j - 5, r, 42 * j + 37, 14);
  for (int i = 0; i < m; ++i) {
    const int y = 40 + 42 * i;
    // Blocks are 30 wide but step by only 12, 10 or 8, so each one covers most of its left
    // neighbour.
    for (int k = 0; k < a; ++k) block(x0 + 12 * k, y, kHundredsFill, "百");
    for (int k = 0; k < b; ++k) block(h + 10 * k, y, kTensFill, "十");
    for (int k = 0; k < c; ++k) block(u + 8 * k, y, kOnesFill, "一");
  }
}

void drawSplitRows(int first, int second, int m) {
  auto& s = pf().screen();
  const int n = first + second;
  for (int j = 1; j <= m; ++j) s.box(325, 42 * j - 1, 415 + 8 * n, 42 * j + 41, 14);
  for (int i = 0; i < m; ++i) {
    const int y = 45 + 42 * i;
    for (int k = 1; k <= first; ++k) block(330 + 8 * k, y, kOnesFill, "一");
    for (int k = 1; k <= second; ++k) block(370 + 8 * first + 8 * k, y, kOnesFill, "一");
  }
}

std::unique_ptr<platform::Picture> makeAreaPicture() {
  std::unique_ptr<platform::Picture> p = pf().screen().newPicture(300, 300);
  p->box(1, 1, 300, 300, 13, kSameAsEdge);
  for (int i = 1; i <= 109; ++i) {
    p->line(0, 3 * i, 300, 3 * i, 0);
    p->line(3 * i, 0, 3 * i, 300, 0);
  }
  // White goes on after black, since every tenth black line lies on the same pixels.
  for (int i = 0; i <= 11; ++i) p->line(0, 30 * i, 300, 30 * i, 15);
  for (int i = 0; i <= 10; ++i) p->line(30 * i, 0, 30 * i, 330, 15);
  return p;
}

Bands bandsOf(int a100, int a10, int a1, int scale) {
  const bool column = scale != 1;
  Bands b;
  // For a = 234, scale 1 gives heights 2, 12 and 80 at tops 40, 44 and 58; scale 3 gives 3, 18 and
  // 60 at 40, 45 and 65.
  b.onesHigh = roundedHeight((column ? 0.8 : 0.4) * a1);
  b.tensTop = b.onesTop + b.onesHigh + 2;
  b.tensHigh = (column ? 6 : 4) * a10;
  b.hundredsTop = b.tensTop + b.tensHigh + 2;
  b.hundredsHigh = (column ? 30 : 40) * a100;
  return b;
}

void drawBands(const Bands& bands, int x, int scale, int b10, int b1) {
  auto& s = pf().screen();
  const auto band = [&](int top, int high, int color) {
    // The negative width makes the tens part grow leftwards from x.
    s.boxBy(x, top, -10 * scale * b10, high, color, kSameAsEdge);
    if (b1 > 0) s.boxBy(x + 2, top, scale * b1, high, color, kSameAsEdge);
  };
  band(bands.onesTop, bands.onesHigh, 12);
  band(bands.tensTop, bands.tensHigh, 8);
  band(bands.hundredsTop, bands.hundredsHigh, 6);
}

void drawTally(int a10, int a1, int b) {
  auto& s = pf().screen();
  for (int r = 1; r <= b; ++r) {
    const int y = 33 + 40 * r;
    for (int i = 1; i <= a1; ++i) s.line(500 + 10 * i, y, 500 + 10 * i, y + 20, 13);
    for (int j = 1; j <= a10; ++j) s.boxBy(500 - 24 * j, y, 16, 20, 9, kSameAsEdge);
  }
}

}  // namespace sora::units::written
