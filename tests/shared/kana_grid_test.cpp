// IN0K: a hiragana word typed on a grid of fifteen keys, a row key and then a kana key.
#include <ostream>

#include "shared_fixture.h"

namespace sora::test {
namespace {

// Scripted keys drive IN0K, and the answer, the request variable and the screen are then checked.
// The table cases end on Enter and must use up their script, so a field that returns too early
// fails. The tests after them end on Esc, which leaves the grid on screen at the level the keys
// had reached.
struct KanaCase {
  const char* name;
  int limit;
  const char* keys;
  const char* answer;
};
std::ostream& operator<<(std::ostream& out, const KanaCase& c) { return out << c.name; }

class Kana : public SharedTest, public ::testing::WithParamInterface<KanaCase> {};

TEST_P(Kana, TypesAWord) {
  const KanaCase& c = GetParam();
  w.host.type(c.keys);
  shared::IN0K(5, 2, c.limit);
  EXPECT_EQ(v.ANSWER, c.answer);
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_TRUE(w.host.scriptEmpty());
}

// In the last case q only triggers the wipe: あ comes from gg alone. The arrow case splits its
// literal because \x1d followed by f would be read as one longer hex escape.
INSTANTIATE_TEST_SUITE_P(
    Keys, Kana,
    ::testing::Values(KanaCase{"the か row, plain", 10, "fg\r", "か"},
                      KanaCase{"the か row, voiced", 10, "ft\r", "が"},
                      KanaCase{"capitals count the same", 10, "FG\r", "か"},
                      KanaCase{"a word", 10, "fgdgag\r", "かさな"},
                      KanaCase{"backspace at the kana level goes back to the rows", 10, "f\bgg\r",
                               "あ"},
                      KanaCase{"backspace at the row level removes a kana", 10, "fgdg\b\r", "か"},
                      KanaCase{"the left arrow acts as backspace", 10, "fg\x1d\x1d" "fg\r", "か"},
                      KanaCase{"a bottom key gives a dot", 10, "fz\r", "・"},
                      KanaCase{"a row key without a row adds nothing", 10, "zffg\r", "か"},
                      KanaCase{"a key outside the grid is ignored", 10, "f1g\r", "か"},
                      KanaCase{"Enter on an empty answer waits on", 10, "\rfg\r", "か"},
                      KanaCase{"an answer past the limit is wiped", 2, "fgfg" "q" "gg\r", "あ"}));

TEST_F(SharedTest, In0KEscSetsTheRequestAndKeepsWhatWasTyped) {
  w.host.type("fg\x1b");
  shared::IN0K(5, 2, 10);
  EXPECT_EQ(v.NEXT_ACTION, kEsc);
  EXPECT_EQ(v.ANSWER, "か");
}

TEST_F(SharedTest, In0KShowsTheAnswerWithACursorAndTheRowLabels) {
  v.SYMBOL_COLOR = 5;
  w.host.type("fg\x1b");
  shared::IN0K(5, 2, 10);
  // The kana takes two cells and the cursor one, hence three cells from column 5.
  EXPECT_EQ(text(5, 2, 3), "か_");
  EXPECT_EQ(text(1, 8, 2), "わ");   // key q
  EXPECT_EQ(text(11, 9, 2), "か");  // key f
  EXPECT_EQ(text(23, 8, 16), "{ホームポジョン}");
  EXPECT_EQ(screen().cellAt(1, 8).color, 4 + 8);  // the first column's colour at the row level
}

TEST_F(SharedTest, In0KShowsTheChosenRowAtTheKanaLevel) {
  // With the row key alone typed, Esc stops the field before a kana is chosen, so the keys carry
  // the kana of that row instead of row names.
  w.host.type("f\x1b");
  shared::IN0K(5, 2, 10);
  EXPECT_EQ(text(14, 9, 2), "か");  // key g of the か row
  EXPECT_EQ(text(13, 8, 2), "が");  // key t
  EXPECT_EQ(screen().cellAt(13, 8).color, 2);
}

}  // namespace
}  // namespace sora::test
