#include "shell/local_folder.h"

#include "platform/files.h"

namespace sora::shell {

void makeFolderIfMissing(std::string_view winPath) {
  namespace files = platform::files;
  if (!files::folderExists(winPath)) files::makeFolder(winPath);
}

}  // namespace sora::shell
