#pragma once
// A drive table of its own for each test: c: is a fresh temporary folder, no other letter is mapped,
// and the defaults come back afterwards, so no test touches the user's real files.
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/files/paths.h"
#include "runtime/failure.h"
#include "support/disk_full.h"
#include "support/failure_number.h"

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

}  // namespace sora::test
