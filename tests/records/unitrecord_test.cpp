// The unit record file on disk: loading, growth and the booking of runs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <cerrno>
#include <unistd.h>

#include "platform/files/calls.h"
#include "platform/files/locks.h"
#include "record_screens/classview.h"
#include "records/booking.h"
#include "records/layout.h"
#include "records/unitrecord.h"
#include "records_wait/pupil_records.h"
#include "runtime/failure.h"
#include "shell/booking.h"
#include "support/records_fixture.h"

namespace sora::test {
namespace {

using records::session;

class UnitRecordFile : public RecordsTest {
protected:
  void loadPupil(int pupil) {
    shared::vars().PUPIL_NO = static_cast<int16_t>(pupil);
    records_wait::RFLOAD0();
  }
  // Runs of the loaded pupil, booked as the shell books them.
  void passIn(int exercise, float seconds) {
    shared::vars().EXERCISE_NO = static_cast<int16_t>(exercise);
    shell::FinishedRun(shell::noteRunStart(), seconds).RFPASS0();
  }
  // Pupil 3's pass of exercise 2 in 30 s, as the shell books it.
  static records::RunBooking pupil3Passes() {
    records::RunBooking run;
    run.row = records::BookingRow::Passed;
    run.pupil = 3;
    run.exercise = 2;
    run.seconds = 30;
    return run;
  }
  void failIn(float seconds) { shell::FinishedRun(shell::noteRunStart(), seconds).RFMISS0(); }
  void saveIn(float seconds) { shell::FinishedRun(shell::noteRunStart(), seconds).RFSAVE0(); }
  Bytes record(int64_t r) { return recordOf(readBytes(unitFile()), r, 10); }
  // Another machine's booking of the same record, straight into the file.
  void otherMachineWrites(int64_t r, const Bytes& bytes) {
    Bytes file = readBytes(unitFile());
    std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>((r - 1) * 10));
    writeBytes(unitFile(), file);
  }
};

TEST_F(UnitRecordFile, GoldenBytesOfAFirstPass) {
  loadPupil(12);
  passIn(5, 37);
  const Bytes file = readBytes(unitFile());
  ASSERT_EQ(file.size(), 500u);
  EXPECT_EQ(recordOf(file, 12, 10), hex({0x08, 0x00, 0x00, 0x00, 0x00, 0x25, 0x03, 0xE8, 0x00, 0x00}));
  for (int r = 1; r <= 50; ++r)
    if (r != 12) EXPECT_EQ(recordOf(file, r, 10), Bytes(10, 0)) << "record " << r;
  EXPECT_EQ(session().EXERCISE_STATUS, "00001" + std::string(27, '0'));
  EXPECT_EQ(session().PASSED_COUNT, 1);
  EXPECT_EQ(session().LAST_SAVED_NO, 12);
}

// The last guard before a record number: a grade or class outside 1..6 and 1..20 books nothing and
// grows no file, whichever record file it would be.
TEST_F(UnitRecordFile, NoRecordNumberOutsideTheLoggedInClassesBlock) {
  const std::pair<const char*, const char*> logins[] = {
      {"0", "1"}, {"7", "1"}, {"", "1"}, {"-5", "1"}, {"３", "1"},
      {"1", "0"}, {"1", "21"}, {"1", "100000"}, {"1", "30000000"}, {"1", ""},
  };
  for (const auto& [grade, klass] : logins) {
    session().GRADE = grade;
    session().CLASS = klass;
    shared::vars().PUPIL_NO = 5;
    EXPECT_THROW(records_wait::RFLOAD0(), rt::Failure) << grade << " / " << klass;
    EXPECT_THROW(failIn(1), rt::Failure) << grade << " / " << klass;
    EXPECT_THROW(records_wait::NAMELOAD0(), rt::Failure) << grade << " / " << klass;
    EXPECT_THROW(record_screens::CLASSVIEW0(), rt::Failure) << grade << " / " << klass;
  }
  EXPECT_FALSE(std::filesystem::exists(unitFile()));
  EXPECT_FALSE(std::filesystem::exists(qx() / "name.RF"));
}

TEST_F(UnitRecordFile, APassOnADamagedRecordOnDiskIsBookedAsOnePass) {
  loadPupil(12);
  otherMachineWrites(12, hex({0, 0, 0, 0, 0xFF, 0xF0, 0xFF, 0x71, 0xFF, 0x9C}));
  loadPupil(12);
  passIn(2, 30);
  EXPECT_EQ(record(12), hex({0x40, 0x00, 0, 0, 0x00, 0x1E, 0x03, 0xE8, 0x00, 0x00}));
}

TEST_F(UnitRecordFile, AFirstLoadCreatesTheFolderAndTheBlock) {
  loadPupil(12);
  EXPECT_TRUE(std::filesystem::is_directory(rfn()));
  EXPECT_EQ(readBytes(unitFile()), Bytes(500, 0));
  EXPECT_EQ(session().EXERCISE_STATUS, std::string(32, '0'));
  EXPECT_EQ(session().CLASS_INDEX, 0);
}

TEST_F(UnitRecordFile, GrowthRunsToTheEndOfTheBlockAndNeverTouchesARecord) {
  Bytes existing(500);
  for (size_t i = 0; i < existing.size(); ++i) existing[i] = static_cast<uint8_t>(i * 7 + 1);
  writeBytes(unitFile(), existing);
  session().GRADE = "2";
  session().CLASS = "3";
  loadPupil(1);
  passIn(1, 10);
  const Bytes file = readBytes(unitFile());
  ASSERT_EQ(file.size(), 7000u);
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 500), existing);
  EXPECT_EQ(recordOf(file, 651, 10), hex({0x80, 0, 0, 0, 0, 10, 0x03, 0xE8, 0, 0}));
  for (int64_t r : {51, 650, 652, 700}) EXPECT_EQ(recordOf(file, r, 10), Bytes(10, 0)) << r;

  session().GRADE = "1";
  session().CLASS = "1";
  loadPupil(5);
  EXPECT_EQ(readBytes(unitFile()).size(), 7000u);
}

TEST_F(UnitRecordFile, AShortLastRecordIsReadAndGrownWithoutLosingItsBytes) {
  writeBytes(unitFile(), hex({1, 2, 3, 4, 5, 6, 7}));
  loadPupil(1);
  const Bytes file = readBytes(unitFile());
  ASSERT_EQ(file.size(), 500u);
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 7), hex({1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(session().EXERCISE_STATUS.substr(0, 16), records::flagText(0x0102));
}

TEST_F(UnitRecordFile, PassesFailedRunsAndPaceAccumulate) {
  loadPupil(3);
  for (int i = 0; i < 6; ++i) failIn(10);
  EXPECT_EQ(session().PACE_LEVEL, 25);
  passIn(2, 10);
  EXPECT_EQ(record(3), hex({0x40, 0x00, 0x00, 0x00, 0x00, 70, 0x03, 0xEE, 0x4E, 0x20}));
  EXPECT_EQ(session().PACE_LEVEL, 20);
  EXPECT_EQ(session().PASS_COUNT, 1);
  EXPECT_EQ(session().FAIL_COUNT, 6);
  EXPECT_EQ(session().STUDY_TIME, 70);
}

// A pace level off its steps of 5 (a damaged record) counts as the step below it, so a failed run
// raises it to the next step: from 4 to 5, from 9 to 10, from 24 to 25, the best beside it kept.
TEST_F(UnitRecordFile, AFailedRunOnAPaceOffItsStepsRaisesItToTheNextStep) {
  const std::pair<int, int> paces[] = {{4, 5}, {9, 10}, {24, 25}};
  for (const auto& [stored, booked] : paces) {
    const int before = stored * 1000 + 40, after = booked * 1000 + 40;
    loadPupil(12);
    otherMachineWrites(12, hex({0, 0, 0, 0, 0, 0, 0, 0, before >> 8, before & 0xFF}));
    failIn(5);
    EXPECT_EQ(record(12), hex({0, 0, 0, 0, 0, 5, 0, 1, after >> 8, after & 0xFF})) << "pace " << stored;
  }
}

TEST_F(UnitRecordFile, TheEndOfATimedRunSavesTimeAndBestOnly) {
  loadPupil(4);
  const shell::RunStart start = shell::noteRunStart();
  shared::vars().BEST_RECORD = 37;  // the run's count
  shell::FinishedRun(start, 60).RFSAVE0();
  EXPECT_EQ(record(4), hex({0, 0, 0, 0, 0, 60, 0, 0, 0, 37}));
  passIn(33, 50);  // a timed run that answered everything in time
  EXPECT_EQ(record(4), hex({0, 0, 0, 0, 0, 110, 0, 0, 0, 37}));
}

TEST_F(UnitRecordFile, ABookingKeepsWhatAnotherMachineWroteMeanwhile) {
  loadPupil(12);
  // Meanwhile: exercise 1 passed elsewhere (1 pass, pace 0), 100 s, best 50.
  otherMachineWrites(12, hex({0x80, 0x00, 0x00, 0x00, 0x00, 100, 0x03, 0xE8, 0x00, 50}));
  shared::vars().BEST_RECORD = 0;
  passIn(5, 37);
  EXPECT_EQ(record(12), hex({0x88, 0x00, 0x00, 0x00, 0x00, 137, 0x07, 0xD0, 0x00, 50}));
  EXPECT_EQ(session().PASSED_COUNT, 2);
  EXPECT_EQ(shared::vars().BEST_RECORD, 50);
}

TEST_F(UnitRecordFile, ATeachersLowerBestIsNotOverwrittenByAStaleOne) {
  writeBytes(unitFile(), [] {
    Bytes b(500, 0);
    b[11 * 10 + 9] = 80;  // pupil 12's best 80
    return b;
  }());
  loadPupil(12);
  EXPECT_EQ(shared::vars().BEST_RECORD, 80);
  otherMachineWrites(12, Bytes(10, 0));  // the teacher clears it
  failIn(5);
  const records::UnitRecord after = records::decodeUnitRecord(record(12));
  EXPECT_EQ(after.best, 0);
  EXPECT_EQ(after.fails, 1);
}

// The shell's booking: one value in, the record as written out.
TEST_F(UnitRecordFile, ABookedRunComesBackAsTheRecordWritten) {
  loadPupil(12);
  otherMachineWrites(12, hex({0x80, 0x00, 0x00, 0x00, 0x00, 100, 0x03, 0xE8, 0x00, 50}));
  records::RunBooking run;
  run.row = records::BookingRow::Passed;
  run.pupil = 12;
  run.exercise = 5;
  run.seconds = 37;
  run.newBest = 40;  // below the best another machine booked meanwhile
  const std::optional<records::UnitRecord> written =
      records::bookRun(records::login("c:\\QX", "1", "1"), "KA11", run);
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(record(12), hex({0x88, 0x00, 0x00, 0x00, 0x00, 137, 0x07, 0xD0, 0x00, 50}));
  EXPECT_EQ(*written, records::decodeUnitRecord(record(12)));
  EXPECT_EQ(session().LAST_SAVED_NO, 0) << "the session is the caller's to set";
  EXPECT_EQ(session().PASSED_COUNT, 0);
}

// A teacher's correction lands on the record as it stands on disk: the flags he changed and the best
// he reset are written beside the pace level as stored (7, off its steps), and every other byte stays,
// a flag booked meanwhile and damaged words too. A best he left as he found it leaves its word alone.
TEST_F(UnitRecordFile, ATeachersCorrectionWritesOnlyTheFlagsAndTheBestHeChanged) {
  Bytes file(500, 0);
  const Bytes p12 = hex({0xC0, 0x00, 0x80, 0x00, 0xFF, 0xF0, 0xFF, 0x71, 0x1B, 0x85});  // 1, 2, 17; pace 7, best 45
  const Bytes p13 = hex({0x00, 0x00, 0x00, 0x00, 0x00, 0x09, 0x00, 0x02, 0x7F, 0xFF});
  std::copy(p12.begin(), p12.end(), file.begin() + 11 * 10);
  std::copy(p13.begin(), p13.end(), file.begin() + 12 * 10);
  writeBytes(unitFile(), file);
  std::vector<records::Correction> pupils(13);
  records::Correction& c12 = pupils[11];
  c12.loadedFlags = "11" + std::string(30, '0');  // loaded before exercise 17 was passed elsewhere
  c12.flags = "01" + std::string(29, '0') + "1";
  c12.loadedBest = 45;
  records::Correction& c13 = pupils[12];
  c13.loadedFlags = std::string(32, '0');
  c13.flags = "1" + std::string(31, '0');
  c13.loadedBest = c13.best = 7;
  std::vector<int> written;
  records::correctUnitRecords(records::login("c:\\QX", "1", "1"), "KA11", pupils,
                              [&](int pupil) { written.push_back(pupil); }, 12);
  EXPECT_EQ(written, (std::vector<int>{12, 13}));
  EXPECT_EQ(record(12), hex({0x40, 0x00, 0x80, 0x01, 0xFF, 0xF0, 0xFF, 0x71, 0x1B, 0x58}));
  EXPECT_EQ(record(13), hex({0x80, 0x00, 0x00, 0x00, 0x00, 0x09, 0x00, 0x02, 0x7F, 0xFF}));
  EXPECT_EQ(record(11), Bytes(10, 0));
}

// The storage works on the login its caller gives, whatever the session says, and draws nothing.
TEST_F(UnitRecordFile, TheStorageWorksOnTheLoginItIsGiven) {
  Bytes file(7000, 0);
  const Bytes pupil = hex({0x80, 0, 0, 0, 0, 10, 0x03, 0xE8, 0, 0});
  std::copy(pupil.begin(), pupil.end(), file.begin() + 650 * 10);  // grade 2, class 3, pupil 1
  writeBytes(unitFile(), file);
  const records::Login at = records::login("c:\\QX", "2", " 3");
  EXPECT_EQ(records::readUnitRecord(at, "KA11", 1), records::decodeUnitRecord(pupil));
  EXPECT_EQ(records::readUnitBlock(at, "KA11", 2).front(), pupil);
  EXPECT_EQ(session().CLASS_INDEX, 0);
  EXPECT_EQ(session().LAST_FILE_PATH, "");
  EXPECT_EQ(w.screen().rowText(11), "");
  const std::pair<const char*, const char*> outside[] = {{"0", "1"}, {"7", "1"}, {"1", "21"}, {"1", ""}, {"３", "1"}};
  for (const auto& [grade, klass] : outside)
    EXPECT_THROW(records::login("c:\\QX", grade, klass), rt::Failure) << grade << " / " << klass;
  EXPECT_THROW(records::pupilSlot(at, 50), rt::Failure);
}

// On a file server every file-system call is a round trip. Once the run's start has read the pupil's
// record, a booking costs seven: its opening (no link on the way), the look for a clearing that wants
// the file, the lock, the look at its name (a clearing may have moved it), the read, the write and the
// closing, which lets the lock go (it cost ten with the unit folder looked at first, the file measured
// as it opened and the lock let go by a call of its own); the class's marker record (the "名前有"
// setting) adds its write and nothing else. A folder removed meanwhile (a clearing of every unit) is
// made again.
TEST_F(UnitRecordFile, ABookingCostsAHandfulOfFileSystemCalls) {
  namespace files = platform::files;
  const records::Login at = records::login("c:\\QX", "1", "1");
  records::RunBooking run = pupil3Passes();
  records::bookRun(at, "KA11", run);
  records::readUnitRecord(at, "KA11", 3);  // as the next run's start reads it
  for (const std::optional<int> marker : {std::optional<int>{}, std::optional<int>{3}}) {
    const files::CallCounts before = files::fileSystemCalls();
    records::bookRun(at, "KA11", run, marker);
    const files::CallCounts used = files::fileSystemCalls() - before;
    EXPECT_LE(used.total(), marker ? 8u : 7u)
        << "open " << used.of(files::CallKind::Open) << ", close " << used.of(files::CallKind::Close) << ", look-up "
        << used.of(files::CallKind::Lookup) << ", lock " << used.of(files::CallKind::Lock) << ", read "
        << used.of(files::CallKind::Read) << ", write " << used.of(files::CallKind::Write) << ", change "
        << used.of(files::CallKind::Change);
    EXPECT_EQ(used.of(files::CallKind::Open), 1u);
    EXPECT_EQ(used.of(files::CallKind::Close), 1u);
    EXPECT_EQ(used.of(files::CallKind::Listing), 0u);
    EXPECT_EQ(used.of(files::CallKind::Lookup), 1u) << "the look at the name after the lock";
  }
  EXPECT_EQ(records::readUnitRecord(at, "KA11", 3).passes, 3);

  std::filesystem::remove_all(rfn());
  records::bookRun(at, "KA11", run);
  EXPECT_EQ(records::readUnitRecord(at, "KA11", 3).passes, 1);
}

// The load before every run costs four round trips once the file holds the class's block: its opening
// for writing where no link stands on the way (a share that takes no writes is told before the run),
// the lock of the pupil's record, one read of it on through the block's end (which tells that the
// file holds the block without measuring it) and the closing, which lets the lock go. A file shorter
// than the block is grown first, past its end only: the records it held stay.
TEST_F(UnitRecordFile, APupilsLoadCostsFourFileSystemCalls) {
  namespace files = platform::files;
  loadPupil(3);
  passIn(2, 30);
  for (const int pupil : {3, 4, 49}) {
    const files::CallCounts before = files::fileSystemCalls();
    loadPupil(pupil);
    const files::CallCounts used = files::fileSystemCalls() - before;
    EXPECT_EQ(used.total(), 4u) << pupil;
    EXPECT_EQ(used.of(files::CallKind::Open), 1u);
    EXPECT_EQ(used.of(files::CallKind::Lock), 1u);
    EXPECT_EQ(used.of(files::CallKind::Read), 1u);
    EXPECT_EQ(used.of(files::CallKind::Close), 1u);
  }
  loadPupil(3);
  EXPECT_EQ(session().EXERCISE_STATUS, "01" + std::string(30, '0'));
  EXPECT_EQ(session().PASS_COUNT, 1);

  Bytes file = readBytes(unitFile());
  file.resize(250);
  writeBytes(unitFile(), file);
  loadPupil(49);
  const Bytes grown = readBytes(unitFile());
  ASSERT_EQ(grown.size(), 500u);
  EXPECT_EQ(Bytes(grown.begin(), grown.begin() + 250), file);
  EXPECT_EQ(Bytes(grown.begin() + 250, grown.end()), Bytes(250, 0));
  loadPupil(3);
  EXPECT_EQ(session().PASS_COUNT, 1);
}

// On a records folder that keeps no locks nothing is written (error 28); a first booking there leaves
// no empty record file behind either, which every later opening would take for the unit's records.
// A clearing moves the unit's records away (or removes a file of blank records) between a booking's
// opening of the file and its lock: the booking sees the file gone from its name and books into the
// file that stands there then, made afresh and grown to the block's end; the file moved keeps what it
// held. And a file shorter than the block is grown to its end first, as a load grows it.
TEST_F(UnitRecordFile, ABookingGoesIntoTheFileAtTheNameWhateverAClearingMovedAway) {
  namespace files = platform::files;
  namespace fs = std::filesystem;
  const records::Login at = records::login("c:\\QX", "1", "1");
  records::RunBooking run = pupil3Passes();
  enum How { Moved, Removed, Short };
  for (const How how : {Moved, Removed, Short}) {
    SCOPED_TRACE(how == Moved ? "moved" : how == Removed ? "removed" : "short");
    fs::remove_all(rfn());
    fs::create_directories(rfn());
    fs::remove_all(qx() / "RFnBack");
    fs::create_directories(qx() / "RFnBack");
    Bytes before(how == Short ? 80 : 500, 0);
    before[10 * 6] = 0x55;  // pupil 7's record, something to keep
    writeBytes(unitFile(), before);
    bool moved = false;
    const files::CallWatchForTests clearing([&](files::CallKind kind) {
      if (kind != files::CallKind::Lock || moved || how == Short) return;
      moved = true;  // just after the opening, as the booking looks for a clearing that wants the file
      if (how == Moved) fs::rename(unitFile(), qx() / "RFnBack" / "KA11.RF");
      if (how == Removed) fs::remove(unitFile());
    });
    records::bookRun(at, "KA11", run);
    const Bytes now = readBytes(unitFile());
    ASSERT_EQ(now.size(), 500u) << "grown to the block's end";
    EXPECT_EQ(recordOf(now, 3, 10), records::encodeUnitRecord(records::applyBooking({}, records::recordChange(run))));
    EXPECT_EQ(now[10 * 6], how == Short ? 0x55 : 0) << "pupil 7's record";
    if (how == Moved) EXPECT_EQ(readBytes(qx() / "RFnBack" / "KA11.RF"), before) << "the file moved away";
  }
}

TEST_F(UnitRecordFile, AFirstBookingWhereNoLockIsKeptLeavesNoFile) {
  records::RunBooking run = pupil3Passes();
  for (const int refused : {ENOLCK, EOPNOTSUPP}) {
    SCOPED_TRACE(refused);
    const platform::files::LocksRefusedForTests noLocks(refused);
    int number = 0;
    try {
      records::bookRun(records::login("c:\\QX", "1", "1"), "KA11", run);
    } catch (const rt::Failure& f) {
      number = f.number();
    }
    EXPECT_EQ(number, rt::err::kNotSupported);
    EXPECT_FALSE(std::filesystem::exists(unitFile()));
  }
}

TEST_F(UnitRecordFile, EveryoneAndARunWithNothingToBookWriteNothing) {
  records::RunBooking run;
  run.row = records::BookingRow::Nothing;
  run.pupil = 12;
  run.seconds = 30;
  const records::Login at = records::login("c:\\QX", "1", "1");
  EXPECT_FALSE(records::bookRun(at, "KA11", run).has_value());
  run.row = records::BookingRow::Passed;
  run.exercise = 3;
  run.pupil = 77;
  EXPECT_FALSE(records::bookRun(at, "KA11", run).has_value());
  EXPECT_FALSE(std::filesystem::exists(rfn()));
  EXPECT_EQ(w.screen().rowText(11), "") << "no file is even opened";
}

TEST_F(UnitRecordFile, TheMarkerRecordHoldsThePreviousSavedPupil) {
  session().NAMES_SETTING = "名前有";
  session().CLASS = "2";
  loadPupil(7);
  failIn(1);
  Bytes file = readBytes(unitFile());
  EXPECT_EQ(recordOf(file, 100, 10), Bytes(10, 0));
  loadPupil(9);
  failIn(1);
  file = readBytes(unitFile());
  EXPECT_EQ(recordOf(file, 100, 10), hex({0, 0, 0, 0, 0, 0, 0, 0, 0, 7}));
  EXPECT_EQ(recordOf(file, 307, 10)[7], 1);
  EXPECT_EQ(recordOf(file, 309, 10)[7], 1);
}

// Every booking of the class writes its marker record, so none may wait for that record: a machine
// that hangs in the middle of writing it, its lock kept until the file server lets it go, holds up no
// other machine's booking. The marker still holds what the last booking wrote there.
TEST_F(UnitRecordFile, AMachineHungOnTheMarkerRecordHoldsUpNoBooking) {
  const platform::files::LockRetryForTests shortRetry(50);
  session().NAMES_SETTING = "名前有";
  session().CLASS = "2";
  loadPupil(7);
  failIn(1);
  const int hungMachine = ::open(unitFile().c_str(), O_RDWR);
  ASSERT_GE(hungMachine, 0);
  {
    const platform::files::RangeLock hung(hungMachine, platform::files::RangeLock::Exclusive, 990, 10, "test");
    loadPupil(9);
    EXPECT_NO_THROW(failIn(1));
  }
  ::close(hungMachine);
  const Bytes file = readBytes(unitFile());
  EXPECT_EQ(recordOf(file, 100, 10), hex({0, 0, 0, 0, 0, 0, 0, 0, 0, 7}));
  EXPECT_EQ(recordOf(file, 309, 10)[7], 1);
}

TEST_F(UnitRecordFile, EveryoneModeTouchesNoFile) {
  shared::vars().PUPIL_NO = 77;
  session().EXERCISE_STATUS = std::string(32, '0');
  records_wait::RFLOAD0();
  passIn(3, 20);
  failIn(20);
  saveIn(20);
  EXPECT_FALSE(std::filesystem::exists(rfn()));
  EXPECT_EQ(session().EXERCISE_STATUS[2], '1');
  EXPECT_EQ(session().STUDY_TIME, 60);
}

TEST_F(UnitRecordFile, ProgressTextOnlyWhileTheRecordsMenuIsClosed) {
  loadPupil(1);
  EXPECT_EQ(w.screen().textAt(0, 11, 7), "RF open");
  w.screen().cls();
  session().SAVED_FONT_SIZE = 32;
  loadPupil(2);
  EXPECT_EQ(w.screen().rowText(11), "");
}

}  // namespace
}  // namespace sora::test
