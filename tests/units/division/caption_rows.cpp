// The rows of the division units' captions (support/caption_rows.h).
#include "support/caption_rows.h"

namespace sora::test::rows {
namespace {

const SubjectRows kRows{
    .waits =
        {
            // JYO31: the deal of caption 1 ends with TIMER0(8), that of caption 2 with TIMER0(9); the
            // filled array of captions 3 to 6 with TIMER0(9); the grid (7, 8) waits for nothing.
            {"JYO31", 1, {{0.8, "÷"}}},
            {"JYO31", 2, {{0.9, "÷"}}},
            {"JYO31", 3, {{0.9, "÷"}}},
            {"JYO31", 4, {{0.9, "÷"}}},
            {"JYO31", 5, {{0.9, "÷"}}},
            {"JYO31", 6, {{0.9, "÷"}}},
            {"JYO31", 7, {}},
            {"JYO31", 8, {}},
        },
    .sounds =
        {
            // JYO31: each counter dealt clicks (a stretch of pi.wav) after the right answer of captions
            // 1 and 2; PIPO0's chime, NG0's buzzer.
            {"JYO31", 1, {"chime click+"}, {"buzzer"}},
            {"JYO31", 2, {"chime click+"}, {"buzzer"}},
            {"JYO31", 3, {"chime"}, {"buzzer"}},
            {"JYO31", 4, {"chime"}, {"buzzer"}},
            {"JYO31", 5, {"chime"}, {"buzzer"}},
            {"JYO31", 6, {"chime"}, {"buzzer"}},
            {"JYO31", 7, {"chime"}, {"buzzer"}},
            {"JYO31", 8, {"chime"}, {"buzzer"}},
        },
    .help =
        {
            // JYO31: the prompts and hints; captions 1 and 2 write the field's unit behind a try
            // ("こ", "人分"), and every try of 1 to 6 draws its answer box (a picture).
            {"JYO31", 1, {{At::Screen, "人に分けると一人分は"}, {At::FirstTry, "{typed}こ"}, {At::SecondTry, "{typed}こ"}}},
            {"JYO31", 2, {{At::Screen, "こずつ分けると何人分?"}, {At::FirstTry, "{typed}人分"}, {At::SecondTry, "{typed}人分"}}},
            {"JYO31", 3, {{At::Screen, " ÷ "}}},
            {"JYO31", 4, {{At::Screen, " ÷ "}}},
            {"JYO31", 5, {{At::Screen, "(□×"}}},
            {"JYO31", 6, {{At::Screen, "×□＝"}}},
            {"JYO31", 7, {{At::Screen, "÷"}}},
            {"JYO31", 8, {{At::Screen, "÷"}}},
        },
    .ranges =
        {
            // JYO31: the number each (R(q) MOD 8) + 2 and the persons (P(q) MOD 7 or 8) + 2; the factor
            // given (R(q) MOD 8) + 2 and the one asked (P(q) MOD 8) + 2; the grid's divisor and quotient,
            // elements of P and R.
            {"JYO31", 1, {{"the number each", 2, 9}, {"the persons", 2, 8}}},
            {"JYO31", 2, {{"the number each", 2, 9}, {"the persons", 2, 9}}},
            {"JYO31", 3, {{"the factor given", 2, 9}, {"the factor asked", 2, 9}}},
            {"JYO31", 4, {{"the factor given", 2, 9}, {"the factor asked", 2, 9}}},
            {"JYO31", 5, {{"the factor given", 2, 9}, {"the factor asked", 2, 9}}},
            {"JYO31", 6, {{"the factor given", 2, 9}, {"the factor asked", 2, 9}}},
            {"JYO31", 7, {{"the divisor", 1, 9}, {"the quotient", 1, 9}}},
            {"JYO31", 8, {{"the divisor", 1, 9}, {"the quotient", 1, 9}}},
        },
};
const ListRows kListed(kRows);

}  // namespace
}  // namespace sora::test::rows
