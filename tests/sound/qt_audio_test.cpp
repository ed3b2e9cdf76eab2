// The real sound output on a machine that may have no sound device at all (as in CI): playing,
// stopping and beeping must come back at once and never fail.
#include <gtest/gtest.h>

#include "platform/qt/qt_audio.h"

namespace sora::platform::qt {
namespace {

PcmClip silence(int ms, int rate, int channels) {
  return PcmClip{rate, channels, std::vector<int16_t>(size_t(rate) * size_t(ms) / 1000 * size_t(channels))};
}

TEST(QtAudioOut, PlaysStopsAndBeepsWithoutFailingWhateverTheDevice) {
  QtAudioOut out;
  EXPECT_NO_THROW({
    out.play(silence(300, 22050, 1), 0, 50);
    out.play(silence(300, 44100, 2), 100, 5000);  // a new play replaces the last
    out.play(silence(300, 8000, 1), 300, 300);    // an empty stretch
    out.play(PcmClip{0, 0, {}}, 0, 10);           // a clip with no format
    out.stop();
    out.stop();
    out.beep();
  });
}

TEST(QtAudioOut, IsLoadedFromItsLibraryBesideTheProgram) {
  const std::unique_ptr<AudioOut> out = loadAudioOut(QStringLiteral(SORAMITO_BINARY_DIR));
  ASSERT_NE(out, nullptr) << "libsoramito_audio.so in " << SORAMITO_BINARY_DIR;
  EXPECT_NO_THROW({
    out->play(silence(300, 22050, 1), 0, 50);
    out->stop();
  });
  EXPECT_EQ(loadAudioOut(QStringLiteral("/nonexistent")), nullptr);
}

}  // namespace
}  // namespace sora::platform::qt
