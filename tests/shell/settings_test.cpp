// The settings file: its line rules, reading into the tables, applying, the derived folders and the
// writer.
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/calls.h"
#include "platform/files/reads.h"
#include "shell/settings.h"

#include "shell/unit_table.h"
#include "shell_test.h"

namespace sora::test {
namespace {

using shell::shellState;
namespace fs = std::filesystem;

// A line passes when it begins with "[" and its last character is "]". A space after the bracket
// is enough to fail it, and so is a key number in front, even when the value itself ends in "]".
TEST(SettingsLines, SectionLinesAreJudgedByCharacters) {
  struct Case {
    const char* line;
    bool section;
  } cases[] = {
      {"[基本設定]", true},
      {"[動作設定]", true},
      {"[その他]", true},
      {"04[表題]=ゾ", false},  // CP932 0x83 0x5D: its last byte is "]"
      {"01個人名=‐", false},   // CP932 0x81 0x5D
      {"01個人名=表]", false},  // ends in "]" but is a key line
      {"09表示[M,W, ]=", false},
      {"[基本設定] ", false},
      {"]", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(shell::isSectionLine(c.line), c.section) << c.line;
}

// The first two bytes are read as a number that stops at the first non-digit, so "1記録=x" gives 1
// although its second byte belongs to a kanji. A leading space is skipped, and a line with no
// number gives 0.
TEST(SettingsLines, KeyNumberIsTheValueOfTheFirstTwoBytes) {
  struct Case {
    const char* line;
    long key;
  } cases[] = {
      {"01記録=c:\\qx", 1}, {"10=", 10}, {"11年組[有,無]表示=", 11}, {"-", 0},  {"", 0},
      {"1記録=x", 1},       {"記録=x", 0}, {" 5=x", 5},               {"08MODE=", 8},
  };
  for (const Case& c : cases) EXPECT_EQ(shell::settingKeyNumber(c.line), c.key) << c.line;
}

// Later equals signs belong to the value. A line without any comes back whole, so a caller has to
// check for "=" itself; ALineWithoutEqualsIsNoKeyLine holds INIPARSE0 to that.
TEST(SettingsLines, ValueIsEverythingAfterTheFirstEquals) {
  EXPECT_EQ(shell::settingValue("01記録=c:\\qx"), "c:\\qx");
  EXPECT_EQ(shell::settingValue("05組mx=a=b"), "a=b");
  EXPECT_EQ(shell::settingValue("06番="), "");
  EXPECT_EQ(shell::settingValue("no key"), "no key");
}

// The match ignores case, but the part that is kept retains its own spelling. A path without a qx
// folder shrinks to its drive, not to its parent folder.
TEST(SettingsLines, FoldersAreCutAfterQx) {
  struct Case {
    const char* path;
    const char* cut;
  } cases[] = {
      {"d:\\kpw\\QX\\menu.ini", "d:\\kpw\\QX"},
      {"c:\\qx", "c:\\qx"},
      {"\\\\server\\share\\qx\\more\\deeper", "\\\\server\\share\\qx"},
      {"d:\\school\\records", "d:"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(shell::cutAfterQx(c.path), c.cut) << c.path;
}

class SettingsTest : public ShellTest {
protected:
  // The base constructor has already reset the program's variables. The unit table has to be
  // filled before a test parses settings, because INIPARSE0 looks up the last unit in it.
  SettingsTest() { shell::UNITTABLE0(); }
  // Bound once per test but read again after resetProgramState() in the looped tests, so a reset
  // must refill this same object, not replace it.
  records::Session& session = records::session();
};

// An unknown heading closes the section before it: "04組=9" stands under [ほか], so slot 4 stays
// empty although 04 is a key of the basic section.
TEST_F(SettingsTest, LaterDuplicatesWinAndOnlyTheTwoSectionsCount) {
  shell::INIPARSE0({
      "01記録=before any section",
      "[基本設定]",
      "01記録=c:\\first",
      "03年=2",
      "01記録=c:\\second",
      "[ほか]",
      "04組=9",
      "[動作設定]",
      "07目次[有,無,選]=目次有",
      "07目次[有,無,選]=目次無",
  });
  const shell::ShellState& s = shellState();
  EXPECT_EQ(s.BASE_SETTING[1], "c:\\second");
  EXPECT_EQ(s.BASE_SETTING_READ[1], "c:\\second");
  EXPECT_EQ(s.BASE_SETTING[3], "2");
  EXPECT_EQ(s.BASE_SETTING[4], "");
  EXPECT_EQ(s.CONTENTS_SETTING, "目次無");
}

// If the first value were taken for a heading, keys 07 and 08 after it would fall outside the
// section and be lost, which the last two checks would show.
TEST_F(SettingsTest, AValueEndingInZoDoesNotEndTheSection) {
  shell::INIPARSE0({
      "[動作設定]",
      "01個人名=ゾ",
      "07目次[有,無,選]=目次無",
      "08名前[有,無]=名前有",
  });
  EXPECT_EQ(shellState().PERSONAL_NAME_SETTING, "ゾ");
  EXPECT_EQ(shellState().CONTENTS_SETTING, "目次無");
  EXPECT_EQ(session.NAMES_SETTING, "名前有");
}

TEST_F(SettingsTest, KeysBeyondTheTablesAreDroppedWithoutFailing) {
  // "-1=y" gives a negative key, so the range check needs a lower bound as well as an upper one.
  // Key 16 of the second section still fits its table, and 17 is one too far.
  EXPECT_NO_THROW(shell::INIPARSE0({"[基本設定]", "99=x", "-1=y", "33=z", "[動作設定]", "17=w", "16=kept"}));
  EXPECT_EQ(shellState().RUN_SETTING[16], "kept");
}

// The unit list is cut into columns three characters wide, and the grade picks the column: grade 3
// takes characters 9 to 11, "47". A grade that is empty, not a number or outside 1 to 6 takes
// column 0. If the number there names no row, that column's own default is used, 41 for column 3
// and 61 for column 4.
TEST_F(SettingsTest, LastUnitComesFromTheFieldOfTheLoggedInGrade) {
  struct Case {
    const char* grade;
    const char* units;
    const char* lastUnit;
    const char* code;
  } cases[] = {
      {"3", "5  6  27 47 61 81 101", "47", "GRAPH3"},
      {"", "5  6  27 47 61 81 101", "5", "IKUTU1"},
      {"x", "5  6  27 47 61 81 101", "5", "IKUTU1"},
      {"6", "5  6  27 47 61 81 110", "110", "HIREI6"},
      {"2", "5  6  17 ", "17", "-"},  // an empty slot is a row of the table
      // Numbers that name no row: the field's first-run value instead.
      {"3", "5  6  27 150", "41", "JYOU31"},
      {"3", "5  6  27 0  ", "41", "JYOU31"},
      {"3", "5  6  27", "41", "JYOU31"},
      {"4", "5  6  27 47 ab", "61", "JYOU4"},
      {"-1", "ab", "1", "SU7"},
      {"9", "", "1", "SU7"},
  };
  for (const Case& c : cases) {
    // Without the reset, a unit or grade from the case before could answer for this one. The table
    // is filled again before the parse, since the unit and its code are checked right after
    // INIPARSE0.
    resetProgramState();
    shell::UNITTABLE0();
    shell::INIPARSE0({"[基本設定]", std::string("03年=") + c.grade, "[動作設定]",
                      std::string("03単元No=") + c.units});
    EXPECT_EQ(session.LAST_UNIT_NO, c.lastUnit) << c.grade << " / " << c.units;
    EXPECT_EQ(shellState().CUR_TABLE_CODE, c.code) << c.grade << " / " << c.units;
  }
}

TEST_F(SettingsTest, RecordsFolderIsHalfWidthLowerCaseAndCut) {
  struct Case {
    const char* records;
    const char* folder;
  } cases[] = {
      {"Ｄ：￥ＳＣＨＯＯＬ￥ＱＸ￥ｄａｔａ", "d:\\school\\qx"},
      {"D:\\Kpw\\QX", "d:\\kpw\\qx"},
      {"e:\\records", "e:"},
  };
  for (const Case& c : cases) {
    resetProgramState();
    // The problem folder is given a different drive on purpose: the checks below show that the
    // records folder replaces it, in the shared variable and in setting slot 2 alike.
    shell::INIPARSE0({"[基本設定]", std::string("01記録=") + c.records, "02問題=z:\\other\\QX"});
    // INIFOLDERS0 takes the program folder from this path, so it must be set first. That folder is
    // cut after QX but keeps its upper case, unlike the records folder.
    shellState().INI_PATH = "d:\\kpw\\QX\\menu.ini";
    shell::INIFOLDERS0();
    EXPECT_EQ(session.RECORDS_FOLDER, c.folder);
    EXPECT_EQ(shared::vars().PROBLEM_FOLDER, c.folder);
    EXPECT_EQ(shellState().BASE_SETTING[2], c.folder);
    EXPECT_EQ(shared::vars().PROGRAM_FOLDER, "d:\\kpw\\QX");
  }
}

// Blanks alone count as no folder. The usable list comes last, so no value left by an earlier
// parse can hide a failure in the first two checks.
TEST_F(SettingsTest, AFileWithoutRecordsFolderIsNotUsable) {
  shell::INIPARSE0({"-", "-", "-", "-"});
  EXPECT_FALSE(shell::settingsUsable());
  shell::INIPARSE0({"[基本設定]", "01記録=  "});
  EXPECT_FALSE(shell::settingsUsable());
  shell::INIPARSE0({"[基本設定]", "01記録=c:\\qx"});
  EXPECT_TRUE(shell::settingsUsable());
}

// Every record number is computed from the grade and class: one outside grade 1..6 or class 1..20
// is no login, and the login asks for one.
TEST_F(SettingsTest, AGradeOrClassOutsideItsRangeIsNoLogin) {
  // Grade and class are judged separately, so a bad one empties only itself. An accepted value
  // keeps its text, as " 2" and "05" show. Full-width digits, "3.5", "3a" and "&H3" are refused,
  // though a lenient number reader might make a 3 of some of them.
  struct Case {
    const char* grade;
    const char* klass;
    const char* gradeTaken;
    const char* classTaken;
  } cases[] = {
      {"3", "12", "3", "12"},   {"1", "1", "1", "1"},      {"6", "20", "6", "20"}, {" 2", "05", " 2", "05"},
      {"7", "1", "", "1"},      {"0", "1", "", "1"},       {"", "1", "", "1"},     {"-1", "1", "", "1"},
      {"３", "1", "", "1"},     {"3.5", "1", "", "1"},     {"3a", "1", "", "1"},   {"&H3", "1", "", "1"},
      {"2", "0", "2", ""},      {"2", "21", "2", ""},      {"2", "100000", "2", ""},
      {"2", "30000000", "2", ""}, {"2", "-4", "2", ""},    {"2", "１", "2", ""},   {"2", "", "2", ""},
  };
  for (const Case& c : cases) {
    resetProgramState();
    shell::INIPARSE0({"[基本設定]", "01記録=c:\\qx", std::string("03年=") + c.grade, std::string("04組=") + c.klass});
    shellState().INI_PATH = "c:\\QX\\menu.ini";
    shell::INIFOLDERS0();
    EXPECT_EQ(session.GRADE, c.gradeTaken) << c.grade << " / " << c.klass;
    EXPECT_EQ(session.CLASS, c.classTaken) << c.grade << " / " << c.klass;
    EXPECT_EQ(shellState().BASE_SETTING[3], c.grade) << "the setting itself is written back as read";
  }
}

// A line cut before its "=" names no value: it changes nothing that a whole line set.
TEST_F(SettingsTest, ALineWithoutEqualsIsNoKeyLine) {
  // The cut lines follow the whole ones because later duplicates win: settingValue("04組") returns
  // the entire line, so without a check for "=" the class would become that text and be refused as
  // out of range.
  shell::INIPARSE0({"[基本設定]", "01記録=c:\\qx", "03年=2", "04組=3", "04組", "03年", "[動作設定]",
                    "07目次[有,無,選]=目次無", "07目次"});
  shellState().INI_PATH = "c:\\QX\\menu.ini";
  shell::INIFOLDERS0();
  EXPECT_EQ(session.GRADE, "2");
  EXPECT_EQ(session.CLASS, "3");
  EXPECT_EQ(shellState().CONTENTS_SETTING, "目次無");
}

// Holds keys the writer drops (07 and 12 in the first section, 13 in the second) and stale values
// under 04, 05 and 06 that it must replace. The unit list is seven columns of three characters.
std::vector<std::string> sampleFile() {
  return {
      "[基本設定]", "01記録=c:\\qx", "02問題=c:\\qx", "03年=3", "04組=2", "05組mx=20", "06番=",
      "07extra=dropped", "08MODE=学校n", "12=dropped",
      "[動作設定]", "01個人名=そよかさん", "02[学習年]=3", "03単元No=1  1  21 41 61 81 101",
      "04[表題]=old", "05[ファイル]=old", "06[モード]=7", "07目次[有,無,選]=目次有",
      "08名前[有,無]=名前無", "09表示[M,W, ]=M", "10=ten", "11年組[有,無]表示=年組有", "13=dropped",
  };
}

// With grade 3, columns 0 and 3 of the unit list both become 47 and the other five stay.
TEST_F(SettingsTest, WriterUpdatesFieldsZeroAndOfTheGrade) {
  shell::INIPARSE0(sampleFile());
  // Set after the parse, which itself sets the last unit and the table code from the file (41 for
  // grade 3 here) and would overwrite them.
  session.LAST_UNIT_NO = "47";
  session.CUR_UNIT_TITLE = "ひょうとグラフ";
  shellState().CUR_TABLE_CODE = "GRAPH3";
  const std::vector<std::string> expected = {
      "[基本設定]", "01記録=c:\\qx", "02問題=c:\\qx", "03年=3", "04組=2", "05組mx=20", "06番=", "08MODE=学校n",
      "[動作設定]", "01個人名=そよかさん", "02[学習年]=3", "03単元No=47 1  21 47 61 81 101",
      "04[表題]=ひょうとグラフ", "05[ファイル]=GRAPH3", "06[モード]=0", "07目次[有,無,選]=目次有",
      "08名前[有,無]=名前無", "09表示[M,W, ]=M", "10=ten", "11年組[有,無]表示=年組有", "-", "-", "-", "-",
  };
  EXPECT_EQ(shell::settingsFileLines(), expected);
  // Building the lines also changes the state: the updated unit list is stored back, not just
  // returned.
  EXPECT_EQ(shellState().LAST_UNITS_SETTING, "47 1  21 47 61 81 101");
}

// Grade 6 owns column 6, which starts at character 18. "1234" is cut to "123" for columns 0 and 6,
// and the five columns between are filled with 15 spaces.
TEST_F(SettingsTest, WriterFillsUpAShortUnitListAndCutsLongNumbers) {
  shell::INIPARSE0({"[基本設定]", "03年=6", "[動作設定]", "03単元No=5"});
  session.LAST_UNIT_NO = "1234";
  // The layout is fixed whatever was read: eight lines for the first section, then the second
  // heading and keys 01 and 02, so key 03 stands at index 11.
  EXPECT_EQ(shell::settingsFileLines()[11], "03単元No=123" + std::string(15, ' ') + "123");
}

// No grade means no column of its own, so the 47 in column 3 and the rest survive.
TEST_F(SettingsTest, WriterWithoutGradeUpdatesFieldZeroOnly) {
  shell::INIPARSE0({"[動作設定]", "03単元No=5  6  27 47 61 81 101"});
  session.LAST_UNIT_NO = "9";
  EXPECT_EQ(shell::settingsFileLines()[11], "03単元No=9  6  27 47 61 81 101");
}

TEST_F(SettingsTest, WrittenFileIsCp932WithCrLfAndReadsBack) {
  putSettings("c:\\QX\\menu.ini", sampleFile());
  shellState().INI_PATH = "c:\\QX\\menu.ini";
  shell::INIPARSE0(platform::files::readLines("c:\\QX\\menu.ini"));
  session.LAST_UNIT_NO = "47";
  shell::INIWRITE0();

  const std::string bytes = fileBytes(w.driveC() / "QX" / "menu.ini");
  // Twelve bytes are the two brackets, four two-byte characters and the line end. A hex escape
  // runs on through any hex digits after it, so take care when changing the character that follows
  // one.
  EXPECT_EQ(bytes.substr(0, 12), "[\x8a\xee\x96\x7b\x90\xdd\x92\xe8]\r\n");
  EXPECT_NE(bytes.find("03\x92\x50\x8c\xb3No=47 1  21 47 61 81 101\r\n"), std::string::npos);
  EXPECT_EQ(bytes.substr(bytes.size() - 12), "-\r\n-\r\n-\r\n-\r\n");
  // Written through a temporary file that was renamed: nothing else is left in the folder.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(w.driveC() / "QX")) ++entries;
  EXPECT_EQ(entries, 1);
  EXPECT_EQ(w.screen().rowText(11), "c:\\QX\\menu.ini>書");
}

// The program killed before each file-system call of a rewrite of menu.ini in turn: the file is
// whole, the old one or the new one, and the next rewrite leaves no temporary file behind.
TEST_F(SettingsTest, MenuIniKilledWhileRewrittenIsTheOldOrTheNewWhole) {
  putSettings("c:\\QX\\menu.ini", sampleFile());
  shellState().INI_PATH = "c:\\QX\\menu.ini";
  shell::INIPARSE0(platform::files::readLines("c:\\QX\\menu.ini"));
  const fs::path ini = w.driveC() / "QX" / "menu.ini";
  session.LAST_UNIT_NO = "47";
  shell::INIWRITE0();
  const std::string old = fileBytes(ini);
  session.LAST_UNIT_NO = "52";
  // A first rewrite is only counted, which gives the number of places to stop at. The watch lives
  // in its own block so that later calls are not added.
  uint64_t calls = 0;
  {
    platform::files::CallWatchForTests watch([&](platform::files::CallKind) { ++calls; });
    shell::INIWRITE0();
  }
  const std::string fresh = fileBytes(ini);
  // If both contents were equal, the old-or-new check in the loop would prove nothing.
  ASSERT_NE(old, fresh);
  ASSERT_GT(calls, 3u);
  for (uint64_t stopAt = 1; stopAt <= calls; ++stopAt) {
    SCOPED_TRACE("killed before call " + std::to_string(stopAt));
    // Puts the old content back before each round, then sets the new unit before the fork so that
    // the child inherits it and writes the new file.
    session.LAST_UNIT_NO = "47";
    shell::INIWRITE0();
    session.LAST_UNIT_NO = "52";
    const pid_t child = fork();
    if (child == 0) {
      uint64_t made = 0;
      platform::files::CallWatchForTests watch([&](platform::files::CallKind) {
        // _exit ends the child at once, with no destructors run and no buffers flushed, so nothing
        // gets tidied up, much as in a kill. Status 0 means the stop was reached; the 1 below
        // means the rewrite finished without reaching it.
        if (++made == stopAt) _exit(0);
      });
      shell::INIWRITE0();
      _exit(1);
    }
    int status = 0;
    // The child shares the drive but not the memory. Waiting for its end makes sure the file is no
    // longer changing when its bytes are read.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string now = fileBytes(ini);
    EXPECT_TRUE(now == old || now == fresh);
  }
  // One more rewrite after the last killed child, whose leftovers no further round would clear;
  // the unit is still 52, so the result must equal the new content.
  shell::INIWRITE0();
  EXPECT_EQ(fileBytes(ini), fresh);
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(w.driveC() / "QX")) ++entries;
  EXPECT_EQ(entries, 1) << "a temporary file a killed program left is gone";
}

}  // namespace
}  // namespace sora::test
