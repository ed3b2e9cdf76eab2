#pragma once
// Number bonds (IKUTU1): the questions and the divider, apart from the screen.
#include <string>

#include "units/kit/exercise.h"
#include "units/kit/key_input.h"

namespace sora::units::ikutu1 {

inline constexpr auto questionCount =
    kit::countTable<" 5 7 8 9 5 7 8 9 5 7 8 9 5 7 8 9 5 7 8 9 5 7 8 9 5 7 8 9 5 7 8 9">;
// The whole that a question splits, for captions 1..8 (a figure caption and the number caption of
// the same menu row alike): 5, 3 to 6, 6 to 9 or 10.
int wholeOf(int caption, int orderB);
// The given part, 1..a - 1.
int partOf(int a, int orderC);
// The form of a number question: 1 asks the right part, 2 the right part with the bond diagram,
// 3 the left part with the bond diagram. Levels 1 to 3 have their own form; level 4 asks 2 for an
// even entry of the order and 3 for an odd one.
int formOf(int level, int orderA);

// The divider of the figure captions, k pictures left of it (0..a): the right arrow moves it right
// up to the last picture (there it only redraws), the left arrow moves it left and is ignored at 0;
// Enter and the up and down arrows hand it in.
kit::Keyed<int> dividerKey(int k, int a, const std::string& key);

}  // namespace sora::units::ikutu1
