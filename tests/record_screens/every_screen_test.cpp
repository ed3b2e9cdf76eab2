// Every screen of the teacher played as a teacher plays it, on a made school (made_school.h): all six
// grades and twenty classes in the file of every unit, a class of 49 pupils with figures of their own,
// names of every kind, a diagnosis, a class log and a name list, written as bytes by the test. From
// the diagnosis sheet and the class screen the teacher goes through the password prompt into the
// records menu and through every sub-menu, every page of every screen, the header's steps, wrong
// keys, Esc and numbers out of range, by the menu's own keys. At every wait the whole screen is held
// against the screen the test draws itself from the school's bytes (whole_screen.h): every cell's
// text and colour, every pixel, nothing left from the screen or the page before, nothing past the
// window. The screens that write are checked in the files byte for byte: the editor, the name list's
// export and import, the three clearings with their backups, the class log; and the records tool's
// CSV of the class, and the printed sheet.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>
#include <deque>
#include <fstream>
#include <memory>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "made_school.h"
#include "platform/keys.h"
#include "record_screens/assist.h"
#include "record_screens/classview.h"
#include "record_screens/diagsheet.h"
#include "record_screens/menu_state.h"
#include "records/password.h"
#include "records/session.h"
#include "records_tool/records_tool.h"
#include "shared/vars.h"
#include "shell/unit_table.h"
#include "support/pdf_text.h"
#include "support/records_fixture.h"
#include "whole_screen.h"

namespace sora::test {
namespace {

using school::Figures;
using school::field;
using school::places;
using school::slot;

// A screen to see, drawn by the test.
using Screen = std::unique_ptr<platform::Canvas>;

const std::string kEsc = "\x1b";
const std::string kRightKey = "\x1c";
const std::string kLeftKey = "\x1d";
const std::string kUpKey = "\x1e";
const std::string kDownKey = "\x1f";

// A pupil at the keyboard: each step waits until the screen is the one it looks for, holds the whole
// screen against the one to see, and types its keys.
struct Step {
  std::string what;
  std::function<bool()> ready;
  std::function<void()> look;
  std::string keys;
  int idleFirst = 0;  // waits to let pass, once the screen is there, before looking and typing
};

// What the program's state is to be as the teacher goes: the class and unit the header shows, its
// copies and selected field, and the names the screens showed last (by grade and class).
struct Mirror {
  int grade = school::kGrade, classNo = school::kClass, learn = 5, row = school::kOpeningRow;
  int field = 4, menuGrade = school::kGrade, menuClass = school::kClass, menuLearn = 5, unitPos = 18;
  std::string clearKind;
  int namesGrade = 0, namesClass = 0;
  std::array<std::string, 101> names;
  // The end mark of a refused header step, at its column and row, which stands until the next key.
  std::optional<std::pair<int, int>> refusal;
};

class EveryScreen : public RecordsTest {
protected:
  EveryScreen() {
    record_screens::resetMenuState();
    shell::UNITTABLE0();
    records::Session& ss = records::session();
    std::vector<std::string> titles(ss.UNIT_TITLES.begin(), ss.UNIT_TITLES.end());
    std::vector<std::string> codes(ss.UNIT_CODES.begin(), ss.UNIT_CODES.end());
    s.make(titles, codes);
    s.log = madeLog();
    s.settings = {"[基本設定]", "01記録=c:\\QX", "03年=3", "04組=10", "05組mx=12", "[動作設定]",
                  "08名前[有,無]=名前無", "09表示[M,W, ]=M"};
    s.writeTo(qx());
    records::setRecordsPassword("c:\\QX", "qx");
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
  ~EveryScreen() override { record_screens::resetMenuState(); }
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
  // A line of the class log: date, time, grade, class, runs, whole minutes, learning grade, title.
  static std::string logLine(const std::string& date, const std::string& time, int grade, int classNo, long long runs,
                             long long seconds, char learn, const std::string& title) {
    return date + " " + time + " " + std::to_string(grade) + "年 " + places(classNo, 2) + "組" + places(runs, 5) +
           "回" + places(school::wholeMinutes(seconds), 4) + "分 / " + std::string(1, learn) + "年 " +
           field(title, 14);
  }

  // --- Running a screen with the teacher's steps.
  std::deque<Step> steps_;
  void at(std::string what, std::function<bool()> ready, std::function<void()> look, std::string keys,
          int idleFirst = 0) {
    steps_.push_back({std::move(what), std::move(ready), std::move(look), std::move(keys), idleFirst});
  }
  void play(const std::function<void()>& screen) {
    w.host.setResponder([this](platform::fake::FakeHost& host) {
      if (steps_.empty()) return;
      Step& step = steps_.front();
      if (!step.ready()) return;
      if (step.idleFirst > 0) {
        --step.idleFirst;
        return;
      }
      current_ = step.what;
      w.keepScreen("every-screen/" + current_);
      if (step.look) step.look();
      host.type(step.keys);
      steps_.pop_front();
    });
    try {
      screen();
    } catch (const platform::fake::ScriptDry&) {
      ADD_FAILURE() << "the teacher waited for \"" << (steps_.empty() ? std::string("the end") : steps_.front().what)
                    << "\" after \"" << current_ << "\", and the screen shows:\n" << text();
    }
    w.host.setResponder({});
    EXPECT_TRUE(steps_.empty()) << "the screen ended before \"" << steps_.front().what << "\"";
    steps_.clear();
  }
  std::string current_ = "the start";
  // The class screen, called from the pupil-number prompt of a lesson (a cleared screen here).
  void lesson() {
    screen().color(7, 0);
    screen().cls();
    play([] { record_screens::CLASSVIEW0(); });
  }

  // A unit's file on disk byte for byte as the school holds it: the first record that differs, said.
  void expectUnitFile(int row, const std::string& after) {
    const Bytes got = readBytes(rfn() / (code(row) + ".RF"));
    const Bytes& want = s.units[code(row)];
    if (got == want) return;
    const size_t same = size_t(std::mismatch(got.begin(), got.begin() + std::ptrdiff_t(std::min(got.size(), want.size())),
                                             want.begin()).first - got.begin());
    ADD_FAILURE() << code(row) << ".RF after " << after << ": " << got.size() << " bytes, to be " << want.size()
                  << "; record " << same / 10 + 1 << " differs first";
  }
  // Two texts line by line: the first line that differs, said whole.
  static void expectSameLines(const std::string& got, const std::string& want) {
    std::istringstream a(got), b(want);
    std::string la, lb;
    for (int line = 1;; ++line) {
      const bool moreA = bool(std::getline(a, la)), moreB = bool(std::getline(b, lb));
      if (!moreA && !moreB) return;
      if (moreA != moreB || la != lb) {
        ADD_FAILURE() << "line " << line << ":\n  written \"" << (moreA ? la : "(none)") << "\"\n  to be    \""
                      << (moreB ? lb : "(none)") << "\"";
        return;
      }
    }
  }
  platform::Canvas& screen() { return w.screen(); }
  std::string text() {
    std::string all;
    for (int r = 0; r < screen().rows(); ++r) all += screen().rowText(r) + "\n";
    return all;
  }
  std::string row(int r) { return screen().rowText(r); }
  bool shows(int r, const std::string& t) { return row(r).find(t) != std::string::npos; }

  // The screen shown held against `want`, the screen to see.
  void expectScreen(const platform::Canvas& want) {
    const std::string diff = screenDifferences(screen(), want);
    if (!diff.empty()) {
      ADD_FAILURE() << "at \"" << current_ << "\":\n" << diff;
      w.keepScreen("every-screen/shown " + current_);
      want.image().copy(QRect(QPoint(0, 0), want.viewSize())).save(
          QString::fromStdString(std::string(SORAMITO_BINARY_DIR) + "/test-shots/every-screen/to see " + current_ + ".png"));
    }
    screen().forgetReach();
  }
  void expectScreen(const Screen& want) { expectScreen(*want); }

  school::School s;
  Mirror m;

  // --- The screens to see, drawn from the school and the mirror.
  // A cleared canvas of the drills' window (black) or the records menu's (grey).
  static Screen canvas(bool menu) {
    Screen c = std::make_unique<platform::Canvas>();
    layOut(*c, menu);
    c->color(7, menu ? 1 : 0);
    c->cls();
    return c;
  }
  static Screen drillCanvas() { return canvas(false); }
  static Screen menuCanvas() { return canvas(true); }
  std::string title(int row) const { return s.titles[size_t(row)]; }
  std::string code(int row) const { return s.code(row); }
  Figures pupil(int row, int n) const { return s.at(row, m.grade, m.classNo, n); }

  // The class screen of the unit logged in: the spread of the class's passed exercises in columns of
  // boxes, pupils 1..20 in colour 3 and 21..49 in 5 (the setting "M"), its runs and minutes, and the
  // entry field.
  struct ClassSums {
    long long runs = 0, seconds = 0;
  };
  ClassSums classScreenSums(int row) const {
    ClassSums sums;
    for (int n = 1; n <= school::kPupils; ++n) {
      const Figures f = pupil(row, n);
      sums.runs += f.passedFlags() + f.fails;
      sums.seconds += f.study;
    }
    return sums;
  }
  Screen classScreen(int row) const {
    Screen c = drillCanvas();
    c->box(8, 48, 620, 382, 14);
    for (int k = 1; k <= 3; ++k) c->line(8, 372 - 100 * k, 620, 372 - 100 * k, 1, platform::LineStyle::Dotted);
    put(*c, 10, 0, "[ 記  録 ]  26/04/10", 4);
    const ClassSums sums = classScreenSums(row);
    put(*c, 0, 12, places(sums.runs, 5) + "回" + places(school::wholeMinutes(sums.seconds), 4) + "分 (0:おわり 補:+-)", 4);
    for (int group = 0; group < 2; ++group) {
      std::array<int, 33> bins{};
      for (int n = group == 0 ? 1 : 21; n <= (group == 0 ? 20 : 49); ++n) ++bins[size_t(pupil(row, n).passedFlags())];
      int slotNo = group == 0 ? 1 : 21;
      const int colour = group == 0 ? 3 : 5;
      for (int b = 0; b <= 32; ++b)
        for (int i = 0; i < bins[size_t(b)]; ++i, ++slotNo) {
          const int x = 12 * slotNo + 8;
          if (b == 0) c->line(x, 370, x + 8, 370, colour);
          for (int j = 1; j <= b; ++j) c->box(x, 380 - 10 * j, x + 8, 374 - 10 * j, colour);
        }
    }
    put(*c, 34, 12, "_", 6);
    return c;
  }
  // The assist screen over a screen filled with colour 1, in the class screen's colour 6.
  static Screen assistScreen() {
    Screen c = drillCanvas();
    c->box(0, 0, 639, 479, 1, platform::kSameAsEdge);
    put(*c, 9, 1, "「 補 助 」", 6);
    put(*c, 8, 3, "学習中はダメ", 6);
    put(*c, 7, 5, "パスワードは？", 6);
    put(*c, 9, 7, "(中止：０)", 6);
    return c;
  }

  // The records menu: the header (star lines, the header line, the selected field's "↓") and the
  // main rows.
  static int markerColumn(int f) { return std::array<int, 5>{0, 2, 6, 16, 26}[size_t(f)]; }
  static void starLine(platform::Canvas& c, int r) { put(c, 0, r, " " + std::string(39, '*'), 7); }
  static void markAt(platform::Canvas& c, int col, int r, const std::string& mark, int colour) {
    fillCells(c, col, r, 2, 1);
    put(c, col, r, mark, colour);
  }
  std::string headerLine() const {
    return std::to_string(m.grade) + "年" + places(m.classNo, 2) + "組  内容" + std::to_string(m.learn) + "年 [" +
           field(title(m.row) + code(m.row), 19) + "]";
  }
  Screen mainMenu() const {
    Screen c = menuCanvas();
    starLine(*c, 0);
    starLine(*c, 2);
    put(*c, 2, 1, headerLine(), 6);
    markAt(*c, markerColumn(m.field), 2, "↓", 7);
    const char* rows[] = {"[1] 学級 記録", "[2] 記録 集計", "[3] 記録 整理", "[4] 設定 表示", "[0] 中    止"};
    for (int i = 0; i < 5; ++i) put(*c, 1, 4 + i, rows[i], 5);
    if (m.refusal) markAt(*c, m.refusal->first, m.refusal->second, "－", 6);
    return c;
  }
  static const std::vector<std::string>& subRows(int menu) {
    static const std::vector<std::vector<std::string>> rows = {
        {},
        {"(1) 表(秒正誤)", "(2) 表(各問題)", "(3) グラフ", "(4) 集計(時回)", "(0)  中   止"},
        {"(1) 個人 集計", "(2) 学級 集計", "(3) 学年 集計", "(4) 学校 集計", "(0) 中    止"},
        {"(1) 記録訂正", "(2) 記録消去", "(3) 名前記録", "(0) 中    止", ""},
        {"(1) Rec .txt", "(2) もくじ", "(3) 名  前", "(4) 基本・動作", "(0) 中  止"},
    };
    return rows[size_t(menu)];
  }
  static const std::vector<std::string>& choiceRows(bool names) {
    static const std::vector<std::string> clear = {"1:１単元分", "2:単元全部", "3:全 記 録", "0:中    止", ""};
    static const std::vector<std::string> name = {"1:txt→rf ", "2:rf→txt ", "3:名前消去", "0:中    止", ""};
    return names ? name : clear;
  }
  // The main menu with its row `menu` marked and that sub-menu's rows, its row `chosen` marked (0:
  // none); and the third-level rows of the clearing or the names, `choice` marked.
  Screen subMenu(int menu, int chosen = 0) const {
    Screen c = mainMenu();
    const char* rows[] = {"[1] 学級 記録", "[2] 記録 集計", "[3] 記録 整理", "[4] 設定 表示"};
    put(*c, 1, 3 + menu, rows[menu - 1], 13, 1);
    // The totals' rows keep the background the menu loop set after its mark, 0.
    for (int i = 1; i <= 5; ++i) put(*c, 16, 3 + i, subRows(menu)[size_t(i - 1)], i == chosen ? 14 : 6, menu == 2 ? 0 : 1);
    return c;
  }
  Screen choices(bool names, int choice = 0) const {
    Screen c = subMenu(3, names ? 3 : 2);
    for (int i = 1; i <= 5; ++i) put(*c, 29, 3 + i, choiceRows(names)[size_t(i - 1)], i == choice ? 15 : 7, 0);
    return c;
  }

  // The class table of the unit in hand: each pupil's name, minutes, passes, failed runs and best,
  // and the class's runs, minutes and hours from the summed seconds.
  Screen classTable() const {
    Screen c = menuCanvas();
    const std::string head = "｢" + title(m.row) + "｣";
    put(*c, 4, 0, head, 7);
    put(*c, ((4 + school::bytesOf(head)) / 14 + 1) * 14, 0, "[" + code(m.row) + ".RF]", 7);
    for (int b = 0; b < 3; ++b) put(*c, 26 * b, 1, " 名  前    分 正  誤  試", 7);
    long long runs = 0, seconds = 0;
    for (int n = 1; n <= school::kPupils; ++n) {
      const Figures f = pupil(m.row, n);
      const int i = n - 1;
      put(*c, i / 20 * 26, i % 20 + 2,
          field(s.displayName(m.grade, m.classNo, n), 9) + places(school::wholeMinutes(f.study), 4) + " " +
              places(f.passes, 2) + " " + places(f.fails, 3) + " " + places(f.best, 3),
          5);
      runs += f.runs();
      seconds += f.study;
    }
    put(*c, 58, 22, "(0:終了)", 5);
    put(*c, 55, 15, "合計 " + places(runs, 5) + "回", 6);
    put(*c, 60, 17, places(school::wholeMinutes(seconds), 5) + "分", 6);
    put(*c, 55, 19, "(" + school::hoursIn(seconds, 3, 2) + " 時間)", 6);
    return c;
  }

  // The pass flags of every exercise and the best of each pupil, two blocks under their rulers.
  Screen passTable() const {
    Screen c = menuCanvas();
    const std::string ruler = "/ 1 / 2 / 3 / 4 / 5 / 6 / 7 / 8 try";
    put(*c, 8, 0, ruler, 7);
    put(*c, 52, 0, ruler, 7);
    put(*c, 46, 25, "｢" + title(m.row) + "｣  (0:終了)" + code(m.row) + ".RF", 7);
    for (int n = 1; n <= school::kPupils; ++n) {
      const Figures f = pupil(m.row, n);
      const int i = n - 1;
      put(*c, i / 25 * 44, i % 25 + 1, field(s.displayName(m.grade, m.classNo, n), 8) + f.flags + places(f.best, 3), 5);
    }
    return c;
  }

  // The bars of pupils 1..20 and 21..50 (the spare record too) by their passes, and the class's
  // minutes, hours and runs.
  Screen graph() const {
    Screen c = menuCanvas();
    put(*c, 6, 0, "[" + title(m.row) + "] " + std::to_string(m.row) + " ", 4);
    for (int k = 0; k < 2; ++k) {
      const int top = 20 + 220 * k, width = 400 + 200 * k, bottom = top + 192;
      c->box(30, top, 30 + width, bottom, 0);
      for (int j = 1; j <= 3 + 2 * k; ++j) c->line(30 + 100 * j, top, 30 + 100 * j, bottom, 0);
      for (int j = 1; j <= 6; ++j) c->line(30, bottom - 30 * j, 30 + width, bottom - 30 * j, 0);
    }
    long long runs = 0, seconds = 0;
    for (int n = 1; n <= 50; ++n) {
      const Figures f = pupil(m.row, n);
      runs += f.runs();
      seconds += f.study;
      const bool first = n <= 20;
      const int x = first ? 20 * n + 18 : 20 * n - 382, base = first ? 212 : 432;
      c->box(x, base, x + 6, base - 6 * f.passes, first ? 2 : 5, platform::kSameAsEdge);
    }
    put(*c, 59, 2, places(school::wholeMinutes(seconds), 5) + " 分", 6);
    put(*c, 59, 4, school::hoursIn(seconds, 3, 1) + " 時間", 6);
    put(*c, 59, 9, places(runs, 5) + " 回", 6);
    put(*c, 0, 3, "前", 7);
    put(*c, 0, 6, "半", 7);
    put(*c, 0, 15, "後", 2);
    put(*c, 0, 18, "半", 2);
    return c;
  }

  // --- The totals screens walk the six grade pages of the unit table; each unit's file is opened
  // (grown to the class in hand) as its row is built.
  static constexpr const char* kPagePrompt = "(↓：次，  ０：終わり)";
  void promptAndEnd(platform::Canvas& c, bool ended) const {
    put(c, 30, 24, kPagePrompt, 5);
    if (ended) {
      fillCells(c, 41, 24, 10, 1);
      put(c, 41, 24, "０：終わり", 2);
    }
  }
  // The runs and seconds of pupils 1..49 of the class in hand in every unit of pages 1..page.
  ClassSums classSumsUpTo(int page, int last = school::kPupils) {
    ClassSums sums;
    for (int row = 1; row <= page * 20; ++row) {
      if (!s.filled(row)) continue;
      s.opened(row, m.grade, m.classNo);
      for (int n = 1; n <= last; ++n) {
        const Figures f = pupil(row, n);
        sums.runs += f.runs();
        sums.seconds += f.study;
      }
    }
    return sums;
  }
  static int passColour(int passes) { return passes < 10 ? 7 : passes < 20 ? 6 : passes < 30 ? 3 : 2; }
  Screen numberTotals(int page, bool ended) {
    Screen c = menuCanvas();
    put(*c, 3, 0, " <" + std::to_string(m.grade) + "年 " + std::to_string(m.classNo) + "組>", 6);
    put(*c, 19, 0, "1-9 ", 7);
    put(*c, 23, 0, "10-19 ", 6);
    put(*c, 29, 0, "20-29 ", 3);
    put(*c, 35, 0, "30-32", 2);
    put(*c, 2, 1, " " + std::to_string(page) + " 年生の学習    1     6    11    16    21    26    31    36    41    46番", 1);
    for (int slotNo = 1; slotNo <= 20; ++slotNo) {
      const int row = (page - 1) * 20 + slotNo, y = slotNo + 1;
      if (!s.filled(row)) continue;
      s.opened(row, m.grade, m.classNo);
      put(*c, 2, y, field(title(row), 16), 6);
      for (int n = 1; n <= school::kPupils; ++n) {
        const int passes = pupil(row, n).passes;
        put(*c, 18 + n + (n - 1) / 5, y, std::to_string(passes % 10), passColour(passes));
      }
    }
    const ClassSums sums = classSumsUpTo(page);
    put(*c, 8, 24, places(sums.runs, 7) + "回 " + places(school::wholeMinutes(sums.seconds), 5) + "分", 4);
    promptAndEnd(*c, ended);
    return c;
  }

  // The personal totals of one pupil: each unit's passes, runs and whole minutes with the name the
  // screens showed last for the pupil's number, and the runs and minutes of every unit shown so far.
  std::string entryLabel = " 番 ";  // what an entry field shows after an entry (the class screen's label)
  std::string shownName(int n) const {
    return m.namesGrade == m.grade && m.namesClass == m.classNo ? m.names[size_t(n)] : std::string();
  }
  Screen pupilTotalsAsking(const std::string& refused = "") const {
    Screen c = menuCanvas();
    put(*c, 1, 0, " <" + std::to_string(m.grade) + "年 " + std::to_string(m.classNo) + "組> 学習者のNoは", 7);
    if (!refused.empty()) put(*c, 30, 0, "番号は 1～49", 2);
    put(*c, 25, 0, "_", 7);
    return c;
  }
  Screen pupilTotals(int n, int page, bool ended) {
    Screen c = menuCanvas();
    put(*c, 1, 0, " <" + std::to_string(m.grade) + "年 " + std::to_string(m.classNo) + "組> 学習者のNoは", 7);
    entered(*c, 25, 0, std::to_string(n), "番", 7, 1);
    put(*c, 30, 0, s.displayName(m.grade, m.classNo, n), 4);
    put(*c, 8, 1, "単元名          合格  学習  時間", 1);
    long long runs = 0, seconds = 0;
    for (int row = 1; row <= page * 20; ++row) {
      if (!s.filled(row)) continue;
      s.opened(row, m.grade, m.classNo);
      const Figures f = pupil(row, n);
      runs += f.runs();
      seconds += f.study;
      if (row <= (page - 1) * 20) continue;
      put(*c, 2, row - (page - 1) * 20 + 1,
          std::to_string(page) + "年 " + field(title(row), 16) + "  " + places(f.passes, 2) + "回 " +
              places(f.runs(), 3) + "回 " + places(school::wholeMinutes(f.study), 3) + "分 " + field(shownName(n), 10),
          6);
    }
    put(*c, 8, 24, places(runs, 4) + "回 " + places(school::wholeMinutes(seconds), 4) + "分", 4);
    promptAndEnd(*c, ended);
    return c;
  }

  // The class totals: each unit's runs and minutes of the class's 50 records (the spare one too), and
  // the runs, minutes and hours of every unit shown so far.
  Screen classTotals(int page, bool ended) {
    Screen c = menuCanvas();
    put(*c, 4, 0, "「" + std::to_string(m.grade) + "年 " + std::to_string(m.classNo) + "組 学級集計」", 5);
    box0s(*c, 24, 0, 2, 1);
    put(*c, 24, 0, " " + std::to_string(page) + " 年の学習", 5);
    put(*c, 4, 1, "単元名           回数(回) 時間(分)", 1);
    long long runs = 0, seconds = 0;
    for (int row = 1; row <= page * 20; ++row) {
      if (!s.filled(row)) continue;
      s.opened(row, m.grade, m.classNo);
      long long unitRuns = 0, unitSeconds = 0;
      for (int n = 1; n <= 50; ++n) {
        const Figures f = pupil(row, n);
        unitRuns += f.runs();
        unitSeconds += f.study;
      }
      runs += unitRuns;
      seconds += unitSeconds;
      if (row <= (page - 1) * 20) continue;
      put(*c, 2, row - (page - 1) * 20 + 1,
          field(title(row), 16) + " " + places(unitRuns, 5) + "回  " + places(school::wholeMinutes(unitSeconds), 5) + "分",
          6);
    }
    put(*c, 0, 24,
        "累計" + places(runs, 6) + "回" + places(school::wholeMinutes(seconds), 6) + "分" +
            school::hoursIn(seconds, 4, 1) + "時間",
        4);
    promptAndEnd(*c, ended);
    return c;
  }

  // The grade and school totals: the classes of a grade (or every class of a grade, for the school)
  // present in a unit's file are those whose block holds its 49th pupil; a class whose block the file
  // ends in counts the records it holds.
  struct Sums {
    long long seconds = 0, passes = 0, fails = 0;
    bool any = false;
    Sums& operator+=(const Sums& more) {
      seconds += more.seconds;
      passes += more.passes;
      fails += more.fails;
      return *this;
    }
  };
  Sums classIn(int row, int grade, int classNo) const {
    Sums sums;
    const int64_t base = slot(grade, classNo, 0);
    const int64_t have = s.records(row);
    if (have <= base) return sums;
    sums.any = true;
    for (int n = 1; n <= school::kPupils && base + n <= have; ++n) {
      const Figures f = s.atRecord(row, base + n);
      sums.seconds += f.study;
      sums.passes += f.passes;
      sums.fails += f.fails;
    }
    return sums;
  }
  std::string areaTotalLine(long long runs, long long seconds) const {
    return places(runs, 9) + "回" + places(school::wholeMinutes(seconds), 8) + "分" +
           places(school::wholeHours(seconds), 5) + "時間";
  }
  void areaHeading(platform::Canvas& c, int page, const std::string& columns) const {
    box0s(c, 0, 1, 2, 1);
    put(c, 0, 1, " " + std::to_string(page) + "年の学習" + columns, 1);
  }
  // The grade and school totals share their frame: the title, the page's heading, each filled unit's
  // row with its title in `titleBytes` and what `figures` draws of it (when on the page) and gives to
  // the sums, and the line of every unit so far.
  Screen areaTotals(int page, bool ended, const std::string& heading, const std::string& columns, int titleBytes,
                    const std::function<Sums(int row, int y, bool shown, platform::Canvas& c)>& figures) {
    Screen c = menuCanvas();
    put(*c, 5, 0, heading, 7);
    areaHeading(*c, page, columns);
    Sums all;
    for (int row = 1; row <= page * 20; ++row) {
      if (!s.filled(row)) continue;
      s.opened(row, m.grade, m.classNo);
      const bool shown = row > (page - 1) * 20;
      const int y = row - (page - 1) * 20 + 1;
      if (shown) put(*c, 0, y, field(title(row), titleBytes), 6);
      all += figures(row, y, shown, *c);
    }
    put(*c, 0, 24, areaTotalLine(all.passes + all.fails, all.seconds), 4);
    promptAndEnd(*c, ended);
    return c;
  }
  // The sums of the classes of a grade present in a unit's file, each class's hours drawn over a
  // blanking box (which takes the last pixel column of the class before) when `y` is given.
  Sums gradeIn(int row, int grade, platform::Canvas* c = nullptr, int y = 0) const {
    Sums sums;
    for (int k = 1; k <= school::kClasses; ++k) {
      const Sums one = classIn(row, grade, k);
      if (!one.any) break;
      sums += one;
      if (!c) continue;
      box0(*c, 10 + (k - 1) * 3, y, 8, 1);
      put(*c, 10 + (k - 1) * 3, y, places(school::wholeHours(one.seconds), 3), k % 2 + 5);
    }
    return sums;
  }
  Screen gradeTotals(int page, bool ended) {
    return areaTotals(page, ended, " < " + std::to_string(m.grade) + "年生 >",
                      "  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20組", 10,
                      [this](int row, int y, bool shown, platform::Canvas& c) {
                        return gradeIn(row, m.grade, shown ? &c : nullptr, y);
                      });
  }
  Screen schoolTotals(int page, bool ended) {
    return areaTotals(page, ended, " < 全年生 >", "         1年      2年      3年      4年      5年      6年", 14,
                      [this](int row, int y, bool shown, platform::Canvas& c) {
                        Sums all;
                        for (int g = 1; g <= school::kGrades; ++g) {
                          const Sums grade = gradeIn(row, g);
                          all += grade;
                          if (!shown) continue;
                          put(c, 14 + (g - 1) * 9, y, places(grade.passes, 5), 7);
                          put(c, 19 + (g - 1) * 9, y, places(school::wholeHours(grade.seconds), 3), 6);
                        }
                        return all;
                      });
  }

  // --- The correction editor: a copy of the class's flags and bests, one pupil shown at a time with
  // a caret under his exercise, over the menu.
  struct Edit {
    std::string flags, loadedFlags;
    int best = 0, loadedBest = 0;
  };
  std::array<Edit, 50> edits_;
  int edPupil_ = 1, edExercise_ = 1;
  bool atEditor() { return shows(15, "try") && screen().textAt(0, 15, 1) == "(" && shows(9, "5:記録 go!"); }
  void openEditor() {
    s.opened(m.row, m.grade, m.classNo);
    s.namesOpened(m.grade, m.classNo);
    for (int n = 1; n <= school::kPupils; ++n) {
      const Figures f = pupil(m.row, n);
      edits_[size_t(n)] = {f.flags, f.flags, f.best, f.best};
    }
    edPupil_ = edExercise_ = 1;
    showNames(true);
  }
  // The screens that show the class's names leave them in the table of names by number: the display
  // names, or the names as stored.
  void showNames(bool display) { showNames(display, m.grade, m.classNo); }
  void showNames(bool display, int g, int k) {
    m.namesGrade = g;
    m.namesClass = k;
    for (int n = 1; n <= school::kPupils; ++n)
      m.names[size_t(n)] = display ? s.displayName(g, k, n) : s.nameOf(g, k, n);
  }
  void editKey(char k) {
    Edit& e = edits_[size_t(edPupil_)];
    switch (k) {
      case '\x1f': edPupil_ += edPupil_ < 49 ? 1 : 0; break;
      case '\x1e': edPupil_ -= edPupil_ > 1 ? 1 : 0; break;
      case '\x1c': edExercise_ += edExercise_ < 32 ? 1 : 0; break;
      case '\x1d': edExercise_ -= edExercise_ > 1 ? 1 : 0; break;
      case '-':
      case '+':
        e.flags[size_t(edExercise_ - 1)] = k == '+' ? '1' : '0';
        edExercise_ = std::min(edExercise_ + 1, 32);
        break;
      case '/': e.flags.assign(32, '0'); break;
      case '*': e.flags.assign(32, '1'); break;
      case '.': e.best = 0; break;
      default: break;
    }
  }
  // "5": each pupil's record gets the flags and the best he was left with; every other byte stays.
  void saveEdits() {
    Bytes& file = s.units[code(m.row)];
    for (int n = 1; n <= school::kPupils; ++n) {
      const Edit& e = edits_[size_t(n)];
      uint8_t* r = file.data() + (slot(m.grade, m.classNo, n) - 1) * 10;
      if (e.flags != e.loadedFlags) {
        const Bytes edited = school::recordOf(e.flags, 0, 0, 0, 0, 0);
        std::copy(edited.begin(), edited.begin() + 4, r);
      }
      if (e.best != e.loadedBest) school::putWord(r + 8, school::wordAt(r + 8) / 1000 * 1000 + e.best);
    }
  }
  Screen editor() const {
    Screen c = subMenu(3, 1);
    for (int r : {0, 2}) {
      fillCells(*c, 0, r, 40, 1);
      starLine(*c, r);
    }
    put(*c, 0, 12, "3年10組\\QX\\RFn\\" + code(m.row) + ".RF", 7);
    const char* legend[] = {"/:全て ｢0｣", "*:全て ｢1｣", "-:０に変更", "+:１に変更", ".:挑戦→０", "5:記録 go!"};
    for (int i = 0; i < 6; ++i) {
      fillCells(*c, 29, 4 + i, 10, 1);
      put(*c, 29, 4 + i, legend[i], 7);
    }
    put(*c, 8, 15, "/ 1 / 2 / 3 / 4 / 5 / 6 / 7 / 8 try", 7);
    const Edit& e = edits_[size_t(edPupil_)];
    put(*c, 0, 15, "(" + places(edPupil_, 2) + ")↓↑", 9, 15);
    box0(*c, 0, 16, 40, 1);
    put(*c, 0, 16, field(s.displayName(m.grade, m.classNo, edPupil_), 8), 14, 1);
    fillCells(*c, 8, 16, 35, 7);
    put(*c, 8, 16, e.flags + places(e.best, 3), 5);
    put(*c, 8, 18, "→", 6);
    put(*c, 38, 18, "←", 6);
    box0s(*c, 6 + edExercise_, 17, 3, 1);
    put(*c, 6 + edExercise_, 17, " ^ ", 6);
    return c;
  }
  void editorSteps() {
    const auto keys = [](const std::string& k, int n) {
      std::string all;
      for (int i = 0; i < n; ++i) all += k;
      return all;
    };
    const std::vector<std::string> groups = {
        "+",                                   // flag 1 of pupil 1 set, the caret to 2
        "-",                                   // flag 2 cleared
        keys(kRightKey, 29),                   // to exercise 32
        "+",                                   // flag 32 set, the caret stays
        kRightKey + kUpKey,                    // past the last exercise and the first pupil
        kDownKey + "/",                        // pupil 2: every flag cleared
        "*",                                   // and every flag set
        keys(kDownKey, 18) + ".",              // pupil 20: the best of 999 reset
        keys(kDownKey, 13) + "-",              // pupil 33, damaged: flag 32 cleared
        keys(kDownKey, 17) + "x",              // past pupil 49; a key that edits nothing
        keys(kLeftKey, 32),                    // to exercise 1 and past it
        "5"};
    for (size_t i = 0; i < groups.size(); ++i)
      at("the editor, then " + std::to_string(i + 1) + ". keys", [this] { return atEditor(); },
         [this, i, k = groups[i]] {
           if (i == 0) openEditor();
           expectScreen(editor());
           for (char ch : k) editKey(ch);
           if (k == "5") saveEdits();
         },
         groups[i]);
  }

  // --- The views of [4], over the menu.
  std::vector<std::string> logLines_;  // the class log as the view is to read it
  Screen logView(int page) const {
    Screen c = subMenu(4, 1);
    put(*c, 41, 1, " (↓:次  ０:中止)", 1);
    for (int r = 12; r < 22; ++r) {
      const int number = (page - 1) * 10 + r - 11;
      const std::string line = size_t(number) <= logLines_.size() ? logLines_[size_t(number - 1)] : "";
      box0(*c, 0, r, 40, 1);
      put(*c, 0, r, places(number, 3) + " " + field(line, 62), 7);
    }
    return c;
  }
  // A row of the unit table as the program carries it, split at its commas.
  static std::vector<std::string> tableFields(int row) {
    std::vector<std::string> f(1);
    for (char ch : shell::unitTableLine(row)) {
      if (ch == ',') f.emplace_back();
      else f.back() += ch;
    }
    f.resize(7);
    return f;
  }
  Screen contentsView(int page) const {
    Screen c = subMenu(4, 2);
    put(*c, 41, 1, "もくじ (↑↓:学年  ０:中止)", 7);
    for (int i = 1; i <= 20; ++i) {
      const std::vector<std::string> f = tableFields(20 * (page - 1) + i);
      const auto first = [](const std::string& t) { return t.empty() ? std::string(" ") : school::charsOf(t)[0]; };
      box0(*c, 33, i + 2, 40, 1);
      put(*c, 33, i + 2,
          first(f[0]) + " " + field(f[1], 2) + " " + field(f[2], 3) + " " + field(f[3], 17) + first(f[4]) +
              field(f[5], 12) + first(f[6]),
          7);
    }
    return c;
  }
  Screen namesView(int g, int k) const {
    Screen c = subMenu(4, 3);
    put(*c, 41, 0, " (↑↓:学年 ←→:組 ０:中止)", 4);
    put(*c, 45, 1, "[ " + std::to_string(g) + " 年  " + std::to_string(k) + " 組] ", 6);
    put(*c, 7, 12, "(No 名 前　延長時間)", 7);
    for (int n = 1; n <= school::kPupils; ++n) {
      const int col = n <= 10 ? 8 : n <= 30 ? 33 : 58, r = n <= 10 ? n + 12 : n <= 30 ? n - 8 : n - 28;
      put(*c, col, r, places(n, 2) + " " + field(s.nameOf(g, k, n), 11) + places(s.extraOf(g, k, n), 4), 7);
    }
    return c;
  }
  Screen iniView() const {
    Screen c = subMenu(4, 4);
    for (size_t i = 0; i < s.settings.size(); ++i) put(*c, 42, int(i) + 1, s.settings[i], 7);
    put(*c, 22, 22, "終わり(0番)", 3);
    return c;
  }

  // --- The name list's transfer: its prompt over a screen filled with colour 1, the entry typed, and
  // the line transferred last with what came of it.
  Screen transfer(bool toText, const std::string& typed = "") const {
    Screen c = menuCanvas();
    put(*c, 2, 1, std::string("名前記録をテキストname.txt") + (toText ? "に出力" : "から入力"), 6);
    put(*c, 2, 10, "(5:実行  0:中止)", 7);
    if (typed.empty()) put(*c, 24, 10, "_", 7);
    else entered(*c, 24, 10, typed, entryLabel, 7, 1);
    return c;
  }
  // The lines of the name list as the name file's records give them: key, "=", the name without the
  // blanks that pad it, and "+" with the extra time when it is not 0; a record of neither gives none.
  // With each line, its record.
  std::vector<std::pair<int64_t, std::string>> nameListLines() const {
    std::vector<std::pair<int64_t, std::string>> lines = {{0, "年組番 名前(８字)+延長時間(半角)"}};
    for (int64_t r = 1; r <= int64_t(s.names.size()) / 20; ++r) {
      if (r % 50 == 0) continue;
      const int g = int((r - 1) % 300 / 50 + 1), k = int((r - 1) / 300 + 1), n = int((r - 1) % 50 + 1);
      std::string name = school::nameIn(s.names, r);
      name.erase(0, name.find_first_not_of(' '));
      name.erase(name.find_last_not_of(' ') + 1);
      const int extra = school::extraIn(s.names, r);
      if (name.empty() && extra == 0) continue;
      // A name of fewer than four bytes before its seconds is filled out with blanks: a "+" in the
      // first four bytes would be read back as part of the name.
      if (extra) name += std::string(size_t(std::max(0, 4 - school::bytesOf(name))), ' ');
      lines.push_back({r, std::to_string(g * 10000 + k * 100 + n) + "=" + name + (extra ? "+" + std::to_string(extra) : "")});
    }
    return lines;
  }
  std::vector<std::string> nameList() const {
    std::vector<std::string> lines;
    for (const auto& [record, line] : nameListLines()) lines.push_back(line);
    return lines;
  }

  // --- The clearings, over the menu's third-level rows: whose records move and which files, and the
  // confirmation; done, what moved until a key.
  static constexpr const char* kConfirm = "( 5:消去(初期化)go!  0:中 止 )        ";
  std::map<std::string, Bytes> backups_;  // RFnBack's files by name
  bool diagMoved_ = false;
  Screen report_;                         // the report of the clearing confirmed last
  // Whether the unit of `row` has a record file that holds records: one that a screen only made and
  // grew holds none, and a clearing removes it rather than back it up.
  bool recordsIn(int row) const {
    const auto f = s.units.find(code(row));
    return f != s.units.end() && std::any_of(f->second.begin(), f->second.end(), [](uint8_t b) { return b != 0; });
  }
  // The files a clearing of the unit of `row` moves: its record file, and JYOU31's diagnosis file.
  std::vector<std::string> movedOf(int row) const {
    std::vector<std::string> files;
    if (recordsIn(row)) files.push_back(code(row) + ".RF");
    if (code(row) == "JYOU31" && !diagMoved_) files.push_back("JYOU31.RF2");
    return files;
  }
  // The unit's files as its confirmation names them after the record file's path: those there.
  std::string unitFiles(const std::string& path, int row) const {
    const bool diag = code(row) == "JYOU31" && !diagMoved_;
    if (!s.units.count(code(row)) && !diag) return path + " なし";
    return diag ? path + " と JYOU31.RF2" : path;
  }
  Screen clearUnit() const {
    Screen c = choices(false, 1);
    put(*c, 2, 13, "消去 単元 「" + title(m.row) + "」 全学年 全組の 記録", 7);
    put(*c, 0, 14, "  " + unitFiles("\\QX\\RFn\\" + code(m.row) + ".RF", m.row), 7);
    put(*c, 6, 20, kConfirm, 6);
    return c;
  }
  Screen clearAll(bool allUnits) const {
    Screen c = choices(false, allUnits ? 3 : 2);
    put(*c, 2, 12,
        allUnits ? std::string("全部 消去 全単元 全学年 全組の 記録") : "単元 消去 「" + title(m.row) + "」 全学年 全組の 記録", 7);
    box0(*c, 2, 14, 28, 1);
    put(*c, 2, 14, allUnits ? "c:\\QX\\RFn\\*.RF と JYOU31.RF2" : unitFiles("c:\\QX\\RFn\\" + code(m.row) + ".RF", m.row), 7);
    put(*c, 2, 16, "c:\\QX\\RFnBack に バックアップします", 7);
    put(*c, 6, 20, kConfirm, 6);
    return c;
  }
  // The confirmation's screen once the clearing is done: what it moved, in the table's order, and
  // where, or "なし" after what it looked for.
  static Screen reported(Screen c, const std::vector<std::string>& moved, const std::string& none) {
    box0(*c, 2, 14, 48, 1);
    box0(*c, 2, 16, 48, 1);
    if (moved.empty()) {
      put(*c, 2, 14, none + "なし", 6);
    } else {
      const std::string& first = moved.front();
      put(*c, 2, 14,
          moved.size() == 1   ? first + " を 移しました"
          : moved.size() == 2 ? first + " と " + moved.back() + " を 移しました"
                              : first + " から " + moved.back() + " まで " + std::to_string(moved.size()) + "個 移しました",
          6);
      put(*c, 2, 15, "c:\\QX\\RFnBack に あります", 6);
    }
    put(*c, 2, 16, "(なにか キーを おしてください)", 6);
    return c;
  }
  Screen clearNames() const {
    Screen c = choices(true, 3);
    put(*c, 2, 12, "名前 消去", 7);
    box0(*c, 2, 14, 28, 1);
    put(*c, 2, 14, "  " + field("c:\\QX\\name.RF", 19), 7);
    put(*c, 2, 16, "c:\\QX\\nameBack.RF に バックアップします", 7);
    put(*c, 6, 20, kConfirm, 6);
    return c;
  }
  // A unit's files moved to the backup folder: the diagnosis file with JYOU31's records.
  void moveUnit(int row) {
    const auto f = s.units.find(code(row));
    if (f == s.units.end()) return;
    if (recordsIn(row)) backups_[code(row) + ".RF"] = f->second;
    s.units.erase(f);
    if (code(row) == "JYOU31" && !diagMoved_) backups_["JYOU31.RF2"] = s.diag;
    if (code(row) == "JYOU31") diagMoved_ = true;
  }

  // --- The personal diagnosis sheet of the multiplication tables, on the drills' screen: the marks
  // of every fact coloured by their count, the pupil's number, name and passes.
  Screen sheet(int n) const {
    Screen c = drillCanvas();
    put(*c, 7, 0, "=== かけ算九九(しんだん) ===", 4);
    for (int k = 1; k <= 9; ++k) put(*c, 7 + 3 * k, 1, std::to_string(k), 7);
    const uint8_t* r = s.diag.data() + (slot(m.grade, m.classNo, n) - 1) * 100;
    for (int t = 2; t <= 9; ++t) {
      put(*c, 4, t, std::to_string(t) + "の段", 7);
      for (int k = 1; k <= 9; ++k) {
        const char mark = char(r[(t - 2) * 10 + k - 1]);
        const int count = mark >= '0' && mark <= '9' ? mark - '0' : 0;
        put(*c, 7 + 3 * k, t, std::string(1, mark), count > 5 ? 2 : count > 2 ? 6 : 1);
      }
    }
    put(*c, 4, 11, places(n, 2) + " 番", 5);
    put(*c, 29, 11, "(" + places(school::wordAt(r + 96), 2) + "/32)", 5);
    const std::string name = s.displayName(m.grade, m.classNo, n);
    put(*c, std::max(0, 18 - school::bytesOf(name) / 2), 11, "[" + field(name, 16).substr(0, field(name, 16).find_last_not_of(' ') + 1) + "]", 5);
    put(*c, 4, 12, " 番号は (0:中止  +:印刷)", 7);
    put(*c, 30, 12, "_", 7);
    return c;
  }

  // --- The header keys: what each does to the mirror (the grade, class, learning grade and unit
  // stepped from the menu's copies, a step out of range refused with its end mark).
  void headerKey(const std::string& k) {
    m.refusal.reset();
    if (k == kRightKey || k == kLeftKey) {
      m.field = std::clamp(m.field + (k == kRightKey ? 1 : -1), 1, 4);
      return;
    }
    if (k != kUpKey && k != kDownKey) return;
    const int step = k == kUpKey ? -1 : 1;
    const int col = markerColumn(m.field);
    const auto refuse = [&](int r) { m.refusal = std::pair{col, r}; };
    // A copy stepped within 1..top, or the step refused with the mark above or below the end it passes.
    const auto stepped = [&](int& copy, int top) {
      const int n = copy + step;
      if (n < 1 || n > top) {
        refuse(n < 1 ? 0 : 2);
        return false;
      }
      copy = n;
      return true;
    };
    switch (m.field) {
      case 1:
        if (stepped(m.menuGrade, school::kGrades)) m.grade = m.menuGrade;
        return;
      case 2:
        if (stepped(m.menuClass, school::kClasses)) m.classNo = m.menuClass;
        return;
      case 3:
        // A new page makes its n-th unit current, and the unit field starts again before its first.
        if (stepped(m.menuLearn, school::kGrades)) m.learn = m.menuLearn, m.unitPos = 0, m.row = 21 * m.learn - 20;
        return;
      default: {
        const int n = m.unitPos + step;
        if (n >= 1 && n <= 20 && !s.filled((m.menuLearn - 1) * 20 + n)) return refuse(2);
        if (stepped(m.unitPos, 20)) m.row = (m.menuLearn - 1) * 20 + m.unitPos;
        return;
      }
    }
  }

  // --- The teacher's steps at the menu.
  bool atMainMenu() { return screen().textAt(1, 8, 12) == "[0] 中    止" && screen().textAt(16, 4, 3) == "   "; }
  bool atSubMenu(int menu) {
    return screen().textAt(16, 4, 3) == "(1)" && screen().textAt(1, 3 + menu, 13) == subMainRow(menu) &&
           screen().cellAt(1, 3 + menu).color == 13;
  }
  static std::string subMainRow(int menu) {
    const char* rows[] = {"[1] 学級 記録", "[2] 記録 集計", "[3] 記録 整理", "[4] 設定 表示"};
    return rows[menu - 1];
  }
  // The six pages of a totals screen, each left with its own key, and the end mark after the last,
  // left with `endKey`.
  void totalsPages(const std::string& what, const std::function<bool(int page)>& atPage,
                   const std::function<Screen(int page, bool ended)>& want, const std::vector<std::string>& keys,
                   const std::string& endKey) {
    for (int page = 1; page <= 6; ++page)
      at(what + ", page " + std::to_string(page), [this, atPage, page] { return atPage(page) && shows(24, "：次"); },
         [this, want, page] { expectScreen(want(page, false)); }, keys[size_t(page - 1)]);
    at(what + "' end", [this] { return screen().cellAt(41, 24).color == 2; },
       [this, want] { expectScreen(want(6, true)); }, endKey);
  }
  // A key at the main menu: nothing starts, the header keys act on it.
  void mainKey(const std::string& what, const std::string& k) {
    at("the main menu, then " + what, [this] { return atMainMenu(); },
       [this, k] {
         expectScreen(mainMenu());
         headerKey(k);
       },
       k);
  }
  // A sub-menu's key from the main menu, and the key that chooses in it; `also` looks further at the
  // main menu.
  void chooseIn(int menu, const std::string& k, std::function<void()> also = {}) {
    at("the main menu, then [" + std::to_string(menu) + "]", [this] { return atMainMenu(); },
       [this, also] {
         expectScreen(mainMenu());
         if (also) also();
         m.refusal.reset();
       },
       std::to_string(menu));
    // A key that chooses nothing leads back to the main menu, where an arrow steps the header.
    at("sub-menu [" + std::to_string(menu) + "], then " + k, [this, menu] { return atSubMenu(menu); },
       [this, menu, k] {
         expectScreen(subMenu(menu));
         headerKey(k);
       },
       k);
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
         const std::string name = s.displayName(3, 10, 2);
         EXPECT_EQ(w.host.printNames,
                   std::vector<std::string>{"かけ算九九 3年10組 2番" + (name == "2番さん" ? "" : " " + name)});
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
  at("the pass table, read again", [this] { return shows(25, "(0:終了)"); }, [&] { expectScreen(passTable()); },
     kDownKey, 100);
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
  chooseIn(4, "3");
  const std::vector<std::tuple<int, int, std::string>> names = {
      {3, 10, kRightKey}, {3, 11, kRightKey}, {3, 12, kRightKey}, {3, 12, kDownKey}, {4, 12, kLeftKey},
      {4, 11, kLeftKey},  {4, 10, kLeftKey},  {4, 9, kUpKey},     {3, 9, kRightKey},  {3, 10, "0"}};
  for (const auto& [g, k, key] : names)
    at("the names of " + std::to_string(g) + "年 " + std::to_string(k) + "組",
       [this, g = g, k = k] { return shows(1, "[ " + std::to_string(g) + " 年  " + std::to_string(k) + " 組]"); },
       [this, g = g, k = k, last = key == "0"] {
         // The view grows the name file to the block it reads. The header keeps the class it showed
         // as the view began; the class shown last becomes the class in hand when the view ends.
         s.namesOpened(g, k);
         expectScreen(namesView(g, k));
         showNames(false, g, k);
         if (last) m.grade = g, m.classNo = k;
       },
       key);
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
  const auto atChoices = [this](bool names) {
    return screen().textAt(29, 4, 2) == "1:" && shows(4, names ? "txt" : "単元分") && screen().cellAt(29, 4).color == 7 &&
           !shows(20, "5:消去");
  };
  const auto atTransfer = [this] { return screen().textAt(24, 10, 1) == "_" && shows(1, "名前記録をテキスト"); };
  chooseIn(3, "3");
  at("the name choices, then the export", [=] { return atChoices(true); }, [this] { expectScreen(choices(true)); }, "2");
  at("the export's prompt, then a wrong entry", atTransfer, [this] { expectScreen(transfer(true)); }, "7\r");
  chooseIn(3, "3");
  at("the name choices, then the export again", [=] { return atChoices(true); }, [this] { expectScreen(choices(true)); },
     "2");
  std::vector<std::string> exported;
  int64_t lastExported = 0;  // the record of the list's last line
  at("the export's prompt", atTransfer, [this] { expectScreen(transfer(true)); }, "5\r");
  at("the export done", [this] { return shows(10, "(5:実行  0:中止)") && shows(5, "="); },
     [&, this] {
       exported = nameList();
       lastExported = nameListLines().back().first;
       Screen want = transfer(true, "5");
       box0(*want, 2, 5, 40, 0);
       put(*want, 2, 5, " " + std::to_string(lastExported - 1) + " " + exported.back(), 7);
       expectScreen(want);
     },
     "");
  chooseIn(3, "3");
  at("the name choices, then the import", [=] { return atChoices(true); }, [this] { expectScreen(choices(true)); }, "1");
  at("the import's prompt", atTransfer, [this] { expectScreen(transfer(false)); }, "5\r");
  at("the import done", [this] { return shows(8, "取込"); },
     [&, this] {
       Screen want = transfer(false, "5");
       put(*want, 0, 0, "open c:\\QX\\name.txt", 7);
       box0(*want, 2, 5, 40, 0);
       put(*want, 2, 5, " " + std::to_string(lastExported) + " " + exported.back(), 7);
       box0(*want, 2, 8, 40, 0);
       put(*want, 2, 8, "取込 " + std::to_string(exported.size() - 1) + "行  除外 0行", 7);
       expectScreen(want);
       // What comes back: each line's record as the list gives it.
       for (size_t i = 1; i < exported.size(); ++i) {
         const auto [r, again] = school::importedLine(exported[i]);
         std::copy(again.begin(), again.end(), s.names.begin() + std::ptrdiff_t(r - 1) * 20);
       }
     },
     "");

  // [3] (2) the clearings: one unit's, cancelled with an arrow that the header takes, then done; the
  // clearing of "2:単元全部" of another unit; the names'; and every unit's.
  const auto atConfirm = [this] { return shows(20, "5:消去(初期化)go!"); };
  const auto atReport = [this] { return shows(16, "(なにか キーを おしてください)"); };
  const auto reportShown = [this] { expectScreen(report_); };
  chooseIn(3, "2");
  at("the clearing choices, then a key that names none", [=] { return atChoices(false); },
     [this] { expectScreen(choices(false)); }, "9");
  chooseIn(3, "3");
  at("the name choices, then 0", [=] { return atChoices(true); }, [this] { expectScreen(choices(true)); }, "0");
  chooseIn(3, "2");
  at("the clearing choices, then one unit", [=] { return atChoices(false); }, [this] { expectScreen(choices(false)); }, "1");
  at("one unit's clearing, cancelled", atConfirm,
     [this] {
       expectScreen(clearUnit());
       headerKey(kUpKey);
     },
     kUpKey);
  mainKey("the unit down", kDownKey);
  chooseIn(3, "2");
  at("the clearing choices, then one unit again", [=] { return atChoices(false); },
     [this] { expectScreen(choices(false)); }, "1");
  at("one unit's clearing", atConfirm,
     [this] {
       expectScreen(clearUnit());
       report_ = reported(clearUnit(), movedOf(m.row), "c:\\QX\\RFn\\" + code(m.row) + ".RF");
       moveUnit(m.row);
       m.clearKind = "単元";
     },
     "5");
  at("one unit's clearing done", atReport, reportShown, "x");
  mainKey("the unit up", kUpKey);
  chooseIn(3, "2");
  at("the clearing choices, then the unit's files", [=] { return atChoices(false); },
     [this] { expectScreen(choices(false)); }, "2");
  at("the unit's files cleared", atConfirm,
     [this] {
       expectScreen(clearAll(false));
       report_ = reported(clearAll(false), movedOf(m.row), "c:\\QX\\RFn\\" + code(m.row) + ".RF");
       moveUnit(m.row);
     },
     "5");
  at("the unit's files cleared, done", atReport, reportShown, "x");
  chooseIn(3, "3");
  at("the name choices, then the names' clearing", [=] { return atChoices(true); },
     [this] { expectScreen(choices(true)); }, "3");
  Bytes namesCleared;
  at("the names' clearing", atConfirm,
     [&, this] {
       expectScreen(clearNames());
       namesCleared = s.names;
     },
     "5");
  chooseIn(3, "2");
  at("the clearing choices, then every unit", [=] { return atChoices(false); }, [this] { expectScreen(choices(false)); },
     "3");
  at("every unit's clearing", atConfirm,
     [this] {
       expectScreen(clearAll(true));
       std::vector<std::string> moved;
       for (int row = 1; row <= school::kRows; ++row)
         if (s.filled(row))
           for (const std::string& file : movedOf(row)) moved.push_back(file);
       report_ = reported(clearAll(true), moved, "c:\\QX\\RFn\\*.RF ");
       for (int row = 1; row <= school::kRows; ++row)
         if (s.filled(row)) moveUnit(row);
     },
     "5");
  at("every unit's clearing done", atReport, reportShown, "x");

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
