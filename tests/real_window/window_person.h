#pragma once
// What the tests of the real window share: the program's window read as its canvas and as the
// display shows it, keys typed on the X server's keyboard, and a person who acts at each step once
// the window shows what the step waits for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/paths.h"
#include "platform/platform.h"
#include "platform/qt/qt_host.h"
#include "platform/sound_files.h"
#include "record_screens/made_school.h"
#include "records/session.h"
#include "shell/unit_table.h"
#include "support/dialog_words.h"
#include "support/screen.h"

namespace sora::test {

inline bool canvasShows(int row, const std::string& text) {
  return platform::Platform::current().screen().rowText(row).find(text) != std::string::npos;
}
inline bool cursorAt(int col, int row) { return platform::Platform::current().screen().textAt(col, row, 1) == "_"; }

// The dialog that has the program waiting, once it stands on the display.
inline QWidget* dialogShown() {
  QWidget* d = QApplication::activeModalWidget();
  return d && d->isVisible() && d->windowHandle() && d->windowHandle()->isExposed() ? d : nullptr;
}
template <class Dialog>
Dialog* shownAs() {
  return qobject_cast<Dialog*>(dialogShown());
}

// Whether the program's window on the display shows the canvas pixel for pixel: nothing of a
// dialog that stood over it, nothing stale. The window is drawn at a whole scale, so each canvas
// pixel is a square of one colour. `drawn`: the drills' 640x480, or the records menu's 800x600.
inline bool windowShowsCanvas(platform::qt::QtHost& host, QSize drawn = QSize(640, 480)) {
  const QImage canvas = platform::Platform::current().screen().image().convertToFormat(QImage::Format_RGB32);
  platform::qt::MainWindow* window = host.window();
  const QImage shown = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
  const QRectF at = window->target();
  const double scale = at.width() / drawn.width();
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x) {
      const QPoint p(int(at.left() + (x + 0.5) * scale), int(at.top() + (y + 0.5) * scale));
      if (!shown.rect().contains(p) || shown.pixel(p) != canvas.pixel(x, y)) return false;
    }
  return true;
}

// xdotool with its arguments, within a time limit; the locale is UTF-8 whatever the machine's, so
// that it reads typed text as the program's.
inline void xdotool(const QStringList& arguments) {
  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("LC_ALL", "C.UTF-8");
  run.setProcessEnvironment(env);
  run.start("xdotool", arguments);
  const bool ended = run.waitForFinished(10000);
  if (!ended) run.kill();
  ASSERT_TRUE(ended) << "xdotool " << arguments.join(' ').toStdString() << " did not end";
  ASSERT_EQ(run.exitCode(), 0) << "xdotool " << arguments.join(' ').toStdString() << ": "
                               << run.readAllStandardError().toStdString();
}
// Keys typed on the X server's keyboard (xdotool's names, "9 8 Return") into `window`, which is
// given the keyboard first, as a click on it would.
inline void typeInto(const QWidget* window, const QString& keys) {
  xdotool({"windowfocus", "--sync", QString::number(window->window()->winId())});
  xdotool(QStringList{"key", "--delay", "40"} + keys.split(' '));
}
inline void typeText(const QWidget* window, const QString& text) {
  xdotool({"windowfocus", "--sync", QString::number(window->window()->winId())});
  xdotool({"type", "--delay", "60", text});
}

// What a person at the window does: at each step, once the program shows what the step waits for,
// what the step does. A step not reached in time fails the test and closes whatever is open, so the
// program ends; after the last step the window is closed.
class Person {
 public:
  using Ready = std::function<bool()>;
  using Act = std::function<void()>;
  explicit Person(platform::qt::QtHost& host) : host_(host) {
    timer_.setInterval(50);
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start();
  }
  Person& when(std::string what, Ready ready, Act act) {
    steps_.push_back({std::move(what), std::move(ready), std::move(act)});
    return *this;
  }
  bool finished() const { return steps_.empty(); }

 private:
  static constexpr qint64 kPatienceMs = 30000;
  struct Step {
    std::string what;
    Ready ready;
    Act act;
  };
  void look() {
    if (ending_) return closeWhatIsOpen();
    if (!waited_.isValid()) waited_.start();
    if (steps_.empty()) return endProgram();
    Step& step = steps_.front();
    if (step.ready()) {
      const Step taken = std::move(step);
      steps_.pop_front();
      taken.act();
      waited_.restart();
      if (::testing::Test::HasFatalFailure()) endProgram();
      return;
    }
    if (waited_.elapsed() < kPatienceMs) return;
    const QWidget* dialog = QApplication::activeModalWidget();
    ADD_FAILURE() << "not reached within " << kPatienceMs / 1000 << " s: " << step.what
                  << "\nthe window shows:\n" << screenText(platform::Platform::current().screen())
                  << (dialog ? "\nover it a dialog: " + wordsOf(*dialog).join(" | ").toStdString() : "");
    steps_.clear();
    endProgram();
  }
  // From now on every look closes the dialog on top, should the program open one more on its way
  // out, and the window, until the program has ended.
  void endProgram() {
    ending_ = true;
    closeWhatIsOpen();
  }
  void closeWhatIsOpen() {
    if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
    host_.window()->close();
  }
  platform::qt::QtHost& host_;
  std::deque<Step> steps_;
  QTimer timer_;
  QElapsedTimer waited_;
  bool ending_ = false;
};

// The program's home on drive c (the folder the print dialog offers a file in too), with a school's
// records folder in it, written from the unit table the program carries, and `settings` as its
// menu.ini.
class RealWindowSchool : public ::testing::Test {
 protected:
  explicit RealWindowSchool(std::vector<std::string> settings) {
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    unsetenv("SORAMITO_DRIVES");
    platform::files::DriveTable::instance().loadDefaults();
    shell::UNITTABLE0();
    const records::Session& ss = records::session();
    school.make(std::vector<std::string>(ss.UNIT_TITLES.begin(), ss.UNIT_TITLES.end()),
                std::vector<std::string>(ss.UNIT_CODES.begin(), ss.UNIT_CODES.end()));
    school.settings = std::move(settings);
    school.writeTo(qx());
    platform::installSounds(qx() / "box");
  }
  std::filesystem::path qx() const { return std::filesystem::path(home.path().toStdString()) / "QX"; }

  QTemporaryDir home;
  school::School school;
};

}  // namespace sora::test
