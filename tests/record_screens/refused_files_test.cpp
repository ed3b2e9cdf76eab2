// The teacher's screens and the drills' screens of the records meeting a file of the records folder
// that the teacher's account may not read or write: another account made it with a mode that lets
// no one else in (an earlier version made every file so, and an administrator may). None ends the
// program: the rows say which file or folder and what this account may not do with it, until a key;
// the screen says what it did not read, write or move, and the teacher is back where he was.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include "password_set.h"
#include "platform/files/writes.h"
#include "record_screens/classview.h"
#include "record_screens/diagsheet.h"
#include "record_screens/screen_steps.h"
#include "records/diagnosis.h"
#include "records/layout.h"
#include "records_wait/wait.h"
#include "runtime/cp932.h"
#include "screens_fixture.h"
#include "shell/booking.h"
#include "shell/screens.h"
#include "support/accounts.h"
#include "support/held_record.h"

namespace sora::test {
namespace {

namespace fs = std::filesystem;

const std::string kNotRead(records_wait::kRecordsNotRead);
const std::string kNothingMoved = "何も 移していません";
const std::string kMayNotRead = "  この アカウントでは 読めません";
const std::string kMayNotWrite = "  この アカウントでは 書けません";

// Grade 3, class 2 and JYOU31 as the menu's header left them; pupil 5 has records in JYOU31, in the
// first unit of the table and in the diagnosis file, and a name; the password is set, the class has a
// log and a name list lies ready. Everything in the records folder is the room group's to write, as
// the README has it, so the teacher's account may do all but what a case takes from it.
class RefusedFiles : public ScreensTest {
protected:
  RefusedFiles() {
    w.pf().setDrawingSize(640, 480);
    w.pf().setFontSize(32);
    records::session().SAVED_FONT_SIZE = 0;
    for (const std::string& code : {std::string("JYOU31"), record_screens::unitCode(1)}) {
      setUnit(code, 3, 2, 5, unitRecord(3, 1, 300, "0110"));
      setUnit(code, 3, 2, 50, records::UnitRecord{});
    }
    setName(3, 2, 5, "ごろう");
    platform::RecordFile diag(records::diagnosisFilePath("c:\\QX"), records::kDiagRecordLength);
    diag.write(slot(3, 2, 50), records::encodeDiagRecord(std::string(96, '0'), 0));
    setPassword("c:\\QX", "qx");
    fs::create_directories(qx() / "REC");
    platform::files::writeLines("c:\\QX\\REC\\3N2.txt", {"26/12/13 10:05 3年  2組   45回 120分 / 3年 かけ算"});
    platform::files::writeLines("c:\\QX\\name.txt", {"30205=ごろう"});
    openTheWay(qx());
    roomGroups(qx());
    for (const auto& entry : fs::recursive_directory_iterator(qx())) roomGroups(entry.path());
  }
  // What the README asks of the records folder: the room group's, every folder setgid.
  static void roomGroups(const fs::path& p) {
    ASSERT_EQ(::lchown(p.c_str(), 0, kRoomGroup), 0) << p;
    ASSERT_EQ(::chmod(p.c_str(), fs::is_directory(p) ? 02775 : 0664), 0) << p;
  }
  Met meet(const std::function<void()>& screen, Meeting m) { return test::meet(w, nobody_, screen, std::move(m)); }

  HeldRecord nobody_;  // no machine holds anything here
};

// A pupil's marks in a JYOU31.RF2 that his account made for itself (an earlier version's umask,
// rw-r--r--), with the unit's records and the names, are read by the teacher's diagnosis sheet, which
// only shows them: the sheet stands with his marks and name, and nothing is said of the files.
TEST_F(RefusedFiles, TheSheetShowsMarksThisAccountMayOnlyRead) {
  if (!canActAsAccounts()) GTEST_FAIL() << "needs root, to act as the teacher's account";
  std::string marks(96, '0');
  marks[0] = '7';  // 2 x 1
  platform::RecordFile(records::diagnosisFilePath("c:\\QX"), records::kDiagRecordLength)
      .write(slot(3, 2, 5), records::encodeDiagRecord(marks, 0));
  for (const char* made : {"RFn/JYOU31.RF", "RFn/JYOU31.RF2", "name.RF"}) ownedBy(qx() / made, kPupilA, 0644);
  std::deque<std::string> keys = {"5\r", "0\r"};
  std::string sheet;  // the screen where the number is asked again under the sheet
  std::string said;   // a row that tells of a file this account may not use
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    std::string all;
    for (int r = 0; r < w.screen().rows(); ++r) all += w.screen().rowText(r) + "\n";
    if (said.empty() && all.find("アカウントでは") != std::string::npos) said = all;
    if (keys.empty()) return;
    if (keys.size() == 1) sheet = all;
    host.type(keys.front());
    keys.pop_front();
  });
  {
    const AsAccount teacher(kTeacher);
    EXPECT_NO_THROW(record_screens::PERSONALREC0());
  }
  w.host.setResponder({});
  EXPECT_TRUE(keys.empty()) << "the screen ended early";
  EXPECT_NE(sheet.find("2の段 7"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("[ごろう"), std::string::npos) << sheet;
  EXPECT_EQ(said, "");
}

// What another account (pupil A) left in the records folder, and how: a file it made that no one else
// may read, or may read but not write; a folder that no one else may write into; the records folder
// (its folder) with the sticky bit, so that only a file's owner may rename it.
enum class Left { Unreadable, Unwritable, FolderUnwritable, StickyFolder, StickyFolderFileWritable };
struct Walk {
  const char* name;
  std::deque<std::string> keys;  // from the menu's first key
  std::string file;              // in the records folder
  Left left;
  std::string named;             // what the rows name, in the records folder
  std::string givenUp;
  std::string report = "";       // a clearing's: the first row of its report, what it could not move
};
void PrintTo(const Walk& k, std::ostream* os) { *os << k.name; }

class RefusedTeacherWalk : public RefusedFiles, public ::testing::WithParamInterface<Walk> {};

TEST_P(RefusedTeacherWalk, EveryScreenSaysWhichFileThisAccountMayNotUseAndGoesBackToTheMenu) {
  if (!canActAsAccounts()) GTEST_FAIL() << "needs root, to act as the teacher's account";
  const Walk& k = GetParam();
  std::string under = k.file;
  std::replace(under.begin(), under.end(), '\\', '/');
  const fs::path file = qx() / under;
  const auto leave = [&] {
    switch (k.left) {
      case Left::Unreadable: ownedBy(file, kPupilA, 0600); break;
      case Left::Unwritable: ownedBy(file, kPupilA, 0644); break;
      case Left::FolderUnwritable: ownedBy(file, kPupilA, 0755); break;
      case Left::StickyFolder:
        ownedBy(file, kPupilA, 0644);
        EXPECT_EQ(::chmod(file.parent_path().c_str(), 03775), 0);
        break;
      case Left::StickyFolderFileWritable:
        ownedBy(file, kPupilA, 0666);
        EXPECT_EQ(::chmod(file.parent_path().c_str(), 03775), 0);
        break;
    }
  };
  std::deque<std::string> keys = {"+-\r", "q", "x"};
  keys.insert(keys.end(), k.keys.begin(), k.keys.end());
  keys.push_back("0");
  Meeting m{keys, 28};
  m.waiting = "  c:\\QX\\" + k.named + " は";
  Met met;
  std::string report;
  {
    AsAccount teacher(kTeacher);
    // The file is left so once the class screen has read its records and the menu is open.
    int typed = 0;
    m.beforeKey = [&](const std::string&) {
      if (++typed == 4) teacher.meanwhileAsRoot(leave);
      if (w.screen().rowText(20).find(records_wait::kPressAKey) != std::string::npos) report = w.screen().rowText(14);
    };
    met = meet([] { record_screens::CLASSVIEW0(); }, m);
  }
  if (!k.report.empty()) EXPECT_EQ(report, "  c:\\QX\\" + k.report + " は " + (k.left == Left::Unreadable ? kMayNotRead : kMayNotWrite).substr(2));
  EXPECT_EQ(met.waitingRows, (std::vector<std::string>{m.waiting, k.left == Left::Unreadable ? kMayNotRead : kMayNotWrite}));
  EXPECT_EQ(met.givenUpRow, "  " + k.givenUp);
  EXPECT_TRUE(fs::exists(file)) << "where it was";
  EXPECT_EQ(w.screen().viewSize(), QSize(640, 480)) << "the menu was left";
  const records::Session& s = records::session();
  EXPECT_EQ(s.GRADE + "-" + s.CLASS + " " + s.CUR_UNIT_CODE + " " + s.LAST_UNIT_NO, "3-2 JYOU31 41");
}

const std::string kUnit = "RFn\\JYOU31.RF";
const std::string kFirst = "RFn\\SU7.RF";

INSTANTIATE_TEST_SUITE_P(
    Records, RefusedTeacherWalk,
    ::testing::Values(
        Walk{"ClassTable", {"1", "1"}, kUnit, Left::Unreadable, kUnit, kNotRead},
        Walk{"PassTable", {"1", "2"}, kUnit, Left::Unreadable, kUnit, kNotRead},
        Walk{"UnitGraph", {"1", "3"}, kUnit, Left::Unreadable, kUnit, kNotRead},
        Walk{"TotalsByNumber", {"1", "4"}, kFirst, Left::Unreadable, kFirst, kNotRead},
        Walk{"PupilTotals", {"2", "1", "5\r"}, kFirst, Left::Unreadable, kFirst, kNotRead},
        Walk{"ClassTotals", {"2", "2"}, kFirst, Left::Unreadable, kFirst, kNotRead},
        Walk{"GradeTotals", {"2", "3"}, kFirst, Left::Unreadable, kFirst, kNotRead},
        Walk{"SchoolTotals", {"2", "4"}, kFirst, Left::Unreadable, kFirst, kNotRead},
        Walk{"Editor", {"3", "1"}, kUnit, Left::Unreadable, kUnit, kNotRead},
        Walk{"EditorOfAFileItMayOnlyRead", {"3", "1", "5"}, kUnit, Left::Unwritable, kUnit, "記録は 何も 書いていません"},
        Walk{"ClearUnit", {"3", "2", "1", "5", "x"}, "RFn", Left::FolderUnwritable, "RFn", kNothingMoved, "RFn"},
        Walk{"ClearUnitOfAFileItMayNotMove", {"3", "2", "1", "5", "x"}, kUnit, Left::StickyFolder, kUnit, kNothingMoved,
             kUnit},
        Walk{"ClearAll", {"3", "2", "3", "5", "x"}, "RFn", Left::FolderUnwritable, "RFn", kNothingMoved, "RFn"},
        Walk{"NameImport", {"3", "3", "1", "5\r"}, "name.RF", Left::Unwritable, "name.RF", "名前記録は 何も 変えていません"},
        Walk{"NameExport", {"3", "3", "2", "5\r"}, "name.RF", Left::Unreadable, "name.RF",
             "c:\\QX\\name.txt に 何も 書いていません"},
        Walk{"ClearNames", {"3", "3", "3", "5", "x"}, "name.RF", Left::StickyFolder, "name.RF", kNothingMoved, "name.RF"},
        Walk{"ClearNamesItMayWrite", {"3", "3", "3", "5", "x"}, "name.RF", Left::StickyFolderFileWritable, "name.RF",
             kNothingMoved, "name.RF"},
        Walk{"LogView", {"4", "1"}, "REC\\3N2.txt", Left::Unreadable, "REC\\3N2.txt", kNotRead},
        Walk{"NamesView", {"4", "3"}, "name.RF", Left::Unreadable, "name.RF", kNotRead}),
    [](const ::testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

// The drills' screens: the class screen ("99") and its line in the class log, the diagnosis sheet
// ("98"), a pupil's load at his number and the booking of his run. Each says so on its rows below the
// screen, until a key, and what it did not read or write; the drill goes on.
struct DrillCase {
  const char* name;
  std::function<void()> screen;
  std::deque<std::string> keys;
  std::string file;  // in the records folder, as the rows name it
  Left left;
  std::string givenUp;
};
void PrintTo(const DrillCase& c, std::ostream* os) { *os << c.name; }

class RefusedDrillScreen : public RefusedFiles, public ::testing::WithParamInterface<DrillCase> {};

TEST_P(RefusedDrillScreen, SaysWhichFileThisAccountMayNotUseAndTheDrillGoesOn) {
  if (!canActAsAccounts()) GTEST_FAIL() << "needs root, to act as a pupil's account";
  const DrillCase& k = GetParam();
  std::string under = k.file;
  std::replace(under.begin(), under.end(), '\\', '/');
  ownedBy(qx() / under, kPupilA, k.left == Left::Unreadable ? 0600 : 0644);
  shared::vars().PUPIL_NO = 5;
  Meeting m{k.keys, 12};
  m.waiting = "  c:\\QX\\" + k.file + " は";
  Met met;
  {
    const AsAccount pupilB(kPupilB);
    EXPECT_NO_THROW(met = meet(k.screen, m));
  }
  EXPECT_EQ(met.waitingRows, (std::vector<std::string>{m.waiting, k.left == Left::Unreadable ? kMayNotRead : kMayNotWrite}));
  EXPECT_EQ(met.givenUpRow, "  " + k.givenUp);
}

shell::FinishedRun passOfExercise1() {
  shell::RunStart start = shell::noteRunStart();
  start.exercise = 1;
  return shell::FinishedRun(start, 30);
}

INSTANTIATE_TEST_SUITE_P(
    Records, RefusedDrillScreen,
    ::testing::Values(
        DrillCase{"ClassScreen", [] { record_screens::CLASSVIEW0(); }, {}, kUnit, Left::Unreadable, kNotRead},
        DrillCase{"ClassLog", [] { record_screens::CLASSVIEW0(); }, {"0\r"}, "REC\\3N2.txt", Left::Unwritable,
                  "クラスの記録は 書けませんでした"},
        DrillCase{"DiagnosisSheet", [] { record_screens::PERSONALREC0(); }, {"5\r", "0\r"}, "RFn\\JYOU31.RF2",
                  Left::Unreadable, kNotRead},
        DrillCase{"Load", [] { shell::loadStep(); }, {}, kUnit, Left::Unreadable, kNotRead},
        DrillCase{"Booking", [] { passOfExercise1().RFPASS0(); }, {}, kUnit, Left::Unwritable,
                  std::string(records_wait::kRunNotRecorded)}),
    [](const ::testing::TestParamInfo<DrillCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sora::test

namespace sora::test {
namespace {

// The number's prompt of the diagnosis sheet ("98" at the pupil-number prompt of JYOU31) over the
// shell's entry, while a refusal of the marks' file stands and after it: the shell's echo of "98" and
// its label are gone, so the prompt shows one label, whichever label the screens before left for the
// entries (none after the login, " 番 " after the class screen, "番" after a pupil's totals) and
// whichever the page's (kanji or kana).
TEST_F(RefusedFiles, TheSheetsNumberPromptShowsOneLabelWhileARefusalStands) {
  if (!canActAsAccounts()) GTEST_FAIL() << "needs root, to act as a pupil's account";
  ownedBy(qx() / "RFn" / "JYOU31.RF2", kPupilA, 0600);
  w.pf().setDrawingSize(640, 480);
  w.pf().setFontSize(32);
  struct Labels {
    std::string number, entry, word;
  };
  const Labels cases[] = {{" 番 ", "", "番"}, {" 番 ", " 番 ", "番"}, {" 番 ", "番", "番"}, {" ばん ", "番", "ばん"}};
  for (const Labels& k : cases) {
    SCOPED_TRACE("[" + k.number + "] [" + k.entry + "]");
    records::Session& s = records::session();
    s.CUR_UNIT_CODE = "JYOU31";
    s.KANJI_LABELS = k.word == "番" ? 1 : 0;
    s.NUMBER_LABEL = k.number;
    s.ENTRY_LABEL = k.entry;
    // The numbers typed at the prompts, a key at the refusal; the pause after it runs out.
    std::deque<std::string> keys = {"98\r", "1\r", "0\r"};
    std::vector<std::string> fields;  // the prompt's row right of its words, at every wait
    bool refused = false, answered = false;
    const AsAccount pupilB(kPupilB);
    w.host.setResponder([&](platform::fake::FakeHost& host) {
      const std::string field = w.screen().textAt(26, 10, 14);
      fields.push_back(field);
      if (w.screen().rowText(13).find("読めません") != std::string::npos) {
        refused = true;
        if (!answered) host.type("x");
        answered = true;
      } else if (field.find('_') != std::string::npos && !keys.empty()) {
        host.type(keys.front());
        keys.pop_front();
      }
    });
    shell::START0();
    shell::askNumberStep();
    w.host.setResponder({});
    EXPECT_TRUE(refused) << "no refusal stood";
    EXPECT_TRUE(keys.empty());
    for (const std::string& field : fields) {
      size_t labels = 0;
      for (size_t at = field.find(k.word); at != std::string::npos; at = field.find(k.word, at + 1)) ++labels;
      EXPECT_LE(labels, 1u) << "[" << field << "]";
    }
  }
}

}  // namespace
}  // namespace sora::test
