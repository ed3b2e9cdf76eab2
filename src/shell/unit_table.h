#pragma once
// The unit table: 120 slots in six grade pages of twenty, 99 of them holding a unit and 21 empty.
// It is carried inside the program, read once at start-up and never changed afterwards.
#include <string_view>

#include "shell/state.h"

namespace sora::shell {

// Fills slots 1..120 of UNIT_TABLE from the carried data lines, and the records' copies of the
// titles and codes.
void UNITTABLE0();

// The carried data line of a slot 1..120, as the program holds it.
std::string_view unitTableLine(int slot);

// A row of the table as UNITTABLE0 filled it; slot 0 and slots outside 1..120 read as an empty row.
const UnitRow& unitRow(int slot);

// An empty slot's code: "-" as the table holds it, or the full-width "－".
bool isEmptySlotCode(std::string_view code);

// The grade page 1..6 of a slot 1..120.
int pageOfSlot(int slot);

}  // namespace sora::shell
