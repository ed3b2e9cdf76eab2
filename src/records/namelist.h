#pragma once
// The name list's text form "name.txt" of the records folder, converted both ways with the name file.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/common.h"

namespace sora::records {

// folder\name.txt
std::string nameListPath(std::string_view folder);

// A line as the export writes it is at most 31 bytes ("10101=", 18 bytes of name, "+-14683"); one
// far longer is no line of the list and is not read.
constexpr size_t kLongestNameLine = 256;

// The name list as an import reads it: its lines, and how many were too long to be read.
struct NameListText {
  std::vector<std::string> lines;
  int tooLong = 0;
};
// Empty when there is no name list.
std::optional<NameListText> readNameList(std::string_view folder);

struct ImportCount {
  int taken = 0;
  int skipped = 0;   // lines with "=" whose key or extra time is unusable, and lines too long
  int tooLong = 0;   // lines longer than a name list line can be, not read
  bool found = true; // false when name.txt is missing
};
// One record of the name file per good item of the list, whichever grade and class its key names;
// items without "=" are ignored. `taken` sees each item as it is stored, with its record.
ImportCount importNameList(const Login& at, const NameListText& text,
                           const std::function<void(int64_t record, const std::string& item)>& taken);
// Every pupil record of the name file as a line of the name list, which is replaced whole; a link at
// its name is refused (75) and nothing is written. `line` sees each line as it is made, with its
// record.
void exportNameList(const Login& at, const std::function<void(int64_t record, const std::string& line)>& line);

}  // namespace sora::records
