/*
 * Draws the random questions of the place-value units, shows them, and runs their screens. The
 * free functions first pick numbers without touching the screen, then others show such a question
 * and return the kit::Answer to ask for. PlaceValueRun ties them together: setUp fixes the counts,
 * step clears the page at a question's first step and picks a screen by caption from the design
 * table, and afterQuestion adds the rest. The three numbers and the picture flag live in the run
 * because later steps of a question use them again.
 */
#include "units/numbers/place_value_common.h"

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/rng.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/column_form.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/kit/pixels.h"
#include "units/kit/try_pictures.h"

namespace sora::units::numbers {

using platform::pf;

// Gives base to base + m - 1 for a draw from 0 up to but not including 1: m = 80 and base = 10
// give 10 to 89.
int drawn(rt::Rng& random, int m, int base) {
  return int(rt::intFloor(double(random.rnd()) * m)) + base;
}

// Draws again until the number differs from the previous one, so numberOf must be able to yield a
// second value for the level or the loop does not end.
int drawHowMany(rt::Rng& random, int level, int previous, int m, int base,
                int (*numberOf)(int level, int r)) {
  int n = 0;
  do n = numberOf(level, drawn(random, m, base));
  while (n == previous);
  return n;
}

// Cuts at the front, so the last digits stay; a text of n characters or fewer comes back whole.
std::string lastCharacters(int v, size_t n) {
  const std::string text = rt::numText(float(v));
  return text.size() <= n ? text : text.substr(text.size() - n);
}

ThreeNumbers drawThree(rt::Rng& random, int base, int spread, int gap) {
  ThreeNumbers t;
  t.sorted[0] = drawn(random, spread, base);
  // Each gap is at least 1, so the three differ and there is one largest and one smallest. The
  // largest can reach base + spread - 1 + 2 * gap, which has to fit the number line.
  t.sorted[1] = t.sorted[0] + drawn(random, gap, 1);
  t.sorted[2] = t.sorted[1] + drawn(random, gap, 1);
  std::array<bool, 3> taken{};
  for (int number : t.sorted) {
    int place = 0;
    // Places already taken are drawn again until a free one comes up, so each number lands in a
    // slot of its own.
    do place = drawn(random, 3, 0);
    while (taken[size_t(place)]);
    taken[size_t(place)] = true;
    t.shown[size_t(place)] = number;
  }
  return t;
}

LineQuestion drawLineQuestion(rt::Rng& random, int caption, int level, int unit) {
  LineQuestion q;
  const bool hundreds = level % 2 == 1;
  // Caption 7 at levels 1 and 2 asks the value marked; the others a step from it.
  if (caption == 7 && level <= 2) {
    // With unit 1 the odd levels give 100 to 890 in tens and the others 100 to 899, so the zoomed
    // line has a label on both sides of the value.
    q.value = hundreds ? drawn(random, 80, 10) * 10 * unit : drawn(random, 800, 100) * unit;
    q.expected = q.value;
    q.answerBox = true;
    return q;
  }
  q.stepping = true;
  q.blankStart = caption == 8 && level >= 3;
  q.answerBox = q.blankStart;
  q.value = hundreds ? drawn(random, 80, 10) * 10 * unit : drawn(random, 800, 100) * unit;
  // The step is not multiplied by `unit`. From 340 at an odd level the answer is 440 or 240, with
  // even chances, since 3 and 4 of the draws 1 to 4 mean more.
  q.step = hundreds ? 100 : 10;
  q.more = drawn(random, 4, 1) >= 3;
  q.expected = q.more ? q.value + q.step : q.value - q.step;
  return q;
}

kit::Answer fieldAnswer(int right, int col, int row, int width) {
  kit::Field f;
  f.expect(right, col, row);
  f.width = width;
  return f.answer();
}

namespace {

kit::Answer markedOnLine(const NumberDesign& d, kit::Answer a) {
  // The colour is asked for when the mark is drawn, so each try gets its own. The design is held
  // by reference and must outlive the answer.
  a.pictures.markTyped = [&d](double typed) { drawAnswerMarkUnderLabels(d, typed, kit::tryColor()); };
  return a;
}

}  // namespace

void showThree(const NumberDesign& d, const ThreeNumbers& three) {
  auto& s = pf().screen();
  s.locate(10, 2);
  s.color(6);
  // The numbers appear in their mixed order; the answers are taken from `sorted`.
  s.print(rt::printItem(float(three.shown[0])) + "  " + rt::printItem(float(three.shown[1])) +
          "  " + rt::printItem(float(three.shown[2])));
  drawNumberLine(d);
  drawEndLabels(d);
  for (int v : three.sorted) drawMarker(d, v);
  kit::printAt(7, 5, 7, "一ばん 大きいのは →");
}

kit::Answer threeAnswer(const NumberDesign& d, const ThreeNumbers& three, int width, bool largest) {
  // The prompt for the largest is already on the screen from showThree, so only the second one is
  // printed here.
  if (!largest) kit::printAt(7, 7, 7, "一ばん 小さいのは →");
  return markedOnLine(d, largest ? fieldAnswer(three.sorted[2], 30, 5, width)
                                 : fieldAnswer(three.sorted[0], 30, 7, width));
}

kit::Answer showLineQuestion(const NumberDesign& d, const LineQuestion& q, int level,
                             int textColor, int width) {
  if (!q.stepping) {
    kit::printAt(10, 2, textColor, "□は いくつ");
  } else {
    const std::string start = q.blankStart ? "□" : rt::numText(float(q.value));
    kit::printAt(4, 2, textColor,
                 start + "より" + rt::printItem(float(q.step)) +
                     (q.more ? "大きい数は →" : "小さい数は →"));
  }
  // Set before the zoomed line because its labels and the end labels print in the current text
  // colour.
  pf().screen().color(7);
  drawZoomedLine(d, q.value, level, q.answerBox);
  return markedOnLine(d, q.stepping ? fieldAnswer(q.expected, 31, 2, width)
                                    : fieldAnswer(q.expected, 25, 2, width));
}

// --- The run.

void PlaceValueRun::setUp() {
  const int e = exercise().number;
  setQuestionCount(d_.questionCount(e));
  setSteps(d_.stepCount(e));
  setHintMode(0);
  if (d_.linesRunToTheEnd && caption() >= 7) setStop(kit::Stop::OnEscOnly);
  shared::RND0(d_.orders);
  if (d_.clearsAtStart) kit::eraseBox(0, 0, 639, 469);
}

kit::Step PlaceValueRun::step() {
  if (firstStep()) {
    // Lowering the flag gives the question's first picture its shadows again; otherwise they come
    // once in the run.
    if (d_.picturePerQuestion) shown_ = false;
    kit::eraseBox(0, 0, 639, 469);
    noInput = false;
  }
  if (d_.headerEveryStep || firstStep()) header();
  kit::eraseCells(20, 0, 20);
  switch (d_.screens[size_t(caption() - 1)]) {
    case PlaceScreen::HowMany: return howMany();
    case PlaceScreen::Places: return places();
    case PlaceScreen::Kanji: return kanji();
    case PlaceScreen::Sequence: return sequence();
    case PlaceScreen::LargestAndSmallest: return largestAndSmallest();
    case PlaceScreen::NumberLine: return numberLine();
  }
  return kit::Step::endQuestion();
}

// A question answered at its last input rests 0.3 second; one given up or ended by a step without
// input does not.
void PlaceValueRun::afterQuestion(kit::Outcome outcome) {
  if (outcome == kit::Outcome::Right && !noInput) pf().wait(30);
  if (d_.keyEndsRest) shared::TIMER0(3);
}

kit::Answer PlaceValueRun::answer(int right, int col, int row, int width) const {
  kit::Answer a = fieldAnswer(right, col, row, width);
  if (d_.onRight) a.marks.onRight = d_.onRight;
  return a;
}

void PlaceValueRun::placeTable() const {
  const PlaceTableLook& look = d_.placeTable;
  auto& s = pf().screen();
  s.setPos(look.x, look.y);
  for (int i = 0; i < look.places; ++i) {
    s.color(look.heads[size_t(i)].color);
    s.print(look.heads[size_t(i)].text);
  }
  for (int i = 0; i < look.places; ++i) s.boxBy(look.boxX + 48 * i, look.boxY, 48, look.boxHeight, 1);
  s.line(look.boxX, look.lineY, look.boxX + 48 * look.places, look.lineY, 1);
}

kit::Step PlaceValueRun::sequence() {
  const SequenceLook& look = d_.sequence;
  auto& s = pf().screen();
  kit::eraseBox(0, look.clearTop, 639, 479);
  int16_t& orderA = shared::vars().ORDER_A[size_t(number())];
  const Sequence seq = drawSequence(orderA);
  // The entry now holds the hidden position, so a later reading of this question's order finds
  // that instead of the drawn value.
  orderA = int16_t(seq.hidden);
  shared::WAKU0(34);
  kit::printAt(10, 2, look.promptColor, "□は いくつ");
  const auto barWidth = [&look](double v) { return kit::px(float(v) * look.perOne); };
  for (int i = 0; i <= 5; ++i) {
    const int v = seq.member(i);
    if (i == seq.hidden)
      kit::printAt(6 * i + look.firstColumn, 4, look.promptColor, " ?");
    else
      kit::printAt(6 * i + look.firstColumn, 5, 6, lastCharacters(v, size_t(look.digits)));
    // The hidden member gets its bar too, so its size can be read from the length.
    s.boxBy(look.barX, look.barY + 24 * i, barWidth(v), look.barHeight, look.barColor,
            platform::kSameAsEdge);
  }
  drawSequenceBoxes(*d_.numbers);
  drawNumberLine(*d_.numbers);
  kit::Answer a = answer(seq.expected(), 6 * seq.hidden + look.firstColumn, 5, look.digits);
  // The position is copied because `seq` ends with this function, while `look` refers into the
  // design and stays valid as long as that does.
  a.pictures.markTyped = [&look, barWidth, k = seq.hidden](double typed) {
    pf().screen().boxBy(look.barX, look.typedY + 24 * k, barWidth(typed), look.typedHeight,
                        kit::tryColor() - look.typedBelowTry, platform::kNoFill, look.typedStyle);
  };
  return kit::Step::ask(a);
}

kit::Step PlaceValueRun::largestAndSmallest() {
  const ThreeLook& look = d_.three;
  // The first step draws the numbers and asks for the largest; the second reuses three_ and the
  // same screen for the smallest.
  const bool largest = firstStep();
  if (largest) {
    kit::eraseBox(0, look.clearY1, look.clearX2, look.clearY2);
    shared::WAKU0(34);
    three_ = drawThree(pf().rng(), look.base, look.spread, look.gap);
    showThree(*d_.numbers, three_);
  }
  kit::Answer a = threeAnswer(*d_.numbers, three_, look.width, largest);
  if (d_.onRight) a.marks.onRight = d_.onRight;
  // The smallest is asked beside the largest's mark alone: the wrong tries' marks go, and the end
  // labels of the text row above are as they stood.
  const LineDesign& line = d_.numbers->line;
  // The band reaches from the end labels' text row to the mark's tip, so the markers under the
  // line lie outside it.
  kit::rightTryPictureAlone(a, 0, 10 * pf().screen().cellHeight(), 639, line.answerTip);
  return kit::Step::ask(a);
}

kit::Step PlaceValueRun::numberLine() {
  const LineLook& look = d_.line;
  // No erasing is needed here, since drawZoomedLine clears the area from y 140 down itself.
  shared::WAKU0(34);
  const LineQuestion q = drawLineQuestion(pf().rng(), caption(), level(), look.unit);
  kit::Answer a = showLineQuestion(*d_.numbers, q, level(), look.textColor, look.width);
  if (d_.onRight) a.marks.onRight = d_.onRight;
  return kit::Step::ask(a);
}

}  // namespace sora::units::numbers
