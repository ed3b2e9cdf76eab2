#pragma once
// The teacher's screens as they are to be seen, and a teacher who goes through them: the tests that
// play the teacher's side (every_screen_test.cpp on a made school, school_year_test.cpp over a school
// year) share them. A teacher's step waits until the screen is the one it looks for, reads the whole
// screen shown (every cell's text and colour, and the pixels that decide its figures) against what
// the school's bytes say it is to show (made_school.h, whole_screen.h) and types its keys. What a
// screen is to show is said here once: where the words of a screen change on purpose, they change
// here, for every test that reads that screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "made_school.h"
#include "platform/keys.h"
#include "record_screens/classview.h"
#include "record_screens/menu_state.h"
#include "records/session.h"
#include "shared/vars.h"
#include "shell/unit_table.h"
#include "support/records_fixture.h"
#include "whole_screen.h"

namespace sora::test::teachers {

using school::Figures;
using school::field;
using school::places;
using school::slot;

// A screen to see: its texts at their cells, and the pixels that decide its figures.
using Screen = std::unique_ptr<ToSee>;

inline const std::string kEsc = "\x1b";
inline const std::string kRightKey = "\x1c";
inline const std::string kLeftKey = "\x1d";
inline const std::string kUpKey = "\x1e";
inline const std::string kDownKey = "\x1f";

// A pupil at the keyboard: each step waits until the screen is the one it looks for, holds the whole
// screen against the one to see, and types its keys.
struct Step {
  std::string what;
  std::function<bool()> ready;
  std::function<void()> look;
  std::string keys;
  int idleFirst = 0;  // waits to let pass, once the screen is there, before looking and typing
  std::function<std::string()> keysNow = {};  // the keys as the look finds them, instead of `keys`
};

// What the program's state is to be as the teacher goes: the class and unit the header shows, its
// copies and selected field, and the names the screens showed last (by grade and class).
struct Mirror {
  int grade = school::kGrade, classNo = school::kClass, learn = 5, row = school::kOpeningRow;
  int field = 4, menuGrade = school::kGrade, menuClass = school::kClass, menuLearn = 5, unitPos = 18;
  std::string clearKind;
  std::map<std::pair<int, int>, std::map<int, std::string>> names;  // by grade and class, by number
  // The end mark of a refused header step, at its column and row, which stands until the next key.
  std::optional<std::pair<int, int>> refusal;
};

class TeachersScreens : public RecordsTest {
protected:
  TeachersScreens() {
    record_screens::resetMenuState();
    shell::UNITTABLE0();
  }
  ~TeachersScreens() override { record_screens::resetMenuState(); }
  // The made school (made_school.h) of the unit table as the program carries it.
  void makeSchool() {
    const records::Session& ss = records::session();
    s.make(std::vector<std::string>(ss.UNIT_TITLES.begin(), ss.UNIT_TITLES.end()),
           std::vector<std::string>(ss.UNIT_CODES.begin(), ss.UNIT_CODES.end()));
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
  // A step whose keys the screen tells: `keys` is asked once the screen is there.
  void atTyping(std::string what, std::function<bool()> ready, std::function<std::string()> keys) {
    steps_.push_back({std::move(what), std::move(ready), {}, "", 0, std::move(keys)});
  }
  // Before the steps, at every wait: a pupil at the keyboard in a run types his try (true).
  std::function<bool(platform::fake::FakeHost&)> pupilInRun_;
  std::string shots_ = "every-screen";  // the folder of the screens kept
  std::string folder_ = "c:\\QX";       // the records folder as the program names it
  void play(const std::function<void()>& screen) {
    w.host.setResponder([this](platform::fake::FakeHost& host) {
      if (pupilInRun_ && pupilInRun_(host)) return;
      if (steps_.empty()) return;
      Step& step = steps_.front();
      if (!step.ready()) return;
      if (step.idleFirst > 0) {
        --step.idleFirst;
        return;
      }
      current_ = step.what;
      w.keepScreen(shots_ + "/" + current_);
      if (step.look) step.look();
      host.type(step.keysNow ? step.keysNow() : step.keys);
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
  // The day as the screens and the class log write it: YY/MM/DD.
  std::string today() const { return w.host.date().toString("yy/MM/dd").toStdString(); }
  bool shows(int r, const std::string& t) { return row(r).find(t) != std::string::npos; }

  // The screen shown held against `want`, the screen to see.
  void expectScreen(const ToSee& want) {
    const std::string diff = screenDifferences(screen(), want);
    if (!diff.empty()) {
      ADD_FAILURE() << "at \"" << current_ << "\":\n" << diff;
      w.keepScreen(shots_ + "/shown " + current_);
    }
    screen().forgetReach();
  }
  void expectScreen(const Screen& want) { expectScreen(*want); }

  school::School s;
  Mirror m;

  // --- The screens to see, from the school and the mirror.
  // An empty screen of the drills' window or the records menu's.
  static Screen canvas(bool menu) { return std::make_unique<ToSee>(layOut(menu)); }
  static Screen drillCanvas() { return canvas(false); }
  static Screen menuCanvas() { return canvas(true); }
  std::string title(int row) const { return s.titles[size_t(row)]; }
  std::string code(int row) const { return s.code(row); }
  Figures pupil(int row, int n) const { return s.at(row, m.grade, m.classNo, n); }

  // The class screen of the unit logged in: the spread of the class's passed exercises in columns of
  // boxes, pupils 1..20 in colour 3 and 21..49 in 5 (the setting "M"), its runs and minutes, and the
  // entry field. A column's height is held at the top edge of its top box, which is there, and of
  // the box above it, which is not; a column of none is a line at the foot. The columns stand in a
  // frame of colour 14 on black with dotted lines of colour 1 at every ten passes, held left of the
  // first column (a dot at every even pixel).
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
    put(*c, 10, 0, std::string(m.learn > 2 ? "[ 記  録 ]  " : "[ き ろ く ]  ") + today(), 4);
    const ClassSums sums = classScreenSums(row);
    put(*c, 0, 12, places(sums.runs, 5) + "回" + places(school::wholeMinutes(sums.seconds), 4) + "分 (0:おわり 補:+-)", 4);
    for (int group = 0; group < 2; ++group) {
      std::array<int, 33> bins{};
      for (int n = group == 0 ? 1 : 21; n <= (group == 0 ? 20 : 49); ++n) ++bins[size_t(pupil(row, n).passedFlags())];
      int slotNo = group == 0 ? 1 : 21;
      const int colour = group == 0 ? 3 : 5;
      for (int b = 0; b <= 32; ++b)
        for (int i = 0; i < bins[size_t(b)]; ++i, ++slotNo) {
          const int x = 12 * slotNo + 12;
          const std::string column = "the column of slot " + std::to_string(slotNo) + ", " + std::to_string(b) + " passed";
          probe(*c, x, b == 0 ? 370 : 374 - 10 * b, colour, true, column);
          probe(*c, x, 364 - 10 * b, colour, false, column);
        }
    }
    put(*c, 34, 12, "_", 6);
    frameAt(*c, QRect(QPoint(8, 48), QPoint(620, 382)), 4, 14, "the class screen's frame");
    for (const int y : {72, 172, 272}) lineAt(*c, 10, y, 0, -1, 1, "the dotted line at y " + std::to_string(y));
    return c;
  }
  // The assist screen over a screen filled with colour 1, in the class screen's colour 6.
  static Screen assistScreen() {
    Screen c = drillCanvas();
    probe(*c, 600, 440, 1, true, "the screen filled");
    put(*c, 9, 1, "「 補 助 」", 6);
    put(*c, 8, 3, "学習中はダメ", 6);
    put(*c, 7, 5, "パスワードは？", 6);
    put(*c, 9, 7, "(中止：０)", 6);
    return c;
  }

  // The records menu: the header (star lines, the header line, the selected field's "↓") and the
  // main rows.
  static int markerColumn(int f) { return std::array<int, 5>{0, 2, 6, 16, 26}[size_t(f)]; }
  static void starLine(ToSee& c, int r) { put(c, 0, r, " " + std::string(39, '*'), 7); }
  std::string headerLine() const {
    return std::to_string(m.grade) + "年" + places(m.classNo, 2) + "組  内容" + std::to_string(m.learn) + "年 [" +
           field(title(m.row) + code(m.row), 19) + "]";
  }
  Screen mainMenu() const {
    Screen c = menuCanvas();
    starLine(*c, 0);
    starLine(*c, 2);
    put(*c, 2, 1, headerLine(), 6);
    put(*c, markerColumn(m.field), 2, "↓", 7);
    const char* rows[] = {"[1] 学級 記録", "[2] 記録 集計", "[3] 記録 整理", "[4] 設定 表示", "[0] 中    止"};
    for (int i = 0; i < 5; ++i) put(*c, 1, 4 + i, rows[i], 5);
    if (m.refusal) put(*c, m.refusal->first, m.refusal->second, "－", 6);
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

  // The bars of pupils 1..20 and 21..50 (the spare record too) by their passes, six pixels a pass
  // from the panel's foot, each held at its top, which is its colour, and the pixel above, which is
  // not; and the class's minutes, hours and runs. Each panel's frame and grid (upright lines every
  // hundred pixels, level lines every thirty) are of colour 0, held where no bar stands: left of
  // the first bar, and clear of the level lines.
  Screen graph() const {
    Screen c = menuCanvas();
    put(*c, 6, 0, "[" + title(m.row) + "] " + std::to_string(m.row) + " ", 4);
    for (const auto& [top, width, uprights] : {std::array{20, 400, 3}, std::array{240, 600, 5}}) {
      const std::string panel = "the panel at y " + std::to_string(top);
      frameAt(*c, QRect(QPoint(30, top), QPoint(30 + width, top + 192)), 4, 0, panel + "'s frame");
      for (int j = 1; j <= uprights; ++j)
        lineAt(*c, 30 + 100 * j, top + 15, -1, 0, 0, panel + ", upright line " + std::to_string(j));
      for (int j = 1; j <= 6; ++j)
        lineAt(*c, 34, top + 192 - 30 * j, 0, -1, 0, panel + ", level line " + std::to_string(j));
    }
    long long runs = 0, seconds = 0;
    for (int n = 1; n <= 50; ++n) {
      const Figures f = pupil(m.row, n);
      runs += f.runs();
      seconds += f.study;
      const bool first = n <= 20;
      const int x = first ? 20 * n + 18 : 20 * n - 382, base = first ? 212 : 432;
      const std::string bar = "the bar of pupil " + std::to_string(n) + ", " + std::to_string(f.passes) + " passes";
      probe(*c, x + 3, base - 6 * f.passes, first ? 2 : 5, true, bar);
      probe(*c, x + 3, base - 6 * f.passes - 1, first ? 2 : 5, false, bar);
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
  void promptAndEnd(ToSee& c, bool ended) const {
    put(c, 30, 24, kPagePrompt, 5);
    if (ended) put(c, 41, 24, "０：終わり", 2);
  }
  // The runs and seconds of pupils 1..49 of the class in hand in every unit of pages 1..page.
  ClassSums classSumsUpTo(int page, int last = school::kPupils) {
    ClassSums sums;
    for (int row = 1; row <= page * 20; ++row) {
      if (!s.filled(row)) continue;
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
    const auto shown = m.names.find({m.grade, m.classNo});
    if (shown == m.names.end() || !shown->second.count(n)) return std::string();
    return shown->second.at(n);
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
    entered(*c, 25, 0, std::to_string(n), "番", 7);
    put(*c, 30, 0, s.displayName(m.grade, m.classNo, n), 4);
    put(*c, 8, 1, "単元名          合格  学習  時間", 1);
    long long runs = 0, seconds = 0;
    for (int row = 1; row <= page * 20; ++row) {
      if (!s.filled(row)) continue;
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
    wipe(*c, 24, 0, 1);  // the class's "」" where the page's number stands
    put(*c, 24, 0, " " + std::to_string(page) + " 年の学習", 5);
    put(*c, 4, 1, "単元名           回数(回) 時間(分)", 1);
    long long runs = 0, seconds = 0;
    for (int row = 1; row <= page * 20; ++row) {
      if (!s.filled(row)) continue;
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
  // present in a unit's file, as read (grown to the block in hand), are those whose block holds its
  // 49th pupil; a class whose block the file ends in counts the records it holds.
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
    // The file as a screen reads it: as it stands, its records past its end up to the end of the block
    // in hand reading blank.
    const int64_t have = std::max(s.records(row), school::blockEnd(m.grade, m.classNo));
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
  void areaHeading(ToSee& c, int page, const std::string& columns) const {
    put(c, 0, 1, " " + std::to_string(page) + "年の学習" + columns, 1);
  }
  // The grade and school totals share their frame: the title, the page's heading, each filled unit's
  // row with its title in `titleBytes` and what `figures` shows of it (when on the page) and gives to
  // the sums, and the line of every unit so far.
  Screen areaTotals(int page, bool ended, const std::string& heading, const std::string& columns, int titleBytes,
                    const std::function<Sums(int row, int y, bool shown, ToSee& c)>& figures) {
    Screen c = menuCanvas();
    put(*c, 5, 0, heading, 7);
    areaHeading(*c, page, columns);
    Sums all;
    for (int row = 1; row <= page * 20; ++row) {
      if (!s.filled(row)) continue;
      const bool shown = row > (page - 1) * 20;
      const int y = row - (page - 1) * 20 + 1;
      if (shown) put(*c, 0, y, field(title(row), titleBytes), 6);
      all += figures(row, y, shown, *c);
    }
    put(*c, 0, 24, areaTotalLine(all.passes + all.fails, all.seconds), 4);
    promptAndEnd(*c, ended);
    return c;
  }
  // The sums of the classes of a grade present in a unit's file, each class's hours shown in row `y`
  // when it is given.
  Sums gradeIn(int row, int grade, ToSee* c = nullptr, int y = 0) const {
    Sums sums;
    for (int k = 1; k <= school::kClasses; ++k) {
      const Sums one = classIn(row, grade, k);
      if (!one.any) break;
      sums += one;
      if (!c) continue;
      put(*c, 10 + (k - 1) * 3, y, places(school::wholeHours(one.seconds), 3), k % 2 + 5);
    }
    return sums;
  }
  Screen gradeTotals(int page, bool ended) {
    return areaTotals(page, ended, " < " + std::to_string(m.grade) + "年生 >",
                      "  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20組", 10,
                      [this](int row, int y, bool shown, ToSee& c) {
                        return gradeIn(row, m.grade, shown ? &c : nullptr, y);
                      });
  }
  Screen schoolTotals(int page, bool ended) {
    return areaTotals(page, ended, " < 全年生 >", "         1年      2年      3年      4年      5年      6年", 14,
                      [this](int row, int y, bool shown, ToSee& c) {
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
  // The editor only reads until "5": it makes and grows no file.
  void openEditor() {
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
    for (int n = 1; n <= school::kPupils; ++n) m.names[{g, k}][n] = display ? s.displayName(g, k, n) : s.nameOf(g, k, n);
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
    s.opened(m.row, m.grade, m.classNo);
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
      wipe(*c, 0, r, 40);
      starLine(*c, r);
    }
    put(*c, 0, 12, std::to_string(m.grade) + "年" + std::to_string(m.classNo) + "組" + folder_.substr(2) + "\\RFn\\" + code(m.row) + ".RF", 7);
    const char* legend[] = {"/:全て ｢0｣", "*:全て ｢1｣", "-:０に変更", "+:１に変更", ".:挑戦→０", "5:記録 go!", "0:中    止"};
    for (int i = 0; i < 7; ++i) {
      put(*c, 29, 4 + i, legend[i], 7);
    }
    put(*c, 8, 15, "/ 1 / 2 / 3 / 4 / 5 / 6 / 7 / 8 try", 7);
    const Edit& e = edits_[size_t(edPupil_)];
    put(*c, 0, 15, "(" + places(edPupil_, 2) + ")↓↑", 9, 15);
    put(*c, 0, 16, field(s.displayName(m.grade, m.classNo, edPupil_), 8), 14, 1);
    put(*c, 8, 16, e.flags + places(e.best, 3), 5);
    put(*c, 8, 18, "→", 6);
    put(*c, 38, 18, "←", 6);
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
    else entered(*c, 24, 10, typed, entryLabel, 7);
    return c;
  }
  // The transfer once it ran: the line transferred last at row 5 after its number (the import: its
  // record; the export: the record before it) on a band of colour 0, the import's "open" line above;
  // the export's words that a key leads back (the import's: importSaid).
  Screen transferred(bool toText, int64_t number, const std::string& line) const {
    Screen want = transfer(toText, "5");
    wipe(*want, 0, 10, 40);  // the prompt answered
    if (!toText) put(*want, 0, 0, "open " + folder_ + "\\name.txt", 7);
    put(*want, 2, 5, " " + std::to_string(number) + " " + line, 7);
    groundAt(*want, 80, 5, 0, "the band behind the line transferred");
    if (toText) put(*want, 2, 12, "(どの キーでも もどります)", 6);
    return want;
  }
  // What an import says of the lines it did not take as they stood, by their line numbers: a line left
  // out and why, a key that several lines gave and the line taken.
  static std::string excludedNote(int line, const std::string& why) { return std::to_string(line) + "行目 除外: " + why; }
  static std::string notAKey() { return "年組番が 5けたの 数字では ありません"; }
  static std::string noGrade() { return "学年が 1～6では ありません"; }
  static std::string noClass() { return "組が 1～20では ありません"; }
  static std::string noNumber() { return "番号が 1～49では ありません"; }
  static std::string extraOutOfRange() { return "延長時間が -14683～14443では ありません"; }
  // Each character once with its code: "𠮷(U+20BB7) 김(U+AE40)".
  static std::string unstorable(const std::string& named) { return named + " は 名前記録に 書けない 字です"; }
  static std::string noSeparator() { return "「=」が ありません"; }
  static std::string repeatedNote(const std::string& key, const std::vector<int>& lines, int taken) {
    std::string all;
    for (size_t i = 0; i < lines.size(); ++i) all += (i == 0 ? "" : "、") + std::to_string(lines[i]);
    return key + " が " + all + "行目に: " + std::to_string(taken) + "行目を 取込" +
           (taken == lines.back() ? "" : "(あとの 行は 名前なし)");
  }
  // The import's count at row 8 and, where it left lines out or passed lines over, its notes from
  // row 12, each on a band of colour 0 (the count too); then the words that a key leads back, on the
  // screen's ground.
  struct ImportSaid {
    int taken = 0, skipped = 0, repeated = 0;
    std::vector<std::string> notes;
  };
  static void importSaid(ToSee& c, const ImportSaid& said) {
    put(c, 2, 8,
        "取込 " + std::to_string(said.taken) + "行  除外 " + std::to_string(said.skipped) + "行" +
            (said.repeated > 0 ? "  重複 " + std::to_string(said.repeated) + "行" : ""),
        7);
    groundAt(c, 80, 8, 0, "the band behind the count");
    int row = 12;
    for (const std::string& note : said.notes) {
      groundAt(c, 80, row, 0, "the band behind the note at row " + std::to_string(row));
      put(c, 2, row++, note, 7);
    }
    put(c, 2, row, "(どの キーでも もどります)", 6);
    groundAt(c, 80, row, 1, "the ground under the notes");
  }
  // The export that kept the name list it replaced under its dated name: where, until a key.
  static void keptListSaid(ToSee& c, const std::string& dated) {
    put(c, 2, 8, "前の name.txt は " + dated + " に のこしました", 7);
    groundAt(c, 80, 8, 0, "the band behind the kept list's words");
    put(c, 2, 12, "(どの キーでも もどります)", 6);
  }

  // The lines of the name list as the name file's records give them, one for every pupil's record:
  // key, "=", the name without the blanks that pad it, and "+" with the extra time when it is not 0;
  // in quotes where it holds a comma. With each line, its record.
  std::vector<std::pair<int64_t, std::string>> nameListLines() const {
    std::vector<std::pair<int64_t, std::string>> lines = {{0, "年組番 名前(８字)+延長時間(半角)"}};
    for (int64_t r = 1; r <= int64_t(s.names.size()) / 20; ++r) {
      if (r % 50 == 0) continue;
      const int g = int((r - 1) % 300 / 50 + 1), k = int((r - 1) / 300 + 1), n = int((r - 1) % 50 + 1);
      std::string name = school::nameIn(s.names, r);
      name.erase(0, name.find_first_not_of(' '));
      name.erase(name.find_last_not_of(' ') + 1);
      const int extra = school::extraIn(s.names, r);
      // A name of fewer than four bytes before its seconds is filled out with blanks: a "+" in the
      // first four bytes would be read back as part of the name.
      if (extra) name += std::string(size_t(std::max(0, 4 - school::bytesOf(name))), ' ');
      std::string line = std::to_string(g * 10000 + k * 100 + n) + "=" + name + (extra ? "+" + std::to_string(extra) : "");
      if (line.find(',') != std::string::npos) {
        std::string quoted;
        for (const char ch : line) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
        line = "\"" + quoted + "\"";
      }
      lines.push_back({r, line});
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
  std::map<std::string, Bytes> backups_;             // RFnBack's files by name
  std::map<std::string, std::vector<Bytes>> dated_;  // the old backups at dated names, by the name they had
  Screen report_;                                    // the report of the clearing confirmed last
  // Whether a file holds records: a record that is not the blank record of its kind. One that a
  // screen only made and grew holds none, and a clearing removes it rather than back it up.
  static bool holdsRecords(const Bytes& file, const Bytes& blank) {
    for (size_t at = 0; at + blank.size() <= file.size(); at += blank.size())
      if (!std::equal(blank.begin(), blank.end(), file.begin() + std::ptrdiff_t(at))) return true;
    return false;
  }
  bool recordsIn(int row) const {
    const auto f = s.units.find(code(row));
    return f != s.units.end() && holdsRecords(f->second, Bytes(10, 0));
  }
  // The diagnosis file of JYOU31: there (s.diag not empty), and holding records.
  bool diagThere() const { return !s.diag.empty(); }
  bool diagRecorded() const { return holdsRecords(s.diag, school::diagRecord("", 0)); }
  // Whether the tables' diagnosis file moves with every unit's clearing: there, and it or the tables'
  // records holding records.
  bool tablesMarksMove() const {
    for (int row = 1; row <= school::kRows; ++row)
      if (s.filled(row) && code(row) == "JYOU31") return diagThere() && (recordsIn(row) || diagRecorded());
    return false;
  }
  // The files a clearing of the unit of `row` moves: its record file, and JYOU31's diagnosis file.
  // A unit's files move as a lot: where one holds records, every one there moves, a blank one too.
  bool lotHoldsRecords(int row) const { return recordsIn(row) || (code(row) == "JYOU31" && diagRecorded()); }
  std::vector<std::string> movedOf(int row) const {
    std::vector<std::string> files;
    if (!lotHoldsRecords(row)) return files;
    if (s.units.count(code(row))) files.push_back(code(row) + ".RF");
    if (code(row) == "JYOU31" && diagThere()) files.push_back("JYOU31.RF2");
    return files;
  }
  // The unit's files as its confirmation names them after the record file's path: those that move,
  // or "なし".
  std::string unitFiles(const std::string& path, int row) const {
    if (!lotHoldsRecords(row)) return path + " なし";
    return code(row) == "JYOU31" && diagThere() ? path + " と JYOU31.RF2" : path;
  }
  Screen clearUnit() const {
    Screen c = choices(false, 1);
    put(*c, 2, 13, "消去 単元 「" + title(m.row) + "」 全学年 全組の 記録", 7);
    put(*c, 0, 14, "  " + unitFiles(folder_.substr(2) + "\\RFn\\" + code(m.row) + ".RF", m.row), 7);
    put(*c, 6, 20, kConfirm, 6);
    return c;
  }
  Screen clearAll(bool allUnits) const {
    Screen c = choices(false, allUnits ? 3 : 2);
    put(*c, 2, 12,
        allUnits ? std::string("全部 消去 全単元 全学年 全組の 記録") : "単元 消去 「" + title(m.row) + "」 全学年 全組の 記録", 7);
    put(*c, 2, 14,
        allUnits ? folder_ + "\\RFn\\*.RF" + (tablesMarksMove() ? " と JYOU31.RF2" : "")
                 : unitFiles(folder_ + "\\RFn\\" + code(m.row) + ".RF", m.row),
        7);
    put(*c, 2, 16, folder_ + "\\RFnBack に バックアップします", 7);
    put(*c, 6, 20, kConfirm, 6);
    return c;
  }
  // The confirmation's screen once the clearing is done, its rows from 14 to the confirmation's own
  // erased: what it moved, in the table's order, and where (RFnBack unless told), or "なし" after
  // what it looked for; until a key.
  Screen reported(Screen c, const std::vector<std::string>& moved, const std::string& none,
                  const std::string& where = "") const {
    for (int row = 14; row <= 21; ++row) wipe(*c, 2, row, 95);
    if (moved.empty()) {
      put(*c, 2, 14, none + "なし", 6);
    } else {
      const std::string& first = moved.front();
      put(*c, 2, 14,
          moved.size() == 1   ? first + " を 移しました"
          : moved.size() == 2 ? first + " と " + moved.back() + " を 移しました"
                              : first + " から " + moved.back() + " まで " + std::to_string(moved.size()) + "個 移しました",
          6);
      put(*c, 2, 15, (where.empty() ? folder_ + "\\RFnBack" : where) + " に あります", 6);
    }
    put(*c, 2, 16, "(なにか キーを おしてください)", 6);
    return c;
  }
  // The names' clearing done: the name file moved to nameBack.RF beside it, or none there.
  Screen namesCleared(bool there) const {
    Screen c = clearNames();
    return reported(std::move(c), there ? std::vector<std::string>{"name.RF"} : std::vector<std::string>{}, folder_ + "\\name.RF",
                    folder_ + "\\nameBack.RF");
  }
  Screen clearNames() const {
    Screen c = choices(true, 3);
    put(*c, 2, 12, "名前 消去", 7);
    put(*c, 2, 14, "  " + field(folder_ + "\\name.RF", 19), 7);
    put(*c, 2, 16, folder_ + "\\nameBack.RF に バックアップします", 7);
    put(*c, 6, 20, kConfirm, 6);
    return c;
  }
  // A file into the backup folder under its own name (`bytes`; none: only the backup of an earlier
  // clearing there is put out of the way): that backup goes to a dated name beside it where it holds
  // records, else it goes.
  void intoBackup(const std::string& name, const std::optional<Bytes>& bytes) {
    const auto old = backups_.find(name);
    const Bytes blank = name.ends_with(".RF2") ? school::diagRecord("", 0) : Bytes(10, 0);
    if (old != backups_.end() && holdsRecords(old->second, blank)) dated_[name].push_back(old->second);
    if (bytes) backups_[name] = *bytes;
    else if (old != backups_.end()) backups_.erase(old);
  }
  // A unit's files gone from RFn: into the backup folder where they hold records, the diagnosis file
  // with JYOU31's records.
  // A lot without records is removed, the backups there staying; one with records moves whole, and
  // the backup of a file of it that is not there is put out of the way with the others.
  void moveUnit(int row) {
    const bool lot = lotHoldsRecords(row);
    if (const auto f = s.units.find(code(row)); f != s.units.end()) {
      if (lot) intoBackup(code(row) + ".RF", f->second);
      s.units.erase(f);
    } else if (lot) {
      intoBackup(code(row) + ".RF", std::nullopt);
    }
    if (code(row) != "JYOU31") return;
    if (lot) intoBackup("JYOU31.RF2", diagThere() ? std::optional<Bytes>(s.diag) : std::nullopt);
    s.diag.clear();
  }

  // --- The personal diagnosis sheet of the multiplication tables, on the drills' screen: the marks
  // of every fact coloured by their count, the pupil's number, name and passes.
  // The name a printing of the sheet of pupil n goes by.
  std::string sheetPrintName(int n) const {
    const std::string name = s.displayName(m.grade, m.classNo, n);
    return "かけ算九九 " + std::to_string(m.grade) + "年" + std::to_string(m.classNo) + "組 " + std::to_string(n) + "番" +
           (name == std::to_string(n) + "番さん" ? "" : " " + name);
  }
  Screen sheet(int n) const {
    Screen c = drillCanvas();
    put(*c, 7, 0, "=== かけ算九九(しんだん) ===", 4);
    for (int k = 1; k <= 9; ++k) put(*c, 7 + 3 * k, 1, std::to_string(k), 7);
    // A record past the file's end (no file, after a clearing) reads as the blank record: the sheet
    // only reads, and makes no file.
    const Bytes blank = school::diagRecord("", 0);
    const uint8_t* r = s.diag.size() < size_t(slot(m.grade, m.classNo, n)) * 100
                           ? blank.data()
                           : s.diag.data() + (slot(m.grade, m.classNo, n) - 1) * 100;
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

  // --- The teacher's steps at the records menu's third level ([3] and [4]).
  // The choices of [3] (2), the clearings, or of [3] (3), the name list, before a key.
  bool atChoices(bool names) {
    return screen().textAt(29, 4, 2) == "1:" && shows(4, names ? "txt" : "単元分") && screen().cellAt(29, 4).color == 7 &&
           !shows(20, "5:消去");
  }
  bool atTransfer() { return screen().textAt(24, 10, 1) == "_" && shows(1, "名前記録をテキスト"); }
  // A clearing's confirmation, and what it moved until a key.
  bool atConfirm() { return shows(20, "5:消去(初期化)go!"); }
  bool atReport() { return shows(16, "(なにか キーを おしてください)"); }
  // The files of the unit of `row` gone from RFn by a clearing the teacher confirmed.
  virtual void unitCleared(int row) { moveUnit(row); }
  // Every unit's clearing ([3] (2) 3, "5"): what is to move said before "5", what moved after it.
  void clearEveryUnit() {
    chooseIn(3, "2");
    at("the clearing choices, then every unit", [this] { return atChoices(false); },
       [this] { expectScreen(choices(false)); }, "3");
    at("every unit's clearing", [this] { return atConfirm(); },
       [this] {
         expectScreen(clearAll(true));
         std::vector<std::string> moved;
         for (int row = 1; row <= school::kRows; ++row)
           if (s.filled(row))
             for (const std::string& file : movedOf(row)) moved.push_back(file);
         report_ = reported(clearAll(true), moved, folder_ + "\\RFn\\*.RF ");
         for (int row = 1; row <= school::kRows; ++row)
           if (s.filled(row)) unitCleared(row);
       },
       "5");
    at("every unit's clearing done", [this] { return atReport(); }, [this] { expectScreen(report_); }, "x");
  }
  // The names view ([4] 3): each class it shows, by grade and class, and the key typed there.
  void readNames(const std::vector<std::tuple<int, int, std::string>>& shown) {
    chooseIn(4, "3");
    for (const auto& [g, k, key] : shown)
      at("the names of " + std::to_string(g) + "年 " + std::to_string(k) + "組, then " + (key == "0" ? "0" : "an arrow"),
         [this, g = g, k = k] { return shows(1, "[ " + std::to_string(g) + " 年  " + std::to_string(k) + " 組]"); },
         [this, g = g, k = k, last = key == "0"] {
           // The view reads the name file as it stands, and grows nothing. The header keeps the class
           // it showed as the view began; the class shown last becomes the class in hand when the view
           // ends.
           expectScreen(namesView(g, k));
           showNames(false, g, k);
           if (last) m.grade = g, m.classNo = k;
         },
         key);
  }
};

}  // namespace sora::test::teachers
