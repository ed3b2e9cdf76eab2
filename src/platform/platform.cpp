#include "platform/platform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/resources.h"
#include "platform/sound.h"
#include "runtime/failure.h"

namespace sora::platform {

namespace {

Platform* g_current = nullptr;

int index(EventSink::Pointer kind) { return static_cast<int>(kind); }

constexpr double kDaySeconds = 86400, kHalfDaySeconds = kDaySeconds / 2;

// Seconds from `now` to `moment` on a clock that wraps at midnight: a moment less than half a day
// back has passed (0 or less), one less than half a day ahead is still to come.
double secondsUntil(double moment, double now) {
  double left = std::fmod(moment - now, kDaySeconds);
  if (left > kHalfDaySeconds) left -= kDaySeconds;
  if (left <= -kHalfDaySeconds) left += kDaySeconds;
  return left;
}

// Restores the input method however the dialog ends (a closed window throws through it).
class InputMethodScope {
 public:
  InputMethodScope(Platform& pf, bool on) : pf_(pf), before_(pf.inputMethodOn()) {
    pf_.setInputMethod(on);
  }
  ~InputMethodScope() { pf_.setInputMethod(before_); }

 private:
  Platform& pf_;
  bool before_;
};

}  // namespace

// The carried pictures, sounds and help sit in a static library, where they are only kept when
// something asks for them.
Platform::Platform(Host& host) : host_(host) { initResources(); }

Platform::~Platform() {
  if (g_current == this) g_current = nullptr;
}

Platform& Platform::current() {
  if (!g_current) throw std::logic_error("no platform is current");
  return *g_current;
}

Platform* Platform::setCurrent(Platform* p) {
  Platform* before = g_current;
  g_current = p;
  return before;
}

// --- Window

void Platform::setDrawingSize(int w, int h) {
  canvas_.setDrawingSize(w, h);
  viewChanged();
}

void Platform::setFontSize(int size) {
  canvas_.setFontSize(size);
  viewChanged();
}

void Platform::viewChanged() {
  host_.viewSizeChanged(canvas_.viewSize());
  presented_ = ~uint64_t{0};  // the window must redraw at its new size
}

void Platform::present() {
  if (canvas_.version() == presented_) return;
  presented_ = canvas_.version();
  host_.present(canvas_);
}

// --- Steps

void Platform::step() {
  present();
  host_.pump(*this, false);
  dispatchPending();
}

bool Platform::dispatchPending() {
  // A handler that reads keys or the clock makes steps of its own; those must not start another
  // handler, so the events that arrive meanwhile wait for this loop.
  if (dispatching_) return false;
  dispatching_ = true;
  bool ran = false;
  try {
    while (!pending_.empty()) {
      PendingEvent event = pending_.front();
      pending_.pop_front();
      ran = true;
      runHandler(event);
    }
  } catch (...) {
    dispatching_ = false;
    throw;
  }
  dispatching_ = false;
  return ran;
}

void Platform::runHandler(const PendingEvent& event) {
  if (event.help) {
    if (helpOn_ && helpHandler_) helpHandler_();
    return;
  }
  const int i = index(event.kind);
  if (pointerOn_[i] && pointerHandlers_[i]) pointerHandlers_[i](event.x, event.y);
}

// --- Keyboard

std::string Platform::takeKey() {
  if (keys_.empty()) return {};
  std::string k = std::move(keys_.front());
  keys_.pop_front();
  return k;
}

std::string Platform::inkey() {
  present();
  host_.pump(*this, keys_.empty());
  dispatchPending();
  return takeKey();
}

std::string Platform::awaitKey(std::optional<double> until) {
  present();
  host_.pump(*this, false);
  if (dispatchPending()) return takeKey();
  while (keys_.empty()) {
    int ms = Host::kUntilInput;
    if (until) {
      const double left = secondsUntil(*until, host_.clockSeconds());
      if (left <= 0) return {};
      ms = std::max(1, static_cast<int>(std::ceil(left * 1000)));
    }
    host_.awaitInput(*this, ms);
    if (dispatchPending()) break;
  }
  return takeKey();
}

std::string Platform::waitKey() {
  present();
  while (keys_.empty()) host_.awaitInput(*this, Host::kUntilInput);
  return takeKey();
}

std::string Platform::keyBefore(double until) {
  present();
  host_.pump(*this, false);
  while (keys_.empty()) {
    const double left = secondsUntil(until, host_.clockSeconds());
    if (left <= 0) break;
    host_.awaitInput(*this, std::max(1, static_cast<int>(std::ceil(left * 1000))));
  }
  return takeKey();
}

void Platform::clearKeys() { keys_.clear(); }

void Platform::dropTypedKeys() {
  // Each round takes what has come in meanwhile; a key held down repeats far slower than this
  // loop turns, and the bound only guards against a window that never stops sending keys.
  constexpr int kMostRounds = 4096;
  for (int round = 0; round < kMostRounds; ++round) {
    keys_.clear();
    host_.takeTyped(*this);
    if (keys_.empty()) break;
  }
}

void Platform::keyTyped(const std::string& key) {
  if (keys_.size() >= kTypeAhead) {
    host_.beep();
    return;
  }
  keys_.push_back(key);
}

// --- Pointer and F1

void Platform::setPointerHandler(Pointer kind, PointerHandler handler) {
  pointerHandlers_[index(kind)] = std::move(handler);
}

void Platform::setPointerOn(Pointer kind, bool on) {
  pointerOn_[index(kind)] = on;
  if (on) return;
  std::erase_if(pending_, [kind](const PendingEvent& e) { return !e.help && e.kind == kind; });
}

void Platform::setHelpKeyHandler(std::function<void()> handler) {
  helpHandler_ = std::move(handler);
}

void Platform::setHelpKeyOn(bool on) {
  helpOn_ = on;
  if (!on) std::erase_if(pending_, [](const PendingEvent& e) { return e.help; });
}

void Platform::pointerEvent(Pointer kind, int x, int y) {
  pointer_ = QPoint(x, y);
  if (pointerOn_[index(kind)]) pending_.push_back({false, kind, x, y});
}

void Platform::helpKey() {
  if (helpOn_) pending_.push_back({true, Pointer::Move, 0, 0});
}

// --- Input method

void Platform::setInputMethod(bool on) {
  imeOn_ = on;
  host_.setInputMethod(on);
}

// --- Clock

double Platform::timer() {
  step();
  return host_.clockSeconds();
}

std::string Platform::date() { return host_.now().toString("yy/MM/dd").toStdString(); }

std::string Platform::time() { return host_.now().toString("HH:mm").toStdString(); }

void Platform::wait(int hundredths) {
  present();
  if (hundredths > 0) host_.sleepMs(*this, hundredths * 10);
}

double Platform::nextWholeSecond() { return std::floor(host_.clockSeconds()) + 1; }

bool Platform::clockReached(double moment) { return secondsUntil(moment, host_.clockSeconds()) <= 0; }

void Platform::randomizeFromClock() { rng_.mix(static_cast<uint32_t>(host_.clockSeconds())); }

// --- Sound

SoundSystem& Platform::sound() {
  if (!sound_) sound_ = std::make_unique<SoundSystem>(host_, *this);
  return *sound_;
}

int Platform::mci(std::string_view command) {
  present();
  return sound().command(command);
}

// --- Dialog and help

std::string Platform::inputBox(const std::string& title, const std::string& prompt,
                               const std::string& defaultText, Entry entry, QRect area) {
  present();
  InputMethodScope ime(*this, true);
  if (entry == Entry::Kana) return host_.kanaInputDialog(title, prompt, defaultText, area);
  return host_.inputDialog(title, prompt, defaultText, area);
}

void Platform::showHelp(const std::string& htmlPath, const std::string& keyword) {
  host_.showHelp(htmlPath, keyword);
}

// --- Failures

void Platform::pause(const std::string& place) {
  if (canvas_.pos().x() != 0) canvas_.newline();
  // The two lines must be seen: when they would fall below the visible rows, the screen moves up as
  // a terminal would, keeping whatever message led to the pause.
  const int cellH = canvas_.cellHeight();
  const int visibleRows = canvas_.viewSize().height() / cellH;
  const int row = canvas_.pos().y() / cellH;
  const int excess = row + 2 - visibleRows;
  if (excess > 0) scrollUp(std::min(excess, visibleRows), visibleRows);
  canvas_.print("中断しました" + place);
  canvas_.newline();
  canvas_.print("任意のキーを押してください");
  canvas_.newline();
  waitKey();
}

void Platform::scrollUp(int rows, int visibleRows) {
  const int cols = canvas_.viewSize().width() / canvas_.cellWidth();
  const int cellH = canvas_.cellHeight();
  if (rows < visibleRows) {
    CellBlock kept = canvas_.saveCells(0, rows, cols - 1, visibleRows - 1);
    canvas_.restoreCells(kept, 0, 0);
  }
  const int firstFree = std::max(0, visibleRows - rows);
  canvas_.box(0, firstFree * cellH, canvas_.viewSize().width() - 1, visibleRows * cellH - 1,
              canvas_.backgroundColor(), kSameAsEdge);
  canvas_.locate(0, firstFree);
}

void Platform::reportFailure(const rt::Failure& f) { host_.showFailure(f.what()); }

}  // namespace sora::platform
