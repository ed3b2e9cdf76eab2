// SU1000 "1000までのすう", numbers to 1000: counting a place-value picture (caption 1), naming the
// digit of each place (2) or the hundreds, tens and ones of a number (3), reading a number written in
// kanji (4), the missing member of a sequence (5), the largest and the smallest of three (6), and the
// number line, read off its zoomed stretch or stepped along by 100 or 10 (7, 8). Captions 7 and 8 go
// on to their last question whatever happens on the way; the run then passes only if nothing failed.
#include "units/numbers/Su1000.h"

#include <algorithm>
#include <string_view>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/column_form.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/pixels.h"
#include "units/numbers/kanji_numeral.h"
#include "units/numbers/number_pictures.h"
#include "units/registry.h"

namespace sora::units {

namespace su1000 {

namespace {
constexpr std::string_view kQuestionCounts =
    " 7 7 6 7 5 5 5 5 5 5 5 5 5 6 7 8 5 6 7 8 5 6 7 8 5 6 5 6 7 8 7 8";
constexpr std::string_view kStepCounts =
    " 0 0 0 0 4 4 4 4 4 4 4 4 0 0 0 0 0 0 0 0 2 2 2 2 0 0 0 0 0 0 0 0";
}  // namespace

int questionCount(int exercise) { return kit::countField(kQuestionCounts, exercise); }
int stepCount(int exercise) { return numbers::stepsOf(kStepCounts, exercise); }

int howManyNumber(int level, int r) {
  switch (level) {
    case 1: return r % 9 + 1;
    case 2: return r % 99 + 1;
    default: return r;
  }
}

int drawHowMany(rt::Rng& random, int level, int previous) {
  return numbers::drawHowMany(random, level, previous, 999, 1, howManyNumber);
}

int howManyWidth(int level) { return level >= 3 ? 3 : level; }

numbers::Sequence drawSequence(rt::Rng& random, int level, int orderA) {
  static constexpr int kSteps[] = {0, 100, 10, 1, -5};
  numbers::Sequence s;
  s.start = (level == 1 ? numbers::drawn(random, 40, 10) : numbers::drawn(random, 80, 10)) * 10;
  s.step = kSteps[level];
  s.hidden = numbers::hiddenMember(orderA);
  return s;
}

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using numbers::kTo1000;
using numbers::PictureStyle;
using kit::px;
using platform::pf;

auto& screen() { return pf().screen(); }

// Outlines over a bar take the colour two below the marks on the number line.
int outlineColor() { return kit::tryColor() - 2; }

// A place-value table for the three digits, "百 十 一" over three columns.
void placeTable() {
  auto& s = screen();
  s.locate(28, 2);
  s.color(3);
  s.print("百 ");
  s.color(2);
  s.print("十 ");
  s.color(7);
  s.print("一");
  for (int i = 0; i <= 2; ++i) s.boxBy(440 + 48 * i, 56, 48, 116, 1);
  s.line(440, 110, 584, 110, 1);
}

class Run : public kit::Drill {
  int previous = 0;       // caption 1's number of the question before
  int n = 0;              // the number of the question
  bool shown = false;     // a picture drawn in this question (no shadows to 1000)
  bool noInput = false;   // the question ended at a step that takes no input
  numbers::ThreeNumbers three;

  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  int hundreds() const { return n / 100; }
  int tens() const { return n / 10 % 10; }

  void setUp() override;
  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;

  kit::Answer answer(int right, int col, int row, int width) const;
  kit::Answer barAnswer(int right, int col, int row, int width, int x, int y, float perOne) const;
  void picture(int value, PictureStyle style) {
    numbers::drawPlaceValue(kTo1000, value, style, shown);
  }
  kit::Step howMany();
  kit::Step places();
  kit::Step kanji();
  kit::Step sequence();
  kit::Step largestAndSmallest();
  kit::Step numberLine();
};

void Run::setUp() {
  const int e = exercise().number;
  setQuestionCount(questionCount(e));
  setSteps(stepCount(e));
  setHintMode(0);
  if (caption() >= 7) setStop(kit::Stop::OnEscOnly);
  shared::RND0(9);
  eraseBox(0, 0, 639, 469);
}

kit::Step Run::step() {
  if (firstStep()) {
    eraseBox(0, 0, 639, 469);
    noInput = false;
  }
  header();
  eraseCells(20, 0, 20);
  switch (caption()) {
    case 1: return howMany();
    case 2:
    case 3: return places();
    case 4: return kanji();
    case 5: return sequence();
    case 6: return largestAndSmallest();
    default: return numberLine();
  }
}

// A question answered at its last input rests 0.3 second; one given up or ended by a step without
// input does not. Then a pause that a key ends.
void Run::afterQuestion(kit::Outcome outcome) {
  if (outcome == kit::Outcome::Right && !noInput) pf().wait(30);
  shared::TIMER0(3);
}

kit::Answer Run::answer(int right, int col, int row, int width) const {
  kit::Answer a = numbers::fieldAnswer(right, col, row, width);
  a.onRight = shared::OK0;
  return a;
}

// An answer whose tries are outlined on a bar from (x, y), `perOne` pixels to one.
kit::Answer Run::barAnswer(int right, int col, int row, int width, int x, int y,
                           float perOne) const {
  kit::Answer a = answer(right, col, row, width);
  a.showTyped = [x, y, perOne](double typed) {
    screen().boxBy(x, y, px(float(typed) * perOne), 12, outlineColor());
  };
  return a;
}

// --- Caption 1.

kit::Step Run::howMany() {
  eraseCells(24, 2, 10);
  eraseBox(0, 70, 639, 479);
  shared::WAKU0(34);
  n = drawHowMany(pf().rng(), level(), previous);
  picture(n, PictureStyle::Block);
  previous = n;
  printAt(10, 2, 7, "いくつかな → ");
  numbers::drawValueBar(n, 64, 130, 5);
  return kit::Step::ask(barAnswer(n, 24, 2, howManyWidth(level()), 64, 138, 0.5f));
}

// --- Captions 2 and 3: hundreds, tens, ones; in caption 2 from question 3 on the cards of each place
// come when it has been answered.

kit::Step Run::places() {
  const bool naming = caption() == 2;
  const bool cards = naming && number() >= 3;
  switch (stepsLeft()) {
    case 4: {
      pf().randomizeFromClock();
      eraseBox(0, 35, 639, 479);
      n = numbers::drawn(pf().rng(), 900, 100);
      if (!naming) printAt(1, 1, 7, rt::printItem(float(n)) + "は");
      printAt(10, 1, 3, naming ? "百のくらいは" : "百が いくつ");
      picture(n, !naming && number() >= 3 ? PictureStyle::Card : PictureStyle::Block);
      placeTable();
      numbers::drawValueBar(n, 64, 140, 3);
      return kit::Step::ask(barAnswer(hundreds(), 29, 4, 1, 64, 148, 30));
    }
    case 3:
      if (cards) picture(hundreds() * 100, PictureStyle::Card);
      printAt(10, 2, 2, naming ? "十のくらいは" : "十が いくつ");
      return kit::Step::ask(barAnswer(tens(), 32, 4, 1, 64 + 30 * hundreds(), 148, 3));
    case 2:
      if (cards) picture(tens() * 10, PictureStyle::Card);
      printAt(10, 3, 7, naming ? "一のくらいは" : "一が いくつ");
      return kit::Step::ask(
          barAnswer(n % 10, 35, 4, 1, 64 + 30 * hundreds() + 3 * tens(), 148, 0.3f));
    default:
      if (cards) {
        picture(n % 10, PictureStyle::Card);
        pf().wait(30);
      }
      noInput = true;
      return kit::Step::endQuestion();
  }
}

// --- Caption 4.

kit::Step Run::kanji() {
  eraseCells(7, 2, 30);
  eraseBox(0, 70, 319, 239);
  shared::WAKU0(34);
  n = numbers::drawn(pf().rng(), 900, 100);
  printAt(7, 2, 6, numbers::kanjiNumeral(n));
  if (number() <= 2) picture(n, PictureStyle::Block);
  printAt(17, 2, 7, "を数字では→");
  numbers::drawValueBar(n, 100, 130, 5);
  return kit::Step::ask(barAnswer(n, 30, 2, 3, 100, 138, 0.5f));
}

// --- Caption 5.

kit::Step Run::sequence() {
  auto& s = screen();
  eraseBox(0, 140, 639, 479);
  int16_t& orderA = shared::vars().ORDER_A[size_t(number())];
  const numbers::Sequence seq = drawSequence(pf().rng(), level(), orderA);
  orderA = int16_t(seq.hidden);
  shared::WAKU0(34);
  printAt(10, 2, 3, "□は いくつ");
  for (int i = 0; i <= 5; ++i) {
    const int v = seq.member(i);
    if (i == seq.hidden)
      printAt(6 * i + 4, 4, 3, " ?");
    else
      printAt(6 * i + 4, 5, 6, numbers::lastCharacters(v, 3));
    s.boxBy(14, 228 + 24 * i, px(float(v) * 0.6f), 5, 13, platform::kSameAsEdge);
  }
  numbers::drawSequenceBoxes(kTo1000);
  numbers::drawNumberLine(kTo1000);
  kit::Answer a = answer(seq.expected(), 6 * seq.hidden + 4, 5, 3);
  a.showTyped = [k = seq.hidden](double typed) {
    screen().boxBy(14, 227 + 24 * k, px(float(typed) * 0.6f), 7, outlineColor());
  };
  return kit::Step::ask(a);
}

// --- Caption 6.

kit::Step Run::largestAndSmallest() {
  const bool largest = firstStep();
  if (largest) {
    eraseBox(0, 70, 319, 239);
    shared::WAKU0(34);
    three = numbers::drawThree(pf().rng(), 100, 500, 200);
    numbers::showThree(kTo1000, three);
  }
  kit::Answer a = numbers::threeAnswer(kTo1000, three, 3, largest);
  a.onRight = shared::OK0;
  return kit::Step::ask(a);
}

// --- Captions 7 and 8.

kit::Step Run::numberLine() {
  shared::WAKU0(34);
  const numbers::LineQuestion q = numbers::drawLineQuestion(pf().rng(), caption(), level(), 1);
  kit::Answer a = numbers::showLineQuestion(kTo1000, q, level(), 7, 3);
  a.onRight = shared::OK0;
  return kit::Step::ask(a);
}

}  // namespace

}  // namespace su1000

const UnitInfo SU1000_INFO = {
    .code = "SU1000",
    .slot = 21,
    .title = "   1000までのすう",
    .captions = {"[1] いくつかな ---------",
                 "[2] く  ら  い ---------",
                 "[3] な  ん  こ ---------",
                 "[4] すうじでは ---------",
                 "[5] □      は ---------",
                 "[6] すうの大小 ---------",
                 "[7] すうちょくせん(1)---",
                 "[8] すうちょくせん(2)---"},
    .mode = "",
    .helpTopic = "1000までのすう"};

void SU1000T() { describe(SU1000_INFO); }

void SU1000M() { su1000::Run().run(); }

}  // namespace sora::units
