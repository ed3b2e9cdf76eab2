// Every caption's questions, drawn many times through the units' real runs by a pupil who answers
// right at once, read off the screen as he reads them and held to what the caption asks: the table
// of the caption, each multiplier once where the run takes them from one shuffle, the digits and
// ranges of the numbers multiplied, every fact once in a timed run's first 81 questions. The rules
// are written here as this test's own tables.
#include <map>
#include <set>

#include "support/caption_draws.h"
#include "units/multiplication/Jyou32.h"
#include "units/multiplication/Jyou33.h"
#include "units/multiplication/Jyou34.h"
#include "units/multiplication/Jyou4.h"
#include "units/multiplication/Qq21.h"

namespace sora::test {
namespace {

using namespace draws;

std::string str(long long v) { return std::to_string(v); }

class MultiplicationCaptions : public CaptionDraws {
public:
  // What the run drew so far.
  std::map<int, long long> byQuestion;
  std::set<long long> inRun;
  void atFirst(const Asked& a) {
    if (a.question == 1 && a.answer == 1) {
      byQuestion.clear();
      inRun.clear();
    }
  }
  std::string once(const std::string& what, long long value) {
    return inRun.insert(value).second ? "" : what + " " + str(value) + " comes twice in a run";
  }
};

// --- The timed runs: every fact of 1..9 by 1..9 once in the first 81 questions; the rest repeat
// the first 18.

// The two factors of timed question i in its block of the grid: "3x4=" or the missing factor
// "3x   =12".
std::optional<std::pair<int, int>> timedFactors(const platform::Canvas& s, int i) {
  const int b = ((i - 1) / 10 * 10) % 40, r = i % 10 == 0 ? 10 : i % 10;
  const std::string text = s.textAt(1 + b, 1 + r, 9);
  const size_t equals = text.find('=');
  if (equals == std::string::npos) return std::nullopt;
  const std::vector<int> left = numbersIn(text.substr(0, equals)), right = numbersIn(text.substr(equals));
  if (left.size() == 2) return std::pair{left[0], left[1]};
  if (left.size() == 1 && right.size() == 1 && left[0] > 0 && right[0] % left[0] == 0)
    return std::pair{left[0], right[0] / left[0]};
  return std::nullopt;
}

void timedFacts(MultiplicationCaptions& t, const std::string& code) {
  std::map<int, std::pair<int, int>> asked;
  const int questions = t.drawRun(code, 33, 3, [&](const Asked& a, const platform::Canvas& s) -> std::string {
    const auto f = timedFactors(s, a.question);
    if (!f) return "no fact read";
    if (!Range{1, 9}.has(f->first) || !Range{1, 9}.has(f->second))
      return "the fact " + str(f->first) + " x " + str(f->second) + " is not of 1 to 9";
    asked[a.question] = *f;
    if (a.question > 81) {
      const auto& first = asked[a.question - 81];
      return *f == first ? "" : "question " + str(a.question) + " does not ask what question " + str(a.question - 81) + " asked";
    }
    for (const auto& [q, fact] : asked)
      if (q < a.question && fact == *f)
        return "the fact " + str(f->first) + " x " + str(f->second) + " comes twice, at questions " + str(q) + " and " + str(a.question);
    return "";
  }, true);
  EXPECT_EQ(questions, 99) << code;
  EXPECT_EQ(asked.size(), 99u) << code;
}

TEST_F(MultiplicationCaptions, TimedRunsAskEveryFactOnceInTheirFirstEightyOneQuestions) {
  for (const char* code : {"JYOU31", "QQ21", "QQ22", "QQ23"}) timedFacts(*this, code);
  expectKept();
}

// --- JYOU31: caption k the table of k + 1; the multipliers in order up, down, or each once.

TEST_F(MultiplicationCaptions, Jyou31AsksItsCaptionsTableWithEachMultiplierOnce) {
  everyExercise("JYOU31", 18, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    atFirst(a);
    const int caption = captionOf(exercise), level = levelOf(exercise), q = a.question;
    const std::vector<int> n = numbersIn(s.textAt(11, q + 1, 24));
    if (n.size() != 3 || n[0] != q) return "no fact read in row " + str(q + 1);
    const int table = n[1];
    // Level 4 shows the product and asks the multiplier.
    const int m = level == 4 ? (table > 0 && n[2] % table == 0 ? n[2] / table : -1) : n[2];
    if (table != caption + 1) return "the table " + str(table) + " in caption " + str(caption);
    if (level == 1 && m != q) return "level 1 asks " + str(m) + " at question " + str(q);
    if (level == 2 && m != 10 - q) return "level 2 asks " + str(m) + " at question " + str(q);
    if (const std::string why = within("the multiplier", m, {1, 9}, "JYOU31 caption " + str(caption)); !why.empty())
      return why;
    return once("the multiplier", m);
  });
}

// --- QQ21, QQ22, QQ23: the tables' learn exercises and tests.

// The table of a caption, and the tables of its mixed tests (levels 3 and 4): from 2 up to the top.
struct TableCaption {
  int caption, table, mixedTop;
};
const std::map<std::string, std::vector<TableCaption>> kTableCaptions = {
    {"QQ21", {{5, 2, 0}, {6, 2, 4}, {7, 5, 0}, {8, 5, 5}}},
    {"QQ22", {{1, 3, 0}, {2, 3, 3}, {3, 4, 0}, {4, 4, 5}, {5, 6, 0}, {6, 6, 6}, {7, 7, 0}, {8, 7, 7}}},
    {"QQ23", {{1, 8, 0}, {2, 8, 8}, {3, 9, 0}, {4, 9, 9}}},
};

// A text answer of the learn steps: "2+2+2" (the table, so many times) or "2x3".
std::optional<std::pair<int, int>> factorsOfText(const std::string& text) {
  const size_t times = text.find_first_of("x*");
  if (times != std::string::npos) {
    const std::vector<int> n = numbersIn(text.substr(0, times) + " " + text.substr(times + 1));
    if (n.size() == 2) return std::pair{n[0], n[1]};
    return std::nullopt;
  }
  const std::vector<int> terms = numbersIn(text);
  if (terms.empty()) return std::nullopt;
  return std::pair{terms[0], int(terms.size())};
}

std::string keepsTableRule(MultiplicationCaptions& t, const std::string& code, const TableCaption& c, int level,
                           const Asked& a, const platform::Canvas& s) {
  const bool test = c.caption % 2 == 0;
  const int q = a.question;
  int d = 0, m = 0;
  if (!test && level == 1) {
    // Three steps: the addition, the multiplication, the product; the first answer asked names both.
    if (a.answer != 1) return "";
    const auto f = factorsOfText(a.right);
    if (!f) return "no learn step read in " + a.right;
    d = f->first;
    m = f->second;
  } else if (!test && level >= 3) {
    // Splitting the groups: d x m = d x a + ...
    const std::vector<int> n = numbersIn(s.textAt(level == 3 ? 1 : 4, 1, 24));
    if (n.size() < 4) return "no split read";
    d = n[0];
    m = n[1];
    const int part = n[3];
    const std::string group = code + " caption " + str(c.caption);
    if (const std::string why = t.within("the groups split off", part, {2, 5}, group); !why.empty()) return why;
    if (const std::string why = t.within("the groups left", m - part, {1, 4}, group); !why.empty()) return why;
    if (d != c.table) return "the table " + str(d) + " in caption " + str(c.caption);
    return "";
  } else {
    const std::vector<int> n = numbersIn(s.textAt(10, 1, 20));
    if (n.size() != 2) return "no question read";
    d = n[0];
    // Test questions 11 to 20 show the product and ask the multiplier.
    m = q <= 10 ? n[1] : (d > 0 && n[1] % d == 0 ? n[1] / d : -1);
  }
  if (test && level >= 3) {
    if (const std::string why = t.within("the table", d, {2, c.mixedTop}, code + " caption " + str(c.caption)); !why.empty())
      return why;
  } else if (d != c.table) {
    return "the table " + str(d) + " in caption " + str(c.caption);
  }
  if (const std::string why = t.within("the multiplier", m, {1, 9}, code + " caption " + str(c.caption)); !why.empty())
    return why;
  // Each half of nine takes every multiplier once; the tenth repeats the fifth.
  const int half = (q - 1) / 10, place = (q - 1) % 10 + 1;
  t.byQuestion[q] = m;
  if (place == 10) return t.byQuestion[q - 5] == m ? "" : "question " + str(q) + " does not repeat question " + str(q - 5);
  for (int p = 10 * half + 1; p < q; ++p)
    if (t.byQuestion.contains(p) && t.byQuestion[p] == m) return "the multiplier " + str(m) + " comes twice";
  return "";
}

void tableUnit(MultiplicationCaptions& t, const std::string& code) {
  t.everyExercise(code, 18, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    t.atFirst(a);
    const int caption = captionOf(exercise), level = levelOf(exercise);
    for (const TableCaption& c : kTableCaptions.at(code))
      if (c.caption == caption) return keepsTableRule(t, code, c, level, a, s);
    if (code == "QQ21") {
      // Counters: a picture of rows times columns (caption 1), equal groups of 3 to 9 (2 to 4).
      if (caption == 1) {
        const int P = int(rt::val(a.right));
        bool made = false;
        for (int r = level <= 2 ? 1 : 2; r <= 7; ++r)
          for (int k = 2; k <= 7; ++k) made = made || r * k == P;
        return made ? "" : "the count " + a.right + " is no picture of its rows and columns";
      }
      if (a.answer <= 2)
        return t.within(a.answer == 1 ? "the group" : "the groups", int(rt::val(a.right)), {3, 9}, "QQ21 caption " + str(caption));
      return "";
    }
    // QQ23: the factors change places (5); the product table's lines (6, 7) and products (8).
    if (caption == 5) {
      if (a.answer != 1) return "";
      const std::vector<int> n = numbersIn(s.textAt(10, 1, 20));
      if (n.size() != 3) return "no question read";
      if (const std::string why = t.within("the first factor", n[0], {1, 9}, "QQ23 caption 5"); !why.empty()) return why;
      return t.within("the second factor", n[1], {1, 9}, "QQ23 caption 5");
    }
    if (a.answer != 1) return "";
    if (caption == 8) {
      const std::vector<int> n = numbersIn(s.textAt(0, 4, 8));
      if (n.empty()) return "no product read";
      for (int x = 1; x <= 9; ++x)
        if (n[0] % x == 0 && n[0] / x <= 9) return t.withinSpan("QQ23", 8, "the product", n[0]);
      return "the product " + str(n[0]) + " is no product of two digits";
    }
    const std::vector<int> n = numbersIn(s.textAt(0, 6, 6));
    if (n.empty()) return "no line read";
    return t.within("the line", n[0], {1, 9}, "QQ23 caption " + str(caption));
  });
}

// Caption 1's rows and columns, which its scattered counters do not show, from the question
// functions over every entry of the orders (levels 1 and 2 scatter them, 3 and 4 lay them in a grid).
TEST_F(MultiplicationCaptions, Qq21AsksItsCaptionsCountersAndTables) {
  for (int A = 1; A <= 9; ++A)
    for (int C = 1; C <= 9; ++C)
      for (const units::qq21::Counters& k : {units::qq21::scatteredCounters(A, C), units::qq21::gridCounters(A, C)})
        for (const auto& [name, value] : {std::pair{"the rows", k.rows}, std::pair{"the columns", k.columns}})
          if (const std::string why = withinSpan("QQ21", 1, name, value); !why.empty()) faults.add("QQ21 caption 1: " + why);
  tableUnit(*this, "QQ21");
}
TEST_F(MultiplicationCaptions, Qq22AsksItsCaptionsTables) { tableUnit(*this, "QQ22"); }
TEST_F(MultiplicationCaptions, Qq23AsksItsCaptionsTablesAndProducts) { tableUnit(*this, "QQ23"); }

// --- The written units: the two numbers multiplied, by caption.

// The multiplicand and the multiplier as the caption asks them: their ranges, the multiplicand's
// ones and tens never 0 where the level stands in for a 0 digit, a multiple of ten where the caption
// multiplies tens, a digit set to 0 where the caption works with one.
struct WrittenRule {
  Range first, second;
  int firstTens = 0;   // 1: the first a multiple of ten; 0: any
  int secondTens = 0;
  bool onesNotZero = false, tensNotZero = false;
  int zeroAt = 0;      // 1: the first's ones are 0; 10: its tens are 0
};
std::string keepsWrittenRule(CaptionDraws& t, const std::string& group, long long a, long long b, const WrittenRule& r) {
  if (const std::string why = t.within("the multiplicand", int(a), r.first, group); !why.empty()) return why;
  if (const std::string why = t.within("the multiplier", int(b), r.second, group); !why.empty()) return why;
  if (r.firstTens && a % 10 != 0) return "the multiplicand " + str(a) + " is no multiple of ten";
  if (r.secondTens && b % 10 != 0) return "the multiplier " + str(b) + " is no multiple of ten";
  if (r.onesNotZero && a % 10 == 0) return "the multiplicand " + str(a) + " has no ones";
  if (r.tensNotZero && a / 10 % 10 == 0) return "the multiplicand " + str(a) + " has no tens";
  if (r.zeroAt && a / r.zeroAt % 10 != 0) return "the multiplicand " + str(a) + " has no 0 where the caption sets one";
  return "";
}

// Where a unit shows the two numbers, by caption: at (col, row) in n cells, or the multiplier apart.
struct Shown {
  int col, row, n;
  int secondCol = -1, secondRow = 0, secondN = 0;
};
std::optional<std::pair<long long, long long>> operandsShown(const platform::Canvas& s, const Shown& at) {
  const std::vector<int> first = numbersIn(s.textAt(at.col, at.row, at.n));
  if (at.secondCol < 0) {
    if (first.size() < 2) return std::nullopt;
    return std::pair<long long, long long>{first[0], first[1]};
  }
  const std::vector<int> second = numbersIn(s.textAt(at.secondCol, at.secondRow, at.secondN));
  if (first.empty() || second.empty()) return std::nullopt;
  return std::pair<long long, long long>{first[0], second[0]};
}

struct WrittenCaption {
  Shown at;
  WrittenRule rule;
  bool notTheOneBefore = false;  // never the multiplicand of the question before
};

// The operands the unit's question function makes for a caption and level, over every entry of the
// random orders or every step of its random numbers that makes another value.
using Made = std::function<std::vector<std::pair<long long, long long>>(int caption, int level)>;

// `made` (where given) holds the question function's operands to each caption's rule first: they reach
// the ends of the caption's row of ranges (support/caption_rows.h), which a few runs draw too seldom
// (one draw in 688 for JYOU4's ends).
void writtenUnit(MultiplicationCaptions& t, const std::string& code, const std::vector<WrittenCaption>& captions,
                 const std::function<WrittenCaption(int caption, int level)>& byLevel = {}, const Made& made = {}) {
  if (made)
    for (int caption = 1; caption <= 8; ++caption)
      for (int level = 1; level <= 4; ++level) {
        const WrittenCaption c = byLevel ? byLevel(caption, level) : captions[size_t(caption - 1)];
        for (const auto& [a, b] : made(caption, level))
          if (const std::string why = keepsWrittenRule(t, code + " caption " + str(caption), a, b, c.rule); !why.empty())
            t.faults.add(code + " caption " + str(caption) + " level " + str(level) + " from its question function: " + why);
      }
  t.everyExercise(code, 12, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    t.atFirst(a);
    if (a.answer != 1) return "";
    const int caption = captionOf(exercise), level = levelOf(exercise);
    WrittenCaption c = byLevel ? byLevel(caption, level) : captions[size_t(caption - 1)];
    if (caption == 8 && code == "JYOU34") {
      // Four questions to a row of the grid, at the field's left.
      const std::optional<Field> f = findCursor(s);
      if (!f) return "no field";
      c.at = {f->col - 5, f->row, 5};
    }
    const auto ab = operandsShown(s, c.at);
    if (!ab) return "no numbers read";
    if (c.notTheOneBefore) {
      if (t.byQuestion.contains(a.question - 1) && t.byQuestion[a.question - 1] == ab->first)
        return "the multiplicand " + str(ab->first) + " comes twice in a row";
      t.byQuestion[a.question] = ab->first;
    }
    return keepsWrittenRule(t, code + " caption " + str(caption), ab->first, ab->second, c.rule);
  });
}

// JYOU32: tens by one digit (1), 11..19 split (2), two digits (3, 4), three digits (5, 6), three
// digits with a 0 in the ones (7, levels 1 and 2) or the tens (levels 3 and 4), three digits with
// zeros at random (8); the multiplier 2 to 9.
WrittenCaption jyou32Caption(int caption, int level) {
  const Shown top = {0, 2, 16};
  const Range m = {2, 9};
  switch (caption) {
    case 1: return {top, {{10, 90}, m, 1}};
    case 2: return {top, {{11, 19}, m}};
    case 3:
    case 4: return {top, {{11, 99}, m, 0, 0, true, true}};
    case 5:
    case 6: return {top, {{111, 999}, m, 0, 0, true, true}};
    // Caption 7 sets the ones (levels 1, 2) or the tens (3, 4) to 0: 110..990 and 101..909.
    case 7: return {top, {{101, 990}, m, 0, 0, level >= 3, level <= 2, level <= 2 ? 1 : 10}};
    // Caption 8 sets the ones, the tens or both to 0 by the digits' sum MOD 4: 999 becomes 900, and
    // the largest that keeps its digits is 996.
    default: return {top, {{100, 996}, m}};
  }
}

// Orders whose every entry is v.
template <class Orders>
Orders ordersOf(int v) {
  Orders o{};
  o.fill(typename Orders::value_type(v));
  return o;
}

TEST_F(MultiplicationCaptions, Jyou32MultipliesItsCaptionsNumbersByOneDigit) {
  using units::jyou32::Orders;
  writtenUnit(*this, "JYOU32", {}, jyou32Caption, [](int caption, int level) {
    std::vector<std::pair<long long, long long>> all;
    for (int A = 1; A <= 9; ++A)
      for (int B = 1; B <= 9; ++B)
        for (int C = 1; C <= 9; ++C) {
          const units::jyou32::Question q =
              units::jyou32::pickQuestion(caption, level, 1, ordersOf<Orders>(A), ordersOf<Orders>(B), ordersOf<Orders>(C));
          all.emplace_back(q.multiplicand(), q.m);
        }
    return all;
  });
}

// JYOU33: one digit by tens (1), tens by tens (2), two digits by two (3 to 8), the multiplicand's
// ones never 0.
TEST_F(MultiplicationCaptions, Jyou33MultipliesItsCaptionsTwoDigitNumbers) {
  const WrittenRule twoByTwo = {{11, 98}, {11, 78}, 0, 0, true};
  const Shown reasoning = {0, 3, 10}, column = {4, 2, 6, 4, 4, 8};
  const Made made = [](int caption, int level) {
    using units::jyou33::Orders;
    std::vector<std::pair<long long, long long>> all;
    if (caption <= 2) {
      for (int A = 1; A <= 9; ++A)
        for (int C = 1; C <= 9; ++C) {
          const units::jyou33::Question q = units::jyou33::pickTens(caption, 1, ordersOf<Orders>(A), ordersOf<Orders>(C));
          all.emplace_back(q.a, q.b);
        }
      return all;
    }
    for (int i = 0; i < 88; ++i) {
      const units::jyou33::Question q = units::jyou33::pickTwoDigit(level, (i + 0.5) / 88, (i % 68 + 0.5) / 68);
      all.emplace_back(q.a, q.b);
    }
    return all;
  };
  writtenUnit(*this, "JYOU33",
              {{{0, 2, 10}, {{1, 8}, {10, 80}, 0, 1}},
               {{0, 2, 10}, {{10, 80}, {10, 80}, 1, 1}},
               {reasoning, twoByTwo},
               {reasoning, twoByTwo},
               {reasoning, twoByTwo},
               {column, twoByTwo},
               {column, twoByTwo},
               {column, twoByTwo}},
              {}, made);
}

// JYOU34: three digits by two (1 to 6: the ones and the tens never 0), two digits by one in the
// mental captions (7, 8), never the multiplicand of the question before.
TEST_F(MultiplicationCaptions, Jyou34MultipliesItsCaptionsNumbers) {
  const Shown reasoning = {0, 2, 11}, column = {2, 2, 8, 2, 4, 10};
  const WrittenRule reasoned = {{111, 798}, {11, 78}, 0, 0, true, true};
  const WrittenRule written = {{111, 898}, {11, 78}, 0, 0, true, true};
  const Made made = [](int caption, int level) {
    std::vector<std::pair<long long, long long>> all;
    const auto add = [&](const units::jyou34::Question& q) { all.emplace_back(q.a, q.b); };
    if (caption <= 6) {
      for (int i = 0; i < 788; ++i) add(units::jyou34::pickThreeByTwo(caption, level, (i + 0.5) / 788, (i % 68 + 0.5) / 68));
    } else if (caption == 7) {
      for (int C = 1; C <= 9; ++C)
        for (int i = 0; i < 68; ++i)
          add(units::jyou34::pickMental(level, 1, ordersOf<units::jyou34::Orders>(C), 0, [i] { return (i + 0.5) / 68; }));
    } else {
      for (int i = 0; i < 88; ++i) {
        int call = 0;
        add(units::jyou34::pickPractice(0, [&] { return call++ % 2 == 0 ? (i + 0.5) / 88 : (i % 9 + 0.5) / 9; }));
      }
    }
    return all;
  };
  writtenUnit(*this, "JYOU34",
              {{reasoning, reasoned},
               {reasoning, reasoned},
               {reasoning, reasoned},
               {column, written},
               {column, written},
               {column, written},
               {{0, 3, 8}, {{11, 78}, {2, 9}, 0, 0, true}, true},
               {{0, 0, 0}, {{11, 98}, {1, 9}}, true}},
              {}, made);
}

// JYOU4: three digits by three, the multiplicand's ones and tens never 0.
TEST_F(MultiplicationCaptions, Jyou4MultipliesThreeDigitsByThree) {
  const WrittenRule rule = {{111, 798}, {111, 798}, 0, 0, true, true};
  const WrittenCaption reasoning = {{0, 4, 8}, rule}, half = {{2, 2, 8, 2, 4, 8}, rule}, full = {{4, 2, 8, 2, 4, 10}, rule};
  writtenUnit(*this, "JYOU4", {reasoning, reasoning, reasoning, half, full, full, full, full}, {}, [](int, int level) {
    std::vector<std::pair<long long, long long>> all;
    for (int i = 0; i < 688; ++i) {
      const units::jyou4::Question q = units::jyou4::pickQuestion(level, (i + 0.5) / 688, (i + 0.5) / 688);
      all.emplace_back(q.M, q.N);
    }
    return all;
  });
}

}  // namespace
}  // namespace sora::test
