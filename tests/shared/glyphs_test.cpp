// The key symbols, unit glyphs and hands, drawn at PEN_X/PEN_Y.
#include <functional>
#include <ostream>

#include "shared_fixture.h"

namespace sora::test {
namespace {

struct SymbolCase {
  const char* name;
  void (*draw)();
  QPoint inside, outside;  // offsets from the pen: on the arrow, and in the box but off it
};
std::ostream& operator<<(std::ostream& out, const SymbolCase& c) { return out << c.name; }

class KeySymbol : public SharedTest, public ::testing::WithParamInterface<SymbolCase> {
protected:
  KeySymbol() {
    v.PEN_X = 200;
    v.PEN_Y = 100;
  }
  int at(QPoint offset) { return pixel(200 + offset.x(), 100 + offset.y()); }
};

TEST_P(KeySymbol, DrawsABoxWithTheArrowInSymbolColour) {
  v.SYMBOL_COLOR = 13;
  GetParam().draw();
  EXPECT_EQ(at({0, 0}), 13);
  EXPECT_EQ(at({30, 30}), 13);
  EXPECT_EQ(at({15, 0}), 13);
  EXPECT_EQ(at({31, 15}), 0);
  EXPECT_EQ(at(GetParam().inside), 13);
  EXPECT_EQ(at(GetParam().outside), 0);
  EXPECT_EQ(v.SYMBOL_COLOR, 13);
}

TEST_P(KeySymbol, ReadsColourZeroAsWhiteAndKeepsIt) {
  v.SYMBOL_COLOR = 0;
  GetParam().draw();
  EXPECT_EQ(at(GetParam().inside), 15);
  EXPECT_EQ(v.SYMBOL_COLOR, 15);
}

// The frame follows the window's line style, but the arrow inside stays whole: a dotted style left by
// the caller must not thin it.
TEST_P(KeySymbol, DrawsTheArrowSolidWhenTheDefaultLineStyleIsDotted) {
  v.SYMBOL_COLOR = 13;
  GetParam().draw();
  const QImage solidArrow = screen().image().copy(201, 101, 29, 29);

  screen().fill(0);
  screen().setLineStyle(platform::LineStyle::Dotted);
  GetParam().draw();
  EXPECT_EQ(screen().image().copy(201, 101, 29, 29), solidArrow);
  EXPECT_EQ(screen().lineStyle(), platform::LineStyle::Dotted);
  int frameTop = 0;
  for (int x = 0; x <= 30; ++x) frameTop += at({x, 0}) == 13;
  EXPECT_LT(frameTop, 31);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeySymbol,
    ::testing::Values(SymbolCase{"right", shared::RY0, {10, 15}, {10, 8}},
                      SymbolCase{"left", shared::LY0, {20, 15}, {20, 9}},
                      SymbolCase{"up", shared::UY0, {15, 20}, {9, 20}},
                      SymbolCase{"down", shared::DY0, {16, 10}, {9, 10}},
                      SymbolCase{"enter", shared::RK0, {22, 8}, {8, 8}}));

TEST_F(SharedTest, TextAfterTheLitreSignsContinuesAfterThem) {
  const std::pair<void (*)(), int> signs[] = {{shared::LL0, 20}, {shared::DL0, 30}};
  for (auto [sign, width] : signs) {
    v.SYMBOL_COLOR = 0;
    v.PEN_X = 100;
    v.PEN_Y = 66;
    screen().setPenWidth(3);
    sign();
    EXPECT_EQ(screen().pos(), QPoint(100 + width, 66));
    EXPECT_EQ(screen().penWidth(), 1);
    EXPECT_EQ(v.SYMBOL_COLOR, 15);
  }
  EXPECT_EQ(pixel(100 + 4, 66 + 27), 15);  // the start of the script l of LL0
}

TEST_F(SharedTest, LettersAndSuperscriptsDrawInColourZeroToo) {
  screen().fill(15);
  const std::pair<void (*)(), QPoint> glyphs[] = {
      {shared::X0, {6, 8}}, {shared::Y0, {0, 8}}, {shared::K02, {6, 8}}, {shared::K03, {3, 5}}};
  int x = 40;
  for (auto [glyph, vertex] : glyphs) {
    v.SYMBOL_COLOR = 0;
    v.PEN_X = int16_t(x);
    v.PEN_Y = 100;
    screen().setPenWidth(3);
    glyph();
    EXPECT_EQ(pixel(x + vertex.x(), 100 + vertex.y()), 0);
    EXPECT_EQ(v.SYMBOL_COLOR, 0);
    EXPECT_EQ(screen().penWidth(), 1);
    x += 60;
  }
}

TEST_F(SharedTest, HandsRunFromTheStartPixelAndEndWhereTheOutlineEnds) {
  shared::YUBIL(100, 300, 9);
  EXPECT_EQ(screen().pos(), QPoint(283, 313));
  EXPECT_EQ(pixel(100, 300), 9);
  EXPECT_EQ(pixel(110, 240), 9);  // after the first step
  EXPECT_EQ(screen().penWidth(), 1);

  shared::YUBIR(600, 300, 12);
  EXPECT_EQ(screen().pos(), QPoint(783, 287));
  EXPECT_EQ(pixel(576, 230), 12);
}

// The bounds a screen wipes to take a hand away: every pixel of the outline lies inside, and each
// of their four edges holds one.
TEST_F(SharedTest, HandBoundsHoldTheWholeOutlineAndNoMore) {
  for (const bool left : {true, false}) {
    SCOPED_TRACE(left ? "left hand" : "right hand");
    screen().box(0, 0, 799, 599, 0, platform::kSameAsEdge);
    if (left)
      shared::YUBIL(200, 400, 15);
    else
      shared::YUBIR(300, 400, 15);
    const QRect bounds = shared::handOutlineBounds(left, left ? 200 : 300, 400);
    QRect drawn;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x)
        if (pixel(x, y) != 0) drawn |= QRect(x, y, 1, 1);
    EXPECT_EQ(bounds, drawn);
  }
}

}  // namespace
}  // namespace sora::test
