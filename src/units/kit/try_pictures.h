#pragma once
// The pictures that the tries at one answer draw over a part of the screen (a box as large as the
// typed value framed over an area, a line at the height it would fill a column to, a level over share
// boxes). Each wrong try's picture stands while the pupil tries again, the next drawn over it; when
// the answer is right they go, the part of the screen is as it stood before the first try, and the
// right try's picture is drawn again alone: what a wrong try drew never stands into the next step as
// if it showed the working.
#include "units/kit/answer_loop.h"

namespace sora::units::kit {

// The cells from (col1, row1) to (col2, row2), corners included, that every picture the tries at
// `answer` draw (its showTyped and markTyped) lies within. The answer's field lies outside them (the
// right try's echo stands), and nothing but the tries draws there while the answer is asked.
struct TryPictureCells {
  int col1 = 0, row1 = 1, col2 = 39, row2 = 14;
};

// `answer` with its tries' pictures taken away at the right answer as above, the right one's drawn
// again; its cue (onRight, the chime when not set) follows.
void rightTryPictureAlone(Answer& answer, TryPictureCells cells);

}  // namespace sora::units::kit
