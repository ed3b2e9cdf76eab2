// Every exercise of the decimal units asks what its caption's rule gives, and no other question: the
// tenths in decilitres, on the number line and in the sequences of their ranges, the lengths and
// amounts in two units, the places and shifts of three-digit decimals, the sums, the products and
// divisions of their digits and places, and the records of each exercise's block of the question
// lists. The rules are written down here as the units are described; the real runs are drawn from
// several random starts, a pupil answering every answer right at once, and each question is read
// from its answers and the numbers its screen shows.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/caption_draws.h"

namespace sora::test {
namespace {

using namespace draws;

class DecimalCaptions : public CaptionDraws {};

// A value in hundredths, thousandths ... as a whole number: 2.35 in hundredths is 235.
long long scaled(double value, double by) { return std::llround(value * by); }
long long tenths(const AskedStep& s) { return scaled(s.value(), 10); }
// The text of the cells with the blanks left out ("2 3.5 " reads "23.5").
std::string withoutBlanks(const std::string& text) {
  std::string out;
  for (const char c : rt::toHalfWidth(text))
    if (c != ' ') out += c;
  return out;
}

const std::string kTenthsCounts = " 4 5 6 7 4 5 6 7 4 5 6 7 4 5 6 7 4 5 6 7 4 5 6 7 3 4 5 6 3 4 5 6";

// --- 小数 (1): every question a count of tenths v, asked in two steps.
TEST_F(DecimalCaptions, Syosu41AsksTheTenthsOfItsCaptionsInTwoSteps) {
  // A drawn v (no whole number of decilitres) asked as (first step, second step).
  const auto tenthsOf = [](long long low, long long high, bool decimalFirst, bool splitSecond, bool shrinking = false) {
    return [=](Checks& c, int, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        if (q.steps.size() != 2) {
          c.check(false, questionAt(q) + " asks " + std::to_string(q.steps.size()) + " steps");
          continue;
        }
        const long long v = decimalFirst ? tenths(q.steps[0]) : whole(q.steps[0]);
        const long long top = shrinking ? high - q.number : high;
        c.range("tenths", v, low, top, !shrinking);
        c.check(v % 10 != 0, questionAt(q) + ": a whole number of decilitres, " + std::to_string(v));
        const long long second = splitSecond ? tenths(q.steps[1]) : whole(q.steps[1]);
        c.check(second == (splitSecond ? v % 10 : v), questionAt(q) + ": the second step asks " + q.steps[1].right);
      }
    };
  };
  // Caption 7: six values of a step of 1 or 2 tenths up or down from a start of 10 + q to 39 + q,
  // one of the last five hidden; the pupil finds it, then its tenths.
  const auto sequence = [](Checks& c, int level, const Qs& qs) {
    const long long step = level <= 2 ? 1 : 2;
    const bool up = level % 2 == 1;
    for (const AskedQuestion& q : qs) {
      if (q.steps.size() != 2) continue;
      std::vector<long long> values;
      for (const double d : decimalsIn(q.steps[0].cellsOf(5, 0, 40))) values.push_back(std::llround(d * 10));
      const long long hidden = tenths(q.steps[0]);
      values.push_back(hidden);
      std::sort(values.begin(), values.end());
      bool even = values.size() == 6;
      for (size_t i = 1; even && i < values.size(); ++i) even = values[i] - values[i - 1] == step;
      c.check(even, questionAt(q) + ": " + q.steps[0].cellsOf(5, 0, 40) + " with " + q.steps[0].right +
                        " is no row of six a step of " + std::to_string(step) + " tenths");
      const long long start = up ? values.front() : values.back();
      c.range("start less the question's number", start - q.number, 10, 39, false);
      c.check(hidden != start, questionAt(q) + ": the start itself hidden");
      c.check(whole(q.steps[1]) == hidden, questionAt(q) + ": the tenths asked are not the hidden value's");
    }
  };
  // Caption 8: five values rising from 5..15 to at most 47 tenths; the largest, then the smallest.
  const auto largest = [](Checks& c, int, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      std::vector<long long> values;
      for (const double d : decimalsIn(q.steps[0].cellsOf(2, 0, 40))) values.push_back(std::llround(d * 10));
      std::sort(values.begin(), values.end());
      const std::string at = questionAt(q) + " (" + q.steps[0].cellsOf(2, 0, 40) + ")";
      if (values.size() != 5 || q.steps.size() != 2) {
        c.check(false, at + ": not five values asked in two steps");
        continue;
      }
      c.check(std::adjacent_find(values.begin(), values.end()) == values.end(), at + ": two equal values");
      c.range("least value", values.front(), 5, 15);
      c.range("greatest value", values.back(), 9, 47, false);
      c.check(tenths(q.steps[0]) == values.back() && tenths(q.steps[1]) == values.front(), at + ": not the largest, then the smallest");
    }
  };
  // Caption 1 draws 10..39, but a whole number of decilitres is drawn again: 10 never stands. The
  // runs are enough for every range of the unit's rows to reach its ends.
  holdCaptions("SYOSU41",
               {tenthsOf(11, 39, true, true), tenthsOf(6, 30, false, false, true), tenthsOf(11, 24, true, true),
                tenthsOf(3, 46, false, false), tenthsOf(8, 48, true, false), tenthsOf(8, 48, false, false), sequence, largest},
               6, kTenthsCounts);
}

// --- 小数 (2): one answer a question.
TEST_F(DecimalCaptions, Syosu42AsksTheTenthsSumsAndDifferencesOfItsCaptions) {
  const auto tenthsOf = [](long long low, long long high, bool decimal, bool wholeTensToo) {
    return [=](Checks& c, int, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        const long long v = decimal ? tenths(q.steps[0]) : whole(q.steps[0]);
        c.range("tenths", v, low, high);
        if (!wholeTensToo) c.check(v % 10 != 0, questionAt(q) + ": a whole number, " + std::to_string(v) + " tenths");
      }
    };
  };
  // Captions 5 and 6: the amount written in the large unit and the small, or in the small alone.
  const auto units = [](long long high, int smallPerLarge) {
    return [=](Checks& c, int level, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        const long long v = tenths(q.steps[0]);
        c.range("tenths", v, 3, high);
        c.check(v % 10 != 0, questionAt(q) + ": a whole number, " + std::to_string(v) + " tenths");
        const std::vector<int> n = q.steps[0].numbers(2, 0, 21);
        const std::string at = questionAt(q) + " (" + q.steps[0].cellsOf(2, 0, 21) + ")";
        long long shown = -1;
        if (smallPerLarge == 10 && level >= 3) {  // litres as decilitres only
          shown = n.empty() ? -1 : n[0];
        } else if (n.size() == 2) {
          shown = 10 * n[0] + n[1] / (level >= 3 ? 10 : 1);  // "2 m 50 cm", "2 cm 5 mm", "2 L 5 dL"
        } else if (n.size() == 1) {
          shown = n[0] / (smallPerLarge == 100 && level >= 3 ? 10 : 1);
        }
        c.check(shown == v, at + ": shows other than " + std::to_string(v) + " tenths");
      }
    };
  };
  const auto sum = [](bool adding) {
    return [=](Checks& c, int, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        const std::vector<double> d = decimalsIn(q.steps[0].cellsOf(2, 0, 22));
        const std::string at = questionAt(q) + " (" + q.steps[0].cellsOf(2, 0, 22) + ")";
        if (d.size() != 2) {
          c.check(false, at + ": not two decimals");
          continue;
        }
        const long long x = std::llround(d[0] * 10), y = std::llround(d[1] * 10);
        const long long a = adding ? x : x - y, b = y;
        c.range("first number", a, 1, 70);
        c.range("second number", b, 1, (adding ? 78 : 79) - a, false);
        c.check(tenths(q.steps[0]) == (adding ? a + b : a), at + ": asks " + q.steps[0].right);
      }
    };
  };
  holdCaptions("SYOSU42",
               {tenthsOf(3, 30, true, true), tenthsOf(3, 30, false, true), tenthsOf(3, 46, true, false), tenthsOf(3, 46, false, true),
                units(51, 10), units(49, 100), sum(true), sum(false)},
               6, kTenthsCounts);
}

// --- 小数のたし算ひき算
TEST_F(DecimalCaptions, Syosu51AsksTheAmountsPlacesAndSumsOfItsCaptions) {
  // Caption 1: s tenths of a litre (11..60) and B(q) hundredths, the hundredths never the same twice.
  const auto litres = [](Checks& c, int, const Qs& qs) {
    std::set<long long> digits;
    for (const AskedQuestion& q : qs) {
      const long long v = scaled(q.steps[0].value(), 100);
      c.range("tenths", v / 10, 11, 60);
      c.range("hundredths", v % 10, 1, 9);
      c.once(digits, v % 10, "the hundredths digit " + std::to_string(v % 10));
    }
  };
  // Captions 2 and 3: a length v in the smaller unit by level, shown in one unit, asked in the other.
  struct UnitsOf {
    const char* large;
    const char* small;
    long long factor, low, high;
  };
  // u = 100 A(q + 1) C(q) + A(q) B(q) of orders whose A(q) and A(q + 1) differ: 102 to 8172; u MOD 800 +
  // 111 at level 1, 10 u + B(q) at levels 3 and 4.
  const UnitsOf byLevel[4] = {{"cm", "mm", 10, 112, 892}, {"m", "cm", 100, 102, 8172}, {"m", "mm", 1000, 1021, 81729}, {"km", "m", 1000, 1021, 81729}};
  const auto length = [=](bool askSmall) {
    return [=](Checks& c, int level, const Qs& qs) {
      const UnitsOf& u = byLevel[level - 1];
      for (const AskedQuestion& q : qs) {
        const std::string line = q.steps[0].cellsOf(2, 0, 40);
        const std::vector<double> d = decimalsIn(line);
        const double shown = d.empty() ? -1 : d[0];
        const long long v = askSmall ? whole(q.steps[0]) : scaled(q.steps[0].value() * double(u.factor), 1);
        const std::string at = questionAt(q) + " (" + line + ")";
        c.range("level " + std::to_string(level) + " length in the smaller unit", v, u.low, u.high, false);
        if (level >= 3) c.check(v % 10 != 0, at + ": no digit of the last order value");
        c.check(std::abs(shown - (askSmall ? double(v) / double(u.factor) : double(v))) < 1e-6, at + ": shows other than the length asked");
        const std::string shownUnit = askSmall ? u.large : u.small, askedUnit = askSmall ? u.small : u.large;
        c.check(line.find(shownUnit + "は") != std::string::npos && line.find(askedUnit + "？") != std::string::npos,
                at + ": not " + shownUnit + " asked in " + askedUnit);
      }
    };
  };
  // The number 0.xyz of captions 4 and 5: three digits, none 0.
  const auto number = [](const AskedStep& s) {
    const std::string text = withoutBlanks(s.cellsOf(2, 1, 7));
    return text.size() == 5 && text.starts_with("0.") ? text.substr(2) : std::string();
  };
  // Each digit an order value, A(q), C(q) and B(q).
  const auto digitsFine = [](Checks& c, const std::string& digits, const std::string& at) {
    c.check(digits.size() == 3 && digits.find('0') == std::string::npos, at + ": not three digits from 1 to 9");
    if (digits.size() != 3) return;
    c.range("tenths digit", digits[0] - '0', 1, 9);
    c.range("hundredths digit", digits[1] - '0', 1, 9);
    c.range("thousandths digit", digits[2] - '0', 1, 9);
  };
  const auto place = [=](Checks& c, int level, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const std::string digits = number(q.steps[0]);
      const std::string at = questionAt(q) + " (" + q.steps[0].cellsOf(2, 0, 40) + ")";
      digitsFine(c, digits, at);
      const std::string line = q.steps[0].cellsOf(2, 11, 29);
      int p = 0, form = -1;
      if (const size_t ord = line.find("小数第"); ord != std::string::npos) {
        form = 2;
        const std::vector<int> n = numbersIn(line.substr(ord));
        p = n.empty() ? 0 : n[0];
      } else if (line.find("0.") != std::string::npos) {
        form = 1;
        p = int(withoutBlanks(line).find("の") - 2);  // "0.1の", "0.01の", "0.001の"
      } else {
        form = 0;
        const std::vector<int> n = q.steps[0].numbers(3, 11, 6);
        p = n.empty() ? 0 : n[0] == 10 ? 1 : n[0] == 100 ? 2 : n[0] == 1000 ? 3 : 0;
      }
      c.check(p >= 1 && p <= 3, at + ": no place asked");
      if (p >= 1 && p <= 3) c.range("place", p, 1, 3);
      if (level <= 3) c.check(form == level - 1, at + ": the place asked in another form than the level's");
      if (p >= 1 && p <= 3 && digits.size() == 3)
        c.check(whole(q.steps[0]) == digits[size_t(p - 1)] - '0', at + ": asks " + q.steps[0].right + " for place " + std::to_string(p));
    }
  };
  const auto count = [=](Checks& c, int level, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const std::string digits = number(q.steps[0]);
      const std::string at = questionAt(q) + " (" + q.steps[0].cellsOf(2, 0, 40) + ")";
      digitsFine(c, digits, at);
      std::vector<long long> expected;
      for (const char d : digits) expected.push_back(d - '0');
      if (level >= 3 && digits.size() == 3) expected.push_back(std::stoll(digits));
      std::vector<long long> asked;
      for (const AskedStep& st : q.steps) asked.push_back(whole(st));
      c.check(asked == expected, at + ": asks other counts than its digits'");
    }
  };
  const auto shifts = [](Checks& c, int level, const Qs& qs) {
    for (const AskedQuestion& q : qs) {
      const std::vector<double> d = decimalsIn(q.steps[0].cellsOf(2, 8, 20));
      const long long w = d.empty() ? -1 : std::llround(d[0] * 100);
      const std::string digits = std::to_string(w);
      c.check(w >= 111 && w <= 999 && digits.find('0') == std::string::npos, questionAt(q) + ": " + q.steps[0].cellsOf(2, 8, 20));
      if (digits.size() == 3) {
        c.range("ones digit", digits[0] - '0', 1, 9);
        c.range("tenths digit", digits[1] - '0', 1, 9);
        c.range("hundredths digit", digits[2] - '0', 1, 9);
      }
      std::vector<long long> expected = {w * 10, w / 10};
      if (level >= 3) expected.insert(expected.end(), {w * 100, w / 100});
      // In ten-thousandths: 10x, x/10, 100x, x/100 of x = w/100.
      const std::vector<long long> inTenThousandths = {w * 1000, w * 10, w * 10000, w};
      bool same = q.steps.size() == expected.size();
      for (size_t i = 0; same && i < q.steps.size(); ++i) same = scaled(q.steps[i].value(), 10000) == inTenThousandths[i];
      c.check(same, questionAt(q) + ": asks other shifts than the caption's");
    }
  };
  // Captions 7 and 8: f (1.11..6.89) and s hundredths, the sum within 7.00.
  const auto written = [](bool adding) {
    return [=](Checks& c, int, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        const std::vector<double> top = decimalsIn(q.steps[0].cellsOf(2, 10, 14)), second = decimalsIn(q.steps[0].cellsOf(3, 10, 14));
        const std::string at = questionAt(q) + " (" + q.steps[0].cellsOf(2, 10, 14) + " " + q.steps[0].cellsOf(3, 10, 14) + ")";
        if (top.empty() || second.empty()) {
          c.check(false, at + ": not two numbers");
          continue;
        }
        const long long s = std::llround(second[0] * 100), f = std::llround(top[0] * 100) - (adding ? 0 : s);
        c.range("first number", f, 111, 689, false);
        c.range("second number", s, 11, 589, false);
        c.check(s >= 1 && f + s <= (f < 690 ? 700 : 711), at + ": a second number outside 0.01 to 7.00 less the first");
        if (f < 690) c.check(s >= 11, at + ": a second number below 0.11");
        c.check(scaled(q.steps[0].value(), 100) == (adding ? f + s : f), at + ": asks " + q.steps[0].right);
      }
    };
  };
  // Caption 1's fifty tenths need many draws to reach both ends.
  holdCaptions("SYOSU51", {litres, length(true), length(false), place, count, shifts, written(true), written(false)},
               {15, 3, 3, 3, 3, 3, 3, 3},
               " 4 5 6 7 4 4 5 5 4 4 5 5 4 5 6 7 4 5 4 5 4 5 4 5 2 3 4 5 2 3 4 5");
}

// --- 小数のかけ算わり算
TEST_F(DecimalCaptions, Syosu52AsksTheProductsAndDivisionsOfItsCaptions) {
  // Captions 1 and 2: a multiplicand of three digits (111..989, its last not 0) with one or two
  // places, times one digit or two digits none 0; the placings asked are the product's (and the
  // partial products' and the sum's) and the point's.
  const auto product = [](bool twoDigits) {
    return [=](Checks& c, int, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        const std::string multiplicand = withoutBlanks(q.steps[0].cellsOf(2, 18, 12));
        const std::string multiplier = withoutBlanks(q.steps[0].cellsOf(3, 17, 10));
        const std::string at = questionAt(q) + " (" + multiplicand + " x " + multiplier + ")";
        const size_t point = multiplicand.find('.');
        const long long places = point == std::string::npos ? 0 : static_cast<long long>(multiplicand.size() - point - 1);
        std::string digits = multiplicand;
        digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
        const long long m = digits.empty() ? -1 : std::stoll(digits), d = multiplier.empty() ? -1 : std::stoll(multiplier);
        c.range("multiplicand's digits", m, 111, 989, false);
        c.check(m % 10 != 0, at + ": a multiplicand ending in 0");
        c.range("places", places, 1, 2);
        if (twoDigits) {
          c.check(d >= 11 && d <= 99 && d % 10 != 0, at + ": a multiplier not of two digits from 1 to 9");
          c.range("two-digit multiplier", d, 11, 99, false);
        } else {
          c.range("multiplier", d, 1, 9);
        }
        std::vector<long long> expected;
        if (twoDigits) {
          const long long ones = d % 10, tens = d / 10;
          expected = {m * ones > 999 ? 4 : 5, m * tens > 999 ? 3 : 4, m * d > 9999 ? 3 : 4, 7 - places};
        } else {
          expected = {m * d > 999 ? 4 : 5, 7 - places};
        }
        std::vector<long long> asked;
        for (const AskedStep& st : q.steps) asked.push_back(whole(st));
        c.check(asked == expected, at + ": asks other placings than the product's");
      }
    };
  };
  // Captions 3 to 8: the dividend and divisor at (9,3), a quotient of m digits with p places.
  struct Division {
    long long mLow, mHigh;  // the quotient's digits
    bool twoDigitDivisor;
    int places;  // 0: one or two
    bool remainder = false, rounding = false;
  };
  const auto division = [](Division rule) {
    return [=](Checks& c, int, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        const std::vector<int> divisor = q.steps[0].numbers(3, 8, 3);
        std::string dividend = withoutBlanks(q.steps[0].cellsOf(3, 13, 14));
        const std::string at = questionAt(q) + " (" + dividend + " ÷ " + (divisor.empty() ? "?" : std::to_string(divisor[0])) + ")";
        if (divisor.empty() || dividend.empty()) {
          c.check(false, at + ": no division shown");
          continue;
        }
        const long long d = divisor[0];
        const size_t point = dividend.find('.');
        const long long shownPlaces = point == std::string::npos ? 0 : static_cast<long long>(dividend.size() - point - 1);
        dividend.erase(std::remove(dividend.begin(), dividend.end(), '.'), dividend.end());
        const long long shown = std::stoll(dividend);
        if (rule.twoDigitDivisor) {
          c.check(d >= 11 && d <= 99 && d % 10 != 0, at + ": a divisor not of two digits from 1 to 9");
          c.range("two-digit divisor", d, 11, 99, false);
        } else {
          c.range("divisor", d, 1, 9);
        }
        // The remainder of caption 7 follows from the divisor's digits.
        const long long r = rule.remainder ? (d / 10) * (d % 10) % (d - 1) + 1 : 0;
        // The dividend's places: those shown, or more where its number text dropped trailing zeros.
        long long places = -1, quotient = -1;
        for (long long p = std::max<long long>(shownPlaces, 1); p <= 2 && places < 0; ++p) {
          if (rule.places > 0 && p != rule.places) continue;
          long long n = shown;
          for (long long k = shownPlaces; k < p; ++k) n *= 10;
          if (n % d == r && (n - r) / d % 10 != 0) {
            places = p;
            quotient = (n - r) / d;
          }
        }
        c.check(places > 0, at + ": no quotient of the caption's places" + (rule.remainder ? " and remainder" : ""));
        if (places < 0) continue;
        c.range("quotient's digits", quotient, rule.mLow, rule.mHigh, false);
        if (rule.places == 0) c.range("places", places, 1, 2);
        if (rule.remainder) {
          c.check(!q.steps.empty() && std::abs(q.steps.back().value() - double(r) / std::pow(10.0, double(places))) < 1e-6,
                  at + ": the remainder asked is " + (q.steps.empty() ? "-" : q.steps.back().right));
        }
        if (rule.rounding) {
          const long long hundredths = quotient;  // two places
          const long long rounded = (hundredths + 5) / 10;
          c.check(!q.steps.empty() && scaled(q.steps.back().value(), 10) == rounded, at + ": the rounding asked is " + (q.steps.empty() ? "-" : q.steps.back().right));
        }
      }
    };
  };
  holdCaptions("SYOSU52",
               {product(false), product(true), division({11, 99, false, 1}), division({11, 89, true, 1}), division({111, 289, true, 2}),
                division({111, 389, true, 0}), division({111, 389, true, 0, true}), division({111, 389, true, 2, false, true})},
               3, " 3 4 5 6 2 3 4 5 2 3 4 5 2 3 4 5 3 5 4 5 3 5 4 5 2 3 4 5 2 3 4 5");
}

// --- 小数 (5年生): the question lists, record by record.
struct Listed {
  double a, b;        // the value (and, where there is one, the second number)
  double answer, answer2;
};
const std::vector<Listed> kRounding = {
    {835, 0, 800, 0}, {187, 0, 200, 0}, {270, 0, 300, 0}, {382, 0, 400, 0}, {115, 0, 100, 0}, {218, 0, 200, 0},
    {275, 0, 300, 0}, {719, 0, 700, 0}, {286, 0, 300, 0}, {5.9, 0, 6, 0}, {29450, 0, 30000, 0}, {817000, 0, 800000, 0},
    {205, 0, 200, 0}, {593, 0, 600, 0}, {307, 0, 300, 0}, {910, 0, 900, 0}, {194, 0, 200, 0}, {19020, 0, 20000, 0},
    {90313, 0, 90000, 0}, {2.2, 0, 2, 0}, {3.2, 0, 3, 0}, {2.6, 0, 3, 0}, {4.4, 0, 4, 0}, {8.4, 0, 8, 0}, {6.7, 0, 7, 0},
    {4.8, 0, 5, 0}, {8.92, 0, 9, 0}, {4.26, 0, 4, 0}, {9.86, 0, 10, 0}};
const std::vector<Listed> kProducts = {
    {80, 2.4}, {13, 1.25}, {70, 1.2}, {50, 3.4}, {120, 2.5}, {43, 3.8}, {56, 1.9}, {35, 4.8}, {54, 0.32}, {27, 0.68}, {245, 0.13},
    {528, 0.32}, {63, 0.28}, {72, 4.9}, {2.1, 3.2}, {2.6, 4.4}, {8.4, 1.3}, {3.6, 6.7}, {4.8, 2.5}, {9.3, 0.9}, {3.2, 5.6},
    {4.26, 2.8}, {9.86, 7.2}, {45.3, 2.06}, {13.7, 0.08}, {6.87, 2.8}, {35.4, 4.5}, {34.8, 1.12}, {2.07, 1.6}, {1.4, 0.07}, {7.8, 0.09}};
const std::vector<Listed> kQuotients = {
    {6, 1.2}, {9, 0.6}, {40, 1.25}, {4, 0.25}, {3, 0.06}, {7, 0.2}, {62, 0.5}, {17, 2.5}, {7.14, 3.4}, {6.45, 1.5},
    {6.66, 3.7}, {9.24, 4.2}, {11.16, 1.8}, {31.82, 4.3}, {23.04, 6.4}, {12.15, 1.8}, {4.9, 2.5}, {44.8, 1.28}, {2.4, 1.5},
    {61.8, 7.5}, {3.69, 1.8}, {1.26, 1.25}, {65, 2.6}, {49, 3.5}, {45.5, 1.75}, {54, 1.35}, {3.23, 3.8}, {4.5, 0.75}, {2.4, 4.8}, {3.06, 4.5}};
const std::vector<Listed> kRemainders = {
    {2.5, 0.8, 3, 0.1}, {3, 0.4, 7, 0.2}, {2.4, 0.9, 2, 0.6}, {3.1, 2.5, 1, 0.6}, {19, 0.9, 21, 0.1}, {31.7, 4.6, 6, 4.1},
    {9.8, 2.6, 3, 2}, {13.2, 5.5, 2, 2.2}, {2.74, 0.28, 9, 0.22}, {22.3, 2.5, 8, 2.3}, {46.4, 2.25, 20, 1.4}, {2.5, 0.8, 3, 0.1},
    {13.5, 0.42, 32, 0.06}, {32.5, 4.7, 6, 4.3}, {23.7, 3.9, 6, 0.3}, {23.8, 8.7, 2, 6.4}, {3.2, 0.23, 13, 0.21}, {1.3, 0.76, 1, 0.54},
    {4.3, 0.07, 61, 0.03}};
const std::vector<Listed> kTenthsList = {
    {1.18, 0, 1.2}, {2.85, 0, 2.9}, {2.74, 0, 2.7}, {3.25, 0, 3.3}, {0.42, 0, 0.4}, {0.92, 0, 0.9}, {3.84, 0, 3.8},
    {4.02, 0, 4}, {1.82, 0, 1.8}, {10.26, 0, 10.3}, {8.112, 0, 8.1}, {3.672, 0, 3.7}, {2.888, 0, 2.9}, {4.872, 0, 4.9},
    {1.234, 0, 1.2}, {7.354, 0, 7.4}, {46.52, 0, 46.5}, {38.71, 0, 38.7}, {56.05, 0, 56.1}, {23.64, 0, 23.6}};
const char* const kTimesProblems[10] = {"10cmは4cmの何倍?", "25cmは10cmの何倍?", "3kgは5kgの何倍?", "4kgは10kgの何倍?",
                                        "6kgは5kgの何倍?", "3mの0.5倍は?", "120kmの0.01倍は?", "100gの0.7倍は?",
                                        "30cmの1.2倍は?", "2kgの0.8倍は?"};
const double kTimesAnswers[10] = {2.5, 2.5, 0.6, 0.4, 1.2, 1.5, 1.2, 70, 36, 1.6};

bool same(double a, double b) { return std::abs(a - b) < 1e-6 * std::max(1.0, std::abs(b)); }

TEST_F(DecimalCaptions, Syosu53AsksTheShiftsOfItsCaptionsAndTheRecordsOfEachExercisesBlock) {
  // Captions 1 to 3: a number a times or divided by the factors of the level's steps.
  // The factor of levels 1 and 4 stands behind the step's sign in row 1 (after a at column 8), or
  // as a fraction's denominator at (14,3) in caption 2.
  // The number a, in units of `scale` (thousandths, hundredths, ones), lies from `low` to `high`.
  const auto shifts = [](bool times, int aRow, int factorRow, int factorCol, double scale, long long low, long long high) {
    return [=](Checks& c, int level, const Qs& qs) {
      for (const AskedQuestion& q : qs) {
        const std::vector<double> n = decimalsIn(q.steps[0].cellsOf(aRow, 0, 8));
        const double a = n.empty() ? -1 : n[0];
        const std::string at = questionAt(q) + " (" + (n.empty() ? std::string("?") : q.steps[0].cellsOf(aRow, 0, 8)) + ")";
        c.range("number", std::llround(a * scale), low, high, false);
        if (times) {
          c.check(a >= 1 && a < 10 && same(a * 1000, std::round(a * 1000)), at + ": no number from 1 to below 10 of three places at most");
        }
        std::vector<double> factors;
        if (level == 2) factors = {10, 100};
        else if (level == 3) factors = {10, 100, 1000};
        else {
          const std::string factorText = q.steps[0].cellsOf(factorRow, factorCol, 14);
          const std::vector<double> f = decimalsIn(factorText);
          const double factor = f.empty() ? 0 : f.back();
          if (level == 1) c.check(factor == 10, at + ": a factor of " + std::to_string(factor) + " at level 1");
          else c.check(factor == 10 || factor == 100 || factor == 1000, at + ": a factor of " + std::to_string(factor));
          factors = {factor};
        }
        bool right = q.steps.size() == factors.size();
        for (size_t i = 0; right && i < factors.size(); ++i)
          right = same(q.steps[i].value(), times ? a * factors[i] : a / factors[i]);
        c.check(right, at + ": asks other steps than " + (times ? "times" : "a part of") + " its factors");
      }
    };
  };
  // A record of the level's block asked: its first nine records (the order is of 1..9), each once
  // (the times problems: one of the block's five, twice allowed).
  // How a record's answers follow from it: its answer, a product, a quotient, a quotient and remainder.
  enum class Asks { Answer, Product, Quotient, QuotientAndRemainder };
  const auto fromBlock = [](const std::vector<Listed>& list, std::vector<int> blocks, int row, int col, Asks asks) {
    const bool pair = asks != Asks::Answer;
    return [=](Checks& c, int level, const Qs& qs) {
      const int first = blocks[size_t(level - 1)] - 1;
      std::set<int> asked;
      for (const AskedQuestion& q : qs) {
        const std::vector<double> n = decimalsIn(q.steps[0].cellsOf(row, col, 40 - col));
        int found = -1;
        // A value of three places is shown to two (8.112 as 8.11).
        const auto shownAs = [](double shown, double value) { return std::abs(shown - value) < 0.0051; };
        for (int k = first; k < first + 9 && k < int(list.size()) && found < 0; ++k)
          if (!n.empty() && shownAs(n[0], list[size_t(k)].a) && (!pair || (n.size() > 1 && same(n[1], list[size_t(k)].b)))) found = k;
        const std::string at = questionAt(q) + " (" + q.steps[0].cellsOf(row, col, 40 - col) + ")";
        c.check(found >= 0, at + ": none of the first nine records of the level's block");
        if (found < 0) continue;
        c.check(asked.insert(found).second, at + ": a record asked twice");
        const Listed& r = list[size_t(found)];
        if (asks == Asks::Product) c.check(same(q.steps[0].value(), r.a * r.b), at + ": asks " + q.steps[0].right);
        else if (asks == Asks::Quotient) c.check(same(q.steps[0].value(), r.a / r.b), at + ": asks " + q.steps[0].right);
        else if (asks == Asks::QuotientAndRemainder)
          c.check(q.steps.size() == 2 && same(q.steps[0].value(), r.answer) && same(q.steps[1].value(), r.answer2), at + ": not its quotient and remainder");
        else c.check(same(q.steps[0].value(), r.answer), at + ": asks " + q.steps[0].right);
      }
    };
  };
  const auto caption8 = [=](Checks& c, int level, const Qs& qs) {
    if (level <= 2) {
      fromBlock(kTenthsList, {1, 11, 1, 1}, 2, 3, Asks::Answer)(c, level, qs);
      return;
    }
    for (const AskedQuestion& q : qs) {
      const std::string text = q.steps[0].cellsOf(2, 7, 33);
      const int first = level == 3 ? 0 : 5;
      int found = -1;
      for (int k = first; k < first + 5 && found < 0; ++k)
        if (text.find(kTimesProblems[k]) != std::string::npos) found = k;
      c.check(found >= 0, questionAt(q) + " (" + text + "): none of the level's five problems");
      if (found >= 0) c.check(same(q.steps[0].value(), kTimesAnswers[found]), questionAt(q) + ": asks " + q.steps[0].right);
    }
  };
  holdCaptions("SYOSU53",
               {shifts(true, 4, 1, 8, 1000, 1000, 9999), shifts(false, 6, 3, 14, 100, 100, 1000000), shifts(false, 6, 1, 8, 1, 1, 10000),
                fromBlock(kRounding, {1, 8, 14, 20}, 2, 4, Asks::Answer),
                fromBlock(kProducts, {1, 8, 15, 22}, 2, 8, Asks::Product), fromBlock(kQuotients, {1, 9, 15, 21}, 2, 7, Asks::Quotient),
                fromBlock(kRemainders, {1, 4, 8, 10}, 2, 7, Asks::QuotientAndRemainder), caption8},
               3, " 3 2 2 6 4 2 2 7 5 3 3 8 6 7 8 9 5 6 7 8 6 7 8 9 4 5 6 6 5 6 3 4");
}

}  // namespace
}  // namespace sora::test
