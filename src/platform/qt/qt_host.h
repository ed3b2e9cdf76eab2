#pragma once
// The real back end: one window that shows the canvas, the keyboard, pointer and input method of
// the desktop, the wall clock, and the sound, dialogs and printer of Qt.
#include <QElapsedTimer>
#include <QFont>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/canvas.h"
#include "platform/host.h"
#include "platform/qt/qt_dialogs.h"

namespace sora::platform::qt {

class AudioOut;
class QtHost;

// The program's window: the visible part of the canvas scaled to the window (by a whole factor
// where it fits, centred on black), the pointer mapped back to canvas pixels, keys turned into the
// codes the keyboard reading delivers.
class MainWindow : public QWidget {
 public:
  explicit MainWindow(QtHost& host);

  // Shows the canvas now. Later paints (the window uncovered, resized) read the same canvas, which
  // has not changed meanwhile: every wait shows the canvas before it lets events in.
  void showCanvas(const Canvas& canvas);
  void setView(QSize view);
  // The size the window opens with for the current view: the whole factor that the screen suits.
  QSize preferredSize() const;
  // Where the view lands in the window, in widget coordinates.
  QRectF target() const;
  // A window position as a canvas pixel; nothing outside the picture.
  std::optional<QPoint> toCanvas(QPointF pos) const;
  // Where a dialog given a rectangle of the canvas stands on the screen: that rectangle as the
  // picture shows it now, and the window.
  DialogPlace dialogPlace(const QRect& canvasArea) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void sendPointer(EventSink::Pointer kind, QPointF pos);
  void sendText(const QString& text);
  QRectF cursorRect() const;
  QFont font() const;
  void paintPreedit(QPainter& painter);
  QtHost& host_;
  const Canvas* canvas_ = nullptr;
  QSize view_{640, 480};
  QString preedit_;
};

// The whole factor a window of `view` opens with on a screen with `room` to spare: the largest that
// keeps it within two thirds of the room each way, at least 1 (0 when even 1 does not fit).
int openingScale(QSize view, QSize room);

class QtHost : public Host {
 public:
  QtHost();
  ~QtHost() override;

  MainWindow* window() { return window_.get(); }
  // Opens the window at its first size (after the view size is known).
  void showWindow();
  bool closed() const { return closed_; }
  // How often the program has waited for the desktop's events: each wait ends when an event comes
  // or its time is up, and wakes the program.
  uint64_t eventWaits() const { return eventWaits_; }

  // Host
  void pump(EventSink& sink, bool wantKey) override;
  void awaitInput(EventSink& sink, int ms) override;
  double clockSeconds() override;
  QDateTime now() override;
  void sleepMs(EventSink& sink, int ms) override;
  void present(const Canvas& canvas) override;
  void viewSizeChanged(QSize size) override;
  void setInputMethod(bool on) override;
  void beep() override;
  void playSound(const PcmClip& clip, int fromMs, int toMs) override;
  void stopSound() override;
  std::unique_ptr<PrintJob> startPrint(const std::string& documentName) override;
  std::string inputDialog(const std::string& title, const std::string& prompt,
                          const std::string& defaultText, const QRect& area) override;
  std::string kanaInputDialog(const std::string& title, const std::string& prompt,
                              const std::string& defaultText, const QRect& area) override;
  void showHelp(const std::string& htmlPath, const std::string& keyword) override;
  void showFailure(const std::string& message) override;

 private:
  friend class MainWindow;
  void processEvents(EventSink& sink);
  // Handles what has come and, when nothing has, sleeps until an event arrives or ms have passed.
  void waitForEvents(EventSink& sink, int ms);
  void throwIfClosed() const;
  // Where the window hands the sink what the user did; each counts as input for awaitInput.
  void deliverKey(const std::string& key);
  void deliverPointer(EventSink::Pointer kind, QPoint at);
  void deliverHelpKey();
  AudioOut& audio();
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<AudioOut> audio_;
  EventSink* sink_ = nullptr;  // where the window's events go; set by every pump
  uint64_t delivered_ = 0;     // what the window has handed the sink so far
  uint64_t eventWaits_ = 0;
  bool closed_ = false;
  QElapsedTimer sinceEvents_;  // since events were last processed
  QTimer wake_;                // ends a wait for events
  double clockAnchorMs_ = 0;   // local time of day when the host started, in milliseconds
  int64_t clockStartNs_ = 0;   // the steady clock at that moment
};

}  // namespace sora::platform::qt
