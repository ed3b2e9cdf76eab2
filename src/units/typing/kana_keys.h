#pragma once
// One-handed kana typing: every kana is typed with one hand as two keys, first a row key that chooses
// the kana row (あ行, か行 ...), then a character key that chooses the kana within the row. Each hand
// uses its ten keys of the upper and the home row: the left hand G F D S A and T R E W Q, the right
// hand the mirror image H J K L ; and Y U I O P. The character key is the vowel's place (あ い う え
// お, from the index finger out) on the home row for the plain kana and on the upper row for the
// small, voiced and half-voiced kana of the same row key.
//
// What each key gives at a step is a layout: twenty full-width characters, one per key in the order
// Q W E R T Y U I O P, A S D F G H J K L ; ("・" for a key that gives nothing). The row layout shows
// the rows; after a row key, its character layout shows the kana of that row. The key pairs of the
// eighty kana are read off these layouts, so that what the keyboard shows and what the run expects
// are one table.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sora::units::typing {

// The hand of KATATE, which outlives the run and holds for all four one-handed units.
enum class Hand { Left, Right };
// KATATE "右" is the right hand, anything else the left; an empty KATATE becomes "左".
Hand currentHand();
void setHand(Hand hand);
// "左手" or "右手".
std::string_view handLabel(Hand hand);
// A line that names the index finger's inner key ("…人さし指/右…") with the hand that types named
// after the slash, as the finger names of the keys do.
std::string withHandNamed(std::string_view line, Hand hand);

// The twenty keys of the two hands, in the order of a layout: place p (0..19) is row p \ 10 (0 the
// upper row, 1 the home row) and column p MOD 10 from the left; columns 0..4 are the left hand's.
inline constexpr std::string_view kKanaKeys = "QWERTYUIOPASDFGHJKL;";
inline constexpr int kKanaKeyCount = 20;

// A layout: twenty full-width characters, one per key.
std::string_view rowLayout();
// The layout after a row key (upper case, or ";"); empty for any other key.
std::string_view characterLayout(char rowKey);
// The key letters as a layout: what the finger drill shows on the caps.
std::string_view keyLetterLayout();
// The character of a layout at place p.
std::string layoutCharacter(std::string_view layout, int place);
// The layout shown at key k (from 1) of a key string: the row layout at a row key (k odd), else the
// character layout of the row key just typed.
std::string_view layoutAtKey(std::string_view keys, int k);
// The colour of the label at place p: the finger's colour code f drawn as 2f + 1 (9 little, 13 ring,
// 7 middle, 5 index finger).
int labelColor(int place);

// The eighty kana that can be typed, in the order of the units' key records: あ い う え お ぁ ぃ ぅ
// ぇ ぉ, か .. ご, さ .. ぞ, た .. ど, な .. の, は .. ほ, ば .. ぼ, ぱ .. ぽ, ま .. も, ら .. ろ, や
// ゆ よ ゃ ゅ ょ わ を ん っ.
const std::vector<std::string>& kanaList();
// The row key and the character key of a kana for a hand; none for a kana outside the list.
std::optional<std::string> keyPair(std::string_view kana, Hand hand);
// The keys of a text of kana, two per kana; empty when a kana has no key pair.
std::string keyString(std::string_view text, Hand hand);
// The ten row keys of a hand, in the order あ か さ た な は ま や ら わ.
std::string_view rowKeys(Hand hand);
// The row a row key chooses, as its label on the row layout ("あ" for G or H); empty for another key.
std::string rowName(char rowKey);

// One of the twenty keys with its finger. Its anchor (c, r) is a text cell on its cap: the finger's
// mark is written at (c + 1, r), the key's label at (c + 1, r - 1), and the hand outline is placed
// from it.
struct KanaKey {
  char letter = 'F';  // upper case, or ";"
  int place = 0;      // 0..19, the key's place in a layout
  std::string_view keyName;     // "Ｆfエフ": full-width and half-width characters as written
  std::string_view fingerName;  // "人さし指", "人さし指/右" ...
  int fingerColor = 2;          // 4 little, 6 ring, 3 middle, 2 index finger

  int column() const { return place % 10; }
  int row() const { return place / 10; }
  bool leftHand() const { return column() <= 4; }
  int anchorColumn() const { return 3 * column() + row() + 2; }
  int anchorRow() const { return 9 + 2 * row(); }
  // The finger's mark: the first character of its name ("人", "中", "薬", "小").
  std::string fingerMark() const;
};
// The key of a typed character, looked up by its upper-case form; none outside the twenty.
std::optional<KanaKey> kanaKey(std::string_view typed);

// The key records of the kana units: records 0..79 are the eighty kana, records 80..89 the finger
// drill, each one key of the hand with its text, the row ("中だん" or "上だん"), a blank and the
// finger's name.
struct KeyRecord {
  std::string text;
  std::string keys;
};
inline constexpr int kKeyRecords = 90;
inline constexpr int kFingerDrillRecord = 80;
KeyRecord keyRecord(int record, Hand hand);

// Katakana written as the same hiragana (the one-handed units type hiragana only).
std::string hiragana(std::string_view text);

}  // namespace sora::units::typing
