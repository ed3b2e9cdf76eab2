#pragma once
// The error number of the failure (rt::Failure) that an action raises, for tests of what fails how.
#include "runtime/failure.h"

namespace sora::test {

// The error number of the failure that `action` raises, or 0 when it raises none.
template <typename Action>
int failureNumber(Action&& action) {
  try {
    action();
  } catch (const rt::Failure& f) {
    return f.number();
  }
  return 0;
}

}  // namespace sora::test
