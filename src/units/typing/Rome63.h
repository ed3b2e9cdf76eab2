#pragma once
// ROME63 "ローマ字入力(テスト)": a test of romaji typing, items of one to four kana to type within
// one minute, with a car on a track, hints in stages and the weak-key screen at the end.
#include <vector>

#include "units/typing/kana_tables.h"

namespace sora::units::rome63 {

inline constexpr int kTimedItems = 150;

// The items of exercise n (1..33): single kana, or words of two, three or four kana; the timed run
// takes the single kana.
const std::vector<typing::KanaEntry>& block(int exercise);
// Items to type, and the letters an item is reckoned to have for the car's pace.
int itemCount(int exercise);
int lettersPerItem(int exercise);

}  // namespace sora::units::rome63
