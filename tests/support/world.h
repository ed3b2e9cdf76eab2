#pragma once
// A test world: the fake back end, a platform that is current for the test, and a temporary drive
// table whose c: is a fresh folder (a test never touches the user's real files). The platform and
// the drive table that were in force before come back when the world ends.
#include <QTemporaryDir>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <map>

#include <QImage>

#include "platform/fake/fake_host.h"
#include "platform/platform.h"

namespace sora::test {

class World {
 public:
  World();
  ~World();
  platform::fake::FakeHost host;
  platform::Platform& pf() { return *platform_; }
  platform::Canvas& screen() { return platform_->screen(); }
  // The Linux folder standing in for drive c:.
  std::filesystem::path driveC() const;
  // Maps another drive letter to a fresh folder and returns it.
  std::filesystem::path mapDrive(char letter);
  // Keeps the canvas as it stands under `name` (the last one kept under a name wins), for a person
  // to look at when a test fails: the pictures kept are saved as savePng saves them when the world
  // ends in a failed test, or in any test while SORAMITO_TEST_SHOTS is set. A passing test writes
  // nothing.
  void keepScreen(const std::string& name) const;
  // Saves the canvas as <binary dir>/test-shots/<name>.png now (a name may hold folders); returns
  // the path.
  std::string savePng(const std::string& name) const;

 private:
  QImage visibleScreen() const;

  QTemporaryDir dir_;
  std::unique_ptr<platform::Platform> platform_;
  platform::Platform* previous_ = nullptr;
  std::array<std::filesystem::path, 26> previousDrives_;
  mutable std::map<std::string, QImage> kept_;
};

}  // namespace sora::test
