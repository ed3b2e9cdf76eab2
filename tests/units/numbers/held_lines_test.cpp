// The lines the number units hold for the pupil to read, on the held lines' test
// (support/held_lines.h): a question answered right stands its chime and the unit's pauses before
// the next is drawn (none in some units, a plain wait and a pause in others), through the pictures
// drawn beside it; a question given up shows its answer through its own wait and the kit's hold; a
// picture's steps stand their waits.
#include <string>

#include "support/held_lines.h"

namespace sora::test {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Units, HeldLine,
    ::testing::Values(
        // Numbers to ten, bonds and ordinals: the chime alone between questions, 0.3 s after the
        // last; a question given up moves on at once.
        HeldCase{"SU7_QuestionAnswered", "SU7", 1, {}, 2, "[1]1/5", kChime, kThroughPictures},
        HeldCase{"SU7_LastQuestionAnswered", "SU7", 1, {}, 0, "５を おして    5", kChime + 0.3},
        HeldCase{"SU7_AnswerGivenUp", "SU7", 1, givenUp(1), 1, "答は 1", kGivenUp},
        HeldCase{"SU10_QuestionAnswered", "SU10", 1, {}, 2, "１を おして    1", kChime, kThroughPictures},
        HeldCase{"SU10_LastQuestionAnswered", "SU10", 1, {}, 0, "５を おして    5", kChime + 0.3, kThroughPictures},
        HeldCase{"SU10_AnswerGivenUp", "SU10", 1, givenUp(1), 1, "答は 1", kGivenUp},
        HeldCase{"IKUTU1_QuestionAnswered", "IKUTU1", 1, {}, 2, "[1]1/5", kChime, kThroughPictures},
        HeldCase{"IKUTU1_LastQuestionAnswered", "IKUTU1", 1, {}, 0, "[1]5/5", kChime + 0.3, kThroughPictures},
        HeldCase{"IKUTU1_AnswerGivenUp", "IKUTU1", 1, givenUp(1), 1, "答は 1", kGivenUp},
        HeldCase{"BAN1_QuestionAnswered", "BAN1", 1, {}, 2, "[1]1/5", kChime, kThroughPictures},
        HeldCase{"BAN1_LastQuestionAnswered", "BAN1", 1, {}, 0, "[1]5/5", kChime + 0.3, kThroughPictures},
        HeldCase{"BAN1_AnswerGivenUp", "BAN1", 1, givenUp(1), 1, "答は 6", kGivenUp},
        // Numbers to 100: nothing but the chime between questions, nor after a question given up.
        HeldCase{"SU100_QuestionAnswered", "SU100", 1, {}, 2, "いくつかな →   9", kChime, kThroughPictures},
        HeldCase{"SU100_AnswerGivenUp", "SU100", 1, givenUp(1), 1, "答は", kGivenUp},
        // Numbers to 1000: the hundreds of the picture, 0.08 s, and the tens, 0.08 s more, before
        // the question is asked; a plain wait of 0.3 s and the pause of 0.3 s after the answer; the
        // places asked one by one, and a question given up, end with the pause alone.
        HeldCase{"SU1000_PictureBuilt", "SU1000", 1, {}, 1, "[1]1/7", 0.08 + 0.08},
        HeldCase{"SU1000_QuestionAnswered", "SU1000", 1, {}, 2, "いくつかな → 6", kChime + 0.3 + 0.3,
                 kThroughPictures},
        HeldCase{"SU1000_PlacesAnswered", "SU1000", 5, {}, 4, "2  6  9", kChime + 0.3, kThroughPictures},
        HeldCase{"SU1000_AnswerGivenUp", "SU1000", 1, givenUp(1), 1, "答は", kGivenUp + 0.3},
        // Numbers to 10000: a plain wait of 0.3 s, no pause after it; none after a give-up.
        HeldCase{"SU10000_QuestionAnswered", "SU10000", 1, {}, 2, "→  58", kChime + 0.3},
        HeldCase{"SU10000_AnswerGivenUp", "SU10000", 1, givenUp(1), 1, "答は", kGivenUp},
        // Approximate numbers: the 0.3 s between questions; the answer list's line, 0.1 s and the
        // pause.
        HeldCase{"GAISU4_QuestionAnswered", "GAISU4", 1, {}, 2, "２８４４００", kChime + 0.3},
        HeldCase{"GAISU4_AnswerListLine", "GAISU4", 5, {}, 2, "284350 →  284350", 0.1 + 0.3},
        HeldCase{"GAISU4_AnswerGivenUp", "GAISU4", 1, givenUp(1), 1, "答は 284400", kGivenUp + 0.3},
        // Large numbers: the chime alone in the one, 0.3 s after it in the other, nothing after a
        // give-up in either; the cube ladder's unit cube, 0.3 s, and each cube after it, 0.3 s
        // before its name and 0.5 s after it.
        HeldCase{"SU3_QuestionAnswered", "SU3", 1, {}, 2, "百のくらいの数は  6", kChime, kThroughPictures},
        HeldCase{"SU3_AnswerGivenUp", "SU3", 1, givenUp(1), 1, "答は", kGivenUp},
        HeldCase{"SU4_QuestionAnswered", "SU4", 1, {}, 2, "千兆のくらいの数は   8", kChime + 0.3},
        HeldCase{"SU4_AnswerGivenUp", "SU4", 1, givenUp(1), 1, "答は", kGivenUp},
        HeldCase{"SU4_UnitCube", "SU4", 1, {}, 1, "一", 0.3},
        HeldCase{"SU4_CubeOfAThousand", "SU4", 1, {}, 1, "10x10x10", 0.5},
        HeldCase{"SU4_CubeOfAMillion", "SU4", 1, {}, 1, "100x100x100", 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

// The answer of numbers to 10000 stands its plain wait of 0.3 s after the chime whatever the pupil
// presses meanwhile: no key ends a plain wait.
TEST_F(KeyedLine, NoKeyEndsAPlainWait) {
  const std::optional<double> stood = standsWithAKey("SU10000", 1, {}, 1, "→  58");
  ASSERT_TRUE(stood) << "the answer never showed";
  EXPECT_GE(*stood, kChime + 0.3 - 0.001) << "a key ended the plain wait";
}

}  // namespace
}  // namespace sora::test
