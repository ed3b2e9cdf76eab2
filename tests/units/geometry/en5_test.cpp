// EN5 (circles and regular polygons): the numbers of the questions, the checks of typed values on
// the worked cases, and a pupil who reads each question and types its answer on the calculator.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "geometry_pupil.h"
#include "support/answer_pupil.h"
#include "units/geometry/En5.h"
#include "units/kit/exercise.h"

namespace sora::test {
namespace {

namespace en5 = units::en5;

// --- The numbers and the checks.

TEST(En5Numbers, ParametersKeepTheirRanges) {
  for (int order = 1; order <= 9; ++order) {
    EXPECT_TRUE(en5::diameterOf(order) >= 2 && en5::diameterOf(order) <= 9);
    EXPECT_TRUE(en5::radiusOf(order) >= 1 && en5::radiusOf(order) <= 6);
    const int k = en5::equalPartsOf(order);
    EXPECT_TRUE(k >= 2 && k <= 9 && k != 7) << k;
    const int sides = en5::sidesOf(order);
    EXPECT_TRUE(sides >= 4 && sides <= 10 && sides != 7) << sides;
    for (int level = 1; level <= 4; ++level) {
      const int r = en5::sectorRadiusOf(level, order);
      EXPECT_TRUE(level <= 2 ? r == 5 : r >= 2 && r <= 6);
    }
  }
  EXPECT_EQ(en5::centralAngleOf(0), 10);
  EXPECT_EQ(en5::centralAngleOf(0.99999994), 360);
  // Caption 7: one order value, one angle, however the generator stood.
  rt::Rng fresh, used;
  for (int i = 0; i < 17; ++i) used.rnd();
  for (int order = 1; order <= 9; ++order)
    EXPECT_EQ(en5::restartedAngleOf(fresh, order), en5::restartedAngleOf(used, order)) << order;
}

struct CheckCase {
  std::string name;
  en5::Judged judged;
  bool right;
  int hint;  // 1 "大きい", -1 "小さい", 0 right
};

std::vector<CheckCase> workedCases() {
  return {
      // Caption 1, d = 3: 9.42 and 9.425 right, 9.41 smaller, 9.43 larger.
      {"9.42", en5::circumference(" 9.42", 3), true, 0},
      {"9.425", en5::circumference(" 9.425", 3), true, 0},
      {"9.41", en5::circumference(" 9.41", 3), false, -1},
      {"9.43", en5::circumference(" 9.43", 3), false, 1},
      // Exercise 3, d = 5 (radius 2.5 shown): still 15.7.
      {"15.7", en5::circumference(" 15.7", 5), true, 0},
      // Caption 2, radius asked, d = 4: 2 right, 4 (the diameter) larger.
      {"radius 2", en5::diameterFromCircumference(" 2", 4, true), true, 0},
      {"radius 4", en5::diameterFromCircumference(" 4", 4, true), false, 1},
      {"diameter 4", en5::diameterFromCircumference(" 4", 4, false), true, 0},
      {"diameter 99", en5::diameterFromCircumference(" 99", 9, false), false, 1},
      // Caption 3, r = 6: 113.04 and 113.049 right, 113.03 smaller.
      {"113.04", en5::circleArea(" 113.04", 6), true, 0},
      {"113.049", en5::circleArea(" 113.049", 6), true, 0},
      {"113.03", en5::circleArea(" 113.03", 6), false, -1},
      {"3.14 for r = 1", en5::circleArea(" 3.14", 1), true, 0},
      // Caption 4, r = 1: 3.14 and 3.1404 right, 3.1405 larger; above 200 taken as 200.
      {"3.14", en5::circleAreaFromCircumference(" 3.14", 1), true, 0},
      {"3.1404", en5::circleAreaFromCircumference(" 3.1404", 1), true, 0},
      {"3.1405", en5::circleAreaFromCircumference(" 3.1405", 1), false, 1},
      {"999", en5::circleAreaFromCircumference(" 999", 6), false, 1},
      // Caption 5, k = 8: 45 right, 45.5 wrong; 8 parts right.
      {"45", en5::centralAngle(" 45", 8), true, 0},
      {"45.5", en5::centralAngle(" 45.5", 8), false, 1},
      {"8 parts", en5::equalParts(" 8", 8), true, 0},
      {"0.5 parts", en5::equalParts(" 0.5", 8), false, -1},
      // Caption 6, r = 5, a = 90 (7.85 cm): 7.8, 7.85, 7.89 right; 7.9 larger, 7.7 smaller.
      {"7.8", en5::arcLength(" 7.8", 5, 90), true, 0},
      {"7.85", en5::arcLength(" 7.85", 5, 90), true, 0},
      {"7.89", en5::arcLength(" 7.89", 5, 90), true, 0},
      {"7.9", en5::arcLength(" 7.9", 5, 90), false, 1},
      {"7.7", en5::arcLength(" 7.7", 5, 90), false, -1},
      // r = 6, a = 360: 37.68 right, 37.7 past the circumference wrong.
      {"37.68", en5::arcLength(" 37.68", 6, 360), true, 0},
      {"37.7", en5::arcLength(" 37.7", 6, 360), false, 1},
      // Caption 7, r = 5, a = 90 (19.625): 19.62 and 19.625 right, 19.63 larger.
      {"19.62", en5::sectorArea(" 19.62", 5, 90), true, 0},
      {"19.625", en5::sectorArea(" 19.625", 5, 90), true, 0},
      {"19.63", en5::sectorArea(" 19.63", 5, 90), false, 1},
      // Caption 8, k = 8: 45, 67.5, 135.
      {"ア 45", en5::polygonAngle(" 45", 8, 0), true, 0},
      {"イ 67.5", en5::polygonAngle(" 67.5", 8, 1), true, 0},
      {"ウ 135", en5::polygonAngle(" 135", 8, 2), true, 0},
      {"イ 67", en5::polygonAngle(" 67", 8, 1), false, -1},
      // The calculator's far values: exponent form, and below zero.
      {"1D+15", en5::circumference(" 1D+15", 3), false, 1},
      {"-1D+15", en5::sectorArea("-1D+15", 5, 90), false, -1},
      {"-5", en5::circleArea("-5", 2), false, -1},
      {"1D-16", en5::equalParts(" 1D-16", 3), false, -1},
  };
}

TEST(En5Checks, TheWorkedCases) {
  for (const CheckCase& c : workedCases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.judged.right, c.right);
    if (!c.right) EXPECT_EQ(c.judged.typed > c.judged.rightValue ? 1 : -1, c.hint);
  }
}

TEST(En5Checks, TheVerticesOfTheOctagonGoAnticlockwiseFromTheTop) {
  EXPECT_EQ(en5::polygonVertex(8, 8), platform::Point(180, 100));
  EXPECT_EQ(en5::polygonVertex(8, 2), platform::Point(60, 220));
  EXPECT_EQ(en5::polygonVertex(8, 4), platform::Point(180, 340));
  EXPECT_EQ(en5::polygonVertex(8, 6), platform::Point(300, 220));
  EXPECT_EQ(en5::polygonVertex(8, 1), platform::Point(95, 135));
}

// --- A pupil at the screen.

// The numbers written in a text, decimals included.
std::vector<double> decimalsIn(const std::string& text) {
  std::vector<double> numbers;
  const std::string s = rt::toHalfWidth(text);
  for (size_t i = 0; i < s.size();) {
    if (std::isdigit(static_cast<unsigned char>(s[i]))) {
      size_t end = i;
      while (end < s.size() && (std::isdigit(static_cast<unsigned char>(s[end])) || s[end] == '.')) ++end;
      numbers.push_back(rt::val(s.substr(i, end - i)));
      i = end;
    } else {
      ++i;
    }
  }
  return numbers;
}

std::string decimalText(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.4f", v);
  std::string text = buffer;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

bool says(const std::string& line, const std::string& word) { return line.find(word) != std::string::npos; }

// What the question of row 1 asks, with 3.14 for pi.
double rightAnswer(const platform::Canvas& s, int caption) {
  const std::string line = s.rowText(1);
  const std::vector<double> n = decimalsIn(line);
  switch (caption) {
    case 1: return (says(line, "直径") ? n.at(0) : 2 * n.at(0)) * 3.14;
    case 2: {
      const double d = std::round(n.at(0) / 3.14);
      return says(line, "直径") ? d : d / 2;
    }
    case 3: {
      const double r = says(line, "半径") ? n.at(0) : n.at(0) / 2;
      return r * r * 3.14;
    }
    case 4: {
      const double r = std::round(n.at(0) / 6.28);
      return r * r * 3.14;
    }
    case 5: return 360 / n.at(0);  // the angle of k equal parts, or the parts of that angle
    case 6: return 6.28 * n.at(0) * n.at(1) / 360;
    case 7: return 3.14 * n.at(0) * n.at(0) * n.at(1) / 360;
    default: {
      const double central = 360 / n.at(0);
      if (says(line, "中心の角")) return central;
      return says(line, "イの角") ? (180 - central) / 2 : 180 - central;
    }
  }
}

class En5Test : public GeometryUnit {
protected:
  // A pupil at exercise n; `typed` says what he types for a question whose answer is `right`
  // (empty: the right answer).
  int pupilAt(int exercise, std::function<std::string(const platform::Canvas&, double right)> typed = {}) {
    const int caption = (exercise - 1) / 4 + 1;
    return answerCalculator("EN5", exercise, [=](const platform::Canvas& s) {
      const double right = rightAnswer(s, caption);
      const std::string keys = typed ? typed(s, right) : "";
      return keys.empty() ? decimalText(right) : keys;
    });
  }
};

TEST_F(En5Test, APupilWhoReadsTheQuestionsPassesEveryCaption) {
  passEvery({{1, 1}, {1, 3}, {2, 2}, {2, 4}, {3, 1}, {3, 4}, {4, 4}, {5, 2}, {5, 3}, {6, 4}, {7, 2}, {7, 4}, {8, 4}},
            [this](int exercise) { return pupilAt(exercise); },
            [](int exercise) {
              // Caption 8 asks three angles a question.
              return en5::questionCount(exercise) * (exercise >= 29 ? 3 : 1);
            });
}

TEST_F(En5Test, APassIsBookedForItsExercise) {
  seed(3);
  pupilAt(12);
  expectPassBooked("EN5", 12);
}

// The shared marking gives the hints as HINT_MODE asks; the give-up always shows " まちがい ".
TEST_F(En5Test, ThreeMissesShowMistakeWhateverTheHintMode) {
  for (const int hintMode : {0, 1}) {
    SCOPED_TRACE("HINT_MODE " + std::to_string(hintMode));
    seed(4);
    v.HINT_MODE = float(hintMode);
    forgetRowZero();
    const int buzzers = soundsOf(kBuzzerMs);
    pupilAt(9, [&](const platform::Canvas&, double right) {
      return decimalText(soundsOf(kBuzzerMs) - buzzers == 1 ? right + 1 : right - 1);
    });
    EXPECT_EQ(soundsOf(kBuzzerMs) - buzzers, 3);
    if (hintMode == 0) {
      EXPECT_TRUE(sawInRowZero("小さい"));
      EXPECT_TRUE(sawInRowZero("大きい"));
    } else {
      EXPECT_TRUE(sawInRowZero("もういちど"));
    }
    EXPECT_TRUE(sawInRowZero("まちがい"));
    EXPECT_FALSE(sawInRowZero("答は"));
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(question(), 1);
  }
  expectFailBooked("EN5");
}

// The octagon: a miss at each of its three steps, each answered right after, gives the question up
// at the third miss.
TEST_F(En5Test, TheThreeStepsOfAPolygonShareTheTries) {
  bool octagon = false;
  for (int round = 0; round < 40 && !octagon; ++round) {
    seed(300 + round);
    std::vector<std::string> typed;
    pupilAt(29, [&](const platform::Canvas& s, double right) {
      if (!says(s.rowText(1), "正 8 角形")) return std::string();
      octagon = true;
      const std::string keys = typed.size() % 2 == 0 ? decimalText(right + 10) : decimalText(right);
      typed.push_back(keys);
      return keys;
    });
    if (!octagon) continue;
    EXPECT_EQ(typed, (std::vector<std::string>{"55", "45", "77.5", "67.5", "145"}));
    EXPECT_EQ(soundsOf(kBuzzerMs), 3);
    EXPECT_EQ(v.RESULT, "不");
  }
  EXPECT_TRUE(octagon);
}

// Caption 2 asking the radius: the diameter typed is drawn as the circle twice as large, in the
// first try's colour.
TEST_F(En5Test, ThePupilsCircleIsDrawnFromTheValueTyped) {
  seed(5);
  bool drawn = false;
  pupilAt(7, [&](const platform::Canvas& s, double right) {
    if (question() != 1) return std::string();
    if (soundsOf(kBuzzerMs) == 0) return decimalText(2 * right);
    const int radius = int(std::lround(24 * 2 * right));
    drawn = s.point(180 + radius, 220) == 11 || s.point(180 - radius, 220) == 11;
    return std::string();
  });
  EXPECT_TRUE(drawn);
  EXPECT_EQ(v.RESULT, "合");
}

// Values below zero, above every figure or in exponent form are misses, with a figure drawn within
// one turn or none, and the run goes on.
TEST_F(En5Test, FarValuesAreMissesAndTheRunGoesOn) {
  for (const int exercise : {5, 9, 13, 17, 19, 21, 25}) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(exercise);
    const int buzzers = soundsOf(kBuzzerMs);
    int tries = 0;
    pupilAt(exercise, [&](const platform::Canvas&, double) {
      ++tries;
      if (tries == 1) return std::string("0-5");
      if (tries == 2) return std::string(exercise == 19 ? ".5" : "999999999*999999999");
      return std::string();
    });
    EXPECT_EQ(soundsOf(kBuzzerMs) - buzzers, 2);
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(v.NEXT_ACTION, "");
  }
}

// A negative central angle is drawn within one turn: -90 gives the arc from straight down round by
// the left and the top to 3 o'clock.
TEST_F(En5Test, ANegativeAngleIsDrawnWithinOneTurn) {
  seed(9);
  bool arcUp = false, arcDown = true;
  pupilAt(17, [&](const platform::Canvas& s, double) {
    if (soundsOf(kBuzzerMs) == 0 && question() == 1) return std::string("0-90");
    if (question() == 1 && !arcUp) {
      arcUp = s.point(180, 100) == 11 || s.point(181, 100) == 11 || s.point(179, 100) == 11;
      arcDown = s.point(180 + 85, 220 + 85) == 11;  // the quarter below and right stays open
    }
    return std::string();
  });
  EXPECT_TRUE(arcUp);
  EXPECT_FALSE(arcDown);
  EXPECT_EQ(v.RESULT, "合");
}

// Caption 6: a length past the whole circumference draws no arc.
TEST_F(En5Test, AnArcLongerThanTheCircleIsNotDrawn) {
  seed(6);
  int pupilsPixels = -1;
  pupilAt(22, [&](const platform::Canvas& s, double) {
    if (soundsOf(kBuzzerMs) == 0 && question() == 1) return std::string("999");
    if (pupilsPixels < 0) pupilsPixels = extentOf(s, QRect(36, 76, 289, 289), {11}).count;
    return std::string();
  });
  EXPECT_EQ(pupilsPixels, 0);
  EXPECT_EQ(v.RESULT, "合");
}

}  // namespace
}  // namespace sora::test
