#pragma once
// A division pupil who breaks a run off after some fields.
#include <functional>
#include <string>
#include <vector>

#include "support/unit_harness.h"

namespace sora::test {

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
