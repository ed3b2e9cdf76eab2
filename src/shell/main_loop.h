#pragma once
// The drill shell's main program: the start-up once, then the main loop that leads from the table
// of contents through a unit's title entry to the per-unit flow and back.
namespace sora::shell {

// Places of the main loop that a step goes on at.
enum class Place {
  Menu,           // "*MENU0": the table of contents, or the last unit directly with "目次無"
  ContentsClear,  // the window cleared, then the table of contents
  Contents,       // the table of contents
  Row,            // the chosen slot of the unit table: empty slot, title entry, labels
  Start,          // "*START0": the pupil-number screen, or the menu at once in the modes without it
  AskNumber,      // "*IN0NL": the pupil-number field alone
  Load,           // the pupil's records of the unit
  ExerciseMenu,   // the exercise menu and its prompt
  Run,            // the run entry and the booking of what it left
  End,
};

// Window, input method, font, F1, the unit table, the settings, the sound check and the login.
void STARTUP0();
// Runs the steps from `from` on until a step leads to the end.
void mainLoop(Place from = Place::Menu);

// The kanji or kana labels for the grade page of the chosen unit.
void setLabels();

}  // namespace sora::shell
