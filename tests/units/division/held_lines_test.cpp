// The lines and pauses the division units hold, on the held lines' test (support/held_lines.h).
#include <string>

#include "support/held_lines.h"

namespace sora::test {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Division, HeldLine,
    ::testing::Values(
        // Sharing and grouping: the counters dealt, the division written beside them, held 0.8 s
        // (sharing) and 0.9 s (grouping) before the next question.
        HeldCase{"JYO31_TheSharingWorked", "JYO31", 1, {}, 1, "÷", 0.8},
        HeldCase{"JYO31_TheGroupingWorked", "JYO31", 5, {}, 1, "÷", 0.9},
        // A relation with a box: the array filled in, 0.9 s.
        HeldCase{"JYO31_TheArrayFilled", "JYO31", 9, {}, 1, kSecondQuestion, 0.9, Measured::Before},
        // The long division's steps: the prompt cleared with a pause of 1 s before the subtraction
        // is written and before the next digit is brought down.
        // The timed run: the click of a right answer, and the next question at once.
        HeldCase{"JYO31_NoPauseInTheTimedRun", "JYO31", 33, {}, 1, kSecondQuestion, 0.01, Measured::Before},
        HeldCase{"JYO4_BeforeTheSubtraction", "JYO4", 1, {}, 2, "ひく －", 1.0},
        HeldCase{"JYO4_BeforeTheDigitBroughtDown", "JYO4", 25, {}, 2, "おろす＋", 1.0},
        // The rules of division: the chime of the second step, 0.1 s and the 2 s between questions.
        HeldCase{"JYO4_AfterTheRules", "JYO4", 29, {}, 2, kSecondQuestion, 0.4 + 0.1 + 2.0, Measured::Before},
        // Division with a remainder: the remainder's circles filled in, 0.7 s; the division by
        // places and the written one: the chime of the last answer and 0.5 s.
        HeldCase{"JYO32_TheRemainderFilled", "JYO32", 1, {}, 2, kSecondQuestion, 0.7, Measured::Before},
        HeldCase{"JYO32_ThePlacesAddedUp", "JYO32", 9, {}, 3, kSecondQuestion, 0.5, Measured::Before},
        HeldCase{"JYO32_TheWrittenDivision", "JYO32", 14, {}, 8, kSecondQuestion, 0.4 + 0.5, Measured::Before},
        // The rules unit: the first division's counters dealt stand 0.7 s and a click before the
        // second division, the second's 0.8 s before the rule is shown; the last chime and 0.5 s end
        // a question.
        HeldCase{"JYO41_BeforeTheRule", "JYO41", 1, {}, 3, "↓の関係は", 0.8, Measured::Before},
        // (The seeded run's first question divides 12 by 2, then by 4.)
        HeldCase{"JYO41_BeforeTheSecondDivision", "JYO41", 1, {}, 1, "12 ÷ 4", 0.7 + 0.01, Measured::Before},
        HeldCase{"JYO41_AfterTheQuestion", "JYO41", 1, {}, 4, kSecondQuestion, 0.4 + 0.5, Measured::Before},
        // Reasoning: "だから" and the division, a click and 3 s, then the 3 s of the question loop;
        // without the click in captions 5 to 8; captions 3 and 4 show none: the chime and 3 s. The
        // pile of counters stands 0.3 s and a click before the boxes it is parted into; the first
        // sharing 0.7 s and a click before what is left is asked, the second 0.1 s before the share.
        HeldCase{"JYO42_TheConclusionWithAClick", "JYO42", 1, {}, 8, " だから", 0.01 + 3.0 + 3.0},
        HeldCase{"JYO42_TheConclusion", "JYO42", 17, {}, 4, " だから", 3.0 + 3.0},
        HeldCase{"JYO42_ThePileBeforeItsHalves", "JYO42", 17, {}, 1, "の計算", 0.3 + 0.01},
        HeldCase{"JYO42_TheFirstSharing", "JYO42", 1, {}, 8, "のこりは？", 0.7 + 0.01, Measured::Before},
        HeldCase{"JYO42_TheSecondSharing", "JYO42", 1, {}, 8, "一人分は？", 0.1, Measured::Before},
        HeldCase{"JYO42_NoConclusion", "JYO42", 9, {}, 8, kSecondQuestion, 0.4 + 3.0, Measured::Before},
        // Shown to everyone (pupil 77), the one question's conclusion stands 10 s and the run ends
        // without the loop's pause; a caption without a conclusion ends at its chime.
        HeldCase{"JYO42_TheConclusionToEveryone", "JYO42", 1, {}, 0, "", 0.01 + 10.0, Measured::Last, 77},
        HeldCase{"JYO42_NoConclusionToEveryone", "JYO42", 9, {}, 0, "", 0.4, Measured::Last, 77},
        // Long division by one digit: the reasoning's block picture before its frames, 0.3 s and a
        // click, and the hundreds' strokes and the written forms' pictures the same; the reasoning's
        // "だから", 0.5 s and the 0.1 s after every question; the three-digit quotient worked, 2 s,
        // the two-digit one 3 s, each with the 0.1 s after it; the hundreds' form, 3 s.
        HeldCase{"JYO43_TheBlocksBeforeTheirFrames", "JYO43", 9, {}, 1, "を分けると", 0.3 + 0.01},
        HeldCase{"JYO43_TheHundredsBeforeTheirFrames", "JYO43", 21, {}, 1, "1たば100", 0.3 + 0.01},
        HeldCase{"JYO43_TheStrokesBeforeTheirFrames", "JYO43", 25, {}, 1, "たてる", 0.3 + 0.01},
        HeldCase{"JYO43_TheTwoDigitBlocksBeforeTheirFrames", "JYO43", 13, {}, 1, "たてる", 0.3 + 0.01},
        HeldCase{"JYO43_TheReasoningDone", "JYO43", 9, {}, 4, "だから", 0.5 + 0.1},
        HeldCase{"JYO43_TheThreeDigitQuotient", "JYO43", 25, {}, 12, kSecondQuestion, 2.0 + 0.1, Measured::Before},
        HeldCase{"JYO43_TheTwoDigitQuotient", "JYO43", 13, {}, 7, kSecondQuestion, 3.0 + 0.1, Measured::Before},
        HeldCase{"JYO43_TheHundredsReasoned", "JYO43", 21, {}, 6, kSecondQuestion, 3.0 + 0.1, Measured::Before},
        // Two-digit divisors: the sharing shown, 1.5 s; the large division shown, 2 s.
        HeldCase{"JYO44_TheSharingShown", "JYO44", 1, {}, 1, kSecondQuestion, 1.5, Measured::Before},
        HeldCase{"JYO44_TheLargeDivisionShown", "JYO44", 29, {}, 4, kSecondQuestion, 2.0, Measured::Before},
        // A quotient of one digit ends on the bar, 0.3 s and 2 s; one of two digits, 1 s.
        HeldCase{"JYO44_TheOneDigitQuotient", "JYO44", 13, {}, 14, kSecondQuestion, 0.3 + 2.0, Measured::Before},
        HeldCase{"JYO44_TheTwoDigitQuotient", "JYO44", 17, {}, 14, kSecondQuestion, 1.0, Measured::Before},
        // The demonstration: a step's label held by a click and 0.7 s, an answer it writes by
        // itself by a beep and 0.7 s.
        HeldCase{"JYO44_AStepShown", "JYO44", 9, {}, 2, "かける", 0.01 + 0.7},
        HeldCase{"JYO44_AnAnswerShown", "JYO44", 9, {}, 2, "<だから>", 0.7}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Division, HeldStages,
    ::testing::Values(
        // Reasoning by bundles: the bundles laid out stand 0.5 s, the group boxes a click and 0.8 s,
        // the bundle boxes a click, before the division of the bundles is asked.
        StagesCase{"JYO42_TheBundlesBoxed", "JYO42", 9, 2, "(たば)÷", {0.5, 0.01 + 0.8, 0.01}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sora::test
