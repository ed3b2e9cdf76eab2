#include "platform/files/locks.h"

#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <exception>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/calls.h"
#include "platform/files/failures.h"
#include "platform/files/paths.h"

namespace sora::platform::files {

namespace {

// Read by work on a thread of its own (FilesWork) too, which may go on after its give-up.
std::atomic<int> g_lockRetryMs{kLockRetryMs};

bool heldElsewhere(int e) { return e == EAGAIN || e == EACCES; }

// Open-file-description locks belong to one open file, not to the process, so two files open in
// one process exclude each other as two machines do; kernels without them get classic locks.
std::atomic<bool> useOfdLocks{true};

// The bytes [start, start + length) of a file, for a lock of `type` (length 0: to any end).
struct flock lockRange(short type, int64_t start, int64_t length) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = off_t(start);
  fl.l_len = off_t(length);
  return fl;
}

int setLock(int fd, short type, int64_t start, int64_t length) {
  struct flock fl = lockRange(type, start, length);
  if (useOfdLocks) {
    if (fscall::setLock(fd, F_OFD_SETLK, &fl) == 0) return 0;
    if (errno != EINVAL) return errno;
    useOfdLocks = false;
  }
  return fscall::setLock(fd, F_SETLK, &fl) == 0 ? 0 : errno;
}

// The longest pause between two tries of a lock held elsewhere.
constexpr auto kLongestLockPause = std::chrono::milliseconds(20);
static_assert(kWholeFileLetGo > 2 * kLongestLockPause, "a writer waiting for a whole file must see it let go");

// Retries `attempt` (0 done, else an errno) while the lock is held elsewhere, for `retry`. Returns 0,
// or the errno of a file system that keeps no locks; fails with 75 when it is still held at the end.
int retryWhileHeld(std::string_view place, const std::function<int()>& attempt,
                   std::chrono::milliseconds retry = std::chrono::milliseconds(lockRetryMs())) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + retry;
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    const int e = attempt();
    if (e == 0 || locksUnsupported(e)) return e;
    if (e == EINTR) continue;
    if (!heldElsewhere(e)) failLock(e, place);
    if (Clock::now() >= deadline) rt::fail(rt::err::kAccessDenied, std::string(place), std::string(kHeldElsewhere));
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, kLongestLockPause);
  }
}

// 0 when a lock of `type` could be taken now, EAGAIN when another holds a conflicting one, or the
// errno of the test.
int testLock(int fd, short type, int64_t start, int64_t length) {
  struct flock fl = lockRange(type, start, length);
  if (fscall::setLock(fd, useOfdLocks ? F_OFD_GETLK : F_GETLK, &fl) != 0) return errno;
  return fl.l_type == F_UNLCK ? 0 : EAGAIN;
}

}  // namespace

bool heldElsewhere(const rt::Failure& f) {
  return f.number() == rt::err::kAccessDenied && f.detail() == kHeldElsewhere;
}

namespace {
// The file system type that statfs gives every FUSE mount.
constexpr decltype(statfs::f_type) kFuseFileSystem = 0x65735546;
bool g_locksStayHereForTests = false;
}  // namespace

bool locksStayOnThisMachine(std::string_view winFolder) {
  if (g_locksStayHereForTests) return true;
  try {
    struct statfs st {};
    return fscall::statFileSystem(resolve(winFolder).c_str(), &st) == 0 && st.f_type == kFuseFileSystem;
  } catch (const rt::Failure&) {
    return false;  // a drive that is not there: nothing to tell of it
  }
}

LocksStayHereForTests::LocksStayHereForTests() { g_locksStayHereForTests = true; }
LocksStayHereForTests::~LocksStayHereForTests() { g_locksStayHereForTests = false; }

int lockRetryMs() { return g_lockRetryMs; }

ShortLockTries::ShortLockTries(int ms) : previous_(g_lockRetryMs) { g_lockRetryMs = std::min(previous_, ms); }
ShortLockTries::~ShortLockTries() { g_lockRetryMs = previous_; }

RangeLock::RangeLock(int fd, Kind kind, int64_t start, int64_t length, std::string_view place)
    : RangeLock(fd, kind, start, length, place, std::chrono::milliseconds(lockRetryMs())) {}

RangeLock::RangeLock(int fd, Kind kind, int64_t start, int64_t length, std::string_view place,
                     std::chrono::milliseconds retry)
    : fd_(fd), start_(start), length_(length) {
  const int e = retryWhileHeld(
      place, [&] { return setLock(fd, kind == Shared ? F_RDLCK : F_WRLCK, start, length); }, retry);
  held_ = e == 0;
  if (!held_ && kind == Exclusive) failLock(e, place);
}

void waitWhileWholeFileWanted(int fd, std::string_view place) {
  retryWhileHeld(place, [&] { return testLock(fd, F_RDLCK, kWholeFileWantedAt, 1); });
}

namespace {

// A part of a range read under shared locks: [at, at + bytes), whole pieces from the range's start.
struct Range {
  int64_t at, bytes;
};

// Reads a part as readUnderSharedLocks says, a lock held elsewhere tried for `retry` while nothing else
// of the part is read; gives up quietly once `stop` is set (another part failed).
void readPart(int fd, Range part, int64_t piece, std::string_view place,
              const std::function<void(int64_t offset, int64_t bytes)>& read, std::chrono::milliseconds retry,
              const std::atomic<bool>& stop) {
  using Clock = std::chrono::steady_clock;
  // Ranges still to read, the next one last.
  std::vector<Range> todo{part}, held;
  // Only a wait that reads nothing is bounded: a round that read something starts the retry afresh,
  // so that a reader of many records on a slow share is never given up while it gets them.
  auto deadline = Clock::now() + retry;
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    bool readSome = false;
    while (!todo.empty()) {
      if (stop.load(std::memory_order_relaxed)) return;
      const Range r = todo.back();
      todo.pop_back();
      const int e = setLock(fd, F_RDLCK, r.at, r.bytes);
      if (e == 0 || locksUnsupported(e)) {
        struct Unlock {
          int fd;
          Range r;
          bool locked;
          ~Unlock() {
            if (locked) setLock(fd, F_UNLCK, r.at, r.bytes);
          }
        } unlock{fd, r, e == 0};
        read(r.at, r.bytes);
        readSome = true;
        continue;
      }
      if (e == EINTR) {
        todo.push_back(r);
        continue;
      }
      if (!heldElsewhere(e)) failLock(e, place);
      const int64_t pieces = (r.bytes + piece - 1) / piece;
      if (pieces == 1) {
        held.push_back(r);
        continue;
      }
      const int64_t first = pieces / 2 * piece;
      todo.push_back({r.at + first, r.bytes - first});
      todo.push_back({r.at, first});
    }
    if (held.empty()) return;
    if (readSome) {
      pause = std::chrono::milliseconds(1);
      deadline = Clock::now() + retry;
    } else {
      if (Clock::now() >= deadline) rt::fail(rt::err::kAccessDenied, std::string(place), std::string(kHeldElsewhere));
      std::this_thread::sleep_for(pause);
      pause = std::min(pause * 2, kLongestLockPause);
    }
    todo.assign(held.rbegin(), held.rend());
    held.clear();
  }
}

}  // namespace

void readUnderSharedLocks(int fd, int64_t start, int64_t length, int64_t piece, std::string_view place,
                          const std::function<void(int64_t offset, int64_t bytes)>& read, LetGo whole) {
  if (length <= 0) return;
  piece = std::max<int64_t>(piece, 1);
  for (;;) {
    const int e = setLock(fd, F_RDLCK, start, length);
    if (e == 0 || locksUnsupported(e)) {
      struct Unlock {
        int fd;
        int64_t at, bytes;
        bool locked;
        ~Unlock() {
          if (locked) setLock(fd, F_UNLCK, at, bytes);
        }
      } unlock{fd, start, length, e == 0 && whole == LetGo::Unlock};
      read(start, length);
      return;
    }
    if (e == EINTR) continue;
    if (!heldElsewhere(e)) failLock(e, place);
    break;
  }
  // A clearing that wants the whole file gets it first, as from a writer; every range would be refused
  // while it holds the file.
  waitWhileWholeFileWanted(fd, place);
  // The retry in force here, which the parts' threads keep to as this one would.
  const auto retry = std::chrono::milliseconds(lockRetryMs());
  const int64_t pieces = (length + piece - 1) / piece;
  const int64_t parts = std::clamp<int64_t>(pieces / kFewestPiecesAPart, 1, kMostReadingParts);
  const int64_t perPart = (pieces + parts - 1) / parts * piece;
  std::vector<Range> ranges;
  for (int64_t at = start; at < start + length; at += perPart)
    ranges.push_back({at, std::min(perPart, start + length - at)});
  std::atomic<bool> stop{false};
  const auto readOne = [&](Range r) {
    try {
      readPart(fd, r, piece, place, read, retry, stop);
    } catch (...) {
      stop.store(true);
      throw;
    }
  };
  std::vector<std::future<void>> others;
  std::vector<Range> here{ranges.front()};
  for (size_t k = 1; k < ranges.size(); ++k) {
    try {
      others.push_back(std::async(std::launch::async, readOne, ranges[k]));
    } catch (const std::system_error&) {
      here.push_back(ranges[k]);  // no thread to be had: read here, after the others
    }
  }
  std::exception_ptr failed;
  try {
    for (const Range& r : here) readOne(r);
  } catch (...) {
    failed = std::current_exception();
  }
  for (std::future<void>& other : others) {
    // Whoever waits on the share says so while it waits, as between two calls of its own.
    while (other.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) noticeIfLong();
    try {
      other.get();
    } catch (...) {
      if (!failed) failed = std::current_exception();
    }
  }
  if (failed) std::rethrow_exception(failed);
}

RangeLock::~RangeLock() {
  if (held_) setLock(fd_, F_UNLCK, start_, length_);
}

WholeFileLock::WholeFileLock(int fd, std::string_view place) {
  using Clock = std::chrono::steady_clock;
  turn_.emplace(fd, RangeLock::Exclusive, kClearingTurnAt, 1, place);
  const auto deadline = Clock::now() + std::chrono::milliseconds(lockRetryMs());
  const auto window = std::chrono::milliseconds(std::max(1, lockRetryMs() / kWholeFileWindows));
  for (;;) {
    wanted_.emplace(fd, RangeLock::Exclusive, kWholeFileWantedAt, 1, place);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    try {
      whole_.emplace(fd, RangeLock::Exclusive, 0, 0, place, std::min(window, left));
      return;
    } catch (const rt::Failure& f) {
      if (!heldElsewhere(f) || Clock::now() + kWholeFileLetGo >= deadline) throw;
    }
    wanted_.reset();
    std::this_thread::sleep_for(kWholeFileLetGo);
  }
}

}  // namespace sora::platform::files
