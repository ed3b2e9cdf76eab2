// The rows of the upper grades' ratio and number-relation units' captions (support/caption_rows.h):
// MOJI5, BY6, TANI6, WARIAI6, HI6, HIREI6 and JUNRETU6.
#include "support/caption_rows.h"

namespace sora::test::rows {
namespace {

const SubjectRows kRows{
    .waits =
        {
            // MOJI5: TIMER0(1) after every question.
            {"MOJI5", 1, {{0.1, ""}}},
            {"MOJI5", 2, {{0.1, ""}}},
            {"MOJI5", 3, {{0.1, ""}}},
            {"MOJI5", 4, {{0.1, ""}}},
            {"MOJI5", 5, {{0.1, ""}}},
            {"MOJI5", 6, {{0.1, ""}}},
            {"MOJI5", 7, {{0.1, ""}}},
            {"MOJI5", 8, {{0.1, ""}}},
        },
    .sounds =
        {
            {"MOJI5", 1, {"chime"}, {"buzzer"}},
            {"MOJI5", 2, {"chime"}, {"buzzer"}},
            {"MOJI5", 3, {"chime"}, {"buzzer"}},
            {"MOJI5", 4, {"chime"}, {"buzzer"}},
            {"MOJI5", 5, {"chime"}, {"buzzer"}},
            {"MOJI5", 6, {"chime"}, {"buzzer"}},
            {"MOJI5", 7, {"chime"}, {"buzzer"}},
            {"MOJI5", 8, {"chime"}, {"buzzer"}},
        },
    .help =
        {
            // MOJI5: the pointer to the step asked; under the diagram a mark for each part the try
            // stands for: "￣" under as many chestnuts as its digit (1), "－" under as many discs (2),
            // an arrow for each unit of x (1 to 3; caption 4's marks are drawn, not written).
            {"MOJI5", 1, {{At::Screen, "← (式は ?)"}, {At::Screen, "← (答えは ?)"}, {At::FirstTry, "￣", 1}, {At::SecondTry, "￣", 1}, {At::FirstTry, "{↑}", 2}}},
            {"MOJI5", 2, {{At::Screen, "← (式は ?)"}, {At::Screen, "← (答えは ?)"}, {At::FirstTry, "－", 1}, {At::SecondTry, "－", 1}, {At::FirstTry, "{↑}", 2}}},
            {"MOJI5", 3, {{At::Screen, "← (式は ?)"}, {At::Screen, "← (答えは ?)"}, {At::Screen, "( ｢÷｣は｢／｣ｷｰ, ｢×｣は｢＊｣ｷｰを )"}, {At::FirstTry, "{↓}", 2}}},
            {"MOJI5", 4, {{At::Screen, "← (式は ?)"}, {At::Screen, "← (答えは ?)"}, {At::Screen, "( ｢÷｣は｢／｣ｷｰ, ｢×｣は｢＊｣ｷｰを )"}}},
            {"MOJI5", 5, {{At::Screen, "かごを"}, {At::Screen, "全体は"}}},
            {"MOJI5", 6, {{At::Screen, "兄を"}, {At::Screen, "差は"}}},
            {"MOJI5", 7, {{At::Screen, "一こが"}, {At::Screen, "高さは"}}},
            {"MOJI5", 8, {{At::Screen, "一辺が"}, {At::Screen, "まわりは"}}},
        },
    .ranges =
        {
            // MOJI5: a = (ORDER_A(q) MOD 7) + 1 and x = ORDER_C(q) (1), s = ORDER_C(q) (2), a = (ORDER_A(q)
            // MOD 6) + 2 (3, 4), x = (ORDER_C(q) MOD 6) + 3 (4); t = (ORDER_A(1) MOD 5) + 6 (5); d and y0
            // (6); a = (ORDER_A(1) MOD (9 - L)) + 2 (7); k = (ORDER_A(1) MOD 6) + 3 (8).
            {"MOJI5", 1, {{"a", 1, 7}, {"x", 1, 9}}},
            {"MOJI5", 2, {{"a", 1, 7}, {"right side", 1, 9}}},
            {"MOJI5", 3, {{"a", 2, 7}, {"x", 1, 9}}},
            {"MOJI5", 4, {{"a", 2, 7}, {"x", 3, 8}}},
            {"MOJI5", 5, {{"total's tenth", 6, 10}}},
            {"MOJI5", 6, {{"d", 1, 5}, {"y0", 6, 10}}},
            {"MOJI5", 7, {{"level 1 block height", 2, 9}, {"level 2 block height", 2, 8}, {"level 3 block height", 2, 7}, {"level 4 block height", 2, 6}}},
            {"MOJI5", 8, {{"sides", 3, 8}}},
        },
};
const ListRows kListed(kRows);

}  // namespace
}  // namespace sora::test::rows
