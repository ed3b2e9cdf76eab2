// Windows paths through the drive table: splitting, case-insensitive look-up, refused paths, and the
// folder and file operations with their error numbers.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>

#include "files/temp_drive.h"
#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/moves.h"
#include "platform/files/paths.h"
#include "platform/files/reads.h"
#include "runtime/cp932.h"

namespace sora::test {
namespace {

using namespace platform::files;
namespace err = rt::err;

using Split = std::vector<std::string>;

TEST(SplitPath, SeparatorsAndRepeatsAndTrailingFolder) {
  struct Case {
    std::string path;
    Split parts;
  };
  // Runs of separators collapse and a trailing one adds no part, so "c:\QX\\box\" gives three
  // parts. A leading separator adds no empty part either: "\Rfn\KA11.RF" starts with a folder
  // name, which shows that the path names no drive. Separators alone give the same empty list as
  // empty text.
  const Case cases[] = {
      {"c:\\QX\\menu.ini", {"c:", "QX", "menu.ini"}},
      {"c:\\QX\\\\box\\", {"c:", "QX", "box"}},
      {"\\Rfn\\KA11.RF", {"Rfn", "KA11.RF"}},
      {"d:/kpw/QX", {"d:", "kpw", "QX"}},
      {"\\\\", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(splitPath(c.path), c.parts) << c.path;
}

// 表, ソ and 能 end in the byte 0x5C in CP932, the byte of "\".
TEST(SplitPath, NeverSplitsADoubleByteCharacterWhoseSecondByteIsTheSeparator) {
  EXPECT_EQ(splitPath("c:\\表\\ソフト\\能力.txt"), (Split{"c:", "表", "ソフト", "能力.txt"}));
  EXPECT_EQ(splitPath("表ソ能"), Split{"表ソ能"});
}

TEST(SplitPath, TextReadFromCp932BytesSplitsOnlyAtRealSeparators) {
  // c:\表\ソフト\能.txt: six bytes 0x5C, of which three are separators.
  const std::string cp932 = "c:\\\x95\x5c\\\x83\x5c\x83\x74\x83\x67\\\x94\x5c.txt";
  // Guards the test data: 95 5C, 83 5C and 94 5C each hold one such byte, and the three real
  // separators make six. With a mistyped escape the split below could pass without meeting the
  // hard case.
  ASSERT_EQ(std::count(cp932.begin(), cp932.end(), '\\'), 6);
  EXPECT_EQ(splitPath(rt::fromCp932(cp932)), (Split{"c:", "表", "ソフト", "能.txt"}));
}

using Resolve = TempDrive;

TEST_F(Resolve, FindsAFileWrittenInAnyLetterCase) {
  writeRaw(c() / "BOX" / "pi.wav", "x");
  // The expected path is the spelling on disk, not the one asked for. The second spelling has no
  // drive letter and still has to land on drive c.
  for (const char* path : {"c:\\BOX\\pi.wav", "\\box\\PI.WAV", "C:\\Box\\Pi.Wav", "c:/box/pi.WAV"})
    EXPECT_EQ(resolve(path), c() / "BOX" / "pi.wav") << path;
}

TEST_F(Resolve, MatchesExistingFoldersAndKeepsMissingPartsAsWritten) {
  fs::create_directories(c() / "QX" / "RFn");
  // Each part is matched on its own: qx becomes QX and Rfn becomes RFn, while KA11.RF matches
  // nothing and stays as written. Below a missing part, as in New\Deeper, there is nothing left to
  // match.
  EXPECT_EQ(resolve("c:\\qx\\Rfn\\KA11.RF"), c() / "QX" / "RFn" / "KA11.RF");
  EXPECT_EQ(resolve("c:\\qx\\Rfn\\New\\Deeper"), c() / "QX" / "RFn" / "New" / "Deeper");
}

TEST_F(Resolve, PrefersTheExactSpellingWhenSeveralEntriesDifferOnlyInCase) {
  // The two names are separate files only on a case-sensitive file system, which this test needs.
  writeRaw(c() / "a.txt", "lower");
  writeRaw(c() / "A.TXT", "upper");
  EXPECT_EQ(resolve("c:\\a.txt"), c() / "a.txt");
  EXPECT_EQ(resolve("c:\\A.TXT"), c() / "A.TXT");
  // A.txt is the exact spelling of neither file, and a folder lists its entries in no fixed order,
  // so either match is accepted.
  const fs::path either = resolve("c:\\A.txt");
  EXPECT_TRUE(either == c() / "a.txt" || either == c() / "A.TXT") << either;
}

TEST_F(Resolve, DriveLettersInEitherCaseAndPathsWithoutADrive) {
  const fs::path d = mapDrive('D');
  EXPECT_EQ(resolve("d:\\kpw"), d / "kpw");
  EXPECT_EQ(resolve("D:\\kpw"), d / "kpw");
  EXPECT_EQ(resolve("\\Rfn\\x"), c() / "Rfn" / "x");
  // A drive with nothing after it is the drive's own folder.
  EXPECT_EQ(resolve("c:"), c());
}

TEST_F(Resolve, DotsStayInsideTheDrive) {
  fs::create_directories(c() / "QX" / "box");
  // Comparing fs::path values compares their parts and never asks the disk, so a result still
  // holding ".." would fail here even though it leads to the same file.
  EXPECT_EQ(resolve("c:\\QX\\box\\..\\menu.ini"), c() / "QX" / "menu.ini");
  EXPECT_EQ(resolve("c:\\QX\\.\\box"), c() / "QX" / "box");
}

TEST_F(Resolve, RefusedPathsCarryTheirErrorNumbers) {
  mapDrive('e');
  fs::remove(root_ / "e");  // mapped, but its folder is gone: a share that is not mounted
  struct Case {
    std::string path;
    int number;
  };
  // Trouble with the drive (unmapped, folder gone, not a letter, a server path with either slash)
  // has one number, and a malformed path another. Climbing is counted from the drive's folder: in
  // "c:\QX\..\..\x" the first ".." undoes QX and the second would leave the drive. A colon is
  // refused anywhere but after the drive letter.
  const Case cases[] = {
      {"z:\\QX\\menu.ini", err::kNoDrive},
      {"e:\\QX\\menu.ini", err::kNoDrive},
      {"1:\\QX", err::kNoDrive},
      {"\\\\server\\share\\QX\\menu.ini", err::kNoDrive},
      {"//server/share/QX", err::kNoDrive},
      {"c:\\..\\etc\\passwd", err::kBadName},
      {"c:\\QX\\..\\..\\x", err::kBadName},
      {"..\\x", err::kBadName},
      {"c:\\a|b", err::kBadName},
      {"c:\\QX\\a:b", err::kBadName},
      {"c:\\what?", err::kBadName},
      {"", err::kBadName},
  };
  for (const Case& c : cases) EXPECT_EQ(failureNumber([&] { resolve(c.path); }), c.number) << c.path;
}

// The settings search goes on past 63 and 72 but stops at anything else, so these numbers matter.
TEST_F(Resolve, MissingFilesAreNotFoundAndMissingDrivesAreNoDrive) {
  // Here the folder QX is missing too, not just the file, and the number is still that of a
  // missing file.
  EXPECT_EQ(failureNumber([] { readLines("c:\\QX\\menu.ini"); }), err::kNotFound);
  EXPECT_EQ(failureNumber([] { readLines("d:\\QX\\menu.ini"); }), err::kNoDrive);
  EXPECT_EQ(failureNumber([] { readLines("\\\\server\\QX\\menu.ini"); }), err::kNoDrive);
  EXPECT_EQ(failureNumber([] { fileLength("c:\\nothing"); }), err::kNotFound);
  EXPECT_EQ(failureNumber([] { removeFile("c:\\nothing"); }), err::kNotFound);
}

TEST(ErrorNumber, LinuxErrorsMapOntoTheProgramsNumbers) {
  // The numbers are written out rather than taken from rt::err, so that a changed constant cannot
  // change both sides of the comparison unnoticed.
  const std::pair<int, int> cases[] = {
      {ENOENT, 63}, {ENOTDIR, 63}, {EACCES, 75}, {EPERM, 75},  {EBUSY, 75},  {EAGAIN, 75},
      {EISDIR, 75}, {EROFS, 73},   {ENOSPC, 67}, {EDQUOT, 67}, {EIO, 67},    {EEXIST, 64},
      {EMFILE, 66}, {ENFILE, 66},  {ENOMEM, 7},  {EINVAL, 55}, {ENODEV, 72}, {ENXIO, 72},
      {ESTALE, 72}, {EPIPE, 27},   {EOPNOTSUPP, 28},           {ENAMETOOLONG, 55},
  };
  for (auto [linuxErrno, number] : cases) EXPECT_EQ(errorNumber(linuxErrno), number) << linuxErrno;
  // EIO depends on the direction: 67 in the general table, 54 when reading. ENOENT keeps 63 in
  // both.
  EXPECT_EQ(readErrorNumber(EIO), 54);
  EXPECT_EQ(readErrorNumber(ENOENT), 63);
}

using Folders = TempDrive;

TEST_F(Folders, MakeFolderFailsWhenItExistsOrItsParentIsMissing) {
  makeFolder("c:\\QX");
  EXPECT_TRUE(fs::is_directory(c() / "QX"));
  EXPECT_EQ(failureNumber([] { makeFolder("c:\\QX"); }), err::kAccessDenied);
  // On a case-sensitive disk a plain mkdir of "qx" would succeed beside QX; the look-up has to
  // find QX first and refuse.
  EXPECT_EQ(failureNumber([] { makeFolder("c:\\qx"); }), err::kAccessDenied);
  // Only the last folder of a path is made, never its missing parents.
  EXPECT_EQ(failureNumber([] { makeFolder("c:\\nothing\\box"); }), err::kNotFound);
  makeFolder("c:\\qx\\box");
  EXPECT_TRUE(fs::is_directory(c() / "QX" / "box"));
}

TEST_F(Folders, ExistenceTestsNeverFailForMissingThings) {
  writeRaw(c() / "QX" / "menu.ini", "x");
  EXPECT_TRUE(exists("c:\\qx\\MENU.INI"));
  EXPECT_TRUE(exists("c:\\qx"));
  EXPECT_TRUE(folderExists("c:\\QX\\"));
  EXPECT_FALSE(folderExists("c:\\QX\\menu.ini"));
  EXPECT_FALSE(exists("c:\\QX\\box"));
  EXPECT_FALSE(exists("c:\\nothing\\QX\\menu.ini"));
  EXPECT_FALSE(exists("q:\\QX\\menu.ini"));
  EXPECT_FALSE(folderExists("\\\\server\\share"));
  // False is the answer for something missing, be it file, parent, drive or server. A path that
  // climbs out of its drive is still a failure.
  EXPECT_EQ(failureNumber([] { exists("c:\\..\\x"); }), err::kBadName);
}

TEST_F(Folders, CopyOverwritesTheWholeTarget) {
  writeRaw(c() / "rec" / "BOX" / "pi.wav", "new");
  // The old content is longer on purpose: writing "new" over its start without cutting the rest
  // would leave "newer and longer".
  writeRaw(c() / "QX" / "box" / "PI.WAV", "older and longer");
  EXPECT_TRUE(copyFile("c:\\rec\\box\\pi.wav", "c:\\QX\\box\\pi.wav", 100));
  EXPECT_EQ(readRaw(c() / "QX" / "box" / "PI.WAV"), "new");
  // One entry means that the copy went into PI.WAV, with no second pi.wav beside it and no
  // temporary file left.
  EXPECT_EQ(std::distance(fs::directory_iterator(c() / "QX" / "box"), fs::directory_iterator()), 1);
}

TEST_F(Folders, FailedCopiesLeaveTheTargetAlone) {
  writeRaw(c() / "QX" / "box" / "bu.wav", "old");
  // In turn: a missing source, a folder as source, and a missing target folder. Only the first
  // names the existing bu.wav as target, so it is the one that could damage the content checked at
  // the end.
  EXPECT_EQ(failureNumber([] { (void)copyFile("c:\\rec\\box\\bu.wav", "c:\\QX\\box\\bu.wav", 100); }), err::kNotFound);
  EXPECT_EQ(failureNumber([] { (void)copyFile("c:\\QX\\box", "c:\\QX\\copy", 100); }), err::kAccessDenied);
  EXPECT_EQ(failureNumber([] { (void)copyFile("c:\\QX\\box\\bu.wav", "c:\\none\\bu.wav", 100); }), err::kNotFound);
  EXPECT_EQ(readRaw(c() / "QX" / "box" / "bu.wav"), "old");
}

TEST_F(Folders, LengthRemoveAndMove) {
  writeRaw(c() / "Rfn" / "KA11.RF", std::string(30, '\0'));
  writeRaw(c() / "Rfn" / "KA12.RF", "x");
  EXPECT_EQ(fileLength("c:\\RFN\\ka11.rf"), 30);
  // The target is looked up without regard to case, so ka12.rf collides with the existing KA12.RF.
  EXPECT_EQ(failureNumber([] { moveFile("c:\\Rfn\\KA11.RF", "c:\\rfn\\ka12.rf"); }), err::kExists);
  moveFile("c:\\Rfn\\KA11.RF", "c:\\Rfn\\KA11.bak");
  EXPECT_TRUE(fs::exists(c() / "Rfn" / "KA11.bak"));
  // The target's look-up finds the source itself, which must not count as a file in the way, and
  // the new name must be used as written rather than replaced by the spelling found.
  moveFile("c:\\Rfn\\ka12.rf", "c:\\Rfn\\ka12.rf");  // a change of case only
  EXPECT_TRUE(fs::exists(c() / "Rfn" / "ka12.rf"));
  EXPECT_FALSE(fs::exists(c() / "Rfn" / "KA12.RF"));
  // Folders move as well, and their content goes along: the file removed next is reached through
  // the new name.
  moveFile("c:\\rfn", "c:\\RFnBack");
  EXPECT_TRUE(fs::is_directory(c() / "RFnBack"));
  removeFile("c:\\rfnback\\KA11.BAK");
  EXPECT_FALSE(fs::exists(c() / "RFnBack" / "KA11.bak"));
  EXPECT_EQ(failureNumber([] { removeFile("c:\\RFnBack"); }), err::kAccessDenied);
}

// The environment variable documented for teachers: "letter=folder" entries separated by ";".
class DrivesFromEnvironment : public TempDrive {
protected:
  void SetUp() override {
    TempDrive::SetUp();
    // Copied into a string, since the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    if (const char* old = std::getenv("SORAMITO_DRIVES")) saved_ = old;
  }
  void TearDown() override {
    // The environment belongs to the whole process, so the value is put back for the tests that
    // follow.
    if (saved_)
      setenv("SORAMITO_DRIVES", saved_->c_str(), 1);
    else
      unsetenv("SORAMITO_DRIVES");
    TempDrive::TearDown();
  }
  // Empty when the variable was not set, which differs from being set to empty text: the first is
  // restored by unsetenv, the second by setenv.
  std::optional<std::string> saved_;
};

TEST_F(DrivesFromEnvironment, AddsReplacesAndIgnoresMalformedEntries) {
  // Accepted: a capital letter, spaces around "=", and a colon after the letter. Passed over
  // without stopping the entries behind them: "bad" without "=", "xy" with two letters, and the
  // empty entries at the end.
  const std::string spec = "d=" + (root_ / "d").string() + "; E = " + (root_ / "e").string() +
                           ";bad;xy=/tmp;f:=" + (root_ / "f").string() + ";;";
  setenv("SORAMITO_DRIVES", spec.c_str(), 1);
  DriveTable& table = DriveTable::instance();
  table.loadDefaults();
  EXPECT_EQ(table.folder('d'), root_ / "d");
  EXPECT_EQ(table.folder('e'), root_ / "e");
  EXPECT_EQ(table.folder('F'), root_ / "f");
  // The text names no c, so that drive falls back to the home folder.
  if (const char* home = std::getenv("HOME")) EXPECT_EQ(table.folder('c'), fs::path(home));
  // "xy=/tmp" must not be taken for drive x by its first letter.
  EXPECT_TRUE(table.folder('x').empty());
  EXPECT_TRUE(table.folder('g').empty());

  // Entries apply in order and the last one for a letter wins: d is first given a folder, then
  // "d=" with nothing behind it takes the drive away again. The entry for c replaces the home
  // folder.
  setenv("SORAMITO_DRIVES", ("c=" + c().string() + ";d=" + (root_ / "d").string() + ";d=").c_str(), 1);
  table.loadDefaults();
  EXPECT_EQ(table.folder('c'), c());
  EXPECT_TRUE(table.folder('d').empty());
}

}  // namespace
}  // namespace sora::test
