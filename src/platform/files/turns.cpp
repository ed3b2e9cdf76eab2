#include "platform/files/turns.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "platform/files/calls.h"
#include "platform/files/failures.h"
#include "platform/files/io.h"
#include "platform/files/locks.h"
#include "platform/files/paths.h"
#include "runtime/failure.h"

namespace sora::platform::files {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {
std::atomic<int64_t> g_staleTurnSeconds{kStaleTurn.count()};
}  // namespace

std::chrono::seconds staleTurn() { return std::chrono::seconds(g_staleTurnSeconds.load(std::memory_order_relaxed)); }
StaleTurnForTests::StaleTurnForTests(std::chrono::seconds after)
    : previous_(g_staleTurnSeconds.exchange(after.count())) {}
StaleTurnForTests::~StaleTurnForTests() { g_staleTurnSeconds.store(previous_.count()); }

namespace {

constexpr const char* kPlace = "Turn";
// The most of a marker that is read: far more than any marker of ours.
constexpr size_t kMostRead = 4096;
// How long a program that ends its turn tries to have the gate for the marker's removal while the
// share refuses for a moment.
constexpr std::chrono::seconds kLeaving{5};
// How long a program tries to remove its own marker or gate while its client refuses every call (a
// FUSE SMB client that remembers a failure fails anew whenever another client changes the folder, for
// as long as others keep doing so): a marker or gate left behind keeps every other machine waiting
// until it is stale, so its maker, which alone removes it before then, tries for half that long.
std::chrono::seconds removingOwn() { return std::max<std::chrono::seconds>(kLeaving, staleTurn() / 2); }

// This machine's running system, as Linux numbers each boot; empty where it cannot be read. A process
// number means a program only within one boot of one machine.
const std::string& thisBoot() {
  static const std::string boot = [] {
    std::string id;
    std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
    return id;
  }();
  return boot;
}

// The tokens of the turns this program has now, each noted before its marker is made and forgotten
// once it is removed: a marker of this program that bears none of them was left by a turn whose end
// could not remove it (its share gone then).
struct TurnsHere {
  std::mutex mutex;
  std::set<std::string> tokens;
};
TurnsHere& turnsHere() {
  static TurnsHere here;
  return here;
}
bool hadHere(const std::string& token) {
  std::lock_guard lock(turnsHere().mutex);
  return turnsHere().tokens.count(token) > 0;
}
void noteHere(const std::string& token, bool had) {
  std::lock_guard lock(turnsHere().mutex);
  if (had) turnsHere().tokens.insert(token);
  else turnsHere().tokens.erase(token);
}

std::string newToken() {
  std::random_device random;
  char text[17];
  std::snprintf(text, sizeof text, "%08x%08x", unsigned(random()), unsigned(random()));
  return text;
}

// What a marker says: who made it and how often it was kept. Always as long, so that keeping it
// rewrites it in place.
std::string markerText(const std::string& token, unsigned beats) {
  char text[160];
  std::snprintf(text, sizeof text, "soramito-turn %s %010d %s %08x\n",
                thisBoot().empty() ? "-" : thisBoot().c_str(), int(::getpid()), token.c_str(), beats);
  return text;
}

// Who made a marker, as far as it says; only compared, never made into a name.
struct Holder {
  std::string boot;
  pid_t pid = 0;
  std::string token;
};

std::optional<Holder> holderOf(const std::string& text) {
  char boot[64], token[32];
  int pid = 0;
  unsigned beats = 0;
  if (std::sscanf(text.c_str(), "soramito-turn %63s %d %31s %x", boot, &pid, token, &beats) != 4) return std::nullopt;
  return Holder{boot, pid_t(pid), token};
}

// Whether a marker's text is one that this program wrote for the turn of `token`, however often it
// was kept since (a keeping whose end failed may have written it or not).
bool madeHere(const std::optional<std::string>& text, const std::string& token) {
  const std::optional<Holder> holder = text ? holderOf(*text) : std::nullopt;
  return holder && holder->token == token && holder->pid == ::getpid() &&
         holder->boot == (thisBoot().empty() ? "-" : thisBoot());
}

std::string nameOf(std::string_view winPath) { return std::string(winPath.substr(winPath.find_last_of("\\/") + 1)); }

// The marker's path: its folder as found, its name as every machine spells it (no listing of the
// folder to look for a name that is mostly not there).
fs::path markerPath(std::string_view winPath) {
  const size_t cut = winPath.find_last_of("\\/");
  return resolve(winPath.substr(0, cut)) / nameOf(winPath);
}

// Whether the folder of a path can be looked at.
bool folderAnswers(const fs::path& path) {
  struct stat st {};
  return fscall::lstat(path.parent_path().c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A FUSE SMB client fails a call with EIO now and then while another client changes the folder: asked
// again after a moment, where the folder answers otherwise (a share that is gone fails that too).
constexpr auto kEioPause = std::chrono::milliseconds(25);
// Such a client, once a call on a share failed, fails every call there with EIO for a while, the look
// at the folder too: only a folder that has not answered for as long as it may remember that
// (kClientRemembers) is a share that is gone.

// When a program last found the share answering at a turn, by the marker's path: the turn held by
// another program, or had and kept here. The short tries of a screen's wait are one wait, and a try
// that follows a turn had a moment ago is told the share away no sooner than one that found it held.
class HeldLately {
public:
  void note(const std::string& marker) {
    std::lock_guard lock(mutex_);
    at_[marker] = Clock::now();
  }
  bool within(const std::string& marker, Clock::duration age) {
    std::lock_guard lock(mutex_);
    const auto found = at_.find(marker);
    return found != at_.end() && Clock::now() - found->second < age;
  }

private:
  std::mutex mutex_;
  std::map<std::string, Clock::time_point> at_;
};
HeldLately& heldLately() {
  static HeldLately held;
  return held;
}

// Whether the folder of a path answers a look before it has not answered for kClientRemembers (a
// test's share gone for good may shorten that), by `until` at the latest, asked again meanwhile.
bool folderAnswersBy(const fs::path& path, Clock::time_point until) {
  until = std::min(until, Clock::now() + judgedGoneAfter(kClientRemembers));
  for (;;) {
    if (folderAnswers(path)) return true;
    if (Clock::now() >= until) return false;
    std::this_thread::sleep_for(kEioPause);
  }
}

std::chrono::nanoseconds timeOf(const struct timespec& t) {
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// Whether two looks at one name found the same file or folder, not written nor changed between them.
// A client may give each name a number of its own (smbnetfs), so a folder removed and made anew at the
// same name comes back under that number: the server's times of its making tell the two apart.
bool same(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT) &&
         timeOf(a.st_mtim) == timeOf(b.st_mtim) && timeOf(a.st_ctim) == timeOf(b.st_ctim);
}

// What a look asked afresh of the server found at a name.
enum class Look { Stands, Missing, Failed };
Look lookedAfresh(const fs::path& path, struct stat& st) {
  if (fscall::freshStatus(path.c_str(), &st) == 0) return Look::Stands;
  return notFound(errno) ? Look::Missing : Look::Failed;
}

// Removes a name of the turn's that only its maker ever makes (a look at the server's clock): asked
// again until `until` while the server keeps the file busy for a client that reads it, or the call
// fails with EIO while the folder answers, within kClientRemembers where it does not at once (a FUSE
// SMB client fails so now and then while another client changes the folder, and every call for a
// while after one failed; a share that is gone does not answer at all). True once nothing stands
// there. A refusal that waiting does not mend (access refused) is given up at once.
bool removedByName(const fs::path& path, Clock::time_point until) {
  for (auto pause = std::chrono::milliseconds(5);; pause = std::min(pause * 2, std::chrono::milliseconds(80))) {
    if (fscall::unlink(path.c_str()) == 0 || notFound(errno)) return true;
    const int e = errno;
    const bool again = (e == EBUSY || e == ETXTBSY || (e == EIO && folderAnswersBy(path, until))) && Clock::now() < until;
    errno = e;
    if (!again) return false;
    std::this_thread::sleep_for(pause);
  }
}

// Removes the file or folder that stands at a name of the turn's (the marker, its gate), asked again
// until `until` where the client answers that it could not (EIO, a file the server keeps busy, a
// name its memory says is not there) only while the very same one stands there, asked afresh of the
// server each time: a removal made though its answer was lost is never asked again of what another
// program made at that name since. `expected`, where given, is what the caller judged (a stale
// marker or gate): nothing else at the name is removed. True once it is gone; false (errno set)
// where it still stands at `until`, where another stands there than the one judged, or where the
// refusal is one that waiting does not mend (access refused: a folder where only a file's owner
// removes it).
bool removedWhileSame(const fs::path& path, const struct stat* expected, Clock::time_point until,
                      int (*remove)(const char*)) {
  // A test's share gone for good is not waited for that long.
  until = std::min(until, Clock::now() + judgedGoneAfter(std::chrono::duration_cast<std::chrono::milliseconds>(
                                             until - Clock::now())));
  struct stat as {};
  for (;;) {
    const Look look = lookedAfresh(path, as);
    if (look == Look::Missing) return true;
    if (look == Look::Stands) break;
    if (Clock::now() >= until) return false;
    folderAnswersBy(path, until);
    std::this_thread::sleep_for(kEioPause);
  }
  if (expected && !same(as, *expected)) {
    errno = EEXIST;
    return false;
  }
  for (auto pause = std::chrono::milliseconds(5);; pause = std::min(pause * 2, std::chrono::milliseconds(80))) {
    if (remove(path.c_str()) == 0) return true;
    const int e = errno;
    if (e != EIO && e != EBUSY && e != ETXTBSY && !notFound(e)) return false;
    // Whether it still stands, the same: only then it is asked again.
    for (;;) {
      struct stat now {};
      const Look look = lookedAfresh(path, now);
      if (look == Look::Missing || (look == Look::Stands && !same(now, as))) return true;
      if (look == Look::Stands) break;
      if (Clock::now() >= until) {
        errno = e;
        return false;
      }
      std::this_thread::sleep_for(kEioPause);
    }
    if (Clock::now() >= until) {
      errno = e;
      return false;
    }
    std::this_thread::sleep_for(pause);
  }
}

// Refuses anything but a plain file at the marker's name: nothing is made or removed through a link.
void refuseUnlessFile(const struct stat& st, std::string_view winPath) {
  if (S_ISLNK(st.st_mode)) refuseLink(kPlace, winPath);
  if (S_ISDIR(st.st_mode)) failRead(EISDIR, kPlace, winPath);
  if (!S_ISREG(st.st_mode)) refuseNonFile(kPlace, winPath);
}

// A marker as found: the status and the content of one and the same file (both read through one
// opening); no content where this account may not read it.
struct Found {
  struct stat st {};
  std::optional<std::string> text;
};

// Reads what text an open file holds from its start, at most kMostRead bytes.
std::string textOf(int fd, std::string_view winPath) {
  std::string text;
  char buffer[256];
  for (;;) {
    const ssize_t n = fscall::pread(fd, buffer, sizeof buffer, off_t(text.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failRead(errno, kPlace, winPath);
    if (n == 0 || text.size() > kMostRead) return text;
    text.append(buffer, size_t(n));
  }
}

// The marker at `path`; none when nothing is there.
std::optional<Found> markerAt(const fs::path& path, std::string_view winPath) {
  Found found;
  const int fd = openRetrying(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    const int e = errno;
    if (notFound(e)) return std::nullopt;
    if (e != EACCES && e != EPERM) failRead(e, kPlace, winPath);
    // Another account's marker that this one may not read: its status alone, by which it is judged.
    if (fscall::lstat(path.c_str(), &found.st) != 0) {
      if (notFound(errno)) return std::nullopt;
      failRead(errno, kPlace, winPath);
    }
    refuseUnlessFile(found.st, winPath);
    return found;
  }
  Fd file(fd);
  if (fscall::fstat(file.get(), &found.st) != 0) failRead(errno, kPlace, winPath);
  refuseUnlessFile(found.st, winPath);
  found.text = textOf(file.get(), winPath);
  return found;
}

// Makes the marker, which must not exist yet, within its gate; false where it exists.
bool madeNew(const fs::path& path, std::string_view text, std::string_view winPath) {
  const int fd = openRetrying(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  if (fd < 0) {
    const int e = errno;
    if (e == EEXIST) return false;
    // Within the gate no other program makes a marker: a plain file that stands at its name now is
    // the one this opening made, though the client answered that it failed (a FUSE SMB client's
    // answer lost on its way). It goes, and the failure is said.
    struct stat st {};
    if (lookedAfresh(path, st) == Look::Stands && S_ISREG(st.st_mode))
      removedWhileSame(path, nullptr, Clock::now() + removingOwn(), fscall::unlink);
    failMaking(e, kPlace, winPath);
  }
  Fd file(fd);
  try {
    writeAll(file.get(), text, kPlace, winPath);
    if (file.close() != 0) failWrite(errno, kPlace, winPath);
  } catch (...) {
    removedWhileSame(path, nullptr, Clock::now() + removingOwn(), fscall::unlink);
    throw;
  }
  return true;
}

// The file server's clock, read from a file made there for it and removed at once; looked at again
// at most twice a second by one waiter. A removal that the server refuses for longer than a moment
// (a client that lets go of the file late, on a busy machine) is asked again when the clock is put
// away, patiently then: a program that ends leaves none. Each look makes a file of a name of its own,
// so that one not removed yet never blinds the next. One whose program was killed while it looked
// stays behind: it goes once it is stale (removeStaleTemporaries).
class ServerClock {
public:
  // The looks' names begin with the marker's, then `token`.
  ServerClock(const fs::path& marker, const std::string& token)
      : folder_(marker.parent_path()), stem_(marker.filename().string() + "." + token + ".") {}
  ~ServerClock() {
    for (const fs::path& left : left_) removedByName(left, Clock::now() + kLeaving);
  }
  ServerClock(const ServerClock&) = delete;
  ServerClock& operator=(const ServerClock&) = delete;

  // How long ago, by the server's clock, a file or folder was last written; none where the server's
  // clock cannot be read (a share that takes no new file).
  std::optional<std::chrono::nanoseconds> ageOf(const struct stat& st) {
    if (!read_ || Clock::now() - readAt_ > std::chrono::milliseconds(500)) {
      read_ = false;
      std::erase_if(left_, [](const fs::path& left) { return removedByName(left, Clock::now()); });
      const fs::path probe = folder_ / (stem_ + std::to_string(looks_++) + ".tmp");
      const int fd = openRetrying(probe, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
      if (fd < 0) {
        // A FUSE SMB client may answer EIO where the server made the file: it goes with the others.
        if (errno == EIO) left_.push_back(probe);
        return std::nullopt;
      }
      struct stat made {};
      const bool known = fscall::fstat(fd, &made) == 0;
      fscall::close(fd);
      if (!removedByName(probe, Clock::now() + std::chrono::milliseconds(500))) left_.push_back(probe);
      if (!known) return std::nullopt;
      now_ = timeOf(made.st_mtim);
      readAt_ = Clock::now();
      read_ = true;
    }
    return now_ + (Clock::now() - readAt_) - timeOf(st.st_mtim);
  }
  // Whether a file or folder of the turn's was not written for staleTurn() by the server's clock. One
  // dated further ahead of that clock than that (written before the server's clock was set back) was
  // not written since either: no turn that is kept is dated so, for keeping it writes it anew.
  bool notKept(const struct stat& st) {
    const std::optional<std::chrono::nanoseconds> known = ageOf(st);
    return known && (*known > staleTurn() || *known < -std::chrono::nanoseconds(staleTurn()));
  }
  // Whether a name of the folder is one of this clock's looks.
  bool looks(std::string_view name) const { return name.starts_with(stem_); }

private:
  fs::path folder_;
  std::string stem_;
  unsigned looks_ = 0;
  std::vector<fs::path> left_;  // looks not removed yet
  bool read_ = false;
  std::chrono::nanoseconds now_{0};
  Clock::time_point readAt_;
};

// Whether a program of this boot has ended: no such process, or one that has ended and waits only
// for its parent to hear of it.
bool ended(pid_t pid) {
  if (::kill(pid, 0) != 0) return errno == ESRCH;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const size_t name = line.rfind(')');
  return name != std::string::npos && name + 2 < line.size() && (line[name + 2] == 'Z' || line[name + 2] == 'X');
}

// Whether the turn of a marker is over without its holder: a program of this boot of this machine
// that is gone (or this program, whose turn ended where the marker could not be removed then), or a
// marker not kept for staleTurn() by the server's clock. A marker that cannot be read, or does not say
// who made it, is judged by its age alone.
bool stale(const Found& found, ServerClock& clock) {
  const std::optional<Holder> holder = found.text ? holderOf(*found.text) : std::nullopt;
  if (holder && !thisBoot().empty() && holder->boot == thisBoot()) {
    if (holder->pid == ::getpid() ? !hadHere(holder->token) : holder->pid > 0 && ended(holder->pid)) return true;
  }
  return clock.notKept(found.st);
}

// What one try for the gate, or for the turn within it, came to.
enum class Door { Had, Held, Unanswered };

// How long a gate has kept this program out without a break, by the gate's path: the tries of a wait
// add up (a screen's short tries a second apart too), and a try that has the gate starts it afresh.
class KeptOut {
public:
  Clock::duration noted(const std::string& gate) {
    std::lock_guard lock(mutex_);
    const Clock::time_point now = Clock::now();
    Since& since = byGate_[gate];
    if (since.last == Clock::time_point{} || now - since.last > std::chrono::seconds(3)) since.first = now;
    since.last = now;
    return now - since.first;
  }
  void letIn(const std::string& gate) {
    std::lock_guard lock(mutex_);
    byGate_.erase(gate);
  }

private:
  struct Since {
    Clock::time_point first, last;
  };
  std::mutex mutex_;
  std::map<std::string, Since> byGate_;
};
KeptOut& keptOut() {
  static KeptOut kept;
  return kept;
}

// Removes a stale gate, whatever stands at its name: a folder with what was put into it (a file
// manager's desktop.ini), or a file or a pipe (an earlier version's claim, or what a client showed of
// a folder in flux and a program made of it).
// Only the one judged stale goes (`st`, looked at afresh): never a gate another program made since.
void removeGate(const fs::path& path, const struct stat& st) {
  const auto until = Clock::now() + std::chrono::milliseconds(500);
  if (!S_ISDIR(st.st_mode)) {
    removedWhileSame(path, &st, until, fscall::unlink);
    return;
  }
  std::vector<std::string> inside;
  fscall::listFolder(path.c_str(), [&](std::string_view name) {
    if (name != "." && name != "..") inside.emplace_back(name);
  });
  if (inside.empty()) {
    removedWhileSame(path, &st, until, fscall::rmdir);
    return;
  }
  for (const std::string& name : inside) {
    const fs::path in = path / name;
    struct stat there {};
    if (lookedAfresh(in, there) != Look::Stands) continue;
    removedWhileSame(in, &there, until, S_ISDIR(there.st_mode) ? fscall::rmdir : fscall::unlink);
  }
  // What was put into it is gone, and with it the times the gate was judged by: the folder that
  // stands there now is the one emptied.
  removedWhileSame(path, nullptr, until, fscall::rmdir);
}

// The gate of a marker: a folder beside it, made while the marker is made or removed, so that one
// program at a time of all the machines does either. A folder made where one stands fails on every
// client; a file made that must not exist yet does not on all (a FUSE SMB client makes it over the
// one another client made a moment before, and both would have the turn). Had for a few calls only:
// whatever stands at its name once it is stale goes (a gate whose program stopped while it had it, a
// gate a file manager put a file into, a file or a pipe there, one dated ahead of the server's clock).
class Gate {
public:
  Gate(const fs::path& marker, std::string_view winPath)
      : path_(marker.parent_path() / (marker.filename().string() + ".claim")), winPath_(winPath) {}
  // The gate this program made goes, asked again only while that very folder stands: never a gate
  // that another program made once this one's removal was done, though its answer was lost.
  ~Gate() {
    if (had_) removedWhileSame(path_, made_ ? &*made_ : nullptr, Clock::now() + removingOwn(), fscall::rmdir);
  }
  Gate(const Gate&) = delete;
  Gate& operator=(const Gate&) = delete;

  // One try for the gate: Had, Held by another program, or Unanswered where the making failed with
  // EIO and neither the gate nor its folder could be looked at: a FUSE SMB client fails so the making
  // of a folder that another client made, where it does not know the name yet (it shows what it saw
  // of the folder a moment ago), and a share that is gone fails so too; only a wait that never met
  // an answer tells the share away. A gate that the client answered with EIO may be this program's
  // own (made, its answer lost) or another's: nothing tells which, so it is judged as any gate that
  // stands, and goes only once it is stale by the server's clock. Where it was this program's own,
  // the room waits for that long; no program running in its gate is ever robbed of it.
  Door tried(ServerClock& clock) {
    if (fscall::mkdir(path_.c_str(), 0777) == 0) {
      had_ = true;
      keptOut().letIn(path_.string());
      // Which folder it is, so that its removal never takes another's: looked at again for a moment
      // where the look fails (it is this program's while it has it).
      const auto until = Clock::now() + std::chrono::milliseconds(500);
      for (struct stat& st = made_.emplace();;) {
        if (const Look look = lookedAfresh(path_, st); look != Look::Failed) {
          if (look == Look::Stands) break;
          // Gone already: another program took it, which only one that found it stale does.
          had_ = false;
          return Door::Held;
        }
        if (Clock::now() >= until) {
          made_.reset();
          break;
        }
        std::this_thread::sleep_for(kEioPause);
      }
      return Door::Had;
    }
    const int e = errno;
    if (e != EEXIST && e != EIO) failMaking(e, kPlace, winPath_);
    struct stat st {};
    if (lookedAfresh(path_, st) != Look::Stands)
      return e == EEXIST || folderAnswers(path_) ? Door::Held : Door::Unanswered;
    if (S_ISLNK(st.st_mode)) refuseLink(kPlace, std::string(winPath_) + ".claim");
    // Such a client shows a folder in flux as an empty file now and then: what stands there is judged
    // only once it has kept this program out for a while (a gate is had for a few calls).
    const bool keptOutLong = keptOut().noted(path_.string()) >= std::chrono::seconds(1);
    if (!keptOutLong || !clock.notKept(st)) return Door::Held;
    removeGate(path_, st);
    return Door::Held;
  }

private:
  fs::path path_;
  std::string_view winPath_;
  bool had_ = false;
  std::optional<struct stat> made_;  // the gate this program made, as the server first told it
};

// Within the gate: the marker made, where none stands or the one that stands is stale (then removed
// first). Held while another's turn goes on.
// A marker of this very turn is had already: a FUSE SMB client may answer the making of a file with
// EIO after the server made it, and the try after finds it there.
Door madeWithinGate(const fs::path& marker, std::string_view winPath, const std::string& token,
                    const std::string& text, ServerClock& clock, bool& making) {
  Gate gate(marker, winPath);
  if (const Door door = gate.tried(clock); door != Door::Had) return door;
  if (const std::optional<Found> found = markerAt(marker, winPath)) {
    if (madeHere(found->text, token)) return Door::Had;
    if (!stale(*found, clock)) return Door::Held;
    if (!removedWhileSame(marker, &found->st, Clock::now() + kLeaving, fscall::unlink)) return Door::Held;
  }
  try {
    return madeNew(marker, text, winPath) ? Door::Had : Door::Held;
  } catch (...) {
    making = true;
    throw;
  }
}

// The turn's files that a program stopped while it had them (a look at the server's clock, a claim of
// an earlier version's takeover), gone once they are stale.
void removeStaleTemporaries(const fs::path& marker, ServerClock& clock) {
  const std::string markerName = marker.filename().string();
  std::vector<std::string> names;
  if (!fscall::listFolder(marker.parent_path().c_str(), [&](std::string_view name) {
        if (turnName(name, markerName) && name != markerName) names.emplace_back(name);
      }))
    return;
  for (const std::string& name : names) {
    const fs::path path = marker.parent_path() / name;
    struct stat st {};
    if (clock.looks(name) || lookedAfresh(path, st) != Look::Stands || !S_ISREG(st.st_mode)) continue;
    if (clock.notKept(st)) removedWhileSame(path, &st, Clock::now() + std::chrono::milliseconds(500), fscall::unlink);
  }
}

// Ends a turn of this program's: its marker removed within the gate, so that no other program makes
// or takes over a marker between the look that finds this one's and its removal; without it where the
// gate is not had meanwhile (its program stopped in it, and it is not stale yet). Tried again for a
// while after a failure that passes (EIO, a file the server keeps busy), while the folder answers
// within a moment; a share that is gone is not waited for, and the marker stays until it is stale.
// Only a marker of this turn's is removed, never one another machine made after taking it over.
// The marker's removal has a while of its own after the wait for the gate: a gate that kept this
// program out to the end of its wait leaves no marker behind beside it.
void leave(const std::string& winPath, const std::string& token) {
  const auto gateUntil = Clock::now() + kLeaving;
  std::optional<Clock::time_point> until;  // the removal's, from the end of the wait for the gate
  const auto deadline = [&] { return until.value_or(gateUntil); };
  for (;;) {
    std::optional<fs::path> marker;
    try {
      marker = markerPath(winPath);
      ServerClock clock(*marker, token);
      Gate gate(*marker, winPath);
      while (gate.tried(clock) == Door::Held && Clock::now() < gateUntil)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      if (!until) until = Clock::now() + removingOwn();
      const std::optional<Found> found = markerAt(*marker, winPath);
      // This turn's own marker, read through the opening it is looked at by: only that very file is
      // removed, and asked again only while it stands.
      if (found && madeHere(found->text, token) && !removedWhileSame(*marker, nullptr, *until, fscall::unlink) &&
          errno == EIO)
        failWrite(EIO, kPlace, winPath);
      break;
    } catch (const ShareTrouble& f) {
      if (!passes(f.trouble()) || !marker || Clock::now() >= deadline() || !folderAnswersBy(*marker, deadline()))
        break;
      std::this_thread::sleep_for(kEioPause);
    } catch (const rt::Failure&) {
      // What else stands in the way (a link at the gate's name) is no reason to leave the marker while
      // there is time: asked again, and given up at the end of it.
      if (Clock::now() >= deadline()) break;
      std::this_thread::sleep_for(kEioPause);
    }
  }
  noteHere(token, false);
}

}  // namespace

Turn::Turn(std::string_view markerWinPath, const char* place) : winPath_(markerWinPath), token_(newToken()) {
  const fs::path marker = markerPath(winPath_);
  ServerClock clock(marker, token_);
  const auto deadline = Clock::now() + std::chrono::milliseconds(lockRetryMs());
  auto pause = std::chrono::milliseconds(1);
  // Noted before the marker stands: a thread of this program that finds it knows it is had.
  noteHere(token_, true);
  bool making = false;  // whether the making of the marker failed (it may stand all the same)
  try {
    bool answered = false;
    for (;;) {
      try {
        const Door door = madeWithinGate(marker, winPath_, token_, markerText(token_, beats_), clock, making);
        if (door == Door::Had) {
          heldLately().note(marker.string());
          break;
        }
        if (door == Door::Held) heldLately().note(marker.string());
        answered = answered || door == Door::Held;
      } catch (const ShareTrouble& f) {
        // A FUSE SMB client fails a call on a marker that another machine removes or makes at that
        // moment with EIO: tried again while the turn is waited for; a share that is gone fails again.
        // One that found the turn held a moment ago, in this wait or an earlier try of it, answers: a
        // client that remembers a failure for a while fails every call there meanwhile, and the turn
        // is still another's as far as anybody can tell.
        if (f.trouble() != Trouble::Away) throw;
        if (Clock::now() >= deadline && !answered && !heldLately().within(marker.string(), kClientRemembers)) throw;
      }
      if (Clock::now() >= deadline) {
        if (!answered && !heldLately().within(marker.string(), kClientRemembers)) failMaking(EIO, place, winPath_);
        rt::fail(rt::err::kAccessDenied, place, std::string(kHeldElsewhere));
      }
      std::this_thread::sleep_for(pause);
      pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
  } catch (...) {
    // A marker that the client said it could not make (or write, or close) may stand all the same: it
    // goes, so that no turn of a program that never had it keeps the others out.
    if (making) leave(winPath_, token_);
    noteHere(token_, false);
    throw;
  }
  try {
    removeStaleTemporaries(marker, clock);
  } catch (const rt::Failure&) {
    // Only a tidying: the turn is had.
  }
}

Turn::~Turn() { leave(winPath_, token_); }

void Turn::keep() {
  // The marker is read and written through one opening: the turn is kept only in this program's own
  // marker, never in one that another machine made after taking the turn over.
  const fs::path marker = markerPath(winPath_);
  int fd = openRetrying(marker, O_RDWR | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0 && errno == EIO) {
    std::this_thread::sleep_for(kEioPause);
    fd = openRetrying(marker, O_RDWR | O_NOFOLLOW | O_NONBLOCK);
  }
  if (fd < 0) {
    if (notFound(errno)) rt::fail(rt::err::kAccessDenied, kPlace, std::string(kHeldElsewhere));
    failWrite(errno, kPlace, winPath_);
  }
  Fd file(fd);
  struct stat st {};
  if (fscall::fstat(file.get(), &st) != 0) failRead(errno, kPlace, winPath_);
  refuseUnlessFile(st, winPath_);
  if (!madeHere(textOf(file.get(), winPath_), token_))
    rt::fail(rt::err::kAccessDenied, kPlace, std::string(kHeldElsewhere));
  const std::string next = markerText(token_, beats_ + 1);
  for (size_t at = 0; at < next.size();) {
    const ssize_t n = fscall::pwrite(file.get(), next.data() + at, next.size() - at, off_t(at));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failWrite(errno, kPlace, winPath_);
    at += size_t(n);
  }
  ++beats_;
  if (file.close() != 0) failWrite(errno, kPlace, winPath_);
  heldLately().note(marker.string());
}

bool turnName(std::string_view name, std::string_view markerName) {
  if (name == markerName) return true;
  if (name.size() <= markerName.size() + 1 || !name.starts_with(markerName) || name[markerName.size()] != '.')
    return false;
  return name.ends_with(".claim") || name.ends_with(".tmp");
}

}  // namespace sora::platform::files
