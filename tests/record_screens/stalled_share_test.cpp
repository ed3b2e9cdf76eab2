// The teacher's screens on a file server that stalls: a hard NFS mount while its server restarts, an
// SMB client reconnecting, a disk that hangs. One call of a screen's file work blocks for as long as
// the test holds it (files::CallHoldForTests), and the screen must not stand still meanwhile: within a
// second of the wait's start, on the program's clock (the test back end's), the two rows say that it
// waits; Esc at them gives up at once, and the teacher is back where he was while the call still
// blocks. The call let go afterwards changes nothing in the records and leaves no lock, nor the
// records folder's turn.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "password_set.h"
#include "platform/files/calls.h"
#include "platform/files/writes.h"
#include "record_screens/classview.h"
#include "record_screens/diagsheet.h"
#include "record_screens/screen_steps.h"
#include "records/backup.h"
#include "records/diagnosis.h"
#include "records/namefile.h"
#include "records/unitrecord.h"
#include "records_wait/wait.h"
#include "screens_fixture.h"
#include "support/stalled_share.h"

namespace sora::test {
namespace {

using platform::files::CallHoldForTests;
using platform::files::CallKind;
using platform::files::FilesWork;
using records::session;

const std::string kWaiting = "  " + std::string(records_wait::kWaitingForRecords);
const std::string kGiveUp = "  " + std::string(records_wait::kHowToGiveUp);
const std::string kNotRead(records_wait::kRecordsNotRead);
const std::string kEscKey = platform::key::kEscStr;

// A teacher's way to a screen from the class screen (the lesson's "+-", the password "qx"), and the
// call of its file work that blocks: its kind, on the file that ends so. Or a screen of the drills'
// window met at once, its keys typed as they stand (`drill`).
struct Stall {
  const char* name;
  std::deque<std::string> keys;  // from the menu's first key; "0" leaves the menu after them
  CallKind kind;
  std::string file;
  std::string givenUp = kNotRead;
  void (*drill)() = nullptr;  // the screen, stalled from its start: the class screen's own read
};
void PrintTo(const Stall& s, std::ostream* os) { *os << s.name; }

class StalledScreens : public ScreensTest, public ::testing::WithParamInterface<Stall> {
protected:
  // Grade 3, class 2 and JYOU31 as the menu's header left them; pupil 5 has records in JYOU31, in the
  // first unit of the unit table, in the diagnosis file and in the name file.
  StalledScreens() {
    for (const std::string& code : {std::string("JYOU31"), record_screens::unitCode(1)}) {
      setUnit(code, 3, 2, 5, unitRecord(3, 1, 300, "0110", 0, 10));
      setUnit(code, 3, 2, 50, records::UnitRecord{});
    }
    setName(3, 2, 5, "ごろう");
    platform::RecordFile diag(records::diagnosisFilePath("c:\\QX"), records::kDiagRecordLength);
    diag.write(slot(3, 2, 50), records::encodeDiagRecord(std::string(96, '0'), 0));
    openTeachersSchool({"30205=ごろう", "30207=ななこ"});
  }

  // Every file of the records folder, byte for byte, by its path there.
  std::map<std::string, Bytes> recordsFolder() const {
    std::map<std::string, Bytes> all;
    for (const auto& e : std::filesystem::recursive_directory_iterator(qx()))
      if (e.is_regular_file()) all[std::filesystem::relative(e.path(), qx()).string()] = readBytes(e.path());
    return all;
  }
};

TEST_P(StalledScreens, TheRowsStandWithinASecondEscGoesBackAndTheLateCallChangesNothing) {
  const Stall& k = GetParam();
  const std::string ending = [&] {
    std::string tail = k.file;
    std::replace(tail.begin(), tail.end(), '\\', '/');
    return "/" + tail;
  }();
  std::optional<CallHoldForTests> stall;
  std::map<std::string, Bytes> before;  // as the wait was given up
  const auto arm = [&] {
    stall.emplace([kind = k.kind, ending](CallKind c, std::string_view path) { return c == kind && path.ends_with(ending); },
                  kLongestStall);
  };
  std::deque<std::string> keys = k.keys;
  if (!k.drill) {
    keys = {"+-\r", "q", "x"};
    keys.insert(keys.end(), k.keys.begin(), k.keys.end());
    keys.push_back("0");
  }
  const int waitRow = k.drill ? 12 : 28;
  const auto row = [&](int r) { return w.screen().rowText(r); };
  int typed = 0;
  double lastKeyAt = w.host.clock();
  std::optional<double> rowsAt;
  std::vector<std::string> rows;
  std::string givenUpRow;
  bool heldAtGivingUp = false, heldAtTheEnd = false;
  if (k.drill) arm();
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    if (row(waitRow) == kWaiting) {
      if (!rowsAt) {
        rowsAt = w.host.clock();
        rows = {row(waitRow), row(waitRow + 1)};
        w.keepScreen("stalled-share-waiting");
      }
      host.type(kEscKey);
      return;
    }
    if (rowsAt && givenUpRow.empty()) {
      // Until the words of the give-up stand where the rows stood.
      if (row(waitRow).find_first_not_of(' ') == std::string::npos) return;
      givenUpRow = row(waitRow);
      heldAtGivingUp = stall && stall->holding();
      // What the screen did before it was given up (every unit's clearing moved SU7.RF) stays.
      before = recordsFolder();
      return;
    }
    if (rowsAt && row(waitRow) == givenUpRow) return;  // the words stand until their pause ends
    // A screen that seems to hang is watched, not typed at.
    if (stall && stall->holding() && !rowsAt) return;
    if (keys.empty()) return;
    // The menu is open once the class screen has read its records: the share stalls from now on.
    if (++typed == 4 && !k.drill) arm();
    lastKeyAt = w.host.clock();
    host.type(keys.front());
    keys.pop_front();
  });
  try {
    (k.drill ? k.drill : record_screens::CLASSVIEW0)();
  } catch (const platform::fake::ScriptDry& e) {
    std::string shown;
    for (int r = 0; r < w.screen().rows(); ++r) shown += w.screen().rowText(r) + "\n";
    ADD_FAILURE() << e.what() << " after " << typed << " keys (" << keys.size() << " left), rows "
                  << (rowsAt ? "stood" : "never stood") << ", the screen:\n" << shown;
  }
  w.host.setResponder({});
  heldAtTheEnd = stall && stall->holding();
  ASSERT_TRUE(stall.has_value());
  stall->release();
  ASSERT_TRUE(workEnded());

  EXPECT_TRUE(keys.empty()) << "keys left: the screen ended early";
  ASSERT_TRUE(rowsAt) << "the rows never stood";
  EXPECT_LE(*rowsAt - lastKeyAt, 1.0) << "the rows stood " << *rowsAt - lastKeyAt << " s after the wait began";
  EXPECT_EQ(rows, (std::vector<std::string>{kWaiting, kGiveUp}));
  EXPECT_EQ(givenUpRow, "  " + k.givenUp);
  EXPECT_TRUE(heldAtGivingUp) << "Esc gave up only once the call came back";
  EXPECT_TRUE(heldAtTheEnd) << "the teacher was back only once the call came back";
  // Where he was: the class and unit he had, the drills' window.
  const records::Session& s = session();
  EXPECT_EQ(s.GRADE + "-" + s.CLASS + " " + s.CUR_UNIT_CODE + " " + s.LAST_UNIT_NO, "3-2 JYOU31 41");
  EXPECT_EQ(s.SAVED_FONT_SIZE, 0) << "the menu was left";
  // The call let go: nothing of the records changed, no lock stands, no turn is kept.
  std::map<std::string, Bytes> after = recordsFolder();
  after.erase("REC/3N2.txt");  // the lesson's own line as the class screen ends
  before.erase("REC/3N2.txt");
  // A clearing's work had the records folder's turn as it was given up, and let it go as it ended.
  before.erase(".clearing");
  EXPECT_FALSE(std::filesystem::exists(qx() / ".clearing")) << "the records folder's turn is kept";
  EXPECT_EQ(after.size(), before.size());
  for (const auto& [path, bytes] : before) {
    const auto there = after.find(path);
    if (there == after.end())
      ADD_FAILURE() << path << " is gone";
    else
      EXPECT_TRUE(there->second == bytes) << path << " changed";
  }
  for (const auto& [path, bytes] : after) {
    EXPECT_TRUE(before.count(path)) << path << " was made";
    EXPECT_FALSE(lockedAnywhere(qx() / path)) << "a lock stands on " << path;
  }
}

const std::string kUnit = "RFn\\JYOU31.RF";
const std::string kFirst = "RFn\\" + std::string("SU7.RF");
const std::string kNames = "name.RF";
const std::string kNothingMoved = "何も 移していません";

INSTANTIATE_TEST_SUITE_P(
    Records, StalledScreens,
    ::testing::Values(
        Stall{"ClassScreen", {}, CallKind::Read, kUnit, kNotRead, record_screens::CLASSVIEW0},
        // Pupil 5's sheet: his name read with his marks. Given up, the number is asked again.
        Stall{"DiagnosisSheet", {"5\r", "0\r"}, CallKind::Read, kNames, kNotRead, record_screens::PERSONALREC0},
        Stall{"ClassTable", {"1", "1"}, CallKind::Read, kUnit},
        Stall{"ClassTableNames", {"1", "1"}, CallKind::Lock, kNames},
        Stall{"PassTable", {"1", "2"}, CallKind::Read, kUnit},
        Stall{"UnitGraph", {"1", "3"}, CallKind::Read, kUnit},
        Stall{"TotalsByNumber", {"1", "4"}, CallKind::Read, kFirst},
        Stall{"PupilTotals", {"2", "1", "5\r"}, CallKind::Read, kFirst},
        Stall{"ClassTotals", {"2", "2"}, CallKind::Read, kFirst},
        Stall{"GradeTotals", {"2", "3"}, CallKind::Read, kFirst},
        Stall{"SchoolTotals", {"2", "4"}, CallKind::Read, kFirst},
        Stall{"EditorLoad", {"3", "1"}, CallKind::Read, kUnit},
        // Pupil 1's exercise 2 set, "5": the write that lands after the give-up is put back.
        Stall{"EditorSave", {"3", "1", kRight, "+", "5"}, CallKind::Write, kUnit, "記録は 何も 書いていません"},
        Stall{"ClearUnit", {"3", "2", "1", "5", "x"}, CallKind::Lock, kUnit, kNothingMoved},
        Stall{"ClearAll", {"3", "2", "3", "5", "x"}, CallKind::Lock, kUnit, "SU7.RF を 移しました"},
        Stall{"NameImport", {"3", "3", "1", "5\r"}, CallKind::Write, kNames, "名前記録は 何も 変えていません"},
        Stall{"NameExport", {"3", "3", "2", "5\r"}, CallKind::Read, kNames, "c:\\QX\\name.txt に 何も 書いていません"},
        Stall{"ClearNames", {"3", "3", "3", "5", "x"}, CallKind::Lock, kNames, kNothingMoved},
        Stall{"LogView", {"4", "1"}, CallKind::Read, "REC\\3N2.txt"},
        Stall{"NamesView", {"4", "3"}, CallKind::Read, kNames}),
    [](const ::testing::TestParamInfo<Stall>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sora::test
