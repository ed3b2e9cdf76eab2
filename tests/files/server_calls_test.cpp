// The records folder on a file server, where every file-system call is a round trip: paths found once
// are kept, a booking of an open file costs a handful of calls, a clearing gets its whole file in a
// room that books without pause, and a folder that keeps no locks gets no record written.
#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

#include "files/temp_drive.h"
#include "platform/recordfile.h"

namespace sora::test {
namespace {

using namespace platform::files;
using platform::Bytes;
using platform::RecordFile;
namespace err = rt::err;

class ServerCalls : public TempDrive {
protected:
  void SetUp() override {
    TempDrive::SetUp();
    forgetFoundNames();
    fs::create_directories(c() / "QX" / "RFn");
    writeRaw(c() / "QX" / "RFn" / "KA11.RF", std::string(500, '\0'));
  }
  void TearDown() override {
    forgetFoundNames();
    TempDrive::TearDown();
  }
  static constexpr const char* kFile = "c:\\qx\\rfn\\ka11.rf";  // spelt otherwise than on disk
};

TEST_F(ServerCalls, APathFoundOnceIsUsedAgainWithoutALookUp) {
  const CallCounts atStart = fileSystemCalls();
  const fs::path first = resolve(kFile);
  const CallCounts looked = fileSystemCalls() - atStart;
  EXPECT_EQ(first, c() / "QX" / "RFn" / "KA11.RF");
  EXPECT_GE(looked.of(CallKind::Lookup), 3u);
  EXPECT_GE(looked.of(CallKind::Listing), 3u);

  const CallCounts before = fileSystemCalls();
  EXPECT_EQ(resolve(kFile), first);
  EXPECT_EQ((fileSystemCalls() - before).total(), 0u);
}

TEST_F(ServerCalls, APathWithMissingPartsIsLookedUpEachTime) {
  resolve("c:\\QX\\RFn\\NEW.RF");
  const CallCounts before = fileSystemCalls();
  resolve("c:\\QX\\RFn\\NEW.RF");
  EXPECT_GT((fileSystemCalls() - before).of(CallKind::Lookup), 0u);
}

// A folder renamed (here only its case) after its path was kept: the next opening finds it again and
// creates no second folder beside it.
TEST_F(ServerCalls, AKeptPathThatIsGoneIsLookedUpAfresh) {
  RecordFile(kFile, 10).write(1, Bytes(10, 'A'));
  fs::rename(c() / "QX" / "RFn", c() / "QX" / "rfN");
  RecordFile(kFile, 10).write(2, Bytes(10, 'B'));
  EXPECT_EQ(readRaw(c() / "QX" / "rfN" / "KA11.RF").substr(0, 20), std::string(10, 'A') + std::string(10, 'B'));
  EXPECT_FALSE(fs::exists(c() / "QX" / "RFn"));
  EXPECT_TRUE(exists(kFile));
}

// Opening, the locked read-modify-write of one record and the closing: nine calls, none of them a path
// look-up beyond the one that tells whether the file still stands at its name.
TEST_F(ServerCalls, TheUpdateOfOneRecordCostsAHandfulOfCalls) {
  resolve(kFile);
  const CallCounts before = fileSystemCalls();
  {
    RecordFile file(kFile, 10);
    file.growTo(50, Bytes(10, ' '));
    file.update(7, [](Bytes& r) { r.assign(10, 'U'); });
  }
  const CallCounts used = fileSystemCalls() - before;
  EXPECT_LE(used.total(), 9u);
  EXPECT_EQ(used.of(CallKind::Open), 1u);
  EXPECT_EQ(used.of(CallKind::Close), 1u);
  EXPECT_EQ(used.of(CallKind::Listing), 0u);
  EXPECT_LE(used.of(CallKind::Lookup), 2u);
  EXPECT_EQ(readRaw(c() / "QX" / "RFn" / "KA11.RF").substr(60, 10), std::string(10, 'U'));
}

// Writers that never pause always hold some record; the clearing still gets the whole file, because
// new writes wait while it is wanted. Each writer is an open file of its own, as a machine is.
TEST_F(ServerCalls, AClearingGetsItsFileWhileARoomBooksWithoutPause) {
  const ServerLag lag(std::chrono::microseconds(300));  // every lock is held across a few slow calls
  fs::create_directories(c() / "QX" / "RFnBack");
  std::atomic<bool> stop{false};
  std::atomic<int> booked{0};
  std::vector<std::thread> room;
  for (int machine = 0; machine < 8; ++machine)
    room.emplace_back([&, machine] {
      RecordFile file(kFile, 10);
      for (int n = 0; !stop; ++n) {
        file.update(1 + (machine * 7 + n) % 50, [](Bytes& r) { ++r[0]; });
        ++booked;
      }
    });
  while (booked < 100) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  MoveResult moved{};
  const int failure = failureNumber([&] { moved = moveToNew(kFile, "c:\\QX\\RFnBack\\KA11.RF"); });
  stop = true;
  for (std::thread& t : room) t.join();
  EXPECT_EQ(failure, 0);
  EXPECT_EQ(moved, MoveResult::Moved);
  // What was booked went either into the backup or into the new file: every count is there.
  long total = 0;
  for (const fs::path& p : {c() / "QX" / "RFnBack" / "KA11.RF", c() / "QX" / "RFn" / "KA11.RF"}) {
    const std::string bytes = readRaw(p);
    for (size_t at = 0; at < bytes.size(); at += 10) total += static_cast<unsigned char>(bytes[at]);
  }
  EXPECT_EQ(total % 256, booked % 256);
}

TEST_F(ServerCalls, AFolderThatKeepsNoLocksGetsNoRecordWrittenAndSaysHowToMountIt) {
  for (int refused : {ENOLCK, EOPNOTSUPP}) {
    const std::string before = readRaw(c() / "QX" / "RFn" / "KA11.RF");
    const LocksRefusedForTests noLocks(refused);
    RecordFile file(kFile, 10);
    std::string detail;
    try {
      file.update(3, [](Bytes& r) { r.assign(10, 'X'); });
    } catch (const rt::Failure& f) {
      EXPECT_EQ(f.number(), err::kNotSupported);
      detail = f.detail();
    }
    EXPECT_NE(detail.find("mount"), std::string::npos) << refused;
    EXPECT_EQ(failureNumber([&] { file.write(4, Bytes(10, 'Y')); }), err::kNotSupported);
    EXPECT_EQ(readRaw(c() / "QX" / "RFn" / "KA11.RF"), before);
    // Reading needs no lock to be kept.
    EXPECT_EQ(file.read(2), Bytes(10, '\0'));
  }
}

}  // namespace
}  // namespace sora::test
