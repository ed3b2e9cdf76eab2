#pragma once
// What differs between the real window and the tests: the back end behind the platform. The Qt back
// end (qt/) shows the canvas in a window and reads the real keyboard, pointer and clock; the fake back
// end (fake/) plays a test's script on a virtual clock.
#include <QDateTime>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sora::platform {

class Canvas;

// Where a back end delivers what the user did.
class EventSink {
public:
  virtual ~EventSink() = default;
  // One key as the keyboard reading delivers it (a control code or one character, UTF-8).
  virtual void keyTyped(const std::string& key) = 0;
  enum class Pointer { Move, LeftDown, DoubleClick };
  // Pointer events in canvas pixels.
  virtual void pointerEvent(Pointer kind, int x, int y) = 0;
  virtual void helpKey() = 0;
};

// Decoded sound: interleaved signed 16-bit samples.
struct PcmClip {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<int16_t> samples;
  // Length in milliseconds.
  int lengthMs() const {
    return channels > 0 && sampleRate > 0
               ? int(int64_t(samples.size() / size_t(channels)) * 1000 / sampleRate)
               : 0;
  }
};

class PrintJob;

class Host {
public:
  virtual ~Host() = default;

  // Handle window events, delivering input to the sink. wantKey says that the program is reading the
  // keyboard and has no key waiting (the fake back end hands out its next scripted input then).
  // Throws WindowClosed once the window has been closed.
  virtual void pump(EventSink& sink, bool wantKey) = 0;
  // Deliver the keys the user has typed so far, without waiting for one (the fake back end hands out
  // the scripted input that is due, and asks no responder: nobody types at a screen that asks nothing).
  virtual void takeTyped(EventSink& sink) { pump(sink, true); }
  // A read of the keyboard found no key waiting: handle events, sleeping until one of them gives the
  // sink something (a key, a pointer event, F1) or `ms` milliseconds have passed; kUntilInput: until
  // something comes, however long. Nothing else wakes the program meanwhile. The fake back end hands
  // out the next scripted input due by then, its clock moved on to it (or by `ms`); a test whose
  // script has nothing more for a wait without a bound fails here.
  static constexpr int kUntilInput = -1;
  virtual void awaitInput(EventSink& sink, int ms) = 0;

  // The clock: seconds since midnight with fractions, and the current date and time.
  virtual double clockSeconds() = 0;
  // Whether the clock runs of itself, as the real window's does. The fake back end's virtual clock
  // moves only as the program waits: work handed to a thread of its own is waited for there as long
  // as it takes, and only a call that a test holds (files::CallHoldForTests) lets the clock run on
  // meanwhile, so that what a test sees never depends on how fast the machine is.
  virtual bool clockIsReal() const { return true; }
  virtual QDateTime now() = 0;
  // Let ms milliseconds pass; events are pumped (keys reach the sink) but no handler runs.
  virtual void sleepMs(EventSink& sink, int ms) = 0;

  // The canvas changed or the drawing size did: show it.
  virtual void present(const Canvas& canvas) = 0;
  virtual void viewSizeChanged(QSize size) = 0;

  virtual void setInputMethod(bool on) = 0;
  virtual void beep() = 0;

  // Start sounding the stretch [fromMs, toMs) of a clip and return at once; the platform waits for
  // its length itself. A machine without a sound device sounds nothing and still returns normally.
  virtual void playSound(const PcmClip& clip, int fromMs, int toMs) = 0;
  virtual void stopSound() = 0;

  // Printing: the set-up dialog, then a job whose pages are drawn with the canvas's drawing calls;
  // nullptr when the teacher cancelled.
  virtual std::unique_ptr<PrintJob> startPrint(const std::string& documentName) = 0;

  // The modal input dialog: title, text above the entry, default entry; the entry or Esc. It stands
  // in `area`, a rectangle of the canvas, as far as it fits there, and within the window; an empty
  // area leaves it where the desktop puts it.
  virtual std::string inputDialog(const std::string& title, const std::string& prompt,
                                  const std::string& defaultText, const QRect& area) = 0;
  // The same dialog with its entry in kana mode: letters typed as plain key presses compose
  // hiragana, Space converts kana to kanji. A back end without one shows the plain dialog.
  virtual std::string kanaInputDialog(const std::string& title, const std::string& prompt,
                                      const std::string& defaultText, const QRect& area) {
    return inputDialog(title, prompt, defaultText, area);
  }
  // The help window at a keyword ("" for the contents), from an HTML file.
  virtual void showHelp(const std::string& htmlPath, const std::string& keyword) = 0;
  // An unexpected failure is shown before the program ends.
  virtual void showFailure(const std::string& message) = 0;
};

}  // namespace sora::platform
