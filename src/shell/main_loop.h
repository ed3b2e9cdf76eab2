#pragma once
// The drill shell's main program: the start-up once, then the main loop that leads from the table
// of contents through a unit's title entry to the per-unit flow and back.
#include "shell/place.h"

namespace sora::shell {

// Window, input method, font, F1, the unit table, the settings, the sound check and the login.
void STARTUP0();
// Where the records folder lies on a mount whose file locks stay on this machine (FUSE: smbnetfs,
// gvfs; files::locksStayOnThisMachine), the start says so until a key, before anything is booked: the
// machines of a room that share the folder so do not see one another's locks, and records can be lost
// (README). One machine alone may keep its records there.
void sayIfLocksStayHere();
// Runs the steps from `from` on until a step leads to the end.
void mainLoop(Place from = Place::Menu);

// The kanji or kana labels for the grade page of the chosen unit.
void setLabels();

}  // namespace sora::shell
