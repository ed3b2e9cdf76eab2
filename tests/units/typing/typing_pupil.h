#pragma once
// What the tests of the typing units share: the romaji a pupil types for kana, from the test's own
// table and rules (written apart from the units' tables, which are checked against it); pupils who
// read the key to type off the screen as a child would, a key a look.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/unit_harness.h"

namespace sora::test {

// The romaji of one kana, as the class learns them: し SI, ち TI, つ TU, ふ HU, じ ZI, ぢ DI, づ DU,
// を WO, ん N.
inline const std::map<std::string, std::string>& plainRomaji() {
  static const std::map<std::string, std::string> table = [] {
    const char* rows[][6] = {
        {"", "あ", "い", "う", "え", "お"}, {"K", "か", "き", "く", "け", "こ"},
        {"S", "さ", "し", "す", "せ", "そ"}, {"T", "た", "ち", "つ", "て", "と"},
        {"N", "な", "に", "ぬ", "ね", "の"}, {"H", "は", "ひ", "ふ", "へ", "ほ"},
        {"M", "ま", "み", "む", "め", "も"}, {"R", "ら", "り", "る", "れ", "ろ"},
        {"G", "が", "ぎ", "ぐ", "げ", "ご"}, {"Z", "ざ", "じ", "ず", "ぜ", "ぞ"},
        {"D", "だ", "ぢ", "づ", "で", "ど"}, {"B", "ば", "び", "ぶ", "べ", "ぼ"},
        {"P", "ぱ", "ぴ", "ぷ", "ぺ", "ぽ"},
    };
    const char* vowels = "AIUEO";
    std::map<std::string, std::string> t;
    for (auto& row : rows)
      for (int v = 0; v < 5; ++v) t[row[v + 1]] = std::string(row[0]) + vowels[v];
    t["や"] = "YA";
    t["ゆ"] = "YU";
    t["よ"] = "YO";
    t["わ"] = "WA";
    t["を"] = "WO";
    t["ん"] = "N";
    return t;
  }();
  return table;
}

// Katakana read as the same hiragana.
inline std::string asHiragana(const std::string& kana) {
  std::string out;
  for (size_t at = 0; at < kana.size();) {
    char32_t cp = rt::nextChar(kana, at);
    if (cp >= U'ァ' && cp <= U'ヶ') cp -= 0x60;
    out += rt::encodeUtf8(cp);
  }
  return out;
}

// The romaji of a word: small ゃ ゅ ょ take the place of the kana's final I, a small っ doubles the
// next letter.
inline std::string romajiOf(const std::string& word) {
  const std::vector<std::string> kana = rt::chars(asHiragana(word));
  const std::map<std::string, std::string> small = {{"ゃ", "YA"}, {"ゅ", "YU"}, {"ょ", "YO"}};
  std::string out;
  bool doubled = false;
  for (size_t i = 0; i < kana.size(); ++i) {
    if (kana[i] == "っ") {
      doubled = true;
      continue;
    }
    std::string r = plainRomaji().at(kana[i]);
    if (i + 1 < kana.size() && small.count(kana[i + 1])) r = r.substr(0, r.size() - 1) + small.at(kana[++i]);
    if (doubled) r = r.substr(0, 1) + r;
    doubled = false;
    out += r;
  }
  return out;
}

// Where a typing unit reads its key: the cursor "＿" (alphabet units) or "_" (romaji units).
inline std::optional<Field> typingCursor(const platform::Canvas& s) { return findCursor(s, {"＿", "_"}); }

// The key an alphabet pupil reads: the letter of the lesson row above the cursor.
inline std::string letterAbove(const platform::Canvas& s, Field cursor) {
  return rt::toHalfWidth(s.textAt(cursor.col, 2, 2));
}

// The home key a romaji unit waits for ("J←おして!"), if it waits.
inline std::optional<std::string> homeKeyAsked(const platform::Canvas& s) {
  for (int col = 1; col < 39; ++col)
    if (s.textAt(col, 3, 2) == "←") return rt::trim(s.textAt(col - 1, 3, 1));
  return std::nullopt;
}

// The letter a romaji pupil types next: the kana over the row he types in (the line of ten, whose
// kana stand at columns 5, 8, 11 ..., or one word at column 8), its romaji, and the letter under the
// cursor.
inline std::string romajiLetter(const platform::Canvas& s, Field cursor) {
  const bool lineOfTen = !rt::trim(s.textAt(5, 2, 2)).empty();
  int start = 8;
  std::string kana;
  if (lineOfTen) {
    start = 5 + (cursor.col - 5) / 3 * 3;
    kana = rt::trim(s.textAt(start, 2, 2));
  } else {
    kana = rt::trim(s.textAt(8, 2, 14));
  }
  const std::string romaji = romajiOf(kana);
  const size_t i = size_t(cursor.col - start);
  return i < romaji.size() ? romaji.substr(i, 1) : "?";
}

// The item of a typing test: the graphic text on its panel.
inline std::string testItem(const platform::Canvas& s) {
  for (const platform::GraphicText& t : s.graphicTexts())
    if (t.topLeft.y() == 33 && t.xScale == 2) return t.text;
  return {};
}

// The letter a test pupil types next: the item's romaji at the cursor (letter i at column
// i + 13 - the item's bytes).
inline std::string testLetter(const platform::Canvas& s, Field cursor) {
  const std::string item = testItem(s);
  const std::string romaji = romajiOf(item);
  const int i = cursor.col - 13 + rt::width(item);
  return i >= 1 && size_t(i) <= romaji.size() ? romaji.substr(size_t(i - 1), 1) : "?";
}

// --- One-handed kana, as the class learns it: a kana is its row's key, then the key of its vowel's
// place (あ い う え お from the index finger out), on the home row for the plain kana and on the
// upper row for the small, voiced and half-voiced kana of that row key.

// The rows in the order of their keys (left G F D S A T R E W Q, right H J K L ; Y U I O P): the kana
// of the home-row places and of the upper-row places, "・" for a place that gives none.
struct KanaRowOfKeys {
  const char* home;
  const char* upper;
};
inline constexpr KanaRowOfKeys kKanaRows[] = {
    {"あいうえお", "ぁぃぅぇぉ"}, {"かきくけこ", "がぎぐげご"}, {"さしすせそ", "ざじずぜぞ"},
    {"たちつてと", "だぢづでど"}, {"なにぬねの", "・・ん・・"}, {"はひふへほ", "ばびぶべぼ"},
    {"まみむめも", "ぱぴぷぺぽ"}, {"や・ゆ・よ", "ゃ・ゅ・ょ"}, {"らりるれろ", "・・っ・・"},
    {"わ・・・・", "・・・・を"},
};

// The two keys of a kana with one hand; "" for a kana no key gives.
inline std::string kanaKeys(const std::string& kana, bool rightHand) {
  const std::string rowKeys = rightHand ? "HJKL;YUIOP" : "GFDSATREWQ";
  const std::string home = rightHand ? "HJKL;" : "GFDSA";
  const std::string upper = rightHand ? "YUIOP" : "TREWQ";
  for (size_t r = 0; r < 10; ++r) {
    const std::vector<std::string> h = rt::chars(kKanaRows[r].home), u = rt::chars(kKanaRows[r].upper);
    for (size_t place = 0; place < 5; ++place) {
      if (h[place] == kana) return std::string{rowKeys[r], home[place]};
      if (u[place] == kana) return std::string{rowKeys[r], upper[place]};
    }
  }
  return "";
}

// The keys of a text of kana.
inline std::string kanaKeysOf(const std::string& text, bool rightHand) {
  std::string keys;
  for (const std::string& kana : rt::chars(text)) keys += kanaKeys(kana, rightHand);
  return keys;
}

// The hand the screen names at (34,12).
inline bool rightHandShown(const platform::Canvas& s) { return rt::trim(s.textAt(34, 12, 4)) == "右手"; }

// The key of the finger drill's question at (8,2): the row ("中だん" home, "上だん" upper) and the
// finger.
inline std::string fingerDrillKey(const std::string& question, bool rightHand) {
  const std::map<std::string, std::string> left = {{"人さし指", "FR"}, {"中指", "DE"}, {"薬指", "SW"},
                                                   {"小指", "AQ"}, {"人さし指/左", "GT"}};
  const std::map<std::string, std::string> right = {{"人さし指", "JU"}, {"中指", "KI"}, {"薬指", "LO"},
                                                    {"小指", ";P"}, {"人さし指/右", "HY"}};
  const size_t blank = question.find(' ');
  if (blank == std::string::npos) return "?";
  const auto& fingers = rightHand ? right : left;
  const auto it = fingers.find(question.substr(blank + 1));
  if (it == fingers.end()) return "?";
  return it->second.substr(question.substr(0, blank) == "中だん" ? 0 : 1, 1);
}

// The key of an item at key i (from 1), two keys a kana.
inline std::string itemKey(const std::string& item, int i, bool rightHand) {
  const std::string keys = kanaKeysOf(item, rightHand);
  return i >= 1 && size_t(i) <= keys.size() ? keys.substr(size_t(i - 1), 1) : "?";
}

// What a pupil of SHIP31 or SHIP32 types at the cursor of row 4: the finger drill's key, or the key
// of the kana above the cursor in the question row (kana at columns 5, 8, 11 ..., its first key typed
// under it, its second one cell right).
inline std::string kanaLessonKey(const platform::Canvas& s, Field cursor, bool rightHand) {
  const std::string drill = rt::trim(s.textAt(8, 2, 24));
  if (drill.find("だん") != std::string::npos) return fingerDrillKey(drill, rightHand);
  const int k = (cursor.col - 5) % 3 + 1;
  return itemKey(rt::trim(s.textAt(cursor.col - k + 1, 2, 2)), k, rightHand);
}
inline std::string kanaLessonKey(const platform::Canvas& s, Field cursor) {
  return kanaLessonKey(s, cursor, rightHandShown(s));
}

// SHIP41: the item at (8,2), key i typed at column i + 7.
inline std::string kanaItemKey(const platform::Canvas& s, Field cursor, bool rightHand) {
  return itemKey(rt::trim(s.textAt(8, 2, 24)), cursor.col - 7, rightHand);
}
inline std::string kanaItemKey(const platform::Canvas& s, Field cursor) {
  return kanaItemKey(s, cursor, rightHandShown(s));
}

// SHIP42: the item on its panel, key i typed at column i + 13 - the item's bytes.
inline std::string kanaTestKey(const platform::Canvas& s, Field cursor, bool rightHand) {
  const std::string item = testItem(s);
  return itemKey(item, cursor.col - 13 + rt::width(item), rightHand);
}
inline std::string kanaTestKey(const platform::Canvas& s, Field cursor) {
  return kanaTestKey(s, cursor, rightHandShown(s));
}

class TypingTest : public UnitTest {
protected:
  // A pupil who, at every look at the keyboard with a cursor shown, types what `keys` says ("" for
  // nothing); `atWait` says what he types when no cursor is shown (the home-key wait, the last
  // screen).
  void typist(std::function<std::string(Field)> keys,
              std::function<std::string()> atWait = [] { return std::string(); }) {
    w.host.setResponder([this, keys, atWait](platform::fake::FakeHost& host) {
      const std::optional<Field> cursor = typingCursor(w.screen());
      const std::string typed = cursor ? keys(*cursor) : atWait();
      if (!typed.empty()) host.type(typed);
    });
  }

  // Runs exercise n of a unit with the pupil seated; he stands up after the run.
  void play(const std::string& code, int exercise, int pupilNo = 12) {
    prepareRun(code, exercise, pupilNo);
    run();
    standUp();
  }
};

}  // namespace sora::test
