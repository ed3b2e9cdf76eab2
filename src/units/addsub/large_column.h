#pragma once
// What the written units of large numbers (KA22, GEN22) share: the seven random orders their digits
// come from, the three-digit column form and the texts about it, the rows of counters for ones, tens
// and hundreds, the question grid of their challenge and timed runs, and the course of a run.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "units/addsub/written_common.h"
#include "units/kit/column_form.h"
#include "units/kit/drill.h"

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

using kit::LargeForm;

// The column form of the exercises, left of the working lines.
inline const LargeForm kColumnForm{3, 5};

// The question written across in row 2 ("### ＋ ### "), then the ones to work out first under their
// heading.
void writeLargeQuestionAndOnes(int first, int second, const std::string& sign, int onesFirst,
                               int onesSecond);

// The heading of the tens (place 1) or the hundreds (place 2) in row 2 place + 2, where the hint of
// the column before may still stand: cleared first. Its working line goes in the row below.
void writePlaceHeading(int place);

// --- Counters: slot k (from 1) of a row begins at x = 12 + 33 (k - 1); `top` is the row's top y.
// A column's pieces with the one carried in, or a borrowed ten beside a minuend of nine, take 19
// slots, and a frame round the slots of a typed digit may reach the 19th too: 33 pixels a slot keep
// them all within the window.

inline constexpr int kSlotPitch = 33;
inline constexpr int slotX(int slot) { return 12 + kSlotPitch * (slot - 1); }

enum class Piece { One, Ten, Hundred };
void drawPiece(Piece piece, int slot, int top, int color);
// A piece whose slot begins at pixel x.
void drawPieceAt(Piece piece, int x, int top, int color);
// Pieces in slots first .. first + n - 1.
void drawPieces(Piece piece, int first, int n, int top, int color);

// --- A run: the column form of the first captions, one question at a time; a challenge of mixed
// questions listed in a grid; or the timed run on the same grid.

enum class RunKind { Column, Challenge, Timed };

// The question grid of the challenge and timed runs: two columns of ten questions on the left, the
// column form of the current question in a framed area on the right.
inline const kit::TimedGrid kQuestionGrid{2, 15, 2};
inline const LargeForm kGridForm{29, 4};


// What the runs of either unit share besides their question: the orders, the digit asked and the
// question grid. A question of the grid asks its three digits from the ones up; the hundreds
// complete it.
class LargeDrill : public kit::Drill {
public:
  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  int index() const { return exercise().index; }

  RunKind kind = RunKind::Column;
  int place = 0;  // the digit asked: 0 ones, 1 tens, 2 hundreds
  int expected = 0;
  int gridCount = 0, completed = 0;
  kit::TimedGrid::Place gridPlace{};
  OwnOrders own;

  // The tens (place 1) or the hundreds (place 2) begun on the column form: the heading, the working
  // line of the column before written again as its step wrote it, without the hint of a forgotten
  // carry or borrow ("+ 1") that a wrong try of that column wrote after it, and the column's own
  // working line.
  void writeColumnTexts(int place) const;
  // The working line of a column as its step writes it, in row 2 place + 3 from column 20.
  virtual void writeLineOf(int place) const = 0;

protected:
  // The run of exercise EXERCISE_NO begins: the seven orders drawn, its questions counted from
  // `questionCount`, captions up to lastColumnCaption on the column form (in `columnSteps` steps)
  // and the others on the grid (exercise 33 the timed run), and on the grid the countdown.
  void setUpLarge(int (*questionCount)(int exercise), int lastColumnCaption, int columnSteps);

  // The digit asked, tried in the column form it is typed in; a question given up shows the digit.
  // A right digit sounds the chime (in the timed run a click); on the grid the hundreds complete the
  // question: its result written after it.
  kit::Answer digitAnswer();
  // The result of the question, written in the grid when it is completed.
  virtual int result() const = 0;


  // The column form pauses after each question; the challenge lasts until its count of questions
  // is completed.
  void afterQuestion(kit::Outcome outcome) override;
  bool goesOn() const override;
  // The end by time of the timed run: "［時間です］", the record line, the best count raised and the
  // request for the shell.
  void finishTimedRun(bool byTime) override;

  // The entries of the next grid question: the random generator mixed with the clock, and the
  // seven orders drawn anew before every ninth question.
  OrderEntries nextGridEntries();
  // The area of the column form cleared and framed, the question placed in the grid (the grid
  // cleared first when it starts a screen), the record line of the timed run, and the question line
  // "###＋###=" (or with "－") at its place with its column form on the right.
  void showGridQuestion(int first, int second, const std::string& sign);

  // The grid's steps: the entries of a new question, then its tens and hundreds.
  static constexpr int kGridSteps = 3;
};

// The result of a grid question written after the question's "=", in the colour of the last try.
void writeGridResult(const kit::TimedGrid::Place& place, int result);

}  // namespace sora::units::addsub
