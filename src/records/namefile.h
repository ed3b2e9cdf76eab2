#pragma once
// The pupil name file "name.RF" of the records folder: one 20-byte record per pupil at his record
// slot, the name and the extra time that lengthens every time limit of his runs. Every opening grows
// the file to the end of the login's block.
#include <string>
#include <string_view>
#include <vector>

#include "records/common.h"
#include "records/layout.h"

namespace sora::records {

// folder\name.RF
std::string nameFilePath(std::string_view folder);

// The file opened and grown to the end of the login's block.
RecordFilePtr openNameFile(const Login& at);
// The same for a screen that only shows names, and the name list's export (Reading::AsItStands).
RecordFilePtr openNameFileForReading(const Login& at);
// The record of a pupil.
NameRecord readName(const Login& at, int pupil);
// Stores a name and its extra time as the pupil's record; returns the record as stored.
NameRecord storeName(const Login& at, int pupil, const NameEntry& entry);
// The records of pupils 1..count of the login's block, in one read, for a screen
// (Reading::AsItStands).
std::vector<Bytes> readNameBlock(const Login& at, int count);

}  // namespace sora::records
