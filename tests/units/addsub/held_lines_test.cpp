// The lines and pauses the addition and subtraction units hold, on the held lines' test
// (support/held_lines.h).
#include <string>

#include "support/held_lines.h"

namespace sora::test {
namespace {

INSTANTIATE_TEST_SUITE_P(
    AddSub, HeldLine,
    ::testing::Values(
        // Sums to ten: after a right answer the chime, 0.2 s and the pause of 0.3 s between questions.
        HeldCase{"KA11_AfterARightAnswer", "KA11", 1, {}, 1, kSecondQuestion, 0.4 + 0.2 + 0.3, Measured::Before},
        // Differences to ten: the scene's box held 0.5 s before the objects given away are lifted
        // out, 0.2 s before those taken away go one by one; after a right answer as in the sums.
        HeldCase{"GEN11_TheGiveAway", "GEN11", 5, {}, 1, "あげると", 0.5},
        HeldCase{"GEN11_TheTakeAway", "GEN11", 9, {}, 1, "とると", 0.2},
        HeldCase{"GEN11_AfterARightAnswer", "GEN11", 1, {}, 1, kSecondQuestion, 0.4 + 0.2 + 0.3, Measured::Before},
        // With tens: the first number's picture, a click and 0.2 s before the second; the minuend's
        // 0.1 s before the subtrahend is taken away; the chime and 0.3 s after a right answer.
        HeldCase{"KAGEN1_TheFirstAddend", "KAGEN1", 1, {}, 1, "＋", 0.01 + 0.2},
        HeldCase{"KAGEN1_TheMinuend", "KAGEN1", 17, {}, 1, "－", 0.1},
        HeldCase{"KAGEN1_AfterARightAnswer", "KAGEN1", 1, {}, 1, kSecondQuestion, 0.4 + 0.3, Measured::Before},
        // Carrying: the ten shown 0.3 s before the number to make it up with; the echo of a step
        // held 0.1 s before its chime.
        HeldCase{"KA12_TheTenShown", "KA12", 1, {}, 1, "１０は", 0.3},
        HeldCase{"KA12_TheEchoOfAStep", "KA12", 9, {}, 3, "↑", 0.1 + 0.4},
        // Borrowing: the chime of the last step, 0.3 s and 0.1 s.
        HeldCase{"GEN12_AfterARightAnswer", "GEN12", 1, {}, 3, kSecondQuestion, 0.4 + 0.3 + 0.1, Measured::Before},
        // Written addition: the tens digit written, 0.5 s; the swapped sum's remark, 0.8 s and the
        // 0.5 s between questions.
        HeldCase{"KA21_AfterTheSum", "KA21", 1, {}, 2, kSecondQuestion, 0.5, Measured::Before},
        HeldCase{"KA21_TheSwappedSumAlike", "KA21", 25, {}, 4, "さかさでたしてもおなじ", 0.8 + 0.5},
        // Written subtraction: the tens digit written again, then the pause of 0.3 s between questions.
        HeldCase{"GEN21_AfterTheDifference", "GEN21", 1, {}, 2, kSecondQuestion, 0.3, Measured::Before},
        // Large numbers: the sum's last digit written again, 0.3 s; the difference's chime and 0.3 s.
        HeldCase{"KA22_AfterTheSum", "KA22", 1, {}, 3, kSecondQuestion, 0.3, Measured::Before},
        HeldCase{"GEN22_AfterTheDifference", "GEN22", 1, {}, 3, kSecondQuestion, 0.4 + 0.3, Measured::Before},
        // Grade three: the chime of the last answer and 0.1 s.
        HeldCase{"KAGEN3_AfterARightAnswer", "KAGEN3", 1, {}, 6, kSecondQuestion, 0.4 + 0.1, Measured::Before}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sora::test
