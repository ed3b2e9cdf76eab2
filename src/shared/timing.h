#pragma once
// The clock of a run: the time check that units call at the top of each question, and the timer
// display that the answer fields call while they wait for a key.
#include <functional>
#include <optional>
#include <string>

namespace sora::shared {

// The clock as the runs count it: whole seconds since midnight. START_TIME is set from it.
float wholeSeconds();

// Once TIME_LIMIT seconds have passed since START_TIME: "時間です" in the message area, RESULT = "不"
// and NEXT_ACTION = "END9". It fires at every call once the limit is reached.
void T0LMT();
// "時間です" in the message area, in colour 2, as the time check writes it (the text colour left 2).
void sayTimeUp();

// At most once a clock second, as RUN_MODE asks: a growing time bar ("CAR", "CAR1m", "M_4d") or the
// remaining seconds at cell (34,1); a bar whose time is over turns RUN_MODE into "終" (and RESULT
// into "不", or "合" for the grid mode). It never ends the field that calls it.
void SEC0();
// When the timer display has something to do again: the clock's next whole second while RUN_MODE
// asks for a display, none while it asks for nothing. A field that waits for a key sleeps until then.
std::optional<double> timerDisplayDue();

// The time bar that the timer display draws for RUN_MODE `mode` ("CAR", "CAR1m", "M_4d") after
// `elapsed` seconds; nothing for a mode without a bar. A unit that reads keys itself draws its bar
// with it, and its bar grows on past the full time.
void drawTimeBar(const std::string& mode, float elapsed);

// What the timer display draws, as it draws it: the cells or the bar, from (x1, y1) to (x2, y2). The
// test that plays every unit tells a clock's drawing from what a try drew; none: nullptr.
using TimerWatcher = std::function<void(int x1, int y1, int x2, int y2)>;
void watchTimerDisplay(TimerWatcher watcher);

// Forgets the second gate and the last drawn value of SEC0, as at program start (tests).
void resetTimerDisplay();

}  // namespace sora::shared
