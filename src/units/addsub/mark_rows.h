#pragma once
// Rows of full-width marks (★ ■ ● ◇ ▽ ↑ ↓) that stand for the quantities of a question in the
// carrying and borrowing units (KA12, GEN12), and the numbers written beside them. Text goes out in
// the current colour.
#include <string_view>

namespace sora::units::addsub {

// One mark at its own cell; a cell outside columns 0..39 gets none.
void putMark(int col, int row, std::string_view mark);
// `count` marks written as one run of text from (col, row): a mark that no longer fits the row
// continues at the start of the next row, as a line of text runs on.
void putMarkRun(int col, int row, std::string_view mark, int count);
// A number in its print form (sign place, digits, one blank) from (col, row).
void putNumber(int col, int row, double value);
// A number right-aligned in two columns ("##") from (col, row).
void putTwoColumns(int col, int row, int value);
// A text from (col, row).
void putText(int col, int row, std::string_view text);

// How many marks a typed answer is drawn with: its whole part, held to 20 so that the marks stay on
// the screen; the value marked right or wrong stays the one typed.
int marksFor(double typed);

}  // namespace sora::units::addsub
