#pragma once
// What the tests of the decimal units share: a pupil who reads each question off the screen (its
// texts, and where only a picture tells the value, the picture measured in pixels) and answers at
// the numeric fields ("_"), the full-width fields typed from the lowest place ("＿") and the key
// answers moved with the arrow keys; a wrong pupil who always answers wrong; and what the run left.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/exact_decimal.h"
#include "runtime/rng.h"
#include "runtime/text.h"
#include "support/unit_harness.h"
#include "units/decimals/decimal_judge.h"

namespace sora::test {

inline const std::string kRightKey = "\x1c";
inline const std::string kLeftKey = "\x1d";
inline const std::string kUpKey = "\x1e";
inline const std::string kEnterKey = "\r";

// --- Reading the screen.

// The decimal numbers written in a text, in order (full- or half-width digits): "2.6dlは 2dlと"
// holds 2.6 and 2.
inline std::vector<rt::ExactDecimal> decimalsIn(const std::string& text) {
  std::vector<rt::ExactDecimal> found;
  const std::string half = rt::toHalfWidth(text);
  std::string number;
  const auto flush = [&] {
    if (!number.empty() && number != ".") found.push_back(rt::decimalOf(number));
    number.clear();
  };
  for (char c : half) {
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
  const std::vector<rt::ExactDecimal> found = decimalsIn(s.textAt(col, row, n));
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

// The keys that move a key answer from `from` to `to`, one a tenth.
inline std::string movesOf(int from, int to, const std::string& more, const std::string& less) {
  std::string keys;
  for (int k = from; k < to; ++k) keys += more;
  for (int k = from; k > to; --k) keys += less;
  return keys;
}

// A text typed from its last character to its first, as a field filled from the lowest place
// takes it.
inline std::string lowestFirst(const std::string& text) { return std::string(text.rbegin(), text.rend()); }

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

// How he reads one caption: the answer he types at a field whose cursor stands at a cell, and the
// keys (before Enter) of a key answer.
struct Reading {
  std::function<std::string(const platform::Canvas&, Field)> typed;
  std::function<std::string(const platform::Canvas&)> keys;
  std::string wrong = "99";  // what he types answering wrong: far too large
};

enum class Answers { Right, Wrong };

class DecimalUnitTest : public UnitTest {
protected:
  DecimalUnitTest() {
    w.host.onPresent = [this](const platform::Canvas& s) {
      const std::string top = s.rowText(0);
      const bool shown = top.find("答は") != std::string::npos || top.find("まちがい") != std::string::npos;
      if (shown && (givenUp.empty() || givenUp.back() != top)) givenUp.push_back(top);
      // A hint is counted once for the miss that showed it.
      const std::string hint = s.textAt(30, 0, 6);
      const int misses = int(v.MISS_COUNT);
      if (misses < hintMisses) hintMisses = 0;
      if ((hint == "大きい" || hint == "小さい") && misses > hintMisses) {
        hints.push_back(hint);
        hintMisses = misses;
      }
    };
  }

  // He sits at the keyboard: at a field he types what `reading` reads (or, answering wrong, its
  // wrong number), at a key answer the keys it reads (or Enter at once, which answers 0).
  void seat(const Reading& reading, Answers answers = Answers::Right) {
    w.host.setResponder([this, reading, answers](platform::fake::FakeHost& host) {
      const platform::Canvas& s = screen();
      if (beforeLook && beforeLook(host)) return;
      if (const auto field = findCursor(s)) {
        ++tries;
        host.type((answers == Answers::Right ? reading.typed(s, *field) : reading.wrong) + kEnterKey);
        return;
      }
      if (const auto field = findCursor(s, "＿")) {
        ++tries;
        host.type(lowestFirst(answers == Answers::Right ? reading.typed(s, *field) : reading.wrong) + kEnterKey);
        return;
      }
      if (keyAnswerWaits(s)) {
        ++tries;
        host.type((answers == Answers::Right ? reading.keys(s) : "") + kEnterKey);
      }
    });
  }
  // He leaves the keyboard (before the shell's booking and its pauses).
  void standUp() { w.host.setResponder(nullptr); }

  // The run of an exercise by pupil 12 (or another), with the pupil seated.
  void runExercise(const std::string& code, int exercise, const Reading& reading,
                   Answers answers = Answers::Right, int pupil = 12) {
    prepareRun(code, exercise, pupil);
    tries = 0;
    givenUp.clear();
    hints.clear();
    lastKeyTry = {};
    hintMisses = 0;
    seat(reading, answers);
    run();
    standUp();
  }

  // A slow pupil, `thinking` seconds at every field, against a time limit of 20 seconds: the run
  // ends with "時間です" at the top of the first question after the limit, once `triesBefore`
  // answers were typed, and a failed run is booked.
  void expectTheClockEndsTheRun(const std::string& code, int exercise, const Reading& reading, double thinking,
                                int triesBefore) {
    beforeLook = [this, thinking](platform::fake::FakeHost& host) {
      if (findCursor(screen()) || findCursor(screen(), "＿")) host.after(thinking);
      return false;
    };
    prepareRun(code, exercise, 12, 20);
    tries = 0;
    seat(reading);
    run();
    standUp();
    beforeLook = nullptr;
    EXPECT_EQ(v.NEXT_ACTION, "END9");
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(tries, triesBefore);
    EXPECT_EQ(text(30, 0, 8), "時間です");
    const int seconds = book();
    EXPECT_EQ(record(code), failRecord(seconds));
  }

  // The question number of the header ("[5]2/7" is 2).
  int questionShown() {
    const auto n = numbersIn(text(1, 0, 10));
    return n.size() >= 2 ? n[1] : 0;
  }

  int tries = 0;
  std::vector<std::string> givenUp;  // row 0 whenever it showed the answer or " まちがい"
  std::vector<std::string> hints;    // each "大きい" or "小さい" as it appeared
  // Called at every look at the keyboard before the pupil's own; true when it typed for him.
  std::function<bool(platform::fake::FakeHost&)> beforeLook;

private:
  // A key answer waits for its first try, or for the next after a miss: the prompt "キーで" stands,
  // no field is open, and nothing was tried yet at this question and this count of misses.
  bool keyAnswerWaits(const platform::Canvas& s) {
    if (s.rowText(2).find("キーで") == std::string::npos) return false;
    if (v.MISS_COUNT > 2) return false;
    const std::pair<int, int> now{questionShown(), int(v.MISS_COUNT)};
    if (now == lastKeyTry) return false;
    lastKeyTry = now;
    return true;
  }
  std::pair<int, int> lastKeyTry{};
  int hintMisses = 0;
};

}  // namespace sora::test
