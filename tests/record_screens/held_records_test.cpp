// The teacher's screens meeting a record that another machine holds past the lock retry (a pupil's
// machine hung in the middle of a booking, a clearing's machine frozen): none ends the program. Each
// says on its screen that it waits for the records and goes on once they are free; Esc gives the wait
// up, the screen says what was not read or not written, nothing is half written, and the teacher is
// back where he was.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <tuple>

#include "password_set.h"
#include "platform/files/locks.h"
#include "platform/files/writes.h"
#include "record_screens/classview.h"
#include "record_screens/diagsheet.h"
#include "record_screens/menu_screens.h"
#include "record_screens/name_transfer.h"
#include "record_screens/screen_steps.h"
#include "records/booking.h"
#include "records/diagnosis.h"
#include "records/namefile.h"
#include "records/namelist.h"
#include "records/password.h"
#include "records/unitrecord.h"
#include "records_wait/wait.h"
#include "runtime/cp932.h"
#include "runtime/text.h"
#include "screens_fixture.h"
#include "support/held_record.h"

namespace sora::test {
namespace {

using records::UnitRecord;
using records::session;

const std::string kWaiting = "  " + std::string(records_wait::kWaitingForRecords);
const std::string kGiveUp = "  " + std::string(records_wait::kHowToGiveUp);
const std::string kNotRead(records_wait::kRecordsNotRead);
const std::string kRightKey = platform::key::str(platform::key::kRight);

// Grade 3, class 2 and JYOU31 as the menu's header left them; pupil 5 has records in JYOU31, in the
// first unit of the unit table, in the diagnosis file and in the name file (of class 2 and of class 3).
class HeldRecords : public ScreensTest {
protected:
  HeldRecords() {
    for (const std::string& code : {std::string("JYOU31"), firstUnit()}) {
      setUnit(code, 3, 2, 5, pupil5_);
      setUnit(code, 3, 2, 50, UnitRecord{});  // the whole block, so that no opening grows the file
    }
    setName(3, 2, 5, "ごろう");
    setName(3, 3, 5, "いつき");
    platform::RecordFile diag(records::diagnosisFilePath("c:\\QX"), records::kDiagRecordLength);
    diag.write(slot(3, 2, 50), records::encodeDiagRecord(std::string(96, '0'), 0));
  }

  // A drill's screen, where the class screen and the diagnosis screen are reached from.
  void onADrillsScreen() {
    w.pf().setDrawingSize(640, 480);
    w.pf().setFontSize(32);
    session().SAVED_FONT_SIZE = 0;
  }

  static std::string firstUnit() { return record_screens::unitCode(1); }
  static std::string unitPath(const std::string& code) { return records::unitRecordPath("c:\\QX", code); }
  Bytes files() {
    Bytes all;
    for (const std::string& code : {std::string("JYOU31"), firstUnit()}) {
      const Bytes b = readBytes(unitFile(code));
      all.insert(all.end(), b.begin(), b.end());
    }
    const Bytes names = readBytes(qx() / "name.RF");
    all.insert(all.end(), names.begin(), names.end());
    return all;
  }

  // The teacher meets a screen's wait.
  Met meet(const std::function<void()>& screen, Meeting m) { return test::meet(w, other_, screen, std::move(m)); }

  const UnitRecord pupil5_ = unitRecord(3, 1, 300, "0110", 0, 10);
  HeldRecord other_;
  const platform::files::LockRetryForTests shortRetry_{2};
};

// What another machine holds when the screen opens: record 5 of class 2 in a file, or of class 3 in
// the name file, which the names view reaches with "→".
enum class Held { Jyou31, FirstUnit, Names, NamesOfClass3, Diagnosis };
// How much of it: the record, or the whole file (a machine frozen while it clears the file).
enum class Hold { Record, WholeFile };

struct ScreenCase {
  const char* name;
  void (*screen)();
  Held held;
  std::deque<std::string> keys;  // before it meets the record; those after it, when it asks again
  bool inMenu = true;            // a screen of the records menu; else one of a drill's screens
  std::string givenUp = kNotRead;
  Hold hold = Hold::Record;
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class EveryScreen : public HeldRecords, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(EveryScreen, WaitsForAHeldRecordAndGoesBackWhenGivenUp) {
  const ScreenCase& k = GetParam();
  if (!k.inMenu) onADrillsScreen();
  const bool whole = k.hold == Hold::WholeFile;
  const auto hold = [&](const std::string& file, int64_t record, int length) {
    other_.hold(file, whole ? 1 : record, whole ? 0 : length);
  };
  switch (k.held) {
    case Held::Jyou31: hold(unitPath("JYOU31"), slot(3, 2, 5), records::kUnitRecordLength); break;
    case Held::FirstUnit: hold(unitPath(firstUnit()), slot(3, 2, 5), records::kUnitRecordLength); break;
    case Held::Names: hold(records::nameFilePath("c:\\QX"), slot(3, 2, 5), records::kNameRecordLength); break;
    case Held::NamesOfClass3: hold(records::nameFilePath("c:\\QX"), slot(3, 3, 5), records::kNameRecordLength); break;
    case Held::Diagnosis: hold(records::diagnosisFilePath("c:\\QX"), slot(3, 2, 5), records::kDiagRecordLength); break;
  }
  const Bytes before = files();
  const int waitRow = k.inMenu ? 28 : 12;
  const Met met = meet(k.screen, {k.keys, waitRow});

  EXPECT_EQ(met.waitingRows, (std::vector<std::string>{kWaiting, kGiveUp}));
  EXPECT_EQ(met.givenUpRow, "  " + k.givenUp);
  other_.free();
  EXPECT_EQ(files(), before) << "nothing written";
  EXPECT_FALSE(std::filesystem::exists(qx() / "name.txt"));
  EXPECT_FALSE(std::filesystem::exists(qx() / "REC")) << "no class log line";
  const records::Session& s = session();
  EXPECT_EQ(s.GRADE + "-" + s.CLASS + " " + s.CUR_UNIT_CODE + " " + s.LAST_UNIT_NO, "3-2 JYOU31 41")
      << "the class and unit the teacher had";
}

INSTANTIATE_TEST_SUITE_P(
    Records, EveryScreen,
    ::testing::Values(
        ScreenCase{"ClassTable", record_screens::CLASSTABLE0, Held::Jyou31, {}},
        ScreenCase{"PassTable", record_screens::PROBLEMTABLE0, Held::Jyou31, {}},
        ScreenCase{"UnitGraph", record_screens::UNITGRAPH0, Held::Jyou31, {}},
        ScreenCase{"TotalsByNumber", record_screens::NUMBERTOTALS0, Held::FirstUnit, {}},
        ScreenCase{"PupilTotals", record_screens::PUPILTOTALS0, Held::FirstUnit, {"5\r"}},
        ScreenCase{"PupilTotalsName", record_screens::PUPILTOTALS0, Held::Names, {"5\r"}},
        ScreenCase{"ClassTotals", record_screens::CLASSTOTALS0, Held::FirstUnit, {}},
        ScreenCase{"GradeTotals", record_screens::GRADETOTALS0, Held::FirstUnit, {}},
        ScreenCase{"SchoolTotals", record_screens::SCHOOLTOTALS0, Held::FirstUnit, {}},
        ScreenCase{"EditorLoad", record_screens::RECEDIT0, Held::Jyou31, {}},
        ScreenCase{"NamesViewNextClass", record_screens::NAMESVIEW0, Held::NamesOfClass3, {kRightKey}},
        ScreenCase{"NameListExport", record_screens::NAMEEXPORT0, Held::Names, {}, true,
                   "c:\\QX\\name.txt に 何も 書いていません"},
        ScreenCase{"ClassScreen", record_screens::CLASSVIEW0, Held::Jyou31, {}, false},
        ScreenCase{"DiagnosisSheet", record_screens::PERSONALREC0, Held::Diagnosis, {"5\r", "0\r"}, false},
        ScreenCase{"ClassScreenWholeFile", record_screens::CLASSVIEW0, Held::Jyou31, {}, false, kNotRead,
                   Hold::WholeFile},
        ScreenCase{"DiagnosisSheetWholeFile", record_screens::PERSONALREC0, Held::Diagnosis, {"5\r", "0\r"}, false,
                   kNotRead, Hold::WholeFile}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

// Only Esc gives a wait up: Enter, a digit or a space typed at its rows leave the screen waiting, and
// it shows the records once the other machine lets pupil 5's record of JYOU31 go.
struct KeysAtTheRows {
  const char* name;
  void (*screen)();
  std::deque<std::string> keys;  // once it shows the records
  std::string shown;             // a text of what it shows
  bool inMenu = true;
};
void PrintTo(const KeysAtTheRows& c, std::ostream* os) { *os << c.name; }

class OtherKeysAtTheRows : public HeldRecords, public ::testing::WithParamInterface<KeysAtTheRows> {};

TEST_P(OtherKeysAtTheRows, LeaveTheScreenToComeOnceTheRecordsAreFree) {
  const KeysAtTheRows& k = GetParam();
  if (!k.inMenu) onADrillsScreen();
  other_.hold(unitPath("JYOU31"), slot(3, 2, 5), records::kUnitRecordLength);
  Meeting m{k.keys, k.inMenu ? 28 : 12};
  m.freeAfter = 90;
  m.atRows = {"\r", "7", " "};
  std::string shown;
  bool givenUpShown = false;
  w.host.onPresent = [&](const platform::Canvas& c) {
    for (int r = 0; r < c.rows(); ++r) givenUpShown = givenUpShown || c.rowText(r).find(kNotRead) != std::string::npos;
  };
  m.beforeKey = [&](const std::string&) {
    if (shown.empty())
      for (int r = 0; r < w.screen().rows(); ++r) shown += w.screen().rowText(r) + "\n";
  };
  const Met met = meet(k.screen, m);
  w.host.onPresent = nullptr;

  EXPECT_EQ(met.waitingRows, (std::vector<std::string>{kWaiting, kGiveUp}));
  EXPECT_FALSE(givenUpShown) << "a key other than Esc gave the wait up";
  EXPECT_NE(shown.find(k.shown), std::string::npos) << shown;
}

INSTANTIATE_TEST_SUITE_P(
    Records, OtherKeysAtTheRows,
    ::testing::Values(KeysAtTheRows{"ClassTable", record_screens::CLASSTABLE0, {"0"}, "ごろう      5  3   1"},
                      KeysAtTheRows{"ClassScreen", record_screens::CLASSVIEW0, {"0\r"}, "3回   5分", false}),
    [](const ::testing::TestParamInfo<KeysAtTheRows>& info) { return std::string(info.param.name); });

// Given up at the first number, the diagnosis screen asks again as it asked first: no progress text
// of the opening left beside the field, the field in its own colour.
TEST_F(HeldRecords, TheDiagnosisScreenAsksForTheNumberAgainAsAtFirst) {
  onADrillsScreen();
  other_.hold(records::diagnosisFilePath("c:\\QX"), slot(3, 2, 5), records::kDiagRecordLength);
  std::vector<QImage> prompts;
  Meeting m{{"5\r", "0\r"}};
  m.beforeKey = [&](const std::string&) { prompts.push_back(w.screen().image().copy(0, 10 * 33, 640, 2 * 33)); };
  meet(record_screens::PERSONALREC0, m);
  ASSERT_EQ(prompts.size(), 2u);
  EXPECT_TRUE(prompts[1] == prompts[0]);
}

// The two ways a write that meets a held record ends: given up at once, or the record let go after
// a file server's lease.
struct Ending {
  const char* name;
  bool givesUp;
};
void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }
const auto kEndings = ::testing::Values(Ending{"GivenUp", true}, Ending{"FreedAfterALease", false});
std::string endingName(const ::testing::TestParamInfo<Ending>& info) { return info.param.name; }

// The editor's "5" meets pupil 5's record held after it wrote pupils 1 to 4. Given up, it says so and
// pupils 5 to 49 stay as they were; freed, it goes on from pupil 5, so that the pass pupil 1 booked
// on his machine while it waited is not undone by his flag written again.
class EditorSave : public HeldRecords, public ::testing::WithParamInterface<Ending> {};

TEST_P(EditorSave, GoesOnFromThePupilItStoppedAtOrSaysWhichPupilsItWrote) {
  const bool givesUp = GetParam().givesUp;
  setUnit("JYOU31", 3, 2, 1, unitRecord(2, 0, 100, "0110"));
  const auto recordOfPupil = [&](int pupil) {
    return records::decodeUnitRecord(recordOf(readBytes(unitFile("JYOU31")), slot(3, 2, pupil), 10));
  };
  // Pupil 1: exercise 2 cleared; pupil 7: exercise 3 set.
  Meeting m{{kRightKey, "-", kDown, kDown, kDown, kDown, kDown, kDown, "+", "5"}, 28};
  m.beforeKey = [&](const std::string& k) {
    if (k == "5") other_.hold(unitPath("JYOU31"), slot(3, 2, 5), records::kUnitRecordLength);
  };
  records::RunBooking pass;
  pass.row = records::BookingRow::Passed;
  pass.pupil = 1;
  pass.exercise = 2;
  pass.seconds = 40;
  if (!givesUp) {
    m.freeAfter = 90;
    m.meanwhile = [&] { EXPECT_TRUE(bookElsewhere(pass)); };
  }
  const Met met = meet(record_screens::RECEDIT0, m);
  other_.free();

  EXPECT_EQ(met.waitingRows, (std::vector<std::string>{kWaiting, kGiveUp}));
  UnitRecord pupil1 = unitRecord(2, 0, 100, "0010");
  UnitRecord pupil7 = unitRecord(0, 0, 0, givesUp ? "" : "001");
  if (!givesUp) pupil1 = records::applyBooking(pupil1, records::recordChange(pass));
  EXPECT_EQ(recordOfPupil(1), pupil1);
  EXPECT_EQ(recordOfPupil(5), pupil5_);
  EXPECT_EQ(recordOfPupil(7), pupil7);
  EXPECT_EQ(session().LAST_SAVED_NO, givesUp ? 4 : 49);
  if (givesUp) EXPECT_EQ(met.givenUpRow, "  記録は 1～4番を 書きました。5番から あとは 書いていません");
}

INSTANTIATE_TEST_SUITE_P(Records, EditorSave, kEndings, endingName);

// The name list's import meets pupil 5's name held after it stored pupil 3's. Given up, it says how
// many names it stored; freed, it goes on with pupil 5's and 7's.
class NameImport : public HeldRecords, public ::testing::WithParamInterface<Ending> {};

TEST_P(NameImport, GoesOnFromTheNameItStoppedAtOrSaysHowManyItStored) {
  const bool givesUp = GetParam().givesUp;
  const std::string list = rt::toCp932("30203=さぶろう\r\n30205=ごろう+30\r\n30207=ななこ\r\n");
  writeBytes(qx() / "name.txt", Bytes(list.begin(), list.end()));
  other_.hold(records::nameFilePath("c:\\QX"), slot(3, 2, 5), records::kNameRecordLength);
  // Freed, the import's count stands until a key.
  Meeting m{givesUp ? std::deque<std::string>{} : std::deque<std::string>{"x"}, 28};
  if (!givesUp) m.freeAfter = 90;
  records::ImportCount count;
  const Met met = meet([&] { count = record_screens::NAMEIMPORT0(); }, m);
  other_.free();

  const auto nameOf = [&](int pupil) {
    const Bytes record = recordOf(readBytes(qx() / "name.RF"), slot(3, 2, pupil), records::kNameRecordLength);
    const records::NameRecord r = records::decodeNameRecord(record);
    return rt::trim(r.name) + "+" + std::to_string(r.extra);
  };
  EXPECT_EQ(met.waitingRows, (std::vector<std::string>{kWaiting, kGiveUp}));
  EXPECT_EQ(nameOf(3), "さぶろう+0");
  EXPECT_EQ(nameOf(5), givesUp ? "ごろう+0" : "ごろう+30");
  EXPECT_EQ(nameOf(7), givesUp ? "+0" : "ななこ+0");
  EXPECT_EQ(count.taken, givesUp ? 1 : 3);
  if (givesUp) EXPECT_EQ(met.givenUpRow, "  名前記録は 1件 取り込みました。のこりは 取り込んでいません");
}

INSTANTIATE_TEST_SUITE_P(Records, NameImport, kEndings, endingName);


// A teacher walks from the password screen through the records menu to each screen that reads or
// writes records while another machine holds one of them (a pupil's machine hung in the middle of a
// booking) or the whole file (a machine frozen while it clears it, or while it adds a line to the
// class log). Each screen says that it waits, Esc gives the wait up, the screen says what it did not
// read, write or move, and the teacher is back in the menu, which "0" leaves: the program goes on.
struct Walk {
  const char* name;
  std::deque<std::string> keys;  // from the menu's first key, before the wait and after it
  std::string file;              // in the records folder
  int recordLength;
  std::string givenUp;
};
void PrintTo(const Walk& k, std::ostream* os) { *os << k.name; }

class TeacherWalk : public HeldRecords, public ::testing::WithParamInterface<std::tuple<Walk, Hold>> {
protected:
  TeacherWalk() {
    openTeachersSchool({"30205=ごろう"});
  }
};

TEST_P(TeacherWalk, EveryScreenWaitsForWhatAnotherMachineHoldsAndGoesBackToTheMenu) {
  const auto& [k, hold] = GetParam();
  const std::string file = "c:\\QX\\" + k.file;
  std::deque<std::string> keys = {"+-\r", "q", "x"};
  keys.insert(keys.end(), k.keys.begin(), k.keys.end());
  keys.push_back("0");
  Meeting m{keys, 28};
  // The other machine takes hold once the class screen has read its records and the menu is open.
  int typed = 0;
  m.beforeKey = [&](const std::string&) {
    if (++typed != 4) return;
    if (hold == Hold::Record)
      other_.hold(file, slot(3, 2, 5), k.recordLength);
    else
      other_.hold(file, 1, 0);
  };
  const Met met = meet([] { record_screens::CLASSVIEW0(); }, m);

  EXPECT_EQ(met.waitingRows, (std::vector<std::string>{kWaiting, kGiveUp}));
  EXPECT_EQ(met.givenUpRow, "  " + k.givenUp);
  std::string held = k.file;
  std::replace(held.begin(), held.end(), '\\', '/');
  EXPECT_TRUE(std::filesystem::exists(qx() / held)) << "where it was";
  EXPECT_EQ(w.screen().viewSize(), QSize(640, 480)) << "the menu was left";
  EXPECT_EQ(session().SAVED_FONT_SIZE, 0);
  const records::Session& s = session();
  EXPECT_EQ(s.GRADE + "-" + s.CLASS + " " + s.CUR_UNIT_CODE + " " + s.LAST_UNIT_NO, "3-2 JYOU31 41");
}

const std::string kUnit = "RFn\\JYOU31.RF";
const std::string kFirst = "RFn\\SU7.RF";
const int kUnitLength = records::kUnitRecordLength;
const std::string kNothingMoved = "何も 移していません";

INSTANTIATE_TEST_SUITE_P(
    Records, TeacherWalk,
    ::testing::Combine(
        ::testing::Values(
            Walk{"ClassTable", {"1", "1"}, kUnit, kUnitLength, kNotRead},
            Walk{"PassTable", {"1", "2"}, kUnit, kUnitLength, kNotRead},
            Walk{"UnitGraph", {"1", "3"}, kUnit, kUnitLength, kNotRead},
            Walk{"TotalsByNumber", {"1", "4"}, kFirst, kUnitLength, kNotRead},
            Walk{"PupilTotals", {"2", "1", "5\r"}, kFirst, kUnitLength, kNotRead},
            Walk{"ClassTotals", {"2", "2"}, kFirst, kUnitLength, kNotRead},
            Walk{"GradeTotals", {"2", "3"}, kFirst, kUnitLength, kNotRead},
            Walk{"SchoolTotals", {"2", "4"}, kFirst, kUnitLength, kNotRead},
            Walk{"Editor", {"3", "1"}, kUnit, kUnitLength, kNotRead},
            Walk{"ClearUnit", {"3", "2", "1", "5", "x"}, kUnit, kUnitLength, kNothingMoved},
            Walk{"ClearUnitFiles", {"3", "2", "2", "5", "x"}, kUnit, kUnitLength, kNothingMoved},
            Walk{"ClearAll", {"3", "2", "3", "5", "x"}, kUnit, kUnitLength, "SU7.RF を 移しました"},
            Walk{"NameImport", {"3", "3", "1", "5\r"}, "name.RF", records::kNameRecordLength, "名前記録は 何も 変えていません"},
            Walk{"NameExport", {"3", "3", "2", "5\r"}, "name.RF", records::kNameRecordLength, "c:\\QX\\name.txt に 何も 書いていません"},
            Walk{"ClearNames", {"3", "3", "3", "5", "x"}, "name.RF", records::kNameRecordLength, kNothingMoved},
            Walk{"LogView", {"4", "1"}, "REC\\3N2.txt", 1, kNotRead},
            Walk{"NamesView", {"4", "3"}, "name.RF", records::kNameRecordLength, kNotRead}),
        ::testing::Values(Hold::Record, Hold::WholeFile)),
    [](const ::testing::TestParamInfo<std::tuple<Walk, Hold>>& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) == Hold::Record ? "RecordHeld" : "WholeFileHeld");
    });

}  // namespace
}  // namespace sora::test
