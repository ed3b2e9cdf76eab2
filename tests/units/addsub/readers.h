#pragma once
// How a pupil who can count reads the question of an answer field off the screen of each unit: the
// numbers written in its rows, the objects of its pictures, the sign drawn between two numbers. A
// reader gives the right answer, or nullopt when the screen shows no question it knows.
#include <optional>
#include <string>

#include "support/unit_harness.h"

namespace sora::test {

// The column form of the large-number units above a cursor: at column 3 in the exercises, at column
// 29 beside the question grid; the cursor's column tells the place asked.
struct LargeFormView {
  int first = 0, second = 0;
  bool subtract = false;
  int place = 0;  // 0 ones, 1 tens, 2 hundreds
  int result() const { return subtract ? first - second : first + second; }
  int digit() const { return place == 0 ? result() % 10 : place == 1 ? result() / 10 % 10 : result() / 100 % 10; }
};
inline LargeFormView largeFormAbove(const platform::Canvas& s, int col, int row) {
  const int base = col >= 29 ? 29 : 3;
  const int top = row - 2;
  return {numberAt(s, base + 2, top, 8), numberAt(s, base + 2, top + 1, 8),
          s.textAt(base + 1, top + 1, 2) == "－", (base + 8 - col) / 2};
}

}  // namespace sora::test

namespace sora::test::readers {

using Answer = std::optional<int>;
// A unit's reader: the answer of the field on the screen.
using Read = Answer (*)(const platform::Canvas&, Field);

// What the pupil types for what he read: the answer, or 99 where he read no question.
inline std::string typedFor(const Answer& a) { return std::to_string(a.value_or(99)); }

// A pupil who reads every field with `read` and types its answer after `thinking` seconds.
inline Pupil readingPupil(Read read, double thinking = 0) {
  Pupil pupil;
  pupil.thinking = thinking;
  pupil.answer = [read](const platform::Canvas& s, Field f) -> std::optional<std::string> {
    return typedFor(read(s, f));
  };
  return pupil;
}

// A timed question "## ##=" or "##  ##=" that ends `offset` columns left of the field.
inline Answer timedSum(const platform::Canvas& s, Field f, int offset) {
  const auto n = numbersIn(s.textAt(f.col - offset, f.row, offset));
  return n.size() == 2 ? std::optional(n[0] + n[1]) : std::nullopt;
}
inline Answer timedDifference(const platform::Canvas& s, Field f, int offset) {
  const auto n = numbersIn(s.textAt(f.col - offset, f.row, offset));
  return n.size() == 2 ? std::optional(n[0] - n[1]) : std::nullopt;
}

inline std::vector<int> numbersAt(const platform::Canvas& s, int row, int from, int to) {
  return numbersIn(s.textAt(from, row, to - from));
}

// Icons in a row from (x0 + step, y) on, step pixels apart, up to the first gap.
inline int iconsInRow(const platform::Canvas& s, int x0, int step, int y) {
  int n = 0;
  while (n < 12 && anyIconAt(s, x0 + step * (n + 1), y)) ++n;
  return n;
}

// --- KA11: umbrellas in two groups (captions 1 to 4), a written sum (5 to 8), the timed grid.
inline Answer ka11(const platform::Canvas& s, Field f) {
  if (f.row == 3 && f.col == 30) {
    const int blue = iconsInRow(s, 40, 48, 200);
    int red = 0;
    while (red < 10 && anyIconAt(s, 72 + 48 * (blue + red + 1), 200)) ++red;
    return blue + red;
  }
  if (timedRunShown(s)) return timedSum(s, f, 8);
  const auto n = numbersAt(s, 3, 0, 24);
  return n.size() == 2 ? std::optional(n[0] + n[1]) : std::nullopt;
}

// --- GEN11: fruit eaten (struck out), given away or taken (moved up), two rows to compare, a
// written difference, the timed grid.
inline bool struckOut(const platform::Canvas& s, int d) {
  return s.point(54 + 48 * d, 204) == 14 && s.point(54 + 48 * d, 220) == 14;
}

inline Answer gen11(const platform::Canvas& s, Field f) {
  if (f.row == 3 && f.col == 30) {
    const int caption = (numbersAt(s, 0, 1, 5).at(0) - 1) / 4 + 1;
    if (caption == 4) return iconsInRow(s, 30, 48, 172) - iconsInRow(s, 30, 48, 232);
    const int lower = iconsInRow(s, 30, 48, 200);
    if (caption != 1) return lower;
    int left = 0;
    for (int d = 1; d <= lower; ++d) left += !struckOut(s, d);
    return left;
  }
  if (timedRunShown(s)) return timedDifference(s, f, 8);
  const auto n = numbersAt(s, 3, 0, 24);
  return n.size() == 2 ? std::optional(n[0] - n[1]) : std::nullopt;
}

// --- KAGEN1: "## ＋ ##  ＝" or "## － ##  ＝" in row 2; in the timed grid "## ##=" with the sign
// drawn between the numbers (a plus has a vertical stroke).
inline Answer kagen1(const platform::Canvas& s, Field f) {
  if (f.row == 2 && f.col == 20) {
    const std::string line = s.textAt(0, 2, 20);
    const auto n = numbersIn(line);
    if (n.size() != 2) return std::nullopt;
    return line.find("－") != std::string::npos ? n[0] - n[1] : n[0] + n[1];
  }
  const auto n = numbersAt(s, f.row, f.col - 6, f.col);
  if (n.size() != 2) return std::nullopt;
  const bool plus = s.point(16 * (f.col - 6) + 42, 33 * f.row + 13) == 15;
  return plus ? n[0] + n[1] : n[0] - n[1];
}

// --- KA12: the two addends in row 2, and which step the field's place asks.
inline Answer ka12(const platform::Canvas& s, Field f) {
  if (timedRunShown(s)) return timedSum(s, f, 7);
  if (s.textAt(10, 2, 6) == "１０は") {  // caption 1: the partner in ten
    const auto n = numbersAt(s, 2, 16, 25);
    return n.size() == 1 ? std::optional(10 - n[0]) : std::nullopt;
  }
  const auto n = numbersAt(s, 2, 0, 20);
  if (n.size() != 2) return std::nullopt;
  const int a = n[0], b = n[1];
  if (f.row == 2) return a + b;                       // captions 2 to 8: the sum
  if (f.row != 4) return std::nullopt;
  const bool tenFromSecond = s.rowText(4).find("てﾞ10") != std::string::npos;
  switch (f.col) {
    case 6: return 10 - a;                            // make ten from the first
    case 29: return a + b - 10;
    case 30: return tenFromSecond ? 10 - b : b - 5;   // from the second, or five out of each
    case 15: return a + b - 10;
    case 11: return a - 5;
    default: return std::nullopt;
  }
}

// --- GEN12: the minuend and the subtrahend in row 1 (the warm-ups in row 2), and which step the
// field's place asks.
inline Answer gen12(const platform::Canvas& s, Field f) {
  if (timedRunShown(s)) return timedDifference(s, f, 8);
  if (f.row == 2) {  // the warm-ups: 10 + d split, 10 - s
    const auto n = numbersAt(s, 2, 0, 25);
    return n.size() == 2 ? std::optional(n[0] - n[1]) : std::nullopt;
  }
  const auto n = numbersAt(s, 1, 0, 20);
  if (n.size() != 2) return std::nullopt;
  const int M = n[0], b = n[1];
  if (f.row == 3 && (f.col == 14 || f.col == 12)) return M - 10;
  if (f.row == 3 && (f.col == 21 || f.col == 22)) return b - (M - 10);
  if (f.row == 4 && f.col == 20) return 10 - b;
  if (f.row == 5) return M - b;
  return std::nullopt;
}

}  // namespace sora::test::readers
