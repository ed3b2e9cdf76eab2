// Graphic text as the canvas keeps it for reading: what was drawn where, in which colour and scale,
// until a solid fill or a picture hides all of it or the screen is cleared.
#include <climits>

#include "canvas_fixture.h"

namespace sora::test {
namespace {

using platform::kSameAsEdge;

TEST_F(CanvasTest, GraphicTextIsKeptWithItsPlaceColourAndScale) {
  canvas.graphicText(100, 50, "★", 7);
  canvas.graphicText(300, 60, "A2", 5, 2, 3);
  const auto& texts = canvas.graphicTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "★");
  EXPECT_EQ(texts[0].topLeft, QPoint(100, 50));
  EXPECT_EQ(texts[0].color, 7);
  EXPECT_EQ(texts[0].area, QRect(100, 50, 32, 33)) << "a full-width glyph at the window's size 32";
  EXPECT_EQ(texts[1].text, "A2");
  EXPECT_EQ(texts[1].xScale, 2);
  EXPECT_EQ(texts[1].yScale, 3);
  EXPECT_EQ(texts[1].area, QRect(300, 60, 64, 99));
}

TEST_F(CanvasTest, GraphicTextIsForgottenOnlyWhereAFillOrPictureHidesAllOfIt) {
  canvas.graphicText(100, 50, "◎", 7);
  canvas.box(100, 50, 120, 90, 0, kSameAsEdge);
  EXPECT_EQ(canvas.graphicTexts().size(), 1u) << "half of it still shows";
  canvas.box(90, 40, 140, 90, 0, platform::kNoFill);
  EXPECT_EQ(canvas.graphicTexts().size(), 1u) << "an outline hides nothing";
  const auto picture = canvas.newPicture(60, 60);
  canvas.drawPicture(*picture, 90, 40);
  EXPECT_TRUE(canvas.graphicTexts().empty());

  canvas.graphicText(10, 10, "★", 3);
  canvas.cls();
  EXPECT_TRUE(canvas.graphicTexts().empty());
}

// A text at the edges of the coordinates draws nothing and is kept with an area whose corners did
// not overflow: its bottom-right lies below and right of its top-left, however far out it stands.
TEST_F(CanvasTest, GraphicTextAtTheEdgesOfTheCoordinatesKeepsAnAreaThatDidNotOverflow) {
  const QImage before = canvas.image();
  const QPoint edges[] = {{INT_MAX, 50}, {100, INT_MAX}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}};
  for (const QPoint at : edges) {
    canvas.graphicText(at.x(), at.y(), "漢A", 7, 2, 3);
    ASSERT_FALSE(canvas.graphicTexts().empty());
    const QRect area = canvas.graphicTexts().back().area;
    EXPECT_GE(area.bottom(), area.top()) << at.x() << "," << at.y();
    EXPECT_GE(area.right(), area.left() - 1) << at.x() << "," << at.y();
    EXPECT_EQ(area.height(), 99) << at.x() << "," << at.y();
  }
  EXPECT_EQ(canvas.image(), before) << "nothing of them lies on the canvas";
}

}  // namespace
}  // namespace sora::test
