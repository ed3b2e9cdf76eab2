#pragma once
// Writing text at a cell and erasing what stands on the screen. Text paints no background, so a
// unit never erases by printing blanks: it erases with these boxes, then writes.
#include <string>
#include <vector>

namespace sora::units::kit {

// `cells` text cells from (col, row) filled with colour 0; the drawing position is left at the first.
void eraseCells(int col, int row, int cells);
// The pixels from (x1, y1) to (x2, y2), both corners included, filled with colour 0.
void eraseBox(int x1, int y1, int x2, int y2);
// The message area of the question header: 16 cells from (30,0), where hints and "答は" stand.
void eraseMessageArea();
// The message area and the cells before it from column 24, where "答は" begins when the answer
// given up is too long for the message area ("答は1000÷5"): erased from column 30 alone, it would
// stand cut.
void eraseGivenUpMessage();

// What the tries at an answer drew beside their field (a line as long as the try, ticks dividing a
// tape), each kept as a box of pixels, so that a give-up that shows no answer (" まちがい ") takes
// them away with the try.
class TryMarks {
public:
  // The box from (x1, y1) to (x2, y2), its corners in either order.
  void add(int x1, int y1, int x2, int y2);
  void clear() { boxes_.clear(); }
  // Every box kept erased, and forgotten.
  void erase();

private:
  struct Box {
    int x1, y1, x2, y2;
  };
  std::vector<Box> boxes_;
};

// Text at a cell in a text colour (and a background colour, where the text's mode shows one).
void printAt(int col, int row, int color, const std::string& text);
void printAt(int col, int row, int color, const std::string& text, int background);

// A symbol that the shared routines draw at PEN_X/PEN_Y in SYMBOL_COLOR (a key, the litre or the
// decilitre sign), drawn at pixel (x, y) in a colour; SYMBOL_COLOR stays that colour.
void symbolAt(int x, int y, int color, void (*symbol)());

}  // namespace sora::units::kit
