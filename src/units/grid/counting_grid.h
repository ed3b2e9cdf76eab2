#pragma once
// The counting grid units: each cell asks for the number that follows (or precedes) the one shown in
// the header line, counting in steps, and a chart of the numbers 1 to 100 fills up to the number
// shown. A unit is one CountingUnit: its step, its texts and its two random starting numbers.
#include <array>
#include <string>
#include <string_view>

#include "units/grid/grid_run.h"

namespace sora::units::grid {

// The two starting numbers of a run.
struct CountingStart {
  int a = 0;
  int b = 0;
};

struct CountingUnit {
  int step = 2;
  std::string_view headerText;  // at (10,0)
  int questionCells = 2;        // cleared at (18,0) before the question
  bool countsBack = false;      // cells 21 to 40 ask the number before
  // The starting numbers, drawn when the run starts.
  CountingStart (*start)() = nullptr;
  // The expected answer of cell 1..40.
  int (*answer)(int cell, CountingStart start) = nullptr;
};

// The draws of the starting numbers: the first from the generator mixed with the clock, the second
// after a restart from half the clock's seconds, rounded.
double firstStartDraw();
double secondStartDraw();

// The number a cell shows: the answer less the step, or more where the unit counts back.
int questionNumber(const CountingUnit& unit, int cell, int answer);
// The question of a cell as written: "## のつぎは" or "## のまえは"; 100 is written whole.
std::string questionText(const CountingUnit& unit, int cell, int number);

// The chart: the block of each number 1..100 edged in colour 12, filled with 13 up to `upTo`, 0 after.
void drawChart(int upTo);
// A typed number marked on the chart in the colour of the try; 0 one block below the first column.
void markOnChart(int typed);

// The top of a counting cell: the header line, the question in the row's colour and the chart.
void drawCountingCell(const CountingUnit& unit, CellPlace cell, int answer);

class CountingGrid : public GridRun {
public:
  explicit CountingGrid(const CountingUnit& unit) : unit_(unit) {}

private:
  GridLook look() const override { return {7, 198}; }
  bool twoDigits() const override { return true; }
  void makeNumbers() override;
  void drawCell(CellPlace cell) override { drawCountingCell(unit_, cell, answers_[size_t(cell.n)]); }
  int expected(CellPlace cell) const override { return answers_[size_t(cell.n)]; }
  void showTyped(CellPlace, int typed) override { markOnChart(typed); }
  void allDone() override { drawChart(answers_[kCells]); }

  const CountingUnit& unit_;
  std::array<int, kCells + 1> answers_{};
};

}  // namespace sora::units::grid
