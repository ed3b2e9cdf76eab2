// The steps that the runs of the first-grade units share: the tables of two-character numbers, the
// exercise taken apart, the pupil's tries at a field, and the mixed pairs of the timed run.
#include "addsub_fixture.h"
#include "units/addsub/drill_run.h"

namespace sora::test {
namespace {

using units::addsub::DrillRun;
using units::addsub::MixedPairs;
using units::addsub::TrackLook;
using units::addsub::countField;

TEST(TableEntries, EachEntryIsTwoCharactersAndOutsideTheTableIsZero) {
  // Read two characters at a time the table is " 5", " 6", "10", "12", " 7". Entries count from 1,
  // so entry 3 is the fifth and sixth characters, "10", and entry 6 would start past the end.
  constexpr std::string_view table = " 5 61012 7";
  EXPECT_EQ(countField(table, 1), 5);
  EXPECT_EQ(countField(table, 3), 10);
  EXPECT_EQ(countField(table, 5), 7);
  EXPECT_EQ(countField(table, 6), 0);
  EXPECT_EQ(countField(table, 0), 0);
  EXPECT_EQ(countField(table, -1), 0);
  EXPECT_EQ(countField(" 5 6 ", 3), 0);  // half an entry
}

// Ignores its argument, so a Q of 4 shows that the count came from this function, and a Q of 99
// that it came from begin's second argument.
int fourQuestions(int) { return 4; }

class SharedRun : public AddSubTest {};

TEST_F(SharedRun, TheExerciseNumberGivesIndexLevelAndTheRunsKind) {
  DrillRun run;
  v.RUN_MODE = "CAR";
  v.EXERCISE_NO = 26;
  run.begin(fourQuestions, 99, TrackLook{});
  EXPECT_EQ(run.E, 2);
  EXPECT_EQ(run.L, 2);
  EXPECT_EQ(run.caption(), 7);
  EXPECT_EQ(run.Q, 4);
  EXPECT_TRUE(run.onTrack());
  EXPECT_FALSE(run.timedRun());
  EXPECT_EQ(run.track.raceCount(), 4);
  EXPECT_EQ(v.RUN_MODE, "");

  // RUN_MODE is not set again: the first begin is expected to have emptied it, so this run starts
  // without "CAR" and differs by its exercise number too.
  DrillRun timed;
  v.EXERCISE_NO = 33;
  timed.begin(fourQuestions, 99, TrackLook{});
  EXPECT_TRUE(timed.timedRun());
  EXPECT_EQ(timed.Q, 99);
  EXPECT_EQ(v.TIME_LIMIT, 60);
  EXPECT_EQ(timed.L, 1);
}

// Lives outside the fixture because countCue captures nothing. It keeps its value from one test to
// the next, so the constructor of Tries sets it back to 0.
int cues = 0;
void countCue() { ++cues; }

class Tries : public AddSubTest {
protected:
  Tries() {
    cues = 0;
    // The answer 7 is asked for at column 10, row 3; the tests below check the place through the
    // field the pupil is given.
    run.field.expect(7, 10, 3);
  }
  DrillRun::Outcome ask() {
    return run.askUntilRightOrGivenUp([this](double typed) { drawn.push_back(typed); }, countCue);
  }
  DrillRun run;
  std::vector<double> drawn;
};

TEST_F(Tries, ARightAnswerAfterAMissSoundsTheCue) {
  Pupil pupil;
  // The pupil types 5 while no miss is counted and 7 afterwards. Both tries reach the drawing
  // callback, but the cue is expected once, for the right one.
  pupil.answer = [this](const platform::Canvas&, Field f) -> std::optional<std::string> {
    EXPECT_EQ(f.col, 10);
    EXPECT_EQ(f.row, 3);
    return v.MISS_COUNT == 0 ? "5" : "7";
  };
  seat(pupil);
  EXPECT_EQ(ask(), DrillRun::Outcome::Right);
  EXPECT_EQ(drawn, (std::vector<double>{5, 7}));
  EXPECT_EQ(cues, 1);
  EXPECT_EQ(v.MISS_COUNT, 1);
}

TEST_F(Tries, TheThirdMissGivesTheQuestionUpWithItsAnswerShown) {
  Pupil pupil;
  pupil.answer = [](const platform::Canvas&, Field) -> std::optional<std::string> { return "1"; };
  seat(pupil);
  EXPECT_EQ(ask(), DrillRun::Outcome::GivenUp);
  EXPECT_EQ(drawn.size(), 3u);
  EXPECT_EQ(cues, 0);
  EXPECT_EQ(v.RESULT, "不");
  // back() on an empty vector is undefined, so the test stops here when no message was shown.
  ASSERT_FALSE(pupil.messages.empty());
  EXPECT_NE(pupil.messages.back().find("答は 7"), std::string::npos);
}

TEST_F(Tries, EscBreaksTheRunOff) {
  Pupil pupil;
  pupil.answer = [](const platform::Canvas&, Field) -> std::optional<std::string> {
    return kEscKey;
  };
  seat(pupil);
  EXPECT_EQ(ask(), DrillRun::Outcome::BrokenOff);
  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
}

// Two fresh platforms at the same clock second draw the same mixed order.
TEST(MixedPairsOrder, TheQuestionsAskThePairsInTheOrderOfMixedPlaces) {
  const auto pairs = units::addsub::pairsSummingToTen();
  std::vector<int> places;
  {
    // The inner block ends the first World before the second is built; places is declared outside
    // it so that the order outlives that world.
    World first;
    first.host.setClock(36000);
    places = units::addsub::mixedPlaces(int(pairs.size()), 1);
  }
  World second;
  second.host.setClock(36000);
  const MixedPairs mixed(pairs, 1);
  for (int k = 0; k < int(pairs.size()); ++k)
    EXPECT_EQ(mixed.question(k), pairs[size_t(places[size_t(k)])]) << "question " << k;
}

}  // namespace
}  // namespace sora::test
