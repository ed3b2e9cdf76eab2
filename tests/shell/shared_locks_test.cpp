// The start of the program on a records folder whose file locks stay on this machine (a FUSE mount:
// smbnetfs, gvfs): it says so until a key, before anything is booked; on any other folder it says
// nothing and waits for no key.
#include "platform/files/locks.h"
#include "record_screens/pupil_records.h"
#include "shell/main_loop.h"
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
    if (shown.empty())
      for (int r = 11; r <= 15; ++r) shown.push_back(w.screen().rowText(r));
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

}  // namespace
}  // namespace sora::test
