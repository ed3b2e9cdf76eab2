#pragma once
// SHIP31 "かた手かな(1)": one-handed kana, the finger drill of the ten keys of one hand, the rows あ
// か が さ ざ た だ, and the timed run over the あ, か, さ and た rows with their small and voiced kana.
#include <vector>

namespace sora::units::ship31 {

// The key records (0..89) that exercise n (1..32) asks, in order.
std::vector<int> questions(int exercise);

}  // namespace sora::units::ship31
