#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include "platform/canvas.h"
#include "platform/keys.h"
#include "platform/program_end.h"
#include "platform/qt/qt_audio.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/resources.h"

namespace sora::platform::qt {

namespace {

// Loops that draw and look at the clock step thousands of times a second; the desktop needs far
// fewer visits.
constexpr int kPumpIntervalMs = 5;
// A loop that reads the keyboard with inkey() and does something between its reads (an animation)
// sleeps this long at a read that finds no key, unless an event comes first. A loop that only waits
// for a key, or for its next moment, sleeps in awaitInput until then instead.
constexpr int kKeyWaitMs = 25;
// Room for the title bar and the desktop's panels when choosing the first window size.
constexpr int kTitleBarAllowance = 40;
// The window opens at the largest whole factor that keeps it within this share of the screen.
constexpr int kScreenShareNum = 3, kScreenShareDen = 4;
constexpr double kMsPerDay = 86400.0 * 1000.0;

const char* const kCaption = "ソラミト";

// The special keys as the keyboard reading codes them; nullopt for keys that give their text.
std::optional<char> controlCode(const QKeyEvent& e) {
  using namespace sora::platform::key;
  switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kEnter;
    case Qt::Key_Escape: return kEsc;
    case Qt::Key_Right: return kRight;
    case Qt::Key_Left: return kLeft;
    case Qt::Key_Up: return kUp;
    case Qt::Key_Down: return kDown;
    case Qt::Key_Backspace: return kBackspace;
    case Qt::Key_Home: return (e.modifiers() & Qt::ShiftModifier) ? kShiftHome : kHome;
    case Qt::Key_End: return kEnd;
    case Qt::Key_PageUp: return kPageUp;
    case Qt::Key_PageDown: return kPageDown;
    case Qt::Key_Insert: return kInsert;
    case Qt::Key_Delete: return kDelete;
    default: break;
  }
  if ((e.modifiers() & Qt::KeypadModifier) && e.key() >= Qt::Key_0 && e.key() <= Qt::Key_9)
    return static_cast<char>('0' + (e.key() - Qt::Key_0));
  return std::nullopt;
}

// A clock that never jumps and counts on while the machine is suspended.
int64_t steadyNs() {
  timespec ts{};
  clock_gettime(CLOCK_BOOTTIME, &ts);
  return int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

}  // namespace

int openingScale(QSize view, QSize room) {
  if (view.isEmpty()) return 1;
  if (view.width() > room.width() || view.height() > room.height()) return 0;
  const int across = room.width() * kScreenShareNum / kScreenShareDen / view.width();
  const int down = room.height() * kScreenShareNum / kScreenShareDen / view.height();
  return std::max(1, std::min(across, down));
}

// ---------------------------------------------------------------------------------------------
// MainWindow

MainWindow::MainWindow(QtHost& host) : host_(host) {
  setWindowTitle(QString::fromUtf8(kCaption));
  initResources();  // the window exists before the platform that would otherwise load them
  setWindowIcon(QIcon(QPixmap::fromImage(carriedPng(QStringLiteral(":/pictures/qx32.png")))));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setMinimumSize(160, 120);
}

void MainWindow::showCanvas(const Canvas& canvas) {
  canvas_ = &canvas;
  // At once, not at the next pass through the events: a typed key's echo shows as soon as it is
  // drawn.
  if (isVisible())
    repaint();
  else
    update();
}

void MainWindow::setView(QSize view) {
  if (view == view_ || view.isEmpty()) return;
  view_ = view;
  if (isVisible() && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
    resize(preferredSize());
  update();
}

QSize MainWindow::preferredSize() const {
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!s) return view_;
  const QSize room = s->availableGeometry().size() - QSize(0, kTitleBarAllowance);
  if (const int factor = openingScale(view_, room)) return view_ * factor;
  return view_.scaled(room, Qt::KeepAspectRatio);
}

// Scaling works in device pixels so that a whole factor stays whole on a scaled desktop.
QRectF MainWindow::target() const {
  const double dpr = devicePixelRatioF();
  const double fit = std::min(width() * dpr / view_.width(), height() * dpr / view_.height());
  const double devScale = fit >= 1.0 ? std::floor(fit) : fit;
  const double w = view_.width() * devScale, h = view_.height() * devScale;
  const double x = std::round((width() * dpr - w) / 2), y = std::round((height() * dpr - h) / 2);
  return QRectF(x / dpr, y / dpr, w / dpr, h / dpr);
}

std::optional<QPoint> MainWindow::toCanvas(QPointF pos) const {
  const QRectF r = target();
  if (r.isEmpty() || !r.contains(pos)) return std::nullopt;
  const int x = static_cast<int>(std::floor((pos.x() - r.left()) * view_.width() / r.width()));
  const int y = static_cast<int>(std::floor((pos.y() - r.top()) * view_.height() / r.height()));
  return QPoint(std::clamp(x, 0, view_.width() - 1), std::clamp(y, 0, view_.height() - 1));
}

DialogPlace MainWindow::dialogPlace(const QRect& canvasArea) const {
  if (canvasArea.isEmpty()) return {};
  const QRectF r = target();
  const double s = view_.width() > 0 ? r.width() / view_.width() : 1.0;
  const QRectF area(r.left() + canvasArea.left() * s, r.top() + canvasArea.top() * s,
                    canvasArea.width() * s, canvasArea.height() * s);
  // Whole pixels inside the area, so that the dialog never reaches a pixel of the cells beside it.
  const QRect inside(QPoint(int(std::ceil(area.left())), int(std::ceil(area.top()))),
                     QPoint(int(std::floor(area.right())) - 1, int(std::floor(area.bottom())) - 1));
  const QPoint origin = mapToGlobal(QPoint(0, 0));
  return {inside.intersected(rect()).translated(origin), rect().translated(origin)};
}

void MainWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!canvas_) {
    painter.fillRect(rect(), Qt::black);
    return;
  }
  const QRectF r = target();
  // Black only around the picture; a pixel that the picture covers in part is filled first.
  const QRect inside(QPoint(int(std::ceil(r.left())), int(std::ceil(r.top()))),
                     QPoint(int(std::floor(r.right())) - 1, int(std::floor(r.bottom())) - 1));
  for (const QRect& margin : QRegion(rect()).subtracted(QRegion(inside))) painter.fillRect(margin, Qt::black);
  const bool whole = r.width() >= view_.width();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, !whole);
  painter.drawImage(r, canvas_->image(), QRectF(QPointF(0, 0), QSizeF(view_)));
  paintPreedit(painter);
}

// The text being composed in the input method, shown where the program's cursor stands.
void MainWindow::paintPreedit(QPainter& painter) {
  if (preedit_.isEmpty()) return;
  const QRectF at = cursorRect();
  QFont f = font();
  f.setPixelSize(std::max(8, static_cast<int>(at.height() * 0.8)));
  painter.setFont(f);
  const QFontMetricsF metrics(f);
  const QRectF box(at.topLeft(), QSizeF(metrics.horizontalAdvance(preedit_) + 4, at.height()));
  painter.fillRect(box, Qt::white);
  painter.setPen(Qt::black);
  painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, preedit_);
  painter.drawLine(box.bottomLeft() - QPointF(0, 2), box.bottomRight() - QPointF(0, 2));
}

QRectF MainWindow::cursorRect() const {
  const QRectF r = target();
  const double s = view_.width() > 0 ? r.width() / view_.width() : 1.0;
  const QPoint cursor = canvas_ ? canvas_->pos() : QPoint(0, 0);
  const QSize cell = canvas_ ? QSize(canvas_->cellWidth(), canvas_->cellHeight()) : QSize(16, 33);
  return QRectF(r.left() + cursor.x() * s, r.top() + cursor.y() * s, cell.width() * s, cell.height() * s);
}

QFont MainWindow::font() const { return canvas_ ? canvas_->font() : Surface::windowFont(32); }

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    host_.deliverHelpKey();
    return;
  }
  if (const auto code = controlCode(*event)) {
    host_.deliverKey(std::string(1, *code));
    return;
  }
  sendText(event->text());
}

void MainWindow::inputMethodEvent(QInputMethodEvent* event) {
  sendText(event->commitString());
  preedit_ = event->preeditString();
  update();
  event->accept();
}

QVariant MainWindow::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled: return testAttribute(Qt::WA_InputMethodEnabled);
    case Qt::ImCursorRectangle: return cursorRect().toRect();
    case Qt::ImFont: return font();
    default: return QWidget::inputMethodQuery(query);
  }
}

// One key per character, as a typed character reaches the keyboard buffer.
void MainWindow::sendText(const QString& text) {
  for (char32_t cp : text.toUcs4()) host_.deliverKey(QString::fromUcs4(&cp, 1).toStdString());
}

void MainWindow::sendPointer(EventSink::Pointer kind, QPointF pos) {
  if (const auto at = toCanvas(pos)) host_.deliverPointer(kind, *at);
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
  sendPointer(EventSink::Pointer::Move, event->position());
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    sendPointer(EventSink::Pointer::LeftDown, event->position());
}

void MainWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    sendPointer(EventSink::Pointer::DoubleClick, event->position());
}

// The program notices at its next call into the platform and ends there.
void MainWindow::closeEvent(QCloseEvent* event) {
  host_.closed_ = true;
  event->accept();
}

// Tab is a key of the program, not a way to move the focus.
bool MainWindow::focusNextPrevChild(bool) { return false; }

// ---------------------------------------------------------------------------------------------
// QtHost

// Local time is read once, here; from then on the steady clock counts on from it, so that a drill
// reading the clock at every pass never asks for the time zone.
QtHost::QtHost()
    : window_(std::make_unique<MainWindow>(*this)),
      clockAnchorMs_(QTime::currentTime().msecsSinceStartOfDay()),
      clockStartNs_(steadyNs()) {
  sinceEvents_.start();
  wake_.setSingleShot(true);
  wake_.setTimerType(Qt::PreciseTimer);
}

QtHost::~QtHost() = default;

void QtHost::showWindow() {
  window_->resize(window_->preferredSize());
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void QtHost::throwIfClosed() const {
  if (closed_) throw WindowClosed{};
}

void QtHost::deliverKey(const std::string& key) {
  if (!sink_) return;
  ++delivered_;
  sink_->keyTyped(key);
}

void QtHost::deliverPointer(EventSink::Pointer kind, QPoint at) {
  if (!sink_) return;
  ++delivered_;
  sink_->pointerEvent(kind, at.x(), at.y());
}

void QtHost::deliverHelpKey() {
  if (!sink_) return;
  ++delivered_;
  sink_->helpKey();
}

void QtHost::processEvents(EventSink& sink) {
  sink_ = &sink;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  sinceEvents_.restart();
}

void QtHost::waitForEvents(EventSink& sink, int ms) {
  sink_ = &sink;
  if (ms >= 0) wake_.start(ms);
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  wake_.stop();
  ++eventWaits_;
  sinceEvents_.restart();
}

void QtHost::pump(EventSink& sink, bool wantKey) {
  if (wantKey)
    waitForEvents(sink, kKeyWaitMs);
  else if (sinceEvents_.elapsed() >= kPumpIntervalMs)
    processEvents(sink);
  throwIfClosed();
}

// Events that give the program nothing (the window uncovered, the pointer moving while no handler
// wants it, a timer of Qt's own) are handled and the sleep goes on.
void QtHost::awaitInput(EventSink& sink, int ms) {
  const uint64_t before = delivered_;
  const QDeadlineTimer deadline = ms < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(ms, Qt::PreciseTimer);
  for (;;) {
    const qint64 left = deadline.remainingTime();  // -1: for ever
    if (left == 0) break;
    waitForEvents(sink, int(std::min<qint64>(left, std::numeric_limits<int>::max())));
    throwIfClosed();
    if (delivered_ != before) break;
  }
}

void QtHost::sleepMs(EventSink& sink, int ms) {
  QElapsedTimer waited;
  waited.start();
  processEvents(sink);
  throwIfClosed();
  for (qint64 left = ms - waited.elapsed(); left > 0; left = ms - waited.elapsed()) {
    waitForEvents(sink, int(left));
    throwIfClosed();
  }
}

double QtHost::clockSeconds() {
  const double ms = clockAnchorMs_ + double(steadyNs() - clockStartNs_) / 1e6;
  return std::floor(std::fmod(ms, kMsPerDay)) / 1000.0;
}

QDateTime QtHost::now() { return QDateTime::currentDateTime(); }

void QtHost::present(const Canvas& canvas) { window_->showCanvas(canvas); }

void QtHost::viewSizeChanged(QSize size) { window_->setView(size); }

void QtHost::setInputMethod(bool on) {
  window_->setAttribute(Qt::WA_InputMethodEnabled, on);
  QInputMethod* im = QGuiApplication::inputMethod();
  if (!on) im->reset();
  im->update(Qt::ImEnabled);
}

namespace {

// What sounds when the sound library is missing: nothing, as on a machine without a sound device.
class SilentAudio : public AudioOut {
 public:
  void play(const PcmClip&, int, int) override {}
  void stop() override {}
  void beep() override {}
};

}  // namespace

AudioOut& QtHost::audio() {
  // Loaded and opened on first use, so a start never waits for the sound system.
  if (!audio_) audio_ = loadAudioOut(QCoreApplication::applicationDirPath());
  if (!audio_) {
    std::fprintf(stderr, "soramito: no sound library (soramito_audio) beside the program or in ../lib/soramito; no sound\n");
    audio_ = std::make_unique<SilentAudio>();
  }
  return *audio_;
}

void QtHost::beep() { audio().beep(); }

void QtHost::playSound(const PcmClip& clip, int fromMs, int toMs) {
  audio().play(clip, fromMs, toMs);
}

void QtHost::stopSound() {
  if (audio_) audio_->stop();
}

std::unique_ptr<PrintJob> QtHost::startPrint(const std::string& documentName) {
  return qt::startPrint(window_.get(), documentName);
}

std::string QtHost::inputDialog(const std::string& title, const std::string& prompt,
                                const std::string& defaultText, const QRect& area) {
  throwIfClosed();
  return qt::inputDialog(window_.get(), title, prompt, defaultText, false, window_->dialogPlace(area));
}

std::string QtHost::kanaInputDialog(const std::string& title, const std::string& prompt,
                                    const std::string& defaultText, const QRect& area) {
  throwIfClosed();
  return qt::inputDialog(window_.get(), title, prompt, defaultText, true, window_->dialogPlace(area));
}

void QtHost::showHelp(const std::string& htmlPath, const std::string& keyword) {
  qt::showHelp(window_.get(), htmlPath, keyword);
}

void QtHost::showFailure(const std::string& message) {
  QMessageBox::critical(window_.get(), QString::fromUtf8(kCaption),
                        QString::fromStdString(message));
}

}  // namespace sora::platform::qt
