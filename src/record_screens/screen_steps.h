#pragma once
// The steps the screens behind the records menu share: the records of a class block read in one go,
// the display name of a pupil, the wait for one key, the short decoding of a record into the scan
// values, keeping the current unit during a walk over the unit table, and rows of the unit table.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/recordfile.h"
#include "records/layout.h"
#include "records/password.h"
#include "records_wait/wait.h"

namespace sora::record_screens {

// The background colour of the records menu and of the screens behind it.
constexpr int kMenuBackground = 1;
// Where the screens behind the menu (800x600 at the small font) say that they wait for records
// that another machine keeps (whenRecordsFree): below the last row that their tables, totals,
// graph and editor write.
inline constexpr records_wait::WaitRows kMenuWaitRows = {28, kMenuBackground};

// What a clearing stopped half-way (killed, or its share gone) left set aside of a unit's record
// files, or of the name file, finished into the backups (records::finishStoppedClearings), so that a
// screen that reads them next never shows a blank file made over records that wait at a name the
// teacher does not see. Called within the wait for records (whenRecordsFree), as the reading is.
void finishStoppedClearingsOf(const std::string& unitCode);
void finishStoppedNameClearing();

// The name records of pupils 1..count of the current grade and class, the name file opened as the
// record routines open it: away from the screen (awayFromTheScreen), as every read of these steps.
std::vector<platform::Bytes> readNamesOfClass(int count);
// The records of pupils 1..count of the current grade and class: the unit record file of
// CUR_UNIT_CODE and, when asked, the name file, each opened (and grown) as the record routines open
// them and read in one range read, once what a stopped clearing left of them is finished. None when the teacher gave up waiting for records that another
// machine keeps (whenRecordsFree, on the rows `at`): the screen then returns to where he was.
struct ClassBlock {
  std::vector<platform::Bytes> units;
  std::vector<platform::Bytes> names;  // empty unless the names were asked for
};
std::optional<ClassBlock> readClassBlock(int count, bool withNames, const records_wait::WaitRows& at = kMenuWaitRows);
// The same with the names only.
std::optional<ClassBlock> readNameBlock(int count);

// The display name of a name record: the name without blanks around it, or the pupil number
// followed by "番さん" when that leaves nothing.
std::string displayName(const platform::Bytes& nameRecord, int pupil);
// FETCHED_NAME for PUPIL_NO from a block read with its names.
void NAMEFETCH0(const ClassBlock& block);
// The password of the session's records folder, read as records are (whenRecordsFree on the rows
// `at`: a share that fails is waited for); none when that wait was given up.
std::optional<records::StoredPassword> readPasswordWhenFree(const records_wait::WaitRows& at);
// Where the password prompts of the drills' screens (the assist screen, the hidden clearing) wait.
inline constexpr records_wait::WaitRows kPasswordWaitRows = {12, 1};
// At a password prompt of a records folder whose password opens nothing (none set yet, or a damaged
// file): says so and how the teacher sets the keys from row `row` down, reads one key into ANSWER
// and returns true. False, and nothing shown, when a password is set.
bool sayPasswordUnusable(const records::StoredPassword& password, int row);
// Reads the next key into ANSWER (never shown); true when it is password key `index`.
bool nextKeyIsPassword(const records::StoredPassword& password, int index);
// Waits for one key and leaves it in SCREEN_KEY.
void WAITKEY0();
// SCAN_SECONDS, SCAN_PASSES and SCAN_FAILS of a record (its 10 bytes), leaving the session's record
// as it is.
void RFFIELDS0(const uint8_t* record);
inline void RFFIELDS0(const platform::Bytes& record) { RFFIELDS0(record.data()); }
// Keeps the current unit (the code of row LAST_UNIT_NO and LAST_UNIT_NO) and puts it back.
void UNITSAVE0();
void UNITRESTORE0();

// The rows of the unit table, six grade pages of twenty.
constexpr int kUnitTableRows = 120;
constexpr int kUnitsPerPage = 20;
// The title and code columns of a row of the unit table; "" for a number outside 1..120, so no row
// outside the table is ever read.
std::string unitTitle(int row);
std::string unitCode(int row);
// The numeric value of LAST_UNIT_NO.
int currentUnitRow();

// Seconds for a mask's field, brought down as every screen brings them (records::wholeMinutes):
// minutes whole, hours to the places of the field.
inline double minutesOf(int64_t seconds) { return static_cast<double>(records::wholeMinutes(seconds)); }
inline double hoursOf(int64_t seconds, int decimals = 0) { return records::hoursDown(seconds, decimals); }

// A text at a text cell in the current colours.
void printAt(int col, int row, const std::string& text);
// Fills n text cells from (col, row) with a colour: text paints no background, so a text that is
// written over another is written on cleared cells.
void clearCells(int col, int row, int n, int colour);

}  // namespace sora::record_screens
