#pragma once
// The pupil name file "name.RF" of the records folder: one 20-byte record per pupil at his record
// slot, the name and the extra time that lengthens every time limit of his runs. Every opening grows
// the file to the end of the login's block.
#include <chrono>
#include <cstdint>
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
// The record of a pupil, as a pupil's start reads it: the file opened and grown as a booking opens a
// unit's file, and the whole block of his class read (readOnceGrown). The block is kept for the next
// start of a pupil of the class on this machine, which then looks at the file once (its identity,
// length and times, asked of the file server) and reads nothing while it stands as it stood. A name
// file that another machine writes changes those; one written within the same tick of its clock as the
// write before might not, so a block is kept only where the file stood unchanged for kNamesSettle
// before it was read: any later write is then stamped later.
NameRecord readName(const Login& at, int pupil);
inline constexpr std::chrono::milliseconds kNamesSettle{3000};
// Test hook: while it lives, a name file that stood unchanged for `settle` counts as settled.
class NamesSettleForTests {
public:
  explicit NamesSettleForTests(std::chrono::milliseconds settle);
  ~NamesSettleForTests();
  NamesSettleForTests(const NamesSettleForTests&) = delete;
  NamesSettleForTests& operator=(const NamesSettleForTests&) = delete;

private:
  int64_t previous_;
};
// Stores a name and its extra time as the pupil's record; returns the record as stored.
NameRecord storeName(const Login& at, int pupil, const NameEntry& entry);
// The records of pupils 1..count of the login's block, in one read, for a screen
// (Reading::AsItStands).
std::vector<Bytes> readNameBlock(const Login& at, int count);

}  // namespace sora::records
