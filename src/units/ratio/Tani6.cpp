// TANI6 "単位量当たりの考え", amounts per unit. Captions 1 and 2 teach the average on a bar chart:
// the total and the average of the bars on the calculator, then eight values of the pupil's own whose
// average must fall within a band. Caption 3 fills two districts dot by dot and asks the density of
// each as a typed expression ("288÷12") and the denser one. Captions 4 and 5 build a proportional
// graph over the run, one point and one expression a question. Captions 6 to 8 ask a speed, a
// distance or a time and drive a car (two in caption 6) along a road while a clock counts the hours.
#include "units/ratio/Tani6.h"

#include <algorithm>
#include <memory>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/kit/pixels.h"
#include "units/kit/size_hint.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace tani6 {

using rt::ExactDecimal;

int stepsOf(int caption, int level) {
  if (caption == 1) return level % 2 == 1 ? 2 : 1;
  return caption == 3 ? 3 : 1;
}

namespace {

int drawn(const Draw& draw, int range) { return int(rt::intFloor(double(draw()) * range)); }

}  // namespace

int scaleOf(int level) { return level <= 2 ? 1 : 10; }

Bars evened(std::vector<int> values) {
  Bars bars;
  for (int v : values) bars.total += v;
  const int n = int(values.size());
  const int r = bars.total % n;
  int& last = values.back();
  const int move = last - r > 0 ? -r : n - r;
  last += move;
  bars.total += move;
  bars.values = std::move(values);
  return bars;
}

Bars barsOf(int orderB, int scale, const Draw& draw) {
  std::vector<int> values(size_t(4 + orderB % 5));
  for (int& v : values) v = drawn(draw, 10 * scale) + 2 * scale;
  return evened(std::move(values));
}

ExactDecimal hundredths(const ExactDecimal& x) {
  const ExactDecimal thousandths = (x * ExactDecimal(1000) + ExactDecimal(5)).roundedTo(0);
  return (thousandths * ExactDecimal(1, 1)).cutTo(0);
}

std::optional<ExactDecimal> calculatorValue(std::string_view typed) {
  if (rt::val(typed) > 1000) return ExactDecimal(1000);
  return rt::typedDecimal(typed);
}

bool rightInHundredths(std::string_view typed, int right) {
  const std::optional<ExactDecimal> t = calculatorValue(typed);
  return t && hundredths(*t) == hundredths(right);
}

Band bandOf(int level, const Draw& draw) {
  const int s = scaleOf(level);
  return {drawn(draw, 5 * s) + 4 * s, s};
}

Refusal refusalOf(const ExactDecimal& value, const std::vector<ExactDecimal>& typed, int level) {
  if (value > ExactDecimal(level <= 2 ? 15 : 150)) return Refusal::TooLarge;
  for (const ExactDecimal& t : typed)
    if (t == value) return Refusal::Repeated;
  return Refusal::None;
}

// m - s <= total / 8 <= m + s, on the exact total.
bool averageInBand(const Band& band, const std::vector<ExactDecimal>& values) {
  ExactDecimal total;
  for (const ExactDecimal& v : values) total = total + v;
  const ExactDecimal n(static_cast<long long>(values.size()));
  return ExactDecimal(band.low()) * n <= total && total <= ExactDecimal(band.high()) * n;
}

int Districts::people1() const { return area1() * base * (denser == 1 ? 12 : 10) / 10; }
int Districts::people2() const { return area2() * base * (denser == 2 ? 12 : 10) / 10; }

Districts districtsOf(int level, const Draw& draw) {
  Districts d;
  d.w1 = drawn(draw, 3) + 1;
  d.h1 = drawn(draw, 3) + 2;
  d.w2 = drawn(draw, 2) + 2;
  d.h2 = drawn(draw, 4) + 1;
  d.base = drawn(draw, level * 15) + 5;
  d.denser = drawn(draw, 2) + 1;
  return d;
}

Districts firstDistrictsOfExercise9() { return {3, 4, 2, 4, 20, 1}; }

std::string quotientText(int dividend, int divisor) {
  return std::to_string(dividend) + "÷" + std::to_string(divisor);
}

int perUnitOf(int exercise, const Draw& draw) {
  const int p = drawn(draw, 15) + 5;
  return exercise == 13 || exercise == 17 ? 10 : p;
}

// u = 100 / p a question (10 below p = 10), so that the quantities spread over the graph's 100.
int quantityOf(int exercise, int p, int q, int orderB) {
  if (exercise == 13 || exercise == 17) return 10 * q + 5;
  return (p >= 10 ? 100 * q / p : 10 * q) + orderB;
}

bool productRight(std::string_view typed, int p, int x) {
  const std::string a = std::to_string(p), b = std::to_string(x);
  return typed == a + "x" + b || typed == b + "x" + a;
}

Trip tripOf(int orderB, int orderC) {
  Trip t{10 * orderB, orderC % 6 + 4, 0};
  t.D = t.v * t.h;
  return t;
}

// Caption 6 drives 0.064 × speed pixels a ten-minute step: 0.384 px a km.
int goalLineOfSpeed(const Trip& trip) { return kit::px(206 + 0.384 * trip.D); }
int answerCarX(int step, const Trip& trip) { return kit::px(128 + step * 0.064 * trip.D / trip.h); }
double drivenSpeed(double typedSpeed) { return typedSpeed > 250 ? 250 : typedSpeed; }
int speedCarX(int step, double typedSpeed) { return kit::px(128 + step * 0.064 * drivenSpeed(typedSpeed)); }

// Captions 7 and 8 drive speed / 15 pixels a step: 0.4 px a km, as the road's ticks.
int distanceLineX(double km) { return kit::px(199 + 0.4 * km); }
int driveX(int step, int v) { return kit::px(120 + step * v / 15.0); }

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using kit::printUsingAt;
using kit::px;
using platform::LineStyle;
using platform::pf;

auto& screen() { return pf().screen(); }
shared::SharedVars& v() { return shared::vars(); }

void solid(int x1, int y1, int x2, int y2, int color) { screen().line(x1, y1, x2, y2, color, LineStyle::Solid); }
void dotted(int x1, int y1, int x2, int y2, int color) {
  screen().line(x1, y1, x2, y2, color, LineStyle::Dotted);
}

// The scale's label k of a chart: the last three characters of 5k × scale as a number text.
std::string scaleLabel(int k, int scale) { return rt::right(rt::numText(float(5 * k * scale)), 3); }

// Text in a colour at the cursor, the cursor moving on.
void say(int color, const std::string& text) {
  screen().color(color);
  screen().print(text);
}

// A strip of cells coloured 10 under a text in colour 4 (the running sum of caption 2).
void stripAt(int col, int row, int cells, std::string_view mask, const std::vector<rt::FormatValue>& values) {
  screen().locate(col, row);
  shared::BOX0(cells, 10);
  screen().color(4);
  screen().printUsing(mask, values);
}

// The car of an answer (colour 11) or of the pupil (5), 80 by 50 pixels: body, roof line, two wheels.
std::unique_ptr<platform::Picture> carPicture(int color) {
  std::unique_ptr<platform::Picture> car = screen().newPicture(80, 50);
  car->box(0, 20, 80, 40, color, platform::kSameAsEdge);
  car->polyline({{1, 20}, {5, 14}, {11, 8}, {23, 4}, {55, 4}, {61, 26}, {33, 26}, {33, 6}}, color);
  car->disc(20, 40, 8, 1);
  car->disc(60, 40, 8, 1);
  return car;
}

// Where a car drives: the top of its picture and the lowest row its strip clears.
struct Lane {
  int top, bottom;
};
constexpr Lane kAnswerLane{210, 260};
constexpr Lane kSpeedLane{270, 320};
constexpr Lane kDriveLane{250, 320};

class Run : public kit::Drill {
  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  int scale() const { return scaleOf(level()); }
  int orderB() const { return v().ORDER_B[size_t(number())]; }
  int orderC() const { return v().ORDER_C[size_t(number())]; }
  static float draw() { return pf().rnd(); }

  // Made at the start of every run and released with it, however it ends.
  std::unique_ptr<platform::Picture> answerCar_, pupilCar_;
  // Caption 1.
  Bars bars_;
  double typedTotal_ = 0, typedAverage_ = 0;
  // Caption 2.
  Band band_;
  std::vector<ExactDecimal> values_;
  // Caption 3.
  Districts districts_;
  // Captions 4 and 5, kept for the run.
  int perUnit_ = 0;
  // Captions 6 to 8: the question, and whether a car drove since the road was drawn or made ready.
  Trip trip_;
  bool driven_ = false;

  void setUp() override;
  kit::Step step() override;
  // Each caption draws the question header itself, after its own clearing; caption 3 shows the
  // question's number alone, in brackets of its own, in place of one.
  void header() const override {}
  kit::QuestionAt headerShows() const override { return exercise().caption == 3 ? kNoHeader : Drill::headerShows(); }
  void afterQuestion(kit::Outcome outcome) override;
  void drawHeader() const { Drill::header(); }

  kit::Step totalAndAverage();
  void barChart() const;
  kit::Answer calculatorAnswer(int right);
  kit::Step eightValues();
  void bandChart() const;
  void band() const;
  bool typeEightValues();
  double average() const;
  void showValue(int i, const ExactDecimal& value, const ExactDecimal& total);
  kit::Step density();
  static void slashKey();
  static void markedUnderTheKeys(kit::Answer& a);
  void district(int x0, int w, int h, int people, int outline, int counterCol, int color) const;
  kit::Step perUnitGraph();
  void graphLines(int x, int y, int color) const;
  void axisLabels() const;
  kit::Step trip();
  void road() const;
  void tripFigure() const;
  void drawCar(const platform::Picture& car, int x, Lane lane) const;
  void clock(int step, int color) const;
  void readyRoad(bool drives);
  void drive(double typed);
};

void Run::setUp() {
  keepHintModeThatStands();
  answerCar_ = carPicture(11);
  pupilCar_ = carPicture(5);
  setQuestionCount(questionCount(exercise().number));
  setSteps(stepsOf(caption(), level()));
  if (caption() >= 3 && caption() <= 5) setHintMode(1);
  shared::RND0(9);
}

kit::Step Run::step() {
  switch (caption()) {
    case 1: return totalAndAverage();
    case 2: return eightValues();
    case 3: return density();
    case 4:
    case 5: return perUnitGraph();
    default: return trip();
  }
}

void Run::afterQuestion(kit::Outcome) {
  shared::TIMER0(caption() <= 2 ? 10 : 3);
  eraseCells(30, 0, 16);
}

// --- Caption 1: the total and the average of four to eight bars, on the calculator.

void Run::barChart() const {
  for (int k = 0; k <= 12; ++k) {
    const int y = 360 - 20 * k;
    screen().line(60, y, 572, y, 1, k % 5 == 0 ? LineStyle::Solid : LineStyle::Dotted);
  }
  solid(60, 120, 572, 120, 1);
  for (int k = 0; k <= 8; ++k) solid(60 + 64 * k, 120, 60 + 64 * k, 360, 1);
  for (int k = 0; k <= 2; ++k) screen().graphicText(0, 346 - 100 * k, scaleLabel(k, scale()), 11);
}

kit::Step Run::totalAndAverage() {
  const bool asksTotal = level() % 2 == 1;
  if (firstStep()) {
    screen().color(7, 0);
    eraseBox(0, 0, 639, 479);
    bars_ = barsOf(orderB(), scale(), draw);
    barChart();
    for (int i = 1; i <= int(bars_.values.size()); ++i) {
      const int value = bars_.values[size_t(i - 1)];
      screen().box(16 + 64 * i, 359, 40 + 64 * i, px(360 - 20.0 * value / scale()), 11, 3);
      printUsingAt(4 * i, 11, 7, "###", {double(value)});
    }
    drawHeader();
    if (asksTotal) {
      printAt(4, 1, 4, "合計は");
      return kit::Step::ask(calculatorAnswer(bars_.total));
    }
  } else {
    printUsingAt(14, 1, 4, "###", {typedTotal_});
  }
  printAt(4, 2, 6, "平均は");
  kit::Answer a = calculatorAnswer(bars_.average());
  const int length = 64 * int(bars_.values.size());
  a.pictures.showTyped = [this, length](double typed) {
    typedAverage_ = typed;
    shared::CLE0();
    // An average above the window's room is drawn at its top, under the rows of the question.
    const int y = std::max(100, px(360 - 20 * typed / scale()));
    dotted(60, y, 60 + length, y, 2 * int(v().SYMBOL_COLOR) + 1);
  };
  a.marks.onRight = [this] {
    shared::OK0();
    printUsingAt(14, 2, 6, "###", {typedAverage_});
  };
  return kit::Step::ask(a);
}

// Judged in hundredths; the hint compares the two in hundredths. Given up, "答は" shows the answer.
kit::Answer Run::calculatorAnswer(int right) {
  kit::Answer a = kit::answerOf(right);
  a.read = kit::calculatorField(24, 2);
  // Drawn where the calculator's value lies, up to 1000.
  a.value = [] { return std::min(rt::val(v().ANSWER), 1000.0); };
  a.pictures.showTyped = [this](double typed) { typedTotal_ = typed; };
  a.judging.judge = [right](const std::string& typed) {
    screen().color(7, 0);
    return rightInHundredths(typed, right) ? kit::Verdict::Right : kit::Verdict::Wrong;
  };
  // In hundredths; a value in exponent form is far from any, below or above.
  a.marks.markWrong = [right](std::optional<double>) {
    const std::optional<ExactDecimal> t = calculatorValue(v().ANSWER);
    const double typed = t ? hundredths(*t).toDouble() : 100 * rt::val(v().ANSWER);
    kit::markWrongShared(typed, hundredths(right).toDouble());
  };
  a.marks.onRight = shared::OK0;
  return a;
}

// --- Caption 2: eight values of the pupil's own, each a bar with the running average, whose
// average must fall within the band. One attempt: a wrong band gives the question up.

void Run::bandChart() const {
  for (int k = 0; k <= 15; ++k) {
    const int y = 90 + 20 * k;
    screen().line(60, y, 572, y, 14, k % 5 == 0 ? LineStyle::Solid : LineStyle::Dotted);
  }
  for (int k = 0; k <= 8; ++k) solid(60 + 64 * k, 390, 60 + 64 * k, 90, 14);
  for (int k = 0; k <= 3; ++k) screen().graphicText(0, 380 - 100 * k, scaleLabel(k, scale()), 11);
}

kit::Step Run::eightValues() {
  eraseBox(0, 0, 639, 479);
  band_ = bandOf(level(), draw);
  drawHeader();
  const int m = band_.m;
  band();
  printAt(4, 1, 6,
          "平均を" + rt::numText(float(band_.low())) + "と" + rt::numText(float(band_.high())) + "の間に (" +
              rt::numText(8) + "回で)");
  bandChart();
  kit::Answer a;
  // A band missed is given up beside " まちがい " with the question's screen as the eight values left
  // it: their average, the running sum, the bars and the average lines show the pupil why.
  a.play.showsNoAnswer = "a band missed gives the question up with まちがい";
  a.read = {[this] { return typeEightValues(); }, kit::Place{}, kit::entriesKeys(kit::lineKeys(scale() == 1 ? 2 : 3))};
  a.play.keepsTryAtGiveUp = true;
  // Eight values about the band's middle average it; the eight highest a field takes do not.
  const int most = scale() == 1 ? 15 : 150;
  for (const int k : {-4, -3, -2, -1, 1, 2, 3, 4})
    a.play.typedRight += (a.play.typedRight.empty() ? "" : " ") + std::to_string(m + k * scale());
  a.right = m;
  std::string high;
  for (int k = 7; k >= 0; --k) high += (high.empty() ? "" : " ") + std::to_string(most - k);
  a.play.typedWrong = {high};
  // What the eight hand in is their average, and the hint tells it against the band: above it
  // "大きい", below it "小さい" (or "もういちど" as the hint mode has it).
  a.value = [this] { return average(); };
  a.judging.judge = [this](const std::string&) {
    return averageInBand(band_, values_) ? kit::Verdict::Right : kit::Verdict::Wrong;
  };
  // The band missed is the question's last miss: the hint, then " まちがい ".
  a.marks.markWrong = [this](std::optional<double> average) {
    v().MISS_COUNT = 3;
    kit::markWrongShared(average, band_.m);
  };
  a.marks.onRight = shared::OK0;
  return kit::Step::ask(a);
}

void Run::band() const {
  const int m = band_.m;
  if (scale() == 1)
    screen().box(61, 391 - 20 * (m + 1), 571, 429 - 20 * (m + 1), 1, platform::kSameAsEdge);
  else
    screen().box(61, 390 - 2 * (m + 10), 571, 390 - 2 * (m - 10), 1, platform::kSameAsEdge);
}

// The eight values, each refused and typed again while it is too large or typed before. False on
// Esc.
bool Run::typeEightValues() {
  const bool lower = scale() == 1;
  values_.clear();
  ExactDecimal total;
  for (int i = 1; i <= 8; ++i) {
    eraseCells(30, 0, 10);
    if (i >= 2) pf().beep();
    ExactDecimal value;
    for (;;) {
      screen().color(6);
      shared::IN0(4 * i + 1, 12, lower ? 2 : 3, "");
      if (v().ANSWER == rt::kEsc) return false;
      value = rt::decimalOf(v().ANSWER);
      const Refusal refusal = refusalOf(value, values_, level());
      if (refusal == Refusal::None) break;
      eraseCells(30, 0, 10);
      printAt(30, 0, 6, refusal == Refusal::Repeated ? "ちがう数を" : lower ? " １５以下 " : " 150 以下 ");
    }
    values_.push_back(value);
    total = total + value;
    showValue(i, value, total);
  }
  // The average stands a moment before the chime or the hint takes the message area. At levels 3
  // and 4 eight values too high reach the hundreds, which take a place more.
  std::string shown = rt::formatUsing("平均##.#", {average()});
  if (shown.find('%') != std::string::npos) shown = rt::formatUsing("平均###.#", {average()});
  eraseCells(30, 0, 10);
  printAt(30, 0, 6, shown);
  pf().present();
  shared::TIMER0(10);
  return true;
}

double Run::average() const {
  ExactDecimal total;
  for (const ExactDecimal& value : values_) total = total + value;
  return values_.empty() ? 0 : total.toDouble() / double(values_.size());
}

void Run::showValue(int i, const ExactDecimal& value, const ExactDecimal& total) {
  const double t = value.toDouble(), sum = total.toDouble();
  if (i == 1) stripAt(4, 2, 5, "(## )", {t});
  screen().graphicText(32 * i, 450, rt::numText(float(t)), 4);
  if (i >= 2 && scale() == 1) stripAt(1 + 3 * i, 2, 13, "+##)÷#=##.#", {t, double(i), sum / i});
  if (i >= 2 && scale() == 10) stripAt(4, 2, 26, "(#### + ### ) ÷ #=###.#", {sum - t, t, double(i), sum / i});
  screen().box(8 + 64 * i, 390, 40 + 64 * i, px(389 - 20 * t / scale()), 11, 3);
  const int y = px(390 - 20 * sum / i / scale());
  solid(62, y, 60 + 64 * i, y, 9);
}

// --- Caption 3: two districts filled dot by dot; the density of each as an expression, then the
// denser one.

// A district from (x0, 160) of w × h squares of 60 pixels, its people dotted in one by one while
// the counter at (counterCol, 2) counts them.
void Run::district(int x0, int w, int h, int people, int outline, int counterCol, int color) const {
  screen().box(x0 - 1, 159, x0 + 60 * w + 1, 60 * h + 161, outline, platform::kNoFill, LineStyle::Dotted);
  for (int j = 1; j <= people; ++j) {
    eraseCells(counterCol, 2, 3);
    printUsingAt(counterCol, 2, color, "###人", {double(j)});
    const int x = x0 + int(rt::intFloor(double(draw()) * w * 60)) - 1;
    const int y = 160 + int(rt::intFloor(double(draw()) * h * 60)) - 1;
    screen().box(x, y, x + 3, y + 3, j % 14 + 2, platform::kSameAsEdge);
    pf().present();
  }
  eraseCells(counterCol, 2, 3);
  printUsingAt(counterCol, 2, color, "###人", {double(people)});
}

kit::Step Run::density() {
  const Districts& d = districts_;
  const int sc = int(v().SYMBOL_COLOR);
  kit::Answer a;
  if (firstStep()) {
    districts_ = exercise().number == 9 && number() == 1 ? firstDistrictsOfExercise9() : districtsOf(level(), draw);
    eraseBox(0, 0, 639, 479);
    printAt(0, 0, 7, "[" + rt::right(std::to_string(number()), 1) + "]");
    printUsingAt(2, 2, 3, "(1)##k㎡に###人", {double(d.area1()), double(d.people1() / (10 * d.area1()) * 10)});
    district(20, d.w1, d.h1, d.people1(), 7, 12, 3);
    printUsingAt(24, 2, 4, "(2)##k㎡に###人", {double(d.area2()), double(d.people2() / (10 * d.area2()) * 10)});
    district(280, d.w2, d.h2, d.people2(), 9, 34, 4);
    screen().box(19, 159, 81, 221, 15, platform::kNoFill, LineStyle::Solid);
    printAt(3, 0, 3, " (1)の人口密度の式=");
    printAt(4, 1, 1, "(「×」は    ｷｰ，「÷」は    ｷｰ)");
    printAt(14, 1, 9, "＊");
    slashKey();
    a.shown = quotientText(d.people1(), d.area1());
  } else if (stepsLeft() == 2) {
    printUsingAt(4, 3, sc, "##.# 人", {double(d.people1()) / d.area1()});
    say(7, " (1k㎡当たり)");
    screen().box(279, 159, 341, 221, 15, platform::kNoFill, LineStyle::Solid);
    eraseCells(3, 0, 37);
    printAt(3, 0, 4, " (2)の人口密度の式=");
    a.shown = quotientText(d.people2(), d.area2());
  } else {
    printUsingAt(25, 3, sc, "##.# 人", {double(d.people2()) / d.area2()});
    eraseCells(3, 0, 37);
    printAt(3, 0, 7, " 人口密度の高いのは何番");
    a = kit::answerOf(d.denser);
    a.read = kit::numberField(30, 0, 2);
    markedUnderTheKeys(a);
    return kit::Step::ask(a);
  }
  // The density is shown at once after the expression, right or wrong; the mark covers it.
  const bool first = stepsLeft() == 3;
  const double density = first ? double(d.people1()) / d.area1() : double(d.people2()) / d.area2();
  a.read = kit::numberField(22, 0, 7);
  a.judging.judge = [expected = a.shown, density](const std::string& typed) {
    printUsingAt(30, 0, screen().textColor(), "=##.#", {density});
    pf().present();
    return typed == expected ? kit::Verdict::Right : kit::Verdict::Wrong;
  };
  markedUnderTheKeys(a);
  return kit::Step::ask(a);
}

// The "／" key's sign, reversed in colour 9 under the message area. The text colour stands as it was:
// a give-up's " まちがい " after a miss is written in the colour of the miss's hint, not reversed.
void Run::slashKey() {
  const int color = screen().textColor();
  printAt(30, 1, 9, "／");
  screen().color(color);
}

// The marks clear the message area with a box one pixel taller than its row, which would cut the top
// of the key's sign under it: the sign is written again after each.
void Run::markedUnderTheKeys(kit::Answer& a) {
  a.marks.onWrong = [](double) { slashKey(); };
  a.marks.onRight = [] {
    shared::OK0();
    slashKey();
  };
}

// --- Captions 4 and 5: the total of a quantity (levels 1 and 2) or the quantity of a total (3 and
// 4) as an expression; the points stay, so the run builds a graph of direct proportion.

// The axes' labels: 1000 over the total axis, 0 and 100 along the quantity axis (under the graph's
// right end; the litres' label is the wider, and ends at the window's last column).
void Run::axisLabels() const {
  const bool wire = caption() == 4;
  printAt(22, 2, 7, wire ? "1000(g)" : "1000(km)");
  printAt(20, 11, 7, "0");
  if (wire)
    printAt(32, 11, 7, "100(m)");
  else
    printAt(40 - rt::width("100(ﾘｯﾄﾙ)"), 11, 7, "100(ﾘｯﾄﾙ)");
}

// The point's lines: up from the axis and across to the other (levels 1 and 2), or the other way.
void Run::graphLines(int x, int y, int color) const {
  if (level() <= 2) {
    solid(x, 399, x, y, color);
    solid(x, y, 361, y, color);
    solid(361, y, 367, y - 6, color);
    solid(361, y, 367, y + 6, color);
  } else {
    solid(361, y, x, y, color);
    solid(x, y, x, 399, color);
    solid(x, 399, x + 6, 393, color);
    solid(x, 399, x - 6, 393, color);
  }
}

kit::Step Run::perUnitGraph() {
  const bool wire = caption() == 4;
  const int q = number();
  if (q == 1) {
    perUnit_ = perUnitOf(exercise().number, draw);
    eraseBox(0, 0, 639, 479);
    printUsingAt(0, 1, 6, wire ? "１mの重さ##gのはり金" : "1ﾘｯﾄﾙ当たり##km走る車", {double(perUnit_)});
    axisLabels();
  }
  drawHeader();
  const int p = perUnit_;
  const int x = quantityOf(exercise().number, p, q, orderB());
  const int y = x * p;
  const int Px = px(360 + 2.0 * x), Py = px(400 - 0.24 * y);
  screen().box(360, 100, 600, 400, 3, platform::kNoFill, LineStyle::Solid);
  eraseCells(30, 0, 8);
  printAt(2, 12, 7, "[×は  ,÷は   ]");
  printAt(7, 12, 13, "＊");
  printAt(14, 12, 13, "／");
  const std::string label = "(" + rt::right(std::to_string(q), 1) + ")式=";
  const bool lower = level() <= 2;
  if (lower) {
    eraseCells(22, 1, 2);
    printUsingAt(22, 1, 4, wire ? "## mの重さは ?" : "##ﾘｯﾄﾙで走る距離 ?", {double(x)});
    printAt(0, q + 1, 5, label);
    solid(Px, 399, Px, Py, 15);
    screen().disc(Px, Py, 4, 15);
    solid(Px, Py, 361, Py, 14);
    solid(361, Py, 367, Py - 6, 15);
    solid(361, Py, 367, Py + 6, 15);
  } else {
    eraseCells(21, 1, 4);
    printUsingAt(21, 1, 4, wire ? "####gの長さは?" : "####km走るｶﾞｿﾘﾝは?", {double(y)});
    printAt(0, q + 1, 5, label);
    solid(361, Py, Px, Py, 14);
    screen().disc(Px, Py, 5, 15);
    solid(Px, Py, Px, 399, 15);
    solid(Px, 399, Px + 6, 393, 15);
    solid(Px, 399, Px - 6, 393, 15);
  }
  kit::Answer a;
  a.play.showsNoAnswer = "an expression's hints are もういちど: a question given up shows まちがい";
  a.read = kit::numberField(7, q + 1, lower ? 7 : 8);
  a.play.typedRight = lower ? std::to_string(p) + "x" + std::to_string(x) : quotientText(y, p);
  a.judging.judge = [this, lower, p, x, y, Px, Py, q](const std::string& typed) {
    const bool right = lower ? productRight(typed, p, x) : typed == quotientText(y, p);
    if (!right) return kit::Verdict::Wrong;
    graphLines(Px, Py, 11);
    // The lines, white as the labels were, run through them in the right answer's colour.
    axisLabels();
    if (lower)
      printUsingAt(13, q + 1, screen().textColor(), "= ###", {double(p * x)});
    else
      printUsingAt(15, q + 1, screen().textColor(), "=###", {double(y / p)});
    return kit::Verdict::Right;
  };
  a.marks.onRight = shared::OK0;
  // The points of the questions before stand, and their rows of formulas: the run builds its graph
  // one point a question, its table one row.
  a.play.builtPicture = {{.top = 66, .right = 355, .bottom = 395}, {.left = 355, .top = 95, .right = 639, .bottom = 405}};
  return kit::Step::ask(a);
}

// --- Captions 6 to 8: speed, distance and time, and the drive.

void Run::road() const {
  screen().box(160, 200, 624, 350, 14, platform::kNoFill, LineStyle::Dotted);
  for (int k = 1; k <= 21; ++k) solid(180 + 20 * k, 330, 180 + 20 * k, 330 + (k % 2 == 1 ? 4 : 2), 14);
  screen().box(128, 120, 368, 180, 14, platform::kNoFill, LineStyle::Solid);
  screen().color(7, platform::kKeep, platform::kKeep, 0);
  eraseCells(9, 4, 13);
  printAt(9, 4, 7, " 0 時間 00 分");
  printAt(3, 11, 7, "距離(km) 0");
  printAt(24, 11, 7, "500        1000");
  screen().color(platform::kKeep, platform::kKeep, platform::kKeep, 4);
}

// The road and what stands on it before a drive: the goal line and the cars at the start.
void Run::tripFigure() const {
  road();
  if (caption() == 6) {
    const int goal = goalLineOfSpeed(trip_);
    solid(goal, 320, goal, 220, 13);
    drawCar(*answerCar_, 120, kAnswerLane);
    drawCar(*pupilCar_, 120, kSpeedLane);
    return;
  }
  if (caption() == 8) {
    const int goal = distanceLineX(trip_.D);
    solid(goal, 210, goal, 310, 13);
  }
  drawCar(*pupilCar_, 120, kDriveLane);
}

// The strip the car drove over from the start is cleared first, so that no earlier picture stays.
void Run::drawCar(const platform::Picture& car, int x, Lane lane) const {
  eraseBox(120, lane.top, x, lane.bottom);
  screen().drawPicture(car, x, lane.top);
}

void Run::clock(int step, int color) const {
  eraseCells(9, 4, 13);
  printUsingAt(9, 4, color, "## 時間 #0 分", {double(step / 6), double(step % 6)});
}

kit::Step Run::trip() {
  trip_ = tripOf(orderB(), orderC());
  screen().color(7);
  eraseBox(0, 0, 639, 479);
  drawHeader();
  const int color = screen().textColor();
  const auto item = [](int n) { return rt::printItem(float(n)); };
  screen().locate(3, 1);
  kit::Answer a;
  if (caption() == 6) {
    say(color, item(trip_.h) + "時間に" + item(trip_.D) + "km走る");
    printAt(5, 2, color, "自動車の速度は?  時速");
    printAt(1, 7, 5, "正答号");
    printAt(1, 9, 2, "挑戦号");
    a = kit::answerOf(trip_.v);
    a.read = kit::numberField(30, 2, 3, "km");
    a.value = []() -> std::optional<double> {
      const std::optional<double> t = kit::typedAnswer();
      if (!t) return std::nullopt;
      return drivenSpeed(*t);
    };
  } else if (caption() == 7) {
    say(color, "時速" + item(trip_.v) + "kmで" + item(trip_.h) + "時間走ると");
    printAt(5, 2, color, "何km進むでしょう?");
    printAt(1, 8, 2, "挑戦号");
    a = kit::answerOf(trip_.D);
    a.read = kit::numberField(30, 2, 3, "km");
  } else {
    say(color, "時速" + item(trip_.v) + "kmで" + item(trip_.D) + "kmすすむには");
    printAt(5, 2, color, "何時間かかるでしょうか?");
    printAt(1, 8, 2, "挑戦号");
    a = kit::answerOf(trip_.h);
    a.read = kit::numberField(30, 2, 1, "時間");
  }
  tripFigure();
  driven_ = false;
  a.shown.clear();
  a.play.showsNoAnswer = "a trip given up shows まちがい";
  a.pictures.showTyped = [this](double) { readyRoad(kit::typedAnswer().has_value()); };
  a.pictures.markTyped = [this](double typed) { drive(typed); };
  a.marks.onRight = shared::OK0;
  a.marks.onWrong = [this](double) { eraseCells(30, 2, caption() == 8 ? 30 : 10); };
  return kit::Step::ask(a);
}

// After a drive the road is made ready again for the next try, the clock at 0 and the cars at the
// start: a try that is no number ("2*", told "もういちど") drives no car at a speed, distance or
// time of 2, and leaves no car where the try before drove it. A road as the question drew it is
// ready: such a try draws nothing there. In captions 7 and 8 the car of a try that `drives` (a
// number) starts from 0 with its clock in the try's colour as the drive draws them: the road is
// only cleared for it.
void Run::readyRoad(bool drives) {
  if (!driven_) return;
  driven_ = false;
  if (caption() == 6) {
    eraseBox(161, 200, 669, 320);
    tripFigure();
    clock(0, 6);
    return;
  }
  eraseBox(161, 201, 621, 321);
  if (caption() == 8) {
    const int goal = distanceLineX(trip_.D);
    solid(goal, 210, goal, 310, 13);
  }
  if (drives) return;
  clock(0, screen().textColor());
  drawCar(*pupilCar_, driveX(0, trip_.v), kDriveLane);
}

// The clock runs in ten-minute steps while the cars drive: for the question's hours (captions 6 and
// 7) or for the typed hours (8, which stops the car before it passes x = 330).
void Run::drive(double typed) {
  driven_ = true;
  if (caption() == 6) {
    for (int i = 0; i <= 6 * trip_.h; ++i) {
      pf().wait(2);
      clock(i, 6);
      drawCar(*answerCar_, answerCarX(i, trip_), kAnswerLane);
      drawCar(*pupilCar_, speedCarX(i, typed), kSpeedLane);
    }
    return;
  }
  const int color = screen().textColor();
  if (caption() == 7) {
    const int marker = distanceLineX(typed);
    solid(marker, 210, marker, 310, 13);
    for (int i = 0; i <= 6 * trip_.h; ++i) {
      pf().wait(2);
      clock(i, color);
      drawCar(*pupilCar_, driveX(i, trip_.v), kDriveLane);
    }
    return;
  }
  for (int i = 0; i <= 6 * typed; ++i) {
    pf().wait(5);
    clock(i, color);
    // The car stops where it is; the clock keeps the hours it reached.
    const int x = driveX(i, trip_.v);
    if (x > kStopX) break;
    drawCar(*pupilCar_, x, kDriveLane);
  }
}

}  // namespace

}  // namespace tani6

const UnitInfo TANI6_INFO = {
    .code = "TANI6",
    .slot = 107,
    .title = "  単位量当たりの考え",
    .captions = {"[1] 平  均 (1) --------", "[2] 平  均 (2) --------", "[3] 人 口 密 度 -------",
                 "[4] 単位当たり(m)------", "[5] 単位当たり(ﾘｯﾄﾙ)---", "[6] 速      度 --------",
                 "[7] 道  の  り --------", "[8] 時      間 --------"},
    .mode = "",
    .helpTopic = "単位量当たりの考え"};

void TANI6T() { describe(TANI6_INFO); }

void TANI6M() {
  tani6::Run().run();
}

}  // namespace sora::units
