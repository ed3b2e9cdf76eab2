#include "records/backup.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/locks.h"
#include "platform/files/moves.h"
#include "platform/files/paths.h"
#include "platform/files/reads.h"
#include "records/common.h"
#include "records/diagnosis.h"
#include "records/layout.h"
#include "records/namefile.h"
#include "records/unitrecord.h"
#include "runtime/failure.h"

namespace sora::records {

namespace files = platform::files;
using files::Entry;
using files::Placed;

namespace {

constexpr const char* kPlace = "backUp";

// Dated names tried for one old backup before giving up: far more than one second's clearings.
constexpr int kMostDatedNames = 100;

struct Steps {
  bool copyOnly = false;
  std::function<void(std::string_view)> afterStep;
};
Steps g_steps;

void step(std::string_view s) {
  if (g_steps.afterStep) g_steps.afterStep(s);
}

std::string folderOf(const std::string& winPath) { return winPath.substr(0, winPath.find_last_of("\\/")); }
std::string nameOf(const std::string& winPath) { return winPath.substr(winPath.find_last_of("\\/") + 1); }

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The blank record of a records file, by its name: the name file's (and its backups'), the diagnosis
// file's (".RF2"), else a unit record's ten zero bytes.
Bytes blankOf(const std::string& winPath) {
  const std::string name = lower(nameOf(winPath));
  if (name == "name.rf" || name.starts_with("nameback")) return blankNameRecord();
  if (name.ends_with(".rf2")) return blankDiagRecord();
  return Bytes(kUnitRecordLength, 0);
}

// The records folder of a backup: the folder that holds nameBack.RF, or the one RFnBack stands in. A
// records folder at a drive's root ("c:", as the start cuts "c:\\") has no separator left in it.
std::string recordsFolderOf(const Backup& b) {
  const std::string folder = folderOf(b.backup);
  const size_t cut = folder.find_last_of("\\/");
  if (cut == std::string::npos) return folder;
  const std::string tail = folder.substr(cut);
  return files::sameIgnoringCase(tail, kBackupFolder) ? folder.substr(0, cut) : folder;
}

// Nothing is moved through a link nor over anything but a plain file: refused as every link of the
// records folder is.
[[noreturn]] void refuse(const InTheWay& in) {
  if (in.there == Entry::Link) files::refuseLink(kPlace, in.name);
  throw files::SomethingElse(kPlace, in.name, in.there, in.name + ": stands where the records move");
}

// The moment a file was last written, as "20250314-103000" in local time; none when the file is gone.
std::optional<std::string> dateStamp(const std::string& winPath) {
  std::time_t t = 0;
  try {
    t = static_cast<std::time_t>(files::modifiedTime(winPath));
  } catch (const rt::Failure& f) {
    if (f.number() == rt::err::kNotFound && files::entryAt(winPath) == Entry::Missing) return std::nullopt;
    throw;
  }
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

// Whether a name of the backup's folder is a dated name of that backup, under any date.
bool datedNameOf(const std::string& name, const std::string& backup) {
  const std::string plain = nameOf(backup);
  const size_t dot = plain.rfind('.');
  const std::string stem = plain.substr(0, dot), extension = dot == std::string::npos ? "" : plain.substr(dot);
  if (name.size() <= stem.size() + 1 + extension.size()) return false;
  if (!files::sameIgnoringCase(std::string_view(name).substr(0, stem.size() + 1), stem + "_") ||
      !files::sameIgnoringCase(std::string_view(name).substr(name.size() - extension.size()), extension))
    return false;
  return datedTag(std::string_view(name).substr(stem.size() + 1, name.size() - stem.size() - 1 - extension.size()));
}

// The dated names an old backup (by the stamp of `dated`, itself or its set-aside name) may move to, in
// the order they are tried, up to the first that is free: a plain file there only sends it on to the
// next, anything else stops it.
std::optional<InTheWay> datedNamesInTheWay(const std::string& backup, const std::string& datedBy) {
  const std::optional<std::string> stamp = dateStamp(datedBy);
  if (!stamp) return std::nullopt;
  for (int n = 1; n <= kMostDatedNames; ++n) {
    const std::string dated = datedName(backup, *stamp, n);
    const Entry there = files::entryAt(dated);
    if (there == Entry::Missing) break;
    if (there != Entry::File) return InTheWay{dated, there};
  }
  return std::nullopt;
}

// The copies that stopped clearings left beside the backups of these files (copyLeftFor) removed,
// with the turn had: no copy is at work then. Each told as removed.
void copiesLeftGo(const std::vector<Backup>& backups, std::vector<FinishedMove>& done) {
  std::set<std::string> folders;
  for (const Backup& b : backups) folders.insert(folderOf(b.backup));
  for (const std::string& folder : folders) {
    if (files::entryAt(folder) != Entry::Folder) continue;
    for (const std::string& name : files::namesIn(folder)) {
      const std::optional<std::string> of = copyLeftFor(name);
      if (!of || std::none_of(backups.begin(), backups.end(), [&](const Backup& b) {
            return files::sameIgnoringCase(b.backup, folder + "\\" + *of);
          }))
        continue;
      files::removeName(folder + "\\" + name);
      done.push_back({folder + "\\" + name, ""});
    }
  }
}

// Which of these files a stopped clearing left set aside (the file's set-aside name, and with
// `backupsToo` its backup's), found in one listing of each folder they lie in, in any case.
std::vector<Backup> waitingOf(const std::vector<Backup>& backups, bool backupsToo) {
  std::set<std::string> folders;
  for (const Backup& b : backups) {
    folders.insert(folderOf(b.file));
    if (backupsToo) folders.insert(folderOf(b.backup));
  }
  std::set<std::string> waiting;  // folder, "\", the file set aside, in lower case
  for (const std::string& folder : folders)
    for (const std::string& name : files::namesIn(folder))
      if (const std::optional<std::string> file = files::setAsideFor(name)) waiting.insert(lower(folder + "\\" + *file));
  std::vector<Backup> found;
  for (const Backup& b : backups)
    if (waiting.count(lower(b.file)) || (backupsToo && waiting.count(lower(b.backup)))) found.push_back(b);
  return found;
}

// ---- The steps of a clearing, top to bottom. Every step is taken only by the program that has the
// records folder's turn: a clearing keeps it from its first try to its end, and a screen that reads
// records, the program's start and soramito-records finish take it before they finish anything, so
// that no two machines ever move one file, date one backup or place one file's records twice.
//
//   1. hold     every file of the clearing held whole: a booking in progress ends, none starts
//               (Clearing::goOn)
//   2. rename   each straight to its backup where the share renames a held file without replacing
//               anything and nothing stands at the backup's name (moveHeld)
//   3. set aside  else the file leaves its name for its set-aside one (a share with Windows share
//               modes lets it go only once nobody has it open): from here on the move is made,
//               whatever stops it (moveHeld); so does a file that holds no records, which goes in
//               step 5 instead of taking the backup's name
//   4. date     a file at the backup's name that is not these records, the old backup, to its dated
//               name, the old backups of files that move together under one date (placeTogether,
//               placeSetAside, dateOldBackup); an old backup that holds no records goes instead
//   5. place    the set-aside file at the backup's name, by a rename that replaces nothing, or across
//               file systems by a copy compared in length; one that holds no records is removed
//               (placeSetAside)
//   6. remove   the set-aside name, where a copy was placed (placeSetAside)
//
// A clearing that stopped after step 3 is finished from step 4 by whoever next has the turn
// (finishStoppedClearing); so is what an earlier version left: an old backup set aside on its way to
// its dated name (finishDating).

// `from`, the old backup `backup` or its set-aside name, goes to the first of the backup's dated
// names that is free, dated by its own time, or by `given` (the stamp of the files it was backed up
// with).
void placeUnderDatedName(const std::string& from, const std::string& backup, std::vector<FinishedMove>& done,
                         const std::optional<std::string>& given = std::nullopt) {
  const std::optional<std::string> stamp = given ? given : dateStamp(from);
  if (!stamp) return;  // gone meanwhile
  for (int n = 1; n <= kMostDatedNames; ++n) {
    const std::string dated = datedName(backup, *stamp, n);
    switch (files::placeAt(from, dated)) {
      case Placed::Moved:
        step("dated");
        done.push_back({from, dated});
        return;
      case Placed::TargetExists: continue;
      case Placed::SourceMissing: return;
      case Placed::AcrossFileSystems: files::failWrite(EXDEV, kPlace, dated);  // one folder: never so
    }
  }
  rt::fail(rt::err::kExists, "dateOldBackup", backup + ": no free dated name for it");
}

// Step 4: the old backup goes to the first of its dated names that is free.
void dateOldBackup(const std::string& backup, std::vector<FinishedMove>& done) { placeUnderDatedName(backup, backup, done); }

// Steps 4 to 6 for the records of `b` set aside on their way to the backup, with the turn had: the
// backup's folder made where it is missing, an old backup at the backup's name dated first, unless it
// holds these very records (a copy that a stopped try placed, or a second name of them: then only
// step 6 is left; files::sameRecords), the set-aside file placed. SourceMissing when none wait.
files::Placed placeSetAside(const Backup& b, ClearingTurn& turn, std::vector<FinishedMove>& done, bool lot) {
  const std::string aside = files::setAsideName(b.file);
  for (int tries = 0; tries < kMostDatedNames; ++tries) {
    turn.keep();
    const Entry set = files::entryAt(aside);
    if (set == Entry::Missing) return Placed::SourceMissing;
    if (set != Entry::File) refuse({aside, set});
    // Looked at as the server has it now: another machine that had the turn before may have placed
    // it, where this client still shows the name.
    const std::optional<int64_t> length = files::lengthAsTheServerHasIt(aside);
    if (!length) return Placed::SourceMissing;
    // No records in it (a blank file that a screen made, or what a set-aside stopped before its
    // rename left of its name): it goes, never to the backup; unless it moves in a lot that holds
    // records (placeTogether).
    if (!lot && files::removeIfOnly(aside, blankOf(b.file))) return Placed::SourceMissing;
    ensureFolder(folderOf(b.backup));
    const Entry there = files::entryAt(b.backup);
    if (there == Entry::File) {
      if (files::sameRecords(aside, b.backup)) {
        files::removeName(aside);
        step("removed");
        done.push_back({aside, b.backup});
        return Placed::Moved;
      }
      // A backup that holds no records (a blank file that an earlier version backed up, or what a
      // placing stopped before its rename left at the name: files::placeAt) goes, not under a date.
      if (!files::removeIfOnly(b.backup, blankOf(b.backup))) dateOldBackup(b.backup, done);
      continue;
    }
    if (there != Entry::Missing) refuse({b.backup, there});
    Placed placed = g_steps.copyOnly ? Placed::AcrossFileSystems : files::placeAt(aside, b.backup);
    if (placed == Placed::SourceMissing) return placed;
    if (placed == Placed::TargetExists) continue;
    if (placed == Placed::AcrossFileSystems) {
      {
        files::CopyBeside copy(aside, b.backup);
        step("copied");
        if (copy.place() == Placed::TargetExists) continue;
        step("placed");
        copy.compare();
        step("compared");
      }
      files::removeName(aside);
      step("removed");
    } else {
      step("renamed");
    }
    done.push_back({aside, b.backup});
    return Placed::Moved;
  }
  rt::fail(rt::err::kExists, kPlace, b.backup + ": keeps being replaced");
}

// Steps 4 to 6 for files that move together, with the turn had: those of them whose records wait set
// aside are placed, each as placeSetAside places it, and no blank one (it goes, and the backup it
// would have met stays as it is), unless the lot holds records (`lot`, lotHoldsRecords): then a blank
// one is that lot's too and takes its backup's name, so that the backups of a lot are of one
// clearing. The old backups in their way are dated first, all by one stamp,
// that of the first of them (the unit's records', where they are backed up together with the
// diagnosis marks), and the last first: a dating stopped half-way and finished later still finds the
// first old backup at its name, and takes its stamp again.
void placeTogether(const std::vector<Backup>& together, ClearingTurn& turn, std::vector<FinishedMove>& done, bool lot) {
  std::vector<const Backup*> inTheWay;
  for (const Backup& b : together) {
    const std::string aside = files::setAsideName(b.file);
    if (files::entryAt(aside) != Entry::File) continue;
    turn.keep();
    if (!lot && files::removeIfOnly(aside, blankOf(b.file))) continue;
    if (files::entryAt(b.backup) != Entry::File || files::sameRecords(aside, b.backup)) continue;
    if (!files::removeIfOnly(b.backup, blankOf(b.backup))) inTheWay.push_back(&b);
  }
  if (!inTheWay.empty()) {
    const std::optional<std::string> stamp = dateStamp(inTheWay.front()->backup);
    for (auto b = inTheWay.rbegin(); b != inTheWay.rend(); ++b) {
      turn.keep();
      placeUnderDatedName((*b)->backup, (*b)->backup, done, stamp);
    }
  }
  for (const Backup& b : together) placeSetAside(b, turn, done, lot);
}

// What an earlier version's clearing left: an old backup set aside on its way to its dated name goes
// there; where a copy of it lies at a dated name already (under any date: a try stopped once it had
// placed it), only its set-aside name goes.
void finishDating(const std::string& backup, ClearingTurn& turn, std::vector<FinishedMove>& done) {
  const std::string aside = files::setAsideName(backup);
  const Entry set = files::entryAt(aside);
  if (set == Entry::Missing) return;
  if (set != Entry::File) refuse({aside, set});
  turn.keep();
  const std::string folder = folderOf(backup);
  for (const std::string& name : files::namesIn(folder))
    if (datedNameOf(name, backup) && files::sameRecords(aside, folder + "\\" + name)) {
      files::removeName(aside);
      step("removed");
      done.push_back({aside, folder + "\\" + name});
      return;
    }
  placeUnderDatedName(aside, backup, done);
}

// Steps 2 and 3 for a held file: true once it has left its name, renamed to its backup, or set aside
// (`setAside`: steps 4 to 6 follow). A file that holds no records (`blank`) is only set aside: it
// never takes the backup's name, and placing it removes it.
bool moveHeld(files::HeldForMove& held, const Backup& b, bool blank, bool& setAside) {
  if (!g_steps.copyOnly && !blank) {
    const Placed renamed = held.renameWithoutReplacing(b.backup);
    if (renamed == Placed::Moved) {
      step("renamed");
      return true;
    }
    if (renamed == Placed::SourceMissing) return false;
  }
  if (!blank && held.alsoNamed(b.backup)) {
    held.removeFirstName();
    step("renamed");
    return true;
  }
  if (!held.setAside(files::setAsideName(b.file))) return false;
  step("set aside");
  setAside = true;
  return true;
}

// Steps 1 to 3 for the files of `backups` that stand at their names, but those `left` already: every
// one held, then each renamed to its backup or set aside. Each that leaves its name is `left`, and
// told to `leaves` (with whether it was set aside) where it holds records, or moves in a lot that
// does. The caller places what was set aside (placeTogether).
//
// Files that move together move as a lot (a unit's records and its diagnosis marks): where one of
// them holds records, at its name or set aside on its way (`lot` is set, and stays set for the
// clearing's later tries), a blank one goes to its backup with it (its marks of the same term, none
// booked), and the old backup of one that is not there goes to its dated name, under the date the
// old backups of the others take: the backups of a lot are always of one clearing, never the
// records of one term beside the marks of another.
void moveStanding(const std::vector<Backup>& backups, std::vector<bool>& left, ClearingTurn& turn,
                  std::vector<FinishedMove>& done, const std::function<void(size_t, bool)>& leaves, bool& lot) {
  // 1. Every file still at its name held, none where no file is; a file that is a second name (a hard
  // link) of one held before it is that file, held once: holding it again would wait on this very
  // hold for ever.
  std::vector<std::unique_ptr<files::HeldForMove>> held(backups.size());
  std::vector<std::optional<size_t>> secondNameOf(backups.size());
  bool holding = false;
  for (size_t i = 0; i < backups.size(); ++i) {
    const Backup& b = backups[i];
    if (left[i] || !recordsFileExists(b.file)) continue;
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
    if (held[i]->there()) step("locked");
  }
  if (backups.size() > 1) {
    for (size_t i = 0; i < backups.size() && !lot; ++i) {
      const Backup& b = backups[i];
      if (held[i] && held[i]->there()) {
        lot = !held[i]->holdsOnly(blankOf(b.file));
      } else if (!held[i] && !secondNameOf[i]) {
        const std::string aside = files::setAsideName(b.file);
        lot = files::entryAt(aside) == Entry::File && !files::HeldForMove(aside).holdsOnly(blankOf(b.file));
      }
    }
    if (lot) {
      const std::optional<std::string> stamp = dateStamp(backups.front().backup);
      for (size_t i = 0; i < backups.size(); ++i) {
        const Backup& b = backups[i];
        if (left[i] || (held[i] && held[i]->there()) || secondNameOf[i] ||
            files::entryAt(files::setAsideName(b.file)) != Entry::Missing || files::entryAt(b.backup) != Entry::File)
          continue;
        turn.keep();
        if (!files::removeIfOnly(b.backup, blankOf(b.backup))) placeUnderDatedName(b.backup, b.backup, done, stamp);
      }
    }
  }
  for (size_t i = 0; i < backups.size(); ++i) {
    if (!held[i] && !secondNameOf[i]) continue;
    const Backup& b = backups[i];
    turn.keep();
    if (secondNameOf[i]) {
      for (int tries = 0; tries < kMostDatedNames; ++tries) {
        const Placed placed = held[*secondNameOf[i]]->moveSecondName(b.file, b.backup);
        if (placed == Placed::Moved) {
          step("renamed");
          left[i] = true;
          leaves(i, false);
        }
        if (placed != Placed::TargetExists) break;
        dateOldBackup(b.backup, done);
      }
      continue;
    }
    // Something else at the backup's name, or at a dated name the old backup would go to, stops the
    // clearing before the file leaves its name.
    const Entry atBackup = files::entryAt(b.backup);
    if (atBackup != Entry::Missing && atBackup != Entry::File) refuse({b.backup, atBackup});
    if (atBackup == Entry::File && !held[i]->alsoNamed(b.backup))
      if (const std::optional<InTheWay> in = datedNamesInTheWay(b.backup, b.backup)) refuse(*in);
    // A file that holds no records is no records to back up: it leaves its name, and is told as
    // nothing moved.
    const bool blank = !lot && held[i]->holdsOnly(blankOf(b.file));
    bool setAside = false;
    if (!moveHeld(*held[i], b, blank, setAside)) continue;
    left[i] = true;
    if (!blank) leaves(i, setAside);
  }
}

// The files of the records folder whose clearings stopped half-way (stoppedClearings), and whether
// the marker of the turn stands, from the same listings.
std::vector<Backup> stoppedClearingsOf(std::string_view folder, bool& markerStands);

// Whether records of the file (set aside, or at its name) went to its backup.
bool finishedInto(const std::vector<FinishedMove>& done, const Backup& b) {
  const std::string aside = files::setAsideName(b.file);
  return std::any_of(done.begin(), done.end(),
                     [&](const FinishedMove& m) { return (m.from == aside || m.from == b.file) && m.to == b.backup; });
}

// The files of the unit that files moving together belong to, in the order they move: a unit's
// records and its diagnosis marks, as the program names them. Files that are no unit's (the name
// file) are as they are.
std::vector<Backup> wholeUnitOf(const std::vector<Backup>& together) {
  const Backup& first = together.front();
  const std::string folder = recordsFolderOf(first);
  if (!files::sameIgnoringCase(folderOf(first.file), recordsPath(folder, kUnitFolder))) return together;
  const std::string name = nameOf(first.file);
  const std::vector<Backup> unit = unitBackups(folder, upper(name.substr(0, name.rfind('.'))));
  for (const Backup& b : together)
    if (std::none_of(unit.begin(), unit.end(), [&](const Backup& u) { return files::sameIgnoringCase(u.file, b.file); }))
      return together;
  return unit;
}

}  // namespace

std::optional<std::string> keepUnderDatedName(const std::string& winPath) {
  std::vector<FinishedMove> done;
  placeUnderDatedName(winPath, winPath, done);
  if (done.empty()) return std::nullopt;
  return done.back().to;
}

ClearingTurn::ClearingTurn(std::string_view folder) : turn_(recordsPath(folder, kTurnMarker), "clearing") {}

void ClearingTurn::keep() {
  try {
    turn_.keep();
  } catch (const rt::Failure& f) {
    lost_ = lost_ || files::heldElsewhere(f);
    throw;
  }
}

Clearing::Clearing(std::vector<Backup> backups) : backups_(std::move(backups)), left_(backups_.size(), false) {}

Clearing::~Clearing() = default;

std::vector<Backup> Clearing::notMoved() const {
  std::vector<Backup> left;
  for (size_t i = 0; i < backups_.size(); ++i)
    if (!left_[i]) left.push_back(backups_[i]);
  return left;
}

void Clearing::goOn(const std::function<void(const Backup&)>& moved) {
  if (backups_.empty()) return;
  try {
    tryOnce(moved);
  } catch (const rt::Failure&) {
    // A turn another machine took over (this one stopped too long) is taken anew at the next try.
    if (turn_ && turn_->lost()) turn_.reset();
    throw;
  }
}

void Clearing::tryOnce(const std::function<void(const Backup&)>& moved) {
  if (!turn_) turn_.emplace(recordsFolderOf(backups_.front()));
  turn_->keep();
  const auto leaves = [&](size_t i) {
    left_[i] = true;
    moved(backups_[i]);
  };
  // What this clearing set aside in an earlier try, and what a stopped one left, goes to the backups
  // first. A stopped clearing's records are this one's, told as moved now, unless a file booked since
  // stands at their name: that one moves below, and is told then.
  std::vector<FinishedMove> finished;
  copiesLeftGo(backups_, finished);
  const std::vector<FinishedMove> stopped = finishStoppedClearing(waitingOf(backups_, true), *turn_);
  finished.insert(finished.end(), stopped.begin(), stopped.end());
  for (size_t i = 0; i < backups_.size(); ++i)
    if (!left_[i] && finishedInto(finished, backups_[i]) && !recordsFileExists(backups_[i].file)) leaves(i);

  moveStanding(backups_, left_, *turn_, finished, [&](size_t i, bool) { moved(backups_[i]); }, lot_);
  placeTogether(backups_, *turn_, finished, lot_);
}

void backUpTogether(const std::vector<Backup>& backups, const std::function<void(const Backup&)>& moved) {
  Clearing(backups).goOn(moved);
}

bool backUp(const std::string& file, const std::string& backup) {
  bool moved = false;
  backUpTogether({{file, backup}}, [&](const Backup&) { moved = true; });
  return moved;
}

std::vector<FinishedMove> finishStoppedClearing(const std::vector<Backup>& together, ClearingTurn& turn) {
  if (together.empty()) return {};
  const std::vector<Backup> unit = wholeUnitOf(together);
  for (const Backup& b : unit)
    if (const std::optional<InTheWay> in = inTheWayOfFinishing(b)) refuse(*in);
  std::vector<FinishedMove> done;
  turn.keep();
  // The backup folder, removed since the clearing stopped, is made as the clearing makes it: the
  // unit's files that still stand at their names move straight into it.
  for (const Backup& b : unit) ensureFolder(folderOf(b.backup));
  copiesLeftGo(unit, done);
  for (const Backup& b : unit) finishDating(b.backup, turn, done);
  // A unit's files that the stopped clearing would have moved after the first it set aside, and that
  // still stand at their names, move now with it: a unit's records never leave without the marks
  // booked with them. One that it set aside itself, or moved before, stands at its name only as a
  // file booked since, and stays.
  std::vector<bool> left(unit.size(), true);
  bool after = false;
  for (size_t i = 0; i < unit.size(); ++i) {
    const bool waits = files::entryAt(files::setAsideName(unit[i].file)) == Entry::File;
    left[i] = !after || waits;
    after = after || waits;
  }
  std::vector<std::pair<size_t, bool>> standing;  // which moved with it, and whether set aside
  bool lot = false;
  moveStanding(unit, left, turn, done, [&](size_t i, bool setAside) { standing.emplace_back(i, setAside); }, lot);
  placeTogether(unit, turn, done, lot);
  // Each told as it was named: from its name to its backup.
  for (const auto& [i, setAside] : standing) {
    const Backup& b = unit[i];
    if (!setAside) done.push_back({b.file, b.backup});
    for (FinishedMove& m : done)
      if (m.from == files::setAsideName(b.file) && m.to == b.backup) m.from = b.file;
  }
  return done;
}

std::vector<std::vector<Backup>> movingTogether(const std::vector<Backup>& backups) {
  // A unit's files lie in one folder under one name with their own extensions (JYOU31.RF, .RF2).
  const auto stem = [](const Backup& b) {
    const std::string name = lower(b.file);
    return name.substr(0, name.rfind('.'));
  };
  std::vector<std::vector<Backup>> groups;
  for (const Backup& b : backups) {
    const auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return stem(g.front()) == stem(b); });
    if (group == groups.end()) groups.push_back({b});
    else group->push_back(b);
  }
  // The unit's records before its diagnosis marks, as they move.
  for (auto& g : groups)
    std::stable_sort(g.begin(), g.end(), [](const Backup& a, const Backup& b) { return a.file.size() < b.file.size(); });
  return groups;
}

std::vector<FinishedMove> finishStoppedClearings(const std::vector<Backup>& backups) {
  if (backups.empty()) return {};
  ClearingTurn turn(recordsFolderOf(backups.front()));
  std::vector<FinishedMove> done;
  for (const std::vector<Backup>& together : movingTogether(backups)) {
    const std::vector<FinishedMove> more = finishStoppedClearing(together, turn);
    done.insert(done.end(), more.begin(), more.end());
  }
  return done;
}

namespace {
// The files (in lower case) whose set-aside records a reader found and could not finish: read where
// they stand (openForReading) until they are finished. A reader's work given up may still look at
// them on a thread of its own (platform::files::FilesWork) while the screens go on.
struct Unfinished {
  std::mutex mutex;
  std::set<std::string> files;
};
Unfinished& unfinished() {
  static Unfinished files;
  return files;
}
void noteUnfinished(const std::string& file, bool waits) {
  std::lock_guard lock(unfinished().mutex);
  if (waits)
    unfinished().files.insert(lower(file));
  else
    unfinished().files.erase(lower(file));
}
}  // namespace

bool waitsUnfinished(const std::string& file) {
  std::lock_guard lock(unfinished().mutex);
  return unfinished().files.count(lower(file)) > 0;
}

std::vector<FinishedMove> finishStoppedReading(const std::vector<Backup>& backups) {
  const std::vector<Backup> waiting = waitingOf(backups, false);
  for (const Backup& b : backups) noteUnfinished(b.file, false);
  if (waiting.empty()) return {};
  const auto readWhereTheyStand = [&] {
    for (const Backup& b : waiting) noteUnfinished(b.file, true);
    return std::vector<FinishedMove>{};
  };
  try {
    return finishStoppedClearings(waiting);
  } catch (const files::ShareTrouble& f) {
    // A share that takes no writes: the records are read where they stand.
    if (f.trouble() != files::Trouble::ReadOnly) throw;
    return readWhereTheyStand();
  } catch (const files::SomethingElse& f) {
    // Something on the records' way to their backup (a file, a link or a pipe at RFnBack's name, at
    // the backup's or at a dated name; a backup folder that cannot be made where the server hides
    // what stands at its name): the records are read where they stand too, and the clearing says why
    // they cannot move. Only what stands at their own set-aside name is no place to read them from.
    for (const Backup& b : waiting)
      if (files::sameIgnoringCase(f.name(), files::setAsideName(b.file))) throw;
    return readWhereTheyStand();
  }
}

std::vector<FinishedMove> finishStoppedClearings(std::string_view folder, const std::string& unitCode) {
  return finishStoppedReading(unitBackups(folder, unitCode));
}

std::vector<FinishedMove> finishStoppedClearings(std::string_view folder) {
  bool markerStands = false;
  const std::vector<Backup> stopped = stoppedClearingsOf(folder, markerStands);
  if (stopped.empty()) {
    // A turn that a program stopped with, and nothing it left: taken over and ended, where that can
    // be done at once (a clearing at work keeps it; one that stopped elsewhere is waited out by the
    // next that needs the turn).
    if (markerStands) {
      const files::ShortLockTries once(0);
      try {
        ClearingTurn ended(folder);
      } catch (const rt::Failure&) {
      }
    }
    return {};
  }
  return finishStoppedClearings(stopped);
}

std::vector<Backup> stoppedClearings(std::string_view folder) {
  bool markerStands = false;
  return stoppedClearingsOf(folder, markerStands);
}

namespace {

std::vector<Backup> stoppedClearingsOf(std::string_view folder, bool& markerStands) {
  // One listing of the records folder finds the unit folder and the backup folder (whatever their
  // case: no look-up of either by name), the set-aside names of the name file and its backup, and the
  // marker of the turn.
  const std::string units = recordsPath(folder, kUnitFolder), backups = recordsPath(folder, kBackupFolder);
  const Backup nameFiles = nameBackup(folder);
  const std::string marker = nameOf(recordsPath(folder, kTurnMarker));
  std::vector<std::string> unitFiles;  // the unit files whose moves, or their backups', wait
  bool namesWait = false;
  markerStands = false;
  for (const std::string& name : files::namesIn(folder)) {
    markerStands = markerStands || name == marker;
    if (const std::optional<std::string> file = files::setAsideFor(name)) {
      const std::string path = recordsPath(folder, "\\" + *file);
      namesWait = namesWait || files::sameIgnoringCase(path, nameFiles.file) || files::sameIgnoringCase(path, nameFiles.backup);
      continue;
    }
    if (const std::optional<std::string> copied = copyLeftFor(name)) {
      namesWait = namesWait || files::sameIgnoringCase(recordsPath(folder, "\\" + *copied), nameFiles.backup);
      continue;
    }
    const bool unitFolder = files::sameIgnoringCase("\\" + name, kUnitFolder);
    if (!unitFolder && !files::sameIgnoringCase("\\" + name, kBackupFolder)) continue;
    for (const std::string& inside : files::namesIn(unitFolder ? units : backups)) {
      // Named as the program names the unit files, whatever the case it was found in: the backup
      // goes to the name every other machine looks for. A copy left beside a backup is finished
      // with that unit's files.
      std::optional<std::string> file = files::setAsideFor(inside);
      if (!file && !unitFolder) file = copyLeftFor(inside);
      if (file && std::none_of(unitFiles.begin(), unitFiles.end(), [&](const std::string& f) { return files::sameIgnoringCase(f, *file); }))
        unitFiles.push_back(upper(*file));
    }
  }
  std::vector<Backup> stopped;
  for (const std::string& file : unitFiles) stopped.push_back({units + "\\" + file, backups + "\\" + file});
  if (namesWait) stopped.push_back(nameFiles);
  return stopped;
}

}  // namespace

std::string ensureBackupFolder(std::string_view folder) {
  const std::string path = recordsPath(folder, kBackupFolder);
  ensureFolder(path);
  return path;
}

bool recordsFileExists(const std::string& winPath) { return files::entryAt(winPath) != Entry::Missing; }

bool holdsRecords(const std::string& winPath) {
  const Entry there = files::entryAt(winPath);
  if (there != Entry::File) return there != Entry::Missing;
  // Far more than any records file of the program holds; a longer file holds something.
  constexpr size_t kMostBytes = size_t(64) << 20;
  std::optional<std::string> bytes;
  try {
    bytes = files::readBytesWithin(winPath, kMostBytes);
  } catch (const rt::Failure& f) {
    // A machine that writes a record of it now: it holds records.
    if (files::heldElsewhere(f)) return true;
    if (f.number() == rt::err::kNotFound && files::entryAt(winPath) == Entry::Missing) return false;
    throw;
  }
  if (!bytes) return true;
  const Bytes blank = blankOf(winPath);
  for (size_t i = 0; i < bytes->size(); ++i)
    if (uint8_t((*bytes)[i]) != blank[i % blank.size()]) return true;
  return false;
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
    const Entry there = files::entryAt(name);
    if (there != Entry::Folder && there != Entry::Missing) return InTheWay{name, there};
  }
  return std::nullopt;
}

namespace {

// What the moves of one file meet (inTheWay); `fileToo`: the file itself is looked at.
std::optional<InTheWay> inTheWayOf(const Backup& b, bool fileToo) {
  // Where a stopped clearing sets its files aside: a file there is finished, anything else stops it.
  bool waits[2] = {false, false};
  int k = 0;
  for (const std::string& at : {b.file, b.backup}) {
    const std::string aside = files::setAsideName(at);
    const Entry there = files::entryAt(aside);
    if (there != Entry::Missing && there != Entry::File) return InTheWay{aside, there};
    waits[k++] = there == Entry::File;
  }
  const Entry file = fileToo ? files::entryAt(b.file) : Entry::Missing;
  if (file != Entry::Missing && file != Entry::File) return InTheWay{b.file, file};
  if (file == Entry::Missing && !waits[0] && !waits[1]) return std::nullopt;
  const Entry backup = files::entryAt(b.backup);
  if (backup != Entry::Missing && backup != Entry::File) return InTheWay{b.backup, backup};
  if (backup == Entry::File)
    if (std::optional<InTheWay> dated = datedNamesInTheWay(b.backup, b.backup)) return dated;
  if (waits[1])
    if (std::optional<InTheWay> dated = datedNamesInTheWay(b.backup, files::setAsideName(b.backup))) return dated;
  return std::nullopt;
}

}  // namespace

std::optional<InTheWay> inTheWay(const std::vector<Backup>& backups) {
  for (const Backup& b : backups)
    if (std::optional<InTheWay> in = inTheWayOf(b, true)) return in;
  return std::nullopt;
}

std::optional<InTheWay> inTheWayOfFinishing(const Backup& b) {
  // The backup's folder: RFnBack, which the finishing makes where it is missing, or the records
  // folder itself.
  const std::string folder = folderOf(b.backup);
  const Entry there = files::entryAt(folder);
  if (there != Entry::Folder && there != Entry::Missing) return InTheWay{folder, there};
  return inTheWayOf(b, false);
}

std::optional<std::string> copyLeftFor(std::string_view name) {
  // The backup's name ends at its extension, ".RF" or ".RF2": the machine and the process follow.
  const std::string low = lower(std::string(name));
  if (!low.starts_with(".") || !low.ends_with(".tmp")) return std::nullopt;
  for (const std::string_view extension : {".rf2.", ".rf."}) {
    const size_t at = low.find(extension, 1);
    if (at == std::string::npos) continue;
    const std::string backup(name.substr(1, at + extension.size() - 2));
    if (files::temporaryOf(name, backup)) return backup;
  }
  return std::nullopt;
}

bool datedTag(std::string_view tag) {
  const auto digits = [](std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (tag.size() < 15 || !digits(tag.substr(0, 8)) || tag[8] != '-' || !digits(tag.substr(9, 6))) return false;
  if (tag.size() == 15) return true;
  return tag[15] == '_' && digits(tag.substr(16));
}

ClearingStepsForTests::ClearingStepsForTests(bool copyOnly, std::function<void(std::string_view)> afterStep) {
  g_steps = {copyOnly, std::move(afterStep)};
}
ClearingStepsForTests::~ClearingStepsForTests() { g_steps = {}; }

}  // namespace sora::records
