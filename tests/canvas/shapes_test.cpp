// Lines, boxes, polygons, circles, arcs and sectors: which pixels they set, where they leave the
// drawing position, and that geometry far outside the canvas is clipped rather than refused.
#include "support/printing.h"
#include <climits>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "canvas_fixture.h"
#include "runtime/failure.h"
#include "support/failure_number.h"

namespace sora::test {
namespace {

using platform::FillPattern;
using platform::kNoFill;
using platform::kSameAsEdge;
using platform::LineStyle;

// --- Boxes

TEST_F(CanvasTest, BoxIncludesBothCorners) {
  canvas.box(10, 10, 20, 15, 5);
  for (QPoint corner : {QPoint(10, 10), QPoint(20, 10), QPoint(10, 15), QPoint(20, 15)})
    EXPECT_EQ(at(corner.x(), corner.y()), kRed) << corner.x() << "," << corner.y();
  // The box is 11 pixels wide and 6 high: two rows of 11, and two columns of the 4 rows between
  // them.
  EXPECT_EQ(count(kRed), 2 * 11 + 2 * 4) << "the edges only";
  EXPECT_EQ(at(15, 12), kBlack);
  EXPECT_EQ(canvas.pos(), QPoint(20, 15));
}

TEST_F(CanvasTest, FlatBoxIsOnePixelHigh) {
  canvas.box(5, 7, 10, 7, 5, kSameAsEdge);
  // Both corners count, so x 5 to 10 is 6 pixels wide and equal y values still give a height of 1.
  EXPECT_EQ(inkBounds(kBlack), QRect(5, 7, 6, 1));
}

TEST_F(CanvasTest, FilledBoxWithSeparateFillKeepsItsEdge) {
  canvas.box(100, 50, 110, 60, 15, 4);
  // An 11 x 11 box has 4 * 11 - 4 = 40 edge pixels around an inside of 9 x 9.
  EXPECT_EQ(count(kWhite), 40);
  EXPECT_EQ(count(kDarkRed), 9 * 9);
  EXPECT_EQ(inkBounds(kBlack), QRect(100, 50, 11, 11));
}

// dx and dy are signed distances to the opposite corner. As both corners are drawn, the filled
// rectangle is one pixel larger each way than the distances.
struct ExtentCase {
  int x, y, dx, dy;
  QRect filled;
};
// Printed in test names and messages.
inline void PrintTo(const ExtentCase& c, std::ostream* os) {
  *os << "(" << c.x << "," << c.y << ") by (" << c.dx << "," << c.dy << ")";
}

class BoxByTest : public CanvasTest, public ::testing::WithParamInterface<ExtentCase> {};

TEST_P(BoxByTest, OppositeCornerIsCornerPlusExtent) {
  const ExtentCase c = GetParam();
  // With (360, 400) and (18, -12) the other corner is (378, 388): the box rises from its start and
  // measures 19 x 13.
  canvas.boxBy(c.x, c.y, c.dx, c.dy, 9, kSameAsEdge);
  EXPECT_EQ(inkBounds(kBlack), c.filled);
  EXPECT_EQ(count(kGreen), c.filled.width() * c.filled.height());
  // The position ends at the opposite corner as computed, even when that lies above or left of the
  // start.
  EXPECT_EQ(canvas.pos(), QPoint(c.x + c.dx, c.y + c.dy));
}

INSTANTIATE_TEST_SUITE_P(Extents, BoxByTest,
                         ::testing::Values(ExtentCase{50, 50, 10, 5, QRect(50, 50, 11, 6)},
                                           ExtentCase{50, 50, -10, -5, QRect(40, 45, 11, 6)},
                                           ExtentCase{50, 50, 10, -5, QRect(50, 45, 11, 6)},
                                           ExtentCase{360, 400, 18, -12, QRect(360, 388, 19, 13)},
                                           ExtentCase{50, 50, 0, 0, QRect(50, 50, 1, 1)}));

TEST_F(CanvasTest, DottedLineIsOneOnOneOff) {
  canvas.line(0, 10, 20, 10, 15, LineStyle::Dotted);
  // The dots count from the line's start: steps 0, 2, 4 and so on are lit, both ends of these 21
  // pixels among them.
  for (int x = 0; x <= 20; ++x) EXPECT_EQ(at(x, 10), x % 2 == 0 ? kWhite : kBlack) << x;
  canvas.line(30, 0, 30, 9, 15, LineStyle::Dotted);
  EXPECT_EQ(count(kWhite, QRect(30, 0, 1, 10)), 5);
}

TEST_F(CanvasTest, DottedFlatBoxStaysDotted) {
  // A box of height 0 draws its top and bottom edge over each other.
  canvas.box(8, 20, 21, 20, 3, kNoFill, LineStyle::Dotted);
  // x 8 to 21 is 14 pixels, so 7 are lit only if both edges light the same ones. An edge dotted
  // from the other end would fill the gaps and give 14.
  EXPECT_EQ(count(kBlue, QRect(8, 20, 14, 1)), 7);
}

TEST_F(CanvasTest, DefaultStyleFollowsTheSurfaceSetting) {
  canvas.setLineStyle(LineStyle::Dotted);
  // No style is passed, so this line takes the surface's setting; the next one names its own and
  // stays solid.
  canvas.line(0, 0, 9, 0, 15);
  canvas.line(0, 2, 9, 2, 15, LineStyle::Solid);
  EXPECT_EQ(count(kWhite, QRect(0, 0, 10, 1)), 5);
  EXPECT_EQ(count(kWhite, QRect(0, 2, 10, 1)), 10);
}

TEST_F(CanvasTest, PenWidthThickensLinesAcross) {
  canvas.setPenWidth(3);
  canvas.line(10, 20, 30, 20, 15);
  // A pen of 3 adds one pixel on each side and beyond each end: x 9 to 31 and y 19 to 21.
  EXPECT_EQ(inkBounds(kBlack), QRect(9, 19, 23, 3));
  canvas.box(100, 100, 120, 110, 15, kSameAsEdge);
  // The edge pixels of the 21 x 11 box also grow by one outward, which gives 23 x 13.
  EXPECT_EQ(count(kWhite, QRect(99, 99, 23, 13)), 23 * 13) << "a filled box's edges reach past its fill";
  EXPECT_EQ(count(kWhite), 23 * 3 + 23 * 13);
  canvas.setPenWidth(1);
  EXPECT_EQ(failureNumber([&] { canvas.setPenWidth(0); }), 5);
}

// A thick pen covers the square of its width around each pixel that a one-pixel pen draws (the
// odd pixel of an even width to the right and below): lines of every slant and way, lines that run
// through the surface's edges (whose pixels off it reach in with the pen), a single point.
TEST_F(CanvasTest, AThickLineIsThePenAroundEveryPixelOfTheThinLine) {
  const std::vector<std::pair<QPoint, QPoint>> lines = {
      {{100, 100}, {300, 100}}, {{300, 140}, {100, 140}}, {{100, 100}, {100, 300}}, {{120, 300}, {120, 100}},
      {{300, 300}, {100, 100}}, {{100, 300}, {400, 250}}, {{400, 100}, {380, 400}}, {{390, 420}, {200, 170}},
      {{-50, 200}, {200, -40}}, {{790, 10}, {860, 590}}, {{50, 580}, {700, 620}}, {{250, 250}, {250, 250}},
      {{-30, 1}, {830, 1}}, {{798, -20}, {798, 620}}};
  // The listed lines leave the 800 x 600 surface by at most 60 pixels, so within this margin the
  // thin line is drawn uncut. A larger excursion in the list would need a larger margin.
  constexpr int kMargin = 100;  // the thin line is drawn this far in, on a picture this much larger
  for (int w = 2; w <= 4; ++w)
    for (const auto& [a, b] : lines) {
      platform::Surface thin(800 + 2 * kMargin, 600 + 2 * kMargin), thick(800, 600);
      thin.line(a.x() + kMargin, a.y() + kMargin, b.x() + kMargin, b.y() + kMargin, 15);
      thick.setPenWidth(w);
      thick.line(a.x(), a.y(), b.x(), b.y(), 15);
      // The expected image is built by stamping a w x w square at each lit pixel of the thin line,
      // moved back by the margin. Squares from outside the surface may still reach into it.
      QImage expected(thick.width(), thick.height(), QImage::Format_RGB32);
      expected.fill(thick.rgb(0));
      const QRgb lit = thick.rgb(15);
      for (int y = 0; y < thin.height(); ++y) {
        // Reads the row as 32-bit pixels, which holds only while the surface keeps its image in a
        // 32-bit format.
        const QRgb* row = reinterpret_cast<const QRgb*>(thin.image().constScanLine(y));
        // The offsets run from -(w - 1) / 2 to w / 2 in whole numbers: 0 to 1 for a pen of 2, -1
        // to 1 for 3, -1 to 2 for 4.
        for (int x = 0; x < thin.width(); ++x)
          if (row[x] == lit)
            for (int dy = -(w - 1) / 2; dy <= w / 2; ++dy)
              for (int dx = -(w - 1) / 2; dx <= w / 2; ++dx)
                if (expected.rect().contains(x - kMargin + dx, y - kMargin + dy))
                  expected.setPixel(x - kMargin + dx, y - kMargin + dy, lit);
      }
      // Counts differing pixels so that a failure tells how far off the line is. The slow walk
      // over the pixels is made only when the images differ.
      int wrong = 0;
      if (thick.image() != expected)
        for (int y = 0; y < thick.height(); ++y)
          for (int x = 0; x < thick.width(); ++x) wrong += thick.image().pixel(x, y) != expected.pixel(x, y);
      EXPECT_EQ(wrong, 0) << "pen " << w << " from (" << a.x() << "," << a.y() << ") to (" << b.x() << "," << b.y() << ")";
    }
}

TEST_F(CanvasTest, LineEndsInclusiveAndLeavesPositionAtItsEnd) {
  canvas.line(3, 4, 13, 9, 13);
  EXPECT_EQ(at(3, 4), kYellow);
  EXPECT_EQ(at(13, 9), kYellow);
  // The line moves 10 across and 5 down, so it has 10 + 1 pixels.
  EXPECT_EQ(count(kYellow), 11) << "one pixel per step along the longer axis";
  canvas.lineTo(13, 20, 13);
  // lineTo goes on from (13, 9). Its 12 pixels include that one, already yellow, so 11 are new.
  EXPECT_EQ(count(kYellow), 22);
  EXPECT_EQ(canvas.pos(), QPoint(13, 20));
}

// --- Clipping

TEST_F(CanvasTest, HugeCoordinatesClipWithoutFailing) {
  canvas.box(-1000000, -1000000, 1000000, 1000000, 15);
  EXPECT_EQ(count(kBlack), 800 * 600) << "the edges lie outside";
  canvas.line(-1000000, 300, 1000000, 300, 15);
  EXPECT_EQ(count(kWhite), 800);
  EXPECT_EQ(inkBounds(kBlack), QRect(0, 300, 800, 1));
  // From here to paint's neighbours the calls have to return without failing; what they draw is
  // not checked one by one. Distances such as INT_MAX - INT_MIN do not fit an int, so the clipping
  // has to work in a wider type.
  canvas.line(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 9);
  canvas.line(INT_MAX, INT_MIN, INT_MIN, INT_MAX, 9);
  canvas.box(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 3);
  // Here the opposite corner itself, INT_MAX + INT_MAX, lies beyond the range of int.
  canvas.boxBy(INT_MAX, INT_MAX, INT_MAX, INT_MAX, 3, kSameAsEdge);
  canvas.circle(400, 300, 1000000, 9);
  canvas.circle(INT_MAX, INT_MIN, INT_MAX, 9, 1e9);
  canvas.arc(0, 0, INT_MAX, 9, 0.1, 0.2, 1e-9);
  canvas.polygon({QPoint(INT_MIN, 5), QPoint(INT_MAX, 5), QPoint(0, INT_MAX)}, 9, kNoFill);
  // The start of the flood fill lies off the canvas, where there is no pixel to begin from.
  canvas.paint(-5, -5, 9, 9);
  canvas.graphicText(INT_MAX, INT_MIN, "漢", 9, 1e6, 1e6);
  // Covers whatever the calls above left, so the full count shows that the canvas still draws
  // correctly after them.
  canvas.box(-1000000, -1000000, 1000000, 1000000, 2, kSameAsEdge);
  EXPECT_EQ(count(kDarkBlue), 800 * 600);
}

TEST_F(CanvasTest, HugeFilledShapesCoverWhatTheyHold) {
  canvas.disc(400, 300, 1000000, 4);
  EXPECT_EQ(count(kDarkRed), 800 * 600);
  // At the height of the canvas this triangle is still about ten million pixels wide, so even the
  // corner (0, 599) lies well inside.
  canvas.polygon({QPoint(-10000000, -10000000), QPoint(10000000, -10000000), QPoint(0, 10000000)}, 5);
  EXPECT_EQ(at(400, 300), kRed);
  EXPECT_EQ(at(0, 599), kRed);
}

// --- Polylines and polygons

TEST_F(CanvasTest, RelativeStepsAddUp) {
  // Each step starts from the point before it, not from the first: (72, 146) becomes (56, 162) and
  // then (72, 178). The start is part of the result.
  const auto points = platform::Surface::steps(QPoint(72, 146), {QPoint(-16, 16), QPoint(16, 16)});
  EXPECT_EQ(points, (std::vector<QPoint>{QPoint(72, 146), QPoint(56, 162), QPoint(72, 178)}));
  canvas.polyline(points, 15);
  EXPECT_EQ(canvas.pos(), QPoint(72, 178));
  EXPECT_EQ(at(56, 162), kWhite);
  EXPECT_EQ(at(64, 154), kWhite);
}

TEST_F(CanvasTest, FilledPolygonFillsInsideItsEdges) {
  // The right-pointing arrow of the key symbols.
  const auto arrow = platform::Surface::steps(QPoint(5, 12), {QPoint(14, 0), QPoint(0, -5),
      QPoint(8, 8), QPoint(-8, 8), QPoint(0, -5), QPoint(-14, 0), QPoint(0, -5)});
  // The steps end at (5, 13), and the polygon closes itself to (5, 12). The shaft spans y 12 to 18
  // and the head reaches x 27 at y 15.
  canvas.polygon(arrow, 15, 9);
  EXPECT_EQ(at(10, 15), kGreen);
  EXPECT_EQ(at(22, 15), kGreen);
  EXPECT_EQ(at(27, 15), kWhite);
  // Above the shaft and left of the head: inside the arrow's bounding rectangle but outside its
  // outline.
  EXPECT_EQ(at(10, 10), kBlack);
  EXPECT_EQ(inkBounds(kBlack), QRect(5, 7, 23, 17));
}

// --- Circles, arcs and sectors

TEST_F(CanvasTest, CircleReachesItsRadiusInEachDirection) {
  canvas.circle(200, 200, 40, 15);
  // A radius of 40 on each side of the centre pixel gives 2 * 40 + 1 = 81.
  EXPECT_EQ(inkBounds(kBlack), QRect(160, 160, 81, 81));
  EXPECT_EQ(canvas.pos(), QPoint(200, 200));
  canvas.circle(500, 200, 40, 13, 0.5);  // vertical radius 20
  // The search area starts at x 400 to leave out the first circle. The ratio 0.5 shrinks only the
  // height, so the circle is 81 wide and 41 high.
  EXPECT_EQ(inkBounds(kBlack, QRect(400, 100, 300, 200)), QRect(460, 180, 81, 41));
}

TEST_F(CanvasTest, DiscWithSeparateFillHasAOnePixelEdge) {
  canvas.disc(100, 100, 30, 15, 4, 1.2);
  EXPECT_EQ(at(100, 100), kDarkRed);
  EXPECT_EQ(at(100, 64), kWhite);  // 30 * 1.2 = 36 above the centre
  EXPECT_EQ(at(100, 65), kDarkRed);
  // The ratio of 1.2 leaves the horizontal radius alone: the edge stands at 100 - 30, and the fill
  // begins one pixel further in.
  EXPECT_EQ(at(70, 100), kWhite);
  EXPECT_EQ(at(71, 100), kDarkRed);
}

// Turns are fractions of a full circle, from 0 at 3 o'clock through 0.25 at 6 o'clock, clockwise
// on the screen. The flags name the quarters that have to be filled.
struct SectorCase {
  double start, end;
  bool lowerRight, lowerLeft, upperLeft, upperRight;
};
// Printed in test names and messages.
inline void PrintTo(const SectorCase& c, std::ostream* os) {
  *os << "turns " << c.start << " to " << c.end;
}

class SectorTest : public CanvasTest, public ::testing::WithParamInterface<SectorCase> {};

TEST_P(SectorTest, FillsTheQuartersBetweenItsTurnsClockwise) {
  const SectorCase s = GetParam();
  canvas.sector(300, 300, 100, 5, kSameAsEdge, s.start, s.end);
  // The four probes lie 40 pixels off the centre each way, about 57 from it and so well within the
  // radius of 100, in the middle of their quarters. (420, 300) lies 120 away, outside.
  EXPECT_EQ(at(340, 340) == kRed, s.lowerRight);
  EXPECT_EQ(at(260, 340) == kRed, s.lowerLeft);
  EXPECT_EQ(at(260, 260) == kRed, s.upperLeft);
  EXPECT_EQ(at(340, 260) == kRed, s.upperRight);
  EXPECT_EQ(at(300, 300), kRed) << "the centre belongs to every sector";
  EXPECT_EQ(at(420, 300), kBlack);
}

// A start after the end runs on through 0: 0.75 to 0.25 fills the upper right and then the lower
// right. Equal turns, and 1 to 0, give the whole disc.
INSTANTIATE_TEST_SUITE_P(
    Turns, SectorTest,
    ::testing::Values(SectorCase{0, 0.25, true, false, false, false},
                      SectorCase{0.25, 0.5, false, true, false, false},
                      SectorCase{0.5, 0.75, false, false, true, false},
                      SectorCase{0.75, 1, false, false, false, true},
                      SectorCase{0.75, 0.25, true, false, false, true},
                      SectorCase{0.25, 1, false, true, true, true},
                      SectorCase{0.5, 0.5, true, true, true, true},
                      SectorCase{1, 0, true, true, true, true}));

TEST_F(CanvasTest, SectorEdgeRunsAlongBothRadii) {
  canvas.sector(300, 300, 100, 15, 8, 0, 0.25);
  EXPECT_EQ(at(350, 300), kWhite) << "radius towards 3 o'clock";
  EXPECT_EQ(at(300, 350), kWhite) << "radius towards 6 o'clock";
  // About 42 pixels from the centre, between the radii and off both of them, so it shows the fill
  // colour.
  EXPECT_EQ(at(330, 330), kDarkGreen);
}

TEST_F(CanvasTest, ArcDrawsOnlyItsStretchOfTheCircle) {
  canvas.arc(300, 300, 100, 15, 0, 0.25);
  // If the arc left its quarter, the count over the whole canvas would exceed the count in this
  // rectangle.
  EXPECT_EQ(count(kWhite, QRect(300, 300, 101, 101)), count(kWhite)) << "only the lower right";
  EXPECT_EQ(at(400, 300), kWhite);
  EXPECT_EQ(at(300, 400), kWhite);
  // At 45 degrees the circle passes 100 * 0.707, about 71 pixels, right of and below the centre,
  // near (371, 371), which is inside this small window.
  EXPECT_GT(count(kWhite, QRect(368, 368, 6, 6)), 0) << "through 45 degrees";
  EXPECT_EQ(at(300, 300), kBlack) << "no radii";
}

// Units draw angles computed from typed answers: a turn outside 0..1 is taken within one turn.
TEST_F(CanvasTest, TurnsOutsideZeroToOneAreTakenWithinOneTurn) {
  // Clears the canvas before each drawing and returns a copy of its own, so two results can be
  // compared although both were drawn on the same canvas.
  const auto drawn = [&](const std::function<void()>& draw) {
    // box takes a colour code here, not an RGB value; kBlack serves because its value 0 is also
    // the code of black.
    canvas.box(0, 0, 799, 599, kBlack, platform::kSameAsEdge);
    draw();
    return canvas.image().copy();
  };
  EXPECT_EQ(drawn([&] { canvas.arc(100, 100, 10, 15, -0.1, 0.5); }),
            drawn([&] { canvas.arc(100, 100, 10, 15, 0.9, 0.5); }));
  EXPECT_EQ(drawn([&] { canvas.arc(100, 100, 10, 15, 0, 1.5); }),
            drawn([&] { canvas.arc(100, 100, 10, 15, 0, 0.5); }));
  // Whole turns are dropped towards minus infinity: 2.25 becomes 0.25, and -3.5 becomes -3.5 + 4 =
  // 0.5.
  EXPECT_EQ(drawn([&] { canvas.sector(100, 100, 10, 15, 4, 2.25, -3.5); }),
            drawn([&] { canvas.sector(100, 100, 10, 15, 4, 0.25, 0.5); }));
  // A turn that is not a number is expected to count as 0, so the sector from 0 to 0 is the full
  // disc.
  EXPECT_EQ(drawn([&] { canvas.sector(100, 100, 10, 15, 4, 0, std::nan("")); }),
            drawn([&] { canvas.sector(100, 100, 10, 15, 4, 0, 0); }));
  // Doubles of this size have no fractional part, so both turns come down to 0.
  EXPECT_EQ(drawn([&] { canvas.arc(100, 100, 10, 15, 1e300, -1e300); }),
            drawn([&] { canvas.arc(100, 100, 10, 15, 0, 0); }));
  // The comparisons above would also hold if nothing were ever drawn; this one rules that out.
  EXPECT_NE(drawn([&] { canvas.arc(100, 100, 10, 15, 0, 1.5); }), drawn([] {})) << "something is drawn";
}

TEST_F(CanvasTest, ColourCodesOutsideTheTableFailWithArgumentError) {
  // 15 is the last code of the table. The edge, the fill, a single point and the border of a flood
  // fill are each tried with a code outside it.
  EXPECT_EQ(failureNumber([&] { canvas.box(0, 0, 5, 5, 16); }), 5);
  EXPECT_EQ(failureNumber([&] { canvas.box(0, 0, 5, 5, 3, 16); }), 5);
  EXPECT_EQ(failureNumber([&] { canvas.pset(0, 0, -1); }), 5);
  EXPECT_EQ(failureNumber([&] { canvas.paint(0, 0, 3, 20); }), 5);
}

// --- Points and colours

TEST_F(CanvasTest, PointReadsTheColourCodeOfAPixel) {
  canvas.pset(10, 11, 12);
  EXPECT_EQ(canvas.point(10, 11), 12);
  EXPECT_EQ(canvas.pos(), QPoint(10, 11));
  EXPECT_EQ(canvas.point(0, 0), 0);
  EXPECT_EQ(canvas.point(-1, 0), -1);
  // Columns run from 0 to 799, so 800 is the first one outside; such a read gives -1 and does not
  // fail.
  EXPECT_EQ(canvas.point(800, 0), -1);
}

TEST_F(CanvasTest, ChangedTableEntryColoursLaterDrawingOnly) {
  canvas.pset(1, 1, 4);
  canvas.setDrawingColor(4, 80, 255, 0);
  canvas.pset(2, 2, 4);
  EXPECT_EQ(at(1, 1), kDarkRed);
  EXPECT_EQ(at(2, 2), qRgb(80, 255, 0) & 0xffffff);
  // Reading goes through the changed table too, so the new colour is still reported as code 4.
  EXPECT_EQ(canvas.point(2, 2), 4);
  auto picture = canvas.newPicture(4, 4);
  picture->pset(0, 0, 4);
  // The picture was made after the entry changed, and its code 4 already has the new colour.
  EXPECT_EQ(picture->image().pixel(0, 0) & 0xffffff, qRgb(80, 255, 0) & 0xffffff)
      << "pictures share the canvas's table";
}

// --- Graphic text

TEST_F(CanvasTest, GraphicTextScalesFromItsTopLeft) {
  canvas.graphicText(100, 100, "十", 15);
  const QRect one = inkBounds(kBlack);
  canvas.fill(0);
  canvas.graphicText(100, 100, "十", 15, 2, 2);
  const QRect two = inkBounds(kBlack);
  EXPECT_TRUE(QRect(100, 100, 32, 33).contains(one));
  // Scaling keeps the top-left corner fixed, so the empty space between it and the ink doubles
  // along with the ink.
  EXPECT_EQ(two.left() - 100, 2 * (one.left() - 100));
  EXPECT_EQ(two.top() - 100, 2 * (one.top() - 100));
  EXPECT_EQ(two.width(), 2 * one.width());
  EXPECT_EQ(two.height(), 2 * one.height());
  EXPECT_EQ(canvas.pos(), QPoint(0, 0)) << "graphic text leaves the position";
}

// Text at its own size is set run by run, magnified text pixel by pixel: the two must agree.
TEST_F(CanvasTest, DoubledTextIsEveryPixelOfTheTextAtItsSizeDoubled) {
  canvas.graphicText(100, 100, "漢A", 15);
  const QImage one = canvas.image().copy();
  canvas.fill(0);
  canvas.graphicText(100, 100, "漢A", 15, 2, 2);
  int wrong = 0;
  // The doubled text covers 2 * (32 + 16) = 96 by 2 * 33 = 66 pixels. Halving i and j in whole
  // numbers leads each 2 x 2 block back to its one source pixel.
  for (int j = 0; j < 66; ++j)
    for (int i = 0; i < 96; ++i) wrong += at(100 + i, 100 + j) != (one.pixel(100 + i / 2, 100 + j / 2) & 0xffffff);
  EXPECT_EQ(wrong, 0);
  // Two blank images would agree as well, so some ink is asked for.
  EXPECT_GT(count(kWhite), 0);
}

TEST_F(CanvasTest, TextCutAtTheCanvasEdgesKeepsThePixelsInside) {
  canvas.graphicText(100, 100, "漢", 15);
  const QImage whole = canvas.image().copy();
  using platform::Canvas;
  // The first place cuts 13 columns and 7 rows from the glyph, the second leaves 9 columns and 20
  // rows of it. The loop variable hides the fixture's at(), which is why the method is called
  // through this below.
  for (QPoint at : {QPoint(-13, -7), QPoint(Canvas::kWidth - 9, Canvas::kHeight - 20)}) {
    canvas.fill(0);
    canvas.graphicText(at.x(), at.y(), "漢", 15);
    int wrong = 0;
    for (int j = 0; j < 33; ++j)
      for (int i = 0; i < 32; ++i) {
        const int x = at.x() + i, y = at.y() + j;
        if (x >= 0 && y >= 0 && x < Canvas::kWidth && y < Canvas::kHeight)
          wrong += this->at(x, y) != (whole.pixel(100 + i, 100 + j) & 0xffffff);
      }
    EXPECT_EQ(wrong, 0) << at.x() << "," << at.y();
  }
}

TEST_F(CanvasTest, GraphicTextWithVerticalScaleZeroKeepsTheHeight) {
  canvas.graphicText(100, 100, "↓", 15, 1, 1);
  const QRect normal = inkBounds(kBlack);
  canvas.fill(0);
  // A vertical scale of 0 has to act as 1, while the horizontal 2 still doubles the width.
  canvas.graphicText(100, 100, "↓", 15, 2, 0);
  const QRect wide = inkBounds(kBlack);
  EXPECT_EQ(wide.top(), normal.top());
  EXPECT_EQ(wide.height(), normal.height());
  EXPECT_EQ(wide.width(), 2 * normal.width());
}

TEST_F(CanvasTest, GraphicTextPaintsNothingBehindItsGlyphs) {
  canvas.fill(3);
  canvas.graphicText(0, 0, "A B", 15);
  // The two counts make up the whole canvas, so there is neither a black box behind the text nor a
  // blended shade at its edges.
  EXPECT_EQ(count(kBlue) + count(kWhite), 800 * 600);
  EXPECT_GT(count(kWhite, QRect(0, 0, 16, 33)), 0);
  // The blank between the letters has the cell from x 16 to 31, which must show the blue ground
  // alone.
  EXPECT_EQ(count(kWhite, QRect(16, 0, 16, 33)), 0);
  EXPECT_GT(count(kWhite, QRect(32, 0, 16, 33)), 0);
}

// The canvas keeps the graphic text drawn on it, so that tests read it as they read cells: until a
// fill or a picture covers its whole area, or the screen is cleared.
TEST_F(CanvasTest, GraphicTextIsKeptUntilItIsCoveredWhole) {
  canvas.graphicText(64, 33, "ずぶ", 15, 2, 2);
  ASSERT_EQ(canvas.graphicTexts().size(), 1u);
  // A reference into the canvas's own list, so it is read before further drawing adds or drops
  // entries.
  const platform::GraphicText& kept = canvas.graphicTexts().front();
  EXPECT_EQ(kept.text, "ずぶ");
  EXPECT_EQ(kept.topLeft, QPoint(64, 33));
  EXPECT_EQ(kept.color, 15);
  EXPECT_EQ(kept.xScale, 2);
  EXPECT_EQ(kept.area, QRect(64, 33, 128, 66));  // four cells of 16 x 33, twice over
  canvas.box(0, 33, 100, 132, 0, kSameAsEdge);   // a part of it: it stays
  EXPECT_EQ(canvas.graphicTexts().size(), 1u);
  auto picture = canvas.newPicture(10, 10);
  canvas.graphicText(300, 300, "★", 5);
  canvas.drawPicture(*picture, 300, 300);  // a picture over part of the star
  // The picture hides 10 x 10 pixels of the star's 32 x 33, so the star stays in the list.
  EXPECT_EQ(canvas.graphicTexts().size(), 2u);
  // Reaches over x 0 to 640 and y 33 to 132, which holds the whole text area of x 64 to 191 and y
  // 33 to 98 but not the star at (300, 300).
  canvas.box(0, 33, 640, 132, 0, kSameAsEdge);   // the whole of it
  ASSERT_EQ(canvas.graphicTexts().size(), 1u);
  EXPECT_EQ(canvas.graphicTexts().front().text, "★");
  canvas.cls();
  EXPECT_TRUE(canvas.graphicTexts().empty());
  picture->graphicText(0, 0, "1", 14);  // text in a picture is the picture's
  EXPECT_TRUE(canvas.graphicTexts().empty());
}

TEST_F(CanvasTest, PictureTextHasItsOwnSmallerSize) {
  auto picture = canvas.newPicture(100, 40);
  picture->graphicText(0, 0, "1  2", 14, 2, 2);  // the digit row of the key picture
  QRect ink;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 100; ++x)
      if ((picture->image().pixel(x, y) & 0xffffff) != kBlack) ink |= QRect(x, y, 1, 1);
  EXPECT_LT(ink.right(), 64) << "four half-width cells of 8 pixels at scale 2";
  // The digit 2 stands in the fourth cell, x 48 to 63, so the ink has to reach into that cell
  // without passing its end.
  EXPECT_GE(ink.right(), 48);
}

// --- How far shapes reach before they are clipped

struct ReachCase {
  // Also becomes the test's name, so it has to differ from case to case and hold only letters,
  // digits and blanks.
  const char* shape;
  std::function<void(platform::Canvas&)> draw;
  // The expected rectangle in unclipped coordinates; a null one means that the drawing leaves no
  // reach at all.
  QRect reach;
};
inline void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.shape; }

class ReachTest : public CanvasTest, public ::testing::WithParamInterface<ReachCase> {};

// What a window does not show is still known to have been drawn at: a rectangle through the top
// edge, a line down past the bottom.
TEST_P(ReachTest, TheReachOfAShapeIsWhereItRanBeforeClipping) {
  const ReachCase& c = GetParam();
  // Gives the canvas a reach first, so that the null check below proves that forgetReach dropped
  // it.
  canvas.box(0, 0, 10, 10, 7);
  canvas.forgetReach();
  EXPECT_TRUE(canvas.reach().isNull());
  c.draw(canvas);
  EXPECT_EQ(canvas.reach(), c.reach);
  canvas.forgetReach();
  EXPECT_TRUE(canvas.reach().isNull());
}

// Circle and arc are expected one pixel wider on each side than their radius: centre 600 and
// radius 100 give 499 to 701. A box wholly in the background colour leaves no reach, but one with
// a fill of 9 does. Huge coordinates are held to 2^28 either way.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ReachTest,
    ::testing::Values(
        ReachCase{"line", [](platform::Canvas& s) { s.line(100, 200, 120, 660, 7); }, QRect(QPoint(100, 200), QPoint(120, 660))},
        ReachCase{"thick line", [](platform::Canvas& s) { s.setPenWidth(3); s.line(10, 10, 20, 10, 7); }, QRect(QPoint(9, 9), QPoint(21, 11))},
        ReachCase{"box", [](platform::Canvas& s) { s.box(300, -250, 200, 300, 7, 9); }, QRect(QPoint(200, -250), QPoint(300, 300))},
        ReachCase{"polygon", [](platform::Canvas& s) { s.polygon({{5, 5}, {50, -20}, {90, 40}}, 7); }, QRect(QPoint(5, -20), QPoint(90, 40))},
        ReachCase{"circle", [](platform::Canvas& s) { s.circle(600, 100, 100, 7); }, QRect(QPoint(499, -1), QPoint(701, 201))},
        ReachCase{"arc of the lower half", [](platform::Canvas& s) { s.arc(100, 100, 50, 7, 0.0, 0.5); },
                  QRect(QPoint(49, 99), QPoint(151, 151))},
        ReachCase{"picture", [](platform::Canvas& s) { s.drawPicture(*s.newPicture(30, 20), 630, 470); },
                  QRect(QPoint(630, 470), QPoint(659, 489))},
        ReachCase{"point", [](platform::Canvas& s) { s.pset(-3, 4, 7); }, QRect(QPoint(-3, 4), QPoint(-3, 4))},
        ReachCase{"erasing box", [](platform::Canvas& s) { s.box(-1, 0, 735, 33, 0, kSameAsEdge); }, QRect()},
        ReachCase{"black edge around a fill", [](platform::Canvas& s) { s.box(-1, 0, 735, 33, 0, 9); },
                  QRect(QPoint(-1, 0), QPoint(735, 33))},
        ReachCase{"huge line", [](platform::Canvas& s) { s.line(INT_MIN, 0, INT_MAX, 0, 7); },
                  QRect(QPoint(-(1 << 28), 0), QPoint(1 << 28, 0))}),
    [](const auto& info) {
      std::string name = info.param.shape;
      // GoogleTest accepts no blanks in test names.
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// A text reaches as far as its characters' lit pixels would stand, cut or not: printed in the
// last column of the window, graphic from x 600, past the whole canvas; a blank or a text in the
// background colour reaches nowhere, and no text is drawn otherwise for it.
TEST_F(CanvasTest, TheReachOfATextIsWhereItsCharactersStandBeforeClipping) {
  struct Case {
    const char* text;
    std::function<void(platform::Canvas&)> draw;
    int left, right;  // the text's cells across: its reach lies within them, from the first to the last
  };
  // A half-width cell is 16 pixels wide and a full-width one 32. Column 39 starts at 624, so "三"
  // ends at 655; the six characters of "100(L)" from x 600 end at 695; column 52 starts at 832,
  // wholly past the canvas.
  const Case cases[] = {
      {"full-width printed in column 39", [](platform::Canvas& s) { s.locate(39, 3); s.print("三"); }, 624, 655},
      {"graphic from x 600", [](platform::Canvas& s) { s.graphicText(600, 100, "100(L)", 7); }, 600, 695},
      {"graphic scaled twice", [](platform::Canvas& s) { s.graphicText(600, 100, "AB", 7, 2, 2); }, 600, 663},
      {"past the canvas", [](platform::Canvas& s) { s.graphicText(790, 100, "ABC", 7); }, 790, 837},
      {"printed past the canvas", [](platform::Canvas& s) { s.locate(52, 2); s.print("X"); }, 832, 847},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    canvas.cls();
    // Makes the reach read below come from this case's text alone.
    canvas.forgetReach();
    c.draw(canvas);
    const QRect reach = canvas.reach();
    ASSERT_FALSE(reach.isNull());
    EXPECT_GE(reach.left(), c.left);
    EXPECT_LE(reach.right(), c.right);
    // The last 16 pixels are the last half-width cell, or the right half of a full-width one. A
    // reach cut at the window or the canvas would end before them.
    EXPECT_GT(reach.right(), c.right - 16) << "to the ink of its last character";
    EXPECT_GT(reach.bottom(), reach.top());
  }
  canvas.cls();
  canvas.forgetReach();
  canvas.locate(38, 2);
  canvas.print("　 ");
  canvas.graphicText(630, 10, " ", 7);
  // Colour 0 on the black ground leaves nothing to be seen, so this text must not extend the
  // reach.
  canvas.color(0);
  canvas.print("消");
  EXPECT_TRUE(canvas.reach().isNull()) << "blanks and a text in the background colour";
}

TEST_F(CanvasTest, ATextReachingPastTheEdgeIsDrawnAsBefore) {
  // A second canvas on which forgetReach is not called. It gets the same text, and its image shows
  // whether following the reach alters the drawing.
  platform::Canvas plain;
  canvas.forgetReach();
  for (platform::Canvas* s : {&canvas, &plain}) {
    s->locate(38, 5);
    s->print("答は 12");
    s->graphicText(600, 300, "100(ﾘｯﾄﾙ)", 6);
  }
  // Both texts pass x 639, the end of column 39: the printed one runs from 608 to 719, the graphic
  // one from 600 to 743.
  EXPECT_GT(canvas.reach().right(), 639);
  EXPECT_EQ(canvas.image(), plain.image());
}

// --- When each pixel was last drawn

// What still stands as an earlier drawing left it is told from what was drawn again, even in the
// same colour: a text written over itself, a picture drawn again, an erasing box.
TEST_F(CanvasTest, EachPixelKeepsThePeriodOfItsLastDrawing) {
  EXPECT_EQ(canvas.drawnIn(5, 5), 0u) << "nothing is recorded before it is asked for";
  // Recording has to be switched on first; until then drawnIn answers 0.
  canvas.recordDrawing();
  const uint32_t first = canvas.newDrawingPeriod();
  canvas.box(0, 0, 99, 99, 7, kSameAsEdge);
  canvas.locate(10, 5);
  canvas.print("五");
  canvas.graphicText(400, 300, "★", 7);
  canvas.line(0, 400, 300, 400, 3);
  const uint32_t second = canvas.newDrawingPeriod();
  ASSERT_GT(second, first);
  // The area belongs to the current period and starts out empty, whatever the earlier period drew.
  EXPECT_TRUE(canvas.periodArea().isNull());
  canvas.box(0, 0, 49, 49, 7, kSameAsEdge);  // the same colour again
  EXPECT_EQ(canvas.periodArea(), QRect(0, 0, 50, 50));
  canvas.locate(10, 5);
  canvas.print("五");
  // Erases only x 0 to 99 of the line, so its pixels right of that keep the first period.
  canvas.box(0, 390, 99, 410, 0, kSameAsEdge);
  EXPECT_EQ(canvas.drawnIn(10, 10), second);
  EXPECT_EQ(canvas.drawnIn(70, 70), first);
  EXPECT_EQ(canvas.drawnIn(50, 400), second) << "erased";
  EXPECT_EQ(canvas.drawnIn(200, 400), first) << "the line beyond the erasing";
  EXPECT_EQ(canvas.drawnIn(500, 500), 0u) << "never drawn";
  int glyph = 0, again = 0;
  // The cell at column 10, row 5 starts at 10 * 16 = 160 across and 5 * 33 = 165 down, and a
  // full-width character is 32 wide. Only its lit pixels are compared.
  for (int y = 165; y < 198; ++y)
    for (int x = 160; x < 192; ++x)
      if (at(x, y) != 0) {
        ++glyph;
        again += canvas.drawnIn(x, y) == second;
      }
  EXPECT_GT(glyph, 0);
  EXPECT_EQ(again, glyph) << "the character written over itself";
  int star = 0;
  // Nothing touched the star in the second period, so its lit pixels must still carry the first.
  for (int y = 300; y < 333; ++y)
    for (int x = 400; x < 432; ++x) star += at(x, y) != 0 && canvas.drawnIn(x, y) == first;
  EXPECT_GT(star, 0);
  canvas.newDrawingPeriod();
  // The new picture is blank, yet copying it counts as drawing the pixels it covers.
  canvas.drawPicture(*canvas.newPicture(10, 10), 600, 500);
  EXPECT_EQ(canvas.drawnIn(605, 505), canvas.drawingPeriod());
  canvas.cls();
  // Clearing the screen draws each pixel anew, including those last drawn in the first period.
  EXPECT_EQ(canvas.drawnIn(70, 70), canvas.drawingPeriod());
}

// A reader that copies again only the rows a drawing changed since its last copy (rowChangedAt)
// holds the screen as it stands after every kind of drawing, and each row's period is the latest of
// its pixels' (rowDrawnIn): no write escapes the row's facts. A drawing that leaves every pixel as
// it was changes no row, while its pixels count as drawn.
TEST_F(CanvasTest, EachRowKnowsWhenItWasLastDrawnAndChanged) {
  EXPECT_EQ(canvas.rowChangedAt(0), canvas.version()) << "unrecorded, any row may have changed";
  canvas.box(0, 0, 50, 50, 3, kSameAsEdge);
  canvas.recordDrawing();
  const std::unique_ptr<platform::Picture> picture = canvas.newPicture(40, 30);
  picture->disc(20, 15, 12, 5);
  QImage copy = canvas.image().copy();
  uint64_t copied = canvas.version();
  // Stands in for a reader that keeps its own copy of the screen and fetches only changed rows. If
  // a drawing failed to mark a row, the copy would differ from the canvas.
  const auto copyChangedRows = [&] {
    for (int y = 0; y < canvas.height(); ++y)
      if (canvas.rowChangedAt(y) >= copied)
        std::memcpy(copy.scanLine(y), canvas.image().constScanLine(y), size_t(canvas.width()) * 4);
    copied = canvas.version();
  };
  copyChangedRows();
  EXPECT_EQ(copy, canvas.image()) << "what was drawn before the recording";
  // The drawings run in this order on one canvas without clearing in between. Those that change
  // the pattern, the pen width or the text colours set them back, so the next one starts from the
  // usual settings.
  const std::vector<std::pair<std::string, std::function<void()>>> drawings = {
      {"box", [&] { canvas.box(10, 10, 200, 120, 4, 2); }},
      {"hatched box", [&] { canvas.setFillPattern(FillPattern::Cross); canvas.box(300, 10, 400, 90, 6, 1); canvas.setFillPattern(FillPattern::Solid); }},
      {"printed text", [&] { canvas.locate(3, 5); canvas.print("答は 12"); }},
      {"text on its background", [&] { canvas.color(6, 1, platform::kKeep, 1); canvas.locate(20, 6); canvas.print("ちがう"); canvas.color(7, 0, platform::kKeep, 0); }},
      {"graphic text", [&] { canvas.graphicText(420, 300, "★五", 7); }},
      {"scaled graphic text", [&] { canvas.graphicText(100, 380, "3", 5, 2.5, 1.5); }},
      {"line", [&] { canvas.line(0, 470, 639, 300, 3); }},
      {"thick pen", [&] { canvas.setPenWidth(3); canvas.pset(600, 20, 2); canvas.line(500, 200, 520, 260, 4); canvas.setPenWidth(1); }},
      {"circle and sector", [&] { canvas.circle(320, 240, 60, 5); canvas.sector(320, 240, 40, 6, 2, 0.1, 0.4); }},
      {"polygon", [&] { canvas.polygon({QPoint(50, 400), QPoint(150, 420), QPoint(90, 470)}, 2, 4); }},
      {"flood fill", [&] { canvas.box(700, 500, 760, 560, 7); canvas.paint(730, 530, 4, 7); }},
      {"picture", [&] { canvas.drawPicture(*picture, 250, 150); }},
      {"picture stretched", [&] { canvas.drawPictureScaled(*picture, QRect(0, 200, 120, 90), QRect(0, 0, 40, 30)); }},
      {"cls", [&] { canvas.cls(); }},
      {"fill", [&] { canvas.fill(3); }},
  };
  for (const auto& [name, draw] : drawings) {
    // A period of its own for each drawing lets the check at the end tell its rows from those
    // drawn earlier.
    const uint32_t period = canvas.newDrawingPeriod();
    draw();
    copyChangedRows();
    // Stops at the first mismatch, because a stale row would stay in the copy and make later
    // drawings fail as well.
    ASSERT_EQ(copy, canvas.image()) << name;
    bool drawn = false;
    for (int y = 0; y < canvas.height(); ++y) {
      const uint32_t* row = canvas.drawnRow(y);
      // The row's stored period is checked against the largest of its pixels', found here by
      // looking at each of them.
      ASSERT_EQ(canvas.rowDrawnIn(y), *std::max_element(row, row + canvas.width())) << name << ", row " << y;
      drawn = drawn || canvas.rowDrawnIn(y) == period;
    }
    EXPECT_TRUE(drawn) << name;
  }
  // Drawn again as it stands: drawn, and no row changed.
  for (const auto& [name, draw] : std::vector<std::pair<std::string, std::function<void()>>>{
           {"box", [&] { canvas.box(10, 10, 200, 120, 3, kSameAsEdge); }},
           {"picture", [&] { canvas.drawPicture(*canvas.newPicture(30, 30), 0, 0); }}}) {
    // The first drawing may still change pixels and is copied; the second then finds the canvas
    // exactly as it would leave it.
    draw();
    copyChangedRows();
    const uint64_t before = copied;
    draw();
    // Strictly less, because the reader above fetches rows whose mark equals its last version: an
    // equal mark would mean a needless copy.
    for (int y = 0; y < canvas.height(); ++y) ASSERT_LT(canvas.rowChangedAt(y), before) << name << ", row " << y;
    // Row 10 lies in both drawings, the box from y 10 to 120 and the picture from 0 to 29, so it
    // counts as drawn although nothing in it changed.
    EXPECT_EQ(canvas.rowDrawnIn(10), canvas.drawingPeriod()) << name;
  }
}

}  // namespace
}  // namespace sora::test
