#pragma once
// The platform as the program sees it: one window with its canvas, the keyboard and pointer, the
// clock and waits, random numbers, sounds, the input dialog and help. Drill code reaches it through
// sora::platform::pf().
//
// Events that must run "between two steps" (F1, pointer handlers) are queued and dispatched, all
// that are waiting and in the order they came, at the next call of inkey(), timer() or step();
// never inside a waiting read, a plain wait, a blocking sound or a dialog. A handler never starts
// again while it runs: the steps it makes itself dispatch nothing.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/canvas.h"
#include "platform/host.h"
#include "runtime/failure.h"
#include "runtime/rng.h"

namespace sora::platform {

class SoundSystem;

class Platform : public EventSink {
public:
  explicit Platform(Host& host);
  ~Platform() override;

  // The platform the running program uses. setCurrent returns the one it replaces (or nullptr).
  static Platform& current();
  static Platform* setCurrent(Platform* p);

  Host& host() { return host_; }
  Canvas& screen() { return canvas_; }

  // --- Window
  void setDrawingSize(int w, int h);
  void setFontSize(int size);
  // Show what has been drawn (the waits and reads do so on their own).
  void present();

  // --- Steps between which handlers run
  void step();

  // --- Keyboard
  // The next key, or "" at once when none is waiting. Also a step.
  std::string inkey();
  // The next key, sleeping until one comes when none is waiting: "" once the clock reaches `until`
  // (seconds since midnight, as timer() reads them) with no key, or as soon as a pointer or F1
  // handler has run (the caller looks at what it did). Without `until` only a key or a handler ends
  // it. A loop that waits for a key and shows or checks the time passes the next moment at which
  // that changes (nextWholeSecond()), so that the program sleeps while nothing on its screen moves.
  // Also a step.
  std::string awaitKey(std::optional<double> until = std::nullopt);
  // Waits for the next key, sleeping until it comes. No handler runs meanwhile.
  std::string waitKey();
  // The next key, sleeping until one comes or the clock reaches `until`: "" then. No handler runs
  // (a wait for the file server: a click or F1 waits for the next step). Not a step.
  std::string keyBefore(double until);
  void clearKeys();
  // Takes every key the user has typed so far, those the window has not handed over yet included,
  // and drops them.
  void dropTypedKeys();
  static constexpr size_t kTypeAhead = 16;  // keys beyond this are dropped with a beep

  // --- Pointer and F1
  using PointerHandler = std::function<void(int x, int y)>;
  void setPointerHandler(Pointer kind, PointerHandler handler);
  // Events of a kind that is off are not kept; turning it off drops those already waiting.
  void setPointerOn(Pointer kind, bool on);
  QPoint pointerPos() const { return pointer_; }
  void setHelpKeyHandler(std::function<void()> handler);
  void setHelpKeyOn(bool on);

  // --- Input method: off, or on in full-width hiragana mode.
  void setInputMethod(bool on);
  bool inputMethodOn() const { return imeOn_; }

  // --- Clock
  // Seconds since midnight. Also a step.
  double timer();
  std::string date();  // "YY/MM/DD"
  std::string time();  // "hh:mm"
  // A plain wait of n hundredths of a second; no key ends it and no handler runs.
  void wait(int hundredths);
  // The moment the clock next reaches a whole second: when a loop that shows or checks the time in
  // whole seconds has something to do again. Not a step.
  double nextWholeSecond();
  // Whether the clock has reached `moment` (as awaitKey counts it, over midnight too). Not a step.
  bool clockReached(double moment);

  // --- Random numbers
  float rnd(double arg = 1.0) { return rng_.rnd(arg); }
  // Mixes the clock (whole seconds since midnight) into the generator's running state.
  void randomizeFromClock();
  rt::Rng& rng() { return rng_; }

  // --- Sound
  // A multimedia command string ("open <file> alias <name>", "play <name> from A to B notify wait",
  // "close <name>"); 0 on success, never a failure.
  int mci(std::string_view command);
  void beep() { host_.beep(); }
  SoundSystem& sound();

  // --- Dialog and help
  // How the dialog's entry takes what is typed: as it comes (names, folders), or in kana mode, where
  // romaji typed as plain letters compose hiragana and Space converts kana to kanji.
  enum class Entry { Plain, Kana };
  // The modal input dialog, with the input method on while it is open; the entry or Esc. A screen
  // that must stay seen while the dialog is open gives the `area` of the canvas it may cover: it
  // stands there as far as it fits, and never outside the window. Empty: where the desktop puts it.
  std::string inputBox(const std::string& title, const std::string& prompt,
                       const std::string& defaultText, Entry entry = Entry::Plain, QRect area = {});
  void showHelp(const std::string& htmlPath, const std::string& keyword);

  // --- Failures
  // The platform's pause: "中断しました" with the place, "任意のキーを押してください", then any key.
  void pause(const std::string& place);
  // Shows an unexpected failure (main() does this before it ends the program).
  void reportFailure(const rt::Failure& f);

  // EventSink
  void keyTyped(const std::string& key) override;
  void pointerEvent(Pointer kind, int x, int y) override;
  void helpKey() override;

private:
  // Pointer events and F1 in the order they arrived, waiting for the next step.
  struct PendingEvent {
    bool help;
    Pointer kind;
    int x, y;
  };
  // Runs the handlers of the events waiting; whether there were any.
  bool dispatchPending();
  std::string takeKey();
  void scrollUp(int rows, int visibleRows);
  void runHandler(const PendingEvent& event);
  void viewChanged();
  Host& host_;
  Canvas canvas_;
  rt::Rng rng_;
  std::deque<std::string> keys_;
  std::deque<PendingEvent> pending_;
  PointerHandler pointerHandlers_[3];
  bool pointerOn_[3] = {false, false, false};
  QPoint pointer_{0, 0};
  std::function<void()> helpHandler_;
  bool helpOn_ = false;
  bool dispatching_ = false;
  bool imeOn_ = false;
  uint64_t presented_ = ~uint64_t{0};
  std::unique_ptr<SoundSystem> sound_;
};

inline Platform& pf() { return Platform::current(); }

}  // namespace sora::platform
