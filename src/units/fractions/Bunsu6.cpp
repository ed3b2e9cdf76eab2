// BUNSU6 "分数のたし算ひき算": adding and subtracting two fractions for grade 6, worked step by step
// on one line: with like denominators the numerator of the sum or difference at once; with unlike
// ones a common denominator first (its division ticked between two tapes that picture the
// fractions), both numerators over it, then the sum or difference; after that, as the result asks,
// the mixed number, the reduced fraction or the whole number, and in subtraction the borrowing of one
// whole when the first numerator is too small. A question given up ends the run at the next question.
#include "units/fractions/Bunsu6.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string_view>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/answer_loop.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/kit/pixels.h"
#include "units/registry.h"

namespace sora::units {

namespace bunsu6 {

using kit::Fraction;

namespace {

constexpr std::string_view kQuestionCounts =
    " 3 4 5 6 3 4 5 6 3 4 5 6 2 3 3 4 3 4 5 6 3 4 5 6 3 4 5 6 2 3 3 4";

// T(k) for k = 4 .. 25.
constexpr std::array<int, 22> kSecondDenominators = {3, 5, 7, 3, 5, 3, 7, 5, 3, 7, 5,
                                                     3, 7, 6, 5, 4, 3, 8, 7, 6, 5, 4};

// Caption 7's second denominator is (n1 · d1 · f) MOD 6 + 3: with f = 1 nearly every question has
// unlike denominators, and every denominator from 3 to 8 comes up.
constexpr int kCaption7Factor = 1;

bool is(const std::optional<double>& typed, int64_t value) { return typed && *typed == double(value); }

Fraction fractionOf(int64_t n, int64_t d) { return *Fraction::of(n, d); }

}  // namespace

int secondDenominator(int k) { return kSecondDenominators.at(size_t(k - 4)); }

Work pickQuestion(int caption, int q, const Orders& A, const Orders& B, const Orders& C, const Work& last,
                  rt::Rng& rng) {
  const int a = A[size_t(q)], b = B[size_t(q + 1)], c = C[size_t(q + 1)];
  Work x;
  x.set = setOf(caption);
  switch (caption) {
    case 1:
      x.d1 = c % 6 + 3, x.n1 = b % (x.d1 - 2) + 1;
      x.d2 = x.d1, x.n2 = a * (x.d1 - x.n1 - 1) / 10 + 1;
      break;
    case 2:
      x.d1 = c % 4 + 5, x.n1 = b % (x.d1 - 4) + 3;
      x.d2 = x.d1, x.n2 = a % (x.d1 - 4) + 3;
      break;
    case 3:
      x.d1 = c % 6 + 3, x.n1 = b % (x.d1 - 2) + 1;
      x.d2 = secondDenominator(x.n1 + x.d1), x.n2 = a % (x.d2 - 2) + 1;
      break;
    case 4:
      x.d1 = c % 6 + 3, x.n1 = b, x.n2 = a % 6 + 3;
      x.d2 = secondDenominator(x.n1 + x.n2 + x.d1);
      break;
    case 5:
    case 6:
      // The whole part comes from the question before (all 0 before the first: 1).
      if (caption == 6) x.w = (last.n1 + last.n2 + last.d1) % 3 + 1;
      x.d1 = c % 5 + 4, x.n1 = (b * x.d1 - 1) % (x.d1 - 1) + 2;
      // The second numerator from 1 to n1 - 1: the difference is never 0, which step 0 would ignore.
      x.d2 = x.d1, x.n2 = a % (x.n1 - 1) + 1;
      break;
    case 7:
      x.d1 = c % 6 + 3, x.n1 = b % (x.d1 - 2) + 1;
      x.d2 = x.n1 * x.d1 * kCaption7Factor % 6 + 3, x.n2 = a % (x.d2 - 2) + 2;
      if (fractionOf(x.n1, x.d1) < fractionOf(x.n2, x.d2)) std::swap(x.n1, x.n2), std::swap(x.d1, x.d2);
      break;
    default:
      x.d1 = c % 7 + 3, x.n1 = b % (x.d1 - 2) + 1;
      x.d2 = int(rng.rnd() * 5) + 4, x.n2 = a % (x.d2 - 2) + 1;
      x.w = (x.n1 + x.n2 + x.d1) % 3 + 1;
      break;
  }
  if (caption >= 7) {
    if (x.n1 == x.n2 && x.d1 == x.d2) ++x.d2;
    if (x.n1 < x.n2 && x.d1 == x.d2) ++x.d2;
  }
  return x;
}

bool ignored(int step, const std::optional<double>& first) { return step != 8 && (!first || *first == 0); }

int stepAfterResult(const Work& work) {
  const int r = work.result();
  const bool reducible = r != 0 && !fractionOf(r, work.d1).reduced();
  if (work.set == Set::Addition && r > work.d1) return 2;
  return reducible ? 3 : kFinished;
}

bool sumIsWhole(const Work& work) { return work.result() % work.d1 == 0; }

bool mustBorrow(const Work& work) { return work.n1 < work.n2; }

// Only caption 4 has parts above 1 (up to 9/3); a first fraction after borrowing stays below 1 7/9.
double tapeWhole(const Work& x) {
  return kit::scaleWithin(320, std::max(double(x.n1) / x.d1, double(x.n2) / x.d2), 639 - 31);
}

Fraction reducedResult(const Work& work) {
  const int r = work.result();
  return fractionOf(r > work.d1 ? r % work.d1 : r, work.d1).lowestTerms();
}

Judged check(int step, const Work& work, const Typed& typed) {
  Judged j;
  j.work = work;
  Work& x = j.work;
  const int r = work.result();
  switch (step) {
    case 0:
    case 8:
      j.right = is(typed.first, r);
      j.next = stepAfterResult(work);
      break;
    case 2:
      j.right = is(typed.first, r / work.d1) && is(typed.second, r % work.d1);
      j.next = fractionOf(r, work.d1).reduced() ? kFinished : 3;
      break;
    case 3: {
      const Fraction reduced = reducedResult(work);
      j.right = is(typed.first, reduced.denominator()) && is(typed.second, reduced.numerator());
      j.next = work.set == Set::Addition && r == work.d1 ? 4 : kFinished;
      break;
    }
    case 4:
      j.right = is(typed.first, r / work.d1);
      break;
    case 5: {
      // A positive whole number that both denominators divide: a sign or a point makes it wrong.
      const double m = typed.first.value_or(0);
      j.right = m > 0 && m < 1000 && m == std::floor(m) && int(m) % work.d1 == 0 && int(m) % work.d2 == 0;
      if (j.right) {
        x.d1Before = work.d1, x.d2Before = work.d2;
        x.m = x.d1 = x.d2 = int(m);
      }
      j.next = 6;
      break;
    }
    case 6:
      j.right = is(typed.first, int64_t(work.n1) * (work.m / work.d1Before));
      if (j.right) x.n1 = int(*typed.first);
      j.next = 7;
      break;
    case 7:
      j.right = is(typed.first, int64_t(work.n2) * (work.m / work.d2Before));
      if (j.right) x.n2 = int(*typed.first);
      j.next = 8;
      break;
    default:  // 9
      j.right = is(typed.first, work.n1 + work.m);
      if (j.right) x.n1 = work.n1 + work.m;
      j.next = 8;
      break;
  }
  return j;
}

Typed rightAnswer(int step, const Work& work) {
  const int r = work.result();
  switch (step) {
    case 2: return {r / work.d1, r % work.d1};
    case 3: {
      const Fraction reduced = reducedResult(work);
      return {double(reduced.denominator()), double(reduced.numerator())};
    }
    case 4: return {r / work.d1, {}};
    case 5: return {std::lcm(work.d1, work.d2), {}};
    case 6: return {double(int64_t(work.n1) * (work.m / work.d1Before)), {}};
    case 7: return {double(int64_t(work.n2) * (work.m / work.d2Before)), {}};
    case 9: return {work.n1 + work.m, {}};
    default: return {r, {}};  // 0 and 8
  }
}

namespace {

using kit::printAt;
using platform::pf;

auto& screen() { return pf().screen(); }

// More than any question asks: a common denominator, two numerators, borrowing, the difference and
// the reduction, or the sum, the mixed number and the reduction.
constexpr int kMostAnswers = 8;

// Text rows of the worked line, and the pixel row of its bars.
constexpr int kNumerators = 2, kSigns = 3, kDenominators = 4, kBarY = 114;

// A number as printed (a blank before and after it) and as text (the blank before only), and the
// last character of its text.
std::string printed(int n) { return rt::printItem(float(n)); }
std::string asText(int n) { return rt::numText(float(n)); }
std::string lastDigit(int n) { return rt::right(asText(n), 1); }

void bar(int x1, int x2, int color) { screen().line(x1, kBarY, x2, kBarY, color); }

// A step's message at (18,0).
void stepMessage(const std::string& text, int color) {
  kit::eraseCells(18, 0, 16);
  printAt(18, 0, color, text);
}

// The x of tick i of a tape divided into n parts, `whole` pixels to the whole.
int tickX(double i, double n, double whole) { return kit::px(31 + whole * i / n); }

void ticks(int parts, int y, int dy, int color, double whole) {
  for (int i = 0; i <= parts; ++i) screen().line(tickX(i, parts, whole), y, tickX(i, parts, whole), y + dy, color);
}

// The two tapes: the first fraction shaded over tape 1 with its ticks below, the second over tape 2
// with its ticks above. A fraction above 1 runs past its tape.
void drawTapes(const Work& x, double whole) {
  auto& s = screen();
  const int end = kit::px(32 + whole);
  s.box(30, 208, end, 234, 14);
  s.box(31, 210, tickX(x.n1, x.d1, whole), 232, 9, platform::kSameAsEdge);
  ticks(x.d1, 244, 8, 9, whole);
  s.box(30, 332, end, 358, 14);
  s.box(31, 333, tickX(x.n2, x.d2, whole), 356, 3, platform::kSameAsEdge);
  ticks(x.d2, 324, -8, 3, whole);
}

struct AnswerField {
  int col = 0, row = 0, length = 0;
};

class Run;

// What a step does, in each set: its display action (none: the set has no such step), what its
// check reads between its two fields (none: a one-field step) and what its check draws once the
// answer is judged.
struct StepActions {
  void (Run::*addition)();
  void (Run::*subtraction)();
  void (Run::*betweenFields)();
  void (Run::*judged)(bool right);
};

class Run : public kit::Drill {
public:
  static const std::array<StepActions, 10> kSteps;

private:
  Work work_;  // the question's numbers, kept for the next question's whole part
  double whole_ = 320;  // the tapes' pixels to the whole in this question
  int step_ = 0;
  bool done_ = false;
  AnswerField field_, second_;
  int lastColumn_ = 0;  // the column of the field read last: the reduction stands after it
  Typed typed_;
  std::string secondText_;

  const StepActions& actions() const { return kSteps[size_t(step_)]; }
  bool addition() const { return work_.set == Set::Addition; }
  const char* sign() const { return addition() ? "＋" : "－"; }
  void ask(AnswerField field) { field_ = field; }

  void setUp() override;
  void header() const override {}
  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;

  void show();
  kit::Answer answer();
  kit::Place place() const;
  std::string keysFor(const std::string& value, const Typed& right) const;
  bool read();
  kit::Verdict judge();
  void resetFields();

  // The display actions.
  void showQuestion();
  void showMixedNumber();
  void showReductionOfSum();
  void showReductionOfDifference();
  void showWholeNumber();
  void showCommonDenominator();
  void showFirstNumeratorOfSum();
  void showFirstNumeratorOfDifference();
  void showSecondNumeratorOfSum();
  void showSecondNumeratorOfDifference();
  void showSumConverted();
  void showDifferenceConverted();
  void showBorrowing();
  // Between the fields and after the checks.
  void clickBeforeNumerator();
  void offerCorrection();
  void tickCommonDenominator(bool right);
  void keepCommonTicks() const;
  void tickFirstTape(bool right);
  void tickSecondTape(bool right);
  void redrawIfRight(bool right);
  void redrawConverted();
};

const std::array<StepActions, 10> Run::kSteps = {{
    /* 0 */ {&Run::showQuestion, &Run::showQuestion, nullptr, nullptr},
    /* 1 */ {nullptr, nullptr, nullptr, nullptr},
    /* 2 */ {&Run::showMixedNumber, nullptr, &Run::clickBeforeNumerator, nullptr},
    /* 3 */ {&Run::showReductionOfSum, &Run::showReductionOfDifference, &Run::offerCorrection, nullptr},
    /* 4 */ {&Run::showWholeNumber, nullptr, nullptr, nullptr},
    /* 5 */ {&Run::showCommonDenominator, &Run::showCommonDenominator, nullptr, &Run::tickCommonDenominator},
    /* 6 */ {&Run::showFirstNumeratorOfSum, &Run::showFirstNumeratorOfDifference, nullptr, &Run::tickFirstTape},
    /* 7 */ {&Run::showSecondNumeratorOfSum, &Run::showSecondNumeratorOfDifference, nullptr, &Run::tickSecondTape},
    /* 8 */ {&Run::showSumConverted, &Run::showDifferenceConverted, nullptr, nullptr},
    /* 9 */ {nullptr, &Run::showBorrowing, nullptr, &Run::redrawIfRight},
}};

void Run::setUp() {
  setHintMode(1);
  setQuestionCount(kit::countField(kQuestionCounts, exercise().number));
  setSteps(kMostAnswers);
  shared::RND0(9);
}

kit::Step Run::step() {
  if (firstStep()) {
    const auto& v = shared::vars();
    work_ = pickQuestion(exercise().caption, number(), v.ORDER_A, v.ORDER_B, v.ORDER_C, work_, pf().rng());
    whole_ = tapeWhole(work_);
    step_ = 0;
    done_ = false;
  }
  if (done_) return kit::Step::endQuestion();
  show();
  return kit::Step::ask(answer());
}

void Run::afterQuestion(kit::Outcome) {
  shared::TIMER0(4);
  kit::eraseCells(16, 0, 30);
}

// The display action of the step, which may hand over to another step at once.
void Run::show() {
  kit::eraseCells(30, 0, 16);
  const StepActions& a = actions();
  (this->*(addition() ? a.addition : a.subtraction))();
}

// --- The answer cycle of a step.

kit::Answer Run::answer() {
  kit::Answer a;
  a.shown.clear();  // " まちがい " at the third miss
  a.play.showsNoAnswer = "its hints are もういちど: a question given up shows まちがい";
  a.pictures.keepsTextColor = true;
  const Typed right = rightAnswer(step_, work_);
  a.right = right.first.value_or(0);
  a.read = {[this] { return read(); }, [this](const std::string& text) { place()(text); },
            [this, right](const std::string& value) { return keysFor(value, right); }};
  a.value = [this] { return typed_.first; };
  a.judging.judge = [this](const std::string&) { return judge(); };
  a.marks.onRight = shared::OK0;
  a.marks.onWrong = [this](double) { resetFields(); };
  return a;
}

// Where a try stands: the step's field, and at a two-field step its second.
kit::Place Run::place() const {
  const kit::Place first = kit::numberField(field_.col, field_.row, field_.length).place;
  if (!actions().betweenFields) return first;
  return kit::together(first, kit::numberField(second_.col, second_.row, second_.length).place);
}

// `value` typed into the step's field, and at a two-field step the right second value after it:
// none for what the step passes over (0, or a try that is no number but at step 8).
std::string Run::keysFor(const std::string& value, const Typed& right) const {
  if (ignored(step_, rt::typedValue(value))) return {};
  const std::string keys = kit::numberField(field_.col, field_.row, field_.length).keys(value);
  if (keys.empty() || !actions().betweenFields) return keys;
  const std::string second = kit::numberField(second_.col, second_.row, second_.length)
                                 .keys(rt::trim(rt::numText(float(right.second.value_or(0)))));
  return second.empty() ? std::string() : keys + second;
}

// The step's field, and at a two-field step, unless the first is passed over, the second.
bool Run::read() {
  typed_ = {};
  secondText_.clear();
  shared::IN0(field_.col, field_.row, field_.length, "");
  if (shared::vars().ANSWER == rt::kEsc) return false;
  typed_.first = kit::typedAnswer();
  lastColumn_ = field_.col;
  const StepActions& a = actions();
  if (!a.betweenFields || ignored(step_, typed_.first)) return true;
  (this->*a.betweenFields)();
  shared::IN0(second_.col, second_.row, second_.length, "");
  secondText_ = shared::vars().ANSWER;
  if (secondText_ == rt::kEsc) return false;
  typed_.second = kit::typedAnswer();
  lastColumn_ = second_.col;
  return true;
}

kit::Verdict Run::judge() {
  if (ignored(step_, typed_.first)) return kit::Verdict::Again;
  // "0" alone as the reduced numerator takes the pupil back to the denominator, with no miss.
  if (step_ == 3 && secondText_ == "0") {
    kit::eraseCells(second_.col, second_.row, 2);
    return kit::Verdict::Again;
  }
  const Judged j = check(step_, work_, typed_);
  if (j.right) work_ = j.work;
  if (const auto drawn = actions().judged) (this->*drawn)(j.right);
  if (!j.right) return kit::Verdict::Wrong;
  step_ = j.next;
  done_ = step_ == kFinished;
  return kit::Verdict::Right;
}

// After a wrong answer a two-field step clears its second field (at least as wide as the sum's text
// with its sign place) before the first is asked again; a one-field step's field clears itself.
void Run::resetFields() {
  if (!actions().betweenFields) return;
  const int cells = std::max(int(asText(work_.n1 + work_.n2).size()), second_.length);
  kit::eraseCells(second_.col, second_.row, cells);
}

// --- The question screen (step 0).

void Run::showQuestion() {
  const Work& x = work_;
  kit::eraseBox(0, number() == 1 ? 0 : 16, 639, 479);
  constexpr int kQuestionColor = 4;
  if (x.w > 0 && !addition()) printAt(3, kSigns, kQuestionColor, printed(x.w));
  printAt(5, kDenominators, kQuestionColor, printed(x.d1));
  printAt(5, kNumerators, kQuestionColor, printed(x.n1));
  printAt(9, kSigns, kQuestionColor, sign());
  bar(88, 128, 9);
  printAt(12, kDenominators, kQuestionColor, printed(x.d2));
  printAt(12, kNumerators, kQuestionColor, printed(x.n2));
  bar(200, 240, 9);
  printAt(16, kSigns, kQuestionColor, "＝");
  kit::Drill::header();
  kit::eraseCells(18, 0, 16);
  bar(328, 368, 11);
  // The header leaves its own colour: the answer and the first typing are in the question's.
  screen().color(kQuestionColor);
  if (x.d1 == x.d2) printAt(20, kDenominators, kQuestionColor, printed(x.d1));
  if (x.w > 0 && !addition()) printAt(18, kSigns, kQuestionColor, asText(x.w));
  drawTapes(x, whole_);
  if (x.d1 != x.d2) {
    step_ = 5;
    showCommonDenominator();
    return;
  }
  ask({21, kNumerators, 3});
}

// --- Steps 2 to 4: the mixed number, the reduction, the whole number.

void Run::showMixedNumber() {
  if (sumIsWhole(work_)) {
    step_ = 4;
    printAt(24, kSigns, screen().textColor(), "＝");
    ask({27, kSigns, 3});
    return;
  }
  const int color = screen().textColor();
  stepMessage("仮分数を帯分数に", color);
  printAt(25, kSigns, color, "＝");
  bar(456, 516, 11);
  printAt(29, kDenominators, color, printed(work_.d1));
  ask({27, kSigns, 2});
  second_ = {30, kNumerators, 2};
}

void Run::clickBeforeNumerator() { shared::PI0(); }

// The reduced fraction stands 7 columns right of the field before: of the sum (column 21) or of the
// mixed number's numerator (column 30), whose whole part it repeats.
void Run::showReductionOfSum() {
  const int x = lastColumn_ + 7;
  const int color = screen().textColor();
  stepMessage("約分すると", color);
  printAt(x - 5, kSigns, color, "＝");
  bar(16 * x - 12, 16 * x + 28, 11);
  if (work_.result() > work_.d1) printAt(x - 3, kSigns, color, lastDigit(work_.result() / work_.d1));
  ask({x, kDenominators, 3});
  second_ = {x, kNumerators, 3};
}

void Run::showReductionOfDifference() {
  const int color = screen().textColor();
  stepMessage("約分すると", color);
  printAt(25, kSigns, color, "＝");
  if (work_.w > 0) printAt(27, kSigns, color, lastDigit(work_.w));
  bar(461, 501, 11);
  ask({29, kDenominators, 2});
  second_ = {29, kNumerators, 2};
}

void Run::offerCorrection() {
  kit::eraseCells(30, 0, 16);
  printAt(30, 0, screen().textColor(), "(0:なおす)");
  shared::PI0();
}

void Run::showWholeNumber() {
  const int color = screen().textColor();
  stepMessage("整数にすると", color);
  printAt(31, kSigns, color, "＝");
  ask({34, kSigns, 3});
}

// --- Steps 5 to 7: the common denominator and the converted numerators.

void Run::showCommonDenominator() {
  stepMessage("共通の分母は", 4);
  printAt(24, kSigns, 5, sign());
  bar(436, 476, 11);
  ask({21, kDenominators, 2});
}

// The typed division ticked between the tapes, in the colour of the misses so far.
void Run::tickCommonDenominator(bool) {
  const double parts = std::floor(typed_.first.value_or(0));
  const int color = 2 * int(shared::vars().SYMBOL_COLOR) + 1;
  for (int i = 0; i <= parts; ++i) screen().line(tickX(i, parts, whole_), 280, tickX(i, parts, whole_), 288, color);
}

// The common denominator found, its ticks alone stand between the tapes as the numerators are
// asked: the misses' go.
void Run::keepCommonTicks() const {
  kit::eraseBox(31, 280, tickX(1, 1, whole_), 288);
  ticks(work_.m, 280, 8, 2 * int(shared::vars().SYMBOL_COLOR) + 1, whole_);
}

void Run::showFirstNumeratorOfSum() {
  keepCommonTicks();
  printAt(26, kDenominators, screen().textColor(), printed(work_.m));
  stepMessage("分子は      ", 5);
  ask({21, kNumerators, 3});
}

void Run::showFirstNumeratorOfDifference() {
  keepCommonTicks();
  printAt(27, kDenominators, screen().textColor(), printed(work_.m));
  stepMessage("分子は", 2);
  screen().color(5);
  ask({21, kNumerators, 2});
}

// Tape 1 ticked again for the common denominator, after a right or a wrong answer alike.
void Run::tickFirstTape(bool) {
  kit::eraseBox(31, 244, 531, 304);
  ticks(work_.m, 244, 8, 9, whole_);
}

void Run::showSecondNumeratorOfSum() {
  stepMessage("      分子は", 5);
  ask({27, kNumerators, 3});
}

void Run::showSecondNumeratorOfDifference() {
  if (work_.w > 0) printAt(18, kSigns, screen().textColor(), asText(work_.w));
  stepMessage("      分子は", 2);
  screen().color(5);
  ask({28, kNumerators, 2});
}

void Run::tickSecondTape(bool right) {
  ticks(work_.m, 324, -8, 3, whole_);
  redrawIfRight(right);
}

// --- Steps 8 and 9: the sum or difference over the common denominator, and borrowing.

void Run::showSumConverted() {
  kit::eraseCells(18, 0, 16);
  bar(328, 368, 11);
  printAt(20, kDenominators, screen().textColor(), printed(work_.m));
  drawTapes(work_, whole_);
  ask({21, kNumerators, 3});
}

void Run::showDifferenceConverted() {
  kit::eraseCells(18, 0, 16);
  bar(328, 368, 11);
  const int color = screen().textColor();
  printAt(20, kDenominators, color, printed(work_.m));
  if (mustBorrow(work_)) {
    step_ = 9;
    showBorrowing();
    return;
  }
  if (work_.w > 0) printAt(18, kSigns, color, asText(work_.w));
  drawTapes(work_, whole_);
  ask({21, kNumerators, 2});
}

// One whole is taken from the whole part into the first fraction.
void Run::showBorrowing() {
  kit::eraseCells(17, kSigns, 2);
  stepMessage("くり下がると", 2);
  --work_.w;
  kit::eraseCells(18, kSigns, 3);
  printAt(24, kSigns, 5, "－");
  bar(432, 472, 11);
  printAt(26, kDenominators, 5, printed(work_.m));
  printAt(26, kNumerators, 5, printed(work_.n2));
  if (work_.w > 0) printAt(18, kSigns, 5, asText(work_.w));
  printAt(16, kSigns, 5, "＝");
  // The numerator after borrowing is N1 + M, up to 2M - 1: three digits once M passes 50 (9 and 8
  // have 72), which a field of two would never take.
  ask({21, kNumerators, 3});
}

void Run::redrawIfRight(bool right) {
  if (right) redrawConverted();
}

// The question line framed, wiped and written again with the converted fractions.
void Run::redrawConverted() {
  auto& s = screen();
  s.box(286, 64, 486, 184, 1, platform::kNoFill, platform::LineStyle::Dotted);
  shared::PI0();
  pf().wait(40);
  kit::eraseBox(287, 65, 485, 183);
  shared::PI0();
  pf().wait(40);
  kit::eraseBox(0, 64, 600, 184);
  constexpr int kConverted = 5;
  if (work_.w > 0) printAt(4, kSigns, kConverted, lastDigit(work_.w));
  printAt(5, kDenominators, kConverted, printed(work_.m));
  printAt(5, kNumerators, kConverted, printed(work_.n1));
  bar(88, 128, 11);
  printAt(9, kSigns, kConverted, sign());
  printAt(12, kDenominators, kConverted, printed(work_.m));
  printAt(12, kNumerators, kConverted, printed(work_.n2));
  bar(200, 240, 11);
  printAt(16, kSigns, kConverted, "＝");
}

}  // namespace

}  // namespace bunsu6

const UnitInfo BUNSU6_INFO = {
    .code = "BUNSU6",
    .slot = 102,
    .title = " 分数のたし算ひき算",
    .captions = {"[1] 加算(真分数) ------", "[2] 加算(仮分数) ------", "[3] 加算(通分) 1 ------",
                 "[4] 加算(通分) 2 ------", "[5] 減算(真分数) ------", "[6] 減算(帯分数) ------",
                 "[7] 減算(通分) 1 ------", "[8] 減算(通分) 2 ------"},
    .mode = "",
    .helpTopic = "分数のたし算ひき算"};

void BUNSU6T() { describe(BUNSU6_INFO); }

void BUNSU6M() {
  bunsu6::Run().run();
}

}  // namespace sora::units
