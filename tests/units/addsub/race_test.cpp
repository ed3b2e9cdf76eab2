// The race track: the car moves with the right answers, given-up questions only cost time, and the
// race is passed when the right answers reach its count, the answer being typed as its 120 seconds
// run out included.
#include "support/unit_harness.h"
#include "units/addsub/readers.h"
#include "units/registry.h"

namespace sora::test {
namespace {

using readers::Read;

// The units whose exercise 25 is a race by everyone (pupil 77): the question whose right answer
// completes the race, and the row of that question's last field (the sum or difference; 0: its only
// one).
struct RaceUnit {
  const char* code;
  void (*title)();
  Read read;
  int lastQuestion;
  int lastRow;
};
const RaceUnit kRaceUnits[] = {
    {"KA11", units::KA11T, readers::ka11, 10, 0},
    {"GEN11", units::GEN11T, readers::gen11, 10, 0},
    {"KAGEN1", units::KAGEN1T, readers::kagen1, 7, 0},
    {"KA12", units::KA12T, readers::ka12, 3, 2},
    {"GEN12", units::GEN12T, readers::gen12, 4, 5},
};

// The question number shown in the header "[n]q/Q".
// The left edge of what is drawn on the track (the car), left of the finish pole.
int carLeftEdge(const platform::Canvas& s) {
  for (int x = 10; x < 555; ++x)
    for (int y = 345; y < 400; ++y)
      if (s.point(x, y) != 0) return x;
  return -1;
}

class Race : public UnitTest {
protected:
  // A pupil on the track: `plan(q, try)` says how he answers try 1, 2, 3 of question q — right,
  // wrong, or right after waiting some seconds.
  struct Move {
    bool right = true;
    double waitFirst = 0;
  };
  Pupil onTrack(Read read, std::function<Move(int q, int tryNo)> plan) {
    Pupil p;
    p.answer = [this, read, plan, lastQ = 0, tryNo = 0](const platform::Canvas& s,
                                                         Field f) mutable -> std::optional<Typed> {
      const int q = headerQuestion(s);
      tryNo = q == lastQ ? tryNo + 1 : 1;
      lastQ = q;
      const Move m = plan(q, tryNo);
      if (m.waitFirst > 0) w.host.after(m.waitFirst);
      const int right = read(s, f).value_or(99);
      return std::to_string(m.right ? right : right + 1);
    };
    return p;
  }
};

TEST_F(Race, EachRightAnswerMovesTheCarItsShareOfTheWayAndTheGoalPasses) {
  units::KA11T();
  prepareRun("KA11", 25);  // a race of 10
  std::vector<int> edges;
  Pupil pupil = onTrack(readers::ka11, [](int, int) { return Move{}; });
  pupil.onField = [&](int) { edges.push_back(carLeftEdge(w.screen())); };
  seat(pupil);
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(v.RUN_MODE, "CAR");
  ASSERT_EQ(edges.size(), 10u);
  for (size_t k = 1; k < edges.size(); ++k) EXPECT_EQ(edges[k] - edges[k - 1], 48) << k;
  EXPECT_EQ(carLeftEdge(w.screen()) - edges[0], 48 * 10) << "the car's left edge at x 500";
}

TEST_F(Race, GivenUpQuestionsOnlyCostTime) {
  units::KA11T();
  prepareRun("KA11", 25);
  int carMoves = 0, lastEdge = -1;
  Pupil pupil = onTrack(readers::ka11, [](int q, int) { return Move{q != 3 && q != 6}; });
  pupil.onField = [&](int) {
    const int edge = carLeftEdge(w.screen());
    carMoves += lastEdge >= 0 && edge != lastEdge;
    lastEdge = edge;
  };
  seat(pupil);
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(headerQuestion(w.screen()), 12) << "two questions given up: twelve asked";
  EXPECT_EQ(pupil.messages.size(), 2u) << "the answer shown for each given-up question";
  EXPECT_EQ(carMoves + 1, 10) << "the car moved for the ten right answers only";
}

// Two questions given up, seven right, and the tenth question answered right after the bar has run
// out: the question number has reached the race count, the right answers have not.
TEST_F(Race, GivenUpQuestionsAndALateAnswerDoNotPassALostRace) {
  units::KA11T();
  prepareRun("KA11", 25);
  Pupil pupil = onTrack(readers::ka11, [](int q, int) {
    if (q <= 2) return Move{false};
    return Move{true, q == 10 ? 130.0 : 0.0};
  });
  seat(pupil);
  run();
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.RUN_MODE, "終");
}

// Every answer right, the last one typed while the bar runs out: it still counts, and the race is
// passed though the bar has ended it.
TEST_F(Race, TheAnswerBeingTypedWhenTheBarRunsOutStillCounts) {
  for (const RaceUnit& c : kRaceUnits) {
    c.title();
    prepareRun(c.code, 25, 77);
    bool waited = false;
    Pupil pupil = onTrack(c.read, [&](int q, int) {
      // In the stepped units the question's first step is answered late, the rest at once.
      const bool late = q == c.lastQuestion && !waited;
      waited = waited || late;
      return Move{true, late ? 125.0 : 0.0};
    });
    seat(pupil);
    run();
    EXPECT_EQ(v.RESULT, "合") << c.code;
    EXPECT_EQ(v.RUN_MODE, "終") << c.code;
    EXPECT_EQ(v.NEXT_ACTION, "") << c.code;
  }
}

// The last right answer comes in the race's last second: the chime (and GEN12's pause) after it
// end past the 120 seconds, but the answer itself came in time, and the race is passed.
TEST_F(Race, ARightAnswerInTheLastSecondPassesThoughItsChimeEndsLater) {
  for (const RaceUnit& c : kRaceUnits) {
    c.title();
    prepareRun(c.code, 25, 77);
    Pupil pupil;
    pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
      const bool last =
          headerQuestion(s) == c.lastQuestion && (c.lastRow == 0 || f.row == c.lastRow);
      // Into the last second that the bar still counts as in time (120 seconds elapsed).
      if (last && w.host.clock() < v.START_TIME + 120.6) return std::nullopt;
      return readers::typedFor(c.read(s, f));
    };
    seat(pupil);
    run();
    EXPECT_EQ(v.RESULT, "合") << c.code;
    EXPECT_EQ(v.RUN_MODE, "CAR") << c.code;
    EXPECT_GT(shared::wholeSeconds() - v.START_TIME, 120) << c.code << ": it ended after the bar";
  }
}

TEST_F(Race, TheTimeLimitDoesNotStopTheRace) {
  units::GEN11T();
  prepareRun("GEN11", 25);
  v.TIME_LIMIT = 5;
  Pupil pupil = onTrack(readers::gen11, [](int, int) { return Move{true, 1.0}; });
  seat(pupil);
  run();
  EXPECT_EQ(pupil.fieldsSeen, 10) << "the whole race is run";
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "END9") << "which the shell reads first";
}

TEST_F(Race, InGen12AGivenUpQuestionIsAskedAgainUnderItsNumber) {
  units::GEN12T();
  prepareRun("GEN12", 25);
  std::vector<int> numbers;
  Pupil pupil = onTrack(readers::gen12, [](int, int) { return Move{}; });
  pupil.onField = [&](int) { numbers.push_back(headerQuestion(w.screen())); };
  seat(pupil);
  pupil.answer = [inner = pupil.answer, given = 0](const platform::Canvas& s,
                                                   Field f) mutable -> std::optional<Typed> {
    if (headerQuestion(s) == 2 && given < 3) {
      ++given;
      return std::string("0");
    }
    return inner(s, f);
  };
  run();
  EXPECT_EQ(v.RESULT, "合");
  const auto twos = std::count(numbers.begin(), numbers.end(), 2);
  EXPECT_GT(twos, 3) << "three tries given up under number 2, then the question again";
  EXPECT_EQ(numbers.back(), 4) << "the race of four ends at number 4";
}

}  // namespace
}  // namespace sora::test
