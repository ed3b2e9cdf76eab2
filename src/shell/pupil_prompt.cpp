// "*START0" and the pupil-number prompt: who is working (a pupil of the class, individual mode,
// everyone mode or trial mode), and the load of that pupil's records of the unit.
#include <string>

#include "platform/keys.h"
#include "platform/platform.h"
#include "record_screens/classview.h"
#include "record_screens/diagsheet.h"
#include "records/session.h"
#include "records_wait/pupil_records.h"
#include "records_wait/wait.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/frames.h"
#include "shared/vars.h"
#include "shell/common.h"
#include "shell/screens.h"
#include "shell/state.h"

namespace sora::shell {

using platform::pf;

namespace {

const std::string kMultiplicationUnit = "JYOU31";

shared::SharedVars& v() { return shared::vars(); }
bool inMultiplicationUnit() { return records::session().CUR_UNIT_CODE == kMultiplicationUnit; }

// The hint stands instead of the prompt's own hint of row 11, a row lower: right under the number's
// field, the field's cursor, which stands at the foot of its cell, would read as a mark over it.
void showRecordsHint() {
  screen().locate(7, 11);
  shared::BOX0(20, 0);
  screen().locate(7, record_screens::kRecordsHintRow);
  screen().print("(きろく じぶん:98 みんな:99)");
}

// The personal diagnosis screen ends on any number outside the class, 77 among them, and leaves the
// last pupil shown in the in-memory record. The prompt asks again, as after the class screen, rather
// than taking that number for everyone mode.
void diagnosisScreen() {
  record_screens::PERSONALREC0();
  v().PUPIL_NO = 0;
}

void startIndividualMode() {
  ShellState& s = shellState();
  screen().color(6);
  screen().locate(9, 11);
  shared::BOX0(18, 0);
  screen().locate(11, 11);
  shared::BOX0(18, 0);
  screen().print("( 0 : もくじ  )");
  screen().color(3);
  screen().locate(10, 10);
  shared::BOX0(8, 0);
  screen().print(records::session().KANJI_LABELS == 1 ? "個人学習" : "こじん  ");
  s.INDIVIDUAL = 1;
}

// Everyone mode starts with nothing passed and nothing of any pupil's record.
void clearRecordState() {
  records::Session& session = records::session();
  session.EXERCISE_STATUS = std::string(kExercises, '0');
  session.PASSED_COUNT = 0;
  session.PASS_COUNT = 0;
  session.PACE_LEVEL = 0;
  session.STUDY_TIME = 0;
  v().BEST_RECORD = 0;
  if (gridUnit())
    for (int n = 1; n <= kExercises; ++n) session.GRID_TIMES[size_t(n)] = 0;
}

// No record number is computed from a grade or class out of range (the records menu may leave
// one): the login asks for the class first, and the prompt comes again.
bool loginAskedAgain() {
  if (records_wait::loginInRange()) return false;
  LOGIN0();
  return true;
}

// The class screen, and from it the records menu, may leave another pupil number and even another
// unit. The prompt asks again, for the unit now current.
Place afterClassScreen() {
  if (loginAskedAgain()) {
    v().PUPIL_NO = 0;
    return Place::Start;
  }
  records::Session& session = records::session();
  const std::string unitBefore = session.CUR_UNIT_CODE;
  const std::string slotBefore = session.LAST_UNIT_NO;
  const std::string pageBefore = session.LEARN_GRADE;
  record_screens::CLASSVIEW0();
  v().PUPIL_NO = 0;
  if (session.CUR_UNIT_CODE == unitBefore && session.LAST_UNIT_NO == slotBefore && session.LEARN_GRADE == pageBefore)
    return Place::Start;
  const double slot = rt::val(session.LAST_UNIT_NO);
  if (slot < 1 || slot > kUnitSlots) return Place::ContentsClear;
  shellState().UNIT_NO = float(rt::roundCount(slot));
  return Place::Row;
}

// A code of the prompt, compared as text: true with the place it leads to.
bool codeOf(const std::string& answer, Place& next) {
  ShellState& s = shellState();
  if (answer == "0") {
    s.INDIVIDUAL = 0;
    next = Place::Contents;
  } else if (answer == "55") {
    next = Place::End;
  } else if (answer == "66") {
    startIndividualMode();
    next = Place::AskNumber;
  } else if (answer == "77") {
    clearRecordState();
    v().PUPIL_NO = kEveryone;
    next = Place::ExerciseMenu;
  } else if (answer == platform::key::kEscStr) {
    next = Place::Contents;
  } else if (answer == "99") {
    next = afterClassScreen();
  } else {
    return false;
  }
  return true;
}

// A screen may leave the name of a place of the loop in ANSWER.
bool navigationWord(const std::string& answer, Place& next) {
  if (answer == "*MENU0") next = Place::Menu;
  else if (answer == "*START0") next = Place::Start;
  else if (answer == "*IN0NL") next = Place::AskNumber;
  else return false;
  return true;
}

}  // namespace

Place START0() {
  ShellState& s = shellState();
  // The in-memory grid times beyond the slot just run are stale once the unit or pupil changes.
  if (gridUnit()) records_wait::TIMINGRESET0();
  v().NEXT_ACTION.clear();
  const std::string prefix = rt::left(records::session().CUR_UNIT_CODE, 2);
  s.GRID_MODE = prefix == "M_" || prefix == "m_" ? kGridMode : "";
  if (s.INDIVIDUAL == 1) {
    if (pupilOfClass(v().PUPIL_NO)) return Place::Load;
    // Individual learning holds a pupil of the class only; any other number ends it.
    s.INDIVIDUAL = 0;
    v().PUPIL_NO = 0;
  }
  if (trialMode()) v().PUPIL_NO = kEveryone;
  if (v().PUPIL_NO == kEveryone) return Place::ExerciseMenu;
  NUMBER0();
  if (inMultiplicationUnit()) showRecordsHint();
  return Place::AskNumber;
}

Place askNumberStep() {
  records::Session& session = records::session();
  shellState().INPUT_MODE = "IN0NL";
  session.FIELD_COL = 30;
  session.FIELD_ROW = 10;
  session.FIELD_WIDTH = 2;
  CHOICE0();
  const std::string answer = v().ANSWER;
  if (inMultiplicationUnit() && answer == "98") diagnosisScreen();
  Place next = Place::Start;
  if (navigationWord(v().ANSWER, next)) return next;
  const double value = rt::val(answer);
  v().PUPIL_NO = rt::toInt16(value);
  shellState().TIME_BASE = 120;
  if (codeOf(answer, next)) return next;
  if (value < 1) return Place::Contents;
  if (value > kClassSize) return Place::AskNumber;
  return Place::Load;
}

Place loadStep() {
  if (loginAskedAgain()) return Place::Start;
  const bool loaded = records_wait::whenRecordsFree(
      [] {
        records_wait::RFLOAD0();
        records_wait::NAMELOAD0();
        if (inMultiplicationUnit()) records_wait::DIAGLOAD0();
        if (gridUnit()) records_wait::TIMINGLOAD0();
      },
      records_wait::kRecordsNotRead);
  if (!loaded) {
    // Without his records the pupil cannot start; the prompt asks for a number again.
    shellState().INDIVIDUAL = 0;
    v().PUPIL_NO = 0;
    return Place::Start;
  }
  if (records::session().PASSED_COUNT >= kExercises) {
    FINISHED0();
    shellState().INDIVIDUAL = 0;
    return Place::Start;
  }
  return Place::ExerciseMenu;
}

}  // namespace sora::shell
