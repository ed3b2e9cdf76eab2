#pragma once
// EN5 "円と正多角形", circles and regular polygons for grade 5, with 3.14 for pi: circumference,
// diameter and radius from the circumference, areas of circles, sectors (central angle, arc,
// area), and the angles of a regular polygon in its circle. The questions and the checks of the
// values typed on the calculator, apart from the screen.
#include <optional>
#include <string_view>

#include "platform/geometry.h"
#include "runtime/rng.h"
#include "units/kit/exercise.h"

namespace sora::units::en5 {

inline constexpr auto questionCount =
    kit::countTable<" 3 4 5 6 2 4 3 5 3 4 5 6 1 2 2 3 3 4 5 6 1 2 3 4 2 3 3 4 1 2 2 3">;

// Every figure stands around this centre on a grid of 24-pixel squares.
inline constexpr platform::Point kCentre{180, 220};

// --- The numbers of a question, from ORDER_A(q) (and ORDER_C(q)).
int diameterOf(int orderA);                      // captions 1 and 2: 2..9 cm
int radiusOf(int orderA);                        // captions 3 and 4: 1..6 cm
int equalPartsOf(int orderA);                    // caption 5: 2, 3, 4, 5, 6, 8 or 9
int sectorRadiusOf(int level, int orderC);       // captions 6 and 7: 5, or 2..6 at levels 3 and 4
int centralAngleOf(double random);               // captions 6 and 7: 10..360 in tens
// Caption 7 restarts the generator from the order value, so that one order value always gives one
// angle.
int restartedAngleOf(rt::Rng& rng, int orderA);
int sidesOf(int orderA);                         // caption 8: 4, 5, 6, 8, 9 or 10

// How a typed value stands: right or not, and the two values whose order gives the hint ("大きい"
// when typed is above right). Each check scales and cuts the typed value exactly as its caption
// asks; a value the calculator shows in exponent form is far from every answer and only wrong.
struct Judged {
  bool right = false;
  double typed = 0;
  double rightValue = 0;
};
// Caption 1: the circumference d × 3.14, in hundredths cut after adding 0.001.
Judged circumference(std::string_view answer, int d);
// Caption 2: the diameter (or, asked the radius, twice the typed value) in hundredths, rounded.
Judged diameterFromCircumference(std::string_view answer, int d, bool radiusAsked);
// Caption 3: the area r × r × 3.14 in hundredths, cut.
Judged circleArea(std::string_view answer, int r);
// Caption 4: the same in thousandths, rounded; a typed value above 200 taken as 200.
Judged circleAreaFromCircumference(std::string_view answer, int r);
// Caption 5: the central angle of 1/k of the circle, or k from that angle; exactly.
Judged centralAngle(std::string_view answer, int k);
Judged equalParts(std::string_view answer, int k);
// Caption 6: the arc length 6.28 × r × a / 360 in tenths, cut; wrong beyond the whole circumference.
Judged arcLength(std::string_view answer, int r, int a);
// Caption 7: the sector's area 3.14 × r × r × a / 360 in hundredths, cut after adding 0.001.
Judged sectorArea(std::string_view answer, int r, int a);
// Caption 8, step 0, 1 or 2: the central angle ア, the base angle イ and the inner angle ウ of a
// regular k-gon; exactly.
Judged polygonAngle(std::string_view answer, int k, int step);

// Vertex b (1..k) of the regular k-gon in the circle of radius 120, counted anticlockwise from the
// top, which is vertex k.
platform::Point polygonVertex(int k, int b);

}  // namespace sora::units::en5
