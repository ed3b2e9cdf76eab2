// Every caption's questions, drawn many times through the units' real runs by a pupil who answers
// right at once, read off the screen as he reads them and held to what the caption asks: the ranges
// of the divisor, the quotient and the remainder, the digits of the dividend, the rows of a
// caption's list of questions and none of them twice in a run, every fact once in a timed run's
// first 81 questions. The rules and the lists are written here as this test's own tables.
#include <algorithm>
#include <map>
#include <set>

#include "support/caption_draws.h"
#include "units/division/Jyo43.h"

namespace sora::test {
namespace {

using namespace draws;

std::string str(long long v) { return std::to_string(v); }
using Pair = std::pair<int, int>;
std::string division(long long a, long long b) { return str(a) + " ÷ " + str(b); }

class DivisionCaptions : public CaptionDraws {
public:
  std::set<std::vector<int>> inRun;  // what the run asked so far
  std::map<int, Pair> byQuestion;
  void atFirst(const Asked& a) {
    if (a.question == 1 && a.answer == 1) {
      inRun.clear();
      byQuestion.clear();
    }
  }
  std::string once(const std::vector<int>& question, const std::string& what) {
    return inRun.insert(question).second ? "" : what + " comes twice in a run";
  }
};

// The whole numbers written in n cells from (col, row).
std::vector<int> numbers(const platform::Canvas& s, int col, int row, int n) { return numbersIn(s.textAt(col, row, n)); }

// --- JYO31: sharing and grouping (1, 2), the related facts with a box (3 to 6), the facts in a grid
// (7, 8 and the timed run, every pair of divisor and quotient once in 81 questions).

// The divisor and the quotient of a grid question "##÷#=" in its block.
std::optional<Pair> gridFact(const platform::Canvas& s, int c) {
  const int b = ((c - 1) / 10 * 10) % 40, r = c % 10 == 0 ? 10 : c % 10;
  const std::vector<int> n = numbersIn(s.textAt(1 + b, 1 + r, 5));
  if (n.size() != 2 || n[1] == 0 || n[0] % n[1] != 0) return std::nullopt;
  return Pair{n[1], n[0] / n[1]};
}

// `group`: the draws that share the ranges of divisor and quotient (a caption, or the timed run).
std::string keepsGridRule(DivisionCaptions& t, const Asked& a, const platform::Canvas& s, const std::string& group) {
  const auto f = gridFact(s, a.question);
  if (!f) return "no fact read";
  // P((c MOD 9) + 1) and R(((c + c \ 9) MOD 9) + 1), elements of two orders of 1..9.
  if (const std::string why = t.within("the divisor", f->first, {1, 9}, group); !why.empty()) return why;
  if (const std::string why = t.within("the quotient", f->second, {1, 9}, group); !why.empty()) return why;
  t.byQuestion[a.question] = *f;
  if (a.question > 81) return t.byQuestion[a.question - 81] == *f ? "" : "question " + str(a.question) + " does not ask what question " + str(a.question - 81) + " asked";
  for (const auto& [q, fact] : t.byQuestion)
    if (q < a.question && fact == *f) return "the divisor " + str(f->first) + " and quotient " + str(f->second) + " come twice";
  return "";
}

TEST_F(DivisionCaptions, Jyo31SharesGroupsAndAsksEachFactOnce) {
  everyExercise("JYO31", 16, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    atFirst(a);
    if (a.answer != 1) return "";  // the second step shows the working
    const int caption = captionOf(exercise);
    if (caption >= 7) return keepsGridRule(*this, a, s, "JYO31 caption " + str(caption));
    const std::vector<int> n = numbers(s, 0, 2, 34);
    if (n.size() < 2) return "no question read";
    const std::string group = "JYO31 caption " + str(caption);
    if (caption <= 2) {
      // So many for each of so many: 2 to 9 each, and up to 8 persons in caption 1.
      const int total = n[0], given = n[1];
      if (given == 0 || total % given != 0) return "the total " + str(total) + " is no multiple of " + str(given);
      const int each = caption == 1 ? total / given : given, persons = caption == 1 ? given : total / given;
      if (const std::string why = within("the number each", each, {2, 9}, group); !why.empty()) return why;
      return within("the persons", persons, caption == 1 ? Range{2, 8} : Range{2, 9}, group);
    }
    // The box's factor and the one given, 2 to 9 each.
    const int given = caption <= 4 ? n[0] : n[1], product = caption <= 4 ? n[1] : n[0];
    if (given == 0 || product % given != 0) return "the product " + str(product) + " is no multiple of " + str(given);
    if (const std::string why = within("the factor given", given, {2, 9}, group); !why.empty()) return why;
    return within("the factor asked", product / given, {2, 9}, group);
  });
}

TEST_F(DivisionCaptions, Jyo31TimedRunAsksEveryFactOnceInItsFirstEightyOneQuestions) {
  const int questions = drawRun("JYO31", 33, 5, [&](const Asked& a, const platform::Canvas& s) {
    atFirst(a);
    return keepsGridRule(*this, a, s, "JYO31 timed run");
  }, true);
  EXPECT_EQ(questions, 99);
  expectKept();
}

// --- JYO32: remainders (1, 2), two- and three-digit quotients by place (3 to 6), mental divisions
// (7, 8).

TEST_F(DivisionCaptions, Jyo32DividesItsCaptionsNumbers) {
  // The quotients of captions 3 and 4 reach their ends one draw in 89: more draws there.
  const auto questions = [](int exercise) { return captionOf(exercise) == 3 || captionOf(exercise) == 4 ? 100 : 24; };
  everyExercise("JYO32", questions, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    if (a.answer != 1) return "";
    const int caption = captionOf(exercise);
    const std::string group = "JYO32 caption " + str(caption);
    int dividend = 0, d = 0;
    if (caption <= 2) {
      const std::vector<int> n = numbers(s, caption == 1 ? 4 : 7, 2, 12);
      if (n.size() != 2) return "no division read";
      dividend = n[0];
      d = n[1];
    } else if (caption == 3 || caption == 5) {
      const std::vector<int> n = numbers(s, 2, 2, 10);
      if (n.size() != 2) return "no division read";
      dividend = n[0];
      d = n[1];
    } else if (caption == 4 || caption == 6) {
      const std::vector<int> dn = numbers(s, 0, 3, 4), nn = numbers(s, 6, 3, 8);
      if (dn.size() != 1 || nn.size() != 1) return "no division read";
      dividend = nn[0];
      d = dn[0];
    } else {
      const std::vector<int> n = numbers(s, 4, 2 + a.question, 12);
      if (n.size() < 3 || n[0] != a.question) return "no division read in row " + str(2 + a.question);
      dividend = n[1];
      d = n[2];
    }
    if (const std::string why = within("the divisor", d, {2, 9}, group); !why.empty()) return why;
    const int k = dividend / d, r = dividend % d;
    if (caption <= 2) {
      if (r < 1) return division(dividend, d) + " leaves no remainder";
      // (ORDER_A(q) MOD (d - 1)) + 1; its ends are the row's, over every divisor.
      if (const std::string why = within("the remainder", r, {1, d - 1}, group, false); !why.empty()) return why;
      return within("the quotient", k, {2, 9}, group);
    }
    if (r != 0) return division(dividend, d) + " leaves a remainder";
    if (caption >= 7) {
      // A quotient of two factors: 2 to 9 times 1 to 9.
      for (int m = 2; m <= 9; ++m)
        if (k % m == 0 && Range{1, 9}.has(k / m)) return "";
      return "the quotient " + str(k) + " is no product of 2..9 by 1..9";
    }
    if (k % 10 == 0) return "the quotient " + str(k) + " has no ones";
    return within("the quotient", k, caption <= 4 ? Range{11, 99} : Range{111, 999}, group, caption <= 4);
  });
}

// --- JYO4: long division by two-digit divisors (1 to 6) and three-digit ones (7); the rule of
// division with powers of ten (8).

bool twoDigitDivisor(int v) {
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      if (v == (x * y < 10 ? x * y + 10 : x * y)) return true;
  return false;
}

TEST_F(DivisionCaptions, Jyo4DividesDividendsOfDistinctDigitsByItsCaptionsDivisors) {
  // Caption 8's quotient of 2 at levels 3 and 4 comes one question in nine: more draws there.
  const auto questions = [](int exercise) { return exercise >= 31 ? 48 : 24; };
  everyExercise("JYO4", questions, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    if (a.answer != 1) return "";
    const int caption = captionOf(exercise), level = levelOf(exercise);
    if (caption == 8) {
      if (level <= 2) {
        // A division scaled by 10 to 10000, of a quotient 2 to 9 by a divisor 1 to 9.
        const std::vector<int> big = numbers(s, 5, 4, 30), small = numbers(s, 6, 6, 8);
        if (big.size() != 2 || small.size() != 1) return "no divisions read";
        const int m = big[0] / small[0], c = big[1] / m;
        if (big[0] % small[0] != 0 || big[1] % m != 0) return "the divisions are not one scaled";
        if (m != 10 && m != 100 && m != 1000 && m != 10000) return "the scale " + str(m);
        if (const std::string why = within("the divisor", c, {1, 9}, "JYO4 caption 8"); !why.empty()) return why;
        // m = 10^((ORDER_A(q) MOD 4) + 1).
        const int power = m == 10 ? 1 : m == 100 ? 2 : m == 1000 ? 3 : 4;
        if (const std::string why = within("the power of ten", power, {1, 4}, "JYO4 caption 8"); !why.empty()) return why;
        if (small[0] % c != 0) return "the quotient is not whole";
        return within("the quotient", small[0] / c, {2, 9}, "JYO4 caption 8 level 1, 2");
      }
      // Dividing by 2, 5 or 25 as by 10, 10 or 100.
      const std::vector<int> first = numbers(s, 8, 4, 12), second = numbers(s, 7, 6, 14);
      if (first.size() != 2 || second.size() != 1) return "no divisions read";
      static const std::map<int, int> kAsTen = {{2, 10}, {5, 10}, {25, 100}};
      if (!kAsTen.contains(first[1]) || kAsTen.at(first[1]) != second[0]) return "the divisors " + str(first[1]) + " and " + str(second[0]);
      if (first[0] % first[1] != 0) return "the quotient is not whole";
      return within("the quotient", first[0] / first[1], {2, 9}, "JYO4 caption 8 level 3, 4");
    }
    const std::vector<int> v = numbers(s, 13, 3, 6), t = numbers(s, 22, 3, 8);
    if (v.size() != 1 || t.size() != 1) return "no division read";
    const int digits = caption <= 2 ? 2 : caption <= 4 ? 3 : 4;
    if (caption <= 6 && !twoDigitDivisor(v[0])) return "the divisor " + str(v[0]) + " is no product of two digits from 10";
    if (v[0] >= 1000) return "the divisor " + str(v[0]) + " has four digits";
    const std::string group = "JYO4 caption " + str(caption);
    // ORDER_B(q) x ORDER_C(q), 10 more where below 10; caption 7's (ORDER_B(q) x ORDER_C(q) x
    // ORDER_A(q) x 99) MOD 1000, whose products of three orders leave 8 to 990.
    if (const std::string why = within("the divisor", v[0], caption <= 6 ? Range{10, 81} : Range{8, 990}, group, caption <= 6);
        !why.empty())
      return why;
    // The dividend's digits never repeat, or it is the divisor itself (a quotient of 1).
    const std::string dividend = str(t[0]);
    if (t[0] == v[0]) return "";
    if (const std::string why = within("the first digit", dividend[0] - '0', {1, 9}, group); !why.empty()) return why;
    if (int(dividend.size()) != digits) return "the dividend " + dividend + " has not " + str(digits) + " digits";
    std::set<char> seen(dividend.begin(), dividend.end());
    if (seen.size() != dividend.size()) return "the dividend " + dividend + " repeats a digit";
    return t[0] < v[0] ? "the dividend is below the divisor" : "";
  });
}

// --- JYO41: two related divisions (1 to 6), tens and hundreds shared (7, 8); no record twice.

// The pools of its families: (f1, f2, f3, f4, f5) for captions 1 and 2 and for 3 to 6; (sheets in
// tens, people) for 7 and 8.
const std::vector<std::vector<int>> kJyo41SameDividend = {
    {8, 2, 8, 4, 2},   {12, 2, 12, 4, 2}, {12, 2, 12, 6, 3}, {12, 3, 12, 6, 2}, {16, 2, 16, 4, 2}, {18, 2, 18, 6, 3},
    {18, 3, 18, 6, 2}, {18, 3, 18, 9, 3}, {24, 3, 24, 6, 2}, {24, 4, 24, 8, 2}, {27, 3, 27, 9, 3}, {32, 4, 32, 8, 2}};
const std::vector<std::vector<int>> kJyo41Pool2 = {
    {4, 2, 8, 4, 2},  {4, 2, 12, 6, 3}, {4, 2, 16, 8, 4}, {6, 2, 12, 4, 2}, {6, 2, 18, 6, 3},
    {6, 2, 24, 8, 4}, {8, 2, 16, 4, 2}, {8, 2, 24, 6, 3}, {8, 2, 32, 8, 4}, {6, 3, 12, 6, 2},
    {6, 3, 18, 9, 3}, {9, 3, 18, 6, 2}, {9, 3, 27, 9, 3}, {8, 4, 16, 8, 2}};
const std::vector<Pair> kJyo41Sheets = {{20, 2}, {40, 2}, {60, 2}, {80, 2}, {100, 2}, {30, 3},
                                        {60, 3}, {90, 3}, {40, 4}, {80, 4}, {100, 5}};

// The record (1..) whose divisions a ÷ b and c ÷ d a question of `caption` shows, in either order;
// 0 for none. The same-divisor family divides f1 by f1 / f2 and f3 by f3 / f4.
int jyo41Record(int caption, int a, int b, int c, int d) {
  const auto& pool = caption <= 2 ? kJyo41SameDividend : kJyo41Pool2;
  for (size_t r = 0; r < pool.size(); ++r) {
    const std::vector<int>& f = pool[r];
    const bool divisor = caption == 3 || caption == 4;
    const std::vector<int> first = {f[0], divisor ? f[0] / f[1] : f[1]}, second = {f[2], divisor ? f[2] / f[3] : f[3]};
    const std::vector<int> shown1 = {a, b}, shown2 = {c, d};
    if ((shown1 == first && shown2 == second) || (shown1 == second && shown2 == first)) return int(r) + 1;
  }
  return 0;
}

TEST_F(DivisionCaptions, Jyo41RelatesTwoDivisionsAsItsCaptionsFamily) {
  // A caption's records, 11 to 14, are to be reached at both ends: thirty questions an exercise.
  everyExercise("JYO41", 30, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    atFirst(a);
    const int caption = captionOf(exercise);
    if (caption >= 7) {
      if (a.answer != 1) return "";
      const std::vector<int> n = numbers(s, 0, 2, 12);
      if (n.size() != 2) return "no sharing read";
      const int bundle = caption == 7 ? 10 : 100, sheets = n[0], people = n[1];
      if (const std::string why = within("the people", people, {2, 5}, "JYO41 sharing"); !why.empty()) return why;
      if (sheets % bundle != 0 || !Range{2, 10}.has(sheets / bundle)) return "the sheets " + str(sheets) + " are not 2 to 10 bundles";
      if (sheets % (people * bundle) != 0 || !Range{1, 5}.has(sheets / people / bundle))
        return "each person's " + str(sheets) + " / " + str(people) + " is not 1 to 5 bundles";
      const auto record = std::find(kJyo41Sheets.begin(), kJyo41Sheets.end(), Pair{sheets * 10 / bundle, people});
      if (record == kJyo41Sheets.end()) return "the sharing " + division(sheets, people) + " is no record of the pool";
      if (const std::string why = within("the record", record - kJyo41Sheets.begin() + 1, {1, 11}, "JYO41 caption " + str(caption));
          !why.empty())
        return why;
      return once({sheets, people}, "the sharing " + division(sheets, people));
    }
    // Both divisions stand once the second is asked.
    if (a.answer != 2) return "";
    const std::vector<int> first = numbers(s, 0, 2, 12), second = numbers(s, 0, 6, 12);
    if (first.size() != 2 || second.size() != 2) return "no divisions read";
    const int A = first[0], b = first[1], c = second[0], d = second[1];
    if (b == 0 || d == 0 || A % b != 0 || c % d != 0) return "a quotient is not whole";
    if (!Range{2, 9}.has(A / b) || !Range{2, 9}.has(c / d)) return "a quotient is not 2 to 9";
    // The dividend stays (1, 2), the divisor (3, 4), the quotient (5, 6).
    const bool kept = caption <= 2 ? A == c : caption <= 4 ? b == d : A / b == c / d;
    if (!kept || (A == c && b == d)) return division(A, b) + " and " + division(c, d) + " are not of the caption's family";
    const int record = jyo41Record(caption, A, b, c, d);
    if (record == 0) return division(A, b) + " and " + division(c, d) + " are no record of the caption's pool";
    if (const std::string why = within("the record", record, {1, caption <= 2 ? 12 : 14}, "JYO41 caption " + str(caption));
        !why.empty())
      return why;
    return once({std::min(A, c), std::max(A, c), std::min(b, d), std::max(b, d)}, "the question " + division(A, b) + " and " + division(c, d));
  });
}

// --- JYO42: the twelve divisions of its list (captions 5 and 6 the first six, 7 and 8 the first
// ten), none twice in a run.

const Pair kJyo42List[12] = {{36, 3}, {42, 3}, {48, 3}, {48, 4}, {56, 4}, {64, 4},
                             {24, 2}, {32, 2}, {28, 2}, {36, 2}, {42, 2}, {48, 2}};

TEST_F(DivisionCaptions, Jyo42AsksTheRowsOfItsListOnceARun) {
  everyExercise("JYO42", 20, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    atFirst(a);
    if (a.answer != 1) return "";
    const int caption = captionOf(exercise);
    const int rows = caption <= 4 ? 12 : caption <= 6 ? 6 : 10;
    const std::vector<int> n = numbers(s, 0, 1, 24);
    if (n.size() != 2) return "no division read";
    for (int i = 0; i < rows; ++i)
      if (kJyo42List[i] == Pair{n[0], n[1]}) {
        if (const std::string why = within("the row", i + 1, {1, rows}, "JYO42 caption " + str(caption)); !why.empty())
          return why;
        return once({n[0], n[1]}, "the division " + division(n[0], n[1]));
      }
    return division(n[0], n[1]) + " is no row of the caption's first " + str(rows);
  });
}

// --- JYO43: one-, two- and three-digit quotients by a one-digit divisor; the reasoning captions
// from their lists (3: list B's first ten rows, 6: list A's first twenty), none twice in a run.

const Pair kJyo43ListA[20] = {{484, 4}, {448, 4}, {844, 4}, {884, 4}, {488, 4}, {848, 4}, {639, 3},
                              {369, 3}, {936, 3}, {693, 3}, {396, 3}, {963, 3}, {246, 2}, {264, 2},
                              {462, 2}, {426, 2}, {624, 2}, {642, 2}, {468, 2}, {486, 2}};
const Pair kJyo43ListB[10] = {{36, 3}, {42, 3}, {48, 3}, {48, 4}, {56, 4}, {64, 4}, {24, 2}, {32, 2}, {28, 2}, {36, 2}};

// By caption: the divisor, the quotient, whether a remainder is left (a remainder is 1 to d - 1).
struct LongDivisionRule {
  Range divisor;
  int quotientDigits;
  bool remainder;
};
const std::map<int, LongDivisionRule> kJyo43Written = {
    {1, {{2, 9}, 1, true}}, {2, {{2, 9}, 1, true}}, {4, {{2, 9}, 2, false}},
    {5, {{2, 9}, 2, true}}, {7, {{2, 8}, 3, false}}, {8, {{2, 8}, 3, true}},
};

// The quotient INT(RND x (10 - k)) + k, k = 10 \ d + 1 (1, 2); INT(RND x (100 \ d - 12)) + 11, 10 for
// the divisor 9 (4, 5); INT(RND x (999 \ d - 103)) + 102 (7, 8); the remainder 1 + (order(q) MOD
// (d - 1)). Their rare ends are drawn by the unit's question function at the ends of its random
// numbers and of the question order.
Range jyo43Quotients(int caption) { return caption <= 2 ? Range{2, 9} : caption <= 5 ? Range{10, 48} : Range{102, 497}; }
std::string holdJyo43Draws(DivisionCaptions& t, int caption, int Q, int r, int d) {
  const std::string group = "JYO43 caption " + str(caption);
  if (const std::string why = t.within("the quotient", Q, jyo43Quotients(caption), group, false); !why.empty()) return why;
  if (kJyo43Written.at(caption).remainder) return t.within("the remainder", r, {1, d - 1}, group, false);
  return "";
}

TEST_F(DivisionCaptions, Jyo43DividesByOneDigitAsItsCaptionsAsk) {
  for (const auto& [caption, rule] : kJyo43Written)
    for (const double divisorRandom : {0.0, 0.99999})
      for (const double quotientRandom : {0.0, 0.99999})
        for (int order = 1; order <= 10; ++order) {
          const units::jyo43::Division q = units::jyo43::writtenQuestion(caption, divisorRandom, quotientRandom, order);
          const std::string why = holdJyo43Draws(*this, caption, q.quotient(), q.remainder(), q.divisor);
          faults.check(why.empty(), "JYO43 caption " + str(caption) + " at its ends: " + why);
        }
  everyExercise("JYO43", 12, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    atFirst(a);
    if (a.answer != 1) return "";
    const int caption = captionOf(exercise);
    const std::string group = "JYO43 caption " + str(caption);
    if (caption == 3 || caption == 6) {
      std::vector<int> n;
      // The title line: "[ 36 ÷ 3 の計算 ]", "[ 462 ÷ 2 ]".
      for (int row = 1; row <= 3 && n.size() != 2; ++row)
        if (const std::string text = s.rowText(row); text.find('[') != std::string::npos && text.find("÷") != std::string::npos)
          n = numbersIn(text);
      if (n.size() != 2) return "no division read";
      const Pair q{n[0], n[1]};
      const auto* list = caption == 3 ? kJyo43ListB : kJyo43ListA;
      const int rows = caption == 3 ? 10 : 20;
      for (int i = 0; i < rows; ++i)
        if (list[i] == q) {
          if (const std::string why = within("the row", i + 1, {1, rows}, group); !why.empty()) return why;
          return once({n[0], n[1]}, "the division " + division(n[0], n[1]));
        }
      return division(n[0], n[1]) + " is no row of the caption's list";
    }
    const std::vector<int> n = numbers(s, 1, 3, 10);
    if (n.size() != 2) return "no division read";
    const int d = n[0], D = n[1];
    const LongDivisionRule& rule = kJyo43Written.at(caption);
    if (const std::string why = within("the divisor", d, rule.divisor, group); !why.empty()) return why;
    const int Q = D / d, r = D % d;
    if (const std::string why = holdJyo43Draws(*this, caption, Q, r, d); !why.empty()) return why;
    if (rule.remainder != (r > 0)) return division(D, d) + (r > 0 ? " leaves a remainder" : " leaves none");
    if (int(str(Q).size()) != rule.quotientDigits) return "the quotient " + str(Q) + " has not " + str(rule.quotientDigits) + " digits";
    // A one-digit quotient times its divisor passes 10; a two-digit one starts at 11 (10 for 9), a
    // three-digit one at 102; the dividend keeps its digits.
    if (rule.quotientDigits == 1 && d * Q <= 10) return "the product " + str(d * Q) + " does not pass ten";
    if (rule.quotientDigits == 2 && Q < (d == 9 ? 10 : 11)) return "the quotient " + str(Q) + " is below 11";
    if (rule.quotientDigits == 3 && Q < 102) return "the quotient " + str(Q) + " is below 102";
    if (int(str(D).size()) != std::max(2, rule.quotientDigits)) return "the dividend " + str(D) + " has other digits";
    return "";
  });
}

// --- JYO44: the rows of each caption's list (caption 3 by level), none twice in a run.

const std::vector<Pair> kJyo44Caption2 = {{80, 20}, {40, 10}, {40, 20}, {60, 10}, {60, 30}, {80, 10}, {80, 40}, {90, 10},
                                          {90, 30}, {100, 20}, {100, 50}, {120, 20}, {120, 30}, {120, 40}, {120, 60}};
const std::vector<Pair> kJyo44Level1 = {{84, 21}, {13, 2}, {62, 7}, {32, 5}, {85, 7},   {94, 4},   {86, 3}, {75, 6},
                                        {76, 3},  {316, 4}, {552, 6}, {173, 2}, {581, 9}, {254, 3}, {228, 4}};
const std::vector<Pair> kJyo44Level2 = {{81, 20},  {63, 21},  {99, 33},  {170, 34}, {326, 36}, {255, 51}, {208, 21}, {284, 71},
                                        {322, 14}, {980, 28}, {736, 16}, {810, 18}, {851, 26}, {650, 16}, {980, 49}};
const std::vector<Pair> kJyo44Level3 = {{607, 56}, {859, 21}, {705, 34}, {913, 13}, {856, 42}, {531, 26}, {576, 56}, {942, 47},
                                        {446, 22}, {645, 31}, {704, 57}, {852, 21}, {751, 37}, {840, 28}, {984, 23}};
const std::vector<Pair> kJyo44Caption4 = {{96, 33}, {68, 16}, {56, 14}, {60, 12}, {68, 24}, {79, 13}, {70, 14},
                                          {69, 15}, {97, 16}, {72, 15}, {38, 19}, {87, 29}, {62, 32}, {64, 12},
                                          {61, 21}, {86, 28}, {69, 13}, {49, 15}, {92, 49}};
const std::vector<Pair> kJyo44Caption5 = {{170, 34}, {326, 36}, {255, 51}, {284, 71}, {191, 24}, {218, 38},
                                          {208, 21}, {217, 25}, {257, 29}, {143, 18}, {322, 14}, {980, 28},
                                          {736, 16}, {810, 18}, {851, 26}, {585, 39}, {612, 36}, {578, 23}};
const std::vector<Pair> kJyo44Caption6 = {{322, 14}, {240, 20}, {130, 40}, {96, 32},  {97, 27},  {85, 19},  {344, 43}, {385, 56},
                                          {411, 45}, {672, 28}, {453, 17}, {738, 24}, {113, 12}, {860, 50}, {984, 23}, {64, 21},
                                          {74, 15},  {505, 55}, {715, 42}, {567, 28}, {736, 36}, {900, 75}};
const std::vector<Pair> kJyo44Caption7 = {{607, 56}, {859, 21}, {705, 34}, {913, 13}, {856, 42}, {631, 26}, {576, 56}, {942, 47},
                                          {446, 22}, {645, 31}, {704, 57}, {852, 21}, {751, 37}, {650, 16}, {980, 49}, {840, 28}};
// Caption 8: a ÷ b beside a·k ÷ b·k.
const std::vector<std::vector<int>> kJyo44Caption8 = {{15, 5, 100}, {24, 3, 1000}, {16, 4, 10},  {72, 8, 10},   {48, 8, 10},
                                                      {30, 5, 10},  {24, 6, 100},  {81, 9, 100}, {32, 4, 1000}, {28, 7, 1000},
                                                      {150, 30, 10}, {12, 3, 100}, {14, 2, 100}, {25, 5, 1000}, {35, 7, 100}};

std::vector<Pair> jyo44List(int caption, int level) {
  switch (caption) {
    case 1: {
      std::vector<Pair> list = {{60, 20}};
      list.insert(list.end(), kJyo44Caption2.begin(), kJyo44Caption2.end());
      return list;
    }
    case 2: return kJyo44Caption2;
    case 3: {
      if (level == 1) return kJyo44Level1;
      if (level == 2) return kJyo44Level2;
      if (level == 3) return kJyo44Level3;
      std::vector<Pair> list = kJyo44Level1;
      list.push_back({336, 4});
      list.insert(list.end(), kJyo44Level2.begin(), kJyo44Level2.end());
      list.insert(list.end(), kJyo44Level3.begin(), kJyo44Level3.end() - 1);
      return list;
    }
    case 4: return kJyo44Caption4;
    case 5: return kJyo44Caption5;
    case 6: return kJyo44Caption6;
    default: return kJyo44Caption7;
  }
}

TEST_F(DivisionCaptions, Jyo44AsksTheRowsOfItsCaptionsListOnceARun) {
  // Every row of a list, 15 to 22 of them, is drawn, the first and the last too: thirty questions an
  // exercise, and 160 where caption 3's level 4 takes from its 45.
  const auto questions = [](int exercise) { return exercise == 12 ? 160 : 30; };
  everyExercise("JYO44", questions, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    atFirst(a);
    if (a.answer != 1) return "";
    const int caption = captionOf(exercise), level = levelOf(exercise);
    if (caption == 8) {
      const std::vector<int> big = numbers(s, 2, 4, 18), small = numbers(s, 2, 8, 18);
      if (big.size() != 2 || small.size() != 2 || small[0] == 0) return "no divisions read";
      const std::vector<int> row = {small[0], small[1], big[0] / small[0]};
      const auto found = std::find(kJyo44Caption8.begin(), kJyo44Caption8.end(), row);
      if (found == kJyo44Caption8.end() || big[1] != small[1] * row[2])
        return division(big[0], big[1]) + " beside " + division(small[0], small[1]) + " is no row of the list";
      if (const std::string why = within("the row", found - kJyo44Caption8.begin() + 1, {1, 15}, "JYO44 caption 8"); !why.empty())
        return why;
      return once(row, "the division " + division(small[0], small[1]));
    }
    // Captions 1 and 2 write the dividend first; the written form writes the divisor first.
    const std::vector<int> n = caption <= 2 ? numbers(s, 1, 3, 14) : numbers(s, 0, 3, 16);
    if (n.size() != 2) return "no division read";
    const Pair q = caption <= 2 ? Pair{n[0], n[1]} : Pair{n[1], n[0]};
    const std::vector<Pair> list = jyo44List(caption, level);
    const auto found = std::find(list.begin(), list.end(), q);
    if (found == list.end()) return division(q.first, q.second) + " is no row of the caption's list";
    const std::string group = "JYO44 caption " + str(caption) + (caption == 3 ? " level " + str(level) : "");
    if (const std::string why = within("the row", found - list.begin() + 1, {1, (long long)list.size()}, group); !why.empty())
      return why;
    return once({q.first, q.second}, "the division " + division(q.first, q.second));
  });
}

}  // namespace
}  // namespace sora::test
