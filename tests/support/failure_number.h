#pragma once
// The failure (rt::Failure) that an action raises, and its error number, for tests of what fails how.
#include <optional>

#include "runtime/failure.h"

namespace sora::test {

// The failure that `action` raises, or none when it raises none.
template <typename Action>
std::optional<rt::Failure> failureOf(Action&& action) {
  try {
    action();
  } catch (const rt::Failure& f) {
    return f;
  }
  return std::nullopt;
}

// The error number of the failure that `action` raises, or 0 when it raises none.
template <typename Action>
int failureNumber(Action&& action) {
  const std::optional<rt::Failure> f = failureOf(std::forward<Action>(action));
  return f ? f->number() : 0;
}

}  // namespace sora::test
