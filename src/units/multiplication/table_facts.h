#pragma once
// The facts of the multiplication tables as the table units (JYOU31, QQ21, QQ22, QQ23) draw them
// from the random orders, and the timed run over all 81 facts that they share.
#include <array>
#include <string>

namespace sora::units::kit {
class TimedRun;
}

namespace sora::units::multiplication {

// The orders a run keeps: A(j) = ORDER_A(j) and C(j) = ORDER_C(j) for j = 1..9 after RND0(9).
struct Orders {
  std::array<int, 10> A{};
  std::array<int, 10> C{};
  static Orders fromShared();
};

// One fact a × b of the tables of 1 to 9.
struct Fact {
  int a = 0;
  int b = 0;
  int product() const { return a * b; }
  bool operator==(const Fact&) const = default;
};

// Question i (1, 2, ...) of a timed run: a = A((i MOD 9) + 1), b = C(((i + i \ 9) MOD 9) + 1). As A
// and C are orders of 1..9, questions 1 to 81 ask each of the 81 facts once, and question i beyond
// 81 asks what question i - 81 asked.
Fact timedFact(const Orders& orders, int i);

// A timed question as it stands in its block: the text from the block's column 1, the block column
// of its two-character field, and the number that is right there.
struct TimedLine {
  std::string text;
  int fieldColumn = 0;
  int right = 0;
};
// "3x4=", the product typed at column 6.
TimedLine productLine(Fact f);
// "3x4 =", the product typed at column 7.
TimedLine spacedProductLine(Fact f);
// "3x   = 12": the second factor typed at column 4, between "x" and "=".
TimedLine missingFactorLine(Fact f);
// "3x  = 12": the second factor typed at column 3, right after "x".
TimedLine shortMissingFactorLine(Fact f);

// The end of a timed run over the tables. The minute over: "［時間です］"; then, for any pupil but
// everyone mode, the count, the best raised and the request to save them. Everyone mode keeps no
// best and leaves no request of its own.
void finishTimedRun(kit::TimedRun& timed, bool byTime);

}  // namespace sora::units::multiplication
