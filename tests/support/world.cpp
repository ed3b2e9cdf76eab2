/*
 * Swaps the current platform and the drive table for a test's own and saves pictures of its
 * canvas. The constructor remembers what was in force and the destructor puts it back, so nested
 * worlds must end in reverse order of their making.
 */
#include "support/world.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/files/paths.h"

namespace sora::test {

namespace fs = std::filesystem;

namespace {

platform::files::DriveTable& drives() { return platform::files::DriveTable::instance(); }

std::string saveImage(const QImage& image, const std::string& name) {
  const fs::path file = fs::path(SORAMITO_BINARY_DIR) / "test-shots" / (name + ".png");
  fs::create_directories(file.parent_path());
  image.save(QString::fromStdString(file.string()));
  return file.string();
}

}  // namespace

World::World() : platform_(std::make_unique<platform::Platform>(host)) {
  previous_ = platform::Platform::setCurrent(platform_.get());
  // The folders are copied out before the clear below, which would lose them; 'c' lands at index
  // 2.
  for (char letter = 'a'; letter <= 'z'; ++letter)
    previousDrives_[letter - 'a'] = drives().folder(letter);
  drives().clear();
  mapDrive('c');
}

// Writes what a failed test kept, and puts back the drive table as it was (the defaults, or an outer
// world's drives).
World::~World() {
  if (::testing::Test::HasFailure() || std::getenv("SORAMITO_TEST_SHOTS"))
    for (const auto& [name, image] : kept_) saveImage(image, name);
  drives().clear();
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const fs::path& folder = previousDrives_[letter - 'a'];
    // An empty path marks a letter that had no folder, so it stays unmapped.
    if (!folder.empty()) drives().map(letter, folder);
  }
  // Done while platform_ still lives, since members are destroyed only after this body.
  platform::Platform::setCurrent(previous_);
}

fs::path World::driveC() const { return drives().folder('c'); }

fs::path World::mapDrive(char letter) {
  // A second call for the same letter gives the same folder, its files kept.
  const fs::path folder = fs::path(dir_.path().toStdString()) / std::string(1, letter);
  fs::create_directories(folder);
  drives().map(letter, folder);
  return folder;
}

void World::keepScreen(const std::string& name) const { kept_[name] = visibleScreen(); }

std::string World::savePng(const std::string& name) const { return saveImage(visibleScreen(), name); }

QImage World::visibleScreen() const {
  const platform::Canvas& canvas = platform_->screen();
  // The copy is cropped to the view and owns its pixels, so later drawing leaves a kept picture
  // unchanged.
  return canvas.image().copy(QRect(QPoint(0, 0), canvas.viewSize()));
}

}  // namespace sora::test
