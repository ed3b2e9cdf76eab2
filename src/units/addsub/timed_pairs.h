#pragma once
// The questions of the first-grade units' timed runs: pairs of numbers up to ten in a mixed order,
// and the plus and minus signs drawn between them.
#include <cstddef>
#include <vector>

namespace sora::units::addsub {

// The sign between the two numbers of a timed question, drawn in colour 15: a plus of two strokes
// of 12 pixels whose horizontal stroke starts at (x, y); a minus as a filled box from (x, y) to
// (x + dx, y + dy).
void drawPlusSign(int x, int y);
void drawMinusSign(int x, int y, int dx, int dy);

// Two numbers of a timed question.
struct TimedPair {
  int first = 0;
  int second = 0;
  bool operator==(const TimedPair&) const = default;
};
// The 66 pairs (d, c) with d + c at most 10, d = 0..10 and for each d, c = 0..10 - d, in that order.
std::vector<TimedPair> pairsSummingToTen();
// The 121 pairs (a, b) of numbers 0..10, a = 0..10 and for each a, b = 0..10, in that order.
std::vector<TimedPair> pairsUpToTen();

// The pairs of a list in the order of kit::mixedPlaces(size, firstPartner): question k (1, 2, ...)
// of a timed run asks the pair at place k of that order.
class MixedPairs {
public:
  MixedPairs() = default;
  MixedPairs(std::vector<TimedPair> pairs, int firstPartner);
  TimedPair question(int k) const { return pairs_[size_t(places_[size_t(k)])]; }

private:
  std::vector<TimedPair> pairs_;
  std::vector<int> places_;
};

}  // namespace sora::units::addsub
