// かん字（２年生）: readings and written forms of the kanji of grade 2 to choose from, stroke counts,
// readings typed in the dialog, and in caption 8 the kanji of a reading typed through the dialog's
// conversion; one block of the question bank (Kanji2_data.cpp) per exercise.
#include "units/kanji_social/Kanji2.h"

#include "units/registry.h"

namespace sora::units {

namespace kanji2 {

using kanji::Kind;

const kanji::Member& member() {
  static const kanji::Member m = {
      .kindOfIndex = {Kind::Typed, Kind::Typed, Kind::Typed, Kind::StrokeCount, Kind::Choice,
                      Kind::Choice, Kind::Choice, Kind::Choice},
      .dialogTitle = "よみかたを こたえましょう",
      .strokeCounts = " 3 4 5 6",
      .typedCounts = " 3 4 4 5",
      .recordsPerBlock = 11,
      .bank = kBank,
      .blockOf = {}};
  return m;
}

}  // namespace kanji2

const UnitInfo KANJI2_INFO = {
    .code = "KANJI2",
    .slot = 33,
    .title = "  か ん 字（２年生）",
    .captions = {"[1] どのよみ,かん字(1)-", "[2] どのよみ,かん字(2) -", "[3] どのよみ,かん字(3) -",
                 "[4] どのよみ,かん字(4) -", "[5] なんかく -----------", "[6] よみは(1) ----------",
                 "[7] よみは(2) ----------", "[8] 漢字では -----------"},
    .mode = "",
    .helpTopic = "漢字２年"};

void KANJI2T() { describe(KANJI2_INFO); }

void KANJI2M() { kanji::runQuiz(kanji2::member()); }

}  // namespace sora::units
