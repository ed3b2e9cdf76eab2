#pragma once
// The timed run of the two-digit written units (KA21, GEN21): the questions answered stand in a grid
// on the left; the current one is worked in a small column form in a panel on the right, the ones
// first, then the tens.
#include <string>

#include "units/addsub/column_form.h"
#include "units/kit/answer_loop.h"
#include "units/kit/timed_run.h"

namespace sora::units::addsub {

// Three blocks of ten questions left of the panel.
inline const kit::TimedGrid kTimedGrid{3, 10, 2};

// A unit's panel: its column form and the sizes of the dotted frame at (464, 95) and of the inside
// cleared from (465, 96) before each question.
struct TimedPanel {
  ColumnForm form;
  int frameWidth = 0, frameHeight = 0;
  int clearWidth = 0, clearHeight = 0;
  int recordCells = 3;  // cleared for the count of the record line
};

// The three orders are drawn anew before every ninth question; a question takes its entries at
// `place` in them and a kind 1..8 at random.
struct TimedDraw {
  int place = 0, kind = 0;
};
TimedDraw drawTimedQuestion(int number);

// The next question: the panel framed, its place in the grid taken (the grid cleared when it starts
// a screen), the record line, and the question written at its place ("##＋##=") and in the panel's
// cleared column form. Returns the place.
kit::TimedGrid::Place showTimedQuestion(const TimedPanel& panel, kit::TimedRun& timed, int first, int second);

// The place asked ("１のｸﾗｲの") over " こたえ", from text row `row` of the panel.
void writeTimedPrompt(int row, int color, const std::string& place);

// The answer typed, written after the question's "=" in the grid and its tens in the column form, in
// the colour of the try.
void writeTimedResult(const ColumnForm& form, const kit::TimedGrid::Place& place, int ones, int tens);

// A digit asked in the timed run: a right one clicks, and right tens complete the question with
// writeTimedResult.
void completeOnRight(kit::Answer& answer, bool tensAsked, const ColumnForm& form,
                     const kit::TimedGrid::Place& place, int ones, int tens);

}  // namespace sora::units::addsub
