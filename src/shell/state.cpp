/*
 * Keeps one ShellState that callers share by reference.
 */
#include "shell/state.h"

namespace sora::shell {

namespace {
ShellState g_state;
}

ShellState& shellState() { return g_state; }

// Assigns in place, so references handed out stay valid.
void resetShellState() { g_state = ShellState{}; }

}  // namespace sora::shell
