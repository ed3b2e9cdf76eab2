// Every caption's questions, drawn many times through the units' real runs by a pupil who answers
// right at once, read off the screen as he reads them and held to what the caption asks: the ranges
// of the numerators, denominators and whole parts of its fractions, like or unlike denominators, a
// difference that stays above 0, the sizes of the numbers a fraction is taken of. The rules are
// written here as this test's own tables.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "support/caption_draws.h"
#include "units/fractions/Bunjyo6.h"

namespace sora::test {
namespace {

using namespace draws;

std::string str(long long v) { return std::to_string(v); }
std::string fraction(int n, int d) { return str(n) + "/" + str(d); }

// The whole numbers in n cells from (col, row) (full or half width).
std::vector<int> numbers(const platform::Canvas& s, int col, int row, int n) { return numbersIn(s.textAt(col, row, n)); }
class FractionCaptions : public CaptionDraws {
public:
  // The clicks heard since the last look: at the first answer of a question after the run's first,
  // those that drew its picture (the pupil answers right at once, so no key he presses clicks). To be
  // called at every look, so that each count starts where the last ended.
  int clicksSeen_ = 0;
  int clicksSince() {
    const int now = int(std::count_if(w.host.sounds.begin(), w.host.sounds.end(),
                                      [](const platform::fake::FakeHost::SoundCall& c) { return c.lengthMs == kClickMs; }));
    const int n = now - clicksSeen_;
    clicksSeen_ = now;
    return n;
  }
  // A question after the run's first drew its picture with `expected` clicks.
  static std::string drawnWithClicks(const Asked& a, int clicks, int expected) {
    if (a.question < 2 || clicks == expected) return "";
    return "its picture drawn with " + str(clicks) + " clicks, not " + str(expected);
  }

  // A fraction n/d of a caption: d within `denominators` (its ends reached by the draws of `group`,
  // or of none where group is "": the draws reach them too rarely to be held to), n from 1 to d
  // less `shortOf` (proper: 1).
  std::string proper(const std::string& group, int n, int d, Range denominators, int shortOf = 1,
                     const std::string& name = "the denominator", bool endsDrawn = true) {
    if (const std::string why = within(name, d, denominators, group, endsDrawn && !group.empty()); !why.empty())
      return why;
    if (n < 1 || n > d - shortOf)
      return "the numerator of " + fraction(n, d) + " is not 1 to " + (shortOf == 1 ? "the denominator less 1" : "the denominator less " + str(shortOf));
    return "";
  }
};

// --- The written multiplication and division of grade 6: the question's numerators stand on row
// 1, its denominators on row 3, its whole numbers and whole parts on row 2 (left of the key guide).

struct Row {
  std::vector<int> numerators, wholes, denominators;
};
Row questionRows(const platform::Canvas& s, int first = 1) {
  return {numbers(s, 0, first, 30), numbers(s, 0, first + 1, 30), numbers(s, 0, first + 2, 30)};
}

TEST_F(FractionCaptions, Bunjyou6MultipliesTheFractionsOfItsCaptions) {
  everyExercise("BUNJYOU6", 12, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    if (a.answer != 1) return "";
    const int caption = captionOf(exercise);
    const Row r = questionRows(s);
    const std::string group = "BUNJYOU6 caption " + str(caption);
    const size_t fractions = caption == 8 ? 3 : caption == 3 || caption == 4 || caption == 5 ? 2 : 1;
    const size_t wholes = caption == 1 || caption == 4 || caption == 6 ? 1 : caption == 2 || caption == 5 || caption == 7 ? 2 : 0;
    if (r.numerators.size() != fractions || r.denominators.size() != fractions || r.wholes.size() != wholes)
      return "no question of its caption read";
    const Range denominators = caption == 5 ? Range{3, 5} : caption == 8 ? Range{3, 7} : Range{3, 8};
    for (size_t i = 0; i < fractions; ++i) {
      if (caption == 8 && i == 2) {
        // The third denominator keeps the three together up to 99.
        if (const std::string why = proper(group, r.numerators[2], r.denominators[2], {2, 6}, 1, "the third denominator"); !why.empty())
          return why;
        if (r.denominators[0] * r.denominators[1] * r.denominators[2] > 99) return "the denominators multiply past 99";
        continue;
      }
      if (const std::string why = proper(group, r.numerators[i], r.denominators[i], denominators, 2); !why.empty()) return why;
    }
    switch (caption) {
      case 1:
      case 6: return within("the whole number", r.wholes[0], {2, 5}, group);
      case 2:
        if (const std::string why = within("the whole part", r.wholes[0], {1, 2}, group); !why.empty()) return why;
        return within("the whole number", r.wholes[1], {2, 5}, group);
      case 4: return within("the whole part", r.wholes[0], {1, 2}, group);
      case 5:
        if (const std::string why = within("the first whole part", r.wholes[0], {1, 2}, group); !why.empty()) return why;
        return within("the second whole part", r.wholes[1], {1, 2}, group);
      case 7:
        for (const int w : r.wholes)
          if (w < 1 || w > r.denominators[0] - 2) return "the whole number " + str(w) + " is not 1 to the denominator less 2";
        return "";
      default: return "";
    }
  });
}

TEST_F(FractionCaptions, Bunjyo6DividesTheFractionsOfItsCaptions) {
  // Caption 1's divisor of 4 comes one question in eighteen: more draws there.
  const auto questions = [](int exercise) { return exercise <= 4 ? 60 : 30; };
  everyExercise("BUNJYO6", questions, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    if (a.answer != 1) return "";
    const int caption = captionOf(exercise);
    const Row r = questionRows(s);
    const std::string group = "BUNJYO6 caption " + str(caption);
    const size_t fractions = caption == 8 ? 3 : caption >= 3 && caption <= 5 ? 2 : 1;
    const size_t wholes = caption == 1 || caption == 4 || caption == 6 ? 1 : caption == 2 || caption == 5 || caption == 7 ? 2 : 0;
    if (r.numerators.size() != fractions || r.denominators.size() != fractions || r.wholes.size() != wholes)
      return "no question of its caption read";
    // The divisor a fraction of 3 to 6 in caption 6; three fractions up to 99 together in caption 8.
    for (size_t i = 0; i < fractions; ++i) {
      Range denominators = caption == 8 ? Range{3, 7} : Range{3, 8};
      int shortOf = 2;
      std::string name = "the denominator";
      if (caption == 6) denominators = {3, 6};
      if (caption == 8 && i == 2) {
        denominators = {2, 6};
        shortOf = 1;
        name = "the third denominator";
      }
      if (const std::string why = proper(group, r.numerators[i], r.denominators[i], denominators, shortOf, name); !why.empty())
        return why;
    }
    if (caption == 8 && r.denominators[0] * r.denominators[1] * r.denominators[2] > 99) return "the denominators multiply past 99";
    switch (caption) {
      case 1: return within("the divisor", r.wholes[0], {1, 4}, group);
      case 2:
        if (const std::string why = within("the whole part", r.wholes[0], {1, 2}, group); !why.empty()) return why;
        return within("the divisor", r.wholes[1], {2, 5}, group);
      case 4: return within("the whole part", r.wholes[0], {1, 2}, group);
      case 5:
        if (const std::string why = within("the first whole part", r.wholes[0], {1, 2}, group); !why.empty()) return why;
        return within("the second whole part", r.wholes[1], {1, 2}, group);
      case 6: return within("the dividend", r.wholes[0], {1, 6}, group, false);  // its ends too rare to hold
      case 7:
        for (const int w : r.wholes)
          if (!Range{1, 6}.has(w)) return "the whole number " + str(w) + " is not 1 to 6";
        return "";
      default: return "";
    }
  });
}

// BUNJYO6's caption 5 ends a quotient above 1 as a mixed number in fields of two digits: whatever
// the random numbers give, it asks none whose denominator has three (2 1/7 ÷ 2 1/8 = 1 1/119 could
// only be given up), and keeps its ranges.
TEST(Bunjyo6MixedQuotients, CaptionFiveAsksNoMixedNumberItsFieldsCannotTake) {
  // The random numbers cycle through whole parts and a second numerator: w, g, z of the draw.
  const std::vector<std::vector<double>> cycles = {{0.7, 0.1, 0.7}, {0.7, 0.3, 0.7}, {0.7, 0.5, 0.7}, {0.1, 0.9, 0.9}};
  for (int b = 3; b <= 8; ++b)
    for (int a = 1; a <= b - 2; ++a)
      for (int h = 3; h <= 8; ++h)
        for (const std::vector<double>& cycle : cycles) {
          units::fractions::Orders A{}, B{}, C{};
          C[2] = int16_t(b - 3 == 0 ? 6 : b - 3);
          B[2] = int16_t(a - 1 == 0 ? b - 2 : a - 1);
          A[1] = int16_t(h - 3 == 0 ? 6 : h - 3);
          size_t next = 0;
          const units::fractions::Random random = [&] { return cycle[next++ % cycle.size()]; };
          const units::bunjyo6::Question x = units::bunjyo6::pickQuestion(5, 1, A, B, C, 0, random);
          const auto& e = x.e;
          SCOPED_TRACE(testing::Message() << e[0] << " " << e[1] << "/" << e[2] << " ÷ " << e[5] << " " << e[3] << "/" << e[4]);
          ASSERT_EQ(e[2], b);
          ASSERT_EQ(e[1], a);
          ASSERT_EQ(e[4], h);
          const bool inRanges = Range{1, 2}.has(int(e[0])) && Range{1, 2}.has(int(e[5])) && Range{1, h - 2}.has(int(e[3]));
          ASSERT_TRUE(inRanges);
          const units::kit::Fraction quotient = units::bunjyo6::quotientOf(5, x);
          EXPECT_TRUE(quotient <= units::kit::Fraction(1) || quotient.lowestTerms().denominator() <= 99)
              << quotient.lowestTerms().numerator() << "/" << quotient.lowestTerms().denominator();
        }
}

// BUNJJ61: two divisions joined by + or − (1, 2), chains of whole numbers that come to a whole
// number (3, 4), of fractions (5, 6) and of decimals (7, 8).
std::string keepsWholeChain(int a1, int a2, int a3) {
  // a1 = Y·X, a2 = Y·W, a3 = W·Z: X, Z from 3 to 8, Y from 3 to 7, W from 2 to 8.
  for (int X = 3; X <= 8; ++X)
    for (int Y = 3; Y <= 7; ++Y)
      for (int Z = 3; Z <= 8; ++Z)
        for (int W = 2; W <= 8; ++W)
          if (a1 == Y * X && a2 == Y * W && a3 == W * Z) return "";
  return "the chain of " + str(a1) + ", " + str(a2) + " and " + str(a3) + " is of no numbers the caption draws";
}

TEST_F(FractionCaptions, Bunjj61ChainsTheNumbersOfItsCaptions) {
  everyExercise("BUNJJ61", 12, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    if (a.answer != 1) return "";
    const int caption = captionOf(exercise);
    const std::string group = "BUNJJ61 caption " + str(caption);
    if (caption <= 2) {
      const std::vector<int> n = numbers(s, 0, 2, 30);
      if (n.size() != 4) return "no divisions read";
      // Caption 2 raises a denominator of 8 to 9 where the two fractions came out equal.
      const Range denominators = caption == 1 ? Range{3, 8} : Range{3, 9};
      if (const std::string why = proper(group, n[0], n[1], denominators, 2, "the denominator", caption == 1); !why.empty()) return why;
      if (const std::string why = proper(group, n[2], n[3], denominators, 2, "the denominator", caption == 1); !why.empty()) return why;
      // A difference above 0.
      if (caption == 2 && n[0] * n[3] <= n[2] * n[1]) return fraction(n[0], n[1]) + " less " + fraction(n[2], n[3]) + " is not above 0";
      return "";
    }
    if (caption <= 4) {
      const std::vector<int> n = numbers(s, 0, 2, 30);
      if (n.size() != 3) return "no chain read";
      // Shown a1 ÷ a2 × a3 (3) or a1 × a3 ÷ a2 (4): a1 = Y·X, a2 = Y·W, a3 = W·Z.
      const int a1 = n[0], a2 = caption == 3 ? n[1] : n[2], a3 = caption == 3 ? n[2] : n[1];
      for (const auto& [what, value, range] : {std::tuple{"the first number", a1, Range{9, 56}}, std::tuple{"the divisor", a2, Range{6, 56}},
                                               std::tuple{"the third number", a3, Range{6, 64}}})
        if (const std::string why = within(what, value, range, group); !why.empty()) return why;
      return keepsWholeChain(a1, a2, a3);
    }
    if (caption <= 6) {
      const Row r = questionRows(s);
      if (r.numerators.size() != 3 || r.denominators.size() != 3) return "no chain read";
      // The third fraction of the draw, N3/D3 = t·N2 / s·D1 with t up to s up to 3; caption 6 shows
      // it second.
      const int second = caption == 5 ? 1 : 2, third = caption == 5 ? 2 : 1;
      if (const std::string why = proper(group, r.numerators[0], r.denominators[0], {3, 8}, 2); !why.empty()) return why;
      if (const std::string why = proper(group, r.numerators[second], r.denominators[second], {3, 8}, 2); !why.empty()) return why;
      const int N3 = r.numerators[third], D3 = r.denominators[third];
      const int s3 = D3 / r.denominators[0], t3 = N3 / r.numerators[second];
      if (D3 % r.denominators[0] != 0 || N3 % r.numerators[second] != 0 || !Range{1, 3}.has(s3) || !Range{1, s3}.has(t3))
        return "the third fraction " + fraction(N3, D3) + " is not of the first's denominator and the second's numerator";
      return within("the third's multiple of the first denominator", s3, {1, 3}, group);
    }
    const std::vector<double> x = decimalsIn(s.textAt(0, 2, 30));
    if (x.size() != (caption == 7 ? 2u : 3u)) return "no decimals read";
    for (size_t i = 0; i < 2; ++i)
      if (const std::string why = within("a decimal's tenths", std::lround(x[i] * 10), {1, 8}, group); !why.empty()) return why;
    if (caption == 8) return within("the third decimal's tenths", std::lround(x[2] * 10), {1, 20}, group, false);
    return "";
  });
}

// --- Grade 4: cups, tapes, number lines and like-denominator sums.

// BUNSU41: parts 2 to 8 (1), 2 to 9 (2), a fraction of 2 to 9 (3, 4), of halves, fifths or tenths
// (5, 6), sums and differences below 1 of like denominators 3 to 9 (7, 8).
TEST_F(FractionCaptions, Bunsu41AsksTheFractionsOfItsCaptions) {
  everyExercise("BUNSU41", 16, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    const int clicks = clicksSince();
    if (a.answer != 1) return "";
    const int caption = captionOf(exercise);
    const std::string group = "BUNSU41 caption " + str(caption);
    // The cup emptied or the tape cut part by part, a click for each part but the last.
    if (caption <= 2)
      if (const std::string why = drawnWithClicks(a, clicks, int(rt::val(a.right)) - 1); !why.empty()) return why;
    if (caption <= 2) return within("the parts", int(rt::val(a.right)), caption == 1 ? Range{2, 8} : Range{2, 9}, group);
    if (caption <= 6) {
      const std::vector<int> n = numbers(s, 0, 2, 24), d = numbers(s, 0, 4, 24);
      if (n.size() != 1 || d.size() != 1) return "no fraction read";
      if (caption >= 5 && d[0] != 2 && d[0] != 5 && d[0] != 10) return "the denominator " + str(d[0]) + " is not 2, 5 or 10";
      return proper(group, n[0], d[0], caption >= 5 ? Range{2, 10} : Range{2, 9});
    }
    const std::vector<int> n = numbers(s, 0, 1, 24), d = numbers(s, 0, 3, 24);
    if (n.size() != 2 || d.size() != 2 || d[0] != d[1]) return "no two fractions of one denominator read";
    const int b = d[0];
    // c/b + a/b (7) or (a + c)/b − c/b (8): c from 1 to b − 2, a at least 1, a + c below b.
    const int c = caption == 7 ? n[0] : n[1], sum = caption == 7 ? n[0] + n[1] : n[0];
    if (const std::string why = within("the denominator", b, {3, 9}, group); !why.empty()) return why;
    if (!Range{1, b - 2}.has(c) || sum - c < 1 || sum > b - 1) return "the fractions " + fraction(n[0], b) + ", " + fraction(n[1], b) + " do not stay below 1";
    return "";
  });
}

// BUNSU42: fractions of 2 to 9 on cups and tapes (1, 2), mixed numbers of 2 to 7 (3, 4), the kinds
// (5), halves, fifths or tenths (6), sums and differences of mixed numbers (7, 8).
TEST_F(FractionCaptions, Bunsu42AsksTheFractionsOfItsCaptions) {
  everyExercise("BUNSU42", 24, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    const int clicks = clicksSince();
    if (a.answer != 1) return "";
    const int caption = captionOf(exercise), level = levelOf(exercise);
    const std::string group = "BUNSU42 caption " + str(caption);
    if (caption <= 2 || caption == 6) {
      const std::vector<int> n = numbers(s, 0, 2, 24), d = numbers(s, 0, 4, 24);
      if (n.size() != 1 || d.size() != 1) return "no fraction read";
      if (caption == 6 && d[0] != 2 && d[0] != 5 && d[0] != 10) return "the denominator " + str(d[0]) + " is not 2, 5 or 10";
      // The tape of caption 2 built part by part, a click each.
      if (const std::string why = drawnWithClicks(a, clicks, caption == 2 ? d[0] : 0); !why.empty()) return why;
      return proper(group, n[0], d[0], caption == 6 ? Range{2, 10} : Range{2, 9});
    }
    if (caption <= 4) {
      // The answer: a whole part 0 to 6 and a fraction of 2 to 7.
      const std::vector<int> n = numbersIn(a.right);
      if (n.size() != 3 && n.size() != 2) return "no mixed number in the answer " + a.right;
      const int whole = n.size() == 3 ? n[0] : 0, num = n[n.size() - 2], den = n.back();
      // A click for each full cup (3), for each tape, the part tape too (4).
      if (const std::string why = drawnWithClicks(a, clicks, caption == 3 ? whole : whole + 1); !why.empty()) return why;
      if (const std::string why = within("the whole part", whole, {0, 6}, group); !why.empty()) return why;
      return proper(group, num, den, {2, 7});
    }
    if (caption == 5) {
      const std::vector<int> m = numbers(s, 0, 2, 14), w = numbers(s, 0, 3, 8), d = numbers(s, 0, 4, 14);
      if (m.size() != 1 || d.size() != 1) return "no fraction read";
      if (const std::string why = within("the denominator", d[0], {2, 9}, group); !why.empty()) return why;
      // A whole number only as d/d (an improper fraction of its own, at levels 1 and 2); a mixed
      // number's fraction proper; levels 3 and 4 above 1.
      if (m[0] % d[0] == 0 && m[0] != d[0]) return "the fraction " + fraction(m[0], d[0]) + " is a whole number";
      if (!w.empty() && m[0] >= d[0]) return "the mixed number's fraction " + fraction(m[0], d[0]) + " is not proper";
      const int value = (w.empty() ? 0 : w[0] * d[0]) + m[0];
      if (level >= 3 && value <= d[0]) return "the number is not above 1 at level " + str(level);
      return "";
    }
    const std::vector<int> n = numbers(s, 0, 2, 24), d = numbers(s, 0, 4, 24);
    if (n.size() != 2 || d.size() != 2 || d[0] != d[1]) return "no two fractions of one denominator read";
    const std::vector<int> w1 = numbers(s, 4, 3, 6), w2 = numbers(s, 14, 3, 6);
    const int b = d[0], a1 = n[0], a2 = n[1], W1 = w1.empty() ? 0 : w1[0], W2 = w2.empty() ? 0 : w2[0];
    if (caption == 7) {
      if (const std::string why = within("the denominator", b, {4, 9}, group); !why.empty()) return why;
      if (!Range{1, b - 2}.has(a1) || !Range{1, b - 1}.has(a2)) return "the numerators " + str(a1) + ", " + str(a2) + " are not the caption's";
      if (level <= 2 && a1 + a2 >= b) return "the fractions carry at level " + str(level);
      if ((a1 + a2) % b == 0) return "the fractions make a whole";
      if (const std::string why = within("the first whole part", W1, {0, 2}, group); !why.empty()) return why;
      return within("the second whole part", W2, {0, 2}, group);
    }
    if (const std::string why = within(level <= 2 ? "the denominator of levels 1, 2" : "the denominator of levels 3, 4", b,
                                       level <= 2 ? Range{3, 9} : Range{4, 9}, group);
        !why.empty())
      return why;
    // Two numerators that differ, up to b together at levels 1 and 2, the first from 2 at 3 and 4.
    if (a1 == a2 || a1 < (level <= 2 ? 1 : 2) || a1 > b - 1 || a2 < 1 || a2 > b - 2 || (level <= 2 && a1 + a2 > b))
      return "the numerators " + str(a1) + ", " + str(a2) + " are not the caption's";
    // The first whole part 0 to 5, 1 at least where the fractions borrow; the second below it.
    if (a1 < a2 && W1 < 1) return "the first whole part " + str(W1) + " is not the caption's";
    if (const std::string why = within("the first whole part", W1, {0, 5}, group); !why.empty()) return why;
    if (W1 == 0 ? W2 != 0 : !Range{0, W1 - 1}.has(W2)) return "the second whole part " + str(W2) + " is not below the first";
    return "";
  });
}

// --- Grade 5: sharing, division as a fraction, decimals, equal fractions, common denominators.

TEST_F(FractionCaptions, Bunsu51AsksTheFractionsOfItsCaptions) {
  everyExercise("BUNSU51", 16, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    const int clicks = clicksSince();
    if (a.answer != 1) return "";
    const int caption = captionOf(exercise), level = levelOf(exercise);
    const std::string group = "BUNSU51 caption " + str(caption);
    if (caption <= 4) {
      // Metres 1 to 3 shared among 3 to 9 (1 to 3); a ÷ b of 2 to 8 (4).
      const std::vector<int> n = numbers(s, 0, 2, 24);
      if (n.size() < 2) return "no numbers read";
      if (caption == 4) return proper(group, n[0], n[1], {2, 8});
      // A click for each part cut off the one tape (levels 1, 2), for each tape of a metre (3, 4).
      if (const std::string why = drawnWithClicks(a, clicks, level <= 2 ? n[1] : n[0]); !why.empty()) return why;
      if (const std::string why = within("the metres", n[0], {1, 3}, group); !why.empty()) return why;
      return within("the parts", n[1], {3, 9}, group);
    }
    if (caption == 5) {
      // One place at levels 1 and 2, two at 3 and 4; the denominator shown halved at even levels
      // when the numerator is even.
      const std::vector<double> x = decimalsIn(s.textAt(0, 2, 14));
      const std::vector<int> shown = numbers(s, 26, 3, 8);
      if (x.size() != 1 || shown.size() != 1) return "no decimal read";
      const int b = level <= 2 ? 10 : 100, num = int(std::lround(x[0] * b));
      if (std::fabs(num - x[0] * b) > 1e-6) return "the decimal " + std::to_string(x[0]) + " is not of " + str(b) + "ths";
      if (const std::string why = within(level <= 2 ? "the tenths" : "the hundredths", num, {1, b - 1}, group); !why.empty()) return why;
      const int expected = level % 2 == 0 && num % 2 == 0 ? b / 2 : b;
      return shown[0] == expected ? "" : "the denominator shown " + str(shown[0]) + " is not " + str(expected);
    }
    if (caption <= 7) {
      const std::vector<int> n = numbers(s, 20, 1, 8), d = numbers(s, 20, 3, 8);
      if (n.size() != 1 || d.size() != 1) return "no fraction read";
      // Equal fractions (6): twice, six times, ten or thirty times a fraction of 2 to 7; reducing (7):
      // two to five times a fraction of 2 to 8.
      const std::vector<int> factors = caption == 6 ? std::vector<int>{2, 6, 10, 30} : std::vector<int>{2, 3, 4, 5};
      const Range base = caption == 6 ? Range{2, 7} : Range{2, 8};
      for (const int k : factors)
        if (n[0] % k == 0 && d[0] % k == 0 && base.has(d[0] / k) && Range{1, d[0] / k - 1}.has(n[0] / k)) {
          if (caption == 7)
            if (const std::string why = within("the factor", k, {2, 5}, group); !why.empty()) return why;
          return within("the denominator reduced", d[0] / k, base, group);
        }
      return fraction(n[0], d[0]) + " is no multiple the caption draws";
    }
    const std::vector<int> n = numbers(s, 0, 1, 10), d = numbers(s, 0, 3, 10);
    if (n.size() != 2 || d.size() != 2) return "no two fractions read";
    if (d[0] == d[1]) return "the two fractions have one denominator";
    if (const std::string why = proper(group, n[0], d[0], {2, 8}); !why.empty()) return why;
    // The second denominator is 9 only where it came out 8 as the first.
    return proper(group, n[1], d[1], {2, 9}, 1, "the second denominator");
  });
}

// --- Grade 6: time and ratio as fractions (BUNJJ62), sums and differences (BUNSU6).

TEST_F(FractionCaptions, Bunjj62TakesTheAmountsOfItsCaptions) {
  everyExercise("BUNJJ62", 16, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    if (a.answer != 1) return "";
    const int caption = captionOf(exercise);
    const std::string group = "BUNJJ62 caption " + str(caption);
    if (caption == 1 || caption == 3) {
      const std::vector<int> v = numbers(s, 0, 4, 12);
      if (v.size() != 1) return "no minutes or seconds read";
      return within("the minutes or seconds", v[0], {3, 59}, group);
    }
    if (caption == 2 || caption == 4) {
      const std::vector<int> n = numbers(s, 0, 3, 12), d = numbers(s, 0, 5, 12);
      if (n.size() != 1 || d.size() != 1) return "no fraction read";
      return proper(group, n[0], d[0], {2, 6});
    }
    if (caption <= 6) {
      // What fraction A is of B: B from 2 to 10, A from 1 to twice B.
      const std::vector<int> n = numbers(s, 0, 4, 24);
      if (n.size() != 2) return "no amounts read";
      if (const std::string why = within("the amount compared with", n[1], {2, 10}, group); !why.empty()) return why;
      return Range{1, 2 * n[1]}.has(n[0]) ? "" : "the amount " + str(n[0]) + " is not 1 to twice " + str(n[1]);
    }
    // A fraction of 2 to 6 of 60 to 540 in sixties.
    const std::vector<int> x = numbers(s, 0, 4, 14), n = numbers(s, 10, 3, 12), d = numbers(s, 10, 5, 12);
    if (x.size() != 1 || n.size() != 1 || d.size() != 1) return "no question read";
    if (x[0] % 60 != 0) return "the amount " + str(x[0]) + " is not in sixties";
    if (const std::string why = within("the sixties", x[0] / 60, {1, 9}, group); !why.empty()) return why;
    return proper(group, n[0], d[0], {2, 6});
  });
}

// BUNSU6's second denominator in captions 3 and 4 by the sum the caption draws it from.
const std::map<int, int> kBunsu6SecondDenominator = {
    {4, 3}, {5, 5}, {6, 7},  {7, 3},  {8, 5},  {9, 3},  {10, 7}, {11, 5}, {12, 3}, {13, 7}, {14, 5},
    {15, 3}, {16, 7}, {17, 6}, {18, 5}, {19, 4}, {20, 3}, {21, 8}, {22, 7}, {23, 6}, {24, 5}, {25, 4}};

TEST_F(FractionCaptions, Bunsu6AddsAndSubtractsTheFractionsOfItsCaptions) {
  everyExercise("BUNSU6", 10, [&](int exercise, const Asked& a, const platform::Canvas& s) -> std::string {
    if (a.answer != 1) return "";
    const int caption = captionOf(exercise);
    const std::string group = "BUNSU6 caption " + str(caption);
    const std::vector<int> n = numbers(s, 0, 2, 16), d = numbers(s, 0, 4, 16), w = numbers(s, 0, 3, 8);
    if (n.size() != 2 || d.size() < 2) return "no fractions read";
    const int N1 = n[0], N2 = n[1], D1 = d[0], D2 = d[1], W = w.empty() ? 0 : w[0];
    if ((caption == 6 || caption == 8) != (W > 0)) return "a whole part where the caption has none, or none where it has one";
    if (W > 0 && !Range{1, 3}.has(W)) return "the whole part " + str(W) + " is not 1 to 3";
    const std::string pair = fraction(N1, D1) + ", " + fraction(N2, D2);
    switch (caption) {
      case 1:
        if (D2 != D1) return "unlike denominators in " + pair;
        if (const std::string why = proper(group, N1, D1, {3, 8}, 2); !why.empty()) return why;
        return N2 >= 1 && N1 + N2 < D1 ? "" : "the sum of " + pair + " is not below 1";
      case 2:
        if (D2 != D1) return "unlike denominators in " + pair;
        if (const std::string why = within("the denominator", D1, {5, 8}, group); !why.empty()) return why;
        return Range{3, D1 - 2}.has(N1) && Range{3, D1 - 2}.has(N2) ? "" : "the numerators of " + pair + " are not 3 to the denominator less 2";
      case 3:
        if (const std::string why = proper(group, N1, D1, {3, 8}, 2); !why.empty()) return why;
        if (kBunsu6SecondDenominator.at(N1 + D1) != D2) return "the second denominator of " + pair + " is not the one its sum draws";
        return Range{1, D2 - 2}.has(N2) ? "" : "the second numerator of " + pair + " is not 1 to its denominator less 2";
      case 4:
        if (const std::string why = within("the first denominator", D1, {3, 8}, group); !why.empty()) return why;
        if (!Range{1, 9}.has(N1) || !Range{3, 8}.has(N2)) return "the numerators of " + pair + " are not the caption's";
        return kBunsu6SecondDenominator.at(N1 + N2 + D1) == D2 ? "" : "the second denominator of " + pair + " is not the one its sum draws";
      case 5:
      case 6:
        if (D2 != D1) return "unlike denominators in " + pair;
        if (const std::string why = within("the denominator", D1, {4, 8}, group); !why.empty()) return why;
        return Range{2, D1}.has(N1) && Range{1, N1 - 1}.has(N2) ? "" : "the numerators of " + pair + " are not the caption's";
      default:
        // The larger first; denominators 3 to 8 (caption 7), 3 to 9 (caption 8).
        for (const int denominator : {D1, D2})
          if (const std::string why = within("a denominator", denominator, {3, caption == 7 ? 8 : 9}, group); !why.empty())
            return why;
        if (!Range{1, D1 - 1}.has(N1) || !Range{1, D2 - 1}.has(N2))
          return "the fractions " + pair + " are not the caption's";
        if (W == 0 && N1 * D2 < N2 * D1) return "the first of " + pair + " is the smaller";
        return "";
    }
  });
}

}  // namespace
}  // namespace sora::test
