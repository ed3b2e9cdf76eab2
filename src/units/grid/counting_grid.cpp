/*
 * Works out what a counting cell asks and draws it. The run's answers are filled in once from the
 * unit's two starting numbers; drawing a cell goes back from its stored answer to the number
 * shown, and that number gives both the question text and how far the chart is filled. Each cell
 * redraws blocks 1 to 100, which also wipes the marks typed numbers left on them.
 */
#include "units/grid/counting_grid.h"

#include "platform/platform.h"
#include "runtime/number.h"
#include "units/kit/column_form.h"
#include "units/kit/erase.h"

namespace sora::units::grid {

using platform::pf;

namespace {

constexpr int kChartNumbers = 100;

// The block of number m: ten columns of ten from the bottom up; m 0 lies below the first column.
platform::Rect blockOf(int m) {
  // For m 37, q is 3 and p is 6, so the block runs from (230,100) to (254,112).
  const int q = m == 0 ? 0 : (m - 1) / 10;
  const int p = m == 0 ? -1 : (m - 1) % 10;
  return platform::rectByCorners(86 + 48 * q, 208 - 18 * p, 110 + 48 * q, 220 - 18 * p);
}

bool askedBack(const CountingUnit& unit, int cell) { return unit.countsBack && cell > 20; }

}  // namespace

double firstStartDraw() {
  pf().randomizeFromClock();
  return pf().rnd();
}

double secondStartDraw() {
  pf().rng().reseed(double(rt::roundCount(pf().timer() / 2)));
  return pf().rnd();
}

int questionNumber(const CountingUnit& unit, int cell, int answer) {
  // With step 2, an answer of 40 is asked from 42 when counting back, otherwise from 38.
  return askedBack(unit, cell) ? answer + unit.step : answer - unit.step;
}

std::string questionText(const CountingUnit& unit, int cell, int number) {
  const char* ask = askedBack(unit, cell) ? " のまえは" : " のつぎは";
  // Two places hold every number but the 100 that counting back by fives may start from.
  const std::string shown = number < 100 ? rt::formatUsing("##", {double(number)}) : rt::numStr(float(number));
  return shown + ask;
}

void drawChart(int upTo) {
  auto& s = pf().screen();
  for (int m = 1; m <= kChartNumbers; ++m) {
    const platform::Rect r = blockOf(m);
    s.box(r.left(), r.top(), r.right(), r.bottom(), 12, m <= upTo ? 13 : 0);
  }
}

void markOnChart(int typed) {
  const platform::Rect r = blockOf(typed);
  pf().screen().box(r.left(), r.top(), r.right(), r.bottom(), kit::tryColor());
}

void drawCountingCell(const CountingUnit& unit, CellPlace cell, int answer) {
  const int number = questionNumber(unit, cell.n, answer);
  headerLine(cell.n, 10, unit.headerText);
  kit::eraseCells(18, 0, unit.questionCells);
  kit::printAt(18, 0, cell.rowColor(), questionText(unit, cell.n, number));
  drawChart(number);
}

void CountingGrid::makeNumbers() {
  const CountingStart start = unit_.start();
  // Slot 0 stays unused, so a cell's number is its index.
  for (int n = 1; n <= kCells; ++n) answers_[size_t(n)] = unit_.answer(n, start);
}

}  // namespace sora::units::grid
