// The multiplication diagnosis file.
#include <gtest/gtest.h>

#include "records/layout.h"
#include "records_wait/pupil_records.h"
#include "shell/booking.h"
#include "support/records_fixture.h"

namespace sora::test {
namespace {

using records::session;

// Each test plays a run from load to save. startPupil loads the records and keeps the marks as
// marksAtStart, wrong raises digits in the shared marks, passAndSave books the run against that
// snapshot, and the test then reads the raw bytes of the file. What a save adds is the difference
// between snapshot and current marks, so startPupil has to come first.
class DiagnosisFile : public RecordsTest {
protected:
  DiagnosisFile() { session().CUR_UNIT_CODE = "JYOU31"; }
  std::filesystem::path diagFile() const { return rfn() / "JYOU31.RF2"; }
  void startPupil(int pupil) {
    shared::vars().PUPIL_NO = static_cast<int16_t>(pupil);
    records_wait::RFLOAD0();
    records_wait::DIAGLOAD0();
    marksAtStart = shared::vars().TABLE_MARKS;
  }
  // Wrong answers on t x m, as the unit counts them.
  static void wrong(int t, int m, int times) {
    std::string& marks = shared::vars().TABLE_MARKS;
    // Each table from 2 on has ten places, so 7 x 8 is (7 - 2) * 10 + 8 - 1 = 57.
    char& c = marks[static_cast<size_t>((t - 2) * 10 + m - 1)];
    // A mark is a single digit character; one step past '9' would store ':'.
    for (int i = 0; i < times && c < '9'; ++i) ++c;
  }
  // A run of `exercise` by the current pupil that began with marksAtStart and ends now.
  shell::FinishedRun run(int exercise) const {
    shell::RunStart start = shell::noteRunStart();
    start.exercise = exercise;
    // By now TABLE_MARKS already holds the run's wrong answers, so the start has to carry the
    // earlier snapshot or the run would seem to have none.
    start.marks = marksAtStart;
    return shell::FinishedRun(start, 0);
  }
  void passAndSave(int exercise) {
    const shell::FinishedRun passed = run(exercise);
    passed.RFPASS0();
    passed.DIAGSAVE0();
    marksAtStart = shared::vars().TABLE_MARKS;  // the next run begins with the marks as written
  }

  std::string marksAtStart;
};

TEST_F(DiagnosisFile, AFirstLoadCreatesFiftyBlankRecords) {
  startPupil(12);
  const Bytes file = readBytes(diagFile());
  ASSERT_EQ(file.size(), 5000u);
  for (int r = 1; r <= 50; ++r) EXPECT_EQ(recordOf(file, r, 100), records::blankDiagRecord());
  EXPECT_EQ(shared::vars().TABLE_MARKS, std::string(96, '0'));
  EXPECT_EQ(session().DIAG_PASSES, 0);
}

TEST_F(DiagnosisFile, GoldenRecordAfterAFirstRun) {
  startPupil(12);
  wrong(7, 8, 2);
  wrong(2, 3, 1);
  passAndSave(1);
  const Bytes rec = recordOf(readBytes(diagFile()), 12, 100);
  std::string expected(96, '0');
  expected[2] = '1';
  expected[57] = '2';
  EXPECT_EQ(std::string(rec.begin(), rec.begin() + 96), expected);
  EXPECT_EQ(Bytes(rec.begin() + 96, rec.end()), hex({0x00, 0x01, 0x00, 0x00}));
}

TEST_F(DiagnosisFile, GrowthFromFiftyRecordsToAnotherClass) {
  startPupil(12);
  session().GRADE = "2";
  session().CLASS = "3";
  startPupil(1);
  const Bytes file = readBytes(diagFile());
  // Grade 2 of class 3 ends at record 2 * 300 + 2 * 50 = 700, and 700 records of 100 bytes are
  // 70000.
  ASSERT_EQ(file.size(), 70000u);
  EXPECT_EQ(recordOf(file, 700, 100), records::blankDiagRecord());
}

TEST_F(DiagnosisFile, TwoMachinesCountingTheSamePupilAddUp) {
  startPupil(5);
  const std::string atStart = shared::vars().TABLE_MARKS;
  wrong(3, 4, 2);
  const std::string mine = shared::vars().TABLE_MARKS;
  // The other machine, started from the same record, books 3 x 4 once and 9 x 9 three times.
  shared::vars().TABLE_MARKS = atStart;
  wrong(3, 4, 1);
  wrong(9, 9, 3);
  passAndSave(2);
  // Back to the first machine, whose snapshot is older than the save just made.
  shared::vars().TABLE_MARKS = mine;
  marksAtStart = atStart;
  passAndSave(3);
  const Bytes rec = recordOf(readBytes(diagFile()), 5, 100);
  // 3 x 4 is mark 13: one from the other machine plus two from this one.
  EXPECT_EQ(rec[13], '3');
  EXPECT_EQ(rec[78], '3');
  EXPECT_EQ(rec[97], 2);
  // A further save without a new load adds nothing twice.
  passAndSave(4);
  EXPECT_EQ(recordOf(readBytes(diagFile()), 5, 100)[13], '3');
}

TEST_F(DiagnosisFile, AMarkAtNineStaysNine) {
  startPupil(5);
  wrong(4, 4, 12);
  passAndSave(1);
  EXPECT_EQ(recordOf(readBytes(diagFile()), 5, 100)[23], '9');
}

TEST_F(DiagnosisFile, TimedRunAndEveryoneModeLeaveTheFileAlone) {
  // The number is set directly because startPupil would load, and a first load creates the file.
  shared::vars().PUPIL_NO = 12;
  run(33).DIAGSAVE0();
  EXPECT_FALSE(std::filesystem::exists(diagFile()));
  shared::vars().PUPIL_NO = 77;
  run(1).DIAGSAVE0();
  EXPECT_FALSE(std::filesystem::exists(diagFile()));
}

TEST_F(DiagnosisFile, DamagedMarksAreShownAsQuestionMarksAndKeptOnDisk) {
  Bytes file(5000);
  for (int r = 0; r < 50; ++r) {
    const Bytes blank = records::blankDiagRecord();
    std::copy(blank.begin(), blank.end(), file.begin() + r * 100);
  }
  file[11 * 100 + 40] = 0x88;
  file[11 * 100 + 41] = 'A';
  writeBytes(diagFile(), file);
  startPupil(12);
  EXPECT_EQ(shared::vars().TABLE_MARKS.substr(40, 2), "?A");
  wrong(2, 1, 1);
  passAndSave(1);
  const Bytes rec = recordOf(readBytes(diagFile()), 12, 100);
  // Memory holds '?' here, but the run did not change this mark, so the byte on disk has to
  // survive the save.
  EXPECT_EQ(rec[40], 0x88);
  EXPECT_EQ(rec[41], 'A');
  EXPECT_EQ(rec[0], '1');
  EXPECT_EQ(rec[98], 0);
  EXPECT_EQ(rec[99], 0);
}

}  // namespace
}  // namespace sora::test
