// How a test ends when the program wants more than its script holds, and how closing the window
// reaches the program.
#include <gtest/gtest.h>

#include "platform/program_end.h"
#include "support/world.h"

namespace sora::platform {
namespace {

using fake::ScriptDry;
using test::World;

TEST(ScriptDry, AWaitingReadFailsAtOnceWhenTheScriptIsEmpty) {
  World w;
  w.host.type("a");
  w.pf().waitKey();
  const double start = w.host.clock();
  EXPECT_THROW(w.pf().waitKey(), ScriptDry);
  EXPECT_LT(w.host.clock() - start, 1.0);
}

TEST(ScriptDry, AWaitingReadFailsWhenOnlyPointerEventsAreLeft) {
  World w;
  w.host.click(1, 1);
  EXPECT_THROW(w.pf().waitKey(), ScriptDry);
}

TEST(ScriptDry, PollingFailsOnceTheDryLimitHasPassed) {
  World w;
  w.host.setDryLimit(5);
  w.host.type("a");
  const double start = w.host.clock();
  auto pollForever = [&] {
    for (int i = 0; i < 10'000'000; ++i) w.pf().inkey();
  };
  EXPECT_THROW(pollForever(), ScriptDry);
  EXPECT_NEAR(w.host.clock() - start, 5.0, 0.1);
}

TEST(ScriptDry, PollingThatOnlyReadsTheClockIsNotDry) {
  World w;
  w.host.setDryLimit(1);
  const double end = w.pf().timer() + 3;
  int reads = 0;
  while (w.pf().timer() < end && reads < 1'000'000) ++reads;
  EXPECT_LT(reads, 1'000'000);
}

TEST(CloseWindow, TheNextReadThrowsAndEveryCallAfterIt) {
  World w;
  w.host.type("a").closeWindow();
  EXPECT_EQ(w.pf().waitKey(), "a");
  EXPECT_THROW(w.pf().inkey(), WindowClosed);
  EXPECT_THROW(w.pf().timer(), WindowClosed);
  EXPECT_THROW(w.pf().wait(1), WindowClosed);
  EXPECT_THROW(w.pf().waitKey(), WindowClosed);
}

TEST(CloseWindow, ReachesAProgramThatOnlyWaits) {
  World w;
  w.host.after(1).closeWindow();
  auto waitTenSeconds = [&] {
    for (int i = 0; i < 100; ++i) w.pf().wait(10);
  };
  const double start = w.host.clock();
  EXPECT_THROW(waitTenSeconds(), WindowClosed);
  EXPECT_NEAR(w.host.clock() - start, 1.0, 0.15);
}

}  // namespace
}  // namespace sora::platform
