/*
 * Owns the single SharedVars; resetVars assigns in place, so references stay valid.
 */
#include "shared/vars.h"

namespace sora::shared {

namespace {
SharedVars g_vars;
}

SharedVars& vars() { return g_vars; }

void resetVars() { g_vars = SharedVars{}; }

}  // namespace sora::shared
