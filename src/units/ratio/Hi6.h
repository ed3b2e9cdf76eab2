#pragma once
// HI6 "比", ratio: two groups of pictures as a ratio, the value of a ratio, equal and simpler
// ratios, proportions with a term to find, a length shared in a ratio. The questions and the checks
// of the typed answers, apart from the screen.
#include <array>
#include <optional>
#include <string_view>

namespace sora::units::hi6 {

inline constexpr std::string_view kQuestionCounts =
    " 3 4 5 6 3 4 5 6 3 4 5 6 4 5 6 7 4 5 6 7 4 5 6 7 4 5 6 7 2 3 3 4";

// The numbers of one question: a, b and c (1..9) from the three random orders, and the factor k by
// which captions 5 to 8 enlarge the ratio a : c into p : r.
struct Numbers {
  int a = 0, b = 0, c = 0;
  int k = 1;
  int p() const { return a * k; }
  int r() const { return c * k; }
};
Numbers numbersOf(int caption, int a, int b, int c);

// How a typed answer stands. Only Right and Wrong are tries; the others ask again without a miss.
enum class Check {
  Right,
  Wrong,
  Empty,       // a field left at 0: "入力不足"
  Given,       // the ratio of the question typed back: "別の答を"
  NotReduced,  // the right value in a fraction that is not in lowest terms: " 約分を "
};

// A term counts as a whole number above 0: a field left at 0 is empty, and a term with a sign or a
// fractional part is wrong (−1 : −2 is no answer for 1 : 2).
// Captions 1 and 2: the ratio a : c or any ratio of the same value (2 : 4 for 1 : 2).
Check checkRatio(double first, double second, int a, int c);
// Caption 3: the value of a : c as a fraction in lowest terms (numerator and denominator without a
// common divisor; 11/22 is not).
Check checkFraction(double numerator, double denominator, int a, int c);
// Caption 4: a ratio equal to a : c other than a : c itself.
Check checkEqualRatio(double first, double second, int a, int c);
// Caption 5: p : r in a simpler form: a ratio of the same value whose first term is smaller.
Check checkSimpler(double first, double second, int p, int r);
// Caption 8: the two parts p and r of the length p + r, in this order.
Check checkShares(double first, double second, int p, int r);

// Captions 6 and 7: a proportion with the term sought written as x. Caption 6 asks a : c = x : r
// (levels 1 and 2) or a : c = p : x; caption 7 asks x : c = p : r or a : x = p : r.
struct Proportion {
  int col = 0;                // where its line starts in row 2
  std::string_view mask;      // the line, with a gap where x stands
  std::array<int, 3> values;  // the three given terms, in the line's order
  int xColumn = 0;            // the letter x in the gap
  int given1 = 0, given2 = 0; // the ratio drawn as given
  bool soughtFirst = true;    // the sought term is the first of its ratio
  int other = 0;              // the other term of that ratio
  int answer = 0;
};
Proportion proportionOf(int caption, int level, const Numbers& n);

// Caption 8: the tape of 400 px from x = 48, divided in the ratio first : second, at this x; none
// when the typed terms divide nothing (a term that is not above 0).
std::optional<int> dividerX(double first, double second);

}  // namespace sora::units::hi6
