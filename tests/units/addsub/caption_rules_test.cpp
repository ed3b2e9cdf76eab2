// Every caption's questions, drawn many times through the units' real runs by a pupil who answers
// right at once, read off the screen as he reads them and held to what the caption asks: the ranges
// of its numbers at each level, a carry or a borrow where it teaches one and none where it does not,
// no pair asked twice in a timed run. The rules are written here as this test's own tables.
#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "support/caption_draws.h"
#include "units/addsub/Gen21.h"
#include "units/addsub/Gen22.h"
#include "units/addsub/Ka21.h"
#include "units/addsub/Ka22.h"
#include "units/addsub/Kagen1.h"
#include "units/addsub/readers.h"

namespace sora::test {
namespace {

using namespace draws;

std::string shown(const std::vector<int>& n) {
  std::ostringstream s;
  for (size_t i = 0; i < n.size(); ++i) s << (i ? " " : "") << n[i];
  return s.str();
}

class AddSubCaptions : public CaptionDraws {
protected:
  // The timed run in `runs` runs, each to its last question: no pair comes twice in a run, and each
  // keeps `rule` (the two numbers as the grid shows them).
  void timedRun(const std::string& code, int runs, int questions,
                const std::function<std::optional<std::pair<int, int>>(const platform::Canvas&, Field)>& read,
                const std::function<std::string(int, int)>& rule) {
    for (int k = 0; k < runs; ++k) {
      std::set<std::pair<int, int>> asked;
      const int n = drawRun(code, 33, 7 + 13 * k, [&](const Asked&, const platform::Canvas& s) -> std::string {
        const std::optional<Field> f = findCursor(s);
        const auto pair = f ? read(s, *f) : std::nullopt;
        if (!pair) return "no question read";
        if (!asked.insert(*pair).second)
          return "the pair " + std::to_string(pair->first) + ", " + std::to_string(pair->second) + " comes twice";
        return rule(pair->first, pair->second);
      }, true);
      EXPECT_EQ(n, questions) << code << " timed run " << k;
    }
    expectKept();
  }
};

// The two numbers of a timed grid's question, "## ##=" or "##  ##=", ending `offset` columns left of
// its field.
std::optional<std::pair<int, int>> timedPair(const platform::Canvas& s, Field f, int offset) {
  const std::vector<int> n = numbersIn(s.textAt(f.col - offset, f.row, offset));
  if (n.size() != 2) return std::nullopt;
  return std::pair{n[0], n[1]};
}

// --- KA11 and GEN11: sums up to ten and differences within ten.

// The total (KA11's sum, GEN11's minuend) of captions 1 to 8 at levels 1 to 4: the picture stories
// widen with the level, the written questions keep one range a caption.
constexpr Range kTotalsWithinTen[8][4] = {
    {{2, 5}, {3, 6}, {5, 8}, {7, 10}},  {{2, 5}, {3, 6}, {5, 8}, {7, 10}},
    {{2, 5}, {3, 6}, {5, 8}, {7, 10}},  {{2, 5}, {3, 6}, {5, 8}, {7, 10}},
    {{5, 8}, {5, 8}, {5, 8}, {5, 8}},   {{7, 10}, {7, 10}, {7, 10}, {7, 10}},
    {{7, 10}, {7, 10}, {7, 10}, {7, 10}}, {{7, 10}, {7, 10}, {7, 10}, {7, 10}},
};

// KA11's two parts: the blue and the red umbrellas of a picture story, or the written sum.
std::optional<std::pair<int, int>> ka11Parts(const platform::Canvas& s, int caption) {
  if (caption <= 4) {
    const int blue = readers::iconsInRow(s, 40, 48, 200);
    int red = 0;
    while (red < 12 && anyIconAt(s, 72 + 48 * (blue + red + 1), 200)) ++red;
    return std::pair{blue, red};
  }
  const std::vector<int> n = readers::numbersAt(s, 3, 0, 24);
  if (n.size() != 2) return std::nullopt;
  return std::pair{n[0], n[1]};
}

// The draws that share a range of totals: the picture stories' levels, caption 5, captions 6 to 8.
std::string totalsGroup(const std::string& code, int exercise) {
  const int caption = captionOf(exercise);
  if (caption <= 4) return code + " picture stories, level " + std::to_string(levelOf(exercise));
  return code + (caption == 5 ? " caption 5" : " captions 6 to 8");
}

// The total within the range of its level, by the draws that share that range, and within its
// caption's row of ranges (support/caption_rows.h) by the draws of the caption's level.
std::string totalWithinTen(CaptionDraws& t, const std::string& code, int exercise, int total) {
  const int caption = captionOf(exercise), level = levelOf(exercise);
  const Range range = kTotalsWithinTen[caption - 1][level - 1];
  if (const std::string why = t.within("the total", total, range, totalsGroup(code, exercise)); !why.empty()) return why;
  return t.within("the total", total, range, code + " caption " + std::to_string(caption) + " level " + std::to_string(level));
}

TEST_F(AddSubCaptions, Ka11SumsStayWithinTheirCaptionsTotalsAndBothPartsAreAtLeastOne) {
  everyExercise("KA11", 24, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    const int caption = captionOf(exercise);
    const auto parts = ka11Parts(s, caption);
    if (!parts) return "no sum read";
    const auto [p, r] = *parts;
    if (std::to_string(p + r) != a.right) return "the sum shown is not the answer " + a.right;
    if (p < 1 || r < 1) return "a part below 1: " + shown({p, r});
    return totalWithinTen(*this, "KA11", exercise, p + r);
  });
}

// GEN11's minuend and the number taken away: the fruit struck out, given away or taken up, the two
// rows compared, or the written difference; `left` is the answer.
std::optional<std::pair<int, int>> gen11Numbers(const platform::Canvas& s, int caption, int left) {
  if (caption == 4) return std::pair{readers::iconsInRow(s, 30, 48, 172), readers::iconsInRow(s, 30, 48, 232)};
  if (caption <= 3) {
    int total = 0;
    while (total < 12 && (anyIconAt(s, 30 + 48 * (total + 1), 200) || anyIconAt(s, 30 + 48 * (total + 1), 140)))
      ++total;
    return std::pair{total, total - left};
  }
  const std::vector<int> n = readers::numbersAt(s, 3, 0, 24);
  if (n.size() != 2) return std::nullopt;
  return std::pair{n[0], n[1]};
}

TEST_F(AddSubCaptions, Gen11DifferencesStayWithinTheirCaptionsTotalsAndLeaveAtLeastOne) {
  everyExercise("GEN11", 24, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    const int caption = captionOf(exercise);
    const int left = std::stoi(a.right);
    const auto numbers = gen11Numbers(s, caption, left);
    if (!numbers) return "no difference read";
    const auto [total, taken] = *numbers;
    if (total - taken != left) return "the difference shown is not the answer " + a.right;
    if (taken < 1 || left < 1) return "nothing taken or nothing left: " + shown({total, taken});
    return totalWithinTen(*this, "GEN11", exercise, total);
  });
}

// The timed runs of KA11 and GEN11 ask sums of two numbers from 0 up to ten, and differences whose
// parts are such numbers: 65 questions, no pair twice.
TEST_F(AddSubCaptions, Ka11AndGen11TimedRunsAskEachPairWithinTenOnce) {
  const auto withinTen = [](int a, int b) -> std::string {
    if (a < 0 || b < 0 || a + b > 10) return "the pair " + shown({a, b}) + " is not within ten";
    return "";
  };
  timedRun("KA11", 2, 65, [](const platform::Canvas& s, Field f) { return timedPair(s, f, 8); }, withinTen);
  timedRun("GEN11", 2, 65, [](const platform::Canvas& s, Field f) { return timedPair(s, f, 8); },
           [&](int total, int taken) { return withinTen(total - taken, taken); });
}

// --- KAGEN1: sums and differences of tens and two-digit numbers without carrying or borrowing.

// A question of KAGEN1: the two numbers and its sign.
struct TensQuestion {
  int first = 0, second = 0;
  bool subtract = false;
};

// The kinds of question, as their shapes: tens and tens (20 + 30), tens and ones (20 + 5), ones and
// tens (4 + 30), a two-digit number and tens (18 + 20), tens and a two-digit number (40 + 35), a
// two-digit number and ones (23 + 6), ones and a two-digit number (5 + 42); tens from tens
// (50 - 40), tens from a two-digit number (25 - 20), ones from a two-digit number (38 - 5). No
// kind carries or borrows.
bool tens(int v, Range r = {10, 90}) { return v % 10 == 0 && r.has(v); }
struct TensKind {
  int kind;
  bool subtract;
  bool (*shape)(int first, int second);
};
const TensKind kTensKinds[] = {
    {1, false, [](int a, int b) { return tens(a) && tens(b) && Range{20, 80}.has(a + b); }},
    {2, false, [](int a, int b) { return tens(a, {20, 90}) && Range{1, 9}.has(b); }},
    {3, false, [](int a, int b) { return Range{1, 9}.has(a) && tens(b, {20, 90}); }},
    {4, false, [](int a, int b) { return a >= 10 && tens(b, {10, 80}) && Range{20, 99}.has(a + b); }},
    {5, false, [](int a, int b) { return tens(a, {10, 80}) && b >= 10 && Range{20, 99}.has(a + b); }},
    {6, false, [](int a, int b) { return Range{11, 98}.has(a) && a % 10 > 0 && Range{1, 8}.has(b); }},
    {7, false, [](int a, int b) { return Range{1, 8}.has(a) && Range{11, 98}.has(b) && b % 10 > 0; }},
    {8, true, [](int a, int b) { return tens(a, {20, 80}) && tens(b, {10, 70}) && a > b; }},
    {9, true, [](int a, int b) { return Range{20, 99}.has(a) && tens(b, {10, 80}) && a - b >= 10; }},
    {10, true, [](int a, int b) { return Range{11, 99}.has(a) && Range{1, 8}.has(b) && a / 10 >= 1; }},
};
// The kinds each exercise asks: two exercises a kind, then the mixed additions (15, 16), the
// kinds again (17 to 22), the mixed subtractions (23, 24) and everything (25 to 32, the timed run).
std::vector<int> tensKindsOf(int exercise) {
  static const int kFixed[24] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 0, 0, 8, 8, 9, 9, 10, 10, 0, 0};
  if (exercise <= 24 && kFixed[exercise - 1] > 0) return {kFixed[exercise - 1]};
  if (exercise == 15 || exercise == 16) return {1, 2, 3, 4, 5, 6, 7};
  if (exercise == 23 || exercise == 24) return {8, 9, 10};
  return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

// The numbers of a kind whose range the draws reach from end to end, counted in `step`s (tens by
// their digit, so that 20 and 90 are its ends).
struct TensReach {
  int kind;
  const char* what;
  bool second;
  int lo, hi, step;
};
const TensReach kTensReaches[] = {
    {2, "the tens", false, 2, 9, 10}, {2, "the ones", true, 1, 9, 1},   {3, "the ones", false, 1, 9, 1},
    {3, "the tens", true, 2, 9, 10},  {8, "the minuend's tens", false, 2, 8, 10},
    {10, "the subtrahend", true, 1, 8, 1},
};

std::string keepsTensRule(const TensQuestion& q, const std::vector<int>& kinds) {
  const int ones = q.subtract ? q.first % 10 - q.second % 10 : q.first % 10 + q.second % 10;
  if (q.subtract ? ones < 0 : ones > 9) return q.subtract ? "a borrow" : "a carry";
  for (const int k : kinds)
    if (kTensKinds[k - 1].subtract == q.subtract && kTensKinds[k - 1].shape(q.first, q.second)) return "";
  return "no kind of the exercise asks " + std::to_string(q.first) + (q.subtract ? " - " : " + ") +
         std::to_string(q.second);
}

// The kind of a question of a mixed pick, read off its shape: 0 for whole tens and whole tens,
// which kind 1 (or 8) asks and kinds 4 and 5 (or 9) too where their number is whole tens.
int tensKindOfShape(const TensQuestion& q) {
  const bool firstTens = q.first % 10 == 0, secondTens = q.second % 10 == 0;
  if (firstTens && secondTens) return 0;
  if (q.subtract) return secondTens ? 9 : 10;
  if (firstTens) return q.second < 10 ? 2 : 5;
  if (secondTens) return q.first < 10 ? 3 : 4;
  return q.second < 10 ? 6 : 7;
}

// The numbers a kind's rule draws, as the question shows them: by name of the caption's row of
// ranges (support/caption_rows.h), "kind 4: the sum", "whole tens: the first's tens" ...
std::vector<std::pair<std::string, int>> tensDraws(const TensQuestion& q, int kind) {
  const int sum = q.subtract ? q.first - q.second : q.first + q.second;
  const std::string k = "kind " + std::to_string(kind) + ": ";
  switch (kind) {
    case 0:
      if (q.subtract) return {{"whole tens: the minuend's tens", q.first / 10}, {"whole tens: the subtrahend's tens", q.second / 10}};
      return {{"whole tens: the sum's tens", sum / 10}, {"whole tens: the first's tens", q.first / 10}};
    case 1: return {{k + "the sum's tens", sum / 10}, {k + "the first's tens", q.first / 10}};
    case 2: return {{k + "the tens", q.first / 10}, {k + "the ones", q.second}};
    case 3: return {{k + "the ones", q.first}, {k + "the tens", q.second / 10}};
    case 4: return {{k + "the sum", sum}, {k + "the tens added", q.second / 10}};
    case 5: return {{k + "the sum", sum}, {k + "the tens", q.first / 10}};
    case 6:
    case 7:
      return {{k + "the sum's tens", sum / 10}, {k + "the sum's ones", sum % 10},
              {k + "the ones added", kind == 6 ? q.second : q.first}};
    case 8: return {{k + "the minuend's tens", q.first / 10}, {k + "the subtrahend's tens", q.second / 10}};
    case 9: return {{k + "the minuend", q.first}, {k + "the tens taken", q.second / 10}};
    default:
      return {{k + "the tens", q.first / 10}, {k + "the ones taken", q.second}, {k + "the ones left", q.first % 10 - q.second}};
  }
}

// The mixed picks draw each kind a few times a run: more runs, so that each kind of them is drawn.
int kagen1Questions(int exercise) { return tensKindsOf(exercise).size() > 1 ? 48 : 24; }

// The question function over every entry of the random orders (and every value of R) for each
// kind of an exercise of each caption: each number its rule draws reaches the ends of the caption's
// row, which a few runs draw too seldom where an end needs two entries at once (kind 4's tens added
// reach 8 only where the sum is in the nineties and B MOD 8 is 7).
void kagen1QuestionFunctionReachesItsRows(CaptionDraws& t) {
  for (const int exercise : {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 29})
    for (const int kind : tensKindsOf(exercise)) {
      const bool drawsR = kind == 4 || kind == 5 || kind == 9;
      for (int A = 1; A <= 9; ++A)
        for (int B = 1; B <= 9; ++B)
          for (int C = 1; C <= 9; ++C)
            for (int r = 0; r < (drawsR ? 80 : 1); ++r) {
              if (drawsR && (A > 1 || C > 1)) continue;  // kinds 4, 5 and 9 take B and R alone
              const units::kagen1::Question made = units::kagen1::makeQuestion(kind, A, B, C, (r + 0.5) / 80);
              const TensQuestion q{made.first, made.second, made.subtraction()};
              const int named = tensKindsOf(exercise).size() == 1 ? kind : tensKindOfShape(q);
              for (const auto& [name, value] : tensDraws(q, named))
                if (const std::string why = t.withinSpan("KAGEN1", captionOf(exercise), name, value); !why.empty())
                  t.faults.add("KAGEN1 exercise " + std::to_string(exercise) + " kind " + std::to_string(kind) + ": " + why);
            }
    }
}

TEST_F(AddSubCaptions, Kagen1AsksTheKindsOfItsCaptionWithoutCarryingOrBorrowing) {
  kagen1QuestionFunctionReachesItsRows(*this);
  everyExercise("KAGEN1", kagen1Questions, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    const std::string line = s.textAt(0, 2, 20);
    const std::vector<int> n = numbersIn(line);
    if (n.size() != 2) return "no question read";
    const TensQuestion q{n[0], n[1], line.find("－") != std::string::npos};
    if (std::to_string(q.subtract ? q.first - q.second : q.first + q.second) != a.right)
      return "the question shown is not the answer " + a.right;
    const std::vector<int> kinds = tensKindsOf(exercise);
    if (const std::string why = keepsTensRule(q, kinds); !why.empty()) return why;
    for (const TensReach& r : kTensReaches)
      if (kinds.size() == 1 && r.kind == kinds[0])
        if (const std::string why = within(r.what, (r.second ? q.second : q.first) / r.step, {r.lo, r.hi},
                                           "KAGEN1 kind " + std::to_string(r.kind));
            !why.empty())
          return why;
    // A caption's rows name the numbers each of its kinds draws; a mixed pick's kind by its shape.
    const int kind = kinds.size() == 1 ? kinds[0] : tensKindOfShape(q);
    for (const auto& [name, value] : tensDraws(q, kind))
      if (const std::string why = withinSpan("KAGEN1", captionOf(exercise), name, value); !why.empty()) return why;
    return "";
  });
}

TEST_F(AddSubCaptions, Kagen1TimedRunMixesEveryKindWithoutCarryingOrBorrowing) {
  for (int k = 0; k < 2; ++k) {
    const int questions = drawRun("KAGEN1", 33, 5 + 11 * k, [&](const Asked&, const platform::Canvas& s) -> std::string {
      const std::optional<Field> f = findCursor(s);
      if (!f) return "no field";
      const std::vector<int> n = numbersIn(s.textAt(f->col - 6, f->row, 6));
      if (n.size() != 2) return "no question read";
      // The sign is drawn: a plus has an upright stroke.
      const bool plus = s.point(16 * (f->col - 6) + 42, 33 * f->row + 13) == 15;
      return keepsTensRule({n[0], n[1], !plus}, tensKindsOf(33));
    }, true);
    EXPECT_EQ(questions, 99);
  }
  expectKept();
}

// --- KA12 and GEN12: sums past ten and differences from the teens, by the ways of working them.

// KA12's ways of carrying: the first addend makes ten (9 + 4), the second does (2 + 9), five out of
// each (6 + 6, from a list of pairs).
bool ka12MakesTenFromTheFirst(int a, int b) { return Range{7, 9}.has(a) && Range{4, 6}.has(b); }
bool ka12MakesTenFromTheSecond(int a, int b) { return Range{4, 6}.has(a) && Range{7, 9}.has(b); }
bool ka12FiveOutOfEach(int a, int b) {
  static const std::set<std::pair<int, int>> kPairs = {{5, 6}, {5, 7}, {6, 5}, {6, 6}, {6, 7}, {7, 5}, {7, 6}};
  return kPairs.contains({a, b});
}
// Caption 1's number whose partner in ten is asked, caption 2's first addend, by level.
constexpr Range kKa12PartnerOf[4] = {{5, 8}, {4, 8}, {3, 8}, {2, 8}};
constexpr Range kKa12FirstAddend[4] = {{4, 8}, {3, 8}, {2, 8}, {1, 8}};

TEST_F(AddSubCaptions, Ka12AsksWhatEachCaptionTeaches) {
  everyExercise("KA12", 40, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    if (a.answer > 1) return "";  // the question stands from its first step on
    const int caption = captionOf(exercise), level = levelOf(exercise);
    const std::string group = "KA12 caption " + std::to_string(caption) + " level " + std::to_string(level);
    if (caption == 1) {
      const std::vector<int> n = readers::numbersAt(s, 2, 16, 25);
      if (n.size() != 1) return "no number read";
      return within("the number", n[0], kKa12PartnerOf[level - 1], group);
    }
    const std::vector<int> n = readers::numbersAt(s, 2, 0, 20);
    if (n.size() != 2) return "no sum read";
    const int x = n[0], y = n[1];
    const std::string sum = std::to_string(x) + " + " + std::to_string(y);
    switch (caption) {
      case 2:
        if (y < 1 || x + y > 10) return sum + " is not a sum up to ten of numbers from one";
        return within("the first addend", x, kKa12FirstAddend[level - 1], group);
      case 3:
        if (!ka12MakesTenFromTheFirst(x, y)) return sum + " does not make ten from the first addend";
        return within("the first addend", x, {7, 9}, group) + within("the second addend", y, {4, 6}, group);
      case 4:
        if (!ka12MakesTenFromTheSecond(x, y)) return sum + " does not make ten from the second addend";
        return within("the first addend", x, {4, 6}, group) + within("the second addend", y, {7, 9}, group);
      case 5:
        if (!ka12FiveOutOfEach(x, y)) return sum + " is no pair of fives";
        return within("the first addend", x, {5, 7}, group) + within("the second addend", y, {5, 7}, group);
      default:
        // The ways mixed: each addend within the ways' together (a sum such as 6 + 7 is one of two).
        if (!ka12MakesTenFromTheFirst(x, y) && !ka12MakesTenFromTheSecond(x, y) && !ka12FiveOutOfEach(x, y))
          return sum + " is asked by none of the three ways";
        return within("the first addend", x, {4, 9}, group) + within("the second addend", y, {4, 9}, group);
    }
  });
}

// GEN12's ways of borrowing: subtract from ten and add the ones (13 - 8), split the subtrahend or
// subtract in two parts (11 - 2); the difference and the subtrahend by way.
bool gen12FromTenAddOnes(int M, int b) { return Range{6, 9}.has(M - b) && Range{5, 8}.has(b); }
bool gen12InTwoParts(int M, int b) { return Range{7, 9}.has(M - b) && Range{4, 6}.has(b); }
// Caption 1's ones of a teen (10 + d), by level.
constexpr Range kGen12TeenOnes[4] = {{4, 8}, {3, 8}, {2, 8}, {1, 8}};

TEST_F(AddSubCaptions, Gen12AsksWhatEachCaptionTeaches) {
  everyExercise("GEN12", 40, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    if (a.answer > 1) return "";
    const int caption = captionOf(exercise), level = levelOf(exercise);
    const std::string group = "GEN12 caption " + std::to_string(caption) + " level " + std::to_string(level);
    const std::vector<int> warmUp = readers::numbersAt(s, 2, 0, 25);
    if (caption == 1) {
      if (warmUp.size() != 2 || warmUp[1] != 10) return "no teen read";
      return within("the ones", warmUp[0] - 10, kGen12TeenOnes[level - 1], group);
    }
    // Ten take away a number (caption 2, and one of caption 6's ways).
    if (warmUp.size() == 2 && warmUp[0] == 10 && (caption == 2 || caption == 6))
      return within("the number taken from ten", warmUp[1], {1, 9}, "GEN12 from ten") +
             within("the number taken from ten", warmUp[1], {1, 9}, group);
    if (caption == 2) return "no difference from ten read";
    const std::vector<int> n = readers::numbersAt(s, 1, 0, 20);
    if (n.size() != 2) return "no difference read";
    const int M = n[0], b = n[1];
    const std::string difference = std::to_string(M) + " - " + std::to_string(b);
    switch (caption) {
      case 3:
        if (!gen12FromTenAddOnes(M, b)) return difference + " is not worked from ten";
        return within("the difference", M - b, {6, 9}, group) + within("the subtrahend", b, {5, 8}, group);
      case 4:
      case 5:
        if (!gen12InTwoParts(M, b)) return difference + " does not split its subtrahend";
        return within("the difference", M - b, {7, 9}, group) + within("the subtrahend", b, {4, 6}, group);
      default:
        // The ways mixed: the difference and the subtrahend within the two ways' together.
        if (!gen12FromTenAddOnes(M, b) && !gen12InTwoParts(M, b)) return difference + " is asked by neither way";
        return within("the difference", M - b, {6, 9}, group) + within("the subtrahend", b, {4, 8}, group);
    }
  });
}

// The timed runs of KA12 and GEN12: every pair of numbers from 0 to 10 (GEN12: the sum and the
// second), none twice.
TEST_F(AddSubCaptions, Ka12AndGen12TimedRunsAskEachPairUpToTenOnce) {
  const auto upToTen = [](int a, int b) -> std::string {
    return Range{0, 10}.has(a) && Range{0, 10}.has(b) ? "" : "the pair " + shown({a, b}) + " is not up to ten";
  };
  timedRun("KA12", 2, 99, [](const platform::Canvas& s, Field f) { return timedPair(s, f, 7); }, upToTen);
  timedRun("GEN12", 2, 65, [](const platform::Canvas& s, Field f) { return timedPair(s, f, 8); },
           [&](int sum, int b) { return upToTen(sum - b, b); });
}

// --- The written units: each place of the two numbers by the caption's rule.

// One place of a written question: the first number's digit, the second's, and the two worked
// together (their sum, or the first less the second), before what the place below carried or
// borrowed.
struct Place {
  Range first, second, worked;
};
constexpr Place kNone = {{0, 0}, {0, 0}, {0, 0}};
// The digits that a rule draws on their own, not from the others: the draws reach both ends of
// their ranges.
enum Drawn { kFirstOnes = 1, kSecondOnes = 2, kFirstTens = 4, kSecondTens = 8, kFirstHundreds = 16 };
struct DigitRule {
  const char* kind;
  int drawn;
  Place ones, tens, hundreds = kNone;
};

constexpr const char* kPlaceNames[] = {"the ones", "the tens", "the hundreds"};

// The written question: the two numbers and the rule it keeps, or what is wrong.
std::string keepsDigitRule(int first, int second, bool subtract, const DigitRule& rule) {
  const Place places[] = {rule.ones, rule.tens, rule.hundreds};
  if (first > 999 || second > 999) return "a number past three digits";
  for (int p = 0, unit = 1; p < 3; ++p, unit *= 10) {
    const int a = first / unit % 10, b = second / unit % 10;
    const int worked = subtract ? a - b : a + b;
    if (!places[p].first.has(a) || !places[p].second.has(b) || !places[p].worked.has(worked))
      return std::string(kPlaceNames[p]) + ": not " + rule.kind;
  }
  return "";
}
std::string keepsOneOf(int first, int second, bool subtract, const std::vector<DigitRule>& rules) {
  std::string why;
  for (const DigitRule& rule : rules) {
    why = keepsDigitRule(first, second, subtract, rule);
    if (why.empty()) return "";
  }
  return std::to_string(first) + (subtract ? " - " : " + ") + std::to_string(second) + " keeps no rule of its caption" +
         (rules.size() == 1 ? " (" + why + ")" : "");
}

// KA21: two-digit sums by caption (captions 7 and 8 check the sums of 5 and 6 with the numbers
// swapped); its timed run draws the kind of a caption for each question.
const DigitRule kKa21Rules[8] = {
    {"two digits and one, no carry", kFirstOnes | kFirstTens, {{1, 8}, {1, 8}, {2, 9}}, {{1, 9}, {0, 0}, {1, 9}}},
    {"two digits and one, a carry", kSecondOnes | kFirstTens, {{1, 9}, {1, 9}, {10, 18}}, {{1, 8}, {0, 0}, {1, 8}}},
    {"one digit and two, no carry", kFirstOnes | kSecondTens, {{1, 8}, {1, 8}, {2, 9}}, {{0, 0}, {1, 8}, {1, 8}}},
    {"one digit and two, a carry", kFirstOnes | kSecondTens, {{1, 9}, {1, 9}, {10, 18}}, {{0, 0}, {1, 8}, {1, 8}}},
    {"two digits and two, no carry", kSecondOnes | kSecondTens, {{0, 8}, {1, 9}, {1, 9}}, {{1, 8}, {1, 8}, {2, 9}}},
    {"two digits and two, a carry", kFirstOnes | kSecondTens, {{1, 9}, {1, 9}, {10, 18}}, {{1, 7}, {1, 7}, {2, 8}}},
    {"two digits and two, no carry", kSecondOnes | kSecondTens, {{0, 8}, {1, 9}, {1, 9}}, {{1, 8}, {1, 8}, {2, 9}}},
    {"two digits and two, a carry", kFirstOnes | kSecondTens, {{1, 9}, {1, 9}, {10, 18}}, {{1, 7}, {1, 7}, {2, 8}}},
};

// GEN21: two-digit differences by caption; caption 6 mixes 4 and 5, captions 7 and 8 check those of
// 4 and 5 by adding; its timed run draws the kind of a caption for each question.
const DigitRule kGen21Rules[8] = {
    {"two digits less one, no borrow", kFirstOnes | kFirstTens, {{1, 9}, {1, 9}, {0, 8}}, {{1, 9}, {0, 0}, {1, 9}}},
    {"a teen less one digit, a borrow", kSecondOnes, {{0, 8}, {1, 9}, {-9, -1}}, {{1, 1}, {0, 0}, {1, 1}}},
    {"two digits less one", kFirstOnes | kSecondOnes | kFirstTens, {{1, 9}, {2, 9}, {-8, 7}}, {{1, 9}, {0, 0}, {1, 9}}},
    {"two digits less two, no borrow", kFirstOnes | kFirstTens, {{2, 9}, {1, 8}, {1, 8}}, {{3, 9}, {1, 7}, {2, 8}}},
    {"two digits less two, a borrow", kSecondOnes | kFirstTens, {{0, 8}, {1, 9}, {-9, -1}}, {{3, 9}, {1, 7}, {2, 8}}},
    {"", 0, {}, {}},  // caption 6: caption 4's or caption 5's
    {"two digits less two, no borrow", kFirstOnes | kFirstTens, {{2, 9}, {1, 8}, {1, 8}}, {{3, 9}, {1, 7}, {2, 8}}},
    {"two digits less two, a borrow", kSecondOnes | kFirstTens, {{0, 8}, {1, 9}, {-9, -1}}, {{3, 9}, {1, 7}, {2, 8}}},
};

std::vector<DigitRule> rulesOf(const DigitRule (&table)[8], std::initializer_list<int> captions) {
  std::vector<DigitRule> rules;
  for (const int c : captions) rules.push_back(table[c - 1]);
  return rules;
}

// The two numbers of a two-digit column form above the field: at base column 3 in the exercises,
// at 30 in the timed run, the first number two rows above the answer row.
std::pair<int, int> twoDigitForm(const platform::Canvas& s) {
  const std::optional<Field> f = findCursor(s, {"＿", "_"});
  if (!f) return {-1, -1};
  const int base = f->col >= 30 ? 30 : 3;
  return {numberAt(s, base + 2, f->row - 2, 6), numberAt(s, base + 2, f->row - 1, 6)};
}

// Each digit of the two numbers that a caption draws (its place's range more than one value), held
// to the range of its name in the caption's row of ranges (support/caption_rows.h): "the ones of the
// first", "the tens of the second" ... The digits that the rule draws on their own, not from the
// others (`drawn`), reach the ends of the rule's own ranges too. "" or what is wrong.
std::string placesWithinRow(CaptionDraws& t, const std::string& unit, int caption, int first, int second,
                            const Place (&places)[3], int drawn) {
  const std::string group = unit + " caption " + std::to_string(caption);
  for (int p = 0, place = 1; p < 3; ++p, place *= 10) {
    const std::string name = kPlaceNames[p];
    const Range& a = places[p].first;
    const Range& b = places[p].second;
    if (a.lo < a.hi)
      if (const std::string why = t.within(name + " of the first", first / place % 10, a, group, (drawn & (1 << (2 * p))) != 0);
          !why.empty())
        return why;
    if (b.lo < b.hi)
      if (const std::string why = t.within(name + " of the second", second / place % 10, b, group, (drawn & (2 << (2 * p))) != 0);
          !why.empty())
        return why;
  }
  return "";
}

// The question keeps `rule`, and its digits lie within its caption's row: "" or what is wrong.
std::string keepsDigitsDrawn(CaptionDraws& t, const std::string& unit, int caption, int first, int second, bool subtract,
                             const DigitRule& rule) {
  if (const std::string why = keepsOneOf(first, second, subtract, {rule}); !why.empty()) return why;
  const Place places[3] = {rule.ones, rule.tens, rule.hundreds};
  return placesWithinRow(t, unit, caption, first, second, places, rule.drawn);
}

// A caption that mixes `rules`: the question keeps one of them, and its digits lie within the
// ranges of the rules together.
std::string keepsOneOfDrawn(CaptionDraws& t, const std::string& unit, int caption, int first, int second, bool subtract,
                            const std::vector<DigitRule>& rules) {
  if (const std::string why = keepsOneOf(first, second, subtract, rules); !why.empty()) return why;
  Place places[3] = {rules[0].ones, rules[0].tens, rules[0].hundreds};
  for (const DigitRule& r : rules) {
    const Place ps[3] = {r.ones, r.tens, r.hundreds};
    for (int p = 0; p < 3; ++p) {
      places[p].first = {std::min(places[p].first.lo, ps[p].first.lo), std::max(places[p].first.hi, ps[p].first.hi)};
      places[p].second = {std::min(places[p].second.lo, ps[p].second.lo), std::max(places[p].second.hi, ps[p].second.hi)};
    }
  }
  return placesWithinRow(t, unit, caption, first, second, places, 0);
}

// The written units' question functions over the entries of the random orders at a question's
// place: each digit reaches the ends of its caption's row, which a few runs draw too seldom where an
// end needs two entries at once (KA21 caption 1's second ones reach 8 only where the first's are 1
// and C is 7). KA22 and GEN22 draw a place from two of their seven orders (the ones from B and C,
// the tens from D and E, the hundreds from F and G): the pairs of B and C stand for each place's.
void holdDrawn(CaptionDraws& t, const std::string& unit, int caption, const std::string& why) {
  if (!why.empty()) t.faults.add(unit + " caption " + std::to_string(caption) + " from its question function: " + why);
}
void everyEntry(const std::function<void(int A, int B, int C)>& f) {
  for (int A = 1; A <= 9; ++A)
    for (int B = 1; B <= 9; ++B)
      for (int C = 1; C <= 9; ++C) f(A, B, C);
}
units::addsub::OrderEntries pairedEntries(int A, int B, int C) { return {A, B, C, B, C, B, C}; }

TEST_F(AddSubCaptions, Ka21SumsKeepTheirCaptionsPlaces) {
  for (int caption = 1; caption <= 8; ++caption)
    everyEntry([&](int A, int B, int C) {
      const units::ka21::Question q = units::ka21::pickQuestion(caption, A, B, C);
      holdDrawn(*this, "KA21", caption, keepsDigitsDrawn(*this, "KA21", caption, q.first(), q.second(), false, kKa21Rules[caption - 1]));
    });
  everyExercise("KA21", 16, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    if (a.answer > 1) return "";  // captions 7 and 8 check the sum with its numbers swapped
    const auto [A, B] = twoDigitForm(s);
    const DigitRule& rule = kKa21Rules[captionOf(exercise) - 1];
    return keepsDigitsDrawn(*this, "KA21", captionOf(exercise), A, B, false, rule);
  });
}

TEST_F(AddSubCaptions, Gen21DifferencesKeepTheirCaptionsPlaces) {
  for (int caption = 1; caption <= 8; ++caption)
    everyEntry([&](int A, int B, int C) {
      const units::gen21::Question q = units::gen21::pickQuestion(caption, A, B, C);
      holdDrawn(*this, "GEN21", caption,
                caption == 6 ? keepsOneOfDrawn(*this, "GEN21", 6, q.minuend(), q.subtrahend(), true, rulesOf(kGen21Rules, {4, 5}))
                             : keepsDigitsDrawn(*this, "GEN21", caption, q.minuend(), q.subtrahend(), true, kGen21Rules[caption - 1]));
    });
  everyExercise("GEN21", 16, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    if (a.answer > 1) return "";
    const auto [M, N] = twoDigitForm(s);
    const int caption = captionOf(exercise);
    if (caption == 6) return keepsOneOfDrawn(*this, "GEN21", 6, M, N, true, rulesOf(kGen21Rules, {4, 5}));
    const DigitRule& rule = kGen21Rules[caption - 1];
    return keepsDigitsDrawn(*this, "GEN21", caption, M, N, true, rule);
  });
}

// The timed runs of KA21 and GEN21 draw the kind of a caption for each question.
TEST_F(AddSubCaptions, Ka21AndGen21TimedRunsAskTheKindsOfTheCaptions) {
  for (const bool subtract : {false, true})
    for (int k = 0; k < 2; ++k) {
      const int questions = drawRun(subtract ? "GEN21" : "KA21", 33, 3 + 17 * k, [&](const Asked& a, const platform::Canvas& s) -> std::string {
        if (a.answer > 1) return "";
        const auto [A, B] = twoDigitForm(s);
        return subtract ? keepsOneOf(A, B, true, rulesOf(kGen21Rules, {1, 2, 3, 4, 5}))
                        : keepsOneOf(A, B, false, rulesOf(kKa21Rules, {1, 2, 3, 4, 5, 6}));
      }, true);
      EXPECT_EQ(questions, 99);
    }
  expectKept();
}

// KA22: two-digit sums (captions 1, 2) and three-digit ones (3 to 6) by caption; the challenges and
// the timed run draw among captions 3 to 6.
constexpr Place kKa22Hundreds = {{1, 7}, {1, 7}, {2, 8}};
const DigitRule kKa22Rules[6] = {
    {"two digits, no carry", kSecondOnes | kSecondTens, {{0, 8}, {1, 9}, {1, 9}}, {{1, 8}, {1, 8}, {2, 9}}},
    {"two digits, a carry from the ones", kFirstOnes | kSecondTens, {{1, 9}, {1, 9}, {10, 18}}, {{1, 7}, {1, 7}, {2, 8}}},
    {"three digits, no carry", kFirstOnes | kFirstTens | kFirstHundreds, {{1, 9}, {0, 8}, {1, 9}}, {{1, 9}, {0, 8}, {1, 9}}, kKa22Hundreds},
    {"three digits, a carry from the ones", kFirstOnes | kFirstTens | kFirstHundreds, {{1, 9}, {1, 9}, {10, 18}}, {{1, 8}, {0, 7}, {1, 8}}, kKa22Hundreds},
    {"three digits, a carry from the tens", kFirstOnes | kFirstTens | kFirstHundreds, {{1, 9}, {0, 8}, {1, 9}}, {{1, 9}, {1, 9}, {10, 18}}, kKa22Hundreds},
    {"three digits, carries from the ones and the tens", kFirstOnes | kFirstTens | kFirstHundreds, {{1, 9}, {1, 9}, {10, 18}}, {{1, 9}, {1, 9}, {10, 18}},
     kKa22Hundreds},
};

// GEN22: its rules W (no borrow), X (a borrow from the tens), Y (from the hundreds), Z (both);
// captions 1 to 3 take a two-digit subtrahend (X, Y, Z with no hundreds), 4 to 7 the four rules, 8
// and the timed run any of them.
constexpr Place kGen22W[3] = {{{1, 9}, {0, 8}, {1, 9}}, {{1, 9}, {0, 8}, {1, 9}}, {{2, 9}, {1, 8}, {1, 8}}};
const DigitRule kGen22Rules[7] = {
    {"X, two digits taken", kSecondOnes | kFirstTens | kFirstHundreds, {{0, 8}, {1, 9}, {-9, -1}}, {{2, 9}, {1, 9}, {0, 8}}, {{3, 9}, {0, 0}, {3, 9}}},
    {"Y, two digits taken", kFirstOnes | kSecondTens | kFirstHundreds, {{1, 9}, {0, 8}, {1, 9}}, {{1, 9}, {2, 9}, {-8, 0}}, {{4, 9}, {0, 0}, {4, 9}}},
    {"Z, two digits taken", kSecondOnes | kSecondTens | kFirstHundreds, {{0, 8}, {1, 9}, {-9, -1}}, {{1, 9}, {2, 9}, {-8, 0}}, {{4, 9}, {0, 0}, {4, 9}}},
    {"W", kFirstOnes | kFirstTens | kFirstHundreds, kGen22W[0], kGen22W[1], kGen22W[2]},
    {"X", kSecondOnes | kFirstTens | kFirstHundreds, {{0, 8}, {1, 9}, {-9, -1}}, {{2, 9}, {1, 9}, {0, 8}}, {{3, 9}, {1, 8}, {1, 8}}},
    {"Y", kFirstOnes | kSecondTens | kFirstHundreds, {{1, 9}, {0, 8}, {1, 9}}, {{1, 9}, {2, 9}, {-8, 0}}, {{4, 9}, {1, 7}, {2, 8}}},
    {"Z", kSecondOnes | kSecondTens | kFirstHundreds, {{0, 8}, {1, 9}, {-9, -1}}, {{1, 9}, {2, 9}, {-8, 0}}, {{4, 9}, {1, 7}, {2, 8}}},
};

// The numbers of a three-digit column form above the field (the exercises' at column 3, the
// grid's at 29).
std::pair<int, int> largeForm(const platform::Canvas& s) {
  const std::optional<Field> f = findCursor(s, {"＿", "_"});
  if (!f) return {-1, -1};
  const LargeFormView form = largeFormAbove(s, f->col, f->row);
  return {form.first, form.second};
}

TEST_F(AddSubCaptions, Ka22SumsKeepTheirCaptionsPlaces) {
  const std::vector<DigitRule> threeDigits = {kKa22Rules[2], kKa22Rules[3], kKa22Rules[4], kKa22Rules[5]};
  for (int caption = 1; caption <= 8; ++caption)
    everyEntry([&](int A, int B, int C) {
      // The challenges (7, 8) draw the rule of caption 3, 4, 5 or 6.
      for (int rule = caption <= 6 ? caption : 3; rule <= (caption <= 6 ? caption : 6); ++rule) {
        const units::ka22::Question q = units::ka22::pickQuestion(rule, pairedEntries(A, B, C));
        holdDrawn(*this, "KA22", caption,
                  caption >= 7 ? keepsOneOfDrawn(*this, "KA22", caption, q.first(), q.second(), false, threeDigits)
                               : keepsDigitsDrawn(*this, "KA22", caption, q.first(), q.second(), false, kKa22Rules[caption - 1]));
      }
    });
  everyExercise("KA22", 16, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    if (a.answer > 1) return "";
    const int caption = captionOf(exercise);
    const auto [A, B] = largeForm(s);
    if (caption >= 7)
      return keepsOneOfDrawn(*this, "KA22", caption, A, B, false, {kKa22Rules[2], kKa22Rules[3], kKa22Rules[4], kKa22Rules[5]});
    const DigitRule& rule = kKa22Rules[caption - 1];
    return keepsDigitsDrawn(*this, "KA22", caption, A, B, false, rule);
  });
}

TEST_F(AddSubCaptions, Gen22DifferencesKeepTheirCaptionsPlaces) {
  const std::vector<DigitRule> any = {kGen22Rules[3], kGen22Rules[4], kGen22Rules[5], kGen22Rules[6]};
  using units::gen22::Rule;
  for (int caption = 1; caption <= 8; ++caption)
    everyEntry([&](int A, int B, int C) {
      if (caption == 8) {  // the challenge draws any of the four rules
        for (const Rule rule : {Rule::W, Rule::X, Rule::Y, Rule::Z}) {
          const units::gen22::Question q = units::gen22::pickQuestion(rule, pairedEntries(A, B, C));
          holdDrawn(*this, "GEN22", 8, keepsOneOfDrawn(*this, "GEN22", 8, q.minuend(), q.subtrahend(), true, any));
        }
        return;
      }
      units::gen22::Question q = units::gen22::pickQuestion(units::gen22::ruleOfCaption(caption), pairedEntries(A, B, C));
      if (units::gen22::twoDigitSubtrahend(caption)) q.s100 = 0;
      holdDrawn(*this, "GEN22", caption,
                keepsDigitsDrawn(*this, "GEN22", caption, q.minuend(), q.subtrahend(), true, kGen22Rules[caption - 1]));
    });
  everyExercise("GEN22", 16, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    if (a.answer > 1) return "";
    const int caption = captionOf(exercise);
    const auto [M, N] = largeForm(s);
    if (caption == 8) return keepsOneOfDrawn(*this, "GEN22", 8, M, N, true, any);
    const DigitRule& rule = kGen22Rules[caption - 1];
    return keepsDigitsDrawn(*this, "GEN22", caption, M, N, true, rule);
  });
}

TEST_F(AddSubCaptions, Ka22AndGen22TimedRunsDrawAmongTheThreeDigitRules) {
  const std::vector<DigitRule> sums = {kKa22Rules[2], kKa22Rules[3], kKa22Rules[4], kKa22Rules[5]};
  const std::vector<DigitRule> differences = {kGen22Rules[3], kGen22Rules[4], kGen22Rules[5], kGen22Rules[6]};
  for (const bool subtract : {false, true})
    for (int k = 0; k < 2; ++k) {
      const int questions = drawRun(subtract ? "GEN22" : "KA22", 33, 9 + 5 * k, [&](const Asked& a, const platform::Canvas& s) -> std::string {
        if (a.answer > 1) return "";
        const auto [A, B] = largeForm(s);
        return keepsOneOf(A, B, subtract, subtract ? differences : sums);
      }, true);
      EXPECT_EQ(questions, 99);
    }
  expectKept();
}

// --- KAGEN3: four-digit written sums and differences, two-digit mental ones.

TEST_F(AddSubCaptions, Kagen3KeepsItsWrittenAndMentalRanges) {
  everyExercise("KAGEN3", 16, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    if (a.answer > 1) return "";  // a written question asks a digit a place
    const int caption = captionOf(exercise);
    const bool subtract = caption >= 5, mental = caption == 3 || caption == 7;
    const std::string kind = std::string(subtract ? "subtraction" : "addition") + (mental ? ", mental" : ", written");
    int first = 0, second = 0;
    if (mental) {
      const std::string line = s.textAt(3, 5, 16);
      const std::vector<int> n = numbersIn(line);
      if (n.size() != 2) return "no question read";
      if ((line.find("－") != std::string::npos) != subtract) return "the sign is not the caption's";
      first = n[0];
      second = n[1];
    } else {
      first = numberAt(s, 3, 3, 8);
      second = numberAt(s, 3, 5, 8);
      if ((s.textAt(1, 5, 2) == "－") != subtract) return "the sign is not the caption's";
    }
    // Both numbers four digits, or the first of two digits and the second up to 97; a difference
    // takes the larger first.
    const Range firstRange = mental ? Range{10, 99} : Range{1000, 9999};
    const Range secondRange = mental ? Range{10, 97} : Range{1000, 9999};
    if (subtract && first < second) return "the difference is below 0";
    if (!firstRange.has(first)) return outside("the first number", first, firstRange);
    if (!secondRange.has(second)) return outside("the second number", second, secondRange);
    for (const auto& [name, value] : {std::pair{"the first number", first}, std::pair{"the second number", second}})
      if (const std::string why = withinSpan("KAGEN3", caption, name, value); !why.empty()) return why;
    if (subtract) return "";
    const int lead = mental ? 10 : 1000;
    if (const std::string why = within("the first number's leading digit", first / lead, {1, 9}, "KAGEN3 " + kind);
        !why.empty())
      return why;
    return within("the second number's leading digit", second / lead, {1, 9}, "KAGEN3 " + kind);
  });
}

}  // namespace
}  // namespace sora::test
