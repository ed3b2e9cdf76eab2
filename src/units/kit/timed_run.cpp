#include "units/kit/timed_run.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/erase.h"

namespace sora::units::kit {

using platform::pf;

namespace {

constexpr int kCountColumn = 28;
constexpr int kRowCells = 40;
constexpr int kTimeUpHundredths = 150;

}  // namespace

TimedGrid::Place TimedGrid::place(int k) const {
  const int perScreen = 10 * blocks;
  const int onScreen = (k - 1) % perScreen;
  return {(onScreen / 10) * blockWidth, firstRow + onScreen % 10, onScreen == 0};
}

void TimedRun::begin() {
  shared::vars().TIME_LIMIT = kTimedRunSeconds;
  asked_ = 0;
  count_ = 0;
  timeUpShown_ = false;
}

void TimedRun::startCountdown() const { shared::vars().RUN_MODE = kTimedRunMode; }

TimedGrid::Place TimedRun::placeNextQuestion(const platform::Rect& gridArea) {
  const TimedGrid::Place place = TimedGrid{}.place(nextQuestion());
  if (place.startsScreen) eraseBox(gridArea.left(), gridArea.top(), gridArea.right(), gridArea.bottom());
  drawRecordLine();
  pf().screen().color(7);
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
  s.locate(4, recordRow);
  s.printUsing(recordMask, {double(shared::vars().BEST_RECORD)});
  drawCount(clearedCells);
}

// The count is cleared before it is written: digits drawn over other digits would show both. A
// count wider than the cells given (100 keys of a typing minute) clears its own width too.
void TimedRun::drawCount(int clearedCells) const {
  auto& s = pf().screen();
  eraseCells(kCountColumn, recordRow, std::max(clearedCells, rt::width(rt::numText(float(count_)))));
  s.color(aboveBest() ? 3 : 7);
  s.printNumber(float(count_));
}

// The rest of the row is cleared first: a hint of the last try may still stand in the message
// area, and what is left of it beside "［時間です］" would read as one garbled message.
void TimedRun::showTimeUp() const {
  eraseCells(timeUpColumn, timeUpRow, kRowCells - timeUpColumn);
  printAt(timeUpColumn, timeUpRow, 2, "［時間です］");
  timeUpShown_ = true;
}

void TimedRun::holdTimeUp() const { pf().wait(kTimeUpHundredths); }

bool TimedRun::finish(TimedEnd rule, bool byTime) const {
  if (byTime) showTimeUp();
  drawCount();
  return endTimedRun(rule, count_);
}

std::vector<int> mixedPlaces(int n, int firstPartner, int passes) {
  std::vector<int> places(static_cast<size_t>(n));
  std::iota(places.begin(), places.end(), 0);
  pf().randomizeFromClock();
  for (int pass = 0; pass < passes; ++pass)
    for (int i = 0; i < n; ++i) {
      const int j = firstPartner + int(rt::intFloor(pf().rnd() * (n - firstPartner)));
      std::swap(places[size_t(i)], places[size_t(j)]);
    }
  return places;
}

}  // namespace sora::units::kit
