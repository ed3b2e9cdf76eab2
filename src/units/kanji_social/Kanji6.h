#pragma once
// KANJI6, the kanji of grade 6, on the kanji quiz: its member row and its question bank, whose
// stroke-count and typed-answer exercises each draw one of five candidate blocks for a run.
#include <array>
#include <string_view>

#include "units/kanji_social/kanji_quiz.h"

namespace sora::units::kanji6 {

// 80 blocks: block n for exercise n = 1..20, choice (1-16) and radical names to choose from
// (17-20); then the candidate blocks of exercises 21..32, five each in exercise order, stroke counts
// (21-24) and typed readings (25-32).
extern const std::array<std::string_view, 80> kBank;

inline constexpr int kCandidates = 5;

// The block of candidate k (1..5) of exercise n (21..32).
int candidateBlock(int exercise, int k);

// The member row draws the candidate of a stroke-count or typed-answer run: a random order of the
// five (RND0) is made before the block is read, and the run's level picks its element of ORDER_B.
const kanji::Member& member();

}  // namespace sora::units::kanji6
