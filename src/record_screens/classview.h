#pragma once
// The class screen of the current unit: how far the 49 pupils of the logged-in class have come, as a
// chart of columns sorted by passed exercises, with the class's runs and minutes. Leaving it appends
// one line to the class log; "+-" in its entry field leads to the assist screen.
#include <array>
#include <string>

namespace sora::record_screens {

// Totals and histograms of one visit.
struct ClassTally {
  double runs = 0;      // passed exercises plus failed runs
  double seconds = 0;   // study time
  std::array<int, 33> group1{};  // pupils by passed exercises
  std::array<int, 33> group2{};
};

// Clears the drawing area but its bottom ten pixel rows.
void CLASSFRAME0();
// The screen; leaves the entry in ANSWER (empty when the records were not read).
void CLASSVIEW0();
// Adds the decoded record in the session to the totals.
void CLASSSUM0(ClassTally& tally);
// One column of height b at slot `slot` (advanced by one) in `color`.
void CLASSBAR0(int& slot, int color, int b);

}  // namespace sora::record_screens
