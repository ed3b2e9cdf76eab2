/*
 * Reads keys for the answer fields, running the timer display during the wait if asked, and
 * classifies or widens them for echo.
 */
#include "shared/field_keys.h"

#include "platform/platform.h"
#include "runtime/text.h"
#include "shared/timing.h"

namespace sora::shared::fieldkeys {

using platform::pf;

int code(const std::string& key) { return rt::asc(key); }

bool isDoubleByte(const std::string& key) { return rt::width(key) > 1; }

std::string pollKey(bool withTimerDisplay) {
  std::string key = pf().inkey();
  if (withTimerDisplay) SEC0();
  // An empty key from the timed wait only means the display fell due, so the loop goes on.
  while (key.empty()) {
    key = pf().awaitKey(withTimerDisplay ? timerDisplayDue() : std::nullopt);
    if (withTimerDisplay) SEC0();
  }
  return key;
}

std::string fullWidth(const std::string& key) {
  // Must precede toFullWidth(), which would give "＊" for "*" and "／" for "/".
  if (key == "x" || key == "*") return "×";
  if (key == "/" || key == "÷") return "÷";
  if (key == "-") return "－";
  return rt::toFullWidth(key);
}

void removeUnderline(int x, int y, int w, int h) {
  pf().screen().boxBy(x, y, w, h, 0, platform::kSameAsEdge);
}

}  // namespace sora::shared::fieldkeys
