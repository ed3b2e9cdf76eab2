/*
 * Builds the steps of a length question, from the screen's clearing to the answer cell, the
 * outline of each try and the pause at the end. Each asking method ends in ask(), which stores the
 * cell in cell_ and packs the right answer, the field and the callbacks into a kit::Step. Later
 * steps lean on what earlier ones left: askRestOf() reads the previous cell, and outlines go on
 * from firstWidth.
 */
#include "units/measurement/length_drill.h"

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/answer_loop.h"
#include "units/kit/erase.h"
#include "units/measurement/rulers.h"
#include "units/measurement/texts.h"

namespace sora::units::length {

using platform::pf;

void LengthDrill::setUpRun(int questions, int steps) {
  setQuestionCount(questions);
  setSteps(steps);
  // askLonger() leaves this at 1, so a new run has to put it back.
  shared::vars().HINT_MODE = 0;
  shared::RND0(9);
  kit::eraseBox(0, 0, 639, 469);
}

void LengthDrill::startQuestion(bool reseed) {
  kit::eraseCells(20, 0, 20);
  if (reseed) pf().randomizeFromClock();
}

kit::Step LengthDrill::ask(int right, const AnswerCell& cell, std::function<void(double)> outline) {
  // Stored before the callbacks can run, since they clear whatever cell_ holds then. They capture
  // this, so the drill must outlive the step.
  cell_ = cell;
  kit::Answer a = kit::answerOf(right);
  a.read = kit::numberField(cell.col, cell.row, cell.width, cell.label);
  a.pictures.beforeTry = [this] { clearCell(); };
  a.marks.beforeGiveUp = [this] { clearCell(); };
  // The outlines of the tries stand over each other till the picture is cleared.
  if (outline) a.pictures.markTyped = std::move(outline);
  // Tests the stored callback, because outline has been moved from by now.
  a.play.keepsTriesRecord = bool(a.pictures.markTyped);
  a.marks.onRight = [this] {
    shared::OK0();
    if (stepsLeft() == 1) pf().wait(30);
  };
  // Copied into the step here, so setMissesAllowed() has to come before ask() to count.
  a.judging.missesAllowed = missesAllowed_;
  return kit::Step::ask(std::move(a));
}

void LengthDrill::openQuestion(int top, int bottom, int col, int cells) {
  kit::eraseBox(0, top, 639, bottom);
  kit::eraseCells(col, 2, cells);
  shared::WAKU0(34);
  header();
}

kit::Step LengthDrill::askRest(int right, int col, int erased, const std::string& prompt, const AnswerCell& cell,
                               double scale) {
  kit::eraseCells(col, 2, erased);
  measurement::printHere(col, 2, prompt);
  // firstWidth is copied now and must already be set: with 40 px from the first step and scale 4,
  // a typed 7 is outlined to 40 + 28 = 68 px from the zero.
  return ask(right, cell, outlineOf({.scale = scale, .from = firstWidth}));
}

kit::Step LengthDrill::askRestOf(int length, const Units& units, const AnswerCell& cell, double scale) {
  constexpr int kLineFrom = 3, kLengthCol = 4, kQuestionColor = 5;
  const int asked = pf().screen().textColor();
  const std::string given = rt::padLeft(std::to_string(length), 3) + units.smaller + "は ";
  // cell_ is still the first step's here, so the erasing stops just before the answer typed there;
  // ask() replaces it below.
  kit::eraseCells(kLineFrom, 2, cell_.col - kLineFrom);
  kit::printAt(kLengthCol, 2, kQuestionColor, given);
  kit::printAt(kLengthCol + rt::width(given), 2, asked,
               std::string("なん") + units.larger + "なん" + units.smaller + "?");
  // For 127 with 10 to the larger unit, the rest asked is 7.
  return ask(length % units.per, cell, outlineOf({.scale = scale, .from = firstWidth}));
}

kit::Step LengthDrill::askLonger(int a, int d, const Units& units, const AnswerCell& cell) {
  using measurement::printed;
  // d must be above 0, or the answer would not be the longer one. With a = 84, d = 5 and 10 to the
  // larger unit, (1) is 89 in the smaller unit, (2) is 84 written as 8 and 4, and the answer is 1.
  const bool firstLonger = a % 2 == 0;
  const int one = firstLonger ? a + d : a;
  const int two = firstLonger ? a : a + d;
  const auto inBoth = [&units](int n) {
    return printed(n / units.per) + units.larger + printed(n % units.per) + units.smaller;
  };
  kit::printAt(4, 4, 5,
               d % 2 == 1 ? "(1)" + printed(one) + units.smaller + ",  (2)" + inBoth(two)
                          : "(1)" + inBoth(one) + ",  (2)" + printed(two) + units.smaller);
  shared::vars().HINT_MODE = 1;
  kit::Step longer = ask(firstLonger ? 1 : 2, cell);
  longer.answer.play.showsNoAnswer = "which is longer is hinted もういちど and given up with まちがい";
  return longer;
}

kit::Step LengthDrill::endHere() {
  // cell_ still names the last cell asked at, as this step has none of its own.
  if (markersClearCell_) clearCell();
  return kit::Step::endQuestion();
}

kit::Step LengthDrill::passOn() {
  if (markersClearCell_) clearCell();
  return kit::Step::skip();
}

void LengthDrill::afterQuestion(kit::Outcome /*outcome*/) {
  // Runs whatever the outcome, so a right last answer waits here as well as in onRight.
  pf().wait(30);
  kit::eraseCells(30, 0, 16);
}

void LengthDrill::clearCell() const { kit::eraseCells(cell_.col, cell_.row, clearedCells_); }

int drawnLength(const std::function<double()>& draw, int range, int from) {
  // A draw below 1 never reaches from + range: range 9 from 1 gives 1..9.
  return int(rt::intFloor(draw() * range)) + from;
}

std::function<void(double)> outlineOf(const Outline& o) {
  // The outline is captured by copy because the callback outlives the argument; the colour is
  // looked up anew at each try.
  return [o](double typed) {
    rulers::typedOutline(o.y, o.from + o.scale * typed, rulers::outlineColor() - (o.darker ? 1 : 0),
                         o.style, o.x0);
  };
}

void columnDigits(int value, int x, int y) {
  auto& s = pf().screen();
  // 47 puts 4 at x - 2 and 7 at x. A value below 10 leaves the tens place untouched, so an old
  // digit there must be cleared first.
  if (value >= 10) {
    s.locate(x - 2, y);
    s.print(rt::toFullWidth(std::to_string(value / 10)));
  }
  s.locate(x, y);
  s.print(rt::toFullWidth(std::to_string(value % 10)));
}

}  // namespace sora::units::length
