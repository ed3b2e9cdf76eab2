// GRAPH3 (tables and bar graphs): the draws and the key rules apart from the screen, and a pupil who
// counts the vehicles by matching each picture to the parts of CAR, raises bars, picks kinds and
// measures the class graph's bars in pixels.
#include <QImage>
#include <QRect>
#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "geometry_pupil.h"
#include "platform/keys.h"
#include "support/answer_pupil.h"
#include "support/observing.h"
#include "support/wrong_try.h"
#include "units/geometry/Graph3.h"
#include "units/kit/answer_loop.h"
#include "units/kit/exercise.h"

namespace sora::test {
namespace {

namespace graph3 = units::graph3;
using units::kit::KeyAct;
namespace key = platform::key;

const std::string kUpKey = key::str(key::kUp), kDownKey = key::str(key::kDown);

// --- The key rules and the draws.

TEST(Graph3Keys, TheBarStaysWithinTheGrid) {
  struct Case {
    int height;
    std::string key;
    int next;
    KeyAct act;
  };
  const Case cases[] = {
      {0, kUpKey, 1, KeyAct::Changed},       {9, kUpKey, 10, KeyAct::Changed},   {10, kUpKey, 10, KeyAct::None},
      {1, kDownKey, 0, KeyAct::Changed},     {0, kDownKey, 0, KeyAct::None},     {0, kEnter, 0, KeyAct::HandedIn},
      {4, "7", 4, KeyAct::HandedIn},         {4, " ", 4, KeyAct::HandedIn},      {4, kEscKey, 4, KeyAct::BrokenOff},
  };
  for (const Case& c : cases) {
    const auto keyed = graph3::barKey(c.height, c.key);
    EXPECT_EQ(keyed.state, c.next) << c.height;
    EXPECT_EQ(keyed.act, c.act) << c.height;
  }
}

TEST(Graph3Keys, ThePickStaysWithinTheTable) {
  struct Case {
    int row;
    std::string key;
    int next;
    KeyAct act;
  };
  const Case cases[] = {
      {1, kUpKey, 1, KeyAct::None},    {2, kUpKey, 1, KeyAct::Changed},    {1, kDownKey, 2, KeyAct::Changed},
      {4, kDownKey, 4, KeyAct::None},  {3, kEnter, 3, KeyAct::HandedIn},  {3, kEscKey, 3, KeyAct::BrokenOff},
  };
  for (const Case& c : cases) {
    const auto keyed = graph3::pickKey(c.row, c.key);
    EXPECT_EQ(keyed.state, c.next) << c.row;
    EXPECT_EQ(keyed.act, c.act) << c.row;
  }
}

// Over many seeds: the others together at most 4 + the level; a sheet shown as bars never counts
// more than the grid's ten.
TEST(Graph3Draws, TheOthersAreFewAndTheBarsFitTheGrid) {
  rt::Rng rng;
  for (int level = 1; level <= 4; ++level)
    for (int seed = 0; seed < 400; ++seed) {
      rng.reseed(seed + 1000 * level);
      for (const bool withinGrid : {false, true}) {
        const graph3::Sheet s = graph3::drawSheet(level, withinGrid, rng);
        int total = 0;
        for (int row = 1; row <= 4; ++row) {
          total += s.shown(row);
          if (withinGrid) EXPECT_LE(s.shown(row), graph3::kTallestBar) << level << "/" << seed;
        }
        EXPECT_EQ(total, graph3::kVehicles);
        EXPECT_LE(s.shown(4), 4 + level) << level << "/" << seed;
        for (int kind : s.kinds) EXPECT_TRUE(kind >= 1 && kind <= 5);
      }
    }
}

TEST(Graph3Draws, TheRankingHoldsThreeFallingValuesInSomeOrder) {
  std::array<int16_t, 101> a{}, b{}, c{};
  for (int seed = 0; seed < 200; ++seed) {
    rt::Rng rng;
    rng.reseed(seed);
    for (auto* order : {&a, &b, &c})
      for (int i = 1; i <= 9; ++i) (*order)[size_t(i)] = int16_t(graph3::drawClasses(rng)[1] % 9 + 1);
    const graph3::Ranking r = graph3::rankingOf(1 + seed % 4, a, b, c);
    EXPECT_GT(r.asked[1], r.asked[2]);
    EXPECT_GT(r.asked[2], r.asked[3]);
    EXPECT_GE(r.asked[3], 1);
    EXPECT_LE(r.asked[1], 9);
    EXPECT_EQ((std::multiset<int>{r.counts[1], r.counts[2], r.counts[3]}),
              (std::multiset<int>{r.asked[1], r.asked[2], r.asked[3]}));
    EXPECT_EQ(r.counts[4], b[size_t(1 + seed % 4)]);
  }
  EXPECT_EQ(graph3::pupilsPerCell(7, 1), 1);
  EXPECT_EQ(graph3::pupilsPerCell(8, 1), 2);
  EXPECT_EQ(graph3::pupilsPerCell(8, 2), 1);
  EXPECT_EQ(graph3::pupilsPerCell(8, 3), 2);
}

// --- A pupil at the screen.

// The kind (1 .. 5) of the vehicle picture whose top-left is at (x, y): the part of CAR it matches.
int vehicleAt(const platform::Canvas& s, int x, int y) {
  const QImage& car = platform::carriedPicture("car")->image();
  for (int kind = 1; kind <= 5; ++kind) {
    bool same = true;
    for (int dy = 0; dy < 40 && same; dy += 3)
      for (int dx = 0; dx < 80 && same; dx += 3)
        same = s.image().pixel(x + dx, y + dy) == car.pixel(dx, 40 * (kind - 1) + dy);
    if (same) return kind;
  }
  return 0;
}

// The kind a question names (1 .. 4) by the start of the text at (col, 1).
int kindAsked(const platform::Canvas& s, int col) {
  const std::string text = s.textAt(col, 1, 6);
  const char* names[] = {"乗用車", "バ  ス", "トﾗｯク", "そのた"};
  for (int k = 0; k < 4; ++k)
    if (text == names[k]) return k + 1;
  return 0;
}

// Cells of colour 5 stacked on the baseline at place p.
int barHeight(const platform::Canvas& s, int place) {
  int h = 0;
  while (h < 10 && s.point(268 + 80 * place + 18, 331 - 26 * (h + 1) + 13) == 5) ++h;
  return h;
}

std::string arrows(int from, int to) {
  return std::string(size_t(std::abs(to - from)), to > from ? key::kUp : key::kDown);
}

class Graph3Test : public GeometryUnit {
protected:
  // The step a question's prompt names: the kind, the rank or the class.
  static int stepAsked(const platform::Canvas& s, int caption) {
    if (caption <= 2) return kindAsked(s, 3);
    if (caption <= 4) return kindAsked(s, 1);
    return caption <= 6 ? numberAt(s, 1, 1, 1) : numberAt(s, 2, 1, 1);
  }

  // The keys of the right answer to the question on the screen.
  static std::optional<std::string> rightKeys(const platform::Canvas& s, int caption) {
    switch (caption) {
      case 1:
      case 2: {
        const int k = kindAsked(s, 3);
        if (!k || !findCursor(s)) return std::nullopt;
        int count = 0;
        for (int d = 0; d < 18; ++d) {
          const int kind = vehicleAt(s, 320 + 88 * (d % 3), 84 + 60 * (d / 3));
          count += kind == k || (k == 4 && kind == 5);
        }
        return std::to_string(count) + kEnter;
      }
      case 3:
      case 4: {
        const int k = kindAsked(s, 1);
        if (!k) return std::nullopt;
        const int count = numberAt(s, 12, 3 + 2 * k, 2);
        return arrows(barHeight(s, k), count) + kEnter;
      }
      case 5:
      case 6: {
        const int k = numberAt(s, 1, 1, 1);
        if (k < 1 || k > 3) return std::nullopt;
        std::vector<std::pair<int, int>> rows;  // count, row of the cars, buses and trucks
        int picked = 0;
        for (int d = 1; d <= 4; ++d) {
          if (d <= 3) rows.push_back({numberAt(s, 12, 3 + 2 * d, 2), d});
          if (s.cellAt(1, 3 + 2 * d).color == 11) picked = d;
        }
        std::sort(rows.rbegin(), rows.rend());
        return arrows(-picked, -rows[size_t(k - 1)].second) + kEnter;
      }
      default: {
        const int k = numberAt(s, 2, 1, 1);
        if (k < 1 || k > 4 || !findCursor(s)) return std::nullopt;
        const std::vector<int> scale = numbersIn(s.textAt(16, 3, 24));
        const int perCell = scale.size() < 3 ? 0 : scale[1] / 5;
        int pixels = 0;
        while (s.point(265 + pixels, 96 + 66 * k + 12) == 5) ++pixels;
        return std::to_string((pixels + 1) / 24 * perCell) + kEnter;
      }
    }
  }

  // A pupil at exercise n; `twist` gives other keys at his n-th answer (nullopt: the right ones).
  // Returns his answers.
  int pupilAt(int exercise, std::function<std::optional<std::string>(int, const std::string&)> twist = {}) {
    const int caption = units::kit::exerciseOf(exercise).caption;
    int answers = 0, lastStep = -1, lastBuzzers = -1;
    return answerWhenAsked("GRAPH3", exercise, [&, caption](const platform::Canvas& s) -> std::optional<std::string> {
      // A step answered right is not answered again while the screen still shows it.
      const int step = 10 * headerQuestion(s) + stepAsked(s, caption);
      if (step == lastStep && soundsOf(kBuzzerMs) == lastBuzzers) return std::nullopt;
      if (s.rowText(0).find("まちがい") != std::string::npos) return std::nullopt;  // given up
      const std::optional<std::string> right = rightKeys(s, caption);
      if (!right) return std::nullopt;
      lastStep = step;
      lastBuzzers = soundsOf(kBuzzerMs);
      ++answers;
      if (twist)
        if (std::optional<std::string> other = twist(answers, *right)) return other;
      return right;
    });
  }
};

int stepsOf(int exercise) {
  const int caption = units::kit::exerciseOf(exercise).caption;
  return caption == 5 || caption == 6 ? 3 : 4;
}

// Every step is given up with an empty answer text: " まちがい " in every caption, the count, bar or
// pick of the last try taken away, whatever hint mode the unit before left.
TEST_F(Graph3Test, EveryCaptionGivesAStepUpWithMachigai) {
  std::vector<GiveUpCase> cases;
  for (int caption = 1; caption <= 8; ++caption)
    cases.push_back({exerciseOf(caption, 1 + caption % 4), 1 + caption % 2, double(caption % 2), GiveUpShows::Mistake});
  expectGiveUps(w, cases, [this](int exercise) {
    prepareRun("GRAPH3", exercise);
    run();
  });
}

TEST_F(Graph3Test, APupilWhoReadsTheScreenPassesEveryCaption) {
  passEvery({{1, 2}, {2, 3}, {3, 1}, {4, 4}, {5, 2}, {6, 4}, {7, 3}, {8, 4}}, [this](int exercise) { return pupilAt(exercise); },
            [](int exercise) { return graph3::questionCount(exercise) * stepsOf(exercise); });
  // A completed run leaves no text in rows 0 to 13.
  for (int row = 0; row <= 13; ++row) EXPECT_EQ(rt::trim(screen().rowText(row)), "") << row;
}

TEST_F(Graph3Test, APassIsBookedForItsExercise) {
  seed(3);
  pupilAt(14);
  expectPassBooked("GRAPH3", 14);
}

// Caption 2 ends each question with the bar graph of the table: every bar as tall as its count.
TEST_F(Graph3Test, CaptionTwoShowsTheGraphOfTheTable) {
  seed(4);
  std::vector<int> counts, bars;
  answerWhenAsked("GRAPH3", 5, [&](const platform::Canvas& s) -> std::optional<std::string> {
    if (text(22, 13, 16) == "しゅるいべつ台数") {
      if (bars.empty())
        for (int p = 1; p <= 4; ++p) bars.push_back(barHeight(s, p));
      return std::nullopt;
    }
    const std::optional<std::string> keys = rightKeys(s, 2);
    if (keys) counts.push_back(std::stoi(*keys));
    return keys;
  });
  ASSERT_EQ(counts.size(), 4u);
  EXPECT_EQ(bars, counts);
  EXPECT_EQ(v.RESULT, "合");
}

// Three misses spread over the steps of one question give it up with " まちがい "; the run ends
// at the next question, not passed, with the not-passed screen.
TEST_F(Graph3Test, ThreeMissesOverTheStepsGiveTheQuestionUp) {
  struct Case {
    int exercise;
    float hintMode;
    const char* hint;
  };
  const Case cases[] = {{2, 0, "大きい"}, {14, 0, ""}, {22, 0, ""}, {30, 1, "もういちど"}};
  bookAfresh = true;
  for (const Case& c : cases) {
    SCOPED_TRACE("exercise " + std::to_string(c.exercise));
    seed(c.exercise);
    forgetRowZero();
    v.HINT_MODE = c.hintMode;
    const int buzzers = soundsOf(kBuzzerMs);
    const int answers = pupilAt(c.exercise, [&](int n, const std::string& right) -> std::optional<std::string> {
      if (n != 1 && n != 3 && n != 4) return std::nullopt;
      const int caption = units::kit::exerciseOf(c.exercise).caption;
      if (caption == 3 || caption == 4) return kUpKey + right;  // one too many
      if (caption == 5 || caption == 6) return kDownKey + kDownKey + kDownKey + kEnter;  // the others, never first
      return "19" + kEnter;
    });
    EXPECT_EQ(answers, 4);
    EXPECT_EQ(soundsOf(kBuzzerMs) - buzzers, 3);
    if (*c.hint) EXPECT_TRUE(sawInRowZero(c.hint));
    EXPECT_TRUE(sawInRowZero("まちがい"));
    EXPECT_FALSE(sawInRowZero("答は"));
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(v.NEXT_ACTION, "");
    EXPECT_EQ(headerQuestion(screen()), 1);
    expectFailBooked("GRAPH3");
    EXPECT_EQ(text(10, 4, 14), "また がんばろう");
  }
}

// The table's right border (x 284) runs through the unit text of a count's field, which a try
// erases as a try is typed, and "台" after a count of two digits reaches across it: once the try is
// marked no dot of the line is erased and "台" stands whole over it (a text paints no background);
// after the give-up at the 乗用車 row, which leaves the field empty, the line stands whole.
TEST_F(Graph3Test, TheTablesBorderStandsThroughTheTriesAtItsRow) {
  seed(2);
  constexpr int kRow = 5;
  std::vector<int> dots;  // the line's dots in the row
  {
    platform::Canvas table;
    table.line(284, 82, 284, 412, 15, platform::LineStyle::Dotted);
    for (int y = 33 * kRow; y < 33 * (kRow + 1); ++y)
      if (table.point(284, y) == 15) dots.push_back(y);
  }
  // "台" after two digits, in the cells 16 and 17, as written in a colour.
  const auto unitText = [](int color) {
    auto unit = std::make_unique<platform::Canvas>();
    unit->color(color);
    unit->locate(15, kRow);
    unit->print(" 台");
    return unit;
  };
  struct Seen {
    int erasedDots = 0, whiteDots = 0, strokes = 0, brokenStrokes = 0;
  };
  const auto seen = [&](const platform::Canvas& s) {
    Seen at;
    for (const int y : dots) {
      at.erasedDots += s.point(284, y) == 0 ? 1 : 0;
      at.whiteDots += s.point(284, y) == 15 ? 1 : 0;
    }
    const auto unit = unitText(s.cellAt(16, kRow).color);
    for (int y = 33 * kRow; y < 33 * (kRow + 1); ++y)
      for (int x = 16 * 16; x < 18 * 16; ++x)
        if (unit->point(x, y) != 0) {
          ++at.strokes;
          at.brokenStrokes += s.point(x, y) != unit->point(x, y) ? 1 : 0;
        }
    return at;
  };
  std::vector<Seen> atMarks;  // as each try is marked
  Seen atGiveUp{-1, -1, -1, -1};
  WatchingAnswers watching([&](units::kit::AnswerMoment m, const units::kit::Answer&) {
    if (m == units::kit::AnswerMoment::Marked) atMarks.push_back(seen(screen()));
    if (m == units::kit::AnswerMoment::GivenUp) atGiveUp = seen(screen());
  });
  pupilAt(2, [&](int, const std::string&) -> std::optional<std::string> { return "19" + kEnter; });
  EXPECT_EQ(v.RESULT, "不");
  ASSERT_FALSE(dots.empty());
  ASSERT_EQ(atMarks.size(), 3u);
  for (const Seen& marked : atMarks) {
    EXPECT_EQ(marked.erasedDots, 0);
    EXPECT_GT(marked.strokes, 0);
    EXPECT_EQ(marked.brokenStrokes, 0);
    EXPECT_GT(marked.whiteDots, 0);
  }
  EXPECT_EQ(atGiveUp.erasedDots, 0);
  EXPECT_EQ(atGiveUp.whiteDots, int(dots.size()));
}

// The bar graph's title, "(台)" by the scale and the name "しゅるいべつ台数", stands whole at every
// moment the graph shows while hints come and go, through the chime of a right bar or pick too:
// once drawn, its pixels never change. A wrong bar or pick at the first step, told its size or
// "もういちど".
TEST_F(Graph3Test, TheGraphsTitleStandsWholeWhileHintsComeAndGo) {
  struct Case {
    int exercise;
    float hintMode;
    const char* hint;
  };
  const Case cases[] = {{9, 0, "大きい"}, {13, 1, "もういちど"}, {17, 0, "小さい"}, {21, 1, "もういちど"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("exercise " + std::to_string(c.exercise));
    std::vector<QRect> title;  // the cells of the title's two parts as first drawn in the question
    std::vector<QImage> drawn;
    int looks = 0, cut = 0;
    watching = [&](const platform::Canvas& s) {
      if (s.point(346, 71) != 14) {  // no graph on the screen
        drawn.clear();
        return;
      }
      if (drawn.empty()) {
        std::vector<QRect> cells;
        for (const char* words : {"(台)", "しゅるいべつ台数"})
          for (int row = 0; row <= 13; ++row)
            if (const size_t at = s.rowText(row).find(words); at != std::string::npos)
              cells.emplace_back(16 * rt::width(s.rowText(row).substr(0, at)), 33 * row, 16 * rt::width(words), 33);
        if (cells.size() < 2) return;  // not drawn yet
        title = cells;
        for (const QRect& r : title) drawn.push_back(s.image().copy(r));
        return;
      }
      ++looks;
      for (size_t k = 0; k < title.size(); ++k)
        if (s.image().copy(title[k]) != drawn[k] && cut++ == 0) w.keepScreen("graph3-title-cut");
    };
    forgetRowZero();
    seed(c.exercise);
    v.HINT_MODE = c.hintMode;
    pupilAt(c.exercise, [&](int n, const std::string& right) -> std::optional<std::string> {
      if (n != 1) return std::nullopt;
      const int caption = units::kit::exerciseOf(c.exercise).caption;
      if (caption == 3 || caption == 4) return kUpKey + right;  // one too many
      // The smallest of the three kinds, never the largest.
      int picked = 0, smallest = 1;
      for (int d = 1; d <= 4; ++d)
        if (screen().cellAt(1, 3 + 2 * d).color == 11) picked = d;
      for (int d = 2; d <= 3; ++d)
        if (numberAt(screen(), 12, 3 + 2 * d, 2) < numberAt(screen(), 12, 3 + 2 * smallest, 2)) smallest = d;
      return arrows(-picked, -smallest) + kEnter;
    });
    EXPECT_TRUE(sawInRowZero(c.hint));
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_GT(looks, 0);
    EXPECT_EQ(cut, 0) << "of " << looks << " looks at the graph";
  }
}

// Caption 8 reads two pupils a cell on odd questions and one on even ones.
TEST_F(Graph3Test, CaptionEightsScales) {
  seed(5);
  std::vector<std::string> scales;
  pupilAt(30, [&](int n, const std::string&) -> std::optional<std::string> {
    if (n % 4 == 1) scales.push_back(rt::trim(text(16, 3, 20)));
    return std::nullopt;
  });
  EXPECT_EQ(scales, (std::vector<std::string>{"0      10     20(人)", "0       5     10(人)"}));
  EXPECT_EQ(v.RESULT, "合");
}

// A picked "そのた" is right when its count is the one asked.
TEST_F(Graph3Test, ThePickIsJudgedByItsCount) {
  for (int round = 0; round < 60; ++round) {
    seed(300 + round);
    bool tried = false;
    pupilAt(17, [&](int n, const std::string&) -> std::optional<std::string> {
      if (n != 1) return std::nullopt;
      const int others = numberAt(screen(), 12, 11, 2);
      int largest = 0;
      for (int d = 1; d <= 3; ++d) largest = std::max(largest, numberAt(screen(), 12, 3 + 2 * d, 2));
      if (others != largest) return std::nullopt;
      tried = true;
      return kDownKey + kDownKey + kDownKey + kEnter;
    });
    if (!tried) continue;
    EXPECT_EQ(soundsOf(kBuzzerMs), 0);
    EXPECT_EQ(v.RESULT, "合");
    return;
  }
  FAIL() << "no question whose others were the largest";
}

// A bar or a pick hands a number in, and ANSWER holds it as a field holds what was typed: the
// height set, wrong (first, third and fourth try, the last one giving the question up) or right;
// the count of the kind picked, "そのた" every time.
TEST_F(Graph3Test, WhatABarOrAPickHandsInIsLeftInAnswer) {
  struct Handed {
    std::string keys;
    int value;
  };
  struct Case {
    const char* name;
    int exercise;
    std::function<Handed(int n)> hand;
  };
  const Case cases[] = {
      {"bars", 9,
       [this](int n) {
         const int k = kindAsked(screen(), 1), count = numberAt(screen(), 12, 3 + 2 * k, 2);
         const int height = n == 2 ? count : count > 0 ? count - 1 : 1;
         return Handed{arrows(barHeight(screen(), k), height) + kEnter, height};
       }},
      {"picks", 17,
       [this](int) {
         int picked = 0;
         for (int d = 1; d <= 4; ++d)
           if (screen().cellAt(1, 3 + 2 * d).color == 11) picked = d;
         return Handed{arrows(-picked, -4) + kEnter, numberAt(screen(), 12, 11, 2)};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seed(c.exercise);
    std::vector<std::string> handed, left;
    pupilAt(c.exercise, [&](int n, const std::string&) -> std::optional<std::string> {
      if (n > 1) left.push_back(v.ANSWER);  // what the try before left
      const Handed h = c.hand(n);
      handed.push_back(rt::numText(float(h.value)));
      return h.keys;
    });
    left.push_back(v.ANSWER);
    EXPECT_GE(handed.size(), 3u);
    EXPECT_EQ(left, handed);
  }
}

// Mended: a pick given up lights the kind that was lit as the question began, not the pupil's
// wrong one.
TEST_F(Graph3Test, APickGivenUpGoesBackToWhereTheQuestionBegan) {
  expectWrongTriesGoAtTheGiveUp(w, {{22, repeated(kDown, 3) + kEnter, {16, 165, 272, 395}}}, [this](int exercise) {
    seed(1);
    prepareRun("GRAPH3", exercise);
    run();
  });
}

// Each pick's rank is written over the rank before it on a cleared cell: the second and third
// ranks read as one digit each, not over the "1" of the first.
TEST_F(Graph3Test, EachRankAskedStandsAloneWhereTheRankBeforeStood) {
  seed(1);
  std::vector<QImage> ranks, alone;
  WatchingAnswers watching([&](units::kit::AnswerMoment m, const units::kit::Answer&) {
    if (m != units::kit::AnswerMoment::Asked) return;
    const QRect cell(16, 33, 16, 33);
    ranks.push_back(screen().image().copy(cell));
    platform::Canvas fresh;
    fresh.locate(1, 1);
    fresh.color(6);
    fresh.print(std::to_string(ranks.size()));
    alone.push_back(fresh.image().copy(cell));
  });
  pupilAt(21);
  ASSERT_GE(ranks.size(), 3u);
  for (size_t k = 0; k < 3; ++k) EXPECT_EQ(ranks[k], alone[k]) << "rank " << k + 1;
}

}  // namespace
}  // namespace sora::test
