// 漢字 (３年生): readings and written forms of the kanji of grade 3 to choose from, stroke counts,
// and readings typed in the dialog; one block of the question bank (Kanji3_data.cpp) per exercise.
#include "units/kanji_social/Kanji3.h"

#include "units/registry.h"

namespace sora::units {

namespace kanji3 {

const kanji::Member& member() {
  static const kanji::Member m = kanji::choicesStrokesReadings(kanji::kReadingDialogTitle, kBank);
  return m;
}

}  // namespace kanji3

const UnitInfo KANJI3_INFO = {
    .code = "KANJI3",
    .slot = 53,
    .title = "   漢   字  (３年生)",
    .captions = kanji::upperGradeCaptions("[5] どの読み,漢字(5) --"),
    .mode = "",
    .helpTopic = "漢字３年"};

void KANJI3T() { describe(KANJI3_INFO); }

void KANJI3M() { kanji::runQuiz(kanji3::member()); }

}  // namespace sora::units
