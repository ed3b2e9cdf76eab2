#include "record_screens/hotclear.h"

#include "platform/platform.h"
#include "record_screens/pupil_records.h"
#include "record_screens/screen_steps.h"
#include "records/layout.h"
#include "records/password.h"
#include "records/session.h"
#include "records/unitrecord.h"
#include "shared/frames.h"
#include "shared/vars.h"

namespace sora::record_screens {

using platform::Bytes;
using platform::pf;
using records::Session;
using records::kEveryone;
using records::session;

namespace {

// Reads the next key into ANSWER; true when it is the one expected.
bool nextKeyIs(const std::string& expected) {
  shared::vars().ANSWER = pollKey();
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
  records::clearFlagsAndBest(openingUnitRecords(), session().CUR_UNIT_CODE, pupil);
  session().LAST_SAVED_NO = pupil;
}

void clearInMemory() {
  Session& s = session();
  s.EXERCISE_STATUS = std::string(records::kExercises, '0');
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
  const records::StoredPassword password = records::readPassword(session().RECORDS_FOLDER);
  if (sayPasswordUnusable(password, 9)) return;
  if (!nextKeyIsPassword(password, 0) || !nextKeyIsPassword(password, 1)) return;
  replaceAt(7, 3, "記録を消します");
  replaceAt(9, 7, "(実行：５，中止：０)");
  if (!nextKeyIs("5")) return;
  if (shared::vars().PUPIL_NO != kEveryone) {
    TIMINGWRITE0(Bytes(records::kTimingRecordLength, 0));
    clearUnitRecord();
  }
  clearInMemory();
}

}  // namespace sora::record_screens
