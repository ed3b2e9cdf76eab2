/*
 * Loads the carried PNG, throws a not-found failure if it comes back null, and registers it as
 * "ZU" after conversion to 32-bit RGB.
 */
#include "shared/pictures.h"

#include <QImage>

#include "platform/resources.h"
#include "platform/surface.h"
#include "runtime/failure.h"

namespace sora::shared {

void registerPictures() {
  platform::initResources();
  QImage zu = platform::carriedPng(QStringLiteral(":/pictures/zu.png"));
  if (zu.isNull())
    throw rt::Failure(rt::err::kNotFound, "registerPictures", ":/pictures/zu.png");
  platform::registerCarriedPicture("ZU", zu.convertToFormat(QImage::Format_RGB32));
}

}  // namespace sora::shared
