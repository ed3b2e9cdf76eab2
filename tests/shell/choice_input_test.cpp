// The entry field of the two prompts: typed entries, Esc, and the pointer.
#include "shell/screens.h"

#include "platform/keys.h"
#include "shell/state.h"
#include "visit_fixture.h"

namespace sora::test {
namespace {

using shell::shellState;
using Pointer = platform::EventSink::Pointer;

class ChoiceInputTest : public ShellTest {
protected:
  // Starts at the exercise prompt; a test about the other one calls atNumberPrompt first.
  ChoiceInputTest() {
    session.NUMBER_LABEL = " ばん ";
    atExercisePrompt();
  }
  void atExercisePrompt() {
    shellState().INPUT_MODE = "IN0S";
    session.FIELD_COL = 30;
    // The two prompts differ in INPUT_MODE and in row, 11 here and 10 for the pupil number. Typed
    // characters appear from column 31, one to the right of FIELD_COL.
    session.FIELD_ROW = 11;
    session.FIELD_WIDTH = 2;
  }
  void atNumberPrompt() {
    shellState().INPUT_MODE = "IN0NL";
    session.FIELD_COL = 30;
    session.FIELD_ROW = 10;
    session.FIELD_WIDTH = 2;
  }
  std::string entry(const std::string& keys) {
    // Adds to what is already queued, so a test that scripts the pointer first passes an empty
    // string here.
    w.host.type(keys);
    shell::CHOICE0();
    return shared::vars().ANSWER;
  }
  // The outline of the highlight box at place (c, r) of 48 by 33 pixels.
  int highlightAt(int c, int r) { return w.screen().point(48 * c, 33 * r + 10); }
  // Declared last, yet ready for the constructor's body, because member initialisers run before
  // it.
  records::Session& session = records::session();
};

TEST_F(ChoiceInputTest, TypedEntries) {
  // The field holds two characters: a third key empties it, so 123 followed by 4 leaves 4. Enter
  // on an empty field is passed over, and Esc replaces whatever was typed.
  struct Case {
    const char* keys;
    const char* answer;
  } cases[] = {
      {"12\r", "12"},  {"5\r", "5"},    {"123" "4\r", "4"}, {"\r" "7\r", "7"},
      {"\x1b", "\x1b"}, {"1\x1b", "\x1b"}, {"ab\r", "ab"},   {"-3\r", "-3"},
  };
  for (const Case& c : cases) EXPECT_EQ(entry(c.keys), c.answer) << c.keys;
  // Reads the screen left by the last case, so it depends on the order of the list.
  EXPECT_EQ(w.screen().textAt(31, 11, 6), "-3 ばん") << "a confirmed entry with its label";
}

TEST_F(ChoiceInputTest, BackspaceTakesBackTheLastKeyAtBothPrompts) {
  for (const bool numberPrompt : {true, false}) {
    const int row = numberPrompt ? 10 : 11;
    if (numberPrompt) atNumberPrompt(); else atExercisePrompt();
    std::string shownBeforeEnter;
    Pupil pupil;
    // Enter is held back until the field has been looked at, since confirming adds the label.
    pupil.when(always(), "\r", [&] { shownBeforeEnter = w.screen().textAt(31, row, 3); });
    pupil.attach(w);
    EXPECT_EQ(entry("1\b2"), "2") << row;
    EXPECT_EQ(shownBeforeEnter, "2  ") << "the 1 is gone from the field";
    EXPECT_EQ(w.screen().textAt(31, row, 6), "2 ばん");
    // From here on the entries bring their own Enter, and the pupil ends with this pass.
    w.host.setResponder(nullptr);
    EXPECT_EQ(entry("12\b3\r"), "13") << "on a full field too";
    EXPECT_EQ(entry("\b\b5\r"), "5") << "on an empty field nothing happens";
  }
}

TEST_F(ChoiceInputTest, GridUnitsTakeEnterAloneWithoutEcho) {
  shellState().GRID_MODE = "マス計算";
  // Enter on an empty field is an answer here, whereas without GRID_MODE it is ignored.
  EXPECT_EQ(entry("\r"), "");
  EXPECT_EQ(entry("5\r"), "5");
  EXPECT_EQ(w.screen().textAt(31, 11, 6), "5     ") << "no label after the entry";
}

TEST_F(ChoiceInputTest, AClickAtThePupilNumberPromptIsZero) {
  atNumberPrompt();
  // The click wins over the 4 already typed, which is dropped.
  w.host.type("4").click(600, 20);
  EXPECT_EQ(entry(""), "0");
  EXPECT_EQ(w.screen().textAt(31, 10, 6), "0 ばん");
}

TEST_F(ChoiceInputTest, ThePointerSelectsAnExerciseCellAndAClickConfirmsIt) {
  // Exercise 6: caption 2 (row 3), level 2 (column 30, pixel 480).
  w.host.pointer(Pointer::Move, 485, 3 * 33 + 8);
  int highlight = -1;
  std::string echo;
  Pupil pupil;
  pupil.when([&](const platform::Canvas& c) {
    // Taken before the click is sent, so both values show the selection while it is still
    // unconfirmed.
    highlight = highlightAt(10, 3);
    echo = c.textAt(30, 11, 3);
    return true;
  }, "", [&] { w.host.pointer(Pointer::LeftDown, 485, 3 * 33 + 8); });
  pupil.attach(w);
  EXPECT_EQ(entry(""), " 6");
  // Place 10 is pixel 48 * 10 = 480, the left edge of the cell that holds x = 485.
  EXPECT_EQ(highlight, 1);
  EXPECT_EQ(echo, " 6 ");
  EXPECT_EQ(w.screen().textAt(31, 11, 7), " 6 ばん") << "confirmed from the next column";
}

TEST_F(ChoiceInputTest, SelectionAreas) {
  struct Case {
    const char* unitMode;
    int x, y;
    const char* answer;
  } cases[] = {
      {"33", 440, 340, " 33"},  {"", 440, 340, " 33"},  // the last selection stays outside the areas
      {"", 340, 370, " 88"},    {"", 200, 370, " 0"},
      {"", 433, 70, " 1"},      {"", 614, 328, " 32"},  {"", 100, 100, " 32"},
  };
  // The cases share one screen and one last selection, so their order matters: the second keeps
  // the 33 of the first, and the last keeps 32.
  for (const Case& c : cases) {
    shared::vars().UNIT_MODE = c.unitMode;
    // The move selects and the press at the same point confirms.
    w.host.pointer(Pointer::Move, c.x, c.y).pointer(Pointer::LeftDown, c.x, c.y);
    EXPECT_EQ(entry(""), c.answer) << c.x << "," << c.y << " mode " << c.unitMode;
  }
}

TEST_F(ChoiceInputTest, MovingToAnotherCellMovesTheHighlight) {
  // The points fall in places (9, 2) and (12, 9): 440 / 48 is 9 and 80 / 33 is 2, then 590 / 48 is
  // 12 and 300 / 33 is 9.
  w.host.pointer(Pointer::Move, 440, 80).after(0.1).pointer(Pointer::Move, 590, 300).after(0.1).type("\r");
  EXPECT_EQ(entry(""), " 32");
  EXPECT_EQ(highlightAt(9, 2), 0) << "the old box is erased";
  EXPECT_EQ(highlightAt(12, 9), 1);
}

TEST_F(ChoiceInputTest, AKeyAfterASelectionOnlyEmptiesTheField) {
  // The 7 is used up in clearing the selection and is not entered, so the answer is 8 and not 78.
  w.host.pointer(Pointer::Move, 485, 108).after(0.1).type("7").type("8\r");
  EXPECT_EQ(entry(""), "8");
}

}  // namespace
}  // namespace sora::test
