#pragma once
// A disk that runs full in the middle of a write, for the tests of what a failed write leaves.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

namespace sora::test {

// While it lives, no file of this process grows past `bytes`, as on a disk that is full there: a write
// across the limit is cut short and the next one fails (EFBIG; the signal it would raise is ignored).
class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t bytes) : previous_(signal(SIGXFSZ, SIG_IGN)) {
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &saved_), 0);
    rlimit small = saved_;
    small.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
  rlimit saved_{};
  sighandler_t previous_;
};

}  // namespace sora::test
