#include "shell/local_folder.h"

#include "platform/entry_words.h"
#include "platform/files/entries.h"
#include "platform/files/failures.h"

namespace sora::shell {

namespace files = platform::files;

void makeFolderIfMissing(std::string_view winPath) {
  if (!files::folderExists(winPath)) files::makeFolder(winPath);
}

std::optional<std::string> placeInTheWay(std::string_view winPath, files::Entry wanted) {
  using files::Entry;
  const Entry at = files::entryAt(winPath);
  if (at == wanted || at == Entry::Missing) return std::nullopt;
  if (at != Entry::Link) return platform::entryWord(at);
  const Entry behind = files::entryBehindLink(winPath);
  if (behind == wanted) return std::nullopt;
  if (behind == Entry::Missing) return "行き先のない リンク";
  return platform::entryWord(behind) + "への リンク";
}

}  // namespace sora::shell
