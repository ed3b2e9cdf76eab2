// BUNSU51 "分数 (5年)", grade-5 fractions: a length shared equally written as a division and as a
// fraction (captions 1 to 3), a division as a fraction (4), a decimal as a fraction (5), equal
// fractions and reducing (6 and 7), and common denominators in three steps (8). Most questions are
// pictured by tapes cut into equal parts; every answer is drawn back onto the picture as a line in
// the colour of the misses so far before it is marked. Fractions are typed with two keys, numbers in
// the answer field. A wrong answer is told "もういちど"; the third gives the question up.
#include "units/fractions/Bunsu51.h"

#include <functional>
#include <numeric>
#include <string_view>

#include "platform/keys.h"
#include "platform/platform.h"
#include "runtime/exact_decimal.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/fractions/measures.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/pixels.h"
#include "units/registry.h"

namespace sora::units {

namespace bunsu51 {

using fractions::KeyEntry;
using fractions::Part;
using fractions::Then;
using kit::Fraction;

namespace {

Fraction fraction(int64_t numerator, int64_t denominator) { return *Fraction::of(numerator, denominator); }

}  // namespace

Question pickQuestion(int caption, int level, int q, const Orders& A, const Orders& B, const Orders& C,
                      const Random& random) {
  const auto at = [q](const Orders& order, int ahead = 0) { return int(order[size_t(q + ahead)]); };
  Question x;
  switch (caption) {
    case 1:
    case 2:
    case 3:
      x.a = at(B) % 3 + 1;
      x.b = at(A) % 7 + 3;
      break;
    case 4:
      x.b = at(B) * at(C) % 7 + 2;
      x.a = int(random() * (x.b - 1)) + 1;
      break;
    case 5: {
      x.b = level <= 2 ? 10 : 100;
      x.a = int(random() * (x.b - 1)) + 1;
      const bool halved = level % 2 == 0 && x.a % 2 == 0;
      x.shown = halved ? x.b / 2 : x.b;
      x.numerator = halved ? x.a / 2 : x.a;
      break;
    }
    case 6: {
      const int b0 = at(B, 1) % 6 + 2, a0 = at(A) % (b0 - 1) + 1;
      int k = 2;
      if (at(C) % 3 == 0) k *= 3;
      if (at(C) % 4 == 0) k *= 5;
      x.a = a0 * k;
      x.b = b0 * k;
      break;
    }
    case 7: {
      const int k = at(C, 1) % 4 + 2, b0 = at(B, 1) % 7 + 2;
      x.a = (at(A) % (b0 - 1) + 1) * k;
      x.b = b0 * k;
      break;
    }
    default:
      x.b = at(C, 1) % 7 + 2;
      x.a = at(B, 1) % (x.b - 1) + 1;
      x.d = (x.b + x.a) % 7 + 2;
      x.c = at(A) % (x.d - 1) + 1;
      if (x.d == x.b) ++x.d;
      break;
  }
  return x;
}

bool shareRight(const Question& x, const Fraction& typed) { return typed == fraction(x.a, x.b); }

bool decimalRight(const Question& x, const std::string& typed) {
  return kit::typedFraction(typed) == Fraction(x.numerator);
}

bool equalFractionRight(const Question& x, int numerator, int denominator) {
  const std::optional<Fraction> typed = Fraction::of(numerator, denominator);
  return typed && *typed == fraction(x.a, x.b) && numerator != x.a;
}

std::optional<int64_t> commonDenominator(const Question& x, const std::string& typed) {
  const std::optional<rt::ExactDecimal> value = rt::typedDecimal(typed);
  const std::optional<long long> whole = value ? value->wholeValue() : std::nullopt;
  if (!whole || *whole <= 0 || *whole % x.b != 0 || *whole % x.d != 0) return std::nullopt;
  return *whole;
}

bool numeratorRight(int n, int d, int64_t common, const std::string& typed) {
  return kit::typedFraction(typed) == fraction(n * common, d);
}

KeyEntry twoKeyEntry(int caption) {
  fractions::Cell first = {28, 2}, second = {33, 2};
  Part firstPart = Part::Denominator, secondPart = Part::Numerator;
  switch (caption) {
    case 1:
      firstPart = Part::Numerator;  // the dividend, then the divisor
      secondPart = Part::Denominator;
      break;
    case 2:
    case 3: second = {35, 2}; break;
    case 4:
      first = {30, 3};
      second = {30, 1};
      break;
    default:
      first = {34, 3};
      second = {34, 1};
      break;
  }
  return {
      .stages = {{.part = firstPart, .at = first, .zero = Then::Stay, .other = Then::Stay},
                 {.part = secondPart, .at = second, .zero = Then::Restart, .other = Then::Restart}},
      .handInOther = Then::Restart,
      .handInEsc = Then::BreakOff,
  };
}

namespace {

using fractions::missColor;
using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using kit::px;
using platform::kSameAsEdge;
using platform::pf;

auto& screen() { return pf().screen(); }

int misses() { return int(shared::vars().MISS_COUNT); }

// The colour of the lines and ticks of captions 6 to 8: from the colour of the misses so far.
int symbolLineColor() { return int(shared::vars().SYMBOL_COLOR) * 2 + 1; }

void filledBox(int x1, int y1, int x2, int y2, int color) { screen().box(x1, y1, x2, y2, color, kSameAsEdge); }

// A line from (x, y) `length` pixels to the right, the length reckoned from a typed value.
void lineRight(int x, int y, double length, int color) { screen().line(x, y, px(x + length), y, color); }

// Ticks dividing the 500 pixels from x = 32 into `parts`, `length` pixels down from y.
void dividingTicks(double parts, int y, int length, int color) {
  for (int k = 0; k <= parts; ++k) {
    const int x = px(32 + 500.0 * k / parts);
    screen().line(x, y, x, y + length, color);
  }
}

class Run : public kit::Drill {
private:
  Question x_;
  KeyEntry entry_;
  fractions::KeyEntryState typed_;
  int64_t common_ = 0;  // caption 8: the common denominator accepted
  // What the answer's tries drew (their length lines, the ticks of a denominator typed), each in a
  // box of pixels.
  kit::TryMarks tryMarks_;

  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  // The question's screen is cleared from this pixel row: all of it for the first question.
  int clearedFrom(int row) const { return number() == 1 ? 0 : row; }

  void setUp() override;
  void header() const override {}
  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;

  void questionHeader() const { shared::NO0(exercise().index, exercise().level, number(), count()); }
  kit::Answer keyAnswer(std::function<bool(int numerator, int denominator)> right);
  // `rightNumber`: one number the rule takes.
  kit::Answer fieldAnswer(int col, int row, int width, std::function<bool(const std::string&)> right,
                          int64_t rightNumber);

  void tryLine(int x, int y, double length, int color);
  void tryTicks(double parts, int y, int color);
  void marksInPlace(kit::Answer& answer, std::function<void()> alsoErased = {});

  kit::Step sharedTape();
  void oneTape() const;
  void metreTapes() const;
  kit::Step divisionAsFraction();
  kit::Step decimalAsFraction();
  void unitTape() const;
  kit::Step equalFraction();
  kit::Step commonDenominatorStep();
  kit::Step firstNumeratorStep();
  kit::Step secondNumeratorStep();
};

void Run::setUp() {
  setHintMode(1);
  setQuestionCount(questionCount(exercise().number));
  if (caption() == 8) {
    setSteps(3);
    timeCheckedEveryStep = true;
  }
  shared::RND0(9);
}

kit::Step Run::step() {
  if (firstStep()) {
    const auto& v = shared::vars();
    x_ = pickQuestion(caption(), level(), number(), v.ORDER_A, v.ORDER_B, v.ORDER_C,
                      [] { return double(pf().rnd()); });
  }
  switch (caption()) {
    case 1:
    case 2:
    case 3: return sharedTape();
    case 4: return divisionAsFraction();
    case 5: return decimalAsFraction();
    case 6:
    case 7: return equalFraction();
    default:
      if (stepsLeft() == 3) return commonDenominatorStep();
      return stepsLeft() == 2 ? firstNumeratorStep() : secondNumeratorStep();
  }
}

void Run::afterQuestion(kit::Outcome /*outcome*/) {
  shared::TIMER0(1);
  eraseCells(30, 0, 10);
}

// An answer of two keys, right by the caption's rule; the hint and the give-up are the shared ones.
kit::Answer Run::keyAnswer(std::function<bool(int numerator, int denominator)> right) {
  entry_ = twoKeyEntry(caption());
  kit::Answer a;
  a.play.showsNoAnswer = "its hints are もういちど: a question given up shows まちがい";
  // The keys show in 7 at the first try, then in the colour of the last もういちど.
  a.pictures.keepsTextColor = true;
  screen().color(7);
  a.read = fractions::keyEntryInput(entry_, typed_, [this](const auto& before, const auto& after) {
    if (caption() >= 6 && before.stage == 0 && after.stage == 1) {
      // The tape divided by the denominator just typed, under the question's tape.
      const int y = 270 + 16 * misses();
      eraseBox(32, y, 532, y + 8);
      tryTicks(after.digits[0], y, symbolLineColor());
    }
  });
  // The first fraction of one-digit parts that the rule takes.
  for (int d = 1; d <= 9 && a.play.typedRight.empty(); ++d)
    for (int n = 0; n <= 9 && a.play.typedRight.empty(); ++n)
      if (right(n, d)) a.play.typedRight = std::to_string(n) + "/" + std::to_string(d);
  // A denominator of 0 makes no number: no line stands for it.
  a.value = [this]() -> std::optional<double> {
    const std::optional<Fraction> value = fractions::valueOf(entry_, typed_);
    if (!value) return std::nullopt;
    return value->toDouble();
  };
  a.judging.judge = [this, right](const std::string&) {
    const int n = *fractions::digitOf(entry_, typed_, Part::Numerator);
    const int d = *fractions::digitOf(entry_, typed_, Part::Denominator);
    return right(n, d) ? kit::Verdict::Right : kit::Verdict::Wrong;
  };
  a.marks.onRight = [] { shared::OK0(); };
  return a;
}

// A try's length line, kept in mind for the give-up.
void Run::tryLine(int x, int y, double length, int color) {
  lineRight(x, y, length, color);
  tryMarks_.add(x, y, px(x + length), y);
}

// A try's ticks dividing the tape, 8 pixels down from y, kept in mind for the give-up.
void Run::tryTicks(double parts, int y, int color) {
  dividingTicks(parts, y, 8, color);
  tryMarks_.add(32, y, 532, y + 8);
}

// What the tries drew stands where the try does: the give-up here shows no answer (" まちがい "),
// so it goes with it, and so does what `alsoErased` takes away (the typed fraction written out).
void Run::marksInPlace(kit::Answer& answer, std::function<void()> alsoErased) {
  tryMarks_.clear();
  answer.read.place = kit::together(answer.read.place, [this, alsoErased](const std::string&) {
    tryMarks_.erase();
    if (alsoErased) alsoErased();
  });
}

kit::Answer Run::fieldAnswer(int col, int row, int width, std::function<bool(const std::string&)> right,
                             int64_t rightNumber) {
  kit::Answer a;
  a.play.showsNoAnswer = "its hints are もういちど: a question given up shows まちがい";
  a.play.typedRight = std::to_string(rightNumber);
  a.read = kit::numberField(col, row, width);
  a.judging.judge = [right](const std::string& typed) { return right(typed) ? kit::Verdict::Right : kit::Verdict::Wrong; };
  a.marks.onRight = [] { shared::OK0(); };
  return a;
}

// --- Captions 1 to 3: a tape shared into equal parts.

kit::Step Run::sharedTape() {
  eraseBox(0, clearedFrom(68), 639, 479);
  questionHeader();
  shared::WAKU0(34);
  const float a = float(x_.a), b = float(x_.b);
  std::string text;
  if (caption() == 1)
    text = rt::numText(a) + "m の" + rt::numText(b) + "等分 割り算では    ÷  ";
  else if (caption() == 2)
    text = rt::printItem(a) + "m の" + rt::printItem(b) + "等分 分数では    分の   ";
  else
    text = rt::printItem(a) + "÷" + rt::printItem(b) + "を 分数にすると    分の   ";
  printAt(3, 2, 7, text);
  if (level() <= 2)
    oneTape();
  else
    metreTapes();
  kit::Answer answer = keyAnswer([this](int n, int d) { return shareRight(x_, fraction(n, d)); });
  answer.pictures.markTyped = [this](double t) {
    if (level() <= 2) {
      const int metre = x_.b == 5 || x_.b == 7 ? 140 : 144;
      tryLine(64, 212 + 4 * misses(), metre * t, missColor());
    } else {
      tryLine(64, 300 + 4 * misses(), 520 * t, missColor());
    }
    if (caption() >= 2) {
      auto& s = screen();
      s.color(7);
      fractions::numberAt(32, 10, *fractions::digitOf(entry_, typed_, Part::Denominator));
      s.line(500, 313, 560, 313, 14);
      fractions::numberAt(32, 8, *fractions::digitOf(entry_, typed_, Part::Numerator));
    }
    shared::TIMER0(3);
  };
  marksInPlace(answer, [this] {
    if (caption() < 2) return;
    eraseCells(32, 8, 2);
    eraseCells(32, 10, 2);
    eraseBox(500, 313, 560, 313);
  });
  return kit::Step::ask(answer);
}

// Levels 1 and 2: one tape of a metres, its parts wiped one by one from the right and piled up below.
void Run::oneTape() const {
  auto& s = screen();
  const double metre = x_.b == 5 || x_.b == 7 ? 140 : 144;
  const double w = metre * x_.a / x_.b;
  filledBox(64, 160, px(64 + metre * x_.a), 176, 11);
  s.line(64, 152, 64, 156, 9);
  for (int k = 1; k <= x_.a; ++k) s.box(63, 160, px(65 + metre * k), 176, 15);
  printAt(1, 4, 7, "0");
  printAt(4 + 10 * x_.a, 4, 7, std::to_string(x_.a));
  for (int k = 0; k <= x_.b; ++k) {
    const int x = px(64 + w * k);
    s.line(x, 184, x, 194, 11);
  }
  shared::TIMER0(2);
  for (int k = 1; k <= x_.b; ++k) {
    const int x = px(64 + w * (x_.b - k));
    filledBox(x, 161, px(x + w), 175, 0);
    shared::PI0();
    eraseCells(16, 10, 5);
    printAt(16, 10, 1, "(" + rt::printItem(float(k)) + ")");
    filledBox(64, 220 + 20 * k, px(64 + w), 232 + 20 * k, 11);
  }
}

// Levels 3 and 4: a tapes of one metre, the first part of each moved down into one row.
void Run::metreTapes() const {
  auto& s = screen();
  const double w = 520.0 / x_.b;
  for (int k = 1; k <= x_.a; ++k) {
    const int y = 124 + 40 * k;
    s.box(64, y, 584, y + 20, 15, 3);
    for (int j = 1; j <= x_.b; ++j) {
      const int x = px(64 + 520.0 * j / x_.b);
      s.line(x, y + 16, x, y + 12, 15);
    }
  }
  printAt(0, 5, 7, "0");
  printAt(38, 5, 7, "1");
  shared::TIMER0(3);
  for (int k = 0; k < x_.a; ++k) {
    const int y = 126 + 40 * (k + 1);
    filledBox(65, y, px(65 + w - 1), y + 16, 0);
    shared::PI0();
    filledBox(px(64 + k * w), 328, px(64 + k * w + w - 2), 348, 3);
  }
}

// --- Captions 4 and 5: a division or a decimal as a fraction, on a tape of one metre.

kit::Step Run::divisionAsFraction() {
  eraseCells(30, 1, 2);
  eraseCells(30, 3, 2);
  eraseBox(0, clearedFrom(64), 639, 479);
  shared::WAKU0(24);
  questionHeader();
  printAt(4, 2, 4, rt::printItem(float(x_.a)) + "÷" + rt::printItem(float(x_.b)) + "を分数にすると  ");
  screen().line(460, 83, 508, 83, 14);
  unitTape();
  kit::Answer answer = keyAnswer([this](int n, int d) { return shareRight(x_, fraction(n, d)); });
  answer.pictures.markTyped = [this](double t) {
    tryLine(40, 300 + 8 * misses(), 500 * t, missColor());
    shared::TIMER0(2);
  };
  marksInPlace(answer);
  return kit::Step::ask(answer);
}

kit::Step Run::decimalAsFraction() {
  eraseBox(0, 0, 639, 479);
  eraseCells(30, 1, 2);
  eraseCells(30, 3, 3);
  shared::WAKU0(24);
  questionHeader();
  const std::string decimal = rt::ExactDecimal(x_.a, x_.b == 10 ? 1 : 2).text();
  printAt(4, 2, 4, decimal + "  を 分数にすると  ");
  screen().line(470, 80, 540, 80, 14);
  screen().color(4);
  fractions::numberAt(x_.shown == x_.b ? 29 : 30, 3, x_.shown);
  unitTape();
  kit::Answer answer = fieldAnswer(31, 1, level() <= 2 ? 2 : 3, [this](const std::string& typed) {
    return decimalRight(x_, typed);
  }, x_.numerator);
  answer.pictures.markTyped = [this](double t) { tryLine(40, 300 + 8 * misses(), 500 * t / x_.shown, missColor()); };
  marksInPlace(answer);
  return kit::Step::ask(answer);
}

// One metre of 500 pixels in parts; the question's share is taken off it and laid below.
void Run::unitTape() const {
  auto& s = screen();
  filledBox(40, 172, 540, 196, 3);
  s.box(40, 170, 540, 198, 15);
  for (int k = 0; k <= x_.b; ++k) {
    const int x = px(40 + 500.0 * k / x_.b);
    s.line(x, 230, x, 238, 9);
  }
  shared::TIMER0(3);
  pf().beep();
  const double share = 500.0 * x_.a / x_.b;
  filledBox(41, 172, px(41 + share), 196, 0);
  filledBox(40, 260, px(40 + share), 286, 3);
}

// --- Captions 6 and 7: equal fractions, reducing.

kit::Step Run::equalFraction() {
  auto& s = screen();
  eraseCells(32, 1, 2);
  eraseCells(32, 3, 2);
  eraseBox(0, clearedFrom(64), 639, 479);
  shared::WAKU0(20);
  questionHeader();
  if (caption() == 6)
    printAt(4, 2, 4, "大きさの等しい分数は");
  else
    printAt(5, 2, 4, "約 分 す る と　　　　");
  s.color(6);
  eraseCells(25, 3, 4);
  fractions::numberAt(25, 3, x_.b);
  eraseCells(25, 1, 4);
  fractions::numberAt(25, 1, x_.a);
  printAt(30, 2, 6, "=");
  s.line(400, 84, 460, 84, 13);
  s.line(520, 84, 580, 84, 14);
  s.box(30, 214, 530, 240, 14);
  for (int k = 0; k <= x_.b; ++k) {
    const int x = px(32 + 500.0 * k / x_.b);
    s.line(x, 192, x, 200, 9);
  }
  shared::TIMER0(2);
  pf().beep();
  filledBox(32, 216, px(32 + 500.0 * x_.a / x_.b), 238, 3);
  printAt(7, 10, 1, "(かんたんな分数に)");
  s.color(7);
  kit::Answer answer = keyAnswer([this](int n, int d) { return equalFractionRight(x_, n, d); });
  answer.pictures.markTyped = [this](double t) {
    tryLine(32, 274 + 16 * misses(), 500 * t, symbolLineColor());
    shared::TIMER0(2);
  };
  marksInPlace(answer);
  return kit::Step::ask(answer);
}

// --- Caption 8: a common denominator, then each numerator over it.

kit::Step Run::commonDenominatorStep() {
  auto& s = screen();
  eraseBox(0, clearedFrom(16), 639, 479);
  s.color(4);
  fractions::numberAt(0, 3, x_.b);
  fractions::numberAt(0, 1, x_.a);
  printAt(3, 2, 4, "と");
  s.line(8, 86, 40, 86, 9);
  s.color(4);
  fractions::numberAt(6, 3, x_.d);
  fractions::numberAt(6, 1, x_.c);
  s.line(100, 86, 132, 86, 9);
  printAt(9, 2, 4, "の");
  questionHeader();
  printAt(12, 1, 5, "============");
  printAt(12, 3, 5, "============");
  printAt(12, 2, 4, "共通の分母は");
  // The two fractions' tapes, the first with its parts marked below it, the second above it.
  s.box(31, 173, 533, 201, 14);
  filledBox(32, 174, px(32 + 500.0 * x_.a / x_.b), 200, 9);
  dividingTicks(x_.b, 210, 8, 9);
  dividingTicks(x_.d, 316, 8, 3);
  s.box(31, 333, 533, 361, 14);
  filledBox(32, 334, px(32 + 500.0 * x_.c / x_.d), 360, 3);
  kit::Answer answer = fieldAnswer(27, 2, 2, [this](const std::string& typed) {
    const std::optional<int64_t> common = commonDenominator(x_, typed);
    if (common) common_ = *common;
    return common.has_value();
  }, std::lcm(x_.b, x_.d));
  // The tape divided into as many parts as typed, between the two tapes; nothing for less than 1,
  // nor for a try that is no number.
  answer.pictures.markTyped = [this](double t) {
    if (t >= 1) tryTicks(t, 256 + 16 * misses(), symbolLineColor());
    shared::TIMER0(2);
  };
  marksInPlace(answer);
  return kit::Step::ask(answer);
}

// The common denominator found, its ticks alone stand between the tapes, in their row, as the
// numerators are asked: the misses' go.
kit::Step Run::firstNumeratorStep() {
  auto& s = screen();
  eraseBox(32, 256, 532, 256 + 16 * 2 + 8);
  dividingTicks(double(common_), 256 + 16 * misses(), 8, symbolLineColor());
  eraseCells(27, 2, 8);
  eraseCells(30, 0, 8);
  eraseCells(9, 2, 15);
  printAt(9, 2, 7, "     分 子 は  ");
  s.line(416, 86, 468, 86, 14);
  fractions::numberAt(26, 3, int(common_));
  s.line(528, 86, 580, 86, 14);
  eraseCells(33, 3, 4);
  fractions::numberAt(33, 3, int(common_));
  kit::Answer answer = fieldAnswer(27, 1, 2, [this](const std::string& typed) {
    return numeratorRight(x_.a, x_.b, common_, typed);
  }, x_.a * common_ / x_.b);
  answer.pictures.showTyped = [](double) { shared::TIMER0(2); };
  return kit::Step::ask(answer);
}

kit::Step Run::secondNumeratorStep() {
  eraseCells(30, 0, 8);
  eraseCells(30, 2, 2);
  printAt(30, 2, screen().textColor(), "と");
  kit::Answer answer = fieldAnswer(34, 1, 2, [this](const std::string& typed) {
    return numeratorRight(x_.c, x_.d, common_, typed);
  }, x_.c * common_ / x_.d);
  answer.pictures.showTyped = [](double) { shared::TIMER0(2); };
  return kit::Step::ask(answer);
}

}  // namespace

}  // namespace bunsu51

const UnitInfo BUNSU51_INFO = {
    .code = "BUNSU51",
    .slot = 84,
    .title = "    分  数  (5年)",
    .captions = {"[1] 等分と割り算 ------", "[2] 等分と分  数 ------", "[3] 割り算と分数(1)----",
                 "[4] 割り算と分数(2)----", "[5] 小数と分  数 ------", "[6] 大きさの等しい分数 -",
                 "[7] 約       分 -------", "[8] 通       分 -------"},
    .mode = "",
    .helpTopic = "分 数 (5年)"};

void BUNSU51T() { describe(BUNSU51_INFO); }

void BUNSU51M() {
  bunsu51::Run().run();
}

}  // namespace sora::units
