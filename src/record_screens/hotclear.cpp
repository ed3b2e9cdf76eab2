#include "record_screens/hotclear.h"

#include "platform/platform.h"
#include "record_screens/screen_steps.h"
#include "records/layout.h"
#include "records/password.h"
#include "records/session.h"
#include "records/unitrecord.h"
#include "records_wait/pupil_records.h"
#include "records_wait/wait.h"
#include "shared/frames.h"
#include "shared/vars.h"

namespace sora::record_screens {

using platform::Bytes;
using platform::pf;
using records::Session;
using records::kEveryone;
using records::session;
using records_wait::RFENCODE0;
using records_wait::TIMINGWRITE0;
using records_wait::awayFromTheScreen;
using records_wait::openingUnitRecords;
using records_wait::waitForKey;
using records_wait::whenRecordsFree;

namespace {

// Reads the next key into ANSWER; true when it is the one expected.
bool nextKeyIs(const std::string& expected) {
  shared::vars().ANSWER = waitForKey();
  return shared::vars().ANSWER == expected;
}

void replaceAt(int col, int row, std::string_view text) {
  pf().screen().locate(col, row);
  shared::BOX0(20, 0);
  pf().screen().print(text);
}

// The flags and the best score on disk; whatever else the record holds is kept.
void clearUnitRecord() {
  const int pupil = shared::vars().PUPIL_NO;
  awayFromTheScreen([at = openingUnitRecords(), code = session().CUR_UNIT_CODE, pupil] {
    records::clearFlagsAndBest(at, code, pupil);
  });
  session().LAST_SAVED_NO = pupil;
}

// The grid times, then the unit record, waiting while another machine keeps them; false when that
// wait was given up, and the screen said what had been cleared and what not. A try after a wait
// begins where the last one stopped.
bool clearOnDisk() {
  bool timesCleared = false;
  return whenRecordsFree(
      [&] {
        if (!timesCleared) TIMINGWRITE0(Bytes(records::kTimingRecordLength, 0));
        timesCleared = true;
        clearUnitRecord();
      },
      [&] {
        return std::string(timesCleared ? "タイムだけ 消しました" : "記録は 何も 消していません");
      });
}

void clearInMemory() {
  Session& s = session();
  s.EXERCISE_STATUS = std::string(records::kExercises, '0');
  s.PASSED_COUNT = 0;
  shared::vars().BEST_RECORD = 0;
  RFENCODE0();
}

// The guard's keys, each read as it comes: "+", "-", the two password keys and "5"; false at the
// first that does not fit.
bool confirmed() {
  if (!nextKeyIs("+") || !nextKeyIs("-")) return false;
  printAt(9, 1, "「 記録消去 」");
  printAt(7, 3, "パスワードは？");
  printAt(9, 7, "(中止：０)");
  const std::optional<records::StoredPassword> password = readPasswordWhenFree(kPasswordWaitRows);
  if (!password || sayPasswordUnusable(*password, 9)) return false;
  if (!nextKeyIsPassword(*password, 0) || !nextKeyIsPassword(*password, 1)) return false;
  replaceAt(7, 3, "記録を消します");
  replaceAt(9, 7, "(実行：５，中止：０)");
  return nextKeyIs("5");
}

}  // namespace

bool HOTCLEAR0() {
  pf().screen().box(0, 0, 639, 479, 1, platform::kSameAsEdge);
  if (!confirmed()) return true;
  if (shared::vars().PUPIL_NO != kEveryone && !clearOnDisk()) return false;
  clearInMemory();
  return true;
}

}  // namespace sora::record_screens
