/*
 * Converts between values and pixel columns, and draws the line from the same origin. x() and
 * length() round and clamp through px(), while valueAt() divides unrounded, so a round trip may
 * not give the exact value back. Ticks follow fixed pixel steps, whatever pixelsPerUnit is.
 */
#include "units/kit/number_line.h"

#include <string>

#include "platform/platform.h"
#include "units/kit/pixels.h"

namespace sora::units::kit {

namespace {

constexpr int kColor = 14;
constexpr int kLongTick = 14, kShortTick = 8;
constexpr int kLongStep = 60, kShortStep = 12;  // pixels between ticks
constexpr int kDigitsAbove = 100;
// The span numbers stand 116 pixels apart, so a little left of their ticks, more so along the line.
constexpr int kDigitX = -2, kDigitStep = 116;

}  // namespace

// At 120 pixels a unit, 2.5 lands at 16 + 300 = 316.
int NumberLine::x(double value) const { return px(kOrigin + pixelsPerUnit * value); }

int NumberLine::length(double amount) const { return px(pixelsPerUnit * amount); }

double NumberLine::valueAt(int x) const { return (x - kOrigin) / pixelsPerUnit; }

void drawNumberLine(const NumberLine& line) {
  auto& s = platform::pf().screen();
  const int end = NumberLine::kOrigin + NumberLine::kSpan * line.spans;
  if (line.digits)
    for (int i = 0; i <= line.spans; ++i)
      s.graphicText(kDigitX + kDigitStep * i, line.y - kDigitsAbove, " " + std::to_string(i), kColor);
  s.line(NumberLine::kOrigin, line.y, end, line.y, kColor);
  for (int x = NumberLine::kOrigin; x <= end; x += kLongStep)
    s.line(x, line.y, x, line.y - kLongTick, kColor);
  // Long ticks already stand at both ends, so this runs from 28 to short of the end; every fifth
  // short tick coincides with a long one.
  for (int x = NumberLine::kOrigin + kShortStep; x < end; x += kShortStep)
    s.line(x, line.y, x, line.y - kShortTick, kColor);
  if (line.wholeTicks)
    for (int x = NumberLine::kOrigin; x <= end; x += NumberLine::kSpan)
      s.boxBy(x, line.y, 1, -kLongTick, kColor, kColor);
  s.color(7, 0);
}

}  // namespace sora::units::kit
