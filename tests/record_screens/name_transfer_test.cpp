// The name list's text form, both ways.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <ctime>
#include <fstream>
#include <sstream>

#include "menu_fixture.h"
#include "password_set.h"
#include "platform/files/calls.h"
#include "platform/files/reads.h"
#include "record_screens/assist.h"
#include "record_screens/name_transfer.h"
#include "records/layout.h"
#include "records_wait/pupil_records.h"
#include "runtime/cp932.h"
#include "runtime/text.h"
#include "support/planted.h"
#include "support/records_fixture.h"

namespace sora::test {
namespace {

using records::session;
using namespace std::string_literals;

class NameListFile : public RecordsTest {
protected:
  NameListFile() {  // the records menu is open, in its window
    session().SAVED_FONT_SIZE = 32;
    w.pf().setDrawingSize(800, 600);
    w.pf().setFontSize(16);
  }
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
  // The rows under the import's outcome that are not empty.
  std::vector<std::string> notesShown() {
    std::vector<std::string> rows;
    for (int row = 11; row < 28; ++row)
      if (!w.screen().rowText(row).empty()) rows.push_back(w.screen().rowText(row));
    return rows;
  }
};

TEST_F(NameListFile, ImportStoresEveryGoodLineAndSaysWhyEachBadOneIsExcluded) {
  w.host.after(30).type("\r");  // the notes stand until a key, however late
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
  EXPECT_EQ(nameAt(5).name, "すずき,はなこ" + std::string(5, ' ')) << "a comma after the key's = is the name's";
  EXPECT_EQ(nameAt(99).name, "last line without ");
  EXPECT_EQ(readBytes(nameFile()).size(), 100u * 20);
  EXPECT_EQ(w.screen().rowText(8), "  取込 5行  除外 5行");
  EXPECT_EQ(notesShown(), (std::vector<std::string>{
                              "  5行目 除外: 学年が 1～6では ありません",
                              "  6行目 除外: 組が 1～20では ありません",
                              "  7行目 除外: 番号が 1～49では ありません",
                              "  8行目 除外: 延長時間が -14683～14443では ありません",
                              "  9行目 除外: 年組番が 5けたの 数字では ありません",
                              "  (どの キーでも もどります)",
                          }));
  EXPECT_TRUE(w.host.scriptEmpty());
}

// A class moved up by changing the keys of a list that holds a line for every pupil, named or not:
// a key then stands twice, and a line without a name, wherever it stands, never blanks the name that
// another line gives. Of two lines that give names the last is taken. A key that only a line without
// a name gives is blanked, as that line says. The screen names every key that stood more than once,
// its lines and the one taken, besides the lines excluded.
TEST_F(NameListFile, ALineWithoutANameNeverBlanksTheNameAnotherLineGives) {
  w.host.type("\r");
  import("10105=もとの なまえ\r\n");
  w.host.type("\r");
  import("年組番 名前(８字)+延長時間(半角)\r\n"
         "10101=あかね\r\n"              // 2
         "10102=いちろう+30\r\n"         // 3
         "10103=さとう\r\n"              // 4
         "10104=\r\n"                    // 5
         "10105=\r\n"                    // 6
         "10101=\r\n"                    // 7
         "10102=\r\n"                    // 8
         "10103=さとみ\r\n"              // 9
         "10104=よしお\r\n"              // 10
         "70101=\r\n");                  // 11
  EXPECT_EQ(nameAt(1), (records::NameRecord{"あかね" + std::string(12, ' '), 0}));
  EXPECT_EQ(nameAt(2), (records::NameRecord{"いちろう" + std::string(10, ' '), 30}));
  EXPECT_EQ(nameAt(3).name, "さとみ" + std::string(12, ' '));
  EXPECT_EQ(nameAt(4).name, "よしお" + std::string(12, ' '));
  EXPECT_EQ(nameAt(5), records::decodeNameRecord(records::blankNameRecord()));
  EXPECT_EQ(w.screen().rowText(8), "  取込 5行  除外 1行  重複 4行");
  EXPECT_EQ(notesShown(), (std::vector<std::string>{
                              "  10101 が 2、7行目に: 2行目を 取込(あとの 行は 名前なし)",
                              "  10102 が 3、8行目に: 3行目を 取込(あとの 行は 名前なし)",
                              "  10103 が 4、9行目に: 9行目を 取込",
                              "  10104 が 5、10行目に: 10行目を 取込",
                              "  11行目 除外: 学年が 1～6では ありません",
                              "  (どの キーでも もどります)",
                          }));
  EXPECT_TRUE(w.host.scriptEmpty());
}

// However many lines give one key, its note stands in one row and names the line taken.
TEST_F(NameListFile, AKeyOnManyLinesIsSaidInOneRow) {
  std::string list;
  for (int i = 1; i <= 40; ++i) list += "10101=" + std::string(i == 40 ? "" : "ゆき" + std::to_string(i)) + "\r\n";
  w.host.type("\r");
  import(list);
  EXPECT_EQ(nameAt(1).name, "ゆき39" + std::string(12, ' '));
  const std::vector<std::string> notes = notesShown();
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_TRUE(notes[0].starts_with("  10101 が 1、2、3、")) << notes[0];
  EXPECT_TRUE(notes[0].ends_with("…行目に: 39行目を 取込(あとの 行は 名前なし)")) << notes[0];
  EXPECT_LE(rt::width(notes[0]), 78) << "within the transfer's screen";
}

// More notes than a page holds: a key shows the next page, "0" leaves them.
TEST_F(NameListFile, NotesBeyondAPageComeAKeyAtATime) {
  std::string list;
  for (int i = 1; i <= 20; ++i) list += "9010" + std::to_string(i % 10) + "=x\r\n";
  std::vector<std::vector<std::string>> pages;
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    pages.push_back(notesShown());
    if (pages.size() < 3) host.type(pages.size() == 1 ? "\x1f" : "\r");
  });
  import(list);
  w.host.setResponder({});
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_EQ(pages[0].size(), 16u);
  EXPECT_EQ(pages[0].front(), "  1行目 除外: 学年が 1～6では ありません");
  EXPECT_EQ(pages[0][14], "  15行目 除外: 学年が 1～6では ありません");
  EXPECT_EQ(pages[0].back(), "  (↓:つぎの ページ  ０:おわり)");
  EXPECT_EQ(pages[1], (std::vector<std::string>{"  16行目 除外: 学年が 1～6では ありません",
                                                "  17行目 除外: 学年が 1～6では ありません",
                                                "  18行目 除外: 学年が 1～6では ありません",
                                                "  19行目 除外: 学年が 1～6では ありません",
                                                "  20行目 除外: 学年が 1～6では ありません",
                                                "  (どの キーでも もどります)"}));
  pages.clear();
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    pages.push_back(notesShown());
    if (pages.size() == 1) host.type("0");
  });
  import(list);
  w.host.setResponder({});
  EXPECT_EQ(pages.size(), 1u) << "0 leaves the notes";
}

// A list as the editors of today and of old save it: Shift-JIS, UTF-8 with and without its mark,
// UTF-16 with its mark in either byte order. Each gives the same names, the first pupil's too, and the
// export writes them back in Shift-JIS.
TEST_F(NameListFile, AListSavedInUtf8OrUtf16IsReadAsTheTextItIs) {
  // The first line a pupil's: a mark before it is no part of his key.
  const std::string list = "10101=やまだ はなこ+30\r\n１０１０２＝ｻﾄｳ ｹﾝ\r\n10103=髙橋①～\r\n10104=ＡＢＣ\\¥";
  const auto utf16 = [](const std::string& utf8, bool littleEnd) {
    std::string out = littleEnd ? "\xFF\xFE" : "\xFE\xFF";
    size_t at = 0;
    while (at < utf8.size()) {
      char32_t c = rt::nextChar(utf8, at);
      std::vector<char16_t> units;
      if (c >= 0x10000) {
        c -= 0x10000;
        units = {char16_t(0xD800 + (c >> 10)), char16_t(0xDC00 + (c & 0x3FF))};
      } else {
        units = {char16_t(c)};
      }
      for (const char16_t u : units) {
        const char hi = char(u >> 8), lo = char(u & 0xFF);
        out += littleEnd ? std::string{lo, hi} : std::string{hi, lo};
      }
    }
    return out;
  };
  struct Saved {
    const char* form;
    std::string bytes;
  };
  const Saved forms[] = {{"Shift-JIS", rt::toCp932(list)},
                         {"UTF-8", list},
                         {"UTF-8 with its mark", "\xEF\xBB\xBF" + list},
                         {"UTF-16LE", utf16(list, true)},
                         {"UTF-16BE", utf16(list, false)}};
  for (const Saved& saved : forms) {
    SCOPED_TRACE(saved.form);
    std::filesystem::remove(nameFile());
    writeBytes(nameText(), Bytes(saved.bytes.begin(), saved.bytes.end()));
    w.host.type("\r");
    const records::ImportCount n = record_screens::NAMEIMPORT0();
    EXPECT_EQ(w.screen().rowText(8), "  取込 4行  除外 0行");
    EXPECT_EQ(n.taken, 4);
    EXPECT_EQ(nameAt(1), (records::NameRecord{"やまだ はなこ" + std::string(5, ' '), 30}));
    EXPECT_EQ(nameAt(2).name, "ｻﾄｳ ｹﾝ" + std::string(12, ' '));
    EXPECT_EQ(nameAt(3).name, "髙橋①～" + std::string(10, ' '));
    EXPECT_EQ(nameAt(4).name, "ＡＢＣ\\￥" + std::string(9, ' '));
  }
  w.host.type("\r");  // the list read is kept under its date
  record_screens::NAMEEXPORT0();
  std::string written =
      "年組番 名前(８字)+延長時間(半角)\r\n10101=やまだ はなこ+30\r\n10102=ｻﾄｳ ｹﾝ\r\n10103=髙橋①～\r\n"
      "10104=ＡＢＣ\\￥\r\n";
  for (int n = 5; n <= 49; ++n) written += std::to_string(10100 + n) + "=\r\n";
  const std::string back = rt::toCp932(written);
  EXPECT_EQ(readBytes(nameText()), Bytes(back.begin(), back.end())) << "written out in Shift-JIS";
}

// A name that the name file's Shift-JIS cannot hold is not stored with "?" in its place: its line is
// left out, and the screen names what it cannot hold. The other lines are stored.
TEST_F(NameListFile, ANameShiftJisCannotHoldIsLeftOutAndNamed) {
  const std::string list = "10101=やまだ\r\n10102=𠮷田 김\r\n10103=😀+30\r\n10104=すずき\r\n";
  writeBytes(nameText(), Bytes(list.begin(), list.end()));
  w.host.type("\r");
  const records::ImportCount n = record_screens::NAMEIMPORT0();
  EXPECT_EQ(n.taken, 2);
  EXPECT_EQ(nameAt(1).name, "やまだ" + std::string(12, ' '));
  EXPECT_EQ(nameAt(2), records::decodeNameRecord(records::blankNameRecord()));
  EXPECT_EQ(nameAt(3), records::decodeNameRecord(records::blankNameRecord()));
  EXPECT_EQ(nameAt(4).name, "すずき" + std::string(12, ' '));
  EXPECT_EQ(w.screen().rowText(8), "  取込 2行  除外 2行");
  EXPECT_EQ(notesShown(), (std::vector<std::string>{"  2行目 除外: 𠮷(U+20BB7) 김(U+AE40) は 名前記録に 書けない 字です",
                                                    "  3行目 除外: 😀(U+1F600) は 名前記録に 書けない 字です",
                                                    "  (どの キーでも もどります)"}));
}

// A file that is no text of those forms (a byte no form has where it stands; UTF-16 without its
// mark) is refused in one line, and the name file is left as it was.
TEST_F(NameListFile, AFileInNoFormOfTextIsRefusedAndNoNameChanges) {
  shared::vars().PUPIL_NO = 1;
  session().NEW_NAME = "もとの なまえ";
  ASSERT_TRUE(records_wait::NAMESTORE0());
  const Bytes before = readBytes(nameFile());
  const std::string cases[] = {
      "10101=やまだ\r\n10102=\x81 \r\n",                         // a Shift-JIS lead byte before a blank
      rt::toCp932("10101=やまだ\r\n") + "10102=\xE3\r\n",  // a lead byte of either before a line's end
      std::string("1\0" "0\0" "1\0" "0\0" "1\0" "=\0" "a\0", 14),  // UTF-16 without its mark
      "\xEF\xBB\xBF" "10101=\x82\xA0\r\n",                        // Shift-JIS after UTF-8's mark
      "\xFF\xFE" "1\0" "0\0" "\x00\xD8",                              // half a character of UTF-16
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes);
    writeBytes(nameText(), Bytes(bytes.begin(), bytes.end()));
    w.host.after(30).type("\r");
    record_screens::NAMEIMPORT0();
    EXPECT_TRUE(w.host.scriptEmpty()) << "the refusal stands until a key";
    EXPECT_EQ(w.screen().rowText(5), "  c:\\QX\\name.txt は Shift-JIS でも UTF-8 でも UTF-16 でも ありません");
    EXPECT_EQ(w.screen().rowText(8), "  名前記録は 何も 変えていません");
    EXPECT_EQ(w.screen().rowText(12), "  (どの キーでも もどります)") << "that a key leads back";
    EXPECT_EQ(readBytes(nameFile()), before);
  }
}

// A four-byte name with extra time comes back as it went out.
TEST_F(NameListFile, AShortNameWithExtraTimeIsSplitAsTheRenameSplitsIt) {
  w.host.type("\r");
  import("10101=けん+30\r\n10102=ab+30\r\n10103=A+BCD+30\r\n");
  EXPECT_EQ(nameAt(1), (records::NameRecord{"けん" + std::string(14, ' '), 30}));
  EXPECT_EQ(nameAt(2), (records::NameRecord{"ab+30" + std::string(13, ' '), 0}));
  EXPECT_EQ(nameAt(3), (records::NameRecord{"A+BCD" + std::string(13, ' '), 30}));
}

// A line longer than a name list line can be is not read: the lines around it are, and the screen
// says which line was too long; the lines after it keep their numbers.
TEST_F(NameListFile, ALineLongerThanTheFormatIsLeftOutWithAMessage) {
  std::string huge = "10102=" + std::string(100000, 'x');
  for (int i = 0; i < 1000; ++i) huge += ",10103=y";
  w.host.type("\r");
  const records::ImportCount n = import("10101=a\r\n" + huge + "\r\n10104=b\r\n12104=c\r\n");
  EXPECT_EQ(n.taken, 2);
  EXPECT_EQ(n.skipped, 2);
  EXPECT_EQ(nameAt(2).name, std::string(18, ' '));
  EXPECT_EQ(nameAt(3).name, std::string(18, ' '));
  EXPECT_EQ(nameAt(4).name.substr(0, 1), "b");
  EXPECT_EQ(notesShown(), (std::vector<std::string>{"  2行目 除外: 長すぎます(256バイトまで)",
                                                    "  4行目 除外: 組が 1～20では ありません",
                                                    "  (どの キーでも もどります)"}));
}

TEST_F(NameListFile, ImportLeavesUnnamedRecordsAndAppliesRepeatedKeysInOrder) {
  w.host.type("\r\r");
  import("10101=a\r\n10102=bbbb+5\r\n");
  import("10102=c\r\n10102=dddd+7\r\n");
  EXPECT_EQ(nameAt(1).name.substr(0, 1), "a");
  EXPECT_EQ(nameAt(2), (records::NameRecord{"dddd" + std::string(14, ' '), 7}));
}

// What the import did, or that there was no list, stands until a key and says so, however late the
// key comes.
TEST_F(NameListFile, WhatTheImportDidStandsUntilAKey) {
  w.host.after(30).type("\r");
  const records::ImportCount n = record_screens::NAMEIMPORT0();
  EXPECT_FALSE(n.found);
  EXPECT_TRUE(w.host.scriptEmpty()) << "the message waits for a key";
  EXPECT_EQ(w.screen().rowText(5), "  c:\\QX\\name.txtはありません");
  EXPECT_EQ(w.screen().rowText(12), "  (どの キーでも もどります)");
  EXPECT_FALSE(std::filesystem::exists(nameFile()));

  w.host.after(30).type("\r");
  import("10101=あかね\r\n");
  EXPECT_TRUE(w.host.scriptEmpty()) << "the count waits for a key";
  EXPECT_EQ(w.screen().rowText(8), "  取込 1行  除外 0行");
  EXPECT_EQ(w.screen().rowText(12), "  (どの キーでも もどります)");

  w.host.after(30).type("\r");
  record_screens::NAMEEXPORT0();
  EXPECT_TRUE(w.host.scriptEmpty()) << "the export waits for a key";
  EXPECT_EQ(w.screen().rowText(12), "  (どの キーでも もどります)");
}

// Every pupil record gives a line, one that holds neither a name nor an extra time too: a list whose
// keys are moved to the next grade then gives each class exactly the names it came with, its empty
// numbers empty.
TEST_F(NameListFile, ExportWritesHeaderAndALineForEveryPupilRecord) {
  shared::vars().PUPIL_NO = 3;
  session().NEW_NAME = "はなこ+30";
  ASSERT_TRUE(records_wait::NAMESTORE0());
  shared::vars().PUPIL_NO = 5;
  session().NEW_NAME = "    +20";  // no name, an extra time
  ASSERT_TRUE(records_wait::NAMESTORE0());
  session().GRADE = "2";
  shared::vars().PUPIL_NO = 49;
  session().NEW_NAME = "じろう";
  ASSERT_TRUE(records_wait::NAMESTORE0());
  session().GRADE = "3";
  shared::vars().PUPIL_NO = 1;
  session().NEW_NAME = "";
  ASSERT_TRUE(records_wait::NAMESTORE0());
  w.host.type("\r");
  record_screens::NAMEEXPORT0();
  const std::vector<std::string> lines = textLines();
  ASSERT_EQ(lines.size(), 1u + 3 * 49) << "the blocks of grades 1 to 3 of class 1, the spare records left out";
  EXPECT_EQ(lines[0], records::kNameListHeader);
  EXPECT_EQ(lines[1], "10101=");
  EXPECT_EQ(lines[3], "10103=はなこ+30");
  EXPECT_EQ(lines[5], "10105=    +20");
  EXPECT_EQ(lines[49], "10149=");
  EXPECT_EQ(lines[50], "20101=");
  EXPECT_EQ(lines[98], "20149=じろう");
  EXPECT_EQ(lines[99], "30101=");
  EXPECT_EQ(lines.back(), "30149=");
  const Bytes raw = readBytes(nameText());
  EXPECT_EQ(std::string(raw.end() - 2, raw.end()), "\r\n");
}

// The list an export replaces may be the teacher's own: it is kept under its dated name beside the
// new one, dated by when it was last written as an old backup is, and the screen says where until a
// key. A second one of the same moment takes the next dated name.
TEST_F(NameListFile, AnExportKeepsTheListItReplacesUnderItsDate) {
  shared::vars().PUPIL_NO = 3;
  session().NEW_NAME = "はなこ";
  ASSERT_TRUE(records_wait::NAMESTORE0());
  std::tm written{};
  written.tm_year = 2025 - 1900, written.tm_mon = 2, written.tm_mday = 14, written.tm_hour = 10, written.tm_min = 30;
  written.tm_isdst = -1;
  const utimbuf when{std::mktime(&written), std::mktime(&written)};
  const std::string teachers[] = {"10101=あかね\r\n10102=いちろう\r\n", "10101=あかね\r\n"};
  const std::string dated[] = {"name_20250314-103000.txt", "name_20250314-103000_2.txt"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(dated[i]);
    writeText(teachers[i]);
    ASSERT_EQ(::utime(nameText().c_str(), &when), 0);
    w.host.after(30).type("\r");
    record_screens::NAMEEXPORT0();
    EXPECT_TRUE(w.host.scriptEmpty()) << "where it went stands until a key, however late";
    EXPECT_EQ(w.screen().rowText(8), "  前の name.txt は c:\\QX\\" + dated[i] + " に のこしました");
    EXPECT_EQ(w.screen().rowText(12), "  (どの キーでも もどります)");
    const std::string kept = rt::toCp932(teachers[i]);
    EXPECT_EQ(readBytes(qx() / dated[i]), Bytes(kept.begin(), kept.end()));
    const std::vector<std::string> lines = textLines();
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines[3], "10103=はなこ");
  }
}

TEST_F(NameListFile, ExportThenImportGivesBackTheSameFile) {
  for (const auto& [pupil, text] : std::vector<std::pair<int, std::string>>{
           {1, "AB+30"}, {2, "+45"}, {3, "やまだ たろう"}, {4, "ｻﾄｳ+-10"}, {5, "ＡＢ+14443"},
           {6, "けん+30"}, {7, "A+B"}, {8, "C++"}, {9, "ＡＢ＋"}, {10, "A+BCD+30"}, {12, "    +20"},
           {13, "田中,太郎"}, {14, "ケン\"K\",+5"}, {15, "\"X\""}, {16, "ABCDEFGHIJKLMN＋１２X"},
           {17, "ＡＢ＋１２"}, {18, "a=b"}, {19, "たろう+-10"}}) {
    shared::vars().PUPIL_NO = static_cast<int16_t>(pupil);
    session().NEW_NAME = text;
    ASSERT_TRUE(records_wait::NAMESTORE0()) << text;
  }
  const Bytes before = readBytes(nameFile());
  w.host.type("\r\r");
  record_screens::NAMEEXPORT0();
  EXPECT_EQ(textLines()[13], "10113=\"田中,太郎\"") << "a comma's name in quotes, its key a cell of its own";
  EXPECT_EQ(textLines()[14], "10114=\"ケン\"\"K\"\",+5\"");
  EXPECT_EQ(textLines()[15], "10115=\"\"\"X\"\"\"");
  EXPECT_EQ(textLines()[16], "10116=ABCDEFGHIJKLMN＋１+0") << "a name that a cut left ending in ＋ and a digit";
  EXPECT_EQ(textLines()[17], "10117=ＡＢ＋１２+0");
  EXPECT_EQ(textLines()[18], "10118=\"a=b\"");
  std::filesystem::remove(nameFile());
  const records::ImportCount n = record_screens::NAMEIMPORT0();
  EXPECT_EQ(n.taken, 49) << "a line for each pupil record";
  EXPECT_EQ(n.skipped, 0);
  EXPECT_EQ(readBytes(nameFile()), before);
}

// The year's end as a school does it: the list exported, every key moved a grade up in a spreadsheet
// (saved as CSV with every text cell quoted, in UTF-8 with its mark), the sixth grade's lines taken
// out, and imported. Each class two grades moved gets exactly the names and extra times of the class
// it came from, its empty numbers empty, byte for byte, whatever it held before; the first grade,
// which no line names, keeps what it has.
TEST_F(NameListFile, ClassesMovedUpAGradeByTheirKeysGetExactlyTheNamesOfTheClassTheyCameFrom) {
  const auto slot = [](int grade, int classNo, int n) { return int64_t(classNo - 1) * 300 + (grade - 1) * 50 + n; };
  Bytes before;
  for (int64_t r = 1; r <= 500; ++r) {  // class 1 all grades, class 2 up to grade 4
    const Bytes blank = records::blankNameRecord();
    before.insert(before.end(), blank.begin(), blank.end());
  }
  const auto name = [&](int grade, int classNo, int n, const std::string& text, int16_t extra = 0) {
    const Bytes r = records::encodeNameRecord(text, extra);
    std::copy(r.begin(), r.end(), before.begin() + std::ptrdiff_t(slot(grade, classNo, n) - 1) * 20);
  };
  name(1, 1, 1, "いちねん");
  for (const int n : {1, 2, 3, 4, 7, 8, 9, 10}) name(3, 1, n, "さんねん" + std::to_string(n));
  name(3, 1, 2, "さんねん2", 30);
  name(3, 1, 3, "田中,太郎");
  name(3, 1, 6, "", 20);  // an extra time and no name
  for (const int n : {1, 2, 3, 4, 5, 7, 8}) name(4, 1, n, "よねん" + std::to_string(n));
  name(4, 1, 5, "よねん5", 45);
  name(6, 1, 1, "そつぎょう");
  name(4, 2, 1, "くみ2");
  writeBytes(nameFile(), before);

  w.host.type("\r");
  record_screens::NAMEEXPORT0();
  // The spreadsheet: each line's cells read as it reads a CSV with commas (a quote opens a quoted
  // cell only where the cell begins), the key of its first a grade up, every cell written back quoted.
  std::string sheet = "\xEF\xBB\xBF";
  const auto quoted = [](const std::string& cell) {
    std::string q = "\"";
    for (const char c : cell) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
  };
  const auto cellsOf = [](const std::string& line) {
    std::vector<std::string> cells(1);
    for (size_t at = 0; at < line.size(); ++at) {
      if (line[at] == ',') {
        cells.emplace_back();
      } else if (line[at] == '"' && cells.back().empty()) {
        for (++at; at < line.size() && !(line[at] == '"' && (at + 1 == line.size() || line[at + 1] != '"')); ++at)
          cells.back() += line[at] == '"' ? line[++at] : line[at];
      } else {
        cells.back() += line[at];
      }
    }
    return cells;
  };
  const std::vector<std::string> exported = textLines();
  ASSERT_FALSE(exported.empty());
  sheet += quoted(exported.front()) + "\r\n";
  int moved = 0;
  for (size_t i = 1; i < exported.size(); ++i) {
    std::vector<std::string> cells = cellsOf(exported[i]);
    const int key = std::stoi(cells.front().substr(0, 5)) + 10000;
    if (key >= 70000) continue;
    cells.front() = std::to_string(key) + cells.front().substr(5);
    for (size_t c = 0; c < cells.size(); ++c) sheet += (c == 0 ? "" : ",") + quoted(cells[c]);
    sheet += "\r\n";
    ++moved;
  }
  writeBytes(nameText(), Bytes(sheet.begin(), sheet.end()));
  w.host.type("\r");
  const platform::files::CallCounts callsBefore = platform::files::fileSystemCalls();
  const records::ImportCount n = record_screens::NAMEIMPORT0();
  const platform::files::CallCounts used = platform::files::fileSystemCalls() - callsBefore;
  // The records the file held are written (class 1's grades 2 to 6, class 2's 2 to 4), and of those
  // its growth made (class 2's fifth grade) only the one named; the growth itself in one write.
  EXPECT_EQ(used.of(platform::files::CallKind::Write), uint64_t(8 * 49 + 1 + 1)) << "grown blank records written again";
  EXPECT_EQ(n.taken, moved);
  EXPECT_EQ(moved, 5 * 49 + 4 * 49) << "class 1's grades 1 to 5 and class 2's grades 1 to 4";
  EXPECT_EQ(n.skipped, 0);

  Bytes want = before;
  want.resize(550 * 20);  // the file grows to class 2's fifth grade
  for (int64_t r = 501; r <= 550; ++r) {
    const Bytes blank = records::blankNameRecord();
    std::copy(blank.begin(), blank.end(), want.begin() + std::ptrdiff_t(r - 1) * 20);
  }
  for (const auto& [classNo, lastGrade] : std::vector<std::pair<int, int>>{{1, 6}, {2, 5}})
    for (int grade = lastGrade; grade >= 2; --grade)
      for (int p = 1; p <= 49; ++p)
        std::copy_n(before.begin() + std::ptrdiff_t(slot(grade - 1, classNo, p) - 1) * 20, 20,
                    want.begin() + std::ptrdiff_t(slot(grade, classNo, p) - 1) * 20);
  EXPECT_EQ(readBytes(nameFile()), want);
  EXPECT_EQ(nameAt(slot(4, 1, 5)), records::decodeNameRecord(records::blankNameRecord()))
      << "last year's fourth grader stands at the number the third grade had empty";
  EXPECT_EQ(nameAt(slot(4, 1, 3)).name, "田中,太郎" + std::string(9, ' '));
  EXPECT_EQ(nameAt(slot(5, 1, 5)), (records::NameRecord{"よねん5" + std::string(11, ' '), 45}));
  EXPECT_EQ(nameAt(slot(1, 1, 1)).name, "いちねん" + std::string(10, ' ')) << "no line names the first grade";
}

// Lists as spreadsheets and editors save them: a quoted cell read whole (its comma and doubled quotes
// too), a pupil's line without "=" (a sheet's columns) said as left out while a comment is passed
// over, a full-width "＋" and digits read as the key's "＝" and digits are, tabs around the key and the
// name, a full-width blank before the key, blanks after a named line of the same key; and every line
// left out with its true reason and its own number: a character the name file cannot hold, named once
// by its code as it stands twice; a control character within a name; the line after one too long.
TEST_F(NameListFile, AListAsSpreadsheetsAndEditorsSaveItIsReadAsTheyMeantIt) {
  const std::string list =
      "\"年組番 名前(８字)+延長時間(半角)\"\r\n"  // 1
      "\"10101=田中,太郎\"\r\n"                   // 2
      "\"10102=ケン\"\"K\"\"\"\r\n"           // 3
      "10103,すずき,30\r\n"                         // 4
      "10104=すずき＋６０\r\n"                      // 5
      "10105=\t近藤\t\r\n"                        // 6
      "10106\t=こんどう\r\n"                       // 7
      "10107=𠮷田𠮷\r\n"                            // 8
      "　10108=みどり\r\n"                          // 9
      "10109=あか\r\n"                              // 10
      "10109=　 　\r\n"                             // 11: blanks, full-width among them
      "10110=ＡＢ＋\r\n"                            // 12
      "10111=近\t藤\r\n"                           // 13
      "けんと,10112\r\n"                            // 14
      "\r\n"                                        // 15
      "10112=" + std::string(300, 'x') + "\r\n"     // 16
      "12113=x\r\n";                                // 17
  writeBytes(nameText(), Bytes(list.begin(), list.end()));
  w.host.type("\r");
  const records::ImportCount n = record_screens::NAMEIMPORT0();
  EXPECT_EQ(nameAt(1).name, "田中,太郎" + std::string(9, ' '));
  EXPECT_EQ(nameAt(2).name, "ケン\"K\"" + std::string(11, ' '));
  EXPECT_EQ(nameAt(3), records::decodeNameRecord(records::blankNameRecord()));
  EXPECT_EQ(nameAt(4), (records::NameRecord{"すずき" + std::string(12, ' '), 60}));
  EXPECT_EQ(nameAt(5).name, "近藤" + std::string(14, ' '));
  EXPECT_EQ(nameAt(6).name, "こんどう" + std::string(10, ' '));
  EXPECT_EQ(nameAt(7), records::decodeNameRecord(records::blankNameRecord()));
  EXPECT_EQ(nameAt(8).name, "みどり" + std::string(12, ' '));
  EXPECT_EQ(nameAt(9).name, "あか" + std::string(14, ' ')) << "blanks after it never blank a name";
  EXPECT_EQ(nameAt(10), (records::NameRecord{"ＡＢ＋" + std::string(12, ' '), 0})) << "no number after its ＋";
  EXPECT_EQ(nameAt(11), records::decodeNameRecord(records::blankNameRecord()));
  EXPECT_EQ(n.taken, 8);
  EXPECT_EQ(w.screen().rowText(8), "  取込 8行  除外 5行  重複 1行");
  EXPECT_EQ(notesShown(), (std::vector<std::string>{
                              "  4行目 除外: 「=」が ありません",
                              "  8行目 除外: 𠮷(U+20BB7) は 名前記録に 書けない 字です",
                              "  10109 が 10、11行目に: 10行目を 取込(あとの 行は 名前なし)",
                              "  13行目 除外: 名前に 制御文字 U+0009 が あります",
                              "  16行目 除外: 長すぎます(256バイトまで)",
                              "  17行目 除外: 組が 1～20では ありません",
                              "  (どの キーでも もどります)",
                          }));
}

// A zero in a name, in a list saved in UTF-16 as in any other form, is never stored: its line is left
// out and said. A name file that holds one already (an earlier version took it) is exported without
// it, and that export is read back whole.
TEST_F(NameListFile, AZeroInANameIsNeverStoredNorWrittenOut) {
  const std::u16string list = u"30201=あお\u0000き+30\r\n30202=みどり\r\n"s;
  std::string bytes = "\xFF\xFE";
  for (const char16_t c : list) bytes += std::string{char(c & 0xFF), char(c >> 8)};
  writeBytes(nameText(), Bytes(bytes.begin(), bytes.end()));
  w.host.type("\r");
  const records::ImportCount n = record_screens::NAMEIMPORT0();
  EXPECT_EQ(n.taken, 1);
  EXPECT_EQ(w.screen().rowText(8), "  取込 1行  除外 1行");
  EXPECT_EQ(notesShown(), (std::vector<std::string>{"  1行目 除外: 名前に 制御文字 U+0000 が あります",
                                                    "  (どの キーでも もどります)"}));
  const int64_t blue = 1 * 300 + 2 * 50 + 1;  // 3年2組 1番
  const Bytes stored = readBytes(nameFile());
  EXPECT_EQ(recordOf(stored, blue, 20), records::blankNameRecord());

  Bytes zero = records::encodeNameRecord("あお", 30);
  zero[4] = 0;
  zero[5] = 0x82, zero[6] = 0xAB;  // あお, a zero byte, き
  Bytes file = stored;
  std::copy(zero.begin(), zero.end(), file.begin() + std::ptrdiff_t(blue - 1) * 20);
  file[size_t(blue) * 20 + 2] = 0x01;  // pupil 2's name, みどり, with a control byte after み
  file[size_t(blue) * 20 + 3] = 0x82, file[size_t(blue) * 20 + 4] = 0xC7;
  file[size_t(blue) * 20 + 5] = 0x82, file[size_t(blue) * 20 + 6] = 0xE8;
  writeBytes(nameFile(), file);
  w.host.type("\r\r");
  record_screens::NAMEEXPORT0();
  const Bytes text = readBytes(nameText());
  EXPECT_TRUE(std::none_of(text.begin(), text.end(), [](uint8_t b) { return b < 0x20 && b != '\r' && b != '\n'; }))
      << "a control character written out";
  const std::vector<std::string> lines = textLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "30201=あおき+30"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "30202=みどり"), lines.end());
  std::filesystem::remove(nameFile());
  const records::ImportCount back = record_screens::NAMEIMPORT0();
  EXPECT_TRUE(back.found);
  EXPECT_EQ(back.skipped, 0);
  ASSERT_TRUE(std::filesystem::exists(nameFile())) << "the export's list refused by its import";
  EXPECT_EQ(nameAt(blue), (records::NameRecord{"あおき" + std::string(12, ' '), 30}));
  EXPECT_EQ(nameAt(blue + 1).name, "みどり" + std::string(12, ' '));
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
  // The teacher answers each key the export and the import ask for as they ask: the list of a whole
  // school takes long enough on a busy machine for the wait rows to come, which drop the keys typed
  // before them.
  w.host.setResponder([](platform::fake::FakeHost& host) { host.type("\r"); });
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
  w.host.setResponder({});
}

TEST_F(NameListFile, ThePromptRunsTheTransferOnlyOnFive) {
  session().TRANSFER_MODE = "-";
  w.host.type("0\r");
  record_screens::NAMEXFER0();
  EXPECT_FALSE(std::filesystem::exists(nameText()));
  EXPECT_EQ(w.screen().textAt(2, 1, 32), "名前記録をテキストname.txtに出力");
  w.host.type("5\r\r");
  record_screens::NAMEXFER0();
  EXPECT_TRUE(std::filesystem::exists(nameText()));
  EXPECT_EQ(w.screen().rowText(10), "") << "the prompt answered stays under what the export did";

  session().TRANSFER_MODE = "+";
  writeText("10107=いまい\r\n");
  w.host.type("\x1b");
  record_screens::NAMEXFER0();
  EXPECT_FALSE(std::filesystem::exists(nameFile())) << "neither the export nor Esc made a name file";
  w.host.type("5\r\r");
  record_screens::NAMEXFER0();
  EXPECT_EQ(nameAt(7).name, "いまい" + std::string(12, ' '));
}

// --- Lists as a spreadsheet saves them (tests/fixtures/name_lists: the bytes LibreOffice Calc wrote).

Bytes listFixture(const std::string& name) {
  return readBytes(std::filesystem::path(SORAMITO_FIXTURES) / "name_lists" / name);
}

// A sheet of two columns saved with "=" as the separator, or of one column of whole lines saved with
// commas, each with its text cells quoted or not, in UTF-8 or Shift-JIS: a key or a name in quotes
// is read whole and without its quotes (a doubled quote one), its seconds after them; the sheet's
// column heads are a heading. A sheet of key, name and seconds with the line made of them by a
// formula in a fourth column gives that line, its other cells passed over. And a zero byte in a list of Shift-JIS or UTF-8 leaves out its line,
// named by U+0000, the others read.
TEST_F(NameListFile, AListAsASpreadsheetSavesItWithEitherSeparatorAndQuotingGivesItsNames) {
  using Names = std::vector<std::pair<int64_t, records::NameRecord>>;
  const auto named = [](const std::string& name, int16_t extra = 0) {
    return records::NameRecord{name + std::string(size_t(18 - rt::width(name)), ' '), extra};
  };
  const records::NameRecord none = records::decodeNameRecord(records::blankNameRecord());
  const int64_t fourth = 3 * 50, third = 100, thirdOfClass2 = 300 + 100;  // 4年1組, 3年1組, 3年2組
  const Names sheet = {{fourth + 1, named("青木　はると")}, {fourth + 2, named("髙橋　たくみ", 60)},
                       {fourth + 3, named("森")},           {fourth + 4, named("田中,太郎", 30)},
                       {fourth + 5, named("ケン\"K\"")},    {fourth + 6, none},
                       {fourth + 7, named("a=b")}};
  const std::string zeroList = "30114=すずき\r\n30115=ひ" + std::string(1, '\0') + "ろ\r\n30116=たなか\r\n";
  const Names zeroNames = {{third + 14, named("すずき")}, {third + 15, none}, {third + 16, named("たなか")}};
  // A list of two lines is short enough for a few zero bytes to stand at one place in two: still no
  // UTF-16, which has them at every other place.
  const std::string shortZero = "30114=ひろ\r\n30115=ひ" + std::string(1, '\0') + "ろ\r\n";
  const std::string shortZeros = "30114=ひろ\r\n30115=ひ" + std::string(3, '\0') + "ろ\r\n";
  const Names shortNames = {{third + 14, named("ひろ")}, {third + 15, none}};
  struct Saved {
    const char* how;
    Bytes bytes;
    Names names;
    std::vector<std::string> notes;
  };
  const auto bytesOf = [](const std::string& text) { return Bytes(text.begin(), text.end()); };
  const Saved cases[] = {
      {"two columns, = as the separator", listFixture("two_eq_u8.txt"), sheet, {}},
      {"two columns, =, text cells quoted", listFixture("two_eq_quoted_u8.txt"), sheet, {}},
      {"two columns, =, text cells quoted, Shift-JIS", listFixture("two_eq_quoted_sjis.txt"), sheet, {}},
      {"one column of lines, commas", listFixture("one_comma_u8.txt"), sheet, {}},
      {"one column of lines, commas, text cells quoted", listFixture("one_comma_quoted_u8.txt"), sheet, {}},
      // Key, name and seconds in three columns, and the README's formula making the line of each.
      {"three columns and a line made of them",
       listFixture("three_columns_u8.txt"),
       {{thirdOfClass2 + 1, named("やまだ はなこ", 30)},
        {thirdOfClass2 + 2, named("森", 60)},
        {thirdOfClass2 + 3, named("田中,太郎")},
        {thirdOfClass2 + 4, named("ｹﾝ", 15)},
        {thirdOfClass2 + 5, named("すずき")},
        {thirdOfClass2 + 6, none}},
       {"  7行目 除外: 𠮷(U+20BB7) は 名前記録に 書けない 字です"}},
      {"a zero byte in Shift-JIS", bytesOf(rt::toCp932(zeroList)), zeroNames,
       {"  2行目 除外: 名前に 制御文字 U+0000 が あります"}},
      {"a zero byte in UTF-8", bytesOf(zeroList), zeroNames, {"  2行目 除外: 名前に 制御文字 U+0000 が あります"}},
      {"a zero byte in a short list, Shift-JIS", bytesOf(rt::toCp932(shortZero)), shortNames,
       {"  2行目 除外: 名前に 制御文字 U+0000 が あります"}},
      {"a zero byte in a short list, UTF-8", bytesOf(shortZero), shortNames,
       {"  2行目 除外: 名前に 制御文字 U+0000 が あります"}},
      {"three zero bytes in a short list, Shift-JIS", bytesOf(rt::toCp932(shortZeros)), shortNames,
       {"  2行目 除外: 名前に 制御文字 U+0000 が あります"}},
      {"three zero bytes in a short list, UTF-8", bytesOf(shortZeros), shortNames,
       {"  2行目 除外: 名前に 制御文字 U+0000 が あります"}},
  };
  for (const Saved& saved : cases) {
    SCOPED_TRACE(saved.how);
    std::filesystem::remove(nameFile());
    writeBytes(nameText(), saved.bytes);
    w.host.type("\r");
    const records::ImportCount n = record_screens::NAMEIMPORT0();
    const int taken = static_cast<int>(saved.names.size() - saved.notes.size());
    EXPECT_EQ(w.screen().rowText(8),
              "  取込 " + std::to_string(taken) + "行  除外 " + std::to_string(saved.notes.size()) + "行");
    std::vector<std::string> notes = saved.notes;
    notes.push_back("  (どの キーでも もどります)");
    EXPECT_EQ(notesShown(), notes);
    EXPECT_EQ(n.taken, taken);
    ASSERT_TRUE(std::filesystem::exists(nameFile())) << "nothing read";
    for (const auto& [record, name] : saved.names) EXPECT_EQ(nameAt(record), name) << "record " << record;
  }
}

// The name file of the year's end in a spreadsheet: names with a comma, quotes and "=", a name cut at
// 18 bytes after "＋" and a full-width digit, seconds without a name, a name of digits.
Bytes yearEndNames() {
  const std::vector<std::pair<int64_t, records::NameEntry>> names = {
      {101, {"青木　はると", 0}}, {102, {"髙橋　たくみ", 60}}, {103, {"森", 0}}, {105, {"田中,太郎", 30}},
      {106, {"\"X\"", 0}}, {107, {"a=b", 0}}, {108, {"ケン\"K\",", 5}}, {109, {"", 20}},
      {110, {"ABCDEFGHIJKLMN＋１", 0}}, {111, {"ＡＢ＋１２", 0}}, {112, {"たろう", -10}}, {113, {"ｻﾄｳ ｹﾝ", 0}},
      {114, {"0012", 0}}, {115, {"髙橋①～", 0}}, {116, {"けん", 30}}, {117, {"ＡＢ＋", 0}},
      {120, {"やまだはなこさくら", 14443}}, {151, {"よねん1", 0}}, {155, {"よねん5", 45}}, {251, {"そつぎょう", 0}}};
  Bytes file;
  for (int64_t r = 1; r <= 300; ++r) {
    const auto named = std::find_if(names.begin(), names.end(), [&](const auto& n) { return n.first == r; });
    const Bytes record = named == names.end() ? records::blankNameRecord()
                                              : records::encodeNameRecord(named->second.name, named->second.extra);
    file.insert(file.end(), record.begin(), record.end());
  }
  return file;
}

// The year's end as the README's steps do it in a spreadsheet: the names written out, the list
// opened with "=" (alone or with commas) as its separators, so that the keys stand in a column of
// their own whatever the names hold, or with commas alone (each line a cell, its key typed anew);
// 10000 added to every key, the sixth grade's rows taken out, saved with the separator it was opened
// with, its text cells quoted or not, in UTF-8 or Shift-JIS; the names cleared and the list read in.
// Every pupil moves: each class gets exactly the names and seconds of the class a grade below, its
// empty numbers empty, byte for byte, and no line is left out.
TEST_F(NameListFile, TheYearsEndInASpreadsheetMovesEveryPupilWhicheverSeparatorItTakes) {
  const Bytes before = yearEndNames();
  writeBytes(nameFile(), before);
  w.host.type("\r");
  record_screens::NAMEEXPORT0();
  ASSERT_EQ(readBytes(nameText()), listFixture("exported.txt")) << "the list the spreadsheet opened";
  Bytes want = before;
  const Bytes blank = records::blankNameRecord();
  for (int64_t r = 1; r <= 300; ++r) {
    const int64_t from = r - 50;  // the same number of the grade below
    const bool moved = from >= 1 && r % 50 != 0;
    std::copy_n(moved ? before.begin() + std::ptrdiff_t(from - 1) * 20 : blank.begin(), 20,
                want.begin() + std::ptrdiff_t(r - 1) * 20);
  }
  for (const char* saved : {"year_eq_text.txt", "year_eq_quoted.txt", "year_eq_comma.txt", "year_eq_sjis.txt",
                            "year_comma.txt", "year_comma_quoted.txt"}) {
    SCOPED_TRACE(saved);
    std::filesystem::remove(nameFile());  // the names cleared
    writeBytes(nameText(), listFixture(saved));
    w.host.type("\r");
    const records::ImportCount n = record_screens::NAMEIMPORT0();
    EXPECT_EQ(n.skipped, 0);
    EXPECT_EQ(n.taken, 5 * 49);
    EXPECT_EQ(readBytes(nameFile()), want);
    EXPECT_EQ(nameAt(155), (records::NameRecord{"田中,太郎" + std::string(9, ' '), 30})) << "4年1組5番";
  }
}

// The README as it stands in the source tree, and the text between two of its words (the first
// after `after`, in the section that begins with `section`): the values its steps give, so that the
// tests follow the steps as they are written.
std::string readme() {
  std::ifstream in(SORAMITO_SOURCE_DIR "/README.md", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
std::string readmeValue(const std::string& after, const std::string& before, const std::string& section = "") {
  static const std::string text = readme();
  const size_t at = text.find(after, text.find(section));
  if (at == std::string::npos) return "";
  const size_t from = at + after.size();
  const size_t to = text.find(before, from);
  return to == std::string::npos ? "" : text.substr(from, to - from);
}

// A line's cells as a spreadsheet reads them with one separator and `"` as the string delimiter, and
// the line it writes of them, quoting a cell that holds the separator or a quote.
std::vector<std::string> sheetCells(const std::string& line, char separator) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (size_t at = 0; at < line.size(); ++at) {
    const char c = line[at];
    if (quoted && c == '"' && at + 1 < line.size() && line[at + 1] == '"') cells.back() += line[++at];
    else if (c == '"' && (quoted || cells.back().empty())) quoted = !quoted;
    else if (c == separator && !quoted) cells.emplace_back();
    else cells.back() += c;
  }
  return cells;
}
std::string sheetLine(const std::vector<std::string>& cells, char separator) {
  std::string line;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += separator;
    if (cells[i].find_first_of(std::string{separator, '"'}) == std::string::npos) {
      line += cells[i];
      continue;
    }
    line += '"';
    for (const char c : cells[i]) line += c == '"' ? "\"\"" : std::string(1, c);
    line += '"';
  }
  return line;
}

// The README's formula of a line of three columns, worked out on each row of a sheet Calc saved with
// its results in column D: each result is the one Calc wrote, and the list of them, saved as UTF-8,
// gives the names.
TEST_F(NameListFile, TheReadmesFormulaMakesOfThreeColumnsTheLinesTheImportTakes) {
  std::string formula = readmeValue("type into D2\n", "\n\n");
  formula.erase(0, formula.find_first_not_of(" \n"));
  ASSERT_TRUE(formula.starts_with("=")) << "no formula in the README: " << formula;
  const Bytes saved = listFixture("three_columns_u8.txt");
  std::istringstream rows(std::string(saved.begin(), saved.end()));
  std::string row, list;
  std::getline(rows, row);  // the heading
  int rowsMade = 0;
  while (std::getline(rows, row)) {
    if (row.empty()) continue;
    const std::vector<std::string> cells = sheetCells(row, ',');
    ASSERT_EQ(cells.size(), 4u) << row;
    std::string made;
    for (const std::string& term : sheetCells(formula.substr(1), '&')) {
      const bool cell = term.size() == 2 && term[0] >= 'A' && term[0] <= 'C' && term[1] == '2';
      made += cell ? cells[size_t(term[0] - 'A')] : term;  // a text in quotes without them, as a cell's
    }
    EXPECT_EQ(made, cells[3]) << "the README's formula " << formula << " on " << row;
    list += sheetLine({cells[0], cells[1], cells[2], made}, ',') + "\r\n";
    ++rowsMade;
  }
  ASSERT_EQ(rowsMade, 6);
  writeBytes(nameText(), Bytes(list.begin(), list.end()));
  w.host.type("\r");
  const records::ImportCount n = record_screens::NAMEIMPORT0();
  EXPECT_EQ(n.taken, 5) << "all but the line of 𠮷田";
  const int64_t thirdOfClass2 = 300 + 100;
  EXPECT_EQ(nameAt(thirdOfClass2 + 1), (records::NameRecord{"やまだ はなこ" + std::string(5, ' '), 30}));
  EXPECT_EQ(nameAt(thirdOfClass2 + 3), (records::NameRecord{"田中,太郎" + std::string(9, ' '), 0}));
}

// The README's year's end followed as it is written, at the records menu's keys: the names written
// out (3 3 2), the list edited in LibreOffice Calc as its steps say (opened with "=" as separator and
// the names' column as text, the number they give added to the keys, the sixth grade's rows deleted,
// saved as UTF-8 text with "=", each value as the README's text gives it; what they give is the list
// Calc wrote following them), every unit's records cleared (3 2 3), the names cleared
// (3 3 3), the list read in (3 3 1). Each class has the names of the class a grade below, the records
// are in RFnBack, last year's names in nameBack.RF.
class YearsEnd : public MenuTest {
protected:
  // Logged in to a class of the name file's, whose opening grows it no further.
  YearsEnd() {
    records::session().CLASS = "1";
    setPassword(records::session().RECORDS_FOLDER, "qx");
  }
};

// The list written out, edited as the README's steps in Calc say with the values they give: opened
// with the separator they type, the number they type added to every key under the heading, the rows
// from the key they name on deleted, saved as UTF-8 with the separator they type.
Bytes editedAsTheReadmeSays(const Bytes& exported) {
  const std::string steps = "**The year's end";
  const std::string opened = readmeValue("Other and\n      type `", "` beside it", steps);
  const std::string added = readmeValue("2. Type `", "` into a free cell", steps);
  const std::string cut = readmeValue("Delete the rows whose key is ", " or more", steps);
  const std::string saved = readmeValue("Field delimiter `", "` (type it)", steps);
  const auto number = [](const std::string& s) {
    return !s.empty() && s.size() < 9 && std::all_of(s.begin(), s.end(), ::isdigit);
  };
  EXPECT_EQ(opened.size(), 1u) << "the separator the README opens the list with: " << opened;
  EXPECT_EQ(saved.size(), 1u) << "the separator the README saves the list with: " << saved;
  EXPECT_TRUE(number(added)) << "the number the README adds: " << added;
  EXPECT_TRUE(number(cut)) << "the first key the README deletes: " << cut;
  if (opened.size() != 1 || saved.size() != 1 || !number(added) || !number(cut)) return exported;
  std::istringstream lines(rt::fromCp932(std::string(exported.begin(), exported.end())));
  std::vector<std::vector<std::string>> sheet;
  size_t columns = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with('\r')) line.pop_back();
    if (line.empty()) continue;
    sheet.push_back(sheetCells(line, opened[0]));
    columns = std::max(columns, sheet.back().size());
  }
  std::string text;
  for (size_t row = 0; row < sheet.size(); ++row) {
    std::vector<std::string>& cells = sheet[row];
    if (row > 0) {  // under the heading
      const long key = std::stol(cells[0]) + std::stol(added);
      if (key >= std::stol(cut)) continue;
      cells[0] = std::to_string(key);
    }
    cells.resize(columns);
    text += sheetLine(cells, saved[0]) + "\n";
  }
  return Bytes(text.begin(), text.end());
}

TEST_F(YearsEnd, TheReadmesStepsMoveEveryPupilAGradeUp) {
  const Bytes before = yearEndNames();
  writeBytes(qx() / "name.RF", before);
  std::filesystem::create_directories(qx() / "RFn");
  writeBytes(qx() / "RFn" / "KA11.RF", Bytes(20 * 10, 7));
  struct Step {
    std::string key;
    std::function<void()> before = {};
  };
  const std::vector<Step> steps = {
      {"q"}, {"x"},                                 // the password
      {"3"}, {"3"}, {"2"}, {"5\r"}, {"x"},          // 1. the names written out
      {"3", [this] { writeBytes(qx() / "name.txt", editedAsTheReadmeSays(readBytes(qx() / "name.txt"))); }},  // 2.
      {"2"}, {"3"}, {"5"}, {"x"},                   // 3. every unit's records cleared
      {"3"}, {"3"}, {"3"}, {"5"}, {"x"},            // 4. the names cleared
      {"3"}, {"3"}, {"1"}, {"5\r"}, {"x"},          // 5. the list read in
      {"0"}};
  Bytes exported;
  size_t next = 0;
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    if (next == steps.size()) return;
    if (next == 7) exported = readBytes(qx() / "name.txt");
    if (steps[next].before) steps[next].before();
    host.type(steps[next++].key);
  });
  record_screens::ASSIST0();
  w.host.setResponder({});
  EXPECT_EQ(next, steps.size()) << "the menu ended before every step";
  EXPECT_EQ(exported, listFixture("exported.txt")) << "the list written out is not the one Calc opened";
  EXPECT_EQ(editedAsTheReadmeSays(exported), listFixture("year_eq_text.txt"))
      << "the README's steps give another list than Calc wrote following them";
  Bytes want(300 * 20);
  const Bytes blank = records::blankNameRecord();
  for (int64_t r = 1; r <= 300; ++r) {
    const bool moved = r > 50 && r % 50 != 0;
    std::copy_n(moved ? before.begin() + std::ptrdiff_t(r - 51) * 20 : blank.begin(), 20,
                want.begin() + std::ptrdiff_t(r - 1) * 20);
  }
  EXPECT_EQ(readBytes(qx() / "name.RF"), want);
  EXPECT_EQ(readBytes(qx() / "nameBack.RF"), before) << "last year's names in their backup";
  EXPECT_EQ(readBytes(qx() / "RFnBack" / "KA11.RF"), Bytes(20 * 10, 7)) << "last year's records in theirs";
  EXPECT_FALSE(std::filesystem::exists(qx() / "RFn" / "KA11.RF"));
}

// What may stand at name.txt instead of a name list: a link (to a list, to a device or nowhere), a
// folder, a pipe, or a file longer than the longest list. The transfer that meets it neither reads
// nor writes through it, never waits at it and never reads a file whole: the screen says which file
// and what stands there, and that no name changed or nothing was written, until a key; the program
// goes on in the records menu.
class NameListInTheWay : public NameListFile {
protected:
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
    EXPECT_EQ(w.screen().rowText(12), "  (どの キーでも もどります)") << "that a key leads back";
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
