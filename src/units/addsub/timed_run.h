#pragma once
// The timed run (exercise 33) of the addition and subtraction units: as many questions as the pupil
// answers in 60 seconds, laid out ten to a block, under a record line that shows the pupil's best
// count and the running count; at the end "［時間です］", the best count raised and "RF0S" for the
// shell. Each unit keeps its own question loop and calls these steps from it.
//
// This header is used by units of other hands (the written-calculation units): keep it stable. Add
// to it; do not change what is here.
#include <QRect>
#include <vector>

namespace sora::units::addsub {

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

// How the end of a timed run leaves its request for the shell.
enum class TimedEnd {
  AlwaysSave,     // "RF0S": the shell saves the study time and the best count
  SaveOnNewBest,  // "RF0S" on a new best, otherwise "esc" (booked as a failed run)
};

// The count of one timed run and what it shows. The unit sets START_TIME itself (some keep the
// shell's), then calls startCountdown().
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
  TimedGrid::Place placeNextQuestion(const QRect& gridArea);

  // Right answers so far.
  int count() const { return count_; }
  void countRight() { ++count_; }
  bool aboveBest() const;

  // TIME_LIMIT seconds have passed since START_TIME.
  bool timeIsUp() const;

  // "［あなたのきろくは ## →    ］" with BEST_RECORD at cell (4,1) in colour 6, then the count.
  void drawRecordLine(int clearedCells = 3) const;
  // The count at cell (28,1), after clearing `clearedCells` cells there: colour 3 once it is above
  // BEST_RECORD, else 7.
  void drawCount(int clearedCells = 3) const;
  // "［時間です］" at cell (26,0) in colour 2, on the cleared rest of row 0.
  void showTimeUp() const;
  // BEST_RECORD = the count when that is higher; true when it was raised.
  bool raiseBest() const;
  // The end by time: "［時間です］", the final count, BEST_RECORD raised and the request for the
  // shell. True when the count was a new best.
  bool finish(TimedEnd rule = TimedEnd::AlwaysSave) const;

private:
  int asked_ = 0;
  int count_ = 0;
};

// The sign between the two numbers of a timed question, drawn in colour 15: a plus of two strokes
// of 12 pixels whose horizontal stroke starts at (x, y); a minus as a filled box from (x, y) to
// (x + dx, y + dy).
void drawPlusSign(int x, int y);
void drawMinusSign(int x, int y, int dx, int dy);

// Two numbers of a timed question.
struct TimedPair {
  int first = 0;
  int second = 0;
  bool operator==(const TimedPair&) const = default;
};
// The 66 pairs (d, c) with d + c at most 10, d = 0..10 and for each d, c = 0..10 - d, in that order.
std::vector<TimedPair> pairsSummingToTen();
// The 121 pairs (a, b) of numbers 0..10, a = 0..10 and for each a, b = 0..10, in that order.
std::vector<TimedPair> pairsUpToTen();
// The places 0..n-1 mixed once: the random generator is seeded from the clock, then each place i in
// turn (i = 0..n-1) is exchanged with place firstPartner + INT(RND * (n - firstPartner)).
std::vector<int> mixedPlaces(int n, int firstPartner);

// The pairs of a list in the order of mixedPlaces(size, firstPartner): question k (1, 2, ...) of a
// timed run asks the pair at place k of that order.
class MixedPairs {
public:
  MixedPairs() = default;
  MixedPairs(std::vector<TimedPair> pairs, int firstPartner);
  TimedPair question(int k) const { return pairs_[size_t(places_[size_t(k)])]; }

private:
  std::vector<TimedPair> pairs_;
  std::vector<int> places_;
};

}  // namespace sora::units::addsub
