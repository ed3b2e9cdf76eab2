#include "platform/resources.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initSoramitoResources() { Q_INIT_RESOURCE(resources); }

namespace sora::platform {

void initResources() {
  static bool done = false;
  if (!done) {
    initSoramitoResources();
    done = true;
  }
}

}  // namespace sora::platform
