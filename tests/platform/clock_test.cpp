// The virtual clock of the test back end and the platform's clock, date and waits on it.
#include <gtest/gtest.h>

#include "support/world.h"

namespace sora::platform {
namespace {

using test::World;

// 86390 seconds, ten short of the 86400 at which the day wraps.
constexpr double kTenToMidnight = 23 * 3600 + 59 * 60 + 50;

TEST(Clock, StartsAtNineInTheMorning) {
  World w;
  EXPECT_EQ(w.pf().time(), "09:00");
  EXPECT_DOUBLE_EQ(w.pf().timer(), 9 * 3600.0);
}

TEST(Clock, EveryReadingMovesItOnAMillisecond) {
  World w;
  const double first = w.pf().timer();
  EXPECT_NEAR(w.pf().timer() - first, 0.001, 1e-9);
}

TEST(Clock, AWaitTakesItsHundredths) {
  World w;
  // Read from the host, since a timer() reading would itself add a millisecond and break the tight
  // tolerance.
  const double start = w.host.clock();
  w.pf().wait(150);
  EXPECT_NEAR(w.host.clock() - start, 1.5, 1e-9);
}

TEST(Clock, PassingMidnightWrapsToZeroAndMovesTheDateOn) {
  World w;
  // The last day of a year, so that one midnight must carry day, month and year.
  w.host.setDate(QDate(2026, 12, 31));
  w.host.setClock(kTenToMidnight);
  EXPECT_EQ(w.pf().date(), "26/12/31");
  EXPECT_EQ(w.pf().time(), "23:59");
  // 2000 hundredths are 20 seconds: ten up to midnight, ten past it. The tolerance below leaves
  // room for the milliseconds that readings add.
  w.pf().wait(2000);
  EXPECT_NEAR(w.pf().timer(), 10.0, 0.01);
  EXPECT_EQ(w.pf().date(), "27/01/01");
  EXPECT_EQ(w.pf().time(), "00:00");
}

TEST(Clock, AScriptPauseSpansMidnight) {
  World w;
  w.host.setClock(kTenToMidnight);
  w.host.after(30).type("x");
  EXPECT_EQ(w.pf().waitKey(), "x");
  EXPECT_NEAR(w.host.clock(), 20.0, 0.1);
}

TEST(Clock, PausesInARowAddUp) {
  World w;
  w.host.after(1).after(2).type("x");
  const double start = w.host.clock();
  w.pf().waitKey();
  EXPECT_NEAR(w.host.clock() - start, 3.0, 0.05);
}

TEST(Random, TheClockIsMixedInByWholeSeconds) {
  // A new World for each draw, so that no earlier draw affects the result and just the clock
  // setting differs.
  auto drawAt = [](double clock) {
    World w;
    w.host.setClock(clock);
    w.pf().randomizeFromClock();
    return w.pf().rnd();
  };
  EXPECT_EQ(drawAt(36000.1), drawAt(36000.9));
  EXPECT_NE(drawAt(36000.1), drawAt(36001.1));
}

}  // namespace
}  // namespace sora::platform
