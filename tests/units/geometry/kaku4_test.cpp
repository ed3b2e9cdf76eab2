// KAKU4 (angles): the unit's tables and checks, and a pupil who measures the angle shown on the
// protractor, turns the ray with the arrow keys, and reads the given angles and the set squares.
#include <QImage>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "geometry_pupil.h"
#include "platform/keys.h"
#include "support/answer_pupil.h"
#include "support/observing.h"
#include "units/geometry/Kaku4.h"
#include "runtime/text.h"
#include "units/kit/exercise.h"

namespace sora::test {
namespace {

namespace kaku4 = units::kaku4;
using kaku4::Side;

// The clockwise sweep of an arc from turn `from` to `to`, in degrees (a whole turn for equal ends).
double sweep(double from, double to) {
  double t = std::fmod(to - from, 1.0);
  if (t <= 1e-9) t += 1;
  return t * 360;
}

// --- The checks and tables.

TEST(Kaku4Checks, AnAngleCountsFromAHundredthBelowToUnderNineHundredthsAbove) {
  struct Case {
    std::string typed;
    bool right;
  };
  const Case cases[] = {{"45", true},    {"45.", true},   {"045", true},   {" 45.0", true},  {"44.99", true},
                        {"45.08", true}, {"45.09", false}, {"44.98", false}, {"44", false},  {"46", false},
                        {"-99", false},  {"999", false},   {"", false},      {"4x5", false}, {"-45", false}};
  for (const Case& c : cases) EXPECT_EQ(kaku4::angleIsRight(c.typed, 45), c.right) << "'" << c.typed << "'";
  EXPECT_TRUE(kaku4::angleIsRight("810", 810));
  EXPECT_TRUE(kaku4::angleIsRight("5.0", 5));
}

TEST(Kaku4Tables, DrawnNumbersKeepTheirRanges) {
  struct Case {
    int exercise, low, high;
  };
  const Case cases[] = {{1, 1, 17},  {2, 12, 35}, {3, 1, 17},  {4, 12, 35},  {5, 24, 53},  {6, 32, 71},
                        {7, 24, 53}, {8, 32, 71}, {9, 1, 17},  {12, 12, 35}, {13, 24, 53}, {16, 32, 71}};
  for (const Case& c : cases) {
    const kaku4::Range r = kaku4::angleRange(c.exercise);
    EXPECT_EQ(kaku4::drawnNumber(0, r.m, r.b), c.low) << c.exercise;
    EXPECT_EQ(kaku4::drawnNumber(0.99999994, r.m, r.b), c.high) << c.exercise;
  }
}

// However the generator stands, a number drawn anew differs from the previous one and is found.
TEST(Kaku4Tables, ANumberDrawnAnewNeverRepeatsThePreviousOne) {
  rt::Rng rng;
  for (int previous = 1; previous <= 22; ++previous)
    for (int seed = 1; seed <= 200; ++seed) {
      rng.reseed(-seed);
      const int k = kaku4::drawnAnew(rng, 22, 1, previous);
      ASSERT_NE(k, previous);
      ASSERT_TRUE(k >= 1 && k <= 22);
    }
  // With two numbers to draw from it alternates.
  int k = 0;
  for (int i = 0; i < 50; ++i) {
    const int next = kaku4::drawnAnew(rng, 2, 1, k);
    ASSERT_NE(next, k);
    k = next;
  }
}

TEST(Kaku4Tables, TheOwnShuffleOrdersTheFirstElements) {
  rt::Rng rng;
  std::array<int16_t, 101> order{};
  order[5] = 77;
  kaku4::shuffleFirst(order, 4, rng);
  std::vector<int> firstFour(order.begin() + 1, order.begin() + 5);
  std::sort(firstFour.begin(), firstFour.end());
  EXPECT_EQ(firstFour, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(order[5], 77);
}

TEST(Kaku4Tables, TheKeyTurnGoesInStepsOfFiveWithinItsLimit) {
  namespace k = platform::key;
  using kit = units::kit::KeyAct;
  const std::string up = k::str(k::kUp), down = k::str(k::kDown);
  EXPECT_EQ(kaku4::turnKey(0, up, 180).state, 5);
  EXPECT_EQ(kaku4::turnKey(0, up, 180).act, kit::Changed);
  EXPECT_EQ(kaku4::turnKey(180, up, 180).state, 180);
  EXPECT_EQ(kaku4::turnKey(180, up, 180).act, kit::None);
  EXPECT_EQ(kaku4::turnKey(180, up, 360).state, 185);
  EXPECT_EQ(kaku4::turnKey(360, up, 360).state, 360);
  EXPECT_EQ(kaku4::turnKey(0, down, 180).act, kit::None);
  EXPECT_EQ(kaku4::turnKey(35, down, 180).state, 30);
  for (const std::string& other : {k::str(k::kLeft), k::str(k::kRight), std::string("5"), std::string(" ")})
    EXPECT_EQ(kaku4::turnKey(35, other, 180).act, kit::None);
  EXPECT_EQ(kaku4::turnKey(35, k::kEnterStr, 180).act, kit::HandedIn);
  EXPECT_EQ(kaku4::turnKey(35, k::kEscStr, 180).act, kit::BrokenOff);
}

TEST(Kaku4Tables, TypedSectorsAndRays) {
  // A typed 0 is the whole disc; above 356.4 from the right nothing; a little above 180 from the
  // left nothing; above 540 from the left a turn past one, drawn within one turn.
  const auto zero = kaku4::typedSectorTurns(0, Side::Right);
  ASSERT_TRUE(zero);
  EXPECT_EQ(sweep(zero->first, zero->second), 360);
  EXPECT_FALSE(kaku4::typedSectorTurns(357, Side::Right));
  EXPECT_TRUE(kaku4::typedSectorTurns(356, Side::Right));
  EXPECT_FALSE(kaku4::typedSectorTurns(183, Side::Left));
  const auto far = kaku4::typedSectorTurns(600, Side::Left);
  ASSERT_TRUE(far);
  EXPECT_GT(far->second, 1);
  const auto fortyFive = kaku4::typedSectorTurns(45, Side::Left);
  EXPECT_NEAR(sweep(fortyFive->first, fortyFive->second), 45, 1e-9);
  // Caption 5's ray: t/5 rounded; a negative t counts back from 360.
  const std::pair<double, int> rays[] = {{0, 0}, {2.4, 0}, {92, 18}, {360, 72}, {-5, 71}, {-90, 54}, {-99, 52}};
  for (const auto& [t, entry] : rays) EXPECT_EQ(kaku4::typedRayEntry(t), entry) << t;
  EXPECT_DOUBLE_EQ(kaku4::withinTurnOnce(-0.2), 0.8);
  EXPECT_DOUBLE_EQ(kaku4::withinTurnOnce(1.0), 0.0);
  EXPECT_DOUBLE_EQ(kaku4::withinTurnOnce(2.5), 1.5);
}

TEST(Kaku4Tables, RightAngleMarksGoRoundTheCentre) {
  const auto four = kaku4::rightAngleMarks(4);
  ASSERT_EQ(four.size(), 8u);
  EXPECT_EQ(four.front().first, platform::Point(450, 230));
  EXPECT_EQ(four[1].second, platform::Point(420, 200));
  EXPECT_EQ(four.back().second, platform::Point(465, 230));
  const auto nine = kaku4::rightAngleMarks(9);
  ASSERT_EQ(nine.size(), 18u);
  EXPECT_EQ(nine[8].first, platform::Point(465, 230));  // the larger ring starts again
  EXPECT_EQ(nine[14].second, platform::Point(488, 275));  // right 67.5 rounds to 68
}

// The worked figures: the second ray and the angle asked, and every arc of a right answer lying on
// the angle asked.
TEST(Kaku4Tables, TwoLinesAskTheAngleTheirArcsMark) {
  EXPECT_EQ(kaku4::secondRayEntry(23, 3) * 5, 330);
  EXPECT_EQ(kaku4::firstAngle(23, 3), 210);
  EXPECT_EQ(kaku4::secondRayEntry(26, 5) * 5, 130);
  EXPECT_EQ(kaku4::firstAngle(26, 5), 310);
  for (int exercise = 21; exercise <= 28; ++exercise) {
    const kaku4::TwoLines& lines = kaku4::twoLinesOf(exercise);
    for (int k = lines.b; k < lines.b + lines.m; ++k) {
      SCOPED_TRACE(std::to_string(exercise) + " k " + std::to_string(k));
      const double u = kaku4::secondRayTurn(kaku4::secondRayEntry(exercise, k));
      const int asked = kaku4::firstAngle(exercise, k);
      const auto& r = lines.rightArc;
      EXPECT_NEAR(sweep(kaku4::turnAt(r.from, u), kaku4::turnAt(r.to, u)), asked, 1e-6);
      // One of the two arcs first drawn is the given angle, the other the asked one.
      const double a0 = sweep(kaku4::turnAt(lines.arcs[0].from, u), kaku4::turnAt(lines.arcs[0].to, u));
      const double a1 = sweep(kaku4::turnAt(lines.arcs[1].from, u), kaku4::turnAt(lines.arcs[1].to, u));
      const auto& thin = lines.arcs[0].pen == 1 ? a0 : a1;
      const auto& thick = lines.arcs[0].pen == 1 ? a1 : a0;
      EXPECT_NEAR(thin, 10 * k, 1e-6);
      EXPECT_NEAR(thick, asked, 1e-6);
    }
  }
  for (int part = 1; part <= 2; ++part) {
    const kaku4::LaterPart& p = kaku4::laterPart(part);
    for (int k = 1; k <= 7; ++k) {
      const double u = kaku4::secondRayTurn(2 * k);
      EXPECT_NEAR(sweep(kaku4::turnAt(p.arc.from, u), kaku4::turnAt(p.arc.to, u)), part == 1 ? 10 * k : 180 - 10 * k,
                  1e-6);
    }
  }
}

TEST(Kaku4Tables, SetSquaresHaveTheirAnglesMarked) {
  for (const kaku4::SetSquare& s : kaku4::setSquares()) {
    EXPECT_EQ(s.angles[0] + s.angles[1] + s.angles[2], 180);
    const auto corners = s.corners();
    for (size_t i = 0; i < 3; ++i) {
      // The angle at the corner, measured between its two sides, and the arc that marks it.
      const auto a = corners[(i + 1) % 3] - corners[i], b = corners[(i + 2) % 3] - corners[i];
      const double angle = std::abs(std::atan2(a.x() * b.y() - a.y() * b.x(), a.x() * b.x() + a.y() * b.y())) * 180 /
                           std::numbers::pi;
      EXPECT_NEAR(angle, s.angles[i], 0.5);
      EXPECT_NEAR(sweep(s.arcs[i].first, s.arcs[i].second), s.angles[i], 0.5);
    }
  }
  // Arrangements 19 and 21 ask 15° at one crossing, 20 and 22 165°.
  const auto& arrangements = kaku4::arrangements();
  EXPECT_EQ(arrangements[18].right, 15);
  EXPECT_EQ(arrangements[20].right, 15);
  EXPECT_EQ(arrangements[19].right, 165);
  EXPECT_EQ(arrangements[21].right, 165);
  EXPECT_EQ(arrangements[18].vertex, arrangements[20].vertex);
}

// --- A pupil at the screen.

const platform::Point kCentre = kaku4::kCentre;

// Captions 1 and 2: the angle of the colour-13 ray, from the side its base ray shows: the ray's
// pixels past the protractor's rim, 184 to 189 pixels from the centre.
int shownAngle(const platform::Canvas& s) {
  const bool fromRight = s.point(600, 230) == 13;
  double sum = 0;
  int n = 0;
  for (int y = kCentre.y() - 190; y <= kCentre.y() + 190; ++y)
    for (int x = kCentre.x() - 190; x <= kCentre.x() + 190; ++x) {
      const double r = std::hypot(x - kCentre.x(), y - kCentre.y());
      if (r < 184 || r > 189 || s.point(x, y) != 13) continue;
      const double d = std::atan2(kCentre.y() - y, x - kCentre.x()) * 180 / std::numbers::pi;
      if (std::abs(std::remainder(d - (fromRight ? 0 : 180), 360)) < 3) continue;  // the base ray
      sum += d < 0 ? d + 360 : d;
      ++n;
    }
  if (n == 0) return -1;
  const int ray = int(std::lround(sum / n / 5)) * 5;
  return fromRight ? ray : ((180 - ray) % 360 + 360) % 360;
}

// Caption 8, exercise 29: which set square stands there, by the box it fills.
const kaku4::SetSquare* setSquareShown(const platform::Canvas& s) {
  const Extent filled = extentOf(s, QRect(200, 40, 411, 421), {1, 15});  // right of the questions
  for (const kaku4::SetSquare& square : kaku4::setSquares()) {
    int left = 1000, right = 0, top = 1000, bottom = 0;
    for (const auto& c : square.corners()) {
      left = std::min(left, c.x()), right = std::max(right, c.x());
      top = std::min(top, c.y()), bottom = std::max(bottom, c.y());
    }
    if (std::abs(filled.left - left) <= 2 && std::abs(filled.right - right) <= 2 && std::abs(filled.top - top) <= 2 &&
        std::abs(filled.bottom - bottom) <= 2)
      return &square;
  }
  return nullptr;
}

// Exercises 30 to 32: the arrangement whose set squares have their corners there and whose marked
// arc stands in its colour at its middle.
int arrangementShown(const platform::Canvas& s) {
  const auto& all = kaku4::arrangements();
  for (size_t k = 0; k < all.size(); ++k) {
    const kaku4::Arrangement& a = all[k];
    const kaku4::Layout& layout = kaku4::layoutOf(a.layout);
    bool corners = true;
    for (const auto& square : {layout.first, layout.second})
      for (const auto& corner : square) corners = corners && s.point(corner.x(), corner.y()) == 15;
    if (!corners) continue;
    const double middle = (a.from + sweep(a.from, a.to) / 720) * 2 * std::numbers::pi;
    const int x = a.vertex.x() + int(std::lround(a.radius * std::cos(middle)));
    const int y = a.vertex.y() + int(std::lround(a.radius * std::sin(middle)));
    if (colorNear(s, {x, y}, a.color)) return int(k) + 1;
  }
  return 0;
}

// The part a field asks: (ア) in row 4 (row 3 in exercises 30 to 32), (イ) in 6, (ウ) in 8.
int partAt(const platform::Canvas& s) {
  const auto cursor = findCursor(s);
  return cursor && cursor->row >= 6 ? (cursor->row - 4) / 2 : 0;
}

// What the question on the screen asks, in degrees.
int rightAnswer(const platform::Canvas& s, int exercise) {
  const int caption = (exercise - 1) / 4 + 1;
  const int part = partAt(s);
  switch (caption) {
    case 1:
    case 2: return shownAngle(s);
    case 3:
    case 4: return numbersIn(s.textAt(1, 2, 16)).at(0);
    case 5: return 90 * numbersIn(s.textAt(1, 2, 16)).at(0);
    case 6:
    case 7: {
      const int given = numbersIn(s.textAt(10, 6, 30) + " " + s.textAt(10, 7, 30)).at(0);
      if (exercise >= 27) return part == 1 ? given : 180 - given;
      if (exercise <= 22) return 180 - given;
      return exercise <= 24 ? 180 + given : 360 - given;
    }
    default:
      if (exercise == 29) {
        const kaku4::SetSquare* square = setSquareShown(s);
        return square ? square->angles[size_t(part)] : -1;
      }
      const int k = arrangementShown(s);
      return k ? kaku4::arrangements()[size_t(k - 1)].right : -1;
  }
}

// A reading pupil's answer at a field: the exercise from the header.
std::optional<Typed> readAngle(const platform::Canvas& s, Field) {
  const int answer = rightAnswer(s, numbersIn(s.textAt(1, 0, 10)).at(0));
  if (answer < 0) return std::nullopt;
  return std::to_string(answer);
}

class Kaku4Test : public GeometryUnit {
protected:
  // A pupil at exercise n; `typed` says what he types for a question whose answer is `right`
  // (nullopt: the right answer). In captions 3 and 4 he turns the ray to what he types.
  int pupilAt(int exercise, std::function<std::optional<std::string>(const platform::Canvas&, int right)> typed = {}) {
    const int caption = (exercise - 1) / 4 + 1;
    int turned = 0, shown = 0;
    return answerWhenAsked("KAKU4", exercise, [&, exercise, caption, typed](const platform::Canvas& s) -> std::optional<std::string> {
      const bool turning = caption == 3 || caption == 4;
      if (turning ? s.textAt(1, 6, 8) != "合わせて" : !findCursor(s)) return std::nullopt;
      if (question() != shown) {
        shown = question();
        turned = 0;
      }
      const int right = rightAnswer(s, exercise);
      std::optional<std::string> answer = typed ? typed(s, right) : std::nullopt;
      if (answer && *answer == kEscKey) return answer;
      const std::string value = answer.value_or(std::to_string(right));
      if (!turning) return value + kEnter;
      const int target = std::stoi(value);
      const std::string keys = target >= turned ? repeated(kUp, (target - turned) / 5) : repeated(kDown, (turned - target) / 5);
      turned = target;
      return keys + kEnter;
    });
  }
};

// The unit never sets the hint mode: in every caption a give-up shows "答は" and the angle under the
// mode 0 of the program's start, and " まちがい " with the try taken away after a unit that left 1.
TEST_F(Kaku4Test, EveryCaptionGivesUpAsTheHintModeThatStandsSays) {
  expectGiveUps(w, giveUpsUnderTheHintModeThatStands(), [this](int exercise) {
    prepareRun("KAKU4", exercise);
    run();
  });
}

// The rays of the angles turned in captions 3 and 4 stay on the figure, each try in its own colour:
// through a give-up too.
TEST_F(Kaku4Test, TheRaysOfTheTurnsTriedStandThroughTheGiveUp) {
  expectTriesRecords(w, {{exerciseOf(3, 4), 1}, {exerciseOf(4, 1), 1}, {exerciseOf(3, 2), 1}, {exerciseOf(4, 3), 1}},
                     [this](int exercise) {
                       prepareRun("KAKU4", exercise);
                       run();
                     });
}

TEST_F(Kaku4Test, APupilWhoReadsTheScreenPassesEveryCaption) {
  passEvery({{1, 1}, {1, 4}, {2, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 2}, {4, 3}, {5, 2}, {5, 3}, {6, 1}, {6, 2},
             {6, 3}, {6, 4}, {7, 1}, {7, 2}, {7, 3}, {8, 1}, {8, 2}, {8, 4}},
            [this](int exercise) {
              const int answers = pupilAt(exercise);
              // The pen exercise 29 draws its arcs 3 pixels wide with is the run's own.
              if (exercise == 29) EXPECT_EQ(screen().penWidth(), 1);
              return answers;
            },
            [](int exercise) { return kaku4::questionCount(exercise) * kaku4::partsOf(exercise); });
}

// Three misses on one angle: "小さい" and "大きい", then the answer with HINT_MODE 0 as the program
// starts, " まちがい " after a unit that left it 1.
TEST_F(Kaku4Test, ThreeMissesGiveTheQuestionUp) {
  for (const int hintMode : {0, 1}) {
    SCOPED_TRACE("HINT_MODE " + std::to_string(hintMode));
    seed(4);
    v.HINT_MODE = float(hintMode);
    forgetRowZero();
    const int buzzers = soundsOf(kBuzzerMs);
    int shownRight = 0;
    pupilAt(1, [&](const platform::Canvas&, int right) {
      shownRight = right;
      return std::optional(std::to_string(soundsOf(kBuzzerMs) - buzzers == 1 ? right + 5 : right - 5));
    });
    EXPECT_EQ(soundsOf(kBuzzerMs) - buzzers, 3);
    EXPECT_TRUE(sawInRowZero("小さい"));
    EXPECT_TRUE(sawInRowZero("大きい"));
    if (hintMode == 0)
      EXPECT_TRUE(sawInRowZero("答は " + std::to_string(shownRight)));
    else
      EXPECT_TRUE(sawInRowZero("まちがい"));
    EXPECT_EQ(v.HINT_MODE, hintMode) << "the unit leaves HINT_MODE as it was";
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(question(), 1);
  }
  expectFailBooked("KAKU4");
}

// Exercise 28: the three parts share the question's three tries: a miss on (ア), then two on (ウ).
TEST_F(Kaku4Test, ThePartsOfAQuestionShareItsTries) {
  seed(5);
  std::vector<int> partsAsked;
  pupilAt(28, [&](const platform::Canvas& s, int right) {
    const int part = partAt(s);
    partsAsked.push_back(part);
    const int misses = soundsOf(kBuzzerMs);
    const bool miss = (part == 0 && misses == 0) || part == 2;
    return std::optional(std::to_string(miss ? right + 10 : right));
  });
  EXPECT_EQ(partsAsked, (std::vector<int>{0, 0, 1, 2, 2}));
  EXPECT_EQ(soundsOf(kBuzzerMs), 3);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(question(), 1);
  expectFailBooked("KAKU4");
}

// Two lines: the second miss brings the protractor's ticks as a hint, over the half protractor in
// caption 6 (exercise 21) and the whole in caption 7 (27), whose angles reach below the line. In
// exercise 27 the next part, (イ), is asked on the figure without what the misses at (ア) drew: no
// tick, no arc of a wrong try (colours 7 and 5), the straight line whole where their arcs crossed it.
TEST_F(Kaku4Test, TheHintsOfTheMissesGoAsTheNextPartIsAsked) {
  struct Case {
    int exercise;
    bool ticksBelow;
  };
  for (const Case c : {Case{21, false}, Case{27, true}}) {
    SCOPED_TRACE("exercise " + std::to_string(c.exercise));
    seed(c.exercise);
    const int buzzers = soundsOf(kBuzzerMs);
    std::optional<bool> below;
    std::map<std::string, bool> atNextPart;
    pupilAt(c.exercise, [&](const platform::Canvas& s, int right) -> std::optional<std::string> {
      if (question() > 1) return kEscKey;
      const int misses = soundsOf(kBuzzerMs) - buzzers;
      if (partAt(s) == 0) {
        if (misses < 2) return std::to_string(right + 10 * (misses + 1));
        below = colorNear(s, kaku4::pointAt(270, 172), 14);
        return std::to_string(right);
      }
      if (atNextPart.empty()) {
        atNextPart["tick"] = colorNear(s, kaku4::pointAt(135, 172), 14) || colorNear(s, kaku4::pointAt(45, 172), 14);
        atNextPart["wrong arc"] = extentOf(s, QRect(360, 170, 121, 121), {7, 5}).count > 0;
        bool whole = true;
        for (int x = 258; x <= 582; ++x) whole = whole && s.point(x, 230) != 0;
        atNextPart["line whole"] = whole;
      }
      return std::to_string(right);
    });
    ASSERT_TRUE(below.has_value());
    EXPECT_EQ(*below, c.ticksBelow);
    if (c.exercise == 27)
      EXPECT_EQ(atNextPart, (std::map<std::string, bool>{{"line whole", true}, {"tick", false}, {"wrong arc", false}}));
  }
}

// Values the field takes but no figure holds are misses, drawn or shown as too large, and the run
// goes on: -99 and 999 from the left of the half protractor (a turn past 1), on the full circle of
// right angles (a negative turn), at two lines and at the set squares ("[大きすぎ]").
TEST_F(Kaku4Test, FarValuesAreMissesAndTheRunGoesOn) {
  for (const int exercise : {3, 7, 17, 22, 30}) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(exercise);
    const int buzzers = soundsOf(kBuzzerMs);
    bool tooLargeShown = false;
    pupilAt(exercise, [&](const platform::Canvas& s, int right) {
      const int misses = soundsOf(kBuzzerMs) - buzzers;
      if (question() > 1 || misses >= 2) {
        tooLargeShown = tooLargeShown || s.textAt(8, 2, 10) == "[大きすぎ]";
        return std::optional(std::to_string(right));
      }
      return std::optional<std::string>(misses == 0 ? "-99" : "999");
    });
    EXPECT_EQ(soundsOf(kBuzzerMs) - buzzers, 2);
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(tooLargeShown, exercise >= 21);
  }
}

// Turns outside one turn are drawn within it: 600 measured from the left is the sector from the
// 180° ray round to 300° (its arc passes straight up); -99 on the circle of right angles has its
// ray at 260°.
TEST_F(Kaku4Test, TurnsPastOneAreDrawnWithinOneTurn) {
  seed(11);
  bool arcUp = false;
  pupilAt(3, [&](const platform::Canvas& s, int right) {
    if (soundsOf(kBuzzerMs) == 0) return std::optional<std::string>("600");
    arcUp = arcUp || colorNear(s, {420, 150}, 11);
    return std::optional(std::to_string(right));
  });
  EXPECT_TRUE(arcUp);
  EXPECT_EQ(v.RESULT, "合");

  seed(12);
  const int buzzers = soundsOf(kBuzzerMs);
  bool ray = false;
  pupilAt(17, [&](const platform::Canvas& s, int right) {
    if (soundsOf(kBuzzerMs) == buzzers) return std::optional<std::string>("-99");
    ray = ray || colorNear(s, kaku4::pointAt(260, 150), 11);
    return std::optional(std::to_string(right));
  });
  EXPECT_TRUE(ray);
  EXPECT_EQ(v.RESULT, "合");
}

// Exercise 19: a typed 810 is two whole circles and a quarter turn, drawn before it is judged.
TEST_F(Kaku4Test, TypedTurnsPastAWholeTurnDrawWholeCircles) {
  seed(6);
  std::map<std::string, bool> pixels;
  pupilAt(19, [&](const platform::Canvas& s, int right) {
    if (question() == 1 && soundsOf(kBuzzerMs) + soundsOf(kChimeMs) == 0) return std::optional<std::string>("810");
    if (pixels.empty()) {
      // Colour 11 (the first try): circles of radius 100 and 104 below the centre, the arc of 108
      // up and right, and not down and left.
      pixels["circle 100"] = colorNear(s, {420, 330}, 11);
      pixels["circle 104"] = colorNear(s, {420, 334}, 11);
      pixels["arc up right"] = colorNear(s, kaku4::pointAt(45, 108), 11);
      pixels["arc down left"] = colorNear(s, kaku4::pointAt(225, 108), 11);
    }
    return std::optional(std::to_string(right));
  });
  EXPECT_TRUE(pixels["circle 100"]);
  EXPECT_TRUE(pixels["circle 104"]);
  EXPECT_TRUE(pixels["arc up right"]);
  EXPECT_FALSE(pixels["arc down left"]);
  EXPECT_EQ(v.RESULT, "合");
}

// The key turn: the ray follows the arrow keys in colour 13; a wrong try's ray stays in 7 and the
// turn goes on from where it was.
TEST_F(Kaku4Test, TheKeyTurnShowsItsRayAndKeepsTheTries) {
  seed(7);
  bool keptTry = false, keptTryNearCentre = false;
  int asked = 0;
  pupilAt(13, [&](const platform::Canvas& s, int right) -> std::optional<std::string> {
    if (question() > 1) return std::nullopt;
    if (asked++ == 0) return std::to_string(right - 10);
    // The first try's ray, 10 degrees short, drawn in 7 beside the turned ray (13) it was.
    keptTry = colorNear(s, kaku4::pointAt(right - 10, 150), 7);
    keptTryNearCentre = colorNear(s, kaku4::pointAt(right - 10, 100), 7);
    return std::to_string(right);
  });
  EXPECT_TRUE(keptTry);
  EXPECT_TRUE(keptTryNearCentre);
  EXPECT_EQ(soundsOf(kBuzzerMs), 1);
  EXPECT_NE(v.NEXT_ACTION, kEscKey);
}

// The colour a text of row 0 is written in, as its glyph's pixels show it: the commonest colour
// that is not the black under it, in the cells of the text's first character.
QRgb writtenColour(const platform::Canvas& s, const std::string& text) {
  const std::string row = s.rowText(0);
  const size_t at = row.find(text);
  if (at == std::string::npos) return 0;
  const int col = rt::width(row.substr(0, at));
  std::map<QRgb, int> count;
  for (int y = 0; y < 33; ++y)
    for (int x = 16 * col; x < 16 * col + 32; ++x) {
      const QRgb rgb = s.image().pixel(x, y);
      if (rgb != s.rgb(0)) ++count[rgb];
    }
  QRgb most = 0;
  for (const auto& [rgb, n] : count)
    if (most == 0 || n > count[most]) most = rgb;
  return most;
}

bool rgbNear(const platform::Canvas& s, platform::Point p, QRgb rgb) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (s.image().pixel(p.x() + dx, p.y() + dy) == rgb) return true;
  return false;
}

// A key turn given up, at both protractors and from both sides: the ray turns to the angle asked,
// and both rays of that angle stand in the colour "答は" is written in, through the centre the wrong
// try's ray shared with them, so that they read as the answer beside the bright rays of the tries.
TEST_F(Kaku4Test, AKeyTurnGivenUpShowsTheAngleAskedInTheGiveUpsColour) {
  for (const int exercise : {10, 13, 15}) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(7);
    const bool fromRight = units::kit::exerciseOf(exercise).level <= 2;
    std::map<std::string, bool> given;
    int asked = 0;
    WatchingAnswers watching([&](units::kit::AnswerMoment m, const units::kit::Answer& a) {
      if (m != units::kit::AnswerMoment::GivenUp || !given.empty()) return;
      const auto ray = [fromRight](int angle, int r) { return kaku4::pointAt(fromRight ? angle : 180 - angle, r); };
      const int right = int(a.right);
      const QRgb answer = writtenColour(screen(), "答は");
      given["answer"] = answer != 0;
      given["turned ray"] = rgbNear(screen(), ray(right, 150), answer);
      given["base ray"] = screen().image().pixel(kCentre.x() + (fromRight ? 100 : -100), kCentre.y()) == answer;
      given["centre"] = screen().image().pixel(kCentre.x(), kCentre.y()) == answer;
      given["try's ray in 13"] = colorNear(screen(), ray(right - 10, 150), 13);
    });
    asked = 0;
    pupilAt(exercise, [&](const platform::Canvas&, int right) -> std::optional<std::string> {
      if (++asked > 3) return kEscKey;
      return std::to_string(right - 10);
    });
    EXPECT_EQ(given, (std::map<std::string, bool>{{"answer", true},
                                                  {"turned ray", true},
                                                  {"base ray", true},
                                                  {"centre", true},
                                                  {"try's ray in 13", false}}));
  }
}

TEST_F(Kaku4Test, EscInTheKeyTurnBreaksTheRunOff) {
  seed(8);
  pupilAt(11, [](const platform::Canvas&, int) { return std::optional<std::string>(kEscKey); });
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(question(), 1);
  expectFailBooked("KAKU4");
}

// The first protractor of a run is white, every later one yellow.
TEST_F(Kaku4Test, TheFirstProtractorIsWhiteAndTheLaterOnesYellow) {
  seed(9);
  std::vector<int> tickColors;
  pupilAt(2, [&](const platform::Canvas& s, int) {
    const platform::Point tick = kaku4::pointAt(3, 176);  // where no angle asked lies
    tickColors.push_back(s.point(tick.x(), tick.y()));
    return std::nullopt;
  });
  ASSERT_EQ(tickColors.size(), 5u);
  EXPECT_EQ(tickColors[0], 15);
  EXPECT_EQ(tickColors[1], 14);
  EXPECT_EQ(tickColors[4], 14);
}

// Captions 3, 4, 6, 7 and exercises 30 to 32 never ask the same drawn number twice in a row.
TEST_F(Kaku4Test, ADrawnNumberIsNeverAskedTwiceInARow) {
  for (const int exercise : {12, 16, 24, 31, 32}) {
    for (int round = 0; round < 6; ++round) {
      SCOPED_TRACE("exercise " + std::to_string(exercise) + " round " + std::to_string(round));
      seed(100 * exercise + round);
      std::vector<std::string> questions;
      pupilAt(exercise, [&](const platform::Canvas& s, int) {
        std::string asked = exercise >= 30 ? std::to_string(arrangementShown(s))
                                           : s.textAt(1, 2, 16) + s.textAt(10, 6, 30) + s.textAt(10, 7, 30);
        if (questions.size() < size_t(question())) questions.push_back(asked);
        return std::nullopt;
      });
      ASSERT_EQ(v.RESULT, "合");
      for (size_t i = 1; i < questions.size(); ++i) EXPECT_NE(questions[i], questions[i - 1]) << exercise;
    }
  }
}

// The runs every unit has, at the fields of captions 1, 6 and 8 (with HINT_MODE 0, as the
// program starts, the give-up shows the answer).
TEST_F(Kaku4Test, TheRunsOfAReadingPupil) {
  bookAfresh = true;
  seed(10);
  passRun("KAKU4", 30, readAngle);
  seed(11);
  answered.clear();
  failRun("KAKU4", 2, readAngle);
  seed(12);
  answered.clear();
  breakOffRun("KAKU4", 28, readAngle, 2);
}

}  // namespace
}  // namespace sora::test
