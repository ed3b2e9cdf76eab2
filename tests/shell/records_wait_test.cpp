// A pupil whose record another machine keeps locked past the lock retry: a machine that hung in the
// middle of a booking keeps it until the file server lets it go (its lease, 30 to 90 seconds). The
// program does not end: it says that it waits for the records and loads or books once they are free,
// however long that takes; Esc gives up, the screen says what was not done, and the program goes on.
#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/files/calls.h"
#include "platform/files/entries.h"
#include "records/namefile.h"
#include "records/password.h"
#include "records_wait/wait.h"
#include "support/held_record.h"
#include "visit_fixture.h"

namespace sora::test {
namespace {

using records::UnitRecord;

struct Keeping {
  const char* name;
  bool atLoad;     // kept from the pupil's number on; else from the start of his run on
  double seconds;  // how long the waiting screen stands before the record comes free; 0: Esc then
  std::string keysLeft = "";  // typed as the run ends, while the screen stands still at the booking
  std::vector<std::string> atRows = {};  // typed at the waiting rows, one at each look, before it is free
};
void PrintTo(const Keeping& k, std::ostream* os) { *os << k.name; }

class RecordKeptElsewhere : public VisitTest, public ::testing::WithParamInterface<Keeping> {
protected:
  // Grade 1, class 1: slot 6 is KA11. Pupil 12 has passed exercise 1 once.
  RecordKeptElsewhere() : ka11_("KA11", testUnitTitle, testUnitRun) {
    settings(1, "1", 6);
    putRecord("KA11", 1, 1, 12, before_);
  }
  // Another machine (another open file) takes pupil 12's record, as a booking does.
  void keep() { otherMachine_.hold("c:\\qx\\RFn\\KA11.RF", 12, records::kUnitRecordLength); }
  void free() { otherMachine_.free(); }
  std::function<void()> keepAt(bool now) {
    return [this, now] {
      if (now) keep();
    };
  }

  // The waiting screen once it has stood `seconds` of the program's clock.
  Pupil::Look waitingFor(double seconds) {
    return [this, seconds, since = std::optional<double>()](const platform::Canvas& c) mutable {
      if (!showsText(c, std::string(records_wait::kWaitingForRecords))) return false;
      waitingRows_ = {c.rowText(12), c.rowText(13)};
      w.keepScreen(std::string("records-waiting-") + GetParam().name);
      if (!since) since = w.host.clock();
      return w.host.clock() - *since >= seconds;
    };
  }

  const UnitRecord before_ = passedFirstOnce();
  shell::ScopedUnitEntries ka11_;
  HeldRecord otherMachine_;
  std::vector<std::string> waitingRows_;
};

TEST_P(RecordKeptElsewhere, TheProgramWaitsAndSaysSoUntilItIsFreeOrThePupilGivesUp) {
  const platform::files::LockRetryForTests shortRetry(2);
  const Keeping& k = GetParam();
  const bool givesUp = k.seconds == 0;
  const std::string givenUpText(k.atLoad ? records_wait::kRecordsNotRead : records_wait::kRunNotRecorded);
  g_play.keysLeft = k.keysLeft;
  std::vector<std::string> givenUpRows;
  double freedAt = 0;
  // Told as it shows: a visit whose wait was given up where it was to go on ends with its steps left.
  bool givenUpShown = false;
  w.host.onPresent = [&](const platform::Canvas& c) {
    if (givenUpShown || !showsText(c, givenUpText)) return;
    givenUpShown = true;
    if (!givesUp) ADD_FAILURE() << "the wait was given up: " << givenUpText;
  };
  enterUnit().when(atNumberPrompt, "12\r", keepAt(k.atLoad));
  if (!k.atLoad) pupil.when(atExercisePrompt, "5\r", keepAt(true));
  if (givesUp) {
    pupil.when(waitingFor(0), kEsc)
        .when(shows(givenUpText), "",
              [&] {
                givenUpRows = rows();
                w.keepScreen(std::string("records-given-up-") + k.name);
              })
        .when([&](const platform::Canvas& c) { return atNumberPrompt(c) && !showsText(c, givenUpText); }, "55\r");
  } else {
    for (const std::string& key : k.atRows) pupil.when(waitingFor(0), key);
    pupil.when(waitingFor(k.seconds), "", [&] {
      free();
      freedAt = w.host.clock();
    });
    if (k.atLoad) pupil.when(atExercisePrompt, "5\r");
    pupil.when(atNumberPrompt, "55\r");
  }
  runVisit();
  w.host.onPresent = nullptr;

  EXPECT_EQ(waitingRows_, (std::vector<std::string>{"  " + std::string(records_wait::kWaitingForRecords),
                                                    "  " + std::string(records_wait::kHowToGiveUp)}));
  free();
  const UnitRecord after = record("KA11", 1, 1, 12).value();
  if (givesUp) {
    EXPECT_EQ(givenUpRows.at(12), "  " + givenUpText);
    EXPECT_EQ(after, before_) << "nothing was booked";
    EXPECT_EQ(g_play.runs, k.atLoad ? 0 : 1);
  } else {
    EXPECT_GT(freedAt, 0);
    EXPECT_EQ(g_play.runs, 1);
    EXPECT_EQ(after.passes, 2) << "the run is booked";
    EXPECT_EQ(after.status.substr(0, 5), "10001");
  }
}

INSTANTIATE_TEST_SUITE_P(Records, RecordKeptElsewhere,
                         ::testing::Values(Keeping{"LoadWaitsOutALease", true, 90},
                                           Keeping{"BookingWaitsOutALease", false, 90},
                                           Keeping{"LoadGivenUp", true, 0}, Keeping{"BookingGivenUp", false, 0},
                                           // His Esc at a screen that seemed to hang is no answer to the
                                           // rows that came after it: the run is booked all the same.
                                           Keeping{"EscBeforeTheRowsIsDropped", false, 90, kEsc},
                                           // Only Esc gives the wait up: Enter, a digit or a space
                                           // typed at the rows leave it waiting for the record.
                                           Keeping{"LoadWaitsOnPastOtherKeys", true, 90, "", {"\r", "7", " "}},
                                           Keeping{"BookingWaitsOnPastOtherKeys", false, 90, "", {"\r", "7", " "}}),
                         [](const ::testing::TestParamInfo<Keeping>& info) { return std::string(info.param.name); });

// The opening of a unit's records writes its progress text, 12 cells cleared, at the start of the row
// of the pupil-number prompt, whose "(0:もどる 99:きろく)" begins at column 9. While the load waits for
// the record, and once the wait is given up, the row is as the prompt left it, pixel for pixel.
class LoadKeptElsewhere : public RecordKeptElsewhere {};

TEST_F(LoadKeptElsewhere, NoProgressTextStandsOverTheNumberPromptWhileTheLoadWaitsNorAfter) {
  const platform::files::LockRetryForTests shortRetry(2);
  const auto row11 = [&] { return w.screen().image().copy(0, 11 * 33, 640, 33); };
  QImage atPrompt, waiting, after;
  std::string promptText, waitingText, afterText;
  enterUnit()
      .when(atNumberPrompt, "12\r",
            [&] {
              atPrompt = row11();
              promptText = w.screen().rowText(11);
              keep();
            })
      .when(shows(std::string(records_wait::kWaitingForRecords)), kEsc,
            [&] {
              waiting = row11();
              waitingText = w.screen().rowText(11);
              w.keepScreen("load-waiting-prompt-row");
            })
      .when([&](const platform::Canvas& c) { return atNumberPrompt(c) && !showsText(c, std::string(records_wait::kRecordsNotRead)); },
            "55\r", [&] {
              after = row11();
              afterText = w.screen().rowText(11);
            });
  runVisit();
  EXPECT_EQ(promptText, "         (0:もどる 99:きろく)");
  EXPECT_EQ(waitingText, promptText);
  EXPECT_TRUE(waiting == atPrompt) << "nothing of the progress text stands there";
  EXPECT_EQ(afterText, promptText);
  EXPECT_TRUE(after == atPrompt);
}

// What stood in the two waiting rows is there again, pixel for pixel and cell for cell, once the
// records come free or the pupil has given up.
TEST_F(ShellTest, TheWaitingRowsAreAsTheyWereAfterwards) {
  platform::Canvas& screen = w.screen();
  screen.box(0, 12 * 33, 639, 14 * 33 - 1, 9, 9);
  screen.color(3);
  screen.locate(5, 13);
  screen.print("まえの がめん");
  const QImage rowsBefore = screen.image().copy(0, 12 * 33, 640, 2 * 33);
  const std::string textBefore = screen.rowText(13);
  struct Case {
    const char* how;
    std::string keys;
    bool got;
  };
  const std::string waiting = "  " + std::string(records_wait::kWaitingForRecords);
  for (const Case& k : {Case{"free at the third try", "", true}, Case{"Esc", kEsc, false}}) {
    SCOPED_TRACE(k.how);
    w.host.setResponder([&](platform::fake::FakeHost& host) {
      if (screen.rowText(12) == waiting) host.type(k.keys);
    });
    int tries = 0;
    const bool got = records_wait::whenRecordsFree(
        [&] {
          if (++tries < 3 || !k.got)
            rt::fail(rt::err::kAccessDenied, "test", std::string(platform::files::kHeldElsewhere));
        },
        records_wait::kRunNotRecorded);
    EXPECT_EQ(got, k.got);
    EXPECT_GE(tries, k.got ? 3 : 1);
    EXPECT_TRUE(screen.image().copy(0, 12 * 33, 640, 2 * 33) == rowsBefore);
    EXPECT_EQ(screen.rowText(13), textBefore);
  }
  w.host.setResponder({});
  int number = 0;
  try {
    records_wait::whenRecordsFree([] { rt::fail(rt::err::kDiskFull, "test", "full"); }, "");
  } catch (const rt::Failure& f) {
    number = f.number();
  }
  EXPECT_EQ(number, rt::err::kDiskFull) << "only a lock held elsewhere or a failing share is waited for";
}

// However a first try is slowed (here a share that takes 150 ms to answer each call), a wait that
// lasts longer than about a second says so within a second of its start, while the try goes on: every
// call made from the second on finds the rows standing, and the rows never flash up at a try that
// goes through sooner. The place and colours where the try's caller writes stay as they were; as
// the try goes through, the rows go, and the keys typed at them with them.
TEST_F(ShellTest, ASlowFirstTrySaysThatItWaitsWithinASecond) {
  using Clock = std::chrono::steady_clock;
  platform::Canvas& screen = w.screen();
  const QImage rowsBefore = screen.image().copy(0, 12 * 33, 640, 2 * 33);
  const std::string waiting = "  " + std::string(records_wait::kWaitingForRecords);
  std::optional<Clock::time_point> rowsStood;
  w.host.onPresent = [&](const platform::Canvas& c) {
    if (!rowsStood && c.rowText(12) == waiting) rowsStood = Clock::now();
  };
  std::vector<Clock::time_point> calls;
  const platform::files::CallWatchForTests watch([&](platform::files::CallKind) { calls.push_back(Clock::now()); });
  std::filesystem::create_directories(w.driveC() / "QX");
  platform::files::exists("c:\\QX");  // found once: each look after is one call
  screen.color(4, 0);
  screen.locate(3, 5);
  const Clock::time_point start = Clock::now();
  const bool got = records_wait::whenRecordsFree(
      [&] {
        const platform::files::ServerLag lag(std::chrono::milliseconds(150));
        for (int call = 0; call < 8; ++call) platform::files::exists("c:\\QX");
        w.pf().keyTyped(kEsc);
        EXPECT_EQ(screen.pos(), QPoint(3 * 16, 5 * 33));
        EXPECT_EQ(screen.textColor(), 4);
      },
      records_wait::kRunNotRecorded);
  w.host.onPresent = nullptr;
  EXPECT_TRUE(got);
  ASSERT_TRUE(rowsStood) << "the rows never stood";
  EXPECT_GE(*rowsStood - start, std::chrono::milliseconds(800)) << "the rows stood at a try of less than a second";
  for (const Clock::time_point call : calls)
    if (call - start >= std::chrono::seconds(1)) EXPECT_LE(*rowsStood, call) << "a call a second on found no rows";
  EXPECT_TRUE(screen.image().copy(0, 12 * 33, 640, 2 * 33) == rowsBefore);
  EXPECT_EQ(w.pf().inkey(), "") << "a key typed at the rows reached the next screen";
  EXPECT_EQ(screen.pos(), QPoint(3 * 16, 5 * 33));
  EXPECT_EQ(screen.textColor(), 4);
}

// Keys typed while the screen stood still (a pupil's Esc at a screen that seemed to hang) were typed at
// no question: the rows come after one short try for the lock, not after the whole lock retry, and
// only a key typed at them gives the wait up.
TEST_F(ShellTest, OnlyAKeyTypedAtTheWaitRowsGivesTheWaitUp) {
  w.host.type(kEsc + kEsc);
  std::vector<int> lockRetries;
  const bool got = records_wait::whenRecordsFree(
      [&] {
        lockRetries.push_back(platform::files::lockRetryMs());
        if (lockRetries.size() < 3)
          rt::fail(rt::err::kAccessDenied, "test", std::string(platform::files::kHeldElsewhere));
      },
      records_wait::kRunNotRecorded);
  EXPECT_TRUE(got) << "a key typed before the rows gave the wait up";
  EXPECT_EQ(lockRetries.size(), 3u);
  EXPECT_LT(lockRetries.front(), 1000) << "the first try waits for a lock longer than the rows may wait";
}

// The codes at a pupil's exercise prompt that write his records: the rename (88) and the teacher's
// hidden clearing of a grid unit ("+", "-", the password keys and "5"). Another machine holds the
// record each writes; Esc gives the wait up, the screen says what was not written, and the exercise
// prompt comes again. The program goes on.
struct CodeCase {
  const char* name;
  const char* code;          // the unit entered
  int slot;                  // its slot in the table of contents
  const char* heldFile;      // of c:\qx, pupil 12's record of which is held
  int recordLength;
  const char* keys;          // at the exercise prompt
  std::string_view givenUp;  // what the screen says then
};
void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

class CodeMeetsAHeldRecord : public VisitTest, public ::testing::WithParamInterface<CodeCase> {
protected:
  CodeMeetsAHeldRecord()
      : unit_(GetParam().code, std::string_view(GetParam().code).starts_with("M_") ? testGridTitle : testUnitTitle,
              testUnitRun) {
    settings(1, "1", GetParam().slot);
    putRecord(GetParam().code, 1, 1, 12, records::UnitRecord{"11" + std::string(30, '0')});
    platform::RecordFile names("c:\\qx\\name.RF", records::kNameRecordLength);
    names.write(12, records::encodeNameRecord("たろう", 0));
    records::setRecordsPassword("c:\\qx", "qx");
  }
  shell::ScopedUnitEntries unit_;
  HeldRecord other_;
};

TEST_P(CodeMeetsAHeldRecord, SaysWhatWasNotWrittenAndThePromptComesAgain) {
  const platform::files::LockRetryForTests shortRetry(2);
  const CodeCase& k = GetParam();
  const std::string held = std::string("c:\\qx\\") + k.heldFile;
  const std::string givenUp = "  " + std::string(k.givenUp);
  std::string before, waiting, givenUpRow;
  std::string progressCells;  // where the openings write their progress, while the screen waits
  w.host.answerDialog("はなこ");
  enterUnit()
      .when(atNumberPrompt, "12\r")
      .when(atExercisePrompt, k.keys,
            [&] {
              other_.hold(held, 12, k.recordLength);
              before = fileBytes(platform::files::resolve(held));
            })
      .when(shows(std::string(records_wait::kWaitingForRecords)), kEsc,
            [&] {
              waiting = w.screen().rowText(12);
              progressCells = w.screen().textAt(0, 11, 12);
            })
      .when([&](const platform::Canvas& c) { return c.rowText(12) == givenUp; }, "",
            [&] { givenUpRow = w.screen().rowText(12); })
      .when(atExercisePrompt, "0\r")
      .when(atNumberPrompt, "55\r");
  runVisit();

  EXPECT_EQ(waiting, "  " + std::string(records_wait::kWaitingForRecords));
  EXPECT_EQ(progressCells.find("RF open"), std::string::npos) << progressCells << ": over the prompt while it waits";
  EXPECT_EQ(givenUpRow, givenUp);
  other_.free();
  EXPECT_EQ(fileBytes(platform::files::resolve(held)), before) << "nothing written";
  EXPECT_EQ(g_play.runs, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Records, CodeMeetsAHeldRecord,
    ::testing::Values(CodeCase{"Rename", "KA11", 6, "name.RF", records::kNameRecordLength, "88\r",
                               records_wait::kNameNotStored},
                      CodeCase{"HiddenClearing", "M_TOBI2", 13, "RFn\\M_TOBI2.RF", records::kUnitRecordLength,
                               "+\r+-qx5", "タイムだけ 消しました"}),
    [](const ::testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sora::test
