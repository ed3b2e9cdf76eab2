// The real window's part of the keyboard and pointer: which codes keys become, and where a pointer
// position lands on the canvas. Runs on the offscreen platform.
#include "support/printing.h"
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTime>
#include <QTimer>
#include <cmath>

#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/program_end.h"
#include "platform/qt/qt_host.h"

namespace sora::platform::qt {
namespace {

// Takes the platform's place as the receiver of the window's events. The kind of a pointer event
// is dropped, so a test that looks at points cannot tell a move from a click.
struct Recorder : EventSink {
  std::vector<std::string> keys;
  std::vector<QPoint> points;
  int helps = 0;
  void keyTyped(const std::string& key) override { keys.push_back(key); }
  void pointerEvent(Pointer, int x, int y) override { points.emplace_back(x, y); }
  void helpKey() override { ++helps; }
};

class QtWindow : public ::testing::Test {
 protected:
  QtWindow() {
    host.window()->show();
    host.sleepMs(sink, 0);  // the window's events now go to the recorder
  }
  // sendEvent delivers before it returns, so the recorder already holds the result when press
  // ends, and the event may live on the stack.
  void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(host.window(), &event);
  }
  std::vector<QPoint> moveTo(QSize window, QPointF at) {
    host.window()->resize(window);
    // Cleared after the resize and just before the move, so what is returned comes from this one
    // event. An empty result means that the position lies outside the picture.
    sink.points.clear();
    QMouseEvent event(QEvent::MouseMove, at, host.window()->mapToGlobal(at), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(host.window(), &event);
    return sink.points;
  }
  QtHost host;
  Recorder sink;
};

struct KeyCase {
  int key;
  Qt::KeyboardModifiers mods;
  const char* text;
  std::string code;
};
// Printed in test names and messages.
inline void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << "key " << c.key << " " << test::readable(c.text);
}

// Takes the parameter through WithParamInterface because QtWindow is already a Test; TestWithParam
// would bring in a second Test base.
class QtKeys : public QtWindow, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(QtKeys, BecomeTheCodesOfTheKeyboardReading) {
  const KeyCase& c = GetParam();
  press(c.key, c.mods, QString::fromUtf8(c.text));
  // Comparing the whole list also checks that one press gives exactly one key.
  EXPECT_EQ(sink.keys, std::vector<std::string>{c.code});
}

using namespace sora::platform::key;
// The rows show what decides the code. Home gives another one with Shift, the keypad's 7 gives "7"
// although it carries no text, and an unknown key gives the text it carries.
INSTANTIATE_TEST_SUITE_P(
    Keys, QtKeys,
    ::testing::Values(KeyCase{Qt::Key_Return, Qt::NoModifier, "\r", str(kEnter)},
                      KeyCase{Qt::Key_Enter, Qt::KeypadModifier, "\r", str(kEnter)},
                      KeyCase{Qt::Key_Escape, Qt::NoModifier, "\x1b", str(kEsc)},
                      KeyCase{Qt::Key_Right, Qt::NoModifier, "", str(kRight)},
                      KeyCase{Qt::Key_Left, Qt::NoModifier, "", str(kLeft)},
                      KeyCase{Qt::Key_Up, Qt::NoModifier, "", str(kUp)},
                      KeyCase{Qt::Key_Down, Qt::NoModifier, "", str(kDown)},
                      KeyCase{Qt::Key_Backspace, Qt::NoModifier, "\b", str(kBackspace)},
                      KeyCase{Qt::Key_Home, Qt::NoModifier, "", str(kHome)},
                      KeyCase{Qt::Key_Home, Qt::ShiftModifier, "", str(kShiftHome)},
                      KeyCase{Qt::Key_End, Qt::NoModifier, "", str(kEnd)},
                      KeyCase{Qt::Key_PageUp, Qt::NoModifier, "", str(kPageUp)},
                      KeyCase{Qt::Key_PageDown, Qt::NoModifier, "", str(kPageDown)},
                      KeyCase{Qt::Key_Insert, Qt::NoModifier, "", str(kInsert)},
                      KeyCase{Qt::Key_Delete, Qt::NoModifier, "\x7f", str(kDelete)},
                      KeyCase{Qt::Key_7, Qt::KeypadModifier, "", "7"},
                      KeyCase{Qt::Key_A, Qt::ShiftModifier, "A", "A"},
                      KeyCase{Qt::Key_Plus, Qt::NoModifier, "+", "+"},
                      KeyCase{Qt::Key_unknown, Qt::NoModifier, "ｱ", "ｱ"}));

TEST_F(QtWindow, F1IsTheHelpKeyNotAKey) {
  press(Qt::Key_F1);
  EXPECT_EQ(sink.helps, 1);
  EXPECT_TRUE(sink.keys.empty());
}

TEST_F(QtWindow, KeysWithoutTextGiveNothing) {
  press(Qt::Key_Shift, Qt::ShiftModifier);
  press(Qt::Key_F5);
  // Keys without text must add nothing at all; an empty string in the list would fail here too.
  EXPECT_TRUE(sink.keys.empty());
}

TEST_F(QtWindow, CommittedInputMethodTextIsOneKeyPerCharacter) {
  QInputMethodEvent event;
  event.setCommitString(QString::fromUtf8("漢字a"));
  QCoreApplication::sendEvent(host.window(), &event);
  EXPECT_EQ(sink.keys, (std::vector<std::string>{"漢", "字", "a"}));
}

TEST_F(QtWindow, ThePointerMapsBackThroughAWholeFactor) {
  // In a 1280x960 window the 640x480 view is shown twice as large, so positions are halved and
  // rounded down: 641 gives 320, 481 gives 240, and the last pixel 1279,959 gives 639,479.
  EXPECT_EQ(moveTo({1280, 960}, {641, 481}), std::vector<QPoint>{QPoint(320, 240)});
  EXPECT_EQ(moveTo({1280, 960}, {1279, 959}), std::vector<QPoint>{QPoint(639, 479)});
}

TEST_F(QtWindow, ThePictureIsCentredAndTheBlackAroundItTakesNoPointer) {
  // 1000x500 holds the view once: 180 pixels of black left and right, 10 above and below.
  EXPECT_EQ(moveTo({1000, 500}, {180, 10}), std::vector<QPoint>{QPoint(0, 0)});
  // x 100 lies left of the picture, which begins at 180; in the next line y 5 lies above it, as it
  // begins at 10.
  EXPECT_TRUE(moveTo({1000, 500}, {100, 100}).empty());
  EXPECT_TRUE(moveTo({1000, 500}, {500, 5}).empty());
}

TEST_F(QtWindow, ASmallWindowShrinksThePicture) {
  // Below the view's own size the factor is a fraction, here one half, so 160,120 in the window is
  // 320,240 on the canvas.
  EXPECT_EQ(moveTo({320, 240}, {160, 120}), std::vector<QPoint>{QPoint(320, 240)});
}

TEST_F(QtWindow, TheRecordsMenuViewIsMappedToo) {
  // The view must change before the move. 800x600 fills this window at factor 2, and 1599,1 gives
  // 799,0; a 640x480 view would leave black at the top, where y 1 takes no pointer.
  host.viewSizeChanged(QSize(800, 600));
  EXPECT_EQ(moveTo({1600, 1200}, {1599, 1}), std::vector<QPoint>{QPoint(799, 0)});
}

// A canvas whose every pixel tells its place, so a picture of the window shows where each came from.
class QtPicture : public QtWindow {
 protected:
  QtPicture() {
    // Cells of 8x8 pixels get the colours 1 to 15 in turn along rows and columns, so a cell
    // differs from its neighbours beside and below it: the cell at 0,0 has colour 1, those at 8,0
    // and 0,8 have 2.
    for (int y = 0; y < 480; y += 8)
      for (int x = 0; x < 640; x += 8) canvas.box(x, y, x + 7, y + 7, (x / 8 + y / 8) % 15 + 1, kSameAsEdge);
    host.window()->showCanvas(canvas);
  }
  QImage shown(QSize window) {
    host.window()->resize(window);
    // RGB32 has no transparency, so the pixels can be compared directly with qRgb values.
    return host.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  Canvas canvas;
};

TEST_F(QtPicture, AWholeFactorShowsEveryCanvasPixelAsABlockWithBlackAround) {
  for (int factor : {1, 2}) {
    // The extra 40 and 20 pixels are too few for the next factor and leave 20 black at each side
    // and 10 above and below.
    const QImage window = shown(QSize(640 * factor + 40, 480 * factor + 20));
    int wrong = 0;
    // k runs through the block that one canvas pixel fills: at factor 2, k = 3 is the pixel one
    // right and one down of the block's corner. Mismatches are counted so that a failure gives one
    // message, not one for each of 307200 pixels.
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        for (int k = 0; k < factor * factor; ++k)
          wrong += window.pixel(20 + x * factor + k % factor, 10 + y * factor + k / factor) != canvas.image().pixel(x, y);
    EXPECT_EQ(wrong, 0) << "x" << factor;
    // These points lie directly outside the four edges, where a picture shifted or enlarged by a
    // single pixel would show.
    for (QPoint margin : {QPoint(19, 100), QPoint(20 + 640 * factor, 100), QPoint(300, 9), QPoint(300, 10 + 480 * factor)})
      EXPECT_EQ(window.pixel(margin), qRgb(0, 0, 0)) << "x" << factor << " at " << margin.x() << "," << margin.y();
  }
}

TEST_F(QtPicture, OnlyTheDrawingSizeIsShown) {
  canvas.box(640, 0, 799, 599, 15, kSameAsEdge);  // beyond the drill's view
  host.window()->showCanvas(canvas);
  // The 660 pixels leave 10 at each side of the 640 shown, so the picture covers columns 10 to
  // 649. The box drawn from canvas column 640 on would appear at 650 if more than the view were
  // shown.
  const QImage window = shown(QSize(660, 480));
  EXPECT_EQ(window.pixel(9, 0), qRgb(0, 0, 0));
  EXPECT_EQ(window.pixel(650, 0), qRgb(0, 0, 0));
  EXPECT_EQ(window.pixel(649, 0), canvas.image().pixel(639, 0));
}

struct OpeningCase {
  QSize screen;
  int factor;
};

class OpeningScale : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(OpeningScale, IsTheLargestWholeFactorWithinThreeQuartersOfTheScreen) {
  EXPECT_EQ(openingScale(QSize(640, 480), GetParam().screen), GetParam().factor);
}

// Three quarters of 2560x1400 is 1920x1050, which holds 1280x960, so the factor is 2. A 640x480
// screen still gives 1, because the view fits the whole screen though not three quarters of it;
// 800x440 is too low even for that and gives 0.
INSTANTIATE_TEST_SUITE_P(Screens, OpeningScale,
                         ::testing::Values(OpeningCase{{1280, 984}, 1}, OpeningCase{{1920, 1040}, 1},
                                           OpeningCase{{2560, 1400}, 2}, OpeningCase{{3840, 2120}, 3},
                                           OpeningCase{{640, 480}, 1}, OpeningCase{{800, 440}, 0}),
                         [](const auto& info) {
                           return std::to_string(info.param.screen.width()) + "x" +
                                  std::to_string(info.param.screen.height());
                         });

TEST_F(QtWindow, AKeyIsTakenAtOnceByAReadThatWantsOne) {
  host.pump(sink, true);
  // Unlike press, this only queues the event, which Qt then owns and deletes. The key must arrive
  // within the single pump that follows.
  QCoreApplication::postEvent(host.window(), new QKeyEvent(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5"));
  host.pump(sink, true);
  EXPECT_EQ(sink.keys, std::vector<std::string>{"5"});
}

// A program that waits for a key with nothing moving on its screen sleeps in the event wait until
// its moment or a key: a wait or two, where a read that polls would wake every few milliseconds. The
// count holds however busy the machine is.
TEST_F(QtWindow, AReadThatWaitsForAKeySleepsUntilItsMomentOrTheKey) {
  Platform platform(host);
  const uint64_t before = host.eventWaits();
  const double until = host.clockSeconds() + 0.3;
  EXPECT_EQ(platform.awaitKey(until), "");
  EXPECT_TRUE(platform.clockReached(until));
  EXPECT_LE(host.eventWaits() - before, 3u);

  // The timer fires inside the event wait of awaitKey, so the key comes while the read is already
  // asleep. The count is taken anew below, as the first read has added its own waits.
  QTimer::singleShot(300, host.window(), [&] {
    QCoreApplication::postEvent(host.window(), new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7"));
  });
  const uint64_t keyBefore = host.eventWaits();
  EXPECT_EQ(platform.awaitKey(), "7");
  EXPECT_LE(host.eventWaits() - keyBefore, 3u);
}

TEST_F(QtWindow, TheClockIsTheTimeOfDayAndNeverGoesBack) {
  const double first = host.clockSeconds();
  const double local = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
  // The difference is measured the short way round the day: 86399.9 and 0.1 are 0.2 seconds apart,
  // not 86399.8.
  EXPECT_LT(std::min(std::abs(first - local), 86400 - std::abs(first - local)), 1.0);
  double last = first;
  for (int i = 0; i < 1000; ++i) {
    const double now = host.clockSeconds();
    // A smaller reading is accepted only as the wrap at midnight, where the clock falls by almost
    // a whole day.
    EXPECT_TRUE(now >= last || last - now > 86000) << now << " after " << last;
    last = now;
  }
}

TEST_F(QtWindow, ClosingTheWindowThrowsFromTheNextPump) {
  host.pump(sink, true);
  // Closing only marks the host as closed. The exception comes from the next pump, and again from
  // each call below, so the program cannot miss it by catching it once.
  host.window()->close();
  EXPECT_TRUE(host.closed());
  EXPECT_THROW(host.pump(sink, true), WindowClosed);
  EXPECT_THROW(host.sleepMs(sink, 10), WindowClosed);
}

}  // namespace
}  // namespace sora::platform::qt
