// Record files: counting, reading and writing records, growth that never blanks a record, and the
// locked read-modify-write of one record. Two RecordFile objects on one file stand for two machines.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "files/temp_drive.h"
#include "platform/files/calls.h"
#include "platform/files/failures.h"
#include "platform/files/locks.h"
#include "platform/recordfile.h"
#include "records/layout.h"

namespace sora::test {
namespace {

using platform::Bytes;
using platform::RecordFile;
namespace err = rt::err;

Bytes filled(size_t n, uint8_t value) { return Bytes(n, value); }

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

using RecordFiles = TempDrive;

TEST_F(RecordFiles, OpeningCreatesAnEmptyFileInAFolderFoundInAnyCase) {
  fs::create_directories(c() / "QX" / "RFn");
  RecordFile file("c:\\qx\\Rfn\\KA11.RF", 10);
  EXPECT_EQ(file.recordCount(), 0);
  EXPECT_TRUE(fs::exists(c() / "QX" / "RFn" / "KA11.RF"));
  EXPECT_EQ(std::distance(fs::directory_iterator(c() / "QX"), fs::directory_iterator()), 1);
}

TEST_F(RecordFiles, OpeningFailuresCarryTheirNumbers) {
  EXPECT_EQ(failureNumber([] { RecordFile("c:\\QX\\Rfn\\KA11.RF", 10); }), err::kNotFound);
  EXPECT_EQ(failureNumber([] { RecordFile("k:\\QX\\Rfn\\KA11.RF", 10); }), err::kNoDrive);
  fs::create_directories(c() / "QX");
  EXPECT_EQ(failureNumber([] { RecordFile("c:\\QX", 10); }), err::kAccessDenied);
}

// Opened only to read, as on a share that takes no writes: nothing is made or grown; the records the
// file holds read as they stand, those past its end (all of them, when there is no file) as the blank
// record of the growth asked for; a write is refused as the share read-only; a link is refused as
// every opening refuses it.
TEST_F(RecordFiles, OpenedForReadingReadsBlankRecordsPastItsEndAndWritesNothing) {
  fs::create_directories(c() / "QX" / "RFn");
  writeRaw(c() / "QX" / "RFn" / "KA11.RF", "AAAAAAAAAABBBBB");
  const Bytes blank = text("----------");
  for (const char* path : {"c:\\QX\\RFn\\KA11.RF", "c:\\QX\\RFn\\KA12.RF"}) {
    SCOPED_TRACE(path);
    const bool there = std::string(path).ends_with("KA11.RF");
    RecordFile file(path, 10, RecordFile::ForReading{});
    file.growTo(4, blank);
    EXPECT_EQ(file.recordCount(), 4);
    EXPECT_EQ(file.knownRecordCount(), 4);
    const std::vector<Bytes> all = file.readRange(1, 4);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0], there ? text("AAAAAAAAAA") : blank);
    EXPECT_EQ(all[1], there ? (Bytes{'B', 'B', 'B', 'B', 'B', 0, 0, 0, 0, 0}) : blank) << "a record held in part reads zero-padded";
    EXPECT_EQ(all[3], blank);
    EXPECT_EQ(file.read(3), blank);
    EXPECT_EQ(failureNumber([&] { file.read(5); }), err::kReadFault);
    EXPECT_EQ(failureNumber([&] { file.write(1, blank); }), err::kWriteProtected);
    EXPECT_EQ(failureNumber([&] { file.update(1, [](Bytes&) {}); }), err::kWriteProtected);
  }
  EXPECT_EQ(readRaw(c() / "QX" / "RFn" / "KA11.RF"), "AAAAAAAAAABBBBB");
  EXPECT_FALSE(fs::exists(c() / "QX" / "RFn" / "KA12.RF"));
  fs::create_symlink(c() / "QX" / "RFn" / "KA11.RF", c() / "QX" / "RFn" / "KA13.RF");
  EXPECT_EQ(failureNumber([] { RecordFile("c:\\QX\\RFn\\KA13.RF", 10, RecordFile::ForReading{}); }),
            err::kAccessDenied);
}

// Record files lie in a folder every machine writes into: a link planted there is refused, and no
// record is ever written through it.
TEST_F(RecordFiles, ALinkIsRefusedAndNothingIsWrittenThroughIt) {
  writeRaw(root_ / "elsewhere", "untouched");
  fs::create_directories(c() / "QX" / "RFn");
  fs::create_symlink(root_ / "elsewhere", c() / "QX" / "RFn" / "KA11.RF");
  fs::create_symlink(root_ / "missing", c() / "QX" / "RFn" / "KA12.RF");
  for (const char* path : {"c:\\QX\\RFn\\KA11.RF", "c:\\QX\\RFn\\KA12.RF"}) {
    std::string detail;
    try {
      RecordFile file(path, 10);
      file.write(1, filled(10, 0x41));
    } catch (const rt::Failure& f) {
      detail = f.detail();
      EXPECT_EQ(f.number(), err::kAccessDenied);
    }
    EXPECT_NE(detail.find("link"), std::string::npos) << path;
  }
  EXPECT_EQ(readRaw(root_ / "elsewhere"), "untouched");
  EXPECT_FALSE(fs::exists(root_ / "missing"));
}

TEST_F(RecordFiles, TheCountRoundsAPartialLastRecordUp) {
  const std::pair<size_t, int64_t> cases[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {20, 2}, {25, 3}};
  for (auto [bytes, count] : cases) {
    writeRaw(c() / "n.RF", std::string(bytes, 'x'));
    EXPECT_EQ(RecordFile("c:\\n.rf", 10).recordCount(), count) << bytes;
  }
}

TEST_F(RecordFiles, ReadingPastTheEndIsAReadFault) {
  writeRaw(c() / "n.RF", "0123456789abcde");
  RecordFile file("c:\\n.RF", 10);
  EXPECT_EQ(file.read(1), text("0123456789"));
  EXPECT_EQ(file.read(2), text(std::string("abcde") + std::string(5, '\0')));
  EXPECT_EQ(failureNumber([&] { file.read(3); }), err::kReadFault);
  EXPECT_EQ(failureNumber([&] { file.read(0); }), err::kInvalidArgument);
  EXPECT_EQ(failureNumber([&] { file.readRange(1, 3); }), err::kReadFault);
}

TEST_F(RecordFiles, WritingPastTheEndExtendsTheFileWithZeroRecords) {
  RecordFile file("c:\\n.RF", 4);
  file.write(3, text("abcdef"));
  file.write(1, text("z"));
  EXPECT_EQ(file.recordCount(), 3);
  EXPECT_EQ(readRaw(c() / "n.RF"), std::string("z\0\0\0\0\0\0\0abcd", 12));
}

TEST_F(RecordFiles, RangesAndWholeFilesReadInOrder) {
  writeRaw(c() / "n.RF", "aaabbbcccdd");
  RecordFile file("c:\\n.RF", 3);
  EXPECT_EQ(file.readRange(2, 3), (std::vector<Bytes>{text("bbb"), text("ccc")}));
  EXPECT_TRUE(file.readRange(3, 2).empty());
  EXPECT_EQ(file.readAll(),
            (std::vector<Bytes>{text("aaa"), text("bbb"), text("ccc"), text(std::string("dd\0", 3))}));
  EXPECT_TRUE(RecordFile("c:\\empty.RF", 3).readAll().empty());
}

TEST_F(RecordFiles, GrowingAppendsBlanksOnlyPastTheRealEnd) {
  RecordFile file("c:\\n.RF", 10);
  file.write(1, filled(10, 1));
  file.write(2, filled(10, 2));
  file.write(3, filled(10, 3));
  file.growTo(2, filled(10, 0xEE));
  EXPECT_EQ(file.recordCount(), 3);
  file.growTo(5, filled(10, 0xEE));
  EXPECT_EQ(file.readAll(), (std::vector<Bytes>{filled(10, 1), filled(10, 2), filled(10, 3), filled(10, 0xEE),
                                                filled(10, 0xEE)}));
}

TEST_F(RecordFiles, GrowingKeepsAPartialLastRecordAndCompletesItWithZeros) {
  writeRaw(c() / "n.RF", "0123456789abcde");
  RecordFile file("c:\\n.RF", 10);
  file.growTo(3, text("----------"));
  EXPECT_EQ(readRaw(c() / "n.RF"), std::string("0123456789abcde\0\0\0\0\0----------", 30));
}

// Machine B grows the file and writes a record after machine A opened it: A's growth must look at
// the real end, not at what it saw when it opened the file.
TEST_F(RecordFiles, GrowingNeverBlanksWhatAnotherMachineWrote) {
  RecordFile a("c:\\KA11.RF", 10);
  RecordFile b("c:\\ka11.rf", 10);
  EXPECT_EQ(a.recordCount(), 0);
  b.growTo(50, filled(10, 0));
  b.write(7, filled(10, 7));
  a.growTo(50, filled(10, 0));
  a.growTo(100, filled(10, 0));
  EXPECT_EQ(a.read(7), filled(10, 7));
  EXPECT_EQ(a.recordCount(), 100);
}

// The disk runs full in the middle of a record while the file grows (here: the file size limit): the
// failure is 67 and the file keeps the length it had, a whole number of records, so that the next
// growth starts where a record starts. A file that held nothing before is gone again.
TEST_F(RecordFiles, AGrowthThatRunsOutOfRoomLeavesTheFileAsItWas) {
  struct Case {
    const char* how;
    size_t before;  // the bytes the file held; 0: there was no file
    std::function<void(RecordFile&)> grow;
    bool serverKeepsOpenFiles = false;  // a server with Windows share modes removes no open file
  };
  const Case cases[] = {
      {"growth", 500, [](RecordFile& f) { f.growTo(100, filled(10, ' ')); }},
      {"update past the end", 500, [](RecordFile& f) { f.update(100, [](Bytes& r) { r.assign(10, 'U'); }); }},
      {"write past the end", 500, [](RecordFile& f) { f.write(51, filled(10, 'W')); }},
      {"first growth of a new file", 0, [](RecordFile& f) { f.growTo(50, filled(10, ' ')); }},
      {"first growth where the server removes no open file", 0, [](RecordFile& f) { f.growTo(50, filled(10, ' ')); },
       true},
      {"first write where the server removes no open file", 0, [](RecordFile& f) { f.write(3, filled(10, 'W')); },
       true},
  };
  const fs::path path = c() / "n.RF";
  for (const Case& k : cases) {
    SCOPED_TRACE(k.how);
    fs::remove(path);
    if (k.before > 0) writeRaw(path, std::string(k.before, 'r'));
    int number = 0;
    {
      const FileSizeLimit full(k.before + 5);
      std::optional<platform::files::ShareFaultForTests> keepsOpenFiles;
      if (k.serverKeepsOpenFiles) keepsOpenFiles.emplace(platform::files::Fault::Busy, EBUSY);
      RecordFile file("c:\\n.RF", 10);
      number = failureNumber([&] { k.grow(file); });
    }
    EXPECT_EQ(number, err::kDiskFull);
    if (k.before > 0)
      EXPECT_EQ(fs::file_size(path), k.before);
    else
      EXPECT_FALSE(fs::exists(path)) << "nothing written leaves no file";
    RecordFile("c:\\n.RF", 10).growTo(60, filled(10, ' '));
    EXPECT_EQ(fs::file_size(path), 600u);
  }
}

// What opening a record file comes to for a user without privileges (root writes wherever a mode
// says no), in a child process: kReadOnly where the share's trouble is read-only, kRefusedFile or
// kRefusedFolder where this user may not write the file or its folder (the one named), else the
// failure's number (0 when it opened).
constexpr int kReadOnly = 100;
constexpr int kRefusedFile = 102;
constexpr int kRefusedFolder = 103;
int openedAsUser(const char* path) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(99);
    int code = 0;
    try {
      RecordFile file(path, 10);
    } catch (const platform::files::ShareTrouble& f) {
      code = f.trouble() == platform::files::Trouble::ReadOnly ? kReadOnly : 101;
    } catch (const platform::files::Refused& f) {
      const std::string folder = std::string(path).substr(0, std::string(path).rfind('\\'));
      code = f.deed() != platform::files::Deed::Write ? 104 : f.name() == path ? kRefusedFile : f.name() == folder ? kRefusedFolder : 105;
    } catch (const rt::Failure& f) {
      code = f.number();
    }
    ::_exit(code);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A server that keeps a share read-only refuses every write as access refused (EACCES), as a file
// refused to one user is: a file or a folder whose own mode refuses this user is named as what
// refuses, and only a folder that takes no new file though its mode lets this user write it is told
// read-only; the probe that finds it out leaves nothing behind.
TEST_F(RecordFiles, AWriteRefusedIsTheShareReadOnlyOnlyWhereItsFolderTakesNoNewFile) {
  writeRaw(c() / "QX" / "RFn" / "KA11.RF", std::string(500, ' '));
  writeRaw(c() / "QX" / "kept" / "KA11.RF", std::string(500, ' '));
  const auto mode = [](const fs::path& p, fs::perms perms) { fs::permissions(p, perms); };
  for (const fs::path& folder : {root_, c(), c() / "QX"}) mode(folder, fs::perms(0755));
  mode(c() / "QX" / "RFn", fs::perms(0777));
  mode(c() / "QX" / "RFn" / "KA11.RF", fs::perms(0444));
  mode(c() / "QX" / "kept", fs::perms(0555));
  mode(c() / "QX" / "kept" / "KA11.RF", fs::perms(0444));
  struct Case {
    const char* what;
    const char* path;
    int outcome;
  };
  const Case cases[] = {
      {"one file refused in a folder that takes files", "c:\\QX\\RFn\\KA11.RF", kRefusedFile},
      {"a file of a folder that takes no new file", "c:\\QX\\kept\\KA11.RF", kRefusedFile},
      {"a new file in a folder that takes none", "c:\\QX\\kept\\KA12.RF", kRefusedFolder},
  };
  for (const Case& k : cases) EXPECT_EQ(openedAsUser(k.path), k.outcome) << k.what;
  for (const fs::path& folder : {c() / "QX" / "RFn", c() / "QX" / "kept"})
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << folder;

  // The share refusing every write, the probe too: the record files' failure is the share's.
  for (const int refused : {EACCES, EPERM}) {
    const platform::files::ShareFaultForTests readOnly(platform::files::Fault::ReadOnly, refused);
    std::optional<platform::files::Trouble> trouble;
    int number = 0;
    try {
      RecordFile("c:\\QX\\RFn\\KA13.RF", 10);
    } catch (const platform::files::ShareTrouble& f) {
      trouble = f.trouble();
      number = f.number();
    }
    EXPECT_EQ(trouble, platform::files::Trouble::ReadOnly) << refused;
    EXPECT_EQ(number, err::kAccessDenied) << refused;
  }
  EXPECT_FALSE(fs::exists(c() / "QX" / "RFn" / "KA13.RF"));
  mode(c() / "QX" / "kept", fs::perms(0755));
}

TEST_F(RecordFiles, UpdateChangesOnlyWhatItsChangeTouches) {
  RecordFile a("c:\\n.RF", 10);
  RecordFile b("c:\\n.RF", 10);
  a.write(2, text("AAAAAAAAAA"));
  b.write(2, text("BBBBBBBBBB"));
  a.update(2, [](Bytes& r) { records::putInt16(r, 8, -2); });
  EXPECT_EQ(b.read(2), text("BBBBBBBB\xFF\xFE"));
  EXPECT_EQ(a.recordCount(), 2);
  EXPECT_EQ(a.read(1), filled(10, 0));
}

TEST_F(RecordFiles, UpdatePastTheEndStartsFromBlankRecords) {
  RecordFile file("c:\\n.RF", 4);
  file.update(3, [](Bytes& r) { r[0] = '#'; }, text("    "));
  EXPECT_EQ(readRaw(c() / "n.RF"), "        #   ");
  file.update(5, [](Bytes& r) { r.push_back('!'); });
  EXPECT_EQ(readRaw(c() / "n.RF"), std::string("        #   \0\0\0\0\0\0\0\0", 20));
}

// While another machine holds one record, the others stay free, and the held one gives up with 75
// after the retries instead of waiting for ever.
TEST_F(RecordFiles, AHeldRecordIsAccessDeniedWhileOthersStayFree) {
  RecordFile file("c:\\n.RF", 10);
  file.growTo(3, filled(10, 0));
  const int fd = ::open((c() / "n.RF").c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  int number = 0;
  {
    const platform::files::LockRetryForTests shortRetry(50);
    platform::files::RangeLock held(fd, platform::files::RangeLock::Exclusive, 10, 10, "test");
    file.update(1, [](Bytes& r) { r[0] = 1; });
    file.write(3, filled(10, 3));
    number = failureNumber([&] { file.update(2, [](Bytes& r) { r[0] = 2; }); });
  }
  ::close(fd);
  EXPECT_EQ(number, err::kAccessDenied);
  EXPECT_EQ(file.read(1)[0], 1);
  EXPECT_EQ(file.read(2)[0], 0);
  EXPECT_EQ(file.read(3), filled(10, 3));
}

// Writers that never pause, each holding its record while it writes it in two halves, as a machine of
// this version or of the one before locks and writes a record: between them some record of the block
// is held at every moment. A reader of the whole block gets each read while they write, and every
// record it gives back is whole: never half of one write and half of the next, nor a half written.
TEST_F(RecordFiles, ABlockIsReadWholeRecordByRecordWhileWritersNeverPause) {
  constexpr int kRecords = 49;
  constexpr int kWriters = 6;
  RecordFile reader("c:\\n.RF", 10);
  reader.growTo(kRecords, filled(10, 0));
  std::atomic<bool> stop{false};
  std::atomic<int> rounds{0}, refused{0};
  std::vector<std::thread> writers;
  for (int m = 0; m < kWriters; ++m)
    writers.emplace_back([&, m] {
      const int fd = ::open((c() / "n.RF").c_str(), O_RDWR);
      refused += failureNumber([&] {
        for (uint8_t v = 1; !stop; ++v, ++rounds) {
          for (int r = 1 + m; r <= kRecords; r += kWriters) {
            const platform::files::RangeLock held(fd, platform::files::RangeLock::Exclusive, (r - 1) * 10, 10, "writer");
            const Bytes half = filled(5, v);
            (void)!::pwrite(fd, half.data(), 5, (r - 1) * 10);
            std::this_thread::yield();
            (void)!::pwrite(fd, half.data(), 5, (r - 1) * 10 + 5);
          }
        }
      }) != 0;
      ::close(fd);
    });
  while (rounds < 10 * kWriters && refused == 0) std::this_thread::yield();  // all of them writing
  int torn = 0;
  for (int read = 0; read < 200; ++read) {
    std::vector<Bytes> block;
    const int number = failureNumber([&] { block = reader.readRange(1, kRecords); });
    if (number != 0) {
      ADD_FAILURE() << "read " << read << " failed with " << number;
      break;
    }
    for (const Bytes& r : block) torn += std::count(r.begin(), r.end(), r[0]) != 10;
  }
  stop = true;
  for (std::thread& w : writers) w.join();
  EXPECT_EQ(torn, 0) << "records read half-written";
  EXPECT_EQ(refused, 0) << "writers kept from their records past the lock retry";
}

// A block whose first record another machine keeps (a booking that takes long) is read in parts side
// by side: the records of the other parts are read while the first part still waits for its record,
// whose bytes are read only once they are free. Read one part after the other, the block would keep
// the held record waited for alone, and the other parts' tries would never come (the record is let go
// here only once three threads have asked for locks): it fails as held past the retry.
TEST_F(RecordFiles, ABlockHeldInPartIsReadInPartsSideBySide) {
  constexpr int kRecords = 49;
  Bytes all;
  {
    RecordFile file("c:\\n.RF", 10);
    for (int r = 1; r <= kRecords; ++r) file.write(r, filled(10, uint8_t(r)));
  }
  const int other = ::open((c() / "n.RF").c_str(), O_RDWR);
  ASSERT_GE(other, 0);
  std::optional<platform::files::RangeLock> kept;
  kept.emplace(other, platform::files::RangeLock::Exclusive, 0, 10, "another machine");
  std::mutex mutex;
  std::vector<std::thread::id> askers;
  {
    const platform::files::CallWatchForTests watch([&](platform::files::CallKind kind) {
      if (kind != platform::files::CallKind::Lock) return;
      std::lock_guard lock(mutex);
      if (std::find(askers.begin(), askers.end(), std::this_thread::get_id()) == askers.end())
        askers.push_back(std::this_thread::get_id());
      if (askers.size() == 3 && kept) {
        struct flock free {};
        free.l_type = F_UNLCK;
        free.l_whence = SEEK_SET;
        free.l_len = 10;
        ::fcntl(other, F_OFD_SETLK, &free);  // not through the files layer, which this watch watches
      }
    });
    RecordFile reader("c:\\n.RF", 10, RecordFile::ForReading{});
    EXPECT_EQ(failureNumber([&] { reader.readSpanAndClose(1, kRecords, all); }), 0);
  }
  kept.reset();
  ::close(other);
  EXPECT_GE(askers.size(), 3u);
  ASSERT_EQ(all.size(), size_t(kRecords) * 10);
  for (int r = 1; r <= kRecords; ++r)
    EXPECT_EQ(Bytes(all.begin() + (r - 1) * 10, all.begin() + r * 10), filled(10, uint8_t(r))) << r;
}

}  // namespace
}  // namespace sora::test
