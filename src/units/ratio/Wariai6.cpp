// WARIAI6 "割合とグラフ", ratios and graphs. A teacher's score row of circles asks the filled share
// as a fraction and a decimal (caption 1), a decimal and a percentage (3) or a decimal and 割, 分, 厘
// (5 at levels 3 and 4; levels 1 and 2 turn 割, 分, 厘 into a decimal). Captions 2, 4, 6 and 7 ask a
// percentage or a decimal, a part of an area, a price after a discount and the whole of a part, each
// over a bar on the ratio scale; caption 8 builds a pie chart slice by slice from a table of counts.
// Every try that is a number is drawn as a line (an arc on the pie) 6 pixels below the one before.
// A question given up shows " まちがい " and the run goes on to its last question, then is not
// passed; the last try's line goes with the give-up, and the pie's rim keeps its accepted slices only.
#include "units/ratio/Wariai6.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>
#include <cmath>
#include <optional>

#include "platform/platform.h"
#include "runtime/exact_decimal.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/kit/letters.h"
#include "units/kit/pixels.h"
#include "units/kit/size_hint.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace wariai6 {

using rt::ExactDecimal;

int stepsOf(int caption, int level) {
  switch (caption) {
    case 1: return level == 1 ? 1 : 2;
    case 3: return 2;
    case 5: return level >= 3 ? 2 : 1;
    case 8: return 4;
    default: return 1;
  }
}

namespace {

// A lone ":" is the key beside "9" that the fields take for 0.
std::optional<ExactDecimal> exact(std::string_view typed) {
  if (typed == ":") return ExactDecimal(0);
  return rt::typedDecimal(typed);
}

// The value of a typed text where it is only drawn or hinted at ("5-" is 5).
double valueOf(std::string_view typed) { return rt::val(typed); }

// The value of a typed number; none for a text that is no number.
std::optional<double> exactValue(std::string_view typed) {
  const std::optional<ExactDecimal> e = exact(typed);
  if (!e) return std::nullopt;
  return e->toDouble();
}

// INT(value + offset), exactly, as a decimal: INT(1000 × 0.3333 + 0.01) is 333.
ExactDecimal floorOf(const ExactDecimal& value, const ExactDecimal& offset) { return (value + offset).flooredTo(0); }

// INT(p / q) of whole numbers, q above 0.
long long floorDiv(long long p, long long q) { return p >= 0 ? p / q : -((-p + q - 1) / q); }

const ExactDecimal kHundredth(1, 2);
const ExactDecimal kHalf(5, 1);

Judged judged(bool right, double compared, double expected) { return {right, false, std::pair{compared, expected}}; }
Judged refused(double compared, double expected) { return {false, true, std::pair{compared, expected}}; }

}  // namespace

int percentFrom(float draw, int range) { return int(rt::intFloor(double(draw) * range)) + 1; }

int thousandthsFrom(float draw) { return int(rt::intFloor(double(draw) * 899)) + 100; }

int ScoreRow::f() const { return int(std::count(filled.begin(), filled.end(), true)); }

ScoreRow scoreRowOf(int orderA, const Draw& draw) {
  ScoreRow row;
  row.filled.resize(size_t(5 + orderA % 7));
  for (size_t c = 0; c < row.filled.size(); ++c) row.filled[c] = draw() >= 0.5f;
  if (row.f() == 0) row.filled.back() = true;
  return row;
}

bool zeroDenominator(std::string_view denominator) { return valueOf(denominator) == 0; }

// u ÷ d = f ÷ n, cross-multiplied.
Judged fractionTry(std::string_view numerator, std::string_view denominator, int f, int n) {
  const std::optional<ExactDecimal> u = exact(numerator), d = exact(denominator);
  if (!u || !d) return {};
  return judged(*u * ExactDecimal(n) == ExactDecimal(f) * *d, u->toDouble() / d->toDouble(), double(f) / n);
}

Judged decimalTry(std::string_view typed, int f, int n) {
  const double a = valueOf(typed);
  const long long right = floorDiv(100000LL * f + n, 100LL * n);  // INT(1000 f / n + 0.01)
  if (a > 1.1) return refused(rt::intFloor(1000 * a + 0.01), double(right));
  const std::optional<ExactDecimal> t = exact(typed);
  const bool ok = t && floorOf(*t * ExactDecimal(1000), kHundredth) == ExactDecimal(right);
  return judged(ok, rt::intFloor(1000 * a + 0.01), double(right));
}

int percentOfDecimal(std::string_view acceptedDecimal) {
  const std::optional<ExactDecimal> a = exact(acceptedDecimal);
  if (!a) return int(rt::intFloor(100 * valueOf(acceptedDecimal) + 0.5));
  return int(floorOf(*a * ExactDecimal(100), kHalf).wholeValue().value_or(0));
}

Judged percentTry(std::string_view typed, std::string_view acceptedDecimal) {
  const int P = percentOfDecimal(acceptedDecimal);
  const std::optional<ExactDecimal> p = exact(typed);
  return judged(p && *p == ExactDecimal(P), valueOf(typed), P);
}

std::string buwariText(int k) {
  std::string text = std::to_string(k / 100) + "割 ";
  if (k % 100 > 9) text += std::to_string(k / 10 % 10) + "分 ";
  if (k % 10 != 0) text += std::to_string(k % 10) + "厘";
  return text;
}

Judged buwariDecimalTry(std::string_view typed, int k) {
  const std::optional<ExactDecimal> v = exact(typed);
  return judged(v && *v == ExactDecimal(k, 3), std::min(valueOf(typed), 2.0), k / 1000.0);
}

// Single precision holds about seven places: the calculator's fifteen-place quotient and a decimal
// that ends within them match, a decimal cut to three places of a longer quotient does not.
Judged quotientTry(std::string_view typed, int f, int n) {
  const float a = float(valueOf(typed)), right = float(f) / float(n);
  return judged(a == right, a, right);
}

long long thousandthsOfDecimal(std::string_view acceptedDecimal) {
  const std::optional<ExactDecimal> a = exact(acceptedDecimal);
  if (!a) return rt::roundCount(rt::intFloor(1000 * valueOf(acceptedDecimal) + 0.5));
  return floorOf(*a * ExactDecimal(1000), kHalf).wholeValue().value_or(0);
}

BuwariFields fieldsOf(long long t) { return {t >= 100, t % 100 >= 10, t % 10 >= 1}; }

Judged buwariTry(std::optional<double> wari, std::optional<double> bu, std::optional<double> rin,
                 long long t) {
  if (!wari || !bu || !rin) return {};
  const double typed = 100 * *wari + 10 * *bu + *rin;
  return judged(typed == double(t), typed, double(t));
}

Judged percentageTry(int level, std::string_view typed, int p) {
  const std::optional<ExactDecimal> v = exact(typed);
  if (level <= 2) return judged(v && *v == ExactDecimal(p), valueOf(typed), p);
  return judged(v && *v == ExactDecimal(p, 2), valueOf(typed), p / 100.0);
}

Judged areaTry(std::string_view typed, int A, int p) {
  const double a = valueOf(typed);
  const long long right = 10LL * A * p;  // INT(1000 × A × p ÷ 100 + 0.01)
  // Refused past 1000, told against the answer as 1000 would be (in thousandths, as it is).
  if (a > 1000) return refused(1000.0 * 1000, double(right));
  const std::optional<ExactDecimal> t = exact(typed);
  const bool ok = t && floorOf(*t * ExactDecimal(1000), kHundredth) == ExactDecimal(right);
  return judged(ok, rt::intFloor(1000 * a + 0.01), double(right));
}

int priceOf(int orderC) { return (orderC + 10) * 100; }

int discountOf(int orderA) { return orderA % 5 + 1; }

Judged discountTry(int level, std::string_view typed, int P, int off) {
  const double a = valueOf(typed);
  // In hundredths: P less `off` 割, or less `off` ％.
  const long long right = level <= 2 ? 10LL * P * (10 - off) : 1LL * P * (100 - off);
  // Refused past 30000 yen, told against the answer as 30000 would be (in hundredths, as it is).
  if (level <= 2 && a > 30000) return refused(100.0 * 30000, double(right));
  const std::optional<ExactDecimal> t = exact(typed);
  const bool ok = t && floorOf(*t * ExactDecimal(100), kHundredth) == ExactDecimal(right);
  return judged(ok, rt::intFloor(100 * a + 0.01), double(right));
}

Judged wholeTry(std::string_view typed, int P) {
  const double a = valueOf(typed);
  if (a > 30000) return refused(30000, P);
  const std::optional<ExactDecimal> t = exact(typed);
  if (!t) return judged(false, std::trunc(std::round(1000 * a) / 1000), P);
  const ExactDecimal yen = ((*t * ExactDecimal(1000)).roundedTo(0) * ExactDecimal(1, 3)).cutTo(0);
  return judged(yen == ExactDecimal(P), yen.toDouble(), P);
}

Counts countsOf(const Draw& draw) {
  Counts c;
  c.A = percentFrom(draw(), 99);
  c.B = percentFrom(draw(), 99);
  c.C = percentFrom(draw(), 99);
  return c;
}

Judged totalTry(std::string_view typed, int T) {
  const std::optional<ExactDecimal> t = exact(typed);
  const bool ok = t && floorOf(*t * ExactDecimal(1000), kHundredth) == ExactDecimal(1000LL * T);
  return judged(ok, rt::intFloor(0.01 + 1000 * valueOf(typed)), 1000.0 * T);
}

int roundedPercent(int count, int T) { return int(floorDiv(200LL * count + T, 2LL * T)); }

Judged shareTry(std::string_view typed, int count, int T) {
  const double a = valueOf(typed);
  const int right = roundedPercent(count, T);
  if (a > 99) return refused(99, 100.0 * count / T + 0.5);
  const std::optional<ExactDecimal> t = exact(typed);
  return judged(t && floorOf(*t, kHalf) == ExactDecimal(right), rt::intFloor(a + 0.5), right);
}

Judged lastShareTry(std::string_view typed, int C, int T, int R1, int R2) {
  const double a = valueOf(typed);
  if (a > 99) return refused(99, 100.0 * C / T + 0.5);
  const std::optional<ExactDecimal> t = exact(typed);
  const bool ok = t && (floorOf(*t, kHalf) == ExactDecimal(roundedPercent(C, T)) || *t == ExactDecimal(100 - R1 - R2));
  return judged(ok, a + 0.5, 100.0 * C / T + 0.5);
}

double firstEnd(double percent) {
  const double e = percent / 100 - 0.25;
  return e < 0 ? e + 1 : e;
}

double nextEnd(double end, double percent) {
  const double e = end + percent / 100;
  return e > 1 ? e - 1 : e;
}

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using kit::printUsingAt;
using kit::px;
using platform::pf;

auto& screen() { return pf().screen(); }
shared::SharedVars& v() { return shared::vars(); }

int symbolColor() { return int(v().SYMBOL_COLOR); }

// The number drawn from the generator restarted at -1000 × an order's value: the same order value
// gives the same number.
float reseededDraw(int order) {
  pf().rng().reseed(-1000.0 * order);
  return pf().rnd();
}

void solid(int x1, int y1, int x2, int y2, int color) {
  screen().line(x1, y1, x2, y2, color, platform::LineStyle::Solid);
}
void outline(int x1, int y1, int x2, int y2, int color) {
  screen().box(x1, y1, x2, y2, color, platform::kNoFill, platform::LineStyle::Solid);
}
void filled(int x1, int y1, int x2, int y2, int color) { screen().box(x1, y1, x2, y2, color, platform::kSameAsEdge); }

// x = 28 stands for 0, x = 468 for the whole: 440 pixels.
void ratioScale() {
  for (int i = 0; i <= 10; ++i) solid(28 + 44 * i, 312, 28 + 44 * i, 318, 14);
  for (int x : {28, 248, 468}) solid(x, 306, x, 324, 15);
}

// The last try's line, taken away when the question is given up.
kit::TryMarks g_lastLine;

// The try's line from x1 to x2 at a base height, 6 pixels further for each miss of the question;
// a value far past the whole ends it at the window's edge. The lines of the tries stand side by side
// till the question ends, a record of them (an answer that draws them as its marks says so).
void tryLine(int x1, int base, int direction, double x2, int colorOffset) {
  const int y = base + direction * 6 * int(v().MISS_COUNT);
  g_lastLine.clear();
  const std::optional<kit::Segment> seen = kit::within(kit::Room{}, {x1, y, px(x2), y});
  if (!seen) return;
  solid(seen->x1, y, seen->x2, y, 2 * symbolColor() + colorOffset);
  g_lastLine.add(seen->x1, y, seen->x2, y);
}

// The share as the decimal its check takes: thousandths, INT(1000 f / n + 0.01).
double decimalOf(const ScoreRow& row) { return double(floorDiv(100000LL * row.f() + row.n(), 100LL * row.n())) / 1000; }

// The digits t asks in the fields of 割, 分 and 厘, as typed one field after the other.
std::string buwariDigits(long long t) {
  const BuwariFields asked = fieldsOf(t);
  std::string digits;
  if (asked.wari) digits += std::to_string(t / 100);
  if (asked.bu) digits += std::to_string(t / 10 % 10);
  if (asked.rin) digits += std::to_string(t % 10);
  return digits;
}

kit::Place cellsErased(int col, int row, int cells) {
  return [=](const std::string&) { eraseCells(col, row, cells); };
}

// The teacher's mark, a filled circle beside "先生".
void teacher(const std::string& words, int edge) {
  printAt(7, 2, 6, "先生" + words);
  screen().disc(80, 84, 16, edge, 5);
}

// A share's question line reads as its answer: "何％?" gives way to the accepted percentage. Its
// first cell is a blank, so the cells are wiped from the next one and "２輪は" keeps its last half.
void answeredShare(int row, int color, double percent) {
  eraseCells(10, row, 7);
  printUsingAt(9, row, color, "  ## ％", {percent});
}

// The pie chart's centre and the table of counts beside it.
constexpr int kPieX = 144, kPieY = 300, kPieRadius = 120;

void countsTable() {
  for (int y : {210, 276, 342, 408}) solid(364, y, 620, y, 1);
  for (int x : {364, 428, 492, 556, 620}) solid(x, 210, x, 408, 1);
  printAt(28, 7, 2, "車");
  printAt(31, 7, 5, "2輪");
  printAt(36, 7, 4, "人");
  printAt(24, 9, 6, "数");
  printAt(24, 11, 6, "％");
}

class Run : public kit::Drill {
  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  bool lowerLevels() const { return level() <= 2; }
  int orderA() const { return v().ORDER_A[size_t(number())]; }
  int orderC() const { return v().ORDER_C[size_t(number())]; }
  const std::string& typed() const { return v().ANSWER; }

  // The pair the wrong-answer hint compares: the last try's own, none for a try that is no number.
  std::optional<std::pair<double, double>> hint_;
  bool onCalculator_ = false;  // the last try was typed on the calculator, whose display is a number
  Judged judged_;
  // The score row and what the pupil had right in the steps before.
  ScoreRow row_;
  std::string acceptedDecimal_;
  // Caption 8: the counts, the accepted percentages and where the slices end.
  Counts counts_;
  int R1_ = 0, R2_ = 0;
  double e1_ = 0, e2_ = 0;

  void setUp() override {
    setQuestionCount(questionCount(exercise().number));
    setSteps(stepsOf(caption(), level()));
    setStop(kit::Stop::OnTimeLimitOnly);
    shared::RND0(9);
  }
  // Each caption draws the question header after its own clearing.
  void header() const override {}
  void afterQuestion(kit::Outcome) override {
    shared::TIMER0(3);
    eraseCells(30, 0, 16);
  }
  kit::Step step() override {
    screen().color(7, 0);
    switch (caption()) {
      case 1: return firstStep() ? fraction() : decimalOfFraction();
      case 2: return percentage();
      case 3: return firstStep() ? decimalOfRow() : percentOfRow();
      case 4: return partOfArea();
      case 5: return lowerLevels() ? decimalOfBuwari() : firstStep() ? quotientOfRow() : buwariOfRow();
      case 6: return discount();
      case 7: return whole();
      default: return pieChart();
    }
  }

  // The question on a cleared window under its header.
  void newQuestion() const {
    eraseBox(0, 0, 639, 479);
    Drill::header();
  }
  void scoreRow(int y, bool tape);
  // A try at the answer: `everyTry` draws and reads it and judges it through take(); false on Esc.
  // It is typed where `at` stands (a field's or the calculator's place and keys), and its echo stands
  // at `echo` besides; `right` is a value the judgement takes.
  kit::Answer tries(std::function<bool()> everyTry, const kit::Input& at, double right, kit::Place echo = {});
  void take(const Judged& j) {
    judged_ = j;
    hint_ = j.hint;
  }
  bool calculator(int col, int row) {
    screen().color(symbolColor());
    onCalculator_ = true;
    return kit::calculatorField(col, row)();
  }
  bool field(int col, int row, int width, const std::string& unit) {
    screen().color(symbolColor());
    onCalculator_ = false;
    shared::IN0(col, row, width, unit);
    return typed() != rt::kEsc;
  }

  // Captions 4, 6 and 7: a value on the calculator at (col, 2), judged; unless it is refused, it is
  // shown through a mask where the cells are wiped, and drawn as the try's line.
  struct Echo {
    int col, row, cells;
    std::string_view mask;
  };
  struct Line {
    int x1, base;
    std::function<double(double)> end;
  };
  kit::Answer calculatorTries(int col, std::function<Judged(const std::string&)> judge, Echo echo, Line line,
                              double right);

  kit::Input fractionFields() const;
  kit::Input buwariFields() const;
  kit::Step fraction();
  kit::Step decimalOfFraction();
  kit::Step decimalOfRow();
  kit::Step percentOfRow();
  kit::Step decimalOfBuwari();
  kit::Step quotientOfRow();
  kit::Step buwariOfRow();
  bool typeBuwari(long long t, std::optional<double>& wari, std::optional<double>& bu,
                  std::optional<double>& rin);
  kit::Step percentage();
  kit::Step partOfArea();
  kit::Step discount();
  kit::Step whole();
  kit::Step pieChart();
  kit::Step total();
  kit::Step share();
  void acceptedSlices(int s) const;
};

kit::Answer Run::tries(std::function<bool()> everyTry, const kit::Input& at, double right, kit::Place echo) {
  kit::Answer a;
  a.play.showsNoAnswer = "a question given up shows まちがい";
  a.right = right;
  // Given up (" まちがい "), the try, its echo and its line go.
  kit::Place place = kit::together(at.place, [](const std::string&) { g_lastLine.erase(); });
  if (echo) place = kit::together(place, echo);
  a.read = {[this, everyTry = std::move(everyTry)] {
              screen().color(7, 0);
              g_lastLine.clear();
              return everyTry();
            },
            place, at.keys};
  a.judging.judge = [this](const std::string&) { return judged_.right ? kit::Verdict::Right : kit::Verdict::Wrong; };
  // A typed text that is no number is told no size (and its line, drawn in markTyped, stands nowhere).
  a.marks.markWrong = [this](std::optional<double>) {
    const bool number = hint_ && (onCalculator_ || exact(typed()));
    kit::markWrongShared(number ? std::optional(hint_->first) : std::nullopt, hint_ ? hint_->second : 0);
  };
  a.marks.onRight = shared::OK0;
  return a;
}

kit::Answer Run::calculatorTries(int col, std::function<Judged(const std::string&)> judge, Echo echo, Line line,
                                 double right) {
  return tries([this, col, judge = std::move(judge), echo, line = std::move(line)] {
    if (!calculator(col, 2)) return false;
    take(judge(typed()));
    if (judged_.refused) return true;
    const double a = valueOf(typed());
    eraseCells(echo.col, echo.row, echo.cells);
    printUsingAt(echo.col, echo.row, 6, echo.mask, {a});
    tryLine(line.x1, line.base, 1, line.end(a), 1);
    return true;
  }, kit::calculatorField(col, 2), right, cellsErased(echo.col, echo.row, echo.cells));
}

void Run::scoreRow(int y, bool tape) {
  row_ = scoreRowOf(orderA(), [] { return pf().rnd(); });
  for (int c = 1; c <= row_.n(); ++c) {
    screen().circle(6 + 44 * c, y, 16, 15);
    if (row_.filled[size_t(c - 1)]) screen().disc(6 + 44 * c, y, 16, 15, 5);
  }
  if (tape) {
    filled(30, 354, px(26 + 440.0 * row_.f() / row_.n()), 372, 5);
    outline(28, 352, 470, 374, 15);
  }
  ratioScale();
}

// --- Caption 1: the share as a fraction (a denominator of 0 asked again), then as a decimal. A
// two-digit denominator or numerator keeps a blank cell before the "分の" or the "→" after it.

// The denominator's field at (5,4) and the numerator's at (13,4): a value "f/n" is typed from the
// denominator, a number alone over 1.
kit::Input Run::fractionFields() const {
  const auto termsOf = [](const std::string& value) {
    const size_t bar = value.find('/');
    return bar == std::string::npos ? std::pair{value, std::string("1")}
                                    : std::pair{value.substr(0, bar), value.substr(bar + 1)};
  };
  const auto place = [termsOf](const std::string& text) {
    eraseCells(5, 4, 2);
    eraseCells(13, 4, 2);
    if (text.empty()) return;
    const auto [numerator, denominator] = termsOf(text);
    printAt(5, 4, screen().textColor(), denominator);
    printAt(13, 4, screen().textColor(), numerator);
  };
  const auto keys = [termsOf](const std::string& value) -> std::string {
    const auto [numerator, denominator] = termsOf(value);
    const kit::Keys field = kit::numberField(5, 4, 2).keys;
    if (rt::val(denominator) == 0) return "";
    const std::string first = field(denominator), second = field(numerator);
    return first.empty() || second.empty() ? "" : first + second;
  };
  return {[] { return true; }, place, keys};
}

// The fields of 割, 分 and 厘 that the accepted decimal asks, each its digits and Enter in turn.
kit::Input Run::buwariFields() const {
  const auto keys = [this](const std::string& digits) -> std::string {
    const long long t = thousandthsOfDecimal(acceptedDecimal_);
    const BuwariFields asked = fieldsOf(t);
    const std::vector<size_t> widths = {asked.wari ? (t >= 1000 ? 2u : 1u) : 0u, asked.bu ? 1u : 0u, asked.rin ? 1u : 0u};
    std::string keys;
    size_t at = 0;
    for (const size_t w : widths) {
      if (w == 0) continue;
      if (at + w > digits.size()) return "";
      const std::string part = digits.substr(at, w);
      if (!std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) return "";
      keys += part + "\r";
      at += w;
    }
    return at == digits.size() ? keys : "";
  };
  return {[] { return true; }, cellsErased(15, 4, 14), keys};
}

kit::Step Run::fraction() {
  newQuestion();
  shared::WAKU0(20);
  teacher("の 成績は", 14);
  printAt(8, 4, 6, "分の");
  scoreRow(260, true);
  kit::Answer a = tries([this] {
    eraseCells(5, 4, 2);
    eraseCells(12, 4, 2);
    for (;;) {
      if (!field(5, 4, 2, "")) return false;
      const std::string denominator = typed();
      shared::PI0();
      if (zeroDenominator(denominator)) {
        eraseCells(30, 0, 10);
        printAt(30, 0, symbolColor(), "[0は×]");
        continue;
      }
      // Esc in the numerator goes back to the denominator.
      if (!field(13, 4, 2, "")) {
        eraseCells(13, 4, 2);
        continue;
      }
      take(fractionTry(typed(), denominator, row_.f(), row_.n()));
      return true;
    }
  }, fractionFields(), double(row_.f()) / row_.n());
  // The try is the share its two terms make, none where either is no number.
  a.value = [this]() -> std::optional<double> {
    if (!hint_) return std::nullopt;
    return hint_->first;
  };
  a.pictures.markTyped = [](double share) { tryLine(28, 336, 1, 28 + 440 * share, 1); };
  a.play.keepsTriesRecord = true;
  a.play.typedRight = std::to_string(row_.f()) + "/" + std::to_string(row_.n());
  return kit::Step::ask(a);
}

kit::Step Run::decimalOfFraction() {
  kit::Answer a = tries([this] {
    if (!calculator(26, 2)) return false;
    const double a = valueOf(typed());
    printUsingAt(19, 4, 7, "#.##", {a});
    take(decimalTry(typed(), row_.f(), row_.n()));
    if (!judged_.refused) tryLine(28, 388, 1, 26 + 440 * a, 3);
    return true;
  }, kit::calculatorField(26, 2), decimalOf(row_), cellsErased(19, 4, 4));
  a.pictures.beforeTry = [] {
    printAt(8, 5, 7, "(小数では)");
    eraseCells(16, 4, 8);
    printAt(16, 4, 7, "→");
  };
  return kit::Step::ask(a);
}

// --- Caption 3: the share as a decimal, then as a percentage of the pupil's own decimal.

kit::Step Run::decimalOfRow() {
  newQuestion();
  screen().color(7, platform::kKeep, platform::kKeep, 0);
  printAt(3, 1, 7, rt::repeat("=", 22));
  printAt(3, 5, 7, rt::repeat("=", 22));
  screen().color(platform::kKeep, platform::kKeep, platform::kKeep, 4);
  printAt(7, 2, 6, "先生の 成績");
  eraseCells(27, 2, 1);
  screen().disc(80, 84, 16, 15, 5);
  eraseCells(27, 3, 1);
  printAt(4, 3, 6, "小数では →");
  scoreRow(240, false);
  return kit::Step::ask(tries([this] {
    if (!calculator(27, 2)) return false;
    take(decimalTry(typed(), row_.f(), row_.n()));
    if (judged_.refused) return true;
    const double a = valueOf(typed());
    eraseCells(17, 3, 4);
    printUsingAt(17, 3, 6, "#.##", {a});
    tryLine(28, 274, 1, 28 + 440 * a, 1);
    acceptedDecimal_ = typed();
    return true;
  }, kit::calculatorField(27, 2), decimalOf(row_), cellsErased(17, 3, 4)));
}

kit::Step Run::percentOfRow() {
  kit::Answer a = tries([this] {
    if (!field(17, 4, 3, " ％")) return false;
    take(percentTry(typed(), acceptedDecimal_));
    return true;
  }, kit::numberField(17, 4, 3, " ％"), percentOfDecimal(acceptedDecimal_));
  a.pictures.markTyped = [](double percent) { tryLine(28, 360, -1, 28 + 4.4 * percent, 3); };
  a.play.keepsTriesRecord = true;
  a.pictures.beforeTry = [] { printAt(4, 4, 7, "百分率では→"); };
  return kit::Step::ask(a);
}

// --- Caption 5: 割, 分 and 厘 as a decimal (levels 1 and 2); the share as the calculator's decimal,
// then in 割, 分 and 厘 (levels 3 and 4).

kit::Step Run::decimalOfBuwari() {
  newQuestion();
  shared::WAKU0(30);
  const int k = thousandthsFrom(reseededDraw(orderA()));
  printAt(4, 2, 6, buwariText(k));
  printAt(17, 2, 6, "小数では→");
  ratioScale();
  outline(28, 212, 468, 260, 15);
  filled(29, 214, px(28 + 0.44 * k), 259, 5);
  kit::Answer a = tries([this, k] {
    if (!field(28, 2, 6, "")) return false;
    take(buwariDecimalTry(typed(), k));
    return true;
  }, kit::numberField(28, 2, 6, ""), k / 1000.0);
  a.pictures.markTyped = [](double decimal) { tryLine(28, 368, 1, 28 + 440 * std::min(decimal, 2.0), 1); };
  a.play.keepsTriesRecord = true;
  return kit::Step::ask(a);
}

kit::Step Run::quotientOfRow() {
  newQuestion();
  teacher("の 成績は", 15);
  printAt(4, 3, 6, "小数では→");
  scoreRow(240, false);
  kit::Answer a = tries([this] {
    if (!calculator(26, 2)) return false;
    const double a = valueOf(typed());
    eraseCells(17, 3, 8);
    printUsingAt(17, 3, 6, "#.###", {a});
    take(quotientTry(typed(), row_.f(), row_.n()));
    tryLine(28, 274, 1, 28 + 440 * a, 1);
    acceptedDecimal_ = typed();
    return true;
  }, kit::calculatorField(26, 2), double(row_.f()) / row_.n(), cellsErased(17, 3, 8));
  // The quotient's places run past the display: it is worked on the calculator.
  a.play.typedRight = std::to_string(row_.f()) + "/" + std::to_string(row_.n());
  return kit::Step::ask(a);
}

kit::Step Run::buwariOfRow() {
  kit::Answer a = tries([this] {
    const long long t = thousandthsOfDecimal(acceptedDecimal_);
    std::optional<double> wari = 0, bu = 0, rin = 0;
    if (!typeBuwari(t, wari, bu, rin)) return false;
    take(buwariTry(wari, bu, rin, t));
    tryLine(28, 360, -1, 28 + 0.44 * double(t), 3);
    return true;
  }, buwariFields(), double(thousandthsOfDecimal(acceptedDecimal_)));
  a.play.typedRight = buwariDigits(thousandthsOfDecimal(acceptedDecimal_));
  a.pictures.beforeTry = [] { printAt(4, 4, 7, "歩合では→"); };
  return kit::Step::ask(a);
}

// The fields of 割, 分 and 厘 that t asks, one digit each (a whole score, 10割, takes two). Esc in
// the 分 or 厘 field goes back to the field before, which is then asked whatever t is.
bool Run::typeBuwari(long long t, std::optional<double>& wari, std::optional<double>& bu,
                     std::optional<double>& rin) {
  enum Place { Wari, Bu, Rin, Done };
  const BuwariFields asked = fieldsOf(t);
  const auto after = [&](Place p) {
    if (p < Bu && asked.bu) return Bu;
    if (p < Rin && asked.rin) return Rin;
    return Done;
  };
  Place place = asked.wari ? Wari : after(Wari);
  while (place != Done) {
    if (place == Wari) {
      printAt(17, 4, screen().textColor(), "割");
      if (!field(15, 4, t >= 1000 ? 2 : 1, " 割 ")) return false;
      wari = exactValue(typed());
    } else if (place == Bu) {
      shared::PI0();
      printAt(22, 4, screen().textColor(), "分");
      shared::IN0(20, 4, 1, " 分 ");
      if (typed() == rt::kEsc) {
        eraseCells(20, 4, 4);
        place = Wari;
        continue;
      }
      bu = exactValue(typed());
    } else {
      shared::PI0();
      printAt(27, 4, screen().textColor(), "厘");
      if (!field(25, 4, 1, " 厘 ")) {
        eraseCells(25, 4, 4);
        place = Bu;
        continue;
      }
      rin = exactValue(typed());
    }
    place = after(place);
  }
  return true;
}

// --- Caption 2: a decimal as a percentage, or a percentage as a decimal, over its bar.

kit::Step Run::percentage() {
  newQuestion();
  shared::WAKU0(22);
  const int p = percentFrom(reseededDraw(orderA()), 99);
  if (lowerLevels())
    printUsingAt(4, 2, 7, "#.## を百分率に→ 　", {p / 100.0});
  else
    printAt(4, 2, 7, rt::printItem(float(p)) + "％を小数に→");
  outline(28, 212, 432, 260, 15);
  filled(30, 214, 28 + 4 * p, 258, 5);
  const bool lower = lowerLevels();
  kit::Answer a = tries([this, p, lower] {
    if (!field(22, 2, 4, lower ? "％  " : "    ")) return false;
    take(percentageTry(level(), typed(), p));
    return true;
  }, kit::numberField(22, 2, 4, lower ? "％  " : "    "), lower ? p : p / 100.0);
  a.pictures.markTyped = [lower](double typed) {
    const double length = std::min(lower ? typed : 100 * typed, 500.0);
    tryLine(28, lower ? 180 : 288, 1, 28 + 4 * length, 1);
  };
  a.play.keepsTriesRecord = true;
  return kit::Step::ask(a);
}

// --- Caption 4: p ％ of an area.

kit::Step Run::partOfArea() {
  newQuestion();
  shared::WAKU0(20);
  const int p = percentFrom(reseededDraw(orderA()), 99);
  const int A = percentFrom(reseededDraw(orderC()), 99);
  printUsingAt(4, 2, 7, "##㎡の ##％は     ㎡", {double(A), double(p)});
  ratioScale();
  printAt(1, 10, 7, "0");
  printAt(28, 10, 7, rt::numText(float(A)));
  printAt(32, 10, 7, "(㎡)");
  outline(28, 212, 468, 260, 15);
  eraseCells(27, 2, 1);
  filled(29, 214, px(29 + 4.4 * p), 258, 5);
  eraseCells(27, 3, 1);
  return kit::Step::ask(calculatorTries(
      27, [A, p](const std::string& t) { return areaTry(t, A, p); }, {17, 2, 5, "##.##"},
      {28, 280, [A](double a) { return 27 + 440 * a / A; }}, A * p / 100.0));
}

// --- Caption 6: a price after a discount in 割 (levels 1 and 2) or in ％.

kit::Step Run::discount() {
  newQuestion();
  shared::WAKU0(20);
  const int P = priceOf(orderC());
  const bool lower = lowerLevels();
  const int off = lower ? discountOf(orderA()) : percentFrom(reseededDraw(orderA()), 59);
  printAt(3, 2, 6, rt::printItem(float(P)) + "円の" + rt::printItem(float(off)) + (lower ? "割引きは" : "％引きは"));
  ratioScale();
  filled(31, 241, px(lower ? 31 + 44 * (10 - off) : 31 + 4.4 * (100 - off)), 285, 5);
  outline(30, 240, 470, 286, 15);
  // The labels stand on the scale's row: its ticks are wiped under them.
  const std::string priceLabel = rt::numText(float(P)) + "(円)";
  eraseCells(1, 9, 1);
  printAt(1, 9, 7, "0");
  eraseCells(28, 9, rt::width(priceLabel));
  printAt(28, 9, 7, priceLabel);
  return kit::Step::ask(calculatorTries(
      lower ? 27 : 26, [L = level(), P, off](const std::string& t) { return discountTry(L, t, P, off); },
      {7, 4, 8, "→ #### 円"}, {30, 208, [P](double a) { return 30 + 440 * a / P; }},
      (lower ? P * (10 - off) / 10.0 : P * (100 - off) / 100.0)));
}

// --- Caption 7: the whole x of which p ％ is a given amount.

kit::Step Run::whole() {
  newQuestion();
  shared::WAKU0(20);
  const int P = priceOf(orderC());
  const int p = percentFrom(reseededDraw(orderA()), 59);
  kit::letterX(4, 2, 13);
  printAt(6, 2, 6, "円の" + rt::numText(float(p)) + "％は" + rt::numText(float(P / 100 * p)) + "円");
  kit::letterX(4, 4, 13);
  printAt(6, 4, 6, "は           円");
  v().SYMBOL_COLOR = 5;
  filled(31, 241, px(31 + 4.4 * p), 285, 5);
  outline(30, 240, 470, 286, 15);
  ratioScale();
  printAt(2, 10, 7, "0");
  printAt(28, 10, 7, "？円");
  return kit::Step::ask(calculatorTries(
      26, [P](const std::string& t) { return wholeTry(t, P); }, {9, 4, 14, "→ #### 円"},
      {30, 208, [P](double a) { return 30 + 440 * a / P; }}, P));
}

// --- Caption 8: the pie chart. The total first, then the share of each count; each right share
// becomes its slice, in turn clockwise from 12 o'clock.

kit::Step Run::pieChart() {
  if (firstStep()) return total();
  return share();
}

kit::Step Run::total() {
  newQuestion();
  countsTable();
  pf().randomizeFromClock();
  counts_ = countsOf([] { return pf().rnd(); });
  printUsingAt(28, 9, 2, "##", {double(counts_.A)});
  printUsingAt(32, 9, 5, "##", {double(counts_.B)});
  printUsingAt(36, 9, 4, "##", {double(counts_.C)});
  printAt(4, 1, 6, "合計は →");
  countsTable();
  return kit::Step::ask(tries([this] {
    if (!calculator(26, 2)) return false;
    eraseCells(15, 1, 3);
    printUsingAt(15, 1, 6, "###", {valueOf(typed())});
    take(totalTry(typed(), counts_.T()));
    return true;
  }, kit::calculatorField(26, 2), counts_.T(), cellsErased(15, 1, 3)));
}

// Steps 1 to 3: 車, 2輪 and 人. The slices accepted so far are drawn again before every try, over
// the arcs of wrong ones.
kit::Step Run::share() {
  const int s = steps() - stepsLeft();
  const int T = counts_.T();
  if (s == 1) {
    printAt(4, 2, 2, "車は  何％?");
    screen().circle(kPieX, kPieY, kPieRadius + 1, 1);
  } else if (s == 2) {
    answeredShare(2, 2, R1_);
    printAt(4, 3, 5, "２輪は 何％?");
  } else {
    answeredShare(3, 5, R2_);
    printAt(4, 4, 4, "人は  何％?  ");
  }
  return kit::Step::ask(tries([this, s, T] {
    auto& sc = screen();
    if (s == 2) sc.sector(kPieX, kPieY, kPieRadius, 5, 5, 0.75, e1_);
    if (s == 3) sc.sector(kPieX, kPieY, kPieRadius, 3, 3, e1_, e2_);
    if (!calculator(26, 2)) return false;
    const double a = valueOf(typed());
    const int tryColor = 2 * symbolColor() + 1;
    if (s == 1) {
      take(shareTry(typed(), counts_.A, T));
      if (judged_.refused) return true;
      e1_ = firstEnd(a);
      sc.arc(kPieX, kPieY, kPieRadius, tryColor, 0.75, e1_);
      eraseCells(28, 11, 2);
      printUsingAt(28, 11, 2, "##", {a});
      if (judged_.right) R1_ = int(rt::intFloor(a + 0.5));
    } else if (s == 2) {
      take(shareTry(typed(), counts_.B, T));
      if (judged_.refused) return true;
      eraseCells(32, 11, 2);
      printUsingAt(32, 11, 5, "##", {a});
      if (judged_.right) R2_ = roundedPercent(counts_.B, T);
      e2_ = nextEnd(e1_, a);
      sc.arc(kPieX, kPieY, kPieRadius, tryColor, e1_, e2_);
    } else {
      take(lastShareTry(typed(), counts_.C, T, R1_, R2_));
      if (judged_.refused) return true;
      eraseCells(36, 11, 2);
      printUsingAt(36, 11, 4, "##", {a});
      if (judged_.right) {
        answeredShare(4, 4, a);
        sc.sector(kPieX, kPieY, kPieRadius, 9, 9, e2_, 0.75);
      } else {
        sc.arc(kPieX, kPieY, kPieRadius, tryColor, e2_, nextEnd(e2_, a));
      }
    }
    return true;
  }, kit::calculatorField(26, 2), roundedPercent(std::array{counts_.A, counts_.B, counts_.C}[size_t(s - 1)], T),
                               kit::together(cellsErased(24 + 4 * s, 11, 2), [this, s](const std::string&) {
                                 acceptedSlices(s);
                               })));
}

// Given up, the step's arcs share the rim with the slice it asked: the rim goes back to the outline
// and the slices accepted before step s, so that no arc of a try reads as the share.
void Run::acceptedSlices(int s) const {
  auto& sc = screen();
  sc.circle(kPieX, kPieY, kPieRadius, 0);
  sc.circle(kPieX, kPieY, kPieRadius + 1, 1);
  if (s >= 2) sc.sector(kPieX, kPieY, kPieRadius, 5, 5, 0.75, e1_);
  if (s >= 3) sc.sector(kPieX, kPieY, kPieRadius, 3, 3, e1_, e2_);
}

}  // namespace

}  // namespace wariai6

const UnitInfo WARIAI6_INFO = {
    .code = "WARIAI6",
    .slot = 108,
    .title = "    割合とグラフ",
    .captions = {"[1] 割 合 と 小 数 ----", "[2] 百    分    率 ----", "[3] 割合 と 百分率 ----",
                 "[4] 比べられる部分 ----", "[5] 割 合 と 歩 合 ----", "[6] ○ 割 引 き は ----",
                 "[7] ○    ％    は ----", "[8] 円  グ  ラ  フ ----"},
    .mode = "",
    .helpTopic = "割合とグラフ"};

void WARIAI6T() { describe(WARIAI6_INFO); }

void WARIAI6M() {
  wariai6::Run().run();
}

}  // namespace sora::units
