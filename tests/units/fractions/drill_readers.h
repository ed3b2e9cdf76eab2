#pragma once
// How a pupil reads the questions of the grade-6 fraction calculation units (BUNJYO6, BUNJYOU6,
// BUNJJ61) off the screen and works out the keys of every entry. Each unit lays its question out its
// own way, so each has its own reading; the division and the multiplication build their entries on
// it alike but for the few settings of `ProductWriting`.
#include <algorithm>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "fraction_pupil.h"

namespace sora::test::fractions {

// The question as the pupil works it. Division and multiplication: the fractions he multiplies (a
// divisor turned, mixed numbers improper) and the improper numerators he is asked first. A chain:
// its first entry's fractions and its second's. Every unit: the value.
struct Read {
  std::vector<Frac> factors;
  std::vector<int> impropers;
  std::vector<Frac> first, second;
  Frac value;
};

// Caption 4 of the division and of the multiplication: a mixed number, its whole part at (2,2), and a
// fraction, their numerators on row 1 and denominators on row 3 from column 5; the fraction turned
// where it divides.
inline void readMixedAndFraction(const platform::Canvas& s, bool divides, Read& r) {
  const auto n = numbersIn(s.textAt(5, 1, 11)), d = numbersIn(s.textAt(5, 3, 11));
  const int improper = d[0] * numberAt(s, 2, 2, 4) + n[0];
  r.impropers = {improper};
  r.factors = {{improper, d[0]}, divides ? Frac{d[1], n[1]} : Frac{n[1], d[1]}};
}

// --- BUNJYO6, the division.

inline Read readBunjyo6(const platform::Canvas& s) {
  const auto at = [&s](int col, int row) { return numberAt(s, col, row, 4); };
  Read r;
  switch (captionShown(s)) {
    case 1: r.factors = {{at(3, 1), at(3, 3)}, {1, at(11, 2)}}; break;
    case 2: {
      const int b = at(4, 3), improper = b * at(1, 2) + at(4, 1);
      r.impropers = {improper};
      r.factors = {{improper, b}, {1, numbersIn(s.textAt(9, 2, 8)).at(0)}};
      break;
    }
    case 3: r.factors = {{at(4, 1), at(4, 3)}, {at(12, 3), at(12, 1)}}; break;
    case 4: readMixedAndFraction(s, true, r); break;
    case 5: {
      const auto n = numbersIn(s.textAt(5, 1, 13)), d = numbersIn(s.textAt(5, 3, 13));
      r.impropers = {d[0] * at(2, 2) + n[0], d[1] * at(11, 2) + n[1]};
      r.factors = {{r.impropers[0], d[0]}, {d[1], r.impropers[1]}};
      break;
    }
    case 6: r.factors = {{at(4, 2), 1}, {at(11, 3), at(11, 1)}}; break;
    case 7: {
      const auto wholes = numbersIn(s.rowText(2));
      if (at(3, 1)) r.factors = {{at(3, 1), at(3, 3)}, {1, wholes.at(0)}, {1, wholes.at(1)}};
      if (at(10, 1)) r.factors = {{wholes.at(0), 1}, {at(10, 3), at(10, 1)}, {1, wholes.at(1)}};
      if (at(17, 1)) r.factors = {{wholes.at(0), 1}, {1, wholes.at(1)}, {at(17, 3), at(17, 1)}};
      break;
    }
    default: {
      const auto n = numbersIn(s.rowText(1)), d = numbersIn(s.rowText(3));
      r.factors = {{n.at(0), d.at(0)}, {d.at(1), n.at(1)}, {d.at(2), n.at(2)}};
      break;
    }
  }
  r.value = productOf(r.factors);
  return r;
}

// --- BUNJYOU6, the multiplication.

inline Read readBunjyou6(const platform::Canvas& s) {
  const auto at = [&s](int col, int row) { return numberAt(s, col, row, 4); };
  Read r;
  switch (captionShown(s)) {
    case 1: r.factors = {{at(4, 1), at(4, 3)}, {at(12, 2), 1}}; break;
    case 6: r.factors = {{at(11, 1), at(11, 3)}, {at(5, 2), 1}}; break;
    case 2: {
      const int d = at(5, 3), improper = d * at(2, 2) + at(5, 1);
      r.impropers = {improper};
      r.factors = {{improper, d}, {numbersIn(s.textAt(11, 2, 8)).at(0), 1}};
      break;
    }
    case 3: r.factors = {{at(5, 1), at(5, 3)}, {at(12, 1), at(12, 3)}}; break;
    case 4: readMixedAndFraction(s, false, r); break;
    case 5: {
      const auto n = numbersIn(s.textAt(5, 1, 12)), d = numbersIn(s.textAt(5, 3, 12));
      const int second = numbersIn(s.textAt(10, 2, 4)).at(0);
      r.impropers = {d[0] * at(2, 2) + n[0], d[1] * second + n[1]};
      r.factors = {{r.impropers[0], d[0]}, {r.impropers[1], d[1]}};
      break;
    }
    case 7: {
      const auto wholes = numbersIn(s.rowText(2));
      r.factors = {{numbersIn(s.rowText(1)).at(0), numbersIn(s.rowText(3)).at(0)}, {wholes.at(0), 1},
                   {wholes.at(1), 1}};
      break;
    }
    default: {
      const auto n = numbersIn(s.rowText(1)), d = numbersIn(s.rowText(3));
      r.factors = {{n.at(0), d.at(0)}, {n.at(1), d.at(1)}, {n.at(2), d.at(2)}};
      break;
    }
  }
  r.value = productOf(r.factors);
  return r;
}

// --- The entries of the division and the multiplication.

// One numerator over two denominators (the division's layout 3), from the first denominator.
inline std::string overTwoKeys(int n, int d1, int d2) {
  return std::to_string(d1) + kRight + std::to_string(d2) + kUp + std::to_string(n) + kEnter;
}

// How a unit writes its product step and what follows it.
struct ProductWriting {
  std::vector<int> oneLine;  // the captions whose product of two factors is one line (layout 3)
  bool overTwo;              // that line as one numerator over two denominators, else two over one
  int wholeAtOnceUpTo;       // to this caption a product over 1s goes straight to the whole number
};
inline const ProductWriting kBunjyo6Writing{{1, 2}, true, 6};
inline const ProductWriting kBunjyou6Writing{{1, 2, 6}, false, 0};

// The product step of cancelled factors in the caption's layout.
inline std::string productKeys(const ProductWriting& w, int caption, const std::vector<Frac>& c) {
  if (std::find(w.oneLine.begin(), w.oneLine.end(), caption) == w.oneLine.end()) return rowKeys(c);
  return w.overTwo ? overTwoKeys(c[0].n, c[0].d, c[1].d) : twoOverOneKeys(c[0].n, c[1].n, c[0].d * c[1].d);
}

// The product step with the first numerator one too many, the rest cancelled right.
inline std::string wrongProductKeys(const ProductWriting& w, int caption, const std::vector<Frac>& factors) {
  std::vector<Frac> c = crossCancelled(factors);
  ++c[0].n;
  return productKeys(w, caption, c);
}

// The improper numerators a question asks first, each `more` too many at the first.
inline std::string impropersKeys(const Read& r, int more = 0) {
  return r.impropers.size() == 2 ? numeratorsKeys(r.impropers[0] + more, r.impropers[1])
                                 : numberKeys(r.impropers.at(0) + more);
}

// Every entry of the question, each right.
inline std::vector<std::string> productEntries(const ProductWriting& w, const platform::Canvas& s, const Read& r) {
  const int caption = captionShown(s);
  std::vector<std::string> keys;
  if (!r.impropers.empty()) keys.push_back(impropersKeys(r));
  keys.push_back(productKeys(w, caption, crossCancelled(r.factors)));
  if (r.value.d == 1 && caption <= w.wholeAtOnceUpTo) {
    keys.push_back(numberKeys(r.value.n));
    return keys;
  }
  for (const std::string& k : closingKeys(r.value)) keys.push_back(k);
  return keys;
}

inline std::vector<std::string> bunjyo6Entries(const platform::Canvas& s) {
  return productEntries(kBunjyo6Writing, s, readBunjyo6(s));
}
inline std::vector<std::string> bunjyou6Entries(const platform::Canvas& s) {
  return productEntries(kBunjyou6Writing, s, readBunjyou6(s));
}

// --- BUNJJ61, the chains.

inline std::vector<int> tenthsOn(const std::string& line) {
  std::vector<int> tenths;
  static const std::regex decimal(R"((\d)\.(\d))");
  for (auto it = std::sregex_iterator(line.begin(), line.end(), decimal); it != std::sregex_iterator(); ++it)
    tenths.push_back(10 * std::stoi((*it)[1]) + std::stoi((*it)[2]));
  return tenths;
}

inline Read readBunjj61(const platform::Canvas& s) {
  const int caption = captionShown(s);
  Read r;
  const auto row2 = numbersIn(s.rowText(2));
  if (caption <= 2) {
    const Frac a{row2.at(0), row2.at(1)}, b{row2.at(2), row2.at(3)};
    r.first = {a, b};
    const int l = std::lcm(a.d, b.d);
    r.second = {{a.n * l / a.d, l}, {b.n * l / b.d, l}};
    const int n = caption == 1 ? a.n * b.d + b.n * a.d : a.n * b.d - b.n * a.d, d = a.d * b.d;
    r.value = {n / std::gcd(n, d), d / std::gcd(n, d)};
  } else if (caption <= 4) {
    const int dividend = row2.at(0), divisor = caption == 3 ? row2.at(1) : row2.at(2);
    const int multiplier = caption == 3 ? row2.at(2) : row2.at(1);
    r.first = {{1, divisor}};
    r.second = crossCancelled({{dividend, divisor}, {multiplier, 1}});
    r.value = productOf({{dividend, divisor}, {multiplier, 1}});
  } else if (caption <= 6) {
    const auto n = numbersIn(s.rowText(1)), d = numbersIn(s.rowText(3));
    std::vector<Frac> shown = {{n.at(0), d.at(0)}, {n.at(1), d.at(1)}, {n.at(2), d.at(2)}};
    Frac& divisor = shown[caption == 5 ? 2 : 1];
    divisor = {divisor.d, divisor.n};
    r.first = {divisor};
    r.second = crossCancelled(shown);
    r.value = productOf(shown);
  } else {
    const auto tenths = tenthsOn(s.rowText(2));
    const Frac third = caption == 7 ? Frac{numberAt(s, 18, 1, 4), numberAt(s, 18, 3, 4)} : Frac{tenths.at(2), 10};
    r.first = {{tenths.at(0), 10}, {tenths.at(1), 10}, third};
    const std::vector<Frac> turned = {{tenths.at(0), 10}, {10, tenths.at(1)},
                                      caption == 7 ? third : Frac{10, tenths.at(2)}};
    r.second = crossCancelled(turned);
    r.value = productOf(turned);
  }
  return r;
}

inline std::string chainFirstKeys(int caption, const std::vector<Frac>& first) {
  return caption >= 3 && caption <= 6 ? oneFractionKeys(first[0]) : rowKeys(first);
}

inline std::string chainSecondKeys(int caption, const Read& r) {
  if (caption <= 2) return twoOverOneKeys(r.second[0].n, r.second[1].n, r.second[0].d);
  if (caption <= 4) return twoOverOneKeys(r.second[0].n, r.second[1].n, r.second[0].d * r.second[1].d);
  return rowKeys(r.second);
}

// The chain's first entry with its first numerator one too many.
inline std::string wrongChainFirstKeys(int caption, const Read& r) {
  std::vector<Frac> first = r.first;
  ++first[0].n;
  return chainFirstKeys(caption, first);
}

inline std::vector<std::string> bunjj61Entries(const platform::Canvas& s) {
  const int caption = captionShown(s);
  const Read r = readBunjj61(s);
  std::vector<std::string> keys = {chainFirstKeys(caption, r.first), chainSecondKeys(caption, r)};
  // After a product the whole number comes at once; after a common denominator through 1/1.
  if (caption >= 3 && r.value.d == 1) {
    keys.push_back(numberKeys(r.value.n));
    return keys;
  }
  for (const std::string& k : closingKeys(r.value)) keys.push_back(k);
  return keys;
}

// --- The three as data of a table.

struct DrillUnit {
  const char* code;
  Read (*read)(const platform::Canvas&);
  std::vector<std::string> (*rightEntries)(const platform::Canvas&);
  const ProductWriting* writing;  // a unit of products; nullptr: the chains
};
inline const DrillUnit kBunjyo6{"BUNJYO6", readBunjyo6, bunjyo6Entries, &kBunjyo6Writing};
inline const DrillUnit kBunjyou6{"BUNJYOU6", readBunjyou6, bunjyou6Entries, &kBunjyou6Writing};
inline const DrillUnit kBunjj61{"BUNJJ61", readBunjj61, bunjj61Entries, nullptr};

}  // namespace sora::test::fractions
