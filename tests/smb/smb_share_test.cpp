// The records folder on a real SMB server: Samba's smbd on the loopback, with a configuration of its
// own in a scratch folder, its share mounted through smbnetfs (FUSE, built on libsmbclient as GNOME's
// gvfs is). The program's own records code books, exports and imports the name list, clears, meets
// the server stopped, a read-only share and a full one; soramito-records checks the folder and
// finishes a stopped clearing. Each play runs in a child process that is
// killed when it runs past its time, so that nothing here hangs; the server and the mount are
// stopped by their ids however the cases end.
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/calls.h"
#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/locks.h"
#include "platform/files/moves.h"
#include "platform/files/paths.h"
#include "platform/files/turns.h"
#include "records/backup.h"
#include "records/booking.h"
#include "records/common.h"
#include "records/namefile.h"
#include "records/namelist.h"
#include "records/unitrecord.h"
#include "records_tool/records_tool.h"
#include "runtime/failure.h"
#include "support/machines.h"
#include "support/turn_takers.h"

namespace sora::test {
namespace {

namespace fs = std::filesystem;
namespace files = platform::files;
using platform::Bytes;
using Clock = std::chrono::steady_clock;

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// A program found on the PATH or where Debian puts daemons; empty when there is none.
fs::path program(const std::string& name) {
  std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  path += ":/usr/sbin:/sbin";
  for (size_t start = 0; start <= path.size();) {
    const size_t end = std::min(path.find(':', start), path.size());
    const fs::path candidate = fs::path(path.substr(start, end - start)) / name;
    if (end > start && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return {};
}

// A port of the loopback that nothing listens on now.
int freePort() {
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof a;
  int port = 0;
  if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &length) == 0)
    port = ntohs(a.sin_port);
  ::close(s);
  return port;
}

bool answersAt(int port) {
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(uint16_t(port));
  const bool answered = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(s);
  return answered;
}

// Waits up to `seconds` for `done`.
bool within(double seconds, const std::function<bool()>& done) {
  const auto until = Clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (Clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// A daemon started by the test, in a process group of its own; it ends with the thread that started
// it (the main thread), so with the test's process however that ends.
class Child {
public:
  Child() = default;
  Child(const std::vector<std::string>& args, const fs::path& log, const std::vector<std::string>& env = {}) {
    pid_ = ::fork();
    if (pid_ != 0) return;
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    const int null = ::open("/dev/null", O_RDONLY);
    ::dup2(null, 0);
    ::dup2(out, 1);
    ::dup2(out, 2);
    for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  // Ends the group: asked first, killed when it does not end within a few seconds. Its leader is
  // reaped last, so that no other process can take the group's id while it is killed.
  void stop() {
    if (pid_ <= 0) return;
    ::kill(-pid_, SIGTERM);
    within(5, [this] {
      siginfo_t info{};
      return ::waitid(P_PID, id_t(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid_;
    });
    ::kill(-pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

private:
  pid_t pid_ = -1;
};

// Runs `play` in a child process, with the records code's paths found afresh there, and says what it
// came to; a play that runs past `seconds` is killed and "hung": a bound far past what a play takes
// on a machine that other programs keep busy, which only a play that hangs reaches.
constexpr int kHung = 150;
std::string played(const std::function<void()>& play, int seconds = kHung) { return together({play}, seconds).at(0); }

records::RunBooking passed(int pupil, int exercise) {
  records::RunBooking run;
  run.row = records::BookingRow::Passed;
  run.pupil = pupil;
  run.exercise = exercise;
  run.seconds = 40 + pupil;
  return run;
}

// How long the server and its mounts are given to come up, on a machine that other programs keep busy.
constexpr double kServerStarts = 60;

// Empties a folder of the share through a mount, so that what the client keeps of the names goes with
// them. A client of a play that ended a moment ago lets go of the server's handle of a file late, and
// the server refuses to remove the file meanwhile (busy): asked again.
void emptied(const fs::path& folder) {
  const auto until = Clock::now() + std::chrono::seconds(60);
  for (const auto& entry : fs::directory_iterator(folder)) {
    for (;;) {
      std::error_code refused;
      fs::remove_all(entry.path(), refused);
      if (!refused) break;
      if (refused != std::errc::device_or_resource_busy || Clock::now() > until)
        throw fs::filesystem_error("emptied", entry.path(), refused);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
}

// The server, its shares and the mount, for every case of the suite: started once, stopped at its
// end. Shares: "qx" read and written, "qxro" the same folder read-only, "qxfull" on a small tmpfs.
class SmbServer {
public:
  static SmbServer*& instance() {
    static SmbServer* server = nullptr;
    return server;
  }
  // Why the server could not be had, when it could not.
  static std::string& whyNot() {
    static std::string why;
    return why;
  }

  SmbServer() { ready_ = start(); }
  bool start() {
    char scratch[] = "/tmp/soramito-smb-XXXXXX";
    if (!::mkdtemp(scratch)) return fail("no scratch folder");
    root_ = scratch;
    if (::geteuid() != 0) return fail("runs as root only: it mounts a tmpfs and a FUSE file system");
    if (::access("/dev/fuse", R_OK | W_OK) != 0)
      return fail("this machine has no FUSE device (/dev/fuse): the share cannot be mounted through smbnetfs");
    smbd_ = program("smbd");
    smbnetfs_ = program("smbnetfs");
    if (smbd_.empty() || smbnetfs_.empty())
      return fail("smbd or smbnetfs is not installed: run scripts/setup.sh --tests (Debian's samba and smbnetfs)");
    for (const char* folder : {"share/QX", "full", "run", "lock", "state", "cache", "private", "home/.smb", "home4/.smb", "local/QX"})
      fs::create_directories(root_ / folder);
    fs::permissions(root_ / "share", fs::perms::all);
    if (::mount("tmpfs", (root_ / "full").c_str(), "tmpfs", 0, "size=256k,mode=0777") != 0)
      return fail("no tmpfs could be mounted for the full share");
    fullMounted_ = true;
    fs::create_directories(root_ / "full" / "QX");
    port_ = freePort();
    writeConfiguration();
    if (!startSmbd())
      return fail("smbd did not answer on port " + std::to_string(port_) + " (" + (root_ / "smbd.log").string() + ")");
    // The mount of this machine, and two other clients' (other machines of the room); a fourth as
    // smbnetfs comes, which remembers a failure for seconds.
    for (Child* mount : {&mount_, &secondMount_, &thirdMount_, &rememberingMount_}) {
      const std::string at = mount == &mount_ ? "mnt" : mount == &secondMount_ ? "mnt2" : mount == &thirdMount_ ? "mnt3" : "mnt4";
      fs::create_directories(root_ / at);
      *mount = Child({smbnetfs_.string(), (root_ / at).string(), "-f"}, root_ / (at + ".log"),
                     {"HOME=" + (root_ / (mount == &rememberingMount_ ? "home4" : "home")).string()});
      if (!within(kServerStarts, [&] {
            std::error_code notYet;
            return fs::exists(share("qx", at) / "QX", notYet);
          }))
        return fail("the share did not come up through smbnetfs (" + (root_ / (at + ".log")).string() + ")");
    }
    return true;
  }
  ~SmbServer() {
    mount_.stop();
    secondMount_.stop();
    thirdMount_.stop();
    rememberingMount_.stop();
    for (const char* at : {"mnt", "mnt2", "mnt3", "mnt4"})
      ::umount2((root_ / at).c_str(), MNT_DETACH);  // where smbnetfs could not take its mount down
    smbd_process_.stop();
    if (fullMounted_) ::umount2((root_ / "full").c_str(), MNT_DETACH);
    std::error_code ignored;
    if (!root_.empty() && !::getenv("SORAMITO_KEEP_SMB")) fs::remove_all(root_, ignored);
  }
  bool ready() const { return ready_; }

  // The folder of a share as a mount shows it (this machine's, or another client's "mnt2", "mnt3"), and
  // as the server keeps it.
  fs::path share(const std::string& name, const std::string& mount = "mnt") const {
    return root_ / mount / ("127.0.0.1:" + std::to_string(port_)) / name;
  }
  fs::path served() const { return root_ / "share"; }
  fs::path servedFull() const { return root_ / "full"; }
  fs::path local() const { return root_ / "local"; }

  bool startSmbd() {
    smbd_process_ = Child(
        {smbd_.string(), "--foreground", "--no-process-group", "--configfile=" + (root_ / "smb.conf").string()},
        root_ / "smbd.log");
    // A busy machine may take long to start it: the test waits for its port, not the program.
    return within(kServerStarts, [this] { return answersAt(port_); });
  }
  // The server answers, started again where a case that stopped it failed before it was back.
  bool answering() { return answersAt(port_) || startSmbd(); }
  void stopSmbd() {
    smbd_process_.stop();
    within(5, [this] { return !answersAt(port_); });
  }

private:
  static bool fail(const std::string& why) {
    whyNot() = why;
    return false;
  }

  void writeConfiguration() const {
    const std::string r = root_.string();
    std::string global = "[global]\n"
                         "  server role = standalone server\n"
                         "  smb ports = " + std::to_string(port_) + "\n"
                         "  interfaces = 127.0.0.1\n  bind interfaces only = yes\n"
                         "  disable netbios = yes\n  load printers = no\n  printcap name = /dev/null\n"
                         "  disable spoolss = yes\n  rpc start on demand helpers = no\n"
                         "  pid directory = " + r + "/run\n  lock directory = " + r + "/lock\n"
                         "  state directory = " + r + "/state\n  cache directory = " + r + "/cache\n"
                         "  private dir = " + r + "/private\n  ncalrpc dir = " + r + "/run/ncalrpc\n"
                         "  binddns dir = " + r + "/private/bind\n"
                         "  passdb backend = tdbsam:" + r + "/private/passdb.tdb\n"
                         "  log file = " + r + "/smbd.log\n  log level = 1\n"
                         "  map to guest = Bad User\n  guest account = root\n";
    const auto share = [](const std::string& name, const std::string& path, bool readOnly) {
      return "[" + name + "]\n  path = " + path + "\n  read only = " + (readOnly ? "yes" : "no") +
             "\n  guest ok = yes\n  force user = root\n";
    };
    writeAll(root_ / "smb.conf", global + share("qx", r + "/share", false) + share("qxro", r + "/share", true) +
                                     share("qxfull", r + "/full", false));
    // smbnetfs: its own home, a short timeout, the server only where the test names it. Its clients
    // stand for the machines of a room, whose kernel clients remember no failure: smbnetfs answers
    // every call on a share with EIO for a while (three seconds unless told) after one call there
    // failed, a folder made where another client made one a moment before too; here for a
    // millisecond (told to keep no such memory at all, it does not mount).
    writeAll(root_ / "home/.smb/smbnetfs.conf",
             "smb_timeout 3000\nsmb_query_browsers \"false\"\nneg_cache_timeout 1\nauth \"guest\" \"\"\n");
    writeAll(root_ / "home/.smb/smb.conf", "[global]\n  disable netbios = yes\n  client min protocol = SMB2\n");
    fs::permissions(root_ / "home/.smb/smbnetfs.conf", fs::perms::owner_read | fs::perms::owner_write);
    // The fourth client's: smbnetfs's own memory of failures (three seconds).
    writeAll(root_ / "home4/.smb/smbnetfs.conf", "smb_timeout 3000\nsmb_query_browsers \"false\"\nauth \"guest\" \"\"\n");
    writeAll(root_ / "home4/.smb/smb.conf", "[global]\n  disable netbios = yes\n  client min protocol = SMB2\n");
    fs::permissions(root_ / "home4/.smb/smbnetfs.conf", fs::perms::owner_read | fs::perms::owner_write);
  }

  fs::path root_;
  fs::path smbd_, smbnetfs_;
  int port_ = 0;
  Child smbd_process_;
  Child mount_, secondMount_, thirdMount_, rememberingMount_;
  bool fullMounted_ = false;
  bool ready_ = false;
};

class SmbShare : public ::testing::Test {
protected:
  static void SetUpTestSuite() { SmbServer::instance() = new SmbServer(); }
  static void TearDownTestSuite() {
    delete SmbServer::instance();
    SmbServer::instance() = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(server().ready()) << "no SMB server for the records: " << SmbServer::whyNot();
    ASSERT_TRUE(server().answering()) << "smbd did not start again";
    // Through the mount, so that what the client keeps of the names goes with them.
    for (const fs::path& qx : {server().share("qx") / "QX", server().share("qxfull") / "QX", server().local() / "QX"})
      emptied(qx);
    onShare("qx");
  }
  void TearDown() override { files::DriveTable::instance().loadDefaults(); }

  static SmbServer& server() { return *SmbServer::instance(); }
  // d: is the share of that name through the mount, or the local folder.
  static void onShare(const std::string& name) {
    files::DriveTable::instance().clear();
    files::DriveTable::instance().map('d', name.empty() ? server().local() : server().share(name));
  }
  static records::Login at(int grade = 1, int classNo = 1) {
    return records::login(kFolder, std::to_string(grade), std::to_string(classNo));
  }
  static void book(const std::string& unit, const records::RunBooking& run, int grade = 1) {
    records::bookRun(at(grade), unit, run);
  }
  // The runs these cases book: several units, pupils and classes.
  static void bookSeveralUnits() {
    const char* units[] = {"KA11", "KA21", "HIKI11", "JYOU31"};
    for (int n = 0; n < 12; ++n) book(units[n % 4], passed(1 + n * 4 % 49, 1 + n % 32), 1 + n % 3);
  }
  static fs::path unitFile(const fs::path& qx, const std::string& unit) { return qx / "RFn" / (unit + ".RF"); }

  static constexpr const char* kFolder = "d:\\QX";
};

constexpr const char* kFolderOfTheShare = "d:\\QX";

TEST_F(SmbShare, BookingsOfSeveralUnitsLandAsOnALocalFolder) {
  EXPECT_EQ(played(bookSeveralUnits), "done");
  onShare("");
  EXPECT_EQ(played(bookSeveralUnits), "done");
  for (const char* unit : {"KA11", "KA21", "HIKI11", "JYOU31"}) {
    const std::string onServer = readAll(unitFile(server().served() / "QX", unit));
    EXPECT_FALSE(onServer.empty()) << unit;
    EXPECT_EQ(onServer, readAll(unitFile(server().local() / "QX", unit))) << unit;
  }
}

TEST_F(SmbShare, TheNameListGoesOutAndComesBackAsOnALocalFolder) {
  const auto exportThenImport = [] {
    records::storeName(at(1, 1), 3, {"やまだ", 20});
    records::storeName(at(2, 4), 49, {"すずき", 0});
    records::exportNameList(at(), [](int64_t, const std::string&) {});
    const std::optional<records::NameListText> list = records::readNameList(kFolder);
    if (!list) throw rt::Failure(rt::err::kNotFound, "test", "name.txt not read back");
    files::removeFile(records::nameFilePath(kFolder));
    records::importNameList(at(), *list, [](int64_t, const std::string&) {});
  };
  EXPECT_EQ(played(exportThenImport), "done");
  onShare("");
  EXPECT_EQ(played(exportThenImport), "done");
  const fs::path onServer = server().served() / "QX", here = server().local() / "QX";
  EXPECT_FALSE(readAll(onServer / "name.txt").empty());
  EXPECT_EQ(readAll(onServer / "name.txt"), readAll(here / "name.txt"));
  EXPECT_FALSE(readAll(onServer / "name.RF").empty());
  EXPECT_EQ(readAll(onServer / "name.RF"), readAll(here / "name.RF"));
}

// Every call is a round trip to the server: once the run's start has read the pupil's record, a
// booking costs the ten calls it costs on a local folder, none of them a look at what a failure
// would need.
TEST_F(SmbShare, ABookingCostsTenCallsOrFewer) {
  EXPECT_EQ(played([] {
              book("KA11", passed(3, 1));
              records::readUnitRecord(at(), "KA11", 3);
              const files::CallCounts before = files::fileSystemCalls();
              book("KA11", passed(3, 2));
              const files::CallCounts used = files::fileSystemCalls() - before;
              if (used.total() > 10)
                throw rt::Failure(rt::err::kOther, "test",
                                  std::to_string(used.total()) + " calls: look-ups " +
                                      std::to_string(used.of(files::CallKind::Lookup)) + ", listings " +
                                      std::to_string(used.of(files::CallKind::Listing)) + ", opens " +
                                      std::to_string(used.of(files::CallKind::Open)));
            }),
            "done");
}

// Nobody else has the unit's file open: the clearing finishes, its records whole in the backup.
TEST_F(SmbShare, AClearingWithNobodyHoldingTheFileFinishes) {
  ASSERT_EQ(played(bookSeveralUnits), "done");
  const fs::path qx = server().served() / "QX";
  const std::string before = readAll(unitFile(qx, "KA11"));
  EXPECT_EQ(played(
                [] {
                  records::ensureBackupFolder(kFolder);
                  records::backUpTogether(records::unitBackups(kFolder, "KA11"), [](const records::Backup&) {});
                },
                10),
            "done");
  EXPECT_FALSE(fs::exists(unitFile(qx, "KA11")));
  EXPECT_EQ(readAll(qx / "RFnBack" / "KA11.RF"), before);
}

// A second client (a mount of its own) keeps the file open: the clearing moves nothing and says the
// records are in use; once it has closed the file, the clearing finishes.
TEST_F(SmbShare, AClearingWaitsForASecondClientThatHoldsTheFile) {
  ASSERT_EQ(played(bookSeveralUnits), "done");
  const fs::path qx = server().served() / "QX";
  const std::string before = readAll(unitFile(qx, "KA11"));
  const auto clear = [] {
    const files::ShortLockTries shortTries(500);
    records::ensureBackupFolder(kFolder);
    records::backUpTogether(records::unitBackups(kFolder, "KA11"), [](const records::Backup&) {});
  };
  {
    const int holder = ::open(unitFile(server().share("qx", "mnt2") / "QX", "KA11").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    const std::string whileHeld = played(clear);
    EXPECT_TRUE(whileHeld == "held elsewhere" || whileHeld == "share busy") << whileHeld;
    ::close(holder);
  }
  EXPECT_EQ(readAll(unitFile(qx, "KA11")), before);
  EXPECT_FALSE(fs::exists(qx / "RFnBack" / "KA11.RF"));
  EXPECT_EQ(played(clear), "done");
  EXPECT_FALSE(fs::exists(unitFile(qx, "KA11")));
  EXPECT_EQ(readAll(qx / "RFnBack" / "KA11.RF"), before);
}

// soramito-records through the share: a clearing stopped once it had set its file aside (as the
// share's client moves files: set aside, then renamed), and the records of a unit the program's table
// does not hold. The check tells both, and writes nothing; finish puts the set-aside records into the
// backup, whole, and says so; the check then tells only the unit that is none. Before them, each time,
// the check says that the folder lies on a mount whose locks other machines never see (smbnetfs).
TEST_F(SmbShare, TheRecordsCommandChecksAndFinishesAStoppedClearing) {
  ASSERT_EQ(played(bookSeveralUnits), "done");
  const fs::path qx = server().served() / "QX";
  const std::string before = readAll(unitFile(qx, "KA11"));
  EXPECT_EQ(played(
                [] {
                  const records::ClearingStepsForTests stop(false, [](std::string_view step) {
                    if (step == "set aside") rt::fail(rt::err::kDiskFull, "test", "stopped");
                  });
                  records::ensureBackupFolder(kFolder);
                  records::backUpTogether(records::unitBackups(kFolder, "KA11"), [](const records::Backup&) {});
                },
                10),
            "error 67 stopped");
  ASSERT_TRUE(fs::exists(qx / "RFn" / ".KA11.RF.moving"));
  // Runs the command in the child process of a play; what it said and its status come back.
  const auto command = [](const std::vector<std::string>& args, int status, const std::string& said) {
    return [=] {
      std::ostringstream out, err;
      const int ended = records_tool::run(args, out, err);
      if (ended != status || out.str() != said)
        throw rt::Failure(rt::err::kOther, "test", "status " + std::to_string(ended) + ": " + out.str() + err.str());
    };
  };
  const std::string locks = "d:\\QX は ほかの 機械に ロックが とどかない つなぎかたです(FUSE)(README)\n";
  const std::string notMade = "d:\\QX\\RFn\\HIKI11.RF は ソラミトが 作らない 名前です\n";
  const std::string whole = "、単元 2、記録 6、記録の ある 人 6\n";
  const auto served = [&] {
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto& e : fs::recursive_directory_iterator(qx))
      all.emplace_back(e.path().string(), e.is_regular_file() ? readAll(e.path()) : "");
    return all;
  };
  const auto beforeCheck = served();
  EXPECT_EQ(played(command({"check", kFolder}, 1,
                           locks + "d:\\QX\\RFn\\.KA11.RF.moving は 止まった 記録消去が よけておいた 記録です"
                           "(d:\\QX\\RFnBack\\KA11.RF へ。finish で 移します)\n" +
                               notMade + "合計: 見つかった もの 3" + whole)),
            "done");
  EXPECT_EQ(served(), beforeCheck) << "the check wrote";
  EXPECT_EQ(played(command({"finish", kFolder}, 0, "d:\\QX\\RFn\\.KA11.RF.moving → d:\\QX\\RFnBack\\KA11.RF\n")),
            "done");
  EXPECT_EQ(readAll(qx / "RFnBack" / "KA11.RF"), before);
  EXPECT_FALSE(fs::exists(qx / "RFn" / ".KA11.RF.moving"));
  EXPECT_FALSE(fs::exists(unitFile(qx, "KA11")));
  EXPECT_EQ(played(command({"check", kFolder}, 1, locks + notMade + "合計: 見つかった もの 2" + whole)), "done");
}

// soramito-records check through the share of what an administrator meets there: a new records folder
// with nothing of the program's in it yet (the check says first that the folder lies on a mount whose
// locks stay on this machine, then that it is no records folder); a pipe at the turn's gate on the
// server, which this client shows as an empty file (said as what it may be, never as a plain file);
// the turn's gate dated an hour ahead on the server.
TEST_F(SmbShare, TheRecordsCommandTellsANewFolderAndWhatStandsAtTheTurnsGate) {
  const fs::path qx = server().served() / "QX";
  const auto command = [](const std::vector<std::string>& args, int status, const std::string& said,
                          const std::string& err = "") {
    return [=] {
      std::ostringstream out, errors;
      const int ended = records_tool::run(args, out, errors);
      if (ended != status || out.str() != said || (!err.empty() && errors.str() != err))
        throw rt::Failure(rt::err::kOther, "test", "status " + std::to_string(ended) + ": " + out.str() + errors.str());
    };
  };
  const std::string locks = "d:\\QX は ほかの 機械に ロックが とどかない つなぎかたです(FUSE)(README)\n";
  EXPECT_EQ(played(command({"check", kFolder}, 2, locks,
                           "soramito-records: d:\\QX は 記録フォルダでは ありません(RFn も menu.ini も ありません)\n")),
            "done");
  ASSERT_EQ(played(bookSeveralUnits), "done");
  const std::string notMade = "d:\\QX\\RFn\\HIKI11.RF は ソラミトが 作らない 名前です\n";
  const std::string whole = "合計: 見つかった もの 3、単元 3、記録 9、記録の ある 人 9\n";
  ASSERT_EQ(::mkfifo((qx / ".clearing.claim").c_str(), 0644), 0);
  EXPECT_EQ(played(command({"check", kFolder}, 1,
                           locks + "d:\\QX\\.clearing.claim は 空の ファイルか パイプか装置です\n" + notMade + whole)),
            "done");
  fs::remove(qx / ".clearing.claim");
  fs::create_directory(qx / ".clearing.claim");
  fs::last_write_time(qx / ".clearing.claim", fs::file_time_type::clock::now() + std::chrono::hours(1));
  // This client keeps what it saw of a name for a moment: the check runs once it shows the folder.
  ASSERT_TRUE(within(kServerStarts, [&] { return fs::is_directory(server().share("qx") / "QX" / ".clearing.claim"); }));
  EXPECT_EQ(played(command({"check", kFolder}, 1,
                           locks +
                               "d:\\QX\\.clearing.claim は 日付が 先に なっています(記録消去の 番の 門。つぎに 番を 取る "
                               "機械が 取りのぞきます)\n" + notMade + whole)),
            "done");
  fs::remove(qx / ".clearing.claim");
}

// The server stops in the middle of the bookings and starts again seconds later: a booking meanwhile
// is told the share is away, and the same booking goes through once the server is back.
TEST_F(SmbShare, TheServerStoppedForSecondsIsWaitedOutAndTheBookingGoesThrough) {
  ASSERT_EQ(played([] { book("KA11", passed(7, 1)); }), "done");
  server().stopSmbd();
  EXPECT_EQ(played([] { book("KA11", passed(7, 2)); }), "share away");
  // The server is started again from this thread (a daemon started by the test ends with the thread
  // that started it), once the pupil's booking has been told the share is away.
  const fs::path told = server().local() / "told-away";
  std::error_code ignored;
  fs::remove(told, ignored);
  std::string waited;
  std::thread pupil([&waited, told] {
    waited = played([told] {
      std::string seen;
      for (;;) {
        const std::string outcome = outcomeOf([] { book("KA11", passed(7, 2)); });
        if (outcome == "done") break;
        if (seen.find(outcome) == std::string::npos) seen += outcome + "; ";
        if (outcome == "share away") writeAll(told, "");
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
      }
      if (seen != "share away; ") throw rt::Failure(rt::err::kOther, "test", "told meanwhile: " + seen);
    }, kHung);
  });
  within(kServerStarts, [&] { return fs::exists(told); });
  const bool restarted = server().startSmbd();
  pupil.join();
  ASSERT_TRUE(restarted);
  EXPECT_EQ(waited, "done");
  EXPECT_EQ(played([] {
              if (records::readUnitRecord(at(), "KA11", 7).passes != 2)
                throw rt::Failure(rt::err::kOther, "test", "not booked once each");
            }),
            "done");
}

// A share the server keeps read-only answers every write with EACCES: every write of the records is
// told read-only, and nothing there changes.
TEST_F(SmbShare, AReadOnlyShareIsToldReadOnlyAtEveryWrite) {
  ASSERT_EQ(played(bookSeveralUnits), "done");
  ASSERT_EQ(played([] { records::storeName(at(), 3, {"やまだ", 0}); }), "done");
  const fs::path qx = server().served() / "QX";
  const std::string ka11 = readAll(unitFile(qx, "KA11"));
  onShare("qxro");
  struct Write {
    const char* what;
    std::function<void()> play;
  };
  const Write writes[] = {
      {"a booking", [] { book("KA11", passed(3, 5)); }},
      {"a new unit's first booking", [] { book("KA12", passed(3, 5)); }},
      {"the name list's export", [] { records::exportNameList(at(), [](int64_t, const std::string&) {}); }},
      {"a clearing",
       [] {
         records::ensureBackupFolder(kFolder);
         records::backUpTogether(records::unitBackups(kFolder, "KA11"), [](const records::Backup&) {});
       }},
  };
  for (const Write& w : writes) EXPECT_EQ(played(w.play), "share read-only") << w.what;
  // What only reads reads there: the class table's records and the name, each as the server keeps it,
  // and a unit that has no file yet as blank records.
  EXPECT_EQ(played(
                [] {
                  const std::vector<Bytes> block = records::readUnitBlock(at(), "KA11", records::kPupilsPerClass);
                  const std::vector<Bytes> none = records::readUnitBlock(at(), "KA13", records::kPupilsPerClass);
                  const std::vector<Bytes> names = records::readNameBlock(at(), records::kPupilsPerClass);
                  const int64_t first = records::pupilSlot(at(), 1);
                  const std::string onServer = readAll(unitFile(server().served() / "QX", "KA11"));
                  for (int pupil = 1; pupil <= records::kPupilsPerClass; ++pupil) {
                    const size_t at = size_t(first + pupil - 2) * records::kUnitRecordLength;
                    const std::string there = at < onServer.size() ? onServer.substr(at, records::kUnitRecordLength) : "";
                    const Bytes& got = block[size_t(pupil - 1)];
                    if (!there.empty() && std::string(got.begin(), got.end()) != there)
                      throw rt::Failure(rt::err::kOther, "test", "pupil " + std::to_string(pupil) + " read otherwise");
                    if (none[size_t(pupil - 1)] != Bytes(records::kUnitRecordLength, 0))
                      throw rt::Failure(rt::err::kOther, "test", "a unit without a file read other than blank");
                  }
                  if (records::decodeNameRecord(names[2]).name.rfind("やまだ", 0) != 0)
                    throw rt::Failure(rt::err::kOther, "test", "the name not read");
                }),
            "done")
      << "the class table";
  EXPECT_EQ(readAll(unitFile(qx, "KA11")), ka11);
  EXPECT_FALSE(fs::exists(unitFile(qx, "KA12")));
  EXPECT_FALSE(fs::exists(qx / "name.txt"));
  EXPECT_FALSE(fs::exists(qx / "RFnBack"));
}

// The records of a clearing: KA11 and JYOU31 booked, an old backup of each in RFnBack.
void clearingsBackupsThere(const fs::path& served) {
  fs::create_directories(served / "RFnBack");
  writeAll(served / "RFnBack" / "KA11.RF", std::string(10, 'o'));
  writeAll(served / "RFnBack" / "JYOU31.RF", std::string(10, 'o'));
}

void clearUnit(const std::string& unit) {
  const files::ShortLockTries shortTries(500);
  records::ensureBackupFolder(kFolderOfTheShare);
  records::backUpTogether(records::unitBackups(kFolderOfTheShare, unit), [](const records::Backup&) {});
}

// The files of a folder on the server whose names begin as given.
std::vector<std::string> namesBeginning(const fs::path& folder, const std::string& start) {
  std::vector<std::string> found;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename().string().starts_with(start)) found.push_back(e.path().filename().string());
  std::sort(found.begin(), found.end());
  return found;
}

// With KA11 and JYOU31 booked: old backups beside them, and a clearing of KA11 killed the moment
// after its step `at` (by a copy to the backup where `copyOnly`); `before`: KA11's records as they were.
void killAClearingAfter(const fs::path& qx, std::string& before, const std::string& at, bool copyOnly = false) {
  clearingsBackupsThere(qx);
  before = readAll(qx / "RFn" / "KA11.RF");
  ASSERT_EQ(played([at, copyOnly] {
              records::ClearingStepsForTests hook(copyOnly, [at](std::string_view step) {
                if (step == at) ::_exit(0);
              });
              clearUnit("KA11");
            }),
            "ended without a word");
}

// The same, killed the moment it set the unit's records aside.
void killAClearingAfterItsSetAside(const fs::path& qx, std::string& before) {
  killAClearingAfter(qx, before, "set aside");
  ASSERT_EQ(namesBeginning(qx / "RFn", ".KA11"), std::vector<std::string>{".KA11.RF.moving"});
}

// A clearing killed the moment it set the unit's records aside (this client renames nothing without
// replacing, so every move goes by a set-aside name) leaves them at a name nobody looks at; the next
// use of the unit's records, a screen's reading, finishes the move first: the records in the backup,
// the old backup under its date, nothing left aside, and the table reads a cleared unit.
TEST_F(SmbShare, AClearingKilledAfterItsSetAsideIsFinishedByTheNextUse) {
  ASSERT_EQ(played(bookSeveralUnits), "done");
  const fs::path qx = server().served() / "QX";
  std::string before;
  ASSERT_NO_FATAL_FAILURE(killAClearingAfterItsSetAside(qx, before));
  EXPECT_EQ(played([] {
              records::finishStoppedClearings(kFolderOfTheShare, "KA11");
              for (const Bytes& r : records::readUnitBlock(at(), "KA11", records::kPupilsPerClass))
                if (r != Bytes(records::kUnitRecordLength, 0)) throw rt::Failure(rt::err::kOther, "test", "not cleared");
            }),
            "done");
  EXPECT_EQ(namesBeginning(qx / "RFn", ".KA11"), std::vector<std::string>{});
  EXPECT_EQ(readAll(qx / "RFnBack" / "KA11.RF"), before);
  const std::vector<std::string> backups = namesBeginning(qx / "RFnBack", "KA11");
  ASSERT_EQ(backups.size(), 2u);
  EXPECT_EQ(readAll(qx / "RFnBack" / backups[1]), std::string(10, 'o')) << backups[1];
}

// This client keeps no time set on a file it writes (the modification time a copy is given before it
// is closed is gone once it is), so a copy is known by what it holds: a clearing that copies the
// records to the backup, killed once it had placed the copy or compared it, is finished by the next
// that reads the unit with the records in the backup once and the old backup under its date once,
// never a second dated copy of the same records.
TEST_F(SmbShare, ACopyPlacedByAClearingKilledAfterwardsIsKnownByWhatItHolds) {
  const fs::path qx = server().served() / "QX";
  for (const char* step : {"placed", "compared"}) {
    SCOPED_TRACE(step);
    emptied(server().share("qx") / "QX");
    ASSERT_EQ(played(bookSeveralUnits), "done");
    std::string before;
    ASSERT_NO_FATAL_FAILURE(killAClearingAfter(qx, before, step, true));
    ASSERT_EQ(namesBeginning(qx / "RFn", ".KA11"), std::vector<std::string>{".KA11.RF.moving"});
    EXPECT_EQ(played([] { records::finishStoppedClearings(kFolderOfTheShare, "KA11"); }), "done");
    EXPECT_EQ(readAll(qx / "RFnBack" / "KA11.RF"), before);
    const std::vector<std::string> backups = namesBeginning(qx / "RFnBack", "KA11");
    ASSERT_EQ(backups.size(), 2u) << ::testing::PrintToString(backups);
    EXPECT_EQ(readAll(qx / "RFnBack" / backups[1]), std::string(10, 'o')) << "the old backup under its date, once";
    EXPECT_EQ(namesBeginning(qx / "RFn", "."), std::vector<std::string>{});
  }
}

// A play on another machine: the share through the mount of that name.
std::function<void()> onMount(const std::string& mount, std::function<void()> play) {
  return [mount, play] {
    files::DriveTable::instance().clear();
    files::DriveTable::instance().map('d', SmbServer::instance()->share("qx", mount));
    play();
  };
}

// What is left of the records folder's turn once the room has gone on. Where machines race for the
// turn through smbnetfs, the client may make a gate on the server and answer its making with EIO,
// and then answer a look from its memory that nothing stands there: a gate that no program knows as
// its own, which stands until it is stale, as the turn's contract asks, and which the next program
// to take the turn removes. So what such a race leaves is judged after a screen's turn taken on one
// mount once the programs have ended, with the turn stale after a few seconds for that screen only:
// a gate or marker that even that turn leaves is left for good.
std::vector<std::string> leftOfTheTurnOnceTheNextHasIt(const fs::path& qx) {
  if (namesBeginning(qx, ".").empty()) return {};
  const std::string next = played(onMount("mnt", [qx] {
    const files::StaleTurnForTests soon(std::chrono::seconds(5));
    const auto until = Clock::now() + std::chrono::seconds(40);
    for (;;) {
      files::forgetFoundNames();
      const std::string outcome = outcomeOf([] {
        const files::ShortLockTries screensTries(250);
        records::ClearingTurn turn(kFolderOfTheShare);
      });
      if ((outcome == "done" && namesBeginning(qx, ".").empty()) || Clock::now() > until) return;
      ::usleep(200'000);
    }
  }));
  EXPECT_EQ(next, "done");
  return namesBeginning(qx, ".");
}

// Waits, in a play, for what another play does: at most `seconds`, a test's own bound that only a
// play that hangs reaches.
void waitFor(const std::function<bool()>& done, const char* what, double seconds = 25) {
  if (!within(seconds, done)) throw rt::Failure(rt::err::kOther, "test", std::string("never came: ") + what);
}

// soramito-records finish while another machine has the records folder's turn, its own client failing
// every look at the set-aside records with EIO (as smbnetfs fails a look while another client changes
// the folder), and the listing of RFn that would find them too: records that cannot be looked at are
// no records that are not there. It says they could not be moved now and ends 1, never that no
// stopped clearing waits.
TEST_F(SmbShare, FinishNeverTakesAFailedLookForNothingWaiting) {
  ASSERT_EQ(played(bookSeveralUnits), "done");
  const fs::path qx = server().served() / "QX";
  std::string before;
  ASSERT_NO_FATAL_FAILURE(killAClearingAfterItsSetAside(qx, before));
  const fs::path turnHad = server().served().parent_path() / "turn-had",
                 toolEnded = server().served().parent_path() / "tool-ended";
  std::error_code ignored;
  fs::remove(turnHad, ignored);
  fs::remove(toolEnded, ignored);
  const auto holder = [turnHad, toolEnded] {
    // The killed clearing's turn taken over, as a waiting screen takes it.
    std::optional<records::ClearingTurn> turn;
    const std::string outcome = triedUntilDone([&] { turn.emplace(kFolderOfTheShare); });
    if (outcome != "done") throw rt::Failure(rt::err::kOther, "holder", outcome);
    writeAll(turnHad, "");
    waitFor([&] { return fs::exists(toolEnded); }, "the tool's end");
  };
  const auto tool = [turnHad, toolEnded] {
    waitFor([&] { return fs::exists(turnHad); }, "the other machine's turn");
    std::ostringstream out, err;
    int status = 0;
    {
      // Every call on the set-aside records fails, the look at them and every listing of RFn after
      // the one that found them, as a client that fails every call once one failed.
      int listings = 0;
      const files::LostAnswersForTests eio(
          [&](files::CallKind kind, std::string_view path) {
            if (kind == files::CallKind::Lookup && path.ends_with(".moving")) return files::LostAs::WithoutDoing;
            if (kind == files::CallKind::Listing && path.ends_with("/RFn") && ++listings > 1)
              return files::LostAs::WithoutDoing;
            return files::LostAs::None;
          },
          EIO);
      status = records_tool::run({"finish", kFolderOfTheShare}, out, err);
      if (listings < 2) throw rt::Failure(rt::err::kOther, "finish", "RFn never listed after the look failed");
    }
    writeAll(toolEnded, "");
    const std::string said = "d:\\QX\\RFn\\.KA11.RF.moving は 移せませんでした(いま 記録を使っている人がいます)\n";
    if (status != 1 || out.str() != said)
      throw rt::Failure(rt::err::kOther, "finish", "status " + std::to_string(status) + ": " + out.str() + err.str());
  };
  EXPECT_EQ(together({onMount("mnt2", holder), onMount("mnt", tool)}, kHung), std::vector<std::string>(2, "done"));
  EXPECT_EQ(readAll(qx / "RFn" / ".KA11.RF.moving"), before) << "the records wait where they were";
  EXPECT_EQ(namesBeginning(qx, "."), std::vector<std::string>{}) << "a turn left taken";
}

// soramito-records finish where no stopped clearing waits but the marker of a turn that a program
// stopped with (stale): it takes the turn over to end it, and its client answers the making of its
// own marker with EIO though the server made it. The tool ends 0 as nothing waited, and no marker of
// its is left behind to keep every other machine out until it is stale.
TEST_F(SmbShare, AMarkerTheClientSaidItCouldNotMakeIsNotLeftBehind) {
  ASSERT_EQ(played(bookSeveralUnits), "done");
  const fs::path qx = server().served() / "QX";
  writeAll(qx / ".clearing", "soramito-turn 8d4b0f1e-another-machine 0000004242 0123456789abcdef 00000003\n");
  fs::last_write_time(qx / ".clearing", fs::file_time_type::clock::now() - files::kStaleTurn - std::chrono::seconds(10));
  EXPECT_EQ(played([] {
              std::ostringstream out, err;
              int status = 0;
              {
                const files::LostAnswerForTests eio(
                    files::CallKind::Open, [](std::string_view path) { return path.ends_with("/.clearing"); }, EIO);
                status = records_tool::run({"finish", kFolderOfTheShare}, out, err);
              }
              if (status != 0 || out.str() != "止まった 記録消去は ありません。何も 移していません\n")
                throw rt::Failure(rt::err::kOther, "finish", "status " + std::to_string(status) + ": " + out.str() + err.str());
            }),
            "done");
  EXPECT_EQ(namesBeginning(qx, "."), std::vector<std::string>{}) << "left of the turn";
}

// A screen of a machine whose client remembers a failure for seconds (smbnetfs as it comes: once a
// call on the share failed, it fails every call there with EIO for three seconds) waits for the
// records folder's turn, trying about once a second as a screen does, while three other machines take
// the turn and end it over and over. Its rows say the records are in use, never that the records
// folder cannot be reached: the share answers all the while.
TEST_F(SmbShare, AWaitForTheTurnThroughAClientThatRemembersFailuresNeverSaysTheShareIsGone) {
  Shared<std::atomic<bool>> stop;
  ASSERT_NE(stop.get(), nullptr);
  std::atomic<bool>* over = stop.get();
  std::vector<std::function<void()>> machines;
  for (const char* mount : {"mnt", "mnt2", "mnt3"})
    machines.push_back(onMount(mount, [over] {
      while (!*over) {
        const std::string outcome = outcomeOf([] {
          records::ClearingTurn turn(kFolderOfTheShare);
          ::usleep(100'000);
        });
        if (outcome != "done" && !waitedOut(outcome) && outcome != "share away")
          throw rt::Failure(rt::err::kOther, "taker", outcome);
      }
    }));
  machines.push_back(onMount("mnt4", [over] {
    std::string seen;
    for (int tried = 0; tried < 15; ++tried) {
      const std::string outcome = outcomeOf([] {
        const files::ShortLockTries screensTries(250);
        records::ClearingTurn turn(kFolderOfTheShare);
      });
      if (seen.find(outcome) == std::string::npos) seen += outcome + "; ";
      ::usleep(750'000);
    }
    *over = true;
    if (seen.find("share away") != std::string::npos) throw rt::Failure(rt::err::kOther, "waiter", seen);
  }));
  EXPECT_EQ(together(machines, kHung), std::vector<std::string>(4, "done"));
  EXPECT_EQ(leftOfTheTurnOnceTheNextHasIt(server().served() / "QX"), std::vector<std::string>{}) << "left of the turn";
}

// What a holder and a waiter on two machines see of each other's turn, across their processes.
struct TurnOrder {
  std::atomic<int> heldUp{0};  // 1 while the holder is held up in its gate, 2 once it goes on
  std::atomic<int> next{0};
  std::atomic<int> holderCame{0}, waiterCame{0};
  std::atomic<int> inside{0}, most{0};
};

void inTurnAs(TurnOrder& order, std::atomic<int>& came, records::ClearingTurn& turn) {
  came = ++order.next;
  const int now = ++order.inside;
  for (int most = order.most.load(); now > most && !order.most.compare_exchange_weak(most, now);) {
  }
  turn.keep();
  ::usleep(50'000);
  turn.keep();
  --order.inside;
}

// A running holder is never robbed of its gate on the server: a marker that a stopped program left
// stands, stale; B (soramito-records finish on one machine) has the gate, judges the marker stale
// and is held up four seconds just before it removes it; A (a clearing on another machine) meets EIO
// where its making of the gate really failed, as this client answers for a folder another client
// made (here its first try, whatever the client would have said), and tries as a screen does. B,
// which had the gate first, has the turn first with nobody else in it; A has it once B's turn is
// over; nothing of the turn is left.
TEST_F(SmbShare, AHolderHeldUpInItsGateIsNeverRobbedThroughAnotherClient) {
  const fs::path qx = server().served() / "QX";
  writeAll(qx / ".clearing", "soramito-turn 8d4b0f1e-another-machine 0000004242 0123456789abcdef 00000003\n");
  fs::last_write_time(qx / ".clearing", fs::file_time_type::clock::now() - files::kStaleTurn - std::chrono::seconds(10));
  Shared<TurnOrder> shared;
  ASSERT_NE(shared.get(), nullptr);
  TurnOrder& order = *shared.get();
  const auto holder = [&order] {
    const files::LostAnswersForTests heldUp(
        [&](files::CallKind kind, std::string_view path) {
          if (kind == files::CallKind::Change && path.ends_with("/.clearing") && order.heldUp == 0) {
            order.heldUp = 1;
            ::sleep(4);
            order.heldUp = 2;
          }
          return files::LostAs::None;
        },
        EIO);
    records::ClearingTurn turn(kFolderOfTheShare);
    inTurnAs(order, order.holderCame, turn);
  };
  const auto waiter = [&order] {
    waitFor([&] { return order.heldUp != 0; }, "the holder held up in its gate");
    bool first = true;
    const files::LostAnswersForTests lost(
        [&](files::CallKind kind, std::string_view path) {
          if (kind != files::CallKind::Change || !path.ends_with(".claim") || !first) return files::LostAs::None;
          first = false;
          return files::LostAs::WithoutDoing;
        },
        EIO);
    const auto until = Clock::now() + std::chrono::seconds(60);
    for (std::string outcome;;) {
      outcome = outcomeOf([&] {
        const files::ShortLockTries screensTries(250);
        records::ClearingTurn turn(kFolderOfTheShare);
        inTurnAs(order, order.waiterCame, turn);
      });
      if (outcome == "done") break;
      if ((!waitedOut(outcome) && outcome != "share away") || Clock::now() > until)
        throw rt::Failure(rt::err::kOther, "waiter", outcome);
      ::usleep(200'000);
    }
  };
  EXPECT_EQ(together({onMount("mnt2", holder), onMount("mnt", waiter)}, kHung), std::vector<std::string>(2, "done"));
  EXPECT_EQ(order.holderCame.load(), 1) << "the holder was robbed of its gate";
  EXPECT_EQ(order.waiterCame.load(), 2);
  EXPECT_EQ(order.most.load(), 1) << "two had the turn at once";
  EXPECT_EQ(namesBeginning(qx, "."), std::vector<std::string>{}) << "left of the turn";
}

// A teacher's clearings on one machine while a pupil on another books into the same unit as fast as
// he can: the share answers all the while, so no try of a clearing is told the share away (a screen
// would say 「… に つながりません」 and take the key the teacher typed next); each clearing moves the
// unit's records, tried again as a screen tries while the pupil's machine keeps the file.
TEST_F(SmbShare, AClearingBesideBookingsOnAnotherMachineIsNeverToldTheShareAway) {
  ASSERT_EQ(played(bookSeveralUnits), "done");
  Shared<std::atomic<int>> cleared;
  ASSERT_NE(cleared.get(), nullptr);
  std::atomic<int>* done = cleared.get();
  const auto pupil = [done] {
    for (int n = 0; *done < 5; ++n) {
      const std::string outcome = outcomeOf([n] { book("KA11", passed(1 + n % 49, 1 + n % 32)); });
      if (outcome != "done" && !waitedOut(outcome)) throw rt::Failure(rt::err::kOther, "pupil", outcome);
    }
  };
  const auto teacher = [done] {
    std::string seen;
    for (; *done < 5; ++*done) {
      const auto until = Clock::now() + std::chrono::seconds(60);
      for (;;) {
        const std::string outcome = outcomeOf([] {
          const files::ShortLockTries screensTries(250);
          records::ensureBackupFolder(kFolderOfTheShare);
          files::failUnlessReached(kFolderOfTheShare);
          records::backUpTogether(records::unitBackups(kFolderOfTheShare, "KA11"), [](const records::Backup&) {});
        });
        if (seen.find(outcome) == std::string::npos) seen += outcome + "; ";
        if (outcome == "done") break;
        if (!waitedOut(outcome) || Clock::now() > until) throw rt::Failure(rt::err::kOther, "teacher", seen);
        ::usleep(100'000);
      }
    }
  };
  EXPECT_EQ(together({onMount("mnt3", pupil), onMount("mnt", teacher)}, kHung), std::vector<std::string>(2, "done"));
  EXPECT_EQ(leftOfTheTurnOnceTheNextHasIt(server().served() / "QX"), std::vector<std::string>{}) << "left of the turn";
}

// Three machines, each a client of its own (smbnetfs, whose byte-range locks no other client sees, and
// whose rename removes whatever stands at the new name first), finish one clearing killed after its
// set-aside at the same moment: a teacher's screen, soramito-records finish and a program's start,
// three screens, or three soramito-records finish. One moves; the others find it done and none
// fails; the records lie in the backup once and the old backup under its date once, nothing set
// aside and no turn left taken.
TEST_F(SmbShare, ThreeClientsFinishingOneStoppedClearingAtOnceLoseAndDoubleNothing) {
  const fs::path qx = server().served() / "QX";
  // A screen and a start wait out a share away as well, as a screen's wait does (it tries again
  // however long it takes): through smbnetfs a call fails with EIO now and then while another client
  // changes the folder.
  const auto waitingOutAShareAway = [](const char* who, const std::function<void()>& play) {
    const auto until = Clock::now() + std::chrono::seconds(100);
    std::string outcome;
    for (;;) {
      outcome = triedUntilDone(play);
      if (outcome != "share away" || Clock::now() > until) break;
      ::usleep(200'000);
    }
    if (outcome != "done") throw rt::Failure(rt::err::kOther, who, outcome);
  };
  const auto reader = [=] {
    waitingOutAShareAway("reader", [] {
      records::finishStoppedClearings(kFolderOfTheShare, "KA11");
      records::readUnitBlock(at(), "KA11", records::kPupilsPerClass);
    });
  };
  // The tool says so and ends: its administrator runs it again, when the records are in use, or when
  // the share could not be reached for that moment.
  const auto tool = [] {
    const auto until = Clock::now() + std::chrono::seconds(100);
    for (;;) {
      std::ostringstream out, err;
      const int status = records_tool::run({"finish", kFolderOfTheShare}, out, err);
      if (status == 0) return;
      const bool inUse = status == 1 && out.str().find("いま 記録を使っている人がいます") != std::string::npos;
      const bool away = status == 2 && err.str().find("d:\\QX に つながりません") != std::string::npos;
      if (!(inUse || away) || Clock::now() > until)
        throw rt::Failure(rt::err::kOther, "finish", "status " + std::to_string(status) + ": " + out.str() + err.str());
      ::usleep(50'000);
    }
  };
  const auto start = [=] {
    waitingOutAShareAway("start", [] { records::finishStoppedClearings(kFolderOfTheShare); });
  };
  for (int trial = 0; trial < 6; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    emptied(server().share("qx") / "QX");
    ASSERT_EQ(played(bookSeveralUnits), "done");
    std::string before;
    ASSERT_NO_FATAL_FAILURE(killAClearingAfterItsSetAside(qx, before));
    // A screen, the tool and a start; three screens; three tools.
    const std::function<void()> plays[3][3] = {{reader, tool, start}, {reader, reader, reader}, {tool, tool, tool}};
    const auto& three = plays[trial % 3];
    const std::vector<std::string> outcomes =
        together({onMount("mnt", three[0]), onMount("mnt2", three[1]), onMount("mnt3", three[2])}, kHung);
    EXPECT_EQ(outcomes, std::vector<std::string>(3, "done"));
    EXPECT_EQ(readAll(qx / "RFnBack" / "KA11.RF"), before) << "the records in the backup";
    const std::vector<std::string> backups = namesBeginning(qx / "RFnBack", "KA11");
    ASSERT_EQ(backups.size(), 2u) << ::testing::PrintToString(backups);
    EXPECT_EQ(readAll(qx / "RFnBack" / backups[1]), std::string(10, 'o')) << "the old backup under its date, once";
    EXPECT_EQ(namesBeginning(qx / "RFn", "."), std::vector<std::string>{});
    EXPECT_EQ(namesBeginning(qx / "RFnBack", "."), std::vector<std::string>{});
    EXPECT_EQ(leftOfTheTurnOnceTheNextHasIt(qx), std::vector<std::string>{}) << "no turn left taken";
  }
}

// Three machines, each a client of its own (smbnetfs, which makes a file "exclusively" over one that
// another client made a moment before), two programs on each, take the records folder's turn over
// and over at the same moment. Never two have it at once, no holder is taken over while it keeps its
// turn, and when every program has ended nothing of the turn is left in the folder.
TEST_F(SmbShare, TheRecordsFolderTurnIsHadByOneAtATimeThroughThreeClients) {
  Shared<Inside> inside;
  ASSERT_NE(inside.get(), nullptr);
  std::vector<std::function<void()>> machines;
  for (const char* mount : {"mnt", "mnt2", "mnt3", "mnt", "mnt2", "mnt3"})
    machines.push_back([mount, &inside] {
      files::DriveTable::instance().clear();
      files::DriveTable::instance().map('d', server().share("qx", mount));
      const std::optional<std::string> wrong =
          takenInTurn(*inside.get(), 8, [] { return std::make_unique<records::ClearingTurn>(kFolderOfTheShare); });
      if (wrong) throw rt::Failure(rt::err::kOther, "taker", *wrong);
    });
  EXPECT_EQ(together(machines, kHung), std::vector<std::string>(6, "done"));
  EXPECT_EQ(inside.get()->most.load(), 1) << "two had the turn at once";
  EXPECT_EQ(leftOfTheTurnOnceTheNextHasIt(server().served() / "QX"), std::vector<std::string>{}) << "left of the turn";
}

// Hard links made in the server's folder, which this client shows as files of their own (an inode
// number each, one link each): a backup that is a second name of the unit's file, and the diagnosis
// file that is a second name of JYOU31's records. The clearing never waits on its own hold of the one
// file (nor says that somebody uses the records): it finishes at once, the records in the backup.
// The most lock calls in a row, nothing between them, of a clearing that waits for no hold (three: a
// lock and the tests beside it), with room to spare; a hold waited for makes one a try, every few
// milliseconds, more than these within a tenth of a second.
constexpr int kLockCallsInARow = 8;

TEST_F(SmbShare, AClearingMeetsHardLinksMadeOnTheServerWithoutWaitingOnItself) {
  ASSERT_EQ(played(bookSeveralUnits), "done");
  const fs::path qx = server().served() / "QX";
  fs::create_directories(qx / "RFnBack");
  const std::string ka11 = readAll(unitFile(qx, "KA11")), jyou31 = readAll(unitFile(qx, "JYOU31"));
  fs::create_hard_link(unitFile(qx, "KA11"), qx / "RFnBack" / "KA11.RF");
  fs::remove(qx / "RFn" / "JYOU31.RF2");
  fs::create_hard_link(unitFile(qx, "JYOU31"), qx / "RFn" / "JYOU31.RF2");
  for (const char* unit : {"KA11", "JYOU31"}) {
    SCOPED_TRACE(unit);
    // A hold waited for is asked again and again, a lock call a try with nothing between: a clearing
    // that waited on its own hold for any while makes a long run of them.
    EXPECT_EQ(played([unit] {
                int run = 0, longest = 0;
                {
                  const files::CallWatchForTests watch([&](files::CallKind kind) {
                    run = kind == files::CallKind::Lock ? run + 1 : 0;
                    longest = std::max(longest, run);
                  });
                  clearUnit(unit);
                }
                if (longest > kLockCallsInARow)
                  throw rt::Failure(rt::err::kOther, "test", "it waited on its own hold: " + std::to_string(longest) + " lock tries in a row");
              }),
              "done");
    EXPECT_FALSE(fs::exists(unitFile(qx, unit)));
  }
  EXPECT_EQ(namesBeginning(qx / "RFnBack", "KA11"), std::vector<std::string>{"KA11.RF"}) << "no dated copy of itself";
  EXPECT_EQ(readAll(qx / "RFnBack" / "KA11.RF"), ka11);
  EXPECT_FALSE(fs::exists(qx / "RFn" / "JYOU31.RF2"));
  EXPECT_EQ(readAll(qx / "RFnBack" / "JYOU31.RF"), jyou31);
  EXPECT_EQ(readAll(qx / "RFnBack" / "JYOU31.RF2"), jyou31);
  EXPECT_EQ(namesBeginning(qx / "RFn", "."), std::vector<std::string>{});
}

// RFnBack a link on the server to a folder outside the share: Samba does not show it, and a folder
// made at its name fails as if the folder it goes in were missing, though the share answers. The
// clearing says that RFnBack cannot be made (never that the share cannot be reached) and moves
// nothing; the records of a clearing stopped before it met that wait set aside, and a screen that
// reads the unit reads them where they stand, as the teacher last saw them.
TEST_F(SmbShare, ABackupFolderThatCannotBeMadeIsSaidSoAndTheRecordsAreReadWhereTheyStand) {
  ASSERT_EQ(played(bookSeveralUnits), "done");
  const fs::path qx = server().served() / "QX";
  const fs::path outside = server().served().parent_path() / "outside";
  fs::create_directories(outside);
  fs::create_directory_symlink(outside, qx / "RFnBack");
  const std::string ka11 = readAll(unitFile(qx, "KA11"));
  EXPECT_EQ(played([] { clearUnit("KA11"); }), "something else at d:\\QX\\RFnBack");
  EXPECT_EQ(readAll(unitFile(qx, "KA11")), ka11) << "nothing moved";
  // A clearing that set the records aside before it came to RFnBack.
  fs::rename(unitFile(qx, "KA11"), qx / "RFn" / ".KA11.RF.moving");
  EXPECT_EQ(played([ka11] {
              records::finishStoppedClearings(kFolderOfTheShare, "KA11");
              const std::vector<Bytes> block = records::readUnitBlock(at(), "KA11", records::kPupilsPerClass);
              const int64_t first = records::pupilSlot(at(), 1);
              for (int pupil = 1; pupil <= records::kPupilsPerClass; ++pupil) {
                const size_t from = size_t(first + pupil - 2) * records::kUnitRecordLength;
                const std::string there = from < ka11.size() ? ka11.substr(from, records::kUnitRecordLength) : "";
                const Bytes& got = block[size_t(pupil - 1)];
                if (!there.empty() && std::string(got.begin(), got.end()) != there)
                  throw rt::Failure(rt::err::kOther, "test", "pupil " + std::to_string(pupil) + " read otherwise");
              }
            },
                   10),
            "done");
  // soramito-records finish says why they wait.
  EXPECT_EQ(played([] {
              std::ostringstream out, err;
              const int status = records_tool::run({"finish", kFolderOfTheShare}, out, err);
              const std::string said = "d:\\QX\\RFn\\.KA11.RF.moving は 移せませんでした(d:\\QX\\RFnBack は 作れません)\n";
              if (status != 1 || out.str() != said)
                throw rt::Failure(rt::err::kOther, "test", "status " + std::to_string(status) + ": " + out.str() + err.str());
            }),
            "done");
  EXPECT_EQ(readAll(qx / "RFn" / ".KA11.RF.moving"), ka11) << "the records wait where they are";
  EXPECT_FALSE(fs::exists(unitFile(qx, "KA11"))) << "no blank file made over them";
  EXPECT_TRUE(fs::is_empty(outside));
  fs::remove(qx / "RFnBack");
  fs::remove_all(outside);
}

// The share's disk is full: a new unit's first booking is told so and leaves no empty file behind,
// though the server removes no file while it is open; with room again it goes through.
TEST_F(SmbShare, AFullShareIsToldFullLeavesNoEmptyFileAndBooksOnceThereIsRoom) {
  onShare("qxfull");
  const fs::path qx = server().servedFull() / "QX";
  ASSERT_EQ(played([] { book("KA11", passed(3, 1)); }), "done");
  {
    std::ofstream filler(server().servedFull() / "QX" / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), std::streamsize(block.size())) && filler.flush()) {
    }
  }
  EXPECT_EQ(played([] { book("KA12", passed(3, 1)); }), "share full");
  EXPECT_FALSE(fs::exists(unitFile(qx, "KA12"))) << "an empty record file left behind";
  EXPECT_EQ(played([] { book("KA11", passed(3, 2)); }), "done") << "records already there are written in place";
  fs::remove(qx / "filler");
  EXPECT_EQ(played([] { book("KA12", passed(3, 1)); }), "done");
  EXPECT_GT(fs::file_size(unitFile(qx, "KA12")), 0u);
}

// A file standing at the records folder's own name is something else there, not a share away.
TEST_F(SmbShare, AFileAtTheRecordsFolderNameIsToldAsSomethingElse) {
  const fs::path qx = server().share("qx") / "QX";
  fs::remove_all(qx);
  writeAll(qx, "not a folder");
  EXPECT_EQ(played([] { book("KA11", passed(3, 1)); }), std::string("something else at ") + kFolder);
  fs::remove(qx);
  fs::create_directories(qx);
}

}  // namespace
}  // namespace sora::test
