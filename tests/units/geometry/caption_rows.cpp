// The rows of the geometry units' captions (support/caption_rows.h): GRAPH3, MENSEKI4 and KAKU4 (the
// other units' rows stand in caption_rows_upper.cpp).
#include <array>

#include "runtime/rng.h"
#include "support/caption_rows.h"
#include "units/geometry/Graph3.h"
#include "units/geometry/Kaku4.h"
#include "units/geometry/Menseki4.h"

namespace sora::test::rows {
namespace {

// GRAPH3's others of a sheet whose vehicles are cars, buses and trucks in turn.
std::function<long long()> noOthers(int level) {
  return [level] {
    const double kinds[] = {0.0, 0.3, 0.5};
    int i = 0;
    const units::graph3::Sheet sheet = units::graph3::drawSheet(level, true, [&] { return kinds[i++ % 3]; });
    return static_cast<long long>(sheet.shown(4));
  };
}
// The pupils of class 1 where every draw falls in its bin.
long long allInOneClass() { return units::graph3::drawClasses(drawsOf({0}))[1]; }
// MENSEKI4's N of orders both 1 and both 9.
long long kLeastN() { return units::menseki4::conversionNumber(1, 1); }
long long kMostN() { return units::menseki4::conversionNumber(9, 9); }

// KAKU4: the protractor's square about its centre (420,230) and the figure area; the typed angle's
// sector of captions 1 and 2 by try; the key turn's rays of 3 and 4; the arcs of 6 and 7.
const HelpBox kProtractor{230, 40, 610, 420}, kFigure{0, 40, 610, 460};
const std::array<Help, 3> kTypedSectors = {picture(At::FirstTry, 11, {340, 150, 500, 310}),
                                           picture(At::SecondTry, 13, {346, 156, 494, 304}),
                                           picture(At::ThirdTry, 5, {352, 162, 488, 298})};
std::vector<Help> turnedRays(std::vector<Help> help) {
  const std::vector<Help> rays = {
      picture(At::EveryTry, 13, kProtractor), picture(At::EveryTry, 15, kProtractor).mayBeDrawn(),
      picture(At::EveryTry, 7, kProtractor),  picture(At::SecondTry, 5, kProtractor),
      picture(At::ThirdTry, 5, kProtractor),  picture(At::ThirdTry, 3, kProtractor),
      picture(At::GivenUp, 7, kProtractor),   picture(At::GivenUp, 5, kProtractor),
      picture(At::GivenUp, 3, kProtractor)};
  help.insert(help.end(), rays.begin(), rays.end());
  return help;
}
std::vector<Help> twoLines(std::vector<Help> help, bool fullCircle) {
  const std::vector<Help> tries = {
      drawn(At::EveryTry, "{typed}°", {5, 4}, kTryColor),
      picture(At::FirstTry, 7, {376, 186, 464, 274}),
      picture(At::SecondTry, 5, {372, 182, 468, 278}),
      picture(At::SecondTry, 14, {244, 54, 596, fullCircle ? 406 : 230}),
      picture(At::ThirdTry, 7, {368, 178, 472, 282}),
      drawn(At::GivenUp, "{right}°", {5, 4}, 2)};
  help.insert(help.end(), tries.begin(), tries.end());
  return help;
}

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
            // MENSEKI4: a right answer waits 5 hundredths, the last of a question 10 more and the
            // question's end TIMER0(3) (captions 1 to 6) or TIMER0(1) (7, 8), nothing drawn between.
            {"MENSEKI4", 1, {{0.45, "正方形の面積は？"}}},
            {"MENSEKI4", 2, {{0.45, "長方形の面積は？"}}},
            {"MENSEKI4", 3, {{0.45, "三角形の面積は？"}}},
            {"MENSEKI4", 4, {{0.45, "の四角形,"}}},
            {"MENSEKI4", 5, {{0.05, "の正方形の一辺の長さは何"}, {0.45, ""}}},
            {"MENSEKI4", 6, {{0.05, "の正方形の一辺の長さは何"}, {0.45, ""}}},
            {"MENSEKI4", 7, {{0.05, "の正方形の一辺の長さは何"}, {0.05, "は 何 a"}, {0.25, ""}}},
            {"MENSEKI4", 8, {{0.05, "の正方形の一辺の長さは何"}, {0.05, "は 何 ha"}, {0.05, "は 何 a"}, {0.25, ""}}},
            // KAKU4: a question ends with a wait of one second that no key ends.
            {"KAKU4", 1, {{1.0, ""}}},
            {"KAKU4", 2, {{1.0, ""}}},
            {"KAKU4", 3, {{1.0, ""}}},
            {"KAKU4", 4, {{1.0, ""}}},
            {"KAKU4", 5, {{1.0, ""}}},
            {"KAKU4", 6, {{1.0, ""}}},
            {"KAKU4", 7, {{1.0, ""}}},
            {"KAKU4", 8, {{1.0, ""}}},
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
            // MENSEKI4: OK0's chime and the buzzer of the unit's own marking.
            {"MENSEKI4", 1, {"chime"}, {"buzzer"}},
            {"MENSEKI4", 2, {"chime"}, {"buzzer"}},
            {"MENSEKI4", 3, {"chime"}, {"buzzer"}},
            {"MENSEKI4", 4, {"chime"}, {"buzzer"}},
            {"MENSEKI4", 5, {"chime"}, {"buzzer"}},
            {"MENSEKI4", 6, {"chime"}, {"buzzer"}},
            {"MENSEKI4", 7, {"chime"}, {"buzzer"}},
            {"MENSEKI4", 8, {"chime"}, {"buzzer"}},
            // KAKU4: OK0's chime and the buzzer of the unit's own marking; the system's beep as a
            // reading's angle is drawn (1, 2) and the click after the right-angle marks (5), each
            // before the question's first try.
            {"KAKU4", 1, {"beep", "chime beep", "chime"}, {"buzzer"}},
            {"KAKU4", 2, {"beep", "chime beep", "chime"}, {"buzzer"}},
            {"KAKU4", 3, {"chime"}, {"buzzer"}},
            {"KAKU4", 4, {"chime"}, {"buzzer"}},
            {"KAKU4", 5, {"click", "chime click", "chime"}, {"buzzer"}},
            {"KAKU4", 6, {"chime"}, {"buzzer"}},
            {"KAKU4", 7, {"chime"}, {"buzzer"}},
            {"KAKU4", 8, {"chime"}, {"buzzer"}},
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
            // MENSEKI4: the question and a try echoed with its unit text (the conversions' by step:
            // the length, the area, then a, ha).
            {"MENSEKI4", 1, {{At::Screen, "正方形の面積は？"}, {At::FirstTry, "{typed}c㎡"}, {At::SecondTry, "{typed}c㎡"}}},
            {"MENSEKI4", 2, {{At::Screen, "長方形の面積は？"}, {At::FirstTry, "{typed}c㎡"}, {At::SecondTry, "{typed}c㎡"}}},
            {"MENSEKI4", 3, {{At::Screen, "三角形の面積は？"}, {At::FirstTry, "{typed}c㎡"}, {At::SecondTry, "{typed}c㎡"}}},
            {"MENSEKI4", 4, {{At::Screen, "の四角形,"}, {At::FirstTry, "{typed}cm"}, {At::SecondTry, "{typed}cm"}}},
            {"MENSEKI4", 5,
             {{At::Screen, "の正方形の一辺の長さは何"}, {At::Screen, "の正方形の面積は何"}, {At::FirstTry, "{typed}cm|{typed}c㎡"}, {At::SecondTry, "{typed}cm|{typed}c㎡"}}},
            {"MENSEKI4", 6,
             {{At::Screen, "の正方形の一辺の長さは何"}, {At::Screen, "の正方形の面積は何"}, {At::FirstTry, "{typed}ｍ|{typed}㎡"}, {At::SecondTry, "{typed}ｍ|{typed}㎡"}}},
            {"MENSEKI4", 7,
             {{At::Screen, "の正方形の一辺の長さは何"}, {At::Screen, "の正方形の面積は何"}, {At::FirstTry, "{typed}ｍ|{typed}㎡|{typed}a"}, {At::SecondTry, "{typed}ｍ|{typed}㎡|{typed}a"}}},
            {"MENSEKI4", 8,
             {{At::Screen, "の正方形の一辺の長さは何"}, {At::Screen, "の正方形の面積は何"}, {At::FirstTry, "{typed}ｍ|{typed}㎡|{typed}ha|{typed}a"}, {At::SecondTry, "{typed}ｍ|{typed}㎡|{typed}ha|{typed}a"}}},
            // KAKU4: the question and its prompts; a try typed in a field of unit "°" is echoed with it
            // (captions 6 to 8); a reading's tries draw their sectors, a turn's its rays (pictures).
            // KAKU4: captions 1 and 2 draw the typed angle's sector before the check, edged 11, 13, 5
            // with a radius of 80 - 6 x MISS_COUNT; 3 and 4 turn a ray with the keys (colour 13, the
            // protractor's centre lines put back in 15) and record each try's ray, try i in 7 - 2i; 5
            // draws the typed right angles' arc and ray in 11, 7, 5 (radius 100 + 20 x MISS_COUNT); 6
            // to 8 draw a wrong try's arc in 7, in 5 at the second miss (radius 40 or 44 + 4 x
            // MISS_COUNT, or 24 + in a layout of two set squares), with the protractor's ticks in 14
            // at the second miss (6, 7); the answer typed behind its "°", and given up there.
            {"KAKU4", 1, {{At::Screen, "角度は"}, kTypedSectors[0], kTypedSectors[1], kTypedSectors[2]}},
            {"KAKU4", 2, {{At::Screen, "角度は"}, kTypedSectors[0], kTypedSectors[1], kTypedSectors[2]}},
            {"KAKU4", 3, turnedRays({{At::Screen, "角度を"}, {At::Screen, "°に"}, {At::Screen, "合わせて"}})},
            {"KAKU4", 4, turnedRays({{At::Screen, "角度を"}, {At::Screen, "°に"}, {At::Screen, "合わせて"}})},
            {"KAKU4",
             5,
             {{At::Screen, "直角は何度？"}, picture(At::FirstTry, 11, kProtractor), picture(At::SecondTry, 7, kProtractor),
              picture(At::ThirdTry, 5, kProtractor)}},
            {"KAKU4", 6, twoLines({{At::Screen, "何度？"}, {At::Screen, "(ア)="}}, false)},
            {"KAKU4", 7, twoLines({{At::Screen, "何度？"}, {At::Screen, "(ア)="}}, true)},
            {"KAKU4",
             8,
             {{At::Screen, "何度？"}, {At::Screen, "(ア)="}, {At::Screen, "(イ)="}, {At::Screen, "(ウ)="},
              drawn(At::EveryTry, "{typed}°", {5, 4}, kTryColor, 1), drawn(At::EveryTry, "{typed}°", {5, 6}, 4, 2),
              drawn(At::EveryTry, "{typed}°", {5, 8}, 1, 3), picture(At::FirstTry, 7, kFigure), picture(At::SecondTry, 5, kFigure),
              picture(At::ThirdTry, 7, kFigure), drawn(At::GivenUp, "{right}°", {5, 4}, 2, 1),
              drawn(At::GivenUp, "{right}°", {5, 8}, 2, 3)}},
        },
    .ranges =
        {
            // GRAPH3: the others (kinds 4 and 5 of INT(RND x 5) + 1, at most 4 + L of them) among
            // eighteen vehicles; the third count (ORDER_B(q) MOD 3) + 1, the leads (ORDER_C(q) MOD 3)
            // + 1 and (ORDER_A(q) MOD 3) + 1 and the others ORDER_B(q) (5, 6); the pupils of a class,
            // a bin of INT(RND x 5) + 1 over eighteen draws (7, 8).
            {"GRAPH3", 1, {{"the others", 0, 8, 1, "none of eighteen draws an other: (3/5)^18", noOthers(1), {}}}},
            {"GRAPH3", 2, {{"the others", 0, 8, 1, "none of eighteen draws an other: (3/5)^18", noOthers(2), {}}}},
            {"GRAPH3", 3, {{"the others", 0, 8, 1, "none of eighteen draws an other: (3/5)^18", noOthers(3), {}}}},
            {"GRAPH3", 4, {{"the others", 0, 8, 1, "none of eighteen draws an other: (3/5)^18", noOthers(4), {}}}},
            {"GRAPH3", 5, {{"third", 1, 3}, {"second's lead", 1, 3}, {"first's lead", 1, 3}, {"the others", 1, 9}}},
            {"GRAPH3", 6, {{"third", 1, 3}, {"second's lead", 1, 3}, {"first's lead", 1, 3}, {"the others", 1, 9}}},
            {"GRAPH3", 7, {{"the pupils of a class", 0, 18, 1, "eighteen draws of five in one bin", {}, allInOneClass}}},
            {"GRAPH3", 8, {{"the pupils of a class", 0, 18, 1, "eighteen draws of five in one bin", {}, allInOneClass}}},
            // MENSEKI4: the side (ORDER_A(q) MOD 7) + 1; the rectangle's height (ORDER_A(q) MOD 6) + 1
            // and width (ORDER_C(q) MOD 10) + 1, raised by 1 where it equals the height; the
            // triangle's height (ORDER_A(q) MOD 7) + 1 and base ((ORDER_C(q) MOD 5) + 1) x 2; caption
            // 4's height (ORDER_A(q) MOD 7) + 1 and width (ORDER_C(q) MOD 10) + 1; the conversions' N
            // = ORDER_A(q) x ORDER_C(q).
            {"MENSEKI4", 1, {{"side", 1, 7}}},
            {"MENSEKI4", 2, {{"height", 1, 6}, {"width", 2, 10}}},
            {"MENSEKI4", 3, {{"height", 1, 7}, {"base", 2, 10, 2}}},
            {"MENSEKI4", 4, {{"height", 1, 7}, {"width", 2, 10}}},
            {"MENSEKI4", 5, {{"N", 1, 81, 1, "1 and 81 want element q of both orders at 1 or at 9", kLeastN, kMostN}}},
            {"MENSEKI4", 6, {{"N", 1, 81, 1, "1 and 81 want element q of both orders at 1 or at 9", kLeastN, kMostN}}},
            {"MENSEKI4", 7, {{"N", 1, 81, 1, "1 and 81 want element q of both orders at 1 or at 9", kLeastN, kMostN}}},
            {"MENSEKI4", 8, {{"N", 1, 81, 1, "1 and 81 want element q of both orders at 1 or at 9", kLeastN, kMostN}}},
            // KAKU4: k = INT(RND x m) + b of the table's row for the exercise (the angle 5k): rows 1
            // and 2 at levels 1, 3 and 2, 4 of captions 1 and 3, rows 3 and 4 of captions 2 and 4;
            // the right angles ORDER_A(q) over a shuffle of 1..4 or 1..8 (the questions past it
            // take RND0's 1..9); the two lines' k, INT(RND x 14) + 2 or INT(RND x 7) + 1; caption 8's
            // set square, element q of a shuffle of its nine (level 1), and its arrangement,
            // INT(RND x 22) + 1 (levels 2 to 4).
            {"KAKU4", 1, {{"row 1 fives", 1, 17}, {"row 2 fives", 12, 35}}},
            {"KAKU4", 2, {{"row 3 fives", 24, 53}, {"row 4 fives", 32, 71}}},
            {"KAKU4", 3, {{"row 1 fives", 1, 17}, {"row 2 fives", 12, 35}}},
            {"KAKU4", 4, {{"row 3 fives", 24, 53}, {"row 4 fives", 32, 71}}},
            {"KAKU4", 5,
             {{"four right angles", 1, 4},
              {"eight right angles", 1, 8},
              {"right angles after the shuffle", 1, 9, 1, "only questions 5 and 6 of exercise 19 take them",
               [] {
                 // RND0's order stands past the four shuffled: a 1 at its fifth place stays.
                 std::array<int16_t, 101> order{};
                 for (int i = 1; i <= 9; ++i) order[size_t(i)] = int16_t(i == 5 ? 1 : i == 1 ? 5 : i);
                 rt::Rng rng;
                 units::kaku4::shuffleFirst(order, 4, rng);
                 return static_cast<long long>(order[5]);
               },
               {}}}},
            {"KAKU4", 6, {{"k", 1, 15}}},
            {"KAKU4", 7, {{"k", 1, 15}}},
            {"KAKU4", 8, {{"the set square", 1, 9}, {"the arrangement", 1, 22}}},
        },
};
const ListRows kListed(kRows);

}  // namespace
}  // namespace sora::test::rows
