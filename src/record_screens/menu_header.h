#pragma once
// The records menu's header: the grade and class whose records the screens show, the learning grade
// (the grade page of the unit table) and the current unit. → and ← select a field, ↑ and ↓ step it
// down or up by one. The values are the shell's own (GRADE, CLASS, LEARN_GRADE, LAST_UNIT_NO,
// CUR_UNIT_CODE), so the screens and, after the menu, the shell go on with what the header shows.
// The editors step from the menu's copies, made when the menu opens; the settings file is not
// written.
namespace sora::record_screens {

// The header's fields, and the text columns of their markers.
enum HeaderField { kGradeField = 1, kClassField = 2, kLearnField = 3, kUnitField = 4 };
int markerColumn(int field);

// Set-up when the menu opens: the ruler, the copies, the unit field selected, the current unit.
void MENUHEADER0();
// The two star lines, the header line and the "↓" under the selected field, as the main menu shows
// them (the class from CLASS), with the end mark of a step refused since the last key.
void drawHeader();
// The next key has come: the end mark of a refused step goes, and the star line or marker it stood
// on is as before.
void dropEndMark();
// The header keys on MENU_KEY: → ← select, ↑ ↓ step the selected field; any other key does nothing.
void MENUSELECT0();
// The editor of the selected field with a step of -1 or +1, then the header line again (the class
// from the menu's copy).
void MENUFIELD0(int step);
// "↑" on row 0 and "↓" on row 2 of the selected field's column.
void MENUARROWS0();
// One of the header's star lines (row 0 or 2) on cleared cells, in the current colours: a blank and
// 39 "*", with no marker.
void drawStarLine(int row);

// The editors. A step out of the field's range is refused with the end mark "－" (row 0 below the
// range, row 2 above it or onto an empty row) and changes nothing.
void EDITGRADE0(int step);
void EDITCLASS0(int step);
void EDITLEARN0(int step);
void EDITUNIT0(int step);
// The unit at a position of the learning grade's page becomes current.
void UNITPICK0(int position);

}  // namespace sora::record_screens
