/*
 * Runs the shell in the host's window and turns its end, whether a return or an exception, into
 * the process's exit status.
 */
#include "app/window_program.h"

#include <QTranslator>
#include <exception>

#include "platform/platform.h"
#include "platform/program_end.h"
#include "platform/qt/qt_dialogs.h"
#include "runtime/failure.h"
#include "shell/program.h"

namespace sora::app {

namespace {

constexpr int kDrawingWidth = 639;
constexpr int kDrawingHeight = 479;
constexpr int kFontSize = 32;

int run(platform::Platform& pf) {
  using namespace platform;
  try {
    return shell::runProgram();
  } catch (const WindowClosed&) {
    // Closing the window counts as a normal end.
    return 0;
  } catch (const ProgramExit& e) {
    return e.code;
  } catch (const rt::Failure& f) {
    pf.reportFailure(f);
  } catch (const std::exception& e) {
    // Stays last, since handlers are tried in order and this one would also catch earlier types
    // derived from std::exception.
    pf.reportFailure(rt::Failure(rt::err::kOther, "", e.what()));
  }
  // Reached only after a reported failure.
  return 1;
}

}  // namespace

int runInWindow(platform::qt::QtHost& host) {
  QTranslator qtWords;
  platform::qt::installQtJapanese(qtWords);
  platform::Platform pf(host);
  platform::Platform* const before = platform::Platform::setCurrent(&pf);
  pf.setDrawingSize(kDrawingWidth, kDrawingHeight);
  pf.setFontSize(kFontSize);
  host.showWindow();
  const int status = run(pf);
  // pf is a local, so the current pointer must leave it before it is destroyed.
  platform::Platform::setCurrent(before);
  return status;
}

}  // namespace sora::app
