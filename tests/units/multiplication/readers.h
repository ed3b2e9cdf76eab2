#pragma once
// How a pupil reads the question of a field off the screen, unit by unit and caption by caption.
#include <optional>
#include <vector>

#include "units/multiplication/Jyou32.h"
#include "units/multiplication/Jyou33.h"
#include "units/multiplication/Jyou34.h"
#include "units/multiplication/Jyou4.h"
#include "units/multiplication/written_pupil.h"

namespace sora::test {

// The field's question as the pupil reads it: the multiplication at the top of the screen, the line
// beside a part, the part shown beside a hidden one.
inline WrittenReader jyou32Reader(int caption) {
  return [caption](const platform::Canvas& s, Cursor c) -> std::optional<Asked> {
    const std::vector<int> top = numbersIn(s.textAt(0, 2, 20));
    if (top.size() < 2) return std::nullopt;
    const int64_t p = int64_t(top[0]) * top[1];
    const auto totalDigit = [&](int row) -> std::optional<Asked> {
      if (c.row == row && c.col >= 12 && c.col <= 15) return placeDigit(p, 15 - c.col);
      return std::nullopt;
    };
    using units::jyou32::Form;
    switch (units::jyou32::formOf(caption)) {
      case Form::Tens:
        if (c == Cursor{16, 2}) return p;
        break;
      case Form::Split:
        if (c.col == 5 && (c.row == 6 || c.row == 8)) {
          // "   × 4 = 24": the part left out is 24 / 4.
          const std::vector<int> k = numbersIn(s.rowText(c.row));
          if (k.size() == 2 && k[0] != 0) return oneKey(k[1] / k[0]);
        }
        return totalDigit(10);
      case Form::Reasoning:
        if (c.col == 15 && (c.row == 5 || c.row == 7 || c.row == 9)) return workedAt(s, 3, c.row, 7);
        return totalDigit(caption == 5 ? 11 : 10);
      case Form::Column:
        if (c.row == 8 && c.col >= 3 && c.col <= 9 && c.col % 2 == 1) return oneKey(placeDigit(p, (9 - c.col) / 2));
        break;
    }
    return std::nullopt;
  };
}


// The two numbers written in n cells from (col, row), as the question shows them.
inline std::optional<std::pair<int64_t, int64_t>> operandsAt(const platform::Canvas& s, int col, int row, int n) {
  const std::vector<int> k = numbersIn(s.textAt(col, row, n));
  if (k.size() < 2) return std::nullopt;
  return std::pair<int64_t, int64_t>{k[0], k[1]};
}
// One number written in n cells from (col, row).
inline std::optional<int64_t> numberIn(const platform::Canvas& s, int col, int row, int n) {
  const std::vector<int> k = numbersIn(s.textAt(col, row, n));
  if (k.empty()) return std::nullopt;
  return k[0];
}

// The column form of a times a two-digit b (JYOU33, JYOU34): the digits of a times b's ones in row
// 6 and of a times its tens in row 7, each under its place; the total at (8, 9).
inline std::optional<Asked> twoDigitColumnForm(int64_t a, int64_t b, Cursor c) {
  if (c.row == 6 && c.col % 2 == 0) return oneKey(placeDigit(a * (b % 10), (8 - c.col) / 2));
  if (c.row == 7 && c.col % 2 == 0) return oneKey(placeDigit(a * (b / 10), (6 - c.col) / 2));
  if (c == Cursor{8, 9}) return a * b;
  return std::nullopt;
}

// JYOU33: the question across (captions 1 to 5) or in column form (6 to 8); the working line
// beside a product; the rows' sums and the total from the operands.
inline WrittenReader jyou33Reader(int caption) {
  return [caption](const platform::Canvas& s, Cursor c) -> std::optional<Asked> {
    if (caption <= 2) {
      const auto q = operandsAt(s, 0, 2, 10);
      if (q && c == Cursor{3, 4}) return q->first * q->second;
      return std::nullopt;
    }
    if (caption <= 5) {
      const auto q = operandsAt(s, 0, 3, 10);
      if (!q || c.col != 14) return std::nullopt;
      const int64_t a = q->first, b = q->second;
      switch (c.row) {
        case 5: case 6: case 10: case 11: return workedAt(s, 5, c.row, 6);
        case 7: return a * (b % 10);
        case 12: return a * (b / 10 * 10);
        case 3: return a * b;
        default: return std::nullopt;
      }
    }
    const auto a = numberIn(s, 0, 2, 12), b = numberIn(s, 0, 4, 12);
    if (!a || !b) return std::nullopt;
    if (caption == 6) {
      if (c.row == 10 && c.col > 4) return workedAt(s, 4, 10, c.col - 4);
      return std::nullopt;
    }
    return twoDigitColumnForm(*a, *b, c);
  };
}

// JYOU34: like JYOU33 with a three-digit multiplicand; the mental questions from the lines beside
// their fields.
inline WrittenReader jyou34Reader(int caption) {
  return [caption](const platform::Canvas& s, Cursor c) -> std::optional<Asked> {
    if (caption <= 3) {
      const auto q = operandsAt(s, 0, 2, 11);
      if (!q || c.col != 16) return std::nullopt;
      const int64_t a = q->first, b = q->second;
      switch (c.row) {
        case 4: case 5: case 6: case 9: case 10: case 11: return workedAt(s, 5, c.row, 7);
        case 7: return a * (b % 10);
        case 12: return a * (b / 10 * 10);
        case 2: return a * b;
        default: return std::nullopt;
      }
    }
    if (caption == 7) {
      const auto q = operandsAt(s, 0, 3, 8);
      if (!q) return std::nullopt;
      if (c == Cursor{11, 5}) return workedAt(s, 4, 5, 6);
      if (c == Cursor{12, 7}) return workedAt(s, 5, 7, 5);
      if (c == Cursor{11, 3}) return q->first * q->second;
      return std::nullopt;
    }
    if (caption == 8) return c.col >= 5 ? workedAt(s, c.col - 5, c.row, 5) : std::nullopt;
    const auto a = numberIn(s, 0, 2, 10), b = numberIn(s, 0, 4, 10);
    if (!a || !b) return std::nullopt;
    if (caption == 4) return c.row == 10 && c.col > 4 ? workedAt(s, 4, 10, c.col - 4) : std::nullopt;
    return twoDigitColumnForm(*a, *b, c);
  };
}

// JYOU4: the panel's lines split by the places of M, the rows' sums and the total from M and N; the
// column form's digits from the operands written at its top.
inline WrittenReader jyou4Reader(int caption) {
  return [caption](const platform::Canvas& s, Cursor c) -> std::optional<Asked> {
    const int p = units::jyou4::panelOffset(caption);
    std::optional<std::pair<int64_t, int64_t>> q;
    if (caption <= 3) {
      q = operandsAt(s, 0, 4, 7);
    } else {
      const auto m = numberIn(s, 0, 2, 12), n = numberIn(s, 0, 4, 12);
      if (m && n) q = std::pair<int64_t, int64_t>{*m, *n};
    }
    if (!q) return std::nullopt;
    const int64_t M = q->first, N = q->second;
    if (caption <= 3) {
      if (c.row >= 8 && c.row <= 10) return workedAt(s, p + 13, c.row, 7);
      const int64_t parts[3] = {N % 10, N / 10 % 10 * 10, N / 100 * 100};
      if (c.row == 11 && c.col >= p + 25 && c.col <= p + 27) return M * parts[c.col - p - 25];
      if (c == Cursor{p + 23, 6}) return M * N;
      return std::nullopt;
    }
    if (caption == 4) return c == Cursor{8, 10} ? workedAt(s, 3, 10, 4) : std::nullopt;
    const int64_t by[3] = {N % 10, N / 10 % 10, N / 100};
    if (c.row >= 6 && c.row <= 8 && c.col % 2 == 0) {
      const int row = c.row - 6;
      return oneKey(placeDigit(M * by[row], (10 - 2 * row - c.col) / 2));
    }
    if (c == Cursor{10, 10}) return M * N;
    return std::nullopt;
  };
}

inline WrittenReader readerOf(const std::string& code, int caption) {
  if (code == "JYOU32") return jyou32Reader(caption);
  if (code == "JYOU33") return jyou33Reader(caption);
  if (code == "JYOU34") return jyou34Reader(caption);
  return jyou4Reader(caption);
}

}  // namespace sora::test
