#pragma once
// Files and folders as the settings name them: Windows paths ("c:\QX\menu.ini") mapped through a drive
// table onto Linux folders, every component found without regard to case. Failures are rt::Failure
// exceptions carrying the program's error numbers (63 not found, 72 no such drive, 75 access denied,
// 64 exists, 67 disk full, 55 bad name ...).
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/failure.h"

namespace sora::platform::files {

// Drive letters to Linux folders. By default c: is the user's home folder (so "c:\QX" is ~/QX) and
// no other letter is mapped. The environment variable SORAMITO_DRIVES adds or replaces letters:
// entries "letter=folder" separated by ";", for example SORAMITO_DRIVES="d=/srv/qx;e=/mnt/share".
// "c=/some/folder" moves c: away from home; "d=" with no folder unmaps d:. Letters are
// case-insensitive; relative folders are taken from the current folder; malformed entries are
// reported on stderr and ignored.
class DriveTable {
public:
  static DriveTable& instance();
  void map(char letter, std::filesystem::path folder);
  void unmap(char letter);
  void clear();
  // The folder of a letter, or empty when unmapped.
  std::filesystem::path folder(char letter) const;
  // Reset to the defaults (home for c:, then the environment).
  void loadDefaults();

private:
  std::map<char, std::filesystem::path> drives_;
};

// Splits a Windows path on "\" (and "/") without ever splitting a double-byte character. Empty
// components (repeated or trailing separators) are dropped, so "c:\QX\\box\" gives c:, QX, box.
std::vector<std::string> splitPath(std::string_view winPath);

// The Linux path of a Windows path: drive letter through the table, every existing component matched
// without regard to case (ASCII letters; an exact match wins), missing components kept as written.
// UNC paths, unmapped drives and drives whose folder is missing fail with 72; a path without a drive
// is taken from the c: drive's root. "." and ".." are applied to the text; a ".." that would leave the
// drive's folder, an empty path and a name with a character Windows forbids (<>:"|?* or a control
// character) fail with 55.
std::filesystem::path resolve(std::string_view winPath);

// A path whose every component was found is kept for the session and used again without a look-up;
// the calls of this layer that then fail as "not found" look it up afresh. forgetResolved drops one
// kept path and says whether there was one; forgetFoundNames (below) drops them all.
bool forgetResolved(std::string_view winPath);

// A name written in another case than the entry on disk is found by listing its folder, once in a
// session: the entry found is reused while it exists. folderListings() counts the listings made so
// far; forgetFoundNames() starts afresh, as a new session would (tests).
uint64_t folderListings();
void forgetFoundNames();

// The file-system calls made so far, by kind: each is a round trip when the records folder lies on a
// file server. Tests count what one booking or one screen costs. A folder listed costs the opening
// of the folder (Listing), a read for each batch of its entries and one more that finds no more
// (Read), and its closing (Close).
enum class CallKind { Open, Close, Lookup, Lock, Read, Write, Change, Listing, Count };
struct CallCounts {
  uint64_t byKind[size_t(CallKind::Count)] = {};
  uint64_t of(CallKind kind) const { return byKind[size_t(kind)]; }
  uint64_t total() const;
};
CallCounts fileSystemCalls();
CallCounts operator-(const CallCounts& after, const CallCounts& before);

// Test hook: while it lives, `beforeCall` sees the kind of every file-system call of this process
// before it is made (a test that stops a program between two calls).
class CallWatchForTests {
public:
  explicit CallWatchForTests(std::function<void(CallKind)> beforeCall);
  ~CallWatchForTests();
  CallWatchForTests(const CallWatchForTests&) = delete;
  CallWatchForTests& operator=(const CallWatchForTests&) = delete;
};

// While it lives, every file-system call of this process waits `perCall` first, as on a slow file
// server (the room benchmark).
class ServerLag {
public:
  explicit ServerLag(std::chrono::microseconds perCall);
  ~ServerLag();
  ServerLag(const ServerLag&) = delete;
  ServerLag& operator=(const ServerLag&) = delete;

private:
  int64_t previous_;
};

// Maps a Linux error (errno) onto the program's error number. An input/output error counts as a
// write fault (67); readErrorNumber makes it a read fault (54).
int errorNumber(int linuxErrno);
int readErrorNumber(int linuxErrno);

// Existence tests answer false for missing paths and for drives that are not there; a bad name (55)
// still fails.
bool exists(std::string_view winPath);        // file or folder
bool folderExists(std::string_view winPath);
// Fails with 75 when the folder (or a file of that name) exists already, 63 when its parent is
// missing.
void makeFolder(std::string_view winPath);
// Overwrites the target, which is replaced whole (written beside it and renamed over it). The source
// lies in a folder that every machine writes into: a link at its name (also one that leads nowhere) is
// refused (75), and so is anything but a plain file, a pipe never waited on. A source longer than
// maxBytes is not read: false, and nothing is copied.
[[nodiscard]] bool copyFile(std::string_view from, std::string_view to, size_t maxBytes);
void removeFile(std::string_view winPath);
// Renames a file or folder; fails with 64 when the target exists.
void moveFile(std::string_view from, std::string_view to);
int64_t fileLength(std::string_view winPath);
// When a file was last written, in seconds since 1970.
int64_t modifiedTime(std::string_view winPath);

// How moveToNew ended.
enum class MoveResult { Moved, TargetExists, SourceMissing };
// Moves a file to a name that no file holds, for a backup that must be whole before the file leaves
// its place. The file is held under an exclusive lock of all its bytes meanwhile, so that a write in
// progress on any machine ends first and none starts before the move is done. It is renamed where the
// file system can do that without replacing anything; else it is copied into a temporary beside the
// target, flushed, given the target's name, compared in length, and only then deleted (the copy keeps
// the file's modification time). An existing target is never replaced: TargetExists, and nothing
// moves. A file that is not there, or that another machine moved away meanwhile, is SourceMissing.
// Killed at any moment, the content is whole at its old place, at the target, or at both. A link, at
// the file or at the target, is refused (75), as at every file of the records folder: nothing moves.
MoveResult moveToNew(std::string_view from, std::string_view to);

// Test hook: while it lives, moveToNew copies even where it could rename (when copyOnly is set) and
// calls afterStep after each of its steps: "locked", then "renamed", or "copied", "placed",
// "compared" and "removed".
class MoveStepsForTests {
public:
  MoveStepsForTests(bool copyOnly, std::function<void(std::string_view step)> afterStep);
  ~MoveStepsForTests();
  MoveStepsForTests(const MoveStepsForTests&) = delete;
  MoveStepsForTests& operator=(const MoveStepsForTests&) = delete;
};

// Text files: CP932 on disk with CR LF line ends, UTF-8 in the program. Reading also accepts LF or a
// lone CR as a line end and ignores an end-of-file mark (Ctrl-Z) at the end. This reader reads the
// whole file, through a link: the program reads its files by the bounded readers below; tests read
// what it wrote with this one.
std::vector<std::string> readLines(std::string_view winPath);
// The lines of a file edited by hand: a line longer than its bound (CP932 bytes, the line end not
// counted) is left out, never decoded or kept, and its number (from 1) noted in tooLong.
struct LimitedLines {
  std::vector<std::string> lines;
  std::vector<size_t> tooLong;
};
// List items of one line: an item ends at a comma or at the line's end; leading blanks and tabs are
// skipped. Quotes are not special: a comma always ends an item.
std::vector<std::string> lineItems(std::string_view line);
// The lines of a small file that is only ever replaced whole, read without a link at its name and
// never past maxBytes: none when the file holds more. A link, also one that leads nowhere, is refused
// (75), and so is anything but a plain file (a folder, a pipe).
std::optional<std::vector<std::string>> readLinesWithin(std::string_view winPath, size_t maxBytes);
// The same for a list edited by hand: a line longer than maxLineBytes is left out and noted (see
// LimitedLines).
std::optional<LimitedLines> readLinesWithin(std::string_view winPath, size_t maxBytes, size_t maxLineBytes);
// The same for a log that appendLines adds to: read under a shared lock of all its bytes, so that it
// waits while another machine appends a line (a file server that keeps the lock of a writer also
// refuses reads of its bytes meanwhile) and never reads half of one. A lock held elsewhere past the
// lock retry is the failure that heldElsewhere tells.
std::optional<std::vector<std::string>> readAppendedLinesWithin(std::string_view winPath, size_t maxBytes);
// The same for the user's own file (the settings): a link at the name is followed, as writeLines
// follows it, and what it leads to is read by the same rules; a link that leads nowhere is not found
// (63).
std::optional<LimitedLines> readOwnLinesWithin(std::string_view winPath, size_t maxBytes, size_t maxLineBytes);
// The bytes of a file named by its path on this machine (a sound, a page of the help), read by the
// rules of readLinesWithin: never through a link at its name, never waited on at a pipe, never past
// maxBytes (none when it holds more).
std::optional<std::string> readFileWithin(const std::filesystem::path& path, size_t maxBytes);
// A new file replacing any old one, written to a temporary file and renamed over it, never left half
// written. A link at the name is followed, so that the link stays and its target is replaced: for the
// user's own files (the settings). A pipe or a device, at the name or where its link leads, is refused
// (75) and left as it is.
void writeLines(std::string_view winPath, const std::vector<std::string>& lines);
// The same for a file of a folder that every machine writes into: a link at the name, also one that
// leads nowhere, is refused (75) and nothing is written, and so is a pipe or a device. A link planted
// after that check is replaced itself, never written through.
void writeLinesWithoutLink(std::string_view winPath, const std::vector<std::string>& lines);
// Appends lines under an exclusive lock, retrying a short while when another machine holds it. The
// lines are added whole or not at all (a write that runs out of room is cut back), and they start
// on a line of their own even after a writer that left half a line. A link is refused (75): logs
// lie in folders that every machine writes into; so is a pipe or a device, never waited on.
void appendLines(std::string_view winPath, const std::vector<std::string>& lines);

// --- Shared with the record files

// A lock held by another machine is retried for this long before the failure 75.
constexpr int kLockRetryMs = 3000;
// The retry in force: kLockRetryMs, unless a ShortLockTries (or a test) has shortened it.
int lockRetryMs();
// The failure's detail when a lock was still held elsewhere at the end of the retry.
inline constexpr std::string_view kHeldElsewhere = "held by another program";
// Whether a failure is that one (75, as an access refused, but worth trying again in a moment).
bool heldElsewhere(const rt::Failure& f);
// While it lives, a lock held elsewhere is tried for at most `ms` (never longer than the retry in
// force) before the failure 75: for a caller that tries again by itself and, between its tries, tells
// its user why he waits and reads his keys.
class ShortLockTries {
public:
  explicit ShortLockTries(int ms);
  ~ShortLockTries();
  ShortLockTries(const ShortLockTries&) = delete;
  ShortLockTries& operator=(const ShortLockTries&) = delete;

private:
  int previous_;
};
// Test hook: the same, so that a test of a lock held elsewhere need not wait the whole retry.
using LockRetryForTests = ShortLockTries;

// Test hook: while it lives, every lock call fails with `linuxErrno` (ENOLCK, EOPNOTSUPP), as on a
// file system that keeps no locks.
class LocksRefusedForTests {
public:
  explicit LocksRefusedForTests(int linuxErrno);
  ~LocksRefusedForTests();
  LocksRefusedForTests(const LocksRefusedForTests&) = delete;
  LocksRefusedForTests& operator=(const LocksRefusedForTests&) = delete;
};

// Opens (flags as for open(2)) a file of a folder that every machine writes into, never through a
// link in its last part: a link, also one that leads nowhere, is refused with 75 and a message
// saying so. Other failures carry their numbers as everywhere.
int openWithoutLink(const std::filesystem::path& path, int flags, const char* place, std::string_view winPath);
// The same for a Windows path, which is looked up afresh when its kept path is not found; `path` is
// the path opened.
int openByName(std::string_view winPath, int flags, const char* place, std::filesystem::path& path);
// What stands at a path, told by one call that does not follow a link at its end.
enum class Entry { Missing, Folder, Link, File, Other };  // File: a plain file; Other: a pipe, a device ...
// The failure (75) where something else stands at the name of a file or folder of the program's: a
// link, also one that leads nowhere; a folder, a pipe or a device where a file belongs; anything but a
// folder where a folder belongs. It names the path and what stands there, for the screen that says so.
class SomethingElse : public rt::Failure {
public:
  SomethingElse(std::string place, std::string name, Entry there, std::string detail);
  const std::string& name() const { return name_; }
  Entry there() const { return there_; }

private:
  std::string name_;
  Entry there_;
};
// The refusal of a link at a file of such a folder (75, with a message that says so), and whether a
// failure is that one.
[[noreturn]] void refuseLink(const char* place, std::string_view winPath);
bool refusedAsLink(const rt::Failure& f);
// The refusal of a pipe, a device or a socket where a file of the program's is read or written.
[[noreturn]] void refuseNonFile(const char* place, std::string_view winPath);
Entry entryAt(std::string_view winPath);
// The same for a path of this machine, as readFileWithin names a file.
Entry entryAtPath(const std::filesystem::path& path);
// Refuses (75) anything but a plain file at a name where one is written whole, before anything is
// done: a link, also one that leads nowhere (refuseLink's refusal), a folder, a pipe or a device.
// Nothing at the name passes.
void refuseUnlessFile(const char* place, std::string_view winPath);
// What a link at the path leads to, or what stands there when it is no link: Missing for a link that
// leads nowhere, never Link.
Entry entryBehindLink(std::string_view winPath);

// An advisory lock of the bytes [start, start + length) of an open file (length 0: from start to any
// end), held until destroyed. Other machines sharing the folder honour it; so do other open files of
// this process. A lock held elsewhere is retried for the lock retry (or for `retry` when given), then
// fails with 75. On a file system that keeps no locks a shared lock is read without one, and an
// exclusive lock fails (28) with a message that says how to mount the folder: nothing is written there
// without its lock.
class RangeLock {
public:
  enum Kind { Shared, Exclusive };
  RangeLock(int fd, Kind kind, int64_t start, int64_t length, std::string_view place);
  RangeLock(int fd, Kind kind, int64_t start, int64_t length, std::string_view place,
            std::chrono::milliseconds retry);
  ~RangeLock();
  RangeLock(const RangeLock&) = delete;
  RangeLock& operator=(const RangeLock&) = delete;

private:
  int fd_;
  int64_t start_;
  int64_t length_;
  bool held_ = false;
};

// Whoever needs a whole file of the records folder for a moment (a clearing that moves it away)
// holds this byte, far beyond any file's end, while it asks for the whole file; writers of single
// records wait while it is held (waitWhileWholeFileWanted). Locks are not queued, so without it a
// room that books without pause would always hold some record and the whole file would never come
// free.
constexpr int64_t kWholeFileWantedAt = (int64_t(1) << 40) + 1;
// Waits, as a lock held elsewhere is waited for, while another holds kWholeFileWantedAt of the file;
// fails with 75 when it is held past the lock retry.
void waitWhileWholeFileWanted(int fd, std::string_view place);

// The whole of an open file, locked exclusively for a moment, by the rule above; held until destroyed.
// A record can stay locked for long: a machine that hangs in the middle of a booking keeps its lock
// until the file server lets it go. Had the whole file been wanted all the while it is asked for, every
// writer of the room would wait that long and fail with 75, each ending a pupil's program, for a
// clearing that gets nothing. So it is wanted only in windows, kWholeFileWindows of them to a lock
// retry, and let go for kWholeFileLetGo between them, long enough for the writers waiting at the byte to
// see it free and pass. A writer then waits at most about one window, far within its own lock retry:
// no clearing ever fails a booking. One asking for the whole file takes kClearingTurnAt first, so that
// two of them never fill each other's pauses. Fails with 75 when the file is not had within the lock
// retry (nothing is then held).
constexpr int64_t kClearingTurnAt = kWholeFileWantedAt + 1;
constexpr int kWholeFileWindows = 6;
constexpr std::chrono::milliseconds kWholeFileLetGo{60};
class WholeFileLock {
public:
  WholeFileLock(int fd, std::string_view place);
  WholeFileLock(const WholeFileLock&) = delete;
  WholeFileLock& operator=(const WholeFileLock&) = delete;

private:
  // Released in the reverse order.
  std::optional<RangeLock> turn_;
  std::optional<RangeLock> wanted_;
  std::optional<RangeLock> whole_;
};

}  // namespace sora::platform::files
