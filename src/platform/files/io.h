#pragma once
// For the sources of the files layer only: the descriptor that closes itself, and the loops of
// opening, reading and writing that retry an interrupted call and fail with the program's numbers.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace sora::platform::files {

// Closes the descriptor however the operation ends.
class Fd {
public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd();
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  int get() const { return fd_; }
  // Closes now, so that a late write error (network folders report them here) is not lost.
  int close();

private:
  int fd_;
};

// Opens (flags as for open(2), never inherited by a child), retrying an interrupted call; -1 with errno.
int openRetrying(const std::filesystem::path& p, int flags, mode_t mode = 0666);
// The same where no link may stand anywhere on the path (fscall::openNoLinks).
int openRetryingWithNoLinks(const std::filesystem::path& p, int flags, mode_t mode = 0666);

// The status of the path, following a link at its end; none with errno.
std::optional<struct stat> statOf(const std::filesystem::path& p);

// Writes all of data, or fails.
void writeAll(int fd, std::string_view data, const char* place, std::string_view winPath);

// Reads at most `max` bytes; 0 at the end of the file.
size_t readSome(int fd, char* buffer, size_t max, const char* place, std::string_view winPath);

// Runs `call` (a removal or a rename: 0, or -1 with errno) again after a few short pauses while it is
// refused as busy (EBUSY, ETXTBSY): a FUSE client of a server with Windows share modes lets go of the
// server's handle of a file a moment after its closing returned, and the server counts the file open
// meanwhile. Short pauses, for a file that another machine keeps open is refused the same way, and
// whoever waits for that tries again a second later. `beforePause` runs before each (a caller lets go
// of what it holds itself). Returns the last result, with its errno.
int whenLetGo(const std::function<int()>& call, const std::function<void()>& beforePause = {});

// Makes the names given in a folder last, as far as the file system allows.
void syncFolder(const std::filesystem::path& folder);

}  // namespace sora::platform::files
