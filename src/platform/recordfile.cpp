#include "platform/recordfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/files/calls.h"
#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/io.h"
#include "platform/files/paths.h"
#include "platform/files/locks.h"
#include "runtime/failure.h"

namespace sora::platform {

namespace {

using files::RangeLock;

// One byte far beyond any record file stands for the file's end: whoever grows the file holds it, so
// two machines never both append from the same old end.
constexpr int64_t kGrowthLockAt = int64_t(1) << 40;

// A file that keeps being moved away is written where it stands after this many openings.
constexpr int kMostReopenings = 8;

}  // namespace

RecordFile::RecordFile(std::string_view winPath, int recordLength) : length_(recordLength), path_(winPath) {
  if (recordLength <= 0)
    rt::fail(rt::err::kInvalidArgument, "RecordFile", path_ + ": record length " + std::to_string(recordLength));
  open("RecordFile");
}

RecordFile::RecordFile(std::string_view winPath, int recordLength, ForReading how)
    : length_(recordLength), readOnly_(true), path_(winPath) {
  constexpr const char* place = "RecordFile";
  if (recordLength <= 0)
    rt::fail(rt::err::kInvalidArgument, place, path_ + ": record length " + std::to_string(recordLength));
  bool foldersLookedAt = false;
  const auto attempt = [&](const std::filesystem::path& p) {
    resolved_ = p;
    // One call where no link stands on the way: the file, or word that it is not there.
    files::Opened opened{files::openRetryingWithNoLinks(p, O_RDONLY | O_NONBLOCK)};
    if (opened || files::notFound(errno)) return opened;
    if (how.beforeOpeningByName && !foldersLookedAt) {
      foldersLookedAt = true;
      how.beforeOpeningByName();
    }
    return files::Opened{files::openRetrying(p, O_RDONLY | O_NOFOLLOW | O_NONBLOCK)};
  };
  files::Opened opened = attempt(files::resolve(path_));
  // A file not found in a folder that stands is not there, and is looked up no further (a screen
  // reads many units that have no file yet); in a folder gone (renamed, a kept path stale) the path
  // is looked up afresh, as every call does.
  if (!opened && files::notFound(errno)) {
    struct stat folder {};
    folderStood_ = fscall::stat(resolved_.parent_path().c_str(), &folder) == 0 && S_ISDIR(folder.st_mode);
    if (folderStood_) {
      errno = ENOENT;
    } else if (files::forgetResolved(path_)) {
      opened = attempt(files::resolve(path_));
    }
  }
  if (!opened && files::notFound(errno)) return;  // no records yet: every one reads blank
  folderStood_ = false;
  take(opened ? opened.fd : files::openWithoutLink(resolved_, O_RDONLY, place, path_), place, false);
}

RecordFile::RecordFile(std::string_view winPath, int recordLength, ForOneUpdate once)
    : length_(recordLength), once_(std::move(once)), path_(winPath) {
  if (recordLength <= 0)
    rt::fail(rt::err::kInvalidArgument, "RecordFile", path_ + ": record length " + std::to_string(recordLength));
  open("RecordFile");
}

RecordFile::~RecordFile() {
  if (fd_ >= 0) fscall::close(fd_);
}

void RecordFile::open(const char* place) {
  if (fd_ >= 0) fscall::close(fd_);
  fd_ = -1;
  if (!once_) return take(files::openByName(path_, O_RDWR | O_CREAT, place, resolved_), place);
  if (const int fd = files::openWithNoLinkOnTheWay(path_, O_RDWR | O_CREAT, resolved_); fd >= 0)
    return take(fd, place, false);
  if (once_->beforeOpeningByName) once_->beforeOpeningByName();
  take(files::openByName(path_, O_RDWR | O_CREAT, place, resolved_), place, false);
}

void RecordFile::take(int fd, const char* place, bool measured) {
  struct stat st {};
  const bool known = (measured ? fscall::fstat(fd, &st) : fscall::cachedStatus(fd, &st)) == 0;
  const int e = errno;
  if (!known || !S_ISREG(st.st_mode)) {
    fscall::close(fd);
    // A pipe or a device opens at once for reading and writing, and would take records nowhere.
    if (known) files::refuseNonFile(place, path_);
    files::failRead(e, place, path_);
  }
  // A file just made (or found empty) is opened for every account that writes the records folder,
  // not only for the one that happened to make it. Unmeasured, the client's own idea of its length
  // tells: one just made by this machine is empty there, and the rare stale one costs a look.
  if (!readOnly_ && st.st_size == 0) files::shareAsItsFolder(fd, st, resolved_);
  fd_ = fd;
  device_ = st.st_dev;
  inode_ = st.st_ino;
  knownSize_ = measured ? int64_t(st.st_size) : 0;
}

bool RecordFile::movedAway() const {
  struct stat named {};
  if (fscall::lstat(resolved_.c_str(), &named) != 0) return true;
  return named.st_dev != device_ || named.st_ino != inode_;
}

int64_t RecordFile::byteSize() const {
  if (fd_ < 0 && readOnly_) return 0;
  struct stat st {};
  if (fscall::fstat(fd_, &st) != 0) files::failRead(errno, "RecordFile", path_);
  knownSize_ = std::max(knownSize_, int64_t(st.st_size));
  return int64_t(st.st_size);
}

bool RecordFile::surelyHolds(int64_t r) const { return r * length_ <= knownSize_; }

int64_t RecordFile::lengthWhileNoneGrows() const {
  if (fd_ < 0) return 0;
  const RangeLock growth(fd_, RangeLock::Shared, kGrowthLockAt, 1, "RecordFile");
  return byteSize();
}

int64_t RecordFile::recordCount() const { return std::max((byteSize() + length_ - 1) / length_, blankTo_); }

int64_t RecordFile::offsetOf(int64_t r, const char* place) const {
  if (r < 1 || r > kGrowthLockAt / length_)
    rt::fail(rt::err::kInvalidArgument, place, path_ + ": record number " + std::to_string(r));
  return (r - 1) * length_;
}

Bytes RecordFile::fitted(Bytes bytes) const {
  bytes.resize(size_t(length_), 0);
  return bytes;
}

size_t RecordFile::readInto(int64_t offset, uint8_t* data, size_t count, const char* place) const {
  size_t done = 0;
  while (done < count) {
    ssize_t n = fscall::pread(fd_, data + done, count - done, off_t(offset + int64_t(done)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) files::failRead(errno, place, path_);
    if (n == 0) break;
    done += size_t(n);
    // A plain file gives fewer bytes than asked only where it ends (the kernel takes a short answer of
    // a FUSE client so too): asking again would cost a round trip to hear nothing more.
    if (done < count) break;
  }
  std::fill(data + done, data + count, uint8_t{0});  // a last record held only in part reads zero-padded
  return done;
}

Bytes RecordFile::readAt(int64_t offset, size_t count, const char* place) const {
  Bytes bytes(count, 0);
  readInto(offset, bytes.data(), count, place);
  return bytes;
}

void RecordFile::writeAt(int64_t offset, const Bytes& bytes, const char* place) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = fscall::pwrite(fd_, bytes.data() + done, bytes.size() - done, off_t(offset + int64_t(done)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) files::failWrite(errno, place, path_);
    done += size_t(n);
  }
  knownSize_ = std::max(knownSize_, offset + int64_t(bytes.size()));
}

void RecordFile::writeOrPutBack(int64_t offset, const Bytes& bytes, const Bytes& stood, const char* place) {
  try {
    writeAt(offset, bytes, place);
  } catch (...) {
    if (files::workGivenUp()) {
      const files::UndoAfterGivingUp undo;
      try {
        writeAt(offset, stood, place);
      } catch (const rt::Failure&) {
        // The share fails the putting back too: nothing more can be done from here.
      }
    }
    throw;
  }
}

int64_t RecordFile::readLocked(int64_t at, int64_t count, Bytes& into, files::LetGo whole, const char* place) const {
  into.assign(size_t(count * length_), 0);
  std::atomic<int64_t> end{at};
  // Each record whole under a lock of its own bytes, as every writer locks it: the records free now at
  // once, those being written as soon as their writer is done (in parts read side by side, whose ends
  // are gathered here).
  if (fd_ >= 0)
    files::readUnderSharedLocks(
        fd_, at, count * length_, length_, place,
        [&](int64_t offset, int64_t bytes) {
          const int64_t got = int64_t(readInto(offset, into.data() + (offset - at), size_t(bytes), place));
          for (int64_t seen = end.load(); got > 0 && offset + got > seen && !end.compare_exchange_weak(seen, offset + got);) {
          }
        },
        whole);
  knownSize_ = std::max(knownSize_, end.load());
  return end.load();
}

void RecordFile::fillBlanks(int64_t first, int64_t last, int64_t reached, Bytes& into, const char* place) const {
  const int64_t realRecords = (reached + length_ - 1) / length_;
  if (last > std::max(realRecords, blankTo_))
    rt::fail(rt::err::kReadFault, place, path_ + ": record " + std::to_string(last) + " past the end");
  for (int64_t r = std::max(first, realRecords + 1); r <= last; ++r)
    std::copy(blank_.begin(), blank_.end(), into.begin() + (r - first) * length_);
}

Bytes RecordFile::read(int64_t r) const {
  constexpr const char* place = "RecordFile::read";
  if (readOnly_) {
    Bytes one;
    readSpan(r, r, one);
    return one;
  }
  const int64_t at = offsetOf(r, place);
  RangeLock lock(fd_, RangeLock::Shared, at, length_, place);
  if (!surelyHolds(r) && r > recordCount())
    rt::fail(rt::err::kReadFault, place, path_ + ": record " + std::to_string(r) + " past the end");
  return readAt(at, size_t(length_), place);
}

void RecordFile::readSpan(int64_t first, int64_t last, Bytes& into) const {
  constexpr const char* place = "RecordFile::readSpan";
  const int64_t at = offsetOf(first, place);
  into.clear();
  if (last < first) return;
  offsetOf(last, place);
  if (!readOnly_ && !surelyHolds(last) && last > recordCount())
    rt::fail(rt::err::kReadFault, place, path_ + ": record " + std::to_string(last) + " past the end");
  const int64_t reached = readLocked(at, last - first + 1, into, files::LetGo::Unlock, place);
  if (readOnly_) fillBlanks(first, last, reached, into, place);
}

void RecordFile::closeNow() {
  if (fd_ >= 0) fscall::close(fd_);
  fd_ = -1;
}

void RecordFile::readSpanAndClose(int64_t first, int64_t last, Bytes& into) {
  constexpr const char* place = "RecordFile::readSpan";
  const int64_t at = offsetOf(first, place);
  into.clear();
  if (last < first) return closeNow();
  offsetOf(last, place);
  if (!readOnly_ && !surelyHolds(last) && last > recordCount())
    rt::fail(rt::err::kReadFault, place, path_ + ": record " + std::to_string(last) + " past the end");
  const int64_t reached = readLocked(at, last - first + 1, into, files::LetGo::ByClosing, place);
  closeNow();
  if (readOnly_) fillBlanks(first, last, reached, into, place);
}

int64_t RecordFile::readAsFarAsAndClose(int64_t first, int64_t last, Bytes& into) {
  constexpr const char* place = "RecordFile::readSpan";
  const int64_t at = offsetOf(first, place);
  into.clear();
  if (last < first) {
    closeNow();
    return last;
  }
  offsetOf(last, place);
  const int64_t reached = readLocked(at, last - first + 1, into, files::LetGo::ByClosing, place);
  closeNow();
  const int64_t held = std::max((reached + length_ - 1) / length_, readOnly_ ? blankTo_ : 0);
  const int64_t lastRead = std::min(last, held);
  if (lastRead < first) {
    into.clear();
    return lastRead;
  }
  into.resize(size_t((lastRead - first + 1) * length_));
  if (readOnly_) fillBlanks(first, lastRead, reached, into, place);
  return lastRead;
}

Bytes RecordFile::readOnceAndClose(int64_t first, int64_t last, const Bytes& blank) {
  constexpr const char* place = "RecordFile::readOnce";
  const int64_t at = offsetOf(first, place);
  if (last < first) return {};
  offsetOf(last, place);
  if (readOnly_) rt::fail(rt::err::kInvalidArgument, place, path_ + ": opened for reading only");
  const int64_t proveTo = once_ ? std::max(last, once_->grownTo) : last;
  const size_t wanted = size_t((last - first + 1) * length_);
  try {
    if (fd_ < 0) open(place);
    for (bool grown = false;;) {
      {
        RangeLock lock(fd_, RangeLock::Shared, at, int64_t(wanted), place);
        // Read on through the records the file must hold: whether it gives them all says whether it
        // holds them, without measuring it first.
        Bytes through(size_t((proveTo - first + 1) * length_), 0);
        const size_t got = readInto(at, through.data(), through.size(), place);
        if (got == through.size() || grown) {
          knownSize_ = std::max(knownSize_, at + int64_t(got));
          through.resize(wanted);
          lock.goesWithClosing();
          closeNow();
          return through;
        }
      }
      // Shorter than the block in use: grown first, only past its real end and under the growth lock.
      growTo(proveTo, blank);
      grown = true;
    }
  } catch (const rt::Failure&) {
    // A file that its opening made, and that nothing was written into, is no file of records.
    if (once_ && fd_ >= 0) removeIfEmpty();
    throw;
  }
}

std::vector<Bytes> RecordFile::readRange(int64_t first, int64_t last) const {
  Bytes all;
  readSpan(first, last, all);
  const int64_t count = last < first ? 0 : last - first + 1;
  std::vector<Bytes> records;
  records.reserve(size_t(count));
  for (auto it = all.begin(); it != all.end(); it += length_) records.emplace_back(it, it + length_);
  return records;
}

std::vector<Bytes> RecordFile::readAll() const {
  const int64_t count = recordCount();
  return count == 0 ? std::vector<Bytes>{} : readRange(1, count);
}

bool RecordFile::stillNamed(int reopened) const { return reopened == kMostReopenings || !movedAway(); }

void RecordFile::appendAt(int64_t end, int64_t offset, const Bytes& bytes, const char* place) {
  try {
    writeAt(offset, bytes, place);
  } catch (const rt::Failure&) {
    // A file that is not a whole number of records would be grown from a torn end next time.
    while (fscall::ftruncate(fd_, off_t(end)) != 0 && errno == EINTR) {
    }
    throw;
  }
}

void RecordFile::removeIfEmpty() noexcept {
  try {
    std::optional<RangeLock> growth;
    try {
      growth.emplace(fd_, RangeLock::Exclusive, kGrowthLockAt, 1, "RecordFile", std::chrono::milliseconds(0));
    } catch (const rt::Failure& f) {
      // Where no lock is kept nothing is ever written; a growth lock held elsewhere is a machine
      // filling the file right now.
      if (f.number() != rt::err::kNotSupported) return;
    }
    if (byteSize() == 0 && !movedAway() && fscall::unlink(resolved_.c_str()) != 0 && errno != ENOENT) {
      // A server that keeps Windows share modes removes no file that is open, ours included: closed,
      // it goes if it is still empty. A machine that has opened it meanwhile keeps it from going, and
      // one that has grown it meanwhile has left it longer than empty.
      growth.reset();
      fscall::close(fd_);
      fd_ = -1;
      // A FUSE client lets go of the server's handle a moment after the closing returns: a few short
      // tries, each while the file is still empty.
      for (int pause = 10; pause <= 160; pause *= 2) {
        struct stat named {};
        if (fscall::lstat(resolved_.c_str(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_size != 0) break;
        if (fscall::unlink(resolved_.c_str()) == 0 || (errno != EBUSY && errno != ETXTBSY)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
      }
    }
  } catch (...) {
    // Only a tidying: the failure that led here is the one to report.
  }
}

void RecordFile::write(int64_t r, const Bytes& bytes) {
  constexpr const char* place = "RecordFile::write";
  const int64_t at = offsetOf(r, place);
  if (readOnly_) files::failWrite(EROFS, place, path_);
  try {
    if (fd_ < 0) open(place);
    for (int reopened = 0;; ++reopened) {
      files::waitWhileWholeFileWanted(fd_, place);
      {
        // A write that extends the file must not race a growth that appends from the old end; the
        // end it extends from is measured under that lock.
        std::optional<RangeLock> growth;
        std::optional<int64_t> end;
        if (!surelyHolds(r) && at + length_ > byteSize()) {
          growth.emplace(fd_, RangeLock::Exclusive, kGrowthLockAt, 1, place);
          end = byteSize();
        }
        RangeLock lock(fd_, RangeLock::Exclusive, at, length_, place);
        if (stillNamed(reopened)) {
          if (end && *end < at + length_)
            appendAt(*end, at, fitted(bytes), place);
          else if (files::workOnItsOwnThread())
            writeOrPutBack(at, fitted(bytes), readAt(at, size_t(length_), place), place);
          else
            writeAt(at, fitted(bytes), place);
          return;
        }
      }
      open(place);
    }
  } catch (const rt::Failure&) {
    removeIfEmpty();
    throw;
  }
}

void RecordFile::update(int64_t r, const std::function<void(Bytes&)>& change, const Bytes& blank,
                        const std::optional<Overwrite>& first) {
  constexpr const char* place = "RecordFile::update";
  const int64_t at = offsetOf(r, place);
  if (readOnly_) files::failWrite(EROFS, place, path_);
  // Both records lie within the file before either is written: neither write then extends it.
  const int64_t last = first ? std::max(r, first->record) : r;
  const int64_t firstAt = first ? offsetOf(first->record, place) : 0;
  try {
    lockedUpdate(r, at, last, firstAt, change, blank, first, place);
  } catch (const rt::Failure&) {
    // A file opened for one update may have been made by its opening: a failure leaves no file.
    if (once_) removeIfEmpty();
    throw;
  }
}

void RecordFile::lockedUpdate(int64_t r, int64_t at, int64_t last, int64_t firstAt,
                            const std::function<void(Bytes&)>& change, const Bytes& blank,
                            const std::optional<Overwrite>& first, const char* place) {
  if (fd_ < 0) open(place);
  // A file opened for one update has not been measured: the read under the lock tells whether it
  // holds what a measured one is grown to.
  bool readTells = once_.has_value();
  const int64_t proveTo = once_ ? std::max(last, once_->grownTo) : last;
  for (int reopened = 0;;) {
    if (!readTells && !surelyHolds(proveTo)) growTo(proveTo, blank);
    files::waitWhileWholeFileWanted(fd_, place);
    bool tooShort = false;
    {
      RangeLock lock(fd_, RangeLock::Exclusive, at, length_, place);
      if (stillNamed(reopened)) {
        Bytes record(size_t(length_), 0);
        if (readTells && !surelyHolds(proveTo)) {
          // Read on through the records the file must hold: whether it gives them all says whether
          // it holds them.
          Bytes through(size_t((proveTo - r + 1) * length_), 0);
          tooShort = readInto(at, through.data(), through.size(), place) < through.size();
          std::copy_n(through.begin(), length_, record.begin());
          if (!tooShort) knownSize_ = std::max(knownSize_, at + int64_t(through.size()));
        } else {
          readInto(at, record.data(), record.size(), place);
        }
        if (!tooShort) {
          const Bytes stood = record;
          // Work given up changes nothing: the marker it wrote goes back as the record does, the
          // marker that stood read first (one more call, only away from the screen).
          std::optional<Bytes> firstStood;
          if (first && files::workOnItsOwnThread()) {
            firstStood = readAt(firstAt, size_t(length_), place);
            writeOrPutBack(firstAt, fitted(first->bytes), *firstStood, place);
          } else if (first) {
            writeAt(firstAt, fitted(first->bytes), place);
          }
          change(record);
          try {
            writeOrPutBack(at, fitted(std::move(record)), stood, place);
          } catch (...) {
            if (firstStood && files::workGivenUp()) {
              const files::UndoAfterGivingUp undo;
              try {
                writeAt(firstAt, *firstStood, place);
              } catch (const rt::Failure&) {
                // The share fails the putting back too: nothing more can be done from here.
              }
            }
            throw;
          }
          if (once_) {
            lock.goesWithClosing();
            fscall::close(fd_);
            fd_ = -1;
          }
          return;
        }
      }
    }
    // Shorter than the update: grown first, as a measured file is.
    if (tooShort) {
      readTells = false;
      continue;
    }
    open(place);
    ++reopened;
  }
}

void RecordFile::growTo(int64_t count, const Bytes& blank) {
  constexpr const char* place = "RecordFile::growTo";
  if (readOnly_) {
    blank_ = fitted(blank);
    blankTo_ = std::max(blankTo_, count);
    return;
  }
  try {
    if (fd_ < 0) open(place);
    for (int reopened = 0;; ++reopened) {
      if (surelyHolds(count) || count <= recordCount()) return;
      offsetOf(count, place);
      files::waitWhileWholeFileWanted(fd_, place);
      {
        RangeLock growth(fd_, RangeLock::Exclusive, kGrowthLockAt, 1, place);
        if (stillNamed(reopened)) {
          // Another machine may have grown the file since the test above: only its real end counts.
          const int64_t end = byteSize();
          const int64_t have = (end + length_ - 1) / length_;
          if (count <= have) return;
          const Bytes record = fitted(blank);
          Bytes area;
          area.reserve(size_t((count - have) * length_));
          for (int64_t r = have; r < count; ++r) area.insert(area.end(), record.begin(), record.end());
          appendAt(end, have * length_, area, place);
          return;
        }
      }
      open(place);
    }
  } catch (const rt::Failure&) {
    removeIfEmpty();
    throw;
  }
}

std::optional<StoredRecords> readStoredRecords(std::string_view winPath, int64_t maxBytes, int recordLength) {
  if (files::entryAt(winPath) == files::Entry::Missing) return std::nullopt;
  const RecordFile file(winPath, recordLength, RecordFile::ForReading{});
  StoredRecords stored;
  stored.length = file.lengthWhileNoneGrows();
  if (stored.length > maxBytes || stored.length == 0) return stored;
  // The file's whole length, whatever its records are: a last record held only in part reads
  // zero-padded, and the padding goes.
  file.readSpan(1, (stored.length + recordLength - 1) / recordLength, stored.bytes);
  stored.bytes.resize(size_t(stored.length));
  return stored;
}

}  // namespace sora::platform
