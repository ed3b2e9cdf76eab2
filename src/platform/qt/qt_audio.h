#pragma once
// Sound output of the real window: PCM stretches through Qt Multimedia, and the system beep.
#include <memory>

#include "platform/host.h"

namespace sora::platform::qt {

class QtAudioOut {
public:
  QtAudioOut();
  ~QtAudioOut();
  // Starts the stretch and returns; no device means silence, never an error.
  void play(const PcmClip& clip, int fromMs, int toMs);
  void stop();
  // A short synthesized tone.
  void beep();

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sora::platform::qt
