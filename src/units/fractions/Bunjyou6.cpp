// BUNJYOU6 "分数のかけ算": multiplication of proper fractions, mixed numbers and whole numbers for
// grade 6, worked in written steps as on paper: a mixed number first as an improper fraction, then
// the factors as one fraction of products, cancelled before multiplying, then the single fraction
// in lowest terms and, where it applies, the mixed number or the whole number.
#include "units/fractions/Bunjyou6.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/fractions/fraction_drill.h"
#include "units/kit/erase.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace bunjyou6 {

using fractions::Cell;
using fractions::EditorStep;
using fractions::Marking;
using fractions::Resume;
using fractions::Slots;
using fractions::Stage;
using kit::Fraction;

namespace {
constexpr std::string_view kQuestionCounts =
    " 1 2 3 4 1 2 3 4 1 2 3 4 1 2 3 4 1 2 3 4 1 2 3 4 1 2 3 4 1 2 3 4";
}  // namespace

const fractions::Profile kProfile = {
    .layouts = {fractions::oneFraction(2), fractions::mixedNumber(),
                fractions::twoNumeratorsOverOne(2, 9, 6), fractions::fractionsInRow({3, 11}),
                fractions::fractionsInRow({1, 8, 15}), fractions::fractionsInRow({3, 11}, false)},
    .keys = fractions::KeyFilter::Signs,
    .firstSideways = fractions::FirstSideways::ToNumerator,
    .cursorColor = 14,
    .marksX = 80,
    .marksLength = 256,
    .wholePartNarrows = true,
    .mixedBarAgain = {112, 346, 80},
    .missing = {true, fractions::kColorOfMisses},
    .unreduced = {true, 2},
    .closing = {.single = {{1, 10}, 0, {80, 346, 76}},
                .clickAfterMissing = true,
                .chimeWhenUnreduced = true,
                .mixed = {{1, 10}, 0, {112, 346, 60}},
                .wholeEquals = {1, 9},
                .wholeField = {5, 9},
                .wholeWidth = 2,
                .wholeMarksWrong = false},
    .shift = {8, 360, 371},
};

Question pickQuestion(int caption, int q, const Orders& A, const Orders& B, const Orders& C,
                      int carried, const Random& random) {
  const int ca = C[size_t(q + 1)], cb = B[size_t(q + 1)], cc = A[size_t(q)];
  const auto below = [&](int d) { return int(random() * (d - 2)) + 1; };
  Question x;
  auto& e = x.e;
  switch (caption) {
    case 1:
    case 2:
    case 6: {
      const int d = ca % 6 + 3, n = cb % (d - 2) + 1, w = cc % 4 + 2;
      e[1] = n, e[2] = d, e[3] = w, e[4] = 1;
      if (caption == 2) e[0] = (n + d + w) % 2 + 1;
      break;
    }
    case 3:
    case 4: {
      const int d1 = ca % 6 + 3, n1 = cb % (d1 - 2) + 1, d2 = cc % 6 + 3;
      e[1] = n1, e[2] = d1, e[4] = d2;
      if (caption == 3) {
        e[3] = (n1 + d1 + carried) % (d2 - 2) + 1;
      } else {
        e[0] = (n1 + d1 + carried) % 2 + 1;
        e[3] = below(d2);
      }
      break;
    }
    case 5: {
      const int d1 = ca % 3 + 3, n1 = cb % (d1 - 2) + 1, d2 = cc % 3 + 3;
      e[0] = (n1 + d1 + carried) % 2 + 1;
      e[1] = n1, e[2] = d1, e[4] = d2;
      e[3] = below(d2);
      e[5] = (d1 + e[3] + d2) % 2 + 1;
      break;
    }
    case 7: {
      const int d = ca % 6 + 3, a = cb % (d - 2) + 1, b = cc % (d - 2) + 1;
      e[1] = a, e[2] = 1, e[3] = b, e[4] = d, e[5] = (a + b + d) % (d - 2) + 1, e[6] = 1;
      x.order = int(random() * 3 + 1);
      break;
    }
    default: {
      const int d1 = ca % 5 + 3, n1 = cb % (d1 - 2) + 1, d2 = cc % 5 + 3;
      const int n2 = C[size_t(q)] % (d2 - 2) + 1;
      int j = 5, d3 = d1 % j + 2;
      while (d1 * d2 * d3 > 99) d3 = d1 % --j + 2;
      e[1] = n1, e[2] = d1, e[3] = n2, e[4] = d2, e[5] = (n1 + n2 + d2) % (d3 - 1) + 1, e[6] = d3;
      break;
    }
  }
  return x;
}

Fraction productOf(int caption, const Question& x) {
  switch (caption) {
    case 1:
    case 6: return *kit::multiply(x.operand(1), x.e[3]);
    case 2: return *kit::multiply(x.firstMixed(), x.e[3]);
    case 3: return *kit::multiply(x.operand(1), x.operand(2));
    case 4: return *kit::multiply(x.firstMixed(), x.operand(2));
    case 5: return *kit::multiply(x.firstMixed(), x.secondMixed());
    default: return *kit::multiply(*kit::multiply(x.operand(1), x.operand(2)), x.operand(3));
  }
}

fractions::EntryCheck productCheck(int caption, const Question& x) {
  const Fraction product = productOf(caption, x);
  switch (caption) {
    case 1:
    case 2:
    case 6: return fractions::shownOnly(fractions::productCheck(2, product), {1, 2, 3});
    case 3:
    case 4:
    case 5: return fractions::productCheck(2, product);
    default: return fractions::productCheck(3, product);
  }
}

namespace {

using fractions::barLine;
using fractions::printNumberAt;
using kit::printAt;
using platform::pf;

// A bar of 48 pixels unless a length is given.
void bar(int x, int y, int length = 48) { barLine(x, x + length, y); }

using fractions::barMark;
using fractions::operandMark;
using fractions::textMark;

// The question of captions 1, 2, 3 and 6; the others write several factors in one line, drawn by
// Run::drawFactors.
const std::array<std::vector<fractions::Mark>, 8> kFactors = {{
    {operandMark(4, 1, 1), operandMark(4, 3, 2), barMark(80, 128, 75), textMark(10, 2, "×"), operandMark(12, 2, 3)},
    {operandMark(2, 2, 0), operandMark(5, 1, 1), operandMark(5, 3, 2), barMark(96, 144, 82), textMark(11, 2, "× ", 3)},
    {operandMark(5, 1, 1), operandMark(5, 3, 2), barMark(96, 144, 82), textMark(10, 2, "× "), operandMark(12, 1, 3),
     operandMark(12, 3, 4), barMark(212, 260, 82)},
    {},
    {},
    {operandMark(5, 2, 3), textMark(10, 2, "×"), operandMark(11, 1, 1), operandMark(11, 3, 2), barMark(200, 248, 82)},
    {},
    {},
}};
// The work lines after their "＝": the signs, the operands that stay and the bars of the upper
// line of each caption; the lower line's of caption 2 (a mixed number's product with a whole
// number) and of the others (two fractions'). A field holds two digits, typed from its left cell:
// each sign stands a blank cell after a field's second digit, and each bar reaches across both.
const fractions::WorkLineTemplates kTemplates = {
    .upper = {{
        {textMark(10, 5, "×"), barMark(80, 276, 214)},
        {barMark(96, 160, 214), operandMark(5, 7, 2), textMark(11, 6, "× ", 3)},
        {barMark(80, 276, 214), textMark(10, 5, "× "), textMark(10, 7, "× ")},
        {operandMark(5, 7, 2), textMark(11, 6, "× "), operandMark(13, 5, 3), operandMark(13, 7, 4),
         barMark(96, 160, 214), barMark(228, 276, 214)},
        {barMark(96, 176, 214), barMark(232, 304, 214), operandMark(5, 7, 2), textMark(12, 6, "×"),
         operandMark(13, 7, 4)},
        {textMark(10, 5, "×"), barMark(80, 256, 214)},
        {textMark(10, 5, "×     ×"), textMark(10, 7, "×     ×"), barMark(72, 368, 214)},
        {textMark(10, 5, "×     ×"), textMark(10, 7, "×     ×"), barMark(72, 368, 214)},
    }},
    .lowerOfMixed = {textMark(10, 9, "×"), barMark(80, 266, 346)},
    .lower = {textMark(12, 9, "×"), textMark(12, 11, "×"), barMark(80, 304, 346)},
};

class Run : public fractions::FractionDrill {
public:
  Run() : FractionDrill(kProfile, kQuestionCounts) {}

private:
  Question x_;
  int carried_ = 0;  // the second numerator the last question left for the next to draw from

  bool startsWithMixed() const { return caption() == 2 || caption() == 4 || caption() == 5; }

  kit::Step firstEntry() override;
  kit::Step secondEntry() override;
  void beforeClosing(Stage closing) override;
  void afterQuestion(kit::Outcome outcome) override;

  void drawQuestion() const;
  void drawFactors() const;
  kit::Step askProductA();
  kit::Step askProduct(int layout, Cell base, int factors, bool ownMarks);
  void productAccepted(const Slots& s);
};

kit::Step Run::secondEntry() {
  fractions::drawLowerTemplate(kTemplates, caption(), x_);
  return askProductA();
}

// The lower work line moves up before every closing step, but the single fraction of a product that
// stands on the upper line is written under it: only a product after a mixed number's improper
// numerators stands on the lower line.
void Run::beforeClosing(Stage closing) {
  if (closing != Stage::SingleFraction || startsWithMixed()) fractions::shiftWorkLine(kProfile.shift);
  if (closing == Stage::WholeNumber) carried_ = 1;
}

void Run::afterQuestion(kit::Outcome outcome) {
  if (outcome == kit::Outcome::Right) pf().wait(30);
  shared::TIMER0(1);
  kit::eraseCells(30, 0, 16);
}

kit::Step Run::firstEntry() {
  shared::vars().SYMBOL_COLOR = 5;
  if (caption() == 4) pf().randomizeFromClock();
  const auto& v = shared::vars();
  x_ = pickQuestion(caption(), number(), v.ORDER_A, v.ORDER_B, v.ORDER_C, carried_,
                    [] { return double(pf().rnd()); });
  carried_ = x_.e[3];
  drawQuestion();
  switch (caption()) {
    case 2:
    case 4: return askImproperNumerator(x_.firstImproper());
    case 5:
      return askImproperNumerators(x_.firstImproper(), x_.secondImproper(), Marking::ByRun,
                                   [this](const Slots& s) { carried_ = s[3]; });
    case 1:
    case 6: return askProductA();
    case 3: return askProduct(4, {-1, 3}, 2, true);
    default: return askProduct(5, {1, 3}, 3, true);
  }
}

// --- The question's screen.

// Later questions of captions 1 and 6 keep the header's row; the others clear from its middle.
void Run::drawQuestion() const {
  const int top = number() == 1 ? 0 : caption() == 1 || caption() == 6 ? 32 : 16;
  newScreen(top);
  drawFactors();
  fractions::drawUpperTemplate(kTemplates, caption(), x_);
}

void Run::drawFactors() const {
  const auto& e = x_.e;
  switch (caption()) {
    case 4:
      printNumberAt(2, 2, e[0]);
      printAt(5, 1, 7, kit::fullWidthText(e[1]) + "   " + kit::fullWidthText(e[3]));
      printAt(5, 3, 7, kit::fullWidthText(e[2]) + "   " + kit::fullWidthText(e[4]));
      printAt(10, 2, 7, "×");
      bar(96, 82);
      bar(212, 82);
      break;
    case 5:
      // The sign stands a blank cell clear of the second whole part, whose fraction follows it as
      // the first one follows its own.
      printNumberAt(2, 2, e[0]);
      printAt(5, 1, 7, kit::fullWidthText(e[1]) + "     " + kit::fullWidthText(e[3]));
      printAt(5, 3, 7, kit::fullWidthText(e[2]) + "     " + kit::fullWidthText(e[4]));
      printAt(10, 2, 7, "× " + rt::toFullWidth(std::to_string(e[5])));
      bar(96, 82);
      bar(240, 82);
      break;
    case 7: {
      // Shown as the fraction C/D and the whole numbers A and B.
      const int a = e[1], b = e[3], c = e[5], d = e[4];
      const std::vector<rt::FormatValue> wholes = {kit::fullWidthText(a), kit::fullWidthText(b)};
      switch (x_.order) {
        case 1:
          printNumberAt(3, 1, c);
          printNumberAt(3, 3, d);
          bar(72, 75);
          kit::printUsingAt(9, 2, 7, "×&  &  ×&  &", wholes);
          break;
        case 2:
          printNumberAt(9, 1, c);
          printNumberAt(9, 3, d);
          bar(168, 82);
          kit::printUsingAt(3, 2, 7, "&  & ×     ×&  &", wholes);
          break;
        default:
          printNumberAt(17, 1, c);
          printNumberAt(17, 3, d);
          bar(296, 82);
          kit::printUsingAt(4, 2, 7, "&  & ×&  & ×", wholes);
          break;
      }
      break;
    }
    case 8:
      kit::printUsingAt(4, 1, 7, "&  &   &  &   &  &",
                        {kit::fullWidthText(e[1]), kit::fullWidthText(e[3]), kit::fullWidthText(e[5])});
      kit::printUsingAt(4, 3, 7, "&  &   &  &   &  &",
                        {kit::fullWidthText(e[2]), kit::fullWidthText(e[4]), kit::fullWidthText(e[6])});
      bar(88, 82);
      bar(200, 82);
      bar(312, 82);
      printAt(10, 2, 7, "×");
      printAt(17, 2, 7, "×");
      break;
    default: fractions::drawMarks(kFactors[size_t(caption() - 1)], x_); break;
  }
}

// --- The entries.

// Product step A: the fraction and the whole number over one bar (layout 3), or two fractions
// (layout 4) on the lower line after the improper numerators; marked as the run marks an answer.
kit::Step Run::askProductA() {
  const int row = stage == Stage::First ? 3 : 7;
  if (caption() == 4 || caption() == 5) return askProduct(4, {1, row}, 2, false);
  const Cell base{0, row};
  for (int slot : {1, 2, 3}) editor.values[size_t(slot)] = 0;
  editor.values[4] = 1;
  EditorStep step;
  step.layout = 3;
  step.base = base;
  step.check = productCheck(caption(), x_);
  markAs(step, Marking::ByRun);
  step.chimeWhenUnreduced = true;
  step.accepted = [this](const Slots& s) { productAccepted(s); };
  return ask(step);
}

// Two or three fractions of products. Steps that mark their own answers (B and C) chime on a right
// value before the lowest-terms test and come back at the first denominator after "入力不足".
kit::Step Run::askProduct(int layout, Cell base, int factors, bool ownMarks) {
  for (int slot = 1; slot <= 2 * factors; ++slot) editor.values[size_t(slot)] = 0;
  EditorStep step;
  step.layout = layout;
  step.base = base;
  step.check = productCheck(caption(), x_);
  markAs(step, ownMarks ? Marking::ByStep : Marking::ByRun);
  step.chimeWhenUnreduced = factors == 2;
  step.accepted = [this](const Slots& s) { productAccepted(s); };
  return ask(step);
}

// The single fraction follows; the product's second numerator is what the next question draws from.
void Run::productAccepted(const Slots& s) {
  worked = productOf(caption(), x_);
  carried_ = s[3];
  stage = Stage::SingleFraction;
}

}  // namespace

}  // namespace bunjyou6

const UnitInfo BUNJYOU6_INFO = {
    .code = "BUNJYOU6",
    .slot = 103,
    .title = "    分数のかけ算",
    .captions = {"[1] 真分数×整  数 ----", "[2] 真分数×整  数 ----", "[3] 真分数×真分数 ----",
                 "[4] 帯分数×真分数 ----", "[5] 帯分数×帯分数 ----", "[6] 整  数×真分数 ----",
                 "[7] 真分数×整数×整数 ", "[8] 真分数×真分×真分 "},
    .mode = "",
    .helpTopic = "分数のかけ算"};

void BUNJYOU6T() { describe(BUNJYOU6_INFO); }

void BUNJYOU6M() {
  bunjyou6::Run().run();
}

}  // namespace sora::units
