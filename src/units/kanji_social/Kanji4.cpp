// 漢字 (４年生): readings and written forms of the kanji of grade 4 to choose from, the names of
// their radicals to choose from, stroke counts, and readings typed in the dialog; one block of the
// question bank (Kanji4_data.cpp) per exercise.
#include "units/kanji_social/Kanji4.h"

#include "units/registry.h"

namespace sora::units {

namespace kanji4 {

const kanji::Member& member() {
  static const kanji::Member m = kanji::choicesStrokesReadings(kanji::kReadingDialogTitle, kBank);
  return m;
}

}  // namespace kanji4

const UnitInfo KANJI4_INFO = {
    .code = "KANJI4",
    .slot = 77,
    .title = "   漢   字  (４年生)",
    .captions = kanji::upperGradeCaptions("[5] 部    首 ----------"),
    .mode = "",
    .helpTopic = "漢字４年"};

void KANJI4T() { describe(KANJI4_INFO); }

void KANJI4M() { kanji::runQuiz(kanji4::member()); }

}  // namespace sora::units
