// SU10000 "10000までの数", numbers to 10000: counting a place-value picture of thousand cubes,
// hundred flats, ten rods and ones (caption 1), naming the digit of each of four places while the
// cards of each place appear (2), reading a number written in kanji (3), the missing member of a
// sequence (4, 5), the largest and the smallest of three (6), and the number line, read off its
// zoomed stretch or stepped along by 100 or 10 (7, 8).
#include "units/numbers/Su10000.h"

#include <algorithm>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/column_form.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/numbers/kanji_numeral.h"
#include "units/numbers/number_pictures.h"
#include "units/registry.h"

namespace sora::units {

namespace su10000 {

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

int drawPlaceNumber(rt::Rng& random) { return numbers::drawn(random, 5000, 1000); }

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using numbers::PictureStyle;
using numbers::PlaceScreen;
using platform::pf;

}  // namespace

const numbers::PlaceValueDesign kDesign = {
    .numbers = &numbers::kTo10000,
    .questionCount = questionCount,
    .stepCount = stepCount,
    .screens = {PlaceScreen::HowMany, PlaceScreen::Places, PlaceScreen::Kanji, PlaceScreen::Sequence,
                PlaceScreen::Sequence, PlaceScreen::LargestAndSmallest, PlaceScreen::NumberLine,
                PlaceScreen::NumberLine},
    .orders = 10,
    .clearsAtStart = false,
    .headerEveryStep = false,
    .picturePerQuestion = true,
    .linesRunToTheEnd = false,
    .onRight = nullptr,
    .keyEndsRest = false,
    // The heads five pixels above row 3.
    .placeTable = {.x = 352, .y = 94, .heads = {{{6, "千 "}, {2, "百 "}, {3, "十 "}, {7, "一"}}},
                   .places = 4, .boxX = 344, .boxY = 94, .boxHeight = 78, .lineY = 130},
    .sequence = {.clearTop = 33, .firstColumn = 3, .digits = 4, .promptColor = 6,
                 .barX = 28, .barY = 238, .barHeight = 10, .barColor = 12, .perOne = 0.06f,
                 .typedY = 238, .typedHeight = 10, .typedBelowTry = 0,
                 .typedStyle = platform::LineStyle::Dotted},
    .three = {.base = 1000, .spread = 5000, .gap = 2000, .width = 4,
              .clearX2 = 639, .clearY1 = 33, .clearY2 = 479},
    .line = {.unit = 10, .textColor = 6, .width = 4},
};

namespace {

auto& screen() { return pf().screen(); }

// Counting the picture, the places and the kanji numeral stay the unit's own: SU1000 asks them on
// other screens (its value bars, caption 3's hundreds, tens and ones).
class Run : public numbers::PlaceValueRun {
public:
  Run() : PlaceValueRun(kDesign) {}

private:
  int digit(int unit) const { return n / unit % 10; }

  kit::Step howMany() override;
  kit::Step places() override;
  kit::Step kanji() override;
  numbers::Sequence drawSequence(int orderA) override {
    return su10000::drawSequence(pf().rng(), caption(), level(), orderA,
                                 shared::vars().ORDER_C[size_t(number())]);
  }
};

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
  return kit::Step::ask(answer(n, 32, 2, howManyWidth(level())));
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
    n = su10000::drawPlaceNumber(pf().rng());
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
  n = su10000::drawPlaceNumber(pf().rng());
  if (number() <= 2) picture(n, PictureStyle::Block);
  printAt(20, 1, 7, numbers::kanjiNumeral(n) + "を");
  printAt(20, 3, 7, "数字では →");
  return kit::Step::ask(answer(n, 32, 3, 4));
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
