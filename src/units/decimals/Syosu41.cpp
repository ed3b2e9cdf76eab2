// SYOSU41 "小数 (1)": decimals of one place as counts of tenths, for grade 4. Decilitre cups
// (captions 1 to 4): small cups fill tenth by tenth and pour into a big cup or onto a number line,
// and the pupil reads the amount as a decimal, sets it with the arrow keys, and splits it into whole
// decilitres and tenths or counts its tenths. A number line (captions 5 to 8): the decimal a marker
// points at, a marker moved to a decimal, the blank member of a sequence, the largest and smallest
// of five decimals. Each question asks two things; after the second the tenths are counted out
// under the line, a click each.
#include "units/decimals/Syosu41.h"

#include <QRect>
#include <algorithm>
#include <memory>
#include <string>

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

namespace syosu41 {

namespace {

using decimals::randomBelow;
constexpr int kEveryone = 77;

}  // namespace

int questionValue(int caption, int q, int pupil, const Random& random) {
  if (q == 1 && pupil == kEveryone && (caption == 1 || caption == 2)) return caption == 1 ? 26 : 24;
  const auto draw = [&]() -> int {
    switch (caption) {
      case 1: return randomBelow(random, 30) + 10;
      case 2: return randomBelow(random, 25 - q) + 6;
      case 3: return randomBelow(random, 14) + 11;
      case 4: return randomBelow(random, 44) + 3;
      default: return randomBelow(random, 41) + 8;
    }
  };
  return decimals::questionValue(draw);
}

Sequence sequenceOf(int level, int q, int orderA, const Random& random) {
  constexpr int kSteps[] = {1, -1, 2, -2};
  Sequence s;
  s.step = kSteps[level - 1];
  s.blank = orderA % 5 + 1;
  s.start = randomBelow(random, 30) + 10 + q;
  return s;
}

std::array<int, 5> fiveValues(const Random& random) {
  std::array<int, 5> a{};
  a[0] = randomBelow(random, 11) + 5;
  for (size_t i = 1; i < a.size(); ++i) a[i] = a[i - 1] + randomBelow(random, (49 - a[i - 1]) / 2.0) + 1;
  return a;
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

// The number lines: 120 pixels a unit, the typed values placed on it in units or in tenths.
kit::NumberLine lineAt(int y, bool digits, int spans = 5) {
  return {.y = y, .spans = spans, .pixelsPerUnit = 120, .wholeTicks = digits, .digits = digits};
}
kit::NumberLine inTenths(kit::NumberLine line) {
  line.pixelsPerUnit = 12;
  return line;
}

// The value marker: a triangle in colour 3 edged in 15, its tip at tenth v of a line from x0.
// Caption 7's values run past the line's end, where a marker reaches beyond the window: what lies
// within it stands.
void valueMarker(int x0, int tipY, int v) {
  const int x = x0 + 12 * v;
  kit::polygonWithin(kit::Room{}, {{x, tipY}, {x - 14, tipY + 32}, {x + 14, tipY + 32}}, 15, 3);
}

// The typed value as a dotted upright on the line's scale.
void typedMark(const kit::NumberLine& line, double typed, int color) {
  const int x = line.x(typed);
  screen().line(x, 210, x, 250, color, LineStyle::Dotted);
}

// The tenths counted out under the line from x = 16, a box and a click each; a count past the
// window's width keeps its clicks, its boxes cut at the window's edge.
// Where each caption draws the outlines of the typed values: the level lines across the big cup
// (2), the uprights on the line's scale (3 to 6), the boxes along the line (7) and around the bars
// (8). Caption 1's second step erases its amount line itself.
QRect outlineBand(int caption) {
  switch (caption) {
    case 1: return {};
    case 2: return {460, 40, 140, 350};
    case 7: return {0, 270, 640, 41};
    case 8: return {0, 300, 640, 121};
    default: return {0, 210, 640, 41};
  }
}

void countOut(int v, int y) {
  {
    kit::ClickScope click;
    constexpr int kRight = kit::Room{}.right;
    for (int i = 0; i < v; ++i) {
      const int x = 16 + 12 * i;
      if (x <= kRight) screen().box(x, y, std::min(x + 12, kRight), y + 20, 15, 10);
      kit::playClick(6, 8);
    }
  }
  shared::TIMER0(8);
}

class Run : public decimals::TenthsDrill {
public:
  Run() { clearsHintAfterTyping = true; }

private:
  // The steps of a question: the first and the second ask, the last shows what was asked.
  static constexpr int kSteps = 3, kFirst = 3, kClosing = 1;

  const Random random = [] { return double(pf().rnd()); };
  decimals::Cup big, small;
  int v = 0;  // the question value, in tenths
  int w() const { return v / 10; }
  Sequence sequence;
  std::array<int, 5> five{};

  void makePictures() override;
  int stepsPerQuestion() const override { return kSteps; }
  kit::Step step() override;
  kit::Answer askStep(bool first);
  void closeQuestion();

  // The band of the outlines as the first step drew it, put back as the second asks, so that the
  // outlines of the first step's misses do not stand beside the second's tries.
  std::unique_ptr<platform::Picture> band_;
  QRect bandAt_;
  void keepOutlineBand();
  void putBackOutlineBand() const;

  kit::Answer cupsInTenths(bool first);
  kit::Answer cupsByKeys(bool first);
  kit::Answer pouredOntoLine(bool first);
  kit::Answer barByKeys(bool first);
  kit::Answer markerRead(bool first);
  kit::Answer markerByKeys(bool first);
  kit::Answer blankMember(bool first);
  kit::Answer largestAndSmallest(bool first);

  void smallCupDisplay();
  void pourIntoBigCup();
  void pourOntoLine();
  void drawBars() const;
  void drawPointer(int k) const;
};

void Run::makePictures() {
  big = decimals::bigCup(decimals::BigCupLook::Narrow);
  small = decimals::smallCup();
}

kit::Step Run::step() {
  if (stepsLeft() == kClosing) {
    closeQuestion();
    return kit::Step::endQuestion();
  }
  clearTopRight();
  const bool first = stepsLeft() == kFirst;
  if (!first) putBackOutlineBand();
  kit::Answer a = askStep(first);
  if (first) keepOutlineBand();
  return kit::Step::ask(a);
}

kit::Answer Run::askStep(bool first) {
  switch (caption()) {
    case 1: return cupsInTenths(first);
    case 2: return cupsByKeys(first);
    case 3: return pouredOntoLine(first);
    case 4: return barByKeys(first);
    case 5: return markerRead(first);
    case 6: return markerByKeys(first);
    case 7: return blankMember(first);
    default: return largestAndSmallest(first);
  }
}

void Run::keepOutlineBand() {
  bandAt_ = outlineBand(caption());
  band_.reset();
  if (bandAt_.isEmpty()) return;
  band_ = screen().newPicture(bandAt_.width(), bandAt_.height());
  band_->drawPicture(screen(), 0, 0, bandAt_.x(), bandAt_.y(), bandAt_.width(), bandAt_.height());
}

void Run::putBackOutlineBand() const {
  if (band_) screen().drawPicture(*band_, bandAt_.x(), bandAt_.y());
}

// After the second answer: the tenths counted out under the line, or caption 8's bars.
void Run::closeQuestion() {
  switch (caption()) {
    case 4:
    case 5:
    case 6: countOut(v, 220); break;
    case 7: countOut(v, 280); break;
    case 8:
      drawBars();
      shared::TIMER0(8);
      break;
    default: break;
  }
}

// --- Captions 1 to 4: decilitre cups.

// The small cups of v tenths, at (40 + 100 j, 220): the full ones a click each, then the next one
// filling tenth by tenth without a sound, and a click when it has.
void Run::smallCupDisplay() {
  kit::ClickScope click;
  for (int j = 1; j <= w(); ++j) {
    screen().drawPicture(*small.full, 40 + 100 * (j - 1), 220);
    kit::playClick(6, 9);
  }
  if (w() >= 1) pf().wait(10);
  const int x = 40 + 100 * w();
  screen().drawPicture(*small.empty, x, 220);
  if (v % 10 == 0) return;
  for (int t = 1; t <= v % 10; ++t) decimals::showRows(*small.full, x, 220, 120 - 12 * t, 12 * t);
  kit::playClick(6, 8);
  pf().wait(10);
}

// The small cups empty into the big cup at (460, 40) a tenth and a click at a time, each from the
// top of its water.
void Run::pourIntoBigCup() {
  kit::ClickScope click;
  for (int i = 0; i < v; ++i) {
    const int c = i / 10;
    int t = i % 10;
    if (c + 1 > w()) t += 10 - v % 10;
    decimals::showRows(*small.empty, 40 + 100 * c, 220, 0, 12 * (t + 1));
    decimals::showRows(*big.full, 460, 40, 334 - 11 * i, 11);
    kit::playClick(7, 8);
  }
}

// The big cup at (500, 40) holding v tenths empties onto the number line a tenth at a time, a click
// every second tenth.
void Run::pourOntoLine() {
  kit::ClickScope click;
  screen().drawPicture(*big.empty, 500, 40);
  decimals::showRows(*big.full, 500, 40, 345 - 11 * v, 11 * v);
  shared::TIMER0(5);
  for (int i = 0; i < v; ++i) {
    screen().boxBy(16 + 12 * i, 280, 12, 40, 3, platform::kSameAsEdge);
    decimals::showRows(*big.empty, 500, 40, 345 - 11 * v, 11 * (i + 1));
    if (i % 2 == 0) kit::playClick(7, 8);
  }
}

// Caption 1: how much the cups hold as a decimal, then as whole decilitres and tenths; the typed
// amount as a box on the amount line under the cups, 100 pixels a decilitre.
kit::Answer Run::cupsInTenths(bool first) {
  auto& s = screen();
  kit::Answer a;
  if (first) {
    eraseBox(0, 0, 639, 479);
    questionHeader();
    shared::vars().SYMBOL_COLOR = 13;
    shared::WAKU0(20);
    v = questionValue(1, number(), shared::vars().PUPIL_NO, random);
    eraseCells(4, 2, 20);
    printAt(4, 2, 6, "小数では？       ");
    symbolAt(320, 66, 13, shared::DL0);
    a = typedAnswer(15, 2, 4, tenths(v), {});
    s.boxBy(40, 390, 10 * v, 1, 3);
    smallCupDisplay();
  } else {
    eraseCells(4, 2, 20);
    printUsingAt(4, 2, 6, "#.#  は #  と", {v / 10.0, double(w())});
    for (int x : {112, 208, 352}) symbolAt(x, 66, 13, shared::DL0);
    a = typedAnswer(18, 2, 3, tenths(v % 10), {});
    s.boxBy(40, 380, 600, 20, 0, platform::kSameAsEdge);
    s.boxBy(40 + 100 * w(), 390, 10 * (v % 10), 1, 3);
  }
  const int from = first ? 40 : 40 + 100 * w();
  a.pictures.markTyped = [from](double typed) {
    kit::typedBox(from, 380, 100 * std::min(typed, 9.0), 20, kWhiteGreyPurple.now(), LineStyle::Dotted);
  };
  return a;
}

// The pointer beside the big cup at k tenths, in colour 11, on a cleared strip.
void Run::drawPointer(int k) const {
  screen().boxBy(456, 416, -20, -400, 0, platform::kSameAsEdge);
  screen().polyline({{456, 387 - 11 * k}, {436, 372 - 11 * k}, {436, 402 - 11 * k}}, 11, true);
}

// Caption 2: the pointer moved up the big cup to the amount of the small cups, then the amount
// poured and its tenths counted; the typed amount as a level line across the big cup.
kit::Answer Run::cupsByKeys(bool first) {
  kit::Answer a;
  if (first) {
    eraseBox(0, 0, 639, 479);
    questionHeader();
    shared::WAKU0(21);
    v = questionValue(2, number(), shared::vars().PUPIL_NO, random);
    decimals::drawKeyPrompt({.upDown = true, .amountCells = 7, .amountMask = "#.#  に", .signX = 320,
                             .doneColumn = 5, .doneRow = 4, .enterX = 272, .enterY = 132},
                            v);
    screen().drawPicture(*big.empty, 460, 40);
    smallCupDisplay();
    keyPosition = 0;
    a = keyAnswer(decimals::kUpTheCup, v, [this](int, int k) { drawPointer(k); },
                  [this] { drawPointer(keyPosition); });
  } else {
    pourIntoBigCup();
    eraseCells(4, 2, 20);
    printUsingAt(4, 2, 6, "#.#  は 0.1  が    こ", {v / 10.0});
    for (int x : {112, 240}) symbolAt(x, 66, 13, shared::DL0);
    a = typedAnswer(20, 2, 3, ExactDecimal(v), {});
    a.shown.clear();
    a.play.showsNoAnswer = "a position given up shows まちがい";
  }
  a.pictures.markTyped = [](double typed) {
    const int y = kit::px(386 - 11 * typed);
    screen().line(460, y, 540, y, kWhiteGreyPurple.now(), LineStyle::Dotted);
  };
  return a;
}

// Caption 3: the big cup poured onto the number line, read as a decimal, then split into whole
// decilitres and tenths.
kit::Answer Run::pouredOntoLine(bool first) {
  const kit::NumberLine line = lineAt(268, false, 3);
  kit::Answer a;
  if (first) {
    eraseBox(0, 0, 639, 479);
    questionHeader();
    shared::WAKU0(21);
    v = questionValue(3, number(), shared::vars().PUPIL_NO, random);
    printAt(5, 2, 6, "小数では？     ");
    symbolAt(320, 66, 13, shared::DL0);
    printAt(1, 5, 7, "0      1      2       3 (  )");
    symbolAt(416, 165, 15, shared::DL0);
    kit::drawNumberLine(line);
    a = typedAnswer(16, 2, 3, tenths(v), [line](double typed) {
      typedMark(line, typed, kWhiteMagentaPurple.now());
    });
    pourOntoLine();
    return a;
  }
  eraseCells(5, 2, 20);
  printUsingAt(5, 2, 6, "#.#  は #  と     ", {v / 10.0, double(w())});
  for (int x : {128, 224, 368}) symbolAt(x, 66, 13, shared::DL0);
  a = typedAnswer(19, 2, 3, tenths(v % 10), [x = 16 + 120 * w()](double typed) {
    const int misses = int(shared::vars().MISS_COUNT);
    kit::typedBox(x, 244, 120 * typed, -26 + 4 * misses, kWhiteMagentaPurple.now());
  });
  screen().boxBy(40, 380, 400, 20, 0, platform::kSameAsEdge);
  screen().boxBy(40 + 100 * w(), 390, 10 * (v % 10), 1, 3);
  return a;
}

// Caption 4: a bar of tenths laid along the number line with the arrow keys, then its tenths
// counted; the typed count as a mark on the line.
kit::Answer Run::barByKeys(bool first) {
  const kit::NumberLine line = inTenths(lineAt(268, false));
  const auto mark = [line](double typed) { typedMark(line, typed, kWhiteMagentaPurple.now()); };
  kit::Answer a;
  if (first) {
    eraseBox(0, 0, 639, 479);
    questionHeader();
    shared::WAKU0(22);
    v = questionValue(4, number(), shared::vars().PUPIL_NO, random);
    // The Enter key takes the colour of the decilitre sign before it.
    decimals::drawKeyPrompt({.amountCells = 10, .amountMask = "#.#    に", .signX = 352, .doneColumn = 6,
                             .doneRow = 10, .enterX = 288, .enterY = 330, .enterColor = 9},
                            v);
    printAt(1, 5, 7, "0      1      2       3      4    (  )");
    symbolAt(576, 165, 15, shared::DL0);
    kit::drawNumberLine(line);
    keyPosition = 0;
    a = keyAnswer(decimals::kAlongTheLine, v, decimals::moveBar);
  } else {
    eraseCells(4, 2, 22);
    printUsingAt(4, 2, 6, "#.#  は 0.1  が     こ", {v / 10.0});
    for (int x : {112, 240}) symbolAt(x, 66, 13, shared::DL0);
    a = typedAnswer(20, 2, 3, ExactDecimal(v), {});
    a.shown.clear();
    a.play.showsNoAnswer = "a position given up shows まちがい";
  }
  a.pictures.markTyped = mark;
  return a;
}

// --- Captions 5 to 8: the number line.

// Caption 5: the decimal the marker points at, then its tenths.
kit::Answer Run::markerRead(bool first) {
  const kit::NumberLine line = lineAt(268, true);
  if (first) {
    eraseBox(8, 0, 647, 479);
    questionHeader();
    shared::WAKU0(18);
    v = questionValue(5, number(), shared::vars().PUPIL_NO, random);
    valueMarker(8, 64, 7);
    printAt(7, 2, 6, "の小数は");
    kit::drawNumberLine(line);
    valueMarker(16, 280, v);
    return typedAnswer(16, 2, 3, tenths(v), [line](double typed) {
      typedMark(line, typed, kWhiteMagentaPurple.now());
    });
  }
  shared::WAKU0(33);
  eraseCells(20, 2, 16);
  printAt(20, 2, 6, "⇒ 0.1が     こ分");
  return typedAnswer(29, 2, 3, ExactDecimal(v), [line = inTenths(line)](double typed) {
    typedMark(line, typed, kWhiteMagentaPurple.now());
  });
}

// Caption 6: the marker moved to a decimal with the arrow keys, then its tenths.
kit::Answer Run::markerByKeys(bool first) {
  const kit::NumberLine line = inTenths(lineAt(268, true));
  const auto mark = [line](double typed) { typedMark(line, typed, kWhiteMagentaPurple.now()); };
  if (first) {
    eraseBox(0, 0, 639, 479);
    questionHeader();
    shared::WAKU0(22);
    v = questionValue(6, number(), shared::vars().PUPIL_NO, random);
    decimals::drawKeyPrompt({.arrowX = 80, .textColumn = 11, .amountCells = 10, .amountMask = "#.# に",
                             .doneColumn = 6, .doneRow = 10, .doneColor = 7, .enterX = 288, .enterY = 330},
                            v);
    kit::drawNumberLine(line);
    keyPosition = 0;
    valueMarker(16, 280, 0);
    kit::Answer a = keyAnswer(decimals::kAlongTheLine, v, [](int, int k) {
      screen().boxBy(0, 280, 640, 40, 0, platform::kSameAsEdge);
      valueMarker(16, 280, k);
    });
    a.shown = decimals::givenUpAnswer(ExactDecimal(v));
    a.pictures.markTyped = mark;
    return a;
  }
  eraseCells(4, 2, 22);
  printUsingAt(4, 2, 6, " #.#は 0.1が     こ分", {v / 10.0});
  return typedAnswer(17, 2, 3, ExactDecimal(v), mark);
}

// Caption 7: the blank member of a sequence of decimals marked on the line, then its tenths; the
// typed value as a box along the line.
kit::Answer Run::blankMember(bool first) {
  const auto outline = [](double pixelsPerUnit) {
    return [pixelsPerUnit](double typed) {
      kit::typedBox(16, 270, std::min(pixelsPerUnit * typed, 700.0), 40, kWhiteMagentaPurple.now(),
                    LineStyle::Dotted);
    };
  };
  if (!first) {
    eraseCells(11, 2, 22);
    printAt(11, 2, 6, " 0.1が     こ分");
    return typedAnswer(18, 2, 3, ExactDecimal(v), outline(12));
  }
  auto& s = screen();
  eraseBox(0, 0, 638, 422);
  shared::WAKU0(0);
  questionHeader();
  s.color(6);
  s.boxBy(80, 66, 46, 32, 3);
  printAt(6, 2, 6, " 　は いくつ");
  kit::drawNumberLine(lineAt(330, true));
  for (int i = 0; i <= 5; ++i) {
    s.boxBy(50 + 96 * i, 156, 72, 48, 3);
    s.line(122 + 96 * i, 184, 146 + 96 * i, 184, 3, LineStyle::Dotted);
  }
  sequence = sequenceOf(level(), number(), shared::vars().ORDER_A[size_t(number())], random);
  for (int i = 0; i <= 5; ++i) {
    const int f = sequence.at(i);
    if (i == sequence.blank)
      printAt(4 + 6 * i, 5, 7, " ?");
    else
      printUsingAt(4 + 6 * i, 5, 7, "#.#", {f / 10.0});
    valueMarker(16, 340, f);
  }
  v = sequence.at(sequence.blank);
  return typedAnswer(4 + 6 * sequence.blank, 5, 3, tenths(v), outline(120));
}

// Caption 8's bars: the five values in rising order, one under the other on the line's scale.
void Run::drawBars() const {
  for (int i = 1; i <= 5; ++i)
    screen().boxBy(16, 280 + 24 * i, 12 * five[size_t(i - 1)], 16, 10, platform::kSameAsEdge);
}

// Caption 8: the largest of five decimals, then the smallest; the typed value as a box around the
// bars, which the first question shows from the start.
kit::Answer Run::largestAndSmallest(bool first) {
  const auto outline = [](double typed) {
    kit::typedBox(16, 300, 120 * std::min(typed, 6.0), 120, kWhiteMagentaPurple.now(), LineStyle::Dotted);
  };
  if (!first) {
    eraseCells(33, 0, 20);
    printAt(7, 6, 7, "一ばん 小さい数は → ");
    return typedAnswer(30, 6, 4, tenths(five[0]), outline);
  }
  eraseBox(0, 140, 638, 478);
  five = fiveValues(random);
  shared::RND0(5);
  eraseCells(6, 2, 38);
  auto& s = screen();
  s.color(6);
  s.locate(6, 2);
  for (size_t i = 1; i <= 5; ++i)
    s.printUsing("#.#   ", {five[size_t(shared::vars().ORDER_A[i] - 1)] / 10.0});
  printAt(7, 4, 7, "一ばん 大きい数は →");
  shared::WAKU0(0);
  questionHeader();
  kit::NumberLine line = lineAt(297, false);
  line.wholeTicks = true;
  kit::drawNumberLine(line);
  if (number() == 1) drawBars();
  return typedAnswer(30, 4, 4, tenths(five[4]), outline);
}

}  // namespace
}  // namespace syosu41

const UnitInfo SYOSU41_INFO = {
    .code = "SYOSU41",
    .slot = 71,
    .title = "   小    数　　(1)",
    .captions = {"[1] はしたの表し方 -----", "[2] ど れ だ け ？ -----", "[3] 何デシリットル -----",
                 "[4] ○デシリットルに ---", "[5] 数 直 線 -----------", "[6] ○ の 位 は --------",
                 "[7] □に入る数は -------", "[8] 小数の大小 ---------"},
    .mode = "",
    .helpTopic = "小   数"};

void SYOSU41T() { describe(SYOSU41_INFO); }

void SYOSU41M() { syosu41::Run().run(); }

}  // namespace sora::units
