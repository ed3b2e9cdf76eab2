#include "platform/qt/qt_audio.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QMediaDevices>

#include <algorithm>
#include <cmath>

namespace sora::platform::qt {

namespace {

constexpr int kEdgeMs = 3;  // fade at a cut inside a clip, so that stopping mid-wave does not crack

int64_t frameAt(const PcmClip& clip, int ms) { return int64_t(ms) * clip.sampleRate / 1000; }

// Ramps the last `edge` frames down to silence.
void fadeOut(PcmClip& clip, int64_t edge) {
  const int64_t frames = int64_t(clip.samples.size()) / clip.channels;
  for (int64_t f = std::max<int64_t>(frames - edge, 0); f < frames; ++f) {
    for (int c = 0; c < clip.channels; ++c) {
      int16_t& s = clip.samples[size_t(f * clip.channels + c)];
      s = int16_t(s * (frames - 1 - f) / edge);
    }
  }
}

// The frames [fromMs, toMs) of the clip, faded out at the end when the stretch ends inside it.
PcmClip slice(const PcmClip& clip, int fromMs, int toMs) {
  const int64_t total = int64_t(clip.samples.size()) / clip.channels;
  const int64_t first = std::clamp<int64_t>(frameAt(clip, fromMs), 0, total);
  const int64_t last = std::clamp<int64_t>(frameAt(clip, toMs), first, total);
  PcmClip out{clip.sampleRate, clip.channels, {}};
  out.samples.assign(clip.samples.begin() + first * clip.channels, clip.samples.begin() + last * clip.channels);
  const int64_t edge = std::min(frameAt(clip, kEdgeMs), (last - first) / 4);
  if (last < total && edge > 0) fadeOut(out, edge);
  return out;
}

QAudioFormat formatOf(int rate, int channels) {
  QAudioFormat format;
  format.setSampleRate(rate);
  format.setChannelCount(channels);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

PcmClip tone(int hz, int ms) {
  constexpr int kRate = 22050;
  constexpr double kPi = 3.14159265358979323846;
  const int frames = kRate * ms / 1000, edge = kRate * 5 / 1000;
  PcmClip clip{kRate, 1, std::vector<int16_t>(size_t(frames))};
  for (int i = 0; i < frames; ++i) {
    const double envelope = std::min({1.0, double(i) / edge, double(frames - 1 - i) / edge});
    clip.samples[size_t(i)] = int16_t(9000 * envelope * std::sin(2 * kPi * hz * i / kRate));
  }
  return clip;
}

}  // namespace

struct QtAudioOut::Impl {
  QBuffer buffer;  // holds the stretch while the sink pulls it
  std::unique_ptr<QAudioSink> sink;
};

QtAudioOut::QtAudioOut() : impl_(std::make_unique<Impl>()) {}

QtAudioOut::~QtAudioOut() { stop(); }

void QtAudioOut::play(const PcmClip& clip, int fromMs, int toMs) {
  stop();
  if (clip.channels <= 0 || clip.sampleRate <= 0) return;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;
  const QAudioFormat format = formatOf(clip.sampleRate, clip.channels);
  if (!device.isFormatSupported(format)) return;
  const PcmClip pcm = slice(clip, fromMs, toMs);
  if (pcm.samples.empty()) return;

  impl_->buffer.setData(reinterpret_cast<const char*>(pcm.samples.data()),
                        qsizetype(pcm.samples.size() * sizeof(int16_t)));
  impl_->buffer.open(QIODevice::ReadOnly);
  impl_->sink = std::make_unique<QAudioSink>(device, format);
  impl_->sink->start(&impl_->buffer);
  // A device that refuses the stream leaves the drill silent, never stopped.
  if (impl_->sink->error() != QAudio::NoError) stop();
}

void QtAudioOut::stop() {
  // Stopped before it is released: a sink destroyed while still active may run a queued feed on its
  // closed stream.
  if (impl_->sink) {
    impl_->sink->stop();
    impl_->sink.reset();
  }
  impl_->buffer.close();
}

void QtAudioOut::beep() {
  const PcmClip clip = tone(880, 120);
  play(clip, 0, clip.lengthMs());
}

}  // namespace sora::platform::qt

extern "C" Q_DECL_EXPORT sora::platform::qt::AudioOut* soramitoNewAudioOut() {
  return new sora::platform::qt::QtAudioOut;
}
