#include "platform/files/writes.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "platform/files/calls.h"
#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/io.h"
#include "platform/files/locks.h"
#include "platform/files/paths.h"
#include "platform/files/replacement.h"
#include "runtime/cp932.h"

namespace sora::platform::files {

namespace fs = std::filesystem;

namespace {

std::string encodeLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += rt::toCp932(line) + "\r\n";
  return bytes;
}

void replaceLines(std::string_view winPath, const std::vector<std::string>& lines, LinkAtName link,
                  Sharing sharing = Sharing::WithFolder) {
  constexpr const char* place = "writeLines";
  const std::string bytes = encodeLines(lines);
  replaceWhole(resolve(winPath), [&](int fd) { writeAll(fd, bytes, place, winPath); }, place, winPath, link, sharing);
}

}  // namespace

void writeLines(std::string_view winPath, const std::vector<std::string>& lines) {
  replaceLines(winPath, lines, LinkAtName::Followed);
}

void writeLinesWithoutLink(std::string_view winPath, const std::vector<std::string>& lines, Sharing sharing) {
  replaceLines(winPath, lines, LinkAtName::Refused, sharing);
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
  // A log just made is appended to by every account that writes the records folder.
  if (opened.st_size == 0) shareAsItsFolder(fd.get(), opened, path);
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

}  // namespace sora::platform::files
