#include "platform/files/turns.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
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

constexpr const char* kPlace = "Turn";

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

// The tokens of the turns this program has now: a marker of this program that bears none of them was
// left by a turn whose end could not remove it (its share gone then).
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

// The marker's path: its folder as found, its name as every machine spells it (no listing of the
// folder to look for a name that is mostly not there).
fs::path markerPath(std::string_view winPath) {
  const size_t cut = winPath.find_last_of("\\/");
  return resolve(winPath.substr(0, cut)) / std::string(winPath.substr(cut + 1));
}

// The content of a small file; none when nothing is there.
std::optional<std::string> contentOf(const fs::path& path, std::string_view winPath) {
  const int fd = openRetrying(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    if (notFound(errno)) return std::nullopt;
    failRead(errno, kPlace, winPath);
  }
  Fd file(fd);
  std::string text;
  char buffer[256];
  while (const size_t n = readSome(file.get(), buffer, sizeof buffer, kPlace, winPath)) {
    text.append(buffer, n);
    if (text.size() > 4096) break;  // no marker of ours
  }
  return text;
}

// Refuses anything but a plain file at the marker's name: nothing is made or removed through a link.
void refuseUnlessFile(const struct stat& st, std::string_view winPath) {
  if (S_ISLNK(st.st_mode)) refuseLink(kPlace, winPath);
  if (S_ISDIR(st.st_mode)) failRead(EISDIR, kPlace, winPath);
  if (!S_ISREG(st.st_mode)) refuseNonFile(kPlace, winPath);
}

// Makes a file that must not exist yet; false where it exists.
bool madeNew(const fs::path& path, std::string_view text, std::string_view winPath) {
  const int fd = openRetrying(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  if (fd < 0) {
    if (errno == EEXIST) return false;
    failMaking(errno, kPlace, winPath);
  }
  Fd file(fd);
  try {
    writeAll(file.get(), text, kPlace, winPath);
    if (file.close() != 0) failWrite(errno, kPlace, winPath);
  } catch (...) {
    fscall::unlink(path.c_str());
    throw;
  }
  return true;
}

// Removes a file of the turn's; a FUSE SMB client that fails the removal with EIO while another
// machine changes the folder is asked again after a moment, so that no marker stays behind for others
// to wait out.
void removeWhenLetGo(const fs::path& path) {
  for (int again = 0; whenLetGo([&] { return fscall::unlink(path.c_str()); }) != 0 && errno == EIO && again < 4; ++again)
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
}

// The file server's clock, read from a file made there for it and removed at once; looked at again
// at most twice a second by one waiter.
class ServerClock {
public:
  explicit ServerClock(fs::path probe) : probe_(std::move(probe)) {}
  // How long ago, by the server's clock, a file was last written; none where the server's clock
  // cannot be read (a share that takes no new file).
  std::optional<std::chrono::nanoseconds> ageOf(const struct stat& st) {
    if (!read_ || Clock::now() - readAt_ > std::chrono::milliseconds(500)) {
      read_ = false;
      const int fd = openRetrying(probe_, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
      if (fd < 0) return std::nullopt;
      struct stat made {};
      const bool known = fscall::fstat(fd, &made) == 0;
      fscall::close(fd);
      removeWhenLetGo(probe_);
      if (!known) return std::nullopt;
      now_ = std::chrono::seconds(made.st_mtim.tv_sec) + std::chrono::nanoseconds(made.st_mtim.tv_nsec);
      readAt_ = Clock::now();
      read_ = true;
    }
    const auto written = std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec);
    return now_ + (Clock::now() - readAt_) - written;
  }

private:
  fs::path probe_;
  bool read_ = false;
  std::chrono::nanoseconds now_{0};
  Clock::time_point readAt_;
};

// Whether the turn of a marker is over without its holder: a program of this boot of this machine
// that is gone (or this program, whose turn ended where the marker could not be removed then), or a
// marker not kept for kStaleTurn by the server's clock.
bool stale(const std::optional<Holder>& holder, const struct stat& st, ServerClock& clock) {
  if (holder && !thisBoot().empty() && holder->boot == thisBoot()) {
    if (holder->pid == ::getpid() ? !hadHere(holder->token) : holder->pid > 0 && ::kill(holder->pid, 0) != 0 && errno == ESRCH)
      return true;
  }
  const std::optional<std::chrono::nanoseconds> age = clock.ageOf(st);
  return age && *age > kStaleTurn;
}

std::string nameOf(std::string_view winPath) { return std::string(winPath.substr(winPath.find_last_of("\\/") + 1)); }

// A marker whose turn is over without its holder is removed, by one of those that wait for it: the
// one that makes the claim named after the marker's token. True when the marker is gone (try again
// now), false while its turn goes on or another takes it over.
bool takenOverIfStale(const fs::path& marker, std::string_view winPath, ServerClock& clock) {
  struct stat st {};
  if (fscall::lstat(marker.c_str(), &st) != 0) {
    if (notFound(errno)) return true;
    failRead(errno, kPlace, winPath);
  }
  refuseUnlessFile(st, winPath);
  const std::optional<std::string> text = contentOf(marker, winPath);
  if (!text) return true;
  const std::optional<Holder> holder = holderOf(*text);
  if (!stale(holder, st, clock)) return false;
  const std::string claimName = nameOf(winPath) + "." + (holder ? holder->token : "unknown") + ".claim";
  const fs::path claim = marker.parent_path() / claimName;
  if (!madeNew(claim, "", winPath)) {
    // Another takes it over; or one that did was stopped before it was done: its claim is stale in
    // its turn, and goes.
    struct stat claimed {};
    if (fscall::lstat(claim.c_str(), &claimed) == 0 && S_ISREG(claimed.st_mode)) {
      const std::optional<std::chrono::nanoseconds> age = clock.ageOf(claimed);
      if (age && *age > kStaleTurn) removeWhenLetGo(claim);
    }
    return false;
  }
  // Only the marker judged stale goes, never one that another has made since.
  if (contentOf(marker, winPath) == text) removeWhenLetGo(marker);
  removeWhenLetGo(claim);
  return true;
}

}  // namespace

Turn::Turn(std::string_view markerWinPath, const char* place) : winPath_(markerWinPath), token_(newToken()) {
  const fs::path marker = markerPath(winPath_);
  ServerClock clock(marker.parent_path() / (nameOf(winPath_) + "." + token_ + ".tmp"));
  const auto deadline = Clock::now() + std::chrono::milliseconds(lockRetryMs());
  auto pause = std::chrono::milliseconds(1);
  said_ = markerText(token_, beats_);
  for (;;) {
    try {
      if (madeNew(marker, said_, winPath_)) {
        std::lock_guard lock(turnsHere().mutex);
        turnsHere().tokens.insert(token_);
        return;
      }
      if (takenOverIfStale(marker, winPath_, clock)) continue;
    } catch (const ShareTrouble& f) {
      // A FUSE SMB client fails a call on a marker that another machine removes or makes at that
      // moment with EIO: tried again while the turn is waited for; a share that is gone fails again.
      if (f.trouble() != Trouble::Away || Clock::now() >= deadline) throw;
    }
    if (Clock::now() >= deadline) rt::fail(rt::err::kAccessDenied, place, std::string(kHeldElsewhere));
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(20));
  }
}

Turn::~Turn() {
  {
    std::lock_guard lock(turnsHere().mutex);
    turnsHere().tokens.erase(token_);
  }
  try {
    const fs::path marker = markerPath(winPath_);
    if (contentOf(marker, winPath_) == said_) removeWhenLetGo(marker);
  } catch (const rt::Failure&) {
    // A share gone meanwhile: the marker stays until it is stale.
  }
}

void Turn::keep() {
  const fs::path marker = markerPath(winPath_);
  if (contentOf(marker, winPath_) != said_) rt::fail(rt::err::kAccessDenied, kPlace, std::string(kHeldElsewhere));
  const std::string next = markerText(token_, beats_ + 1);
  const int fd = openRetrying(marker, O_WRONLY | O_NOFOLLOW);
  if (fd < 0) failWrite(errno, kPlace, winPath_);
  Fd file(fd);
  writeAll(file.get(), next, kPlace, winPath_);
  if (file.close() != 0) failWrite(errno, kPlace, winPath_);
  ++beats_;
  said_ = next;
}

bool turnName(std::string_view name, std::string_view markerName) {
  if (name == markerName) return true;
  if (name.size() <= markerName.size() + 1 || !name.starts_with(markerName) || name[markerName.size()] != '.')
    return false;
  return name.ends_with(".claim") || name.ends_with(".tmp");
}

}  // namespace sora::platform::files
