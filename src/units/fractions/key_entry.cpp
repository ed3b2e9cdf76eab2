#include "units/fractions/key_entry.h"

#include <algorithm>

#include "platform/keys.h"
#include "platform/platform.h"
#include "units/kit/erase.h"

namespace sora::units::fractions {

namespace {

namespace k = platform::key;
using kit::KeyAct;

bool isDigit(const std::string& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

kit::Keyed<KeyEntryState> apply(const KeyEntry& entry, KeyEntryState state, Then then) {
  switch (then) {
    case Then::Take:  // a digit is taken where it is typed
    case Then::Stay: return {state, KeyAct::None};
    case Then::Back:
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

}  // namespace sora::units::fractions
