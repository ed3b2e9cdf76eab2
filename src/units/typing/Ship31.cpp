// SHIP31 "かた手かな(1)": the first one-handed kana unit. Caption 1 drills the ten keys of the hand
// one key a question, by finger; captions 2 to 8 the rows あ か が さ ざ た だ, each kana a row key
// and a character key, the voiced rows mixed with their plain rows at level 4.
#include "units/typing/Ship31.h"

#include "units/kit/exercise.h"
#include "units/registry.h"
#include "units/typing/kana_keys.h"
#include "units/typing/kana_run.h"

namespace sora::units {

namespace ship31 {

namespace {

using namespace typing;

// The key-name flag of each exercise (none is 0: the key's name is always shown).
constexpr std::string_view kNameFlags = "1114201210142012101420121414201210142012101420121014201214142010";
// By the exercise index E (1..8): the record of the caption's first kana.
constexpr std::string_view kBases = "353025201510 080";

// The finger drill's four exercises over records 80..89: the home row three times, the upper row
// three times, F between every other key, and all ten twice shuffled.
constexpr std::array<std::string_view, 4> kDrillPatterns = {
    "012340123401234", "567895678956789", "0102030405060708090", "01234567890123456789"};

const KanaLessonUnit kUnit = {
    .nameFlags = kNameFlags,
    .captions = {{
        {"ホームポジション", "   「どの指？」"},
        {"「あ行」の練習", "「あ行⇒人さし指/右」"},
        {"「か行」の練習", "「か行⇒人さし指で」"},
        {"「が行」の練習", "「が行⇒人さし指で」"},
        {"「さ行」の練習", "「さ行⇒中指で」"},
        {"「ざ行」の練習", "「ざ行⇒中指で」"},
        {"「た行」の練習", "「た行⇒薬指で」"},
        {"「だ行」の練習", "「だ行⇒薬指で」"},
    }},
    .questions = questions,
    .labelsInTimedRun = true,
    .fingerDrill = true,
};

}  // namespace

std::vector<int> questions(int exercise) {
  const kit::Exercise e = kit::exerciseOf(exercise);
  const int base = kanaBase(kBases, e.index);
  if (e.caption == 1) return kanaPatternQuestions(kDrillPatterns[size_t(e.level - 1)], base, e.level == 4);
  // The voiced rows が, ざ and だ follow their plain rows.
  const bool voiced = e.caption == 4 || e.caption == 6 || e.caption == 8;
  return kanaRowQuestions(e.level, base, voiced);
}

}  // namespace ship31

const UnitInfo SHIP31_INFO = {
    .code = "SHIP31",
    .slot = 97,
    .title = "    かた手かな(1)",
    .captions = {"[1] 指のおきかた ------", "[2] あいうえお --------", "[3] かきくけこ --------",
                 "[4] がぎぐげご --------", "[5] さしすせそ --------", "[6] ざじずぜぞ --------",
                 "[7] たちつてと --------", "[8] だぢづでど --------"},
    .mode = "33",
    .helpTopic = "かた手かな(1)"};

void SHIP31T() { describe(SHIP31_INFO); }

void SHIP31M() { typing::runKanaLessons(ship31::kUnit); }

}  // namespace sora::units
