#pragma once
// The timed run (exercise 33): as many questions as the pupil answers in 60 seconds, laid out in
// blocks of ten text rows, under a record line that shows the pupil's best count and the running
// count; at the end "［時間です］", the best count raised and the request for the shell.
#include <vector>

#include "platform/geometry.h"
#include "units/kit/run_end.h"

namespace sora::units::kit {

inline constexpr int kTimedRunSeconds = 60;
// The RUN_MODE of a timed run: the answer fields count the remaining seconds down at cell (34,1).
inline constexpr const char* kTimedRunMode = "AT33";

// Where question k (1, 2, ...) of a timed run stands: blocks of ten text rows side by side, filled
// block by block; when the screen's blocks are full the next question starts a new screen at the
// first block again.
struct TimedGrid {
  int blocks = 4;       // blocks of ten rows on one screen
  int blockWidth = 10;  // columns from the start of one block to the next
  int firstRow = 2;     // text row of a block's first question

  struct Place {
    int column;         // the block's first column
    int row;            // the question's text row
    bool startsScreen;  // the first question of a screen: the unit clears the grid before it
  };
  Place place(int k) const;
};

// The count of one timed run and what it shows.
class TimedRun {
public:
  // Exercise 33 begins: TIME_LIMIT = 60, no question asked, nothing counted.
  void begin();
  // RUN_MODE = "AT33", once START_TIME holds the run's start.
  void startCountdown() const;

  // Questions drawn so far; nextQuestion() draws one more and returns its number.
  int asked() const { return asked_; }
  int nextQuestion() { return ++asked_; }
  // One more question drawn, and its place in the grid of TimedGrid{}: `gridArea` filled black when
  // it starts a screen, then the record line, and the text colour left at 7 for the question.
  TimedGrid::Place placeNextQuestion(const platform::Rect& gridArea);

  // Right answers so far.
  int count() const { return count_; }
  void countRight() { ++count_; }
  bool aboveBest() const;

  // TIME_LIMIT seconds have passed since START_TIME.
  bool timeIsUp() const;

  // "［あなたのきろくは ## →    ］" (recordMask) with BEST_RECORD at cell (4, recordRow) in colour
  // 6, then the count.
  void drawRecordLine(int clearedCells = 3) const;
  // The count at cell (28, recordRow), after clearing `clearedCells` cells there: colour 3 once it
  // is above BEST_RECORD, else 7.
  void drawCount(int clearedCells = 3) const;
  int recordRow = 1;
  const char* recordMask = "［あなたのきろくは ## →    ］";
  // "［時間です］" at cell (timeUpColumn, timeUpRow) in colour 2, on the cleared rest of its row.
  // Row 0, but below a record line that stands in row 0 itself, where the count would be written
  // over it.
  void showTimeUp() const;
  int timeUpColumn = 26;
  int timeUpRow = 0;
  // "［時間です］" was shown: the run ended by its minute.
  bool timeUpShown() const { return timeUpShown_; }
  // The time's-up screen, the final count with it, stands 1.5 seconds before the run hands over to
  // the shell, whose end screen shows no count; keys typed meanwhile are not taken for it.
  void holdTimeUp() const;
  // The end: "［時間です］" when the minute ran out (not when every question was answered before
  // it), the final count, BEST_RECORD raised and the request for the shell. True on a new best.
  bool finish(TimedEnd rule = TimedEnd::AlwaysSave, bool byTime = true) const;

private:
  int asked_ = 0;
  int count_ = 0;
  mutable bool timeUpShown_ = false;
};

// The places 0..n-1 mixed: the random generator is seeded from the clock, then, `passes` times over,
// each place i in turn (i = 0..n-1) is exchanged with place firstPartner + INT(RND * (n - firstPartner)).
std::vector<int> mixedPlaces(int n, int firstPartner, int passes = 1);

}  // namespace sora::units::kit
