#include "platform/files/reads.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/files/calls.h"
#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/io.h"
#include "platform/files/locks.h"
#include "platform/files/paths.h"
#include "runtime/cp932.h"
#include "runtime/text.h"

namespace sora::platform::files {

namespace fs = std::filesystem;

namespace {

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

// No CP932 trail byte is a CR or an LF, nor any byte of a UTF-8 character, so the lines can be cut
// on the raw bytes. A line longer than maxBytes (as `length` counts it) is noted in tooLong instead
// of decoded (`decode`).
template <class Length, class Decode>
LimitedLines cutLines(std::string_view bytes, size_t maxBytes, Length length, Decode decode) {
  if (!bytes.empty() && bytes.back() == '\x1a') bytes.remove_suffix(1);
  LimitedLines out;
  const auto take = [&](size_t start, size_t end) {
    const std::string_view line = bytes.substr(start, end - start);
    if (length(line) > maxBytes)
      out.tooLong.push_back(out.lines.size() + out.tooLong.size() + 1);
    else
      out.lines.push_back(decode(line));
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

LimitedLines decodeLines(std::string_view bytes, size_t maxBytes = std::string::npos) {
  return cutLines(
      bytes, maxBytes, [](std::string_view line) { return line.size(); },
      [](std::string_view line) { return rt::fromCp932(line); });
}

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
  return decodeLines(*bytes, maxLineBytes);
}

}  // namespace

std::vector<std::string> readLines(std::string_view winPath) {
  return decodeLines(readWhole(winPath, "readLines")).lines;
}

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

std::optional<std::string> readBytesWithin(std::string_view winPath, size_t maxBytes) {
  constexpr const char* place = "readBytes";
  fs::path path;
  const int opened = openByName(winPath, kReadNotWaiting, place, path);
  if (opened < 0) failRead(errno, place, winPath);
  return readOpenedWithin(opened, maxBytes, place, winPath);
}

LimitedLines textLinesWithin(std::string_view utf8, size_t maxLineBytes) {
  return cutLines(
      utf8, maxLineBytes, [](std::string_view line) { return size_t(rt::width(line)); },
      [](std::string_view line) { return std::string(line); });
}

std::vector<std::string> lineItems(std::string_view line) {
  std::vector<std::string> items;
  for (;;) {
    const size_t begin = line.find_first_not_of(" \t");
    line.remove_prefix(begin == std::string_view::npos ? line.size() : begin);
    if (line.starts_with('"')) {
      std::string quoted;
      size_t at = 1;
      for (; at < line.size(); ++at) {
        if (line[at] != '"') {
          quoted += line[at];
        } else if (at + 1 < line.size() && line[at + 1] == '"') {
          quoted += '"';
          ++at;
        } else {
          break;
        }
      }
      const size_t comma = line.find(',', std::min(at, line.size()));
      items.push_back(std::move(quoted));
      if (comma == std::string_view::npos) return items;
      line.remove_prefix(comma + 1);
      continue;
    }
    const size_t comma = line.find(',');
    items.emplace_back(line.substr(0, comma));
    if (comma == std::string_view::npos) return items;
    line.remove_prefix(comma + 1);
  }
}

}  // namespace sora::platform::files
