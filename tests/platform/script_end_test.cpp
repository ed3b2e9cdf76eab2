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

// A pupil who answers on at every look never lets the script run dry: a program that takes what he
// types for ever (keys a field wipes, Enter on a field left empty) fails once it has taken more
// inputs, or run longer in virtual time, than any test needs.
TEST(ScriptDry, AProgramThatTakesKeysForEverFails) {
  struct Case {
    const char* name;
    double pause;  // before each key the pupil types
    int keysUpTo;  // the failure comes after at most these
  };
  for (const Case& c : {Case{"keys at once", 0, 101}, Case{"keys after a pause", 2, 31}}) {
    SCOPED_TRACE(c.name);
    World w;
    w.host.setRunLimits(100, 60);
    int typed = 0;
    w.host.setResponder([&](fake::FakeHost& host) {
      if (c.pause > 0) host.after(c.pause);
      host.type("1");
      ++typed;
    });
    // Ten times the limit: the test itself ends, with a message, where the limit is not kept.
    auto takeForever = [&] {
      for (int key = 0; key < 1'000; ++key) w.pf().waitKey();
    };
    EXPECT_THROW(takeForever(), ScriptDry);
    EXPECT_LE(typed, c.keysUpTo);
  }
}

// The same for a dialog asked again at every answer: no key is read, no time passes.
TEST(ScriptDry, AProgramThatAsksForEverFails) {
  World w;
  w.host.setRunLimits(100, 60);
  w.host.setDialogResponder([](const fake::FakeHost::DialogCall&) { return std::string("1"); });
  auto askForever = [&] {
    for (int asked = 0; asked < 1'000; ++asked) w.host.inputDialog("名前", "", "", QRect());
  };
  EXPECT_THROW(askForever(), ScriptDry);
  EXPECT_LE(w.host.dialogs.size(), 101u);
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
