#include "platform/files/replacement.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <string>
#include <vector>

#include "platform/files/calls.h"
#include "platform/files/failures.h"

namespace sora::platform::files {

namespace fs = std::filesystem;

namespace {

// The file that a rename must replace: a symbolic link is followed, so the link stays.
fs::path realTarget(const fs::path& target) {
  struct stat st {};
  if (fscall::lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    std::error_code ec;
    fs::path real = fs::canonical(target, ec);
    if (!ec) return real;
  }
  return target;
}

// Refuses what Windows would refuse: a folder, or a file that may not be written; a pipe or a device;
// and a link where links are refused.
void checkReplaceable(const fs::path& target, LinkAtName link, const char* place, std::string_view winPath) {
  struct stat st {};
  if (fscall::lstat(target.c_str(), &st) != 0) return;
  if (S_ISLNK(st.st_mode) && link == LinkAtName::Refused) refuseLink(place, winPath);
  if (S_ISDIR(st.st_mode)) failWrite(EISDIR, place, winPath);
  // A pipe or a device is no file of the program's, also behind the user's own link: replacing it
  // would take a device from the machine.
  if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) refuseNonFile(place, winPath);
  if (fscall::access(target.c_str(), W_OK) != 0) failWrite(errno, place, winPath);
}

// --- Temporary files of a replacement: ".<name>.<machine>.<process>.<n>.tmp" beside the target, so
// that the next writer on the same machine can tell those of writers that are gone.

std::string thisMachine() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0 || !*name) return "here";
  std::string machine(name);
  for (char& c : machine)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '-';
  return machine;
}

std::string temporaryName(const fs::path& target, int attempt) {
  return "." + target.filename().string() + "." + thisMachine() + "." + std::to_string(::getpid()) + "." +
         std::to_string(attempt) + ".tmp";
}

bool allDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool processGone(std::string_view pidText) {
  if (!allDigits(pidText) || pidText.size() > 9) return false;
  const pid_t pid = pid_t(std::stol(std::string(pidText)));
  return pid > 1 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Earlier versions named their temporaries without the machine: such a file is taken as stale only
// when no writer could still be at work on it.
constexpr int64_t kUnnamedMachineAgeSeconds = 600;

// Whether a temporary of the target was left by a writer that is gone: one of this machine whose
// process no longer runs. Another machine's temporaries are that machine's to remove.
bool staleTemporary(const fs::path& folder, std::string_view name, std::string_view prefix) {
  if (name.size() <= prefix.size() + 4 || !name.starts_with(prefix) || !name.ends_with(".tmp")) return false;
  std::string_view rest = name.substr(prefix.size(), name.size() - prefix.size() - 4);
  const size_t lastDot = rest.rfind('.');
  if (lastDot == std::string_view::npos || !allDigits(rest.substr(lastDot + 1))) return false;
  rest = rest.substr(0, lastDot);  // "<machine>.<process>", or "<process>" from earlier versions
  const size_t dot = rest.rfind('.');
  if (dot == std::string_view::npos) {
    struct stat st {};
    const bool old = fscall::lstat((folder / std::string(name)).c_str(), &st) == 0 &&
                     std::time(nullptr) - st.st_mtime > kUnnamedMachineAgeSeconds;
    return old && processGone(rest);
  }
  return rest.substr(0, dot) == thisMachine() && processGone(rest.substr(dot + 1));
}

int createNamedTemporary(const fs::path& target, fs::path& temp, const char* place, std::string_view winPath) {
  for (int attempt = 0;; ++attempt) {
    temp = target.parent_path() / temporaryName(target, attempt);
    const auto making = [&] { return openRetrying(temp, O_WRONLY | O_CREAT | O_EXCL); };
    const int fd = againWhileBeingShared(making(), temp, making);
    if (fd >= 0) return fd;
    if (errno != EEXIST || attempt > 100) failMaking(errno, place, winPath);
  }
}

// A file without a name in the target's folder, or -1 where the file system makes none. A writer
// killed while it fills such a file leaves nothing behind.
int createUnnamedTemporary(const fs::path& target) {
#ifdef O_TMPFILE
  return openRetrying(target.parent_path(), O_TMPFILE | O_WRONLY);
#else
  (void)target;
  return -1;
#endif
}

// Gives the whole unnamed file a name beside the target, for the rename; false when the system
// cannot (no /proc).
bool nameTemporary(int fd, const fs::path& target, fs::path& temp, const char* place, std::string_view winPath) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0;; ++attempt) {
    temp = target.parent_path() / temporaryName(target, attempt);
    if (fscall::linkFd(self.c_str(), temp.c_str()) == 0) return true;
    if (errno == ENOENT && !statOf("/proc/self/fd")) {
      temp.clear();
      return false;
    }
    if (errno != EEXIST || attempt > 100) failWrite(errno, place, winPath);
  }
}

// The mode of the file replaced, never of whatever a link planted at its name leads to; and what the
// folder gives every account, unless the file is this account's own.
void giveMode(int fd, const fs::path& target, Sharing sharing) {
  struct stat old {};
  if (fscall::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) fscall::fchmod(fd, old.st_mode & 07777);
  if (sharing == Sharing::WithFolder) shareAsItsFolder(fd, target);
}

}  // namespace

void removeStaleTemporaries(const fs::path& target) {
  const fs::path folder = target.parent_path();
  const std::string prefix = "." + target.filename().string() + ".";
  std::vector<std::string> stale;
  fscall::listFolder(folder.c_str(), [&](std::string_view name) {
    if (staleTemporary(folder, name, prefix)) stale.emplace_back(name);
  });
  for (const std::string& name : stale) fscall::unlink((folder / name).c_str());
}

Fd filledTemporary(const fs::path& target, fs::path& temp, const std::function<void(int)>& fill,
                   const char* place, std::string_view winPath, Sharing sharing) {
  const int unnamed = createUnnamedTemporary(target);
  Fd fd(unnamed >= 0 ? unnamed : createNamedTemporary(target, temp, place, winPath));
  giveMode(fd.get(), target, sharing);
  fill(fd.get());
  if (fscall::fsync(fd.get()) != 0) failWrite(errno, place, winPath);
  if (unnamed < 0 || nameTemporary(fd.get(), target, temp, place, winPath)) return fd;
  // No /proc to link the unnamed file in: the content goes into a named temporary after all.
  Fd named(createNamedTemporary(target, temp, place, winPath));
  giveMode(named.get(), target, sharing);
  fill(named.get());
  if (fscall::fsync(named.get()) != 0) failWrite(errno, place, winPath);
  return named;
}

void replaceWhole(const fs::path& named, const std::function<void(int)>& fill, const char* place,
                  std::string_view winPath, LinkAtName link, Sharing sharing) {
  const fs::path target = link == LinkAtName::Followed ? realTarget(named) : named;
  checkReplaceable(target, link, place, winPath);
  removeStaleTemporaries(target);
  fs::path temp;
  try {
    Fd fd = filledTemporary(target, temp, fill, place, winPath, sharing);
    if (fd.close() != 0) failWrite(errno, place, winPath);
    if (whenLetGo([&] { return fscall::rename(temp.c_str(), target.c_str()); }) != 0) failWrite(errno, place, winPath);
  } catch (...) {
    if (!temp.empty()) fscall::unlink(temp.c_str());
    throw;
  }
  syncFolder(target.parent_path());
}

}  // namespace sora::platform::files
