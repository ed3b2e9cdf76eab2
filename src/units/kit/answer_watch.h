#pragma once
// A loop of its own that takes its answers as the kit's answer loop does (the grid's cells) lets
// the loop's watcher (watchAnswers, the test that plays every unit) see the same moments.
#include "units/kit/answer_loop.h"

namespace sora::units::kit {

void tellWatcher(AnswerMoment moment, const Answer& answer);

}  // namespace sora::units::kit
