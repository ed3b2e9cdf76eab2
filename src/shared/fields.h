#pragma once
// The answer fields. Each leaves what was typed in ANSWER, or Esc (character 27) when the pupil broke
// off (the kana grid sets NEXT_ACTION instead). Positions are text cells (column X, row Y); text is
// echoed in the caller's current text colour; the fields that wait with the timer display keep SEC0
// running while they poll.
#include <string>

namespace sora::shared {

// --- One line of characters, confirmed with Enter.
// Up to L bytes of digits and the signs "+ - . :", with "*" typed as "x", "/" as "÷" and "," as "=";
// any other key deletes the last character; a key on a full field wipes it. U is written after the
// confirmed answer. IN0 echoes half-width with the timer display running; IN0Z echoes L full-width
// characters and hands the answer back in half-width ("×" and "÷" stay).
void IN0(double X, double Y, double L, const std::string& U);
void IN0Z(double X, double Y, double L, const std::string& U);

// --- Digits right-aligned against column X, as a column calculation is written.
// Mode "押上" or "": each digit enters at the right; "下位": the ones digit is typed first and each
// digit enters at the left. ANSWER holds the digits highest place first. IN0GZ echoes full width (the
// field ends at column X + 1) and also takes "."; IN0GM is IN0G drawn for a framed grid cell.
void IN0G(double X, double Y, double L, const std::string& U, const std::string& M);
void IN0GZ(double X, double Y, double L, const std::string& U, const std::string& M);
void IN0GM(double X, double Y, double L, const std::string& U, const std::string& M);

// --- One key, no Enter: a digit or ":"; other keys are ignored (an Enter leaves the cursor standing).
// IN0SZ echoes full width followed by U and leaves the input method alone; IN0SM is IN0S for a framed
// grid cell, with the timer display running.
void IN0S(double X, double Y, const std::string& U = "");
void IN0SZ(double X, double Y, const std::string& U = "");
void IN0SM(double X, double Y, const std::string& U = "");

// --- A pocket calculator whose value is the answer (rows Y - 1 to Y + 1, 12 cells from column X):
// left to right without precedence, double precision, Enter hands the value over as text. A and B
// are not used. The box under the operator tape grows with the operators applied; a calculator that
// starts where the last one stood erases what that box reached beyond its own twelve cells.
void IN0C(double X, double Y, double A = 0, double B = 0);
// Forgets where the last calculator stood and how far its tape reached (a fresh screen).
void forgetCalculatorTape();
// The display of the calculator at (X, Y) shows `text` as it shows a value, in the text colour in
// force, over its cells erased; a text that is no number leaves it erased. True when written.
bool showOnCalculator(int col, int row, const std::string& text);

// --- A hiragana word typed with the left hand on a grid of 15 keys: the first key chooses a row of
// the kana table, the second the kana. The answer line is at (X, Y), at most L bytes. Esc sets
// NEXT_ACTION to Esc and leaves ANSWER as typed so far.
void IN0K(double X, double Y, double L);

// --- Where an answer was typed: the place of a line, column or one-key field, so that it can show
// another text later (a question given up shows its right answer where the tries were typed, never
// the last wrong one: the kit's answer loop).
struct FieldPlace {
  // IN0 and IN0Z; IN0G, IN0GZ and IN0GM; IN0S, IN0SZ and IN0SM.
  enum class Form { Line, Column, Key };
  // Echoed half width, full width, in a framed grid cell.
  enum class Look { Plain, FullWidth, GridCell };
  Form form = Form::Line;
  Look look = Look::Plain;
  int col = 0;  // X and Y as the field was given them
  int row = 0;
  int length = 1;    // L: the bytes of a line, the characters of a full-width line, the digits of a column
  std::string unit;  // U
  bool operator==(const FieldPlace&) const = default;
};
// The field at `place` shows `text` as it shows an answer it hands over (its unit text after it), in
// the text colour in force, over its cells erased as before a try. A text it could not have taken
// (a character it does not take, or more than it holds; an empty one) leaves it erased; a line
// shows a number in the exponent form of its number text ("1E+06") in its digits (1000000), as it
// is typed, where they fit. True when the text was written.
bool showInField(const FieldPlace& place, const std::string& text);

}  // namespace sora::shared
