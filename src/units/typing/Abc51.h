#pragma once
// ABC51 "ＡＢＣ練習(1)": the letter keys finger by finger, in short fixed lessons of three or four
// lines typed key by key over the keyboard picture.
#include <string>
#include <string_view>
#include <vector>

namespace sora::units::abc51 {

// The lesson lines of exercise n (1..32), in upper case as the lessons hold them.
std::vector<std::string> lessonLines(int exercise);
// The lesson's title (written between "==" and "==") and its mask of the keys it labels.
std::string_view lessonTitle(int exercise);
std::string_view lessonMask(int exercise);

// The misses allowed within one line; the next one gives the line up.
inline constexpr int kMissesAllowed = 5;

}  // namespace sora::units::abc51
