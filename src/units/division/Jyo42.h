#pragma once
// Ways of thinking about a division (JYO42): its question pool and the checks of its steps, apart
// from the screen.
#include <array>
#include <optional>
#include <string>

namespace sora::units::jyo42 {

// A division of the pool: a two-digit dividend by a one-digit divisor.
struct Division {
  int dividend = 0;
  int divisor = 0;
  int quotient() const { return dividend / divisor; }
};

// Record r (1..12) of the pool, and how many of the first records a caption draws from (12, 6 or
// 10).
Division poolRecord(int record);
int recordsOf(int caption);
// The division that pupil 77 works in every caption.
inline constexpr Division kEveryonesDivision{48, 3};

// Questions of exercise 1..32 (pupil 77: one).
int questionCount(int exercise, int pupil);

// Captions 1 and 2: a first amount for each person is right when it is a whole number more than 2
// and less than the quotient.
inline constexpr int kLeastFirstAmount = 3;
bool firstAmountRight(const std::string& typed, const Division& q);

// Captions 3 and 4: a times-table fact whose product is the dividend, as its two factors are typed
// ("49" for 36), the first factor the least; empty where the times table has none.
std::string factOf(int dividend);
// The bundle size of a fact f1 x f2 = dividend, the factor that the divisor
// divides (f2 when it divides both); none when it divides neither.
std::optional<int> bundleOf(int f1, int f2, int divisor);

// How a step checks its answer, and what is right.
struct Check {
  enum class Kind { Number, Text, Fact, Range };
  Kind kind = Kind::Number;
  double expected = 0;  // the number right (the range's upper end), and the hint's reference
  std::string text;     // a Text step's answer; a Range step's give-up shows it too
};
// Steps 4, 3, 2 and 1 of a question of `caption`: captions 1 and 2 knowing the first amount a
// (steps 3 to 1), captions 3 and 4 the bundle size s of the fact typed (steps 3 to 1).
std::array<Check, 4> checksOf(int caption, const Division& q, int firstAmount = 0, int bundle = 0);

}  // namespace sora::units::jyo42
