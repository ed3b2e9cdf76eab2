#pragma once
// Files copied and renamed; and the single steps by which a file of the records folder moves to a
// backup name, each of them whole: a file held (a write in progress ends first), renamed without
// replacing anything, set aside at a name of its own, placed at a name that no file holds, copied
// across file systems, its name removed. Which step follows which, and who may take them, the
// clearing says (records/backup.cpp): the steps never lose a record, wherever they are stopped.
#include <cstddef>
#include <cstdint>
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

// --- The steps of a move to a backup name

// How a step that gives a file a new name ended: it has the name; another file (anything) stands at
// the name, and nothing moved; the file is not there (another machine moved it); or the name lies on
// another file system, where only a copy gets the file there (CopyBeside).
enum class Placed { Moved, TargetExists, SourceMissing, AcrossFileSystems };

// Gives the file `from` the name `to`, replacing nothing: by a rename that replaces nothing, or by a
// second name and the first removed, where the file system has either. Where it has neither (an SMB
// client such as smbnetfs or gvfs), by a plain rename once the name was found free, which such a client
// makes by removing whatever stands at the name first: it replaces nothing only while no other program
// gives files names there meanwhile, that is while the caller has the folder's turn (turns.h). A
// server that keeps the file open elsewhere refuses (a ShareTrouble Busy, nothing moved). A link at
// either name is refused (75), and anything but a plain file at `from`.
Placed placeAt(std::string_view from, std::string_view to);

// Whether `copy` holds the records of `file`: one file under both names (a hard link, which a client
// such as smbnetfs shows as two files), or a copy of it: the same bytes, last written when `file` was
// or later. A copy is known by what it holds, not by keeping the file's time: a client such as
// smbnetfs keeps no time set on a file it writes, so that a copy there is as new as its writing. A
// file of the same bytes last written before `file` is an earlier lot of records that reads alike (the
// same pupil's same runs two terms running), never a copy of it.
bool sameRecords(std::string_view file, std::string_view copy);

// The length of the plain file at the name as the file server has it now, none where no file is:
// the file opened, not only looked up (a client shows what it saw of a name a moment ago, and another
// machine may have moved the file since). A link is refused (75), anything else is SomethingElse.
std::optional<int64_t> lengthAsTheServerHasIt(std::string_view winPath);

// Removes the name of a file whose records lie whole elsewhere; a name that is gone already is no
// failure. A server that still counts a file just closed as open is given a moment (EBUSY).
void removeName(std::string_view winPath);

// Removes the plain file at the name where it holds nothing but `blank` records (every byte that of
// `blank` repeated, a last record held in part too; a file of no bytes holds none): read whole under
// a lock of the whole file, so that a write in progress ends first, and removed under that lock (a
// booking that waits for it then finds the name gone and opens it afresh). True when it was removed
// or no file is there; false when it holds records, and it stays. A link is refused (75).
bool removeIfOnly(std::string_view winPath, const std::vector<uint8_t>& blank);

// A copy of a file across file systems, to be placed at a name there: the file is held whole (a
// write in progress ends first, none starts) while it is copied into a temporary beside the target,
// flushed, with the file's modification time; then placed at the target, as placeAt places, and
// compared in length. A temporary not placed is removed; the hold ends with the copy.
class CopyBeside {
public:
  CopyBeside(std::string_view from, std::string_view to);
  ~CopyBeside();
  CopyBeside(const CopyBeside&) = delete;
  CopyBeside& operator=(const CopyBeside&) = delete;
  // The copy to the target name: Moved, or TargetExists where anything stands there now.
  Placed place();
  // Whether the copy placed holds all the file's bytes: one that does not is removed again, and the
  // share that did not keep them is taken as full (a ShareTrouble Full, tried again when it has
  // room); a share that fails otherwise says that trouble.
  void compare();

  struct Copy;  // the files layer's own

private:
  std::unique_ptr<Copy> copy_;
};

// Whether `name`, in the folder of `target`, is the temporary of a copy to `target` (CopyBeside) or of
// a replacement of it: ".KA11.RF.<machine>.<process>.<n>.tmp" for "KA11.RF", in any case. A program
// killed while it copied leaves it; whoever knows that no copy is at work there removes it.
bool temporaryOf(std::string_view name, std::string_view target);

// The name beside a file at which it waits once it was set aside on its way to a backup:
// "c:\QX\RFn\.KA11.RF.moving" for "c:\QX\RFn\KA11.RF".
std::string setAsideName(std::string_view winPath);
// The file whose set-aside name `name` is, in any case (".KA11.RF.moving" and ".ka11.rf.MOVING" give
// "KA11.RF" and "ka11.rf"), for a listing of a folder (namesIn); none for any other name.
std::optional<std::string> setAsideFor(std::string_view name);

// A file held for a move: open, and all its bytes locked, so that a write in progress on any machine
// has ended and none starts until it is let go (destroyed) or has moved. Files that move together (a
// unit's records and the marks booked with them) are each held before any of them moves, so that none
// moves while another is busy. Fails when the file is not had within the lock retry (75), and refuses
// a link at its name (75).
class HeldForMove {
public:
  explicit HeldForMove(std::string_view from);
  ~HeldForMove();
  HeldForMove(const HeldForMove&) = delete;
  HeldForMove& operator=(const HeldForMove&) = delete;
  // Whether a file was there to hold (none, or another machine moved it away meanwhile).
  bool there() const;
  // Whether the held file holds nothing but `blank` records (removeIfOnly says how it is read).
  bool holdsOnly(const std::vector<uint8_t>& blank) const;
  // Whether the held file is also named at the path (a hard link): then it is no other file to be
  // moved out of the way, nor another file to hold, but the file itself. A client that makes up its
  // own inode numbers (smbnetfs) shows no links: there the server tells, by keeping a file that this
  // program holds under another name from leaving its name; such a hold is let go for the move and
  // taken again when its own file moves.
  bool alsoNamed(std::string_view winPath) const;

  // The held file renamed to `to` while it is held (no write starts before it is done), where the
  // file system renames without replacing anything and nothing stands at `to`. TargetExists where
  // anything stands there (as the kernel says before it asks the file system), AcrossFileSystems
  // where the file system has no such rename or keeps the held file at its name (a server with share
  // modes), SourceMissing where the file is not held (or moved already).
  Placed renameWithoutReplacing(std::string_view to);
  // Where `to` is a second name of the held file (alsoNamed): its records lie there already, once;
  // the first name goes.
  void removeFirstName();
  // The held file leaves its name for `aside`, a name of its own beside it that no file holds (a
  // plain rename then replaces nothing). A server with share modes lets it go only once nobody has it
  // open: the hold is let go first (no write is in progress then, and one that starts meanwhile keeps
  // the file from going: a ShareTrouble Busy, nothing moved). A write that was in progress then ends
  // in the set-aside file. False when the file is gone from its name (another machine moved it).
  bool setAside(std::string_view aside);
  // Another name of the held file (alsoNamed) to a name that no file holds, after the held file
  // moved or before: the records are in the one file, which follows its first name; this name goes
  // to its own target, so that the backups are named as the files were. TargetExists when another
  // file holds `to`; SourceMissing when the name is gone or names another file now.
  Placed moveSecondName(std::string_view name, std::string_view to);

  struct Held;  // the files layer's own

private:
  std::unique_ptr<Held> held_;
};

}  // namespace sora::platform::files
