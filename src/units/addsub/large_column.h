#pragma once
// What the written units of large numbers (KA22, GEN22) share: the seven random orders their digits
// come from, the three-digit column form and the texts about it, the rows of counters for ones, tens
// and hundreds, the question grid of their challenge and timed runs, and the course of a run.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "units/addsub/timed_run.h"
#include "units/addsub/written_common.h"

namespace sora::units::addsub {

// --- Random orders.

// The unit's own four orders of 1..9 beside the shared ORDER_A, ORDER_B and ORDER_C (places 0..10,
// of which 1..9 are drawn).
struct OwnOrders {
  std::array<int16_t, 11> D{}, E{}, F{}, G{};
};

// The seven-order draw: the clock mixed into the random generator, ORDER_A set to 1..9, then six
// exchange passes over it, each driven by the digits of a fresh draw and followed by a copy into the
// next order: ORDER_B, ORDER_C, D, E, F, G.
void drawSevenOrders(OwnOrders& own);

// The entries A..G of the seven orders at one place. Only places 1..9 are drawn; past them every
// entry reads 0.
struct OrderEntries {
  int A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0;
};
OrderEntries entriesAt(const OwnOrders& own, int place);

// --- The column form of three-digit numbers.

// Anchored at a text cell: the numbers right-aligned in 8 cells from anchor column + 2 (rows row and
// row + 1), the sign at (col + 1, row + 1), the line under them, the answer row row + 2 with the
// ones at col + 8, the tens at col + 6 and the hundreds at col + 4.
struct LargeForm {
  int col = 3;
  int row = 5;
  int digitColumn(int place) const { return col + 8 - 2 * place; }  // place 0 ones, 1 tens, 2 hundreds
  int answerRow() const { return row + 2; }
};
void drawLargeForm(const LargeForm& form, int first, int second, const std::string& sign);

// Digit `place` of a result: 0 ones, 1 tens, 2 hundreds.
int digitAt(int value, int place);

// The column form of the exercises, left of the working lines.
inline const LargeForm kColumnForm{3, 5};

// A right digit written again in full width in colour 7 in its cell of the answer row.
void rewriteDigit(const LargeForm& form, int place, int digit);

// The question written across in row 2 ("### ＋ ### "), then the ones to work out first under their
// heading.
void writeLargeQuestionAndOnes(int first, int second, const std::string& sign, int onesFirst,
                               int onesSecond);

// The heading of the tens (place 1) or the hundreds (place 2) in row 2 place + 2, where the hint of
// the column before may still stand: cleared first. Its working line goes in the row below.
void writePlaceHeading(int place);

// --- Counters: slot k (from 1) of a row begins at x = 14 + 34 (k - 1); `top` is the row's top y.

enum class Piece { One, Ten, Hundred };
void drawPiece(Piece piece, int slot, int top, int color);
// A piece whose slot begins at pixel x.
void drawPieceAt(Piece piece, int x, int top, int color);
// Pieces in slots first .. first + n - 1.
void drawPieces(Piece piece, int first, int n, int top, int color);

// --- A run: the column form of the first captions, one question at a time; a challenge of mixed
// questions listed in a grid; or the timed run on the same grid.

enum class RunKind { Column, Challenge, Timed };

// What a run of either unit keeps besides its question.
struct LargeRun {
  enum class Signal { None, NextQuestion };
  int exercise = 0, caption = 0, level = 0, index = 0;
  RunKind kind = RunKind::Column;
  int count = 0, number = 1;
  int step = 0;
  Signal signal = Signal::None;
  int place = 0;  // the digit asked: 0 ones, 1 tens, 2 hundreds
  int expected = 0;
  int gridCount = 0, completed = 0;
  TimedGrid::Place gridPlace{};
  OwnOrders own;
  TimedRun timed;
};

// The run of exercise EXERCISE_NO begins: the seven orders drawn, its questions counted from
// `questionCounts`, captions up to lastColumnCaption on the column form and the others on the grid
// (exercise 33 the timed run), the clock started, and on the grid the countdown shown.
void startLargeRun(LargeRun& run, std::string_view questionCounts, int lastColumnCaption);

// A try at the digit asked, in the column form it is typed in (see takeTry); a question given up
// shows the digit.
Try tryDigitAsked(const LargeRun& run);

// A right digit: the chime; in the timed run a click, and the hundreds count the question.
void markRightDigit(LargeRun& run);

// The end by time of the timed run: "［時間です］", the record line, the best count raised and the
// request for the shell.
void endTimedRun(const TimedRun& timed);

// After a question that was neither broken off nor ended by the time: false when the run is over.
// The column form pauses after each question; a question given up there ends the run, and the last
// question of the column form or of the challenge passes it.
bool nextQuestionFollows(LargeRun& run, bool givenUp);

// --- The question grid of the challenge and timed runs: two columns of ten questions on the left,
// the column form of the current question in a framed area on the right.

inline const TimedGrid kQuestionGrid{2, 15, 2};
inline const LargeForm kGridForm{29, 4};

// The entries of the next grid question: the random generator mixed with the clock, and the seven
// orders drawn anew before every ninth question.
OrderEntries nextGridEntries(LargeRun& run);

// The area of the column form cleared and framed, the question placed in the grid (the grid cleared
// first when it starts a screen), the record line of the timed run, and the question line "###＋###="
// (or with "－") at its place with its column form on the right.
void showGridQuestion(LargeRun& run, int first, int second, const std::string& sign);

// The result written after the question's "=", in the colour of the last try.
void writeGridResult(const TimedGrid::Place& place, int result);

}  // namespace sora::units::addsub
