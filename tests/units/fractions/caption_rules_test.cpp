// The questions of the fraction units held to what their captions ask.
#include <cmath>
#include <map>
#include <set>

#include "support/question_draws.h"
#include "units/fractions/Bunjyo6.h"

namespace sora::test {
namespace {

using namespace draws;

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

}  // namespace
}  // namespace sora::test
