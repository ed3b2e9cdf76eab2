#include "units/numbers/kanji_numeral.h"

#include <array>

namespace sora::units::numbers {

namespace {

constexpr std::array<std::string_view, 10> kDigitWords = {"",   "一", "二", "三", "四",
                                                          "五", "六", "七", "八", "九"};
// By the place within its group of four, counted from 0 at the group's lowest place.
constexpr std::array<std::string_view, 4> kPlaceWords = {"", "十", "百", "千"};
// By the group, counted from 0 at the ones.
constexpr std::array<std::string_view, 4> kGroupWords = {"", "万", "億", "兆"};

}  // namespace

std::string kanjiNumeral(std::string_view digits) {
  std::string out;
  const size_t places = digits.size();
  bool groupHasDigit = false;
  for (size_t at = 0; at < places; ++at) {
    const size_t place = places - 1 - at;  // from 0 at the ones
    const int digit = digits[at] >= '0' && digits[at] <= '9' ? digits[at] - '0' : 0;
    const size_t inGroup = place % 4;
    if (digit != 0) {
      groupHasDigit = true;
      if (digit != 1 || inGroup == 0) out += kDigitWords[size_t(digit)];
      out += kPlaceWords[inGroup];
    }
    if (inGroup == 0) {
      const size_t group = place / 4;
      if (groupHasDigit && group < kGroupWords.size()) out += kGroupWords[group];
      groupHasDigit = false;
    }
  }
  return out;
}

std::string kanjiNumeral(long long number) { return kanjiNumeral(std::to_string(number)); }

}  // namespace sora::units::numbers
