#pragma once
// The machine's own program folder, where a first run puts the settings and the sounds.
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/failures.h"

namespace sora::shell {

inline constexpr std::string_view kLocalFolder = "c:\\QX";
inline constexpr std::string_view kLocalBox = "c:\\QX\\box";
inline constexpr std::string_view kLocalSettings = "c:\\QX\\menu.ini";

// Makes a folder unless it is there already (making an existing folder is a failure).
void makeFolderIfMissing(std::string_view winPath);

// What stands at a place of the machine's own where `wanted` (a plain file or a folder) belongs, in
// the words the screen says it, when it is something else: a link that leads nowhere, a folder, a
// file, a pipe or a device, itself or behind a link. Nothing for what is wanted, for the user's own
// link to it (followed), or for nothing at all.
std::optional<std::string> placeInTheWay(std::string_view winPath, platform::files::Entry wanted);

}  // namespace sora::shell
