// Every screen of the teacher played as a teacher plays it, on a made school (made_school.h): all six
// grades and twenty classes in the file of every unit, a class of 49 pupils with figures of their own,
// names of every kind, a diagnosis, a class log and a name list, written as bytes by the test. From
// the diagnosis sheet and the class screen the teacher goes through the password prompt into the
// records menu and through every sub-menu, every page of every screen, the header's steps, wrong
// keys, Esc and numbers out of range, by the menu's own keys. At every wait the whole screen is read
// against what the school's bytes say it is to show (whole_screen.h): every cell's text and colour,
// the pixels that decide the bars and columns, the frames, grid lines and bands behind texts,
// nothing left from the screen or the page before, nothing past the window. The screens that write
// are checked in the files byte for byte: the editor, the name list's export and import, the three
// clearings with their backups, the class log; and the records tool's CSV of the class, and the
// printed sheet.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <sstream>
#include <string>
#include <vector>

#include "password_set.h"
#include "record_screens/assist.h"
#include "record_screens/classview.h"
#include "record_screens/diagsheet.h"
#include "records/password.h"
#include "records_tool/records_tool.h"
#include "support/pdf_text.h"
#include "teachers_screens.h"

namespace sora::test {
namespace {

using namespace teachers;
using school::Figures;
using school::field;
using school::places;
using school::slot;

class EveryScreen : public TeachersScreens {
protected:
  EveryScreen() {
    makeSchool();
    records::Session& ss = records::session();
    s.log = madeLog();
    s.settings = {"[基本設定]", "01記録=c:\\QX", "03年=3", "04組=10", "05組mx=12", "[動作設定]",
                  "08名前[有,無]=名前無", "09表示[M,W, ]=M"};
    s.writeTo(qx());
    setPassword("c:\\QX", "qx");
    ss.GRADE = "3";
    ss.CLASS = "10";
    ss.LEARN_GRADE = "5";
    ss.LAST_UNIT_NO = std::to_string(school::kOpeningRow);
    ss.CUR_UNIT_CODE = s.code(school::kOpeningRow);
    ss.CUR_UNIT_TITLE = s.titles[school::kOpeningRow];
    ss.KANJI_LABELS = 1;
    ss.NUMBER_LABEL = " 番 ";
    ss.DISPLAY_SETTING = "M";
    ss.CLASS_COUNT_SETTING = "12";
    w.host.setDryLimit(40);
  }
  // Every screen of the teacher, as the teacher goes.
  void playTheTeachersSide();

  // The class log as the class screens of the year wrote it, and a line a person added: lines of
  // the program's 57 bytes, of 58 and 59 where a count needs more places than its field ("%"), a
  // title cut before a kanji that would not fit, and one longer than the view's field.
  std::vector<std::string> madeLog() const {
    std::vector<std::string> lines;
    for (int i = 1; i <= 18; ++i) {
      const int row = 1 + (i * 7) % 118;
      const std::string title = s.filled(row) ? s.titles[size_t(row)] : "かけ算 ３年生";
      lines.push_back(logLine("26/0" + std::to_string(1 + i % 3) + "/1" + std::to_string(i % 10),
                              (i < 10 ? "0" : "") + std::to_string(i) + ":05", 3, 10, 40 + i * 97, i * 523 + 7,
                              '0' + char(1 + row / 20 % 6), title));
    }
    lines.push_back(logLine("26/04/08", "12:30", 3, 10, 123456, 1234 * 60, '5', "(ﾒｰﾄﾙ法のしくみ)"));
    lines.push_back(logLine("26/04/09", "08:15", 3, 10, 100000, 12345 * 60 + 59, '3', "かけ算３年生です"));
    lines.push_back("先生のメモ: この行は ひとが 書きました。表示の はばより 長い 行です");
    return lines;
  }
};



void EveryScreen::playTheTeachersSide() {
  const int opening = school::kOpeningRow;
  const ClassSums lessonSums = classScreenSums(opening);
  std::vector<std::string> logTimes;
  const auto noteLogTime = [&] {
    const int minutes = int(w.host.clock()) / 60;
    const auto twoDigits = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    logTimes.push_back(twoDigits(minutes / 60) + ":" + twoDigits(minutes % 60));
  };
  const auto atClassScreen = [this] { return screen().textAt(34, 12, 1) == "_" && shows(12, "補:+-"); };
  const auto atPassword = [this] { return shows(5, "パスワードは？"); };

  // The records tool's CSV of the class: a row per pupil with the name as the screens show it, and
  // the class table's figures of every unit with records of the class, in the table's order.
  {
    std::ostringstream out, err;
    EXPECT_EQ(records_tool::run({"csv", "c:\\QX", "--grade", "3", "--class", "10"}, out, err), 0) << err.str();
    std::vector<int> rows;
    for (int row = 1; row <= school::kRows; ++row)
      if (s.filled(row) && s.anyRecorded(row, 3, 10)) rows.push_back(row);
    std::string want = "\xEF\xBB\xBF番号,名前";
    for (int row : rows)
      for (const char* f : {" 分", " 正", " 誤", " 試"}) want += "," + code(row) + f;
    want += "\r\n";
    for (int n = 1; n <= school::kPupils; ++n) {
      std::string figures;
      for (int row : rows) {
        const Figures f = pupil(row, n);
        figures += "," + std::to_string(school::wholeMinutes(f.study)) + "," + std::to_string(f.passes) + "," +
                   std::to_string(f.fails) + "," + std::to_string(f.best);
      }
      want += std::to_string(n) + "," + school::trimmed(s.nameOf(3, 10, n)) + figures + "\r\n";
    }
    expectSameLines(out.str(), want);
  }

  // The personal diagnosis sheet of JYOU31 ("98" at its pupil-number prompt): a pupil's sheet, its
  // printing, another pupil's, and a number outside the class, which ends it.
  {
    records::Session& ss = records::session();
    ss.CUR_UNIT_CODE = "JYOU31";
    ss.ENTRY_LABEL = " 番 ";
    QTemporaryDir dir;
    const QString pdf = dir.filePath("sheet.pdf");
    const auto atSheet = [this] { return shows(0, "かけ算九九") && screen().textAt(30, 12, 1) == "_" && shows(12, "番号は"); };
    at("the diagnosis screen's number", [this] { return screen().textAt(30, 10, 1) == "_" && shows(7, "個 人 記 録"); },
       [this] {
         Screen want = drillCanvas();
         put(*want, 12, 7, "[ 個 人 記 録 ]", 5);
         put(*want, 30, 10, "_", 5);
         expectScreen(want);
       },
       "2\r");
    at("the sheet of pupil 2", atSheet,
       [&, this] {
         expectScreen(sheet(2));
         w.host.printPdfPath = pdf.toStdString();
       },
       "+\r");
    // The sheet stands again with its prompt, and the printing goes by the sheet's name.
    at("the sheet of pupil 2 after its printing", atSheet,
       [this] {
         expectScreen(sheet(2));
         EXPECT_EQ(w.host.printNames, std::vector<std::string>{sheetPrintName(2)});
       },
       "4\r");
    at("the sheet of pupil 4", atSheet, [this] { expectScreen(sheet(4)); }, "50\r");
    screen().color(7, 0);
    screen().cls();
    play([] { record_screens::PERSONALREC0(); });
    EXPECT_EQ(shared::vars().ANSWER, "*START0");
    const QString text = pdfText(pdf);
    std::string grid = "=== かけ算九九(しんだん) === 1 2 3 4 5 6 7 8 9";
    const uint8_t* r = s.diag.data() + (slot(3, 10, 2) - 1) * 100;
    for (int t = 2; t <= 9; ++t) {
      grid += " " + std::to_string(t) + "の段";
      for (int k = 1; k <= 9; ++k) grid += " " + std::string(1, char(r[(t - 2) * 10 + k - 1]));
    }
    EXPECT_TRUE(text.contains(QString::fromStdString(grid))) << text.toStdString();
    EXPECT_TRUE(text.contains("2 番[あいうえおかきく] (17/32)")) << text.toStdString();
    ss.CUR_UNIT_CODE = code(opening);
  }

  // The class screen and the password prompt behind it, twice: a wrong second key is back at the
  // lesson; the right one opens the records menu, played to its end by the lesson below.
  for (const std::string second : {"z", "x"}) {
    const std::string again = second == "x" ? " again" : "";
    at("the class screen" + again, atClassScreen,
       [&] {
         expectScreen(classScreen(opening));
         noteLogTime();
       },
       "+-\r");
    at("the password prompt" + again, atPassword, [&] { expectScreen(assistScreen()); }, "q");
    at("the password's second key " + second, atPassword, [&] { expectScreen(assistScreen()); }, second);
    if (second == "x") break;
    lesson();
    EXPECT_EQ(shared::vars().ANSWER, second);
  }

  // Keys that name nothing at the main menu, and the header's steps: the unit field down to the last
  // slot of the page and refused past it, up to the first filled row of the run and refused at the
  // empty row above; the class field up and down across two digits; the grade field to its top.
  mainKey("5", "5");
  mainKey("Esc", kEsc);
  mainKey("a letter", "m");
  for (int i = 0; i < 3; ++i) mainKey("the unit down", kDownKey);
  for (int i = 0; i < 4; ++i) mainKey("the unit up", kUpKey);
  for (int i = 0; i < 3; ++i) mainKey("the unit down again", kDownKey);
  mainKey("to the learning grade", kLeftKey);
  mainKey("to the class", kLeftKey);
  mainKey("the class up", kUpKey);
  mainKey("the class down", kDownKey);
  mainKey("to the grade", kLeftKey);
  mainKey("left past the grade", kLeftKey);
  for (int i = 0; i < 3; ++i) mainKey("the grade up", kUpKey);
  for (int i = 0; i < 2; ++i) mainKey("the grade down", kDownKey);
  for (int i = 0; i < 4; ++i) mainKey("to the unit", kRightKey);

  // Keys at the sub-menus that choose nothing: "0", a number of no row, Esc, and an arrow, which the
  // header takes once the main menu is back.
  chooseIn(1, "0");
  chooseIn(2, "9");
  chooseIn(4, kEsc);
  chooseIn(3, kUpKey);
  mainKey("the unit down again", kDownKey);

  // [1] the class's tables: the class table and the pass table end on any key, an arrow too, which
  // the header never sees; the pass table reads the records again while it stands.
  chooseIn(1, "1");
  at("the class table", [this] { return shows(22, "(0:終了)"); },
     [&] { expectScreen(classTable()); }, kUpKey);
  chooseIn(1, "2");
  at("the pass table", [this] { return shows(25, "(0:終了)"); },
     [&] {
       expectScreen(passTable());
       // Meanwhile a pupil's machine books exercise 32 of pupil 1, which he had not passed.
       Bytes& file = s.units[code(m.row)];
       const size_t at = size_t(slot(m.grade, m.classNo, 1) - 1) * 10;
       ASSERT_EQ(file[at + 3] & 1, 0);
       file[at + 3] |= 1;
       std::fstream out(rfn() / (code(m.row) + ".RF"), std::ios::binary | std::ios::in | std::ios::out);
       out.seekp(std::streamoff(at + 3));
       out.put(char(file[at + 3]));
     },
     "");
  // The table reads the records again 10 s after it stood: the teacher looks 11 s on (1,100 looks).
  at("the pass table, read again", [this] { return shows(25, "(0:終了)"); }, [&] { expectScreen(passTable()); },
     kDownKey, 1100);
  chooseIn(1, "3");
  at("the graph", [this] { return shows(0, "] 100"); },
     [&] {
       expectScreen(graph());
       headerKey(kUpKey);
     },
     kUpKey);
  mainKey("the unit down after the graph", kDownKey);
  chooseIn(1, "4");
  const std::vector<std::string> pageKeys = {kDownKey, "\r", "a", kEsc, " ", "z"};
  totalsPages(
      "the number totals", [this](int page) { return shows(1, " " + std::to_string(page) + " 年生の学習"); },
      [this](int page, bool ended) { return numberTotals(page, ended); }, pageKeys, "z");


  // [3] (1) the correction editor: the cursors to their ends and past them, each edit key, a key that
  // edits nothing, and "5"; then edits left with "0", which writes nothing.
  chooseIn(3, "1");
  editorSteps();
  // The file after "5": the corrected flags and bests of the pupils edited, every other byte as it was.
  chooseIn(3, "1", [this] { expectUnitFile(m.row, "the editor's save"); });
  at("the editor again", [this] { return atEditor(); },
     [this] {
       openEditor();
       expectScreen(editor());
     },
     "*");
  at("the editor with every flag of pupil 1 set", [this] { return atEditor(); },
     [this] {
       edits_[1].flags = std::string(32, '1');
       expectScreen(editor());
     },
     "0");

  // [2] the totals: the personal totals refuse a number outside the class and leave on Esc, then show
  // a pupil's units page by page; the class, grade and school totals every page.
  const auto atPupilField = [this] { return screen().textAt(25, 0, 1) == "_" && shows(0, "学習者のNoは"); };
  // Left with "0": nothing written.
  chooseIn(2, "1", [this] { expectUnitFile(m.row, "the editor left with 0"); });
  at("the personal totals' number", atPupilField,
     [this] {
       expectScreen(pupilTotalsAsking());
       entryLabel = "番";
     },
     "50\r");
  at("a number outside the class refused", [=, this] { return atPupilField() && shows(0, "番号は"); },
     [this] { expectScreen(pupilTotalsAsking("50")); }, kEsc);
  // Esc leaves them: the main menu is next.
  chooseIn(2, "1");
  at("the personal totals' number again", atPupilField, [this] { expectScreen(pupilTotalsAsking()); }, "7\r");
  const std::vector<std::string> keys = {kDownKey, "\r", "a", kEsc, kUpKey, "z"};
  totalsPages(
      "the personal totals", [this](int page) { return screen().textAt(2, 2, 3) == std::to_string(page) + "年"; },
      [this](int page, bool ended) { return pupilTotals(7, page, ended); }, keys, "z");

  chooseIn(2, "2");
  totalsPages(
      "the class totals", [this](int page) { return shows(0, " " + std::to_string(page) + " 年の学習"); },
      [this](int page, bool ended) { return classTotals(page, ended); }, keys, kDownKey);
  chooseIn(2, "2");
  at("the class totals again, page 1", [this] { return shows(0, " 1 年の学習") && shows(24, "：次"); },
     [this] { expectScreen(classTotals(1, false)); }, "\r");
  at("the class totals again, page 2, left with 0", [this] { return shows(0, " 2 年の学習") && shows(24, "：次"); },
     [this] { expectScreen(classTotals(2, false)); }, "0");

  chooseIn(2, "3");
  totalsPages(
      "the grade totals", [this](int page) { return shows(1, " " + std::to_string(page) + "年の学習  1  2"); },
      [this](int page, bool ended) { return gradeTotals(page, ended); }, keys, "z");

  chooseIn(2, "4");
  totalsPages(
      "the school totals", [this](int page) { return shows(1, " " + std::to_string(page) + "年の学習         1年"); },
      [this](int page, bool ended) { return schoolTotals(page, ended); }, keys, "z");

  // [4] the views: the class log ten lines a page, left with an arrow that the header takes; the unit
  // table a grade page at a time, held at its ends; the names of the classes around, beyond the
  // school's highest class, which become the class in hand; the settings file.
  chooseIn(4, "1");
  const std::vector<std::string> logKeys = {kDownKey, "x", kLeftKey};
  for (int page = 1; page <= 3; ++page)
    at("the class log, page " + std::to_string(page),
       [this, page] { return shows(1, "(↓:次  ０:中止)") && screen().textAt(0, 12, 3) == places((page - 1) * 10 + 1, 3); },
       [&, this, page, k = logKeys[size_t(page - 1)]] {
         logLines_ = s.log;
         for (const std::string& time : logTimes)
           logLines_.push_back(
               logLine("26/04/10", time, 3, 10, lessonSums.runs, lessonSums.seconds, '5', title(opening)));
         expectScreen(logView(page));
         if (page == 3) headerKey(k);
       },
       logKeys[size_t(page - 1)]);
  mainKey("back to the unit", kRightKey);
  chooseIn(4, "2");
  std::vector<std::pair<int, std::string>> contents = {{1, kDownKey}, {2, kDownKey}, {3, kDownKey}, {4, kDownKey},
                                                       {5, kDownKey}, {6, kDownKey}, {6, kUpKey}, {5, "x"}, {5, "0"}};
  for (const auto& [page, k] : contents)
    at("the unit table, grade page " + std::to_string(page),
       [this, page = page] { return shows(1, "もくじ") && screen().textAt(33, 3, 1) == std::to_string(page); },
       [this, page = page] { expectScreen(contentsView(page)); }, k);
  readNames({{3, 10, kRightKey}, {3, 11, kRightKey}, {3, 12, kRightKey}, {3, 12, kDownKey}, {4, 12, kLeftKey},
             {4, 11, kLeftKey}, {4, 10, kLeftKey}, {4, 9, kUpKey}, {3, 9, kRightKey}, {3, 10, "0"}});
  chooseIn(4, "4");
  at("the settings file", [this] { return shows(22, "終わり(0番)"); }, [this] { expectScreen(iniView()); }, kDownKey);
  // The class the names view showed last is the class in hand; the class field steps from its own copy.
  mainKey("to the class field", kLeftKey);
  mainKey("to the class field", kLeftKey);
  mainKey("the class down from the copy", kDownKey);
  mainKey("the class up", kUpKey);
  for (int i = 0; i < 2; ++i) mainKey("back to the unit", kRightKey);

  // [3] (3) the name list: a wrong entry at the prompt, the export (the file byte for byte), and the
  // import of what was exported (the name file as it was, but for names that began with blanks).
  chooseIn(3, "3");
  at("the name choices, then the export", [this] { return atChoices(true); }, [this] { expectScreen(choices(true)); }, "2");
  at("the export's prompt, then a wrong entry", [this] { return atTransfer(); }, [this] { expectScreen(transfer(true)); }, "7\r");
  chooseIn(3, "3");
  at("the name choices, then the export again", [this] { return atChoices(true); }, [this] { expectScreen(choices(true)); },
     "2");
  std::vector<std::string> exported;
  int64_t lastExported = 0;  // the record of the list's last line
  at("the export's prompt", [this] { return atTransfer(); }, [this] { expectScreen(transfer(true)); }, "5\r");
  at("the export done", [this] { return shows(12, "(どの キーでも もどります)") && shows(5, "="); },
     [&, this] {
       exported = nameList();
       lastExported = nameListLines().back().first;
       expectScreen(transferred(true, lastExported - 1, exported.back()));
     },
     "x");
  chooseIn(3, "3");
  at("the name choices, then the import", [this] { return atChoices(true); }, [this] { expectScreen(choices(true)); }, "1");
  at("the import's prompt", [this] { return atTransfer(); }, [this] { expectScreen(transfer(false)); }, "5\r");
  at("the import done", [this] { return shows(8, "取込"); },
     [&, this] {
       Screen want = transferred(false, lastExported, exported.back());
       importSaid(*want, {.taken = int(exported.size() - 1)});
       expectScreen(want);
       // What comes back: each line's record as the list gives it.
       for (size_t i = 1; i < exported.size(); ++i) {
         const auto [r, again] = school::importedLine(exported[i]);
         std::copy(again.begin(), again.end(), s.names.begin() + std::ptrdiff_t(r - 1) * 20);
       }
     },
     "x");

  // [3] (2) the clearings: one unit's, cancelled with an arrow that the header takes, then done; the
  // clearing of "2:単元全部" of another unit; the names'; and every unit's.
  const auto reportShown = [this] { expectScreen(report_); };
  chooseIn(3, "2");
  at("the clearing choices, then a key that names none", [this] { return atChoices(false); },
     [this] { expectScreen(choices(false)); }, "9");
  chooseIn(3, "3");
  at("the name choices, then 0", [this] { return atChoices(true); }, [this] { expectScreen(choices(true)); }, "0");
  chooseIn(3, "2");
  at("the clearing choices, then one unit", [this] { return atChoices(false); }, [this] { expectScreen(choices(false)); }, "1");
  at("one unit's clearing, cancelled", [this] { return atConfirm(); },
     [this] {
       expectScreen(clearUnit());
       headerKey(kUpKey);
     },
     kUpKey);
  mainKey("the unit down", kDownKey);
  chooseIn(3, "2");
  at("the clearing choices, then one unit again", [this] { return atChoices(false); },
     [this] { expectScreen(choices(false)); }, "1");
  at("one unit's clearing", [this] { return atConfirm(); },
     [this] {
       expectScreen(clearUnit());
       report_ = reported(clearUnit(), movedOf(m.row), "c:\\QX\\RFn\\" + code(m.row) + ".RF");
       moveUnit(m.row);
       m.clearKind = "単元";
     },
     "5");
  at("one unit's clearing done", [this] { return atReport(); }, reportShown, "x");
  mainKey("the unit up", kUpKey);
  chooseIn(3, "2");
  at("the clearing choices, then the unit's files", [this] { return atChoices(false); },
     [this] { expectScreen(choices(false)); }, "2");
  at("the unit's files cleared", [this] { return atConfirm(); },
     [this] {
       expectScreen(clearAll(false));
       report_ = reported(clearAll(false), movedOf(m.row), "c:\\QX\\RFn\\" + code(m.row) + ".RF");
       moveUnit(m.row);
     },
     "5");
  at("the unit's files cleared, done", [this] { return atReport(); }, reportShown, "x");
  chooseIn(3, "3");
  at("the name choices, then the names' clearing", [this] { return atChoices(true); },
     [this] { expectScreen(choices(true)); }, "3");
  Bytes namesCleared;
  at("the names' clearing", [this] { return atConfirm(); },
     [&, this] {
       expectScreen(clearNames());
       namesCleared = s.names;
     },
     "5");
  at("the names' clearing done", [this] { return atReport(); }, [this] { expectScreen(this->namesCleared(true)); }, "x");
  clearEveryUnit();

  at("the main menu at the end", [this] { return atMainMenu(); }, [this] { expectScreen(mainMenu()); },
     "0");
  lesson();
  EXPECT_EQ(screen().viewSize(), QSize(640, 480));
  EXPECT_EQ(screen().fontSize(), 32);

  // The files: every unit's file in the backup folder as the screens left it (grown, the editor's
  // corrections), none left in RFn; the name file's backup; the name list exported; the class log.
  for (const auto& [name, bytes] : backups_) EXPECT_TRUE(readBytes(qx() / "RFnBack" / name) == bytes) << name;
  // No backup of nothing: the files that the totals screens made and grew, blank, are gone.
  for (const auto& entry : std::filesystem::directory_iterator(qx() / "RFnBack"))
    EXPECT_TRUE(backups_.count(entry.path().filename().string())) << entry.path() << " backs up no records";
  for (const auto& entry : std::filesystem::directory_iterator(rfn())) ADD_FAILURE() << entry.path() << " is left";
  EXPECT_FALSE(std::filesystem::exists(qx() / "name.RF"));
  EXPECT_TRUE(readBytes(qx() / "nameBack.RF") == namesCleared);
  EXPECT_EQ(readBytes(qx() / "name.txt"), school::School::textFile(exported));
  // Each visit of the class screen added its line to the class log, after the lines it held.
  std::vector<std::string> log = s.log;
  for (const std::string& time : logTimes)
    log.push_back(logLine("26/04/10", time, 3, 10, lessonSums.runs, lessonSums.seconds, '5', title(opening)));
  EXPECT_EQ(readBytes(qx() / "REC" / "3N10.txt"), school::School::textFile(log));
}

TEST_F(EveryScreen, TheTeachersSideAsATeacherPlaysIt) { playTheTeachersSide(); }


}  // namespace
}  // namespace sora::test
