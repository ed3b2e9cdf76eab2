#pragma once
// Whole numbers written in kanji numerals, as every number unit writes them (numbers to 1000 and
// 10000, the large numbers). One rule for up to sixteen places:
// - the digit words 二 .. 九; 一 only before the group words' places (places 1, 5, 9 and 13 counted
//   from the ones), so that 1000 is 千, 110 is 百十 and 10000 is 一万; nothing for 0;
// - after a digit other than 0 its place word: 十, 百, 千 in every group of four places;
// - the group words 万, 億, 兆 where a group of four places ends (places 5, 9, 13), also when that
//   place holds 0, but only when its group holds a digit other than 0.
#include <string>
#include <string_view>

namespace sora::units::numbers {

// The number whose digits `digits` gives, highest place first (at most sixteen; zeros in front
// write nothing). 0 writes nothing.
std::string kanjiNumeral(std::string_view digits);
std::string kanjiNumeral(long long number);

}  // namespace sora::units::numbers
