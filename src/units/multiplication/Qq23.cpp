// QQ23 "九 九 (3)": the tables of 8 and 9 learnt and tested on the times-table engine; the factors
// changing places (a picture of d in m groups is also m in d groups); and the product table: every
// product of one multiplier, of one multiplicand, every expression of one product, each found value
// written into the table and marked on a number line. Its timed run asks products and missing
// factors in turn.
#include "units/multiplication/Qq23.h"

#include <algorithm>
#include <string_view>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/answer_loop.h"
#include "units/kit/erase.h"
#include "units/kit/written_calc.h"
#include "units/multiplication/times_table.h"
#include "units/registry.h"

namespace sora::units {

namespace qq23 {

namespace {

constexpr int kFactors = 9;
// Tenths of a second the completed line of the table stands before the run ends.
constexpr int kCompleteLineShown = 15;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

LineAnswer checkLineAnswer(std::optional<double> value, int N, const std::array<bool, 10>& given) {
  if (!value || *value < 1 || *value != double(long(*value))) return {};
  const long v = long(*value);
  if (v % N != 0 || v / N > kFactors) return {};
  const int t = int(v / N);
  return {given[size_t(t)] ? Check::Given : Check::Right, t};
}

Expression checkExpression(const std::string& typed, int P, const std::array<int, 10>& marks) {
  if (typed.size() != 3 || !isDigit(typed[0]) || typed[1] != 'x' || !isDigit(typed[2])) return {};
  const int a = typed[0] - '0', b = typed[2] - '0';
  if (a * b != P) return {};
  const bool given = std::find(marks.begin() + 1, marks.end(), a) != marks.end();
  return {given ? Check::Given : Check::Right, a, b};
}

int expressionCount(int P) {
  int n = 0;
  for (int a = 1; a <= kFactors; ++a) n += P % a == 0 && P / a <= kFactors ? 1 : 0;
  return n;
}

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using platform::pf;

constexpr std::string_view kQuestionCounts = " 5 9 9 920202020 5 9 9 920202020 3 5 7 9 1 1 1 1 1 2 3 4 1 2 3 4";
constexpr std::string_view kStepCounts = " 3 1 1 1 1 1 1 1 3 1 1 1 1 1 1 1 2 2 2 2101010101010101010101010";

const times_table::TimesTableUnit kUnit = {
    .questionCounts = kQuestionCounts,
    .stepCounts = kStepCounts,
    // By exercise index: captions 8 to 5 are the unit's own; then the tables of 9 and 8, each as its
    // test and its learn exercise.
    .captions = {{{}, {}, {}, {}, {}, {9, 8}, {9, 0}, {8, 7}, {8, 0}}},
    .lastIconQuestion = 4,
    .timedForm = times_table::TimedForm::Alternating,
    .clearsRowEveryStep = true,
};

auto& screen() { return pf().screen(); }

// The products of 1..9 by 1..9 with their headings, and a number line from 0 to 100 under them.
void drawProductTable() {
  auto& s = screen();
  printAt(3, 1, 2, "<かける数>");
  printAt(14, 1, 2, "1  2  3  4  5  6  7  8  9");
  // "かけられる数" down column 8, a character a row.
  int row = 3;
  for (const std::string& c : rt::chars("かけられる数")) printAt(8, row++, 6, c);
  for (int r = 1; r <= kFactors; ++r) kit::printUsingAt(10, r + 1, 6, "##", {double(r)});
  for (int r = 1; r <= kFactors; ++r)
    for (int c = 1; c <= kFactors; ++c) kit::printUsingAt(3 * c + 10, r + 1, 5, "##", {double(c * r)});
  for (int i = 0; i <= 10; ++i) s.line(140 + 40 * i, 370, 140 + 40 * i, 385, 7);
  for (int i = 0; i <= 9; ++i) s.line(160 + 40 * i, 370, 160 + 40 * i, 385, 6);
  printAt(6, 11, 7, "0");
  printAt(36, 11, 7, "100");
}

// A triangle under the number line, its tip at v.
void markOnNumberLine(int v) {
  const int x = 140 + 4 * v;
  screen().polyline({{x, 390}, {x - 12, 422}, {x + 12, 422}}, 5, true);
}

// "もう こたえました": the value was given before; the same field is asked again.
void sayGiven(int col) { kit::sayAskedAgain(col, screen().textColor(), "もう こたえました"); }

// How a typed value or expression is marked: one given before is said so at `sayAt` in the message
// line and asked again at no cost.
kit::Verdict verdictOf(Check check, int sayAt) {
  switch (check) {
    case Check::Right: return kit::Verdict::Right;
    case Check::Given: sayGiven(sayAt); return kit::Verdict::Again;
    case Check::Wrong: break;
  }
  return kit::Verdict::Wrong;
}

// A right answer chimes, and the time check follows it.
void rightWithTimeCheck() {
  shared::OK0();
  shared::T0LMT();
}

class Run : public times_table::Run {
public:
  Run() : times_table::Run(kUnit) {}

private:
  int N = 0;  // the line of the table, or the first factor of caption 8's product
  int P = 0;  // caption 8's product
  int missing = 0;
  std::array<bool, 10> given{};  // captions 6 and 7: the factors given
  std::array<int, 10> marks{};   // caption 8: marks[b] = a once a x b is given
  int lastFactor = 0;
  Expression lastExpression;

  bool byMultiplier() const { return E() == 3; }

  kit::Step ownStep() override;
  kit::Step rulesStep();
  kit::Step lineStep();
  kit::Step expressionStep();
  kit::Step askLineValue();
  kit::Step askExpression(int row);
  void writeLineValue(int t) const;
};

kit::Step Run::ownStep() {
  switch (E()) {
    case 4: return rulesStep();
    case 3:
    case 2: return lineStep();
    default: return expressionStep();
  }
}

// Caption 5: d × m = _ × d, with the picture of m groups of d; then the picture cut both ways.
kit::Step Run::rulesStep() {
  const int q = number();
  const int m = orders().A[size_t(q)], d = orders().C[size_t(q)];
  if (stepsLeft() == 2) {
    times_table::clearQuestionArea();
    eraseCells(20, 0, 12);
    screen().color(6);
    screen().locate(10, 1);
    screen().print(rt::printItem(float(d)) + "x" + rt::printItem(float(m)) + "= _ x" + rt::printItem(float(d)));
    drawTablePicture(d, m, q);
    return askNumber(m, 19, 1, 2);
  }
  const times_table::PictureGrid grid = times_table::pictureGrid(d, m, q);
  drawSeparators(grid, q % 2 == 1);
  drawSeparators(grid, q % 2 == 0);
  shared::TIMER0(5);
  return kit::Step::skip();
}

// Captions 6 and 7: the nine products of line N, one a step, each written into the table at the
// next step; the line complete, the run ends.
kit::Step Run::lineStep() {
  if (firstStep()) {
    drawProductTable();
    N = orders().A[1];
    printAt(0, 3, 7, byMultiplier() ? "かける" : "かけら");
    printAt(0, 4, 7, byMultiplier() ? "   数が" : "れる数が");
    printAt(0, 6, 7, " " + rt::printItem(float(N)) + "の");
    printAt(0, 8, 7, "答は");
    printAt(0, 10, 7, rt::printItem(float(9 * N + 1)) + "未満");
    given = {};
    // The cover over the table's body ends at the window's right edge: the products end at x 624.
    if (L() >= 3) screen().box(224, 68, 639, 358, 1, platform::kSameAsEdge);
    return askLineValue();
  }
  writeLineValue(lastFactor);
  if (stepsLeft() > 1) return askLineValue();
  // The line complete stands, its last product in the table and on the number line, before the
  // end of the run takes the screen; a key ends the wait.
  shared::TIMER0(kCompleteLineShown);
  endRunAfterThisQuestion();
  return kit::Step::endQuestion();
}

void Run::writeLineValue(int t) const {
  const int col = byMultiplier() ? 3 * N + 10 : 3 * t + 10;
  const int row = byMultiplier() ? t + 1 : N + 1;
  kit::printUsingAt(col, row, 3, "##", {double(N * t)});
  markOnNumberLine(N * t);
}

kit::Step Run::askLineValue() {
  shared::vars().HINT_MODE = 1;
  kit::Answer answer;
  answer.play.showsNoAnswer = "many answers are right: the line given up shows まちがい";
  answer.read = kit::numberField(5, 8, 2);
  // Any product of the line not given yet is right: the least stands for them.
  kit::nameTriesByRule(
      answer, [this](int n) { return checkLineAnswer(n, N, given).check == Check::Right; }, 1, 99,
      [this](int n) { return checkLineAnswer(n, N, given).check == Check::Wrong; });
  answer.right = rt::val(answer.play.typedRight);
  answer.judging.judge = [this](const std::string& typed) {
    eraseCells(13, 0, 20);
    const LineAnswer a = checkLineAnswer(rt::typedValue(typed), N, given);
    const kit::Verdict verdict = verdictOf(a.check, 14);
    if (verdict == kit::Verdict::Right) {
      given[size_t(a.factor)] = true;
      lastFactor = a.factor;
    }
    return verdict;
  };
  answer.marks.onRight = rightWithTimeCheck;
  return ask(std::move(answer));
}

// Caption 8: every expression of P = A(q) × C(q), one a step, each written into the table at the
// next step.
kit::Step Run::expressionStep() {
  const int q = number();
  if (firstStep()) {
    times_table::clearQuestionArea();
    drawProductTable();
    P = productOf(orders().A[size_t(q)], orders().C[size_t(q)]);
    missing = expressionCount(P);
    printAt(0, 3, 7, "こたえが");
    printAt(0, 4, 7, " " + rt::printItem(float(P)) + "の ");
    printAt(0, 5, 7, "しきは");
    marks = {};
    markOnNumberLine(P);
    for (int row = 6; row <= 10; ++row) eraseCells(2, row, 4);
    return askExpression(6);
  }
  kit::printUsingAt(3 * lastExpression.b + 10, lastExpression.a + 1, 3, "##", {double(P)});
  if (--missing == 0) return kit::Step::endQuestion();
  return askExpression(6 + expressionCount(P) - missing);
}

kit::Step Run::askExpression(int row) {
  shared::vars().HINT_MODE = 1;
  kit::Answer answer;
  answer.play.showsNoAnswer = "many answers are right: the line given up shows まちがい";
  answer.read = kit::numberField(2, row, 3);
  // Any expression of P not given yet is right, typed as "axb": the one with the least a stands for
  // them.
  answer.right = P;
  for (int a = 1; a <= kFactors && answer.play.typedRight.empty(); ++a) {
    const std::string typed = std::to_string(a) + "x" + std::to_string(P / a);
    if (checkExpression(typed, P, marks).check == Check::Right) answer.play.typedRight = typed;
  }
  answer.judging.judge = [this](const std::string& typed) {
    // A note of an expression given before is cleared at the next check.
    eraseCells(8, 0, 17);
    const Expression e = checkExpression(typed, P, marks);
    const kit::Verdict verdict = verdictOf(e.check, 8);
    if (verdict == kit::Verdict::Right) {
      marks[size_t(e.b)] = e.a;
      lastExpression = e;
    }
    return verdict;
  };
  answer.marks.onRight = rightWithTimeCheck;
  return ask(std::move(answer));
}

}  // namespace
}  // namespace qq23

const UnitInfo QQ23_INFO = {
    .code = "QQ23",
    .slot = 32,
    .title = "    九   九   (3)",
    .captions = {"[1] ８  の   だ  ん ----", "[2] ８のだん(テスト)----", "[3] ９  の   だ  ん ----",
                 "[4] ９のだん(テスト)----", "[5] かけざんのきまり----", "[6] 九九のひょう (1)----",
                 "[7] 九九のひょう (2)----", "[8] 九九のひょう (3)----"},
    .mode = "33",
    .helpTopic = "九   九   (3)"};

void QQ23T() { describe(QQ23_INFO); }

void QQ23M() { qq23::Run().run(); }

}  // namespace sora::units
