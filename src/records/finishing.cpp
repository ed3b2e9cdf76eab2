#include "records/finishing.h"

#include <algorithm>

#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/locks.h"
#include "platform/files/moves.h"
#include "platform/files/paths.h"
#include "records/backup.h"
#include "records/common.h"
#include "runtime/failure.h"

namespace sora::records {

namespace files = platform::files;

namespace {

bool there(const std::string& winPath) { return files::entryAt(winPath) != files::Entry::Missing; }

// Whether a clearing of the program moves this file: the name file, or a record file of a unit of
// the table (a name it never makes is only told by the check).
bool clearedByTheProgram(std::string_view folder, const Backup& b, const std::vector<std::string>& unitCodes) {
  if (files::sameIgnoringCase(b.file, nameBackup(folder).file)) return true;
  return std::any_of(unitCodes.begin(), unitCodes.end(), [&](const std::string& code) {
    const std::vector<Backup> unit = unitBackups(folder, code);
    return std::any_of(unit.begin(), unit.end(), [&](const Backup& u) { return files::sameIgnoringCase(u.file, b.file); });
  });
}

}  // namespace

std::vector<ClearingFinished> finishStoppedClearingsIn(std::string_view folder, const std::vector<std::string>& unitCodes) {
  if (!files::folderExists(folder)) files::failAway("finishStoppedClearingsIn", folder, "no records folder");
  std::vector<Backup> stopped = stoppedClearings(folder);
  std::erase_if(stopped, [&](const Backup& b) { return !clearedByTheProgram(folder, b, unitCodes); });

  std::vector<ClearingFinished> moves;
  for (const Backup& b : stopped) {
    std::string failure;
    std::exception_ptr why;
    try {
      for (const FinishedMove& m : finishStoppedClearings(std::vector<Backup>{b})) moves.push_back({m.from, m.to, ""});
    } catch (const files::ShareTrouble& f) {
      if (f.trouble() == files::Trouble::Away) throw;
      failure = f.what();
      why = std::current_exception();
    } catch (const rt::Failure& f) {
      failure = files::heldElsewhere(f) ? std::string(files::kHeldElsewhere) : f.what();
      why = std::current_exception();
    }
    // What still waits set aside is told with what kept it there.
    if (!failure.empty())
      for (const std::string& aside : {files::setAsideName(b.backup), files::setAsideName(b.file)})
        if (there(aside)) moves.push_back({aside, "", failure, why});
  }
  return moves;
}

}  // namespace sora::records
