// Machines of a room that act on one unit's records at the same moment, each a process of its own, on
// every kind of share: teachers' screens that read the unit (and so finish what a stopped clearing
// left), soramito-records finish, a program's start, clearings running and clearings killed at each
// of their steps, and a pupil who books on and on. No machine's program ends for another's move; a
// move another machine made is no failure; and every run booked is in one file alone: none lost,
// none counted twice (in a backup and a dated backup of the same records).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files/calls.h"
#include "platform/files/locks.h"
#include "platform/files/paths.h"
#include "records/backup.h"
#include "records/booking.h"
#include "records/unitrecord.h"
#include "records_tool/records_tool.h"
#include "support/machines.h"
#include "support/records_fixture.h"
#include "support/share_kinds.h"

namespace sora::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kFolder = "c:\\QX";
constexpr int kPupil = 3;

records::Login classOne() { return records::login(kFolder, "1", "1"); }

// One run of a second booked for the pupil: the study time counts the runs.
void bookOneRun() {
  records::RunBooking run;
  run.row = records::BookingRow::NotPassed;
  run.pupil = kPupil;
  run.seconds = 1;
  records::bookRun(classOne(), "KA11", run);
}

// What a teacher's screen of the unit does with the records folder: what a stopped clearing left is
// finished, then the class's records are read.
void readAsAScreenDoes() {
  records::finishStoppedClearings(kFolder, "KA11");
  records::readUnitBlock(classOne(), "KA11", records::kPupilsPerClass);
}

// What a program's start does: a tidying, tried briefly, whose failures are met later.
void startAsTheProgramDoes() {
  const platform::files::ShortLockTries brief(250);
  try {
    records::finishStoppedClearings(kFolder);
  } catch (const rt::Failure&) {
  }
}

// soramito-records finish: status 0, or 1 for what another machine holds right now; never a line
// that says a move failed for another reason.
void finishAsTheToolDoes(bool nothingMayWait) {
  std::ostringstream out, err;
  const int status = records_tool::run({"finish", kFolder}, out, err);
  bool inUseOnly = status == 1 && !nothingMayWait;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);)
    inUseOnly = inUseOnly && line.find("いま 記録を使っている人がいます") != std::string::npos;
  if (status == 0 || inUseOnly) return;
  throw rt::Failure(rt::err::kOther, "finish", "status " + std::to_string(status) + ": " + out.str() + err.str());
}

// A clearing of the unit as the clearing screen makes it: tried again while another machine holds
// what it needs. Whether it said the file was there to move.
bool clearAsTheScreenDoes() {
  bool moved = false;
  const std::string outcome = triedUntilDone([&] {
    records::ensureBackupFolder(kFolder);
    records::backUpTogether(records::unitBackups(kFolder, "KA11"), [&](const records::Backup&) { moved = true; });
  });
  if (outcome != "done") throw rt::Failure(rt::err::kOther, "clearing", outcome);
  return moved;
}

class ClearingRaces : public RecordsTest {
protected:
  void emptyRecordsFolder() const {
    fs::remove_all(qx());
    fs::create_directories(qx());
    platform::files::forgetFoundNames();
  }
  fs::path back() const { return qx() / "RFnBack"; }
  // Every file of the unit's records in RFn and RFnBack (the backup and its dated ones), and the
  // names that wait set aside or mark a turn.
  std::vector<fs::path> recordsFiles() const {
    std::vector<fs::path> found;
    if (fs::exists(unitFile())) found.push_back(unitFile());
    if (fs::exists(back()))
      for (const auto& e : fs::directory_iterator(back()))
        if (e.path().filename().string().starts_with("KA11")) found.push_back(e.path());
    return found;
  }
  std::vector<std::string> leftOver() const {
    std::vector<std::string> found;
    for (const fs::path& folder : {qx(), rfn(), back()})
      if (fs::exists(folder))
        for (const auto& e : fs::directory_iterator(folder)) {
          const std::string name = e.path().filename().string();
          if (name.starts_with(".")) found.push_back(name);
        }
    return found;
  }
  // The pupil's runs in a file.
  static int runsIn(const fs::path& file) {
    const Bytes r = recordOf(readBytes(file), records::pupilSlot(classOne(), kPupil), records::kUnitRecordLength);
    return r.empty() ? 0 : records::decodeUnitRecord(r).study;
  }
  // A clearing killed the moment after its `nth` step `step`.
  static void killedAfter(const ShareKind& share, const std::string& step, int nth) {
    const std::vector<std::string> outcome = together({[&] {
      std::optional<platform::files::ShareFaultForTests> fault;
      share.arm(fault);
      records::ClearingStepsForTests hook(share.copyOnly, [&, seen = 0](std::string_view s) mutable {
        if (s == step && ++seen == nth) ::_exit(0);
      });
      clearAsTheScreenDoes();
    }});
    ASSERT_EQ(outcome.at(0), "ended without a word") << "the clearing was not killed after " << step;
  }
  // A play with the share's ways in force.
  static std::function<void()> on(const ShareKind& share, std::function<void()> play) {
    return [&share, play] {
      std::optional<platform::files::ShareFaultForTests> fault;
      share.arm(fault);
      records::ClearingStepsForTests hook(share.copyOnly, {});
      play();
    };
  }
};

// A clearing killed once it set the records aside, with an old backup in their way: three teachers'
// screens, three soramito-records finish and a program's start finish it at one moment. One moves; the
// others find it done, and none fails. The records lie in the backup once, the old backup under its
// date once; nothing waits set aside, and no turn is left taken.
TEST_F(ClearingRaces, SeveralMachinesFinishingOneStoppedClearingAtOnceDoItOnce) {
  for (const ShareKind& share : kShareKinds) {
    for (int trial = 0; trial < 4; ++trial) {
      SCOPED_TRACE(std::string(share.name) + " #" + std::to_string(trial));
      emptyRecordsFolder();
      for (int n = 0; n < 5 + trial; ++n) bookOneRun();
      const Bytes records = readBytes(unitFile());
      const Bytes oldBackup(500, 'o');
      writeBytes(back() / "KA11.RF", oldBackup);
      killedAfter(share, "set aside", 1);
      ASSERT_FALSE(fs::exists(unitFile()));

      const auto reader = on(share, [] {
        const std::string outcome = triedUntilDone(readAsAScreenDoes);
        if (outcome != "done") throw rt::Failure(rt::err::kOther, "reader", outcome);
      });
      const auto finish = on(share, [] { finishAsTheToolDoes(true); });
      const std::vector<std::string> outcomes =
          together({reader, reader, reader, finish, finish, finish, on(share, startAsTheProgramDoes)});
      EXPECT_EQ(outcomes, std::vector<std::string>(7, "done"));

      EXPECT_EQ(readBytes(back() / "KA11.RF"), records) << "the records in the backup";
      int recordsSeen = 0, oldSeen = 0;
      for (const fs::path& file : recordsFiles()) {
        recordsSeen += readBytes(file) == records;
        oldSeen += readBytes(file) == oldBackup;
      }
      EXPECT_EQ(recordsSeen, 1) << "the records in one place";
      EXPECT_EQ(oldSeen, 1) << "the old backup under its date, once";
      EXPECT_EQ(leftOver(), std::vector<std::string>{});
    }
  }
}

// A pupil books on and on while a teacher clears the unit again and again (every clearing's backup is
// the next one's old backup), some clearings killed after each of their steps in turn, and three
// teachers' screens, soramito-records finish and programs' starts read and finish at the same time.
// No machine fails; a clearing that moved the file never says there was none; and at the end (what
// the last killed clearing left finished) every run the pupil booked is in one file alone.
TEST_F(ClearingRaces, ClearingsRunningAndKilledAmongReadersAndAPupilLoseAndDoubleNoRun) {
  constexpr auto kPlay = std::chrono::milliseconds(1200);
  for (const ShareKind& share : kShareKinds) {
    SCOPED_TRACE(share.name);
    emptyRecordsFolder();
    bookOneRun();
    const fs::path booked = w.driveC() / "booked";
    fs::remove(booked);
    const auto forAWhile = [kPlay](const std::function<void()>& each) {
      const auto until = Clock::now() + kPlay;
      while (Clock::now() < until) each();
    };
    const auto pupil = [&, forAWhile] {
      int runs = 1;
      forAWhile([&] {
        const std::string outcome = triedUntilDone(bookOneRun);
        if (outcome != "done") throw rt::Failure(rt::err::kOther, "pupil", outcome);
        ++runs;
        std::ofstream(booked, std::ios::trunc) << runs;
      });
    };
    const auto teacher = [&, forAWhile] {
      int n = 0;
      forAWhile([&] {
        ++n;
        if (n % 2 == 0) {
          // Killed after the next of its steps in turn, the dating of its old backup among them.
          std::vector<std::string> steps = share.steps;
          steps.push_back("dated");
          const std::string step = steps[size_t(n / 2) % steps.size()];
          const std::vector<std::string> outcome = together({[&] {
            records::ClearingStepsForTests hook(share.copyOnly, [&](std::string_view s) {
              if (s == step) ::_exit(0);
            });
            clearAsTheScreenDoes();
          }});
          if (outcome.at(0) != "ended without a word" && outcome.at(0) != "done")
            throw rt::Failure(rt::err::kOther, "killed clearing", outcome.at(0));
          return;
        }
        // Nobody but a clearing takes the file from its name: one that held the pupil's runs is moved
        // by this one (a blank one that a screen made is removed, and is no records moved).
        const bool there = fs::exists(unitFile()) && runsIn(unitFile()) > 0;
        if (!clearAsTheScreenDoes() && there)
          throw rt::Failure(rt::err::kOther, "clearing", "KA11.RF なし, though it held records");
        ::usleep(20'000);
      });
    };
    const auto reader = [forAWhile] {
      forAWhile([] {
        const std::string outcome = triedUntilDone(readAsAScreenDoes);
        if (outcome != "done") throw rt::Failure(rt::err::kOther, "reader", outcome);
      });
    };
    const auto finisher = [forAWhile] { forAWhile([] { finishAsTheToolDoes(false); }); };
    const auto start = [forAWhile] { forAWhile(startAsTheProgramDoes); };
    const std::vector<std::string> outcomes = together(
        {on(share, pupil), on(share, teacher), on(share, reader), on(share, reader), on(share, reader),
         on(share, finisher), on(share, start)},
        60);
    EXPECT_EQ(outcomes, std::vector<std::string>(7, "done"));

    EXPECT_EQ(together({on(share, [] { finishAsTheToolDoes(true); })}), std::vector<std::string>{"done"});
    int runs = 0;
    std::ifstream(booked) >> runs;
    ASSERT_GT(runs, 1);
    int inFiles = 0;
    std::string where;
    for (const fs::path& file : recordsFiles()) {
      inFiles += runsIn(file);
      where += " " + file.filename().string() + ":" + std::to_string(runsIn(file));
    }
    EXPECT_EQ(inFiles, runs) << "every run in one file alone:" << where;
    EXPECT_EQ(leftOver(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace sora::test
