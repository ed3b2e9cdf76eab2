#pragma once
// Clearing records by moving their files into backups: a unit's record files into the folder RFnBack
// of the records folder, the name file to nameBack.RF. A cleared file is gone from its place; the
// storage makes it again, blank, when it is next opened.
//
// The files lie on a drive that every machine of the room books into, so nothing here may lose a
// record: each file moves whole under its exclusive lock (a booking in progress ends first), the
// backup is complete on disk before the file leaves its place, and a backup that is already there is
// never replaced but renamed to a dated name beside it, so the newest backup is always where the
// screen says.
//
// Where the share cannot rename a file without replacing or while it is open (an SMB client), a file
// is first set aside beside its place (platform/files/moves.h: moveToNew says what a move stopped at
// each step leaves). A clearing killed, or cut off by its share, after that leaves the file at its
// set-aside name (perhaps with its whole copy at the backup's name already); an old backup may wait
// so on its way to its dated name. A name the teacher never looks at: so whatever reads a unit's
// records for him (the screens of the records menu, the diagnosis sheet, the name list's export)
// and the program's start finish that first (finishStoppedClearings), as the next clearing of those
// files does before anything else moves: the old backup to its dated name, then the set-aside
// records to the backup (dating the backup that is there, unless it already holds the same bytes);
// only then are the records booked since at the file's name cleared, as their own backup. Each record
// is then in one place: the file, the backup, or a dated backup. The names of the backups stay as
// they are.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/common.h"

namespace sora::records {

// The folder of the unit backups within the records folder.
inline constexpr std::string_view kBackupFolder = "\\RFnBack";
// folder\RFnBack, made when it is missing.
std::string ensureBackupFolder(std::string_view folder);

// Whether anything stands at the name of a records file (a link too, also one that leads nowhere).
bool recordsFileExists(const std::string& winPath);
// Moves a records file to its backup; false when there is no such file, and then the backup that is
// there stays where it is. A link at the file, at its backup or at the dated name of an old backup is
// refused at once (75, as every link of the records folder is), and nothing moves.
bool backUp(const std::string& file, const std::string& backup);

// A records file and the name of its backup.
struct Backup {
  std::string file;
  std::string backup;
};
// Moves records files that belong together to their backups, as backUp moves one: a unit's records
// and the diagnosis marks booked with them. Every file is held whole before any of them moves, so
// that a file that another machine keeps (75) leaves every one of them where it was. An old backup is
// dated only when its file's move meets it, once that file is had (where the share sets files aside,
// once it has left its name): a clearing given up at a file that another machine keeps open has
// renamed no backup. A stopped clearing's set-aside files are finished first. A backup that is a
// second name of its file (a hard link) is the file itself: its records are in it once, and only the
// file's name goes. A file that is a second name of one before it (the diagnosis file linked to the
// unit's records) is held once, with that one, and its name goes to its own backup. `moved` sees each
// file once it lies whole in its backup; a file that is not there moves nothing.
void backUpTogether(const std::vector<Backup>& backups, const std::function<void(const Backup&)>& moved);
// A move that a stopped clearing left half-done, finished: where the records waited (a set-aside
// name, or an old backup that was in the way) and the name they lie at now.
struct FinishedMove {
  std::string from;
  std::string to;
};
// Finishes what clearings stopped half-way (killed, or their share gone) left of these files: an old
// backup set aside on its way to its dated name goes there, records set aside on their way to the
// backup go there (an old backup in the way to its dated name first). Every move made, in order;
// none when nothing waited. Costs two looks at names per file where nothing waits. Fails as a
// clearing does: 75 while another machine has a file of it, a ShareTrouble, SomethingElse at a name.
std::vector<FinishedMove> finishStoppedClearings(const std::vector<Backup>& backups);
// The same, for a reader of these files: one look at each file's set-aside name, and only where that
// waits the rest (an old backup stopped on its way to its dated name is finished by a clearing, or
// by the whole folder's tidying below).
std::vector<FinishedMove> finishStoppedReading(const std::vector<Backup>& backups);
// finishStoppedReading for a unit's record files (unitBackups).
std::vector<FinishedMove> finishStoppedClearings(std::string_view folder, const std::string& unitCode);
// The same for every file of the records folder: the unit files of RFn and their backups in RFnBack,
// the name file and nameBack.RF. One listing of each of the three folders where nothing waits.
std::vector<FinishedMove> finishStoppedClearings(std::string_view folder);
// The files of the records folder whose clearings stopped half-way (a set-aside name of the file, of
// its backup or of an old backup on its way to its dated name), each once, as that finishes them.
std::vector<Backup> stoppedClearings(std::string_view folder);

// A unit's record files with their backups in RFnBack, in the order they move: its ".RF", and for the
// multiplication tables the diagnosis file ".RF2" (the timing file ".RF3" stays).
std::vector<Backup> unitBackups(std::string_view folder, const std::string& unitCode);
// The name file and its backup nameBack.RF beside it.
Backup nameBackup(std::string_view folder);

// What a clearing of unit files meets first in the unit folder RFn or the backup folder RFnBack.
std::optional<InTheWay> unitFoldersInTheWay(std::string_view folder);
// What the backups meet first, in their order, at the names a move reads or writes: the set-aside
// names of the file and of its backup, the file, its backup and, when a backup is there already, the dated names it would try for that one, up to the
// first that is free. A file that is not there moves nothing, and its names are not looked at. Looked
// at before anything moves, so that a clearing which would stop at one of them moves nothing at all;
// and again where a move is refused, to say what came in the way meanwhile.
std::optional<InTheWay> inTheWay(const std::vector<Backup>& backups);

}  // namespace sora::records
