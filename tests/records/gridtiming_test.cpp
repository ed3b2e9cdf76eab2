// The grid timing file of a grid unit.
#include <gtest/gtest.h>

#include "records/layout.h"
#include "records_wait/pupil_records.h"
#include "shell/booking.h"
#include "support/records_fixture.h"

namespace sora::test {
namespace {

using records::session;

// A pupil's record is 32 bytes, one for each slot, while GRID_TIMES counts its slots from 1, so
// slot 3 is byte 2. The tests load with startPupil, play a pass against the fixture's clock with
// passGrid, and compare the disk with memory.
class GridTiming : public RecordsTest {
protected:
  GridTiming() { session().CUR_UNIT_CODE = "M_KA1"; }
  std::filesystem::path timingFile() const { return rfn() / "M_KA1.RF3"; }
  void startPupil(int pupil) {
    shared::vars().PUPIL_NO = static_cast<int16_t>(pupil);
    records_wait::RFLOAD0();
    records_wait::TIMINGLOAD0();
  }
  // A passed grid run of `slot` that took `seconds` with `right` right cells, booked as the shell
  // books it.
  void passGrid(int slot, double seconds, int right) {
    auto& v = shared::vars();
    v.EXERCISE_NO = static_cast<int16_t>(slot);
    // The start time and the start of the run are noted before the clock moves on; the right cells
    // belong to the end and are set after it.
    v.START_TIME = static_cast<float>(std::floor(w.host.clock()));
    const shell::RunStart start = shell::noteRunStart();
    w.host.advance(seconds);
    v.RIGHT_COUNT = static_cast<int16_t>(right);
    const shell::FinishedRun run(start, static_cast<float>(seconds));
    run.RFPASS0();
    run.TIMINGSAVE0();
  }
};

TEST_F(GridTiming, AFirstLoadCreatesZeroRecordsToTheEndOfTheBlock) {
  startPupil(12);
  EXPECT_EQ(readBytes(timingFile()), Bytes(50 * 32, 0));
  for (int n = 1; n <= 32; ++n) EXPECT_EQ(session().GRID_TIMES[static_cast<size_t>(n)], 0);
}

TEST_F(GridTiming, APassStoresItsSlotAndKeepsTheOthersOnDisk) {
  Bytes file(50 * 32, 0);
  // Every slot holds its own number, so a time written or read one place off shows up.
  for (int i = 0; i < 32; ++i) file[11 * 32 + static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
  writeBytes(timingFile(), file);
  startPupil(12);
  EXPECT_EQ(session().GRID_TIMES[2], 2);
  file[11 * 32 + 20] = 99;  // another machine's pass of slot 21 meanwhile
  writeBytes(timingFile(), file);
  passGrid(3, 95, 38);
  const Bytes rec = recordOf(readBytes(timingFile()), 12, 32);
  // 95 seconds for 38 right cells are 95 * 40 / 38 = 100 for forty.
  EXPECT_EQ(rec[2], 100);
  // The copy loaded earlier still has 21 in this slot; writing the whole record back from memory
  // would lose the 99.
  EXPECT_EQ(rec[20], 99);
  EXPECT_EQ(rec[0], 1);
  EXPECT_EQ(session().GRID_TIMES[3], 100);
}

TEST_F(GridTiming, ARunAcrossMidnightStoresItsRealTime) {
  startPupil(1);
  // The run starts 30 seconds before midnight and ends at 60 on the clock, yet 90 has to be
  // stored.
  w.host.setClock(24 * 3600.0 - 30);
  passGrid(1, 90, 40);
  EXPECT_EQ(recordOf(readBytes(timingFile()), 1, 32)[0], 90);
}

TEST_F(GridTiming, SlowOrEmptyRunsStore240) {
  startPupil(1);
  // 150 * 40 / 20 would be 300, which is held at 240; a run with no right cell has no rate and
  // gets 240 as well.
  passGrid(1, 150, 20);
  passGrid(2, 30, 0);
  const Bytes rec = recordOf(readBytes(timingFile()), 1, 32);
  EXPECT_EQ(rec[0], 240);
  EXPECT_EQ(rec[1], 240);
}

TEST_F(GridTiming, ResetClearsTheSlotsAfterTheLastRun) {
  struct Case {
    int exercise;
    // Exercises outside 0 to 32 act as the nearer end: 33 keeps all the slots and -4 keeps none.
    int keptUpTo;
  } cases[] = {{3, 3}, {32, 32}, {0, 0}, {33, 32}, {-4, 0}};
  for (const Case& c : cases) {
    for (int n = 1; n <= 32; ++n) session().GRID_TIMES[static_cast<size_t>(n)] = 7;
    shared::vars().EXERCISE_NO = static_cast<int16_t>(c.exercise);
    records_wait::TIMINGRESET0();
    for (int n = 1; n <= 32; ++n)
      EXPECT_EQ(session().GRID_TIMES[static_cast<size_t>(n)], n <= c.keptUpTo ? 7 : 0)
          << c.exercise << " slot " << n;
  }
}

TEST_F(GridTiming, EveryoneModeStoresNothing) {
  shared::vars().PUPIL_NO = 77;
  session().GRID_TIMES[1] = 5;
  passGrid(1, 100, 40);
  EXPECT_FALSE(std::filesystem::exists(timingFile()));
  EXPECT_EQ(session().GRID_TIMES[1], 5);
}

}  // namespace
}  // namespace sora::test
