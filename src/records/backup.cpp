#include "records/backup.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <optional>

#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/locks.h"
#include "platform/files/moves.h"
#include "platform/files/paths.h"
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

// An old backup goes by `move` to the first of its dated names (by `stamp`) that is free; the name
// it went to, or none when it was gone (another machine moved it meanwhile).
template <class Move>
std::optional<std::string> toFirstFreeDatedName(const std::string& backup, const std::string& stamp, Move move) {
  for (int n = 1; n <= kMostDatedNames; ++n) {
    const std::string dated = datedName(backup, stamp, n);
    const files::MoveResult result = move(backup, dated);
    if (result == files::MoveResult::Moved) return dated;
    if (result == files::MoveResult::SourceMissing) return std::nullopt;
  }
  rt::fail(rt::err::kExists, "dateOldBackup", backup + ": no free dated name for it");
}

void dateOldBackup(const std::string& backup, std::vector<FinishedMove>* done = nullptr) {
  const std::optional<std::string> dated = toFirstFreeDatedName(backup, dateStamp(backup), files::moveToNew);
  if (dated && done) done->push_back({backup, *dated});
}

// Finishes the move of an old backup to its dated name that was stopped after it was set aside.
void finishDating(const std::string& backup, std::vector<FinishedMove>& done) {
  if (!files::stoppedMoveWaits(backup)) return;
  const std::string aside = files::setAsideName(backup);
  if (const std::optional<std::string> dated = toFirstFreeDatedName(backup, dateStamp(aside), files::finishStoppedMove))
    done.push_back({aside, *dated});
}

// What a clearing stopped half-way left (killed, or its share gone): a file set aside on its way to
// the backup goes there now, before anything else moves, so that each record is in one place and the
// file that is at the records' name now (a new one, booked since) is cleared after it, as its own.
// Each move made is added to `done`. A clearing sets the file aside before it dates the backup it
// meets, so that a reader that only looks whether the file waits (`fileFirst`: one look) finds every
// stop of this program's clearings; the clearing itself and the whole folder's tidying look at both.
void finishStoppedClearing(const Backup& b, std::vector<FinishedMove>& done, bool fileFirst = false) {
  if (fileFirst && !files::stoppedMoveWaits(b.file)) return;
  finishDating(b.backup, done);
  if (!fileFirst && !files::stoppedMoveWaits(b.file)) return;
  for (int tries = 0;; ++tries) {
    if (tries == kMostDatedNames) rt::fail(rt::err::kExists, "backUp", b.backup + ": keeps being replaced");
    const files::MoveResult result = files::finishStoppedMove(b.file, b.backup);
    if (result == files::MoveResult::Moved) done.push_back({files::setAsideName(b.file), b.backup});
    if (result != files::MoveResult::TargetExists) return;
    dateOldBackup(b.backup, &done);
  }
}

// Whether set-aside records of the file went to its backup.
bool finishedInto(const std::vector<FinishedMove>& done, const Backup& b) {
  const std::string aside = files::setAsideName(b.file);
  return std::any_of(done.begin(), done.end(),
                     [&](const FinishedMove& m) { return m.from == aside && m.to == b.backup; });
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

bool recordsFileExists(const std::string& winPath) { return files::entryAt(winPath) != files::Entry::Missing; }

bool backUp(const std::string& file, const std::string& backup) {
  bool moved = false;
  backUpTogether({{file, backup}}, [&](const Backup&) { moved = true; });
  return moved;
}

void backUpTogether(const std::vector<Backup>& backups, const std::function<void(const Backup&)>& moved) {
  // Records that a stopped clearing left set aside are told as moved now, unless a file booked since
  // stands at their name: that one is told when it moves.
  std::vector<FinishedMove> finished;
  for (const Backup& b : backups) finishStoppedClearing(b, finished);
  for (const Backup& b : backups)
    if (finishedInto(finished, b) && !recordsFileExists(b.file)) moved(b);
  // The files held, none where no file is; a file that is a second name (a hard link) of one held
  // before it is that file, held once: holding it again would wait on this very hold for ever.
  std::vector<std::unique_ptr<files::HeldForMove>> held;
  std::vector<std::optional<size_t>> secondNameOf(backups.size());
  bool holding = false;
  for (size_t i = 0; i < backups.size(); ++i) {
    held.emplace_back();
    const Backup& b = backups[i];
    if (!recordsFileExists(b.file)) continue;
    for (size_t j = 0; j < i && !secondNameOf[i]; ++j)
      if (held[j] && held[j]->alsoNamed(b.file)) secondNameOf[i] = j;
    if (secondNameOf[i]) continue;
    // A file held already keeps the writers of its records waiting while the next is asked for: that
    // is asked for within half their lock retry, so that they pass well within it (then all are let
    // go, and the caller tries again).
    std::optional<files::ShortLockTries> shorter;
    if (holding) shorter.emplace(files::lockRetryMs() / 2);
    held[i] = std::make_unique<files::HeldForMove>(b.file);
    holding = true;
  }
  // The file whose hold holds backups[i].file.
  const auto holderOf = [&](size_t i) -> files::HeldForMove& { return *held[secondNameOf[i].value_or(i)]; };
  // A backup that is a second name of the file (a hard link) is the file itself, not an old backup.
  // An old backup is dated only when the move meets it, once the file is had: on a share that sets
  // files aside, once it has left its name (nobody else has it open), so that a clearing that stops
  // at a file another machine keeps open has renamed nothing.
  const auto oldBackupAt = [&](size_t i) {
    return files::exists(backups[i].backup) && !holderOf(i).alsoNamed(backups[i].backup);
  };
  for (size_t i = 0; i < backups.size(); ++i) {
    if (!held[i] && !secondNameOf[i]) continue;
    const Backup& b = backups[i];
    // Something else at a dated name the old backup would go to stops the clearing before the file
    // leaves its name (it may leave it before the old backup is dated).
    if (!secondNameOf[i] && files::entryAt(b.backup) == files::Entry::File)
      if (const std::optional<InTheWay> in = datedNamesInTheWay(b.backup))
        throw files::SomethingElse("backUp", in->name, in->there, in->name + ": stands where an old backup goes");
    for (int tries = 0;; ++tries) {
      if (tries == kMostDatedNames) rt::fail(rt::err::kExists, "backUp", b.backup + ": keeps being replaced");
      if (tries > 0 && oldBackupAt(i)) dateOldBackup(b.backup);
      const files::MoveResult result =
          secondNameOf[i] ? holderOf(i).moveSecondName(b.file, b.backup)
                          : held[i]->moveToNew(b.backup, files::HeldForMove::WhenTaken::SetAside);
      if (result == files::MoveResult::Moved) moved(b);
      if (result != files::MoveResult::TargetExists) break;
    }
  }
}

std::vector<FinishedMove> finishStoppedClearings(const std::vector<Backup>& backups) {
  std::vector<FinishedMove> done;
  for (const Backup& b : backups) finishStoppedClearing(b, done);
  return done;
}

std::vector<FinishedMove> finishStoppedClearings(std::string_view folder, const std::string& unitCode) {
  return finishStoppedReading(unitBackups(folder, unitCode));
}

std::vector<FinishedMove> finishStoppedReading(const std::vector<Backup>& backups) {
  std::vector<FinishedMove> done;
  for (const Backup& b : backups) finishStoppedClearing(b, done, true);
  return done;
}

std::vector<FinishedMove> finishStoppedClearings(std::string_view folder) {
  return finishStoppedClearings(stoppedClearings(folder));
}

std::vector<Backup> stoppedClearings(std::string_view folder) {
  // One listing of the records folder finds the unit folder and the backup folder (whatever their
  // case: no look-up of either by name) and the set-aside names of the name file and its backup.
  const std::string units = recordsPath(folder, kUnitFolder), backups = recordsPath(folder, kBackupFolder);
  const Backup nameFiles = nameBackup(folder);
  std::vector<std::string> unitFiles;  // the unit files whose moves, or their backups', wait
  bool namesWait = false;
  for (const std::string& name : files::namesIn(folder)) {
    if (const std::optional<std::string> file = files::setAsideFor(name)) {
      const std::string path = recordsPath(folder, "\\" + *file);
      namesWait = namesWait || files::sameIgnoringCase(path, nameFiles.file) || files::sameIgnoringCase(path, nameFiles.backup);
      continue;
    }
    const bool unitFolder = files::sameIgnoringCase("\\" + name, kUnitFolder);
    if (!unitFolder && !files::sameIgnoringCase("\\" + name, kBackupFolder)) continue;
    for (const std::string& inside : files::namesIn(unitFolder ? units : backups)) {
      const std::optional<std::string> file = files::setAsideFor(inside);
      if (file && std::none_of(unitFiles.begin(), unitFiles.end(), [&](const std::string& f) { return files::sameIgnoringCase(f, *file); }))
        unitFiles.push_back(*file);
    }
  }
  std::vector<Backup> stopped;
  for (const std::string& file : unitFiles) stopped.push_back({units + "\\" + file, backups + "\\" + file});
  if (namesWait) stopped.push_back(nameFiles);
  return stopped;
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
