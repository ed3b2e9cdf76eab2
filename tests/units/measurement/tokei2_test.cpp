// TOKEI2, the clock of grade 2: a pupil who reads the clock and the texts and sets the hands, the
// times of the exercises, the start time's hands that stay, the hints after a setting.
#include <set>
#include <string>
#include <vector>

#include "measurement_pupil.h"
#include "support/answer_pupil.h"
#include "units/measurement/Tokei2.h"

namespace sora::test {
namespace {

using units::tokei2::Question;
using units::tokei2::questionOf;

// A time of the day written as the question writes it: "ごご 2時 5分", " 13時 0分", "3時はん".
int dayTime(const std::string& text) {
  const std::vector<int> n = numbersIn(text);
  int t = 60 * n.at(0) + (n.size() > 1 ? n[1] : 0) + (has(text, "はん") ? 30 : 0);
  if (has(text, "ごご")) t += 720;
  return t;
}

// The start time (row 2) and the span (row 4) of captions 6 to 8 give the time to set.
struct SpanQuestion {
  int start = 0;
  int target = 0;
};
SpanQuestion spanQuestion(const platform::Canvas& s) {
  const int start = dayTime(s.textAt(1, 2, 20));
  const std::string span = s.textAt(1, 4, 16);
  const int minutes = numbersIn(span).at(0) * (has(span, "時間") ? 60 : 1);
  return {start, has(span, "まえ") ? start - minutes : start + minutes};
}

class Tokei2Test : public MeasurementTest {
protected:
  // A pupil who reads the clock and the questions; `off` puts every answer that far off (hours,
  // minutes, or one minute of the clock).
  void readingPupil(int off = 0) {
    typed = [this, off](Field f) -> std::optional<std::string> {
      return std::to_string(answerAt(f) + off);
    };
    setting = [this, off] {
      const std::string header = text(1, 0, 10);
      if (header != settingHeader) {
        settingHeader = header;
        setAt = has(screen().rowText(2), "の") ? spanQuestion(screen()).start : 0;
      }
      const int aim = targetShown() + off;
      const std::string keys = settingKeys(setAt, aim, 1, 15);
      setAt = aim;
      return keys;
    };
  }

  int targetShown() {
    if (has(screen().rowText(2), "の")) return spanQuestion(screen()).target;
    return dayTime(text(0, 2, 18));
  }

  int answerAt(Field f) {
    const TimeSeen clockTime = timeOnClock(screen());
    if (f == Field{10, 3}) return clockTime.hour;
    if (f == Field{10, 7}) return clockTime.minutes;
    if (f == Field{6, 7}) {
      const std::string asked = text(0, 2, 14);
      return numbersIn(asked).at(0) + (has(asked, "ごご") ? 12 : 0);
    }
    const int target = spanQuestion(screen()).target;
    return f == Field{10, 6} ? target / 60 : target % 60;
  }

  void runExercise(int exercise) { runByPupil("TOKEI2", exercise); }

  // A pupil who sets the hands a quarter of an hour off the time asked and leaves them so through
  // all three tries; `right` and `wrong` are the times, `start` the start time's of a span.
  void setQuarterOff(int& right, int& wrong, std::optional<int>& start) {
    setting = [&] {
      if (wrong >= 0) return kEnter;  // the hands stay where they were set
      right = targetShown();
      if (has(screen().rowText(2), "の")) start = spanQuestion(screen()).start;
      wrong = right + (right < 600 ? 15 : -15);
      return settingKeys(start.value_or(0), wrong, 1, 15);
    };
  }

  std::string settingHeader;
  int setAt = 0;
};

// Each question starts under the hint mode 0: a typed hour or minutes given up shows "答は" and the
// answer whatever the unit before left; a time set with the keys turns the hints to "もういちど" for the
// rest of its question, and its give-up, or that of a later step, shows " まちがい " with the try
// taken away.
TEST_F(Tokei2Test, TypedStepsGiveUpWithTheAnswerTimesSetWithTheKeysWithMachigai) {
  const std::vector<GiveUpCase> cases = {
      {exerciseOf(1, 3), 1, 1, GiveUpShows::Answer},  {exerciseOf(2, 3), 2, 1, GiveUpShows::Answer},
      {exerciseOf(4, 2), 1, 1, GiveUpShows::Answer},  {exerciseOf(3, 2), 1, 0, GiveUpShows::Mistake},
      {exerciseOf(5, 3), 1, 0, GiveUpShows::Mistake}, {exerciseOf(6, 4), 1, 0, GiveUpShows::Mistake},
      {exerciseOf(7, 1), 1, 0, GiveUpShows::Mistake}, {exerciseOf(7, 2), 2, 0, GiveUpShows::Mistake},
      {exerciseOf(8, 3), 2, 0, GiveUpShows::Mistake}};
  expectGiveUps(w, cases, [this](int exercise) {
    prepareRun("TOKEI2", exercise);
    run();
  });
}

// The answers of the strip draw their markers there, which stay with the clock until the next
// question's screen, through a give-up too; the typed steps after a setting in captions 7 and 8 draw
// none. (The nearest wrong settings lie a few pixels apart on the strip, where each try's marker
// covers the one before.)
TEST_F(Tokei2Test, TheMarkersOfAQuestionsTriesStandThroughItsGiveUp) {
  expectTriesRecords(w, {{exerciseOf(1, 3), 1},
                         {exerciseOf(2, 3), 2},
                         {exerciseOf(3, 2), 1},
                         {exerciseOf(4, 2), 1},
                         {exerciseOf(7, 2), 2, false},
                         {exerciseOf(8, 3), 2, false}},
                     [this](int exercise) {
                       prepareRun("TOKEI2", exercise);
                       run();
                     });
}

TEST_F(Tokei2Test, APupilWhoReadsTheClockPassesEveryExercise) {
  for (int exercise = 1; exercise <= 32; ++exercise) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(exercise * 3);
    readingPupil();
    const int buzzers = soundsOf(kBuzzerMs);
    runExercise(exercise);
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(v.NEXT_ACTION, "");
    EXPECT_EQ(soundsOf(kBuzzerMs), buzzers);
    const int questions = units::tokei2::questionCount(exercise);
    const int caption = (exercise - 1) / 4 + 1;
    if (caption == 3 || caption >= 5) EXPECT_EQ(settingsMade, questions);
    if (caption == 4) EXPECT_EQ(fieldsAnswered, questions);
    if (caption <= 2 || caption >= 7) EXPECT_GE(fieldsAnswered, questions);
  }
}

TEST_F(Tokei2Test, APassIsBookedAsThePassOfItsExercise) {
  seed(5);
  readingPupil();
  runExercise(31);
  ASSERT_EQ(v.RESULT, "合");
  expectPassBooked("TOKEI2", 31);
}

// Typed answers show "答は" after the third miss; once the hands were set, the hints are "もう
// いちど" and the give-up " まちがい ".
TEST_F(Tokei2Test, APupilWhoIsAlwaysOffFailsEveryCaption) {
  for (int caption = 1; caption <= 8; ++caption) {
    SCOPED_TRACE("caption " + std::to_string(caption));
    const int exercise = exerciseOf(caption, caption % 4 + 1);
    seed(caption + 60);
    forgetRowZero();
    readingPupil(1);
    const int buzzers = soundsOf(kBuzzerMs);
    runExercise(exercise);
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(v.NEXT_ACTION, "");
    EXPECT_EQ(soundsOf(kBuzzerMs), buzzers + 3);
    const bool set = caption == 3 || caption >= 5;
    EXPECT_EQ(sawInRowZero("答は"), !set);
    EXPECT_EQ(sawInRowZero("まちがい"), set);
    EXPECT_EQ(sawInRowZero("もう"), set);
    expectFailBooked("TOKEI2");
  }
}

TEST_F(Tokei2Test, EscInAFieldAndWhileSettingBreakTheRunOff) {
  for (int exercise : {6, 22}) {
    seed(7);
    typed = [](Field) -> std::optional<std::string> { return kEscKey; };
    setting = [] { return kRight + kEscKey; };
    runExercise(exercise);
    EXPECT_EQ(v.NEXT_ACTION, kEscKey) << exercise;
    EXPECT_EQ(v.RESULT, "合") << exercise;
    EXPECT_EQ(inkIn(0, 336, 640, 25, [](int c) { return c == 11; }), 0) << "no marker for Esc";
    expectFailBooked("TOKEI2");
  }
}

// Captions 7 and 8: once the clock is set, the 24-hour hour, then the minutes, which a full hour
// does not ask.
TEST_F(Tokei2Test, ASetClockIsThenAskedInTwentyFourHourForm) {
  std::vector<std::string> prompts;
  int fullHours = 0, questions = 0;
  for (int s = 1; s <= 12; ++s) {
    seed(s);
    readingPupil();
    const auto read = typed;
    typed = [&](Field f) {
      if (f == Field{10, 6}) {
        prompts.push_back(text(1, 9, 14));
        ++questions;
        fullHours += spanQuestion(screen()).target % 60 == 0;
        if (prompts.size() == 1) w.keepScreen("measurement_tokei2_24_hour_step");
      }
      return read(f);
    };
    runExercise(32);
    ASSERT_EQ(v.RESULT, "合");
    EXPECT_EQ(questions, units::tokei2::questionCount(32));
    EXPECT_EQ(fieldsAnswered, 2 * questions - fullHours) << "seed " << s;
    questions = fullHours = 0;
  }
  ASSERT_FALSE(prompts.empty());
  for (const std::string& p : prompts) EXPECT_EQ(p, "[24時で言うと]");
}

// The start time's hands stay on the face while the pupil moves the other pair; the first key
// erases nothing but what the moving pair covered.
TEST_F(Tokei2Test, TheStartTimesHandsStayWhileTheOthersMove) {
  seed(9);
  std::string rowTwo;
  int start = 0;
  setting = [&] {
    rowTwo = screen().rowText(2);
    start = spanQuestion(screen()).start;
    return kDown + kEscKey;
  };
  runExercise(21);
  ASSERT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(screen().rowText(2), rowTwo);
  namespace clock = units::clock;
  const auto startEnd = clock::handEnd(clock::kCentre, start % 60, clock::kMinuteHand);
  const auto movedEnd = clock::handEnd(clock::kCentre, (start + 15) % 60, clock::kMinuteHand);
  EXPECT_EQ(pixel(startEnd.x(), startEnd.y()), 9);
  EXPECT_EQ(pixel(movedEnd.x(), movedEnd.y()), 9);
  EXPECT_TRUE(rimWhole());  // the start time's text is cleared short of the face
  w.keepScreen("measurement_tokei2_start_hands");
}

// A setting given up shows the right time on the clock, in the give-up's colour, where the pupil's
// hands stood (a quarter of an hour off, left so through all three tries): the clock no longer keeps
// a wrong time beside " まちがい " as if it were so. The start time's hands stay.
TEST_F(Tokei2Test, ASettingGivenUpShowsTheRightTimeInPlaceOfThePupils) {
  for (int exercise : {11, 17, 21, 26, 29}) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(exercise);
    int right = -1, wrong = -1;
    std::optional<int> start;
    setQuarterOff(right, wrong, start);
    bool looked = false;
    atGiveUp([&](const platform::Canvas& s) {
      looked = true;
      expectRightTimeGivenUp(s, right, wrong, start, units::clock::kMinuteHand);
      w.keepScreen("tokei2-given-up-" + std::to_string(exercise));
    });
    runExercise(exercise);
    EXPECT_TRUE(looked);
    EXPECT_EQ(v.RESULT, "不");
  }
}

// The times tables draw their picture with a colour of the drawing table set for it; a setting given
// up after them still shows the right time's hands in the give-up's red, not in that colour.
TEST_F(Tokei2Test, AfterTheTimesTablesTheGivenUpHandsAreStillRed) {
  prepareRun("QQ21", 17);
  pupil([](std::optional<Field>) { return std::string(kEscKey); });
  run();
  standUp();
  ASSERT_EQ(v.NEXT_ACTION, kEscKey);
  seed(11);
  int right = -1, wrong = -1;
  std::optional<int> start;
  setQuarterOff(right, wrong, start);
  namespace clock = units::clock;
  const QRgb red = platform::kDrawingTable[clock::kGivenUpColor];
  bool looked = false;
  atGiveUp([&](const platform::Canvas& s) {
    looked = true;
    const auto rgbAt = [&s](int direction, double factor) {
      const platform::Point end = clock::handEnd(clock::kCentre, direction, factor);
      return s.image().pixel(end.x(), end.y());
    };
    EXPECT_EQ(rgbAt(clock::minuteDirection(right), clock::kMinuteHand), red) << "the right minute hand";
    EXPECT_EQ(rgbAt(clock::hourDirection(0, right), clock::kHourHand), red) << "the right hour hand";
    w.keepScreen("tokei2-given-up-after-the-times-tables");
  });
  runExercise(11);
  EXPECT_TRUE(looked);
}

// --- What the exercises ask.

TEST(Tokei2Questions, ReadingCaptionsShowTheirMinutes) {
  for (int a = 1; a <= 9; ++a) {
    EXPECT_EQ(questionOf(1, a, 1, 1, 0).minutes, 0);
    EXPECT_EQ(questionOf(4, a, 1, 1, 0).minutes, 30);
    EXPECT_EQ(questionOf(2, a, 1, 1, 0).minutes, a % 2 ? 30 : 0);
    EXPECT_EQ(questionOf(5, a, 1, 1, 0).minutes, 10 * (a % 6));
    EXPECT_EQ(questionOf(1, a, 1, 1, 0).hour, a + 1);
    for (int c = 1; c <= 9; ++c) {
      EXPECT_NE(questionOf(7, a, 1, c, 0).minutes, 0) << a << " " << c;
      EXPECT_NE(questionOf(8, a, 1, c, 0).minutes, 0) << a << " " << c;
    }
  }
}

TEST(Tokei2Questions, MorningAndAfternoonAroundNoonAndMidnight) {
  struct Case {
    double x;
    int hour24;
    bool morning;
  };
  const Case cases[] = {
      {719.6, 12, true}, {720.2, 12, false}, {1439.6, 24, false}, {89.6, 1, true}, {59.4, 0, true}};
  for (const Case& c : cases) {
    const Question q = questionOf(13, 1, 1, 1, (c.x - 10) / 1439);
    EXPECT_EQ(q.hour24, c.hour24) << c.x;
    EXPECT_EQ(q.morning, c.morning) << c.x;
  }
}

TEST(Tokei2Questions, SpansLieInsideTheDayLevelOneLaterLevelTwoEarlier) {
  std::set<int> spans;
  for (int exercise = 21; exercise <= 32; ++exercise)
    for (int b = 1; b <= 9; ++b)
      for (int c = 1; c <= 9; ++c)
        for (double r : {0.0, 0.25, 0.5, 0.999999}) {
          const Question q = questionOf(exercise, 1, b, c, r);
          EXPECT_GE(q.target, 0);
          EXPECT_LE(q.target, 1440);
          EXPECT_EQ(q.start % 10, 0);
          const int level = (exercise - 1) % 4 + 1;
          if (level == 1) EXPECT_TRUE(q.later);
          if (level == 2) EXPECT_FALSE(q.later);
          if (exercise >= 29) spans.insert(q.span);
        }
  EXPECT_EQ(spans, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

// The keys set twelve hours in caption 3 and the whole day in the others.
TEST(Tokei2Questions, HandKeyLimitsByCaption) {
  using units::clock::handKey;
  using units::kit::KeyAct;
  using units::tokei2::handStepsOf;
  EXPECT_EQ(handKey(719, kRight, handStepsOf(3)).state, 720);
  EXPECT_EQ(handKey(720, kRight, handStepsOf(3)).act, KeyAct::None);
  EXPECT_EQ(handKey(706, kDown, handStepsOf(3)).act, KeyAct::None);
  EXPECT_EQ(handKey(1426, kDown, handStepsOf(5)).act, KeyAct::None);
  EXPECT_EQ(handKey(1426, kRight, handStepsOf(5)).state, 1427);
  for (int caption : {5, 6, 7, 8}) {
    EXPECT_EQ(handKey(1439, kRight, handStepsOf(caption)).state, 1440);
    EXPECT_EQ(handKey(1440, kRight, handStepsOf(caption)).act, KeyAct::None);
    EXPECT_EQ(handKey(0, kLeft, handStepsOf(caption)).act, KeyAct::None);
  }
}

TEST(Tokei2Questions, SettingTimesOfCaptionThree) {
  std::set<int> wholeHours;
  for (int a = 1; a <= 9; ++a)
    for (int b = 1; b <= 9; ++b)
      for (int c = 1; c <= 9; ++c) wholeHours.insert(questionOf(9, a, b, c, 0).target);
  EXPECT_EQ(*wholeHours.begin(), 0);  // Enter at once is right
  EXPECT_EQ(*wholeHours.rbegin(), 660);
  EXPECT_EQ(questionOf(11, 1, 1, 1, 0).target, 10);
  EXPECT_EQ(questionOf(11, 1, 1, 1, 0.999999).target, 718);
  EXPECT_EQ(questionOf(17, 1, 1, 1, 0.999999).target, 1438);
}

}  // namespace
}  // namespace sora::test
