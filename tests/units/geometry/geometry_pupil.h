#pragma once
// What the tests of the geometry units share beyond the harness: measuring a figure by the pixels
// of its colours; the pupil at the calculator (MENSEKI5, EN5), who types whenever it waits for an
// answer; and the pupil at KAKU4's key turn, who types whenever the screen has moved on since his
// last keys.
#include <QRect>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "support/unit_harness.h"

namespace sora::test {

// The smallest rectangle holding every pixel of the colours in an area, and how many there are.
struct Extent {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  int count = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
};
inline Extent extentOf(const platform::Canvas& s, QRect area, std::initializer_list<int> colors) {
  Extent e;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      if (std::find(colors.begin(), colors.end(), s.point(x, y)) == colors.end()) continue;
      ++e.count;
      e.left = std::min(e.left, x);
      e.right = std::max(e.right, x);
      e.top = std::min(e.top, y);
      e.bottom = std::max(e.bottom, y);
    }
  return e;
}

// A pixel of the colour at p or next to it: a line drawn between rounded points may pass a point
// reckoned on its own one pixel off.
inline bool colorNear(const platform::Canvas& s, platform::Point p, int color) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (s.point(p.x() + dx, p.y() + dy) == color) return true;
  return false;
}

// The calculator's display: the cell under its title " [ 電  卓 ] " (none when no calculator shows).
inline std::optional<Field> calculatorDisplay(const platform::Canvas& s) {
  for (int row = 0; row < 13; ++row)
    for (int col = 0; col < 30; ++col)
      if (s.textAt(col, row, 12) == " [ 電  卓 ] ") return Field{col, row + 1};
  return std::nullopt;
}
// It waits for a new answer: a calculator never hands 0 in, so a display of 0 is a fresh one.
inline bool calculatorWaits(const platform::Canvas& s) {
  const std::optional<Field> display = calculatorDisplay(s);
  return display && rt::trim(s.textAt(display->col, display->row, 12)) == "0.00";
}

class GeometryUnit : public UnitTest {
protected:
  // A pupil at the calculator of exercise n: whenever it waits for an answer, `keys` reads the
  // screen and says what he types before Enter, after `thinking` seconds. Returns his answers.
  int answerCalculator(const std::string& code, int exercise, std::function<std::string(const platform::Canvas&)> keys,
                       int timeLimit = 3000, double thinking = 0) {
    prepareRun(code, exercise, 12, timeLimit);
    int answers = 0;
    w.host.setResponder([this, keys, thinking, &answers](platform::fake::FakeHost& host) {
      if (!calculatorWaits(screen())) return;
      ++answers;
      if (thinking > 0) host.after(thinking);
      host.type(keysFor(screen(), keys(screen())));
    });
    run();
    standUp();
    return answers;
  }
  // Twelve seconds over the first answer of a run given ten: the time check ends the run before the
  // second question with "END9", and the failed run is booked.
  void calculatorOutOfTime(const std::string& code, int exercise, std::function<std::string(const platform::Canvas&)> keys) {
    EXPECT_EQ(answerCalculator(code, exercise, std::move(keys), 10, 12), 1);
    EXPECT_EQ(v.NEXT_ACTION, "END9");
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(text(30, 0, 8), "時間です");
    expectFailBooked(code);
  }

  // A pupil who looks whenever the program reads the keyboard and types when it has moved on since
  // his last keys: a new question or part (the header, a field's cursor), the buzzer, the chime.
  // `keys` reads the screen and says what he types (nullopt: nothing yet). Returns his answers.
  int answerWhenAsked(const std::string& code, int exercise,
                      std::function<std::optional<std::string>(const platform::Canvas&)> keys) {
    prepareRun(code, exercise);
    int answers = 0;
    std::string lastLook;
    w.host.setResponder([this, keys, &answers, &lastLook](platform::fake::FakeHost& host) {
      const std::optional<Field> cursor = findCursor(screen());
      const std::string look = text(0, 0, 12) + "|" + std::to_string(soundsOf(kBuzzerMs)) + "|" +
                               std::to_string(soundsOf(kChimeMs)) + "|" +
                               (cursor ? std::to_string(cursor->col) + "," + std::to_string(cursor->row) : "");
      if (look == lastLook) return;
      const std::optional<std::string> typed = keys(screen());
      if (!typed) return;
      lastLook = look;
      ++answers;
      host.type(*typed);
    });
    run();
    standUp();
    return answers;
  }

  int question() { return headerQuestion(screen()); }

  // One exercise of each caption and level listed, run by a pupil who answers every question right
  // (`runRight` returns his answers): each run passes without a miss, and he answered as often as
  // `answersOf` the exercise says.
  void passEvery(std::initializer_list<std::pair<int, int>> captionsAndLevels, const std::function<int(int)>& runRight,
                 const std::function<int(int)>& answersOf) {
    for (const auto& [caption, level] : captionsAndLevels) {
      const int exercise = exerciseOf(caption, level);
      SCOPED_TRACE("exercise " + std::to_string(exercise));
      seed(caption * 10 + level);
      const int buzzers = soundsOf(kBuzzerMs);
      const int answers = runRight(exercise);
      EXPECT_EQ(v.RESULT, "合");
      EXPECT_EQ(v.NEXT_ACTION, "");
      EXPECT_EQ(soundsOf(kBuzzerMs), buzzers);
      EXPECT_EQ(answers, answersOf(exercise));
    }
  }
};

}  // namespace sora::test
