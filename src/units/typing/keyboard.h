#pragma once
// The keyboard that the typing units draw and read: thirty keys in three rows of ten (the letters
// and ; , . /), each with the finger that strikes it, its colour and its name as read aloud; the
// keyboard picture made of key caps with a lesson's letters on them; the hands placed for a key;
// the guidance letters on a key; and the box on a key struck by mistake.
//
// Key (r, c) of the grid (r 0 the upper row, 1 the home row, 2 the lower row; c 0..9 from the left)
// lies on the window at (58 + 48c + 16r, 190 + 66r): each row starts 16 pixels to the right of the
// row above. Its text cell (4 + 3c + r, 7 + 2r) covers the lower part of its cap, so that the cell
// one row up stands over the cap's letter.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace sora::platform {
class Surface;
}

namespace sora::units::typing {

inline constexpr std::string_view kKeyGrid = "qwertyuiopasdfghjkl;zxcvbnm,./";
inline constexpr int kGridKeys = 30;

// A key of the grid.
struct Key {
  int index = 0;  // 0..29 in the order of kKeyGrid

  int row() const { return index / 10; }
  int column() const { return index % 10; }
  // The character the key types, in lower case.
  char character() const { return kKeyGrid[size_t(index)]; }
  // The key's name as read aloud, in the mixed full- and half-width kana it is written in.
  std::string_view name() const;
  // The finger that strikes it: "小指", "薬指", "中指" or "人さし指".
  std::string_view finger() const;
  // The first character of the finger's name ("小", "薬", "中", "人").
  std::string fingerMark() const;
  // The finger's colour: 4 little, 6 ring, 3 middle, 2 index finger.
  int fingerColor() const;
  // Columns 0..4 are struck by the left hand.
  bool leftHand() const { return column() <= 4; }
  // The key's text cell.
  int cellColumn() const { return 4 + 3 * column() + row(); }
  int cellRow() const { return 7 + 2 * row(); }
  // "(" + character + name + ")", as the guidance label writes it ("(fエフ)").
  std::string label() const;
};

// The grid key of what was typed, looked up by its lower-case form; none for any other key.
std::optional<Key> gridKey(std::string_view typed);

// The letter case the alphabet units show: KEYCASE "大" upper case, anything else lower case.
enum class Case { Lower, Upper };
Case keyCase();
void setKeyCase(Case letterCase);
// The letters of a text, ASCII or full-width, in a case; every other character as it is (a lesson
// line, or a lesson mask whose full-width letters label the keys of the lesson).
std::string inCase(std::string_view text, Case letterCase);
Case otherCase(Case letterCase);

// The keyboard picture: 512 x 206 pixels with the thirty caps and the hands' areas, built once per
// lesson and copied whole onto the window at every key, which wipes the guidance, hands and boxes
// of the key before.
class Keyboard {
public:
  Keyboard();
  ~Keyboard();
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  // The hands' areas (left grey, right yellow), the caps, the home bumps on F and J and the
  // lesson's letters: mask character k (full width; "・" for a key not in the lesson) on key k.
  // The box behind the "BS" label is the unit's to draw (drawBackspaceBox).
  void build(std::string_view mask);
  // The picture on the window at (56,188).
  void show() const;

private:
  std::unique_ptr<platform::Surface> picture_;
};

// A key cap (the part 44 x 64 at (0,0) of the carried KEY) drawn into a picture with its top-left at
// (x, y).
void drawKeyCap(platform::Surface& picture, int x, int y);

// The box in colour 14 behind the "BS" label at cell (36,5).
void drawBackspaceBox();
// "BS" at (36,5) in `bsColor` and "なおし" down the cells (36,6) to (36,8) in `labelColor`.
void drawBackspaceLabel(int bsColor, int labelColor);

// Both hands in colour 15: the hand of the key placed over the home row so that its finger
// reaches the key, the other hand at rest.
void drawHands(const Key& key);

// The guidance on a key: its letter in full width, in the case given, in the finger's bright
// colour over the cap's letter, and the finger's mark below it.
void drawGuidance(const Key& key, Case letterCase);
// The finger's mark on a key, in the finger's colour.
void drawFingerMark(const Key& key);
// The letter of a key in full width (upper case), in the finger's bright colour, over the cap.
void drawKeyLetter(const Key& key);

// Where the box on a struck key stands for key (0,0); each key is 48 pixels to the right of the one
// before and each row 66 pixels down and 16 to the right.
struct BoxOrigin {
  int x = 65;
  int y = 201;
};
// The 28 x 28 box (pen width 2) that frames the letter of a key struck by mistake, in colour
// 2 x SYMBOL_COLOR + 1 after CLE0 has taken the colour of the misses so far.
void drawWrongKeyBox(const Key& struck, BoxOrigin origin = {});

}  // namespace sora::units::typing
