// QQ21, QQ22 and QQ23 from the pupil's side: passes and failed runs booked through the shell, the
// text answers and their hints, the timed runs, and the product table's own checks.
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "support/answer_pupil.h"
#include "support/observing.h"
#include "support/unit_harness.h"
#include "units/kit/answer_loop.h"
#include "units/multiplication/table_readers.h"
#include "units/registry.h"

namespace sora::test {
namespace {

// A pupil who reads the screen; `twist` may type something else at field n (1, 2, ...) instead of
// the right answer it is given.
using Twist = std::function<tables::Typed(int n, const tables::Typed& right)>;

class TimesTables : public UnitTest {
protected:
  void readingPupil(Twist twist = {}) {
    pupil.answer = [this, twist](const platform::Canvas& s, Field f) -> tables::Typed {
      const tables::Typed right = tables::timesTable(s, f);
      if (twist)
        if (tables::Typed other = twist(pupil.fieldsSeen, right)) return other;
      return right.value_or("99");
    };
    seat(pupil);
  }
  Pupil pupil;
};

// --- Passes and failed runs, booked.

struct BookedCase {
  const char* name;
  const char* code;
  int exercise;
  Twist twist;         // wrong tries
  const char* result;  // what the run leaves
  const char* shown;   // the message of the third miss, or "" when there is none
};
void PrintTo(const BookedCase& c, std::ostream* os) { *os << c.name; }

class TimesTablesBooked : public TimesTables, public ::testing::WithParamInterface<BookedCase> {};

TEST_P(TimesTablesBooked, TheRunIsBookedAsItEnded) {
  const BookedCase& c = GetParam();
  seed(c.exercise);
  prepareRun(c.code, c.exercise);
  readingPupil(c.twist);
  std::vector<std::string> giveUps;
  w.host.onPresent = [&](const platform::Canvas& s) {
    const std::string message = s.textAt(30, 0, 10);
    if ((message.find("答は") != std::string::npos || message.find("まちがい") != std::string::npos) &&
        (giveUps.empty() || giveUps.back() != message))
      giveUps.push_back(message);
  };
  run();
  EXPECT_EQ(v.RESULT, c.result);
  EXPECT_EQ(v.NEXT_ACTION, "");
  const int seconds = book();
  if (std::string(c.result) == "合") {
    EXPECT_TRUE(giveUps.empty());
    EXPECT_EQ(record(c.code), passRecord(c.exercise, seconds));
  } else {
    ASSERT_EQ(giveUps.size(), 1u);
    EXPECT_EQ(rt::trim(giveUps[0]).rfind(c.shown, 0), 0u) << giveUps[0];
    EXPECT_EQ(record(c.code), failRecord(seconds));
  }
}

Twist wrongAt(std::vector<int> fields, std::string typed) {
  return [fields, typed](int n, const tables::Typed&) -> tables::Typed {
    for (int f : fields)
      if (f == n) return typed;
    return std::nullopt;
  };
}

INSTANTIATE_TEST_SUITE_P(
    Units, TimesTablesBooked,
    ::testing::Values(
        BookedCase{"Qq21GroupsPassed", "QQ21", 5, {}, "合", ""},
        BookedCase{"Qq21CountersMissed", "QQ21", 1, wrongAt({1, 2, 3}, "0"), "不", "答は"},
        BookedCase{"Qq22TableOfThreePassed", "QQ22", 2, {}, "合", ""},
        BookedCase{"Qq22AdditionMissed", "QQ22", 1, wrongAt({1, 2, 3}, "3+3"), "不", "まちがい"},
        BookedCase{"Qq23LineOfTheTablePassed", "QQ23", 21, {}, "合", ""},
        BookedCase{"Qq23ExpressionsMissed", "QQ23", 29, wrongAt({1, 2, 3}, "0*0"), "不", "まちがい"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Text answers.

// Caption 3: the misses of the group steps and of the addition count together; an addition a term
// short is wrong with "もういちど", and the third miss shows " まちがい ".
// The times tables set the hint mode by the kind of answer: a number given up (how many, a product, a
// multiplier of a test) shows "答は" and the number, an addition or a multiplication typed as a text
// (the first answer of a learn exercise's first level) " まちがい " with the try taken away, whatever
// the unit before left; QQ23's lines of captions 6 to 8, where many answers are right, are given up
// with " まちがい ".
TEST_F(TimesTables, AGiveUpShowsANumberButNoTextAnswer) {
  struct Case {
    const char* code;
    GiveUpCase giveUp;
  };
  const Case cases[] = {
      {"QQ21", {exerciseOf(1, 1), 1, 1, GiveUpShows::Answer}},   {"QQ21", {exerciseOf(5, 1), 1, 0, GiveUpShows::Mistake}},
      {"QQ21", {exerciseOf(5, 2), 1, 1, GiveUpShows::Answer}},   {"QQ21", {exerciseOf(6, 3), 2, 1, GiveUpShows::Answer}},
      {"QQ21", {exerciseOf(7, 1), 1, 0, GiveUpShows::Mistake}},  {"QQ21", {exerciseOf(8, 4), 1, 1, GiveUpShows::Answer}},
      {"QQ22", {exerciseOf(1, 1), 1, 0, GiveUpShows::Mistake}},  {"QQ22", {exerciseOf(1, 2), 1, 1, GiveUpShows::Answer}},
      {"QQ22", {exerciseOf(4, 3), 2, 1, GiveUpShows::Answer}},   {"QQ22", {exerciseOf(7, 1), 1, 0, GiveUpShows::Mistake}},
      {"QQ23", {exerciseOf(1, 1), 1, 0, GiveUpShows::Mistake}},  {"QQ23", {exerciseOf(3, 2), 1, 1, GiveUpShows::Answer}},
      {"QQ23", {exerciseOf(4, 1), 2, 1, GiveUpShows::Answer}},   {"QQ23", {exerciseOf(5, 2), 1, 1, GiveUpShows::Answer}},
      {"QQ23", {exerciseOf(6, 1), 1, 0, GiveUpShows::Mistake}},  {"QQ23", {exerciseOf(7, 2), 1, 0, GiveUpShows::Mistake}},
      {"QQ23", {exerciseOf(8, 3), 1, 0, GiveUpShows::Mistake}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    expectGiveUps(w, {c.giveUp}, [this, &c](int exercise) {
      prepareRun(c.code, exercise);
      run();
    });
  }
}

TEST_F(TimesTables, TheMissesOfAllStepsOfAQuestionCountTogether) {
  prepareRun("QQ21", 9);
  std::string hint;
  readingPupil([&](int n, const tables::Typed& right) -> tables::Typed {
    if (n == 1) return std::string("0");  // a miss at the size of a group
    if (n == 5) hint = text(30, 0, 10);
    if (n >= 4 && right) return right->substr(2);  // the addition a term short
    return std::nullopt;
  });
  std::vector<std::string> shown;
  w.host.onPresent = [&](const platform::Canvas& s) {
    if (s.textAt(30, 0, 10) != (shown.empty() ? "" : shown.back())) shown.push_back(s.textAt(30, 0, 10));
  };
  run();
  EXPECT_EQ(pupil.fieldsSeen, 5);
  EXPECT_EQ(hint, "もういちど");
  EXPECT_NE(std::find(shown.begin(), shown.end(), " まちがい "), shown.end());
  EXPECT_EQ(soundsOf(kBuzzerMs), 3);
  EXPECT_EQ(v.RESULT, "不");
}

// Caption 4: "*" is typed for "x"; the factors the other way round are wrong.
TEST_F(TimesTables, AMultiplicationIsTypedWithTheStarKeyInItsOrder) {
  for (int s = 1; s <= 5; ++s) {
    seed(s);
    prepareRun("QQ21", 13);
    std::string expected, hint;
    bool reversed = false;
    readingPupil([&](int, const tables::Typed& right) -> tables::Typed {
      if (!right || right->size() != 3 || (*right)[1] != '*') return std::nullopt;
      expected = std::string(1, (*right)[0]) + "x" + (*right)[2];
      if (reversed || (*right)[0] == (*right)[2]) {
        hint = text(30, 0, 10);
        return std::nullopt;
      }
      reversed = true;
      return std::string(1, (*right)[2]) + "*" + (*right)[0];
    });
    run();
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(text(3, 9, 3), expected);
    EXPECT_EQ(text(4, 11, 6), "こたえ");
    if (reversed) {
      EXPECT_EQ(hint, "もういちど");
      EXPECT_EQ(soundsOf(kBuzzerMs), 1);
      return;
    }
  }
  FAIL() << "no question of two different factors";
}

// QQ22 plays the chime on a right text, the hint of the wrong try erased: the multiplication step
// starts without it.
TEST_F(TimesTables, Qq22ErasesTheHintOfAWrongAdditionWhenItIsPutRight) {
  prepareRun("QQ22", 1);
  std::string atMultiplication;
  readingPupil([&](int n, const tables::Typed&) -> tables::Typed {
    if (n == 1) return std::string("1+1");
    if (n == 3) atMultiplication = text(30, 0, 10);
    return std::nullopt;
  });
  run();
  EXPECT_TRUE(sawInRowZero("もういちど"));
  EXPECT_EQ(atMultiplication, std::string(10, ' '));
  EXPECT_EQ(v.RESULT, "合");
}

// Row 0 of a learn question keeps its texts apart. A wrong addition and a wrong multiplication are
// each followed by the right one: at the second multiplication try the key hint stands whole with a
// blank cell before the "もういちど" of the first, and the product line leaves nothing of a hint, not
// the half of one glyph (the cells keep their text when a box covers half a glyph, so the pixels of
// the message area are read).
TEST_F(TimesTables, ALearnQuestionsRowZeroKeepsItsTextsApart) {
  struct Case {
    const char* code;
    int exercise;
  };
  for (const Case& c : {Case{"QQ21", 17}, Case{"QQ22", 1}}) {
    SCOPED_TRACE(c.code);
    prepareRun(c.code, c.exercise);
    std::string missedAt;  // the right answer of the step whose first try was wrong
    int retries = 0, productLines = 0;
    bool onProductLine = false;
    readingPupil([&](int, const tables::Typed& right) -> tables::Typed {
      if (!right) return std::nullopt;
      if (missedAt == *right) {
        missedAt.clear();
        if (right->find('*') != std::string::npos) {
          ++retries;
          EXPECT_EQ(text(14, 0, 15), "[｢×｣は｢*｣ｷｰを]");
          EXPECT_EQ(text(30, 0, 10), "もういちど");
          int ink = 0;
          for (int x = 16 * 29; x < 16 * 30; ++x)
            for (int y = 0; y < 33; ++y) ink += pixel(x, y) != 0;
          EXPECT_EQ(ink, 0) << "pixels inked in the cell before the message";
          w.keepScreen(std::string("tables-key-hint-") + c.code);
        }
        return std::nullopt;
      }
      missedAt = *right;
      return std::string("0");
    });
    w.host.onPresent = [&](const platform::Canvas& s) {
      const bool was = onProductLine;
      onProductLine = s.textAt(15, 0, 6) == "こたえ";
      if (!onProductLine || was) return;
      ++productLines;
      w.keepScreen(std::string("tables-product-line-") + c.code);
      for (int x = 480; x < 640; ++x)
        for (int y = 0; y < 33; ++y)
          if (s.point(x, y) != 0) {
            ADD_FAILURE() << "the product line beside ink at " << x << "," << y;
            return;
          }
    };
    run();
    w.host.onPresent = nullptr;
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_GE(retries, 4);
    EXPECT_EQ(productLines, 5);
  }
}

// A question given up leaves nothing of its texts cut in row 0: the key hint of the multiplication,
// the seconds left of a test and the rule of a split question go whole with the answer, and the
// header stands. "99" is typed three times where the key hint or the seconds stand, or at a split
// question's field.
TEST_F(TimesTables, AGiveUpLeavesNoTextOfTheQuestionCut) {
  struct Case {
    const char* code;
    int exercise;
    bool split;
  };
  const Case cases[] = {{"QQ21", 17, false}, {"QQ21", 25, false}, {"QQ22", 1, false},
                        {"QQ22", 6, false},  {"QQ22", 3, true},   {"QQ22", 4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " exercise " + std::to_string(c.exercise));
    seed(c.exercise);
    prepareRun(c.code, c.exercise);
    int misses = 0;
    readingPupil([&](int, const tables::Typed&) -> tables::Typed {
      if (misses == 3 || (!c.split && text(14, 0, 1) != "[")) return std::nullopt;
      ++misses;
      return std::string("99");
    });
    run();
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(headerQuestion(screen()), 1);
    EXPECT_EQ(rt::trim(text(10, 0, 30)), "") << screen().rowText(0);
  }
}

// A learn question with the multiplier 1 has nothing to add: its multiplication is asked at once.
TEST_F(TimesTables, OneGroupSkipsTheAddition) {
  bool seen = false;
  for (int s = 1; s <= 20 && !seen; ++s) {
    seed(s);
    prepareRun("QQ21", 17);
    Pupil p;
    p.answer = [&](const platform::Canvas& c, Field f) -> tables::Typed {
      if (f == Field{19, 1}) {
        seen = true;
        EXPECT_EQ(c.textAt(17, 1, 1), "=");
        EXPECT_EQ(c.textAt(0, 1, 12), "かけざんでは");
        EXPECT_EQ(tables::timesTable(c, f), "2*1");
      }
      return tables::timesTable(c, f);
    };
    seat(p);
    run();
    EXPECT_EQ(v.RESULT, "合");
  }
  EXPECT_TRUE(seen);
}

// --- The picture and the colour table a run leaves.

// The picture draws with a green of its own in place of colour 4 of the drawing table; the table is
// as before once the run is over, so that no unit after it draws its reds in that green.
TEST_F(TimesTables, TestsShowIconsThenCirclesInAGreenThatEndsWithTheRun) {
  struct Case {
    const char* code;
    int exercise;
    int lastIcon;
  };
  for (const Case& c : {Case{"QQ21", 21, 10}, Case{"QQ22", 6, 7}, Case{"QQ23", 6, 4}}) {
    prepareRun(c.code, c.exercise);
    std::vector<bool> icons;
    int greenPictures = 0;
    readingPupil();
    pupil.onField = [&](int) {
      // An icon is drawn in many colours; a circle in its fill colour with a white edge.
      icons.push_back(pixel(84 + 4, 382 + 17) != 15 && screen().point(101, 399) == -1);
      greenPictures += screen().rgb(4) == qRgb(80, 255, 0) ? 1 : 0;
    };
    run();
    ASSERT_EQ(icons.size(), 20u) << c.code;
    for (int q = 1; q <= 20; ++q) EXPECT_EQ(icons[size_t(q - 1)], q <= c.lastIcon) << c.code << " " << q;
    EXPECT_EQ(greenPictures, 20) << c.code;
    EXPECT_EQ(screen().rgb(4), platform::kDrawingTable[4]) << c.code;
    EXPECT_EQ(v.HINT_MODE, 0);
    pupil.fieldsSeen = 0;
  }
}

// --- The timed runs.

class TimesTablesTimed : public TimesTables {
protected:
  void timedRun(const char* code, int pupilNumber, double thinking, int best) {
    prepareRun(code, 33, pupilNumber);
    v.BEST_RECORD = int16_t(best);
    pupil.thinking = thinking;
  }
};

TEST_F(TimesTablesTimed, TheMinuteEndsTheRunWithTheCountAndItsBest) {
  for (const int best : {60, 3}) {
    timedRun("QQ21", 12, 2, best);
    readingPupil();
    run();
    const int count = pupil.fieldsSeen;
    EXPECT_EQ(v.NEXT_ACTION, "RF0S");
    EXPECT_EQ(text(25, 0, 13), "［時間です］ ");
    EXPECT_EQ(numberAt(screen(), 28, 1, 3), count);
    EXPECT_EQ(screen().cellAt(29, 1).color, count > best ? 3 : 7);
    EXPECT_EQ(v.BEST_RECORD, std::max(count, best));
    pupil.fieldsSeen = 0;
  }
  const int count = v.BEST_RECORD;
  const int seconds = book();
  EXPECT_EQ(record("QQ21"), timedRecord(seconds, count));
}

TEST_F(TimesTablesTimed, EveryoneModeSeesTheTimeUpAloneAndKeepsNoBest) {
  timedRun("QQ22", 77, 2, 4);
  readingPupil();
  run();
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(v.BEST_RECORD, 4);
  EXPECT_EQ(text(25, 0, 12), "［時間です］");
}

TEST_F(TimesTablesTimed, QuestionsFortyOneAndEightyOneStartNewScreensAndAllNinetyNineKeepTheirCount) {
  timedRun("QQ21", 12, 0.2, 0);
  readingPupil();
  std::vector<Field> fields;
  pupil.onField = [&](int) { fields.push_back(*findCursor(screen())); };
  run();
  ASSERT_EQ(fields.size(), 99u);
  for (int k : {1, 41, 81}) EXPECT_EQ(fields[size_t(k - 1)], (Field{6, 2})) << k;
  EXPECT_EQ(fields[79], (Field{36, 11}));
  EXPECT_EQ(fields[98], (Field{16, 10}));
  EXPECT_EQ(v.NEXT_ACTION, "RF0S");
  EXPECT_EQ(v.BEST_RECORD, 99);
}

// QQ22 asks the missing factor: "3x   = 12" with the field between; a wrong factor gets the hint of
// the shared marking. Three misses give the question up, and the run ends as a failed run.
TEST_F(TimesTablesTimed, ThreeMissesEndTheTimedRunAsAFailedRun) {
  timedRun("QQ22", 12, 1, 7);
  std::string line;
  std::vector<std::string> hints;
  int right = 0;
  readingPupil([&](int n, const tables::Typed& r) -> tables::Typed {
    if (n == 1) {
      line = text(1, 2, 9);
      right = std::stoi(r.value_or("0"));
    }
    if (n > 1) hints.push_back(text(30, 0, 6));
    return std::to_string(n == 2 ? 0 : 10);
  });
  run();
  EXPECT_EQ(pupil.fieldsSeen, 3);
  ASSERT_EQ(line.size(), 9u);
  EXPECT_EQ(line.substr(1, 4), "x _ ");  // the field between "x" and ""
  EXPECT_EQ(numbersIn(line).size(), 2u);
  EXPECT_EQ(numbersIn(line)[1], numbersIn(line)[0] * right);
  EXPECT_EQ(hints, (std::vector<std::string>{"大きい", "小さい"}));
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(v.BEST_RECORD, 7);
  expectFailBooked("QQ22");
}

// A give-up writes "答は" and the answer in the give-up's colour, whatever colour the header it draws
// again leaves: in the timed runs and in an exercise, in QQ21, QQ22 and QQ23 alike.
TEST_F(TimesTablesTimed, AGiveUpIsWrittenInItsOwnColour) {
  struct Case {
    const char* code;
    int exercise;
  };
  for (const Case c : {Case{"QQ21", 33}, Case{"QQ22", 33}, Case{"QQ23", 33}, Case{"QQ21", 1}}) {
    SCOPED_TRACE(std::string(c.code) + " exercise " + std::to_string(c.exercise));
    seed(c.exercise);
    prepareRun(c.code, c.exercise, 12);
    std::vector<int> colors;
    WatchingAnswers watching([&](units::kit::AnswerMoment m, const units::kit::Answer&) {
      if (m != units::kit::AnswerMoment::GivenUp) return;
      for (int col = 0; col + 2 < 40; ++col)
        if (screen().cellAt(col, 0).ch == "答" && screen().cellAt(col + 2, 0).ch == "は")
          for (int k = col; k < 40; ++k)
            if (!screen().cellAt(k, 0).ch.empty() && screen().cellAt(k, 0).ch != " ")
              colors.push_back(screen().cellAt(k, 0).color);
    });
    readingPupil([](int, const tables::Typed&) -> tables::Typed { return std::string("99"); });
    run();
    standUp();
    ASSERT_FALSE(colors.empty()) << screen().rowText(0);
    for (const int color : colors) EXPECT_EQ(color, units::kit::kGivenUpColor);
  }
}

TEST_F(TimesTablesTimed, Qq23AsksProductsAndMissingFactorsInTurn) {
  timedRun("QQ23", 12, 1, 0);
  std::vector<std::pair<Field, std::string>> seen;
  readingPupil([&](int n, const tables::Typed&) -> tables::Typed {
    if (n <= 4) {
      const Field f = *findCursor(screen());
      seen.push_back({f, text(1, f.row, 9)});
    }
    return std::nullopt;
  });
  run();
  ASSERT_EQ(seen.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const bool product = i % 2 == 0;
    EXPECT_EQ(seen[size_t(i)].first, (Field{product ? 7 : 3, 2 + i})) << i;
    // "3x4 =" or "3x_ = 12", the field right after "x".
    const std::string& t = seen[size_t(i)].second;
    EXPECT_EQ(t.substr(1, 1), "x");
    EXPECT_EQ(t.substr(3, 2), " =") << t;
    EXPECT_EQ(std::isdigit(static_cast<unsigned char>(t[2])) != 0, product) << t;
    EXPECT_EQ(numbersIn(t).size(), 2u) << t;
  }
}

// --- QQ23's product table.

// Caption 6: a value given before says so and costs no miss; what names no factor of the line is wrong.
struct LineCase {
  const char* name;
  std::function<std::string(int N)> typed;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class ProductLine : public TimesTables, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ProductLine, AValueGivenBeforeIsNoMissWhatIsNoFactorIs) {
  prepareRun("QQ23", 21);
  int N = 0;
  std::string note;
  float missesAfterAgain = -1;
  readingPupil([&](int n, const tables::Typed& right) -> tables::Typed {
    if (n == 1) {
      N = numbersIn(text(0, 6, 8)).at(0);
      return right;
    }
    if (n == 2) return std::to_string(N);  // the first product again
    if (n == 3) {
      note = text(14, 0, 17);
      missesAfterAgain = v.MISS_COUNT;
      return GetParam().typed(N);
    }
    if (n == 4) {
      EXPECT_EQ(v.MISS_COUNT, 1);
      EXPECT_EQ(text(30, 0, 10), "もういちど");
      return kEscKey;
    }
    return std::nullopt;
  });
  run();
  EXPECT_EQ(note, "もう こたえました");
  EXPECT_EQ(missesAfterAgain, 0);
  EXPECT_EQ(soundsOf(kBuzzerMs), 1);
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ProductLine,
    ::testing::Values(LineCase{"Zero", [](int) { return "0"; }},
                      LineCase{"NoMultiple", [](int N) { return std::to_string(N == 1 ? 10 : N + 1); }},
                      LineCase{"Negative", [](int N) { return "-" + std::to_string(N); }},
                      LineCase{"NotWhole", [](int) { return ".5"; }},
                      LineCase{"TenTimes", [](int N) { return std::to_string(10 * N); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Captions 6 and 7: the completed line stands, its ninth product in the table and marked on the
// number line, before the run ends and the end screen takes the window.
TEST_F(TimesTables, TheCompletedLineStandsBeforeTheRunEnds) {
  for (const int exercise : {21, 25}) {
    SCOPED_TRACE(exercise);
    prepareRun("QQ23", exercise);
    int N = 0;
    readingPupil([&](int, const tables::Typed&) -> tables::Typed {
      N = numbersIn(text(0, 6, 8)).at(0);
      return std::nullopt;
    });
    const bool byMultiplier = exercise == 21;
    double shownAt = -1;
    w.host.onPresent = [&](const platform::Canvas& s) {
      if (shownAt >= 0 || N == 0) return;
      for (int t = 1; t <= 9; ++t) {
        const int col = byMultiplier ? 3 * N + 10 : 3 * t + 10, row = byMultiplier ? t + 1 : N + 1;
        if (s.cellAt(col + 1, row).color != 3) return;  // the ones digit of "##", in the colour found
      }
      if (s.point(140 + 4 * 9 * N, 390) != 5) return;  // the tip of the ninth product's mark
      shownAt = w.host.clock();
      w.keepScreen("tables-line-complete-" + std::to_string(exercise));
    };
    run();
    w.host.onPresent = nullptr;
    EXPECT_EQ(v.RESULT, "合");
    ASSERT_GE(shownAt, 0) << "the complete line was never shown";
    EXPECT_GE(w.host.clock() - shownAt, 1.5);
  }
}

// Level 3 hides the table's body, the cover reaching the window's right edge; the values found
// are written onto the cover in colour 3.
TEST_F(TimesTables, AtLevelThreeTheValuesFoundAppearOnTheHiddenTable) {
  prepareRun("QQ23", 23);
  bool hidden = false;
  readingPupil([&](int n, const tables::Typed&) -> tables::Typed {
    if (n == 1)
      hidden = pixel(400, 200) == 1 && pixel(224, 68) == 1 && pixel(639, 358) == 1 && screen().cellAt(20, 5).ch.empty();
    return std::nullopt;
  });
  run();
  EXPECT_TRUE(hidden);
  EXPECT_EQ(v.RESULT, "合");
  const int N = numbersIn(text(0, 6, 8)).at(0);
  for (int t = 1; t <= 9; ++t) {
    EXPECT_EQ(numberAt(screen(), 3 * N + 10, t + 1, 2), N * t);
    EXPECT_EQ(screen().cellAt(3 * N + 11, t + 1).color, 3);
  }
}

// Caption 7 completes one line, then the run ends: one question under "1/4".
TEST_F(TimesTables, TheLineOfAMultiplicandIsOneQuestionUnderItsCount) {
  prepareRun("QQ23", 28);
  readingPupil();
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(pupil.fieldsSeen, 9);
  EXPECT_EQ(text(1, 0, 7), "[28]1/4");
}

// Caption 8: the same expression twice is said to be given, at no cost.
TEST_F(TimesTables, AnExpressionGivenTwiceIsNoMiss) {
  for (int s = 1; s <= 10; ++s) {
    seed(s);
    prepareRun("QQ23", 29);
    std::string first, note;
    bool repeated = false;
    readingPupil([&](int n, const tables::Typed& right) -> tables::Typed {
      if (n == 1) first = right.value_or("");
      if (n == 2 && text(2, 7, 1) == "_") {  // a second expression is asked
        repeated = true;
        return first;
      }
      if (n == 3) note = text(8, 0, 17);
      return std::nullopt;
    });
    run();
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(soundsOf(kBuzzerMs), 0);
    if (repeated) {
      EXPECT_EQ(note, "もう こたえました");
      return;
    }
    pupil.fieldsSeen = 0;
  }
  FAIL() << "no product of two expressions";
}

}  // namespace
}  // namespace sora::test
