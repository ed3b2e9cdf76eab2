#pragma once
// Clearing records by moving their files into backups: a unit's record files into the folder RFnBack
// of the records folder, the name file to nameBack.RF. A cleared file is gone from its place; the
// storage makes it again, blank, when it is next opened.
//
// The files lie on a drive that every machine of the room books into, so nothing here may lose a
// record: each file moves whole under its exclusive lock (a booking in progress ends first), the
// backup is complete on disk before the file leaves its place, and a backup that is already there is
// never replaced but renamed to a dated name beside it, so the newest backup is always where the
// screen says. A file that holds no records (the screens make and grow one, blank, where none was) is
// no records to back up: it is removed, and the backup it would have met stays where it is.
//
// The steps of a clearing read top to bottom in backup.cpp: every file held, each renamed straight to
// its backup where the share can, else set aside beside its place (the move is made from then on),
// the old backup at the backup's name dated, the set-aside file placed at the backup (or copied there
// across file systems, and its name removed). Only one program of all the machines takes these steps
// at a time: whoever has the records folder's turn (ClearingTurn), which a clearing keeps from its
// first step to its last. A clearing killed, or cut off by its share, after a set-aside leaves the
// records at a name nobody looks at; whoever next has the turn finishes it from where it stopped: the
// next clearing of those files, a screen that reads them (the screens of the records menu, the
// diagnosis sheet, the name list's export), the program's start, soramito-records finish. Each record
// is then in one place: the file, the backup, or a dated backup. The names of the backups stay as
// they are.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/turns.h"
#include "records/common.h"

namespace sora::records {

// The folder of the unit backups within the records folder.
inline constexpr std::string_view kBackupFolder = "\\RFnBack";
// folder\RFnBack, made when it is missing.
std::string ensureBackupFolder(std::string_view folder);

// Whether anything stands at the name of a records file (a link too, also one that leads nowhere).
bool recordsFileExists(const std::string& winPath);
// Whether a records file holds records: a record that is not the blank record of its kind (a file that
// a pupil's start only made and grew holds none, and a clearing removes it rather than back it up).
// Read without waiting for a machine that keeps a record of it (one that does holds records), so
// that a confirmation is never held up; a file that is not there holds none, anything else at its
// name (a link, a folder) is taken as records, for the clearing to meet and name.
bool holdsRecords(const std::string& winPath);

// A records file and the name of its backup.
struct Backup {
  std::string file;
  std::string backup;
};
// A unit's record files with their backups in RFnBack, in the order they move: its ".RF", and for the
// multiplication tables the diagnosis file ".RF2" (the timing file ".RF3" stays).
std::vector<Backup> unitBackups(std::string_view folder, const std::string& unitCode);
// The name file and its backup nameBack.RF beside it.
Backup nameBackup(std::string_view folder);

// The marker of the records folder's turn to move records, in the records folder.
inline constexpr std::string_view kTurnMarker = "\\.clearing";
// The records folder's turn to move records (platform/files/turns.h): waited for as a lock held
// elsewhere is, taken over from a program that stopped with it. Whoever moves a records file to a
// backup, dates a backup or finishes what a stopped clearing left has it, one program at a time.
class ClearingTurn {
public:
  explicit ClearingTurn(std::string_view folder);
  // Before each step: fails with 75 where another machine took the turn over meanwhile.
  void keep();
  // Whether another machine took it over: it is no more this program's.
  bool lost() const { return lost_; }

private:
  platform::files::Turn turn_;
  bool lost_ = false;
};

// A clearing of records files that belong together (a unit's records and the diagnosis marks booked
// with them, or the name file), tried again until it is done, as the clearing screen waits between
// tries for files that another machine keeps. It has the records folder's turn from its first try to
// its end (destroyed), so that no other machine moves what it set aside meanwhile. Every file is held
// whole before any of them moves, so that a file another machine keeps (75) leaves every one of them
// where it was. An old backup is dated only when its file's move meets it, once that file has left
// its name: a clearing given up at a file another machine keeps open has renamed nothing. A backup
// that is a second name of its file (a hard link) is the file itself: its records are in it once, and
// only the file's name goes. A file that is a second name of one before it (the diagnosis file linked
// to the unit's records) is held once, with that one, and its name goes to its own backup. What a
// stopped clearing left set aside of these files is finished first.
class Clearing {
public:
  explicit Clearing(std::vector<Backup> backups);
  ~Clearing();
  // One try, from where the last stopped. `moved` sees each file once, as it leaves its name for
  // its backup for good (renamed there, or set aside on its way: it lies whole in the backup once
  // this try, a later one or whoever finishes it has placed it), and the records that a stopped
  // clearing left set aside, taken as this clearing's. Fails as the steps do: 75 while another machine
  // keeps a file or has the turn, a ShareTrouble, SomethingElse at a name.
  void goOn(const std::function<void(const Backup&)>& moved);
  // The files that have not left their names yet (a file that is not there moves nothing).
  std::vector<Backup> notMoved() const;

private:
  void tryOnce(const std::function<void(const Backup&)>& moved);

  std::vector<Backup> backups_;
  std::vector<bool> left_;
  bool lot_ = false;  // one of its files holds records: they all move, a blank one too
  std::optional<ClearingTurn> turn_;
};

// One try of a clearing of these files (Clearing::goOn); backUp for one file: false when there is
// no such file, and then the backup that is there stays where it is.
void backUpTogether(const std::vector<Backup>& backups, const std::function<void(const Backup&)>& moved);
bool backUp(const std::string& file, const std::string& backup);

// A move that a stopped clearing left half-done, finished: where the records waited (a set-aside
// name, or an old backup that was in the way) and the name they lie at now.
struct FinishedMove {
  std::string from;
  std::string to;  // empty where `from` was removed: a copy that a stopped clearing left of records
                   // that lie whole elsewhere
};
// Finishes what a clearing stopped half-way (killed, or its share gone) left of files that move
// together (movingTogether), with the turn had: an old backup set aside on its way to its dated name
// goes there, records set aside on their way to the backup go there (the old backups in the way to
// their dated names first, under one date), a set-aside file that holds no records goes. The unit's
// files that the stopped clearing had not come to yet and that still stand at their names (JYOU31's
// marks after its records) move with them, so that a unit's two files are finished together. Every
// move made, in order; none when nothing waited, or another machine finished it. What stands in the way
// (inTheWayOfFinishing) is refused as SomethingElse, and the records wait where they are.
std::vector<FinishedMove> finishStoppedClearing(const std::vector<Backup>& together, ClearingTurn& turn);
// These files in the lots that move together: a unit's records with its diagnosis marks (one name,
// two extensions), in the order they move; any other file alone.
std::vector<std::vector<Backup>> movingTogether(const std::vector<Backup>& backups);
// The same for these files, the turn taken first (a failure as ClearingTurn's).
std::vector<FinishedMove> finishStoppedClearings(const std::vector<Backup>& backups);
// The same for a reader of these files, which reads them next: one listing of each folder they lie in
// finds what waits, whatever the case of its name, and only where that waits the turn is taken and
// the rest done. Where the share takes no writes, or something stands on the records' way to their
// backup (RFnBack a file or a link, or a folder that cannot be made there; anything but a file at the
// backup's name), nothing is finished: the records are read where they stand (openForReading).
std::vector<FinishedMove> finishStoppedReading(const std::vector<Backup>& backups);
// Whether the last finishStoppedReading of the file found its records set aside and could not finish
// them (openForReading then looks for them there).
bool waitsUnfinished(const std::string& file);
// finishStoppedReading for a unit's record files (unitBackups).
std::vector<FinishedMove> finishStoppedClearings(std::string_view folder, const std::string& unitCode);
// The same for every file of the records folder: the unit files of RFn and their backups in RFnBack,
// the name file and nameBack.RF. One listing of each of the three folders where nothing waits; a turn
// left by a program that stopped with it is taken over and ended.
std::vector<FinishedMove> finishStoppedClearings(std::string_view folder);
// The files of the records folder whose clearings stopped half-way (a set-aside name of the file, of
// its backup or of an old backup on its way to its dated name, in any case), each once.
std::vector<Backup> stoppedClearings(std::string_view folder);

// What a clearing of unit files meets first in the unit folder RFn or the backup folder RFnBack.
std::optional<InTheWay> unitFoldersInTheWay(std::string_view folder);
// What the backups meet first, in their order, at the names a move reads or writes: the set-aside
// names of the file and of its backup, the file, its backup and, when a backup is there already, the
// dated names it would try for that one, up to the first that is free. A file that is not there and
// waits nowhere set aside moves nothing, and its names are not looked at. Looked at before anything
// moves, so that a clearing which would stop at one of them moves nothing at all; and again where a
// move is refused, to say what came in the way meanwhile.
std::optional<InTheWay> inTheWay(const std::vector<Backup>& backups);
// What the finishing of a stopped clearing of one file meets on its way: the folders (RFnBack a
// link, a file), the set-aside names, the backup and its dated names.
std::optional<InTheWay> inTheWayOfFinishing(const Backup& b);

// A file of the records folder that is about to be replaced whole (the name list before an export)
// kept as an old backup is: renamed to the first of its dated names that is free beside it
// ("name_20250314-103000.txt"), dated by when it was last written. The name it lies at now; none when
// no file stood there.
std::optional<std::string> keepUnderDatedName(const std::string& winPath);

// The backup whose copy a temporary beside it is (files::temporaryOf), as a clearing copies records
// across file systems: ".KA11.RF.<machine>.<process>.<n>.tmp" gives "KA11.RF"; none for any other
// name. A clearing killed while it copied leaves it; only the program that has the records folder's
// turn copies, so that whoever has the turn removes any it finds (the next clearing of those files,
// the start, soramito-records finish).
std::optional<std::string> copyLeftFor(std::string_view name);

// Whether `tag` is the date an old backup is renamed by, "20250314-103000", and from the second on
// with "_<n>" after it.
bool datedTag(std::string_view tag);

// Test hook: while it lives, a clearing sets every file aside and copies it to its backup even where
// it could rename (when copyOnly is set), and calls afterStep after each of its steps: "locked" (a
// file held), "renamed" (a file, or a set-aside one, at its backup), "set aside", "dated" (an old
// backup at its dated name), "copied", "placed", "compared", "removed" (a set-aside name).
class ClearingStepsForTests {
public:
  ClearingStepsForTests(bool copyOnly, std::function<void(std::string_view step)> afterStep);
  ~ClearingStepsForTests();
  ClearingStepsForTests(const ClearingStepsForTests&) = delete;
  ClearingStepsForTests& operator=(const ClearingStepsForTests&) = delete;
};

}  // namespace sora::records
