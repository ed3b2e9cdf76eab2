/*
 * Lays out two numbers under each other with a sign and a ruled line, and writes single digits of
 * the answer below. Numbers become full-width text padded on the left, so their ones line up
 * whatever their length.
 */
#include "units/kit/column_form.h"

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/erase.h"

namespace sora::units::kit {

using platform::pf;

namespace {

// Text of the column form, over cells cleared first where the form asks for it.
void writeFormText(int col, int row, int color, const std::string& text, bool clearFirst, int cells) {
  if (clearFirst) eraseCells(col, row, cells);
  printAt(col, row, color, text);
}

std::string rightAligned(int value) { return rt::padLeft(rt::toFullWidth(rt::numStr(float(value))), 8); }

}  // namespace

std::string columnText(int value) {
  return rt::padLeft(rt::toFullWidth(rt::numText(float(value))), 6);
}

void drawColumnForm(const ColumnForm& form, int first, int second) {
  writeFormText(form.col + 2, form.row, 4, columnText(first), form.clearFirst, 8);
  writeFormText(form.col + 2, form.row + 1, 5, columnText(second), form.clearFirst, 8);
  writeFormText(form.col, form.row + 1, 7, form.sign, form.clearFirst, 4);
  // Columns are 16 pixels wide here: column 3 gives a line from x = 40 to 192. Its height comes
  // from the form.
  const int x = 16 * (form.col - 1) + 8;
  pf().screen().line(x, form.lineY, x + 152, form.lineY, 14);
}

void drawLargeForm(const LargeForm& form, int first, int second, const std::string& sign) {
  printAt(form.col + 2, form.row, 4, rightAligned(first));
  printAt(form.col + 2, form.row + 1, 5, rightAligned(second));
  printAt(form.col + 1, form.row + 1, 7, sign);
  const int x = 16 * form.col + 8;
  // The height follows from the row: row 4 gives 33 * 6 - 4 = 194.
  const int y = 33 * (form.row + 2) - 4;
  pf().screen().line(x, y, x + 152, y, 14);
}

// Place 0 is the ones: 472 at place 1 is cut to 47, whose remainder is 7. Places beyond the number
// give 0.
int digitAt(int value, int place) {
  for (int i = 0; i < place; ++i) value /= 10;
  return value % 10;
}

void writeAnswerDigit(int digitColumn, int row, int digit, int color) {
  printAt(digitColumn - 2, row, color, rt::toFullWidth(rt::numText(float(digit))));
}

void rewriteDigit(const LargeForm& form, int place, int digit) {
  writeAnswerDigit(form.digitColumn(place), form.answerRow(), digit, 7);
}

// SYMBOL_COLOR 2 gives 5, and 3 gives 7.
int tryColor() { return int(2 * shared::vars().SYMBOL_COLOR + 1); }

}  // namespace sora::units::kit
