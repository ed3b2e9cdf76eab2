#pragma once
// The two ways the program ends that are no failure.

namespace sora::platform {

// Thrown from the next platform call once the window has been closed; main() ends quietly on it.
struct WindowClosed {};
// Thrown to end the program normally (the pupil-number code "55").
struct ProgramExit {
  int code = 0;
};

}  // namespace sora::platform
