#pragma once
// The test back end: a script of keys, pointer events and pauses played on a virtual clock, with a
// log of everything the program asked of the platform. A test whose program reads more input than
// the script holds fails (ScriptDry) instead of hanging.
#include <QDate>
#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host.h"

namespace sora::platform::fake {

class ScriptDry : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FakeHost : public Host {
 public:
  FakeHost();

  // --- The script. Inputs are handed out in order when the program reads the keyboard with no key
  // waiting, and not before the virtual clock has reached their time.
  // Each character of the text one key ("\r" Enter, "\x1b" Esc, "\b" Backspace, kanji as one key).
  FakeHost& type(std::string_view text);
  FakeHost& key(char code);
  FakeHost& pointer(EventSink::Pointer kind, int x, int y);
  FakeHost& click(int x, int y);  // a move and a left-down
  FakeHost& f1();
  // The next input comes no earlier than `seconds` of virtual time after the previous one was
  // taken.
  FakeHost& after(double seconds);
  // Close the window when the script reaches this point.
  FakeHost& closeWindow();
  bool scriptEmpty() const { return script_.empty(); }
  size_t scriptLeft() const { return script_.size(); }
  // A pupil who reacts to the screen: called whenever the program wants input and the script is
  // empty, and every 10 ms of virtual time while the program sleeps waiting for input (the pupil
  // acts whenever he likes; his looks do not wake the program); it may look at the canvas and add
  // input (type(), key() ...). Adding nothing lets the script run dry as usual.
  void setResponder(std::function<void(FakeHost&)> responder) { responder_ = std::move(responder); }
  // How much virtual time the program may poll an empty script before the test fails.
  void setDryLimit(double seconds) { dryLimit_ = toMicros(seconds); }
  // How many inputs (keys, clicks, dialog answers) the program may take, and how much virtual time
  // may pass, before the test fails: a program that never ends while a pupil answers on (keys a
  // field wipes, typed again at the same screen; a dialog asked again) never runs the script dry.
  void setRunLimits(int64_t inputs, double seconds) {
    inputLimit_ = inputs;
    timeLimit_ = toMicros(seconds);
  }

  // --- The virtual clock: the time of day (wrapping at midnight into the next date). Reading it
  // moves it on by 1 ms, an empty poll of the keyboard by 10 ms, a wait by its length, a wait for
  // input to the input due or the wait's end.
  void setClock(double secondsSinceMidnight);
  void setDate(QDate date) { date_ = date; }
  QDate date() const { return date_; }
  double clock() const { return clock_ / 1e6; }
  void advance(double seconds);
  // The virtual seconds since the host began, which never wrap at midnight: when a sound began or a
  // screen was shown, so that a test measures how long a line stood or how far apart two sounds were.
  double elapsed() const { return elapsed_ / 1e6; }

  // --- What the program did.
  struct DialogCall {
    std::string title, prompt, defaultText;
    bool kana = false;  // the entry in kana mode
    QRect area;         // of the canvas, where it stands; empty: where the desktop puts it
  };

  // --- Answers of the modal dialog, taken in order; when none is left, the dialog responder's
  // answer to the dialog as it stands (its title and text line); without one, Esc.
  void answerDialog(const std::string& answer) { dialogAnswers_.push_back(answer); }
  void setDialogResponder(std::function<std::string(const DialogCall&)> responder) {
    dialogResponder_ = std::move(responder);
  }

  // When a sound began: elapsed(), and how many inputs the program had taken by then (two sounds
  // with an input between them are no sounds at once, however quickly the script typed it).
  struct SoundMoment {
    double at = 0;
    size_t inputsBefore = 0;
  };
  struct SoundCall {
    int fromMs, toMs, lengthMs;
    SoundMoment began;
  };
  struct HelpCall {
    std::string path, keyword;
  };
  std::vector<DialogCall> dialogs;
  std::vector<SoundCall> sounds;
  std::vector<HelpCall> helps;
  std::vector<bool> inputMethod;  // every switch, in order
  int beeps = 0;
  std::vector<SoundMoment> beepMoments;  // of each system beep
  int presents = 0;
  // How often the program woke to look for input and found none: an empty poll of the keyboard, a
  // wait for input that its moment ended. A program that waits for a key with nothing moving on its
  // screen wakes only at what it shows changing.
  int64_t wakeups = 0;
  // Called with the canvas each time the program shows a changed screen, so a test can watch what
  // the user saw while the program waited.
  std::function<void(const Canvas&)> onPresent;
  // Called with the length of every wait the program makes (a plain wait, a cue's stretch), before
  // the clock moves on by it, so that a test tells the pauses a pupil sat through.
  std::function<void(int ms)> onSleep;
  std::vector<std::string> failures;
  std::string printPdfPath;  // where startPrint() writes; "" cancels the set-up dialog
  std::vector<std::string> printNames;  // the document name of every printing asked for
  QSize viewSize{640, 480};

  // Host
  void pump(EventSink& sink, bool wantKey) override;
  void takeTyped(EventSink& sink) override;
  void awaitInput(EventSink& sink, int ms) override;
  double clockSeconds() override;
  bool clockIsReal() const override { return false; }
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
  struct Item {
    enum Kind { Key, Pointer, Help, Pause, Close } kind = Key;
    std::string key;
    EventSink::Pointer pointer = EventSink::Pointer::Move;
    int x = 0, y = 0;
    int64_t micros = 0;  // of a pause
  };
  // Hands out items up to and including the first key; false when nothing was due.
  bool deliver(EventSink& sink);
  void takePauses();
  void deliverOne(EventSink& sink, const Item& item);
  void checkDry() const;
  void checkRunLimits() const;
  void askResponder();
  void throwIfClosed() const;
  std::deque<Item> script_;
  std::deque<std::string> dialogAnswers_;
  std::function<std::string(const DialogCall&)> dialogResponder_;
  std::string answerDialogCall(DialogCall call);
  // Virtual time is counted in whole microseconds, so that steps add up exactly.
  static int64_t toMicros(double seconds);
  void advanceMicros(int64_t micros);
  SoundMoment soundMoment() const { return {elapsed(), inputsTaken_}; }
  size_t inputsTaken_ = 0;
  int64_t clock_ = int64_t{9} * 3600 * 1'000'000;  // 09:00:00
  QDate date_{2026, 4, 10};
  // Script timing runs on a count of virtual seconds that never wraps, so pauses span midnight.
  int64_t elapsed_ = 0;
  int64_t notBefore_ = 0;               // when the next item is due
  int64_t lastTaken_ = 0;               // when the last item was taken (or the script started)
  std::function<void(FakeHost&)> responder_;
  int64_t dryLimit_ = 900 * 1'000'000;  // 15 virtual minutes
  // Far past the longest test's: about 4,000 inputs and 40 virtual minutes.
  int64_t inputLimit_ = 50'000;
  int64_t timeLimit_ = int64_t{4} * 3600 * 1'000'000;
  int64_t taken_ = 0;  // inputs taken
  bool closed_ = false;
};

}  // namespace sora::platform::fake
