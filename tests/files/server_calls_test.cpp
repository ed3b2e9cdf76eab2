// The records folder on a file server, where every file-system call is a round trip: paths found once
// are kept, a booking of an open file costs a handful of calls, a clearing gets its whole file in a
// room that books without pause, and a folder that keeps no locks gets no record written.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "files/temp_drive.h"
#include "platform/files/calls.h"
#include "platform/files/entries.h"
#include "platform/files/locks.h"
#include "platform/files/moves.h"
#include "platform/files/paths.h"
#include "platform/recordfile.h"
#include "records/backup.h"
#include "support/machines.h"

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

  // The counts that the machines of a Room booked into these files, modulo 256.
  static int countsIn(const std::vector<fs::path>& files) {
    int total = 0;
    for (const fs::path& p : files) {
      const std::string bytes = readRaw(p);
      for (size_t at = 0; at < bytes.size(); at += 10) total += static_cast<unsigned char>(bytes[at]);
    }
    return total % 256;
  }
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

// A folder listed to find a name written in another case costs what the file server is asked for: the
// folder's opening, a read for each batch of its entries and one more that finds none left, and its
// closing.
TEST_F(ServerCalls, AFolderListedCostsItsOpeningItsReadsAndItsClosing) {
  const std::string longName = "a-record-file-with-a-rather-long-name-";
  for (int n = 0; n < 2000; ++n) writeRaw(c() / "QX" / "big" / (longName + std::to_string(n) + ".RF"), "");
  struct Case {
    const char* folder;
    std::string path;
    uint64_t leastReads, mostReads;
  };
  const Case cases[] = {{"one file", "c:\\QX\\RFn\\ka11.rf", 2, 2},
                        {"2000 files", "c:\\QX\\big\\" + longName + "1999.rf", 4, 2000}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.folder);
    resolve("c:\\QX\\big");  // the folders on the way are found as spelt
    const CallCounts before = fileSystemCalls();
    EXPECT_TRUE(exists(k.path));
    const CallCounts used = fileSystemCalls() - before;
    EXPECT_EQ(used.of(CallKind::Listing), 1u);
    EXPECT_GE(used.of(CallKind::Read), k.leastReads);
    EXPECT_LE(used.of(CallKind::Read), k.mostReads);
    EXPECT_EQ(used.of(CallKind::Close), 1u);
    forgetFoundNames();
  }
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
// A FUSE SMB client fails a look or a listing with EIO for a moment while another machine changes the
// folder (here more often in a row than a call is quickly asked again): while the folder answers a
// look, the call is asked again and goes through, never told as the share gone. Where nothing answers
// (every look and listing fails, as at a share that is gone), it is the share away.
TEST_F(ServerCalls, ALookOrAListingFailedForAMomentIsAskedAgainWhileTheFolderAnswers) {
  struct Call {
    const char* what;
    CallKind kind;
    std::string path;  // the path whose calls fail
    std::function<void()> call;
  };
  const std::string qx = (c() / "QX").string(), rfn = (c() / "QX" / "RFn").string();
  const Call calls[] = {
      {"a look at a file", CallKind::Lookup, rfn + "/KA11.RF",
       [] {
         if (entryAt("c:\\QX\\RFn\\KA11.RF") != Entry::File) throw rt::Failure(err::kOther, "test", "not a file");
       }},
      {"a listing", CallKind::Listing, rfn,
       [] {
         if (namesIn("c:\\QX\\RFn") != std::vector<std::string>{"KA11.RF"}) throw rt::Failure(err::kOther, "test", "listed otherwise");
       }},
      {"the records folder's own look", CallKind::Lookup, qx, [] { failUnlessReached("c:\\QX"); }},
  };
  for (const Call& k : calls) {
    for (const bool answering : {true, false}) {
      SCOPED_TRACE(std::string(k.what) + (answering ? ", the folder answering" : ", nothing answering"));
      // The path found once before, as the program finds its records folder's paths.
      ASSERT_EQ(test::outcomeOf(k.call), "done");
      int failed = 0;
      std::string outcome;
      {
        const LostAnswersForTests moment(
            [&](CallKind kind, std::string_view path) {
              const bool pick = answering ? kind == k.kind && path == k.path && failed < 8
                                          : kind == CallKind::Lookup || kind == CallKind::Listing;
              failed += pick;
              return pick ? LostAs::WithoutDoing : LostAs::None;
            },
            EIO);
        outcome = test::outcomeOf(k.call);
      }
      EXPECT_EQ(outcome, answering ? "done" : "share away");
      EXPECT_GE(failed, answering ? 8 : 1);
    }
  }
}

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

// Machines that book without pause, each through an open file of its own, into records 1 to 49 (the
// 50th belongs to no pupil). A booking that fails, which would end a pupil's program, is counted.
class Room {
public:
  Room(const char* file, int machines) {
    for (int machine = 0; machine < machines; ++machine)
      machines_.emplace_back([this, file, machine] {
        RecordFile records(file, 10);
        for (int n = 0; !stop_; ++n) {
          try {
            records.update(1 + (machine * 7 + n) % 49, [](Bytes& r) { ++r[0]; });
            ++booked_;
          } catch (const rt::Failure&) {
            ++failed_;
          }
        }
      });
  }
  ~Room() { stop(); }
  void bookAtLeast(int more) const {
    const int until = booked_ + more;
    while (booked_ < until) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void stop() {
    stop_ = true;
    for (std::thread& t : machines_)
      if (t.joinable()) t.join();
  }
  int booked() const { return booked_; }
  int failed() const { return failed_; }

private:
  std::vector<std::thread> machines_;
  std::atomic<bool> stop_{false};
  std::atomic<int> booked_{0};
  std::atomic<int> failed_{0};
};

// Writers that never pause always hold some record; the clearing still gets the whole file, because
// new writes wait while it is wanted.
TEST_F(ServerCalls, AClearingGetsItsFileWhileARoomBooksWithoutPause) {
  const ServerLag lag(std::chrono::microseconds(300));  // every lock is held across a few slow calls
  fs::create_directories(c() / "QX" / "RFnBack");
  Room room(kFile, 8);
  room.bookAtLeast(100);
  bool moved = false;
  const int failure = failureNumber([&] { moved = records::backUp(kFile, "c:\\QX\\RFnBack\\KA11.RF"); });
  room.stop();
  EXPECT_EQ(failure, 0);
  EXPECT_TRUE(moved);
  EXPECT_EQ(room.failed(), 0);
  // What was booked went either into the backup or into the new file: every count is there.
  EXPECT_EQ(countsIn({c() / "QX" / "RFnBack" / "KA11.RF", c() / "QX" / "RFn" / "KA11.RF"}), room.booked() % 256);
}

// A machine hangs in the middle of a booking and keeps its record locked for longer than a clearing
// tries to have the file. The clearing gives up, moves nothing and says the file is in use; the room's
// bookings have only waited, before, while and after it tried.
TEST_F(ServerCalls, AClearingThatCannotHaveItsFileCostsNoBooking) {
  const LockRetryForTests shortRetry(300);
  const ServerLag lag(std::chrono::microseconds(300));
  fs::create_directories(c() / "QX" / "RFnBack");
  const fs::path records = c() / "QX" / "RFn" / "KA11.RF";
  const int hungMachine = ::open(records.c_str(), O_RDWR);
  ASSERT_GE(hungMachine, 0);
  Room room(kFile, 16);
  {
    const RangeLock hung(hungMachine, RangeLock::Exclusive, 490, 10, "hung machine");  // record 50
    room.bookAtLeast(100);
    // Two teachers clear the unit at the same moment.
    std::atomic<int> inUse{0};
    const auto clearing = [&] {
      try {
        records::backUp(kFile, "c:\\QX\\RFnBack\\KA11.RF");
      } catch (const rt::Failure& f) {
        inUse += heldElsewhere(f);
      }
    };
    std::thread other(clearing);
    clearing();
    other.join();
    EXPECT_EQ(inUse, 2);
    room.bookAtLeast(100);
  }
  ::close(hungMachine);
  room.stop();
  EXPECT_EQ(room.failed(), 0);
  EXPECT_FALSE(fs::exists(c() / "QX" / "RFnBack" / "KA11.RF"));
  EXPECT_EQ(countsIn({records}), room.booked() % 256);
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
    // Reading needs no lock to be kept, a record or a block of them.
    EXPECT_EQ(file.read(2), Bytes(10, '\0'));
    EXPECT_EQ(file.readRange(1, 4), std::vector<Bytes>(4, Bytes(10, '\0')));
  }
}

}  // namespace
}  // namespace sora::test
