#pragma once
// 九九 (3) (QQ23): the checks of its product-table exercises, apart from the screen. The tables of 8
// and 9 and the timed run are the times-table engine's (times_table.h).
#include <array>
#include <optional>
#include <string>

namespace sora::units::qq23 {

enum class Check { Wrong, Given, Right };

// Caption 6 and 7: every product of line N (a multiplier or a multiplicand). A typed value is right
// when it is N × t for a factor t from 1 to 9 not given yet; N × t given before is neither right nor
// wrong; anything else is wrong: no value, 0, a negative number, a number that is not whole, a
// non-multiple, or a multiple beyond 9N.
struct LineAnswer {
  Check check = Check::Wrong;
  int factor = 0;  // t, when right or given
};
LineAnswer checkLineAnswer(std::optional<double> value, int N, const std::array<bool, 10>& given);

// Caption 8: every expression "axb" (typed with "*") of the product P. marks[b] holds a once a x b
// has been given, 0 before. Right when the text is digit, "x", digit with a × b = P and a not given
// yet as a first factor.
struct Expression {
  Check check = Check::Wrong;
  int a = 0;
  int b = 0;
};
Expression checkExpression(const std::string& typed, int P, const std::array<int, 10>& marks);

// The expressions a x b of P with a and b from 1 to 9.
int expressionCount(int P);
// Caption 8's product P of question q: A(q) x C(q).
inline int productOf(int orderA, int orderC) { return orderA * orderC; }

}  // namespace sora::units::qq23
