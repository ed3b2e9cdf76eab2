// The name list's text form, both ways.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/calls.h"
#include "platform/files/reads.h"
#include "record_screens/name_transfer.h"
#include "record_screens/pupil_records.h"
#include "records/layout.h"
#include "runtime/cp932.h"
#include "support/planted.h"
#include "support/records_fixture.h"

namespace sora::test {
namespace {

using records::session;

class NameListFile : public RecordsTest {
protected:
  NameListFile() { session().SAVED_FONT_SIZE = 32; }  // the records menu is open
  std::filesystem::path nameFile() const { return qx() / "name.RF"; }
  std::filesystem::path nameText() const { return qx() / "name.txt"; }
  void writeText(const std::string& utf8) {
    const std::string cp = rt::toCp932(utf8);
    writeBytes(nameText(), Bytes(cp.begin(), cp.end()));
  }
  std::vector<std::string> textLines() { return platform::files::readLines("c:\\QX\\name.txt"); }
  records::NameRecord nameAt(int64_t r) {
    return records::decodeNameRecord(recordOf(readBytes(nameFile()), r, 20));
  }
  records::ImportCount import(const std::string& text) {
    writeText(text);
    return record_screens::NAMEIMPORT0();
  }
};

TEST_F(NameListFile, ImportStoresEveryGoodLineAndCountsTheBadOnes) {
  const records::ImportCount n = import(
      "年組番 名前(８字)+延長時間(半角)\r\n"
      "10101=やまだ+30\r\n"
      "１０１０２＝ＳＡＴＯ\r\n"
      "10103=AB+12\r\n"
      "70101=bad grade\r\n"
      "12101=bad class\r\n"
      "10150=spare record\r\n"
      "10104=too long+40000\r\n"
      "=nokey\r\n"
      "10105=すずき,はなこ\r\n"
      "20149=last line without CR LF");
  EXPECT_EQ(n.taken, 5);
  EXPECT_EQ(n.skipped, 5);
  EXPECT_EQ(nameAt(1), (records::NameRecord{"やまだ" + std::string(12, ' '), 30}));
  EXPECT_EQ(nameAt(2).name, "ＳＡＴＯ" + std::string(10, ' '));
  EXPECT_EQ(nameAt(3), (records::NameRecord{"AB+12" + std::string(13, ' '), 0})) << "a + in the first four bytes";
  EXPECT_EQ(nameAt(4), records::decodeNameRecord(records::blankNameRecord()));
  EXPECT_EQ(nameAt(5).name, "すずき" + std::string(12, ' '));
  EXPECT_EQ(nameAt(99).name, "last line without ");
  EXPECT_EQ(readBytes(nameFile()).size(), 100u * 20);
  EXPECT_EQ(w.screen().textAt(2, 8, 18), "取込 5行  除外 5行");
}

// A four-byte name with extra time comes back as it went out.
TEST_F(NameListFile, AShortNameWithExtraTimeIsSplitAsTheRenameSplitsIt) {
  import("10101=けん+30\r\n10102=ab+30\r\n10103=A+BCD+30\r\n");
  EXPECT_EQ(nameAt(1), (records::NameRecord{"けん" + std::string(14, ' '), 30}));
  EXPECT_EQ(nameAt(2), (records::NameRecord{"ab+30" + std::string(13, ' '), 0}));
  EXPECT_EQ(nameAt(3), (records::NameRecord{"A+BCD" + std::string(13, ' '), 30}));
}

// A line longer than a name list line can be is not read: the lines around it are, and the screen
// says how many were too long.
TEST_F(NameListFile, ALineLongerThanTheFormatIsLeftOutWithAMessage) {
  std::string huge = "10102=" + std::string(100000, 'x');
  for (int i = 0; i < 1000; ++i) huge += ",10103=y";
  const records::ImportCount n = import("10101=a\r\n" + huge + "\r\n10104=b\r\n");
  EXPECT_EQ(n.taken, 2);
  EXPECT_EQ(n.skipped, 1);
  EXPECT_EQ(nameAt(2).name, std::string(18, ' '));
  EXPECT_EQ(nameAt(3).name, std::string(18, ' '));
  EXPECT_EQ(nameAt(4).name.substr(0, 1), "b");
  EXPECT_NE(w.screen().rowText(9).find("長すぎます"), std::string::npos) << w.screen().rowText(9);
}

TEST_F(NameListFile, ImportLeavesUnnamedRecordsAndAppliesRepeatedKeysInOrder) {
  import("10101=a\r\n10102=bbbb+5\r\n");
  import("10102=c\r\n10102=dddd+7\r\n");
  EXPECT_EQ(nameAt(1).name.substr(0, 1), "a");
  EXPECT_EQ(nameAt(2), (records::NameRecord{"dddd" + std::string(14, ' '), 7}));
}

TEST_F(NameListFile, AMissingTextIsAMessage) {
  const records::ImportCount n = record_screens::NAMEIMPORT0();
  EXPECT_FALSE(n.found);
  EXPECT_NE(w.screen().rowText(5).find("はありません"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(nameFile()));
}

TEST_F(NameListFile, ExportWritesHeaderAndEveryPupilRecord) {
  shared::vars().PUPIL_NO = 3;
  session().NEW_NAME = "はなこ+30";
  ASSERT_TRUE(record_screens::NAMESTORE0());
  session().GRADE = "2";
  shared::vars().PUPIL_NO = 49;
  session().NEW_NAME = "じろう";
  ASSERT_TRUE(record_screens::NAMESTORE0());
  record_screens::NAMEEXPORT0();
  const std::vector<std::string> lines = textLines();
  ASSERT_EQ(lines.size(), 99u);
  EXPECT_EQ(lines[0], records::kNameListHeader);
  EXPECT_EQ(lines[1], "10101=");
  EXPECT_EQ(lines[3], "10103=はなこ+30");
  EXPECT_EQ(lines[49], "10149=");
  EXPECT_EQ(lines[50], "20101=");
  EXPECT_EQ(lines[98], "20149=じろう");
  const Bytes raw = readBytes(nameText());
  EXPECT_EQ(std::string(raw.end() - 2, raw.end()), "\r\n");
}

TEST_F(NameListFile, ExportThenImportGivesBackTheSameFile) {
  for (const auto& [pupil, text] : std::vector<std::pair<int, std::string>>{
           {1, "AB+30"}, {2, "+45"}, {3, "やまだ たろう"}, {4, "ｻﾄｳ+-10"}, {5, "ＡＢ+14443"},
           {6, "けん+30"}, {7, "A+B"}, {8, "C++"}, {9, "ＡＢ＋"}, {10, "A+BCD+30"}}) {
    shared::vars().PUPIL_NO = static_cast<int16_t>(pupil);
    session().NEW_NAME = text;
    ASSERT_TRUE(record_screens::NAMESTORE0()) << text;
  }
  const Bytes before = readBytes(nameFile());
  record_screens::NAMEEXPORT0();
  std::filesystem::remove(nameFile());
  const records::ImportCount n = record_screens::NAMEIMPORT0();
  EXPECT_EQ(n.taken, 49);
  EXPECT_EQ(n.skipped, 0);
  EXPECT_EQ(readBytes(nameFile()), before);
}

// A name file of every class's blocks, each pupil with a name as long as the field and an extra time
// as long as it is written (the spare records blank): the list holds it whole and the import, which
// takes no longer list, gives back the same file.
TEST_F(NameListFile, ANameFileAsLongAsTheListHoldsExportsAndImportsBack) {
  Bytes before;
  for (int64_t r = 1; r <= records::kNameListRecords; ++r) {
    char number[8];
    std::snprintf(number, sizeof number, "%04d", int(r % 10000));
    const auto extra = static_cast<int16_t>(r % 3 == 0 ? 0 : r % 3 == 1 ? -14683 : r);
    const Bytes record = r % records::kBlockRecords == 0
                             ? records::blankNameRecord()
                             : records::encodeNameRecord(std::string(number) + "やまだはなこん", extra);
    before.insert(before.end(), record.begin(), record.end());
  }
  ASSERT_EQ(int64_t(before.size()), records::kLongestNameFile);
  writeBytes(nameFile(), before);
  record_screens::NAMEEXPORT0();
  ASSERT_TRUE(std::filesystem::exists(nameText()));
  EXPECT_LE(std::filesystem::file_size(nameText()), records::kLongestNameList);
  const std::vector<std::string> lines = textLines();
  ASSERT_EQ(lines.size(), 1u + size_t(records::kGrades * records::kClasses * records::kPupilsPerClass));
  EXPECT_EQ(lines.back(), "62049=5999やまだはなこん+5999") << "the last pupil of class 20, grade 6";
  std::filesystem::remove(nameFile());
  const records::ImportCount n = record_screens::NAMEIMPORT0();
  EXPECT_EQ(n.taken, records::kGrades * records::kClasses * records::kPupilsPerClass);
  EXPECT_EQ(n.skipped, 0);
  EXPECT_EQ(readBytes(nameFile()), before);
}

TEST_F(NameListFile, ThePromptRunsTheTransferOnlyOnFive) {
  session().TRANSFER_MODE = "-";
  w.host.type("0\r");
  record_screens::NAMEXFER0();
  EXPECT_FALSE(std::filesystem::exists(nameText()));
  EXPECT_EQ(w.screen().textAt(2, 1, 32), "名前記録をテキストname.txtに出力");
  w.host.type("5\r");
  record_screens::NAMEXFER0();
  EXPECT_TRUE(std::filesystem::exists(nameText()));

  session().TRANSFER_MODE = "+";
  writeText("10107=いまい\r\n");
  w.host.type("\x1b");
  record_screens::NAMEXFER0();
  EXPECT_EQ(nameAt(7).name, std::string(18, ' '));
  w.host.type("5\r");
  record_screens::NAMEXFER0();
  EXPECT_EQ(nameAt(7).name, "いまい" + std::string(12, ' '));
}

// What may stand at name.txt instead of a name list: a link (to a list, to a device or nowhere), a
// folder, a pipe, or a file longer than the longest list. The transfer that meets it neither reads
// nor writes through it, never waits at it and never reads a file whole: the screen says which file
// and what stands there, and that no name changed or nothing was written, until a key; the program
// goes on in the records menu.
class NameListInTheWay : public NameListFile {
protected:
  NameListInTheWay() {  // the records menu's window
    w.pf().setDrawingSize(800, 600);
    w.pf().setFontSize(16);
  }
  enum Planted { LinkToList, LinkToDevice, Dangling, Folder, Pipe, Huge };
  struct Case {
    Planted planted;
    std::string said;
  };
  void plant(Planted planted) {
    std::filesystem::remove_all(nameText());
    switch (planted) {
      case LinkToList: std::filesystem::create_symlink(qx() / "teachers.txt", nameText()); break;
      case LinkToDevice: std::filesystem::create_symlink("/dev/zero", nameText()); break;
      case Dangling: std::filesystem::create_symlink(qx() / "missing.txt", nameText()); break;
      case Folder: std::filesystem::create_directories(nameText()); break;
      case Pipe: ASSERT_EQ(::mkfifo(nameText().c_str(), 0600), 0); break;
      case Huge:
        writeText("10101=やまだ\r\n");
        std::filesystem::resize_file(nameText(), records::kLongestNameList + 1);
        break;
    }
  }
};

TEST_F(NameListInTheWay, AnImportTakesNoNameFromWhatIsNoNameListAndSaysWhatStandsThere) {
  writeBytes(qx() / "teachers.txt", Bytes{'1', '0', '1', '0', '1', '=', 'x'});
  const Case cases[] = {
      {LinkToList, "リンクです"},    {LinkToDevice, "リンクです"}, {Dangling, "リンクです"},
      {Folder, "フォルダです"},      {Pipe, "パイプか装置です"},
      {Huge, "長すぎます(" + std::to_string(records::kLongestNameList) + "バイトまで)"},
  };
  const EndsWithin bounded;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said + " " + std::to_string(c.planted));
    plant(c.planted);
    w.host.type("\r");
    const platform::files::CallCounts before = platform::files::fileSystemCalls();
    EXPECT_NO_THROW(record_screens::NAMEIMPORT0());
    w.keepScreen("name-list-not-imported");
    EXPECT_EQ((platform::files::fileSystemCalls() - before).of(platform::files::CallKind::Read), 0u);
    EXPECT_TRUE(w.host.scriptEmpty()) << "the message waits for a key";
    EXPECT_EQ(w.screen().rowText(5), "  c:\\QX\\name.txt は " + c.said);
    EXPECT_EQ(w.screen().rowText(8), "  名前記録は 何も 変えていません");
    EXPECT_FALSE(std::filesystem::exists(nameFile()));
  }
  EXPECT_FALSE(std::filesystem::exists(qx() / "missing.txt"));
}

TEST_F(NameListInTheWay, AnExportWritesNothingWhereSomethingElseThanAFileStands) {
  writeBytes(qx() / "teachers.txt", Bytes{'t'});
  const Case cases[] = {
      {LinkToList, "リンクです"}, {Dangling, "リンクです"}, {Folder, "フォルダです"}, {Pipe, "パイプか装置です"}};
  const EndsWithin bounded;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said + " " + std::to_string(c.planted));
    plant(c.planted);
    w.host.type("\r");
    EXPECT_NO_THROW(record_screens::NAMEEXPORT0());
    w.keepScreen("name-list-not-exported");
    EXPECT_TRUE(w.host.scriptEmpty()) << "the message waits for a key";
    EXPECT_EQ(w.screen().rowText(5), "  c:\\QX\\name.txt は " + c.said);
    EXPECT_EQ(w.screen().rowText(8), "  何も 書いていません");
    EXPECT_FALSE(std::filesystem::exists(nameFile())) << "the name file is not even opened";
    EXPECT_FALSE(std::filesystem::is_regular_file(std::filesystem::symlink_status(nameText())));
  }
  EXPECT_EQ(readBytes(qx() / "teachers.txt"), Bytes{'t'});
  EXPECT_FALSE(std::filesystem::exists(qx() / "missing.txt"));
}

// A name file longer than the blocks of every class (a record past them, or a file of a gigabyte)
// holds what no name list can: the export does not read it, writes no name.txt, and says on the screen
// how long it is and how long it may be, until a key.
TEST_F(NameListInTheWay, AnExportRefusesANameFileLongerThanTheListHoldsWithoutReadingIt) {
  for (const int64_t bytes : {records::kLongestNameFile + 1, int64_t(1) << 30}) {
    SCOPED_TRACE(bytes);
    std::filesystem::remove(nameText());
    writeBytes(nameFile(), records::encodeNameRecord("やまだ", 0));
    std::filesystem::resize_file(nameFile(), uintmax_t(bytes));
    w.host.type("\r");
    // The reads of a file's bytes: a folder listed to look a name up without regard to case reads its
    // entries between its opening and its closing, and those are not counted.
    uint64_t reads = 0;
    {
      using platform::files::CallKind;
      bool listing = false;
      const platform::files::CallWatchForTests watch([&](CallKind kind) {
        if (kind == CallKind::Listing || kind == CallKind::Close) listing = kind == CallKind::Listing;
        if (kind == CallKind::Read && !listing) ++reads;
      });
      EXPECT_NO_THROW(record_screens::NAMEEXPORT0());
    }
    w.keepScreen("name-file-too-long");
    EXPECT_EQ(reads, 0u) << "nothing of the name file is read";
    EXPECT_TRUE(w.host.scriptEmpty()) << "the message waits for a key";
    EXPECT_EQ(w.screen().rowText(5), "  c:\\QX\\name.RF は 長すぎます(" +
                                         std::to_string(records::kLongestNameFile) + "バイトまで)");
    EXPECT_EQ(w.screen().rowText(6), "  いまは " + std::to_string(bytes) + "バイトです");
    EXPECT_EQ(w.screen().rowText(8), "  何も 書いていません");
    EXPECT_FALSE(std::filesystem::exists(nameText()));
    EXPECT_EQ(int64_t(std::filesystem::file_size(nameFile())), bytes) << "nor is the name file changed";
  }
}

}  // namespace
}  // namespace sora::test
