#include "units/typing/keyboard.h"

#include <array>

#include "platform/platform.h"
#include "runtime/failure.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/erase.h"

namespace sora::units::typing {

using platform::pf;

namespace {

struct KeyRow {
  std::string_view name;
  int finger;  // index into kFingers
};

struct Finger {
  std::string_view name;
  std::string_view mark;
  int color;
};
constexpr std::array<Finger, 4> kFingers = {{
    {"小指", "小", 4},
    {"薬指", "薬", 6},
    {"中指", "中", 3},
    {"人さし指", "人", 2},
}};
enum { kLittle, kRing, kMiddle, kIndex };

// In the order of the grid; the names keep their mixed full- and half-width kana.
constexpr std::array<KeyRow, kGridKeys> kKeys = {{
    {"キュー", kLittle}, {"ダブル", kRing},  {"イー", kMiddle},  {"アーﾙ", kIndex},
    {"ティー", kIndex},  {"ワイ", kIndex},   {"ユー", kIndex},   {"アイ", kMiddle},
    {"オー", kRing},     {"ピー", kLittle},  {"エー", kLittle},  {"エス", kRing},
    {"ディー", kMiddle}, {"エフ", kIndex},   {"ジー", kIndex},   {"エッﾁ", kIndex},
    {"ジェー", kIndex},  {"ケー", kMiddle},  {"エル", kRing},    {"ｾﾐｺﾛﾝ", kLittle},
    {"ゼッﾄ", kLittle},  {"エｯｸｽ", kRing},  {"シー", kMiddle},  {"ブイ", kIndex},
    {"ビー", kIndex},    {"エヌ", kIndex},   {"エム", kIndex},   {"コンﾏ", kMiddle},
    {"ドッﾄ", kRing},    {"ｽﾗｯｼｭ", kLittle},
}};

const Finger& fingerOf(int index) { return kFingers[size_t(kKeys[size_t(index)].finger)]; }

// The keyboard picture and where it goes on the window.
constexpr int kPictureWidth = 512;
constexpr int kPictureHeight = 206;
constexpr int kWindowX = 56;
constexpr int kWindowY = 188;
// The cap: the part 44 x 64 at (0,0) of KEY, which the picture's 62 rows cut.
constexpr int kCapWidth = 44;
constexpr int kCapHeight = 64;
// The lesson letters, at twice the picture font's size, so that a letter is 32 pixels high and the
// 28 x 28 box of a struck key frames it.
constexpr double kLetterScale = 2;
constexpr int kLeftHandColor = 14;
constexpr int kRightHandColor = 13;
constexpr int kHandColor = 15;

const platform::Surface& keyCap() {
  const platform::Picture* key = platform::carriedPicture("key");
  if (!key) throw rt::Failure(rt::err::kNotFound, "keyCap", "key");
  return *key;
}

void fillBox(platform::Surface& s, int x1, int y1, int x2, int y2, int color) {
  s.box(x1, y1, x2, y2, color, platform::kSameAsEdge);
}

// A full-width character is one code point of three UTF-8 bytes; the mask is read one character at
// a time.
std::string maskCharacter(std::string_view mask, int k) {
  const std::vector<std::string> characters = rt::chars(mask);
  return size_t(k) < characters.size() ? characters[size_t(k)] : std::string();
}

}  // namespace

std::string_view Key::name() const { return kKeys[size_t(index)].name; }
std::string_view Key::finger() const { return fingerOf(index).name; }
std::string Key::fingerMark() const { return std::string(fingerOf(index).mark); }
int Key::fingerColor() const { return fingerOf(index).color; }

std::string Key::label() const { return "(" + std::string(1, character()) + std::string(name()) + ")"; }

std::optional<Key> gridKey(std::string_view typed) {
  if (typed.size() != 1) return std::nullopt;
  const size_t at = kKeyGrid.find(rt::lower(typed)[0]);
  if (at == std::string_view::npos) return std::nullopt;
  return Key{int(at)};
}

Case keyCase() { return shared::vars().KEYCASE == "大" ? Case::Upper : Case::Lower; }

void setKeyCase(Case letterCase) { shared::vars().KEYCASE = letterCase == Case::Upper ? "大" : "小"; }

Case otherCase(Case letterCase) { return letterCase == Case::Upper ? Case::Lower : Case::Upper; }

std::string inCase(std::string_view text, Case letterCase) {
  const bool upper = letterCase == Case::Upper;
  std::string out;
  for (size_t at = 0; at < text.size();) {
    char32_t cp = rt::nextChar(text, at);
    if (upper ? (cp >= U'a' && cp <= U'z') || (cp >= U'ａ' && cp <= U'ｚ')
              : (cp >= U'A' && cp <= U'Z') || (cp >= U'Ａ' && cp <= U'Ｚ'))
      cp = upper ? cp - 0x20 : cp + 0x20;
    out += rt::encodeUtf8(cp);
  }
  return out;
}

Keyboard::Keyboard() : picture_(pf().screen().newPicture(kPictureWidth, kPictureHeight)) {
  keyCap();  // a program without its key cap cannot run a typing drill
}

Keyboard::~Keyboard() = default;

void Keyboard::build(std::string_view mask) {
  platform::Surface& p = *picture_;
  fillBox(p, 0, 0, 280, 206, kLeftHandColor);
  // The right hand's area steps 16 pixels right with each row, so that its border falls between
  // the fifth and the sixth key of every row.
  fillBox(p, 240, 0, 512, 65, kRightHandColor);
  fillBox(p, 256, 66, 512, 131, kRightHandColor);
  fillBox(p, 272, 132, 512, 206, kRightHandColor);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 10; ++c) drawKeyCap(p, 48 * c + 16 * r + 2, 66 * r + 2);
  // The home bumps on the caps of F and J.
  p.box(174, 114, 174 + 21, 114 + 2, 0);
  p.box(318, 114, 318 + 21, 114 + 2, 0);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 10; ++c)
      p.graphicText(48 * c + 16 * r + 8, 66 * r + 11, maskCharacter(mask, 10 * r + c), 10, kLetterScale,
                    kLetterScale);
}

void drawKeyCap(platform::Surface& picture, int x, int y) {
  picture.drawPicture(keyCap(), x, y, 0, 0, kCapWidth, kCapHeight);
}

void Keyboard::show() const { pf().screen().drawPicture(*picture_, kWindowX, kWindowY); }

void drawBackspaceBox() { pf().screen().boxBy(570, 166, 39, 29, 14, platform::kSameAsEdge); }

void drawBackspaceLabel(int bsColor, int labelColor) {
  kit::printAt(36, 5, bsColor, "BS");
  kit::printAt(36, 6, labelColor, "な");
  kit::printAt(36, 7, labelColor, "お");
  kit::printAt(36, 8, labelColor, "し");
}

void drawHands(const Key& key) {
  const int r = key.row(), c = key.column();
  if (key.leftHand()) {
    shared::YUBIL(10 + 16 * r + (c == 4 ? 48 : 0), 332 + 64 * r, kHandColor);
    shared::YUBIR(416, 410, kHandColor);
  } else {
    shared::YUBIL(26, 398, kHandColor);
    shared::YUBIR(400 + 16 * r - (c == 5 ? 48 : 0), 348 + 64 * r, kHandColor);
  }
}

void drawGuidance(const Key& key, Case letterCase) {
  kit::printAt(key.cellColumn(), key.cellRow() - 1, key.fingerColor() + 8,
               rt::toFullWidth(inCase(std::string(1, key.character()), letterCase)));
  drawFingerMark(key);
}

void drawFingerMark(const Key& key) {
  kit::printAt(key.cellColumn(), key.cellRow(), key.fingerColor(), key.fingerMark());
}

void drawKeyLetter(const Key& key) {
  kit::printAt(key.cellColumn(), key.cellRow() - 1, key.fingerColor() + 8,
               rt::toFullWidth(rt::upper(std::string(1, key.character()))));
}

void drawWrongKeyBox(const Key& struck, BoxOrigin origin) {
  auto& s = pf().screen();
  shared::CLE0();
  const int x = origin.x + 48 * struck.column() + 16 * struck.row();
  const int y = origin.y + 66 * struck.row();
  s.setPenWidth(2);
  s.boxBy(x, y, 28, 28, int(2 * shared::vars().SYMBOL_COLOR + 1));
  s.setPenWidth(1);
}

}  // namespace sora::units::typing
