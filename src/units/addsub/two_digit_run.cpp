#include "units/addsub/two_digit_run.h"

#include "shared/drill.h"
#include "units/addsub/written_common.h"
#include "units/kit/pixels.h"
#include "units/kit/written_calc.h"

namespace sora::units::addsub {

namespace {

constexpr int kTimedSteps = 2;

}  // namespace

void TwoDigitRun::setUpDigits(int (*questionCount)(int exercise), int questionSteps) {
  setQuestionCount(timedRun() ? kTimedQuestions : questionCount(exercise().number));
  setSteps(timedRun() ? kTimedSteps : questionSteps);
  shared::RND0(9);
}

void TwoDigitRun::frameTyped(int x, int y, int typed, int height, platform::LineStyle style) {
  kit::outlineWithin(kit::Room{}, x, y, x + 34 * typed, y + height, kit::tryColor(), style);
}

kit::Step TwoDigitRun::step() {
  signal_ = Signal::Digit;
  if (!timedRun())
    runStep();
  else if (stepsLeft() == kTimedSteps)
    timedQuestion();
  else
    timedTens();
  if (signal_ == Signal::NextQuestion) return kit::Step::endQuestion();
  if (signal_ == Signal::Jump) return kit::Step::skip();
  return kit::Step::ask(digitAnswer());
}

// The timed run's questions: the orders drawn anew before every ninth, a kind drawn for each.
void TwoDigitRun::timedQuestion() {
  const auto& v = shared::vars();
  header();
  const TimedDraw draw = drawTimedQuestion(number());
  const int i = draw.place;
  const auto [first, second] = pickTimedQuestion(draw.kind, v.ORDER_A[i], v.ORDER_B[i], v.ORDER_C[i]);
  gridPlace_ = showTimedQuestion(timedPanel_, timed, first, second);
  showTimedOnes();
  right = onesDigit();
  answerCol = timedPanel_.form.onesColumn();
  answerRow = timedPanel_.form.answerRow();
}

void TwoDigitRun::timedTens() {
  header();
  showTimedTens();
  right = tensDigit();
  answerCol = timedPanel_.form.tensColumn();
}

// The digit asked now, tried until right, broken off, or given up after the question's third miss.
// In the timed run a right digit clicks, the tens complete the question in the grid, and a
// forgotten carry or borrow is pointed out.
kit::Answer TwoDigitRun::digitAnswer() const {
  kit::Answer answer = kit::answerOf(right);
  // Both units echo the digit in full width in its cell, as the one-key field does there.
  const kit::Input cell = kit::oneKeyField(answerCol, answerRow);
  answer.read = kit::Input([this] { return readDigit(); }, cell.place, cell.keys);
  if (!timedRun()) {
    answer.pictures.showTyped = [this](double typed) { drawTypedFrame(int(typed)); };
    return answer;
  }
  const bool tensAsked = stepsLeft() == 1;
  completeOnRight(answer, tensAsked, timedPanel_.form, gridPlace_, onesDigit(), tensDigit());
  if (tensAsked) answer.marks.onWrong = [this](double typed) { showForgotten(typed); };
  return answer;
}

}  // namespace sora::units::addsub
