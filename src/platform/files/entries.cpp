#include "platform/files/entries.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/files/calls.h"
#include "platform/files/io.h"
#include "platform/files/paths.h"
#include "runtime/failure.h"

namespace sora::platform::files {

namespace fs = std::filesystem;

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

// How long a call that a FUSE SMB client fails with EIO while another client changes the folder is
// asked again, a moment apart, where the folder it lies in answers a look meanwhile: the share answers,
// and is not told gone for a moment of its client's. Where the folder does not answer either, a few
// tries only: a share that is gone fails every call.
constexpr auto kEioAgainWhileAnswering = std::chrono::milliseconds(1500);
constexpr int kEioQuickTries = 4;

// Whether a call that failed with EIO for the `again`-th time since `since` is asked again.
bool askedAgainAfterEio(int again, std::chrono::steady_clock::time_point since, const fs::path& folder) {
  if (again < kEioQuickTries) return true;
  struct stat st {};
  return std::chrono::steady_clock::now() - since < kEioAgainWhileAnswering && fscall::lstat(folder.c_str(), &st) == 0 &&
         S_ISDIR(st.st_mode);
}

// The status of a path as entryAt tells it: none only where nothing stands there (or its drive is
// not there). A look that fails otherwise, the share not answering, fails as a read of the path does:
// a name that cannot be looked at is no name where nothing stands. A FUSE SMB client fails a look
// with EIO now and then while another client changes the folder: asked again after a moment first,
// as a listing is (namesIn).
std::optional<struct stat> statOrMissing(std::string_view winPath, const char* place) {
  const auto since = std::chrono::steady_clock::now();
  fs::path looked;
  for (int again = 0;; ++again) {
    int refused = 0;
    std::optional<struct stat> st;
    try {
      st = retryLookedUp(winPath, [&](const fs::path& p) -> std::optional<struct stat> {
        struct stat found {};
        looked = p;
        refused = fscall::lstat(p.c_str(), &found) == 0 ? 0 : errno;
        if (refused != 0) return std::nullopt;
        return found;
      });
    } catch (const rt::Failure& f) {
      if (f.number() == rt::err::kNoDrive || f.number() == rt::err::kNotFound) return std::nullopt;
      throw;
    }
    if (st || notFound(refused)) return st;
    if (refused != EIO || !askedAgainAfterEio(again, since, looked.parent_path())) failRead(refused, place, winPath);
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
}

Entry entryOf(const std::optional<struct stat>& st) {
  if (!st) return Entry::Missing;
  if (S_ISLNK(st->st_mode)) return Entry::Link;
  if (S_ISDIR(st->st_mode)) return Entry::Folder;
  return S_ISREG(st->st_mode) ? Entry::File : Entry::Other;
}

}  // namespace

bool exists(std::string_view winPath) { return statForTest(winPath, fscall::stat).has_value(); }

bool folderExists(std::string_view winPath) {
  auto st = statForTest(winPath, fscall::stat);
  return st && S_ISDIR(st->st_mode);
}

void failUnlessReached(std::string_view folder) {
  if (folderExists(folder)) return;
  refuseNonFolder("failUnlessReached", folder);
  // A look that failed with EIO (a FUSE SMB client's moment while another client changes the folder)
  // is asked again as every look is, and only a folder found missing, or one that goes on failing so,
  // is a share gone.
  if (entryAt(folder) == Entry::Folder) return;
  failAway("failUnlessReached", folder, "the folder is not there");
}

void refuseNonFolder(const char* place, std::string_view folder) {
  const Entry behind = entryBehindLink(folder);
  if (behind == Entry::Missing || behind == Entry::Folder) return;
  const Entry there = entryAt(folder);
  throw SomethingElse(place, std::string(folder), there, std::string(folder) + ": is no folder");
}

void refuseNonFolderOnTheWay(const char* place, std::string_view winPath) {
  // From the nearest folder out, up to the drive's: the first that stands decides.
  for (size_t cut = winPath.find_last_of("\\/"); cut != std::string_view::npos && cut > 2;
       cut = winPath.find_last_of("\\/", cut - 1)) {
    const std::string_view folder = winPath.substr(0, cut);
    const Entry behind = entryBehindLink(folder);
    if (behind == Entry::Folder) return;
    if (behind != Entry::Missing) refuseNonFolder(place, folder);
  }
}

void makeFolder(std::string_view winPath) {
  // Making a folder that exists is an access error (75), as the program's platform reports it; the
  // settings code tests for the folder first.
  const fs::path path = resolve(winPath);
  const auto making = [&] { return fscall::mkdir(path.c_str(), 0777); };
  if (againWhileBeingShared(making(), path, making) != 0) {
    const int e = errno;
    if (e == EEXIST) rt::fail(rt::err::kAccessDenied, "makeFolder", describe(winPath, e));
    failMaking(e, "makeFolder", winPath);
  }
  // Opened as the folder made, never through a link put at its name since.
  const int fd = fscall::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  shareAsItsFolder(fd, path);
  fscall::close(fd);
}

void shareAsItsFolder(int fd, const struct stat& st, const fs::path& made) {
  if (st.st_uid != ::geteuid()) return;
  struct stat folder {};
  if (fscall::stat(made.parent_path().c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) return;
  // A new folder in a folder with the set-group-ID bit has its group and that bit already.
  if (st.st_gid != folder.st_gid) fscall::fchown(fd, uid_t(-1), folder.st_gid);
  const mode_t given = folder.st_mode & (S_ISDIR(st.st_mode) ? mode_t(0077) : mode_t(0066));
  const mode_t mode = st.st_mode & 07777;
  // A change of group takes the set-group-ID bit from a folder: it is asked for again.
  if ((mode | given) != mode || st.st_gid != folder.st_gid) fscall::fchmod(fd, mode | given);
}

void shareAsItsFolder(int fd, const fs::path& made) {
  struct stat st {};
  if (fscall::fstat(fd, &st) == 0) shareAsItsFolder(fd, st, made);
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

int64_t fileLength(std::string_view winPath) {
  auto st = statLookedUp(winPath);
  if (!st) failRead(errno, "fileLength", winPath);
  if (S_ISDIR(st->st_mode)) failRead(EISDIR, "fileLength", winPath);
  return int64_t(st->st_size);
}

int64_t modifiedTime(std::string_view winPath) {
  auto st = statLookedUp(winPath);
  if (!st) failRead(errno, "modifiedTime", winPath);
  return int64_t(st->st_mtim.tv_sec);
}

Entry entryAt(std::string_view winPath) { return entryOf(statOrMissing(winPath, "entryAt")); }

std::vector<std::string> namesIn(std::string_view winFolder) {
  std::vector<std::string> names;
  fs::path folder;
  const auto list = [&] {
    return retryLookedUp(winFolder, [&](const fs::path& p) {
      names.clear();
      folder = p;
      return fscall::listFolder(p.c_str(), [&](std::string_view name) {
        if (name != "." && name != "..") names.emplace_back(name);
      });
    });
  };
  bool listed = list();
  // A FUSE SMB client (smbnetfs) fails a listing with EIO when a file of it goes while it is listed
  // (another machine's move): listed again after a moment, for longer while the folder answers a look,
  // as a share that is gone fails again.
  const auto since = std::chrono::steady_clock::now();
  for (int again = 0; !listed && errno == EIO; ++again) {
    fs::path folder;
    try {
      folder = resolve(winFolder);
    } catch (const rt::Failure&) {
      break;
    }
    if (!askedAgainAfterEio(again, since, folder)) {
      errno = EIO;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    listed = list();
  }
  if (!listed && !notFound(errno)) failRead(errno, "namesIn", winFolder);
  // What stands there now, as spelt there: the next opening of one of them needs no look-up.
  if (listed) keepListed(winFolder, folder, names);
  return names;
}

std::optional<FileIdentity> identityOf(std::string_view winPath) {
  const std::optional<struct stat> st = statOrMissing(winPath, "identityOf");
  if (!st) return std::nullopt;
  return FileIdentity{uint64_t(st->st_dev), uint64_t(st->st_ino), uint64_t(st->st_nlink)};
}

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

// --- What another account is just making

namespace {

// How long a refusal is asked again while what refused it may be another account's just made: its
// maker gives it its bits in its next call or two; a file that stays so is said refused after this.
constexpr auto kBeingSharedAtMost = std::chrono::milliseconds(1000);

bool refusal(int linuxErrno) { return linuxErrno == EACCES || linuxErrno == EPERM; }

std::function<void(const fs::path&)> g_beforeLooking;  // SharingWaitForTests

// Whether a folder holds anything; one that this account may not even list is taken as empty, as
// one its maker has not yet opened to others is.
bool holdsNames(const fs::path& folder) {
  bool any = false;
  const bool listed = fscall::listFolder(folder.c_str(), [&](std::string_view name) {
    if (name != "." && name != "..") any = true;
  });
  return listed && any;
}

// Whether what refused a call at `path` (the file there, else the folder it is made in) may be
// another account's just made: empty, not this account's, and without the group or the bits that its
// own folder gives every account (shareAsItsFolder).
bool madeButNotYetShared(const fs::path& path) {
  fs::path made = path;
  struct stat st {};
  if (fscall::lstat(made.c_str(), &st) != 0) {
    if (!notFound(errno) && !refusal(errno)) return false;
    made = made.parent_path();
    if (fscall::lstat(made.c_str(), &st) != 0) return false;
  }
  if (st.st_uid == ::geteuid()) return false;
  if (S_ISREG(st.st_mode) ? st.st_size != 0 : !S_ISDIR(st.st_mode) || holdsNames(made)) return false;
  struct stat folder {};
  if (fscall::stat(made.parent_path().c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) return false;
  const mode_t given = folder.st_mode & (S_ISDIR(st.st_mode) ? mode_t(0077) : mode_t(0066));
  return given != 0 && ((st.st_mode & given) != given || st.st_gid != folder.st_gid);
}

}  // namespace

int againWhileBeingShared(int answer, const fs::path& path, const std::function<int()>& call) {
  if (answer >= 0 || !refusal(errno)) return answer;
  const auto until = std::chrono::steady_clock::now() + kBeingSharedAtMost;
  auto pause = std::chrono::milliseconds(2);
  for (;;) {
    // Looked at before the call is asked again: a refusal that comes after the bits were seen given
    // is this account's own, and one that came before was perhaps answered just before they were.
    if (g_beforeLooking) g_beforeLooking(path);
    const bool beingShared = madeButNotYetShared(path);
    answer = call();
    if (answer >= 0 || !refusal(errno) || !beingShared || workGivenUp() ||
        std::chrono::steady_clock::now() >= until)
      return answer;
    const int refused = errno;
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
    errno = refused;
  }
}

SharingWaitForTests::SharingWaitForTests(std::function<void(const fs::path&)> beforeLooking) {
  g_beforeLooking = std::move(beforeLooking);
}
SharingWaitForTests::~SharingWaitForTests() { g_beforeLooking = nullptr; }

// --- Opening without links

namespace {
// How long a FUSE client may show a removed file's name: its kernel keeps a name for a second.
constexpr std::chrono::milliseconds kStaleNameMs{2500};
}  // namespace

int openWithoutLink(const std::filesystem::path& path, int flags, const char* place, std::string_view winPath) {
  const auto opening = [&] { return openRetrying(path, flags | O_NOFOLLOW); };
  const int fd = againWhileBeingShared(opening(), path, opening);
  if (fd >= 0) return fd;
  const int e = errno;
  struct stat st {};
  if (e == ELOOP && fscall::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) refuseLink(place, winPath);
  // A file opened for reading and writing that this account may not even read is refused as a read.
  if ((flags & O_RDWR) && (e == EACCES || e == EPERM) && fscall::accessAsAccount(path.c_str(), R_OK) != 0 &&
      (errno == EACCES || errno == EPERM))
    failRead(e, place, winPath);
  if (flags & O_CREAT) failMaking(e, place, winPath);
  if (flags & (O_WRONLY | O_RDWR)) failWrite(e, place, winPath);
  failRead(e, place, winPath);
}

int openByName(std::string_view winPath, int flags, const char* place, std::filesystem::path& path) {
  const Opened opened = retryLookedUp(winPath, [&](const fs::path& p) {
    path = p;
    return Opened{openRetrying(p, flags | O_NOFOLLOW)};
  });
  if (opened) return opened.fd;
  if ((flags & O_CREAT) && errno == ENOENT) {
    // A FUSE client (smbnetfs) keeps a name it looked up for a moment after another machine removed
    // the file: it then opens the file that is gone, and makes none, though its folder is there. The
    // name is looked up afresh once the client lets go of what it kept.
    const auto until = std::chrono::steady_clock::now() + kStaleNameMs;
    while (std::chrono::steady_clock::now() < until && entryAtPath(path.parent_path()) == Entry::Folder) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      const int fd = openRetrying(path, flags | O_NOFOLLOW);
      if (fd >= 0) return fd;
      if (errno != ENOENT) break;
    }
  }
  return openWithoutLink(path, flags, place, winPath);  // reports the failure
}

std::optional<std::string> refusedToAccount(std::string_view winPath) {
  const size_t cut = winPath.find_last_of("\\/");
  if (cut == std::string_view::npos) return std::nullopt;
  const int refused = errno;
  std::optional<std::string> which;
  try {
    const fs::path path = resolve(winPath);
    struct stat st {};
    struct stat folder {};
    const bool stands = fscall::lstat(path.c_str(), &st) == 0 && !S_ISLNK(st.st_mode);
    if (stands && fscall::accessAsAccount(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EPERM))
      which = std::string(winPath);
    else if (fscall::accessAsAccount(path.parent_path().c_str(), W_OK | X_OK) != 0 && (errno == EACCES || errno == EPERM))
      which = std::string(winPath.substr(0, cut));
    // A folder with the sticky bit lets only the file's owner and its own rename or remove the file,
    // which the access bits of both do not tell.
    else if (stands && fscall::stat(path.parent_path().c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) &&
             ::geteuid() != 0 && ::geteuid() != st.st_uid && ::geteuid() != folder.st_uid)
      which = std::string(winPath);
  } catch (const rt::Failure&) {
    // not to be asked: whatever failed is told otherwise
  }
  errno = refused;
  return which;
}

int openWithNoLinkOnTheWay(std::string_view winPath, int flags, std::filesystem::path& path) {
  const Opened opened = retryLookedUp(winPath, [&](const fs::path& p) {
    path = p;
    return Opened{openRetryingWithNoLinks(p, flags)};
  });
  return opened.fd;
}

bool folderRefusesWrites(std::string_view winPath) {
  const size_t cut = winPath.find_last_of("\\/");
  if (cut == std::string_view::npos) return false;
  const int refused = errno;
  try {
    const fs::path probe =
        resolve(winPath.substr(0, cut)) / (".soramito-write-test." + std::to_string(::getpid()) + ".tmp");
    const int fd = openRetrying(probe, O_WRONLY | O_CREAT | O_EXCL);
    const int e = errno;
    if (fd >= 0) {
      fscall::close(fd);
      fscall::unlink(probe.c_str());
    }
    errno = refused;
    return fd < 0 && (e == EACCES || e == EPERM || e == EROFS);
  } catch (const rt::Failure&) {
    errno = refused;
    return false;  // the folder is not there to be asked: whatever that is, it is told otherwise
  }
}

}  // namespace sora::platform::files
