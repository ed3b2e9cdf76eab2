// The diagnosis sheet: its text and colours on the screen, the name in its brackets, marks that are
// missing or odd, and the same sheet drawn black on white on the window and on paper.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <set>

#include "platform/colors.h"
#include "platform/page.h"
#include "platform/printer.h"
#include "record_screens/diagsheet.h"
#include "records/common.h"
#include "records/namefile.h"
#include "support/pdf_text.h"
#include "support/records_fixture.h"

namespace sora::test {
namespace {

using records::session;

// The sheet of pupil 5 with two passes; counts 2, 3, 5, 6 and 9 on 2 x 1 .. 2 x 5.
class DiagnosisSheet : public RecordsTest {
protected:
  DiagnosisSheet() {
    std::string marks(96, '0');
    marks.replace(0, 5, "23569");
    shared::vars().TABLE_MARKS = marks;
    shared::vars().PUPIL_NO = 5;
    session().DIAG_PASSES = 7;
  }
  std::string at(int col, int row, int n) { return w.screen().textAt(col, row, n); }
  int colour(int col, int row) { return w.screen().cellAt(col, row).color; }
};

TEST_F(DiagnosisSheet, ShowsTheMarksUnderTheirMultipliersInTheColoursOfTheirCounts) {
  record_screens::DIAGSHEET0();
  EXPECT_EQ(w.screen().rowText(0), "       === かけ算九九(しんだん) ===");
  EXPECT_EQ(colour(7, 0), 4);
  EXPECT_EQ(w.screen().rowText(1), "          1  2  3  4  5  6  7  8  9");
  EXPECT_EQ(colour(10, 1), 7);
  EXPECT_EQ(w.screen().rowText(2), "    2の段 2  3  5  6  9  0  0  0  0");
  EXPECT_EQ(colour(4, 2), 7);
  const int expected[] = {1, 6, 6, 2, 2, 1};
  for (int m = 1; m <= 6; ++m) EXPECT_EQ(colour(3 * m + 7, 2), expected[m - 1]) << "2 x " << m;
  EXPECT_EQ(w.screen().rowText(9), "    9の段 0  0  0  0  0  0  0  0  0");
  EXPECT_EQ(w.screen().rowText(11), "     5 番" + std::string(9, ' ') + "[]" + std::string(9, ' ') + "( 7/32)");
  EXPECT_EQ(colour(5, 11), 5);
  EXPECT_EQ(colour(18, 11), 5);
  EXPECT_EQ(w.screen().point(600, 470), 0) << "the drawing area is filled first";
}

// Where the bracketed name stands: centred on column 18 by the name's whole length.
struct NameCase {
  const char* name;
  int open;       // column of "["
  const char* shown;
  int close;      // column of "]"
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.shown << " from column " << c.open; }

class NameInBrackets : public DiagnosisSheet, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameInBrackets, StandsCentredAndCutToSixteenBytes) {
  const NameCase& c = GetParam();
  session().NAME_TABLE.set(session().GRADE, session().CLASS, 5, c.name);
  record_screens::DIAGSHEET0();
  EXPECT_EQ(at(c.open, 11, 1), "[");
  EXPECT_EQ(at(c.close, 11, 1), "]");
  EXPECT_EQ(at(c.open + 1, 11, c.close - c.open - 1), c.shown);
  EXPECT_EQ(at(29, 11, 7), "( 7/32)") << "the footer's pass count is not covered";
}

INSTANTIATE_TEST_SUITE_P(
    Sheet, NameInBrackets,
    ::testing::Values(NameCase{"", 18, "", 19},
                      NameCase{"すずきはな", 13, "すずきはな", 24},
                      NameCase{"ＡＢＣＤＥＦＧＨＩ", 9, "ＡＢＣＤＥＦＧＨ", 26},
                      NameCase{"あいうえおかきくけこさしすせそたちつてと", 0, "あいうえおかきく", 17}),
    [](const ::testing::TestParamInfo<NameCase>& info) {
      return "from_column_" + std::to_string(info.param.open);
    });

TEST_F(DiagnosisSheet, MarksThatAreMissingLeaveTheirPlacesEmpty) {
  shared::vars().TABLE_MARKS = "1x";
  record_screens::DIAGSHEET0();
  EXPECT_EQ(w.screen().rowText(2), "    2の段 1  x");
  EXPECT_EQ(colour(13, 2), 1) << "a mark that is no digit counts 0";
  for (int table = 3; table <= 9; ++table)
    EXPECT_EQ(w.screen().rowText(table), "    " + std::to_string(table) + "の段") << table;
  shared::vars().TABLE_MARKS.clear();
  record_screens::DIAGSHEET0();
  EXPECT_EQ(w.screen().rowText(2), "    2の段");
}

// The colour codes whose text colours appear in a rectangle of an image, white left out.
std::set<int> inkIn(const QImage& image, QRect r) {
  std::set<int> codes;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QRgb c = image.pixel(x, y) & 0xffffff;
      if (c == 0xffffff) continue;
      for (int k = 0; k < 16; ++k)
        if ((platform::kTextTable[static_cast<size_t>(k)] & 0xffffff) == c) codes.insert(k);
    }
  return codes;
}

// The preview on the window and the sheet on a page are drawn by one routine: the same text cells
// of the mincho font at size 24 (12 by 24 pixels on a screen-sized page) in the same colours, black
// on white, and the window's font comes back.
TEST_F(DiagnosisSheet, ThePreviewAndThePageShowTheSameSheetInThePaperColours) {
  record_screens::DRAW(w.screen());
  EXPECT_EQ(w.screen().fontSize(), 32);
  EXPECT_EQ(w.screen().fontName(), std::string(platform::kWindowFontName));
  QImage paper(800, 600, QImage::Format_RGB32);
  {
    platform::Page page(paper);
    record_screens::DRAW(page);
    EXPECT_EQ(page.fontSize(), 32);
    EXPECT_EQ(page.scaleMode(), platform::ScaleMode::TenthsOfMm);
  }
  const QImage& preview = w.screen().image();
  EXPECT_EQ(preview.pixel(700, 500) & 0xffffff, 0xffffffu) << "white paper";
  EXPECT_EQ(paper.pixel(700, 500) & 0xffffff, 0xffffffu);
  // Bright codes of display mode 4: 5 -> 13 for counts 0..2, 4 -> 12 for 3..5, 2 -> 10 for 6..9,
  // 1 -> 9 for the title and footer, 0 -> 8 for the labels.
  auto cell = [](int col, int row) { return QRect(12 * col, 24 * row, 12, 24); };
  struct Expect { int col, row, code; };
  for (const Expect e : {Expect{10, 2, 13}, Expect{13, 2, 12}, Expect{16, 2, 12}, Expect{19, 2, 10},
                         Expect{22, 2, 10}, Expect{10, 3, 13}, Expect{8, 0, 9}, Expect{4, 2, 8},
                         Expect{5, 11, 9}}) {
    EXPECT_EQ(inkIn(preview, cell(e.col, e.row)), std::set<int>{e.code}) << "preview " << e.col << "," << e.row;
    EXPECT_EQ(inkIn(paper, cell(e.col, e.row)), std::set<int>{e.code}) << "paper " << e.col << "," << e.row;
  }
}

TEST_F(DiagnosisSheet, PrintsToTheChosenPrinterAndClearsTheScreen) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("sheet.pdf");
  w.host.printPdfPath = pdf.toStdString();
  record_screens::DIAGSHEET0();
  record_screens::DIAGPRINT0();
  const QString text = pdfText(pdf);
  EXPECT_TRUE(text.contains("=== かけ算九九(しんだん) ===")) << text.toStdString();
  EXPECT_TRUE(text.contains("1 2 3 4 5 6 7 8 9")) << text.toStdString();
  EXPECT_TRUE(text.contains("2の段 2 3 5 6 9 0 0 0 0")) << text.toStdString();
  EXPECT_TRUE(text.contains("5 番 [] ( 7/32)")) << text.toStdString();
  EXPECT_EQ(w.screen().rowText(0), "") << "the screen is cleared after the printing";
  EXPECT_EQ(w.screen().point(10, 10), 0);
  EXPECT_EQ(w.screen().textColor(), 1);
}

// A sheet names its pupil as the name list has him, on paper above all, whether or not a screen has
// shown him since the start: the pupil the shell loaded last when "+" comes before any number, and a
// pupil whose number is typed; one without a name by his number.
TEST_F(DiagnosisSheet, APrintedSheetNamesItsPupilFromTheNameList) {
  w.pf().setDrawingSize(640, 480);
  w.pf().setFontSize(32);
  session().CUR_UNIT_CODE = "JYOU31";
  records::storeName(records::login("c:\\QX", "1", "1"), 5, {"　すずきはな　", 0});
  QTemporaryDir dir;
  const QString pdf = dir.filePath("sheet.pdf");
  w.host.printPdfPath = pdf.toStdString();
  const std::vector<std::string> keys = {"+\r", "7\r", "0\r"};
  std::vector<std::string> footers;
  size_t next = 0;
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    footers.push_back(w.screen().rowText(11));
    if (next < keys.size()) host.type(keys[next++]);
  });
  record_screens::PERSONALREC0();
  w.host.setResponder({});
  const QString printed = pdfText(pdf);
  EXPECT_TRUE(printed.contains("5 番 [すずきはな] ( 7/32)")) << printed.toStdString();
  ASSERT_EQ(footers.size(), 3u);
  EXPECT_NE(footers[1].find("[すずきはな]"), std::string::npos) << "the sheet after the printing: " << footers[1];
  EXPECT_NE(footers[2].find(" 7 番"), std::string::npos) << footers[2];
  EXPECT_NE(footers[2].find("[7番さん]"), std::string::npos) << footers[2];
}

// A printing is named after its sheet (the class, the pupil and his name where the list has one), so
// that the file the dialog offers is the sheet's own; after the dialog, printed or cancelled, the
// sheet stands again with its prompt.
TEST_F(DiagnosisSheet, APrintingIsNamedAfterItsSheetWhichStandsAgainWithItsPrompt) {
  w.pf().setDrawingSize(640, 480);
  w.pf().setFontSize(32);
  session().CUR_UNIT_CODE = "JYOU31";
  session().GRADE = "3";
  session().CLASS = "12";
  records::storeName(records::login("c:\\QX", "3", "12"), 5, {"すずきはな", 0});
  records::storeName(records::login("c:\\QX", "3", "12"), 7, {"ゆき/はな", 0});
  QTemporaryDir dir;
  const QString pdf = dir.filePath("sheet.pdf");
  // At each prompt: the keys, and whether the dialog prints (else it is cancelled).
  const std::vector<std::pair<std::string, bool>> keys = {
      {"+\r", true}, {"7\r", true}, {"+\r", false}, {"9\r", true}, {"+\r", true}, {"0\r", true}};
  struct Seen {
    std::string title, prompt;
  };
  std::vector<Seen> seen;
  size_t next = 0;
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    seen.push_back({w.screen().rowText(0), w.screen().rowText(12)});
    if (next == keys.size()) return;
    w.host.printPdfPath = keys[next].second ? pdf.toStdString() : "";
    host.type(keys[next++].first);
  });
  record_screens::PERSONALREC0();
  w.host.setResponder({});
  EXPECT_EQ(w.host.printNames, (std::vector<std::string>{"かけ算九九 3年12組 5番 すずきはな",
                                                        "かけ算九九 3年12組 7番 ゆき_はな", "かけ算九九 3年12組 9番"}));
  ASSERT_EQ(seen.size(), keys.size());
  const std::string title = "       === かけ算九九(しんだん) ===", prompt = "     番号は (0:中止  +:印刷)  _";
  for (const size_t after : {1u, 3u, 5u}) {  // a printing, a cancelled dialog, a printing
    EXPECT_EQ(seen[after].title, title) << "after the dialog " << after;
    EXPECT_EQ(seen[after].prompt, prompt) << "after the dialog " << after;
  }
  EXPECT_TRUE(pdfText(pdf).contains("9 番 [9番さん] ( 0/32)"));
}

// A printer that fails is reported by the printer layer; the screen goes on, and "+" prints again.
TEST_F(DiagnosisSheet, AFailingPrinterEndsNothingAndTheNextPrintingWorks) {
  QTemporaryDir dir;
  w.host.printPdfPath = "/nonexistent-folder/sheet.pdf";
  record_screens::DIAGPRINT0();
  EXPECT_EQ(w.screen().rowText(0), "");
  const QString pdf = dir.filePath("again.pdf");
  w.host.printPdfPath = pdf.toStdString();
  record_screens::DIAGPRINT0();
  EXPECT_TRUE(pdfText(pdf).contains("2の段 2 3 5 6 9"));
}

TEST_F(DiagnosisSheet, ACancelledDialogPrintsNothing) {
  w.host.printPdfPath = "";
  record_screens::DIAGSHEET0();
  record_screens::DIAGPRINT0();
  EXPECT_EQ(w.screen().point(10, 10), 0) << "no preview was drawn";
  EXPECT_EQ(w.screen().rowText(0), "");
}

}  // namespace
}  // namespace sora::test
