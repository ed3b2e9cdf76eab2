#include "units/measurement/rulers.h"

#include <vector>

#include "platform/platform.h"
#include "shared/drill.h"
#include "units/kit/pixels.h"
#include "units/kit/written_calc.h"

namespace sora::units::rulers {

using platform::kNoFill;
using platform::kSameAsEdge;
using platform::LineStyle;
using platform::pf;

using kit::px;

namespace {

auto& screen() { return pf().screen(); }

constexpr int kBodyWidth = 610;
constexpr int kBodyColor = 13;
constexpr int kMarkColor = 5;
constexpr int kRingRadius = 4;

// Positions offset + step x i for i = first..last.
struct Series {
  int offset = 0;
  int step = 0;
  int first = 1;
  int last = 0;
};

struct Ticks {
  Series at;
  int length = 0;
};

struct Cups {
  int radius = 0;
  Series at;
  double startTurn = 0.95;  // the lower part of a circle, open above
  double endTurn = 0.55;
};

constexpr Series kNone = {0, 0, 1, 0};
constexpr Cups kNoCups = {0, kNone};

// One ruler: its body's height, the tick series drawn in turn, the base line, the ring marks and
// the cup marks around some of them, and the lines across the body at every metre.
struct RulerLook {
  int height = 0;
  std::vector<Ticks> ticks;
  int baseY = 0;
  int baseLength = 0;
  Series rings;
  int markY = 0;  // the centre row of rings and cups
  Cups cups;
  Series metreLines;
};

// Every tick of one ruler is drawn in the body's one tick colour, so the order of the series does
// not change the picture.
const RulerLook& lookOf(Ruler ruler) {
  static const RulerLook kCentimetre = {
      .height = 80,
      .ticks = {{{0, 40, 1, 15}, 24}},
      .baseY = 26,
      .baseLength = 610,
      .rings = {0, 200, 1, 2},
      .markY = 31,
      .cups = {14, {200, 0, 0, 0}},
      .metreLines = kNone,
  };
  static const RulerLook kMillimetre = {
      .height = 60,
      .ticks = {{{0, 4, 0, 152}, 12}, {{0, 20, 1, 30}, 16}, {{0, 40, 1, 15}, 24}},
      .baseY = 26,
      .baseLength = 615,
      .rings = {0, 200, 1, 3},
      .markY = 31,
      .cups = {14, {400, 0, 0, 0}},
      .metreLines = kNone,
  };
  static const RulerLook kThirtyCm = {
      .height = 80,
      .ticks = {{{0, 20, 1, 30}, 24}, {{-10, 20, 1, 30}, 12}},
      .baseY = 24,
      .baseLength = 610,
      .rings = {0, 100, 1, 6},
      .markY = 29,
      .cups = {10, {0, 200, 1, 3}, 0.93, 0.58},
      .metreLines = kNone,
  };
  static const RulerLook kMetreStick = {
      .height = 68,
      .ticks = {{{0, 24, 1, 27}, 12}, {{0, 48, 1, 13}, 21}},
      .baseY = 22,
      .baseLength = 610,
      .rings = {0, 240, 1, 3},
      .markY = 27,
      .cups = {14, {480, 0, 0, 0}},
      .metreLines = {480, 0, 0, 0},
  };
  static const RulerLook kFiveMetre = {
      .height = 60,
      .ticks = {{{0, 12, 1, 60}, 18}},
      .baseY = 19,
      .baseLength = 610,
      .rings = {0, 60, 1, 10},
      .markY = 24,
      .cups = kNoCups,
      .metreLines = {0, 120, 1, 5},
  };
  switch (ruler) {
    case Ruler::Centimetre: return kCentimetre;
    case Ruler::Millimetre: return kMillimetre;
    case Ruler::ThirtyCm: return kThirtyCm;
    case Ruler::MetreStick: return kMetreStick;
    case Ruler::FiveMetre: break;
  }
  return kFiveMetre;
}

// The marks of a series on a ruler from x0, each reaching `reach` pixels right of its place. The
// metre stick's last ring (x0 + 720) and its last ticks stand past the window's right edge, where
// nothing is seen: those are not drawn.
template <class Each>
void forEach(const Series& series, int x0, int reach, Each each) {
  const int last = kit::lastWithin(x0 + series.offset, series.step, series.last, reach);
  for (int i = series.first; i <= last; ++i) each(series.offset + series.step * i);
}

}  // namespace

void drawRuler(Ruler ruler, int x0, int y0) {
  const RulerLook& look = lookOf(ruler);
  auto& s = screen();
  s.boxBy(x0, y0, kBodyWidth - 1, look.height - 1, kBodyColor, kSameAsEdge);
  for (const Ticks& t : look.ticks)
    forEach(t.at, x0, 0, [&](int p) { s.line(x0 + p, y0, x0 + p, y0 + t.length, 0, LineStyle::Solid); });
  s.line(x0, y0 + look.baseY, x0 + look.baseLength, y0 + look.baseY, 0, LineStyle::Solid);
  forEach(look.rings, x0, kRingRadius, [&](int p) { s.circle(x0 + p, y0 + look.markY, kRingRadius, kMarkColor); });
  if (look.cups.radius > 0)
    forEach(look.cups.at, x0, look.cups.radius, [&](int p) {
      s.arc(x0 + p, y0 + look.markY, look.cups.radius, kMarkColor, look.cups.startTurn,
            look.cups.endTurn);
    });
  forEach(look.metreLines, x0, 0,
          [&](int p) { s.line(x0 + p, y0, x0 + p, y0 + look.height, 0, LineStyle::Solid); });
}

void tape(double x, int y, double width, int height, int color) {
  screen().boxBy(px(x), y, px(width), height, color, kSameAsEdge);
}

void typedOutline(int y, double width, int color, LineStyle style, int x0) {
  kit::typedBox(x0, y, width, 40, color, style);
}

int outlineColor() { return int(shared::vars().SYMBOL_COLOR) * 2 + 1; }

void pointerTriangle(double x) {
  const int tip = px(x);
  screen().polyline({{tip, 279}, {tip - 12, 247}, {tip + 12, 247}}, 9, true, LineStyle::Solid);
}

void magnifier(int mm) {
  auto& s = screen();
  s.box(420, 148, 582, 259, 15, kNoFill, LineStyle::Solid);
  s.box(421, 198, 581, 258, kBodyColor, kSameAsEdge);
  for (int i = 0; i <= 16; ++i) s.line(426 + 10 * i, 198, 426 + 10 * i, 218, 0, LineStyle::Solid);
  s.line(421, 248, 581, 248, 0, LineStyle::Solid);
  for (int i = 0; i <= 1; ++i) {
    s.line(486 + 100 * i, 198, 486 + 100 * i, 233, 0, LineStyle::Solid);
    s.line(436 + 100 * i, 198, 436 + 100 * i, 248, 0, LineStyle::Solid);
  }
  s.box(421, 149, 436 + 10 * (mm % 10), 180, 3, kSameAsEdge);
}

}  // namespace sora::units::rulers
