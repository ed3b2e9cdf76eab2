#pragma once
// The arithmetic grid units: column values over the grid's columns, a row value at the left of each
// grid row, a header row over the grid, and after a wrong answer a picture to count on. A unit is
// one ArithmeticUnit: its rule for the numbers, its layout, and small functions for what it asks
// and draws.
#include <array>
#include <string_view>

#include "units/grid/grid_numbers.h"
#include "units/grid/grid_run.h"

namespace sora::units::grid {

// The numbers of one cell: the current row value, the column value and the expected answer.
struct Question {
  int r = 0;
  int c = 0;
  int answer = 0;
};

// A filled box of colour 0 by its corner and extent; w 0 for none.
struct Area {
  int x = 0, y = 0, w = 0, h = 0;
};

// The height of the area the multiplication and division grids clear from y 198 at each cell: down
// to y 373, the lowest row the two-pixel pen of their counting picture's frame reaches from y 372.
inline constexpr int kTableAreaHeight = 176;

// Where the current row value is written at the left of its grid row.
enum class RowValue { EachCell, RowStart, None };

struct ArithmeticUnit {
  ColumnRule columns;
  bool rowValues = true;         // RND0(9) after the column values gives the four row values
  int baseRow = 2;               // text row of the header row; the grid's rows follow it
  std::array<Area, 2> cleared{};  // at the top of each cell
  bool plainHeader = false;      // the header row's numbers as print items rather than "##"
  RowValue rowValue = RowValue::EachCell;
  std::string_view headerText;   // at (12,0)
  bool twoDigits = false;
  int timeLimit = kGridSeconds;
  // The cell's current row value and answer from its row value b and column value c.
  Question (*ask)(int b, int c) = nullptr;
  // The header row's number over a column; the column value itself where not set.
  int (*above)(int b, int c) = nullptr;
  // The question of place k (0..9), in the row's colour.
  void (*drawQuestion)(const Question& q, int k, int rowColor) = nullptr;
  // The counting picture for a wrong typed number t.
  void (*picture)(const Question& q, int t, int rowColor) = nullptr;
};

class ArithmeticGrid : public GridRun {
public:
  explicit ArithmeticGrid(const ArithmeticUnit& unit) : unit_(unit) {}

private:
  GridLook look() const override { return {unit_.baseRow + 1, 33 * unit_.baseRow - 1}; }
  bool twoDigits() const override { return unit_.twoDigits; }
  int timeLimit() const override { return unit_.timeLimit; }
  void makeNumbers() override { numbers_ = grid::makeNumbers(unit_.columns, unit_.rowValues); }
  void drawCell(CellPlace cell) override;
  int expected(CellPlace) const override { return question_.answer; }
  void showWrong(CellPlace cell, int typed) override { unit_.picture(question_, typed, cell.rowColor()); }

  void drawHeaderRow(CellPlace cell) const;
  void drawRowValue(CellPlace cell) const;

  const ArithmeticUnit& unit_;
  GridNumbers numbers_;
  Question question_;
};

// --- Pieces the units draw their questions and pictures with.

// The question starts at (col, row), over 3k + 3 cells cleared from there.
void questionAt(int col, int row, int k);
// A number as a print item, and a sign in colour 6, at the drawing position.
void plain(int value, int color);
void sign(std::string_view text);
// The question of the two addition grids: r ＋ c from (3k + 2, 7).
void additionQuestion(const Question& q, int k, int rowColor);
// `glyph` in `color` for m = from..to at text cell (first + stride * m, row).
void marks(std::string_view glyph, int color, int from, int to, int first, int stride, int row);
// An outline box by its corner and extent.
void frame(int x, int y, int w, int h, int color);
// The frame of a counting picture in the colour of the try (2 x SYMBOL_COLOR + 1).
void tryFrame(int x, int y, int w, int h);
// `count` small filled boxes in groups of r, from the bottom up and group after group to the right.
void groupBoxes(int r, int count, int color);
// The number that makes `total`: its circles, a frame of colour 14 around the first c of them and,
// from that frame's far corner, a frame around as many as were typed.
void makesPicture(int total, int c, int t);
// An outline box drawn with a pen two pixels wide.
void thickFrame(int x, int y, int w, int h, int color);

}  // namespace sora::units::grid
