#pragma once
// Writing text files (CP932 on disk with CR LF line ends, UTF-8 in the program): a file replaced
// whole, never left half written (the replacement itself: replacement.h), and a log appended to
// under a lock. What is read is in reads.h.
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/entries.h"

namespace sora::platform::files {

// A new file replacing any old one, written to a temporary file and renamed over it, never left half
// written. A link at the name is followed, so that the link stays and its target is replaced: for the
// user's own files (the settings). A pipe or a device, at the name or where its link leads, is refused
// (75) and left as it is.
void writeLines(std::string_view winPath, const std::vector<std::string>& lines);
// The same for a file of a folder that every machine writes into: a link at the name, also one that
// leads nowhere, is refused (75) and nothing is written, and so is a pipe or a device. A link planted
// after that check is replaced itself, never written through. The file is what its folder gives every
// account (entries.h: Sharing), unless it is this account's own.
void writeLinesWithoutLink(std::string_view winPath, const std::vector<std::string>& lines,
                           Sharing sharing = Sharing::WithFolder);
// Appends lines under an exclusive lock, retrying a short while when another machine holds it. The
// lines are added whole or not at all (a write that runs out of room is cut back), and they start
// on a line of their own even after a writer that left half a line. A link is refused (75): logs
// lie in folders that every machine writes into; so is a pipe or a device, never waited on.
void appendLines(std::string_view winPath, const std::vector<std::string>& lines);

}  // namespace sora::platform::files
