// The teacher's screens while the share of the records fails: the records folder renamed away (a
// share unmounted leaves its bare mount point) or input/output errors from the server. Every screen
// that reads or writes records, the password prompt before them and the clearing say on their rows
// that the records folder cannot be reached, with its path, and wait; Esc gives up, the screen says
// what it did not do, and the teacher is back in the menu: the program goes on. Nothing is made in the
// folder's place. A clearing that meets a file the server keeps busy never leaves it in two places.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <optional>
#include <tuple>

#include "password_set.h"
#include "platform/files/calls.h"
#include "platform/files/reads.h"
#include "platform/files/writes.h"
#include "record_screens/classview.h"
#include "record_screens/menu_screens.h"
#include "record_screens/name_transfer.h"
#include "records/layout.h"
#include "records/namefile.h"
#include "records/password.h"
#include "records/unitrecord.h"
#include "records_wait/wait.h"
#include "runtime/text.h"
#include "screens_fixture.h"
#include "support/held_record.h"

namespace sora::test {
namespace {

namespace fs = std::filesystem;
using platform::files::Fault;

const std::string kNotRead(records_wait::kRecordsNotRead);
const std::string kNothingMoved = "何も 移していません";

enum class How { RenamedAway, InputOutputError };

// Grade 3, class 2 and JYOU31 as the menu's header left them; pupil 5 has records in JYOU31 and a name,
// the password is set, the class has a log and a name list lies ready.
class FailingShare : public ScreensTest {
protected:
  FailingShare() {
    w.pf().setDrawingSize(640, 480);
    w.pf().setFontSize(32);
    records::session().SAVED_FONT_SIZE = 0;
    setUnit("JYOU31", 3, 2, 5, unitRecord(3, 1, 300, "0110"));
    setUnit("JYOU31", 3, 2, 50, records::UnitRecord{});
    setName(3, 2, 5, "ごろう");
    setPassword("c:\\QX", "qx");
    fs::create_directories(qx() / "REC");
    platform::files::writeLines("c:\\QX\\REC\\3N2.txt", {"26/12/13 10:05 3年  2組   45回 120分 / 3年 かけ算"});
    platform::files::writeLines("c:\\QX\\name.txt", {"30205=ごろう"});
  }

  void fail(How how) {
    if (how == How::RenamedAway)
      fs::rename(qx(), away());
    else
      gone_.emplace(Fault::Gone, EIO);
  }
  void answerAgain() {
    gone_.reset();
    if (fs::exists(away())) fs::rename(away(), qx());
  }
  fs::path away() const { return w.driveC() / "QX.away"; }
  std::string cannotBeReached() const {
    return "  " + records::session().RECORDS_FOLDER + " " + std::string(records_wait::kCannotBeReached);
  }

  std::optional<platform::files::ShareFaultForTests> gone_;
  HeldRecord nobody_;  // no other machine holds anything here
};

// The teacher walks from the class screen through the password and the records menu to a screen, and
// the share fails as the menu opens.
struct Walk {
  const char* name;
  std::deque<std::string> keys;  // from the menu's first key, before the wait and after it
  std::string givenUp;
};
void PrintTo(const Walk& k, std::ostream* os) { *os << k.name; }

class EveryScreenOnAFailingShare : public FailingShare, public ::testing::WithParamInterface<std::tuple<Walk, How>> {};

TEST_P(EveryScreenOnAFailingShare, SaysTheFolderCannotBeReachedWaitsAndGoesBackToTheMenu) {
  const auto& [k, how] = GetParam();
  std::deque<std::string> keys = {"+-\r", "q", "x"};
  keys.insert(keys.end(), k.keys.begin(), k.keys.end());
  keys.push_back("0");
  Meeting m{keys, 28};
  m.waiting = cannotBeReached();
  int typed = 0;
  m.beforeKey = [&, how = how](const std::string&) {
    if (++typed == 4) fail(how);
  };
  bool madeWhileAway = false;
  m.meanwhile = [&] { madeWhileAway = fs::exists(qx()); };
  const Met met = meet(w, nobody_, [] { record_screens::CLASSVIEW0(); }, m);
  answerAgain();

  EXPECT_EQ(met.waitingRows, (std::vector<std::string>{cannotBeReached(),
                                                       "  " + std::string(records_wait::kWaitingForIt) + " " +
                                                           std::string(records_wait::kHowToGiveUp)}));
  EXPECT_EQ(met.givenUpRow, "  " + k.givenUp);
  if (how == How::RenamedAway) EXPECT_FALSE(madeWhileAway) << "a records folder made in place of the one away";
  EXPECT_EQ(w.screen().viewSize(), QSize(640, 480)) << "the menu was left";
  EXPECT_TRUE(fs::exists(unitFile("JYOU31")));
  EXPECT_FALSE(fs::exists(qx() / "RFnBack" / "JYOU31.RF")) << "nothing moved";
}

INSTANTIATE_TEST_SUITE_P(
    Records, EveryScreenOnAFailingShare,
    ::testing::Combine(::testing::Values(Walk{"ClassTable", {"1", "1"}, kNotRead},
                                         Walk{"SchoolTotals", {"2", "4"}, kNotRead},
                                         Walk{"Editor", {"3", "1"}, kNotRead},
                                         Walk{"ClearUnit", {"3", "2", "1", "5"}, kNothingMoved},
                                         Walk{"ClearAll", {"3", "2", "3", "5"}, kNothingMoved},
                                         Walk{"NameImport", {"3", "3", "1", "5\r"}, "名前記録は 何も 変えていません"},
                                         Walk{"NameExport", {"3", "3", "2", "5\r"}, "c:\\QX\\name.txt に 何も 書いていません"},
                                         Walk{"ClearNames", {"3", "3", "3", "5", "x"}, kNothingMoved},
                                         Walk{"LogView", {"4", "1"}, kNotRead},
                                         Walk{"NamesView", {"4", "3"}, kNotRead}),
                       ::testing::Values(How::RenamedAway, How::InputOutputError)),
    [](const ::testing::TestParamInfo<std::tuple<Walk, How>>& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) == How::RenamedAway ? "FolderRenamedAway" : "InputOutputErrors");
    });

// The class screen and the password prompt of the drills' side wait on their own rows; once the share
// answers again, after minutes, the class screen draws the class (and logs it), and the password opens
// the menu.
TEST_F(FailingShare, TheClassScreenAndThePasswordWaitUntilTheShareAnswers) {
  for (const bool atThePassword : {false, true}) {
    SCOPED_TRACE(atThePassword ? "the password prompt" : "the class screen");
    const size_t logged = platform::files::readLines("c:\\QX\\REC\\3N2.txt").size();
    if (!atThePassword) fail(How::RenamedAway);
    Meeting m{{"+-\r", "q", "x", "0"}, 12};
    // The class log's line that could not be written is said for a pause; a key ends it.
    if (atThePassword) m.keys.insert(m.keys.begin() + 1, " ");
    m.waiting = cannotBeReached();
    m.freeAfter = 150;
    m.free = [this] { answerAgain(); };
    // Typed at the class screen: the class log's line is then not written (the screen says so), and
    // the password is read while the folder is away.
    m.beforeKey = [&](const std::string& key) {
      if (key == "+-\r" && atThePassword) fail(How::RenamedAway);
    };
    m.meanwhile = [&] { EXPECT_FALSE(fs::exists(qx())); };
    meet(w, nobody_, [] { record_screens::CLASSVIEW0(); }, m);
    answerAgain();
    EXPECT_EQ(platform::files::readLines("c:\\QX\\REC\\3N2.txt").size(), logged + (atThePassword ? 0 : 1));
  }
}

// A server with Windows share modes will not let a file go while it is open, whoever has it open: the
// clearing lets go of its own hold first, so that only another client keeps it. While another client
// has the unit's file open, the clearing waits as for a busy file, and the unit's records are never in
// two places; once that client lets it go, the file moves whole, and only then is the backup that was
// there dated. Given up, both stay whole where they were: nothing was renamed, as the report says.
TEST_F(FailingShare, AClearingOfAFileAnotherClientKeepsOpenWaitsAndNeverLeavesItInTwoPlaces) {
  w.pf().setDrawingSize(800, 600);
  w.pf().setFontSize(16);
  records::session().SAVED_FONT_SIZE = 32;
  const Bytes before = readBytes(unitFile("JYOU31"));
  const Bytes oldBackup(10, 'o');
  const fs::path back = qx() / "RFnBack";
  for (const Fault fault : {Fault::Busy, Fault::SmbClient}) {
    for (const bool givesUp : {true, false}) {
      SCOPED_TRACE(std::string(fault == Fault::Busy ? "share modes" : "SMB client") + (givesUp ? ", given up" : ", let go"));
      fs::remove_all(back);
      fs::create_directories(back);
      writeBytes(back / "JYOU31.RF", oldBackup);
      const platform::files::ShareFaultForTests shareModes(fault, EBUSY);
      int otherClient = ::open(unitFile("JYOU31").c_str(), O_RDONLY);
      ASSERT_GE(otherClient, 0);
      const auto letGo = [&] {
        if (otherClient >= 0) ::close(otherClient);
        otherClient = -1;
      };
      Meeting m{{"5", "x"}, 28};
      if (!givesUp) m.keys = {"5", "x"};
      bool twice = false;
      std::vector<std::string> backupsMeanwhile;
      m.meanwhile = [&] {
        twice = readBytes(back / "JYOU31.RF") == before;
        for (const auto& e : fs::directory_iterator(back)) backupsMeanwhile.push_back(e.path().filename().string());
      };
      if (!givesUp) {
        m.freeAfter = 90;
        m.free = letGo;
      }
      const Met met = meet(w, nobody_, [] { record_screens::CLEARUNIT0(); }, m);
      letGo();
      EXPECT_FALSE(twice) << "the unit's records in RFn and in RFnBack";
      EXPECT_EQ(backupsMeanwhile, std::vector<std::string>{"JYOU31.RF"}) << "the old backup renamed while it waited";
      EXPECT_EQ(met.waitingRows.at(0), "  " + std::string(records_wait::kWaitingForRecords));
      std::vector<std::string> backups;
      for (const auto& e : fs::directory_iterator(back)) backups.push_back(e.path().filename().string());
      if (givesUp) {
        EXPECT_EQ(met.givenUpRow, "  " + kNothingMoved);
        EXPECT_EQ(readBytes(unitFile("JYOU31")), before);
        EXPECT_EQ(backups, std::vector<std::string>{"JYOU31.RF"});
        EXPECT_EQ(readBytes(back / "JYOU31.RF"), oldBackup);
      } else {
        EXPECT_FALSE(fs::exists(unitFile("JYOU31")));
        EXPECT_EQ(readBytes(back / "JYOU31.RF"), before);
        EXPECT_EQ(backups.size(), 2u) << "the old backup under its date";
        fs::rename(back / "JYOU31.RF", unitFile("JYOU31"));
      }
      EXPECT_FALSE(fs::exists(qx() / "RFn" / ".JYOU31.RF.moving"));
    }
  }
}

// The clearing's confirmation never lists the unit's file as missing ("なし") while the share is down:
// it waits for the records folder, as every screen does, and once the share answers it shows the file.
TEST_F(FailingShare, TheClearingsConfirmationWaitsForTheShareAndNeverSaysTheFileIsMissing) {
  w.pf().setDrawingSize(800, 600);
  w.pf().setFontSize(16);
  records::session().SAVED_FONT_SIZE = 32;
  for (const How how : {How::InputOutputError, How::RenamedAway}) {
    SCOPED_TRACE(how == How::RenamedAway ? "renamed away" : "input/output errors");
    fail(how);
    std::string pathLine;
    Meeting m{{"0"}, 28};
    m.waiting = cannotBeReached();
    m.freeAfter = 5;
    m.free = [this] { answerAgain(); };
    m.beforeKey = [&](const std::string&) { pathLine = w.screen().rowText(14); };
    const Met met = meet(w, nobody_, [] { record_screens::CLEARUNIT0(); }, m);
    answerAgain();
    EXPECT_EQ(met.waitingRows.at(0), cannotBeReached());
    EXPECT_EQ(rt::rtrim(pathLine), "  \\QX\\RFn\\JYOU31.RF");
    EXPECT_TRUE(fs::exists(unitFile("JYOU31")));
  }
}

// A share that turns read-only between the backup folder and the move stops the clearing with
// nothing moved, and its report says what the share does, not that a pupil uses the records.
TEST_F(FailingShare, AClearingTheShareStopsSaysWhyInItsReport) {
  w.pf().setDrawingSize(800, 600);
  w.pf().setFontSize(16);
  records::session().SAVED_FONT_SIZE = 32;
  fs::create_directories(qx() / "RFnBack");
  const Bytes before = readBytes(unitFile("JYOU31"));
  std::optional<platform::files::ShareFaultForTests> readOnly;
  std::string report;
  Meeting m{{"5", "x"}, 28};
  m.waiting = "  " + records::session().RECORDS_FOLDER + " " + std::string(records_wait::kIsReadOnly);
  m.beforeKey = [&](const std::string& key) {
    if (key == "5") readOnly.emplace(Fault::ReadOnly, EROFS);
    if (key == "x") report = w.screen().rowText(14);
  };
  meet(w, nobody_, [] { record_screens::CLEARUNIT0(); }, m);
  readOnly.reset();
  EXPECT_EQ(rt::rtrim(report), m.waiting);
  EXPECT_EQ(readBytes(unitFile("JYOU31")), before);
  EXPECT_FALSE(fs::exists(qx() / "RFnBack" / "JYOU31.RF"));
}

// --- A share that takes no writes

// What a teacher's screen that only reads shows of the records, and the keys that end it.
struct ShowingScreen {
  const char* name;
  std::function<void()> screen;
  std::vector<std::string> keys;
  std::string shown;  // somewhere on the screen once it has read, "" where it shows no text of them
};
void PrintTo(const ShowingScreen& s, std::ostream* os) { *os << s.name; }

class EveryReadingScreenOnAReadOnlyShare : public FailingShare,
                                           public ::testing::WithParamInterface<std::tuple<ShowingScreen, int>> {
protected:
  EveryReadingScreenOnAReadOnlyShare() {
    menuWindow();
    records::session().SAVED_FONT_SIZE = 32;
  }
  std::string screenText() {
    std::string all;
    for (int r = 0; r < w.screen().rows(); ++r) all += row(r) + "\n";
    return all;
  }
};

// A share mounted read-only, or served read-only (every write refused as access), keeps every record
// readable: a screen that only shows records opens its files for reading and shows them, says
// nothing of the share and makes or grows no file; only a write is told read-only. The name list's
// export reads the names, showing each line, and only its writing of name.txt is told.
TEST_P(EveryReadingScreenOnAReadOnlyShare, ShowsTheRecordsAndTellsOnlyAWrite) {
  const auto& [s, refusal] = GetParam();
  const Bytes unitBefore = readBytes(unitFile("JYOU31")), namesBefore = readBytes(qx() / "name.RF");
  const platform::files::ShareFaultForTests readOnly(Fault::ReadOnly, refusal);
  std::vector<std::string> seen;
  std::string lineShown;
  const int waits = run(s.screen, s.keys, [&](int) {
    seen.push_back(screenText());
    if (seen.size() == 1) lineShown = row(5);
  });
  ASSERT_FALSE(seen.empty());
  const bool isExport = s.shown.empty() && s.keys.size() == 1 && s.keys[0] == "x";
  for (const std::string& text : seen) {
    EXPECT_EQ(text.find(kNotRead), std::string::npos) << text;
    if (!isExport) EXPECT_EQ(text.find(records_wait::kIsReadOnly), std::string::npos) << text;
  }
  if (!s.shown.empty())
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](const std::string& t) { return t.find(s.shown) != std::string::npos; }))
        << seen.back();
  if (isExport) {
    EXPECT_NE(seen.front().find(records_wait::kIsReadOnly), std::string::npos) << "the writing of name.txt";
    EXPECT_NE(rt::trim(lineShown), "") << "no line was read";
    EXPECT_FALSE(fs::exists(qx() / "name.txt.tmp"));
  }
  EXPECT_EQ(waits, static_cast<int>(s.keys.size()));
  EXPECT_EQ(readBytes(unitFile("JYOU31")), unitBefore);
  EXPECT_EQ(readBytes(qx() / "name.RF"), namesBefore);
  EXPECT_FALSE(fs::exists(unitFile("KA11")));
}

INSTANTIATE_TEST_SUITE_P(
    Records, EveryReadingScreenOnAReadOnlyShare,
    ::testing::Combine(
        ::testing::Values(ShowingScreen{"ClassTable", record_screens::CLASSTABLE0, {"0"}, "ごろう      5  3   1"},
                          ShowingScreen{"PassTable", record_screens::PROBLEMTABLE0, {"0"}, "ごろう  0110"},
                          ShowingScreen{"Graph", record_screens::UNITGRAPH0, {"0"}, ""},
                          ShowingScreen{"TotalsByNumber", record_screens::NUMBERTOTALS0, {"0"}, ""},
                          ShowingScreen{"ClassTotals", record_screens::CLASSTOTALS0, {"0"}, ""},
                          ShowingScreen{"SchoolTotals", record_screens::SCHOOLTOTALS0, {"0"}, ""},
                          ShowingScreen{"Editor", record_screens::RECEDIT0, {kDown, kDown, kDown, kDown, "0"}, "ごろう"},
                          ShowingScreen{"NamesView", record_screens::NAMESVIEW0, {"0"}, "ごろう"},
                          ShowingScreen{"NameListExport", [] { record_screens::NAMEEXPORT0(); }, {"x"}, ""}),
        ::testing::Values(EROFS, EACCES)),
    [](const ::testing::TestParamInfo<std::tuple<ShowingScreen, int>>& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) == EROFS ? "MountedReadOnly" : "ServedReadOnly");
    });

}  // namespace
}  // namespace sora::test
