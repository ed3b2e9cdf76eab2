#pragma once
// KANJI2, the kanji of grade 2, on the kanji quiz: its member row and its question bank.
#include <array>
#include <string_view>

#include "units/kanji_social/kanji_quiz.h"

namespace sora::units::kanji2 {

// 32 blocks, block n for exercise n: choice (1-16), stroke count (17-20), typed readings (21-28),
// typed kanji for a reading (29-32).
extern const std::array<std::string_view, 32> kBank;

const kanji::Member& member();

}  // namespace sora::units::kanji2
