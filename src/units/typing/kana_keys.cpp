#include "units/typing/kana_keys.h"

#include <array>

#include "runtime/text.h"
#include "shared/vars.h"

namespace sora::units::typing {

namespace {

constexpr std::string_view kRowLayout = "わらやまははまやらわなたさかああかさたな";
constexpr std::string_view kKeyLetterLayout = "ＱＷＥＲＴＹＵＩＯＰＡＳＤＦＧＨＪＫＬ；";

// The character layouts, in the order of the rows あ か さ た な は ま や ら わ that the row keys
// below choose.
constexpr std::array<std::string_view, 10> kCharacterLayouts = {
    "ぉぇぅぃぁぁぃぅぇぉおえういああいうえお", "ごげぐぎががぎぐげごこけくきかかきくけこ",
    "ぞぜずじざざじずぜぞそせすしささしすせそ", "どでづぢだだぢづでどとてつちたたちつてと",
    "・・ん・・・・ん・・のねぬにななにぬねの", "ぼべぶびばばびぶべぼほへふひははひふへほ",
    "ぽぺぷぴぱぱぴぷぺぽもめむみままみむめも", "ょ・ゅ・ゃゃ・ゅ・ょよ・ゆ・やや・ゆ・よ",
    "・・っ・・・・っ・・ろれるりららりるれろ", "を・・・・・・・・を・・・・わわ・・・・",
};
constexpr std::string_view kLeftRowKeys = "GFDSATREWQ";
constexpr std::string_view kRightRowKeys = "HJKL;YUIOP";

constexpr std::string_view kKana =
    "あいうえおぁぃぅぇぉかきくけこがぎぐげごさしすせそざじずぜぞたちつてとだぢづでど"
    "なにぬねのはひふへほばびぶべぼぱぴぷぺぽまみむめもらりるれろやゆよゃゅょわをんっ";

struct Finger {
  std::string_view keyName, fingerName;
  int color;
};
// In the order of kKanaKeys. The key names keep their full- and half-width characters as written:
// their lengths in bytes place them on the screen. The index finger's inner keys carry the name of
// their hand ("人さし指/左" on T and G, "人さし指/右" on Y and H): a pupil reads the word after the
// slash as the hand, so it must be the hand that types, the one the hand sign shows.
constexpr std::array<Finger, kKanaKeyCount> kFingers = {{
    {"Ｑqキｭ-", "小指", 4},        {"Ｗwﾀﾞﾌﾞﾙ", "薬指", 6},      {"Ｅeイー", "中指", 3},
    {"Ｒrア-ﾙ", "人さし指", 2},    {"Ｔtテｨ-", "人さし指/左", 2}, {"Ｙyワイ", "人さし指/右", 2},
    {"Ｕuユー", "人さし指", 2},    {"Ｉiアイ", "中指", 3},       {"Ｏoオー", "薬指", 6},
    {"Ｐpピー", "小指", 4},        {"Ａaエー", "小指", 4},       {"Ｓsエス", "薬指", 6},
    {"Ｄdデｨ-", "中指", 3},       {"Ｆfエフ", "人さし指", 2},   {"Ｇgジー", "人さし指/左", 2},
    {"Ｈhエッﾁ", "人さし指/右", 2}, {"Ｊjジェー", "人さし指", 2}, {"Ｋkケー", "中指", 3},
    {"Ｌlエル", "薬指", 6},        {"；ｾﾐｺﾛﾝ", "小指", 4},
}};

// The finger drill's keys, records 80..89: the home row from the index finger out and its inner key,
// then the upper row the same way.
constexpr std::string_view kLeftDrillKeys = "FDSAGREWQT";
constexpr std::string_view kRightDrillKeys = "JKL;HUIOPY";
constexpr int kDrillHomeKeys = 5;

bool onHand(int place, Hand hand) { return (place % 10 <= 4) == (hand == Hand::Left); }

}  // namespace

Hand currentHand() {
  std::string& katate = shared::vars().KATATE;
  if (katate.empty()) katate = "左";
  return katate == "右" ? Hand::Right : Hand::Left;
}

void setHand(Hand hand) { shared::vars().KATATE = hand == Hand::Right ? "右" : "左"; }

std::string_view handLabel(Hand hand) { return hand == Hand::Right ? "右手" : "左手"; }

std::string withHandNamed(std::string_view line, Hand hand) {
  static constexpr std::string_view kInnerFinger = "人さし指/";
  const std::string_view handWord = hand == Hand::Right ? "右" : "左";
  std::string named(line);
  const size_t at = named.find(kInnerFinger);
  if (at != std::string::npos) named.replace(at + kInnerFinger.size(), handWord.size(), handWord);
  return named;
}

std::string_view rowLayout() { return kRowLayout; }

std::string_view keyLetterLayout() { return kKeyLetterLayout; }

std::string_view characterLayout(char rowKey) {
  const char key = rt::upper(std::string(1, rowKey))[0];
  for (const std::string_view keys : {kLeftRowKeys, kRightRowKeys})
    if (const size_t at = keys.find(key); at != std::string_view::npos) return kCharacterLayouts[at];
  return {};
}

std::string layoutCharacter(std::string_view layout, int place) {
  const std::vector<std::string> characters = rt::chars(layout);
  return place >= 0 && size_t(place) < characters.size() ? characters[size_t(place)] : std::string();
}

std::string_view layoutAtKey(std::string_view keys, int k) {
  if (k % 2 == 1 || k < 2 || size_t(k) > keys.size()) return kRowLayout;
  return characterLayout(keys[size_t(k - 2)]);
}

int labelColor(int place) { return 2 * kFingers[size_t(place)].color + 1; }

const std::vector<std::string>& kanaList() {
  static const std::vector<std::string> kana = rt::chars(kKana);
  return kana;
}

std::optional<std::string> keyPair(std::string_view kana, Hand hand) {
  const std::string_view rows = rowKeys(hand);
  for (size_t row = 0; row < rows.size(); ++row) {
    const std::vector<std::string> layout = rt::chars(kCharacterLayouts[row]);
    for (int place = 0; place < kKanaKeyCount; ++place)
      if (onHand(place, hand) && layout[size_t(place)] == kana)
        return std::string{rows[row], kKanaKeys[size_t(place)]};
  }
  return std::nullopt;
}

std::string keyString(std::string_view text, Hand hand) {
  std::string keys;
  for (const std::string& kana : rt::chars(text)) {
    const std::optional<std::string> pair = keyPair(kana, hand);
    if (!pair) return {};
    keys += *pair;
  }
  return keys;
}

std::string_view rowKeys(Hand hand) { return hand == Hand::Right ? kRightRowKeys : kLeftRowKeys; }

std::string rowName(char rowKey) {
  const size_t at = kKanaKeys.find(rt::upper(std::string(1, rowKey))[0]);
  return at == std::string_view::npos ? std::string() : layoutCharacter(kRowLayout, int(at));
}

std::string KanaKey::fingerMark() const { return rt::chars(fingerName).front(); }

std::optional<KanaKey> kanaKey(std::string_view typed) {
  if (typed.size() != 1) return std::nullopt;
  const size_t at = kKanaKeys.find(rt::upper(typed)[0]);
  if (at == std::string_view::npos) return std::nullopt;
  const Finger& f = kFingers[at];
  return KanaKey{kKanaKeys[at], int(at), f.keyName, f.fingerName, f.color};
}

KeyRecord keyRecord(int record, Hand hand) {
  if (record >= 0 && record < kFingerDrillRecord) {
    const std::string& kana = kanaList()[size_t(record)];
    return {kana, keyPair(kana, hand).value_or("")};
  }
  if (record < kFingerDrillRecord || record >= kKeyRecords) return {};
  const int k = record - kFingerDrillRecord;
  const char key = (hand == Hand::Right ? kRightDrillKeys : kLeftDrillKeys)[size_t(k)];
  const std::string row = k < kDrillHomeKeys ? "中だん" : "上だん";
  return {row + " " + std::string(kanaKey(std::string(1, key))->fingerName), std::string(1, key)};
}

std::string hiragana(std::string_view text) {
  std::string out;
  for (size_t at = 0; at < text.size();) {
    char32_t cp = rt::nextChar(text, at);
    if (cp >= U'ァ' && cp <= U'ヶ') cp -= 0x60;
    out += rt::encodeUtf8(cp);
  }
  return out;
}

}  // namespace sora::units::typing
