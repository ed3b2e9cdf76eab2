#pragma once
// The one-key fraction entries of the grade-4 and grade-5 units: a fraction (or a mixed number)
// typed a key at a time, each key one digit standing at its own cell, in stages (the whole part,
// the denominator, the numerator, in the order a unit asks for them); after the last digit Enter
// or the space bar hands the entry in. The cursor "_" stands at the cell of the stage that waits.
//
// What tells one unit's entry from another's is a KeyEntry of data: its stages with their cells,
// and what a zero, a key that is no digit and Esc do at each stage and at the hand-in. The key
// rule pressEntryKey() is a plain function of the entry's state and one key (kit/key_input.h), so that
// tests drive it without a screen; showEntry() draws a state.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "units/fractions/fraction_editor.h"
#include "units/kit/fraction.h"
#include "units/kit/key_input.h"

namespace sora::units::fractions {

// What a stage's digit stands for in the value.
enum class Part { Whole, Numerator, Denominator };

// What a key does to the entry.
enum class Then {
  Take,      // the digit is taken and the next stage waits
  Stay,      // nothing: the stage waits for its key again
  Back,      // to the stage before, whose digit is typed again (also a stage the entry started past)
  Restart,   // the entry starts afresh: every digit dropped, at its starting stage
  BreakOff,  // the run is broken off
};

struct KeyStage {
  Part part = Part::Numerator;
  Cell at;         // where its digit stands, and the cursor while it waits
  int margin = 0;  // the cells erased on either side of it
  Then zero = Then::Take;    // the key "0"
  Then other = Then::Stay;   // a key that is no digit
  Then esc = Then::BreakOff;
};

struct KeyEntry {
  std::vector<KeyStage> stages;  // at most three
  int start = 0;                 // the stage the entry starts at (past a part not asked)
  // At the hand-in, once every digit is typed: a key but Enter and the space bar, and Esc.
  Then handInOther = Then::Restart;
  Then handInEsc = Then::BreakOff;
};

struct KeyEntryState {
  int stage = 0;  // the stage that waits; stages.size() when the entry waits for its hand-in
  std::array<int, 3> digits{-1, -1, -1};  // by stage; -1 not typed
  bool operator==(const KeyEntryState&) const = default;
};

// The state an entry starts in (and starts again in).
KeyEntryState startOf(const KeyEntry& entry);

// What one key does.
kit::Keyed<KeyEntryState> pressEntryKey(const KeyEntry& entry, const KeyEntryState& state,
                                   const std::string& key);

// The digit typed for a part; a whole part not typed is 0, any other part not typed is none.
std::optional<int> digitOf(const KeyEntry& entry, const KeyEntryState& state, Part part);
// The value handed in: whole + numerator / denominator; none for a denominator of 0.
std::optional<kit::Fraction> valueOf(const KeyEntry& entry, const KeyEntryState& state);

// Draws a state in the current text colour: each stage's cells erased, then its digit if typed or
// the cursor if it waits.
void showEntry(const KeyEntry& entry, const KeyEntryState& state);

// Reads one entry at the keyboard from its start, drawing each change; `also` is drawn after it (a
// picture that follows a digit). True when handed in, false when broken off (Esc left in ANSWER).
using EntryChange = std::function<void(const KeyEntryState& before, const KeyEntryState& after)>;
bool readKeyEntry(const KeyEntry& entry, KeyEntryState& state, const EntryChange& also = {});

// A fraction as typed into the entry: "w n/d" with its whole part where the entry asks for one
// (n/d the rest), else "n/d", as the fraction is written.
std::string writtenIn(const KeyEntry& entry, const kit::Fraction& value);

// readKeyEntry as a kit input. Its place is the entry's cells, erased whatever the give-up shows
// (digits at cells of their own show no one text). Its keys type a value a digit a stage and hand
// it in: a fraction written "n/d" or "w n/d" with those digits, else a number with any digits worth
// it; none where no digits of the stages make it.
kit::Input keyEntryInput(const KeyEntry& entry, KeyEntryState& state, EntryChange also = {});

}  // namespace sora::units::fractions
