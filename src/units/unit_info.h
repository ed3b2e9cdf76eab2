#pragma once
// What the shell, the help and the README need to know of a unit, in one place per unit: its code
// and slot in the unit table and what its title entry sets. A unit's source defines its UnitInfo
// beside its two entries; the dispatch table names all three.
#include <array>
#include <string_view>

namespace sora::units {

struct UnitInfo {
  std::string_view code;       // the unit table's code, which names the record files
  int slot = 0;                // the unit's number in the unit table, 1..120
  std::string_view title;      // UNIT_TITLE as the title entry sets it
  std::array<std::string_view, 8> captions{};  // CAPTION(1..8) of the exercise menu
  std::string_view mode;       // UNIT_MODE: "33" offers the timed run
  std::string_view helpTopic;  // HELP_TOPIC; its help section's id is this text trimmed
  // UNIT_CODE as the title entry writes it, where that is not the table's code (nothing reads it).
  std::string_view writtenCode = {};
};

// The title entry's work: UNIT_TITLE, UNIT_CODE, CAPTION(1..8), UNIT_MODE and HELP_TOPIC from `info`.
void describe(const UnitInfo& info);

}  // namespace sora::units
