#include "record_screens/hotclear.h"

#include "platform/platform.h"
#include "records/common.h"
#include "records/gridtiming.h"
#include "records/layout.h"
#include "records/password.h"
#include "records/session.h"
#include "records/unitrecord.h"
#include "shared/frames.h"
#include "shared/vars.h"

namespace sora::records {

using platform::Bytes;
using platform::pf;

namespace {

// Reads the next key into ANSWER; true when it is the one expected.
bool nextKeyIs(const std::string& expected) {
  shared::vars().ANSWER = pollKey();
  return shared::vars().ANSWER == expected;
}

bool nextKeyIsPassword(int index) {
  shared::vars().ANSWER = pollKey();
  return passwordKeyMatches(index, shared::vars().ANSWER);
}

void printAt(int col, int row, std::string_view text) {
  pf().screen().locate(col, row);
  pf().screen().print(text);
}

void replaceAt(int col, int row, std::string_view text) {
  pf().screen().locate(col, row);
  shared::BOX0(20, 0);
  pf().screen().print(text);
}

// The flags and the best score on disk are cleared under the lock; whatever else the record holds
// is kept, so the passes, failed runs, pace and study time survive also a run that is never booked.
void clearUnitRecord() {
  const int pupil = shared::vars().PUPIL_NO;
  RecordFilePtr file = RFOPEN0();
  file->update(pupilSlot(pupil), [](Bytes& bytes) {
    UnitRecord r = decodeUnitRecord(bytes);
    r.status = std::string(kExercises, '0');
    r.best = 0;
    bytes = encodeUnitRecord(r);
  });
  session().LAST_SAVED_NO = pupil;
}

void clearInMemory() {
  Session& s = session();
  s.EXERCISE_STATUS = std::string(kExercises, '0');
  s.PASSED_COUNT = 0;
  shared::vars().BEST_RECORD = 0;
  RFENCODE0();
}

}  // namespace

void HOTCLEAR0() {
  pf().screen().box(0, 0, 639, 479, 1, platform::kSameAsEdge);
  if (!nextKeyIs("+") || !nextKeyIs("-")) return;
  printAt(9, 1, "「 記録消去 」");
  printAt(7, 3, "パスワードは？");
  printAt(9, 7, "(中止：０)");
  if (!nextKeyIsPassword(0) || !nextKeyIsPassword(1)) return;
  replaceAt(7, 3, "記録を消します");
  replaceAt(9, 7, "(実行：５，中止：０)");
  if (!nextKeyIs("5")) return;
  if (shared::vars().PUPIL_NO != kEveryone) {
    TIMINGWRITE0(Bytes(kTimingRecordLength, 0));
    clearUnitRecord();
  }
  clearInMemory();
}

}  // namespace sora::records
