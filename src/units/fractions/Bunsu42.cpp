// BUNSU42 "分数 (2)", grade-4 fractions after BUNSU41: a litre cup filled and a metre of tape
// shortened to a/b (captions 1 and 2), full cups and whole metres with a part more written as a
// mixed number (3 and 4), proper, improper and mixed fractions told apart and converted (5), a/b on
// a number line and as a decimal (6), and mixed numbers added and taken away over bars on a ruler
// of six (7 and 8). The buzzer comes first, then "大きい" or "小さい" ("もう一度" in caption 5);
// the third miss gives the question up silently and the run ends at the next question.
#include "units/fractions/Bunsu42.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/keys.h"
#include "platform/platform.h"
#include "shared/drill.h"
#include "units/fractions/device_drill.h"
#include "units/fractions/measures.h"
#include "units/kit/click_sound.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/pixels.h"
#include "units/kit/slider.h"
#include "units/kit/size_hint.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace bunsu42 {

using fractions::KeyEntry;
using fractions::Part;
using fractions::Then;
using kit::Fraction;

namespace {

Fraction mixed(int whole, int numerator, int denominator) {
  return *kit::add(Fraction(whole), *Fraction::of(numerator, denominator));
}

// Caption 5: a fraction m/d becomes what it is shown as.
Question kindOf(int m, int d) {
  Question x{.b = d, .a = m};
  if (m < d) {
    x.kind = Kind::Proper;
  } else if (m == d || m > 8) {
    x.kind = Kind::Improper;
    if (m != d && m % d == 0) ++x.a;
  } else {
    x.kind = Kind::Mixed;
    x.w = m / d;
    x.a = m % d == 0 ? 1 : m % d;
  }
  return x;
}

}  // namespace

int stepsOf(int caption, int level) { return caption == 6 || (caption == 5 && level >= 3) ? 2 : 1; }

Question pickQuestion(int caption, int level, int q, const Orders& A, const Orders& B, const Orders& C) {
  const auto at = [q](const Orders& order, int ahead = 0) { return int(order[size_t(q + ahead)]); };
  Question x;
  switch (caption) {
    case 1:
    case 2:
      x.b = at(A) % 8 + 2;
      x.a = at(C) % (x.b - 1) + 1;
      break;
    case 3:
    case 4:
      x.b = at(A, 1) % 6 + 2;
      x.a = at(C, 1) % (x.b - 1) + 1;
      x.w = at(B) % 7;
      break;
    case 5: {
      const int d = at(B) % 8 + 2;
      x = kindOf(level >= 3 ? at(A) + d : at(A), d);
      break;
    }
    case 6:
      x.b = at(A) < 3 ? 2 : at(A) < 6 ? 5 : 10;
      x.a = at(C) % (x.b - 1) + 1;
      break;
    case 7:
      x.b = at(A) % 6 + 4;
      x.a = at(C) % (x.b - 2) + 1;
      x.a2 = level <= 2 ? at(B) % (x.b - x.a - 1) + 1 : at(B) % (x.b - 3) + 2;
      if ((x.a + x.a2) % x.b == 0) ++x.a2;
      x.w = at(A, 1) % 3;
      x.w2 = at(C, 1) % 3;
      break;
    default: {
      if (level <= 2) {
        x.b = at(A) % 7 + 3;
        x.a = at(C) % (x.b - 2) + 1;
        x.a2 = at(B) % (x.b - x.a - 1) + 1;
      } else {
        x.b = at(A) % 6 + 4;
        x.a = at(C) % (x.b - 3) + 2;
        x.a2 = at(B) % (x.b - 2) + 1;
      }
      if (x.a == x.a2) ++x.a;
      const int borrow = x.a < x.a2 ? 1 : 0;
      x.w = borrow + at(A, 1) % 5;
      x.w2 = x.w == 0 ? 0 : at(C, 1) % x.w;
      break;
    }
  }
  return x;
}

Fraction firstValue(int caption, const Question& x) {
  switch (caption) {
    case 1:
    case 2: return x.a;
    case 3:
    case 4: return mixed(x.w, x.a, x.b);
    case 5: return int(x.kind);
    case 6: return x.a * 10 / x.b;
    case 7: return mixed(x.w + x.w2, x.a + x.a2, x.b);
    default: return mixed(x.w - x.w2, x.a - x.a2, x.b);
  }
}

Fraction secondValue(int caption, const Question& x) {
  return caption == 5 ? mixed(x.w, x.a, x.b) : mixed(0, x.a, x.b);
}

int wholeAsked(int caption, const Question& x) {
  switch (caption) {
    case 5: return x.kind == Kind::Improper ? x.a / x.b : 0;
    case 7: return x.w + x.w2 + (x.a + x.a2) / x.b;
    case 8: return x.w - x.w2 - (x.a < x.a2 ? 1 : 0);
    default: return x.w;
  }
}

KeyEntry mixedNumberEntry(int shift, int down, bool whole) {
  return {
      .stages = {{.part = Part::Whole, .at = {26 - shift, 2 + down}, .margin = 1},
                 {.part = Part::Denominator, .at = {29 - shift, 3 + down}, .margin = 1, .zero = Then::Stay,
                  .other = Then::Back},
                 {.part = Part::Numerator, .at = {29 - shift, 1 + down}, .margin = 1, .other = Then::Back}},
      .start = whole ? 0 : 1,
      .handInOther = Then::Restart,
      .handInEsc = Then::Restart,
  };
}

namespace {

using fractions::equalsRows;
using fractions::numberAt;
using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using kit::px;
using platform::kSameAsEdge;
using platform::LineStyle;
using platform::pf;
namespace key = platform::key;

auto& screen() { return pf().screen(); }

int misses() { return int(shared::vars().MISS_COUNT); }

// The devices' keys: the cup is handed in by Enter, right or left, the tape by Enter, up or down, and
// any other key clicks; the arrow is handed in by any other key.
kit::Slider fillKeys(int parts) { return {key::kUp, key::kDown, parts, false}; }
kit::Slider tapeKeys(int parts) { return {key::kRight, key::kLeft, parts, false}; }
const kit::Slider kArrowKeys = {key::kRight, key::kLeft, fractions::kArrowsMost, true};

const fractions::CupPlace kCup = {440, 140};

// A number in a cell after its two cells are cleared.
void clearedNumberAt(int col, int row, int n) {
  eraseCells(col, row, 2);
  numberAt(col, row, n);
}

class Run : public fractions::DeviceDrill {
public:
  Run() : DeviceDrill(fractions::CupLook::Litre) {}

private:
  Question x_;
  KeyEntry entry_;
  fractions::KeyEntryState typed_;

  void setUp() override;
  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;

  void newScreen() const;
  void keyPrompt(void (*less)(), void (*more)(), int barLength, int enterRow,
                 const std::function<void()>& what) const;
  kit::Answer answerOf(const Fraction& right) const;
  kit::Answer countAnswer(const kit::Slider& keys, std::function<void(int, int)> show);
  kit::Answer mixedAnswer(const Fraction& right, int shift, int down);

  kit::Step litreCupToFill();
  kit::Step metreTapeToShorten();
  kit::Step cupsAndTapes();
  void fullCupsAndAPart() const;
  void wholeTapesAndAPart() const;
  kit::Step kindOfFraction();
  kit::Step conversion();
  kit::Step arrowOnTheLine();
  kit::Step decimalOfTheArrow();
  kit::Step mixedSumOrDifference();
  void drawMixedNumbers() const;
  void drawBars() const;

  void showFill(int before, int after) const {
    fractions::showFill(cups_, kCup, x_.b, before, after);
  }
  void showTape(int before, int after) const {
    fractions::showTape({16, 280, x_.b, fractions::TapeLook::Whole}, before, after);
  }
};

void Run::setUp() {
  shared::TIMER0(3);
  setQuestionCount(questionCount(exercise().number));
  setSteps(stepsOf(caption(), level()));
  shared::RND0(9);
}

kit::Step Run::step() {
  eraseCells(20, 0, 20);
  if (firstStep()) {
    const auto& v = shared::vars();
    x_ = pickQuestion(caption(), level(), number(), v.ORDER_A, v.ORDER_B, v.ORDER_C);
  }
  switch (caption()) {
    case 1: return litreCupToFill();
    case 2: return metreTapeToShorten();
    case 3:
    case 4: return cupsAndTapes();
    case 5: return firstStep() ? kindOfFraction() : conversion();
    case 6: return firstStep() ? arrowOnTheLine() : decimalOfTheArrow();
    default: return mixedSumOrDifference();
  }
}

// A question answered right pauses before the next, but for the decimal of the number line, which
// ends its question at once.
void Run::afterQuestion(kit::Outcome outcome) {
  if (outcome == kit::Outcome::Right && caption() != 6) pf().wait(30);
}

// The prompt of a device: its two keys, a/b to make with `what` after it and its bar of
// `barLength` pixels, and the Enter key that confirms at row `enterRow`.
void Run::keyPrompt(void (*less)(), void (*more)(), int barLength, int enterRow,
                    const std::function<void()>& what) const {
  auto& s = screen();
  kit::symbolAt(64, 99, 15, less);
  kit::symbolAt(96, 99, 15, more);
  printAt(9, 3, 7, "キーで");
  s.color(6);
  numberAt(16, 2, x_.a);
  numberAt(16, 4, x_.b);
  what();
  s.line(258, 115, 258 + barLength, 115, 13);
  printAt(5, enterRow, 7, "(きまったら    ) ");
  kit::symbolAt(272, 33 * enterRow, 15, shared::RK0);
}

void Run::newScreen() const {
  eraseBox(0, 0, 639, 479);
  shared::NO0(exercise().index, exercise().level, number(), count());
}

// An answer marked by its value: the buzzer first, then "大きい" or "小さい" ("もう一度" for the
// kind of a fraction and its conversion); the third miss gives the question up with nothing shown.
kit::Answer Run::answerOf(const Fraction& right) const {
  kit::Answer a;
  a.play.showsNoAnswer = "the third miss gives the question up with nothing shown";
  a.right = right.toDouble();
  const bool again = caption() == 5;
  a.marks.markWrong = [right, again](std::optional<double> typed) {
    kit::markWrongWith(again ? kit::HintWord::AgainInKanji : kit::sizeWord(typed, right.toDouble()));
  };
  a.marks.onRight = [] { shared::OK0(); };
  a.marks.showAnswer = [](const std::string&) {};
  return a;
}

kit::Answer Run::countAnswer(const kit::Slider& keys, std::function<void(int, int)> show) {
  return counted(answerOf(firstValue(caption(), x_)), keys, std::move(show));
}

// The mixed number typed a key at a time; its value is judged exactly.
kit::Answer Run::mixedAnswer(const Fraction& right, int shift, int down) {
  entry_ = mixedNumberEntry(shift, down, wholeAsked(caption(), x_) != 0);
  kit::Answer a = answerOf(right);
  a.read = fractions::keyEntryInput(entry_, typed_);
  a.play.typedRight = fractions::writtenIn(entry_, right);
  const auto entered = [this] { return fractions::valueOf(entry_, typed_); };
  const auto typed = [entered] { return entered().value_or(Fraction(0)); };
  a.value = [typed] { return typed().toDouble(); };
  a.judging.judge = [typed, right](const std::string&) { return typed() == right ? kit::Verdict::Right : kit::Verdict::Wrong; };
  if (caption() != 5)
    a.marks.markWrong = [entered, right](std::optional<double>) { kit::markWrongWith(kit::sizeWord(entered(), right)); };
  return a;
}

// --- Caption 1: the litre cup filled to a/b.

kit::Step Run::litreCupToFill() {
  auto& s = screen();
  newScreen();
  equalsRows(3, 21);
  s.drawPicture(*cups_.empty, kCup.x, kCup.top);
  keyPrompt(shared::UY0, shared::DY0, 40, 9, [] {
    kit::symbolAt(304, 99, 13, shared::LL0);
    printAt(21, 3, 6, "に");
  });
  count_ = 0;
  fractions::drawLevelMarkers(kCup, x_.b);
  kit::Answer a = countAnswer(fillKeys(x_.b), [this](int before, int after) { showFill(before, after); });
  a.pictures.showTyped = [this](double typed) {
    kit::typedBox(400 + 3 * misses(), 396, 20, -240 * typed / x_.b, fractions::missColor());
  };
  return kit::Step::ask(a);
}

// --- Caption 2: the metre of tape, built part by part, shortened to a/b.

kit::Step Run::metreTapeToShorten() {
  newScreen();
  equalsRows(3, 21);
  keyPrompt(shared::LY0, shared::RY0, 40, 11, [] { printAt(20, 3, 6, "ｍに"); });
  printAt(1, 6, 7, "0                       1          (m)");
  fractions::drawRuler(fractions::sixMetreRuler(247));
  const fractions::Tape tape = {16, 280, x_.b, fractions::TapeLook::Whole};
  {
    const kit::ClickScope click;
    for (int i = 0; i < x_.b; ++i) {
      fractions::drawTapePart(tape, i);
      kit::playClick(7, 8);
      pf().wait(5);
    }
  }
  count_ = x_.b;
  printAt(31, 10, 7, "( ← )");
  kit::Answer a = countAnswer(tapeKeys(x_.b), [this](int before, int after) { showTape(before, after); });
  a.pictures.showTyped = [this](double typed) {
    kit::typedBox(16, 279, 400 * typed / x_.b, 42, 0);
    kit::typedBox(16, 279, 400 * typed / x_.b, 42, fractions::missColor(), LineStyle::Dotted);
  };
  return kit::Step::ask(a);
}

// --- Captions 3 and 4: w wholes and a/b more, as a mixed number.

kit::Step Run::cupsAndTapes() {
  const kit::ClickScope click;
  newScreen();
  shared::WAKU0(34);
  printAt(5, 2, 6, std::string(x_.w != 0 ? "何と " : "") + "何分の 何");
  if (caption() == 3)
    fullCupsAndAPart();
  else
    wholeTapesAndAPart();
  return kit::Step::ask(mixedAnswer(firstValue(caption(), x_), 0, 0));
}

void Run::fullCupsAndAPart() const {
  auto& s = screen();
  shared::vars().SYMBOL_COLOR = 13;
  shared::PT0();
  shared::LL0();
  s.print("？");
  s.line(456, 80, 488, 80, 14);
  kit::symbolAt(512, 66, 15, shared::LL0);
  for (int i = 0; i < x_.w; ++i) {
    s.drawPicture(*cups_.full, 40 + 40 * i, 170 - 8 * i);
    kit::playClick(7, 8);
  }
  const fractions::CupPlace part = {200 + 40 * x_.w, 170};
  fractions::drawPartFilledCup(cups_, part, x_.b, x_.a);
  const float h = 240.0f / float(x_.b);
  for (int i = 1; i <= x_.b; ++i) {
    const int y = px(426 - float(i) * h);
    s.line(part.x + 16, y, part.x + 16 + 136, y, 14, LineStyle::Dotted);
  }
  s.color(7);
  pf().beep();
}

void Run::wholeTapesAndAPart() const {
  auto& s = screen();
  s.print(" m");
  printAt(32, 2, 7, "m");
  s.line(456, 80, 488, 80, 14);
  printAt(1, 5, 7, "0                       1          (m)");
  fractions::drawRuler(fractions::sixMetreRuler(214));
  for (int i = 0; i <= x_.w; ++i) {
    const int y = 231 + 28 * i;
    const int parts = i < x_.w ? x_.b : x_.a;
    s.box(16, y, px(16 + 400.0 * parts / x_.b), y + 7, 3, kSameAsEdge);
    for (int j = 0; j <= x_.b; ++j) {
      const int x = px(16 + 400.0 * j / x_.b);
      s.line(x, y, x, y + 14, 14, LineStyle::Dotted);
    }
    kit::playClick(7, 8);
  }
  s.color(7);
}

// --- Caption 5: the kind of a fraction, then at levels 3 and 4 its conversion.

kit::Step Run::kindOfFraction() {
  auto& s = screen();
  newScreen();
  printAt(4, 1, 1, std::string(30, '='));
  printAt(4, 5, 1, std::string(30, '='));
  s.color(7);
  if (x_.w >= 1) numberAt(5, 3, x_.w);
  s.line(144, 115, 192, 115, 14);
  numberAt(9, 2, x_.a);
  numberAt(9, 4, x_.b);
  printAt(13, 3, 7, "は 何番？");
  printAt(13, 6, 7, "(1)真分数");
  printAt(13, 8, 7, "(2)仮分数");
  printAt(13, 10, 7, "(3)帯分数");
  kit::Answer a = answerOf(firstValue(caption(), x_));
  a.read = kit::numberField(25, 3, 1, " 番 ");
  return kit::Step::ask(a);
}

kit::Step Run::conversion() {
  auto& s = screen();
  for (int row : {2, 3, 4}) eraseCells(13, row, 17);
  for (int row : {6, 8, 10}) eraseCells(13, row, 15);
  const bool toMixed = x_.kind == Kind::Improper;
  printAt(7, 7, 6, std::string("( ") + (toMixed ? "仮分数" : "帯分数") + "を" + (toMixed ? "帯分数" : "仮分数") +
                       "にすると )");
  printAt(15, 3, 7, "=");
  s.line(320, 115, 368, 115, 14);
  numberAt(9, 2, x_.a);
  numberAt(9, 4, x_.b);
  return kit::Step::ask(mixedAnswer(secondValue(caption(), x_), 8, 1));
}

// --- Caption 6: the number line, then the decimal.

kit::Step Run::arrowOnTheLine() {
  newScreen();
  equalsRows(3, 20);
  keyPrompt(shared::LY0, shared::RY0, 50, 11, [] { printAt(20, 3, 6, "に"); });
  return kit::Step::ask(onTheTenthsLine(answerOf(firstValue(caption(), x_)), kArrowKeys));
}

kit::Step Run::decimalOfTheArrow() {
  keepOutlineAtArrow();
  equalsRows(22, 6);
  eraseCells(4, 3, 11);
  printAt(4, 3, 7, "小 数 で は ");
  eraseCells(20, 3, 6);
  printAt(22, 3, 7, "＝");
  const Fraction right = secondValue(caption(), x_);
  kit::Answer a = answerOf(right);
  a.read = kit::numberField(25, 3, 3);
  a.judging.judge = [right](const std::string& typed) {
    return kit::typedFraction(typed) == right ? kit::Verdict::Right : kit::Verdict::Wrong;
  };
  a.marks.markWrong = [right](std::optional<double>) {
    kit::markWrongWith(kit::sizeWord(kit::typedFraction(shared::vars().ANSWER), right));
  };
  a.pictures.markTyped = [](double typed) {
    fractions::filledTriangle(fractions::tenthsX(10 * typed), fractions::missColor(), 1);
  };
  return kit::Step::ask(a);
}

// --- Captions 7 and 8: mixed numbers added and taken away.

kit::Step Run::mixedSumOrDifference() {
  eraseCells(4, 2, 30);
  newScreen();
  drawMixedNumbers();
  printAt(1, 7, 7, "0     1     2     3     4     5     6");
  fractions::drawRuler(fractions::sixMetreRuler(280));
  drawBars();
  pf().beep();
  kit::Answer a = mixedAnswer(firstValue(caption(), x_), 1, 1);
  const bool sum = caption() == 7;
  const int from = sum ? 16 : px(16 + 100 * mixed(x_.w2, x_.a2, x_.b).toDouble());
  a.pictures.showTyped = [from, sum](double t) {
    const int y = sum ? 330 : 350, height = sum ? 40 : 20;
    kit::typedBox(from, y, 100 * t, height, 0);
    kit::typedBox(from, y, 100 * t, height, fractions::missColor(), LineStyle::Dotted);
  };
  return kit::Step::ask(a);
}

// A mixed number of the question in a colour, each number on cells cleared first: the numerator and
// the denominator as print items, the whole part (none for 0) in the cell before the bar.
void mixedNumberAt(int col, int wholeCol, int color, int whole, int numerator, int denominator) {
  screen().color(color);
  clearedNumberAt(col, 2, numerator);
  if (whole != 0) {
    eraseCells(wholeCol, 3, 2);
    kit::printUsingAt(wholeCol, 3, color, "#", {double(whole)});
  }
  clearedNumberAt(col, 4, denominator);
}

void Run::drawMixedNumbers() const {
  auto& s = screen();
  printAt(4, 1, 1, std::string(30, '='));
  printAt(4, 5, 1, std::string(30, '='));
  mixedNumberAt(9, 6, 6, x_.w, x_.a, x_.b);
  mixedNumberAt(18, 16, 4, x_.w2, x_.a2, x_.b);
  s.line(130, 114, 190, 114, 13);
  s.line(282, 114, 342, 114, 9);
  s.line(430, 114, 490, 114, 14);
  eraseCells(13, 3, 2);
  printAt(13, 3, 7, caption() == 7 ? "＋" : "－");
  printAt(22, 3, 7, "＝");
}

// The sum's bars run on one after the other on the ruler of six; the difference's first number
// lies above the number taken away. At levels 1 and 2 the parts are outlined.
void Run::drawBars() const {
  auto& s = screen();
  const auto x = [this](int whole, int parts) { return px(16 + 100 * mixed(whole, parts, x_.b).toDouble()); };
  const int first = x(x_.w, x_.a);
  if (caption() == 7) {
    s.box(16, 330, first, 370, 14, 13);
    s.box(first, 330, px(first + 100 * mixed(x_.w2, x_.a2, x_.b).toDouble()), 370, 14, 9);
    if (level() <= 2)
      for (int i = 1; i <= x_.a + x_.a2 + (x_.w + x_.w2) * x_.b; ++i) s.box(16, 330, x(0, i), 370, 1);
  } else {
    s.box(16, 310, first, 330, 14, 13);
    s.box(16, 350, x(x_.w2, x_.a2), 370, 14, 9);
    if (level() <= 2)
      for (int i = 1; i <= x_.a + x_.w * x_.b; ++i) s.box(16, 309, x(0, i), 371, 1);
  }
}

}  // namespace

}  // namespace bunsu42

const UnitInfo BUNSU42_INFO = {
    .code = "BUNSU42",
    .slot = 76,
    .title = "    分    数  (2)",
    .captions = {"[1] ○分の○リットルに--", "[2] ○分の○メートルに--", "[3] ○分の○デシリットル",
                 "[4] ○分の○メートル ---", "[5] 真分数,仮分数,帯分数", "[6] 数直線(分,小数) ----",
                 "[7] 分数の たし算 ------", "[8] 分数の ひき算 ------"},
    .mode = "",
    .helpTopic = "分  数 (2)"};

void BUNSU42T() { describe(BUNSU42_INFO); }

void BUNSU42M() {
  bunsu42::Run().run();
}

}  // namespace sora::units
