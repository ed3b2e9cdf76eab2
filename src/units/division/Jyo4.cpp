// わり算/商をたてる: long division by two- and three-digit divisors in the written form. The pupil first
// names the place where the quotient begins, then sets up each digit; the unit multiplies, subtracts
// and brings the next digit down, each step lit in the panel at the left (captions 1 to 7). Caption 8
// drills the rule that a division keeps its answer when both numbers are multiplied or divided alike.
#include "units/division/Jyo4.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/division/long_division.h"
#include "units/division/written_form.h"
#include "units/kit/distinct_digits.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/size_hint.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace jyo4 {

namespace {

using division::mod;
using platform::kNoFill;
using platform::kSameAsEdge;
using platform::LineStyle;
using platform::pf;

int power10(int n) {
  int p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

}  // namespace

int divisorOf(int caption, int A, int B, int C) {
  if (caption == 7) return mod(B * C * A * 99, 1000);
  const int v = B * C;
  return v < 10 ? v + 10 : v;
}

int dividendDigits(int caption) { return caption <= 2 ? 2 : caption <= 4 ? 3 : 4; }

int Question::dividend() const { return int(rt::val(digits)); }

int Question::places() const {
  const double quotient = double(dividend()) / divisor;
  return quotient < 10 ? 1 : quotient < 100 ? 2 : 3;
}

int Question::firstColumn() const { return 22 + 2 * (int(digits.size()) - places()); }

bool workable(const Question& q) { return q.dividend() < 1000 * q.divisor; }

Question questionOf(int caption, int divisor, std::string_view distinctDigits) {
  Question q{divisor, std::string(distinctDigits.substr(0, size_t(dividendDigits(caption))))};
  if (q.dividend() < divisor) q.digits = std::to_string(divisor);
  return q;
}

Rule ruleOf(int level, int A, int B, int C) {
  Rule r;
  if (level <= 2) {
    int s = B * C;
    if (s == C) s *= 2;
    const double m = power10(mod(A, 4) + 1);
    r.smallDividend = s;
    r.smallDivisor = C;
    r.bigDividend = s * m;
    r.bigDivisor = C * m;
    r.first = C;
    r.second = s / C;
    return r;
  }
  const int which = mod(A - 1, 3);  // 1, 4, 7 / 2, 5, 8 / 3, 6, 9
  const int divisor = which == 0 ? 2 : which == 1 ? 5 : 25;
  const int factor = which == 0 ? 5 : which == 1 ? 2 : 4;
  const int k = mod(B, 8) + 2;
  r.smallDividend = k * divisor;
  r.smallDivisor = divisor;
  r.bigDividend = double(r.smallDividend) * factor;
  r.bigDivisor = double(divisor) * factor;
  r.first = int(r.bigDividend);
  r.second = k;
  return r;
}

namespace {

auto& screen() { return pf().screen(); }

// A digit's wrong try is the fourth miss of its question: the question is passed over.
constexpr int kMissesBeforeDrop = 3;
constexpr int kPanelRows[] = {2, 3, 4, 5, 6};
constexpr const char* kPanelLabels[] = {"何の位から", " た て る ", "( かける )", "( ひ  く )", "( おろす )"};
constexpr int kSetUpRow = 3, kMultiplyRow = 4, kSubtractRow = 5, kBringDownRow = 6;

// The panel of the four steps at the left, as it stands before a step is lit.
void drawPanel() {
  auto& s = screen();
  s.boxBy(8, 66, 182, 165, 14, kSameAsEdge);
  for (size_t i = 0; i < std::size(kPanelRows); ++i) kit::printAt(1, kPanelRows[i], 1, kPanelLabels[i], 14);
  s.color(7, 0);
}

// The step under way lit in the panel.
void highlight(int row, const char* label) {
  drawPanel();
  screen().locate(1, row);
  shared::BOX0(10, 1);
  kit::printAt(1, row, 6, label, 14);
}

void prompt() {
  kit::printAt(24, 0, 5, "数は ?");
  screen().color(6, 0);
}

void clearPrompt() {
  kit::eraseCells(24, 0, 20);
  shared::TIMER0(10);
  screen().color(6, 0);
}

// The tally of the question's misses: a cross a miss in brackets.
std::vector<kit::StandingText> missTally() {
  return {{3, 1, "[   ]"}, {4, 1, rt::repeat("x", int(shared::vars().MISS_COUNT))}};
}
void missMarks() {
  for (const kit::StandingText& t : missTally()) kit::printAt(t.col, t.row, 3, t.text);
}

void printNumberAt(int col, int row, double value) {
  screen().locate(col, row);
  screen().printNumberD(value);
}

class Run : public kit::Drill {
  Question question;
  std::vector<division::Place> stages;
  Rule rule;

  int caption() const { return exercise().caption; }
  int x0() const { return question.firstColumn() - 22; }
  int lastStage() const { return int(stages.size()); }

  void setUp() override;
  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;

  void drawQuestion();
  kit::Step placeStep();
  kit::Step stageStep(int n);
  void workDigit(int n, int digit) const;
  void bringDown(int n) const;
  void wrongDigit(int n, std::optional<double> digit) const;
  kit::Step ruleStep(bool first);
  kit::Answer numberAnswer(int right, int col, int row, int width) const;
};

void Run::setUp() {
  setQuestionCount(questionCount(exercise().number));
  setSteps(caption() == 8 ? 2 : 4);
  shared::RND0(9);
  screen().cls();
}

kit::Step Run::step() {
  kit::eraseCells(20, 0, 20);
  if (caption() == 8) return ruleStep(firstStep());
  if (firstStep()) return placeStep();
  return stageStep(lastStage() - stepsLeft() + 1);
}

void Run::afterQuestion(kit::Outcome outcome) {
  if (caption() == 8 && outcome == kit::Outcome::Right) pf().wait(10);
  shared::TIMER0(20);
  kit::eraseMessageArea();
}

// A quotient of four digits cannot be worked in the three stages: such a question is drawn again.
void Run::drawQuestion() {
  const auto& v = shared::vars();
  const int q = number();
  const int divisor = divisorOf(caption(), v.ORDER_A[size_t(q)], v.ORDER_B[size_t(q)], v.ORDER_C[size_t(q)]);
  do {
    pf().randomizeFromClock();
    question = questionOf(caption(), divisor, kit::distinctDigits());
  } while (!workable(question));
  stages = division::placesOf(question.dividend(), question.divisor);
}

kit::Step Run::placeStep() {
  auto& s = screen();
  kit::eraseBox(0, 0, 639, 479);
  drawQuestion();
  drawPanel();
  header();
  const std::string divisorText = rt::numText(float(question.divisor));
  kit::printAt(13, 3, 6, rt::toFullWidth(rt::right(divisorText, 3)));
  kit::printAt(22, 3, 6, rt::toFullWidth(rt::right(question.digits, 4)));
  kit::drawBracket(304, 115, division::kBracketRadius, 14, 120 + 16 * (caption() - 1));
  kit::printAt(1, 2, 6, "何の位から", 14);
  s.color(7, 0);
  kit::printAt(1, 7, 7, "番号で    ");
  kit::printAt(1, 8, 7, " １:一の位");
  kit::printAt(1, 9, 7, " ２:十の位");
  kit::printAt(1, 10, 7, " ３:百の位");
  kit::printAt(1, 11, 7, " ４:千の位");
  s.polyline({{28, 276}, {22, 282}, {22, 322}, {16, 328}, {22, 334}, {22, 374}, {28, 380}}, 14);
  s.color(7, 0);
  skipSteps(3 - lastStage());
  kit::Answer a;
  a.play.showsNoAnswer = "a step given up shows まちがい";
  a.right = question.places();
  a.read = kit::oneKeyField(8, 7, "番");
  a.marks.onRight = shared::OK0;
  return kit::Step::ask(a);
}

// One quotient digit: "数は ?", the digit typed above the dividend, then the product and the
// difference worked on the screen. A digit that leaves too much or too little is told so; its fourth
// miss (the place question's included) passes the question over, and the run goes on.
kit::Step Run::stageStep(int n) {
  const int col = question.firstColumn() + 2 * (n - 1);
  if (n == 1) {
    if (shared::vars().MISS_COUNT > 0) missMarks();
    screen().boxBy(16, 231, 176, 190, 0, kSameAsEdge);
    highlight(kSetUpRow, " た て る ");
  }
  const division::Place& st = stages[size_t(n - 1)];
  kit::Answer a;
  a.play.showsNoAnswer = "a step given up shows まちがい";
  a.right = st.digit;
  a.judging.missesAllowed = 5;
  a.read = kit::oneKeyField(col, 1).before([n] {
    prompt();
    if (n > 1) highlight(kSetUpRow, " た て る ");
    screen().color(6, 0);
  });
  a.pictures.showTyped = [this, n](double typed) { workDigit(n, int(typed)); };
  a.marks.onRight = [this, n] {
    if (n == lastStage())
      shared::OK0();
    else
      bringDown(n);
  };
  a.marks.markWrong = [this, n](std::optional<double> typed) { wrongDigit(n, typed); };
  a.judging.dropsQuestion = [] { return shared::vars().MISS_COUNT > kMissesBeforeDrop; };
  return kit::Step::ask(a);
}

// Where each stage writes its product and what is left, and how it goes.
struct StageLook {
  const char* multiplyLabel;
  bool pauseAfterMultiply;
  int productColumn, productRow, productChars, productCells;  // the column before x0
  int lineX, lineY, lineLength;                                  // 0: by the caption
  int clearedAfterLine;
  const char* subtractLabel;
  int leftColumn, leftRow, leftChars, leftCells;
  bool pauseAfterSubtract;
};
constexpr StageLook kStages[] = {
    {"(かける×)", false, 16, 4, 4, 14, 352, 164, 0, 6, "( ひく －)", 16, 5, 4, 14, false},
    {"( かける )", true, 18, 6, 4, 14, 352, 230, 128, 6, "( ひく －)", 18, 7, 4, 14, true},
    {"( かける )", false, 22, 8, 3, 10, 384, 296, 96, 10, "( ひ  く )", 24, 9, 2, 4, true},
};

// Multiply and subtract with the typed digit: the product under the partial dividend, a line, and
// what is left ("引けない" in the first stage where the product is too large).
void Run::workDigit(int n, int digit) const {
  const division::Place& st = stages[size_t(n - 1)];
  const StageLook& look = kStages[n - 1];
  const int product = digit * question.divisor, left = st.partial - product;
  const int x = x0();
  highlight(kMultiplyRow, look.multiplyLabel);
  shared::PI0();
  if (look.pauseAfterMultiply) shared::TIMER0(10);
  clearPrompt();
  division::writeWideNumber(look.productColumn + x, look.productRow, product, look.productChars, 6,
                            look.productCells);
  if (n == 1) kit::drawBracketArc(304, 115, division::kBracketRadius, 14);
  const int length = look.lineLength > 0 ? look.lineLength : caption() <= 2 ? 60 : caption() <= 4 ? 92 : 132;
  screen().line(look.lineX, look.lineY, look.lineX + length, look.lineY, 14);
  shared::PI0();
  kit::eraseCells(24, 0, look.clearedAfterLine);
  highlight(kSubtractRow, look.subtractLabel);
  clearPrompt();
  if (left < 0 && n == 1)
    kit::printAt(30, 0, 2, "引けない");
  else
    division::writeWideNumber(look.leftColumn + x, look.leftRow, left, look.leftChars, 6, look.leftCells);
  shared::PI0();
  if (look.pauseAfterSubtract) shared::TIMER0(10);
}

// The next digit of the dividend brought down beside what is left.
void Run::bringDown(int n) const {
  const division::Place& st = stages[size_t(n - 1)];
  if (n == 1) {
    highlight(kBringDownRow, "(おろす＋)");
    clearPrompt();
    division::writeWideNumber(18 + x0(), 5, st.next, 4, 6, 14);
  } else {
    highlight(kBringDownRow, "( おろす )");
    clearPrompt();
    division::writeWideNumber(22 + x0(), 7, st.next, 3, 6, 10);
  }
  shared::PI0();
  shared::TIMER0(10);
}

void Run::wrongDigit(int n, std::optional<double> digit) const {
  auto& v = shared::vars();
  shared::BU0();
  v.MISS_COUNT += 1;
  if (v.MISS_COUNT > kMissesBeforeDrop) {
    kit::eraseCells(20, 0, 10);
    kit::printAt(20, 0, 6, "ちがいます");
    shared::TIMER0(10);
    return;
  }
  const kit::HintWord word = kit::sizeWord(digit, double(stages[size_t(n - 1)].digit));
  const std::string hint = kit::hintText(word);
  kit::eraseCells(30, 0, 10);
  kit::printAt(30, 0, 2, word == kit::HintWord::Again ? hint : rt::numText(float(*digit)) + "は" + hint);
  // The tally of the question's misses stands through its digits: at the fourth the question is
  // passed over, whichever digit it came at.
  kit::drawStanding(missTally(), [] { missMarks(); });
}

// --- Caption 8: the rule of division.

kit::Answer Run::numberAnswer(int right, int col, int row, int width) const {
  kit::Answer a;
  a.play.showsNoAnswer = "a step given up shows まちがい";
  a.right = right;
  a.read = kit::numberField(col, row, width);
  a.marks.onRight = shared::OK0;
  return a;
}

kit::Step Run::ruleStep(bool first) {
  const bool scaled = exercise().level <= 2;
  if (first) {
    const auto& v = shared::vars();
    const int q = number();
    rule = ruleOf(exercise().level, v.ORDER_A[size_t(q)], v.ORDER_B[size_t(q)], v.ORDER_C[size_t(q)]);
    kit::eraseBox(0, 0, 639, 479);
    header();
    screen().boxBy(64, 82, 480, 264, 3, kNoFill, LineStyle::Dotted);
    kit::printAt(8, 2, 4, "［ わり算のきまり ］");
    if (scaled) {
      kit::printUsingAt(5, 4, 7, "###### ÷      ", {rule.bigDividend});
      printNumberAt(15, 4, rule.bigDivisor);
      screen().print("の答えは  ");
      kit::printUsingAt(6, 6, 6, "##### ÷      の答えと同じ", {double(rule.smallDividend)});
      return kit::Step::ask(numberAnswer(rule.first, 16, 6, 2));
    }
    kit::printUsingAt(8, 4, 7, "     ÷ ### の答えは", {double(rule.smallDivisor)});
    printNumberAt(8, 4, rule.smallDividend);
    kit::printUsingAt(7, 6, 6, "      ÷ ### の答えと同じ", {rule.bigDivisor});
    return kit::Step::ask(numberAnswer(rule.first, 9, 6, 3));
  }
  // The line of the first step again, with its answer as the unit writes it over what was typed.
  kit::eraseCells(6, 6, 25);
  if (scaled) {
    kit::printUsingAt(6, 6, 7, "##### ÷      の答えと同じ", {double(rule.smallDividend)});
    printNumberAt(15, 6, rule.smallDivisor);
    kit::printAt(8, 8, 6, "その答えは");
    return kit::Step::ask(numberAnswer(rule.second, 21, 8, 2));
  }
  kit::printUsingAt(8, 6, 7, "     ÷ ### の答えと同じ", {rule.bigDivisor});
  printNumberAt(8, 6, rule.bigDividend);
  kit::printAt(9, 8, 6, "その答えは");
  return kit::Step::ask(numberAnswer(rule.second, 22, 8, 2));
}

}  // namespace
}  // namespace jyo4

const UnitInfo JYO4_INFO = {
    .code = "JYO4",
    .slot = 68,
    .title = "   わり算/商をたてる",
    .captions = {"[1] ８４÷２１＝ -------", "[2]     〃　     -------", "[3] ５３０÷１４＝ -----",
                 "[4]     〃　     -------", "[5] ５９３６÷２４＝ ---", "[6]     〃　     -------",
                 "[7] ２５８０÷２１５＝ -", "[8] わり算のきまり -----"},
    .mode = "",
    .helpTopic = "整数のわり算"};

void JYO4T() { describe(JYO4_INFO); }

void JYO4M() { jyo4::Run().run(); }

}  // namespace sora::units
