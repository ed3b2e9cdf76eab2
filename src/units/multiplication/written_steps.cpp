/*
 * Runs a written calculation as a plan of numbered steps on the kit's drill, and supplies small
 * drawings for such steps. At a question's first step newQuestion() fills the plan; step() then
 * looks up the current step, draws it through show() and asks, passes or ends by its kind. done_
 * carries the end of the plan from the last answer to the following call, and endedRight_ carries
 * a right ending to the pause in afterQuestion().
 */
#include "units/multiplication/written_steps.h"

#include "platform/platform.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/kit/size_hint.h"

namespace sora::units::written {

using platform::pf;

PlannedStep ask(int s, int32_t right, kit::EntryField field, int next, int32_t carry) {
  return {s, PlannedStep::Kind::Ask, right, field, next, carry};
}

PlannedStep pass(int s) { return {s, PlannedStep::Kind::Pass, 0, {}, s + 1, kNone}; }

PlannedStep finish(int s) { return {s, PlannedStep::Kind::Finish, 0, {}, 0, kNone}; }

PlannedStep finishRight(int s) { return {s, PlannedStep::Kind::FinishRight, 0, {}, 0, kNone}; }

int colorByMisses(int none, int one, int two) {
  const float misses = shared::vars().MISS_COUNT;
  return misses < 1 ? none : misses < 2 ? one : two;
}

void drawPath(const Path& path, int color, platform::LineStyle style) {
  pf().screen().polyline(path, color, false, style);
}

Path shifted(const Path& path, int dy) {
  Path moved = path;
  for (QPoint& p : moved) p.ry() += dy;
  return moved;
}

void pointAtTheSum(int col) {
  kit::drawStepHint(kit::HintStands::ItsStep, [col] { kit::printAt(col, 12, 4, "←"); });
}

void sumPointerGoes(int col) { kit::eraseCells(col, 12, 2); }

void WorkArrow::point(const Path& arrow) {
  // The old arrow is painted over in black before the new one is drawn; the other way round,
  // pixels they share would be lost from the new one.
  takeAway();
  kit::drawStepHint(kit::HintStands::ToTheNextOne, [&arrow] { drawPath(arrow, 13); });
  current_ = arrow;
}

void WorkArrow::takeAway() {
  if (!current_.empty()) drawPath(current_, 0);
  current_.clear();
}

const PlannedStep& StepRun::planned(int s) const {
  for (const PlannedStep& p : plan_)
    if (p.s == s) return p;
  // A step the plan does not reach finishes the question: a plan never sends a question there.
  static const PlannedStep kOutside = finish(0);
  return kOutside;
}

void StepRun::setUpSteps(int questions) {
  setQuestionCount(questions);
  setSteps(style_.steps);
  shared::RND0(9);
}

void StepRun::newScreen() {
  kit::eraseBox(0, 0, 639, 479);
  header();
}

kit::Step StepRun::step() {
  if (firstStep()) {
    done_ = false;
    endedRight_ = false;
    plan_ = newQuestion();
  }
  if (done_) return kit::Step::endQuestion();
  const int s = currentStep();
  startStep(s);
  show(s);
  const PlannedStep& p = planned(s);
  switch (p.kind) {
    case PlannedStep::Kind::Pass: return kit::Step::skip();
    case PlannedStep::Kind::Finish: return kit::Step::endQuestion();
    case PlannedStep::Kind::FinishRight:
      endedRight_ = true;
      return kit::Step::endQuestion();
    case PlannedStep::Kind::Ask: break;
  }
  if (p.next == 0)
    done_ = true;
  else if (p.next > s + 1)
    skipSteps(p.next - s - 1);
  return kit::Step::ask(answerOf(p));
}

kit::Answer StepRun::answerOf(const PlannedStep& p) {
  kit::Answer a;
  a.right = p.right;
  a.shown = kit::numberText(p.right);
  a.read = kit::fieldReader(p.field);
  const int s = p.s;
  // The callbacks copy the step's number and right value, so they do not depend on the plan entry;
  // those that capture this must not outlive the run.
  a.pictures.showTyped = [this, s](double typed) { showTyped(s, typed); };
  a.pictures.markTyped = [this, s](double typed) {
    auto& screen = pf().screen();
    // The pen width belongs to the screen, so it goes back to 1 for whatever is drawn next.
    screen.setPenWidth(style_.boxPenWidth);
    markTyped(s, typed);
    screen.setPenWidth(1);
  };
  const bool last = p.next == 0;
  a.marks.onRight = [this, last] {
    shared::OK0();
    if (last) endedRight_ = true;
  };
  if (style_.ownMarking)
    a.marks.markWrong = [right = p.right, color = style_.firstMissColor](std::optional<double> typed) {
      kit::markWrongBySize(typed, right, color);
    };
  if (style_.tryPictures && triesDrawPictures()) kit::rightTryPictureAlone(a, *style_.tryPictures);
  return a;
}

void StepRun::afterQuestion(kit::Outcome outcome) {
  // A plan that ends by Finish gets no extra wait, because endedRight_ is set here only by a right
  // last answer or by FinishRight.
  if (style_.pauseAfterRight && outcome == kit::Outcome::Right && endedRight_) pf().wait(10);
  shared::TIMER0(style_.pauseTenths);
  kit::eraseCells(style_.clearColumn, 0, 16);
}

}  // namespace sora::units::written
