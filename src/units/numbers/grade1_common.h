#pragma once
// What the grade-1 number units (SU7, SU10, IKUTU1, BAN1) share: the icons of the first row of ZU
// that their pictures show, rows of such pictures, the number strip under a row of ten, and the end
// of a question (the message area cleared, a short plain pause after the last question).
#include <string_view>

#include "units/kit/drill.h"

namespace sora::units::numbers {

// "１ ２ ３ ４ ５ ６ ７ ８ ９ 10": written at column 5, the number k stands in columns 3k + 2 and
// 3k + 3, under or over picture k of a row whose pictures are 48 pixels apart from x = 30 + 48.
inline constexpr std::string_view kNumberStrip = "１ ２ ３ ４ ５ ６ ７ ８ ９ 10";
// The same places counted from the right: 11 - k over picture k.
inline constexpr std::string_view kNumberStripFromRight = "10 ９ ８ ７ ６ ５ ４ ３ ２ １";

// Icon m (1..10) of the first row of ZU, the square at (42 + 40m, 3): apple, mandarin orange,
// banana, watermelon, the blue badge, grapes, mouse face, baseball, blue balloon, blue umbrella.
// The fruit of level L is icon L.
void drawFirstRowIcon(int m, int x, int y);
// Pictures first..last of a row, each icon m, picture k at (x0 + 48k, y).
void drawPictureRow(int m, int first, int last, int x0, int y);

// The run of a grade-1 number unit: after every question the message area (and the right/wrong box
// beside it) is cleared; after the last one a plain pause of 0.3 seconds that no key ends.
class CountingDrill : public kit::Drill {
protected:
  void afterQuestion(kit::Outcome outcome) override;
};

}  // namespace sora::units::numbers
