#include "platform/sound_files.h"

#include <QFile>

#include <algorithm>
#include <fstream>
#include <string>

// The resources live in the static core library; registering them here keeps them linked in. The
// registration function is global, so this must stay outside every namespace.
static void registerResources() {
  static const bool once = [] {
    Q_INIT_RESOURCE(resources);
    return true;
  }();
  (void)once;
}

namespace sora::platform {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSounds[] = {"pinpon.wav", "pi.wav", "bu.wav"};

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; });
  return s;
}

// The drills find files without regard to case, so "PI.WAV" already is the click.
bool present(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (lower(it->path().filename().string()) == name) return true;
  return false;
}

// Written beside the target and renamed onto it, so that no half-written sound is ever found.
void writeFile(const fs::path& target, const QByteArray& bytes) {
  fs::path temp = target;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.constData(), bytes.size());
    if (!out.flush()) return;
  }
  std::error_code ec;
  fs::rename(temp, target, ec);
  if (ec) fs::remove(temp, ec);
}

}  // namespace

void installSounds(const fs::path& boxFolder) {
  registerResources();
  std::error_code ec;
  fs::create_directories(boxFolder, ec);
  for (const char* name : kSounds) {
    if (present(boxFolder, name)) continue;
    QFile source(QStringLiteral(":/sounds/") + QString::fromLatin1(name));
    if (source.open(QIODevice::ReadOnly)) writeFile(boxFolder / name, source.readAll());
  }
}

}  // namespace sora::platform
