#pragma once
// The shell's screens that the main loop calls.
#include "shell/main_loop.h"

namespace sora::shell {

// The grade and class login.
void LOGIN0();
// The table of contents: leaves the chosen slot in UNIT_NO and its page in LEARN_GRADE.
void CONTENTS0();
// "*START0": the pupil-number prompt, the exercise prompt and the runs of the current unit; returns
// the place of the main loop to go on at.
Place START0();

}  // namespace sora::shell
