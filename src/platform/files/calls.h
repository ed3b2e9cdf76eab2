#pragma once
// The file-system calls of the files layer, each one a round trip when the records folder lies on a
// file server. Every such call of the files layer and of recordfile.cpp goes through fscall below, so
// that they can be counted (tests hold a booking to its few calls), slowed down as a server would
// (the room benchmark), refused as a failing share would refuse them (tests and the room
// benchmark) and held as a stalled share holds them (tests), and so that work handed to a thread of
// its own changes nothing once it is given up (FilesWork). Closing a file is counted too: SMB 2 and
// NFS 4 tell the server.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace sora::platform::files {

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

// Test hook: while it lives, a call of `kind` (Open, Lookup or Close) on a path that `which` picks is
// made, and then answered with `linuxErrno` as if it had failed: a FUSE SMB client's answer, a file it
// made on the server told as not made, a look at a name failed for a moment while another client
// changes the folder. An Open is picked only where it may make the file (O_CREAT), and picks a
// folder's making (mkdir) too; a Close by the path its file was opened at. A Change picks a removal
// (unlink, rmdir), which is not made: the client answers from its memory of an earlier look (smbnetfs
// remembers a name not found for seconds, and a failure for a while).
class LostAnswerForTests {
public:
  LostAnswerForTests(CallKind kind, std::function<bool(std::string_view path)> which, int linuxErrno);
  ~LostAnswerForTests();
  LostAnswerForTests(const LostAnswerForTests&) = delete;
  LostAnswerForTests& operator=(const LostAnswerForTests&) = delete;
};

// How a test's lost answer (LostAnswersForTests) comes to a call: not at all, or the call made and
// then answered as failed (the server did it, the answer lost on its way back), or answered as failed
// without being made (the client never sent it, or the server refused it for a moment).
enum class LostAs { None, AfterDoing, WithoutDoing };
// Test hook: while it lives, every file-system call of this process that `which` picks, by its kind
// and the path it names (a call on an open file by the path that file was opened at, a listing by its
// folder), is answered with `linuxErrno` as `which` says. A FUSE SMB client answers so now and then:
// a folder made, a file made or removed, a look, a read or a write told as failed, done or not.
// `which` is asked from every thread that calls, and so must be safe to call so.
class LostAnswersForTests {
public:
  LostAnswersForTests(std::function<LostAs(CallKind kind, std::string_view path)> which, int linuxErrno);
  ~LostAnswersForTests();
  LostAnswersForTests(const LostAnswersForTests&) = delete;
  LostAnswersForTests& operator=(const LostAnswersForTests&) = delete;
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

// While it lives, `notice` is called once, before the first file-system call of this thread that
// begins `after` or more after it began: whoever waits on the share (the wait for records) says so
// within that time even while one try of its calls takes long, the share slow to answer or a lock
// tried again and again. A single call that hangs is told only once it returns. `notice` makes no
// file-system call itself and may not throw: it runs between two calls of whatever the try does.
class WhenCallsTakeLong {
public:
  WhenCallsTakeLong(std::chrono::milliseconds after, std::function<void()> notice);
  ~WhenCallsTakeLong();
  WhenCallsTakeLong(const WhenCallsTakeLong&) = delete;
  WhenCallsTakeLong& operator=(const WhenCallsTakeLong&) = delete;

private:
  std::chrono::steady_clock::time_point at_;
  std::function<void()> notice_;
  WhenCallsTakeLong* outer_;
  friend void noticeIfLong();
};
// Called by every file-system call before it is made: the notice of this thread's WhenCallsTakeLong
// whose time has come.
void noticeIfLong();

// Work of the files layer, and of the records storage on it (files only: no screen, no variable of
// the program's, what it needs held by value), made on a thread of its own, so that whoever hands it
// over goes on while one of its calls blocks (a hard NFS mount while its server restarts, an SMB
// client reconnecting, a stalled disk): the screen that waits for it lives, says why it waits and
// takes the keys. Only such work leaves the program's one thread, and only while it is handed over.
// Work given up goes on alone until the call it waits in comes back, and from then on changes
// nothing: a write, a rename or a link of it fails (ECANCELED) before it is made, and a write made
// across the give-up is told as failed; so its next change fails, and its own failure path lets go
// of what it holds (locks go with its closings; its turn, gates and temporary files are removed) and
// puts back a record it wrote (UndoAfterGivingUp). A process whose window closes meanwhile ends all
// the same: nothing waits for such a call.
class FilesWork {
public:
  explicit FilesWork(std::function<void()> work);
  // Gives the work up unless it has ended.
  ~FilesWork();
  FilesWork(const FilesWork&) = delete;
  FilesWork& operator=(const FilesWork&) = delete;

  // Waits until the work has ended, until a test holds one of its calls (CallHoldForTests), or for
  // `realTime` at most (none: no bound but those two): whether it has ended.
  bool waitEnded(std::optional<std::chrono::milliseconds> realTime);
  // Whether a test holds one of its calls now.
  bool heldForTests() const;
  // Once it has ended: what it threw, thrown here.
  void rethrowFailure() const;
  // Its result goes unused: see above.
  void giveUp();

  // How many works, given up or not, have not ended yet: a test waits for a call given up to come
  // back and for its work to let go.
  static int unfinished();

  struct State;

private:
  std::shared_ptr<State> state_;
};

// Whether this thread does work for a FilesWork, and whether that work has been given up.
bool workOnItsOwnThread();
bool workGivenUp();
// While it lives, work given up may write again: what it puts back of its own writes.
class UndoAfterGivingUp {
public:
  UndoAfterGivingUp();
  ~UndoAfterGivingUp();
  UndoAfterGivingUp(const UndoAfterGivingUp&) = delete;
  UndoAfterGivingUp& operator=(const UndoAfterGivingUp&) = delete;
};

// Test hook: a file server that stalls. While it lives, the first file-system call of this process
// that `which` picks (by its kind, and the path it names or the path of the descriptor it is made
// on) waits, and so does every call picked after it, until release() or until `stall` has passed
// since the first was caught; then each is made, late, as a call to a share that did not answer
// comes back. Held in work handed to a thread of its own, it lets the thread that waits for it look
// at its screen (FilesWork::heldForTests); held in the thread that made it, it blocks that thread.
class CallHoldForTests {
public:
  using Which = std::function<bool(CallKind kind, std::string_view path)>;
  // Unless `toldToTheWork`, the work that made a held call is not told of it (heldForTests), as no
  // work is of a server that does not answer: a screen on the real clock then waits for it as it
  // would for such a server, and reads no keys until its rows are due.
  CallHoldForTests(Which which, std::chrono::milliseconds stall, bool toldToTheWork = true);
  // Releases what it holds, and waits until every call held has gone on.
  ~CallHoldForTests();
  CallHoldForTests(const CallHoldForTests&) = delete;
  CallHoldForTests& operator=(const CallHoldForTests&) = delete;

  // Whether a call waits now.
  bool holding() const;
  // When the first call was caught (the steady clock); none yet.
  std::optional<std::chrono::steady_clock::time_point> caughtAt() const;
  // Lets every call it holds go on, and returns once each has: no work counts as held from then on.
  void release();

  struct State;

private:
  std::shared_ptr<State> state_;
};

// What a failing share refuses, for ShareFaultForTests.
enum class Fault {
  Gone,      // every call but a closing: the share unreachable, its server down or restarting
  Full,      // what needs room: writes, and files and folders made
  ReadOnly,  // whatever changes the share: writes, opening for writing, names made, removed or renamed
  NoLocks,   // every lock call: a file system that keeps no locks
  Busy,      // a file removed or renamed while it is open (here): a server with Windows share modes
  SmbClient,  // a client of such a server that has neither a rename without replacing nor links
              // (smbnetfs, gvfs): Busy as above, with `linuxErrno`, also for a file closed here a
              // moment ago (the client lets go of the server's handle late); renameat2's
              // RENAME_NOREPLACE refused (EINVAL), a link (EPERM), a file made without a name
              // (EOPNOTSUPP); a file made exclusively (O_EXCL) that another made a moment before
              // opened as if made here (the client looks for the name, then makes it plainly)
  ShareModesWithLinks,  // a client of such a server that makes links but has no rename without
                        // replacing: Busy, and RENAME_NOREPLACE refused (EINVAL)
};
// Test hook, and the room benchmark's: while it lives, the file-system calls of this process that
// `fault` refuses fail with `linuxErrno`, as the failing share would answer them. A share that a test
// makes go away for good (Fault::Gone) may say how long the program waits for it to answer again
// before it judges it gone (`judgedGoneAfter`): no waiting brings such a share back, and a real
// share's wait is long enough to outlast an SMB client's moment of refusals. Without it the program
// waits as long as for a real share: a fault lifted within that while is one such moment.
class ShareFaultForTests {
public:
  ShareFaultForTests(Fault fault, int linuxErrno);
  ShareFaultForTests(Fault fault, int linuxErrno, std::chrono::milliseconds judgedGoneAfter);
  ~ShareFaultForTests();
  ShareFaultForTests(const ShareFaultForTests&) = delete;
  ShareFaultForTests& operator=(const ShareFaultForTests&) = delete;

private:
  int previous_;
  int64_t previousWait_;
};
// How long the program waits for a share that does not answer to answer again before it judges it
// gone: `usual`, unless a living ShareFaultForTests says otherwise.
std::chrono::milliseconds judgedGoneAfter(std::chrono::milliseconds usual);
// Whether a ShareFaultForTests lives: such a share lets go of a closed file within a few
// milliseconds, so that waiting for a real server's late let-go would only make the tests slow.
bool shareFaultedForTests();
// Test hook: while it lives, every lock call fails with `linuxErrno` (ENOLCK, EOPNOTSUPP), as on a
// file system that keeps no locks.
class LocksRefusedForTests : public ShareFaultForTests {
public:
  explicit LocksRefusedForTests(int linuxErrno) : ShareFaultForTests(Fault::NoLocks, linuxErrno) {}
};

}  // namespace sora::platform::files

namespace sora::platform::fscall {

int open(const char* path, int flags, mode_t mode = 0);
// The same, where no link may stand anywhere on the path (openat2 with RESOLVE_NO_SYMLINKS): ELOOP
// for a link on the way, ENOSYS where the kernel has no such open.
int openNoLinks(const char* path, int flags, mode_t mode = 0);
int close(int fd);
int stat(const char* path, struct stat* st);
int lstat(const char* path, struct stat* st);
// lstat(2) asked of the file server, whatever the client kept of the name (statx's
// AT_STATX_FORCE_SYNC), as an opening would see the file: whether it changed since it was read, in
// one round trip. Its identity, type, owner, mode, length and times (to the nanosecond).
int lstatFromServer(const char* path, struct statx* st);
// The same, as a struct stat: a client that keeps what it
// saw of a name for a moment (a FUSE client, cifs, NFS) shows there a file or folder that another
// machine removed, or removed and made anew, as the one it saw, its times too. Counted as a look.
int freshStatus(const char* path, struct stat* st);
int fstat(int fd, struct stat* st);
// What the client keeps of an open file, without asking the server (statx's AT_STATX_DONT_SYNC): so
// no round trip, and not counted. Its type and its identity (device and number) are the file's for
// as long as it is open, and so are its owner and group; its length is only what the client saw
// last, and is never taken for the file's: an empty one only says that the file may have just been
// made.
int cachedStatus(int fd, struct stat* st);
int setLock(int fd, int command, struct flock* lock);  // fcntl with a lock command
ssize_t read(int fd, void* buffer, size_t count);
ssize_t write(int fd, const void* buffer, size_t count);
ssize_t pread(int fd, void* buffer, size_t count, off_t at);
ssize_t pwrite(int fd, const void* buffer, size_t count, off_t at);
int fsync(int fd);
int ftruncate(int fd, off_t length);
int fchmod(int fd, mode_t mode);
int futimens(int fd, const struct timespec times[2]);
int access(const char* path, int mode);
// access(2) for this account's effective user and groups (faccessat with AT_EACCESS).
int accessAsAccount(const char* path, int mode);
int fchown(int fd, uid_t owner, gid_t group);
int statFileSystem(const char* path, struct statfs* st);  // statfs: the file system a path lies on
int mkdir(const char* path, mode_t mode);
int unlink(const char* path);
int rmdir(const char* path);
int rename(const char* from, const char* to);
int renameNoReplace(const char* from, const char* to);
int link(const char* from, const char* to);
int linkFd(const char* procFdPath, const char* to);  // linkat following the /proc link
// The names in a folder, each passed to `each`, as the server is asked for them: the folder opened
// (counted as a listing), its entries read a batch at a time until a read brings none (each a read),
// and the folder closed. False, with errno set, when the folder cannot be opened or read.
bool listFolder(const char* path, const std::function<void(std::string_view name)>& each);

}  // namespace sora::platform::fscall
