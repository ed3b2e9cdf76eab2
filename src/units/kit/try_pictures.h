#pragma once
// The pictures and marks that the tries at one answer draw over a part of the screen that a later
// step or question draws on or builds on (a box as large as the typed value framed over an area, a
// level over share boxes, a triangle on a number line, an outline over a bar, a bar of a graph).
// Each wrong try's picture stands while the pupil tries again, the next drawn over it; when the
// answer is right they go, the part of the screen is as it stood before the first try drew there,
// and the right try's picture is drawn again alone, in the colour it was typed in; given up, they go
// before the answer is shown: what a wrong try drew never stands into the next step as if it showed
// the working.
#include <functional>

#include "units/kit/answer_loop.h"

namespace sora::units::kit {

// The cells from (col1, row1) to (col2, row2), corners included, that every picture the tries at
// `answer` draw (its showTyped and markTyped) lies within, their texts too. The answer's field lies
// outside them (the right try's echo stands), and nothing but the tries draws there while the
// answer is asked.
struct TryPictureCells {
  int col1 = 0, row1 = 1, col2 = 39, row2 = 14;
};
// Their pixels: the room a picture of a try is cut to.
Room roomOf(TryPictureCells cells);

// `answer` with its tries' pictures taken away at the right answer as above, the right one's drawn
// again; its cue (onRight, the chime when not set) follows.
void rightTryPictureAlone(Answer& answer, TryPictureCells cells);
// The same over the strip of pixels from (x1, y1) to (x2, y2), where the marks draw over the step's
// picture and no text of theirs (a strip that shares its cells with the step's words).
void rightTryPictureAlone(Answer& answer, int x1, int y1, int x2, int y2);

}  // namespace sora::units::kit
