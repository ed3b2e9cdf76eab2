#include "platform/files/failures.h"

#include <cerrno>
#include <cstring>

#include "platform/files/entries.h"

namespace sora::platform::files {

namespace {

// What follows the name in the refusal of a link.
constexpr std::string_view kIsALink = ": is a link; files of the records folder are never opened through links";

// A folder where a file of the program's is read or written.
[[noreturn]] void refuseFolder(const char* place, std::string_view winPath) {
  throw SomethingElse(place, std::string(winPath), Entry::Folder, describe(winPath, EISDIR));
}

}  // namespace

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

std::string describe(std::string_view winPath, int linuxErrno) {
  return std::string(winPath) + ": " + std::strerror(linuxErrno);
}

std::optional<Trouble> troubleOf(int linuxErrno) {
  switch (linuxErrno) {
    // The server or the way to it: a network that dropped, a server that restarted (its handles
    // stale), a mount that lost its connection, a disk that failed under it.
    case ENOTDIR:
    case EIO:
    case ESTALE:
    case ENOTCONN:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ENETRESET:
    case ECONNABORTED:
    case ECONNRESET:
    case ECONNREFUSED:
    case ETIMEDOUT:
    case ENOLINK:
    case ECOMM:
    case EREMOTEIO:
    case ENODEV:
    case ENXIO:
    case ENOMEDIUM:
      return Trouble::Away;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return Trouble::Full;
    case EROFS:
      return Trouble::ReadOnly;
    case ENOLCK:
      return Trouble::NoLocks;
    case EBUSY:
    case ETXTBSY:
      return Trouble::Busy;
    default:
      return std::nullopt;
  }
}

bool passes(Trouble trouble) { return trouble != Trouble::ReadOnly && trouble != Trouble::NoLocks; }

ShareTrouble::ShareTrouble(int number, std::string place, std::string detail, Trouble trouble)
    : rt::Failure(number, std::move(place), std::move(detail)), trouble_(trouble) {}

namespace {

// Fails with `number`, as a ShareTrouble where the error tells of the share.
[[noreturn]] void failWith(int number, int linuxErrno, std::string_view place, std::string_view winPath) {
  if (const std::optional<Trouble> trouble = troubleOf(linuxErrno))
    throw ShareTrouble(number, std::string(place), describe(winPath, linuxErrno), *trouble);
  rt::fail(number, std::string(place), describe(winPath, linuxErrno));
}

}  // namespace

void failAway(const char* place, std::string_view winPath, std::string_view why) {
  throw ShareTrouble(rt::err::kNoDrive, place, std::string(winPath) + ": " + std::string(why), Trouble::Away);
}

void failWrite(int linuxErrno, const char* place, std::string_view winPath) {
  if (linuxErrno == EISDIR) refuseFolder(place, winPath);
  if (linuxErrno == EACCES || linuxErrno == EPERM) {
    // A share the server sets read-only answers every write with EACCES, which is also one file
    // refused to this account (another account made it, and its mode lets no one else write): only
    // where the file and its folder let this account write them, and the folder takes no new file
    // all the same, is the share refusing.
    const std::optional<std::string> refused = refusedToAccount(winPath);
    if (!refused && folderRefusesWrites(winPath))
      throw ShareTrouble(errorNumber(linuxErrno), place,
                         describe(winPath, linuxErrno) + " (the folder takes no writes)", Trouble::ReadOnly);
    throw Refused(place, refused.value_or(std::string(winPath)), Deed::Write, describe(winPath, linuxErrno));
  }
  failWith(errorNumber(linuxErrno), linuxErrno, place, winPath);
}

void failRead(int linuxErrno, const char* place, std::string_view winPath) {
  if (linuxErrno == EISDIR) refuseFolder(place, winPath);
  if (linuxErrno == EACCES || linuxErrno == EPERM)
    throw Refused(place, std::string(winPath), Deed::Read, describe(winPath, linuxErrno));
  failWith(readErrorNumber(linuxErrno), linuxErrno, place, winPath);
}

void failMaking(int linuxErrno, const char* place, std::string_view winPath) {
  if (linuxErrno == ENOENT) {
    // The folder it is made in stands, so the share answers: the name itself cannot be made there (a
    // server that hides what stands at it, as Samba hides a link that leads out of its share). Said as
    // what it is, never as a share gone, which waiting would mend.
    const size_t cut = winPath.find_last_of("\\/");
    if (cut != std::string_view::npos && cut > 0 && folderExists(winPath.substr(0, cut)))
      throw SomethingElse(place, std::string(winPath), Entry::Missing,
                          describe(winPath, linuxErrno) + " (its folder is there: it cannot be made)");
    throw ShareTrouble(rt::err::kNotFound, place, describe(winPath, linuxErrno), Trouble::Away);
  }
  // A file or a pipe standing at the name of a folder on the way, not a share gone.
  if (linuxErrno == ENOTDIR) refuseNonFolderOnTheWay(place, winPath);
  failWrite(linuxErrno, place, winPath);
}

bool locksUnsupported(int linuxErrno) {
  return linuxErrno == ENOLCK || linuxErrno == EOPNOTSUPP || linuxErrno == ENOSYS;
}

void failLock(int linuxErrno, std::string_view place) {
  if (locksUnsupported(linuxErrno))
    throw ShareTrouble(rt::err::kNotSupported, std::string(place),
                       std::string("the records folder keeps no file locks (") + std::strerror(linuxErrno) +
                           "); nothing is written there without them: mount it with byte-range locks (see the README)",
                       Trouble::NoLocks);
  failWith(errorNumber(linuxErrno), linuxErrno, place, "lock");
}

SomethingElse::SomethingElse(std::string place, std::string name, Entry there, std::string detail)
    : rt::Failure(rt::err::kAccessDenied, std::move(place), std::move(detail)), name_(std::move(name)), there_(there) {}

Refused::Refused(std::string place, std::string name, Deed deed, std::string detail)
    : rt::Failure(rt::err::kAccessDenied, std::move(place), std::move(detail)), name_(std::move(name)), deed_(deed) {}

void refuseLink(const char* place, std::string_view winPath) {
  throw SomethingElse(place, std::string(winPath), Entry::Link, std::string(winPath) + std::string(kIsALink));
}

void refuseNonFile(const char* place, std::string_view winPath) {
  throw SomethingElse(place, std::string(winPath), Entry::Other, std::string(winPath) + ": is not a plain file");
}

bool refusedAsLink(const rt::Failure& f) {
  return f.number() == rt::err::kAccessDenied && f.detail().ends_with(kIsALink);
}

}  // namespace sora::platform::files
