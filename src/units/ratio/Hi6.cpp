// HI6 "比", ratio, for grade 6: the pupil counts two groups of pictures and writes them as a ratio
// (caption 1), writes the value of the ratio as a division (2) and as a fraction in lowest terms (3,
// with the whole number asked as well where the fraction is one), gives an equal ratio (4) and a
// simpler one (5), finds the missing term of a proportion (6, 7) and shares a length in a ratio
// (8). Ratios are drawn as rectangles on one corner, so that equal ratios share a diagonal. Two
// numbers at once are typed with the ratio entry (ratio_editor.h), one number in a plain field.
#include "units/ratio/Hi6.h"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>

#include "platform/platform.h"
#include "shared/drill.h"
#include "units/kit/column_form.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/kit/fraction.h"
#include "units/kit/letters.h"
#include "units/kit/pixels.h"
#include "units/kit/written_calc.h"
#include "units/kit/zu_icons.h"
#include "units/ratio/ratio_editor.h"
#include "units/ratio/ratio_frame.h"
#include "units/registry.h"

namespace sora::units {

namespace hi6 {

Numbers numbersOf(int caption, int a, int b, int c) {
  Numbers n{a, b, c, 1};
  if (caption == 5) n.k = b % 7 + 2;
  if (caption >= 6) n.k = b % 5 + 2;
  return n;
}

namespace {

// A typed term as the whole number it must be; none for a sign or a fractional part.
std::optional<int64_t> termOf(double typed) {
  if (typed <= 0 || typed != std::floor(typed)) return std::nullopt;
  return int64_t(typed);
}

bool anyEmpty(double first, double second) { return first == 0 || second == 0; }

// The ratio x : y as the fraction x / y; its terms are whole numbers above 0.
kit::Fraction ratioOf(int64_t x, int64_t y) { return *kit::Fraction::of(x, y); }

}  // namespace

Check checkRatio(double first, double second, int a, int c) {
  if (anyEmpty(first, second)) return Check::Empty;
  const auto x = termOf(first), y = termOf(second);
  return x && y && ratioOf(*x, *y) == ratioOf(a, c) ? Check::Right : Check::Wrong;
}

Check checkFraction(double numerator, double denominator, int a, int c) {
  if (anyEmpty(numerator, denominator)) return Check::Empty;
  const auto x = termOf(numerator), y = termOf(denominator);
  if (!x || !y || ratioOf(*x, *y) != ratioOf(a, c)) return Check::Wrong;
  return ratioOf(*x, *y).reduced() ? Check::Right : Check::NotReduced;
}

Check checkEqualRatio(double first, double second, int a, int c) {
  if (anyEmpty(first, second)) return Check::Empty;
  if (first == a && second == c) return Check::Given;
  return checkRatio(first, second, a, c);
}

Check checkSimpler(double first, double second, int p, int r) {
  if (anyEmpty(first, second)) return Check::Empty;
  if (first == p && second == r) return Check::Given;
  const Check same = checkRatio(first, second, p, r);
  return same == Check::Right && first < p ? Check::Right : Check::Wrong;
}

Check checkShares(double first, double second, int p, int r) {
  if (anyEmpty(first, second)) return Check::Empty;
  return first == p && second == r ? Check::Right : Check::Wrong;
}

Proportion proportionOf(int caption, int level, const Numbers& n) {
  const int a = n.a, c = n.c, p = n.p(), r = n.r();
  if (caption == 6)
    return level <= 2 ? Proportion{4, "## :##  ＝   : ##  の", {a, c, r}, 14, a, c, true, r, p}
                      : Proportion{4, "## :##  ＝ ## :    の", {a, c, p}, 19, a, c, false, p, r};
  return level <= 2 ? Proportion{5, "  :##  ＝ ## : ##  の", {c, p, r}, 4, p, r, true, c, a}
                    : Proportion{5, "## :   ＝ ## : ##  の", {a, p, r}, 9, p, r, false, a, c};
}

std::optional<int> dividerX(double first, double second) {
  if (first <= 0 || second <= 0) return std::nullopt;
  return 48 + kit::px(400 * first / (first + second));
}

namespace {

using kit::eraseCells;
using kit::letterX;
using kit::printAt;
using kit::printUsingAt;
using kit::px;
using platform::LineStyle;
using platform::pf;
using ratio::Editor;

auto& screen() { return pf().screen(); }
shared::SharedVars& vars() { return shared::vars(); }

// The ratio a : b as a rectangle b units wide and a units high on the corner (80, y0), at s pixels
// a unit, and its diagonal dotted: equal ratios give rectangles whose diagonals lie on one line. The
// rectangles stand in the room below the question; a question's own ratios are drawn at a scale at
// which they fit there (scaleFor), a try's larger one is cut at the room's edges.
constexpr int kCornerX = 80;
constexpr kit::Room kRectangleRoom{.top = 132};  // below the frame under the question (row 3)

double scaleFor(double a, double b, int y0, double s) {
  return kit::scaleWithin(kit::scaleWithin(s, a, y0 - kRectangleRoom.top), b, kRectangleRoom.right - kCornerX);
}

kit::Segment diagonalOf(double a, double b, int y0, double s) {
  return {kCornerX, y0, kCornerX + px(s * b), y0 - px(s * a)};
}

void ratioOutline(double a, double b, int y0, double s, int color) {
  const kit::Segment d = diagonalOf(a, b, y0, s);
  kit::outlineWithin(kRectangleRoom, d.x1, d.y1, d.x2, d.y2, color, LineStyle::Solid);
}
void ratioDiagonal(double a, double b, int y0, double s, int color) {
  kit::lineWithin(kRectangleRoom, diagonalOf(a, b, y0, s), color, LineStyle::Dotted);
}
void ratioRectangle(double a, double b, int y0, double s, int color) {
  ratioOutline(a, b, y0, s, color);
  ratioDiagonal(a, b, y0, s, color);
}

// Two groups of pictures: `left` of icon kL (up to five a row, the rest 70 px lower) and `right` of
// icon kR beside them, each group followed by a click.
void drawGroups(int left, int kL, int right, int kR, int y0) {
  for (int i = 1; i <= left; ++i)
    kit::drawIcon(0, kL, i <= 5 ? 40 * i + 20 : 40 * i - 180, i <= 5 ? y0 : y0 + 70);
  shared::PI0();
  for (int i = 1; i <= right; ++i)
    kit::drawIcon(0, kR, i <= 5 ? 40 * i + 300 : 40 * i + 100, i <= 5 ? y0 : y0 + 70);
  shared::PI0();
  screen().color(7);
}

// The messages that ask again without a miss.
void sayMissingField() {
  printAt(30, 0, 2, "入力不足");
  shared::TIMER0(1);
}
void sayReduce() {
  printAt(30, 0, 6, " 約分を ");
  screen().color(7);
}
void sayAnotherAnswer() {
  printAt(30, 0, 6, "別の答を");
  shared::TIMER0(7);
}

std::string ratioText(int first, int second) { return std::to_string(first) + ":" + std::to_string(second); }

// The fraction first / second in lowest terms, as typed.
std::string lowestTerms(int first, int second) {
  const int g = std::gcd(first, second);
  return std::to_string(first / g) + "/" + std::to_string(second / g);
}

kit::Verdict verdictOf(Check check) {
  switch (check) {
    case Check::Right: return kit::Verdict::Right;
    case Check::Wrong: return kit::Verdict::Wrong;
    case Check::Empty: sayMissingField(); break;
    case Check::Given: sayAnotherAnswer(); break;
    case Check::NotReduced:
      shared::OK0();  // the value is right: the chime, then the request to reduce
      sayReduce();
      break;
  }
  return kit::Verdict::Again;
}

// When a caption puts the ratio entry's cursor back on its first field.
enum class Replace {
  Once,       // at the question's start: after any message the cursor stays where it was
  EveryTry,   // before every try
  AfterMiss,  // at the start and after a wrong try
};

constexpr ratio::Frame kFrame{.questionCounts = kQuestionCounts, .waitAfterRight = 30, .pauseTenths = 3};

class Run : public ratio::RatioDrill {
public:
  Run() : RatioDrill(kFrame) {}

private:
  Editor editor_;  // kept from question to question, as the pupil left it
  Numbers n_;
  int textColor_ = 7;  // the text colour the pupil's typing shows in
  bool replace_ = false;
  bool wholeNumberStep_ = false;

  // Caption 3 asks the whole number after a fraction whose denominator is 1.
  int stepsOf(int caption) const override { return caption == 3 ? 2 : 1; }

  kit::Step step() override {
    if (!firstStep()) return wholeNumberStep();
    startQuestion();
    const auto& v = vars();
    const size_t at = size_t(number() + 1);
    n_ = numbersOf(caption(), v.ORDER_A[at], v.ORDER_B[at], v.ORDER_C[at]);
    wholeNumberStep_ = false;
    switch (caption()) {
      case 1: return kit::Step::ask(groupsInTwoTerms("比で表すと         :       ", 4, 2, Replace::Once));
      case 2: return kit::Step::ask(groupsInTwoTerms("比の値は           ÷    ", 3, 1, Replace::EveryTry));
      case 3: return kit::Step::ask(ratioAsFraction());
      case 4: return kit::Step::ask(equalRatio());
      case 5: return kit::Step::ask(simplerRatio());
      case 6:
      case 7: return kit::Step::ask(termOfProportion());
      default: return kit::Step::ask(sharedLength());
    }
  }

  // --- Answers.

  // A try shows in the text colour that stood before it (the last message's), not in the colour of
  // the misses.
  void keepTextColor(kit::Answer& answer) {
    answer.pictures.beforeTry = [this, before = answer.pictures.beforeTry] {
      if (before) before();
      textColor_ = screen().textColor();
    };
    answer.read = answer.read.before([this] { screen().color(textColor_); });
  }

  // Two numbers through the ratio entry, judged by `check` on the editor's fields.
  // `right`: a ratio the check takes, as typed ("2:3", a fraction "2/3").
  kit::Answer editorAnswer(Replace replace, std::function<void()> place,
                           std::function<Check()> check, std::string right) {
    kit::Answer answer;
    answer.play.showsNoAnswer = "its hints are もういちど: a question given up shows まちがい";
    answer.marks.onRight = shared::OK0;
    replace_ = true;
    answer.pictures.beforeTry = [this, replace, place] {
      if (replace_ || replace == Replace::EveryTry) place();
      replace_ = false;
    };
    if (replace == Replace::AfterMiss) answer.marks.onWrong = [this](double) { replace_ = true; };
    answer.read = ratio::ratioInput(editor_);
    answer.play.typedRight = std::move(right);
    answer.value = [this] { return editor_[ratio::kLeftTerm]; };
    answer.judging.judge = [check](const std::string&) { return verdictOf(check()); };
    keepTextColor(answer);
    return answer;
  }

  // One number in the plain field of two characters at (col, row).
  kit::Answer numberAnswer(int right, int col, int row) {
    kit::Answer answer = kit::answerOf(right);
    answer.shown.clear();
    answer.play.showsNoAnswer = "its hints are もういちど: a question given up shows まちがい";
    answer.marks.onRight = shared::OK0;
    answer.read = kit::numberField(col, row, 2);
    keepTextColor(answer);
    return answer;
  }

  // --- Captions 1 to 3: two groups of pictures.

  void startPictureQuestion() {
    if (number() > 1) screen().cls();
    editor_.clearFields();
    questionHeader();
  }

  // Captions 1 and 2: the ratio of the two groups, or its value as a division, in two terms.
  kit::Answer groupsInTwoTerms(const std::string& text, int leftIcon, int rightIcon, Replace replace) {
    startPictureQuestion();
    printAt(6, 2, 7, text);
    shared::WAKU0(34);
    ratio::drawKeyLegend();
    drawGroups(n_.a, leftIcon, n_.c, rightIcon, 160);
    return editorAnswer(replace, [this] { editor_.place(ratio::Layout::TwoTerms, 17, 2); },
                        [this] { return checkRatio(left(), right(), n_.a, n_.c); }, ratioText(n_.a, n_.c));
  }

  kit::Answer ratioAsFraction() {
    startPictureQuestion();
    screen().color(7);
    ratio::drawKeyLegend();
    printAt(6, 3, 5, "比の値");
    printAt(4, 1, 7, std::string(32, '='));
    printAt(4, 5, 7, std::string(32, '='));
    drawGroups(n_.a, 5, n_.c, 6, 230);
    for (int y : {264, 231}) screen().disc(297, y, 3, 14);
    return editorAnswer(
        Replace::AfterMiss,
        [this] {
          editor_.place(ratio::Layout::Fraction, 17, 3);
          ratio::drawFractionFrame(editor_);
        },
        [this] {
          const Check check = checkFraction(editor_[ratio::kNumerator],
                                            editor_[ratio::kDenominator], n_.a, n_.c);
          wholeNumberStep_ = check == Check::Right && editor_[ratio::kDenominator] == 1;
          return check;
        },
        lowestTerms(n_.a, n_.c));
  }

  // A fraction with the denominator 1 is a whole number: the pupil writes it as one.
  kit::Step wholeNumberStep() {
    if (!wholeNumberStep_) return kit::Step::skip();
    shared::CLE0();
    screen().color(int(vars().SYMBOL_COLOR));
    eraseCells(20, 0, 20);
    const double whole = editor_[ratio::kNumerator];
    editor_.clearFields();
    screen().locate(27, 3);
    screen().print(" = ");
    return kit::Step::ask(numberAnswer(int(whole), 31, 3));
  }

  // --- Captions 4 and 5: ratios as rectangles.

  void startRectangleQuestion(const char* mask, int first, int second) {
    screen().cls();
    questionHeader();
    editor_.clearFields();
    printUsingAt(3, 2, 7, mask, {double(first), double(second)});
    shared::WAKU0(34);
    ratio::drawKeyLegend();
  }

  kit::Answer equalRatio() {
    startRectangleQuestion("## :## と等しい比は      :     ", n_.a, n_.c);
    ratioOutline(n_.a, n_.c, 330, 10, 3);
    kit::Answer answer =
        editorAnswer(Replace::Once, [this] { editor_.place(ratio::Layout::TwoTerms, 20, 2); },
                     [this] { return checkEqualRatio(left(), right(), n_.a, n_.c); },
                     ratioText(2 * n_.a, 2 * n_.c));
    answer.pictures.showTyped = [this](double) {
      shared::CLE0();
      ratioDiagonal(n_.a, n_.c, 330, 10, 3);
      ratioRectangle(left(), right(), 330, 10, kit::tryColor());
    };
    return answer;
  }

  kit::Answer simplerRatio() {
    startRectangleQuestion("### :###を簡単な比に     :     ", n_.p(), n_.r());
    const double scale = scaleFor(n_.p(), n_.r(), 330, 6);
    ratioOutline(n_.p(), n_.r(), 330, scale, 3);
    ratioDiagonal(n_.p(), n_.r(), 330, scale, 14);
    kit::Answer answer =
        editorAnswer(Replace::Once, [this] { editor_.place(ratio::Layout::TwoTerms, 20, 2); },
                     [this] { return checkSimpler(left(), right(), n_.p(), n_.r()); }, ratioText(n_.a, n_.c));
    // In white whatever the misses: the key legend left the symbol colour at 7.
    answer.pictures.showTyped = [this, scale](double) { ratioRectangle(left(), right(), 330, scale, 15); };
    return answer;
  }

  // --- Captions 6 and 7: a proportion with one term sought.

  kit::Answer termOfProportion() {
    screen().cls();
    questionHeader();
    const Proportion line = proportionOf(caption(), level(), n_);
    const auto [first, second, third] = line.values;
    printUsingAt(line.col, 2, 5, line.mask, {double(first), double(second), double(third)});
    screen().color(5);
    letterX(line.xColumn, 2, 11);
    letterX(27, 2, 15);
    printAt(30, 2, 7, "＝");
    shared::WAKU0(34);
    // The larger of the two equal ratios, P : R, fits: the given one or the one the right answer draws.
    const double scale = scaleFor(n_.p(), n_.r(), 380, 10);
    ratioOutline(line.given1, line.given2, 380, scale, 3);
    ratioDiagonal(line.given1, line.given2, 380, scale, 14);
    kit::Answer answer = numberAnswer(line.answer, 33, 2);
    // The ratio of the sought term and the other term beside it, with the typed value as that term
    // (none for a try that is no number).
    answer.pictures.markTyped = [line, scale](double typed) {
      shared::CLE0();
      if (line.soughtFirst)
        ratioRectangle(typed, line.other, 380, scale, kit::tryColor());
      else
        ratioRectangle(line.other, typed, 380, scale, kit::tryColor());
    };
    return answer;
  }

  // --- Caption 8: a length shared in a ratio, on a tape.

  kit::Answer sharedLength() {
    screen().cls();
    editor_.clearFields();
    ratio::drawKeyLegend();
    questionHeader();
    printUsingAt(3, 2, 5, "###cmを## :## に分けると   cmと  cm",
                 {double(n_.p() + n_.r()), double(n_.a), double(n_.c)});
    shared::WAKU0(34);
    screen().box(48, 260, 448, 180, 11, 3);
    const int divider = *dividerX(n_.p(), n_.r());
    screen().line(divider, 181, divider, 181 + 78, 15, LineStyle::Solid);
    kit::Answer answer =
        editorAnswer(Replace::AfterMiss, [this] { editor_.place(ratio::Layout::TwoTerms, 23, 2); },
                     [this] { return checkShares(left(), right(), n_.p(), n_.r()); },
                     ratioText(n_.p(), n_.r()));
    answer.pictures.showTyped = [this](double) {
      if (anyEmpty(left(), right())) return;
      shared::CLE0();
      // Terms that divide nothing (a sign, a sum of 0) have no place on the tape.
      if (const auto x = dividerX(left(), right()))
        screen().polyline({{*x, 272}, {*x + 12, 308}, {*x - 12, 308}, {*x, 272}}, kit::tryColor());
    };
    return answer;
  }

  double left() const { return editor_[ratio::kLeftTerm]; }
  double right() const { return editor_[ratio::kRightTerm]; }
};

}  // namespace

}  // namespace hi6

const UnitInfo HI6_INFO = {
    .code = "HI6",
    .slot = 109,
    .title = "         比",
    .captions = {"[1] 比 ---------------", "[2] 比  の  値 (1) ----", "[3] 比  の  値 (2) ----",
                 "[4] 等  し  い  比 ----", "[5] 比を かんたんに ---", "[6] ３：２＝Ｘ：８ ----",
                 "[7] Ｘ：20＝５：４ ----", "[8] 比 で 分 け る ----"},
    .mode = "",
    .helpTopic = "比"};

void HI6T() { describe(HI6_INFO); }

void HI6M() { hi6::Run().run(); }

}  // namespace sora::units
