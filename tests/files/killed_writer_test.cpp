// A writer killed while it replaces a file (a machine switched off, the program ended from outside)
// leaves no temporary file behind: the next write finds none, or removes what such a writer left.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "files/temp_drive.h"
#include "platform/files/writes.h"

namespace sora::test {
namespace {

using namespace platform::files;

using KilledWriters = TempDrive;

std::vector<std::string> temporaries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 4 && name.ends_with(".tmp")) names.push_back(name);
  }
  return names;
}

std::string hostName() {
  char name[256] = {};
  gethostname(name, sizeof name - 1);
  return name;
}

// A process id that was in use a moment ago and is not any more.
pid_t deadProcess() {
  const pid_t pid = fork();
  if (pid == 0) _exit(0);
  waitpid(pid, nullptr, 0);
  return pid;
}

TEST_F(KilledWriters, LeaveNoTemporaryFileAfterTheNextWrite) {
  fs::create_directories(c() / "QX");
  // Few long lines: the time of a write goes into the file rather than into encoding it.
  const std::vector<std::string> lines(16, std::string(20000, 'x'));
  for (int round = 0; round < 30; ++round) {
    const pid_t pid = fork();
    if (pid == 0) {
      for (;;) writeLines("c:\\QX\\menu.ini", lines);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(1000 + 661 * round));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  const size_t leftByTheKilled = temporaries(c() / "QX").size();
  writeLines("c:\\QX\\menu.ini", {"[基本設定]"});
  RecordProperty("left by the killed writers", int(leftByTheKilled));
  EXPECT_EQ(temporaries(c() / "QX"), std::vector<std::string>{});
  EXPECT_GT(fs::file_size(c() / "QX" / "menu.ini"), 0u);
  EXPECT_EQ(readRaw(c() / "QX" / "menu.ini").substr(0, 1), "[");
}

// What earlier writers left: those of this machine whose process is gone are removed, a running
// writer's and another machine's are left alone.
TEST_F(KilledWriters, OnlyTheTemporariesOfWritersThatAreGoneAreRemoved) {
  const fs::path folder = c() / "QX";
  fs::create_directories(folder);
  const std::string dead = std::to_string(deadProcess());
  const std::string alive = std::to_string(getpid());
  const std::string host = hostName();
  const std::vector<std::string> gone = {".menu.ini." + host + "." + dead + ".0.tmp",
                                         ".menu.ini." + host + "." + dead + ".3.tmp"};
  const std::vector<std::string> kept = {".menu.ini." + host + "." + alive + ".0.tmp",
                                         ".menu.ini.another-machine." + dead + ".0.tmp",
                                         ".name.txt." + host + "." + dead + ".0.tmp"};
  for (const auto& name : gone) writeRaw(folder / name, "half");
  for (const auto& name : kept) writeRaw(folder / name, "half");
  writeLines("c:\\QX\\menu.ini", {"x"});
  for (const auto& name : gone) EXPECT_FALSE(fs::exists(folder / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
}

}  // namespace
}  // namespace sora::test
