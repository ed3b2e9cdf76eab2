// The rows of the grade 4 ratio units' captions (support/caption_rows.h): SIKI41 and SIKI42.
#include "support/caption_rows.h"
#include "units/ratio/Siki41.h"

namespace sora::test::rows {
namespace {

// SIKI42's colours of a try but in captions 4 and 6.
const std::vector<int> kMissesSoFar = {6, 5, 3};

// SIKI41's marks of the typed value by the try within the figure.
std::vector<Help> marks(std::vector<int> colors, HelpBox figure, std::vector<Help> help = {}) {
  help.push_back(picture(At::FirstTry, colors[0], figure));
  help.push_back(picture(At::SecondTry, colors[1], figure));
  help.push_back(picture(At::ThirdTry, colors[2], figure));
  return help;
}
// The table's rows 4, 6, 8, 10 of its four questions: the try at its question's row, the marks
// beside it, and the row's bars and the table's lines put back as they stood where a give-up takes
// the marks away.
std::vector<Help> tableRows(int col, const std::string& unit, std::vector<int> colors) {
  std::vector<Help> help;
  for (int row = 4; row <= 10; row += 2) help.push_back(drawn(At::EveryTry, "{typed}" + unit, {col, row}, kTryColor).mayBeDrawn());
  const HelpBox figure = {396, 100, 639, 400};
  for (const int c : {7, 9, 13, 14}) help.push_back(picture(At::GivenUp, c, figure).mayBeDrawn());
  return marks(std::move(colors), figure, help);
}

const SubjectRows kRows{
    .waits =
        {
            // SIKI41: after the chime of every right answer a pause of 0.3 s that no key ends.
            {"SIKI41", 1, {{0.3, "全体の重さは?"}}},
            {"SIKI41", 2, {{0.3, "入れものの重さ?"}}},
            {"SIKI41", 3, {{0.3, "代金は?"}}},
            {"SIKI41", 4, {{0.3, "買った数は?"}}},
            {"SIKI41", {5, 6}, {{0.3, "＝[全体の重さ]"}}},
            {"SIKI41", {7, 8}, {{0.3, "＝[だい金]"}}},
            // SIKI42: TIMER0(7) after every question of captions 1 to 6, TIMER0(2) of captions 7 and 8.
            {"SIKI42", captions(1, 4), {{0.7, "初めの計算の式は?"}}},
            {"SIKI42", {5, 6}, {{0.7, "つぎの計算の式は?"}}},
            {"SIKI42", {7, 8}, {{0.2, "当てはまる数をもとめましょう"}}},
        },
    .sounds =
        {
            // SIKI41: the chime at a right answer; its own hint at a wrong one, then the buzzer.
            {"SIKI41", captions(1, 8), {"chime"}, {"buzzer"}},
            // SIKI42: the chime at every right part or number (captions 5 and 6 ask two parts), NG0's
            // buzzer at a wrong one.
            {"SIKI42", captions(1, 8), {"chime"}, {"buzzer"}},
        },
    .help =
        {
            // SIKI41: a try typed at its question's row of the table with the field's unit text ("g",
            // "円", "こ"; none in captions 5 to 8, whose box stands in row 5); the typed value drawn
            // into the figure in the mark colour of the misses so far: 15, 9, 5 (1, 2) or 15, 13, 5.
            // Caption 8 asks either factor: its marks or its bar. Given up, the tries' marks go and the
            // row's figure stands as before them.
            {"SIKI41", 1, tableRows(18, "g", {15, 9, 5})},
            {"SIKI41", 2, tableRows(17, "g", {15, 9, 5})},
            {"SIKI41", 3, tableRows(17, "円", {15, 13, 5})},
            {"SIKI41", 4, tableRows(18, "こ", {15, 13, 5})},
            {"SIKI41", {5, 6}, marks({15, 13, 5}, {20, 316, 639, 344})},
            {"SIKI41", 7, marks({15, 13, 5}, {18, 404, 639, 412})},
            {"SIKI41", 8, marks({15, 13, 5}, {18, 0, 639, 412})},
            // SIKI42: the prompt and the two guide lines under every expression, caption 5's and 6's
            // prompt for the second part; a wrong try draws nothing but its echo and NG0's word.
            // SIKI42 types its tries in 6, 5, 3 by the misses so far, but in captions 4 and 6 (the
            // colours of CLE0).
            {"SIKI42", captions(1, 3), {{At::Screen, "初めの計算の式は?"}, {At::Screen, "[｢×｣は｢*｣ｷｰ,｢÷｣は｢/｣ｷｰをおす]"}, {At::Screen, "[答える式に｢( )ｶｯｺ｣はつけない]"}}, kMissesSoFar},
            {"SIKI42", 4, {{At::Screen, "初めの計算の式は?"}, {At::Screen, "[｢×｣は｢*｣ｷｰ,｢÷｣は｢/｣ｷｰをおす]"}, {At::Screen, "[答える式に｢( )ｶｯｺ｣はつけない]"}}},
            {"SIKI42", 5, {{At::Screen, "初めの計算の式は?"}, {At::Screen, "[｢×｣は｢*｣ｷｰ,｢÷｣は｢/｣ｷｰをおす]"}, {At::Screen, "[答える式に｢( )ｶｯｺ｣はつけない]"}, {At::Screen, "つぎの計算の式は?"}}, kMissesSoFar},
            {"SIKI42", 6, {{At::Screen, "初めの計算の式は?"}, {At::Screen, "[｢×｣は｢*｣ｷｰ,｢÷｣は｢/｣ｷｰをおす]"}, {At::Screen, "[答える式に｢( )ｶｯｺ｣はつけない]"}, {At::Screen, "つぎの計算の式は?"}}},
            {"SIKI42", {7, 8}, {{At::Screen, "当てはまる数をもとめましょう"}}, kMissesSoFar},
        },
    .ranges =
        {
            // SIKI41: the tables' base counts from ORDER_A(1) and ORDER_C(1) (captions 1 and 2:
            // MOD 5 + 1 and MOD 3 + 1; captions 3 and 4: ORDER_A itself and MOD 8 + 1, caption 4's
            // levels 3 and 4 ORDER_C itself); the weights INT(RND x 90) + 10, the price's unit
            // (ORDER_A MOD 8) + 2 and the number bought INT(RND x 18) + 2.
            {"SIKI41", {1, 2}, {{"ORDER_A's count", 1, 5}, {"ORDER_C's count", 1, 3}}},
            {"SIKI41", 3, {{"ORDER_A's count", 1, 9}, {"ORDER_C's count", 1, 8, 1, "ORDER_C(1) is 7 about one run in 120: a draw's six digits leave the shuffle's last three exchanges all at the first place", {}, [] { return units::siki41::tableOf(3, 1, 1, 7).base.items; }}}},
            {"SIKI41", 4, {{"ORDER_A's count", 1, 9}, {"ORDER_C's count at levels 1 and 2", 1, 8, 1, "ORDER_C(1) is 7 about one run in 120: a draw's six digits leave the shuffle's last three exchanges all at the first place", {}, [] { return units::siki41::tableOf(4, 1, 1, 7).base.items; }}, {"ORDER_C's count at levels 3 and 4", 1, 9}}},
            {"SIKI41", {5, 6}, {{"known weight", 10, 99}, {"asked weight", 10, 99}}},
            {"SIKI41", {7, 8}, {{"price's unit", 2, 9}, {"number bought", 2, 19}}},
            // SIKI42: the record ORDER_A (caption 2 (ORDER_A MOD 6) + 1, caption 3 (ORDER_A MOD 4) + 6);
            // c = P + ORDER_A (tens in caption 1), b = c + ORDER_C, a = b + ORDER_B + b (caption 4:
            // b = c x ORDER_C); the rows' multiplier ORDER_A and digits ORDER_B, ORDER_C, P.
            {"SIKI42", 1, {{"record", 1, 9}, {"c in tens", 2, 18}, {"b less c in tens", 1, 9}, {"a less twice b in tens", 1, 9}}},
            {"SIKI42", 2, {{"record", 1, 6}, {"c", 2, 18}, {"b less c", 1, 9}, {"a less twice b", 1, 9}}},
            {"SIKI42", 3, {{"record", 6, 9}, {"c", 2, 18}, {"b less c", 1, 9}, {"a less twice b", 1, 9}}},
            {"SIKI42", 4, {{"record", 1, 9}, {"c", 2, 18}, {"b over c", 1, 9}}},
            {"SIKI42", {5, 6}, {{"record", 1, 9}}},
            {"SIKI42", 7, {{"multiplier", 1, 9}}},
            {"SIKI42", 8, {{"digit", 1, 9}}},
        },
};
const ListRows kListed{kRows};

}  // namespace
}  // namespace sora::test::rows
