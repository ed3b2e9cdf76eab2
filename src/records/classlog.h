#pragma once
// The class log of a grade and class, "REC\<grade>N<class>.txt" in the records folder: one line per
// visit of the class screen.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/common.h"

namespace sora::records {

// folder\REC\<grade>N<class>.txt
std::string classLogPath(std::string_view folder, std::string_view grade, std::string_view classNo);
// Appends one line, whole or not at all; the folder REC is made when it is missing.
void appendClassLog(std::string_view folder, std::string_view grade, std::string_view classNo,
                    const std::string& line);

// A line of the log is 57 bytes and its line end (a few more where a count outgrows its field). A log
// is never cut, so no length is its last; this one is a hundred thousand visits of the class screen,
// years of a class's lessons. A longer file is no log to page through, and nothing of it is read.
inline constexpr size_t kLongestClassLog = 100000 * 64;
// What stands where the log should be, when it is no log: anything but a folder at REC, anything but
// a plain file at the log's name.
std::optional<InTheWay> classLogInTheWay(std::string_view folder, std::string_view grade, std::string_view classNo);
// Every line of the log; none when it is longer than kLongestClassLog. A missing log is the failure
// "not found". Never read through a link, at the log or at REC, nor waited on at a pipe: whatever
// stands in the way (classLogInTheWay) is refused (75). Read under a shared lock: a log that another
// machine holds past the lock retry while it appends is the failure heldElsewhere tells.
std::optional<std::vector<std::string>> readClassLog(std::string_view folder, std::string_view grade,
                                                     std::string_view classNo);

}  // namespace sora::records
