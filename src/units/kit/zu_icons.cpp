/*
 * Draws parts of one carried picture on the screen; each call looks the picture up afresh, so a
 * missing one fails at the first draw.
 */
#include "units/kit/zu_icons.h"

#include "platform/geometry.h"
#include "platform/platform.h"
#include "runtime/failure.h"

namespace sora::units::kit {

using platform::pf;

namespace {
// Cells lie 40 apart, leaving 6 pixels between icons.
constexpr int kIconSize = 34;
}

const platform::Surface& zuPicture() {
  const platform::Picture* zu = platform::carriedPicture("ZU");
  if (!zu) throw rt::Failure(rt::err::kNotFound, "zuPicture", "ZU");
  return *zu;
}

void drawIcon(int r, int k, int x, int y) {
  pf().screen().drawPicture(zuPicture(), x, y, 40 * k + 2, 40 * r + 3, kIconSize, kIconSize);
}

// The source corner is icon (1, 1): 40 * 1 + 2 = 42, 40 * 1 + 3 = 43.
void drawCar(int x, int y, int size, int sourceSize) {
  pf().screen().drawPictureScaled(zuPicture(), platform::Rect(x, y, size, size),
                                  platform::Rect(42, 43, sourceSize, sourceSize));
}

void drawCarPiece(int x, int y, int width, int height) {
  pf().screen().drawPicture(zuPicture(), x, y, 42, 43, width, height);
}

}  // namespace sora::units::kit
