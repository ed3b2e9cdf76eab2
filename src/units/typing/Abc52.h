#pragma once
// ABC52 "ＡＢＣ練習(2)": the letter keys row by row and finger by finger, single keys in random
// order shown in blocks of sixteen, and the timed run (as many keys as possible in one minute).
#include <string>
#include <string_view>
#include <vector>

namespace sora::units::abc52 {

inline constexpr int kTimedKeys = 200;

// The keys of exercise n (1..33) and how many keys light the key to strike.
int keyCount(int exercise);
int guidanceCount(int exercise);
std::string_view keyString(int exercise);
std::string_view lessonTitle(int exercise);  // empty for the timed run
std::string_view lessonMask(int exercise);

// The key list of a run: entry i (1..count) is character (i MOD m) + 1 of the key string (m its
// length), so that it starts with the string's second character; index 0 is unused.
std::vector<std::string> keyList(std::string_view keys, int count);

}  // namespace sora::units::abc52
