// ROME61 "ローマ字入力(1)": the romaji run over the forty kana あ to ろ, one kana row a caption at
// four levels (the row three times, pairs, triples, shuffled), and the timed run over all of them.
#include "units/typing/Rome61.h"

#include "units/kit/exercise.h"
#include "units/registry.h"
#include "units/typing/item_order.h"
#include "units/typing/romaji_run.h"

namespace sora::units {

namespace rome61 {

namespace {

using namespace typing;

constexpr int kKana = 40;
// By the exercise index E (1..8): the table position before the caption's first kana.
constexpr std::string_view kRowStarts = "351510302520 5 0";

RomajiUnit makeUnit() {
  RomajiUnit unit;
  unit.table.push_back({});
  const std::vector<KanaEntry>& single = kanaBlock(KanaBlock::Single);
  unit.table.insert(unit.table.end(), single.begin(), single.begin() + kKana);
  unit.captions = {{
      {"「あ行」の練習", 0, "「あ行」⇒「一文字で」", "EUIOA"},
      {"「か行」の練習", 'J', "「か行」⇒「Ｋ」(中指で)", "EUIOAK"},
      {"「な行」の練習", 'J', "「な行」⇒「Ｎ」(人さし指で)", "EUIOAN"},
      {"「は行」の練習", 'J', "「は行」⇒「Ｈ」(人さし指で)", "EUIOAH"},
      {"「ま行」の練習", 'J', "「ま行」⇒「Ｍ」(人さし指で)", "EUIOAM"},
      {"「さ行」の練習", 'F', "「さ行」⇒「Ｓ」(薬指で)", "EUIOAS"},
      {"「た行」の練習", 'F', "「た行」⇒「Ｔ」(人さし指で)", "EUIOAT"},
      {"「ら行」の練習", 'F', "「ら行」⇒「Ｒ」(人さし指で)", "EUIOAR"},
  }};
  unit.questions = questions;
  unit.timedOrder = timedOrder;
  return unit;
}

}  // namespace

std::vector<int> questions(int exercise) {
  const kit::Exercise e = kit::exerciseOf(exercise);
  return rowQuestions(e.level, kit::countField(kRowStarts, e.index));
}

std::vector<int> timedOrder() {
  constexpr int kShuffled = 120;
  std::vector<int> order(4 * kKana + 1, 0);
  for (int i = 1; i <= 4 * kKana; ++i) order[size_t(i)] = (i - 1) % kKana + 1;
  shuffle(order, kShuffled);
  return {order.begin() + 1, order.end()};
}

}  // namespace rome61

const UnitInfo ROME61_INFO = {
    .code = "ROME61",
    .slot = 116,
    .title = "    ローマ字入力(1)",
    .captions = {"[1] あいうえお --------", "[2] かきくけこ --------", "[3] なにぬねの --------",
                 "[4] はひふへほ --------", "[5] まみむめも --------", "[6] さしすせそ --------",
                 "[7] たちつてと --------", "[8] らりるれろ --------"},
    .mode = "33",
    .helpTopic = "ローマ字入力(1)"};

void ROME61T() { describe(ROME61_INFO); }

void ROME61M() {
  static const typing::RomajiUnit unit = rome61::makeUnit();
  typing::runRomaji(unit);
}

}  // namespace sora::units
