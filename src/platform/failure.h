#pragma once
// The failures the platform reports (their numbers and type belong to the runtime, which fails with
// them too), and the two ways the program ends that are no failure.
#include "runtime/failure.h"

namespace sora::platform {

namespace err = rt::err;
using rt::fail;
using rt::Failure;

// Thrown from the next platform call once the window has been closed; main() ends quietly on it.
struct WindowClosed {};
// Thrown to end the program normally (the pupil-number code "55").
struct ProgramExit {
  int code = 0;
};

}  // namespace sora::platform
