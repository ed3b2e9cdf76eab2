#pragma once
// Helpers that the record routines share: the logged-in grade and class as numbers, the record slot
// of a pupil, the records folder's paths and the progress text of the openings.
#include <cstdint>
#include <string>
#include <string_view>

namespace sora::records {

// Pupil number of everyone mode: no per-pupil file is opened for it.
constexpr int kEveryone = 77;

// The numeric value of GRADE.
int currentGrade();
// CLASS_INDEX from CLASS, as every opening sets it.
int setClassIndex();
// The record slot of a pupil in the logged-in grade and the class of CLASS_INDEX.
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
// moment is no failure.
std::string ensureUnitFolder();
void ensureFolder(const std::string& winPath);

// The progress text of an opening at text cell (0,11), shown only while the records menu is closed.
void showProgress(std::string_view text);
// Colour 1 on 0 at text cell (0,11), and "記録読取" there while the records menu is closed.
void showReading();

// Waits for a key by reading the keyboard without waiting, again and again.
std::string pollKey();

}  // namespace sora::records
