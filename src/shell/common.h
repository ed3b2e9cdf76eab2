#pragma once
// Small helpers that the shell's screens and steps share.
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace sora::shell {

// The window's canvas, which every screen of the shell draws on.
inline platform::Canvas& screen() { return platform::pf().screen(); }

// Pupil number of everyone mode.
constexpr int kEveryone = 77;
// The exercise number of the timed run.
constexpr int kTimedRun = 33;
// Exercises of a unit, and pupils of a class.
constexpr int kExercises = 32;
constexpr int kClassSize = 49;

inline const std::string kGridMode = "マス計算";

// The setting "08MODE=" asks for trial mode: no login, no prompt for a pupil number.
bool trialMode();
// The current unit is a grid unit.
bool gridUnit();
// The unit offers the timed run.
bool timedRunOffered();
// A number that names a pupil of the logged-in class.
bool pupilOfClass(int pupil);
// Exercise n is passed in the pupil's pass flags; any character but "0", or none, counts as passed.
bool exerciseShownPassed(int n);
// Exercise n is passed ("1"); a missing character counts as open.
bool exercisePassed(int n);

// Text at a cell, in the text colour then in force.
void printAt(int col, int row, std::string_view text);
// The same in text colour c, which stays set.
void printAt(int col, int row, int c, std::string_view text);

// Lines in colour 2 from row `top` down, each over cells cleared first: what the shell says of a file
// it leaves alone. Lines that would run past the screen's last row start higher, so that the last
// stands on it: every line is read. The second waits for a key after them.
void sayLines(int top, const std::vector<std::string>& lines);
void sayUntilAKey(int top, const std::vector<std::string>& lines);

// One round of a read that also takes clicks: the next key, sleeping until it comes, or "" as soon
// as a pointer or F1 handler has run (the caller looks at what it left).
std::string keyOrClick();
// Only the single-byte characters of a key: a double-byte character counts as no key.
std::string singleByte(std::string_view key);

// The text cell of exercise n's cell on the exercise menu (33: the "33" of the timed-run line).
int exerciseCellCol(int n);
int exerciseCellRow(int n);

}  // namespace sora::shell
