// The fraction entry editor, per unit profile: key scripts folded through the key rule give the slots
// and the field the cursor stands on; the same scripts typed at the keyboard give the echo, the
// cursor mark and the bars on the screen.
#include <string>
#include <vector>

#include "runtime/text.h"
#include "support/unit_harness.h"
#include "units/fractions/Bunjj61.h"
#include "units/fractions/Bunjj62.h"
#include "units/fractions/Bunjyo6.h"
#include "units/fractions/Bunjyou6.h"
#include "units/fractions/fraction_editor.h"

namespace sora::test {
namespace {

using namespace units::fractions;
using units::kit::KeyAct;

struct NamedProfile {
  const char* unit;
  const Profile* profile;
};
const NamedProfile kProfiles[] = {{"BUNJYOU6", &units::bunjyou6::kProfile},
                                  {"BUNJYO6", &units::bunjyo6::kProfile},
                                  {"BUNJJ61", &units::bunjj61::kProfile}};

// The editor after a key script, from the field of `slot` in a layout.
struct Typist {
  const Profile& profile;
  EditorState state;
  KeyAct last = KeyAct::None;

  Typist(const Profile& p, int layout, int slot, int width = 4) : profile(p) {
    startAt(profile, state, layout, {1, 7}, width, slot);
  }
  Typist& keys(const std::vector<std::string>& script) {
    for (const std::string& k : script) {
      const auto next = pressKey(profile, state, k);
      state = next.state;
      last = next.act;
    }
    return *this;
  }
  // Digits typed one key each.
  Typist& type(const std::string& digits) {
    for (char c : digits) keys({std::string(1, c)});
    return *this;
  }
  int slot() const { return state.slot(profile); }
};

// Where each arrow key goes from each slot of layouts 1 to 5, as the layouts are drawn on paper.
TEST(FractionEditorKeys, ArrowsMoveAsEachLayoutIsLaidOut) {
  struct Case {
    int layout, from;
    std::string arrow;
    int to;
  };
  const Case common[] = {
      // Layout 2, the mixed number: left to the whole part, up to the numerator, down or right to
      // the denominator.
      {2, 1, kLeft, 0},  {2, 0, kUp, 1},    {2, 0, kRight, 2}, {2, 1, kDown, 2}, {2, 2, kLeft, 0},
      // Layout 4, two fractions: up and down choose the part, left and right the fraction, staying
      // at the ends.
      {4, 2, kUp, 1},    {4, 1, kRight, 3}, {4, 3, kDown, 4},  {4, 4, kLeft, 2}, {4, 2, kLeft, 2},
      {4, 4, kRight, 4}, {4, 3, kUp, 3},
      // Layout 5, three fractions.
      {5, 2, kRight, 4}, {5, 4, kRight, 6}, {5, 6, kRight, 6}, {5, 5, kLeft, 3}, {5, 6, kUp, 5},
  };
  for (const auto& [unit, profile] : kProfiles) {
    for (const Case& c : common) {
      Typist t(*profile, c.layout, c.from);
      t.keys({c.arrow});
      EXPECT_EQ(t.slot(), c.to) << unit << " layout " << c.layout << " from slot " << c.from;
      EXPECT_EQ(t.last, KeyAct::Changed);
    }
  }
}

TEST(FractionEditorKeys, LayoutsThatDifferByUnit) {
  struct Case {
    const Profile* profile;
    int layout, from;
    std::vector<std::string> script;
    int to;
  };
  const Profile& mul = units::bunjyou6::kProfile;
  const Profile& div = units::bunjyo6::kProfile;
  const Profile& chain = units::bunjj61::kProfile;
  const Case cases[] = {
      // The chain unit: one fraction whose left and right stay at the denominator until up or
      // down is pressed; three fractions on both rows.
      {&chain, 1, 2, {kLeft}, 2},
      {&chain, 1, 2, {kRight}, 2},
      {&chain, 1, 2, {kUp, kRight}, 1},
      {&chain, 3, 2, {kUp, kRight}, 3},
      {&chain, 6, 2, {kRight}, 4},
      {&chain, 6, 4, {kRight, kUp}, 5},
      {&chain, 6, 5, {kLeft, kLeft, kLeft}, 1},
      // One numerator over two denominators: up to the numerator, left to the first denominator,
      // down or right to the second.
      {&div, 3, 2, {kUp}, 1},
      {&div, 3, 2, {kRight}, 4},
      {&div, 3, 1, {kDown}, 4},
      {&div, 3, 4, {kLeft}, 2},
      {&div, 3, 1, {kLeft}, 2},
      {&div, 6, 1, {kRight}, 3},
      {&div, 6, 3, {kDown}, 3},
      {&div, 1, 2, {kLeft}, 1},
      // Two numerators over one denominator.
      {&mul, 3, 2, {kUp}, 1},
      {&mul, 3, 2, {kRight}, 3},
      {&mul, 3, 3, {kLeft}, 1},
      {&mul, 3, 1, {kDown}, 2},
      // Two numerators side by side: up and down change nothing.
      {&mul, 6, 1, {kRight}, 3},
      {&mul, 6, 3, {kUp}, 3},
      {&mul, 6, 3, {kDown, kLeft}, 1},
      // One fraction: left and right go to the numerator until up or down has been pressed, then
      // to the part that key chose.
      {&mul, 1, 2, {kRight}, 1},
      {&mul, 1, 2, {kLeft}, 1},
      {&mul, 1, 2, {kDown, kLeft}, 2},
      {&mul, 1, 2, {kUp, kDown, kRight}, 2},
  };
  for (const Case& c : cases) {
    Typist t(*c.profile, c.layout, c.from);
    t.keys(c.script);
    EXPECT_EQ(t.slot(), c.to) << "layout " << c.layout << " from slot " << c.from;
  }
}

TEST(FractionEditorKeys, TypedTextGoesIntoTheSlotOnAnArrowOrEnter) {
  for (const auto& [unit, profile] : kProfiles) {
    Typist t(*profile, 4, 2);
    t.type("12").keys({kUp}).type("3").keys({kEnter});
    EXPECT_EQ(t.last, KeyAct::HandedIn) << unit;
    EXPECT_EQ(t.state.values[2], 12) << unit;
    EXPECT_EQ(t.state.values[1], 3) << unit;
    // Enter on a field typed nothing into leaves its slot as it was.
    t.keys({kRight, kEnter});
    EXPECT_EQ(t.state.values[3], 0) << unit;
    t.keys({kLeft, kEnter});
    EXPECT_EQ(t.state.values[1], 3) << unit;
    EXPECT_EQ(pressKey(*profile, t.state, "\x1b").act, KeyAct::BrokenOff) << unit;
  }
}

TEST(FractionEditorKeys, AKeyOnAFullFieldEmptiesIt) {
  for (const auto& [unit, profile] : kProfiles) {
    Typist t(*profile, 4, 2);
    t.type("12");
    EXPECT_EQ(t.state.did, KeyDid::Typed);
    t.type("3");
    EXPECT_EQ(t.state.did, KeyDid::Emptied) << unit;
    EXPECT_EQ(t.state.typed, "") << unit;
    t.keys({kEnter});
    EXPECT_EQ(t.state.values[2], 0) << unit << ": the third digit is dropped and the field is empty";
    // Three digits fit where the width is six bytes.
    Typist wide(*profile, 1, 2, 6);
    wide.type("120").keys({kEnter});
    EXPECT_EQ(wide.state.values[2], 120) << unit;
  }
}

TEST(FractionEditorKeys, BackspaceDiscardsTheTypedText) {
  for (const auto& [unit, profile] : kProfiles) {
    Typist t(*profile, 4, 2);
    t.type("1").keys({kBackspace});
    EXPECT_EQ(t.state.did, KeyDid::Discarded) << unit;
    t.keys({kEnter});
    EXPECT_EQ(t.state.values[2], 0) << unit << ": the slot keeps its value";
  }
}

// A field is a whole number 1..999 or nothing: a sign or a point makes it no whole number.
TEST(FractionEditorKeys, AFieldHoldsAWholeNumberOrNothing) {
  struct Case {
    const char* typed;
    int value;
  };
  const Case cases[] = {{"", 0},           {"0", 0},          {"00", 0},        {"7", 7},
                        {"07", 7},         {"999", 999},      {"-3", kNotWhole}, {"+3", kNotWhole},
                        {"1.5", kNotWhole}, {".", kNotWhole},  {"-", kNotWhole}, {"3/4", kNotWhole},
                        {"3a", kNotWhole}, {"a", 0},          {"*", 0}};
  for (const Case& c : cases) EXPECT_EQ(slotValueOf(c.typed), c.value) << '"' << c.typed << '"';
}

// The division unit types every key but the control keys into a field; the others only digits,
// signs and points, and any other key discards the typed text.
TEST(FractionEditorKeys, WhichKeysAFieldTakes) {
  Typist letters(units::bunjyo6::kProfile, 4, 2);
  letters.type("a");
  EXPECT_EQ(letters.state.did, KeyDid::Typed);
  letters.type("b");
  letters.keys({kEnter});
  EXPECT_EQ(letters.state.values[2], 0) << "letters have the value 0: the field is not filled";
  Typist signs(units::bunjyou6::kProfile, 4, 2);
  signs.type("-3");
  EXPECT_EQ(signs.state.typed, "-3");
  signs.type("a");
  EXPECT_EQ(signs.state.did, KeyDid::Emptied);
  Typist other(units::bunjyou6::kProfile, 4, 2);
  other.type("3a");
  EXPECT_EQ(other.state.did, KeyDid::Discarded);
  EXPECT_EQ(other.state.typed, "");
}

TEST(FractionEditorKeys, TheWholePartOfTheMixedNumber) {
  // The multiplication unit narrows the whole part to one digit after a left key; two digits can be
  // typed there before the cursor first leaves it.
  Typist mul(units::bunjyou6::kProfile, 2, 0, 4);
  mul.type("13").keys({kUp});
  EXPECT_EQ(mul.state.values[0], 13);
  EXPECT_EQ(mul.state.width, 4);
  mul.keys({kLeft});
  EXPECT_EQ(mul.state.width, 2);
  mul.type("1");
  mul.type("3");
  EXPECT_EQ(mul.state.did, KeyDid::Emptied);
  EXPECT_EQ(mul.state.values[0], 0);
  mul.keys({kDown});
  EXPECT_EQ(mul.state.width, 4);
  // The division unit keeps the step's width.
  Typist div(units::bunjyo6::kProfile, 2, 0, 4);
  div.keys({kUp, kLeft}).type("13");
  EXPECT_EQ(div.state.did, KeyDid::Typed);
  EXPECT_EQ(div.state.width, 4);
}

// The editor as a kit input says how a pupil hands in a group: the value at one field and the
// entry's numbers at the others, from wherever the cursor stands, each field at the width it takes.
TEST(FractionEditorInput, ItsKeysHandInTheValueAndTheEntry) {
  struct Case {
    const char* what;
    int layout, start, cursor, at;
    std::string value;
    Slots entry;
    std::vector<int> filled;
  };
  const Case cases[] = {
      {"two fractions, the cursor elsewhere", 4, 2, 3, 2, "12", {0, 3, 0, 5, 7}, {1, 2, 3, 4}},
      // Typed first where the cursor stands: a left key would narrow it to one digit.
      {"a mixed number's two-digit whole part", 2, 0, 0, 0, "13", {0, 0, 2, 5}, {0, 1, 2}},
      {"a mixed number's numerator, the cursor on the denominator", 2, 0, 2, 1, "4", {0, 1, 0, 5}, {0, 1, 2}},
      {"three fractions", 5, 2, 2, 6, "9", {0, 1, 2, 3, 4, 5, 0}, {1, 2, 3, 4, 5, 6}},
  };
  for (const auto& [unit, profile] : kProfiles) {
    for (const Case& c : cases) {
      EditorState state;
      startAt(*profile, state, c.layout, {1, 7}, 4, c.start);
      moveTo(*profile, state, c.cursor);
      const std::string keys = entryInput(*profile, state, c.at, c.entry, c.filled).keys(c.value);
      ASSERT_FALSE(keys.empty()) << unit << ": " << c.what;
      Typist t(*profile, c.layout, c.start);
      moveTo(*profile, t.state, c.cursor);
      for (const char k : keys) t.keys({std::string(1, k)});
      EXPECT_EQ(t.last, KeyAct::HandedIn) << unit << ": " << c.what;
      Slots expected{};
      for (const int slot : c.filled) expected[size_t(slot)] = c.entry[size_t(slot)];
      expected[size_t(c.at)] = std::stoi(c.value);
      EXPECT_EQ(t.state.values, expected) << unit << ": " << c.what;
    }
  }
}

// A field takes a whole number: "*" alone fills nothing and "2*" is none, so no keys hand them in;
// nor a number wider than the field.
TEST(FractionEditorInput, NoKeysForWhatNoFieldHoldsAsANumber) {
  EditorState state;
  const Profile& profile = units::bunjyou6::kProfile;
  startAt(profile, state, 1, {1, 7}, 4, 2);
  const units::kit::Input input = entryInput(profile, state, 2, {0, 3, 4}, {1, 2});
  for (const char* value : {"*", "2*", ".", "", "123"}) EXPECT_EQ(input.keys(value), "") << value;
  EXPECT_NE(input.keys("12"), "");
}

// --- On the screen.

class FractionEditorScreen : public UnitTest {
protected:
  // The editor of a profile at layout and slot, read with the keys typed; true when handed in.
  bool typeInto(const Profile& profile, EditorState& state, const std::string& keys) {
    w.host.type(keys);
    return readEntry(profile, state);
  }
  // Pixels of a colour on the row y from x0 to x1.
  int rowPixels(int y, int x0, int x1, int color) {
    int n = 0;
    for (int x = x0; x <= x1; ++x) n += pixel(x, y) == color ? 1 : 0;
    return n;
  }
};

// The place of a try at the group: every field and the cursor mark cleared, what the give-up shows
// being no one field's text.
TEST_F(FractionEditorScreen, ThePlaceOfATryIsEveryFieldOfTheGroup) {
  const Profile& profile = units::bunjyou6::kProfile;
  EditorState state;
  startAt(profile, state, 4, {0, 3}, 4, 2);
  screen().color(7);
  ASSERT_TRUE(typeInto(profile, state, "8" + kUp + "12" + kRight + "5" + kDown + "9\r"));
  const units::kit::Input input = entryInput(profile, state, 2, {}, {});
  input.place("");
  for (const auto& [col, row] : {std::pair{6, 5}, {6, 7}, {14, 5}, {14, 7}}) EXPECT_EQ(trimmedAt(screen(), col, row, 4), "");
  EXPECT_EQ(litPixels(screen(), 0, 33 * 8, 639, 33 * 8), 0) << "no cursor mark";
}

TEST_F(FractionEditorScreen, DigitsEchoInFullWidthUnderADottedCursorMark) {
  const Profile& profile = units::bunjyou6::kProfile;
  EditorState state;
  startAt(profile, state, 4, {0, 3}, 4, 2);
  screen().color(7);
  ASSERT_TRUE(typeInto(profile, state, "8" + kUp + "12" + kRight + "5\r"));
  EXPECT_EQ(text(6, 7, 4), "８  ") << "left-aligned in the field";
  EXPECT_EQ(text(6, 5, 4), "１２");
  EXPECT_EQ(text(14, 5, 4), "５  ");
  EXPECT_EQ(screen().cellAt(6, 7).color, 7);
  // The cursor mark under the last field: dotted, in colour 14; the first field's mark is gone.
  const int marked = rowPixels(33 * 6, 16 * 14, 16 * 14 + 30, 14);
  EXPECT_GE(marked, 12);
  EXPECT_LT(marked, 31);
  EXPECT_EQ(rowPixels(33 * 8, 16 * 6, 16 * 6 + 30, 14), 0);
  EXPECT_EQ(state.values[2], 8);
  EXPECT_EQ(state.values[1], 12);
  EXPECT_EQ(state.values[3], 5);
}

// The chain unit's fields stand where its layouts put them, under its own cursor colour.
TEST_F(FractionEditorScreen, TheChainUnitsSecondNumeratorAndCursor) {
  const Profile& profile = units::bunjj61::kProfile;
  EditorState state;
  startAt(profile, state, 3, {0, 7}, 4, 2);
  ASSERT_TRUE(typeInto(profile, state, "24" + kUp + "21" + kRight + "32\r"));
  EXPECT_EQ(text(9, 11, 4), "２４");
  EXPECT_EQ(text(5, 9, 4), "２１");
  EXPECT_EQ(text(13, 9, 4), "３２");
  EXPECT_GE(rowPixels(33 * 10, 16 * 13, 16 * 13 + 30, 11), 12);
  EXPECT_EQ(rowPixels(33 * 10, 16 * 5, 16 * 5 + 30, 11), 0);
}

TEST_F(FractionEditorScreen, AFullFieldIsClearedAndADiscardedTextGoesWithItsDigits) {
  const Profile& profile = units::bunjyou6::kProfile;
  EditorState state;
  startAt(profile, state, 4, {0, 3}, 4, 2);
  ASSERT_TRUE(typeInto(profile, state, "123\r"));
  EXPECT_EQ(text(6, 7, 4), "    ") << "the third key empties the field";
  ASSERT_TRUE(typeInto(profile, state, "4" + kBackspace + "\r"));
  EXPECT_EQ(text(6, 7, 4), "    ") << "the field holds nothing and shows nothing";
  EXPECT_EQ(state.values[2], 0);
  EXPECT_FALSE(typeInto(profile, state, "\x1b"));
  EXPECT_EQ(v.ANSWER, "\x1b");
}

// A key the field does not take drops what was typed since the cursor came: the field then shows what
// it holds, ink for ink as when that was typed, or nothing where it holds nothing, in every unit, on a
// fresh field and at the next try after a number, two digits or a sign. The judged value and the
// screen agree.
TEST_F(FractionEditorScreen, ADroppedTextLeavesTheFieldShowingWhatItHolds) {
  struct Unit {
    const char* name;
    const Profile* profile;
  };
  const Unit units[] = {{"BUNJYOU6", &units::bunjyou6::kProfile},
                        {"BUNJYO6", &units::bunjyo6::kProfile},
                        {"BUNJJ61", &units::bunjj61::kProfile},
                        {"BUNJJ62", &units::bunjj62::kProfile}};
  struct Held {
    const char* name;
    std::string keys;  // the first try's keys into the denominator
    int value;
  };
  const Held helds[] = {{"nothing", "", 0},
                        {"3", "3", 3},
                        {"12", "12", 12},
                        {"-3", "-3", kNotWhole},
                        {"3 left with up and down", "3" + kUp + kDown, 3}};
  const auto fieldPixels = [this](Cell at) {
    std::vector<int> ink;
    for (int y = 33 * at.row; y < 33 * at.row + 33; ++y)
      for (int x = 16 * at.col; x < 16 * (at.col + 6); ++x) ink.push_back(pixel(x, y));
    return ink;
  };
  for (const Unit& u : units) {
    const Profile& profile = *u.profile;
    const std::string drops[] = {kBackspace, profile.keys == KeyFilter::Signs ? "a" : std::string(1, '\x7f')};
    for (const Held& held : helds) {
      // The field as the first try left it, its number typed and nothing after.
      screen().cls();
      EditorState typed;
      startAt(profile, typed, 1, {1, 7}, 4, 2);
      ASSERT_TRUE(typeInto(profile, typed, held.keys + "\r"));
      const Cell at = typed.cell(profile);
      const std::vector<int> shown = fieldPixels(at);
      for (const std::string& drop : drops) {
        SCOPED_TRACE(testing::Message() << u.name << " holding " << held.name << ", dropped by "
                                        << (drop == kBackspace ? "Backspace" : drop == "a" ? "a" : "Delete"));
        screen().cls();
        EditorState state;
        startAt(profile, state, 1, {1, 7}, 4, 2);
        ASSERT_TRUE(typeInto(profile, state, held.keys + "\r"));
        ASSERT_TRUE(typeInto(profile, state, "5" + drop + "\r"));
        EXPECT_EQ(state.values[2], held.value);
        w.keepScreen(std::string(u.name) + "-dropped-holding-" + held.name);
        EXPECT_TRUE(fieldPixels(at) == shown) << "the field shows \"" << text(at.col, at.row, 6) << '"';
      }
    }
  }
}

// What a field shows is what it holds: a digit typed where a wider number stands leaves no ink of
// it, in every field of every unit's layouts, whichever arrow key brought the cursor there. The
// multiplication unit's left key narrows the mixed number's whole part to one digit after two were
// typed there; the cells they stood in are still the field's. The other fields keep their numbers.
TEST_F(FractionEditorScreen, ADigitTypedWhereAWiderNumberStoodLeavesNoneOfIt) {
  struct Unit {
    const char* name;
    const Profile* profile;
    int singleWidth;  // the cells of layout 1's fields: the single fraction's three digits, or BUNJJ62's
  };
  const Unit units[] = {{"BUNJYOU6", &units::bunjyou6::kProfile, 6},
                        {"BUNJYO6", &units::bunjyo6::kProfile, 6},
                        {"BUNJJ61", &units::bunjj61::kProfile, 6},
                        {"BUNJJ62", &units::bunjj62::kProfile, 3}};
  const std::string arrows[] = {kRight, kLeft, kUp, kDown};
  const auto inkIn = [this](int col0, int col1, int row) {
    int n = 0;
    for (int y = 33 * row; y < 33 * row + 33; ++y)
      for (int x = 16 * col0; x < 16 * col1; ++x) n += pixel(x, y) != 0 ? 1 : 0;
    return n;
  };
  int narrowed = 0;
  for (const Unit& u : units) {
    const Profile& profile = *u.profile;
    const int cellsPerKey = profile.echo == Echo::FullWidth ? 2 : 1;
    for (int layout = 1; layout <= 6; ++layout) {
      const std::vector<FieldPlace>& fields = profile.layout(layout).fields;
      const int width = layout == 1 ? u.singleWidth : 4;
      const std::string widest = std::string("987").substr(0, size_t(width / cellsPerKey));
      for (const FieldPlace& from : fields) {
        for (const std::string& arrow : arrows) {
          SCOPED_TRACE(testing::Message() << u.name << " layout " << layout << " from slot " << from.slot
                                          << " arrow " << int(arrow[0]));
          screen().cls();
          EditorState state;
          startAt(profile, state, layout, {1, 7}, width, from.slot);
          for (const FieldPlace& f : fields) {
            moveTo(profile, state, f.slot);
            ASSERT_TRUE(typeInto(profile, state, widest + "\r"));
          }
          moveTo(profile, state, from.slot);
          ASSERT_TRUE(typeInto(profile, state, arrow + "7\r"));
          const Cell at = state.cell(profile);
          narrowed += state.width < width ? 1 : 0;
          EXPECT_EQ(state.values[size_t(state.slot(profile))], 7);
          EXPECT_GT(inkIn(at.col, at.col + cellsPerKey, at.row), 0) << "the 7 shows";
          EXPECT_EQ(inkIn(at.col + cellsPerKey, at.col + width, at.row), 0) << "nothing after the 7";
          for (size_t f = 0; f < fields.size(); ++f) {
            if (int(f) == state.field) continue;
            const Cell other{1 + fields[f].column + 3, 7 + fields[f].row};
            EXPECT_EQ(rt::trim(text(other.col, other.row, width)),
                      cellsPerKey == 2 ? rt::toFullWidth(widest) : widest)
                << "slot " << fields[f].slot << " keeps its number";
          }
        }
      }
    }
  }
  EXPECT_GT(narrowed, 0) << "a whole part was narrowed";
}

// Drawn again, the bar reaches across the fraction's two digits (cells 8 to 11) and leaves the whole
// part's two (cells 4 to 7) and a little more clear, in every unit.
TEST_F(FractionEditorScreen, TheMixedNumbersBarIsDrawnAgainOnEveryArrowButLeft) {
  for (const auto& [unit, profile] : kProfiles) {
    SCOPED_TRACE(unit);
    screen().cls();
    EditorState state;
    startAt(*profile, state, 2, {1, 7}, 4, 0);
    const int y = profile->mixedBarAgain.y;
    ASSERT_TRUE(typeInto(*profile, state, kLeft + "\r"));
    EXPECT_EQ(rowPixels(y, 0, 639, 14), 0);
    ASSERT_TRUE(typeInto(*profile, state, kUp + "\r"));
    EXPECT_EQ(rowPixels(y, 0, 16 * 8 + 3, 14), 0);
    EXPECT_EQ(rowPixels(y, 16 * 8 + 4, 16 * 12 - 1, 14), 16 * 4 - 4);
  }
}

}  // namespace
}  // namespace sora::test
