// GEN22 "大きな数のひきざん": written subtraction of three-digit numbers, typed one digit at a time
// from the ones up, while the two numbers of the current column stand as two rows of counters: the
// minuend's above (with the borrowed ten or hundred framed in front), the subtrahend's below with
// the one it lent, so that a right digit framed after them reaches exactly as far as the row above.
// Caption 8 is a challenge run of mixed subtractions listed in a grid; exercise 33 the timed run.
#include "units/addsub/Gen22.h"

#include <string>
#include <string_view>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/addsub/large_column.h"
#include "units/addsub/timed_run.h"
#include "units/addsub/written_common.h"
#include "units/registry.h"

namespace sora::units {

namespace gen22 {

namespace {

using addsub::LargeForm;
using addsub::Piece;
using platform::kNoFill;
using platform::kSameAsEdge;
using platform::LineStyle;
using platform::pf;
using addsub::clearCells;
using addsub::fillBlack;
using addsub::printAt;
using addsub::tryFrameColor;

constexpr std::string_view kQuestionCounts =
    " 5 6 7 8 4 5 6 7 5 6 7 8 5 6 7 8 4 5 6 7 6 7 8 9 4 6 81011121314";

constexpr const char* kCaptions[8] = {
    "[1] １５１－  ３８＝ ---", "[2] １０５－  ８４＝ ---", "[3] １２３－  ９５＝ ---",
    "[4] ７５６－２３４＝ ---", "[5] ３５２－１２７＝ ---", "[6] ６２９－４３８＝ ---",
    "[7] ４２５－２８６＝ ---", "[8] ち ょ う せ ん -----",
};

constexpr Rule kRuleOfCaption[8] = {Rule::X, Rule::Y, Rule::Z, Rule::W, Rule::X, Rule::Y, Rule::Z, Rule::W};

constexpr int kTimedQuestions = 99;
constexpr int kTriesAllowed = 2;
constexpr int kSteps = 4;
constexpr int kMinuendTop = 300, kSubtrahendTop = 360;
// The borrowed ten or hundred stands framed in the first ten slots of the minuend's row.
constexpr int kBorrowedX = 160;

const LargeForm kForm{3, 5};

enum class Kind { Column, Challenge, Timed };
enum class Signal { None, NextQuestion };
enum class Outcome { Finished, GivenUp, BrokenOff, RunOver };

struct Run {
  int exercise = 0, caption = 0, level = 0, index = 0;
  Kind kind = Kind::Column;
  int count = 0, number = 1;
  int step = 0;
  Signal signal = Signal::None;
  Question question;
  int place = 0;  // the digit asked: 0 ones, 1 tens, 2 hundreds
  int expected = 0;
  int gridCount = 0, completed = 0;
  addsub::TimedGrid::Place gridPlace{};
  addsub::OwnOrders own;
  addsub::TimedRun timed;
};

void clearCounterRows() { pf().screen().box(0, 290, 639, 410, 0, kSameAsEdge); }

void expectDigit(Run& run, int place) {
  run.place = place;
  run.expected = run.question.digit(place);
}

// --- The column-form steps (captions 1 to 7).

// What a borrowed ten or hundred looks like in the minuend's row: a piece inside a frame as wide as
// ten slots; the minuend's own pieces then start after it.
int drawBorrowed(Piece piece, bool borrowed) {
  if (!borrowed) return 1;
  addsub::drawPieceAt(piece, kBorrowedX, kMinuendTop, 13);
  pf().screen().boxBy(14, kMinuendTop, 338, 36, 13, kNoFill, LineStyle::Solid);
  return 11;
}

void drawColumnPieces(const Run& run) {
  const Question& q = run.question;
  const int b1 = q.onesBorrow(), b2 = q.tensBorrow();
  switch (run.place) {
    case 0:
      addsub::drawPieces(Piece::One, drawBorrowed(Piece::Ten, b1), q.m1, kMinuendTop, 9);
      addsub::drawPieces(Piece::One, 1, q.s1, kSubtrahendTop, 11);
      break;
    case 1:
      clearCounterRows();
      addsub::drawPieces(Piece::Ten, drawBorrowed(Piece::Hundred, b2), q.m10, kMinuendTop, 9);
      addsub::drawPieces(Piece::Ten, 1, q.s10, kSubtrahendTop, 11);
      addsub::drawPieces(Piece::Ten, q.s10 + 1, b1, kSubtrahendTop, 13);
      break;
    default:
      clearCounterRows();
      addsub::drawPieces(Piece::Hundred, 1, q.m100, kMinuendTop, 9);
      addsub::drawPieces(Piece::Hundred, 1, q.s100, kSubtrahendTop, 11);
      addsub::drawPieces(Piece::Hundred, q.s100 + 1, b2, kSubtrahendTop, 13);
      break;
  }
}

// At level 1 the first question shows the lent one; later ones leave it to the pupil.
std::string levelOneSuffix(const Run& run, int borrowed) {
  return borrowed && run.number == 1 ? " - 1" : "  ?";
}

// " 15 - 5", " 3": a column's working line, the minuend's digit first (with a borrowed ten), without
// the level-1 suffix.
std::string workingLine(int minuendDigit, int subtrahendDigit, bool showSubtrahend) {
  std::string line = rt::numText(float(minuendDigit));
  if (showSubtrahend) line += " -" + rt::numText(float(subtrahendDigit));
  return line;
}

// The line in the colours of its two numbers; at level 1 the lent one or a question mark after it.
void writeWorkingLine(const Run& run, int row, const std::string& line, int borrowed) {
  auto& s = pf().screen();
  s.locate(20, row);
  s.color(4);
  const size_t split = line.find(" -");
  s.print(line.substr(0, split));
  s.color(5);
  if (split != std::string::npos) s.print(line.substr(split));
  s.color(6);
  if (run.level == 1) s.print(levelOneSuffix(run, borrowed));
}

std::string tensLine(const Question& q) { return workingLine(q.m10 + 10 * q.tensBorrow(), q.s10, true); }
std::string hundredsLine(const Question& q) { return workingLine(q.m100, q.s100, q.s100 != 0); }

Question pickColumnQuestion(const Run& run) {
  Question q = pickQuestion(ruleOfCaption(run.caption), addsub::entriesAt(run.own, run.number));
  if (twoDigitSubtrahend(run.caption)) q.s100 = 0;
  return q;
}

void firstStep(Run& run) {
  const Question& q = run.question = pickColumnQuestion(run);
  auto& s = pf().screen();
  s.box(0, 0, 639, 479, 0, kSameAsEdge);
  shared::NO0(run.index, run.level, run.number, run.count);
  printAt(2, 1, 7, "============");
  printAt(2, 3, 7, "============");
  addsub::drawLargeForm(kForm, q.minuend(), q.subtrahend(), "－");
  expectDigit(run, 0);
  drawColumnPieces(run);
  s.locate(3, 2);
  s.color(4);
  s.printUsing("### ", {double(q.minuend())});
  s.color(5);
  s.printUsing("－ ### ", {double(q.subtrahend())});
  printAt(18, 2, 7, "一のくらいのこたえ");
  s.locate(20, 3);
  s.color(4);
  s.printNumber(float(q.m1 + 10 * q.onesBorrow()));
  s.color(5);
  s.print("-");
  s.printNumber(float(q.s1));
}

void tensStep(Run& run) {
  const Question& q = run.question;
  expectDigit(run, 1);
  drawColumnPieces(run);
  clearCells(18, 4, 22);
  printAt(18, 4, 7, "十のくらいのこたえ");
  writeWorkingLine(run, 5, tensLine(q), q.onesBorrow());
}

void hundredsStep(Run& run) {
  const Question& q = run.question;
  expectDigit(run, 2);
  drawColumnPieces(run);
  clearCells(18, 6, 22);
  printAt(18, 6, 7, "百のくらいのこたえ");
  writeWorkingLine(run, 7, hundredsLine(q), q.tensBorrow());
}

// --- The grid steps (caption 8 and the timed run).

void gridSetUp(Run& run) {
  auto& p = pf();
  p.randomizeFromClock();
  const int i = run.number % 9 + 1;
  if (run.number % 9 == 0) addsub::drawSevenOrders(run.own);
  const Rule rule = Rule(int(rt::intFloor(4 * p.rnd())));
  const Question& q = run.question = pickQuestion(rule, addsub::entriesAt(run.own, i));
  run.gridPlace = addsub::placeGridQuestion(++run.gridCount);
  if (run.kind == Kind::Timed) run.timed.drawRecordLine(3);
  addsub::drawGridQuestion(run.gridPlace, q.minuend(), q.subtrahend(), "－");
  expectDigit(run, 0);
}

void gridClosing(Run& run) {
  addsub::writeGridResult(run.gridPlace, run.question.difference());
  ++run.completed;
}

void runStep(Run& run) {
  const bool column = run.kind == Kind::Column;
  switch (run.step) {
    case 4: column ? firstStep(run) : gridSetUp(run); break;
    case 3: column ? tensStep(run) : expectDigit(run, 1); break;
    case 2: column ? hundredsStep(run) : expectDigit(run, 2); break;
    default:
      if (!column) gridClosing(run);
      run.signal = Signal::NextQuestion;
      break;
  }
}

// --- Marking a digit of a column-form question.

// The typed digit framed in the subtrahend's row after its pieces and the lent one.
void drawTypedFrame(const Run& run, int typed) {
  const Question& q = run.question;
  const int used[3] = {q.s1, q.s10 + q.onesBorrow(), q.s100 + q.tensBorrow()};
  pf().screen().boxBy(14 + 34 * used[run.place], kSubtrahendTop, 34 * typed, 36, tryFrameColor(), kNoFill,
                      LineStyle::Dotted);
}

// A digit one too high forgets the one lent to the column on the right. From the question's second
// miss on, the "- 1" completes the working line, over whatever level-1 suffix stood there.
void showBorrowHint(const Run& run, int typed) {
  const Question& q = run.question;
  const int lent = run.place == 1 ? q.onesBorrow() : run.place == 2 ? q.tensBorrow() : 0;
  if (!lent || typed != run.expected + 1) return;
  auto& s = pf().screen();
  const int row = run.place == 1 ? 5 : 7;
  if (shared::vars().MISS_COUNT >= 2) {
    const int col = 20 + rt::width(run.place == 1 ? tensLine(q) : hundredsLine(q)) + 1;
    clearCells(col - 1, row, 4);
    s.locate(col, row);
    s.print("- 1");
  }
  s.locate(24, row + 1);
  s.print("くりさがりは！");
}

// --- The run.

// The end of a timed run by time: the count saved and the run over.
bool timeIsUp(Run& run) {
  if (!run.timed.timeIsUp()) return false;
  auto& v = shared::vars();
  run.timed.showTimeUp();
  v.RUN_MODE = shared::kRunOver;
  run.timed.drawRecordLine(3);
  run.timed.raiseBest();
  v.NEXT_ACTION = shared::kTimedRunOver;
  return true;
}

// Made at the start of a question and after every right digit. False when the run is over.
bool stepTop(Run& run) {
  auto& v = shared::vars();
  if (run.kind == Kind::Timed) {
    run.timed.drawRecordLine(3);
    if (timeIsUp(run)) return false;
  }
  shared::T0LMT();
  if (v.NEXT_ACTION == shared::kTimeUp) return false;
  run.signal = Signal::None;
  if (run.kind == Kind::Column && v.RESULT == shared::kNotPassed) return false;
  shared::NO0(run.index, run.level, run.number, run.count);
  runStep(run);
  return true;
}

void markRight(Run& run) {
  if (run.kind == Kind::Timed) {
    shared::PI0();
    if (run.place == 2) run.timed.countRight();
  } else {
    shared::PIPO0();
  }
}

const LargeForm& formOf(const Run& run) { return run.kind == Kind::Column ? kForm : addsub::kGridForm; }

Outcome workQuestion(Run& run) {
  auto& v = shared::vars();
  if (!stepTop(run)) return Outcome::RunOver;
  for (;;) {
    if (run.signal == Signal::NextQuestion) return Outcome::Finished;
    if (v.MISS_COUNT > kTriesAllowed) {
      shared::X0LMT(rt::numText(float(run.expected)));
      return Outcome::GivenUp;
    }
    shared::CLE0();
    pf().screen().color(int(v.SYMBOL_COLOR));
    shared::IN0SZ(formOf(run).digitColumn(run.place), formOf(run).answerRow(), "");
    if (v.ANSWER == rt::kEsc) {
      v.NEXT_ACTION = rt::kEsc;
      return Outcome::BrokenOff;
    }
    const int typed = int(rt::val(v.ANSWER));
    if (run.kind == Kind::Column) drawTypedFrame(run, typed);
    if (typed == run.expected) {
      markRight(run);
      --run.step;
      if (!stepTop(run)) return Outcome::RunOver;
    } else {
      shared::NG0(typed, run.expected);
      if (run.kind == Kind::Column) showBorrowHint(run, typed);
    }
  }
}

// False when the run is over.
bool nextQuestionFollows(Run& run, Outcome outcome) {
  if (outcome == Outcome::BrokenOff || outcome == Outcome::RunOver) return false;
  ++run.number;
  switch (run.kind) {
    case Kind::Column:
      pf().wait(30);
      if (outcome == Outcome::GivenUp) return false;
      if (run.number <= run.count) return true;
      break;
    case Kind::Challenge:
      if (run.completed < run.count) return true;
      break;
    case Kind::Timed: return true;
  }
  shared::vars().RESULT = shared::kPassed;
  return false;
}

void runQuestions(Run& run) {
  do {
    shared::vars().MISS_COUNT = 0;
    run.step = kSteps;
  } while (nextQuestionFollows(run, workQuestion(run)));
}

Run startRun() {
  auto& v = shared::vars();
  Run run;
  v.RUN_MODE.clear();
  run.exercise = v.EXERCISE_NO;
  addsub::drawSevenOrders(run.own);
  run.count = questionCount(run.exercise);
  const addsub::Exercise e = addsub::exerciseOf(run.exercise);
  run.caption = e.caption;
  run.level = e.level;
  run.index = e.index;
  run.kind = run.caption <= 7 ? Kind::Column : Kind::Challenge;
  if (run.exercise == 33) {
    run.kind = Kind::Timed;
    run.count = kTimedQuestions;
    run.timed.begin();
  }
  v.START_TIME = shared::wholeSeconds();
  if (run.kind != Kind::Column) v.RUN_MODE = addsub::kTimedRunMode;
  shared::RND0(9);
  return run;
}

}  // namespace

int Question::digit(int place) const {
  const int value = difference();
  return place == 0 ? value % 10 : place == 1 ? value / 10 % 10 : value / 100 % 10;
}

Question pickQuestion(Rule rule, const addsub::OrderEntries& e) {
  Question q;
  switch (rule) {
    case Rule::W:
      q.m1 = e.B % 9 + 1;
      q.s1 = e.C % q.m1;
      q.m10 = e.D % 9 + 1;
      q.s10 = e.E % q.m10;
      q.m100 = e.F % 8 + 2;
      q.s100 = e.G % (q.m100 - 1) + 1;
      break;
    case Rule::X:
      q.s1 = e.B % 9 + 1;
      q.m1 = e.C % q.s1;
      q.m10 = e.D % 8 + 2;
      q.s10 = e.E % q.m10 + 1;
      q.m100 = e.F % 7 + 3;
      q.s100 = e.G % (q.m100 - 1) + 1;
      break;
    case Rule::Y:
    case Rule::Z:
      if (rule == Rule::Y) {
        q.m1 = e.B % 9 + 1;
        q.s1 = e.C % q.m1;
      } else {
        q.s1 = e.B % 9 + 1;
        q.m1 = e.C % q.s1;
      }
      q.s10 = e.D % 8 + 2;
      q.m10 = e.E % q.s10 + 1;
      q.m100 = e.F % 6 + 4;
      q.s100 = e.G % (q.m100 - 2) + 1;
      break;
  }
  return q;
}

Rule ruleOfCaption(int caption) { return kRuleOfCaption[caption - 1]; }

bool twoDigitSubtrahend(int caption) { return caption <= 3; }

int questionCount(int exercise) { return addsub::countField(kQuestionCounts, exercise); }

}  // namespace gen22

void GEN22T() {
  auto& v = shared::vars();
  v.UNIT_TITLE = "  大きな数のひきざん";
  v.UNIT_CODE = "GENN22";
  for (int i = 0; i < 8; ++i) v.CAPTION[size_t(i) + 1] = gen22::kCaptions[i];
  v.UNIT_MODE = "33";
  v.HELP_TOPIC = "大きな数のひきざん";
}

void GEN22M() {
  gen22::Run run = gen22::startRun();
  gen22::runQuestions(run);
}

}  // namespace sora::units
