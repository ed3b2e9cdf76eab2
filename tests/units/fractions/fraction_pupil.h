#pragma once
// A pupil at the fraction units: whenever a new question stands on the screen (its header changed)
// he reads it and works out the keys of every entry it will ask; then he types one entry each time
// the program looks at the keyboard and the entry before has been taken, a few seconds later, so
// that every chime, pause and work line shift in between is over when his keys come.
#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <numeric>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/unit_harness.h"
#include "units/fractions/editor_steps.h"
#include "units/fractions/fraction_drill.h"
#include "units/kit/fraction.h"

namespace sora::test::fractions {

struct Frac {
  int n = 0, d = 1;
  bool operator==(const Frac&) const = default;
};

// Fractions cancelled across one another, as a pupil cancels a product before multiplying: every
// numerator against every denominator.
inline std::vector<Frac> crossCancelled(std::vector<Frac> fs) {
  for (Frac& a : fs)
    for (Frac& b : fs) {
      const int g = std::gcd(a.n, b.d);
      a.n /= g;
      b.d /= g;
    }
  return fs;
}

inline Frac productOf(const std::vector<Frac>& fs) {
  int n = 1, d = 1;
  for (const Frac& f : fs) n *= f.n, d *= f.d;
  const int g = std::gcd(n, d);
  return {n / g, d / g};
}

// --- For the checks and the questions.

inline units::kit::Fraction fraction(int n, int d) { return *units::kit::Fraction::of(n, d); }

// Field slots as an entry leaves them: {slot, value} pairs, the rest 0.
inline units::fractions::Slots entry(std::initializer_list<std::pair<int, int>> set) {
  units::fractions::Slots s{};
  for (const auto& [slot, value] : set) s[size_t(slot)] = value;
  return s;
}

// Three random orders of 1..9 (with repeats, which the question functions must bear as well).
struct Orders {
  units::fractions::Orders a{}, b{}, c{};
  explicit Orders(rt::Rng& rng) {
    for (units::fractions::Orders* order : {&a, &b, &c})
      for (size_t i = 1; i <= 9; ++i) (*order)[i] = int16_t(rng.rnd() * 9 + 1);
  }
};

// --- Keys of one entry, from the field each layout starts at.

// One fraction (layout 1), from the denominator.
inline std::string oneFractionKeys(const Frac& f) {
  return std::to_string(f.d) + kUp + std::to_string(f.n) + kEnter;
}
// A mixed number (layout 2), from the whole part.
inline std::string mixedKeys(int whole, const Frac& f) {
  return std::to_string(whole) + kUp + std::to_string(f.n) + kDown + std::to_string(f.d) + kEnter;
}
// Fractions side by side (layouts 4, 5 and the chain's 6), from the first denominator.
inline std::string rowKeys(const std::vector<Frac>& fs) {
  std::string keys = std::to_string(fs[0].d) + kUp + std::to_string(fs[0].n);
  bool atNumerator = true;
  for (size_t k = 1; k < fs.size(); ++k) {
    keys += kRight;
    const std::string first = std::to_string(atNumerator ? fs[k].n : fs[k].d);
    const std::string second = std::to_string(atNumerator ? fs[k].d : fs[k].n);
    keys += first + (atNumerator ? kDown : kUp) + second;
    atNumerator = !atNumerator;
  }
  return keys + kEnter;
}
// Two numerators over one denominator (layout 3), from the denominator.
inline std::string twoOverOneKeys(int first, int second, int denominator) {
  return std::to_string(denominator) + kUp + std::to_string(first) + kRight + std::to_string(second) +
         kEnter;
}
// Numerators side by side with no denominators (layout 6 of the multiplication and division units).
inline std::string numeratorsKeys(int first, int second) {
  return std::to_string(first) + kRight + std::to_string(second) + kEnter;
}
// A number in a full-width field.
inline std::string numberKeys(int n) { return std::to_string(n) + kEnter; }

// The closing entries of a value in lowest terms: the single fraction, then the mixed number or the
// whole number.
inline std::vector<std::string> closingKeys(const Frac& value) {
  std::vector<std::string> keys = {oneFractionKeys(value)};
  if (value.d == 1)
    keys.push_back(numberKeys(value.n));
  else if (value.n > value.d)
    keys.push_back(mixedKeys(value.n / value.d, {value.n % value.d, value.d}));
  return keys;
}

// The header of the question on the screen ("[n]q/Q"), or "" when none stands there.
inline std::string headerOf(const platform::Canvas& s) {
  static const std::regex header(R"(\[\d+\]\d+/\d+)");
  std::smatch found;
  const std::string top = s.textAt(1, 0, 12);
  return std::regex_search(top, found, header) && found.position() == 0 ? found.str() : "";
}
// The exercise number and the caption the header shows.
inline int exerciseShown(const platform::Canvas& s) { return numbersIn(headerOf(s)).at(0); }
inline int captionShown(const platform::Canvas& s) { return captionOf(exerciseShown(s)); }

// --- How the numbers of a written fraction show.

// A number of full-width digits standing above or below a fraction bar, as the pupil sees it:
// whether the cell after it shows nothing (a blank between it and a sign after it), and whether the
// bar reaches across all of its ink.
struct ShownNumber {
  std::string digits;
  int col = 0, row = 0;
  bool clearAfter = false;
  bool onItsBar = false;
};

// A full-width digit, "０" to "９".
inline bool isFullWidthDigit(const std::string& ch) { return ch.size() == 3 && ch >= "０" && ch <= "９"; }

// The numbers on the rows above and below the bars of text row `barRow` (bars drawn in colour 14
// through the middle of that row, or at pixel row `barY` where given), from the left.
inline std::vector<ShownNumber> numbersAroundBar(const platform::Canvas& s, int barRow, int barY = -1) {
  if (barY < 0) barY = 33 * barRow + 16;
  const auto digitAt = [&s](int col, int row) { return isFullWidthDigit(s.cellAt(col, row).ch); };
  const auto inkIn = [&s](int x0, int x1, int row, std::function<void(int x)> seen) {
    for (int y = 33 * row; y < 33 * row + 33; ++y)
      for (int x = x0; x <= x1; ++x)
        if (s.point(x, y) != 0) seen(x);
  };
  std::vector<ShownNumber> found;
  for (const int row : {barRow - 1, barRow + 1}) {
    for (int col = 0; col < 40; ++col) {
      if (!digitAt(col, row)) continue;
      ShownNumber n{"", col, row};
      int end = col;
      while (digitAt(end, row)) n.digits += s.cellAt(end, row).ch, end += 2;
      int left = INT_MAX, right = -1;
      inkIn(16 * col, 16 * end - 1, row, [&](int x) { left = std::min(left, x), right = std::max(right, x); });
      bool inkAfter = false;
      inkIn(16 * end, 16 * end + 15, row, [&](int) { inkAfter = true; });
      n.clearAfter = !inkAfter;
      n.onItsBar = right >= left;
      for (int x = left; x <= right; ++x) n.onItsBar = n.onItsBar && s.point(x, barY) == 14;
      found.push_back(n);
      col = end - 1;
    }
  }
  return found;
}

// A step the pupil types into and leaves unfinished: the right entries before it in the first
// question of the caption's first exercise, then `keys` with no Enter; when he next looks up he
// breaks off with Esc.
struct TypedStep {
  const char* step;
  int caption;
  size_t rightBefore;  // right entries before the step
  std::string keys;    // the widest number a field takes, typed into every field of the step
  int numbers;         // the fields above and below the bars that then show `digits`
  int barRow;          // 6: the upper work line, 10: the lower one
  int barY = -1;       // the bars' pixel row where it is not the middle of barRow
  std::string digits = "４８";
  bool mixed = false;  // the mixed number, whose whole part shows `digits` on the bar row at (4,10)
  int wholeAt = -1;    // the whole number, which shows `digits` from this column of the bar row
};

// Whether a mixed number's whole part, on the bar row at text cell (4,10) before its fraction, stands
// clear of the bar: the bar starts with a blank pixel column after the whole part's last ink.
inline bool wholePartClearOfTheBar(const platform::Canvas& s, int barY) {
  int wholeRight = -1;
  for (int y = 33 * 10 + 1; y < 33 * 11 - 1; ++y)
    for (int x = 16 * 4; x < 16 * 8; ++x)
      if (s.point(x, y) != 0 && s.point(x, y) != 14) wholeRight = std::max(wholeRight, x);
  int barLeft = 16 * 4;
  while (barLeft < 640 && s.point(barLeft, barY) != 14) ++barLeft;
  return wholeRight >= 0 && barLeft > wholeRight + 1;
}

struct FractionPupil {
  // The entries of the question on the screen, in order.
  std::function<std::vector<std::string>(const platform::Canvas&)> plan;
  double pause = 4;  // seconds before each entry
  // Seconds from the moment the program has taken his last keys to his next look at the screen; 0:
  // he looks at once, while a message's own short pause may still run.
  double looksAfter = 0;
  // Called before he types entry n (0, 1, ...) of a question, when he looks.
  std::function<void(size_t entry)> beforeEntry;
  std::optional<double> keysTakenAt;
  std::string header;
  std::vector<std::string> entries;
  size_t next = 0;
  int questions = 0;
  int entriesTyped = 0;
};

inline void seatFractionPupil(World& w, FractionPupil& pupil) {
  w.host.setResponder([&w, &pupil](platform::fake::FakeHost& host) {
    const std::string header = headerOf(w.screen());
    if (!header.empty() && header != pupil.header) {
      pupil.header = header;
      pupil.entries = pupil.plan(w.screen());
      pupil.next = 0;
      ++pupil.questions;
    }
    if (pupil.next >= pupil.entries.size()) return;
    if (!pupil.keysTakenAt) pupil.keysTakenAt = host.clock();
    if (host.clock() < *pupil.keysTakenAt + pupil.looksAfter) return;
    pupil.keysTakenAt.reset();
    if (pupil.beforeEntry) pupil.beforeEntry(pupil.next);
    host.after(pupil.pause).type(pupil.entries[pupil.next++]);
    ++pupil.entriesTyped;
  });
}

// A run of a grade-6 fraction unit, booked for grade 6, class 1, with what the message area showed.
class FractionUnitTest : public UnitTest {
protected:
  static constexpr int kGrade6Pupil12 = 262;  // the record slot of grade 6, class 1, pupil 12

  FractionUnitTest() {
    records::session().GRADE = "6";
    watching = [this](const platform::Canvas& s) {
      const std::string message = rt::trim(s.textAt(30, 0, 10));
      if (!message.empty() && (messages.empty() || messages.back() != message)) {
        messages.push_back(message);
        messageColors.push_back(s.cellAt(30, 0).color);
      }
    };
  }
  Bytes booked(const std::string& code, int pupil = 12) { return record(code, kGrade6Pupil12 - 12 + pupil); }

  // A run of exercise n by a pupil who plans his entries with `plan`.
  FractionPupil& runWith(const std::string& code, int exercise, double seedValue,
                         std::function<std::vector<std::string>(const platform::Canvas&)> plan,
                         int timeLimit = 3000, std::function<void(size_t)> beforeEntry = {}) {
    pupil_.plan = std::move(plan);
    pupil_.beforeEntry = std::move(beforeEntry);
    seatFractionPupil(w, pupil_);
    seed(seedValue);
    prepareRun(code, exercise, 12, timeLimit);
    run();
    return pupil_;
  }

  // A pupil who enters every entry right passes exercise 4c (level 4) of every caption c, as pupil
  // 10 + c, each booked as a pass. `questions` are the counts of those exercises; `value` reads the
  // question's value. Returns the kinds of value met: "whole", "mixed" and "proper".
  std::set<std::string> passEveryCaption(const std::string& code, int seedBase,
                                         std::function<std::vector<std::string>(const platform::Canvas&)> right,
                                         std::function<Frac(const platform::Canvas&)> value,
                                         const std::array<int, 8>& questions) {
    std::set<std::string> kinds;
    for (int caption = 1; caption <= 8; ++caption) {
      SCOPED_TRACE(testing::Message() << code << " caption " << caption);
      const int exercise = 4 * caption, pupil = 10 + caption;
      seed(seedBase + caption);
      FractionPupil p;
      p.plan = [&](const platform::Canvas& s) {
        const Frac v = value(s);
        kinds.insert(v.d == 1 ? "whole" : v.n > v.d ? "mixed" : "proper");
        return right(s);
      };
      seatFractionPupil(w, p);
      prepareRun(code, exercise, pupil);
      run();
      EXPECT_EQ(v.RESULT, "合");
      EXPECT_EQ(v.NEXT_ACTION, "");
      EXPECT_EQ(p.questions, questions[size_t(caption - 1)]);
      EXPECT_EQ(p.next, p.entries.size()) << "every entry of the last question taken";
      const int seconds = book();
      EXPECT_EQ(booked(code, pupil), passRecord(exercise, seconds));
    }
    return kinds;
  }
  // The work line as the pupil sees it when he looks up from a typed step: `c.digits` stands
  // `c.numbers` times, and every number above or below the bars, the question's too, stands a blank
  // cell clear of what follows it and on a bar at least as wide as its ink; a mixed number's whole
  // part stands clear of its bar. `atLook` looks at more at that moment.
  void expectNumbersClearAndOnTheirBars(const std::string& code, const TypedStep& c, double seedValue,
                                        std::function<std::vector<std::string>(const platform::Canvas&)> right,
                                        std::function<void()> atLook = {}) {
    SCOPED_TRACE(testing::Message() << c.step << " of caption " << c.caption);
    std::vector<ShownNumber> shown;
    std::string wholePart, wholeNumber;
    bool wholePartClear = false;
    FractionPupil p;
    p.looksAfter = 1;
    p.plan = [&](const platform::Canvas& s) {
      std::vector<std::string> keys = right(s);
      keys.resize(c.rightBefore);
      keys.push_back(c.keys);
      keys.push_back(kEscKey);
      return keys;
    };
    p.beforeEntry = [&](size_t entry) {
      if (entry != c.rightBefore + 1) return;
      shown = numbersAroundBar(w.screen(), c.barRow, c.barY);
      wholePart = w.screen().textAt(4, 10, 4);
      if (c.wholeAt >= 0) wholeNumber = rt::trim(w.screen().textAt(c.wholeAt, c.barRow, 8));
      wholePartClear = wholePartClearOfTheBar(w.screen(), c.barY < 0 ? 33 * c.barRow + 16 : c.barY);
      if (atLook) atLook();
      w.keepScreen(code + "-" + std::to_string(c.caption) + "-" + c.step);
    };
    seed(seedValue);
    seatFractionPupil(w, p);
    prepareRun(code, exerciseOf(c.caption, 1));
    run();
    EXPECT_EQ(v.NEXT_ACTION, kEscKey);
    if (c.wholeAt >= 0) EXPECT_EQ(wholeNumber, c.digits) << "the whole number, every digit typed";
    if (c.mixed) {
      EXPECT_EQ(wholePart, c.digits) << "the mixed number's step, its whole part typed";
      EXPECT_TRUE(wholePartClear);
    }
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [&c](const ShownNumber& n) { return n.digits == c.digits; }),
              c.numbers);
    for (const ShownNumber& number : shown) {
      SCOPED_TRACE(testing::Message() << number.digits << " at (" << number.col << "," << number.row << ")");
      EXPECT_TRUE(number.clearAfter);
      EXPECT_TRUE(number.onItsBar);
    }
  }

  bool saw(const std::string& message) const { return colorOf(message) >= 0; }
  // The colour a message was first shown in; -1 when it never was.
  int colorOf(const std::string& message) const {
    for (size_t i = 0; i < messages.size(); ++i)
      if (messages[i].find(message) != std::string::npos) return messageColors[i];
    return -1;
  }
  std::vector<std::string> messages;  // what the message area showed, in order
  std::vector<int> messageColors;

private:
  FractionPupil pupil_;
};

}  // namespace sora::test::fractions
