#pragma once
// KANJI4, the kanji of grade 4, on the kanji quiz: its member row and its question bank.
#include <array>
#include <string_view>

#include "units/kanji_social/kanji_quiz.h"

namespace sora::units::kanji4 {

// 32 blocks, block n for exercise n: choice (1-16), radical names to choose from (17-20), stroke
// counts (21-24), typed readings (25-32).
extern const std::array<std::string_view, 32> kBank;

const kanji::Member& member();

}  // namespace sora::units::kanji4
