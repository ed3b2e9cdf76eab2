#pragma once
// A drive table of its own for each test: c: is a fresh temporary folder, no other letter is mapped,
// and the defaults come back afterwards, so no test touches the user's real files.
#include <QTemporaryDir>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "runtime/failure.h"

namespace sora::test {

namespace fs = std::filesystem;

class TempDrive : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = fs::path(dir_.path().toStdString());
    platform::files::DriveTable::instance().clear();
    c_ = mapDrive('c');
  }
  void TearDown() override { platform::files::DriveTable::instance().loadDefaults(); }

  fs::path mapDrive(char letter) {
    fs::path folder = root_ / std::string(1, letter);
    fs::create_directories(folder);
    platform::files::DriveTable::instance().map(letter, folder);
    return folder;
  }
  const fs::path& c() const { return c_; }

  static void writeRaw(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  static std::string readRaw(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  QTemporaryDir dir_;
  fs::path root_;
  fs::path c_;
};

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

// The error number of the failure that `action` raises, or 0 when it raises none.
template <typename Action>
int failureNumber(Action&& action) {
  try {
    action();
  } catch (const rt::Failure& f) {
    return f.number();
  }
  return 0;
}

}  // namespace sora::test
