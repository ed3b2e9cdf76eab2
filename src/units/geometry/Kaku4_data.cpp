// KAKU4's tables: the figures of two lines meeting (exercises 21 to 28), the set-square triangles of
// exercise 29, and the two set squares laid together of exercises 30 to 32 with the angles marked.
#include "units/geometry/Kaku4.h"

#include <algorithm>

namespace sora::units::kaku4 {

namespace {

// Marks the given angle of a figure. Only colour and pen matter here, because arc() fills in
// radius and ends for each figure.
constexpr MarkedArc kThin{.color = 13, .pen = 1};
// Marks the asked angle. In each row of kTwoLines the thick arc has the same two ends as that
// row's rightArc, so a change to one needs the same change to the other.
constexpr MarkedArc kThick{.color = 15, .pen = 3};

// `look` is a copy, so setting its radius and ends leaves kThin and kThick as they are. Turns grow
// clockwise on the screen from 0 at the right, and an arc runs from `from` up to `to`, past 1 if
// needed: U to Zero with u = 0.75 is the quarter from straight up to the right.
constexpr MarkedArc arc(int radius, End from, End to, MarkedArc look) {
  look.radius = radius;
  look.from = from;
  look.to = to;
  return look;
}
// Radius 44 puts this arc just outside the asked angle's arc of radius 40, so both can be seen;
// the pen stays at its default of 1.
constexpr MarkedArc rightArc(End from, End to) { return {.radius = 44, .from = from, .to = to, .color = 11}; }

// For figures whose asked arc ends at the second ray. With u = 0.75 and 90 typed, the arc starts
// at 0.75 - 90/360 = 0.5, which is the Half end of the asked angle.
constexpr TypedArc kEndingAtU{End::U, true};
// For figures whose asked arc starts at the second ray: with u = 0.75, a typed 90 reaches 1, the
// same direction as Zero.
constexpr TypedArc kStartingAtU{End::U, false};

using E = End;

// Exercises 21 to 28; 27 and 28 alike.
const std::array<TwoLines, 7> kTwoLines = {{
    {14, 2, FirstLine::Straight, {31, 6}, {18, 6},
     {arc(40, E::U, E::Zero, kThin), arc(40, E::Half, E::U, kThick)}, rightArc(E::Half, E::U), kEndingAtU},
    {14, 2, FirstLine::Straight, {17, 6}, {31, 6},
     {arc(40, E::U, E::Zero, kThick), arc(40, E::Half, E::U, kThin)}, rightArc(E::U, E::Zero), kStartingAtU},
    {7, 1, FirstLine::Straight, {31, 7}, {22, 4},
     {arc(60, E::Zero, E::U, kThin), arc(40, E::Half, E::U, kThick)}, rightArc(E::Half, E::U), kEndingAtU},
    {7, 1, FirstLine::Straight, {18, 7}, {28, 4},
     {arc(40, E::U, E::Zero, kThick), arc(60, E::U, E::Half, kThin)}, rightArc(E::U, E::Zero), kStartingAtU},
    {14, 2, FirstLine::RayRight, {31, 6}, {18, 6},
     {arc(40, E::U, E::Zero, kThin), arc(40, E::Zero, E::U, kThick)}, rightArc(E::Zero, E::U), kEndingAtU},
    {14, 2, FirstLine::RayLeft, {17, 6}, {31, 6},
     {arc(40, E::U, E::Half, kThick), arc(40, E::Half, E::U, kThin)}, rightArc(E::U, E::Half), kStartingAtU},
    {7, 1, FirstLine::Straight, {31, 6}, {18, 6},
     {arc(40, E::U, E::Zero, kThin), arc(40, E::Half, E::U, kThick)}, rightArc(E::Half, E::U), kEndingAtU},
}};

// With u = 5/6 the opposite ray is at 1/3, so "(イ)" spans 1/3 to 1/2, 60 degrees, and "(ウ)" spans
// 0 to 1/3, 120 degrees. Each typed arc is anchored at the end of its asked arc, so a right answer
// covers it exactly.
const std::array<LaterPart, 2> kLaterParts = {{
    {"(イ)", 4, {18, 7}, 6, {.radius = 40, .from = E::Opposite, .to = E::Half, .color = 9, .pen = 3},
     rightArc(E::Opposite, E::Half), {E::Half, true}},
    {"(ウ)", 1, {31, 7}, 8, {.radius = 40, .from = E::Zero, .to = E::Opposite, .color = 3, .pen = 3},
     rightArc(E::Zero, E::Opposite), {E::Opposite, true}},
}};

// The second offset counts from the second corner, not from v1: the first row gives (240,260),
// (500,260) and (500,110). Arcs and angles follow that corner order, and the three angles of a row
// add up to 180. The arc 0.9167 to 0 wraps past 1 and covers 0.0833 of a turn, 30 degrees.
const std::array<SetSquare, 9> kSetSquares = {{
    {{240, 260}, {260, 0}, {0, -150}, {{{0.9167, 0}, {0.5, 0.75}, {0.25, 0.4167}}}, {30, 90, 60}},
    {{240, 260}, {170, 0}, {0, -170}, {{{0.875, 0}, {0.5, 0.75}, {0.25, 0.375}}}, {45, 90, 45}},
    {{300, 300}, {150, 0}, {-150, -260}, {{{0.75, 0}, {0.5, 0.666}, {0.1666, 0.25}}}, {90, 60, 30}},
    {{300, 260}, {170, -170}, {-170, 0}, {{{0.75, 0.875}, {0.375, 0.5}, {0, 0.25}}}, {45, 45, 90}},
    {{240, 260}, {300, 0}, {-225, -130}, {{{0.833, 0}, {0.5, 0.5833}, {0.0833, 0.3333}}}, {60, 30, 90}},
    {{240, 260}, {240, 0}, {-120, -120}, {{{0.875, 0}, {0.5, 0.625}, {0.125, 0.375}}}, {45, 45, 90}},
    {{440, 260}, {75, -130}, {-300, 0}, {{{0.5833, 0.8333}, {0.333, 0.5}, {0, 0.0833}}}, {90, 60, 30}},
    {{420, 260}, {120, -120}, {-240, 0}, {{{0.625, 0.875}, {0.375, 0.5}, {0, 0.125}}}, {90, 45, 45}},
    {{460, 360}, {0, -260}, {-150, 0}, {{{0.666, 0.75}, {0.25, 0.5}, {0, 0.1666}}}, {30, 90, 60}},
}};

// The 45-45-90 square first, then the 30-60-90 one.
const std::array<Layout, 5> kLayouts = {{
    {{{{300, 300}, {540, 300}, {420, 180}}}, {{{540, 300}, {440, 200}, {563, 77}}}},
    {{{{300, 300}, {540, 300}, {420, 180}}}, {{{300, 300}, {540, 300}, {540, 161}}}},
    {{{{300, 240}, {540, 240}, {420, 360}}}, {{{300, 240}, {540, 240}, {540, 101}}}},
    {{{{300, 300}, {470, 300}, {300, 130}}}, {{{300, 300}, {540, 300}, {540, 161}}}},
    {{{{470, 300}, {300, 300}, {470, 130}}}, {{{470, 300}, {331, 300}, {470, 60}}}},
}};

// At the crossings (452,212), (408,238) and (374,226) of the two long sides the arcs mark the four
// angles in turn, the obtuse ones in 13 and the acute ones in 11.
const std::array<Arrangement, 22> kArrangements = {{
    {'A', {540, 300}, 40, 13, 0.5, 0.77, 105},     {'A', {440, 200}, 20, 13, 0.625, 0.875, 90},
    {'B', {300, 300}, 40, 13, 0.875, 0.917, 15},   {'B', {540, 300}, 40, 13, 0.625, 0.75, 45},
    {'B', {452, 212}, 20, 13, 0.625, 0.916, 105},  {'B', {452, 212}, 20, 11, 0.916, 0.125, 75},
    {'B', {452, 212}, 20, 13, 0.125, 0.417, 105},  {'B', {452, 212}, 20, 11, 0.417, 0.625, 75},
    {'C', {300, 240}, 40, 13, 0.917, 0.125, 75},   {'C', {540, 240}, 40, 13, 0.375, 0.75, 135},
    {'D', {300, 300}, 40, 13, 0.75, 0.917, 60},    {'D', {470, 300}, 40, 13, 0.625, 0, 135},
    {'D', {408, 238}, 40, 13, 0.125, 0.417, 105},  {'D', {408, 238}, 40, 11, 0.417, 0.625, 75},
    {'D', {408, 238}, 40, 13, 0.625, 0.917, 105},  {'D', {408, 238}, 40, 11, 0.917, 0.125, 75},
    {'E', {331, 300}, 16, 13, 0.5, 0.833, 120},    {'E', {470, 130}, 16, 13, 0.375, 0.75, 135},
    {'E', {374, 226}, 40, 13, 0.833, 0.875, 15},   {'E', {374, 226}, 40, 11, 0.875, 0.333, 165},
    {'E', {374, 226}, 40, 13, 0.333, 0.375, 15},   {'E', {374, 226}, 40, 11, 0.375, 0.833, 165},
}};

}  // namespace

// Exercise 21 is index 0, and the min sends 28 to 27's row, index 6. Nothing checks the lower
// bound: a number below 21 would index outside the table.
const TwoLines& twoLinesOf(int exercise) { return kTwoLines[size_t(std::min(exercise, 27) - 21)]; }

// `part` must be 1 or 2; "(ア)" has its marks in TwoLines instead.
const LaterPart& laterPart(int part) { return kLaterParts[size_t(part - 1)]; }

const std::array<SetSquare, 9>& setSquares() { return kSetSquares; }

// The turns are rounded, so the answer is kept in `right`: 0.916 to 0.125 is 0.209 of a turn,
// about 75.2 degrees, for an answer of 75.
const std::array<Arrangement, 22>& arrangements() { return kArrangements; }

// 'A' is index 0 and 'E' index 4, so the order of kLayouts gives the letters their meaning; any
// other character falls outside the table.
const Layout& layoutOf(char name) { return kLayouts[size_t(name - 'A')]; }

}  // namespace sora::units::kaku4
