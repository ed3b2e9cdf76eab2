// Moving a records file to its backup name, on every kind of share: whole or not at all, never over
// another file, never while a machine writes into it; stopped after any step (a failure, a killed
// program) the content is whole at its old place or at the new one. A record file held open while its
// file is moved away writes where the records are looked for, not into the backup.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "files/temp_drive.h"
#include "platform/files/calls.h"
#include "platform/files/failures.h"
#include "platform/files/moves.h"
#include "platform/recordfile.h"
#include "records/backup.h"
#include "support/link_refusal.h"
#include "support/share_kinds.h"

namespace sora::test {
namespace {

using namespace platform::files;
using platform::RecordFile;
using records::ClearingStepsForTests;

// Moves the records file to its backup as a clearing does; whether it was there to move.
bool backUp(const char* file, const char* backup) { return records::backUp(file, backup); }
// Finishes what a clearing of the file stopped half-way left.
void finishStopped(const char* file, const char* backup) { records::finishStoppedClearings({{file, backup}}); }

class BackupMove : public TempDrive {
protected:
  void SetUp() override {
    TempDrive::SetUp();
    fs::create_directories(c() / "QX" / "RFn");
    fs::create_directories(c() / "QX" / "RFnBack");
  }
  fs::path source() const { return c() / "QX" / "RFn" / "KA11.RF"; }
  fs::path target() const { return c() / "QX" / "RFnBack" / "KA11.RF"; }
  static constexpr const char* kSource = "c:\\QX\\RFn\\KA11.RF";
  static constexpr const char* kTarget = "c:\\QX\\RFnBack\\KA11.RF";
  // 6000 records of ten bytes, each different.
  static std::string content() {
    std::string bytes;
    for (int i = 0; i < 60000; ++i) bytes += char('A' + i % 23);
    return bytes;
  }
  fs::path aside() const { return c() / "QX" / "RFn" / ".KA11.RF.moving"; }
  void waitForWriteInProgress();
  std::vector<std::string> leftovers() const {
    std::vector<std::string> names;
    for (const fs::path& folder : {c() / "QX", c() / "QX" / "RFnBack"})
      for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().starts_with(".")) names.push_back(e.path().filename().string());
    return names;
  }
};

TEST_F(BackupMove, RenamesOrCopiesTheWholeFileAndKeepsItsTime) {
  for (const ShareKind& client : kShareKinds) {
    SCOPED_TRACE(client.name);
    writeRaw(source(), content());
    const auto written = fs::file_time_type::clock::now() - std::chrono::hours(30);
    fs::last_write_time(source(), written);
    std::vector<std::string> steps;
    {
      std::optional<ShareFaultForTests> fault;
      client.arm(fault);
      ClearingStepsForTests hook(client.copyOnly, [&](std::string_view step) { steps.emplace_back(step); });
      EXPECT_TRUE(backUp(kSource, kTarget));
    }
    EXPECT_FALSE(fs::exists(source()));
    EXPECT_EQ(readRaw(target()), content());
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(fs::last_write_time(target()) - written).count(), 0);
    EXPECT_EQ(steps, client.steps);
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(aside()));
    fs::remove(target());
  }
}

// A file at the target name is never replaced: the step that places a file there leaves both as they
// were, on every kind of share; the move of a records file then keeps that one under its date. A file
// that is not there moves nothing, and the backup there stays.
TEST_F(BackupMove, NeverReplacesATargetAndReportsAMissingSource) {
  onEveryShare([&] {
    writeRaw(source(), "new");
    writeRaw(target(), "old backup");
    EXPECT_EQ(placeAt(kSource, kTarget), Placed::TargetExists);
    EXPECT_EQ(readRaw(source()), "new");
    EXPECT_EQ(readRaw(target()), "old backup");
    EXPECT_TRUE(backUp(kSource, kTarget));
    EXPECT_EQ(readRaw(target()), "new");
    fs::remove(target());
    EXPECT_FALSE(backUp(kSource, kTarget));
    EXPECT_FALSE(fs::exists(target()));
    EXPECT_EQ(placeAt(kSource, kTarget), Placed::SourceMissing);
    for (const auto& e : fs::directory_iterator(c() / "QX" / "RFnBack")) fs::remove(e.path());
  });
}

TEST_F(BackupMove, RefusesALink) {
  writeRaw(c() / "elsewhere.RF", "x");
  fs::create_symlink(c() / "elsewhere.RF", source());
  EXPECT_EQ(failureNumber([&] { backUp(kSource, kTarget); }), 75);
  EXPECT_TRUE(fs::is_symlink(source()));
  EXPECT_FALSE(fs::exists(target()));
}

// A link at the target is no file to keep: the move is refused as a link at the file is, at once,
// whether the link leads to a file or nowhere, and whether the file would be renamed or copied.
TEST_F(BackupMove, RefusesALinkAtTheTargetAndMovesNothing) {
  writeRaw(c() / "elsewhere.RF", "kept");
  for (const bool copyOnly : {false, true})
    for (const bool dangling : {false, true}) {
      SCOPED_TRACE(std::string(copyOnly ? "copied" : "renamed") + (dangling ? ", dangling" : ", to a file"));
      ClearingStepsForTests hook(copyOnly, {});
      writeRaw(source(), "records");
      fs::create_symlink(c() / (dangling ? "missing.RF" : "elsewhere.RF"), target());
      EXPECT_TRUE(refusedAsALink([&] { backUp(kSource, kTarget); }));
      EXPECT_EQ(readRaw(source()), "records");
      EXPECT_TRUE(fs::is_symlink(target()));
      EXPECT_EQ(readRaw(c() / "elsewhere.RF"), "kept");
      EXPECT_FALSE(fs::exists(c() / "missing.RF"));
      EXPECT_EQ(leftovers(), std::vector<std::string>{});
      fs::remove(target());
    }
}

// A machine that holds a record's lock (a booking in progress) finishes before the file moves, and
// its write is in the backup.
TEST_F(BackupMove, WaitsForAWriteInProgress) {
  for (const bool copyOnly : {false, true}) {
    SCOPED_TRACE(copyOnly ? "copied" : "renamed");
    ClearingStepsForTests hook(copyOnly, {});
    waitForWriteInProgress();
    fs::remove(target());
  }
}

void BackupMove::waitForWriteInProgress() {
  writeRaw(source(), std::string(100, '\0'));
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    RecordFile file(kSource, 10);
    file.update(3, [&](platform::Bytes& r) {
      (void)!write(ready[1], "x", 1);
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      r.assign(10, 'B');
    });
    _exit(0);
  }
  char x;
  ASSERT_EQ(read(ready[0], &x, 1), 1);
  EXPECT_TRUE(backUp(kSource, kTarget));
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_EQ(readRaw(target()).substr(20, 10), std::string(10, 'B'));
  close(ready[0]);
  close(ready[1]);
}

// Stopped after each of its steps, by a failure, by the end of the program or by its share going
// away, the move has left the content whole, and never a half file; once what was left is finished (as
// the next clearing, a screen that reads the records, the start or soramito-records finish it), the
// content is at one place alone: at its old place when it had not yet left its name, else at the
// target. A share gone is told as gone, never as a full one.
TEST_F(BackupMove, StoppedAfterAnyStepLeavesTheContentInOnePlaceOnceFinished) {
  enum class Stop { Failed, Killed, ShareGone };
  for (const ShareKind& client : kShareKinds) {
    for (const std::string& stopAt : client.steps) {
      for (const Stop stop : {Stop::Failed, Stop::Killed, Stop::ShareGone}) {
        SCOPED_TRACE(std::string(client.name) + ", " + stopAt +
                     (stop == Stop::Killed ? ", killed" : stop == Stop::Failed ? ", failed" : ", share gone"));
        writeRaw(source(), content());
        std::optional<ShareFaultForTests> fault;
        client.arm(fault);
        std::optional<ShareFaultForTests> gone;
        const auto stopHere = [&](std::string_view step) {
          if (step != stopAt) return;
          if (stop == Stop::Killed) _exit(0);
          if (stop == Stop::Failed) rt::fail(67, "test", "stopped");
          // Gone for good: the wait for it to answer again, a real share's second, need not be spent
          // at each stop to judge it gone.
          gone.emplace(Fault::Gone, EIO, std::chrono::milliseconds(50));
        };
        if (stop == Stop::Killed) {
          const pid_t pid = fork();
          if (pid == 0) {
            ClearingStepsForTests hook(client.copyOnly, stopHere);
            backUp(kSource, kTarget);
            _exit(1);
          }
          int status = 0;
          waitpid(pid, &status, 0);
          EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        } else {
          ClearingStepsForTests hook(client.copyOnly, stopHere);
          int number = 0;
          std::optional<Trouble> trouble;
          try {
            backUp(kSource, kTarget);
          } catch (const ShareTrouble& f) {
            number = f.number();
            trouble = f.trouble();
          } catch (const rt::Failure& f) {
            number = f.number();
          }
          if (stop == Stop::Failed) EXPECT_EQ(number, 67);
          if (stop == Stop::ShareGone && number != 0) EXPECT_EQ(trouble, Trouble::Away) << number;
          gone.reset();
        }
        const bool atSource = fs::exists(source()), atTarget = fs::exists(target());
        EXPECT_TRUE(atSource || atTarget || fs::exists(aside()));
        for (const fs::path& p : {source(), target(), aside()})
          if (fs::exists(p)) EXPECT_EQ(readRaw(p), content()) << p;
        EXPECT_FALSE(atSource && atTarget) << "the records in two places";
        {
          ClearingStepsForTests hook(client.copyOnly, {});
          finishStopped(kSource, kTarget);
        }
        EXPECT_FALSE(fs::exists(aside()));
        EXPECT_NE(fs::exists(source()), fs::exists(target())) << "the content at one place alone";
        EXPECT_EQ(readRaw(fs::exists(source()) ? source() : target()), content());
        if (stop == Stop::Failed) EXPECT_EQ(leftovers(), std::vector<std::string>{});
        fs::remove(source());
        fs::remove(target());
        for (const auto& name : leftovers()) fs::remove(c() / "QX" / "RFnBack" / name);
      }
    }
  }
}

// A program killed after it made the placeholder of a plain rename and before the rename (a client
// that has no rename without replacing) leaves an empty file at the name: it holds no records, and the
// finishing removes it, never places it as a backup nor keeps it under a date.
TEST_F(BackupMove, APlaceholderLeftByAKilledRenameHoldsNoRecordsAndGoes) {
  const auto namesInBackups = [&] {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(target().parent_path())) names.push_back(e.path().filename().string());
    return names;
  };
  // At the set-aside name, the file still at its own.
  writeRaw(source(), content());
  writeRaw(aside(), "");
  finishStopped(kSource, kTarget);
  EXPECT_FALSE(fs::exists(aside()));
  EXPECT_FALSE(fs::exists(target())) << "no empty backup";
  EXPECT_TRUE(backUp(kSource, kTarget));
  EXPECT_EQ(readRaw(target()), content());
  fs::remove(target());
  // At the backup's name, the records set aside.
  writeRaw(aside(), content());
  writeRaw(target(), "");
  finishStopped(kSource, kTarget);
  EXPECT_EQ(readRaw(target()), content());
  EXPECT_EQ(namesInBackups(), std::vector<std::string>{"KA11.RF"}) << "no empty backup under a date";
  EXPECT_FALSE(fs::exists(aside()));
}

// A clearing killed once it had placed a copy of the set-aside records at the backup: the copy is
// known by what it holds, whether or not the client kept the time the copy was given (smbnetfs does
// not: the copy is as new as its writing); the finishing removes the set-aside name and dates nothing.
// A backup of the same bytes written before the set-aside records is an earlier lot of records that
// reads alike: it is dated, and both lots are kept.
TEST_F(BackupMove, ACopyIsKnownByWhatItHoldsAnEarlierLotThatReadsAlikeIsKept) {
  const auto writtenAt = [](const fs::path& p, time_t seconds) {
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
  };
  const time_t records = 1700000000;
  struct Case {
    const char* what;
    time_t backupWritten;
    std::vector<std::string> backups;  // RFnBack's files afterwards
  };
  const Case cases[] = {
      {"a copy that kept the records' time", records, {"KA11.RF"}},
      {"a copy made later, its time not kept", records + 30, {"KA11.RF"}},
      {"an earlier lot of the same bytes", records - 3600, {"KA11.RF", "dated"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& e : fs::directory_iterator(target().parent_path())) fs::remove(e.path());
    writeRaw(aside(), content());
    writtenAt(aside(), records);
    writeRaw(target(), content());
    writtenAt(target(), c.backupWritten);
    finishStopped(kSource, kTarget);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(target().parent_path())) {
      const std::string name = e.path().filename().string();
      names.push_back(name == "KA11.RF" ? name : "dated");
      EXPECT_EQ(readRaw(e.path()), content()) << name;
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, c.backups);
    EXPECT_FALSE(fs::exists(aside()));
  }
}

// A file server with Windows share modes will not rename or delete a file that is open (EBUSY),
// whoever holds it, this program's own hold too. Held by nobody else, the file moves: the move never
// waits on itself. Held open by another client, the move fails as a share that keeps the file busy,
// and the file is whole at its old place alone, nothing made at the target or beside; once the other
// client lets it go, it moves.
TEST_F(BackupMove, AFileTheServerKeepsBusyMovesOnceNobodyElseHasItOpen) {
  for (const ShareKind& client : kShareKinds) {
    if (!client.fault) continue;
    for (const bool copyOnly : {false, true}) {
      SCOPED_TRACE(std::string(client.name) + (copyOnly ? ", copied" : ""));
      std::optional<ShareFaultForTests> fault;
      client.arm(fault);
      ClearingStepsForTests hook(copyOnly, {});
      writeRaw(source(), content());
      {
        const int otherClient = ::open(source().c_str(), O_RDONLY);
        ASSERT_GE(otherClient, 0);
        std::optional<rt::Failure> failed;
        try {
          backUp(kSource, kTarget);
        } catch (const ShareTrouble& f) {
          EXPECT_EQ(f.trouble(), Trouble::Busy);
          failed = f;
        }
        ::close(otherClient);
        EXPECT_TRUE(failed.has_value()) << "the move said it was done";
        EXPECT_EQ(readRaw(source()), content());
        EXPECT_FALSE(fs::exists(target())) << "the unit's records in two places";
        EXPECT_FALSE(fs::exists(aside()));
        EXPECT_EQ(leftovers(), std::vector<std::string>{});
      }
      EXPECT_TRUE(backUp(kSource, kTarget)) << "once the other client lets it go";
      EXPECT_FALSE(fs::exists(source()));
      EXPECT_EQ(readRaw(target()), content());
      EXPECT_EQ(fs::hard_link_count(target()), 1u) << "a second name left behind";
      fs::remove(target());
    }
  }
}

// A target that is a second name of the file (a hard link any account can make) is the file itself:
// its records are there once, and only the first name goes, at once, on every kind of file system.
TEST_F(BackupMove, ATargetThatIsASecondNameOfTheFileKeepsItsRecordsOnce) {
  for (const ShareKind& client : kShareKinds) {
    SCOPED_TRACE(client.name);
    std::optional<ShareFaultForTests> fault;
    client.arm(fault);
    ClearingStepsForTests hook(client.copyOnly, {});
    writeRaw(source(), content());
    fs::create_hard_link(source(), target());
    EXPECT_TRUE(backUp(kSource, kTarget));
    EXPECT_FALSE(fs::exists(source()));
    EXPECT_EQ(readRaw(target()), content());
    EXPECT_EQ(fs::hard_link_count(target()), 1u);
    fs::remove(target());
  }
}

// A booking that opened the file before it was moved, and writes after, goes into a new file at the
// old place: the backup keeps what it held when it was made.
TEST_F(BackupMove, ARecordFileOpenedBeforeTheMoveWritesWhereTheRecordsAre) {
  writeRaw(source(), std::string(50, 'A'));
  RecordFile opened(kSource, 10);
  ASSERT_TRUE(backUp(kSource, kTarget));
  opened.update(2, [](platform::Bytes& r) { r.assign(10, 'B'); });
  EXPECT_EQ(readRaw(target()), std::string(50, 'A'));
  EXPECT_EQ(readRaw(source()), std::string(10, '\0') + std::string(10, 'B'));
  opened.growTo(4, platform::Bytes(10, 'C'));
  EXPECT_EQ(readRaw(source()).size(), 40u);
  EXPECT_EQ(readRaw(target()), std::string(50, 'A'));
}

// The same for a plain write of a record (the class's marker record of a booking): the backup stays
// as the clearing made it, so the time that names the next dated backup is its own.
TEST_F(BackupMove, APlainWriteAfterTheMoveLeavesTheBackupAlone) {
  writeRaw(source(), std::string(50, 'A'));
  RecordFile opened(kSource, 10);
  ASSERT_TRUE(backUp(kSource, kTarget));
  const auto backupTime = fs::last_write_time(target());
  opened.write(3, platform::Bytes(10, 'M'));
  EXPECT_EQ(readRaw(target()), std::string(50, 'A'));
  EXPECT_EQ(fs::last_write_time(target()), backupTime);
  EXPECT_EQ(readRaw(source()), std::string(20, '\0') + std::string(10, 'M'));
}

}  // namespace
}  // namespace sora::test
