#pragma once
// Pixels reckoned from a value (v x 0.6 on a number line, 6 x a typed number for a bar, a length
// from a quotient): rounded as every count and position is, half away from zero. A value far past
// the window is held at a bound first, so that no typed number can overflow a coordinate: what lies
// out there is cut at the window's edge anyway. A unit whose reckoning is single precision does it
// in floats at the call (px(float(x0) + 12 * float(u))); the rounding is the same.
//
// A picture whose size comes from a value is bounded where it is reckoned: to the room it has (below
// the question, within the window), at a scale brought down until what must be seen fits there
// (scaleWithin), and what a try makes larger than that cut at the room's edges (within), never drawn
// over the question or past the window. A row of marks keeps those that stand within it
// (lastWithin).
#include <algorithm>
#include <optional>

#include "runtime/number.h"

namespace sora::units::kit {

// Farther from the window than any drawing reaches, on either side.
inline constexpr double kFarPixels = 4000;

inline int px(double value) {
  return int(rt::roundCount(std::clamp(value, -kFarPixels, kFarPixels)));
}

// The pixels a picture may take, edges included: the window's drawing area unless told.
struct Room {
  int left = 0, top = 0, right = 639, bottom = 479;
};
// The window below the header row (the question's number and the message area).
inline constexpr Room kBelowHeader{.top = 33};

// A scale in pixels a unit, brought down where `units` at it would take more than `pixels`; the
// scale of both directions of a picture is the smaller of the two, so that its proportions hold.
inline double scaleWithin(double scale, double units, double pixels) {
  return units * scale > pixels && units > 0 ? pixels / units : scale;
}

// The last index i, at most `last`, of a row of marks at x = first + step * i (step > 0, or one mark
// where step is 0) whose `width` pixels right of x stay within the room: ticks, rings and marks that
// a scale places past the window's right edge would never be seen, and are left out.
inline int lastWithin(int first, int step, int last, int width = 0, const Room& room = {}) {
  const int space = room.right - width - first;
  if (space < 0) return -1;
  return step > 0 ? std::min(last, space / step) : last;
}

struct Segment {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const Segment&) const = default;
};

// The part of a segment within the room, its ends where it crosses the room's edges; none where it
// passes wholly outside. A rectangle drawn as its four sides so cut keeps the sides within the room
// and loses the ones beyond it.
inline std::optional<Segment> within(const Room& room, const Segment& s) {
  double t0 = 0, t1 = 1;
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  // Each edge as p * t <= q: the part of the segment on the room's side of it.
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {double(s.x1 - room.left), double(room.right - s.x1), double(s.y1 - room.top),
                      double(room.bottom - s.y1)};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  if (t0 > t1) return std::nullopt;
  return Segment{px(s.x1 + t0 * dx), px(s.y1 + t0 * dy), px(s.x1 + t1 * dx), px(s.y1 + t1 * dy)};
}

}  // namespace sora::units::kit
