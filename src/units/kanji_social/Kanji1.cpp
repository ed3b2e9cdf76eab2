// かん字（１年生）: readings and written forms of the kanji of grade 1 to choose from, stroke counts,
// and readings typed in the dialog; one block of the question bank (Kanji1_data.cpp) per exercise.
#include "units/kanji_social/Kanji1.h"

#include "units/registry.h"

namespace sora::units {

namespace kanji1 {

const kanji::Member& member() {
  static const kanji::Member m = kanji::choicesStrokesReadings("よみかたを こたえましょう", kBank);
  return m;
}

}  // namespace kanji1

const UnitInfo KANJI1_INFO = {
    .code = "KANJI1",
    .slot = 12,
    .title = "  か ん 字（１年生）",
    .captions = {"[1] どのよみ,かん字(1)-", "[2] どのよみ,かん字(2)-", "[3] どのよみ,かん字(3)-",
                 "[4] どのよみ,かん字(4)-", "[5] どのよみ,かん字(5)-", "[6] なんかく ----------",
                 "[7] よみは(1) ---------", "[8] よみは(2) ---------"},
    .mode = "",
    .helpTopic = "漢字１年"};

void KANJI1T() { describe(KANJI1_INFO); }

void KANJI1M() { kanji::runQuiz(kanji1::member()); }

}  // namespace sora::units
