// The pupil-number screen, the exercise menu and the grid time chart that covers a grid unit's menu.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/platform.h"
#include "records/session.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/frames.h"
#include "shared/glyphs.h"
#include "shared/vars.h"
#include "shell/common.h"
#include "shell/screens.h"
#include "shell/state.h"

namespace sora::shell {

using platform::pf;

namespace {

constexpr int kNameBytes = 16;
constexpr float kEveryoneExtra = 400;
constexpr int kOneMinuteLimit = 60;

bool kanjiPage() { return rt::val(records::session().LEARN_GRADE) > 2; }

void drawStarFrame() {
  screen().color(7);
  const std::string edge = rt::spaces(7) + rt::repeat("*", 26);
  const std::string side = rt::spaces(7) + "*" + rt::spaces(24) + "*";
  for (int row = 1; row <= 5; ++row) printAt(0, row, row == 1 || row == 5 ? edge : side);
}

// The name shown for the pupil, and the seconds his time limit is lengthened by. A pupil without a
// stored name is called by his number.
void settleName() {
  ShellState& s = shellState();
  records::Session& session = records::session();
  const int pupil = shared::vars().PUPIL_NO;
  if (pupil == kEveryone) {
    s.DISPLAY_NAME = "みなさん";
    s.EXTRA_SECONDS = kEveryoneExtra;
  } else if (pupil < 50) {
    s.DISPLAY_NAME = rt::left(session.PUPIL_NAME, kNameBytes);
    s.EXTRA_SECONDS = session.EXTRA_TIME;
  }
  s.DISPLAY_NAME = rt::trim(s.DISPLAY_NAME);
  if (!s.DISPLAY_NAME.empty()) return;
  s.DISPLAY_NAME = rt::toFullWidth(std::to_string(std::abs(pupil))) + "ばんさん";
  session.NAME_TABLE.set(session.GRADE, session.CLASS, pupil, s.DISPLAY_NAME);
}

// Computed in double and held within the 16-bit range, so that no extra time overflows it.
void settleTimeLimit() {
  const ShellState& s = shellState();
  shared::SharedVars& v = shared::vars();
  const double limit = (double(s.TIME_BASE) + s.EXTRA_SECONDS) * (1.0 + records::session().PACE_LEVEL / 20.0);
  v.TIME_LIMIT = rt::toInt16(limit);
  if (v.UNIT_MODE == "33_1m") v.TIME_LIMIT = kOneMinuteLimit;
}

void drawHeadRows() {
  const ShellState& s = shellState();
  const records::Session& session = records::session();
  printAt(2, 0, 4, session.GRADE + "の" + session.CLASS);
  printAt(14 - rt::width(s.DISPLAY_NAME) / 2, 0, 6, "[ " + s.DISPLAY_NAME + " ]");
  printAt(34 - rt::width(s.SEC_LABEL), 0, 4, rt::numText(shared::vars().TIME_LIMIT) + s.SEC_LABEL);
  const std::string title = rt::trim(shared::vars().UNIT_TITLE);
  printAt(std::max(0, 10 - rt::width(title) / 2), 1, 1, "「" + title + "」");
  printAt(27, 1, 7, "(1)(2)(3)(4)");
}

void drawCaptionRows() {
  for (int k = 1; k <= 8; ++k) {
    printAt(2, k + 1, 5, shared::vars().CAPTION[size_t(k)] + "  ");
    screen().color(3);
    for (int j = 1; j <= 4; ++j) printAt(24 + 3 * j, k + 1, rt::padLeft(std::to_string((k - 1) * 4 + j), 2) + ",");
  }
}

// Every passed cell becomes a star; everyone mode has no passed cells and keeps the numbers.
void drawExerciseCells() {
  ShellState& s = shellState();
  screen().color(3);
  s.STAR_COUNT = 0;
  if (shared::vars().PUPIL_NO == kEveryone) return;
  for (int n = 1; n <= kExercises; ++n) {
    screen().locate(exerciseCellCol(n), exerciseCellRow(n));
    shared::BOX0(2, 0);
    if (exerciseShownPassed(n)) {
      screen().print("★");
      s.STAR_COUNT += 1;
    } else {
      screen().printUsing("##", {double(n)});
    }
  }
}

void drawPromptLine() {
  screen().color(7);
  screen().locate(2, 11);
  if (!gridUnit()) {
    const bool kanjiGrade = rt::val(records::session().GRADE) > 2;
    screen().print(std::string(kanjiGrade ? " 何  番 " : "なんばん") + " (0:もどる 88:名)");
    return;
  }
  shared::vars().SYMBOL_COLOR = 11;
  screen().locate(4, 11);
  shared::PT0();
  shared::RK0();
  printAt(8, 11, "(0:もどる)");
}

}  // namespace

void NUMBER0() {
  const records::Session& session = records::session();
  screen().cls();
  drawStarFrame();
  printAt(10, 3, 6, shared::vars().UNIT_TITLE);
  const bool kanji = kanjiPage();
  printAt(13, 8, 7, session.GRADE + (kanji ? " 年  " : " ねん ") + session.CLASS + (kanji ? " 組" : " くみ"));
  printAt(9, 11, 1, std::string("(0:もどる 99:") + (kanji ? "記録" : "きろく") + ")");
  printAt(10, 10, 7, std::string("あなたの ") + (kanji ? "番号は" : "ばんごうは"));
}

void EXMENU0() {
  records::session().KANJI_LABELS = kanjiPage() ? 1 : 0;
  settleName();
  screen().color(7);
  screen().cls();
  settleTimeLimit();
  drawHeadRows();
  drawCaptionRows();
  drawExerciseCells();
  drawPromptLine();
}

void GRIDCHART0() {
  platform::Canvas& c = screen();
  c.box(26, 66, 410, 358, 0, platform::kSameAsEdge);
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row) c.box(26 + 96 * col, 80 + 60 * row, 122 + 96 * col, 140 + 60 * row, 1);
  const auto& times = records::session().GRID_TIMES;
  const std::string& passed = records::session().EXERCISE_STATUS;
  // A time is the time of a pass: a slot the pupil has not passed shows none, whatever the timing file
  // holds there (it outlives the records' clearing: last year's pupil of the number, or a pass that a
  // teacher's correction took back).
  for (int n = 1; n <= kExercises; ++n) {
    const bool pass = size_t(n) <= passed.size() && passed[size_t(n - 1)] == '1';
    c.box(18 + 12 * n, 320, 23 + 12 * n, 320 - (pass ? int(rt::roundCount(times[size_t(n)])) : 0), 11,
          platform::kSameAsEdge);
  }
}

}  // namespace sora::shell
