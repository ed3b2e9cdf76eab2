/*
 * Draws icons of the first row singly or in rows 48 pixels apart (none if first exceeds last), and
 * clears the message area after a question.
 */
#include "units/numbers/grade1_common.h"

#include "platform/platform.h"
#include "units/kit/erase.h"
#include "units/kit/zu_icons.h"

namespace sora::units::numbers {

void drawFirstRowIcon(int m, int x, int y) { kit::drawIcon(0, m + 1, x, y); }

void drawPictureRow(int m, int first, int last, int x0, int y) {
  for (int k = first; k <= last; ++k) drawFirstRowIcon(m, x0 + 48 * k, y);
}

void CountingDrill::afterQuestion(kit::Outcome) {
  kit::eraseMessageArea();
  if (!goesOn()) platform::pf().wait(30);
}

}  // namespace sora::units::numbers
