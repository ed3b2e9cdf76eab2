#pragma once
// The run of the length units (NAGASA21, NAGASA22). Every question draws a tape over a ruler and
// asks one number after another; each try clears its answer cell first, is outlined on the ruler
// where the caption says so, and a right one is marked with the shared chime. The misses of all
// the steps of a question count together. A step may end the question at once ("TUGI") or pass
// without an answer ("JUMP"). A right answer on the question's last step is followed by a pause,
// and so is every question.
#include <functional>
#include <string>

#include "platform/surface.h"
#include "units/kit/drill.h"
#include "units/measurement/rulers.h"

namespace sora::units::length {

// Where a step's answer is typed: the cell, the bytes the pupil may type, the unit label after it.
struct AnswerCell {
  int col = 0;
  int row = 0;
  int width = 2;
  std::string label;
};

// Two units of length, `per` of the smaller making one of the larger, as the questions write them.
struct Units {
  int per;
  const char* larger;
  const char* smaller;
};

class LengthDrill : public kit::Drill {
protected:
  // Whether a step that ends or passes without an answer clears the last answer cell too
  // (NAGASA22 does, NAGASA21 not).
  explicit LengthDrill(bool markersClearCell) : markersClearCell_(markersClearCell) {}

  // The run's start: the question and step counts, HINT_MODE 0, the orders, a black screen.
  void setUpRun(int questions, int steps);
  // A question's start: the message area and the right/wrong box cleared; `reseed` mixes the clock
  // into the random generator's state, so that each question is drawn anew.
  static void startQuestion(bool reseed);

  // The step asks `right` at `cell`; `outline` draws each try's typed length (none when empty), for
  // a try that is a number: "2*", told "もういちど", outlines no length of 2.
  kit::Step ask(int right, const AnswerCell& cell, std::function<void(double typed)> outline = {});
  // A question's screen begins: the pixel rows `top` to `bottom` and `cells` of the prompt's row 2
  // from column `col` cleared, then the frame and the header.
  void openQuestion(int top, int bottom, int col, int cells);
  // A second step that asks the rest in the smaller unit: `prompt` takes the first step's place at
  // (col, 2) over `erased` cells, and each try is outlined on from the first step's right answer,
  // `scale` px a unit.
  kit::Step askRest(int right, int col, int erased, const std::string& prompt, const AnswerCell& cell,
                    double scale);
  // The second step of a conversion whose first step asked how many of the larger of `units`
  // `length` (in the smaller) makes: the question line is written anew up to the larger unit typed,
  // as "127mmは なんcmなんmm?", the length right-aligned in three places at column 4, and asks the
  // rest at `cell`. Asked "なんミリ?" after "127 mmは", the line would want 127, not what is left
  // after the centimetres; the longer question takes the blanks of the first step's line, so that a
  // blank cell still stands before the answer typed.
  kit::Step askRestOf(int length, const Units& units, const AnswerCell& cell, double scale);
  // Which of two lengths is longer, `a` and `a + d` in the smaller of `units`: the longer stands
  // first where a is even; the first is written in the smaller unit and the second in both where d
  // is odd, the other way round where it is even; both at (4,4). One of two is right, so the hints
  // are "もういちど" (HINT_MODE 1).
  kit::Step askLonger(int a, int d, const Units& units, const AnswerCell& cell);
  // "TUGI": the question ends here without the steps left.
  kit::Step endHere();
  // "JUMP": the step passes without an answer and the next one follows.
  kit::Step passOn();

  // The misses a question allows before it is given up (2, or 1 where one of two is right).
  void setMissesAllowed(int n) { missesAllowed_ = n; }
  // How many cells each try clears at its answer cell.
  void setClearedCells(int n) { clearedCells_ = n; }

  // The outline width of the first step's right answer, where a second step's outline goes on.
  double firstWidth = 0;

private:
  void afterQuestion(kit::Outcome outcome) override;
  void clearCell() const;

  bool markersClearCell_;
  int clearedCells_ = 5;
  int missesAllowed_ = 2;
  AnswerCell cell_;
};

// A length drawn at random: INT(r x range) + from for a draw r in [0, 1).
int drawnLength(const std::function<double()>& draw, int range, int from);

// How a try's typed length is outlined: from the ruler's zero x0 on row y, `scale` px a unit, after
// `from` px of a first step's right answer; `darker` takes colour SYMBOL_COLOR x 2 instead.
struct Outline {
  int x0 = rulers::kZeroX;
  int y = 280;
  double scale = 1;
  double from = 0;
  platform::LineStyle style = platform::LineStyle::Solid;
  bool darker = false;
};
std::function<void(double typed)> outlineOf(const Outline& outline);

// A value 0..99 in full-width digits with its ones digit at column x of row y and its tens digit
// (if any) two columns to the left, in the text colour in force.
void columnDigits(int value, int x, int y);

}  // namespace sora::units::length
