/*
 * Shuffles the digits 0 to 8 by nine swaps taken from a random number's text, so no digit can
 * repeat.
 */
#include "units/kit/distinct_digits.h"

#include <utility>

#include "platform/platform.h"
#include "runtime/number.h"

namespace sora::units::kit {

std::string distinctDigitsOf(std::string_view drawText) {
  std::string digits = "012345678";
  for (size_t i = 1; i <= 9; ++i) {
    const size_t at = i + 1;  // character i + 2, counted from 1
    const char c = at < drawText.size() ? drawText[at] : '0';
    const int digit = c >= '0' && c <= '9' ? c - '0' : 0;
    // MOD 9 keeps the index within the nine places; a 9 swaps with the first, as 0 does.
    std::swap(digits[i - 1], digits[size_t(digit % 9)]);
  }
  if (digits[0] == '0') digits[0] = '9';
  return digits;
}

std::string distinctDigits() { return distinctDigitsOf(rt::drawText(platform::pf().rnd())); }

}  // namespace sora::units::kit
