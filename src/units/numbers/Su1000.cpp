// SU1000 "1000までのすう", numbers to 1000: counting a place-value picture (caption 1), naming the
// digit of each place (2) or the hundreds, tens and ones of a number (3), reading a number written in
// kanji (4), the missing member of a sequence (5), the largest and the smallest of three (6), and the
// number line, read off its zoomed stretch or stepped along by 100 or 10 (7, 8). Captions 7 and 8 go
// on to their last question whatever happens on the way; the run then passes only if nothing failed.
#include "units/numbers/Su1000.h"

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/column_form.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/pixels.h"
#include "units/kit/try_pictures.h"
#include "units/numbers/kanji_numeral.h"
#include "units/numbers/number_pictures.h"
#include "units/registry.h"

namespace sora::units {

namespace su1000 {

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

int drawPlaceNumber(rt::Rng& random) { return numbers::drawn(random, 900, 100); }

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using kit::px;
using numbers::PictureStyle;
using numbers::PlaceScreen;
using platform::pf;

}  // namespace

const numbers::PlaceValueDesign kDesign = {
    .numbers = &numbers::kTo1000,
    .questionCount = questionCount,
    .stepCount = stepCount,
    .screens = {PlaceScreen::HowMany, PlaceScreen::Places, PlaceScreen::Places, PlaceScreen::Kanji,
                PlaceScreen::Sequence, PlaceScreen::LargestAndSmallest, PlaceScreen::NumberLine,
                PlaceScreen::NumberLine},
    .orders = 9,
    .clearsAtStart = true,
    .headerEveryStep = true,
    .picturePerQuestion = false,  // no shadows to 1000
    .linesRunToTheEnd = true,
    .onRight = shared::OK0,
    .keyEndsRest = true,
    .placeTable = {.x = 448, .y = 66, .heads = {{{3, "百 "}, {2, "十 "}, {7, "一"}, {}}},
                   .places = 3, .boxX = 440, .boxY = 56, .boxHeight = 116, .lineY = 110},
    .sequence = {.clearTop = 140, .firstColumn = 4, .digits = 3, .promptColor = 3,
                 .barX = 14, .barY = 228, .barHeight = 5, .barColor = 13, .perOne = 0.6f,
                 .typedY = 227, .typedHeight = 7, .typedBelowTry = 2,
                 .typedStyle = platform::LineStyle::Solid},
    .three = {.base = 100, .spread = 500, .gap = 200, .width = 3,
              .clearX2 = 319, .clearY1 = 70, .clearY2 = 239},
    .line = {.unit = 1, .textColor = 7, .width = 3},
};

namespace {

auto& screen() { return pf().screen(); }

// Outlines over a bar take the colour two below the marks on the number line.
int outlineColor() { return kit::tryColor() - 2; }

// Counting the picture, the places and the kanji numeral stay the unit's own: SU10000 asks them on
// other screens (its cards, its full-width digits).
class Run : public numbers::PlaceValueRun {
public:
  Run() : PlaceValueRun(kDesign) {}

private:
  int hundreds() const { return n / 100; }
  int tens() const { return n / 10 % 10; }

  kit::Step howMany() override;
  kit::Step places() override;
  kit::Step kanji() override;
  numbers::Sequence drawSequence(int orderA) override {
    return su1000::drawSequence(pf().rng(), level(), orderA);
  }
  kit::Answer barAnswer(int right, int col, int row, int width, int x, int y, float perOne) const;
};

// An answer whose tries that are numbers are outlined on a bar from (x, y), `perOne` pixels to one.
kit::Answer Run::barAnswer(int right, int col, int row, int width, int x, int y,
                           float perOne) const {
  kit::Answer a = answer(right, col, row, width);
  a.pictures.markTyped = [x, y, perOne](double typed) {
    screen().boxBy(x, y, px(float(typed) * perOne), 12, outlineColor());
  };
  // The places are asked one after the other on the one bar: each beside the outlines of the places
  // answered alone, the wrong tries' outlines gone. Where the bar runs through the row of the field
  // (a place's digit), its strip stops short of the field: putting it back would bring an earlier
  // try's digit back under the right one.
  const bool throughField = y <= 33 * row + 32 && y + 12 >= 33 * row;
  kit::rightTryPictureAlone(a, 0, y, throughField ? 16 * col - 1 : 639, y + 12);
  return a;
}

// --- Caption 1.

kit::Step Run::howMany() {
  eraseCells(24, 2, 10);
  eraseBox(0, 70, 639, 479);
  shared::WAKU0(34);
  n = su1000::drawHowMany(pf().rng(), level(), previous);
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
      n = su1000::drawPlaceNumber(pf().rng());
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
  n = su1000::drawPlaceNumber(pf().rng());
  printAt(7, 2, 6, numbers::kanjiNumeral(n));
  if (number() <= 2) picture(n, PictureStyle::Block);
  printAt(17, 2, 7, "を数字では→");
  numbers::drawValueBar(n, 100, 130, 5);
  return kit::Step::ask(barAnswer(n, 30, 2, 3, 100, 138, 0.5f));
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
