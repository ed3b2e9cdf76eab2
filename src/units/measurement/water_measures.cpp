#include "units/measurement/water_measures.h"

#include <vector>

#include "platform/platform.h"
#include "units/kit/click_sound.h"

namespace sora::units::water {

using platform::kSameAsEdge;
using platform::pf;
using platform::Picture;
using platform::Surface;

namespace {

constexpr int kWater = 3;
constexpr int kDecilitre = 12;  // pixels of height in a measure
constexpr int kMeasureW = 102, kMeasureH = 121;
constexpr int kCupH = 40;
constexpr int kBlockSize = 37;

auto& screen() { return pf().screen(); }

void click() { kit::playClick(0, 20); }

void drawMeasure(Surface& s, int x, int y, bool full) {
  s.box(x, y + 1, x + 99, y + 120, full ? kWater : 0, kSameAsEdge);
  s.polyline({{x, y}, {x, y + 120}, {x + 100, y + 120}, {x + 100, y}}, 15);
  for (int i = 0; i <= 9; ++i) s.line(x + 1, y + kDecilitre * i, x + 6, y + kDecilitre * i, 14);
  s.line(x, y + 60, x + 10, y + 60, 15);
}

std::unique_ptr<Picture> measurePicture(bool full) {
  std::unique_ptr<Picture> p = screen().newPicture(kMeasureW, kMeasureH);
  drawMeasure(*p, 0, 0, full);
  return p;
}

// A block of ten by ten little squares with "100" and "ml" in the picture's own font.
std::unique_ptr<Picture> blockPicture(bool full) {
  std::unique_ptr<Picture> p = screen().newPicture(kBlockSize, kBlockSize);
  Surface& b = *p;
  b.fill(full ? kWater : 0);
  for (int i = 0; i <= 9; ++i) {
    b.line(0, 4 * i, kBlockSize, 4 * i, 14);
    b.line(4 * i, 0, 4 * i, kBlockSize, 14);
  }
  b.graphicText(4, 2, "100", 13);
  b.graphicText(18, 18, "ml", 11);
  return p;
}

// The "1" and the script "dl" of a cup's label, as chains of steps.
const std::vector<QPoint> kLetterD = {{-2, 4}, {0, 16}, {0, -8}, {-4, 0}, {-4, 2},
                                      {0, 6},  {2, 2},  {4, 0},  {2, -2}, {2, 2}};
const std::vector<QPoint> kLetterL = {{0, 0}, {6, -8}, {4, -6}, {0, -6}, {-4, -4},
                                      {-4, 6}, {0, 8}, {4, 10}, {2, 0},  {4, -2}};

}  // namespace

int measureX(int slot) { return 20 + 120 * slot; }

QPoint cupOf(int decilitre, int top) {
  const int c = decilitre % 10, r = decilitre / 10;
  return {(c < 5 ? 20 : 40) + 56 * c, top + 48 * r};
}

QPoint countedCup(int i) {
  const int c = (i - 1) % 10, r = (i - 1) / 10;
  return {(c < 5 ? 8 : 24) + 58 * c, 140 + 60 * r};
}

Measures::Measures(const CupLook& look)
    : look_(look), emptyMeasure_(measurePicture(false)), fullMeasure_(measurePicture(true)) {
  if (!look.blocks) return;
  emptyBlock_ = blockPicture(false);
  fullBlock_ = blockPicture(true);
}

void Measures::litreMeasure(int x, int y, bool full) const { drawMeasure(screen(), x, y, full); }

void Measures::cup(QPoint at, bool full) const {
  auto& s = screen();
  const int x = at.x(), y = at.y(), w = look_.width, o = look_.labelOffset;
  if (full) s.box(x, y + 1, x + w - 1, y + kCupH, kWater, kSameAsEdge);
  s.polyline({{x, y}, {x, y + kCupH}, {x + w, y + kCupH}, {x + w, y}}, 15);
  s.polyline({{x + 4 + o, y + 10}, {x + 6 + o, y + 6}, {x + 6 + o, y + 30}}, 13);
  s.polyline(Surface::steps({x + 22 + o, y + 6}, kLetterD), 11);
  s.polyline(Surface::steps({x + 24 + o, y + 28}, kLetterL), 11);
}

void Measures::block(QPoint cupAt, Block kind) const {
  if (kind == Block::None || !look_.blocks) return;
  screen().drawPicture(kind == Block::Full ? *fullBlock_ : *emptyBlock_, cupAt.x() + 2, cupAt.y() + 2);
}

void Measures::wholeLitres(int n, int y) const {
  for (int i = 0; i < n; ++i) litreMeasure(measureX(i), y, true);
}

void Measures::partialMeasure(int slot, int d, int y) const {
  litreMeasure(measureX(slot), y, false);
  if (d > 0)
    screen().drawPicture(*fullMeasure_, measureX(slot), y + 120 - kDecilitre * d, 0, 120 - kDecilitre * d,
                         kMeasureW, kDecilitre * d);
}

void Measures::fiveEmptyMeasures() const {
  for (int i = 0; i < 5; ++i) litreMeasure(measureX(i), kMeasureY, false);
}

void Measures::emptyCupGrid(int top, bool blocks) const {
  for (int k = 0; k < 50; ++k) {
    cup(cupOf(k, top), false);
    if (blocks) block(cupOf(k, top), Block::Empty);
  }
}

void Measures::fullCups(int v, bool blocks) const {
  for (int k = 0; k < v; ++k) {
    cup(cupOf(k), true);
    if (!blocks) continue;
    pf().wait(20);
    block(cupOf(k), Block::Full);
  }
}

void Measures::countCups(int n) const {
  kit::ClickScope sound;
  for (int i = 1; i <= n; ++i) {
    cup(countedCup(i), true);
    click();
  }
}

// Measure m empties from the top a decilitre a cup: after h cups of it, h bands of the empty
// picture stand over it. The last measure holds only the rest of t, so it starts further down.
void Measures::pourOut(int t, bool blocks) const {
  kit::ClickScope sound;
  for (int k = 0; k < t; ++k) {
    const int m = k / 10;
    const int h = m == t / 10 ? 11 - (t - k) : k % 10 + 1;
    screen().drawPicture(*emptyMeasure_, measureX(m), kMeasureY, 0, 0, kMeasureW, kDecilitre * h);
    if (blocks)
      block(cupOf(k), Block::Full);
    else
      cup(cupOf(k), true);
    click();
  }
}

// Measure m fills from the bottom: after j cups it shows the lowest j bands of the full picture,
// its bottom line included. Each cup is cleared and drawn empty again.
void Measures::pourIn(int t, bool blocks) const {
  kit::ClickScope sound;
  for (int k = 0; k < t; ++k) {
    const int m = k / 10, j = k % 10 + 1;
    screen().drawPicture(*fullMeasure_, measureX(m), kMeasureY + 121 - kDecilitre * j, 0, 121 - kDecilitre * j,
                         kMeasureW, kDecilitre * j);
    const QPoint at = cupOf(k);
    screen().box(at.x(), at.y(), at.x() + 47, at.y() + kCupH - 1, 0, kSameAsEdge);
    cup(at, false);
    if (blocks) block(at, Block::Empty);
    click();
  }
}

void Measures::fillInPlace(int k, bool water) const {
  kit::ClickScope sound;
  for (int i = 0; i < k; ++i) {
    const QPoint at = cupOf(i, kMillilitreGridTop);
    if (water)
      cup(at, true);
    else
      block(at, Block::Full);
    click();
  }
}

}  // namespace sora::units::water
