// IN0 and IN0Z: typing, deleting, the full field, Enter and Esc, with scripted keys.
#include <cstdio>
#include <ostream>
#include <string>

#include "runtime/text.h"
#include "shared_fixture.h"

namespace sora::test {
namespace {

using shared::IN0;
using shared::IN0Z;

// Both tables use this type, but the capacity counts differently: bytes in IN0, where 6÷2 takes
// four, and characters in IN0Z, where 8÷2 fits a field of three.
struct LineCase {
  const char* name;
  int capacity;
  const char* keys;
  const char* answer;
};
std::ostream& operator<<(std::ostream& out, const LineCase& c) { return out << c.name; }

class Half : public SharedTest, public ::testing::WithParamInterface<LineCase> {};

// An answer can be right although the field returned at the wrong key, so the script must be used
// up as well. In "\r5\r" a field that accepted the first Enter would leave two keys behind.
TEST_P(Half, LeavesWhatWasTypedInAnswer) {
  const LineCase& c = GetParam();
  w.host.type(c.keys);
  IN0(10, 5, c.capacity, "");
  EXPECT_EQ(v.ANSWER, c.answer);
  EXPECT_TRUE(w.host.scriptEmpty());
}

// Enter is the exception to the wiping of a full field: "123\r" at capacity 3 hands over 123. In
// "6/2\b7\r" at capacity 4 the sign's two bytes fill the field, so the backspace wipes it and 7
// stands alone; at capacity 5 the same backspace removes just the 2.
INSTANTIATE_TEST_SUITE_P(
    Keys, Half,
    ::testing::Values(
        LineCase{"digits", 3, "123\r", "123"},
        LineCase{"a key on a full field wipes it and is lost", 3, "1234" "56\r", "56"},
        LineCase{"backspace on a full field wipes it too", 3, "123\b9\r", "9"},
        LineCase{"backspace takes the division sign whole", 5, "6/2\b\r", "6÷"},
        LineCase{"two backspaces leave the first digit", 5, "6/2\b\b\r", "6"},
        LineCase{"four bytes fill a field of four", 4, "6/2\b7\r", "7"},
        LineCase{"star, slash and comma are stored as x, ÷ and =", 8, "3*4,12\r", "3x4=12"},
        LineCase{"signs, point and colon stand as typed", 8, "-1.5+2:3\r", "-1.5+2:3"},
        LineCase{"a letter deletes", 5, "12a3\r", "13"},
        LineCase{"Enter on an empty field waits on", 3, "\r5\r", "5"},
        LineCase{"a double-byte key is dropped", 4, "1あ2\r", "12"},
        LineCase{"Esc breaks off a partly typed answer", 4, "12\x1b", "\x1b"},
        LineCase{"backspace on an empty field keeps it empty", 3, "\b\b4\r", "4"},
        LineCase{"an arrow deletes", 5, "12\x1d\r", "1"},
        LineCase{"a blank deletes", 5, "12 3\r", "13"},
        LineCase{"star and a digit are kept, a try that is no number", 3, "2*\r", "2x"},
        // Enter on an emptied field tries nothing, whatever emptied it.
        LineCase{"a key lost on a full field of one, then Enter, waits on", 1, "2*\r5\r", "5"},
        LineCase{"a letter that empties the field, then Enter, waits on", 3, "1a\r5\r", "5"},
        LineCase{"an arrow on an empty field, then Enter, waits on", 3, "\x1c\r5\r", "5"},
        LineCase{"a backspace that empties the field leaves Enter waiting", 3, "1\b\r5\r", "5"},
        LineCase{"a backspace after a key lost leaves Enter waiting", 1, "2*\b\r5\r", "5"}));

class Full : public SharedTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(Full, HandsTheAnswerBackInHalfWidth) {
  const LineCase& c = GetParam();
  w.host.type(c.keys);
  IN0Z(5, 3, c.capacity, "");
  EXPECT_EQ(v.ANSWER, c.answer);
  EXPECT_TRUE(w.host.scriptEmpty());
}

// A double-byte key is treated differently here: it deletes, so "12あ" leaves 1, while IN0 drops it
// and keeps what was typed. The times sign also stays ×, where IN0 stores x.
INSTANTIATE_TEST_SUITE_P(
    Keys, Full,
    ::testing::Values(LineCase{"digits", 2, "12\r", "12"},
                      LineCase{"the times sign stays double-byte", 2, "3*\r", "3×"},
                      LineCase{"the division sign stays double-byte", 3, "8/2\r", "8÷2"},
                      LineCase{"signs and comma", 4, "1-2,\r", "1-2,"},
                      LineCase{"backspace removes one full-width character", 3, "12\b\r", "1"},
                      LineCase{"a key on a full field wipes it", 2, "123" "4\r", "4"},
                      LineCase{"a double-byte key deletes", 3, "12あ\r", "1"},
                      LineCase{"Esc", 3, "1\x1b", "\x1b"},
                      LineCase{"a key lost on a full field, then Enter, waits on", 1, "2*\r4\r", "4"},
                      LineCase{"a letter that empties the field, then Enter, waits on", 3, "1a\r4\r", "4"}));

// Keys that leave the field empty: a key that finds it full wipes it, whatever the key, and a key
// the field does not take (a letter, an arrow, a blank) deletes as Backspace does. The field stands
// empty as it began, its cursor at its first cell, and Enter on it draws it anew and waits on (the
// pupil tried nothing), at every width of both lines.
struct EmptiedCase {
  bool fullWidth;
  int capacity;
  // A std::string, not a pointer as in LineCase, because wiped() builds the keys at run time and
  // the case must own them.
  std::string keys;
};
std::ostream& operator<<(std::ostream& out, const EmptiedCase& c) {
  std::string keys;
  for (const char k : c.keys) {
    // Control bytes are written out as escapes so that a failure message shows which key was sent:
    // the arrow 0x1d prints as \x1d, four characters and a terminator in the buffer of eight.
    if (k >= ' ') {
      keys += k;
      continue;
    }
    char code[8];
    std::snprintf(code, sizeof code, "\\x%02x", k);
    keys += code;
  }
  return out << (c.fullWidth ? "IN0Z" : "IN0") << " of " << c.capacity << ", keys " << keys;
}
// The field filled, then one key lost on it.
EmptiedCase wiped(bool fullWidth, int capacity, const std::string& lostKey) {
  // The digits fill the field exactly, so the key after them is the one that finds it full:
  // capacity 3 with key 4 gives "1234". The capacity must lie between 1 and 9, as there are nine
  // digits to take from.
  return {fullWidth, capacity, std::string("123456789").substr(0, size_t(capacity)) + lostKey};
}

class EmptiedLine : public SharedTest, public ::testing::WithParamInterface<EmptiedCase> {};

TEST_P(EmptiedLine, EnterOnTheEmptiedFieldWaitsOn) {
  const EmptiedCase& c = GetParam();
  // Esc follows the Enter to tell the two outcomes apart. If Enter ended the field, ANSWER would
  // not hold Esc; if the field waits on, Esc ends it and is what ANSWER holds.
  w.host.type(c.keys + "\r" + kEsc);
  (c.fullWidth ? IN0Z : IN0)(10, 5, c.capacity, "");
  EXPECT_EQ(v.ANSWER, kEsc) << "Enter on the emptied field handed it over";
  const int cells = c.fullWidth ? 2 * c.capacity : c.capacity;
  const std::string cursor = c.fullWidth ? "＿" : "_";
  // The cursor is as wide as one character of its field, and blanks must fill the rest. IN0Z of 2
  // has four cells, two for the cursor and two blank; a field of one character has no blanks left
  // over.
  EXPECT_EQ(text(10, 5, cells), cursor + std::string(size_t(cells - rt::width(cursor)), ' '));
}

// The cases not built by wiped() reach the empty field without filling it first: two blanks delete
// the 1 and the 2 one by one, and a lone arrow finds nothing to delete.
INSTANTIATE_TEST_SUITE_P(Widths, EmptiedLine,
                         ::testing::Values(wiped(false, 1, "5"), wiped(false, 2, "3"), wiped(false, 3, "4"),
                                           wiped(false, 4, "*"), wiped(false, 2, "a"), wiped(true, 1, "2"),
                                           wiped(true, 2, "*"), wiped(true, 3, "a"), EmptiedCase{false, 3, "a"},
                                           EmptiedCase{false, 3, "5\x1d"}, EmptiedCase{false, 2, "\x1c"},
                                           EmptiedCase{false, 4, "12  "}, EmptiedCase{true, 3, "1a"},
                                           EmptiedCase{true, 2, "\x1d"}));

TEST_F(SharedTest, In0EchoesHalfWidthAndWritesTheUnitAfterTheAnswer) {
  w.host.type("120\r");
  IN0(10, 5, 4, " 円 ");
  // The unit follows the last digit, not the end of the field: 120 ends in column 12, so the unit
  // starts in column 13 although the capacity is 4.
  EXPECT_EQ(text(10, 5, 7), "120 円 ");
}

TEST_F(SharedTest, In0ClearsTheCellOfADeletedCharacterAndLeavesThePenThere) {
  w.host.type("123\b\x1b");
  IN0(10, 5, 5, "");
  EXPECT_EQ(text(10, 5, 4), "12  ");
  // Two digits remain from column 10, so the pen stands at column 12, row 5. With cells of 16 by
  // 33 pixels that is 192, 165.
  EXPECT_EQ(v.PEN_X, 16 * 12);
  EXPECT_EQ(v.PEN_Y, 33 * 5);
}

TEST_F(SharedTest, In0ClearsTheFieldWhenItStarts) {
  screen().locate(10, 5);
  screen().print("OLDTEXT");
  w.host.type("\x1b");
  IN0(10, 5, 4, "ab");
  // Four cells of capacity and two of unit clear columns 10 to 15. The seventh letter of the old
  // text, in column 16, must survive.
  EXPECT_EQ(text(10, 5, 7), "_     T");  // L + length of U cells cleared, no more
}

TEST_F(SharedTest, FieldsTurnTheInputMethodOff) {
  w.pf().setInputMethod(true);
  // Emptying the log after the method is switched on leaves only what the two fields do, one
  // switch-off from each.
  w.host.inputMethod.clear();
  w.host.type("1\r1\r");
  IN0(1, 1, 2, "");
  IN0Z(1, 3, 2, "");
  EXPECT_EQ(w.host.inputMethod, (std::vector<bool>{false, false}));
  EXPECT_FALSE(w.pf().inputMethodOn());
}

TEST_F(SharedTest, In0ZEchoesFullWidthAndWritesTheUnitAfterTheEcho) {
  w.host.type("1-2\r");
  IN0Z(5, 3, 3, "cm");
  // Three full-width characters take six cells from column 5, so the unit starts in column 11.
  EXPECT_EQ(text(5, 3, 8), "１－２cm");
}

// The timer display keeps running while IN0 waits, and the echo keeps the caller's colour.
TEST_F(SharedTest, In0KeepsTheTimerDisplayRunningInTheCallersColour) {
  w.host.setClock(36000);
  v.START_TIME = 36000;
  v.TIME_LIMIT = 60;
  v.RUN_MODE = "AT33";
  screen().color(5);
  w.host.type("1").after(2.5).type("2\r");
  IN0(10, 5, 3, "");
  EXPECT_EQ(v.ANSWER, "12");
  EXPECT_EQ(text(34, 1, 4), "58秒");
  // Column 11 holds the 2, typed after the display had run for 2.5 seconds, so a colour changed by
  // the display and not put back would show here.
  EXPECT_EQ(screen().cellAt(11, 5).color, 5);
}

}  // namespace
}  // namespace sora::test
