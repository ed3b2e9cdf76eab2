#include "records/backup.h"

#include <ctime>
#include <memory>
#include <optional>

#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/locks.h"
#include "platform/files/moves.h"
#include "records/common.h"
#include "records/diagnosis.h"
#include "records/namefile.h"
#include "records/unitrecord.h"
#include "runtime/failure.h"

namespace sora::records {

namespace files = platform::files;

namespace {

// Dated names tried for one old backup before giving up: far more than one second's clearings.
constexpr int kMostDatedNames = 100;

// The moment a file was last written, as "20250314-103000" in local time.
std::string dateStamp(const std::string& winPath) {
  const std::time_t t = static_cast<std::time_t>(files::modifiedTime(winPath));
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// "...\JYOU31.RF" with a tag before its extension: "...\JYOU31_<tag>.RF".
std::string tagged(const std::string& winPath, const std::string& tag) {
  const size_t dot = winPath.rfind('.');
  const size_t slash = winPath.find_last_of("\\/");
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const size_t cut = hasExtension ? dot : winPath.size();
  return winPath.substr(0, cut) + "_" + tag + winPath.substr(cut);
}

// The n-th dated name of an old backup (from 1): dated by when its records were last written, beside
// it; a counter follows the date from the second on.
std::string datedName(const std::string& backup, const std::string& stamp, int n) {
  return tagged(backup, n == 1 ? stamp : stamp + "_" + std::to_string(n));
}

// An old backup goes by `move` to the first of its dated names (by `stamp`) that is free.
template <class Move>
void toFirstFreeDatedName(const std::string& backup, const std::string& stamp, Move move) {
  for (int n = 1; n <= kMostDatedNames; ++n)
    if (move(backup, datedName(backup, stamp, n)) != files::MoveResult::TargetExists) return;
  rt::fail(rt::err::kExists, "dateOldBackup", backup + ": no free dated name for it");
}

void dateOldBackup(const std::string& backup) {
  toFirstFreeDatedName(backup, dateStamp(backup), files::moveToNew);
}

// Finishes the move of an old backup to its dated name that was stopped after it was set aside.
void finishDating(const std::string& backup) {
  const std::string aside = files::setAsideName(backup);
  if (files::entryAt(aside) == files::Entry::Missing) return;
  toFirstFreeDatedName(backup, dateStamp(aside), files::finishStoppedMove);
}

// What a clearing stopped half-way left (killed, or its share gone): a file set aside on its way to
// the backup goes there now, before anything else moves, so that each record is in one place and the
// file that is at the records' name now (a new one, booked since) is cleared after it, as its own.
// True when set-aside records went to the backup.
bool finishStoppedClearing(const Backup& b) {
  finishDating(b.backup);
  if (files::entryAt(files::setAsideName(b.file)) == files::Entry::Missing) return false;
  for (int tries = 0;; ++tries) {
    if (tries == kMostDatedNames) rt::fail(rt::err::kExists, "backUp", b.backup + ": keeps being replaced");
    const files::MoveResult result = files::finishStoppedMove(b.file, b.backup);
    if (result != files::MoveResult::TargetExists) return result == files::MoveResult::Moved;
    dateOldBackup(b.backup);
  }
}

// The dated names an old backup may move to, in the order dateOldBackup tries them, up to the first
// that is free: a plain file there only sends it on to the next, anything else stops it.
std::optional<InTheWay> datedNamesInTheWay(const std::string& backup) {
  const std::string stamp = dateStamp(backup);
  for (int n = 1; n <= kMostDatedNames; ++n) {
    const std::string dated = datedName(backup, stamp, n);
    const files::Entry there = files::entryAt(dated);
    if (there == files::Entry::Missing) break;
    if (there != files::Entry::File) return InTheWay{dated, there};
  }
  return std::nullopt;
}

}  // namespace

std::string ensureBackupFolder(std::string_view folder) {
  const std::string path = recordsPath(folder, kBackupFolder);
  ensureFolder(path);
  return path;
}

bool finishWhatClearingLeft(const Backup& b) { return finishStoppedClearing(b); }

bool recordsFileExists(const std::string& winPath) { return files::entryAt(winPath) != files::Entry::Missing; }

bool backUp(const std::string& file, const std::string& backup) {
  bool moved = false;
  backUpTogether({{file, backup}}, [&](const Backup&) { moved = true; });
  return moved;
}

void backUpTogether(const std::vector<Backup>& backups, const std::function<void(const Backup&)>& moved) {
  // Records that a stopped clearing left set aside are told as moved now, unless a file booked since
  // stands at their name: that one is told when it moves.
  for (const Backup& b : backups)
    if (finishStoppedClearing(b) && !recordsFileExists(b.file)) moved(b);
  std::vector<std::unique_ptr<files::HeldForMove>> held;  // none where no file is
  bool holding = false;
  for (const Backup& b : backups) {
    if (!recordsFileExists(b.file)) {
      held.emplace_back();
      continue;
    }
    // A file held already keeps the writers of its records waiting while the next is asked for: that
    // is asked for within half their lock retry, so that they pass well within it (then all are let
    // go, and the caller tries again).
    std::optional<files::ShortLockTries> shorter;
    if (holding) shorter.emplace(files::lockRetryMs() / 2);
    held.push_back(std::make_unique<files::HeldForMove>(b.file));
    holding = true;
  }
  // A backup that is a second name of the file (a hard link) is the file itself, not an old backup.
  const auto oldBackupAt = [&](size_t i) {
    return files::exists(backups[i].backup) && !held[i]->alsoNamed(backups[i].backup);
  };
  for (size_t i = 0; i < backups.size(); ++i)
    if (held[i] && held[i]->there() && oldBackupAt(i)) dateOldBackup(backups[i].backup);
  for (size_t i = 0; i < backups.size(); ++i) {
    if (!held[i]) continue;
    const std::string& backup = backups[i].backup;
    for (int tries = 0;; ++tries) {
      if (tries == kMostDatedNames) rt::fail(rt::err::kExists, "backUp", backup + ": keeps being replaced");
      if (tries > 0 && oldBackupAt(i)) dateOldBackup(backup);  // another machine's backup came meanwhile
      const files::MoveResult result = held[i]->moveToNew(backup);
      if (result == files::MoveResult::Moved) moved(backups[i]);
      if (result != files::MoveResult::TargetExists) break;
    }
  }
}

std::vector<Backup> unitBackups(std::string_view folder, const std::string& unitCode) {
  const std::string backups = recordsPath(folder, kBackupFolder) + "\\" + unitCode;
  std::vector<Backup> moves{{unitRecordPath(folder, unitCode), backups + ".RF"}};
  if (unitCode == "JYOU31") moves.push_back({diagnosisFilePath(folder), backups + ".RF2"});
  return moves;
}

Backup nameBackup(std::string_view folder) {
  return {nameFilePath(folder), recordsPath(folder, "\\nameBack.RF")};
}

std::optional<InTheWay> unitFoldersInTheWay(std::string_view folder) {
  for (const std::string_view tail : {kUnitFolder, kBackupFolder}) {
    const std::string name = recordsPath(folder, tail);
    const files::Entry there = files::entryAt(name);
    if (there != files::Entry::Folder && there != files::Entry::Missing) return InTheWay{name, there};
  }
  return std::nullopt;
}

std::optional<InTheWay> inTheWay(const std::vector<Backup>& backups) {
  using files::Entry;
  for (const Backup& b : backups) {
    // Where a stopped clearing sets its files aside: a file there is finished, anything else stops it.
    for (const std::string& at : {b.file, b.backup}) {
      const std::string aside = files::setAsideName(at);
      const Entry there = files::entryAt(aside);
      if (there != Entry::Missing && there != Entry::File) return InTheWay{aside, there};
    }
    const Entry file = files::entryAt(b.file);
    if (file == Entry::Missing) continue;
    if (file != Entry::File) return InTheWay{b.file, file};
    const Entry backup = files::entryAt(b.backup);
    if (backup == Entry::Missing) continue;
    if (backup != Entry::File) return InTheWay{b.backup, backup};
    if (std::optional<InTheWay> dated = datedNamesInTheWay(b.backup)) return dated;
  }
  return std::nullopt;
}

}  // namespace sora::records
