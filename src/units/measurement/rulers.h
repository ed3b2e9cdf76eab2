#pragma once
// The pictures of the length units (NAGASA21, NAGASA22): five rulers of one shape, a coloured tape
// laid above a ruler, the outline of a typed length on the same scale, the triangle that points at
// a length, and the magnifier of the centimetre in which a tape ends. A ruler's zero is the left
// edge of its body, which the units always place at x = 10, so that a length of v units ends at
// x = 10 + v x scale.
#include "platform/surface.h"

namespace sora::units::rulers {

enum class Ruler {
  Centimetre,      // 15 cm, 40 px per cm
  Millimetre,      // 15 cm with every millimetre, 4 px per mm
  ThirtyCm,        // 30 cm, 2 px per mm
  MetreStick,      // 1 m and a bit, 0.48 px per mm
  FiveMetre,       // 5 m, 1.2 px per cm
};

// The ruler's body with its top-left at (x0, y0), its ticks, base line, rings, cups and metre
// lines.
void drawRuler(Ruler ruler, int x0, int y0);

// Where the units place every ruler, tape and outline: the scale's zero.
inline constexpr int kZeroX = 10;

// A tape `width` px wide from (x, y), as high as `height`: both ends of the width are pixels of it,
// so its right end stands at x + width.
void tape(double x, int y, double width, int height, int color);
// The outline of a typed length, `width` px wide from (x0, y) and 40 high. Outlines of earlier
// tries stay, so the pupil sees each beside the tape.
void typedOutline(int y, double width, int color,
                  platform::LineStyle style = platform::LineStyle::Solid, int x0 = kZeroX);
// The colour of a try's outline after the misses so far (SYMBOL_COLOR x 2 + 1).
int outlineColor();

// A triangle pointing down at x, its tip one pixel above a ruler at y = 280.
void pointerTriangle(double x);

// An enlarged view, 10 px per millimetre, of the centimetre in which a tape of `mm` millimetres
// ends.
void magnifier(int mm);

}  // namespace sora::units::rulers
