// The rows of the grid units (support/caption_rows.h): a grid's one run is its caption 1.
#include "support/caption_rows.h"

namespace sora::test::rows {
namespace {

// A line of the counting picture's marks, each two cells with a blank between or none.
const char* const kMarks = "( |■|●)*(■|●)( |■|●)*";
// Where the products' and quotients' boxes stand, and the counting grids' chart of 1 to 100.
const HelpBox kGroups{70, 220, 639, 374}, kChart{84, 44, 544, 240};
// The frame of the typed number at each try, in 2 x SYMBOL_COLOR + 1 (M_JYOU1's small boxes in that
// colour, none for a product of 0, beside its frame of colour 9).
constexpr bool kBoxesWhereNotNought = true;
std::vector<Help> counted(std::vector<Help> help, HelpBox frame, bool whereNotNought = false) {
  for (const auto& [at, color] : {std::pair{At::FirstTry, 11}, std::pair{At::SecondTry, 13}, std::pair{At::ThirdTry, 7}})
    help.push_back(whereNotNought ? picture(at, color, frame).forRight(1, 99) : picture(at, color, frame));
  return help;
}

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
    // The header text of the question line; the counting picture a wrong answer draws: the row
    // value's squares in colour 7 and the column value's circles in the row's colour (3 in the
    // first grid row, which the plays answer) in row 9 or 10, the frame of the typed number in
    // 2 x SYMBOL_COLOR + 1 (11, 13, 7 at the first, second, third try); the products' and quotients'
    // boxes (colour 9 the given groups), the circles to 10 or 5 in colour 6 with the given ones framed
    // in 14 (none where none is given); the counting grids mark the typed number on their chart of 1
    // to 100. The squares of a row value of 0 are none.
    .help =
        {
            {"M_KA1", 1, counted({{At::Screen, "「たしざん１」"}, drawnMatching(At::EveryTry, kMarks, {5, 9}, 30, {7, 3})}, {72, 287, 639, 338})},
            {"M_GEN1",
             1,
             counted({{At::Screen, "「ひきざん１」"}, drawnMatching(At::EveryTry, kMarks, {5, 9}, 30, {3}),
                      drawnMatching(At::EveryTry, kMarks, {5, 10}, 30, {7}).mayBeDrawn()},
                     {76, 297, 639, 363})},
            {"M_KA2", 1, counted({{At::Screen, "「たしざん２」"}, drawnMatching(At::EveryTry, kMarks, {3, 9}, 36, {7, 3})}, {48, 297, 639, 348})},
            {"M_GEN2",
             1,
             counted({{At::Screen, "「ひきざん２」"}, drawnMatching(At::EveryTry, kMarks, {1, 9}, 38, {3}),
                      drawnMatching(At::EveryTry, kMarks, {1, 10}, 38, {7})},
                     {16, 297, 639, 363})},
            {"M_JYOU1", 1, counted({{At::Screen, "「かけ算」"}, picture(At::EveryTry, 9, kGroups)}, kGroups, kBoxesWhereNotNought)},
            {"M_JYO1",
             1,
             counted({{At::Screen, "「わり算」"}, picture(At::EveryTry, 9, kGroups).forRight(1, 99)}, kGroups)},
            {"M_NARU10",
             1,
             counted({{At::Screen, "「10になるすう」"}, drawn(At::EveryTry, "● ● ● ● ● ● ● ● ● ●", {5, 9}, 6),
                      picture(At::EveryTry, 14, {72, 288, 639, 339}).forRight(0, 9)},
                     {72, 288, 639, 339})},
            {"M_NARU5",
             1,
             counted({{At::Screen, "「５になるすう」"}, drawn(At::EveryTry, "● ● ● ● ●", {5, 9}, 6),
                      picture(At::EveryTry, 14, {72, 288, 639, 339}).forRight(0, 4)},
                     {72, 288, 639, 339})},
            {"M_TOBI2", 1, counted({{At::Screen, "２とび"}, {At::Screen, "のつぎは"}}, kChart)},
            {"M_TOBI5", 1, counted({{At::Screen, "５とび"}, {At::Screen, "のつぎは"}, {At::Screen, "のまえは"}}, kChart)},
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
