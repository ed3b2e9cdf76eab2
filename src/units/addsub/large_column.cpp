#include "units/addsub/large_column.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/addsub/column_form.h"
#include "units/addsub/written_common.h"

namespace sora::units::addsub {

using platform::kNoFill;
using platform::kSameAsEdge;
using platform::LineStyle;
using platform::pf;

namespace {

constexpr int kDrawn = 9;

// Digit i (from 1) of a draw's number text, as RND0 reads it: character i + 2, 0 past the end.
int digitOf(std::string_view text, int i) {
  const size_t at = size_t(i) + 1;
  if (at >= text.size()) return 0;
  const char c = text[at];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

void exchangePass(std::array<int16_t, 101>& order) {
  const std::string text = rt::numText(pf().rnd());
  for (int i = 1; i <= kDrawn; ++i) std::swap(order[size_t(i)], order[size_t(digitOf(text, i) % kDrawn + 1)]);
}

template <size_t N>
void copyDrawn(const std::array<int16_t, 101>& from, std::array<int16_t, N>& to) {
  std::copy(from.begin() + 1, from.begin() + kDrawn + 1, to.begin() + 1);
}

int entry(const std::array<int16_t, 101>& order, int place) { return order[size_t(place)]; }
int entry(const std::array<int16_t, 11>& order, int place) { return order[size_t(place)]; }

std::string rightAligned(int value) { return rt::padLeft(rt::toFullWidth(rt::numStr(float(value))), 8); }

constexpr const char* kPlaceHeadings[3] = {"一のくらいのこたえ", "十のくらいのこたえ", "百のくらいのこたえ"};

}  // namespace

void drawSevenOrders(OwnOrders& own) {
  auto& v = shared::vars();
  pf().randomizeFromClock();
  for (int i = 1; i <= kDrawn; ++i) v.ORDER_A[size_t(i)] = int16_t(i);
  exchangePass(v.ORDER_A);
  copyDrawn(v.ORDER_A, v.ORDER_B);
  exchangePass(v.ORDER_A);
  copyDrawn(v.ORDER_A, v.ORDER_C);
  for (auto* order : {&own.D, &own.E, &own.F, &own.G}) {
    exchangePass(v.ORDER_A);
    copyDrawn(v.ORDER_A, *order);
  }
}

OrderEntries entriesAt(const OwnOrders& own, int place) {
  if (place < 1 || place > kDrawn) return {};
  const auto& v = shared::vars();
  return {entry(v.ORDER_A, place), entry(v.ORDER_B, place), entry(v.ORDER_C, place),
          entry(own.D, place),     entry(own.E, place),     entry(own.F, place),
          entry(own.G, place)};
}

void drawLargeForm(const LargeForm& form, int first, int second, const std::string& sign) {
  auto& s = pf().screen();
  s.locate(form.col + 2, form.row);
  s.color(4);
  s.print(rightAligned(first));
  s.locate(form.col + 2, form.row + 1);
  s.color(5);
  s.print(rightAligned(second));
  s.locate(form.col + 1, form.row + 1);
  s.color(7);
  s.print(sign);
  const int x = 16 * form.col + 8;
  const int y = 33 * (form.row + 2) - 4;
  s.line(x, y, x + 152, y, 14);
}

int digitAt(int value, int place) {
  return place == 0 ? value % 10 : place == 1 ? value / 10 % 10 : value / 100 % 10;
}

void rewriteDigit(const LargeForm& form, int place, int digit) {
  writeAnswerDigit(form.digitColumn(place), form.answerRow(), digit, 7);
}

void writeLargeQuestionAndOnes(int first, int second, const std::string& sign, int onesFirst,
                               int onesSecond) {
  auto& s = pf().screen();
  s.locate(3, 2);
  s.color(4);
  s.printUsing("### ", {double(first)});
  s.color(5);
  s.printUsing(sign + " ### ", {double(second)});
  printAt(18, 2, 7, kPlaceHeadings[0]);
  writeOnesSum(20, 3, onesFirst, halfWidthSign(sign), onesSecond);
}

void writePlaceHeading(int place) {
  const int row = 2 * place + 2;
  clearCells(18, row, 22);
  printAt(18, row, 7, kPlaceHeadings[place]);
}

void drawPiece(Piece piece, int slot, int top, int color) {
  drawPieceAt(piece, 14 + 34 * (slot - 1), top, color);
}

void drawPieceAt(Piece piece, int x, int top, int color) {
  auto& s = pf().screen();
  switch (piece) {
    case Piece::One: drawCounter(x + 15, top + 17, color); break;
    case Piece::Ten: drawTenBlock(x, top, color, -1); break;
    case Piece::Hundred:
      s.box(x, top, x + 30, top + 36, color, kSameAsEdge);
      s.graphicText(x, top, "百", 3);
      break;
  }
}

void drawPieces(Piece piece, int first, int n, int top, int color) {
  for (int k = first; k < first + n; ++k) drawPiece(piece, k, top, color);
}

void startLargeRun(LargeRun& run, std::string_view questionCounts, int lastColumnCaption) {
  auto& v = shared::vars();
  v.RUN_MODE.clear();
  run.exercise = v.EXERCISE_NO;
  drawSevenOrders(run.own);
  run.count = countField(questionCounts, run.exercise);
  const Exercise e = exerciseOf(run.exercise);
  run.caption = e.caption;
  run.level = e.level;
  run.index = e.index;
  run.kind = run.caption <= lastColumnCaption ? RunKind::Column : RunKind::Challenge;
  if (run.exercise == 33) {
    run.kind = RunKind::Timed;
    run.count = kTimedQuestions;
    run.timed.begin();
  }
  v.START_TIME = shared::wholeSeconds();
  if (run.kind != RunKind::Column) v.RUN_MODE = kTimedRunMode;
  shared::RND0(9);
}

Try tryDigitAsked(const LargeRun& run) {
  const LargeForm& form = run.kind == RunKind::Column ? kColumnForm : kGridForm;
  return takeTry(rt::numText(float(run.expected)),
                 [&] { return readCell(form.digitColumn(run.place), form.answerRow()); });
}

void markRightDigit(LargeRun& run) {
  if (run.kind != RunKind::Timed) {
    shared::PIPO0();
    return;
  }
  shared::PI0();
  if (run.place == 2) run.timed.countRight();
}

void endTimedRun(const TimedRun& timed) {
  timed.showTimeUp();
  timed.drawRecordLine(3);
  timed.raiseBest();
  shared::vars().NEXT_ACTION = shared::kTimedRunOver;
}

bool nextQuestionFollows(LargeRun& run, bool givenUp) {
  ++run.number;
  switch (run.kind) {
    case RunKind::Column:
      pf().wait(30);
      if (givenUp) return false;
      if (run.number <= run.count) return true;
      break;
    case RunKind::Challenge:
      if (run.completed < run.count) return true;
      break;
    case RunKind::Timed: return true;
  }
  shared::vars().RESULT = shared::kPassed;
  return false;
}

OrderEntries nextGridEntries(LargeRun& run) {
  pf().randomizeFromClock();
  if (run.number % 9 == 0) drawSevenOrders(run.own);
  return entriesAt(run.own, run.number % 9 + 1);
}

void showGridQuestion(LargeRun& run, int first, int second, const std::string& sign) {
  auto& s = pf().screen();
  s.box(464, 99, 633, 264, 0, kSameAsEdge);
  s.box(464, 99, 633, 264, 1, kNoFill, LineStyle::Dotted);
  run.gridPlace = kQuestionGrid.place(++run.gridCount);
  if (run.gridPlace.startsScreen) s.box(0, 33, 463, 479, 0, kSameAsEdge);
  if (run.kind == RunKind::Timed) run.timed.drawRecordLine(3);
  s.color(7, 0);
  s.locate(run.gridPlace.column, run.gridPlace.row);
  s.printUsing("###" + sign + "###=", {double(first), double(second)});
  drawLargeForm(kGridForm, first, second, sign);
}

void writeGridResult(const TimedGrid::Place& place, int result) {
  auto& s = pf().screen();
  s.color(int(shared::vars().SYMBOL_COLOR));
  s.locate(place.column + 9, place.row);
  s.printUsing("###", {double(result)});
}

}  // namespace sora::units::addsub
