// The records screens reached from the pupil-number prompt of a running program: the personal
// diagnosis screen of JYOU31 with its printout, and the records menu behind the class screen, after
// which the shell goes on with what the menu's header left.
#include <QDir>
#include <QTemporaryDir>

#include "password_set.h"
#include "platform/recordfile.h"
#include "records/layout.h"
#include "records/password.h"
#include "shell/visit_fixture.h"
#include "support/pdf_text.h"
#include "support/screen.h"

namespace sora::test {
namespace {

const std::string kDown = platform::key::str(platform::key::kDown);
const std::string kLeft = platform::key::str(platform::key::kLeft);
const std::string kUp = platform::key::str(platform::key::kUp);

// The number is asked first in the pupil-number screen's field at row 10 under the banner, then on
// the line under each sheet, row 12.
bool atDiagnosisField(const platform::Canvas& c) {
  return (c.textAt(30, 10, 1) == "_" && c.rowText(7).find("[ 個 人 記 録 ]") != std::string::npos) ||
         (c.textAt(30, 12, 1) == "_" && c.rowText(0).find("かけ算九九") != std::string::npos);
}
bool sheetWithPrompt(const platform::Canvas& c) {
  return atDiagnosisField(c) && c.rowText(12).find("番号は (0:中止  +:印刷)") != std::string::npos;
}

// The records folder c:\qx with the teacher's keys "q" and "x".
void setTeachersKeys() {
  std::filesystem::create_directories(platform::files::resolve("c:\\qx"));
  setPassword("c:\\qx", "qx");
}

class DiagnosisVisit : public VisitTest {
protected:
  DiagnosisVisit() : unit_("JYOU31", testUnitTitle, testUnitRun) {
    settings(3, "1", 41);
    setTeachersKeys();
    // Pupil 5 of grade 3, class 1: counts 2, 3, 5, 6 and 9 on 2 x 1 .. 2 x 5, seven passes.
    std::filesystem::create_directories(platform::files::resolve("c:\\qx\\Rfn"));
    platform::RecordFile diag("c:\\qx\\Rfn\\JYOU31.RF2", records::kDiagRecordLength);
    std::string marks(96, '0');
    marks.replace(0, 5, "23569");
    diag.write(records::recordSlot(3, 0, 5), records::encodeDiagRecord(marks, 7));
  }
  shell::ScopedUnitEntries unit_;
};

TEST_F(DiagnosisVisit, NinetyEightShowsSheetsPrintsThemAndReturnsToThePrompt) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("sheet.pdf");
  std::vector<std::string> banner, sheet, afterPrint;
  std::vector<int> colours;
  enterUnit()
      .when(atNumberPrompt, "98\r")
      .when(atDiagnosisField, "5\r", snapshot(banner))
      .when(sheetWithPrompt, "+\r",
            [&] {
              sheet = rows();
              for (int m = 1; m <= 6; ++m) colours.push_back(w.screen().cellAt(3 * m + 7, 2).color);
              w.host.printPdfPath = pdf.toStdString();
            })
      .when(sheetWithPrompt, "+\r",
            [&] {
              afterPrint = rows();
              w.host.printPdfPath = "";  // the teacher cancels the set-up dialog
            })
      .when(sheetWithPrompt, "0\r", [&] {
        EXPECT_EQ(rows(), sheet) << "the sheet and its prompt after the cancelled dialog";
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
      })
      .when(atNumberPrompt, "98\r")
      .when(atDiagnosisField, "-3\r")
      .when(atNumberPrompt, "98\r")
      .when(atDiagnosisField, "50\r")
      .when(atNumberPrompt, "98\r")
      .when(atDiagnosisField, "5\r")
      .when(sheetWithPrompt, "77\r")
      .when(atNumberPrompt, "55\r");
  runVisit();
  ASSERT_EQ(banner.size(), 14u);
  EXPECT_EQ(banner[7], "            [ 個 人 記 録 ]");
  EXPECT_EQ(banner[12], "") << "the shell's hint is cleared";
  ASSERT_EQ(sheet.size(), 14u);
  EXPECT_EQ(sheet[0], "       === かけ算九九(しんだん) ===");
  EXPECT_EQ(sheet[2], "    2の段 2  3  5  6  9  0  0  0  0");
  EXPECT_EQ(sheet[10], "");
  EXPECT_EQ(sheet[12], "     番号は (0:中止  +:印刷)  _");
  // A pupil without a name in the name list is named by his number, as on every records screen.
  EXPECT_EQ(sheet[11], "     5 番      [5番さん]     ( 7/32)");
  EXPECT_EQ(colours, (std::vector<int>{1, 6, 6, 2, 2, 1}));
  EXPECT_EQ(afterPrint, sheet) << "the sheet comes back after the printing, with its prompt";
  const QString text = pdfText(pdf);
  EXPECT_TRUE(text.contains("=== かけ算九九(しんだん) === 1 2 3 4 5 6 7 8 9 2の段 2 3 5 6 9 0 0 0 0"))
      << text.toStdString();
  EXPECT_TRUE(text.contains("5 番 [5番さん] ( 7/32)")) << text.toStdString();
  EXPECT_EQ(g_play.runs, 0);
}

// The records menu's correction editor shows the names of the class its header chose; after it,
// the sheet of a pupil of the class logged in never shows the name of the editor's pupil of that
// number, but his own.
TEST_F(DiagnosisVisit, TheSheetNeverShowsTheNameOfAPupilOfAnotherClass) {
  platform::RecordFile names("c:\\qx\\name.RF", records::kNameRecordLength);
  names.growTo(records::recordSlot(3, 1, 50), records::blankNameRecord());
  names.write(records::recordSlot(3, 0, 5), records::encodeNameRecord("たろう", 0));
  names.write(records::recordSlot(3, 1, 5), records::encodeNameRecord("はなこ", 0));
  const auto header = [](const std::string& gradeAndClass) {
    return [gradeAndClass](const platform::Canvas& c) {
      return c.rowText(1).find(gradeAndClass) != std::string::npos;
    };
  };
  std::vector<std::string> sheet;
  enterUnit()
      .when(atNumberPrompt, "99\r")
      .when(shows("[ 記  録 ]"), "+-\r")
      .when(shows("パスワードは？"), "qx" + kLeft + kLeft + kDown)
      .when(header("3年 2組"), "31")
      .when(shows("5:記録 go!"), "0")
      .when(header("3年 2組"), kUp)
      .when(header("3年 1組"), "0")
      .when(atNumberPrompt, "98\r")
      .when(atDiagnosisField, "5\r")
      .when(sheetWithPrompt, "0\r", snapshot(sheet))
      .when(atNumberPrompt, "55\r");
  runVisit();
  ASSERT_EQ(sheet.size(), 14u);
  EXPECT_EQ(sheet[11], "     5 番      [たろう]      ( 7/32)");
}

// No text stands right under a field's cursor, at the pupil-number prompt of JYOU31 with its hint
// and on the diagnosis screen before and under a sheet: the cursor, at the foot of its cell, would
// read as a mark over that text. The three cells under the cursor are read as pixels.
TEST_F(DiagnosisVisit, NoTextStandsRightUnderAFieldsCursor) {
  int looked = 0;
  const auto underTheCursor = [&] {
    const std::optional<Field> f = findCursor(w.screen());
    ASSERT_TRUE(f.has_value());
    ++looked;
    for (int x = 16 * (f->col - 1); x < 16 * (f->col + 2); ++x)
      for (int y = 33 * (f->row + 1); y < 33 * (f->row + 2); ++y)
        if (w.screen().point(x, y) != 0) {
          ADD_FAILURE() << "ink under the cursor at (" << f->col << "," << f->row << "): " << x << "," << y
                        << "\n" << screenText(w.screen());
          return;
        }
    w.keepScreen("cursor-" + std::to_string(looked));
  };
  enterUnit()
      .when(atNumberPrompt, "98\r", underTheCursor)
      .when(atDiagnosisField, "5\r", underTheCursor)
      .when(sheetWithPrompt, "0\r", underTheCursor)
      .when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_EQ(looked, 3);
}

// A number outside the class that ends the diagnosis screen, 77 too, leads to the prompt again,
// never to everyone mode with the record of the pupil shown last.
TEST_F(DiagnosisVisit, SeventySevenEndsTheScreenAndThePromptAsksAgain) {
  bool menuShown = false;
  enterUnit()
      .when(atNumberPrompt, "98\r")
      .when(atDiagnosisField, "5\r")
      .when(sheetWithPrompt, "77\r")
      .when(atNumberPrompt, "55\r", [&] { menuShown = atExercisePrompt(w.screen()); });
  runVisit();
  EXPECT_FALSE(menuShown);
  EXPECT_EQ(g_play.runs, 0);
}

// The records menu changes the unit and the class; the shell goes on with them: the next unit's
// title entry, and the pupil's run booked in that unit's file for the class the header chose.
class MenuVisit : public VisitTest {
protected:
  MenuVisit() : first_("KA11", testUnitTitle, testUnitRun), second_("KA12", testUnitTitle, testUnitRun) {
    settings(1, "1", 6);
    setTeachersKeys();
  }
  shell::ScopedUnitEntries first_;
  shell::ScopedUnitEntries second_;
};

TEST_F(MenuVisit, TheShellGoesOnWithWhatTheHeaderLeft) {
  QSize menuView;
  enterUnit()
      .when(atNumberPrompt, "99\r")
      .when(shows("[ き ろ く ]"), "+-\r")
      .when(shows("パスワードは？"), "qx" + kDown + kLeft + kLeft + kDown)
      .when([](const platform::Canvas& c) { return c.rowText(1).find("1年 2組") != std::string::npos; }, "0",
            [&] { menuView = w.screen().viewSize(); })
      .when(atNumberPrompt, "12\r")
      .when(atExercisePrompt, "5\r")
      .when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_EQ(menuView, QSize(800, 600));
  EXPECT_EQ(records::session().CUR_UNIT_CODE, "KA12");
  EXPECT_EQ(records::session().CLASS, "2");
  EXPECT_EQ(w.screen().fontSize(), 32);
  ASSERT_EQ(g_play.runs, 1);
  const std::optional<records::UnitRecord> r = record("KA12", 1, 2, 12);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->status[4], '1') << "exercise 5 passed in the unit and class the header chose";
  EXPECT_TRUE(recordBytes("KA11", 1, 1, 12).empty()) << "the class screen's unit, only read: no file made";
}

}  // namespace
}  // namespace sora::test
