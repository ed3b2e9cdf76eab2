#include "platform/files/moves.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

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

// The source of a move that the file server will not let go (one that keeps Windows share modes
// refuses to delete a file that another machine has open: EBUSY): the copy or the second name
// already made is taken back, so that the file never stands in two places, and the failure says
// why (a ShareTrouble Busy, waited for as a file held elsewhere is).
[[noreturn]] void takeCopyBack(int linuxErrno, const fs::path& copy, const char* place, std::string_view from) {
  fscall::unlink(copy.c_str());
  syncFolder(copy.parent_path());
  failWrite(linuxErrno, place, from);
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
    if (dst.st_dev != src.st_dev || dst.st_ino != src.st_ino) failWrite(EEXIST, place, to);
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
    if (fscall::unlink(from.c_str()) != 0) takeCopyBack(errno, to, place, winPath);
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

MoveStepsForTests::MoveStepsForTests(bool copyOnly, std::function<void(std::string_view)> afterStep) {
  g_moveSteps = {copyOnly, std::move(afterStep)};
}
MoveStepsForTests::~MoveStepsForTests() { g_moveSteps = {}; }

struct HeldForMove::Held {
  std::string from;
  fs::path source;
  std::optional<Fd> fd;
  std::optional<WholeFileLock> lock;  // let go before the file is closed
  bool moved = false;
};

HeldForMove::HeldForMove(std::string_view from) : held_(std::make_unique<Held>()) {
  constexpr const char* place = "moveToNew";
  Held& h = *held_;
  h.from = from;
  const Opened opened = retryLookedUp(from, [&](const fs::path& p) {
    h.source = p;
    return Opened{openRetrying(p, O_RDWR | O_NOFOLLOW)};
  });
  if (!opened && notFound(errno)) return;
  h.fd.emplace(opened ? opened.fd : openWithoutLink(h.source, O_RDWR, place, from));  // reports the failure
  h.lock.emplace(h.fd->get(), place);
  if (!stillNamed(h.fd->get(), h.source)) {
    h.lock.reset();
    h.fd.reset();
    return;
  }
  moveStep("locked");
}

HeldForMove::~HeldForMove() = default;

bool HeldForMove::there() const { return held_->lock.has_value(); }

MoveResult moveToNew(std::string_view from, std::string_view to) {
  HeldForMove held(from);
  return held.moveToNew(to);
}

MoveResult HeldForMove::moveToNew(std::string_view to) {
  constexpr const char* place = "moveToNew";
  if (!there() || held_->moved) return MoveResult::SourceMissing;
  const std::string_view from = held_->from;
  const fs::path& source = held_->source;
  const Fd& fd = *held_->fd;
  const fs::path target = resolve(to);
  if (!g_moveSteps.copyOnly) {
    const Placed renamed = placeWithoutReplacing(source, target, place, to);
    if (renamed == Placed::Exists) return targetTaken(target, place, to);
    if (renamed == Placed::Done) {
      held_->moved = true;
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
    // The share did not keep what was written: taken as full, and tried again when it has room.
    fscall::unlink(target.c_str());
    throw ShareTrouble(rt::err::kDiskFull, place,
                       std::string(to) + ": the copy holds " + std::to_string(copied ? int64_t(copied->st_size) : -1) +
                           " bytes of " + std::to_string(int64_t(held.st_size)) + "; " + std::string(from) +
                           " is kept",
                       Trouble::Full);
  }
  moveStep("compared");
  if (fscall::unlink(source.c_str()) != 0) takeCopyBack(errno, target, place, from);
  held_->moved = true;
  syncFolder(source.parent_path());
  moveStep("removed");
  return MoveResult::Moved;
}

}  // namespace sora::platform::files
