// The lines the decimal units hold for the pupil to read, on the held lines' test
// (support/held_lines.h): a question answered right stands its chime and the unit's pauses before
// the next is drawn; a question given up shows its answer through its own wait and the kit's hold,
// and the pause between questions where the unit makes one; a point placed or bars drawn stand
// their pauses.
#include <string>

#include "support/held_lines.h"

namespace sora::test {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Units, HeldLine,
    ::testing::Values(
        // Decimals (1): a plain wait of 0.3 s after the chime of the last step (the answer stands
        // through the pictures of the tenths beside it); the five bars of the largest and smallest
        // of five decimals, 0.8 s, and the plain wait; the answer given up, 0.7 s.
        HeldCase{"SYOSU41_LastStepAnswered", "SYOSU41", 1, {}, 2, "3.2  は 3  と 0.2", kChime + 0.3,
                 kThroughPictures},
        HeldCase{"SYOSU41_FiveBarsShown", "SYOSU41", 29, {}, 2, "一ばん 小さい数は →   1.3", kChime + 0.8 + 0.3,
                 kThroughPictures},
        HeldCase{"SYOSU41_AnswerGivenUp", "SYOSU41", 1, givenUp(1), 1, "答は3.2", 0.7 + kGivenUpHold},
        // Decimals (2): the same.
        HeldCase{"SYOSU42_QuestionAnswered", "SYOSU42", 1, {}, 1, "小数では？ 2.4", kChime + 0.3, kThroughPictures},
        HeldCase{"SYOSU42_AnswerGivenUp", "SYOSU42", 1, givenUp(1), 1, "答は2.4", 0.7 + kGivenUpHold},
        // Addition and subtraction: a plain wait of 0.3 s; a give-up moves on at once.
        HeldCase{"SYOSU51_QuestionAnswered", "SYOSU51", 1, {}, 1, "小数では？ 4.99", kChime + 0.3},
        HeldCase{"SYOSU51_AnswerGivenUp", "SYOSU51", 1, givenUp(1), 1, "答は 4.99", kGivenUp},
        // Multiplication and division: the point placed in the product, 0.4 s; the last digit of a
        // quotient, the chime and 0.3 s (the working drawn under it meanwhile); a give-up moves on
        // at once.
        HeldCase{"SYOSU52_PointPlaced", "SYOSU52", 1, {}, 2, "6 1.6 8", 0.4},
        HeldCase{"SYOSU52_QuotientFound", "SYOSU52", 21, {}, 9, "3.2 1", kChime + 0.3, kThroughPictures},
        // The remainder, its chime and a plain wait of 0.03 s.
        HeldCase{"SYOSU52_RemainderAnswered", "SYOSU52", 25, {}, 12, "あまりは   →  0.73", kChime + 0.03},
        HeldCase{"SYOSU52_AnswerGivenUp", "SYOSU52", 1, givenUp(1), 1, "答は 4", kGivenUp},
        // Decimals of grade 5: the 0.3 s between questions.
        HeldCase{"SYOSU53_QuestionAnswered", "SYOSU53", 1, {}, 1, "7.61 x 10    = 76.1", kChime + 0.3,
                 kThroughPictures},
        HeldCase{"SYOSU53_AnswerGivenUp", "SYOSU53", 1, givenUp(1), 1, "まちがい", kGivenUp + 0.3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sora::test
