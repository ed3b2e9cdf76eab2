#pragma once
// The record routines of the pupil in hand. Each takes the records folder, the grade and class, the
// unit and the pupil from the session and the shared variables, hands them to the records storage and
// puts what it finds back there; the progress texts of the openings are theirs.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/recordfile.h"
#include "records/common.h"
#include "records/layout.h"

namespace sora::records_wait {

// GRADE and CLASS of the session are both in range.
bool loginInRange();
// The numeric value of GRADE.
int currentGrade();
// The records folder, grade and class of the session for a storage call, with CLASS_INDEX set from
// CLASS as every opening sets it. A login out of range is a failure (5) here, before any file is
// opened.
records::Login sessionLogin();
// The record slot of a pupil 1..49 of the session's grade and class.
int64_t sessionSlot(int pupil);

// What every opening of the unit record file of CUR_UNIT_CODE does before the storage opens it:
// "RF open" at text cell (0,11) while the records menu is closed, the session's login, and the file's
// path in LAST_FILE_PATH.
records::Login openingUnitRecords();
// The same for the name file, with "nRF open".
records::Login openingNameFile();
// LAST_FILE_PATH after an opening: the path without its drive.
void noteOpened(const std::string& winPath);
// A Windows path without its drive ("\QX\RFn\KA11.RF"), as the screens name the files they open.
std::string withoutDrive(const std::string& winPath);

// The progress text of an opening at text cell (0,11), shown only while the records menu is closed.
void showProgress(std::string_view text);
// Colour 1 on 0 at text cell (0,11), and "記録読取" there while the records menu is closed.
void showReading();

// --- The unit record of CUR_UNIT_CODE.
// Unpacks a record into the session's in-memory record and BEST_RECORD.
void RFDECODE0(const platform::Bytes& record);
// The session's in-memory record and BEST_RECORD from a decoded record (after a load or a booking).
void setSessionRecord(const records::UnitRecord& record);
// The session's in-memory record and BEST_RECORD as the layout sees them.
records::UnitRecord sessionRecord();
// Loads the record of PUPIL_NO (nothing for everyone mode); a screen that only shows it opens the
// file as records::Reading::AsItStands.
void RFLOAD0();
void RFLOAD0(records::Reading reading);
// Packs EXERCISE_STATUS into FLAGS_LOW and FLAGS_HIGH.
void RFENCODE0();

// --- The name file.
// PUPIL_NAME (the 18-byte field) and EXTRA_TIME of PUPIL_NO; nothing for everyone mode.
void NAMELOAD0();
// Stores NEW_NAME ("name" or "name+seconds") as the record of PUPIL_NO and takes it into the
// session. False, with nothing written, when the seconds lie outside the range a time limit can
// hold; true otherwise (everyone mode writes nothing).
bool NAMESTORE0();

// --- The multiplication diagnosis.
// TABLE_MARKS (96 characters) and DIAG_PASSES from the record of PUPIL_NO (nothing for everyone mode).
void DIAGLOAD0();
void DIAGLOAD0(records::Reading reading);

// --- The grid times of CUR_UNIT_CODE.
// GRID_TIMES 1..32 from the record of PUPIL_NO (nothing for everyone mode).
void TIMINGLOAD0();
// Clears the in-memory times after the slot EXERCISE_NO.
void TIMINGRESET0();
// Writes a whole 32-byte record at the slot of PUPIL_NO.
void TIMINGWRITE0(const platform::Bytes& record);

}  // namespace sora::records_wait
