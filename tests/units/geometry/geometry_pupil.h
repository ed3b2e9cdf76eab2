#pragma once
// What the tests of the geometry units share: a pupil who reads the question off the screen, and
// measures the figure in pixels where only the figure gives it; the calculator he types into; the
// booking checked after the run.
#include <QRect>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "support/unit_harness.h"

namespace sora::test {

inline const std::string kUpKey = "\x1e";
inline const std::string kEnter = "\r";

// The exercise of caption c at level L.
inline int exerciseOf(int caption, int level) { return (caption - 1) * 4 + level; }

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
      const int c = s.point(x, y);
      if (std::find(colors.begin(), colors.end(), c) == colors.end()) continue;
      ++e.count;
      e.left = std::min(e.left, x);
      e.right = std::max(e.right, x);
      e.top = std::min(e.top, y);
      e.bottom = std::max(e.bottom, y);
    }
  return e;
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
  const auto display = calculatorDisplay(s);
  return display && rt::trim(s.textAt(display->col, display->row, 12)) == "0.00";
}

class GeometryUnit : public UnitTest {
protected:
  GeometryUnit() { watchRowZero(); }

  // Row 0 is logged whenever it changes on the screen shown.
  void watchRowZero() {
    w.host.onPresent = [this](const platform::Canvas& s) {
      const std::string top = s.rowText(0);
      if (seen.empty() || seen.back() != top) seen.push_back(top);
    };
  }

  // A pupil at the numeric fields of exercise n: `typed` reads the screen at each field and says
  // what he types (nullopt: nothing). Returns the fields he saw.
  int answerFields(const std::string& code, int exercise,
                   std::function<std::optional<std::string>(const platform::Canvas&, Field)> typed) {
    prepareRun(code, exercise);
    Pupil pupil;
    pupil.answer = std::move(typed);
    seat(pupil);
    watchRowZero();
    run();
    standUp();
    return pupil.fieldsSeen;
  }

  // A pupil at the calculator of exercise n: whenever it waits for an answer, `keys` reads the
  // screen and says what he types before Enter. Returns the answers he gave.
  int answerCalculator(const std::string& code, int exercise,
                       std::function<std::string(const platform::Canvas&)> keys) {
    prepareRun(code, exercise);
    int answers = 0;
    w.host.setResponder([this, keys, &answers](platform::fake::FakeHost& host) {
      if (!calculatorWaits(screen())) return;
      ++answers;
      const std::string typed = keys(screen());
      host.type(typed == kEscKey ? typed : typed + kEnter);
    });
    run();
    standUp();
    return answers;
  }

  // A pupil who looks whenever the program reads the keyboard and types when it has moved on since
  // his last keys: a new question or part (row 0's header, a field's cursor), the buzzer, the
  // chime. `keys` reads the screen and says what he types (nullopt: nothing yet). Returns the
  // answers he gave.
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

  // He leaves the keyboard (before the shell's booking and its pauses).
  void standUp() { w.host.setResponder(nullptr); }

  bool sawInRowZero(const std::string& text) const {
    for (const std::string& row : seen)
      if (row.find(text) != std::string::npos) return true;
    return false;
  }
  // The header's question number (1 in "[5]1/7").
  int questionShown() {
    const auto n = numbersIn(text(1, 0, 10));
    return n.size() >= 2 ? n[1] : 0;
  }
  void expectPassBooked(const std::string& code, int exercise) {
    ASSERT_EQ(v.RESULT, "合");
    ASSERT_EQ(v.NEXT_ACTION, "");
    const int seconds = book();
    EXPECT_EQ(record(code), passRecord(exercise, seconds));
  }
  void expectFailedRunBooked(const std::string& code) {
    const int seconds = book();
    EXPECT_EQ(record(code), failRecord(seconds));
  }

  std::vector<std::string> seen;  // row 0 each time it changed
};

}  // namespace sora::test
