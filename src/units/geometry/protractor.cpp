/*
 * Turns protractor degrees into pixel points and draws the protractor, its rays and typed sectors
 * around kCentre. protractorTables works out the points with sine and cosine; drawProtractor and
 * drawRay only look them up, so the caller builds the tables first and passes them in. The sector
 * functions need no tables and reckon in turns.
 */
#include "units/geometry/protractor.h"

#include <cmath>

#include "platform/platform.h"
#include "units/kit/pixels.h"

namespace sora::units::kaku4 {

using platform::LineStyle;
using platform::Point;
using platform::pf;

namespace {

auto& screen() { return pf().screen(); }

constexpr double kRadiansPerDegree = kPi / 180;

Point offsetAt(double degrees, double r) { return pointAt(degrees, r, Point(0, 0)); }

void solid(Point a, Point b, int color) { screen().line(a.x(), a.y(), b.x(), b.y(), color, LineStyle::Solid); }

}  // namespace

Point pointAt(double degrees, double r, Point from) {
  const double a = degrees * kRadiansPerDegree;
  // Screen y grows downwards, so the sine is negated to put 90 degrees above `from`.
  return {from.x() + kit::px(r * std::cos(a)), from.y() + kit::px(-r * std::sin(a))};
}

ProtractorTables protractorTables() {
  ProtractorTables t;
  for (int d = 0; d <= 360; ++d) {
    t.degreeOuter[size_t(d)] = pointAt(d, 176);
    t.degreeInner[size_t(d)] = pointAt(d, 169);
  }
  for (int j = 0; j <= 72; ++j) {
    t.fiveOuter[size_t(j)] = pointAt(5 * j, 168);
    t.fiveInner[size_t(j)] = pointAt(5 * j, 163);
    // Entry 6 points to 30 degrees here and to 150 in leftRays.
    t.rightRays[size_t(j)] = offsetAt(5 * j, 162);
    t.leftRays[size_t(j)] = offsetAt(180 - 5 * j, 162);
  }
  for (int j = 0; j <= 36; ++j) t.ten[size_t(j)] = pointAt(10 * j, 162);
  return t;
}

void drawProtractor(const ProtractorTables& t, Span span, Form form, int color) {
  auto& s = screen();
  const int last = span == Span::Half ? 180 : 360;
  for (int d = 0; d <= last; ++d) solid(t.degreeOuter[size_t(d)], t.degreeInner[size_t(d)], color);
  // Steps of 10, so d / 5 takes just the even entries of the five-degree tables.
  for (int d = 0; d <= last; d += 10) solid(t.fiveOuter[size_t(d / 5)], t.fiveInner[size_t(d / 5)], color);
  if (form == Form::TicksOnly) return;
  // Turns run clockwise, so 0.5 to 0 passes over the upper half.
  const auto [from, to] = span == Span::Half ? std::pair(0.5, 0.0) : std::pair(0.0, 0.0);
  s.arc(kCentre.x(), kCentre.y(), 182, 3, from, to);
  if (form == Form::WithoutCentreLines) return;
  for (int d = 0; d <= last; d += 10) solid(t.ten[size_t(d / 10)], kCentre, color);
  s.arc(kCentre.x(), kCentre.y(), 48, 3, from, to);
}

void drawBaseLine() { screen().line(237, 232, 603, 232, 3, LineStyle::Solid); }

void drawRay(const ProtractorTables& t, Side side, int j, int color) {
  const Point offset = (side == Side::Right ? t.rightRays : t.leftRays)[size_t(j)];
  solid(kCentre, kCentre + offset, color);
}

std::optional<std::pair<double, double>> typedSectorTurns(double t, Side side) {
  // For t = 90 the right side gives 0.75 to 0, the left 0.5 to 0.75. From the left, t = 200 passes
  // a whole turn and comes back to about 0.056.
  double s = side == Side::Right ? 1 - t / 360 : 0.5 + t / 360;
  if (s > 1) s -= 1;
  if (s < 0.01) return std::nullopt;
  return side == Side::Right ? std::pair(s, 0.0) : std::pair(0.5, s);
}

void drawTypedSector(double t, Side side, int color, int radius) {
  if (const auto turns = typedSectorTurns(t, side))
    screen().sector(kCentre.x(), kCentre.y(), radius, color, 0, turns->first, turns->second);
}

double withinTurnOnce(double end) {
  // One step only: -0.25 becomes 0.75, an exact 0 goes to 1 and back to 0, but -1.5 stays outside
  // at -0.5.
  if (end <= 0) end += 1;
  if (end >= 1) end -= 1;
  return end;
}

}  // namespace sora::units::kaku4
