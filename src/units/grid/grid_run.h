#pragma once
// The grid run that every grid unit runs: 40 cells in four rows of ten, answered one after the other
// against the clock while a car drives along a track towards a flag and the answer fields' timer
// display grows a bar under it (RUN_MODE "M_4d"). The run is the same kind of grid whatever exercise
// slot the shell runs it for.
//
// Set-up, in this order: the picture ZU and the click ("wave1"), RESULT empty, RIGHT_COUNT 0, the
// time limit and the clock, the unit's numbers, the grid, the track with its flag and the car. Then
// for each cell: the time check, the unit's drawing of the cell, and tries until the cell is right
// or given up at its third miss (no "答は": the cell shows its answer, the car stays). The run ends
// - after the 40th cell: passed (for pupil 77 undecided, so nothing is booked);
// - when the bar has run out while the pupil was answering: the timer display has passed the run
//   and the key that ended the wait is not judged (not even Esc);
// - at the time check of a cell begun after the limit: "時間です", "不" and "END9";
// - on Esc: a run broken off.
// RIGHT_COUNT holds the right cells in every case; the shell books the run and, after a pass, the
// slot's time from it. "wave1" is closed on every way out.
#include <string_view>

#include "units/kit/answer_loop.h"
#include "units/kit/race_track.h"

namespace sora::units::grid {

inline constexpr int kCells = 40;
inline constexpr int kRowCells = 10;
inline constexpr int kGridSeconds = 240;

// Cell n of the grid: grid row 1..4, place k 0..9 within the row.
struct CellPlace {
  int n = 1;
  int row() const { return (n - 1) / kRowCells + 1; }
  int k() const { return (n - 1) % kRowCells; }
  bool startsRow() const { return n % kRowCells == 1; }
  // Colour 3 for grid rows 1 and 3, 4 for rows 2 and 4.
  int rowColor() const { return row() % 2 == 1 ? 3 : 4; }
};

// Where the grid stands: the text row of grid row 1 (its answer fields) and the pixel y from which
// the boxes of grid row i start at boxTop + 33i.
struct GridLook {
  int firstRow = 3;
  int boxTop = 65;
};

class GridRun {
public:
  virtual ~GridRun() = default;
  // The whole run, up to what it leaves for the shell.
  void run();

protected:
  // --- The unit's part.
  virtual GridLook look() const = 0;
  // Two digits confirmed with Enter ("押上"), or one key.
  virtual bool twoDigits() const = 0;
  virtual int timeLimit() const { return kGridSeconds; }
  // The unit's numbers, made once the clock has started.
  virtual void makeNumbers() = 0;
  // The top of a cell, drawn once before its first try: areas cleared, header row, header line,
  // question.
  virtual void drawCell(CellPlace cell) = 0;
  virtual int expected(CellPlace cell) const = 0;
  // Every typed number, before it is judged.
  virtual void showTyped(CellPlace /*cell*/, int /*typed*/) {}
  // A wrong number, before the buzzer (the counting picture).
  virtual void showWrong(CellPlace /*cell*/, int /*typed*/) {}
  // All 40 cells done, before the result.
  virtual void allDone() {}

private:
  void setUp();
  void drawGrid() const;
  // The tries at a cell; false when the run ends during them.
  bool askCell(CellPlace cell);
  kit::Answer watchedCell(CellPlace cell) const;
  void markCell(CellPlace cell) const;
  void readAnswer(CellPlace cell) const;
  void showGivenUp(CellPlace cell) const;
  // The text cell where a cell's answer is typed (its last digit).
  static int fieldColumn(CellPlace cell);
  int fieldRow(CellPlace cell) const;
  void endCell();
  void finish();

  kit::RaceTrack track_;
  int n_ = 1;  // the cell to answer next
};

// The number the pupil typed, as the grid judges it: ":" reads as 0; -1 for a text that is no number.
int typedNumber();

// The header line: cell n of 40 in colour 5 at (1,0) on a cleared box, the unit's text in colour 7 at
// (column, 0).
void headerLine(int n, int column, std::string_view text);

}  // namespace sora::units::grid
