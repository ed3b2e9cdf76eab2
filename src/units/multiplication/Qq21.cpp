// QQ21 "九 九 (1)": from counting to multiplying. Counters scattered over the screen are gathered into
// rows and columns (how many?), into equal groups (how many in a group, how many groups), written as
// an addition and as a multiplication; then the tables of 2 and 5, learnt and tested on the
// times-table engine, and the timed run over all facts.
#include "units/multiplication/Qq21.h"

#include <array>

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/kit/zu_icons.h"
#include "units/multiplication/times_table.h"
#include "units/registry.h"

namespace sora::units {

namespace qq21 {

namespace {

constexpr int kMostCounters = 20;  // for a grade-2 pupil to count at a glance

constexpr std::array<std::string_view, 6> kContainerWords = {"", "くみ", "はこ", "さら", "人ぶん", "ふくろ"};

}  // namespace

Counters scatteredCounters(int A, int C) {
  Counters c;
  c.rows = A % 6 + 2;
  c.columns = C % (7 - c.rows / 2) + 2;
  if (c.count() > kMostCounters) --c.rows;
  return c;
}

Counters gridCounters(int A, int C) { return {A % 6 + 2, C % 6 + 2}; }

Counters groupedCounters(int A, int C) { return {C % 7 + 3, A % 7 + 3}; }

Groups groupsOf(Counters counters, int B) {
  return B % 2 == 1 ? Groups{counters.rows, counters.columns} : Groups{counters.columns, counters.rows};
}

std::string_view containerWord(int C) { return kContainerWords[size_t(C % 5 + 1)]; }

Cell scatterCell(const multiplication::Orders& orders, int j, int q) {
  return {orders.A[size_t((j + q) % 9 + 1)], orders.C[size_t((j + j / 9) % 9 + 1)]};
}

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using platform::pf;

constexpr std::string_view kQuestionCounts = " 3 5 3 5 1 3 4 5 1 2 3 4 1 2 3 4 5 9 9 920202020 5 9 9 920202020";
constexpr std::string_view kStepCounts = " 2 2 2 2 2 2 2 2 4 4 4 4 5 5 5 5 3 1 1 1 1 1 1 1 3 1 1 1 1 1 1 1";

const times_table::TimesTableUnit kUnit = {
    .questionCounts = kQuestionCounts,
    .stepCounts = kStepCounts,
    // By exercise index: the tables of 5 (test, learn) and 2 (test, learn); captions 1 to 4 are the
    // counters.
    .captions = {{{}, {5, 4}, {5, 0}, {2, 3}, {2, 0}, {}, {}, {}, {}}},
    .lastIconQuestion = 10,
    .timedForm = times_table::TimedForm::Product,
    .rightTextClearsMessage = true,
};

// The small bean that stands for one counter: 30 by 28 pixels of ZU.
constexpr int kCounterW = 30, kCounterH = 28;
void drawCounter(int x, int y) { pf().screen().drawPicture(kit::zuPicture(), x, y, 3, 43, kCounterW, kCounterH); }
// Clears where a counter stood, with the pixel row and column around it that the clearing boxes
// reach.
void clearCounter(int x, int y) { eraseBox(x - 1, y - 3, x + kCounterW - 1, y + kCounterH - 1); }

platform::Point leftScatter(Cell c) { return {32 * c.a - 16, 30 * c.b + 109}; }
platform::Point rightScatter(Cell c) { return {32 * c.a + 261, 30 * c.b + 121}; }

// Place j (1..) of a grid filled column by column from the bottom (c, r from 0 and 1) or row by row.
struct GridPlace {
  int c, r;
};
GridPlace byColumns(int j, int rows) {
  const int r = j % rows;
  return {(j - 1) / rows, r == 0 ? rows : r};
}
GridPlace byRows(int j, int columns) {
  const int s = j % columns;
  return {s == 0 ? columns : s, (j - 1) / columns};
}

class Run : public times_table::Run {
public:
  Run() : times_table::Run(kUnit) {}

private:
  Counters counters;
  Groups groups;
  std::string_view word;

  int q() const { return number(); }
  Cell cellOf(int j) const { return scatterCell(orders(), j, q()); }
  int B() const { return shared::vars().ORDER_B[size_t(q())]; }

  kit::Step ownStep() override;
  kit::Step howManyStep();
  kit::Step groupsStep(int step);

  void scatterLeft() const;
  void gather() const;
  void drawGatheringSeparators() const;
  void drawLeftGrid() const;
  void scatterRight() const;
};

kit::Step Run::ownStep() {
  if (E() == 8) return howManyStep();
  // Caption 3 leaves the multiplication (step 4) out.
  int step = steps() - stepsLeft() + 1;
  if (E() == 6 && step == 4) step = 5;
  return groupsStep(step);
}

// Caption 1: how many counters, scattered and then gathered (levels 1, 2), or in a grid and then
// scattered (levels 3, 4).
kit::Step Run::howManyStep() {
  const auto& v = shared::vars();
  const bool gathering = L() <= 2;
  if (stepsLeft() == 2) {
    times_table::clearQuestionArea();
    shared::WAKU0(0);
    printAt(8, 2, 7, "いくつ");
    const int A = v.ORDER_A[size_t(q())], C = v.ORDER_C[size_t(q())];
    counters = gathering ? scatteredCounters(A, C) : gridCounters(A, C);
    gathering ? scatterLeft() : drawLeftGrid();
    return askNumber(counters.count(), 20, 2, 2);
  }
  if (gathering) {
    gather();
    printAt(8, 2, 15, "いくつ");
    eraseCells(14, 2, 10);
    return askNumber(counters.count(), 20, 2, 2);
  }
  scatterRight();
  eraseCells(8, 2, 30);
  printAt(8, 2, 7, "いくつ");
  pf().beep();
  return askNumber(counters.count(), 22, 2, 2);
}

// Captions 2 to 4: the counters gathered into equal groups; the size of a group, the number of
// groups, the addition, the multiplication and the answer.
kit::Step Run::groupsStep(int step) {
  const auto& v = shared::vars();
  auto& s = pf().screen();
  switch (step) {
    case 1: {
      word = containerWord(v.ORDER_C[size_t(q())]);
      times_table::clearQuestionArea();
      counters = groupedCounters(v.ORDER_A[size_t(q())], v.ORDER_C[size_t(q())]);
      scatterLeft();
      shared::PI0();
      pf().wait(50);
      gather();
      printAt(2, 1, 7, "一" + std::string(word) + "は なんこ？");
      groups = groupsOf(counters, B());
      drawGatheringSeparators();
      return askNumber(groups.size, 22, 1, 2);
    }
    case 2:
      eraseCells(2, 1, 38);
      printAt(2, 1, 7,
              "一" + std::string(word) + rt::printItem(float(groups.size)) + "こで　なん" + std::string(word) + "？");
      return askNumber(groups.count, 32, 1, 2);
    case 3:
      printAt(1, 3, 7, "けいさんします");
      printAt(1, 5, 7, "たしざんでは");
      printAt(1, 6, 7, "=");
      printAt(1, 9, 1, "=5+5+5+5 (れい）");
      return askText(times_table::repeatedSum(groups.size, groups.count), 2, 6, 17);
    case 4:
      printAt(1, 8, 7, "かけざんでは");
      eraseCells(1, 9, 18);
      printAt(1, 9, 7, "=");
      printAt(2, 11, 6, "[｢×｣は｢*｣ｷｰを]");
      return askText(times_table::productText(groups.size, groups.count), 3, 9, 4);
    default:
      eraseCells(2, 11, 16);
      s.color(6);
      s.locate(4, 11);
      s.print("こたえ" + rt::printItem(float(counters.count())) + "こ");
      pf().wait(70);
      return kit::Step::endQuestion();
  }
}

void Run::scatterLeft() const {
  for (int j = 1; j <= counters.count(); ++j) {
    const platform::Point p = leftScatter(cellOf(j));
    drawCounter(p.x(), p.y());
  }
}

// The scattered counters come together one by one, column by column from the bottom (B(q) odd) or
// row by row.
void Run::gather() const {
  const int rows = counters.rows, columns = counters.columns;
  pf().screen().box(329, 408, 336 + 32 * columns, 394 - 30 * rows, 14);
  for (int j = 1; j <= counters.count(); ++j) {
    const platform::Point from = leftScatter(cellOf(j));
    clearCounter(from.x(), from.y());
    if (B() % 2 == 1) {
      const GridPlace g = byColumns(j, rows);
      drawCounter(331 + 32 * g.c, 401 - 30 * g.r);
    } else {
      const GridPlace g = byRows(j, columns);
      drawCounter(303 + 32 * g.c, 371 - 30 * g.r);
    }
    pf().wait(20);
  }
  pf().beep();
}

void Run::drawGatheringSeparators() const {
  auto& s = pf().screen();
  const int rows = counters.rows, columns = counters.columns;
  if (B() % 2 == 1) {
    for (int c = 1; c < columns; ++c)
      s.line(330 + 32 * c, 404, 330 + 32 * c, 398 - 30 * rows, 14, platform::LineStyle::Dotted);
  } else {
    for (int r = 1; r < rows; ++r)
      s.line(330, 400 - 30 * r, 334 + 32 * columns, 400 - 30 * r, 14, platform::LineStyle::Dotted);
  }
}

platform::Point leftGridPlace(int j, int rows) {
  const GridPlace g = byColumns(j, rows);
  return {21 + 32 * g.c, 385 - 30 * g.r};
}

void Run::drawLeftGrid() const {
  pf().screen().box(14, 387, 28 + 32 * counters.columns, 380 - 30 * counters.rows, 14);
  for (int j = 1; j <= counters.count(); ++j) {
    const platform::Point p = leftGridPlace(j, counters.rows);
    drawCounter(p.x(), p.y());
  }
  pf().beep();
}

// The counters of the grid fly apart one by one into the right half of the screen.
void Run::scatterRight() const {
  for (int j = 1; j <= counters.count(); ++j) {
    const platform::Point from = leftGridPlace(j, counters.rows);
    clearCounter(from.x(), from.y());
    const platform::Point to = rightScatter(cellOf(j));
    drawCounter(to.x(), to.y());
    pf().wait(20);
  }
}

}  // namespace
}  // namespace qq21

const UnitInfo QQ21_INFO = {
    .code = "QQ21",
    .slot = 30,
    .title = "    九   九   (1)",
    .captions = {"[1] い  く  つ  ？ -----", "[2] ○こずつ ○くみ ----", "[3] たしざん では ------",
                 "[4] かけざん では ------", "[5] ２  の   だ  ん ----", "[6] ２のだん(テスト)----",
                 "[7] ５  の   だ  ん ----", "[8] ５のだん(テスト)----"},
    .mode = "33",
    .helpTopic = "九   九   (1)"};

void QQ21T() { describe(QQ21_INFO); }

void QQ21M() { qq21::Run().run(); }

}  // namespace sora::units
