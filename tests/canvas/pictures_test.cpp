// Pictures: drawn whole, in part and stretched, with their rectangles clipped; the carried
// bitmaps by name.
#include "support/printing.h"
#include "canvas_fixture.h"
#include "platform/resources.h"

namespace sora::test {
namespace {

using platform::Picture;

// A picture whose pixel (x, y) encodes its own place, so a copy shows where each pixel came from.
QImage placeImage(int w, int h) {
  // Each coordinate goes into one colour byte, so the sides must not exceed 256 or places would
  // repeat. The fixed blue of 200 keeps even pixel (0, 0) from being black, which inkBounds takes
  // as ground.
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x, y, 200));
  return image;
}

// The alpha byte is masked off because at() returns pixels without it.
QRgb place(int x, int y) { return qRgb(x, y, 200) & 0xffffff; }

TEST_F(CanvasTest, PictureDrawnWholeAtItsTopLeft) {
  const Picture key(placeImage(46, 62));
  canvas.drawPicture(key, 58, 190);
  EXPECT_EQ(at(58, 190), place(0, 0));
  EXPECT_EQ(at(58 + 45, 190 + 61), place(45, 61));
  EXPECT_EQ(inkBounds(kBlack), QRect(58, 190, 46, 62));
}

TEST_F(CanvasTest, PartReachingPastTheSourceIsClippedToIt) {
  // The key cap is taken as a 44 x 64 part of a 46 x 62 bitmap.
  const Picture key(placeImage(46, 62));
  canvas.drawPicture(key, 100, 100, 0, 0, 44, 64);
  EXPECT_EQ(inkBounds(kBlack), QRect(100, 100, 44, 62));
  // The last row drawn is 100 + 61: the 64 rows asked for end with the 62 of the source, while the
  // width of 44 is kept.
  EXPECT_EQ(at(143, 161), place(43, 61));
}

// One call of drawPicture on a 50 x 40 source. A width and height of -1 take the rest of the
// source: from (40, 30) that is 10 x 10.
struct PartCase {
  int x, y, sx, sy, w, h;
  QRect drawn;    // where pixels land
  QPoint firstSource;  // the source pixel at the drawn rectangle's top-left
};
// Printed in test names and messages.
inline void PrintTo(const PartCase& c, std::ostream* os) {
  *os << "at (" << c.x << "," << c.y << ") from (" << c.sx << "," << c.sy << ") " << c.w << "x"
      << c.h;
}

class PicturePartTest : public CanvasTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(PicturePartTest, SourceAndDestinationClipTogether) {
  const PartCase c = GetParam();
  const Picture source(placeImage(50, 40));
  // Cutting one side moves the other. A 20 x 20 part from (-5, -6) loses 5 columns and 6 rows
  // before the source begins, so 15 x 14 pixels land at (15, 16) instead of (10, 10).
  canvas.drawPicture(source, c.x, c.y, c.sx, c.sy, c.w, c.h);
  EXPECT_EQ(inkBounds(kBlack), c.drawn);
  // When nothing is drawn there is no top-left pixel to read; the empty bounds above are the whole
  // check.
  if (!c.drawn.isEmpty())
    EXPECT_EQ(at(c.drawn.left(), c.drawn.top()), place(c.firstSource.x(), c.firstSource.y()));
}

INSTANTIATE_TEST_SUITE_P(
    Parts, PicturePartTest,
    ::testing::Values(
        PartCase{10, 10, 5, 6, 20, 10, QRect(10, 10, 20, 10), QPoint(5, 6)},
        PartCase{10, 10, -5, -6, 20, 20, QRect(15, 16, 15, 14), QPoint(0, 0)},
        PartCase{10, 10, 40, 30, -1, -1, QRect(10, 10, 10, 10), QPoint(40, 30)},
        PartCase{-20, -30, 0, 0, -1, -1, QRect(0, 0, 30, 10), QPoint(20, 30)},
        PartCase{790, 595, 0, 0, -1, -1, QRect(790, 595, 10, 5), QPoint(0, 0)},
        PartCase{10, 10, 60, 0, 10, 10, QRect(), QPoint()},
        PartCase{-1000000, 1000000, 0, 0, 5, 5, QRect(), QPoint()}));

TEST_F(CanvasTest, PictureStretchedToItsDestination) {
  QImage four(2, 2, QImage::Format_RGB32);
  four.setPixel(0, 0, 0xffff0000);
  four.setPixel(1, 0, 0xff00ff00);
  four.setPixel(0, 1, 0xff0000ff);
  four.setPixel(1, 1, 0xffffffff);
  const Picture source(four);
  // Scaled from 2 x 2 to 8 x 6, each source pixel becomes a block of 4 x 3, which gives the 12
  // pixels counted per colour.
  canvas.drawPictureScaled(source, QRect(10, 10, 8, 6), QRect(0, 0, 2, 2));
  EXPECT_EQ(count(kRed, QRect(10, 10, 4, 3)), 12);
  EXPECT_EQ(count(kGreen, QRect(14, 10, 4, 3)), 12);
  EXPECT_EQ(count(kBlue, QRect(10, 13, 4, 3)), 12);
  EXPECT_EQ(count(kWhite, QRect(14, 13, 4, 3)), 12);
  EXPECT_EQ(inkBounds(kBlack), QRect(10, 10, 8, 6));
}

TEST_F(CanvasTest, StretchedPartOutsideItsSourceLeavesThatShareAlone) {
  const Picture source(placeImage(10, 10));
  // The part from (5, 5) runs 5 pixels past the source each way. At four canvas pixels to one
  // source pixel, only the first 20 x 20 of the 40 x 40 are drawn.
  canvas.drawPictureScaled(source, QRect(100, 100, 40, 40), QRect(5, 5, 10, 10));
  EXPECT_EQ(inkBounds(kBlack), QRect(100, 100, 20, 20));
  EXPECT_EQ(at(100, 100), place(5, 5));
  // One source pixel now covers a million canvas pixels. The canvas's corner lies five million in,
  // which is source pixel (5, 5).
  canvas.drawPictureScaled(source, QRect(-5000000, -5000000, 10000000, 10000000), QRect(0, 0, 10, 10));
  EXPECT_EQ(at(0, 0), place(5, 5));
}

TEST_F(CanvasTest, PictureCopiedOntoItselfReadsTheOldPixels) {
  auto picture = canvas.newPicture(20, 1);
  for (int x = 0; x < 10; ++x) picture->pset(x, 0, x % 16);
  // Source and destination overlap. Copied left to right in place, x 2 would be overwritten before
  // it was read and the colours 0 and 1 would repeat.
  picture->drawPicture(*picture, 2, 0, 0, 0, 10, 1);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(picture->point(x + 2, 0), x) << x;
}

TEST_F(CanvasTest, WindowAreaCopiedIntoAPictureAndBack) {
  canvas.box(10, 10, 29, 29, 5, platform::kSameAsEdge);
  auto band = canvas.newPicture(20, 20);
  band->drawPicture(canvas, 0, 0, 10, 10, 20, 20);
  // Wipes the original square, so the 400 red pixels counted below can only come from the copy in
  // the band.
  canvas.fill(0);
  canvas.drawPicture(*band, 300, 300);
  EXPECT_EQ(count(kRed), 400);
  EXPECT_EQ(inkBounds(kBlack), QRect(300, 300, 20, 20));
}

TEST(CarriedPictures, AreFoundByNameInAnyCase) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(0xff123456);
  platform::registerCarriedPicture("TestZu", image);
  const Picture* upper = platform::carriedPicture("TESTZU");
  const Picture* lower = platform::carriedPicture("testzu");
  ASSERT_NE(upper, nullptr);
  EXPECT_EQ(upper, lower);
  EXPECT_EQ(upper->width(), 3);
  // The colour is compared with its alpha byte here, unlike in the fixture's at().
  EXPECT_EQ(upper->image().pixel(2, 1), 0xff123456);
  EXPECT_EQ(platform::carriedPicture("no such picture"), nullptr);
  EXPECT_EQ(platform::carriedPicture(""), nullptr);
}

TEST(CarriedPictures, ComeFromTheBuiltInPicturesByName) {
  platform::initResources();
  const Picture* zu = platform::carriedPicture("ZU");
  ASSERT_NE(zu, nullptr);
  EXPECT_EQ(zu, platform::carriedPicture("zu")) << "loaded once and shared";
  EXPECT_GT(zu->width(), 0);
}

// The carried pictures are read without Qt's image reader; every pixel must come out as that reader
// gives it (the window icon keeps its transparency).
TEST(CarriedPictures, ReadPixelForPixelAsQtReadsThem) {
  platform::initResources();
  for (const char* name : {":/pictures/zu.png", ":/pictures/car.png", ":/pictures/qx32.png"}) {
    const QImage ours = platform::carriedPng(QString::fromUtf8(name));
    // QImage's comparison also looks at the format, so Qt's image is brought to the one that
    // carriedPng is expected to return.
    const QImage qts = QImage(QString::fromUtf8(name), "PNG").convertToFormat(QImage::Format_ARGB32);
    // Two null images compare equal, so without this check a missing picture would pass.
    ASSERT_FALSE(qts.isNull()) << name;
    EXPECT_EQ(ours, qts) << name;
  }
  EXPECT_TRUE(platform::carriedPng(":/pictures/none.png").isNull());
  EXPECT_TRUE(platform::carriedPng(":/help/QX.html").isNull()) << "not a PNG";
}

}  // namespace
}  // namespace sora::test
