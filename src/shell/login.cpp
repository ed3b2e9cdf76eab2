// The grade and class login: a framed panel over the current screen that asks for a grade by one
// key and a class in a two-character field. Anything but a grade digit leaves it unchanged.
#include <string>

#include "platform/keys.h"
#include "platform/platform.h"
#include "records/layout.h"
#include "records/session.h"
#include "records_wait/pupil_records.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/frames.h"
#include "shared/glyphs.h"
#include "shared/vars.h"
#include "shell/common.h"
#include "shell/screens.h"
#include "shell/settings.h"
#include "shell/state.h"

namespace sora::shell {

using platform::pf;
namespace key = platform::key;
using Pointer = platform::EventSink::Pointer;

namespace {

constexpr int kPanelColor = 14;
constexpr int kSignColor = 10;
constexpr int kGradeKey = 3;  // "03年="
constexpr int kClassKey = 4;  // "04組="
constexpr int kClassCountKey = 5;  // "05組mx="
constexpr int kHighestGrade = 6;

void fillBox(int x1, int y1, int x2, int y2) {
  screen().box(x1, y1, x2, y2, kPanelColor, platform::kSameAsEdge);
}

void drawPanel() {
  fillBox(36, 52, 516, 352);
  screen().box(38, 54, 514, 350, 2);
}

void drawGradeQuestion(const std::string& gradeMessage) {
  const records::Session& session = records::session();
  screen().color(1);
  screen().locate(7, 3);
  screen().printUsing("い ま は  &&年 &&組 ", {session.GRADE, session.CLASS});
  printAt(7, 5, 2, "あなたは  _ 年   組 ");
  screen().color(3);
  screen().locate(5, 7);
  shared::BOX0(12, kPanelColor);
  printAt(8, 7, "      (なん年)" + gradeMessage);
  printAt(16, 6, "↑");
  printAt(0, 12, 1, "wav=" + shared::vars().PROGRAM_FOLDER);
}

// The grade key, or "0" for a click anywhere; only a single-byte key counts.
std::string readGradeKey() {
  std::string click;
  pf().setPointerHandler(Pointer::LeftDown, [&click](int, int) { click = "0"; });
  pf().setPointerOn(Pointer::LeftDown, true);
  std::string k;
  while (k.empty()) {
    k = keyOrClick();
    if (!click.empty()) k = click;
    k = singleByte(k);
  }
  pf().setPointerOn(Pointer::LeftDown, false);
  pf().setPointerHandler(Pointer::LeftDown, nullptr);
  return k;
}

void drawKeySign(int col, int row, void (*sign)()) {
  shared::vars().SYMBOL_COLOR = kSignColor;
  screen().locate(col, row);
  shared::PT0();
  sign();
}

constexpr int kGradeMessageCol = 22;  // "(６年まで)" follows "      (なん年)" printed at (8,7)
constexpr int kGradeMessageCells = 10;

void drawClassQuestion() {
  screen().color(3);
  fillBox(100, 195, 500, 261);
  // The box above stops inside the last cell of a grade message; the message goes whole.
  fillBox(kGradeMessageCol * 16, 7 * 33, (kGradeMessageCol + kGradeMessageCells) * 16 - 1, 8 * 33 - 1);
  printAt(22, 6, "↑");
  printAt(8, 7, rt::spaces(11) + "(なん組)     ");
  drawKeySign(27, 5, shared::RK0);
}

void drawRetryLine() {
  printAt(5, 8, 6, "  (    :もう いちど )    ");
  drawKeySign(9, 8, shared::LY0);
}

// The class count of the settings, but never more classes than the record files hold.
std::string classLimit() {
  const std::string& setting = shellState().BASE_SETTING[kClassCountKey];
  return rt::val(setting) > records::kClasses ? std::to_string(records::kClasses) : setting;
}

void showClassLimit(const std::string& limit) {
  fillBox(100, 197, 500, 263);
  printAt(16, 6, 2, "(" + limit + "組まで)");
}

bool classAccepted(const std::string& entry, const std::string& limit) {
  const double n = rt::val(entry);
  return n >= 1 && n <= rt::val(limit);
}

// The class field until a class in range is typed (true) or the left arrow asks for the grade
// again (false).
bool readClass(std::string& entry) {
  const std::string limit = classLimit();
  for (;;) {
    drawRetryLine();
    screen().color(2);
    records::Session& session = records::session();
    session.FIELD_COL = 22;
    session.FIELD_ROW = 5;
    session.FIELD_WIDTH = 2;
    session.ENTRY_LABEL.clear();
    if (!FIELD0(entry)) return false;
    if (classAccepted(entry, limit)) return true;
    showClassLimit(limit);
  }
}

// Takes the new grade and class, and rewrites the settings file when it would otherwise name
// another class than the one now logged in.
void takeLogin(const std::string& grade, const std::string& klass) {
  ShellState& s = shellState();
  records::Session& session = records::session();
  session.GRADE = s.BASE_SETTING[kGradeKey] = grade;
  session.CLASS = s.BASE_SETTING[kClassKey] = klass;
  if (s.BASE_SETTING[kGradeKey] == s.BASE_SETTING_READ[kGradeKey] &&
      s.BASE_SETTING[kClassKey] == s.BASE_SETTING_READ[kClassKey])
    return;
  INIWRITE0();
  pf().beep();
}

// The grade key until it names a grade 1..6; "" when the login is left.
std::string askGrade() {
  std::string gradeMessage = rt::spaces(5);
  for (;;) {
    drawGradeQuestion(gradeMessage);
    const std::string k = readGradeKey();
    const double grade = rt::val(k);
    if (grade == 0) return "";
    if (grade <= kHighestGrade) return k;
    gradeMessage = "(６年まで)";
  }
}

// One pass from the panel on: true when the login is over (taken or left), false when the left
// arrow in the class field asks for it all again.
bool loginPass() {
  drawPanel();
  const std::string grade = askGrade();
  if (grade.empty()) return true;
  printAt(17, 5, 2, grade);
  drawClassQuestion();
  std::string klass;
  if (!readClass(klass)) return false;
  takeLogin(grade, klass);
  return true;
}

}  // namespace

bool FIELD0(std::string& entry) {
  const records::Session& session = records::session();
  float& shown = shellState().FIELD_SHOWN;
  const int col = session.FIELD_COL;
  const int row = session.FIELD_ROW;
  const size_t width = size_t(session.FIELD_WIDTH);
  // Text does not paint its background: cells are emptied with the panel's colour.
  const auto paintOver = [col, row](size_t cells) {
    if (cells > 0) screen().boxBy(col * 16, row * 33, int(16 * cells) - 1, 31, kPanelColor, platform::kSameAsEdge);
  };
  for (;;) {
    entry.clear();
    paintOver(size_t(shown));
    printAt(col, row, "_");
    for (;;) {
      const std::string k = pf().waitKey();
      shown = float(entry.size());
      if (k == key::str(key::kLeft)) return false;
      if (k == key::kEnterStr) {
        if (!entry.empty()) return true;
        continue;
      }
      if (entry.size() >= width) break;
      if (k.size() != 1 || k[0] < '0' || k[0] > '9') {
        if (entry.empty()) continue;
        paintOver(entry.size());
        entry.pop_back();
        printAt(col, row, entry + " ");
        continue;
      }
      paintOver(1);
      printAt(col, row, entry + k);
      entry += k;
    }
  }
}

// A grade and class out of range (the settings held none that was usable) cannot be kept: the
// login then goes on until a good one is chosen.
void LOGIN0() {
  shellState().FIELD_SHOWN = 0;
  while (!loginPass() || !records_wait::loginInRange()) {
  }
}

}  // namespace sora::shell
