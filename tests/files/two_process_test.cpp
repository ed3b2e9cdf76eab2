// Two processes (two machines of a computer room) work on one new record file at the same time.
// Whatever the interleaving, no record may come out blank or hold anything but the last value its
// owner wrote, and no update may be lost.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "files/temp_drive.h"
#include "platform/recordfile.h"
#include "records/layout.h"

namespace sora::test {
namespace {

using platform::Bytes;
using platform::RecordFile;

constexpr int kLength = 10;
// Per process; the processes' records alternate: 1, 3, 5 ... and 2, 4, 6 ...
constexpr int kOwnRecords = 10000;
constexpr int kSharedCounts = 3000;  // per process
const Bytes kBlankRecord(kLength, 0xEE);
const std::string kPath = "c:\\QX\\Rfn\\KA11.RF";

int64_t recordOf(int owner, int k) { return 2 * k - 1 + owner; }

// Own record k as its owner leaves it after `visits` writes: the owner, k, the visits, and k's low
// byte repeated, so that a blanked, torn or mixed record shows.
Bytes recordFor(int owner, int k, int visits) {
  Bytes r(kLength, uint8_t(k));
  r[0] = uint8_t('A' + owner);
  records::putInt16(r, 1, int16_t(k));
  r[3] = uint8_t(visits);
  return r;
}

// First round: grows the file just far enough for each new own record and writes it (by write or by
// update in turn), so that every growth races the other process's growths and writes. Second round:
// updates each own record once more, so that a record blanked in the first round shows.
int growAndWrite(int owner) {
  RecordFile file(kPath, kLength);
  for (int k = 1; k <= kOwnRecords; ++k) {
    const int64_t r = recordOf(owner, k);
    file.growTo(r, kBlankRecord);
    if (k % 2 == 1)
      file.write(r, recordFor(owner, k, 1));
    else
      file.update(r, [&](Bytes& rec) { rec = recordFor(owner, k, 1); });
  }
  for (int k = 1; k <= kOwnRecords; ++k) file.update(recordOf(owner, k), [](Bytes& rec) { rec[3]++; });
  return 0;
}

// Both processes count in one record, as two machines booking into one record would.
int countInOneRecord(int) {
  for (int i = 0; i < kSharedCounts; ++i) {
    RecordFile file(kPath, kLength);
    file.update(1, [](Bytes& r) { records::putInt16(r, 0, int16_t(records::getInt16(r, 0) + 1)); });
  }
  return 0;
}

// Waits for a child, killing it when it takes absurdly long, so that the test can never hang.
int exitStatusOf(pid_t child) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (done < 0) return -1;
    if (std::chrono::steady_clock::now() > giveUp) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// Runs `work` in two child processes (owners 0 and 1) that start together when the start pipe
// closes; true when both ended well.
bool inTwoProcesses(int (*work)(int owner)) {
  int start[2];
  if (pipe(start) != 0) return false;
  pid_t children[2];
  for (int owner = 0; owner < 2; ++owner) {
    children[owner] = fork();
    if (children[owner] == 0) {
      ::close(start[1]);
      char go;
      while (::read(start[0], &go, 1) < 0 && errno == EINTR) {
      }
      int status = 1;
      try {
        status = work(owner);
      } catch (...) {
      }
      _exit(status);
    }
  }
  ::close(start[0]);
  ::close(start[1]);
  bool ok = true;
  for (pid_t child : children) ok = child > 0 && exitStatusOf(child) == 0 && ok;
  return ok;
}

using TwoProcesses = TempDrive;

TEST_F(TwoProcesses, GrowingOneNewFileTogetherLosesNoRecord) {
  fs::create_directories(c() / "QX" / "RFn");
  ASSERT_TRUE(inTwoProcesses(growAndWrite));

  RecordFile file(kPath, kLength);
  ASSERT_EQ(file.recordCount(), 2 * kOwnRecords);
  const std::vector<Bytes> records = file.readAll();
  std::vector<int64_t> wrong;
  for (int owner = 0; owner < 2; ++owner) {
    for (int k = 1; k <= kOwnRecords; ++k) {
      const int64_t r = recordOf(owner, k);
      if (records[size_t(r - 1)] != recordFor(owner, k, 2)) wrong.push_back(r);
    }
  }
  if (!wrong.empty())
    ADD_FAILURE() << wrong.size() << " records lost or changed, the first is record " << wrong[0];
}

TEST_F(TwoProcesses, UpdatesOfOneRecordAreNeverLost) {
  fs::create_directories(c() / "QX" / "RFn");
  RecordFile(kPath, kLength).write(1, Bytes(kLength, 0));
  ASSERT_TRUE(inTwoProcesses(countInOneRecord));
  EXPECT_EQ(records::getInt16(RecordFile(kPath, kLength).read(1), 0), 2 * kSharedCounts);
}

}  // namespace
}  // namespace sora::test
