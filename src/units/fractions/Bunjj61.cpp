// BUNJJ61 "分数の計算(1)": chains of two operations for grade 6, worked with fractions in written
// steps: two divisions joined by + or − (each division as a fraction, then the sum or difference
// over a common denominator), and chains of × and ÷ over whole numbers, fractions and decimals (the
// divisor turned upside down or the decimals as fractions, then the chain as one fraction of
// products, cancelled); then the single fraction in lowest terms and the mixed or whole number.
// A question given up ends the run at once, as a break-off.
#include "units/fractions/Bunjj61.h"

#include <numeric>
#include <string_view>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/fractions/fraction_drill.h"
#include "units/kit/erase.h"
#include "units/kit/run_end.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace bunjj61 {

using fractions::Cell;
using fractions::EchoColor;
using fractions::EditorStep;
using fractions::Resume;
using fractions::Slots;
using fractions::Stage;
using kit::Fraction;

namespace {

constexpr std::string_view kQuestionCounts =
    " 1 2 3 3 1 2 3 3 1 2 3 3 1 1 2 2 1 1 2 2 1 1 2 2 1 1 2 2 1 1 2 2";

// A fraction rounded to tenths, halves up: INT(0.5 + 10 n / d).
int tenthsOf(int n, int d) { return (20 * n + d) / (2 * d); }

Fraction f(int64_t n, int64_t d) { return *Fraction::of(n, d); }

}  // namespace

const fractions::Profile kProfile = {
    .layouts = {fractions::oneFraction(1), fractions::mixedNumber(),
                fractions::twoNumeratorsOverOne(2, 10, 6), fractions::fractionsInRow({3, 11}),
                fractions::fractionsInRow({0, 7, 14}), fractions::fractionsInRow({0, 6, 12})},
    .keys = fractions::KeyFilter::Signs,
    .firstSideways = fractions::FirstSideways::Stay,
    .cursorColor = 11,
    .marksX = 64,
    .marksLength = 280,
    .wholePartNarrows = false,
    .mixedBarAgain = {112, 346, 60},
    .missing = {true, fractions::kColorOfMisses},
    .unreduced = {true, fractions::kColorOfMisses},
    .closing = {.single = {{0, 10}, 68, {68, 346, 72}},
                .singleAfterMissing = Resume::Restart,
                .singleAfterWrong = Resume::Here,
                .singleAfterUnreduced = Resume::Restart,
                .singleKeepsMessageColor = true,
                .mixed = {{0, 10}, 68, {104, 346, 60}},
                .mixedAfterMessage = Resume::Restart,
                .mixedGiveUpColor = 7,
                .wholeEquals = {0, 10},
                .wholeField = {5, 10},
                .wholeWidth = 3,
                .wholeMarksWrong = true},
    .shift = {2, 370, 381},
};

Question pickQuestion(int caption, int q, const Orders& A, const Orders& B, const Orders& C,
                      int carried, int lastW) {
  Question x;
  auto& a = x.a;
  if (caption <= 2) {
    int d1 = C[size_t(q + 1)] % 6 + 3, n1 = B[size_t(q + 1)] % (d1 - 2) + 1;
    int d2 = A[size_t(q)] % 6 + 3, n2 = (n1 + d1 + carried) % (d2 - 2) + 1;
    if (caption == 2) {
      if (f(n1, d1) == f(n2, d2)) ++d2;
      if (f(n1, d1) < f(n2, d2)) std::swap(n1, n2), std::swap(d1, d2);
    }
    a = {0, n1, d1, n2, d2, 0, 0};
  } else if (caption <= 4) {
    const int cx = A[size_t(q + 1)] % 6 + 3, cy = A[size_t(q + 2)] % 5 + 3, cz = A[size_t(q)] % 6 + 3;
    x.w = (cy + cx + lastW) % 7 + 2;
    a = {0, cy * cx, cy * x.w, x.w * cz, 0, 0, 0};
  } else {
    const int d1 = A[size_t(q + 2)] % 6 + 3, n1 = C[size_t(q + 1)] % (d1 - 2) + 1;
    const int d2 = A[size_t(q + 1)] % 6 + 3, n2 = C[size_t(q + 2)] % (d2 - 2) + 1;
    const int s = B[size_t(q + 1)] % 3 + 1, t = B[size_t(q + 2)] % s + 1;
    a = {0, n1, d1, n2, d2, t * n2, s * d1};
    if (caption >= 7) x.tenths = {tenthsOf(n1, d1), tenthsOf(n2, d2), tenthsOf(a[5], a[6])};
  }
  return x;
}

bool dividesByZero(int caption, const Question& x) { return caption == 8 && x.tenths[2] == 0; }

Fraction valueOf(int caption, const Question& x) {
  const auto& a = x.a;
  const auto tenth = [&x](int k) { return f(x.tenths[size_t(k)], 10); };
  switch (caption) {
    case 1: return *kit::add(f(a[1], a[2]), f(a[3], a[4]));
    case 2: return *kit::subtract(f(a[1], a[2]), f(a[3], a[4]));
    case 3:
    case 4: return f(a[1] * a[3], a[2]);
    case 5: return *kit::divide(*kit::multiply(f(a[1], a[2]), f(a[3], a[4])), f(a[5], a[6]));
    case 6: return *kit::multiply(*kit::divide(f(a[1], a[2]), f(a[5], a[6])), f(a[3], a[4]));
    case 7: return *kit::multiply(*kit::divide(tenth(0), tenth(1)), f(a[5], a[6]));
    default: return *kit::divide(*kit::divide(tenth(0), tenth(1)), tenth(2));
  }
}

fractions::EntryCheck firstCheck(int caption, const Question& x) {
  using fractions::fractionOf;
  const auto& a = x.a;
  if (caption <= 2) {
    const Fraction first = f(a[1], a[2]), second = f(a[3], a[4]);
    return fractions::valueCheck(
        {1, 2, 3, 4},
        [first, second](const Slots& s) { return fractionOf(s, 1, 2) == first && fractionOf(s, 3, 4) == second; },
        {0, a[1], a[2], a[3], a[4]});
  }
  if (caption <= 4) {
    const int divisor = a[2];
    return fractions::valueCheck({1, 2}, [divisor](const Slots& s) { return s[1] == 1 && s[2] == divisor; },
                                 {0, 1, divisor});
  }
  if (caption <= 6) {
    const Fraction turned = f(a[6], a[5]);
    return fractions::valueCheck({1, 2}, [turned](const Slots& s) { return fractionOf(s, 1, 2) == turned; },
                                 {0, a[6], a[5]});
  }
  // Each fraction equal to its decimal: 3/10 or 6/20 for 0.3, never 1/3.
  const Fraction first = f(x.tenths[0], 10), second = f(x.tenths[1], 10);
  const Fraction third = caption == 7 ? f(a[5], a[6]) : f(x.tenths[2], 10);
  const auto entry = [](const Fraction& f) {
    const Fraction lowest = f.lowestTerms();
    return std::pair{int(lowest.numerator()), int(lowest.denominator())};
  };
  const auto [n1, d1] = entry(first);
  const auto [n2, d2] = entry(second);
  const auto [n3, d3] = entry(third);
  return fractions::valueCheck(
      {1, 2, 3, 4, 5, 6},
      [first, second, third](const Slots& s) {
        return fractionOf(s, 1, 2) == first && fractionOf(s, 3, 4) == second && fractionOf(s, 5, 6) == third;
      },
      {0, n1, d1, n2, d2, n3, d3});
}

fractions::EntryCheck secondCheck(int caption, const Question& x) {
  const Fraction value = valueOf(caption, x);
  if (caption <= 2) {
    const int sign = caption == 1 ? 1 : -1;
    // Over the least common denominator.
    const auto& a = x.a;
    const int common = std::lcm(a[2], a[4]);
    return fractions::valueCheck(
        {1, 2, 3}, [value, sign](const Slots& s) { return Fraction::of(s[1] + sign * s[3], s[2]) == value; },
        {0, a[1] * common / a[2], common, a[3] * common / a[4]});
  }
  if (caption <= 4) return fractions::productCheck({1, 3}, {2}, value);
  return fractions::productCheck(3, value);
}

namespace {

using fractions::barLine;
using fractions::printNumberAt;
using kit::fullWidthText;
using kit::printAt;
using platform::pf;

// The last `chars` full-width characters of a number's text: G (one) and H (two).
std::string lastOf(int number, int chars) { return rt::right(fullWidthText(number), 2 * chars); }

// The start of a work line: "＝" in colour 7 at the line's row and, before an editor entry, a dot
// and the bar of the entry's layout (none for two fractions side by side).
void lineStart(int row, int layout) {
  printAt(0, row, 7, "＝");
  if (layout == 0) return;
  const int y = 33 * row + 16;
  pf().screen().pset(68, y, 7);
  switch (layout) {
    case 1: barLine(68, 140, y); break;
    case 2: barLine(104, 164, y); break;
    case 3: barLine(68, 288, y); break;
    case 5: barLine(68, 351, y); break;
    default: break;
  }
}

constexpr int kLowerLine = 10;
constexpr int kWholeNumber = 0;  // the line start of the whole-number step: "＝" alone

class Run : public fractions::FractionDrill {
public:
  Run() : FractionDrill(kProfile, kQuestionCounts) {}

private:
  Question x_;
  int carried_ = 0;   // captions 1 and 2: the second numerator of the last common denominator
  int lastW_ = 0;     // captions 3 and 4: the last question's W
  bool gaveUp_ = false;


  void setUp() override;
  kit::Step firstEntry() override;
  kit::Step secondEntry() override;
  void beforeClosing(Stage closing) override;
  void afterQuestion(kit::Outcome outcome) override;
  bool goesOn() const override { return !gaveUp_ && FractionDrill::goesOn(); }

  void drawQuestion() const;
  void drawUpperLine() const;
  kit::Step askChain();
  int secondLayout() const { return caption() <= 4 ? 3 : 5; }
};

// Only the time limit is looked at between questions: a question given up has ended the run.
void Run::setUp() {
  FractionDrill::setUp();
  setStop(kit::Stop::OnTimeLimitOnly);
}

kit::Step Run::secondEntry() {
  lineStart(kLowerLine, secondLayout());
  return askChain();
}

// Each closing step starts its line over the line before, then moves that line up.
void Run::beforeClosing(Stage closing) {
  const int layout = closing == Stage::SingleFraction ? 1
                     : closing == Stage::MixedNumber  ? 2
                                                      : kWholeNumber;
  lineStart(kLowerLine, layout);
  fractions::shiftWorkLine(kProfile.shift);
  if (closing == Stage::WholeNumber) carried_ = 1;
}

// A question given up ends the run at once, as a break-off: a failed run with no end screen.
void Run::afterQuestion(kit::Outcome outcome) {
  if (outcome == kit::Outcome::GivenUp) {
    gaveUp_ = true;
    kit::endBrokenOff();
    return;
  }
  pf().wait(30);
  shared::TIMER0(3);
  kit::eraseCells(30, 0, 16);
}

kit::Step Run::firstEntry() {
  shared::vars().SYMBOL_COLOR = 5;
  const auto& v = shared::vars();
  do {
    x_ = pickQuestion(caption(), number(), v.ORDER_A, v.ORDER_B, v.ORDER_C, carried_, lastW_);
    // Drawn again from fresh orders: the chance is small, and the orders change at each draw.
    if (dividesByZero(caption(), x_)) shared::RND0(9);
  } while (dividesByZero(caption(), x_));
  lastW_ = x_.w;
  drawQuestion();
  EditorStep step;
  step.check = firstCheck(caption(), x_);
  step.afterWrong = Resume::Here;
  for (int slot = 1; slot < fractions::kSlotCount; ++slot) editor.values[size_t(slot)] = 0;
  switch (caption()) {
    case 1:
    case 2:
      step.layout = 4;
      step.base = {0, 3};
      step.afterMissing = Resume::AtStart;
      step.clearsBoxOnReturn = true;
      break;
    case 3:
    case 4:
      step.layout = 1;
      step.base = {caption() == 3 ? 8 : 15, 3};
      break;
    case 5:
    case 6:
      step.layout = 1;
      step.base = {caption() == 5 ? 13 : 7, 3};
      break;
    default:
      step.layout = 6;
      step.base = {2, 3};
      step.echo = EchoColor::SevenThenMessage;
      break;
  }
  step.accepted = [this](const Slots&) { stage = Stage::Second; };
  return ask(step);
}

// --- The question's screen.

void Run::drawQuestion() const {
  newScreen();
  printAt(0, 6, 7, "＝");
  pf().screen().pset(68, 214, 7);
  const auto& a = x_.a;
  switch (caption()) {
    case 1:
    case 2:
      printAt(2, 2, 7,
              fullWidthText(a[1]) + " ÷ " + lastOf(a[2], 1) + (caption() == 1 ? " ＋" : " －") +
                  fullWidthText(a[3]) + " ÷ " + lastOf(a[4], 1));
      break;
    case 3: printAt(2, 2, 7, fullWidthText(a[1]) + " ÷ " + lastOf(a[2], 2) + " × " + lastOf(a[3], 2)); break;
    case 4: printAt(2, 2, 7, fullWidthText(a[1]) + " × " + lastOf(a[3], 2) + " ÷ " + lastOf(a[2], 2)); break;
    case 5:
    case 6: {
      // Caption 6 shows the divisor in the middle.
      const int second = caption() == 5 ? 3 : 5, third = caption() == 5 ? 5 : 3;
      const auto row = [&](int k) {
        return std::vector<rt::FormatValue>{fullWidthText(a[1 + k]), fullWidthText(a[second + k]),
                                            fullWidthText(a[third + k])};
      };
      kit::printUsingAt(3, 1, 7, "&    & &    & &    &", row(0));
      kit::printUsingAt(3, 3, 7, "&    & &    & &    &", row(1));
      barLine(72, 132, 82);
      barLine(184, 244, 82);
      barLine(296, 356, 82);
      printAt(9, 2, 7, caption() == 5 ? "×" : "÷");
      printAt(16, 2, 7, caption() == 5 ? "÷" : "×");
      break;
    }
    default: {
      const double x1 = x_.tenths[0] / 10.0, x2 = x_.tenths[1] / 10.0, x3 = x_.tenths[2] / 10.0;
      if (caption() == 7) {
        kit::printUsingAt(3, 2, 7, "#.# ÷ #.# ×", {x1, x2});
        printAt(18, 1, 7, rt::printItem(float(a[5])));
        printAt(18, 3, 7, rt::printItem(float(a[6])));
        barLine(288, 348, 82);
      } else {
        kit::printUsingAt(3, 2, 7, "#.# ÷ #.# ÷ #.#", {x1, x2, x3});
      }
      break;
    }
  }
  drawUpperLine();
}

void Run::drawUpperLine() const {
  const auto& a = x_.a;
  switch (caption()) {
    case 1:
    case 2:
      barLine(68, 154, 214);
      barLine(208, 288, 214);
      printAt(10, 6, 7, caption() == 1 ? "＋" : "－");
      break;
    case 3:
      printAt(0, 6, 7, "＝" + fullWidthText(a[1]) + " ×" + "      × " + lastOf(a[3], 2));
      barLine(192, 252, 214);
      break;
    case 4:
      printAt(0, 6, 7, "＝" + fullWidthText(a[1]) + " ×" + lastOf(a[3], 2) + " ×");
      barLine(302, 362, 214);
      break;
    case 5:
    case 6: {
      // The divisor's place stays empty for its reciprocal; in caption 6 the sign after it stands a
      // blank cell clear of its two digits.
      const int second = caption() == 5 ? 9 : 16, lastSign = caption() == 5 ? 15 : 16;
      printNumberAt(3, 5, a[1]);
      printNumberAt(3, 7, a[2]);
      printNumberAt(second, 5, a[3]);
      printNumberAt(second, 7, a[4]);
      for (int col : {9, lastSign})
        for (int row : {5, 7}) printAt(col, row, 7, "×");
      barLine(64, 344, 214);
      break;
    }
    default:
      printAt(9, 6, 7, "÷");
      printAt(15, 6, 7, caption() == 7 ? "×" : "÷");
      barLine(80, 140, 214);
      barLine(176, 236, 214);
      barLine(272, 332, 214);
      break;
  }
}

// --- The second entry: the chain as one fraction.

kit::Step Run::askChain() {
  EditorStep step;
  step.check = secondCheck(caption(), x_);
  step.afterWrong = Resume::Here;
  step.afterUnreduced = Resume::Restart;
  const int layout = secondLayout();
  step.restart = [layout] { lineStart(kLowerLine, layout); };
  for (int slot = 1; slot < fractions::kSlotCount; ++slot) editor.values[size_t(slot)] = 0;
  step.layout = layout;
  step.base = {1, 7};
  if (caption() <= 4) {
    // Two numerators over one denominator with the sign between them, each numerator's two digits a
    // blank cell clear of the sign and all three numbers over the line start's bar.
    printAt(11, 9, 7, caption() == 1 ? "＋" : caption() == 2 ? "－" : "×");
    step.echo = EchoColor::SevenThenMessage;
  }
  if (caption() <= 2) {
    // Over a common denominator.
    editor.values[4] = 1;
    step.colorAfterMissing = 6;
    step.accepted = [this](const Slots& s) {
      carried_ = s[3];
      worked = valueOf(caption(), x_);
      stage = Stage::SingleFraction;
    };
    return ask(step);
  }
  if (caption() <= 4) {
    // The whole value in lowest terms stands over 1.
    step.accepted = [this](const Slots&) {
      worked = valueOf(caption(), x_);
      stage = Stage::WholeNumber;
    };
    return ask(step);
  }
  // Three fractions, each sign a blank cell after the two digits before it.
  for (int col : {9, 16})
    for (int row : {9, 11}) printAt(col, row, 7, "×");
  step.afterMissing = Resume::AtStart;
  if (caption() <= 6) step.afterWrong = Resume::AtStart;
  step.accepted = [this](const Slots& s) {
    worked = valueOf(caption(), x_);
    stage = s[2] * s[4] * s[6] == 1 ? Stage::WholeNumber : Stage::SingleFraction;
  };
  return ask(step);
}

}  // namespace

}  // namespace bunjj61

const UnitInfo BUNJJ61_INFO = {
    .code = "BUNJJ61",
    .slot = 105,
    .title = "   分数の計算(1)",
    .captions = {"[1] わり算＋わり算 ----", "[2] わり算－わり算 ----", "[3] 整数÷整数×整数 --",
                 "[4] 整数×整数÷整数 --", "[5] 分数×分数÷分数 --", "[6] 分数÷分数×分数 --",
                 "[7] 小数÷小数×小数 --", "[8] 小数÷小数÷小数 --"},
    .mode = "",
    .helpTopic = "分数の計算(1)"};

void BUNJJ61T() { describe(BUNJJ61_INFO); }

void BUNJJ61M() {
  bunjj61::Run().run();
}

}  // namespace sora::units
