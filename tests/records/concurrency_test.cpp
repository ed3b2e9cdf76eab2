// Two machines sharing one records folder, as two processes booking at the same time.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "record_screens/pupil_records.h"
#include "records/layout.h"
#include "shell/booking.h"
#include "support/records_fixture.h"

namespace sora::test {
namespace {

using records::session;

constexpr int kBookings = 250;

class TwoMachines : public RecordsTest {
protected:
  // Runs `work` in a child process; returns its pid. The child never returns into the test.
  static pid_t machine(const std::function<void()>& work) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    int code = 0;
    try {
      work();
    } catch (...) {
      code = 1;
    }
    _exit(code);
  }
  static bool finishedWell(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  // One pupil's machine: loads him once, then books failed runs of one second, each from the
  // in-memory record of its own last booking, as a pupil working on and on does.
  static void bookFailedRuns(int pupil) {
    session().SAVED_FONT_SIZE = 16;  // no progress texts: the child does not draw
    shared::vars().PUPIL_NO = static_cast<int16_t>(pupil);
    record_screens::RFLOAD0();
    for (int i = 0; i < kBookings; ++i) shell::FinishedRun(shell::noteRunStart(), 1).RFMISS0();
  }
  records::UnitRecord recordOfPupil(int pupil) {
    return records::decodeUnitRecord(recordOf(readBytes(unitFile()), pupil, 10));
  }
};

TEST_F(TwoMachines, DifferentPupilsOfOneUnitLoseNoBooking) {
  const pid_t a = machine([] { bookFailedRuns(1); });
  const pid_t b = machine([] { bookFailedRuns(2); });
  ASSERT_TRUE(finishedWell(a));
  ASSERT_TRUE(finishedWell(b));
  for (int pupil : {1, 2}) {
    const records::UnitRecord r = recordOfPupil(pupil);
    EXPECT_EQ(r.fails, kBookings) << pupil;
    EXPECT_EQ(r.study, kBookings) << pupil;
    EXPECT_EQ(r.pace, 25) << pupil;
  }
  EXPECT_EQ(readBytes(unitFile()).size(), 500u);
}

TEST_F(TwoMachines, TheSamePupilOnTwoMachinesLosesNoBooking) {
  const pid_t a = machine([] { bookFailedRuns(5); });
  const pid_t b = machine([] { bookFailedRuns(5); });
  ASSERT_TRUE(finishedWell(a));
  ASSERT_TRUE(finishedWell(b));
  const records::UnitRecord r = recordOfPupil(5);
  EXPECT_EQ(r.fails, 2 * kBookings);
  EXPECT_EQ(r.study, 2 * kBookings);
  for (int pupil = 1; pupil <= 50; ++pupil)
    if (pupil != 5) EXPECT_EQ(recordOf(readBytes(unitFile()), pupil, 10), Bytes(10, 0)) << pupil;
}

TEST_F(TwoMachines, PassesOfDifferentExercisesOfOnePupilAllStay) {
  auto passes = [](int first) {
    return [first] {
      session().SAVED_FONT_SIZE = 16;
      shared::vars().PUPIL_NO = 9;
      record_screens::RFLOAD0();
      for (int ex = first; ex <= 32; ex += 2) {
        shared::vars().EXERCISE_NO = static_cast<int16_t>(ex);
        shell::FinishedRun(shell::noteRunStart(), 2).RFPASS0();
      }
    };
  };
  const pid_t a = machine(passes(1));
  const pid_t b = machine(passes(2));
  ASSERT_TRUE(finishedWell(a));
  ASSERT_TRUE(finishedWell(b));
  const records::UnitRecord r = recordOfPupil(9);
  EXPECT_EQ(r.status, std::string(32, '1'));
  EXPECT_EQ(r.passes, 32);
  EXPECT_EQ(r.study, 64);
}

}  // namespace
}  // namespace sora::test
