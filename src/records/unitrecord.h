#pragma once
// The unit record file of a unit: one 10-byte record per pupil at his record slot, in the file
// "RFn\<unit code>.RF" of the records folder. Every opening makes the folder when it is missing and
// grows the file to the end of the login's block; the bookings are in booking.h.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/common.h"
#include "records/layout.h"

namespace sora::records {

// folder\RFn\<unitCode>.RF
std::string unitRecordPath(std::string_view folder, std::string_view unitCode);

// The file opened and grown to the end of the login's block.
RecordFilePtr openUnitRecords(const Login& at, std::string_view unitCode);
// The file opened for the one update of a booking (platform::RecordFile::ForOneUpdate): grown to the
// end of the login's block only where its update finds it shorter, the unit folder looked at (a link
// there refused, a folder gone made again) only where no link-free way opens the file at once.
RecordFilePtr openUnitRecordsToBook(const Login& at, std::string_view unitCode);
// The record of a pupil, the file opened as `reading` says (openForReading).
UnitRecord readUnitRecord(const Login& at, std::string_view unitCode, int pupil, Reading reading = Reading::Grown);
// The records of pupils 1..count of the login's block, in one read, for a screen (Reading::AsItStands,
// as readUnitSpan's).
std::vector<Bytes> readUnitBlock(const Login& at, std::string_view unitCode, int count);

// Records first..last of a unit's file, or as many as it holds, read in one go into a buffer that the
// caller keeps: record r (counted from the file's start) at into[(r - first) * 10]. For the totals
// screens (Reading::AsItStands).
struct RecordSpan {
  int64_t count = 0;  // records the file holds (also as grown to the login's block), as far as the read went
  int64_t first = 1;
  int64_t last = 0;   // the last record read: the end asked for, or the file's end before it
};
RecordSpan readUnitSpan(const Login& at, std::string_view unitCode, int64_t first, int64_t last,
                        Bytes& into);

// The hidden clearing of a pupil's record: his pass flags and best score are cleared under the lock;
// whatever else the record holds is kept, so the passes, failed runs, pace and study time survive also
// a run that is never booked.
void clearFlagsAndBest(const Login& at, std::string_view unitCode, int pupil);

// A teacher's correction of one pupil's record: the flags and best as he found them and as he left
// them.
struct Correction {
  std::string loadedFlags, flags;  // 32 characters each
  int16_t loadedBest = 0, best = 0;
};
// Writes the corrections of pupils from..n (pupils[0] is pupil 1), each into the pupil's record as it
// stands on disk then, under its lock: the flags the teacher changed, and a best he reset, which keeps
// the stored pace level. Every other byte stays. `written` follows each pupil's record. After a call
// that failed part way the next starts `from` the pupil it stopped at: a record corrected again would
// undo a pass that the pupil's own machine booked in between.
void correctUnitRecords(const Login& at, std::string_view unitCode, const std::vector<Correction>& pupils,
                        const std::function<void(int pupil)>& written, int from = 1);

}  // namespace sora::records
