#pragma once
// Written calculation in column form: two numbers right-aligned one above the other with the sign
// before the second and a line under them, and the answer row below, where the pupil types one
// digit at a time from the ones up. Text goes out in full width.
#include <string>

namespace sora::units::kit {

// A column form of numbers up to two digits. The first number stands in row `row`, the second and
// the sign below it, the answer row two rows down; the ones in column col + 6, the tens in col + 4.
struct ColumnForm {
  int col = 3;
  int row = 5;
  std::string sign = "＋";
  int lineY = 230;          // the line under the second number
  // Clear the cells before each number and the sign: the unit writes them over what stands there.
  bool clearFirst = true;
  int onesColumn() const { return col + 6; }
  int tensColumn() const { return col + 4; }
  int answerRow() const { return row + 2; }
};

// A number as a column form writes it: its text form in full width (the sign's place a full-width
// blank), right-aligned in 6 bytes.
std::string columnText(int value);

// The two numbers in colours 4 and 5, the sign in 7, and the line in colour 14.
void drawColumnForm(const ColumnForm& form, int first, int second);

// A column form of numbers up to three digits, anchored at a text cell: the numbers right-aligned in
// 8 cells from column col + 2 (rows row and row + 1), the sign at (col + 1, row + 1), the line under
// them, the answer row row + 2 with the ones at col + 8, the tens at col + 6, the hundreds at col + 4.
struct LargeForm {
  int col = 3;
  int row = 5;
  int digitColumn(int place) const { return col + 8 - 2 * place; }  // place 0 ones, 1 tens, 2 hundreds
  int answerRow() const { return row + 2; }
};
void drawLargeForm(const LargeForm& form, int first, int second, const std::string& sign);

// Digit `place` of a whole number: 0 ones, 1 tens, 2 hundreds, ...
int digitAt(int value, int place);

// A digit of the answer written in full width in a colour, with its ones at `digitColumn`.
void writeAnswerDigit(int digitColumn, int row, int digit, int color);
// A right digit written again in full width in colour 7 in its cell of the answer row.
void rewriteDigit(const LargeForm& form, int place, int digit);

// The colour of the frame or mark that shows a typed answer, 2 x SYMBOL_COLOR + 1, so that it tells
// the try.
int tryColor();

}  // namespace sora::units::kit
