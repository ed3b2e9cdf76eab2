#pragma once
// Sound output of the real window: PCM stretches through Qt Multimedia, and the system beep.
//
// The output is a library of its own (soramito_audio, beside the program) that the window loads at
// the first sound: Qt Multimedia and the network and sound-server libraries behind it would
// otherwise be loaded, and cost time, at every start, before the first screen.
#include <QString>
#include <memory>

#include "platform/host.h"

namespace sora::platform::qt {

class AudioOut {
public:
  virtual ~AudioOut() = default;
  // Starts the stretch and returns; no device means silence, never an error.
  virtual void play(const PcmClip& clip, int fromMs, int toMs) = 0;
  virtual void stop() = 0;
  // A short synthesized tone.
  virtual void beep() = 0;
};

// The output of the library in `folder`; nullptr when the library cannot be loaded there.
std::unique_ptr<AudioOut> loadAudioOut(const QString& folder);

// The library's own output, for its tests.
class QtAudioOut : public AudioOut {
public:
  QtAudioOut();
  ~QtAudioOut() override;
  void play(const PcmClip& clip, int fromMs, int toMs) override;
  void stop() override;
  void beep() override;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sora::platform::qt

// The library's entry: a new output, owned by the caller.
extern "C" sora::platform::qt::AudioOut* soramitoNewAudioOut();
