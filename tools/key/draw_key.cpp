// Draws the carried picture KEY: one key cap of the typing units' keyboard, 46 by 62 pixels in a
// 16-colour palette of which it uses four: black, white, a pale lavender for the top and grey for
// the rim. The units copy its 44 by 64 part at (0,0), which the picture's edges cut to 44 by 62; the
// two columns at the right are never shown and stay black.
//
// Seen from above, the cap is a grey rim with a black outline and rounded corners; its top, inset
// from the rim and set towards the upper edge, leaves a wider rim at the bottom, where the
// keyboard writes the finger's name. The lesson letter stands on the top at (6,9), 32 by 32.
//
// Usage: draw_key <output.png> [<preview.png>]   (the preview is enlarged eight times)
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWidth = 46;
constexpr int kHeight = 62;
constexpr int kShownWidth = 44;

enum Index { kBlack = 0, kWhite = 1, kTop = 2, kRim = 3 };

const QRgb kPalette[16] = {
    qRgb(0, 0, 0),       qRgb(255, 255, 255), qRgb(226, 222, 250), qRgb(150, 150, 166),
    qRgb(128, 0, 0),     qRgb(0, 128, 0),     qRgb(128, 128, 0),   qRgb(0, 0, 128),
    qRgb(128, 0, 128),   qRgb(0, 128, 128),   qRgb(192, 192, 192), qRgb(255, 0, 0),
    qRgb(0, 255, 0),     qRgb(255, 255, 0),   qRgb(0, 0, 255),     qRgb(255, 0, 255)};

// Inside a rectangle with corners cut round by `radius` (by the distance to the corner's centre).
bool inside(int x, int y, int left, int top, int right, int bottom, int radius) {
  if (x < left || x > right || y < top || y > bottom) return false;
  const int cx = x < left + radius ? left + radius : x > right - radius ? right - radius : x;
  const int cy = y < top + radius ? top + radius : y > bottom - radius ? bottom - radius : y;
  const int dx = x - cx, dy = y - cy;
  return dx * dx + dy * dy <= radius * radius;
}

QImage drawKey() {
  QImage key(kWidth, kHeight, QImage::Format_Indexed8);
  key.setColorCount(16);
  for (int i = 0; i < 16; ++i) key.setColor(i, kPalette[i]);
  key.fill(kBlack);
  const int right = kShownWidth - 1, bottom = kHeight - 1;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kShownWidth; ++x) {
      int index = kBlack;
      if (inside(x, y, 1, 1, right - 1, bottom - 1, 5)) index = kRim;
      // The top: 4 pixels of rim at the sides, 2 above, 13 below.
      if (inside(x, y, 4, 3, right - 4, bottom - 13, 4)) index = kTop;
      // Light falls from the upper left: a white edge along the top's upper and left sides.
      const bool onTop = index == kTop;
      if (onTop && (!inside(x, y - 1, 4, 3, right - 4, bottom - 13, 4) ||
                    !inside(x - 1, y, 4, 3, right - 4, bottom - 13, 4)))
        index = kWhite;
      key.setPixel(x, y, uint(index));
    }
  }
  return key;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: draw_key <output.png> [<preview.png>]\n");
    return 2;
  }
  const QImage key = drawKey();
  if (!key.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "draw_key: cannot write %s\n", argv[1]);
    return 1;
  }
  if (argc > 2) {
    const QImage preview = key.convertToFormat(QImage::Format_RGB32).scaled(kWidth * 8, kHeight * 8);
    if (!preview.save(QString::fromLocal8Bit(argv[2]))) return 1;
  }
  return EXIT_SUCCESS;
}
