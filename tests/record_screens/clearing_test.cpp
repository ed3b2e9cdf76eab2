// Clearing records into backups: each item with and without files, JYOU31's diagnosis file moved with
// its records and the timing file left, RFnBack made only on "5", a backup already there kept under a
// dated name, the name clearing's pauses, any other key moving nothing, and a move stopped after any
// of its steps losing no record.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <optional>

#include "platform/files/calls.h"
#include "platform/files/locks.h"
#include "record_screens/menu_screens.h"
#include "records/backup.h"
#include "records/layout.h"
#include "runtime/failure.h"
#include "screens_fixture.h"
#include "support/failure_number.h"
#include "support/held_record.h"
#include "support/printing.h"
#include "support/share_kinds.h"

namespace sora::test {
namespace {

using records::session;
namespace fs = std::filesystem;

const std::string kEsc = platform::key::kEscStr;

class Clearing : public ScreensTest {
protected:
  Clearing() {
    w.screen().color(7, 0);  // as the clearing sub-menu leaves them
    setUnit("JYOU31", 3, 2, 1, unitRecord(3, 1, 100, "1"));
    setUnit("KA11", 3, 2, 5, unitRecord(1, 0, 20, "01"));
    writeBytes(rfn() / "JYOU31.RF2", Bytes(100, '5'));
    writeBytes(rfn() / "JYOU31.RF3", Bytes(32, 7));
    setName(3, 2, 1, "たろう");
    jyou31 = readBytes(unitFile("JYOU31"));
    ka11 = readBytes(unitFile("KA11"));
    names = readBytes(qx() / "name.RF");
  }
  fs::path back() const { return qx() / "RFnBack"; }
  // The files of a folder, sorted.
  static std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> found;
    if (!fs::exists(folder)) return found;
    for (const auto& e : fs::directory_iterator(folder)) found.push_back(e.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
  }
  // Sets a file's modification time to a local date and time, and returns its stamp as the dated
  // backups name it.
  static std::string setWritten(const fs::path& file, int year, int month, int day, int hour, int minute) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_isdst = -1;
    const std::time_t when = std::mktime(&t);
    const struct timespec times[2] = {{when, 0}, {when, 0}};
    EXPECT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d00", year, month, day, hour, minute);
    return stamp;
  }
  Bytes jyou31, ka11, names;
};

// --- Item 1: the current unit

TEST_F(Clearing, ItemOneMovesTheUnitsFilesOnFive) {
  run(record_screens::CLEARUNIT0, {"5", "x"}, [&](int) { w.keepScreen("clearing-unit"); });
  EXPECT_EQ(menu().CLEAR_MODE, "単元");
  EXPECT_EQ(filesIn(back()), (std::vector<std::string>{"JYOU31.RF", "JYOU31.RF2"}));
  EXPECT_EQ(readBytes(back() / "JYOU31.RF"), jyou31);
  EXPECT_EQ(readBytes(back() / "JYOU31.RF2"), Bytes(100, '5'));
  EXPECT_EQ(filesIn(rfn()), (std::vector<std::string>{"JYOU31.RF3", "KA11.RF"})) << "the timing file stays";
}

// A FUSE SMB client fails looks with EIO for a moment while another machine books into the folder
// (here the first looks at the records folder and at the set-aside names of the unit's files, more
// of them than a look is quickly asked again): the share answers all the while, so the clearing
// never says that the records folder cannot be reached, and no wait comes before the confirmation to
// take its key: "5" moves the unit's files.
TEST_F(Clearing, AMomentOfEioNeverSaysTheShareGoneNorTakesTheConfirmationsKey) {
  const std::string folder = qx().string(), aside = (rfn() / ".").string();
  int failed = 0;
  bool saidGone = false;
  w.host.onPresent = [&](const platform::Canvas& c) {
    for (int r = 0; r < c.rows(); ++r)
      saidGone = saidGone || c.rowText(r).find(records_wait::kCannotBeReached) != std::string::npos;
  };
  {
    const platform::files::LostAnswersForTests moment(
        [&](platform::files::CallKind kind, std::string_view path) {
          const bool look = kind == platform::files::CallKind::Lookup && (path == folder || path.starts_with(aside));
          if (!look || failed >= 12) return platform::files::LostAs::None;
          ++failed;
          return platform::files::LostAs::WithoutDoing;
        },
        EIO);
    run(record_screens::CLEARUNIT0, {"5", "x"});
  }
  w.host.onPresent = {};
  EXPECT_EQ(failed, 12) << "the looks were never failed so";
  EXPECT_FALSE(saidGone) << "the records folder said unreachable";
  EXPECT_EQ(filesIn(back()), (std::vector<std::string>{"JYOU31.RF", "JYOU31.RF2"})) << "the confirmation's key taken";
}

// Each clearing of records says before the key whose records move: the unit's of every grade and class
// (its file holds them all) and which files, or every unit's (the tables' diagnosis file only where
// it moves); "なし" where the unit has none. Done, it
// says what it moved and where that lies now, or "なし" where nothing was there, until a key: the menu
// comes back only then. The confirmation's line goes with its question answered.
TEST_F(Clearing, EachConfirmationSaysWhatMovesAndTheScreenThenSaysWhatMovedUntilAKey) {
  setUnit("SU7", 3, 2, 1, unitRecord(1, 0, 1));
  struct Case {
    const char* name;
    std::function<void()> clearing;
    const char* mode;
    const char* unit;
    std::vector<std::string> confirmation;  // rows 12 to 16
    std::vector<std::string> report;        // rows 14 to 16 and 20
    bool noRecords = false;                 // every record file taken away first
  };
  const std::string key = "  " + std::string(records_wait::kPressAKey);
  const Case cases[] = {
      {"one unit", record_screens::CLEARUNIT0, "", "JYOU31",
       {"", "  消去 単元 「かけ算 ３年生」 全学年 全組の 記録", "  \\QX\\RFn\\JYOU31.RF と JYOU31.RF2", "", ""},
       {"  JYOU31.RF と JYOU31.RF2 を 移しました", "  c:\\QX\\RFnBack に あります", key}},
      {"one unit, none", record_screens::CLEARUNIT0, "", "KA12",
       {"", "  消去 単元 「かけ算 ３年生」 全学年 全組の 記録", "  \\QX\\RFn\\KA12.RF なし", "", ""},
       {"  c:\\QX\\RFn\\KA12.RFなし", "", key}},
      {"the unit's files", record_screens::CLEARALL0, "単元", "JYOU31",
       {"  単元 消去 「かけ算 ３年生」 全学年 全組の 記録", "", "  c:\\QX\\RFn\\JYOU31.RF と JYOU31.RF2", "",
        "  c:\\QX\\RFnBack に バックアップします"},
       {"  JYOU31.RF と JYOU31.RF2 を 移しました", "  c:\\QX\\RFnBack に あります", key}},
      {"the unit's file", record_screens::CLEARALL0, "単元", "KA11",
       {"  単元 消去 「かけ算 ３年生」 全学年 全組の 記録", "", "  c:\\QX\\RFn\\KA11.RF", "",
        "  c:\\QX\\RFnBack に バックアップします"},
       {"  KA11.RF を 移しました", "  c:\\QX\\RFnBack に あります", key}},
      {"every unit", record_screens::CLEARALL0, "全部", "JYOU31",
       {"  全部 消去 全単元 全学年 全組の 記録", "", "  c:\\QX\\RFn\\*.RF と JYOU31.RF2", "",
        "  c:\\QX\\RFnBack に バックアップします"},
       {"  SU7.RF から JYOU31.RF2 まで 4個 移しました", "  c:\\QX\\RFnBack に あります", key}},
      {"every unit, none", record_screens::CLEARALL0, "全部", "JYOU31",
       {"  全部 消去 全単元 全学年 全組の 記録", "", "  c:\\QX\\RFn\\*.RF", "",
        "  c:\\QX\\RFnBack に バックアップします"},
       {"  c:\\QX\\RFn\\*.RF なし", "", key},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    menu().CLEAR_MODE = c.mode;
    session().CUR_UNIT_CODE = c.unit;
    if (c.noRecords)
      for (const std::string& name : filesIn(rfn()))
        if (!name.ends_with(".RF3")) fs::remove(rfn() / name);
    std::vector<std::string> confirmation, report;
    std::string asked;
    EXPECT_EQ(run(c.clearing, {"5", "x", "y"}, [&](int i) {
                if (i == 0) confirmation = {row(12), row(13), row(14), row(15), row(16)}, asked = row(20);
                if (i == 1) report = {row(14), row(15), row(16), row(20)};
              }),
              2)
        << "back at the menu after one key";
    EXPECT_EQ(confirmation, c.confirmation);
    EXPECT_NE(asked.find("( 5:消去(初期化)go!"), std::string::npos) << asked;
    std::vector<std::string> reported = c.report;
    reported.push_back("");
    EXPECT_EQ(report, reported) << "the confirmation's line stands under the report";
    for (const std::string& name : filesIn(back())) fs::rename(back() / name, rfn() / name);
    w.screen().cls();
  }
}

// The records of a unit that a stopped clearing left set aside are the unit's records still: its
// confirmation names the file, never "なし", and the clearing moves them to the backup and says so.
TEST_F(Clearing, RecordsThatWaitSetAsideAreNoneMissingAndMove) {
  session().CUR_UNIT_CODE = "KA11";
  for (const std::string mode : {"", "単元"}) {
    SCOPED_TRACE(mode.empty() ? "one unit" : "the unit's files");
    fs::remove_all(back());
    fs::remove(unitFile("KA11"));
    writeBytes(rfn() / ".KA11.RF.moving", ka11);
    menu().CLEAR_MODE = mode;
    std::vector<std::string> shown;
    run(mode.empty() ? record_screens::CLEARUNIT0 : record_screens::CLEARALL0, {"5", "x"},
        [&](int) { shown.push_back(row(14)); });
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], mode.empty() ? "  \\QX\\RFn\\KA11.RF" : "  c:\\QX\\RFn\\KA11.RF");
    EXPECT_EQ(shown[1], "  KA11.RF を 移しました");
    EXPECT_EQ(readBytes(back() / "KA11.RF"), ka11);
    EXPECT_FALSE(fs::exists(rfn() / ".KA11.RF.moving"));
    w.screen().cls();
  }
}

TEST_F(Clearing, ItemOneDoesNotMakeAMissingFileToShowItsPath) {
  session().CUR_UNIT_CODE = "KA12";
  std::string pathLine;
  run(record_screens::CLEARUNIT0, {"5", "x"}, [&](int i) {
    if (i == 0) pathLine = row(14);
  });
  EXPECT_EQ(pathLine, "  \\QX\\RFn\\KA12.RF なし");
  EXPECT_FALSE(fs::exists(unitFile("KA12")));
  EXPECT_EQ(row(14), "  c:\\QX\\RFn\\KA12.RFなし");
  EXPECT_EQ(filesIn(back()), std::vector<std::string>{}) << "the folder is made, nothing moved into it";
}

TEST_F(Clearing, AnyKeyButFiveMovesNothingAndMakesNoFolder) {
  for (const std::string& k : {std::string("0"), kDown, kLeft, std::string("\r"), std::string("a")}) {
    run(record_screens::CLEARUNIT0, {k});
    menu().CLEAR_MODE = "全部";
    run(record_screens::CLEARALL0, {k});
    run(record_screens::CLEARNAMES0, {k});
    EXPECT_EQ(menu().MENU_KEY, k) << "left for the header keys";
  }
  EXPECT_FALSE(fs::exists(back()));
  EXPECT_FALSE(fs::exists(qx() / "nameBack.RF"));
  EXPECT_EQ(readBytes(unitFile("JYOU31")), jyou31);
  EXPECT_EQ(readBytes(unitFile("KA11")), ka11);
  EXPECT_EQ(readBytes(qx() / "name.RF"), names);
}

// --- Items 2 and 3

TEST_F(Clearing, ItemTwoMovesWhatItemOneMoves) {
  menu().CLEAR_MODE = "単元";
  run(record_screens::CLEARALL0, {"5", "x"});
  EXPECT_EQ(filesIn(back()), (std::vector<std::string>{"JYOU31.RF", "JYOU31.RF2"}));
  EXPECT_EQ(readBytes(back() / "JYOU31.RF"), jyou31);
}

TEST_F(Clearing, ASecondClearingKeepsTheFirstBackupUnderItsDate) {
  menu().CLEAR_MODE = "単元";
  run(record_screens::CLEARALL0, {"5", "x"});
  const std::string stamp = setWritten(back() / "JYOU31.RF", 2025, 3, 14, 10, 30);
  setWritten(back() / "JYOU31.RF2", 2025, 3, 14, 10, 30);
  // Booked again, cleared again: nothing of the first backup is lost.
  setUnit("JYOU31", 3, 2, 2, unitRecord(1, 0, 5));
  writeBytes(rfn() / "JYOU31.RF2", Bytes(100, '6'));
  const Bytes second = readBytes(unitFile("JYOU31"));
  run(record_screens::CLEARALL0, {"5", "x"});
  EXPECT_EQ(readBytes(back() / "JYOU31.RF"), second) << "the newest backup is where the screen says";
  EXPECT_EQ(readBytes(back() / "JYOU31.RF2"), Bytes(100, '6'));
  EXPECT_EQ(readBytes(back() / ("JYOU31_" + stamp + ".RF")), jyou31);
  EXPECT_EQ(readBytes(back() / ("JYOU31_" + stamp + ".RF2")), Bytes(100, '5'));
  // A third clearing with nothing to clear changes no backup.
  const std::vector<std::string> backups = filesIn(back());
  EXPECT_EQ(backups.size(), 4u);
  run(record_screens::CLEARALL0, {"5", "x"});
  EXPECT_EQ(row(14), "  c:\\QX\\RFn\\JYOU31.RFなし");
  EXPECT_EQ(filesIn(back()), backups);
  EXPECT_EQ(readBytes(back() / "JYOU31.RF"), second);
  // A dated name already taken gets a counter.
  setUnit("JYOU31", 3, 2, 3, unitRecord(1, 0, 5));
  setWritten(back() / "JYOU31.RF", 2025, 3, 14, 10, 30);
  run(record_screens::CLEARALL0, {"5", "x"});
  EXPECT_EQ(readBytes(back() / ("JYOU31_" + stamp + "_2.RF")), second);
}

TEST_F(Clearing, ItemThreeVisitsEveryFilledRowInTableOrderAndKeepsTheCurrentUnit) {
  setUnit("SU7", 3, 2, 1, unitRecord(1, 0, 1));
  menu().CLEAR_MODE = "全部";
  std::vector<std::string> moved;
  std::vector<std::string> headers;
  records::ClearingStepsForTests hook(false, [&](std::string_view step) {
    if (step == "renamed") moved.push_back(session().CUR_UNIT_CODE);
  });
  const double start = w.host.clock();
  run(record_screens::CLEARALL0, {"5", "x"});
  EXPECT_EQ(moved, (std::vector<std::string>{"SU7", "KA11", "JYOU31", "JYOU31"})) << "JYOU31 with its .RF2";
  EXPECT_EQ(filesIn(back()), (std::vector<std::string>{"JYOU31.RF", "JYOU31.RF2", "KA11.RF", "SU7.RF"}));
  EXPECT_EQ(filesIn(rfn()), std::vector<std::string>{"JYOU31.RF3"});
  EXPECT_EQ(session().CUR_UNIT_CODE, "JYOU31");
  EXPECT_GE(w.host.clock() - start, 1.0);
}

// --- Files that hold no records

// A file that holds no record (a pupil's start makes and grows one, blank, for the unit he opens, and
// the diagnosis file; the name file is grown alike) is removed, never backed up:
// the backup of the term's records keeps its plain name, and nothing is dated for it. Each clearing
// then says "なし", as where no file was.
TEST_F(Clearing, AFileThatHoldsNoRecordsIsRemovedAndNeverPushesABackupOfRecordsAside) {
  menu().CLEAR_MODE = "全部";
  run(record_screens::CLEARALL0, {"5", "x"});
  const std::vector<std::string> backups = filesIn(back());
  ASSERT_EQ(backups, (std::vector<std::string>{"JYOU31.RF", "JYOU31.RF2", "KA11.RF"}));
  for (const char* code : {"KA11", "KA12", "GEN11", "SU7", "M_KA1"}) writeBytes(unitFile(code), Bytes(150 * 10, 0));
  Bytes blankMarks;
  for (int r = 0; r < 300; ++r) {
    const Bytes blank = records::blankDiagRecord();
    blankMarks.insert(blankMarks.end(), blank.begin(), blank.end());
  }
  writeBytes(rfn() / "JYOU31.RF2", blankMarks);
  fs::remove(qx() / "name.RF");
  writeBytes(qx() / "nameBack.RF", names);
  Bytes blankNames;
  for (int r = 0; r < 150; ++r) {
    const Bytes blank = records::blankNameRecord();
    blankNames.insert(blankNames.end(), blank.begin(), blank.end());
  }
  writeBytes(qx() / "name.RF", blankNames);

  std::string report;
  run(record_screens::CLEARALL0, {"5", "x"}, [&](int i) {
    if (i == 1) report = row(14);
  });
  EXPECT_EQ(report, "  c:\\QX\\RFn\\*.RF なし");
  EXPECT_EQ(filesIn(back()), backups) << "no backup of nothing, nothing dated";
  EXPECT_EQ(readBytes(back() / "JYOU31.RF"), jyou31);
  EXPECT_EQ(readBytes(back() / "JYOU31.RF2"), Bytes(100, '5'));
  EXPECT_EQ(readBytes(back() / "KA11.RF"), ka11);
  EXPECT_EQ(filesIn(rfn()), std::vector<std::string>{"JYOU31.RF3"});

  // One unit's clearing of a blank file, made again by a pupil's start.
  menu().CLEAR_MODE = "単元";
  session().CUR_UNIT_CODE = "KA11";
  writeBytes(unitFile("KA11"), Bytes(150 * 10, 0));
  w.screen().cls();
  std::string confirmed;
  run(record_screens::CLEARUNIT0, {"5", "x"}, [&](int i) {
    if (i == 0) confirmed = row(14);
    if (i == 1) report = row(14);
  });
  EXPECT_EQ(report, "  c:\\QX\\RFn\\KA11.RFなし");
  EXPECT_EQ(confirmed, "  \\QX\\RFn\\KA11.RF なし") << "the confirmation names only what will move";
  EXPECT_FALSE(fs::exists(unitFile("KA11")));
  EXPECT_EQ(filesIn(back()), backups);

  // The name file.
  run(record_screens::CLEARNAMES0, {"5", "x"});
  EXPECT_EQ(row(14), "  c:\\QX\\name.RFなし");
  EXPECT_FALSE(fs::exists(qx() / "name.RF"));
  EXPECT_EQ(readBytes(qx() / "nameBack.RF"), names);
  EXPECT_EQ(std::count_if(fs::directory_iterator(qx()), fs::directory_iterator(),
                          [](const auto& e) { return e.path().filename().string().starts_with("nameBack"); }),
            1)
      << "nothing dated";
}

// On every kind of share, a blank file goes at once (on a server with share modes too, which removes
// no file that is open), and the backup of records stays at its plain name.
TEST_F(Clearing, OnEveryShareABlankFileGoesAndTheBackupOfRecordsStays) {
  menu().CLEAR_MODE = "単元";
  session().CUR_UNIT_CODE = "KA11";
  onEveryShare([&] {
    fs::create_directories(back());
    writeBytes(back() / "KA11.RF", ka11);
    writeBytes(unitFile("KA11"), Bytes(3000, 0));
    const double start = w.host.clock();
    EXPECT_EQ(failureNumber([&] { run(record_screens::CLEARALL0, {"5", "x"}); }), 0);
    EXPECT_LT(w.host.clock() - start, 1.0) << "it waited";
    EXPECT_FALSE(fs::exists(unitFile("KA11")));
    EXPECT_EQ(filesIn(back()), std::vector<std::string>{"KA11.RF"});
    EXPECT_EQ(readBytes(back() / "KA11.RF"), ka11);
    EXPECT_EQ(filesIn(rfn()), (std::vector<std::string>{"JYOU31.RF", "JYOU31.RF2", "JYOU31.RF3"}));
    fs::remove_all(back());
  });
}

// The records and the diagnosis marks backed up together are dated together: the old backup of each
// takes the date of the records' (when they were last written), also where the clearing was killed
// between the two datings and finished later by a screen that reads the unit.
TEST_F(Clearing, TheRecordsAndTheMarksBackedUpTogetherAreDatedWithOneStamp) {
  menu().CLEAR_MODE = "単元";
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed between the datings" : "in one go");
    fs::remove_all(back());
    writeBytes(unitFile("JYOU31"), jyou31);
    writeBytes(rfn() / "JYOU31.RF2", Bytes(100, '5'));
    run(record_screens::CLEARALL0, {"5", "x"});
    const std::string stamp = setWritten(back() / "JYOU31.RF", 2025, 3, 14, 10, 30);
    setWritten(back() / "JYOU31.RF2", 2025, 3, 14, 10, 31);
    setUnit("JYOU31", 3, 2, 2, unitRecord(1, 0, 5));
    writeBytes(rfn() / "JYOU31.RF2", Bytes(100, '6'));
    const Bytes second = readBytes(unitFile("JYOU31"));
    if (killed) {
      ASSERT_TRUE(killedAfter(record_screens::CLEARALL0, "dated")) << "not killed at its first dating";
      records::finishStoppedClearings("c:\\QX", "JYOU31");
    } else {
      run(record_screens::CLEARALL0, {"5", "x"});
    }
    EXPECT_EQ(filesIn(back()), (std::vector<std::string>{"JYOU31.RF", "JYOU31.RF2", "JYOU31_" + stamp + ".RF",
                                                         "JYOU31_" + stamp + ".RF2"}));
    EXPECT_EQ(readBytes(back() / ("JYOU31_" + stamp + ".RF")), jyou31);
    EXPECT_EQ(readBytes(back() / ("JYOU31_" + stamp + ".RF2")), Bytes(100, '5'));
    EXPECT_EQ(readBytes(back() / "JYOU31.RF"), second);
    EXPECT_EQ(readBytes(back() / "JYOU31.RF2"), Bytes(100, '6'));
  }
}

// A unit's records and its diagnosis marks move as one lot, so that RFnBack never holds one term's
// records beside another term's marks: a term whose marks are blank (none booked) backs its blank
// marks up with its records, both named before "5" and after it, and the backups of the term before
// are dated together; a term without a marks file dates the marks of the term before with their
// records. A lot that holds no records at all (a pupil's start only made its files) is removed and
// named by neither the confirmation nor the report.
TEST_F(Clearing, TheRecordsAndTheMarksMoveAsOneLot) {
  menu().CLEAR_MODE = "単元";
  session().CUR_UNIT_CODE = "JYOU31";
  Bytes blankMarks;
  for (int r = 0; r < 150; ++r) {
    const Bytes blank = records::blankDiagRecord();
    blankMarks.insert(blankMarks.end(), blank.begin(), blank.end());
  }
  const auto clearing = [&] {
    w.screen().cls();  // as the menu redraws itself between
    std::vector<std::string> said;
    run(record_screens::CLEARUNIT0, {"5", "x"}, [&](int) { said.push_back(row(14)); });
    return said;
  };
  // Term 1: records and marks.
  EXPECT_EQ(clearing(), (std::vector<std::string>{"  \\QX\\RFn\\JYOU31.RF と JYOU31.RF2",
                                                  "  JYOU31.RF と JYOU31.RF2 を 移しました"}));
  const std::string first = setWritten(back() / "JYOU31.RF", 2025, 3, 14, 10, 30);
  // Term 2: records, no marks booked.
  setUnit("JYOU31", 3, 2, 2, unitRecord(1, 0, 5));
  const Bytes second = readBytes(unitFile("JYOU31"));
  writeBytes(rfn() / "JYOU31.RF2", blankMarks);
  EXPECT_EQ(clearing(), (std::vector<std::string>{"  \\QX\\RFn\\JYOU31.RF と JYOU31.RF2",
                                                  "  JYOU31.RF と JYOU31.RF2 を 移しました"}));
  EXPECT_EQ(readBytes(back() / "JYOU31.RF"), second);
  EXPECT_EQ(readBytes(back() / "JYOU31.RF2"), blankMarks) << "the term's own marks, none booked";
  EXPECT_EQ(readBytes(back() / ("JYOU31_" + first + ".RF")), jyou31);
  EXPECT_EQ(readBytes(back() / ("JYOU31_" + first + ".RF2")), Bytes(100, '5')) << "the term before's, with its records";
  // Term 3: records, and no marks file at all.
  const std::string secondStamp = setWritten(back() / "JYOU31.RF", 2025, 7, 18, 10, 30);
  setUnit("JYOU31", 3, 2, 3, unitRecord(2, 0, 9));
  const Bytes third = readBytes(unitFile("JYOU31"));
  ASSERT_FALSE(fs::exists(rfn() / "JYOU31.RF2"));
  EXPECT_EQ(clearing(), (std::vector<std::string>{"  \\QX\\RFn\\JYOU31.RF", "  JYOU31.RF を 移しました"}));
  EXPECT_EQ(readBytes(back() / "JYOU31.RF"), third);
  EXPECT_FALSE(fs::exists(back() / "JYOU31.RF2")) << "the marks of another term beside these records";
  EXPECT_EQ(readBytes(back() / ("JYOU31_" + secondStamp + ".RF")), second);
  // A lot of no records: gone, said as none.
  const std::vector<std::string> backups = filesIn(back());
  writeBytes(unitFile("JYOU31"), Bytes(150 * 10, 0));
  writeBytes(rfn() / "JYOU31.RF2", blankMarks);
  EXPECT_EQ(clearing(), (std::vector<std::string>{"  \\QX\\RFn\\JYOU31.RF なし", "  c:\\QX\\RFn\\JYOU31.RFなし"}));
  EXPECT_EQ(filesIn(back()), backups);
  EXPECT_EQ(filesIn(rfn()), (std::vector<std::string>{"JYOU31.RF3", "KA11.RF"}));
}

// A term whose marks were booked while its records file holds none (its records cleared by the hidden
// clearing, or booked by pupil 77 only) is a lot all the same: the blank records go with the marks,
// and the term before's records and marks are dated together, so that the plain backups are both of
// the one term.
TEST_F(Clearing, MarksWithoutRecordsMoveWithTheirBlankRecordsAsOneLot) {
  menu().CLEAR_MODE = "単元";
  session().CUR_UNIT_CODE = "JYOU31";
  writeBytes(rfn() / "JYOU31.RF2", Bytes(100, '5'));
  run(record_screens::CLEARUNIT0, {"5", "x"});
  const std::string first = setWritten(back() / "JYOU31.RF", 2025, 3, 14, 10, 30);
  const Bytes noRecords(150 * 10, 0);
  writeBytes(unitFile("JYOU31"), noRecords);
  writeBytes(rfn() / "JYOU31.RF2", Bytes(100, '6'));
  run(record_screens::CLEARUNIT0, {"5", "x"});
  EXPECT_EQ(readBytes(back() / "JYOU31.RF2"), Bytes(100, '6'));
  EXPECT_EQ(readBytes(back() / "JYOU31.RF"), noRecords) << "the term before's records beside this term's marks";
  EXPECT_EQ(readBytes(back() / ("JYOU31_" + first + ".RF")), jyou31);
  EXPECT_EQ(readBytes(back() / ("JYOU31_" + first + ".RF2")), Bytes(100, '5'));
}

// --- The name file

// The names' clearing says what it moved and where, or that no name file was there, until a key
// however late it comes; the confirmation's line is gone with its question answered.
TEST_F(Clearing, TheNameFileGoesToItsBackupAndWhatMovedStandsUntilAKey) {
  menu().CLEAR_MODE = "単元";
  // What stands as it asks, and as it waits for the key after "5": the report's rows, and the
  // confirmation's row, gone with its question answered.
  std::vector<std::string> asked;
  const auto saidUntilAKey = [&](std::vector<std::string> said) {
    std::vector<std::string> seen;
    EXPECT_EQ(run(record_screens::CLEARNAMES0, {"5", "x"},
                  [&](int i) {
                    if (i == 0) asked = {row(12), row(14), row(16)};
                    if (i == 1) seen = {row(14), row(15), row(16), row(20)};
                  }),
              2)
        << "what it did stands until a key";
    said.push_back("");
    EXPECT_EQ(seen, said);
  };
  const std::vector<std::string> moved = {"  name.RF を 移しました", "  c:\\QX\\nameBack.RF に あります",
                                          "  (なにか キーを おしてください)"};
  saidUntilAKey(moved);
  EXPECT_EQ(asked, (std::vector<std::string>{"  名前 消去", "    c:\\QX\\name.RF",
                                             "  c:\\QX\\nameBack.RF に バックアップします"}))
      << "its own clearing, not the one before";
  EXPECT_EQ(readBytes(qx() / "nameBack.RF"), names);
  EXPECT_FALSE(fs::exists(qx() / "name.RF"));
  EXPECT_FALSE(fs::exists(back())) << "the name file's backup lies beside it";

  // Missing: the path and "なし".
  saidUntilAKey({"  c:\\QX\\name.RFなし", "", "  (なにか キーを おしてください)"});
  EXPECT_EQ(readBytes(qx() / "nameBack.RF"), names) << "no second backup over the first";

  // With a file again; the first backup is kept under its date.
  setName(3, 2, 2, "はなこ");
  const std::string stamp = setWritten(qx() / "nameBack.RF", 2025, 3, 14, 10, 30);
  saidUntilAKey(moved);
  EXPECT_EQ(readBytes(qx() / ("nameBack_" + stamp + ".RF")), names);
  EXPECT_TRUE(fs::exists(qx() / "nameBack.RF"));
}

// A records folder at a drive's root ("01記録=c:\\", cut to "c:"): the names and a unit are cleared
// into their backups there, and a backup already there is kept under its date.
TEST_F(Clearing, ARecordsFolderAtADrivesRootIsClearedAsAnyOther) {
  session().RECORDS_FOLDER = "c:";
  const fs::path root = w.driveC();
  fs::create_directories(root / "RFn");
  writeBytes(root / "name.RF", names);
  writeBytes(root / "RFn" / "KA11.RF", ka11);
  session().CUR_UNIT_CODE = "KA11";
  menu().CLEAR_MODE = "単元";
  for (int time = 1; time <= 2; ++time) {
    SCOPED_TRACE(time);
    EXPECT_EQ(failureNumber([&] {
                run(record_screens::CLEARNAMES0, {"5", "x"});
                run(record_screens::CLEARALL0, {"5", "x"});
              }),
              0);
    EXPECT_FALSE(fs::exists(root / "name.RF"));
    EXPECT_EQ(readBytes(root / "nameBack.RF"), names);
    EXPECT_FALSE(fs::exists(root / "RFn" / "KA11.RF"));
    EXPECT_EQ(readBytes(root / "RFnBack" / "KA11.RF"), ka11);
    if (time == 1) {
      setWritten(root / "nameBack.RF", 2025, 3, 14, 10, 30);
      setWritten(root / "RFnBack" / "KA11.RF", 2025, 3, 14, 10, 30);
      writeBytes(root / "name.RF", names);
      writeBytes(root / "RFn" / "KA11.RF", ka11);
    }
  }
  EXPECT_EQ(readBytes(root / "nameBack_20250314-103000.RF"), names);
  EXPECT_EQ(readBytes(root / "RFnBack" / "KA11_20250314-103000.RF"), ka11);
}

// --- A busy room

// A machine keeps a record locked past the lock's retry: the clearing waits for it as every screen
// waits for records; given up with Esc, it moves nothing, says why, waits for a key and the program
// goes on; once the record is free again the same clearing succeeds.
TEST_F(Clearing, AFileKeptLockedByAnotherMachineIsLeftAsItWasWhenTheWaitIsGivenUp) {
  const platform::files::LockRetryForTests shortRetry(50);
  const auto heldFor = [&](const fs::path& file, const std::function<void()>& clearing) {
    const int fd = ::open(file.c_str(), O_RDWR);
    EXPECT_GE(fd, 0);
    {
      platform::files::RangeLock machine(fd, platform::files::RangeLock::Exclusive, 0, 10, "test");
      EXPECT_EQ(failureNumber(clearing), 0) << "the program goes on";
    }
    ::close(fd);
  };
  std::string said;
  for (const std::string mode : {"単元", "全部"}) {
    SCOPED_TRACE(mode);
    menu().CLEAR_MODE = mode;
    heldFor(unitFile("KA11"), [&] {
      session().CUR_UNIT_CODE = "KA11";
      run(record_screens::CLEARALL0, {"5", kEsc, "x", "\r"}, [&](int) { said = row(14); });
    });
    EXPECT_EQ(said, "  いま 記録を使っている人がいます");
    EXPECT_EQ(readBytes(unitFile("KA11")), ka11);
    EXPECT_EQ(menu().MENU_KEY, "5") << "the key that waited for the message is no menu key";
  }
  session().CUR_UNIT_CODE = "JYOU31";
  heldFor(unitFile("JYOU31"), [&] { run(record_screens::CLEARUNIT0, {"5", kEsc, "x", "\r"}, [&](int) { said = row(14); }); });
  EXPECT_EQ(said, "  いま 記録を使っている人がいます");
  EXPECT_EQ(readBytes(unitFile("JYOU31")), jyou31);
  heldFor(qx() / "name.RF", [&] { run(record_screens::CLEARNAMES0, {"5", kEsc, "x", "\r"}, [&](int) { said = row(14); }); });
  EXPECT_EQ(said, "  いま 記録を使っている人がいます");
  EXPECT_EQ(readBytes(qx() / "name.RF"), names);

  run(record_screens::CLEARUNIT0, {"5", "x"});
  EXPECT_EQ(readBytes(back() / "JYOU31.RF"), jyou31) << "free again, the clearing moves the file";
}

// The machine that kept the file lets it go after a file server's lease: the clearing that waited
// goes on from that file and moves every unit's files, the diagnosis file with its records.
TEST_F(Clearing, AClearingThatWaitedForABusyFileGoesOnOnceItIsFree) {
  const platform::files::LockRetryForTests shortRetry(2);
  setUnit("SU7", 3, 2, 1, unitRecord(1, 0, 1));
  menu().CLEAR_MODE = "全部";
  HeldRecord machine;
  machine.hold("c:\\QX\\RFn\\JYOU31.RF2", 1, 0);
  Meeting m{{"5", "x"}, 28};
  m.freeAfter = 90;
  const Met met = meet(w, machine, record_screens::CLEARALL0, m);

  EXPECT_EQ(met.waitingRows[0], "  " + std::string(records_wait::kWaitingForRecords));
  EXPECT_EQ(filesIn(back()), (std::vector<std::string>{"JYOU31.RF", "JYOU31.RF2", "KA11.RF", "SU7.RF"}));
  EXPECT_EQ(filesIn(rfn()), std::vector<std::string>{"JYOU31.RF3"});
  EXPECT_EQ(readBytes(back() / "JYOU31.RF"), jyou31);
}

// The records folder's turn kept out by a gate that nothing tells whose it is (a gate whose making a
// client answered with EIO though the server made it): the clearing waits for it as for records in
// use, never says that the records folder cannot be reached, and moves the files once the gate is
// stale and goes.
TEST_F(Clearing, AGateOfALostAnswerIsWaitedForAsRecordsInUse) {
  const fs::path gate = qx() / ".clearing.claim";
  fs::create_directory(gate);
  Meeting m{{"5", "x"}, 28};
  m.freeAfter = 3;
  m.free = [&] {
    const auto stale = fs::file_time_type::clock::now() - platform::files::kStaleTurn - std::chrono::seconds(5);
    if (fs::exists(gate)) fs::last_write_time(gate, stale);
  };
  HeldRecord nobody;
  const Met met = meet(w, nobody, record_screens::CLEARUNIT0, m);
  EXPECT_EQ(met.waitingRows, (std::vector<std::string>{"  " + std::string(records_wait::kWaitingForRecords),
                                                       "  " + std::string(records_wait::kHowToGiveUp)}));
  EXPECT_EQ(filesIn(back()), (std::vector<std::string>{"JYOU31.RF", "JYOU31.RF2"}));
  EXPECT_FALSE(fs::exists(gate));
}

// --- What stands in the way

// Something else than a plain file where a clearing reads or writes one: a link (leading to a file,
// to a folder or nowhere) at the file itself, at its backup name, at the dated name of the backup
// already there, at RFnBack; a folder at a backup name; a pipe. Every name is looked at before
// anything moves, so the clearing moves nothing at all, even the units before it in the table or a
// unit's other file; its path line names what stopped it and what stands there, the next line says
// that nothing moved, over cells cleared first. A key and the teacher is back at the menu; nothing is
// written through a link.
TEST_F(Clearing, WhatIsNoFileAtANameItMeetsStopsTheClearingBeforeAnythingMovesAndIsNamed) {
  setUnit("SU7", 3, 2, 1, unitRecord(1, 0, 1));
  const Bytes su7 = readBytes(unitFile("SU7"));
  writeBytes(qx() / "teachers.RF", Bytes{'t'});
  fs::create_directories(qx() / "elsewhere");
  enum Planted { LinkToFile, LinkToFolder, Dangling, Folder, Pipe };
  struct Case {
    const char* mode;
    const char* unit;
    std::string at;  // under the records folder
    Planted planted;
    const char* said;
    bool waiting = false;  // KA11's records wait set aside by a stopped clearing, their name free
  };
  const std::string dated = "RFnBack\\KA11_20250314-103000.RF";
  const std::string secondDated = "RFnBack\\KA11_20250314-103000_2.RF";  // the first is a file
  const Case cases[] = {
      {"単元", "KA11", "RFn\\KA11.RF", LinkToFile, "リンク"},
      {"単元", "KA11", "RFn\\KA11.RF", Dangling, "リンク"},
      {"単元", "KA11", "RFnBack\\KA11.RF", LinkToFile, "リンク"},
      {"単元", "KA11", "RFnBack\\KA11.RF", Dangling, "リンク"},
      {"単元", "KA11", "RFnBack\\KA11.RF", Folder, "フォルダ"},
      {"単元", "KA11", "RFnBack\\KA11.RF", Pipe, "パイプか装置"},
      {"単元", "KA11", dated, LinkToFile, "リンク"},
      {"単元", "KA11", dated, Dangling, "リンク"},
      {"全部", "KA11", secondDated, LinkToFile, "リンク"},
      {"単元", "JYOU31", "RFnBack\\JYOU31.RF2", LinkToFile, "リンク"},
      {"単元", "KA11", "RFnBack", LinkToFolder, "リンク"},
      {"単元", "KA11", "RFnBack", Dangling, "リンク"},
      {"全部", "KA11", "RFnBack", LinkToFolder, "リンク"},
      {"全部", "KA11", "RFn\\M_TOBI2.RF", LinkToFile, "リンク"},
      {"全部", "KA11", "RFn\\JYOU31.RF2", Folder, "フォルダ"},
      {"単元", "KA11", "RFnBack\\KA11.RF", Pipe, "パイプか装置", true},
      {"単元", "KA11", "RFnBack\\KA11.RF", LinkToFile, "リンク", true},
      {"単元", "KA11", dated, LinkToFile, "リンク", true},
      {"単元", "KA11", dated, Pipe, "パイプか装置", true},
      {"全部", "KA11", secondDated, Dangling, "リンク", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.unit + ": " + c.at + " " + std::to_string(c.planted));
    fs::remove_all(back());
    fs::create_directories(back());
    fs::remove(rfn() / ".KA11.RF.moving");
    writeBytes(unitFile("KA11"), ka11);
    if (c.waiting) fs::rename(unitFile("KA11"), rfn() / ".KA11.RF.moving");
    writeBytes(rfn() / "JYOU31.RF2", Bytes(100, '5'));
    fs::remove(unitFile("M_TOBI2"));
    const Bytes oldBackup = Bytes(10, 'o');
    if (c.at == dated || c.at == secondDated) {
      writeBytes(back() / "KA11.RF", oldBackup);
      ASSERT_EQ("RFnBack\\KA11_" + setWritten(back() / "KA11.RF", 2025, 3, 14, 10, 30) + ".RF", dated);
    }
    if (c.at == secondDated) writeBytes(back() / "KA11_20250314-103000.RF", Bytes(10, 'd'));
    std::string relative = c.at;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    const fs::path at = qx() / relative;
    fs::remove_all(at);
    switch (c.planted) {
      case LinkToFile: fs::create_symlink(qx() / "teachers.RF", at); break;
      case LinkToFolder: fs::create_symlink(qx() / "elsewhere", at); break;
      case Dangling: fs::create_symlink(qx() / "missing.RF", at); break;
      case Folder: fs::create_directories(at); break;
      case Pipe: ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); break;
    }
    const std::vector<std::string> inRfn = filesIn(rfn()), inBack = filesIn(back());
    menu().CLEAR_MODE = c.mode;
    session().CUR_UNIT_CODE = c.unit;
    int moves = 0;
    records::ClearingStepsForTests hook(false, [&](std::string_view) { ++moves; });
    std::vector<std::string> said;
    bool clean = false;
    const auto lookAtTheReport = [&](int) {
      said = {row(14), row(15), row(16)};
      clean = writtenClean(2, 14, 80) && writtenClean(2, 15, 80);
      w.keepScreen("clearing-in-the-way");
    };
    EXPECT_EQ(failureNumber([&] { run(record_screens::CLEARALL0, {"5", "\r"}, lookAtTheReport); }), 0)
        << "the program goes on";
    EXPECT_EQ(said, (std::vector<std::string>{"  c:\\QX\\" + c.at + " は " + c.said + "です",
                                              "  何も 移していません", ""}));
    EXPECT_TRUE(clean) << "the report is written over cells cleared first";
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(session().CUR_UNIT_CODE, c.unit);
    EXPECT_EQ(filesIn(rfn()), inRfn);
    EXPECT_EQ(filesIn(back()), inBack);
    EXPECT_EQ(readBytes(unitFile("SU7")), su7);
    EXPECT_EQ(readBytes(unitFile("JYOU31")), jyou31);
    if (c.waiting) EXPECT_EQ(readBytes(rfn() / ".KA11.RF.moving"), ka11);
    else if (c.at != "RFn\\KA11.RF") EXPECT_EQ(readBytes(unitFile("KA11")), ka11);
    if (c.at == dated || c.at == secondDated) EXPECT_EQ(readBytes(back() / "KA11.RF"), oldBackup);
    EXPECT_TRUE(fs::is_symlink(at) || fs::is_directory(at) || fs::is_fifo(at));
    fs::remove_all(at);
  }
  EXPECT_EQ(readBytes(qx() / "teachers.RF"), Bytes{'t'});
  EXPECT_FALSE(fs::exists(qx() / "missing.RF"));
  EXPECT_TRUE(filesIn(qx() / "elsewhere").empty());
}

// A link planted at a later dated name of an old backup while the clearing moves the units before it
// (after the look at every name) is refused where the move meets it: the clearing stops there, says
// what stands where, which files it moved before and from which file on nothing, and the program goes
// on; nothing is written through the link.
TEST_F(Clearing, ALinkPlantedAtALaterDatedNameMeanwhileStopsTheClearingThereAndIsNamed) {
  setUnit("SU7", 3, 2, 1, unitRecord(1, 0, 1));
  const Bytes su7 = readBytes(unitFile("SU7"));
  const Bytes oldBackup(10, 'o'), olderBackup(10, 'd');
  writeBytes(back() / "KA11.RF", oldBackup);
  const std::string stamp = setWritten(back() / "KA11.RF", 2025, 3, 14, 10, 30);
  writeBytes(back() / ("KA11_" + stamp + ".RF"), olderBackup);
  const fs::path planted = back() / ("KA11_" + stamp + "_2.RF");
  writeBytes(qx() / "teachers.RF", Bytes{'t'});
  bool plantedYet = false;
  records::ClearingStepsForTests hook(false, [&](std::string_view step) {
    if (step != "locked" || plantedYet) return;
    fs::create_symlink(qx() / "teachers.RF", planted);  // as the first unit moves
    plantedYet = true;
  });
  menu().CLEAR_MODE = "全部";
  std::vector<std::string> said;
  EXPECT_EQ(failureNumber([&] {
              // The wait rows name what stands there, then what was moved, then the report.
              run(record_screens::CLEARALL0, {"5", "\r", "\r", "\r"}, [&](int i) {
                if (i != 3) return;
                said = {row(14), row(15), row(16)};
                w.keepScreen("clearing-planted-dated-name");
              });
            }),
            0)
      << "the program goes on";
  EXPECT_EQ(said, (std::vector<std::string>{"  c:\\QX\\RFnBack\\KA11_" + stamp + "_2.RF は リンクです",
                                            "  SU7.RF を 移しました",
                                            "  c:\\QX\\RFn\\KA11.RF から後は 移していません"}));
  EXPECT_EQ(readBytes(back() / "SU7.RF"), su7);
  EXPECT_EQ(readBytes(unitFile("KA11")), ka11);
  EXPECT_EQ(readBytes(unitFile("JYOU31")), jyou31);
  EXPECT_EQ(readBytes(back() / "KA11.RF"), oldBackup);
  EXPECT_EQ(readBytes(back() / ("KA11_" + stamp + ".RF")), olderBackup);
  EXPECT_TRUE(fs::is_symlink(planted));
  EXPECT_EQ(readBytes(qx() / "teachers.RF"), Bytes{'t'});
}

// A clearing given up at a file that machines keep busy says what it moved before it, in the table's
// order, and from which file on nothing, until a key, and that a key goes on. A unit's record file and its diagnosis file move together or
// not at all: with the diagnosis file busy, neither moves (the pass records cleared while the marks
// stayed and grew would part them), and the report names the unit from its record file on.
TEST_F(Clearing, AClearingGivenUpAtABusyFileSaysWhatItMovedAndFromWhereOnNothing) {
  const platform::files::LockRetryForTests shortRetry(50);
  setUnit("SU7", 3, 2, 1, unitRecord(1, 0, 1));
  setUnit("SU10", 3, 2, 1, unitRecord(1, 0, 1));
  struct Case {
    const char* mode;
    const char* unit;
    const char* held;
    std::vector<std::string> said;
    std::vector<std::string> moved;
  };
  const Case cases[] = {
      {"全部", "JYOU31", "KA11.RF",
       {"SU7.RF と SU10.RF を 移しました", "c:\\QX\\RFn\\KA11.RF から後は 移していません"},
       {"SU10.RF", "SU7.RF"}},
      {"単元", "JYOU31", "JYOU31.RF2",
       {"何も 移していません", "c:\\QX\\RFn\\JYOU31.RF から後は 移していません"},
       {}},
      {"全部", "KA11", "JYOU31.RF2",
       {"SU7.RF から KA11.RF まで 3個 移しました", "c:\\QX\\RFn\\JYOU31.RF から後は 移していません"},
       {"KA11.RF", "SU10.RF", "SU7.RF"}},
      {"単元", "KA11", "KA11.RF", {"何も 移していません", "c:\\QX\\RFn\\KA11.RF から後は 移していません"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.held);
    fs::remove_all(back());
    menu().CLEAR_MODE = c.mode;
    session().CUR_UNIT_CODE = c.unit;
    std::vector<std::string> said;
    const int fd = ::open((rfn() / c.held).c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    {
      platform::files::RangeLock machine(fd, platform::files::RangeLock::Exclusive, 0, 10, "test");
      EXPECT_EQ(failureNumber([&] {
                  run(record_screens::CLEARALL0, {"5", kEsc, "x", "\r"}, [&](int) {
                    said = {row(14), row(15), row(16), row(20)};
                    w.keepScreen(std::string("clearing-stopped-") + c.held);
                  });
                }),
                0);
    }
    ::close(fd);
    std::vector<std::string> expected = {"  いま 記録を使っている人がいます"};
    for (const std::string& line : c.said) expected.push_back("  " + line);
    expected.push_back("  " + std::string(records_wait::kPressAKey));
    EXPECT_EQ(said, expected);
    EXPECT_EQ(filesIn(back()), c.moved);
    EXPECT_TRUE(fs::exists(rfn() / c.held));
    EXPECT_EQ(readBytes(unitFile("JYOU31")), jyou31) << "the diagnosis file's records stay with it";
    EXPECT_EQ(readBytes(rfn() / "JYOU31.RF2"), Bytes(100, '5'));
    for (const std::string& name : c.moved) fs::rename(back() / name, rfn() / name);
  }
  EXPECT_EQ(readBytes(unitFile("KA11")), ka11);
  EXPECT_EQ(readBytes(unitFile("JYOU31")), jyou31);
}

// On a server with share modes, another machine that has the old backup open keeps it from its dated
// name; the clearing has set the unit's file aside by then (nobody had that open). Given up at that
// wait, the report says where the records are: neither that nothing was moved nor that they were
// moved to the backup, which still is the old one, but at which name they wait and that they go to
// the backup with the next that reads them, once the old backup is let go.
TEST_F(Clearing, GivenUpWhileAnotherMachineKeepsTheOldBackupTheReportSaysWhereTheRecordsAre) {
  const platform::files::LockRetryForTests shortRetry(50);
  setUnit("SU7", 3, 2, 1, unitRecord(1, 0, 1));
  const std::string waits = "  KA11.RF の 記録は c:\\QX\\RFn\\.KA11.RF.moving に あります";
  const std::string goesOn = "  つぎに 記録を 開くとき c:\\QX\\RFnBack へ 移ります";
  struct Case {
    const char* mode;
    std::vector<std::string> said;  // rows 14 to 18
  };
  const Case cases[] = {
      {"単元", {"  いま 記録を使っている人がいます", waits, goesOn, "", ""}},
      {"全部",
       {"  いま 記録を使っている人がいます", "  SU7.RF を 移しました", waits, goesOn,
        "  c:\\QX\\RFn\\KA12.RF から後は 移していません"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    menu().CLEAR_MODE = c.mode;
    session().CUR_UNIT_CODE = "KA11";
    fs::remove_all(back());
    fs::create_directories(back());
    writeBytes(back() / "KA11.RF", Bytes(10, 'o'));
    std::vector<std::string> said;
    {
      const platform::files::ShareFaultForTests shareModes(platform::files::Fault::ShareModesWithLinks, EBUSY);
      const int otherMachine = ::open((back() / "KA11.RF").c_str(), O_RDONLY);
      ASSERT_GE(otherMachine, 0);
      EXPECT_EQ(failureNumber([&] {
                  run(record_screens::CLEARALL0, {"5", kEsc, "x", "\r"},
                      [&](int) { said = {row(14), row(15), row(16), row(17), row(18)}; });
                }),
                0);
      ::close(otherMachine);
    }
    EXPECT_EQ(said, c.said);
    EXPECT_FALSE(fs::exists(unitFile("KA11")));
    EXPECT_EQ(readBytes(back() / "KA11.RF"), Bytes(10, 'o'));
    records::finishStoppedClearings("c:\\QX", "KA11");
    EXPECT_EQ(readBytes(back() / "KA11.RF"), ka11) << "finished by the next that reads the unit";
    for (const std::string name : {"KA11.RF", "SU7.RF"})
      if (fs::exists(back() / name)) fs::rename(back() / name, unitFile(name.substr(0, name.find('.'))));
  }
}

// --- Stopped in the middle

// The names a clearing sets its files aside at, in the unit folder and the backup folder.
std::vector<std::string> setAside(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename().string().ends_with(".moving")) found.push_back(e.path().filename().string());
  return found;
}

// On every kind of share, a clearing that nobody else holds a file of finishes at once: it never waits
// on its own hold of the file.
TEST_F(Clearing, OnEveryShareAClearingThatNobodyElseHoldsFinishes) {
  menu().CLEAR_MODE = "単元";
  onEveryShare([&] {
    writeBytes(unitFile("JYOU31"), jyou31);
    writeBytes(rfn() / "JYOU31.RF2", Bytes(100, '5'));
    const double start = w.host.clock();
    run(record_screens::CLEARALL0, {"5", "x"});
    EXPECT_LT(w.host.clock() - start, 1.0) << "it waited";
    EXPECT_EQ(filesIn(back()), (std::vector<std::string>{"JYOU31.RF", "JYOU31.RF2"}));
    EXPECT_EQ(readBytes(back() / "JYOU31.RF"), jyou31);
    EXPECT_EQ(readBytes(back() / "JYOU31.RF2"), Bytes(100, '5'));
    EXPECT_FALSE(fs::exists(unitFile("JYOU31")));
    EXPECT_EQ(setAside(rfn()), std::vector<std::string>{});
    fs::remove_all(back());
  });
}

// A backup that is a second name of the unit's file (a hard link any account can make) is that file:
// the clearing finishes at once, on every kind of share, with the records in the backup once, no dated
// copy of them, and no second name left.
TEST_F(Clearing, ABackupThatIsASecondNameOfTheUnitsFileHoldsItsRecordsOnce) {
  menu().CLEAR_MODE = "単元";
  session().CUR_UNIT_CODE = "KA11";
  onEveryShare([&] {
    writeBytes(unitFile("KA11"), ka11);
    fs::create_directories(back());
    fs::create_hard_link(unitFile("KA11"), back() / "KA11.RF");
    const double start = w.host.clock();
    EXPECT_EQ(failureNumber([&] { run(record_screens::CLEARALL0, {"5", "x"}); }), 0);
    EXPECT_LT(w.host.clock() - start, 1.0) << "it waited on itself";
    EXPECT_FALSE(fs::exists(unitFile("KA11")));
    EXPECT_EQ(filesIn(back()), std::vector<std::string>{"KA11.RF"});
    EXPECT_EQ(readBytes(back() / "KA11.RF"), ka11);
    EXPECT_EQ(fs::hard_link_count(back() / "KA11.RF"), 1u);
    fs::remove_all(back());
  });
}

// The diagnosis file made a second name (a hard link) of the unit's records file: one file under two
// names, held once, for a second hold of it would wait on the clearing's own for ever. On every kind
// of share the clearing finishes at once, each name going to its own backup with the file's bytes.
TEST_F(Clearing, ADiagnosisFileThatIsASecondNameOfTheRecordsGoesWithThemWithoutAWait) {
  menu().CLEAR_MODE = "単元";
  onEveryShare([&] {
    writeBytes(unitFile("JYOU31"), jyou31);
    fs::remove(rfn() / "JYOU31.RF2");
    fs::create_hard_link(unitFile("JYOU31"), rfn() / "JYOU31.RF2");
    const double start = w.host.clock();
    // Were it to wait, Esc gives it up and a key leaves its report.
    EXPECT_EQ(failureNumber([&] { run(record_screens::CLEARALL0, {"5", kEsc, "x"}); }), 0);
    EXPECT_LT(w.host.clock() - start, 1.0) << "it waited on itself";
    EXPECT_EQ(filesIn(rfn()), (std::vector<std::string>{"JYOU31.RF3", "KA11.RF"}));
    EXPECT_EQ(filesIn(back()), (std::vector<std::string>{"JYOU31.RF", "JYOU31.RF2"}));
    EXPECT_EQ(readBytes(back() / "JYOU31.RF"), jyou31);
    EXPECT_EQ(readBytes(back() / "JYOU31.RF2"), jyou31);
    fs::remove_all(back());
  });
}

// The clearing is stopped after each step of its move, by a failure or by the end of the program, on
// every kind of share; every record is then in its file or in a whole backup, and so is the backup
// that was there before. The next clearing finishes what was left: each of the two versions is then in
// one place alone, the records cleared into the backup and the first backup under its date, and no
// file is left set aside.
TEST_F(Clearing, AMoveStoppedAfterAnyStepLosesNoRecordAndTheNextClearingLeavesEachInOnePlace) {
  menu().CLEAR_MODE = "単元";
  run(record_screens::CLEARALL0, {"5", "x"});  // a first backup, to be dated by the next clearing
  const Bytes first = readBytes(back() / "JYOU31.RF");
  setUnit("JYOU31", 3, 2, 7, unitRecord(2, 2, 2));
  const Bytes current = readBytes(unitFile("JYOU31"));
  const fs::path firstPlace = back() / "JYOU31.RF";
  // How many of the files that hold records hold each version.
  const auto count = [&](bool wholeOnly) {
    int firsts = 0, currents = 0;
    std::vector<fs::path> places = {unitFile("JYOU31")};
    for (const auto& name : filesIn(back()))
      if (name.starts_with("JYOU31") && name.ends_with(".RF")) places.push_back(back() / name);
    for (const fs::path& p : places) {
      if (!fs::exists(p)) continue;
      const Bytes b = readBytes(p);
      firsts += b == first;
      currents += b == current;
      if (wholeOnly) EXPECT_TRUE(b == first || b == current) << p << " is neither whole";
    }
    return std::pair{firsts, currents};
  };

  // The state before: the records in RFn, the first backup in its place, nothing else.
  const auto before = [&] {
    for (const auto& name : filesIn(back())) fs::remove(back() / name);
    for (const auto& name : setAside(rfn())) fs::remove(rfn() / name);
    writeBytes(firstPlace, first);
    writeBytes(unitFile("JYOU31"), current);
  };
  for (const ShareKind& share : kShareKinds) {
    std::optional<platform::files::ShareFaultForTests> fault;
    share.arm(fault);
    // The steps of the clearing on this share, each to be stopped after in turn.
    std::vector<std::string> steps;
    before();
    {
      records::ClearingStepsForTests hook(share.copyOnly, [&](std::string_view step) { steps.emplace_back(step); });
      run(record_screens::CLEARALL0, {"5", "x"});
    }
    EXPECT_NE(std::find(steps.begin(), steps.end(), "dated"), steps.end()) << share.name << ": the old backup dated";
    for (size_t stopAfter = 0; stopAfter < steps.size(); ++stopAfter) {
      for (const bool killed : {false, true}) {
        SCOPED_TRACE(std::string(share.name) + " " + steps[stopAfter] + " (step " + std::to_string(stopAfter + 1) + ")" +
                     (killed ? " killed" : " failed"));
        before();
        auto stop = [&, seen = size_t(0)](std::string_view) mutable {
          if (seen++ == stopAfter) {
            if (killed) _exit(0);
            rt::fail(67, "test", "stopped");
          }
        };
        if (killed) {
          const pid_t pid = fork();
          if (pid == 0) {
            records::ClearingStepsForTests hook(share.copyOnly, stop);
            w.host.type("5");
            record_screens::CLEARALL0();
            _exit(1);
          }
          int status = 0;
          waitpid(pid, &status, 0);
          EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        } else {
          records::ClearingStepsForTests hook(share.copyOnly, stop);
          w.host.type("5");
          EXPECT_EQ(failureNumber([] { record_screens::CLEARALL0(); }), 67);
        }
        // Every file that holds records holds all of one of the two versions, each kept somewhere
        // (set aside, it is no records file but finished below).
        const auto [firstsBefore, currentsBefore] = count(true);
        const bool asideLeft = !setAside(rfn()).empty() || !setAside(back()).empty();
        EXPECT_TRUE(firstsBefore > 0 || asideLeft) << "the first backup";
        EXPECT_TRUE(currentsBefore > 0 || asideLeft) << "the records";
        {
          records::ClearingStepsForTests hook(share.copyOnly, {});
          EXPECT_EQ(failureNumber([&] { run(record_screens::CLEARALL0, {"5", "x"}); }), 0);
        }
        const auto [firsts, currents] = count(true);
        EXPECT_EQ(firsts, 1) << "the first backup in one place";
        EXPECT_EQ(currents, 1) << "the records in one place";
        EXPECT_FALSE(fs::exists(unitFile("JYOU31"))) << "cleared";
        EXPECT_TRUE(fs::exists(back() / "JYOU31.RF"));
        EXPECT_EQ(setAside(rfn()), std::vector<std::string>{});
        EXPECT_EQ(setAside(back()), std::vector<std::string>{});
      }
    }
  }
}

}  // namespace
}  // namespace sora::test
