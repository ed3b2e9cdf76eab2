#pragma once
// What the tests of the decimal units share beside the support: reading decimals and pictures off
// the screen (cups, bars and markers measured in pixels), and a pupil who answers at the numeric
// fields ("_"), at the full-width fields typed from the lowest place ("＿") and at the key answers
// moved with the arrow keys, always right or always wrong.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/exact_decimal.h"
#include "runtime/rng.h"
#include "runtime/text.h"
#include "support/unit_harness.h"
#include "units/decimals/decimal_judge.h"

namespace sora::test {

// --- Reading the screen.

// The decimal numbers written in a text, in order (full- or half-width digits): "2.6dlは 2dlと"
// holds 2.6 and 2. A name of its own: the caption draws' decimalsIn (support/caption_draws.h) gives
// doubles, and one test program holds both, where one name would link one of the two for both.
inline std::vector<rt::ExactDecimal> exactDecimalsIn(const std::string& text) {
  std::vector<rt::ExactDecimal> found;
  std::string number;
  const auto flush = [&] {
    if (!number.empty() && number != ".") found.push_back(rt::decimalOf(number));
    number.clear();
  };
  for (char c : rt::toHalfWidth(text)) {
    const bool digit = c >= '0' && c <= '9';
    if (digit || (c == '.' && number.find('.') == std::string::npos))
      number += c;
    else
      flush();
  }
  flush();
  return found;
}

inline rt::ExactDecimal decimalAt(const platform::Canvas& s, int col, int row, int n) {
  const std::vector<rt::ExactDecimal> found = exactDecimalsIn(s.textAt(col, row, n));
  return found.empty() ? rt::ExactDecimal() : found.front();
}

// Pixels of a colour in a run from (x, y) to the right, or upwards.
inline int runRight(const platform::Canvas& s, int x, int y, int color) {
  int n = 0;
  while (s.point(x + n, y) == color) ++n;
  return n;
}
inline int runUp(const platform::Canvas& s, int x, int y, int color) {
  int n = 0;
  while (s.point(x, y - n) == color) ++n;
  return n;
}

// The middle of what is drawn on row y between x0 and x1: where a marker's tip stands above it.
inline int middleOfDrawn(const platform::Canvas& s, int y, int x0, int x1) {
  int first = -1, last = -1;
  for (int x = x0; x <= x1; ++x)
    if (s.point(x, y) > 0) {
      if (first < 0) first = x;
      last = x;
    }
  return (first + last) / 2;
}

// Tenths as a decimal the pupil types.
inline std::string tenthsText(int v) { return rt::ExactDecimal(v, 1).text(); }

// A random source for the question functions: the ends of [0, 1) first, then a generator's draws.
inline units::decimals::Random drawsFrom(uint32_t seed) {
  auto rng = std::make_shared<rt::Rng>(seed);
  auto ends = std::make_shared<std::vector<double>>(std::vector<double>{0.9999999, 0.0});
  return [rng, ends] {
    if (ends->empty()) return double(rng->rnd());
    const double r = ends->back();
    ends->pop_back();
    return r;
  };
}

// --- The pupil.

// How he reads one caption: the answer he types at a field whose cursor stands at a cell (from the
// lowest place where the field asks so), and the keys (before Enter) of a key answer.
struct Reading {
  std::function<std::string(const platform::Canvas&, Field)> typed;
  std::function<std::string(const platform::Canvas&)> keys;
  std::string wrong = "99";  // what he types answering wrong: far too large
};

enum class Answers {
  Right,
  Wrong,
  WrongFirst,  // wrong at the first try of each question, right after its miss
};

class DecimalUnitTest : public UnitTest {
protected:
  DecimalUnitTest() {
    // A hint is counted once for the miss that showed it (the third gives way to the answer at once).
    watching = [this](const platform::Canvas& s) {
      messageShown_.push_back({w.host.sounds.size(), s.textAt(30, 0, 10)});
      const std::string hint = s.textAt(30, 0, 6);
      const int misses = int(v.MISS_COUNT);
      if (misses < hintMisses_) hintMisses_ = 0;
      if ((hint == "大きい" || hint == "小さい") && misses > hintMisses_) {
        hints.push_back(hint);
        hintMisses_ = misses;
      }
    };
  }

  // He sits at the keyboard: at a field he types what `reading` reads (or, answering wrong, its
  // wrong number), at a key answer the keys it reads (or Enter at once, which answers 0). He thinks
  // `thinking` seconds before each answer at a field.
  void seat(const Reading& reading, Answers answers = Answers::Right, double thinking = 0) {
    pupil_ = Pupil{};
    pupil_.cursors = {"_", "＿"};
    pupil_.thinking = thinking;
    const auto right = [this, answers] {
      return answers == Answers::Right || (answers == Answers::WrongFirst && v.MISS_COUNT > 0);
    };
    pupil_.answer = [this, reading, right](const platform::Canvas& s, Field f) -> std::optional<Typed> {
      ++tries;
      return Typed(right() ? reading.typed(s, f) : reading.wrong);
    };
    pupil_.onWait = [this, reading, right] {
      if (!keyAnswerWaits(screen())) return;
      ++tries;
      w.host.type((right() ? reading.keys(screen()) : "") + kEnter);
    };
    pupil_.onField = [this](int n) {
      if (onField) onField(n);
    };
    UnitTest::seat(pupil_);
  }

  // The run of an exercise by pupil 12 (or another), with the pupil seated.
  void runExercise(const std::string& code, int exercise, const Reading& reading,
                   Answers answers = Answers::Right, int pupil = 12) {
    prepareRun(code, exercise, pupil);
    forgetRun();
    seat(reading, answers);
    run();
    standUp();
  }

  // A slow pupil, `thinking` seconds at every field, against a time limit of 20 seconds: the run
  // ends with "時間です" at the top of the first question after the limit, once `triesBefore`
  // answers were typed, and a failed run is booked.
  void expectTheClockEndsTheRun(const std::string& code, int exercise, const Reading& reading, double thinking,
                                int triesBefore) {
    prepareRun(code, exercise, 12, 20);
    forgetRun();
    seat(reading, Answers::Right, thinking);
    run();
    standUp();
    EXPECT_EQ(v.NEXT_ACTION, "END9");
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(tries, triesBefore);
    EXPECT_EQ(text(30, 0, 8), "時間です");
    expectFailBooked(code);
  }

  // The message area as each chime of the run began.
  std::vector<std::string> messagesAtChimes() const {
    std::vector<std::string> found;
    for (size_t sound = soundsBeforeRun_; sound < w.host.sounds.size(); ++sound) {
      if (w.host.sounds[sound].lengthMs != kChimeMs) continue;
      std::string shown;
      for (const auto& [soundsBefore, message] : messageShown_)
        if (soundsBefore <= sound) shown = message;
      found.push_back(shown);
    }
    return found;
  }

  int tries = 0;
  std::vector<std::string> hints;     // each "大きい" or "小さい" as it appeared
  std::function<void(int)> onField;  // called before he answers field n (1, 2, ...)

private:
  void forgetRun() {
    tries = 0;
    messageShown_.clear();
    soundsBeforeRun_ = w.host.sounds.size();
    hints.clear();
    hintMisses_ = 0;
    lastKeyTry_ = {};
    forgetRowZero();
  }
  // A key answer waits for its first try, or for the next after a miss: the prompt "キーで" stands,
  // no field is open, and nothing was tried yet at this question and this count of misses.
  bool keyAnswerWaits(const platform::Canvas& s) {
    if (s.rowText(2).find("キーで") == std::string::npos) return false;
    if (v.MISS_COUNT > 2) return false;
    const std::pair<int, int> now{headerQuestion(s), int(v.MISS_COUNT)};
    if (now == lastKeyTry_) return false;
    lastKeyTry_ = now;
    return true;
  }

  Pupil pupil_;
  // The message area each time the screen was shown, with the count of sounds played by then.
  std::vector<std::pair<size_t, std::string>> messageShown_;
  size_t soundsBeforeRun_ = 0;
  std::pair<int, int> lastKeyTry_{};
  int hintMisses_ = 0;
};

}  // namespace sora::test
