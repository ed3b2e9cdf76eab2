#pragma once
// The number rules of the drills: how numbers become text and text becomes numbers, format masks,
// and the rounding of stores and counts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sora::rt {

// Text form of a single-precision value, as a pupil writes a number: a leading blank (or "-"), at
// most 6 significant digits rounded from the single's exact value (0.1f is " 0.1", 1/3.f
// " 0.333333"), a "0" before the point of a value below 1 (" 0.5", "-0.25"), no trailing zeros. The
// plain form is used while the rounded digits fit in 6 places before and 6 places after the point,
// so below a million and down to "0.000125"; otherwise the exponent form: one digit, the other
// digits after a point, "E", the sign and at least two digits (" 1E+06", " 1.23457E-05",
// " 1.23456E-02" for 0.0123456).
std::string numText(float v);
// The same for a double-precision value with 15 significant digits and 15 places ("1D+15").
std::string numTextD(double v);
// A number printed as an item: its text form followed by one blank.
inline std::string printItem(float v) { return numText(v) + " "; }
inline std::string printItemD(double v) { return numTextD(v) + " "; }
// The text form without its blanks ("5", "-5", "0.5").
std::string numStr(float v);
// A random draw in [0,1) as the text whose characters the question orders are shuffled by: the
// number text without the "0" before the point (" .4072"), so that digit i of the draw is character
// i + 2. Never shown.
std::string drawText(float r);

// Text to number: skips leading blanks (and tabs), reads an optional sign, digits and one point, or
// an "&H" / "&O" / "&B" radix form, and stops at the first other character. Empty or non-numeric
// text gives 0. An exponent ("E" or "D", an optional sign and at least one digit) is read as well, so
// that every number text reads back to its value; "3E" alone still reads as 3.
double val(std::string_view s);

// The value of a number a pupil typed, the one way drills compare typed numbers with their answers:
// blanks around it, an optional sign, digits with at most one point, and nothing else. "06", "6."
// and "6.0" are 6; "6.5" is 6.5, so it is not 6. Text that is no such number (empty, "-", ".",
// "6a", "1E3", "&H10", full-width digits) has no value: it equals no answer, not even 0.
std::optional<double> typedValue(std::string_view typed);

// A value for a format mask: a number or a text.
using FormatValue = std::variant<double, std::string>;
// Fills a format mask.
// - A run of "#" is a number field, "#.##" one with decimals (a "." counts only between "#"s, so the
//   full stop of "No." or "##." stays text). The number is rounded half away from zero from its
//   shortest decimal text (a double holding a single exactly is read as that single, so 2.675 gives
//   2.68), right-aligned; a "-" takes one of the places; a "0" before the point only where there is
//   room (".50" / "0.50"); a value that rounds to zero has no "-". A number too wide for its field is
//   written whole with "%" in front.
// - "&", blanks, "&" is a text field exactly as many bytes wide as that stretch ("&&" 2, "& &" 3),
//   left-aligned, padded or cut; a cut that would split a double-byte character leaves a blank in
//   the last place. A lone "&" is text.
// - "!" is the first character of a text: nothing for a double-byte one, a blank for an empty text.
// - Every other character, "0" included, is copied.
// Values fill the fields from left to right; a number given for a text field is put in as its number
// text without blanks, a text given for a number field as its val(). The mask is used again from its
// start when values remain after its last field; output ends before the first field left without a
// value.
std::string formatUsing(std::string_view mask, const std::vector<FormatValue>& values);

// A value stored into a 16-bit integer: rounded to the nearest, halves to the even neighbour; values
// beyond the 16-bit range are held at its ends.
int16_t toInt16(double v);
// A value used as a count, position, index or integer-division operand: rounded half away from zero
// (NaN gives 0, values beyond +-9.2E+18 are held there).
long roundCount(double v);
// Integer division and MOD: operands rounded half away from zero, then truncation toward zero.
// A zero divisor is a failure (error 11, place "idiv" or "imod"). Operands beyond +-9.2E+18 are held
// there.
long idiv(double a, double b);
long imod(double a, double b);
// The same for a divisor the pupil typed: nothing when it rounds to 0, which the unit judges as a
// wrong answer instead of failing.
std::optional<long> quotientOf(double a, double b);
std::optional<long> remainderOf(double a, double b);
// INT(x): the largest whole number not above x.
double intFloor(double v);
// FIX(x) / CINT-free helpers kept explicit so the rounding rule at each use is visible.
inline double fix(double v) { return v < 0 ? -intFloor(-v) : intFloor(v); }

}  // namespace sora::rt
