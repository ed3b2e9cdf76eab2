// The pauses of the ratio, proportion, expression, letter, arrangement, per-unit, percentage and
// multiple units, measured on the test clock: what each give-up shows, and what stands after a
// right answer until the next question is drawn (support/held_lines.h).
#include <string>

#include "support/held_lines.h"

namespace sora::test {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Units, HeldLine,
    ::testing::Values(
        // " まちがい " shown by the question and again by the loop, 0.4 s each, then the question's
        // pause (TIMER0): 0.3 s for a ratio, 0.7 s for a proportion.
        HeldCase{"HI6_GivenUp", "HI6", 1, givenUp(1), 1, " まちがい", 0.4 + 0.4 + 0.3 + kGivenUpHold},
        HeldCase{"HIREI6_GivenUp", "HIREI6", 1, givenUp(1), 1, " まちがい", 0.4 + 0.4 + 0.7 + kGivenUpHold},
        // The message of the give-up and its own 0.4 s, then the question's pause (TIMER0): 0.7 s
        // for an order of operations, 0.1 s for a letter, 1 s for an average, 0.3 s for a
        // percentage; none where the run ends at once.
        HeldCase{"SIKI42_GivenUp", "SIKI42", 1, givenUp(1), 1, "答は130-80", 0.4 + 0.7 + kGivenUpHold},
        HeldCase{"MOJI5_GivenUp", "MOJI5", 1, givenUp(1), 1, " まちがい", 0.4 + 0.1 + kGivenUpHold},
        HeldCase{"TANI6_GivenUp", "TANI6", 1, givenUp(1), 1, "答は 48", 0.4 + 1.0 + kGivenUpHold},
        HeldCase{"WARIAI6_GivenUp", "WARIAI6", 1, givenUp(1), 1, " まちがい", 0.4 + 0.3 + kGivenUpHold},
        HeldCase{"SIKI41_GivenUp", "SIKI41", 1, givenUp(1), 1, " まちがい", 0.4 + kGivenUpHold},
        HeldCase{"JUNRETU6_GivenUp", "JUNRETU6", 1, givenUp(1), 1, " まちがい", 0.4 + kGivenUpHold},
        HeldCase{"BY6_GivenUp", "BY6", 1, givenUp(1), 1, " まちがい", 0.4 + kGivenUpHold},
        // The given ratio typed back as one equal to it: "別の答を" stands 0.7 s (TIMER0) before
        // the ratio is asked again, no miss counted.
        HeldCase{"HI6_AnotherAnswer", "HI6", 13, {{1, {1, {"1:6"}}}}, 1, "別の答を", 0.7},
        // The expression with its first part worked stands 0.7 s (TIMER0).
        HeldCase{"SIKI42_TheFirstPartWorked", "SIKI42", 1, {}, 1, "＝２９０－５０", 0.7},
        // An arrangement accepted: the chime and a plain 0.3 s.
        HeldCase{"JUNRETU6_RightAnswer", "JUNRETU6", 1, {}, 1, "      123", kChime + 0.3},
        // An average right: its value stands 1 s (TIMER0).
        HeldCase{"TANI6_TheAverage", "TANI6", 1, {}, 2, "平均は      6", 1.0},
        // The time of a drive, once the cars have driven it: the chime and the question's 0.3 s.
        HeldCase{"TANI6_TheDriveDone", "TANI6", 21, {}, 1, "6 時間 00 分", kChime + 0.3},
        // The odd and even numbers around the one asked, after its first answer: 0.3 s (TIMER0)
        // before the answer is marked, then the chime.
        HeldCase{"BY6_TheOddAndEvenNumbers", "BY6", 25, {}, 1, "奇数→１番  1  3  5", 0.3 + kChime}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Standing, HeldLine,
    ::testing::ValuesIn(throughPictures({
        // A ratio right: the chime, a plain 0.3 s and the question's 0.3 s (TIMER0).
        HeldCase{"HI6_RightAnswer", "HI6", 1, {}, 1, "比で表すと      1  :  6", kChime + 0.3 + 0.3},
        // A weight in the table right: the chime and the question's 0.7 s, under the question.
        HeldCase{"HIREI6_RightAnswer", "HIREI6", 1, {}, 1, "2 mの重さは", kChime + 0.7},
        // An equation solved, its arrows drawn: the chime and the question's 0.1 s.
        HeldCase{"MOJI5_RightAnswer", "MOJI5", 1, {}, 2, "↑↑↑↑↑↑↑↑", kChime + 0.1},
        // A sum of weights right: the chime and a plain 0.3 s.
        HeldCase{"SIKI41_RightAnswer", "SIKI41", 1, {}, 1, "200g   350g", kChime + 0.3},
        // The denser of two places named: the chime and the question's 0.3 s (TIMER0).
        HeldCase{"TANI6_RightAnswer", "TANI6", 9, {}, 3, "人口密度の高いのは何番", kChime + 0.3},
        // A sum with its check by the subtraction: the chime and the question's 0.2 s (TIMER0).
        HeldCase{"SIKI42_RightCheck", "SIKI42", 25, {}, 1, "27 － 12 = 15", kChime + 0.2},
        // A score as a fraction: the question stands through the click between its two fields, the
        // chime and the question's 0.3 s (TIMER0).
        HeldCase{"WARIAI6_RightAnswer", "WARIAI6", 1, {}, 1, "先生の 成績は", 0.01 + kChime + 0.3},
        // A multiple: the chime alone, and after the ninth 0.4 s (TIMER0) before the run ends.
        HeldCase{"BY6_NextMultiple", "BY6", 1, {}, 2, "   4        6 12", kChime},
        // A common multiple: its mark on the line stands 0.3 s (TIMER0) before the chime.
        HeldCase{"BY6_TheCommonMultipleMarked", "BY6", 5, {}, 1, "公倍数は ?      12", 0.3 + kChime},
        HeldCase{"BY6_TheNinthMultiple", "BY6", 1, {}, 0, "   36       6 12", kChime + 0.4}})),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sora::test
