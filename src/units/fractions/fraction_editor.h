#pragma once
// The fraction entry editor of the grade-6 fraction units: a group of fields laid out like a written
// fraction expression (numerators above a bar, denominators below it, the whole part of a mixed
// number in front at the height of the bar). The pupil moves between the fields with the arrow
// keys, types digits into each and hands the group in with Enter; Esc breaks the run off.
//
// One editor serves every unit; what tells the units' editors apart is a Profile of data (their
// layouts and arrows, which keys a field takes, the cursor mark, the messages, the closing steps'
// places, the size of the work line shift). A unit keeps one EditorState for its run (the field
// slots and the cursor live from step to step), puts it at a step's group with startAt(), and reads
// one entry with readEntry(). The key rule pressKey() is a plain function of the state and one key,
// so that key scripts test it without a screen; the drawing of what a key did is apart from it.
//
// Besides the editor: the key guide drawn beside the answer area, and the work line shift that moves
// the lower work line (text rows 9 to 11) up into the upper one (rows 5 to 7).
// The checks of an entry and the closing steps that build on the editor are in editor_steps.h.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "units/kit/key_input.h"

namespace sora::units::fractions {

// --- Field slots.

// Slot 0 holds the whole part of a mixed number, slots 1, 3 and 5 the numerators and 2, 4 and 6 the
// denominators of the first, second and third fraction of a group.
inline constexpr int kSlotCount = 7;
using Slots = std::array<int, kSlotCount>;
// What a slot holds: 0 when the field is not filled, 1..999 the whole number typed into it, or
// kNotWhole for a text that is no whole number (a sign, a point, digits mixed with other keys).
inline constexpr int kNotWhole = -1;

// The slot a field's typed text gives: digits only are that whole number (0 when they are zeros); a
// text with no digit, sign or point (letters, where a profile takes them) has the value 0 and so
// fills nothing; any other text (a sign or a point anywhere, digits with letters) is kNotWhole.
int slotValueOf(const std::string& typed);

// --- Layouts.

struct Cell {
  int col = 0;
  int row = 0;
  bool operator==(const Cell&) const = default;
};

// Row offsets of a field from its group's base row.
inline constexpr int kNumeratorRow = 2;
inline constexpr int kWholeRow = 3;
inline constexpr int kDenominatorRow = 4;

// One field: its slot, and its place from the group's base cell. The field stands at text cell
// (base column + column + 3, base row + row).
struct FieldPlace {
  int slot = 0;
  int column = 0;
  int row = kNumeratorRow;
};

enum class Arrow { Right, Left, Up, Down };
// The arrow key a key is, if it is one (characters 28 to 31).
bool isArrow(const std::string& key, Arrow& arrow);

// Where an arrow key goes in a layout: to a field (an index into the layout's fields), or, for
// kSideways, to the field of the last up or down key (layout 1's left and right).
inline constexpr int kSideways = -1;

struct Layout {
  std::vector<FieldPlace> fields;
  // next[f][arrow]: the field that an arrow key goes to from field f, in the order of Arrow.
  std::vector<std::array<int, 4>> next;
  // The field of a slot (-1 when the layout has none).
  int fieldOf(int slot) const;
};

// Layout 1: one fraction; up to the numerator, down to the denominator, left and right sideways.
Layout oneFraction(int column);
// One fraction whose left and right keys go to the numerator, as up does; down to the denominator.
Layout oneFractionLeaningUp(int column);
// Layout 2: a mixed number, the whole part at column 0 and the fraction at column 4; left to the
// whole part, up to the numerator, down or right to the denominator.
Layout mixedNumber();
// Layout 3 of two numerators (first, second) over one denominator: up or left to the first
// numerator, right to the second, down to the denominator.
Layout twoNumeratorsOverOne(int first, int second, int denominator);
// Fractions side by side at the columns given (slots 1/2, 3/4, 5/6 from the left): left and right go
// from fraction to fraction (staying at the first and the last), up and down from part to part;
// with numerators only, up and down change nothing.
Layout fractionsInRow(const std::vector<int>& columns, bool withDenominators = true);

// --- Profiles.

struct Bar {
  int x = 0;
  int y = 0;
  int length = 0;
};

// How a message of the checks looks: whether it first clears the right-or-wrong box, its colour
// (kColorOfMisses: the colour that CLE0 gives for the misses so far; kTextColor: the text colour that
// stands) and its text where a unit words it its own way (empty: the message's usual text).
inline constexpr int kColorOfMisses = -1;
inline constexpr int kTextColor = -2;
struct MessageLook {
  MessageLook(bool clears = true, int colorCode = kColorOfMisses, std::string ownText = {})  // NOLINT
      : clearsBox(clears), color(colorCode), text(std::move(ownText)) {}
  bool clearsBox;
  int color;
  std::string text;
};

// Where a closing step's line stands: "＝" at a cell, a dot at x (none for 0) and a bar in colour
// 14 on the lower work line.
struct LineLook {
  Cell equals;
  int dotX = 0;
  Bar bar;
};

// Where a step's entry comes back after a message.
enum class Resume {
  Here,     // at the field where the cursor stood
  AtStart,  // at the step's starting field
  Restart,  // at the step's starting field, its line drawn again first
};

// The closing steps as one unit has them.
struct ClosingLook {
  // Single fraction: layout 1 from base cell (1,7), three digits, starting at the denominator.
  LineLook single;
  Resume singleAfterMissing = Resume::AtStart;
  Resume singleAfterWrong = Resume::AtStart;
  Resume singleAfterUnreduced = Resume::AtStart;
  bool clickAfterMissing = false;  // PI0 after "入力不足"
  bool chimeWhenUnreduced = false; // PIPO0 after "約分を"
  bool singleKeepsMessageColor = false;  // echo in 7 only at its first try and after a restart
  // Mixed number: layout 2 from base cell (1,7), two digits, starting at the whole part.
  LineLook mixed;
  Resume mixedAfterMessage = Resume::AtStart;
  int mixedGiveUpColor = 0;  // the colour of " まちがい " there (0: the colour NG0 left)
  // Whole number: "＝" at a cell and the full-width field of `wholeWidth` characters at a cell.
  Cell wholeEquals;
  Cell wholeField;
  int wholeWidth = 2;
  bool wholeMarksWrong = true;  // NG0 (a miss, yet no give-up) on a wrong whole number; else silent
  bool wholeRightWithOk = false;  // OK0 on a right whole number; else the chime alone
  bool wholeKeepsMessageColor = false;  // "＝" and the field in 7 at the first try, then in the
                                        // colour of the last message; else in 7 at every try
};

// The size of the work line shift: the dotted frame from x over `frameWidth` pixels, and the band of
// `bandWidth` pixels from x 0 that moves.
struct ShiftLook {
  int frameX = 8;
  int frameWidth = 360;
  int bandWidth = 371;
};

// Which keys a field takes into its typed text.
enum class KeyFilter {
  Signs,     // "*", "+", ",", "-", ".", "/" and the digits; any other key discards the typed text
  EveryKey,  // every key but Esc, Enter, the arrows and other control keys (Backspace, Del), which
             // discard the typed text
};

// Where left and right go in layout 1 before an up or down key has been pressed in the step.
enum class FirstSideways { ToNumerator, Stay };

// How the typed keys are echoed: in full width, two cells a key (a field of `width` cells holds half
// as many keys), or as typed, a cell a key.
enum class Echo { FullWidth, HalfWidth };

struct Profile {
  std::array<Layout, 6> layouts;  // layouts 1 to 6
  KeyFilter keys = KeyFilter::Signs;
  FirstSideways firstSideways = FirstSideways::ToNumerator;
  Echo echo = Echo::FullWidth;
  int cursorColor = 14;
  // The old cursor marks are erased from x over this many pixels.
  int marksX = 80;
  int marksLength = 240;
  // Layout 2: a left key narrows the field to one digit, any other arrow key widens it to two; the
  // next try starts at the step's width again.
  bool wholePartNarrows = false;
  // Layout 2: the bar drawn again after every arrow key but left.
  Bar mixedBarAgain;
  MessageLook missing;    // "入力不足"
  MessageLook unreduced;  // "約分を"
  ClosingLook closing;
  ShiftLook shift;

  const Layout& layout(int n) const { return layouts[size_t(n - 1)]; }
};

// A group's bar reaching across the widest number each field above or below it takes (`width` cells
// from the field's first), and starting clear of a field on its own row (the whole part of a mixed
// number): where the profile's bar is shorter, or starts sooner, a number typed full would run past
// it or into it.
Bar barAcross(const Profile& profile, const Bar& bar, int layout, Cell base, int width);

// --- The editor.

// What the last key did, for its drawing.
enum class KeyDid {
  Entered,    // the cursor came to a field (the first, or after an arrow key)
  Typed,      // a key was added to the typed text
  Emptied,    // a key found the field full: it is emptied and its slot is 0
  Discarded,  // a key the field does not take: the typed text is dropped, the slot stays, and the
              // field shows again what its slot took
};

struct EditorState {
  Slots values{};
  int layout = 1;
  Cell base;
  int width = 4;  // cells a field's keys fill: 2, 4 or 6 (one to three full-width keys; as many keys half width)
  // The width the step set, which every try starts with again: a whole part narrowed by the left
  // key takes its two digits at the next try, so a whole part of 10 or more can always be given.
  int stepWidth = 4;
  // The cells a field's echo erases: the widest `width` of the step. A whole part narrowed after two
  // digits were typed into it still shows them, and a digit typed there must leave none behind.
  int cells = 4;
  int field = 0;  // the current field, an index into the layout's fields
  int sideways = 0;  // layout 1: the field that left and right go to
  std::string typed;  // half-width keys typed into the current field since the cursor came to it
  // The text each slot took from its field in this step, as its field shows it: a dropped typed
  // text leaves its digits on no field whose value they are not.
  std::array<std::string, kSlotCount> shown{};
  KeyDid did = KeyDid::Entered;
  bool arrowNotLeft = false;  // the last key was an arrow key other than left

  // The slot of the current field.
  int slot(const Profile& profile) const;
  // The text cell of the current field.
  Cell cell(const Profile& profile) const;
};

// The editor put at a step's group: its layout, base cell and field width, the cursor on the field
// of `slot`; its fields show nothing the editor wrote yet.
void startAt(const Profile& profile, EditorState& state, int layout, Cell base, int width, int slot);
// The cursor back on the field of `slot` in the same group (the slots and the screen stay).
void moveTo(const Profile& profile, EditorState& state, int slot);

// What one key does to the editor: Esc breaks off; Enter hands the group in (the typed text, if any,
// into the current slot; Enter on a field typed nothing into leaves its slot as it was); an arrow key
// takes the typed text into the slot and moves as the layout says; a key that finds the field full
// empties it (slot 0); a key the profile does not take discards the typed text, the slot keeping what
// it took before; any other is typed.
kit::Keyed<EditorState> pressKey(const Profile& profile, const EditorState& state,
                                 const std::string& key);

// Reads one entry at the keyboard, its fields at the step's width, drawing what each key does: the
// cursor mark, the echo of the typed text in full width in the current text colour, the bar of
// layout 2. True when it is handed in, false on Esc (which is left in ANSWER).
bool readEntry(const Profile& profile, EditorState& state);

// readEntry as a kit input, a try at the group. Its place is the group's fields, erased with the
// cursor marks whatever the give-up shows (a group of fields shows no one text). Its keys hand in
// the group with `value` typed into the field of slot `at` and the numbers of `entry` into the
// fields of the slots `filled`, from where the cursor stands (none where a field cannot take its
// text or no arrow keys reach it).
kit::Input entryInput(const Profile& profile, EditorState& state, int at, const Slots& entry,
                      const std::vector<int>& filled);

// The cursor marks of the state's group erased: an entry that is done leaves no mark where the pupil
// no longer types.
void eraseCursorMarks(const Profile& profile, const EditorState& state);

// --- Beside the editor.

// The key guide beside the answer area: the arrow keys choose, digits are typed, Enter confirms.
void drawKeyGuide();

// The lower work line moves up into the upper one in its dotted frame, with the click and the beep;
// the lower band is empty afterwards. The text the moved line holds moves with it.
void shiftWorkLine(const ShiftLook& look);

// A closing step's line: "＝" in colour 7, the dot and the bar.
void drawLine(const LineLook& line);

}  // namespace sora::units::fractions
