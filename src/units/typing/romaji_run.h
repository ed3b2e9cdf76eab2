#pragma once
// The romaji run that ROME61 and ROME62 share: kana (single kana, or words one at a time) shown
// above the row they are typed in, and the romaji of each typed letter by letter on the keyboard
// frame, every letter guided by an arrow over its cell, its key's name and finger, the hands and a
// hint line for the row practised. The first questions of a row wait for the home key. The misses
// of a whole exercise count together (three give it up); the timed run asks up to 200 kana against
// one minute, its misses counting per kana.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "units/typing/kana_tables.h"

namespace sora::units::typing {

// What a caption of a romaji unit practises and shows.
struct RomajiCaption {
  std::string_view title;  // the practice title, "=== " + title + " ===" at (6,1)
  char homeKey = 0;        // 'J' or 'F': waited for before the first letter of questions 1-5
  std::string_view hint;   // the hint line at (7,12)
  std::string_view keys;   // the keys labelled on the caps; empty: every letter key
  bool wordAtATime = false;  // one word shown at a time, typed from column 8
};

struct RomajiUnit {
  // The kana table, positions 1..table.size() - 1 (position 0 empty).
  std::vector<KanaEntry> table;
  std::array<RomajiCaption, 8> captions;
  // The question list of exercise n (1..32): table positions.
  std::vector<int> (*questions)(int exercise);
  // The timed run's order of table positions.
  std::vector<int> (*timedOrder)();
  // After a wrong key the finger's mark is written on the key expected again (ROME62).
  bool fingerMarkOnMiss = false;
};

void runRomaji(const RomajiUnit& unit);

// The guide limit of exercise n: questions numbered below it light the key to strike.
inline constexpr std::string_view kGuideLimits =
    "1114201210142012101420121414201210142012101420121014201214142010";
inline constexpr int kTimedGuideLimit = 20;
inline constexpr int kTimedQuestions = 200;
// The mask of the timed run and of the word captions: every letter key labelled.
inline constexpr std::string_view kAllLettersMask =
    "ＱＷＥＲＴＹＵＩＯＰＡＳＤＦＧＨＪＫＬ・ＺＸＣＶＢＮＭ・・・";

// The level patterns of a caption that practises one kana row: one question per digit, digit d
// asking table position rowStart + d.
inline constexpr std::array<std::string_view, 3> kLevelPatterns = {
    "123451234512345", "11121314152122232425", "313233343541424344455152535455"};
// The questions of a pattern from a row start; `shuffled` mixes them (level 4).
std::vector<int> patternQuestions(std::string_view pattern, int rowStart, bool shuffled);
// Level 1 to 4 of a row: the level patterns, level 4 the first one shuffled.
std::vector<int> rowQuestions(int level, int rowStart);

// A lesson mask that labels `keys` (upper-case letters) with their full-width letters and every
// other key with "・"; empty keys: every letter key.
std::string labelMask(std::string_view keys);

}  // namespace sora::units::typing
