/*
 * Reads a fraction typed one digit at a time, each digit going to the next stage of a KeyEntry.
 * The state holds the current stage and one digit per stage, -1 meaning not typed. A stage number
 * equal to the number of stages means that all digits are in and the entry waits to be handed in.
 * The key rule pressEntryKey() touches no screen: readKeyEntry() runs it at the keyboard and
 * redraws through showEntry(), while keyEntryInput() runs it on trial digits to find the keys that
 * give a wanted value.
 */
#include "units/fractions/key_entry.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "platform/keys.h"
#include "platform/platform.h"
#include "units/kit/erase.h"

namespace sora::units::fractions {

namespace {

namespace k = platform::key;
using kit::KeyAct;

bool isDigit(const std::string& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

// Carries out what a stage, or the finished entry, prescribes for a key that is not taken as a
// digit. Take does nothing here, just like Stay, because the caller stores digits itself.
kit::Keyed<KeyEntryState> apply(const KeyEntry& entry, KeyEntryState state, Then then) {
  switch (then) {
    case Then::Take:  // a digit is taken where it is typed
    case Then::Stay: return {state, KeyAct::None};
    case Then::Back:
      // From the finished entry this returns to the last stage: with three stages, 3 becomes 2 and
      // the third digit is cleared. The lower limit is stage 0, so Back can reach a stage before
      // entry.start.
      state.stage = std::max(state.stage - 1, 0);
      for (size_t i = size_t(state.stage); i < state.digits.size(); ++i) state.digits[i] = -1;
      return {state, KeyAct::Changed};
    case Then::Restart: return {startOf(entry), KeyAct::Changed};
    case Then::BreakOff: return {state, KeyAct::BrokenOff};
  }
  return {state, KeyAct::None};
}

}  // namespace

KeyEntryState startOf(const KeyEntry& entry) { return {entry.start, {-1, -1, -1}}; }

kit::Keyed<KeyEntryState> pressEntryKey(const KeyEntry& entry, const KeyEntryState& state,
                                        const std::string& key) {
  // Only here do Enter and the space bar hand the entry in; at an unfinished stage they fall under
  // that stage's rule for other keys. The return also keeps the index into the stages below in
  // range.
  if (state.stage >= int(entry.stages.size())) {
    if (key == k::kEnterStr || key == " ") return {state, KeyAct::HandedIn};
    return apply(entry, state, key == k::kEscStr ? entry.handInEsc : entry.handInOther);
  }
  const KeyStage& stage = entry.stages[size_t(state.stage)];
  if (key == k::kEscStr) return apply(entry, state, stage.esc);
  if (!isDigit(key)) return apply(entry, state, stage.other);
  if (key == "0" && stage.zero != Then::Take) return apply(entry, state, stage.zero);
  KeyEntryState next = state;
  next.digits[size_t(state.stage)] = key[0] - '0';
  ++next.stage;
  return {next, KeyAct::Changed};
}

// A whole part that was not typed counts as 0, so an entry without one still has a value; a
// missing numerator or denominator gives none.
std::optional<int> digitOf(const KeyEntry& entry, const KeyEntryState& state, Part part) {
  for (size_t i = 0; i < entry.stages.size(); ++i)
    if (entry.stages[i].part == part && state.digits[i] >= 0) return state.digits[i];
  if (part == Part::Whole) return 0;
  return std::nullopt;
}

std::optional<kit::Fraction> valueOf(const KeyEntry& entry, const KeyEntryState& state) {
  const std::optional<int> whole = digitOf(entry, state, Part::Whole);
  const std::optional<int> numerator = digitOf(entry, state, Part::Numerator);
  const std::optional<int> denominator = digitOf(entry, state, Part::Denominator);
  if (!numerator || !denominator) return std::nullopt;
  const std::optional<kit::Fraction> part = kit::Fraction::of(*numerator, *denominator);
  if (!part) return std::nullopt;
  return kit::add(kit::Fraction(*whole), *part);
}

void showEntry(const KeyEntry& entry, const KeyEntryState& state) {
  auto& s = platform::pf().screen();
  for (size_t i = 0; i < entry.stages.size(); ++i) {
    const KeyStage& stage = entry.stages[i];
    // The margin is cleared on both sides of the digit: at column 10 with margin 1, columns 9 to
    // 11. Stages after the current one are left blank, which removes digits that Back or Restart
    // dropped.
    kit::eraseCells(stage.at.col - stage.margin, stage.at.row, 1 + 2 * stage.margin);
    s.locate(stage.at.col, stage.at.row);
    if (int(i) == state.stage)
      s.print("_");
    else if (int(i) < state.stage && state.digits[i] >= 0)
      s.print(std::to_string(state.digits[i]));
  }
}

bool readKeyEntry(const KeyEntry& entry, KeyEntryState& state, const EntryChange& also) {
  state = startOf(entry);
  showEntry(entry, state);
  const auto press = [&entry](const KeyEntryState& st, const std::string& key) {
    return pressEntryKey(entry, st, key);
  };
  return kit::readKeys(state, press, [&](const KeyEntryState& before, const KeyEntryState& after) {
    showEntry(entry, after);
    if (also) also(before, after);
  });
}

namespace {

// The digits of a fraction as written, "n/d" or "w n/d", by part; none for another text.
std::optional<std::array<int, 3>> writtenDigits(const std::string& value) {
  // Without a blank, find gives npos, which is greater than any slash position, so the whole part
  // becomes "0". "1 3/4" gives 1, 3, 4 and "3/4" gives 0, 3, 4, while "12/5" gives none because
  // each part must be one digit.
  const size_t slash = value.find('/'), blank = value.find(' ');
  if (slash == std::string::npos) return std::nullopt;
  const std::string whole = blank < slash ? value.substr(0, blank) : "0";
  const std::string numerator = value.substr(blank < slash ? blank + 1 : 0, slash - (blank < slash ? blank + 1 : 0));
  const std::string denominator = value.substr(slash + 1);
  std::array<int, 3> digits{};
  int k = 0;
  for (const std::string& part : {whole, numerator, denominator}) {
    if (part.size() != 1 || !isDigit(part)) return std::nullopt;
    digits[size_t(k++)] = part[0] - '0';
  }
  return digits;
}

// The keys that type `digits` (whole, numerator, denominator) into the stages from the entry's
// start and hand it in, and the state they hand in; none where the entry does not take them so.
std::optional<std::pair<std::string, KeyEntryState>> keysOf(const KeyEntry& entry, const std::array<int, 3>& digits) {
  KeyEntryState state = startOf(entry);
  std::string keys;
  for (size_t i = size_t(entry.start); i < entry.stages.size(); ++i) {
    // The digit is picked by the stage's part, so the stages may ask for the parts in any order.
    const std::string key(1, char('0' + digits[size_t(entry.stages[i].part)]));
    const kit::Keyed<KeyEntryState> next = pressEntryKey(entry, state, key);
    // Both tests are needed: a refused 0 may change nothing, but under Back or Restart it reports
    // Changed without moving on to the next stage.
    if (next.act != KeyAct::Changed || next.state.stage != int(i) + 1) return std::nullopt;
    state = next.state;
    keys += key;
  }
  if (pressEntryKey(entry, state, k::kEnterStr).act != KeyAct::HandedIn) return std::nullopt;
  return {{keys + k::kEnterStr, state}};
}

}  // namespace

// Writes the value in the form the entry asks for from its start: 7/4 becomes "1 3/4" with a whole
// part stage and "7/4" without one.
std::string writtenIn(const KeyEntry& entry, const kit::Fraction& value) {
  const bool whole = std::any_of(entry.stages.begin() + entry.start, entry.stages.end(),
                                 [](const KeyStage& stage) { return stage.part == Part::Whole; });
  const int64_t n = value.numerator(), d = value.denominator();
  const std::string part = std::to_string(whole ? n % d : n) + "/" + std::to_string(d);
  return whole ? std::to_string(n / d) + " " + part : part;
}

// The returned input keeps references to `entry` and `state`, so both must outlive it.
kit::Input keyEntryInput(const KeyEntry& entry, KeyEntryState& state, EntryChange also) {
  const auto place = [&entry](const std::string&) {
    for (const KeyStage& stage : entry.stages)
      kit::eraseCells(stage.at.col - stage.margin, stage.at.row, 1 + 2 * stage.margin);
  };
  const auto keys = [&entry](const std::string& value) -> std::string {
    std::optional<kit::Fraction> wanted = kit::typedFraction(value);
    if (const std::optional<std::array<int, 3>> written = writtenDigits(value)) {
      // The digits as written come first, so 2/4 is typed as 2 and 4 where the stages take them,
      // not as 1/2.
      if (const auto typed = keysOf(entry, *written)) return typed->first;
      // Else the same value with other digits (2/4 where a whole part is asked: 0 is no whole part).
      const auto [whole, numerator, denominator] = *written;
      const std::optional<kit::Fraction> part = kit::Fraction::of(numerator, denominator);
      wanted = part ? kit::add(kit::Fraction(whole), *part) : std::nullopt;
    }
    if (!wanted) return {};
    // Tries digits in rising order until the entry takes them and their value matches. If 7/4 is
    // wanted and the whole part refuses 0, whole 1, numerator 3 and denominator 4 are found.
    for (int whole = 0; whole <= 9; ++whole)
      for (int numerator = 0; numerator <= 9; ++numerator)
        for (int denominator = 1; denominator <= 9; ++denominator) {
          const auto typed = keysOf(entry, {whole, numerator, denominator});
          // The value is compared as well, since a digit whose part has no stage is never typed.
          if (typed && valueOf(entry, typed->second) == wanted) return typed->first;
        }
    return {};
  };
  return {[&entry, &state, also = std::move(also)] { return readKeyEntry(entry, state, also); }, place, keys};
}

}  // namespace sora::units::fractions
