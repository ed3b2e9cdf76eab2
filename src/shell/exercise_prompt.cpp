// The exercise menu and its prompt: the pupil chooses an exercise, a code, or his way back; a grid
// unit starts its run at the first slot not yet passed. The run starts with the values every run
// entry relies on.
#include <string>

#include "platform/keys.h"
#include "platform/platform.h"
#include "record_screens/hotclear.h"
#include "records/session.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/frames.h"
#include "shared/sounds.h"
#include "shared/timing.h"
#include "shared/vars.h"
#include "shell/common.h"
#include "shell/screens.h"
#include "shell/state.h"

namespace sora::shell {

using platform::pf;

namespace {

constexpr int kRandomPick = 44;
constexpr int kRename = 88;

shared::SharedVars& v() { return shared::vars(); }

void drawTimedRunLine() {
  screen().color(4);
  screen().locate(2, 10);
  screen().printUsing("あなたに ちょうせん ---- 33(###)", {double(v().BEST_RECORD)});
}

void readChoice() {
  records::Session& session = records::session();
  shellState().INPUT_MODE = "IN0S";
  screen().color(5);
  session.FIELD_COL = 30;
  session.FIELD_ROW = 11;
  session.FIELD_WIDTH = 2;
  screen().locate(30, 11);
  shared::BOX0(8, 0);
  CHOICE0();
}

void showNotOffered() {
  screen().locate(12, 11);
  shared::BOX0(14, 0);
  screen().color(5);
  screen().print(" えらべません");
}

// The message takes the row of the timed-run line; what it does not cover of that line goes too,
// so that no broken "3(  0)" stands beside it.
void showChooseAgain() {
  screen().locate(1, 10);
  shared::BOX0(33, 0);
  screen().color(11);
  screen().print(records::session().KANJI_LABELS == 1 ? "もう一度 選んでください" : "もういちど えらんでください");
}

// Back to the pupil-number prompt; trial mode has none and goes back to the table of contents.
Place leavePrompt() {
  v().PUPIL_NO = 0;
  shellState().INDIVIDUAL = 0;
  if (!trialMode()) return Place::Start;
  v().ANSWER.clear();
  return Place::Menu;
}

Place startMarkedRun() {
  MARK0();
  shared::TIMER0(5);
  return startRun();
}

// A grid unit has no choice of exercise: "0", a click on its "(0:もどる)" and Esc go back, and
// every other entry starts the run at the first slot not yet passed. A hidden clearing whose wait
// for the pupil's records was given up leads back to the prompt.
Place gridChoice() {
  shared::SharedVars& vars = v();
  if (vars.ANSWER == "+" && !record_screens::HOTCLEAR0()) return Place::ExerciseMenu;
  if (rt::trim(vars.ANSWER) == "0" || vars.ANSWER == platform::key::kEscStr) {
    screen().cls();
    return leavePrompt();
  }
  vars.RUN_MODE = "M_4d";
  vars.EXERCISE_NO = int16_t(rt::instr(records::session().EXERCISE_STATUS, "0"));
  return startRun();
}

// The rules for an exercise number, from the way back on (also for a randomly picked one).
Place exerciseChoice(bool& again) {
  const int n = v().EXERCISE_NO;
  again = false;
  if (n == 0) {
    screen().cls();
    return leavePrompt();
  }
  if (v().PUPIL_NO == kEveryone && n >= 1 && n <= kExercises) return startMarkedRun();
  if (n < 1 || exercisePassed(n)) {
    showChooseAgain();
    again = true;
    return Place::ExerciseMenu;
  }
  screen().color(7);
  return startMarkedRun();
}

// One entry at the prompt; `again` asks for the prompt once more, without redrawing the menu.
Place promptOnce(bool& again) {
  shared::SharedVars& vars = v();
  again = false;
  readChoice();
  if (gridUnit()) return gridChoice();
  vars.EXERCISE_NO = rt::toInt16(rt::val(vars.ANSWER));
  const int n = vars.EXERCISE_NO;
  if (vars.ANSWER == "00") return Place::ContentsClear;
  if (vars.ANSWER == platform::key::kEscStr) return leavePrompt();
  if (timedRunOffered() && n == kTimedRun) return startMarkedRun();
  if (n == kRandomPick) {
    if (RANDOMPICK0()) return exerciseChoice(again);
    showNotOffered();
    again = true;
    return Place::ExerciseMenu;
  }
  if (n == kRename) {
    // A rename whose wait for the name file was given up changed nothing, and everyone mode has no
    // records to load again: the menu comes back as it was.
    if (!RENAME0() || vars.PUPIL_NO == kEveryone) return Place::ExerciseMenu;
    return Place::Load;
  }
  if (n > kExercises) {
    showNotOffered();
    again = true;
    return Place::ExerciseMenu;
  }
  return exerciseChoice(again);
}

}  // namespace

Place startRun() {
  shared::SharedVars& vars = v();
  vars.START_TIME = shared::wholeSeconds();
  vars.RESULT = shared::kPassed;
  vars.PICTURE_MODE.clear();
  screen().cls();
  return Place::Run;
}

Place exerciseMenuStep() {
  EXMENU0();
  if (gridUnit()) GRIDCHART0();
  if (timedRunOffered()) drawTimedRunLine();
  for (;;) {
    bool again = false;
    const Place next = promptOnce(again);
    if (!again) return next;
  }
}

}  // namespace sora::shell
