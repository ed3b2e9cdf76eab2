#pragma once
// The pupil name file "name.RF": one 20-byte record per pupil at his record slot, the name and the
// extra time that lengthens every time limit of his runs.
#include <string>

#include "records/unitrecord.h"

namespace sora::records {

// RECORDS_FOLDER\name.RF
std::string nameFilePath();

// Progress text, CLASS_INDEX, opens the file and grows it to the end of the logged-in block.
RecordFilePtr NAMEOPEN0();
// PUPIL_NAME (the 18-byte field) and EXTRA_TIME of PUPIL_NO; nothing for everyone mode.
void NAMELOAD0();
// Stores NEW_NAME ("name" or "name+seconds") as the record of PUPIL_NO and takes it into the
// session. False, with nothing written, when the seconds lie outside the range a time limit can
// hold; true otherwise (everyone mode writes nothing).
bool NAMESTORE0();

}  // namespace sora::records
