// The start-up in its order and the main loop from the table of contents to a unit and back. The
// window is closed by the script to end a run of the program.
#include "shell/main_loop.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/program_end.h"
#include "platform/sound_files.h"
#include "shell/dispatch.h"
#include "shell/program.h"
#include "shell_test.h"

namespace sora::test {
namespace {

namespace fs = std::filesystem;
using platform::WindowClosed;
using shell::shellState;

struct TitleSeen {
  int calls = 0;
  std::string unitModeOnEntry;
  int text = -1, background = -1, third = -1, mode = -1;
};
TitleSeen g_title;
int g_runs = 0;

void testTitleEntry() {
  ++g_title.calls;
  g_title.unitModeOnEntry = shared::vars().UNIT_MODE;
  const platform::Canvas& screen = platform::pf().screen();
  g_title = {g_title.calls, g_title.unitModeOnEntry, screen.textColor(), screen.backgroundColor(),
             screen.thirdColor(), screen.displayMode()};
  shared::vars().UNIT_TITLE = "    たしざん (1)";
  shared::vars().HELP_TOPIC = "たしざん (1)";
}
void testRunEntry() { ++g_runs; }

class MainLoopTest : public ShellTest {
protected:
  MainLoopTest() {
    g_title = {};
    g_runs = 0;
  }
  // Settings in c:\QX in trial mode (no sound check, no login), grade 1, with the given run keys.
  void trialSettings(std::vector<std::string> runKeys) {
    std::vector<std::string> lines = {"[基本設定]", "01記録=c:\\qx", "03年=1", "04組=1", "08MODE=trial", "[動作設定]"};
    lines.insert(lines.end(), runKeys.begin(), runKeys.end());
    putSettings("c:\\QX\\menu.ini", lines);
  }
  std::string row(int r) { return w.screen().rowText(r); }
  records::Session& session = records::session();
};

TEST_F(MainLoopTest, FreshHomeStartsInOrderUpToTheLogin) {
  w.host.answerDialog("c:\\QX");
  w.host.after(10).closeWindow();
  EXPECT_THROW(shell::runProgram(), WindowClosed);

  EXPECT_EQ(w.host.viewSize, QSize(640, 480));
  EXPECT_EQ(w.screen().fontSize(), 32);
  ASSERT_FALSE(w.host.inputMethod.empty());
  EXPECT_FALSE(w.host.inputMethod.front()) << "the input method is turned off first";
  EXPECT_TRUE(fs::exists(w.driveC() / "QX" / "menu.ini"));
  EXPECT_EQ(w.host.sounds.size(), 1u) << "the click of the sound check";
  EXPECT_EQ(w.screen().textAt(7, 3, 20), "い ま は  1 年 1 組 ") << "the login panel";
  EXPECT_EQ(row(11), "") << "the window is cleared before the login";
}

TEST_F(MainLoopTest, TheLoginIsShownBeforeTheSoundCheckWaitsForItsClick) {
  putSettings("c:\\QX\\menu.ini", {"[基本設定]", "01記録=c:\\qx", "03年=1", "04組=1", "05組mx=20"});
  platform::installSounds(w.driveC() / "QX" / "box");
  bool loginBeforeClick = false;
  w.host.onPresent = [&](const platform::Canvas& screen) {
    if (w.host.sounds.empty() && screen.textAt(7, 3, 20) == "い ま は  1 年 1 組 ") loginBeforeClick = true;
  };
  w.host.after(1).closeWindow();
  EXPECT_THROW(shell::runProgram(), WindowClosed);
  EXPECT_TRUE(loginBeforeClick);
  ASSERT_EQ(w.host.sounds.size(), 1u) << "the click sounds once all the same";
  EXPECT_EQ(w.host.sounds[0].toMs, 10);
  EXPECT_EQ(shared::vars().PROGRAM_FOLDER, "c:\\QX");
}

TEST_F(MainLoopTest, TrialModeSkipsSoundCheckAndLogin) {
  trialSettings({"03単元No=1  1  "});
  platform::installSounds(w.driveC() / "QX" / "box");
  w.host.after(1).closeWindow();
  EXPECT_THROW(shell::runProgram(), WindowClosed);
  EXPECT_TRUE(w.host.sounds.empty());
  EXPECT_EQ(w.screen().textAt(1, 1, 6), "いくつ") << "the table of contents follows at once";
  EXPECT_EQ(w.screen().cellAt(1, 1).color, 14) << "the cursor on slot 1";
}

// A program that waits for a key with nothing moving on its screen sleeps until the key: a minute of
// the login, the table of contents or an exercise menu wakes it once at most (a read that polled
// the keyboard woke it fifty times a second there).
enum class IdleAt { Login, Contents, ExerciseMenu };
void PrintTo(IdleAt at, std::ostream* os) {
  *os << (at == IdleAt::Login ? "the login" : at == IdleAt::Contents ? "the contents" : "an exercise menu");
}

class IdleScreen : public MainLoopTest, public ::testing::WithParamInterface<IdleAt> {};

TEST_P(IdleScreen, AProgramWaitingForAKeySleepsUntilIt) {
  const shell::ScopedUnitEntries jyou31("JYOU31", testTitleEntry, testRunEntry);
  std::function<bool(const platform::Canvas&)> shown;
  switch (GetParam()) {
    case IdleAt::Login:
      w.host.answerDialog("c:\\QX");
      shown = [](const platform::Canvas& c) { return c.textAt(7, 3, 20) == "い ま は  1 年 1 組 "; };
      break;
    case IdleAt::Contents:
      trialSettings({"03単元No=1  1  "});
      shown = [](const platform::Canvas& c) { return c.textAt(1, 1, 6) == "いくつ"; };
      break;
    case IdleAt::ExerciseMenu:
      trialSettings({"03単元No=1  41 "});
      w.host.type("\r");
      shown = [](const platform::Canvas&) { return g_title.calls == 1; };
      break;
  }
  // From the screen's last showing to the window closed a minute after the start.
  double shownAt = -1;
  int64_t wakeupsThen = 0;
  w.host.onPresent = [&](const platform::Canvas& screen) {
    shownAt = shown(screen) ? w.host.elapsed() : -1;
    wakeupsThen = w.host.wakeups;
  };
  w.host.after(60).closeWindow();
  EXPECT_THROW(shell::runProgram(), WindowClosed);
  w.host.onPresent = nullptr;
  ASSERT_GE(shownAt, 0) << "the screen was not the last shown";
  EXPECT_GT(w.host.elapsed() - shownAt, 50);
  EXPECT_LE(w.host.wakeups - wakeupsThen, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, IdleScreen, ::testing::Values(IdleAt::Login, IdleAt::Contents, IdleAt::ExerciseMenu));

// A clearing of another machine killed after it set the unit's records aside (an SMB client): every
// start finishes that move, so that the records lie in their backup, not at a name nobody looks at.
TEST_F(MainLoopTest, TheStartFinishesAClearingStoppedAfterItsSetAside) {
  trialSettings({"03単元No=1  1  "});
  const fs::path qx = w.driveC() / "QX";
  fs::create_directories(qx / "RFn");
  fs::create_directories(qx / "RFnBack");
  const std::vector<uint8_t> records(20, 'r');
  {
    std::ofstream(qx / "RFn" / ".KA11.RF.moving", std::ios::binary)
        .write(reinterpret_cast<const char*>(records.data()), std::streamsize(records.size()));
  }
  w.host.after(1).closeWindow();
  EXPECT_THROW(shell::runProgram(), WindowClosed);
  EXPECT_FALSE(fs::exists(qx / "RFn" / ".KA11.RF.moving"));
  ASSERT_TRUE(fs::exists(qx / "RFnBack" / "KA11.RF"));
  EXPECT_EQ(fs::file_size(qx / "RFnBack" / "KA11.RF"), records.size());
}

// A records folder at a drive's root ("01記録=c:\\", which the start cuts to "c:") where a name
// clearing stopped after it set the name file aside: the start finishes it, and goes on.
TEST_F(MainLoopTest, TheStartFinishesANameClearingStoppedInARecordsFolderAtADrivesRoot) {
  putSettings("c:\\QX\\menu.ini",
              {"[基本設定]", "01記録=c:\\", "03年=1", "04組=1", "08MODE=trial", "[動作設定]", "03単元No=1  1  "});
  const std::vector<uint8_t> names(40, 'n');
  {
    std::ofstream(w.driveC() / ".name.RF.moving", std::ios::binary)
        .write(reinterpret_cast<const char*>(names.data()), std::streamsize(names.size()));
  }
  w.host.after(1).closeWindow();
  EXPECT_THROW(shell::runProgram(), WindowClosed);
  EXPECT_EQ(session.RECORDS_FOLDER, "c:");
  EXPECT_FALSE(fs::exists(w.driveC() / ".name.RF.moving"));
  ASSERT_TRUE(fs::exists(w.driveC() / "nameBack.RF"));
  EXPECT_EQ(fs::file_size(w.driveC() / "nameBack.RF"), names.size());
}

TEST_F(MainLoopTest, HelpKeyOnTheContentsOpensTheContentsOfTheHelp) {
  trialSettings({"03単元No=1  1  "});
  shared::vars().HELP_TOPIC = "left over";
  w.host.f1().after(1).closeWindow();
  EXPECT_THROW(shell::runProgram(), WindowClosed);
  ASSERT_EQ(w.host.helps.size(), 1u);
  EXPECT_EQ(w.host.helps[0].keyword, "");
}

TEST_F(MainLoopTest, NoContentsStartsTheLastUnitWithItsTitleEntry) {
  shell::ScopedUnitEntries ka11("KA11", testTitleEntry, testRunEntry);
  trialSettings({"02[学習年]=1", "03単元No=1  6  ", "07目次[有,無,選]=目次無"});
  shared::vars().UNIT_MODE = "33_1m";
  w.host.f1().after(1).closeWindow();
  EXPECT_THROW(shell::runProgram(), WindowClosed);

  EXPECT_EQ(g_title.calls, 1);
  EXPECT_EQ(g_title.unitModeOnEntry, "");
  EXPECT_EQ(g_title.text, 7);
  EXPECT_EQ(g_title.background, 0);
  EXPECT_EQ(g_title.third, 7);
  EXPECT_EQ(g_title.mode, 4);
  EXPECT_EQ(g_runs, 0);
  EXPECT_EQ(session.CUR_UNIT_CODE, "KA11");
  EXPECT_EQ(session.CUR_UNIT_TITLE, "たしざん(1)");
  EXPECT_EQ(w.screen().textAt(4, 1, 16), "「たしざん (1)」") << "the exercise menu of trial mode";
  EXPECT_EQ(shellState().SEC_LABEL, " びょう ");
  ASSERT_EQ(w.host.helps.size(), 1u);
  EXPECT_EQ(w.host.helps[0].keyword, "たしざん (1)");
}

TEST_F(MainLoopTest, NoContentsWithAnEmptySlotShowsTheContents) {
  trialSettings({"03単元No=1  17 ", "07目次[有,無,選]=目次無"});
  w.host.after(1).closeWindow();
  EXPECT_THROW(shell::runProgram(), WindowClosed);
  EXPECT_EQ(w.screen().cellAt(21, 7).color, 14) << "the cursor on slot 17";
  EXPECT_EQ(w.screen().textAt(21, 7, 2), "- ");
}

TEST_F(MainLoopTest, AnEmptySlotIsReportedAtItsPlaceAndTheContentsComeBack) {
  trialSettings({"03単元No=1  17 "});
  w.host.type("\r").after(1).closeWindow();
  EXPECT_THROW(shell::runProgram(), WindowClosed);
  EXPECT_EQ(w.screen().cellAt(21, 7).color, 14) << "the contents again, the cursor still on slot 17";
  EXPECT_EQ(session.LAST_UNIT_NO, "17");
  EXPECT_EQ(session.CUR_UNIT_CODE, "");
}

// A unit whose entries a build leaves out (here GRAPH3's, at slot 47) is refused at its slot.
TEST_F(MainLoopTest, AUnitWithoutEntriesIsRefusedWithANotice) {
  const shell::ScopedUnitEntries leftOut("GRAPH3", nullptr, nullptr);
  trialSettings({"03単元No=1  47 "});
  w.host.type("\r").after(1).closeWindow();
  EXPECT_THROW(shell::runProgram(), WindowClosed);
  EXPECT_EQ(w.screen().textAt(6, 12, 30), "このたんげんは まだ ありません");
  EXPECT_EQ(session.CUR_UNIT_CODE, "") << "nothing of the unit becomes current";
  EXPECT_EQ(session.LAST_UNIT_NO, "47");
}

TEST_F(MainLoopTest, ChoosingAUnitLeadsToStartAndBackToTheContents) {
  shell::ScopedUnitEntries jyou31("JYOU31", testTitleEntry, testRunEntry);
  trialSettings({"03単元No=1  41 "});
  // Enter chooses the unit; trial mode shows its exercise menu at once, and Esc there leads back.
  w.host.type("\r").type("\x1b").after(1).closeWindow();
  EXPECT_THROW(shell::runProgram(), WindowClosed);
  EXPECT_EQ(g_title.calls, 1);
  EXPECT_EQ(session.LEARN_GRADE, "3");
  EXPECT_EQ(shellState().SEC_LABEL, " 秒 ");
  EXPECT_EQ(w.screen().textAt(1, 1, 13), "かけ算 ３年生") << "the contents come again";
  EXPECT_EQ(w.screen().cellAt(1, 1).color, 14);
}

TEST(Labels, FollowTheGradePageOfTheChosenUnit) {
  struct Case {
    const char* page;
    const char* sec;
    const char* no;
    int kanji;
  } cases[] = {
      {"1", " びょう ", " ばん ", 0}, {"2", " びょう ", " ばん ", 0}, {"3", " 秒 ", " 番 ", 1},
      {"6", " 秒 ", " 番 ", 1},       {"", " びょう ", " ばん ", 0},
  };
  for (const Case& c : cases) {
    resetProgramState();
    records::session().LEARN_GRADE = c.page;
    shell::setLabels();
    EXPECT_EQ(shellState().SEC_LABEL, c.sec) << c.page;
    EXPECT_EQ(records::session().NUMBER_LABEL, c.no) << c.page;
    EXPECT_EQ(records::session().KANJI_LABELS, c.kanji) << c.page;
  }
  resetProgramState();
}

}  // namespace
}  // namespace sora::test
