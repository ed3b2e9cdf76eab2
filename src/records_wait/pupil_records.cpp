/*
 * Moves one pupil's records between the session's in-memory fields and the records storage. The
 * loads and stores read folder, grade, class, unit and pupil before the file work starts, hand it
 * copies through awayFromTheScreen, and take its results into the session once it has returned. A
 * failure or a given-up wait thrown out of that work therefore leaves the fields of the earlier
 * record standing, though CLASS_INDEX and, for unit records and names, LAST_FILE_PATH have already
 * changed. In everyone mode the loads return at once and the fields keep what they held.
 */
#include "records_wait/pupil_records.h"

#include <algorithm>
#include <optional>

#include "platform/platform.h"
#include "records/diagnosis.h"
#include "records/gridtiming.h"
#include "records/namefile.h"
#include "records/session.h"
#include "records/unitrecord.h"
#include "records_wait/wait.h"
#include "runtime/number.h"
#include "shared/frames.h"
#include "shared/vars.h"

namespace sora::records_wait {

using platform::Bytes;
using platform::pf;
using records::Session;
using records::kEveryone;
using records::session;

namespace {

int pupilNo() { return shared::vars().PUPIL_NO; }

}  // namespace

bool loginInRange() {
  return records::gradeInRange(session().GRADE) && records::classInRange(session().CLASS);
}

int currentGrade() { return static_cast<int>(rt::roundCount(rt::val(session().GRADE))); }

// CLASS_INDEX is set after records::login returns, so a login that fails leaves the old index
// standing.
records::Login sessionLogin() {
  Session& s = session();
  const records::Login at = records::login(s.RECORDS_FOLDER, s.GRADE, s.CLASS);
  s.CLASS_INDEX = at.classIndex;
  return at;
}

// Goes through sessionLogin, so asking for a slot also sets CLASS_INDEX and fails on a login out
// of range.
int64_t sessionSlot(int pupil) { return records::pupilSlot(sessionLogin(), pupil); }

records::Login openingUnitRecords() {
  showProgress("RF open");
  const records::Login at = sessionLogin();
  // Noted before the storage is called, so LAST_FILE_PATH names the file even when its opening
  // then fails.
  noteOpened(records::unitRecordPath(at.folder, session().CUR_UNIT_CODE));
  return at;
}

records::Login openingNameFile() {
  showProgress("nRF open");
  const records::Login at = sessionLogin();
  noteOpened(records::nameFilePath(at.folder));
  return at;
}

void noteOpened(const std::string& winPath) { session().LAST_FILE_PATH = withoutDrive(winPath); }

// "d:\QX" loses its first two characters and gives "\QX"; a path whose second character is not a
// colon comes back whole.
std::string withoutDrive(const std::string& winPath) {
  const size_t colon = winPath.size() >= 2 && winPath[1] == ':' ? 2 : 0;
  return winPath.substr(colon);
}

void showProgress(std::string_view text) {
  if (session().SAVED_FONT_SIZE != 0) return;
  platform::Canvas& c = pf().screen();
  c.color(1, 0);
  c.locate(0, kProgressRow);
  shared::BOX0(kProgressCells, 0);
  c.print(text);
}

void showReading() {
  platform::Canvas& c = pf().screen();
  c.color(1, 0);
  c.locate(0, kProgressRow);
  if (session().SAVED_FONT_SIZE == 0) c.print("記録読取");
}

// --- The unit record

void RFDECODE0(const Bytes& record) { setSessionRecord(records::decodeUnitRecord(record)); }

void setSessionRecord(const records::UnitRecord& r) {
  Session& s = session();
  // The flag words are not derived from r.status here: they stay 0 until RFENCODE0 packs
  // EXERCISE_STATUS.
  s.FLAGS_LOW = 0;
  s.FLAGS_HIGH = 0;
  s.EXERCISE_STATUS = r.status;
  s.PASSED_COUNT = static_cast<int16_t>(records::passedCount(r.status));
  s.STUDY_TIME = r.study;
  s.PASS_COUNT = r.passes;
  s.FAIL_COUNT = r.fails;
  s.PACE_LEVEL = r.pace;
  shared::vars().BEST_RECORD = r.best;
}

records::UnitRecord sessionRecord() {
  const Session& s = session();
  records::UnitRecord r;
  r.status = s.EXERCISE_STATUS;
  // Brings the status to exactly kExercises characters: a short or empty one is filled up with
  // '0', a longer one is cut.
  r.status.resize(records::kExercises, '0');
  r.study = s.STUDY_TIME;
  r.passes = s.PASS_COUNT;
  r.fails = s.FAIL_COUNT;
  r.pace = s.PACE_LEVEL;
  r.best = shared::vars().BEST_RECORD;
  return r;
}

void RFLOAD0() { RFLOAD0(records::Reading::Grown); }

void RFLOAD0(records::Reading reading) {
  const int pupil = pupilNo();
  if (pupil == kEveryone) return;
  showReading();
  const records::Login at = openingUnitRecords();
  // The work may still be running when the wait is given up, so it holds its own copies and does
  // not touch the session.
  setSessionRecord(awayFromTheScreen([at, code = session().CUR_UNIT_CODE, pupil, reading] {
    return records::readUnitRecord(at, code, pupil, reading);
  }));
}

void RFENCODE0() {
  Session& s = session();
  std::string status = s.EXERCISE_STATUS;
  // Works on a padded copy: substr(16, 16) below would throw on a status shorter than 16
  // characters, and EXERCISE_STATUS itself stays as it is.
  status.resize(records::kExercises, '0');
  s.FLAGS_LOW = records::flagWord(std::string_view(status).substr(0, 16));
  // The character at index 20, for example, is the fifth of this half.
  s.FLAGS_HIGH = records::flagWord(std::string_view(status).substr(16, 16));
}

// --- The name file

void NAMELOAD0() {
  const int pupil = pupilNo();
  if (pupil == kEveryone) return;
  showReading();
  const records::NameRecord r =
      awayFromTheScreen([at = openingNameFile(), pupil] { return records::readName(at, pupil); });
  session().PUPIL_NAME = r.name;
  session().EXTRA_TIME = r.extra;
}

bool NAMESTORE0() {
  const int pupil = pupilNo();
  if (pupil == kEveryone) return true;
  // Split before openingNameFile, so a rejected entry changes neither LAST_FILE_PATH nor the
  // progress text.
  const std::optional<records::NameEntry> entry = records::splitNameEntry(session().NEW_NAME);
  if (!entry) return false;
  const records::NameRecord r = awayFromTheScreen(
      [at = openingNameFile(), pupil, entry = *entry] { return records::storeName(at, pupil, entry); });
  // The session takes the record that storeName returns, not the text as typed.
  session().PUPIL_NAME = r.name;
  session().EXTRA_TIME = r.extra;
  return true;
}

// --- The multiplication diagnosis

void DIAGLOAD0() { DIAGLOAD0(records::Reading::Grown); }

void DIAGLOAD0(records::Reading reading) {
  const int pupil = pupilNo();
  if (pupil == kEveryone) return;
  // Uses sessionLogin directly, so no progress text is shown and LAST_FILE_PATH keeps its earlier
  // value.
  const records::DiagRecord r = awayFromTheScreen(
      [at = sessionLogin(), pupil, reading] { return records::readDiagnosis(at, pupil, reading); });
  shared::vars().TABLE_MARKS = r.marks;
  session().DIAG_PASSES = r.passes;
}

// --- The grid times

void TIMINGLOAD0() {
  const int pupil = pupilNo();
  if (pupil == kEveryone) return;
  const Bytes bytes = awayFromTheScreen([at = sessionLogin(), code = session().CUR_UNIT_CODE, pupil] {
    return records::readTimes(at, code, pupil);
  });
  // GRID_TIMES counts from 1 and the record from 0: byte 0 goes to slot 1, byte 31 to slot 32.
  for (int n = 1; n <= records::kTimingRecordLength; ++n)
    session().GRID_TIMES[static_cast<size_t>(n)] = bytes[static_cast<size_t>(n - 1)];
}

void TIMINGRESET0() {
  // With EXERCISE_NO 5, slots 6 to 32 are cleared; with 32, none. The lower bound of 1 keeps a
  // negative number from reaching slot 0 or below.
  const int from = std::max<int>(shared::vars().EXERCISE_NO + 1, 1);
  for (int n = from; n <= records::kTimingRecordLength; ++n) session().GRID_TIMES[static_cast<size_t>(n)] = 0;
}

void TIMINGWRITE0(const Bytes& record) {
  // The record is captured by value, so the write does not depend on the caller's buffer if the
  // wait is given up meanwhile.
  awayFromTheScreen([at = sessionLogin(), code = session().CUR_UNIT_CODE, pupil = pupilNo(), record] {
    records::writeTimes(at, code, pupil, record);
  });
}

}  // namespace sora::records_wait
