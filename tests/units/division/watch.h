#pragma once
// What the division tests watch on the screen while a run goes on.
#include <functional>
#include <string>
#include <vector>

#include "support/unit_harness.h"

namespace sora::test {

// Every text the header row showed with a give-up ("答は ..." or " まちがい "), once each time it
// appeared. Call after seat(): it takes the place of the pupil's own record of them.
inline void watchGiveUps(World& w, std::vector<std::string>& seen) {
  w.host.onPresent = [&seen](const platform::Canvas& s) {
    const std::string top = s.rowText(0);
    const bool giveUp = top.find("答は") != std::string::npos || top.find("まちがい") != std::string::npos;
    if (giveUp && (seen.empty() || seen.back() != top)) seen.push_back(top);
  };
}

// A pupil who answers with `reading` until `fields` holds n fields answered, then presses Esc at the
// next field that shows the cursor `mark`.
inline std::function<void(platform::fake::FakeHost&)> escAfter(
    World& w, std::vector<Field>& fields, size_t n, const std::string& mark,
    std::function<void(platform::fake::FakeHost&)> reading) {
  return [&w, &fields, n, mark, reading](platform::fake::FakeHost& host) {
    if (fields.size() == n && findCursor(w.screen(), mark)) {
      fields.push_back({});
      host.type(kEscKey);
      return;
    }
    reading(host);
  };
}

}  // namespace sora::test
