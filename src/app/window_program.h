#pragma once
// The program in its real window: Qt's own dialogs in Japanese, the platform on the window, the
// program run to its end. main() calls it; so does the test that plays the real window.
#include "platform/qt/qt_host.h"

namespace sora::app {

// Runs the program on `host` (a QApplication exists) and gives its exit status. Closing the window
// ends it quietly; an unexpected failure is shown before it ends.
int runInWindow(platform::qt::QtHost& host);

}  // namespace sora::app
