// SYOSU42 "小数 (2)": decimals of one place, for grade 4, going on from SYOSU41. An amount in
// decilitres read off a big cup that fills tenth by tenth or filled with the arrow keys (captions 1
// and 2), a length in centimetres read off a bar of millimetres or laid with the arrow keys (3 and
// 4), litres and decilitres, metres, centimetres and millimetres as decimals of the larger unit (5
// and 6), and decimals added and taken away as bars on a number line (7 and 8). One answer a
// question.
#include "units/decimals/Syosu42.h"

#include <algorithm>

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/decimals/cups.h"
#include "units/decimals/tenths_frame.h"
#include "units/kit/click_sound.h"
#include "units/kit/erase.h"
#include "units/kit/number_line.h"
#include "units/kit/pixels.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace syosu42 {

namespace {

using decimals::randomBelow;

// A length or an amount always has a tenths digit: a whole number becomes a tenth more.
int withTenths(int v) { return v % 10 == 0 ? v + 1 : v; }

}  // namespace

int amountOf(int caption, const Random& random) {
  switch (caption) {
    case 1:
    case 2: return randomBelow(random, 28) + 3;
    case 3: return withTenths(randomBelow(random, 44) + 3);
    case 4: return randomBelow(random, 44) + 3;
    case 5: return withTenths(randomBelow(random, 48) + 3);
    default: return withTenths(randomBelow(random, 47) + 3);
  }
}

Operands operandsOf(int caption, const Random& random) {
  Operands o;
  o.a = randomBelow(random, 70) + 1;
  o.b = randomBelow(random, (caption == 7 ? 78 : 79) - o.a) + 1;
  return o;
}

// The "0" after a "#" in the metre forms is written as it stands: d tenths of a metre read as d x 10
// centimetres.
ShownLength lengthShown(int level, int v) {
  const double w = v / 10, d = v % 10;
  if (level >= 3)
    return {w > 0 ? rt::formatUsing("# m  #0 cm は       m", {w, d}) : rt::formatUsing("     #0 cm は       m", {d}),
            "(m)"};
  return {w > 0 ? rt::formatUsing("# cm  # mm は       cm", {w, d}) : rt::formatUsing("      # mm は       cm", {d}),
          "(cm)"};
}

namespace {

using decimals::kWhiteGreyPurple;
using decimals::kWhiteMagentaPurple;
using decimals::tenths;
using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using kit::printUsingAt;
using kit::symbolAt;
using platform::LineStyle;
using platform::pf;
using rt::ExactDecimal;

auto& screen() { return pf().screen(); }

// The number line at y = 268: its ticks halves and tenths at 120 pixels a unit, or wholes and
// fifths at 60.
kit::NumberLine lineOf(double pixelsPerUnit) { return {.y = 268, .pixelsPerUnit = pixelsPerUnit}; }

// The typed amount as a dotted bar along the line, held at 9 units.
void dottedBar(double typed) {
  kit::typedBox(16, 280, 120 * std::min(typed, 9.0), 40, kWhiteMagentaPurple.now(), LineStyle::Dotted);
}

class Run : public decimals::TenthsDrill {
  const Random random = [] { return double(pf().rnd()); };
  decimals::Cup big;
  int v = 0;  // the amount asked, in tenths

  void makePictures() override { big = decimals::bigCup(decimals::BigCupLook::Labelled); }
  kit::Step step() override;

  kit::Answer cupFilling();
  kit::Answer cupByKeys();
  kit::Answer barGrowing();
  kit::Answer barByKeys();
  kit::Answer litres();
  kit::Answer lengthUnits();
  kit::Answer sum();
  kit::Answer difference();
  void startOperation();
};

kit::Step Run::step() {
  clearTopRight();
  switch (caption()) {
    case 1: return kit::Step::ask(cupFilling());
    case 2: return kit::Step::ask(cupByKeys());
    case 3: return kit::Step::ask(barGrowing());
    case 4: return kit::Step::ask(barByKeys());
    case 5: return kit::Step::ask(litres());
    case 6: return kit::Step::ask(lengthUnits());
    case 7: return kit::Step::ask(sum());
    default: return kit::Step::ask(difference());
  }
}

// Caption 1: the big cup fills, a click every half decilitre, and the pupil reads the amount; the
// typed amount as a dotted bar beside the cup.
kit::Answer Run::cupFilling() {
  kit::ClickScope click;
  eraseBox(420, 0, 478, 416);
  questionHeader();
  shared::WAKU0(18);
  v = amountOf(1, random);
  eraseCells(15, 2, 3);
  printAt(4, 2, 6, "小数では？");
  symbolAt(304, 66, 13, shared::DL0);
  screen().drawPicture(*big.empty, 460, 40);
  // A bar of more than the cup holds reaches up past its top; it stops under the header row.
  kit::Answer a = typedAnswer(15, 2, 3, tenths(v), [](double typed) {
    kit::outlineWithin(kit::kBelowHeader, 428, 387, 448, 387 - kit::px(110 * std::min(typed, 9.0)),
                       kWhiteGreyPurple.now(), LineStyle::Dotted);
  });
  for (int i = 1; i <= v; ++i) {
    decimals::showRows(*big.full, 460, 40, 347 - 11 * i, 11);
    if (i % 5 == 0) kit::playClick(7, 8);
  }
  return a;
}

// Caption 2: the big cup filled with the arrow keys to the amount asked. The screen stays from one
// question to the next; the empty cup is put back.
kit::Answer Run::cupByKeys() {
  questionHeader();
  shared::WAKU0(21);
  v = amountOf(2, random);
  decimals::drawKeyPrompt({.upDown = true, .amountCells = 7, .amountMask = "#.#  に", .signX = 320,
                           .doneColumn = 5, .doneRow = 7, .enterX = 272, .enterY = 231},
                          v);
  screen().drawPicture(*big.empty, 460, 40);
  keyPosition = 0;
  return keyAnswer(decimals::kUpTheCup, v, [this](int before, int k) {
    if (k > before) decimals::showRows(*big.full, 460, 40, 345 - 11 * k, 11);
    if (k < before) decimals::showRows(*big.empty, 460, 40, 334 - 11 * k, 11);
  });
}

// Caption 3: a bar of millimetres grows along the line, a click every second one, and the pupil
// reads its length in centimetres.
kit::Answer Run::barGrowing() {
  kit::ClickScope click;
  eraseBox(16, 280, 639, 320);
  questionHeader();
  shared::WAKU0(18);
  v = amountOf(3, random);
  printAt(4, 2, 6, "小数では？     cm");
  printAt(1, 6, 7, "0      1      2       3      4    (cm)");
  kit::drawNumberLine(lineOf(120));
  kit::Answer a = typedAnswer(15, 2, 3, tenths(v), dottedBar);
  for (int i = 0; i < v; ++i) {
    screen().boxBy(16 + 12 * i, 280, 12, 40, 3, platform::kSameAsEdge);
    if (i % 2 == 0) kit::playClick(7, 8);
  }
  return a;
}

// Caption 4: a bar laid with the arrow keys to a length in centimetres, one key a millimetre. Only
// the bar's strip is cleared; the rest is written over the question before.
kit::Answer Run::barByKeys() {
  screen().boxBy(16, 280, 622, 40, 0, platform::kSameAsEdge);
  questionHeader();
  shared::WAKU0(22);
  v = amountOf(4, random);
  decimals::drawKeyPrompt({.amountCells = 10, .amountMask = "#.# cm に", .doneColumn = 6, .doneRow = 10,
                           .enterX = 288, .enterY = 330},
                          v);
  printAt(1, 6, 7, "0      1       2      3       4    (cm)");
  kit::drawNumberLine(lineOf(120));
  keyPosition = 0;
  return keyAnswer(decimals::kAlongTheLine, v, decimals::moveBar);
}

// The top of captions 5 to 8: the question row cleared, the window from x = `left`.
void clearOperationScreen(int left, int width) {
  eraseCells(4, 2, 30);
  screen().boxBy(left, 0, width, 479, 0, platform::kSameAsEdge);
}

// Caption 5: litres and decilitres (or decilitres alone) as litres, beside a bar on the line.
kit::Answer Run::litres() {
  clearOperationScreen(16, 622);
  questionHeader();
  shared::WAKU0(34);
  v = amountOf(5, random);
  const int w = v / 10, d = v % 10;
  auto& s = screen();
  if (level() >= 3) {
    printUsingAt(6, 2, 6, "   ##    は", {double(v)});
    symbolAt(192, 66, 13, shared::DL0);
  } else if (w != 0) {
    printAt(6, 2, 6, rt::printItem(float(w)));
    symbolAt(144, 66, 13, shared::LL0);
    printAt(10, 2, 6, rt::printItem(float(d)));
    symbolAt(208, 66, 13, shared::DL0);
    printAt(18, 2, 6, "は");
  } else {
    printUsingAt(6, 2, 6, "   #    は", {double(d)});
    symbolAt(192, 66, 13, shared::DL0);
  }
  printAt(1, 6, 7, "0      1       2      3       4    ( )");
  symbolAt(590, 198, 15, shared::LL0);
  kit::drawNumberLine(lineOf(120));
  kit::Answer a = typedAnswer(22, 2, 3, tenths(v), dottedBar);
  s.boxBy(16, 280, 12 * v, 40, 3, platform::kSameAsEdge);
  symbolAt(416, 66, 13, shared::LL0);
  return a;
}

// Caption 6: a length in two units as a decimal of the larger one, beside a bar on the line.
kit::Answer Run::lengthUnits() {
  clearOperationScreen(8, 639);
  questionHeader();
  shared::WAKU0(34);
  v = amountOf(6, random);
  const ShownLength shown = lengthShown(level(), v);
  printAt(6, 2, 6, shown.text);
  printAt(1, 6, 7, "0      1       2      3       4 ");
  printAt(35, 6, 7, shown.unit);
  kit::drawNumberLine(lineOf(120));
  kit::Answer a = typedAnswer(22, 2, 3, tenths(v), dottedBar);
  screen().boxBy(16, 280, 12 * v, 40, 3, platform::kSameAsEdge);
  return a;
}

void Run::startOperation() {
  clearOperationScreen(8, 639);
  questionHeader();
  shared::WAKU0(34);
}

// Caption 7: two decimals added, their bars end to end over the line from 0 to 10; the typed sum as
// a dotted box along them.
kit::Answer Run::sum() {
  startOperation();
  const Operands o = operandsOf(7, random);
  printUsingAt(8, 2, 6, "#.# + #.# =", {o.a / 10.0, o.b / 10.0});
  printAt(1, 6, 7, "0  1   2   3   4  5   6   7   8  9  10");
  kit::drawNumberLine(lineOf(60));
  kit::Answer a = typedAnswer(22, 2, 3, tenths(o.a + o.b), [](double typed) {
    kit::typedBox(16, 280, 60 * std::min(typed, 11.0), 40, kWhiteMagentaPurple.now(), LineStyle::Dotted);
  });
  screen().boxBy(16, 280, 6 * o.a, 40, 3, platform::kSameAsEdge);
  screen().boxBy(16 + 6 * o.a, 320, 6 * o.b, -40, 9, platform::kSameAsEdge);
  return a;
}

// Caption 8: a decimal taken from another, the first number's bar over the bar taken away; the
// typed difference as a dotted box after the second bar.
kit::Answer Run::difference() {
  startOperation();
  const Operands o = operandsOf(8, random);
  printUsingAt(8, 2, 6, "#.# - #.# =", {(o.a + o.b) / 10.0, o.b / 10.0});
  printAt(1, 5, 7, "0  1   2   3   4  5   6   7   8  9  10");
  kit::drawNumberLine(lineOf(60));
  const int x = 16 + 6 * o.b;
  kit::Answer a = typedAnswer(22, 2, 3, tenths(o.a), [x](double typed) {
    // A difference too large for the line after the second bar runs to the window's edge.
    const int end = kit::px(x + 60 * std::min(typed, 11.0));
    kit::outlineWithin(kit::Room{}, x + 2, 320, end, 340, kWhiteMagentaPurple.now(), LineStyle::Dotted);
  });
  screen().boxBy(16, 280, 6 * (o.a + o.b), 20, 3, platform::kSameAsEdge);
  screen().boxBy(16, 320, 6 * o.b, 20, 9, platform::kSameAsEdge);
  return a;
}

}  // namespace
}  // namespace syosu42

const UnitInfo SYOSU42_INFO = {
    .code = "SYOSU42",
    .slot = 72,
    .title = "   小    数　　(2)",
    .captions = {"[1] ○デシリットル -----", "[2] ど れ だ け ？ -----", "[3] ○ セ ン チ ？ -----",
                 "[4] 長  さ  は  ？ -----", "[5] か さ の 単 位 -----", "[6] 長 さ の 単 位 -----",
                 "[7] 小数の たし算  -----", "[8] 小数の ひき算  -----"},
    .mode = "",
    .helpTopic = "小   数"};

void SYOSU42T() { describe(SYOSU42_INFO); }

void SYOSU42M() { syosu42::Run().run(); }

}  // namespace sora::units
