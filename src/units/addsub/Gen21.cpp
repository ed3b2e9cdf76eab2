// GEN21 " ひきざんのひっさん": two-digit written subtraction worked one digit at a time, ones first.
// The minuend's ones stand as counters on an upper row, the subtrahend's on a lower row, and each
// typed digit is framed on the lower row after the subtrahend, so the pupil sees whether the two
// together reach the minuend. When a ten must be borrowed, an arrow key shows it broken into ten
// ones. Captions 7 and 8 check the difference by adding it to the subtrahend; exercise 33 is the
// timed run.
#include "units/addsub/Gen21.h"

#include <string>

#include "platform/keys.h"
#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/addsub/column_form.h"
#include "units/addsub/column_timed.h"
#include "units/addsub/two_digit_run.h"
#include "units/addsub/written_common.h"
#include "units/kit/column_form.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/key_input.h"
#include "units/registry.h"

namespace sora::units {

namespace gen21 {

namespace {

using addsub::ColumnForm;
using kit::eraseBox;
using kit::eraseCells;
using kit::nextKey;
using kit::printAt;
using kit::tryColor;
using platform::kNoFill;
using platform::kSameAsEdge;
using platform::LineStyle;
using platform::pf;

// Kinds 1..8 of a timed question, as the captions whose subtractions they ask.
constexpr int kCaptionOfTimedKind[9] = {0, 5, 4, 6, 5, 4, 3, 2, 1};

// Which digit the current step asks; the frame of a typed digit depends on it.
enum class Asked { Ones, Tens, CheckOnes, CheckTens };

const ColumnForm kForm{3, 5, "－", 229, false};
const ColumnForm kCheckForm{3, 5, "＋", 230, false};
const ColumnForm kTimedForm{30, 4, "－", 196, false};
const addsub::TimedPanel kTimedPanel{kTimedForm, 165, 267, 163, 264, 4};

// The two rows of counters and ten blocks.
constexpr int kUpperY = 317, kLowerY = 377;
constexpr int kUpperBlockY = 300, kLowerBlockY = 360;

class Run : public addsub::TwoDigitRun {
public:
  // The run counts from the START_TIME the shell set.
  Run() : TwoDigitRun(kTimedPanel) { keepsShellClock = true; }

private:
  Question question;
  Asked asked = Asked::Ones;

  int caption() const { return exercise().caption; }

  void setUp() override;
  void afterQuestion(kit::Outcome outcome) override;
  // Pupil 77 keeps no best count: his run ends with the request the time check left.
  void finishTimedRun(bool byTime) override {
    if (byTime) timed.showTimeUp();
    kit::endTimedRun(kit::TimedEnd::SaveUnlessEveryone, timed.count());
  }

  void askDigit(Asked what, int digit, int col);
  void setUpQuestion();
  void tensStep();
  void resultStep();
  void checkSetUp();
  void checkCarryStep();
  void checkTensStep();
  void finalStep();
  void runStep() override;
  std::pair<int, int> pickTimedQuestion(int kind, int A, int B, int C) override;
  void showTimedOnes() override;
  void showTimedTens() override;
  int onesDigit() const override { return question.onesDigit(); }
  int tensDigit() const override { return question.tensDigit(); }
  bool readDigit() const override;
  bool readDigitWithBorrowPrompt() const;
  void drawTypedFrame(int typed) const override;
  void showForgotten(double typed) const override {
    const Question& q = question;
    if (q.borrow() && typed == q.a1 - q.b1) printAt(29, 7, 2, "くりさがり");
  }
};

void Run::setUp() {
  keepHintModeThatStands();
  setUpDigits(questionCount, exercise().number < 25 ? 4 : 9);
}

void Run::afterQuestion(kit::Outcome) {
  if (timedRun()) return;
  shared::TIMER0(3);
  kit::eraseMessageArea();
}

// --- Small drawing helpers.

void upperCounter(int i, int color) { addsub::drawCounter(34 * i, kUpperY, color); }
void lowerCounter(int i, int color) { addsub::drawCounter(34 * i, kLowerY, color); }
void tenBlock(int i, int y, int color) { addsub::drawTenBlock(34 * i - 18, y, color, 0); }

void Run::askDigit(Asked what, int digit, int col) {
  asked = what;
  right = digit;
  answerCol = col;
  answerRow = kForm.answerRow();
}

// --- The own digit entry.

bool isDigitKey(const std::string& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= ':'; }

// Waits, starting with `key`, for a digit or ":" (echoed in full width, left in ANSWER) or Esc.
// False on Esc; ANSWER then keeps what it held.
bool takeDigitKey(int col, int row, std::string key) {
  auto& s = pf().screen();
  for (;; key = nextKey()) {
    if (key == rt::kEsc) return false;
    if (!isDigitKey(key)) continue;
    eraseCells(col, row, 2);
    s.print(rt::toFullWidth(key));
    shared::vars().ANSWER = key;
    return true;
  }
}

void drawCursor(int col, int row) {
  auto& s = pf().screen();
  eraseCells(col, row, 2);
  s.print("＿");
  s.newline();
}

bool readDigit(int col, int row) {
  drawCursor(col, row);
  return takeDigitKey(col, row, nextKey());
}

// The down-arrow key drawn in the blank of the borrow prompt.
void drawDownKey() {
  const int color = tryColor();
  auto& s = pf().screen();
  s.polyline({{508, 132}, {540, 132}, {540, 164}, {508, 164}, {508, 132}}, color);
  s.polyline({{524, 138}, {524, 158}, {530, 152}}, color);
  s.polyline({{524, 158}, {518, 152}}, color);
}

// The borrowed ten broken into ten ones that join the minuend's ones, one click each.
void explainBorrow(const Question& q) {
  auto& s = pf().screen();
  printAt(18, 3, 7, "十から一くりさがって");
  addsub::drawTenBlock(342, 260, 13, 0);
  shared::PI0();
  pf().wait(60);
  for (int i = 1; i <= 10; ++i) {
    s.box(342, 297 - 4 * i, 373, 302 - 4 * i, 0, kSameAsEdge);
    upperCounter(q.a0 + i, 13);
    shared::PI0();
  }
  addsub::drawSmallOne(addsub::kBorrowMarkX);
  pf().wait(30);
  addsub::writeOnesSum(17, 2, 10 + q.a0, "-", q.b0);
}

// The ones digit of a borrowing question: a prompt offers the arrow keys that show the borrow. The
// digit is echoed in the colour that stands then: the prompt's 6, or 5 after the explanation.
bool Run::readDigitWithBorrowPrompt() const {
  printAt(20, 4, 6, "(くりさがり   )");
  drawDownKey();
  drawCursor(answerCol, answerRow);
  const std::string key = nextKey();
  if (key == platform::key::str(platform::key::kDown) ||
      key == platform::key::str(platform::key::kRight))
    explainBorrow(question);
  pf().screen().boxBy(288, 132, 352, 33, 0, kSameAsEdge);
  return takeDigitKey(answerCol, answerRow, key);
}

// --- The steps of a question.

void Run::setUpQuestion() {
  const auto& v = shared::vars();
  const int i = number();
  question = pickQuestion(caption(), v.ORDER_A[i], v.ORDER_B[i], v.ORDER_C[i]);
  const Question& q = question;
  addsub::newQuestionScreen(exercise().index, exercise().level, number(), count());
  addsub::drawQuestionRules(10);
  kit::drawColumnForm(kForm, q.minuend(), q.subtrahend());
  for (int k = 1; k <= q.a0; ++k) upperCounter(k, 9);
  for (int k = 1; k <= q.b0; ++k) lowerCounter(k, 11);
  // The ones to work out: the minuend's with the borrowed ten when there is one.
  addsub::writeQuestionAndOnes(kForm, 2, q.minuend(), q.subtrahend(), 10 * q.borrow() + q.a0, q.b0);
  askDigit(Asked::Ones, q.onesDigit(), kForm.onesColumn());
}

// " 5 - 2 - 1": the tens to take away and the ten lent to the ones.
void writeTensSum(const Question& q) {
  addsub::WorkingLine line;
  line.first = rt::numText(float(q.a1));
  if (q.b1 != 0) line.second = (q.a1 != 0 ? " -" : "") + rt::numText(float(q.b1));
  if (q.borrow()) line.one = " - 1";
  addsub::writeWorkingLine(18, 6, line);
}

void Run::tensStep() {
  const Question& q = question;
  kit::writeAnswerDigit(kForm.onesColumn(), kForm.answerRow(), q.onesDigit(), 7);
  pf().screen().boxBy(0, 290, 639, 120, 0, kSameAsEdge);
  for (int i = 1; i <= q.a1; ++i) tenBlock(i, kUpperBlockY, 9);
  for (int i = 1; i <= q.b1; ++i) tenBlock(i, kLowerBlockY, 11);
  if (q.borrow()) tenBlock(q.b1 + 1, kLowerBlockY, 13);
  if (q.borrow() && q.difference() < 10) {
    // The borrow took the only ten: no tens digit to ask.
    pf().wait(50);
    shared::PI0();
    pf().wait(1);
    endQuestion();
  }
  printAt(18, 5, 7, "十のくらいのけいさん");
  askDigit(Asked::Tens, q.tensDigit(), kForm.tensColumn());
  if ((q.a1 == 0 || q.b1 == 0) && !q.borrow()) {
    skipSteps(1);  // nothing to work out: the tens are simply written down
    printAt(18, 7, 7, "十のくらいの こたえは");
    return;
  }
  writeTensSum(q);
}

void Run::resultStep() {
  kit::writeAnswerDigit(kForm.tensColumn(), kForm.answerRow(), question.tensDigit(), 7);
  caption() <= 6 ? endQuestion() : jump();
}

// The check sum difference + subtrahend is worked like a sum of KA21, its rows 2 pixels further right.
void Run::checkSetUp() {
  const Question& q = question;
  eraseBox(0, 35, 639, 479);
  addsub::writeCheckHeading(kForm, q.minuend(), q.subtrahend(), q.difference());
  kit::drawColumnForm(kCheckForm, q.difference(), q.subtrahend());
  addsub::drawOnesCounters(q.d0(), q.b0, 2);
  pf().screen().boxBy(16, 350, 340, 54, 13, kNoFill, LineStyle::Dotted);
  addsub::writeQuestionAndOnes(kCheckForm, 3, q.difference(), q.subtrahend(), q.d0(), q.b0);
  askDigit(Asked::CheckOnes, (q.d0() + q.b0) % 10, kForm.onesColumn());
}

void Run::checkCarryStep() {
  if (question.checkCarry()) addsub::runCarryAnimation({2, false});
  jump();
}

void Run::checkTensStep() {
  const Question& q = question;
  kit::writeAnswerDigit(kForm.onesColumn(), kForm.answerRow(), (q.d0() + q.b0) % 10, 7);
  pf().screen().boxBy(0, 350, 639, 60, 0, kSameAsEdge);
  addsub::drawTenBlocks(q.d1(), q.b1, q.checkCarry(), 2, 0);
  eraseCells(18, 4, 22);
  printAt(18, 5, 7, "十のくらいのけいさん");
  addsub::writeWorkingLine(18, 6, {rt::numText(float(q.d1())), " +" + rt::numText(float(q.b1)),
                                   q.checkCarry() ? " + 1" : "", "  = "});
  askDigit(Asked::CheckTens, q.d1() + q.b1 + q.checkCarry(), kForm.tensColumn());
}

void Run::finalStep() {
  const Question& q = question;
  kit::writeAnswerDigit(kForm.tensColumn(), kForm.answerRow(), q.d1() + q.b1 + q.checkCarry(), 7);
  addsub::writeWhole(3, q.difference(), "＋", q.subtrahend(), q.minuend());
  pf().beep();
  printAt(16, 8, 2, "ひくすうとこたえをたすと");
  shared::TIMER0(6);
  pf().beep();
  printAt(18, 9, 2, "ひかれるすうになる");
  shared::TIMER0(7);
  endQuestion();
}

// What each value of the step counter does, from s = 1 up; captions 7 and 8 check the difference
// by adding it to the subtrahend.
void Run::runStep() {
  using StepOf = void (Run::*)();
  static constexpr StepOf kPlainPlan[] = {&Run::resultStep, &Run::jump, &Run::tensStep,
                                          &Run::setUpQuestion};
  static constexpr StepOf kCheckPlan[] = {
      &Run::finalStep,  &Run::jump,       &Run::checkTensStep, &Run::checkCarryStep, &Run::checkSetUp,
      &Run::resultStep, &Run::jump,       &Run::tensStep,      &Run::setUpQuestion};
  eraseCells(20, 0, 20);
  const StepOf* plan = caption() <= 6 ? kPlainPlan : kCheckPlan;
  (this->*plan[stepsLeft() - 1])();
}

// After a borrowing ones digit the borrowed ten stands as ten more counters on the minuend's row.
void showBorrowedTen(const Question& q) {
  for (int i = 1; i <= 10; ++i) upperCounter(q.a0 + i, 13);
  pf().beep();
  pf().wait(70);
}

// The typed digit framed on the lower row after what is taken away (or, in the check sum, after
// what is added): a right digit ends the frame where the minuend (the sum) ends.
void Run::drawTypedFrame(int typed) const {
  const Question& q = question;
  switch (asked) {
    case Asked::Ones:
      frameTyped(16 + 34 * q.b0, 350, typed, 54, LineStyle::Dotted);
      if (q.borrow()) showBorrowedTen(q);
      break;
    case Asked::Tens: frameTyped(16 + 34 * (q.b1 + q.borrow()), 350, typed, 54, LineStyle::Solid); break;
    case Asked::CheckOnes: frameTyped(356, 350, typed, 54, LineStyle::Dotted); break;
    case Asked::CheckTens: frameTyped(16, 350, typed, 54, LineStyle::Dotted); break;
  }
}

bool Run::readDigit() const {
  if (!timedRun() && question.borrow() && firstStep()) return readDigitWithBorrowPrompt();
  return gen21::readDigit(answerCol, answerRow);
}

// --- The timed run.

std::pair<int, int> Run::pickTimedQuestion(int kind, int A, int B, int C) {
  question = pickQuestion(captionOfTimedKind(kind), A, B, C);
  return {question.minuend(), question.subtrahend()};
}

void Run::showTimedOnes() { addsub::writeTimedPrompt(8, 6, "１のｸﾗｲの"); }

void Run::showTimedTens() {
  eraseCells(29, 7, 10);
  kit::writeAnswerDigit(kTimedForm.onesColumn(), kTimedForm.answerRow(), question.onesDigit(),
                        int(shared::vars().SYMBOL_COLOR));
  eraseCells(30, 8, 2);
  addsub::writeTimedPrompt(8, 7, "10のｸﾗｲの");
}

}  // namespace

Question pickQuestion(int caption, int A, int B, int C) {
  Question q;
  switch (caption) {
    case 1:  // two-digit - one-digit, no borrowing
      q.a0 = A;
      q.b0 = B % q.a0 + 1;
      q.a1 = C;
      break;
    case 2:  // 10..18 - one-digit, borrowing
      q.b0 = B;
      q.a0 = C % q.b0;
      q.a1 = 1;
      break;
    case 3:  // two-digit - one-digit, borrowing or not
      q.a1 = B;
      q.a0 = A;
      q.b0 = C % 8 + 2;
      break;
    case 4:  // two-digit - two-digit, no borrowing
    case 7:
      q.a0 = A % 8 + 2;
      q.b0 = B % (q.a0 - 1) + 1;
      q.a1 = C % 7 + 3;
      q.b1 = (B + C + A) % (q.a1 - 2) + 1;
      break;
    case 5:  // two-digit - two-digit, borrowing
    case 8:
      q.b0 = B;
      q.a0 = C % q.b0;
      q.a1 = A % 7 + 3;
      q.b1 = (B + C + A) % (q.a1 - 2) + 1;
      break;
    default:  // 6: practice of both
      return pickQuestion(B % 2 == 1 ? 5 : 4, A, B, C);
  }
  return q;
}

int captionOfTimedKind(int kind) { return kCaptionOfTimedKind[kind]; }

}  // namespace gen21

const UnitInfo GEN21_INFO = {
    .code = "GEN21",
    .slot = 25,
    .title = " ひきざんのひっさん",
    .captions = {"[1] ３５－  ８＝  ------", "[2] ７２－  ６＝  ------",
                 "[3] れんしゅう (1) -----", "[4] ６８－２３＝  ------",
                 "[5] ９０－５４＝  ------", "[6] れんしゅう (2) -----",
                 "[7] た し か め   ------", "[8] た し か め  -------"},
    .mode = "33",
    .helpTopic = " ひきざんのひっさん"};

void GEN21T() { describe(GEN21_INFO); }

void GEN21M() { gen21::Run().run(); }

}  // namespace sora::units
