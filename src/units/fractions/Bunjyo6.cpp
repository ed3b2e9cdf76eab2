// BUNJYO6 "分数のわり算": division of proper fractions, mixed numbers and whole numbers for grade 6,
// worked in written steps: a mixed number first as an improper fraction, then the division as one
// fraction of products with the divisor turned upside down, cancelled, then the single fraction in
// lowest terms and, where it applies, the mixed number or the whole number.
#include "units/fractions/Bunjyo6.h"

#include <array>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace bunjyo6 {

using fractions::Cell;
using fractions::EditorStep;
using fractions::Marking;
using fractions::kDenominatorRow;
using fractions::kNumeratorRow;
using fractions::Resume;
using fractions::Slots;
using fractions::Stage;
using kit::Fraction;

namespace {

constexpr std::string_view kQuestionCounts =
    " 1 2 3 4 1 2 3 4 1 2 3 4 1 2 3 4 1 2 3 4 1 2 3 4 1 2 3 4 1 2 3 4";

// Layout 3 of this unit: one numerator over two denominators; up to the numerator, left to the
// first denominator, down or right to the second. The denominators stand far enough apart for a
// blank cell on each side of the sign between them.
fractions::Layout oneNumeratorOverTwo() {
  return {{{1, 6, kNumeratorRow}, {2, 3, kDenominatorRow}, {4, 10, kDenominatorRow}},
          {{2, 1, 0, 2}, {2, 1, 0, 2}, {2, 1, 0, 2}}};
}

}  // namespace

const fractions::Profile kProfile = {
    .layouts = {fractions::oneFraction(2), fractions::mixedNumber(), oneNumeratorOverTwo(),
                fractions::fractionsInRow({3, 11}), fractions::fractionsInRow({0, 7, 14}),
                fractions::fractionsInRow({2, 12}, false)},
    .keys = fractions::KeyFilter::EveryKey,
    .firstSideways = fractions::FirstSideways::ToNumerator,
    .cursorColor = 14,
    .marksX = 64,
    .marksLength = 256,
    .wholePartNarrows = false,
    .mixedBarAgain = {112, 346, 80},
    .missing = {false, 2},
    .unreduced = {true, 2},
    .closing = {.single = {{1, 10}, 0, {88, 346, 64}},
                .singleAfterMissing = Resume::Restart,
                .singleAfterWrong = Resume::Restart,
                .singleAfterUnreduced = Resume::Restart,
                .mixed = {{1, 10}, 0, {106, 346, 64}},
                .wholeEquals = {1, 9},
                .wholeField = {5, 9},
                .wholeWidth = 2,
                .wholeMarksWrong = true,
                .wholeRightWithOk = true,
                .wholeKeepsMessageColor = true},
    .shift = {8, 340, 351},
};

namespace {

// The largest denominator the mixed-number entry takes (two digits a field), and how often caption
// 5 draws its whole parts again before it takes a quotient below 1.
constexpr int kMixedFieldTop = 99;
constexpr int kMixedRedraws = 8;

}  // namespace

Question pickQuestion(int caption, int q, const Orders& A, const Orders& B, const Orders& C,
                      int carried, const Random& random) {
  const auto below = [&](int d) { return int(random() * (d - 2)) + 1; };
  Question x;
  auto& e = x.e;
  // The first fraction a/b of captions 1 to 5.
  const int b = C[size_t(q + 1)] % 6 + 3, a = B[size_t(q + 1)] % (b - 2) + 1;
  switch (caption) {
    case 1: {
      const int k = A[size_t(q)] % 4 + 3;
      e = {0, a, b, (B[size_t(q)] + C[size_t(q)]) % (k - 2) + 1, 1, 1, 1};
      break;
    }
    case 2: {
      const int m = A[size_t(q)] % 4 + 2;
      e = {(a + b + m) % 2 + 1, a, b, m, 1, 0, 0};
      break;
    }
    case 3: {
      const int h = A[size_t(q)] % 6 + 3;
      e = {0, a, b, (a + b + carried) % (h - 2) + 1, h, 0, 0};
      break;
    }
    case 4: {
      const int h = A[size_t(q)] % 6 + 3, w = (a + b + carried) % 2 + 1;
      e = {w, a, b, below(h), h, 0, 1};
      break;
    }
    case 5: {
      // A quotient above 1 is written last as a mixed number, whose fields take two digits: a
      // quotient such as 2 1/7 ÷ 2 1/8 = 1 1/119 could only be given up. Its whole parts and g are
      // drawn again until its denominator has two digits at most; after a few draws the first whole
      // part 1 and the second 2 make a quotient below 1.
      const int h = A[size_t(q)] % 6 + 3;
      for (int draw = 1;; ++draw) {
        const bool last = draw > kMixedRedraws;
        const int w = last ? 1 : int(random() * 2) + 1, g = below(h), z = last ? 2 : int(random() * 2) + 1;
        e = {w, a, b, g, h, z, 0};
        const Fraction quotient = quotientOf(5, x);
        if (last || quotient <= Fraction(1) || quotient.lowestTerms().denominator() <= kMixedFieldTop) break;
      }
      break;
    }
    case 6: {
      const int t = C[size_t(q + 1)] % 6 + 3, n = B[size_t(q + 1)] % (t - 2) + 1;
      const int h = A[size_t(q)] % 4 + 3;
      e = {0, n, t, (B[size_t(q)] + C[size_t(q)]) % (h - 2) + 1, h, 1, 1};
      break;
    }
    case 7: {
      x.form = int(random() * 3) + 1;
      const int b7 = B[size_t(q)] % 6 + 3, v = A[size_t(q)] % 6 + 3, h = C[size_t(q + 1)] % 6 + 3;
      const int a7 = B[size_t(q + 1)] % (b7 - 2) + 1, g = A[size_t(q)] % (h - 2) + 1;
      e = {0, a7, b7, g, h, (a7 + g + h) % (v - 2) + 1, v};
      // The two denominators the form does not show are 1.
      const int whole[3][2] = {{4, 6}, {2, 6}, {2, 4}};
      for (int slot : whole[x.form - 1]) e[size_t(slot)] = 1;
      break;
    }
    default: {
      const int b8 = C[size_t(q + 1)] % 5 + 3, a8 = B[size_t(q + 1)] % (b8 - 2) + 1;
      const int h = A[size_t(q)] % 5 + 3, g = C[size_t(q)] % (h - 2) + 1;
      int k = 5, v = b8 % k + 2;
      while (b8 * h * v > 99) v = b8 % --k + 2;
      e = {0, a8, b8, g, h, (a8 + g + h) % (v - 1) + 1, v};
      break;
    }
  }
  return x;
}

Fraction quotientOf(int caption, const Question& x) {
  switch (caption) {
    case 1: return *kit::divide(x.operand(1), x.e[3]);
    case 2: return *kit::divide(x.firstMixed(), x.e[3]);
    case 3: return *kit::divide(x.operand(1), x.operand(2));
    case 4: return *kit::divide(x.firstMixed(), x.operand(2));
    case 5: return *kit::divide(x.firstMixed(), x.secondMixed());
    case 6: return *kit::divide(x.e[1], x.operand(2));
    default: return *kit::divide(*kit::divide(x.operand(1), x.operand(2)), x.operand(3));
  }
}

// Slots 3, 5 and 6 that a layout does not show hold 1.
fractions::EntryCheck productCheck(int caption, const Question& x) {
  const Fraction quotient = quotientOf(caption, x);
  if (caption <= 2) {
    return fractions::shownOnly(fractions::productCheck({1, 3, 5}, {2, 4, 6}, quotient), {1, 2, 4});
  }
  return fractions::productCheck(caption <= 6 ? 2 : 3, quotient);
}

Stage stageAfterProduct(int caption, const Slots& s) {
  return caption <= 6 && s[2] * s[4] == 1 ? Stage::WholeNumber : Stage::SingleFraction;
}

namespace {

using fractions::barLine;
using fractions::printNumberAt;
using kit::fullWidthText;
using kit::printAt;
using platform::pf;

using fractions::barMark;
using fractions::operandMark;
using fractions::textMark;

// The question of captions 1, 2, 3 and 6; the others write several operands in one line, drawn by
// Run::drawOperands.
const std::array<std::vector<fractions::Mark>, 8> kOperands = {{
    {operandMark(3, 1, 1), operandMark(3, 3, 2), textMark(9, 2, "÷"), operandMark(11, 2, 3), barMark(72, 112, 82)},
    {operandMark(1, 2, 0), operandMark(4, 1, 1), operandMark(4, 3, 2), textMark(9, 2, "÷", 3), barMark(90, 130, 82)},
    {operandMark(4, 1, 1), operandMark(4, 3, 2), textMark(10, 2, "÷"), operandMark(12, 1, 3), operandMark(12, 3, 4),
     barMark(80, 140, 82), barMark(208, 268, 82)},
    {},
    {},
    {operandMark(11, 1, 3), operandMark(11, 3, 4), textMark(9, 2, "÷"), operandMark(4, 2, 1), barMark(196, 244, 82)},
    {},
    {},
}};
// The work lines after their "＝": the signs, the operands that stay and the bars of the upper
// line of each caption; the lower line's of caption 2 (a mixed number's product with a whole
// number) and of the others (two fractions'). A field holds two digits, typed from its left cell:
// each sign stands a blank cell after a field's second digit, and each bar reaches across both.
const fractions::WorkLineTemplates kTemplates = {
    .upper = {{
        {textMark(10, 7, "×"), barMark(64, 252, 214)},
        {operandMark(5, 7, 2), textMark(10, 6, "÷", 3), barMark(90, 156, 226)},
        {textMark(10, 5, "× "), textMark(10, 7, "×"), barMark(80, 268, 214)},
        {operandMark(5, 7, 2), textMark(10, 6, "÷"), operandMark(12, 5, 3), operandMark(12, 7, 4),
         barMark(98, 156, 214), barMark(214, 262, 214)},
        {operandMark(4, 7, 2), textMark(11, 6, "÷"), operandMark(14, 7, 4), barMark(80, 156, 214),
         barMark(240, 316, 214)},
        {textMark(10, 7, "×"), textMark(10, 5, "×"), barMark(68, 268, 214)},
        {textMark(9, 5, "×     ×"), textMark(9, 7, "×     ×"), barMark(68, 348, 214)},
        {textMark(9, 5, "×     ×"), textMark(9, 7, "×     ×"), barMark(68, 348, 212)},
    }},
    .lowerOfMixed = {textMark(10, 11, "×"), barMark(74, 252, 346)},
    .lower = {textMark(10, 9, "×"), textMark(10, 11, "×"), barMark(64, 268, 346)},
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
  void singleAccepted(const Slots& s) override;
  void afterQuestion(kit::Outcome outcome) override;

  void drawQuestion() const;
  void drawOperands() const;
  kit::Step askProduct(int layout, Cell base, Resume afterMissing);
};

kit::Step Run::secondEntry() {
  fractions::drawLowerTemplate(kTemplates, caption(), x_);
  return askProduct(caption() == 2 ? 3 : 4, {-1, 7}, Resume::Here);
}

// The single fraction of a product on the upper line is written under it; the whole number that
// follows a product on the upper line at once has the lower line free.
void Run::beforeClosing(Stage closing) {
  const bool productBelow = editor.base.row == 7;
  if (closing == Stage::MixedNumber || productBelow) fractions::shiftWorkLine(kProfile.shift);
}

void Run::afterQuestion(kit::Outcome) {
  shared::TIMER0(3);
  kit::eraseCells(30, 0, 16);
}

void Run::singleAccepted(const Slots& s) {
  if (s[2] == 1) carried_ = 1;
}

kit::Step Run::firstEntry() {
  const auto& v = shared::vars();
  x_ = pickQuestion(caption(), number(), v.ORDER_A, v.ORDER_B, v.ORDER_C, carried_,
                    [] { return double(pf().rnd()); });
  carried_ = x_.e[3];
  drawQuestion();
  const Cell upper{-1, 3};
  switch (caption()) {
    case 2:
    case 4: return askImproperNumerator(x_.firstImproper());
    case 5:
      return askImproperNumerators(x_.firstImproper(), x_.secondImproper(), Marking::ByStep,
                                   [this](const Slots& s) { carried_ = s[3]; });
    case 1: return askProduct(3, upper, Resume::Here);
    case 6: return askProduct(4, upper, Resume::Here);
    case 3: return askProduct(4, upper, Resume::AtStart);
    default: return askProduct(5, {1, 3}, Resume::AtStart);
  }
}

// --- The question's screen.

void Run::drawQuestion() const {
  newScreen();
  drawOperands();
  fractions::drawUpperTemplate(kTemplates, caption(), x_);
}

void Run::drawOperands() const {
  const auto& e = x_.e;
  switch (caption()) {
    case 4:
    case 5: {
      const std::string gap(caption() == 4 ? 3 : 5, ' ');
      const int cleared = caption() == 4 ? 5 : 7;
      printNumberAt(2, 2, e[0]);
      kit::eraseCells(5, 3, cleared);
      printAt(5, 3, 7, fullWidthText(e[2]) + gap + fullWidthText(e[4]));
      kit::eraseCells(5, 1, cleared);
      printAt(5, 1, 7, fullWidthText(e[1]) + gap + fullWidthText(e[3]));
      if (caption() == 5) {
        kit::eraseCells(11, 2, 2);
        printNumberAt(11, 2, e[5]);
      }
      printAt(10, 2, 7, "÷");
      barLine(caption() == 4 ? 100 : 98, caption() == 4 ? 148 : 146, 82);
      if (caption() == 4)
        barLine(216, 264, 82);
      else
        barLine(242, 290, 82);
      break;
    }
    case 7: {
      const int a = e[1], g = e[3], u = e[5];
      switch (x_.form) {
        case 1:
          printNumberAt(3, 1, a);
          kit::printUsingAt(9, 2, 7, "÷&  &  ÷&  &", {fullWidthText(g), fullWidthText(u)});
          printNumberAt(3, 3, e[2]);
          barLine(68, 116, 82);
          break;
        case 2:
          printNumberAt(10, 1, g);
          kit::printUsingAt(2, 2, 7, "&  &  ÷      ÷ &  &", {fullWidthText(a), fullWidthText(u)});
          printNumberAt(10, 3, e[4]);
          barLine(180, 228, 82);
          break;
        default:
          printNumberAt(17, 1, u);
          kit::printUsingAt(2, 2, 7, "&  &  ÷&  & ÷", {fullWidthText(a), fullWidthText(g)});
          printNumberAt(17, 3, e[6]);
          barLine(292, 340, 82);
          break;
      }
      break;
    }
    case 8:
      kit::printUsingAt(4, 1, 7, "&  &   &  &   &  &",
                        {fullWidthText(e[1]), fullWidthText(e[3]), fullWidthText(e[5])});
      kit::printUsingAt(4, 3, 7, "&  &   &  &   &  &",
                        {fullWidthText(e[2]), fullWidthText(e[4]), fullWidthText(e[6])});
      printAt(9, 2, 7, " ÷");
      printAt(16, 2, 7, " ÷");
      barLine(84, 132, 82);
      barLine(196, 244, 82);
      barLine(308, 356, 82);
      break;
    default: fractions::drawMarks(kOperands[size_t(caption() - 1)], x_); break;
  }
}

// --- The entries.

// The division as one fraction of products, starting at the first denominator.
kit::Step Run::askProduct(int layout, Cell base, Resume afterMissing) {
  const int factors = layout == 5 ? 3 : 2;
  for (int slot = 1; slot <= 2 * factors; ++slot) editor.values[size_t(slot)] = 0;
  if (layout == 3) editor.values[3] = 1;
  editor.values[5] = editor.values[6] = 1;
  EditorStep step;
  step.layout = layout;
  step.base = base;
  step.check = productCheck(caption(), x_);
  step.afterMissing = afterMissing;
  step.accepted = [this](const Slots& s) {
    worked = quotientOf(caption(), x_);
    carried_ = s[3];
    stage = stageAfterProduct(caption(), s);
  };
  return ask(step);
}

}  // namespace

}  // namespace bunjyo6

const UnitInfo BUNJYO6_INFO = {
    .code = "BUNJYO6",
    .slot = 104,
    .title = "    分数のわり算",
    .captions = {"[1] 真分数÷整  数 ----", "[2] 帯分数÷整  数 ----", "[3] 真分数÷真分数 ----",
                 "[4] 帯分数÷真分数 ----", "[5] 帯分数÷帯分数 ----", "[6] 整  数÷真分数 ----",
                 "[7] 真分数÷整数÷整数 ", "[8] 真分数÷真分÷真分 "},
    .mode = "",
    .helpTopic = "分数のわり算"};

void BUNJYO6T() { describe(BUNJYO6_INFO); }

void BUNJYO6M() {
  bunjyo6::Run().run();
}

}  // namespace sora::units
