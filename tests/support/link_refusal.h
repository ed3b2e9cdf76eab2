#pragma once
// Whether an action is refused as a link planted at a file of the records folder is: 75, with the
// files layer's message about links.
#include "platform/files.h"
#include "runtime/failure.h"

namespace sora::test {

template <typename Action>
bool refusedAsALink(Action&& action) {
  try {
    action();
  } catch (const rt::Failure& f) {
    return platform::files::refusedAsLink(f);
  }
  return false;
}

}  // namespace sora::test
