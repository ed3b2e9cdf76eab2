#pragma once
// What the tests of a pupil's visit share: a test unit registered for the test only, a pupil who
// reacts to what the screen shows, and the records as the files hold them.
#include <deque>
#include <functional>
#include <optional>
#include <ostream>

#include "platform/files/entries.h"
#include "platform/files/paths.h"
#include "platform/keys.h"
#include "platform/recordfile.h"
#include "platform/sound_files.h"
#include "records/layout.h"
#include "runtime/text.h"
#include "shared/timing.h"
#include "shell/dispatch.h"
#include "shell/program.h"
#include "shell_test.h"

namespace sora::records {
inline void PrintTo(const UnitRecord& r, std::ostream* os) {
  *os << "{" << r.status << ", study " << r.study << ", passes " << r.passes << ", fails " << r.fails
      << ", pace " << r.pace << ", best " << r.best << "}";
}
}  // namespace sora::records

namespace sora::test {

// What the test unit does in its run, and what the shell handed it.
struct UnitPlay {
  std::string mode = "33";         // UNIT_MODE of the title entry
  std::string result = "合";        // RESULT left by the run
  std::string request;              // NEXT_ACTION left by the run
  int seconds = 30;                 // virtual seconds the run takes
  int best = -1;                    // BEST_RECORD left by the run, -1 to leave it
  bool timeUp = false;              // runs past its limit and lets the time check end it
  int rightCells = 40;              // RIGHT_COUNT of a grid run
  double startClock = 36000;        // the clock when the run starts (10:00:00)
  std::string answer;               // ANSWER left by the run, when not empty
  int raiseMark = -1;               // position of TABLE_MARKS the run counts one more wrong answer at
  std::string keysLeft;             // keys typed as the run ends, which it does not read

  // Seen on entry of the run.
  int runs = 0;
  int exercise = 0;
  int pupil = 0;
  int timeLimit = 0;
  std::string resultOnEntry;
  std::string runModeOnEntry;
  std::string nextActionOnEntry;
  float startTime = 0;
  std::string tableMarks;
};

inline UnitPlay g_play;
inline platform::fake::FakeHost* g_host = nullptr;

inline void testUnitTitle() {
  shared::SharedVars& v = shared::vars();
  v.UNIT_TITLE = "  てすと";
  for (int k = 1; k <= 8; ++k) v.CAPTION[size_t(k)] = "[" + std::to_string(k) + "] れんしゅう---------";
  v.UNIT_MODE = g_play.mode;
  v.HELP_TOPIC = "てすと";
  v.UNIT_CODE = "TEST";
}

inline void testGridTitle() {
  shared::vars().UNIT_TITLE = "  ますてすと";
  shared::vars().HELP_TOPIC = "";
}

inline void testUnitRun() {
  shared::SharedVars& v = shared::vars();
  UnitPlay& p = g_play;
  ++p.runs;
  p.exercise = v.EXERCISE_NO;
  p.pupil = v.PUPIL_NO;
  p.timeLimit = v.TIME_LIMIT;
  p.resultOnEntry = v.RESULT;
  p.runModeOnEntry = v.RUN_MODE;
  p.nextActionOnEntry = v.NEXT_ACTION;
  p.startTime = v.START_TIME;
  p.tableMarks = v.TABLE_MARKS;
  v.RUN_MODE = "";
  if (g_host) g_host->setClock(p.startClock);
  v.START_TIME = shared::wholeSeconds();
  platform::pf().wait(p.seconds * 100);
  v.RIGHT_COUNT = int16_t(p.rightCells);
  if (p.timeUp) {
    shared::T0LMT();
    return;
  }
  v.RESULT = p.result;
  v.NEXT_ACTION = p.request;
  if (!p.answer.empty()) v.ANSWER = p.answer;
  if (p.raiseMark >= 0) ++v.TABLE_MARKS[size_t(p.raiseMark)];
  if (p.best >= 0) v.BEST_RECORD = int16_t(p.best);
  if (g_host) g_host->type(p.keysLeft);
}

// A pupil at the keyboard: each step waits until the screen shows what it looks for, then types.
class Pupil {
public:
  using Look = std::function<bool(const platform::Canvas&)>;
  Pupil& when(Look look, std::string keys, std::function<void()> then = {}) {
    steps_.push_back({std::move(look), std::move(keys), std::move(then)});
    return *this;
  }
  void attach(World& w) {
    w.host.setResponder([this, &w](platform::fake::FakeHost& host) {
      if (steps_.empty() || !steps_.front().look(w.screen())) return;
      Step step = std::move(steps_.front());
      steps_.pop_front();
      if (step.then) step.then();
      host.type(step.keys);
    });
  }
  size_t left() const { return steps_.size(); }

private:
  struct Step {
    Look look;
    std::string keys;
    std::function<void()> then;
  };
  std::deque<Step> steps_;
};

// The unit record of a pupil who has passed exercise 1 once, in 100 seconds.
inline records::UnitRecord passedFirstOnce() {
  records::UnitRecord r;
  r.status[0] = '1';
  r.passes = 1;
  r.study = 100;
  return r;
}

// What a screen shows while it waits for the pupil.
inline bool atLogin(const platform::Canvas& c) { return c.textAt(17, 5, 1) == "_"; }
inline bool atContents(const platform::Canvas& c) { return c.rowText(11).find("で えらんで") != std::string::npos; }
inline bool atNumberPrompt(const platform::Canvas& c) {
  const std::string row = c.rowText(10);
  return c.textAt(31, 10, 1) == "_" &&
         (row.find("ばんごうは") != std::string::npos || row.find("番号は") != std::string::npos);
}
inline bool atExercisePrompt(const platform::Canvas& c) { return c.textAt(31, 11, 1) == "_"; }
inline bool showsText(const platform::Canvas& c, const std::string& text) {
  for (int row = 0; row < 14; ++row)
    if (c.rowText(row).find(text) != std::string::npos) return true;
  return false;
}
inline Pupil::Look shows(std::string text) {
  return [text](const platform::Canvas& c) { return showsText(c, text); };
}
inline Pupil::Look always() {
  return [](const platform::Canvas&) { return true; };
}

inline const std::string kEsc = platform::key::kEscStr;

class VisitTest : public ShellTest {
protected:
  VisitTest() {
    g_play = UnitPlay{};
    g_host = &w.host;
    platform::installSounds(w.driveC() / "QX" / "box");
  }
  ~VisitTest() override {
    g_play = UnitPlay{};
    g_host = nullptr;
  }

  // Settings in c:\QX with the records in c:\qx, logged in to grade `grade`, class `klass`, with
  // the cursor of the table of contents on `slot`.
  void settings(int grade, const std::string& klass, int slot, std::vector<std::string> more = {}) {
    std::string units = "1  1  21 41 61 81 101";
    const std::string field = std::to_string(slot) + std::string(3 - std::to_string(slot).size(), ' ');
    units.replace(0, 3, field);
    units.replace(size_t(grade) * 3, 3, field);
    std::vector<std::string> lines = {"[基本設定]", "01記録=c:\\qx", "03年=" + std::to_string(grade),
                                      "04組=" + klass, "05組mx=20"};
    for (const std::string& line : more)
      if (line.rfind("08MODE=", 0) == 0) lines.push_back(line);
    lines.push_back("[動作設定]");
    lines.push_back("03単元No=" + units);
    for (const std::string& line : more)
      if (line.rfind("08MODE=", 0) != 0) lines.push_back(line);
    putSettings("c:\\QX\\menu.ini", lines);
  }

  // The program from its start until the pupil ends it with "55"; the login is left as it is and
  // the unit under the cursor is chosen.
  void runVisit() {
    pupil.attach(w);
    EXPECT_EQ(shell::runProgram(), 0);
    EXPECT_EQ(pupil.left(), 0u) << "the pupil had more to do";
  }
  Pupil& enterUnit() { return pupil.when(atLogin, "0").when(atContents, "\r"); }

  // A pupil's unit record as the file holds it.
  platform::Bytes recordBytes(const std::string& code, int grade, int klass, int number) {
    const std::string path = "c:\\qx\\RFn\\" + code + ".RF";
    if (!platform::files::exists(path)) return {};
    platform::RecordFile file(path, records::kUnitRecordLength);
    const int64_t slot = records::recordSlot(grade, klass - 1, number);
    if (file.recordCount() < slot) return {};
    return file.read(slot);
  }
  std::optional<records::UnitRecord> record(const std::string& code, int grade, int klass, int number) {
    const platform::Bytes bytes = recordBytes(code, grade, klass, number);
    if (bytes.empty()) return std::nullopt;
    return records::decodeUnitRecord(bytes);
  }
  void putRecord(const std::string& code, int grade, int klass, int number, const records::UnitRecord& r) {
    std::filesystem::create_directories(platform::files::resolve("c:\\qx\\RFn"));
    platform::RecordFile file("c:\\qx\\RFn\\" + code + ".RF", records::kUnitRecordLength);
    file.write(records::recordSlot(grade, klass - 1, number), records::encodeUnitRecord(r));
  }

  std::vector<std::string> rows() {
    std::vector<std::string> all;
    for (int r = 0; r < 14; ++r) all.push_back(w.screen().rowText(r));
    return all;
  }
  std::function<void()> snapshot(std::vector<std::string>& into) {
    return [this, &into] { into = rows(); };
  }

  Pupil pupil;
};

}  // namespace sora::test
