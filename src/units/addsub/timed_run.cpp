/*
 * Keeps the score of a run against the clock and shows it beside the stored best. The number of
 * questions asked decides where the next one stands in the grid, while the number of right answers
 * decides the colour of the count and whether the record is raised. The limit, start time, record
 * and closing request live in the shared variables. A caller begins the run, sets the start time,
 * starts the countdown and finishes once. The pair lists and their mixing supply the questions.
 */
#include "units/addsub/timed_run.h"

#include <numeric>
#include <utility>

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"

namespace sora::units::addsub {

using platform::pf;

namespace {

constexpr int kCountColumn = 28;
constexpr int kRecordRow = 1;

}  // namespace

// k counts from 1. With the default grid, k = 11 gives column 10, row 2; k = 41 wraps to column 0,
// row 2 and starts a screen.
TimedGrid::Place TimedGrid::place(int k) const {
  const int perScreen = 10 * blocks;
  const int onScreen = (k - 1) % perScreen;
  return {(onScreen / 10) * blockWidth, firstRow + onScreen % 10, onScreen == 0};
}

void TimedRun::begin() {
  shared::vars().TIME_LIMIT = kTimedRunSeconds;
  asked_ = 0;
  count_ = 0;
}

void TimedRun::startCountdown() const { shared::vars().RUN_MODE = kTimedRunMode; }

TimedGrid::Place TimedRun::placeNextQuestion(const QRect& gridArea) {
  const TimedGrid::Place place = TimedGrid{}.place(nextQuestion());
  auto& s = pf().screen();
  if (place.startsScreen)
    s.box(gridArea.left(), gridArea.top(), gridArea.right(), gridArea.bottom(), 0,
          platform::kSameAsEdge);
  drawRecordLine();
  // Drawing the count may leave colour 3 behind, so the question's colour is set last.
  s.color(7);
  return place;
}

bool TimedRun::aboveBest() const { return count_ > shared::vars().BEST_RECORD; }

bool TimedRun::timeIsUp() const {
  const auto& v = shared::vars();
  return shared::wholeSeconds() - v.START_TIME >= v.TIME_LIMIT;
}

void TimedRun::drawRecordLine(int clearedCells) const {
  auto& s = pf().screen();
  s.color(6);
  s.locate(4, kRecordRow);
  s.printUsing("［あなたのきろくは ## →    ］", {double(shared::vars().BEST_RECORD)});
  drawCount(clearedCells);
}

// The count is cleared before it is written: digits drawn over other digits would show both.
void TimedRun::drawCount(int clearedCells) const {
  auto& s = pf().screen();
  s.locate(kCountColumn, kRecordRow);
  shared::BOX0(clearedCells, 0);
  s.color(aboveBest() ? 3 : 7);
  s.printNumber(float(count_));
}

// The place is cleared first: a hint of the last try may still stand in the message area.
void TimedRun::showTimeUp() const {
  auto& s = pf().screen();
  s.locate(26, 0);
  shared::BOX0(14, 0);
  s.color(2);
  s.print("［時間です］");
}

// A count equal to the record is no new best, so under SaveOnNewBest a tie ends with "esc".
bool TimedRun::raiseBest() const {
  if (!aboveBest()) return false;
  shared::vars().BEST_RECORD = static_cast<int16_t>(count_);
  return true;
}

bool TimedRun::finish(TimedEnd rule) const {
  showTimeUp();
  // The count is drawn before the record is raised: afterwards the two would be equal and a new
  // best would lose its colour 3.
  drawCount();
  const bool newBest = raiseBest();
  const bool save = rule == TimedEnd::AlwaysSave || newBest;
  shared::vars().NEXT_ACTION = save ? shared::kTimedRunOver : "esc";
  return newBest;
}

void drawPlusSign(int x, int y) {
  pf().screen().polyline({{x, y}, {x + 12, y}, {x + 6, y}, {x + 6, y - 6}, {x + 6, y + 6}}, 15);
}

void drawMinusSign(int x, int y, int dx, int dy) {
  pf().screen().boxBy(x, y, dx, dy, 15, platform::kSameAsEdge);
}

std::vector<TimedPair> pairsSummingToTen() {
  std::vector<TimedPair> pairs;
  for (int d = 0; d <= 10; ++d)
    for (int c = 0; c <= 10 - d; ++c) pairs.push_back({d, c});
  return pairs;
}

std::vector<TimedPair> pairsUpToTen() {
  std::vector<TimedPair> pairs;
  for (int a = 0; a <= 10; ++a)
    for (int b = 0; b <= 10; ++b) pairs.push_back({a, b});
  return pairs;
}

std::vector<int> mixedPlaces(int n, int firstPartner) {
  std::vector<int> places(static_cast<size_t>(n));
  std::iota(places.begin(), places.end(), 0);
  pf().randomizeFromClock();
  for (int i = 0; i < n; ++i) {
    // firstPartner must be below n. With firstPartner 1, the first exchange moves entry 0 out of
    // place 0 and no later one touches that place, so entry 0 stays among places 1 to n - 1.
    const int j = firstPartner + int(rt::intFloor(pf().rnd() * (n - firstPartner)));
    std::swap(places[size_t(i)], places[size_t(j)]);
  }
  return places;
}

MixedPairs::MixedPairs(std::vector<TimedPair> pairs, int firstPartner)
    : pairs_(std::move(pairs)), places_(mixedPlaces(int(pairs_.size()), firstPartner)) {}

}  // namespace sora::units::addsub
