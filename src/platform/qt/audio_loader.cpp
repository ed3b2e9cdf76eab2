#include <QLibrary>

#include "platform/qt/qt_audio.h"

namespace sora::platform::qt {

std::unique_ptr<AudioOut> loadAudioOut(const QString& folder) {
  // Never unloaded: the output it makes lives until the window closes.
  QLibrary library(folder + QStringLiteral("/soramito_audio"));
  using NewAudioOut = AudioOut* (*)();
  const auto make = reinterpret_cast<NewAudioOut>(library.resolve("soramitoNewAudioOut"));
  if (!make) return nullptr;
  return std::unique_ptr<AudioOut>(make());
}

}  // namespace sora::platform::qt
