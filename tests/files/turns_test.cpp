// The turn of a folder (platform/files/turns.h): one program at a time of all the machines that share
// the folder, each machine a process of its own, with threads that take it at the same moment.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "files/temp_drive.h"
#include "platform/files/calls.h"
#include "platform/files/locks.h"
#include "platform/files/turns.h"
#include "support/machines.h"
#include "support/turn_takers.h"

namespace sora::test {
namespace {

using namespace platform::files;
using namespace std::chrono_literals;

constexpr const char* kMarker = "c:\\QX\\.clearing";

class Turns : public TempDrive {
protected:
  void SetUp() override {
    TempDrive::SetUp();
    fs::create_directories(qx());
  }
  fs::path qx() const { return c() / "QX"; }
  fs::path marker() const { return qx() / ".clearing"; }
  // Every name in the folder, sorted.
  std::vector<std::string> namesThere() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(qx())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Makes a file look last written `ago` before now.
  static void writtenAgo(const fs::path& p, std::chrono::seconds ago) {
    const auto when = fs::file_time_type::clock::now() - ago;
    fs::last_write_time(p, when);
  }
};

// Four machines of two threads each take one folder's turn over and over, all at once, on a folder as
// it is and through an SMB client's ways (a file made "exclusively" over one that another made a
// moment before). Never two have it at once, no holder is taken over while it keeps its turn, and
// when every program has ended nothing of the turn is left in the folder.
TEST_F(Turns, IsHadByOneAtATimeAndLeftBehindByNoProgramThatEnded) {
  for (const bool smbClient : {false, true}) {
    SCOPED_TRACE(smbClient ? "through an SMB client" : "a folder as it is");
    Shared<Inside> inside;
    ASSERT_NE(inside.get(), nullptr);
    const auto machine = [&inside, smbClient] {
      std::optional<ShareFaultForTests> fault;
      if (smbClient) fault.emplace(Fault::SmbClient, EBUSY);
      std::optional<std::string> wrong[2];
      const auto take = [] { return std::make_unique<Turn>(kMarker, "test"); };
      std::thread second([&] { wrong[1] = takenInTurn(*inside.get(), 6, take); });
      wrong[0] = takenInTurn(*inside.get(), 6, take);
      second.join();
      for (const std::optional<std::string>& w : wrong)
        if (w) throw rt::Failure(rt::err::kOther, "taker", *w);
    };
    EXPECT_EQ(together({machine, machine, machine, machine}, 60), std::vector<std::string>(4, "done"));
    EXPECT_EQ(inside.get()->most.load(), 1) << "two had the turn at once";
    EXPECT_EQ(namesThere(), std::vector<std::string>{}) << "left of the turn";
  }
}

// A program that ended with the turn, whose parent has not heard of its end yet (the process waits
// only for that): its marker is taken over at once, as one of a program that is gone.
TEST_F(Turns, AMarkerOfAProgramThatEndedIsTakenOverAtOnce) {
  const pid_t child = ::fork();
  if (child == 0) {
    try {
      Turn turn(kMarker, "ended");
      ::_exit(0);
    } catch (...) {
      ::_exit(1);
    }
  }
  siginfo_t ended{};
  ASSERT_EQ(::waitid(P_PID, id_t(child), &ended, WEXITED | WNOWAIT), 0);
  EXPECT_EQ(ended.si_status, 0);
  EXPECT_TRUE(fs::exists(marker()));
  EXPECT_EQ(outcomeOf([] {
              const ShortLockTries brief(300);
              Turn turn(kMarker, "test");
            }),
            "done");
  ::waitpid(child, nullptr, 0);
  EXPECT_EQ(namesThere(), std::vector<std::string>{});
}

// A program stopped while it had the gate of the turn (for the few calls that take or end a turn)
// leaves it: it is waited for while it is young, removed once it is stale, and the turn is had then.
TEST_F(Turns, AGateThatAStoppedProgramLeftIsWaitedForUntilStale) {
  const fs::path gate = qx() / ".clearing.claim";
  fs::create_directory(gate);
  writtenAgo(gate, 5s);
  EXPECT_EQ(outcomeOf([] {
              const ShortLockTries brief(1500);
              Turn turn(kMarker, "test");
            }),
            "held elsewhere");
  writtenAgo(gate, kStaleTurn + 5s);
  EXPECT_EQ(outcomeOf([] { Turn turn(kMarker, "test"); }), "done");
  EXPECT_EQ(namesThere(), std::vector<std::string>{});
}

}  // namespace
}  // namespace sora::test
