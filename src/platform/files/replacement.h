#pragma once
// For the sources of the files layer only: a file replaced whole by a new one written beside it and
// renamed over it, so that no reader ever sees it half written and no writer killed on the way leaves
// it so. Text files (writes.h) and copies (moves.h) are written this way.
#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/files/entries.h"
#include "platform/files/io.h"

namespace sora::platform::files {

// Writes a new file beside the target and renames it over the target: readers on other machines see
// the old file or the new one, never a half-written one, and a failure leaves the old file as it was.
// The temporaries that writers of this machine left when they were killed are removed first. The
// rename replaces whatever stands at the name then, a link included, and never writes through it.
// The new file has the mode of the one it replaces, or of a new file; and, shared WithFolder, what the
// folder gives every account (shareAsItsFolder).
void replaceWhole(const std::filesystem::path& named, const std::function<void(int)>& fill, const char* place,
                  std::string_view winPath, LinkAtName link = LinkAtName::Followed,
                  Sharing sharing = Sharing::WithFolder);

// Fills a new file and gives it a name beside the target (in temp): an unnamed file linked in once it
// is whole where the file system allows, else a named temporary. Its mode as replaceWhole gives it.
Fd filledTemporary(const std::filesystem::path& target, std::filesystem::path& temp,
                   const std::function<void(int)>& fill, const char* place, std::string_view winPath,
                   Sharing sharing = Sharing::WithFolder);

// Removes the temporaries of the target left by writers of this machine that are gone.
void removeStaleTemporaries(const std::filesystem::path& target);

}  // namespace sora::platform::files
