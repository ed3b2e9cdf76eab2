/*
 * Draws the digit orders for the large written units, paints their texts and counters, and carries
 * a run through its digits. setUpLarge must come first, because the run kind it settles decides
 * which column form a digit is typed in, what a right digit does and when the run ends. On the
 * grid, showGridQuestion stores the question's place, and digitAnswer later uses it to write the
 * result there.
 */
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
#include "units/kit/erase.h"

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

// One draw's text gives a digit for each place i, and digit % 9 + 1 is the place exchanged with
// it: 4 gives place 5, while 0 and 9 both give place 1. As entries are only swapped, the order
// keeps each of 1..9 exactly once.
void exchangePass(std::array<int16_t, 101>& order) {
  const std::string text = rt::drawText(pf().rnd());
  for (int i = 1; i <= kDrawn; ++i) std::swap(order[size_t(i)], order[size_t(digitOf(text, i) % kDrawn + 1)]);
}

// Copies places 1..9 only; place 0 and those past 9 keep what they held.
template <size_t N>
void copyDrawn(const std::array<int16_t, 101>& from, std::array<int16_t, N>& to) {
  std::copy(from.begin() + 1, from.begin() + kDrawn + 1, to.begin() + 1);
}

int entry(const std::array<int16_t, 101>& order, int place) { return order[size_t(place)]; }
int entry(const std::array<int16_t, 11>& order, int place) { return order[size_t(place)]; }

constexpr const char* kPlaceHeadings[3] = {"一のくらいのこたえ", "十のくらいのこたえ", "百のくらいのこたえ"};

}  // namespace

// The passes build on each other: ORDER_A is never reset between them, and each copy keeps the
// state reached so far. ORDER_A itself therefore ends with the same entries as G.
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
  // The unit's own orders have just 11 places, so the range is checked before they are read.
  if (place < 1 || place > kDrawn) return {};
  const auto& v = shared::vars();
  return {entry(v.ORDER_A, place), entry(v.ORDER_B, place), entry(v.ORDER_C, place),
          entry(own.D, place),     entry(own.E, place),     entry(own.F, place),
          entry(own.G, place)};
}

void writeLargeQuestionAndOnes(int first, int second, const std::string& sign, int onesFirst,
                               int onesSecond) {
  auto& s = pf().screen();
  s.locate(3, 2);
  s.color(4);
  s.printUsing("### ", {double(first)});
  s.color(5);
  s.printUsing(sign + " ### ", {double(second)});
  kit::printAt(18, 2, 7, kPlaceHeadings[0]);
  writeOnesSum(20, 3, onesFirst, halfWidthSign(sign), onesSecond);
}

void writePlaceHeading(int place) {
  const int row = 2 * place + 2;
  kit::eraseCells(18, row, 22);
  kit::printAt(18, row, 7, kPlaceHeadings[place]);
}

void drawPiece(Piece piece, int slot, int top, int color) {
  drawPieceAt(piece, slotX(slot), top, color);
}

void drawPieceAt(Piece piece, int x, int top, int color) {
  auto& s = pf().screen();
  switch (piece) {
    // The disc of radius 14 spans x + 1 to x + 29, centred in the same 30 pixel width as the
    // blocks.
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

void LargeDrill::setUpLarge(int (*questionCount)(int exercise), int lastColumnCaption,
                            int columnSteps) {
  drawSevenOrders(own);
  setQuestionCount(questionCount(exercise().number));
  kind = caption() <= lastColumnCaption ? RunKind::Column : RunKind::Challenge;
  setSteps(columnSteps);
  if (kind == RunKind::Challenge) setStop(kit::Stop::OnTimeLimit);
  if (timedRun()) {
    // Comes after the choice by caption, so that exercise 33 is the timed run whatever that choice
    // was.
    kind = RunKind::Timed;
    setQuestionCount(kTimedQuestions);
  }
  if (kind != RunKind::Column) {
    setSteps(kGridSteps);
    shared::vars().RUN_MODE = kit::kTimedRunMode;
  }
  // Draws the shared orders once more; D to G keep their entries from drawSevenOrders.
  shared::RND0(9);
}

kit::Answer LargeDrill::digitAnswer() {
  const LargeForm& form = kind == RunKind::Column ? kColumnForm : kGridForm;
  kit::Answer answer = kit::answerOf(expected);
  answer.read = kit::oneKeyField(form.digitColumn(place), form.answerRow());
  if (kind == RunKind::Column) return answer;
  // Fixed when the answer is made, from the place the step has set; gridPlace and result() are
  // read only when the right digit comes. The handler holds `this`, so the drill must outlive the
  // answer.
  const bool completes = place == 2;
  answer.marks.onRight = [this, completes] {
    kind == RunKind::Timed ? shared::PI0() : shared::PIPO0();
    if (!completes) return;
    writeGridResult(gridPlace, result());
    // Only right hundreds count here, so a question given up leaves the challenge one short and
    // goesOn asks for another.
    ++completed;
  };
  return answer;
}

void LargeDrill::writeColumnTexts(int place) const {
  writePlaceHeading(place);
  // At the hundreds this clears row 5, the working line of the tens, and writes it again; at the
  // tens the ones' line stays untouched.
  if (place >= 2) {
    kit::eraseCells(20, 2 * place + 1, 20);
    writeLineOf(place - 1);
  }
  writeLineOf(place);
}

void LargeDrill::afterQuestion(kit::Outcome) {
  if (kind == RunKind::Column) pf().wait(30);
}

bool LargeDrill::goesOn() const {
  if (kind == RunKind::Challenge) return completed < count();
  return kit::Drill::goesOn();
}

void LargeDrill::finishTimedRun(bool byTime) {
  if (byTime) timed.showTimeUp();
  timed.drawRecordLine(3);
  kit::endTimedRun(kit::TimedEnd::AlwaysSave, timed.count());
}

OrderEntries LargeDrill::nextGridEntries() {
  pf().randomizeFromClock();
  // Redrawn before the entries are read: question 9 takes place 1 of the new orders, question 10
  // place 2, question 17 place 9.
  if (number() % 9 == 0) drawSevenOrders(own);
  return entriesAt(own, number() % 9 + 1);
}

void LargeDrill::showGridQuestion(int first, int second, const std::string& sign) {
  auto& s = pf().screen();
  // Clearing and frame share one rectangle, so the frame has to be drawn second.
  s.box(464, 99, 633, 264, 0, kSameAsEdge);
  s.box(464, 99, 633, 264, 1, kNoFill, LineStyle::Dotted);
  // Each call moves on to the next place, so call this once per question.
  gridPlace = kQuestionGrid.place(++gridCount);
  // Stops at x = 463, one pixel short of the panel, whose new frame is already drawn.
  if (gridPlace.startsScreen) s.box(0, 33, 463, 479, 0, kSameAsEdge);
  if (kind == RunKind::Timed) timed.drawRecordLine(3);
  s.color(7, 0);
  s.locate(gridPlace.column, gridPlace.row);
  s.printUsing("###" + sign + "###=", {double(first), double(second)});
  drawLargeForm(kGridForm, first, second, sign);
}

void writeGridResult(const kit::TimedGrid::Place& place, int result) {
  auto& s = pf().screen();
  s.color(int(shared::vars().SYMBOL_COLOR));
  // "###＋###=" fills 3 + 2 + 3 + 1 = 9 columns.
  s.locate(place.column + 9, place.row);
  s.printUsing("###", {double(result)});
}

}  // namespace sora::units::addsub
