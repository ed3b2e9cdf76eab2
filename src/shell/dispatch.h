#pragma once
// The unit dispatch: the one table that joins each of the 99 unit codes to its title entry and its
// run entry. A unit is registered by naming its entries in its row of the table (dispatch.cpp); a
// unit whose entries are not written yet keeps an empty row, still shows in the table of contents,
// and is refused with a notice when chosen.
#include <span>
#include <string_view>

#include "units/unit_info.h"

namespace sora::shell {

using UnitEntry = void (*)();

struct UnitEntries {
  std::string_view code;
  UnitEntry title = nullptr;  // code + "T"
  UnitEntry run = nullptr;    // code + "M"
  const units::UnitInfo* info = nullptr;
};

constexpr int kUnitCodes = 99;

// The rows in the order of the title list.
std::span<const UnitEntries> dispatchTable();

// The row whose code equals `code` byte for byte (case and blanks count), or nullptr.
const UnitEntries* findUnit(std::string_view code);

// Both entries of the unit are there.
bool unitAvailable(std::string_view code);

// Title dispatch: clears UNIT_MODE, then calls the title entry of CUR_UNIT_CODE; a code without one
// calls nothing.
void dispatchTitle();
// Run dispatch: calls the run entry of CUR_UNIT_CODE as it stands now; a code without one calls
// nothing. What the run set to draw with (the drawing table, the text colour setting, the pens,
// the drawing position: platform::DrawingState) is put back as it stood before it.
void dispatchRun();

// Tests only: the entries of one of the 99 codes replaced while this object lives.
class ScopedUnitEntries {
public:
  ScopedUnitEntries(std::string_view code, UnitEntry title, UnitEntry run);
  ~ScopedUnitEntries();
  ScopedUnitEntries(const ScopedUnitEntries&) = delete;
  ScopedUnitEntries& operator=(const ScopedUnitEntries&) = delete;

private:
  UnitEntries* row_;
  UnitEntries saved_;
};

}  // namespace sora::shell
