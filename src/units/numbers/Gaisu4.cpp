// GAISU4 "が い 数", approximate numbers for grade 4: rounding half up at a place (caption 1), the
// approximate number to a place (2), the integers that round to a number on a line (3), a bar graph
// of rounded numbers (4), rounding down and up (5, 6), and estimating a sum of people and a
// difference of money from rounded amounts (7, 8). An answer is right when its whole part is.
#include "units/numbers/Gaisu4.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/distinct_digits.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/pixels.h"
#include "units/kit/size_hint.h"
#include "units/kit/try_pictures.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace gaisu4 {

namespace {
}  // namespace

int stepCount(int caption) {
  switch (caption) {
    case 3: return 2;
    case 7:
    case 8: return 3;
    default: return 1;
  }
}

PlaceUnit placeUnit(int k) {
  static constexpr const char* kNames[] = {"十", "百", "千", "万"};
  return {k, std::pow(10.0, k), kNames[k - 1]};
}

double roundToNearest(double N, double U) { return rt::intFloor((N + U / 2) / U) * U; }
double roundHalfUpAt(double N, double U) { return rt::intFloor((N + 5 * U) / (10 * U)) * 10 * U; }
double roundDownAt(double N, double U) { return rt::intFloor(N / (10 * U)) * 10 * U; }
double roundUpAt(double N, double U) { return (rt::intFloor(N / (10 * U)) + 1) * 10 * U; }

double roundedBy(int caption, double N, double U) {
  switch (caption) {
    case 1: return roundHalfUpAt(N, U);
    case 5: return roundDownAt(N, U);
    case 6: return roundUpAt(N, U);
    default: return roundToNearest(N, U);
  }
}

PlaceUnit rangeUnit(int level) {
  PlaceUnit u = placeUnit(level <= 2 ? 2 : 3);
  u.name = level <= 2 ? "十" : "百";
  return u;
}

Range rangeOf(double N, double U) {
  const double R = roundToNearest(N, U);
  return {R, R - U / 2, R + U / 2 - 1};
}

int rangeArrowX(double typed, double R, double U) {
  const double d = 16 * (typed - R) / (U / 10);
  if (d < -80) return 108;
  if (d > 80) return 488;
  return kit::px(float(288 + d));
}

// A bar stands in the graph's frame, from its foot at y 380 to its top line at y 80: a try taller
// than the frame is cut there.
BarBox barOf(int q, int misses, double typed, double U) {
  return {328 + 48 * q + 6 * misses, 380, 360 + 48 * q, std::max(80, kit::px(float(380 - 3 * typed / U)))};
}

int markColor(int misses) {
  static constexpr int kColors[] = {11, 13, 5};
  return kColors[misses < 0 ? 0 : misses > 2 ? 2 : misses];
}

Leading moneyLeading(int orderB, int orderA) {
  Leading l{orderB % 9 + 1, orderA % 9 + 1};
  if (std::abs(l.x - l.y) <= 1) l.x = l.x + l.y > 9 ? l.x - 3 : l.x + 3;
  return l;
}

Estimate estimateOf(int caption, const PlaceUnit& unit, std::string_view S, int orderA, int orderB) {
  int x = orderB % 8 + 1, y = orderA % 8 + 1;
  if (caption == 8) {
    const Leading l = moneyLeading(orderB, orderA);
    x = l.x;
    y = l.y;
  }
  const size_t k = size_t(unit.k);
  Estimate e;
  e.a = rt::numText(float(x)) + std::string(S.substr(0, k));
  e.b = rt::numText(float(y)) + std::string(S.substr(S.size() - k));
  e.A = rt::val(e.a);
  e.B = rt::val(e.b);
  e.roundedA = roundToNearest(e.A, unit.U);
  e.roundedB = roundToNearest(e.B, unit.U);
  e.third = caption == 7 ? e.roundedA + e.roundedB : std::abs(e.roundedA - e.roundedB);
  return e;
}

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using platform::pf;

auto& screen() { return pf().screen(); }
shared::SharedVars& vars() { return shared::vars(); }

// The unit's digit strings: each from a draw that follows a reseeding from the clock.
std::string digitString(size_t m) {
  pf().randomizeFromClock();
  return kit::distinctDigits().substr(0, m);
}

// Right when the whole part of the typed number is that of the expected one (3500.7 for 3500); a
// text that is no number ("2*", "3500*") is told "もういちど", as everywhere. The unit's own marks: no
// box, a hint that compares the whole typed value, and the chime on a cleared message area.
kit::Answer answerOf(double expected, kit::Input read) {
  kit::Answer a;
  a.right = expected;
  a.shown = rt::numTextD(expected);
  a.read = std::move(read);
  a.judging.judge = [expected](const std::string&) {
    const std::optional<double> typed = kit::typedAnswer();
    return typed && rt::intFloor(*typed) == rt::intFloor(expected) ? kit::Verdict::Right : kit::Verdict::Wrong;
  };
  a.marks.markWrong = [expected](std::optional<double> typed) { kit::markWrongBySize(typed, expected); };
  a.marks.onRight = shared::OK0;
  // The answer is shown with "答は" whatever hints the last unit chose.
  a.marks.beforeGiveUp = [] { vars().HINT_MODE = 0; };
  return a;
}

class Run : public kit::Drill {
  double N = 0;
  double expected = 0;
  PlaceUnit unit;
  PlaceUnit barUnit;  // caption 4: the unit of question 1 for the whole run
  Range range;
  Estimate estimate;

  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  int stepOf() const { return steps() - stepsLeft() + 1; }
  int16_t& C() const { return vars().ORDER_C[size_t(number())]; }
  PlaceUnit nextUnit() const {
    C() = int16_t(nextPlace(C()));
    return placeUnit(C());
  }

  void setUp() override {
    setQuestionCount(questionCount(exercise().number));
    setSteps(stepCount(caption()));
    shared::RND0(9);
    screen().cls();
  }

  kit::Step step() override {
    eraseCells(20, 0, 20);
    switch (caption()) {
      case 3: return rangeStep();
      case 4: return bar();
      case 7:
      case 8: return estimateStep();
      default: return rounding();
    }
  }

  void afterQuestion(kit::Outcome outcome) override;

  kit::Step rounding();
  kit::Step rangeStep();
  kit::Step bar();
  kit::Step estimateStep();
};

// Captions 2, 5 and 6 list each number answered right with its answer; every question ends with a
// pause that a key ends.
void Run::afterQuestion(kit::Outcome outcome) {
  const int c = caption();
  if (outcome == kit::Outcome::Right && (c == 2 || c == 5 || c == 6)) {
    kit::printUsingAt(21, 2 * (number() - 1), 1, "####### → #######", {N, expected});
    pf().wait(10);
  }
  shared::TIMER0(3);
  // The row from column 20, as a step clears it: a long answer given up starts at column 24.
  eraseCells(20, 0, 20);
}

// --- Captions 1, 2, 5 and 6: one six-digit number rounded by the caption's rule.

kit::Step Run::rounding() {
  const int c = caption();
  if (c == 1 || number() == 1) eraseBox(0, 0, 639, 479);
  unit = nextUnit();
  const std::string digits = digitString(6);
  N = rt::val(digits);
  header();
  if (c == 1) {
    printAt(3, 1, 7, std::string(unit.name) + "の位で四捨五入すると");
  } else {
    static constexpr const char* kAsks[] = {"の位までのがい数は ？", "の位を切り捨てると ",
                                            "の位を切り上げると "};
    eraseCells(3, 1, 2);
    printAt(3, 1, 7, std::string(unit.name) + kAsks[c == 2 ? 0 : c == 5 ? 1 : 2]);
    eraseCells(3, 3, 12);
  }
  printAt(3, 3, 6, rt::toFullWidth(digits));
  screen().boxBy(8, 80, 272, 70, 14);
  screen().boxBy(8, 150, 272, 70, 14);
  expected = roundedBy(c, N, unit.U);
  return kit::Step::ask(answerOf(expected, kit::fullWidthField(3, 5, 7)));
}

// --- Caption 3: from ... to ...

kit::Step Run::rangeStep() {
  auto& s = screen();
  if (stepOf() == 2) {
    printAt(25, 10, 7, "まで");
    expected = range.high;
  } else {
    eraseBox(0, 0, 639, 479);
    unit = rangeUnit(level());
    N = rt::val(digitString(4));
    header();
    for (int i = 1; i <= 19; ++i) s.line(128 + 16 * i, 214, 128 + 16 * i, 208, 3);
    for (int i = 1; i <= 3; ++i) s.line(128 + 80 * i, 214, 128 + 80 * i, 202, 3);
    s.box(128, 214, 448, 218, 3, platform::kSameAsEdge);
    printAt(17, 5, 6, "↓");
    s.polyline({{208, 226}, {208, 256}, {334, 256}, {364, 226}}, 14);
    printAt(8, 1, 7, std::string(unit.name) + "の位を四捨五入して");
    range = rangeOf(N, unit.U);
    printAt(6, 2, 6, rt::printItemD(range.R) + "になる整数は ?");
    printAt(15, 4, 6, rt::printItemD(range.R));
    printAt(13, 10, 7, "から");
    expected = range.low;
  }
  kit::Answer a = answerOf(expected, kit::numberField(stepOf() == 2 ? 20 : 8, 10, 5));
  a.pictures.markTyped = [r = range, u = unit.U](double typed) {
    const int x = rangeArrowX(typed, r.R, u);
    const int color = markColor(int(vars().MISS_COUNT));
    screen().polyline({{x, 282}, {x + 8, 290}, {x, 282}, {x - 8, 290}, {x, 282}, {x, 302}}, color);
  };
  // The upper bound is asked beside the lower one's arrow alone: the wrong tries' arrows go.
  kit::rightTryPictureAlone(a, 0, 282, 639, 302);
  return kit::Step::ask(a);
}

// --- Caption 4: the bars of the right answers build up a graph, question by question.

kit::Step Run::bar() {
  auto& s = screen();
  const int q = number();
  if (q == 1) {
    eraseBox(0, 0, 639, 479);
    barUnit = nextUnit();
    for (int i = 1; i <= 5; ++i) s.boxBy(320 + 48 * i, 80, 48, 300, 14);
    for (int i = 1; i <= 9; ++i) s.line(368, 80 + 30 * i, 608, 80 + 30 * i, 14);
  }
  const std::string digits = digitString(size_t(barUnit.k + 2));
  N = rt::val(digits);
  header();
  printAt(3, 1, 7, std::string(barUnit.name) + "の位までの概数は ？");
  const std::string letter(1, char(64 + q));
  printAt(0, 1 + 2 * q, 6, letter + "  " + digits);
  printAt(21 + 3 * q, 12, 6, letter);
  s.boxBy(22, 19 + 66 * q, 144, 60, 14);
  s.boxBy(160, 19 + 66 * q, 144, 60, 14);
  expected = roundToNearest(N, barUnit.U);
  kit::Answer a = answerOf(expected, kit::numberField(12, 1 + 2 * q, 6));
  a.pictures.markTyped = [q, u = barUnit.U](double typed) {
    const int misses = int(vars().MISS_COUNT);
    const BarBox b = barOf(q, misses, typed, u);
    screen().box(b.x1, b.y1, b.x2, b.y2, 0, markColor(misses));
  };
  // The graph is built of the right answers' bars: a wrong try's bar goes as its column is answered.
  const BarBox column = barOf(q, 0, 0, barUnit.U);
  kit::rightTryPictureAlone(a, column.x1, 33, column.x2, column.y1);
  return kit::Step::ask(a);
}

// --- Captions 7 and 8: a sum of people, a difference of money.

kit::Step Run::estimateStep() {
  const bool people = caption() == 7;
  const char* currency = people ? "人" : "円";
  const std::string fieldUnit = people ? "人" : " 円 ";
  const int s = stepOf();
  if (s == 1) {
    eraseBox(0, 0, 639, 479);
    unit = nextUnit();
    const std::string S = digitString(9);
    const std::string rule(38, '=');
    printAt(1, 1, 1, rule);
    printAt(1, 3, 1, rule);
    header();
    auto& v = vars();
    estimate = estimateOf(caption(), unit, S, v.ORDER_A[size_t(number())], v.ORDER_B[size_t(number())]);
    const Estimate& e = estimate;
    printAt(1, 2, 6, e.a + currency + "と" + e.b + currency + (people ? "を" : "の"));
    screen().color(7);
    screen().print(std::string(people ? "合わせると 約" : "ちがいは　約") + unit.name + currency + "?");
  }
  if (s <= 2) {
    const std::string& amount = s == 1 ? estimate.a : estimate.b;
    expected = s == 1 ? estimate.roundedA : estimate.roundedB;
    printAt(1, 2 + 2 * s, 6, amount + "は約何" + unit.name + currency + "? →");
    const int width = people ? 5 : 6;
    return kit::Step::ask(answerOf(expected, kit::numberField(22, 2 + 2 * s, width, fieldUnit)));
  }
  printAt(4, 8, 6, people ? "合わせると   →" : "ちがいは    →");
  expected = estimate.third;
  screen().line(20, 250, 460, 250, 14);
  return kit::Step::ask(answerOf(expected, kit::numberField(22, 8, people ? 7 : 5, fieldUnit)));
}

}  // namespace

}  // namespace gaisu4

const UnitInfo GAISU4_INFO = {.code = "GAISU4",
                              .slot = 63,
                              .title = "   が い 数 (4年生)",
                              .captions = {"[1] 四 捨 五 入 --------",
                                           "[2] が い 数 は --------",
                                           "[3] □から□まで -------",
                                           "[4] ぼ う グラフ -------",
                                           "[5] 切 り す て --------",
                                           "[6] 切 り 上 げ --------",
                                           "[7] が い 算 (1) -------",
                                           "[8] が い 算 (2) -------"},
                              .mode = "",
                              .helpTopic = "が い 数 (4年生)"};

void GAISU4T() { describe(GAISU4_INFO); }

void GAISU4M() {
  gaisu4::Run().run();
}

}  // namespace sora::units
