// Every exercise of the measurement units asks what its caption's rule gives, and no other
// question: the clock times of each caption and level (in order, counting down, drawn without
// repeats), the spans before and after a start, the lengths, weights and amounts of water within
// their ranges and never a multiple of ten where the caption says so, the metric steps of each
// level. The rules are written down here as the units are described; the real runs are drawn from
// several random starts, a pupil answering every answer right at once, and each question is read
// from the answers it asks and the numbers its screen shows.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/caption_draws.h"

namespace sora::test {
namespace {

using namespace draws;

class MeasurementCaptions : public CaptionDraws {
protected:
  // The clicks heard since the run began, as each answer is asked (AskedStep::measured).
  void countClicks() {
    measure = [this](const platform::Canvas&) {
      const long n = std::count_if(w.host.sounds.begin(), w.host.sounds.end(),
                                   [](const platform::fake::FakeHost::SoundCall& s) { return s.lengthMs == kClickMs; });
      return std::vector<int>{int(n)};
    };
  }
};

// The exercise of a caption's level.
int exerciseAt(int caption, int level) { return (caption - 1) * 4 + level; }

// --- と け い (１年)
const std::string kTokei1Counts = " 6 6 6 6 6 6 6 6 6 7 8 9 4 5 5 6 3 4 5 6 4 5 6 7 4 5 5 6 5 6 6 7";
const int kTokei1Offsets[16] = {0, 2, 4, 5, 5, 4, 2, 0, 0, 0, 0, 0, 2, 5, 5, 0};

// The hour asked of question q: counting up from the offset, or down to it.
int tokei1Hour(int exercise, int q, bool down) {
  const int questions = countOf(kTokei1Counts, exercise);
  return (down ? questions - q + 1 : q) + kTokei1Offsets[exercise - 1];
}

// A clock read as an hour and, at a half hour, 30 minutes.
void clockAsked(Checks& c, const AskedQuestion& q, int hour, bool half) {
  c.check(!q.steps.empty() && whole(q.steps[0]) == hour,
          "question " + std::to_string(q.number) + " asks the hour " + (q.steps.empty() ? "-" : q.steps[0].right) +
              " where its time is " + std::to_string(hour) + (half ? ":30" : ":00"));
  c.check(q.steps.size() == (half ? 2u : 1u) && (!half || whole(q.steps[1]) == 30),
          "question " + std::to_string(q.number) + (half ? " does not ask 30 minutes" : " asks minutes of a whole hour"));
}

TEST_F(MeasurementCaptions, Tokei1AsksTheHoursOfItsCaptionInOrderOrDrawnOnce) {
  const auto inOrder = [](int caption, bool half) {
    return [caption, half](Checks& c, int level, const Qs& qs) {
      const int n = exerciseAt(caption, level);
      // Caption 2 counts down; caption 4 counts up at levels 1 and 2 and down at 3 and 4.
      const bool down = caption == 2 || (caption == 4 && level >= 3);
      for (const AskedQuestion& q : qs) clockAsked(c, q, tokei1Hour(n, q.number, down), half);
    };
  };
  // Drawn hours, 2 to 11, none twice: whole, half or either.
  const auto drawn = [](int halves) {
    return [halves](Checks& c, int, const Qs& qs) {
      std::set<long long> hours;
      for (const AskedQuestion& q : qs) {
        if (q.steps.empty()) continue;
        const long long h = whole(q.steps[0]);
        c.range("hour", h, 2, 11);
        c.once(hours, h, "the hour " + std::to_string(h));
        const bool half = q.steps.size() == 2;
        if (halves == 0 || halves == 1) clockAsked(c, q, int(h), halves == 1);
        else if (half) c.check(whole(q.steps[1]) == 30, "a half hour whose minutes are not 30");
      }
    };
  };
  // A clock set with the keys: whole hours 1 to 11, or half hours from 1:30 to 11:30.
  const auto set = [](int step) {
    return [step](Checks& c, int, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        const long long m = q.steps.empty() ? -1 : whole(q.steps[0]);
        c.check(q.steps.size() == 1 && m % step == 0, "sets the clock to " + std::to_string(m) + " minutes");
        c.range(step == 60 ? "hour set" : "half hours set", m / step, step == 60 ? 1 : 3, step == 60 ? 11 : 23);
      }
    };
  };
  holdCaptions("TOKEI1", {inOrder(1, false), inOrder(2, false), drawn(0), inOrder(4, true), drawn(1), drawn(2), set(60), set(30)},
               std::vector<int>{1, 1, 3, 1, 3, 3, 3, 3}, kTokei1Counts);
}

// --- と け い (２年)
const std::string kTokei2Counts = " 6 7 8 9 6 7 8 9 3 5 6 7 6 7 8 9 3 5 6 7 3 5 6 7 2 3 3 4 2 3 3 4";

// The hour shown as "ごぜん"/"ごご" and an hour at (col,row), and the 24-hour hour it stands for.
long long hour24Shown(const AskedStep& s, int col, int row) {
  const std::string text = s.cellsOf(row, col, 20);
  const std::vector<int> n = numbersIn(text);
  if (n.empty()) return -1;
  return n[0] + (text.find("ごご") != std::string::npos ? 12 : 0);
}

// A start, a span and the time set from them, as captions 6 to 8 of TOKEI2 show them: the start in
// minutes at (2,13), the span at (1,4) ("30分ご", "2時間まえ").
struct SpanShown {
  long long start = -1, span = -1;
  bool later = true;
};
SpanShown tokei2Span(const AskedStep& s) {
  SpanShown shown;
  const std::vector<int> start = s.numbers(13, 0, 20);
  const std::string spanText = s.cellsOf(4, 1, 20);
  const std::vector<int> span = numbersIn(spanText);
  if (!start.empty()) shown.start = start[0];
  if (!span.empty()) shown.span = span[0] * (spanText.find("時間") != std::string::npos ? 60 : 1);
  shown.later = spanText.find("まえ") == std::string::npos;
  return shown;
}

TEST_F(MeasurementCaptions, Tokei2AsksTheTimesAndSpansOfItsCaptions) {
  // Captions 1 and 2: hours 2 to 10, each once; their minutes by level.
  const auto hours = [](int caption) {
    return [caption](Checks& c, int level, const Qs& qs) {
      std::set<long long> seen;
      for (const AskedQuestion& q : qs) {
        if (q.steps.empty()) continue;
        const long long h = whole(q.steps[0]);
        c.range("hour", h, 2, 10);
        c.once(seen, h, "the hour " + std::to_string(h));
        const long long m = q.steps.size() > 1 ? whole(q.steps[1]) : 0;
        c.check(q.steps.size() <= 2 && (q.steps.size() == 2) == (m != 0), "question " + std::to_string(q.number) + " asks 0 minutes");
        const std::string at = "question " + std::to_string(q.number) + " (" + std::to_string(h) + ":" + std::to_string(m) + ")";
        if (caption == 1) {
          const long long expected = level == 1 ? 0 : level == 4 ? 30 : (h % 2 == 0 ? 30 : 0);
          c.check(m == expected, at + ": minutes not " + std::to_string(expected));
        } else if (level <= 2) {
          c.check(m == 10 * ((h - 1) % 6), at + ": minutes not ten times the hour's order less its sixes");
        } else {
          bool some = false;
          for (int k = 1; k <= 9; ++k) some = some || m == (h - 1) * k % 60;
          c.check(some && m != 0, at + ": minutes no product of the hour's order and one digit");
        }
      }
    };
  };
  const auto setTo = [](Checks& c, int level, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const long long m = q.steps.empty() ? -1 : whole(q.steps[0]);
      if (level == 1) {
        c.check(m % 60 == 0, "sets " + std::to_string(m) + " minutes, no whole hour");
        c.range("hour set", m / 60, 0, 11, false);
      } else if (level == 2) {
        c.check(m % 30 == 0, "sets " + std::to_string(m) + " minutes, no half hour");
        c.range("half hours set", m / 30, 1, 23, false);
      } else {
        c.range("minutes set", m, 10, 718, false);
      }
    }
  };
  const auto hour24 = [](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      if (q.steps.empty()) continue;
      // 0 and 24 come up only in the first and last half hour of the day.
      c.range("24-hour hour", whole(q.steps[0]), 0, 24, false);
      c.check(whole(q.steps[0]) == hour24Shown(q.steps[0], 0, 2), "asks " + q.steps[0].right + " for " + q.steps[0].cellsOf(2, 0, 20));
    }
  };
  const auto setDay = [](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs)
      if (!q.steps.empty()) c.range("minutes set", whole(q.steps[0]), 10, 1438, false);
  };
  const auto span = [](int caption) {
    return [caption](Checks& c, int level, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        if (q.steps.empty()) continue;
        const SpanShown s = tokei2Span(q.steps[0]);
        const long long target = whole(q.steps[0]);
        const std::string at = "question " + std::to_string(q.number) + " (" + std::to_string(s.start) + " and " + std::to_string(s.span) + ")";
        c.check(s.start % 10 == 0, at + ": a start not on a ten");
        if (caption == 8) {
          c.range("start", s.start, 400, 1000, false);
          c.check(s.span % 60 == 0, at + ": a span of no whole hours");
          c.range("hours of the span", s.span / 60, 1, 6);
        } else {
          c.range("start", s.start, 100, 1310, false);
          c.check(s.span % 10 == 0, at + ": a span not of tens");
          c.range("tens of the span", s.span / 10, 1, 9);
        }
        if (level <= 2) c.check(s.later == (level == 1), at + (level == 1 ? ": not later" : ": not earlier"));
        c.check(target == s.start + (s.later ? s.span : -s.span), at + ": sets " + std::to_string(target));
        if (caption == 6) {
          c.check(q.steps.size() == 1, at + ": asks more than the setting");
        } else {
          c.check(q.steps.size() >= 2 && whole(q.steps[1]) == target / 60, at + ": the 24-hour hour is not asked");
          c.check(q.steps.size() == (target % 60 == 0 ? 2u : 3u) && (q.steps.size() < 3 || whole(q.steps[2]) == target % 60),
                  at + ": the minutes are not asked as they should");
        }
      }
    };
  };
  holdCaptions("TOKEI2", {hours(1), hours(2), setTo, hour24, setDay, span(6), span(7), span(8)}, 3, kTokei2Counts);
}

// --- 時間と時刻
const std::string kTokei3Counts = " 6 7 8 9 6 7 8 9 3 5 6 7 6 7 8 9 3 5 6 7 3 5 6 7 2 3 3 4 4 4 5 5";

// A whole part w and a small part u drawn from one order value a (and, at level 4, c), by level.
bool tokei3Parts(int level, long long w, long long u) {
  for (int a = 1; a <= 9; ++a) {
    if (w != a % 5 + 1) continue;
    if (level == 1 && u == 0) return true;
    if (level == 2 && u == 30) return true;
    if (level == 3 && u == 10 * (a % 6)) return true;
    if (level == 4)
      for (int k = 1; k <= 9; ++k)
        if (u == a * k % 60) return true;
  }
  return false;
}

// The start "h時 m分の" at (1,2) in minutes.
long long startShown(const AskedStep& s) {
  const std::vector<int> n = s.numbers(2, 1, 20);
  if (n.empty()) return -1;
  return 60LL * n[0] + (n.size() > 1 ? n[1] : 0);
}
// The span "h時間 m分" or "m分" at (0,4) in minutes.
long long spanShown(const AskedStep& s) {
  const std::string text = s.cellsOf(4, 0, 24);
  const std::vector<int> n = numbersIn(text);
  if (n.empty()) return -1;
  if (text.find("時") == std::string::npos) return n[0];
  return 60LL * n[0] + (n.size() > 1 ? n[1] : 0);
}

TEST_F(MeasurementCaptions, Tokei3AsksTheSpansAndTimesOfItsCaptions) {
  const auto hour24 = [](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      if (q.steps.empty()) continue;
      c.range("24-hour hour", whole(q.steps[0]), 0, 24, false);
      c.check(whole(q.steps[0]) == hour24Shown(q.steps[0], 0, 2), "asks " + q.steps[0].right + " for " + q.steps[0].cellsOf(2, 0, 20));
    }
  };
  // Captions 2 and 4 ask the whole in the small unit; 3 and 5 the two parts in turn.
  const auto parts = [](bool inTurn) {
    return [inTurn](Checks& c, int level, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        if (q.steps.empty()) continue;
        long long w = 0, u = 0;
        if (inTurn) {
          w = whole(q.steps[0]);
          u = q.steps.size() > 1 ? whole(q.steps[1]) : 0;
          c.check(q.steps.size() == (u == 0 ? 1u : 2u), "question " + std::to_string(q.number) + " asks a part of 0");
        } else {
          w = whole(q.steps[0]) / 60;
          u = whole(q.steps[0]) % 60;
        }
        c.range("whole part", w, 1, 5);
        c.check(tokei3Parts(level, w, u), "question " + std::to_string(q.number) + " asks " + std::to_string(w) + " and " +
                                              std::to_string(u) + ", which no order value of its level gives");
      }
    };
  };
  const auto later = [](bool after) {
    return [after](Checks& c, int level, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        if (q.steps.empty()) continue;
        const long long s = startShown(q.steps[0]), d = spanShown(q.steps[0]);
        const std::string at = "question " + std::to_string(q.number) + " (" + std::to_string(s) + " and " + std::to_string(d) + ")";
        c.check(s % 10 == 0, at + ": a start not on a ten");
        c.range("start", s, 100, 1310, false);
        if (level == 1) {
          c.check(d % 60 == 0, at + ": a span of no whole hours");
          c.range("hours of the span", d / 60, 1, 4);
        } else if (level <= 3) {
          c.check(d % 10 == 0, at + ": a span not of tens");
          c.range("tens of the span", d / 10, 2, 18, false);
        } else {
          bool some = false;
          for (int b = 1; b <= 9; ++b)
            for (int k = 1; k <= 9; ++k) some = some || d == b * k % 240 + 30;
          c.check(some, at + ": a span that no two order values give");
          c.range("minutes of the span", d, 31, 111, false);
        }
        c.check(whole(q.steps[0]) == s + (after ? d : -d), at + ": sets " + q.steps[0].right);
      }
    };
  };
  const auto fromTo = [](Checks& c, int level, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      if (q.steps.empty()) continue;
      const long long s = startShown(q.steps[0]);
      const std::string spanText = q.steps[0].cellsOf(4, 1, 20);
      const std::vector<int> n = numbersIn(spanText);
      const long long d = n.empty() ? -1 : (level % 2 == 1 ? 60LL * n[0] : n[0]);
      const std::string at = "question " + std::to_string(q.number) + " (" + std::to_string(s) + " and " + std::to_string(d) + ")";
      c.check(s % 10 == 0, at + ": a start not on a ten");
      c.range("start", s, 500, 1000, false);
      if (level % 2 == 1) c.range("hours of the span", d / 60, 1, 4);
      else c.range("tens of the span", d / 10, 1, 5);
      c.check(spanText.find(level <= 2 ? "後" : "前") != std::string::npos, at + ": " + spanText);
      const long long r = s + (level <= 2 ? d : -d);
      c.check(whole(q.steps[0]) == r / 60, at + ": asks the hour " + q.steps[0].right);
      c.check(q.steps.size() == (r % 60 == 0 ? 1u : 2u) && (q.steps.size() < 2 || whole(q.steps[1]) == r % 60),
              at + ": the minutes are not asked as they should");
    }
  };
  // The spans of whole hours come at level 1 alone, two or three questions a run: runs enough to
  // reach their ends.
  holdCaptions("TOKEI3", {hour24, parts(false), parts(true), parts(false), parts(true), later(true), later(false), fromTo},
               {3, 3, 3, 3, 3, 6, 8, 3}, kTokei3Counts);
}

// --- 長さ (1) and (2)
const std::string kLengthCounts = " 5 6 7 8 4 5 6 7 5 6 7 8 5 6 7 8 4 5 6 7 6 7 8 9 3 4 5 6 3 4 5 6";

// One length of "which is longer", "(1) 57 mm" or "(2) 6 cm 2 mm": its value in the small unit
// (`large` small units to one large one), and whether it is written in both units.
struct LengthShown {
  long long value = -1;
  bool bothUnits = false;
};
LengthShown lengthOf(std::string part, int large) {
  const size_t label = part.find(')');
  if (label != std::string::npos) part = part.substr(label + 1);  // the "(1)"
  const std::vector<int> n = numbersIn(part);
  if (n.empty()) return {};
  if (n.size() >= 2) return {1LL * large * n[0] + n[1], true};
  return {n[0], false};
}

// "Which is longer": a length a and one d more, the longer numbered 1 when a is even; one of them in
// the small unit alone (the first when d is odd), the other in both units.
CaptionRule longer(int large, long long aLow, long long aHigh, long long dLow, long long dHigh) {
  return [=](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      if (q.steps.empty()) continue;
      const std::string text = q.steps[0].cellsOf(4, 0, 40);
      const size_t second = text.find("(2)");
      const std::string at = "question " + std::to_string(q.number) + " (" + text + ")";
      if (second == std::string::npos) {
        c.check(false, at + ": not two lengths");
        continue;
      }
      const LengthShown first = lengthOf(text.substr(0, second), large), other = lengthOf(text.substr(second), large);
      const long long a = std::min(first.value, other.value), d = std::abs(first.value - other.value);
      c.range("shorter length", a, aLow, aHigh, false);
      c.range("difference", d, dLow, dHigh);
      c.check(whole(q.steps[0]) == (first.value > other.value ? 1 : 2), at + ": asks " + q.steps[0].right);
      c.check((first.value > other.value) == (a % 2 == 0), at + ": the longer is not numbered by the shorter's evenness");
      c.check(first.bothUnits != other.bothUnits && first.bothUnits == (d % 2 == 0),
              at + ": the units are not as the difference's evenness puts them");
    }
  };
}

// A length shown in the larger unit (level 1) or in both, asked in the smaller; `mixed` holds the
// two parts shown at the other levels.
using Parts = std::function<void(Checks&, const std::string& at, long long large, long long small)>;
CaptionRule intoSmaller(long long factor, int cells, const char* large, long long largeHigh, const char* units, const Parts& mixed) {
  return [=](Checks& c, int level, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      if (q.steps.empty()) continue;
      const std::vector<int> n = q.steps[0].numbers(2, 0, cells);
      const std::string at = "question " + std::to_string(q.number) + " (" + q.steps[0].cellsOf(2, 0, cells) + ")";
      if (level == 1) {
        c.range(large, n.empty() ? -1 : n[0], 1, largeHigh);
        c.check(n.size() == 1 && whole(q.steps[0]) == factor * n[0], at + ": asks " + q.steps[0].right);
      } else if (n.size() == 2) {
        mixed(c, at, n[0], n[1]);
        c.check(whole(q.steps[0]) == factor * n[0] + n[1], at + ": asks " + q.steps[0].right);
      } else {
        c.check(false, at + ": not a length in " + units);
      }
    }
  };
}

TEST_F(MeasurementCaptions, Nagasa21AsksTheLengthsOfItsCaptions) {
  const auto ruler = [](Checks& c, int level, const Qs& qs) {
    std::set<long long> seen;
    for (const AskedQuestion& q : qs)
      if (!q.steps.empty()) {
        c.range("level " + std::to_string(level) + " centimetres", whole(q.steps[0]), level, level + 8);
        c.once(seen, whole(q.steps[0]), "the length " + q.steps[0].right);
      }
  };
  // Centimetres then millimetres of a length of 10 to 149 mm; no millimetres asked where none.
  const auto cmAndMm = [](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      if (q.steps.empty()) continue;
      const long long mm = q.steps.size() > 1 ? whole(q.steps[1]) : 0;
      c.check(q.steps.size() == (mm == 0 ? 1u : 2u), "question " + std::to_string(q.number) + " asks 0 mm");
      c.range("length", 10 * whole(q.steps[0]) + mm, 10, 149);
    }
  };
  const auto mm = [](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs)
      if (!q.steps.empty()) c.range("length", whole(q.steps[0]), 10, 149);
  };
  const auto toMm = intoSmaller(10, 25, "centimetres", 24, "cm and mm", [](Checks& c, const std::string&, long long cm, long long mm) {
    c.range("centimetres", cm, 1, 24);
    c.range("millimetres", mm, 1, 9);
  });
  const auto fromMm = [](Checks& c, int level, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      if (q.steps.empty()) continue;
      const std::string at = "question " + std::to_string(q.number);
      if (level == 1) {
        c.check(q.steps.size() == 1, at + ": asks more than the centimetres");
        c.range("centimetres", whole(q.steps[0]), 1, 22);
      } else {
        c.check(q.steps.size() == 2, at + ": asks no millimetres");
        c.range("centimetres", whole(q.steps[0]), 1, 22);
        if (q.steps.size() == 2) c.range("millimetres", whole(q.steps[1]), 1, 9);
      }
    }
  };
  // A written sum or difference of c cm u mm and k cm: the millimetres, then the centimetres.
  const auto written = [](bool sum) {
    return [sum](Checks& c, int, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        if (q.steps.empty()) continue;
        const std::vector<int> n = q.steps[0].numbers(2, 0, 30);
        const std::string at = "question " + std::to_string(q.number) + " (" + q.steps[0].cellsOf(2, 0, 30) + ")";
        c.check(n.size() == 3 && q.steps.size() == 2, at + ": not a sum of two lengths in two steps");
        if (n.size() != 3 || q.steps.size() != 2) continue;
        const long long k = n[2], u = n[1], cm = sum ? n[0] : n[0] - k;
        c.range("centimetres", cm, 1, 12);
        c.range("millimetres", u, 1, 9);
        c.range("centimetres added", k, 1, 11);
        c.check(whole(q.steps[0]) == u && whole(q.steps[1]) == (sum ? cm + k : cm), at + ": asks " + q.steps[0].right + " and " + q.steps[1].right);
      }
    };
  };
  // The lengths of 10 to 149 mm (captions 2 and 3) and the centimetres of level 1 (4) want more runs
  // to reach their ends.
  holdCaptions("NAGASA21", {ruler, cmAndMm, mm, toMm, fromMm, longer(10, 10, 229, 2, 21), written(true), written(false)},
               {3, 12, 12, 6, 3, 3, 3, 3}, kLengthCounts);
}

TEST_F(MeasurementCaptions, Nagasa22AsksTheLengthsOfItsCaptions) {
  const auto toMm = intoSmaller(10, 25, "centimetres", 42, "cm and mm", [](Checks& c, const std::string&, long long cm, long long mm) {
    c.range("centimetres", cm, 1, 42);
    c.range("millimetres", mm, 1, 9);
  });
  const auto fromMm = [](Checks& c, int level, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      if (q.steps.empty()) continue;
      const std::string at = "question " + std::to_string(q.number);
      c.range("centimetres", whole(q.steps[0]), 1, 12);
      c.check(q.steps.size() == (level == 1 ? 1u : 2u), at + ": asks " + std::to_string(q.steps.size()) + " answers");
      if (level > 1 && q.steps.size() == 2) c.range("millimetres", whole(q.steps[1]), 1, 9);
    }
  };
  const auto toCm = intoSmaller(100, 27, "metres", 4, "m and cm", [](Checks& c, const std::string& at, long long m, long long cm) {
    c.range("length", 100 * m + cm, 110, 529, false);
    c.check(cm != 0, at + ": 0 cm shown");
  });
  const auto toM = [](Checks& c, int level, const Qs& qs) {
    long long previous = 0;
    for (const AskedQuestion& q : qs) {
      if (q.steps.empty()) continue;
      const std::vector<int> n = q.steps[0].numbers(2, 0, 20);
      const long long m = n.empty() ? -1 : n[0];
      const std::string at = "question " + std::to_string(q.number) + " (" + std::to_string(m) + " cm)";
      c.check(whole(q.steps[0]) == m / 100, at + ": asks the metres " + q.steps[0].right);
      if (level == 1) {
        c.check(m % 100 == 0 && q.steps.size() == 1, at + ": not whole metres asked in one step");
        c.range("metres", m / 100, 1, 5);
      } else {
        c.range("length", m, 110, 433, false);
        c.check(m != previous, at + ": the length of the question before");
        c.check(q.steps.size() == 2 && whole(q.steps[1]) == m % 100, at + ": the centimetres are not asked");
      }
      previous = m;
    }
  };
  // A written sum or difference of metres and centimetres, by its places.
  const auto written = [](bool sum) {
    return [sum](Checks& c, int level, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        if (q.steps.empty()) continue;
        const std::vector<int> n = q.steps[0].numbers(2, 0, 30);
        const std::string at = "question " + std::to_string(q.number) + " (" + q.steps[0].cellsOf(2, 0, 30) + ")";
        if (n.size() != 3) {
          c.check(false, at + ": not two lengths");
          continue;
        }
        const long long a = n[0], b = n[1], k = n[2], m = 100 * a + b;
        std::vector<long long> expected;
        if (sum) {
          c.range("first length", m, 110, 429, false);
          if (level <= 2) {
            c.range("metres added", k, 1, std::max<long long>(1, 4 - a), false);
            expected = {b, a + k};
          } else {
            c.range("centimetres added", k, 1, std::max<long long>(1, 99 - b), false);
            expected = {(b + k) % 10, (b + k) / 10, a};
          }
        } else {
          c.range("first length", m, 210, 429, false);
          if (level <= 2) {
            c.range("metres taken", k, 1, a - 1, false);
            expected = {b, a - k};
          } else {
            c.range("centimetres taken", k, 1, 99, false);
            expected = {(m - k) % 10, (m - k) / 10 % 10, (m - k) / 100};
          }
        }
        std::vector<long long> asked;
        for (const AskedStep& s : q.steps) asked.push_back(whole(s));
        c.check(asked == expected, at + ": asks other places of the result");
      }
    };
  };
  holdCaptions("NAGASA22", {toMm, fromMm, toCm, toM, longer(100, 110, 429, 4, 23), longer(100, 110, 429, 4, 23),
                            written(true), written(false)},
               // Level 1 of captions 3 and 4 draws whole metres from few questions: runs enough to reach both ends.
               // The centimetres 1 to 42 of caption 1 (at level 1 alone) likewise.
               {8, 3, 4, 5, 3, 3, 3, 3}, kLengthCounts);
}

// --- 長さと重さ
const std::string kTani3Counts = " 4 5 6 7 4 5 6 7 4 5 6 7 4 5 6 7 4 5 6 7 4 5 6 7 3 4 5 6 3 4 5 6";

TEST_F(MeasurementCaptions, Tani3AsksDrawnTenthsThatAreNoWholeTen) {
  // Each caption's answers, and the drawn w (tenths of a km or kg) they come from.
  const auto drawn = [](long long high, std::function<long long(const AskedQuestion&)> w, size_t steps) {
    return [=](Checks& c, int, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        c.check(q.steps.size() == steps, "question " + std::to_string(q.number) + " asks " + std::to_string(q.steps.size()) + " answers");
        if (q.steps.size() != steps) continue;
        const long long value = w(q);
        c.range("tenths", value, 11, high);
        c.check(value % 10 != 0, "question " + std::to_string(q.number) + " draws a whole ten");
      }
    };
  };
  // w from a first answer of whole units and a second of hundreds of the small unit.
  const auto twoParts = [](const AskedQuestion& q) {
    return 10 * whole(q.steps[0]) + (q.steps[1].value() >= 100 ? whole(q.steps[1]) / 100 : -100);
  };
  const auto hundreds = [](const AskedQuestion& q) { return whole(q.steps[0]) % 100 == 0 ? whole(q.steps[0]) / 100 : -1; };
  const auto tenths = [](const AskedQuestion& q) { return std::llround(q.steps[0].value() * 10); };
  const auto tens = [](const AskedQuestion& q) { return whole(q.steps[0]) % 10 == 0 ? whole(q.steps[0]) / 10 : -1; };
  const auto caption8 = [=](Checks& c, int level, const Qs& qs) {
    if (level <= 2) drawn(99, twoParts, 2)(c, level, qs);
    else drawn(99, tenths, 1)(c, level, qs);
  };
  holdCaptions("TANI3", {drawn(79, twoParts, 2), drawn(79, hundreds, 1), drawn(99, twoParts, 2), drawn(99, hundreds, 1),
                         drawn(99, hundreds, 1), drawn(99, tenths, 1), drawn(99, tens, 1), caption8},
               // 69 or 89 values each: runs enough to reach the ends of every caption's own.
               12, kTani3Counts);
}

// --- 水のかさ (KASA3, and its second version KASA2)

// Cups counted: an order value of a draw of N, from 6L on, each cup drawn with a click (the clicks
// from one question's answer to the next question's, countClicks).
CaptionRule cupsCounted() {
  return [](Checks& c, int level, const Qs& qs) {
    const int draw[4] = {7, 9, 8, 9};
    std::set<long long> seen;
    for (size_t i = 1; i < qs.size(); ++i)
      if (!qs[i].steps.empty() && !qs[i - 1].steps.empty() && !qs[i].steps[0].measured.empty())
        c.check(qs[i].steps[0].measured[0] - qs[i - 1].steps.back().measured[0] == whole(qs[i].steps[0]),
                "question " + std::to_string(qs[i].number) + " counts " + qs[i].steps[0].right + " cups with " +
                    std::to_string(qs[i].steps[0].measured[0] - qs[i - 1].steps.back().measured[0]) + " clicks");
    for (const AskedQuestion& q : qs)
      if (!q.steps.empty()) {
        c.range("level " + std::to_string(level) + " cups", whole(q.steps[0]), 6 * level, 6 * level + draw[level - 1] - 1);
        c.once(seen, whole(q.steps[0]), "the count " + q.steps[0].right);
      }
  };
}
// An order value k of a draw of `draw` at each level, each once, asked as `factor` k.
CaptionRule orderValues(std::vector<int> draw, std::vector<long long> factor) {
  return [=](Checks& c, int level, const Qs& qs) {
    std::set<long long> seen;
    const long long f = factor[size_t(level - 1)];
    for (const AskedQuestion& q : qs) {
      if (q.steps.empty()) continue;
      const long long a = whole(q.steps[0]);
      c.check(a % f == 0, "asks " + q.steps[0].right + ", not " + std::to_string(f) + " times an order value");
      c.range("level " + std::to_string(level) + " order value", a / f, 1, draw[size_t(level - 1)]);
      c.once(seen, a / f, "the order value " + std::to_string(a / f));
    }
  };
}
// Amounts V = 11 .. 10 + R by level (no whole number of litres, never the question before's),
// asked whole or as litres then decilitres.
CaptionRule amounts(std::vector<int> range, bool split) {
  return [=](Checks& c, int level, const Qs& qs) {
    long long previous = 0;
    for (const AskedQuestion& q : qs) {
      if (q.steps.empty()) continue;
      const long long v = split ? (q.steps.size() == 2 ? 10 * whole(q.steps[0]) + whole(q.steps[1]) : -1) : whole(q.steps[0]);
      c.range("level " + std::to_string(level) + " amount", v, 11, 10 + range[size_t(level - 1)], range[size_t(level - 1)] < 10);
      c.check(v % 10 != 0, "question " + std::to_string(q.number) + " asks a whole number of litres, " + std::to_string(v));
      c.check(v != previous, "question " + std::to_string(q.number) + " asks the amount of the question before");
      previous = v;
    }
  };
}
// Which is more: (1) a mixed amount V1 as drawn above, (2) V2 decilitres, never V1 and never the
// question before's V2.
CaptionRule whichIsMore() {
  return [](Checks& c, int level, const Qs& qs) {
    const int high = level % 2 == 1 ? 32 : 48;
    long long before1 = 0, before2 = 0;
    for (const AskedQuestion& q : qs) {
      if (q.steps.empty()) continue;
      const std::vector<int> n = q.steps[0].numbers(1, 0, 40);
      const std::string at = "question " + std::to_string(q.number) + " (" + q.steps[0].cellsOf(1, 0, 40) + ")";
      if (n.size() != 5) {
        c.check(false, at + ": not two amounts");
        continue;
      }
      const long long v1 = 10LL * n[1] + n[2], v2 = n[4];
      c.range("first amount", v1, 11, high, false);
      c.range("second amount", v2, 11, high, false);
      c.check(v1 % 10 != 0, at + ": a first amount of whole litres");
      c.check(v1 != v2, at + ": two equal amounts");
      c.check(v1 != before1 && v2 != before2, at + ": an amount of the question before");
      c.check(whole(q.steps[0]) == (v1 > v2 ? 1 : 2), at + ": asks " + q.steps[0].right);
      before1 = v1;
      before2 = v2;
    }
  };
}
// The full-width digit of a written sum's cell, 0 where none stands.
long long digitAt(const AskedStep& s, int col, int row) {
  const std::vector<int> n = s.numbers(row, col, 2);
  return n.empty() ? 0 : n[0];
}
// a L c dL + b L e dL (or −): the decilitres of the result, then its litres.
CaptionRule litresWritten(bool sum) {
  return [sum](Checks& c, int level, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      if (q.steps.size() != 2) {
        c.check(false, "question " + std::to_string(q.number) + " asks " + std::to_string(q.steps.size()) + " answers");
        continue;
      }
      const AskedStep& s = q.steps[0];
      // The written form's two amounts: litres under column 34, decilitres under 37, rows 2 and 3.
      const long long a = digitAt(s, 34, 2), cc = digitAt(s, 37, 2), b = digitAt(s, 34, 3), e = digitAt(s, 37, 3);
      const std::string at = "question " + std::to_string(q.number) + " (" + std::to_string(a) + "L" + std::to_string(cc) + "dL " +
                             (sum ? "+ " : "- ") + std::to_string(b) + "L" + std::to_string(e) + "dL)";
      if (sum) {
        c.range("first litres", a, 2, 3);
        if (level == 1) c.check(b == 0, at + ": second litres at level 1");
        else c.range("second litres", b, 1, 3);
      } else {
        // 2 litres only from the entries of the order that its draw of two leaves as they were.
        c.range("first litres", a, 2, 4, false);
        if (level == 2) c.check(a == 4, at + ": level 2 takes from 4 litres");
        if (level == 1) c.check(b == 0, at + ": second litres at level 1");
        else c.range("second litres", b, 1, std::max<long long>(1, a - 2));
      }
      if (level == 2) c.check(cc == 0, at + ": first decilitres at level 2");
      else c.range("first decilitres", cc, 1, 9);
      if (level == 3) c.check(e == 0, at + ": second decilitres at level 3");
      else c.range("second decilitres", e, 1, 9);
      const long long borrow = !sum && cc < e ? 1 : 0;
      const long long decilitres = sum ? (cc + e) % 10 : cc - e + 10 * borrow;
      const long long litres = sum ? a + b + (cc + e) / 10 : a - b - borrow;
      c.check(whole(q.steps[0]) == decilitres && whole(q.steps[1]) == litres,
              at + ": asks " + q.steps[0].right + " and " + q.steps[1].right);
    }
  };
}

TEST_F(MeasurementCaptions, Kasa3AsksTheAmountsOfItsCaptions) {
  countClicks();
  holdCaptions("KASA3",
               {cupsCounted(), orderValues({3, 5, 5, 5}, {10, 10, 1, 1}), amounts({3, 4, 5, 5}, false), amounts({22, 38, 22, 38}, true),
                orderValues({9, 9, 5, 5}, {100, 1, 1000, 1}), whichIsMore(), litresWritten(true), litresWritten(false)},
               3, " 5 6 7 8 3 5 5 5 3 4 5 5 6 7 8 9 5 5 5 5 6 7 8 9 3 5 6 7 3 5 6 7");
}

TEST_F(MeasurementCaptions, Kasa2AsksTheAmountsOfItsCaptions) {
  countClicks();
  holdCaptions("KASA2",
               {cupsCounted(), orderValues({3, 5, 5, 5}, {10, 10, 10, 10}), orderValues({3, 4, 5, 5}, {1, 1, 1, 1}),
                amounts({22, 38, 22, 38}, false), amounts({22, 38, 22, 38}, true), whichIsMore(), litresWritten(true),
                litresWritten(false)},
               3, " 5 6 7 8 3 5 5 5 3 4 5 5 6 7 8 9 6 7 8 9 6 7 8 9 3 5 6 7 3 5 6 7");
}

// --- メートル法のしくみ: the powers of ten of each step, by caption and level.
const std::vector<std::vector<int>> kMetricSteps[8] = {
    {{2, 3, -3}, {3, 5, 6}, {1, -2, -5}, {-1, -3, -6}},   // length
    {{2, 3, -3}, {3, 5, 6}, {1, -2, -5}, {-1, -3, -6}},   // length
    {{4, -2}, {2, 6}, {4, -2}, {-4, -6}},                 // area (1)
    {{2, 4, 6}, {2, 4, -2}, {2, -2, -4}, {-2, -4, -6}},   // area (2)
    {{3, 4, 6}, {1, 3, -3}, {2, -1, -4}, {-2, -3, -6}},   // volume
    {{3, 4, 6}, {1, 3, -3}, {2, -1, -4}, {-2, -3, -6}},   // volume
    {{3, 6}, {3, 6, -3}, {3, -3, -6}, {-3, -6}},          // weight
    {{3, 6}, {3, 6, -3}, {3, -3, -6}, {-3, -6}},          // weight
};

TEST_F(MeasurementCaptions, Meter6AsksOneAmountInTheUnitsOfItsLevelsSteps) {
  std::vector<CaptionRule> captions;
  for (int caption = 1; caption <= 8; ++caption)
    captions.push_back([caption](Checks& c, int level, const Qs& qs) {
      const std::vector<int>& powers = kMetricSteps[caption - 1][size_t(level - 1)];
      std::map<long long, int> amounts;
      for (const AskedQuestion& q : qs) {
        const std::string at = "question " + std::to_string(q.number);
        if (q.steps.size() != powers.size()) {
          c.check(false, at + " asks " + std::to_string(q.steps.size()) + " steps");
          continue;
        }
        const long long n = std::llround(q.steps[0].value() / std::pow(10.0, powers[0]));
        if (q.number == 1) c.check(n == 1, at + " converts " + std::to_string(n) + ", not 1");
        else c.range("amount", n, 2, 9);
        if (++amounts[n] > (n == 3 ? 2 : 1)) c.check(false, at + " converts " + std::to_string(n) + " again");
        for (size_t k = 0; k < powers.size(); ++k) {
          const double expected = double(n) * std::pow(10.0, powers[k]);
          c.check(std::abs(q.steps[k].value() - expected) <= expected * 1e-6,
                  at + " step " + std::to_string(k + 1) + " asks " + q.steps[k].right + " for " + std::to_string(n) + " times 10^" +
                      std::to_string(powers[k]));
        }
      }
    });
  holdCaptions("METER6", captions, 2, " 2 3 2 3 4 5 6 7 2 3 4 5 3 4 5 6 2 3 4 5 3 4 5 6 2 3 4 5 3 4 5 6");
}

}  // namespace
}  // namespace sora::test
