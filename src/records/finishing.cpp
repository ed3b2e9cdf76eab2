#include "records/finishing.h"

#include <algorithm>
#include <exception>
#include <optional>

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

// Whether anything stands at a set-aside name. One that cannot be looked at now (the share fails the
// look) stands as far as its folder's listing says, and where that fails too it is taken as standing:
// told with what kept it there, never as finished.
bool there(const std::string& winPath) {
  try {
    return files::entryAt(winPath) != files::Entry::Missing;
  } catch (const rt::Failure&) {
  }
  try {
    const size_t cut = winPath.find_last_of('\\');
    const std::string name = winPath.substr(cut + 1);
    const std::vector<std::string> names = files::namesIn(winPath.substr(0, cut));
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return files::sameIgnoringCase(n, name); });
  } catch (const rt::Failure&) {
    return true;
  }
}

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
  if (stopped.empty()) {
    finishStoppedClearings(folder);  // a turn a program stopped with, ended
    return {};
  }

  std::vector<ClearingFinished> moves;
  std::optional<ClearingTurn> turn;
  // Why the turn could not be had: then nothing more is tried, and every file waiting is told so.
  std::exception_ptr noTurn;
  for (const std::vector<Backup>& together : movingTogether(stopped)) {
    std::exception_ptr why = noTurn;
    if (!why) {
      try {
        if (!turn) turn.emplace(folder);
        for (const FinishedMove& m : finishStoppedClearing(together, *turn)) moves.push_back({m.from, m.to, nullptr});
      } catch (const files::ShareTrouble& f) {
        if (f.trouble() == files::Trouble::Away) throw;
        why = std::current_exception();
      } catch (const rt::Failure&) {
        why = std::current_exception();
      }
    }
    if (!turn && why) noTurn = why;
    // What still waits set aside is told with what kept it there.
    if (why)
      for (const Backup& b : together)
        for (const std::string& aside : {files::setAsideName(b.backup), files::setAsideName(b.file)})
          if (there(aside)) moves.push_back({aside, "", why});
  }
  return moves;
}

}  // namespace sora::records
