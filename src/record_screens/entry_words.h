#pragma once
// What stands at a name where the program wanted a plain file, in the words a teacher reads on the
// screen that refuses it.
#include <string>

#include "platform/files.h"

namespace sora::record_screens {

// "リンク", "フォルダ", "パイプか装置" (anything else that is no plain file), "ファイル"; "" for nothing.
std::string entryWord(platform::files::Entry there);
// "<name> は <what>です".
std::string standsThere(const std::string& name, platform::files::Entry there);

}  // namespace sora::record_screens
