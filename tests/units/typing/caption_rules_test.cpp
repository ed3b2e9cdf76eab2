// Every exercise of the typing units asks the keys its caption teaches, and no other: the lessons,
// key strings, kana rows, words and item blocks of each exercise are written down here as the units'
// lessons give them, and the real runs are drawn from several random starts with both letter cases
// and both hands, a pupil typing every key right at once. What a question asks is read from the
// keys the run awaits (grouped by the header's question number) and from the item it shows.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/caption_draws.h"
#include "units/typing/typing_pupil.h"

namespace sora::test {
namespace {

using namespace draws;

// A list written as the lessons write it: items between blanks.
std::vector<std::string> listOf(const std::string& text) {
  std::vector<std::string> items;
  std::string item;
  for (const char c : text + " ") {
    if (c != ' ') {
      item += c;
    } else if (!item.empty()) {
      items.push_back(item);
      item.clear();
    }
  }
  return items;
}

std::string upper(std::string text) {
  for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// `pattern`'s digits, each taken as a place in `row` counted from `from`.
std::vector<std::string> byPattern(const std::vector<std::string>& row, const std::string& pattern, int from = 1) {
  std::vector<std::string> asked;
  for (const char d : pattern) asked.push_back(row.at(size_t(d - '0' - from)));
  return asked;
}

std::string joined(const std::vector<std::string>& items) {
  std::string all;
  for (const std::string& item : items) all += (all.empty() ? "" : " ") + item;
  return all;
}

// One question of a typing run: the keys it awaited, and what it showed as its first key was awaited.
struct TypedQuestion {
  std::string keys;
  std::string shown;
};

class TypingCaptions : public CaptionDraws {
protected:
  // The questions of one run by the header's number; `shown` reads the question's item off the screen.
  std::vector<TypedQuestion> questionsOf(const std::string& code, int exercise, double seedValue,
                                         const std::function<std::string(const platform::Canvas&, int question)>& shown = {}) {
    std::vector<TypedQuestion> questions;
    drawRun(code, exercise, seedValue, [&](const Asked& a, const platform::Canvas& s) {
      const int q = std::max(headerQuestion(s), 1);
      if (int(questions.size()) < q) {
        questions.resize(size_t(q));
        if (shown) questions.back().shown = shown(s, q);
      }
      questions[size_t(q - 1)].keys += upper(a.kit->play.typedRight);
      return std::string();
    });
    return questions;
  }

  static std::vector<std::string> keysOf(const std::vector<TypedQuestion>& questions) {
    std::vector<std::string> keys;
    for (const TypedQuestion& q : questions) keys.push_back(q.keys);
    return keys;
  }

  // The questions asked are `expected`, in that order, or in any order where the list is shuffled.
  static void expectAsked(Faults& faults, const std::string& where, std::vector<std::string> asked,
                          std::vector<std::string> expected, bool shuffled) {
    if (shuffled) {
      std::sort(asked.begin(), asked.end());
      std::sort(expected.begin(), expected.end());
    }
    faults.check(asked == expected, where + " asks [" + joined(asked) + "] where its lesson is [" + joined(expected) + "]");
  }
};

// --- ＡＢＣ練習(1): each exercise types its lesson lines as they stand, a line a header count.
const char* const kAbc51Lessons[32] = {
    "FDSA FDSA FDSA",
    "JKL; JKL; JKL;",
    "FDSAJKL; FDSAJKL; FDSAJKL;",
    "FJDKSLA; FJDKSLA; FJDKSLA;",
    "FRFVF FRFVF FRFVF",
    "JUJMJ JUJMJ JUJMJ",
    "FRFVF JUJMJ FRFVF JUJMJ",
    "FRFJUJFVFJMJ FRFJUJFVFJMJ FRFJUJFVFJMJ",
    "DEDCD DEDCD DEDCD",
    "KIK,K KIK,K KIK,K",
    "DEDCD KIK,K DEDCD KIK,K",
    "DEDKIKDCDK,K DEDKIKDCDK,K DEDKIKDCDK,K",
    "SWSXS SWSXS SWSXS",
    "LOL.L LOL.L LOL.L",
    "SWSXS LOL.L SWSXS LOL.L",
    "SWSLOLSXSL.L SWSLOLSXSL.L SWSLOLSXSL.L",
    "AQAZA AQAZA AQAZA",
    ";P;/; ;P;/; ;P;/;",
    "AQAZA ;P;/; AQAZA ;P;/;",
    "AQA;P;AZA;/; AQA;P;AZA;/; AQA;P;AZA;/;",
    "FRFEFWFQF FRFEFWFQF FRFEFWFQF",
    "JUJIJOJPJ JUJIJOJPJ JUJIJOJPJ",
    "FRFEFWFQF JUJIJOJPJ FRFEFWFQF JUJIJOJPJ",
    "FRFJUJFEFJIJ FWFJOJFQFJPJ FRFJUJFEFJIJ FWFJOJFQFJPJ",
    "FVFCFXFZF FVFCFXFZF FVFCFXFZF",
    "JMJ,J.J/J JMJ,J.J/J JMJ,J.J/J",
    "FVFCFXFZF JMJ,J.J/J FVFCFXFZF JMJ,J.J/J",
    "FVFJMJFCFJ,J FXFJ.JFZFJ/J FVFJMJFCFJ,J FXFJ.JFZFJ/J",
    "FGFTFGFBF FGFTFGFBF FGFTFGFBF",
    "JHJYJHJNJ JHJYJHJNJ JHJYJHJNJ",
    "FGFTFGFBF JHJYJHJNJ FGFTFGFBF JHJYJHJNJ",
    "FGFTFGFBFRFVFG JHJYJNJHJUJMJ FGFTFGFBFRFVFG JHJYJNJHJUJMJ",
};

TEST_F(TypingCaptions, Abc51TypesEachExercisesLessonLinesInEitherCase) {
  for (int exercise = 1; exercise <= 32; ++exercise) {
    v.KEYCASE = exercise % 2 == 1 ? "小" : "大";
    const std::string where = "ABC51 exercise " + std::to_string(exercise);
    expectAsked(faults, where, keysOf(questionsOf("ABC51", exercise, exercise)), listOf(kAbc51Lessons[exercise - 1]), false);
  }
  expectKept();
}

// --- ＡＢＣ練習(2): the keys of the exercise's key string, cycled from its second key to the key
// count, asked in a shuffled order.
struct Abc52Exercise {
  const char* keys;
  int count;
};
const Abc52Exercise kAbc52[32] = {
    {"GFDSA", 16}, {"HJKL;", 16}, {"GFDSAHJKL;", 16}, {"GFDSAHJKL;", 24},
    {"TFREWFQ", 16}, {"YJUIOJP", 16}, {"TRFEWFQYJUIJOP", 16}, {"TRFEWFQYJUIJOP", 24},
    {"BFVCXFZ", 16}, {"NJM,.J/", 16}, {"BVFCXFZNJM,J./", 16}, {"BVFCXFZNJM,J./", 24},
    {"RFVUJM", 16}, {"RFVUJM", 24}, {"EDCIK,", 16}, {"EDCIK,", 24},
    {"WSXOL.", 16}, {"WSXOL.", 24}, {"QAZP;/", 16}, {"QAZP;/", 24},
    {"RFVTGB", 16}, {"UJMYHN", 24}, {"RFVTGBUJMYHN", 16}, {"RFVTGBUJMYHN", 24},
    {"QWERTYUIOPASDFGHJKLZXCVBNM", 16}, {"QWERTYUIOPASDFGHJKLZXCVBNM", 20},
    {"QWERTYUIOPASDFGHJKLZXCVBNM", 22}, {"QWERTYUIOPASDFGHJKLZXCVBNM", 24},
    {"QWERTYUIOPASDFGHJKLZXCVBNM", 26}, {"QWERTYUIOPASDFGHJKLZXCVBNM", 28},
    {"QWERTYUIOPASDFGHJKLZXCVBNM", 30}, {"QWERTYUIOPASDFGHJKLZXCVBNM", 32},
};

TEST_F(TypingCaptions, Abc52AsksTheKeysOfItsKeyStringEachAsOftenAsTheCountCyclesIt) {
  for (int exercise = 1; exercise <= 32; ++exercise) {
    const Abc52Exercise& e = kAbc52[exercise - 1];
    const std::string keys = e.keys;
    std::vector<std::string> expected;
    for (int i = 1; i <= e.count; ++i) expected.push_back(keys.substr(size_t(i) % keys.size(), 1));
    v.KEYCASE = exercise % 2 == 1 ? "小" : "大";
    const std::string where = "ABC52 exercise " + std::to_string(exercise);
    expectAsked(faults, where, keysOf(questionsOf("ABC52", exercise, 97.0 + exercise)), expected, true);
  }
  expectKept();
}

// --- The romaji units: a kana row by the level patterns, words a level at a time. Each question's
// letters are the romaji of the kana it shows.
const char* const kRomajiLevels[3] = {"123451234512345", "11121314152122232425", "313233343541424344455152535455"};

struct RomajiCaption {
  const char* kana;              // the row, or each level's words
  const char* patterns[4];       // by level; the fourth shuffled
  const char* levelWords[4] = {};  // a level's own words, where the caption asks words
};

std::vector<std::string> romajiQuestions(const RomajiCaption& c, int level) {
  const std::vector<std::string> kana = listOf(c.levelWords[0] ? c.levelWords[level - 1] : c.kana);
  return byPattern(kana, c.patterns[level - 1]);
}

RomajiCaption kRowCaption(const char* kana) {
  return {kana, {kRomajiLevels[0], kRomajiLevels[1], kRomajiLevels[2], kRomajiLevels[0]}};
}

const std::map<std::string, std::vector<RomajiCaption>>& romajiUnits() {
  static const std::map<std::string, std::vector<RomajiCaption>> units = {
      {"ROME61",
       {kRowCaption("あ い う え お"), kRowCaption("か き く け こ"), kRowCaption("な に ぬ ね の"),
        kRowCaption("は ひ ふ へ ほ"), kRowCaption("ま み む め も"), kRowCaption("さ し す せ そ"),
        kRowCaption("た ち つ て と"), kRowCaption("ら り る れ ろ")}},
      {"ROME62",
       {kRowCaption("ぱ ぴ ぷ ぺ ぽ"), kRowCaption("が ぎ ぐ げ ご"), kRowCaption("ざ じ ず ぜ ぞ"),
        kRowCaption("だ ぢ づ で ど"), kRowCaption("ば び ぶ べ ぼ"),
        {"や ゆ よ わ を ん", {"123456123456123456", "111213212223313233", "44455455162636465666", "123456123456123456"}},
        {"", {"1234512345", "1234512345", "1234512345", "1234512345"},
         {"とっか にっき きっく やっけ ごっこ", "えっさ ざっし おっす せっせ ちっそ", "つった たっち むっつ きって ぱっと",
          "はっぱ とっぴ きっぷ しっぺ のっぽ"}},
        {"", {"123456789", "123456789", "123456789", "123456789123456789"},
         {"きゃく きゅう きょか しゃつ しゅろ しょち ちゃんこ ちゅうい ちょう",
          "にゃ ゆにゅう にょう ひゃく ひゅ ひょうし みゃ みゅ みょう",
          "りゃく りゅっく りょこう ぎゃく ぎゅう ぎょぎょう じゃま じゅし じょうろ",
          "ぢゃ ぢゅ ぢょ びゃ びゅ びょ ぴゃ ぴゅ ぴょ"}}}},
  };
  return units;
}

// The kana of question q as the romaji run shows it: the line of ten, or one word at (8,2).
std::string romajiShown(const platform::Canvas& s, int q) {
  const std::string word = rt::trim(s.textAt(8, 2, 24));
  if (rt::trim(s.textAt(5, 2, 2)).empty()) return word;
  return rt::trim(s.textAt(5 + 3 * ((q - 1) % 10), 2, 2));
}

TEST_F(TypingCaptions, TheRomajiUnitsAskTheirCaptionsKanaByTheLevelPatternsAsTheirRomaji) {
  for (const auto& [code, captions] : romajiUnits())
    for (int caption = 1; caption <= 8; ++caption)
      for (int level = 1; level <= 4; ++level) {
        const int exercise = exerciseOf(caption, level);
        const std::string where = code + " exercise " + std::to_string(exercise);
        const std::vector<std::string> expected = romajiQuestions(captions[size_t(caption - 1)], level);
        {
          const std::vector<TypedQuestion> questions = questionsOf(code, exercise, 31.0 + exercise, romajiShown);
          std::vector<std::string> shown;
          for (const TypedQuestion& q : questions) {
            shown.push_back(q.shown);
            faults.check(q.keys == romajiOf(q.shown), where + ": " + q.shown + " asks the keys " + q.keys);
          }
          expectAsked(faults, where, shown, expected, level == 4);
        }
      }
  expectKept();
}

// --- The two typing tests: items of the exercise's block, each at most as often as the block holds
// it, as many as the caption says; a romaji item typed as its romaji, a kana item with one hand.
const char* const kSingleKana71 =
    "あ い う え お か き く け こ さ し す せ そ た ち つ て と な に ぬ ね の は ひ ふ へ ほ ま み む め も "
    "ら り る れ ろ が ぎ ぐ げ ご ざ じ ず ぜ ぞ だ ぢ づ で ど ば び ぶ べ ぼ ぱ ぴ ぷ ぺ ぽ や ゆ よ わ を ん";
const char* const kTwoKana79 =
    "あめ いし うす えら おび かぜ きり くろ けん こし さく しか すみ せき そら たに ちず つる てま とみ "
    "なつ にち ぬの ねこ のる はけ ひと ふた へそ ほろ まげ みせ むじ めも もり やみ ゆげ よむ らん りす "
    "れつ るす ろじ がす ぎり ぐん げん ごま ざい じき ずし ぜん ぞう だし づつ ぜひ ばす びか ぶし べつ "
    "ぼく ぱい ぴざ ぷろ ぺそ ぽち ぢゃ ぢゅ ぢょ びゃ びゅ びょ ぴゃ ぴゅ ぴょ にゃ ひゅ みゃ みゅ";
const char* const kRomajiThreeKana75 =
    "あじあ いしゃ うえき えかき おせろ かしゃ きっぷ くせん けっか こっく さらだ しょり スリル せなか "
    "そぞろ たんぼ ちしき つがる てすき とっか なすび にゅう ぬりえ ねぼう のはら ハッチ ひさし ふるす "
    "へんじ ほしゅ マップ みりん むすび めじろ もめん やじり ゆびわ よなべ とっか にっき きっく やっけ "
    "ごっこ パナマ ざっし おっす せっせ ちっそ タッチ むっつ きって ぱっと はっぱ とっぴ きっぷ しっぺ "
    "のっぽ きゃく きゅう きょか しゃつ しゅろ しょち にょう ひゃく みょう ちゃんこ ちゅうい ちょう りゃく "
    "ぎゃく ぎゅう ぎょうざ じゃま じゅし";
const char* const kRomajiFourKana30 =
    "ゆにゅう ひょうし りゅっく りょこう じょうろ らんぱく りんかく るすばん れっせい ろうそく ガソリン "
    "ぎんこう ぐうはつ げんろん ごせんふ ざりがに じかたび ずぶずぶ ぜいきん ぞんぶん ばりかん びしょう "
    "ぶちょう べっかん ぼんじん さんぱつ ピクルス プッシュ ペンさき ポンペイ";
const char* const kKanaThreeKana75 =
    "あじあ いしゃ うえき えかき おせろ かしゃ きっぷ くせん けっか こっく さらだ しょり すりる せなか "
    "そぞろ たんぼ ちしき つがる てすき とっか なすび にゅう ぬりえ ねぼう のはら はっち ひさし ふるす "
    "へんじ ほしゅ まっぷ みりん むすび めじろ もめん やじり ゆびわ よなべ とっか にっき きっく やっけ "
    "ごっこ ぱなま ざっし おっす せっせ ちっそ たっち むっつ きって ぱっと はっぱ とっぴ きっぷ しっぺ "
    "のっぽ きゃく きゅう きょか しゃつ しゅろ しょち にょう ひゃく みょう ちゃんこ ちゅうい ちょう りゃく "
    "ぎゃく ぎゅう ぎょうざ じゃま じゅし";
const char* const kKanaFourKana30 =
    "ゆにゅう ひょうし りゅっく りょこう じょうろ らんぱく りんかく るすばん れっせい ろうそく がそりん "
    "ぎんこう ぐうはつ げんろん ごせんふ ざりがに じかたび ずぶずぶ ぜいきん ぞんぶん ばりかん びしょう "
    "ぶちょう べっかん ぼんじん さんぱつ ぴくるす ぷっしゅ ぺんさき ぽんぺい";

// The items a test exercise asks: its block by exercise, and the count of items by exercise.
const char* testBlock(bool romaji, int exercise) {
  if (exercise <= 16) return kSingleKana71;
  if (exercise <= 24) return kTwoKana79;
  if (exercise <= 28) return romaji ? kRomajiThreeKana75 : kKanaThreeKana75;
  return romaji ? kRomajiFourKana30 : kKanaFourKana30;
}
// The runs of each exercise, by caption.
const int kTypingTestRuns[8] = {12, 6, 4, 3, 6, 5, 6, 3};
const int kTestItems[32] = {4, 5, 6, 7, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30,
                            10, 10, 11, 12, 13, 14, 15, 16, 9, 10, 11, 12, 7, 8, 9, 10};

// Each exercise asks its count of items of its block, each no more often than the block holds it,
// typed as its romaji or as its kana keys of the hand chosen; over a caption's runs the items come
// from the whole block, its first record and its last among them.
TEST_F(TypingCaptions, TheTypingTestsAskItemsOfTheirExercisesBlockNoMoreOftenThanItHoldsThem) {
  for (const std::string code : {"ROME63", "SHIP42"}) {
    const bool romaji = code == "ROME63";
    for (int exercise = 1; exercise <= 32; ++exercise) {
      const std::vector<std::string> block = listOf(testBlock(romaji, exercise));
      std::map<std::string, int> held;
      for (const std::string& item : block) ++held[item];
      const std::string where = code + " exercise " + std::to_string(exercise);
      const int caption = (exercise - 1) / 4 + 1;
      // Runs enough for a caption's draws to reach both ends of its block: a run of the single kana's
      // first caption asks 4 to 7 of 71.
      const int runs = kTypingTestRuns[caption - 1];
      for (int run = 0; run < runs; ++run) {
        const bool rightHand = (exercise + run) % 2 == 0;
        v.KATATE = rightHand ? "右" : "左";
        std::map<std::string, int> asked;
        std::set<size_t> placesAsked;
        const std::vector<TypedQuestion> questions = questionsOf(
            code, exercise, 53.0 + exercise + 7919.0 * run, [](const platform::Canvas& screen, int) { return testItem(screen); });
        faults.check(int(questions.size()) == kTestItems[exercise - 1],
                     where + " asks " + std::to_string(questions.size()) + " items");
        for (const TypedQuestion& q : questions) {
          faults.check(held.contains(q.shown), where + " asks " + q.shown + ", not an item of its block");
          faults.check(++asked[q.shown] <= held[q.shown], where + " asks " + q.shown + " more often than its block holds it");
          const std::string keys = romaji ? romajiOf(q.shown) : kanaKeysOf(q.shown, rightHand);
          faults.check(q.keys == keys, where + ": " + q.shown + " asks the keys " + q.keys + " (" + (rightHand ? "right" : "left") + " hand)");
          // The record asked: the item's place in its block (of an item standing twice, its first
          // place not yet asked in the run).
          for (size_t r = 0; r < block.size(); ++r)
            if (block[r] == q.shown && placesAsked.insert(r).second) {
              const std::string why = withinSpan(code, caption, "the item asked", static_cast<long long>(r) + 1);
              faults.check(why.empty(), where + ": " + why);
              break;
            }
        }
      }
    }
    for (int caption = 1; caption <= 8; ++caption) expectSpansHeld(code, caption);
  }
  expectKept();
}

// --- The one-handed kana units (1) and (2): the kana of their key records by the level patterns over
// the caption's base, each typed as its row key and its character key with the hand chosen.
const char* const kKanaRecords =
    "あ い う え お ぁ ぃ ぅ ぇ ぉ か き く け こ が ぎ ぐ げ ご さ し す せ そ ざ じ ず ぜ ぞ "
    "た ち つ て と だ ぢ づ で ど な に ぬ ね の は ひ ふ へ ほ ば び ぶ べ ぼ ぱ ぴ ぷ ぺ ぽ "
    "ま み む め も ら り る れ ろ や ゆ よ ゃ ゅ ょ わ を ん っ";
const char* const kKanaLevels[4] = {"012340123401234", "00010203041011121314", "202122232430313233344041424344",
                                    "012340123401234"};

struct KanaCaption {
  int base;
  bool mixedAtLevel4 = false;  // level 4 mixes the row with the plain row before it
  const char* patterns[4] = {};  // the caption's own patterns, where not the levels'
};

const std::map<std::string, std::vector<KanaCaption>>& kanaUnits() {
  static const std::map<std::string, std::vector<KanaCaption>> units = {
      {"SHIP31", {{80}, {0}, {10}, {15, true}, {20}, {25, true}, {30}, {35, true}}},
      {"SHIP32",
       {{40}, {45}, {50, true}, {55, true}, {60}, {65},
        {70, false, {"012012012345345345", "000102101112202122", "333435434445535455", "012012012345345345"}},
        {76, false, {"0123012301230123", "0001020310111213", "2021222330313233", "0123012301230123"}}}},
  };
  return units;
}

// The keys of the finger drill, records 80 to 89, by hand.
const char* const kFingerDrillKeys[2] = {"FDSAGREWQT", "JKL;HUIOPY"};
const char* const kFingerDrillPatterns[4] = {"012340123401234", "567895678956789", "0102030405060708090",
                                             "01234567890123456789"};

// The kana of question q in the question row of ten (at column 2 + 3j).
std::string kanaShown(const platform::Canvas& s, int q) {
  const std::string drill = rt::trim(s.textAt(8, 2, 24));
  if (drill.find("だん") != std::string::npos) return drill;
  return rt::trim(s.textAt(2 + 3 * ((q - 1) % 10 + 1), 2, 2));
}

TEST_F(TypingCaptions, TheKanaUnitsAskTheirCaptionsRowByTheLevelPatternsWithTheKeysOfTheHandChosen) {
  const std::vector<std::string> records = listOf(kKanaRecords);
  for (const auto& [code, captions] : kanaUnits())
    for (int caption = 1; caption <= 8; ++caption)
      for (int level = 1; level <= 4; ++level) {
        const int exercise = exerciseOf(caption, level);
        const KanaCaption& c = captions[size_t(caption - 1)];
        const bool drill = code == "SHIP31" && caption == 1;
        const bool shuffled = level == 4;
        const std::string where = code + " exercise " + std::to_string(exercise);
        for (const bool rightHand : shuffled ? std::vector<bool>{false, true} : std::vector<bool>{exercise % 2 == 0}) {
          v.KATATE = rightHand ? "右" : "左";
          const std::vector<TypedQuestion> questions = questionsOf(code, exercise, exercise * 7 + rightHand, kanaShown);
          std::vector<std::string> expected, asked;
          if (drill) {
            for (const char d : std::string(kFingerDrillPatterns[level - 1]))
              expected.push_back(std::string(1, kFingerDrillKeys[rightHand][d - '0']));
            asked = keysOf(questions);
          } else {
            const std::string pattern = c.patterns[0] ? c.patterns[level - 1]
                                        : level == 4 && c.mixedAtLevel4 ? "567890123456789"
                                                                         : kKanaLevels[level - 1];
            const int shift = level == 4 && c.mixedAtLevel4 ? -5 : 0;
            for (const char d : pattern) expected.push_back(records.at(size_t(c.base + (d - '0') + shift)));
            for (const TypedQuestion& q : questions) {
              asked.push_back(q.shown);
              faults.check(q.keys == kanaKeysOf(q.shown, rightHand),
                           where + ": " + q.shown + " asks the keys " + q.keys + " (" + (rightHand ? "right" : "left") + " hand)");
            }
          }
          expectAsked(faults, where, asked, expected, shuffled);
        }
      }
  expectKept();
}


// --- The one-handed practice unit: items of the exercise's records, drawn without repeats, as many
// as its count says; the phrase exercises ask their record's phrases in order.
const char* const kPracticeKana80 =
    "あ い う え お ぁ ぃ ぅ ぇ ぉ か き く け こ が ぎ ぐ げ ご さ し す せ そ ざ じ ず ぜ ぞ た ち つ て と "
    "だ ぢ づ で ど な に ぬ ね の は ひ ふ へ ほ ば び ぶ べ ぼ ぱ ぴ ぷ ぺ ぽ ま み む め も ら り る れ ろ "
    "や ゆ よ ゃ ゅ ょ わ を ん っ";
const char* const kPracticeTwoKana80 =
    "あか いし うた えり おか きぁ てぃ きぅ ちぇ おぉ かし きく くき けさ こま がけ ぎし ぐみ げか ござ "
    "さじ しま すし せり そら ざる じき ずし ぜろ ぞう たま ちか つり てこ とり だむ ちぢ づく でる どま "
    "なみ にし ぬか ねこ のき はし ひま ふじ へん ほう ばら びす ぶり べら ぼら ぱり ぴり ぷろ ぺん ぽじ "
    "まき みず むき めも もり らむ りか るす れい ろば やま ゆり よる しゃ きゅ じょ わけ きを てん しっ";
const char* const kPracticeThreeKana75 =
    "あさま いろは うろこ えいが おろし かめら きせつ くじら けもの こども がくふ ぎぶす ぐらふ げんじ "
    "ごがく さんぽ しみず すまし せいど そてつ ざしき じかん ずめん ぜんい ぞうか たんぼ ちょう つみき "
    "てんと とだな だんす ちぢみ つづき でまど どせい なかま にしん ぬるで ねまき のはら はさみ ひかり "
    "ふくろ へいち ほたる ばなな びょう ぶぶん べすと ぼれろ ぱずる ぴえろ ぷらぐ ぺっと ぽんぷ まっち "
    "みるく むすめ めだか もっと らくだ りぼん るいじ れんげ ろくろ やなぎ ゆかり ようき きしゃ しゅく "
    "しょり わたし ほんを きんか のっく";
const char* const kPracticeFourKana75 =
    "あめふり いっかい うぐいす えりまき おふぃす かんむり きしょう くりっぷ けつろん こうかん がんばり "
    "ぎょうじ ぐうぜん げんこう ごみばこ さくもつ したづみ すりばち せんそう そうごう ざんがい じんこう "
    "ずんぐり ぜったい ぞうきん たいふう ちじょう つりいと てちょう とこのま だちょう ちぢかむ こづれの "
    "でんとう どらいぶ なんぼく にんずう ぬいばり ねぶくろ のりもの はぐるま ひぐらし ふぇると へそのお "
    "ほおづえ ばくはつ びじゅつ ぶらんこ べんがく ぼうだい ぱぱさん ぴすとる ぷらいど ぺりかん ぽとりと "
    "まじっく みみずく むぎわら めんどり もくぜん らっしゅ りっとる るいべつ れんこん ろぼっと やくしゃ "
    "ゆうかん ようせき かんしゃ ちゅうい こしょう わりざん かんじを しんかん がっこう";
const int kPracticeItems[20] = {10, 14, 18, 20, 6, 8, 10, 12, 4, 6, 7, 8, 3, 4, 5, 6, 4, 5, 6, 7};
// The phrases of exercises 21 to 23 (the iroha poem, ゐ and ゑ written い and え), and the kana of each
// phrase of the song's lines, exercises 24 to 32.
const char* const kIroha[3] = {"いろはにほへと ちりぬるを わかよ", "たれそ つねならむ ういのおくやま",
                               "けふこえて あさき ゆめみし えひもせす"};
const std::vector<int> kSongLines[9] = {{3, 4, 5, 4, 3}, {5, 4, 3, 5}, {4, 3, 3, 5, 3, 4}, {7, 5, 7}, {5, 4, 3, 5},
                                        {4, 3, 3, 5, 3, 4}, {4, 3, 5, 7}, {5, 3, 4, 5}, {4, 3, 3, 5, 3, 4}};

std::vector<std::string> practiceItems(int exercise) {
  const std::vector<std::string> kana = listOf(kPracticeKana80);
  if (exercise == 1) return {kana.begin(), kana.begin() + 45};
  if (exercise == 2) return {kana.begin() + 45, kana.end()};
  if (exercise <= 4) return kana;
  if (exercise <= 8) return listOf(kPracticeTwoKana80);
  if (exercise <= 12) return listOf(kPracticeThreeKana75);
  return listOf(kPracticeFourKana75);
}

TEST_F(TypingCaptions, Ship41AsksItemsOfItsExercisesRecordsOnceEachAndThePhrasesInOrder) {
  const std::set<std::string> kana80 = [] {
    const std::vector<std::string> all = listOf(kPracticeKana80);
    return std::set<std::string>(all.begin(), all.end());
  }();
  for (int exercise = 1; exercise <= 32; ++exercise) {
    const std::string where = "SHIP41 exercise " + std::to_string(exercise);
    {
      const double s = 1;
      const bool rightHand = exercise % 2 == 0;
      v.KATATE = rightHand ? "右" : "左";
      const std::vector<TypedQuestion> questions =
          questionsOf("SHIP41", exercise, s * 41 + exercise, [](const platform::Canvas& screen, int) { return rt::trim(screen.textAt(8, 2, 30)); });
      std::vector<std::string> asked;
      for (const TypedQuestion& q : questions) {
        asked.push_back(q.shown);
        for (const std::string& k : rt::chars(q.shown))
          faults.check(kana80.contains(k), where + ": " + q.shown + " holds " + k + ", which no key pair types");
        faults.check(q.keys == kanaKeysOf(q.shown, rightHand),
                     where + ": " + q.shown + " asks the keys " + q.keys + " (" + (rightHand ? "right" : "left") + " hand)");
      }
      if (exercise <= 20) {
        const std::vector<std::string> items = practiceItems(exercise);
        faults.check(int(asked.size()) == kPracticeItems[exercise - 1], where + " asks " + std::to_string(asked.size()) + " items");
        std::set<std::string> once;
        for (const std::string& item : asked) {
          faults.check(std::find(items.begin(), items.end(), item) != items.end(), where + " asks " + item + ", not one of its records");
          faults.check(once.insert(item).second, where + " asks " + item + " twice");
        }
      } else if (exercise <= 23) {
        expectAsked(faults, where, asked, listOf(kIroha[exercise - 21]), false);
      } else {
        std::vector<std::string> lengths, expected;
        for (const std::string& phrase : asked) lengths.push_back(std::to_string(rt::chars(phrase).size()));
        for (const int n : kSongLines[exercise - 24]) expected.push_back(std::to_string(n));
        expectAsked(faults, where + " (kana a phrase)", lengths, expected, false);
      }
    }
  }
  expectKept();
}

}  // namespace
}  // namespace sora::test
