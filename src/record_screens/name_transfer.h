#pragma once
// The name list's text form "name.txt", converted both ways with the name file by the records menu.
#include <string>

namespace sora::records {

// RECORDS_FOLDER\name.txt
std::string nameListPath();

// The transfer prompt: direction from TRANSFER_MODE ("+" import, "-" export); "5" runs it.
void NAMEXFER0();

struct ImportCount {
  int taken = 0;
  int skipped = 0;   // lines with "=" whose key or extra time is unusable, and lines too long
  int tooLong = 0;   // lines longer than a name list line can be, not read
  bool found = true; // false when name.txt is missing
};
// One record of name.RF per good line of name.txt; lines without "=" are ignored. The screen says how
// many lines were taken and skipped (and how many were too long to read), or that the file is missing.
ImportCount NAMEIMPORT0();
// Every pupil record of name.RF as a line of name.txt, which is replaced whole.
void NAMEEXPORT0();

}  // namespace sora::records
