// SHIP41 "かた手かな(練習)": the one-handed kana run with an item in place of the kana: the item
// stands at (8,2) and is typed under it, two keys a kana, each kana written over its two keys as
// soon as its character key is right. A hand chosen with the arrows takes a new order of the items
// (the phrases keep theirs).
#include "units/typing/Ship41.h"

#include "runtime/text.h"
#include "units/kit/built_in_records.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/registry.h"
#include "units/typing/kana_keys.h"
#include "units/typing/kana_run.h"

namespace sora::units {

namespace ship41 {

namespace {

using namespace typing;

constexpr std::string_view kQuestionCounts =
    "10141820 6 81012 4 6 7 8 3 4 5 6 4 5 6 7 1 1 1 1 1 1 1 1 1 1 1 1 1";
constexpr std::string_view kNameFlags =
    " 1 1 1 1 1 1 1 0 1 1 1 0 1 1 1 0 1 1 1 0 1 1 1 0 1 1 1 0 1 1 1 0 0";

// The words and phrases, each block ended by "**". The iroha poem keeps its old spellings, with ゐ and
// ゑ, which the keys do not give, written い and え; the song is a school song of our own, three
// verses with a refrain.
constexpr std::string_view kRecords[] = {
    // Words of two kana.
    "あか,いし,うた,えり,おか,きぁ,てぃ,きぅ,ちぇ,おぉ\n"
    "かし,きく,くき,けさ,こま,がけ,ぎし,ぐみ,げか,ござ\n"
    "さじ,しま,すし,せり,そら,ざる,じき,ずし,ぜろ,ぞう\n"
    "たま,ちか,つり,てこ,とり,だむ,ちぢ,づく,でる,どま\n"
    "なみ,にし,ぬか,ねこ,のき,はし,ひま,ふじ,へん,ほう\n"
    "ばら,びす,ぶり,べら,ぼら,ぱり,ぴり,ぷろ,ぺん,ぽじ\n"
    "まき,みず,むき,めも,もり,らむ,りか,るす,れい,ろば\n"
    "やま,ゆり,よる,しゃ,きゅ,じょ,わけ,きを,てん,しっ,**",
    // Words of three kana.
    "あさま,いろは,うろこ,えいが,おろし,かめら,きせつ,くじら,けもの,こども\n"
    "がくふ,ぎぶす,ぐらふ,げんじ,ごがく,さんぽ,しみず,すまし,せいど,そてつ\n"
    "ざしき,じかん,ずめん,ぜんい,ぞうか,たんぼ,ちょう,つみき,てんと,とだな\n"
    "だんす,ちぢみ,つづき,でまど,どせい,なかま,にしん,ぬるで,ねまき,のはら\n"
    "はさみ,ひかり,ふくろ,へいち,ほたる,ばなな,びょう,ぶぶん,べすと,ぼれろ\n"
    "ぱずる,ぴえろ,ぷらぐ,ぺっと,ぽんぷ,まっち,みるく,むすめ,めだか,もっと\n"
    "らくだ,りぼん,るいじ,れんげ,ろくろ,やなぎ,ゆかり,ようき,きしゃ,しゅく\n"
    "しょり,わたし,ほんを,きんか,のっく,**",
    // Words of four kana.
    "あめふり,いっかい,うぐいす,えりまき,おふぃす,かんむり,きしょう,くりっぷ,けつろん,こうかん\n"
    "がんばり,ぎょうじ,ぐうぜん,げんこう,ごみばこ,さくもつ,したづみ,すりばち,せんそう,そうごう\n"
    "ざんがい,じんこう,ずんぐり,ぜったい,ぞうきん,たいふう,ちじょう,つりいと,てちょう,とこのま\n"
    "だちょう,ちぢかむ,こづれの,でんとう,どらいぶ,なんぼく,にんずう,ぬいばり,ねぶくろ,のりもの\n"
    "はぐるま,ひぐらし,ふぇると,へそのお,ほおづえ,ばくはつ,びじゅつ,ぶらんこ,べんがく,ぼうだい\n"
    "ぱぱさん,ぴすとる,ぷらいど,ぺりかん,ぽとりと,まじっく,みみずく,むぎわら,めんどり,もくぜん\n"
    "らっしゅ,りっとる,るいべつ,れんこん,ろぼっと,やくしゃ,ゆうかん,ようせき,かんしゃ,ちゅうい\n"
    "こしょう,わりざん,かんじを,しんかん,がっこう,**",
    // The iroha poem.
    "いろはにほへと,ちりぬるを,わかよ,**",
    "たれそ,つねならむ,ういのおくやま,**",
    "けふこえて,あさき,ゆめみし,えひもせす,**",
    // The song, one line a record.
    "はるの,そよかぜ,ふいてくる,さくらの,はなが,**",
    "ひらひらと,ちいさな,ゆびで,うけとめて,**",
    "かたての,かなを,うとう,ゆびさきで,とんと,たたいて,**",
    "あおいなつぞら,しろいくも,そらをわたるよ,**",
    "せみのこえ,きこえる,まどを,あけようよ,**",
    "かたての,かなを,うとう,ゆびさきで,とんと,たたいて,**",
    "あきには,もみじ,ふゆのゆき,しんしんふるよ,**",
    "まいにちの,ことば,ならべて,ぽんぽんと,**",
    "かたての,かなを,うとう,みんなでね,ぜんぶ,おぼえた,**",
};
constexpr std::string_view kEndMark = "**";
enum Block { kTwoKana = 1, kThreeKana, kFourKana, kIroha, kSong = kIroha + 3 };

constexpr int kFirstPhraseExercise = 21;
constexpr int kSecondHalf = 45;  // exercise 2 asks the single kana after the 45th

std::vector<std::string> block(int b) {
  std::vector<std::string> read;
  kit::RecordReader reader(kRecords, b);
  for (std::string item = reader.text(); item != kEndMark; item = reader.text()) read.push_back(item);
  return read;
}

class Run : public KanaDrill {
  std::vector<std::string> slots_{""};  // from 1
  ItemOrder order_;

  void start() override {
    const int n = exercise().number;
    keyNameFlag = kit::countField(kNameFlags, n);
    clearedRight = 592;
    load();
    if (!timedRun()) setQuestionCount(questionCount(n));
  }

  void load() {
    const std::vector<std::string> read = items(exercise().number);
    slots_.assign(1, "");
    slots_.insert(slots_.end(), read.begin(), read.end());
    const int c = int(read.size());
    if (asksInOrder(exercise().number)) {
      std::vector<int> inOrder;
      for (int i = 1; i <= c; ++i) inOrder.push_back(i);
      order_ = ItemOrder(inOrder);
    } else {
      order_ = ItemOrder::shuffled(c);
    }
  }

  // A new order for the new hand, from the next question on.
  void handChanged() override { load(); }

  KanaQuestion question(int q) override {
    const std::string& item = slots_[size_t(order_.at(q))];
    return {item, keyString(item, hand())};
  }

  void showQuestion(int) override {
    kit::eraseCells(0, 2, 40);
    kit::printAt(8, 2, 5, current().text);
    kit::eraseCells(0, 4, 40);
  }

  int arrowColumn(int, int k) const override { return k + 7; }
  int inputColumn(int, int k) const override { return k + 7; }

  void showTyped(int, int k) override {
    if (k % 2 == 0) writeTyped(k + 6, rt::chars(current().text)[size_t(k / 2 - 1)]);
  }
};

}  // namespace

std::vector<std::string> items(int exercise) {
  if (exercise <= 4) {
    const std::vector<std::string>& kana = kanaList();
    if (exercise == 1) return {kana.begin(), kana.begin() + kSecondHalf};
    if (exercise == 2) return {kana.begin() + kSecondHalf, kana.end()};
    return kana;
  }
  if (exercise <= 8) return block(kTwoKana);
  if (exercise <= 12 || exercise == kit::kTimedRunExercise) return block(kThreeKana);
  if (exercise <= 20) return block(kFourKana);
  if (exercise <= 23) return block(kIroha + exercise - kFirstPhraseExercise);
  return block(kSong + exercise - kFirstPhraseExercise - 3);
}

int questionCount(int exercise) {
  return asksInOrder(exercise) ? int(items(exercise).size()) : kit::countField(kQuestionCounts, exercise);
}

bool asksInOrder(int exercise) { return exercise >= kFirstPhraseExercise && exercise <= 32; }

}  // namespace ship41

const UnitInfo SHIP41_INFO = {
    .code = "SHIP41",
    .slot = 99,
    .title = "  かた手かな(練習)",
    .captions = {"[1] 一文字練習 --------", "[2] 二文字練習 --------", "[3] 三文字練習 --------",
                 "[4] 四文字練習(1) -----", "[5] 四文字練習(2) -----", "[6] 短文練習(1) -------",
                 "[7] 短文練習(2) -------", "[8] 短文練習(3) -------"},
    .mode = "33",
    .helpTopic = "かた手かな(2)"};

void SHIP41T() { describe(SHIP41_INFO); }

void SHIP41M() { ship41::Run().run(); }

}  // namespace sora::units
