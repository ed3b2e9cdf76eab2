// What the files layer makes in a folder that several accounts write into (a records folder of the
// room) is made for all of them: a pupil's account with Debian's umask (022) makes a record file, a
// folder, a log, a text file or a copy there, and every other account that may write the folder
// writes it too, whichever way the folder lets them in (its group, setgid or not, or everyone). The
// teacher's password stays his. A file or folder that an account may not read or write is named in
// its failure, never taken for the share refusing all writes.
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/temp_drive.h"
#include "platform/files/entries.h"
#include "platform/files/moves.h"
#include "platform/files/writes.h"
#include "platform/recordfile.h"
#include "support/accounts.h"
#include "support/machines.h"

namespace sora::test {
namespace {

namespace files = platform::files;

// How the administrator lets the accounts write the folder QX.
struct Folder {
  const char* name;
  gid_t group;
  mode_t mode;
};
void PrintTo(const Folder& f, std::ostream* os) { *os << f.name; }

// What a pupil's program makes in QX, by its name there, in the order it makes them.
struct Made {
  const char* name;  // under QX
  bool folder;
  std::function<void()> make;
};

const std::vector<Made>& everythingMade() {
  static const std::vector<Made> made = {
      {"RFn", true, [] { files::makeFolder("c:\\QX\\RFn"); }},
      {"RFn/KA11.RF", false, [] { platform::RecordFile("c:\\QX\\RFn\\KA11.RF", 10).write(3, platform::Bytes(10, '1')); }},
      {"REC", true, [] { files::makeFolder("c:\\QX\\REC"); }},
      {"REC/3N2.txt", false, [] { files::appendLines("c:\\QX\\REC\\3N2.txt", {"a line"}); }},
      {"name.txt", false, [] { files::writeLinesWithoutLink("c:\\QX\\name.txt", {"30205=やまだ はなこ+30"}); }},
      {"RFnBack", true, [] { files::makeFolder("c:\\QX\\RFnBack"); }},
      {"RFnBack/KA11.RF", false, [] {
         files::CopyBeside copy("c:\\QX\\RFn\\KA11.RF", "c:\\QX\\RFnBack\\KA11.RF");
         copy.place();
       }},
  };
  return made;
}

class MadeForEveryAccount : public TempDrive, public ::testing::WithParamInterface<Folder> {
protected:
  void SetUp() override {
    TempDrive::SetUp();
    qx_ = c() / "QX";
    fs::create_directories(qx_);
    openTheWay(qx_);
    ASSERT_EQ(::chown(qx_.c_str(), 0, GetParam().group), 0);
    ASSERT_EQ(::chmod(qx_.c_str(), GetParam().mode), 0);
  }
  fs::path qx_;
};

// Pupil A makes each thing; pupil B then writes it (a folder: makes a file in it).
TEST_P(MadeForEveryAccount, WhatOnePupilMadeAnotherWrites) {
  if (!canActAsAccounts()) GTEST_FAIL() << "needs root, to run the accounts' processes";
  const auto as = [](const Account& a, std::function<void()> play) {
    return [a, play] {
      if (!becomeAccount(a)) throw std::runtime_error(std::string("cannot become ") + a.name);
      play();
    };
  };
  for (const Made& m : everythingMade()) {
    SCOPED_TRACE(m.name);
    ASSERT_EQ(together({as(kPupilA, m.make)}), std::vector<std::string>{"done"});
    const fs::path made = qx_ / m.name;
    const std::string path = (m.folder ? made / "probe" : made).string();
    const bool folder = m.folder;
    EXPECT_EQ(together({as(kPupilB, [path, folder] {
                const int fd = folder ? ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644) : ::open(path.c_str(), O_RDWR);
                if (fd < 0) throw std::runtime_error(folder ? "cannot make a file in it" : "cannot open it for writing");
                ::close(fd);
                if (folder) ::unlink(path.c_str());
              })}),
              std::vector<std::string>{"done"});
    struct stat st {};
    ASSERT_EQ(::stat(made.c_str(), &st), 0);
    if (GetParam().group != 0) EXPECT_EQ(st.st_gid, GetParam().group) << "the folder's group";
  }
}

INSTANTIATE_TEST_SUITE_P(Files, MadeForEveryAccount,
                         ::testing::Values(Folder{"GroupWithSetgid", kRoomGroup, 02775},
                                           Folder{"GroupWithSetgidAndSticky", kRoomGroup, 03775},
                                           Folder{"GroupWithoutSetgid", kRoomGroup, 0775},
                                           Folder{"Everyone", 0, 0777}),
                         [](const ::testing::TestParamInfo<Folder>& info) { return std::string(info.param.name); });

class Accounts : public TempDrive {
protected:
  void SetUp() override {
    TempDrive::SetUp();
    qx_ = c() / "QX";
    fs::create_directories(qx_ / "RFn");
    openTheWay(qx_);
    for (const fs::path& p : {qx_, qx_ / "RFn"}) {
      ASSERT_EQ(::chown(p.c_str(), 0, kRoomGroup), 0);
      ASSERT_EQ(::chmod(p.c_str(), 02775), 0);
    }
  }
  fs::path qx_;
};

// The teacher's password file takes nothing from the folder the pupils write: they may read it, not
// write it, whatever he replaced it with.
TEST_F(Accounts, ThePasswordFileStaysTheTeachers) {
  if (!canActAsAccounts()) GTEST_FAIL() << "needs root, to act as the accounts";
  for (int time = 0; time < 2; ++time) {
    const AsAccount teacher(kTeacher);
    files::writeLinesWithoutLink("c:\\QX\\password.txt", {"keys"}, files::Sharing::Own);
  }
  struct stat st {};
  ASSERT_EQ(::stat((qx_ / "password.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

// A file that another account made and this one may not use is named in the failure, as that file:
// not the share read-only, though its folder takes no new file from this account either.
TEST_F(Accounts, AFileThisAccountMayNotUseIsNamed) {
  if (!canActAsAccounts()) GTEST_FAIL() << "needs root, to act as the accounts";
  platform::RecordFile("c:\\QX\\RFn\\KA11.RF", 10).write(1, platform::Bytes(10, '1'));
  const auto refusal = [](const std::function<void()>& use) -> std::string {
    try {
      use();
    } catch (const files::Refused& f) {
      return f.name() + (f.deed() == files::Deed::Read ? " read" : " write");
    } catch (const rt::Failure& f) {
      return "failure " + std::to_string(f.number()) + " " + f.detail();
    }
    return "done";
  };
  const auto write = [] { platform::RecordFile("c:\\QX\\RFn\\KA11.RF", 10).write(1, platform::Bytes(10, '2')); };
  const auto read = [] { platform::RecordFile("c:\\QX\\RFn\\KA11.RF", 10, platform::RecordFile::ForReading{}).read(1); };
  struct Case {
    const char* left;
    mode_t file, folder;
    std::function<void()> use;
    std::string said;
  };
  const Case cases[] = {
      {"a file another account may read", 0644, 02775, write, "c:\\QX\\RFn\\KA11.RF write"},
      {"and its folder too", 0644, 02755, write, "c:\\QX\\RFn\\KA11.RF write"},
      {"a file no one else may read", 0600, 02775, read, "c:\\QX\\RFn\\KA11.RF read"},
      {"a file that is not there, in a folder another account may only read", 0644, 02755,
       [] { platform::RecordFile("c:\\QX\\RFn\\KA12.RF", 10).write(1, platform::Bytes(10, '2')); }, "c:\\QX\\RFn write"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.left);
    ownedBy(qx_ / "RFn" / "KA11.RF", kPupilA, k.file);
    ownedBy(qx_ / "RFn", kPupilA, k.folder);
    const AsAccount pupilB(kPupilB);
    EXPECT_EQ(refusal(k.use), k.said);
  }
}

}  // namespace
}  // namespace sora::test
