// What the files layer makes in a folder that several accounts write into (a records folder of the
// room) is made for all of them: a pupil's account with Debian's umask (022) makes a record file, a
// folder, a log, a text file or a copy there, and every other account that may write the folder
// writes it too, whichever way the folder lets them in (its group, setgid or not, or everyone). The
// teacher's password stays his. A file or folder that an account may not read or write is named in
// its failure, never taken for the share refusing all writes.
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "files/temp_drive.h"
#include "platform/files/calls.h"
#include "platform/files/entries.h"
#include "platform/files/moves.h"
#include "platform/files/paths.h"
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

// --- Made by one account while another uses it

// A pipe of the test and its accounts' processes, its ends closed with it.
struct Pipe {
  int out = -1, in = -1;  // read, write
  Pipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) == 0) out = ends[0], in = ends[1];
  }
  ~Pipe() {
    closeOut();
    closeIn();
  }
  void closeOut() {
    if (out >= 0) ::close(out);
    out = -1;
  }
  void closeIn() {
    if (in >= 0) ::close(in);
    in = -1;
  }
};

// What came on a pipe until its other end closed (or, `once`, its first byte came), or until
// `seconds` passed ("hung").
std::string readToEnd(int fd, bool once = false, int seconds = 30) {
  std::string said;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0 || ::poll(&p, 1, int(left.count())) <= 0) return said + "hung";
    char buffer[512];
    const ssize_t n = ::read(fd, buffer, once ? 1 : sizeof buffer);
    if (n <= 0) return said;
    said.append(buffer, size_t(n));
    if (once) return said;
  }
}

bool endsWith(std::string_view path, std::string_view tail) {
  return path.size() >= tail.size() && path.substr(path.size() - tail.size()) == tail;
}

// An account's program in a process of its own, held where the test says (the first time said on
// `held`) until the test lets it go: at its file-system calls that `which` picks, or, without one,
// at its first look again at what it was refused while another account makes it; what its play came
// to is said on `report` as it ends.
struct HeldProgram {
  pid_t pid = -1;
  Pipe held, go, report;

  HeldProgram(const Account& a, files::CallHoldForTests::Which which, const std::function<void()>& play) {
    pid = ::fork();
    if (pid != 0) {
      held.closeIn();
      go.closeOut();
      report.closeIn();
      return;
    }
    ::alarm(30);
    held.closeOut();
    go.closeIn();
    report.closeOut();
    std::string outcome = std::string("cannot become ") + a.name;
    if (becomeAccount(a)) {
      files::forgetFoundNames();
      outcome = which ? heldAtCalls(which, play) : heldInTheWait(play);
    }
    (void)!::write(report.in, outcome.data(), outcome.size());
    ::_exit(0);
  }

  std::string heldAtCalls(const files::CallHoldForTests::Which& which, const std::function<void()>& play) {
    std::atomic<bool> said{false};
    files::CallHoldForTests hold(
        [&](files::CallKind kind, std::string_view path) {
          if (!which(kind, path)) return false;
          if (!said.exchange(true)) (void)!::write(held.in, "h", 1);
          return true;
        },
        std::chrono::seconds(25));
    std::thread letGo([&] {
      char c;
      (void)!::read(go.out, &c, 1);
      hold.release();
    });
    const std::string outcome = outcomeOf(play);
    letGo.join();
    return outcome;
  }

  std::string heldInTheWait(const std::function<void()>& play) {
    bool said = false;
    const files::SharingWaitForTests wait([&](const fs::path&) {
      if (said) return;
      said = true;
      (void)!::write(held.in, "h", 1);
      char c;
      (void)!::read(go.out, &c, 1);
    });
    return outcomeOf(play);
  }

  ~HeldProgram() {
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }
  // Whether a call was held ("h"), or the program ended without one ("").
  std::string heldOrEnded() { return readToEnd(held.out, true); }
  // Lets its calls go, and what it came to.
  std::string letGoAndEnd() {
    // A program that has ended reads nothing more: no SIGPIPE for the test.
    const auto before = ::signal(SIGPIPE, SIG_IGN);
    (void)!::write(go.in, "g", 1);
    ::signal(SIGPIPE, before);
    const std::string outcome = readToEnd(report.out);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
    return outcome.empty() ? "ended without a word" : outcome;
  }
};

// What pupil A's program makes at QX's `made`, held after its making and before it gives it what the
// folder gives; and what pupil B's program does with it meanwhile, and what then stands.
struct MadeMeanwhile {
  const char* left;
  const char* made;  // under QX
  bool folder;
  std::function<void()> make, use;
  std::function<void(const fs::path& qx)> check;
};

platform::Bytes filled(char c) { return platform::Bytes(10, uint8_t(c)); }

platform::Bytes bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return platform::Bytes(std::istreambuf_iterator<char>(in), {});
}

std::string textOf(const fs::path& file) {
  const platform::Bytes bytes = bytesOf(file);
  return std::string(bytes.begin(), bytes.end());
}

platform::Bytes recordAt(const fs::path& file, int r) {
  const platform::Bytes all = bytesOf(file);
  if (all.size() < size_t(r) * 10) return {};
  return platform::Bytes(all.begin() + (r - 1) * 10, all.begin() + r * 10);
}

void bookInto(const char* winPath, int r, char c) {
  platform::RecordFile::ForOneUpdate once;
  once.grownTo = 4;
  platform::RecordFile(winPath, 10, std::move(once)).update(r, [c](platform::Bytes& b) { b = filled(c); }, filled(' '));
}

const std::vector<MadeMeanwhile>& madeMeanwhile() {
  static const std::vector<MadeMeanwhile> cases = {
      {"a record file that a load makes, written by a booking", "RFn/KA11.RF", false,
       [] {
         platform::RecordFile::ForOneUpdate once;
         once.grownTo = 4;
         platform::RecordFile("c:\\QX\\RFn\\KA11.RF", 10, std::move(once)).readOnceAndClose(1, 4, filled(' '));
       },
       [] { bookInto("c:\\QX\\RFn\\KA11.RF", 2, 'B'); },
       [](const fs::path& qx) { EXPECT_EQ(recordAt(qx / "RFn" / "KA11.RF", 2), filled('B')); }},
      {"a record file that a booking makes, written by another's", "RFn/KA11.RF2", false,
       [] { bookInto("c:\\QX\\RFn\\KA11.RF2", 1, 'A'); }, [] { bookInto("c:\\QX\\RFn\\KA11.RF2", 2, 'B'); },
       [](const fs::path& qx) {
         EXPECT_EQ(recordAt(qx / "RFn" / "KA11.RF2", 1), filled('A'));
         EXPECT_EQ(recordAt(qx / "RFn" / "KA11.RF2", 2), filled('B'));
       }},
      {"the name file, written by another's program", "name.RF", false,
       [] { platform::RecordFile("c:\\QX\\name.RF", 10).write(1, filled('A')); },
       [] { platform::RecordFile("c:\\QX\\name.RF", 10).write(2, filled('B')); },
       [](const fs::path& qx) {
         EXPECT_EQ(recordAt(qx / "name.RF", 1), filled('A'));
         EXPECT_EQ(recordAt(qx / "name.RF", 2), filled('B'));
       }},
      {"a class log, appended to by another", "REC/3N2.txt", false,
       [] { files::appendLines("c:\\QX\\REC\\3N2.txt", {"A"}); }, [] { files::appendLines("c:\\QX\\REC\\3N2.txt", {"B"}); },
       [](const fs::path& qx) { EXPECT_EQ(textOf(qx / "REC" / "3N2.txt"), "A\r\nB\r\n"); }},
      {"a unit folder, a booking's record file made in it", "RFm", true, [] { files::makeFolder("c:\\QX\\RFm"); },
       [] { bookInto("c:\\QX\\RFm\\KA11.RF", 2, 'B'); },
       [](const fs::path& qx) { EXPECT_EQ(recordAt(qx / "RFm" / "KA11.RF", 2), filled('B')); }},
      {"a folder, a text file replaced in it", "LOG", true, [] { files::makeFolder("c:\\QX\\LOG"); },
       [] { files::writeLinesWithoutLink("c:\\QX\\LOG\\name.txt", {"B"}); },
       [](const fs::path& qx) { EXPECT_EQ(textOf(qx / "LOG" / "name.txt"), "B\r\n"); }},
      {"a backup folder, a copy placed in it", "RFnBack", true, [] { files::makeFolder("c:\\QX\\RFnBack"); },
       [] {
         files::CopyBeside copy("c:\\QX\\RFn\\KA11.RF", "c:\\QX\\RFnBack\\KA11.RF");
         copy.place();
       },
       [](const fs::path& qx) { EXPECT_EQ(bytesOf(qx / "RFnBack" / "KA11.RF"), bytesOf(qx / "RFn" / "KA11.RF")); }},
  };
  return cases;
}

class MadeWhileAnotherUsesIt : public TempDrive, public ::testing::WithParamInterface<Folder> {
protected:
  void SetUp() override {
    TempDrive::SetUp();
    qx_ = c() / "QX";
    fs::create_directories(qx_ / "RFn");
    fs::create_directories(qx_ / "REC");
    openTheWay(qx_);
    for (const fs::path& p : {qx_, qx_ / "RFn", qx_ / "REC"}) {
      ASSERT_EQ(::chown(p.c_str(), 0, GetParam().group), 0);
      ASSERT_EQ(::chmod(p.c_str(), GetParam().mode), 0);
    }
  }
  fs::path qx_;
};

// Pupil A's program has made a file or folder and not yet given it what the folder gives every
// account (its umask made it rw-r--r--) when pupil B's program is refused it; B's program is held, so
// refused, until A's has gone on. B's program is not refused: it writes, and what it wrote is there.
TEST_P(MadeWhileAnotherUsesIt, TheOtherWaitsForItsBitsAndWrites) {
  if (!canActAsAccounts()) GTEST_FAIL() << "needs root, to run the accounts' processes";
  for (const MadeMeanwhile& m : madeMeanwhile()) {
    SCOPED_TRACE(m.left);
    if (fs::exists(qx_ / m.made) && m.folder) fs::remove_all(qx_ / m.made);
    if (!m.folder) fs::remove(qx_ / m.made);
    // The copy's source: a unit's records as they stand.
    if (std::string(m.made) == "RFnBack") writeRaw(qx_ / "RFn" / "KA11.RF", std::string(10, 'S'));
    const std::string made = std::string("/QX/") + m.made;
    const int making = m.folder ? 1 : 0;  // a folder's making is itself a change at its name
    HeldProgram a(kPupilA,
                  [made, making, changes = 0](files::CallKind kind, std::string_view path) mutable {
                    return kind == files::CallKind::Change && endsWith(path, made) && ++changes > making;
                  },
                  m.make);
    ASSERT_EQ(a.heldOrEnded(), "h") << a.letGoAndEnd();
    struct stat st {};
    ASSERT_EQ(::stat((qx_ / m.made).c_str(), &st), 0);
    ASSERT_EQ(st.st_mode & 0020, 0u) << "made with the group's write bit already: nothing to wait for";

    // B is held, refused, in its wait for what A makes.
    HeldProgram b(kPupilB, {}, m.use);
    const std::string bHeld = b.heldOrEnded();
    EXPECT_EQ(a.letGoAndEnd(), "done");
    EXPECT_EQ(b.letGoAndEnd(), "done");
    EXPECT_EQ(bHeld, "h") << "pupil B's program was never refused";
    m.check(qx_);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, MadeWhileAnotherUsesIt,
                         ::testing::Values(Folder{"GroupWithSetgidAndSticky", kRoomGroup, 03775},
                                           Folder{"GroupWithoutSetgid", kRoomGroup, 0775}),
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
  // An empty file of another account, as one just made stands until its maker gives it its bits, that
  // stays so: refused all the same, once the wait for its bits is over.
  fs::resize_file(qx_ / "RFn" / "KA11.RF", 0);
  ownedBy(qx_ / "RFn", kPupilA, 02775);
  for (const Case& k : {cases[0], cases[2]}) {
    SCOPED_TRACE(std::string("empty: ") + k.left);
    ownedBy(qx_ / "RFn" / "KA11.RF", kPupilA, k.file);
    const AsAccount pupilB(kPupilB);
    EXPECT_EQ(refusal(k.use), k.said);
  }
}

}  // namespace
}  // namespace sora::test
