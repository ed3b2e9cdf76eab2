// T0LMT and SEC0 on the virtual clock.
#include <cmath>
#include <ostream>
#include <utility>
#include <vector>

#include <QRect>

#include "shared_fixture.h"

namespace sora::test {
namespace {

using shared::SEC0;
using shared::T0LMT;

constexpr double kTen = 36000;  // 10:00:00

// Starts each test at 10:00:00 with a limit of 60 seconds and a passing RESULT, so that a change
// made by T0LMT or SEC0 shows. Bar builds on it as well.
class Timing : public SharedTest {
protected:
  Timing() {
    v.START_TIME = float(kTen);
    v.TIME_LIMIT = 60;
    v.RESULT = "合";
  }
  // SEC0 at `elapsed` whole seconds into the run.
  void sec0At(double elapsed) {
    // The clock has to be set first, because SEC0 takes no argument and works from the clock and
    // START_TIME.
    w.host.setClock(kTen + elapsed);
    SEC0();
  }
};

TEST_F(Timing, T0LmtWaitsUntilTheLimitAndThenEndsTheRun) {
  // A tenth of a second short of the limit nothing happens; at exactly 60 the run ends, so the
  // limit itself already counts as over.
  w.host.setClock(kTen + 59.9);
  T0LMT();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(text(30, 0, 8), "        ");

  w.host.setClock(kTen + 60);
  T0LMT();
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "END9");
  EXPECT_EQ(text(30, 0, 8), "時間です");
  EXPECT_EQ(screen().cellAt(30, 0).color, 2);
}

TEST_F(Timing, T0LmtFiresAgainAtEveryLaterCall) {
  w.host.setClock(kTen + 75);
  T0LMT();
  // Both values are put back so that the second call has to set NEXT_ACTION anew; the clock has
  // not moved in between.
  v.RESULT = "合";
  v.NEXT_ACTION = "";
  T0LMT();
  EXPECT_EQ(v.NEXT_ACTION, "END9");
}

TEST_F(Timing, T0LmtNeverFiresForARunThatPassedMidnight) {
  // 86390 is ten seconds before midnight. At clock 500 the difference is 500 - 86390 = -85890,
  // which stays below the limit although 510 seconds have really gone by.
  v.START_TIME = 86390;
  w.host.setClock(500);
  T0LMT();
  EXPECT_EQ(v.NEXT_ACTION, "");
}

TEST_F(Timing, Sec0CountsTheRemainingSecondsDownInTheTimedRun) {
  v.RUN_MODE = "AT33";
  sec0At(0);
  EXPECT_EQ(text(34, 1, 4), "    ");  // nothing at 0 while the last drawn value is 0
  sec0At(1);
  EXPECT_EQ(text(34, 1, 4), "59秒");
  EXPECT_EQ(screen().cellAt(34, 1).color, 6);
  sec0At(58);
  // 60 - 58 = 2. The kanji fills two cells, so the text is one cell shorter than "59秒", and the
  // blank at the end shows that the old text was erased.
  EXPECT_EQ(text(34, 1, 4), "2秒 ");
  sec0At(60);
  EXPECT_EQ(text(34, 1, 4), "0秒 ");
  EXPECT_EQ(v.RUN_MODE, "AT33");
  // The display reaches 0 at second 60 with the mode still running; only the next second switches
  // the mode to "終". RESULT is not touched by this mode.
  sec0At(61);
  EXPECT_EQ(v.RUN_MODE, "終");
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(text(34, 1, 4), "0秒 ");
}

TEST_F(Timing, Sec0ActsOnceAClockSecond) {
  v.RUN_MODE = "AT33";
  sec0At(5);
  // The clock still stands at second 5, so the new limit must not be drawn yet: a fresh
  // calculation would show 30 - 5 = 25.
  v.TIME_LIMIT = 30;
  SEC0();
  EXPECT_EQ(text(34, 1, 4), "55秒");
}

TEST_F(Timing, Sec0KeepsCountingBelowZeroInAModeOfItsOwn) {
  v.RUN_MODE = "XYZ";
  v.TIME_LIMIT = 10;
  // 10 - 13 = -3: a mode SEC0 has no ending for is neither stopped nor held at zero.
  sec0At(13);
  EXPECT_EQ(text(34, 1, 4), "-3秒");
  EXPECT_EQ(v.RUN_MODE, "XYZ");
}

TEST_F(Timing, Sec0ShowsTheWholeLimitAfterMidnight) {
  v.RUN_MODE = "AT33";
  sec0At(5);
  // The clock is now far below START_TIME, so the elapsed time is negative; the display shows the
  // full 60 instead of a number above the limit.
  w.host.setClock(3);
  SEC0();
  EXPECT_EQ(text(34, 1, 4), "60秒");
}

TEST_F(Timing, Sec0DoesNothingWithoutATimedMode) {
  for (const char* mode : {"", "終"}) {
    v.RUN_MODE = mode;
    sec0At(300);
    // A second call at a different second, so that the rule of acting once a second cannot be what
    // keeps SEC0 quiet. Both times lie well past the limit of 60.
    sec0At(301);
    EXPECT_EQ(v.RESULT, "合") << mode;
    EXPECT_EQ(v.RUN_MODE, mode);
  }
  int drawn = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) drawn += pixel(x, y) != 0;
  EXPECT_EQ(drawn, 0);
}

// The field that called SEC0 goes on echoing in its own colour from its own place.
TEST_F(Timing, Sec0LeavesTheTextColourAndPositionAsTheyWere) {
  v.RUN_MODE = "AT33";
  screen().color(5);
  // Column 3 and row 7 are pixel (3 * 16, 7 * 33) = (48, 231), the position expected below.
  screen().locate(3, 7);
  sec0At(4);
  EXPECT_EQ(text(34, 1, 4), "56秒");
  EXPECT_EQ(screen().textColor(), 5);
  EXPECT_EQ(screen().pos(), QPoint(48, 231));
}

// An answer field that waits while the timer display counts down wakes at each second that the
// display shows and at nothing else; the second is shown as it comes, the key taken as it comes. Once
// no display runs, only the key wakes it.
TEST_F(Timing, AFieldWaitingWithTheTimerDisplayWakesOnceASecond) {
  for (const char* mode : {"AT33", ""}) {
    SCOPED_TRACE(mode);
    // The first pass leaves the display some 20 seconds into its run, and the second sets the
    // clock back to the start.
    shared::resetTimerDisplay();
    v.RUN_MODE = mode;
    w.host.setClock(kTen + 0.5);
    // The key comes at 20.75 seconds into the run. The seconds 1 to 20 pass before it, which with
    // the key itself makes the 21 wakeups allowed below.
    w.host.after(20.25).type("7\r");
    std::vector<std::pair<double, std::string>> shown;
    w.host.onPresent = [&](const platform::Canvas& c) {
      // Keeps an entry only when the text differs from the last one, with the clock time at which
      // it was first presented.
      if (shown.empty() || shown.back().second != c.textAt(34, 1, 4)) shown.emplace_back(w.host.clock(), c.textAt(34, 1, 4));
    };
    const int64_t wakeupsBefore = w.host.wakeups;
    const double start = w.host.elapsed();
    shared::IN0(10, 5, 3, "");
    // The hook refers to shown, which ends with this pass, so it must be taken off before then.
    w.host.onPresent = nullptr;
    EXPECT_EQ(v.ANSWER, "7");
    EXPECT_NEAR(w.host.elapsed() - start, 20.25, 0.01) << "the key is taken as it comes";
    const bool displayed = *mode != '\0';
    EXPECT_LE(w.host.wakeups - wakeupsBefore, displayed ? 21 : 1);
    if (!displayed) continue;
    ASSERT_GE(shown.size(), 20u);
    // The first entry is skipped, as it may be the screen as it stood at 0.5, before any second
    // came. Each later one must match its time: at 7.01 seconds the text is 60 - 7 = "53秒".
    for (size_t i = 1; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i].second, std::to_string(60 - int(shown[i].first - kTen)) + "秒") << shown[i].first;
      EXPECT_LT(shown[i].first - std::floor(shown[i].first), 0.05) << "shown as its second came";
    }
  }
}

// One mode whose elapsed time is drawn as a bar. fullSeconds times pixelsPerSecond is 480 in each
// case (120 * 4, 60 * 8, 240 * 2), which is why the tests can use one full length.
struct BarCase {
  const char* mode;
  int fullSeconds;
  int x, y, pixelsPerSecond, height;
  const char* resultWhenOver;
};
std::ostream& operator<<(std::ostream& out, const BarCase& c) { return out << c.mode; }

class Bar : public Timing, public ::testing::WithParamInterface<BarCase> {};

TEST_P(Bar, GrowsWithTheElapsedSeconds) {
  const BarCase& c = GetParam();
  v.RUN_MODE = c.mode;
  std::vector<QRect> told;
  shared::watchTimerDisplay([&](int x1, int y1, int x2, int y2) { told.emplace_back(QPoint(x1, y1), QPoint(x2, y2)); });
  sec0At(10);
  shared::watchTimerDisplay(nullptr);
  // For CAR this is 80 + 10 * 4 = 120. The end pixel belongs to the bar, so the first dark one is
  // at 121.
  const int end = c.x + 10 * c.pixelsPerSecond;
  // A watcher is told the whole bar, so that it tells the clock's drawing from a field's.
  EXPECT_EQ(told, std::vector<QRect>{QRect(QPoint(c.x, c.y), QPoint(end, c.y + c.height))});
  EXPECT_EQ(pixel(c.x, c.y), 11);
  EXPECT_EQ(pixel(end, c.y + c.height), 11);
  EXPECT_EQ(pixel(end + 1, c.y), 0);
  EXPECT_EQ(pixel(c.x, c.y + c.height + 1), 0);
  EXPECT_EQ(pixel(c.x - 1, c.y), 0);
}

TEST_P(Bar, IsFullAtItsTimeAndEndsTheRunOneSecondLater) {
  const BarCase& c = GetParam();
  v.RUN_MODE = c.mode;
  // Starting from "不" lets the M_4d case show that its ending sets "合"; the other two must end
  // with "不".
  v.RESULT = "不";
  sec0At(c.fullSeconds);
  EXPECT_EQ(pixel(c.x + 480, c.y), 11);
  EXPECT_EQ(v.RUN_MODE, c.mode);
  EXPECT_EQ(v.RESULT, "不");
  sec0At(c.fullSeconds + 1);
  EXPECT_EQ(v.RUN_MODE, "終");
  EXPECT_EQ(v.RESULT, c.resultWhenOver);
  // The second that ends the run adds nothing to the bar; another step would have reached past
  // 480.
  EXPECT_EQ(pixel(c.x + 481, c.y), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, Bar,
                         ::testing::Values(BarCase{"CAR", 120, 80, 406, 4, 4, "不"},
                                           BarCase{"CAR1m", 60, 60, 181, 8, 2, "不"},
                                           BarCase{"M_4d", 240, 80, 406, 2, 4, "合"}));

TEST_F(Timing, Sec0TellsAWatcherTheCellsOfTheSecondsItWrote) {
  v.RUN_MODE = "AT33";
  std::vector<QRect> told;
  shared::watchTimerDisplay([&](int x1, int y1, int x2, int y2) { told.emplace_back(QPoint(x1, y1), QPoint(x2, y2)); });
  sec0At(4);
  // Nothing is written twice within one second, so the watcher hears of this second only once.
  sec0At(4);
  shared::watchTimerDisplay(nullptr);
  // With the watcher gone the seconds are still drawn, but told must not grow.
  sec0At(5);
  EXPECT_EQ(text(34, 1, 4), "55秒");
  EXPECT_EQ(told, std::vector<QRect>{QRect(QPoint(34 * 16, 33), QPoint(40 * 16 - 1, 66))});
}

TEST_F(Timing, WholeSecondsDropTheFraction) {
  // 0.75 would round up to the next second; wholeSeconds has to cut it off.
  w.host.setClock(kTen + 0.75);
  EXPECT_EQ(shared::wholeSeconds(), float(kTen));
}

}  // namespace
}  // namespace sora::test
