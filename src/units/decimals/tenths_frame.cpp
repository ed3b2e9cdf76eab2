/*
 * Sets up a run and builds the two kinds of answer its units ask for, typed or given by arrow
 * keys, as kit answers filled with callbacks for reading, drawing and marking. Both kinds end a
 * give-up in showGivenUp, which picks its text by whether the answer's shown text is empty. A key
 * answer lives in keyPosition, which the slider works on and the judging reads back.
 */
#include "units/decimals/tenths_frame.h"

#include <algorithm>

#include "platform/keys.h"
#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/kit/size_hint.h"
#include "units/kit/written_calc.h"

namespace sora::units::decimals {

using platform::pf;
namespace key = platform::key;

namespace {

constexpr int kHintColor = 3;
constexpr int kMostDraws = 9;
constexpr int kGiveUpPause = 7;     // tenths of a second, a key ends it
constexpr int kPauseAfterRight = 30;  // hundredths, a plain wait

}  // namespace

const kit::Slider kAlongTheLine{key::kRight, key::kLeft, 50};
const kit::Slider kUpTheCup{key::kUp, key::kDown, 30};

void drawKeyPrompt(const KeyPrompt& p, int tenths) {
  kit::symbolAt(p.arrowX, 66, 13, p.upDown ? shared::UY0 : shared::LY0);
  kit::symbolAt(p.arrowX + 40, 66, 13, p.upDown ? shared::DY0 : shared::RY0);
  kit::printAt(p.textColumn, 2, 7, "キーで ");
  kit::eraseCells(p.textColumn + 7, 2, p.amountCells);
  kit::printUsingAt(p.textColumn + 7, 2, 4, p.amountMask, {tenths / 10.0});
  if (p.signX > 0) kit::symbolAt(p.signX, 66, 9, shared::DL0);
  kit::printAt(p.doneColumn, p.doneRow, p.doneColor, "(きまったら    ) ");
  kit::symbolAt(p.enterX, p.enterY, p.enterColor, shared::RK0);
}

// Draws a single tenth, so it fits moves of one step. From 1 to 2 it fills from x = 28; from 2 to
// 1 it erases from x = 41 back to 28, one pixel wider than the fill.
void moveBar(int before, int after) {
  auto& s = pf().screen();
  if (after > before) s.boxBy(4 + 12 * after, 280, 12, 40, 3, platform::kSameAsEdge);
  if (after < before) s.boxBy(29 + 12 * after, 280, -13, 40, 0, platform::kSameAsEdge);
}

// Draws of 20, 30 and 17 give 17; the limit keeps a draw that yields nothing but multiples of 10
// from looping forever.
int questionValue(const std::function<int()>& draw) {
  int v = draw();
  for (int n = 1; n < kMostDraws && v % 10 == 0; ++n) v = draw();
  return v;
}

std::string givenUpAnswer(const rt::ExactDecimal& right) {
  // The mask has one digit before the point, so a whole number from 10 up bypasses it: 48 stays
  // "48", while 2.3 goes through the mask.
  if (right.whole() && right >= rt::ExactDecimal(10)) return right.text();
  return rt::trim(rt::formatUsing("#.#", {right.toDouble()}));
}

int OutlineColors::now() const {
  const float misses = shared::vars().MISS_COUNT;
  return misses < 1 ? none : misses < 2 ? one : two;
}

void TenthsDrill::setUp() {
  // Pictures come first because making a big cup draws on the screen; the erase at the end removes
  // that.
  makePictures();
  setQuestionCount(tenthsQuestionCount(exercise().number));
  setSteps(stepsPerQuestion());
  shared::RND0(9);
  kit::eraseBox(0, 0, 659, 479);
}

void TenthsDrill::questionHeader() const {
  shared::NO0(exercise().index, level(), number(), count());
}

void TenthsDrill::clearTopRight() { kit::eraseCells(20, 0, 20); }

void TenthsDrill::afterQuestion(kit::Outcome outcome) {
  // A question given up has already paused in showGivenUp.
  if (outcome == kit::Outcome::Right) pf().wait(kPauseAfterRight);
}

namespace {

// The give-up in colour 2, as the colour of the third miss is, then a pause that a key ends: the
// answer after "答は", or " まちがい" where it names none.
void showGivenUp(const std::string& shown) {
  kit::eraseCells(30, 0, 10);
  kit::printAt(30, 0, 2, shown.empty() ? " まちがい" : "答は" + shown);
  shared::TIMER0(kGiveUpPause);
}

}  // namespace

kit::Answer TenthsDrill::typedAnswer(int col, int row, int width, const rt::ExactDecimal& right,
                                     std::function<void(double)> outline) {
  kit::Answer answer = kit::decimalAnswer(right, {kit::kTenths, kit::SizeBy::Tenths, kHintColor});
  // The flag is copied when the answer is built, so a unit must set it before calling this.
  answer.read = kit::numberField(col, row, width).before([] { pf().screen().color(6); }).after([clears = clearsHintAfterTyping] {
    if (clears) kit::eraseCells(30, 0, 10);
  });
  answer.pictures.markTyped = std::move(outline);
  answer.shown = givenUpAnswer(right);
  answer.marks.showAnswer = showGivenUp;
  return answer;
}

kit::Answer TenthsDrill::keyAnswer(const kit::Slider& slider, int tenths, std::function<void(int, int)> show,
                                   std::function<void()> beforeKeys) {
  kit::Answer answer;
  answer.right = tenths;
  answer.read = kit::sliderInput(slider, keyPosition, std::move(show)).before([beforeKeys = std::move(beforeKeys)] {
    pf().screen().color(6);
    if (beforeKeys) beforeKeys();
  });
  // Reads the position when called, not when the answer is built, so it sees where the keys left
  // it; the drill must outlive the answer.
  answer.value = [this] { return double(keyPosition); };
  answer.marks.markWrong = [tenths](std::optional<double> typed) {
    kit::markWrongBySize(typed, tenths, kHintColor);
  };
  answer.marks.onRight = shared::OK0;
  answer.shown.clear();  // a position: " まちがい"
  answer.play.showsNoAnswer = "a position given up shows まちがい";
  answer.marks.showAnswer = showGivenUp;
  return answer;
}

}  // namespace sora::units::decimals
