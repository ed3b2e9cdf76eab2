// Every exercise of the ratio, expression and number-relation units asks what its caption's rule
// gives, and no other question: the terms of the ratios and proportions, the rates and areas of the
// proportion tables, the expressions of each caption's records with their numbers, the x and y of the
// letter exercises, the averages, densities, speeds and percentages within their ranges, the
// multiples and divisors of the drawn numbers, the arrangements of the numbers shown. The rules are
// written down here as the units are described; the real runs are drawn from several random starts,
// a pupil answering every answer right at once, and each question is read from its answers and the
// numbers its screen shows.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/caption_draws.h"

namespace sora::test {
namespace {

using namespace draws;

class RatioCaptions : public CaptionDraws {};

bool same(double a, double b, double within = 1e-6) { return std::abs(a - b) <= within; }
// The whole numbers of a typed answer ("30:48", "288÷12", "10x15").
std::vector<long long> termsOf(const AskedStep& s) {
  std::vector<long long> terms;
  for (const int n : numbersIn(s.right)) terms.push_back(n);
  return terms;
}
std::vector<long long> rowNumbers(const AskedStep& s, int row, int col = 0, int cells = 40) {
  std::vector<long long> out;
  for (const int n : s.numbers(row, col, cells)) out.push_back(n);
  return out;
}
// The same with the answer read where its field stands over the number asked.
std::vector<long long> answeredNumbers(const AskedStep& s, int row, int col, int cells) {
  std::string text = rt::toHalfWidth(s.cellsOf(row, col, cells));
  if (const size_t field = text.find('_'); field != std::string::npos) text.replace(field, 1, s.right);
  std::vector<long long> out;
  for (const int n : numbersIn(text)) out.push_back(n);
  return out;
}
std::string withoutBlanksOf(const std::string& text) {
  std::string out;
  for (const char c : text)
    if (c != ' ') out += c;
  return out;
}
// There is some k from `low` to `high` with value = base × k.
bool timesSome(long long value, long long base, int low, int high) {
  for (int k = low; k <= high; ++k)
    if (value == base * k) return true;
  return false;
}

// --- 比
TEST_F(RatioCaptions, Hi6AsksTheRatiosProportionsAndSharesOfItsCaptions) {
  // Captions 1 and 2: the two counts A and C of the pictures, each 1..9.
  const auto counts = [](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const std::vector<long long> t = termsOf(q.steps[0]);
      c.check(t.size() == 2, questionAt(q) + ": asks " + q.steps[0].right);
      if (t.size() != 2) continue;
      c.range("first count", t[0], 1, 9);
      c.range("second count", t[1], 1, 9);
    }
  };
  // Caption 3: A ÷ C as a fraction in lowest terms, and the whole number where it is one.
  const auto fraction = [](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const std::vector<long long> t = termsOf(q.steps[0]);
      c.check(t.size() == 2 && t[1] > 0 && std::gcd(t[0], t[1]) == 1 && t[0] <= 9 && t[1] <= 9,
              questionAt(q) + ": asks " + q.steps[0].right + ", no fraction of two counts 1..9 in lowest terms");
      if (t.size() != 2) continue;
      c.check(q.steps.size() == (t[1] == 1 ? 2u : 1u) && (t[1] != 1 || whole(q.steps[1]) == t[0]),
              questionAt(q) + ": the whole number is not asked as it should");
    }
  };
  // Caption 4: A : C shown; an equal ratio asked, not the same one.
  const auto equal = [](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const std::vector<long long> n = rowNumbers(q.steps[0], 2, 0, 12), t = termsOf(q.steps[0]);
      const std::string at = questionAt(q) + " (" + q.steps[0].cellsOf(2, 0, 24) + ")";
      if (n.size() != 2 || t.size() != 2) {
        c.check(false, at + ": not a ratio shown and asked");
        continue;
      }
      c.range("first term", n[0], 1, 9);
      c.range("second term", n[1], 1, 9);
      c.check(t[0] * n[1] == t[1] * n[0] && !(t[0] == n[0] && t[1] == n[1]), at + ": asks " + q.steps[0].right);
    }
  };
  // Caption 5: P : R = A k : C k with k 2..8; a simpler ratio asked.
  const auto simpler = [](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const std::vector<long long> n = rowNumbers(q.steps[0], 2, 0, 14), t = termsOf(q.steps[0]);
      const std::string at = questionAt(q) + " (" + q.steps[0].cellsOf(2, 0, 24) + ")";
      if (n.size() != 2 || t.size() != 2) {
        c.check(false, at + ": not a ratio shown and asked");
        continue;
      }
      bool drawn = false;
      for (int k = 2; k <= 8; ++k) drawn = drawn || (n[0] % k == 0 && n[1] % k == 0 && n[0] / k <= 9 && n[1] / k <= 9);
      c.check(drawn, at + ": no two counts 1..9 times a factor 2..8");
      c.check(t[0] * n[1] == t[1] * n[0] && t[0] < n[0], at + ": asks " + q.steps[0].right);
    }
  };
  // Captions 6 and 7: a proportion A : C = P : R with P = A k, R = C k, k 2..6; one term asked.
  const auto proportion = [](bool lastTwo) {
    return [=](Checks& c, int level, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        const std::vector<long long> n = rowNumbers(q.steps[0], 2, 0, 30);
        const std::string at = questionAt(q) + " (" + q.steps[0].cellsOf(2, 0, 30) + ")";
        if (n.size() != 3) {
          c.check(false, at + ": not three terms shown");
          continue;
        }
        long long a, cc, p, r;
        const long long x = whole(q.steps[0]);
        if (lastTwo) {
          a = n[0], cc = n[1];
          if (level <= 2) p = x, r = n[2];
          else p = n[2], r = x;
        } else {
          p = n[1], r = n[2];
          if (level <= 2) a = x, cc = n[0];
          else a = n[0], cc = x;
        }
        c.range("first term", a, 1, 9);
        c.range("second term", cc, 1, 9);
        c.check(p % a == 0 && r == cc * (p / a) && p / a >= 2 && p / a <= 6, at + ": asks " + q.steps[0].right + ", no factor 2..6");
        if (a > 0 && p % a == 0) c.range("factor", p / a, 2, 6);
      }
    };
  };
  // Caption 8: P + R shared in the ratio A : C, P = A k, R = C k, k 2..6.
  const auto share = [](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const std::vector<long long> n = rowNumbers(q.steps[0], 2, 0, 24), t = termsOf(q.steps[0]);
      const std::string at = questionAt(q) + " (" + q.steps[0].cellsOf(2, 0, 30) + ")";
      if (n.size() != 3 || t.size() != 2) {
        c.check(false, at + ": not a length and a ratio shown, two parts asked");
        continue;
      }
      c.range("first term", n[1], 1, 9);
      c.range("second term", n[2], 1, 9);
      const bool parts = t[0] + t[1] == n[0] && t[0] % n[1] == 0 && t[1] == n[2] * (t[0] / n[1]);
      c.check(parts && t[0] / n[1] >= 2 && t[0] / n[1] <= 6, at + ": asks " + q.steps[0].right);
      if (parts) c.range("factor", t[0] / n[1], 2, 6);
    }
  };
  holdCaptions("HI6", {counts, counts, fraction, equal, simpler, proportion(true), proportion(false), share}, 3,
               " 3 4 5 6 3 4 5 6 3 4 5 6 4 5 6 7 4 5 6 7 4 5 6 7 4 5 6 7 2 3 3 4");
}

// --- 比例と反比例
TEST_F(RatioCaptions, Hirei6AsksTheTablesAndRatesOfItsCaptions) {
  // Every answer of a run a multiple of its question's number (q + 1 or q), by one rate of the run.
  const auto rateOfRun = [](int offset, int lowRate, int highRate, int unit, int stepOf, const std::string& name = "rate") {
    return [=](Checks& c, int, const Qs& qs) {
      std::set<long long> rates;
      for (const AskedQuestion& q : qs) {
        const AskedStep& s = q.steps[size_t(stepOf)];
        const long long n = q.number + offset;
        c.check(whole(s) % n == 0, questionAt(q) + ": asks " + s.right + ", no multiple of " + std::to_string(n));
        rates.insert(whole(s) / n);
      }
      c.check(rates.size() == 1, "the rate changes within the run");
      if (rates.size() == 1) {
        c.check(*rates.begin() % unit == 0, "a rate " + std::to_string(*rates.begin()) + " off its steps of " + std::to_string(unit));
        c.range(name, *rates.begin() / unit, lowRate, highRate);
      }
    };
  };
  const auto caption1 = [=](Checks& c, int level, const Qs& qs) {
    if (level <= 2) rateOfRun(1, 1, 9, 10, 0)(c, level, qs);
    else rateOfRun(0, 3, 8, 1, 0, "height")(c, level, qs);
  };
  // Captions 2 and 3: the width w (2..4) and height h (4..9) of the run, times q + 1 or 12 / (q + 1).
  const auto widths = [](bool times) {
    return [=](Checks& c, int, const Qs& qs) {
      std::set<std::pair<long long, long long>> drawn;
      for (const AskedQuestion& q : qs) {
        if (q.steps.size() != 2) {
          c.check(false, questionAt(q) + ": not a width and an area");
          continue;
        }
        const long long n = q.number + 1;
        const long long w = times ? whole(q.steps[0]) / n : whole(q.steps[0]) * n / 12;
        const long long h = whole(q.steps[1]) / whole(q.steps[0]);
        drawn.insert({w, h});
        c.check((times ? w * n : 12 * w / n) == whole(q.steps[0]) && h * whole(q.steps[0]) == whole(q.steps[1]),
                questionAt(q) + ": asks " + q.steps[0].right + " and " + q.steps[1].right);
      }
      c.check(drawn.size() == 1, "the rectangle changes within the run");
      if (drawn.size() == 1) {
        c.range("width", drawn.begin()->first, 2, 4);
        c.range("height", drawn.begin()->second, 4, 9);
      }
    };
  };
  // Caption 4: y = a (q + 1), a 2..9, as many questions as the frame takes (8 a q at most 260).
  const auto series = [=](Checks& c, int level, const Qs& qs) {
    rateOfRun(1, 2, 9, 1, 0)(c, level, qs);
    if (qs.empty()) return;
    const long long a = whole(qs[0].steps[0]) / 2;
    size_t expected = 0;
    for (int q = 1; q <= 8 && 8 * a * q <= 260; ++q) ++expected;
    c.check(qs.size() == expected, "asks " + std::to_string(qs.size()) + " questions where the rate " + std::to_string(a) + " allows " +
                                       std::to_string(expected));
  };
  const auto rates = [](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) c.range("rate", whole(q.steps[0]), 2, 9);
  };
  // Captions 6 and 7: the area 12 k w0 of the run, the heights 12 k / q of the widths w0 q.
  const auto inverse = [](Checks& c, int, const Qs& qs) {
    std::set<long long> factors;
    for (const AskedQuestion& q : qs) {
      c.check(whole(q.steps[0]) * q.number % 12 == 0, questionAt(q) + ": asks " + q.steps[0].right);
      factors.insert(whole(q.steps[0]) * q.number / 12);
    }
    c.check(factors.size() == 1, "the area changes within the run");
    if (factors.size() == 1) c.range("factor", *factors.begin(), 2, 8);
  };
  // Caption 8: S = 2 k w0 (k 2..8, w0 4..9) a question.
  const auto area = [](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      bool drawn = false;
      for (int k = 2; k <= 8; ++k)
        for (int w0 = 4; w0 <= 9; ++w0) drawn = drawn || whole(q.steps[0]) == 2 * k * w0;
      c.check(drawn, questionAt(q) + ": an area " + q.steps[0].right + " of no factor 2..8 and width 4..9");
    }
  };
  // Caption 4's count follows from its rate: its field of the count string left blank. The captions
  // that draw one rate or one rectangle a run draw more runs.
  holdCaptions("HIREI6", {caption1, widths(true), widths(false), series, rates, inverse, inverse, area}, {12, 8, 8, 8, 3, 8, 8, 3},
               " 5 5 6 6 4 4 4 4 3 3 3 3         3 4 5 7 4 4 4 4 4 4 4 4 3 4 5 6");
}

// --- 式と計算(4年生): the records of each caption's set, as expressions of a, b, c (and d).
struct ExpressionRecord {
  const char* expression;  // letters for the numbers, half-width signs and brackets
  const char* first;       // the part computed first
};
const std::vector<ExpressionRecord> kSetA = {{"a×b+c÷d", "a×b"},     {"a÷b-c÷d", "a÷b"},     {"a+b÷(c-d)", "c-d"},
                                             {"a×(b+c)÷d", "b+c"},   {"a+b×(c+d)", "c+d"},   {"a-b÷(c+d)", "c+d"},
                                             {"(a+b)×(c-d)", "a+b"}, {"(a-b)×(c+d)", "a-b"}, {"a×(b-c)÷d", "b-c"}};
const std::vector<ExpressionRecord> kSetB = {{"a×b+c", "a×b"}, {"a×b-c", "a×b"}, {"a+b×c", "b×c"}, {"a-b×c", "b×c"}, {"a×b-c", "a×b"},
                                             {"a÷b+c", "a÷b"}, {"a÷b-c", "a÷b"}, {"a+b÷c", "b÷c"}, {"a-b÷c", "b÷c"}};
const std::vector<ExpressionRecord> kSetC = {{"a×(b+c)", "b+c"}, {"a×(b-c)", "b-c"}, {"(a+b)×c", "a+b"}, {"(a-b)×c", "a-b"}, {"a×(b-c)", "b-c"},
                                             {"a÷(b+c)", "b+c"}, {"a÷(b-c)", "b-c"}, {"(a+b)÷c", "a+b"}, {"(a-b)÷c", "a-b"}};
const std::vector<ExpressionRecord> kSetD = {{"a-b-c", "a-b"},   {"a-b+c", "a-b"},   {"a+b+c", "a+b"},   {"a+b-c", "a+b"},  {"a+b-c", "a+b"},
                                             {"a-(b-c)", "b-c"}, {"a-(b+c)", "b+c"}, {"a+(b+c)", "b+c"}, {"a+(b-c)", "b-c"}};

// An expression as shown: its numbers, and its shape with the numbers as a, b, c, d.
struct Expression {
  std::vector<long long> numbers;
  std::string shape;
};
Expression expressionOf(const std::string& shown) {
  Expression e;
  const std::vector<std::string> chars = rt::chars(shown);
  std::string number;
  const auto close = [&] {
    if (number.empty()) return;
    e.numbers.push_back(std::stoll(number));
    e.shape += char('a' + e.numbers.size() - 1);
    number.clear();
  };
  for (const std::string& ch : chars) {
    const std::string half = rt::toHalfWidth(ch);
    if (half.size() == 1 && std::isdigit(static_cast<unsigned char>(half[0]))) {
      number += half;
      continue;
    }
    close();
    if (half == " " || half == "　") continue;
    e.shape += half == "ー" ? "-" : half;
  }
  close();
  return e;
}
// The record's text with the expression's numbers put in for its letters.
std::string filledIn(const std::string& text, const std::vector<long long>& numbers) {
  std::string out;
  for (const char ch : text) {
    if (ch >= 'a' && ch <= 'd' && size_t(ch - 'a') < numbers.size()) out += std::to_string(numbers[size_t(ch - 'a')]);
    else out += ch;
  }
  return out;
}

TEST_F(RatioCaptions, Siki42AsksTheExpressionsAndRowsOfItsCaptions) {
  // Captions 1 to 6: an expression of one of the caption's records (records `from` to `to` of the
  // set), its first part asked, with numbers as the caption makes them.
  const auto expressions = [](const std::vector<ExpressionRecord>& set, int from, int to, int row, int caption) {
    return [=](Checks& c, int, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        const std::string shown = q.steps[0].cellsOf(row, 0, 40);
        const Expression e = expressionOf(shown);
        const std::string at = questionAt(q) + " (" + shown + ")";
        int record = 0;
        for (int k = from; k <= to && record == 0; ++k)
          if (e.shape == set[size_t(k - 1)].expression) record = k;
        c.check(record > 0, at + ": no expression of the caption's records (" + e.shape + ")");
        if (record == 0) continue;
        c.range("record", record, from, to);
        const ExpressionRecord& r = set[size_t(record - 1)];
        // The first part, in either order where it adds or multiplies.
        const std::string first = filledIn(r.first, e.numbers);
        c.check(q.steps[0].right == first || (first.find_first_of("-÷") == std::string::npos &&
                                              q.steps[0].right == filledIn(std::string{r.first[2]} + r.first[1] + r.first[0], e.numbers)),
                at + ": asks " + q.steps[0].right + " where the first part is " + first);
        c.check(q.steps.size() == (caption >= 5 ? 2u : 1u), at + ": asks " + std::to_string(q.steps.size()) + " parts");
        const std::vector<long long>& n = e.numbers;
        if (caption == 1 && n.size() == 3) {
          c.check(n[2] % 10 == 0 && n[2] >= 20 && n[2] <= 180, at + ": c not ten times 2..18");
          c.check(n[1] - n[2] >= 10 && n[1] - n[2] <= 90 && (n[1] - n[2]) % 10 == 0, at + ": b not c and 10..90");
          c.check(n[0] - 2 * n[1] >= 10 && n[0] - 2 * n[1] <= 90 && (n[0] - 2 * n[1]) % 10 == 0, at + ": a not twice b and 10..90");
          c.range("c in tens", n[2] / 10, 2, 18);
          c.range("b less c in tens", (n[1] - n[2]) / 10, 1, 9);
          c.range("a less twice b in tens", (n[0] - 2 * n[1]) / 10, 1, 9);
        } else if ((caption == 2 || caption == 3) && n.size() == 3) {
          c.range("c", n[2], 2, 18, false);
          c.check(n[1] - n[2] >= 1 && n[1] - n[2] <= 9, at + ": b not c and 1..9");
          c.check(n[0] - 2 * n[1] >= 1 && n[0] - 2 * n[1] <= 9, at + ": a not twice b and 1..9");
          c.range("b less c", n[1] - n[2], 1, 9);
          c.range("a less twice b", n[0] - 2 * n[1], 1, 9);
        } else if (caption == 4 && n.size() == 3) {
          c.check(n[1] % n[2] == 0 && n[0] % n[1] == 0 && n[0] >= n[1] * n[2], at + ": numbers that divide unevenly");
          c.range("c", n[2], 2, 18);
          if (n[2] > 0) c.range("b over c", n[1] / n[2], 1, 9);
        } else if (caption >= 5 && n.size() == 4) {
          c.check(n[3] == record, at + ": the last number is not the record's number");
        }
      }
    };
  };
  // Caption 7: a row of two equations of one operation and its inverse; the first or second number
  // of the inverse is asked (the row is written whole, its field over the number asked, read with
  // the answer in the field).
  const auto relation = [](Checks& c, int level, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const int row = q.number + 4;
      const std::vector<long long> first = rowNumbers(q.steps[0], row, 0, 17), second = answeredNumbers(q.steps[0], row, 18, 22);
      const std::string at = questionAt(q) + " (" + q.steps[0].cellsOf(row, 0, 40) + ")";
      if (first.size() != 3 || second.size() != 3) {
        c.check(false, at + ": not two equations");
        continue;
      }
      const long long x = first[0], y = first[1], z = first[2];
      bool holds = false;
      if (level == 1) holds = x + y == z;
      if (level == 2) holds = x - y == z;
      if (level == 3) holds = x * y == z;
      if (level == 4) holds = y != 0 && x == y * z;
      c.check(holds, at + ": the first equation is not of the level's operation");
      c.check(second == std::vector<long long>{z, y, x}, at + ": the second equation is not the first's inverse");
      c.check(whole(q.steps[0]) == second[0] || whole(q.steps[0]) == second[1], at + ": asks " + q.steps[0].right);
      // a = B C (1..81), the multiplier s 1..9.
      if (level >= 3) c.range("multiplier", y, 1, 9);
    }
  };
  // Caption 8: (a ○ b) ○ c = a ○ (b ○ c), digits 1..9, one asked.
  const auto grouping = [](Checks& c, int level, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const int row = q.number + 4;
      const std::string text = q.steps[0].cellsOf(row, 0, 40);
      const std::vector<long long> left = answeredNumbers(q.steps[0], row, 0, 18), right = answeredNumbers(q.steps[0], row, 18, 22);
      const std::string at = questionAt(q) + " (" + text + ")";
      c.check(text.find(level <= 2 ? "＋" : "×") != std::string::npos, at + ": not the level's operation");
      // The row is written whole, its field over the digit asked (read with the answer in it).
      c.check(left.size() == 3 && right == left, at + ": the two groupings are not of the same three digits");
      c.check(std::find(left.begin(), left.end(), whole(q.steps[0])) != left.end(), at + ": asks " + q.steps[0].right);
      for (const long long d : left) c.range("digit", d, 1, 9);
    }
  };
  // The smallest and the largest c of captions 1 to 4 come from one pair of orders in 81: more runs
  // there.
  holdCaptions("SIKI42",
               {expressions(kSetD, 1, 9, 5, 1), expressions(kSetC, 1, 6, 5, 2), expressions(kSetC, 6, 9, 5, 3), expressions(kSetB, 1, 9, 5, 4),
                expressions(kSetA, 1, 9, 4, 5), expressions(kSetA, 1, 9, 4, 6), relation, grouping},
               {20, 20, 20, 20, 3, 3, 3, 3}, " 2 4 6 8 3 4 6 8 4 5 6 8 4 5 6 8 3 3 4 4 5 5 6 6 3 5 4 6 4 6 5 7");
}

// --- 文字と式
TEST_F(RatioCaptions, Moji5AsksTheEquationsAndTablesOfItsCaptions) {
  // Captions 1 to 4: the equation of row 1, the steps that isolate x, then x.
  const auto equation = [](int caption) {
    return [=](Checks& c, int, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        const std::vector<long long> n = rowNumbers(q.steps[0], 1, 0, 40);
        const std::string at = questionAt(q) + " (" + q.steps[0].cellsOf(1, 0, 40) + ")";
        std::vector<std::string> expected;
        if (caption <= 3 && n.size() == 2) {
          const long long a = n[0], right = n[1];
          const long long x = caption == 1 ? right - a : caption == 2 ? right + a : (a > 0 && right % a == 0 ? right / a : -1);
          c.range("a", a, caption == 3 ? 2 : 1, 7);
          c.range(caption == 2 ? "right side" : "x", caption == 2 ? right : x, 1, 9);
          expected = {(caption == 1 ? "-" : caption == 2 ? "+" : "÷") + std::to_string(a), std::to_string(x)};
        } else if (caption == 4 && n.size() == 3) {
          const long long a = n[0], b = n[1], sum = n[2];
          const long long x = a > 0 && (sum - b) % a == 0 ? (sum - b) / a : -1;
          c.range("a", a, 2, 7);
          c.range("x", x, 3, 8);
          c.check(b >= 1 && b < x, at + ": b not from 1 to below x");
          expected = {"-" + std::to_string(b), "÷" + std::to_string(a), std::to_string(x)};
        } else {
          c.check(false, at + ": not the caption's equation");
          continue;
        }
        std::vector<std::string> asked;
        for (const AskedStep& st : q.steps) asked.push_back(rt::toHalfWidth(st.right) == st.right ? st.right : st.right);
        c.check(asked == expected, at + ": asks other steps than the equation's");
      }
    };
  };
  // Captions 5 to 8: one parameter of the run; the answer of question q follows from it.
  const auto table = [](int caption) {
    return [=](Checks& c, int level, const Qs& qs) {
      std::set<long long> parameter;
      for (const AskedQuestion& q : qs) {
        const long long r = whole(q.steps[0]), n = q.number;
        if (caption == 5) parameter.insert(r % (10 - n) == 0 ? r / (10 - n) : -1);  // r = 10t - t q
        if (caption == 6) parameter.insert(r - n);                                   // r = y0 - d + q
        if (caption >= 7) parameter.insert(r % n == 0 ? r / n : -1);                 // r = a q, k q
      }
      c.check(parameter.size() == 1, "the parameter changes within the run");
      if (parameter.size() != 1) return;
      const long long p = *parameter.begin();
      if (caption == 5) c.range("total's tenth", p, 6, 10);
      if (caption == 6) {
        // d stands alone in the sentence's row: x - y = d.
        const std::vector<long long> sentence = qs.empty() ? std::vector<long long>{} : rowNumbers(qs[0].steps[0], 1, 0, 40);
        c.check(sentence.size() == 1, "the sentence shows no one difference d");
        if (sentence.size() == 1) {
          c.range("d", sentence[0], 1, 5);
          c.range("y0", p + sentence[0], 6, 10);
        }
      }
      if (caption == 7) c.range("level " + std::to_string(level) + " block height", p, 2, 10 - level);
      if (caption == 8) c.range("sides", p, 3, 8);
    };
  };
  // Caption 4's a of 2 comes about one question in eleven, and captions 5 to 8 draw one parameter a
  // run (caption 7's of eight values at level 1): more runs there.
  holdCaptions("MOJI5", {equation(1), equation(2), equation(3), equation(4), table(5), table(6), table(7), table(8)},
               {3, 3, 3, 5, 10, 12, 48, 10},
               " 3 4 5 6 2 3 4 5 3 4 5 6 1 2 2 3 6 7 8 9 6 7 8 9 6 7 8 9 6 7 8 9");
}

// --- 式の使い方
TEST_F(RatioCaptions, Siki41AsksTheWeightsAndPricesOfItsCaptions) {
  // Captions 1 to 4: one row a question, the growing quantity one step more each time, so that the
  // answers go up by one step of 50 g, or of the other quantity's price.
  // The two base counts of a table are drawn once a run, from ORDER_A(1) and ORDER_C(1): read from
  // the first row's two given numbers (text row 4) and its answer, less the one step its growing
  // count took.
  const auto baseCounts = [](Checks& c, int caption, int level, const AskedQuestion& q) {
    const std::vector<long long> n = rowNumbers(q.steps[0], 4, 0, 17);
    if (n.size() < 2) {
      c.check(false, questionAt(q) + ": not two given numbers in the first row");
      return;
    }
    const long long answer = whole(q.steps[0]);
    long long a = 0, cc = 0;  // the counts of ORDER_A and ORDER_C
    std::string aName = "ORDER_A's count", cName = "ORDER_C's count";
    if (caption == 1) {
      a = n[0] / 50 - (level >= 3 ? 1 : 0), cc = n[1] / 50 - (level <= 2 ? 1 : 0);
    } else if (caption == 2 && level <= 2) {
      a = answer / 50 - (level == 1 ? 1 : 0), cc = n[1] / 50 - (level == 2 ? 1 : 0);
    } else if (caption == 2) {
      a = answer / 50 - (level == 3 ? 1 : 0), cc = n[1] / 50 - (level == 4 ? 1 : 0);
    } else if (caption == 3) {
      a = n[0] / 10 - (level >= 3 ? 1 : 0), cc = n[1] - (level <= 2 ? 1 : 0);
    } else if (level <= 2) {
      a = n[1] / 10 - (level == 2 ? 1 : 0), cc = answer - (level == 1 ? 1 : 0);
      cName = "ORDER_C's count at levels 1 and 2";
    } else {
      a = answer / 10 - (level == 3 ? 1 : 0), cc = n[1] - (level == 4 ? 1 : 0);
      cName = "ORDER_C's count at levels 3 and 4";
    }
    c.range(aName, a, 1, caption <= 2 ? 5 : 9);
    c.range(cName, cc, 1, caption <= 2 ? 3 : caption == 4 && level >= 3 ? 9 : 8);
  };
  const auto table = [&](long long unit, int caption) {
    return [=](Checks& c, int level, const Qs& qs) {
      if (!qs.empty() && qs[0].number == 1) baseCounts(c, caption, level, qs[0]);
      std::set<long long> steps;
      for (size_t i = 0; i < qs.size(); ++i) {
        const long long r = whole(qs[i].steps[0]);
        c.check(r > 0 && r % unit == 0, questionAt(qs[i]) + ": asks " + qs[i].steps[0].right + ", no multiple of " + std::to_string(unit));
        if (i > 0) steps.insert(r - whole(qs[i - 1].steps[0]));
      }
      c.check(steps.size() <= 1, "the answers do not grow by one step");
    };
  };
  // Captions 5 and 6: "known + □ = whole" (form 1) or "□ + known = whole" (form 2), 10..99 each
  // (times 10 at levels 2 and 4); caption 5's form by level, caption 6's by the order.
  const auto addition = [](bool formByLevel) {
    return [=](Checks& c, int level, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        const std::vector<long long> n = rowNumbers(q.steps[0], 5, 0, 40);
        const bool form1 = q.steps[0].cellsOf(2, 0, 12).find("ものの重さ") != std::string::npos;
        const std::string at = questionAt(q) + " (" + q.steps[0].cellsOf(2, 0, 40) + " / " + q.steps[0].cellsOf(5, 0, 40) + ")";
        if (n.size() != 2) {
          c.check(false, at + ": not a known weight and a whole");
          continue;
        }
        if (formByLevel) c.check(form1 == (level <= 2), at + ": the box is not where the level puts it");
        const long long scale = level % 2 == 0 ? 10 : 1, known = n[0], asked = whole(q.steps[0]);
        c.check(known % scale == 0 && asked % scale == 0, at + ": weights off the level's tens");
        c.range("known weight", known / scale, 10, 99, false);
        c.range("asked weight", asked / scale, 10, 99, false);
        c.check(known + asked == n[1], at + ": asks " + q.steps[0].right);
      }
    };
  };
  // Captions 7 and 8: "price × □ = total" or "□ × number = total", price u or 10 u (u 2..9), number 2..19.
  const auto multiplication = [](bool formByLevel) {
    return [=](Checks& c, int level, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        const std::vector<long long> n = rowNumbers(q.steps[0], 5, 0, 40);
        const bool numberAsked = q.steps[0].cellsOf(2, 0, 16).find("ねだん") != std::string::npos;
        const std::string at = questionAt(q) + " (" + q.steps[0].cellsOf(2, 0, 40) + " / " + q.steps[0].cellsOf(5, 0, 40) + ")";
        if (n.size() != 2) {
          c.check(false, at + ": not a known factor and a total");
          continue;
        }
        if (formByLevel) c.check(numberAsked == (level <= 2), at + ": the box is not where the level puts it");
        const long long scale = level % 2 == 0 ? 10 : 1;
        const long long price = numberAsked ? n[0] : whole(q.steps[0]), count = numberAsked ? whole(q.steps[0]) : n[0];
        c.check(price % scale == 0, at + ": a price off the level's tens");
        c.range("price's unit", price / scale, 2, 9);
        c.range("number bought", count, 2, 19, false);
        c.check(price * count == n[1], at + ": asks " + q.steps[0].right);
      }
    };
  };
  // The tables' base counts come once a run, and a weight's ends one draw in 90: more runs there.
  holdCaptions("SIKI41", {table(50, 1), table(50, 2), table(10, 3), table(1, 4), addition(true), addition(false), multiplication(true), multiplication(false)},
               {20, 20, 20, 20, 40, 40, 3, 3}, " 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 5 5 3 4 5 6 3 4 5 6 3 4 5 6");
}

// --- 並べ方と組み合わせ方: every entry of the list, each once, of the numbers shown. The unit reads its
// keys itself and asks each entry before its header counts it, so the entries are taken one an answer.
TEST_F(RatioCaptions, Junretu6AsksEveryArrangementOfTheNumbersShownOnce) {
  const auto listing = [](size_t numbers, size_t keys, bool unordered, size_t count) {
    return [=](Checks& c, int, const Qs& qs) {
      std::vector<std::string> entries;
      std::vector<long long> shown;
      for (const AskedQuestion& q : qs)
        for (const AskedStep& st : q.steps) {
          entries.push_back(withoutBlanksOf(st.right));
          // The numbers stand in row 2 before the words that follow them; the one field some
          // captions keep further right is not read.
          if (shown.empty()) shown = rowNumbers(st, 2, 0, 31);
        }
      c.check(entries.size() == count, "asks " + std::to_string(entries.size()) + " entries, not " + std::to_string(count));
      const std::set<long long> given(shown.begin(), shown.end());
      c.check(shown.size() == numbers && given.size() == numbers,
              "shows " + std::to_string(shown.size()) + " numbers, not " + std::to_string(numbers) + " different ones");
      for (const long long g : shown) c.range("number shown", g, 1, 9, false);
      std::set<std::string> seen;
      for (const std::string& e : entries) {
        const std::set<char> digits(e.begin(), e.end());
        bool fromGiven = e.size() == keys && digits.size() == keys;
        for (const char d : e) fromGiven = fromGiven && given.contains(d - '0');
        c.check(fromGiven, "asks " + e + ", not " + std::to_string(keys) + " different numbers shown");
        std::string key = e;
        if (unordered) std::sort(key.begin(), key.end());
        c.check(seen.insert(key).second, "asks " + e + " twice");
      }
    };
  };
  holdCaptions("JUNRETU6",
               {listing(3, 3, false, 6), listing(3, 3, false, 6), listing(4, 4, false, 24), listing(4, 4, false, 24),
                listing(4, 2, true, 6), listing(5, 2, true, 10), listing(6, 2, true, 15), listing(7, 6, true, 7)},
               2);
}

// --- 単位量当たりの考え
TEST_F(RatioCaptions, Tani6AsksTheAveragesDensitiesAmountsAndSpeedsOfItsCaptions) {
  // Caption 1: 4..8 bars, each 2..11 (20..119 at levels 3 and 4) but the last, which is cut or
  // grown so that the total divides by the count; the total (levels 1 and 3), then the average.
  const auto averages = [](Checks& c, int level, const Qs& qs) {
    const long long s = level <= 2 ? 1 : 10;
    for (const AskedQuestion& q : qs) {
      const std::vector<long long> v = rowNumbers(q.steps[0], 11);
      const std::string at = questionAt(q) + " (" + q.steps[0].cellsOf(11, 0, 40) + ")";
      c.range("count of bars", (long long)v.size(), 4, 8);
      if (v.empty()) continue;
      for (size_t i = 0; i + 1 < v.size(); ++i) c.range(level <= 2 ? "bar" : "bar at levels 3 and 4", v[i], 2 * s, 12 * s - 1, level <= 2);
      // Cut by less than the count from a bar of 2 s or more, or grown to at most the count.
      c.range(level <= 2 ? "last bar" : "last bar at levels 3 and 4", v.back(), level <= 2 ? 1 : 13, 12 * s - 1, false);
      const long long total = std::accumulate(v.begin(), v.end(), 0LL), n = (long long)v.size();
      c.check(total % n == 0, at + ": a total that the count does not divide");
      const bool withTotal = level % 2 == 1;
      c.check(q.steps.size() == (withTotal ? 2u : 1u), at + ": asks " + std::to_string(q.steps.size()) + " answers");
      if (withTotal) c.check(whole(q.steps[0]) == total, at + ": asks the total " + q.steps[0].right);
      c.check(same(q.steps.back().value(), double(total) / double(n)), at + ": asks the average " + q.steps.back().right);
    }
  };
  // Caption 2: the band m - s .. m + s for eight values, m 4..8 (40..89 at levels 3 and 4).
  const auto band = [](Checks& c, int level, const Qs& qs) {
    const long long s = level <= 2 ? 1 : 10;
    for (const AskedQuestion& q : qs) {
      const std::vector<long long> n = rowNumbers(q.steps[0], 1);
      const std::string at = questionAt(q) + " (" + q.steps[0].cellsOf(1, 0, 40) + ")";
      if (n.size() != 3) {
        c.check(false, at + ": no band and count shown");
        continue;
      }
      c.check(n[1] - n[0] == 2 * s && n[2] == 8, at + ": not a band of width " + std::to_string(2 * s) + " for eight values");
      if (level <= 2) c.range("centre", n[0] + s, 4, 8);
      else c.range("centre at levels 3 and 4", n[0] + s, 40, 89, false);
    }
  };
  // Caption 3: three answers a question: the two density expressions and the denser district. The
  // districts are w x h squares (w 1..3, h 2..4; w 2..3, h 1..4); the other district has b people a
  // square, b 5..15 L + 4, the denser (a x b x 12) \ 10 people; exercise 9 shows the fixed example.
  const auto density = [](Checks& c, int level, const Qs& qs) {
    std::vector<const AskedStep*> steps;
    for (const AskedQuestion& q : qs)
      for (const AskedStep& st : q.steps) steps.push_back(&st);
    const size_t count[] = {1, 2, 3, 3};
    c.check(steps.size() == 3 * count[level - 1], "asks " + std::to_string(steps.size()) + " answers");
    const auto areaOf = [](long long a, int wLow, int wHigh, int hLow, int hHigh) {
      for (int w = wLow; w <= wHigh; ++w)
        for (int h = hLow; h <= hHigh; ++h)
          if (w * h == a) return true;
      return false;
    };
    for (size_t i = 0; i + 2 < steps.size(); i += 3) {
      const std::vector<long long> n = rowNumbers(*steps[i], 2);
      const std::string at = "question " + std::to_string(i / 3 + 1) + " (" + steps[i]->cellsOf(2, 0, 40) + ")";
      if (n.size() != 6 || n[0] != 1 || n[3] != 2) {
        c.check(false, at + ": not two districts shown");
        continue;
      }
      const long long a1 = n[1], p1 = n[2], a2 = n[4], p2 = n[5], d = whole(*steps[i + 2]);
      c.check(areaOf(a1, 1, 3, 2, 4) && areaOf(a2, 2, 3, 1, 4), at + ": districts of no drawn size");
      c.check(steps[i]->right == std::to_string(p1) + "÷" + std::to_string(a1) && steps[i + 1]->right == std::to_string(p2) + "÷" + std::to_string(a2),
              at + ": asks " + steps[i]->right + " and " + steps[i + 1]->right);
      if (level == 1) {
        c.check(a1 == 12 && p1 == 288 && a2 == 8 && p2 == 160 && d == 1, at + ": not the fixed example");
        continue;
      }
      if (d != 1 && d != 2) {
        c.check(false, at + ": asks district " + steps[i + 2]->right);
        continue;
      }
      const long long aOther = d == 1 ? a2 : a1, pOther = d == 1 ? p2 : p1, aDense = d == 1 ? a1 : a2, pDense = d == 1 ? p1 : p2;
      c.check(pOther % aOther == 0, at + ": the other district has no whole number a square");
      const long long b = pOther / aOther;
      c.range("level " + std::to_string(level) + " people a square", b, 5, 15 * level + 4, false);
      c.check(pDense == aDense * b * 12 / 10, at + ": the denser district is not 1.2 times as dense");
    }
  };
  // Captions 4 and 5: p a unit for the run (5..19; 10 at level 1); question q's quantity is
  // q x u + the q-th of a random order of 1..9 (u = 100 / p, or 10 below 10; 10 q + 5 at level 1);
  // the product asked at levels 1 and 2, the quotient at levels 3 and 4.
  const auto perUnit = [](Checks& c, int level, const Qs& qs) {
    long long runP = -1;
    std::set<long long> offsets;
    for (size_t i = 0; i < qs.size(); ++i) {
      const AskedStep& st = qs[i].steps[0];
      const std::vector<long long> head = rowNumbers(st, 1, 0, 21), asked = rowNumbers(st, 1, 21, 19);
      const std::string at = questionAt(qs[i]) + " (" + st.cellsOf(1, 0, 40) + ")";
      if (head.empty() || asked.empty()) {
        c.check(false, at + ": no amount a unit and quantity shown");
        continue;
      }
      const long long p = head.back(), q = (long long)i + 1;
      if (runP < 0) {
        runP = p;
        if (level == 1) c.check(p == 10, at + ": not 10 a unit at level 1");
        else c.range("amount a unit", p, 5, 19, false);
      }
      c.check(p == runP, at + ": the amount a unit changes within the run");
      long long x = asked[0];
      if (level <= 2) {
        const std::string px = std::to_string(p) + "x" + std::to_string(x), xp = std::to_string(x) + "x" + std::to_string(p);
        c.check(st.right == px || st.right == xp, at + ": asks " + st.right);
      } else {
        c.check(x % p == 0 && st.right == std::to_string(x) + "÷" + std::to_string(p), at + ": asks " + st.right);
        x /= p;
      }
      if (level == 1) {
        c.check(x == 10 * q + 5, at + ": quantity " + std::to_string(x) + " at level 1");
        continue;
      }
      const long long base = p >= 10 ? q * 100 / p : 10 * q;
      c.range("quantity's random part", x - base, 1, 9);
      c.once(offsets, x - base, "the quantity's random part");
    }
  };
  // Captions 6 to 8: speed 10 k km an hour (k 1..9, each once a run), 4..9 hours, the distance
  // their product; the speed, the distance or the hours asked.
  const auto travel = [](int caption) {
    return [=](Checks& c, int, const Qs& qs) {
      std::set<long long> speeds;
      for (const AskedQuestion& q : qs) {
        const std::vector<long long> n = rowNumbers(q.steps[0], 1);
        const std::string at = questionAt(q) + " (" + q.steps[0].cellsOf(1, 0, 40) + ")";
        if (n.size() != 2) {
          c.check(false, at + ": not two of speed, hours and distance shown");
          continue;
        }
        const long long x = whole(q.steps[0]);
        const long long v = caption == 6 ? x : n[0], h = caption == 6 ? n[0] : caption == 7 ? n[1] : x,
                        d = caption == 6 ? n[1] : caption == 7 ? x : n[1];
        c.check(v % 10 == 0, at + ": speed " + std::to_string(v));
        c.range("speed in tens", v / 10, 1, 9);
        c.once(speeds, v, "speed");
        c.range("hours", h, 4, 9);
        c.check(d == v * h, at + ": asks " + q.steps[0].right);
      }
    };
  };
  holdCaptions("TANI6", {averages, band, density, perUnit, perUnit, travel(6), travel(7), travel(8)}, {3, 6, 2, 2, 2, 3, 3, 3},
               " 2 2 2 2 2 2 2 2         6 7 8 9 6 7 8 9 2 3 4 5 2 3 4 5 34 5 6");
}

// --- 割合とグラフ
TEST_F(RatioCaptions, Wariai6AsksTheRatiosPercentagesAndPricesOfItsCaptions) {
  // A number drawn from a random start that an entry of a random order of 1..9 sets takes one of
  // nine values over all runs of a caption: INT(R 99) + 1 from 6 to 88, INT(R 59) + 1 from 4 to 53,
  // INT(R 899) + 100 from 147 to 895.
  struct NineValues {
    std::map<std::string, std::set<long long>> seen;
    void note(Checks& c, const std::string& name, long long value) {
      std::set<long long>& s = seen[c.caption + " " + name];
      s.insert(value);
      c.check(s.size() <= 9, name + " takes more than nine values over the runs");
    }
  };
  const auto nine = std::make_shared<NineValues>();
  // The score row: f of n circles filled, n 5..11, f 1..n, asked as f/n.
  const auto score = [](Checks& c, const AskedStep& st, long long& f, long long& n) {
    const std::vector<long long> t = termsOf(st);
    f = t.size() == 2 ? t[0] : 0, n = t.size() == 2 ? t[1] : 0;
    c.check(t.size() == 2 && st.right.find('/') != std::string::npos, "asks " + st.right + " for the score");
    c.range("circles in the row", n, 5, 11);
    c.check(f >= 1 && f <= n, "asks " + st.right + ": no filled circles of the row");
  };
  const auto thousandths = [](long long f, long long n) { return (100000 * f + n) / (100 * n); };
  // Caption 1: the fraction, then (levels 2 to 4) the decimal cut to thousandths; L questions.
  const auto fractionAndDecimal = [=](Checks& c, int level, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      long long f, n;
      score(c, q.steps[0], f, n);
      c.check(q.steps.size() == (level == 1 ? 1u : 2u), questionAt(q) + ": asks " + std::to_string(q.steps.size()) + " answers");
      if (q.steps.size() == 2 && n > 0)
        c.check(std::llround(q.steps[1].value() * 1000) == thousandths(f, n), questionAt(q) + ": asks the decimal " + q.steps[1].right);
    }
  };
  // Caption 2: p 1..99 as a decimal into a percentage (levels 1 and 2) or back.
  const auto percentage = [=](Checks& c, int level, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const std::string row = q.steps[0].cellsOf(2, 0, 30);
      const std::vector<double> d = decimalsIn(row);
      if (d.empty()) {
        c.check(false, questionAt(q) + ": nothing shown");
        continue;
      }
      const long long p = level <= 2 ? std::llround(d[0] * 100) : std::llround(d[0]);
      c.range("percentage", p, 6, 88);
      nine->note(c, "percentage", p);
      c.check(level <= 2 ? whole(q.steps[0]) == p : same(q.steps[0].value(), p / 100.0), questionAt(q) + " (" + row + "): asks " + q.steps[0].right);
    }
  };
  // Caption 3: the decimal cut to thousandths, then the pupil's decimal as a percentage.
  const auto decimalAndPercentage = [](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      c.check(q.steps.size() == 2, questionAt(q) + ": asks " + std::to_string(q.steps.size()) + " answers");
      const long long k = std::llround(q.steps[0].value() * 1000);
      bool drawn = false;
      for (long long n = 5; n <= 11; ++n)
        for (long long f = 1; f <= n; ++f) drawn = drawn || (100000 * f + n) / (100 * n) == k;
      c.check(drawn, questionAt(q) + ": asks " + q.steps[0].right + ", no score of 1..n of 5..11 circles");
      if (q.steps.size() == 2)
        c.check(whole(q.steps[1]) == (100 * k + 500) / 1000, questionAt(q) + ": asks the percentage " + q.steps[1].right);
    }
  };
  // Caption 4: p % of A ㎡, both 1..99.
  const auto compared = [=](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const std::vector<long long> n = rowNumbers(q.steps[0], 2, 0, 20);
      const std::string at = questionAt(q) + " (" + q.steps[0].cellsOf(2, 0, 24) + ")";
      if (n.size() != 2) {
        c.check(false, at + ": no area and percentage shown");
        continue;
      }
      c.range("area", n[0], 6, 88);
      c.range("percentage", n[1], 6, 88);
      nine->note(c, "area", n[0]);
      nine->note(c, "percentage", n[1]);
      c.check(std::llround(q.steps[0].value() * 1000) == n[0] * n[1] * 10, at + ": asks " + q.steps[0].right);
    }
  };
  // Caption 5: levels 1 and 2, k thousandths (100..998) in 割, 分 and 厘, each unit written only
  // when its digit is not 0, asked as a decimal; levels 3 and 4, the score as a quotient and the
  // fields of its thousandths that are not 0 (割 from 100 on, 分 from 10 on, 厘 from 1 on).
  const auto bu = [=](Checks& c, int level, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      if (level <= 2) {
        const std::string row = q.steps[0].cellsOf(2, 4, 12);
        std::string shown;
        long long k = 0;
        for (const auto& [unit, place] : std::vector<std::pair<std::string, int>>{{"割", 100}, {"分", 10}, {"厘", 1}}) {
          const size_t at = row.find(unit);
          if (at == std::string::npos || at == 0) continue;
          k += place * (row[at - 1] - '0');
        }
        for (const auto& [unit, digit] : std::vector<std::pair<std::string, long long>>{{"割", k / 100}, {"分", k / 10 % 10}, {"厘", k % 10}})
          if (digit != 0) shown += std::to_string(digit) + unit + " ";
        const std::string at = questionAt(q) + " (" + row + ")";
        c.check(withoutBlanksOf(row) == withoutBlanksOf(shown), at + ": not the thousandths written in 割, 分 and 厘 where not 0");
        c.range("thousandths", k, 147, 895);
        nine->note(c, "thousandths", k);
        c.check(std::llround(q.steps[0].value() * 1000) == k, at + ": asks " + q.steps[0].right);
        continue;
      }
      long long f, n;
      score(c, q.steps[0], f, n);
      if (n <= 0 || q.steps.size() != 2) {
        c.check(false, questionAt(q) + ": not the score and its 割, 分 and 厘");
        continue;
      }
      const long long t = (2000 * f + n) / (2 * n);
      std::string fields;
      if (t >= 100) fields += std::to_string(t / 100);
      if (t % 100 >= 10) fields += std::to_string(t / 10 % 10);
      if (t % 10 >= 1) fields += std::to_string(t % 10);
      c.check(withoutBlanksOf(q.steps[1].right) == fields, questionAt(q) + ": asks " + q.steps[1].right + " for " + std::to_string(t) + " thousandths");
    }
  };
  // Prices: (k + 10) x 100 yen, k 1..9, each once a run.
  const auto price = [](Checks& c, long long p, std::set<long long>& prices) {
    c.check(p % 100 == 0, "price " + std::to_string(p));
    c.range("price in hundreds", p / 100, 11, 19);
    c.once(prices, p, "price");
  };
  // Caption 6: P yen less w 割 (w 1..5) at levels 1 and 2, less p % (1..59) at levels 3 and 4.
  const auto discount = [=](Checks& c, int level, const Qs& qs) {
    std::set<long long> prices;
    for (const AskedQuestion& q : qs) {
      const std::vector<long long> n = rowNumbers(q.steps[0], 2, 0, 30);
      const std::string at = questionAt(q) + " (" + q.steps[0].cellsOf(2, 0, 30) + ")";
      const bool wari = q.steps[0].cellsOf(2, 0, 30).find("割引き") != std::string::npos;
      if (n.size() != 2 || wari != (level <= 2)) {
        c.check(false, at + ": not a price and its discount of the level");
        continue;
      }
      price(c, n[0], prices);
      if (level <= 2) c.range("割 off", n[1], 1, 5);
      else {
        c.range("percent off", n[1], 4, 53);
        nine->note(c, "percent off", n[1]);
      }
      const double left = level <= 2 ? n[0] * (10 - n[1]) / 10.0 : n[0] * (100 - n[1]) / 100.0;
      c.check(std::abs(q.steps[0].value() - left) < 0.005, at + ": asks " + q.steps[0].right);
    }
  };
  // Caption 7: p % (1..59) of a price P shown as P p / 100 yen; P asked.
  const auto whole_ = [=](Checks& c, int, const Qs& qs) {
    std::set<long long> prices;
    for (const AskedQuestion& q : qs) {
      const std::vector<long long> n = rowNumbers(q.steps[0], 2, 0, 30);
      const std::string at = questionAt(q) + " (" + q.steps[0].cellsOf(2, 0, 30) + ")";
      if (n.size() != 2) {
        c.check(false, at + ": no percentage and amount shown");
        continue;
      }
      const long long p = whole(q.steps[0]);
      price(c, p, prices);
      c.range("percentage", n[0], 4, 53);
      nine->note(c, "percentage", n[0]);
      c.check(n[1] * 100 == p * n[0], at + ": asks " + q.steps[0].right);
    }
  };
  // Caption 8: three counts 1..99 a chart; their total, then each share in whole percents (the
  // last may be what the first two leave of 100).
  const auto chart = [](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const std::vector<long long> n = rowNumbers(q.steps[0], 9, 20, 20);
      const std::string at = questionAt(q) + " (" + q.steps[0].cellsOf(9, 20, 20) + ")";
      if (n.size() != 3 || q.steps.size() != 4) {
        c.check(false, at + ": not three counts and four answers");
        continue;
      }
      for (const long long k : n) c.range("count", k, 1, 99, false);
      const long long t = n[0] + n[1] + n[2];
      const auto share = [&](long long k) { return (200 * k + t) / (2 * t); };
      c.check(whole(q.steps[0]) == t && whole(q.steps[1]) == share(n[0]) && whole(q.steps[2]) == share(n[1]) &&
                  (whole(q.steps[3]) == share(n[2]) || whole(q.steps[3]) == 100 - share(n[0]) - share(n[1])),
              at + ": asks " + q.steps[0].right + ", " + q.steps[1].right + ", " + q.steps[2].right + ", " + q.steps[3].right);
    }
  };
  holdCaptions("WARIAI6", {fractionAndDecimal, percentage, decimalAndPercentage, compared, bu, discount, whole_, chart}, 3,
               " 1 2 3 4 5 6 7 8 3 4 5 5 4 5 6 7 5 6 2 3 3 4 2 3 3 4 4 5 1 1 2 2");
}

// --- 倍数と約数
TEST_F(RatioCaptions, By6AsksTheMultiplesDivisorsAndChainsOfItsCaptions) {
  // Caption 1: m 2..9; the nine multiples m .. 9 m, each once.
  const auto multiples = [](Checks& c, int, const Qs& qs) {
    std::vector<long long> asked;
    long long m = 0;
    for (const AskedQuestion& q : qs)
      for (const AskedStep& st : q.steps) {
        asked.push_back(whole(st));
        if (m == 0 && !rowNumbers(st, 2, 0, 6).empty()) m = rowNumbers(st, 2, 0, 6)[0];
      }
    c.range("number", m, 2, 9, false);
    std::set<long long> drawn(asked.begin(), asked.end()), want;
    for (int k = 1; k <= 9; ++k) want.insert(k * m);
    c.check(asked.size() == 9 && drawn == want, "asks " + std::to_string(asked.size()) + " answers, not the nine multiples of " + std::to_string(m));
  };
  // Captions 2 and 3: a 2..9 and b 2..9, not equal; a common multiple, or the least; level 1
  // lists the first eight multiples of both.
  const auto common = [](bool least) {
    return [=](Checks& c, int level, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        const AskedStep& st = q.steps[0];
        const std::vector<long long> n = rowNumbers(st, 2, 0, 24);
        const std::string at = questionAt(q) + " (" + st.cellsOf(2, 0, 30) + ")";
        if (n.size() != 2) {
          c.check(false, at + ": not two numbers shown");
          continue;
        }
        const long long a = n[0], b = n[1], t = whole(st);
        c.range("first number", a, 2, 9);
        // 9 comes only where the first draw of b meets a of 8.
        c.range("second number", b, 2, 9, false);
        c.check(a != b, at + ": the same number twice");
        c.check(least ? t == std::lcm(a, b) : (t > 0 && t % a == 0 && t % b == 0), at + ": asks " + st.right);
        const size_t listed = level == 1 ? 9 : 1;
        c.check(rowNumbers(st, 4).size() == listed && rowNumbers(st, 5).size() == listed, at + ": the multiples listed do not follow the level");
      }
    };
  };
  // Caption 4: N = x y (x, y 2..9, not equal); a divisor other than 1 and N.
  const auto divisors = [](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const std::vector<long long> n = rowNumbers(q.steps[0], 2, 0, 8);
      const std::string at = questionAt(q) + " (" + q.steps[0].cellsOf(2, 0, 30) + ")";
      if (n.size() != 1) {
        c.check(false, at + ": no number shown");
        continue;
      }
      bool drawn = false;
      for (int x = 2; x <= 9; ++x)
        for (int y = 2; y <= 9; ++y) drawn = drawn || (x != y && x * y == n[0]);
      c.check(drawn, at + ": no product of two different numbers 2..9");
      c.range("number", n[0], 6, 72, false);
      const long long t = whole(q.steps[0]);
      c.check(t > 1 && t < n[0] && n[0] % t == 0, at + ": asks " + q.steps[0].right);
    }
  };
  // Captions 5 and 6: A = x g, B = y g (x 2..8, y 2..9 not x, g 2..9); a common divisor other
  // than 1, or the greatest.
  const auto commonDivisors = [](bool greatest) {
    return [=](Checks& c, int, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        const std::vector<long long> n = rowNumbers(q.steps[0], 2, 0, 14);
        const std::string at = questionAt(q) + " (" + q.steps[0].cellsOf(2, 0, 30) + ")";
        if (n.size() != 2) {
          c.check(false, at + ": not two numbers shown");
          continue;
        }
        bool drawn = false;
        for (int g = 2; g <= 9; ++g)
          for (int x = 2; x <= 8; ++x)
            for (int y = 2; y <= 9; ++y) drawn = drawn || (x != y && x * g == n[0] && y * g == n[1]);
        c.check(drawn, at + ": no x g and y g");
        c.range("first number", n[0], 4, 72, false);
        c.range("second number", n[1], 6, 72, false);
        const long long t = whole(q.steps[0]);
        c.check(greatest ? t == std::gcd(n[0], n[1]) : (t > 1 && n[0] % t == 0 && n[1] % t == 0), at + ": asks " + q.steps[0].right);
      }
    };
  };
  // Caption 7: v = k (2 L - 1), k 1..9 each once a run; 1 for odd, 2 for even.
  const auto evenOdd = [](Checks& c, int level, const Qs& qs) {
    std::set<long long> ks;
    for (const AskedQuestion& q : qs) {
      const std::vector<long long> n = rowNumbers(q.steps[0], 2, 0, 10);
      const std::string at = questionAt(q) + " (" + q.steps[0].cellsOf(2, 0, 30) + ")";
      if (n.size() != 1 || n[0] % (2 * level - 1) != 0) {
        c.check(false, at + ": no multiple of " + std::to_string(2 * level - 1) + " shown");
        continue;
      }
      c.range("factor", n[0] / (2 * level - 1), 1, 9);
      c.once(ks, n[0], "number");
      c.check(whole(q.steps[0]) == 2 - n[0] % 2, at + ": asks " + q.steps[0].right);
    }
  };
  // Caption 8: the chain from 35 k (k 1..9): a divisor (not 1, not the number) at odd questions,
  // whose quotient goes on; a multiple (not the number) at even ones, which goes on.
  const auto chain = [](Checks& c, int, const Qs& qs) {
    long long next = 0;
    for (size_t i = 0; i < qs.size(); ++i) {
      const std::vector<long long> n = rowNumbers(qs[i].steps[0], 2, 0, 10);
      const std::string at = questionAt(qs[i]) + " (" + qs[i].steps[0].cellsOf(2, 0, 30) + ")";
      if (n.size() != 1) {
        c.check(false, at + ": no number shown");
        continue;
      }
      const long long m = n[0], t = whole(qs[i].steps[0]);
      if (i == 0) {
        c.check(m % 35 == 0, at + ": the chain starts at no multiple of 35");
        c.range("start in 35s", m / 35, 1, 9, false);
      } else {
        c.check(m == next, at + ": the chain does not go on from " + std::to_string(next));
      }
      if (i % 2 == 0) {
        c.check(t > 1 && t != m && m % t == 0, at + ": asks the divisor " + qs[i].steps[0].right);
        next = t > 0 ? m / t : 0;
      } else {
        c.check(t != m && m > 0 && t % m == 0 && t > 0, at + ": asks the multiple " + qs[i].steps[0].right);
        next = t;
      }
    }
  };
  // Captions 1 and 8 draw one number a run: more runs there.
  holdCaptions("BY6", {multiples, common(false), common(true), divisors, commonDivisors(false), commonDivisors(true), evenOdd, chain},
               {12, 2, 2, 2, 2, 2, 2, 12},
               "         5 6 7 8 5 6 7 8 6 7 8 9 5 6 7 8 4 5 6 7 5 6 7 8 6 6 7 7");
}

}  // namespace
}  // namespace sora::test
