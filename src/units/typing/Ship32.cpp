// SHIP32 "かた手かな(2)": the second one-handed kana unit, the rows な は ば ぱ ま ら with the voiced
// rows mixed with the row before them at level 4, the や row with ゃ ゅ ょ, and わ を ん っ. Its
// timed run shows no finger's mark and no key label on the caps.
#include "units/typing/Ship32.h"

#include "units/kit/exercise.h"
#include "units/registry.h"
#include "units/typing/kana_run.h"

namespace sora::units {

namespace ship32 {

namespace {

using namespace typing;

constexpr std::string_view kNameFlags = "1114201210142012101420121414201210142012101420121014201214142010";
// By the exercise index E (1..8): the record of the caption's first kana.
constexpr std::string_view kBases = "7670656055504540";

// Captions 7 and 8 by level, from the records of や and わ: や ゆ よ and ゃ ゅ ょ, わ を ん っ, each
// level 4 the level-1 pattern shuffled.
constexpr std::array<std::string_view, 3> kSmallYaPatterns = {"012012012345345345", "000102101112202122",
                                                              "333435434445535455"};
constexpr std::array<std::string_view, 3> kWaPatterns = {"0123012301230123", "0001020310111213",
                                                         "2021222330313233"};

const KanaLessonUnit kUnit = {
    .nameFlags = kNameFlags,
    .captions = {{
        {"「な行」の練習", "「な行⇒小指で」"},
        {"「は行」の練習", "「は行⇒人さし指/右」"},
        {"「ば行」の練習", "「ば行⇒人さし指/右」"},
        {"「ぱ行」の練習", "「ぱ行⇒人さし指で」"},
        {"「ま行」の練習", "「ま行⇒人さし指で」"},
        {"「ら行」の練習", "「ら行⇒薬指で」"},
        {"「や行」の練習", "「や行⇒中指で」"},
        {"「わ行」の練習", "「わ行⇒小指で」"},
    }},
    .questions = questions,
    .labelsInTimedRun = false,
    .fingerDrill = false,
};

}  // namespace

std::vector<int> questions(int exercise) {
  const kit::Exercise e = kit::exerciseOf(exercise);
  const int base = kanaBase(kBases, e.index);
  if (e.caption >= 7) {
    const auto& patterns = e.caption == 7 ? kSmallYaPatterns : kWaPatterns;
    return kanaPatternQuestions(patterns[size_t(e.level == 4 ? 0 : e.level - 1)], base, e.level == 4);
  }
  // ば follows は, ぱ follows ば.
  const bool voiced = e.caption == 3 || e.caption == 4;
  return kanaRowQuestions(e.level, base, voiced);
}

}  // namespace ship32

const UnitInfo SHIP32_INFO = {
    .code = "SHIP32",
    .slot = 98,
    .title = "    かた手かな(2)",
    .captions = {"[1] なにぬねの --------", "[2] はひふへほ --------", "[3] ばびぶべぼ --------",
                 "[4] ぱぴぷぺぽ --------", "[5] まみむめも --------", "[6] らりるれろ --------",
                 "[7] やゆよゃゅょ ------", "[8] わをっぁぃぅぇぉ --"},
    .mode = "33",
    .helpTopic = "かた手かな(2)"};

void SHIP32T() { describe(SHIP32_INFO); }

void SHIP32M() { typing::runKanaLessons(ship32::kUnit); }

}  // namespace sora::units
