#include "record_screens/menu_header.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/keys.h"
#include "platform/platform.h"
#include "record_screens/menu_state.h"
#include "record_screens/screen_steps.h"
#include "records/session.h"
#include "runtime/number.h"
#include "runtime/text.h"

namespace sora::record_screens {

namespace key = platform::key;
using platform::pf;
using records::Session;
using records::session;

namespace {

constexpr int kGrades = 6;
constexpr int kClasses = 20;
constexpr int kPagePositions = 20;
constexpr int kStarRowTop = 0;
constexpr int kStarRowBottom = 2;
constexpr int kHeaderRow = 1;
constexpr int kHeaderColumn = 2;
constexpr int kLineCells = 40;
constexpr std::array<int, 5> kMarkerColumns = {0, 2, 6, 16, 26};
const std::string kRuler = "/ 1 / 2 / 3 / 4 / 5 / 6 / 7 / 8 ";
const std::string kEmptyRowTitle = "-";
// Grade, class, learning grade, then the unit's title and code in a field of 19 bytes.
const std::string kHeaderMask = "!年##組  内容!年 [&" + rt::spaces(17) + "&]";

platform::Canvas& screen() { return pf().screen(); }
int number(const std::string& text) { return static_cast<int>(rt::roundCount(rt::val(text))); }

// A double-byte mark on a cleared place of a star line, in the current text colour.
void markAt(int col, int row, const std::string& mark) {
  clearCells(col, row, 2, kMenuBackground);
  printAt(col, row, mark);
}

// The main menu is drawn anew right after a step, so the mark is kept to be drawn with it, and stands
// until the next key.
void endMark(int row) {
  markAt(markerColumn(menuState().HEADER_FIELD), row, "－");
  menuState().END_MARK_ROW = row;
}

// The star lines, and the "↓" under the selected field, in the header's colours.
void drawStarLinesAndMarker() {
  platform::Canvas& c = screen();
  c.color(7, kMenuBackground);
  drawStarLine(kStarRowTop);
  drawStarLine(kStarRowBottom);
  markAt(markerColumn(menuState().HEADER_FIELD), kStarRowBottom, "↓");
}

void printHeaderLine(int classNo) {
  const Session& s = session();
  clearCells(kHeaderColumn, kHeaderRow, kLineCells - kHeaderColumn, kMenuBackground);
  screen().locate(kHeaderColumn, kHeaderRow);
  screen().printUsing(kHeaderMask, {s.GRADE, static_cast<double>(classNo), s.LEARN_GRADE,
                                    menuState().MENU_UNIT_TITLE + s.CUR_UNIT_CODE});
}

// The new value of a copy stepped within 1..top, or 0 after the end mark of a refused step.
int stepWithin(int value, int step, int top) {
  const int n = value + step;
  if (n < 1) {
    endMark(kStarRowTop);
    return 0;
  }
  if (n > top) {
    endMark(kStarRowBottom);
    return 0;
  }
  return n;
}

}  // namespace

void drawStarLine(int row) {
  clearCells(0, row, kLineCells, kMenuBackground);
  printAt(0, row, " " + rt::repeat("*", kLineCells - 1));
}

int markerColumn(int field) {
  return field >= kGradeField && field <= kUnitField ? kMarkerColumns[static_cast<size_t>(field)] : 0;
}

void MENUHEADER0() {
  MenuState& m = menuState();
  Session& s = session();
  m.EXERCISE_RULER = kRuler;
  m.HEADER_FIELD = kUnitField;
  m.END_MARK_ROW = -1;
  m.MENU_GRADE = number(s.GRADE);
  m.MENU_CLASS = number(s.CLASS);
  m.MENU_LEARN_GRADE = number(s.LEARN_GRADE);
  const int u = currentUnitRow();
  m.MENU_UNIT_POS = u % kPagePositions == 0 ? kPagePositions : u % kPagePositions;
  m.MENU_UNIT_TITLE = unitTitle(u);
  // A unit number outside the table names no row: the current unit stays, and its field is refused.
  if (u != 0) s.CUR_UNIT_CODE = unitCode(u);
}

void drawHeader() {
  const MenuState& m = menuState();
  platform::Canvas& c = screen();
  drawStarLinesAndMarker();
  c.color(6, kMenuBackground);
  printHeaderLine(number(session().CLASS));
  if (m.END_MARK_ROW >= 0) markAt(markerColumn(m.HEADER_FIELD), m.END_MARK_ROW, "－");
  c.color(7, kMenuBackground);
}

void dropEndMark() {
  MenuState& m = menuState();
  if (m.END_MARK_ROW < 0) return;
  m.END_MARK_ROW = -1;
  platform::Canvas& c = screen();
  const int text = c.textColor(), background = c.backgroundColor();
  drawStarLinesAndMarker();
  c.color(text, background);
}

void MENUARROWS0() {
  const int col = markerColumn(menuState().HEADER_FIELD);
  screen().color(6);
  markAt(col, kStarRowTop, "↑");
  markAt(col, kStarRowBottom, "↓");
}

void MENUSELECT0() {
  MenuState& m = menuState();
  platform::Canvas& c = screen();
  const std::string& k = m.MENU_KEY;
  c.color(7, kMenuBackground);
  const bool right = k == key::str(key::kRight), left = k == key::str(key::kLeft);
  if (right || left) {
    const int field = m.HEADER_FIELD + (right ? 1 : -1);
    m.HEADER_FIELD = std::clamp(field, static_cast<int>(kGradeField), static_cast<int>(kUnitField));
    if (field != m.HEADER_FIELD) return;  // no wrapping: the selection stays at its end
    drawStarLine(kStarRowTop);
    drawStarLine(kStarRowBottom);
    MENUARROWS0();
    return;
  }
  if (k == key::str(key::kUp) || k == key::str(key::kDown)) {
    c.color(6);
    MENUARROWS0();
    MENUFIELD0(k == key::str(key::kUp) ? -1 : 1);
    return;
  }
  c.color(7);
}

void MENUFIELD0(int step) {
  switch (menuState().HEADER_FIELD) {
    case kGradeField: EDITGRADE0(step); break;
    case kClassField: EDITCLASS0(step); break;
    case kLearnField: EDITLEARN0(step); break;
    case kUnitField: EDITUNIT0(step); break;
    default: break;
  }
  printHeaderLine(menuState().MENU_CLASS);
}

void EDITGRADE0(int step) {
  MenuState& m = menuState();
  if (const int n = stepWithin(m.MENU_GRADE, step, kGrades)) {
    m.MENU_GRADE = n;
    session().GRADE = std::to_string(n);
  }
}

// Every class number up to 20 can be chosen, whatever the school's class count says: the records of
// a class beyond it may still be looked at.
void EDITCLASS0(int step) {
  MenuState& m = menuState();
  if (const int n = stepWithin(m.MENU_CLASS, step, kClasses)) {
    m.MENU_CLASS = n;
    session().CLASS = std::to_string(n);
  }
}

// A new grade page makes its g-th unit current (rows 1, 22, 43, 64, 85, 106, all filled), and the
// unit field starts again from position 0.
void EDITLEARN0(int step) {
  MenuState& m = menuState();
  if (const int n = stepWithin(m.MENU_LEARN_GRADE, step, kGrades)) {
    m.MENU_LEARN_GRADE = n;
    session().LEARN_GRADE = std::to_string(n);
    m.MENU_UNIT_POS = 0;
    UNITPICK0(n);
  }
}

// The unit field moves within the run of filled rows of its own page: a step onto an empty row is
// refused in either direction, with the end mark on row 2. With a learning grade or a unit number
// outside the table the field has no page and refuses every step.
void EDITUNIT0(int step) {
  MenuState& m = menuState();
  const bool usable = m.MENU_LEARN_GRADE >= 1 && m.MENU_LEARN_GRADE <= kGrades && currentUnitRow() != 0;
  if (!usable) {
    endMark(step < 0 ? kStarRowTop : kStarRowBottom);
    return;
  }
  const int n = stepWithin(m.MENU_UNIT_POS, step, kPagePositions);
  if (n == 0) return;
  if (unitTitle(n + (m.MENU_LEARN_GRADE - 1) * kPagePositions) == kEmptyRowTitle) {
    endMark(kStarRowBottom);
    return;
  }
  m.MENU_UNIT_POS = n;
  UNITPICK0(n);
}

void UNITPICK0(int position) {
  MenuState& m = menuState();
  Session& s = session();
  const int u = position + (m.MENU_LEARN_GRADE - 1) * kPagePositions;
  s.LAST_UNIT_NO = std::to_string(u);
  m.MENU_UNIT_TITLE = unitTitle(u);
  s.CUR_UNIT_CODE = unitCode(u);
}

}  // namespace sora::record_screens
