#include "units/measurement/length_drill.h"

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/answer_loop.h"
#include "units/kit/erase.h"
#include "units/measurement/rulers.h"

namespace sora::units::length {

using platform::pf;

void LengthDrill::setUpRun(int questions, int steps) {
  setQuestionCount(questions);
  setSteps(steps);
  shared::vars().HINT_MODE = 0;
  shared::RND0(9);
  kit::eraseBox(0, 0, 639, 469);
}

void LengthDrill::startQuestion(bool reseed) {
  kit::eraseCells(20, 0, 20);
  if (reseed) pf().randomizeFromClock();
}

kit::Step LengthDrill::ask(int right, const AnswerCell& cell, std::function<void(double)> outline) {
  cell_ = cell;
  kit::Answer a = kit::answerOf(right);
  a.read = kit::numberField(cell.col, cell.row, cell.width, cell.label);
  a.beforeTry = [this] { clearCell(); };
  a.beforeGiveUp = [this] { clearCell(); };
  if (outline) a.showTyped = std::move(outline);
  a.onRight = [this] {
    shared::OK0();
    if (stepsLeft() == 1) pf().wait(30);
  };
  a.missesAllowed = missesAllowed_;
  return kit::Step::ask(std::move(a));
}

kit::Step LengthDrill::endHere() {
  if (markersClearCell_) clearCell();
  return kit::Step::endQuestion();
}

kit::Step LengthDrill::passOn() {
  if (markersClearCell_) clearCell();
  return kit::Step::skip();
}

void LengthDrill::afterQuestion(kit::Outcome /*outcome*/) {
  pf().wait(30);
  kit::eraseCells(30, 0, 16);
}

void LengthDrill::clearCell() const { kit::eraseCells(cell_.col, cell_.row, clearedCells_); }

int drawnLength(const std::function<double()>& draw, int range, int from) {
  return int(rt::intFloor(draw() * range)) + from;
}

std::function<void(double)> outlineOf(const Outline& o) {
  return [o](double typed) {
    rulers::typedOutline(o.y, o.from + o.scale * typed, rulers::outlineColor() - (o.darker ? 1 : 0),
                         o.style);
  };
}

void columnDigits(int value, int x, int y) {
  auto& s = pf().screen();
  if (value >= 10) {
    s.locate(x - 2, y);
    s.print(rt::toFullWidth(std::to_string(value / 10)));
  }
  s.locate(x, y);
  s.print(rt::toFullWidth(std::to_string(value % 10)));
}

}  // namespace sora::units::length
