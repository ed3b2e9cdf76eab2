#pragma once
// Small pieces that every written-calculation unit (KA21, GEN21, KA22, GEN22, KAGEN3) uses: the
// exercise number taken apart, a field of a question-count string, and text and boxes at text cells.
#include <string>
#include <string_view>

namespace sora::units::addsub {

// Exercise n as the question header and the unit's branches read it: index 8 - (n - 1) \ 4 (0 for
// the timed run), caption 9 - index, level n MOD 4 with 0 read as 4.
struct Exercise {
  int number = 0, index = 0, caption = 0, level = 0;
};
Exercise exerciseOf(int number);

// Field n (characters 2n - 1 and 2n) of a question-count string; 0 past its end.
int countField(std::string_view counts, int exercise);

// Text at a cell in a text colour (and a background colour, where it shows).
void printAt(int col, int row, int color, const std::string& text);
void printAt(int col, int row, int color, const std::string& text, int background);
// Cells cleared to colour 0, the drawing position left at the first.
void clearCells(int col, int row, int cells);
// A box filled with colour 0, by its two corners.
void fillBlack(int x1, int y1, int x2, int y2);
// Typed answers are framed in 2 x SYMBOL_COLOR + 1, so that the frame tells the try.
int tryFrameColor();

}  // namespace sora::units::addsub
