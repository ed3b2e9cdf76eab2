#include "platform/resources.h"

#include <QFile>
#include <QtCore/qglobal.h>
#include <png.h>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initSoramitoResources() { Q_INIT_RESOURCE(resources); }

namespace sora::platform {

void initResources() {
  static bool done = false;
  if (!done) {
    initSoramitoResources();
    done = true;
  }
}

QImage carriedPng(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.constData(), size_t(bytes.size()))) return {};
  // BGRA in memory is what a little-endian ARGB32 image holds; the alpha is not premultiplied.
  png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  QImage image(int(png.width), int(png.height), QImage::Format_ARGB32);
  if (image.isNull() ||
      !png_image_finish_read(&png, nullptr, image.bits(), png_int_32(image.bytesPerLine()), nullptr)) {
    png_image_free(&png);
    return {};
  }
  return image;
}

}  // namespace sora::platform
