// The class table, the per-exercise pass table and the unit graph of "[1] 学級 記録", on a small
// class whose lines, totals and bars are worked out by hand.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "menu_fixture.h"
#include "platform/files/calls.h"
#include "record_screens/classview.h"
#include "record_screens/menu_header.h"
#include "record_screens/menu_screens.h"
#include "records/booking.h"
#include "records/layout.h"
#include "records/unitrecord.h"
#include "records_tool/records_tool.h"
#include "records_wait/wait.h"
#include "runtime/cp932.h"
#include "support/booking_relay.h"

namespace sora::test {
namespace {

using records::session;

class ClassTables : public MenuTest {
protected:
  ClassTables() {
    // Grade 3, class 2: records 401..450 of JYOU31.RF and of name.RF.
    setPupil(1, "たろう", record("11000000000000000000000000000001", 3599, 3, 2, 15));
    setPupil(2, "", record("", 3599, 0, 1, 0));
    setPupil(20, "ＡＢＣＤＥ", record("1", 60, 1, 0, 0));
    setPupil(21, "  はなこ  ", record(std::string(32, '1'), 1800, 32, 0, 99));
    setPupil(26, "さぶろう", record("0001", 0, 1, 0, 0));
    setPupil(49, "じろう", record("", 0, 5, 3, 7));
    setSpare(record("", 600, 5, 0, 0));
    menuWindow();
    record_screens::MENUHEADER0();
  }
  static records::UnitRecord record(const std::string& flags, int study, int passes, int fails, int best) {
    records::UnitRecord r;
    r.status.replace(0, flags.size(), flags);
    r.study = static_cast<int16_t>(study);
    r.passes = static_cast<int16_t>(passes);
    r.fails = static_cast<int16_t>(fails);
    r.best = static_cast<int16_t>(best);
    return r;
  }
  static int64_t slot(int pupil) { return records::recordSlot(3, 1, pupil); }
  void setUnitBytes(int pupil, const Bytes& bytes) {
    std::filesystem::create_directories(rfn());
    platform::RecordFile("c:\\QX\\Rfn\\JYOU31.RF", records::kUnitRecordLength).write(slot(pupil), bytes);
  }
  void setPupil(int pupil, const std::string& name, const records::UnitRecord& r) {
    setUnitBytes(pupil, records::encodeUnitRecord(r));
    platform::RecordFile names("c:\\QX\\name.RF", records::kNameRecordLength);
    names.growTo(slot(50), records::blankNameRecord());
    names.write(slot(pupil), records::encodeNameRecord(name, 0));
  }
  void setSpare(const records::UnitRecord& r) { setUnitBytes(50, records::encodeUnitRecord(r)); }
  std::string at(int col, int row, int n) { return w.screen().textAt(col, row, n); }
  int px(int x, int y) { return w.screen().point(x, y); }
};

// Each call is a round trip to the file server: the class table, once the session has found the
// records folder, costs sixteen. The unit folder and the records folder are listed once each for what a
// stopped clearing set aside there, whatever the case of its name (a listing: its opening, two reads,
// its closing); the class's block of the name file and of the unit's file are each opened where no link
// stands on the way, read at once under one lock and closed, the lock going with the closing: no
// look-up, no measuring.
TEST_F(ClassTables, TheClassTableCostsAHandfulOfFileSystemCalls) {
  namespace files = platform::files;
  w.host.type("0");
  record_screens::CLASSTABLE0();
  const files::CallCounts before = files::fileSystemCalls();
  w.host.type("0");
  record_screens::CLASSTABLE0();
  const files::CallCounts used = files::fileSystemCalls() - before;
  constexpr uint64_t kListings = 2;
  EXPECT_LE(used.total(), 16u);
  EXPECT_EQ(used.of(files::CallKind::Open), 2u);
  EXPECT_EQ(used.of(files::CallKind::Lock), 2u);
  EXPECT_EQ(used.of(files::CallKind::Read), 2u + 2 * kListings);
  EXPECT_EQ(used.of(files::CallKind::Lookup), 0u);
  EXPECT_EQ(used.of(files::CallKind::Listing), kListings);
  EXPECT_EQ(w.screen().rowText(2).rfind("たろう", 0), 0u) << "the table as it was";
}

// The table opened again and again while two pupils of the class book, one of them holding his record
// at every moment, so that the class's block is never free as a whole: it stands each time without
// the rows of a wait, with the other pupils' lines as they are; neither pupil's booking was kept from
// its record by the table's reading, and every run they booked is in the file. An opening while a
// pupil's machine held its record longer than a screen's short try (a machine that other programs
// keep busy, which the table then meets whatever it does right) does not count: it is opened again,
// until five openings counted.
TEST_F(ClassTables, TheClassTableStandsAtOnceWhileTheClassBooks) {
  BookingRelay room(records::login("c:\\QX", "3", "2"), "JYOU31", 30, 31);
  ASSERT_TRUE(room.held());
  constexpr auto kShortTry = std::chrono::milliseconds(records_wait::kShortTryMs);
  int counted = 0;
  for (int opening = 1; counted < 5 && opening <= 50; ++opening) {
    SCOPED_TRACE(opening);
    bool waited = false;
    w.host.setResponder([&](platform::fake::FakeHost& host) {
      waited = waited || w.screen().rowText(28).find(records_wait::kWaitingForRecords) != std::string::npos;
      host.type(waited ? "\x1b" : "0");
    });
    w.screen().cls();
    room.longestHold();
    record_screens::CLASSTABLE0();
    if (waited && room.longestHold() >= kShortTry * 4 / 5) continue;
    ++counted;
    EXPECT_FALSE(waited) << "the table waited for the records";
    EXPECT_EQ(at(0, 2, 24), "たろう     59  3   2  15");
    EXPECT_EQ(at(52, 10, 24), "じろう      0  5   3   7");
    EXPECT_EQ(at(58, 22, 8), "(0:終了)");
  }
  EXPECT_EQ(counted, 5) << "the pupils' machines held their records too long at every opening";
  w.host.setResponder({});
  const std::vector<BookingRelay::Came> came = room.stop();
  ASSERT_EQ(came.size(), 2u);
  const Bytes file = readBytes(rfn() / "JYOU31.RF");
  for (int m = 0; m < 2; ++m) {
    const records::UnitRecord r = records::decodeUnitRecord(recordOf(file, slot(30 + m), records::kUnitRecordLength));
    EXPECT_EQ(came[m].outcome, "done") << "pupil " << 30 + m;
    EXPECT_GT(came[m].booked, 0) << "pupil " << 30 + m;
    EXPECT_EQ(r.study, came[m].booked) << "pupil " << 30 + m << ": a second a run";
  }
}

TEST_F(ClassTables, TheClassTableShowsEachPupilAndTheClassTotals) {
  w.host.type(kDown);
  record_screens::CLASSTABLE0();
  EXPECT_EQ(at(4, 0, 35), "｢かけ算 ３年生｣" + std::string(9, ' ') + "[JYOU31.RF]");
  for (int col : {0, 26, 52}) EXPECT_EQ(at(col, 1, 24), " 名  前    分 正  誤  試") << col;
  // 3599 seconds: 59 whole minutes.
  EXPECT_EQ(at(0, 2, 24), "たろう     59  3   2  15");
  EXPECT_EQ(at(0, 3, 24), "2番さん    59  0   1   0");
  EXPECT_EQ(at(0, 21, 24), "ＡＢＣＤ    1  1   0   0") << "a name cut to its nine bytes";
  EXPECT_EQ(at(26, 2, 24), "はなこ     30 32   0  99");
  EXPECT_EQ(at(52, 2, 24), "41番さん    0  0   0   0");
  EXPECT_EQ(at(52, 10, 24), "じろう      0  5   3   7");
  EXPECT_EQ(at(52, 11, 24), std::string(24, ' ')) << "no line for the spare record";
  // 48 runs, 9058 seconds: 150 whole minutes, 2.51 hours.
  EXPECT_EQ(at(55, 15, 12), "合計    48回");
  EXPECT_EQ(at(61, 17, 6), " 150分");
  EXPECT_EQ(at(55, 19, 13), "(  2.51 時間)");
  EXPECT_EQ(at(58, 22, 8), "(0:終了)");
  EXPECT_EQ(w.screen().cellAt(0, 2).color, 5);
  EXPECT_EQ(w.screen().cellAt(55, 15).color, 6);
  EXPECT_EQ(shared::vars().PUPIL_NO, 49);
  EXPECT_EQ(session().PASS_COUNT, 5) << "pupil 49's record is the session's";
  EXPECT_EQ(menu().SCREEN_KEY, kDown);
  EXPECT_EQ(menu().SUM_RUNS, 48);
}

// Failed runs and bests of three digits, and the most minutes a record holds: each figure whole in
// its column under its heading, and the line ends before the next block begins.
TEST_F(ClassTables, ThreeDigitFiguresStandWholeInTheirColumns) {
  setPupil(20, "ＡＢＣＤＥ", record("1", 32767, 32, 765, 999));
  setPupil(40, "しろう", record("", 59, 0, 100, 100));
  w.host.type("0");
  record_screens::CLASSTABLE0();
  EXPECT_EQ(at(0, 21, 26), "ＡＢＣＤ  546 32 765 999  ");
  EXPECT_EQ(at(26, 21, 24), "しろう      0  0 100 100");
  // Each heading over the last two places of its figure: 546, 32, 765 and 999.
  for (const auto& [word, last, digit] : {std::tuple{"分", 12, "6"}, {"正", 15, "2"}, {"誤", 19, "5"}, {"試", 23, "9"}}) {
    SCOPED_TRACE(word);
    EXPECT_EQ(at(last - 1, 1, 2), word);
    EXPECT_EQ(at(last, 21, 1), digit);
  }
}

// The most a class's 49 records can hold: 39053 runs, 1605583 seconds (26759 minutes, 445.99 hours).
// The totals stand whole, each ending where the two-place figures of a small class end.
TEST_F(ClassTables, TheLargestTotalsStandWhole) {
  for (int n = 1; n <= records::kPupilsPerClass; ++n) setPupil(n, "", record("", 32767, 32, 765, 999));
  w.host.type("0");
  record_screens::CLASSTABLE0();
  EXPECT_EQ(at(52, 15, 15), "   合計 39053回");
  EXPECT_EQ(at(52, 17, 15), "        26759分");
  EXPECT_EQ(at(52, 19, 16), "   (445.99 時間)");
}

// The graph of the same, with the spare record: 39850 runs, 1638350 seconds (27305 minutes, 455.0
// hours), right of the first panel.
TEST_F(ClassTables, TheGraphsLargestTotalsStandWhole) {
  for (int n = 1; n <= records::kPupilsPerClass; ++n) setPupil(n, "", record("", 32767, 32, 765, 999));
  setSpare(record("", 32767, 32, 765, 999));
  std::vector<std::string> totals;
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    for (int r : {2, 4, 9}) totals.push_back(w.screen().rowText(r).substr(56));
    host.type("0");
  });
  record_screens::UNITGRAPH0();
  w.host.setResponder({});
  EXPECT_EQ(totals, (std::vector<std::string>{"   27305 分", "   455.0 時間", "   39850 回"}));
}

TEST_F(ClassTables, ThePassTableShowsTheFlagsUnderTheRuler) {
  w.host.type("0");
  record_screens::PROBLEMTABLE0();
  const std::string ruler = "/ 1 / 2 / 3 / 4 / 5 / 6 / 7 / 8 try";
  EXPECT_EQ(at(8, 0, 35), ruler);
  EXPECT_EQ(at(52, 0, 35), ruler);
  EXPECT_EQ(at(0, 1, 43), "たろう  11000000000000000000000000000001 15");
  EXPECT_EQ(at(0, 2, 43), "2番さん " + std::string(32, '0') + "  0");
  EXPECT_EQ(at(0, 25, 43), "25番さん" + std::string(32, '0') + "  0") << "the left block's last line";
  EXPECT_EQ(at(44, 1, 43), "さぶろう00010000000000000000000000000000  0");
  EXPECT_EQ(at(44, 24, 43), "じろう  " + std::string(32, '0') + "  7");
  EXPECT_EQ(at(46, 25, 34), "｢かけ算 ３年生｣  (0:終了)JYOU31.RF");
  EXPECT_EQ(shared::vars().PUPIL_NO, 49);
}

// Another machine books while the table is open: the table shows it at its first redrawing, 10 s
// after it stood, and not before; in between the screen sleeps, waking only to draw it again.
TEST_F(ClassTables, ThePassTableShowsAnotherMachinesBookingAfterItsFirstRefresh) {
  std::string justBefore, after;
  double opened = -1, wokeAfter = 0;
  int64_t wakeupsOpened = 0;
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    if (opened < 0) {
      opened = w.host.elapsed();
      wakeupsOpened = w.host.wakeups;
      const pid_t child = fork();
      if (child == 0) {
        records::RunBooking run;
        run.row = records::BookingRow::Passed;
        run.pupil = 2;
        run.exercise = 3;
        run.seconds = 40;
        _exit(bookElsewhere(run) ? 0 : 1);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
      return;
    }
    if (w.host.wakeups == wakeupsOpened) {  // he looks while the program sleeps
      justBefore = at(8, 2, 4);
      return;
    }
    after = at(8, 2, 4);
    wokeAfter = w.host.elapsed() - opened;
    host.type("x");
  });
  record_screens::PROBLEMTABLE0();
  EXPECT_EQ(justBefore, "0000") << "read again before its time";
  EXPECT_EQ(after, "0010");
  EXPECT_NEAR(wokeAfter, 10.0, 0.05);
  EXPECT_EQ(w.host.wakeups - wakeupsOpened, 1) << "the screen woke but to draw the table again";
}

TEST_F(ClassTables, TheGraphDrawsFiftyBarsAndCountsTheSpareRecord) {
  w.host.type(kDown);
  record_screens::UNITGRAPH0();
  EXPECT_EQ(menu().MENU_KEY, kDown) << "the key that ended the graph is the menu's";
  EXPECT_EQ(w.screen().backgroundColor(), 0);
  EXPECT_EQ(w.screen().textColor(), 7);
  EXPECT_EQ(shared::vars().PUPIL_NO, 50);
  // 53 runs and 9658 seconds: the 49 pupils and the spare record.
  EXPECT_EQ(menu().SUM_RUNS, 53);
  EXPECT_EQ(menu().SUM_SECONDS, 9658);
}

TEST_F(ClassTables, TheGraphsBarsStandInTheirSlots) {
  // Look at the graph while it waits for its key.
  std::vector<std::string> rows;
  QImage shown;
  int firstLabelColour = -1, secondLabelColour = -1;
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    shown = w.screen().image().copy();
    for (int r = 0; r < 20; ++r) rows.push_back(w.screen().rowText(r));
    firstLabelColour = w.screen().cellAt(0, 3).color;
    secondLabelColour = w.screen().cellAt(0, 15).color;
    host.type("0");
  });
  record_screens::UNITGRAPH0();
  auto code = [&](int x, int y) {
    const QRgb c = shown.pixel(x, y);
    for (int k = 0; k < 16; ++k)
      if (platform::kDrawingTable[static_cast<size_t>(k)] == c) return k;
    return -1;
  };
  EXPECT_EQ(rows[0], "      [かけ算 ３年生] 41");
  // 9658 seconds: 160 whole minutes, 2.6 hours (2.68).
  EXPECT_EQ(rows[2].substr(60), " 160 分");
  EXPECT_EQ(rows[4].substr(60), " 2.6 時間");
  EXPECT_EQ(rows[9].substr(60), "  53 回");
  // Pupil 20, one pass: the last bar of panel 1, x 418..424, 6 pixels high.
  EXPECT_EQ(code(418, 206), 2);
  EXPECT_EQ(code(424, 212), 2);
  EXPECT_EQ(code(425, 209), 1);
  EXPECT_EQ(code(421, 205), 1);
  // Pupil 21, 32 passes: the first bar of panel 2, x 38..44, up to the frame's top edge.
  EXPECT_EQ(code(38, 240), 5);
  EXPECT_EQ(code(44, 432), 5);
  EXPECT_EQ(code(41, 239), 1);
  // The spare record, five passes: the last bar of panel 2, x 618..624, 30 pixels high.
  EXPECT_EQ(code(621, 402), 5);
  EXPECT_EQ(code(621, 401), 1);
  // Frames and grid lines in colour 0.
  EXPECT_EQ(code(30, 100), 0);
  EXPECT_EQ(code(430, 100), 0);
  EXPECT_EQ(code(630, 300), 0);
  EXPECT_EQ(code(200, 182), 0);
  EXPECT_EQ(code(130, 50), 0);
  EXPECT_EQ(code(530, 300), 0);
  // The half labels: the first stands out from the background of code 1, the second is in 2.
  EXPECT_EQ(rows[3], "前");
  EXPECT_EQ(rows[18], "半");
  EXPECT_NE(firstLabelColour, 1);
  EXPECT_EQ(secondLabelColour, 2);
}

TEST_F(ClassTables, ADamagedRecordsBarStaysInItsPanel) {
  // Run word 0x8000: -32 passes and -768 failed runs as the word reads.
  setUnitBytes(10, {0, 0, 0, 0, 0, 0, 0x80, 0x00, 0, 0});
  QImage shown;
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    shown = w.screen().image().copy();
    host.type("0");
  });
  record_screens::UNITGRAPH0();
  const QRgb barColour = platform::kDrawingTable[2];
  for (int y = 213; y < 240; ++y) EXPECT_NE(shown.pixel(221, y), barColour) << y;
  EXPECT_EQ(shown.pixel(221, 212), barColour) << "a bar of height 0 on the baseline";
}

// The class's 9058 seconds are 150 minutes and 58 seconds: the class table, the class screen and its
// log line, the graph and the class totals bring them down the same way, to 150 whole minutes (and
// with the block's spare record 9658 seconds to 160), never 151 on one screen and 150 on another;
// so does a pupil's line (3599 seconds, 59 minutes) in the class table and in his personal totals.
TEST_F(ClassTables, EveryScreenBringsTheSameSecondsToTheSameWholeMinutes) {
  w.host.type("0");
  record_screens::CLASSTABLE0();
  EXPECT_EQ(at(61, 17, 6), " 150分");
  EXPECT_EQ(at(55, 19, 13), "(  2.51 時間)");
  EXPECT_EQ(at(0, 2, 13), "たろう     59");

  // The class screen, in the drills' window.
  session().CUR_UNIT_TITLE = "かけ算 ３年生";
  session().NUMBER_LABEL = " 番 ";
  w.pf().setDrawingSize(640, 480);
  w.pf().setFontSize(32);
  w.host.type("0\r");
  record_screens::CLASSVIEW0();
  EXPECT_EQ(at(0, 12, 13), "   43回 150分") << "runs by the passed exercises' flags";
  const Bytes log = readBytes(qx() / "REC" / "3N2.txt");
  EXPECT_NE(rt::fromCp932(std::string(log.begin(), log.end())).find("組   43回 150分 / 3年"), std::string::npos);

  menuWindow();
  std::vector<std::string> graph;
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    for (int r : {2, 4}) graph.push_back(w.screen().rowText(r).substr(60));
    host.type("0");
  });
  record_screens::UNITGRAPH0();
  w.host.setResponder({});
  EXPECT_EQ(graph, (std::vector<std::string>{" 160 分", " 2.6 時間"}));

  // The class totals on page 3, where JYOU31 is the first unit, and pupil 1's personal totals there.
  std::string classRow, classTotal;
  int waits = 0;
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    if (++waits == 3) {
      classRow = w.screen().rowText(2);
      classTotal = at(0, 24, 30);
    }
    host.type(waits == 3 ? "0" : "x");
  });
  record_screens::CLASSTOTALS0();
  EXPECT_EQ(classRow, "  かけ算 ３年生       53回    160分");
  EXPECT_EQ(classTotal, "累計    53回   160分   2.6時間");
  std::string pupilRow;
  waits = 0;
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    ++waits;
    if (waits == 1) host.type("1\r");
    if (waits == 4) pupilRow = w.screen().rowText(2);
    if (waits >= 2) host.type(waits == 4 ? "0" : "x");
  });
  record_screens::PUPILTOTALS0();
  w.host.setResponder({});
  EXPECT_EQ(pupilRow, "  3年 かけ算 ３年生      3回   5回  59分");
}

// The class's results that soramito-records gives a spreadsheet are the class table's figures: runs
// booked as the program books them (minutes that round up and down, a timed run's best) on top of the
// records above, in two units of the class and one of another class; for every unit the copy gives,
// each pupil's minutes, passes, failed runs and best are the table's, read from the same folder.
TEST_F(ClassTables, TheResultsCopiedForASpreadsheetAreTheClassTablesFigures) {
  using records::BookingRow;
  const auto book = [](const std::string& unit, int grade, int classNo, BookingRow row, int pupil, double seconds,
                       std::optional<int16_t> best = std::nullopt) {
    records::RunBooking run;
    run.row = row;
    run.pupil = pupil;
    run.exercise = row == BookingRow::TimedRunOver ? 33 : 2;
    run.seconds = seconds;
    run.newBest = best;
    records::bookRun(records::login("c:\\QX", std::to_string(grade), std::to_string(classNo)), unit, run);
  };
  book("JYOU31", 3, 2, BookingRow::Passed, 1, 31);  // 3599 + 31 seconds: 60 whole minutes
  book("JYOU31", 3, 2, BookingRow::NotPassed, 30, 90);
  book("JYOU31", 3, 2, BookingRow::TimedRunOver, 30, 60, 17);
  book("TOKEI3", 3, 2, BookingRow::Passed, 5, 29);
  book("TOKEI3", 3, 2, BookingRow::Passed, 48, 150);
  book("KA11", 1, 1, BookingRow::Passed, 5, 600);  // another class: not in this copy

  std::ostringstream csv, said;
  ASSERT_EQ(records_tool::run({"csv", "c:\\QX", "--grade", "3", "--class", "2"}, csv, said), 0) << said.str();
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(csv.str().substr(3));
  for (std::string line; std::getline(lines, line);) {
    line.pop_back();  // the CR
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string field; std::getline(split, field, ',');) fields.push_back(field);
    if (line.back() == ',') fields.emplace_back();
    rows.push_back(fields);
  }
  ASSERT_EQ(rows.size(), 50u);
  ASSERT_EQ(rows[0].size(), 10u) << csv.str().substr(0, 200);
  EXPECT_EQ(rows[0][2], "JYOU31 分");
  EXPECT_EQ(rows[0][6], "TOKEI3 分") << "the units with records of the class, in the table's order";
  for (const size_t first : {size_t(2), size_t(6)}) {
    const std::string unit = rows[0][first].substr(0, rows[0][first].find(' '));
    SCOPED_TRACE(unit);
    session().CUR_UNIT_CODE = unit;
    w.host.type("0");
    record_screens::CLASSTABLE0();
    for (int n = 1; n <= records::kPupilsPerClass; ++n) {
      const int i = n - 1;
      // The figures after the 9 bytes of the name: minutes, passes, failed runs, best.
      std::istringstream shown(at(i / 20 * 26 + 9, i % 20 + 2, 15));
      std::vector<std::string> figures;
      for (std::string f; shown >> f;) figures.push_back(f);
      const std::vector<std::string>& row = rows[static_cast<size_t>(n)];
      EXPECT_EQ(figures, std::vector<std::string>(row.begin() + static_cast<std::ptrdiff_t>(first),
                                                  row.begin() + static_cast<std::ptrdiff_t>(first) + 4))
          << "pupil " << n;
    }
  }
  EXPECT_EQ(rows[1][1], "たろう");
  EXPECT_EQ(rows[21][1], "はなこ") << "the name as the name list writes it";
  EXPECT_EQ(rows[1][2], "60") << "3630 seconds";
  EXPECT_EQ(rows[30][5], "17");
}

}  // namespace
}  // namespace sora::test
