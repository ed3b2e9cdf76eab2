#include "platform/sound_files.h"

#include <QFile>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

bool writeAll(int fd, const QByteArray& bytes) {
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

// Written beside the target and renamed onto it, so that no half-written sound is ever found. The
// temporary is made new: whatever stood at its name (one left by a start that was cut off, a link, a
// pipe) goes first, and is never written through nor waited on.
void writeFile(const fs::path& target, const QByteArray& bytes) {
  fs::path temp = target;
  temp += ".part";
  ::unlink(temp.c_str());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const bool written = writeAll(fd, bytes);
  if (::close(fd) != 0 || !written) {
    ::unlink(temp.c_str());
    return;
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
