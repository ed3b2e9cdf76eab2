#pragma once
// What the tests of the clock and length units share: a pupil who reads the clock's hands by their
// pixels and a tape's end on its ruler, the keys that move the hands from one time to another, and
// a fixture in which the pupil answers every field and sets the hands whenever the clock waits
// for them; each booking is checked against an empty record.
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/unit_harness.h"
#include "units/measurement/clock_face.h"

namespace sora::test {

// The clock's centre, where every hand begins.
inline constexpr int kClockX = 440;
inline constexpr int kClockY = 180;

// A hand as the pupil sees it: the direction (0..59, minute steps clockwise from 12) and the
// length of the pixel of its colour farthest from the centre, inside the dots of the face.
struct HandSeen {
  int direction = -1;
  double length = 0;
};

inline HandSeen handOf(const platform::Canvas& s, int color) {
  constexpr int kInsideDots = 131;
  HandSeen best;
  int bestSquare = 0;
  for (int dy = -kInsideDots; dy <= kInsideDots; ++dy)
    for (int dx = -kInsideDots; dx <= kInsideDots; ++dx) {
      const int square = dx * dx + dy * dy;
      if (square > kInsideDots * kInsideDots || square <= bestSquare) continue;
      if (s.point(kClockX + dx, kClockY + dy) != color) continue;
      bestSquare = square;
      const double degrees = std::atan2(double(dx), double(-dy)) * 180 / M_PI;
      best = {int(std::lround(degrees / 6 + 60)) % 60, std::sqrt(double(square))};
    }
  return best;
}

// The time the clock's one pair of hands shows: the minute hand (colour 9) gives the minutes, the
// hour hand (colour 13) the hour it has passed (12 for the hour at 12 o'clock).
struct TimeSeen {
  int hour = 0;
  int minutes = 0;
};
inline TimeSeen timeOnClock(const platform::Canvas& s) {
  const int hour = handOf(s, 13).direction / 5;
  return {hour == 0 ? 12 : hour, handOf(s, 9).direction};
}

// The right end of a tape of `color` on pixel row y: the last pixel of that colour from x = 10 on.
inline int tapeEnd(const platform::Canvas& s, int y, int color) {
  int end = -1;
  for (int x = 10; x < 640; ++x)
    if (s.point(x, y) == color) end = x;
  return end;
}

// Its left end: the first pixel of that colour from x = 10 on.
inline int tapeStart(const platform::Canvas& s, int y, int color) {
  for (int x = 10; x < 640; ++x)
    if (s.point(x, y) == color) return x;
  return -1;
}

inline bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Draws in [0, 1) handed out in the order given, for a question made of known draws.
inline std::function<double()> draws(std::vector<double> list) {
  auto left = std::make_shared<std::deque<double>>(list.begin(), list.end());
  return [left] {
    const double r = left->front();
    left->pop_front();
    return r;
  };
}

// The keys that move the hands from one time to another, in minutes: ↓ / ↑ for `coarse` minutes,
// then → / ← for `fine`; Enter hands the time in.
inline std::string settingKeys(int from, int to, int fine, int coarse) {
  const int distance = std::abs(to - from);
  const bool on = to >= from;
  return repeated(on ? kDown : kUp, distance / coarse) +
         repeated(on ? kRight : kLeft, distance % coarse / fine) + kEnter;
}

// The clock as a setting given up leaves it: the right time's hands in the give-up's colour where
// the pupil's hands (at `wrong`) stood, which are gone, and the start time's minute hand, where it
// stands apart from the right one, in its own colour. Each hand is read at its end.
inline void expectRightTimeGivenUp(const platform::Canvas& s, int right, int wrong,
                                   std::optional<int> start, double minuteHand) {
  namespace clock = units::clock;
  const auto at = [&s](int direction, double factor) {
    const platform::Point end = clock::handEnd(clock::kCentre, direction, factor);
    return s.point(end.x(), end.y());
  };
  const auto minute = [](int time) { return clock::minuteDirection(time); };
  const auto hour = [](int time) { return clock::hourDirection(0, time); };
  EXPECT_EQ(at(minute(right), minuteHand), clock::kGivenUpColor) << "the right minute hand";
  EXPECT_EQ(at(hour(right), clock::kHourHand), clock::kGivenUpColor) << "the right hour hand";
  EXPECT_EQ(at(minute(wrong), minuteHand), 0) << "the pupil's minute hand";
  if (hour(wrong) != hour(right) && (!start || hour(wrong) != hour(*start)))
    EXPECT_EQ(at(hour(wrong), clock::kHourHand), 0) << "the pupil's hour hand";
  if (start && minute(*start) != minute(right))
    EXPECT_EQ(at(minute(*start), minuteHand), clock::kMinuteColor) << "the start time's minute hand";
}

class MeasurementTest : public UnitTest {
protected:
  // What the pupil types at an answer field whose cursor stands at `field` (without Enter; Esc
  // alone as it is; nullopt types nothing).
  std::function<std::optional<std::string>(Field field)> typed;
  // The keys he presses when the clock waits for its hands to be set (Enter included).
  std::function<std::string()> setting;
  int fieldsAnswered = 0;
  int settingsMade = 0;

  MeasurementTest() { bookAfresh = true; }

  // Pixels of a colour (or whose colour passes a test) in the rectangle of w x h from (x, y).
  int inkIn(int x, int y, int width, int height, const std::function<bool(int)>& colored) {
    int n = 0;
    for (int dy = 0; dy < height; ++dy)
      for (int dx = 0; dx < width; ++dx) n += colored(pixel(x + dx, y + dy)) ? 1 : 0;
    return n;
  }
  int inkIn(int x, int y, int width, int height, int color) {
    return inkIn(x, y, width, height, [color](int code) { return code == color; });
  }

  // Calls `look` with the first picture that gives a question up (" まちがい " or "答は" in row 0).
  void atGiveUp(std::function<void(const platform::Canvas&)> look) {
    watching = [look, seen = false](const platform::Canvas& s) mutable {
      const std::string top = s.rowText(0);
      if (seen || !(has(top, "まちがい") || has(top, "答は"))) return;
      seen = true;
      look(s);
    };
  }

  // The face's rim (colour 1, radius 142) has no gap: every few degrees a pixel of it stands within
  // one pixel of where the circle passes.
  bool rimWhole() {
    for (int degrees = 0; degrees < 360; degrees += 2) {
      const double a = degrees * M_PI / 180;
      const int x = int(std::lround(kClockX + 142 * std::cos(a)));
      const int y = int(std::lround(kClockY + 142 * std::sin(a)));
      if (inkIn(x - 1, y - 1, 3, 3, 1) == 0) return false;
    }
    return true;
  }

  // The clock waits for its hands while the setting prompt stands and no field shows its cursor;
  // the pupil sets them once per question, and again after each buzzer that did not give the
  // question up (a pause between questions reads the keyboard too, and must get nothing).
  bool settingPromptShown() {
    for (int row = 5; row <= 7; ++row) {
      const std::string text = w.screen().rowText(row);
      if (has(text, "わせて")) return true;
    }
    return false;
  }

  void seatPupil() {
    fieldsAnswered = 0;
    settingsMade = 0;
    lastHeader_.clear();
    lastBuzzers_ = soundsOf(kBuzzerMs);
    w.host.setResponder([this](platform::fake::FakeHost& host) {
      if (const std::optional<Field> field = findCursor(w.screen())) {
        ++fieldsAnswered;
        const std::optional<std::string> keys = typed ? typed(*field) : std::nullopt;
        if (keys) host.type(*keys == kEscKey ? *keys : *keys + kEnter);
        return;
      }
      if (!setting || !settingPromptShown()) return;
      const std::string header = text(1, 0, 10);
      const std::string top = w.screen().rowText(0);
      const bool givenUp = has(top, "まちがい") || has(top, "答は");
      if (givenUp || (header == lastHeader_ && soundsOf(kBuzzerMs) == lastBuzzers_)) return;
      lastHeader_ = header;
      lastBuzzers_ = soundsOf(kBuzzerMs);
      ++settingsMade;
      host.type(setting());
    });
  }

  // Exercise n run to its end by the pupil.
  void runByPupil(const std::string& code, int exercise) {
    prepareRun(code, exercise);
    seatPupil();
    run();
    standUp();
  }

  // The same with a time limit of 10 seconds, the pupil taking `seconds` over each answer and
  // each setting of the hands.
  void runSlowly(const std::string& code, int exercise, double seconds) {
    prepareRun(code, exercise, 12, 10);
    const auto slow = [this, seconds] { w.host.after(seconds); };
    if (typed) typed = [slow, answer = typed](Field f) {
      slow();
      return answer(f);
    };
    if (setting) setting = [slow, keys = setting] {
      slow();
      return keys();
    };
    seatPupil();
    run();
    standUp();
  }

private:
  std::string lastHeader_;
  int lastBuzzers_ = 0;
};

}  // namespace sora::test
