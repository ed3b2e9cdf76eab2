#pragma once
// The machine's own program folder, where a first run puts the settings and the sounds.
#include <string_view>

namespace sora::shell {

inline constexpr std::string_view kLocalFolder = "c:\\QX";
inline constexpr std::string_view kLocalBox = "c:\\QX\\box";
inline constexpr std::string_view kLocalSettings = "c:\\QX\\menu.ini";

// Makes a folder unless it is there already (making an existing folder is a failure).
void makeFolderIfMissing(std::string_view winPath);

}  // namespace sora::shell
