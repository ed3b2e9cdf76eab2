#pragma once
// The shell's screens and the steps of a pupil's visit that the main loop calls. Screens are
// subroutines without arguments that share the shell's variables (state.h, records/session.h) and
// the shared variables (shared/vars.h).
#include <string>

#include "shell/place.h"

namespace sora::shell {

// --- Start-up and table of contents.
// The grade and class login over the current screen.
void LOGIN0();
// The two-character class field of the login; true on Enter with a class typed, false on the left
// arrow.
bool FIELD0(std::string& entry);
// The table of contents: leaves the chosen slot in UNIT_NO and its page in LEARN_GRADE.
void CONTENTS0();
void CONTENTSPAGE0();
void CONTENTSHEADER0();
void CONTENTSENTRY0(int slot);
void CONTENTSHOVER0(int x, int y);
void CONTENTSCLICK0(int x, int y);

// --- Steps of a visit of a unit; each returns the place to go on at.
// "*START0": the pupil-number screen, or straight on in individual, everyone and trial mode.
Place START0();
// "*IN0NL": the pupil-number field and its codes.
Place askNumberStep();
// The pupil's record, name and extra time, and the diagnosis or grid times of the unit.
Place loadStep();
// The exercise menu, then its prompt until a run starts or the pupil leaves.
Place exerciseMenuStep();
// The run entry, the booking of what it left, the end screen and the pauses (shell/booking.h).
Place runAndBookStep();

// The presets of a run once its exercise is chosen: the clock, RESULT "合", the screen cleared.
Place startRun();

// --- Screens of the visit.
void NUMBER0();
void EXMENU0();
void GRIDCHART0();
// The entry field of the two prompts (keys and pointer); leaves the entry in ANSWER.
void CHOICE0();
// Walks a star to an exercise not yet passed and leaves it in EXERCISE_NO; false, with nothing
// chosen, when every cell is passed.
bool RANDOMPICK0();
// The rename of the pupil (88); false when the wait for the name file, which another machine keeps,
// was given up and the screen said that the name was not changed.
bool RENAME0();
void MARK0();
// The ring of stars: one for each of `passed` exercises and one more.
void STARS0(int passed);
void FINISHED0();
// The pass screen of a run of `seconds`; its ring counts the exercises passed before this run.
void PASS0(float seconds, int passedBefore);
// The not-passed screen of a run of `seconds`.
void FAIL0(float seconds);

}  // namespace sora::shell
