#pragma once
// Small WAV files for the sound tests, written and read with libsndfile.
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/host.h"

namespace sora::test {

// A 16-bit WAV of `ms` milliseconds of a quiet 440 Hz tone.
inline void writeWav(const std::filesystem::path& file, int ms, int rate = 8000, int channels = 1) {
  std::filesystem::create_directories(file.parent_path());
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> out(sf_open(file.c_str(), SFM_WRITE, &info), sf_close);
  const sf_count_t frames = sf_count_t(rate) * ms / 1000;
  std::vector<short> samples(size_t(frames * channels));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = short(3000 * std::sin(2 * 3.14159265 * 440 * double(i / size_t(channels)) / rate));
  sf_writef_short(out.get(), samples.data(), frames);
}

inline void writeText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

struct WavInfo {
  int rate = 0, channels = 0, format = 0;
  platform::PcmClip clip;
};

// The file's header facts and its samples; rate 0 when libsndfile cannot read it.
inline WavInfo readWav(const std::filesystem::path& file) {
  SF_INFO info{};
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> in(sf_open(file.c_str(), SFM_READ, &info), sf_close);
  if (!in) return {};
  WavInfo wav{info.samplerate, info.channels, info.format, {info.samplerate, info.channels, {}}};
  wav.clip.samples.resize(size_t(info.frames * info.channels));
  sf_readf_short(in.get(), wav.clip.samples.data(), info.frames);
  return wav;
}

}  // namespace sora::test
