// IN0S, IN0SZ and IN0SM: one key, no Enter.
#include <functional>
#include <ostream>
#include <vector>

#include "shared_fixture.h"

namespace sora::test {
namespace {

// The same tests run over three fields that take one key and return without Enter, each wrapped in
// a call with its position and unit already set. The parameterized tests hold what the three
// share: which keys count, what Esc gives and that the cursor stays visible. The separate tests
// after them hold the differences in echo width, unit, input method and timer display.
struct SingleCase {
  const char* name;
  std::function<void()> field;
};
std::ostream& operator<<(std::ostream& out, const SingleCase& c) { return out << c.name; }

const SingleCase kSingleFields[] = {
    {"IN0S", [] { shared::IN0S(10, 2, "本"); }},
    {"IN0SZ", [] { shared::IN0SZ(10, 2, ""); }},
    {"IN0SM", [] { shared::IN0SM(10, 2, ""); }},
};

class Single : public SharedTest, public ::testing::WithParamInterface<SingleCase> {};

// Six keys are refused before the 7: Enter, backspace, a letter, a point, another letter and a
// blank. Refusing them must neither end the field nor reach ANSWER.
TEST_P(Single, IgnoresEverythingButADigitOrColon) {
  w.host.type("\r\ba.x 7");
  GetParam().field();
  EXPECT_EQ(v.ANSWER, "7");
  EXPECT_TRUE(w.host.scriptEmpty());
}

TEST_P(Single, TakesAColonLikeADigit) {
  w.host.type(":");
  GetParam().field();
  EXPECT_EQ(v.ANSWER, ":");
}

TEST_P(Single, EscReturnsCharacter27WithoutAnEcho) {
  w.host.type("\x1b");
  GetParam().field();
  EXPECT_EQ(v.ANSWER, kEsc);
  EXPECT_NE(text(10, 2, 1), "\x1b");
  EXPECT_NE(text(10, 2, 1), "7");
}

TEST_P(Single, IgnoresADoubleByteKey) {
  w.host.type("あ3");
  GetParam().field();
  EXPECT_EQ(v.ANSWER, "3");
}

// A pupil used to the other fields presses Enter after the digit that the last field took at once;
// that Enter meets this field, which must still show where the digit goes (the cell keeps its "_"
// as text either way, so the pixels are read).
TEST_P(Single, AnEnterKeepsTheCursorInSight) {
  // Counts lit pixels in the bottom seven pixel rows of text row 2, y 92 to 98, across columns 10
  // and 11, so a cursor one or two cells wide is covered.
  auto underline = [this] {
    int lit = 0;
    for (int y = 33 * 2 + 26; y < 33 * 3; ++y)
      for (int x = 16 * 10; x < 16 * 12; ++x) lit += pixel(x, y) != 0 ? 1 : 0;
    return lit;
  };
  std::vector<int> seen;
  // The responder supplies the keys one at a time and samples the cursor before each: at the
  // start, after one Enter and after two. The third sample is followed by the 7 that ends the
  // field.
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    seen.push_back(underline());
    host.type(seen.size() < 3 ? "\r" : "7");
  });
  GetParam().field();
  EXPECT_EQ(v.ANSWER, "7");
  ASSERT_EQ(seen.size(), 3u);
  // Without this check, a cursor that never showed would pass the two comparisons below with zero
  // on both sides.
  EXPECT_GT(seen[0], 0);
  EXPECT_EQ(seen[1], seen[0]) << "after one Enter";
  EXPECT_EQ(seen[2], seen[0]) << "after two";
}

INSTANTIATE_TEST_SUITE_P(Fields, Single, ::testing::ValuesIn(kSingleFields));

TEST_F(SharedTest, In0SEchoesHalfWidthAndNeverShowsItsUnit) {
  w.host.type("7");
  shared::IN0S(10, 2, "本");
  EXPECT_EQ(text(10, 2, 3), "7  ");
}

TEST_F(SharedTest, In0SZEchoesFullWidthFollowedByTheUnit) {
  w.host.type("7");
  shared::IN0SZ(10, 2, "本");
  EXPECT_EQ(v.ANSWER, "7");
  // The echo is full-width and takes two cells, the unit two more, while ANSWER holds the
  // half-width digit.
  EXPECT_EQ(text(10, 2, 4), "７本");
}

TEST_F(SharedTest, In0SZLeavesTheInputMethodAlone) {
  w.host.type("1" "2" "3");
  shared::IN0SZ(10, 2, "");
  // The log is read before the other two fields run, so the two switch-offs found afterwards are
  // theirs.
  EXPECT_TRUE(w.host.inputMethod.empty());
  shared::IN0S(10, 3, "");
  shared::IN0SM(10, 4, "");
  EXPECT_EQ(w.host.inputMethod, (std::vector<bool>{false, false}));
}

TEST_F(SharedTest, In0SMKeepsTheGridTimeBarRunning) {
  w.host.setClock(36000);
  v.START_TIME = 36000;
  v.RUN_MODE = "M_4d";
  w.host.after(2.5).type("4");
  shared::IN0SM(10, 2, "");
  EXPECT_EQ(pixel(80 + 4, 408), 11);
}

// Same mode and same wait of 2.5 seconds as the IN0SM test above, but here the bar's row of pixels
// must stay dark.
TEST_F(SharedTest, In0SWaitsWithoutTheTimerDisplay) {
  w.host.setClock(36000);
  v.START_TIME = 36000;
  v.RUN_MODE = "M_4d";
  w.host.after(2.5).type("4");
  shared::IN0S(10, 2, "");
  EXPECT_EQ(pixel(81, 408), 0);
}

}  // namespace
}  // namespace sora::test
