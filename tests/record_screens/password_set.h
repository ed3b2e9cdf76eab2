#pragma once
// The records password of a case's records folder, set as the password tool sets it. Its keys are
// stretched through thousands of hashes (a prompt's check of a key is meant to cost that), and
// nearly every case of the teacher's screens starts with a password: the line for a pair of keys is
// made once in this program, by the tool's own call, and written alike into the folder of every
// later case that sets the same keys, as the records layer writes it.
#include <map>
#include <string>
#include <string_view>

#include "platform/files/reads.h"
#include "platform/files/writes.h"
#include "records/password.h"

namespace sora::test {

inline void setPassword(std::string_view recordsFolder, std::string_view keys) {
  static std::map<std::string, std::string, std::less<>> lines;
  const std::string file = records::passwordFilePath(recordsFolder);
  if (const auto made = lines.find(keys); made != lines.end()) {
    platform::files::writeLinesWithoutLink(file, {made->second});
    return;
  }
  records::setRecordsPassword(recordsFolder, keys);
  lines.emplace(keys, platform::files::readLines(file).at(0));
}

}  // namespace sora::test
