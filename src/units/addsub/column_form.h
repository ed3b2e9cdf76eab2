#pragma once
// The picture of the two-digit written units (KA21, GEN21): the column form with its answer row,
// counters standing for ones, ten blocks, the small "1" of a carry or a borrow, and the animation in
// which ten counters pile up and become one ten block.
#include <string>

namespace sora::units::addsub {

// Where a column form stands: the first number in row `row`, the second and the sign below it, the
// answer row two rows down. The ones stand in column col + 6, the tens in col + 4.
struct ColumnForm {
  int col = 3;
  int row = 5;
  std::string sign = "＋";
  int lineY = 230;          // the line under the second number
  bool clearFirst = true;   // clear the cells before each number and the sign
  int onesColumn() const { return col + 6; }
  int tensColumn() const { return col + 4; }
  int answerRow() const { return row + 2; }
};

// A number as the column form writes it: its text form in full width (the sign's place a full-width
// blank), right-aligned in 6 bytes.
std::string columnText(int value);

void drawColumnForm(const ColumnForm& form, int first, int second);

// A digit of the answer written in full width with its ones at `digitColumn`.
void writeAnswerDigit(int digitColumn, int row, int digit);

// A counter for a one: a disc of radius 14 with aspect 1.2 centred at (x, y), labelled "1" in
// colour 3.
void drawCounter(int x, int y, int color);

// A ten block 30 x 36 with its top-left corner at (x, y), labelled "10" in colour 3 from
// (x + labelDx, y).
void drawTenBlock(int x, int y, int color, int labelDx);

// The small "1" in text row 4 that marks a carry or a borrow, its foot at x + 4.
void drawSmallOne(int x);
constexpr int kCarryMarkX = 122;   // above the tens of the first number
constexpr int kBorrowMarkX = 138;  // just left of the ones column

// Ten counters of the first ten-frame go up into a pile one by one, each with a click, and the pile
// becomes one ten block inside the frame; then the carry mark and a beep. shift moves the counters,
// the frame and the block to the right (the subtraction units' rows stand 2 pixels further right).
struct CarryAnimation {
  int shift = 0;
  bool clickFromRecordsFolder = true;  // when the program folder has no click
};
void runCarryAnimation(const CarryAnimation& animation);

}  // namespace sora::units::addsub
