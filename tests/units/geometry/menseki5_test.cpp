// MENSEKI5 (areas of figures on the grid): the hundred built-in figures against the area of their
// outlines, which figure each question shows, and a pupil who measures the figure on the screen and
// types its area into the calculator.
#include <cmath>
#include <string>
#include <vector>

#include "geometry_pupil.h"
#include "support/answer_pupil.h"
#include "units/geometry/Menseki5.h"
#include "units/kit/exercise.h"

namespace sora::test {
namespace {

namespace menseki5 = units::menseki5;
using menseki5::Pick;

// Twice the area of a polygon (the shoelace formula).
int twiceTheArea(const std::vector<platform::Point>& v) {
  int sum = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    const platform::Point a = v[i], b = v[(i + 1) % v.size()];
    sum += a.x() * b.y() - b.x() * a.y();
  }
  return std::abs(sum);
}

bool insideTheGrid(platform::Point p) { return p.x() >= 0 && p.x() <= 12 && p.y() >= 0 && p.y() <= 7; }

TEST(Menseki5Figures, EveryStoredAreaIsTheAreaOfItsOutlineAndEveryPointLiesOnTheGrid) {
  for (int list = 1; list <= 10; ++list)
    for (int record = 1; record <= 10; ++record) {
      SCOPED_TRACE("list " + std::to_string(list) + " record " + std::to_string(record));
      const menseki5::Figure f = menseki5::figureOf(list, record);
      EXPECT_EQ(2 * f.area, twiceTheArea(f.vertices));
      EXPECT_TRUE(f.vertices.size() >= 3 && f.vertices.size() <= 9);
      for (const auto& p : f.vertices) EXPECT_TRUE(insideTheGrid(p) && p.x() <= 11);
      EXPECT_LE(f.guide.size(), 10u);
      for (const auto& p : f.guide) EXPECT_TRUE(insideTheGrid(p));
      // Squares and rectangles have no guide; every other list has one.
      EXPECT_EQ(f.guide.empty(), list <= 2);
    }
}

TEST(Menseki5Figures, WorkedFigures) {
  const menseki5::Figure unit = menseki5::figureOf(1, 1);
  EXPECT_EQ(unit.area, 1);
  EXPECT_EQ(unit.vertices, (std::vector<platform::Point>{{5, 3}, {5, 4}, {6, 4}, {6, 3}}));
  const menseki5::Figure triangle = menseki5::figureOf(5, 1);
  EXPECT_EQ(triangle.area, 6);
  EXPECT_EQ(triangle.vertices, (std::vector<platform::Point>{{5, 2}, {3, 5}, {7, 5}}));
  EXPECT_EQ(triangle.guide, (std::vector<platform::Point>{{9, 2}, {7, 5}}));
  EXPECT_EQ(menseki5::figureOf(5, 4).area, 7.5);
  const menseki5::Figure octagon = menseki5::figureOf(10, 8);
  EXPECT_EQ(octagon.vertices.size(), 8u);
  EXPECT_EQ(octagon.area, 34);
}

TEST(Menseki5Figures, WhichFigureAQuestionShows) {
  struct Case {
    int exercise, q, orderA;
    Pick pick;
  };
  const Case cases[] = {
      {1, 3, 7, {1, 3}},  {2, 3, 7, {1, 7}},   {5, 2, 9, {3, 2}},  {12, 1, 4, {6, 4}}, {13, 2, 6, {7, 2}},
      {16, 2, 6, {7, 6}}, {17, 1, 5, {8, 5}},  {19, 1, 3, {8, 3}}, {20, 1, 4, {2, 4}}, {22, 1, 2, {9, 2}},
      {24, 2, 9, {10, 9}}, {25, 1, 6, {6, 1}}, {28, 4, 2, {2, 3}}, {31, 3, 8, {8, 5}},
  };
  for (const Case& c : cases) EXPECT_EQ(menseki5::pickOf(c.exercise, c.q, c.orderA), c.pick) << c.exercise;
}

// --- A pupil at the screen.

// The figure's area in squares, measured on the screen: the filled pixels and half of the outline's
// (which runs along the edges), to the nearest half square.
double measuredArea(const platform::Canvas& s) {
  const QRect grid(40, 140, 481, 281);
  const int fill = extentOf(s, grid, {2}).count, edge = extentOf(s, grid, {11}).count;
  return std::round((fill + edge / 2.0) / 800) / 2;
}

std::string areaText(double area) {
  std::string text = std::to_string(area);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

class Menseki5Test : public GeometryUnit {
protected:
  // A pupil at exercise n: he measures each figure when it comes; `typed` says what he types for it
  // (empty: its area).
  int pupilAt(int exercise, std::function<std::string(const platform::Canvas&, double area)> typed = {}) {
    int shown = 0;
    double area = 0;
    return answerCalculator("MENSEKI5", exercise, [&, typed](const platform::Canvas& s) {
      if (question() != shown) {
        shown = question();
        area = measuredArea(s);
      }
      const std::string keys = typed ? typed(s, area) : "";
      return keys.empty() ? areaText(area) : keys;
    });
  }
};

// The unit never sets the hint mode: in every caption a give-up shows "答は" and the area under the
// mode 0 of the program's start, and " まちがい " with the try taken away after a unit that left 1.
TEST_F(Menseki5Test, EveryCaptionGivesUpAsTheHintModeThatStandsSays) {
  expectGiveUps(w, giveUpsUnderTheHintModeThatStands(), [this](int exercise) {
    prepareRun("MENSEKI5", exercise);
    run();
  });
}

TEST_F(Menseki5Test, APupilWhoMeasuresTheFigurePassesEveryCaption) {
  passEvery({{1, 2}, {1, 3}, {2, 1}, {2, 4}, {3, 2}, {3, 3}, {4, 4}, {5, 3}, {5, 4}, {6, 2}, {6, 4}, {7, 4}, {8, 4}},
            [this](int exercise) { return pupilAt(exercise); },
            [](int exercise) { return menseki5::questionCount(exercise); });
}

TEST_F(Menseki5Test, APassIsBookedForItsExercise) {
  seed(3);
  pupilAt(22);
  expectPassBooked("MENSEKI5", 22);
}

// Exercise 1 shows the unit square at (5,3) first; exercise 9 the triangle of area 6, whose guide
// path comes with the first answer, right or wrong, and stays.
TEST_F(Menseki5Test, TheFirstFiguresAndTheGuideThatFollowsTheFirstAnswer) {
  seed(4);
  int squarePixel = -1;
  pupilAt(1, [&](const platform::Canvas& s, double) {
    if (question() == 1) squarePixel = s.point(260, 280);
    return std::string();
  });
  EXPECT_EQ(squarePixel, 2);
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);

  seed(5);
  std::vector<int> guide;
  pupilAt(9, [&](const platform::Canvas& s, double area) {
    if (question() != 1) return std::string();
    guide.push_back(s.point(320, 220));  // between (5,2) and (9,2)
    guide.push_back(s.point(360, 280));  // between (9,2) and (7,5)
    return guide.size() == 2 ? areaText(area + 1) : std::string();
  });
  ASSERT_EQ(guide.size(), 4u);
  EXPECT_NE(guide[0], 15);  // the grid's dotted line lies there before
  EXPECT_NE(guide[1], 15);
  EXPECT_EQ(guide[2], 15);
  EXPECT_EQ(guide[3], 15);
  EXPECT_EQ(soundsOf(kBuzzerMs), 1);
  EXPECT_EQ(v.RESULT, "合");
}

// The area 7.5 (list 5, record 4, in exercise 10 when ORDER_A brings it): 7.50 is right; 7.4 is
// "小さい", 8 "大きい", and a third miss shows the area with HINT_MODE 0, " まちがい " with 1.
TEST_F(Menseki5Test, AHalfSquareAreaTakenExactly) {
  int found = 0;
  for (int round = 0; round < 80 && found < 3; ++round) {
    seed(200 + round);
    const int buzzers = soundsOf(kBuzzerMs);
    v.HINT_MODE = float(found == 2 ? 1 : 0);
    forgetRowZero();
    bool asked = false;
    std::vector<std::string> tries = found == 0 ? std::vector<std::string>{"7.50"} : std::vector<std::string>{"7.4", "8", "7.6"};
    pupilAt(10, [&](const platform::Canvas&, double area) {
      if (area != 7.5 || tries.empty()) return std::string();
      asked = true;
      const std::string keys = tries.front();
      tries.erase(tries.begin());
      return keys;
    });
    if (!asked) continue;
    SCOPED_TRACE("round " + std::to_string(round));
    if (found == 0) {
      EXPECT_EQ(soundsOf(kBuzzerMs), buzzers);
      EXPECT_EQ(v.RESULT, "合");
    } else {
      EXPECT_EQ(soundsOf(kBuzzerMs) - buzzers, 3);
      EXPECT_TRUE(sawInRowZero("小さい"));
      EXPECT_TRUE(sawInRowZero("大きい"));
      EXPECT_TRUE(sawInRowZero(found == 1 ? "答は 7.5" : "まちがい"));
      EXPECT_EQ(v.RESULT, "不");
    }
    ++found;
  }
  EXPECT_EQ(found, 3);
}

// Typed on the calculator, a value far too large (shown in exponent form) or below zero is a miss.
TEST_F(Menseki5Test, AnyValueOfTheCalculatorIsOnlyCompared) {
  seed(6);
  int tries = 0;
  pupilAt(3, [&](const platform::Canvas&, double) {
    ++tries;
    if (tries == 1) return std::string("999999999*999999999");
    if (tries == 2) return std::string("0-5");
    return std::string();
  });
  EXPECT_EQ(soundsOf(kBuzzerMs), 2);
  EXPECT_TRUE(sawInRowZero("大きい"));
  EXPECT_TRUE(sawInRowZero("小さい"));
  EXPECT_EQ(v.RESULT, "合");
}

}  // namespace
}  // namespace sora::test
