#pragma once
// The grid timing file "RFn\<unit code>.RF3" of a grid unit: one 32-byte record per pupil, one byte
// per exercise slot holding the seconds per 40 right cells of the run that passed it.
#include <string>
#include <string_view>

#include "records/common.h"
#include "records/layout.h"

namespace sora::records {

// folder\RFn\<unitCode>.RF3
std::string timingFilePath(std::string_view folder, std::string_view unitCode);

// The file opened and grown to the end of the login's block.
RecordFilePtr openTimings(const Login& at, std::string_view unitCode);
// The 32 bytes of a pupil's record.
Bytes readTimes(const Login& at, std::string_view unitCode, int pupil);
// The time of a passed slot (1..32) into that slot's byte of the pupil's record, under its lock; the
// other slots on disk are kept.
void storeTime(const Login& at, std::string_view unitCode, int pupil, int slot, double time);
// A whole 32-byte record at the pupil's slot.
void writeTimes(const Login& at, std::string_view unitCode, int pupil, const Bytes& record);

}  // namespace sora::records
