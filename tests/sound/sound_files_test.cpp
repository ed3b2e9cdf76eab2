// The sounds the program carries: written out on a first run, never over a school's own files, and
// shaped so that the stretches the drills play hold what the pupil must hear.
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/sound_files.h"
#include "support/planted.h"
#include "wav_files.h"

namespace sora::platform {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
  std::ostringstream s;
  s << std::ifstream(file, std::ios::binary).rdbuf();
  return s.str();
}

class SoundFiles : public ::testing::Test {
protected:
  fs::path box() const { return fs::path(dir.path().toStdString()) / "QX" / "box"; }
  QTemporaryDir dir;
};

TEST_F(SoundFiles, FirstRunWritesAllThreeIntoAFolderItMakes) {
  installSounds(box());
  for (const char* name : {"pinpon.wav", "pi.wav", "bu.wav"}) {
    EXPECT_GT(test::readWav(box() / name).rate, 0) << name;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(box()), fs::directory_iterator()), 3);
}

// A school that put its own sounds there keeps them, whatever the case of their names.
TEST_F(SoundFiles, KeepsFilesThatAreAlreadyThere) {
  test::writeText(box() / "PI.WAV", "our own click");
  test::writeText(box() / "bu.wav", "our own buzzer");
  installSounds(box());
  EXPECT_EQ(contents(box() / "PI.WAV"), "our own click");
  EXPECT_EQ(contents(box() / "bu.wav"), "our own buzzer");
  EXPECT_FALSE(fs::exists(box() / "pi.wav"));
  EXPECT_GT(test::readWav(box() / "pinpon.wav").rate, 0);
}

// Each sound is written under a temporary name first. Whatever stands there (a pipe, a link to a file
// of the user's or to nowhere, left by whoever) is neither waited on nor written through: the sounds
// are written all the same, as plain files, and nothing else changes.
TEST_F(SoundFiles, WhatStandsAtATemporaryNameIsNeitherWaitedOnNorWrittenThrough) {
  const fs::path elsewhere = fs::path(dir.path().toStdString()) / "elsewhere";
  test::writeText(elsewhere / "own.txt", "the user's own");
  fs::create_directories(box());
  ASSERT_EQ(::mkfifo((box() / "pi.wav.part").c_str(), 0600), 0);
  fs::create_symlink(elsewhere / "own.txt", box() / "bu.wav.part");
  fs::create_symlink(elsewhere / "none", box() / "pinpon.wav.part");
  const test::EndsWithin bounded;
  installSounds(box());
  for (const char* name : {"pinpon.wav", "pi.wav", "bu.wav"}) {
    EXPECT_EQ(fs::symlink_status(box() / name).type(), fs::file_type::regular) << name;
    EXPECT_GT(test::readWav(box() / name).rate, 0) << name;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(box()), fs::directory_iterator()), 3);
  EXPECT_EQ(contents(elsewhere / "own.txt"), "the user's own");
  EXPECT_FALSE(fs::exists(elsewhere / "none"));
}

TEST_F(SoundFiles, UnwritableFolderIsLeftQuietly) {
  test::writeText(box(), "a file where the folder should be");
  EXPECT_NO_THROW(installSounds(box()));
}

// Signal power at one frequency over [fromMs, toMs) (Goertzel), relative to full scale.
double powerAt(const PcmClip& clip, double hz, int fromMs, int toMs) {
  const size_t first = size_t(clip.sampleRate) * size_t(fromMs) / 1000;
  const size_t last = std::min(clip.samples.size(), size_t(clip.sampleRate) * size_t(toMs) / 1000);
  const double k = 2 * std::cos(2 * 3.14159265358979 * hz / clip.sampleRate);
  double s1 = 0, s2 = 0;
  for (size_t i = first; i < last; ++i) {
    const double s0 = clip.samples[i] / 32768.0 + k * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  const double n = double(last - first);
  return (s1 * s1 + s2 * s2 - k * s1 * s2) / (n * n / 4);
}

double rms(const PcmClip& clip, int fromMs, int toMs) {
  const size_t first = size_t(clip.sampleRate) * size_t(fromMs) / 1000;
  const size_t last = size_t(clip.sampleRate) * size_t(toMs) / 1000;
  double sum = 0;
  for (size_t i = first; i < last; ++i) sum += std::pow(clip.samples[i] / 32768.0, 2);
  return std::sqrt(sum / double(last - first));
}

class CarriedSounds : public SoundFiles {
protected:
  void SetUp() override { installSounds(box()); }
  test::WavInfo wav(const char* name) { return test::readWav(box() / name); }
};

struct Shape {
  const char* name;
  int minMs, maxMs;  // the drills play up to minMs of it
};

TEST_F(CarriedSounds, AreSmall16BitMonoWavsLongEnoughForTheirCues) {
  for (const Shape& s : {Shape{"pinpon.wav", 400, 1000}, Shape{"pi.wav", 20, 100}, Shape{"bu.wav", 300, 800}}) {
    const test::WavInfo w = wav(s.name);
    EXPECT_EQ(w.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16) << s.name;
    EXPECT_EQ(w.channels, 1) << s.name;
    EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << s.name;
    EXPECT_GE(w.clip.lengthMs(), s.minMs) << s.name;
    EXPECT_LE(w.clip.lengthMs(), s.maxMs) << s.name;
  }
}

// The right-answer cue plays only 0 to 400: both notes of the chime must start inside it, high first.
TEST_F(CarriedSounds, ChimeSoundsBothNotesWithinItsCue) {
  const PcmClip chime = wav("pinpon.wav").clip;
  const double high = 659.25, low = 523.25;
  EXPECT_GT(powerAt(chime, high, 0, 150), 10 * powerAt(chime, low, 0, 150));
  EXPECT_GT(powerAt(chime, low, 250, 400), 10 * powerAt(chime, high, 250, 400));
}

// The click cue plays 0 to 10, some units a single millisecond of it.
TEST_F(CarriedSounds, ClickIsLoudFromItsFirstMillisecond) {
  const PcmClip click = wav("pi.wav").clip;
  EXPECT_GT(rms(click, 0, 10), 0.1);
  EXPECT_GT(rms(click, 7, 8), 0.05);
}

TEST_F(CarriedSounds, BuzzerIsLoudAndLow) {
  const PcmClip buzzer = wav("bu.wav").clip;
  const int length = buzzer.lengthMs();
  EXPECT_GT(rms(buzzer, 20, length - 50), 0.1);
  EXPECT_GT(powerAt(buzzer, 147, 0, length), 10 * powerAt(buzzer, 659.25, 0, length));
}

}  // namespace
}  // namespace sora::platform
