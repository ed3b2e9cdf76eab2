#pragma once
// A fresh world for the shared drill routines: the shared variables and the timer display as at
// program start, the program folder on the test's c: drive, and the three cue sounds there with
// lengths that tell them apart in the sound log. A failing test leaves its screen as
// <build>/test-shots/shared/<suite>.<test>.png.
#include <QDir>
#include <QImage>
#include <string>

#include <gtest/gtest.h>

#include "platform/colors.h"
#include "shared/drill.h"
#include "sound/wav_files.h"
#include "support/world.h"

namespace sora::test {

inline constexpr int kChimeMs = 1200;
inline constexpr int kClickMs = 150;
inline constexpr int kBuzzerMs = 700;

class SharedTest : public ::testing::Test {
protected:
  SharedTest() {
    shared::resetVars();
    shared::resetTimerDisplay();
    shared::forgetCalculatorTape();
    v.PROGRAM_FOLDER = "c:\\QX";
  }

  void TearDown() override {
    if (!HasFailure()) return;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString folder = QStringLiteral(SORAMITO_BINARY_DIR "/test-shots/shared");
    QDir().mkpath(folder);
    w.screen().image().save(folder + "/" + info->test_suite_name() + "." + info->name() + ".png");
  }

  void installCueSounds() {
    const auto box = w.driveC() / "QX" / "box";
    writeWav(box / "pinpon.wav", kChimeMs);
    writeWav(box / "pi.wav", kClickMs);
    writeWav(box / "bu.wav", kBuzzerMs);
  }

  platform::Canvas& screen() { return w.screen(); }
  std::string text(int col, int row, int n) { return screen().textAt(col, row, n); }
  // The drawing-table code of a pixel (-1 for a colour outside the table).
  int pixel(int x, int y) { return screen().point(x, y); }
  double clock() { return w.host.clock(); }

  World w;
  shared::SharedVars& v = shared::vars();
};

inline const std::string kEsc = "\x1b";

}  // namespace sora::test
