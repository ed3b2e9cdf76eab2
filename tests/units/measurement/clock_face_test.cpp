// The clock of the clock units: where the hands end, the hour hand's steps, the face's dots, the
// hand keys of the units that set by one and fifteen minutes, and the strips' markers.
#include <string>

#include "measurement_pupil.h"
#include "units/measurement/clock_face.h"

namespace sora::test {
namespace {

namespace clock = units::clock;
using platform::Point;
using units::kit::KeyAct;

TEST(ClockHands, EndWhereTheTableSendsThem) {
  struct Case {
    int direction;
    double factor;
    Point end;
  };
  const Case cases[] = {
      {0, clock::kMinuteHand, {440, 51}},   {15, clock::kMinuteHand, {570, 180}},
      {30, clock::kMinuteHand, {440, 310}}, {45, clock::kMinuteHand, {311, 180}},
      {0, clock::kHourHand, {440, 101}},    {15, clock::kHourHand, {520, 180}},
      {45, clock::kHourHand, {361, 180}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(clock::handEnd(clock::kCentre, c.direction, c.factor), c.end)
        << c.direction << " x " << c.factor;
}

// The table keeps its uneven entries: the second half is not the first one negated everywhere.
TEST(ClockHands, TheTableHoldsItsUnevenValues) {
  EXPECT_EQ(clock::kHandTable[15], 100);
  EXPECT_EQ(clock::kHandTable[35], -49);
  EXPECT_EQ(clock::kHandTable[45], -99);
  EXPECT_EQ(clock::kHandTable[51], -81);
  EXPECT_EQ(clock::kHandTable[53], -67);
  EXPECT_EQ(clock::kHandTable[57], -31);
  EXPECT_EQ(clock::kHandTable[58], -21);
  int differing = 0;
  for (size_t k = 1; k < 30; ++k) differing += clock::kHandTable[k] != -clock::kHandTable[k + 30];
  EXPECT_EQ(differing, 6);
}

TEST(ClockHands, TheHourHandStepsEveryTwelveMinutes) {
  EXPECT_EQ(clock::hourDirection(3, 30), 17);
  EXPECT_EQ(clock::hourDirection(0, 210), 17);  // 3:30 counted from 0:00
  EXPECT_EQ(clock::hourDirection(0, 720), 0);
  EXPECT_EQ(clock::hourDirection(0, 239), 19);  // 3:59: four steps past the hour
  EXPECT_EQ(clock::minuteDirection(210), 30);
}

// One step left of 12 o'clock is 59, never an index before the table.
TEST(ClockHands, DirectionsWrapIntoTheDial) {
  EXPECT_EQ(clock::direction(-1), 59);
  EXPECT_EQ(clock::direction(-5), 55);
  EXPECT_EQ(clock::direction(60), 0);
  EXPECT_EQ(clock::direction(65), 5);
  EXPECT_EQ(clock::handEnd(clock::kCentre, -1, clock::kMinuteHand),
            clock::handEnd(clock::kCentre, 59, clock::kMinuteHand));
}

struct KeyCase {
  const char* name;
  clock::HandSteps steps;
  int before;
  std::string key;
  int after;
  KeyAct act;
};

TEST(ClockKeys, OneAndFifteenMinutesWithinTheDay) {
  const clock::HandSteps day{1, 15, 1440}, halfDay{1, 15, 720};
  const KeyCase cases[] = {
      {"right", day, 100, kRight, 101, KeyAct::Changed},
      {"down", day, 100, kDown, 115, KeyAct::Changed},
      {"left", day, 100, kLeft, 99, KeyAct::Changed},
      {"up", day, 100, kUp, 85, KeyAct::Changed},
      {"down at 23:46 does nothing", day, 1426, kDown, 1426, KeyAct::None},
      {"right at 23:46 goes on", day, 1426, kRight, 1427, KeyAct::Changed},
      {"right to 24:00", day, 1439, kRight, 1440, KeyAct::Changed},
      {"right at 24:00", day, 1440, kRight, 1440, KeyAct::None},
      {"left at 0:00", day, 0, kLeft, 0, KeyAct::None},
      {"up at 0:14", day, 14, kUp, 14, KeyAct::None},
      {"up at 0:15", day, 15, kUp, 0, KeyAct::Changed},
      {"right at 12:00 within twelve hours", halfDay, 720, kRight, 720, KeyAct::None},
      {"down at 11:46 within twelve hours", halfDay, 706, kDown, 706, KeyAct::None},
      {"down at 11:45 within twelve hours", halfDay, 705, kDown, 720, KeyAct::Changed},
  };
  for (const KeyCase& c : cases) {
    const auto next = clock::handKey(c.before, c.key, c.steps);
    EXPECT_EQ(next.state, c.after) << c.name;
    EXPECT_EQ(next.act, c.act) << c.name;
  }
}

TEST(ClockStrip, MarkersStandAtTheirTimes) {
  EXPECT_EQ(clock::stripX(clock::kStripOfTokei1, 3), 152);
  EXPECT_EQ(clock::stripX(clock::kStripOfTokei1, 3.5), 176);
  EXPECT_EQ(clock::stripX(clock::kStripOfTokei1, 0), 8);
  EXPECT_EQ(clock::stripX(clock::kStripOfTokei2, 1110 / 120.0), 452);  // 18:30, 24-hour strip
  EXPECT_EQ(clock::stripX(clock::kStripOfTokei3, 2), 112);
}

class ClockPicture : public UnitTest {};

// The face at 3:30: rim, dots, both hands ending where the table says; the pupil's reading of the
// hands by their farthest pixels gives the same directions. Drawing it twice changes nothing.
TEST_F(ClockPicture, TheFaceAtHalfPastThree) {
  clock::drawFace();
  clock::drawHands(0, 210);
  EXPECT_EQ(pixel(440 + 142, 180), 1);
  EXPECT_EQ(pixel(440 - 142, 180), 1);
  const Point minuteEnd = clock::handEnd(clock::kCentre, 30, clock::kMinuteHand);
  const Point hourEnd = clock::handEnd(clock::kCentre, 17, clock::kHourHand);
  EXPECT_EQ(pixel(minuteEnd.x(), minuteEnd.y()), 9);
  EXPECT_EQ(pixel(hourEnd.x(), hourEnd.y()), 13);
  EXPECT_EQ(handOf(screen(), 9).direction, 30);
  EXPECT_EQ(handOf(screen(), 13).direction, 17);
  // The hour dot at 12 o'clock.
  EXPECT_EQ(pixel(440, 180 - 136 - 4), 15);
  const QImage once = screen().image().copy();
  clock::drawFace();
  clock::drawHands(0, 210);
  EXPECT_EQ(screen().image(), once);
  w.keepScreen("measurement_clock_face_3_30");
}

// The pair the pupil moves: a start time's hands stay, whatever the moving pair crossed.
TEST_F(ClockPicture, SettingHandsKeepTheStartTimesHands) {
  clock::drawFace();
  clock::drawHands(0, 0, clock::kMinuteHand);  // a start at 12:00, whose hands the erasing crosses
  clock::SettingHands hands(clock::kMinuteHand, false, 0);
  for (int m = 1; m <= 200; ++m) hands.moveTo(m);
  const Point startEnd = clock::handEnd(clock::kCentre, 0, clock::kMinuteHand);
  EXPECT_EQ(pixel(startEnd.x(), startEnd.y()), 9);
  EXPECT_EQ(pixel(440, 80), 9);
  const Point movedEnd = clock::handEnd(clock::kCentre, 20, clock::kMinuteHand);
  EXPECT_EQ(pixel(movedEnd.x(), movedEnd.y()), 9);
  // The directions passed on the way are clean.
  const Point passed = clock::handEnd(clock::kCentre, 10, clock::kMinuteHand);
  EXPECT_EQ(pixel(passed.x(), passed.y()), 0);
  w.keepScreen("measurement_clock_setting_midway");
}

}  // namespace
}  // namespace sora::test
