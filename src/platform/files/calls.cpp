#include "platform/files/calls.h"

#include <dirent.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <cerrno>
#include <thread>

namespace sora::platform {

namespace {

std::atomic<uint64_t> g_calls[size_t(files::CallKind::Count)];
std::atomic<int64_t> g_lagMicroseconds{0};
std::atomic<int> g_locksRefusedWith{0};
std::function<void(files::CallKind)> g_watch;  // a test's, set while no other thread calls

// One call on its way to the file system: counted, and delayed where a benchmark asks for a server's
// lag.
void toServer(files::CallKind kind) {
  g_calls[size_t(kind)].fetch_add(1, std::memory_order_relaxed);
  if (g_watch) g_watch(kind);
  if (const int64_t lag = g_lagMicroseconds.load(std::memory_order_relaxed); lag > 0)
    std::this_thread::sleep_for(std::chrono::microseconds(lag));
}

}  // namespace

namespace files {

CallCounts fileSystemCalls() {
  CallCounts counts;
  for (size_t k = 0; k < size_t(CallKind::Count); ++k) counts.byKind[k] = g_calls[k].load(std::memory_order_relaxed);
  return counts;
}

uint64_t CallCounts::total() const {
  uint64_t sum = 0;
  for (uint64_t n : byKind) sum += n;
  return sum;
}

CallCounts operator-(const CallCounts& after, const CallCounts& before) {
  CallCounts d;
  for (size_t k = 0; k < size_t(CallKind::Count); ++k) d.byKind[k] = after.byKind[k] - before.byKind[k];
  return d;
}

ServerLag::ServerLag(std::chrono::microseconds perCall) : previous_(g_lagMicroseconds.load()) {
  g_lagMicroseconds.store(perCall.count());
}
ServerLag::~ServerLag() { g_lagMicroseconds.store(previous_); }

CallWatchForTests::CallWatchForTests(std::function<void(CallKind)> beforeCall) { g_watch = std::move(beforeCall); }
CallWatchForTests::~CallWatchForTests() { g_watch = nullptr; }

LocksRefusedForTests::LocksRefusedForTests(int linuxErrno) { g_locksRefusedWith.store(linuxErrno); }
LocksRefusedForTests::~LocksRefusedForTests() { g_locksRefusedWith.store(0); }

}  // namespace files

namespace fscall {

using files::CallKind;

int open(const char* path, int flags, mode_t mode) {
  toServer(CallKind::Open);
  return ::open(path, flags, mode);
}
int close(int fd) {
  toServer(CallKind::Close);
  return ::close(fd);
}
int stat(const char* path, struct stat* st) {
  toServer(CallKind::Lookup);
  return ::stat(path, st);
}
int lstat(const char* path, struct stat* st) {
  toServer(CallKind::Lookup);
  return ::lstat(path, st);
}
int fstat(int fd, struct stat* st) {
  toServer(CallKind::Lookup);
  return ::fstat(fd, st);
}
int setLock(int fd, int command, struct flock* lock) {
  toServer(CallKind::Lock);
  if (const int refused = g_locksRefusedWith.load(std::memory_order_relaxed)) {
    errno = refused;
    return -1;
  }
  return ::fcntl(fd, command, lock);
}
ssize_t read(int fd, void* buffer, size_t count) {
  toServer(CallKind::Read);
  return ::read(fd, buffer, count);
}
ssize_t write(int fd, const void* buffer, size_t count) {
  toServer(CallKind::Write);
  return ::write(fd, buffer, count);
}
ssize_t pread(int fd, void* buffer, size_t count, off_t at) {
  toServer(CallKind::Read);
  return ::pread(fd, buffer, count, at);
}
ssize_t pwrite(int fd, const void* buffer, size_t count, off_t at) {
  toServer(CallKind::Write);
  return ::pwrite(fd, buffer, count, at);
}
int fsync(int fd) {
  toServer(CallKind::Write);
  return ::fsync(fd);
}
int ftruncate(int fd, off_t length) {
  toServer(CallKind::Write);
  return ::ftruncate(fd, length);
}
int fchmod(int fd, mode_t mode) {
  toServer(CallKind::Change);
  return ::fchmod(fd, mode);
}
int futimens(int fd, const struct timespec times[2]) {
  toServer(CallKind::Change);
  return ::futimens(fd, times);
}
int access(const char* path, int mode) {
  toServer(CallKind::Lookup);
  return ::access(path, mode);
}
int mkdir(const char* path, mode_t mode) {
  toServer(CallKind::Change);
  return ::mkdir(path, mode);
}
int unlink(const char* path) {
  toServer(CallKind::Change);
  return ::unlink(path);
}
int rename(const char* from, const char* to) {
  toServer(CallKind::Change);
  return ::rename(from, to);
}
int renameNoReplace(const char* from, const char* to) {
  toServer(CallKind::Change);
  return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}
int link(const char* from, const char* to) {
  toServer(CallKind::Change);
  return ::link(from, to);
}
int linkFd(const char* procFdPath, const char* to) {
  toServer(CallKind::Change);
  return ::linkat(AT_FDCWD, procFdPath, AT_FDCWD, to, AT_SYMLINK_FOLLOW);
}
bool listFolder(const char* path, const std::function<void(std::string_view name)>& each) {
  toServer(CallKind::Listing);
  const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  alignas(dirent64) char batch[32 * 1024];
  ssize_t n = 0;
  do {
    toServer(CallKind::Read);
    n = ::getdents64(fd, batch, sizeof batch);
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const dirent64*>(batch + at);
      each(e->d_name);
      at += e->d_reclen;
    }
  } while (n > 0 || (n < 0 && errno == EINTR));
  const int readError = n < 0 ? errno : 0;
  close(fd);
  errno = readError;
  return readError == 0;
}

}  // namespace fscall

}  // namespace sora::platform
