#pragma once
// The drill shell's own variables: what the start-up, the settings, the main loop and the shell's
// screens share among themselves. At start every text is empty and every number 0; nothing is set
// otherwise until a step sets it.
//
// The state that the learning records read or write as well lives in records/session.h, below the
// shell, so that the records never include the shell: GRADE, CLASS, LEARN_GRADE, LAST_UNIT_NO,
// CUR_UNIT_CODE, CUR_UNIT_TITLE, RECORDS_FOLDER, NAMES_SETTING, DISPLAY_SETTING, KANJI_LABELS,
// GRID_TIMES, the label after numbers (NUMBER_LABEL) and the field of the current entry
// (FIELD_COL, FIELD_ROW, FIELD_WIDTH).
#include <array>
#include <string>

namespace sora::shell {

// One row of the unit table: seven text fields, in the order the carried data lines hold them.
struct UnitRow {
  std::string UNIT_GRADE;        // "1".."6", "-" in an empty slot
  std::string UNIT_SUBJECT;      // "算", "国" or "社", "-" in an empty slot
  std::string UNIT_NUMBER;       // the slot number, also in empty slots
  std::string UNIT_TABLE_TITLE;  // "-" in an empty slot
  std::string UNIT_SPARE1;
  std::string UNIT_TABLE_CODE;   // "-" in an empty slot
  std::string UNIT_SPARE2;
};

constexpr int kUnitSlots = 120;
constexpr int kBaseKeys = 32;  // [基本設定] keys 0..32
constexpr int kRunKeys = 16;   // [動作設定] keys 0..16

struct ShellState {
  // The unit table, slots 1..120; slot 0 stays empty.
  std::array<UnitRow, kUnitSlots + 1> UNIT_TABLE;

  float UNIT_NO = 0;             // slot chosen last; also the shell's scratch number
  std::string CUR_TABLE_CODE;    // code field of the chosen slot, before the empty-slot test
  std::string CONTENTS_SETTING;  // "目次無" starts the last unit without the table of contents
  std::string GRID_MODE;         // "マス計算" while the current unit is a grid unit
  float INDIVIDUAL = 0;          // 1 in individual mode
  float TIME_BASE = 0;           // base of the time limit in seconds
  std::string SEC_LABEL;         // " 秒 " or " びょう "
  std::string INPUT_MODE;        // "IN0NL" pupil-number prompt, "IN0S" exercise prompt

  // The settings by key number: BASE_SETTING as the program holds them, BASE_SETTING_READ as the
  // file holds them (read at start-up, brought up to date by every rewrite), so that the login
  // writes whenever the file would name another class than the one logged in.
  std::array<std::string, kBaseKeys + 1> BASE_SETTING;
  std::array<std::string, kBaseKeys + 1> BASE_SETTING_READ;
  std::array<std::string, kRunKeys + 1> RUN_SETTING;
  std::string PERSONAL_NAME_SETTING;
  std::string LAST_UNITS_SETTING;  // "03単元No=": seven 3-byte fields of unit numbers
  std::string SETTING_10;
  std::string GRADE_CLASS_DISPLAY_SETTING;

  // The start-up's sound check has opened its click, which sounds at the first key read.
  bool CLICK_PENDING = false;

  // Full path of the settings file that was read; it is written back there, even when the sounds
  // have moved PROGRAM_FOLDER to the records folder.
  std::string INI_PATH;

  // Table of contents. The pointer's state survives from one visit to the next, so a click on a
  // title that the pointer still rests on acts as it did before.
  float CONTENTS_CURSOR = 0;    // slot under the cursor
  float CONTENTS_PAGE = 0;      // page of the cursor
  float DRAWN_PAGE = 0;         // page last drawn in full
  float PREV_CURSOR = 0;        // slot last drawn highlighted
  std::string PENDING_KEY;      // key handed over by a click
  std::string HOVER_KEY;        // key a click delivers for the cell under the pointer
  float HOVER_TARGET = 0;       // slot that a "p" click moves the cursor to
  float LOGIN_ARMED = 0;        // 1 while the pointer rests on the login button
  float HOVER_FRAME_COL = 0;    // button frame lit last
  float HOVER_FRAME_ROW = 0;
  float LAST_POINTER_COL = 0;   // cell of the pointer when the move handler last ran
  float LAST_POINTER_ROW = 0;

  // The login's class field: how many characters it showed at the last key read. It outlives one
  // edit, so that a class refused by the limit is painted over when the field is asked again.
  float FIELD_SHOWN = 0;

  // Choice input of the two prompts; the highlight survives from one call to the next.
  std::string POINTER_KEY;      // Enter handed over by a click, or ""
  float FIELD_LEN = 0;          // clearing width of the field in cells
  float HOVER_COL = 0;          // highlight box last drawn, in steps of 48 by 33 pixels
  float HOVER_ROW = 0;
  float HOVER_VALUE = 0;        // place last selected with the pointer (exercise, 33, 88 or 0)

  // Exercise menu and end screens.
  std::string DISPLAY_NAME;     // the name shown in brackets, at most 16 bytes
  float EXTRA_SECONDS = 0;      // added to TIME_BASE for the time limit
  float STAR_COUNT = 0;         // passed cells the menu drew
  std::string PASS_WORD;        // " 合格 " or "ごうかく"
};

ShellState& shellState();
// Back to the start values (tests).
void resetShellState();

}  // namespace sora::shell
