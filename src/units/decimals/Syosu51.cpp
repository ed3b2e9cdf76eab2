// SYOSU51 "小数のたし算ひき算": decimals to thousandths, for grade 5. Water in litre and decilitre
// measures read in litres (caption 1); a length changed between a larger and a smaller unit beside
// a bar (2 and 3); the digit in a decimal place and how many tenths, hundredths and thousandths make
// a number, beside blocks of unit cubes (4 and 5); ten and a hundred times a number and its tenth
// and hundredth (6); written addition and subtraction of two-place decimals typed from the lowest
// place, beside bars on a number line (7 and 8). A wrong answer is told "大きい" or "小さい".
#include "units/decimals/Syosu51.h"

#include <QPoint>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/decimals/cups.h"
#include "units/kit/click_sound.h"
#include "units/kit/column_form.h"
#include "units/kit/decimal_answer.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/pixels.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace syosu51 {

using decimals::randomBelow;
using rt::ExactDecimal;

namespace {

// The largest first number whose sum fits the line to 7 with a second number of at least 0.11.
constexpr int kLargestFirst = 689;

int at(const Orders& order, int i) { return order[size_t(i)]; }

}  // namespace

int stepCount(int caption, int level) {
  if (caption == 5) return level <= 2 ? 3 : 4;
  if (caption == 6) return level <= 2 ? 2 : 4;
  return 1;
}

ExactDecimal Water::litres() const { return ExactDecimal(10 * decilitres + hundredths, 2); }

Water waterOf(double r, int b) { return {int(rt::intFloor(r * 50)) + 11, b}; }

LengthQuestion lengthQuestion(int caption, int level, const Orders& A, const Orders& B, const Orders& C,
                              int q) {
  struct Units {
    const char* larger;
    const char* smaller;
    int places;  // of the factor between them: 10, 100, 1000
  };
  constexpr Units kUnits[] = {{"cm", "mm", 1}, {"m", "cm", 2}, {"m", "mm", 3}, {"km", "m", 3}};
  const int u = 100 * at(A, q + 1) * at(C, q) + at(A, q) * at(B, q);
  const int v = level == 1 ? u % 800 + 111 : level == 2 ? u : 10 * u + at(B, q);
  const Units& units = kUnits[level - 1];
  const ExactDecimal smaller(v), larger(v, units.places);
  if (caption == 2) return {larger, units.larger, units.smaller, smaller};
  return {smaller, units.smaller, units.larger, larger};
}

int threeDigits(const Orders& A, const Orders& B, const Orders& C, int q) {
  return 100 * at(A, q) + 10 * at(C, q) + at(B, q);
}

int placeAsked(const Orders& A, int q) { return at(A, q + 1) % 3 + 1; }

PlaceForm placeFormOf(int level, const Orders& B, int q) {
  const int form = level <= 3 ? level - 1 : at(B, q + 1) % 3;
  return form == 0 ? PlaceForm::Fraction : form == 1 ? PlaceForm::Decimal : PlaceForm::Ordinal;
}

ExactDecimal placeCount(int step, int w) {
  switch (step) {
    case 0: return w / 100;
    case 1: return w / 10 % 10;
    case 2: return w % 10;
    default: return w;
  }
}

ExactDecimal shifted(int step, int w) {
  const ExactDecimal x(w, 2);
  constexpr int kPlaces[] = {-1, 1, -2, 2};  // x 10, x 1/10, x 100, x 1/100
  return x * ExactDecimal(1, kPlaces[step]);
}

Sum sumOf(const Random& random) {
  Sum s;
  do {
    s.first = randomBelow(random, 600) + 111;
  } while (s.first > kLargestFirst);
  s.second = randomBelow(random, 690 - s.first) + 11;
  return s;
}

std::string hundredthsText(int hundredths) {
  const int cents = hundredths % 100;
  return rt::toFullWidth(rt::numText(float(hundredths / 100)) + "." + (cents < 10 ? "0" : "") +
                         std::to_string(cents));
}

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using kit::symbolAt;
using platform::LineStyle;
using platform::pf;

constexpr int kPauseAfterRight = 30;  // hundredths, a plain wait
constexpr int kHintColor = 6;

auto& screen() { return pf().screen(); }
shared::SharedVars& vars() { return shared::vars(); }

// --- Blocks of unit cubes in oblique view: 16 pixels a cube across and up, 8 to the right and up
// for each cube of depth, at the front-bottom-right corner (x0, y0).

struct Block {
  int a = 1, b = 1, c = 1;  // wide, high, deep
};

std::vector<QPoint> blockOutline(const Block& k, int x0, int y0) {
  const int w = 16 * k.a, h = 16 * k.b, d = 8 * k.c;
  return {{x0, y0}, {x0 - w, y0}, {x0 - w, y0 - h}, {x0 - w + d, y0 - h - d}, {x0 + d, y0 - h - d}, {x0 + d, y0 - d}};
}

std::vector<QPoint> innerEdges(const Block& k, int x0, int y0) {
  const int w = 16 * k.a, h = 16 * k.b, d = 8 * k.c;
  return {{x0, y0}, {x0, y0 - h}, {x0 + d, y0 - h - d}, {x0, y0 - h}, {x0 - w, y0 - h}};
}

void drawOutline(const Block& k, int x0, int y0, int color) {
  screen().polyline(blockOutline(k, x0, y0), color, true);
  screen().polyline(innerEdges(k, x0, y0), color);
}

// Filled in colour 3, every cube outlined on the three faces that show.
void drawSolid(const Block& k, int x0, int y0, int color) {
  auto& s = screen();
  s.polygon(blockOutline(k, x0, y0), color, 3);
  s.polyline(innerEdges(k, x0, y0), color);
  const int top = y0 - 16 * k.b;
  const auto by = [&s](int x, int y, int dx, int dy) { s.line(x, y, x + dx, y + dy, 14); };
  for (int i = 1; i < k.a; ++i) {
    by(x0 - 16 * i, top, 8 * k.c, -8 * k.c);
    by(x0 - 16 * i, top, 0, 16 * k.b);
  }
  for (int i = 1; i < k.c; ++i) {
    by(x0 + 8 * i, top - 8 * i, -16 * k.a, 0);
    by(x0 + 8 * i, top - 8 * i, 0, 16 * k.b);
  }
  for (int i = 1; i < k.b; ++i) {
    by(x0, y0 - 16 * i, -16 * k.a, 0);
    by(x0, y0 - 16 * i, 8 * k.c, -8 * k.c);
  }
}

// 0.xyz as blocks: x layers of the whole cube, y rods of a layer, z cubes of a rod, each within the
// outline of its whole.
void drawBlocks(int tenths, int hundredths, int thousandths) {
  screen().line(100, 160, 100, 320, 14, LineStyle::Dotted);
  drawSolid({10, tenths, 10}, 180, 400, 14);
  drawOutline({10, 10, 10}, 180, 400, 15);
  shared::PI0();
  drawSolid({hundredths, 1, 10}, 420, 400, 14);
  drawOutline({10, 1, 10}, 420, 400, 15);
  shared::PI0();
  drawSolid({1, 1, thousandths}, 500, 400, 14);
  drawOutline({1, 1, 10}, 500, 400, 15);
  pf().beep();
}

class Run : public kit::Drill {
private:
  const Random random = [] { return double(pf().rnd()); };
  decimals::Cup litre, decilitre;
  Orders A{}, B{}, C{};
  int w = 0;  // the three digits of captions 4 to 6
  Sum sum;

  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  int stepNow() const { return steps() - stepsLeft(); }

  void setUp() override;
  void header() const override {}
  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;

  void questionHeader() const { shared::NO0(exercise().index, level(), number(), count()); }
  kit::Answer answerAt(const ExactDecimal& right, int col, int row, int width) const;
  kit::Answer writtenAnswer(const ExactDecimal& right) const;

  kit::Answer water();
  kit::Answer length();
  kit::Answer placeDigit();
  kit::Answer placeCounts();
  kit::Answer tenfold();
  kit::Answer writtenSum();
  void startPlaceScreen() const;
  void drawSumLine() const;
};

void Run::setUp() {
  litre = decimals::smallCup();
  decilitre = decimals::tube();
  setQuestionCount(questionCount(exercise().number));
  setSteps(stepCount(caption(), level()));
  shared::RND0(9);
  A = vars().ORDER_A;
  B = vars().ORDER_B;
  C = vars().ORDER_C;
}

kit::Step Run::step() {
  eraseCells(20, 0, 20);
  switch (caption()) {
    case 1: return kit::Step::ask(water());
    case 2:
    case 3: return kit::Step::ask(length());
    case 4: return kit::Step::ask(placeDigit());
    case 5: return kit::Step::ask(placeCounts());
    case 6: return kit::Step::ask(tenfold());
    default: return kit::Step::ask(writtenSum());
  }
}

void Run::afterQuestion(kit::Outcome outcome) {
  if (outcome == kit::Outcome::Right) pf().wait(kPauseAfterRight);
}

// The answer at a numeric field, judged in ten-thousandths; at the give-up "答は" and the answer.
kit::Answer Run::answerAt(const ExactDecimal& right, int col, int row, int width) const {
  kit::Answer a = kit::decimalAnswer(right, {kit::kTenThousandths, kit::SizeBy::Value, kHintColor});
  a.read = kit::numberField(col, row, width).before([] { screen().color(6); });
  a.shown = rt::numText(float(right.toDouble()));
  a.marks.beforeGiveUp = [] {
    vars().HINT_MODE = 0;
    shared::CLE0();
    screen().color(int(vars().SYMBOL_COLOR));
  };
  return a;
}

// The answer of a written sum: full-width digits typed from the lowest place under the columns of
// the numbers, judged in hundredths.
kit::Answer Run::writtenAnswer(const ExactDecimal& right) const {
  kit::Answer a = answerAt(right, 22, 5, 6);
  kit::judgeWithin(a, kit::kHundredths, right);
  a.read = kit::fieldReader({kit::Entry::FullLowestFirst, 22, 5, 6}).before([] { screen().color(6); });
  return a;
}

// --- Caption 1: whole litres in full measures that overlap, the decilitres in a litre measure and
// the hundredths in a decilitre measure, each filling with a click.
kit::Answer Run::water() {
  kit::ClickScope click;
  eraseBox(0, 0, 639, 479);
  questionHeader();
  vars().SYMBOL_COLOR = 13;
  shared::WAKU0(18);
  const Water water = waterOf(random(), at(B, number()));
  eraseCells(4, 2, 20);
  printAt(4, 2, 6, "小数では？       ");
  symbolAt(320, 66, 13, shared::LL0);
  kit::Answer a = answerAt(water.litres(), 15, 2, 5);
  symbolAt(288, 363, 13, shared::LL0);
  printAt(25, 11, 6, "(ます)");
  symbolAt(560, 363, 13, shared::DL0);
  for (int i = 1; i <= water.decilitres / 10; ++i) {
    screen().drawPicture(*litre.full, 24 * i + 40, 160 + 12 * i);
    kit::playClick(6, 9);
  }
  pf().wait(10);
  screen().drawPicture(*litre.empty, 400, 220);
  if (const int d = water.decilitres % 10; d >= 1) {
    for (int i = 1; i <= d; ++i) decimals::showRows(*litre.full, 400, 220, 120 - 12 * i, 12 * i);
    kit::playClick(6, 8);
    pf().wait(10);
  }
  screen().drawPicture(*decilitre.empty, 560, 220);
  for (int i = 1; i <= water.hundredths; ++i) decimals::showRows(*decilitre.full, 560, 220, 120 - 12 * i, 12 * i);
  kit::playClick(6, 7);
  pf().wait(10);
  return a;
}

// --- Captions 2 and 3: a length in one unit asked in the other, beside a bar that the typed
// length redraws to its scale.
kit::Answer Run::length() {
  const LengthQuestion x = lengthQuestion(caption(), level(), A, B, C, number());
  eraseBox(0, 0, 639, 479);
  questionHeader();
  shared::WAKU0(23);
  const std::string shown = rt::printItem(float(x.shown.toDouble()));
  printAt(3, 2, 6, shown + x.shownUnit + "は");
  printAt(23, 2, 6, x.askedUnit + "？");
  kit::Answer a = answerAt(x.answer, 16, 2, 6);
  screen().boxBy(120, 220, 200, 80, 11, 3);
  eraseCells(7, 10, 8);
  printAt(7, 10, 7, "0        " + shown + x.shownUnit);
  const double right = x.answer.toDouble();
  a.pictures.markTyped = [right, larger = caption() == 3](double typed) {
    if (larger && typed / right > 10) typed = 1000;
    kit::typedBox(120, 220, 200 * typed / right, 80, 0);
    kit::typedBox(120, 220, 200 * typed / right, 80, kit::tryColor(), LineStyle::Dotted);
  };
  return a;
}

// --- Captions 4 and 5: the number 0.xyz over its blocks.

// The window cleared, the header, and rows 1 and 3 of "=".
void Run::startPlaceScreen() const {
  eraseBox(0, 0, 639, 479);
  questionHeader();
  const std::string rule(33, '=');
  printAt(1, 1, 7, rule);
  printAt(1, 3, 7, rule);
}

void showNumber(int w) {
  eraseCells(1, 2, 30);
  printAt(2, 2, 7, "0." + std::to_string(w));
}

void drawBlocksOf(int w) { drawBlocks(w / 100, w / 10 % 10, w % 10); }

// Caption 4: the digit in one place, the place named as a fraction, a decimal or an ordinal.
kit::Answer Run::placeDigit() {
  w = threeDigits(A, B, C, number());
  startPlaceScreen();
  showNumber(w);
  const int p = placeAsked(A, number());
  const char* const names[] = {"0.1", "0.01", "0.001"};
  eraseCells(11, 2, 7);
  switch (placeFormOf(level(), B, number())) {
    case PlaceForm::Fraction:
      printAt(11, 2, 7, "       の位の 数は？");
      screen().boxBy(180, 84, 80, 2, 14, platform::kSameAsEdge);
      eraseCells(11, 1, 6);
      printAt(12, 1, 7, " 1  ");
      eraseCells(11, 3, 6);
      printAt(11, 3, 7, rt::printItem(p == 1 ? 10 : p == 2 ? 100 : 1000));
      break;
    case PlaceForm::Decimal: printAt(11, 2, 7, std::string(names[p - 1]) + "の位の 数は？"); break;
    case PlaceForm::Ordinal: kit::printUsingAt(11, 2, 7, "小数第#位の 数は？", {double(p)}); break;
  }
  kit::Answer a = answerAt(placeCount(p - 1, w), 32, 2, 2);
  drawBlocksOf(w);
  return a;
}

// Caption 5: how many tenths, hundredths and thousandths make the number, one a step; then how
// many thousandths in all, written over the line of the hundredths. The counts typed stay.
kit::Answer Run::placeCounts() {
  const int s = stepNow();
  if (s == 0) {
    w = threeDigits(A, B, C, number());
    startPlaceScreen();
    showNumber(w);
    printAt(8, 2, 7, "は");
    eraseCells(12, 1, 28);
    printAt(12, 1, 7, " 0.1  を    こ と       ");
    printAt(12, 2, 7, " 0.01 を    こ と");
    eraseCells(12, 3, 28);
    printAt(12, 3, 7, " 0.001を    こ あつめた数");
    drawBlocksOf(w);
  }
  if (s < 3) return answerAt(placeCount(s, w), 22, 1 + s, 2);
  eraseCells(12, 1, 30);
  eraseCells(12, 3, 30);
  eraseCells(12, 2, 28);
  printAt(12, 2, 7, "0.001が　 　こ集まった数");
  return answerAt(placeCount(s, w), 20, 2, 4);
}

// Caption 6: ten times, a tenth, a hundred times and a hundredth of x.yz, one a row.
kit::Answer Run::tenfold() {
  const int s = stepNow();
  if (s == 0) {
    w = threeDigits(A, B, C, number());
    startPlaceScreen();
    kit::printUsingAt(8, 2, 7, "小数では (#.##)", {w / 100.0});
  }
  constexpr const char* kAsked[] = {"の 10倍は", "の10分の１は", "の 100倍は", "の100分の１は"};
  const int row = 4 + 2 * s;
  printAt(2, row, 6, rt::printItem(float(w / 100.0)) + kAsked[s]);
  return answerAt(shifted(s, w), 22, row, 6);
}

// --- Captions 7 and 8: a written sum or difference over bars on a number line from 0 to 7, 80
// pixels a unit.

void Run::drawSumLine() const {
  auto& s = screen();
  s.boxBy(180, 148, 216, 2, 14, platform::kSameAsEdge);
  printAt(1, 11, 7, "0    1    2    3    4    5    6    7");
  s.line(16, 330, 576, 330, 13);
  for (int i = 0; i <= 7; ++i) s.line(16 + 80 * i, 330, 16 + 80 * i, 316, 13);
  for (int i = 1; i <= 34; ++i) s.line(16 * i + 16, 330, 16 * i + 16, 322, 13);
  s.color(6);
}

// A bar of `hundredths` along the line: 80 pixels a unit.
int barLength(int hundredths) { return kit::px(0.8 * hundredths); }

kit::Answer Run::writtenSum() {
  auto& s = screen();
  eraseBox(0, 0, 639, 479);
  questionHeader();
  sum = sumOf(random);
  drawSumLine();
  const int f = sum.first, second = sum.second;
  kit::Answer a;
  if (caption() == 7) {
    printAt(14, 2, 6, hundredthsText(f));
    printAt(12, 3, 6, "＋" + hundredthsText(second));
    a = writtenAnswer(ExactDecimal(f + second, 2));
    s.boxBy(16, 261, barLength(f), 40, 11, 3);
    s.boxBy(16 + barLength(f), 301, barLength(second), -40, 14, 1);
    a.pictures.markTyped = [](double typed) {
      const double width = 80 * std::min(typed, 100.0);
      kit::typedBox(16, 260, width, 42, 0);
      kit::typedBox(16, 260, width, 42, int(vars().SYMBOL_COLOR), LineStyle::Dotted);
    };
  } else {
    printAt(14, 2, 6, hundredthsText(f + second));
    printAt(12, 3, 6, "－" + hundredthsText(second));
    a = writtenAnswer(ExactDecimal(f, 2));
    s.boxBy(16, 220, barLength(f + second), 20, 11, 3);
    s.boxBy(16, 260, barLength(second), 20, 14, 1);
    a.pictures.markTyped = [x = 17 + 0.8 * second](double typed) {
      kit::typedBox(kit::px(x), 260, 80 * std::min(typed, 100.0) - 1, 20, kit::tryColor(), LineStyle::Dotted);
    };
  }
  pf().beep();
  return a;
}

}  // namespace
}  // namespace syosu51

const UnitInfo SYOSU51_INFO = {
    .code = "SYOSU51",
    .slot = 81,
    .title = " 小数のたし算ひき算",
    .captions = {"[1] 何リットル？--------", "[2] ○ｍ，○cm ---------", "[3] 長  さ  は  ？ -----",
                 "[4] ○の 位の 数 -------", "[5] 0.001が 何こ -------", "[6] ○倍, ○分の一------",
                 "[7] 小数のたし算 -------", "[8] 小数のひき算 -------"},
    .mode = "",
    .helpTopic = "小数のたし算ひき算"};

void SYOSU51T() { describe(SYOSU51_INFO); }

void SYOSU51M() { syosu51::Run().run(); }

}  // namespace sora::units
