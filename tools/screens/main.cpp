// The scenes are GoogleTest cases, so that they reuse the tests' world and pupils; a scene that does
// not go as planned fails like a test. The last argument that is not GoogleTest's own names the
// folder of the pictures.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "scenes.h"

namespace sora::screens {
namespace {
QString g_folder = QStringLiteral("shots/screens");
}

void savePicture(const platform::Canvas& screen, const std::string& name) {
  QDir().mkpath(g_folder);
  const QString file = g_folder + "/" + QString::fromStdString(name) + ".png";
  screen.image().copy(QRect(QPoint(0, 0), screen.viewSize())).save(file);
  std::printf("%s\n", qPrintable(file));
}

}  // namespace sora::screens

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  if (argc > 1) sora::screens::g_folder = QString::fromLocal8Bit(argv[argc - 1]);
  return RUN_ALL_TESTS();
}
