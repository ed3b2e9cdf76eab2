#pragma once
// What the tests of a stalled share have in common: how long a held call may take at most, whether
// the files' work given up has ended since, and whether a lock stands on a file.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/files/calls.h"

namespace sora::test {

// Far past any stall of these tests: a program that blocks in the call itself goes on only after it.
constexpr std::chrono::seconds kLongestStall{20};

// Whether every work whose call came back after its give-up has ended, waited for as long as a hung
// call might take to come back on a busy machine.
inline bool workEnded() {
  const auto until = std::chrono::steady_clock::now() + kLongestStall;
  while (platform::files::FilesWork::unfinished() > 0) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// Whether any lock of any program stands on the file.
inline bool lockedAnywhere(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY);
  if (fd < 0) return false;
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  const bool locked = ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
  ::close(fd);
  return locked;
}

}  // namespace sora::test
