// One-handed kana as plain tables: the key pairs of the eighty kana with both hands (checked against
// the class's own rule of row keys and vowel places), the layouts after every row key and the
// colours of their labels, the finger data, where the hand outline starts, the key records with the
// finger drill, the question orders of SHIP31, SHIP32 and SHIP41, SHIP41's and SHIP42's items, and
// the timed runs' orders, which never run out.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "shared/glyphs.h"
#include "support/unit_harness.h"
#include "units/typing/Ship31.h"
#include "units/typing/Ship32.h"
#include "units/typing/Ship41.h"
#include "units/typing/Ship42.h"
#include "units/typing/kana_keyboard.h"
#include "units/typing/kana_keys.h"
#include "units/typing/kana_run.h"
#include "units/typing/typing_pupil.h"

namespace sora::test {
namespace {

using namespace units::typing;

std::string kanaOfRecords(const std::vector<int>& records) {
  std::string out;
  for (int r : records) out += (out.empty() ? "" : " ") + keyRecord(r, Hand::Left).text;
  return out;
}

TEST(KanaKeys, EveryKanaOfTheListHasTheKeysOfItsRowAndPlaceWithEitherHand) {
  ASSERT_EQ(kanaList().size(), 80u);
  EXPECT_EQ(std::set<std::string>(kanaList().begin(), kanaList().end()).size(), 80u);
  for (const std::string& kana : kanaList()) {
    EXPECT_EQ(keyPair(kana, Hand::Left).value_or(""), kanaKeys(kana, false)) << kana;
    EXPECT_EQ(keyPair(kana, Hand::Right).value_or(""), kanaKeys(kana, true)) << kana;
  }
  struct Pair {
    const char *kana, *left, *right;
  };
  for (const Pair& p : {Pair{"か", "FG", "JH"}, Pair{"ぽ", "RQ", "UP"}, Pair{"ゅ", "EE", "II"}, Pair{"ん", "AE", ";I"},
                        Pair{"っ", "WE", "OI"}, Pair{"わ", "QG", "PH"}, Pair{"を", "QQ", "PP"}, Pair{"も", "RA", "U;"}}) {
    EXPECT_EQ(keyPair(p.kana, Hand::Left), p.left) << p.kana;
    EXPECT_EQ(keyPair(p.kana, Hand::Right), p.right) << p.kana;
  }
  for (const char* none : {"ゐ", "ゑ", "ア", "a", ""}) EXPECT_FALSE(keyPair(none, Hand::Left)) << none;
  EXPECT_EQ(keyString("きしゃ", Hand::Left), "FFDFET");
  EXPECT_EQ(keyString("ゐど", Hand::Left), "");
  EXPECT_EQ(hiragana("ガソリン"), "がそりん");
}

// What the caps show at each step, and in which colours: the row layout at a row key, the row's
// kana after it.
TEST(KanaKeys, TheLayoutsFollowTheRowKeyInTheFingersColours) {
  EXPECT_EQ(layoutAtKey("FG", 1), rowLayout());
  EXPECT_EQ(layoutAtKey("FG", 2), characterLayout('F'));
  EXPECT_EQ(layoutAtKey("FGDG", 3), rowLayout());
  EXPECT_EQ(layoutAtKey("FGDG", 4), characterLayout('D'));
  EXPECT_EQ(characterLayout('J'), characterLayout('F'));
  EXPECT_EQ(characterLayout(';'), characterLayout('A'));
  EXPECT_EQ(characterLayout('Z'), "");
  const std::string_view afterF = characterLayout('F');
  std::string upperLeft, homeLeft;
  for (int place = 0; place < 5; ++place) {
    upperLeft += layoutCharacter(afterF, place);
    homeLeft += layoutCharacter(afterF, 10 + place);
  }
  EXPECT_EQ(upperLeft, "ごげぐぎが");
  EXPECT_EQ(homeLeft, "こけくきか");
  EXPECT_EQ(layoutCharacter(afterF, int(kKanaKeys.find('G'))), "か");
  // Little, ring, middle and index fingers, from Q to T and from P to Y.
  const std::vector<int> colours = {9, 13, 7, 5, 5};
  for (int place = 0; place < 5; ++place) {
    EXPECT_EQ(labelColor(place), colours[size_t(place)]);
    EXPECT_EQ(labelColor(9 - place), colours[size_t(place)]);
    EXPECT_EQ(labelColor(10 + place), colours[size_t(place)]);
  }
  // Each kana a character layout shows on one hand's half is typed with that row key and that key.
  for (const char row : std::string("GFDSATREWQ"))
    for (int place = 0; place < kKanaKeyCount; ++place) {
      const std::string kana = layoutCharacter(characterLayout(row), place);
      if (kana == "・" || place % 10 > 4) continue;
      EXPECT_EQ(keyPair(kana, Hand::Left), (std::string{row, kKanaKeys[size_t(place)]})) << kana;
    }
  EXPECT_EQ(rowName('G'), "あ");
  EXPECT_EQ(rowName('P'), "わ");
}

TEST(KanaKeys, FingerDataPlaceTheLabelsOnTheCaps) {
  struct Row {
    const char* key;
    int c, r, f;
    const char *name, *finger;
  };
  for (const Row& row : {Row{"Q", 2, 9, 4, "Ｑqキｭ-", "小指"}, Row{"t", 14, 9, 2, "Ｔtテｨ-", "人さし指/左"},
                         Row{"G", 15, 11, 2, "Ｇgジー", "人さし指/左"}, Row{"H", 18, 11, 2, "Ｈhエッﾁ", "人さし指/右"},
                         Row{"o", 26, 9, 6, "Ｏoオー", "薬指"}, Row{";", 30, 11, 4, "；ｾﾐｺﾛﾝ", "小指"}}) {
    const std::optional<KanaKey> key = kanaKey(row.key);
    ASSERT_TRUE(key) << row.key;
    EXPECT_EQ(key->anchorColumn(), row.c) << row.key;
    EXPECT_EQ(key->anchorRow(), row.r) << row.key;
    EXPECT_EQ(key->fingerColor, row.f) << row.key;
    EXPECT_EQ(key->keyName, row.name) << row.key;
    EXPECT_EQ(key->fingerName, row.finger) << row.key;
  }
  EXPECT_EQ(rt::width(kanaKey("W")->keyName), 8);  // "Ｗwﾀﾞﾌﾞﾙ": its half-width kana count one byte
  EXPECT_EQ(kanaKey("K")->fingerMark(), "中");
  for (const char* none : {"Z", "1", " ", "\r", "ka"}) EXPECT_FALSE(kanaKey(none)) << none;
}

// The fingers rest on the row of the key; where that would put the hand past the window's edge
// (the left hand of the upper row at x -4, the home row's hands down to row 486) it is moved in
// just so far that the whole figure, its pen included, stands in the window.
TEST(KanaKeys, TheHandOutlineStartsWhereItsFingersReachTheRowOfTheKeyWithinTheWindow) {
  const std::map<std::string, platform::Point> starts = {
      {"QWERT", {1, 406}}, {"ASDF", {12, 465}}, {"G", {60, 465}},    {"UIOP", {386, 422}},
      {"Y", {338, 422}},   {"JKL;", {402, 478}}, {"H", {354, 478}},
  };
  const platform::Rect window(0, 0, 640, 480);
  int keys = 0;
  for (const auto& [letters, start] : starts)
    for (const char letter : letters) {
      const KanaKey key = *kanaKey(std::string(1, letter));
      EXPECT_EQ(HandOutline::start(key), start) << letter;
      const platform::Rect reach = shared::handOutlineBounds(key.leftHand(), start.x(), start.y());
      EXPECT_TRUE(window.contains(reach)) << letter;
      ++keys;
    }
  EXPECT_EQ(keys, kKanaKeyCount);
  EXPECT_EQ(HandOutline::lowestRow(), 479);
}

TEST(KanaKeys, KeyRecordsAreTheKanaAndTheFingerDrill) {
  EXPECT_EQ(keyRecord(0, Hand::Left).text, "あ");
  EXPECT_EQ(keyRecord(79, Hand::Right).text, "っ");
  EXPECT_EQ(keyRecord(79, Hand::Right).keys, "OI");
  EXPECT_EQ(keyRecord(80, Hand::Left).text, "中だん 人さし指");
  EXPECT_EQ(keyRecord(80, Hand::Left).keys, "F");
  EXPECT_EQ(keyRecord(84, Hand::Left).text, "中だん 人さし指/左");
  EXPECT_EQ(keyRecord(84, Hand::Right).text, "中だん 人さし指/右");
  EXPECT_EQ(keyRecord(84, Hand::Right).keys, "H");
  EXPECT_EQ(keyRecord(89, Hand::Right).text, "上だん 人さし指/右");
  EXPECT_EQ(keyRecord(89, Hand::Right).keys, "Y");
  for (int r = 0; r < kKeyRecords; ++r)
    for (const Hand hand : {Hand::Left, Hand::Right}) {
      const KeyRecord record = keyRecord(r, hand);
      EXPECT_EQ(record.keys.size(), r < kFingerDrillRecord ? 2u : 1u) << r;
      if (r >= kFingerDrillRecord) EXPECT_EQ(fingerDrillKey(record.text, hand == Hand::Right), record.keys) << r;
    }
}

TEST(KanaOrders, Ship31AndShip32AskTheirPatterns) {
  auto keysOf = [](const std::vector<int>& records) {
    std::string keys;
    for (int r : records) keys += keyRecord(r, Hand::Left).keys;
    return keys;
  };
  EXPECT_EQ(keysOf(units::ship31::questions(3)), "FDFSFAFGFRFEFWFQFTF");
  EXPECT_EQ(kanaOfRecords(units::ship31::questions(10)), "か か か き か く か け か こ き か き き き く き け き こ");
  EXPECT_EQ(units::ship31::questions(7).size(), 30u);
  EXPECT_EQ(kanaOfRecords(units::ship31::questions(5)), "あ い う え お あ い う え お あ い う え お");
  EXPECT_EQ(kanaOfRecords(units::ship32::questions(26)),
            "や や や ゆ や よ ゆ や ゆ ゆ ゆ よ よ や よ ゆ よ よ");
  EXPECT_EQ(kanaOfRecords(units::ship32::questions(31)), "ん わ ん を ん ん ん っ っ わ っ を っ ん っ っ");
  EXPECT_EQ(kanaOfRecords(units::ship32::questions(10)),
            "ば ば ば び ば ぶ ば べ ば ぼ び ば び び び ぶ び べ び ぼ");
  // Level 4 shuffles; the voiced rows mix with the row before them.
  World w;
  for (int seed = 1; seed <= 20; ++seed) {
    w.pf().rng().reseed(seed);
    std::vector<int> mixed = units::ship31::questions(16);
    std::sort(mixed.begin(), mixed.end());
    EXPECT_EQ(kanaOfRecords(mixed), "か き く け こ が が ぎ ぎ ぐ ぐ げ げ ご ご");
    std::vector<int> drill = units::ship31::questions(4);
    std::sort(drill.begin(), drill.end());
    EXPECT_EQ(drill, (std::vector<int>{80, 80, 81, 81, 82, 82, 83, 83, 84, 84, 85, 85, 86, 86, 87, 87, 88, 88, 89, 89}));
    std::vector<int> wa = units::ship32::questions(32);
    std::sort(wa.begin(), wa.end());
    EXPECT_EQ(kanaOfRecords(wa), "わ わ わ わ を を を を ん ん ん ん っ っ っ っ");
  }
  // Exercises 5 to 8 never ask the small kana.
  for (int n = 5; n <= 8; ++n)
    for (int r : units::ship31::questions(n)) EXPECT_LT(r, 5) << n;
}

TEST(KanaOrders, Ship41AsksItsItemsAndPhrases) {
  using namespace units::ship41;
  EXPECT_EQ(items(1).size(), 45u);
  EXPECT_EQ(items(2).front(), "は");
  EXPECT_EQ(items(2).size(), 35u);
  EXPECT_EQ(items(3).size(), 80u);
  EXPECT_EQ(items(5).size(), 80u);
  EXPECT_EQ(items(9).size(), 75u);
  EXPECT_EQ(items(33), items(9));
  EXPECT_EQ(items(13).size(), 75u);
  EXPECT_EQ(questionCount(2), 14);
  EXPECT_EQ(questionCount(20), 7);
  const std::vector<int> phrases = {3, 3, 4, 5, 4, 6, 3, 4, 6, 4, 4, 6};
  const std::vector<std::vector<int>> lengths = {
      {7, 5, 3}, {3, 5, 7}, {5, 3, 4, 5}, {3, 4, 5, 4, 3}, {5, 4, 3, 5}, {4, 3, 3, 5, 3, 4},
      {7, 5, 7}, {5, 4, 3, 5},             {4, 3, 3, 5, 3, 4}, {4, 3, 5, 7}, {5, 3, 4, 5}, {4, 3, 3, 5, 3, 4}};
  for (int n = 21; n <= 32; ++n) {
    EXPECT_TRUE(asksInOrder(n));
    EXPECT_EQ(questionCount(n), phrases[size_t(n - 21)]) << n;
    std::vector<int> kana;
    for (const std::string& phrase : items(n)) kana.push_back(int(rt::chars(phrase).size()));
    EXPECT_EQ(kana, lengths[size_t(n - 21)]) << n;
  }
  std::string iroha;
  for (int n = 21; n <= 23; ++n)
    for (const std::string& phrase : items(n)) iroha += phrase;
  EXPECT_EQ(iroha, "いろはにほへとちりぬるをわかよたれそつねならむういのおくやまけふこえてあさきゆめみしえひもせす");
  // Every item of every exercise is typed with keys of either hand; the words have their kana.
  for (int n = 1; n <= 33; ++n)
    for (const std::string& item : items(n)) {
      EXPECT_FALSE(keyString(item, Hand::Left).empty()) << n << " " << item;
      if (n >= 5 && n <= 20) EXPECT_EQ(int(rt::chars(item).size()), n <= 8 ? 2 : n <= 12 ? 3 : 4) << item;
    }
}

// SHIP42's items are the romaji test's items in hiragana.
TEST(KanaOrders, Ship42AsksTheTestsItemsInHiragana) {
  using units::ship42::items;
  EXPECT_EQ(items(1).size(), 71u);
  EXPECT_EQ(items(33).size(), 142u);
  EXPECT_EQ(items(17).size(), 79u);
  EXPECT_EQ(items(25).size(), 75u);
  EXPECT_EQ(items(29).size(), 30u);
  const std::vector<std::string> three = items(25);
  EXPECT_EQ(three[12], "すりる");
  EXPECT_EQ(three[25], "はっち");
  EXPECT_EQ(three[43], "ぱなま");
  const std::vector<std::string> four = items(29);
  EXPECT_EQ(four[10], "がそりん");
  EXPECT_EQ(four.back(), "ぽんぺい");
  for (int n : {1, 17, 25, 29, 33})
    for (const std::string& item : items(n)) EXPECT_FALSE(keyString(item, Hand::Right).empty()) << item;
}

// The timed run asks the forty kana of records 0..39 in blocks of 120, each block holding every
// kana three times: never an empty question, never a tail of あ.
TEST(KanaOrders, TheTimedOrderNeverRunsOut) {
  World w;
  w.pf().rng().reseed(7);
  ItemOrder order = kanaTimedOrder();
  for (int block = 0; block < 3; ++block) {
    std::map<int, int> seen;
    for (int q = 1; q <= 120; ++q) ++seen[order.at(120 * block + q)];
    ASSERT_EQ(seen.size(), 40u) << block;
    for (const auto& [record, times] : seen) EXPECT_EQ(times, 3) << record;
  }
  int longest = 0, run = 0;
  for (int q = 1; q <= 200; ++q) {
    run = order.at(q) == 0 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  EXPECT_LT(longest, 4);
}

TEST(KanaOrders, Ship42sChartShowsTheHandsTenKeys) {
  const WeakKeyChart left = units::ship42::weakKeyChart(Hand::Left);
  const WeakKeyChart right = units::ship42::weakKeyChart(Hand::Right);
  std::string l, r;
  for (const auto& row : left.rows) l += row.label;
  for (const auto& row : right.rows) r += row.label;
  EXPECT_EQ(l, "GあFかDさSたAなTはRまEやWらQわ");
  EXPECT_EQ(r, "HあJかKさLた;なYはUまIやOらPわ");
  EXPECT_EQ(units::ship42::hintLabel(*kanaKey("H")), "(hＨhエッﾁ)");
  EXPECT_EQ(units::ship42::hintLabel(*kanaKey("F")), "(Ｆfエフ)");
}

}  // namespace
}  // namespace sora::test
