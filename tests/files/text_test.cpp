// Text files: CP932 with CR LF on disk, lines and list items in the program, whole-file replacement
// and locked appending.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/temp_drive.h"
#include "platform/files/calls.h"
#include "platform/files/failures.h"
#include "platform/files/locks.h"
#include "platform/files/reads.h"
#include "platform/files/writes.h"
#include "runtime/cp932.h"

namespace sora::test {
namespace {

using namespace platform::files;
namespace err = rt::err;

using Lines = std::vector<std::string>;

using TextFiles = TempDrive;

TEST_F(TextFiles, WritesCp932WithCrLfAndReadsItBack) {
  const Lines lines = {"漢字", "面積 5㎡", "ｶﾅ", "表,ソ", "", "abc"};
  writeLines("c:\\name.txt", lines);
  EXPECT_EQ(readRaw(c() / "name.txt"),
            "\x8a\xbf\x8e\x9a\r\n"
            "\x96\xca\x90\xcf 5\x87\x75\r\n"
            "\xb6\xc5\r\n"
            "\x95\x5c,\x83\x5c\r\n"
            "\r\n"
            "abc\r\n");
  EXPECT_EQ(readLines("c:\\NAME.TXT"), lines);
}

TEST_F(TextFiles, ReadingAcceptsEveryLineEndAndAnEndOfFileMark) {
  struct Case {
    std::string raw;
    Lines lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"last line without an end", {"last line without an end"}},
      {"a\r\n\x1a", {"a"}},
      {"\x8a\xbf\n\xb6\xc5", {"漢", "ｶﾅ"}},
  };
  for (const Case& c : cases) {
    writeRaw(this->c() / "t.txt", c.raw);
    EXPECT_EQ(readLines("c:\\t.txt"), c.lines) << c.raw;
  }
}

// A list's items as the name list is read: the file's lines, each cut into its items.
Lines itemsOf(std::string_view winPath) {
  Lines items;
  const std::optional<Lines> lines = readLinesWithin(winPath, 1000);
  for (const std::string& line : lines.value()) {
    const Lines ofLine = lineItems(line);
    items.insert(items.end(), ofLine.begin(), ofLine.end());
  }
  return items;
}

// An item in quotes, as a spreadsheet saves a cell, is read whole, commas too, without its quotes and
// with a doubled quote as one; what follows its closing quote up to the next comma is no part of it,
// and one never closed runs to the line's end.
TEST_F(TextFiles, ItemsEndAtCommasAndLineEndsWithoutTheirLeadingBlanks) {
  struct Case {
    std::string raw;
    Lines items;
  };
  const Case cases[] = {
      {"", {}},
      {"  a, b ,c\r\n", {"a", "b ", "c"}},
      {"10101=\x8e\x52\x93\x63,\x89\xd4\x8e\x71\r\n", {"10101=山田", "花子"}},
      {"x=1,\r\ny=2", {"x=1", "", "y=2"}},
      {"\t\"a,b\"", {"a,b"}},
      {"\"x \"\"y\"\"\" tail,z\r\n\"\",\"\"\"\"", {"x \"y\"", "z", "", "\""}},
      {"\"open,ended", {"open,ended"}},
      {"a\"b,c", {"a\"b", "c"}},
      {"one\r\n\r\ntwo", {"one", "", "two"}},
  };
  for (const Case& c : cases) {
    writeRaw(this->c() / "name.txt", c.raw);
    EXPECT_EQ(itemsOf("c:\\name.txt"), c.items) << c.raw;
  }
}

TEST_F(TextFiles, WritingReplacesTheWholeOldFileUnderItsOwnSpelling) {
  writeRaw(c() / "QX" / "MENU.INI", std::string(500, 'x'));
  writeLines("c:\\qx\\menu.ini", {"[基本設定]"});
  EXPECT_EQ(readRaw(c() / "QX" / "MENU.INI"), "[\x8a\xee\x96\x7b\x90\xdd\x92\xe8]\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(c() / "QX"), fs::directory_iterator()), 1);
}

TEST_F(TextFiles, WritingIntoAMissingFolderIsNotFound) {
  EXPECT_EQ(failureNumber([] { writeLines("c:\\QX\\menu.ini", {"a"}); }), err::kNotFound);
  EXPECT_EQ(failureNumber([] { appendLines("c:\\REC\\1-1.txt", {"a"}); }), err::kNotFound);
}

// A write that breaks off half way (here: the file size limit) must leave the old file whole.
TEST_F(TextFiles, AFailedWriteLeavesTheOldFileIntact) {
  writeLines("c:\\menu.ini", {"old"});
  int number = 0;
  {
    const FileSizeLimit full(64);
    number = failureNumber([] { writeLines("c:\\menu.ini", Lines(20, "a line that is too long")); });
  }

  EXPECT_EQ(number, err::kDiskFull);
  EXPECT_EQ(readRaw(c() / "menu.ini"), "old\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(c()), fs::directory_iterator()), 1) << "temporary file left";
}

TEST_F(TextFiles, WritingIntoAReadOnlyFolderIsAccessDeniedAndKeepsTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
  writeLines("c:\\menu.ini", {"old"});
  fs::permissions(c(), fs::perms::owner_read | fs::perms::owner_exec);
  const int number = failureNumber([] { writeLines("c:\\menu.ini", {"new"}); });
  fs::permissions(c(), fs::perms::owner_all);
  EXPECT_EQ(number, err::kAccessDenied);
  EXPECT_EQ(readRaw(c() / "menu.ini"), "old\r\n");
}

TEST_F(TextFiles, AppendingAddsLinesAndCreatesTheFile) {
  fs::create_directories(c() / "REC");
  appendLines("c:\\rec\\1-1.txt", {"１年１組", "a"});
  appendLines("c:\\REC\\1-1.TXT", {"b"});
  EXPECT_EQ(readRaw(c() / "REC" / "1-1.txt"), "\x82\x50\x94\x4e\x82\x50\x91\x67\r\na\r\nb\r\n");
}

// Another machine (here: another open file of this process) holds the file: the append gives up
// with 75 after its retries instead of waiting for ever, and writes nothing.
TEST_F(TextFiles, AppendingToAFileHeldElsewhereIsAccessDenied) {
  writeRaw(c() / "log.txt", "held\r\n");
  const int fd = ::open((c() / "log.txt").c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  int number = 0;
  {
    const platform::files::LockRetryForTests shortRetry(50);
    RangeLock held(fd, RangeLock::Exclusive, 0, 0, "test");
    number = failureNumber([] { appendLines("c:\\log.txt", {"late"}); });
  }
  ::close(fd);
  EXPECT_EQ(number, err::kAccessDenied);
  EXPECT_EQ(readRaw(c() / "log.txt"), "held\r\n");
  appendLines("c:\\log.txt", {"now"});
  EXPECT_EQ(readRaw(c() / "log.txt"), "held\r\nnow\r\n");
}

// A hand-edited file may hold a line longer than its format: such a line is left out and its number
// noted, without ever being kept whole in the program.
TEST_F(TextFiles, LinesLongerThanTheLimitAreLeftOutAndCounted) {
  writeRaw(c() / "n.txt", "short\r\n" + std::string(300, 'x') + "\r\nab,cd\n" + std::string(20, 'y') + "\r" +
                              std::string(21, 'z'));
  const LimitedLines got = *readLinesWithin("c:\\n.txt", 1000, 20);
  EXPECT_EQ(got.lines, (Lines{"short", "ab,cd", std::string(20, 'y')}));
  EXPECT_EQ(got.tooLong, (std::vector<size_t>{2, 5}));
  EXPECT_EQ(lineItems(" ab, cd,"), (Lines{"ab", "cd", ""}));
  // Limits count CP932 bytes: ten kanji are twenty.
  writeRaw(c() / "k.txt", rt::toCp932("一二三四五六七八九十") + "\r\n" + rt::toCp932("一二三四五六七八九十一"));
  EXPECT_EQ(readLinesWithin("c:\\k.txt", 1000, 20)->tooLong, (std::vector<size_t>{2}));
}

// A disk that fills while a line is appended: the line is there whole or not at all, and the next
// line starts on a line of its own even after a writer that left half a line.
TEST_F(TextFiles, AnAppendThatRunsOutOfRoomAddsNothing) {
  writeRaw(c() / "log.txt", "first\r\n");
  int number = 0;
  {
    const FileSizeLimit full(7 + 10);  // room for ten bytes of the line
    number = failureNumber([] { appendLines("c:\\log.txt", {"a line longer than the room left"}); });
  }
  EXPECT_EQ(number, err::kDiskFull);
  EXPECT_EQ(readRaw(c() / "log.txt"), "first\r\n");

  writeRaw(c() / "log.txt", "first\r\ntorn");
  appendLines("c:\\log.txt", {"next"});
  EXPECT_EQ(readRaw(c() / "log.txt"), "first\r\ntorn\r\nnext\r\n");
}

// A link planted in a shared folder would turn an append into a write anywhere: it is refused.
TEST_F(TextFiles, AppendingThroughALinkIsRefused) {
  writeRaw(root_ / "elsewhere.txt", "untouched");
  fs::create_symlink(root_ / "elsewhere.txt", c() / "log.txt");
  std::string detail;
  try {
    appendLines("c:\\log.txt", {"line"});
  } catch (const rt::Failure& f) {
    detail = f.detail();
  }
  EXPECT_NE(detail.find("link"), std::string::npos) << detail;
  fs::create_symlink(root_ / "missing.txt", c() / "dangling.txt");
  EXPECT_EQ(failureNumber([] { appendLines("c:\\dangling.txt", {"line"}); }), err::kAccessDenied);
  EXPECT_EQ(readRaw(root_ / "elsewhere.txt"), "untouched");
  EXPECT_FALSE(fs::exists(root_ / "missing.txt"));
}

// A file of the records folder is never written through a link planted at its name, be the link
// dangling or not: the write is refused with the link's message and the link's target keeps what it
// held. The user's own settings file keeps following its link.
TEST_F(TextFiles, WritingWithoutLinksRefusesALinkWhereTheSettingsFollowIt) {
  writeRaw(root_ / "elsewhere.txt", "untouched");
  fs::create_symlink(root_ / "elsewhere.txt", c() / "name.txt");
  fs::create_symlink(root_ / "missing.txt", c() / "password.txt");
  for (const char* name : {"c:\\name.txt", "c:\\password.txt"}) {
    SCOPED_TRACE(name);
    bool refused = false;
    try {
      writeLinesWithoutLink(name, {"written"});
    } catch (const rt::Failure& f) {
      refused = refusedAsLink(f);
      EXPECT_NE(f.detail().find("is a link"), std::string::npos) << f.detail();
    }
    EXPECT_TRUE(refused);
  }
  EXPECT_EQ(readRaw(root_ / "elsewhere.txt"), "untouched");
  EXPECT_FALSE(fs::exists(root_ / "missing.txt"));
  EXPECT_TRUE(fs::is_symlink(c() / "name.txt"));
  EXPECT_TRUE(fs::is_symlink(c() / "password.txt"));
  EXPECT_EQ(std::distance(fs::directory_iterator(c()), fs::directory_iterator()), 2) << "temporary file left";

  fs::create_symlink(root_ / "elsewhere.txt", c() / "menu.ini");
  writeLines("c:\\menu.ini", {"settings"});
  EXPECT_TRUE(fs::is_symlink(c() / "menu.ini"));
  EXPECT_EQ(readRaw(root_ / "elsewhere.txt"), "settings\r\n");

  // A pipe planted there is no file of the program's either: it stays, nothing replaces it.
  ASSERT_EQ(::mkfifo((c() / "pipe.txt").c_str(), 0600), 0);
  EXPECT_EQ(failureNumber([] { writeLinesWithoutLink("c:\\pipe.txt", {"written"}); }), err::kAccessDenied);
  EXPECT_TRUE(fs::is_fifo(c() / "pipe.txt"));
}

// The user's own file follows a link to a file, never to a pipe or a device: a pipe at its name, or
// where its link leads, is refused and stays as it was (a device would be taken from the machine),
// and nothing is left beside it.
TEST_F(TextFiles, WritingTheUsersOwnFileReplacesNoPipeNorWhatALinkLeadsTo) {
  fs::create_directories(root_ / "elsewhere");
  ASSERT_EQ(::mkfifo((root_ / "elsewhere" / "pipe").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((c() / "pipe.ini").c_str(), 0600), 0);
  fs::create_symlink(root_ / "elsewhere" / "pipe", c() / "menu.ini");
  for (const char* name : {"c:\\pipe.ini", "c:\\menu.ini"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(failureNumber([&] { writeLines(name, {"settings"}); }), err::kAccessDenied);
  }
  EXPECT_TRUE(fs::is_fifo(c() / "pipe.ini"));
  EXPECT_TRUE(fs::is_symlink(c() / "menu.ini"));
  EXPECT_TRUE(fs::is_fifo(root_ / "elsewhere" / "pipe"));
  EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "elsewhere"), fs::directory_iterator()), 1);
}

// A small file is read no further than it may reach: a longer one gives nothing, without being read,
// however long it is; a link, a folder or a pipe at its name is refused, never waited for.
TEST_F(TextFiles, ReadingWithinALimitStopsAtTheLimit) {
  writeRaw(c() / "short.txt", "one\r\ntwo\r\n");
  EXPECT_EQ(readLinesWithin("c:\\short.txt", 10), (Lines{"one", "two"}));
  EXPECT_EQ(readLinesWithin("c:\\short.txt", 9), std::nullopt);
  writeRaw(c() / "long.txt", "one\r\n");
  fs::resize_file(c() / "long.txt", uint64_t(1) << 30);  // sparse: nothing of it is written
  const CallCounts before = fileSystemCalls();
  EXPECT_EQ(readLinesWithin("c:\\long.txt", 400), std::nullopt);
  EXPECT_LE((fileSystemCalls() - before).of(CallKind::Read), 1u);

  fs::create_symlink(c() / "short.txt", c() / "link.txt");
  fs::create_directories(c() / "folder.txt");
  ASSERT_EQ(::mkfifo((c() / "pipe.txt").c_str(), 0600), 0);
  for (const char* name : {"c:\\link.txt", "c:\\folder.txt", "c:\\pipe.txt"})
    EXPECT_EQ(failureNumber([&] { readLinesWithin(name, 400); }), err::kAccessDenied) << name;
  EXPECT_EQ(failureNumber([] { readLinesWithin("c:\\none.txt", 400); }), err::kNotFound);
}

// The user's own file is read through a link, as it is written through one, and by the same bounds:
// a link to a pipe, a device or a folder is refused without waiting, a link to a file longer than
// allowed gives nothing without reading it, and a line longer than a line may be is left out.
TEST_F(TextFiles, ReadingTheUsersOwnFileWithinALimitFollowsALinkToAFileOnly) {
  writeRaw(root_ / "settings.txt", "one\r\n" + std::string(30, 'x') + "\r\nthree");
  fs::create_symlink(root_ / "settings.txt", c() / "own.txt");
  const std::optional<LimitedLines> read = readOwnLinesWithin("c:\\own.txt", 100, 20);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->lines, (Lines{"one", "three"}));
  EXPECT_EQ(read->tooLong, std::vector<size_t>{2});

  writeRaw(root_ / "long.txt", "one\r\n");
  fs::resize_file(root_ / "long.txt", uint64_t(1) << 30);
  fs::create_symlink(root_ / "long.txt", c() / "long.txt");
  const CallCounts before = fileSystemCalls();
  EXPECT_EQ(readOwnLinesWithin("c:\\long.txt", 400, 20), std::nullopt);
  EXPECT_EQ((fileSystemCalls() - before).of(CallKind::Read), 0u);

  ASSERT_EQ(::mkfifo((root_ / "pipe").c_str(), 0600), 0);
  fs::create_directories(root_ / "folder");
  for (const fs::path& to : {root_ / "pipe", fs::path("/dev/zero"), root_ / "folder"}) {
    SCOPED_TRACE(to);
    fs::remove(c() / "to.txt");
    fs::create_symlink(to, c() / "to.txt");
    EXPECT_EQ(failureNumber([] { readOwnLinesWithin("c:\\to.txt", 400, 20); }), err::kAccessDenied);
  }
  fs::create_symlink(root_ / "missing.txt", c() / "dangling.txt");
  EXPECT_EQ(failureNumber([] { readOwnLinesWithin("c:\\dangling.txt", 400, 20); }), err::kNotFound);
}

}  // namespace
}  // namespace sora::test
