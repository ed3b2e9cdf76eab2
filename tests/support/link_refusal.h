#pragma once
// Whether an action is refused as a link planted at a file of the records folder is: 75, with the
// files layer's message about links.
#include "platform/files/failures.h"
#include "support/failure_number.h"

namespace sora::test {

template <typename Action>
bool refusedAsALink(Action&& action) {
  const std::optional<rt::Failure> f = failureOf(std::forward<Action>(action));
  return f && platform::files::refusedAsLink(*f);
}

}  // namespace sora::test
