#include "units/measurement/water_drill.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/measurement/texts.h"
#include "units/measurement/water_sums.h"

namespace sora::units::water {

int questionCount(const Design& design, int exercise) {
  return kit::countField(design.questionCounts, exercise);
}

int stepCount(const Design& design, int exercise) {
  return std::max(1, kit::countField(design.stepCounts, exercise));
}

int rangeOf(const Design& design, int exercise) { return kit::countField(design.ranges, exercise); }

int orderSize(const Design& design, int exercise) { return std::min(rangeOf(design, exercise), 9); }

int drawnAmount(int range, std::initializer_list<int> notThese, bool wholeLitres,
                const std::function<double()>& draw) {
  for (;;) {
    const int v = int(rt::intFloor(draw() * range)) + 11;
    if (!wholeLitres && v % 10 == 0) continue;
    if (std::find(notThese.begin(), notThese.end(), v) == notThese.end()) return v;
  }
}

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using measurement::numberText;
using measurement::signHere;
using platform::pf;

auto& screen() { return pf().screen(); }

constexpr int kQuestionColor = 6, kSignColor = 13;

// The unit sign behind a typed answer.
enum class Sign { None, Decilitre, Litre, Millilitre };

// Text of the question at a cell, and the signs after it, in the question's colours.
void textAt(int col, int row, const std::string& text) {
  screen().color(kQuestionColor);
  screen().locate(col, row);
  screen().print(text);
}
void text(const std::string& text) { screen().print(text); }
void litres() { signHere(shared::LL0); }
void decilitres() { signHere(shared::DL0); }

class Run : public kit::Drill {
public:
  explicit Run(const Design& design) : design_(design) {}

private:
  const Design& design_;
  std::optional<Measures> measures_;
  int v_ = 0;                       // the question's amount in decilitres
  int previous_ = 0, previous2_ = 0;  // the amounts of the question before
  Sum sum_;
  void (Measures::*reward_)(int, bool) const = nullptr;  // the water that runs after a right answer
  int rewardAmount_ = 0;
  bool rewardBlocks_ = false;

  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  const Measures& measures() const { return *measures_; }
  Asked asked() const { return design_.captions[size_t(caption() - 1)][size_t(level() - 1)]; }
  int k() const { return shared::vars().ORDER_A[size_t(number())]; }
  int range() const { return rangeOf(design_, exercise().number); }

  void setUp() override;
  // The right half of rows 0 and 1 cleared; each question draws the header itself.
  void header() const override {
    eraseCells(20, 0, 20);
    eraseCells(20, 1, 20);
  }
  kit::Step step() override;
  void afterQuestion(kit::Outcome /*outcome*/) override { eraseCells(30, 0, 16); }

  void startQuestion(bool frame);
  void rewardWith(void (Measures::*animation)(int, bool) const, int amount, bool blocks = false);
  kit::Step ask(int right, int col, int row, int width, Sign sign);

  kit::Step countCups();
  kit::Step litresIntoDecilitres(bool poursFirst);
  kit::Step decilitresIntoLitres(bool poursFirst);
  kit::Step mixedIntoDecilitres(bool poursFirst);
  kit::Step decilitresIntoMixed(bool poursFirst);
  kit::Step millilitres();
  kit::Step whichIsMore();
  kit::Step writtenSum(bool adding);
};

void Run::setUp() {
  const int n = exercise().number;
  setQuestionCount(questionCount(design_, n));
  setSteps(stepCount(design_, n));
  setHintMode(0);
  measures_.emplace(design_.cups);
  shared::RND0(orderSize(design_, n));
  eraseBox(0, 0, 639, 469);
}

kit::Step Run::step() {
  if (firstStep()) reward_ = nullptr;
  const Asked a = asked();
  switch (a.kind) {
    case Kind::CountCups: return countCups();
    case Kind::LitresIntoDecilitres: return litresIntoDecilitres(a.poursFirst);
    case Kind::DecilitresIntoLitres: return decilitresIntoLitres(a.poursFirst);
    case Kind::MixedIntoDecilitres: return mixedIntoDecilitres(a.poursFirst);
    case Kind::DecilitresIntoMixed: return decilitresIntoMixed(a.poursFirst);
    case Kind::Millilitres: return millilitres();
    case Kind::WhichIsMore: return whichIsMore();
    case Kind::Sums: return writtenSum(true);
    case Kind::Differences: return writtenSum(false);
  }
  return kit::Step::skip();
}

// The screen below the header cleared, the header, and the question's colours: text in 6, its
// signs in 13; the text goes on from the start of row 1.
void Run::startQuestion(bool frame) {
  eraseBox(0, 33, 639, 479);
  eraseCells(20, 2, 16);
  if (frame) shared::WAKU0(34);
  Drill::header();
  shared::vars().SYMBOL_COLOR = kSignColor;
  textAt(0, 1, "");
}

void Run::rewardWith(void (Measures::*animation)(int, bool) const, int amount, bool blocks) {
  reward_ = animation;
  rewardAmount_ = amount;
  rewardBlocks_ = blocks;
}

// The unit sign behind a typed number at the cell (col, row), in `color`: the "m" of millilitres in
// the fifth cell and the litre sign after it.
void drawSign(int col, int row, Sign sign, int color) {
  switch (sign) {
    case Sign::None: break;
    case Sign::Decilitre: kit::symbolAt(16 * (col + 2), 33 * row, color, shared::DL0); break;
    case Sign::Litre: kit::symbolAt(16 * (col + 2), 33 * row, color, shared::LL0); break;
    case Sign::Millilitre:
      printAt(col + 4, row, color, "m");
      kit::symbolAt(16 * (col + 5), 33 * row, color, shared::LL0);
      break;
  }
}
// The cell and its sign: five cells, and for millilitres the "m" in the fifth cell and the litre
// sign after it.
int cellsWithSign(Sign sign) { return sign == Sign::Millilitre ? 7 : 5; }

// The step's answer at its cell: each try clears the cell and the sign of the try before; the
// typed number gets the unit sign behind it in the colour of the try's misses, and a give-up puts
// the sign with the answer in the give-up's colour, or takes it away with the try. The question's
// last right answer lets the water run where it waits for it, then a pause.
kit::Step Run::ask(int right, int col, int row, int width, Sign sign) {
  kit::Answer a = kit::answerOf(right);
  a.read = kit::numberField(col, row, width);
  a.read.place = [field = a.read.place, col, row, sign](const std::string& text) {
    eraseCells(col, row, cellsWithSign(sign));
    field(text);
    if (text.empty()) return;
    const float symbolColor = shared::vars().SYMBOL_COLOR;
    drawSign(col, row, sign, screen().textColor());
    shared::vars().SYMBOL_COLOR = symbolColor;
  };
  a.pictures.beforeTry = [col, row, sign] { eraseCells(col, row, cellsWithSign(sign)); };
  a.pictures.showTyped = [col, row, sign](double /*typed*/) {
    auto& v = shared::vars();
    v.SYMBOL_COLOR = 2 * v.SYMBOL_COLOR + 1;
    drawSign(col, row, sign, int(v.SYMBOL_COLOR));
  };
  a.marks.onRight = [this] {
    shared::OK0();
    if (stepsLeft() != 1) return;
    if (reward_) (measures().*reward_)(rewardAmount_, rewardBlocks_);
    pf().wait(50);
  };
  return kit::Step::ask(std::move(a));
}

// How many decilitre cups: counted as they are filled, one click each. Levels 1 and 2 say how many.
kit::Step Run::countCups() {
  startQuestion(true);
  const int cups = k() + 6 * level() - 1;
  int cell = 20;
  if (level() <= 2) {
    textAt(4, 2, "1");
    decilitres();
    textAt(8, 2, "ます" + numberText(cups) + " こぶんで なん");
    cell = 32;
  } else {
    textAt(8, 2, " なん ");
  }
  decilitres();
  measures().countCups(cups);
  return ask(cups, cell, 2, 2, Sign::Decilitre);
}

// k litres in measures, poured into decilitre cups.
kit::Step Run::litresIntoDecilitres(bool poursFirst) {
  startQuestion(false);
  text("◎ " + numberText(k()));
  litres();
  text("は なん");
  decilitres();
  measures().wholeLitres(k(), kMeasureY);
  measures().emptyCupGrid(kCupGridTop, false);
  if (poursFirst)
    measures().pourOut(10 * k(), false);
  else
    rewardWith(&Measures::pourOut, 10 * k());
  return ask(10 * k(), 24, 1, 2, Sign::Decilitre);
}

// 10 k decilitres in cups, poured into litre measures.
kit::Step Run::decilitresIntoLitres(bool poursFirst) {
  startQuestion(false);
  text("◎ " + numberText(10 * k()) + " ");
  decilitres();
  textAt(9, 1, "は なん");
  litres();
  measures().fiveEmptyMeasures();
  measures().fullCups(10 * k(), false);
  if (poursFirst) {
    pf().wait(70);
    measures().pourIn(10 * k(), false);
  } else {
    rewardWith(&Measures::pourIn, 10 * k());
  }
  return ask(k(), 24, 1, 2, Sign::Litre);
}

// Litres and decilitres in measures, poured into cups: how many decilitres.
kit::Step Run::mixedIntoDecilitres(bool poursFirst) {
  startQuestion(false);
  pf().randomizeFromClock();
  v_ = drawnAmount(range(), {previous_}, false, [] { return double(pf().rnd()); });
  previous_ = v_;
  textAt(4, 1, "◎ " + numberText(v_ / 10));
  litres();
  textAt(10, 1, numberText(v_ % 10));
  decilitres();
  textAt(15, 1, "は なん");
  decilitres();
  measures().wholeLitres(v_ / 10, kMeasureY);
  measures().partialMeasure(v_ / 10, v_ % 10, kMeasureY);
  if (poursFirst) {
    pf().wait(50);
    measures().pourOut(v_, false);
  } else {
    rewardWith(&Measures::pourOut, v_);
  }
  return ask(v_, 28, 1, 2, Sign::Decilitre);
}

// Decilitres in cups, the whole litres of them poured into measures: how many litres, then how
// many decilitres are left.
kit::Step Run::decilitresIntoMixed(bool poursFirst) {
  if (!firstStep()) {
    if (!poursFirst) measures().pourIn(10 * (v_ / 10), false);
    eraseBox(0, 33, 599, 66);
    shared::vars().SYMBOL_COLOR = kSignColor;
    textAt(4, 1, "   " + numberText(v_));
    decilitres();
    text(" は" + numberText(v_ / 10));
    litres();
    text("と なん");
    decilitres();
    text("       ");
    return ask(v_ % 10, 33, 1, 2, Sign::Decilitre);
  }
  startQuestion(false);
  pf().randomizeFromClock();
  v_ = drawnAmount(range(), {previous_}, false, [] { return double(pf().rnd()); });
  previous_ = v_;
  textAt(2, 1, "◎ " + numberText(v_));
  decilitres();
  text("は なん");
  litres();
  text("と(なん");
  decilitres();
  text(")");
  measures().fiveEmptyMeasures();
  measures().fullCups(v_, false);
  if (poursFirst) {
    pf().wait(30);
    measures().pourIn(10 * (v_ / 10), false);
  }
  return ask(v_ / 10, 33, 1, 2, Sign::Litre);
}

// Millilitres: 1 dL is 100 mL (levels 1 and 2, in cups of 100 mL blocks), 1 L is 1000 mL (levels 3
// and 4, in measures and the cups of ten litres).
kit::Step Run::millilitres() {
  startQuestion(false);
  const int n = k();
  switch (level()) {
    case 1:
      text("◎ " + numberText(n));
      decilitres();
      text("は なんm");
      litres();
      measures().emptyCupGrid(kMillilitreGridTop, false);
      rewardWith(&Measures::fillInPlace, n, false);
      return ask(100 * n, 24, 1, 4, Sign::Millilitre);
    case 2:
      text("◎ " + numberText(100 * n) + " m");
      litres();
      text("は なん");
      decilitres();
      measures().emptyCupGrid(kMillilitreGridTop, true);
      rewardWith(&Measures::fillInPlace, n, true);
      return ask(n, 24, 1, 3, Sign::Decilitre);
    case 3:
      text("◎ " + numberText(n));
      litres();
      text("は なんm");
      litres();
      measures().wholeLitres(n, kMeasureY);
      measures().emptyCupGrid(kCupGridTop, true);
      rewardWith(&Measures::pourOut, 10 * n, true);
      return ask(1000 * n, 24, 1, 5, Sign::Millilitre);
    default:
      text("◎ " + numberText(1000 * n) + "m");
      litres();
      text("は なん");
      litres();
      measures().fiveEmptyMeasures();
      measures().fullCups(10 * n, true);
      rewardWith(&Measures::pourIn, 10 * n, true);
      return ask(n, 24, 1, 2, Sign::Litre);
  }
}

// Which is more: an amount in measures or one in cups.
kit::Step Run::whichIsMore() {
  startQuestion(false);
  pf().randomizeFromClock();
  const auto draw = [] { return double(pf().rnd()); };
  const int one = drawnAmount(range(), {previous_}, false, draw);
  const int two = drawnAmount(range(), {one, previous2_}, true, draw);
  previous_ = one;
  previous2_ = two;
  textAt(0, 1, "◎(1)" + numberText(one / 10));
  litres();
  text(numberText(one % 10));
  decilitres();
  text("と, (2)" + numberText(two));
  decilitres();
  text(" 大きいのは");
  textAt(0, 3, "1");
  measures().wholeLitres(one / 10, kMeasureY);
  measures().partialMeasure(one / 10, one % 10, kMeasureY);
  measures().fullCups(two, false);
  textAt(0, 6, "2");
  return ask(one > two ? 1 : 2, 37, 1, 1, Sign::None);
}

// Sums and differences in three steps: the decilitres, the litres, then the result shown. The
// first amount's litres come from the run's orders, taken again from the start where the run asks
// more questions than the orders hold.
kit::Step Run::writtenSum(bool adding) {
  switch (stepsLeft()) {
    case 3: {
      pf().randomizeFromClock();
      const int size = orderSize(design_, exercise().number);
      const int orderA = shared::vars().ORDER_A[size_t((number() - 1) % size + 1)];
      sum_ = sumOf(adding, level(), orderA, [] { return double(pf().rnd()); });
      Drill::header();
      showSum(sum_, measures());
      return ask(sum_.decilitres(), kSumAnswerCol, kSumAnswerRow, 1, Sign::None);
    }
    case 2:
      showDecilitres(sum_, int(shared::vars().SYMBOL_COLOR));
      return ask(sum_.litres(), kSumAnswerCol, kSumAnswerRow, 2, Sign::None);
    default: showResult(sum_); return kit::Step::endQuestion();
  }
}

}  // namespace

void runWaterDrill(const Design& design) {
  Run(design).run();
  pf().screen().color(7, 0);
}

}  // namespace sora::units::water
