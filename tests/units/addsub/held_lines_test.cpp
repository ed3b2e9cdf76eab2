// The lines and pauses the addition and subtraction units hold, on the held lines' test
// (support/held_lines.h).
#include <string>

#include "support/held_lines.h"
#include "support/keys.h"

namespace sora::test {
namespace {

INSTANTIATE_TEST_SUITE_P(
    AddSub, HeldLine,
    ::testing::Values(
        // Sums to ten: after a right answer the chime, 0.2 s and the pause of 0.3 s between
        // questions, and 0.3 s more after the last; none on the race track or in the timed run, where
        // the next question follows the chime; a plain question's objects stand 0.4 s before the try
        // is marked on them.
        HeldCase{"KA11_AfterARightAnswer", "KA11", 1, {}, 1, kSecondQuestion, 0.4 + 0.2 + 0.3, Measured::Before},
        HeldCase{"KA11_TheLastQuestion", "KA11", 1, {}, 0, "", 0.4 + 0.2 + 0.3 + 0.3, Measured::Last},
        HeldCase{"KA11_NoPauseOnTheTrack", "KA11", 25, {}, 1, kSecondQuestion, 0.4, Measured::Before},
        HeldCase{"KA11_NoPauseInTheTimedRun", "KA11", 33, {}, 1, kSecondQuestion, 0.4, Measured::Before},
        HeldCase{"KA11_TheObjectsDrawn", "KA11", 17, {}, 1, "▲", 0.4, Measured::Before},
        // Differences to ten: the scene's box held 0.5 s before the objects given away are lifted
        // out (those taken away go in stages, below); after a right answer and at the end as in the
        // sums, on the race track 0.3 s, in the timed run none; a plain question's objects 0.1 s.
        HeldCase{"GEN11_TheGiveAway", "GEN11", 5, {}, 1, "あげると", 0.5},
        HeldCase{"GEN11_AfterARightAnswer", "GEN11", 1, {}, 1, kSecondQuestion, 0.4 + 0.2 + 0.3, Measured::Before},
        HeldCase{"GEN11_TheLastQuestion", "GEN11", 1, {}, 0, "", 0.4 + 0.2 + 0.3 + 0.3, Measured::Last},
        HeldCase{"GEN11_OnTheTrack", "GEN11", 25, {}, 1, kSecondQuestion, 0.3, Measured::Before},
        HeldCase{"GEN11_NoPauseInTheTimedRun", "GEN11", 33, {}, 1, kSecondQuestion, 0.4, Measured::Before},
        HeldCase{"GEN11_TheObjectsDrawn", "GEN11", 17, {}, 1, "▲", 0.1, Measured::Before},
        // With tens: the first number's picture, a click and 0.2 s before the second; the minuend's
        // 0.1 s before the subtrahend is taken away; the chime and 0.3 s after a right answer, on the
        // race track after the car has moved; none in the timed run, where a click marks the answer.
        HeldCase{"KAGEN1_TheFirstAddend", "KAGEN1", 1, {}, 1, "＋", 0.01 + 0.2},
        HeldCase{"KAGEN1_TheMinuend", "KAGEN1", 17, {}, 1, "－", 0.1},
        HeldCase{"KAGEN1_OnTheTrack", "KAGEN1", 25, {}, 1, kSecondQuestion, 0.3, Measured::Before},
        HeldCase{"KAGEN1_NoPauseInTheTimedRun", "KAGEN1", 33, {}, 1, kSecondQuestion, 0.01, Measured::Before},
        HeldCase{"KAGEN1_AfterARightAnswer", "KAGEN1", 1, {}, 1, kSecondQuestion, 0.4 + 0.3, Measured::Before},
        // Carrying: the ten shown 0.3 s before the number to make it up with; the echo of a step,
        // from the left or from the right, held 0.1 s before its chime; 0.4 s after the last chime;
        // on the race track and in the timed run the next question follows the chime.
        HeldCase{"KA12_TheTenShown", "KA12", 1, {}, 1, "１０は", 0.3},
        HeldCase{"KA12_TheEchoOfAStep", "KA12", 9, {}, 3, "↑", 0.1 + 0.4},
        HeldCase{"KA12_TheEchoFromTheRight", "KA12", 13, {}, 3, "↑", 0.1 + 0.4},
        HeldCase{"KA12_NoPauseOnTheTrack", "KA12", 25, {}, 3, kSecondQuestion, 0.4, Measured::Before},
        HeldCase{"KA12_NoPauseInTheTimedRun", "KA12", 33, {}, 1, kSecondQuestion, 0.4, Measured::Before},
        HeldCase{"KA12_TheLastQuestion", "KA12", 1, {}, 0, "", 0.4 + 0.4, Measured::Last},
        // Borrowing: the chime of the last step, 0.3 s and 0.1 s, on the race track too; in the timed
        // run none.
        HeldCase{"GEN12_AfterARightAnswer", "GEN12", 1, {}, 3, kSecondQuestion, 0.4 + 0.3 + 0.1, Measured::Before},
        HeldCase{"GEN12_OnTheTrack", "GEN12", 25, {}, 3, kSecondQuestion, 0.4 + 0.3 + 0.1, Measured::Before},
        HeldCase{"GEN12_NoPauseInTheTimedRun", "GEN12", 33, {}, 1, kSecondQuestion, 0.4, Measured::Before},
        // Written addition: the tens digit written, 0.5 s (the carry in stages, below); the swapped
        // sum's remark, 0.8 s and the 0.5 s between questions; in the timed run the click of the
        // last digit and no pause.
        HeldCase{"KA21_AfterTheSum", "KA21", 1, {}, 2, kSecondQuestion, 0.5, Measured::Before},
        HeldCase{"KA21_NoPauseInTheTimedRun", "KA21", 33, {}, 2, kSecondQuestion, 0.01, Measured::Before},
        HeldCase{"KA21_TheSwappedSumAlike", "KA21", 25, {}, 4, "さかさでたしてもおなじ", 0.8 + 0.5},
        // Written subtraction: the tens digit written again, then the pause of 0.3 s between
        // questions; a borrowing ones digit: the borrowed ten drawn with a beep, 0.7 s, and the
        // chime; with no tens digit left, 0.5 s, a click and 0.01 s before the question ends; in the
        // timed run the click of the last digit and no pause.
        HeldCase{"GEN21_AfterTheDifference", "GEN21", 1, {}, 2, kSecondQuestion, 0.3, Measured::Before},
        HeldCase{"GEN21_NoPauseInTheTimedRun", "GEN21", 33, {}, 2, kSecondQuestion, 0.01, Measured::Before},
        HeldCase{"GEN21_TheBorrowedTen", "GEN21", 17, {}, 2, "十のくらいのけいさん", 0.7 + 0.4, Measured::Before},
        HeldCase{"GEN21_NoTensDigit", "GEN21", 5, {}, 2, "十のくらいのけいさん", 0.5 + 0.01 + 0.01, Measured::Before},
        // Large numbers: the sum's last digit written again, 0.3 s; the difference's chime and 0.3 s;
        // in the timed runs the click of the last digit and no pause.
        HeldCase{"KA22_AfterTheSum", "KA22", 1, {}, 3, kSecondQuestion, 0.3, Measured::Before},
        HeldCase{"KA22_NoPauseInTheTimedRun", "KA22", 33, {}, 4, kSecondQuestion, 0.01, Measured::Before},
        HeldCase{"GEN22_AfterTheDifference", "GEN22", 1, {}, 3, kSecondQuestion, 0.4 + 0.3, Measured::Before},
        HeldCase{"GEN22_NoPauseInTheTimedRun", "GEN22", 33, {}, 4, kSecondQuestion, 0.01, Measured::Before},
        // Grade three: the chime of the last answer and 0.1 s; a difference worked in the head holds
        // its outline 0.2 s before the chime.
        HeldCase{"KAGEN3_AfterARightAnswer", "KAGEN3", 1, {}, 6, kSecondQuestion, 0.4 + 0.1, Measured::Before},
        HeldCase{"KAGEN3_TheDifferenceOutlined", "KAGEN3", 25, {}, 1, kSecondQuestion, 0.2 + 0.4 + 0.1,
                 Measured::Before}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    AddSub, HeldStages,
    ::testing::Values(
        // The scene's box held 0.2 s, then each object taken away with a click and 0.05 s.
        StagesCase{"GEN11_TheTakenOneByOne", "GEN11", 9, 1, "_", {0.2, 0.01 + 0.05, 0.01 + 0.05}},
        // The carry: the ten counters piled up with a click each, 0.4 s; the ten block built with a
        // beep, 0.5 s, before the tens are asked.
        StagesCase{"KA21_TheCarryBuilt", "KA21", 5, 2, "十のくらいのけいさん", {0.01 + 0.4, 0.5}}),
    [](const auto& info) { return std::string(info.param.name); });

// The borrow explanation, which only the arrow key at the borrow prompt shows: the ten drawn with a
// click stands 0.6 s before it falls apart into ones, and the ten ones with the borrow mark 0.3 s
// before the prompt goes and the digit is asked.
class BorrowExplanation : public UnitTest {};

TEST_F(BorrowExplanation, HoldsItsTenAndItsMark) {
  seed(7);
  ScreenTimes times(w);
  int looks = 0;
  pupil([&looks](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    return ++looks == 1 ? kDown : kEscKey;
  });
  prepareRun("GEN21", 5);  // caption 2: every question borrows
  run();
  ASSERT_EQ(looks, 2) << "the explanation did not end at the digit";
  const auto ten = times.firstHolding("十から一くりさがって");
  const auto mark = times.lastHolding("(くりさがり");
  ASSERT_TRUE(ten && mark);
  struct Line {
    const char* what;
    ScreenTimes::Held held;
    double seconds;
  };
  for (const Line& l : {Line{"the ten", *ten, 0.01 + 0.6}, Line{"the borrow mark", *mark, 0.3}}) {
    EXPECT_GE(l.held.seconds, l.seconds - 0.001) << l.what << " stood too briefly";
    EXPECT_LE(l.held.seconds, l.seconds * kLooksAtTheKeyboard + kDrawing) << l.what << " stood too long";
  }
}

}  // namespace
}  // namespace sora::test
