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

// The folder of a Windows path, and its last part.
std::string folderOf(const std::string& winPath) { return winPath.substr(0, winPath.rfind('\\')); }
std::string lastPart(const std::string& winPath) { return winPath.substr(winPath.rfind('\\') + 1); }

bool there(const std::string& winPath) { return files::entryAt(winPath) != files::Entry::Missing; }

// The names of the folder that an old backup's dating may have given it: "<stem>_<date>.<ext>".
std::set<std::string> datedNamesOf(const std::string& backup) {
  const std::string name = lastPart(backup);
  const size_t dot = name.rfind('.');
  const std::string stem = name.substr(0, dot) + "_", extension = name.substr(dot);
  std::set<std::string> dated;
  if (files::entryAt(folderOf(backup)) != files::Entry::Folder) return dated;
  for (const std::string& n : files::namesIn(folderOf(backup)))
    if (n.size() > stem.size() + extension.size() && n.starts_with(stem) && n.ends_with(extension)) dated.insert(n);
  return dated;
}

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
    const std::string fileAside = files::setAsideName(b.file), backupAside = files::setAsideName(b.backup);
    const bool fileWasAside = there(fileAside), backupWasAside = there(backupAside);
    const std::set<std::string> datedBefore = datedNamesOf(b.backup);
    std::string failure;
    try {
      finishWhatClearingLeft(b);
    } catch (const files::ShareTrouble& f) {
      if (f.trouble() == files::Trouble::Away) throw;
      failure = f.what();
    } catch (const rt::Failure& f) {
      failure = files::heldElsewhere(f) ? std::string(files::kHeldElsewhere) : f.what();
    }
    // An old backup went to a dated name: the one set aside first, then the one at the backup's name
    // that set-aside records found in their way.
    std::vector<std::string> dated;
    for (const std::string& n : datedNamesOf(b.backup))
      if (!datedBefore.contains(n)) dated.push_back(folderOf(b.backup) + "\\" + n);
    size_t next = 0;
    if (backupWasAside) {
      if (!there(backupAside) && next < dated.size()) moves.push_back({backupAside, dated[next++], ""});
      else if (there(backupAside)) moves.push_back({backupAside, "", failure});
    }
    if (next < dated.size()) moves.push_back({b.backup, dated[next++], ""});
    if (fileWasAside) {
      if (!there(fileAside)) moves.push_back({fileAside, b.backup, ""});
      else moves.push_back({fileAside, "", failure});
    }
  }
  return moves;
}

}  // namespace sora::records
