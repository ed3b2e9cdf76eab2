#pragma once
// The drill shell's main program: the start-up once, then the main loop that leads from the table
// of contents through a unit's title entry to the per-unit flow and back.
#include "shell/place.h"

namespace sora::shell {

// Window, input method, font, F1, the unit table, the settings, the sound check and the login.
void STARTUP0();
// Runs the steps from `from` on until a step leads to the end.
void mainLoop(Place from = Place::Menu);

// The kanji or kana labels for the grade page of the chosen unit.
void setLabels();

}  // namespace sora::shell
