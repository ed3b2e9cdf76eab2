// The records menu's header: selecting a field with → ←, stepping it with ↑ ↓, the end marks of a
// refused step, and what the shell variables hold afterwards.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <vector>

#include "menu_fixture.h"
#include "record_screens/menu_header.h"
#include "support/printing.h"

namespace sora::test {
namespace {

using records::session;

// A header opened on grade, class, learning grade and unit, one field selected, a few keys; then the
// shell variables and the end mark the last key left ("" when it left none).
struct HeaderCase {
  const char* name;
  const char* grade;
  const char* klass;
  const char* learn;
  const char* unit;
  int field;
  std::vector<std::string> keys;
  const char* grade2;
  const char* klass2;
  const char* learn2;
  const char* unit2;
  const char* code2;
  const char* markAt;  // "row 0" or "row 2" of the field's column, or ""
};
void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class HeaderKeys : public MenuTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderKeys, StepTheFieldOrRefuseWithAnEndMark) {
  const HeaderCase& c = GetParam();
  records::Session& s = session();
  s.GRADE = c.grade;
  s.CLASS = c.klass;
  s.LEARN_GRADE = c.learn;
  s.LAST_UNIT_NO = c.unit;
  s.CUR_UNIT_CODE = "OLD";
  menuWindow();
  record_screens::MENUHEADER0();
  record_screens::drawHeader();
  menu().HEADER_FIELD = c.field;
  for (const std::string& k : c.keys) {
    menu().MENU_KEY = k;
    record_screens::MENUSELECT0();
  }
  EXPECT_EQ(s.GRADE, c.grade2);
  EXPECT_EQ(s.CLASS, c.klass2);
  EXPECT_EQ(s.LEARN_GRADE, c.learn2);
  EXPECT_EQ(s.LAST_UNIT_NO, c.unit2);
  EXPECT_EQ(s.CUR_UNIT_CODE, c.code2);
  const int col = record_screens::markerColumn(menu().HEADER_FIELD);
  const std::string mark = c.markAt;
  EXPECT_EQ(w.screen().textAt(col, 0, 2) == "－", mark == "row 0");
  EXPECT_EQ(w.screen().textAt(col, 2, 2) == "－", mark == "row 2");
}

INSTANTIATE_TEST_SUITE_P(
    Header, HeaderKeys,
    ::testing::Values(
        HeaderCase{"unit 41 up: the first position", "3", "2", "3", "41", 4, {kUp}, "3", "2", "3", "41", "JYOU31", "row 0"},
        HeaderCase{"unit 16 down: row 17 is empty", "1", "1", "1", "16", 4, {kDown}, "1", "1", "1", "16", "M_NARU10", "row 2"},
        HeaderCase{"unit 15 down: row 16", "1", "1", "1", "15", 4, {kDown}, "1", "1", "1", "16", "M_NARU10", ""},
        HeaderCase{"grade 6 down", "6", "2", "3", "41", 1, {kDown}, "6", "2", "3", "41", "JYOU31", "row 2"},
        HeaderCase{"grade 1 up", "1", "2", "3", "41", 1, {kUp}, "1", "2", "3", "41", "JYOU31", "row 0"},
        HeaderCase{"grade 3 down", "3", "2", "3", "41", 1, {kDown}, "4", "2", "3", "41", "JYOU31", ""},
        HeaderCase{"no grade: up refused", "", "2", "3", "41", 1, {kUp}, "", "2", "3", "41", "JYOU31", "row 0"},
        HeaderCase{"no grade: down gives 1", "", "2", "3", "41", 1, {kDown}, "1", "2", "3", "41", "JYOU31", ""},
        HeaderCase{"class 20 down", "3", "20", "3", "41", 2, {kDown}, "3", "20", "3", "41", "JYOU31", "row 2"},
        HeaderCase{"class 9 down", "3", "9", "3", "41", 2, {kDown}, "3", "10", "3", "41", "JYOU31", ""},
        HeaderCase{"class 1 up", "3", "1", "3", "41", 2, {kUp}, "3", "1", "3", "41", "JYOU31", "row 0"},
        HeaderCase{"learning grade 2 down: unit 43", "3", "2", "2", "22", 3, {kDown}, "3", "2", "3", "43", "TOKEI3", ""},
        HeaderCase{"learning grade 6 down", "3", "2", "6", "106", 3, {kDown}, "3", "2", "6", "106", "BUNJJ62", "row 2"},
        HeaderCase{"new page, then unit down: position 1", "3", "2", "2", "22", 3, {kDown, kRight, kDown}, "3", "2", "3", "41", "JYOU31", ""},
        HeaderCase{"new page, then unit up: refused", "3", "2", "2", "22", 3, {kDown, kRight, kUp}, "3", "2", "3", "43", "TOKEI3", "row 0"},
        HeaderCase{"unit 100: position 20, down refused", "4", "1", "5", "100", 4, {kDown}, "4", "1", "5", "100", "SHIP42", "row 2"},
        HeaderCase{"unit 100 up: row 99", "4", "1", "5", "100", 4, {kUp}, "4", "1", "5", "99", "SHIP41", ""},
        HeaderCase{"unit 97 up: row 96 is empty", "3", "1", "5", "97", 4, {kUp}, "3", "1", "5", "97", "SHIP31", "row 2"},
        HeaderCase{"unit 92 down: row 93 is empty", "5", "1", "5", "92", 4, {kDown}, "5", "1", "5", "92", "ABC52", "row 2"},
        HeaderCase{"key 7 changes nothing", "3", "2", "3", "41", 4, {"7"}, "3", "2", "3", "41", "JYOU31", ""},
        HeaderCase{"Esc changes nothing", "3", "2", "3", "41", 4, {"\x1b"}, "3", "2", "3", "41", "JYOU31", ""},
        HeaderCase{"learning grade 7: unit field refuses down", "3", "2", "7", "41", 4, {kDown}, "3", "2", "7", "41", "JYOU31", "row 2"},
        HeaderCase{"learning grade 0: unit field refuses up", "3", "2", "0", "41", 4, {kUp}, "3", "2", "0", "41", "JYOU31", "row 0"},
        HeaderCase{"unit 130: unit field refuses down", "3", "2", "3", "130", 4, {kDown}, "3", "2", "3", "130", "OLD", "row 2"},
        HeaderCase{"unit 0: unit field refuses up", "3", "2", "3", "0", 4, {kUp}, "3", "2", "3", "0", "OLD", "row 0"}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) {
      std::string name;
      for (const char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST_F(MenuTest, RightAndLeftSelectWithoutWrapping) {
  menuWindow();
  record_screens::MENUHEADER0();
  EXPECT_EQ(menu().HEADER_FIELD, 4) << "the unit field is selected when the menu opens";
  menu().HEADER_FIELD = 1;
  std::vector<int> fields;
  for (int i = 0; i < 4; ++i) {
    menu().MENU_KEY = kRight;
    record_screens::MENUSELECT0();
    fields.push_back(menu().HEADER_FIELD);
  }
  EXPECT_EQ(fields, (std::vector<int>{2, 3, 4, 4}));
  menu().HEADER_FIELD = 1;
  menu().MENU_KEY = kLeft;
  record_screens::MENUSELECT0();
  EXPECT_EQ(menu().HEADER_FIELD, 1);
  // A selection redraws the star lines: the arrows stand over the class field only.
  menu().MENU_KEY = kRight;
  record_screens::MENUSELECT0();
  EXPECT_EQ(w.screen().rowText(0), " *****↑" + std::string(32, '*'));
  EXPECT_EQ(w.screen().rowText(2), " *****↓" + std::string(32, '*'));
}

TEST_F(MenuTest, TheHeaderLineShowsBothClassDigitsAndTheUnitInNineteenBytes) {
  menuWindow();
  session().CLASS = "9";
  session().LEARN_GRADE = "2";
  session().LAST_UNIT_NO = "22";
  record_screens::MENUHEADER0();
  record_screens::drawHeader();
  EXPECT_EQ(w.screen().rowText(1), "  3年 9組  内容2年 [ながさ(1)NAGASA21  ]");
  menu().HEADER_FIELD = 2;
  menu().MENU_KEY = kDown;
  record_screens::MENUSELECT0();
  EXPECT_EQ(w.screen().textAt(2, 1, 38), "3年10組  内容2年 [ながさ(1)NAGASA21  ]");
  menu().HEADER_FIELD = 3;
  record_screens::MENUSELECT0();
  EXPECT_EQ(w.screen().textAt(2, 1, 38), "3年10組  内容3年 [時間と時刻TOKEI3   ]");
}

TEST_F(MenuTest, ALongTitleLeavesRoomForTheCodesFirstLetterOnly) {
  menuWindow();
  session().LEARN_GRADE = "5";
  session().LAST_UNIT_NO = "81";
  record_screens::MENUHEADER0();
  record_screens::drawHeader();
  EXPECT_EQ(w.screen().textAt(19, 1, 21), "[小数のたし算ひき算S]");
  EXPECT_EQ(session().CUR_UNIT_CODE, "SYOSU51");
}

// The editors step from the copies made when the menu opened, whatever a screen wrote meanwhile.
TEST_F(MenuTest, TheClassStepsFromTheCopyNotFromWhatTheNamesViewLeft) {
  menuWindow();
  record_screens::MENUHEADER0();
  session().CLASS = "5";
  menu().HEADER_FIELD = 2;
  menu().MENU_KEY = kDown;
  record_screens::MENUSELECT0();
  EXPECT_EQ(session().CLASS, "3");
}

// Text paints no background: a mark written over the star line stands on cleared cells, so its
// cells show the mark alone, exactly as on an empty screen.
TEST_F(MenuTest, MarksOverTheStarLineStandOnClearedCells) {
  menuWindow();
  w.screen().color(6, 1);
  w.screen().cls();
  w.screen().locate(2, 0);
  w.screen().print("－");
  const QImage alone = w.screen().image().copy(16, 0, 16, 16);
  session().GRADE = "1";
  record_screens::MENUHEADER0();
  record_screens::drawHeader();
  menu().HEADER_FIELD = 1;
  menu().MENU_KEY = kUp;
  record_screens::MENUSELECT0();
  EXPECT_EQ(w.screen().image().copy(16, 0, 16, 16), alone);
  EXPECT_EQ(w.screen().textAt(2, 0, 2), "－");
}

}  // namespace
}  // namespace sora::test
