// The rows of the numbers units' captions (support/caption_rows.h).
#include "support/caption_rows.h"

namespace sora::test::rows {
namespace {

// SU10 and SU7: the strip of numbers under the pictures.
constexpr const char* kStrip = "１ ２ ３ ４ ５ ６ ７ ８ ９ 10";
// A try marked on the strip: its "▲" under the number typed, and from the second try the strip
// written again, which the captions that hide it (4, 6 to 8) then show.
const Help kStripMark{At::FirstTry, "▲"};
const Help kStripMarkAgain{At::SecondTry, "▲"};
const Help kStripAgain{At::SecondTry, kStrip};
// IKUTU1: the divider's marks above and below the row of pictures, moved to the try.
const Help kDivider{At::FirstTry, "▼ / ▲"};
const Help kDividerAgain{At::SecondTry, "▼ / ▲"};

const SubjectRows kRows{
    .waits =
        {
            // SU10 and SU7: no pause between questions; 0.3 s after the last.
            {"SU10", 1, {{0.3, ""}}},
            {"SU10", 2, {{0.3, ""}}},
            {"SU10", 3, {{0.3, ""}}},
            {"SU10", 4, {{0.3, ""}}},
            {"SU10", 5, {{0.3, ""}}},
            {"SU10", 6, {{0.3, ""}}},
            {"SU10", 7, {{0.3, ""}}},
            {"SU10", 8, {{0.3, ""}}},
            {"SU7", 1, {{0.3, ""}}},
            {"SU7", 2, {{0.3, ""}}},
            {"SU7", 3, {{0.3, ""}}},
            {"SU7", 4, {{0.3, ""}}},
            {"SU7", 5, {{0.3, ""}}},
            {"SU7", 6, {{0.3, ""}}},
            {"SU7", 7, {{0.3, ""}}},
            {"SU7", 8, {{0.3, ""}}},
            // IKUTU1 and BAN1: no pause between questions; 0.3 s after the last.
            {"IKUTU1", 1, {{0.3, ""}}},
            {"IKUTU1", 2, {{0.3, ""}}},
            {"IKUTU1", 3, {{0.3, ""}}},
            {"IKUTU1", 4, {{0.3, ""}}},
            {"IKUTU1", 5, {{0.3, ""}}},
            {"IKUTU1", 6, {{0.3, ""}}},
            {"IKUTU1", 7, {{0.3, ""}}},
            {"IKUTU1", 8, {{0.3, ""}}},
            {"BAN1", 1, {{0.3, ""}}},
            {"BAN1", 2, {{0.3, ""}}},
            {"BAN1", 3, {{0.3, ""}}},
            {"BAN1", 4, {{0.3, ""}}},
            {"BAN1", 5, {{0.3, ""}}},
            {"BAN1", 6, {{0.3, ""}}},
            {"BAN1", 7, {{0.3, ""}}},
            {"BAN1", 8, {{0.3, ""}}},
            // SU100: no pause; the chime alone stands between questions.
            {"SU100", 1, {}},
            {"SU100", 2, {}},
            {"SU100", 3, {}},
            {"SU100", 4, {}},
            {"SU100", 5, {}},
            {"SU100", 6, {}},
            {"SU100", 7, {}},
            {"SU100", 8, {}},
        },
    .sounds =
        {
            // SU10 and SU7: PIPO0's chime and NG0's buzzer alone.
            {"SU10", 1, {"chime"}, {"buzzer"}},
            {"SU10", 2, {"chime"}, {"buzzer"}},
            {"SU10", 3, {"chime"}, {"buzzer"}},
            {"SU10", 4, {"chime"}, {"buzzer"}},
            {"SU10", 5, {"chime"}, {"buzzer"}},
            {"SU10", 6, {"chime"}, {"buzzer"}},
            {"SU10", 7, {"chime"}, {"buzzer"}},
            {"SU10", 8, {"chime"}, {"buzzer"}},
            {"SU7", 1, {"chime"}, {"buzzer"}},
            {"SU7", 2, {"chime"}, {"buzzer"}},
            {"SU7", 3, {"chime"}, {"buzzer"}},
            {"SU7", 4, {"chime"}, {"buzzer"}},
            {"SU7", 5, {"chime"}, {"buzzer"}},
            {"SU7", 6, {"chime"}, {"buzzer"}},
            {"SU7", 7, {"chime"}, {"buzzer"}},
            {"SU7", 8, {"chime"}, {"buzzer"}},
            // IKUTU1 and BAN1: PIPO0's chime and NG0's buzzer alone.
            {"IKUTU1", 1, {"chime"}, {"buzzer"}},
            {"IKUTU1", 2, {"chime"}, {"buzzer"}},
            {"IKUTU1", 3, {"chime"}, {"buzzer"}},
            {"IKUTU1", 4, {"chime"}, {"buzzer"}},
            {"IKUTU1", 5, {"chime"}, {"buzzer"}},
            {"IKUTU1", 6, {"chime"}, {"buzzer"}},
            {"IKUTU1", 7, {"chime"}, {"buzzer"}},
            {"IKUTU1", 8, {"chime"}, {"buzzer"}},
            {"BAN1", 1, {"chime"}, {"buzzer"}},
            {"BAN1", 2, {"chime"}, {"buzzer"}},
            {"BAN1", 3, {"chime"}, {"buzzer"}},
            {"BAN1", 4, {"chime"}, {"buzzer"}},
            {"BAN1", 5, {"chime"}, {"buzzer"}},
            {"BAN1", 6, {"chime"}, {"buzzer"}},
            {"BAN1", 7, {"chime"}, {"buzzer"}},
            {"BAN1", 8, {"chime"}, {"buzzer"}},
            // SU100: the picture of tens and ones clicks once for each ten as a question is drawn
            // (none at exercise 1, whose numbers have no tens); PIPO0's chime, NG0's buzzer.
            {"SU100", 1, {"chime"}, {"buzzer"}},
            {"SU100", 2, {"click+", "chime click+", "chime"}, {"buzzer"}},
            {"SU100", 3, {"click+", "chime", "chime click+"}, {"buzzer"}},
            {"SU100", 4, {"click+", "chime", "chime click+"}, {"buzzer"}},
            {"SU100", 5, {"chime"}, {"buzzer"}},
            {"SU100", 6, {"chime"}, {"buzzer"}},
            {"SU100", 7, {"chime"}, {"buzzer"}},
            {"SU100", 8, {"chime"}, {"buzzer"}},
        },
    .help =
        {
            // SU10 and SU7: the prompt of each caption; a try marked on the strip (captions 1 to 4,
            // 6 to 8), or its presses counted (5).
            {"SU10", 1, {{At::Screen, "を おして"}, {At::Screen, kStrip}, kStripMark, kStripMarkAgain}},
            {"SU10", 2, {{At::Screen, "を おして"}, {At::Screen, kStrip}, kStripMark, kStripMarkAgain}},
            {"SU10", 3, {{At::Screen, "いくつ？"}, {At::Screen, kStrip}, kStripMark, kStripMarkAgain}},
            {"SU10", 4, {{At::Screen, "いくつ？"}, kStripMark, kStripMarkAgain, kStripAgain}},
            {"SU10", 5, {{At::Screen, "かいおして"}, {At::Screen, "(おおすぎたら → － )"}, {At::FirstTry, "{typed} かい"}}},
            {"SU10", 6, {{At::Screen, "＋ で"}, {At::Screen, "にして"}, kStripMark, kStripMarkAgain, kStripAgain}},
            {"SU10", 7, {{At::Screen, "－ で"}, {At::Screen, "にして"}, kStripMark, kStripMarkAgain, kStripAgain}},
            {"SU10", 8,
             {{At::Screen, "にして"},
              {At::Screen, "( おおくする  → ＋ )"},
              {At::Screen, "(すくなくする → － )"},
              kStripMark,
              kStripMarkAgain,
              kStripAgain}},
            {"SU7", 1, {{At::Screen, "を おして"}, {At::Screen, kStrip}, kStripMark, kStripMarkAgain}},
            {"SU7", 2, {{At::Screen, "を おして"}, {At::Screen, kStrip}, kStripMark, kStripMarkAgain}},
            {"SU7", 3, {{At::Screen, "いくつ？"}, {At::Screen, kStrip}, kStripMark, kStripMarkAgain}},
            {"SU7", 4, {{At::Screen, "いくつ？"}, kStripMark, kStripMarkAgain, kStripAgain}},
            {"SU7", 5, {{At::Screen, "かいおして"}, {At::Screen, "(おおすぎたら → － )"}, {At::FirstTry, "{typed} かい"}}},
            {"SU7", 6, {{At::Screen, "＋ で"}, {At::Screen, "にして"}, kStripMark, kStripMarkAgain, kStripAgain}},
            {"SU7", 7, {{At::Screen, "－ で"}, {At::Screen, "にして"}, kStripMark, kStripMarkAgain, kStripAgain}},
            {"SU7", 8,
             {{At::Screen, "にして"},
              {At::Screen, "( おおくする  → ＋ )"},
              {At::Screen, "(すくなくする → － )"},
              kStripMark,
              kStripMarkAgain,
              kStripAgain}},
            // IKUTU1: the figure captions' divider help line and, at level 1, the live sentence
            // of the split; the number captions' sentence.
            {"IKUTU1", 1, {{At::Screen, "でわけて"}, kDivider, kDividerAgain}},
            {"IKUTU1", 2, {{At::Screen, "でわけて"}, kDivider, kDividerAgain}},
            {"IKUTU1", 3, {{At::Screen, "でわけて"}, kDivider, kDividerAgain}},
            {"IKUTU1", 4, {{At::Screen, "でわけて"}, kDivider, kDividerAgain}},
            {"IKUTU1", 5, {{At::Screen, "は"}}},
            {"IKUTU1", 6, {{At::Screen, "は"}}},
            {"IKUTU1", 7, {{At::Screen, "は"}}},
            {"IKUTU1", 8, {{At::Screen, "は"}}},
            // BAN1: the prompts. Level 1 of captions 1 to 4 counts the pointer's place at every
            // move ("[ ひだりから  4 ばんめ ]"); a try handed in where the pointer stands (the place
            // of the question before) moves nothing and draws nothing but the size word, and the
            // column's count (3, 4) stays from question to question, its number alone drawn again.
            // Captions 5 and 6 mark a try under or beside the picture counted (none past 10, whose
            // size word is "大きい"), and from the second try show the strip or column of places.
            {"BAN1", 1, {{At::Screen, "をさして"}, {At::FirstTry, "[ ひだりから {typed} ばんめ ]"}}},
            {"BAN1", 2, {{At::Screen, "をさして"}, {At::FirstTry, "{typed} ばんめ ]|大きい|小さい"}}},
            {"BAN1", 3, {{At::Screen, "さして"}, {At::FirstTry, "[ うえから {typed} ばんめ ]|{typed}|大きい|小さい"}}},
            {"BAN1", 4, {{At::Screen, "さして"}, {At::FirstTry, "[ したから {typed} ばんめ ]|{typed}|大きい|小さい"}}},
            {"BAN1", 5, {{At::Screen, "なんばんめ"}, {At::FirstTry, "▲|大きい"}, {At::SecondTry, "▲|大きい"}, {At::SecondTry, kStrip}}},
            {"BAN1", 6, {{At::Screen, "なんばんめ"}, {At::FirstTry, "→|大きい"}, {At::SecondTry, "→|大きい"}, {At::SecondTry, "1 / 2 / 3"}}},
            {"BAN1", 7, {{At::Screen, "□に はいるのは"}}},
            {"BAN1", 8, {{At::Screen, "□に はいるのは"}}},
            // SU100: the prompts of each step; a try is marked on the number line (a picture).
            {"SU100", 1, {{At::Screen, "いくつかな →"}}},
            {"SU100", 2, {{At::Screen, "いくつかな →"}}},
            {"SU100", 3, {{At::Screen, "十のくらいが_ ，"}, {At::Screen, "一のくらいが"}}},
            {"SU100", 4, {{At::Screen, "は,十が _ こで，"}, {At::Screen, "一が _ こです"}}},
            {"SU100", 5, {{At::Screen, "くらいが"}, {At::Screen, " かずは?"}}},
            {"SU100", 6, {{At::Screen, "は いくつ"}}},
            {"SU100", 7, {{At::Screen, "一ばん おおきいのは →"}, {At::Screen, "一ばん ちいさいのは →"}}},
            {"SU100", 8, {{At::Screen, "は いくつ"}}},
        },
    .ranges =
        {
            // SU10 and SU7: the number a question is built on, ORDER_A(q) of RND0(10) or RND0(7) at
            // levels 3 and 4 of captions 1 to 5 and at every level of 6 to 8 (levels 1 and 2 of
            // captions 1 to 5 count up from 1 and down from 8, no draw).
            {"SU10", 1, {{"the number", 1, 10}}},
            {"SU10", 2, {{"the number", 1, 10}}},
            {"SU10", 3, {{"the number", 1, 10}}},
            {"SU10", 4, {{"the number", 1, 10}}},
            {"SU10", 5, {{"the number", 1, 10}}},
            {"SU10", 6, {{"the number", 1, 10}}},
            {"SU10", 7, {{"the number", 1, 10}}},
            {"SU10", 8, {{"the number", 1, 10}}},
            {"SU7", 1, {{"the number", 1, 7}}},
            {"SU7", 2, {{"the number", 1, 7}}},
            {"SU7", 3, {{"the number", 1, 7}}},
            {"SU7", 4, {{"the number", 1, 7}}},
            {"SU7", 5, {{"the number", 1, 7}}},
            {"SU7", 6, {{"the number", 1, 7}}},
            {"SU7", 7, {{"the number", 1, 7}}},
            {"SU7", 8, {{"the number", 1, 7}}},
            // IKUTU1: the whole, 5, (ORDER_B(q) MOD 4) + 3 or + 6, 10 by caption; the given part
            // ORDER_C(q) MOD the whole, 1 where that is 0.
            {"IKUTU1", 1, {{"the whole", 5, 5}, {"the given part", 1, 4}}},
            {"IKUTU1", 2, {{"the whole", 3, 6}, {"the given part", 1, 5}}},
            {"IKUTU1", 3, {{"the whole", 6, 9}, {"the given part", 1, 8}}},
            {"IKUTU1", 4, {{"the whole", 10, 10}, {"the given part", 1, 9}}},
            {"IKUTU1", 5, {{"the whole", 5, 5}, {"the given part", 1, 4}}},
            {"IKUTU1", 6, {{"the whole", 3, 6}, {"the given part", 1, 5}}},
            {"IKUTU1", 7, {{"the whole", 6, 9}, {"the given part", 1, 8}}},
            {"IKUTU1", 8, {{"the whole", 10, 10}, {"the given part", 1, 9}}},
            // BAN1: the place of the question picture, ORDER_B(q) of RND0(10); the empty box of six,
            // (ORDER_A(q) MOD 6) + 1, and the start, 1 + ORDER_C(q) MOD 4 counting up, 9 minus it
            // counting down.
            {"BAN1", 1, {{"the place", 1, 10}}},
            {"BAN1", 2, {{"the place", 1, 10}}},
            {"BAN1", 3, {{"the place", 1, 10}}},
            {"BAN1", 4, {{"the place", 1, 10}}},
            {"BAN1", 5, {{"the place", 1, 10}}},
            {"BAN1", 6, {{"the place", 1, 10}}},
            {"BAN1", 7, {{"the box left empty", 1, 6}, {"the first", 1, 4}}},
            {"BAN1", 8, {{"the box left empty", 1, 6}, {"the first", 6, 9}}},
            // SU100: the tens of a question, T(q) of the tens table of 1..R (R by level: caption 1 from 0
            // at exercise 1 to 5, the others to 9), its ones ORDER_A(q) with a 10 made the level;
            // caption 5's digit T(1); caption 6's gap (ORDER_A(q) MOD 5) + 1 and its first term
            // INT(80r) + 10 + q, r reseeded from the tens T(q) alone; caption 7's smallest B +
            // ORDER_B(q), then + ORDER_C(q) and + ORDER_A(q); caption 8's number marked, ((ORDER_B(q) x
            // ORDER_C(q) + ORDER_A(q)) MOD 80) + 11 at level 1, + 10 at the others (the ends of each
            // level's own range held by the rule).
            {"SU100", 1, {{"the tens", 0, 5}, {"the ones", 1, 9}}},
            {"SU100", 2, {{"the tens", 1, 9}, {"the ones", 1, 9}}},
            {"SU100", 3, {{"the tens", 1, 9}, {"the ones", 1, 9}}},
            {"SU100", 4, {{"the tens", 1, 9}, {"the ones", 1, 9}}},
            {"SU100", 5, {{"the digit", 1, 9}}},
            {"SU100", 6,
             {{"the gap", 1, 5},
              {"the first term less the question number", 10, 89, 1,
               "seven values at most, one for each tens digit 1 to 7 that reseeds the generator"}}},
            {"SU100", 7,
             {{"the smallest above the level's base", 1, 10},
              {"the middle less the smallest", 1, 10},
              {"the largest less the middle", 1, 10}}},
            {"SU100", 8,
             {{"the number marked", 10, 90, 1,
               "its least (11 at level 1, 10 at the others) only where ORDER_B(q) x ORDER_C(q) + ORDER_A(q) is 80, at "
               "question 7 or 9 of about one run in ninety"}}},
        },
};
const ListRows kListed(kRows);

}  // namespace
}  // namespace sora::test::rows
