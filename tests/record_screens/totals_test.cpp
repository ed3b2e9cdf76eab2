// The five totals screens on a small school worked out by hand: three units on grade pages 1, 2 and
// 3, classes 1 and 2 of grade 3 and class 1 of grade 2, a spare record, names. Each screen's rows,
// colours and total lines of pages 1 and 2, "0" at a prompt, a key after page 6, and the current unit
// as it was before.
#include <gtest/gtest.h>

#include <functional>

#include "platform/files/calls.h"
#include "record_screens/menu_screens.h"
#include "record_screens/screen_steps.h"
#include "record_screens/textfield.h"
#include "record_screens/totals_pages.h"
#include "runtime/text.h"
#include "screens_fixture.h"
#include "support/printing.h"

namespace sora::test {
namespace {

using records::session;

const std::vector<std::string> kSixPages = {"x", "x", "x", "x", "x", "x", "x"};

class Totals : public ScreensTest {
protected:
  Totals() {
    // Grade 3, class 2 is logged in. KA11 is row 6 (page 1), KA21 row 24 (page 2), JYOU31 row 41.
    setUnit("KA11", 3, 2, 1, unitRecord(9, 2, 150));
    setUnit("KA11", 3, 2, 2, unitRecord(10, 0, 3600));
    setUnit("KA11", 3, 2, 3, unitRecord(19, 0, 59));
    setUnit("KA11", 3, 2, 4, unitRecord(20, 0, 0));
    setUnit("KA11", 3, 2, 49, unitRecord(32, 765, 3000));
    setUnit("KA11", 3, 2, 50, unitRecord(5, 0, 600));  // the spare record of the block
    setUnit("KA11", 3, 1, 5, unitRecord(20, 1, 7200));
    setUnit("KA21", 3, 2, 1, unitRecord(1, 1, 90));
    setUnit("KA21", 2, 1, 3, unitRecord(12, 3, 5400));
    setUnit("JYOU31", 3, 2, 1, unitRecord(2, 0, 30));
    setName(3, 2, 1, "たろう");
    session().CUR_UNIT_CODE = "KA11";  // not the code of unit 41: the screens put back unit 41's
  }
  // A totals screen run with `keys`: rows 0 to 24 of the page shown at wait `first` and of the page
  // after it; the first is saved as a PNG, and `also` looks at both (page 1 and 2).
  struct TwoPages {
    std::vector<std::string> first, second;
    int waits = 0;
  };
  TwoPages twoPages(const std::function<void()>& screen, const std::vector<std::string>& keys,
                    const std::string& png, int first = 0, const std::function<void(int)>& also = {}) {
    TwoPages pages;
    auto rows = [&] {
      std::vector<std::string> shown;
      for (int r = 0; r <= 24; ++r) shown.push_back(row(r));
      return shown;
    };
    pages.waits = run(screen, keys, [&](int i) {
      if (i == first) {
        w.keepScreen(png);
        pages.first = rows();
        if (also) also(1);
      }
      if (i == first + 1) {
        pages.second = rows();
        if (also) also(2);
      }
    });
    return pages;
  }
  void expectUnitRestored() {
    EXPECT_EQ(session().LAST_UNIT_NO, "41");
    EXPECT_EQ(session().CUR_UNIT_CODE, "JYOU31");
  }
};

// --- Totals by pupil number

TEST_F(Totals, ByPupilNumberShowsEachPupilsPassesAsOneColouredDigit) {
  std::vector<int> colours;
  bool pageNumberClean = false;
  const TwoPages p = twoPages(record_screens::NUMBERTOTALS0, kSixPages, "totals-by-number", 0, [&](int page) {
    if (page == 1)
      for (int col : {19, 20, 21, 22, 76}) colours.push_back(colour(col, 7));
    if (page == 2) pageNumberClean = writtenClean(2, 1, 3);
  });
  EXPECT_TRUE(pageNumberClean) << "page 2's number on a cleared place";
  EXPECT_EQ(p.waits, 7);
  ASSERT_EQ(p.first.size(), 25u);
  EXPECT_EQ(p.first[0], "    <3年 2組>      1-9 10-19 20-29 30-32");
  EXPECT_EQ(p.first[1], "   1 年生の学習    1     6    11    16    21    26    31    36    41    46番");
  EXPECT_EQ(p.first[2], "  いくつ           00000 00000 00000 00000 00000 00000 00000 00000 00000 0000");
  EXPECT_EQ(p.first[7], "  たしざん(1)      90900 00000 00000 00000 00000 00000 00000 00000 00000 0002");
  EXPECT_EQ(colours, (std::vector<int>{7, 6, 6, 3, 2})) << "9, 10, 19, 20 and 32 passes";
  EXPECT_EQ(p.first[17], "  マス/10になるす  00000 00000 00000 00000 00000 00000 00000 00000 00000 0000");
  for (int r = 18; r <= 21; ++r) EXPECT_EQ(p.first[static_cast<size_t>(r)], "") << "empty row " << r;
  // 857 runs, 6809 seconds: 113 whole minutes. The spare record is no pupil's.
  EXPECT_EQ(p.first[24], "            857回   113分     (↓：次，  ０：終わり)");
  EXPECT_EQ(p.second[1], "   2 年生の学習    1     6    11    16    21    26    31    36    41    46番")
      << "the page number of page 1 is gone";
  EXPECT_EQ(p.second[5], "  たし算のひっ算   10000 00000 00000 00000 00000 00000 00000 00000 00000 0000");
  // With page 2, 859 runs and 6899 seconds: 114 whole minutes (not 115).
  EXPECT_EQ(p.second[24], "            859回   114分     (↓：次，  ０：終わり)");
  EXPECT_EQ(at(41, 24, 10), "０：終わり");
  EXPECT_EQ(colour(41, 24), 2) << "after page 6";
  EXPECT_EQ(w.screen().textColor(), 7);
  EXPECT_EQ(w.screen().backgroundColor(), 0);
  EXPECT_EQ(shared::vars().PUPIL_NO, 49);
  expectUnitRestored();
}

TEST_F(Totals, ZeroAtAPromptEndsAtOnce) {
  EXPECT_EQ(run(record_screens::NUMBERTOTALS0, {"x", "x", "0"}), 3);
  EXPECT_EQ(menu().PAGE_EXIT, "RETURN");
  EXPECT_EQ(colour(41, 24), 5) << "no end mark";
  EXPECT_EQ(w.screen().textColor(), 5);
  expectUnitRestored();
}

// --- Personal totals

TEST_F(Totals, PersonalTotalsListOnePupilsUnits) {
  session().NAME_TABLE.set(session().GRADE, session().CLASS, 1, "たろう");
  bool totalClean = false;
  const TwoPages p = twoPages(record_screens::PUPILTOTALS0, {"1", "\r", "x", "x", "x", "x", "x", "x", "x"},
                              "totals-personal", 2, [&](int page) {
                                if (page == 2) totalClean = writtenClean(8, 24, 13);
                              });
  EXPECT_TRUE(totalClean) << "page 2's total line on a cleared place";
  EXPECT_EQ(p.waits, 9);
  ASSERT_EQ(p.first.size(), 25u);
  EXPECT_EQ(p.first[0], "  <3年 2組> 学習者のNoは 1番  たろう");
  EXPECT_EQ(p.first[1], "        単元名          合格  学習  時間");
  // 150 seconds: 2 whole minutes in the row.
  EXPECT_EQ(p.first[7], "  1年 たしざん(1)        9回  11回   2分 たろう");
  EXPECT_EQ(p.first[2], "  1年 いくつ             0回   0回   0分 たろう");
  EXPECT_EQ(p.first[18], "");
  EXPECT_EQ(p.first[24], "          11回    2分         (↓：次，  ０：終わり)");
  EXPECT_EQ(p.second[5], "  2年 たし算のひっ算     1回   2回   1分 たろう");
  // 150 + 90 seconds are 4 minutes, not the 2 + 1 of the rows.
  EXPECT_EQ(p.second[24], "          13回    4分         (↓：次，  ０：終わり)");
  EXPECT_EQ(shared::vars().PUPIL_NO, 1);
  EXPECT_EQ(session().ENTRY_LABEL, "番");
  expectUnitRestored();
}

TEST_F(Totals, PersonalTotalsRefuseANumberOutsideTheClassAndAskAgain) {
  std::vector<std::string> shown;
  // "00", "-3", "50" and a text without a number are refused one after the other; "0" leaves.
  const int waits = run(record_screens::PUPILTOTALS0, {"00\r", "-3\r", "50\r", "+\r", "0", "\r"}, [&](int i) {
    if (i >= 1 && i <= 4) shown.push_back(at(25, 0, 17));
  });
  EXPECT_EQ(waits, 6);
  ASSERT_EQ(shown.size(), 4u);
  for (const std::string& s : shown) EXPECT_EQ(s, "_    番号は 1～49") << "asked again";
  EXPECT_EQ(colour(30, 0), 2);
  EXPECT_EQ(shared::vars().ANSWER, "0");
  EXPECT_TRUE(std::filesystem::exists(unitFile("KA11"))) << "nothing else opened: no new file";
  EXPECT_FALSE(std::filesystem::exists(unitFile("SU7")));
}

// Esc leaves as "0" does, at once or after a number was refused: the menu's screens are all left so.
TEST_F(Totals, PersonalTotalsAreLeftWithEscAsWithZero) {
  for (const std::vector<std::string>& keys : {std::vector<std::string>{"\x1b"}, {"50\r", "\x1b"}, {"0", "\r"}}) {
    SCOPED_TRACE(readable(keys.back()));
    EXPECT_EQ(run(record_screens::PUPILTOTALS0, keys), static_cast<int>(keys.size()));
    EXPECT_EQ(at(8, 1, 6), std::string(6, ' ')) << "no unit listed";
    EXPECT_EQ(session().CUR_UNIT_CODE, "KA11") << "no walk over the units";
  }
  EXPECT_FALSE(std::filesystem::exists(unitFile("SU7"))) << "no unit read";
}

TEST_F(Totals, PersonalTotalsNameAPupilWithoutANameByHisNumber) {
  run(record_screens::PUPILTOTALS0, {"7\r", "0"});
  EXPECT_EQ(at(30, 0, 12), "7番さん     ");
  EXPECT_EQ(colour(30, 0), 4);
}

// --- Class totals

TEST_F(Totals, ClassTotalsSumTheBlockWithItsSpareRecord) {
  const TwoPages p = twoPages(record_screens::CLASSTOTALS0, kSixPages, "totals-class");
  EXPECT_EQ(p.waits, 7);
  ASSERT_EQ(p.first.size(), 25u);
  EXPECT_EQ(p.first[0], "    「3年 2組 学級集計」 1 年の学習");
  EXPECT_EQ(p.first[1], "    単元名           回数(回) 時間(分)");
  // 862 runs and 7409 seconds with the spare record: 123 minutes (123.48).
  EXPECT_EQ(p.first[7], "  たしざん(1)        862回    123分");
  EXPECT_EQ(p.first[2], "  いくつ               0回      0分");
  EXPECT_EQ(p.first[18], "");
  EXPECT_EQ(p.first[24], "累計   862回   123分   2.0時間(↓：次，  ０：終わり)");
  EXPECT_EQ(p.second[0], "    「3年 2組 学級集計」 2 年の学習");
  // 90 seconds: 1 whole minute.
  EXPECT_EQ(p.second[5], "  たし算のひっ算       2回      1分");
  // 864 runs, 7499 seconds: 124 whole minutes (124.98), 2.0 hours (2.08), the remainders dropped as
  // on every screen.
  EXPECT_EQ(p.second[24], "累計   864回   124分   2.0時間(↓：次，  ０：終わり)");
  EXPECT_EQ(colour(2, 7), 6);
  EXPECT_EQ(colour(0, 24), 4);
  expectUnitRestored();
}

// --- Grade totals

TEST_F(Totals, GradeTotalsShowEachClassesWholeHours) {
  const TwoPages p = twoPages(record_screens::GRADETOTALS0, kSixPages, "totals-grade");
  ASSERT_EQ(p.first.size(), 25u);
  EXPECT_EQ(p.first[0], "      < 3年生 >");
  EXPECT_EQ(p.first[1], " 1年の学習  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20組");
  // Class 1: 7200 seconds, 2 hours; class 2: 6809 seconds, 1 hour. The file reaches class 2's block.
  EXPECT_EQ(p.first[7], "たしざん(1  2  1");
  EXPECT_EQ(colour(12, 7), 6) << "odd class";
  EXPECT_EQ(colour(15, 7), 5) << "even class";
  EXPECT_EQ(p.first[2], "いくつ      0  0");
  // 878 runs, 14009 seconds: 233 whole minutes (233.48), 3 whole hours (3.89).
  EXPECT_EQ(p.first[24], "      878回     233分    3時間(↓：次，  ０：終わり)");
  EXPECT_EQ(p.second[5], "たし算のひ  0  0");
  EXPECT_EQ(p.second[24], "      880回     234分    3時間(↓：次，  ０：終わり)");
  expectUnitRestored();
  EXPECT_EQ(shared::vars().PUPIL_NO, 49);
}

// --- School totals

TEST_F(Totals, SchoolTotalsShowEachGradesPassesAndHours) {
  bool totalClean = false;
  const TwoPages p = twoPages(record_screens::SCHOOLTOTALS0, kSixPages, "totals-school", 0, [&](int page) {
    if (page == 2) totalClean = writtenClean(0, 24, 30);
  });
  EXPECT_TRUE(totalClean) << "page 2's total line on a cleared place";
  ASSERT_EQ(p.first.size(), 25u);
  EXPECT_EQ(p.first[0], "      < 全年生 >");
  EXPECT_EQ(p.first[1], " 1年の学習         1年      2年      3年      4年      5年      6年");
  // Grade 3: 20 + 90 passes, 14009 seconds: 3 whole hours.
  EXPECT_EQ(p.first[7], "たしざん(1)       0  0     0  0   110  3     0  0     0  0     0  0");
  EXPECT_EQ(colour(16, 7), 7) << "passes";
  EXPECT_EQ(colour(21, 7), 6) << "hours";
  EXPECT_EQ(p.first[24], "      878回     233分    3時間(↓：次，  ０：終わり)");
  // Grade 2: 12 passes, 5400 seconds; grade 3: 1 pass, 90 seconds.
  EXPECT_EQ(p.second[5], "たし算のひっ算    0  0    12  1     1  0     0  0     0  0     0  0");
  // 895 runs, 19499 seconds: 324 whole minutes (324.98), 5 whole hours (5.42).
  EXPECT_EQ(p.second[24], "      895回     324分    5時間(↓：次，  ０：終わり)");
  EXPECT_EQ(p.second[19], "") << "row 38 is empty";
  expectUnitRestored();
}

// A unit file that ends inside a class's block (pupils 1 to 10 of grade 3, class 4 booked, nobody
// after them in any class): every record it holds counts in the grade's and the school's totals, and
// the classes after it, whose blocks it does not reach, stay blank.
TEST_F(Totals, GradeAndSchoolTotalsCountEveryRecordOfAFileThatEndsInsideABlock) {
  for (int n = 1; n <= 10; ++n) setUnit("SU7", 3, 4, n, unitRecord(5, 0, 720));  // row 1
  ASSERT_EQ(std::filesystem::file_size(unitFile("SU7")), static_cast<uintmax_t>(slot(3, 4, 10)) * 10);
  std::string gradeRow, gradeTotal, schoolRow, schoolTotal;
  run(record_screens::GRADETOTALS0, {"0"}, [&](int) {
    gradeRow = row(2);
    gradeTotal = at(0, 24, 30);
  });
  // Class 4: 50 passes, 7200 seconds, 2 hours.
  EXPECT_EQ(gradeRow, "いくつ      0  0  0  2");
  // The fixture's 878 runs and 14009 seconds, and these 50 runs and 7200 seconds.
  EXPECT_EQ(gradeTotal, "      928回     353分    5時間");
  run(record_screens::SCHOOLTOTALS0, {"0"}, [&](int) {
    schoolRow = row(2);
    schoolTotal = at(0, 24, 30);
  });
  EXPECT_EQ(schoolRow, "いくつ            0  0     0  0    50  2     0  0     0  0     0  0");
  EXPECT_EQ(schoolTotal, gradeTotal);
}

// Each call is a round trip to the file server: a page of the school totals, once the session has
// found the unit folder, costs four calls for each unit file it reads (its opening, one lock, one read
// and the closing, which lets the lock go) and looks up no path; a unit that has no file is a look-up
// of its name in any case (a look and a listing of the unit folder), an opening that finds nothing
// there and a look at the folder, and makes none. Once for the screen, the records folder and its unit
// folder are listed for what stopped clearings left (a listing: its opening, two reads, its closing).
TEST_F(Totals, APageOfTotalsCostsAHandfulOfCallsAUnit) {
  namespace files = platform::files;
  run(record_screens::SCHOOLTOTALS0, {"0"});
  int unitsOnThePage = 0;
  for (int row = 1; row <= 20; ++row) unitsOnThePage += record_screens::unitCode(row) != "-";
  ASSERT_GT(unitsOnThePage, 10);
  ASSERT_FALSE(std::filesystem::exists(qx() / "RFnBack"));
  constexpr uint64_t kListings = 2;
  for (const bool everyUnit : {false, true}) {
    SCOPED_TRACE(everyUnit ? "every unit with a file" : "most units without one");
    if (everyUnit)
      for (int row = 1; row <= 20; ++row)
        if (record_screens::unitCode(row) != "-" && !std::filesystem::exists(rfn() / (record_screens::unitCode(row) + ".RF")))
          writeBytes(rfn() / (record_screens::unitCode(row) + ".RF"), Bytes(6000 * 10, 0));
    run(record_screens::SCHOOLTOTALS0, {"0"});  // every file the page reads found once
    const size_t filesBefore = std::distance(std::filesystem::directory_iterator(rfn()), {});
    uint64_t withoutFile = 0;
    for (int row = 1; row <= 20; ++row)
      withoutFile += record_screens::unitCode(row) != "-" &&
                     !std::filesystem::exists(rfn() / (record_screens::unitCode(row) + ".RF"));
    ASSERT_EQ(withoutFile > 0, !everyUnit);
    const uint64_t withFile = uint64_t(unitsOnThePage) - withoutFile;
    const files::CallCounts before = files::fileSystemCalls();
    run(record_screens::SCHOOLTOTALS0, {"0"});
    const files::CallCounts used = files::fileSystemCalls() - before;
    EXPECT_LE(used.total(), 4 * withFile + 7 * withoutFile + 4 * kListings);
    EXPECT_EQ(used.of(files::CallKind::Open), uint64_t(unitsOnThePage));
    EXPECT_EQ(used.of(files::CallKind::Lock), withFile) << "one lock a file, let go by its closing";
    EXPECT_EQ(used.of(files::CallKind::Close), uint64_t(unitsOnThePage) + kListings);
    EXPECT_EQ(used.of(files::CallKind::Listing), kListings + withoutFile);
    EXPECT_EQ(size_t(std::distance(std::filesystem::directory_iterator(rfn()), {})), filesBefore) << "a file made";
  }
}

// A school's seconds pass what a single holds exactly (16,777,216): the sums stay exact.
TEST_F(Totals, SumsOfAWholeSchoolStayExact) {
  // Unit SU7 (row 1) with 32767 seconds and one pass in every record of every block.
  {
    platform::RecordFile f("c:\\QX\\RFn\\SU7.RF", records::kUnitRecordLength);
    f.growTo(6000, records::encodeUnitRecord(unitRecord(1, 0, 32767)));
  }
  std::string total;
  run(record_screens::SCHOOLTOTALS0, {"0"}, [&](int) { total = at(0, 24, 30); });
  // 5880 pupils' records of SU7 and the fixture's 878 runs: 6758 runs. 5880 * 32767 + 14009 =
  // 192,683,969 seconds: 3,211,399.48 minutes and 53,523.3 hours.
  EXPECT_EQ(total, "     6758回 3211399分53523時間");
}

// --- The paging prompt, the record sums and the entry field

TEST_F(Totals, ThePagingPromptEndsOnlyOnZero) {
  for (const std::string& k : {std::string("0"), kDown, std::string("\r"), std::string("\x1b"), std::string("a")}) {
    w.host.type(k);
    record_screens::PAGEPROMPT0();
    EXPECT_EQ(menu().PAGE_EXIT, k == "0" ? "RETURN" : "") << readable(k);
    EXPECT_EQ(menu().SCREEN_KEY, k);
  }
  EXPECT_EQ(at(30, 24, 22), "(↓：次，  ０：終わり)");
  EXPECT_EQ(colour(30, 24), 5);
}

TEST_F(Totals, RecordSumsTakeSecondsPassesAndFailedRunsOnly) {
  session().STUDY_TIME = 11;
  session().PACE_LEVEL = 5;
  const Bytes record = records::encodeUnitRecord(unitRecord(32, 765, 1234, "1111", 99, 25));
  record_screens::RFSUMS0(record.data());
  EXPECT_EQ(menu().RECORD_SECONDS, 1234);
  EXPECT_EQ(session().PASS_COUNT, 32);
  EXPECT_EQ(session().FAIL_COUNT, 765);
  EXPECT_EQ(session().STUDY_TIME, 11) << "the rest of the session's record stays";
  EXPECT_EQ(session().PACE_LEVEL, 5);
  record_screens::RFFIELDS0(record);
  EXPECT_EQ(menu().SCAN_SECONDS, 1234);
  EXPECT_EQ(menu().SCAN_PASSES, 32);
  EXPECT_EQ(menu().SCAN_FAILS, 765);
  const Bytes blank(10, 0);
  record_screens::RFSUMS0(blank.data());
  EXPECT_EQ(menu().RECORD_SECONDS + session().PASS_COUNT + session().FAIL_COUNT, 0);
}

}  // namespace
}  // namespace sora::test
