#include "platform/files/moves.h"

#include <fcntl.h>
#include <sys/stat.h>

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

// --- Moving a file to a backup name

namespace {

constexpr const char* kPlace = "moveToNew";

struct MoveSteps {
  bool copyOnly = false;
  std::function<void(std::string_view)> afterStep;
};
MoveSteps g_moveSteps;

void moveStep(std::string_view step) {
  if (g_moveSteps.afterStep) g_moveSteps.afterStep(step);
}

enum class Placed { Done, Exists, Unsupported, Refused };
struct Placing {
  Placed how;
  int refusal = 0;  // Refused: why the file may not leave its name
};

// Gives a file a new name that no file holds yet, atomically; a target that exists is never replaced.
// A server that will not let the file leave its name while it is open (EBUSY, share modes) refuses.
// Without a rename that replaces nothing, a second name is made and the first removed (unless
// `byLink` is false: a file held open here is never given a second name, which such a server would
// keep beside the first as long as anybody has it open); where the first will not go, the second is
// taken back, never left beside it, for one file at two names is one file a clearing meets twice.
Placing placeWithoutReplacing(const fs::path& from, const fs::path& to, std::string_view winPath, bool byLink = true) {
  if (fscall::renameNoReplace(from.c_str(), to.c_str()) == 0) return {Placed::Done};
  int e = errno;
  if (e == EEXIST) return {Placed::Exists};
  if (e == EXDEV) return {Placed::Unsupported};
  if (e == EBUSY) return {Placed::Refused, e};
  if (e != EINVAL && e != ENOSYS && e != EOPNOTSUPP) failWrite(e, kPlace, winPath);
  if (!byLink) return {Placed::Unsupported};
  // A file system without that kind of rename: a second name, then the first one goes.
  if (fscall::link(from.c_str(), to.c_str()) == 0) {
    if (fscall::unlink(from.c_str()) == 0) return {Placed::Done};
    const int refusal = errno;
    // Where even that is refused, the two names of one file are told apart by the next try.
    fscall::unlink(to.c_str());
    syncFolder(to.parent_path());
    return {Placed::Refused, refusal};
  }
  e = errno;
  if (e == EEXIST) return {Placed::Exists};
  if (e == EPERM || e == EOPNOTSUPP || e == ENOSYS || e == EXDEV) return {Placed::Unsupported};
  failWrite(e, kPlace, winPath);
}

// Whether anything stands at a name: a file, a folder, or a link, also one that leads nowhere.
bool nameTaken(const fs::path& path) {
  struct stat st {};
  return fscall::lstat(path.c_str(), &st) == 0;
}

// A target name that is taken: a link there is refused at once, as at every file of the records
// folder, for no other name would make it go away.
MoveResult targetTaken(const fs::path& target, std::string_view winPath) {
  struct stat st {};
  if (fscall::lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) refuseLink(kPlace, winPath);
  return MoveResult::TargetExists;
}

// Whether a plain file at the path is the file of `held` (a hard link: one file, its records in it
// once). A client that makes up its own inode numbers (smbnetfs) shows two names of one file as two
// files: there the moves themselves tell them apart (HeldForMove::moveToNew).
bool namedAt(const struct stat& held, const fs::path& path) {
  struct stat named {};
  return fscall::lstat(path.c_str(), &named) == 0 && S_ISREG(named.st_mode) && sameFile(held, named);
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

// Whether two files hold the same bytes; a failure to read either fails as its share's trouble.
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
void removeName(const fs::path& path, std::string_view winPath, const std::function<void()>& letGo = {}) {
  if (whenLetGo([&] { return fscall::unlink(path.c_str()); }, letGo) != 0 && !notFound(errno))
    failWrite(errno, kPlace, winPath);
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

// The set-aside file, whole, copied to the target where no rename gets it there (another file
// system): held as the file was, so that a write that went into it after it was set aside is in the
// copy; then its name goes. The copy keeps the file's modification time.
MoveResult copySetAside(const fs::path& aside, const fs::path& target, std::string_view asideWin,
                        std::string_view to) {
  FileHold hold;
  hold.fd.emplace(openWithoutLink(aside, O_RDWR, kPlace, asideWin));
  hold.lock.emplace(hold.fd->get(), kPlace);
  const int fd = hold.fd->get();
  struct stat held {};
  if (fscall::fstat(fd, &held) != 0) failRead(errno, kPlace, asideWin);
  removeStaleTemporaries(target);
  fs::path temp;
  try {
    Fd copy = filledTemporary(target, temp, [&](int out) { copyFromStart(fd, out, kPlace, asideWin, to); },
                              kPlace, to);
    const struct timespec times[2] = {held.st_atim, held.st_mtim};
    fscall::futimens(copy.get(), times);
    if (copy.close() != 0) failWrite(errno, kPlace, to);
    moveStep("copied");
    Placed placed = placeWithoutReplacing(temp, target, to).how;
    if (placed == Placed::Refused) failWrite(EBUSY, kPlace, to);  // nobody opens a temporary of ours
    if (placed == Placed::Unsupported) {
      // Neither kind of rename keeps the target safe here: a target that appeared is left alone.
      if (nameTaken(target)) placed = Placed::Exists;
      else if (whenLetGo([&] { return fscall::rename(temp.c_str(), target.c_str()); }) == 0) placed = Placed::Done;
      else failWrite(errno, kPlace, to);
    }
    if (placed == Placed::Exists) {
      fscall::unlink(temp.c_str());
      temp.clear();
      return targetTaken(target, to);
    }
    temp.clear();
  } catch (...) {
    if (!temp.empty()) fscall::unlink(temp.c_str());
    throw;
  }
  syncFolder(target.parent_path());
  moveStep("placed");
  const auto copied = statOf(target);
  // A share that went away, or failed otherwise, is said as what it is; the set-aside file waits.
  if (!copied) failRead(errno, kPlace, to);
  if (copied->st_size != held.st_size) {
    // No backup at all is better than one that looks whole and is not: the set-aside file waits, and
    // the share that did not keep what was written is taken as full, tried again when it has room.
    fscall::unlink(target.c_str());
    throw ShareTrouble(rt::err::kDiskFull, kPlace,
                       std::string(to) + ": the copy holds " + std::to_string(int64_t(copied->st_size)) +
                           " bytes of " + std::to_string(int64_t(held.st_size)) + "; " + std::string(asideWin) +
                           " is kept",
                       Trouble::Full);
  }
  moveStep("compared");
  removeName(aside, asideWin, [&] { hold.letGo(); });
  syncFolder(aside.parent_path());
  moveStep("removed");
  return MoveResult::Moved;
}

// The set-aside file to the target, which no file holds: by a rename that replaces nothing where the
// file system has one, else by a plain rename just after the target was found free, else (another
// file system) by a copy. A target found taken is the whole copy of an earlier try that was stopped
// (the same file at a second name, or the same bytes): then only the set-aside name goes. Another
// file there is TargetExists, and the set-aside file waits for it to be moved on.
MoveResult placeSetAside(const fs::path& aside, const fs::path& target, std::string_view asideWin,
                         std::string_view to) {
  for (int tries = 0;; ++tries) {
    struct stat set {}, there {};
    if (fscall::lstat(aside.c_str(), &set) != 0) {
      if (notFound(errno)) return MoveResult::SourceMissing;  // another machine finished it
      failRead(errno, kPlace, asideWin);
    }
    if (S_ISLNK(set.st_mode)) refuseLink(kPlace, asideWin);
    if (!S_ISREG(set.st_mode)) refuseNonFile(kPlace, asideWin);
    if (fscall::lstat(target.c_str(), &there) == 0) {
      if (S_ISREG(there.st_mode) && (sameFile(set, there) || sameContent(aside, target, asideWin, to))) {
        removeName(aside, asideWin);
        syncFolder(aside.parent_path());
        moveStep("removed");
        return MoveResult::Moved;
      }
      return targetTaken(target, to);
    } else if (!notFound(errno)) {
      failRead(errno, kPlace, to);
    }
    if (tries > 0 || g_moveSteps.copyOnly) return copySetAside(aside, target, asideWin, to);
    const Placing placing = placeWithoutReplacing(aside, target, to);
    if (placing.how == Placed::Exists) continue;
    if (placing.how == Placed::Refused) failWrite(placing.refusal, kPlace, asideWin);  // the next try finds it
    if (placing.how == Placed::Unsupported &&
        whenLetGo([&] { return fscall::rename(aside.c_str(), target.c_str()); }) != 0) {
      if (errno == EXDEV) continue;
      failWrite(errno, kPlace, to);
    }
    syncFolder(target.parent_path());
    syncFolder(aside.parent_path());
    moveStep("renamed");
    return MoveResult::Moved;
  }
}

fs::path setAsidePath(std::string_view winPath) { return resolve(setAsideName(winPath)); }

// The set-aside name of a file in its folder as found (spelt as every machine spells it, so that no
// listing of the folder is needed to look for it).
fs::path setAsideBeside(std::string_view winPath) {
  const size_t cut = winPath.find_last_of("\\/");
  if (cut == std::string_view::npos) return setAsidePath(winPath);
  return resolve(winPath.substr(0, cut)) / ("." + std::string(winPath.substr(cut + 1)) + ".moving");
}


}  // namespace

std::string setAsideName(std::string_view winPath) {
  const size_t cut = winPath.find_last_of("\\/") + 1;  // 0 where there is no folder
  return std::string(winPath.substr(0, cut)) + "." + std::string(winPath.substr(cut)) + ".moving";
}

bool stoppedMoveWaits(std::string_view winPath) {
  struct stat st {};
  if (fscall::lstat(setAsideBeside(winPath).c_str(), &st) == 0) return true;
  if (notFound(errno)) return false;
  failRead(errno, kPlace, setAsideName(winPath));
}

std::optional<std::string> setAsideFor(std::string_view name) {
  constexpr std::string_view kBefore = ".", kAfter = ".moving";
  if (name.size() <= kBefore.size() + kAfter.size() || !name.starts_with(kBefore) || !name.ends_with(kAfter))
    return std::nullopt;
  return std::string(name.substr(kBefore.size(), name.size() - kBefore.size() - kAfter.size()));
}

MoveResult finishStoppedMove(std::string_view from, std::string_view to) {
  const std::string asideWin = setAsideName(from);
  return placeSetAside(setAsidePath(from), resolve(to), asideWin, to);
}

MoveStepsForTests::MoveStepsForTests(bool copyOnly, std::function<void(std::string_view)> afterStep) {
  g_moveSteps = {copyOnly, std::move(afterStep)};
}
MoveStepsForTests::~MoveStepsForTests() { g_moveSteps = {}; }

struct HeldForMove::Held : FileHold {
  std::string from;
  fs::path source;
  struct stat identity {};  // of the file held, kept when it is let go
  bool moved = false;
  bool setAside = false;  // left its name for the set-aside one, and waits there for its target
  bool lent = false;      // let go for another file's move (below), taken again before it moves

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
        fscall::lstat(source.c_str(), &named) != 0 || !sameFile(identity, named)) {
      letGo();
      return;
    }
    moveStep("locked");
  }
};

namespace {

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

bool HeldForMove::alsoNamed(std::string_view winPath) const {
  return held_->identity.st_nlink > 0 && namedAt(held_->identity, resolve(winPath));
}

MoveResult moveToNew(std::string_view from, std::string_view to) {
  HeldForMove held(from);
  return held.moveToNew(to);
}

MoveResult HeldForMove::moveToNew(std::string_view to, WhenTaken whenTaken) {
  Held& h = *held_;
  if (h.setAside) return finishStoppedMove(h.from, to);
  if (h.lent && !h.moved) {
    h.lent = false;
    h.take();
  }
  if (!there() || h.moved) return MoveResult::SourceMissing;
  const fs::path target = resolve(to);
  const std::string_view from = h.from;
  const fs::path& source = h.source;
  // A target that is a second name of the file: its records lie there already, once; the first name goes.
  const auto firstNameGoes = [&] {
    removeName(source, from, [&] { h.letGo(); });
    h.moved = true;
    syncFolder(source.parent_path());
    moveStep("renamed");
    return MoveResult::Moved;
  };
  if (!g_moveSteps.copyOnly) {
    // Kept by the server while it is open (Refused), perhaps only by this very hold: the file is set
    // aside below, where only another machine that has it open keeps it.
    // A target found taken says nothing of the file system: the kernel answers so before it asks a
    // client that has no such rename (smbnetfs). Where the caller deals with a taken target only
    // once the file has left its name, the file is set aside below.
    const Placing placing = placeWithoutReplacing(source, target, to, false);
    if (placing.how == Placed::Exists && (whenTaken == WhenTaken::StayPut || namedAt(h.identity, target)))
      return namedAt(h.identity, target) ? firstNameGoes() : targetTaken(target, to);
    if (placing.how == Placed::Done) {
      h.moved = true;
      syncFolder(target.parent_path());
      syncFolder(source.parent_path());
      moveStep("renamed");
      return MoveResult::Moved;
    }
  }
  if (nameTaken(target)) {
    if (namedAt(h.identity, target)) return firstNameGoes();
    struct stat there {};
    if (whenTaken == WhenTaken::StayPut || (fscall::lstat(target.c_str(), &there) == 0 && S_ISLNK(there.st_mode)))
      return targetTaken(target, to);
  }
  // No rename keeps the target safe here, or the server keeps an open file at its name: the file
  // leaves its name for a name of its own beside it (a new name: a plain rename replaces nothing),
  // and no writer opens it there. A server with share modes lets it go only once nobody has it open:
  // this hold is let go first (no write is in progress then, and one that starts meanwhile keeps the
  // file from going), so that a clearing never waits on itself. From here on the move is made: a
  // stopped one is finished by finishStoppedMove. A target taken by another file (an old backup) is
  // then TargetExists, where the caller asked for it: only once the file has left its name, so that
  // whatever the caller does to that one (the clearing dates an old backup) is done for a move that
  // is made.
  const std::string asideWin = setAsideName(from);
  const fs::path aside = setAsidePath(from);
  if (nameTaken(aside))  // a move stopped half-way, to be finished first, or another machine's at work
    rt::fail(rt::err::kAccessDenied, kPlace, std::string(kHeldElsewhere));
  h.letGo();
  if (!renameAside(h, aside)) return MoveResult::SourceMissing;  // another machine moved it meanwhile
  h.moved = true;
  h.setAside = true;
  syncFolder(source.parent_path());
  moveStep("set aside");
  return placeSetAside(aside, target, asideWin, to);
}

MoveResult HeldForMove::moveSecondName(std::string_view name, std::string_view to) {
  Held& h = *held_;
  const fs::path target = resolve(to);
  const auto found = retryLookedUp(name, [&](const fs::path& p) -> std::optional<fs::path> {
    struct stat st {};
    if (fscall::lstat(p.c_str(), &st) != 0) return std::nullopt;
    return p;
  });
  if (!found) {
    if (notFound(errno)) return MoveResult::SourceMissing;
    failRead(errno, kPlace, name);
  }
  const fs::path source = *found;
  if (!namedAt(h.identity, source)) return MoveResult::SourceMissing;  // another machine moved it meanwhile
  if (namedAt(h.identity, target)) {
    removeName(source, name);
  } else {
    const Placing placing = placeWithoutReplacing(source, target, to);
    Placed placed = placing.how;
    if (placed == Placed::Refused) failWrite(placing.refusal, kPlace, name);
    if (placed == Placed::Unsupported) {
      if (nameTaken(target)) placed = Placed::Exists;
      else if (whenLetGo([&] { return fscall::rename(source.c_str(), target.c_str()); }) == 0) placed = Placed::Done;
      else failWrite(errno, kPlace, to);
    }
    if (placed == Placed::Exists) return targetTaken(target, to);
    syncFolder(target.parent_path());
  }
  syncFolder(source.parent_path());
  moveStep("renamed");
  return MoveResult::Moved;
}

}  // namespace sora::platform::files
