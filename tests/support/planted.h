#pragma once
// What a test plants where the program expects a plain file of its own, to see that the program
// neither reads nor writes through it, never waits at it and says what stands there.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace sora::test {

enum class Planted {
  LinkToFile,    // a link to `elsewhere`/"file", which the test makes
  Dangling,      // a link to `elsewhere`/"none", which is not there
  LinkToFolder,  // a link to the folder `elsewhere`
  LinkToPipe,    // a link to a pipe `elsewhere`/"pipe"
  Folder,
  Pipe,
  Huge,       // a sparse file of `hugeBytes`
  PlainFile,  // where a folder is meant
};

inline void plant(Planted what, const std::filesystem::path& at, const std::filesystem::path& elsewhere,
                  std::uintmax_t hugeBytes = 0) {
  namespace fs = std::filesystem;
  fs::remove_all(at);
  fs::create_directories(at.parent_path());
  fs::create_directories(elsewhere);
  switch (what) {
    case Planted::LinkToFile: fs::create_symlink(elsewhere / "file", at); break;
    case Planted::Dangling: fs::create_symlink(elsewhere / "none", at); break;
    case Planted::LinkToFolder: fs::create_symlink(elsewhere, at); break;
    case Planted::LinkToPipe:
      if (!fs::is_fifo(elsewhere / "pipe")) ASSERT_EQ(::mkfifo((elsewhere / "pipe").c_str(), 0600), 0);
      fs::create_symlink(elsewhere / "pipe", at);
      break;
    case Planted::Folder: fs::create_directories(at); break;
    case Planted::Pipe: ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); break;
    case Planted::Huge:
      std::ofstream(at, std::ios::binary).put('x');
      fs::resize_file(at, hugeBytes);
      break;
    case Planted::PlainFile: std::ofstream(at, std::ios::binary).put('x'); break;
  }
}

// A pipe waited on would hold a test for good: while this lives, the alarm ends the test instead.
struct EndsWithin {
  EndsWithin() { ::alarm(20); }
  ~EndsWithin() { ::alarm(0); }
};

}  // namespace sora::test
