#include "records/session.h"

#include "records/menu_state.h"

namespace sora::records {

namespace {
Session g_session;
}

Session& session() { return g_session; }

void resetSession() {
  g_session = Session{};
  resetMenuState();
}

}  // namespace sora::records
