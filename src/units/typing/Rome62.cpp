// ROME62 "ローマ字入力(2)": the romaji run over the voiced and half-voiced rows and や ゆ よ わ を
// ん (captions 1-6), words with っ and words with ゃ ゅ ょ shown one at a time (captions 7 and
// 8), and the timed run over が to ん. After a wrong key the finger to use is marked on the key
// expected again.
#include "units/typing/Rome62.h"

#include <array>

#include "units/kit/exercise.h"
#include "units/registry.h"
#include "units/typing/item_order.h"
#include "units/typing/romaji_run.h"

namespace sora::units {

namespace rome62 {

namespace {

using namespace typing;

// By the exercise index E (1..8); captions 7 and 8 (E 2 and 1) start by level instead.
constexpr std::string_view kRowStarts = "    655550454060";
constexpr int kFirstVoiced = 41;
constexpr int kVoicedKana = 31;

struct OwnPatterns {
  std::array<std::string_view, 4> byLevel;  // level 4 is shuffled
  std::array<int, 4> rowStart;              // by level
};
// や ゆ よ わ を ん (caption 6), words with っ (7) and with ゃ ゅ ょ (8).
constexpr std::array<OwnPatterns, 3> kOwnPatterns = {{
    {{"123456123456123456", "111213212223313233", "44455455162636465666", "123456123456123456"},
     {65, 65, 65, 65}},
    {{"1234512345", "1234512345", "1234512345", "1234512345"}, {71, 76, 81, 86}},
    {{"123456789", "123456789", "123456789", "123456789123456789"}, {91, 100, 109, 118}},
}};

RomajiUnit makeUnit() {
  RomajiUnit unit;
  unit.table.push_back({});
  for (const KanaBlock block : {KanaBlock::Single, KanaBlock::Rome62Words})
    unit.table.insert(unit.table.end(), kanaBlock(block).begin(), kanaBlock(block).end());
  unit.captions = {{
      {"「ぱ行」の練習", 'J', "「ぱ行」⇒「Ｐ」(小指で)", "EUIOPA"},
      {"「が行」の練習", 'F', "「が行」⇒「Ｇ」(人さし指で)", "EUIOAG"},
      {"「ざ行」の練習", 'F', "「ざ行」⇒「Ｚ」(小指で)", "EUIOAZ"},
      {"「だ行」の練習", 'F', "「だ行」⇒「Ｄ」(中指で)", "EUIOAD"},
      {"「ば行」の練習", 'F', "「ば行」⇒「Ｂ」(人さし指で)", "EUIOAB"},
      {"「や行」の練習", 0, "「や行」⇒「Ｙ」(人さし指で)", "WEYUIOA"},
      {"「っ」の練習", 0, "「っ」⇒ 子音を重ねて", "", true},
      {"「ゃゅょ」の練習", 0, "（間にＹを入れて）", "", true},
  }};
  unit.questions = questions;
  unit.timedOrder = timedOrder;
  unit.fingerMarkOnMiss = true;
  return unit;
}

}  // namespace

std::vector<int> questions(int exercise) {
  const kit::Exercise e = kit::exerciseOf(exercise);
  if (e.caption <= 5) return rowQuestions(e.level, kit::countField(kRowStarts, e.index));
  const OwnPatterns& own = kOwnPatterns[size_t(e.caption - 6)];
  return patternQuestions(own.byLevel[size_t(e.level - 1)], own.rowStart[size_t(e.level - 1)],
                          e.level == 4);
}

std::vector<int> timedOrder() {
  std::vector<int> order(4 * kVoicedKana + 1, 0);
  for (int i = 1; i <= 4 * kVoicedKana; ++i) order[size_t(i)] = kFirstVoiced + (i - 1) % kVoicedKana;
  shuffle(order, 4 * kVoicedKana);
  return {order.begin() + 1, order.end()};
}

}  // namespace rome62

const UnitInfo ROME62_INFO = {
    .code = "ROME62",
    .slot = 117,
    .title = "    ローマ字入力(2)",
    .captions = {"[1] ぱぴぷぺぽ --------", "[2] がぎぐげご --------", "[3] ざじずぜぞ --------",
                 "[4] だぢづでど --------", "[5] ばびぶべぼ --------", "[6] やゆよわをん ------",
                 "[7] かったっなっ -------", "[8] きゃしゅにょ ------"},
    .mode = "33",
    .helpTopic = "ローマ字入力(2)"};

void ROME62T() { describe(ROME62_INFO); }

void ROME62M() {
  static const typing::RomajiUnit unit = rome62::makeUnit();
  typing::runRomaji(unit);
}

}  // namespace sora::units
