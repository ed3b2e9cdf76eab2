#pragma once
// The locks of the records folder: byte ranges of an open file that every machine sharing the folder
// honours, the retry while another machine holds one, and the whole file wanted by a clearing without
// ever failing a booking.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "runtime/failure.h"

namespace sora::platform::files {

// Whether the byte-range locks taken in the folder stay on this machine: the folder lies on a FUSE
// mount (smbnetfs, gvfs, sshfs ...), whose client keeps the locks in this machine's kernel and never
// shows them to the file server, so that another machine that books into the same folder through a
// mount of its own does not see them, nor this one its. One machine alone may keep its records there;
// a room sharing them can lose records. False where it cannot be told (the folder is not there).
bool locksStayOnThisMachine(std::string_view winFolder);
// Test hook: while it lives, every folder is one whose locks stay on this machine.
class LocksStayHereForTests {
public:
  LocksStayHereForTests();
  ~LocksStayHereForTests();
  LocksStayHereForTests(const LocksStayHereForTests&) = delete;
  LocksStayHereForTests& operator=(const LocksStayHereForTests&) = delete;
};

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

// An advisory lock of the bytes [start, start + length) of an open file (length 0: from start to any
// end), held until destroyed. Other machines sharing the folder honour it; so do other open files of
// this process. A lock held elsewhere is retried for the lock retry (or for `retry` when given), then
// fails with 75. On a file system that keeps no locks a shared lock is read without one, and an
// exclusive lock fails (28, a ShareTrouble NoLocks) with a message that says how to mount the folder:
// nothing is written there without its lock.
class RangeLock {
public:
  enum Kind { Shared, Exclusive };
  RangeLock(int fd, Kind kind, int64_t start, int64_t length, std::string_view place);
  RangeLock(int fd, Kind kind, int64_t start, int64_t length, std::string_view place,
            std::chrono::milliseconds retry);
  ~RangeLock();
  RangeLock(const RangeLock&) = delete;
  RangeLock& operator=(const RangeLock&) = delete;
  // The file is closed right after, while the lock is held: the lock goes with the closing, which
  // tells the file server in one round trip what an unlock and a closing tell in two.
  void goesWithClosing() { held_ = false; }

private:
  int fd_;
  int64_t start_;
  int64_t length_;
  bool held_ = false;
};

// Reads the bytes [start, start + length) of an open file, handing each piece to `read` (its offset and
// its bytes) while a shared lock of those bytes is held, so that nothing a writer is writing is read
// half-written. Locks are not queued: a shared lock of a whole block of records, asked while a room
// books, is refused while any one of them is being written, and in a busy room one nearly always is.
// So no lock is waited for here: what is free now is read at once, a range held elsewhere is cut in
// two down to pieces of `piece` bytes (a record, as a writer locks it), and only the pieces still held
// are tried again, after a short pause when a round read nothing. A writer is kept out of its record
// only while that record is read, never while the reader waits for another. A clearing that wants
// the whole file is made way for as writers make way. Fails with 75 when the pieces still held stay
// held for the whole lock retry, no other piece read meanwhile (a machine that hung in the middle of
// a booking); on a file system that keeps no locks the bytes are read without one.
// A range held elsewhere is read in parts side by side (a few threads, each its part as above): every
// try is a round trip to the file server, and one after the other they would keep the reader waiting
// far longer than the writers keep their records; `read` is called from those threads too, each time
// for bytes of its own. A reader alone gets the whole range at once and reads it in this thread; with
// LetGo::ByClosing its lock is then left to the closing of the file, which the caller makes at once.
enum class LetGo { Unlock, ByClosing };
void readUnderSharedLocks(int fd, int64_t start, int64_t length, int64_t piece, std::string_view place,
                          const std::function<void(int64_t offset, int64_t bytes)>& read,
                          LetGo whole = LetGo::Unlock);
// The most parts a range held elsewhere is read in at once, and the fewest pieces a part has.
constexpr int kMostReadingParts = 8;
constexpr int64_t kFewestPiecesAPart = 6;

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
