// The key buffer and the two keyboard reads, driven through the fake back end's script.
#include "support/printing.h"
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "support/world.h"

namespace sora::platform {
namespace {

using test::World;

std::vector<std::string> readAll(Platform& pf, size_t n) {
  std::vector<std::string> keys;
  for (size_t i = 0; i < n; ++i) keys.push_back(pf.waitKey());
  return keys;
}

TEST(KeyBuffer, KeysBeyondTheTypeAheadAreDroppedWithABeep) {
  World w;
  for (int i = 0; i < int(Platform::kTypeAhead) + 3; ++i)
    w.pf().keyTyped(std::string(1, char('A' + i)));
  EXPECT_EQ(w.host.beeps, 3);
  for (int i = 0; i < int(Platform::kTypeAhead); ++i)
    EXPECT_EQ(w.pf().inkey(), std::string(1, char('A' + i)));
  EXPECT_EQ(w.pf().inkey(), "");
}

TEST(KeyBuffer, ClearKeysEmptiesTheBuffer) {
  World w;
  w.pf().keyTyped("a");
  w.pf().keyTyped("b");
  w.pf().clearKeys();
  EXPECT_EQ(w.pf().inkey(), "");
}

struct TypeCase {
  std::string text;
  std::vector<std::string> keys;
};
// Printed in test names and messages.
inline void PrintTo(const TypeCase& c, std::ostream* os) { *os << test::readable(c.text); }

class ScriptTyping : public ::testing::TestWithParam<TypeCase> {};

TEST_P(ScriptTyping, EachCharacterIsOneKey) {
  World w;
  w.host.type(GetParam().text);
  EXPECT_EQ(readAll(w.pf(), GetParam().keys.size()), GetParam().keys);
  EXPECT_TRUE(w.host.scriptEmpty());
}

INSTANTIATE_TEST_SUITE_P(Texts, ScriptTyping,
                         ::testing::Values(TypeCase{"12\r", {"1", "2", "\r"}},
                                           TypeCase{"\x1b\b", {"\x1b", "\b"}},
                                           TypeCase{"漢字", {"漢", "字"}},
                                           TypeCase{"ｶﾞ", {"ｶ", "ﾞ"}},
                                           TypeCase{"a＋\x1c", {"a", "＋", "\x1c"}}));

TEST(Inkey, ReturnsNothingAtOnceWhileTheNextKeyIsNotDue) {
  World w;
  w.host.after(5).type("x");
  const double start = w.host.clock();
  EXPECT_EQ(w.pf().inkey(), "");
  EXPECT_LT(w.host.clock() - start, 0.1);
}

TEST(Inkey, PollingReachesAKeyThatComesLater) {
  World w;
  w.host.after(2).type("x");
  const double start = w.host.clock();
  std::string k;
  for (int i = 0; i < 100000 && k.empty(); ++i) k = w.pf().inkey();
  EXPECT_EQ(k, "x");
  EXPECT_GE(w.host.clock() - start, 2.0);
}

// A read that waits for a key sleeps until it comes: one wake-up at the key, none before, where a
// polling read looks a hundred times a second.
TEST(AwaitKey, SleepsUntilTheKeyThatComesLater) {
  World w;
  w.host.after(60).type("x");
  const double start = w.host.elapsed();
  const int64_t wakeupsBefore = w.host.wakeups;
  EXPECT_EQ(w.pf().awaitKey(), "x");
  EXPECT_NEAR(w.host.elapsed() - start, 60.0, 0.01) << "the key is taken as it comes";
  EXPECT_EQ(w.host.wakeups - wakeupsBefore, 0);
}

// Its moment ends it without a key; a moment past midnight counts on the clock as it wraps, and one
// that has passed ends it at once.
TEST(AwaitKey, ReturnsNothingAtItsMoment) {
  struct Case {
    const char* name;
    double clock, until, waits;
  };
  for (const Case c : {Case{"a moment ahead", 36000.25, 36002.0, 1.75}, Case{"over midnight", 86399.5, 86400.0, 0.5},
                       Case{"a moment passed", 36000.0, 35999.0, 0.0}}) {
    SCOPED_TRACE(c.name);
    World w;
    w.host.setClock(c.clock);
    w.host.after(100).type("x");
    const double start = w.host.elapsed();
    EXPECT_EQ(w.pf().awaitKey(c.until), "");
    EXPECT_NEAR(w.host.elapsed() - start, c.waits, 0.005);
    EXPECT_LE(w.host.wakeups, 1);
    EXPECT_TRUE(w.pf().clockReached(c.until));
  }
}

// A click's handler runs within the wait and ends it, so that the caller sees what it did; a key
// typed ahead is taken at once.
TEST(AwaitKey, EndsAsAHandlerHasRunAndTakesAKeyTypedAhead) {
  World w;
  int clicks = 0;
  w.pf().setPointerHandler(EventSink::Pointer::LeftDown, [&](int, int) { ++clicks; });
  w.pf().setPointerOn(EventSink::Pointer::LeftDown, true);
  w.host.after(5).click(10, 10).after(5).type("y");
  EXPECT_EQ(w.pf().awaitKey(), "");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(w.pf().awaitKey(w.pf().nextWholeSecond() + 60), "y");
  w.pf().keyTyped("z");
  EXPECT_EQ(w.pf().awaitKey(), "z");
}

TEST(WaitKey, WaitsForAKeyThatComesLater) {
  World w;
  w.host.type("a").after(3).type("b");
  EXPECT_EQ(w.pf().waitKey(), "a");
  const double start = w.host.clock();
  EXPECT_EQ(w.pf().waitKey(), "b");
  EXPECT_NEAR(w.host.clock() - start, 3.0, 0.05);
}

TEST(WaitKey, TakesAKeyAlreadyWaitingBeforeTheScript) {
  World w;
  w.host.type("s");
  w.pf().keyTyped("k");
  EXPECT_EQ(w.pf().waitKey(), "k");
  EXPECT_EQ(w.pf().waitKey(), "s");
}

TEST(Present, TheHostIsAskedToRepaintOnlyWhenSomethingWasDrawn) {
  World w;
  w.host.type("abc");
  w.pf().inkey();
  const int before = w.host.presents;
  w.pf().inkey();
  EXPECT_EQ(w.host.presents, before);
  w.screen().print("x");
  w.pf().waitKey();
  EXPECT_EQ(w.host.presents, before + 1);
}

TEST(Window, TheDrillDrawingSizeIsShownAs640By480) {
  World w;
  w.pf().setDrawingSize(800, 600);
  EXPECT_EQ(w.host.viewSize, QSize(800, 600));
  w.pf().setDrawingSize(639, 479);
  EXPECT_EQ(w.host.viewSize, QSize(640, 480));
}

}  // namespace
}  // namespace sora::platform
