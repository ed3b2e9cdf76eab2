/*
 * Wraps the descriptor calls of fscall for the rest of the layer. Opening, reading and writing
 * repeat a call that a signal interrupted; a failed open comes back as -1 with errno, while a
 * failed read or write throws through failRead or failWrite. Busy files get a few bounded retries.
 */
#include "platform/files/io.h"

#include <fcntl.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/files/calls.h"
#include "platform/files/failures.h"

namespace sora::platform::files {

namespace fs = std::filesystem;

Fd::~Fd() {
  if (fd_ >= 0) fscall::close(fd_);
}

// The number is forgotten even when closing fails, so the destructor cannot close a descriptor
// that has since been given to another file.
int Fd::close() {
  int r = fscall::close(fd_);
  fd_ = -1;
  return r;
}

int openRetrying(const fs::path& p, int flags, mode_t mode) {
  int fd;
  do {
    fd = fscall::open(p.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

int openRetryingWithNoLinks(const fs::path& p, int flags, mode_t mode) {
  int fd;
  do {
    fd = fscall::openNoLinks(p.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

std::optional<struct stat> statOf(const fs::path& p) {
  struct stat st {};
  if (fscall::stat(p.c_str(), &st) != 0) return std::nullopt;
  return st;
}

void writeAll(int fd, std::string_view data, const char* place, std::string_view winPath) {
  while (!data.empty()) {
    ssize_t n = fscall::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failWrite(errno, place, winPath);
    // A write may take only part: of 10 bytes with 4 taken, the last 6 go round again.
    data.remove_prefix(size_t(n));
  }
}

size_t readSome(int fd, char* buffer, size_t max, const char* place, std::string_view winPath) {
  for (;;) {
    ssize_t n = fscall::read(fd, buffer, max);
    if (n >= 0) return size_t(n);
    if (errno != EINTR) failRead(errno, place, winPath);
  }
}

int whenLetGo(const std::function<int()>& call, const std::function<void()>& beforePause) {
  constexpr int kFirstPauseMs = 10, kLastPauseMs = 80;
  const int lastPause = shareFaultedForTests() ? kFirstPauseMs : kLastPauseMs;
  // Pauses of 10, 20, 40 and 80 ms make at most five calls and 150 ms of sleep.
  for (int pause = kFirstPauseMs;; pause *= 2) {
    if (call() == 0) return 0;
    const int e = errno;
    if ((e != EBUSY && e != ETXTBSY) || pause > lastPause) {
      errno = e;
      return -1;
    }
    if (beforePause) beforePause();
    std::this_thread::sleep_for(std::chrono::milliseconds(pause));
  }
}

void syncFolder(const fs::path& folder) {
  int fd = openRetrying(folder, O_RDONLY | O_DIRECTORY);
  // Failures here are dropped, so the caller never learns whether the names were synced.
  if (fd < 0) return;
  fscall::fsync(fd);
  fscall::close(fd);
}

}  // namespace sora::platform::files
