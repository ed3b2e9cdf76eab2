/*
 * Reads and stores pupil name records, keeping one class's block in memory between reads. readName
 * first asks for the file's key: if class and key match the kept block, it answers from memory,
 * otherwise it reads the whole block and keeps it only when the file has stood unchanged long
 * enough. storeName writes one record and drops the kept block; readNameBlock neither uses nor
 * changes it. One mutex guards the kept state and is not held while the file is read or written.
 */
#include "records/namefile.h"

#include <sys/stat.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <tuple>

#include "platform/files/calls.h"
#include "platform/files/paths.h"

namespace sora::records {

namespace files = platform::files;

std::string nameFilePath(std::string_view folder) { return recordsPath(folder, "\\name.RF"); }

RecordFilePtr openNameFile(const Login& at) { return openGrown(at, nameFilePath(at.folder), blankNameRecord()); }

RecordFilePtr openNameFileForReading(const Login& at) {
  return openForReading(at, nameFilePath(at.folder), blankNameRecord(), Where::RecordsFolder, Reading::AsItStands);
}

namespace {

// Atomic because the test hook swaps the value without taking the mutex of NamesKept.
std::atomic<int64_t> g_settleMs{kNamesSettle.count()};

// What a file is: its identity, type, length and times, as the file server tells them.
struct FileKey {
  uint32_t deviceMajor = 0, deviceMinor = 0;
  uint64_t number = 0;
  uint16_t type = 0;
  uint64_t size = 0;
  int64_t modified = 0, changed = 0;  // nanoseconds
  bool operator==(const FileKey&) const = default;
};

// The name file as the file server has it now; none where it cannot be told (not there, a share
// that fails): the file is then read, as every start read it.
std::optional<FileKey> keyOf(const std::string& winPath) {
  try {
    struct statx st {};
    if (platform::fscall::lstatFromServer(files::resolve(winPath).c_str(), &st) != 0) return std::nullopt;
    // One number per time stamp: 2 s and 5 ns become 2000000005.
    const auto nanos = [](const statx_timestamp& t) { return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
    return FileKey{st.stx_dev_major, st.stx_dev_minor, st.stx_ino, uint16_t(st.stx_mode & S_IFMT), st.stx_size,
                   nanos(st.stx_mtime), nanos(st.stx_ctime)};
  } catch (const rt::Failure&) {
    return std::nullopt;
  }
}

// The names of a class as a start read them, and what the file was then.
struct KeptNames {
  std::string folder;
  int grade = 0;
  int classIndex = -1;
  FileKey key;
  std::vector<Bytes> block;  // pupils 1..49
};
// The file as it was last seen, and since when it was seen so.
struct Seen {
  std::string path;
  FileKey key;
  std::chrono::steady_clock::time_point since;
};
// `names` answers reads, while `seen` only measures how long the file has kept its key. There is
// one of each, so a start in another class replaces or drops the block.
struct NamesKept {
  std::mutex mutex;
  std::optional<KeptNames> names;
  std::optional<Seen> seen;
};
NamesKept& namesKept() {
  static NamesKept kept;
  return kept;
}

bool sameClass(const KeptNames& k, const Login& at) {
  return std::tie(k.folder, k.grade, k.classIndex) == std::tie(at.folder, at.grade, at.classIndex);
}

}  // namespace

NamesSettleForTests::NamesSettleForTests(std::chrono::milliseconds settle)
    : previous_(g_settleMs.exchange(settle.count())) {}
NamesSettleForTests::~NamesSettleForTests() { g_settleMs.store(previous_); }

NameRecord readName(const Login& at, int pupil) {
  const int64_t slot = pupilSlot(at, pupil);
  const int64_t first = pupilSlot(at, 1);
  const std::string path = nameFilePath(at.folder);
  // The key is taken before the block is read. A write between the two leaves newer bytes under an
  // older key, which the next call no longer matches, so it reads again.
  const std::optional<FileKey> key = keyOf(path);
  const auto now = std::chrono::steady_clock::now();
  NamesKept& kept = namesKept();
  bool settled = false;
  {
    std::lock_guard lock(kept.mutex);
    if (key && kept.names && sameClass(*kept.names, at) && kept.names->key == *key)
      return decodeNameRecord(kept.names->block[static_cast<size_t>(slot - first)]);
    if (!key) {
      kept.seen.reset();
    } else if (!kept.seen || kept.seen->path != path || kept.seen->key != *key) {
      kept.seen = Seen{path, *key, now};
    } else {
      // `since` stays at the first sight of this key. With 3000 ms, a file first seen at 0 s is
      // read but not kept at 2 s, and kept by a start at 3 s or later.
      settled = now - kept.seen->since >= std::chrono::milliseconds(g_settleMs.load());
    }
  }
  const Bytes bytes = readOnceGrown(at, path, blankNameRecord(), Where::RecordsFolder, first, first + kPupilsPerClass - 1);
  std::vector<Bytes> block;
  const size_t length = blankNameRecord().size();
  // Cuts the bytes into records: 980 bytes give 49 of 20 bytes. A tail shorter than a record is
  // dropped.
  for (size_t at0 = 0; at0 + length <= bytes.size(); at0 += length)
    block.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at0),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at0 + length));
  // Decoded before the block is moved into the kept state below.
  const NameRecord record = decodeNameRecord(block[static_cast<size_t>(slot - first)]);
  // `settled` is true only when there was a key, so *key holds a value here. An unsettled read
  // drops whatever was kept, another class's block too.
  std::lock_guard lock(kept.mutex);
  if (settled)
    kept.names = KeptNames{at.folder, at.grade, at.classIndex, *key, std::move(block)};
  else
    kept.names.reset();
  return record;
}

NameRecord storeName(const Login& at, int pupil, const NameEntry& entry) {
  const Bytes bytes = encodeNameRecord(entry.name, entry.extra);
  {
    const RecordFilePtr file = openNameFile(at);
    file->write(pupilSlot(at, pupil), bytes);
  }
  {
    // Dropped once the write is done, so the next start reads the new record without depending on
    // a changed key.
    std::lock_guard lock(namesKept().mutex);
    namesKept().names.reset();
  }
  return decodeNameRecord(bytes);
}

// Returns fewer than `count` records if fewer whole ones were read, so the size tells how many
// there are.
std::vector<Bytes> readNameBlock(const Login& at, int count) {
  const RecordFilePtr file = openNameFileForReading(at);
  const int64_t first = pupilSlot(at, 1);
  Bytes all;
  file->readSpanAndClose(first, first + count - 1, all);
  const size_t length = blankNameRecord().size();
  std::vector<Bytes> records;
  for (size_t at0 = 0; at0 + length <= all.size(); at0 += length)
    records.emplace_back(all.begin() + static_cast<std::ptrdiff_t>(at0),
                         all.begin() + static_cast<std::ptrdiff_t>(at0 + length));
  return records;
}

}  // namespace sora::records
