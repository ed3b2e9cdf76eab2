#include <QLibrary>

#include "platform/qt/qt_audio.h"

namespace sora::platform::qt {

// Beside the program in a build tree; in lib/soramito beside its bin/ once installed.
std::unique_ptr<AudioOut> loadAudioOut(const QString& folder) {
  using NewAudioOut = AudioOut* (*)();
  for (const QString& place : {folder, folder + QStringLiteral("/../lib/soramito")}) {
    // Never unloaded: the output it makes lives until the window closes.
    QLibrary library(place + QStringLiteral("/soramito_audio"));
    if (const auto make = reinterpret_cast<NewAudioOut>(library.resolve("soramitoNewAudioOut")))
      return std::unique_ptr<AudioOut>(make());
  }
  return nullptr;
}

}  // namespace sora::platform::qt
