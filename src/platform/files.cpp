#include "platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "platform/fs_calls.h"
#include "runtime/cp932.h"
#include "runtime/failure.h"

namespace sora::platform::files {

namespace fs = std::filesystem;

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  auto same = [](char x, char y) { return lowerAscii(x) == lowerAscii(y); };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
}

std::string trimmed(std::string_view s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(" \t");
  return std::string(s.substr(b, e - b + 1));
}

std::string describe(std::string_view winPath, int linuxErrno) {
  return std::string(winPath) + ": " + std::strerror(linuxErrno);
}

// A folder where a file of the program's is read or written.
[[noreturn]] void refuseFolder(const char* place, std::string_view winPath) {
  throw SomethingElse(place, std::string(winPath), Entry::Folder, describe(winPath, EISDIR));
}

[[noreturn]] void failWrite(int linuxErrno, const char* place, std::string_view winPath) {
  if (linuxErrno == EISDIR) refuseFolder(place, winPath);
  rt::fail(errorNumber(linuxErrno), place, describe(winPath, linuxErrno));
}

[[noreturn]] void failRead(int linuxErrno, const char* place, std::string_view winPath) {
  if (linuxErrno == EISDIR) refuseFolder(place, winPath);
  rt::fail(readErrorNumber(linuxErrno), place, describe(winPath, linuxErrno));
}

// What follows the name in the refusal of a link.
constexpr std::string_view kIsALink = ": is a link; files of the records folder are never opened through links";

// Closes the descriptor however the operation ends.
class Fd {
public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) fscall::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  int get() const { return fd_; }
  // Closes now, so that a late write error (network folders report them here) is not lost.
  int close() {
    int r = fscall::close(fd_);
    fd_ = -1;
    return r;
  }

private:
  int fd_;
};

int openRetrying(const fs::path& p, int flags, mode_t mode = 0666) {
  int fd;
  do {
    fd = fscall::open(p.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

std::optional<struct stat> statOf(const fs::path& p) {
  struct stat st {};
  if (fscall::stat(p.c_str(), &st) != 0) return std::nullopt;
  return st;
}

void writeAll(int fd, std::string_view data, const char* place, std::string_view winPath) {
  while (!data.empty()) {
    ssize_t n = fscall::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failWrite(errno, place, winPath);
    data.remove_prefix(size_t(n));
  }
}

// Reads at most `max` bytes; 0 at the end of the file.
size_t readSome(int fd, char* buffer, size_t max, const char* place, std::string_view winPath) {
  for (;;) {
    ssize_t n = fscall::read(fd, buffer, max);
    if (n >= 0) return size_t(n);
    if (errno != EINTR) failRead(errno, place, winPath);
  }
}

int openLookedUp(std::string_view winPath, int flags);

std::string readWhole(std::string_view winPath, const char* place) {
  Fd fd(openLookedUp(winPath, O_RDONLY));
  if (fd.get() < 0) failRead(errno, place, winPath);
  // A folder opens for reading on Linux; as a file it is an access error.
  struct stat st {};
  if (fscall::fstat(fd.get(), &st) == 0 && S_ISDIR(st.st_mode)) failRead(EISDIR, place, winPath);
  RangeLock lock(fd.get(), RangeLock::Shared, 0, 0, place);
  std::string data;
  char buffer[65536];
  while (size_t n = readSome(fd.get(), buffer, sizeof buffer, place, winPath)) data.append(buffer, n);
  return data;
}

// --- Locks

bool heldElsewhere(int e) { return e == EAGAIN || e == EACCES; }
bool locksUnsupported(int e) { return e == ENOLCK || e == EOPNOTSUPP || e == ENOSYS; }

// Open-file-description locks belong to one open file, not to the process, so two files open in
// one process exclude each other as two machines do; kernels without them get classic locks.
bool useOfdLocks = true;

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

// --- Drive table

fs::path homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

void applyDriveEntry(DriveTable& table, std::string_view entry) {
  size_t eq = entry.find('=');
  std::string letter = eq == std::string_view::npos ? std::string() : trimmed(entry.substr(0, eq));
  if (letter.size() == 2 && letter[1] == ':') letter.pop_back();
  if (letter.size() != 1 || !isLetter(letter[0])) {
    std::fprintf(stderr, "SORAMITO_DRIVES: ignoring \"%.*s\" (expected letter=folder)\n", int(entry.size()),
                 entry.data());
    return;
  }
  std::string folder = trimmed(entry.substr(eq + 1));
  if (folder.empty())
    table.unmap(letter[0]);
  else
    table.map(letter[0], fs::absolute(folder));
}

void applyDriveSpec(DriveTable& table, std::string_view spec) {
  while (!spec.empty()) {
    size_t semi = spec.find(';');
    std::string_view entry = spec.substr(0, semi);
    if (!trimmed(entry).empty()) applyDriveEntry(table, entry);
    spec = semi == std::string_view::npos ? std::string_view() : spec.substr(semi + 1);
  }
}

// --- Resolution

bool forbiddenInName(unsigned char c) { return c < 0x20 || std::strchr("<>:\"|?*", c) != nullptr; }

// Applies "." and ".." to the components; a ".." above the drive's folder is refused.
std::vector<std::string> normalized(const std::vector<std::string>& parts, std::string_view winPath) {
  std::vector<std::string> out;
  for (const std::string& part : parts) {
    if (part == ".") continue;
    if (part == "..") {
      if (out.empty()) rt::fail(rt::err::kBadName, "resolve", std::string(winPath) + ": leaves the drive's folder");
      out.pop_back();
      continue;
    }
    if (std::any_of(part.begin(), part.end(), [](char c) { return forbiddenInName((unsigned char)c); }))
      rt::fail(rt::err::kBadName, "resolve", std::string(winPath) + ": invalid character in a name");
    out.push_back(part);
  }
  return out;
}

// --- Names found by listing

// Listing a folder to find a name written in another case is a round trip per entry batch on a
// network folder; what a listing found is kept for the rest of the session (checked with one stat
// at each use), so a folder spelt one way in the settings and another on disk is listed once.
struct FoundNames {
  std::mutex mutex;
  std::unordered_map<std::string, std::string> byKey;  // folder, NUL, name in lower case -> entry
  uint64_t listings = 0;
};

FoundNames& foundNames() {
  static FoundNames names;
  return names;
}

std::string foundKey(const fs::path& folder, const std::string& name) {
  std::string key = folder.string();
  key += '\0';
  for (char c : name) key += lowerAscii(c);
  return key;
}

std::optional<std::string> listForEntry(const fs::path& folder, const std::string& name) {
  {
    std::lock_guard lock(foundNames().mutex);
    ++foundNames().listings;
  }
  std::optional<std::string> best;
  fscall::listFolder(folder.c_str(), [&](std::string_view candidate) {
    if (sameIgnoringCase(candidate, name) && (!best || candidate < *best)) best = std::string(candidate);
  });
  return best;
}

// The entry of `folder` that `name` means: the exact spelling when present, else the first (in
// sorted order, so the choice never depends on the directory's order) that differs only in case.
std::optional<std::string> findEntry(const fs::path& folder, const std::string& name) {
  struct stat st {};
  if (fscall::lstat((folder / name).c_str(), &st) == 0) return name;
  FoundNames& names = foundNames();
  const std::string key = foundKey(folder, name);
  std::optional<std::string> known;
  {
    std::lock_guard lock(names.mutex);
    if (auto it = names.byKey.find(key); it != names.byKey.end()) known = it->second;
  }
  if (known && fscall::lstat((folder / *known).c_str(), &st) == 0) return known;
  std::optional<std::string> found = listForEntry(folder, name);
  std::lock_guard lock(names.mutex);
  if (found)
    names.byKey[key] = *found;
  else
    names.byKey.erase(key);
  return found;
}

// --- Paths resolved before

// Finding every component of a path without regard to case costs a look-up per component, each a
// round trip on a file server. Every leading part of a path that was found (its folders, and the
// whole path when all of it was) is kept for the session, so a path is looked up only from its
// longest kept folder on; a call that then fails as "not found" (a folder renamed, a file moved away
// by a clearing) forgets the path with its folders and looks it up afresh (retryLookedUp). Parts
// not found are never kept: the file that a later call creates may be another machine's, spelt
// otherwise.
struct ResolvedPaths {
  std::mutex mutex;
  std::unordered_map<std::string, fs::path> byText;  // drive folder and parts as written, NUL before each
};

ResolvedPaths& resolvedPaths() {
  static ResolvedPaths paths;
  return paths;
}

// The key of the first `count` parts of a path on a drive.
std::string resolvedKey(const fs::path& drive, const std::vector<std::string>& parts, size_t count) {
  std::string key = drive.string();
  for (size_t i = 0; i < count; ++i) {
    key += '\0';
    key += parts[i];
  }
  return key;
}

fs::path driveFolder(std::string_view winPath, std::string_view& rest) {
  if (winPath.size() >= 2 && isSeparator(winPath[0]) && isSeparator(winPath[1]))
    rt::fail(rt::err::kNoDrive, "resolve", std::string(winPath) + ": network paths are not supported");
  char letter = 'c';
  rest = winPath;
  if (winPath.size() >= 2 && winPath[1] == ':') {
    letter = winPath[0];
    rest.remove_prefix(2);
  }
  fs::path folder = DriveTable::instance().folder(letter);
  if (folder.empty()) rt::fail(rt::err::kNoDrive, "resolve", std::string(winPath) + ": drive not mapped");
  return folder;
}

void checkDriveFolder(const fs::path& folder, std::string_view winPath) {
  auto st = statOf(folder);
  if (!st || !S_ISDIR(st->st_mode))
    rt::fail(rt::err::kNoDrive, "resolve", std::string(winPath) + ": drive folder missing");
}

bool notFound(int e) { return e == ENOENT || e == ENOTDIR; }

// Runs `attempt` on the path of winPath; when it fails as "not found" (errno) on a path kept from an
// earlier look-up, the path is looked up afresh and `attempt` runs once more. Returns its last result.
template <typename Attempt>
auto retryLookedUp(std::string_view winPath, Attempt attempt) {
  auto result = attempt(resolve(winPath));
  if (!result && notFound(errno) && forgetResolved(winPath)) result = attempt(resolve(winPath));
  return result;
}

// A descriptor of the file, or -1 with errno.
struct Opened {
  int fd = -1;
  explicit operator bool() const { return fd >= 0; }
};

int openLookedUp(std::string_view winPath, int flags) {
  return retryLookedUp(winPath, [&](const fs::path& p) { return Opened{openRetrying(p, flags)}; }).fd;
}

// The status of the file, or none with errno.
std::optional<struct stat> statLookedUp(std::string_view winPath) {
  return retryLookedUp(winPath, [](const fs::path& p) { return statOf(p); });
}

// --- Whole-file replacement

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

// A link at the name of a file that is replaced whole: followed (the user's own files), or refused
// (the files of a folder that every machine writes into).
enum class LinkAtName { Followed, Refused };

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

void removeStaleTemporaries(const fs::path& target) {
  const fs::path folder = target.parent_path();
  const std::string prefix = "." + target.filename().string() + ".";
  std::vector<std::string> stale;
  fscall::listFolder(folder.c_str(), [&](std::string_view name) {
    if (staleTemporary(folder, name, prefix)) stale.emplace_back(name);
  });
  for (const std::string& name : stale) fscall::unlink((folder / name).c_str());
}

int createNamedTemporary(const fs::path& target, fs::path& temp, const char* place, std::string_view winPath) {
  for (int attempt = 0;; ++attempt) {
    temp = target.parent_path() / temporaryName(target, attempt);
    int fd = openRetrying(temp, O_WRONLY | O_CREAT | O_EXCL);
    if (fd >= 0) return fd;
    if (errno != EEXIST || attempt > 100) failWrite(errno, place, winPath);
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

void syncFolder(const fs::path& folder) {
  int fd = openRetrying(folder, O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fscall::fsync(fd);
  fscall::close(fd);
}

// Fills a new file and gives it a name beside the target: an unnamed file linked in once it is
// whole where the file system allows, else a named temporary.
Fd filledTemporary(const fs::path& target, fs::path& temp, const std::function<void(int)>& fill,
                   const char* place, std::string_view winPath) {
  const int unnamed = createUnnamedTemporary(target);
  Fd fd(unnamed >= 0 ? unnamed : createNamedTemporary(target, temp, place, winPath));
  // The mode of the file replaced, never of whatever a link planted at its name leads to.
  struct stat old {};
  if (fscall::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) fscall::fchmod(fd.get(), old.st_mode & 07777);
  fill(fd.get());
  if (fscall::fsync(fd.get()) != 0) failWrite(errno, place, winPath);
  if (unnamed < 0 || nameTemporary(fd.get(), target, temp, place, winPath)) return fd;
  // No /proc to link the unnamed file in: the content goes into a named temporary after all.
  Fd named(createNamedTemporary(target, temp, place, winPath));
  fill(named.get());
  if (fscall::fsync(named.get()) != 0) failWrite(errno, place, winPath);
  return named;
}

// Writes a new file beside the target and renames it over the target: readers on other machines see
// the old file or the new one, never a half-written one, and a failure leaves the old file as it was.
// The temporaries that writers of this machine left when they were killed are removed first. The
// rename replaces whatever stands at the name then, a link included, and never writes through it.
void replaceWhole(const fs::path& named, const std::function<void(int)>& fill, const char* place,
                  std::string_view winPath, LinkAtName link = LinkAtName::Followed) {
  const fs::path target = link == LinkAtName::Followed ? realTarget(named) : named;
  checkReplaceable(target, link, place, winPath);
  removeStaleTemporaries(target);
  fs::path temp;
  try {
    Fd fd = filledTemporary(target, temp, fill, place, winPath);
    if (fd.close() != 0) failWrite(errno, place, winPath);
    if (fscall::rename(temp.c_str(), target.c_str()) != 0) failWrite(errno, place, winPath);
  } catch (...) {
    if (!temp.empty()) fscall::unlink(temp.c_str());
    throw;
  }
  syncFolder(target.parent_path());
}

void copyContents(int from, int to, const char* place, std::string_view fromPath, std::string_view toPath) {
  char buffer[65536];
  while (size_t n = readSome(from, buffer, sizeof buffer, place, fromPath))
    writeAll(to, std::string_view(buffer, n), place, toPath);
}

// Copies the file open as `source` (-1 with errno when it could not be opened) over the target.
void copyOpened(int source, const fs::path& target, const char* place, std::string_view from,
                std::string_view to) {
  Fd in(source);
  if (in.get() < 0) failRead(errno, place, from);
  struct stat st {};
  if (fscall::fstat(in.get(), &st) == 0 && S_ISDIR(st.st_mode)) failRead(EISDIR, place, from);
  replaceWhole(target, [&](int out) { copyContents(in.get(), out, place, from, to); }, place, to);
}

// --- Text

std::string encodeLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += rt::toCp932(line) + "\r\n";
  return bytes;
}

// No CP932 trail byte is a CR or an LF, so the lines can be cut on the raw bytes. A line longer than
// maxBytes is noted in tooLong instead of decoded.
LimitedLines decodeLines(std::string bytes, size_t maxBytes = std::string::npos) {
  if (!bytes.empty() && bytes.back() == '\x1a') bytes.pop_back();
  LimitedLines out;
  const auto take = [&](size_t start, size_t end) {
    if (end - start > maxBytes)
      out.tooLong.push_back(out.lines.size() + out.tooLong.size() + 1);
    else
      out.lines.push_back(rt::fromCp932(std::string_view(bytes).substr(start, end - start)));
  };
  size_t start = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    take(start, i);
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) take(start, bytes.size());
  return out;
}

}  // namespace

// --- Drive table

DriveTable& DriveTable::instance() {
  static DriveTable table = [] {
    DriveTable t;
    t.loadDefaults();
    return t;
  }();
  return table;
}

void DriveTable::map(char letter, std::filesystem::path folder) {
  if (!isLetter(letter)) rt::fail(rt::err::kInvalidArgument, "DriveTable::map", std::string("drive ") + letter);
  drives_[lowerAscii(letter)] = std::move(folder);
}

void DriveTable::unmap(char letter) { drives_.erase(lowerAscii(letter)); }

void DriveTable::clear() { drives_.clear(); }

std::filesystem::path DriveTable::folder(char letter) const {
  auto it = drives_.find(lowerAscii(letter));
  return it == drives_.end() ? fs::path() : it->second;
}

void DriveTable::loadDefaults() {
  drives_.clear();
  drives_['c'] = homeFolder();
  if (const char* spec = std::getenv("SORAMITO_DRIVES")) applyDriveSpec(*this, spec);
}

// --- Paths

std::vector<std::string> splitPath(std::string_view winPath) {
  // The text is UTF-8, where no byte of a multi-byte character is a "\" or a "/": a character whose
  // CP932 form ends in 0x5C (表, ソ, 能) is whole here and cannot be split.
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t i = 0; i <= winPath.size(); ++i) {
    if (i < winPath.size() && !isSeparator(winPath[i])) continue;
    if (i > start) parts.emplace_back(winPath.substr(start, i - start));
    start = i + 1;
  }
  return parts;
}

std::filesystem::path resolve(std::string_view winPath) {
  if (winPath.empty()) rt::fail(rt::err::kBadName, "resolve", "empty path");
  std::string_view rest;
  const fs::path drive = driveFolder(winPath, rest);
  const std::vector<std::string> parts = normalized(splitPath(rest), winPath);
  ResolvedPaths& kept = resolvedPaths();
  fs::path path = drive;
  size_t known = 0;
  {
    std::lock_guard lock(kept.mutex);
    for (size_t n = parts.size(); n > 0 && known == 0; --n)
      if (auto it = kept.byText.find(resolvedKey(drive, parts, n)); it != kept.byText.end()) {
        path = it->second;
        known = n;
      }
  }
  if (known == 0) checkDriveFolder(drive, winPath);
  for (size_t i = known; i < parts.size(); ++i) {
    const std::optional<std::string> found = findEntry(path, parts[i]);
    if (!found) {
      for (size_t j = i; j < parts.size(); ++j) path /= parts[j];
      break;
    }
    path /= *found;
    std::lock_guard lock(kept.mutex);
    kept.byText.emplace(resolvedKey(drive, parts, i + 1), path);
  }
  return path;
}

bool forgetResolved(std::string_view winPath) {
  std::string_view rest;
  const fs::path drive = driveFolder(winPath, rest);
  const std::vector<std::string> parts = normalized(splitPath(rest), winPath);
  std::lock_guard lock(resolvedPaths().mutex);
  size_t forgotten = 0;
  for (size_t n = 1; n <= parts.size(); ++n) forgotten += resolvedPaths().byText.erase(resolvedKey(drive, parts, n));
  return forgotten > 0;
}

uint64_t folderListings() {
  std::lock_guard lock(foundNames().mutex);
  return foundNames().listings;
}

void forgetFoundNames() {
  {
    std::lock_guard lock(foundNames().mutex);
    foundNames().byKey.clear();
  }
  std::lock_guard lock(resolvedPaths().mutex);
  resolvedPaths().byText.clear();
}

int errorNumber(int linuxErrno) {
  switch (linuxErrno) {
    case ENOENT:
    case ENOTDIR:
      return rt::err::kNotFound;
    // Held by another program, or a folder where a file was meant.
    case EACCES:
    case EPERM:
    case EBUSY:
    case EAGAIN:
    case EDEADLK:
    case ETXTBSY:
    case EISDIR:
    case ENOTEMPTY:
    case EXDEV:
    case ENOLCK:
      return rt::err::kAccessDenied;
    case EROFS:
      return rt::err::kWriteProtected;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case EIO:
      return rt::err::kDiskFull;
    case EEXIST:
      return rt::err::kExists;
    case EMFILE:
    case ENFILE:
      return rt::err::kTooManyFiles;
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
    case EILSEQ:
      return rt::err::kBadName;
    // A device or network folder that is gone: the drive is not ready.
    case ENODEV:
    case ENXIO:
    case ENOMEDIUM:
    case ESTALE:
    case ENOTCONN:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETUNREACH:
    case ETIMEDOUT:
      return rt::err::kNoDrive;
    case EMEDIUMTYPE:
      return rt::err::kWrongDisk;
    case EUCLEAN:
      return rt::err::kDiskFormat;
    case ENOMEM:
      return rt::err::kOutOfMemory;
    case EOPNOTSUPP:
    case ENOSYS:
      return rt::err::kNotSupported;
    default:
      return rt::err::kOther;
  }
}

int readErrorNumber(int linuxErrno) { return linuxErrno == EIO ? rt::err::kReadFault : errorNumber(linuxErrno); }

SomethingElse::SomethingElse(std::string place, std::string name, Entry there, std::string detail)
    : rt::Failure(rt::err::kAccessDenied, std::move(place), std::move(detail)), name_(std::move(name)), there_(there) {}

void refuseLink(const char* place, std::string_view winPath) {
  throw SomethingElse(place, std::string(winPath), Entry::Link, std::string(winPath) + std::string(kIsALink));
}

void refuseNonFile(const char* place, std::string_view winPath) {
  throw SomethingElse(place, std::string(winPath), Entry::Other, std::string(winPath) + ": is not a plain file");
}

bool refusedAsLink(const rt::Failure& f) {
  return f.number() == rt::err::kAccessDenied && f.detail().ends_with(kIsALink);
}

// --- Files and folders

namespace {

// The status of a path for a test that must not fail on a drive that is not there.
std::optional<struct stat> statForTest(std::string_view winPath, int (*statCall)(const char*, struct stat*)) {
  try {
    return retryLookedUp(winPath, [&](const fs::path& p) -> std::optional<struct stat> {
      struct stat st {};
      if (statCall(p.c_str(), &st) != 0) return std::nullopt;
      return st;
    });
  } catch (const rt::Failure& f) {
    if (f.number() == rt::err::kNoDrive || f.number() == rt::err::kNotFound) return std::nullopt;
    throw;
  }
}

}  // namespace

bool exists(std::string_view winPath) { return statForTest(winPath, fscall::stat).has_value(); }

bool folderExists(std::string_view winPath) {
  auto st = statForTest(winPath, fscall::stat);
  return st && S_ISDIR(st->st_mode);
}

void makeFolder(std::string_view winPath) {
  // Making a folder that exists is an access error (75), as the program's platform reports it; the
  // settings code tests for the folder first.
  if (fscall::mkdir(resolve(winPath).c_str(), 0777) != 0) {
    int e = errno;
    rt::fail(e == EEXIST ? rt::err::kAccessDenied : errorNumber(e), "makeFolder", describe(winPath, e));
  }
}

bool copyFile(std::string_view from, std::string_view to, size_t maxBytes) {
  constexpr const char* place = "copyFile";
  fs::path path;
  // Not waiting at the opening: a pipe planted at the name would wait for a writer for ever.
  Fd in(openByName(from, O_RDONLY | O_NONBLOCK, place, path));
  struct stat st {};
  if (fscall::fstat(in.get(), &st) != 0) failRead(errno, place, from);
  if (S_ISDIR(st.st_mode)) failRead(EISDIR, place, from);
  if (!S_ISREG(st.st_mode)) refuseNonFile(place, from);
  if (uint64_t(st.st_size) > maxBytes) return false;
  replaceWhole(resolve(to), [&](int out) { copyContents(in.get(), out, place, from, to); }, place, to);
  return true;
}

void removeFile(std::string_view winPath) {
  struct stat st {};
  const auto p = retryLookedUp(winPath, [&](const fs::path& p) -> std::optional<fs::path> {
    if (fscall::lstat(p.c_str(), &st) != 0) return std::nullopt;
    return p;
  });
  if (!p) failWrite(errno, "removeFile", winPath);
  if (S_ISDIR(st.st_mode)) failWrite(EISDIR, "removeFile", winPath);
  if (fscall::unlink(p->c_str()) != 0) failWrite(errno, "removeFile", winPath);
}

void moveFile(std::string_view from, std::string_view to) {
  constexpr const char* place = "moveFile";
  struct stat src {}, dst {};
  const auto found = retryLookedUp(from, [&](const fs::path& p) -> std::optional<fs::path> {
    if (fscall::lstat(p.c_str(), &src) != 0) return std::nullopt;
    return p;
  });
  if (!found) failWrite(errno, place, from);
  const fs::path source = *found;
  fs::path target = resolve(to);
  if (fscall::lstat(target.c_str(), &dst) == 0) {
    // Only a change of case finds the source itself; the new spelling is what was asked for.
    if (dst.st_dev != src.st_dev || dst.st_ino != src.st_ino) failWrite(EEXIST, place, to);
    target = target.parent_path() / splitPath(to).back();
  }
  if (fscall::rename(source.c_str(), target.c_str()) == 0) return;
  if (errno != EXDEV || S_ISDIR(src.st_mode)) failWrite(errno, place, to);
  // Two drives on two file systems: a file moves as a copy.
  copyOpened(openRetrying(source, O_RDONLY), target, place, from, to);
  if (fscall::unlink(source.c_str()) != 0) failWrite(errno, place, from);
}

int64_t fileLength(std::string_view winPath) {
  auto st = statLookedUp(winPath);
  if (!st) failRead(errno, "fileLength", winPath);
  if (S_ISDIR(st->st_mode)) failRead(EISDIR, "fileLength", winPath);
  return int64_t(st->st_size);
}

// --- Text files

std::vector<std::string> readLines(std::string_view winPath) {
  return decodeLines(readWhole(winPath, "readLines")).lines;
}

namespace {

// Whether a text file is read under a shared lock of all its bytes: a log that appendLines adds to
// while others read it.
enum class ReadLock { None, Shared };

// The bytes of the file open as `opened`, read no further than maxBytes: none when it holds more.
// Anything but a plain file is refused.
std::optional<std::string> readOpenedWithin(int opened, size_t maxBytes, const char* place, std::string_view name,
                                            ReadLock lock = ReadLock::None) {
  Fd fd(opened);
  struct stat st {};
  if (fscall::fstat(fd.get(), &st) != 0) failRead(errno, place, name);
  if (S_ISDIR(st.st_mode)) failRead(EISDIR, place, name);
  if (!S_ISREG(st.st_mode)) refuseNonFile(place, name);
  if (uint64_t(st.st_size) > maxBytes) return std::nullopt;
  std::optional<RangeLock> shared;
  if (lock == ReadLock::Shared) shared.emplace(fd.get(), RangeLock::Shared, 0, 0, place);
  // The file may grow meanwhile: one byte more than allowed says it is too long.
  std::string bytes(size_t(st.st_size) + 1, '\0');
  size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (got > maxBytes) break;
      bytes.resize(std::min(2 * got, maxBytes + 1));
    }
    const size_t n = readSome(fd.get(), bytes.data() + got, bytes.size() - got, place, name);
    if (n == 0) break;
    got += n;
  }
  if (got > maxBytes) return std::nullopt;
  bytes.resize(got);
  return bytes;
}

// Not waiting at the opening: a pipe planted at the name would wait for a writer for ever.
constexpr int kReadNotWaiting = O_RDONLY | O_NONBLOCK;

// The lines of a file read no further than maxBytes (none when it holds more), a line longer than
// maxLineBytes left out; anything but a plain file is refused.
std::optional<LimitedLines> readBounded(std::string_view winPath, size_t maxBytes, size_t maxLineBytes,
                                        LinkAtName link, ReadLock lock = ReadLock::None) {
  constexpr const char* place = "readLines";
  fs::path path;
  const int opened = link == LinkAtName::Refused ? openByName(winPath, kReadNotWaiting, place, path)
                                                 : openLookedUp(winPath, kReadNotWaiting);
  if (opened < 0) failRead(errno, place, winPath);
  std::optional<std::string> bytes = readOpenedWithin(opened, maxBytes, place, winPath, lock);
  if (!bytes) return std::nullopt;
  return decodeLines(std::move(*bytes), maxLineBytes);
}

}  // namespace

std::optional<std::vector<std::string>> readLinesWithin(std::string_view winPath, size_t maxBytes) {
  std::optional<LimitedLines> read = readBounded(winPath, maxBytes, std::string::npos, LinkAtName::Refused);
  if (!read) return std::nullopt;
  return std::move(read->lines);
}

std::optional<LimitedLines> readLinesWithin(std::string_view winPath, size_t maxBytes, size_t maxLineBytes) {
  return readBounded(winPath, maxBytes, maxLineBytes, LinkAtName::Refused);
}

std::optional<std::vector<std::string>> readAppendedLinesWithin(std::string_view winPath, size_t maxBytes) {
  std::optional<LimitedLines> read =
      readBounded(winPath, maxBytes, std::string::npos, LinkAtName::Refused, ReadLock::Shared);
  if (!read) return std::nullopt;
  return std::move(read->lines);
}

std::optional<LimitedLines> readOwnLinesWithin(std::string_view winPath, size_t maxBytes, size_t maxLineBytes) {
  return readBounded(winPath, maxBytes, maxLineBytes, LinkAtName::Followed);
}

std::optional<std::string> readFileWithin(const std::filesystem::path& path, size_t maxBytes) {
  constexpr const char* place = "readFile";
  const std::string name = path.string();
  return readOpenedWithin(openWithoutLink(path, kReadNotWaiting, place, name), maxBytes, place, name);
}

std::vector<std::string> lineItems(std::string_view line) {
  std::vector<std::string> items;
  for (;;) {
    const size_t begin = line.find_first_not_of(" \t");
    line.remove_prefix(begin == std::string_view::npos ? line.size() : begin);
    const size_t comma = line.find(',');
    items.emplace_back(line.substr(0, comma));
    if (comma == std::string_view::npos) return items;
    line.remove_prefix(comma + 1);
  }
}

namespace {

void replaceLines(std::string_view winPath, const std::vector<std::string>& lines, LinkAtName link) {
  constexpr const char* place = "writeLines";
  const std::string bytes = encodeLines(lines);
  replaceWhole(resolve(winPath), [&](int fd) { writeAll(fd, bytes, place, winPath); }, place, winPath, link);
}

}  // namespace

void writeLines(std::string_view winPath, const std::vector<std::string>& lines) {
  replaceLines(winPath, lines, LinkAtName::Followed);
}

void writeLinesWithoutLink(std::string_view winPath, const std::vector<std::string>& lines) {
  replaceLines(winPath, lines, LinkAtName::Refused);
}

void appendLines(std::string_view winPath, const std::vector<std::string>& lines) {
  constexpr const char* place = "appendLines";
  std::string bytes = encodeLines(lines);
  fs::path path;
  // Not waiting at the opening, and nothing written into a pipe or a device: a log is a plain file.
  Fd fd(openByName(winPath, O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK, place, path));
  struct stat opened {};
  if (fscall::fstat(fd.get(), &opened) != 0) failWrite(errno, place, winPath);
  if (!S_ISREG(opened.st_mode)) refuseNonFile(place, winPath);
  {
    RangeLock lock(fd.get(), RangeLock::Exclusive, 0, 0, place);
    struct stat st {};
    if (fscall::fstat(fd.get(), &st) != 0) failWrite(errno, place, winPath);
    const off_t before = st.st_size;
    char last = '\n';
    if (before > 0 && fscall::pread(fd.get(), &last, 1, before - 1) != 1) failRead(errno, place, winPath);
    if (last != '\n') bytes.insert(0, "\r\n");
    try {
      writeAll(fd.get(), bytes, place, winPath);
    } catch (const rt::Failure&) {
      // Half a line helps no reader: what this append wrote is taken back.
      while (fscall::ftruncate(fd.get(), before) != 0 && errno == EINTR) {
      }
      throw;
    }
  }
  if (fd.close() != 0) failWrite(errno, place, winPath);
}

// --- Locks

namespace {
int g_lockRetryMs = kLockRetryMs;
}  // namespace

bool heldElsewhere(const rt::Failure& f) {
  return f.number() == rt::err::kAccessDenied && f.detail() == kHeldElsewhere;
}

int lockRetryMs() { return g_lockRetryMs; }

ShortLockTries::ShortLockTries(int ms) : previous_(g_lockRetryMs) { g_lockRetryMs = std::min(g_lockRetryMs, ms); }
ShortLockTries::~ShortLockTries() { g_lockRetryMs = previous_; }

// --- Opening without links

int openWithoutLink(const std::filesystem::path& path, int flags, const char* place, std::string_view winPath) {
  const int fd = openRetrying(path, flags | O_NOFOLLOW);
  if (fd >= 0) return fd;
  const int e = errno;
  struct stat st {};
  if (e == ELOOP && fscall::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) refuseLink(place, winPath);
  if (flags & (O_WRONLY | O_RDWR)) failWrite(e, place, winPath);
  failRead(e, place, winPath);
}

int openByName(std::string_view winPath, int flags, const char* place, std::filesystem::path& path) {
  const Opened opened = retryLookedUp(winPath, [&](const fs::path& p) {
    path = p;
    return Opened{openRetrying(p, flags | O_NOFOLLOW)};
  });
  return opened ? opened.fd : openWithoutLink(path, flags, place, winPath);  // reports the failure
}

namespace {

Entry entryOf(const std::optional<struct stat>& st) {
  if (!st) return Entry::Missing;
  if (S_ISLNK(st->st_mode)) return Entry::Link;
  if (S_ISDIR(st->st_mode)) return Entry::Folder;
  return S_ISREG(st->st_mode) ? Entry::File : Entry::Other;
}

}  // namespace

Entry entryAt(std::string_view winPath) { return entryOf(statForTest(winPath, fscall::lstat)); }

Entry entryAtPath(const std::filesystem::path& path) {
  struct stat st {};
  return entryOf(fscall::lstat(path.c_str(), &st) == 0 ? std::optional<struct stat>(st) : std::nullopt);
}

Entry entryBehindLink(std::string_view winPath) { return entryOf(statForTest(winPath, fscall::stat)); }

void refuseUnlessFile(const char* place, std::string_view winPath) {
  switch (entryAt(winPath)) {
    case Entry::Missing:
    case Entry::File: return;
    case Entry::Link: refuseLink(place, winPath);
    case Entry::Folder: failWrite(EISDIR, place, winPath);
    case Entry::Other: refuseNonFile(place, winPath);
  }
}

namespace {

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
    if (!heldElsewhere(e)) rt::fail(errorNumber(e), std::string(place), std::string("lock: ") + std::strerror(e));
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

RangeLock::RangeLock(int fd, Kind kind, int64_t start, int64_t length, std::string_view place)
    : RangeLock(fd, kind, start, length, place, std::chrono::milliseconds(lockRetryMs())) {}

RangeLock::RangeLock(int fd, Kind kind, int64_t start, int64_t length, std::string_view place,
                     std::chrono::milliseconds retry)
    : fd_(fd), start_(start), length_(length) {
  const int e = retryWhileHeld(
      place, [&] { return setLock(fd, kind == Shared ? F_RDLCK : F_WRLCK, start, length); }, retry);
  held_ = e == 0;
  if (!held_ && kind == Exclusive)
    rt::fail(rt::err::kNotSupported, std::string(place),
         std::string("the records folder keeps no file locks (") + std::strerror(e) +
             "); nothing is written there without them: mount it with byte-range locks (see the README)");
}

void waitWhileWholeFileWanted(int fd, std::string_view place) {
  retryWhileHeld(place, [&] { return testLock(fd, F_RDLCK, kWholeFileWantedAt, 1); });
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

// --- Moving a file to a backup name

namespace sora::platform::files {

namespace {

struct MoveSteps {
  bool copyOnly = false;
  std::function<void(std::string_view)> afterStep;
};
MoveSteps g_moveSteps;

void moveStep(std::string_view step) {
  if (g_moveSteps.afterStep) g_moveSteps.afterStep(step);
}

enum class Placed { Done, Exists, Unsupported };

// Gives a file a new name that no file holds yet, atomically; a target that exists is never replaced.
Placed placeWithoutReplacing(const fs::path& from, const fs::path& to, const char* place, std::string_view winPath) {
  if (fscall::renameNoReplace(from.c_str(), to.c_str()) == 0) return Placed::Done;
  int e = errno;
  if (e == EEXIST) return Placed::Exists;
  if (e == EXDEV) return Placed::Unsupported;
  if (e != EINVAL && e != ENOSYS && e != EOPNOTSUPP) failWrite(e, place, winPath);
  // A file system without that kind of rename: a second name, then the first one goes.
  if (fscall::link(from.c_str(), to.c_str()) == 0) {
    if (fscall::unlink(from.c_str()) != 0) failWrite(errno, place, winPath);
    return Placed::Done;
  }
  e = errno;
  if (e == EEXIST) return Placed::Exists;
  if (e == EPERM || e == EOPNOTSUPP || e == ENOSYS || e == EXDEV) return Placed::Unsupported;
  failWrite(e, place, winPath);
}

// Whether anything stands at a name: a file, a folder, or a link, also one that leads nowhere.
bool nameTaken(const fs::path& path) {
  struct stat st {};
  return fscall::lstat(path.c_str(), &st) == 0;
}

// A target name that is taken: a link there is refused at once, as at every file of the records
// folder, for no other name would make it go away.
MoveResult targetTaken(const fs::path& target, const char* place, std::string_view winPath) {
  struct stat st {};
  if (fscall::lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) refuseLink(place, winPath);
  return MoveResult::TargetExists;
}

// Whether the open file is still the one the path names: another machine may have moved or deleted
// it between the opening and the lock.
bool stillNamed(int fd, const fs::path& path) {
  struct stat held {}, named {};
  if (fscall::fstat(fd, &held) != 0 || held.st_nlink == 0) return false;
  if (fscall::lstat(path.c_str(), &named) != 0) return false;
  return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

void copyFromStart(int from, int to, const char* place, std::string_view fromPath, std::string_view toPath) {
  char buffer[65536];
  for (off_t at = 0;;) {
    ssize_t n = fscall::pread(from, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failRead(errno, place, fromPath);
    if (n == 0) return;
    writeAll(to, std::string_view(buffer, size_t(n)), place, toPath);
    at += n;
  }
}

}  // namespace

int64_t modifiedTime(std::string_view winPath) {
  auto st = statLookedUp(winPath);
  if (!st) failRead(errno, "modifiedTime", winPath);
  return int64_t(st->st_mtim.tv_sec);
}

MoveStepsForTests::MoveStepsForTests(bool copyOnly, std::function<void(std::string_view)> afterStep) {
  g_moveSteps = {copyOnly, std::move(afterStep)};
}
MoveStepsForTests::~MoveStepsForTests() { g_moveSteps = {}; }

MoveResult moveToNew(std::string_view from, std::string_view to) {
  constexpr const char* place = "moveToNew";
  fs::path source;
  const Opened opened = retryLookedUp(from, [&](const fs::path& p) {
    source = p;
    return Opened{openRetrying(p, O_RDWR | O_NOFOLLOW)};
  });
  if (!opened && notFound(errno)) return MoveResult::SourceMissing;
  Fd fd(opened ? opened.fd : openWithoutLink(source, O_RDWR, place, from));  // reports the failure
  const fs::path target = resolve(to);
  const WholeFileLock lock(fd.get(), place);
  if (!stillNamed(fd.get(), source)) return MoveResult::SourceMissing;
  moveStep("locked");
  if (!g_moveSteps.copyOnly) {
    const Placed renamed = placeWithoutReplacing(source, target, place, to);
    if (renamed == Placed::Exists) return targetTaken(target, place, to);
    if (renamed == Placed::Done) {
      syncFolder(target.parent_path());
      syncFolder(source.parent_path());
      moveStep("renamed");
      return MoveResult::Moved;
    }
  }
  if (nameTaken(target)) return targetTaken(target, place, to);
  struct stat held {};
  if (fscall::fstat(fd.get(), &held) != 0) failRead(errno, place, from);
  removeStaleTemporaries(target);
  fs::path temp;
  try {
    Fd copy = filledTemporary(target, temp, [&](int out) { copyFromStart(fd.get(), out, place, from, to); },
                              place, to);
    const struct timespec times[2] = {held.st_atim, held.st_mtim};
    fscall::futimens(copy.get(), times);
    if (copy.close() != 0) failWrite(errno, place, to);
    moveStep("copied");
    Placed placed = placeWithoutReplacing(temp, target, place, to);
    if (placed == Placed::Unsupported) {
      // Neither kind of rename keeps the target safe here: a target that appeared is left alone.
      if (nameTaken(target)) placed = Placed::Exists;
      else if (fscall::rename(temp.c_str(), target.c_str()) == 0) placed = Placed::Done;
      else failWrite(errno, place, to);
    }
    if (placed == Placed::Exists) {
      fscall::unlink(temp.c_str());
      temp.clear();
      return targetTaken(target, place, to);
    }
    temp.clear();
  } catch (...) {
    if (!temp.empty()) fscall::unlink(temp.c_str());
    throw;
  }
  syncFolder(target.parent_path());
  moveStep("placed");
  auto copied = statOf(target);
  if (!copied || copied->st_size != held.st_size) {
    // No backup at all is better than one that looks whole and is not: the file stays where it is.
    fscall::unlink(target.c_str());
    rt::fail(rt::err::kDiskFull, place,
         std::string(to) + ": the copy holds " + std::to_string(copied ? int64_t(copied->st_size) : -1) +
             " bytes of " + std::to_string(int64_t(held.st_size)) + "; " + std::string(from) + " is kept");
  }
  moveStep("compared");
  if (fscall::unlink(source.c_str()) != 0) failWrite(errno, place, from);
  syncFolder(source.parent_path());
  moveStep("removed");
  return MoveResult::Moved;
}

}  // namespace sora::platform::files
