// The rows of the geometry units' captions (support/caption_rows.h): GRAPH3, MENSEKI4 and KAKU4 (the
// other units' rows stand in caption_rows_upper.cpp).
#include "support/caption_rows.h"

namespace sora::test::rows {
namespace {

const SubjectRows kRows{
    .waits =
        {
            // GRAPH3: caption 1 waits 0.1 s after each vehicle drawn; every question ends with the
            // loop's TIMER0(1), which follows at once the caption's last pause: TIMER0(5) after the
            // fourth count (1), TIMER0(30) under the bar graph (2), TIMER0(7) after the fourth bar
            // (3, 4), TIMER0(10) after the others' bar (5, 6; TIMER0(5) before it); captions 3 and 4
            // wait TIMER0(5) after the table's counts.
            {"GRAPH3", 1, {{0.1, ""}, {0.6, "は 何台 ?"}}},
            {"GRAPH3", 2, {{3.1, "しゅるいべつ台数"}}},
            {"GRAPH3", 3, {{0.5, "台"}, {0.8, "のｸﾞﾗﾌは ?"}}},
            {"GRAPH3", 4, {{0.5, "台"}, {0.8, "のｸﾞﾗﾌは ?"}}},
            {"GRAPH3", 5, {{0.5, "番目に多いのは"}, {1.1, "番目に多いのは"}}},
            {"GRAPH3", 6, {{0.5, "番目に多いのは"}, {1.1, "番目に多いのは"}}},
            {"GRAPH3", 7, {{0.1, "運動のすきな人"}}},
            {"GRAPH3", 8, {{0.1, "運動のすきな人"}}},
        },
    .sounds =
        {
            // GRAPH3: OK0's chime and NG0's buzzer alone.
            {"GRAPH3", 1, {"chime"}, {"buzzer"}},
            {"GRAPH3", 2, {"chime"}, {"buzzer"}},
            {"GRAPH3", 3, {"chime"}, {"buzzer"}},
            {"GRAPH3", 4, {"chime"}, {"buzzer"}},
            {"GRAPH3", 5, {"chime"}, {"buzzer"}},
            {"GRAPH3", 6, {"chime"}, {"buzzer"}},
            {"GRAPH3", 7, {"chime"}, {"buzzer"}},
            {"GRAPH3", 8, {"chime"}, {"buzzer"}},
        },
    .help =
        {
            // GRAPH3: the step's question and the table's and graph's headings (the graph's unit "(台)"
            // over its scale, its name under it, clear of the message area); a count typed with its
            // unit text (" 台", " 人 "), the first pick, moved off the first kind, shown as
            // its kind's row of the list in the selection's colour, with its count.
            {"GRAPH3", 1,
             {{At::Screen, "は 何台 ?"}, {At::Screen, "しゅるい"}, {At::Screen, "台数"},
              {At::FirstTry, "{typed} 台"}, {At::SecondTry, "{typed} 台"}}},
            {"GRAPH3", 2,
             {{At::Screen, "は 何台 ?"}, {At::Screen, "(台)"}, {At::Screen, "しゅるいべつ台数"},
              {At::FirstTry, "{typed} 台"}, {At::SecondTry, "{typed} 台"}}},
            {"GRAPH3", 3, {{At::Screen, "のｸﾞﾗﾌは ?"}, {At::Screen, "(↑↓キーで)"}, {At::Screen, "しゅるいべつ台数"}}},
            {"GRAPH3", 4, {{At::Screen, "のｸﾞﾗﾌは ?"}, {At::Screen, "(↑↓キーで)"}, {At::Screen, "しゅるいべつ台数"}}},
            {"GRAPH3", 5,
             {{At::Screen, "番目に多いのは"}, {At::Screen, "(↑↓キーで)"}, {At::FirstTry, "{typed}台", 1}, {At::SecondTry, "{typed}台", 1}}},
            {"GRAPH3", 6,
             {{At::Screen, "番目に多いのは"}, {At::Screen, "(↑↓キーで)"}, {At::FirstTry, "{typed}台", 1}, {At::SecondTry, "{typed}台", 1}}},
            {"GRAPH3", 7,
             {{At::Screen, "組は 何人 ?"}, {At::Screen, "運動のすきな人"}, {At::FirstTry, "{typed} 人"}, {At::SecondTry, "{typed} 人"}}},
            {"GRAPH3", 8,
             {{At::Screen, "組は 何人 ?"}, {At::Screen, "運動のすきな人"}, {At::FirstTry, "{typed} 人"}, {At::SecondTry, "{typed} 人"}}},
        },
    .ranges =
        {
            // GRAPH3: the others (kinds 4 and 5 of INT(RND x 5) + 1, at most 4 + L of them) among
            // eighteen vehicles; the third count (ORDER_B(q) MOD 3) + 1, the leads (ORDER_C(q) MOD 3)
            // + 1 and (ORDER_A(q) MOD 3) + 1 and the others ORDER_B(q) (5, 6); the pupils of a class,
            // a bin of INT(RND x 5) + 1 over eighteen draws (7, 8).
            {"GRAPH3", 1, {{"the others", 0, 8, 1, "none of eighteen draws an other: (3/5)^18", RareEnd::Low}}},
            {"GRAPH3", 2, {{"the others", 0, 8, 1, "none of eighteen draws an other: (3/5)^18", RareEnd::Low}}},
            {"GRAPH3", 3, {{"the others", 0, 8, 1, "none of eighteen draws an other: (3/5)^18", RareEnd::Low}}},
            {"GRAPH3", 4, {{"the others", 0, 8, 1, "none of eighteen draws an other: (3/5)^18", RareEnd::Low}}},
            {"GRAPH3", 5, {{"third", 1, 3}, {"second's lead", 1, 3}, {"first's lead", 1, 3}, {"the others", 1, 9}}},
            {"GRAPH3", 6, {{"third", 1, 3}, {"second's lead", 1, 3}, {"first's lead", 1, 3}, {"the others", 1, 9}}},
            {"GRAPH3", 7, {{"the pupils of a class", 0, 18, 1, "eighteen draws of five in one bin"}}},
            {"GRAPH3", 8, {{"the pupils of a class", 0, 18, 1, "eighteen draws of five in one bin"}}},
        },
};
const ListRows kListed(kRows);

}  // namespace
}  // namespace sora::test::rows
