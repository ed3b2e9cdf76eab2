// Two machines sharing one records folder, as two processes booking at the same time.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "platform/files/locks.h"
#include "platform/files/moves.h"
#include "records/backup.h"
#include "records/layout.h"
#include "records/unitrecord.h"
#include "records_wait/pupil_records.h"
#include "records_wait/wait.h"
#include "shell/booking.h"
#include "shell/screens.h"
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
  // Whether a child stopped within `limit`; one that ends or takes longer is killed.
  static bool stoppedWithin(pid_t pid, std::chrono::seconds limit) {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    for (;;) {
      int status = 0;
      const pid_t seen = waitpid(pid, &status, WUNTRACED | WNOHANG);
      if (seen == pid && WIFSTOPPED(status)) return true;
      if (seen != 0 || std::chrono::steady_clock::now() > giveUp) {
        kill(pid, SIGKILL);
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // One pupil's machine: loads him once, then books failed runs of one second, each from the
  // in-memory record of its own last booking, as a pupil working on and on does.
  static void bookFailedRuns(int pupil) {
    session().SAVED_FONT_SIZE = 16;  // no progress texts: the child does not draw
    shared::vars().PUPIL_NO = static_cast<int16_t>(pupil);
    records_wait::RFLOAD0();
    for (int i = 0; i < kBookings; ++i) shell::FinishedRun(shell::noteRunStart(), 1).RFMISS0();
  }
  // A machine of a busy room: it loads its pupil and books a failed run of one second, again and again
  // until `stop` exists; then it writes to `report` the runs it booked and whether it ever showed that
  // it waited for the records.
  void bookRunsUntil(const std::filesystem::path& stop, int pupil, int report) {
    session().SAVED_FONT_SIZE = 16;
    shared::vars().PUPIL_NO = static_cast<int16_t>(pupil);
    int booked[2] = {0, 0};
    w.host.onPresent = [&](const platform::Canvas& c) {
      booked[1] |= c.rowText(12).find(records_wait::kWaitingForRecords) != std::string::npos;
    };
    while (!std::filesystem::exists(stop)) {
      if (shell::loadStep() != shell::Place::ExerciseMenu) throw std::runtime_error("not loaded");
      shell::FinishedRun(shell::noteRunStart(), 1).RFMISS0();
      ++booked[0];
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (write(report, booked, sizeof booked) != sizeof booked) throw std::runtime_error("no report");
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
      records_wait::RFLOAD0();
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

// A room books while the machine of a teacher who clears the unit freezes (here: stopped) just after
// it took the whole file, and goes on or is killed long after the lock retry. Every program waits for
// its records and says so; none ends, and every run booked meanwhile is in the unit's file or in the
// backup that the clearing made. Each machine loads its pupil before each run, as a unit's start does.
TEST_F(TwoMachines, NoProgramEndsAndNoRunIsLostWhileAClearingIsStoppedWithTheWholeFile) {
  constexpr int kMachines = 6;
  const platform::files::LockRetryForTests shortRetry(50);
  const std::filesystem::path stop = qx() / "stop";
  const std::filesystem::path backup = qx() / "RFnBack" / "KA11.RF";
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed" : "continued");
    std::filesystem::remove_all(rfn());
    std::filesystem::remove_all(qx() / "RFnBack");
    std::filesystem::remove(stop);
    // Each machine reports the runs it booked and whether it had to wait for the records.
    std::vector<std::pair<pid_t, int>> room;
    for (int pupil = 1; pupil <= kMachines; ++pupil) {
      int report[2];
      ASSERT_EQ(pipe(report), 0);
      room.emplace_back(machine([&, pupil] {
                          close(report[0]);
                          bookRunsUntil(stop, pupil, report[1]);
                        }),
                        report[0]);
      close(report[1]);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const pid_t clearer = machine([] {
      records::ClearingStepsForTests freeze(false, [](std::string_view step) {
        if (step == "locked") raise(SIGSTOP);
      });
      const std::string backups = records::ensureBackupFolder("c:\\QX");
      for (;;) {
        try {
          records::backUp(records::unitRecordPath("c:\\QX", "KA11"), backups + "\\KA11.RF");
          return;
        } catch (const rt::Failure& f) {
          if (!platform::files::heldElsewhere(f)) throw;
        }
      }
    });
    EXPECT_TRUE(stoppedWithin(clearer, std::chrono::seconds(20))) << "the clearing took the whole file";
    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // eight lock retries
    kill(clearer, killed ? SIGKILL : SIGCONT);
    EXPECT_EQ(finishedWell(clearer), !killed);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    writeBytes(stop, {});

    int waited = 0;
    for (int pupil = 1; pupil <= kMachines; ++pupil) {
      const auto [pid, report] = room[static_cast<size_t>(pupil - 1)];
      int booked[2] = {-1, 0};
      EXPECT_EQ(read(report, booked, sizeof booked), static_cast<ssize_t>(sizeof booked));
      close(report);
      EXPECT_TRUE(finishedWell(pid)) << "the program of pupil " << pupil << " ended";
      waited += booked[1];
      int inFiles = recordOfPupil(pupil).study;
      if (std::filesystem::exists(backup))
        inFiles += records::decodeUnitRecord(recordOf(readBytes(backup), pupil, 10)).study;
      EXPECT_EQ(inFiles, booked[0]) << "pupil " << pupil;
    }
    EXPECT_GT(waited, 0) << "the machines met the file held";
    EXPECT_EQ(std::filesystem::exists(backup), !killed);
  }
}

}  // namespace
}  // namespace sora::test
