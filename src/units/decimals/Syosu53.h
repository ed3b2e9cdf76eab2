#pragma once
// Decimals of grade 5 (SYOSU53): the numbers of its captions, its six question lists and how an
// answer is judged, apart from the screen. Every number is an exact decimal, read from the lists as
// text, so that 54 x 0.32 is 17.28 and a typed 17.280 is that number.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/exact_decimal.h"
#include "units/decimals/decimal_judge.h"
#include "units/kit/exercise.h"

namespace sora::units::syosu53 {

using decimals::Orders;
using decimals::Random;
using rt::ExactDecimal;

inline constexpr auto questionCount =
    kit::countTable<" 3 2 2 6 4 2 2 7 5 3 3 8 6 7 8 9 5 6 7 8 6 7 8 9 4 5 6 6 5 6 3 4">;
// The answers one question asks: caption 7 the quotient and the remainder; captions 1 to 3 at level
// 2 two shifts (by 10, then by 100) and at level 3 three (by 10, 100 and 1000); one elsewhere.
int stepCount(int caption, int level);

// A typed answer is right when the number it is equals the right answer exactly: ".35", "0.35" and
// "0.350" for 0.35, "192.0" for 192. A text that is no number is wrong.
bool isRight(const std::string& typed, const ExactDecimal& right);

// --- Captions 1 to 3: a number shifted by 10, 100 and 1000.

// The factor of the last shift: 10, 100 or 1000 at levels 1 to 3; at level 4 by ORDER_A(q) MOD 3,
// question by question.
int placeFactor(int level, const Orders& A, int q);
// The shifts a question asks, in order: level 2 by 10 and c, level 3 by 10, 100 and c, else by c.
struct Shift {
  int factor = 10;
  int row = 1;       // of its line, its field and its bar
  int width = 8;     // of its field
  bool byC = false;  // the last shift, whose text names c as a number
};
std::vector<Shift> shiftsOf(int caption, int level, int c);

// Caption 1: a from 1 up to 10 with two places (ORDER_C(q) even) or three.
ExactDecimal multiplicandOf(const Orders& C, int q, const Random& random);
// Captions 2 and 3: a up to m = 100, 1000 or 10000 by ORDER_C(q) MOD 3, at least 1; caption 2's a has
// two places, caption 3's is whole.
struct Divided {
  int m = 100;
  ExactDecimal a;
};
Divided dividedOf(int caption, const Orders& C, int q, const Random& random);

// --- Captions 4 to 8: the question lists. Each list is constant blocks of records whose items are
// read as text; an exercise reads the records of its block (and on into the blocks after it).

extern const std::array<std::string_view, 4> kRoundingList;   // value, answer
extern const std::array<std::string_view, 4> kProductList;    // a, b, a', b'
extern const std::array<std::string_view, 4> kQuotientList;   // a, b, a', b'
extern const std::array<std::string_view, 4> kRemainderList;  // a, b, a', b', quotient, hint quotient,
                                                              // remainder, hint remainder
extern const std::array<std::string_view, 2> kTenthsList;     // value, answer
extern const std::array<std::string_view, 2> kTimesProblems;  // question, answer, unit, a, b

// A value and its answer: rounded at its top digit (caption 4) or to tenths (caption 8).
struct Rounding {
  ExactDecimal value, answer;
};
// a and b of a question, and a' and b', the whole numbers the hint multiplies or divides.
struct Operands {
  ExactDecimal a, b, wholeA, wholeB;
};
struct RemainderRecord {
  Operands operands;
  ExactDecimal quotient, hintQuotient, remainder, hintRemainder;
};
struct TimesProblem {
  std::string question;
  ExactDecimal answer;
  std::string unit;
  ExactDecimal a, b;
};

// The records an exercise of the level reads: ten (five of the times problems).
std::vector<Rounding> roundingRecords(int level);
std::vector<Operands> productRecords(int level);
std::vector<Operands> quotientRecords(int level);
std::vector<RemainderRecord> remainderRecords(int level);
std::vector<Rounding> tenthsRecords(int level);        // levels 1 and 2
std::vector<TimesProblem> timesProblems(int level);   // levels 3 and 4

// The record question q asks, 1 .. the records read: ORDER_A(q) in caption 4, ORDER_B(q) in the
// others, (ORDER_B(q) MOD 5) + 1 of the five times problems (which may come twice in a run).
int recordAsked(int caption, int level, const Orders& A, const Orders& B, int q);

// A number as the question lines show it: a blank, then the number with its "0" before the point.
std::string questionText(const ExactDecimal& x);
// The hint's quotient of a' by b', with its "0" before the point ("1.008", "0.4").
std::string hintQuotient(const Operands& record);

// A number scaled below 10 for a picture: divided by 10 until it is below 10, at most six times;
// `divisions` is how often.
ExactDecimal scaledBelowTen(const ExactDecimal& x, int* divisions = nullptr);

}  // namespace sora::units::syosu53
