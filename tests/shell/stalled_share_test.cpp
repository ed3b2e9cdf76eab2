// A file server that stalls: a hard NFS mount while its server restarts, an SMB client reconnecting,
// a disk that hangs. One call of a pupil's load or of his run's booking blocks for seconds, and the
// screen must not stand still meanwhile: the two rows say within a second of the wait's start that
// the program waits, a key typed before they came is no answer to them, and Esc at them (no other
// key) gives up at once. The call that comes back after the give-up changes nothing and keeps no
// lock. The call blocks here until the test lets it go (files::CallHoldForTests); the program's clock
// is the test back end's, so that every moment below is the same on any machine.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/calls.h"
#include "platform/program_end.h"
#include "platform/recordfile.h"
#include "records/layout.h"
#include "records/namefile.h"
#include "records_wait/wait.h"
#include "support/stalled_share.h"
#include "support/waits.h"
#include "visit_fixture.h"

namespace sora::test {
namespace {

using platform::files::CallHoldForTests;
using platform::files::CallKind;
using platform::files::FilesWork;
using records::UnitRecord;

const std::string kWaiting = std::string(records_wait::kWaitingForRecords);

struct Stall {
  const char* name;
  bool atLoad;        // the load at the pupil's number; else the booking of his run
  CallKind kind;      // the call on KA11.RF that blocks
  double seconds;     // how long it blocks, on the program's clock
  bool givesUp;       // Esc at the rows
  std::string keysLeft = "";  // typed as the run ends, at a screen that stands still
  bool names = false;         // the "名前有" setting: each booking writes the class's marker record first
  int nth = 1;                // the call of that kind that blocks: the marker's write is the first
  std::vector<std::string> atRows = {};  // typed at the rows while the call blocks, one at each look
};
void PrintTo(const Stall& s, std::ostream* os) { *os << s.name; }

class ShareStalls : public VisitTest, public ::testing::WithParamInterface<Stall> {
protected:
  // Grade 1, class 1: slot 6 is KA11. Pupil 12 has passed exercise 1 once.
  ShareStalls() : ka11_("KA11", testUnitTitle, testUnitRun) {
    settings(1, "1", 6);
    putRecord("KA11", 1, 1, 12, record_);
  }
  std::filesystem::path ka11() const { return platform::files::resolve("c:\\qx\\RFn\\KA11.RF"); }
  // The share stalls at the nth call of `kind` on KA11.RF from now on.
  void stallAt(CallKind kind, int nth = 1) {
    before_ = fileBytes(ka11());
    stall_.emplace(
        [kind, nth, seen = std::make_shared<int>(0)](CallKind k, std::string_view path) {
          return k == kind && path.ends_with("/KA11.RF") && ++*seen >= nth;
        },
        kLongestStall);
  }
  // At each look of the pupil's: when the stall began on the program's clock, and its end once it
  // has lasted `seconds`.
  void follow(double seconds) {
    if (!stall_) return;
    if (!heldFrom_ && stall_->holding()) heldFrom_ = w.host.elapsed();
    if (heldFrom_ && !releasedAt_ && w.host.elapsed() - *heldFrom_ >= seconds - 1e-9) {
      stall_->release();
      releasedAt_ = w.host.elapsed();
    }
  }
  Pupil::Look following(double seconds, Pupil::Look look) {
    return [this, seconds, look](const platform::Canvas& c) {
      follow(seconds);
      return look(c);
    };
  }

  const UnitRecord record_ = passedFirstOnce();
  std::string before_;  // KA11.RF as the stall began
  shell::ScopedUnitEntries ka11_;
  std::optional<CallHoldForTests> stall_;
  std::optional<double> heldFrom_, releasedAt_;
};

TEST_P(ShareStalls, TheRowsStandWithinASecondAndEscGivesUpAtOnce) {
  const Stall& k = GetParam();
  const std::string givenUpText(k.atLoad ? records_wait::kRecordsNotRead : records_wait::kRunNotRecorded);
  g_play.keysLeft = k.keysLeft;
  if (k.names) {
    settings(1, "1", 6, {"08名前[有,無]=名前有"});
    // The marker as another machine of the class left it: pupil 33 saved last.
    platform::RecordFile("c:\\qx\\RFn\\KA11.RF", records::kUnitRecordLength)
        .write(records::kBlockRecords, records::markerRecord(33));
  }
  // Told as it shows: a wait given up where it was to go on ends the visit with its steps left.
  if (!k.givesUp)
    w.host.onPresent = [givenUpText, told = std::make_shared<bool>(false)](const platform::Canvas& c) {
      if (*told || !showsText(c, givenUpText)) return;
      *told = true;
      ADD_FAILURE() << "the wait was given up: " << givenUpText;
    };
  const ScreenTimes times(w);
  bool heldAtGivingUp = false;
  size_t typedWhileHeld = 0;
  const auto at = [&](Pupil::Look look) { return following(k.seconds, std::move(look)); };
  enterUnit().when(atNumberPrompt, "12\r", [&] {
    if (k.atLoad) stallAt(k.kind, k.nth);
  });
  if (!k.atLoad) pupil.when(atExercisePrompt, "5\r", [&] { stallAt(k.kind, k.nth); });
  if (k.givesUp) {
    pupil.when(at(shows(kWaiting)), kEsc)
        .when(at(shows(givenUpText)), "", [&] { heldAtGivingUp = stall_->holding(); })
        // Once the stalled call has come back, and its work has let go of what it held.
        .when(at([&](const platform::Canvas& c) {
                return atNumberPrompt(c) && !showsText(c, givenUpText) && releasedAt_ && workEnded();
              }),
              "55\r");
  } else {
    for (const std::string& key : k.atRows)
      pupil.when(at(shows(kWaiting)), key, [&] { typedWhileHeld += stall_->holding() ? 1 : 0; });
    if (k.atLoad) pupil.when(at(atExercisePrompt), "5\r");
    pupil.when(at(atNumberPrompt), "55\r");
  }
  runVisit();

  ASSERT_TRUE(heldFrom_) << "no call blocked";
  const auto rows = times.firstHolding(kWaiting);
  ASSERT_TRUE(rows) << "the rows never stood";
  const double rowsAfter = rows->screen->at - *heldFrom_;
  RecordProperty("rowsAfterMs", int(rowsAfter * 1000 + 0.5));
  EXPECT_LE(rowsAfter, 1.0) << "the rows stood " << rowsAfter << " s after the wait began";
  EXPECT_LT(rows->screen->at, *heldFrom_ + k.seconds) << "the rows came only as the call came back";
  EXPECT_EQ(rows->screen->rows.at(13), "  " + std::string(records_wait::kHowToGiveUp));
  ASSERT_TRUE(workEnded());
  EXPECT_FALSE(lockedAnywhere(ka11())) << "a lock stands on KA11.RF";
  const UnitRecord after = record("KA11", 1, 1, 12).value();
  if (k.givesUp) {
    EXPECT_TRUE(heldAtGivingUp) << "Esc gave up only once the call came back";
    EXPECT_EQ(fileBytes(ka11()), before_) << "the call that came back after the give-up changed KA11.RF";
    EXPECT_EQ(after, record_);
    EXPECT_EQ(g_play.runs, k.atLoad ? 0 : 1);
    if (k.names) {
      const std::string marker = fileBytes(ka11()).substr(size_t(records::kBlockRecords - 1) * 10, 10);
      EXPECT_EQ(marker, std::string(reinterpret_cast<const char*>(records::markerRecord(33).data()), 10))
          << "the marker written after the give-up stands";
    }
  } else {
    EXPECT_EQ(typedWhileHeld, k.atRows.size()) << "a key meant for the rows came only once the call was back";
    EXPECT_EQ(g_play.runs, 1);
    EXPECT_EQ(after.passes, 2) << "the run is booked once the call comes back";
    EXPECT_EQ(after.status.substr(0, 5), "10001");
    // The rows went as the booking went through, no sooner.
    const auto lastRows = times.lastHolding(kWaiting);
    EXPECT_GE(lastRows->screen->at + lastRows->seconds, *releasedAt_ - kOneMoment);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Records, ShareStalls,
    ::testing::Values(
        Stall{"BookingsOpeningStalls1_5s", false, CallKind::Open, 1.5, false},
        // His Esc at a screen that seemed to hang is no answer to the rows that came after it.
        Stall{"EscBeforeTheRowsIsDropped", false, CallKind::Open, 1.5, false, kEsc + kEsc},
        Stall{"BookingsOpeningStalls4_3sGivenUp", false, CallKind::Open, 4.3, true},
        Stall{"BookingsLockStalls4_3sGivenUp", false, CallKind::Lock, 4.3, true},
        // The write itself lands after the give-up: what stood goes back before the lock goes.
        Stall{"BookingsWriteStalls4_3sGivenUp", false, CallKind::Write, 4.3, true},
        // The class's marker record, written first under the record's lock, lands after the give-up:
        // it goes back too; or it went through, and the record's write lands late: both go back.
        Stall{"MarkerWriteStalls4_3sGivenUp", false, CallKind::Write, 4.3, true, "", true, 1},
        Stall{"WriteAfterTheMarkerStalls4_3sGivenUp", false, CallKind::Write, 4.3, true, "", true, 2},
        // Only Esc gives up while the call blocks: Enter, a digit or a space at the rows leave the
        // wait on, and the load goes on or the run is booked once the call comes back.
        Stall{"BookingsOpeningStalls4_3sPastOtherKeys", false, CallKind::Open, 4.3, false, "", false, 1,
              {"\r", "7", " "}},
        Stall{"LoadStalls1_5s", true, CallKind::Open, 1.5, false},
        Stall{"LoadStalls4_3sPastOtherKeys", true, CallKind::Lock, 4.3, false, "", false, 1, {"\r", "7", " "}},
        Stall{"LoadStalls4_3sGivenUp", true, CallKind::Lock, 4.3, true}),
    [](const ::testing::TestParamInfo<Stall>& info) { return std::string(info.param.name); });

// A rename ("88") whose write to the name file blocks, given up at the rows: the write that lands
// afterwards is taken back under its lock, and the name stands as it was.
class RenameStalls : public ShareStalls {};

TEST_F(RenameStalls, GivenUpWhileItsWriteBlocksItChangesNoName) {
  platform::RecordFile("c:\\qx\\name.RF", records::kNameRecordLength).write(12, records::encodeNameRecord("たろう", 0));
  const std::filesystem::path names = platform::files::resolve("c:\\qx\\name.RF");
  const std::string notStored(records_wait::kNameNotStored);
  std::string namesBefore;
  bool heldAtGivingUp = false;
  const auto at = [&](Pupil::Look look) { return following(4.3, std::move(look)); };
  w.host.answerDialog("はなこ");
  enterUnit()
      .when(atNumberPrompt, "12\r")
      .when(atExercisePrompt, "88\r",
            [&] {
              namesBefore = fileBytes(names);
              stall_.emplace([](CallKind k, std::string_view path) { return k == CallKind::Write && path.ends_with("/name.RF"); },
                             kLongestStall);
            })
      .when(at(shows(kWaiting)), kEsc)
      .when(at(shows(notStored)), "", [&] { heldAtGivingUp = stall_->holding(); })
      .when(at([&](const platform::Canvas& c) {
              return atExercisePrompt(c) && !showsText(c, notStored) && releasedAt_ && workEnded();
            }),
            "0\r")
      .when(atNumberPrompt, "55\r");
  runVisit();
  ASSERT_TRUE(heldFrom_) << "no write blocked";
  EXPECT_TRUE(heldAtGivingUp);
  EXPECT_FALSE(lockedAnywhere(names));
  EXPECT_EQ(fileBytes(names), namesBefore) << "the late write of the name stands";
}

// The window closes while a call of the booking blocks: the program ends at once, however long the
// call blocks, and the call that comes back later changes nothing and keeps no lock. A process whose
// call never comes back ends all the same.
class StalledAtClosing : public ShareStalls {};

TEST_F(StalledAtClosing, TheProgramEndsAndTheLateCallChangesNothing) {
  const auto closeAtTheRows = [&] {
    enterUnit()
        .when(atNumberPrompt, "12\r")
        .when(atExercisePrompt, "5\r", [&] { stallAt(CallKind::Write); })
        .when(shows(kWaiting), "", [&] { w.host.closeWindow(); });
    pupil.attach(w);
  };
  // In a process of its own, the stalled call never let go: the process ends.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    closeAtTheRows();
    int status = 3;
    try {
      shell::runProgram();
    } catch (const platform::WindowClosed&) {
      status = stall_->holding() ? 0 : 4;
    } catch (...) {
    }
    std::exit(status);
  }
  ASSERT_GT(child, 0);
  int status = -1;
  const auto until = std::chrono::steady_clock::now() + kLongestStall;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      FAIL() << "the program did not end while a call of it blocked";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_FALSE(lockedAnywhere(ka11()));
  const std::string grown = fileBytes(ka11());  // as the child's load grew it
  EXPECT_EQ(record("KA11", 1, 1, 12).value(), record_);

  // Here, the call let go after the program has ended.
  closeAtTheRows();
  EXPECT_THROW(shell::runProgram(), platform::WindowClosed);
  EXPECT_TRUE(stall_->holding()) << "the program ended only once the call came back";
  stall_->release();
  ASSERT_TRUE(workEnded());
  EXPECT_FALSE(lockedAnywhere(ka11())) << "a lock stands on KA11.RF";
  EXPECT_EQ(fileBytes(ka11()), before_) << "the late write stands";
  EXPECT_EQ(before_, grown);
}

// The other files of a pupil's load and of his run's booking stall as KA11.RF does above: the name
// file and the misses of the times tables as his records are read, the grid times and the misses as
// his run is booked, and a unit's file that is not there yet as the load would make it. Each time the
// rows stand within a second of the wait's start, Esc gives up while the call still blocks, and the
// call that comes back later leaves the file as it stood and no lock on it.
struct FileStall {
  const char* name;
  const char* code;   // the unit, at `slot` of the table of contents of grade `grade`
  int grade;
  int slot;
  const char* file;   // under c:\qx: the file whose first call of `kind` blocks
  CallKind kind;
  bool atLoad;        // the load at the pupil's number; else the booking of his run
  std::string_view givenUp;
  bool fileStands = true;  // else the file is not there as the call blocks, and the load would make it
};
void PrintTo(const FileStall& s, std::ostream* os) { *os << s.name; }

class FileStalls : public VisitTest, public ::testing::WithParamInterface<FileStall> {
protected:
  FileStalls()
      : unit_(GetParam().code, std::string_view(GetParam().code).starts_with("M_") ? testGridTitle : testUnitTitle,
              testUnitRun) {
    settings(GetParam().grade, "1", GetParam().slot, {"08名前[有,無]=名前有"});
    platform::RecordFile("c:\\qx\\name.RF", records::kNameRecordLength).write(12, records::encodeNameRecord("たろう", 0));
  }
  std::filesystem::path file() const { return platform::files::resolve(std::string("c:\\qx\\") + GetParam().file); }
  void stallNow() {
    const std::string_view name(GetParam().file);
    const std::string tail = "/" + std::string(name.substr(name.rfind('\\') + 1));
    before_ = fileBytes(file());
    stoodBefore_ = std::filesystem::exists(file());
    stall_.emplace([kind = GetParam().kind, tail](CallKind k, std::string_view path) {
      return k == kind && path.ends_with(tail);
    }, kLongestStall);
  }
  // As ShareStalls: the stall's start on the program's clock, and its end once it has lasted `seconds`.
  Pupil::Look following(double seconds, Pupil::Look look) {
    return [this, seconds, look](const platform::Canvas& c) {
      if (stall_ && !heldFrom_ && stall_->holding()) heldFrom_ = w.host.elapsed();
      if (heldFrom_ && !releasedAt_ && w.host.elapsed() - *heldFrom_ >= seconds - 1e-9) {
        stall_->release();
        releasedAt_ = w.host.elapsed();
      }
      return look(c);
    };
  }

  shell::ScopedUnitEntries unit_;
  // The names a start read are never kept: the name file is opened at every load.
  const records::NamesSettleForTests neverSettled_{std::chrono::hours(1)};
  std::string before_;
  bool stoodBefore_ = false;
  std::optional<CallHoldForTests> stall_;
  std::optional<double> heldFrom_, releasedAt_;
};

TEST_P(FileStalls, TheRowsStandWithinASecondAndEscGivesUpAtOnce) {
  const FileStall& k = GetParam();
  const std::string givenUp(k.givenUp);
  if (k.code == std::string_view("JYOU31")) g_play.raiseMark = 0;  // a miss to book
  const ScreenTimes times(w);
  bool heldAtGivingUp = false;
  const auto at = [&](Pupil::Look look) { return following(4.3, std::move(look)); };
  enterUnit();
  if (k.atLoad && k.fileStands) {
    // A first load makes what a load makes; the next one stalls.
    pupil.when(atNumberPrompt, "12\r").when(atExercisePrompt, "0\r");
  }
  pupil.when(atNumberPrompt, "12\r", [&] {
    if (k.atLoad) stallNow();
  });
  if (!k.atLoad) pupil.when(atExercisePrompt, "1\r", [&] { stallNow(); });
  pupil.when(at(shows(kWaiting)), kEsc)
      .when(at(shows(givenUp)), "", [&] { heldAtGivingUp = stall_->holding(); })
      .when(at([&](const platform::Canvas& c) {
              return atNumberPrompt(c) && !showsText(c, givenUp) && releasedAt_ && workEnded();
            }),
            "55\r");
  runVisit();

  ASSERT_TRUE(heldFrom_) << "no call blocked";
  EXPECT_EQ(stoodBefore_, k.fileStands);
  const auto rows = times.firstHolding(kWaiting);
  ASSERT_TRUE(rows) << "the rows never stood";
  const double rowsAfter = rows->screen->at - *heldFrom_;
  EXPECT_LE(rowsAfter, 1.0) << "the rows stood " << rowsAfter << " s after the wait began";
  EXPECT_TRUE(heldAtGivingUp) << "Esc gave up only once the call came back";
  ASSERT_TRUE(workEnded());
  EXPECT_EQ(FilesWork::unfinished(), 0);
  EXPECT_EQ(std::filesystem::exists(file()), k.fileStands) << "the work given up left its file made";
  EXPECT_FALSE(lockedAnywhere(file())) << "a lock stands on " << k.file;
  EXPECT_EQ(fileBytes(file()), before_) << "the call that came back after the give-up changed " << k.file;
  EXPECT_EQ(g_play.runs, k.atLoad ? 0 : 1);
  if (!k.atLoad) EXPECT_EQ(record(k.code, k.grade, 1, 12).value().passes, 1) << "the run itself is booked";
}

INSTANTIATE_TEST_SUITE_P(
    Records, FileStalls,
    ::testing::Values(
        FileStall{"GridTimesWriteStalls", "M_TOBI2", 1, 13, "RFn\\M_TOBI2.RF3", CallKind::Write, false,
                  records_wait::kTimeNotRecorded},
        FileStall{"GridTimesLockStalls", "M_TOBI2", 1, 13, "RFn\\M_TOBI2.RF3", CallKind::Lock, false,
                  records_wait::kTimeNotRecorded},
        FileStall{"MissesWriteStalls", "JYOU31", 3, 41, "RFn\\JYOU31.RF2", CallKind::Write, false,
                  records_wait::kMissesNotRecorded},
        FileStall{"MissesLockStalls", "JYOU31", 3, 41, "RFn\\JYOU31.RF2", CallKind::Lock, false,
                  records_wait::kMissesNotRecorded},
        FileStall{"NamesOpeningStallsAtLoad", "KA11", 1, 6, "name.RF", CallKind::Open, true,
                  records_wait::kRecordsNotRead},
        FileStall{"MissesOpeningStallsAtLoad", "JYOU31", 3, 41, "RFn\\JYOU31.RF2", CallKind::Open, true,
                  records_wait::kRecordsNotRead},
        // Given up before its opening made the unit's file: the file it makes late goes again.
        FileStall{"MissingUnitFileOpeningStallsAtLoad", "KA11", 1, 6, "RFn\\KA11.RF", CallKind::Open, true,
                  records_wait::kRecordsNotRead, false}),
    [](const ::testing::TestParamInfo<FileStall>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sora::test
