#pragma once
// What stands at a name where the program wanted a plain file, in the words a teacher reads on the
// screen (or in the window) that refuses it.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/files/failures.h"

namespace sora::platform {

// "リンク", "フォルダ", "パイプか装置" (anything else that is no plain file), "ファイル"; "" for nothing.
std::string entryWord(files::Entry there);
// What is said of what stands at a name: "<what>です", or "作れません" where nothing can be seen there
// and yet it cannot be made.
std::string thereWords(files::Entry there);
// "<name> は <what>です", or "<name> は 作れません".
std::string standsThere(const std::string& name, files::Entry there);
// "長すぎます(<most>バイトまで)": a file longer than any the program writes there; and the same after
// "<name> は ".
std::string tooLongWords(size_t mostBytes);
std::string tooLongThere(const std::string& name, size_t mostBytes);

// "<name> が 読めません: ドライブ x: が 決まっていません(SORAMITO_DRIVES で 決めます)" where the drive
// of the Windows path `winPath` (c: where it names none) is lent to no folder here; "" where it is.
// The drives are the administrator's to set, so the line names where.
std::string unmappedDriveWords(const std::string& name, const std::string& winPath);

// Runs `action`; when it is refused (75) because something else than a plain file stands at `name`,
// gives what stands there instead of the failure. Any other failure goes on.
std::optional<files::Entry> refusedAt(const std::string& name, const std::function<void()>& action);

}  // namespace sora::platform
