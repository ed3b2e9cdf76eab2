// KA21 "たしざんのひっさん": two-digit written addition worked one digit at a time, ones first. Every
// sum stands three ways at once: written across, in column form with the answer row the pupil fills,
// and as counters for the ones and ten blocks for the tens, over which each typed digit is framed.
// Captions 7 and 8 check a sum by adding the numbers the other way round; exercise 33 is the timed
// run, worked in a small column form beside a grid of the sums answered.
#include "units/addsub/Ka21.h"

#include <string>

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
#include "units/registry.h"

namespace sora::units {

namespace ka21 {

namespace {

using addsub::ColumnForm;
using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using platform::kNoFill;
using platform::LineStyle;
using platform::pf;

// Kinds 1..8 of a timed question, as the captions whose sums they ask.
constexpr int kCaptionOfTimedKind[9] = {0, 6, 5, 6, 5, 4, 3, 2, 1};

// The column forms: exercises 1 to 32 on the left, the timed run in its panel on the right.
const ColumnForm kForm{3, 5, "＋", 230, true};
const ColumnForm kTimedForm{30, 3, "＋", 164, true};
const addsub::TimedPanel kTimedPanel{kTimedForm, 169, 272, 190, 266, 3};

class Run : public addsub::TwoDigitRun {
public:
  Run() : TwoDigitRun(kTimedPanel) {}

private:
  Question question;
  int sumRow = 2;  // row of the sum written across

  int caption() const { return exercise().caption; }

  void setUp() override;
  void afterQuestion(kit::Outcome outcome) override;

  void askDigit(int digit, int col);
  void showSum();
  void setUpQuestion();
  void carryStep();
  void tensStep();
  void resultStep();
  void swapStep();
  void finalStep();
  void runStep() override;
  std::pair<int, int> pickTimedQuestion(int kind, int A, int B, int C) override;
  void showTimedOnes() override;
  void showTimedTens() override;
  int onesDigit() const override { return question.onesDigit(); }
  int tensDigit() const override { return question.tensDigit(); }
  bool readDigit() const override { return kit::oneKeyField(answerCol, answerRow)(); }
  void drawTypedFrame(int typed) const override;
  void showForgotten(double typed) const override {
    if (typed == question.a1 + question.b1) printAt(30, 8, 2, "くりあがり");
  }
};

void Run::setUp() {
  keepHintModeThatStands();
  setUpDigits(questionCount, stepCount(exercise().number));
  eraseBox(0, 0, 639, 469);
}

void Run::afterQuestion(kit::Outcome) {
  if (timedRun()) return;
  pf().wait(50);
  kit::eraseMessageArea();
}

// --- The steps of a question.

void Run::askDigit(int digit, int col) {
  right = digit;
  answerCol = col;
  answerRow = kForm.answerRow();
}

// From the column form on: what the set-up and the swap step both show of the sum.
void Run::showSum() {
  const Question& q = question;
  eraseBox(0, 132, 200, 165);
  kit::drawColumnForm(kForm, q.first(), q.second());
  addsub::drawOnesCounters(q.a0, q.b0, 0);
  addsub::writeQuestionAndOnes(kForm, sumRow, q.first(), q.second(), q.a0, q.b0);
  askDigit(q.onesDigit(), kForm.onesColumn());
  if (q.carry()) pf().screen().boxBy(14, 356, 340, 42, 13, kNoFill, LineStyle::Dotted);
}

void Run::setUpQuestion() {
  const auto& v = shared::vars();
  const int i = number();
  question = pickQuestion(caption(), v.ORDER_A[i], v.ORDER_B[i], v.ORDER_C[i]);
  addsub::newQuestionScreen(exercise().index, exercise().level, number(), count());
  addsub::drawQuestionRules(10);
  sumRow = 2;
  showSum();
}

void Run::carryStep() {
  if (question.carry()) addsub::runCarryAnimation({0, true});
  jump();
}

// "4 + 1  = ", "2 + 3 + 1  = ": the tens to add, the carried one in its own colour.
void writeTensSum(const Question& q) {
  addsub::WorkingLine line;
  if (q.a1 != 0) line.first = rt::numText(float(q.a1));
  if (q.b1 != 0) line.second = (q.a1 != 0 ? " +" : "") + rt::numText(float(q.b1));
  if (q.carry()) line.one = " + 1";
  line.equals = "  = ";
  addsub::writeWorkingLine(18, 6, line);
}

void Run::tensStep() {
  const Question& q = question;
  kit::writeAnswerDigit(kForm.onesColumn(), kForm.answerRow(), q.onesDigit(), 7);
  pf().screen().boxBy(0, 355, 639, 44, 0, platform::kSameAsEdge);
  addsub::drawTenBlocks(q.a1, q.b1, q.carry(), 0, -1);
  eraseCells(18, 4, 22);
  printAt(18, 5, 7, "十のくらいのけいさん");
  askDigit(q.tensDigit(), kForm.tensColumn());
  if ((q.a1 == 0 || q.b1 == 0) && !q.carry()) {
    skipSteps(1);  // nothing to work out: the tens are simply written down
    printAt(18, 7, 7, "十のくらいの こたえは");
    return;
  }
  writeTensSum(q);
}

void writeTensAnswer(const Question& q) {
  kit::writeAnswerDigit(kForm.tensColumn(), kForm.answerRow(), q.tensDigit(), 7);
}

void Run::resultStep() {
  const Question& q = question;
  writeTensAnswer(q);
  if (caption() <= 6) {
    endQuestion();
    return;
  }
  addsub::writeCheckHeading(kForm, q.first(), q.second(), q.sum());
  jump();
}

void Run::swapStep() {
  question = question.swapped();
  eraseCells(2, 7, 12);
  for (int row = 3; row <= 6; ++row) eraseCells(18, row, 20);
  sumRow = 3;
  showSum();
}

void Run::finalStep() {
  const Question& q = question;
  eraseCells(5, 7, 4);
  writeTensAnswer(q);
  eraseCells(1, 3, 12);
  addsub::writeWhole(3, q.first(), "＋", q.second(), q.sum());
  eraseCells(18, 7, 20);
  printAt(18, 7, 2, "さかさでたしてもおなじ");
  pf().wait(80);
  endQuestion();
}

// What each value of the step counter does, from s = 1 up; captions 7 and 8 check the sum by adding
// the other way round.
void Run::runStep() {
  using StepOf = void (Run::*)();
  static constexpr StepOf kPlainPlan[] = {&Run::resultStep, &Run::jump, &Run::tensStep,
                                          &Run::carryStep, &Run::setUpQuestion};
  static constexpr StepOf kCheckPlan[] = {&Run::finalStep, &Run::jump,       &Run::tensStep,
                                          &Run::carryStep, &Run::swapStep,   &Run::resultStep,
                                          &Run::jump,      &Run::tensStep,   &Run::carryStep,
                                          &Run::setUpQuestion};
  if (firstStep()) eraseCells(20, 0, 20);
  header();
  const StepOf* plan = caption() <= 6 ? kPlainPlan : kCheckPlan;
  (this->*plan[stepsLeft() - 1])();
}

// The typed digit framed over the counters or blocks it stands for: a right digit ends the frame
// where the counters end.
void Run::drawTypedFrame(int typed) const {
  const bool onesAsked = answerCol == kForm.onesColumn();
  const int left = onesAsked && question.carry() ? 356 : 12;
  frameTyped(left, 356, typed, 42, LineStyle::Dotted);
}

// --- The timed run.

std::pair<int, int> Run::pickTimedQuestion(int kind, int A, int B, int C) {
  question = pickQuestion(captionOfTimedKind(kind), A, B, C);
  return {question.first(), question.second()};
}

void Run::showTimedOnes() {
  auto& s = pf().screen();
  s.color(6);
  s.locate(31, 7);
  s.printUsing("#＋#", {double(question.a0), double(question.b0)});
  addsub::writeTimedPrompt(9, 6, "１のｸﾗｲの");
}

void Run::showTimedTens() {
  const Question& q = question;
  auto& s = pf().screen();
  kit::writeAnswerDigit(kTimedForm.onesColumn(), kTimedForm.answerRow(), q.onesDigit(),
                        int(shared::vars().SYMBOL_COLOR));
  eraseCells(31, 7, 4);
  s.color(7);
  s.printUsing("#＋#", {double(q.a1), double(q.b1)});
  eraseCells(30, 9, 9);
  eraseCells(30, 10, 8);
  addsub::writeTimedPrompt(9, 7, "10のｸﾗｲの");
}

Question questionOf(const addsub::TwoDigitSum& d) { return {d.a1, d.a0, d.b1, d.b0}; }

}  // namespace

Question pickQuestion(int caption, int A, int B, int C) {
  Question q;
  switch (caption) {
    case 1:  // two-digit + one-digit, no carrying
      q.a0 = A % 8 + 1;
      q.a1 = B;
      q.b0 = C % (9 - q.a0) + 1;
      break;
    case 2:  // two-digit + one-digit, carrying
      q.b0 = A;
      q.a0 = 9 - B % q.b0;
      q.a1 = C % 8 + 1;
      break;
    case 3:  // one-digit + two-digit, no carrying
      q.b1 = B % 8 + 1;
      q.a0 = A % 8 + 1;
      q.b0 = C % (9 - q.a0) + 1;
      break;
    case 4:  // one-digit + two-digit, carrying
      q.a0 = A;
      q.b0 = 9 - B % q.a0;
      q.b1 = C % 8 + 1;
      break;
    case 5:  // two-digit + two-digit, no carrying
    case 7:
      return questionOf(addsub::twoDigitSum(false, A, B, C));
    default:  // 6 and 8: two-digit + two-digit, carrying
      return questionOf(addsub::twoDigitSum(true, A, B, C));
  }
  return q;
}

int captionOfTimedKind(int kind) { return kCaptionOfTimedKind[kind]; }

}  // namespace ka21

const UnitInfo KA21_INFO = {
    .code = "KA21",
    .slot = 24,
    .title = " たしざんのひっさん",
    .captions = {"[1] ２３＋  ４＝  ------", "[2] ４８＋  ６＝  ------",
                 "[3] ３　＋７１＝  ------", "[4] ４　＋５９＝  ------",
                 "[5] １２＋４３＝  ------", "[6] ２７＋３５＝  ------",
                 "[7] た し か め   ------", "[8] た し か め  -------"},
    .mode = "33",
    .helpTopic = "たしざんのひっさん"};

void KA21T() { describe(KA21_INFO); }

void KA21M() { ka21::Run().run(); }

}  // namespace sora::units
