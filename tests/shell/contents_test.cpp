// The table of contents by keys and by pointer, and the login it leads to.
#include "shell/screens.h"

#include <set>

#include "platform/files/reads.h"
#include "platform/keys.h"
#include "shell/settings.h"
#include "shell/settings_search.h"
#include "shell/state.h"
#include "shell/unit_table.h"
#include "support/planted.h"
#include "visit_fixture.h"

namespace sora::test {
namespace {

using shell::shellState;
namespace key = platform::key;
using Pointer = platform::EventSink::Pointer;

const std::string kRight = key::str(key::kRight);
const std::string kLeft = key::str(key::kLeft);
const std::string kUp = key::str(key::kUp);
const std::string kDown = key::str(key::kDown);

class ContentsTest : public ShellTest {
protected:
  ContentsTest() {
    shell::UNITTABLE0();
    putSettings("c:\\QX\\menu.ini", {"[基本設定]", "01記録=c:\\qx", "03年=1", "04組=1", "05組mx=20"});
    shell::INIREAD0();
  }
  // Opens the contents on `slot`; returns the slot chosen after `keys`.
  int choose(const std::string& slot, const std::string& keys) {
    session.LAST_UNIT_NO = slot;
    w.host.type(keys);
    shell::CONTENTS0();
    return int(shellState().UNIT_NO);
  }
  std::string settingsFile() {
    std::string all;
    for (const std::string& line : platform::files::readLines("c:\\QX\\menu.ini")) all += line + "\n";
    return all;
  }
  records::Session& session = records::session();
  Pupil pupil;
};

struct MoveCase {
  const char* start;
  std::vector<std::string> keys;
  int chosen;
};

TEST_F(ContentsTest, ArrowsAndPageDigitsMoveTheCursor) {
  const MoveCase cases[] = {
      {"45", {kRight}, 55},          {"45", {kRight, kRight}, 75}, {"75", {kLeft}, 65},
      {"65", {kLeft}, 45},           {"45", {"6"}, 105},           {"105", {"1"}, 5},
      {"115", {kRight}, 115},        {"5", {kLeft}, 5},            {"10", {kDown}, 10},
      {"12", {kUp}, 11},             {"12", {kDown, kDown}, 14},   {"100", {kRight}, 120},
      {"7", {"x", "p"}, 7},
  };
  for (const MoveCase& c : cases) {
    std::string keys;
    for (const std::string& k : c.keys) keys += k;
    EXPECT_EQ(choose(c.start, keys + "\r"), c.chosen) << "from " << c.start;
    EXPECT_EQ(session.LAST_UNIT_NO, std::to_string(c.chosen));
  }
}

TEST_F(ContentsTest, TheChosenPageIsTheLearningGradeAndANewChoiceIsWrittenToTheSettings) {
  EXPECT_EQ(choose("96", kDown + "\r"), 97);
  EXPECT_EQ(session.LEARN_GRADE, "5") << "the page, not the slot's grade field";
  EXPECT_NE(settingsFile().find("03単元No=97 97 "), std::string::npos);
  EXPECT_NE(settingsFile().find("02[学習年]=5"), std::string::npos);

  platform::files::writeLines("c:\\QX\\menu.ini", {"untouched"});
  EXPECT_EQ(choose("97", "\r"), 97);
  EXPECT_EQ(settingsFile(), "untouched\n") << "the same slot again writes nothing";
}

TEST_F(ContentsTest, UpOnTheFirstRowOpensTheLoginAndTheScreenStartsAgain) {
  pupil.when(atLogin, "0").when(atContents, "\r");
  pupil.attach(w);
  EXPECT_EQ(choose("41", kUp), 41);
  EXPECT_EQ(pupil.left(), 0u) << "the login was shown";
}

TEST_F(ContentsTest, IndividualLearningKeepsTheLoginClosed) {
  shellState().INDIVIDUAL = 1;
  EXPECT_EQ(choose("41", kUp + "0" + "\r"), 41);
  EXPECT_FALSE(showsText(w.screen(), "あなたは"));
}

TEST_F(ContentsTest, AClickMovesTheCursorToATitleAndASecondClickChoosesIt) {
  // The cursor on slot 20; row 3 of the left column is slot 3.
  w.host.click(40, 3 * 33 + 10).after(0.5).click(40, 3 * 33 + 10);
  EXPECT_EQ(choose("20", ""), 3);
}

TEST_F(ContentsTest, AClickOnTheRightColumnOfAnotherPageTitle) {
  w.host.click(400, 2 * 33 + 5).after(0.5).click(400, 2 * 33 + 5);
  EXPECT_EQ(choose("41", ""), 52) << "page 3, right column, row 2";
}

TEST_F(ContentsTest, HoverLightsAButtonFrameAndAClickOnAPageDigitTurnsThePage) {
  int lit = -1, litAfterLeaving = -1, cursorAfterClick = 0;
  w.host.pointer(Pointer::Move, 8 * 16 + 5, 10);  // the digit 3 of the header
  pupil
      .when([&](const platform::Canvas& c) { lit = c.point(8 * 16, 15); return true; }, "",
            [&] { w.host.pointer(Pointer::Move, 300, 300); })
      .when([&](const platform::Canvas& c) { litAfterLeaving = c.point(8 * 16, 15); return true; }, "",
            [&] { w.host.click(8 * 16 + 5, 10); })
      .when([&](const platform::Canvas&) {
        cursorAfterClick = int(shellState().CONTENTS_CURSOR);
        return true;
      }, "\r");
  pupil.attach(w);
  EXPECT_EQ(choose("20", ""), 60);
  EXPECT_EQ(lit, 7) << "the frame under the pointer";
  EXPECT_EQ(litAfterLeaving, 11) << "back to its normal colour";
  EXPECT_EQ(cursorAfterClick, 60) << "the same place on page 3";
}

TEST_F(ContentsTest, EnteringTheLoginButtonWithThePointerOpensTheLoginOnTheNextKey) {
  w.host.pointer(Pointer::Move, 36 * 16 + 4, 10);
  pupil.when(always(), "5").when(atLogin, "0").when(atContents, "\r");
  pupil.attach(w);
  EXPECT_EQ(choose("41", ""), 41);
  EXPECT_EQ(pupil.left(), 0u);
}

TEST_F(ContentsTest, FooterButtonsActAsTheirKeys) {
  // Down, then Enter, both by the pointer.
  w.host.click(11 * 16 + 4, 11 * 33 + 4).after(0.5).click(30 * 16 + 4, 11 * 33 + 4);
  EXPECT_EQ(choose("41", ""), 42);
}

// --- The login

class LoginTest : public ContentsTest {
protected:
  void login(const std::string& keys) {
    w.host.type(keys);
    shell::LOGIN0();
  }
  // Pixels of a text cell that show something on the panel.
  int inkInCell(int col, int row) {
    int ink = 0;
    for (int y = row * 33; y < row * 33 + 33; ++y)
      for (int x = col * 16; x < col * 16 + 16; ++x) ink += w.screen().point(x, y) != 14;
    return ink;
  }
};

TEST_F(LoginTest, OnlyAGradeDigitGoesOn) {
  for (const std::string k : {"0", "\x1b", "a", "\r"}) {
    login(k);
    EXPECT_EQ(session.GRADE, "1");
    EXPECT_EQ(session.CLASS, "1");
    EXPECT_EQ(w.host.beeps, 0);
  }
  w.host.click(100, 100);
  shell::LOGIN0();
  EXPECT_EQ(session.GRADE, "1");
}

TEST_F(LoginTest, GradeSevenAsksAgainAndClassesBeyondTheCountAreRefused) {
  pupil.when(shows("(６年まで)"), "3").when(always(), "21\r").when(shows("(20組まで)"), "05\r");
  pupil.attach(w);
  login("7");
  EXPECT_EQ(session.GRADE, "3");
  EXPECT_EQ(session.CLASS, "05") << "kept as typed";
  EXPECT_EQ(w.host.beeps, 1);
  EXPECT_EQ(pupil.left(), 0u);
}

TEST_F(LoginTest, TheGradeLimitMessageIsClearedWholeWhenTheClassIsAsked) {
  int ink = -1;
  pupil.when(shows("(６年まで)"), "3").when(shows("(なん組)"), "2\r", [&] {
    ink = 0;
    for (int col = 27; col <= 31; ++col) ink += inkInCell(col, 7);
  });
  pupil.attach(w);
  login("7");
  EXPECT_EQ(ink, 0) << "nothing of \"(６年まで)\" is left right of \"(なん組)\"";
  EXPECT_EQ(session.CLASS, "2");
}

// A grade or class the settings file held outside its range was not taken: the login cannot be left
// until a good one is chosen.
TEST_F(LoginTest, WithoutAGoodLoginNothingLeavesTheLoginButAGoodOne) {
  session.GRADE = "";
  login(std::string("0") + "\x1b" + "a" + "3" + kLeft + "0" + "32\r");
  EXPECT_EQ(session.GRADE, "3");
  EXPECT_EQ(session.CLASS, "2");
  w.host.click(100, 100).after(0.5).type("41\r");
  session.CLASS = "";
  shell::LOGIN0();
  EXPECT_EQ(session.GRADE, "4");
  EXPECT_EQ(session.CLASS, "1");
}

TEST_F(LoginTest, NoClassAboveTwentyWhateverTheClassCountSays) {
  shellState().BASE_SETTING[5] = "100";
  pupil.when(shows("(20組まで)"), "20\r");
  pupil.attach(w);
  login("121\r");
  EXPECT_EQ(session.CLASS, "20");
  EXPECT_EQ(pupil.left(), 0u);
}

TEST_F(LoginTest, TheFileAlwaysNamesTheClassThatIsLoggedIn) {
  login("12\r");
  EXPECT_NE(settingsFile().find("04組=2"), std::string::npos);
  EXPECT_EQ(w.host.beeps, 1);
  // Back to the class read at start-up: the file says 2, so it is written again.
  login("11\r");
  EXPECT_NE(settingsFile().find("04組=1"), std::string::npos);
  EXPECT_EQ(w.host.beeps, 2);
  // The class the file names already: nothing to write.
  login("11\r");
  EXPECT_EQ(w.host.beeps, 2);
}

// What may come to stand at menu.ini after the start has read it: a link that leads nowhere, a folder,
// a pipe, a link to a folder or to a pipe. The login and the table of contents, which save the
// settings, write nothing there or through it and end nothing: the screen says which file, what stands
// there, that the settings are not saved and what to remove, on cleared cells until a key; then the
// program goes on with the class and the unit chosen.
TEST_F(LoginTest, SettingsThatCannotBeSavedAreSaidSoAndTheProgramGoesOn) {
  namespace fs = std::filesystem;
  struct Case {
    Planted planted;
    std::string said;
  };
  const Case cases[] = {
      {Planted::Dangling, "行き先のない リンクです。"},  {Planted::Folder, "フォルダです。"},
      {Planted::Pipe, "パイプか装置です。"},              {Planted::LinkToFolder, "フォルダへの リンクです。"},
      {Planted::LinkToPipe, "パイプか装置への リンクです。"},
  };
  const fs::path ini = w.driveC() / "QX" / "menu.ini";
  const fs::path elsewhere = w.driveC() / "elsewhere";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    fs::remove_all(elsewhere);
    plant(c.planted, ini, elsewhere);
    const fs::file_type before = fs::symlink_status(ini).type();
    for (const bool fromContents : {false, true}) {
      std::vector<std::string> shown;
      std::set<int> colours;  // of the four rows: the box cleared under them, and the text
      Pupil teacher;
      teacher.when(shows("設定を 保存していません"), "x", [&] {
        for (int row = 10; row <= 13; ++row) shown.push_back(w.screen().rowText(row));
        for (int y = 10 * 33; y < 14 * 33; ++y)
          for (int x = 0; x < 640; ++x) colours.insert(w.screen().point(x, y));
        w.keepScreen(fromContents ? "settings-not-saved-contents" : "settings-not-saved-login");
      });
      teacher.attach(w);
      if (fromContents)
        EXPECT_EQ(choose("41", kRight + "\r"), 51) << "the unit chosen is taken";
      else
        login("32\r");
      EXPECT_EQ(teacher.left(), 0u) << "the message waits for a key";
      EXPECT_EQ(shown, (std::vector<std::string>{"c:\\QX\\menu.ini は", c.said, "設定を 保存していません。",
                                                 "これを 消してください"}));
      EXPECT_EQ(colours.size(), 2u) << "nothing of the screen below shows between the words";
      EXPECT_EQ(colours.count(0), 1u);
      EXPECT_EQ(session.GRADE, "3");
      EXPECT_EQ(session.CLASS, "2");
      EXPECT_EQ(fs::symlink_status(ini).type(), before) << "nothing written there";
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()),
              c.planted == Planted::LinkToPipe ? 1 : 0)
        << "nothing written where it leads";
    EXPECT_EQ(std::distance(fs::directory_iterator(ini.parent_path()), fs::directory_iterator()), 1)
        << "nothing left beside it";
  }
}

TEST_F(LoginTest, TheClassFieldClearsOnAThirdKeyAndLeftArrowStartsAgain) {
  login("3" "123" "4\r");
  EXPECT_EQ(session.CLASS, "4");
  login("2" "1" + kLeft + "0");
  EXPECT_EQ(session.GRADE, "3") << "left, then 0, leaves it unchanged";
  login("2" "1\b" "\r" "6\r");
  EXPECT_EQ(session.CLASS, "6") << "backspace removes a digit, Enter on nothing is ignored";
}

TEST_F(LoginTest, ARefusedClassLeavesNoDigitInTheFieldAskedAgain) {
  int refusedDigit = -1, besideNewDigit = -1;
  pupil.when(shows("(20組まで)"), "3", [&] { refusedDigit = inkInCell(23, 5); })
      .when(always(), "\r", [&] { besideNewDigit = inkInCell(23, 5); });
  pupil.attach(w);
  login("1" "25\r");
  EXPECT_EQ(refusedDigit, 0) << "the 5 of the refused 25 is gone";
  EXPECT_EQ(besideNewDigit, 0) << "the new class stands alone";
  EXPECT_EQ(session.CLASS, "3");
}

TEST_F(LoginTest, BackspaceTakesTheDigitOffTheField) {
  int afterBackspace = -1;
  pupil.when(always(), "\r" "6\r", [&] { afterBackspace = inkInCell(22, 5); });
  pupil.attach(w);
  login("1" "5\b");
  EXPECT_EQ(afterBackspace, 0);
  EXPECT_EQ(session.CLASS, "6");
}

}  // namespace
}  // namespace sora::test
