// わり算 (３年): division in three stages. Sharing and grouping with counters scattered over a field
// and dealt, a click each, into boxes (captions 1 and 2); division as the other side of a
// multiplication, with an array of circles (captions 3 to 6); the division facts in a grid of four
// blocks of ten (captions 7 and 8), also as the timed run of 99 facts in a minute.
#include "units/division/Jyo31.h"

#include <string>
#include <string_view>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/click_sound.h"
#include "units/kit/column_form.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/try_pictures.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace jyo31 {

namespace {

using platform::kNoFill;
using platform::LineStyle;
using platform::pf;

constexpr std::string_view kQuestionCounts =
    " 3 4 5 6 4 5 6 7 6 7 8 9 6 7 8 9 9 9 9 9 9 9 9 91015202530323436";
constexpr int kTimedQuestions = 99;

int mod(int a, int b) { return int(rt::imod(a, b)); }

}  // namespace

Sharing sharingOf(int caption, const Table& P, const Table& R, int q) {
  const int s = mod(R[size_t(q)], 8) + 2;
  return {s, caption == 1 ? mod(P[size_t(q)], 7) + 2 : mod(P[size_t(q)], 8) + 2};
}

// The column runs through all nine values within every nine counters and the row moves on one place
// every nine counters, so no two counters of a question share a cell.
Cell counterCell(const Table& P, const Table& R, int q, int i) {
  return {P[size_t(mod(i + q, 9) + 1)], R[size_t(mod(i + i / 9, 9) + 1)]};
}

Relation relationOf(const Table& P, const Table& R, int q) {
  return {mod(R[size_t(q)], 8) + 2, mod(P[size_t(q)], 8) + 2};
}

Fact gridFact(const Table& P, const Table& R, int c) {
  return {P[size_t(mod(c, 9) + 1)], R[size_t(mod(c + c / 9, 9) + 1)]};
}

int questionCount(int exercise) {
  return exercise == kit::kTimedRunExercise ? kTimedQuestions : kit::countField(kQuestionCounts, exercise);
}

namespace {

constexpr int kCounterRadius = 14;
constexpr int kEveryone = 77;

auto& screen() { return pf().screen(); }

// The top-left corner of a cell of the counters' field.
platform::Point cellCorner(Cell c) { return {32 * c.column - 17, 30 * c.row + 108}; }

void drawCounter(int cx, int cy) { screen().disc(cx, cy, kCounterRadius, 11, 3); }

// Captions 3 to 6: the array and the answer box by caption. Columns and rows of the empty array are
// g x 9 or 9 x g; the filled one is g x a or a x g.
struct ArrayLook {
  const char* prompt;
  bool productFirst;  // the prompt names the product before the factor
  int answerColumn;
  const char* hint;
  int hintColumn;
  bool factorColumns;  // the given factor counts the columns (else the rows)
};
constexpr ArrayLook kArrays[] = {
    {"□ × # ＝ ##", false, 4, "(## ÷ #)", 6, true},
    {"# × □ ＝ ##", false, 9, "(## ÷ #)", 6, false},
    {"(## ÷ #)＝", true, 16, "(□×#＝##)", 5, true},
    {"## ÷ # ＝", true, 15, "(#×□＝##)", 5, false},
};

void drawCircles(int columns, int rows, bool filled) {
  for (int i = 1; i <= columns; ++i)
    for (int j = 1; j <= rows; ++j) {
      const int cx = 278 + 36 * i, cy = 426 - 36 * j;
      filled ? screen().disc(cx, cy, kCounterRadius, 15, 5) : screen().circle(cx, cy, kCounterRadius, 15);
    }
}

class Run : public kit::Drill {
  Table P{}, R{};
  Sharing sharing;
  Relation relation;
  int expected = 0;
  int column = 0, row = 0;
  std::string unit;

  int caption() const { return exercise().caption; }
  bool grid() const { return timedRun() || caption() >= 7; }
  bool questionStep() const { return stepsLeft() == 2; }

  void setUp() override;
  kit::Step step() override;
  void finishTimedRun(bool byTime) override;

  kit::Step ask();
  void sharingQuestion();
  void sharingDemonstration() const;
  void arrayQuestion();
  void arrayDemonstration() const;
  kit::Step gridQuestion();
  void drawAnswerBox(double v) const;
};

void Run::setUp() {
  keepHintModeThatStands();
  const int n = exercise().number;
  setQuestionCount(questionCount(n));
  setSteps(n <= 24 ? 2 : 1);
  if (timedRun()) {
    // Three misses end the timed run too, as not passed.
    setStop(kit::Stop::OnFail);
    timed.timeUpColumn = 25;
  }
  auto& v = shared::vars();
  shared::RND0(9);
  for (size_t i = 1; i <= 9; ++i) {
    P[i] = timedRun() ? v.ORDER_A[i] : v.ORDER_B[i];
    R[i] = v.ORDER_C[i];
  }
  if (!timedRun()) kit::eraseBox(0, 0, 639, 469);
  v.SYMBOL_COLOR = 13;
}

kit::Step Run::step() {
  kit::eraseCells(20, 0, 20);
  header();
  if (grid()) return gridQuestion();
  if (caption() <= 2) {
    if (!questionStep()) {
      sharingDemonstration();
      return kit::Step::endQuestion();
    }
    sharingQuestion();
  } else {
    if (!questionStep()) {
      arrayDemonstration();
      return kit::Step::endQuestion();
    }
    arrayQuestion();
  }
  return ask();
}

kit::Step Run::ask() {
  kit::Answer a = kit::answerOf(expected);
  a.read = kit::numberField(column, row, 2, unit);
  // The unit takes a try by the number it begins with: "4x" is 4. Its box stands only for a try
  // that is a number: "5x", told "もういちど", draws no box of 5 (nor "4x" one of 4).
  a.judging.judge = [right = expected](const std::string& typed) {
    return rt::val(typed) == right ? kit::Verdict::Right : kit::Verdict::Wrong;
  };
  if (!grid()) {
    a.pictures.markTyped = [this](double v) { drawAnswerBox(v); };
    // The frames of the wrong tries go once the answer is right: the demonstration fills the right
    // one's shares or rows alone. They stand right of the field and below the question's frame.
    kit::rightTryPictureAlone(a, caption() <= 2 ? kit::TryPictureCells{19, 4, 39, 13} : kit::TryPictureCells{18, 1, 39, 13});
  }
  if (timedRun()) a.marks.onRight = shared::PI0;
  return kit::Step::ask(a);
}

// --- Captions 1 and 2: sharing and grouping.

void Run::sharingQuestion() {
  sharing = sharingOf(caption(), P, R, number());
  const int s = sharing.s, p = sharing.p, t = sharing.total();
  kit::eraseBox(0, 32, 639, 479);
  shared::WAKU0(34);
  if (caption() == 1) {
    kit::printUsingAt(4, 2, 7, "##こを #人に分けると一人分は", {double(t), double(p)});
    expected = s;
    unit = "こ ";
  } else {
    kit::printUsingAt(4, 2, 7, "##こを #こずつ分けると何人分?", {double(t), double(s)});
    expected = p;
    unit = "人分";  // from column 36: a blank before it would put "分" past the window
  }
  column = 34;
  row = 2;
  for (int i = 1; i <= t; ++i) {
    const platform::Point at = cellCorner(counterCell(P, R, number(), i));
    drawCounter(at.x() + 14, at.y() + 14);
  }
  const int height = 8 + 30 * s;
  if (caption() == 1) {
    screen().box(310, 410, 310 + 36 * p, 410 - height, 13, kNoFill, LineStyle::Dotted);
    for (int k = 1; k < p; ++k) screen().line(310 + 36 * k, 410, 310 + 36 * k, 410 - height, 13, LineStyle::Dotted);
  } else {
    screen().box(310, 410, 310 + 36 * p, 402 - 30 * s, 3, kNoFill, LineStyle::Dotted);
    screen().box(310, 410, 346, 402 - 30 * s, 13, kNoFill, LineStyle::Dotted);
    for (int j = 1; j <= s; ++j) screen().circle(328, 422 - 30 * j, kCounterRadius, 15);
  }
}

// The counters leave their cells one by one, a click each, and fill the shares from the bottom up,
// the first share first; then the division they made.
void Run::sharingDemonstration() const {
  const int s = sharing.s, p = sharing.p, t = sharing.total();
  if (caption() == 2)
    for (int k = 1; k <= p; ++k)
      screen().box(274 + 36 * k, 410, 310 + 36 * k, 402 - 30 * s, 13, kNoFill, LineStyle::Dotted);
  kit::openClick(true);
  for (int i = 1; i <= t; ++i) {
    const platform::Point at = cellCorner(counterCell(P, R, number(), i));
    kit::eraseBox(at.x(), at.y(), at.x() + 28, at.y() + 28);
    const int k = (i - 1) / s;
    const int h = i % s == 0 ? s : i % s;
    drawCounter(328 + 36 * k, 422 - 30 * h);
    kit::playClick(2, 8);
  }
  kit::closeClick();
  if (caption() == 1)
    kit::printUsingAt(5, 7, 7, "## ÷ # ＝ #", {double(t), double(p), double(s)});
  else
    kit::printUsingAt(5, 7, 6, "## ÷ # ＝ #", {double(t), double(s), double(p)});
  shared::TIMER0(caption() == 1 ? 8 : 9);
}

// --- Captions 3 to 6: the related multiplication, with an array of circles.

void Run::arrayQuestion() {
  relation = relationOf(P, R, number());
  const ArrayLook& look = kArrays[caption() - 3];
  const double g = relation.g, t = relation.product();
  kit::eraseBox(0, 32, 639, 479);
  shared::WAKU0(13);
  kit::printUsingAt(4, 2, 6, look.prompt, look.productFirst ? std::vector<rt::FormatValue>{t, g}
                                                       : std::vector<rt::FormatValue>{g, t});
  // The hint is the division where the question is a multiplication, and the other way round.
  kit::printUsingAt(look.hintColumn, 4, 7, look.hint, look.productFirst ? std::vector<rt::FormatValue>{g, t}
                                                                   : std::vector<rt::FormatValue>{t, g});
  expected = relation.a;
  column = look.answerColumn;
  row = 2;
  unit.clear();
  look.factorColumns ? drawCircles(relation.g, 9, false) : drawCircles(9, relation.g, false);
}

void Run::arrayDemonstration() const {
  const ArrayLook& look = kArrays[caption() - 3];
  look.factorColumns ? drawCircles(relation.g, relation.a, true) : drawCircles(relation.a, relation.g, true);
  shared::TIMER0(9);
}

// The typed answer as a frame over the counters or circles it stands for, in the colour of the try.
void Run::drawAnswerBox(double v) const {
  const int color = kit::tryColor();
  // A try too large for the counters or circles runs up to the question's frame (its "=" rows, 1
  // and 3, in captions 1 and 2) or to the header row, and is cut there: nothing of it is drawn
  // through the question or into the header.
  const kit::Room room{.top = caption() <= 2 ? 4 * 33 : 33};
  const auto frame = [color, room](int x, int y, double width, double height) {
    kit::outlineWithin(room, x, y, x + kit::px(width), y + kit::px(height), color, LineStyle::Default);
  };
  if (caption() <= 2) {
    const int s = sharing.s, p = sharing.p;
    caption() == 1 ? frame(310, 410, 36 * p, -(8 + 30 * v)) : frame(310, 410, 36 * v, -(8 + 30 * s));
    return;
  }
  const int g = relation.g;
  kArrays[caption() - 3].factorColumns ? frame(296, 410, 36 * g, -(2 + 36 * v))
                                       : frame(296, 410, 36 * v, -(2 + 36 * g));
}

// --- Captions 7 and 8 and the timed run: the grid of facts.

kit::Step Run::gridQuestion() {
  const kit::TimedGrid::Place place = timed.placeNextQuestion(platform::rectByCorners(0, 38, 639, 479));
  const Fact fact = gridFact(P, R, timed.asked());
  kit::printUsingAt(1 + place.column, place.row, 7, "##÷#=",
               {double(fact.divisor * fact.quotient), double(fact.divisor)});
  expected = fact.quotient;
  column = 7 + place.column;
  row = place.row;
  unit.clear();
  if (!timedRun()) {
    const auto& v = shared::vars();
    kit::printAt(31, 0, 7, "[" + rt::printItem(float(v.TIME_LIMIT - (shared::wholeSeconds() - v.START_TIME))) + "]");
    // The clock may reach the limit after the time check at the top of the question: the run ends
    // there as the time limit ends it, with this question unasked.
    if (timed.timeIsUp()) {
      shared::T0LMT();
      return kit::Step::endQuestion();
    }
  }
  return ask();
}

// "［時間です］" when the minute is over; pupil 77 keeps no best and leaves no request.
void Run::finishTimedRun(bool byTime) {
  if (byTime) timed.showTimeUp();
  if (shared::vars().PUPIL_NO != kEveryone) timed.drawCount();
  kit::endTimedRun(kit::TimedEnd::SaveUnlessEveryone, timed.count());
}

}  // namespace
}  // namespace jyo31

const UnitInfo JYO31_INFO = {
    .code = "JYO31",
    .slot = 44,
    .title = "   わ り 算 (３年)",
    .captions = {"[1] １ 人 分 は  -------", "[2] 何 人 分 ？  -------", "[3] □×４＝２４ -------",
                 "[4] ３×□＝１８ -------", "[5] ７２ ÷ ８＝ -------", "[6] １６ ÷ ４＝ -------",
                 "[7] ちょうせん(1) ------", "[8] ちょうせん(2) ------"},
    .mode = "33",
    .helpTopic = "   わ り 算 (３年)"};

void JYO31T() { describe(JYO31_INFO); }

void JYO31M() { jyo31::Run().run(); }

}  // namespace sora::units
