// Every exercise of the geometry units asks what its caption's rule gives, and no other question:
// the sides of the figures on the grid, the angles drawn by each exercise's range and never the one
// of the question before, the figures of each exercise's list (in order, or drawn without repeats),
// the circles, sectors and polygons, the solids of each caption with their dimensions, the counts
// and graphs. The rules are written down here as the units are described; the real runs are drawn
// from several random starts, a pupil answering every answer right at once, and each question is
// read from its answers, the numbers on its screen and the figure's size in pixels.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/caption_draws.h"
#include "units/geometry/Kaku4.h"

namespace sora::test {
namespace {

using namespace draws;

class GeometryCaptions : public CaptionDraws {};

bool near(double a, double b, double within = 0.011) { return std::abs(a - b) <= within; }

// --- 面積 (4年生): the figure on the 40-pixel grid, measured by its colours (fill 3, outline 11).
TEST_F(GeometryCaptions, Menseki4AsksTheFiguresAndConversionsOfItsCaptions) {
  // The cells a figure spans, from its pixels seen every fourth pixel (a cell is 40 of them); the
  // conversions (exercises 17 to 32, as the header numbers them) draw none.
  measure = [](const platform::Canvas& s) {
    if (const std::vector<int> header = numbersIn(s.textAt(1, 0, 10)); !header.empty() && header[0] > 16)
      return std::vector<int>{};
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
    for (int y = 140; y <= 440; y += 4)
      for (int x = 60; x <= 560; x += 4)
        if (const int c = s.point(x, y); c == 3 || c == 11) {
          left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    return std::vector<int>{(right - left + 20) / 40, (bottom - top + 20) / 40};
  };
  const auto sides = [](const AskedStep& s) { return std::pair<long long, long long>(s.measured[0], s.measured[1]); };
  const auto square = [&](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const auto [w, h] = sides(q.steps[0]);
      c.check(w == h, questionAt(q) + ": a figure " + std::to_string(w) + " by " + std::to_string(h));
      c.range("side", w, 1, 7);
      c.check(whole(q.steps[0]) == w * h, questionAt(q) + ": asks " + q.steps[0].right);
    }
  };
  const auto rectangle = [&](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const auto [w, h] = sides(q.steps[0]);
      c.range("height", h, 1, 6);
      c.range("width", w, 2, 10);
      c.check(w != h, questionAt(q) + ": a square");
      c.check(whole(q.steps[0]) == w * h, questionAt(q) + ": asks " + q.steps[0].right);
    }
  };
  const auto triangle = [&](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const auto [b, h] = sides(q.steps[0]);
      c.range("height", h, 1, 7);
      c.check(b % 2 == 0, questionAt(q) + ": an odd base " + std::to_string(b));
      c.range("base", b, 2, 10);
      c.check(whole(q.steps[0]) == b * h / 2, questionAt(q) + ": asks " + q.steps[0].right);
    }
  };
  // The side asked of a rectangle of the area shown: the height at levels 1 and 2, the width at 3, 4.
  const auto side = [&](Checks& c, int level, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const auto [w, h] = sides(q.steps[0]);
      c.range("height", h, 1, 7);
      c.range("width", w, 2, 10);
      const std::vector<int> n = q.steps[0].numbers(2, 0, 33);
      c.check(!n.empty() && n[0] == w * h, questionAt(q) + ": the area shown is not the figure's");
      c.check(whole(q.steps[0]) == (level <= 2 ? h : w), questionAt(q) + ": asks " + q.steps[0].right);
    }
  };
  // Conversions: a first question on the square of one unit, then N = a product of two order values
  // in each of the caption's steps.
  const auto converts = [](std::vector<long long> first, std::vector<long long> factors) {
    return [=](Checks& c, int, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        std::vector<long long> asked;
        for (const AskedStep& s : q.steps) asked.push_back(whole(s));
        if (q.number == 1) {
          c.check(asked == first, questionAt(q) + ": not the square of one unit");
          continue;
        }
        const long long n = asked.empty() ? -1 : asked[0] / factors[0];
        bool product = false;
        for (int a = 1; a <= 9; ++a)
          for (int b = 1; b <= 9; ++b) product = product || n == a * b;
        c.check(product, questionAt(q) + ": converts " + std::to_string(n) + ", no product of two order values");
        c.range("N", n, 1, 81);
        std::vector<long long> expected;
        for (const long long f : factors) expected.push_back(n * f);
        c.check(asked == expected, questionAt(q) + ": asks other steps than the caption's");
      }
    };
  };
  holdCaptions("MENSEKI4",
               {square, rectangle, triangle, side, converts({100, 10000}, {10000}), converts({10, 100}, {100}),
                converts({100, 10000}, {100, 10000}), converts({1000, 1000000}, {100, 10000, 1000000})},
               3, " 2 3 4 5 2 3 4 5 2 3 4 5 4 5 5 6 3 4 5 6 3 4 5 6 3 3 4 4 2 3 3 4");
}

// --- 角: the angles of each exercise.

// Caption 8's figures, as the unit's description gives them: the nine set squares of exercise 29 (V1,
// d1, d2) and the two squares of the five layouts with the marked arc of each of the 22 arrangements
// (layout, vertex, radius, colour, turns).
struct Kaku4Square {
  int x, y, dx1, dy1, dx2, dy2;
};
const Kaku4Square kKaku4Squares[9] = {{240, 260, 260, 0, 0, -150},   {240, 260, 170, 0, 0, -170},   {300, 300, 150, 0, -150, -260},
                                      {300, 260, 170, -170, -170, 0}, {240, 260, 300, 0, -225, -130}, {240, 260, 240, 0, -120, -120},
                                      {440, 260, 75, -130, -300, 0},  {420, 260, 120, -120, -240, 0}, {460, 360, 0, -260, -150, 0}};
const std::map<char, std::vector<std::pair<int, int>>> kKaku4Layouts = {
    {'A', {{300, 300}, {540, 300}, {420, 180}, {540, 300}, {440, 200}, {563, 77}}},
    {'B', {{300, 300}, {540, 300}, {420, 180}, {300, 300}, {540, 300}, {540, 161}}},
    {'C', {{300, 240}, {540, 240}, {420, 360}, {300, 240}, {540, 240}, {540, 101}}},
    {'D', {{300, 300}, {470, 300}, {300, 130}, {300, 300}, {540, 300}, {540, 161}}},
    {'E', {{470, 300}, {300, 300}, {470, 130}, {470, 300}, {331, 300}, {470, 60}}}};
struct Kaku4Arrangement {
  char layout;
  int x, y, radius, color;
  double from, to;
};
const Kaku4Arrangement kKaku4Arrangements[22] = {
    {'A', 540, 300, 40, 13, 0.5, 0.77},    {'A', 440, 200, 20, 13, 0.625, 0.875}, {'B', 300, 300, 40, 13, 0.875, 0.917},
    {'B', 540, 300, 40, 13, 0.625, 0.75},  {'B', 452, 212, 20, 13, 0.625, 0.916}, {'B', 452, 212, 20, 11, 0.916, 0.125},
    {'B', 452, 212, 20, 13, 0.125, 0.417}, {'B', 452, 212, 20, 11, 0.417, 0.625}, {'C', 300, 240, 40, 13, 0.917, 0.125},
    {'C', 540, 240, 40, 13, 0.375, 0.75},  {'D', 300, 300, 40, 13, 0.75, 0.917},  {'D', 470, 300, 40, 13, 0.625, 0},
    {'D', 408, 238, 40, 13, 0.125, 0.417}, {'D', 408, 238, 40, 11, 0.417, 0.625}, {'D', 408, 238, 40, 13, 0.625, 0.917},
    {'D', 408, 238, 40, 11, 0.917, 0.125}, {'E', 331, 300, 16, 13, 0.5, 0.833},   {'E', 470, 130, 16, 13, 0.375, 0.75},
    {'E', 374, 226, 40, 13, 0.833, 0.875}, {'E', 374, 226, 40, 11, 0.875, 0.333}, {'E', 374, 226, 40, 13, 0.333, 0.375},
    {'E', 374, 226, 40, 11, 0.375, 0.833}};

// Whether a pixel of `color` (any but the background where -1) lies within a pixel of (x, y).
bool kaku4Near(const platform::Canvas& s, int x, int y, int color = -1) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int c = s.point(x + dx, y + dy);
      if (color < 0 ? c != 0 : c == color) return true;
    }
  return false;
}

// The set square (exercise 29) or arrangement (30 to 32) on the screen, 1.., found by its corners
// standing, its inside filled (a set square) and its marked arc's middle in the arc's colour; 0 where
// none or more than one is found.
int kaku4Figure(const platform::Canvas& s, int exercise) {
  int found = 0, count = 0;
  if (exercise == 29) {
    for (int i = 0; i < 9; ++i) {
      const Kaku4Square& t = kKaku4Squares[i];
      const int x2 = t.x + t.dx1, y2 = t.y + t.dy1, x3 = x2 + t.dx2, y3 = y2 + t.dy2;
      if (kaku4Near(s, t.x, t.y) && kaku4Near(s, x2, y2) && kaku4Near(s, x3, y3) &&
          s.point((t.x + x2 + x3) / 3, (t.y + y2 + y3) / 3) == 1)
        found = i + 1, ++count;
    }
  } else {
    for (int i = 0; i < 22; ++i) {
      const Kaku4Arrangement& a = kKaku4Arrangements[i];
      bool corners = true;
      for (const auto& [x, y] : kKaku4Layouts.at(a.layout)) corners = corners && kaku4Near(s, x, y);
      // The turn u points clockwise on the screen from 3 o'clock.
      const double to = a.to > a.from ? a.to : a.to + 1, middle = 2 * 3.14159265 * (a.from + to) / 2;
      const int mx = int(std::lround(a.x + a.radius * std::cos(middle))), my = int(std::lround(a.y + a.radius * std::sin(middle)));
      if (corners && kaku4Near(s, mx, my, a.color)) found = i + 1, ++count;
    }
  }
  return count == 1 ? found : 0;
}

TEST_F(GeometryCaptions, Kaku4AsksTheAnglesOfItsExercises) {
  measure = [](const platform::Canvas& s) {
    const std::vector<int> header = numbersIn(s.textAt(1, 0, 10));
    if (header.empty() || header[0] < 29) return std::vector<int>{};
    return std::vector<int>{kaku4Figure(s, header[0])};
  };
  // k of captions 1 to 4 by level: the angle is 5k.
  const int kLow[4] = {1, 12, 24, 32}, kHigh[4] = {17, 35, 53, 71};
  const auto fives = [&](int caption) {
    return [=](Checks& c, int level, const Qs& qs) {
      const int row = (caption % 2 == 1 ? 0 : 2) + (level % 2 == 1 ? 0 : 1);  // the table's row of this exercise
      long long previous = -1;
      for (const AskedQuestion& q : qs) {
        const long long angle = whole(q.steps[0]);
        c.check(angle % 5 == 0, questionAt(q) + ": an angle " + q.steps[0].right + " off the 5-degree steps");
        c.range("row " + std::to_string(row + 1) + " fives", angle / 5, kLow[row], kHigh[row]);
        if (caption >= 3) c.check(angle != previous, questionAt(q) + ": the angle of the question before");
        previous = angle;
      }
    };
  };
  const auto rightAngles = [](Checks& c, int level, const Qs& qs) {
    std::set<long long> seen;
    for (const AskedQuestion& q : qs) {
      const long long angle = whole(q.steps[0]);
      c.check(angle % 90 == 0, questionAt(q) + ": " + q.steps[0].right + " is no number of right angles");
      // Levels 1 and 3 shuffle 1..4, levels 2 and 4 1..8; questions past them take the order of 1..9.
      const int drawn = level % 2 == 1 ? 4 : 8;
      if (q.number <= drawn) {
        c.range(std::string(level % 2 == 1 ? "four" : "eight") + " right angles", angle / 90, 1, drawn);
        c.once(seen, angle / 90, "the count " + std::to_string(angle / 90));
      } else {
        c.range("right angles after the shuffle", angle / 90, 1, 9, false);
      }
    }
  };
  // Captions 6 and 7: the given angle 10k, the asked one by exercise, never k of the question before.
  const auto twoLines = [](int caption) {
    return [=](Checks& c, int level, const Qs& qs) {
      const int n = (caption - 1) * 4 + level;
      long long previous = -1;
      for (const AskedQuestion& q : qs) {
        const long long a = whole(q.steps[0]);
        long long k = -1;
        if (n == 21 || n == 22 || n == 27 || n == 28) k = (180 - a) / 10;
        else if (n == 23 || n == 24) k = (a - 180) / 10;
        else k = (360 - a) / 10;
        const bool small = n == 23 || n == 24 || n >= 27;
        c.range("k", k, small ? 1 : 2, small ? 7 : 15);
        c.check(a % 10 == 0, questionAt(q) + ": asks " + q.steps[0].right);
        c.check(k != previous, questionAt(q) + ": the k of the question before");
        previous = k;
        if (n >= 27) {
          std::vector<long long> asked;
          for (const AskedStep& s : q.steps) asked.push_back(whole(s));
          c.check(asked == std::vector<long long>{180 - 10 * k, 10 * k, 180 - 10 * k}, questionAt(q) + ": not the three angles of the crossing");
        }
      }
    };
  };
  // Caption 8: a set square's three angles, or one of the 22 arrangements' angles.
  const auto setSquares = [](Checks& c, int level, const Qs& qs) {
    const std::set<std::vector<long long>> triangles = {{30, 90, 60}, {45, 90, 45}, {90, 60, 30}, {45, 45, 90}, {60, 30, 90},
                                                        {90, 45, 45}, {30, 90, 60}};
    const std::set<long long> arranged = {105, 90, 15, 45, 75, 135, 60, 120, 165};
    for (const AskedQuestion& q : qs) {
      std::vector<long long> asked;
      for (const AskedStep& s : q.steps) asked.push_back(whole(s));
      if (level == 1) c.check(triangles.contains(asked), questionAt(q) + ": not the angles of one set square");
      else c.check(asked.size() == 1 && arranged.contains(asked[0]), questionAt(q) + ": no arrangement's angle");
      // Element q of a shuffle of the nine set squares; INT(RND x 22) + 1 of the arrangements.
      const int figure = q.steps[0].measured.empty() ? 0 : q.steps[0].measured[0];
      c.check(figure > 0, questionAt(q) + ": no one figure of the caption's tables found on the screen");
      if (figure > 0) c.range(level == 1 ? "the set square" : "the arrangement", figure, 1, level == 1 ? 9 : 22);
    }
  };
  // The rows of 30 and 40 values are reached at their ends by the unit's draw at the ends of its
  // random number, for the range of each exercise.
  for (int exercise = 1; exercise <= 16; ++exercise)
    for (const double random : {0.0, 0.99999}) {
      const units::kaku4::Range r = units::kaku4::angleRange(exercise);
      const int caption = (exercise - 1) / 4 + 1, level = (exercise - 1) % 4 + 1;
      Checks c(faults, reaches);
      c.unit = "KAKU4";
      c.captionNumber = caption;
      c.caption = "KAKU4 caption " + std::to_string(caption);
      c.where = "KAKU4 exercise " + std::to_string(exercise) + " at the ends of its random number";
      const int row = (caption % 2 == 1 ? 0 : 2) + (level % 2 == 1 ? 0 : 1);
      c.range("row " + std::to_string(row + 1) + " fives", units::kaku4::drawnNumber(random, r.m, r.b), kLow[row], kHigh[row]);
    }
  // Caption 7's k of 1 to 7 (its levels 3 and 4) is drawn four times a value over four runs.
  holdCaptions("KAKU4", {fives(1), fives(2), fives(3), fives(4), rightAngles, twoLines(6), twoLines(7), setSquares},
               {3, 3, 3, 3, 3, 3, 4, 3},
               " 4 5 6 7 4 5 6 7 4 5 6 7 4 5 6 7 4 5 6 7 4 5 6 7 3 4 3 4 4 4 5 6");
}

// --- 図形の面積: the areas of the ten figure lists.
const std::vector<double> kFigureAreas[10] = {
    {1, 4, 9, 16, 25, 36, 49, 9, 25, 16},
    {2, 3, 4, 6, 8, 24, 10, 20, 16, 32},
    {2, 6, 10, 18, 40, 10, 21, 15, 7, 6},
    {10, 18, 18, 3, 12, 42, 22, 3, 20, 27},
    {6, 8, 5, 7.5, 10, 12, 10.5, 8, 6, 17.5},
    {4.5, 10, 6, 9, 12, 17.5, 7, 8, 3, 20},
    {16, 15, 14, 17.5, 18, 8, 12, 24, 5, 15},
    {8, 4, 6, 12, 16, 30, 2, 20, 8, 10},
    {10, 12, 15, 21, 12, 10.5, 12.5, 15, 15.5, 21},
    {26.5, 14, 20, 19, 25.5, 16, 16, 34, 17.5, 14},
};

// The figures an exercise draws from (positions 1 to 10), and whether it takes them in order.
std::vector<double> menseki5Figures(int n, bool& inOrder) {
  inOrder = n == 1 || n == 3 || n == 5 || n == 7 || n == 9 || n == 11 || n == 13;
  if (n <= 12) return kFigureAreas[(n - 1) / 2];
  if (n <= 16) return kFigureAreas[6];
  if (n <= 18) return kFigureAreas[7];
  std::vector<double> mixed;
  for (int p = 1; p <= 10; ++p) {
    if (n <= 20) mixed.push_back(p % 2 == 1 ? kFigureAreas[7][size_t(p - 1)] : kFigureAreas[1][size_t(p - 1)]);
    else if (n <= 22) mixed = kFigureAreas[8];
    else if (n <= 24) mixed = kFigureAreas[9];
    else mixed.push_back(kFigureAreas[p - 1][n <= 26 ? 0 : n <= 28 ? 2 : 4]);
  }
  return mixed;
}

TEST_F(GeometryCaptions, Menseki5AsksTheFiguresOfItsExercisesListOnceEach) {
  std::vector<CaptionRule> captions;
  for (int caption = 1; caption <= 8; ++caption)
    captions.push_back([caption](Checks& c, int level, const Qs& qs) {
      bool inOrder = false;
      const std::vector<double> figures = menseki5Figures((caption - 1) * 4 + level, inOrder);
      // Positions 1 to 9 (the order is one of 1..9), each at most once; a figure is taken for the
      // first position left of its area, so that the last position counts only where every figure
      // of its area came.
      std::vector<bool> taken(9, false);
      for (const AskedQuestion& q : qs) {
        const double area = q.steps[0].value();
        if (inOrder) {
          c.check(size_t(q.number) <= figures.size() && area == figures[size_t(q.number - 1)],
                  questionAt(q) + ": the area " + q.steps[0].right + " is not figure " + std::to_string(q.number) + "'s");
          continue;
        }
        size_t p = 0;
        while (p < 9 && (taken[p] || figures[p] != area)) ++p;
        c.check(p < 9, questionAt(q) + ": the area " + q.steps[0].right + " is none of the figures left to draw");
        if (p == 9) continue;
        taken[p] = true;
        c.range("position", (long long)p + 1, 1, 9);
      }
    });
  // Caption 8's last position holds the third figure of area 12: it counts only in a run that asks
  // all three, about one in eight at level 4.
  holdCaptions("MENSEKI5", captions, {3, 3, 3, 3, 3, 3, 3, 12}, " 5 6 5 6 5 6 5 6 3 4 5 6 3 4 5 6 3 4 5 6 1 1 2 2 2 3 4 5 2 3 4 5");
}

// --- 円と正多角形
TEST_F(GeometryCaptions, En5AsksTheCirclesSectorsAndPolygonsOfItsCaptions) {
  const auto line = [](const AskedQuestion& q) { return q.steps[0].cellsOf(1, 0, 40); };
  const auto circumference = [&](Checks& c, int level, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const std::vector<double> n = decimalsIn(line(q));
      const bool diameter = line(q).find("直径") != std::string::npos;
      c.check(diameter == (level <= 2), questionAt(q) + ": " + line(q));
      const double d = n.empty() ? -1 : (diameter ? n[0] : 2 * n[0]);
      c.range("diameter", std::llround(d), 2, 9);
      c.check(near(q.steps[0].value(), 3.14 * d), questionAt(q) + ": asks " + q.steps[0].right + " for " + line(q));
    }
  };
  const auto fromCircumference = [&](Checks& c, int level, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const std::vector<double> n = decimalsIn(line(q));
      const double d = n.empty() ? -1 : n[0] / 3.14;
      c.range("diameter", std::llround(d), 2, 9);
      c.check(line(q).find(level <= 2 ? "直径" : "半径") != std::string::npos, questionAt(q) + ": " + line(q));
      c.check(near(q.steps[0].value(), level <= 2 ? d : d / 2), questionAt(q) + ": asks " + q.steps[0].right + " for " + line(q));
    }
  };
  const auto area = [&](Checks& c, int level, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const std::vector<double> n = decimalsIn(line(q));
      const bool radius = line(q).find("半径") != std::string::npos;
      c.check(radius == (level <= 2), questionAt(q) + ": " + line(q));
      const double r = n.empty() ? -1 : (radius ? n[0] : n[0] / 2);
      c.range("radius", std::llround(r), 1, 6);
      c.check(near(q.steps[0].value(), 3.14 * r * r), questionAt(q) + ": asks " + q.steps[0].right + " for " + line(q));
    }
  };
  const auto areaFromCircumference = [&](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const std::vector<double> n = decimalsIn(line(q));
      const double r = n.empty() ? -1 : n[0] / 6.28;
      c.range("radius", std::llround(r), 1, 6);
      c.check(near(q.steps[0].value(), 3.14 * r * r, 0.002), questionAt(q) + ": asks " + q.steps[0].right + " for " + line(q));
    }
  };
  const std::set<long long> parts = {2, 3, 4, 5, 6, 8, 9};
  const auto sector = [&](Checks& c, int level, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const std::vector<double> n = decimalsIn(line(q));
      const long long k = n.empty() ? -1 : level <= 2 ? std::llround(n[0]) : std::llround(360 / n[0]);
      c.check(parts.contains(k), questionAt(q) + ": " + line(q) + " divides the circle in no parts of the caption");
      c.range("parts", k, 2, 9);
      c.check(near(q.steps[0].value(), level <= 2 ? 360.0 / double(k) : double(k)), questionAt(q) + ": asks " + q.steps[0].right);
    }
  };
  // Captions 6 and 7: a radius of 5 (levels 1, 2) or 2 to 6, an angle of tens from 10 to 360 (caption
  // 7's from the generator restarted from one of nine order values: 20 to 320).
  const auto sectorOf = [&](bool arc) {
    return [=](Checks& c, int level, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        const std::vector<double> n = decimalsIn(line(q));
        if (n.size() < 2) {
          c.check(false, questionAt(q) + ": " + line(q));
          continue;
        }
        const double r = n[0], a = n[1];
        if (level <= 2) c.check(r == 5, questionAt(q) + ": a radius of " + std::to_string(r) + " at level " + std::to_string(level));
        else c.range("radius", std::llround(r), 2, 6);
        c.check(std::fmod(a, 10) == 0, questionAt(q) + ": an angle off the tens");
        c.range("tens of the angle", std::llround(a / 10), arc ? 1 : 2, arc ? 36 : 32);
        const double right = arc ? 6.28 * r * a / 360 : 3.14 * r * r * a / 360;
        c.check(near(q.steps[0].value(), right, arc ? 0.1 : 0.011), questionAt(q) + ": asks " + q.steps[0].right + " for " + line(q));
      }
    };
  };
  const std::set<long long> sides = {4, 5, 6, 8, 9, 10};
  const auto polygon = [&](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const std::vector<int> n = q.steps[0].numbers(1, 0, 40);
      const long long k = n.empty() ? -1 : n[0];
      c.check(sides.contains(k), questionAt(q) + ": a polygon of " + std::to_string(k) + " sides");
      c.range("sides", k, 4, 10);
      const double centre = 360.0 / double(k);
      const std::vector<double> angles = {centre, (180 - centre) / 2, 180 - centre};
      c.check(q.steps.size() == 3, questionAt(q) + ": asks " + std::to_string(q.steps.size()) + " angles");
      for (size_t i = 0; i < q.steps.size() && i < 3; ++i)
        c.check(near(q.steps[i].value(), angles[i]), questionAt(q) + ": angle " + std::to_string(i + 1) + " asks " + q.steps[i].right);
    }
  };
  // Caption 4's radii of 1 and of 6 come about one question in eleven, caption 6's angles of 10 and
  // of 360 one in 36 (ten questions a set of its levels), caption 8's sides of 4 and 10 one in
  // nine: more runs there.
  holdCaptions("EN5", {circumference, fromCircumference, area, areaFromCircumference, sector, sectorOf(true), sectorOf(false), polygon},
               {3, 3, 3, 6, 3, 30, 3, 6}, " 3 4 5 6 2 4 3 5 3 4 5 6 1 2 2 3 3 4 5 6 1 2 3 4 2 3 3 4 1 2 2 3");
}

// --- 体積と容積
// A number written after `word` in a row ("たて 30 cm").
long long numberAfter(const AskedStep& s, int row, const std::string& word) {
  const std::string text = s.cellsOf(row, 0, 40);
  const size_t at = text.find(word);
  if (at == std::string::npos) return -1;
  const std::vector<int> n = numbersIn(text.substr(at + word.size()));
  return n.empty() ? -1 : n[0];
}

TEST_F(GeometryCaptions, Taiseki5AsksTheSolidsAndRangesOfItsCaptions) {
  const auto cube = [](Checks& c, int level, const Qs& qs) {
    std::set<long long> seen;
    for (const AskedQuestion& q : qs) {
      const long long d = numberAfter(q.steps[0], 1, "一辺が");
      if (level == 1) c.check(d == q.number, questionAt(q) + ": an edge of " + std::to_string(d));
      else {
        c.range("edge", d, 1, 9);
        c.once(seen, d, "the edge " + std::to_string(d));
      }
      c.check(whole(q.steps[0]) == d * d * d, questionAt(q) + ": asks " + q.steps[0].right);
    }
  };
  // The sides of a cuboid at (30,2) to (30,4), each an order value (the width q + 2 where all three
  // are 1), each order value once in a run.
  const auto cuboid = [](Checks& c, int, const Qs& qs) {
    std::set<long long> depths, heights;
    for (const AskedQuestion& q : qs) {
      const long long d = numberAfter(q.steps[0], 2, "たて"), w = numberAfter(q.steps[0], 3, "よこ"), h = numberAfter(q.steps[0], 4, "高さ");
      c.range("depth", d, 1, 9);
      c.range("height", h, 1, 9);
      c.check((w >= 1 && w <= 9) || w == q.number + 2, questionAt(q) + ": a width of " + std::to_string(w));
      c.range("width", w, 1, 9);  // the width put in for a cuboid of one block, q + 2, lies within it too
      c.check(d * w * h != 1, questionAt(q) + ": a cuboid of one block");
      c.once(depths, d, "the depth " + std::to_string(d));
      c.once(heights, h, "the height " + std::to_string(h));
      c.check(whole(q.steps[0]) == d * w * h, questionAt(q) + ": asks " + q.steps[0].right);
    }
  };
  // Captions 3 to 5: the volume V in one unit, then the other; `scale` the side's unit shown, `fixedWidth`
  // a width that is always the same, `factor` the second unit to the first.
  const auto twoUnits = [](long long scale, long long fixedWidth, long long factor, bool firstSmall) {
    return [=](Checks& c, int level, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        const long long d = numberAfter(q.steps[0], 2, "たて"), w = numberAfter(q.steps[0], 3, "よこ"), h = numberAfter(q.steps[0], 4, "高さ");
        c.check(d % scale == 0 && w % scale == 0 && h % scale == 0, questionAt(q) + ": sides off the scale");
        c.range("depth", d / scale, 1, 9);
        c.range("height", h / scale, 1, 9);
        if (fixedWidth) c.check(w / scale == fixedWidth, questionAt(q) + ": a width of " + std::to_string(w));
        else {
          c.check((w / scale >= 1 && w / scale <= 9) || w / scale == q.number + 2, questionAt(q) + ": a width of " + std::to_string(w));
          c.range("width", w / scale, 1, 9);
        }
        const long long v = (d / scale) * (w / scale) * (h / scale);
        // Levels 1 and 2 ask the small unit first where `firstSmall`, levels 3 and 4 the other way.
        const bool small = (level <= 2) == firstSmall;
        const std::vector<long long> expected = small ? std::vector<long long>{v * factor, v} : std::vector<long long>{v, v * factor};
        std::vector<long long> asked;
        for (const AskedStep& s : q.steps) asked.push_back(whole(s));
        c.check(asked == expected, questionAt(q) + ": asks other volumes than " + std::to_string(v) + " and " + std::to_string(v * factor));
      }
    };
  };
  // Captions 6 to 8: a range from 0.8 to 1.2 times a hidden volume d w h0 (h0 1..9); the height
  // typed right lies in it.
  const auto range = [](long long sideScale, double heightScale) {
    return [=](Checks& c, int, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        const std::vector<int> bounds = q.steps[0].numbers(1, 0, 30);
        const long long d = numberAfter(q.steps[0], 2, "たて") / sideScale;
        const long long w = numberAfter(q.steps[0], 3, "よこ") / sideScale;
        if (bounds.size() < 2) {
          c.check(false, questionAt(q) + ": no range shown");
          continue;
        }
        c.range("depth", d, 1, 9);
        c.range("width", w, 1, 9);
        bool hidden = false;
        for (int h0 = 1; h0 <= 9; ++h0) hidden = hidden || (bounds[0] == 8 * d * w * h0 / 10 && bounds[1] == 12 * d * w * h0 / 10);
        c.check(hidden, questionAt(q) + ": the range " + std::to_string(bounds[0]) + " to " + std::to_string(bounds[1]) +
                            " is no 0.8 to 1.2 of a cuboid " + std::to_string(d) + " by " + std::to_string(w));
        const double t = q.steps[0].value() / heightScale;
        c.check(t * double(d * w) >= bounds[0] - 1e-9 && t * double(d * w) <= bounds[1] + 1e-9,
                questionAt(q) + ": the height " + q.steps[0].right + " taken is outside the range");
      }
    };
  };
  const auto range3 = [](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const std::vector<int> bounds = q.steps[0].numbers(1, 0, 30);
      const long long d = numberAfter(q.steps[0], 2, "たて");
      c.range("depth", d, 1, 9);
      c.check(q.steps.size() == 2, questionAt(q) + ": not a width and a height");
      if (q.steps.size() != 2 || bounds.size() < 2) continue;
      const double w = q.steps[0].value(), t = q.steps[1].value();
      c.check(w >= 1 && w <= 12, questionAt(q) + ": a width of " + q.steps[0].right);
      c.check(t * d * w >= bounds[0] - 1e-9 && t * d * w <= bounds[1] + 1e-9, questionAt(q) + ": the height taken is outside the range");
    }
  };
  holdCaptions("TAISEKI5", {cube, cuboid, twoUnits(10, 0, 1000, true), twoUnits(1, 10, 1000, false), twoUnits(1, 0, 1000000, false),
                            range(1, 1), range(10, 10), range3},
               3, " 2 3 4 5 2 3 4 5 2 3 3 4 3 4 5 6 3 4 5 6 2 3 4 5 2 3 4 5 2 3 3 4");
}

// --- 立体の表面積と体積
struct RightTriangle {
  long long a, b, c;
};
const RightTriangle kTriangles[9] = {{3, 4, 5}, {4, 3, 5}, {6, 8, 10}, {8, 6, 10}, {5, 12, 13}, {12, 5, 13}, {9, 12, 15}, {12, 9, 15}, {8, 15, 17}};
bool aTriangle(long long a, long long b, long long c) {
  for (const RightTriangle& t : kTriangles)
    if (t.a == a && t.b == b && (c < 0 || t.c == c)) return true;
  return false;
}
bool aTriangleLeg(long long a) {
  for (const RightTriangle& t : kTriangles)
    if (t.a == a) return true;
  return false;
}

TEST_F(GeometryCaptions, Rittai6AsksTheSolidsOfItsCaptions) {
  const auto across = [](const AskedStep& s) { const std::vector<int> n = s.numbers(11, 0, 12); return n.empty() ? -1LL : n[0]; };
  const auto depth = [](const AskedStep& s) { const std::vector<int> n = s.numbers(9, 18, 10); return n.empty() ? -1LL : n[0]; };
  const auto asked = [](const AskedQuestion& q) {
    std::vector<double> v;
    for (const AskedStep& s : q.steps) v.push_back(s.value());
    return v;
  };
  const auto answers = [&](Checks& c, const AskedQuestion& q, const std::vector<double>& expected, double within = 0.011) {
    const std::vector<double> a = asked(q);
    bool same = a.size() == expected.size();
    for (size_t i = 0; same && i < a.size(); ++i) same = near(a[i], expected[i], within);
    c.check(same, questionAt(q) + ": asks other answers than the solid's");
  };
  // A prism's front side a, depth b and height h (7..13): a rectangle of sides 3..9 at levels 1 and
  // 2, a right triangle of the table with its longest side at levels 3 and 4.
  struct Prism {
    long long a, b, h, longest;
  };
  const auto prismOf = [&](Checks& c, int level, const AskedQuestion& q) {
    const Prism p{across(q.steps[0]), depth(q.steps[0]), numberAfter(q.steps[0], 1, "高さ"),
                  level <= 2 ? 0 : numberAfter(q.steps[0], 3, "一辺")};
    c.range("height", p.h, 7, 13);
    if (level <= 2) {
      c.range("front side", p.a, 3, 9);
      c.range("depth side", p.b, 3, 9);
    } else {
      c.check(aTriangle(p.a, p.b, p.longest), questionAt(q) + ": no right triangle of the table");
      // The table's row ORDER_B(q), told by its two legs.
      for (size_t row = 0; row < std::size(kTriangles); ++row)
        if (kTriangles[row].a == p.a && kTriangles[row].b == p.b) c.range("table row", (long long)row + 1, 1, 9);
    }
    return p;
  };
  const auto prismSurface = [&](Checks& c, int level, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const auto [a, b, h, hyp] = prismOf(c, level, q);
      if (level <= 2) answers(c, q, {double(a * b), double(2 * (a + b) * h), double(2 * a * b + 2 * (a + b) * h)});
      else answers(c, q, {double(a * b / 2), double((a + b + hyp) * h), double(a * b + (a + b + hyp) * h)});
    }
  };
  const auto cylinderSurface = [&](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const long long r = numberAfter(q.steps[0], 1, "半径"), l = numberAfter(q.steps[0], 2, "高さ");
      c.range("radius", r, 2, 9);
      c.check(r != 5, questionAt(q) + ": a radius of 5");
      c.range("height", l, 2, 15);
      const double base = 3.14 * r * r, side = 2 * 3.14 * r * l;
      answers(c, q, {base, side, 2 * base + side});
    }
  };
  const auto pyramidSurface = [&](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const long long a = across(q.steps[0]), h = numberAfter(q.steps[0], 1, "側面の高さ");
      c.range("side", a, 3, 9);
      c.range("height of a side face", h, 7, 13);
      answers(c, q, {double(a * a), double(2 * a * h), double(a * a + 2 * a * h)});
    }
  };
  const auto coneSurface = [&](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const long long r = numberAfter(q.steps[0], 11, "半径"), l = numberAfter(q.steps[0], 1, "半径");
      c.range("radius", r, 3, 9);
      c.check(l == 2 * r || l == 4 * r, questionAt(q) + ": a generatrix of " + std::to_string(l) + " for the radius " + std::to_string(r));
      if (r > 0) c.range("times twice the radius", l / (2 * r), 1, 2);
      const double base = 3.14 * r * r, side = 3.14 * l * r;
      answers(c, q, {base, side, base + side});
    }
  };
  const auto prismVolume = [&](Checks& c, int level, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const Prism p = prismOf(c, level, q);
      answers(c, q, {double(level <= 2 ? p.a * p.b * p.h : p.a * p.b * p.h / 2)});
    }
  };
  const auto rhombusOrCylinder = [&](Checks& c, int level, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      if (level <= 2) {
        const std::vector<int> half = q.steps[0].numbers(5, 20, 6);
        const long long a = half.empty() ? -1 : half[0], h = numberAfter(q.steps[0], 1, "高さ");
        c.range("half diagonal", a, 3, 9);
        c.range("height", h, 7, 13);
        answers(c, q, {double(a * a * h)});
      } else {
        const long long r = numberAfter(q.steps[0], 1, "半径"), l = numberAfter(q.steps[0], 2, "高さ");
        c.check(r != 5 && (aTriangleLeg(r) || (r >= 6 && r <= 9)), questionAt(q) + ": a radius of " + std::to_string(r));
        c.range("height", l, 7, 13);
        answers(c, q, {3.14 * r * r * l}, 0.006);
      }
    }
  };
  const auto pyramidVolume = [&](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const long long a = across(q.steps[0]), h = numberAfter(q.steps[0], 1, "高さ");
      c.range("side", a, 3, 9);
      c.range("height", h, 7, 13);
      answers(c, q, {double(a * a * h) / 3});
    }
  };
  const auto coneVolume = [&](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const long long r = numberAfter(q.steps[0], 11, "半径"), l = numberAfter(q.steps[0], 1, "高さ");
      c.check(aTriangleLeg(r), questionAt(q) + ": a radius of " + std::to_string(r) + ", no leg of the table");
      c.check(l == 2 * r || l == 4 * r, questionAt(q) + ": a height of " + std::to_string(l) + " for the radius " + std::to_string(r));
      if (r > 0) c.range("times twice the radius", l / (2 * r), 1, 2);
      answers(c, q, {3.14 * r * r * l / 3});
    }
  };
  // Caption 4's radius of 3 comes about one question in fifteen, caption 2's height of 2 one in
  // sixteen, caption 5's depth side of 3 (its levels 1 and 2 alone) one in nine, and caption 1's
  // table rows at its levels 3 and 4 alone: more runs there.
  holdCaptions("RITTAI6", {prismSurface, cylinderSurface, pyramidSurface, coneSurface, prismVolume, rhombusOrCylinder, pyramidVolume, coneVolume},
               {10, 8, 3, 5, 6, 3, 3, 3}, " 2 3 2 3 2 2 3 3 2 2 3 3 2 2 3 3 4 5 4 5 4 5 4 5 3 4 5 5 4 5 5 6");
}

// --- ひょうとグラフ
TEST_F(GeometryCaptions, Graph3AsksTheCountsOfEighteenVehiclesAndPupils) {
  // Captions 1 to 4: four counts of eighteen vehicles, the others at most 4 + L of them.
  const auto vehicles = [](Checks& c, int level, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      long long sum = 0;
      for (const AskedStep& s : q.steps) sum += whole(s);
      c.check(q.steps.size() == 4 && sum == 18, questionAt(q) + ": counts that do not make 18 vehicles of four kinds");
      if (q.steps.size() == 4) c.range("the others", whole(q.steps[3]), 0, 4 + level, false);
    }
  };
  // Captions 5 and 6: the largest, second and third of three falling counts, 1 to 3 apart.
  const auto picks = [](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      if (q.steps.size() != 3) {
        c.check(false, questionAt(q) + ": asks " + std::to_string(q.steps.size()) + " picks");
        continue;
      }
      const long long first = whole(q.steps[0]), second = whole(q.steps[1]), third = whole(q.steps[2]);
      c.range("third", third, 1, 3);
      c.range("second's lead", second - third, 1, 3);
      c.range("first's lead", first - second, 1, 3);
      // The others, ORDER_B(q), stand in the list's last row whatever their size.
      const std::vector<int> others = q.steps[0].numbers(11, 12, 5);
      c.check(others.size() == 1, questionAt(q) + ": no count of the others in the list");
      if (others.size() == 1) c.range("the others", others[0], 1, 9);
    }
  };
  // Captions 7 and 8: the pupils of four of five bins of eighteen, two a cell on odd questions of 8.
  const auto pupils = [](bool twoACell) {
    return [=](Checks& c, int, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        const long long f = twoACell && q.number % 2 == 1 ? 2 : 1;
        long long sum = 0;
        for (const AskedStep& s : q.steps) {
          c.check(whole(s) % f == 0, questionAt(q) + ": an odd count " + s.right + " on a scale of two a cell");
          c.range("the pupils of a class", whole(s) / f, 0, 18);
          sum += whole(s) / f;
        }
        c.check(q.steps.size() == 4 && sum <= 18, questionAt(q) + ": more than eighteen pupils in four classes");
      }
    };
  };
  // Caption 5's eight questions a run reach the others' 1 and 9 (ORDER_B(q)) only over more runs.
  holdCaptions("GRAPH3", {vehicles, vehicles, vehicles, vehicles, picks, picks, pupils(false), pupils(true)}, {3, 3, 3, 3, 8, 3, 3, 3},
               " 1 2 2 3 1 2 3 4 1 2 2 3 3 3 4 4 1 2 2 3 3 3 4 4 1 2 3 4 1 2 3 4");
}

}  // namespace
}  // namespace sora::test
