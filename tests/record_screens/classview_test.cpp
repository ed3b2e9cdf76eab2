// The class screen and the class log.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <set>

#include "runtime/failure.h"

#include "record_screens/classview.h"
#include "records/layout.h"
#include "runtime/cp932.h"
#include "support/planted.h"
#include "support/records_fixture.h"

namespace sora::test {
namespace {

using records::session;

class ClassScreen : public RecordsTest {
protected:
  ClassScreen() {
    session().GRADE = "3";
    session().CLASS = "2";
    session().LEARN_GRADE = "3";
    session().CUR_UNIT_TITLE = "かけ算 ３年生";
    session().KANJI_LABELS = 1;
    session().NUMBER_LABEL = " 番 ";
    shared::vars().PUPIL_NO = 99;
    w.host.setDate(QDate(2026, 12, 13));
    w.host.setClock(10 * 3600 + 5 * 60);
  }
  std::filesystem::path logFile() const { return qx() / "REC" / "3N2.txt"; }
  // Pupil records of the logged-in block (grade 3, class 2: records 401..450).
  void setPupil(int pupil, const records::UnitRecord& r) {
    Bytes file = readBytes(unitFile());
    file.resize(std::max<size_t>(file.size(), 450 * 10), 0);
    const Bytes b = records::encodeUnitRecord(r);
    std::copy(b.begin(), b.end(), file.begin() + (400 + pupil - 1) * 10);
    writeBytes(unitFile(), file);
  }
  static records::UnitRecord passed(int count, int fails = 0, int study = 0) {
    records::UnitRecord r;
    for (int i = 0; i < count; ++i) r.status[static_cast<size_t>(i)] = '1';
    r.fails = static_cast<int16_t>(fails);
    r.study = static_cast<int16_t>(study);
    return r;
  }
  void visit(const std::string& keys) {
    w.host.type(keys);
    record_screens::CLASSVIEW0();
  }
  int px(int x, int y) { return w.screen().point(x, y); }
  // The colour of the column at a slot: its base line or its lowest box.
  int columnColor(int slot) { return px(12 * slot + 8, 370); }
  int columnHeight(int slot) {
    int b = 0;
    while (b < 32 && px(12 * slot + 8, 364 - 10 * b) != 0) ++b;
    return b;
  }
};

TEST_F(ClassScreen, AnUntouchedUnitShowsFortyNineFlatLinesAndZeroTotals) {
  visit("0\r");
  for (int slot = 1; slot <= 49; ++slot) {
    EXPECT_EQ(columnColor(slot), 3) << slot;
    EXPECT_EQ(columnHeight(slot), 0) << slot;
  }
  EXPECT_EQ(columnColor(50), 0);
  EXPECT_EQ(w.screen().textAt(0, 12, 13), "    0回   0分");
  EXPECT_EQ(w.screen().textAt(10, 0, 20), "[ 記  録 ]  26/12/13");
  EXPECT_EQ(px(8, 48), 14);
  for (int y : {272, 172, 72}) {
    int dots = 0;
    for (int x = 20; x < 600; ++x) dots += px(x, y) == 1;
    EXPECT_GT(dots, 100) << y;
    EXPECT_LT(dots, 580) << y;  // dotted, not solid
  }
}

TEST_F(ClassScreen, ColumnsAreSortedByPassedExercises) {
  setPupil(3, passed(5));
  setPupil(7, passed(5));
  setPupil(9, passed(32));
  visit("0\r");
  for (int slot = 1; slot <= 46; ++slot) EXPECT_EQ(columnHeight(slot), 0) << slot;
  EXPECT_EQ(columnHeight(47), 5);
  EXPECT_EQ(columnHeight(48), 5);
  EXPECT_EQ(columnHeight(49), 32);
  EXPECT_EQ(px(12 * 49 + 8, 54), 3);
}

TEST_F(ClassScreen, TheSettingSplitsTheChartInTwoGroups) {
  struct Case {
    std::string setting;
    int first, second;
  } cases[] = {{"W", 5, 3}, {"M", 3, 5}, {" ", 3, 3}};
  for (const Case& c : cases) {
    session().DISPLAY_SETTING = c.setting;
    setPupil(25, passed(2));
    visit("0\r");
    for (int slot = 1; slot <= 20; ++slot) EXPECT_EQ(columnColor(slot), c.first) << c.setting << slot;
    for (int slot = 21; slot <= 49; ++slot) EXPECT_EQ(columnColor(slot), c.second) << c.setting << slot;
    EXPECT_EQ(columnHeight(49), 2) << c.setting;
    EXPECT_EQ(columnHeight(20), 0) << c.setting;
  }
}

TEST_F(ClassScreen, TotalsCountRunsAndWholeMinutes) {
  setPupil(1, passed(4, 3, 7000));
  setPupil(2, passed(0, 38, 230));
  visit("0\r");
  EXPECT_EQ(w.screen().textAt(0, 12, 13), "   45回 120分");
}

TEST_F(ClassScreen, LeavingAppendsTheGoldenLogLine) {
  setPupil(1, passed(4, 3, 7000));
  setPupil(2, passed(0, 38, 230));
  EXPECT_FALSE(std::filesystem::exists(qx() / "REC"));
  visit("0\r");
  const std::string golden =
      rt::toCp932("26/12/13 10:05 3年  2組   45回 120分 / 3年 かけ算 ３年生 ") + "\r\n";
  const Bytes log = readBytes(logFile());
  EXPECT_EQ(std::string(log.begin(), log.end()), golden);
  EXPECT_EQ(golden.size(), 59u);
  visit("\x1b");
  visit("7\r");
  EXPECT_EQ(readBytes(logFile()).size(), 3 * 59u);
}

// The disk of the records folder is full: the class screen says the log could not be written, the
// lesson goes on, and the log holds no half line.
TEST_F(ClassScreen, ALogThatCannotBeWrittenIsReportedAndTheLessonGoesOn) {
  visit("0\r");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto* previous = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 59 + 20;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string report;
  w.host.onPresent = [&](const platform::Canvas& c) {
    if (c.rowText(13).find("書けません") != std::string::npos) report = c.rowText(13);
  };
  EXPECT_NO_THROW(visit("0\r"));
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);
  EXPECT_NE(report.find("67"), std::string::npos) << report;
  EXPECT_EQ(readBytes(logFile()).size(), 59u);
  visit("0\r");
  EXPECT_EQ(readBytes(logFile()).size(), 2 * 59u);
}

TEST_F(ClassScreen, LinksInTheRecordsFolderAreRefused) {
  writeBytes(w.driveC() / "elsewhere", Bytes{'x'});
  std::filesystem::create_directories(qx() / "REC");
  std::filesystem::create_symlink(w.driveC() / "elsewhere", logFile());
  std::string report;
  w.host.onPresent = [&](const platform::Canvas& c) {
    if (c.rowText(13).find("書いていません") != std::string::npos) report = c.rowText(13);
  };
  EXPECT_NO_THROW(visit("0\r")) << "the log is refused, the lesson goes on";
  EXPECT_EQ(report, "リンクです。何も 書いていません");
  // The records themselves, and a records folder that is a link, are refused too: the screen says
  // which and what stands there until a key, and that the records were not read; the lesson goes on.
  std::vector<std::string> said;
  w.host.onPresent = [&](const platform::Canvas& c) {
    if (c.rowText(13).find("リンクです") != std::string::npos && said.empty()) said = {c.rowText(12), c.rowText(13)};
    if (c.rowText(12).find("よめませんでした") != std::string::npos && said.size() == 2) said.push_back(c.rowText(12));
  };
  // The key is typed once the rows say so: one typed before them would answer nothing.
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    if (w.screen().rowText(13) == "  リンクです") host.type("x");
  });
  std::filesystem::remove(unitFile());
  std::filesystem::create_directories(rfn());
  std::filesystem::create_symlink(w.driveC() / "elsewhere", unitFile());
  EXPECT_NO_THROW(visit(""));
  EXPECT_EQ(said, (std::vector<std::string>{"  c:\\QX\\RFn\\KA11.RF は", "  リンクです", "  記録が よめませんでした"}));
  said.clear();
  std::filesystem::remove(unitFile());
  std::filesystem::remove(rfn());
  std::filesystem::create_directories(w.driveC() / "other");
  std::filesystem::create_symlink(w.driveC() / "other", rfn());
  EXPECT_NO_THROW(visit(""));
  EXPECT_EQ(said, (std::vector<std::string>{"  c:\\QX\\RFn は", "  リンクです", "  記録が よめませんでした"}));
  EXPECT_EQ(readBytes(w.driveC() / "elsewhere"), Bytes{'x'});
  EXPECT_TRUE(std::filesystem::is_empty(w.driveC() / "other"));
}

// Something else than a log where the class screen appends its line: a link (to a log or nowhere), a
// folder or a pipe at the log's name, a link at REC. Nothing is written there or through it, nothing
// waits at it: the screen says which file, what stands there and that nothing was written, on cells
// cleared first, and the lesson goes on.
TEST_F(ClassScreen, WhatIsNoLogIsNamedAndNothingIsWrittenThere) {
  namespace fs = std::filesystem;
  struct Case {
    Planted planted;
    bool atFolder;  // at REC, not at the log
    std::vector<std::string> said;
  };
  const std::string log = "c:\\QX\\REC\\3N2.txt は";
  const Case cases[] = {
      {Planted::LinkToFile, false, {log, "リンクです。何も 書いていません"}},
      {Planted::Dangling, false, {log, "リンクです。何も 書いていません"}},
      {Planted::Folder, false, {log, "フォルダです。何も 書いていません"}},
      {Planted::Pipe, false, {log, "パイプか装置です。何も 書いていません"}},
      {Planted::LinkToFolder, true, {"c:\\QX\\REC は", "リンクです。何も 書いていません"}},
  };
  const fs::path elsewhere = w.driveC() / "elsewhere";
  const EndsWithin bounded;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said[1]);
    fs::remove_all(qx() / "REC");
    writeBytes(elsewhere / "file", Bytes{'x'});
    writeBytes(elsewhere / "3N2.txt", Bytes{'x'});
    plant(c.planted, c.atFolder ? qx() / "REC" : logFile(), elsewhere);
    const fs::file_type before = fs::symlink_status(logFile()).type();
    std::vector<std::string> said;
    std::set<int> colours;
    w.host.onPresent = [&](const platform::Canvas& s) {
      if (s.rowText(13).find("書いていません") == std::string::npos || !said.empty()) return;
      said = {s.rowText(12), s.rowText(13)};
      for (int y = 12 * 33; y < 14 * 33; ++y)
        for (int x = 0; x < 640; ++x) colours.insert(w.screen().point(x, y));
      w.keepScreen("class-log-not-written");
    };
    EXPECT_NO_THROW(visit("0\r")) << "the lesson goes on";
    w.host.onPresent = {};
    EXPECT_EQ(said, c.said);
    EXPECT_EQ(colours.size(), 2u) << "nothing of the totals shows between the words";
    EXPECT_EQ(fs::symlink_status(logFile()).type(), before);
    EXPECT_EQ(readBytes(elsewhere / "file"), Bytes{'x'});
    EXPECT_EQ(readBytes(elsewhere / "3N2.txt"), Bytes{'x'});
    EXPECT_FALSE(fs::exists(elsewhere / "none"));
  }
}

TEST_F(ClassScreen, PlusMinusLeadsToTheAssistScreenAfterTheLogLine) {
  visit("+-\r0");
  EXPECT_EQ(w.screen().rowText(5), "       パスワードは？");
  EXPECT_EQ(shared::vars().ANSWER, "0") << "the key typed at the password prompt";
  EXPECT_EQ(session().TRANSFER_MODE, "+-");
  EXPECT_EQ(readBytes(logFile()).size(), 59u);
  EXPECT_EQ(session().ENTRY_LABEL, " 番 ");
  EXPECT_EQ(shared::vars().PUPIL_NO, 99);
}

// The class screen only reads the records: it makes no file and grows none (the class's block past
// the file's end reads as blank records); only its log line is written.
TEST_F(ClassScreen, TheReadingWritesNoRecordsFile) {
  Bytes other(300 * 10, 0x11);
  writeBytes(unitFile(), other);
  visit("0\r");
  EXPECT_EQ(readBytes(unitFile()), other);
  std::filesystem::remove_all(rfn());
  visit("0\r");
  EXPECT_FALSE(std::filesystem::exists(rfn())) << "the unit folder made by a screen that reads";
}

}  // namespace
}  // namespace sora::test
