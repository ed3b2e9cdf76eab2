// The typing units' response to a key.
//
// BM_TypingKeyToScreen: the real window on the offscreen platform, a typing run (ABC52's timed run)
// waiting for its key; a key is posted to the window at a random moment, as a pupil's key comes,
// and timed until the window has painted the frame that shows the key's echo. The median and the
// 99th percentile of 200 keys are the counters (milliseconds).
//
// BM_TypingKeyWork/<unit>: the work of one key of each unit on the fake back end (reading the key,
// marking it, drawing the next key's keyboard, hands and guidance; in the one-handed kana units the
// hint picture of the step's layout shown), the click's wait left out: a whole exercise typed right,
// divided by its keys.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/fake/fake_host.h"
#include "platform/platform.h"
#include "platform/qt/qt_host.h"
#include "platform/resources.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/registry.h"
#include "units/typing/kana_keys.h"
#include "units/typing/kana_tables.h"

namespace {

using namespace sora;

QApplication& application() {
  static int argc = 1;
  static char name[] = "soramito_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

// The cursor of a typing unit's key read: "＿" (alphabet units) or "_" (romaji units).
std::optional<QPoint> cursorOf(const platform::Canvas& s) {
  for (int row = 0; row < 14; ++row)
    for (int col = 0; col < 40; ++col)
      if (s.cellAt(col, row).ch == "＿" || s.cellAt(col, row).ch == "_") return QPoint(col, row);
  return std::nullopt;
}

// The romaji of every kana and word the units ask.
const std::map<std::string, std::string>& romajiOfKana() {
  static const std::map<std::string, std::string> table = [] {
    std::map<std::string, std::string> t;
    using namespace units::typing;
    auto add = [&](const auto& entries) {
      for (const KanaEntry& e : entries) t[std::string(e.kana)] = std::string(e.romaji);
    };
    for (const KanaBlock block : {KanaBlock::Single, KanaBlock::Rome62Words, KanaBlock::TwoKana,
                                  KanaBlock::ThreeKana, KanaBlock::FourKana})
      add(kanaBlock(block));
    return t;
  }();
  return table;
}

std::string romaji(const std::string& kana) {
  const auto it = romajiOfKana().find(rt::trim(kana));
  return it == romajiOfKana().end() ? "?" : it->second;
}

// The key a pupil types at the cursor, read off the screen as each unit shows it.
std::string expectedKey(const platform::Canvas& s, QPoint cursor) {
  const int col = cursor.x();
  if (cursor.y() == 4 && s.cellAt(col, 4).ch == "＿") return rt::toHalfWidth(s.textAt(col, 2, 2));
  if (cursor.y() == 3) {  // the test: the item on its panel
    for (const platform::GraphicText& t : s.graphicTexts())
      if (t.topLeft.y() == 33) {
        const std::string r = romaji(t.text);
        const int i = col - 13 + rt::width(t.text);
        return i >= 1 && size_t(i) <= r.size() ? r.substr(size_t(i - 1), 1) : "?";
      }
    return "?";
  }
  const bool lineOfTen = !rt::trim(s.textAt(5, 2, 2)).empty();
  const int start = lineOfTen ? 5 + (col - 5) / 3 * 3 : 8;
  const std::string r = romaji(lineOfTen ? s.textAt(start, 2, 2) : s.textAt(8, 2, 14));
  const size_t i = size_t(col - start);
  return i < r.size() ? r.substr(i, 1) : "?";
}

// The key a pupil types with the left hand at the cursor of a one-handed kana unit: two keys a kana,
// the kana over the cursor's pair (SHIP31, SHIP32: kana at columns 5, 8, 11 ..), the word at (8,2)
// (SHIP41) or the item on the test's panel (SHIP42).
std::string expectedKanaKey(const platform::Canvas& s, QPoint cursor) {
  const int col = cursor.x();
  std::string text;
  int i = 0;
  if (cursor.y() == 3) {
    for (const platform::GraphicText& t : s.graphicTexts())
      if (t.topLeft.y() == 33) text = t.text;
    i = col - 13 + rt::width(text);
  } else if (!rt::trim(s.textAt(5, 2, 2)).empty()) {
    const int k = (col - 5) % 3 + 1;
    text = s.textAt(col - k + 1, 2, 2);
    i = k;
  } else {
    text = rt::trim(s.textAt(8, 2, 24));
    i = col - 7;
  }
  const std::string keys = units::typing::keyString(text, units::typing::Hand::Left);
  return i >= 1 && size_t(i) <= keys.size() ? keys.substr(size_t(i - 1), 1) : "?";
}

// --- The real window.

// The window's host, which posts the pupil's keys and times each until a painted frame shows it.
class TimedWindowHost : public platform::qt::QtHost, public QObject {
public:
  explicit TimedWindowHost(int keys) : keysLeft_(keys) {
    window()->installEventFilter(this);
    clock_.start();
  }
  std::vector<double> latencies;  // milliseconds
  platform::Platform* pf = nullptr;

  void pump(platform::EventSink& sink, bool wantKey) override {
    if (wantKey && !waiting_ && clock_.nsecsElapsed() >= nextPostNs_) postKey();
    QtHost::pump(sink, wantKey);
  }
  void present(const platform::Canvas& canvas) override {
    QtHost::present(canvas);
    if (waiting_ && !framed_ && !rt::trim(canvas.textAt(echoCol_, echoRow_, 2)).empty() &&
        canvas.textAt(echoCol_, echoRow_, 2) != "＿")
      framed_ = true;
  }

protected:
  // The window paints the frame it was given; once that frame holds the echo, the paint ends the
  // key's time.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !waiting_ || !framed_) return false;
    static_cast<QWidget*>(watched)->removeEventFilter(this);
    QCoreApplication::sendEvent(watched, event);
    watched->installEventFilter(this);
    latencies.push_back(double(clock_.nsecsElapsed() - postedNs_) / 1e6);
    waiting_ = framed_ = false;
    // The next key comes 0 to 10 ms after this one showed, at no particular phase of the pump.
    nextPostNs_ = clock_.nsecsElapsed() + std::uniform_int_distribution<qint64>(0, 10'000'000)(random_);
    return true;
  }

private:
  void postKey() {
    const std::optional<QPoint> cursor = cursorOf(pf->screen());
    if (!cursor) return;
    if (keysLeft_-- <= 0) {
      QCoreApplication::postEvent(window(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b"));
      waiting_ = true;
      return;
    }
    const std::string key = rt::lower(expectedKey(pf->screen(), *cursor));
    const QString text = QString::fromStdString(key);
    QCoreApplication::postEvent(window(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key(text.toUpper().at(0).unicode()),
                                              Qt::NoModifier, text));
    echoCol_ = cursor->x();
    echoRow_ = cursor->y();
    postedNs_ = clock_.nsecsElapsed();
    waiting_ = true;
  }

  QElapsedTimer clock_;
  std::mt19937 random_{7};
  int keysLeft_;
  bool waiting_ = false;
  bool framed_ = false;
  int echoCol_ = 0, echoRow_ = 0;
  qint64 postedNs_ = 0, nextPostNs_ = 0;
};

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

void prepareShared(int exercise) {
  shared::resetVars();
  shared::registerPictures();
  auto& v = shared::vars();
  v.PROGRAM_FOLDER = "c:\\QX-none";  // no click: its wait is not the unit's work
  v.EXERCISE_NO = static_cast<int16_t>(exercise);
  v.TIME_LIMIT = 3000;
  v.PUPIL_NO = 12;
  v.KEYCASE = "小";
  v.KATATE = "左";
}

void BM_TypingKeyToScreen(benchmark::State& state) {
  application();
  constexpr int kKeys = 200;
  for (auto _ : state) {
    TimedWindowHost host(kKeys);
    platform::Platform pf(host);
    platform::Platform* before = platform::Platform::setCurrent(&pf);
    host.pf = &pf;
    pf.setDrawingSize(639, 479);
    pf.setFontSize(32);
    host.showWindow();
    prepareShared(33);
    units::ABC52M();
    platform::Platform::setCurrent(before);
    state.counters["median_ms"] = percentile(host.latencies, 0.5);
    state.counters["p99_ms"] = percentile(host.latencies, 0.99);
    state.counters["keys"] = double(host.latencies.size());
  }
}
BENCHMARK(BM_TypingKeyToScreen)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// --- The fake back end.

struct UnitRun {
  const char* name;
  void (*run)();
  int exercise;
  std::string (*key)(const platform::Canvas&, QPoint) = expectedKey;
};
const UnitRun kRuns[] = {
    {"ABC51", units::ABC51M, 8},   {"ABC52", units::ABC52M, 4},   {"ROME61", units::ROME61M, 3},
    {"ROME62", units::ROME62M, 29}, {"ROME63", units::ROME63M, 9},
    {"SHIP31", units::SHIP31M, 9, expectedKanaKey},   {"SHIP32", units::SHIP32M, 26, expectedKanaKey},
    {"SHIP41", units::SHIP41M, 10, expectedKanaKey},  {"SHIP42", units::SHIP42M, 21, expectedKanaKey},
};

void BM_TypingKeyWork(benchmark::State& state) {
  const UnitRun& unit = kRuns[state.range(0)];
  state.SetLabel(unit.name);
  int keys = 0;
  for (auto _ : state) {
    platform::fake::FakeHost host;
    platform::Platform pf(host);
    platform::Platform* before = platform::Platform::setCurrent(&pf);
    prepareShared(unit.exercise);
    host.setResponder([&](platform::fake::FakeHost& h) {
      const std::optional<QPoint> cursor = cursorOf(pf.screen());
      if (cursor) {
        ++keys;
        h.type(unit.key(pf.screen(), *cursor));
        return;
      }
      // The home key the romaji units wait for ("J←おして!"), or the test's last screen.
      for (int col = 1; col < 39; ++col)
        if (pf.screen().textAt(col, 3, 2) == "←") {
          h.type(rt::trim(pf.screen().textAt(col - 1, 3, 1)));
          return;
        }
      h.type("0");
    });
    unit.run();
    platform::Platform::setCurrent(before);
  }
  state.counters["per_key"] =
      benchmark::Counter(double(keys), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TypingKeyWork)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

}  // namespace
