// BUNJJ62 "分数の計算(2)": fractions used with quantities, for grade 6: minutes as a fraction of an
// hour and seconds as a fraction of a minute, the way back, what fraction one amount is of another
// (□は□の○倍) and a fraction of an amount (□の ○倍は). Each question stands over a bar scale, a
// time scale of 90 minutes or a ratio scale of one whole, where the given amount is a filled bar and
// every answer is drawn as a dotted outline of its own length before it is marked. Fractions are
// typed in the unit's one-fraction editor and must be in lowest terms; a whole fraction n/1 is then
// written as the number. A question given up ends the run at once, not passed.
#include "units/fractions/Bunjj62.h"

#include <array>
#include <string_view>

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/kit/pixels.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace bunjj62 {

using fractions::Slots;
using kit::Fraction;

namespace {

constexpr std::string_view kQuestionCounts =
    " 3 4 4 5 3 4 4 5 3 4 4 5 3 4 4 5 3 4 4 5 3 4 4 5 3 4 4 5 3 4 4 5";

constexpr std::array<const char*, 8> kUnitWords = {"cm", "分", "kg", "人", "mm", "円", "cm", "秒"};

}  // namespace

namespace {

// One fraction in a column at the base column's fifth cell, typed as it is keyed; the dotted cursor
// in 15, and the old marks wiped along its two rows.
fractions::Profile oneFractionProfile() {
  fractions::Profile p;
  p.layouts[0] = fractions::oneFractionLeaningUp(1);
  p.keys = fractions::KeyFilter::Signs;
  p.echo = fractions::Echo::HalfWidth;
  p.cursorColor = 15;
  p.marksX = 224;
  p.marksLength = 360;
  p.missing = {false, 2};
  p.unreduced = {false, 6, " 約分を "};
  return p;
}

}  // namespace

const fractions::Profile kProfile = oneFractionProfile();

Question pickQuestion(int caption, int q, const Orders& A, const Orders& B, const Orders& C) {
  const size_t at = size_t(q), next = size_t(q + 1);
  Question x;
  x.word = C[at] % 8;
  switch (caption) {
    case 1:
    case 3: x.v = (A[next] * C[next] + B[next]) % 57 + 3; break;
    case 5:
    case 6:
      x.bigB = A[next] + 1;
      x.bigA = A[at] % (2 * x.bigB) + 1;
      break;
    default:
      x.b = A[next] % 5 + 2;
      x.a = A[at] % (x.b - 1) + 1;
      x.x = 60 * A[at];
      break;
  }
  return x;
}

std::string unitWord(int index) { return kUnitWords.at(size_t(index)); }

bool asksFraction(int caption) { return caption == 1 || caption == 3 || caption == 5 || caption == 6; }

Fraction fractionAsked(int caption, const Question& x) {
  return caption <= 3 ? *Fraction::of(x.v, 60) : *Fraction::of(x.bigA, x.bigB);
}

int numberAsked(int caption, const Question& x) { return (caption <= 4 ? 60 : x.x) * x.a / x.b; }

fractions::EntryCheck fractionCheck(int caption, const Question& x) {
  fractions::EntryCheck check = fractions::singleFractionCheck(fractionAsked(caption, x));
  if (caption <= 3) check.impossibleAtZero = {2};
  return check;
}

double lengthOfFraction(int caption, const Fraction& typed) { return (caption <= 3 ? 360 : 300) * typed.toDouble(); }

double lengthOfNumber(int caption, const Question& x, double typed) {
  return caption <= 4 ? 6 * typed : 300 * typed / x.x;
}

namespace {

using kit::printAt;
using platform::pf;

auto& screen() { return pf().screen(); }

// The fraction entry's rows: the editor's base row puts the numerator in row 3 and the denominator
// in row 5, about the bar at y 148 in row 4.
constexpr int kEditorRow = 1;
constexpr int kBarY = 148;

void line(int x1, int y1, int x2, int y2) { screen().line(x1, y1, x2, y2, 14); }

void equalsRows() {
  printAt(4, 2, 7, std::string(32, '='));
  printAt(4, 6, 7, std::string(32, '='));
}

// The time scale of 0 to 90 minutes (or seconds), 6 pixels to each, with `filled` of them as a bar.
void timeScale(int caption, int filled) {
  const std::string small = caption <= 2 ? "分" : "秒", large = caption <= 2 ? "時間" : "分";
  screen().box(40, 268, 580, 360, 14);
  for (int k = 1; k <= 17; ++k) line(40 + 30 * k, 360, 40 + 30 * k, 340);
  for (int k = 1; k <= 2; ++k) line(40 + 180 * k, 360, 40 + 180 * k, 268);
  printAt(2, 7, 7, "0");
  printAt(13, 7, 7, "30");
  printAt(24, 7, 7, "60");
  printAt(34, 7, 7, "90" + small);
  printAt(2, 11, 7, "0");
  printAt(24, 11, 7, "1");
  printAt(34, 11, 7, large);
  screen().box(41, 284, kit::px(41 + 6.0 * filled), 324, 3, platform::kSameAsEdge);
  screen().color(7);
}

// The ratio scale of one whole in 300 pixels, with `part` of it as a bar (past the scale's end when
// the part is above 1). A part reaches twice the whole, and the right answer's outline one pixel
// further: the scale begins at x 38, so that both end within the window.
constexpr int kRatioX = 38;

void ratioScale(const Fraction& part) {
  screen().box(kRatioX, 268, kRatioX + 300, 360, 14);
  for (int k = 1; k <= 9; ++k) line(kRatioX + 30 * k, 360, kRatioX + 30 * k, 340);
  line(kRatioX + 150, 360, kRatioX + 150, 268);
  screen().box(kRatioX, 284, kit::px(kRatioX + 300 * part.toDouble()), 324, 3, platform::kSameAsEdge);
  screen().color(7);
}

// A try drawn over the scale as a dotted outline of its length, in the colour of the misses so far;
// a try longer than the window runs to its edge.
void outline(int x, double length) {
  shared::CLE0();
  const int color = 2 * int(shared::vars().SYMBOL_COLOR) + 1;
  kit::typedBox(x, 284, length, 40, color, platform::LineStyle::Dotted);
}

class Run : public kit::Drill {
  Question x_;
  fractions::EditorState editor_;
  Fraction saved_;  // a right fraction n/1, whose number the whole-number step asks
  bool wholeNumberStep_ = false;
  bool gaveUp_ = false;

  int caption() const { return exercise().caption; }

  void setUp() override;
  void header() const override {}
  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;
  bool goesOn() const override { return !gaveUp_ && kit::Drill::goesOn(); }

  void drawQuestion();
  void drawTimeToFraction();
  void drawFractionToTime();
  void drawRatio();
  void drawPartOfAmount();
  void drawScale() const;
  kit::Answer fractionAnswer();
  kit::Answer numberAnswer();
  kit::Answer wholeNumberAnswer();
};

// Only the time limit is looked at between questions: a question given up has ended the run.
void Run::setUp() {
  shared::vars().PICTURE_MODE.clear();
  setHintMode(1);
  setQuestionCount(kit::countField(kQuestionCounts, exercise().number));
  setSteps(2);
  setStop(kit::Stop::OnTimeLimitOnly);
  shared::RND0(9);
}

kit::Step Run::step() {
  auto& v = shared::vars();
  if (firstStep()) {
    v.SYMBOL_COLOR = 5;
    kit::eraseCells(20, 0, 20);
    x_ = pickQuestion(caption(), number(), v.ORDER_A, v.ORDER_B, v.ORDER_C);
    wholeNumberStep_ = false;
    drawQuestion();
    return kit::Step::ask(asksFraction(caption()) ? fractionAnswer() : numberAnswer());
  }
  if (!wholeNumberStep_) return kit::Step::endQuestion();
  // The whole number is asked over the scale with the right fraction's outline alone: the misses'
  // go.
  kit::eraseBox(0, 268, 639, 360);
  drawScale();
  outline(caption() <= 3 ? 40 : kRatioX + 1, lengthOfFraction(caption(), saved_));
  shared::CLE0();
  screen().color(int(v.SYMBOL_COLOR));
  kit::eraseCells(20, 0, 20);
  return kit::Step::ask(wholeNumberAnswer());
}

void Run::afterQuestion(kit::Outcome outcome) {
  if (outcome == kit::Outcome::GivenUp) {
    gaveUp_ = true;
    return;
  }
  shared::CLE0();
  screen().color(int(shared::vars().SYMBOL_COLOR));
  pf().wait(15);
  shared::TIMER0(3);
  kit::eraseCells(30, 0, 16);
}

// --- The question screens.

void Run::drawQuestion() {
  // The shell has cleared the window before the first question of the ratio captions.
  if (caption() <= 4 || number() > 1) kit::eraseBox(0, 0, 639, 479);
  kit::Drill::header();
  if (asksFraction(caption())) printAt(8, 1, 7, "分数で答えよう");
  equalsRows();
  switch (caption()) {
    case 1:
    case 3: drawTimeToFraction(); break;
    case 2:
    case 4: drawFractionToTime(); break;
    case 5:
    case 6: drawRatio(); break;
    default: drawPartOfAmount(); break;
  }
}

void Run::drawTimeToFraction() {
  kit::printUsingAt(7, 4, 7, caption() == 1 ? "## 分          時間" : "## 秒         分", {double(x_.v)});
  drawScale();
  printAt(13, 4, 7, "=");
}

void Run::drawFractionToTime() {
  printAt(7, 5, 7, rt::printItem(float(x_.b)));
  printAt(7, 3, 7, rt::printItem(float(x_.a)));
  line(112, kBarY, 152, kBarY);
  printAt(12, 4, 7, caption() == 2 ? "時間  ＝       分" : "  分  ＝       秒");
  drawScale();
}

void Run::drawRatio() {
  const std::string u = unitWord(x_.word);
  kit::printUsingAt(4, 4, 7, "## && は ## && の       倍", {double(x_.bigA), u, double(x_.bigB), u});
  line(368, kBarY, 428, kBarY);
  drawScale();
}

void Run::drawPartOfAmount() {
  kit::printUsingAt(5, 4, 7, "#### && の　 　倍は", {double(x_.x), unitWord(x_.word)});
  line(256, kBarY, 296, kBarY);
  printAt(16, 5, 7, rt::printItem(float(x_.b)));
  printAt(16, 3, 7, rt::printItem(float(x_.a)));
  drawScale();
}

void Run::drawScale() const {
  switch (caption()) {
    case 1:
    case 3: timeScale(caption(), x_.v); break;
    case 2:
    case 4: timeScale(caption(), numberAsked(caption(), x_)); break;
    case 5:
    case 6: ratioScale(fractionAsked(caption(), x_)); break;
    default: ratioScale(*Fraction::of(x_.a, x_.b)); break;
  }
}

// --- The answers.

// Captions 1 and 3 come back to the field where the pupil was, the given time standing unseen in
// the denominator until he types one; captions 5 and 6 start at the denominator at every try.
kit::Answer Run::fractionAnswer() {
  const bool time = caption() <= 3;
  editor_.values = {};
  if (time) editor_.values[2] = x_.v;
  fractions::EditorStep step;
  step.layout = 1;
  step.base = {time ? 13 : 20, kEditorRow};
  step.width = time ? 3 : 2;
  step.startSlot = 2;
  step.check = fractionCheck(caption(), x_);
  const fractions::Resume again = time ? fractions::Resume::Here : fractions::Resume::AtStart;
  step.afterMissing = step.afterWrong = step.afterUnreduced = again;
  step.echo = fractions::EchoColor::SevenThenMessage;
  step.colorAfterUnreduced = 7;
  step.showTried = [this, time](const Slots& s) {
    const std::optional<Fraction> typed = fractions::fractionOf(s, 1, 2);
    if (typed && s[1] > 0 && s[2] > 0) outline(time ? 40 : kRatioX + 1, lengthOfFraction(caption(), *typed));
  };
  step.accepted = [this](const Slots& s) {
    if (s[2] != 1) return;
    saved_ = Fraction(s[1]);
    wholeNumberStep_ = true;
  };
  kit::Answer answer = fractions::editorAnswer(kProfile, editor_, step);
  if (time) {
    answer.pictures.beforeTry = [before = answer.pictures.beforeTry] {
      before();
      line(256, kBarY, 312, kBarY);
    };
  }
  return answer;
}

kit::Answer Run::numberAnswer() {
  kit::Answer answer = kit::answerOf(numberAsked(caption(), x_));
  answer.shown.clear();
  answer.play.showsNoAnswer = "its hints are もういちど: a question given up shows まちがい";
  answer.pictures.keepsTextColor = true;
  answer.read = caption() <= 4 ? kit::numberField(22, 4, 2) : kit::numberField(26, 4, 3, unitWord(x_.word) + "   ");
  answer.pictures.markTyped = [this](double typed) { outline(caption() <= 4 ? 40 : kRatioX, lengthOfNumber(caption(), x_, typed)); };
  answer.marks.onRight = shared::OK0;
  return answer;
}

// A wrong number here only buzzes: no miss, no limit.
kit::Answer Run::wholeNumberAnswer() {
  editor_.values[1] = editor_.values[2] = 0;
  kit::eraseCells(27, 4, 3);
  printAt(27, 4, screen().textColor(), " = ");
  kit::Answer answer = kit::answerOf(double(saved_.numerator()));
  answer.shown.clear();
  answer.read = kit::numberField(31, 4, 2);
  kit::askAgainUntilRight(answer, shared::BU0);
  return answer;
}

}  // namespace

}  // namespace bunjj62

const UnitInfo BUNJJ62_INFO = {
    .code = "BUNJJ62",
    .slot = 106,
    .title = "   分数の計算(2)",
    .captions = {"[1] 分   →  時間 -----", "[2] 時間 →    分 -----", "[3] 秒   →    分 -----",
                 "[4] 分   →    秒 -----", "[5] □は□の○倍(1) ---", "[6] □は□の○倍(2) ---",
                 "[7] □の ○倍は (1) ---", "[8] □の ○倍は (2) ---"},
    .mode = "",
    .helpTopic = "分数の計算(2)"};

void BUNJJ62T() { describe(BUNJJ62_INFO); }

void BUNJJ62M() {
  bunjj62::Run().run();
}

}  // namespace sora::units
