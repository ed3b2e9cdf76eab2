#pragma once
// A fresh canvas per test. When a test fails, the canvas is saved as
// <build>/test-shots/canvas/<suite>.<test>.png, since wrong pixels are hard to judge from numbers.
#include <QColor>
#include <QDir>
#include <QRect>
#include <string>

#include <gtest/gtest.h>

#include "platform/canvas.h"

namespace sora::test {

inline std::string shotPath(const std::string& name) {
  const QString folder = QStringLiteral(SORAMITO_BINARY_DIR "/test-shots/canvas");
  QDir().mkpath(folder);
  std::string file = name;
  for (char& c : file)
    if (c == '/') c = '_';
  return folder.toStdString() + "/" + file + ".png";
}

inline void saveShot(const QImage& image, const std::string& name) {
  image.save(QString::fromStdString(shotPath(name)));
}

class CanvasTest : public ::testing::Test {
protected:
  void TearDown() override {
    if (!HasFailure()) return;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    saveShot(canvas.image(), std::string(info->test_suite_name()) + "." + info->name());
  }

  // The colour of a pixel without its alpha byte.
  QRgb at(int x, int y) const { return canvas.image().pixel(x, y) & 0xffffff; }
  // How many pixels in a rectangle have a colour.
  int count(QRgb rgb, QRect area = QRect(0, 0, platform::Canvas::kWidth, platform::Canvas::kHeight)) const {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += at(x, y) == (rgb & 0xffffff);
    return n;
  }
  // The smallest rectangle that holds every pixel not of colour `ground`.
  QRect inkBounds(QRgb ground, QRect area = QRect(0, 0, platform::Canvas::kWidth, platform::Canvas::kHeight)) const {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (at(x, y) != (ground & 0xffffff)) bounds |= QRect(x, y, 1, 1);
    return bounds;
  }

  platform::Canvas canvas;
};

// Colours as the tests name them.
constexpr QRgb kBlack = 0x000000, kWhite = 0xffffff, kRed = 0xff0000, kDarkRed = 0x800000,
               kSilver = 0xc0c0c0, kDarkBlue = 0x000080, kGreen = 0x00ff00, kDarkGreen = 0x008000,
               kYellow = 0xffff00, kBlue = 0x0000ff, kCyan = 0x00ffff, kGrey = 0x808080;

}  // namespace sora::test
