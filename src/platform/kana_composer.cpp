#include "platform/kana_composer.h"

#include <array>
#include <string_view>

namespace sora::platform {

namespace {

struct Kana {
  std::string_view romaji;
  std::string_view kana;
};

// Every spelling that makes a kana, without the doubled consonants and "n", which compose() rules.
constexpr std::array kTable = std::to_array<Kana>({
    {"a", "あ"}, {"i", "い"}, {"u", "う"}, {"e", "え"}, {"o", "お"},
    {"ka", "か"}, {"ki", "き"}, {"ku", "く"}, {"ke", "け"}, {"ko", "こ"},
    {"ca", "か"}, {"cu", "く"}, {"co", "こ"}, {"qu", "く"},
    {"sa", "さ"}, {"si", "し"}, {"shi", "し"}, {"su", "す"}, {"se", "せ"}, {"so", "そ"},
    {"ta", "た"}, {"ti", "ち"}, {"chi", "ち"}, {"tu", "つ"}, {"tsu", "つ"}, {"te", "て"}, {"to", "と"},
    {"na", "な"}, {"ni", "に"}, {"nu", "ぬ"}, {"ne", "ね"}, {"no", "の"},
    {"ha", "は"}, {"hi", "ひ"}, {"hu", "ふ"}, {"fu", "ふ"}, {"he", "へ"}, {"ho", "ほ"},
    {"ma", "ま"}, {"mi", "み"}, {"mu", "む"}, {"me", "め"}, {"mo", "も"},
    {"ya", "や"}, {"yu", "ゆ"}, {"ye", "いぇ"}, {"yo", "よ"},
    {"ra", "ら"}, {"ri", "り"}, {"ru", "る"}, {"re", "れ"}, {"ro", "ろ"},
    {"wa", "わ"}, {"wi", "うぃ"}, {"we", "うぇ"}, {"wo", "を"},
    {"ga", "が"}, {"gi", "ぎ"}, {"gu", "ぐ"}, {"ge", "げ"}, {"go", "ご"},
    {"za", "ざ"}, {"zi", "じ"}, {"ji", "じ"}, {"zu", "ず"}, {"ze", "ぜ"}, {"zo", "ぞ"},
    {"da", "だ"}, {"di", "ぢ"}, {"du", "づ"}, {"de", "で"}, {"do", "ど"},
    {"ba", "ば"}, {"bi", "び"}, {"bu", "ぶ"}, {"be", "べ"}, {"bo", "ぼ"},
    {"pa", "ぱ"}, {"pi", "ぴ"}, {"pu", "ぷ"}, {"pe", "ぺ"}, {"po", "ぽ"},
    {"fa", "ふぁ"}, {"fi", "ふぃ"}, {"fe", "ふぇ"}, {"fo", "ふぉ"},
    {"kya", "きゃ"}, {"kyu", "きゅ"}, {"kyo", "きょ"},
    {"sha", "しゃ"}, {"shu", "しゅ"}, {"she", "しぇ"}, {"sho", "しょ"},
    {"sya", "しゃ"}, {"syu", "しゅ"}, {"sye", "しぇ"}, {"syo", "しょ"},
    {"cha", "ちゃ"}, {"chu", "ちゅ"}, {"che", "ちぇ"}, {"cho", "ちょ"},
    {"tya", "ちゃ"}, {"tyu", "ちゅ"}, {"tye", "ちぇ"}, {"tyo", "ちょ"},
    {"cya", "ちゃ"}, {"cyu", "ちゅ"}, {"cyo", "ちょ"},
    {"nya", "にゃ"}, {"nyu", "にゅ"}, {"nyo", "にょ"},
    {"hya", "ひゃ"}, {"hyu", "ひゅ"}, {"hyo", "ひょ"},
    {"mya", "みゃ"}, {"myu", "みゅ"}, {"myo", "みょ"},
    {"rya", "りゃ"}, {"ryu", "りゅ"}, {"ryo", "りょ"},
    {"gya", "ぎゃ"}, {"gyu", "ぎゅ"}, {"gyo", "ぎょ"},
    {"ja", "じゃ"}, {"ju", "じゅ"}, {"je", "じぇ"}, {"jo", "じょ"},
    {"jya", "じゃ"}, {"jyu", "じゅ"}, {"jye", "じぇ"}, {"jyo", "じょ"},
    {"zya", "じゃ"}, {"zyu", "じゅ"}, {"zye", "じぇ"}, {"zyo", "じょ"},
    {"dya", "ぢゃ"}, {"dyu", "ぢゅ"}, {"dyo", "ぢょ"},
    {"bya", "びゃ"}, {"byu", "びゅ"}, {"byo", "びょ"},
    {"pya", "ぴゃ"}, {"pyu", "ぴゅ"}, {"pyo", "ぴょ"},
    {"thi", "てぃ"}, {"dhi", "でぃ"},
    {"xa", "ぁ"}, {"xi", "ぃ"}, {"xu", "ぅ"}, {"xe", "ぇ"}, {"xo", "ぉ"},
    {"la", "ぁ"}, {"li", "ぃ"}, {"lu", "ぅ"}, {"le", "ぇ"}, {"lo", "ぉ"},
    {"xya", "ゃ"}, {"xyu", "ゅ"}, {"xyo", "ょ"}, {"lya", "ゃ"}, {"lyu", "ゅ"}, {"lyo", "ょ"},
    {"xtu", "っ"}, {"xtsu", "っ"}, {"ltu", "っ"}, {"ltsu", "っ"}, {"xwa", "ゎ"}, {"lwa", "ゎ"},
    {"-", "ー"},
});

bool isVowel(char c) { return c == 'a' || c == 'i' || c == 'u' || c == 'e' || c == 'o'; }
bool isLetter(char c) { return c >= 'a' && c <= 'z'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// True when some spelling begins with `letters`; `kana` is set when one is exactly `letters`.
bool lookUp(std::string_view letters, std::string_view& kana) {
  bool begins = false;
  kana = {};
  for (const Kana& k : kTable) {
    if (k.romaji == letters) kana = k.kana;
    if (k.romaji.substr(0, letters.size()) == letters) begins = true;
  }
  return begins;
}

}  // namespace

bool KanaComposer::takes(char c) const {
  c = lower(c);
  return isLetter(c) || c == '-' || (c == '\'' && pending_ == "n");
}

std::string KanaComposer::type(char c) {
  c = lower(c);
  if (c == '\'' && pending_ == "n") {
    pending_.clear();
    return "ん";
  }
  pending_ += c;
  return compose();
}

// Composes from the front of the waiting letters as long as they make or hand on something.
std::string KanaComposer::compose() {
  std::string out;
  while (!pending_.empty()) {
    const char first = pending_[0];
    if (first == 'n' && pending_.size() >= 2) {
      const char next = pending_[1];
      // "nn" is ん; "n" before a consonant other than "y" is ん and the consonant goes on.
      if (next == 'n') {
        out += "ん";
        pending_.erase(0, 2);
        continue;
      }
      if (!isVowel(next) && next != 'y') {
        out += "ん";
        pending_.erase(0, 1);
        continue;
      }
    }
    // A doubled consonant ("kk", "tch") is っ; the second letter begins the next kana.
    if (pending_.size() >= 2 && isLetter(first) && !isVowel(first) && first != 'n' &&
        (pending_[1] == first || (first == 't' && pending_[1] == 'c'))) {
      out += "っ";
      pending_.erase(0, 1);
      continue;
    }
    std::string_view kana;
    const bool begins = lookUp(pending_, kana);
    if (!kana.empty()) {
      out += kana;
      pending_.clear();
      break;
    }
    if (begins) break;
    // Nothing begins with these letters: the first is handed on as it is.
    out += first;
    pending_.erase(0, 1);
  }
  return out;
}

std::string KanaComposer::finish() {
  std::string out = compose();
  if (pending_ == "n")
    out += "ん";
  else
    out += pending_;
  pending_.clear();
  return out;
}

bool KanaComposer::backspace() {
  if (pending_.empty()) return false;
  pending_.pop_back();
  return true;
}

}  // namespace sora::platform
