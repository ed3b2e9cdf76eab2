// Flood fill to a border colour, and fill patterns.
#include "canvas_fixture.h"

namespace sora::test {
namespace {

using platform::FillPattern;
using platform::kNoFill;
using platform::kSameAsEdge;

TEST_F(CanvasTest, FloodFillFillsTheInsideOfABoxExactly) {
  canvas.box(100, 100, 200, 150, 15);
  canvas.paint(150, 125, 4, 15);
  // The corners lie on the border, so the inside runs from 101 to 199 across and 101 to 149 down:
  // 99 * 49 pixels. The same count within that rectangle shows that none fell outside it.
  EXPECT_EQ(count(kDarkRed), 99 * 49);
  EXPECT_EQ(count(kDarkRed, QRect(101, 101, 99, 49)), 99 * 49);
  // Two rows of 101 pixels and, between them, two columns of 49.
  EXPECT_EQ(count(kWhite), 2 * 101 + 2 * 49) << "the border is untouched";
  EXPECT_EQ(canvas.pos(), QPoint(150, 125));
}

TEST_F(CanvasTest, FloodFillCrossesEveryColourButTheBorder) {
  canvas.box(100, 100, 200, 150, 15);
  // The wall spans the whole inner height. A fill that stopped at any colour other than the
  // border's would stay left of x 150 and miss half the box.
  canvas.line(150, 101, 150, 149, 3);  // a wall of another colour
  canvas.pset(120, 120, 9);
  canvas.paint(110, 110, 4, 15);
  EXPECT_EQ(count(kDarkRed), 99 * 49);
  EXPECT_EQ(count(kBlue), 0);
}

TEST_F(CanvasTest, FloodFillOfACircleOutlineMatchesTheFilledDisc) {
  canvas.circle(300, 300, 57, 15, 0.8);
  canvas.paint(300, 300, 9, 15);
  const QImage painted = canvas.image().copy();
  // The disc must start from the same black canvas as the outline did, or the two images could not
  // be equal.
  canvas.fill(0);
  canvas.disc(300, 300, 57, 15, 9, 0.8);
  EXPECT_EQ(canvas.image(), painted);
}

TEST_F(CanvasTest, FloodFillDoesNotLeakThroughDiagonalEdges) {
  canvas.polygon({QPoint(100, 100), QPoint(300, 130), QPoint(170, 260)}, 14, kNoFill);
  canvas.paint(180, 150, 13, 14);
  EXPECT_EQ(at(180, 150), kYellow);
  EXPECT_EQ(count(kYellow, QRect(0, 0, 800, 100)), 0);
  EXPECT_EQ(at(100, 200), kBlack);
  EXPECT_EQ(at(299, 300), kBlack);
  EXPECT_EQ(at(0, 0), kBlack);
}

// The start (10, 30) is a pixel of the box's left edge, which already has the border colour.
TEST_F(CanvasTest, FloodFillStartingOnTheBorderDoesNothing) {
  canvas.box(10, 10, 50, 50, 15);
  const QImage before = canvas.image().copy();
  canvas.paint(10, 30, 4, 15);
  EXPECT_EQ(canvas.image(), before);
}

TEST_F(CanvasTest, FloodFillOfAnEmptyCanvasFillsEveryPixel) {
  // Starts at the last pixel of the canvas, so the fill has to run left and up to reach the rest;
  // no pixel has border colour 15.
  canvas.paint(799, 599, 11, 15);
  EXPECT_EQ(count(kCyan), 800 * 600);
}

TEST_F(CanvasTest, FloodFillReachesRoundAConcaveShape) {
  // A U shape: the fill enters at the bottom and must climb both arms.
  canvas.polygon(platform::Surface::steps(QPoint(100, 100), {QPoint(20, 0), QPoint(0, 80),
      QPoint(40, 0), QPoint(0, -80), QPoint(20, 0), QPoint(0, 100), QPoint(-80, 0)}), 15, kNoFill);
  // The arms span x 100 to 120 and 160 to 180 and are joined below y 180. Row 101 lies just under
  // their closed tops, so paint there shows that both were climbed to the end.
  canvas.paint(110, 190, 5, 15);
  EXPECT_EQ(at(110, 101), kRed);
  EXPECT_EQ(at(170, 101), kRed);
  EXPECT_EQ(at(140, 150), kBlack) << "between the arms lies outside";
}

TEST_F(CanvasTest, HatchedFloodFillKeepsTheBorderTestAndTheGroundBetweenLines) {
  canvas.box(100, 100, 200, 150, 15);
  canvas.setFillPattern(FillPattern::Cross);
  canvas.paint(150, 125, 4, 15);
  const int hatched = count(kDarkRed);
  EXPECT_GT(hatched, 0);
  // A solid fill would give 4851 pixels. Lines on every eighth row and column light about 15 of
  // 64, well below half.
  EXPECT_LT(hatched, 99 * 49 / 2);
  EXPECT_EQ(count(kDarkRed, QRect(101, 101, 99, 49)), hatched) << "nothing outside the box";
  EXPECT_GT(count(kBlack, QRect(101, 101, 99, 49)), 0) << "the ground shows between the lines";
  // The hatch lines run straight across: every eighth row and column.
  EXPECT_EQ(at(104, 104), kDarkRed);
  // Row 131 is 27 below the lit row 104, not a multiple of 8, so this pixel can be lit only by the
  // line in column 104.
  EXPECT_EQ(at(104, 131), kDarkRed);
  EXPECT_EQ(at(105, 105), kBlack);
}

TEST_F(CanvasTest, DiagonalPatternFillsAShapeWithSlantedLines) {
  canvas.setFillPattern(FillPattern::Diagonal);
  canvas.box(100, 100, 140, 140, 15, 11);
  EXPECT_EQ(at(100, 100), kWhite);
  // This pixel and the next have the same sum of x and y, 208, and so lie on one rising line;
  // (105, 105) has 210 and falls between lines.
  EXPECT_EQ(at(104, 104), kCyan);
  EXPECT_EQ(at(105, 103), kCyan) << "the lines slant up to the right";
  EXPECT_EQ(at(105, 105), kBlack);
  canvas.setFillPattern(FillPattern::Solid);
  canvas.box(200, 100, 240, 140, 15, 11);
  EXPECT_EQ(count(kCyan, QRect(201, 101, 39, 39)), 39 * 39);
}

TEST_F(CanvasTest, FillInTheEdgeColourIsAlwaysSolid) {
  // A clearing box must clear even while a unit has left a hatch pattern on.
  canvas.fill(15);
  // On the white ground, gaps left by the hatch would stay white and lower the count of black.
  canvas.setFillPattern(FillPattern::Cross);
  canvas.box(0, 0, 99, 99, 0, kSameAsEdge);
  EXPECT_EQ(count(kBlack, QRect(0, 0, 100, 100)), 100 * 100);
}

}  // namespace
}  // namespace sora::test
