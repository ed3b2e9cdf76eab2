#pragma once
// What the written units of large numbers (KA22, GEN22) share: the seven random orders their digits
// come from, the three-digit column form, the rows of counters for ones, tens and hundreds, and the
// question grid of their challenge and timed runs.
#include <array>
#include <cstdint>
#include <string>

#include "units/addsub/timed_run.h"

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

// A digit written again in full width in its cell of the answer row.
void rewriteDigit(const LargeForm& form, int place, int digit);

// --- Counters: slot k (from 1) of a row begins at x = 14 + 34 (k - 1); `top` is the row's top y.

enum class Piece { One, Ten, Hundred };
void drawPiece(Piece piece, int slot, int top, int color);
// A piece whose slot begins at pixel x.
void drawPieceAt(Piece piece, int x, int top, int color);
// Pieces in slots first .. first + n - 1.
void drawPieces(Piece piece, int first, int n, int top, int color);

// --- The question grid of the challenge and timed runs: two columns of ten questions on the left,
// the column form of the current question in a framed area on the right.

inline const TimedGrid kQuestionGrid{2, 15, 2};
inline const LargeForm kGridForm{29, 4};

// Clears and frames the area of the column form, places question g in the grid (clearing the grid
// first when it starts a screen) and returns its place.
TimedGrid::Place placeGridQuestion(int g);

// The question line "###＋###=" (or with "－") at its grid place and its column form on the right.
void drawGridQuestion(const TimedGrid::Place& place, int first, int second, const std::string& sign);

// The result written after the question's "=", in the colour of the last try.
void writeGridResult(const TimedGrid::Place& place, int result);

}  // namespace sora::units::addsub
