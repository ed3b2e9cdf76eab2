// TOKEI1, the clock of grade 1: a pupil who reads the hands and sets them, the times of the
// exercises, the hand keys and their limits, the strip's labels and markers.
#include <set>
#include <string>
#include <vector>

#include "measurement_pupil.h"
#include "support/answer_pupil.h"
#include "units/measurement/Tokei1.h"

namespace sora::test {
namespace {

using units::kit::KeyAct;
using units::tokei1::kHandSteps;

// The hour asked in the setting prompt ("で 3じはんに"), as minutes from 0:00.
int askedSetting(const platform::Canvas& s) {
  const std::string asked = s.textAt(4, 2, 16);
  return 60 * numbersIn(asked).at(0) + (asked.find("はん") != std::string::npos ? 30 : 0);
}

class Tokei1Test : public MeasurementTest {
protected:
  // A pupil who reads the clock: the hour at the hour field (10,3), the minutes at (8,7); and who
  // sets the hands to the time asked. `off` puts every answer that far off (hours, minutes, or
  // five-minute steps).
  void readingPupil(int off = 0) {
    typed = [this, off](Field f) -> std::optional<std::string> {
      const TimeSeen t = timeOnClock(screen());
      return std::to_string((f == Field{10, 3} ? t.hour : t.minutes) + off);
    };
    setting = [this, off] { return settingKeys(0, askedSetting(screen()) + 5 * off, 5, 5); };
  }
  void runExercise(int exercise) { runByPupil("TOKEI1", exercise); }
};

// Every typed answer draws its marker on the strip, and the markers of a question's tries stay with
// the clock until the next question's screen: through its give-up too.
TEST_F(Tokei1Test, TheMarkersOfAQuestionsTriesStandThroughItsGiveUp) {
  expectTriesRecords(w, {{exerciseOf(1, 2), 1}, {exerciseOf(2, 3), 1}, {exerciseOf(4, 1), 2}, {exerciseOf(6, 3), 1}},
                     [this](int exercise) {
                       prepareRun("TOKEI1", exercise);
                       run();
                     });
}

TEST_F(Tokei1Test, APupilWhoReadsTheClockPassesEveryExercise) {
  for (int exercise = 1; exercise <= 32; ++exercise) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(exercise);
    readingPupil();
    const int buzzers = soundsOf(kBuzzerMs);
    runExercise(exercise);
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(v.NEXT_ACTION, "");
    EXPECT_EQ(soundsOf(kBuzzerMs), buzzers);
    const int questions = units::tokei1::questionCount(exercise);
    if (exercise >= 25) {
      EXPECT_EQ(settingsMade, questions);
    } else if (exercise <= 12 || exercise >= 21) {
      EXPECT_GE(fieldsAnswered, questions);  // caption 6 asks the minutes of its half hours
    } else {
      EXPECT_EQ(fieldsAnswered, 2 * questions);
    }
  }
}

TEST_F(Tokei1Test, APassIsBookedAsThePassOfItsExercise) {
  for (int exercise : {7, 30}) {
    seed(exercise);
    readingPupil();
    runExercise(exercise);
    ASSERT_EQ(v.RESULT, "合");
    expectPassBooked("TOKEI1", exercise);
  }
}

// Three wrong tries end the run with " まちがい" and no answer shown, in every caption.
TEST_F(Tokei1Test, APupilWhoIsAlwaysOffFailsEveryCaption) {
  for (int caption = 1; caption <= 8; ++caption) {
    SCOPED_TRACE("caption " + std::to_string(caption));
    const int exercise = exerciseOf(caption, 4 - caption % 4);
    seed(caption + 40);
    forgetRowZero();
    readingPupil(1);
    const int buzzers = soundsOf(kBuzzerMs);
    runExercise(exercise);
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(v.NEXT_ACTION, "");
    EXPECT_EQ(soundsOf(kBuzzerMs), buzzers + 3);
    EXPECT_TRUE(sawInRowZero("まちがい"));
    EXPECT_FALSE(sawInRowZero("答は"));
    EXPECT_EQ(text(1, 0, 10).find("[" + std::to_string(exercise) + "]1/"), 0u);
    expectFailBooked("TOKEI1");
  }
}

// The give-up text stands alone in the message area: the last hint ("大きい" after 9 o'clock, "小さい"
// after a clock left at 0:00) is gone from under it, so the cell of its leading blank is empty.
TEST_F(Tokei1Test, TheGiveUpTextReplacesTheLastHint) {
  struct Case {
    int exercise;
    std::string hint;
  };
  for (const Case& c : {Case{1, "大きい"}, Case{30, "小さい"}}) {
    SCOPED_TRACE("exercise " + std::to_string(c.exercise));
    std::vector<std::string> shown;  // the message area each time it changed
    int inkBeforeGiveUpText = -1;    // in cell (30,0) when " まちがい" was first shown
    watching = [&](const platform::Canvas& s) {
      const std::string area = s.textAt(30, 0, 10);
      if (!shown.empty() && shown.back() == area) return;
      shown.push_back(area);
      if (has(area, "まちがい") && inkBeforeGiveUpText < 0)
        inkBeforeGiveUpText = inkIn(480, 0, 16, 33, [](int color) { return color != 0; });
    };
    seed(c.exercise);
    typed = [](Field) { return std::optional<std::string>("9"); };
    setting = [] { return kEnter; };
    runExercise(c.exercise);
    EXPECT_EQ(v.RESULT, "不");
    const auto givenUp = std::find_if(shown.begin(), shown.end(),
                                      [](const std::string& area) { return has(area, "まちがい"); });
    ASSERT_NE(givenUp, shown.end());
    ASSERT_NE(givenUp, shown.begin());
    EXPECT_EQ(rt::trim(*std::prev(givenUp)), c.hint) << "the hint of the third miss";
    EXPECT_EQ(*givenUp, " まちがい ");
    EXPECT_EQ(inkBeforeGiveUpText, 0);
  }
}

// The misses of the hour and the minutes count together: two on the hour, one on the minutes.
TEST_F(Tokei1Test, ThreeMissesOverBothStepsEndTheRun) {
  seed(3);
  int tries = 0;
  typed = [&](Field f) -> std::optional<std::string> {
    const TimeSeen t = timeOnClock(screen());
    ++tries;
    if (f == Field{10, 3}) return std::to_string(tries <= 2 ? t.hour + 1 : t.hour);
    return "0";
  };
  runExercise(13);  // 3:30 first
  EXPECT_EQ(tries, 4);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(text(30, 0, 10), std::string(10, ' '));
}

// Caption 6 mixes whole and half hours: a whole hour asks only the hour.
TEST_F(Tokei1Test, AWholeHourEndsAfterTheHourStep) {
  for (int s = 1; s <= 4; ++s) {
    seed(s);
    readingPupil();
    const auto read = typed;
    int halfHours = 0, hours = 0;
    typed = [&](Field f) {
      if (f == Field{10, 3}) {
        ++hours;
        halfHours += timeOnClock(screen()).minutes == 30;
      }
      return read(f);
    };
    runExercise(24);
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(hours, units::tokei1::questionCount(24));
    EXPECT_EQ(fieldsAnswered, hours + halfHours) << "seed " << s;
  }
}

// The unit leaves HINT_MODE as the unit before left it: with 1, "もういちど".
TEST_F(Tokei1Test, HintsFollowTheModeAnEarlierUnitLeft) {
  v.HINT_MODE = 1;
  seed(9);
  readingPupil(1);
  runExercise(29);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.HINT_MODE, 1);
  EXPECT_TRUE(sawInRowZero("もういちど"));
  EXPECT_FALSE(sawInRowZero("大きい"));
}

// No clock is watched while the hands are set: a question begun is answered, and the time limit
// ends the run only at the next one.
TEST_F(Tokei1Test, TheTimeLimitWaitsWhileTheHandsAreSet) {
  seed(10);
  readingPupil();
  runSlowly("TOKEI1", 25, 20);
  EXPECT_EQ(settingsMade, 1);
  EXPECT_EQ(soundsOf(kChimeMs), 1);
  EXPECT_EQ(v.NEXT_ACTION, "END9");
}

TEST_F(Tokei1Test, EscInAFieldBreaksTheRunOffAndLeavesItsMarkerAtZero) {
  seed(4);
  typed = [](Field) -> std::optional<std::string> { return kEscKey; };
  runExercise(1);
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(pixel(8, 350), 11);  // the filled marker of the first try, pointing at 0
  expectFailBooked("TOKEI1");
}

TEST_F(Tokei1Test, EscWhileSettingTheHandsBreaksTheRunOff) {
  seed(5);
  setting = [] { return repeated(kRight, 6) + kEscKey; };
  runExercise(26);
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(handOf(screen(), 9).direction, 30);  // 0:30
  EXPECT_EQ(pixel(32, 350), 11);                  // the try's marker at half an hour
  expectFailBooked("TOKEI1");
}

// --- What the exercises ask.

std::vector<int> timesOf(int exercise, int a = 1, int b = 1, int c = 1) {
  const int count = units::tokei1::questionCount(exercise);
  std::vector<int> times;
  for (int q = 1; q <= count; ++q)
    times.push_back(units::tokei1::timeOf(exercise, q, count, a, b, c, false));
  return times;
}

std::vector<int> hours(std::vector<int> list) {
  for (int& t : list) t /= 60;
  return list;
}

TEST(Tokei1Times, CaptionsOneTwoAndFourCountUpOrDownFromTheirOffsets) {
  EXPECT_EQ(hours(timesOf(1)), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(hours(timesOf(4)), (std::vector<int>{6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(hours(timesOf(5)), (std::vector<int>{11, 10, 9, 8, 7, 6}));
  EXPECT_EQ(hours(timesOf(8)), (std::vector<int>{6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(timesOf(13), (std::vector<int>{210, 270, 330, 390}));
  EXPECT_EQ(hours(timesOf(14)), (std::vector<int>{6, 7, 8, 9, 10}));
  EXPECT_EQ(hours(timesOf(15)), (std::vector<int>{10, 9, 8, 7, 6}));
  EXPECT_EQ(hours(timesOf(16)), (std::vector<int>{6, 5, 4, 3, 2, 1}));
}

TEST(Tokei1Times, TheOrdersGiveTwoToElevenAndTheSettingsOneToEleven) {
  using units::tokei1::timeOf;
  std::set<int> caption7, caption8;
  for (int a = 1; a <= 10; ++a) {
    EXPECT_EQ(timeOf(9, 1, 6, a, 1, 1, false), 60 * (a + 1));
    EXPECT_EQ(timeOf(17, 1, 3, a, 1, 1, false), 60 * (a + 1) + 30);
    EXPECT_EQ(timeOf(21, 1, 4, a, 1, 1, true), 60 * (a + 1) + 30);
    EXPECT_EQ(timeOf(21, 1, 4, a, 1, 1, false), 60 * (a + 1));
    for (int b = 1; b <= 10; ++b)
      for (int c = 1; c <= 10; ++c) {
        caption7.insert(timeOf(25, 1, 4, a, b, c, false));
        caption8.insert(timeOf(29, 1, 5, a, b, c, false));
      }
  }
  EXPECT_EQ(*caption7.begin(), 60);
  EXPECT_EQ(*caption7.rbegin(), 660);
  for (int t : caption7) EXPECT_EQ(t % 60, 0);
  EXPECT_EQ(*caption8.begin(), 90);
  EXPECT_EQ(*caption8.rbegin(), 690);
  EXPECT_EQ(caption8.size(), 21u);
}

TEST(Tokei1Times, QuestionAndStepCounts) {
  const int counts[] = {6, 6, 6, 6, 6, 6, 6, 6, 6, 7, 8, 9, 4, 5, 5, 6,
                        3, 4, 5, 6, 4, 5, 6, 7, 4, 5, 5, 6, 5, 6, 6, 7};
  for (int n = 1; n <= 32; ++n) {
    EXPECT_EQ(units::tokei1::questionCount(n), counts[n - 1]) << n;
    EXPECT_EQ(units::tokei1::stepCount(n), n >= 13 && n <= 24 ? 2 : 1) << n;
  }
}

// --- The hand keys.

struct KeyCase {
  const char* name;
  int before;
  std::string key;
  int after;
  KeyAct act;
};

TEST(Tokei1Keys, FiveMinutesEitherWayWithinTwelveHours) {
  const KeyCase cases[] = {
      {"right", 0, kRight, 5, KeyAct::Changed},
      {"down", 0, kDown, 5, KeyAct::Changed},
      {"left", 30, kLeft, 25, KeyAct::Changed},
      {"up", 30, kUp, 25, KeyAct::Changed},
      {"left at 0:00", 0, kLeft, 0, KeyAct::None},
      {"up at 0:00", 0, kUp, 0, KeyAct::None},
      {"right up to 12:00", 715, kRight, 720, KeyAct::Changed},
      {"right at 12:00", 720, kRight, 720, KeyAct::None},
      {"down at 12:00", 720, kDown, 720, KeyAct::None},
      {"enter", 90, kEnter, 90, KeyAct::HandedIn},
      {"esc", 90, kEscKey, 90, KeyAct::BrokenOff},
      {"another key", 90, "5", 90, KeyAct::None},
  };
  for (const KeyCase& c : cases) {
    const auto next = units::clock::handKey(c.before, c.key, kHandSteps);
    EXPECT_EQ(next.state, c.after) << c.name;
    EXPECT_EQ(next.act, c.act) << c.name;
  }
}

// Twelve presses of → from 0:00 show 1:00; Enter without a key answers 0:00, which no question
// asks.
TEST_F(Tokei1Test, TwelvePressesShowOneOClock) {
  seed(7);
  int looks = 0;
  setting = [&] {
    ++looks;
    return looks == 1 ? kEnter : repeated(kRight, 12) + kEscKey;
  };
  runExercise(25);
  EXPECT_EQ(looks, 2);
  EXPECT_TRUE(sawInRowZero("小さい") || sawInRowZero("もういちど"));
  EXPECT_EQ(handOf(screen(), 9).direction, 0);
  EXPECT_EQ(handOf(screen(), 13).direction, 5);
  EXPECT_NEAR(handOf(screen(), 9).length, 129, 1.5);
  EXPECT_NEAR(handOf(screen(), 13).length, 80, 1.5);
  w.keepScreen("measurement_tokei1_one_oclock");
}

// --- The strip.

TEST_F(Tokei1Test, TheLabelsShowForTheFirstQuestionsOfTheFirstCaptionsOnly) {
  struct Case {
    int exercise;
    std::vector<bool> shown;  // per question: label "1" readable at (3,11)
  };
  const Case cases[] = {
      {1, {true, true, true, false, false, false}},
      {2, {true, true, false, false, false, false}},
      {4, {false, false, false, false, false, false}},
      {13, {false, false, false, false}},
  };
  for (const Case& c : cases) {
    seed(c.exercise);
    readingPupil();
    std::vector<bool> shown;
    const auto read = typed;
    typed = [&](Field f) {
      // The label's pixels are those of neither the background nor the tick through it.
      if (f == Field{10, 3})
        shown.push_back(inkIn(48, 363, 16, 33, [](int code) { return code != 0 && code != 3; }) >
                        0);
      return read(f);
    };
    runExercise(c.exercise);
    EXPECT_EQ(shown, c.shown) << c.exercise;
  }
}

TEST_F(Tokei1Test, TheRightTimeMarksTheHourAndEachTryAddsAMarker) {
  seed(8);
  int tries = 0;
  typed = [&](Field) -> std::optional<std::string> {
    ++tries;
    if (tries == 1) return "2";
    if (tries == 2) return "5";
    return kEscKey;
  };
  runExercise(13);  // 3:30: the right-time triangle at the hour, x = 152
  EXPECT_EQ(pixel(152, 400), 13);
  EXPECT_EQ(pixel(152, 424), 13);
  EXPECT_EQ(pixel(152, 415), 0);  // an outline
  EXPECT_EQ(pixel(104, 350), 11);  // the first try, 2
  EXPECT_EQ(pixel(248, 350), 13);  // the second, 5
  w.keepScreen("measurement_tokei1_markers");
}

}  // namespace
}  // namespace sora::test
