#pragma once
// ROME62 "ローマ字入力(2)": romaji of the voiced rows, や ゆ よ わ を ん, words with っ and with
// ゃ ゅ ょ, and the timed run.
#include <vector>

namespace sora::units::rome62 {

// The table positions that exercise n (1..32) asks, in order.
std::vector<int> questions(int exercise);
// The timed run's order: the 31 kana が to ん four times, shuffled.
std::vector<int> timedOrder();

}  // namespace sora::units::rome62
