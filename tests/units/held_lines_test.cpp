// The held lines of the units that more than one subject shares a pattern with (a check by the other
// operation, a word that drops a question, the division worked, the facts to practise); each subject's
// own are in its folder, on the same test (support/held_lines.h).
#include <string>

#include "support/held_lines.h"

namespace sora::test {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Units, HeldLine,
    ::testing::Values(
        // The check of a subtraction by an addition: a beep and the first remark, 0.6 s; a beep and
        // the second, 0.7 s, and the pause of 0.3 s between questions.
        HeldCase{"GEN21_FirstRemarkOfTheCheck", "GEN21", 25, {}, 0, "ひくすうとこたえをたすと", 0.6},
        HeldCase{"GEN21_SecondRemarkOfTheCheck", "GEN21", 30, {}, 0, "ひかれるすうになる", 0.7 + 0.3},
        // A fourth wrong digit drops the question with "ちがいます": 1 s, then the 2 s between
        // questions, before the message area is cleared.
        HeldCase{"JYO4_TheWordThatDropsAQuestion", "JYO4", 5, missing(2, 4), 3, "ちがいます", 1.0 + 2.0},
        // The division worked, "だから" and the division with its remainder: a click, 2 s, and 0.1 s
        // before the next question is drawn.
        HeldCase{"JYO43_TheDivisionWorked", "JYO43", 1, {}, 0, "だから", 0.01 + 2.0 + 0.1},
        // The facts missed, to practise: 4 s at the end of the run.
        HeldCase{"JYOU31_TheFactsToPractise", "JYOU31", 2, missing(3, 1), 0, "練習しよう", 4.0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sora::test
