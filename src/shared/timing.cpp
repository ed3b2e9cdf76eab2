#include "shared/timing.h"

#include <cmath>
#include <string>

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/frames.h"
#include "shared/vars.h"

namespace sora::shared {

using platform::pf;

namespace {

// SEC0's memory, which lives as long as the program.
struct TimerDisplayState {
  float lastSecond = 0;  // the clock second of the last active call
  float lastDrawn = 0;   // the elapsed seconds last drawn as remaining seconds
};
TimerDisplayState g_display;
TimerWatcher g_watcher;

// A time bar of colour 11 whose length grows with the elapsed seconds.
struct BarMode {
  const char* mode;
  float seconds;        // the bar is full at this many seconds and ends after it
  int x, y;
  int pixelsPerSecond;
  int height;
  const char* resultWhenOver;
};
constexpr BarMode kBars[] = {
    {"CAR", 120, 80, 406, 4, 4, "不"},
    {"CAR1m", 60, 60, 181, 8, 2, "不"},
    {"M_4d", 240, 80, 406, 2, 4, "合"},
};

const BarMode* barFor(const std::string& mode) {
  for (const BarMode& bar : kBars)
    if (mode == bar.mode) return &bar;
  return nullptr;
}

void drawBar(const BarMode& bar, float elapsed) {
  auto& s = pf().screen();
  const int length = int(rt::roundCount(bar.pixelsPerSecond * elapsed));
  s.boxBy(bar.x, bar.y, length, bar.height, 11, platform::kSameAsEdge);
  if (g_watcher) g_watcher(bar.x, bar.y, bar.x + length, bar.y + bar.height);
}

void drawRemainingSeconds(float elapsed) {
  auto& v = vars();
  auto& s = pf().screen();
  s.color(6);
  s.locate(34, 1);
  BOX0(6, 0);
  s.print(rt::numStr(float(v.TIME_LIMIT) - elapsed) + "秒");
  s.newline();
  if (g_watcher) g_watcher(34 * s.cellWidth(), s.cellHeight(), 40 * s.cellWidth() - 1, 2 * s.cellHeight());
}

}  // namespace

float wholeSeconds() { return float(std::floor(pf().timer())); }

void T0LMT() {
  auto& v = vars();
  const float elapsed = wholeSeconds() - v.START_TIME;
  if (elapsed < v.TIME_LIMIT) return;
  sayTimeUp();
  v.RESULT = kNotPassed;
  v.NEXT_ACTION = kTimeUp;
}

void sayTimeUp() {
  auto& s = pf().screen();
  s.color(2);
  s.locate(30, 0);
  s.print("時間です");
  s.newline();
}

void SEC0() {
  const float clock = wholeSeconds();
  if (clock == g_display.lastSecond) return;
  g_display.lastSecond = clock;

  auto& v = vars();
  if (v.RUN_MODE.empty() || v.RUN_MODE == kRunOver) return;
  // A run that passes midnight counts as just begun.
  const float elapsed = clock < v.START_TIME ? 0.0f : clock - v.START_TIME;

  // The field that called us goes on echoing in its own colour from its own place.
  auto& s = pf().screen();
  const int textColor = s.textColor();
  const QPoint at = s.pos();

  if (const BarMode* bar = barFor(v.RUN_MODE)) {
    if (elapsed > bar->seconds) {
      v.RUN_MODE = kRunOver;
      v.RESULT = bar->resultWhenOver;
    } else {
      drawBar(*bar, elapsed);
    }
  } else if (v.RUN_MODE == "AT33" && float(v.TIME_LIMIT) - elapsed < 0) {
    v.RUN_MODE = kRunOver;
  } else if (elapsed != g_display.lastDrawn) {
    drawRemainingSeconds(elapsed);
    g_display.lastDrawn = elapsed;
  }

  s.color(textColor);
  s.setPos(at.x(), at.y());
}

std::optional<double> timerDisplayDue() {
  const auto& v = vars();
  if (v.RUN_MODE.empty() || v.RUN_MODE == kRunOver) return std::nullopt;
  return pf().nextWholeSecond();
}

void drawTimeBar(const std::string& mode, float elapsed) {
  if (const BarMode* bar = barFor(mode)) drawBar(*bar, elapsed);
}

void watchTimerDisplay(TimerWatcher watcher) { g_watcher = std::move(watcher); }

void resetTimerDisplay() { g_display = TimerDisplayState{}; }

}  // namespace sora::shared
