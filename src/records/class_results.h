#pragma once
// What a class's records of a unit come to, as the class table shows them and as they are copied out
// of the program for a spreadsheet: per pupil the minutes, the passes, the failed runs and the best
// timed-run score. Both take the figures from here, so that they never differ.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/common.h"
#include "runtime/failure.h"
#include "records/layout.h"

namespace sora::records {

// One pupil's line of the class table.
struct TableFigures {
  int16_t seconds = 0;  // study time
  double minutes = 0;   // the study time in whole minutes (wholeMinutes)
  int16_t passes = 0;
  int16_t fails = 0;
  int16_t best = 0;
};
// The figures of a unit record (its 10 bytes), decoded as every screen decodes a record.
TableFigures tableFigures(const Bytes& unitRecord);
// The mask of the minutes in the table's line: four places.
inline constexpr std::string_view kTableMinutesMask = "####";
// The minutes as the table writes them, without the blanks before them.
std::string tableMinutes(const TableFigures& figures);

// The records of pupils 1..49 of the login's block as the files hold them, read without writing
// anything (platform::readStoredRecords: a file that is being booked into is waited for): a file that
// is not there, and records past its end, read blank. A file longer than any the program makes
// (kLongestRecordFile records) is not read: a failure (54) that names it (FileTooLong).
constexpr int64_t kLongestRecordFile = int64_t(kClasses) * kClassRecords;
class FileTooLong : public rt::Failure {
public:
  FileTooLong(std::string name, int64_t most);
  const std::string& name() const { return name_; }
  int64_t most() const { return most_; }  // bytes

private:
  std::string name_;
  int64_t most_;
};
std::vector<Bytes> storedUnitBlock(const Login& at, std::string_view unitCode);
std::vector<Bytes> storedNameBlock(const Login& at);
// Whether any of the records holds anything: a pupil of the block worked on the unit.
bool anyRecorded(const std::vector<Bytes>& records);

}  // namespace sora::records
