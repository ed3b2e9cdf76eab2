#pragma once
// RITTAI6 "立体の表面積と体積", surface areas and volumes of solids for grade 6: prisms, square
// pyramids, cylinders and cones. The solids each question asks about and the answers it takes,
// judged exactly on the typed decimal, apart from the screen.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/exact_decimal.h"
#include "units/geometry/orders.h"
#include "units/kit/exercise.h"

namespace sora::units::rittai6 {

inline constexpr auto questionCount =
    kit::countTable<" 2 3 2 3 2 2 3 3 2 2 3 3 2 2 3 3 4 5 4 5 4 5 4 5 3 4 5 5 4 5 5 6">;

// The right triangles of the triangular prisms, legs a and b and the hypotenuse c in cm; every one
// has an even leg, so that its area is whole.
struct Triangle {
  int a = 0;
  int b = 0;
  int c = 0;
};
inline constexpr std::array<Triangle, 9> kTriangles{{
    {3, 4, 5}, {4, 3, 5}, {6, 8, 10}, {8, 6, 10}, {5, 12, 13}, {12, 5, 13}, {9, 12, 15}, {12, 9, 15}, {8, 15, 17},
}};

using geometry::Orders;

enum class Base { Rectangle, RightTriangle, Rhombus, Square, Circle };

// A solid in cm: a prism or a pyramid has the side a along its front, b in depth, the hypotenuse c
// of a triangular base and the height h (the height of a side face in caption 3); a cylinder or a
// cone has the radius r and the length l (a cylinder's height, the generatrix of caption 4's cone,
// the height of caption 8's).
struct Solid {
  Base base = Base::Rectangle;
  int a = 0, b = 0, c = 0, h = 0;
  int r = 0, l = 0;
  bool operator==(const Solid&) const = default;
};

// The solid of question q of an exercise, from the orders at q (`at`) and at q + 1 (`next`).
Solid solidOf(int caption, int level, Orders at, Orders next);

// How a typed value is held against the right one: equal; both cut to thousandths; both cut to
// hundredths; the typed value rounded to hundredths (the right one is already at hundredths).
enum class Rule { Equal, CutThousandths, CutHundredths, RoundedHundredths };
struct Asked {
  rt::ExactDecimal right;  // already cut or rounded where the rule does that to the right value
  Rule rule = Rule::Equal;
};

// The answers of a question in the order asked: base, lateral and total area, or one volume.
std::vector<Asked> answersOf(int caption, int level, const Solid& solid);
// The typed value as the rule reads it; none for a text that is no number.
std::optional<rt::ExactDecimal> readAs(const Asked& asked, std::string_view typed);
bool isRight(const Asked& asked, std::string_view typed);
// The typed value over the right one, as the bar sets them side by side: the typed value read by
// the rule, or, where it is no decimal (exponent form), its value as the field shows it.
double barRatio(const Asked& asked, std::string_view typed);
// The right edge of the bar of a ratio: the right value reaches 240 from 40.
int barEnd(double ratio);

}  // namespace sora::units::rittai6
