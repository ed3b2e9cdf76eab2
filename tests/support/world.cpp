#include "support/world.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/files.h"

namespace sora::test {

namespace fs = std::filesystem;

namespace {

platform::files::DriveTable& drives() { return platform::files::DriveTable::instance(); }

}  // namespace

World::World() : platform_(std::make_unique<platform::Platform>(host)) {
  previous_ = platform::Platform::setCurrent(platform_.get());
  for (char letter = 'a'; letter <= 'z'; ++letter)
    previousDrives_[letter - 'a'] = drives().folder(letter);
  drives().clear();
  mapDrive('c');
}

// Puts back the drive table as it was (the defaults, or an outer world's drives).
World::~World() {
  if (!kept_.empty() && (::testing::Test::HasFailure() || std::getenv("SORAMITO_TEST_SHOTS"))) {
    const fs::path folder = fs::path(SORAMITO_BINARY_DIR) / "test-shots";
    fs::create_directories(folder);
    for (const auto& [name, image] : kept_) image.save(QString::fromStdString((folder / (name + ".png")).string()));
  }
  drives().clear();
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const fs::path& folder = previousDrives_[letter - 'a'];
    if (!folder.empty()) drives().map(letter, folder);
  }
  platform::Platform::setCurrent(previous_);
}

fs::path World::driveC() const { return drives().folder('c'); }

fs::path World::mapDrive(char letter) {
  const fs::path folder = fs::path(dir_.path().toStdString()) / std::string(1, letter);
  fs::create_directories(folder);
  drives().map(letter, folder);
  return folder;
}

void World::keepScreen(const std::string& name) const {
  const platform::Canvas& canvas = platform_->screen();
  kept_.emplace_back(name, canvas.image().copy(QRect(QPoint(0, 0), canvas.viewSize())));
}

std::string World::savePng(const std::string& name) const {
  const fs::path folder = fs::path(SORAMITO_BINARY_DIR) / "test-shots";
  fs::create_directories(folder);
  const fs::path file = folder / (name + ".png");
  const platform::Canvas& canvas = platform_->screen();
  canvas.image().copy(QRect(QPoint(0, 0), canvas.viewSize())).save(QString::fromStdString(file));
  return file.string();
}

}  // namespace sora::test
