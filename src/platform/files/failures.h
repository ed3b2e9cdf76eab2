#pragma once
// What a failure of the files layer means to the program: a Linux error (errno) becomes an rt::Failure
// carrying the program's error number (63 not found, 72 no such drive, 75 access denied, 64 exists,
// 67 disk full, 55 bad name ...); an error that tells of the share itself (gone, full, read-only,
// without locks, a file kept busy by the server) is a ShareTrouble, which says which; and something
// else standing where a file or folder of the program's belongs is refused as SomethingElse. Every
// source of the layer, and the record files, fail through here.
#include <optional>
#include <string>
#include <string_view>

#include "runtime/failure.h"

namespace sora::platform::files {

// Maps a Linux error (errno) onto the program's error number. An input/output error counts as a
// write fault (67); readErrorNumber makes it a read fault (54).
int errorNumber(int linuxErrno);
int readErrorNumber(int linuxErrno);

// What stands at a path, told by one call that does not follow a link at its end.
enum class Entry { Missing, Folder, Link, File, Other };  // File: a plain file; Other: a pipe, a device ...

// The failure (75) where something else stands at the name of a file or folder of the program's: a
// link, also one that leads nowhere; a folder, a pipe or a device where a file belongs; anything but a
// folder where a folder belongs. It names the path and what stands there, for the screen that says so;
// Missing where nothing can be seen there and yet the name cannot be made (failMaking).
class SomethingElse : public rt::Failure {
public:
  SomethingElse(std::string place, std::string name, Entry there, std::string detail);
  const std::string& name() const { return name_; }
  Entry there() const { return there_; }

private:
  std::string name_;
  Entry there_;
};

// What this account was refused at a file or folder of the records.
enum class Deed { Read, Write };
// The failure (75) of one file or folder that this account may not read or write (a folder: make,
// rename or remove a name in it), though the share is there and takes writes: it names that file or
// folder and what was refused, for the screen that says so. Its access is the administrator's to mend
// (the owner and mode of the records, README); waiting does not mend it.
class Refused : public rt::Failure {
public:
  Refused(std::string place, std::string name, Deed deed, std::string detail);
  const std::string& name() const { return name_; }
  Deed deed() const { return deed_; }

private:
  std::string name_;
  Deed deed_;
};

// The refusal of a link at a file of a folder that every machine writes into (75, with a message that
// says so), and whether a failure is that one.
[[noreturn]] void refuseLink(const char* place, std::string_view winPath);
bool refusedAsLink(const rt::Failure& f);
// The refusal of a pipe, a device or a socket where a file of the program's is read or written.
[[noreturn]] void refuseNonFile(const char* place, std::string_view winPath);

// What a failing share means to whoever uses the records on it. A file server restarts, its network
// drops, its disk fills, it lets go of a file it kept open: each passes, and the same call goes
// through once it has (Away, Full, Busy). A share mounted read-only or without byte-range locks stays
// so until it is mounted anew (ReadOnly, NoLocks).
enum class Trouble {
  Away,      // the folder cannot be reached: the share is gone, the server does not answer
  Full,      // no room is left on the share (or in the user's quota there)
  ReadOnly,  // the share is mounted read-only, or its server refuses every write (EACCES) there
  NoLocks,   // the share keeps no byte-range locks, without which no record is written
  Busy,      // the server keeps the file busy (open elsewhere, where it keeps Windows share modes)
};
// The trouble that a Linux error tells, or none where it tells nothing of the share (a name not
// found, access refused, a bad name ...). A name not found tells of the share only where a file or a
// folder is made in a folder that is not there: failMaking says that.
std::optional<Trouble> troubleOf(int linuxErrno);
// Whether waiting can mend it.
bool passes(Trouble trouble);

// A failure of the share: its error number as errorNumber gives it, and which trouble it is.
class ShareTrouble : public rt::Failure {
public:
  ShareTrouble(int number, std::string place, std::string detail, Trouble trouble);
  Trouble trouble() const { return trouble_; }

private:
  Trouble trouble_;
};
// The failure, as a ShareTrouble Away, of a folder that is not there to be reached (72): the records
// folder, or the folder of a drive, gone with its share. The detail is "<path>: <why>".
[[noreturn]] void failAway(const char* place, std::string_view winPath, std::string_view why);

// --- For the other sources of the files layer

// "<path>: <the system's words for the error>", the detail of a failure.
std::string describe(std::string_view winPath, int linuxErrno);
// Fail with the number of a write (errorNumber) or of a read (readErrorNumber); a folder where a
// file was meant (EISDIR) is refused as SomethingElse. A read refused (EACCES, EPERM) is that file
// Refused to this account. A write so refused is Refused too, naming the file or its folder, whichever
// this account may not write (refusedToAccount); only where its rights let it write both and the
// folder takes no new file all the same is the share read-only (a server that refuses every write
// there).
[[noreturn]] void failWrite(int linuxErrno, const char* place, std::string_view winPath);
[[noreturn]] void failRead(int linuxErrno, const char* place, std::string_view winPath);
// The same where a folder, or a file opened with O_CREAT, is made: a folder that is not there to make
// it in is a share gone away; a file or a pipe at the name of a folder on the way is SomethingElse, and
// so is a name that cannot be made in a folder that stands (SomethingElse with Entry::Missing).
[[noreturn]] void failMaking(int linuxErrno, const char* place, std::string_view winPath);
// Whether a lock call refused tells of a file system that keeps no locks (ENOLCK, EOPNOTSUPP, ENOSYS).
bool locksUnsupported(int linuxErrno);
// A lock refused for a reason other than another machine's lock: a share that keeps no locks
// (locksUnsupported) is NoLocks, others as errorNumber and troubleOf give them.
[[noreturn]] void failLock(int linuxErrno, std::string_view place);

}  // namespace sora::platform::files
