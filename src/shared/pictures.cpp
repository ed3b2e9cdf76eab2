#include "shared/pictures.h"

#include <QImage>

#include "platform/failure.h"
#include "platform/resources.h"
#include "platform/surface.h"

namespace sora::shared {

void registerPictures() {
  platform::initResources();
  QImage zu = platform::carriedPng(QStringLiteral(":/pictures/zu.png"));
  if (zu.isNull())
    throw platform::Failure(platform::err::kNotFound, "registerPictures", ":/pictures/zu.png");
  platform::registerCarriedPicture("ZU", zu.convertToFormat(QImage::Format_RGB32));
}

}  // namespace sora::shared
