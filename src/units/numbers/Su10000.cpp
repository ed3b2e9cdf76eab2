// SU10000 "10000までの数", numbers to 10000: counting a place-value picture of thousand cubes,
// hundred flats, ten rods and ones (caption 1), naming the digit of each of four places while the
// cards of each place appear (2), reading a number written in kanji (3), the missing member of a
// sequence (4, 5), the largest and the smallest of three (6), and the number line, read off its
// zoomed stretch or stepped along by 100 or 10 (7, 8).
#include "units/numbers/Su10000.h"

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

namespace su10000 {

namespace {
constexpr std::string_view kQuestionCounts =
    " 7 7 6 7 5 5 5 5 5 6 7 8 5 6 7 8 5 6 7 8 5 6 7 8 5 6 5 6 7 8 7 8";
constexpr std::string_view kStepCounts =
    " 0 0 0 0 5 5 5 5 0 0 0 0 0 0 0 0 0 0 0 0 2 2 2 2 0 0 0 0 0 0 0 0";
}  // namespace

int questionCount(int exercise) { return kit::countField(kQuestionCounts, exercise); }
int stepCount(int exercise) { return numbers::stepsOf(kStepCounts, exercise); }

int howManyNumber(int level, int r) {
  switch (level) {
    case 1: return r % 89 + 11;
    case 2: return r % 899 + 100;
    default: return r;
  }
}

int drawHowMany(rt::Rng& random, int level, int previous) {
  return numbers::drawHowMany(random, level, previous, 5999, 1000, howManyNumber);
}

int howManyWidth(int level) { return std::min(level + 1, 4); }

int sequenceStep(int caption, int level) {
  static constexpr int kSteps[2][4] = {{500, 100, 100, 50}, {10, 10, 5, 1}};
  return kSteps[caption == 5 ? 1 : 0][level - 1];
}

numbers::Sequence drawSequence(rt::Rng& random, int caption, int level, int orderA, int orderC) {
  numbers::Sequence s;
  s.start = numbers::drawn(random, 450, 300) * 10;
  s.step = sequenceStep(caption, level) * (orderC % 2 == 0 ? 1 : -1);
  s.hidden = numbers::hiddenMember(orderA);
  return s;
}

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using numbers::kTo10000;
using numbers::PictureStyle;
using kit::px;
using platform::pf;

auto& screen() { return pf().screen(); }

// A place-value table for the four digits, "千 百 十 一" over four columns, its text five pixels
// above row 3.
void placeTable() {
  auto& s = screen();
  s.setPos(352, 94);
  const std::pair<int, const char*> heads[] = {{6, "千 "}, {2, "百 "}, {3, "十 "}, {7, "一"}};
  for (const auto& [color, head] : heads) {
    s.color(color);
    s.print(head);
  }
  for (int i = 0; i <= 3; ++i) s.boxBy(344 + 48 * i, 94, 48, 78, 1);
  s.line(344, 130, 536, 130, 1);
}

class Run : public kit::Drill {
  int previous = 0;    // caption 1's number of the question before
  int n = 0;           // the number of the question
  bool shown = false;  // the picture flag: a picture drawn in this question, with its shadows
  numbers::ThreeNumbers three;

  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  int digit(int unit) const { return n / unit % 10; }

  void setUp() override;
  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;

  void picture(int value, PictureStyle style) {
    numbers::drawPlaceValue(kTo10000, value, style, shown);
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
  shared::RND0(10);
}

kit::Step Run::step() {
  if (firstStep()) {
    shown = false;
    eraseBox(0, 0, 639, 469);
    header();
  }
  eraseCells(20, 0, 20);
  switch (caption()) {
    case 1: return howMany();
    case 2: return places();
    case 3: return kanji();
    case 4:
    case 5: return sequence();
    case 6: return largestAndSmallest();
    default: return numberLine();
  }
}

// A question answered to its end rests 0.3 second; one given up goes on at once.
void Run::afterQuestion(kit::Outcome outcome) {
  if (outcome == kit::Outcome::Right) pf().wait(30);
}

// --- Caption 1.

kit::Step Run::howMany() {
  screen().color(3);
  eraseCells(24, 2, 12);
  eraseBox(0, 33, 639, 479);
  n = drawHowMany(pf().rng(), level(), previous);
  picture(n, PictureStyle::Block);
  previous = n;
  printAt(26, 1, 7, "いくつかな");
  printAt(28, 2, 7, "→");
  return kit::Step::ask(numbers::fieldAnswer(n, 32, 2, howManyWidth(level())));
}

// --- Caption 2: one full-width digit a place; the cards of each place come as it is answered.

kit::Step Run::places() {
  static constexpr const char* kPrompts[] = {"千のくらいは", "百のくらいは", "十のくらいは",
                                             "一のくらいは"};
  static constexpr int kColors[] = {6, 2, 3, 7};
  static constexpr int kUnits[] = {1000, 100, 10, 1};
  const int place = 5 - stepsLeft();  // 0 thousands .. 3 ones, 4 the last cards
  if (place == 0) {
    pf().randomizeFromClock();
    eraseBox(0, 33, 639, 479);
    n = numbers::drawn(pf().rng(), 5000, 1000);
    printAt(22, 1, kColors[0], kPrompts[0]);
    picture(n, PictureStyle::Block);
    placeTable();
  } else {
    const int unit = kUnits[place - 1];
    picture(digit(unit) * unit, PictureStyle::Card);
    if (place == 4) {
      pf().wait(30);
      return kit::Step::skip();
    }
    screen().color(kColors[place]);
    eraseCells(22, 1, 12);
    printAt(22, 1, kColors[place], kPrompts[place]);
  }
  kit::Answer a = kit::answerOf(digit(kUnits[place]));
  a.read = kit::fullWidthField(22 + 3 * place, 4, 1);
  return kit::Step::ask(a);
}

// --- Caption 3.

kit::Step Run::kanji() {
  eraseCells(7, 2, 30);
  eraseBox(0, 33, 639, 479);
  n = numbers::drawn(pf().rng(), 5000, 1000);
  if (number() <= 2) picture(n, PictureStyle::Block);
  printAt(20, 1, 7, numbers::kanjiNumeral(n) + "を");
  printAt(20, 3, 7, "数字では →");
  return kit::Step::ask(numbers::fieldAnswer(n, 32, 3, 4));
}

// --- Captions 4 and 5.

kit::Step Run::sequence() {
  auto& s = screen();
  auto& v = shared::vars();
  eraseBox(0, 33, 639, 479);
  int16_t& orderA = v.ORDER_A[size_t(number())];
  const numbers::Sequence seq =
      drawSequence(pf().rng(), caption(), level(), orderA, v.ORDER_C[size_t(number())]);
  shared::WAKU0(34);
  s.color(6);
  orderA = int16_t(seq.hidden);
  printAt(10, 2, 6, "□は いくつ");
  for (int i = 0; i <= 5; ++i) {
    const int m = seq.member(i);
    if (i == seq.hidden)
      printAt(6 * i + 3, 4, 6, " ?");
    else
      printAt(6 * i + 3, 5, 6, numbers::lastCharacters(m, 4));
    s.boxBy(28, 238 + 24 * i, px(float(m) * 0.06f), 10, 12, platform::kSameAsEdge);
  }
  numbers::drawSequenceBoxes(kTo10000);
  numbers::drawNumberLine(kTo10000);
  kit::Answer a = numbers::fieldAnswer(seq.expected(), 6 * seq.hidden + 3, 5, 4);
  a.showTyped = [k = seq.hidden](double typed) {
    screen().boxBy(28, 238 + 24 * k, px(float(typed) * 0.06f), 10, kit::tryColor(),
                   platform::kNoFill, platform::LineStyle::Dotted);
  };
  return kit::Step::ask(a);
}

// --- Caption 6.

kit::Step Run::largestAndSmallest() {
  const bool largest = firstStep();
  if (largest) {
    eraseBox(0, 33, 639, 479);
    shared::WAKU0(34);
    three = numbers::drawThree(pf().rng(), 1000, 5000, 2000);
    numbers::showThree(kTo10000, three);
  }
  return kit::Step::ask(numbers::threeAnswer(kTo10000, three, 4, largest));
}

// --- Captions 7 and 8.

kit::Step Run::numberLine() {
  shared::WAKU0(34);
  const numbers::LineQuestion q = numbers::drawLineQuestion(pf().rng(), caption(), level(), 10);
  return kit::Step::ask(numbers::showLineQuestion(kTo10000, q, level(), 6, 4));
}

}  // namespace

}  // namespace su10000

const UnitInfo SU10000_INFO = {
    .code = "SU10000",
    .slot = 26,
    .title = "   10000までの数",
    .captions = {"[1] い   く   つ  ------",
                 "[2] 千が○,百が○ ------",
                 "[3] 漢   数   字  ------",
                 "[4] □はいくつ (1) -----",
                 "[5] □はいくつ (2) -----",
                 "[6] 大きい,小さい ------",
                 "[7] 数  直  線 (1) -----",
                 "[8] 数  直  線 (2) -----"},
    .mode = "",
    .helpTopic = "10000までの数"};

void SU10000T() { describe(SU10000_INFO); }

void SU10000M() { su10000::Run().run(); }

}  // namespace sora::units
