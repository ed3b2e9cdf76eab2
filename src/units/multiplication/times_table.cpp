#include "units/multiplication/times_table.h"

#include <utility>

#include "platform/geometry.h"
#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/kit/zu_icons.h"

namespace sora::units::times_table {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using platform::LineStyle;
using platform::pf;

namespace {

constexpr int kTimedQuestions = 99;

// By table 1..9; the chestnut's table 1 (only the rules exercise of QQ23 draws it) takes its brown.
constexpr int kCircleColors[] = {0, 12, 5, 4, 13, 9, 3, 7, 1, 15};

const std::string kStarKeyHint = "[｢×｣は｢*｣ｷｰを]";
// The key hint ends a cell before the message area, so that a "もういちど" beside it reads apart.
constexpr int kStarKeyHintColumn = 14;
// Where the first text of a question stands in row 0: a split question's rule, from under the
// header's last cells.
constexpr int kQuestionTextColumn = 8;

std::string digitOf(int n) { return std::to_string(n % 10); }
// A number as it is printed among other items: a blank (or "-"), its digits and a blank.
std::string item(int n) { return rt::printItem(float(n)); }

auto& screen() { return pf().screen(); }

// Texts in their colours, one after another from (col, row).
void printParts(int col, int row, std::initializer_list<std::pair<int, std::string>> parts) {
  screen().locate(col, row);
  for (const auto& [color, text] : parts) {
    screen().color(color);
    screen().print(text);
  }
}

}  // namespace

std::string repeatedSum(int d, int m) {
  std::string sum = digitOf(d);
  for (int i = 2; i <= m; ++i) sum += "+" + digitOf(d);
  return sum;
}

std::string productText(int d, int m) { return digitOf(d) + "x" + digitOf(m); }

PictureGrid pictureGrid(int d, int m, int q) { return q % 2 == 1 ? PictureGrid{d, m} : PictureGrid{m, d}; }

TestQuestion testQuestion(const Orders& orders, int q, int d, int mixedRange) {
  const bool multiplierAsked = q > 10;
  const int i = multiplierAsked ? q - 10 : q;
  // The tenth place repeats the fifth: A's from the first question on, C's from question 11.
  const int a = i == 10 ? orders.A[5] : orders.A[size_t(i)];
  const int c = i == 10 ? (multiplierAsked ? orders.C[5] : 0) : orders.C[size_t(i)];
  TestQuestion t;
  t.multiplierAsked = multiplierAsked;
  t.m = multiplierAsked ? c : a;
  t.d = mixedRange > 0 ? (a + c) % mixedRange + 2 : d;
  return t;
}

SplitQuestion splitQuestion(const Orders& orders, int q) {
  SplitQuestion s;
  s.a = orders.C[size_t(q)] % 4 + 2;
  s.m = orders.A[size_t(q)] % 4 + 1 + s.a;
  return s;
}

int circleColor(int d) { return kCircleColors[d]; }

void clearQuestionArea() { eraseBox(0, 33, 639, 479); }

// --- The engine.

void Run::setUp() {
  const int n = exercise().number;
  if (timedRun()) {
    setQuestionCount(kTimedQuestions);
    timed.timeUpColumn = 25;
  } else {
    setQuestionCount(kit::countField(unit_.questionCounts, n));
    setSteps(kit::countField(unit_.stepCounts, n));
  }
  // A question given up ends the run, in the timed run too.
  setStop(kit::Stop::OnFail);
  setHintMode(0);
  shared::RND0(9);
  orders_ = Orders::fromShared();
  eraseBox(0, 0, 639, 479);
}

kit::Step Run::step() {
  if (firstStep() || unit_.clearsRowEveryStep) eraseCells(20, 0, timedRun() ? 30 : 20);
  if (timedRun()) return timedStep();
  const TableCaption& caption = unit_.captions[size_t(E())];
  if (caption.table == 0) return ownStep();
  if (caption.test() || L() == 2) return testStep(caption);
  return L() == 1 ? learnStep(caption.table) : splitStep(caption.table);
}

void Run::afterQuestion(kit::Outcome) {
  if (timedRun() || runEnds_) return;
  shared::TIMER0(3);
  eraseCells(30, 0, 16);
}

void Run::finishTimedRun(bool byTime) { multiplication::finishTimedRun(timed, byTime); }

// --- Answers.

kit::Step Run::askNumber(int right, int col, int row, int width) {
  shared::vars().HINT_MODE = 0;
  kit::Answer answer = kit::answerOf(right);
  answer.read = kit::numberField(col, row, width);
  return ask(std::move(answer));
}

kit::Step Run::askText(const std::string& right, int col, int row, int width) {
  shared::vars().HINT_MODE = 1;
  kit::Answer answer;
  answer.play.showsNoAnswer = "a text answer is hinted もういちど and given up with まちがい";
  answer.read = kit::numberField(col, row, width);
  answer.judging.judge = [right](const std::string& typed) {
    return typed == right ? kit::Verdict::Right : kit::Verdict::Wrong;
  };
  answer.play.typedRight = right;
  if (unit_.rightTextClearsMessage) answer.marks.onRight = shared::OK0;
  return ask(std::move(answer));
}

kit::Step Run::ask(kit::Answer answer) {
  if (!answer.marks.onRight) answer.marks.onRight = timedRun() ? shared::PI0 : shared::PIPO0;
  // The row right of the header goes whole, with every text of the question that stands there;
  // a split question's rule begins under the header's last cells, which are written again. The
  // give-up then writes in the colour the last miss left, not in the header's.
  answer.marks.beforeGiveUp = [this] {
    const int color = screen().textColor();
    eraseCells(kQuestionTextColumn, 0, 40 - kQuestionTextColumn);
    header();
    screen().color(color);
  };
  return kit::Step::ask(std::move(answer));
}

// --- The table picture.

void Run::drawTablePicture(int d, int m, int q) const {
  const PictureGrid grid = pictureGrid(d, m, q);
  auto& s = screen();
  s.box(78, 420, 78 + 48 * grid.columns, 416 - 38 * grid.rows, 14);
  s.setDrawingColor(4, 80, 255, 0);
  for (int j = 1; j <= grid.rows; ++j) {
    for (int c = 0; c < grid.columns; ++c) {
      if (q <= unit_.lastIconQuestion)
        kit::drawIcon(0, d, 84 + 48 * c, 420 - 38 * j);
      else
        s.disc(101 + 48 * c, 437 - 38 * j, 13, 15, circleColor(d));
    }
  }
  drawSeparators(grid, q % 2 == 1);
}

void Run::drawSeparators(PictureGrid grid, bool betweenColumns) const {
  auto& s = screen();
  if (betweenColumns) {
    for (int c = 1; c < grid.columns; ++c)
      s.line(78 + 48 * c, 419, 78 + 48 * c, 417 - 38 * grid.rows, 14, LineStyle::Dotted);
  } else {
    for (int j = 1; j < grid.rows; ++j)
      s.line(81, 418 - 38 * j, 79 + 48 * grid.columns, 418 - 38 * j, 14, LineStyle::Dotted);
  }
}

void Run::showSecondsLeft() const {
  const auto& v = shared::vars();
  const int left = int(v.TIME_LIMIT - (shared::wholeSeconds() - v.START_TIME));
  const std::string text = "[" + item(left) + "]";
  eraseCells(14, 0, 12);
  printAt(14, 0, 7, text);
  eraseCells(14 + rt::width(text), 0, 8);
}

// --- The learn exercise of a table, level 1: the picture, then the addition, the multiplication
// and the product.
kit::Step Run::learnStep(int d) {
  const int q = number();
  switch (stepsLeft()) {
    case 3:
      m_ = orders_.A[size_t(q)];
      clearQuestionArea();
      eraseCells(kStarKeyHintColumn, 0, rt::width(kStarKeyHint));
      drawTablePicture(d, m_, q);
      if (m_ == 1) return kit::Step::skip();  // one group: nothing to add
      printAt(0, 1, 7, "たしざんでは =");
      return askText(repeatedSum(d, m_), 15, 1, 18);
    case 2:
      // "かけざんでは" over the first word: its "=" and the addition typed behind it stay.
      eraseCells(0, 1, 12);
      printAt(0, 1, 6, "かけざんでは");
      printAt(2 * m_ + 15, 1, 6, "=");
      printAt(kStarKeyHintColumn, 0, 6, kStarKeyHint);
      return askText(productText(d, m_), 2 * m_ + 17, 1, 4);
    default:
      // The product takes the row from the key hint to the end: a hint of the tries before it would
      // be cut in half by any shorter box.
      eraseCells(kStarKeyHintColumn, 0, 40 - kStarKeyHintColumn);
      printParts(15, 0, {{2, "こたえ" + item(d * m_)}});
      shared::TIMER0(5);
      return kit::Step::endQuestion();
  }
}

// --- A test question (and level 2 of a learn exercise): the product, or from question 11 on the
// multiplier.
kit::Step Run::testStep(const TableCaption& caption) {
  const int q = number();
  const bool mixed = caption.test() && L() >= 3;
  const TestQuestion t = testQuestion(orders_, q, caption.table, mixed ? caption.mixedRange : 0);
  clearQuestionArea();
  showSecondsLeft();
  int fieldColumn = 20;
  if (t.multiplierAsked) {
    printParts(10, 1, {{6, item(t.d) + "x _ =" + item(t.d * t.m)}});
    fieldColumn = 15;
  } else {
    printParts(10, 1, {{6, item(t.d) + "x" + item(t.m) + "="}});
  }
  drawTablePicture(t.d, t.m, q);
  return askNumber(t.right(), fieldColumn, 1, 2);
}

// --- Levels 3 and 4 of a learn exercise: d × m as d × a and what is left, the first a groups framed.
kit::Step Run::splitStep(int d) {
  const int q = number();
  const SplitQuestion split = splitQuestion(orders_, q);
  clearQuestionArea();
  const bool asSum = L() == 3;
  if (asSum) {
    printParts(1, 1, {{6, item(d) + "x" + item(split.m) + " = "}, {7, item(d) + "x" + item(split.a)}, {6, " +"}});
    // The rule ends before the message area, where a hint or the cue's clearing would cut it.
    printParts(8, 0, {{6, "たしざんで"}, {7, "=□x□+○+○"}});
  } else {
    printParts(4, 1,
               {{6, item(d) + "x" + item(split.m) + " = "},
                {7, item(d) + "x" + item(split.a)},
                {6, " + " + item(d) + "x"}});
    printAt(16, 0, 6, "かけざんでは  ");
  }
  drawTablePicture(d, split.m, q);
  const PictureGrid grid = pictureGrid(d, split.m, q);
  if (q % 2 == 1)
    screen().box(79, 419, 77 + 48 * split.a, 417 - 38 * grid.rows, 7);
  else
    screen().box(79, 419, 77 + 48 * grid.columns, 418 - 38 * split.a, 7);
  if (asSum) return askText(repeatedSum(d, split.rest()), 21, 1, 18);
  return askNumber(split.rest(), 29, 1, 2);
}

// --- The timed run: the 81 facts in the order of A and C, ten to a block, four blocks a screen.
kit::Step Run::timedStep() {
  const kit::TimedGrid::Place place = timed.placeNextQuestion(platform::rectByCorners(0, 33, 639, 479));
  const int i = timed.asked();
  const multiplication::Fact fact = multiplication::timedFact(orders_, i);
  multiplication::TimedLine line;
  switch (unit_.timedForm) {
    case TimedForm::Product: line = multiplication::productLine(fact); break;
    case TimedForm::MissingFactor: line = multiplication::missingFactorLine(fact); break;
    case TimedForm::Alternating:
      line = i % 2 == 1 ? multiplication::spacedProductLine(fact) : multiplication::shortMissingFactorLine(fact);
      break;
  }
  printAt(1 + place.column, place.row, 7, line.text);
  return askNumber(line.right, place.column + line.fieldColumn, place.row, 2);
}

}  // namespace sora::units::times_table
