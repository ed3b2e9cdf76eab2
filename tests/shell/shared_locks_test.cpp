// The start of the program on a records folder whose file locks stay on this machine (a FUSE mount:
// smbnetfs, gvfs): it says so until a key, before anything is booked; on any other folder it says
// nothing and waits for no key.
#include "platform/files/locks.h"
#include "platform/program_end.h"
#include "shell/main_loop.h"
#include "shell/program.h"
#include "shell_test.h"

namespace sora::test {
namespace {

class SharedLocks : public ShellTest {
protected:
  SharedLocks() { records::session().RECORDS_FOLDER = "c:\\QX"; }
};

TEST_F(SharedLocks, AFolderWhoseLocksStayOnThisMachineIsSaidUntilAKey) {
  std::vector<std::string> shown;
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    // Its last row is the screen's last (13 of 14): every word of it is seen.
    if (shown.empty())
      for (int r = 9; r <= 13; ++r) shown.push_back(w.screen().rowText(r));
    host.type("x");
  });
  {
    const platform::files::LocksStayHereForTests fuse;
    shell::sayIfLocksStayHere();
  }
  w.host.setResponder({});
  EXPECT_EQ(shown, (std::vector<std::string>{"c:\\QX は", "ほかの 機械に ロックが とどかない", "つなぎかたです(FUSE)。",
                                             "ほかの 機械と 記録を 分けあうと", "記録が なくなる ことが あります(README)"}));
}

TEST_F(SharedLocks, AFolderOnAMountThatSharesItsLocksIsSaidNothingOf) {
  bool asked = false;
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    asked = true;
    host.type("x");
  });
  shell::sayIfLocksStayHere();
  w.host.setResponder({});
  EXPECT_FALSE(asked) << "a key waited for";
  for (int r = 0; r < w.screen().rows(); ++r) EXPECT_EQ(w.screen().rowText(r).find("FUSE"), std::string::npos) << r;
}

// The program's start says it before the login, where nothing is booked yet, and goes on to the
// login at a key.
TEST_F(SharedLocks, TheStartSaysItBeforeTheLogin) {
  putSettings("c:\\QX\\menu.ini", {"[基本設定]", "01記録=c:\\qx", "03年=1", "04組=1", "05組mx=20"});
  const auto loginStands = [this] { return w.screen().textAt(7, 3, 20) == "い ま は  1 年 1 組 "; };
  bool said = false, loginFirst = false, loginAfter = false;
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    if (!said && w.screen().rowText(10) == "ほかの 機械に ロックが とどかない") {
      said = true;
      host.type("x");
    } else if (loginStands()) {
      loginFirst = loginFirst || !said;
      loginAfter = loginAfter || said;
      host.closeWindow();
    }
  });
  const platform::files::LocksStayHereForTests fuse;
  EXPECT_THROW(shell::runProgram(), platform::WindowClosed);
  w.host.setResponder({});
  EXPECT_TRUE(said) << "the start said nothing of the locks";
  EXPECT_FALSE(loginFirst) << "the login stood before it was said";
  EXPECT_TRUE(loginAfter) << "no login after the key";
}

}  // namespace
}  // namespace sora::test
