/*
 * Supplies the steps around a ratio drill's questions: setup sizes the drill from the frame's
 * table and the caption, and each question's end clears up and pauses.
 */
#include "units/ratio/ratio_frame.h"

#include "platform/platform.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"

namespace sora::units::ratio {

void RatioDrill::setUp() {
  setQuestionCount(kit::countField(frame_.questionCounts, exercise().number));
  setSteps(stepsOf(caption()));
  setHintMode(1);
  shared::vars().PICTURE_MODE.clear();
  shared::RND0(9);
}

void RatioDrill::questionHeader() const {
  shared::NO0(exercise().index, level(), number(), count());
}

void RatioDrill::startQuestion() const {
  shared::vars().SYMBOL_COLOR = 5;
  kit::eraseCells(20, 0, 20);
}

void RatioDrill::afterQuestion(kit::Outcome outcome) {
  if (outcome == kit::Outcome::GivenUp) {
    shared::X0LMT("");
  } else {
    shared::CLE0();
    // The colour is whatever SYMBOL_COLOR holds by now: 5 from startQuestion, or 7 if
    // drawKeyLegend ran since.
    platform::pf().screen().color(int(shared::vars().SYMBOL_COLOR));
    if (frame_.waitAfterRight > 0) platform::pf().wait(frame_.waitAfterRight);
  }
  shared::TIMER0(frame_.pauseTenths);
  // Clears columns 30 to 45 of row 0; startQuestion's own erase stops at 39.
  kit::eraseCells(30, 0, 16);
}

}  // namespace sora::units::ratio
