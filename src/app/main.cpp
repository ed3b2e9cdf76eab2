// Starts Qt and runs the program in its window.
#include <QApplication>

#include "app/window_program.h"
#include "platform/qt/qt_host.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  sora::platform::qt::QtHost host;
  return sora::app::runInWindow(host);
}
