#pragma once
// Files copied, renamed and moved away: a copy replaces its target whole; a file moved to a backup
// name is never lost on the way, whatever machine writes to it meanwhile and wherever the move is
// killed.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sora::platform::files {

// Overwrites the target, which is replaced whole (written beside it and renamed over it). The source
// lies in a folder that every machine writes into: a link at its name (also one that leads nowhere) is
// refused (75), and so is anything but a plain file, a pipe never waited on. A source longer than
// maxBytes is not read: false, and nothing is copied. Nor is a copy ever written through a link at the
// target's name into whatever it leads to: such a link is refused (75) and left as it is, as is a
// folder, a pipe or a device there.
[[nodiscard]] bool copyFile(std::string_view from, std::string_view to, size_t maxBytes);
// Renames a file or folder; fails with 64 when the target exists.
void moveFile(std::string_view from, std::string_view to);

// How moveToNew ended.
enum class MoveResult { Moved, TargetExists, SourceMissing };
// Moves a file to a name that no file holds, for a backup that must be whole before the file leaves
// its place. The file is held under an exclusive lock of all its bytes first, so that a write in
// progress on any machine ends before it moves. It is renamed where the file system can do that
// without replacing anything, while it is held: no write starts before the move is done. A target
// that is a second name of the file (a hard link) holds its records already, once: only the first
// name goes. An existing target is never replaced: TargetExists, and nothing moves. A file that is
// not there, or that another machine moved away meanwhile, is SourceMissing.
//
// Where the file system has no rename without replacing (an SMB client such as smbnetfs or gvfs, which
// has no links either), or where the server keeps an open file at its name (EBUSY: Windows share
// modes, which count this program's own hold too), the file is set aside: the hold is let go and the
// file renamed, plainly, to a name of its own beside it (setAsideName: a new name, so the rename
// replaces nothing; where another machine has the file open the server refuses, and the failure is
// a ShareTrouble Busy that says so truly, with nothing moved). That rename is the move's commit point:
// the file has left its name, and a new file of that name is a new, blank one. The set-aside file then
// goes to the target: by a rename that replaces nothing, or by a second name and the first removed,
// where the file system has either (the held file itself is never given a second name: a server with
// share modes keeps both names while anybody has it open); else by a plain rename just after the
// target was found free; or, where the target lies on another file system (or for a test), by a copy:
// held, copied into a temporary beside the target, flushed, given the target's name, compared in
// length, and only then is its set-aside name removed (the copy keeps its modification time). A write
// that was in progress when the file was set aside ends in the set-aside file, and so in the backup.
//
// Stopped at any step (a failure, the share gone, the program killed), each record is in one place:
//   before the set-aside: whole at its old place alone (a temporary of a copy is no file of records);
//   set aside, or copied into a temporary: in the set-aside file alone;
//   copy placed or compared: in the set-aside file and its whole copy at the target, the same bytes;
//   renamed or removed: at the target alone.
// finishStoppedMove finishes what is left: the set-aside file goes to the target, or, where the target
// already holds its bytes (or is the same file), only its set-aside name goes. A copy whose length
// fails the comparison is removed again and the failure is a ShareTrouble Full; a check that fails
// for another reason (the share gone) says that trouble. A link, at the file or at the target, is
// refused (75), as at every file of the records folder: nothing moves.
MoveResult moveToNew(std::string_view from, std::string_view to);

// The name beside the file at which a move of it waits once its file was set aside:
// "c:\QX\RFn\.KA11.RF.moving" for "c:\QX\RFn\KA11.RF".
std::string setAsideName(std::string_view winPath);
// Whether a move of the file waits at its set-aside name, stopped after the file was set aside: one
// look at that name, spelt as every machine spells it (no listing of the folder).
bool stoppedMoveWaits(std::string_view winPath);
// The name of the file whose move waits at `name` when that is a set-aside name (".KA11.RF.moving"
// gives "KA11.RF"), for a listing of a folder (namesIn).
std::optional<std::string> setAsideFor(std::string_view name);
// Finishes a move of `from` to `to` that was stopped after its file was set aside: SourceMissing when
// none waits (or another machine finished it meanwhile); TargetExists while another file holds `to`
// (the set-aside file waits on: the caller moves that one on and tries again); Moved once the records
// lie at `to` alone. A move that meets a set-aside file of its own file fails as a file held elsewhere
// (75) until this has finished it.
MoveResult finishStoppedMove(std::string_view from, std::string_view to);

// A file held as moveToNew holds it, for a move to come: open, and all its bytes locked, so that a
// write in progress on any machine has ended and none starts until it is let go (destroyed). Files
// that move together (a unit's records and the marks booked with them) are each held before any of
// them moves, so that none moves while another is busy. Fails as moveToNew does when the file is not
// had within the lock retry (75), and refuses a link at its name (75).
class HeldForMove {
public:
  explicit HeldForMove(std::string_view from);
  ~HeldForMove();
  HeldForMove(const HeldForMove&) = delete;
  HeldForMove& operator=(const HeldForMove&) = delete;
  // Whether a file was there to hold (none, or another machine moved it away meanwhile).
  bool there() const;
  // Whether the held file is also named at the path (a hard link): then it is no other file to be
  // moved out of the way, nor another file to hold, but the file itself. A client that makes up its
  // own inode numbers (smbnetfs) shows no links: there the server tells, by keeping a file that this
  // program holds under another name from leaving its name; such a hold is let go for the move and
  // taken again when its own file moves.
  bool alsoNamed(std::string_view winPath) const;
  // The held file to a name that no file holds, as moveToNew; once moved, SourceMissing. Where the
  // file has to be set aside to move and the target is taken, it stays put (TargetExists), unless
  // `whenTaken` says SetAside: then it is set aside all the same and TargetExists, so that the caller
  // deals with the target (a clearing dates an old backup) only once the file has left its name, that
  // is once nobody else has it open. Set aside and found the target taken, it goes there when tried
  // again after that one was moved on.
  enum class WhenTaken { StayPut, SetAside };
  MoveResult moveToNew(std::string_view to, WhenTaken whenTaken = WhenTaken::StayPut);
  // Another name of the held file (alsoNamed) to a name that no file holds, after the held file
  // moved or before: the records are in the one file, which follows its first name; this name goes
  // to its own target, so that the backups are named as the files were. TargetExists, as moveToNew,
  // when another file holds `to`; SourceMissing when the name is gone or names another file now.
  MoveResult moveSecondName(std::string_view name, std::string_view to);

  struct Held;  // the files layer's own

private:
  std::unique_ptr<Held> held_;
};

// Test hook: while it lives, moveToNew sets the file aside and copies it even where it could rename
// (when copyOnly is set), and calls afterStep after each of its steps: "locked", then "renamed"; or
// "set aside", then "renamed", or "copied", "placed", "compared" and "removed". finishStoppedMove
// calls it too ("removed" where the target holds the file already).
class MoveStepsForTests {
public:
  MoveStepsForTests(bool copyOnly, std::function<void(std::string_view step)> afterStep);
  ~MoveStepsForTests();
  MoveStepsForTests(const MoveStepsForTests&) = delete;
  MoveStepsForTests& operator=(const MoveStepsForTests&) = delete;
};

}  // namespace sora::platform::files
