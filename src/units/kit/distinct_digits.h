#pragma once
// A string of nine different digits in a random order, from which units take numbers whose digits
// never repeat: the digits "0" to "8" exchanged by the digits of one random number's text, a leading
// "0" made "9". So the first digit is 1..9 (a 9 only in that place) and the others are 0..8.
#include <string>
#include <string_view>

namespace sora::units::kit {

// The string made from a random number's text (" .538124"): for i = 1..9, place i is exchanged with
// place (character i + 2 of the text read as a digit, 0 where there is none or no digit) MOD 9 + 1.
std::string distinctDigitsOf(std::string_view drawText);

// The same from the generator's next number; the generator is not reseeded here.
std::string distinctDigits();

}  // namespace sora::units::kit
