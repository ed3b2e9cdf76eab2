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

// GRAPH3: a step's count typed into its kind's row of the table (1, 2) or a class's pupils into
// its row (7, 8), with the field's unit text (three misses over a question's steps give it up, so
// no fourth step is ever missed); the table's right border, which the count's field
// erases, drawn again; the bar of the step's place raised in 5, and the grid lines a lowered bar
// uncovers put back in 14 (3, 4); the list of kinds, drawn again at each move of the selection (5, 6).
std::vector<Help> countedRows(std::vector<Help> help) {
  for (int k = 1; k <= 3; ++k) help.push_back(drawn(At::EveryTry, "{typed} 台", {13, 3 + 2 * k}, kTryColor, k));
  help.push_back(picture(At::EveryTry, 15, {284, 82, 284, 412}));
  help.push_back(picture(At::GivenUp, 15, {284, 82, 284, 412}));
  return help;
}
std::vector<Help> readClasses(std::vector<Help> help) {
  for (int k = 1; k <= 3; ++k) help.push_back(drawn(At::EveryTry, "{typed} 人", {7, 3 + 2 * k}, kTryColor, k));
  return help;
}
std::vector<Help> raisedBars(std::vector<Help> help) {
  for (int k = 1; k <= 3; ++k) {
    const HelpBox place = {268 + 80 * k, 71, 268 + 80 * k + 35, 331};
    // A step's first try raises its bar from the baseline: the first, second and third miss of a
    // question missed once at every step.
    help.push_back(picture(std::array{At::FirstTry, At::SecondTry, At::ThirdTry}[size_t(k - 1)], 5, place, k));
    help.push_back(picture(At::EveryTry, 5, place, k).mayBeDrawn());
    help.push_back(picture(At::EveryTry, 14, place, k).mayBeDrawn());
    help.push_back(picture(At::GivenUp, 14, place, k).mayBeDrawn());
  }
  return help;
}
std::vector<Help> pickedKinds(std::vector<Help> help) {
  const char* const kKind = " *(じょう用車|バ +ス|トラック|そ +の +た) +[0-9]+台 *";
  for (int d = 1; d <= 4; ++d) {
    help.push_back(drawnMatching(At::EveryTry, kKind, {1, 3 + 2 * d}, 16, {11, 3}).mayBeDrawn());
    help.push_back(drawnMatching(At::GivenUp, kKind, {1, 3 + 2 * d}, 16, {11, 3}).mayBeDrawn());
  }
  // The selected kind's 11 is reversed: its blank cells are a block of the list's width.
  help.push_back(picture(At::EveryTry, 7, {16, 165, 271, 395}).mayBeDrawn());
  help.push_back(picture(At::GivenUp, 7, {16, 165, 271, 395}).mayBeDrawn());
  return help;
}

// MENSEKI4: a try's value at its field followed by the field's unit text (one of `units`), in the
// colour of its try; the answer given up there in 2, and in the message area after "答は" with its
// unit. Caption 4's typed side drawn as an outline from the figure's corner; the centimetre grid.
std::vector<Help> typedWithUnit(std::vector<Help> help, HelpCell field, const std::string& units) {
  std::string typed, right;
  for (size_t at = 0; at != std::string::npos;) {
    const size_t bar = units.find('|', at);
    const std::string unit = units.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
    typed += (typed.empty() ? "" : "|") + std::string("{typed}") + unit;
    right += (right.empty() ? "" : "|") + std::string("{right}") + unit;
    at = bar == std::string::npos ? bar : bar + 1;
  }
  help.push_back(drawn(At::EveryTry, typed, field, kTryColor));
  help.push_back(drawn(At::GivenUp, right, field, 2));
  help.push_back(drawnMatching(At::GivenUp, " *答は *[0-9.E+]+(c㎡|㎡|cm|ｍ|ha|a) *", {24, 0}, 16, {2}));
  return help;
}
const HelpBox kTypedSide = {80, 150, 639, 479};
const HelpBox kCentimetreGrid = {80, 138, 520, 430};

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
            {"GRAPH3", {3, 4}, {{0.5, "台"}, {0.8, "のｸﾞﾗﾌは ?"}}},
            {"GRAPH3", {5, 6}, {{0.5, "番目に多いのは"}, {1.1, "番目に多いのは"}}},
            {"GRAPH3", {7, 8}, {{0.1, "運動のすきな人"}}},
            // MENSEKI4: a right answer waits 5 hundredths, the last of a question 10 more and the
            // question's end TIMER0(3) (captions 1 to 6) or TIMER0(1) (7, 8), nothing drawn between.
            {"MENSEKI4", 1, {{0.45, "正方形の面積は？"}}},
            {"MENSEKI4", 2, {{0.45, "長方形の面積は？"}}},
            {"MENSEKI4", 3, {{0.45, "三角形の面積は？"}}},
            {"MENSEKI4", 4, {{0.45, "の四角形,"}}},
            {"MENSEKI4", {5, 6}, {{0.05, "の正方形の一辺の長さは何"}, {0.45, ""}}},
            {"MENSEKI4", 7, {{0.05, "の正方形の一辺の長さは何"}, {0.05, "は 何 a"}, {0.25, ""}}},
            {"MENSEKI4", 8, {{0.05, "の正方形の一辺の長さは何"}, {0.05, "は 何 ha"}, {0.05, "は 何 a"}, {0.25, ""}}},
            // KAKU4: a question ends with a wait of one second that no key ends.
            {"KAKU4", captions(1, 8), {{1.0, ""}}},
        },
    .sounds =
        {
            // GRAPH3: OK0's chime and NG0's buzzer alone.
            {"GRAPH3", captions(1, 8), {"chime"}, {"buzzer"}},
            // MENSEKI4: OK0's chime and the buzzer of the unit's own marking.
            {"MENSEKI4", captions(1, 8), {"chime"}, {"buzzer"}},
            // KAKU4: OK0's chime and the buzzer of the unit's own marking; the system's beep as a
            // reading's angle is drawn (1, 2) and the click after the right-angle marks (5), each
            // before the question's first try.
            {"KAKU4", {1, 2}, {"beep", "chime beep", "chime"}, {"buzzer"}},
            {"KAKU4", {3, 4, 6, 7, 8}, {"chime"}, {"buzzer"}},
            {"KAKU4", 5, {"click", "chime click", "chime"}, {"buzzer"}},
        },
    .help =
        {
            // GRAPH3: the step's question and the table's and graph's headings (the graph's unit "(台)"
            // over its scale, its name under it, clear of the message area). A count is typed into
            // its kind's row of the table's 台数 column with its unit text " 台" (1, 2), the table's
            // right border drawn again where the field erased it; a bar raised in 5 at the step's place,
            // a lowered one putting back the grid lines in 14 (3, 4; a give-up takes the bar down);
            // the list of kinds drawn again as the selection moves, the selected kind in 11, the others
            // in 3 (5, 6); a class's pupils typed into its row of the 人数 column with " 人 " (7, 8).
            {"GRAPH3", 1, countedRows({{At::Screen, "は 何台 ?"}, {At::Screen, "しゅるい"}, {At::Screen, "台数"}})},
            {"GRAPH3", 2, countedRows({{At::Screen, "は 何台 ?"}, {At::Screen, "(台)"}, {At::Screen, "しゅるいべつ台数"}})},
            {"GRAPH3", {3, 4}, raisedBars({{At::Screen, "のｸﾞﾗﾌは ?"}, {At::Screen, "(↑↓キーで)"}, {At::Screen, "しゅるいべつ台数"}})},
            {"GRAPH3", {5, 6}, pickedKinds({{At::Screen, "番目に多いのは"}, {At::Screen, "(↑↓キーで)"}})},
            {"GRAPH3", {7, 8}, readClasses({{At::Screen, "組は 何人 ?"}, {At::Screen, "運動のすきな人"}})},
            // MENSEKI4: the question; a try echoed at its field with the field's unit text, in the
            // colour of its try, and the answer given up shown there with it in 2, as "答は", the value
            // and the unit in the message area. Caption 4 draws the typed side's outline dotted in 11,
            // 13, 7 by the try and the centimetre grid at the second miss (whose dotted lines, on the
            // grid points the outline runs along, may cover the second's); the conversions' fields
            // stand after their question, by step: the length, the area, then a, ha.
            {"MENSEKI4", 1, typedWithUnit({{At::Screen, "正方形の面積は？"}}, {27, 2}, "c㎡")},
            {"MENSEKI4", 2, typedWithUnit({{At::Screen, "長方形の面積は？"}}, {27, 2}, "c㎡")},
            {"MENSEKI4", 3, typedWithUnit({{At::Screen, "三角形の面積は？"}}, {27, 2}, "c㎡")},
            {"MENSEKI4",
             4,
             typedWithUnit({{At::Screen, "の四角形,"}, picture(At::FirstTry, 11, kTypedSide), picture(At::SecondTry, 13, kTypedSide).mayBeDrawn(),
                            picture(At::ThirdTry, 7, kTypedSide), picture(At::SecondTry, 14, kCentimetreGrid)},
                           {33, 2}, "cm")},
            {"MENSEKI4", 5, typedWithUnit({{At::Screen, "の正方形の一辺の長さは何"}, {At::Screen, "の正方形の面積は何"}}, {kFollowsQuestion, 2}, "cm|c㎡")},
            {"MENSEKI4", 6, typedWithUnit({{At::Screen, "の正方形の一辺の長さは何"}, {At::Screen, "の正方形の面積は何"}}, {kFollowsQuestion, 2}, "ｍ|㎡")},
            {"MENSEKI4", 7, typedWithUnit({{At::Screen, "の正方形の一辺の長さは何"}, {At::Screen, "の正方形の面積は何"}}, {kFollowsQuestion, 2}, "ｍ|㎡|a")},
            {"MENSEKI4", 8, typedWithUnit({{At::Screen, "の正方形の一辺の長さは何"}, {At::Screen, "の正方形の面積は何"}}, {kFollowsQuestion, 2}, "ｍ|㎡|ha|a")},
            // KAKU4: the question and its prompts; a try typed in a field of unit "°" is echoed with it
            // (captions 6 to 8); a reading's tries draw their sectors, a turn's its rays (pictures).
            // KAKU4: captions 1 and 2 draw the typed angle's sector before the check, edged 11, 13, 5
            // with a radius of 80 - 6 x MISS_COUNT; 3 and 4 turn a ray with the keys (colour 13, the
            // protractor's centre lines put back in 15) and record each try's ray, try i in 7 - 2i; 5
            // draws the typed right angles' arc and ray in 11, 7, 5 (radius 100 + 20 x MISS_COUNT); 6
            // to 8 draw a wrong try's arc in 7, in 5 at the second miss (radius 40 or 44 + 4 x
            // MISS_COUNT, or 24 + in a layout of two set squares), with the protractor's ticks in 14
            // at the second miss (6, 7); the answer typed behind its "°", and given up there.
            {"KAKU4", {1, 2}, {{At::Screen, "角度は"}, kTypedSectors[0], kTypedSectors[1], kTypedSectors[2]}},
            {"KAKU4", {3, 4}, turnedRays({{At::Screen, "角度を"}, {At::Screen, "°に"}, {At::Screen, "合わせて"}})},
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
            {"GRAPH3", {5, 6}, {{"third", 1, 3}, {"second's lead", 1, 3}, {"first's lead", 1, 3}, {"the others", 1, 9}}},
            {"GRAPH3", {7, 8}, {{"the pupils of a class", 0, 18, 1, "eighteen draws of five in one bin", {}, allInOneClass}}},
            // MENSEKI4: the side (ORDER_A(q) MOD 7) + 1; the rectangle's height (ORDER_A(q) MOD 6) + 1
            // and width (ORDER_C(q) MOD 10) + 1, raised by 1 where it equals the height; the
            // triangle's height (ORDER_A(q) MOD 7) + 1 and base ((ORDER_C(q) MOD 5) + 1) x 2; caption
            // 4's height (ORDER_A(q) MOD 7) + 1 and width (ORDER_C(q) MOD 10) + 1; the conversions' N
            // = ORDER_A(q) x ORDER_C(q).
            {"MENSEKI4", 1, {{"side", 1, 7}}},
            {"MENSEKI4", 2, {{"height", 1, 6}, {"width", 2, 10}}},
            {"MENSEKI4", 3, {{"height", 1, 7}, {"base", 2, 10, 2}}},
            {"MENSEKI4", 4, {{"height", 1, 7}, {"width", 2, 10}}},
            {"MENSEKI4", captions(5, 8), {{"N", 1, 81, 1, "1 and 81 want element q of both orders at 1 or at 9", kLeastN, kMostN}}},
            // KAKU4: k = INT(RND x m) + b of the table's row for the exercise (the angle 5k): rows 1
            // and 2 at levels 1, 3 and 2, 4 of captions 1 and 3, rows 3 and 4 of captions 2 and 4;
            // the right angles ORDER_A(q) over a shuffle of 1..4 or 1..8 (the questions past it
            // take RND0's 1..9); the two lines' k, INT(RND x 14) + 2 or INT(RND x 7) + 1; caption 8's
            // set square, element q of a shuffle of its nine (level 1), and its arrangement,
            // INT(RND x 22) + 1 (levels 2 to 4).
            {"KAKU4", {1, 3}, {{"row 1 fives", 1, 17}, {"row 2 fives", 12, 35}}},
            {"KAKU4", {2, 4}, {{"row 3 fives", 24, 53}, {"row 4 fives", 32, 71}}},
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
            {"KAKU4", {6, 7}, {{"k", 1, 15}}},
            {"KAKU4", 8, {{"the set square", 1, 9}, {"the arrangement", 1, 22}}},
        },
};
const ListRows kListed(kRows);

}  // namespace
}  // namespace sora::test::rows
