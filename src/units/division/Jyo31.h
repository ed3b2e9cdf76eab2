#pragma once
// Division of grade 3 (JYO31): the numbers of its questions, apart from the screen. P and R are the
// run's two tables of nine: element i (1..9) at index i.
#include <array>

namespace sora::units::jyo31 {

using Table = std::array<int, 10>;

// Captions 1 and 2: s counters to a share, p shares, t = s x p counters in all.
struct Sharing {
  int s = 0, p = 0;
  int total() const { return s * p; }
};
Sharing sharingOf(int caption, const Table& P, const Table& R, int q);

// The cell (column, row: 1..9 each) of the 9 x 9 field where counter i (1..t) of question q lies.
struct Cell {
  int column = 0, row = 0;
  bool operator==(const Cell&) const = default;
};
Cell counterCell(const Table& P, const Table& R, int q, int i);

// Captions 3 to 6: the factor g that is given and the answer a, whose product t is the dividend.
struct Relation {
  int g = 0, a = 0;
  int product() const { return g * a; }
};
Relation relationOf(const Table& P, const Table& R, int q);

// The grid's question c (1, 2, ...): the divisor d and the quotient k of (d x k) ÷ d.
struct Fact {
  int divisor = 0, quotient = 0;
  bool operator==(const Fact&) const = default;
};
Fact gridFact(const Table& P, const Table& R, int c);

// Questions of exercise 1..32, 99 for the timed run.
int questionCount(int exercise);

}  // namespace sora::units::jyo31
