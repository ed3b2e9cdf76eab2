// BUNSU41 "分数 (1)", the first meeting with fractions in grade 4: how many parts make a decilitre
// or a metre (captions 1 and 2), a cup filled and a tape shortened to a/b (3 and 4), a/b found on a
// number line and written as a decimal (5 and 6), and like fractions added and taken away over two
// bars (7 and 8). Every answer is drawn back into the picture before it is marked, in the colour of
// the misses so far; a wrong one is told "大きい" or "小さい", and the third gives the question up.
// After each question of captions 1 and 2 the unit fraction is said and written.
#include "units/fractions/Bunsu41.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/keys.h"
#include "platform/platform.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/fractions/device_drill.h"
#include "units/fractions/measures.h"
#include "units/kit/click_sound.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/pixels.h"
#include "units/kit/size_hint.h"
#include "units/kit/slider.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace bunsu41 {

using fractions::KeyEntry;
using fractions::KeyStage;
using fractions::Part;
using fractions::Then;
using kit::Fraction;

namespace {

// Fractions of one-digit parts as the pupil builds them; every value here fits.
Fraction fraction(int numerator, int denominator) { return *Fraction::of(numerator, denominator); }

}  // namespace

Question pickQuestion(int caption, int q, const Orders& A, const Orders& B, const Orders& C,
                      const Random& random) {
  const int a = A[size_t(q)], b = B[size_t(q)], c = C[size_t(q)];
  Question x;
  switch (caption) {
    case 1: x.b = int(random() * 7) + 2; break;
    case 2: x.b = c % 8 + 2; break;
    case 3:
    case 4:
      x.b = a % 8 + 2;
      x.a = c % (x.b - 1) + 1;
      break;
    case 5:
    case 6:
      x.b = a < 3 ? 2 : a < 6 ? 5 : 10;
      x.a = c % (x.b - 1) + 1;
      break;
    default:
      x.b = a % 7 + 3;
      x.c = c % (x.b - 2) + 1;
      x.a = b % (x.b - x.c - 1) + 1;
      break;
  }
  return x;
}

int rightCount(int caption, const Question& x) {
  if (caption <= 2) return x.b;
  if (caption <= 4) return x.a;
  return x.a * 10 / x.b;
}

Fraction rightFraction(int caption, const Question& x) {
  return caption == 7 ? fraction(x.c + x.a, x.b) : fraction(x.a, x.b);
}

std::optional<Fraction> decimalTyped(const std::string& typed) {
  const std::optional<Fraction> value = kit::typedFraction(typed);
  if (value && *value > Fraction(2)) return Fraction(2);
  return value;
}

const KeyEntry kFractionEntry = {
    .stages = {{.part = Part::Denominator, .at = {27, 3}, .zero = Then::Restart, .other = Then::Stay},
               {.part = Part::Numerator, .at = {27, 1}, .other = Then::Restart, .esc = Then::Restart}},
    .handInOther = Then::Restart,
    .handInEsc = Then::Restart,
};

namespace {

using fractions::equalsRows;
using fractions::numberAt;
using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using kit::px;
using platform::LineStyle;
using platform::pf;
namespace key = platform::key;

auto& screen() { return pf().screen(); }

int misses() { return int(shared::vars().MISS_COUNT); }

// a over b at column 16, with "に" after it and the bar between.
void fractionToMake(const Question& x, int barX, int barY, int barLength, bool twoPlaces) {
  auto& s = screen();
  s.color(6);
  numberAt(16, 2, x.a);
  if (twoPlaces)
    kit::printUsingAt(16, 4, 6, "##", {double(x.b)});
  else
    numberAt(16, 4, x.b);
  printAt(20, 3, 6, "に");
  s.line(barX, barY, barX + barLength, barY, 13);
}

// The keys that move the device, named with their symbols, and the Enter key that confirms.
void keyHelp(void (*less)(), void (*more)(), int enterCol, int enterRow) {
  kit::symbolAt(64, 99, 15, less);
  kit::symbolAt(96, 99, 15, more);
  printAt(9, 3, 7, "キーで");
  printAt(enterCol, enterRow, 7, "( きまったら     ) ");
}

// The devices' keys: any other key hands the cup and the tape in; the arrow is handed in by Enter,
// up or down, and any other key clicks.
kit::Slider fillKeys(int parts) { return {key::kUp, key::kDown, parts, true}; }
kit::Slider tapeKeys(int parts) { return {key::kRight, key::kLeft, parts, true}; }
const kit::Slider kArrowKeys = {key::kRight, key::kLeft, fractions::kArrowsMost, false};

const fractions::CupPlace kCup = {440, 80};

class Run : public fractions::DeviceDrill {
public:
  Run() : DeviceDrill(fractions::CupLook::Decilitre) {}

private:
  Question x_;
  fractions::KeyEntryState entry_;

  void setUp() override;
  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;

  void newScreen() const;
  kit::Answer answerOf(double right) const;
  kit::Answer countAnswer(const kit::Slider& keys, std::function<void(int, int)> show);

  kit::Step partsOfADecilitre();
  kit::Step partsOfAMetre();
  kit::Step cupToFill();
  kit::Step tapeToShorten();
  kit::Step arrowOnTheLine();
  kit::Step decimalOfTheArrow();
  kit::Step sumOrDifference();
  void drawBars() const;

  void emptyTheCup() const;
  void cutTheTape() const;
  void sayDecilitres() const;
  void sayMetres() const;

  void showFill(int before, int after) const {
    fractions::showFill(cups_, kCup, x_.b, before, after);
  }
  void showTape(int before, int after) const {
    fractions::showTape({70, 280, x_.b, fractions::TapeLook::Inside}, before, after);
  }
};

void Run::setUp() {
  setQuestionCount(questionCount(exercise().number));
  if (caption() == 6) setSteps(2);
  shared::RND0(9);
  screen().cls();
}

kit::Step Run::step() {
  eraseCells(20, 0, 20);
  if (firstStep()) {
    const auto& v = shared::vars();
    x_ = pickQuestion(caption(), number(), v.ORDER_A, v.ORDER_B, v.ORDER_C, [] { return double(pf().rnd()); });
  }
  switch (caption()) {
    case 1: return partsOfADecilitre();
    case 2: return partsOfAMetre();
    case 3: return cupToFill();
    case 4: return tapeToShorten();
    case 5: return arrowOnTheLine();
    case 6: return firstStep() ? arrowOnTheLine() : decimalOfTheArrow();
    default: return sumOrDifference();
  }
}

// A question answered right pauses before the next; captions 1 and 2 then say and write the unit
// fraction, also after a question given up.
void Run::afterQuestion(kit::Outcome outcome) {
  if (outcome == kit::Outcome::Right && caption() != 6) pf().wait(30);
  if (caption() == 1) sayDecilitres();
  if (caption() == 2) sayMetres();
}

void Run::newScreen() const {
  eraseBox(0, 0, 639, 479);
  shared::NO0(exercise().index, exercise().level, number(), count());
}

// A number answer: a wrong one hinted by its size, a right one with the chime and a pause; the third
// miss gives the question up with " まちがい ".
kit::Answer Run::answerOf(double right) const {
  kit::Answer a;
  a.play.showsNoAnswer = "a question given up shows まちがい, the devices back where they began";
  a.right = right;
  a.marks.markWrong = [right](std::optional<double> typed) { kit::markWrongBySize(typed, right); };
  a.marks.onRight = [] {
    shared::OK0();
    pf().wait(30);
  };
  return a;
}

kit::Answer Run::countAnswer(const kit::Slider& keys, std::function<void(int, int)> show) {
  return counted(answerOf(rightCount(caption(), x_)), keys, std::move(show));
}

// --- Captions 1 and 2: how many parts.

kit::Step Run::partsOfADecilitre() {
  auto& s = screen();
  newScreen();
  shared::WAKU0(18);
  printAt(7, 2, 6, "つ分で １   ？");
  kit::symbolAt(256, 66, 13, shared::DL0);
  s.drawPicture(*cups_.full, kCup.x, kCup.top);
  printAt(27, 11, 6, "(１ ");
  kit::symbolAt(480, 363, 13, shared::DL0);
  s.print(" ます)");
  pf().wait(30);
  emptyTheCup();
  kit::Answer a = answerOf(x_.b);
  a.read = kit::numberField(5, 2, 2);
  // One part of the cup as if it held as many parts as typed.
  a.pictures.markTyped = [](double typed) {
    if (typed > 0) kit::typedBox(400 + 3 * misses(), 335, 20, -240 / typed, fractions::missColor());
  };
  return kit::Step::ask(a);
}

// The cup empties part by part, clicking, until one part is left at its bottom.
void Run::emptyTheCup() const {
  auto& s = screen();
  const int parts = x_.b;
  const float h = 240.0f / float(parts);
  const kit::ClickScope click;
  for (int i = 0; i <= parts - 2; ++i) {
    const int y = px(96 + float(i) * h);
    s.drawPicture(*cups_.empty, kCup.x, y, 0, px(16 + float(i) * h), fractions::kCupWidth, px(h));
    if (parts == 7 && i == 3) {
      const int y0 = px(80 + 2 * h + 15);
      s.line(442, y0, 442 + 154, y0, 0);
    }
    s.line(456, y, 456 + 140, y, 3, LineStyle::Dotted);
    kit::playClick(7, 8);
  }
  s.color(3);
}

// The whole message area is cleared first: " まちがい " of a question given up reaches its tenth cell.
void Run::sayDecilitres() const {
  auto& s = screen();
  eraseCells(30, 0, 10);
  pf().beep();
  kit::printUsingAt(4, 6, 4, "# 分の１ﾃﾞｼﾘｯﾄﾙ", {double(x_.b)});
  s.color(7);
  s.print("と言い");
  s.color(4);
  pf().wait(70);
  pf().beep();
  printAt(7, 9, 4, "1");
  s.line(96, 348, 96 + 46, 348, 9);
  numberAt(6, 11, x_.b);
  kit::symbolAt(144, 330, 9, shared::DL0);
  printAt(12, 10, 7, "と書く");
  pf().wait(70);
}

kit::Step Run::partsOfAMetre() {
  newScreen();
  shared::WAKU0(0);
  printAt(6, 2, 6, "１mを 　つに等しく分けると");
  printAt(5, 5, 7, "0                       1   (m)");
  fractions::drawRuler(fractions::metreRuler(80, 214));
  cutTheTape();
  kit::Answer a = answerOf(x_.b);
  a.read = kit::numberField(12, 2, 2);
  // One part of the metre as if it were cut into as many parts as typed.
  a.pictures.markTyped = [](double typed) {
    if (typed > 0) kit::typedBox(80, 280, 400 / typed, 30, fractions::missColor());
  };
  return kit::Step::ask(a);
}

void Run::cutTheTape() const {
  auto& s = screen();
  const kit::ClickScope click;
  s.box(80, 230, 480, 270, 3, platform::kSameAsEdge);
  pf().wait(40);
  for (int i = 1; i < x_.b; ++i) {
    const int x = px(80 + 400.0 * i / x_.b);
    s.line(x, 230, x, 270, 0);
    kit::playClick(7, 8);
    pf().wait(10);
  }
  s.color(3);
}

void Run::sayMetres() const {
  auto& s = screen();
  eraseCells(30, 0, 10);
  pf().beep();
  kit::printUsingAt(4, 10, 4, "# 分の１ﾒｰﾄﾙ ", {double(x_.b)});
  s.color(7);
  s.print("と言い");
  s.color(4);
  pf().wait(70);
  pf().beep();
  printAt(27, 9, 4, "1");
  s.line(416, 348, 416 + 50, 348, 9);
  numberAt(26, 11, x_.b);
  printAt(30, 10, 4, "m ");
  s.color(7);
  s.print("と書く");
  pf().wait(70);
}

// --- Caption 3: the cup filled to a/b.

kit::Step Run::cupToFill() {
  auto& s = screen();
  newScreen();
  equalsRows(3, 20);
  s.drawPicture(*cups_.empty, kCup.x, kCup.top);
  printAt(37, 9, 7, "↑");
  keyHelp(shared::UY0, shared::DY0, 4, 7);
  kit::symbolAt(272, 231, 15, shared::RK0);
  fractionToMake(x_, 260, 117, 40, false);
  count_ = 0;
  fractions::drawLevelMarkers(kCup, x_.b);
  kit::Answer a = countAnswer(fillKeys(x_.b), [this](int before, int after) { showFill(before, after); });
  a.pictures.showTyped = [this](double typed) {
    kit::typedBox(400 + 3 * misses(), 336, 20, -240 * typed / x_.b, fractions::missColor(3));
  };
  return kit::Step::ask(a);
}

// --- Caption 4: the metre of tape shortened to a/b.

kit::Step Run::tapeToShorten() {
  newScreen();
  equalsRows(3, 20);
  keyHelp(shared::LY0, shared::RY0, 5, 11);
  fractionToMake(x_, 260, 115, 40, false);
  kit::symbolAt(288, 363, 15, shared::RK0);
  printAt(28, 10, 7, "←");
  printAt(4, 6, 7, "0                        1 (m)");
  fractions::drawRuler(fractions::metreRuler(70, 247));
  const fractions::Tape tape = {70, 280, x_.b, fractions::TapeLook::Inside};
  for (int i = 0; i < x_.b; ++i) fractions::drawTapePart(tape, i);
  count_ = x_.b;
  kit::Answer a = countAnswer(tapeKeys(x_.b), [this](int before, int after) { showTape(before, after); });
  a.pictures.showTyped = [this](double typed) {
    kit::typedBox(70, 279, 400 * typed / x_.b, 42, fractions::missColor(9), LineStyle::Dotted);
  };
  return kit::Step::ask(a);
}

// --- Captions 5 and 6: the number line.

kit::Step Run::arrowOnTheLine() {
  newScreen();
  equalsRows(3, 20);
  keyHelp(shared::LY0, shared::RY0, 5, 11);
  fractionToMake(x_, 252, 115, 48, true);
  kit::symbolAt(288, 363, 15, shared::RK0);
  return kit::Step::ask(onTheTenthsLine(answerOf(rightCount(caption(), x_)), kArrowKeys));
}

// Step 2 of caption 6: the value the arrow shows, as a decimal; only a/b itself is right.
kit::Step Run::decimalOfTheArrow() {
  keepOutlineAtArrow();
  equalsRows(22, 6);
  eraseBox(64, 99, 64 + 64, 99 + 33);
  eraseCells(4, 3, 11);
  printAt(4, 3, 7, "小 数 で は");
  eraseCells(19, 3, 4);
  printAt(19, 3, 7, "＝  ");
  const Fraction right = rightFraction(caption(), x_);
  kit::Answer a = answerOf(right.toDouble());
  a.read = kit::numberField(22, 3, 3);
  a.value = []() -> std::optional<double> {
    const std::optional<Fraction> value = decimalTyped(shared::vars().ANSWER);
    if (!value) return std::nullopt;
    return value->toDouble();
  };
  a.judging.judge = [right](const std::string& typed) {
    return decimalTyped(typed) == right ? kit::Verdict::Right : kit::Verdict::Wrong;
  };
  a.marks.markWrong = [right](std::optional<double>) {
    kit::markWrongWith(kit::sizeWord(decimalTyped(shared::vars().ANSWER), right));
  };
  a.pictures.markTyped = [](double typed) {
    fractions::filledTriangle(fractions::tenthsX(10 * std::min(typed, 2.0)), fractions::missColor(), 14);
  };
  return kit::Step::ask(a);
}

// --- Captions 7 and 8: like fractions added and taken away.

kit::Step Run::sumOrDifference() {
  auto& s = screen();
  eraseCells(4, 2, 30);
  if (caption() == 8)
    eraseBox(0, 0, 639, 479);
  else
    eraseBox(0, 32, 639, 479);
  shared::NO0(exercise().index, exercise().level, number(), count());
  const bool sum = caption() == 7;
  const int first = sum ? x_.c : x_.a + x_.c, second = sum ? x_.a : x_.c;
  kit::printUsingAt(8, 1, 7, " #        # ", {double(first), double(second)});
  kit::printUsingAt(8, 3, 7, " #        # ", {double(x_.b), double(x_.b)});
  for (int x : {120, 268, 408}) s.line(x, 88, x + 60, 88, 15);
  printAt(13, 2, 7, sum ? "＋       ＝" : "－       ＝");
  printAt(4, 6, 7, "0                        1");
  fractions::drawRuler(fractions::metreRuler(70, 247));
  printAt(7, 11, 7, "(数→   ,   :なおし)");
  kit::symbolAt(192, 363, 15, shared::RK0);
  kit::symbolAt(272, 363, 15, shared::LY0);
  drawBars();
  pf().beep();

  const Fraction right = rightFraction(caption(), x_);
  kit::Answer a;
  a.play.showsNoAnswer = "a question given up shows まちがい";
  a.right = right.toDouble();
  a.read = fractions::keyEntryInput(kFractionEntry, entry_);
  // A fraction, typed a digit a stage: the wrong ones a part more or less, or in other parts.
  a.play.typedRight = fractions::writtenIn(kFractionEntry, right);
  const int parts = sum ? x_.c + x_.a : x_.a;
  for (const int n : {parts + 1, parts - 1, parts + 2, parts - 2})
    if (n >= 1 && n <= 9 && !(fraction(n, x_.b) == right))
      a.play.typedWrong.push_back(fractions::writtenIn(kFractionEntry, fraction(n, x_.b)));
  const auto entered = [this] { return fractions::valueOf(kFractionEntry, entry_); };
  const auto typed = [entered] { return entered().value_or(Fraction(0)); };
  a.value = [typed] { return typed().toDouble(); };
  a.judging.judge = [typed, right](const std::string&) { return typed() == right ? kit::Verdict::Right : kit::Verdict::Wrong; };
  a.marks.markWrong = [entered, right](std::optional<double>) { kit::markWrongWith(kit::sizeWord(entered(), right)); };
  a.marks.onRight = [] { shared::OK0(); };
  a.pictures.showTyped = [this, sum](double t) {
    if (sum) {
      kit::typedBox(70, 279, 400 * t, 42, 0);
      kit::typedBox(70, 279, 400 * t, 42, fractions::missColor(), LineStyle::Dotted);
    } else {
      kit::typedBox(px(70 + 400.0 * x_.c / x_.b), 316, 400 * t, 20, fractions::missColor(), LineStyle::Dotted);
    }
  };
  return kit::Step::ask(a);
}

// The sum's bars run on one after the other; the difference's first bar lies above the part taken
// away. At levels 1 and 2 the parts are outlined.
void Run::drawBars() const {
  auto& s = screen();
  const auto x = [this](int parts) { return px(70 + 400.0 * parts / x_.b); };
  if (caption() == 7) {
    s.box(70, 280, x(x_.c), 320, 3, platform::kSameAsEdge);
    s.box(x(x_.c), 280, x(x_.c + x_.a), 320, 9, platform::kSameAsEdge);
    if (level() <= 2)
      for (int i = 1; i <= x_.c + x_.a; ++i) s.box(70, 280, x(i), 320, 15);
  } else {
    s.box(70, 280, x(x_.a + x_.c), 300, 3, platform::kSameAsEdge);
    s.box(70, 316, x(x_.c), 336, 9, platform::kSameAsEdge);
    if (level() <= 2)
      for (int i = 1; i <= x_.b; ++i) s.box(70, 280, x(i), 336, 7);
  }
}

}  // namespace

}  // namespace bunsu41

const UnitInfo BUNSU41_INFO = {
    .code = "BUNSU41",
    .slot = 75,
    .title = "    分    数   (1)",
    .captions = {"[1] いくつで１ﾃﾞｼﾘｯﾄﾙ --", "[2] 1mをいくつに分ける -", "[3] ○分の○ﾃﾞｼﾘｯﾄﾙ ----",
                 "[4] ○分の○m ----------", "[5] 数直線( 分 数 ) ----", "[6] 数直線(分,小数) ----",
                 "[7] 分数の たし算  -----", "[8] 分数の ひき算  -----"},
    .mode = "",
    .helpTopic = "分  数 (1)"};

void BUNSU41T() { describe(BUNSU41_INFO); }

void BUNSU41M() {
  bunsu41::Run().run();
}

}  // namespace sora::units
