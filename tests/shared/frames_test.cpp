// PT0, BOX0, BOX0M, BOX0S, WAKU0, ZU0 and RTN0.
#include <ostream>

#include "shared_fixture.h"

namespace sora::test {
namespace {

// Checks the box, pen, frame and picture routines by what they leave behind: exact pixels, cell
// text and the drawing position. The box tests begin on a screen filled with colour 15, paint in
// colour 0 and read the painted rectangle back with blackArea(). The picture tests need the
// pictures registered first, which their fixture's constructor does before zu() looks one up.
class Frames : public SharedTest {
protected:
  Frames() { screen().fill(15); }
  // The rows and columns a box of colour 0 covered, found by scanning the white screen.
  QRect blackArea() {
    QRect area;
    // The scan goes past the visible 640 by 480, so a box that runs out there is still measured.
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x)
        if (pixel(x, y) == 0) area |= QRect(x, y, 1, 1);
    return area;
  }
};

struct BoxCase {
  const char* name;
  void (*box)(double, double);
  double cells;
  QRect covered;  // for the drawing position at cell (30, 2) = pixel (480, 66)
};
std::ostream& operator<<(std::ostream& out, const BoxCase& c) { return out << c.name; }

class Box : public Frames, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(Box, FillsFromOnePixelLeftOfThePositionAndPutsThePositionBack) {
  screen().locate(30, 2);
  GetParam().box(GetParam().cells, 0);
  EXPECT_EQ(blackArea(), GetParam().covered);
  EXPECT_EQ(screen().pos(), QPoint(480, 66));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Box,
    ::testing::Values(BoxCase{"BOX0 ten cells", shared::BOX0, 10, QRect(QPoint(479, 66), QPoint(639, 99))},
                      BoxCase{"BOX0 no cell is a line", shared::BOX0, 0, QRect(QPoint(479, 66), QPoint(479, 99))},
                      BoxCase{"BOX0 rounds its width", shared::BOX0, 1.5, QRect(QPoint(479, 66), QPoint(511, 99))},
                      BoxCase{"BOX0M spares the cell's top and bottom lines", shared::BOX0M, 2,
                              QRect(QPoint(479, 67), QPoint(511, 97))},
                      BoxCase{"BOX0S small cells", shared::BOX0S, 4, QRect(QPoint(479, 66), QPoint(511, 82))}));

TEST_F(Frames, Box0ColoursCellsInAnyColourAndForgetsTheTextUnderThem) {
  screen().locate(5, 3);
  screen().print("ABCDE");
  screen().locate(5, 3);
  shared::BOX0(3, 14);
  EXPECT_EQ(pixel(16 * 5 + 8, 33 * 3 + 16), 14);
  EXPECT_EQ(text(5, 3, 5), "   DE");
}

// Pixel 200 lies inside cell 12, so the position drops back to 12 * 16 = 192 while PEN_X keeps the
// exact pixel.
TEST_F(Frames, Pt0TakesThePixelAndMovesTheCursorToItsCell) {
  screen().setPos(200, 66);
  shared::PT0();
  EXPECT_EQ(v.PEN_X, 200);
  EXPECT_EQ(v.PEN_Y, 66);
  EXPECT_EQ(screen().pos(), QPoint(192, 66));
}

TEST_F(Frames, Pt0AfterTextIsWhereTheTextEnded) {
  screen().locate(3, 4);
  screen().print("5 ");
  shared::PT0();
  EXPECT_EQ(v.PEN_X, 16 * 5);
  EXPECT_EQ(v.PEN_Y, 33 * 4);
}

TEST_F(SharedTest, Waku0DrawsTwoRowsOfEqualSigns) {
  float width = 0;
  shared::WAKU0(width);
  // A width of 0 is replaced by 32, and the caller's variable receives it.
  EXPECT_EQ(width, 32);
  EXPECT_EQ(text(4, 1, 32), std::string(32, '='));
  EXPECT_EQ(text(4, 3, 32), std::string(32, '='));
  EXPECT_EQ(text(36, 1, 1), " ");
  EXPECT_EQ(screen().cellAt(4, 1).color, 7);

  shared::resetVars();
  screen().cls();
  shared::WAKU0(20);
  EXPECT_EQ(text(4, 1, 21), std::string(20, '=') + " ");
  EXPECT_EQ(text(4, 3, 21), std::string(20, '=') + " ");
  EXPECT_EQ(text(3, 1, 1), " ");
}

class Picture : public SharedTest {
protected:
  Picture() { shared::registerPictures(); }
  const platform::Picture& zu() { return *platform::carriedPicture("ZU"); }
};

TEST_F(Picture, Zu0LeavesTheVisibleScreenUnchangedAndDrawsNothingPastIt) {
  screen().locate(2, 2);
  screen().print("ABC");
  const QImage before = screen().image().copy(0, 0, 640, 480);
  // Drops what printing ABC recorded, so a reach found afterwards comes from ZU0.
  screen().forgetReach();
  shared::ZU0();
  EXPECT_EQ(screen().image().copy(0, 0, 640, 480), before);
  EXPECT_TRUE(screen().reach().isNull()) << "drawn out to row " << screen().reach().bottom();
}

TEST_F(Picture, Rtn0CopiesTheEnterKeyIcon) {
  shared::RTN0(10, 5, 0);
  // The icon starts two pixels into the cell, at 16 * 10 + 2 and 33 * 5 + 2. QImage equality also
  // compares the format, hence the conversion.
  EXPECT_EQ(screen().image().copy(162, 167, 34, 34),
            zu().image().copy(362, 42, 34, 34).convertToFormat(screen().image().format()));
  EXPECT_EQ(pixel(161, 180), 0);
  EXPECT_EQ(pixel(196, 180), 0);
}

}  // namespace
}  // namespace sora::test
