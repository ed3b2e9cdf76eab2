// The key symbols, unit glyphs and hands, drawn at PEN_X/PEN_Y.
#include <cctype>
#include <functional>
#include <memory>
#include <vector>
#include <ostream>

#include "shared_fixture.h"

namespace sora::test {
namespace {

// Checks the drawn signs in three ways: a few telling pixels with the state left behind, a full
// comparison with separately listed strokes, and the rectangle a hand occupies. Signs without
// parameters take their place from PEN_X and PEN_Y and their colour from SYMBOL_COLOR, so tests
// set these first; the hands take start and colour as arguments. For the full comparison,
// drawGolden() puts a Golden's strokes on a second picture, which SignPixels holds against the
// screen point by point. A changed outline therefore has to be changed in the table here as well.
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
  // Offsets count from the pen at (200, 100) set in the constructor, so at({30, 30}) reads pixel
  // (230, 130).
  int at(QPoint offset) { return pixel(200 + offset.x(), 100 + offset.y()); }
};

TEST_P(KeySymbol, DrawsABoxWithTheArrowInSymbolColour) {
  v.SYMBOL_COLOR = 13;
  GetParam().draw();
  EXPECT_EQ(at({0, 0}), 13);
  EXPECT_EQ(at({30, 30}), 13);
  EXPECT_EQ(at({15, 0}), 13);
  // The frame spans offsets 0 to 30, so 31 is the first column outside it and must stay untouched.
  EXPECT_EQ(at({31, 15}), 0);
  EXPECT_EQ(at(GetParam().inside), 13);
  EXPECT_EQ(at(GetParam().outside), 0);
  EXPECT_EQ(v.SYMBOL_COLOR, 13);
}

TEST_P(KeySymbol, ReadsColourZeroAsWhiteAndKeepsIt) {
  // A later symbol drawn without setting the colour again sees 15, not 0. The letters and
  // superscripts below differ: they draw in 0 and keep it.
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
  // Copying offsets 1 to 29 leaves out the frame at 0 and 30, the part that may change with the
  // line style.
  const QImage solidArrow = screen().image().copy(201, 101, 29, 29);

  // The first drawing has to go, or its solid pixels would fill the gaps of a thinned second one.
  screen().fill(0);
  screen().setLineStyle(platform::LineStyle::Dotted);
  GetParam().draw();
  EXPECT_EQ(screen().image().copy(201, 101, 29, 29), solidArrow);
  EXPECT_EQ(screen().lineStyle(), platform::LineStyle::Dotted);
  // The top edge has 31 pixels, offsets 0 to 30. Fewer in colour 13 proves that the dotted style
  // was in force; without that, the equal arrows would show nothing.
  int frameTop = 0;
  for (int x = 0; x <= 30; ++x) frameTop += at({x, 0}) == 13;
  EXPECT_LT(frameTop, 31);
}

// The right arrow's shaft covers offsets 5 to 19 across and 12 to 18 down, so (10, 15) lies on it
// and (10, 8) above it, still within the box. A moved arrow needs new points here.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeySymbol,
    ::testing::Values(SymbolCase{"right", shared::RY0, {10, 15}, {10, 8}},
                      SymbolCase{"left", shared::LY0, {20, 15}, {20, 9}},
                      SymbolCase{"up", shared::UY0, {15, 20}, {9, 20}},
                      SymbolCase{"down", shared::DY0, {16, 10}, {9, 10}},
                      SymbolCase{"enter", shared::RK0, {22, 8}, {8, 8}}));

TEST_F(SharedTest, TextAfterTheLitreSignsContinuesAfterThem) {
  // The number is how far right of the pen the text continues: 100 + 20 = 120 for LL0 and 130 for
  // DL0, on the pen's own row.
  const std::pair<void (*)(), int> signs[] = {{shared::LL0, 20}, {shared::DL0, 30}};
  for (auto [sign, width] : signs) {
    v.SYMBOL_COLOR = 0;
    v.PEN_X = 100;
    v.PEN_Y = 66;
    // Starting from a width other than 1 shows that the sign itself sets the pen to 1, rather than
    // finding it so.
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
  // The vertex is a point on the glyph's own stroke, such as the first point of X0 at (6, 8).
  // Steps of 60 pixels keep the glyphs from touching each other.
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

// --- Every sign held to its pixels: each drawn as its routine draws it, and as its strokes are
// written here, point by point, drawn by the canvas's own lines and polygons on a picture of the
// window's size: the two are the same pixel for pixel, and nothing else is drawn.

using Points = std::vector<QPoint>;
// The expected look of one sign. A Key or a Hand uses just the first list, while Strokes may hold
// several lines that are not joined, like the two of the decilitre sign.
struct Golden {
  enum Kind { Strokes, Key, Hand } kind = Strokes;
  std::vector<Points> strokes;  // open polylines from the pen (Key: the arrow; Hand: the steps)
  int after = 0;                // Strokes: the colour-0 pixel the text after the sign begins at, 0 none
};
struct SignCase {
  const char* name;
  std::function<void()> draw;  // at the pen (200, 100), in colour 13
  Golden golden;
};
std::ostream& operator<<(std::ostream& out, const SignCase& c) { return out << c.name; }

constexpr QPoint kPen{200, 100};

// Draws the expected sign with plain canvas calls and not through the routines under test, since a
// mistake shared by both pictures would go unseen.
void drawGolden(platform::Surface& s, const Golden& g) {
  const auto atPen = [](const Points& offsets) {
    Points points;
    for (const QPoint& p : offsets) points.push_back(kPen + p);
    return points;
  };
  switch (g.kind) {
    case Golden::Key:
      s.boxBy(kPen.x(), kPen.y(), 30, 30, 13);
      // The polygon joins its last point to the first, so a list may stop short of its start: the
      // right arrow begins at (5, 12) and ends at (5, 13).
      s.polygon(atPen(g.strokes.front()), 13, platform::kSameAsEdge);
      break;
    case Golden::Strokes:
      s.setPenWidth(2);
      for (const Points& stroke : g.strokes) s.polyline(atPen(stroke), 13);
      s.setPenWidth(1);
      if (g.after > 0) s.pset(kPen.x() + g.after, kPen.y(), 0);
      break;
    case Golden::Hand:
      s.setPenWidth(3);
      // The steps add up from (200, 200), the same start the hand cases pass to YUBIL and YUBIR;
      // moving one alone shifts the whole outline. The left hand's first step, (10, -60), leads to
      // (210, 140).
      s.polyline(platform::Surface::steps(kPen + QPoint(0, 100), g.strokes.front()), 13);
      s.setPenWidth(1);
      break;
  }
}

class SignPixels : public SharedTest, public ::testing::WithParamInterface<SignCase> {};

TEST_P(SignPixels, AreThoseOfItsStrokes) {
  v.PEN_X = int16_t(kPen.x());
  v.PEN_Y = int16_t(kPen.y());
  v.SYMBOL_COLOR = 13;
  GetParam().draw();
  // It has the screen's size, so one pair of coordinates serves both in the loop below.
  const std::unique_ptr<platform::Picture> golden = screen().newPicture(screen().width(), screen().height());
  drawGolden(*golden, GetParam().golden);
  int differ = 0;
  QRect where;
  for (int y = 0; y < screen().height(); ++y)
    for (int x = 0; x < screen().width(); ++x)
      if (screen().point(x, y) != golden->point(x, y)) {
        ++differ;
        where |= QRect(x, y, 1, 1);
      }
  EXPECT_EQ(differ, 0) << GetParam().name << " differs from its strokes at " << differ << " pixels, from (" << where.left()
                       << "," << where.top() << ") to (" << where.right() << "," << where.bottom() << ")";
}

// The strokes as the signs' table gives them: offsets from the pen in drawing order.
INSTANTIATE_TEST_SUITE_P(
    Signs, SignPixels,
    ::testing::Values(
        SignCase{"right arrow", shared::RY0,
                 {Golden::Key, {{{5, 12}, {19, 12}, {19, 7}, {27, 15}, {19, 23}, {19, 18}, {5, 18}, {5, 13}}}}},
        SignCase{"left arrow", shared::LY0,
                 {Golden::Key, {{{4, 16}, {12, 8}, {12, 13}, {26, 13}, {26, 18}, {12, 18}, {12, 23}, {4, 15}}}}},
        SignCase{"up arrow", shared::UY0,
                 {Golden::Key, {{{15, 4}, {23, 12}, {18, 12}, {18, 26}, {13, 26}, {13, 12}, {8, 12}, {16, 4}}}}},
        SignCase{"down arrow", shared::DY0,
                 {Golden::Key, {{{14, 4}, {19, 4}, {19, 18}, {24, 18}, {16, 26}, {8, 18}, {13, 18}, {13, 4}}}}},
        SignCase{"Enter key", shared::RK0,
                 {Golden::Key,
                  {{{20, 4}, {20, 13}, {17, 16}, {12, 16}, {12, 10}, {4, 18}, {12, 26}, {12, 20}, {19, 20}, {21, 19},
                    {23, 17}, {24, 15}, {24, 4}, {20, 4}}}}},
        SignCase{"litre", shared::LL0,
                 {Golden::Strokes,
                  {{{4, 27}, {6, 27}, {12, 20}, {16, 14}, {16, 8}, {12, 4}, {8, 10}, {8, 17}, {12, 26}, {14, 26}, {18, 24}}},
                  20}},
        SignCase{"decilitre", shared::DL0,
                 {Golden::Strokes,
                  {{{14, 4}, {12, 8}, {11, 24}, {11, 16}, {7, 16}, {3, 18}, {3, 24}, {5, 26}, {9, 26}, {11, 24}, {13, 26}},
                   {{14, 26}, {16, 26}, {22, 19}, {26, 13}, {26, 7}, {22, 3}, {18, 9}, {18, 16}, {22, 25}, {24, 25}, {28, 23}}},
                  30}},
        SignCase{"superscript 2", shared::K02,
                 {Golden::Strokes, {{{0, 0}, {0, 0}, {2, -2}, {4, -2}, {6, 0}, {6, 2}, {0, 8}, {0, 8}, {6, 8}}}}},
        SignCase{"superscript 3", shared::K03,
                 {Golden::Strokes,
                  {{{3, 5}, {5, 3}, {7, 3}, {9, 5}, {9, 7}, {7, 9}, {5, 9}, {7, 9}, {9, 11}, {9, 13}, {7, 15}, {5, 15}, {3, 13}}}}},
        SignCase{"cursive x", shared::X0,
                 {Golden::Strokes,
                  {{{6, 8}, {8, 6}, {12, 6}, {14, 8}, {14, 16}, {12, 18}, {12, 20}, {6, 26}, {2, 26}},
                   {{24, 6}, {22, 6}, {16, 12}, {16, 20}, {18, 22}, {18, 24}, {20, 26}, {24, 26}}}}},
        SignCase{"cursive y", shared::Y0,
                 {Golden::Strokes,
                  {{{0, 8}, {2, 6}, {4, 6}, {6, 8}, {6, 16}, {8, 18}, {10, 18}, {14, 14}, {14, 12}, {16, 10}, {16, 6},
                    {12, 28}, {10, 30}, {8, 28}, {6, 26}, {6, 24}, {18, 16}, {20, 16}}}}},
        SignCase{"left hand", [] { shared::YUBIL(kPen.x(), kPen.y() + 100, 13); },
                 {Golden::Hand,
                  {{{10, -60}, {20, -40}, {6, -9},   {20, -20}, {5, -4},   {5, -2},   {5, 0},    {5, 2},    {5, 4},
                    {3, 5},    {0, 5},    {-2, 5},   {-20, 20}, {-15, 30}, {-5, 60},  {20, -90}, {30, -30}, {4, -3},
                    {16, -8},  {5, -2},   {5, 0},    {5, 2},    {5, 4},    {3, 5},    {0, 5},    {-2, 5},   {-12, 10},
                    {-16, 25}, {-7, 25},  {-10, 50}, {10, -50}, {7, -25},  {16, -25}, {20, -17}, {15, -10}, {7, -2},
                    {5, 0},    {7, 2},    {5, 4},    {3, 5},    {0, 5},    {-2, 5},   {-20, 20}, {-14, 25}, {-5, 30},
                    {-2, 40},  {24, -70}, {30, -46}, {12, -16}, {7, -2},   {5, 0},    {7, 2},    {5, 4},    {3, 5},
                    {0, 5},    {-2, 10},  {-24, 50}, {-24, 70}}}}},
        SignCase{"right hand", [] { shared::YUBIR(kPen.x(), kPen.y() + 100, 13); },
                 {Golden::Hand,
                  {{{-24, -70}, {-24, -50}, {-2, -10}, {0, -5},    {3, -5},    {5, -4},    {7, -2},   {5, 0},
                    {7, 2},     {30, 46},   {12, 16},  {24, 70},   {-2, -40},  {-5, -30},  {-14, -25}, {-20, -20},
                    {-2, -5},   {0, -5},    {3, -5},   {5, -4},    {7, -2},    {5, 0},     {7, 2},    {15, 10},
                    {20, 17},   {16, 25},   {7, 25},   {10, 50},   {-10, -50}, {-7, -25},  {-16, -25}, {-12, -10},
                    {-2, -5},   {0, -5},    {3, -5},   {5, -4},    {5, -2},    {5, 0},     {5, 2},    {16, 8},
                    {4, 3},     {30, 30},   {20, 90},  {-5, -60},  {-15, -30}, {-20, -20}, {-2, -5},  {0, -5},
                    {3, -5},    {5, -4},    {5, -2},   {5, 0},     {5, 2},     {5, 4},     {20, 20},  {6, 9},
                    {20, 40},   {10, 60}}}}}),
    [](const auto& info) {
      // GoogleTest takes only letters, digits and underscores in these names, so "superscript 2"
      // becomes superscript_2. Names must still differ after this, as duplicates are refused.
      std::string name = info.param.name;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST_F(SharedTest, HandsRunFromTheStartPixelAndEndWhereTheOutlineEnds) {
  shared::YUBIL(100, 300, 9);
  // The steps add up to (183, 13) for the left hand and (183, -13) for the right, which takes
  // (600, 300) to (783, 287).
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
    // Clears the whole scanned area, since the hand of the previous pass would otherwise widen the
    // measured rectangle.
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
