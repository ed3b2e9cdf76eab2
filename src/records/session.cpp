#include "records/session.h"

namespace sora::records {

namespace {
Session g_session;
}

Session& session() { return g_session; }

void resetSession() { g_session = Session{}; }

}  // namespace sora::records
