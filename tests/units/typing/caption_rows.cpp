// The rows of the typing units' captions (support/caption_rows.h).
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "support/caption_rows.h"

namespace sora::test::rows {
namespace {

std::vector<Help> backspaceHint();

// A caption of a romaji or one-handed kana unit: its practice title and hint line, which every step
// shows, the home key's wait where the caption has one, and at a wrong key "「BS」なおし " beside the
// kit's "もういちど".
HelpRow romaji(const char* code, int caption, const char* title, const char* hint, const char* homeKey = nullptr) {
  HelpRow row{code, caption, {{At::Screen, std::string("=== ") + title + " ==="}, {At::Screen, hint}}};
  for (const Help& h : backspaceHint()) row.help.push_back(h);
  if (homeKey) {
    row.help.push_back({At::Screen, std::string(homeKey) + "←おして!"});
    row.help.push_back({At::Screen, " (ホームポジション)"});
  }
  return row;
}

// A row with the hint of a wrong key.
HelpRow withBackspaceHint(HelpRow row) {
  for (const Help& h : backspaceHint()) row.help.push_back(h);
  return row;
}

// A row with a text more that a screen of the play shows.
HelpRow withScreen(HelpRow row, const char* text) {
  row.help.push_back({At::Screen, text});
  return row;
}

// The key table of the alphabet and romaji units: each key's character, its name and its finger.
struct KeyName {
  char key;
  const char *character, *name, *finger;
};
const KeyName kKeyTable[] = {
    {'Q', "q", "キュー", "小指"},   {'W', "w", "ダブル", "薬指"},   {'E', "e", "イー", "中指"},
    {'R', "r", "アーﾙ", "人さし指"}, {'T', "t", "ティー", "人さし指"}, {'Y', "y", "ワイ", "人さし指"},
    {'U', "u", "ユー", "人さし指"},  {'I', "i", "アイ", "中指"},      {'O', "o", "オー", "薬指"},
    {'P', "p", "ピー", "小指"},      {'A', "a", "エー", "小指"},      {'S', "s", "エス", "薬指"},
    {'D', "d", "ディー", "中指"},    {'F', "f", "エフ", "人さし指"},  {'G', "g", "ジー", "人さし指"},
    {'H', "h", "エッﾁ", "人さし指"}, {'J', "j", "ジェー", "人さし指"}, {'K', "k", "ケー", "中指"},
    {'L', "l", "エル", "薬指"},      {';', ";", "ｾﾐｺﾛﾝ", "小指"},    {'Z', "z", "ゼッﾄ", "小指"},
    {'X', "x", "エｯｸｽ", "薬指"},     {'C', "c", "シー", "中指"},      {'V', "v", "ブイ", "人さし指"},
    {'B', "b", "ビー", "人さし指"},  {'N', "n", "エヌ", "人さし指"},  {'M', "m", "エム", "人さし指"},
    {',', ",", "コンﾏ", "中指"},     {'.', ".", "ドッﾄ", "薬指"},     {'/', "/", "ｽﾗｯｼｭ", "小指"},
};
// The finger data of the one-handed kana units: each key's name and its finger. The index finger's
// inner keys name the hand that types them (T and G the left, Y and H the right), as the hand signs
// and the caption's line do.
const KeyName kKanaKeys[] = {
    {'Q', "", "Ｑqキｭ-", "小指"},   {'W', "", "Ｗwﾀﾞﾌﾞﾙ", "薬指"},  {'E', "", "Ｅeイー", "中指"},
    {'R', "", "Ｒrア-ﾙ", "人さし指"}, {'T', "", "Ｔtテｨ-", "人さし指/左"}, {'A', "", "Ａaエー", "小指"},
    {'S', "", "Ｓsエス", "薬指"},    {'D', "", "Ｄdデｨ-", "中指"},    {'F', "", "Ｆfエフ", "人さし指"},
    {'G', "", "Ｇgジー", "人さし指/左"}, {'Y', "y", "Ｙyワイ", "人さし指/右"}, {'U', "u", "Ｕuユー", "人さし指"},
    {'I', "i", "Ｉiアイ", "中指"},   {'O', "o", "Ｏoオー", "薬指"},    {'P', "p", "Ｐpピー", "小指"},
    {'H', "h", "Ｈhエッﾁ", "人さし指/右"}, {'J', "j", "Ｊjジェー", "人さし指"}, {'K', "k", "Ｋkケー", "中指"},
    {'L', "l", "Ｌlエル", "薬指"},   {';', ";", "；ｾﾐｺﾛﾝ", "小指"},
};

// A text for every key of a table, each held at the tries that await that key ("{right=K}...").
std::string byKey(std::span<const KeyName> table, const std::function<std::string(const KeyName&)>& text) {
  std::string all;
  for (const KeyName& k : table) all += (all.empty() ? "" : "|") + std::string("{right=") + k.key + "}" + text(k);
  return all;
}

// The colour of each finger, as the hints and the labels show it.
int fingerColor(std::string_view finger) {
  if (finger.starts_with("小指")) return 4;
  if (finger.starts_with("薬指")) return 6;
  if (finger.starts_with("中指")) return 3;
  return 2;  // 人さし指
}

// At every wrong key of a romaji or one-handed kana unit: "「BS」なおし " at (16,0) in the colour of
// the finger of the key awaited, a help for each finger's colour held at the tries that await its keys.
std::vector<Help> backspaceHint() {
  std::vector<Help> helps;
  for (const int color : {4, 6, 3, 2}) {
    std::string keys;
    for (const KeyName& k : kKeyTable)
      if (fingerColor(k.finger) == color) keys += (keys.empty() ? "" : "|") + std::string("{right=") + k.key + "}「BS」なおし";
    helps.push_back(drawn(At::EveryTry, keys, {16, 0}, color).atKeysNamed());
  }
  return helps;
}
// A letter of the key table in full width ("Ｋ"); the four signs as they are.
std::string fullWidth(char key) {
  if (key < 'A' || key > 'Z') return std::string(1, key);
  return std::string{char(0xEF), char(0xBC), char(0xA1 + (key - 'A'))};
}
// The first character of a finger's name, as a finger's label on a key cap.
std::string firstOf(const char* finger) { return std::string(finger, 3); }

// The tests ROME63 and SHIP42: a minute for the caption's items, then the weak-key chart, which stands
// 20 s (TIMER0(200)) for a pupil who presses no key. A right key clicks; a wrong one (SHIP42 sounds
// the buzzer of NG0, ROME63 nothing) brings the stage of hints of the item's misses so far: the hands
// with the one to use lit, "<<左手" and "右手>>"; the finger's name; the key's name in brackets and
// the finger's label on its cap; the key's letter on its cap (SHIP42: what the key gives, over it).
// In the plays every answer is missed once: the misses of an item count together, so the n-th
// answer of an item shows stage n (and the first answer missed twice, stage 2). A caption asks its
// items from its block's order, a shuffle of the block's records: single kana (71), two kana (79),
// three (75) or four (30).
// ROME63's staged hints, by the misses of the item after the miss (a try held as its misses before
// it, plus one): 1, both hands' outlines in colour 15 over the keyboard, "<<左手" at (23,1) and
// "右手>>" at (30,1), the hand of the key awaited in colour 12 and the other in 1; 2, the finger's
// name at (25,2) in colour 7; 3, "(" the key's character and name ")" at (25,3) in colour 6 and the
// finger's first character at the key's cell in its finger's colour; 4, the key's letter full width
// one row up in the finger's colour + 8. A try after three misses or more is held as the third: the
// third and the fourth stage are each held at the tries after two and after three misses, which the
// plays' give-up makes at its first key. A try is typed in 5, 6, 3, then 2.
HelpRow romajiTestHelp() {
  HelpRow row{"ROME63", captions(1, 8), {{At::Screen, "［苦手を練習！］"}, {At::Screen, "(０：もどる)"}}, {5, 6, 3, 2}};
  // A text at the keys of one hand (grid columns 0 to 4 the left).
  const auto ofHand = [](bool leftHand, const std::string& text) {
    std::string all;
    for (size_t i = 0; i < std::size(kKeyTable); ++i)
      if ((i % 10 < 5) == leftHand) all += (all.empty() ? "" : "|") + std::string("{right=") + kKeyTable[i].key + "}" + text;
    return all;
  };
  row.help.push_back(picture(At::FirstTry, 15, {0, 188, 639, 479}));
  for (const bool leftHand : {true, false}) {
    row.help.push_back(drawn(At::FirstTry, ofHand(leftHand, "<<左手"), {23, 1}, leftHand ? 12 : 1).atKeysNamed());
    row.help.push_back(drawn(At::FirstTry, ofHand(leftHand, "右手>>"), {30, 1}, leftHand ? 1 : 12).atKeysNamed());
  }
  row.help.push_back(drawn(At::SecondTry, byKey(kKeyTable, [](const KeyName& k) { return std::string(k.finger); }), {25, 2}, 7));
  row.help.push_back(
      drawn(At::ThirdTry, byKey(kKeyTable, [](const KeyName& k) { return std::string("(") + k.character + k.name + ")"; }), {25, 3}, 6)
          .afterMisses(2));
  for (size_t i = 0; i < std::size(kKeyTable); ++i) {
    const KeyName& k = kKeyTable[i];
    const int r = int(i / 10), c = int(i % 10);
    const HelpCell cell{4 + 3 * c + r, 7 + 2 * r};
    const std::string key = std::string("{right=") + k.key + "}";
    row.help.push_back(drawn(At::ThirdTry, key + firstOf(k.finger), cell, fingerColor(k.finger)).atKeysNamed().afterMisses(2));
    row.help.push_back(
        drawn(At::ThirdTry, key + fullWidth(k.key), {cell.col, cell.row - 1}, fingerColor(k.finger) + 8).atKeysNamed().afterMisses(3));
  }
  return row;
}

// SHIP42's staged hints, held as ROME63's, at the kana keyboard of the hand in KATATE ("左" in the
// plays): 1, the hand's outline in colour 15 over the keyboard, the Backspace panel (colour 14) and
// the hand signs (colour 1) drawn again over its palm as every key's screen draws them, "<<左手" at
// (23,1) and "右手>>" at (30,1), the hand of the key awaited in colour 12 and the other in 1; 2, the
// finger's name at (25,2) in colour 7; 3, "(" the key's name ")" at (25,3) in colour 6 and the
// finger's label at (c + 1, r) of the key's anchor in its finger's colour; 4, the key's letter full
// width at (c + 1, r - 1) in the finger's colour + 8, and over it what the key gives in the layout
// shown, in that colour (the kana of the key's row or of the row chosen: some kana, held where drawn).
// The anchors: the upper row of the left hand from (2,9), its home row from (3,11), the right hand's
// from (17,9) and (18,11), three columns a key. A try is typed in 5, 6, 3, 2 by the item's misses, but after four
// CLE0 leaves the colour as it finds it: 2 at the same key, and 1 at a later key, whose screen's hand
// signs set it (the fifth key of a word of three or four kana, every answer missed once).
HelpRow kanaTestHelp() {
  HelpRow row{"SHIP42",
              captions(1, 8),
              {{At::Screen, "［苦手を練習！］"}, {At::Screen, "(０：もどる)"}, {At::Screen, "「ホームポジションにかえって」"}},
              {5, 6, 3, 2}};
  row.typedInAtAnswersFirst = 1;
  const auto ofHand = [](bool leftHand, const std::string& text) {
    std::string all;
    for (size_t i = 0; i < std::size(kKanaKeys); ++i)
      if ((i < 10) == leftHand) all += (all.empty() ? "" : "|") + std::string("{right=") + kKanaKeys[i].key + "}" + text;
    return all;
  };
  row.help.push_back(picture(At::FirstTry, 15, {0, 188, 639, 479}));
  row.help.push_back(picture(At::FirstTry, 14, {556, 223, 595, 264}));
  row.help.push_back(picture(At::FirstTry, 1, {544, 363, 607, 394}));
  for (const bool leftHand : {true, false}) {
    row.help.push_back(drawn(At::FirstTry, ofHand(leftHand, "<<左手"), {23, 1}, leftHand ? 12 : 1).atKeysNamed());
    row.help.push_back(drawn(At::FirstTry, ofHand(leftHand, "右手>>"), {30, 1}, leftHand ? 1 : 12).atKeysNamed());
  }
  row.help.push_back(drawn(At::SecondTry, byKey(kKanaKeys, [](const KeyName& k) { return std::string(k.finger); }), {25, 2}, 7));
  row.help.push_back(
      drawn(At::ThirdTry, byKey(kKanaKeys, [](const KeyName& k) { return std::string("(") + k.character + k.name + ")"; }), {25, 3}, 6)
          .afterMisses(2));
  for (size_t i = 0; i < std::size(kKanaKeys); ++i) {
    const KeyName& k = kKanaKeys[i];
    const int hand = int(i / 10), r = int(i % 10 / 5), c = int(i % 5);
    const HelpCell cell{2 + 3 * c + r + 15 * hand + 1, 9 + 2 * r};
    const std::string key = std::string("{right=") + k.key + "}";
    for (const int misses : {2, 3})
      row.help.push_back(drawn(At::ThirdTry, key + firstOf(k.finger), cell, fingerColor(k.finger)).atKeysNamed().afterMisses(misses));
    row.help.push_back(drawnMatching(At::ThirdTry, "[^ ].*", {cell.col, cell.row - 1}, 2, {fingerColor(k.finger) + 8}).mayBeDrawn());
  }
  return row;
}

// The romaji, kana and alphabet lessons: a run waits for nothing but the pupil's keys (a give-up's
// 0.4 s aside); each right key clicks (0 to 10 of pi.wav), a wrong one sounds the buzzer of NG0; the
// captions ask fixed lists of the kana table (level 4 of the romaji shuffles them), or the fixed lines
// and records of their captions.
void addLessons(SubjectRows& rows) {
  for (const char* code : {"ROME62", "ROME61", "SHIP31", "SHIP32", "SHIP41", "ABC51", "ABC52"}) {
    rows.waits.push_back({code, captions(1, 8), {}});
    rows.sounds.push_back({code, captions(1, 8), {"click"}, {"buzzer"}});
    rows.ranges.push_back({code, captions(1, 8), {}});
  }
}

void addTests(SubjectRows& rows) {
  const int blockRecords[8] = {71, 71, 71, 71, 79, 79, 75, 30};
  for (const char* code : {"ROME63", "SHIP42"}) {
    const bool kana = std::string_view(code) == "SHIP42";
    rows.waits.push_back({code, captions(1, 8), {{20.0, "［苦手を練習！］"}}});
    rows.sounds.push_back({code, captions(1, 8), {"click"}, {kana ? "buzzer" : "-"}});
    rows.help.push_back(kana ? kanaTestHelp() : romajiTestHelp());
    for (int caption = 1; caption <= 8; ++caption)
      rows.ranges.push_back({code, caption, {{"the item asked", 1, blockRecords[caption - 1]}}});
  }
}

// The alphabet units' help: the lesson's title, the label of each key of the caption's first lesson
// ("(" the key's character, its name ")" and its finger, from the key table), the reminder of the
// home position, and at a wrong key the label "BS" and "なおし" lit.
std::string keyLabel(char key) {
  for (const KeyName& k : kKeyTable)
    if (k.key == key) return std::string("(") + k.character + k.name + ")" + k.finger;
  return "";
}

HelpRow alphabetHelp(const char* code, int caption, const char* title, std::string_view keys) {
  HelpRow row{code, caption, {{At::Screen, title}, {At::Screen, "「ホームポジションに!」"}}};
  // The label lit in colour 2 at every wrong key: the keyboard drawn again for the next key puts it
  // back in its plain colours.
  row.help.push_back(drawn(At::EveryTry, "BS", {36, 5}, 2));
  row.help.push_back(drawn(At::EveryTry, "な", {36, 6}, 2));
  row.help.push_back(drawn(At::EveryTry, "お", {36, 7}, 2));
  row.help.push_back(drawn(At::EveryTry, "し", {36, 8}, 2));
  std::string seen;
  for (const char key : keys)
    if (seen.find(key) == std::string::npos) {
      seen += key;
      row.help.push_back({At::Screen, keyLabel(key)});
    }
  return row;
}

// The first level of each caption: ABC51's first line (every key of it a label in turn; a title's
// full-width blanks paint nothing, so the screen's cells show two blanks for each); ABC52's key
// string, every key of which its sixteen keys ask (of the whole alphabet at captions 7 and 8 only
// those sixteen, so no key's label is sure). The plays find no letter case chosen: lower case, the
// case hint "(↑小文字↓)" at the first key.
void addAlphabetHelp(SubjectRows& rows) {
  const std::pair<const char*, const char*> abc51[8] = {
      {"==ホームポジション==", "FDSA"},  {"== 人さし指(たて) ==", "FRFVF"}, {"==  中指(たて)  ==", "DEDCD"},
      {"==  薬指(たて)  ==", "SWSXS"}, {"==  小指(たて)  ==", "AQAZA"},    {"==  上のだん  ==", "FRFEFWFQF"},
      {"==  下のだん  ==", "FVFCFXFZF"}, {"==  人さし指  ==", "FGFTFGFBF"},
  };
  const std::pair<const char*, const char*> abc52[8] = {
      {"=ホームポジション=", "GFDSA"},  {"== 上のだん ==", "TFREWFQ"}, {"== 下のだん ==", "BFVCXFZ"},
      {"=人さし指(たて)=", "RFVUJM"},   {"== 薬指(たて) ==", "WSXOL."}, {"=人さし指(全部)=", "RFVTGB"},
      {"== 練習(全部) ==", ""},         {"== 練習(全部) ==", ""},
  };
  for (int caption = 1; caption <= 8; ++caption) {
    const auto& [title51, line] = abc51[caption - 1];
    // ABC51 allows five misses: a try after three or more is typed in colour 2.
    HelpRow help51 = withScreen(alphabetHelp("ABC51", caption, title51, line), "(↑小文字↓)");
    help51.typedIn = {5, 6, 3, 2};
    rows.help.push_back(help51);
    const auto& [title52, keys] = abc52[caption - 1];
    rows.help.push_back(withScreen(alphabetHelp("ABC52", caption, title52, keys), "(↑小文字↓)"));
  }
}

SubjectRows typingRows() {
  SubjectRows rows{
    .help =
        {
            romaji("ROME62", 1, "「ぱ行」の練習", "「ぱ行」⇒「Ｐ」(小指で)", "J"),
            romaji("ROME62", 2, "「が行」の練習", "「が行」⇒「Ｇ」(人さし指で)", "F"),
            romaji("ROME62", 3, "「ざ行」の練習", "「ざ行」⇒「Ｚ」(小指で)", "F"),
            romaji("ROME62", 4, "「だ行」の練習", "「だ行」⇒「Ｄ」(中指で)", "F"),
            romaji("ROME62", 5, "「ば行」の練習", "「ば行」⇒「Ｂ」(人さし指で)", "F"),
            romaji("ROME62", 6, "「や行」の練習", "「や行」⇒「Ｙ」(人さし指で)"),
            romaji("ROME62", 7, "「っ」の練習", "「っ」⇒ 子音を重ねて"),
            romaji("ROME62", 8, "「ゃゅょ」の練習", "（間にＹを入れて）"),
            romaji("ROME61", 1, "「あ行」の練習", "「あ行」⇒「一文字で」"),
            romaji("ROME61", 2, "「か行」の練習", "「か行」⇒「Ｋ」(中指で)", "J"),
            romaji("ROME61", 3, "「な行」の練習", "「な行」⇒「Ｎ」(人さし指で)", "J"),
            romaji("ROME61", 4, "「は行」の練習", "「は行」⇒「Ｈ」(人さし指で)", "J"),
            romaji("ROME61", 5, "「ま行」の練習", "「ま行」⇒「Ｍ」(人さし指で)", "J"),
            romaji("ROME61", 6, "「さ行」の練習", "「さ行」⇒「Ｓ」(薬指で)", "F"),
            romaji("ROME61", 7, "「た行」の練習", "「た行」⇒「Ｔ」(人さし指で)", "F"),
            romaji("ROME61", 8, "「ら行」の練習", "「ら行」⇒「Ｒ」(人さし指で)", "F"),
            // The one-handed kana units: the practice title and the finger hint of each caption (an
            // index finger's side named by the hand the pupil chose: the plays find no hand chosen
            // and start with the left), and "「BS」なおし " at a wrong key.
            romaji("SHIP31", 1, "ホームポジション", "   「どの指？」"),
            withScreen(romaji("SHIP31", 2, "「あ行」の練習", "「あ行⇒人さし指/左」"), "(人さし指/左)Ｇgジー"),
            romaji("SHIP31", 3, "「か行」の練習", "「か行⇒人さし指で」"),
            romaji("SHIP31", 4, "「が行」の練習", "「が行⇒人さし指で」"),
            romaji("SHIP31", 5, "「さ行」の練習", "「さ行⇒中指で」"),
            romaji("SHIP31", 6, "「ざ行」の練習", "「ざ行⇒中指で」"),
            romaji("SHIP31", 7, "「た行」の練習", "「た行⇒薬指で」"),
            romaji("SHIP31", 8, "「だ行」の練習", "「だ行⇒薬指で」"),
            romaji("SHIP32", 1, "「な行」の練習", "「な行⇒小指で」"),
            withScreen(romaji("SHIP32", 2, "「は行」の練習", "「は行⇒人さし指/左」"), "(人さし指/左)Ｔtテｨ-"),
            withScreen(romaji("SHIP32", 3, "「ば行」の練習", "「ば行⇒人さし指/左」"), "(人さし指/左)Ｔtテｨ-"),
            romaji("SHIP32", 4, "「ぱ行」の練習", "「ぱ行⇒人さし指で」"),
            romaji("SHIP32", 5, "「ま行」の練習", "「ま行⇒人さし指で」"),
            romaji("SHIP32", 6, "「ら行」の練習", "「ら行⇒薬指で」"),
            romaji("SHIP32", 7, "「や行」の練習", "「や行⇒中指で」"),
            romaji("SHIP32", 8, "「わ行」の練習", "「わ行⇒小指で」"),
            // SHIP41: no title line; the hint to go back to the home position under every item.
            withBackspaceHint({"SHIP41", captions(1, 8), {{At::Screen, "「ホームポジションにかえって」"}}}),
        },
};
  addLessons(rows);
  addTests(rows);
  addAlphabetHelp(rows);
  return rows;
}

const SubjectRows kRows = typingRows();
const ListRows kListed(kRows);

}  // namespace
}  // namespace sora::test::rows
