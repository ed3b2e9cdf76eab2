/*
 * Shared helpers for the shell's screens: tests on the current unit and pupil, text output at a
 * cell, and key reading. Nothing is kept here; the tests read the shell, session and shared state
 * anew at each call, so their answers follow the unit and records then loaded.
 */
#include "shell/common.h"

#include <algorithm>

#include "platform/platform.h"
#include "records/session.h"
#include "runtime/text.h"
#include "shared/frames.h"
#include "shared/vars.h"
#include "shell/sound_check.h"
#include "shell/state.h"

namespace sora::shell {

using platform::pf;

bool trialMode() { return shellState().BASE_SETTING[8] == "trial"; }

bool gridUnit() { return shellState().GRID_MODE == kGridMode; }

bool timedRunOffered() { return rt::left(shared::vars().UNIT_MODE, 2) == "33"; }

bool pupilOfClass(int pupil) { return pupil >= 1 && pupil <= kClassSize; }

bool exerciseShownPassed(int n) {
  const std::string& status = records::session().EXERCISE_STATUS;
  // The range tests come first, so n - 1 never indexes outside the flags. With flags "10",
  // exercise 2 is open, while exercise 3 has no flag and shows as passed, though exercisePassed(3)
  // is false.
  return n < 1 || size_t(n) > status.size() || status[size_t(n - 1)] != '0';
}

bool exercisePassed(int n) {
  const std::string& status = records::session().EXERCISE_STATUS;
  return n >= 1 && size_t(n) <= status.size() && status[size_t(n - 1)] == '1';
}

void printAt(int col, int row, std::string_view text) {
  pf().screen().locate(col, row);
  pf().screen().print(text);
}

void printAt(int col, int row, int c, std::string_view text) {
  pf().screen().color(c);
  printAt(col, row, text);
}

std::string keyOrClick() {
  pf().present();
  startUpClick();  // the screen the key is read for has just been shown
  return pf().awaitKey();
}

void sayLines(int top, const std::vector<std::string>& lines) {
  // Three lines asked for at row 11 of a 12-row screen start at row 9; the outer max keeps row 0
  // when there are more lines than rows.
  top = std::max(0, std::min(top, pf().screen().rows() - int(lines.size())));
  pf().screen().color(2);
  for (size_t i = 0; i < lines.size(); ++i) {
    pf().screen().locate(0, top + int(i));
    shared::BOX0(40, 0);
    pf().screen().print(lines[i]);
  }
}

void sayUntilAKey(int top, const std::vector<std::string>& lines) {
  sayLines(top, lines);
  // An empty result means a pointer or F1 handler ran, so the wait goes on.
  while (keyOrClick().empty()) {
  }
}

std::string singleByte(std::string_view key) {
  std::string kept;
  for (const std::string& ch : rt::chars(key))
    if (rt::width(ch) == 1) kept += ch;
  return kept;
}

// Four cells to a row, three columns apart: exercise 6 stands at column 30, row 3, and 33 at
// column 27, row 10.
int exerciseCellCol(int n) { return 27 + ((n - 1) % 4) * 3; }

int exerciseCellRow(int n) { return (n - 1) / 4 + 2; }

}  // namespace sora::shell
