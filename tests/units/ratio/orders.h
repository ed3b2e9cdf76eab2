#pragma once
// Runs whose random orders are known before they start: the seed is searched whose draw makes the
// orders a test needs.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/number.h"
#include "shared/drill.h"
#include "support/world.h"

namespace sora::test {

// The seed whose RND0(9) at the start of the run makes orders that `fit`. The run draws once, right
// after it mixes in the clock, which stands still between the shell's presets and that draw; so the
// draw is made here as the run will make it. Call it after prepareRun(), then seed() with it; the
// test checks the orders after the run.
inline double seedWhere(World& w, const std::function<bool(const shared::SharedVars&)>& fit) {
  for (int s = 1; s < 1'000'000; ++s) {
    w.pf().rng().reseed(s);
    w.pf().randomizeFromClock();
    shared::fillOrders(9, rt::numText(w.pf().rnd()));
    if (fit(shared::vars())) return s;
  }
  ADD_FAILURE() << "no seed gives the orders";
  return 0;
}

// ORDER_A begins with these numbers.
inline std::function<bool(const shared::SharedVars&)> orderABegins(std::vector<int> first) {
  return [first](const shared::SharedVars& v) {
    for (size_t i = 0; i < first.size(); ++i)
      if (v.ORDER_A[i + 1] != first[i]) return false;
    return true;
  };
}

}  // namespace sora::test
