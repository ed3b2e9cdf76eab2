#pragma once
// The places of the main loop: every step of a visit returns the place the loop goes on at.
namespace sora::shell {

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

}  // namespace sora::shell
