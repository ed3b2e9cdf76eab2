#include "platform/files/calls.h"

#include <dirent.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace sora::platform {

namespace {

std::atomic<uint64_t> g_calls[size_t(files::CallKind::Count)];
std::atomic<int64_t> g_lagMicroseconds{0};
// A test's fault: the Fault and its errno in one word (fault * 65536 + errno), 0 when none.
std::atomic<int> g_fault{0};
// The wait in milliseconds before a share that does not answer is judged gone, where a test's fault
// sets one; -1 otherwise.
std::atomic<int64_t> g_judgedGoneAfterMs{-1};
std::function<void(files::CallKind)> g_watch;  // a test's, set while no other thread calls
// A test's lost answers (LostAnswerForTests), set while no other thread calls.
struct LostAnswers {
  files::CallKind kind = files::CallKind::Count;
  std::function<bool(std::string_view)> which;
  int linuxErrno = 0;
  std::vector<std::pair<int, std::string>> opened;  // the descriptors opened, by path, for a Close
};
LostAnswers g_lost;

// A test's lost answers of every kind (LostAnswersForTests), and the paths its files were opened at.
struct ManyLost {
  std::function<files::LostAs(files::CallKind, std::string_view)> which;
  int linuxErrno = 0;
  std::mutex mutex;
  std::vector<std::pair<int, std::string>> opened;
};
std::atomic<ManyLost*> g_many{nullptr};

// How a test's lost answer comes to a call of `kind` on `path`.
files::LostAs lostAs(files::CallKind kind, const char* path) {
  ManyLost* const many = g_many.load(std::memory_order_acquire);
  if (many == nullptr || path == nullptr) return files::LostAs::None;
  return many->which(kind, path);
}
// The same for a call on an open file, by the path it was opened at.
files::LostAs lostAsAt(files::CallKind kind, int fd) {
  ManyLost* const many = g_many.load(std::memory_order_acquire);
  if (many == nullptr) return files::LostAs::None;
  std::string path;
  {
    std::lock_guard lock(many->mutex);
    for (const auto& [at, name] : many->opened)
      if (at == fd) path = name;
  }
  return path.empty() ? files::LostAs::None : many->which(kind, path);
}
void noteOpenedAt(int fd, const char* path) {
  ManyLost* const many = g_many.load(std::memory_order_acquire);
  if (many == nullptr || fd < 0) return;
  std::lock_guard lock(many->mutex);
  std::erase_if(many->opened, [&](const auto& o) { return o.first == fd; });
  many->opened.emplace_back(fd, path);
}
void forgetOpenedAt(int fd) {
  ManyLost* const many = g_many.load(std::memory_order_acquire);
  if (many == nullptr) return;
  std::lock_guard lock(many->mutex);
  std::erase_if(many->opened, [&](const auto& o) { return o.first == fd; });
}
// Makes a call (one that returns -1 with errno on failure) as a test's lost answer says: not at all,
// or made and then answered as failed.
template <typename Call>
auto answered(files::LostAs how, Call call) -> decltype(call()) {
  if (how == files::LostAs::WithoutDoing) {
    errno = g_many.load()->linuxErrno;
    return -1;
  }
  const auto result = call();
  if (how == files::LostAs::AfterDoing && result >= 0) {
    errno = g_many.load()->linuxErrno;
    return -1;
  }
  return result;
}

// The errno that a call made on `path` is answered with instead of its own, or 0.
int lostAnswer(files::CallKind kind, const char* path) {
  if (g_lost.kind != kind || path == nullptr || !g_lost.which(path)) return 0;
  return g_lost.linuxErrno;
}

// The work this thread does for a FilesWork, and whether it puts back what it wrote after its give-up.
thread_local files::FilesWork::State* t_work = nullptr;
thread_local int t_undoing = 0;

// A test's stalled share (CallHoldForTests), while one lives.
std::mutex g_holdMutex;
std::shared_ptr<files::CallHoldForTests::State> g_hold;

void holdIfPicked(files::CallKind kind, const char* path, int fd);

// One call on its way to the file system: counted, held where a test stalls the share, and delayed
// where a benchmark asks for a server's lag. `path` is the path it names, `fd` the descriptor it is
// made on (-1: none).
void toServer(files::CallKind kind, const char* path = nullptr, int fd = -1) {
  files::noticeIfLong();
  g_calls[size_t(kind)].fetch_add(1, std::memory_order_relaxed);
  if (g_watch) g_watch(kind);
  holdIfPicked(kind, path, fd);
  if (const int64_t lag = g_lagMicroseconds.load(std::memory_order_relaxed); lag > 0)
    std::this_thread::sleep_for(std::chrono::microseconds(lag));
}

// Whether this thread's work was given up and does not put back what it wrote: a change it would
// make now is not made.
bool changeRefused() { return t_work != nullptr && files::workGivenUp() && t_undoing == 0; }

// A change refused to work given up.
int canceled() {
  errno = ECANCELED;
  return -1;
}

// The answer of a write: one that landed after its work was given up is told as failed, so that its
// writer puts back what stood there.
ssize_t landed(ssize_t written) {
  if (written >= 0 && changeRefused()) return canceled();
  return written;
}

// Whether a test's fault is an SMB client's ways.
bool smbClient() {
  return g_fault.load(std::memory_order_relaxed) / 65536 - 1 == int(files::Fault::SmbClient);
}

// What a call does to the share, as far as a failing share refuses it.
enum class Effect { Look, OpenForWriting, Write, Make, MakeUnnamed, Remove, RenameNoReplace, Link, Change, Lock };

// Whether the file at the path is open in this process: a server with Windows share modes keeps it
// from being removed or renamed meanwhile.
bool openHere(const char* path) {
  struct stat named {};
  if (path == nullptr || ::lstat(path, &named) != 0) return false;
  DIR* fds = ::opendir("/proc/self/fd");
  if (fds == nullptr) return false;
  bool open = false;
  while (const dirent* e = ::readdir(fds)) {
    struct stat held {};
    const int fd = std::atoi(e->d_name);
    if (e->d_name[0] != '.' && fd != ::dirfd(fds) && ::fstat(fd, &held) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino && S_ISREG(held.st_mode))
      open = true;
  }
  ::closedir(fds);
  return open;
}

// A FUSE client of a server with share modes lets go of the server's handle of a file a moment after
// the closing returned (it releases the handle on its own time): meanwhile the server counts the file
// open. The files closed here lately, for a client that does so.
constexpr auto kLetGoLate = std::chrono::milliseconds(5);
struct Closed {
  dev_t device;
  ino_t number;
  std::chrono::steady_clock::time_point at;
};
std::mutex g_closedMutex;
std::vector<Closed> g_closed;

void noteClosing(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return;
  const auto now = std::chrono::steady_clock::now();
  std::lock_guard lock(g_closedMutex);
  std::erase_if(g_closed, [&](const Closed& c) { return now - c.at > kLetGoLate; });
  g_closed.push_back({st.st_dev, st.st_ino, now});
}

bool closedJustNow(const char* path) {
  struct stat named {};
  if (path == nullptr || ::lstat(path, &named) != 0) return false;
  const auto now = std::chrono::steady_clock::now();
  std::lock_guard lock(g_closedMutex);
  for (const Closed& c : g_closed)
    if (c.device == named.st_dev && c.number == named.st_ino && now - c.at <= kLetGoLate) return true;
  return false;
}

// The errno with which the share refuses the call, or 0 when it lets it through.
int refusal(files::Fault fault, int linuxErrno, Effect effect, const char* path) {
  using files::Fault;
  const auto refusedIf = [&](bool refused) { return refused ? linuxErrno : 0; };
  const bool removes = effect == Effect::Remove || effect == Effect::RenameNoReplace;
  const bool makes = effect == Effect::Make || effect == Effect::MakeUnnamed || effect == Effect::Link;
  switch (fault) {
    case Fault::Gone: return linuxErrno;
    case Fault::Full: return refusedIf(effect == Effect::Write || makes);
    case Fault::ReadOnly: return refusedIf(effect != Effect::Look && effect != Effect::Lock);
    case Fault::NoLocks: return refusedIf(effect == Effect::Lock);
    // An SMB client refuses what share modes with links refuse, and that refuses what a busy file does.
    case Fault::SmbClient:
      if (effect == Effect::Link) return EPERM;
      if (effect == Effect::MakeUnnamed) return EOPNOTSUPP;
      if (effect == Effect::RenameNoReplace) return EINVAL;
      if (removes && closedJustNow(path)) return linuxErrno;
      [[fallthrough]];
    case Fault::ShareModesWithLinks:
      if (effect == Effect::RenameNoReplace) return EINVAL;
      [[fallthrough]];
    case Fault::Busy: return refusedIf(removes && openHere(path));
  }
  return 0;
}

// Makes `call` fail with the errno of a test's fault that refuses it; `path` is the name it removes.
template <typename Call>
auto unlessFaulted(Effect effect, Call call, const char* path = nullptr) -> decltype(call()) {
  const int word = g_fault.load(std::memory_order_relaxed);
  if (word != 0) {
    if (const int e = refusal(files::Fault(word / 65536 - 1), word % 65536, effect, path); e != 0) {
      errno = e;
      return -1;
    }
  }
  return call();
}

// What opening with `flags` does: a file that is not there yet is made.
Effect openingEffect(const char* path, int flags) {
#ifdef O_TMPFILE
  if ((flags & O_TMPFILE) == O_TMPFILE) return Effect::MakeUnnamed;
#endif
  if ((flags & O_CREAT) && g_fault.load(std::memory_order_relaxed) != 0 && ::access(path, F_OK) != 0)
    return Effect::Make;
  return (flags & (O_WRONLY | O_RDWR)) ? Effect::OpenForWriting : Effect::Look;
}

}  // namespace

namespace files {

ShareFaultForTests::ShareFaultForTests(Fault fault, int linuxErrno)
    : previous_(g_fault.exchange((int(fault) + 1) * 65536 + linuxErrno)),
      previousWait_(g_judgedGoneAfterMs.exchange(-1)) {}
ShareFaultForTests::ShareFaultForTests(Fault fault, int linuxErrno, std::chrono::milliseconds judgedGoneAfter)
    : previous_(g_fault.exchange((int(fault) + 1) * 65536 + linuxErrno)),
      previousWait_(g_judgedGoneAfterMs.exchange(judgedGoneAfter.count())) {}
ShareFaultForTests::~ShareFaultForTests() {
  g_judgedGoneAfterMs.store(previousWait_);
  g_fault.store(previous_);
}
std::chrono::milliseconds judgedGoneAfter(std::chrono::milliseconds usual) {
  const int64_t set = g_judgedGoneAfterMs.load(std::memory_order_relaxed);
  return set < 0 ? usual : std::chrono::milliseconds(set);
}
bool shareFaultedForTests() { return g_fault.load(std::memory_order_relaxed) != 0; }

CallCounts fileSystemCalls() {
  CallCounts counts;
  for (size_t k = 0; k < size_t(CallKind::Count); ++k) counts.byKind[k] = g_calls[k].load(std::memory_order_relaxed);
  return counts;
}

uint64_t CallCounts::total() const {
  uint64_t sum = 0;
  for (uint64_t n : byKind) sum += n;
  return sum;
}

CallCounts operator-(const CallCounts& after, const CallCounts& before) {
  CallCounts d;
  for (size_t k = 0; k < size_t(CallKind::Count); ++k) d.byKind[k] = after.byKind[k] - before.byKind[k];
  return d;
}

ServerLag::ServerLag(std::chrono::microseconds perCall) : previous_(g_lagMicroseconds.load()) {
  g_lagMicroseconds.store(perCall.count());
}
ServerLag::~ServerLag() { g_lagMicroseconds.store(previous_); }

LostAnswerForTests::LostAnswerForTests(CallKind kind, std::function<bool(std::string_view)> which, int linuxErrno) {
  g_lost = {kind, std::move(which), linuxErrno, {}};
}
LostAnswerForTests::~LostAnswerForTests() { g_lost = {}; }

LostAnswersForTests::LostAnswersForTests(std::function<LostAs(CallKind, std::string_view)> which, int linuxErrno) {
  auto* many = new ManyLost;
  many->which = std::move(which);
  many->linuxErrno = linuxErrno;
  delete g_many.exchange(many);
}
LostAnswersForTests::~LostAnswersForTests() { delete g_many.exchange(nullptr); }

namespace {
thread_local WhenCallsTakeLong* t_noticeWhenLong = nullptr;
}  // namespace

WhenCallsTakeLong::WhenCallsTakeLong(std::chrono::milliseconds after, std::function<void()> notice)
    : at_(std::chrono::steady_clock::now() + after), notice_(std::move(notice)), outer_(t_noticeWhenLong) {
  t_noticeWhenLong = this;
}
WhenCallsTakeLong::~WhenCallsTakeLong() { t_noticeWhenLong = outer_; }

void noticeIfLong() {
  WhenCallsTakeLong* const w = t_noticeWhenLong;
  if (w == nullptr || !w->notice_ || std::chrono::steady_clock::now() < w->at_) return;
  const std::function<void()> notice = std::move(w->notice_);
  w->notice_ = nullptr;
  notice();
}

// --- Work on a thread of its own

struct FilesWork::State {
  std::function<void()> work;
  std::mutex mutex;
  std::condition_variable changed;
  bool ended = false;
  int held = 0;  // calls of it a test holds now
  std::atomic<bool> givenUp{false};
  std::exception_ptr failure;
};

namespace {

std::atomic<int> g_unfinishedWorks{0};

void runWork(const std::shared_ptr<FilesWork::State>& s) {
  t_work = s.get();
  try {
    s->work();
  } catch (...) {
    s->failure = std::current_exception();
  }
  // What the work held by value goes here, where it was used.
  s->work = nullptr;
  t_work = nullptr;
  g_unfinishedWorks.fetch_sub(1);
  {
    std::lock_guard lock(s->mutex);
    s->ended = true;
  }
  s->changed.notify_all();
}

// A call of this thread's work that a test holds, or no longer holds: whoever waits for the work
// looks at it.
void noteHeld(int change) {
  FilesWork::State* const s = t_work;
  if (s == nullptr) return;
  {
    std::lock_guard lock(s->mutex);
    s->held += change;
  }
  s->changed.notify_all();
}

}  // namespace

FilesWork::FilesWork(std::function<void()> work) : state_(std::make_shared<State>()) {
  state_->work = std::move(work);
  g_unfinishedWorks.fetch_add(1);
  try {
    // Detached: nothing waits for a call that never comes back, not even the end of the process.
    std::thread([s = state_] { runWork(s); }).detach();
  } catch (const std::system_error&) {
    runWork(state_);  // no thread to be had: the work is made here
  }
}

FilesWork::~FilesWork() {
  std::lock_guard lock(state_->mutex);
  if (!state_->ended) state_->givenUp = true;
}

bool FilesWork::waitEnded(std::optional<std::chrono::milliseconds> realTime) {
  std::unique_lock lock(state_->mutex);
  const auto settled = [&] { return state_->ended || state_->held > 0; };
  if (realTime)
    state_->changed.wait_for(lock, *realTime, settled);
  else
    state_->changed.wait(lock, settled);
  return state_->ended;
}

bool FilesWork::heldForTests() const {
  std::lock_guard lock(state_->mutex);
  return state_->held > 0;
}

void FilesWork::rethrowFailure() const {
  std::lock_guard lock(state_->mutex);
  if (state_->ended && state_->failure) std::rethrow_exception(state_->failure);
}

void FilesWork::giveUp() { state_->givenUp = true; }

int FilesWork::unfinished() { return g_unfinishedWorks.load(); }

bool workOnItsOwnThread() { return t_work != nullptr; }
bool workGivenUp() { return t_work != nullptr && t_work->givenUp.load(); }

UndoAfterGivingUp::UndoAfterGivingUp() { ++t_undoing; }
UndoAfterGivingUp::~UndoAfterGivingUp() { --t_undoing; }

// --- A stalled share

struct CallHoldForTests::State {
  Which which;
  std::chrono::milliseconds stall;
  std::mutex mutex;
  std::condition_variable changed;
  std::optional<std::chrono::steady_clock::time_point> caught;
  bool released = false;
  int waiting = 0;
  bool toldToTheWork = true;
};

CallHoldForTests::CallHoldForTests(Which which, std::chrono::milliseconds stall, bool toldToTheWork)
    : state_(std::make_shared<State>()) {
  state_->which = std::move(which);
  state_->stall = stall;
  state_->toldToTheWork = toldToTheWork;
  std::lock_guard lock(g_holdMutex);
  g_hold = state_;
}

CallHoldForTests::~CallHoldForTests() {
  {
    std::lock_guard lock(g_holdMutex);
    if (g_hold == state_) g_hold = nullptr;
  }
  release();
}

bool CallHoldForTests::holding() const {
  std::lock_guard lock(state_->mutex);
  return state_->waiting > 0;
}

std::optional<std::chrono::steady_clock::time_point> CallHoldForTests::caughtAt() const {
  std::lock_guard lock(state_->mutex);
  return state_->caught;
}

void CallHoldForTests::release() {
  std::unique_lock lock(state_->mutex);
  state_->released = true;
  state_->changed.notify_all();
  // Until the threads it held have woken, their works would still count as held, and a screen on
  // the test back end's clock, which runs on while a call is held, would run it far past the stall.
  state_->changed.wait(lock, [&] { return state_->waiting == 0; });
}

CallWatchForTests::CallWatchForTests(std::function<void(CallKind)> beforeCall) { g_watch = std::move(beforeCall); }
CallWatchForTests::~CallWatchForTests() { g_watch = nullptr; }

}  // namespace files

namespace {

// The path of an open descriptor, as the test's hold picks calls by path.
std::string pathOf(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char target[4096];
  const ssize_t n = ::readlink(link, target, sizeof target);
  return n > 0 ? std::string(target, size_t(n)) : std::string();
}

void holdIfPicked(files::CallKind kind, const char* path, int fd) {
  std::shared_ptr<files::CallHoldForTests::State> hold;
  {
    std::lock_guard lock(g_holdMutex);
    hold = g_hold;
  }
  if (!hold) return;
  const std::string named = path != nullptr ? std::string(path) : fd >= 0 ? pathOf(fd) : std::string();
  if (!hold->which(kind, named)) return;
  std::unique_lock lock(hold->mutex);
  if (hold->released) return;
  if (!hold->caught) hold->caught = std::chrono::steady_clock::now();
  ++hold->waiting;
  if (hold->toldToTheWork) files::noteHeld(1);
  hold->changed.notify_all();
  hold->changed.wait_until(lock, *hold->caught + hold->stall, [&] { return hold->released; });
  --hold->waiting;
  if (hold->toldToTheWork) files::noteHeld(-1);
  hold->changed.notify_all();
}

// What statx told of a file as a struct stat: its identity, type, owner, mode and length (the times
// are the caller's to take where it asked for them).
void asStat(const struct statx& sx, struct stat* st) {
  *st = {};
  st->st_dev = makedev(sx.stx_dev_major, sx.stx_dev_minor);
  st->st_ino = sx.stx_ino;
  st->st_mode = sx.stx_mode;
  st->st_nlink = sx.stx_nlink;
  st->st_uid = sx.stx_uid;
  st->st_gid = sx.stx_gid;
  st->st_size = off_t(sx.stx_size);
}
}  // namespace

namespace fscall {

using files::CallKind;

int open(const char* path, int flags, mode_t mode) {
  toServer(CallKind::Open, path);
  if (const files::LostAs how = lostAs(CallKind::Open, path); how != files::LostAs::None) {
    // A file opened (made) and closed again, its answer lost; or never asked for.
    return answered(how, [&] {
      const int fd = ::open(path, flags, mode);
      if (fd >= 0) ::close(fd);
      return fd;
    });
  }
  if ((flags & O_CREAT) && (flags & O_EXCL) && smbClient()) {
    // Such a client looks for the name and then makes the file without the server's exclusive
    // create: one that another made between the two calls is opened as if it had been made here.
    struct stat there {};
    if (::lstat(path, &there) == 0) {
      errno = EEXIST;
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    flags &= ~O_EXCL;
  }
  const int fd = unlessFaulted(openingEffect(path, flags), [&] { return ::open(path, flags, mode); });
  if (fd >= 0 && g_lost.kind == CallKind::Close && g_lost.which(path)) g_lost.opened.emplace_back(fd, path);
  noteOpenedAt(fd, path);
  if (fd >= 0 && (flags & O_CREAT))
    if (const int lost = lostAnswer(CallKind::Open, path)) {
      ::close(fd);
      errno = lost;
      return -1;
    }
  return fd;
}
int openNoLinks(const char* path, int flags, mode_t mode) {
  toServer(CallKind::Open, path);
  const auto opening = [&] {
    open_how how{};
    how.flags = uint64_t(flags);
    how.mode = (flags & O_CREAT) ? uint64_t(mode) : 0;
    how.resolve = RESOLVE_NO_SYMLINKS;
    return int(::syscall(SYS_openat2, AT_FDCWD, path, &how, sizeof how));
  };
  if (const files::LostAs how = lostAs(CallKind::Open, path); how != files::LostAs::None)
    return answered(how, [&] {
      const int fd = opening();
      if (fd >= 0) ::close(fd);
      return fd;
    });
  const int fd = unlessFaulted(openingEffect(path, flags), opening);
  noteOpenedAt(fd, path);
  return fd;
}
int close(int fd) {
  toServer(CallKind::Close, nullptr, fd);
  // A closing whose answer is lost closes here all the same: only what the server heard differs.
  const files::LostAs how = lostAsAt(CallKind::Close, fd);
  forgetOpenedAt(fd);
  if (how != files::LostAs::None) return answered(files::LostAs::AfterDoing, [&] { return ::close(fd); });
  if (smbClient()) noteClosing(fd);
  const auto opened = std::find_if(g_lost.opened.begin(), g_lost.opened.end(), [&](const auto& o) { return o.first == fd; });
  const int lost = opened == g_lost.opened.end() ? 0 : g_lost.linuxErrno;
  if (opened != g_lost.opened.end()) g_lost.opened.erase(opened);
  const int closed = ::close(fd);
  if (closed == 0 && lost != 0) {
    errno = lost;
    return -1;
  }
  return closed;
}
namespace {
// A look made, and answered as a test's lost answer says.
int looked(int result, const char* path) {
  if (const int lost = result == 0 ? lostAnswer(CallKind::Lookup, path) : 0) {
    errno = lost;
    return -1;
  }
  return result;
}
}  // namespace
int stat(const char* path, struct stat* st) {
  toServer(CallKind::Lookup, path);
  return looked(answered(lostAs(CallKind::Lookup, path), [&] { return unlessFaulted(Effect::Look, [&] { return ::stat(path, st); }); }), path);
}
int lstat(const char* path, struct stat* st) {
  toServer(CallKind::Lookup, path);
  return looked(answered(lostAs(CallKind::Lookup, path), [&] { return unlessFaulted(Effect::Look, [&] { return ::lstat(path, st); }); }), path);
}
int lstatFromServer(const char* path, struct statx* st) {
  toServer(CallKind::Lookup, path);
  return looked(answered(lostAs(CallKind::Lookup, path), [&] {
                  return unlessFaulted(Effect::Look, [&] {
                    return ::statx(AT_FDCWD, path, AT_SYMLINK_NOFOLLOW | AT_STATX_FORCE_SYNC, STATX_BASIC_STATS, st);
                  });
                }),
                path);
}
int freshStatus(const char* path, struct stat* st) {
  struct statx sx {};
  if (lstatFromServer(path, &sx) != 0) return -1;
  asStat(sx, st);
  st->st_atim = {sx.stx_atime.tv_sec, long(sx.stx_atime.tv_nsec)};
  st->st_mtim = {sx.stx_mtime.tv_sec, long(sx.stx_mtime.tv_nsec)};
  st->st_ctim = {sx.stx_ctime.tv_sec, long(sx.stx_ctime.tv_nsec)};
  return 0;
}
int fstat(int fd, struct stat* st) {
  toServer(CallKind::Lookup, nullptr, fd);
  return answered(lostAsAt(CallKind::Lookup, fd), [&] { return unlessFaulted(Effect::Look, [&] { return ::fstat(fd, st); }); });
}
int cachedStatus(int fd, struct stat* st) {
  struct statx sx {};
  if (::statx(fd, "", AT_EMPTY_PATH | AT_STATX_DONT_SYNC, STATX_TYPE | STATX_MODE | STATX_INO | STATX_NLINK | STATX_UID | STATX_GID | STATX_SIZE, &sx) != 0)
    return -1;
  asStat(sx, st);
  return 0;
}
int setLock(int fd, int command, struct flock* lock) {
  toServer(CallKind::Lock, nullptr, fd);
  return unlessFaulted(Effect::Lock, [&] { return ::fcntl(fd, command, lock); });
}
ssize_t read(int fd, void* buffer, size_t count) {
  toServer(CallKind::Read, nullptr, fd);
  return answered(lostAsAt(CallKind::Read, fd), [&] { return unlessFaulted(Effect::Look, [&] { return ::read(fd, buffer, count); }); });
}
ssize_t write(int fd, const void* buffer, size_t count) {
  if (changeRefused()) return canceled();
  toServer(CallKind::Write, nullptr, fd);
  return landed(answered(lostAsAt(CallKind::Write, fd), [&] { return unlessFaulted(Effect::Write, [&] { return ::write(fd, buffer, count); }); }));
}
ssize_t pread(int fd, void* buffer, size_t count, off_t at) {
  toServer(CallKind::Read, nullptr, fd);
  return answered(lostAsAt(CallKind::Read, fd), [&] { return unlessFaulted(Effect::Look, [&] { return ::pread(fd, buffer, count, at); }); });
}
ssize_t pwrite(int fd, const void* buffer, size_t count, off_t at) {
  if (changeRefused()) return canceled();
  toServer(CallKind::Write, nullptr, fd);
  return landed(answered(lostAsAt(CallKind::Write, fd), [&] { return unlessFaulted(Effect::Write, [&] { return ::pwrite(fd, buffer, count, at); }); }));
}
int fsync(int fd) {
  toServer(CallKind::Write, nullptr, fd);
  return unlessFaulted(Effect::Write, [&] { return ::fsync(fd); });
}
int ftruncate(int fd, off_t length) {
  toServer(CallKind::Write, nullptr, fd);
  return unlessFaulted(Effect::Write, [&] { return ::ftruncate(fd, length); });
}
int fchmod(int fd, mode_t mode) {
  toServer(CallKind::Change, nullptr, fd);
  return unlessFaulted(Effect::Change, [&] { return ::fchmod(fd, mode); });
}
int futimens(int fd, const struct timespec times[2]) {
  toServer(CallKind::Change, nullptr, fd);
  return unlessFaulted(Effect::Change, [&] { return ::futimens(fd, times); });
}
int access(const char* path, int mode) {
  toServer(CallKind::Lookup, path);
  return unlessFaulted(Effect::Look, [&] { return ::access(path, mode); });
}
int accessAsAccount(const char* path, int mode) {
  toServer(CallKind::Lookup, path);
  return unlessFaulted(Effect::Look, [&] { return ::faccessat(AT_FDCWD, path, mode, AT_EACCESS); });
}
int fchown(int fd, uid_t owner, gid_t group) {
  toServer(CallKind::Change, nullptr, fd);
  return unlessFaulted(Effect::Change, [&] { return ::fchown(fd, owner, group); });
}
int statFileSystem(const char* path, struct statfs* st) {
  toServer(CallKind::Lookup, path);
  return unlessFaulted(Effect::Look, [&] { return ::statfs(path, st); });
}
int mkdir(const char* path, mode_t mode) {
  toServer(CallKind::Change, path);
  const int made = answered(lostAs(CallKind::Change, path), [&] { return unlessFaulted(Effect::Make, [&] { return ::mkdir(path, mode); }); });
  if (const int lost = made == 0 ? lostAnswer(CallKind::Open, path) : 0) {
    errno = lost;
    return -1;
  }
  return made;
}
namespace {
// A removal that a test's lost answer picks is not made: answered from the client's memory.
int removed(const char* path, int (*remove)(const char*)) {
  toServer(CallKind::Change, path);
  if (const int lost = lostAnswer(CallKind::Change, path)) {
    errno = lost;
    return -1;
  }
  return answered(lostAs(CallKind::Change, path), [&] { return unlessFaulted(Effect::Remove, [&] { return remove(path); }, path); });
}
}  // namespace
int unlink(const char* path) { return removed(path, ::unlink); }
int rmdir(const char* path) { return removed(path, ::rmdir); }
int rename(const char* from, const char* to) {
  if (changeRefused()) return canceled();
  toServer(CallKind::Change, from);
  return unlessFaulted(Effect::Remove, [&] { return ::rename(from, to); }, from);
}
int renameNoReplace(const char* from, const char* to) {
  if (changeRefused()) return canceled();
  toServer(CallKind::Change, from);
  return unlessFaulted(
      Effect::RenameNoReplace, [&] { return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE); }, from);
}
int link(const char* from, const char* to) {
  if (changeRefused()) return canceled();
  toServer(CallKind::Change, to);
  return unlessFaulted(Effect::Link, [&] { return ::link(from, to); });
}
int linkFd(const char* procFdPath, const char* to) {
  if (changeRefused()) return canceled();
  toServer(CallKind::Change, to);
  return unlessFaulted(Effect::Link, [&] { return ::linkat(AT_FDCWD, procFdPath, AT_FDCWD, to, AT_SYMLINK_FOLLOW); });
}
bool listFolder(const char* path, const std::function<void(std::string_view name)>& each) {
  toServer(CallKind::Listing, path);
  const files::LostAs how = lostAs(CallKind::Listing, path);
  if (how == files::LostAs::WithoutDoing) {
    errno = g_many.load()->linuxErrno;
    return false;
  }
  const int fd = unlessFaulted(Effect::Look, [&] { return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (fd < 0) return false;
  alignas(dirent64) char batch[32 * 1024];
  ssize_t n = 0;
  do {
    toServer(CallKind::Read, path);
    n = ::getdents64(fd, batch, sizeof batch);
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const dirent64*>(batch + at);
      each(e->d_name);
      at += e->d_reclen;
    }
  } while (n > 0 || (n < 0 && errno == EINTR));
  const int readError = n < 0 ? errno : (how == files::LostAs::AfterDoing ? g_many.load()->linuxErrno : 0);
  close(fd);
  errno = readError;
  return readError == 0;
}

}  // namespace fscall

}  // namespace sora::platform
