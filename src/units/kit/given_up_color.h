#pragma once
// The give-up's colour as a picture draws it. "答は" is written in the text colour kGivenUpColor, which
// the display mode shows bright (the text table's second half, as drills run) or dark; the drawing
// table's colour of the same code is another (its 2 is a navy that hardly shows on the black). A
// line or mark that stands for the answer given up is drawn in the drawing colour that looks as
// "答は" does, so that it reads as the answer.
#include "platform/colors.h"
#include "platform/platform.h"
#include "units/kit/answer_loop.h"

namespace sora::units::kit {

inline int givenUpDrawingColor() {
  const auto& s = platform::pf().screen();
  const int mode = s.displayMode();
  const bool bright = mode == 4 || mode == 5;
  const QRgb looks = platform::kTextTable[size_t(bright ? (kGivenUpColor | 8) : (kGivenUpColor & 7))];
  for (int code = 0; code < 16; ++code)
    if (s.rgb(code) == looks) return code;
  return kGivenUpColor;
}

}  // namespace sora::units::kit
