// A page drawn on an image: text cells and lines land where the font and the coordinate mode say.
#include <QImage>

#include <gtest/gtest.h>
#include <ostream>

#include "platform/colors.h"
#include "platform/page.h"

namespace {

using sora::platform::kDrawingTable;
using sora::platform::kSameAsEdge;
using sora::platform::kTextTable;
using sora::platform::Page;
using sora::platform::ScaleMode;

constexpr int kDotsPerMeter508Dpi = 20000;  // one tenth of a millimetre is two pixels

QImage whitePaper(int w, int h, int dotsPerMeter = 3780) {
  QImage image(w, h, QImage::Format_RGB32);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  return image;
}

// The bounding box of every pixel that is not white.
QRect inked(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
  return box;
}

struct LineCase {
  const char* name;
  ScaleMode mode;
  QRect expected;  // pixels covered by line(10, 40, 60, 40) at pen width 1
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LineLanding : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineLanding, FollowsTheCoordinateMode) {
  QImage image = whitePaper(300, 200, kDotsPerMeter508Dpi);
  {
    Page page(image);
    page.setScaleMode(GetParam().mode);
    page.line(10, 40, 60, 40, 4);
    EXPECT_EQ(page.pos(), QPoint(60, 40));
  }
  EXPECT_EQ(inked(image), GetParam().expected);
  EXPECT_EQ(image.pixel(GetParam().expected.center()), kDrawingTable[4]);
}

INSTANTIATE_TEST_SUITE_P(
    Page, LineLanding,
    ::testing::Values(LineCase{"ImagePixels", ScaleMode::Pixels, QRect(QPoint(10, 40), QPoint(60, 40))},
                      // Two pixels per unit: unit u covers pixels 2u and 2u + 1, and the line runs
                      // from the middle of unit 10 to the middle of unit 60.
                      LineCase{"TenthsOfMm", ScaleMode::TenthsOfMm,
                               QRect(QPoint(21, 81), QPoint(121, 81))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Page, BoxIncludesBothCornersAndFillsInItsColours) {
  QImage image = whitePaper(100, 100);
  {
    Page page(image);
    page.box(10, 20, 29, 39, 2, kSameAsEdge);
    page.box(50, 50, 59, 59, 4, 13);
  }
  EXPECT_EQ(image.pixel(10, 20), kDrawingTable[2]);
  EXPECT_EQ(image.pixel(29, 39), kDrawingTable[2]);
  EXPECT_EQ(image.pixel(30, 40), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(50, 55), kDrawingTable[4]);  // edge
  EXPECT_EQ(image.pixel(59, 59), kDrawingTable[4]);
  EXPECT_EQ(image.pixel(55, 55), kDrawingTable[13]);  // inside
  EXPECT_EQ(inked(image), QRect(QPoint(10, 20), QPoint(59, 59)));
}

// Size 32 gives the window's 16-pixel cells; size 24 the sheet's 12.
TEST(Page, TextStaysInsideItsCells) {
  QImage image = whitePaper(640, 400);
  Page page(image);
  page.setFontName("IPAMincho");
  page.setFontSize(24);
  EXPECT_EQ(page.fontName(), "IPAMincho");
  EXPECT_DOUBLE_EQ(page.cellWidth(), 12.0);
  const double h = page.cellHeight();
  ASSERT_GE(h, 24.0);
  page.locate(5, 3);
  page.print("九九");  // two full-width characters: four cells
  EXPECT_EQ(page.pos(), QPoint(9 * 12, int(3 * h)));
  const QRect cells(QPoint(5 * 12, int(3 * h)), QPoint(9 * 12 - 1, int(4 * h) - 1));
  const QRect ink = inked(image);
  EXPECT_FALSE(ink.isEmpty());
  EXPECT_TRUE(cells.contains(ink)) << "ink " << ink.x() << "," << ink.y() << " " << ink.width()
                                   << "x" << ink.height();
  EXPECT_GT(ink.width(), 2 * 12) << "the second character stands in its own cells";
}

TEST(Page, NewlineStartsTheNextRowAndNumbersPrintAsItems) {
  QImage image = whitePaper(640, 400);
  Page page(image);
  page.locate(7, 2);
  page.print("ab");
  page.newline();
  EXPECT_EQ(page.pos(), QPoint(0, int(3 * page.cellHeight())));
  page.printNumber(5);  // " 5 ": three cells
  EXPECT_EQ(page.pos().x(), 3 * 16);
  page.printUsing("## 番", {12.0});  // five bytes more
  EXPECT_EQ(page.pos().x(), 8 * 16);
}

struct InkCase {
  const char* name;
  int text, mode;
  QRgb glyph;  // colour of the character
  bool block;  // a block of the colour behind it
};

void PrintTo(const InkCase& c, std::ostream* os) { *os << c.name; }

class DisplayModes : public ::testing::TestWithParam<InkCase> {};

// The window's rules: mode 4 shows colours 0..7 bright and 8..15 reversed on a block.
TEST_P(DisplayModes, ColourTheCellAsTheWindowDoes) {
  const InkCase c = GetParam();
  QImage image = whitePaper(64, 64);
  {
    Page page(image);
    page.color(c.text, 15, sora::platform::kKeep, c.mode);
    page.print("■");
  }
  const QRgb corner = image.pixel(0, 0);
  EXPECT_EQ(corner == qRgb(255, 255, 255), !c.block);
  bool glyphSeen = false;
  for (int y = 0; y < 33; ++y)
    for (int x = 0; x < 32; ++x) glyphSeen |= image.pixel(x, y) == c.glyph;
  EXPECT_TRUE(glyphSeen);
}

INSTANTIATE_TEST_SUITE_P(
    Page, DisplayModes,
    ::testing::Values(InkCase{"BlackOnPaper", 0, 4, kTextTable[8], false},
                      InkCase{"BlueTitle", 1, 4, kTextTable[9], false},
                      InkCase{"DarkInModeZero", 1, 0, kTextTable[1], false},
                      InkCase{"ReversedShowsBackgroundOnBlock", 13, 4, kDrawingTable[15], true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Page, ClsPaintsTheBackgroundAndHomesTheCursor) {
  QImage image = whitePaper(50, 50);
  {
    Page page(image);
    page.locate(2, 1);
    page.color(0, 3);
    page.cls();
    EXPECT_EQ(page.pos(), QPoint(0, 0));
  }
  EXPECT_EQ(image.pixel(49, 49), kDrawingTable[3]);
}

}  // namespace
