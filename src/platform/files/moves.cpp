#include "platform/files/moves.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/calls.h"
#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/io.h"
#include "platform/files/locks.h"
#include "platform/files/paths.h"
#include "platform/files/replacement.h"
#include "runtime/failure.h"

namespace sora::platform::files {

namespace fs = std::filesystem;

namespace {

// The source of a move across two file systems that will not go once its copy is made (a server
// with Windows share modes refuses to delete a file that another machine has open: EBUSY): the copy
// is taken back, so that the file never stands in two places, and the failure says why.
[[noreturn]] void takeCopyBack(int linuxErrno, const fs::path& copy, const char* place, std::string_view from) {
  fscall::unlink(copy.c_str());
  syncFolder(copy.parent_path());
  failWrite(linuxErrno, place, from);
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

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

}  // namespace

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
  replaceWhole(resolve(to), [&](int out) { copyContents(in.get(), out, place, from, to); }, place, to,
               LinkAtName::Refused);
  return true;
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
    if (!sameFile(dst, src)) failWrite(EEXIST, place, to);
    target = target.parent_path() / splitPath(to).back();
  }
  if (fscall::rename(source.c_str(), target.c_str()) == 0) return;
  if (errno != EXDEV || S_ISDIR(src.st_mode)) failWrite(errno, place, to);
  // Two drives on two file systems: a file moves as a copy.
  copyOpened(openRetrying(source, O_RDONLY), target, place, from, to);
  if (fscall::unlink(source.c_str()) != 0) takeCopyBack(errno, target, place, from);
}

// --- The steps of a move to a backup name

namespace {

constexpr const char* kPlace = "moveToBackup";

enum class Renamed { Done, Exists, Unsupported, Refused, Across };
struct Renaming {
  Renamed how;
  int refusal = 0;  // Refused: why the file may not leave its name
};

// Gives a file a new name that no file holds yet, atomically; a target that exists is never replaced.
// A server that will not let the file leave its name while it is open (EBUSY, share modes) refuses.
// Without a rename that replaces nothing, a second name is made and the first removed (unless
// `byLink` is false: a file held open here is never given a second name, which such a server would
// keep beside the first as long as anybody has it open); where the first will not go, the second is
// taken back, never left beside it, for one file at two names is one file a clearing meets twice.
// A rename that this account may not make names the side that refuses it: the file's own folder (or
// the file) where it may not be changed there, else the target's.
[[noreturn]] void failRenaming(int linuxErrno, std::string_view fromWin, std::string_view toWin) {
  if ((linuxErrno == EACCES || linuxErrno == EPERM) && refusedToAccount(fromWin)) failWrite(linuxErrno, kPlace, fromWin);
  failWrite(linuxErrno, kPlace, toWin);
}

Renaming renameReplacingNothing(const fs::path& from, const fs::path& to, std::string_view fromWin,
                                std::string_view winPath, bool byLink = true) {
  if (fscall::renameNoReplace(from.c_str(), to.c_str()) == 0) return {Renamed::Done};
  int e = errno;
  if (e == EEXIST) return {Renamed::Exists};
  if (e == EXDEV) return {Renamed::Across};
  if (e == EBUSY) return {Renamed::Refused, e};
  if (e != EINVAL && e != ENOSYS && e != EOPNOTSUPP) failRenaming(e, fromWin, winPath);
  if (!byLink) return {Renamed::Unsupported};
  // A file system without that kind of rename: a second name, then the first one goes.
  if (fscall::link(from.c_str(), to.c_str()) == 0) {
    if (whenLetGo([&] { return fscall::unlink(from.c_str()); }) == 0) return {Renamed::Done};
    const int refusal = errno;
    // Where even that is refused, the two names of one file are told apart by the next try.
    fscall::unlink(to.c_str());
    syncFolder(to.parent_path());
    return {Renamed::Refused, refusal};
  }
  e = errno;
  if (e == EEXIST) return {Renamed::Exists};
  if (e == EXDEV) return {Renamed::Across};
  if (e == EPERM || e == EOPNOTSUPP || e == ENOSYS) return {Renamed::Unsupported};
  failRenaming(e, fromWin, winPath);
}

// A name that is taken: a link there is refused at once, as at every file of the records folder, for
// no other name would make it go away.
Placed targetTaken(const fs::path& target, std::string_view winPath) {
  struct stat st {};
  if (fscall::lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) refuseLink(kPlace, winPath);
  return Placed::TargetExists;
}

// Whether anything stands at a name: a file, a folder, or a link, also one that leads nowhere.
bool nameTaken(const fs::path& path) {
  struct stat st {};
  return fscall::lstat(path.c_str(), &st) == 0;
}

// Reserves a name for a plain rename that is to replace nothing: an empty file made there, which
// must not exist yet (what every SMB and NFS server makes atomic), so that the rename replaces that
// placeholder and nothing else. A name found free by a look-up is not enough: a client shows what it
// saw of a name a moment ago, and another machine may have placed records there since. False where
// anything stands at the name.
bool reserved(const fs::path& to, std::string_view toWin) {
  const auto making = [&] { return openRetrying(to, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644); };
  const int fd = againWhileBeingShared(making(), to, making);
  if (fd < 0) {
    if (errno == EEXIST) return false;
    failWrite(errno, kPlace, toWin);
  }
  fscall::close(fd);
  return true;
}

// Gives `from` the name `to` (see placeAt): without replacing, else by a plain rename over a
// placeholder made at the name (reserved).
Placed placeFound(const fs::path& from, const fs::path& to, std::string_view fromWin, std::string_view toWin) {
  const Renaming renaming = renameReplacingNothing(from, to, fromWin, toWin);
  switch (renaming.how) {
    case Renamed::Done: break;
    case Renamed::Exists: return targetTaken(to, toWin);
    case Renamed::Across: return Placed::AcrossFileSystems;
    case Renamed::Refused: failWrite(renaming.refusal, kPlace, fromWin);
    case Renamed::Unsupported:
      if (!reserved(to, toWin)) return targetTaken(to, toWin);
      if (whenLetGo([&] { return fscall::rename(from.c_str(), to.c_str()); }) != 0) {
        const int e = errno;
        whenLetGo([&] { return fscall::unlink(to.c_str()); });
        if (notFound(e) && !nameTaken(from)) return Placed::SourceMissing;
        if (e == EXDEV) return Placed::AcrossFileSystems;
        failRenaming(e, fromWin, toWin);
      }
      break;
  }
  syncFolder(to.parent_path());
  syncFolder(from.parent_path());
  return Placed::Moved;
}

// The name of a file in its folder as found, spelt as every machine spells it (a name that is
// mostly not there is not looked for by listing the folder).
fs::path beside(std::string_view winPath) {
  const size_t cut = winPath.find_last_of("\\/");
  if (cut == std::string_view::npos) return resolve(winPath);
  return resolve(winPath.substr(0, cut)) / std::string(winPath.substr(cut + 1));
}

// The path of a name found in any case, and what stands there (none where nothing does).
std::optional<fs::path> found(std::string_view winPath, struct stat& st) {
  return retryLookedUp(winPath, [&](const fs::path& p) -> std::optional<fs::path> {
    if (fscall::lstat(p.c_str(), &st) != 0) return std::nullopt;
    return p;
  });
}

// The same, nothing only when no such name stands; a look that fails otherwise is reported.
std::optional<fs::path> foundOrMissing(std::string_view winPath, struct stat& st) {
  const std::optional<fs::path> path = found(winPath, st);
  if (!path && !notFound(errno)) failRead(errno, kPlace, winPath);
  return path;
}

// The same for the records' plain file: a link or anything else that stands at the name is refused.
std::optional<fs::path> plainFileFound(std::string_view winPath, struct stat& st) {
  const std::optional<fs::path> path = foundOrMissing(winPath, st);
  if (path && S_ISLNK(st.st_mode)) refuseLink(kPlace, winPath);
  if (path && !S_ISREG(st.st_mode)) refuseNonFile(kPlace, winPath);
  return path;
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

// Whether a file was last written at the moment `than` was or later, as far as both file systems tell
// (one that keeps whole seconds only tells the second).
bool notOlder(const struct timespec& it, const struct timespec& than) {
  if (it.tv_sec != than.tv_sec) return it.tv_sec > than.tv_sec;
  return it.tv_nsec >= than.tv_nsec || it.tv_nsec == 0 || than.tv_nsec == 0;
}

bool sameContent(const fs::path& a, const fs::path& b, std::string_view aWin, std::string_view bWin) {
  Fd fa(openWithoutLink(a, O_RDONLY, kPlace, aWin)), fb(openWithoutLink(b, O_RDONLY, kPlace, bWin));
  struct stat sa {}, sb {};
  if (fscall::fstat(fa.get(), &sa) != 0) failRead(errno, kPlace, aWin);
  if (fscall::fstat(fb.get(), &sb) != 0) failRead(errno, kPlace, bWin);
  if (sa.st_size != sb.st_size) return false;
  std::vector<char> bufferA(65536), bufferB(65536);
  for (;;) {
    const size_t n = readSome(fa.get(), bufferA.data(), bufferA.size(), kPlace, aWin);
    if (n == 0) return true;
    for (size_t got = 0; got < n;) {
      const size_t m = readSome(fb.get(), bufferB.data() + got, n - got, kPlace, bWin);
      if (m == 0) return false;
      got += m;
    }
    if (std::memcmp(bufferA.data(), bufferB.data(), n) != 0) return false;
  }
}

// Removes the name of a file that is whole elsewhere: a share that keeps its own client's handles from
// letting a name go is let go first (`letGo`), and a server that still counts a file just closed as
// open is given a moment (whenLetGo).
void removeFound(const fs::path& path, std::string_view winPath, const std::function<void()>& letGo = {}) {
  if (whenLetGo([&] { return fscall::unlink(path.c_str()); }, letGo) != 0 && !notFound(errno))
    failWrite(errno, kPlace, winPath);
  syncFolder(path.parent_path());
}

// Whether the bytes of the file open as `fd`, from its start, are those of `blank` repeated.
bool onlyBlank(int fd, const std::vector<uint8_t>& blank, std::string_view winPath) {
  if (blank.empty()) return false;
  char buffer[65536];
  for (uint64_t at = 0;;) {
    const ssize_t n = fscall::pread(fd, buffer, sizeof buffer, off_t(at));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failRead(errno, kPlace, winPath);
    if (n == 0) return true;
    for (ssize_t i = 0; i < n; ++i)
      if (uint8_t(buffer[i]) != blank[(at + uint64_t(i)) % blank.size()]) return false;
    at += uint64_t(n);
  }
}

// A file open and locked whole, as a move holds it; let go before it is closed.
struct FileHold {
  std::optional<Fd> fd;
  std::optional<WholeFileLock> lock;
  void letGo() {
    lock.reset();
    fd.reset();
  }
};

}  // namespace

Placed placeAt(std::string_view from, std::string_view to) {
  struct stat st {};
  const std::optional<fs::path> source = plainFileFound(from, st);
  if (!source) return Placed::SourceMissing;
  return placeFound(*source, resolve(to), from, to);
}

bool sameRecords(std::string_view file, std::string_view copy) {
  struct stat sa {}, sb {};
  const std::optional<fs::path> pa = found(file, sa), pb = found(copy, sb);
  if (!pa || !pb || !S_ISREG(sa.st_mode) || !S_ISREG(sb.st_mode)) return false;
  return sameFile(sa, sb) || (notOlder(sb.st_mtim, sa.st_mtim) && sameContent(*pa, *pb, file, copy));
}

std::optional<int64_t> lengthAsTheServerHasIt(std::string_view winPath) {
  struct stat st {};
  const std::optional<fs::path> path = plainFileFound(winPath, st);
  if (!path) return std::nullopt;
  const int fd = openRetrying(*path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (notFound(errno)) return std::nullopt;
    failRead(errno, kPlace, winPath);
  }
  Fd file(fd);
  if (fscall::fstat(file.get(), &st) != 0) failRead(errno, kPlace, winPath);
  return int64_t(st.st_size);
}

void removeName(std::string_view winPath) {
  struct stat st {};
  if (const std::optional<fs::path> path = found(winPath, st)) removeFound(*path, winPath);
}

bool removeIfOnly(std::string_view winPath, const std::vector<uint8_t>& blank) {
  struct stat st {};
  const std::optional<fs::path> path = plainFileFound(winPath, st);
  if (!path) return true;
  const int fd = openRetrying(*path, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (notFound(errno)) return true;
    failRead(errno, kPlace, winPath);
  }
  FileHold hold;
  hold.fd.emplace(fd);
  hold.lock.emplace(fd, kPlace);
  if (!onlyBlank(fd, blank, winPath)) return false;
  // A server with share modes removes no file that is open, ours included: it is let go first (no
  // program gives records to a name that a clearing set aside, nor to an old backup).
  removeFound(*path, winPath, [&] { hold.letGo(); });
  return true;
}

struct CopyBeside::Copy {
  std::string from, to;
  FileHold hold;
  struct stat held {};
  fs::path target, temp;  // temp: the temporary while it is not placed
};

CopyBeside::CopyBeside(std::string_view from, std::string_view to) : copy_(std::make_unique<Copy>()) {
  Copy& c = *copy_;
  c.from = from;
  c.to = to;
  fs::path source;
  c.hold.fd.emplace(openByName(from, O_RDWR, kPlace, source));
  c.hold.lock.emplace(c.hold.fd->get(), kPlace);
  const int fd = c.hold.fd->get();
  if (fscall::fstat(fd, &c.held) != 0) failRead(errno, kPlace, from);
  if (!S_ISREG(c.held.st_mode)) refuseNonFile(kPlace, from);
  c.target = resolve(to);
  removeStaleTemporaries(c.target);
  try {
    Fd copy = filledTemporary(c.target, c.temp, [&](int out) { copyFromStart(fd, out, kPlace, from, to); }, kPlace, to);
    const struct timespec times[2] = {c.held.st_atim, c.held.st_mtim};
    fscall::futimens(copy.get(), times);
    if (copy.close() != 0) failWrite(errno, kPlace, to);
  } catch (...) {
    if (!c.temp.empty()) fscall::unlink(c.temp.c_str());
    throw;
  }
}

CopyBeside::~CopyBeside() {
  if (!copy_->temp.empty()) fscall::unlink(copy_->temp.c_str());
}

Placed CopyBeside::place() {
  Copy& c = *copy_;
  Placed placed = Placed::TargetExists;
  if (!nameTaken(c.target)) placed = placeFound(c.temp, c.target, c.to, c.to);
  if (placed == Placed::AcrossFileSystems || placed == Placed::SourceMissing)
    failWrite(EXDEV, kPlace, c.to);  // a temporary of ours beside the target: never so
  if (placed == Placed::Moved) c.temp.clear();
  return placed;
}

void CopyBeside::compare() {
  Copy& c = *copy_;
  const auto copied = statOf(c.target);
  // A share that went away, or failed otherwise, is said as what it is; the file copied waits.
  if (!copied) failRead(errno, kPlace, c.to);
  if (copied->st_size != c.held.st_size) {
    // No backup at all is better than one that looks whole and is not: the file waits, and the share
    // that did not keep what was written is taken as full, tried again when it has room.
    fscall::unlink(c.target.c_str());
    throw ShareTrouble(rt::err::kDiskFull, kPlace,
                       c.to + ": the copy holds " + std::to_string(int64_t(copied->st_size)) + " bytes of " +
                           std::to_string(int64_t(c.held.st_size)) + "; " + c.from + " is kept",
                       Trouble::Full);
  }
  c.hold.letGo();
}

bool temporaryOf(std::string_view name, std::string_view target) {
  const std::string before = "." + std::string(target) + ".";
  constexpr std::string_view kAfter = ".tmp";
  if (name.size() <= before.size() + kAfter.size() || !sameIgnoringCase(name.substr(0, before.size()), before) ||
      !name.ends_with(kAfter))
    return false;
  // "<machine>.<process>.<n>", or "<process>.<n>" as earlier versions named them.
  const auto digits = [](std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  std::string_view rest = name.substr(before.size(), name.size() - before.size() - kAfter.size());
  const size_t last = rest.rfind('.');
  if (last == std::string_view::npos || !digits(rest.substr(last + 1))) return false;
  rest = rest.substr(0, last);
  const size_t dot = rest.rfind('.');
  return digits(dot == std::string_view::npos ? rest : rest.substr(dot + 1));
}

std::string setAsideName(std::string_view winPath) {
  const size_t cut = winPath.find_last_of("\\/") + 1;  // 0 where there is no folder
  return std::string(winPath.substr(0, cut)) + "." + std::string(winPath.substr(cut)) + ".moving";
}

std::optional<std::string> setAsideFor(std::string_view name) {
  constexpr std::string_view kBefore = ".", kAfter = ".moving";
  if (name.size() <= kBefore.size() + kAfter.size() || !name.starts_with(kBefore) ||
      !sameIgnoringCase(name.substr(name.size() - kAfter.size()), kAfter))
    return std::nullopt;
  return std::string(name.substr(kBefore.size(), name.size() - kBefore.size() - kAfter.size()));
}

struct HeldForMove::Held : FileHold {
  std::string from;
  fs::path source;
  struct stat identity {};  // of the file held, kept when it is let go
  bool moved = false;
  bool lent = false;  // let go for another file's move (below), taken again before it moves

  // Opens and locks the file at its name; nothing held when none is there (or another machine
  // moved it away meanwhile).
  void take() {
    const Opened opened = retryLookedUp(from, [&](const fs::path& p) {
      source = p;
      return Opened{openRetrying(p, O_RDWR | O_NOFOLLOW)};
    });
    if (!opened && notFound(errno)) return;
    fd.emplace(opened ? opened.fd : openWithoutLink(source, O_RDWR, kPlace, from));  // reports the failure
    lock.emplace(fd->get(), kPlace);
    struct stat named {};
    if (fscall::fstat(fd->get(), &identity) != 0 || identity.st_nlink == 0 ||
        fscall::lstat(source.c_str(), &named) != 0 || !sameFile(identity, named))
      letGo();
  }
  // Taken again where it was lent to another file's move; whether it is held, not moved yet.
  bool stillHeld() {
    if (lent && !moved) {
      lent = false;
      take();
    }
    return lock.has_value() && !moved;
  }
};

namespace {

// Whether a plain file at the path is the held file (a hard link: one file, its records in it once).
// A client that makes up its own inode numbers (smbnetfs) shows two names of one file as two files:
// there the server tells them apart (HeldForMove::alsoNamed).
bool namedAt(const struct stat& held, const fs::path& path) {
  struct stat named {};
  return fscall::lstat(path.c_str(), &named) == 0 && S_ISREG(named.st_mode) && sameFile(held, named);
}

// The files held for moves in this program now: a server with share modes counts each as open.
std::vector<HeldForMove::Held*>& holdsHere() {
  static std::vector<HeldForMove::Held*> holds;
  return holds;
}

// Renames the file to its set-aside name, once nobody has it open. The server keeps it while this
// program's own holds of files that move with it are open (one of them may be the same file under a
// second name, where the client shows no links): they are let go and taken again when their turn
// comes. And a FUSE client lets go of the handle of a file just closed a moment later: that moment is
// waited. Another machine that keeps it open beyond that is the refusal (a ShareTrouble Busy). False
// when the file is gone from its name (another machine moved it meanwhile).
bool renameAside(HeldForMove::Held& h, const fs::path& aside) {
  const auto lendTheOthers = [&] {
    for (HeldForMove::Held* other : holdsHere())
      if (other != &h && other->lock) {
        other->letGo();
        other->lent = true;
      }
  };
  if (whenLetGo([&] { return fscall::rename(h.source.c_str(), aside.c_str()); }, lendTheOthers) == 0) return true;
  if (notFound(errno)) return false;
  failWrite(errno, kPlace, h.from);
}

}  // namespace

HeldForMove::HeldForMove(std::string_view from) : held_(std::make_unique<Held>()) {
  held_->from = from;
  held_->take();
  holdsHere().push_back(held_.get());
}

HeldForMove::~HeldForMove() { std::erase(holdsHere(), held_.get()); }

bool HeldForMove::there() const { return held_->lock.has_value(); }

bool HeldForMove::holdsOnly(const std::vector<uint8_t>& blank) const {
  return held_->fd && onlyBlank(held_->fd->get(), blank, held_->from);
}

bool HeldForMove::alsoNamed(std::string_view winPath) const {
  return held_->identity.st_nlink > 0 && namedAt(held_->identity, resolve(winPath));
}

Placed HeldForMove::renameWithoutReplacing(std::string_view to) {
  Held& h = *held_;
  if (!h.stillHeld()) return Placed::SourceMissing;
  const fs::path target = resolve(to);
  // A file held open here is never given a second name: a server with share modes would keep it
  // beside the first as long as anybody has it open.
  const Renaming renaming = renameReplacingNothing(h.source, target, h.from, to, false);
  switch (renaming.how) {
    case Renamed::Done:
      h.moved = true;
      syncFolder(target.parent_path());
      syncFolder(h.source.parent_path());
      return Placed::Moved;
    case Renamed::Exists: return targetTaken(target, to);
    default: return Placed::AcrossFileSystems;  // kept at its name while it is open, or no such rename
  }
}

void HeldForMove::removeFirstName() {
  Held& h = *held_;
  removeFound(h.source, h.from, [&] { h.letGo(); });
  h.moved = true;
}

bool HeldForMove::setAside(std::string_view aside) {
  Held& h = *held_;
  if (!h.stillHeld()) return false;
  const fs::path asidePath = beside(aside);
  if (!reserved(asidePath, aside)) {
    // A move stopped half-way, to be finished first, or another machine's at work.
    struct stat st {};
    if (fscall::lstat(asidePath.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) refuseLink(kPlace, aside);
    if (fscall::lstat(asidePath.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) refuseNonFile(kPlace, aside);
    rt::fail(rt::err::kAccessDenied, kPlace, std::string(kHeldElsewhere));
  }
  h.letGo();
  // The placeholder goes again where the file does not take its place: no empty file waits there.
  const auto unreserve = [&] { whenLetGo([&] { return fscall::unlink(asidePath.c_str()); }); };
  bool gone = false;
  try {
    gone = renameAside(h, asidePath);
  } catch (...) {
    unreserve();
    throw;
  }
  if (!gone) {
    unreserve();
    return false;  // another machine moved it meanwhile
  }
  h.moved = true;
  syncFolder(h.source.parent_path());
  return true;
}

Placed HeldForMove::moveSecondName(std::string_view name, std::string_view to) {
  Held& h = *held_;
  struct stat st {};
  const std::optional<fs::path> source = foundOrMissing(name, st);
  if (!source) return Placed::SourceMissing;
  if (!namedAt(h.identity, *source)) return Placed::SourceMissing;  // another machine moved it meanwhile
  const fs::path target = resolve(to);
  if (namedAt(h.identity, target)) {
    removeFound(*source, name);
    return Placed::Moved;
  }
  return placeFound(*source, target, name, to);
}

}  // namespace sora::platform::files
