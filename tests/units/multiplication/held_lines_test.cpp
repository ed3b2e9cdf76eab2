// The lines the multiplication units hold for the pupil to read, on the held lines' test
// (support/held_lines.h): a row worked or a product shown stands its pause before the next step is
// drawn; a question answered right stands its chime and the pause between questions; a question
// given up shows its answer through its own wait, the kit's hold and the pause between questions.
#include <algorithm>
#include <string>

#include "support/held_lines.h"

namespace sora::test {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Units, HeldLine,
    ::testing::Values(
        // The tables with the spoken form: a question given up moves on to the next at once.
        HeldCase{"JYOU31_AnswerGivenUp", "JYOU31", 1, givenUp(1), 1, "答は", kGivenUp},
        // The timed run asks its next question under the answer given up after the give-up's own
        // wait, with no hold.
        HeldCase{"JYOU31_TimedRunAnswerGivenUp", "JYOU31", 33, givenUp(1), 2, "答は 6", 0.4},
        // A question answered right: the chime, 0.1 s, and the 0.3 s between questions.
        HeldCase{"JYOU32_QuestionAnswered", "JYOU32", 1, {}, 1, "90 × 5 =  450", kChime + 0.1 + 0.3},
        // Split in two: the picture of the multiplicand stands 0.5 s before it is taken away.
        HeldCase{"JYOU32_PictureTakenAway", "JYOU32", 8, {}, 1, "２つに分けると", 0.5},
        HeldCase{"JYOU32_AnswerGivenUp", "JYOU32", 1, givenUp(1), 1, "答は 450", kGivenUp + 0.3},
        // Two-digit multiplication (1): each partial product worked, 0.7 s; the product written,
        // 0.5 s (in the reasoning and in the column form), and the 0.3 s between questions.
        HeldCase{"JYOU33_FirstRowWorked", "JYOU33", 9, {}, 0, "77x 8= 616", 0.7},
        HeldCase{"JYOU33_SecondRowWorked", "JYOU33", 9, {}, 0, "77x20=1540", 0.7},
        HeldCase{"JYOU33_ProductWritten", "JYOU33", 9, {}, 0, "７７×２８=2156", 0.5 + 0.3},
        // In the column form the product written stands 0.5 s, and the pause between questions.
        HeldCase{"JYOU33_ColumnProductWritten", "JYOU33", 25, {}, 0, "２１５６", 0.5 + 0.3},
        HeldCase{"JYOU33_AnswerGivenUp", "JYOU33", 1, givenUp(2), 2, "答は 280", kGivenUp + 0.3},
        // Two-digit multiplication (2): the first row worked, 0.7 s; the second, 0.5 s; the product
        // written, 0.7 s (in the column form 0.5 s), and the 0.2 s between questions.
        HeldCase{"JYOU34_FirstRowWorked", "JYOU34", 5, {}, 0, "634x 8= 5072", 0.7},
        HeldCase{"JYOU34_SecondRowWorked", "JYOU34", 5, {}, 0, "634x20=12680", 0.5},
        HeldCase{"JYOU34_ProductWritten", "JYOU34", 5, {}, 0, "６３４x２８=17752", 0.7 + 0.2},
        HeldCase{"JYOU34_ColumnProductWritten", "JYOU34", 17, {}, 0, "１９９０８", 0.5 + 0.2},
        HeldCase{"JYOU34_AnswerGivenUp", "JYOU34", 1, givenUp(1), 1, "答は 32", kGivenUp + 0.2},
        // Three-digit multiplication: the total worked, 0.7 s, and the 0.3 s between questions; in
        // the column form the total first stands 0.3 s before the panel's last steps.
        HeldCase{"JYOU4_TotalShown", "JYOU4", 1, {}, 0, "184494", 0.7 + 0.3},
        HeldCase{"JYOU4_ColumnTotalWritten", "JYOU4", 17, {}, 0, "１８４４９４", 0.3},
        HeldCase{"JYOU4_AnswerGivenUp", "JYOU4", 1, givenUp(1), 1, "答は 4", kGivenUp + 0.3},
        // Equal groups: a click and 0.5 s before the counters gather; the answer line, 0.7 s, and
        // the 0.3 s between questions.
        HeldCase{"QQ21_CountersScattered", "QQ21", 13, {}, 1, "[13]1/1", 0.01 + 0.5},
        HeldCase{"QQ21_AnswerLine", "QQ21", 13, {}, 5, "こたえ 20 こ", 0.7 + 0.3},
        HeldCase{"QQ21_AnswerGivenUp", "QQ21", 1, givenUp(1), 1, "答は 20", kGivenUp + 0.3},
        // The times tables' product line: 0.5 s, and the 0.3 s between questions, which follows an
        // answer given up too.
        HeldCase{"QQ21_ProductLine", "QQ21", 17, {}, 3, "こたえ 4", 0.5 + 0.3},
        HeldCase{"QQ22_ProductLine", "QQ22", 1, {}, 2, "こたえ 6", 0.5 + 0.3},
        HeldCase{"QQ22_AnswerGivenUp", "QQ22", 1, givenUp(1), 1, "まちがい", kGivenUp + 0.3},
        HeldCase{"QQ23_ProductLine", "QQ23", 1, {}, 2, "こたえ 16", 0.5 + 0.3},
        HeldCase{"QQ23_AnswerGivenUp", "QQ23", 1, givenUp(1), 1, "まちがい", kGivenUp + 0.3},
        // The factors change places: the chime, the crossing separators drawn beside the answer
        // and their 0.5 s, and the pause between questions.
        HeldCase{"QQ23_FactorsChangePlaces", "QQ23", 17, {}, 1, "8 x 2 = 2 x 8", kChime + 0.5 + 0.3, kThroughPictures}),
    [](const auto& info) { return std::string(info.param.name); });

// The counters of equal groups gather into the grid one at a time, 0.2 s each, with nothing but
// the picture changing: as many screens, each standing its wait, as the pupil counted counters.
class CountersGather : public UnitTest {};

TEST_F(CountersGather, OneAtATimeEachItsWait) {
  seed(7);
  ScreenTimes times(w);
  AnswerPupil pupil(w, {}, 1);
  prepareRun("QQ21", 1);
  run();
  const int counters = std::stoi(pupil.answer(1).right);
  const auto& shown = times.shown();
  int longest = 0, steps = 0;
  for (size_t i = 0; i + 1 < shown.size(); ++i) {
    const double stood = shown[i + 1].at - shown[i].at;
    steps = stood > 0.2 - 0.001 && stood < 0.2 * kLooksAtTheKeyboard ? steps + 1 : 0;
    longest = std::max(longest, steps);
  }
  EXPECT_EQ(longest, counters) << "the counters did not gather one at a time, 0.2 s each";
}

// The facts to practise stand 4 s, or until a key: a pupil who presses one as they show goes on
// at the pause's next tenth.
TEST_F(KeyedLine, AKeyEndsThePauseOfTheFactsToPractise) {
  const std::optional<double> stood = standsWithAKey("JYOU31", 2, missing(3, 1), 0, "練習しよう");
  ASSERT_TRUE(stood) << "練習しよう never showed";
  EXPECT_LE(*stood, 0.1 * kLooksAtTheKeyboard + kDrawing) << "the key did not end the pause";
}

}  // namespace
}  // namespace sora::test
