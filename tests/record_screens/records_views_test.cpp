// The four views of "[4] 設定 表示": class logs of 3, 10 and 11 lines and a missing one, the contents
// pages, the names view choosing a grade and class that the menu and the shell then go on with, and
// the settings file of 24 lines, of too many lines and missing.
#include <gtest/gtest.h>

#include "platform/files/calls.h"
#include "platform/files/locks.h"
#include "platform/files/writes.h"
#include "record_screens/menu_screens.h"
#include "record_screens/records_menu.h"
#include "records/classlog.h"
#include "records/common.h"
#include "runtime/text.h"
#include "screens_fixture.h"
#include "support/held_record.h"
#include "support/planted.h"

namespace sora::test {
namespace {

using records::session;

class Views : public ScreensTest {
protected:
  Views() { w.screen().color(7, 1); }
  static std::vector<std::string> numbered(const std::string& stem, int n) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) lines.push_back(stem + std::to_string(i));
    return lines;
  }
  void writeLog(int lines) { platform::files::writeLines("c:\\QX\\REC\\3N2.txt", numbered("記録", lines)); }
  // Rows 12 to 21 as the log view shows them, at each of its waits.
  std::vector<std::vector<std::string>> pages(const std::vector<std::string>& keys) {
    std::vector<std::vector<std::string>> shown;
    run(record_screens::LOGVIEW0, keys, [&](int) {
      shown.emplace_back();
      for (int r = 12; r <= 21; ++r) shown.back().push_back(row(r));
    });
    return shown;
  }
};

// --- The class log

TEST_F(Views, ALogOfThreeLinesShowsThemAndNumbersToTen) {
  std::filesystem::create_directories(qx() / "REC");
  writeLog(3);
  const auto shown = pages({"x"});
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0][0], "  1 記録1");
  EXPECT_EQ(shown[0][2], "  3 記録3");
  EXPECT_EQ(shown[0][3], "  4");
  EXPECT_EQ(shown[0][9], " 10");
  EXPECT_EQ(at(41, 1, 17), " (↓:次  ０:中止)");
  for (int r = 12; r <= 21; ++r) EXPECT_EQ(row(r), "") << "blanked at the end";
  EXPECT_EQ(menu().MENU_KEY, "x");
}

TEST_F(Views, ALogOfTenLinesIsOnePageAndElevenAreTwo) {
  std::filesystem::create_directories(qx() / "REC");
  writeLog(10);
  auto shown = pages({kDown});
  ASSERT_EQ(shown.size(), 1u) << "the key after the last line ends the view, whatever it is";
  EXPECT_EQ(shown[0][9], " 10 記録10");
  EXPECT_EQ(menu().MENU_KEY, kDown) << "for the header keys";

  writeLog(11);
  shown = pages({"x", "x"});
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1][0], " 11 記録11");
  EXPECT_EQ(shown[1][1], " 12");
  EXPECT_EQ(shown[1][9], " 20");

  EXPECT_EQ(pages({"0"}).size(), 1u) << "0 ends on the first page";
}

TEST_F(Views, AMissingLogIsSaidSoLongEnoughToRead) {
  const double start = w.host.clock();
  EXPECT_EQ(pages({}).size(), 0u);
  EXPECT_EQ(at(41, 1, 23), "REC\\3N2.txt はありません");
  EXPECT_EQ(colour(41, 1), 2);
  EXPECT_GE(w.host.clock() - start, 1.0);
  // An empty log shows nothing and waits for nothing.
  std::filesystem::create_directories(qx() / "REC");
  writeLog(0);
  EXPECT_EQ(pages({}).size(), 0u);
}

// Another machine holds the log while it appends its line, and hung doing so: the view waits for it
// as for records, and shows the log once the file server lets it go.
TEST_F(Views, ALogThatAnotherMachineHoldsIsWaitedForAndShownOnceFree) {
  const platform::files::LockRetryForTests shortRetry(2);
  std::filesystem::create_directories(qx() / "REC");
  writeLog(2);
  HeldRecord machine;
  machine.hold("c:\\QX\\REC\\3N2.txt", 1, 0);
  std::vector<std::string> shown;
  Meeting m{{"x"}, 28};
  m.freeAfter = 60;
  m.beforeKey = [&](const std::string&) { shown = {row(12), row(13), row(14)}; };
  const Met met = meet(w, machine, record_screens::LOGVIEW0, m);

  EXPECT_EQ(met.waitingRows[0], "  " + std::string(records_wait::kWaitingForRecords));
  EXPECT_EQ(shown, (std::vector<std::string>{"  1 記録1", "  2 記録2", "  3"}));
}

// What may stand where the class log should be: a link (to a log or nowhere) or a folder at its name,
// a pipe, a log longer than any class's, and at REC a link to a folder that holds a log, or a file.
// The view never reads through it, never waits at it and never reads a log whole: the first rows say
// which file, what stands there and that nothing was read, on cells cleared first, until a key; then
// the teacher is back at the menu, the key no menu key.
TEST_F(Views, TheLogViewReadsNothingThatIsNoLogAndSaysWhatStandsThere) {
  namespace fs = std::filesystem;
  struct Case {
    Planted planted;
    bool atFolder;  // at REC, not at the log
    std::string said;
  };
  const std::string log = "c:\\QX\\REC\\3N2.txt", logFolder = "c:\\QX\\REC";
  const Case cases[] = {
      {Planted::LinkToFile, false, log + " は リンクです"},
      {Planted::Dangling, false, log + " は リンクです"},
      {Planted::Folder, false, log + " は フォルダです"},
      {Planted::Pipe, false, log + " は パイプか装置です"},
      {Planted::Huge, false, log + " は 長すぎます(" + std::to_string(records::kLongestClassLog) + "バイトまで)"},
      {Planted::LinkToFolder, true, logFolder + " は リンクです"},
      {Planted::PlainFile, true, logFolder + " は ファイルです"},
  };
  const fs::path elsewhere = qx() / "elsewhere";
  fs::create_directories(elsewhere);
  platform::files::writeLines("c:\\QX\\elsewhere\\file", numbered("よそ", 3));
  fs::copy_file(elsewhere / "file", elsewhere / "3N2.txt");
  const Bytes theirs = readBytes(elsewhere / "file");
  const EndsWithin bounded;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    fs::remove_all(qx() / "REC");
    plant(c.planted, c.atFolder ? qx() / "REC" : qx() / "REC" / "3N2.txt", elsewhere, records::kLongestClassLog + 1);
    menu().MENU_KEY = "";
    std::vector<std::string> shown;
    bool clean = false;
    int shownIn = 0;
    const platform::files::CallCounts before = platform::files::fileSystemCalls();
    EXPECT_EQ(run(record_screens::LOGVIEW0, {"x"}, [&](int) {
                shown = {row(12), row(13)};
                shownIn = colour(0, 12);
                clean = writtenClean(0, 12, 60) && writtenClean(0, 13, 60);
                w.keepScreen("view-log-not-read");
              }),
              1);
    EXPECT_EQ((platform::files::fileSystemCalls() - before).of(platform::files::CallKind::Read), 0u);
    EXPECT_EQ(shown, (std::vector<std::string>{c.said, "何も 読んでいません"}));
    EXPECT_TRUE(clean) << "written over cells cleared first";
    EXPECT_EQ(shownIn, 2);
    EXPECT_EQ(row(12), "") << "blanked at the end";
    EXPECT_EQ(menu().MENU_KEY, "");
    fs::remove_all(qx() / "REC");
  }
  EXPECT_EQ(readBytes(elsewhere / "file"), theirs);
  EXPECT_FALSE(fs::exists(elsewhere / "none"));
}

// --- The contents

TEST_F(Views, TheContentsStartOnGradeOneAndPageWithinSix) {
  std::vector<std::string> firstRows, lastRows;
  session().LEARN_GRADE = "3";
  const std::vector<std::string> keys = {kUp, kDown, kDown, kDown, kDown, kDown, kDown, "a", "0"};
  run(record_screens::CONTENTSVIEW0, keys, [&](int i) {
    firstRows.push_back(rt::rtrim(at(33, 3, 40)));
    lastRows.push_back(rt::rtrim(at(33, 22, 40)));
    if (i == 0) w.keepScreen("view-contents");
  });
  EXPECT_EQ(at(41, 1, 27), "もくじ (↑↓:学年  ０:中止)");
  ASSERT_EQ(firstRows.size(), 9u);
  EXPECT_EQ(firstRows[0], "1 算 1   いくつ            SU7");
  EXPECT_EQ(firstRows[1], firstRows[0]) << "↑ on page 1 draws it again";
  EXPECT_EQ(firstRows[2], "2 算 21  1000までの数      SU1000");
  EXPECT_EQ(firstRows[6], "6 算 101 倍数と約数        BY6");
  EXPECT_EQ(firstRows[7], firstRows[6]) << "↓ on page 6 draws it again";
  EXPECT_EQ(lastRows[0], "- -  20  -                 -") << "empty rows are listed";
}

// --- The names

TEST_F(Views, TheNamesOfAClassWithTheirExtraTimes) {
  setName(3, 2, 1, "たろう", 30);
  setName(3, 2, 11, "はなこ", -5);
  setName(3, 2, 49, "じろう", 0);
  std::vector<std::string> shown;
  run(record_screens::NAMESVIEW0, {"0"}, [&](int) {
    shown = {at(41, 0, 28), row(1), at(7, 12, 20), at(8, 13, 18), at(8, 22, 18), at(33, 3, 18),
             at(58, 21, 18), at(8, 14, 18)};
    w.keepScreen("view-names");
  });
  EXPECT_EQ(shown[0], " (↑↓:学年 ←→:組 ０:中止)");
  EXPECT_EQ(shown[1].substr(shown[1].find('[')), "[ 3 年  2 組]");
  EXPECT_EQ(shown[2], "(No 名 前  延長時間)") << "the full-width blank reads as two blanks";
  EXPECT_EQ(shown[3], " 1 たろう       30");
  EXPECT_EQ(shown[4], "10               0");
  EXPECT_EQ(shown[5], "11 はなこ       -5");
  EXPECT_EQ(shown[6], "49 じろう        0");
  EXPECT_EQ(shown[7], " 2               0") << "no name: blanks and 0";
  EXPECT_EQ(session().NAME_TABLE.of("3", "2", 1), "たろう" + std::string(12, ' '))
      << "the stored name, blanks and all";
}

// The grade and class move within their bounds; the highest class is "05組mx=" within 1..20, 10 when
// it holds no number.
struct ClassCountCase {
  const char* setting;
  int highest;
};

TEST_F(Views, TheClassGoesUpToTheSettingsCount) {
  for (const ClassCountCase& c : {ClassCountCase{"", 10}, {"20", 20}, {"3", 3}, {"30", 20}, {"abc", 10}, {"0", 1}}) {
    session().CLASS_COUNT_SETTING = c.setting;
    session().GRADE = "3";
    session().CLASS = "1";
    std::vector<std::string> keys(25, kRight);
    keys.push_back("0");
    run(record_screens::NAMESVIEW0, keys);
    EXPECT_EQ(session().CLASS, std::to_string(c.highest)) << c.setting;
  }
}

TEST_F(Views, TheGradeAndClassStayWithinTheirBounds) {
  session().CLASS_COUNT_SETTING = "";
  session().GRADE = "1";
  session().CLASS = "15";  // beyond the ten classes: held to 10 at the start
  std::vector<std::string> headers;
  bool clean = true;
  run(record_screens::NAMESVIEW0, {kUp, kLeft, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kLeft, "0"},
      [&](int) {
        headers.push_back(rt::rtrim(at(45, 1, 18)));
        clean = clean && writtenClean(45, 1, 18) && writtenClean(8, 13, 18);
      });
  EXPECT_TRUE(clean) << "the heading and the list on cleared places";
  EXPECT_EQ(headers[0], "[ 1 年  10 組]");
  EXPECT_EQ(headers[1], "[ 1 年  10 組]") << "↑ on grade 1";
  EXPECT_EQ(headers[2], "[ 1 年  9 組]") << "one digit less: the old class is gone";
  EXPECT_EQ(headers[9], "[ 6 年  9 組]") << "↓ on grade 6";
  EXPECT_EQ(session().GRADE, "6");
  EXPECT_EQ(session().CLASS, "8");
  EXPECT_EQ(session().CLASS_INDEX, 7);
}

TEST_F(Views, TheMenuAndTheShellGoOnWithTheClassShown) {
  session().CLASS_COUNT_SETTING = "";
  std::string header;
  int waits = 0;
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    const std::vector<std::string> keys = {"4", "3", kDown, kUp, kUp, kRight, "0", "0"};
    if (waits == 7) header = row(1);
    if (static_cast<size_t>(waits) < keys.size()) host.type(keys[static_cast<size_t>(waits++)]);
  });
  record_screens::openRecordsMenu();
  EXPECT_EQ(header, "  2年 3組  内容3年 [かけ算 ３年生JYOU31]");
  EXPECT_EQ(session().GRADE, "2");
  EXPECT_EQ(session().CLASS, "3");
  EXPECT_EQ(menu().MENU_GRADE, 3) << "the header's own copies are not changed";
  EXPECT_EQ(menu().MENU_CLASS, 2);
}

// --- The settings file

TEST_F(Views, TheSettingsFileOfTwentyFourLines) {
  platform::files::writeLines("c:\\QX\\menu.ini", numbered("行", 24));
  run(record_screens::INIVIEW0, {kDown}, [&](int) { w.keepScreen("view-settings"); });
  EXPECT_EQ(at(42, 1, 3), "行1");
  EXPECT_EQ(at(42, 24, 4), "行24");
  EXPECT_EQ(at(22, 22, 11), "終わり(0番)");
  EXPECT_EQ(colour(22, 22), 3);
  EXPECT_EQ(menu().SCREEN_KEY, kDown);
}

TEST_F(Views, TheSettingsFileShowsNoLinePastTheLastRow) {
  platform::files::writeLines("c:\\QX\\menu.ini", numbered("行", 40));
  run(record_screens::INIVIEW0, {"0"});
  EXPECT_EQ(at(42, 36, 4), "行36");
  EXPECT_EQ(row(37), "");
}

TEST_F(Views, AMissingSettingsFileIsSaidSoAndAKeyAwaited) {
  std::vector<std::string> shown;
  EXPECT_EQ(run(record_screens::INIVIEW0, {"x"}, [&](int) { shown = {row(1), row(2)}; }), 1);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown[0].find("c:\\QX\\menu.ini"), std::string::npos) << shown[0];
  EXPECT_NE(shown[1].find("はありません"), std::string::npos) << shown[1];
}

// What may stand at the records folder's menu.ini instead of a settings file: a link (to a settings
// file or nowhere), a folder, a pipe, a file far longer than any settings file. The view neither reads
// through it nor waits at it nor reads it whole: it says which file, what stands there and that
// nothing was read, and waits for a key as for a file it shows.
TEST_F(Views, TheSettingsViewReadsNothingThatIsNoSettingsFileAndSaysWhatStandsThere) {
  namespace fs = std::filesystem;
  struct Case {
    Planted planted;
    std::string said;
  };
  const std::string ini = "c:\\QX\\menu.ini は ";
  const Case cases[] = {
      {Planted::LinkToFile, ini + "リンクです"},
      {Planted::Dangling, ini + "リンクです"},
      {Planted::Folder, ini + "フォルダです"},
      {Planted::Pipe, ini + "パイプか装置です"},
      {Planted::Huge, ini + "長すぎます(" + std::to_string(records::kMostSettingsBytes) + "バイトまで)"},
  };
  const fs::path elsewhere = qx() / "elsewhere";
  fs::create_directories(elsewhere);
  platform::files::writeLines("c:\\QX\\elsewhere\\file", numbered("私の行", 3));
  const EndsWithin bounded;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    plant(c.planted, qx() / "menu.ini", elsewhere, records::kMostSettingsBytes + 1);
    std::vector<std::string> shown;
    bool clean = false;
    const platform::files::CallCounts before = platform::files::fileSystemCalls();
    EXPECT_EQ(run(record_screens::INIVIEW0, {"x"}, [&](int) {
                shown = {at(42, 1, 58), at(42, 2, 20), at(22, 22, 11)};
                clean = writtenClean(42, 1, 58) && writtenClean(42, 2, 58);
                w.keepScreen("view-settings-not-read");
              }),
              1);
    EXPECT_EQ((platform::files::fileSystemCalls() - before).of(platform::files::CallKind::Read), 0u);
    EXPECT_EQ(rt::rtrim(shown[0]), c.said);
    EXPECT_EQ(rt::rtrim(shown[1]), "何も 読んでいません");
    EXPECT_TRUE(clean) << "written over cells cleared first";
    EXPECT_EQ(colour(42, 1), 2);
    EXPECT_EQ(shown[2], "終わり(0番)");
    EXPECT_EQ(row(3), "");
  }
  fs::remove_all(qx() / "menu.ini");
  EXPECT_FALSE(fs::exists(elsewhere / "none"));
}

}  // namespace
}  // namespace sora::test
