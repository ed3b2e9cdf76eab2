#include "units/grid/grid_run.h"

#include <string>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/answer_loop.h"
#include "units/kit/answer_observer.h"
#include "units/kit/erase.h"
#include "units/kit/run_end.h"
#include "units/kit/zu_icons.h"

namespace sora::units::grid {

using platform::pf;

namespace {

// The third miss gives a cell up.
constexpr int kMissesAllowed = 2;
constexpr int kCellWidth = 48;
constexpr int kCellHeight = 33;

// The track: a line from (80,406) to the pole at 552, the car one to one from ZU, 11 pixels a cell.
constexpr int kTrackY = 406;
constexpr int kCarStart = 60;
constexpr int kCarStep = 11;
const kit::TrackLook kTrack = {.startTop = 0,
                               .top = 374,
                               .sourceSize = 34,
                               .pole = platform::rectByCorners(550, 366, 552, kTrackY),
                               .flag = platform::rectByCorners(550, 366, 562, 378),
                               .runMode = "M_4d",
                               .sourceHeight = 32,
                               .strip = platform::rectByCorners(40, 376, 510, 405)};

shared::SharedVars& v() { return shared::vars(); }
platform::Canvas& screen() { return pf().screen(); }

// The click of a right cell, open for the whole run.
void openClick() { pf().mci("open " + v().PROGRAM_FOLDER + "\\box\\pi.wav alias wave1"); }
void click() { pf().mci("play wave1 from 0 to 10 notify wait"); }
void closeClick() { pf().mci("close wave1"); }

}  // namespace

// The one-key field takes ":" for 0; every other answer is judged by its value, and a text without
// one equals no answer.
int typedNumber() {
  if (v().ANSWER == ":") return 0;
  return int(rt::typedValue(v().ANSWER).value_or(-1));
}

void GridRun::run() {
  setUp();
  while (n_ <= kCells) {
    shared::T0LMT();
    if (v().RESULT == shared::kNotPassed || v().NEXT_ACTION == shared::kTimeUp) return finish();
    const CellPlace cell{n_};
    drawCell(cell);
    if (!askCell(cell)) return finish();
    endCell();
  }
  allDone();
  kit::endPassedUnlessEveryone();
  finish();
}

void GridRun::setUp() {
  kit::zuPicture();  // a program without the picture cannot draw the car: a failure at once
  openClick();
  kit::beginUndecided();
  n_ = 1;
  v().RIGHT_COUNT = 0;
  v().TIME_LIMIT = int16_t(timeLimit());
  v().START_TIME = shared::wholeSeconds();
  makeNumbers();
  v().MISS_COUNT = 0;
  drawGrid();
  screen().line(80, kTrackY, 552, kTrackY, 8);
  track_ = kit::RaceTrack(kTrack, kCells);
  track_.setUp();  // RUN_MODE "M_4d": the timer display draws the bar under the track
  track_.drawCarAt(kCarStart + kCarStep * n_);
}

void GridRun::drawGrid() const {
  const int top = look().boxTop;
  for (int i = 1; i <= kCells / kRowCells; ++i)
    for (int j = 1; j <= kRowCells; ++j)
      screen().boxBy(24 + kCellWidth * j, top + kCellHeight * i, kCellWidth, kCellHeight, 14);
}

void headerLine(int n, int column, std::string_view text) {
  screen().boxBy(0, 0, 96, kCellHeight, 0, platform::kSameAsEdge);
  kit::printAt(1, 0, 5, rt::numStr(float(n)) + "/40");
  kit::printAt(column, 0, 7, std::string(text));
}

// The cell as an answer of the kit, for its observer: the right number, typed as the field takes it.
kit::Answer GridRun::watchedCell(CellPlace cell) const {
  kit::Answer answer = kit::answerOf(expected(cell));
  answer.judging.missesAllowed = kMissesAllowed;
  const bool two = twoDigits();
  answer.read = kit::Input([] { return false; }, {}, [two](const std::string& value) -> std::string {
    const bool digits = !value.empty() && value.size() <= (two ? 2u : 1u) &&
                        value.find_first_not_of("0123456789") == std::string::npos;
    if (!digits) return "";
    return two ? value + "\r" : value;
  });
  return answer;
}

bool GridRun::askCell(CellPlace cell) {
  const kit::Answer watched = watchedCell(cell);
  kit::tellObserver(kit::AnswerMoment::Asked, watched);
  for (;;) {
    if (v().MISS_COUNT > kMissesAllowed) {
      showGivenUp(cell);
      kit::tellObserver(kit::AnswerMoment::GivenUp, watched);
      ++n_;
      return true;
    }
    shared::CLE0();
    screen().color(int(v().SYMBOL_COLOR));
    markCell(cell);
    kit::tellObserver(kit::AnswerMoment::Try, watched);
    readAnswer(cell);
    if (v().RUN_MODE == shared::kRunOver) return false;
    const int right = expected(cell);
    if (v().ANSWER == rt::kEsc) {
      kit::endBrokenOff();
      return false;
    }
    const int typed = typedNumber();
    showTyped(cell, typed);
    if (typed == right) {
      kit::tellObserver(kit::AnswerMoment::Right, watched);
      ++v().RIGHT_COUNT;
      click();
      ++n_;
      track_.drawCarAt(kCarStart + kCarStep * n_);
      return true;
    }
    showWrong(cell, typed);
    shared::BU0();
    v().HINT_MODE = 1;
    v().MISS_COUNT += 1;
    kit::tellObserver(kit::AnswerMoment::Missed, watched);
  }
}

void GridRun::markCell(CellPlace cell) const {
  const int y = kCellHeight * fieldRow(cell);
  screen().boxBy(72 + kCellWidth * cell.k(), y, kCellWidth, kCellHeight, 2 * cell.rowColor() + 1);
}

// The finished grid holds no wrong result: a cell given up shows its answer where the last try
// stood (right-aligned as the field writes it), in the colour of a give-up, inside the cell's frame.
void GridRun::showGivenUp(CellPlace cell) const {
  const int col = fieldColumn(cell);
  const int row = fieldRow(cell);
  const int cells = twoDigits() ? 2 : 1;
  screen().locate(col - cells + 1, row);
  shared::BOX0M(cells, 0);
  const std::string text = rt::numStr(float(expected(cell)));
  kit::printAt(col - rt::width(text) + 1, row, kit::kGivenUpColor, text);
}

int GridRun::fieldColumn(CellPlace cell) { return 6 + 3 * cell.k(); }

int GridRun::fieldRow(CellPlace cell) const { return look().firstRow + cell.row() - 1; }

void GridRun::readAnswer(CellPlace cell) const {
  const int col = fieldColumn(cell);
  const int row = fieldRow(cell);
  if (twoDigits())
    shared::IN0GM(col, row, 2, "", "押上");
  else
    shared::IN0SM(col, row, "");
}

void GridRun::endCell() {
  v().MISS_COUNT = 0;
  kit::eraseMessageArea();
  screen().color(7, 0);
}

void GridRun::finish() {
  screen().color(7, 0);
  closeClick();
}

}  // namespace sora::units::grid
