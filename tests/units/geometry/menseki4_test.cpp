// MENSEKI4 (areas for grade 4): the figures and conversions as tables, and a pupil who measures the
// figure on the grid or reads the question line and types into its field.
#include <cmath>
#include <string>
#include <vector>

#include "geometry_pupil.h"
#include "support/answer_pupil.h"
#include "units/geometry/Menseki4.h"
#include "units/kit/exercise.h"

namespace sora::test {
namespace {

namespace menseki4 = units::menseki4;
using menseki4::Figure;

bool onTheGrid(const Figure& f) {
  const auto& g = menseki4::kGrid;
  return f.left >= g.left && f.top >= g.top && f.left + f.width() <= g.right() &&
         f.top + f.height() <= g.bottom() && (f.left - g.left) % 40 == 0 && (f.top - g.top) % 40 == 0;
}

// --- The questions.

TEST(Menseki4Questions, FiguresLieOnTheGridAndARectangleIsNeverASquare) {
  for (int a = 1; a <= 9; ++a)
    for (int b = 1; b <= 9; ++b)
      for (int c = 1; c <= 9; ++c) {
        SCOPED_TRACE(std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));
        const Figure square = menseki4::squareOf(a);
        EXPECT_TRUE(square.h == square.w && square.h >= 1 && square.h <= 7 && onTheGrid(square));
        const Figure rectangle = menseki4::rectangleOf(a, c);
        EXPECT_NE(rectangle.h, rectangle.w);
        EXPECT_TRUE(rectangle.h >= 1 && rectangle.h <= 6 && rectangle.w >= 2 && rectangle.w <= 10);
        EXPECT_TRUE(onTheGrid(rectangle));
        const Figure triangle = menseki4::triangleOf(a, b, c);
        EXPECT_TRUE(triangle.w % 2 == 0 && triangle.w >= 2 && triangle.w <= 10 && onTheGrid(triangle));
        const Figure sides = menseki4::sidesOf(a, c);
        EXPECT_TRUE(sides.h >= 1 && sides.h <= 7 && sides.w >= 2 && sides.w <= 10 && onTheGrid(sides));
      }
  // Caption 4 may ask about a square.
  EXPECT_EQ(menseki4::sidesOf(1, 1).h, menseki4::sidesOf(1, 1).w);
}

TEST(Menseki4Questions, TheRightAngleOfATriangleLiesAtItsCorner) {
  // Height 2, base 4, from (160,230): the corner that is no end of the hypotenuse.
  const platform::Point tl(160, 230), tr(320, 230), bl(160, 310), br(320, 310);
  const platform::Point rightAngle[] = {tl, br, bl, tr};
  for (int k = 1; k <= 4; ++k) {
    const Figure f{.h = 2, .w = 4, .left = 160, .top = 230, .k = k};
    EXPECT_EQ(menseki4::triangleCorners(f)[k % 2 == 1 ? 0 : 2], rightAngle[k - 1]) << k;
    EXPECT_EQ(menseki4::triangleOf(3, k - 1 + 4, 2).k, k % 4 == 0 ? 4 : k) << "ORDER_B picks the corner";
  }
}

TEST(Menseki4Questions, ConversionsAskUnitByUnit) {
  struct Case {
    int caption, q, step, n;
    std::string text;
    double right;
    std::string unit;
    int col, width;
  };
  const Case cases[] = {
      {5, 1, 0, 0, "1㎡ の正方形の一辺の長さは何cm", 100, "cm", 33, 6},
      {5, 1, 1, 0, "1㎡ の正方形の面積は何c㎡", 10000, "c㎡", 28, 8},
      {5, 3, 0, 7, "     7㎡ は何c㎡", 70000, "c㎡", 25, 8},
      {6, 2, 0, 45, "    45a  は何㎡", 4500, "㎡", 25, 8},
      {7, 2, 0, 12, "    12ha は 何 a ", 1200, "a", 25, 8},
      {7, 2, 1, 12, "    12ha は何㎡", 120000, "㎡", 25, 8},
      {8, 1, 0, 0, "1k㎡の正方形の一辺の長さは何ｍ", 1000, "ｍ", 33, 6},
      {8, 1, 1, 0, "1k㎡の正方形の面積は何㎡ ", 1000000, "㎡", 28, 8},
      {8, 2, 0, 81, "    81k㎡は 何 ha ", 8100, "ha", 25, 6},
      {8, 2, 1, 81, "    81k㎡は 何 a ", 810000, "a", 25, 8},
      {8, 2, 2, 81, "    81k㎡は何㎡", 81000000, "㎡", 25, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const menseki4::Ask ask = menseki4::askOf(c.caption, 1, c.q, c.step, {}, c.n);
    EXPECT_EQ(ask.text, c.text);
    EXPECT_EQ(ask.right, c.right);
    EXPECT_EQ(ask.unit, c.unit);
    EXPECT_EQ(ask.col, c.col);
    EXPECT_EQ(ask.width, c.width);
  }
  const int steps[][3] = {{5, 2, 1}, {6, 2, 1}, {7, 2, 2}, {8, 2, 3}};
  for (const auto& [caption, first, later] : steps) {
    EXPECT_EQ(menseki4::stepsOf(caption, 1), first);
    EXPECT_EQ(menseki4::stepsOf(caption, 4), later);
  }
}

TEST(Menseki4Questions, CaptionFourAsksTheHeightAtLevelsOneAndTwoAndTheWidthAtThreeAndFour) {
  const Figure f = menseki4::sidesOf(3, 5);  // 4 high, 6 wide
  EXPECT_EQ(menseki4::askOf(4, 2, 1, 0, f, 0).text, "24c㎡の四角形,よこが 6cm,たては    ");
  EXPECT_EQ(menseki4::askOf(4, 2, 1, 0, f, 0).right, 4);
  EXPECT_EQ(menseki4::askOf(4, 3, 1, 0, f, 0).text, "24c㎡の四角形,たてが 4cm,よこは    ");
  EXPECT_EQ(menseki4::askOf(4, 3, 1, 0, f, 0).right, 6);
}

// --- A pupil at the screen.

// c㎡ in a unit of area, as the question line writes it.
long long areaUnit(const std::string& s) {
  if (s.find("k㎡") != std::string::npos) return 10'000'000'000;
  if (s.find("c㎡") != std::string::npos) return 1;
  if (s.find("㎡") != std::string::npos) return 10'000;
  if (s.find("ha") != std::string::npos) return 100'000'000;
  return 1'000'000;  // a
}

// What a conversion line asks: "N X は何 Y", or the side of the square of 1 X.
long long conversion(const std::string& line) {
  const size_t what = line.rfind("何");
  const std::string given = line.substr(0, what), asked = line.substr(what);
  const long long n = numbersIn(given).at(0);
  if (line.find("一辺") != std::string::npos) {
    const long long sideInCm = std::llround(std::sqrt(double(areaUnit(given))));
    return sideInCm / (asked.find("cm") != std::string::npos ? 1 : 100);
  }
  return n * areaUnit(given) / areaUnit(asked);
}

// The area the question asks, read off the screen: the figure measured on the grid (captions 1 to
// 3), the area and the given side (caption 4), the question line (5 to 8); the caption from the
// exercise number of the header.
long long rightAnswer(const platform::Canvas& s) {
  const int caption = captionOf(numbersIn(s.textAt(1, 0, 10)).at(0));
  if (caption <= 3) {
    const Extent figure = extentOf(s, QRect(80, 150, 441, 281), {3, 11});
    const long long area = (figure.width() / 40) * (figure.height() / 40);
    return caption == 3 ? area / 2 : area;
  }
  const auto n = numbersIn(s.rowText(2));
  if (caption == 4) return n.at(0) / n.at(1);
  return conversion(s.rowText(2));
}

std::optional<Typed> readQuestion(const platform::Canvas& s, Field) { return std::to_string(rightAnswer(s)); }

class Menseki4Test : public GeometryUnit {
protected:
  // A pupil at exercise n; `typed` says what he types where the answer is `right` (nullopt: the
  // right answer).
  void pupilAt(int exercise, std::function<std::optional<std::string>(const platform::Canvas&, long long right)> typed) {
    prepareRun("MENSEKI4", exercise);
    seatReadingPupil(readQuestion, [this, typed](int, const Answered& a) { return typed(screen(), std::stoll(a.right)); });
    run();
    standUp();
  }
};

TEST_F(Menseki4Test, APupilWhoReadsTheScreenPassesEveryCaption) {
  bookAfresh = true;
  for (const auto& [caption, level] : std::vector<std::pair<int, int>>{
           {1, 4}, {2, 3}, {3, 4}, {4, 1}, {4, 4}, {5, 2}, {6, 3}, {7, 2}, {8, 4}}) {
    const int exercise = exerciseOf(caption, level);
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(caption * 10 + level);
    answered.clear();
    const int buzzers = soundsOf(kBuzzerMs);
    passRun("MENSEKI4", exercise, readQuestion);
    EXPECT_EQ(soundsOf(kBuzzerMs), buzzers);
    const int count = menseki4::questionCount(exercise);
    size_t steps = 0;
    for (int q = 1; q <= count; ++q) steps += size_t(menseki4::stepsOf(caption, q));
    EXPECT_EQ(answered.size(), steps);
  }
}

TEST_F(Menseki4Test, AWrongPupilFails) {
  seed(3);
  failRun("MENSEKI4", 10, readQuestion);
}

// Exercise 29: the square kilometre's side is right, its area three times wrong. The hint is the
// unit's own whatever HINT_MODE holds, and the give-up shows the answer (and leaves HINT_MODE 0).
TEST_F(Menseki4Test, ThreeMissesShowTheAnswerWithItsUnit) {
  seed(4);
  v.HINT_MODE = 1;
  std::vector<std::string> hints;
  pupilAt(29, [&](const platform::Canvas& s, long long right) -> std::optional<std::string> {
    hints.push_back(s.textAt(30, 0, 6));
    if (right == 1000) return std::nullopt;
    return std::to_string(soundsOf(kBuzzerMs) == 1 ? right + 1 : right - 1);
  });
  EXPECT_EQ(answered.size(), 4u);
  EXPECT_EQ(hints, (std::vector<std::string>{"      ", "      ", "小さい", "大きい"}));
  EXPECT_EQ(soundsOf(kBuzzerMs), 3);
  // Longer than 7 characters, the answer starts at column 24.
  EXPECT_EQ(shownInRowZero("答は").find("答は 1E+06㎡"), 24u);
  EXPECT_EQ(rt::trim(text(20, 0, 20)), "") << "no cut answer is left";
  // Where the tries were typed, the answer as it is typed, in its digits.
  EXPECT_EQ(rt::trim(text(28, 2, 10)), "1000000㎡");
  EXPECT_EQ(v.HINT_MODE, 0);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(question(), 1);
  expectFailBooked("MENSEKI4");
}

// Answers up to 81 000 000 are compared exactly: one more square metre is too large.
TEST_F(Menseki4Test, EightDigitAreasAreComparedExactly) {
  seed(5);
  bool triedOneMore = false;
  pupilAt(29, [&](const platform::Canvas&, long long right) -> std::optional<std::string> {
    if (right < 1'000'000 || question() != 2 || triedOneMore) return std::nullopt;
    triedOneMore = true;
    return std::to_string(right + 1);
  });
  EXPECT_TRUE(triedOneMore);
  EXPECT_EQ(soundsOf(kBuzzerMs), 1);
  EXPECT_TRUE(sawInRowZero("大きい"));
  EXPECT_EQ(v.RESULT, "合");
}

// Caption 4 draws the rectangle of each typed length over the figure, dotted in the try's colour
// (11, then 13: half a centimetre high, its lower edge across the figure); the second miss brings
// the grid over the figure. A typed 0 and a length far past the window are only drawn.
TEST_F(Menseki4Test, TypedLengthsAreDrawnAsOutlines) {
  seed(6);
  std::vector<int> edgePixels;
  int gridOverFigure = -1;
  pupilAt(13, [&](const platform::Canvas& s, long long right) -> std::optional<std::string> {
    const Extent figure = extentOf(s, QRect(80, 150, 441, 281), {3});
    const int misses = soundsOf(kBuzzerMs);
    if (question() > 1) return std::nullopt;
    if (misses == 0) return std::to_string(right + 1);
    // The outline of the first try: one cell below the figure, along its left edge, in 11.
    if (misses == 1) {
      edgePixels.push_back(uprightPixels(figure.left - 1, figure.bottom + 4, figure.bottom + 38, 11));
      return ".5";
    }
    edgePixels.push_back(extentOf(s, QRect(figure.left, figure.top + 19, figure.width(), 1), {13}).count);
    gridOverFigure = extentOf(s, QRect(figure.left + 1, figure.top + 1, figure.width() - 2, figure.height() - 2), {14}).count;
    return std::nullopt;
  });
  ASSERT_EQ(edgePixels.size(), 2u);
  EXPECT_GT(edgePixels[0], 10);
  EXPECT_GT(edgePixels[1], 10);
  EXPECT_GT(gridOverFigure, 0);
  EXPECT_EQ(v.RESULT, "合");

  seed(7);
  int tries = 0;
  pupilAt(15, [&](const platform::Canvas&, long long) -> std::optional<std::string> {
    ++tries;
    if (tries == 1) return "0";
    if (tries == 2) return "99";
    return std::nullopt;
  });
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(soundsOf(kBuzzerMs), 4);
}

// The give-up sets the hint mode 0: it shows "答は", the area and its unit in every caption, whatever
// the unit before left.
TEST_F(Menseki4Test, EveryCaptionGivesUpWithTheAnswerWhateverTheHintModeBefore) {
  expectGiveUps(w, giveUpsOfEveryCaption(GiveUpShows::Answer), [this](int exercise) {
    prepareRun("MENSEKI4", exercise);
    run();
  });
}

}  // namespace
}  // namespace sora::test
