#pragma once
// What the shell's tests share: a world with a fresh drive c:, and the program's variables as they
// are when the program starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files/paths.h"
#include "platform/files/writes.h"
#include "record_screens/menu_state.h"
#include "records/session.h"
#include "shared/vars.h"
#include "shell/state.h"
#include "support/world.h"

namespace sora::test {

inline void resetProgramState() {
  shared::resetVars();
  records::resetSession();
  record_screens::resetMenuState();
  shell::resetShellState();
}

class ShellTest : public ::testing::Test {
protected:
  ShellTest() { resetProgramState(); }
  ~ShellTest() override { resetProgramState(); }

  // A settings file at a Windows path, folders made as needed.
  void putSettings(const std::string& winPath, const std::vector<std::string>& lines) {
    std::filesystem::create_directories(platform::files::resolve(winPath).parent_path());
    platform::files::writeLines(winPath, lines);
  }

  World w;
};

inline std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline std::string fixtureBytes(const std::string& name) {
  return fileBytes(std::filesystem::path(SORAMITO_FIXTURES) / name);
}

}  // namespace sora::test
