#pragma once
// Multiples and divisors (BY6): the numbers of its questions, the checks of typed answers and where
// the markings of a typed number fall, apart from the screen. A typed number t is judged as a whole
// number, rounded half away from zero; the markings are drawn at t as it was typed.
#include <optional>
#include <vector>

#include "units/kit/exercise.h"

namespace sora::units::by6 {

inline constexpr auto questionCount =
    kit::countTable<"10101010 5 6 7 8 5 6 7 8 6 7 8 9 5 6 7 8 4 5 6 7 5 6 7 8 6 6 7 7">;

// The colour (and, between the tapes of captions 5 and 6, the drop in pixels) of the marking of a
// try, by the misses of the question before it: 11, 13, then 5.
struct Marking {
  int color = 0, drop = 0;
};
Marking markingOf(int misses);

// --- Caption 1: nine multiples of m on the product table.

// m = 2..9 from the first element of the order.
int multipliedNumber(int orderA1);
// The k (1..9) of a typed multiple k × m; nothing for a number that is none of m .. 9m.
std::optional<int> multipleIndex(int m, double typed);

// --- Captions 2 and 3: common multiples of a and b.

struct Pair {
  int a = 0, b = 0;
};
// a = 2..9, b = 2..9 and never a.
Pair pairOf(int orderA, int orderB);
// Caption 2: a whole number other than 0 that both divide (the sign is not looked at).
bool isCommonMultiple(const Pair& p, double typed);
int leastCommonMultiple(const Pair& p);

// --- Caption 7: even or odd.

// v by the level: 1..9, multiples of 3, 5 or 7.
int evenOddNumber(int orderB, int level);
// 1 for an odd v, 2 for an even one.
int evenOddAnswer(int v);
// The sixteen numbers listed around v after the first try: odd ones in row 5, even ones in row 7.
struct Listed {
  int value = 0, col = 0, row = 0, color = 0;
};
std::vector<Listed> listingAround(int v);

// --- Caption 4: divisors of N cutting a tape.

struct Tape {
  int x = 0, y = 0, N = 0;
  int scale = 0;  // pixels a unit
  int width() const { return N * scale; }
};
Tape tapeOf(int orderA, int orderB);
// A divisor other than 1 and N.
bool isDivisor(const Tape& t, double typed);
// Where the tape is cut into pieces of the typed number: x of every cut from the left end, none for
// a typed number taken as 0 or a negative one.
std::vector<int> tapeCuts(const Tape& t, double typed);

// --- Captions 5 and 6: common divisors of A and B over two tapes.

struct Tapes {
  int x = 0, y = 0, g = 0;
  int A() const { return x * g; }
  int B() const { return y * g; }
  // Pixels a unit of both tapes from x 28: 8, or less where the longer would run past the window.
  double scale() const;
};
Tapes tapesOf(int orderA, int orderB);
// A common divisor other than 1.
bool isCommonDivisor(const Tapes& t, double typed);
int greatestCommonDivisor(const Tapes& t);
// The x of every mark along a tape of `length` units at the tapes' scale from x 28, cut every typed
// number of units; none for a typed number taken as 0 or a negative one.
std::vector<int> cutsAlong(const Tapes& t, int length, double typed);

// --- Caption 8: the chain of divisors and multiples.

// The chain's first number: 35 × the fifth element of the order.
int chainStart(int orderB5);
// The next number of the chain from m when question q (odd: a divisor, even: a multiple) is answered
// with the typed number; nothing for a wrong answer (0, 1, m itself, below 1, no divisor or multiple).
std::optional<int> chainStep(int m, int q, double typed);

}  // namespace sora::units::by6
