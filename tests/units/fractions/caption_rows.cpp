// The rows of the fractions units' captions (support/caption_rows.h).
#include "support/caption_rows.h"

namespace sora::test::rows {
namespace {

const SubjectRows kRows{
    // BUNSU6 pauses 0.4 s after every question (a TIMER0 that no key cuts short here), and its
    // conversion redraw waits 0.4 s after each of its two clicks.
    .waits =
        {
            {"BUNSU6", 1, {{0.4, "＝"}}},
            {"BUNSU6", 2, {{0.4, "＝"}}},
            {"BUNSU6", 3, {{0.4, "＝"}}},
            {"BUNSU6", 4, {{0.4, "＝"}}},
            {"BUNSU6", 5, {{0.4, "＝"}}},
            {"BUNSU6", 6, {{0.4, "＝"}}},
            {"BUNSU6", 7, {{0.4, "＝"}}},
            {"BUNSU6", 8, {{0.4, "＝"}}},
        },
    // The chime of a right answer and the buzzer of a wrong one; a click between the two fields of
    // a mixed number or a reduced fraction, before it is judged; the two clicks of the conversion
    // redraw, after the second converted numerator and before its chime.
    .sounds =
        {
            {"BUNSU6", 1, {"chime"}, {"buzzer"}},
            {"BUNSU6", 2, {"chime", "click chime"}, {"buzzer", "click buzzer"}},
            {"BUNSU6", 3, {"chime", "click chime", "click click chime"}, {"buzzer"}},
            {"BUNSU6", 4, {"chime", "click chime", "click click chime"}, {"buzzer"}},
            {"BUNSU6", 5, {"chime"}, {"buzzer"}},
            {"BUNSU6", 6, {"chime"}, {"buzzer"}},
            {"BUNSU6", 7, {"chime", "click chime", "click click chime"}, {"buzzer"}},
            {"BUNSU6", 8, {"chime", "click chime", "click click chime"}, {"buzzer"}},
        },
    // The message of each step at (18,0); a wrong try draws the kit's "もういちど" and its echo.
    .help =
        {
            {"BUNSU6", 1, {}},
            {"BUNSU6", 2, {{At::Screen, "仮分数を帯分数に"}}},
            {"BUNSU6", 3, {{At::Screen, "共通の分母は"}, {At::Screen, "分子は"}}},
            {"BUNSU6", 4, {{At::Screen, "共通の分母は"}, {At::Screen, "分子は"}}},
            {"BUNSU6", 5, {}},
            {"BUNSU6", 6, {}},
            {"BUNSU6", 7, {{At::Screen, "共通の分母は"}, {At::Screen, "分子は"}}},
            {"BUNSU6", 8, {{At::Screen, "共通の分母は"}, {At::Screen, "分子は"}}},
        },
    // BUNSU6's denominators: (c MOD 6) + 3, (c MOD 4) + 5, (c MOD 5) + 4, (c MOD 7) + 3; the second
    // of captions 3 and 4 follows from a table, that of captions 7 and 8 is drawn from 3 to 8 and
    // 4 to 8, either fraction standing first.
    .ranges =
        {
            {"BUNSU6", 1, {{"the denominator", 3, 8}}},
            {"BUNSU6", 2, {{"the denominator", 5, 8}}},
            {"BUNSU6", 3, {{"the denominator", 3, 8}}},
            {"BUNSU6", 4, {{"the first denominator", 3, 8}}},
            {"BUNSU6", 5, {{"the denominator", 4, 8}}},
            {"BUNSU6", 6, {{"the denominator", 4, 8}}},
            {"BUNSU6", 7, {{"a denominator", 3, 8}}},
            {"BUNSU6", 8, {{"a denominator", 3, 9}}},
        },
};
const ListRows kListed(kRows);

}  // namespace
}  // namespace sora::test::rows
