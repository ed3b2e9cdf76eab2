// Starts Qt and runs the program in its window.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/window_program.h"
#include "platform/qt/qt_host.h"

namespace {

QtMessageHandler qtMessages = nullptr;

// While Qt starts, a fatal message means it could not open the window system: no display given, a
// display that no server answers or one that refuses us. Qt would then blame the installation and
// abort; say plainly, in the words the program speaks, what failed and end with status 1, after
// Qt's own lines that name the display.
void whileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    qtMessages(type, context, message);
    return;
  }
  const char* display = std::getenv("DISPLAY");
  std::fprintf(stderr,
               "soramito: ウィンドウを 開けません: 画面に つながりません (DISPLAY=%s)。"
               "デスクトップで 起動するか、DISPLAY に 動いている X サーバーを 指定してください\n",
               display != nullptr ? display : "");
  std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  qtMessages = qInstallMessageHandler(whileStarting);
  QApplication app(argc, argv);
  qInstallMessageHandler(qtMessages);
  sora::platform::qt::QtHost host;
  return sora::app::runInWindow(host);
}
