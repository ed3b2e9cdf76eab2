#pragma once
// What the tests of the ratio units share: runs whose random orders are known before they start (the
// seed is searched whose draw makes the orders a test needs), and the ends of a run that every unit
// has (the time limit, a break-off) with their bookings.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/number.h"
#include "shared/drill.h"
#include "support/unit_harness.h"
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

// A unit's run as the shell runs it, with the ends that every unit has.
class RatioUnitTest : public UnitTest {
protected:
  // The time limit, tested at the top of a question, ended the run: a failed run is booked.
  void expectTimeLimitEnded(const std::string& code) {
    EXPECT_EQ(v.NEXT_ACTION, "END9");
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(text(30, 0, 8), "時間です");
    const int seconds = book();
    EXPECT_EQ(record(code), failRecord(seconds));
  }
  // Esc broke the run off: a failed run is booked, without an end screen.
  void expectBrokenOff(const std::string& code) {
    EXPECT_EQ(v.NEXT_ACTION, kEscKey);
    EXPECT_EQ(v.RESULT, "合");
    const int seconds = book();
    EXPECT_EQ(record(code), failRecord(seconds));
  }
};

}  // namespace sora::test
