// Every caption's questions, drawn many times through the units' real runs by a pupil who answers
// right at once, read off the screen as he reads them and held to what the caption asks: the range
// of its numbers at each level, the place or step it names, numbers that come only once in a run
// where the run draws them from one shuffle. The rules are written here as this test's own tables.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "support/caption_draws.h"
#include "units/numbers/large_number_readers.h"
#include "units/numbers/number_readers.h"

namespace sora::test {
namespace {

using namespace draws;

class NumbersCaptions : public CaptionDraws {
public:
  // What a run drew so far, by question: numbers that come once a run, the number before.
  std::set<long long> inRun;
  long long before = -1;
  // A new run begins at its first question.
  void atFirst(const Asked& a) {
    if (a.question == 1 && a.answer == 1) {
      inRun.clear();
      before = -1;
    }
  }
  // `value` not drawn before in this run.
  std::string once(const std::string& what, long long value) {
    return inRun.insert(value).second ? "" : what + " " + std::to_string(value) + " comes twice in a run";
  }
};

int asNumber(const std::string& text) { return int(rt::val(text)); }
std::string str(long long v) { return std::to_string(v); }

// The distinct digits of a number text: the digits that come more than once, or "".
std::string repeatedDigit(const std::string& digits) {
  std::set<char> seen;
  for (const char c : digits)
    if (!seen.insert(c).second) return std::string("the digit ") + c + " comes twice in " + digits;
  return "";
}

// --- SU10 and SU7: the number a question is built on, by caption and level.

// Levels 1 and 2 of captions 1 to 5 count up from 1 and down from 8; their levels 3 and 4 and every
// level of captions 6 to 8 take each number of 1..top once, in a random order.
std::string keepsCountingRule(const std::string& code, int exercise, int question, int a, int top, NumbersCaptions& t) {
  const int caption = captionOf(exercise), level = levelOf(exercise);
  if (caption <= 5 && level == 1) return a == question ? "" : "level 1 asks " + str(a) + " at question " + str(question);
  if (caption <= 5 && level == 2)
    return a == 9 - question ? "" : "level 2 asks " + str(a) + " at question " + str(question);
  if (const std::string why = t.within("the number", a, {1, top}, code + " caption " + str(caption)); !why.empty()) return why;
  return t.once("the number", a);
}

// The number of a question of SU10 or SU7 as the screen shows it: the prompt's number (captions 1,
// 2, 5 to 7), the pictures counted (3, 4), the pictures and the target (8).
struct CountingQuestion {
  int a = 0, target = 0;
};
std::optional<CountingQuestion> countingQuestion(const platform::Canvas& s, int caption) {
  int pictures = 0;
  while (pictures < 10 && anyIconAt(s, 30 + 48 * (pictures + 1), 150)) ++pictures;
  const std::vector<int> prompt = numbersIn(s.textAt(8, 2, 16));
  if (caption == 3 || caption == 4) return CountingQuestion{pictures, pictures};
  if (prompt.empty()) return std::nullopt;
  if (caption == 8) return CountingQuestion{pictures, prompt[0]};
  return CountingQuestion{prompt[0], prompt[0]};
}

void countingUnit(NumbersCaptions& t, const std::string& code, int top) {
  t.everyExercise(code, 20, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    t.atFirst(a);
    const int caption = captionOf(exercise);
    const auto q = countingQuestion(s, caption);
    if (!q) return "no question read";
    if (str(q->target) != a.right) return "the number shown is not the answer " + a.right;
    if (caption == 8) {
      // The target lies one to three from the pictures: above them up to 5, below them from 6.
      const int d = q->a % 3 + 1;
      if (q->target != q->a + (q->a > 5 ? -d : d)) return "the target " + str(q->target) + " for " + str(q->a);
    }
    return keepsCountingRule(code, exercise, a.question, q->a, top, t);
  });
}

TEST_F(NumbersCaptions, Su10AsksEachCaptionsNumbersUpToTen) { countingUnit(*this, "SU10", 10); }
TEST_F(NumbersCaptions, Su7AsksEachCaptionsNumbersUpToSeven) { countingUnit(*this, "SU7", 7); }

// --- IKUTU1: the whole of each caption and a part of it.

// The whole, by caption (the figure captions 1 to 4 and the number captions 5 to 8 alike).
constexpr Range kIkutuWholes[4] = {{5, 5}, {3, 6}, {6, 9}, {10, 10}};

TEST_F(NumbersCaptions, Ikutu1SplitsTheWholesOfItsCaptionIntoTwoPartsOfOneAtLeast) {
  // The largest part of a whole drawn from four (captions 2, 3, 6, 7) comes about one question in
  // forty-five: more draws there.
  const auto questions = [](int exercise) { return (captionOf(exercise) - 1) % 4 == 1 || (captionOf(exercise) - 1) % 4 == 2 ? 80 : 20; };
  everyExercise("IKUTU1", questions, [&](int exercise, const Asked&, const platform::Canvas& s) -> std::string {
    const int caption = captionOf(exercise), level = levelOf(exercise);
    const bool figure = caption <= 4;
    const std::vector<int> n = numbersIn(s.textAt(6, 2, figure ? 11 : 16));
    if (n.size() < 2) return "no split read";
    const int whole = n[0], part = n[1];
    const Range wholes = kIkutuWholes[(caption - 1) % 4];
    const std::string group = "IKUTU1 caption " + str(caption);
    if (const std::string why = within("the whole", whole, wholes, group); !why.empty()) return why;
    // The given part: ORDER_C(q) MOD the whole, 1 where that is 0; its ends are the row's, over
    // every whole of the caption.
    if (const std::string why = within("the given part", part, {1, whole - 1}, group, false); !why.empty()) return why;
    if (figure) return "";
    // The number captions ask the right part at levels 1 and 2, the left at level 3, either at 4.
    const std::optional<Field> f = findCursor(s);
    if (!f) return "no field";
    const bool left = f->col == 13;
    if ((level <= 2 && left) || (level == 3 && !left)) return "level " + str(level) + " asks the other part";
    return "";
  });
}

// --- BAN1: places in a row or column of ten, each once a run; six numbers in a row to complete.

TEST_F(NumbersCaptions, Ban1AsksEachPlaceOnceARunAndRowsOfSixFromOneToNine) {
  everyExercise("BAN1", 20, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    atFirst(a);
    const int caption = captionOf(exercise);
    if (caption <= 6) {
      const int place = asNumber(a.right);
      if (const std::string why = within("the place", place, {1, 10}, "BAN1 caption " + str(caption)); !why.empty()) return why;
      return once("the place", place);
    }
    const std::optional<Field> f = findCursor(s);
    if (!f) return "no field";
    const int missing = (f->col - 2) / 5;
    std::vector<int> row;
    for (int i = 1; i <= 6; ++i) {
      const std::vector<int> n = numbersIn(s.textAt(5 * i + 1, 4, 3));
      if (i == missing) {
        row.push_back(asNumber(a.right));
      } else {
        if (n.size() != 1) return "no number in box " + str(i);
        row.push_back(n[0]);
      }
    }
    const int step = caption == 7 ? 1 : -1;
    for (size_t i = 1; i < row.size(); ++i)
      if (row[i] != row[i - 1] + step) return "the six do not count " + std::string(step > 0 ? "up" : "down");
    if (const std::string why = within("the box left empty", missing, {1, 6}, "BAN1 caption " + str(caption)); !why.empty())
      return why;
    // Counting up from 1 to 4, or down from 9 to 6.
    return within("the first", row[0], caption == 7 ? Range{1, 4} : Range{6, 9}, "BAN1 caption " + str(caption));
  });
}

// --- SU100: numbers to a hundred.

// The tens of captions 1 to 4 by caption and level: none at exercise 1, else 1 up to the level's
// top, each once in the run's first questions up to that top (later questions take them again in
// the same order). The ones are 1 to 9.
constexpr int kSu100TopTens[4][4] = {{0, 5, 5, 5}, {5, 7, 9, 9}, {5, 5, 9, 9}, {5, 5, 9, 9}};
// Caption 6's step by level; caption 7's smallest lies above 40, 50, 60, 70 by level.
constexpr int kSu100Steps[4] = {1, -1, 2, -2};
constexpr int kSu100Bases[4] = {40, 50, 60, 70};

class Su100Captions : public NumbersCaptions {
public:
  std::map<int, int> tensAt;  // of the run's questions
  std::string tensAndOnes(int exercise, int question, int v) {
    const int top = kSu100TopTens[captionOf(exercise) - 1][levelOf(exercise) - 1];
    const int tens = v / 10, ones = v % 10;
    if (ones < 1) return "the number " + str(v) + " has no ones";
    const std::string group = "SU100 caption " + str(captionOf(exercise));
    if (const std::string why = within("the tens", tens, {top == 0 ? 0 : 1, top}, group + " level " + str(levelOf(exercise)));
        !why.empty())
      return why;
    if (const std::string why = within("the ones", ones, {1, 9}, group); !why.empty()) return why;
    tensAt[question] = tens;
    if (top > 0 && question > top && tensAt.contains(question - top) && tensAt[question - top] != tens)
      return "question " + str(question) + " does not take the tens of question " + str(question - top);
    if (top > 0 && question <= top)
      for (const auto& [q, t] : tensAt)
        if (q < question && t == tens) return "the tens " + str(tens) + " come twice in the run's first " + str(top);
    return "";
  }
};

TEST_F(Su100Captions, Su100AsksTheNumbersTheSequencesAndTheLinesOfItsCaptions) {
  // Exercise 6's tens of 1 to 7: four draws of each to hold them to their ends.
  const auto questions = [](int exercise) { return exercise == 6 ? 28 : 20; };
  everyExercise("SU100", questions, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    if (a.question == 1 && a.answer == 1) tensAt.clear();
    const int caption = captionOf(exercise), level = levelOf(exercise);
    switch (caption) {
      case 1:
      case 2: return tensAndOnes(exercise, a.question, asNumber(a.right));
      case 3: {
        // Its tens, its ones, then the number itself.
        if (a.answer != 3) return "";
        return tensAndOnes(exercise, a.question, asNumber(a.right));
      }
      case 4: {
        if (a.answer != 1) return "";
        const std::vector<int> n = numbersIn(s.textAt(0, 2, 8));
        if (n.empty()) return "no number read";
        return tensAndOnes(exercise, a.question, n[0]);
      }
      case 5: {
        if (a.answer != 1) return "";
        const std::vector<int> digit = numbersIn(s.textAt(2, 4, 3));
        if (digit.size() != 1) return "no digit read";
        return within("the digit", digit[0], {1, 9}, "SU100 caption 5");
      }
      case 6: {
        const std::optional<Field> f = findCursor(s);
        std::vector<int> terms;
        int gap = -1;
        for (int k = 0; k <= 5; ++k) {
          // A term past 99 overflows its field of two: "%101".
          const std::vector<int> n = numbersIn(s.textAt(4 + 6 * k, 5, 5));
          if (n.empty()) {
            gap = k;
            terms.push_back(asNumber(a.right));
          } else {
            terms.push_back(n[0]);
          }
        }
        if (!f || gap < 0) return "no gap read";
        for (int k = 1; k <= 5; ++k)
          if (terms[size_t(k)] - terms[size_t(k - 1)] != kSu100Steps[level - 1])
            return "the terms do not step by " + str(kSu100Steps[level - 1]);
        if (const std::string why = within("the gap", gap, {1, 5}, "SU100 caption 6"); !why.empty()) return why;
        // The first term lies INT(80r) + 10 above the question's number, r the first draw after the
        // generator is restarted from the question's tens: 37 to 87 over the tens of the table.
        return within("the first term less the question number", terms[0] - a.question, {37, 87}, "SU100 caption 6");
      }
      case 7: {
        if (a.answer != 1) return "";
        const std::vector<int> n = numbersIn(s.textAt(10, 2, 30));
        if (n.size() != 3) return "no three numbers read";
        std::vector<int> sorted = n;
        std::sort(sorted.begin(), sorted.end());
        // Each lies above the one before by an order's element, 1 to 10.
        if (const std::string why = within("the middle less the smallest", sorted[1] - sorted[0], {1, 10}, "SU100 caption 7");
            !why.empty())
          return why;
        if (const std::string why = within("the largest less the middle", sorted[2] - sorted[1], {1, 10}, "SU100 caption 7");
            !why.empty())
          return why;
        // Shown largest, smallest, middle: never.
        if (n[0] == sorted[2] && n[1] == sorted[0]) return "the numbers are shown in the order 3 1 2";
        return within("the smallest above the level's base", sorted[0] - kSu100Bases[level - 1], {1, 10}, "SU100 caption 7");
      }
      default: {
        // The number marked on the line: asked at level 1, one more or one less asked at 2 to 4.
        const int right = asNumber(a.right);
        int X = right;
        if (level > 1) {
          const std::string line = s.textAt(2, 2, 38);
          const bool more = line.find("おおきい") != std::string::npos;
          if (!more && line.find("ちいさい") == std::string::npos) return "no question read";
          X = more ? right - 1 : right + 1;
          if (level <= 3) {
            const std::vector<int> n = numbersIn(line);
            if (n.empty() || n[0] != X) return "the number shown is not the one marked";
          }
        }
        const Range marked = level == 1 ? Range{11, 90} : Range{10, 89};
        return within("the number marked", X, marked, level == 1 ? "SU100 caption 8 level 1" : "SU100 caption 8 level 2, 3, 4");
      }
    }
  });
}

// --- GAISU4: approximate numbers.

// The place names and the unit each stands for.
const std::pair<std::string, int> kPlaceNames[] = {{"十", 10}, {"百", 100}, {"千", 1000}, {"万", 10000}};
int placeUnit(const std::string& name) {
  for (const auto& [word, unit] : kPlaceNames)
    if (name == word) return unit;
  return 0;
}
// A number whose digits never repeat and whose first is 1 to 9 (a 9 stands only first): `digits`
// long.
std::string keepsDigitString(long long number, size_t digits) {
  const std::string text = str(number);
  if (text.size() != digits) return "the number " + text + " is not of " + str(long(digits)) + " digits";
  if (const std::string why = repeatedDigit(text); !why.empty()) return why;
  if (text.find('9', 1) != std::string::npos) return "a 9 stands after the first digit of " + text;
  return "";
}
// Two amounts of the estimates: a leading digit each, then k digits of one shuffle, none twice.
std::string keepsAmounts(long long A, long long B, int k) {
  const std::string a = str(A), b = str(B);
  if (int(a.size()) != k + 1 || int(b.size()) != k + 1)
    return "the amounts " + a + " and " + b + " are not of " + str(k + 1) + " digits";
  return repeatedDigit(a.substr(1) + b.substr(1));
}

TEST_F(NumbersCaptions, Gaisu4RoundsNumbersOfItsCaptionsDigitsAtItsPlaces) {
  std::string runUnit;  // caption 4 keeps the unit of its first question for the run
  // Caption 3's ends (1000, 10000) come one question in fifteen to twenty of levels 3 and 4: more
  // draws there.
  const auto questions = [](int exercise) { return captionOf(exercise) == 3 ? 80 : 24; };
  everyExercise("GAISU4", questions, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    if (a.answer != 1) return "";
    const int caption = captionOf(exercise), level = levelOf(exercise);
    switch (caption) {
      case 1:
      case 2:
      case 5:
      case 6: {
        const std::string name = s.textAt(3, 1, 2);
        if (placeUnit(name) == 0) return "no place named";
        const long long N = numberAt(s, 3, 3, 12);
        if (const std::string why = keepsDigitString(N, 6); !why.empty()) return why;
        const std::string group = "GAISU4 caption " + str(caption);
        if (const std::string why = within("the first digit", str(N)[0] - '0', {1, 9}, group); !why.empty()) return why;
        return within("the place", int(std::log10(placeUnit(name))), {1, 4}, group);
      }
      case 3: {
        // The rounded number, to the hundred at levels 1 and 2 (the tens decide), to the thousand
        // at 3 and 4.
        const std::string name = s.textAt(8, 1, 2);
        const std::vector<int> n = numbersIn(s.textAt(6, 2, 8));
        if (n.empty()) return "no number read";
        const int U = level <= 2 ? 100 : 1000;
        if (name != (level <= 2 ? "十" : "百")) return "the place " + name + " at level " + str(level);
        if (n[0] % U != 0) return "the rounded number " + str(n[0]);
        return within("the rounded number", n[0], {1000, level <= 2 ? 9900 : 10000}, "GAISU4 caption 3 level " + str(level));
      }
      case 4: {
        const std::string name = s.textAt(3, 1, 2);
        const int U = placeUnit(name);
        if (U == 0) return "no place named";
        if (a.question == 1) {
          runUnit = name;
          if (const std::string why = within("the place", int(std::log10(U)), {1, 4}, "GAISU4 caption 4"); !why.empty())
            return why;
        }
        if (name != runUnit) return "the place changes within the run";
        const std::vector<int> n = numbersIn(s.textAt(0, 1 + 2 * a.question, 12));
        if (n.empty()) return "no number read";
        if (const std::string why = within("the first digit", str(n[0])[0] - '0', {1, 9}, "GAISU4 caption 4"); !why.empty())
          return why;
        return keepsDigitString(n[0], size_t(std::log10(U)) + 2);
      }
      default: {
        const std::string row = s.rowText(2);
        const size_t about = row.find("約");
        if (about == std::string::npos) return "no question read";
        const int U = placeUnit(row.substr(about + std::string("約").size(), 3));
        if (U == 0) return "no place named";
        const std::vector<int> n = numbersIn(s.textAt(1, 2, 20));
        if (n.size() < 2) return "no amounts read";
        const int k = int(std::log10(U));
        const int leadA = int(str(n[0])[0] - '0'), leadB = int(str(n[1])[0] - '0');
        const std::string group = "GAISU4 caption " + str(caption);
        if (const std::string why = within("the place", k, {1, 4}, group); !why.empty()) return why;
        // (ORDER_B(q) MOD 8) + 1 and (ORDER_A(q) MOD 8) + 1 in caption 7; MOD 9 in caption 8, the
        // first moved 3 away where the two lie closer than 2.
        const Range leads = caption == 7 ? Range{1, 8} : Range{1, 9};
        if (const std::string why = within("the first leading digit", leadA, leads, group); !why.empty()) return why;
        if (const std::string why = within("the second leading digit", leadB, leads, group); !why.empty()) return why;
        if (caption == 8 && std::abs(leadA - leadB) < 2)
          return "the leading digits " + str(leadA) + " and " + str(leadB) + " lie closer than 2";
        return keepsAmounts(n[0], n[1], k);
      }
    }
  });
}

// --- SU1000 and SU10000: numbers to a thousand and to ten thousand.

// What one of the two units asks, caption by caption.
struct PlacesUnit {
  const char* code;
  Range counted[4];          // caption 1's number by level
  Range placeValue;          // caption 2's (and SU1000's caption 3's) number
  Range kanji;               // the number written in kanji
  int kanjiCol, kanjiRow;
  int sequenceCol, sequenceCells;  // the members of the sequences: at (col + 6i, 5)
  Range sequenceStart[4];    // by level (caption 4 of SU10000 and SU1000's caption 5)
  int sequenceSteps[2][4];   // by caption (SU10000: 4 and 5; SU1000: 5 only) and level
  int sequenceCaption;       // the first caption of sequences
  bool sequenceBothWays;     // a sequence may count down (SU10000)
  Range least;               // the least of the three to compare
  int gap;                   // and how far the next lies from it at most
  Range lineValue[2];        // the value read off the line: in steps of 10 times the zoom's unit, or of the unit
  int lineUnit;              // SU1000: tens and ones; SU10000: hundreds and tens
};

const PlacesUnit kSu1000 = {"SU1000",
                            {{1, 9}, {1, 99}, {1, 999}, {1, 999}},
                            {100, 999},
                            {100, 999},
                            7,
                            2,
                            4,
                            3,
                            {{100, 490}, {100, 890}, {100, 890}, {100, 890}},
                            {{100, 10, 1, -5}, {0, 0, 0, 0}},
                            5,
                            false,
                            {100, 599},
                            200,
                            {{100, 890}, {100, 899}},
                            1};
const PlacesUnit kSu10000 = {"SU10000",
                             {{11, 99}, {100, 998}, {1000, 6998}, {1000, 6998}},
                             {1000, 5999},
                             {1000, 5999},
                             20,
                             1,
                             3,
                             4,
                             {{3000, 7490}, {3000, 7490}, {3000, 7490}, {3000, 7490}},
                             {{500, 100, 100, 50}, {10, 10, 5, 1}},
                             4,
                             true,
                             {1000, 5999},
                             2000,
                             {{1000, 8900}, {1000, 8990}},
                             10};

// The number line captions: at level 1 of caption 7 a value in tens (SU1000) or hundreds, at level
// 2 one in ones or tens; levels 3 and 4 of caption 7 and every level of caption 8 step 100 or 10
// from a start drawn the same way, shown (8's levels 3 and 4: hidden).
std::string keepsLineRule(NumbersCaptions& t, const PlacesUnit& u, int caption, int level, int right,
                          const platform::Canvas& s) {
  const int kind = caption == 7 ? level : (level - 1) % 2 + 3;  // 1, 2 read a value; 3, 4 step
  const bool fine = kind % 2 == 0;
  const int unit = u.lineUnit * (fine ? 1 : 10);
  int value = right;
  if (kind >= 3) {
    const std::string line = s.textAt(4, 2, 36);
    const bool up = line.find("大きい") != std::string::npos;
    if (!up && line.find("小さい") == std::string::npos) return "no step read";
    const std::vector<int> n = numbersIn(line);
    const int step = fine ? 10 : 100;
    if (n.empty() || n.back() != step) return "the step is not " + str(step);
    value = up ? right - step : right + step;
    if (n.size() == 2 && n[0] != value) return "the start shown is not the start stepped from";
    if (n.size() == 2 && caption == 8 && level >= 3) return "the start is shown";
  }
  const Range r = u.lineValue[fine ? 1 : 0];
  if (value % unit != 0) return "the value " + str(value) + " is not in steps of " + str(unit);
  // In steps of a large tick of the zoom (the coarse value) or of a small one (the fine value).
  return t.within(fine ? "the fine value" : "the coarse value", value / unit, {r.lo / unit, r.hi / unit},
                  std::string(u.code) + " caption " + str(caption) + " level " + str(level));
}

void placesUnit(NumbersCaptions& t, const PlacesUnit& u) {
  // The sequences' first members and the lines' coarse values come one draw in 80 at each end:
  // more draws there (where they are not rare).
  const bool su1000 = std::string(u.code) == "SU1000";
  const auto questions = [su1000](int exercise) {
    const int caption = captionOf(exercise);
    if (caption >= 7 && levelOf(exercise) % 2 == 1) return 240;
    return su1000 && caption == 5 ? 120 : 40;
  };
  t.everyExercise(u.code, questions, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    t.atFirst(a);
    const int caption = captionOf(exercise), level = levelOf(exercise);
    const int right = asNumber(a.right);
    const std::string code = u.code;
    const bool su1000 = code == "SU1000";
    if (caption == 1) {
      // Never the number of the question before.
      if (right == t.before) return "the number " + str(right) + " comes twice in a row";
      t.before = right;
      return t.within("the number", right, u.counted[level - 1], code + " caption 1 level " + str(level));
    }
    if (caption == 2 || (su1000 && caption == 3)) {
      // The first step asks the highest place's digit.
      if (a.answer != 1) return "";
      const int top = u.placeValue.lo;
      if (su1000 && caption == 3) {
        const std::vector<int> n = numbersIn(s.textAt(1, 1, 6));
        if (n.empty() || n[0] / top != right) return "the number shown is not the one asked";
        return t.within("the number", n[0], u.placeValue, code + " caption 3");
      }
      return t.within("the highest digit", right, {u.placeValue.lo / top, u.placeValue.hi / top}, code + " caption 2");
    }
    if ((su1000 && caption == 4) || (!su1000 && caption == 3)) {
      const std::string text = s.textAt(u.kanjiCol, u.kanjiRow, 20);
      const int n = readKanji(text.substr(0, text.find("を")));
      if (n != right) return "the kanji " + text + " do not read " + a.right;
      return t.within("the number", n, u.kanji, code + " caption " + str(caption));
    }
    if (caption == u.sequenceCaption || (!su1000 && caption == 5)) {
      const std::optional<Field> f = findCursor(s);
      if (!f) return "no field";
      const int hidden = (f->col - u.sequenceCol) / 6;
      std::vector<std::optional<int>> members;
      for (int i = 0; i <= 5; ++i) {
        if (i == hidden) {
          members.push_back(right);
          continue;
        }
        const std::vector<int> n = numbersIn(s.textAt(u.sequenceCol + 6 * i, 5, u.sequenceCells));
        if (n.size() != 1) return "no member " + str(i) + " read";
        members.push_back(n[0]);
      }
      const int step = u.sequenceSteps[caption - u.sequenceCaption][level - 1];
      const int d = *members[1] - *members[0];
      if (d != step && !(u.sequenceBothWays && d == -step)) return "the members step by " + str(d) + ", not " + str(step);
      for (size_t i = 1; i < members.size(); ++i)
        if (*members[i] - *members[i - 1] != d) return "the members do not step evenly";
      if (*members[0] % 10 != 0) return "the first member " + str(*members[0]) + " is not in tens";
      if (const std::string why = t.within("the member hidden", hidden, {1, 5}, code + " caption " + str(caption)); !why.empty())
        return why;
      const Range start = u.sequenceStart[level - 1];
      return t.within("the first member in tens", *members[0] / 10, {start.lo / 10, start.hi / 10},
                      code + " caption " + str(caption) + " level " + str(level));
    }
    if (caption == 6) {
      if (a.answer != 1) return "";
      const std::vector<int> n = numbersIn(s.textAt(10, 2, 30));
      if (n.size() != 3) return "no three numbers read";
      std::vector<int> sorted = n;
      std::sort(sorted.begin(), sorted.end());
      if (sorted[0] == sorted[1] || sorted[1] == sorted[2]) return "two numbers are equal";
      // b = a + INT(RND x gap) + 1, c = b + INT(RND x gap) + 1.
      if (const std::string why = t.within("the middle less the least", sorted[1] - sorted[0], {1, u.gap}, code + " caption 6");
          !why.empty())
        return why;
      if (const std::string why = t.within("the largest less the middle", sorted[2] - sorted[1], {1, u.gap}, code + " caption 6");
          !why.empty())
        return why;
      if (sorted[2] > (su1000 ? 999 : 9999)) return "the largest " + str(sorted[2]);
      return t.within("the least", sorted[0], u.least, code + " caption 6");
    }
    return keepsLineRule(t, u, caption, level, right, s);
  });
}

TEST_F(NumbersCaptions, Su1000AsksTheNumbersAndStepsOfItsCaptions) { placesUnit(*this, kSu1000); }
TEST_F(NumbersCaptions, Su10000AsksTheNumbersAndStepsOfItsCaptions) { placesUnit(*this, kSu10000); }

// --- SU3 and SU4: large numbers.

struct LargeUnit {
  const char* code;
  bool su4;
  int digits;          // of the shuffled digit string the number takes: 9 (then seven zeros) or 8
  int places;          // the number's places: 16 or 8
  Range kanjiPlaces;   // of the number written in kanji
  Range powerOfTen;    // caption 4's multiplier or divisor, 10 to the power
  Range tenfold[2];    // caption 8's, at levels 1 and 2 and at 3 and 4
};
const LargeUnit kSu4 = {"SU4", true, 9, 16, {8, 16}, {1, 4}, {{1, 4}, {1, 2}}};
const LargeUnit kSu3 = {"SU3", false, 8, 8, {5, 8}, {1, 3}, {{1, 3}, {1, 4}}};

int powerOf(long long p) {
  int k = 0;
  for (; p >= 10 && p % 10 == 0; p /= 10) ++k;
  return p == 1 ? k : -1;
}
long long leadingNumber(const std::string& text) {
  std::string digits;
  for (const char c : rt::toHalfWidth(text)) {
    if (c >= '0' && c <= '9') digits += c;
    else if (!digits.empty()) break;
  }
  return digits.empty() ? -1 : std::stoll(digits);
}
// A digit string's number: `digits` digits that never repeat, the first not 0, then zeros.
std::string keepsShuffledNumber(const std::string& number, int digits, int places) {
  if (int(number.size()) != places) return "the number " + number + " has not " + str(places) + " places";
  if (number[0] == '0') return "the number " + number + " begins with 0";
  if (const std::string why = repeatedDigit(number.substr(0, size_t(std::min(digits, places)))); !why.empty()) return why;
  if (number.find_first_not_of('0', size_t(digits)) != std::string::npos && places > digits)
    return "the number " + number + " has digits after its first " + str(digits);
  return "";
}
bool productOfTwoDigits(int v) {
  for (int a = 1; a <= 9; ++a)
    if (v % a == 0 && v / a <= 9) return true;
  return false;
}

void largeUnit(NumbersCaptions& t, const LargeUnit& u) {
  const std::string code = u.code;
  // The amounts of captions 5 to 7 take their ends from one product of two digits each: more
  // draws there.
  const auto questions = [](int exercise) { return captionOf(exercise) >= 5 && captionOf(exercise) <= 7 ? 40 : 16; };
  t.everyExercise(code, questions, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    if (a.answer != 1) return "";
    const int caption = captionOf(exercise), level = levelOf(exercise);
    switch (caption) {
      case 1: {
        const std::string number = u.su4 ? digitsAt(s, 1, 4, 32) : digitsAt(s, 1, 3, 16);
        if (const std::string why = keepsShuffledNumber(number, u.digits, u.places); !why.empty()) return why;
        if (const std::string why = t.within("the first digit", number[0] - '0', {1, 9}, code + " caption 1"); !why.empty())
          return why;
        // The place named: its word, then the group's: the first group (兆, 万) or the next.
        const std::string q = u.su4 ? s.textAt(1, 6, 18) : s.textAt(18, 3, 18);
        static const std::string kWords[] = {"千", "百", "十", "一"};
        int word = -1;
        for (int i = 0; i < 4; ++i)
          if (q.compare(0, kWords[i].size(), kWords[i]) == 0) word = i;
        if (word < 0) return "no place named";
        const bool first = q.substr(3, 3) == (u.su4 ? "兆" : "万");
        const int p = (first ? 0 : 4) + word + 1;
        if (a.right != std::string(1, number[size_t(p - 1)])) return "the digit asked is not the place's";
        return t.within("the place", p, {1, 8}, code + " caption 1");
      }
      case 2: {
        const std::string number = digitsAt(s, 1, 4, u.su4 ? 32 : 16);
        if (const std::string why = keepsShuffledNumber(number, u.digits, u.places); !why.empty()) return why;
        return t.within("the first digit", number[0] - '0', {1, 9}, code + " caption 2");
      }
      case 3: {
        const std::string row = u.su4 ? s.textAt(1, 2, 39) : s.textAt(0, 1, 40);
        const std::string number = readLargeKanji(row.substr(0, row.find(u.su4 ? " " : "を")));
        if (number != a.right) return "the kanji do not read " + a.right;
        const Range places = u.kanjiPlaces;
        if (const std::string why = t.within("the places", int(number.size()), places, code + " caption 3"); !why.empty())
          return why;
        if (const std::string why = t.within("the first digit", number[0] - '0', {1, 9}, code + " caption 3"); !why.empty())
          return why;
        // SU4's from a digit string cut short; SU3's any number of its places.
        return u.su4 ? keepsShuffledNumber(number, u.digits, int(number.size())) : "";
      }
      case 4: {
        const std::string q = rt::toHalfWidth(u.su4 ? s.textAt(1, 2, 39) : s.textAt(1, 3, 39));
        const std::vector<int> n = numbersIn(q);
        if (n.size() != 2) return "no question read";
        if (q.find("倍") == std::string::npos && q.find("でわると") == std::string::npos) return "no operation read";
        if (const std::string why = t.within("the amount", n[0], {1, 9}, code + " caption 4"); !why.empty()) return why;
        return t.within("the power of ten", powerOf(n[1]), u.powerOfTen, code + " caption 4");
      }
      case 5: {
        const std::vector<int> scale = numbersIn(s.textAt(7, 5, 30));
        const int k = scale.empty() ? -1 : powerOf(scale.back());
        if (const std::string why = t.within("the power of ten", k, {1, 2}, code + " caption 5"); !why.empty()) return why;
        const long long right = leadingNumber(a.right);
        const long long unit = k == 1 ? 10 : 100;
        if (right % unit != 0) return "the answer " + a.right + " is not in steps of the scale";
        return t.within("the bar's units", int(right / unit), {2, 38}, code + " caption 5");
      }
      case 6: {
        const std::vector<int> scale = numbersIn(s.textAt(2, 8, 20));
        const int k = scale.empty() ? -1 : powerOf(scale.back());
        if (const std::string why = t.within("the power of ten", k, {1, 2}, code + " caption 6"); !why.empty()) return why;
        const long long unit = k == 1 ? 10 : 100;
        int hidden = -1;
        std::vector<long long> amounts;
        for (int i = 0; i <= 8; ++i) {
          const std::string row = s.textAt(10 + 2 * i, i + 1, 14);
          if (row.find('[') != std::string::npos) hidden = i;
          else if (row.find("→") != std::string::npos) amounts.push_back(leadingNumber(row));
        }
        if (hidden < 1 || amounts.empty()) return "no staircase read";
        if (amounts[0] % unit != 0) return "the first amount is not in steps of the scale";
        if (const std::string why = t.within("the row left blank", hidden, {1, 7}, code + " caption 6"); !why.empty()) return why;
        const Range first = level <= 2 ? Range{2, 30} : Range{12, 40};
        return t.within("the first amount's units", int(amounts[0] / unit), first, code + " caption 6 level " + (level <= 2 ? "1, 2" : "3, 4"));
      }
      case 7: {
        long long scale = 1;
        if (!u.su4) {
          const std::vector<int> n = numbersIn(s.textAt(10, 7, 20));
          if (n.empty()) return "no scale read";
          // SU3's scale 10^k, k = C MOD 4 + 1.
          if (const std::string why = t.within("the power of ten", powerOf(n.back()), {1, 4}, code + " caption 7"); !why.empty())
            return why;
          scale = n.back();
        }
        const long long v = leadingNumber(s.textAt(6, 2, 12)), w = leadingNumber(s.textAt(20, 2, 12));
        if (v % scale != 0 || w % scale != 0) return "the amounts are not in steps of the scale";
        if (std::llabs(w - v) > 9 * scale) return "the amounts lie further apart than nine steps";
        return t.within("the left amount's steps", int(v / scale), {12, 40}, code + " caption 7");
      }
      default: {
        const std::vector<int> n = numbersIn(rt::toHalfWidth(s.textAt(level <= 2 ? 8 : 2, 2, 30)));
        if (n.size() != 2) return "no question read";
        const int v = level <= 2 ? n[0] : n[0] / 100;
        if (level > 2 && n[0] % 100 != 0) return "the amount is not in hundreds";
        if (!productOfTwoDigits(v)) return "the amount " + str(v) + " is no product of two digits";
        return t.within("the power of ten", powerOf(n[1]), u.tenfold[level <= 2 ? 0 : 1],
                        code + " caption 8 level " + (level <= 2 ? "1, 2" : "3, 4"));
      }
    }
  });
}

TEST_F(NumbersCaptions, Su4AsksItsCaptionsLargeNumbers) { largeUnit(*this, kSu4); }
TEST_F(NumbersCaptions, Su3AsksItsCaptionsLargeNumbers) { largeUnit(*this, kSu3); }

}  // namespace
}  // namespace sora::test
