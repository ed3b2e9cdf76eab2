// EN5 "円と正多角形", circles and regular polygons for grade 5. Every question shows its figure around
// one centre on a grid of 24-pixel squares and takes its answer on the calculator; the value typed
// is then drawn as the pupil's own figure (the circle, disc, sector or arc it would give) in the
// colour of the try, over the question's. Captions 1 to 4 ask about circles, 5 to 7 about sectors;
// caption 8 asks the three angles of a regular polygon, one step each.
#include "units/geometry/En5.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "platform/platform.h"
#include "runtime/exact_decimal.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/geometry/grid_paper.h"
#include "units/kit/column_form.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/kit/pixels.h"
#include "units/kit/size_hint.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace en5 {

using rt::ExactDecimal;

int diameterOf(int orderA) { return orderA % 8 + 2; }
int radiusOf(int orderA) { return orderA % 6 + 1; }

int equalPartsOf(int orderA) {
  const int k = orderA % 8 + 2;
  return k == 7 ? 5 : k;
}

int sectorRadiusOf(int level, int orderC) { return level <= 2 ? 5 : orderC % 5 + 2; }

int centralAngleOf(double random) { return (int(rt::intFloor(random * 36)) + 1) * 10; }

int restartedAngleOf(rt::Rng& rng, int orderA) {
  rng.reseed(-1000.0 * orderA);
  return centralAngleOf(rng.rnd());
}

int sidesOf(int orderA) {
  const int k = orderA % 7 + 4;
  return k == 7 ? 5 : k;
}

namespace {

// A typed value compared after a scaling: `scaled` makes A of the exact value typed, B is the
// question's. The calculator writes a value of 10^15 and more (and one too small for 15 places) in
// exponent form: such a value is far from every answer, wrong, and its sign and size give the hint.
Judged judgedBy(std::string_view answer, const ExactDecimal& b,
                const std::function<ExactDecimal(const ExactDecimal&)>& scaled) {
  const std::optional<ExactDecimal> v = rt::typedDecimal(answer);
  if (!v) return {false, rt::val(answer), b.toDouble()};
  const ExactDecimal a = scaled(*v);
  return {a == b, a.toDouble(), b.toDouble()};
}

Judged judgedExactly(std::string_view answer, const ExactDecimal& right) {
  return judgedBy(answer, right, [](const ExactDecimal& v) { return v; });
}

const ExactDecimal kOneTenth(1, 1);

// NINT(x) \ n: rounded half away from zero, then divided and cut toward zero.
ExactDecimal roundedThenDivided(const ExactDecimal& x, int n) { return x.roundedTo(0).dividedBy(n)->cutTo(0); }

ExactDecimal atMost(const ExactDecimal& v, const ExactDecimal& most) { return v > most ? most : v; }

ExactDecimal exactQuotient(int a, int b) { return *ExactDecimal(a).dividedBy(b); }

}  // namespace

Judged circumference(std::string_view answer, int d) {
  return judgedBy(answer, 314 * d, [](const ExactDecimal& v) { return (v * 100 + kOneTenth).flooredTo(0); });
}

Judged diameterFromCircumference(std::string_view answer, int d, bool radiusAsked) {
  return judgedBy(answer, 100 * d, [radiusAsked](const ExactDecimal& v) {
    const ExactDecimal diameter = atMost(radiusAsked ? v * 2 : v, 20);
    return roundedThenDivided(diameter * 1000 + 5, 10);
  });
}

Judged circleArea(std::string_view answer, int r) {
  return judgedBy(answer, 314 * r * r, [](const ExactDecimal& v) { return (v * 100).flooredTo(0); });
}

Judged circleAreaFromCircumference(std::string_view answer, int r) {
  return judgedBy(answer, 3140 * r * r,
                  [](const ExactDecimal& v) { return roundedThenDivided(atMost(v, 200) * 10000 + 5, 10); });
}

Judged centralAngle(std::string_view answer, int k) {
  Judged j = judgedExactly(answer, exactQuotient(360, k));
  j.typed = std::min(j.typed, 360.0);
  return j;
}

Judged equalParts(std::string_view answer, int k) { return judgedExactly(answer, k); }

Judged arcLength(std::string_view answer, int r, int a) {
  const ExactDecimal tenths = (628 * r * a) / 3600;
  Judged j = judgedBy(answer, tenths, [](const ExactDecimal& v) { return roundedThenDivided(atMost(v, 360) * 1000 + 5, 100); });
  // Past the whole circumference no arc is right.
  const std::optional<ExactDecimal> v = rt::typedDecimal(answer);
  if (v && *v > ExactDecimal(628 * r, 2)) j.right = false;
  return j;
}

Judged sectorArea(std::string_view answer, int r, int a) {
  return judgedBy(answer, (314 * r * r * a + 36) / 360,
                  [](const ExactDecimal& v) { return (v * 100 + kOneTenth).flooredTo(0); });
}

Judged polygonAngle(std::string_view answer, int k, int step) {
  const ExactDecimal central = exactQuotient(360, k);
  const ExactDecimal inner = ExactDecimal(180) - central;
  switch (step) {
    case 0: return judgedExactly(answer, central);
    case 1: return judgedExactly(answer, *inner.dividedBy(2));
    default: return judgedExactly(answer, inner);
  }
}

platform::Point polygonVertex(int k, int b) {
  const double a = -b * 6.28 / k - 1.57;
  return {kCentre.x() + kit::px(120 * std::cos(a)), kCentre.y() + kit::px(120 * std::sin(a))};
}

namespace {

using kit::eraseCells;
using kit::printAt;
using platform::LineStyle;
using platform::Point;
using platform::pf;

auto& screen() { return pf().screen(); }
shared::SharedVars& vars() { return shared::vars(); }

// The marks of the angles ア, イ and ウ of the polygon, three lines each.
using Mark = std::array<Point, 4>;
const Mark kMarkA = {{{188, 212}, {188, 198}, {200, 184}, {198, 204}}};
const Mark kMarkB = {{{188, 112}, {188, 126}, {200, 140}, {198, 120}}};
const Mark kMarkC = {{{180, 112}, {180, 136}, {186, 122}, {174, 122}}};

constexpr geometry::GridPaper kGrid{.left = 36, .top = 76, .cell = 24, .cols = 12, .rows = 12};

std::string item(double v) { return rt::printItem(float(v)); }

// The point at 120 pixels from the centre, θ radians above the 3 o'clock direction.
Point onRim(double theta) {
  return kCentre + Point(kit::px(120 * std::cos(theta)), kit::px(-120 * std::sin(theta)));
}

// A sector from its slanted radius at θ round to the 3 o'clock radius: the radii in `style`, the
// arc from the turn f to 0.
void sectorOutline(double theta, double f, int color, LineStyle style) {
  auto& s = screen();
  const Point rim = onRim(theta);
  s.line(kCentre.x(), kCentre.y(), rim.x(), rim.y(), color, style);
  s.arc(kCentre.x(), kCentre.y(), 120, color, f, 0);
  s.line(kCentre.x(), kCentre.y(), kCentre.x() + 120, kCentre.y(), color, style);
}

// A circle of a radius reckoned from a typed value; none for a negative one. One too large for the
// figure's room is drawn at the largest that stays in the window and below the question's row.
constexpr int kMostRadius = std::min(kCentre.x(), kCentre.y() - 2 * 33);
void typedCircle(double radius, int color) {
  if (radius >= 0) screen().circle(kCentre.x(), kCentre.y(), std::min(kit::px(radius), kMostRadius), color);
}

// Where the calculator and the echo of each caption stand.
struct Entry {
  int col, row;               // the calculator's display
  int echoCol, echoRow, echoCells;
  std::string_view mask;      // the typed value as the echo writes it
  std::string_view unit;      // written after the mask
  bool tryColor;              // in the colour of the try; else in 7
};

class Run : public kit::Drill {
  int d_ = 0, r_ = 0, k_ = 0, a_ = 0;
  Judged judged_;

  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  int stepNo() const { return steps() - stepsLeft(); }
  int orderA() const { return vars().ORDER_A[size_t(number())]; }
  int orderC() const { return vars().ORDER_C[size_t(number())]; }

  void setUp() override {
    setQuestionCount(questionCount(exercise().number));
    setSteps(caption() == 8 ? 3 : 1);
    shared::RND0(9);
  }

  // Each question clears the screen and draws its header after.
  void header() const override {}

  void afterQuestion(kit::Outcome) override {
    shared::TIMER0(5);
    eraseCells(30, 0, 16);
  }

  kit::Step step() override {
    screen().color(7, 0);
    if (caption() == 8 && stepNo() > 0) {
      stepNo() == 1 ? baseAngleStep() : innerAngleStep();
    } else {
      screen().cls();
      setUpQuestion();
    }
    return kit::Step::ask(answer());
  }

  void questionFrame() const {
    shared::NO0(exercise().index, level(), number(), count());
    geometry::drawGridPaper(kGrid, 14);
    screen().color(7, 0);
  }

  void question(const std::string& text, int color = 6) const { printAt(0, 1, color, text); }

  void setUpQuestion() {
    auto& s = screen();
    switch (caption()) {
      case 1:
      case 2: {
        d_ = diameterOf(orderA());
        const bool diameter = level() <= 2;
        questionFrame();
        if (caption() == 1)
          question(std::string("◎") + (diameter ? "直径" : "半径") + item(diameter ? d_ : d_ / 2.0) + "cmの円の円周は?");
        else
          question("◎ 円周が" + rt::numText(float(d_) * 3.14f) + "cmの" + (diameter ? "直径" : "半径") + "は?");
        s.circle(kCentre.x(), kCentre.y(), 12 * d_, 15);
        s.pset(kCentre.x(), kCentre.y(), 15);
        break;
      }
      case 3: {
        r_ = radiusOf(orderA());
        const bool radius = level() <= 2;
        questionFrame();
        question(std::string("◎") + (radius ? "半径" : "直径") + item(radius ? r_ : 2 * r_) + "cmの円の面積は?");
        s.disc(kCentre.x(), kCentre.y(), 12 * r_, 3, 3);
        break;
      }
      case 4:
        r_ = radiusOf(orderA());
        questionFrame();
        question("◎円周が" + item(float(2 * r_) * 3.14f) + "cmの円の面積は?");
        break;
      case 5:
        k_ = equalPartsOf(orderA());
        questionFrame();
        if (level() <= 2)
          question("◎円を" + item(k_) + "等分したおうぎ形の中心角は？");
        else
          kit::printUsingAt(0, 1, 6, "◎中心角### 度のおうぎ形は,円の 何等分？", {360.0 / k_});
        sectorOutline(6.28 / k_, 1 - 1.0 / k_, 15, LineStyle::Solid);
        break;
      case 6:
        a_ = centralAngleOf(pf().rnd());
        r_ = sectorRadiusOf(level(), orderC());
        questionFrame();
        kit::printUsingAt(0, 1, 6, "◎半径##cm中心角###度の扇形の曲線は", {double(r_), double(a_)});
        printAt(31, 3, 6, "何cm？");
        sectorOutline(a_ / 180.0 * 3.15, 1 - a_ / 360.0, 15, LineStyle::Solid);
        break;
      case 7:
        a_ = restartedAngleOf(pf().rng(), orderA());
        r_ = sectorRadiusOf(level(), orderC());
        questionFrame();
        question("◎半径" + item(r_) + "cm中心角" + item(a_) + "度の扇形の面積は？");
        s.sector(kCentre.x(), kCentre.y(), 120, 15, 3, 1 - a_ / 360.0, 0);
        break;
      default: polygonStep(); break;
    }
  }

  // --- Caption 8: the regular polygon, its central angle ア, then イ and ウ on the same figure.

  void polygonStep() {
    auto& s = screen();
    k_ = sidesOf(orderA());
    questionFrame();
    question("◎ 正" + item(k_) + "角形の中心の角アは", 7);
    s.disc(kCentre.x(), kCentre.y(), 120, 3, 3);
    s.setPos(180, 100);
    for (int b = 1; b <= k_; ++b) {
      const Point v = polygonVertex(k_, b);
      s.lineTo(v.x(), v.y(), 15, LineStyle::Solid);
      s.lineTo(kCentre.x(), kCentre.y(), 5, LineStyle::Solid);
      s.lineTo(v.x(), v.y(), 5, LineStyle::Solid);
    }
    label(13, 5, "ｱ", 6, 4);
    mark(kMarkA, 13);
  }

  void baseAngleStep() {
    eraseCells(0, 1, 30);
    question("◎ 正" + item(k_) + "角形のイの角は    ", 7);
    eraseCells(0, 2, 20);
    hideAngleA();
    label(12, 4, "ｲ", 7, 3);
    mark(kMarkB, 15);
  }

  void innerAngleStep() {
    screen().locate(13, 5);
    shared::BOX0(1, 3);
    label(12, 4, "ｲ", 1, 1);
    mark(kMarkB, 3);
    eraseCells(0, 1, 30);
    question("◎ 正" + item(k_) + "角形の一つの角ウは", 7);
    eraseCells(0, 2, 20);
    label(11, 5, "ｳ", 6, 3);
    mark(kMarkC, 13);
  }

  void hideAngleA() {
    label(13, 5, "ｱ", 1, 1);
    mark(kMarkA, 3);
  }

  static void label(int col, int row, const std::string& text, int color, int background) {
    printAt(col, row, color, text, background);
    screen().color(7, 0);
  }

  static void mark(const Mark& points, int color) {
    screen().polyline({points.begin(), points.end()}, color, false, LineStyle::Solid);
  }

  // After a right step the sides again, dotted in the step's colour.
  void redrawSides(int color) {
    auto& s = screen();
    s.pset(180, 100, 15);
    for (int b = 1; b <= k_; ++b) {
      const Point v = polygonVertex(k_, b);
      s.lineTo(v.x(), v.y(), color, LineStyle::Dotted);
    }
  }

  // --- The answer: the calculator, the echo, the check and the pupil's figure.

  Entry entry() const {
    switch (caption()) {
      case 1: return {25, 7, 23, 3, 12, "#########.## cm", "", true};
      case 2: return {26, 7, 23, 3, 12, "#########.## cm", "", false};
      case 3: return {26, 7, 23, 3, 12, "#########.## ", "c㎡", true};
      case 4: return {26, 6, 23, 3, 12, "#########.## ", "c㎡", true};
      case 5:
        return level() <= 2 ? Entry{25, 6, 23, 3, 12, "#########.## 度", "", true}
                            : Entry{25, 6, 31, 3, 8, "## 等分", "", true};
      case 6: return {26, 8, 23, 5, 12, "#########.##cm", "", false};
      case 7: return {25, 6, 27, 3, 12, "####.## ", "c㎡", true};
      default: {
        constexpr std::array<std::string_view, 3> kMasks = {"ｱ ###.#度", "ｲ ###.#度", "ｳ ###.#度"};
        const int s = stepNo();
        return {25, 9, 26, 2 + 2 * s, s == 1 ? 30 : 12, kMasks[size_t(s)], "", true};
      }
    }
  }

  kit::Answer answer() {
    const Entry e = entry();
    kit::Answer answer = kit::answerOf(0);
    answer.shown.clear();
    answer.play.showsNoAnswer = "a question given up shows まちがい, no answer";
    // Given up (" まちがい "), the calculator's display and the echo are cleared.
    answer.read = kit::calculatorField(e.col, e.row);
    // The echo's unit may stand beyond the cells each try clears.
    answer.read.place = kit::together(answer.read.place, [e](const std::string&) {
      eraseCells(e.echoCol, e.echoRow, std::max(e.echoCells, rt::width(e.mask) + rt::width(e.unit)));
    });
    answer.pictures.showTyped = [this, e](double) {
      const double v = rt::val(vars().ANSWER);
      eraseCells(e.echoCol, e.echoRow, e.echoCells);
      // A value wider than its mask that would run past the window (nine digits on the calculator)
      // is not echoed: the calculator shows it.
      const std::string echoed = rt::formatUsing(e.mask, {v}) + std::string(e.unit);
      if (e.echoCol + rt::width(echoed) <= 40) printAt(e.echoCol, e.echoRow, e.tryColor ? int(vars().SYMBOL_COLOR) : 7, echoed);
      judged_ = judge(vars().ANSWER);
      pupilsFigure(v);
    };
    answer.judging.judge = [this](const std::string&) { return judged_.right ? kit::Verdict::Right : kit::Verdict::Wrong; };
    answer.play.typedRight = rightText();
    answer.marks.markWrong = [this](std::optional<double>) { kit::markWrongShared(judged_.typed, judged_.rightValue); };
    answer.marks.onRight = [this] {
      if (caption() == 8) redrawSides(std::array{5, 13, 1}[size_t(stepNo())]);
      shared::OK0();
    };
    return answer;
  }

  // A value the check of the question takes, as it is typed on the calculator.
  std::string rightText() const {
    const auto quotient = [](const ExactDecimal& a, int b) { return *a.dividedBy(b); };
    ExactDecimal right;
    switch (caption()) {
      case 1: right = ExactDecimal(314 * d_, 2); break;
      case 2: right = level() >= 3 ? quotient(d_, 2) : ExactDecimal(d_); break;
      case 3:
      case 4: right = ExactDecimal(314 * r_ * r_, 2); break;
      case 5: right = level() <= 2 ? quotient(360, k_) : ExactDecimal(k_); break;
      case 6: right = ExactDecimal((628 * r_ * a_) / 3600, 1); break;
      case 7: right = ExactDecimal((314 * r_ * r_ * a_ + 36) / 360, 2); break;
      default: {
        const ExactDecimal central = quotient(360, k_);
        right = stepNo() == 0 ? central : stepNo() == 1 ? quotient(180 - central, 2) : 180 - central;
      }
    }
    return rt::trim(rt::numTextD(right.toDouble()));
  }

  Judged judge(std::string_view typed) const {
    switch (caption()) {
      case 1: return circumference(typed, d_);
      case 2: return diameterFromCircumference(typed, d_, level() >= 3);
      case 3: return circleArea(typed, r_);
      case 4: return circleAreaFromCircumference(typed, r_);
      case 5: return level() <= 2 ? centralAngle(typed, k_) : equalParts(typed, k_);
      case 6: return arcLength(typed, r_, a_);
      case 7: return sectorArea(typed, r_, a_);
      default: return polygonAngle(typed, k_, stepNo());
    }
  }

  // The figure the typed value v would give, in the try's colour; a negative radius or the root of
  // a negative value gives none, and a negative angle is drawn within one turn.
  void pupilsFigure(double v) {
    const int color = kit::tryColor();
    switch (caption()) {
      case 2: typedCircle(12 * std::min(level() <= 2 ? v : 2 * v, 20.0), color); break;
      case 3:
        if (v >= 0) typedCircle(12 * std::min(std::sqrt(v / 3.14), 20.0), color);
        break;
      case 4: {
        if (!judged_.right) screen().circle(kCentre.x(), kCentre.y(), 24 * r_, 14);
        const double capped = std::min(v, 200.0);
        if (capped >= 0)
          screen().disc(kCentre.x(), kCentre.y(),
                        std::min(kit::px(24 * std::min(std::sqrt(capped / 3.14), 7.0)), kMostRadius), color);
        break;
      }
      case 5:
        if (level() <= 2) {
          const double angle = std::min(v, 360.0);
          sectorOutline(angle / 180 * 3.14, 1 - angle / 360, color, LineStyle::Dotted);
        } else {
          sectorOutline(2 / v * 3.15, 1 - 1 / v, color, LineStyle::Dotted);
        }
        break;
      case 6:
        if (v <= 6.28 * r_) screen().arc(kCentre.x(), kCentre.y(), 120, color, 1 - v / (6.28 * r_), 0);
        break;
      case 7: {
        const double whole = r_ * r_ * 3.14, area = std::min(v, whole);
        sectorOutline(2 * area / whole * 3.15, 1 - area / whole, color, LineStyle::Dotted);
        break;
      }
      default: break;
    }
  }
};

}  // namespace

}  // namespace en5

const UnitInfo EN5_INFO = {
    .code = "EN5",
    .slot = 87,
    .title = "     円と正多角形",
    .captions = {"[1] 円  周  は ? ------", "[2] 直径は?,半径は? ---", "[3] 半径,直径→円の面積",
                 "[4] 円周→円の面積 ----", "[5] おうぎ形と中心角 --", "[6] おうぎ形と曲線 ----",
                 "[7] おうぎ形と面積 ----", "[8] 正 多 角 形 -------"},
    .mode = "",
    .helpTopic = "円と正多角形"};

void EN5T() { describe(EN5_INFO); }

void EN5M() {
  en5::Run().run();
}

}  // namespace sora::units
