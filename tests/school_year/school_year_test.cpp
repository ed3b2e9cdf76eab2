// A school year played through the program by one test, on the made school of the teacher's screens
// (made_school.h) written as bytes by the test, by the keys of the program's own screens and the
// pupils' own runs. In April the teacher imports name lists of three classes of two grades; the pupils
// book runs in several units, the grid units and the tables' diagnosis among them; the teacher reads
// every screen, corrects a record and prints a sheet; at the end of the term one unit is cleared, then
// every unit; the second term books again and the same unit is cleared a second time; in March the
// names are exported, all records and the names are cleared, and the list, moved up a grade in a
// spreadsheet and saved by it, is imported; and in the next April every screen shows the new year
// clean, the classes moved up with exactly the names they had.
//
// The test keeps its own reading of every file of the records folder (the school's bytes, grown as
// the program grows them, each booking reckoned from what its end screen said), and after each step
// holds the whole records folder against it byte for byte: every record booked in the year is found
// exactly once, live, in RFnBack or at a dated name there, and nothing else stands in the folder. The
// screens are read whole against what those bytes say they are to show (teachers_screens.h),
// at the boundaries a teacher reaches: pupil 49, class 20 and 21, the header's learning grade and
// every grade's totals, the pass table's later readings, ← at class 1, ↑ from pupil 2, a wrong last
// key at the hidden clearing, a one-unit clearing beside the tables' diagnosis file, a settings file
// as the program writes it, full-width keys and lines left out in an import.
#include <gtest/gtest.h>

#include <QDate>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/files/reads.h"
#include "platform/sound_files.h"
#include "record_screens/menu_state.h"
#include "records/backup.h"
#include "records/booking.h"
#include "records/password.h"
#include "records/session.h"
#include "runtime/cp932.h"
#include "shared/vars.h"
#include "shell/program.h"
#include "shell/state.h"
#include "support/observing.h"
#include "support/pdf_text.h"
#include "support/screen.h"
#include "record_screens/teachers_screens.h"
#include "units/kit/answer_loop.h"

namespace sora::test {
namespace {

using namespace teachers;
using school::Figures;
using school::slot;
using units::kit::AnswerMoment;
namespace fs = std::filesystem;

// A program's run begins with the variables as a fresh start has them: each machine of the school is
// a start of its own.
void freshStart() {
  shared::resetVars();
  records::resetSession();
  record_screens::resetMenuState();
  shell::resetShellState();
}

// The year's three classes of two grades, new in April: none of their pupils has worked in any unit,
// none has a name yet.
struct Klass {
  int grade, classNo;
  std::string name() const { return std::to_string(grade) + "年" + std::to_string(classNo) + "組"; }
};
const Klass kFirst{3, 1}, kLast{3, 20}, kFourth{4, 2};
const Klass kYearClasses[] = {kFirst, kLast, kFourth};

// The units the year works in: the tables (with their diagnosis), written multiplication, and a grid.
constexpr int kTables = 41;   // JYOU31
constexpr int kWritten = 42;  // JYOU32
constexpr int kTwoDigit = 51;  // JYOU33
constexpr int kTwoDigitToo = 52;  // JYOU34
constexpr int kGrid = 54;     // M_JYOU1

// A pupil in a run: he learns each answer from the answer loop as it is asked (its observer)
// and types it as its input takes it, after the wrong tries his plan gives that answer.
class RunPupil : public units::kit::AnswerObserver {
public:
  // At answer n (from 1) of the next run, misses[n] wrong tries before the right one.
  void plan(std::map<int, int> misses) {
    misses_ = std::move(misses);
    asks_ = 0;
    pending_ = false;
  }
  void moment(AnswerMoment m, const units::kit::Answer& a) override {
    if (m == AnswerMoment::Asked) {
      ++asks_;
      tries_ = 0;
      right_ = units::kit::rightTry(a);
      wrong_ = units::kit::wrongTries(a);
      keys_ = a.read.keys;
    }
    if (m == AnswerMoment::Try) pending_ = true;
  }
  // The try the run waits for, typed: true; false when it waits for none.
  bool type(platform::fake::FakeHost& host) {
    if (!pending_) return false;
    pending_ = false;
    ++tries_;
    const auto planned = misses_.find(asks_);
    const bool wrong = planned != misses_.end() && tries_ <= planned->second && !wrong_.empty();
    const std::string value = wrong ? wrong_[size_t(tries_ - 1) % wrong_.size()] : right_;
    host.type(keys_ ? keys_(value) : value + "\r");
    return true;
  }

private:
  std::map<int, int> misses_;
  int asks_ = 0, tries_ = 0;
  bool pending_ = false;
  std::string right_;
  std::vector<std::string> wrong_;
  units::kit::Keys keys_;
};

// A run a pupil plays: his number, the unit's row, the exercise (0 in a grid unit: the first slot he
// has not passed), the wrong tries at its answers, and whether its end screen is to say he passed.
struct PupilRun {
  int pupil = 0;
  int row = 0;
  int exercise = 0;
  std::map<int, int> misses = {};
  bool passes = true;
};

// A line of a name list as the teacher types it, and what the import makes of it: the record it
// stores with the name and the extra time, or nothing; and what it notes of the line: why it is left
// out, or (at the first of several lines of one key) which of them it took.
struct Listed {
  std::string line;
  std::optional<int64_t> record = std::nullopt;  // stored there (the last line that names a key wins)
  std::string name = "";
  int extra = 0;
  std::string note = "";  // the note of a line left out
};

// The names of a class, of 1 to 8 characters each, from letters of its own.
const std::vector<std::string> kHiragana = {"あ", "い", "う", "え", "お", "か", "き", "く", "け", "こ", "さ", "し", "す",
                                            "せ", "そ", "た", "ち", "つ", "て", "と", "な", "に", "ぬ", "ね", "の"};
const std::vector<std::string> kKanji = {"山", "田", "川", "花", "子", "太", "郎", "明", "美", "大",
                                         "小", "林", "森", "木", "石", "春", "夏", "秋", "冬", "海"};
const std::vector<std::string> kHalfKana = {"ｱ", "ｲ", "ｳ", "ｴ", "ｵ", "ｶ", "ｷ", "ｸ", "ｹ", "ｺ",
                                            "ﾀ", "ﾁ", "ﾂ", "ﾃ", "ﾄ", "ﾏ", "ﾐ", "ﾑ", "ﾒ", "ﾓ"};
std::string madeName(const std::vector<std::string>& letters, int n) {
  std::string name;
  for (int i = 0; i < 1 + (n - 1) % 8; ++i) name += letters[size_t((n * 3 + i * 7) % int(letters.size()))];
  return name;
}
std::string fullWidthDigits(const std::string& digits) {
  static const char* kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  std::string out;
  for (char d : digits) out += kDigits[d - '0'];
  return out;
}
// A pupil's line, its key in full-width digits with a full-width "=" where `fullWidth`.
Listed pupilLine(Klass k, int n, const std::string& name, int extra = 0, bool fullWidth = false) {
  const std::string key = std::to_string(k.grade * 10000 + k.classNo * 100 + n);
  return {.line = (fullWidth ? fullWidthDigits(key) + "＝" : key + "=") + name + (extra ? "+" + std::to_string(extra) : ""),
          .record = slot(k.grade, k.classNo, n),
          .name = name,
          .extra = extra};
}
const std::string kListHeader = "年組番 名前(８字)+延長時間(半角)";

// A file's bytes as they are to be; where not, how long it is and the first byte that differs.
testing::AssertionResult sameBytes(const Bytes& got, const Bytes& want) {
  if (got == want) return testing::AssertionSuccess();
  const size_t same = size_t(
      std::mismatch(got.begin(), got.begin() + std::ptrdiff_t(std::min(got.size(), want.size())), want.begin()).first -
      got.begin());
  return testing::AssertionFailure() << got.size() << " bytes, to be " << want.size() << "; byte " << same
                                     << " differs first";
}

class SchoolYear : public TeachersScreens {
protected:
  SchoolYear() {
    shots_ = "school-year";
    makeSchool();
    // The year's classes start blank: their blocks of every unit's records, of the names and of the
    // diagnosis hold nothing.
    for (const Klass k : kYearClasses)
      for (int64_t r = slot(k.grade, k.classNo, 1); r <= school::blockEnd(k.grade, k.classNo); ++r) {
        for (auto& [code, bytes] : s.units)
          if (int64_t(bytes.size()) >= r * 10) std::fill_n(bytes.begin() + std::ptrdiff_t(r - 1) * 10, 10, 0);
        if (int64_t(s.names.size()) >= r * 20) {
          const Bytes blank = school::blankName();
          std::copy(blank.begin(), blank.end(), s.names.begin() + std::ptrdiff_t(r - 1) * 20);
        }
      }
    s.settings = {"[基本設定]", "01記録=c:\\QX", "03年=3", "04組=1", "05組mx=20", "[動作設定]",
                  "08名前[有,無]=名前無", "09表示[M,W, ]=M"};
    s.writeTo(qx());
    logs_["3N10.txt"] = s.log;
    records::setRecordsPassword("c:\\QX", "qx");
    platform::installSounds(qx() / "box");
    w.host.setDryLimit(60);
    observing_.emplace(pupil_);
    pupilInRun_ = [this](platform::fake::FakeHost& host) { return pupil_.type(host); };
  }
  ~SchoolYear() override {
    observing_.reset();
    freshStart();
  }

  RunPupil pupil_;
  std::optional<Observing> observing_;
  std::map<std::string, Bytes> timing_;                   // the grid units' ".RF3" by code
  std::map<std::string, std::vector<std::string>> logs_;  // REC's class logs by name
  std::optional<Bytes> nameBack_;                         // nameBack.RF
  std::vector<Bytes> nameBackDated_;
  std::optional<Bytes> nameList_;                         // name.txt
  std::vector<Bytes> nameListDated_;

  // Every record written in the year (a booking, a correction, a hidden clearing), as it stands after
  // its last write, by the file's name, the lot it went into (a clearing starts the next lot of a
  // name) and its number.
  std::map<std::tuple<std::string, int, int64_t>, Bytes> ledger_;
  std::map<std::string, int> lot_;
  void written(const std::string& file, int64_t record) {
    const bool diag = file == "JYOU31.RF2";
    const Bytes& bytes = diag ? s.diag : s.units.at(file.substr(0, file.find('.')));
    const size_t length = diag ? 100 : 10;
    ledger_[{file, lot_[file], record}] =
        Bytes(bytes.begin() + std::ptrdiff_t((record - 1) * int64_t(length)), bytes.begin() + std::ptrdiff_t(record * int64_t(length)));
  }
  // The unit's files leave RFn: what is written to their names next goes into a new lot.
  void unitCleared(int row) override {
    moveUnit(row);
    ++lot_[code(row) + ".RF"];
    if (code(row) == "JYOU31") ++lot_["JYOU31.RF2"];
  }

  // --- The machines of the school: each a start of the program, logged in to a class, which the
  // steps play until a pupil ends it with "55" at the pupil-number prompt.
  static bool atLogin(const platform::Canvas& c) { return c.textAt(17, 5, 1) == "_"; }
  bool atClassField() { return shows(7, "(なん組)") && screen().textAt(22, 5, 1) == "_"; }
  bool atContents() { return shows(11, "で えらんで"); }
  bool atNumberPrompt() {
    return screen().textAt(31, 10, 1) == "_" && (shows(10, "番号は") || shows(10, "ばんごうは"));
  }
  bool atExercisePrompt() { return screen().textAt(31, 11, 1) == "_"; }
  // A start of the program holds no names shown and shows " 番 " after an entry, as the class screen
  // sets it.
  void freshMirror() {
    m = Mirror{};
    entryLabel = " 番 ";
  }
  void login(Klass k) {
    at("the login, " + k.name(), [this] { return atLogin(screen()); }, [this] { freshMirror(); }, std::to_string(k.grade));
    at("the login's class, " + k.name(), [this] { return atClassField(); }, {}, std::to_string(k.classNo) + "\r");
  }
  // From the table of contents to the unit of `row`: the page's digit, then the arrows from where the
  // cursor stands, and Enter.
  void chooseUnit(int row) {
    atTyping("the table of contents, to " + title(row), [this] { return atContents(); },
             [row] {
               int cursor = int(shell::shellState().CONTENTS_CURSOR);
               std::string keys;
               const int page = (row - 1) / 20 + 1;
               if ((cursor - 1) / 20 + 1 != page) {
                 keys += std::to_string(page);
                 cursor = 20 * (page - 1) + 1 + (cursor - 1) % 20;
               }
               const int from = (cursor - 1) % 20, to = (row - 1) % 20;
               if (from / 10 != to / 10) keys += to / 10 > from / 10 ? kRightKey : kLeftKey;
               for (int r = from % 10; r < to % 10; ++r) keys += kDownKey;
               for (int r = from % 10; r > to % 10; --r) keys += kUpKey;
               return keys + "\r";
             });
  }
  void endMachine() { at("the end of the day", [this] { return atNumberPrompt(); }, {}, "55\r"); }
  // The steps queued, played by a fresh start of the program; then the whole records folder is held
  // against the test's reading of it.
  void runMachine(const std::string& after) {
    freshStart();
    play([] { EXPECT_EQ(shell::runProgram(), 0); });
    expectFolder(after);
  }

  // --- The pupils' runs: the number, the exercise (Enter at a grid unit's prompt), the run as he
  // plans it, and the end screen, which says whether he passed and in how many seconds; the test books
  // that in its own reading of the files.
  void runs(Klass k, const std::vector<PupilRun>& all) {
    for (const PupilRun& r : all) {
      at(k.name() + " pupil " + std::to_string(r.pupil) + "'s number in " + code(r.row), [this] { return atNumberPrompt(); },
         {}, std::to_string(r.pupil) + "\r");
      at(k.name() + " pupil " + std::to_string(r.pupil) + "'s exercise in " + code(r.row),
         [this] { return atExercisePrompt(); },
         [this, r, k] {
           loaded(r, k);
           pupil_.plan(r.misses);
         },
         r.exercise > 0 ? std::to_string(r.exercise) + "\r" : "\r");
      endOfRun(k, r);
    }
  }
  void endOfRun(Klass k, const PupilRun& r) {
    at(k.name() + " pupil " + std::to_string(r.pupil) + "'s end screen in " + code(r.row),
       [this] { return shows(7, "です") || shows(4, "また がんばろう"); },
       [this, r, k] {
         const bool passed = shows(7, "です");
         EXPECT_EQ(passed, r.passes) << current_;
         const std::vector<int> seconds = numbersIn(row(passed ? 9 : 8));
         ASSERT_FALSE(seconds.empty()) << current_ << ": no seconds on the end screen\n" << text();
         booked(r, k, passed, seconds.front());
       },
       "");
  }
  // A pupil's load grows the files he is read from to the end of his class's block.
  void loaded(const PupilRun& r, Klass k) {
    s.opened(r.row, k.grade, k.classNo);
    s.namesOpened(k.grade, k.classNo);
    if (code(r.row) == "JYOU31") s.diagOpened(k.grade, k.classNo);
    if (code(r.row).rfind("M_", 0) == 0) {
      Bytes& t = timing_[code(r.row)];
      t.resize(std::max(t.size(), size_t(school::blockEnd(k.grade, k.classNo)) * 32), 0);
    }
  }
  // The run booked as the test reckons it from the end screen: the pass flag, the passes or failed
  // runs, the pace, the seconds; the grid time of a grid pass; the tables' marks of every wrong try.
  void booked(const PupilRun& r, Klass k, bool passed, int seconds, bool diagnosis = true) {
    uint8_t* rec = s.units[code(r.row)].data() + (slot(k.grade, k.classNo, r.pupil) - 1) * 10;
    const Figures before = school::figuresOf(rec);
    const int exercise = r.exercise > 0 ? r.exercise : int(before.flags.find('0')) + 1;
    std::string flags = before.flags;
    int passes = school::wordAt(rec + 6) / 1000, fails = school::wordAt(rec + 6) % 1000;
    int pace = school::wordAt(rec + 8) / 1000;
    const int best = school::wordAt(rec + 8) % 1000;
    if (passed) {
      flags[size_t(exercise - 1)] = '1';
      passes = std::min(passes + 1, 32);
      pace = pace <= 0 ? 0 : pace - 5;
    } else {
      fails = std::min(fails + 1, 765);
      pace = pace >= 25 ? 25 : pace + 5;
    }
    const Bytes after = school::recordOf(flags, school::wordAt(rec + 4) + seconds, passes, fails, pace, best);
    std::copy(after.begin(), after.end(), rec);
    written(code(r.row) + ".RF", slot(k.grade, k.classNo, r.pupil));
    if (code(r.row) == "JYOU31" && diagnosis) {
      uint8_t* d = s.diag.data() + (slot(k.grade, k.classNo, r.pupil) - 1) * 100;
      const int table = 2 + (exercise - 1) / 4, level = (exercise - 1) % 4 + 1;
      for (const auto& [n, wrong] : r.misses) {
        const int m = level == 1 ? n : 10 - n;
        uint8_t& mark = d[(table - 2) * 10 + m - 1];
        mark = uint8_t(std::min('0' + (mark - '0') + wrong, int('9')));
      }
      school::putWord(d + 96, passes);
      written("JYOU31.RF2", slot(k.grade, k.classNo, r.pupil));
    }
    if (passed && code(r.row).rfind("M_", 0) == 0)
      timing_[code(r.row)][size_t(slot(k.grade, k.classNo, r.pupil) - 1) * 32 + size_t(exercise - 1)] = uint8_t(seconds);
  }

  // --- The diagnosis sheet of a pupil, from the pupil-number prompt ("98"), printed to `pdf` where
  // one is given; then back to the prompt.
  void diagnosisSheet(Klass k, int pupil, const std::string& pdf = "") {
    const std::string who = "the sheet of pupil " + std::to_string(pupil);
    const auto atSheet = [this] { return shows(0, "かけ算九九") && screen().textAt(30, 12, 1) == "_" && shows(12, "番号は"); };
    at("the diagnosis screen", [this] { return atNumberPrompt(); }, {}, "98\r");
    at("the diagnosis screen's number", [this] { return screen().textAt(30, 10, 1) == "_" && shows(7, "個 人 記 録"); },
       [this, k] {
         screen().forgetReach();  // the table of contents' bar, as at the class screen
         m.grade = k.grade;
         m.classNo = k.classNo;
       },
       std::to_string(pupil) + "\r");
    at(who, atSheet,
       [this, k, pupil, pdf] {
         // The sheet only reads: it makes and grows no file, after a clearing neither.
         expectScreen(sheet(pupil));
         m.names[{k.grade, k.classNo}][pupil] = s.displayName(k.grade, k.classNo, pupil);
         w.host.printPdfPath = pdf;
       },
       pdf.empty() ? "0\r" : "+\r");
    if (pdf.empty()) return;
    at(who + " printed", atSheet,
       [this, pupil] {
         expectScreen(sheet(pupil));
         EXPECT_EQ(w.host.printNames, std::vector<std::string>{sheetPrintName(pupil)});
       },
       "0\r");
  }

  // --- The teacher at a machine's pupil-number prompt: the class screen ("99", its line in the class
  // log), the password and the records menu, which opens on the class logged in and the prompt's unit.
  bool atClassScreen() { return screen().textAt(34, 12, 1) == "_" && shows(12, "補:+-"); }
  bool atPassword() { return shows(5, "パスワードは？"); }
  void intoTheMenu(Klass k, int row) {
    at("the class screen of " + k.name(), [this] { return atNumberPrompt(); },
       [this, k, row] {
         // The table of contents draws its cursor's bar past the window's right edge (the bar of a
         // title of the right column is as wide as the left's): not the class screen's drawing.
         screen().forgetReach();
         m.refusal.reset();
         m.field = 4;
         m.grade = m.menuGrade = k.grade;
         m.classNo = m.menuClass = k.classNo;
         m.learn = m.menuLearn = (row - 1) / 20 + 1;
         m.row = row;
         m.unitPos = (row - 1) % 20 + 1;
       },
       "99\r");
    at("the class screen, then +-", [this] { return atClassScreen(); },
       [this, k, row] {
         expectScreen(classScreen(row));
         const ClassSums sums = classScreenSums(row);
         const int minutes = int(w.host.clock()) / 60;
         const auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
         logs_[std::to_string(k.grade) + "N" + std::to_string(k.classNo) + ".txt"].push_back(
             logLine(today(), two(minutes / 60) + ":" + two(minutes % 60), k.grade, k.classNo, sums.runs, sums.seconds,
                     char('0' + m.learn), title(row)));
       },
       "+-\r");
    at("the password's first key", [this] { return atPassword(); }, [this] { expectScreen(assistScreen()); }, "q");
    at("the password's second key", [this] { return atPassword(); }, {}, "x");
  }
  void leaveTheMenu() {
    at("the main menu, then 0", [this] { return atMainMenu(); }, [this] { expectScreen(mainMenu()); }, "0");
  }

  // --- The records menu's screens over the class and unit the header shows, each held whole against
  // the test's reading of the files.
  bool atPupilField() { return screen().textAt(25, 0, 1) == "_" && shows(0, "学習者のNoは"); }
  const std::vector<std::string> pageKeys_ = {kDownKey, "\r", "a", kEsc, kUpKey, "z"};
  void classTableAndGraph(Klass k) {
    chooseIn(1, "1");
    at("the class table of " + k.name(),
       [this] { return shows(22, "(0:終了)"); }, [this] { expectScreen(classTable()); }, "x");
    chooseIn(1, "3");
    at("the graph of " + k.name(), [this] { return shows(0, "] " + std::to_string(m.row)); }, [this] { expectScreen(graph()); },
       "x");
  }
  bool atPassTable() { return shows(25, "(0:終了)"); }
  void numberAndPersonalTotals(int pupil) {
    chooseIn(1, "4");
    totalsPages(
        "the number totals", [this](int page) { return shows(1, " " + std::to_string(page) + " 年生の学習"); },
        [this](int page, bool ended) { return numberTotals(page, ended); }, pageKeys_, "z");
    chooseIn(2, "1");
    at("the personal totals' number", [this] { return atPupilField(); },
       [this] {
         expectScreen(pupilTotalsAsking());
         entryLabel = "番";
       },
       std::to_string(pupil) + "\r");
    totalsPages(
        "the personal totals of pupil " + std::to_string(pupil),
        [this](int page) { return screen().textAt(2, 2, 3) == std::to_string(page) + "年"; },
        [this, pupil](int page, bool ended) { return pupilTotals(pupil, page, ended); }, pageKeys_, "z");
  }
  void classAndSchoolTotals() {
    chooseIn(2, "2");
    totalsPages(
        "the class totals", [this](int page) { return shows(0, " " + std::to_string(page) + " 年の学習"); },
        [this](int page, bool ended) { return classTotals(page, ended); }, pageKeys_, "z");
    chooseIn(2, "4");
    totalsPages(
        "the school totals", [this](int page) { return shows(1, " " + std::to_string(page) + "年の学習         1年"); },
        [this](int page, bool ended) { return schoolTotals(page, ended); }, pageKeys_, "z");
  }
  void gradeTotals(int grade) {
    chooseIn(2, "3");
    totalsPages(
        "the grade totals of " + std::to_string(grade) + "年",
        [this](int page) { return shows(1, " " + std::to_string(page) + "年の学習  1  2"); },
        [this](int page, bool ended) { return teachers::TeachersScreens::gradeTotals(page, ended); }, pageKeys_, "z");
  }
  // The log of the class in hand, ten lines a page, and the settings file as the program wrote it.
  void logAndSettings() {
    chooseIn(4, "1");
    // A class's log of the year holds fewer than ten lines: one page.
    at("the class log", [this] { return shows(1, "(↓:次  ０:中止)") && screen().textAt(0, 12, 3) == "  1"; },
       [this] {
         logLines_ = logs_[std::to_string(m.grade) + "N" + std::to_string(m.classNo) + ".txt"];
         EXPECT_LE(logLines_.size(), 10u);
         expectScreen(logView(1));
       },
       "x");
    chooseIn(4, "4");
    at("the settings file", [this] { return shows(22, "終わり(0番)"); },
       [this] {
         // The file every machine of the records folder wrote as it logged in: the program's 24 lines.
         s.settings = school::School::textLines(readBytes(qx() / "menu.ini"));
         EXPECT_EQ(s.settings.size(), 24u);
         expectScreen(iniView());
       },
       "x");
  }

  // --- The clearing of one unit in [3] (2) ("1" and "2" alike, `choice`): what is to move is said
  // before "5", what moved after it, until a key.
  void clearUnitOf(const std::string& choice) {
    chooseIn(3, "2");
    at("the clearing choices, then " + choice, [this] { return atChoices(false); },
       [this] { expectScreen(choices(false)); }, choice);
    at("the clearing of one unit (" + choice + ")", [this] { return atConfirm(); },
       [this, choice] {
         Screen want = choice == "1" ? clearUnit() : clearAll(false);
         expectScreen(want);
         report_ = reported(std::move(want), movedOf(m.row), folder_ + "\\RFn\\" + code(m.row) + ".RF");
         unitCleared(m.row);
       },
       "5");
    at("the clearing of one unit done", [this] { return atReport(); }, [this] { expectScreen(report_); }, "x");
  }

  // --- The hidden clearing at a grid unit's prompt: "+" and Enter, then "+", "-", the password's two
  // keys and `last`: only "5" clears the pupil's flags, best and grid times; whatever the last key, the
  // grid run follows.
  void hiddenClearing(Klass k, const PupilRun& r, const std::string& last) {
    const std::string who = k.name() + " pupil " + std::to_string(r.pupil);
    at(who + "'s number in " + code(r.row), [this] { return atNumberPrompt(); }, {}, std::to_string(r.pupil) + "\r");
    at(who + "'s grid prompt, then +", [this] { return atExercisePrompt(); }, [this, r, k] { loaded(r, k); }, "+\r");
    at(who + "'s hidden clearing", [this] { return screen().point(320, 400) == 1 && !shows(3, "パスワード"); }, {}, "+-");
    at(who + "'s hidden clearing's password", [this] { return shows(3, "パスワードは？"); },
       [this] {
         EXPECT_TRUE(shows(1, "「 記録消去 」") && shows(7, "(中止：０)")) << text();
       },
       "qx");
    at(who + "'s hidden clearing, then " + last, [this] { return shows(3, "記録を消します"); },
       [this, r, k, last] {
         EXPECT_TRUE(shows(7, "(実行：５，中止：０)")) << text();
         pupil_.plan(r.misses);
         if (last != "5") return;
         uint8_t* rec = s.units[code(r.row)].data() + (slot(k.grade, k.classNo, r.pupil) - 1) * 10;
         const Bytes cleared = school::recordOf(std::string(32, '0'), school::wordAt(rec + 4), school::wordAt(rec + 6) / 1000,
                                                school::wordAt(rec + 6) % 1000, school::wordAt(rec + 8) / 1000, 0);
         std::copy(cleared.begin(), cleared.end(), rec);
         written(code(r.row) + ".RF", slot(k.grade, k.classNo, r.pupil));
         std::fill_n(timing_[code(r.row)].begin() + (slot(k.grade, k.classNo, r.pupil) - 1) * 32, 32, 0);
       },
       last);
    endOfRun(k, r);
  }

  // --- The name list: the teacher saves one (in Shift-JIS, or in UTF-8 as editors of today save it)
  // and imports it ([3] (3) 1, "5"); the import's screen says what it took, left out and passed over.
  void saveList(const std::vector<Listed>& lines, bool utf8) {
    std::string text;
    for (const Listed& l : lines) text += l.line + "\r\n";
    if (!utf8) text = rt::toCp932(text);
    nameList_ = Bytes(text.begin(), text.end());
    writeBytes(qx() / "name.txt", *nameList_);
  }
  void importList(const std::vector<Listed>& lines, bool utf8) {
    chooseIn(3, "3");
    at("the name choices, then the import", [this] { return atChoices(true); }, [this] { expectScreen(choices(true)); },
       "1");
    at("the import's prompt", [this] { return atTransfer(); },
       [this, lines, utf8] {
         expectScreen(transfer(false));
         saveList(lines, utf8);
       },
       "5\r");
    ImportSaid said;
    const Listed* last = nullptr;
    for (const Listed& l : lines) {
      if (l.record) ++said.taken, last = &l;
      if (!l.note.empty()) said.notes.push_back(l.note);
      if (l.line.find('=') != std::string::npos && !l.record && l.note.empty()) ++said.repeated;
      if (l.note.find("除外") != std::string::npos) ++said.skipped;
    }
    at("the import done", [this] { return shows(8, "取込"); },
       [this, lines, said, item = last->line, record = *last->record] {
         s.namesOpened(m.grade, m.classNo);
         for (const Listed& l : lines) {
           if (!l.record) continue;
           s.namesOpened(int((*l.record - 1) % 300 / 50 + 1), int((*l.record - 1) / 300 + 1));
           const Bytes r = school::nameRecord(l.name, l.extra);
           std::copy(r.begin(), r.end(), s.names.begin() + std::ptrdiff_t(*l.record - 1) * 20);
         }
         Screen want = transferred(false, record, item);
         importSaid(*want, said);
         expectScreen(want);
       },
       "x");
  }
  // The list as a spreadsheet saves it in CSV: every text cell quoted (a quote within doubled), in
  // UTF-8 with its mark, each row ending in CR LF.
  void saveSheet(const std::vector<Listed>& lines) {
    std::string text = "\xEF\xBB\xBF";
    for (const Listed& l : lines) {
      std::string cell = "\"";
      for (const char c : l.line) cell += c == '"' ? std::string("\"\"") : std::string(1, c);
      text += cell + "\"\r\n";
    }
    nameList_ = Bytes(text.begin(), text.end());
    writeBytes(qx() / "name.txt", *nameList_);
  }
  // The first class's list, in Shift-JIS: a comment, every pupil (the second's key in full-width
  // digits, names of 1 to 8 letters, extra times), a blank line, then lines the import leaves out: a
  // class 21, a number 50, a key of four digits, a grade 7, an extra time no record holds, and an
  // empty line of pupil 4 as an old export wrote it, which keeps the name that his first line gives.
  std::vector<Listed> firstList() {
    std::vector<Listed> l = {{.line = kListHeader}, {.line = "3年1組 (4月7日)"}};
    for (int n = 1; n <= 49; ++n) {
      const std::string name = madeName(kHiragana, n);
      l.push_back(pupilLine(kFirst, n, name, n % 8 != 1 && n % 3 == 0 ? 30 * (n % 4 + 1) : 0, n == 2));
    }
    l.back().line += "";  // pupil 49, the last line stored
    l.push_back({.line = ""});
    const auto out = [&](const std::string& line, const std::string& why) {
      l.push_back({.line = line, .note = excludedNote(int(l.size()) + 1, why)});
    };
    out("32101=ゆうれい", noClass());
    out("30150=ごじゅう", noNumber());
    out("3011=みじかい", notAKey());
    out("70101=ななねん", noGrade());
    out("30148=おそい+99999", extraOutOfRange());
    l.push_back({.line = "30104="});
    l[5].note = repeatedNote("30104", {6, int(l.size())}, 6);
    return l;
  }
  // The last class's list, saved in UTF-8: names in kanji, the tenth pupil's key in full-width digits.
  std::vector<Listed> lastList() {
    std::vector<Listed> l = {{.line = kListHeader}};
    for (int n = 1; n <= 35; ++n)
      l.push_back(pupilLine(kLast, n, madeName(kKanji, n), n % 8 != 1 && n % 5 == 0 ? 60 : 0, n == 10));
    return l;
  }
  // The fourth grade's class, in Shift-JIS: names in half-width kana.
  std::vector<Listed> fourthList() {
    std::vector<Listed> l = {{.line = kListHeader}};
    for (int n = 1; n <= 30; ++n)
      l.push_back(pupilLine(kFourth, n, madeName(kHalfKana, n), n % 8 >= 4 && n % 2 == 0 ? 45 : 0));
    return l;
  }

  // --- March's name lists: the export ([3] (3) 2, "5"), which keeps the list it replaces under its
  // dated name and says where; the list then edited and imported again.
  void exportList() {
    chooseIn(3, "3");
    at("the name choices, then the export", [this] { return atChoices(true); }, [this] { expectScreen(choices(true)); },
       "2");
    at("the export's prompt", [this] { return atTransfer(); }, [this] { expectScreen(transfer(true)); }, "5\r");
    at("the export done", [this] { return shows(8, "前の name.txt は"); },
       [this] {
         const std::vector<std::pair<int64_t, std::string>> lines = nameListLines();
         Screen want = transferred(true, lines.back().first - 1, lines.back().second);
         // The list it replaced, at the dated name beside it that the screen gives.
         std::string dated;
         for (const auto& e : fs::directory_iterator(qx()))
           if (const std::string n = e.path().filename().string(); n.rfind("name_", 0) == 0) dated = n;
         keptListSaid(*want, folder_ + "\\" + dated);
         expectScreen(want);
         nameListDated_.push_back(*nameList_);
         std::vector<std::string> text;
         for (const auto& [record, line] : lines) text.push_back(line);
         nameList_ = school::School::textFile(text);
         // The list as written, held now: the teacher edits this very file before the next machine.
         EXPECT_TRUE(sameBytes(readBytes(qx() / "name.txt"), *nameList_)) << "name.txt as exported";
       },
       "x");
  }
  // The list as the teacher edits it in March, the file the export wrote, each line a cell as the
  // spreadsheet reads it: every key a grade up, the sixth grade's lines gone, the header kept. Each
  // line stores the name and extra time the test's reading gave its pupil this year (`names`, the
  // names cleared since), a line of none the blank record.
  std::vector<Listed> movedUp(const Bytes& names) const {
    const std::vector<std::string> exported = school::School::textLines(readBytes(qx() / "name.txt"));
    std::vector<Listed> l = {{.line = exported.empty() ? std::string() : exported.front()}};
    for (size_t i = 1; i < exported.size(); ++i) {
      const std::string line = platform::files::lineItems(exported[i]).front();
      const size_t eq = line.find('=');
      if (eq != 5 || line[0] == '6') continue;
      const int grade = line[0] - '0', classNo = std::stoi(line.substr(1, 2)), number = std::stoi(line.substr(3, 2));
      const int64_t record = slot(grade, classNo, number);
      const int64_t up = slot(grade + 1, classNo, number);  // the same class and number, a grade up
      // The name as the list writes it: without the half-width blanks around it.
      std::string name = school::nameIn(names, record);
      name.erase(0, name.find_first_not_of(' '));
      name.erase(name.find_last_not_of(' ') + 1);
      l.push_back({.line = std::to_string(std::stoi(line.substr(0, eq)) + 10000) + line.substr(eq),
                   .record = up,
                   .name = name,
                   .extra = school::extraIn(names, record)});
    }
    return l;
  }

  // --- The class as the teacher sees it in April: the class screen, its tables, graph and totals,
  // the editor, the names and the log; `pupil` the one whose personal totals she reads.
  void readTheClass(Klass k, int pupil) {
    classTableAndGraph(k);
    chooseIn(1, "2");
    at("the pass table of " + k.name(), [this] { return atPassTable(); }, [this] { expectScreen(passTable()); }, "x");
    numberAndPersonalTotals(pupil);
    classAndSchoolTotals();
    gradeTotals(k.grade);
    readNames({{k.grade, k.classNo, "0"}});
    chooseIn(3, "1");
    at("the editor of " + k.name(), [this] { return atEditor(); },
       [this] {
         openEditor();
         expectScreen(editor());
       },
       "0");
    logAndSettings();
  }

  // --- The records folder held against the test's reading of it, after `after`: the unit files, the
  // diagnosis and timing files, the backups and the old backups at their dated names (each once,
  // whatever its date), the name file, its backups, the name list, the class logs; and nothing else.
  void expectFolder(const std::string& after);
};

// Each file of a folder by name, and the old backups at dated names by the name they backed up.
struct Listing {
  std::map<std::string, Bytes> plain;
  std::map<std::string, std::vector<Bytes>> dated;
  std::map<std::string, std::set<std::string>> tags;  // the dates of each name's old backups
};
Listing listed(const fs::path& folder) {
  Listing l;
  if (!fs::exists(folder)) return l;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file()) {
      l.plain[name + "/"] = {};
      continue;
    }
    const size_t dot = name.rfind('.');
    size_t under = name.find('_');
    while (under != std::string::npos && dot != std::string::npos && under < dot &&
           !records::datedTag(name.substr(under + 1, dot - under - 1)))
      under = name.find('_', under + 1);
    if (under != std::string::npos && dot != std::string::npos && dot > under) {
      const std::string backedUp = name.substr(0, under) + name.substr(dot);
      l.dated[backedUp].push_back(readBytes(e.path()));
      l.tags[backedUp].insert(name.substr(under + 1, dot - under - 1));
      continue;
    }
    l.plain[name] = readBytes(e.path());
  }
  return l;
}
// Two lots of old backups the same, whatever their order.
bool sameLots(std::vector<Bytes> a, std::vector<Bytes> b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}

void SchoolYear::expectFolder(const std::string& after) {
  const std::string when = " after " + after;
  // RFn: the live files.
  std::map<std::string, Bytes> live;
  for (const auto& [code, bytes] : s.units) live[code + ".RF"] = bytes;
  if (diagThere()) live["JYOU31.RF2"] = s.diag;
  for (const auto& [code, bytes] : timing_) live[code + ".RF3"] = bytes;
  const Listing rfn = listed(this->rfn());
  EXPECT_TRUE(rfn.dated.empty()) << "a dated name in RFn" << when;
  for (const auto& [name, bytes] : rfn.plain)
    if (!live.count(name)) ADD_FAILURE() << "RFn\\" << name << " stands there" << when;
  for (const auto& [name, bytes] : live) {
    const auto got = rfn.plain.find(name);
    if (got == rfn.plain.end()) ADD_FAILURE() << "RFn\\" << name << " is gone" << when;
    else if (got->second != bytes) ADD_FAILURE() << "RFn\\" << name << " is not as booked" << when << ": "
                                                  << got->second.size() << " bytes, to be " << bytes.size();
  }
  // RFnBack: each backup once at its name, each old one once at a dated name.
  const Listing back = listed(qx() / "RFnBack");
  for (const auto& [name, bytes] : back.plain)
    if (!backups_.count(name)) ADD_FAILURE() << "RFnBack\\" << name << " stands there" << when;
  for (const auto& [name, bytes] : backups_) {
    const auto got = back.plain.find(name);
    if (got == back.plain.end()) ADD_FAILURE() << "RFnBack\\" << name << " is gone" << when;
    else EXPECT_TRUE(got->second == bytes) << "RFnBack\\" << name << when;
  }
  for (const auto& [name, lots] : back.dated)
    if (!dated_.count(name)) ADD_FAILURE() << lots.size() << " dated backups of " << name << " stand there" << when;
  for (const auto& [name, lots] : dated_) {
    const auto got = back.dated.find(name);
    EXPECT_TRUE(got != back.dated.end() && sameLots(got->second, lots))
        << "the old backups of " << name << when << ": " << (got == back.dated.end() ? 0 : got->second.size())
        << " at dated names, to be " << lots.size();
  }
  // The records folder itself: the name file, its backups, the name list, the logs, the settings.
  const Listing top = listed(qx());
  std::set<std::string> expected = {"RFn/", "RFnBack/", "REC/", "box/", "menu.ini",
                                    std::string(records::kPasswordFileName)};
  const auto expectFile = [&](const std::string& name, const std::optional<Bytes>& bytes) {
    if (!bytes) return;
    expected.insert(name);
    const auto got = top.plain.find(name);
    if (got == top.plain.end()) {
      ADD_FAILURE() << name << " is gone" << when;
      return;
    }
    EXPECT_TRUE(sameBytes(got->second, *bytes)) << name << when;
  };
  expectFile("name.RF", s.names.empty() ? std::nullopt : std::optional<Bytes>(s.names));
  expectFile("nameBack.RF", nameBack_);
  expectFile("name.txt", nameList_);
  for (const auto& [name, bytes] : top.plain)
    if (!expected.count(name)) ADD_FAILURE() << name << " stands in the records folder" << when;
  const auto datedOf = [&](const std::string& name) {
    const auto d = top.dated.find(name);
    return d == top.dated.end() ? std::vector<Bytes>{} : d->second;
  };
  EXPECT_TRUE(sameLots(datedOf("nameBack.RF"), nameBackDated_)) << "the old name backups" << when;
  EXPECT_TRUE(sameLots(datedOf("name.txt"), nameListDated_)) << "the old name lists" << when;
  // Every record written in the year found once in each lot it went into, and no more: live, in
  // RFnBack or at a dated name there. (A lot that holds it twice, or a copy left anywhere, shows here.)
  std::map<std::pair<std::string, int64_t>, std::vector<Bytes>> wanted;
  for (const auto& [at, bytes] : ledger_) wanted[{std::get<0>(at), std::get<2>(at)}].push_back(bytes);
  for (const auto& [at, all] : wanted) {
    const auto& [file, record] = at;
    std::vector<const Bytes*> lots;
    if (rfn.plain.count(file)) lots.push_back(&rfn.plain.at(file));
    if (back.plain.count(file)) lots.push_back(&back.plain.at(file));
    if (back.dated.count(file))
      for (const Bytes& d : back.dated.at(file)) lots.push_back(&d);
    const size_t length = file == "JYOU31.RF2" ? 100 : 10;
    for (const Bytes& bytes : all) {
      const auto held = [&](const Bytes* lot) {
        return lot->size() >= size_t(record) * length &&
               std::equal(bytes.begin(), bytes.end(), lot->begin() + std::ptrdiff_t(size_t(record - 1) * length));
      };
      const long found = std::count_if(lots.begin(), lots.end(), held);
      const long written = std::count(all.begin(), all.end(), bytes);
      EXPECT_EQ(found, written) << "record " << record << " of " << file << " as written, found" << when;
    }
  }
  // The class logs.
  const Listing rec = listed(qx() / "REC");
  for (const auto& [name, bytes] : rec.plain)
    if (!logs_.count(name)) ADD_FAILURE() << "REC\\" << name << " stands there" << when;
  for (const auto& [name, lines] : logs_)
    EXPECT_TRUE(rec.plain.count(name) && rec.plain.at(name) == school::School::textFile(lines)) << "REC\\" << name << when;
}

TEST_F(SchoolYear, FromAprilToApril) {
  // April, the first day: the teacher's machine, logged in to 3年1組, at the tables' unit. She imports
  // the three classes' name lists and looks at the names of the classes around the first, ← at class
  // 1 reading it again.
  w.host.setDate(QDate(2026, 4, 7));
  folder_ = "c:\\qx";
  login(kFirst);
  chooseUnit(kTables);
  intoTheMenu(kFirst, kTables);
  importList(firstList(), false);
  importList(lastList(), true);
  importList(fourthList(), false);
  readNames({{3, 1, kLeftKey}, {3, 1, kDownKey}, {4, 1, kRightKey}, {4, 2, kUpKey}, {3, 2, kLeftKey}, {3, 1, "0"}});
  leaveTheMenu();
  endMachine();
  runMachine("the names of April");

  // The first term's runs on the pupils' machines: the tables (a fact missed, a fact given up: the
  // diagnosis), written multiplication and a grid unit, pupils 1, 2, 3 and 49 of the first class; the
  // last class's machine refuses class 21 at its login; the fourth grade's class.
  w.host.setDate(QDate(2026, 4, 14));
  login(kFirst);
  chooseUnit(kTables);
  runs(kFirst, {{.pupil = 1, .row = kTables, .exercise = 1, .misses = {{3, 1}}},
                {.pupil = 49, .row = kTables, .exercise = 5},
                {.pupil = 2, .row = kTables, .exercise = 1, .misses = {{2, 3}}, .passes = false},
                {.pupil = 49, .row = kTables, .exercise = 2, .misses = {{7, 2}, {1, 1}}}});
  at("back to the table of contents", [this] { return atNumberPrompt(); }, {}, "0\r");
  chooseUnit(kWritten);
  runs(kFirst, {{.pupil = 1, .row = kWritten, .exercise = 1}, {.pupil = 3, .row = kWritten, .exercise = 2}});
  at("back to the table of contents", [this] { return atNumberPrompt(); }, {}, "0\r");
  chooseUnit(kGrid);
  runs(kFirst, {{.pupil = 1, .row = kGrid}, {.pupil = 49, .row = kGrid}, {.pupil = 49, .row = kGrid}});
  endMachine();
  runMachine("the first class's runs");

  at("the login, " + kLast.name(), [this] { return atLogin(screen()); }, [this] { freshMirror(); }, "3");
  at("the login's class 21", [this] { return atClassField(); }, {}, "21\r");
  at("the login's class refused", [this] { return shows(6, "(20組まで)") && screen().textAt(22, 5, 1) == "_"; }, {},
     "20\r");
  chooseUnit(kTables);
  runs(kLast, {{.pupil = 1, .row = kTables, .exercise = 9}, {.pupil = 35, .row = kTables, .exercise = 2, .misses = {{1, 1}}}});
  at("back to the table of contents", [this] { return atNumberPrompt(); }, {}, "0\r");
  chooseUnit(kGrid);
  runs(kLast, {{.pupil = 7, .row = kGrid}});
  endMachine();
  runMachine("the last class's runs");

  login(kFourth);
  chooseUnit(kGrid);
  runs(kFourth, {{.pupil = 30, .row = kGrid}});
  at("back to the table of contents", [this] { return atNumberPrompt(); }, {}, "0\r");
  chooseUnit(kWritten);
  runs(kFourth, {{.pupil = 2, .row = kWritten, .exercise = 5}});
  endMachine();
  runMachine("the fourth grade's runs");

  // June: the teacher at the first class's machine. The diagnosis sheet of pupil 49, printed; then
  // every screen of the records menu over the first class in the tables: the pass table read again
  // twice while a machine books between its first and second reading, the learning grade stepped, the
  // totals of every grade, the editor's pupil cursor up from pupil 2 and a record corrected, the class
  // stepped to 20 and refused at 21, the last class's tables.
  w.host.setDate(QDate(2026, 6, 19));
  login(kFirst);
  chooseUnit(kTables);
  QTemporaryDir printed;
  const QString pdf = printed.filePath("sheet.pdf");
  diagnosisSheet(kFirst, 49, pdf.toStdString());
  intoTheMenu(kFirst, kTables);
  classTableAndGraph(kFirst);
  chooseIn(1, "2");
  // The table reads the records again 10 s after it stood and every 6.7 s after: the teacher looks
  // 11 s on (1,100 looks of hers) and 7 s after that.
  at("the pass table", [this] { return atPassTable(); }, [this] { expectScreen(passTable()); }, "");
  at("the pass table read again", [this] { return atPassTable(); },
     [this] {
       expectScreen(passTable());
       // A pupil's machine books a pass of pupil 5 meanwhile.
       const records::RunBooking run{records::BookingRow::Passed, 5, 3, 40};
       EXPECT_TRUE(records::bookRun(records::login("c:\\qx", "3", "1"), "JYOU31", run).has_value());
       booked({.pupil = 5, .row = kTables, .exercise = 3}, kFirst, true, 40, false);
     },
     "", 1100);
  at("the pass table read a second time", [this] { return atPassTable(); }, [this] { expectScreen(passTable()); },
     kDownKey, 700);
  numberAndPersonalTotals(49);
  classAndSchoolTotals();
  // The learning grade down a page and back, which makes the page's own unit current; then the unit
  // field from before the page's first unit: up refused, down to its first unit, the tables.
  for (const std::string& k : {kLeftKey, kDownKey, kUpKey, kRightKey, kUpKey, kDownKey}) mainKey("the header", k);
  // The grade totals of every grade.
  for (int i = 0; i < 3; ++i) mainKey("to the grade", kLeftKey);
  for (int i = 0; i < 3; ++i) mainKey("the grade up", kUpKey);
  for (int grade = 1; grade <= 6; ++grade) {
    gradeTotals(grade);
    mainKey("the grade down", kDownKey);
  }
  for (int i = 0; i < 3; ++i) mainKey("the grade up", kUpKey);
  // The editor: pupil 2, up to pupil 1; pupil 49's exercise 1 set and his best reset, and saved.
  chooseIn(3, "1");
  const std::vector<std::string> edits = {kDownKey, kUpKey, std::string(48, '\x1f') + "+.", "5"};
  for (size_t i = 0; i < edits.size(); ++i)
    at("the editor, then keys " + std::to_string(i + 1), [this] { return atEditor(); },
       [this, i, k = edits[i]] {
         if (i == 0) openEditor();
         expectScreen(editor());
         for (char ch : k) editKey(ch);
         if (k != "5") return;
         saveEdits();
         for (int n = 1; n <= school::kPupils; ++n)
           if (edits_[size_t(n)].flags != edits_[size_t(n)].loadedFlags || edits_[size_t(n)].best != edits_[size_t(n)].loadedBest)
             written(code(m.row) + ".RF", slot(m.grade, m.classNo, n));
       },
       edits[i]);
  logAndSettings();
  // The class field to class 20, and a step past it refused.
  mainKey("to the class", kRightKey);
  mainKey("the class up, refused", kUpKey);
  for (int i = 0; i < 20; ++i) mainKey("the class down", kDownKey);
  classTableAndGraph(kLast);
  leaveTheMenu();
  endMachine();
  runMachine("June's reading");
  EXPECT_TRUE(pdfText(pdf).contains("49 番")) << pdfText(pdf).toStdString();

  // July, the end of the term: the tables cleared alone, then every unit.
  w.host.setDate(QDate(2026, 7, 17));
  login(kFirst);
  chooseUnit(kTables);
  intoTheMenu(kFirst, kTables);
  clearUnitOf("1");
  clearEveryUnit();
  leaveTheMenu();
  endMachine();
  runMachine("the end of the first term");

  // September, the second term: the tables, written multiplication and the grid again, two-digit
  // multiplication once; at the grid's prompt the hidden clearing, its last key wrong (nothing
  // cleared), then right.
  w.host.setDate(QDate(2026, 9, 8));
  login(kFirst);
  chooseUnit(kTables);
  runs(kFirst, {{.pupil = 1, .row = kTables, .exercise = 1},
                {.pupil = 49, .row = kTables, .exercise = 5, .misses = {{4, 1}, {9, 2}}}});
  at("back to the table of contents", [this] { return atNumberPrompt(); }, {}, "0\r");
  chooseUnit(kWritten);
  runs(kFirst, {{.pupil = 3, .row = kWritten, .exercise = 1}});
  at("back to the table of contents", [this] { return atNumberPrompt(); }, {}, "0\r");
  chooseUnit(kTwoDigit);
  runs(kFirst, {{.pupil = 3, .row = kTwoDigit, .exercise = 1}});
  at("back to the table of contents", [this] { return atNumberPrompt(); }, {}, "0\r");
  chooseUnit(kGrid);
  runs(kFirst, {{.pupil = 49, .row = kGrid}, {.pupil = 1, .row = kGrid}, {.pupil = 1, .row = kGrid}});
  hiddenClearing(kFirst, {.pupil = 49, .row = kGrid}, "4");
  hiddenClearing(kFirst, {.pupil = 1, .row = kGrid}, "5");
  endMachine();
  runMachine("the second term's runs");
  login(kLast);
  chooseUnit(kTables);
  runs(kLast, {{.pupil = 1, .row = kTables, .exercise = 13, .misses = {{5, 1}}}});
  endMachine();
  runMachine("the last class's second term");

  // December: the other multiplication units cleared alone while the tables' diagnosis file stands
  // (written and two-digit multiplication with their records of the term, the second two-digit unit
  // with none), then the tables a second time: the backups of July go to dated names, the records'
  // and the diagnosis's under one date.
  w.host.setDate(QDate(2026, 12, 22));
  login(kFirst);
  chooseUnit(kTables);
  intoTheMenu(kFirst, kTables);
  mainKey("the unit down", kDownKey);
  clearUnitOf("2");
  for (int row = kWritten; row < kTwoDigit; ++row) mainKey("the unit down", kDownKey);
  clearUnitOf("1");
  mainKey("the unit down", kDownKey);
  clearUnitOf("2");
  for (int row = kTwoDigitToo; row > kTables; --row) mainKey("the unit up", kUpKey);
  clearUnitOf("1");
  leaveTheMenu();
  endMachine();
  // The July backups keep the times their records were last written: the tables' records in June (the
  // correction), their diagnosis in April (the last run with a wrong answer).
  const auto setDay = [this](const fs::path& file, QDate day) {
    fs::last_write_time(file, fs::file_time_type::clock::now() -
                                  std::chrono::hours(24 * day.daysTo(QDate::currentDate())));
  };
  setDay(qx() / "RFnBack" / "JYOU31.RF", QDate(2026, 6, 19));
  setDay(qx() / "RFnBack" / "JYOU31.RF2", QDate(2026, 4, 14));
  runMachine("the second clearing of the tables");
  {
    const Listing back = listed(qx() / "RFnBack");
    ASSERT_EQ(back.tags.count("JYOU31.RF2"), 1u);
    EXPECT_EQ(back.tags.at("JYOU31.RF2"), back.tags.at("JYOU31.RF")) << "the tables' old backups are dated apart";
    ASSERT_EQ(back.tags.at("JYOU31.RF").size(), 1u);
    EXPECT_EQ(back.tags.at("JYOU31.RF").begin()->substr(0, 8), "20260619") << "dated by when the records were last written";
  }

  // March, as the README's year-end steps go: the names exported; every unit's records cleared, and
  // the names; the list moved up a grade in a spreadsheet (two grades move: the third and the fourth)
  // and imported as the spreadsheet saved it.
  w.host.setDate(QDate(2027, 3, 18));
  login(kFirst);
  chooseUnit(kTables);
  intoTheMenu(kFirst, kTables);
  exportList();
  clearEveryUnit();
  chooseIn(3, "3");
  at("the name choices, then the names' clearing", [this] { return atChoices(true); },
     [this] { expectScreen(choices(true)); }, "3");
  at("the names' clearing", [this] { return atConfirm(); },
     [this] {
       expectScreen(clearNames());
       nameBack_ = s.names;
       s.names.clear();
     },
     "5");
  at("the names' clearing done", [this] { return atReport(); }, [this] { expectScreen(namesCleared(true)); }, "x");
  chooseIn(3, "3");
  at("the name choices, then the import of March", [this] { return atChoices(true); },
     [this] { expectScreen(choices(true)); }, "1");
  std::vector<Listed> march;
  at("the import's prompt in March", [this] { return atTransfer(); },
     [&, this] {
       expectScreen(transfer(false));
       march = movedUp(*nameBack_);
       saveSheet(march);
     },
     "5\r");
  at("the import of March done", [this] { return shows(8, "取込"); },
     [&, this] {
       s.namesOpened(m.grade, m.classNo);
       for (const Listed& l : march) {
         if (!l.record) continue;
         s.namesOpened(int((*l.record - 1) % 300 / 50 + 1), int((*l.record - 1) / 300 + 1));
         const Bytes r = school::nameRecord(l.name, l.extra);
         std::copy(r.begin(), r.end(), s.names.begin() + std::ptrdiff_t(*l.record - 1) * 20);
       }
       Screen want = transferred(false, *march.back().record, march.back().line);
       importSaid(*want, {.taken = int(march.size() - 1)});
       expectScreen(want);
     },
     "x");
  leaveTheMenu();
  endMachine();
  runMachine("March");

  // April again: the new year's first class, every screen clean: pupil 49's diagnosis sheet without
  // last year's marks or name, then the records menu's screens, the names among them.
  w.host.setDate(QDate(2027, 4, 6));
  login(kFirst);
  chooseUnit(kTables);
  diagnosisSheet(kFirst, 49);
  intoTheMenu(kFirst, kTables);
  readTheClass(kFirst, 49);
  // The class moved up from the first class: last year's third grade's names, its empty numbers empty.
  readNames({{3, 1, kDownKey}, {4, 1, "0"}});
  leaveTheMenu();
  endMachine();
  runMachine("the new April");

  // The new year's pupils: pupil 49 of the first class at the grid unit sees no time in his chart
  // (the times there were last year's pupil 49's), and his first run's time stands alone.
  login(kFirst);
  chooseUnit(kGrid);
  const auto noBars = [this] {
    for (int x = 30; x <= 407; ++x)
      for (int y = 250; y < 320; ++y)
        if (screen().point(x, y) == 11) return false;
    return true;
  };
  at("pupil 49's number in the new year's grid", [this] { return atNumberPrompt(); }, {}, "49\r");
  at("pupil 49's grid chart in the new year", [this] { return atExercisePrompt(); },
     [&, this] { EXPECT_TRUE(noBars()) << "last year's grid times stand in the new pupil's chart"; }, "0\r");
  runs(kFirst, {{.pupil = 49, .row = kGrid}});
  at("pupil 49's number again", [this] { return atNumberPrompt(); }, {}, "49\r");
  at("pupil 49's grid chart after his run", [this] { return atExercisePrompt(); },
     [&, this] {
       // His own slot's bar, and no other.
       EXPECT_FALSE(noBars());
       int others = 0;
       for (int x = 42; x <= 407; ++x) others += screen().point(x, 319) == 11;
       EXPECT_EQ(others, 0) << "a bar beside his own";
     },
     "0\r");
  endMachine();
  runMachine("the new year's first run");
}

}  // namespace
}  // namespace sora::test
