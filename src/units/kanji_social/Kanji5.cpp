// 漢字 (５年生): readings and written forms of the kanji of grade 5 to choose from, the names of
// their radicals to choose from, stroke counts, and readings typed in the dialog; one block of the
// question bank (Kanji5_data.cpp) per exercise.
#include "units/kanji_social/Kanji5.h"

#include "units/registry.h"

namespace sora::units {

namespace kanji5 {

const kanji::Member& member() {
  static const kanji::Member m = kanji::choicesStrokesReadings(kanji::kReadingDialogTitle, kBank);
  return m;
}

}  // namespace kanji5

const UnitInfo KANJI5_INFO = {
    .code = "KANJI5",
    .slot = 90,
    .title = "   漢   字  (５年生)",
    .captions = kanji::upperGradeCaptions("[5] 部    首 ----------"),
    .mode = "",
    .helpTopic = "漢字５年"};

void KANJI5T() { describe(KANJI5_INFO); }

void KANJI5M() { kanji::runQuiz(kanji5::member()); }

}  // namespace sora::units
