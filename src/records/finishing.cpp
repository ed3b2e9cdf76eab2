#include "records/finishing.h"

#include <algorithm>
#include <optional>
#include <set>

#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/locks.h"
#include "platform/files/moves.h"
#include "records/backup.h"
#include "records/common.h"
#include "records/folder_check.h"
#include "runtime/failure.h"

namespace sora::records {

namespace files = platform::files;

namespace {

// The last part of a Windows path.
std::string lastPart(const std::string& winPath) { return winPath.substr(winPath.rfind('\\') + 1); }

bool there(const std::string& winPath) { return files::entryAt(winPath) != files::Entry::Missing; }

}  // namespace

std::vector<ClearingFinished> finishStoppedClearingsIn(std::string_view folder, const std::vector<std::string>& unitCodes) {
  if (!files::folderExists(folder)) files::failAway("finishStoppedClearingsIn", folder, "no records folder");
  // The clearings that stopped, each once, by the file and backup they moved.
  std::vector<Backup> stopped;
  const auto note = [&](const SetAsideOf& aside) {
    Backup b{aside.file, aside.backup};
    if (aside.oldBackup) {
      // An old backup is dated on the way of a clearing of its records file; the name file's backup
      // lies beside the name file, a unit's in RFnBack.
      b.file = aside.backup == nameBackup(folder).backup ? nameBackup(folder).file
                                                          : unitFolderPath(folder, lastPart(aside.backup));
    }
    const bool known = std::any_of(stopped.begin(), stopped.end(), [&](const Backup& s) { return s.backup == b.backup; });
    if (!known) stopped.push_back(b);
  };
  for (const std::string_view where : {std::string_view(), kUnitFolder.substr(1), kBackupFolder.substr(1)}) {
    const std::string path = where.empty() ? std::string(folder) : recordsPath(folder, "\\" + std::string(where));
    if (files::entryAt(path) != files::Entry::Folder) continue;
    for (const std::string& name : files::namesIn(path))
      if (const std::optional<SetAsideOf> aside = setAsideOf(folder, where, name, unitCodes)) note(*aside);
  }

  std::vector<ClearingFinished> moves;
  for (const Backup& b : stopped) {
    std::string failure;
    try {
      for (const FinishedMove& m : finishStoppedClearings(std::vector<Backup>{b})) moves.push_back({m.from, m.to, ""});
    } catch (const files::ShareTrouble& f) {
      if (f.trouble() == files::Trouble::Away) throw;
      failure = f.what();
    } catch (const rt::Failure& f) {
      failure = files::heldElsewhere(f) ? std::string(files::kHeldElsewhere) : f.what();
    }
    // What still waits set aside is told with what kept it there.
    if (!failure.empty())
      for (const std::string& aside : {files::setAsideName(b.backup), files::setAsideName(b.file)})
        if (there(aside)) moves.push_back({aside, "", failure});
  }
  return moves;
}

}  // namespace sora::records
