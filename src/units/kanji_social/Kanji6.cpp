// 漢字 (６年生): readings and written forms of the kanji of grade 6 and the names of their radicals to
// choose from, each in its own block; stroke counts and readings typed in the dialog, each run of
// them from one of five candidate blocks of its exercise (Kanji6_data.cpp).
#include "units/kanji_social/Kanji6.h"

#include "shared/drill.h"
#include "units/registry.h"

namespace sora::units {

namespace kanji6 {

namespace {

constexpr int kFirstDrawnExercise = 21;
constexpr int kQuestionBlocks = 20;
constexpr int kRecordsRead = 10;  // of a block: an end marker after a tenth record stays unread

// Captions 1 to 5 read their own block; the others draw one of their exercise's five.
int blockOfRun(const kit::Exercise& exercise) {
  if (exercise.number < kFirstDrawnExercise) return exercise.number;
  shared::RND0(kCandidates);
  return candidateBlock(exercise.number, shared::vars().ORDER_B[size_t(exercise.level)]);
}

}  // namespace

int candidateBlock(int exercise, int k) {
  return kQuestionBlocks + (exercise - kFirstDrawnExercise) * kCandidates + k;
}

const kanji::Member& member() {
  static const kanji::Member m =
      kanji::choicesStrokesReadings(kanji::kReadingDialogTitle, kBank, kRecordsRead, blockOfRun);
  return m;
}

}  // namespace kanji6

const UnitInfo KANJI6_INFO = {
    .code = "KANJI6",
    .slot = 114,
    .title = "   漢   字  (６年生)",
    .captions = kanji::upperGradeCaptions("[5] 部 首 は ----------"),
    .mode = "",
    .helpTopic = "漢字６年"};

void KANJI6T() { describe(KANJI6_INFO); }

void KANJI6M() { kanji::runQuiz(kanji6::member()); }

}  // namespace sora::units
