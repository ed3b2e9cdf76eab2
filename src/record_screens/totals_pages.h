#pragma once
// What the five totals screens share: the walk over the six grade pages of the unit table with the
// paging prompt under each page, the short decoding of a record into the sums, and the reading of a
// unit's record file in one read. Every record read is summed from one buffer; no record becomes a
// value of its own.
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/recordfile.h"

namespace sora::record_screens {

constexpr int kTotalsPages = 6;
// The row of the total line and the paging prompt.
constexpr int kTotalsRow = 24;

// The paging prompt "(↓：次，  ０：終わり)" in colour 5 at (30,24): PAGE_EXIT "RETURN" after "0", ""
// after any other key.
void PAGEPROMPT0();
// RECORD_SECONDS, PASS_COUNT and FAIL_COUNT from the 10 bytes of a unit record; the rest of the
// session's record stays as it is.
void RFSUMS0(const uint8_t* record);

// What a totals screen draws on each page.
struct TotalsPages {
  std::function<void(int page)> heading;          // before the page's rows
  // Unit-table row `unit`, on text row slot + 1; false when its records were not read.
  std::function<bool(int unit, int slot)> row;
  std::function<void(int page)> totalLine;         // under the rows
};
// First what stopped clearings left in the records folder is finished (records::finishStoppedClearings;
// given up, nothing is walked). Between UNITSAVE0 and UNITRESTORE0: for page 1 to 6 the heading, the twenty rows and the total
// line, then the paging prompt; "0" there ends the walk, and so does a row whose records were not
// read. After page 6 "０：終わり" stands in colour 2 over the same words of the prompt and one more
// key ends it. True when it went past page 6.
bool walkTotalsPages(const TotalsPages& pages);

// A unit's records as one read left them: record r (counted from the file's start) at
// record(r), for first <= r <= last read.
struct UnitRecords {
  int64_t count = 0;   // records the file holds
  int64_t first = 1;
  int64_t last = 0;    // the last record read: the end asked for, or the file's end before it
  const uint8_t* record(int64_t r) const;
};
// Opens the record file of CUR_UNIT_CODE as the record routines open it (made, grown to the current
// class's block), reads records first..last of it, or as many as it holds, in one read into a buffer
// that the screens reuse, and closes it again. The records stay valid until the next call. None when
// the teacher gave up waiting for records that another machine keeps (whenRecordsFree).
std::optional<UnitRecords> readUnitRecords(int64_t first, int64_t last);

}  // namespace sora::record_screens
