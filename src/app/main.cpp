// Builds the real window and the platform on it, then runs the program. Closing the window ends
// the program quietly; an unexpected failure is shown before it ends.
#include <QApplication>
#include <QTranslator>
#include <exception>

#include "platform/platform.h"
#include "platform/program_end.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_host.h"
#include "runtime/failure.h"
#include "shell/program.h"

namespace {

constexpr int kDrawingWidth = 639;
constexpr int kDrawingHeight = 479;
constexpr int kFontSize = 32;

int run(sora::platform::Platform& pf) {
  using namespace sora::platform;
  try {
    return sora::shell::runProgram();
  } catch (const WindowClosed&) {
    return 0;
  } catch (const ProgramExit& e) {
    return e.code;
  } catch (const sora::rt::Failure& f) {
    pf.reportFailure(f);
  } catch (const std::exception& e) {
    pf.reportFailure(sora::rt::Failure(sora::rt::err::kOther, "", e.what()));
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("soramito");
  QApplication::setQuitOnLastWindowClosed(false);
  QTranslator qtWords;
  sora::platform::qt::installQtJapanese(qtWords);

  sora::platform::qt::QtHost host;
  sora::platform::Platform pf(host);
  sora::platform::Platform::setCurrent(&pf);
  pf.setDrawingSize(kDrawingWidth, kDrawingHeight);
  pf.setFontSize(kFontSize);
  host.showWindow();
  return run(pf);
}
