#pragma once
// Decimal multiplication and division (SYOSU52): the numbers of its questions, the texts of its
// written forms and the key rules, apart from the screen; and the long division as it is worked on
// the screen, for a question given. Every number is built exactly from its digits and places.
#include <functional>
#include <string>

#include "runtime/exact_decimal.h"
#include "units/decimals/decimal_judge.h"
#include "units/kit/exercise.h"
#include "units/kit/key_input.h"

namespace sora::units::syosu52 {

using decimals::Orders;
using rt::ExactDecimal;

inline constexpr auto questionCount =
    kit::countTable<" 3 4 5 6 2 3 4 5 2 3 4 5 2 3 4 5 3 5 4 5 3 5 4 5 2 3 4 5 2 3 4 5">;

// The spaced digit form of a number: every digit followed by a blank, a point taking the blank
// after the digit before it, "0." for a number below 1 ("2 3.5 ", "2.3 5 ", "9 4 0 ", "0.3 5 "). Digits
// stand two columns apart and the point between two of them.
std::string spacedDigits(const ExactDecimal& value);

// --- Captions 1 and 2: a decimal times a one- or two-digit number, the rows placed with the arrow
// keys.

struct Product {
  int m = 0;       // the multiplicand's digits, 111..989, the last never 0
  int places = 1;  // of the multiplicand: 1 or 2
  int tens = 0;    // of the multiplier: 0 in caption 1
  int ones = 0;
  ExactDecimal multiplicand() const { return {m, places}; }
  int multiplier() const { return 10 * tens + ones; }
};
// m = (INT(r x 88) + 11) x 10 + A(q + 1), p = B(q + 2) MOD 2 + 1; the multiplier C(q) (caption 1) or
// 10 B(q) + C(q) (caption 2).
Product productOf(int caption, const Orders& A, const Orders& B, const Orders& C, int q, double r);

// A placed row starts at column 10 and moves two columns a key; its position is right when its
// last digit stands in `lastColumn`.
inline constexpr int kPlacedFrom = 10;
inline constexpr int kLastPosition = 7;
int rightPosition(const std::string& placed, int lastColumn);
// The decimal point's mark "^" starts one column right of position 0 and is right under the place
// of the point: position 7 - places.
int pointPosition(int places);

// The placing keys: → and ← move the row (held within 0..7), Esc breaks the run off, any other key
// hands the position in.
kit::Keyed<int> placingKey(int position, const std::string& key);

// --- Captions 3 to 8: the long division of a decimal by a one- or two-digit number.

struct Division {
  int m = 0;          // the quotient's digits
  int d = 0;          // the divisor
  int places = 1;     // of the quotient and the dividend
  int remainder = 0;  // R of caption 7, in units of the last place; 0 elsewhere
  // The dividend's digits as a whole number, N = m x d + R (up to 38609).
  int whole() const { return m * d + remainder; }
  ExactDecimal dividend() const { return {whole(), places}; }
  ExactDecimal quotient() const { return {m, places}; }
  ExactDecimal remainderValue() const { return {remainder, places}; }
  // The dividend's digits, D.
  std::string digits() const { return std::to_string(whole()); }
  // What the pupil types, W: a blank for each leading place without a quotient digit, then the
  // quotient with its point ("  2.03" for 166.46 / 82). Its k-th character that is no point stands
  // over the dividend's k-th digit.
  std::string quotientText() const;
  // Caption 8: the quotient rounded to tenths, a hundredths digit of 5 or more rounding up.
  ExactDecimal roundedQuotient() const { return quotient().roundedTo(1); }
};

// Captions 5 and 8 draw m from r', the first number after the generator is reseeded from
// -100 x A(q + 1) x C(q), so that it follows from that product alone.
bool drawsReseeded(int caption);
double reseedArgument(const Orders& A, const Orders& C, int q);
// The question of a caption from the orders and r (r' in captions 5 and 8).
Division divisionOf(int caption, const Orders& A, const Orders& B, const Orders& C, int q, double r);

// What is left after the quotient's digits taken so far: lead(k) less the products of the digits,
// each in its place. `digits` is how many quotient digits have been taken (1 to 3), `products` their
// products with the divisor.
int leftAfter(const std::string& dividendDigits, int k, int digits, const int products[3]);

// The written form of a division on a cleared screen below the header: the divisor, the dividend in
// spaced digits, the bracket and the key help.
void drawDivisionForm(int caption, const Division& question);

// The quotient typed key by key into the written form: a right arrow for each leading blank, then
// the digits and the point; after each digit the product, what is left and the next digit brought
// down. Each character is an answer of the kit's loop whose try is one key: a wrong key is marked at
// once and its marks stay until the next key; the eleventh wrong key gives the question up with
// " まちがい ", and what that key showed is taken away.
enum class Worked { Done, GivenUp, BrokenOff };
Worked workDivision(const Division& question);

// --- The run, its questions drawn from the orders and random numbers; a test may give its own.

struct Question {
  Product product;    // captions 1 and 2
  Division division;  // captions 3 to 8
};
using QuestionSource =
    std::function<Question(int caption, const Orders& A, const Orders& B, const Orders& C, int q)>;
Question drawnQuestion(int caption, const Orders& A, const Orders& B, const Orders& C, int q);
void runWith(const QuestionSource& questions);

}  // namespace sora::units::syosu52
