#pragma once
// The state of the teacher's records menu and of the screens behind it: the menu's last key and row
// texts, the header's working copies, and what the records screens share among themselves (the name
// last fetched, the key last read, the sums of a scan, the unit kept during a walk over the unit
// table). It lives while the program runs; the header copies are set afresh each time the menu opens.
#include <array>
#include <cstdint>
#include <string>

namespace sora::record_screens {

struct MenuState {
  // --- The menu (assist screen and main loop).
  std::string MENU_KEY;                     // the key MENUKEY0 read last
  std::array<std::string, 6> MENU_ROWS;     // 1..5: the main rows
  std::array<std::string, 11> SUBMENU_ROWS; // 1..5: the rows of the sub-menu drawn last
  std::array<std::string, 11> CHOICE_ROWS;  // 1..5: the third-level rows drawn last
  std::string CLEAR_MODE;                   // "単元" or "全部", set before the clearing of all units
  std::string NAMES_VIEW_MODE;              // "NAME" before the names view

  // --- The header: the selected field and the copies the editors step from.
  int HEADER_FIELD = 0;        // 1 grade, 2 class, 3 learning grade, 4 unit
  int MENU_GRADE = 0;
  int MENU_CLASS = 0;
  int MENU_LEARN_GRADE = 0;
  int MENU_UNIT_POS = 0;       // position of the current unit on its grade page, 0 after a page change
  std::string MENU_UNIT_TITLE; // title column of the current unit's row
  int END_MARK_ROW = -1;       // row (0 or 2) of the "－" of the step refused last, until the next key
  std::string EXERCISE_RULER;  // the caption numbers over the 32 pass flags

  // --- What the records screens share.
  std::string FETCHED_NAME;    // display name of the pupil fetched last
  std::string SCREEN_KEY;      // key WAITKEY0 (or a screen's own poll) read last
  int SCAN_SECONDS = 0;        // study seconds, passes and failed runs of the record decoded last
  int SCAN_PASSES = 0;
  int SCAN_FAILS = 0;
  // Sums of a screen's scan, exact: a school's study seconds soon pass what a single holds exactly.
  int64_t SUM_SECONDS = 0;
  int64_t SUM_RUNS = 0;
  std::string SAVED_UNIT_CODE; // the current unit kept by UNITSAVE0
  std::string SAVED_UNIT_NO;

  // --- The totals screens.
  int16_t RECORD_SECONDS = 0;  // study seconds of the record RFSUMS0 decoded last
  std::string PAGE_EXIT;       // "RETURN" after "0" at the paging prompt, "" to page on
};

MenuState& menuState();
// Back to the start values (tests).
void resetMenuState();

}  // namespace sora::record_screens
