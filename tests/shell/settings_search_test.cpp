// Finding the settings file in its eleven places, and the first run that writes a new one.
#include "shell/settings_search.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/calls.h"
#include "platform/program_end.h"
#include "shell/settings.h"
#include "shell/unit_table.h"
#include "shell_test.h"
#include "support/planted.h"

namespace sora::test {
namespace {

namespace fs = std::filesystem;
using shell::shellState;

const std::vector<std::string> kSettings = {
    "[基本設定]", "01記録=d:\\school\\QX", "03年=2", "04組=3", "[動作設定]", "03単元No=5  21 ",
};

class SettingsSearchTest : public ShellTest {
protected:
  SettingsSearchTest() { shell::UNITTABLE0(); }
  std::string row(int r) { return w.screen().rowText(r); }
  records::Session& session = records::session();
};

TEST_F(SettingsSearchTest, FirstPlaceIsReadWithoutProgressOfOtherTries) {
  putSettings("c:\\QX\\menu.ini", kSettings);
  shell::INIREAD0();
  EXPECT_EQ(row(11), "設定>読");
  EXPECT_EQ(row(12), "c:\\QX\\menu.ini");
  EXPECT_EQ(shared::vars().PROGRAM_FOLDER, "c:\\QX");
  EXPECT_EQ(session.RECORDS_FOLDER, "d:\\school\\qx");
  EXPECT_EQ(session.GRADE, "2");
  EXPECT_EQ(session.CLASS, "3");
  EXPECT_EQ(session.LAST_UNIT_NO, "21");
  EXPECT_TRUE(w.host.dialogs.empty());
}

TEST_F(SettingsSearchTest, ThirdPlaceShowsItsTryAndBecomesTheProgramFolder) {
  w.mapDrive('d');
  putSettings("d:\\kpw\\QX\\menu.ini", kSettings);
  shell::INIREAD0();
  EXPECT_EQ(row(11), "設定>読 1 回→d:\\kpw\\QX\\menu.iniﾁｪｯｸ");
  EXPECT_EQ(row(12), "d:\\kpw\\QX\\menu.ini");
  EXPECT_EQ(shared::vars().PROGRAM_FOLDER, "d:\\kpw\\QX");
  EXPECT_EQ(shellState().INI_PATH, "d:\\kpw\\QX\\menu.ini");
}

TEST_F(SettingsSearchTest, AnyOtherFailureStopsTheSearchWithItsNumber) {
  // A folder of the first place that cannot be looked up (a link that leads to itself) is a bad name
  // (55), even though a later place holds a good file.
  fs::create_symlink(w.driveC() / "QX", w.driveC() / "QX");
  w.mapDrive('d');
  putSettings("d:\\QX\\menu.ini", kSettings);
  w.host.type("x");
  try {
    shell::INIREAD0();
    FAIL() << "the search went on";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, 0);
  }
  // The message stands on the last row; the pause's two lines move the screen up to stay visible.
  EXPECT_EQ(row(11), " 55 c:\\QX\\menu.ini");
  EXPECT_NE(w.screen().rowText(12).find("中断しました"), std::string::npos);
  EXPECT_EQ(w.screen().rowText(13), "任意のキーを押してください");
  EXPECT_TRUE(w.host.scriptEmpty()) << "the pause waits for a key";
  EXPECT_EQ(session.RECORDS_FOLDER, "");
  EXPECT_TRUE(w.host.dialogs.empty());
}

// What may stand at a settings place instead of a settings file: a link that leads nowhere, a pipe,
// a device or a folder (itself or behind a link), a file far longer than any settings file. The start
// never waits at it, never reads it whole and writes nothing there; it stops as for a file that cannot
// be read, even though a later place holds a good file, and says in Japanese which file, what stands
// there and to remove it, above the pause. A link to a real settings file is the user's own and is
// read through.
TEST_F(SettingsSearchTest, WhatIsNoSettingsFileStopsTheStartAndSaysWhatToRemove) {
  enum Planted { Dangling, Pipe, LinkToDevice, Folder, LinkToFolder, Huge, LinkToHuge };
  struct Case {
    Planted planted;
    std::string said;
  };
  const Case cases[] = {
      {Dangling, "行き先のない リンクです。"},
      {Pipe, "パイプか装置です。"},
      {LinkToDevice, "パイプか装置への リンクです。"},
      {Folder, "フォルダです。"},
      {LinkToFolder, "フォルダへの リンクです。"},
      {Huge, "65536バイトより 長い ファイルです。"},
      {LinkToHuge, "65536バイトより 長い ファイルです。"},
  };
  const fs::path at = w.driveC() / "QX" / "menu.ini";
  const fs::path elsewhere = w.driveC() / "elsewhere";
  w.mapDrive('d');
  putSettings("d:\\QX\\menu.ini", kSettings);
  ::alarm(20);  // a pipe waited on would hold the test for good: the alarm ends it instead
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said + " " + std::to_string(c.planted));
    resetProgramState();
    shell::UNITTABLE0();
    fs::remove_all(elsewhere);
    fs::create_directories(elsewhere);
    fs::create_directories(at.parent_path());
    switch (c.planted) {
      case Dangling: fs::create_symlink(elsewhere / "menu.ini", at); break;
      case Pipe: ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); break;
      case LinkToDevice: fs::create_symlink("/dev/zero", at); break;
      case Folder: fs::create_directories(at); break;
      case LinkToFolder: fs::create_symlink(elsewhere, at); break;
      case Huge: putSettings("c:\\QX\\menu.ini", kSettings); fs::resize_file(at, uint64_t(1) << 30); break;
      case LinkToHuge:
        putSettings("c:\\elsewhere\\menu.ini", kSettings);
        fs::resize_file(elsewhere / "menu.ini", uint64_t(1) << 30);
        fs::create_symlink(elsewhere / "menu.ini", at);
        break;
    }
    const fs::file_type before = fs::symlink_status(at).type();
    w.host.type("x");
    const platform::files::CallCounts calls = platform::files::fileSystemCalls();
    try {
      shell::INIREAD0();
      ADD_FAILURE() << "the start went on";
    } catch (const platform::ProgramExit& e) {
      EXPECT_EQ(e.code, 0);
    }
    EXPECT_EQ((platform::files::fileSystemCalls() - calls).of(platform::files::CallKind::Read), 0u);
    EXPECT_EQ(row(9), "c:\\QX\\menu.ini は");
    EXPECT_EQ(row(10), c.said);
    EXPECT_EQ(row(11), "これを 消してから 始めてください");
    EXPECT_NE(row(12).find("中断しました"), std::string::npos);
    EXPECT_EQ(row(13), "任意のキーを押してください");
    EXPECT_TRUE(w.host.scriptEmpty()) << "the pause waits for a key";
    EXPECT_TRUE(w.host.dialogs.empty());
    EXPECT_EQ(session.RECORDS_FOLDER, "");
    EXPECT_EQ(fs::symlink_status(at).type(), before) << "nothing written there";
    EXPECT_FALSE(fs::exists(elsewhere / "box"));
    if (c.planted == Dangling) EXPECT_FALSE(fs::exists(elsewhere / "menu.ini")) << "nothing written where it leads";
    w.keepScreen("settings-in-the-way");
    fs::remove_all(at);
  }
  ::alarm(0);

  fs::create_symlink(w.driveC() / "QX" / "kept.ini", at);
  putSettings("c:\\QX\\kept.ini", kSettings);
  resetProgramState();
  shell::UNITTABLE0();
  shell::INIREAD0();
  EXPECT_EQ(session.RECORDS_FOLDER, "d:\\school\\qx") << "read through the user's own link";
}

// A settings file with a line longer than any setting is refused as damaged: the search stops and
// says which line, as for any other file it cannot use.
TEST_F(SettingsSearchTest, ALineLongerThanAnySettingStopsTheSearchAndSaysWhichLine) {
  putSettings("c:\\QX\\menu.ini", {"[基本設定]", "01記録=c:\\qx", "03年=" + std::string(5000, '1'), "04組=1"});
  w.host.type("x");
  EXPECT_THROW(shell::INIREAD0(), platform::ProgramExit);
  bool said = false;
  for (int r = 0; r < 14; ++r) said = said || row(r).find("3行目が長すぎます") != std::string::npos;
  EXPECT_TRUE(said);
  EXPECT_EQ(session.GRADE, "");
}

class FirstRunTest : public SettingsSearchTest {};

TEST_F(FirstRunTest, EmptyDriveAsksOnceAndWritesTheTwentyFourLines) {
  w.host.answerDialog("c:\\QX");
  shell::INIREAD0();

  ASSERT_EQ(w.host.dialogs.size(), 1u);
  EXPECT_EQ(w.host.dialogs[0].title, "ドリルの場所名　(ドリルのアイコン→右クリック→リンク先）");
  EXPECT_EQ(w.host.dialogs[0].prompt, "LANなし→「OK」(場所名＝ドリルのリンク先)");
  EXPECT_EQ(w.host.dialogs[0].defaultText, "c:\\QX");

  EXPECT_EQ(fileBytes(w.driveC() / "QX" / "menu.ini"), fixtureBytes("shell_first_run_menu.ini"));
  EXPECT_TRUE(fs::is_regular_file(w.driveC() / "QX" / "box" / "pi.wav")) << "the carried sounds";
  EXPECT_EQ(shared::vars().PROGRAM_FOLDER, "c:\\QX");
  EXPECT_EQ(session.RECORDS_FOLDER, "c:\\qx");
  EXPECT_EQ(session.GRADE, "1");
  EXPECT_EQ(session.CLASS, "1");
  EXPECT_EQ(shellState().BASE_SETTING_READ[3], "1");
  EXPECT_EQ(shellState().BASE_SETTING[8], "学校n");

  EXPECT_EQ(row(0), "設定ファイル(menu.ini)がありません。 72");  // a: is not there
  EXPECT_EQ(row(1), "c:\\qx\\box\\bu.wavc:\\QX\\box\\bu.wav");
  EXPECT_EQ(row(11), "設定>読 9 回→a:\\QX\\menu.iniﾁｪｯｸ");
}

// A first run makes the program folder and its box where nothing stands. Something else there (a link
// that leads nowhere or to no folder, a pipe, a file) is left as it is: the start stops and says which
// folder, what stands there and to remove it, as at the settings' place. The user's own link to a
// folder is a folder.
TEST_F(FirstRunTest, WhatIsNoFolderAtTheProgramFolderStopsTheStartAndSaysWhatToRemove) {
  struct Case {
    const char* at;  // under c:
    Planted planted;
    std::string said;
  };
  const Case cases[] = {
      {"QX", Planted::Dangling, "行き先のない リンクです。"},
      {"QX", Planted::LinkToPipe, "パイプか装置への リンクです。"},
      {"QX", Planted::Pipe, "パイプか装置です。"},
      {"QX", Planted::PlainFile, "ファイルです。"},
      {"QX\\box", Planted::PlainFile, "ファイルです。"},
      {"QX\\box", Planted::LinkToFile, "ファイルへの リンクです。"},
  };
  const fs::path elsewhere = w.driveC() / "elsewhere";
  w.mapDrive('d');
  const EndsWithin bounded;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said + " at " + c.at);
    resetProgramState();
    shell::UNITTABLE0();
    fs::remove_all(w.driveC() / "QX");
    fs::remove_all(elsewhere);
    fs::path at = w.driveC();
    for (const std::string& part : platform::files::splitPath(c.at)) at /= part;
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere / "file") << "x";
    plant(c.planted, at, elsewhere);
    const fs::file_type before = fs::symlink_status(at).type();
    w.host.answerDialog("d:\\QX");
    w.host.type("x");
    try {
      shell::INIREAD0();
      ADD_FAILURE() << "the start went on";
    } catch (const platform::ProgramExit& e) {
      EXPECT_EQ(e.code, 0);
    }
    EXPECT_EQ(row(9), "c:\\" + std::string(c.at) + " は");
    EXPECT_EQ(row(10), c.said);
    EXPECT_EQ(row(11), "これを 消してから 始めてください");
    EXPECT_TRUE(w.host.scriptEmpty()) << "the pause waits for a key";
    EXPECT_EQ(fs::symlink_status(at).type(), before) << "left as it stands";
    EXPECT_FALSE(fs::exists(w.driveC() / "QX" / "menu.ini"));
    EXPECT_FALSE(fs::exists(elsewhere / "box")) << "nothing made where it leads";
    EXPECT_EQ(fileBytes(elsewhere / "file"), "x");
    w.keepScreen("program-folder-in-the-way");
  }

  resetProgramState();
  shell::UNITTABLE0();
  fs::remove_all(w.driveC() / "QX");
  fs::create_directories(elsewhere / "own");
  fs::create_symlink(elsewhere / "own", w.driveC() / "QX");
  w.host.answerDialog("d:\\QX");
  shell::INIREAD0();
  EXPECT_TRUE(fs::is_regular_file(elsewhere / "own" / "menu.ini")) << "made through the user's own link";
  EXPECT_TRUE(fs::is_regular_file(elsewhere / "own" / "box" / "pi.wav"));
}

TEST_F(FirstRunTest, TheNextStartReadsTheFileTheFirstRunWrote) {
  w.host.answerDialog("c:\\QX");
  shell::INIREAD0();
  resetProgramState();
  shell::UNITTABLE0();
  shell::INIREAD0();
  EXPECT_EQ(w.host.dialogs.size(), 1u);
  EXPECT_EQ(session.LAST_UNIT_NO, "1");
  EXPECT_EQ(shellState().CUR_TABLE_CODE, "SU7");
  EXPECT_EQ(shellState().CONTENTS_SETTING, "目次有");
}

TEST_F(FirstRunTest, EscInTheDialogEndsTheProgramLeavingNothing) {
  w.host.answerDialog("\x1b");
  EXPECT_THROW(shell::INIREAD0(), platform::ProgramExit);
  EXPECT_FALSE(fs::exists(w.driveC() / "QX"));
}

TEST_F(FirstRunTest, AFolderWithoutQxIsAskedAgain) {
  w.host.answerDialog("d:\\school");
  w.host.answerDialog("ｃ：￥Ｓｃｈｏｏｌ￥ＱＸ￥ｄｒｉｌｌ");
  shell::INIREAD0();
  EXPECT_EQ(w.host.dialogs.size(), 2u);
  EXPECT_EQ(w.host.dialogs[1].defaultText, "c:\\QX");
  EXPECT_EQ(session.RECORDS_FOLDER, "c:\\school\\qx");
  EXPECT_TRUE(fs::is_directory(w.driveC() / "School" / "QX")) << "made as typed, in half-width";
  EXPECT_FALSE(fs::exists(w.driveC() / "school")) << "not in lower case";
}

TEST_F(FirstRunTest, ARecordsFolderThatCannotBeMadeIsShownAndAskedAgain) {
  w.host.answerDialog("e:\\QX");  // e: is not there
  w.host.answerDialog("c:\\QX");
  shell::INIREAD0();
  EXPECT_EQ(w.host.dialogs.size(), 2u);
  EXPECT_EQ(row(2), "記録フォルダを作れません 72 e:\\qx");
  EXPECT_EQ(session.RECORDS_FOLDER, "c:\\qx");
}

TEST_F(FirstRunTest, RecordsFolderOnAnotherDriveIsMadeWithItsParents) {
  const fs::path d = w.mapDrive('d');
  w.host.answerDialog("D:\\School\\Drill\\QX");
  shell::INIREAD0();
  EXPECT_TRUE(fs::is_directory(d / "School" / "Drill" / "QX")) << "made as typed";
  EXPECT_FALSE(fs::exists(d / "school")) << "not in lower case";
  EXPECT_EQ(shellState().BASE_SETTING[1], "d:\\school\\drill\\qx");
  EXPECT_EQ(shared::vars().PROGRAM_FOLDER, "c:\\QX");
}

TEST_F(FirstRunTest, AFileWithoutRecordsFolderIsTakenAsAFirstRun) {
  for (const std::vector<std::string>& broken : std::vector<std::vector<std::string>>{
           {}, {"-", "-", "-", "-"}, {"[基本設定]", "03年=4", "06番=7"}}) {
    resetProgramState();
    shell::UNITTABLE0();
    putSettings("c:\\QX\\menu.ini", broken);
    w.host.answerDialog("c:\\QX");
    shell::INIREAD0();
    EXPECT_EQ(fileBytes(w.driveC() / "QX" / "menu.ini"), fixtureBytes("shell_first_run_menu.ini"));
    EXPECT_EQ(row(0), "設定ファイル(menu.ini)が不完全です。") << "the file is there, but incomplete";
  }
}

// The file found elsewhere is the one the next start finds first: it is written there, and no
// second settings file appears in c:\QX.
TEST_F(FirstRunTest, AnIncompleteFileIsWrittenAgainWhereItWasFound) {
  const fs::path d = w.mapDrive('d');
  putSettings("d:\\kpw\\QX\\menu.ini", {"[基本設定]", "03年=4"});
  w.host.answerDialog("c:\\QX");
  shell::INIREAD0();
  EXPECT_EQ(row(0), "設定ファイル(menu.ini)が不完全です。");
  EXPECT_EQ(fileBytes(d / "kpw" / "QX" / "menu.ini"), fixtureBytes("shell_first_run_menu.ini"));
  EXPECT_FALSE(fs::exists(w.driveC() / "QX" / "menu.ini"));
  EXPECT_EQ(shellState().INI_PATH, "d:\\kpw\\QX\\menu.ini");
  EXPECT_EQ(shared::vars().PROGRAM_FOLDER, "d:\\kpw\\QX");
  EXPECT_TRUE(fs::is_regular_file(d / "kpw" / "QX" / "box" / "pi.wav")) << "sounds beside the settings";
  EXPECT_EQ(row(1), "c:\\qx\\box\\bu.wavd:\\kpw\\QX\\box\\bu.wav");
}

}  // namespace
}  // namespace sora::test
