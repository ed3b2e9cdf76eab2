// Test main: a QApplication on the offscreen platform (fonts, images and widgets need one), then
// GoogleTest.
#include <malloc.h>

#include <QApplication>
#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // The tests copy whole screens at every try and free them at the next: glibc then keeps the freed
  // copies for the next instead of mapping and faulting in fresh pages for each.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
