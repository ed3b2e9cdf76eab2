#pragma once
// SHIP32 "かた手かな(2)": one-handed kana, the rows な は ば ぱ ま ら, the や row with its small kana,
// and わ を ん っ; the timed run as SHIP31's.
#include <vector>

namespace sora::units::ship32 {

// The key records (0..79) that exercise n (1..32) asks, in order.
std::vector<int> questions(int exercise);

}  // namespace sora::units::ship32
