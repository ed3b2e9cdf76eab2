#pragma once
// The marks that the tries at an answer draw at their values over a strip of the step's picture (a
// triangle on a number line, an outline over a bar, an arrow under an axis, a bar of a graph). A
// wrong try's mark tells the pupil where his try went while he tries again; once the answer is
// right only the right one stands, beside the steps and questions that build on it.
#include "units/kit/answer_loop.h"

namespace sora::units::kit {

// The strip from (x1, y1) to (x2, y2), where `answer.showTyped` and `markTyped` draw, is kept as it
// stands before the answer's first mark; as the answer is right it is drawn back, which takes the
// marks of the wrong tries away and leaves what the step drew there, and the right try's marks are
// drawn again, before the cue (`onRight`, the chime where none is set).
void wrongMarksGoAtTheRight(Answer& answer, int x1, int y1, int x2, int y2);

}  // namespace sora::units::kit
