// The platform's pause, failure report, input dialog and help, through the fake back end.
#include <gtest/gtest.h>

#include "runtime/failure.h"
#include "support/world.h"

namespace sora::platform {
namespace {

using test::World;

// The cursor stands behind "abc" in row 2, so the message starts on row 3. The key that ends the
// pause is used up: the script is empty and inkey finds nothing.
TEST(Pause, PrintsBothLinesOnNewLinesAndTakesAKey) {
  World w;
  w.screen().locate(0, 2);
  w.screen().print("abc");
  w.host.type("x");
  w.pf().pause("KA11");
  EXPECT_EQ(w.screen().rowText(2), "abc");
  EXPECT_EQ(w.screen().rowText(3), "中断しましたKA11");
  EXPECT_EQ(w.screen().rowText(4), "任意のキーを押してください");
  EXPECT_TRUE(w.host.scriptEmpty());
  EXPECT_EQ(w.pf().inkey(), "");
}

// With the cursor already in column 0 no line is skipped, so the message takes row 5 itself.
TEST(Pause, AtTheStartOfARowBeginsThere) {
  World w;
  w.screen().locate(0, 5);
  w.host.type("x");
  w.pf().pause("");
  EXPECT_EQ(w.screen().rowText(5), "中断しました");
  EXPECT_EQ(w.screen().rowText(6), "任意のキーを押してください");
}

TEST(Pause, BelowTheVisibleRowsMovesTheScreenUp) {
  World w;
  w.screen().locate(0, 13);
  // Row 13 is the last visible one. The two message lines need two rows below it, so this text
  // ends up in row 13 - 2 = 11.
  w.screen().print("error line");
  w.host.type("x");
  w.pf().pause("");
  // 14 rows are visible at font size 32: the screen moves up two rows, keeping the message.
  EXPECT_EQ(w.screen().rowText(11), "error line");
  EXPECT_EQ(w.screen().rowText(12), "中断しました");
  EXPECT_EQ(w.screen().rowText(13), "任意のキーを押してください");
}

TEST(Failures, AreShownWithTheirNumberAndPlace) {
  World w;
  w.pf().reportFailure(rt::Failure(63, "c:\\QX\\menu.ini"));
  // Stops the test before the list is indexed when nothing was reported. The searches below look
  // for the number and the path alone and leave the rest of the wording open.
  ASSERT_EQ(w.host.failures.size(), 1u);
  EXPECT_NE(w.host.failures[0].find("エラー 63"), std::string::npos);
  EXPECT_NE(w.host.failures[0].find("c:\\QX\\menu.ini"), std::string::npos);
}

TEST(InputBox, TurnsTheInputMethodOnAroundTheDialogAndRestoresIt) {
  World w;
  w.pf().setInputMethod(false);
  w.host.answerDialog("なまえ");
  EXPECT_EQ(w.pf().inputBox("題", "文", "既定"), "なまえ");
  // The host's list holds every switch in order: off by the call above, on for the dialog, and off
  // again as it was before.
  EXPECT_EQ(w.host.inputMethod, (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(w.pf().inputMethodOn());
  ASSERT_EQ(w.host.dialogs.size(), 1u);
  EXPECT_EQ(w.host.dialogs[0].title, "題");
  EXPECT_EQ(w.host.dialogs[0].prompt, "文");
  EXPECT_EQ(w.host.dialogs[0].defaultText, "既定");
}

TEST(InputBox, LeavesAnInputMethodThatWasOnSwitchedOn) {
  World w;
  w.pf().setInputMethod(true);
  w.pf().inputBox("t", "p", "");
  EXPECT_TRUE(w.pf().inputMethodOn());
  EXPECT_TRUE(w.host.inputMethod.back());
}

TEST(InputBox, GivesEscWhenTheScriptHasNoAnswer) {
  World w;
  // The default text "d" is not returned; a dialog without an answer gives the Esc character,
  // which a caller can tell from an empty entry.
  EXPECT_EQ(w.pf().inputBox("t", "p", "d"), "\x1b");
}

// Scripted answers come first; then a responder answers the dialog it sees, as a pupil reads it.
TEST(InputBox, TheResponderSeesTitleTextLineAndEntryMode) {
  World w;
  w.host.answerDialog("first");
  std::vector<fake::FakeHost::DialogCall> seen;
  w.host.setDialogResponder([&](const fake::FakeHost::DialogCall& c) {
    seen.push_back(c);
    return c.prompt + "!";
  });
  EXPECT_EQ(w.pf().inputBox("t", "p", ""), "first");
  EXPECT_EQ(w.pf().inputBox("よみかたを こたえましょう", "音(がく)", "", Platform::Entry::Kana),
            "音(がく)!");
  EXPECT_EQ(w.pf().inputBox("t", "名前", "d"), "名前!");
  // Three dialogs were asked but the responder saw two, because the scripted answer served the
  // first. The host's own list has all of them, so its entry 0 is the one the responder never saw.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].title, "よみかたを こたえましょう");
  EXPECT_TRUE(seen[0].kana);
  // A call that names no entry mode is not a kana entry.
  EXPECT_FALSE(seen[1].kana);
  EXPECT_FALSE(w.host.dialogs[0].kana);
}

TEST(Help, GoesToTheBackEnd) {
  World w;
  w.pf().showHelp("/x/QX.html", "たしざん (1)");
  ASSERT_EQ(w.host.helps.size(), 1u);
  EXPECT_EQ(w.host.helps[0].path, "/x/QX.html");
  EXPECT_EQ(w.host.helps[0].keyword, "たしざん (1)");
}

TEST(World, MapsDriveCToAFreshFolderForTheTestOnly) {
  // Declared outside the block so that the path can still be checked once the world is gone and
  // has removed its folder.
  std::filesystem::path c;
  {
    World w;
    c = w.driveC();
    EXPECT_TRUE(std::filesystem::is_directory(c));
    EXPECT_TRUE(std::filesystem::is_empty(c));
    EXPECT_EQ(&Platform::current(), &w.pf());
  }
  EXPECT_FALSE(std::filesystem::exists(c));
}

TEST(World, AnInnerWorldGivesBackTheOuterPlatformAndDrives) {
  World outer;
  const auto outerC = outer.driveC();
  {
    World inner;
    EXPECT_EQ(&Platform::current(), &inner.pf());
    EXPECT_NE(inner.driveC(), outerC);
  }
  EXPECT_EQ(&Platform::current(), &outer.pf());
  EXPECT_EQ(outer.driveC(), outerC);
}

TEST(World, SavesTheVisiblePartOfTheScreen) {
  World w;
  w.pf().setDrawingSize(639, 479);
  w.screen().print("A");
  // Reads the picture back from the path that savePng returns. If no file could be loaded the
  // image would be null, with size 0x0, and the check below would fail.
  const QImage shot(QString::fromStdString(w.savePng("world_saves_visible_part")));
  EXPECT_EQ(shot.size(), QSize(640, 480));
}

}  // namespace
}  // namespace sora::platform
