// The pauses of the area, angle, circle, volume, solid and graph units, measured on the test clock:
// what each give-up shows, and what stands after a right answer until the next question is drawn
// (support/held_lines.h).
#include <string>

#include "support/held_lines.h"

namespace sora::test {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Units, HeldLine,
    ::testing::Values(
        // "答は" and its own 0.4 s, then the question's pause (TIMER0) before the message area is
        // cleared: 0.3 s for an area, 1 s (plain) for an angle, 0.2 s on the centimetre grid,
        // 0.7 s for a volume.
        HeldCase{"MENSEKI4_GivenUp", "MENSEKI4", 1, givenUp(1), 1, "答は 9c㎡", 0.4 + 0.3 + kGivenUpHold},
        HeldCase{"KAKU4_GivenUp", "KAKU4", 1, givenUp(1), 1, "答は 65", 0.4 + 1.0 + kGivenUpHold},
        HeldCase{"MENSEKI5_GivenUp", "MENSEKI5", 1, givenUp(1), 1, "答は 1", 0.4 + 0.2 + kGivenUpHold},
        HeldCase{"TAISEKI5_GivenUp", "TAISEKI5", 1, givenUp(1), 1, "答は 1", 0.4 + 0.7 + kGivenUpHold},
        // " まちがい " and its own 0.4 s, then 0.5 s for a circle, 0.1 s for a graph; a solid given
        // up ends the run at once.
        HeldCase{"EN5_GivenUp", "EN5", 1, givenUp(1), 1, " まちがい", 0.4 + 0.5 + kGivenUpHold},
        HeldCase{"GRAPH3_GivenUp", "GRAPH3", 1, givenUp(1), 1, " まちがい", 0.4 + 0.1 + kGivenUpHold},
        HeldCase{"RITTAI6_GivenUp", "RITTAI6", 1, givenUp(1), 1, " まちがい", 0.4 + kGivenUpHold},
        // The bar graph of the counts stands 3 s, then the question's 0.1 s.
        HeldCase{"GRAPH3_TheGraphOfTheCounts", "GRAPH3", 5, {}, 4, "しゅるいべつ台数", 3.0 + 0.1},
        // The counts of the vehicles stand 0.5 s before the graph frame is drawn over the sheet.
        HeldCase{"GRAPH3_TheCountsBeforeTheGraph", "GRAPH3", 9, {}, 1, "じょう用車  3台", 0.5},
        // The three kinds picked stand 0.5 s before the fourth comes with its bar, which stands 1 s
        // and the question's 0.1 s.
        HeldCase{"GRAPH3_ThreeKindsPicked", "GRAPH3", 17, {}, 3, "乗   ト   バ", 0.5},
        HeldCase{"GRAPH3_TheFourthKind", "GRAPH3", 17, {}, 3, "乗   ト   バ   そ", 1.0 + 0.1}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Standing, HeldLine,
    ::testing::ValuesIn(throughPictures({
        // A right area: the chime, plain waits of 0.05 s and 0.1 s, and the question's 0.3 s.
        HeldCase{"MENSEKI4_RightAnswer", "MENSEKI4", 1, {}, 1, "正方形の面積は？      9c㎡", kChime + 0.05 + 0.1 + 0.3},
        // A step of a question with another after it: the chime and a plain 0.05 s.
        HeldCase{"MENSEKI4_NextStep", "MENSEKI4", 25, {}, 1, "一辺の長さは何ｍ 100ｍ", kChime + 0.05},
        // A conversion of areas: the same waits, and the question's 0.1 s (TIMER0) in place of 0.3 s.
        HeldCase{"MENSEKI4_RightConversion", "MENSEKI4", 25, {}, 2, "面積は何㎡  10000㎡", kChime + 0.05 + 0.1 + 0.1},
        // A right angle: the chime and a plain second.
        HeldCase{"KAKU4_RightAnswer", "KAKU4", 1, {}, 1, "= 65  °", kChime + 1.0},
        HeldCase{"MENSEKI5_RightAnswer", "MENSEKI5", 1, {}, 1, "面積は               1.00c㎡", kChime + 0.2},
        HeldCase{"EN5_RightAnswer", "EN5", 1, {}, 1, "12.56 cm", kChime + 0.5},
        HeldCase{"TAISEKI5_RightAnswer", "TAISEKI5", 1, {}, 1, "体積は? 1 cm", kChime + 0.7},
        // The answers of a solid follow each other after the chime; the last one stands 0.1 s more.
        HeldCase{"RITTAI6_NextAnswer", "RITTAI6", 1, {}, 1, "底面積は 27 c㎡", kChime},
        HeldCase{"RITTAI6_LastAnswer", "RITTAI6", 1, {}, 3, "表面積は 270 c㎡", kChime + 0.1},
        // The fourth count of the vehicles: the chime, 0.5 s and the question's 0.1 s.
        // The fourth bar set: the chime, 0.7 s and the question's 0.1 s, under its prompt.
        HeldCase{"GRAPH3_TheFourthBar", "GRAPH3", 9, {}, 4, "そのたのｸﾞﾗﾌは ?", kChime + 0.7 + 0.1},
        HeldCase{"GRAPH3_TheFourthCount", "GRAPH3", 1, {}, 4, "そ の た   5 台", kChime + 0.5 + 0.1}})),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sora::test
