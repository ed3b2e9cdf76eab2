#pragma once
// Long division by a one-digit divisor (JYO43): its questions and what each step of a question asks,
// apart from the screen.
#include <vector>

#include "units/kit/exercise.h"

namespace sora::units::jyo43 {

struct Division {
  int dividend = 0;
  int divisor = 0;
  int quotient() const { return dividend / divisor; }
  int remainder() const { return dividend % divisor; }
};

// The written captions work a one-digit (1, 2), two-digit (4, 5) or three-digit (7, 8) quotient;
// captions 3 and 6 split the dividend by place value first.
enum class Family { OneDigit, TwoDigit, ThreeDigit, Split, ByPlace };
Family familyOf(int caption);

// The question of a written caption from the two random numbers it draws (the divisor's and the
// quotient's, each in [0, 1)) and element q of the question order, which gives the remainder
// 1..d-1 in captions 1, 2, 5 and 8. A two-digit dividend stays below 100.
Division writtenQuestion(int caption, double divisorRandom, double quotientRandom, int order);

// Captions 3 and 6 take row `row` (from 1) of their lists; the question order draws among the first
// rowsDrawn() rows only.
Division listRow(int caption, int row);
int rowsDrawn(int caption);

inline constexpr auto questionCount = kit::countTable<" 3 3 4 4 4 5 5 6 3 3 4 4 4 5 5 6 2 3 4 5 3 3 4 5 2 3 4 5 3 3 4 5">;
// The step counter at the top of every question of the exercise.
inline constexpr auto stepStart = kit::countTable<" 4 4 4 4 4 4 4 4 4 4 4 4 7 7 7 7 7 7 7 7 8 8 8 81212121212121212">;

// What a step draws before it asks, by the family's written form.
enum class Drawing {
  Question,        // the first step: the form, the dividend's picture and the frames
  Click,           // a click only
  Nothing,
  FrameHundreds,   // the hundreds to share framed; the line under row 4
  MoveHundreds,    // the hundreds moved into the tall frames
  MiddleFrames,    // the frame of the hundreds taken off; the middle frames
  FrameTens,       // the tens to share framed; the line under row 6
  MoveTens,        // the tens moved into the middle frames
  LowFrames,
  LineRow8,
  FrameTensTwo,    // two-digit form: the tens to share framed; the line under row 4
  MoveTensTwo,
  SharesAt400,
  FrameOnesTwo,    // the ones to share framed; the line under row 6
  Deal,            // the line under row 4; the units dealt into the column frames
  // The reasoning screens, one drawing a step.
  SplitTitle, SplitRest, SplitTens, SplitOnes,
  PlaceHundreds, PlaceHundredsShares, PlaceTens, PlaceTensShares, PlaceOnes, PlaceOnesShares,
};

// One step of a question: the label over the form, what it draws first, the number asked and the
// cell it is typed at (its width in characters); `endsQuestion`: the label is shown and the question
// ends there (a quotient digit 0 with nothing left to work); `last`: the last step asked.
struct WorkStep {
  int counter = 0;
  const char* label = "";
  int labelColor = 7;
  Drawing drawing = Drawing::Nothing;
  int expected = 0;
  int col = 0, row = 0, width = 1;
  bool endsQuestion = false;
  bool last = false;
};

// The steps of a question of the caption, from the step counter's start down.
std::vector<WorkStep> stepsOf(int caption, const Division& q);

}  // namespace sora::units::jyo43
