// GEN22 "大きな数のひきざん": written subtraction of three-digit numbers, typed one digit at a time
// from the ones up, while the two numbers of the current column stand as two rows of counters: the
// minuend's above (with the borrowed ten or hundred framed in front), the subtrahend's below with
// the one it lent, so that a right digit framed after them reaches exactly as far as the row above.
// Caption 8 is a challenge run of mixed subtractions listed in a grid; exercise 33 the timed run.
#include "units/addsub/Gen22.h"

#include <string>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/addsub/large_column.h"
#include "units/addsub/written_common.h"
#include "units/kit/column_form.h"
#include "units/kit/erase.h"
#include "units/registry.h"

namespace sora::units {

namespace gen22 {

namespace {

using addsub::Piece;
using addsub::RunKind;
using platform::kNoFill;
using platform::LineStyle;
using platform::pf;

constexpr Rule kRuleOfCaption[8] = {Rule::X, Rule::Y, Rule::Z, Rule::W, Rule::X, Rule::Y, Rule::Z, Rule::W};

constexpr int kSteps = 4;
constexpr int kMinuendTop = 300, kSubtrahendTop = 360;
// The borrowed ten or hundred stands framed in the first ten slots of the minuend's row.
constexpr int kBorrowedX = 160;

const kit::LargeForm& kForm = addsub::kColumnForm;

class Run : public addsub::LargeDrill {
public:
  Question question;

  void expectDigit(int at) {
    place = at;
    expected = question.digit(at);
  }

private:
  void setUp() override {
    keepHintModeThatStands();
    setUpLarge(questionCount, 7, kSteps);
  }
  kit::Step step() override;
  int result() const override { return question.difference(); }
  // The timed run ends with the run over, as the answer fields' own end leaves it.
  void finishTimedRun(bool byTime) override {
    LargeDrill::finishTimedRun(byTime);
    shared::vars().RUN_MODE = shared::kRunOver;
  }

  void gridSetUp();
  void writeLineOf(int place) const override;
};

void clearCounterRows() { kit::eraseBox(0, 290, 639, 410); }

// --- The column-form steps (captions 1 to 7).

// What a borrowed ten or hundred looks like in the minuend's row: a piece inside a frame as wide as
// ten slots; the minuend's own pieces then start after it.
int drawBorrowed(Piece piece, bool borrowed) {
  if (!borrowed) return 1;
  addsub::drawPieceAt(piece, kBorrowedX, kMinuendTop, 13);
  pf().screen().boxBy(addsub::slotX(1), kMinuendTop, 10 * addsub::kSlotPitch - 2, 36, 13, kNoFill, LineStyle::Solid);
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
  return borrowed && run.number() == 1 ? " - 1" : "  ?";
}

// " 15 - 5", " 3": a column's working line, the minuend's digit first (with a borrowed ten), without
// the level-1 suffix.
std::string workingLine(int minuendDigit, int subtrahendDigit, bool showSubtrahend) {
  std::string line = rt::numText(float(minuendDigit));
  if (showSubtrahend) line += " -" + rt::numText(float(subtrahendDigit));
  return line;
}

// The working line of the tens (place 1) or the hundreds (place 2), and the one that column lent to
// the column on its right.
std::string lineOf(const Question& q, int place) {
  if (place == 1) return workingLine(q.m10 + 10 * q.tensBorrow(), q.s10, true);
  return workingLine(q.m100, q.s100, q.s100 != 0);
}
int lentBy(const Question& q, int place) { return place == 1 ? q.onesBorrow() : q.tensBorrow(); }

// The line in the colours of its two numbers; at level 1 the lent one or a question mark after it.
void writeWorkingLine(const Run& run, int row, const std::string& line, int borrowed) {
  const size_t split = line.find(" -");
  const std::string subtrahend = split != std::string::npos ? line.substr(split) : "";
  const std::string suffix = run.level() == 1 ? levelOneSuffix(run, borrowed) : "";
  addsub::writeWorkingLine(20, row, {line.substr(0, split), subtrahend, suffix, ""});
}

Question pickColumnQuestion(const Run& run) {
  Question q = pickQuestion(ruleOfCaption(run.caption()), addsub::entriesAt(run.own, run.number()));
  if (twoDigitSubtrahend(run.caption())) q.s100 = 0;
  return q;
}

void writeFirstStep(Run& run) {
  const Question& q = run.question = pickColumnQuestion(run);
  addsub::newQuestionScreen(run.index(), run.level(), run.number(), run.count());
  addsub::drawQuestionRules(12);
  kit::drawLargeForm(kForm, q.minuend(), q.subtrahend(), "－");
  run.expectDigit(0);
  drawColumnPieces(run);
  addsub::writeLargeQuestionAndOnes(q.minuend(), q.subtrahend(), "－", q.m1 + 10 * q.onesBorrow(), q.s1);
}

void Run::writeLineOf(int place) const {
  writeWorkingLine(*this, 2 * place + 3, lineOf(question, place), lentBy(question, place));
}

// The tens or the hundreds: the column's pieces, the heading and the working lines.
void writeColumnStep(Run& run, int place) {
  run.expectDigit(place);
  drawColumnPieces(run);
  run.writeColumnTexts(place);
}

// --- The grid steps (caption 8 and the timed run).

void Run::gridSetUp() {
  const addsub::OrderEntries entries = nextGridEntries();
  const Rule rule = Rule(int(rt::intFloor(4 * pf().rnd())));
  const Question& q = question = pickQuestion(rule, entries);
  showGridQuestion(q.minuend(), q.subtrahend(), "－");
  expectDigit(0);
}

void drawTypedFrame(const Run& run, int typed);
void showBorrowHint(const Run& run, int typed);

// The digit each step asks, from the ones up; the column form's last step asks none. The timed run
// shows its record line at every step.
kit::Step Run::step() {
  if (kind == RunKind::Timed) timed.drawRecordLine(3);
  const int at = steps() - stepsLeft();
  if (kind != RunKind::Column) {
    at == 0 ? gridSetUp() : expectDigit(at);
    return kit::Step::ask(digitAnswer());
  }
  if (stepsLeft() == 1) return kit::Step::endQuestion();
  at == 0 ? writeFirstStep(*this) : writeColumnStep(*this, at);
  kit::Answer answer = digitAnswer();
  answer.pictures.showTyped = [this](double typed) { drawTypedFrame(*this, int(typed)); };
  answer.marks.onWrong = [this](double typed) { showBorrowHint(*this, int(typed)); };
  return kit::Step::ask(answer);
}

// --- Marking a digit of a column-form question.

// The typed digit framed in the subtrahend's row after its pieces and the lent one.
void drawTypedFrame(const Run& run, int typed) {
  const Question& q = run.question;
  const int used[3] = {q.s1, q.s10 + q.onesBorrow(), q.s100 + q.tensBorrow()};
  pf().screen().boxBy(addsub::slotX(used[run.place] + 1), kSubtrahendTop, addsub::kSlotPitch * typed, 36,
                      kit::tryColor(), kNoFill, LineStyle::Dotted);
}

// A digit one too high forgets the one lent to the column on the right. From the question's second
// miss on, the "- 1" completes the working line over its level-1 suffix: the tens' at column 28 whether
// or not their line has a borrowed ten, the hundreds' at 23 after a lone digit, else at 27.
void showBorrowHint(const Run& run, int typed) {
  const Question& q = run.question;
  const int lent = run.place == 0 ? 0 : lentBy(q, run.place);
  if (!lent || typed != run.expected + 1) return;
  auto& s = pf().screen();
  const int row = 2 * run.place + 3;
  if (shared::vars().MISS_COUNT >= 2) {
    const int col = run.place == 1 ? 28 : q.s100 == 0 ? 23 : 27;
    kit::eraseCells(col - 1, row, 4);
    s.locate(col, row);
    s.print("- 1");
  }
  s.locate(24, row + 1);
  s.print("くりさがりは！");
}

}  // namespace

int Question::digit(int place) const { return kit::digitAt(difference(), place); }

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

}  // namespace gen22

const UnitInfo GEN22_INFO = {
    .code = "GEN22",
    .slot = 28,
    .title = "  大きな数のひきざん",
    .captions = {"[1] １５１－  ３８＝ ---", "[2] １０５－  ８４＝ ---",
                 "[3] １２３－  ９５＝ ---", "[4] ７５６－２３４＝ ---",
                 "[5] ３５２－１２７＝ ---", "[6] ６２９－４３８＝ ---",
                 "[7] ４２５－２８６＝ ---", "[8] ち ょ う せ ん -----"},
    .mode = "33",
    .helpTopic = "大きな数のひきざん",
    .writtenCode = "GENN22"};

void GEN22T() { describe(GEN22_INFO); }

void GEN22M() { gen22::Run().run(); }

}  // namespace sora::units
