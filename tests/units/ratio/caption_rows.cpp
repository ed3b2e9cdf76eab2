// The rows of the grade 4 ratio units' captions (support/caption_rows.h): SIKI41 and SIKI42.
#include "support/caption_rows.h"
#include "units/ratio/Siki41.h"

namespace sora::test::rows {
namespace {

// SIKI42's colours of a try but in captions 4 and 6.
const std::vector<int> kMissesSoFar = {6, 5, 3};

const SubjectRows kRows{
    .waits =
        {
            // SIKI41: after the chime of every right answer a pause of 0.3 s that no key ends.
            {"SIKI41", 1, {{0.3, "全体の重さは?"}}},
            {"SIKI41", 2, {{0.3, "入れものの重さ?"}}},
            {"SIKI41", 3, {{0.3, "代金は?"}}},
            {"SIKI41", 4, {{0.3, "買った数は?"}}},
            {"SIKI41", 5, {{0.3, "＝[全体の重さ]"}}},
            {"SIKI41", 6, {{0.3, "＝[全体の重さ]"}}},
            {"SIKI41", 7, {{0.3, "＝[だい金]"}}},
            {"SIKI41", 8, {{0.3, "＝[だい金]"}}},
            // SIKI42: TIMER0(7) after every question of captions 1 to 6, TIMER0(2) of captions 7 and 8.
            {"SIKI42", 1, {{0.7, "初めの計算の式は?"}}},
            {"SIKI42", 2, {{0.7, "初めの計算の式は?"}}},
            {"SIKI42", 3, {{0.7, "初めの計算の式は?"}}},
            {"SIKI42", 4, {{0.7, "初めの計算の式は?"}}},
            {"SIKI42", 5, {{0.7, "つぎの計算の式は?"}}},
            {"SIKI42", 6, {{0.7, "つぎの計算の式は?"}}},
            {"SIKI42", 7, {{0.2, "当てはまる数をもとめましょう"}}},
            {"SIKI42", 8, {{0.2, "当てはまる数をもとめましょう"}}},
        },
    .sounds =
        {
            // SIKI41: the chime at a right answer; its own hint at a wrong one, then the buzzer.
            {"SIKI41", 1, {"chime"}, {"buzzer"}},
            {"SIKI41", 2, {"chime"}, {"buzzer"}},
            {"SIKI41", 3, {"chime"}, {"buzzer"}},
            {"SIKI41", 4, {"chime"}, {"buzzer"}},
            {"SIKI41", 5, {"chime"}, {"buzzer"}},
            {"SIKI41", 6, {"chime"}, {"buzzer"}},
            {"SIKI41", 7, {"chime"}, {"buzzer"}},
            {"SIKI41", 8, {"chime"}, {"buzzer"}},
            // SIKI42: the chime at every right part or number (captions 5 and 6 ask two parts), NG0's
            // buzzer at a wrong one.
            {"SIKI42", 1, {"chime"}, {"buzzer"}},
            {"SIKI42", 2, {"chime"}, {"buzzer"}},
            {"SIKI42", 3, {"chime"}, {"buzzer"}},
            {"SIKI42", 4, {"chime"}, {"buzzer"}},
            {"SIKI42", 5, {"chime"}, {"buzzer"}},
            {"SIKI42", 6, {"chime"}, {"buzzer"}},
            {"SIKI42", 7, {"chime"}, {"buzzer"}},
            {"SIKI42", 8, {"chime"}, {"buzzer"}},
        },
    .help =
        {
            // SIKI41: the field prints its unit text behind the typed value ("g", "円", "こ"; none
            // in captions 5 to 8); the typed value is drawn into the figure, no text.
            {"SIKI41", 1, {{At::FirstTry, "{typed}g"}, {At::SecondTry, "{typed}g"}}},
            {"SIKI41", 2, {{At::FirstTry, "{typed}g"}, {At::SecondTry, "{typed}g"}}},
            {"SIKI41", 3, {{At::FirstTry, "{typed}円"}, {At::SecondTry, "{typed}円"}}},
            {"SIKI41", 4, {{At::FirstTry, "{typed}こ"}, {At::SecondTry, "{typed}こ"}}},
            {"SIKI41", 5, {}},
            {"SIKI41", 6, {}},
            {"SIKI41", 7, {}},
            {"SIKI41", 8, {}},
            // SIKI42: the prompt and the two guide lines under every expression, caption 5's and 6's
            // prompt for the second part; a wrong try draws nothing but its echo and NG0's word.
            // SIKI42 types its tries in 6, 5, 3 by the misses so far, but in captions 4 and 6 (the
            // colours of CLE0).
            {"SIKI42", 1, {{At::Screen, "初めの計算の式は?"}, {At::Screen, "[｢×｣は｢*｣ｷｰ,｢÷｣は｢/｣ｷｰをおす]"}, {At::Screen, "[答える式に｢( )ｶｯｺ｣はつけない]"}}, kMissesSoFar},
            {"SIKI42", 2, {{At::Screen, "初めの計算の式は?"}, {At::Screen, "[｢×｣は｢*｣ｷｰ,｢÷｣は｢/｣ｷｰをおす]"}, {At::Screen, "[答える式に｢( )ｶｯｺ｣はつけない]"}}, kMissesSoFar},
            {"SIKI42", 3, {{At::Screen, "初めの計算の式は?"}, {At::Screen, "[｢×｣は｢*｣ｷｰ,｢÷｣は｢/｣ｷｰをおす]"}, {At::Screen, "[答える式に｢( )ｶｯｺ｣はつけない]"}}, kMissesSoFar},
            {"SIKI42", 4, {{At::Screen, "初めの計算の式は?"}, {At::Screen, "[｢×｣は｢*｣ｷｰ,｢÷｣は｢/｣ｷｰをおす]"}, {At::Screen, "[答える式に｢( )ｶｯｺ｣はつけない]"}}},
            {"SIKI42", 5, {{At::Screen, "初めの計算の式は?"}, {At::Screen, "[｢×｣は｢*｣ｷｰ,｢÷｣は｢/｣ｷｰをおす]"}, {At::Screen, "[答える式に｢( )ｶｯｺ｣はつけない]"}, {At::Screen, "つぎの計算の式は?"}}, kMissesSoFar},
            {"SIKI42", 6, {{At::Screen, "初めの計算の式は?"}, {At::Screen, "[｢×｣は｢*｣ｷｰ,｢÷｣は｢/｣ｷｰをおす]"}, {At::Screen, "[答える式に｢( )ｶｯｺ｣はつけない]"}, {At::Screen, "つぎの計算の式は?"}}},
            {"SIKI42", 7, {{At::Screen, "当てはまる数をもとめましょう"}}, kMissesSoFar},
            {"SIKI42", 8, {{At::Screen, "当てはまる数をもとめましょう"}}, kMissesSoFar},
        },
    .ranges =
        {
            // SIKI41: the tables' base counts from ORDER_A(1) and ORDER_C(1) (captions 1 and 2:
            // MOD 5 + 1 and MOD 3 + 1; captions 3 and 4: ORDER_A itself and MOD 8 + 1, caption 4's
            // levels 3 and 4 ORDER_C itself); the weights INT(RND x 90) + 10, the price's unit
            // (ORDER_A MOD 8) + 2 and the number bought INT(RND x 18) + 2.
            {"SIKI41", 1, {{"ORDER_A's count", 1, 5}, {"ORDER_C's count", 1, 3}}},
            {"SIKI41", 2, {{"ORDER_A's count", 1, 5}, {"ORDER_C's count", 1, 3}}},
            {"SIKI41", 3, {{"ORDER_A's count", 1, 9}, {"ORDER_C's count", 1, 8, 1, "ORDER_C(1) is 7 about one run in 120: a draw's six digits leave the shuffle's last three exchanges all at the first place", {}, [] { return units::siki41::tableOf(3, 1, 1, 7).base.items; }}}},
            {"SIKI41", 4, {{"ORDER_A's count", 1, 9}, {"ORDER_C's count at levels 1 and 2", 1, 8, 1, "ORDER_C(1) is 7 about one run in 120: a draw's six digits leave the shuffle's last three exchanges all at the first place", {}, [] { return units::siki41::tableOf(4, 1, 1, 7).base.items; }}, {"ORDER_C's count at levels 3 and 4", 1, 9}}},
            {"SIKI41", 5, {{"known weight", 10, 99}, {"asked weight", 10, 99}}},
            {"SIKI41", 6, {{"known weight", 10, 99}, {"asked weight", 10, 99}}},
            {"SIKI41", 7, {{"price's unit", 2, 9}, {"number bought", 2, 19}}},
            {"SIKI41", 8, {{"price's unit", 2, 9}, {"number bought", 2, 19}}},
            // SIKI42: the record ORDER_A (caption 2 (ORDER_A MOD 6) + 1, caption 3 (ORDER_A MOD 4) + 6);
            // c = P + ORDER_A (tens in caption 1), b = c + ORDER_C, a = b + ORDER_B + b (caption 4:
            // b = c x ORDER_C); the rows' multiplier ORDER_A and digits ORDER_B, ORDER_C, P.
            {"SIKI42", 1, {{"record", 1, 9}, {"c in tens", 2, 18}, {"b less c in tens", 1, 9}, {"a less twice b in tens", 1, 9}}},
            {"SIKI42", 2, {{"record", 1, 6}, {"c", 2, 18}, {"b less c", 1, 9}, {"a less twice b", 1, 9}}},
            {"SIKI42", 3, {{"record", 6, 9}, {"c", 2, 18}, {"b less c", 1, 9}, {"a less twice b", 1, 9}}},
            {"SIKI42", 4, {{"record", 1, 9}, {"c", 2, 18}, {"b over c", 1, 9}}},
            {"SIKI42", 5, {{"record", 1, 9}}},
            {"SIKI42", 6, {{"record", 1, 9}}},
            {"SIKI42", 7, {{"multiplier", 1, 9}}},
            {"SIKI42", 8, {{"digit", 1, 9}}},
        },
};
const ListRows kListed{kRows};

}  // namespace
}  // namespace sora::test::rows
