// TOKEI3, time spans and clock times: a pupil who reads the questions and sets the hands, the
// quantities and spans of the exercises, the stopwatch, the hints as an earlier unit left them.
#include <set>
#include <string>
#include <vector>

#include "measurement_pupil.h"
#include "support/answer_pupil.h"
#include "units/measurement/Tokei3.h"

namespace sora::test {
namespace {

namespace clock = units::clock;
using units::tokei3::Span;
using units::tokei3::spanOf;

// A start time as the question writes it (" 8 時 20分の").
int startShown(const platform::Canvas& s) {
  const std::vector<int> n = numbersIn(s.textAt(1, 2, 16));
  return 60 * n.at(0) + (n.size() > 1 ? n[1] : 0);
}

// The span after or before it (" 2時間 30分後に", " 40 分前は", " 2 時後は"), signed.
int spanShown(const std::string& text) {
  const std::vector<int> n = numbersIn(text);
  const bool hours = has(text, "時");
  const int minutes = hours ? 60 * n.at(0) + (n.size() > 1 ? n[1] : 0) : n.at(0);
  return has(text, "前") ? -minutes : minutes;
}

class Tokei3Test : public MeasurementTest {
protected:
  // A pupil who reads each question's text; `off` puts every answer that far off.
  void readingPupil(int caption, int off = 0) {
    typed = [this, caption, off](Field f) -> std::optional<std::string> {
      return std::to_string(answerAt(caption, f) + off);
    };
    setting = [this, off] {
      const int start = startShown(screen());
      return settingKeys(start, start + spanShown(text(0, 4, 20)) + off, 1, 15);
    };
  }

  int answerAt(int caption, Field f) {
    const std::vector<int> n = numbersIn(text(1, 2, 20));
    const bool second = f.row == 7 || f.row == 8;
    switch (caption) {
      case 1: {
        const std::string asked = text(0, 2, 14);
        return numbersIn(asked).at(0) + (has(asked, "ごご") ? 12 : 0);
      }
      case 2:
      case 4: return 60 * n.at(0) + (n.size() > 1 ? n[1] : 0);
      case 3:
      case 5: return second ? n.at(0) % 60 : n.at(0) / 60;
      default: {
        const int target = startShown(screen()) + spanShown(text(1, 4, 16));
        return second ? target % 60 : target / 60;
      }
    }
  }

  void runExercise(int exercise) { runByPupil("TOKEI3", exercise); }
};

TEST_F(Tokei3Test, APupilWhoReadsTheQuestionsPassesEveryExercise) {
  for (int exercise = 1; exercise <= 32; ++exercise) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    const int caption = (exercise - 1) / 4 + 1;
    seed(exercise * 5);
    readingPupil(caption);
    const int buzzers = soundsOf(kBuzzerMs);
    runExercise(exercise);
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(v.NEXT_ACTION, "");
    EXPECT_EQ(soundsOf(kBuzzerMs), buzzers);
    const int questions = units::tokei3::questionCount(exercise);
    if (caption == 6 || caption == 7)
      EXPECT_EQ(settingsMade, questions);
    else
      EXPECT_GE(fieldsAnswered, questions);
  }
}

TEST_F(Tokei3Test, APassIsBookedAsThePassOfItsExercise) {
  seed(2);
  readingPupil(7);
  runExercise(28);
  ASSERT_EQ(v.RESULT, "合");
  expectPassBooked("TOKEI3", 28);
}

TEST_F(Tokei3Test, APupilWhoIsAlwaysOffFailsEveryCaption) {
  for (int caption = 1; caption <= 8; ++caption) {
    SCOPED_TRACE("caption " + std::to_string(caption));
    seed(caption + 80);
    forgetRowZero();
    readingPupil(caption, 1);
    const int buzzers = soundsOf(kBuzzerMs);
    runExercise(exerciseOf(caption, 4 - caption % 4));
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(v.NEXT_ACTION, "");
    EXPECT_EQ(soundsOf(kBuzzerMs), buzzers + 3);
    EXPECT_TRUE(sawInRowZero("答は"));
    expectFailBooked("TOKEI3");
  }
}

// The unit leaves HINT_MODE alone: after a unit that left 1, "もう いちど" and " まちがい ".
TEST_F(Tokei3Test, HintsFollowTheModeAnEarlierUnitLeft) {
  v.HINT_MODE = 1;
  seed(3);
  readingPupil(6, 1);
  runExercise(21);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.HINT_MODE, 1);
  EXPECT_TRUE(sawInRowZero("もう"));
  EXPECT_TRUE(sawInRowZero("まちがい"));
  EXPECT_FALSE(sawInRowZero("答は"));
}

// A setting given up shows the right time on the clock, in the give-up's colour, where the pupil's
// hands stood (a quarter of an hour off through all three tries): "答は" and the clock agree, and
// the start time's hands stay.
TEST_F(Tokei3Test, ASettingGivenUpShowsTheRightTimeInPlaceOfThePupils) {
  for (int exercise : {21, 23, 26, 27}) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(exercise);
    int start = -1, right = -1, wrong = -1;
    setting = [&] {
      if (wrong >= 0) return kEnter;  // the hands stay where they were set
      start = startShown(screen());
      right = start + spanShown(text(0, 4, 20));
      wrong = right + (right < 600 ? 15 : -15);
      return settingKeys(start, wrong, 1, 15);
    };
    bool looked = false;
    atGiveUp([&](const platform::Canvas& s) {
      looked = true;
      expectRightTimeGivenUp(s, right, wrong, start, clock::kLongHand);
      w.keepScreen("tokei3-given-up-" + std::to_string(exercise));
    });
    runExercise(exercise);
    EXPECT_TRUE(looked);
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_TRUE(answerShown(std::to_string(right)));
  }
}

TEST_F(Tokei3Test, EscInAFieldAndWhileSettingBreakTheRunOff) {
  for (int exercise : {5, 25}) {
    seed(4);
    typed = [](Field) -> std::optional<std::string> { return kEscKey; };
    setting = [] { return kDown + kEscKey; };
    runExercise(exercise);
    EXPECT_EQ(v.NEXT_ACTION, kEscKey) << exercise;
    EXPECT_EQ(v.RESULT, "合") << exercise;
    expectFailBooked("TOKEI3");
  }
}

// Three misses over the minutes and the seconds of one question end the run; a whole number of
// minutes asks only the minutes.
TEST_F(Tokei3Test, StepsOfCaptionThree) {
  seed(6);
  readingPupil(3);
  runExercise(9);  // level 1: whole minutes
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(fieldsAnswered, units::tokei3::questionCount(9));

  seed(6);
  int tries = 0;
  typed = [&](Field f) -> std::optional<std::string> {
    ++tries;
    const int right = answerAt(3, f);
    return std::to_string(f.row == 5 && tries == 1 ? right + 1 : f.row == 5 ? right : right + 1);
  };
  runExercise(10);  // level 2: every question has 30 seconds
  EXPECT_EQ(tries, 4);
  EXPECT_EQ(v.RESULT, "不");
}

// 1 minute 50 seconds: the minutes hand stands at 1 + 50 \ 24 = 3, past the sector's start.
TEST_F(Tokei3Test, TheStopwatchShowsSecondsAndTheSweptMinutes) {
  bool seen110 = false;
  for (int s = 1; s <= 60 && !seen110; ++s) {
    seed(s);
    typed = [&](Field f) -> std::optional<std::string> {
      const std::vector<int> n = numbersIn(text(1, 2, 20));
      const int m = n.at(0), sec = n.size() > 1 ? n[1] : 0;
      const auto minutesEnd = clock::handEnd(clock::kCentre, m + sec / 24, clock::kLongHand);
      const auto secondsEnd = clock::handEnd(clock::kCentre, sec, clock::kLongHand);
      EXPECT_EQ(pixel(minutesEnd.x(), minutesEnd.y()), clock::kMinuteColor);
      if (sec != m + sec / 24)
        EXPECT_EQ(pixel(secondsEnd.x(), secondsEnd.y()), clock::kSecondsColor);
      if (m == 1 && sec == 50) {
        seen110 = true;
        w.keepScreen("measurement_tokei3_stopwatch");
      }
      return std::to_string(answerAt(2, f));
    };
    runExercise(7);  // level 3: whole tens of seconds
  }
  EXPECT_TRUE(seen110);
}

// --- What the exercises ask.

TEST(Tokei3Questions, AmountsByLevel) {
  for (int a = 1; a <= 9; ++a)
    for (int c = 1; c <= 9; ++c) {
      EXPECT_EQ(units::tokei3::amountOf(1, a, c).part, 0);
      EXPECT_EQ(units::tokei3::amountOf(2, a, c).part, 30);
      EXPECT_EQ(units::tokei3::amountOf(3, a, c).part, 10 * (a % 6));
      EXPECT_EQ(units::tokei3::amountOf(4, a, c).part, a * c % 60);
      EXPECT_EQ(units::tokei3::amountOf(4, a, c).whole, a % 5 + 1);
    }
}

TEST(Tokei3Questions, DayHoursAroundNoonAndMidnight) {
  struct Case {
    double x;
    int hour24;
    bool morning;
  };
  const Case cases[] = {{719.6, 12, true},
                        {720.2, 12, false},
                        {779.4, 12, false},
                        {1439.6, 24, false},
                        {59.4, 0, true}};
  for (const Case& c : cases) {
    const auto d = units::tokei3::dayHourOf((c.x - 10) / 1439);
    EXPECT_EQ(d.hour24, c.hour24) << c.x;
    EXPECT_EQ(d.morning, c.morning) << c.x;
  }
}

// A start whose time after or before would leave the day is drawn again.
TEST(Tokei3Questions, TimesToSetLieInsideTheDay) {
  int drawn = 0;
  const auto scripted = draws({0.9999, 0.1});
  const Span s = spanOf(21, 3, 1, [&] {  // caption 6, level 1: 4 hours later
    ++drawn;
    return scripted();
  });
  EXPECT_EQ(s.span, 240);
  EXPECT_EQ(s.start, 220);
  EXPECT_EQ(s.target, 460);
  EXPECT_EQ(drawn, 2);

  rt::Rng rng(77);
  for (int exercise = 21; exercise <= 28; ++exercise)
    for (int b = 1; b <= 9; ++b)
      for (int c = 1; c <= 9; ++c)
        for (int i = 0; i < 20; ++i) {
          const Span t = spanOf(exercise, b, c, [&rng] { return rng.rnd(); });
          EXPECT_GE(t.target, 0);
          EXPECT_LE(t.target, 1440);
          EXPECT_GE(t.start, 100);
          EXPECT_LE(t.start, 1310);
          EXPECT_EQ(t.later, exercise <= 24);
        }
}

TEST(Tokei3Questions, CaptionEightAtLevelTwoMayEndOnTheFullHour) {
  const Span s = spanOf(30, 3, 1, [] { return 0.0; });
  EXPECT_EQ(s.start, 500);
  EXPECT_EQ(s.span, 40);
  EXPECT_EQ(s.target, 540);
  EXPECT_EQ(spanOf(29, 3, 1, [] { return 0.0; }).target, 740);  // level 1: 4 hours later
  EXPECT_EQ(spanOf(32, 3, 1, [] { return 0.0; }).target, 460);  // level 4: 40 minutes before
}

TEST(Tokei3Questions, TheHandsAreSetWithinTheDay) {
  using units::clock::handKey;
  using units::kit::KeyAct;
  using units::tokei3::kHandSteps;
  EXPECT_EQ(handKey(1440, kRight, kHandSteps).act, KeyAct::None);
  EXPECT_EQ(handKey(1440, kDown, kHandSteps).act, KeyAct::None);
  EXPECT_EQ(handKey(1425, kDown, kHandSteps).state, 1440);
  EXPECT_EQ(handKey(0, kLeft, kHandSteps).act, KeyAct::None);
  EXPECT_EQ(handKey(14, kUp, kHandSteps).act, KeyAct::None);
  EXPECT_EQ(handKey(15, kUp, kHandSteps).state, 0);
}

TEST(Tokei3Questions, QuestionAndStepCounts) {
  const int counts[] = {6, 7, 8, 9, 6, 7, 8, 9, 3, 5, 6, 7, 6, 7, 8, 9,
                        3, 5, 6, 7, 3, 5, 6, 7, 2, 3, 3, 4, 4, 4, 5, 5};
  for (int n = 1; n <= 32; ++n) {
    EXPECT_EQ(units::tokei3::questionCount(n), counts[n - 1]) << n;
    const int caption = (n - 1) / 4 + 1;
    EXPECT_EQ(units::tokei3::stepCount(n), caption == 3 || caption == 5 || caption == 8 ? 2 : 1)
        << n;
  }
}

}  // namespace
}  // namespace sora::test
