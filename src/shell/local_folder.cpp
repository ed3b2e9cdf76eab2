/*
 * Creates a folder where none exists, and names what occupies a path in place of the wanted kind
 * of entry, looking through links.
 */
#include "shell/local_folder.h"

#include "platform/entry_words.h"
#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "runtime/failure.h"

namespace sora::shell {

namespace files = platform::files;

void makeFolderIfMissing(std::string_view winPath) {
  if (!files::folderExists(winPath)) files::makeFolder(winPath);
}

std::optional<std::string> placeInTheWay(std::string_view winPath, files::Entry wanted) {
  using files::Entry;
  Entry at = Entry::Missing;
  try {
    at = files::entryAt(winPath);
  } catch (const rt::Failure&) {
    return std::nullopt;  // nothing known to stand there: the caller's own failure is said
  }
  // No obstacle: the path is free or already holds the wanted kind.
  if (at == wanted || at == Entry::Missing) return std::nullopt;
  if (at != Entry::Link) return platform::entryWord(at);
  const Entry behind = files::entryBehindLink(winPath);
  // A link counts as what it leads to: with a folder wanted, a link to a folder passes, while one
  // to a file is named as a link to a file.
  if (behind == wanted) return std::nullopt;
  if (behind == Entry::Missing) return "行き先のない リンク";
  return platform::entryWord(behind) + "への リンク";
}

}  // namespace sora::shell
