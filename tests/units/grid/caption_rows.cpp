// The rows of the grid units (support/caption_rows.h): a grid's one run is its caption 1.
#include "support/caption_rows.h"

namespace sora::test::rows {
namespace {

const SubjectRows kRows{
    // The grid run waits for nothing but the pupil's keys.
    .waits =
        {
            {"M_KA1", 1, {}},
            {"M_GEN1", 1, {}},
            {"M_KA2", 1, {}},
            {"M_GEN2", 1, {}},
            {"M_JYOU1", 1, {}},
            {"M_JYO1", 1, {}},
            {"M_NARU10", 1, {}},
            {"M_NARU5", 1, {}},
            {"M_TOBI2", 1, {}},
            {"M_TOBI5", 1, {}},
        },
    // A right cell clicks; a wrong one sounds the buzzer.
    .sounds =
        {
            {"M_KA1", 1, {"click"}, {"buzzer"}},
            {"M_GEN1", 1, {"click"}, {"buzzer"}},
            {"M_KA2", 1, {"click"}, {"buzzer"}},
            {"M_GEN2", 1, {"click"}, {"buzzer"}},
            {"M_JYOU1", 1, {"click"}, {"buzzer"}},
            {"M_JYO1", 1, {"click"}, {"buzzer"}},
            {"M_NARU10", 1, {"click"}, {"buzzer"}},
            {"M_NARU5", 1, {"click"}, {"buzzer"}},
            {"M_TOBI2", 1, {"click"}, {"buzzer"}},
            {"M_TOBI5", 1, {"click"}, {"buzzer"}},
        },
    // The header text of the question line; the counting picture a wrong answer draws, in text
    // where it writes any (the marks, not how many: they follow the question, not the try).
    .help =
        {
            // The row value's squares, then the column value's circles.
            {"M_KA1", 1, {{At::Screen, "「たしざん１」"}, {At::FirstTry, "■|●"}}},
            // The column value's circles, the row value's squares under them.
            {"M_GEN1", 1, {{At::Screen, "「ひきざん１」"}, {At::FirstTry, "●"}}},
            // The row value's squares, then the column value's circles.
            {"M_KA2", 1, {{At::Screen, "「たしざん２」"}, {At::FirstTry, "■|●"}}},
            // The column value's circles, the row value's squares under them.
            {"M_GEN2", 1, {{At::Screen, "「ひきざん２」"}, {At::FirstTry, "●"}}},
            // Boxes in groups of the row value, a frame: no text.
            {"M_JYOU1", 1, {{At::Screen, "「かけ算」"}}},
            // Groups of boxes and a frame: no text.
            {"M_JYO1", 1, {{At::Screen, "「わり算」"}}},
            // Ten circles, two frames.
            {"M_NARU10", 1, {{At::Screen, "「10になるすう」"}, {At::FirstTry, "● ● ● ● ● ● ● ● ● ●"}}},
            // Five circles, two frames.
            {"M_NARU5", 1, {{At::Screen, "「５になるすう」"}, {At::FirstTry, "● ● ● ● ●"}}},
            // The chart of 1 to 100 marks the typed number: no text.
            {"M_TOBI2", 1, {{At::Screen, "２とび"}, {At::Screen, "のつぎは"}}},
            {"M_TOBI5", 1, {{At::Screen, "５とび"}, {At::Screen, "のつぎは"}, {At::Screen, "のまえは"}}},
        },
    // The column values of the arithmetic grids in their range (a ninth cell that reads a stale
    // place of the draw aside), the row values drawn as an order of 1 to 9; the counting grids'
    // drawn starts: 2 x R(random x 29 + 10) and 2 x R(random x 28 + 10) + 1, 5 x R(random x 8 + 1)
    // and 5 x R(random x 9 + 11).
    .ranges =
        {
            {"M_KA1", 1, {{"column value", 0, 9}, {"row value", 1, 9}}},
            {"M_GEN1", 1, {{"column value", 2, 10}, {"row value", 1, 9}}},
            {"M_KA2", 1, {{"column value", 0, 9}, {"row value", 1, 9}}},
            {"M_GEN2", 1, {{"column value", 11, 19}, {"row value", 1, 9}}},
            {"M_JYOU1", 1, {{"column value", 0, 9}, {"row value", 1, 9}}},
            {"M_JYO1", 1, {{"column value", 0, 9}, {"row value", 1, 9}}},
            {"M_NARU10", 1, {{"column value", 1, 10}}},
            {"M_NARU5", 1, {{"column value", 0, 5}}},
            {"M_TOBI2", 1, {{"second row's start", 20, 78, 2}, {"fourth row's start", 21, 77, 2}}},
            {"M_TOBI5", 1, {{"second row's start", 5, 45, 5}, {"fourth row's start", 55, 100, 5}}},
        },
};
const ListRows kListed(kRows);

}  // namespace
}  // namespace sora::test::rows
