// The lines the fraction units hold for the pupil to read, on the held lines' test
// (support/held_lines.h): a question answered right stands its chime and the unit's pauses before
// the next is drawn (through the marks and pictures drawn beside it); a question given up shows
// " まちがい " through its own wait, the kit's hold and the pause between questions (none where the
// give-up ends the run); an explanation's lines stand their pauses.
#include <string>

#include "support/held_lines.h"

namespace sora::test {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Units, HeldLine,
    ::testing::Values(
        // Multiplication of fractions: the whole number of the product, its chime, a plain wait of
        // 0.3 s and the 0.1 s between questions; division: the chime and 0.3 s between questions.
        HeldCase{"BUNJYOU6_QuestionAnswered", "BUNJYOU6", 1, {}, 0, "＝ １", kChime + 0.3 + 0.1, kThroughPictures},
        HeldCase{"BUNJYOU6_AnswerGivenUp", "BUNJYOU6", 1, givenUp(1), 1, "まちがい", kGivenUp + 0.1},
        HeldCase{"BUNJYO6_QuestionAnswered", "BUNJYO6", 1, {}, 0, "      ９", kChime + 0.3, kThroughPictures},
        HeldCase{"BUNJYO6_AnswerGivenUp", "BUNJYO6", 1, givenUp(1), 1, "まちがい", kGivenUp + 0.3},
        // The chain of fractions: the chime, 0.3 s, and the 0.3 s between questions; a give-up
        // ends the run at once.
        HeldCase{"BUNJJ61_QuestionAnswered", "BUNJJ61", 1, {}, 0, "     １１", kChime + 0.3 + 0.3, kThroughPictures},
        HeldCase{"BUNJJ61_AnswerGivenUp", "BUNJJ61", 1, givenUp(1), 1, "まちがい", kGivenUp},
        // The time fractions: the chime, 0.15 s, and the 0.3 s between questions; a give-up ends
        // the run at once.
        HeldCase{"BUNJJ62_QuestionAnswered", "BUNJJ62", 1, {}, 1, "16 分 =", kChime + 0.15 + 0.3, kThroughPictures},
        HeldCase{"BUNJJ62_AnswerGivenUp", "BUNJJ62", 1, givenUp(1), 1, "まちがい", kGivenUp},
        // Grade-4 fractions (1): the chime, 0.3 s and 0.3 s more, then the explanation's two lines,
        // 0.7 s each; a give-up moves on to the explanation at once.
        HeldCase{"BUNSU41_QuestionAnswered", "BUNSU41", 1, {}, 1, "7 つ分で １   ？", kChime + 0.3 + 0.3 + 0.7 + 0.7,
                 kThroughPictures},
        HeldCase{"BUNSU41_ExplanationSaid", "BUNSU41", 1, {}, 1, "ﾃﾞｼﾘｯﾄﾙと言い", 0.7},
        HeldCase{"BUNSU41_ExplanationWritten", "BUNSU41", 1, {}, 1, "と書く", 0.7},
        // The metre cut in parts: the explanation's two lines, 0.7 s each.
        HeldCase{"BUNSU41_MetresSaid", "BUNSU41", 5, {}, 1, "ﾒｰﾄﾙ と言い", 0.7},
        HeldCase{"BUNSU41_MetresWritten", "BUNSU41", 5, {}, 1, "m と書く", 0.7},
        HeldCase{"BUNSU41_AnswerGivenUp", "BUNSU41", 1, givenUp(1), 1, "まちがい", kGivenUp},
        // Grade-4 fractions (2): the chime and a plain wait of 0.3 s; the question stands through
        // the pointer the pupil moves to his answer.
        HeldCase{"BUNSU42_QuestionAnswered", "BUNSU42", 1, {}, 1, "[1]1/4", kChime + 0.3, kThroughPictures},
        // Grade-5 fractions: the answer drawn back on the tape, 0.3 s, the chime, and 0.1 s between
        // questions.
        HeldCase{"BUNSU51_QuestionAnswered", "BUNSU51", 1, {}, 1, "1m の 5等分 割り算では  1 ÷ 5", 0.3 + kChime + 0.1,
                 kThroughPictures},
        // The common denominator and the numerators: 0.2 s before each mark, the chime, and 0.1 s
        // after the last.
        HeldCase{"BUNSU51_CommonDenominator", "BUNSU51", 29, {}, 3, "共通の分母は   8", 0.2 + kChime, kThroughPictures},
        HeldCase{"BUNSU51_NumeratorsFound", "BUNSU51", 29, {}, 3, "============   1      6", 0.2 + kChime + 0.1},
        HeldCase{"BUNSU51_AnswerGivenUp", "BUNSU51", 1, givenUp(1), 1, "まちがい", kGivenUp + 0.1},
        // Addition and subtraction of fractions: 0.4 s between questions.
        HeldCase{"BUNSU6_QuestionAnswered", "BUNSU6", 1, {}, 1, "1      1       2", kChime + 0.4},
        HeldCase{"BUNSU6_AnswerGivenUp", "BUNSU6", 1, givenUp(1), 1, "まちがい", kGivenUp + 0.4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sora::test
