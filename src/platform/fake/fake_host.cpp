#include "platform/fake/fake_host.h"

#include <QTime>
#include <cmath>

#include "platform/printer.h"
#include "platform/program_end.h"

namespace sora::platform::fake {

namespace {

constexpr int64_t kSecond = 1'000'000;
constexpr int64_t kDay = 24 * 3600 * kSecond;
constexpr int64_t kClockReadStep = 1'000;
constexpr int64_t kEmptyPollStep = 10'000;

// Bytes of the UTF-8 character that starts with `lead` (a stray byte counts as one).
size_t utf8Length(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

FakeHost::FakeHost() = default;

// --- The script

FakeHost& FakeHost::type(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t n = std::min(utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
    Item item;
    item.key = std::string(text.substr(i, n));
    script_.push_back(std::move(item));
    i += n;
  }
  return *this;
}

FakeHost& FakeHost::key(char code) { return type(std::string_view(&code, 1)); }

FakeHost& FakeHost::pointer(EventSink::Pointer kind, int x, int y) {
  Item item;
  item.kind = Item::Pointer;
  item.pointer = kind;
  item.x = x;
  item.y = y;
  script_.push_back(item);
  return *this;
}

FakeHost& FakeHost::click(int x, int y) {
  pointer(EventSink::Pointer::Move, x, y);
  return pointer(EventSink::Pointer::LeftDown, x, y);
}

FakeHost& FakeHost::f1() {
  Item item;
  item.kind = Item::Help;
  script_.push_back(item);
  return *this;
}

FakeHost& FakeHost::after(double seconds) {
  Item item;
  item.kind = Item::Pause;
  item.micros = toMicros(seconds);
  script_.push_back(item);
  return *this;
}

FakeHost& FakeHost::closeWindow() {
  Item item;
  item.kind = Item::Close;
  script_.push_back(item);
  return *this;
}

// Pauses at the front of the script become the time the next item is due; a pause counts from the
// later of the last item taken and the pause before it, so pauses in a row add up.
void FakeHost::takePauses() {
  while (!script_.empty() && script_.front().kind == Item::Pause) {
    notBefore_ = std::max(notBefore_, lastTaken_) + script_.front().micros;
    script_.pop_front();
  }
}

bool FakeHost::deliver(EventSink& sink) {
  bool any = false;
  for (takePauses(); !script_.empty() && elapsed_ >= notBefore_; takePauses()) {
    Item item = std::move(script_.front());
    script_.pop_front();
    lastTaken_ = elapsed_;
    ++taken_;
    checkRunLimits();
    any = true;
    deliverOne(sink, item);
    if (item.kind == Item::Key) break;
  }
  return any;
}

void FakeHost::deliverOne(EventSink& sink, const Item& item) {
  if (item.kind != Item::Pause) ++inputsTaken_;
  switch (item.kind) {
    case Item::Key: sink.keyTyped(item.key); break;
    case Item::Pointer: sink.pointerEvent(item.pointer, item.x, item.y); break;
    case Item::Help: sink.helpKey(); break;
    case Item::Close: closed_ = true; throw WindowClosed{};
    case Item::Pause: break;
  }
}

void FakeHost::askResponder() {
  if (script_.empty() && responder_) responder_(*this);
}

void FakeHost::throwIfClosed() const {
  if (closed_) throw WindowClosed{};
}

void FakeHost::checkDry() const {
  if (script_.empty() && elapsed_ - lastTaken_ > dryLimit_)
    throw ScriptDry("the program kept polling for input after the script ran out");
  checkRunLimits();
}

void FakeHost::checkRunLimits() const {
  if (taken_ > inputLimit_)
    throw ScriptDry("the program took " + std::to_string(inputLimit_) +
                    " inputs and does not end: what is typed never moves it on");
  if (elapsed_ > timeLimit_)
    throw ScriptDry("the program ran " + std::to_string(timeLimit_ / kSecond) +
                    " virtual seconds and does not end: what is typed never moves it on");
}

// --- Host: events

void FakeHost::pump(EventSink& sink, bool wantKey) {
  throwIfClosed();
  // The user may close the window while the program does anything, not only at a keyboard read.
  takePauses();
  if (!script_.empty() && script_.front().kind == Item::Close && elapsed_ >= notBefore_) {
    script_.pop_front();
    closed_ = true;
    throw WindowClosed{};
  }
  if (!wantKey) return;
  askResponder();
  if (deliver(sink)) return;
  ++wakeups;
  advanceMicros(kEmptyPollStep);
  checkDry();
}

void FakeHost::takeTyped(EventSink& sink) {
  pump(sink, false);
  while (deliver(sink)) {
  }
}

void FakeHost::awaitInput(EventSink& sink, int ms) {
  throwIfClosed();
  const int64_t end = ms < 0 ? -1 : elapsed_ + int64_t{ms} * 1'000;
  for (;;) {
    askResponder();
    if (deliver(sink)) return;
    // The next input is due after a pause: the wait ends there, or at its end when that comes first.
    if (!script_.empty()) {
      if (end >= 0 && notBefore_ > end) break;
      advanceMicros(notBefore_ - elapsed_);
      checkRunLimits();
      continue;
    }
    if (!responder_ && end < 0) throw ScriptDry("the program waits for a key and the script has none left");
    if (!responder_ || (end >= 0 && elapsed_ + kEmptyPollStep >= end)) break;
    // A pupil who reacts to the screen looks again a moment later, while the program sleeps on.
    advanceMicros(kEmptyPollStep);
    checkDry();
  }
  ++wakeups;
  advanceMicros(end - elapsed_);
  checkDry();
}

void FakeHost::sleepMs(EventSink& sink, int ms) {
  throwIfClosed();
  if (ms > 0 && onSleep) onSleep(ms);
  if (ms > 0) advanceMicros(int64_t{ms} * 1'000);
  checkRunLimits();
  pump(sink, false);
}

// --- Host: clock

int64_t FakeHost::toMicros(double seconds) { return std::llround(seconds * 1e6); }

void FakeHost::setClock(double secondsSinceMidnight) {
  clock_ = toMicros(secondsSinceMidnight) % kDay;
  if (clock_ < 0) clock_ += kDay;
}

void FakeHost::advance(double seconds) { advanceMicros(toMicros(seconds)); }

void FakeHost::advanceMicros(int64_t micros) {
  elapsed_ += micros;
  clock_ += micros;
  while (clock_ >= kDay) {
    clock_ -= kDay;
    date_ = date_.addDays(1);
  }
}

double FakeHost::clockSeconds() {
  const double now = clock();
  advanceMicros(kClockReadStep);
  return now;
}

QDateTime FakeHost::now() {
  return QDateTime(date_, QTime::fromMSecsSinceStartOfDay(static_cast<int>(clock_ / 1'000)));
}

// --- Host: window, sound, dialogs

void FakeHost::present(const Canvas& canvas) {
  ++presents;
  if (onPresent) onPresent(canvas);
}

void FakeHost::viewSizeChanged(QSize size) { viewSize = size; }

void FakeHost::setInputMethod(bool on) { inputMethod.push_back(on); }

void FakeHost::beep() {
  ++beeps;
  beepMoments.push_back(soundMoment());
}

void FakeHost::playSound(const PcmClip& clip, int fromMs, int toMs) {
  sounds.push_back({fromMs, toMs, clip.lengthMs(), soundMoment()});
}

void FakeHost::stopSound() {}

std::unique_ptr<PrintJob> FakeHost::startPrint(const std::string& documentName) {
  printNames.push_back(documentName);
  if (printPdfPath.empty()) return nullptr;
  return makePdfPrintJob(printPdfPath);
}

std::string FakeHost::inputDialog(const std::string& title, const std::string& prompt,
                                  const std::string& defaultText, const QRect& area) {
  return answerDialogCall({title, prompt, defaultText, false, area});
}

std::string FakeHost::kanaInputDialog(const std::string& title, const std::string& prompt,
                                      const std::string& defaultText, const QRect& area) {
  return answerDialogCall({title, prompt, defaultText, true, area});
}

std::string FakeHost::answerDialogCall(DialogCall call) {
  throwIfClosed();
  dialogs.push_back(call);
  // An answer given in the dialog is input taken, as a key is: the script's dry time starts again,
  // and a program that asks for ever fails as one that takes keys for ever does.
  lastTaken_ = elapsed_;
  ++taken_;
  checkRunLimits();
  if (dialogAnswers_.empty())
    return dialogResponder_ ? dialogResponder_(dialogs.back()) : std::string(1, '\x1b');
  std::string answer = std::move(dialogAnswers_.front());
  dialogAnswers_.pop_front();
  return answer;
}

void FakeHost::showHelp(const std::string& htmlPath, const std::string& keyword) {
  helps.push_back({htmlPath, keyword});
}

void FakeHost::showFailure(const std::string& message) { failures.push_back(message); }

}  // namespace sora::platform::fake
