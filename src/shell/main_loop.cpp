#include "shell/main_loop.h"

#include <string>

#include "platform/files/locks.h"
#include "platform/platform.h"
#include "records/backup.h"
#include "records/session.h"
#include "records_wait/wait.h"
#include "runtime/failure.h"
#include "runtime/number.h"
#include "shared/pictures.h"
#include "shared/sounds.h"
#include "shared/vars.h"
#include "shell/common.h"
#include "shell/dispatch.h"
#include "shell/screens.h"
#include "shell/settings_search.h"
#include "shell/sound_check.h"
#include "shell/state.h"
#include "shell/unit_table.h"

namespace sora::shell {

using platform::pf;

namespace {

constexpr int kDrawingWidth = 639;
constexpr int kDrawingHeight = 479;
constexpr int kFontSize = 32;

// "*MENU0": with "目次無" the last unit starts at once, unless it names no row of the table.
Place menuStep() {
  if (shellState().CONTENTS_SETTING != "目次無") return Place::ContentsClear;
  const float slot = float(rt::val(records::session().LAST_UNIT_NO));
  if (slot < 1 || slot > kUnitSlots) return Place::ContentsClear;
  shellState().UNIT_NO = slot;
  return Place::Row;
}

Place contentsStep() {
  shared::vars().HELP_TOPIC.clear();
  CONTENTS0();
  records::session().LAST_UNIT_NO = unitRow(int(shellState().UNIT_NO)).UNIT_NUMBER;
  return Place::Row;
}

// "ありません" and the number at the slot's place in the two columns of ten titles.
void showEmptySlot(int slot) {
  screen().locate(4 + 20 * (((slot - 1) / 10) % 2), (slot - 1) % 10 + 1);
  screen().print("ありません" + rt::printItem(float(slot)));
}

// A unit whose entries are not written yet is refused with a short notice; nothing is booked.
void showUnitNotReady() {
  screen().color(2);
  screen().locate(6, 12);
  screen().print("このたんげんは まだ ありません");
  shared::TIMER0(30);
  screen().color(7);
}

// What a clearing stopped half-way (on this machine or another: killed, or its share gone) left set
// aside is finished at every start, so that no record waits at a name the teacher does not see. Only
// a tidying, tried briefly: whatever stops it (the share away, a file another machine holds) is met
// again, and said, by the screen that next reads those records, which finishes it then.
void finishStoppedClearings() {
  const platform::files::ShortLockTries shortTries(records_wait::kShortTryMs);
  try {
    records::finishStoppedClearings(records::session().RECORDS_FOLDER);
  } catch (const rt::Failure&) {
  }
}

}  // namespace

void sayIfLocksStayHere() {
  const std::string& folder = records::session().RECORDS_FOLDER;
  if (folder.empty() || !platform::files::locksStayOnThisMachine(folder)) return;
  sayUntilAKey(11, {folder + " は", std::string(records_wait::kLocksDoNotReach),
                    std::string(records_wait::kKindOfMount) + "。", "ほかの 機械と 記録を 分けあうと",
                    "記録が なくなる ことが あります(README)"});
}

namespace {

void titleStep() {
  screen().color(7, 0, 7, 4);
  dispatchTitle();
}

Place rowStep() {
  ShellState& s = shellState();
  records::Session& session = records::session();
  const int slot = int(s.UNIT_NO);
  const UnitRow& row = unitRow(slot);
  session.CUR_UNIT_TITLE = row.UNIT_TABLE_TITLE;
  s.CUR_TABLE_CODE = row.UNIT_TABLE_CODE;
  if (isEmptySlotCode(s.CUR_TABLE_CODE)) {
    showEmptySlot(slot);
    return Place::Contents;
  }
  if (!unitAvailable(s.CUR_TABLE_CODE)) {
    showUnitNotReady();
    return Place::Contents;
  }
  session.CUR_UNIT_CODE = s.CUR_TABLE_CODE;
  titleStep();
  setLabels();
  return Place::Start;
}

Place step(Place place) {
  switch (place) {
    case Place::Menu:
      return menuStep();
    case Place::ContentsClear:
      screen().cls();
      return Place::Contents;
    case Place::Contents:
      return contentsStep();
    case Place::Row:
      return rowStep();
    case Place::Start:
      return START0();
    case Place::AskNumber:
      return askNumberStep();
    case Place::Load:
      return loadStep();
    case Place::ExerciseMenu:
      return exerciseMenuStep();
    case Place::Run:
      return runAndBookStep();
    case Place::End:
      break;
  }
  return Place::End;
}

}  // namespace

void setLabels() {
  ShellState& s = shellState();
  records::Session& session = records::session();
  const bool kanji = rt::val(session.LEARN_GRADE) > 2;
  s.SEC_LABEL = kanji ? " 秒 " : " びょう ";
  session.NUMBER_LABEL = kanji ? " 番 " : " ばん ";
  session.KANJI_LABELS = kanji ? 1 : 0;
}

void STARTUP0() {
  pf().setDrawingSize(kDrawingWidth, kDrawingHeight);
  pf().setInputMethod(false);
  pf().setFontSize(kFontSize);
  shared::registerPictures();
  pf().setHelpKeyHandler(HELPKEY0);
  pf().setHelpKeyOn(true);
  shared::vars().HELP_TOPIC.clear();
  screen().color(1);
  UNITTABLE0();
  INIREAD0();
  finishStoppedClearings();
  if (!trialMode()) sayIfLocksStayHere();
  // The sound check's waited click sounds once the login stands, so that nothing waits before the
  // first screen is drawn.
  if (!trialMode()) checkSoundFolder();
  screen().cls();
  if (!trialMode()) LOGIN0();
}

void mainLoop(Place from) {
  for (Place place = from; place != Place::End;) place = step(place);
}

}  // namespace sora::shell
