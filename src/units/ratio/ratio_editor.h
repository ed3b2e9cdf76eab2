#pragma once
// The ratio entry of HI6: two numbers typed at once, the terms a : b of a ratio side by side or the
// numerator over the denominator of a fraction. The pupil picks a field with the arrow keys, types at
// most two characters into it and hands the whole answer in with Enter. The editor keeps its place
// and its fields from one call to the next (the unit sets them again where a question asks so).
//
// Its key rule is a plain function from the editor and one key to the new editor; the drawing of a
// key's effect is apart from it, and readRatio() runs the two at the keyboard.
#include <array>
#include <string>

#include "units/kit/key_input.h"

namespace sora::units::ratio {

enum class Layout {
  TwoTerms,  // left term at (c0 + 5, r0), right term at (c0 + 11, r0)
  Fraction,  // numerator at (c0 + 5, r0 - 1), denominator at (c0 + 5, r0 + 1)
};

// The answer fields the editor fills: 1 and 3 are the terms of a ratio, 1 and 2 the numerator and
// the denominator of a fraction. A field never handed in holds 0, which the unit takes as empty.
inline constexpr int kLeftTerm = 1;
inline constexpr int kNumerator = 1;
inline constexpr int kDenominator = 2;
inline constexpr int kRightTerm = 3;
inline constexpr int kFieldWidth = 2;  // characters a field takes

struct Editor {
  Layout layout = Layout::TwoTerms;
  int c0 = 0;  // the text cell the layout is placed from
  int r0 = 0;
  int field = kLeftTerm;  // where typing and Enter go
  int columnOffset = 1;   // 1 the left term (or the fraction), 7 the right term
  int rowOffset = 0;      // 0 for two terms; -1 the numerator, +1 the denominator
  int termColumn = 1;     // 1 or 2: the term the cursor is on
  int rowChoice = 1;      // 1 upper, 2 lower: reset whenever a field is started
  std::string typed;      // the characters typed into the field since it was started
  int wiped = 0;          // the cells the last key emptied at the field (a full field started over)
  std::array<double, 7> fields{};

  // The cell the field under the cursor starts at; it takes kFieldWidth cells.
  int fieldColumn() const { return c0 + columnOffset + 4; }
  int fieldRow() const { return r0 + rowOffset; }
  double operator[](int n) const { return fields[size_t(n)]; }

  // The layout placed from (col, row), the cursor on its left term or on the denominator.
  void place(Layout shape, int col, int row);
  // Every field emptied (0).
  void clearFields() { fields = {}; }

  bool operator==(const Editor&) const = default;
};

// The field under the cursor started again: nothing typed into it yet.
Editor started(Editor editor);

// One key, by the first rule that applies: Esc breaks off (what was typed is dropped); Enter hands
// the answer in, storing what was typed; an arrow stores what was typed and moves to another field;
// a key on a field already holding two characters empties it (the key is lost); a key other than
// "*", "+", ",", "-", ".", "/" and the digits starts the field again; those sixteen are typed.
kit::Keyed<Editor> editorKey(const Editor& editor, const std::string& key);

// --- On the screen.

// Takes one answer into the editor's fields at the keyboard; false when the pupil pressed Esc
// (ANSWER then holds Esc).
bool readRatio(Editor& editor);
// readRatio() as an answer's input (the editor outlives the answer). A value is two terms, "a:b"
// (or "a/b"), a number alone the term over 1; its place is the two fields of the layout that
// stands, which show the terms of such a text or nothing, the cursor mark taken away.
kit::Input ratioInput(Editor& editor);
// The help line of row 11: the arrow keys choose, the digits are typed, Enter hands in. It leaves
// text colour 5 and SYMBOL_COLOR 7.
void drawKeyLegend();
// The "＝" in front of a fraction and its bar.
void drawFractionFrame(const Editor& editor);

}  // namespace sora::units::ratio
