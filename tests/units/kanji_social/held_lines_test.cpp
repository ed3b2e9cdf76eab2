// The pauses of the kanji, prefecture and history quizzes, measured on the test clock: a choice
// right, a choice wrong, and the answer shown when the tries are used up (support/held_lines.h).
#include <string>

#include "support/held_lines.h"

namespace sora::test {
namespace {

// A kanji quiz: a right choice stands through the chime and the question's 0.5 s (TIMER0); a
// wrong one 0.2 s (TIMER0) before the buzzer, which is waited for; the second wrong choice shows
// "答" and the right number through the question's 0.5 s.
#define KANJI_QUIZ(code)                                                                        \
  HeldCase{code "_RightChoice", code, 1, {}, 1, "何番 ？     1 番", kChime + 0.5},              \
      HeldCase{code "_WrongChoice", code, 1, missing(1, 1), 1, "何番 ？     2 番", 0.2 + kBuzzer}, \
      HeldCase{code "_GivenUp", code, 1, givenUp(1), 1, "答  1", 0.5 + kGivenUpHold}

INSTANTIATE_TEST_SUITE_P(
    Units, HeldLine,
    ::testing::Values(
        KANJI_QUIZ("KANJI1"), KANJI_QUIZ("KANJI2"), KANJI_QUIZ("KANJI3"), KANJI_QUIZ("KANJI4"),
        KANJI_QUIZ("KANJI5"), KANJI_QUIZ("KANJI6"),
        // The prefectures: no pause between questions but the chime; " まちがい " and its 0.4 s.
        HeldCase{"KEN5_RightAnswer", "KEN5", 1, {}, 1, "中国地方は  2", kChime},
        HeldCase{"KEN5_GivenUp", "KEN5", 1, givenUp(1), 1, " まちがい", 0.4 + kGivenUpHold},
        // History: a right number stands through the chime, a plain 0.3 s and the question's 0.3 s
        // (TIMER0); "答は" through a plain 0.4 s and the question's 0.3 s.
        HeldCase{"REKISI6_RightAnswer", "REKISI6", 1, {}, 1, "東大寺                 0 番", kChime + 0.3 + 0.3},
        HeldCase{"REKISI6_GivenUp", "REKISI6", 1, givenUp(1), 1, "答は 0", 0.4 + 0.3 + kGivenUpHold}),
    [](const auto& info) { return std::string(info.param.name); });

#undef KANJI_QUIZ

}  // namespace
}  // namespace sora::test
