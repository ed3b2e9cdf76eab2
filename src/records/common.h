#pragma once
// Helpers that the record routines share: the logged-in grade and class as numbers, the record slot
// of a pupil, the records folder's paths and the progress text of the openings.
#include <cstdint>
#include <string>
#include <string_view>

namespace sora::records {

// Pupil number of everyone mode: no per-pupil file is opened for it.
constexpr int kEveryone = 77;

// A grade 1..6 and a class 1..20 written in digits (blanks around them allowed, "05" is 5): the
// only logins a record number may be computed from.
bool gradeInRange(std::string_view grade);
bool classInRange(std::string_view classNo);
// GRADE and CLASS of the session are both in range.
bool loginInRange();

// The numeric value of GRADE.
int currentGrade();
// CLASS_INDEX from CLASS, as every opening sets it. A login out of range is a failure (5) here, before
// any file is opened: nothing is then read, grown or booked in another class's records.
int setClassIndex();
// The record slot of a pupil 1..49 in the logged-in grade and the class of CLASS_INDEX; a failure (5)
// for any other pupil, grade or class.
int64_t pupilSlot(int pupil);
// The last record of the logged-in grade's block in the class of CLASS_INDEX.
int64_t currentBlockEnd();

// RECORDS_FOLDER followed by a Windows path part ("\name.RF").
std::string recordsPath(std::string_view tail);
// The folder of the unit record files within the records folder, spelt as it is made: any other
// case names it too, but is found only by listing the records folder (a network folder, often).
inline constexpr std::string_view kUnitFolder = "\\RFn";
// A file of the unit folder: RECORDS_FOLDER + "\RFn\" + name.
std::string unitFolderPath(std::string_view name);
// The folder of the unit record files, made when missing. Another machine making it at the same
// moment is no failure; a link in its place is (75).
std::string ensureUnitFolder();
void ensureFolder(const std::string& winPath);

// LAST_FILE_PATH after an opening: the path without its drive.
void noteOpened(const std::string& winPath);

// The progress text of an opening at text cell (0,11), shown only while the records menu is closed.
void showProgress(std::string_view text);
// Colour 1 on 0 at text cell (0,11), and "記録読取" there while the records menu is closed.
void showReading();

// Waits for a key by reading the keyboard without waiting, again and again.
std::string pollKey();

}  // namespace sora::records
