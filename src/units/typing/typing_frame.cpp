#include "units/typing/typing_frame.h"

#include <algorithm>

#include "platform/keys.h"
#include "platform/platform.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/kit/key_input.h"
#include "units/kit/run_end.h"
#include "units/kit/size_hint.h"

namespace sora::units::typing {

using platform::pf;
namespace key = platform::key;

namespace {

constexpr int kEveryone = 77;
// The message area that the shared mark of a wrong key writes its hint in.
constexpr int kMessageCells = 10;

shared::SharedVars& v() { return shared::vars(); }

bool printable(std::string_view typed) { return !typed.empty() && uint8_t(typed[0]) >= 0x20; }

}  // namespace

Click::Click() { pf().mci("open " + v().PROGRAM_FOLDER + "\\box\\pi.wav alias wave1"); }

Click::~Click() {
  // A destructor that runs while the window closes must not throw: the sound and colour are given
  // up quietly then.
  try {
    pf().screen().color(7, 0);
    pf().mci("close wave1");
  } catch (...) {
  }
}

void Click::play() const { pf().mci("play wave1 from 0 to 10 notify wait"); }

void eraseKeyCells(int col, int row, int cells) {
  auto& s = pf().screen();
  const int w = s.cellWidth(), h = s.cellHeight();
  kit::eraseBox(col * w, row * h, (col + cells) * w - 1, (row + 1) * h - 1);
  s.locate(col, row);
}

namespace {

// The cursor at the cell, in the text colour set before; the cell may still show the key tried
// before.
void showCursor(const KeyCell& cell) {
  eraseKeyCells(cell.col, cell.row, cell.echo == Echo::FullWidth ? 2 : 1);
  kit::printAt(cell.col, cell.row, pf().screen().textColor(), cell.echo == Echo::FullWidth ? "＿" : "_");
}

// The key typed, kept in ANSWER and shown at the cell. False for Esc.
bool takeKey(const KeyCell& cell, Case fold, const std::string& typed, int color) {
  auto& s = pf().screen();
  const int cells = cell.echo == Echo::FullWidth ? 2 : 1;
  v().ANSWER = fold == Case::Upper ? rt::upper(typed) : rt::lower(typed);
  if (typed == key::str(key::kBackspace)) return true;
  if (typed == key::kEscStr) return false;
  eraseKeyCells(cell.col, cell.row, cells);
  if (printable(v().ANSWER)) {
    const std::string shown = cell.echo == Echo::FullWidth ? rt::toFullWidth(v().ANSWER) : v().ANSWER;
    kit::printAt(cell.col, cell.row, color, shown);
  }
  s.color(color);
  return true;
}

}  // namespace

bool readKey(const KeyCell& cell, Case fold, const std::function<void()>& everyPoll) {
  const int color = pf().screen().textColor();
  showCursor(cell);
  return takeKey(cell, fold, everyPoll ? kit::nextKey(everyPoll) : kit::nextKey(), color);
}

bool readKeyUntil(const KeyCell& cell, Case fold, const std::function<bool()>& runOver) {
  const int color = pf().screen().textColor();
  showCursor(cell);
  for (std::string typed = pf().inkey();; typed = pf().awaitKey(pf().nextWholeSecond())) {
    if (runOver()) return false;
    if (!typed.empty()) return takeKey(cell, fold, typed, color);
  }
}

KeyDoes keyDoes(std::string_view typed, std::string_view expected, bool firstOfRun, bool handArrows) {
  if (typed == key::str(key::kBackspace)) return KeyDoes::TakeBack;
  if (handArrows && typed == key::str(key::kRight)) return KeyDoes::ToRightHand;
  if (handArrows && typed == key::str(key::kLeft)) return KeyDoes::ToLeftHand;
  if (firstOfRun && typed == key::str(key::kUp)) return KeyDoes::ToUpper;
  if (firstOfRun && typed == key::str(key::kDown)) return KeyDoes::ToLower;
  return rt::lower(typed) == rt::lower(expected) ? KeyDoes::Right : KeyDoes::Wrong;
}

namespace {
constexpr int kBackspaceNoteColumn = 16;
const std::string kBackspaceNote = "「BS」なおし ";
bool g_backspaceNoteShown = false;
}  // namespace

// A run begins on a screen of its own: a note that stood when the run before ended stands no more,
// and erasing it would take cells of this run's own lines (a timed run's record line).
TypingDrill::TypingDrill() {
  pf().setInputMethod(false);
  g_backspaceNoteShown = false;
}

kit::Answer TypingDrill::keyAnswer(const KeyTry& k) const {
  kit::Answer a;
  a.shown = k.expected;
  a.play.showsNoAnswer = "a wrong key is hinted もういちど: the key given up shows まちがい";
  a.judging.missesAllowed = k.missesAllowed;
  const int cells = k.cell.echo == Echo::FullWidth ? 2 : 1;
  const auto place = [cell = k.cell, cells](const std::string& text) {
    eraseKeyCells(cell.col, cell.row, cells);
    if (!text.empty())
      kit::printAt(cell.col, cell.row, pf().screen().textColor(),
                   cell.echo == Echo::FullWidth ? rt::toFullWidth(text) : text);
  };
  // A key is typed as it is.
  const auto keys = [](const std::string& value) { return value; };
  const kit::Input key([read = k.read, cell = k.cell] { return read(cell); }, place, keys);
  a.read = k.afterRead ? key.after(k.afterRead) : key;
  a.play.typedRight = k.expected;
  a.endedRun = k.endedRun;
  // The key typed is no number: its value plays no part.
  a.value = [] { return std::optional<double>(); };
  a.judging.judge = [k](const std::string& typed) {
    const KeyDoes does = keyDoes(typed, k.expected, bool(k.caseSwitched), bool(k.handSwitched));
    switch (does) {
      case KeyDoes::TakeBack:
        v().MISS_COUNT = std::max(0.0f, v().MISS_COUNT - 1);
        return kit::Verdict::Again;
      case KeyDoes::ToRightHand:
      case KeyDoes::ToLeftHand:
        k.handSwitched(does == KeyDoes::ToRightHand);
        return kit::Verdict::Again;
      case KeyDoes::ToUpper:
      case KeyDoes::ToLower:
        setKeyCase(does == KeyDoes::ToUpper ? Case::Upper : Case::Lower);
        k.caseSwitched();
        return kit::Verdict::Again;
      case KeyDoes::Right:
      case KeyDoes::Wrong:
        break;
    }
    if (k.beforeCompare) k.beforeCompare();
    return does == KeyDoes::Right ? kit::Verdict::Right : kit::Verdict::Wrong;
  };
  a.marks.onRight = [this, afterRight = k.afterRight] {
    click.play();
    if (afterRight) afterRight();
  };
  // Each family marks a wrong key with the shared hint; like every unit's hint it stands only until
  // the key is typed right, so the loop is told the cells it took.
  a.marks.markWrong = [markWrong = k.markWrong](std::optional<double>) {
    markWrong(v().ANSWER);
    kit::noteHintCells(kMessageCells);
  };
  a.judging.dropsQuestion = k.dropsQuestion;
  return a;
}

// The count is written where the timed run's record line shows it; an exercise that ends so (the
// one-handed kana units, whose time ran out while a key was awaited) has no record line, and its
// count of 0 would stand alone. "［時間です］" is written on a row cleared of the hints of a wrong
// key that may stand there ("もういちど", 「BS」なおし): written over them it would read as one
// garbled message.
void TypingDrill::finishTimedRun(bool byTime) {
  if (byTime) {
    eraseBackspaceNote();
    timed.showTimeUp();
  }
  if (v().PUPIL_NO == kEveryone) return;
  if (timedRun()) timed.drawCount(countCells);
  kit::endTimedRun(kit::TimedEnd::AlwaysSave, timed.count());
}

void TypingDrill::leaveTimedQuestion() const { kit::leaveUndecided(); }

void markWrongLetterKey(const std::string& typed) {
  drawBackspaceLabel(2, 2);
  if (const std::optional<Key> struck = gridKey(typed)) drawWrongKeyBox(*struck);
  v().HINT_MODE = 1;
  shared::NG0(0, 0);
}

void showBackspaceNote(int color) {
  kit::printAt(kBackspaceNoteColumn, 0, color, kBackspaceNote);
  g_backspaceNoteShown = true;
}

// Only where it stands: its last cells are those of "［時間です］", written while a key is awaited
// once the time is over, which the note must not leave garbled. Its last cell is a blank.
void eraseBackspaceNote() {
  if (!g_backspaceNoteShown) return;
  kit::eraseCells(kBackspaceNoteColumn, 0, rt::width(kBackspaceNote) - 1);
  g_backspaceNoteShown = false;
}

void drawArrowAndLabel(const Key& key, int col, int row, int lastBefore) {
  kit::printAt(col, row, 7, "↓ ");
  const std::string label = key.label() + std::string(key.finger());
  const int at = col <= lastBefore ? col + 3 : col - rt::width(label);
  kit::printAt(at, row, 1, label);
}

void drawHomeReminder(int n, bool caseHint) {
  kit::printAt(2, 12, n % 7 + 1, "「ホームポジションに!」");
  if (!caseHint) return;
  auto& s = pf().screen();
  const bool upper = keyCase() == Case::Upper;
  s.color(1);
  s.print("(");
  s.color(upper ? 1 : 15);
  s.print(upper ? "↑大文字" : "↑");
  s.color(upper ? 15 : 1);
  s.print(upper ? "↓" : "小文字↓");
  s.color(1);
  s.print(")");
}

}  // namespace sora::units::typing
