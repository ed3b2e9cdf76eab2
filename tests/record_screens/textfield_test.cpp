// The entry field of the records screens: what each sequence of keys leaves in ANSWER and on the
// screen, the suffix after Enter, Esc, a full field starting again, and the cursor's underline gone
// once a character stands in the first cell.
#include <gtest/gtest.h>

#include <ostream>

#include "record_screens/textfield.h"
#include "runtime/text.h"
#include "screens_fixture.h"
#include "support/printing.h"

namespace sora::test {
namespace {

using records::session;

// Drives TEXTFIELD0 with scripted keys and checks what it leaves in ANSWER and on the canvas. The
// fixture places the field at column 25 of row 0; a test then sets FIELD_WIDTH and queues its
// first keys before the call. The table of cases compares text, while the two tests after it
// compare the pixels of a single cell.
struct FieldCase {
  const char* name;
  int length;
  std::vector<std::string> keys;  // one key each
  std::string answer;
  std::string shown;  // the field's cells and the suffix after it
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FieldCase.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class EntryField : public ScreensTest, public ::testing::WithParamInterface<FieldCase> {
protected:
  EntryField() {
    w.screen().color(7, 1);
    w.screen().cls();
    session().FIELD_COL = 25;
    session().FIELD_ROW = 0;
    session().ENTRY_LABEL = "番";
  }
};

TEST_P(EntryField, LeavesTheTextTyped) {
  const FieldCase& c = GetParam();
  session().FIELD_WIDTH = c.length;
  for (const std::string& k : c.keys) w.host.type(k);
  record_screens::TEXTFIELD0();
  // A field that ended too early would leave keys unread, even where ANSWER happened to match.
  EXPECT_TRUE(w.host.scriptEmpty()) << "every key read";
  EXPECT_EQ(shared::vars().ANSWER, c.answer);
  // Twelve cells hold the longest case: seven signs and a label two cells wide make nine.
  EXPECT_EQ(rt::rtrim(at(25, 0, 12)), c.shown);
}

const std::string kEnter = "\r", kBackspace = "\b", kEsc = "\x1b";

INSTANTIATE_TEST_SUITE_P(
    Records, EntryField,
    ::testing::Values(
        FieldCase{"two_digits", 2, {"1", "2", kEnter}, "12", "12番"},
        FieldCase{"a_key_on_a_full_field_starts_again", 2, {"1", "2", "3", "4", kEnter}, "4", "4番"},
        FieldCase{"backspace_on_a_full_field_empties_it", 2, {"1", "2", kBackspace, "5", kEnter}, "5", "5番"},
        FieldCase{"backspace_removes_the_last", 3, {"1", "2", kBackspace, kEnter}, "1", "1番"},
        FieldCase{"a_letter_deletes", 2, {"1", "a", "7", kEnter}, "7", "7番"},
        FieldCase{"a_letter_on_an_empty_field", 2, {"a", "8", kEnter}, "8", "8番"},
        FieldCase{"an_arrow_deletes", 3, {"1", "2", kDown, kEnter}, "1", "1番"},
        FieldCase{"half_width_kana_deletes", 3, {"1", "2", "ｱ", kEnter}, "1", "1番"},
        FieldCase{"enter_on_an_empty_field_goes_on", 2, {kEnter, "9", kEnter}, "9", "9番"},
        FieldCase{"signs_are_taken_as_typed", 7, {"*", "+", ",", "-", ".", "/", ":", kEnter}, "*+,-./:", "*+,-./:番"},
        FieldCase{"full_width_digits_are_no_key", 2, {"１", "2", kEnter}, "2", "2番"},
        FieldCase{"esc_ends_at_once", 2, {"1", kEsc}, "\x1b", "1"},
        FieldCase{"esc_on_an_empty_field_leaves_its_cursor", 2, {kEsc}, "\x1b", "_"}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

// A TEST_F has no parameter, so GetParam must not be called here and the width is set by hand.
TEST_F(EntryField, TheFirstCharacterStandsOnACellWithoutTheCursorsLine) {
  session().FIELD_WIDTH = 2;
  QImage typed;
  w.host.type("1");
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    // The copy is deep, so the later cls does not alter it; column 25 starts at pixel 200.
    typed = w.screen().image().copy(25 * 8, 0, 8, 16);
    host.type(kEnter);
  });
  record_screens::TEXTFIELD0();
  // The same character on a cleared cell.
  w.screen().cls();
  w.screen().locate(25, 0);
  w.screen().print("1");
  EXPECT_EQ(typed, w.screen().image().copy(25 * 8, 0, 8, 16));
  EXPECT_EQ(at(25, 0, 1), "1");
}

TEST_F(EntryField, ARemovedCharactersCellIsBlanked) {
  session().FIELD_WIDTH = 3;
  QImage shown;
  w.host.type("12\b");
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    // Column 26 is where the removed 2 stood.
    shown = w.screen().image().copy(26 * 8, 0, 8, 16);
    host.type("\x1b");
  });
  record_screens::TEXTFIELD0();
  w.screen().cls();
  EXPECT_EQ(shown, w.screen().image().copy(26 * 8, 0, 8, 16));
}

}  // namespace
}  // namespace sora::test
