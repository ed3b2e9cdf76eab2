// The drills' sound cues as they reach the platform: the carried sounds under c:\QX\box, opened,
// played and closed through the platform's command strings on the fake back end's virtual clock.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/sound.h"
#include "platform/sound_files.h"
#include "support/world.h"
#include "wav_files.h"

namespace sora::platform {
namespace {

// Drives the platform's sound commands as text and checks the result codes, the sounds the fake
// host recorded and how far its clock moved. Googletest builds a new fixture for each test, so
// every one starts with its own world and freshly installed sounds. The parameterised test runs
// open, play and close in that order under one alias, then compares the single recorded sound with
// the installed file. The remaining tests cover a folder with blanks and commands that must return
// a nonzero code.
class SoundCue : public ::testing::Test {
protected:
  void SetUp() override { installSounds(w.driveC() / "QX" / "box"); }
  int mci(std::string_view cmd) { return w.pf().mci(cmd); }
  int lengthOf(const char* name) { return test::readWav(w.driveC() / "QX" / "box" / name).clip.lengthMs(); }

  test::World w;
};

struct Cue {
  const char* open;
  const char* play;
  const char* file;
  int fromMs, toMs;  // toMs 0: to the end of the file
};

// Googletest prints a failing parameter through this operator; without it the report would show
// the struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const Cue& cue) { return out << cue.play << " of " << cue.file; }

class CueSounds : public SoundCue, public ::testing::WithParamInterface<Cue> {};

TEST_P(CueSounds, PlaysItsStretchAndStandsStillForIt) {
  const Cue& cue = GetParam();
  const int length = lengthOf(cue.file);
  // For bu.wav, toMs 0 becomes the file's measured length; for pi.wav 7 to 8, the stretch is 1 ms.
  const int to = cue.toMs ? cue.toMs : length;
  const int stretch = to - cue.fromMs;
  const double before = w.host.clock();

  EXPECT_EQ(mci(cue.open), 0);
  EXPECT_EQ(mci(cue.play), 0);
  EXPECT_EQ(mci("close wave0"), 0);

  // Fatal on purpose, since the lines below index element 0.
  ASSERT_EQ(w.host.sounds.size(), 1u);
  EXPECT_EQ(w.host.sounds[0].fromMs, cue.fromMs);
  EXPECT_EQ(w.host.sounds[0].toMs, to);
  EXPECT_EQ(w.host.sounds[0].lengthMs, length);
  // A stretch of 400 ms must move the clock at least 0.4 s, and a stretch under kFloorMs at least
  // that floor; 1e-9 absorbs floating-point rounding.
  EXPECT_GE(w.host.clock() - before, std::max(stretch, SoundSystem::kFloorMs) / 1000.0 - 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Drills, CueSounds,
    ::testing::Values(Cue{"open c:\\QX\\BOX\\pinpon.wav alias wave0", "play wave0 from 0 to 400 notify wait",
                          "pinpon.wav", 0, 400},
                      Cue{"open c:\\QX\\box\\pi.wav alias wave0", "play wave0 from 0 to 10 notify wait",
                          "pi.wav", 0, 10},
                      Cue{"open c:\\QX\\BOX\\PI.wav alias wave0", "play wave0 from 7 to 8 notify wait",
                          "pi.wav", 7, 8},
                      Cue{"open c:\\qx\\box\\bu.wav alias wave0", "play wave0 notify wait", "bu.wav", 0, 0}));

// The program's folders may hold blanks ("c:\My Documents\QX").
TEST_F(SoundCue, PlaysFromAFolderWithBlanks) {
  installSounds(w.driveC() / "My Documents" / "QX" / "box");
  EXPECT_EQ(mci("open c:\\my documents\\QX\\box\\pi.wav alias wave1"), 0);
  EXPECT_EQ(mci("play wave1 from 0 to 10 notify wait"), 0);
  EXPECT_EQ(mci("close wave1"), 0);
  EXPECT_EQ(w.host.sounds.size(), 1u);
}

// A drill without its sound files goes on at once, silent: nothing sounds and no time passes.
TEST_F(SoundCue, MissingFileFailsQuietlyAndEveryLaterCommandToo) {
  const double before = w.host.clock();
  EXPECT_NE(mci("open c:\\QX\\nothing\\pi.wav alias wave0"), 0);
  // The failed open must leave no wave0 behind, so play and close have nothing to act on.
  EXPECT_NE(mci("play wave0 from 0 to 10 notify wait"), 0);
  EXPECT_NE(mci("close wave0"), 0);
  EXPECT_TRUE(w.host.sounds.empty());
  EXPECT_EQ(w.host.clock(), before);
}

TEST_F(SoundCue, UnmappedDriveFailsQuietly) {
  EXPECT_EQ(mci("open z:\\QX\\box\\pi.wav alias wave0"), SoundSystem::kCannotOpen);
}

TEST_F(SoundCue, GarbageNeverThrows) {
  // The last command is well formed and fails only because no earlier entry may have opened wave0,
  // so it must stay last.
  const char* garbage[] = {"", "play", "open", "close", "open alias", "alias wave0", "play wave0 from to",
                           "open c:\\QX\\box\\pi.wav alias wave0 alias", "\xe3\x81\x82 wave0",
                           "play \xef\xbc\x97 wait", "play wave0 from 0 to 10 notify wait"};
  for (const char* cmd : garbage) {
    int code = 0;
    EXPECT_NO_THROW(code = mci(cmd)) << cmd;
    EXPECT_NE(code, 0) << cmd;
  }
  EXPECT_TRUE(w.host.sounds.empty());
}

}  // namespace
}  // namespace sora::platform
