#pragma once
// Random-access files of fixed-length records, shared by the machines of a computer room.
// Records are numbered from 1. A write of one record is a locked read-modify-write of exactly that
// record's bytes (an overwrite that goes with an update, below, lies under the update's lock); a file
// grows only past its real end and under a lock, so machines growing one file at once never blank each
// other's records. Nothing here knows what the records hold.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/locks.h"

namespace sora::platform {

using Bytes = std::vector<uint8_t>;

class RecordFile {
public:
  // Opens (creating it empty when missing) for shared reading and writing. Failures carry the
  // program's error numbers; a link is refused (75), as the folder is one every machine writes into.
  RecordFile(std::string_view winPath, int recordLength);
  // Opens a file only to read it, as it stands (a screen that only shows records; a share mounted or
  // served read-only): nothing is made, grown or written (a write fails as the share read-only). A
  // file that is not there reads as one without records; growTo grows nothing but lets the records
  // up to its count that lie past the file's end read as its blank record. Where no link stands on the
  // way one call opens it, or tells that it is not there; where one does (or the kernel cannot tell),
  // `beforeOpeningByName` looks at the folders first (refusing a link) and the file is opened by name,
  // a link refused in its last part. What stands there is told from what the client keeps of the
  // opened file, and its length from what its reads find: nothing is measured on the way.
  struct ForReading {
    std::function<void()> beforeOpeningByName;
  };
  RecordFile(std::string_view winPath, int recordLength, ForReading how);
  // Opens (creating it empty when missing) for one update, a booking's, in as few round trips to the
  // file server as it can: in one call where no link stands anywhere on the way to the file; where
  // one does, or the file's folder is missing, `beforeOpeningByName` looks at the folders (refusing
  // or making them) and the file is opened by name, a link refused in its last part only. What
  // stands there is told from what the client keeps of the opened file, and its length is not
  // measured: update() reads it (below). The update closes the file.
  struct ForOneUpdate {
    int64_t grownTo = 0;  // the records a file found shorter than the update's is grown to first
    std::function<void()> beforeOpeningByName;
  };
  RecordFile(std::string_view winPath, int recordLength, ForOneUpdate once);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  int recordLength() const { return length_; }
  // Whether a file was there to open (one opened ForReading may not be); false too once a read closed it.
  bool there() const { return fd_ >= 0; }
  // Of a file opened ForReading that was not there: whether its folder stood (the file is then simply
  // not made yet); false where the folder was not found either.
  bool folderStood() const { return folderStood_; }
  // File length divided by the record length, rounded up.
  int64_t recordCount() const;
  // The same as the file stood when it was opened or this object last wrote or measured it: no call
  // to the file server, and no record another machine added since.
  int64_t knownRecordCount() const { return std::max((knownSize_ + length_ - 1) / length_, blankTo_); }

  // Record r (1-based); a record past the end of the file is a failure (54, read fault), a record
  // number below 1 one of 5. A last record that the file holds only in part reads zero-padded.
  Bytes read(int64_t r) const;
  // Records first..last (whole blocks, the totals screens); empty when last < first. Each record is
  // read whole under a shared lock of its bytes, as files::readUnderSharedLocks reads: those free at
  // once, in as few reads as they lie together, and one that a machine is writing as soon as it is
  // written; a record still held at the end of the lock retry is a failure (75).
  std::vector<Bytes> readRange(int64_t first, int64_t last) const;
  std::vector<Bytes> readAll() const;
  // Records first..last as the file holds them, one after the other, into `into` (the totals screens
  // sum whole files from one buffer), read as readRange reads them. Records past the end are a
  // failure as above.
  void readSpan(int64_t first, int64_t last, Bytes& into) const;
  // The same, and the file closed at once: the lock of a read that got the whole range at once goes
  // with the closing, which tells the file server in one round trip what an unlock and a closing tell
  // in two. Nothing more can be read of it.
  void readSpanAndClose(int64_t first, int64_t last, Bytes& into);
  // Records first..last, or as many as the file holds (a file opened ForReading: up to its growTo count
  // too), read as readSpan reads them into `into`, and the file closed as above. Returns the last
  // record read: `last`, or the end of the file before it (below `first` when nothing was read).
  // knownRecordCount() then tells how many the file held, as far as the read went.
  int64_t readAsFarAsAndClose(int64_t first, int64_t last, Bytes& into);
  // Records first..last read once from a file opened ForOneUpdate, under a shared lock of their bytes,
  // and the file closed: the read goes on through ForOneUpdate::grownTo, and a file that it finds
  // shorter is grown first, as an update grows it (so that a pupil whose share takes no writes hears
  // of it before his run, not after). The lock goes with the closing. The records as the file holds
  // them, one after the other.
  Bytes readOnceAndClose(int64_t first, int64_t last, const Bytes& blank);

  // The file's length in bytes as no machine grows it (they all hold the byte of the growth lock
  // while they do): a whole number of records, unless the file was torn by something else.
  int64_t lengthWhileNoneGrows() const;

  // Replaces record r with `bytes` (cut or zero-padded to the record length). A write past the end
  // extends the file; records it skips over read as zero bytes. A file moved away or deleted while
  // this one waited for the lock is opened again by its name first, as for update.
  // A write or a growth that fails part way (the disk ran full) cuts the file back to the length it
  // had, and a file that then holds nothing at all is removed: nothing written leaves no file.
  void write(int64_t r, const Bytes& bytes);
  // Reads record r under an exclusive lock of its bytes, lets `change` edit it and writes it back
  // before the lock is released. A record past the end is first grown to with `blank` records (zero
  // bytes when none is given), so it reads as `blank`. A file that was moved away or deleted while
  // this one waited for the lock (a clearing into its backup) is opened again by its name, so the
  // record goes where the record routines will look for it.
  // A file opened ForOneUpdate is not measured first: the read from record r through
  // ForOneUpdate::grownTo (or `first`'s record where that lies further) under the lock proves that
  // the file holds them, and a file found shorter is grown to them first, under the growth lock, as
  // growTo grows it; its lock then goes with its closing.
  // `first`, when given, is written whole just before, under the same lock and into the same file:
  // a record that every machine of a room overwrites at each update and nobody reads back (the
  // class's marker record). The last writer wins there, as it would under a lock of its own; taking
  // that lock would make the whole room queue on one record, and a machine that hung holding it would
  // stop every other's updates. The lock of r keeps a clearing out as well as any lock would.
  struct Overwrite {
    int64_t record = 0;
    Bytes bytes;
  };
  void update(int64_t r, const std::function<void(Bytes&)>& change, const Bytes& blank = {},
              const std::optional<Overwrite>& first = std::nullopt);
  // Appends `blank` records until the file holds at least `count` records; existing records are never
  // touched. A file moved away or deleted meanwhile is opened again by its name first, as above.
  void growTo(int64_t count, const Bytes& blank);

  // A lock held by another machine is retried for this long before the failure 75.
  static constexpr int kLockRetryMs = files::kLockRetryMs;

private:
  int64_t byteSize() const;
  int64_t offsetOf(int64_t r, const char* place) const;
  Bytes fitted(Bytes bytes) const;
  // The bytes the file holds there (fewer at its end, which a read that brings fewer than asked has
  // met), the rest zeroed.
  size_t readInto(int64_t offset, uint8_t* data, size_t count, const char* place) const;
  Bytes readAt(int64_t offset, size_t count, const char* place) const;
  void writeAt(int64_t offset, const Bytes& bytes, const char* place);
  // Writes a record in place whose bytes were `stood`, under its lock: when the work that writes it
  // was given up meanwhile (files::FilesWork), the write may have landed late, and what stood goes
  // back before the lock goes.
  void writeOrPutBack(int64_t offset, const Bytes& bytes, const Bytes& stood, const char* place);
  void open(const char* place);
  // The steps of update(), within its handling of a failure.
  void lockedUpdate(int64_t r, int64_t at, int64_t last, int64_t firstAt, const std::function<void(Bytes&)>& change,
                  const Bytes& blank, const std::optional<Overwrite>& first, const char* place);
  // Keeps an opened descriptor as the file's, once it is found a plain file (else closed and refused),
  // its length measured unless `measured` is false: then what the client keeps of it tells its type
  // and identity (no round trip), and nothing of its length is known.
  void take(int fd, const char* place, bool measured = true);
  // Whether the file open here no longer stands at its name (a clearing moved it into its backup).
  bool movedAway() const;
  // Whether to write here: the file still stands at its name, or it kept moving away too often.
  bool stillNamed(int reopened) const;
  // Whether the file surely holds record r: files never shrink, so what was seen once holds.
  bool surelyHolds(int64_t r) const;
  // Writes `bytes` at `offset`, at or past the file's end `end` (under the growth lock), cutting the
  // file back to `end` when the write fails part way.
  void appendAt(int64_t end, int64_t offset, const Bytes& bytes, const char* place);
  // After a failed write: removes the file when it holds nothing and still stands at its name, unless
  // another machine is growing it at that moment. Where the server removes no open file it is closed
  // first, and a later write opens it again.
  void removeIfEmpty() noexcept;

  // Records first..last (offset `at`) into `into` under shared locks, as readSpan says; returns the
  // furthest byte the file held, as far as the reads went (`at` when they found nothing).
  int64_t readLocked(int64_t at, int64_t count, Bytes& into, files::LetGo whole, const char* place) const;
  // A file opened for reading only: records past its real end (`reached`, as the read found it) up to
  // blankTo_ read as blank_; past both, a failure as for a read past the end.
  void fillBlanks(int64_t first, int64_t last, int64_t reached, Bytes& into, const char* place) const;
  void closeNow();

  int fd_ = -1;
  int length_;
  bool readOnly_ = false;
  bool folderStood_ = false;
  std::optional<ForOneUpdate> once_;
  Bytes blank_;
  int64_t blankTo_ = 0;
  std::string path_;
  std::filesystem::path resolved_;
  // The file as opened: its identity, to tell when it moved away, and the least size it has.
  dev_t device_ = 0;
  ino_t inode_ = 0;
  mutable int64_t knownSize_ = 0;
};

// A record file as it is stored, for a reader that writes nothing (a check of the records folder, a
// class's results copied out): opened as a RecordFile for reading, its length measured while no
// machine grows it, and its bytes read as readSpan reads them, each record of `recordLength` bytes
// under a shared lock of its own, so that a record that a booking is writing is waited for, never
// read half-written, while the others are read at once (the file's records need not be whole: every
// byte is read). None when nothing is at its name. A link at its name (also one that leads nowhere), a
// folder, a pipe or a device is refused (75). A file longer than maxBytes is measured and not read:
// `bytes` stays empty.
struct StoredRecords {
  int64_t length = 0;  // in bytes
  Bytes bytes;         // the whole file, unless it is longer than asked
};
std::optional<StoredRecords> readStoredRecords(std::string_view winPath, int64_t maxBytes, int recordLength);

}  // namespace sora::platform
