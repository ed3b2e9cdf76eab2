/*
 * Builds ordered lists of number pairs, draws the signs that stand between two numbers, and fixes
 * a mixed asking order once, when a MixedPairs is constructed.
 */
#include "units/addsub/timed_pairs.h"

#include <utility>

#include "platform/platform.h"
#include "units/kit/timed_run.h"

namespace sora::units::addsub {

using platform::pf;

void drawPlusSign(int x, int y) {
  pf().screen().polyline({{x, y}, {x + 12, y}, {x + 6, y}, {x + 6, y - 6}, {x + 6, y + 6}}, 15);
}

void drawMinusSign(int x, int y, int dx, int dy) {
  pf().screen().boxBy(x, y, dx, dy, 15, platform::kSameAsEdge);
}

std::vector<TimedPair> pairsSummingToTen() {
  std::vector<TimedPair> pairs;
  for (int d = 0; d <= 10; ++d)
    for (int c = 0; c <= 10 - d; ++c) pairs.push_back({d, c});
  return pairs;
}

std::vector<TimedPair> pairsUpToTen() {
  std::vector<TimedPair> pairs;
  for (int a = 0; a <= 10; ++a)
    for (int b = 0; b <= 10; ++b) pairs.push_back({a, b});
  return pairs;
}

// The size is read from the member pairs_, which is declared before places_ and so is already
// filled; the parameter has been moved from by then.
MixedPairs::MixedPairs(std::vector<TimedPair> pairs, int firstPartner)
    : pairs_(std::move(pairs)), places_(kit::mixedPlaces(int(pairs_.size()), firstPartner)) {}

}  // namespace sora::units::addsub
