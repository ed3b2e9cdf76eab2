#pragma once
// The protractor of KAKU4 and the angles drawn around its centre. Angles are protractor degrees:
// 0 points right, 90 up, counted counterclockwise on the screen. Arcs and sectors take turns, counted
// clockwise on the screen from 3 o'clock, so the angle a is the turn 1 - a/360. The trigonometry is
// done once per run into tables, from which the key turn redraws its rays at every key.
#include <array>
#include <optional>
#include <utility>

#include "platform/geometry.h"

namespace sora::units::kaku4 {

inline constexpr platform::Point kCentre{420, 230};
// π as the angle tables take it.
inline constexpr double kPi = 3.14159;

// The point at distance r from `from` in the direction of an angle in degrees.
platform::Point pointAt(double degrees, double r, platform::Point from = kCentre);
// The turn of a protractor angle.
inline double turnOf(double degrees) { return 1 - degrees / 360; }

// Which side an angle is measured from: the 0° ray counterclockwise, or the 180° ray clockwise.
enum class Side { Right, Left };

struct ProtractorTables {
  std::array<platform::Point, 361> degreeOuter, degreeInner;  // every degree, radius 176 and 169
  std::array<platform::Point, 73> fiveOuter, fiveInner;       // every 5 degrees, radius 168 and 163
  std::array<platform::Point, 37> ten;                        // every 10 degrees, radius 162
  // Rays of radius 162 as offsets from the centre, entry j at 5j degrees: from the right (5j) and
  // from the left (180 - 5j).
  std::array<platform::Point, 73> rightRays, leftRays;
};
ProtractorTables protractorTables();

enum class Span { Half, Full };  // 0 to 180 degrees, or 0 to 360
enum class Form {
  Complete,            // ticks, outer arc, centre lines and inner arc
  WithoutCentreLines,  // ticks and outer arc
  TicksOnly,
};
void drawProtractor(const ProtractorTables& tables, Span span, Form form, int color);
// The half protractor's base line, under its centre.
void drawBaseLine();

// The first protractor of a run is white, every later one yellow.
class ProtractorColor {
public:
  int take() {
    const int color = fresh_ ? 15 : 14;
    fresh_ = false;
    return color;
  }

private:
  bool fresh_ = true;
};

// Ray j of a side's table (5j degrees from that side), from the centre.
void drawRay(const ProtractorTables& tables, Side side, int j, int color);

// The turns of the sector that a typed angle t shows from a side: from the right from 1 - t/360 to
// 0, from the left from 0.5 to 0.5 + t/360 (a start past a whole turn taken back once); none where
// the sector would be less than a hundredth of a turn from the 0° ray, which draws nothing. A turn
// outside 0..1 (a negative t, or t above 540 from the left) is drawn within one turn.
std::optional<std::pair<double, double>> typedSectorTurns(double t, Side side);
// That sector about the centre, outlined in `color` and filled with 0; a 0 gives the whole disc.
void drawTypedSector(double t, Side side, int color, int radius);

// The end of a typed arc brought into 0..1 once: 1 added when it is 0 or below, then 1 taken away
// when it is 1 or above.
double withinTurnOnce(double end);

}  // namespace sora::units::kaku4
