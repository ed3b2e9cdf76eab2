#pragma once
// SHIP42 "かた手かな(テスト)": the one-handed kana test, a given number of single kana or words typed
// against one minute with the car on its track, hints in stages after misses, and the weak-key chart
// of the hand's ten keys at the end.
#include <string>
#include <vector>

#include "units/typing/kana_keys.h"
#include "units/typing/test_screen.h"

namespace sora::units::ship42 {

inline constexpr int kTimedItems = 200;

// The items of exercise n (1..33), in hiragana; the timed run takes the single kana twice over.
std::vector<std::string> items(int exercise);
// The weak-key chart of a hand: its ten row keys beside the rows they choose ("Gあ" .. "Qわ").
typing::WeakKeyChart weakKeyChart(typing::Hand hand);
// The staged hint's key label of a key: "(", the right hand's keys also their letter in lower case,
// the key's name and ")" ("(hＨhエッﾁ)", "(Ｆfエフ)").
std::string hintLabel(const typing::KanaKey& key);

}  // namespace sora::units::ship42
