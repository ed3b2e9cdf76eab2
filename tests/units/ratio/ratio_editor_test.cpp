// The ratio entry of HI6: its key rule as scripts of keys and the fields they leave, and the same
// keys at the keyboard with what the screen then shows.
#include <string>
#include <vector>

#include "ratio_pupil.h"
#include "units/ratio/ratio_editor.h"

namespace sora::test {
namespace {

using units::kit::KeyAct;
using units::ratio::Editor;
using units::ratio::editorKey;
using units::ratio::started;

Editor twoTerms() {
  Editor e;
  e.place(units::ratio::Layout::TwoTerms, 17, 2);
  return started(e);
}
Editor fraction() {
  Editor e;
  e.place(units::ratio::Layout::Fraction, 17, 3);
  return started(e);
}

struct Typed {
  Editor editor;
  KeyAct last = KeyAct::None;
};

// The keys one after the other, up to the key that hands the answer in or breaks off.
Typed press(Editor e, const std::vector<std::string>& keys) {
  Typed t{e};
  for (const std::string& key : keys) {
    const auto next = editorKey(t.editor, key);
    t.editor = next.state;
    t.last = next.act;
    if (t.last == KeyAct::HandedIn || t.last == KeyAct::BrokenOff) break;
  }
  return t;
}

struct Script {
  const char* name;
  Editor start;
  std::vector<std::string> keys;
  double f1, f2, f3;  // the fields afterwards
  KeyAct last;
  int column;  // where the cursor then stands
  int row;
};

TEST(RatioEditorKeys, ScriptsLeaveTheirFields) {
  Editor filled = twoTerms();
  filled.fields[1] = 6;
  const std::vector<Script> scripts = {
      {"three, right, five", twoTerms(), {"3", kRight, "5", kEnter}, 3, 0, 5, KeyAct::HandedIn, 28, 2},
      {"up and down change nothing", twoTerms(), {kUp, kDown, "7", kEnter}, 7, 0, 0, KeyAct::HandedIn, 22, 2},
      {"up and down on the right term", twoTerms(), {kRight, kUp, kDown, "4", kEnter}, 0, 0, 4, KeyAct::HandedIn, 28, 2},
      {"right stops at the right term", twoTerms(), {kRight, kRight, "4", kLeft, kLeft, "2", kEnter}, 2, 0, 4, KeyAct::HandedIn, 22, 2},
      {"a fraction starts on the denominator", fraction(), {"5", kEnter}, 0, 5, 0, KeyAct::HandedIn, 22, 4},
      {"up leads to the numerator", fraction(), {"3", kUp, "2", kEnter}, 2, 3, 0, KeyAct::HandedIn, 22, 2},
      {"right leads to the numerator", fraction(), {kRight, "4", kEnter}, 4, 0, 0, KeyAct::HandedIn, 22, 2},
      {"left leads to the numerator", fraction(), {kLeft, "4", kDown, "9", kEnter}, 4, 9, 0, KeyAct::HandedIn, 22, 4},
      {"a third key empties the field", twoTerms(), {"1", "2", "3", kEnter}, 0, 0, 0, KeyAct::HandedIn, 22, 2},
      {"and it takes new digits", twoTerms(), {"1", "2", "3", "4", kEnter}, 4, 0, 0, KeyAct::HandedIn, 22, 2},
      {"a letter empties what was typed", twoTerms(), {"1", "a", kEnter}, 0, 0, 0, KeyAct::HandedIn, 22, 2},
      {"a letter keeps the field's value", filled, {"1", "a", kEnter}, 6, 0, 0, KeyAct::HandedIn, 22, 2},
      {"a double-byte key is a letter", twoTerms(), {"1", "あ", "5", kEnter}, 5, 0, 0, KeyAct::HandedIn, 22, 2},
      {"Esc keeps nothing typed", twoTerms(), {"3", kRight, "5", "\x1b"}, 3, 0, 0, KeyAct::BrokenOff, 28, 2},
      {"Enter after moving keeps the value", twoTerms(), {"3", kRight, "5", kLeft, kEnter}, 3, 0, 5, KeyAct::HandedIn, 22, 2},
      {"a minus sign", twoTerms(), {"-", "3", kEnter}, -3, 0, 0, KeyAct::HandedIn, 22, 2},
      {"one and a slash", twoTerms(), {"1", "/", kEnter}, 1, 0, 0, KeyAct::HandedIn, 22, 2},
      {"an asterisk and five", twoTerms(), {"*", "5", kEnter}, 0, 0, 0, KeyAct::HandedIn, 22, 2},
      {"one and a point", twoTerms(), {"1", ".", kEnter}, 1, 0, 0, KeyAct::HandedIn, 22, 2},
  };
  for (const Script& s : scripts) {
    SCOPED_TRACE(s.name);
    const Typed t = press(s.start, s.keys);
    EXPECT_EQ(t.last, s.last);
    EXPECT_EQ(t.editor[1], s.f1);
    EXPECT_EQ(t.editor[2], s.f2);
    EXPECT_EQ(t.editor[3], s.f3);
    EXPECT_EQ(t.editor.fieldColumn(), s.column);
    EXPECT_EQ(t.editor.fieldRow(), s.row);
  }
}

TEST(RatioEditorKeys, KeysThatAreNotTypedRestartTheFieldAndAFullFieldIsWiped) {
  const auto letter = editorKey(press(twoTerms(), {"1"}).editor, "a");
  EXPECT_EQ(letter.act, KeyAct::Changed);
  EXPECT_EQ(letter.state.typed, "");
  EXPECT_EQ(letter.state.wiped, 0);  // the 1 stays on the screen
  const auto full = editorKey(press(twoTerms(), {"1", "2"}).editor, "3");
  EXPECT_EQ(full.state.typed, "");
  EXPECT_EQ(full.state.wiped, 2);  // both cells are emptied and the 3 is lost
  EXPECT_EQ(editorKey(full.state, "4").state.wiped, 0);
}

// The keys the input says for a value hand that ratio in from wherever the cursor stands; a value
// the editor cannot keep (a term of three characters, a term of 0) has none.
TEST(RatioEditorKeys, TheInputsKeysHandItsValueIn) {
  struct Case {
    const char* value;
    Editor start;
    double f1, f2, f3;
  };
  Editor onRight = press(twoTerms(), {kRight}).editor;
  Editor onNumerator = press(fraction(), {kUp}).editor;
  for (const Case& c : {Case{"3:12", twoTerms(), 3, 0, 12}, Case{"3:12", onRight, 3, 0, 12},
                        Case{"7", onRight, 7, 0, 1}, Case{"2/9", fraction(), 2, 9, 0},
                        Case{"2/9", onNumerator, 2, 9, 0}}) {
    SCOPED_TRACE(c.value);
    Editor e = c.start;
    const std::string keys = units::ratio::ratioInput(e).keys(c.value);
    std::vector<std::string> each;
    for (const char k : keys) each.push_back(std::string(1, k));
    const Typed t = press(e, each);
    EXPECT_EQ(t.last, KeyAct::HandedIn);
    EXPECT_EQ(t.editor[1], c.f1);
    EXPECT_EQ(t.editor[2], c.f2);
    EXPECT_EQ(t.editor[3], c.f3);
  }
  Editor e = twoTerms();
  EXPECT_EQ(units::ratio::ratioInput(e).keys("123:1"), "");
  EXPECT_EQ(units::ratio::ratioInput(e).keys("0:4"), "");
}

// The same keys at the keyboard: what the pupil sees.
class RatioEditorScreen : public UnitTest {
protected:
  // The dotted mark along the lower edge of the field at (col, row).
  bool markUnder(int col, int row) {
    int lit = 0;
    for (int x = 16 * col; x <= 16 * col + 30; ++x) lit += pixel(x, 33 * (row + 1)) == 11;
    return lit >= 10;
  }
  bool read(Editor& e, const std::string& keys) {
    w.host.type(keys);
    return units::ratio::readRatio(e);
  }
};

TEST_F(RatioEditorScreen, TheTypedTermsStandInTheirFieldsUnderTheMark) {
  Editor e = twoTerms();
  ASSERT_TRUE(read(e, "3" + kRight + "5" + kEnter));
  EXPECT_EQ(text(22, 2, 2), "3 ");
  EXPECT_EQ(text(28, 2, 2), "5 ");
  EXPECT_TRUE(markUnder(28, 2));
  EXPECT_FALSE(markUnder(22, 2));
  // Called again for the next try, the cursor stays on the right term.
  ASSERT_TRUE(read(e, kLeft + kEnter));
  EXPECT_TRUE(markUnder(22, 2));
  EXPECT_FALSE(markUnder(28, 2));
}

TEST_F(RatioEditorScreen, AFractionsMarkMovesBetweenNumeratorAndDenominator) {
  Editor e = fraction();
  ASSERT_TRUE(read(e, "3" + kUp + "2" + kEnter));
  EXPECT_EQ(text(22, 2, 2), "2 ");
  EXPECT_EQ(text(22, 4, 2), "3 ");
  EXPECT_TRUE(markUnder(22, 2));
  EXPECT_FALSE(markUnder(22, 4));
}

TEST_F(RatioEditorScreen, AFullFieldIsEmptiedOnTheScreenAndALetterLeavesTheDigit) {
  Editor e = twoTerms();
  ASSERT_TRUE(read(e, "123" + kEnter));
  EXPECT_EQ(text(22, 2, 2), "  ");
  EXPECT_EQ(e[1], 0);
  ASSERT_TRUE(read(e, "1a" + kEnter));
  EXPECT_EQ(text(22, 2, 2), "1 ");
  EXPECT_EQ(e[1], 0);
}

TEST_F(RatioEditorScreen, EscLeavesEscInAnswerAndStoresNothing) {
  Editor e = twoTerms();
  EXPECT_FALSE(read(e, "4" + kRight + "7\x1b"));
  EXPECT_EQ(v.ANSWER, kEscKey);
  EXPECT_EQ(e[1], 4);
  EXPECT_EQ(e[3], 0);
}

}  // namespace
}  // namespace sora::test
