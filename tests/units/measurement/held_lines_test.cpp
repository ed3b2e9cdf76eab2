// The pauses of the clock, length, weight, water and unit units, measured on the test clock: what
// each give-up shows, and what stands after a right answer until the next question is drawn
// (support/held_lines.h).
#include <string>

#include "shell/screens.h"
#include "support/held_lines.h"
#include "units/registry.h"

namespace sora::test {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Units, HeldLine,
    ::testing::Values(
        // The third miss of a clock question: " まちがい" and a pause of 0.5 s (TIMER0), then the
        // question's pause of 0.3 s (TIMER0) before the message area is cleared.
        HeldCase{"TOKEI1_GivenUp", "TOKEI1", 1, givenUp(1), 1, " まちがい", 0.5 + 0.3 + kGivenUpHold},
        // "答は" and its own 0.4 s, then the question's plain 0.3 s.
        HeldCase{"TOKEI2_GivenUp", "TOKEI2", 1, givenUp(1), 1, "答は 3", 0.4 + 0.3 + kGivenUpHold},
        // "答は" and its own 0.4 s, then the question's pause of 0.3 s (TIMER0).
        HeldCase{"TOKEI3_GivenUp", "TOKEI3", 1, givenUp(1), 1, "答は 18", 0.4 + 0.3 + kGivenUpHold},
        HeldCase{"NAGASA21_GivenUp", "NAGASA21", 1, givenUp(1), 1, "答は 2", 0.4 + 0.3 + kGivenUpHold},
        // A sum or a difference of centimetres and millimetres, once its steps are typed, stands
        // 0.5 s, then the question's 0.3 s.
        HeldCase{"NAGASA21_TheSumWorked", "NAGASA21", 25, {}, 3, "=  8cm 2mm", 0.5 + 0.3},
        HeldCase{"NAGASA21_TheDifferenceWorked", "NAGASA21", 29, {}, 3, "=   3cm 2mm", 0.5 + 0.3},
        HeldCase{"NAGASA22_GivenUp", "NAGASA22", 1, givenUp(1), 1, "答は 80", 0.4 + 0.3 + kGivenUpHold},
        // A sum in metres and centimetres, once its steps are typed, stands 0.3 s, then the
        // question's 0.3 s.
        HeldCase{"NAGASA22_TheSumWorked", "NAGASA22", 25, {}, 3, "=  3m 70cm", 0.3 + 0.3},
        // A difference waits 0.5 s before its field opens, and stands 0.5 s and 0.3 s once worked.
        HeldCase{"NAGASA22_BeforeTheFieldOpens", "NAGASA22", 29, {}, 1, "[29]1/3", 0.5},
        HeldCase{"NAGASA22_TheDifferenceWorked", "NAGASA22", 29, {}, 3, "=   1m 51cm", 0.5 + 0.3},
        HeldCase{"TANI3_GivenUp", "TANI3", 1, givenUp(1), 1, "答は 6", 0.4 + 0.3 + kGivenUpHold},
        // The water units go on to the next question after "答は" and its own 0.4 s.
        HeldCase{"KASA3_GivenUp", "KASA3", 1, givenUp(1), 1, "答は 6", 0.4 + kGivenUpHold},
        // The cups stand 0.7 s before they are poured into the measures.
        HeldCase{"KASA3_CupsBeforeThePouring", "KASA3", 7, {}, 1, "◎  10   は なん", 0.7},
        // The measures stand 0.5 s before they are poured out into the cups.
        HeldCase{"KASA3_MeasuresBeforeThePouring", "KASA3", 9, {}, 1, "[9]1/3", 0.5},
        // Each full cup of a litre in millilitres stands 0.2 s before the next.
        HeldCase{"KASA3_EachCup", "KASA3", 20, {}, 1, "[20]1/5", 0.2},
        // A written sum of litres: the first amount stands 0.2 s before the second is drawn, and
        // the sum worked 0.8 s.
        HeldCase{"KASA3_TheFirstAmount", "KASA3", 25, {}, 1, "[25]1/3", 0.2},
        HeldCase{"KASA3_TheSumWorked", "KASA3", 25, {}, 2, "こたえは   3    6", 0.8},
        // "答は" and its own 0.4 s, then 0.8 s (TIMER0) before the run ends.
        HeldCase{"METER6_GivenUp", "METER6", 1, givenUp(1), 1, "答は100", 0.4 + 0.8 + kGivenUpHold}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Standing, HeldLine,
    ::testing::ValuesIn(throughPictures({
        // A right hour: the chime, a plain 0.3 s and the question's 0.3 s (TIMER0).
        HeldCase{"TOKEI1_RightAnswer", "TOKEI1", 1, {}, 1, "なんじ   1 じ", kChime + 0.3 + 0.3},
        // A whole hour skips the minutes and its 0.3 s: the chime and the question's 0.3 s; a
        // question whose last step is asked has both.
        HeldCase{"TOKEI2_WholeHour", "TOKEI2", 1, {}, 1, "なん時   3 時", kChime + 0.3},
        HeldCase{"TOKEI2_LastStep", "TOKEI2", 13, {}, 1, "→  18 時", kChime + 0.3 + 0.3},
        HeldCase{"TOKEI3_RightAnswer", "TOKEI3", 1, {}, 1, "→  18 時", kChime + 0.3 + 0.3},
        HeldCase{"NAGASA21_RightAnswer", "NAGASA21", 1, {}, 1, "2 目もり", kChime + 0.3 + 0.3},
        HeldCase{"NAGASA22_RightAnswer", "NAGASA22", 1, {}, 1, "80 mm", kChime + 0.3 + 0.3},
        HeldCase{"TANI3_RightAnswer", "TANI3", 1, {}, 2, "km と 300  m", kChime + 0.3},
        // A right amount of water: the chime and 0.5 s.
        HeldCase{"KASA3_RightAnswer", "KASA3", 1, {}, 1, "こぶんで なん    6", kChime + 0.5},
        // The last conversion of a question: the chime, a plain 0.1 s and 0.3 s (TIMER0).
        HeldCase{"METER6_LastStep", "METER6", 1, {}, 3, ".001", kChime + 0.1 + 0.3}})),
    [](const auto& info) { return std::string(info.param.name); });

// The second water unit is called by no row of the unit table: its runs are made through its own
// entries, with the shell's presets before them, and its lines held as the others' are.
class Kasa2Held : public UnitTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(Kasa2Held, StandsAsLongAsItsPausesSay) {
  const HeldCase& c = GetParam();
  seed(7);
  ScreenTimes times(w);
  AnswerPupil pupil(w, c.plan, c.lastAnswer);
  units::KASA2T();
  v.EXERCISE_NO = static_cast<int16_t>(c.exercise);
  v.TIME_LIMIT = 3000;
  v.NEXT_ACTION.clear();
  shell::startRun();
  units::KASA2M();
  const std::optional<ScreenTimes::Held> held = times.firstHolding(c.text);
  expectStoodItsPauses(c, held, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Units, Kasa2Held,
    ::testing::Values(
        HeldCase{"KASA2_GivenUp", "KASA2", 1, givenUp(1), 1, "答は", 0.4 + kGivenUpHold},
        // Its cups stand 0.7 s before they are poured into the measures, and its measures 0.5 s
        // before they are poured out into the cups.
        HeldCase{"KASA2_CupsBeforeThePouring", "KASA2", 9, {}, 1, "[9]1/", 0.7},
        HeldCase{"KASA2_MeasuresBeforeThePouring", "KASA2", 13, {}, 1, "[13]1/", 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sora::test
