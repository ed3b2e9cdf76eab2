#pragma once
// Numbers to 100 (SU100): the exercise tables, the questions and their answers, apart from the
// screen; and the unit's drawings (the number line along the bottom, its marks, the length bar and
// the picture of tens and ones), which only this unit shows.
#include <array>
#include <optional>
#include <string>

#include "units/kit/exercise.h"

namespace sora::rt {
class Rng;
}

namespace sora::units::su100 {

// The tables of exercise n (1..32): Q the questions of a run (caption 5 shows it but asks one
// question), S the answers of each question, R the range of the tens table.
inline constexpr auto questionCount =
    kit::countTable<" 9 9 9 9 7 9 7 9 5 5 5 5 5 5 7 710101010 6 7 8 9 4 5 6 7 7 7 9 9">;
inline constexpr auto stepCount =
    kit::countTable<" 1 1 1 1 1 1 1 1 3 3 3 3 2 2 2 211111111 1 1 1 1 2 2 2 2 1 1 1 1">;
int tensRange(int exercise);
// The misses a question allows before it is given up: 1 in caption 7, 2 elsewhere.
int missesAllowed(int caption);

// The tens table T(1..10) (element 0 unused): with R of 0 all 0; else T(1..R) a random arrangement
// of 1..R, k = 1, 2, ... R each put at the first drawn place INT(RND * R) + 1 still empty, and the
// arrangement repeated after R.
std::array<int, 11> tensTable(int range, rt::Rng& random);

// Captions 1 to 4: the ones digit of a question is ORDER_A(q), a 10 there replaced by the level (and
// written back by the run); the number is that digit plus 10 T(q).
int onesDigit(int orderA, int level);
inline int numberOf(int ones, int tens) { return ones + 10 * tens; }

// Caption 5: every number of 0..99 with the digit D in the ones place (levels 1 and 2) or the tens
// place (levels 3 and 4). A typed number x is the asked digit a and the other digit o.
struct DigitHunt {
  int level = 1;
  int digit = 1;  // D
  std::array<bool, 10> found{};  // by the other digit
};
enum class HuntTry { WrongDigit, AlreadyFound, Found };
struct HuntCheck {
  HuntTry kind = HuntTry::WrongDigit;
  int other = 0;  // o, of a number with the digit
};
// A try that is no whole number has a wrong digit.
HuntCheck checkHunt(const DigitHunt& hunt, std::optional<double> typed);
// The least number with the digit whose other digit is not found yet; none when all are.
std::optional<int> nextToFind(const DigitHunt& hunt);
// The cell of x in the table of 0..99: column 10 + 3 (x MOD 10), row 1 + x \ 10.
inline int tableColumn(int x) { return 10 + 3 * (x % 10); }
inline int tableRow(int x) { return 1 + x / 10; }

// Caption 6: six terms of a counting sequence by 1, -1, 2, -2 (levels 1..4) from INT(80r) + 10 + q,
// the term at the gap p = ORDER_A(q) MOD 5 + 1 hidden; r depends only on T(q).
std::array<int, 6> sequenceTerms(int level, int q, float r);
inline int gapOf(int orderA) { return orderA % 5 + 1; }

// Caption 7: a1 < a2 < a3 from the base 40, 50, 60, 70 of the level and the three orders; the order
// they are shown in ("123", "321", "231", "132" or "213", by the three orders and the level).
std::array<int, 3> threeNumbers(int level, int orderA, int orderB, int orderC);
std::string shownOrder(int level, int orderA, int orderC);

// Caption 8: the number X marked on the zoomed line (11..90 at level 1, 10..89 above) and what is
// asked: X at level 1, else one more (ORDER_C(q) >= 6) or one less.
struct LineQuestion {
  int x = 0;
  int expected = 0;
  bool more = false;
};
LineQuestion lineQuestion(int level, int orderA, int orderB, int orderC);
// The zoomed line of X: label i (0..3) at text cell (1 + 10i, 5), and the small ticks w from the
// first label to X (10..19).
inline int zoomLabel(int x, int i) { return 10 * (x / 10 - 1 + i); }
inline int zoomTicks(int x) { return x - 10 * (x / 10 - 1); }

// --- The drawings.

// 0 to 100 along the bottom: value v at x = 10 + 6v.
void drawNumberLine();
// The triangle under the line pointing up at v: the answer mark (filled or not) and the small mark.
void drawAnswerMark(double v, int color, bool filled = false);
void drawSmallMark(double v, int color);
// The outline from 0 to v just over the line.
void drawLengthBar(double v);
// Groups of ten items in dotted frames, then the ones: a click as each group of ten is drawn, all
// through one opening of the click under "wave0".
void drawTensAndOnes(int v);
// The zoomed line of X over the number line, its four labels and the marks of X.
void drawZoomedLine(int x, int level);

}  // namespace sora::units::su100
