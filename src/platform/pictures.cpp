#include <QDir>
#include <QFileInfo>
#include <map>
#include <memory>

#include "platform/resources.h"
#include "platform/surface.h"
#include "runtime/text.h"

namespace sora::platform {

namespace {

// Keyed by the lower-case name, so "ZU", "Zu" and "zu" are one picture.
std::map<std::string, std::unique_ptr<Picture>>& registry() {
  static std::map<std::string, std::unique_ptr<Picture>> pictures;
  return pictures;
}

std::string keyOf(std::string_view name) { return rt::lower(name); }

// The carried bitmaps sit in the resources as PNG under their names ("zu.png"); any case matches.
QImage loadFromResources(const std::string& key) {
  const QDir folder(QStringLiteral(":/pictures"));
  for (const QFileInfo& file : folder.entryInfoList(QDir::Files)) {
    if (file.completeBaseName().toLower().toStdString() == key) return carriedPng(file.filePath());
  }
  return {};
}

}  // namespace

void registerCarriedPicture(std::string_view name, QImage image) {
  registry()[keyOf(name)] = std::make_unique<Picture>(std::move(image));
}

const Picture* carriedPicture(std::string_view name) {
  const std::string key = keyOf(name);
  if (key.empty()) return nullptr;
  auto& pictures = registry();
  if (auto it = pictures.find(key); it != pictures.end()) return it->second.get();
  QImage image = loadFromResources(key);
  if (image.isNull()) return nullptr;
  return (pictures[key] = std::make_unique<Picture>(std::move(image))).get();
}

}  // namespace sora::platform
