#pragma once
// ROME61 "ローマ字入力(1)": romaji of the vowels and the plain rows か さ た な は ま ら, one row a
// caption, and the timed run.
#include <vector>

namespace sora::units::rome61 {

// The table positions that exercise n (1..32) asks, in order.
std::vector<int> questions(int exercise);
// The timed run's order: the 40 kana three times shuffled, then once in table order.
std::vector<int> timedOrder();

}  // namespace sora::units::rome61
