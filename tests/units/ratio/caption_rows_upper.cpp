// The rows of the upper grades' ratio and number-relation units' captions (support/caption_rows.h):
// MOJI5, BY6, TANI6, WARIAI6, HI6, HIREI6 and JUNRETU6.
#include <array>
#include <string>

#include "support/calculator_rows.h"
#include "support/caption_rows.h"
#include "units/ratio/By6.h"
#include "units/ratio/Tani6.h"

namespace sora::test::rows {
namespace {

const double kLast = kLastDraw;

// TANI6's bars of caption 1 at levels 3 and 4 (eight of them, from ORDER_B of 4) from these draws.
units::tani6::Bars tani6Bars(std::vector<double> draws) { return units::tani6::barsOf(4, 10, drawsOf(std::move(draws))); }
// The people a square of caption 3 at a level, 5 .. 15 L + 4.
Span peopleASquare(int level) {
  return {"level " + std::to_string(level) + " people a square", 5, 15 * level + 4, 1, "each end a value in 15 L a question",
          [level] { return units::tani6::districtsOf(level, drawsOf({0})).base; },
          [level] { return units::tani6::districtsOf(level, drawsOf({kLast})).base; }};
}

// BY6's markings at the first, second and third try: the small triangle under the number line, the
// cuts across the tape, the ticks between the two tapes (12, 0 and 24 px down).
const std::array<Help, 3> kSmallTriangles = {picture(At::FirstTry, 11, {54, 390, 566, 406}),
                                             picture(At::SecondTry, 13, {54, 390, 566, 406}),
                                             picture(At::ThirdTry, 5, {54, 390, 566, 406})};
const std::array<Help, 3> kCuts = {picture(At::FirstTry, 11, {100, 248, 639, 312}),
                                   picture(At::SecondTry, 13, {100, 248, 639, 312}),
                                   picture(At::ThirdTry, 5, {100, 248, 639, 312})};
const std::array<Help, 3> kTicks = {picture(At::FirstTry, 11, {28, 292, 639, 308}),
                                    picture(At::SecondTry, 13, {28, 280, 639, 296}),
                                    picture(At::ThirdTry, 5, {28, 304, 639, 320})};

// HI6 types a try in the colour the ratio editor finds: 7 (5 in captions 4 and 5), then that of
// NG0's hint after one miss and more.
const std::vector<int> kEditorFinds = {7, 6, 2};
const std::vector<int> kEditorFindsGreen = {5, 6, 2};
// The second term of a typed ratio, at its field in the try's colour.
Help secondTerm(HelpCell at) { return drawnMatching(At::EveryTry, " *-?[0-9]+ *", at, 2, {kTryColor}); }
// The ratio rectangles, from their corner up and right; the pointer under the tape.
const HelpBox kRectangleAt330 = {80, 40, 639, 330};
const HelpBox kRectangleAt380 = {80, 40, 639, 380};
const HelpBox kPointer = {36, 272, 460, 308};
// JUNRETU6 types every entry in 6; a game's second team stands at (34,3).
const std::vector<int> kAllInSix = {6, 6, 6};
const Help kSecondTeam = drawnMatching(At::EveryTry, "[0-9]", {34, 3}, 1, {6});

// HIREI6's pictures of the typed value in 11, 13, 7 by the try within `box`; given up, what they
// covered put back in `back`'s colours.
std::vector<Help> drawnByTry(std::vector<Help> help, HelpBox box, std::vector<int> back) {
  help.push_back(picture(At::FirstTry, 11, box));
  help.push_back(picture(At::SecondTry, 13, box));
  help.push_back(picture(At::ThirdTry, 7, box));
  for (const int c : back) help.push_back(picture(At::GivenUp, c, {0, 0, 639, 479}).mayBeDrawn());
  return help;
}
// HIREI6 caption 6: a height typed with "m" into its question's row of the table (rows 5 to 11).
std::vector<Help> heightsAtRows() {
  std::vector<Help> help;
  for (int row = 5; row <= 11; row += 2) help.push_back(drawn(At::EveryTry, "{typed}m", {14, row}, kTryColor).mayBeDrawn());
  return help;
}
const HelpBox kGraph = {360, 40, 639, 430};
const std::vector<int> kInSeven = {7, 7, 7};

// A try's line on the ratio scale from its base y, 6 pixels lower at each miss, by the try; none for
// a value the caption refuses (above `most`).
std::vector<Help> scaleLines(std::vector<Help> help, int y, int step = 0, double most = 1e12) {
  const HelpBox lines = {28, y - 2, 639, y + 14};
  help.push_back(picture(At::FirstTry, 11, lines, step).forTyped(-1e12, most));
  help.push_back(picture(At::SecondTry, 13, lines, step).forTyped(-1e12, most));
  const Help third = picture(At::ThirdTry, 7, lines, step).forTyped(-1e12, most);
  // Where values are refused, the plays' third try (the largest) is one of them.
  help.push_back(most < 1e12 ? third.mayBeDrawn() : third);
  return help;
}
const HelpBox kPie = {20, 176, 268, 424};

// MOJI5's figures: caption 2's tape with its discs; the strip of caption 3's triangles at bars 1 to
// 9; the strip of caption 4's cups on a b bar under 2 to 7 bars of x; caption 4's down arrows over
// the first bar; the columns of the graphs of captions 5 to 8 for questions 1 to 9, below the fields
// of row 2 (a point of caption 6 as high as its typed value).
const HelpBox kMoji5Tape = {30, 192, 639, 263};
const HelpBox kMoji5Triangles = {62, 214, 76, 386};
const HelpBox kMoji5Cups = {88, 260, 639, 366};
const HelpBox kMoji5DownArrows = {100, 194, 639, 210};
const HelpBox kMoji5Stacks = {148, 99, 556, 366};
const HelpBox kMoji5Points = {161, 0, 559, 359};
const HelpBox kMoji5Blocks = {152, 99, 560, 366};
const HelpBox kMoji5Sides = {162, 99, 562, 366};
// A table's column: the typed value drawn in the graph in the colours of the first, second and third
// try; given up, the marks go and what they covered (the grid, the shown value) stands again.
std::vector<Help> moji5Column(std::vector<Help> help, HelpBox column, std::array<int, 3> byTry, std::vector<int> back) {
  help.push_back(picture(At::FirstTry, byTry[0], column));
  help.push_back(picture(At::SecondTry, byTry[1], column));
  help.push_back(picture(At::ThirdTry, byTry[2], column));
  for (const int c : back) help.push_back(picture(At::GivenUp, c, column).mayBeDrawn());
  return help;
}

// TANI6's bars of caption 2 (eight, from (72,390), up to 15 or 150); the pupil's car of captions 7
// and 8 on its row from 250; the clock of the drives, at the hours and tens of minutes driven.
const HelpBox kTani6Bars = {72, 0, 552, 390};
const HelpBox kTani6Car = {120, 250, 639, 300};
const char* const kTani6Clock = "[ 0-9][0-9] 時間 [0-5]0 分";
// A drive after a wrong answer draws anew what it drove over, in `color` within `box` (the first
// answer of a run may as well: its screen stands as drawn).
std::vector<Help> tani6Drive(std::vector<Help> help, int color, HelpBox box) {
  help.push_back(picture(At::FirstTry, color, box).mayBeDrawn());
  help.push_back(picture(At::SecondTry, color, box));
  help.push_back(picture(At::ThirdTry, color, box));
  return help;
}

const SubjectRows kRows{
    .waits =
        {
            // MOJI5: TIMER0(1) after every question.
            {"MOJI5", captions(1, 8), {{0.1, ""}}},
            // BY6: TIMER0(4) as the tenth question stands (1); TIMER0(3) after the marking of every answer
            // (2 to 6) and after the listing of a question's first answer (7); none in the chain (8).
            {"BY6", 1, {{0.4, ""}}},
            {"BY6", captions(2, 7), {{0.3, ""}}},
            {"BY6", 8, {}},
            // TANI6: TIMER0(10) after every question of captions 1 and 2, TIMER0(3) after those of 3 to 8;
            // the drive of the cars waits 20 ms (6, 7) or 50 ms (8) before each step of its clock.
            {"TANI6", {1, 2}, {{1.0, ""}}},
            {"TANI6", captions(3, 5), {{0.3, ""}}},
            {"TANI6", {6, 7}, {{0.02, "時間"}, {0.3, ""}}},
            {"TANI6", 8, {{0.05, "時間"}, {0.3, ""}}},
            // WARIAI6: TIMER0(3) after every question.
            {"WARIAI6", captions(1, 8), {{0.3, ""}}},
            // HI6: a plain wait of 0.3 s after the last step of every question and TIMER0(3) with nothing
            // drawn between them.
            {"HI6", captions(1, 8), {{0.6, ""}}},
            // HIREI6: TIMER0(7) after every question.
            {"HIREI6", captions(1, 8), {{0.7, ""}}},
            // JUNRETU6: a plain wait of 0.3 s after every entry accepted.
            {"JUNRETU6", captions(1, 8), {{0.3, ""}}},
        },
    .sounds =
        {
            {"MOJI5", captions(1, 8), {"chime"}, {"buzzer"}},
            // BY6: the chime of OK0, and the buzzer of NG0 or (1) of BU0.
            {"BY6", captions(1, 8), {"chime"}, {"buzzer"}},
            // TANI6: the system beep as each of caption 2's values from the second on is typed, before the
            // verdict on their average.
            {"TANI6", {1, 3, 4, 5, 6, 7, 8}, {"chime"}, {"buzzer"}},
            {"TANI6", 2, {"beep beep beep beep beep beep beep chime"}, {"beep beep beep beep beep beep beep buzzer"}},
            // WARIAI6: PI0 once the denominator of caption 1's fraction is typed, before its numerator.
            {"WARIAI6", 1, {"click chime"}, {"click buzzer"}},
            {"WARIAI6", captions(2, 8), {"chime"}, {"buzzer"}},
            // HI6: PI0 after each of the two groups of pictures a question of captions 1 to 3 draws.
            {"HI6", captions(1, 3), {"click click", "chime click click", "chime"}, {"buzzer"}},
            {"HI6", captions(4, 8), {"chime"}, {"buzzer"}},
            // HIREI6: a click of pi.wav for each point of the graph as a question of captions 5 and 8 is
            // drawn.
            {"HIREI6", {1, 2, 3, 4, 6, 7}, {"chime"}, {"buzzer"}},
            {"HIREI6", {5, 8}, {"click+", "chime click+", "chime"}, {"buzzer"}},
            // JUNRETU6: PI0 as the first team of a game is typed (5 to 7).
            {"JUNRETU6", {1, 2, 3, 4, 8}, {"chime"}, {"buzzer"}},
            {"JUNRETU6", captions(5, 7), {"click chime"}, {"click buzzer"}},
        },
    .help =
        {
            // MOJI5: the pointer to the step asked; every try typed in SYMBOL_COLOR (5, 6, 3), or in
            // captions 5 to 8 at its first in the caption's own colour (2, 1, 6, 6). After each try a
            // mark for each part it stands for, right or wrong: at the operation, as many as its last
            // digit, "￣ " under the chestnuts in row 8 (1) or "－ " under the discs in row 7 (2) in the
            // try's colour, triangles at the bars in 2 x SYMBOL_COLOR + 1 (3; caption 4's second step)
            // and cups on the b bar in 2 x SYMBOL_COLOR - 1 (4's first step); at the value of x an arrow
            // a unit, "↑" from (2,8) (1, 2) or "↓" from (6,5) (3) in SYMBOL_COLOR - 1, caption 4's drawn
            // down arrows in 2 x SYMBOL_COLOR + 3; in the tables, the typed value in its column of the
            // graph: the stack's outline in 2 x SYMBOL_COLOR + 1 (5, 13, 7 from 2) (5), the point in
            // 3, 13, 7 filled in 11 (6), the outline in 15, then 13 and 7 (7, 8). A step's wrong marks go
            // as it is right or given up: what they covered stands again.
            {"MOJI5",
             1,
             {{At::Screen, "← (式は ?)"}, {At::Screen, "← (答えは ?)"}, drawn(At::EveryTry, "{￣*:digit}", {kFollowsQuestion, 8}, kTryColor, 1),
              drawn(At::EveryTry, "{↑}", {2, 8}, kByTry, 2).byTries({4, 5, 2})}},
            {"MOJI5",
             2,
             {{At::Screen, "← (式は ?)"}, {At::Screen, "← (答えは ?)"}, drawn(At::EveryTry, "{－:digit}", {kFollowsQuestion, 7}, kTryColor, 1),
              drawn(At::EveryTry, "{↑}", {2, 8}, kByTry, 2).byTries({4, 5, 2}), picture(At::GivenUp, 14, kMoji5Tape).mayBeDrawn(),
              picture(At::GivenUp, 1, kMoji5Tape).mayBeDrawn()}},
            {"MOJI5",
             3,
             {{At::Screen, "← (式は ?)"}, {At::Screen, "← (答えは ?)"}, {At::Screen, "( ｢÷｣は｢／｣ｷｰ, ｢×｣は｢＊｣ｷｰを )"},
              picture(At::EveryTry, kByTry, kMoji5Triangles, 1).byTries({11, 13, 7}),
              drawn(At::EveryTry, "{↓}", {6, 5}, kByTry, 2).byTries({4, 5, 2})}},
            {"MOJI5",
             4,
             {{At::Screen, "← (式は ?)"}, {At::Screen, "← (答えは ?)"}, {At::Screen, "( ｢÷｣は｢／｣ｷｰ, ｢×｣は｢＊｣ｷｰを )"},
              picture(At::EveryTry, kByTry, kMoji5Cups, 1).byTries({9, 11, 5}), picture(At::EveryTry, kByTry, kMoji5Triangles, 2).byTries({11, 13, 7}),
              picture(At::EveryTry, kByTry, kMoji5DownArrows, 3).byTries({13, 15, 9}),
              picture(At::GivenUp, 1, kMoji5Cups).mayBeDrawn()}},
            {"MOJI5", 5, moji5Column({{At::Screen, "かごを"}, {At::Screen, "全体は"}}, kMoji5Stacks, {5, 13, 7}, {1, 3, 14}), {2, 6, 3}},
            {"MOJI5", 6, moji5Column({{At::Screen, "兄を"}, {At::Screen, "差は"}, picture(At::EveryTry, 11, kMoji5Points)}, kMoji5Points, {3, 13, 7}, {1, 5, 7, 14}), {1, 6, 3}},
            {"MOJI5", 7, moji5Column({{At::Screen, "一こが"}, {At::Screen, "高さは"}}, kMoji5Blocks, {15, 13, 7}, {1, 9, 14}), {6, 6, 3}},
            {"MOJI5", 8, moji5Column({{At::Screen, "一辺が"}, {At::Screen, "まわりは"}}, kMoji5Sides, {15, 13, 7}, {1, 13, 14}), {6, 6, 3}},
            // BY6: "もう一度" at (30,0) in the caption's colour 3 at a wrong multiple (1), typed in 3; the
            // other captions typed in 5 (2, 3, 8) or 7 (4 to 7), then in the colour of NG0's hint, 6 and
            // 2; their markings in 11, 13, 5 after 0, 1, 2 misses: the small triangle under the number
            // line (2, 3), the tape cut at every typed length (4), the ticks between the tapes at
            // offsets 12, 0, 24 (5, 6); after a question's first answer the listing around the number,
            // odd in row 5 in colour 4, even in row 7 in 5, the number itself in 14 (reversed, on its
            // block) (7): at level 1 every number lies in 1..10, so the listing is of 1 to 16.
            {"BY6",
             1,
             {{At::Screen, " 倍数は"}, {At::Screen, "以下)"}, drawn(At::EveryTry, "もう一度", {30, 0}, 3)},
             {3, 3, 3}},
            {"BY6", 2, {{At::Screen, "公倍数は ?"}, {At::Screen, "の倍数→"}, kSmallTriangles[0], kSmallTriangles[1], kSmallTriangles[2]}, {5, 6, 2}},
            {"BY6", 3, {{At::Screen, "最小公倍数は ?"}, {At::Screen, "の倍数→"}, kSmallTriangles[0], kSmallTriangles[1], kSmallTriangles[2]}, {5, 6, 2}},
            {"BY6", 4, {{At::Screen, "の約数は(1と"}, {At::Screen, "を除く) ?"}, kCuts[0], kCuts[1], kCuts[2]}, {7, 6, 2}},
            {"BY6", 5, {{At::Screen, "の公約数は ?"}, {At::Screen, "(１を除く)"}, kTicks[0], kTicks[1], kTicks[2]}, {7, 6, 2}},
            {"BY6", 6, {{At::Screen, "の最大公約数は ?"}, {At::Screen, "(１を除く)"}, kTicks[0], kTicks[1], kTicks[2]}, {7, 6, 2}},
            {"BY6",
             7,
             {{At::Screen, "は偶数? 奇数? →"},
              {At::Screen, "奇数→１番"},
              {At::Screen, "偶数→２番"},
              drawnMatching(At::FirstTry, " 1  3  5  7  9 11 13 15", {13, 5}, 23, {4, 14}),
              drawnMatching(At::FirstTry, " 2  4  6  8 10 12 14 16", {13, 7}, 23, {5, 14}),
              picture(At::FirstTry, kAnyColor, {208, 165, 607, 263})},
             {7, 6, 2}},
            {"BY6", 8, {{At::Screen, "約数は ?"}, {At::Screen, "倍数は ?"}, {At::Screen, "をのぞく)"}}, {5, 6, 2}},
            // TANI6: the calculator at (24,2), its label, display and keys drawn again at every try, and
            // the give-up's answer in its display; the average's dotted line in 2 x SYMBOL_COLOR + 1 (11,
            // 13, 7) as high as the typed value (1). Caption 2's one try of eight values, typed in 6 at
            // (4i + 1, 12): each value written under its bar in 4, the sum over the count growing in row 2
            // in 4 on its strip of 10, its bar outlined in 11 and filled in 3, the running average's line
            // in 9. The drive of the cars after every try, the clock counting the hours it drives at (9,4),
            // in 6 (6) or in the try's colour (7, 8): the answer car in 11 and the pupil's in 5 on their
            // wheels in 1 (6), the pupil's car alone (7, 8); after a wrong answer the road drawn anew with
            // its goal line in 13 (6), its inside cleared with the marker of the typed distance (7) or the
            // goal line again (8) in 13.
            {"TANI6",
             1,
             withCalculator({24, 2},
                            {{At::Screen, "合計は"}, {At::Screen, "平均は"}, drawnMatching(At::GivenUp, " *-?[0-9]+\\.[0-9]{2}", {24, 2}, 12, {2}),
                             picture(At::EveryTry, kByTry, {60, 0, 572, 360}, 2).byTries({11, 13, 7})})},
            {"TANI6",
             2,
             {{At::Screen, "平均を"}, {At::Screen, "の間に ("}, {At::Screen, "回で)"},
              drawnMatching(At::FirstTry, "( +[0-9]+ *)+", {4, 12}, 34, {6}),
              drawnMatching(At::FirstTry, "\\( ?[0-9]+(\\+ ?[0-9]+)*\\)÷8= ?[0-9]+\\.[0-9] *", {4, 2}, 36, {4}), picture(At::FirstTry, 10, {63, 66, 639, 99}),
              picture(At::FirstTry, 4, {32, 450, 639, 479}), picture(At::FirstTry, 11, kTani6Bars), picture(At::FirstTry, 3, kTani6Bars),
              picture(At::FirstTry, 9, {62, 0, 572, 390})},
             {6, 6, 6}},
            {"TANI6", 3, {{At::Screen, "(1)の人口密度の式="}, {At::Screen, "(2)の人口密度の式="}, {At::Screen, "人口密度の高いのは何番"}}},
            {"TANI6", 4, {{At::Screen, "mの重さは ?"}, {At::Screen, ")式="}}},
            {"TANI6", 5, {{At::Screen, "ﾘｯﾄﾙで走る距離 ?"}, {At::Screen, ")式="}}},
            {"TANI6",
             6,
             tani6Drive(tani6Drive({{At::Screen, "自動車の速度は?  時速"}, drawnMatching(At::EveryTry, kTani6Clock, {9, 4}, 13, {6}), picture(At::EveryTry, 11, {120, 210, 639, 260}),
                         picture(At::EveryTry, 5, {120, 270, 639, 320}), picture(At::EveryTry, 1, {120, 210, 639, 320})},
                        14, {128, 120, 624, 350}),
             13, {206, 220, 639, 320})},
            {"TANI6",
             7,
             {{At::Screen, "何km進むでしょう?"}, drawnMatching(At::EveryTry, kTani6Clock, {9, 4}, 13, {kTryColor}), picture(At::EveryTry, 13, {199, 210, 639, 310}),
              picture(At::EveryTry, 5, kTani6Car), picture(At::EveryTry, 1, kTani6Car)}},
            {"TANI6",
             8,
             tani6Drive({{At::Screen, "何時間かかるでしょうか?"}, drawnMatching(At::EveryTry, kTani6Clock, {9, 4}, 13, {kTryColor}), picture(At::EveryTry, 5, kTani6Car),
                         picture(At::EveryTry, 1, kTani6Car)},
                        13, {199, 210, 639, 310})},
            // WARIAI6: a try's line of the typed value on the ratio scale, 6 pixels lower at each miss
            // (higher in caption 3's second step), in 2 x SYMBOL_COLOR + 1 (11, 13, 7; + 3 in caption
            // 3's second step: 13, 15, 9), none for a decimal above 1.1 that caption 3 refuses; the calculator at its value cell at every try where it
            // reads the answer; the value written again in 6: "#.##" beside the score (3), "##.##" in
            // the question line (4), "→ #### 円" (6, 7), "###" as the total (8); the numerator typed
            // at (13,4) (1), a field's "％" (2, 3); the pie chart's shares typed into the table in the
            // colours of their kinds, their arcs by the try, the slice of 車 at every try after it (8).
            {"WARIAI6", 1, scaleLines({{At::Screen, "の 成績は"}, {At::Screen, "分の"}, drawnMatching(At::EveryTry, " *[0-9]+ *", {13, 4}, 2, {kTryColor})}, 336)},
            {"WARIAI6", 2, scaleLines({{At::Screen, "を百分率に→"}, drawn(At::EveryTry, "{typed}％", {22, 2}, kTryColor)}, 180)},
            {"WARIAI6",
             3,
             withCalculator({27, 2},
                           scaleLines({{At::Screen, "小数では →"}, {At::Screen, "百分率では→"}, drawnMatching(At::EveryTry, " *[0-9]?\\.[0-9]{2}", {17, 3}, 4, {6}, 1).forTyped(-1e12, 1.1),
                                       drawn(At::EveryTry, "{typed} ％", {17, 4}, kTryColor, 2), picture(At::FirstTry, 13, {28, 342, 639, 362}, 2).mayBeDrawn(),
                                       picture(At::SecondTry, 15, {28, 342, 639, 362}, 2), picture(At::ThirdTry, 9, {28, 342, 639, 362}, 2).mayBeDrawn()},
                                      274, 1, 1.1), 1)},
            {"WARIAI6", 4, withCalculator({27, 2}, scaleLines({{At::Screen, "㎡の"}, drawnMatching(At::EveryTry, "[ 0-9]{2}\\.[0-9]{2}", {17, 2}, 5, {6})}, 280))},
            {"WARIAI6", 5, scaleLines({{At::Screen, "小数では→"}}, 368)},
            {"WARIAI6", 6, withCalculator({27, 2}, scaleLines({{At::Screen, "割引きは"}, drawnMatching(At::EveryTry, "→ +-?[0-9]+ 円", {7, 4}, 10, {6})}, 208))},
            {"WARIAI6", 7, withCalculator({26, 2}, scaleLines({{At::Screen, "円の"}, drawnMatching(At::EveryTry, "→ +-?[0-9]+ 円 *", {9, 4}, 14, {6})}, 208))},
            {"WARIAI6",
             8,
             withCalculator({26, 2},
                           {{At::Screen, "合計は →"}, drawnMatching(At::EveryTry, " *[0-9]+", {15, 1}, 3, {6}, 1), drawnMatching(At::EveryTry, " *-?[0-9]+", {28, 11}, 2, {2}, 2),
                            drawnMatching(At::EveryTry, " *-?[0-9]+", {32, 11}, 2, {5}, 3), picture(At::EveryTry, 5, kPie, 3),
                            picture(At::FirstTry, 11, kPie).mayBeDrawn(), picture(At::SecondTry, 13, kPie, 2), picture(At::ThirdTry, 7, kPie, 3),
                            picture(At::GivenUp, 1, kPie).mayBeDrawn(), picture(At::GivenUp, 5, kPie).mayBeDrawn()})},
            // HI6: the ratio editor's key guide (all but 6 and 7); a try is typed in the colour the
            // editor finds, 7 (5 in captions 4 and 5), then that of NG0's hint, 6 and 2, and its
            // second term stands at its own field in the same colour (28, 22 under the bar in 3, 31, 34);
            // the ratio rectangle of the terms typed, from (80,330) (4, with the question's diagonal in
            // 3; 5 in 15, as the key legend left the colour) or (80,380) (6, 7) in 11, 13, 7 by the
            // misses; the pointer under the tape at the typed share in 11, 13, 7 (8).
            {"HI6", 1, {{At::Screen, "比で表すと"}, {At::Screen, "で選択→数値入力→"}, secondTerm({28, 2})}, kEditorFinds},
            {"HI6", 2, {{At::Screen, "比の値は"}, {At::Screen, "で選択→数値入力→"}, secondTerm({28, 2})}, kEditorFinds},
            {"HI6", 3, {{At::Screen, "比の値"}, {At::Screen, "で選択→数値入力→"}, secondTerm({22, 4})}, kEditorFinds},
            {"HI6",
             4,
             {{At::Screen, "と等しい比は"}, {At::Screen, "で選択→数値入力→"}, secondTerm({31, 2}), picture(At::EveryTry, 3, kRectangleAt330),
              picture(At::FirstTry, 11, kRectangleAt330), picture(At::SecondTry, 13, kRectangleAt330), picture(At::ThirdTry, 7, kRectangleAt330)},
             kEditorFindsGreen},
            {"HI6", 5, {{At::Screen, "を簡単な比に"}, {At::Screen, "で選択→数値入力→"}, secondTerm({31, 2}), picture(At::EveryTry, 15, kRectangleAt330)}, kEditorFindsGreen},
            {"HI6", {6, 7}, {{At::Screen, "＝"}, picture(At::FirstTry, 11, kRectangleAt380), picture(At::SecondTry, 13, kRectangleAt380), picture(At::ThirdTry, 7, kRectangleAt380)}, kEditorFinds},
            {"HI6",
             8,
             {{At::Screen, "cmと"}, {At::Screen, "で選択→数値入力→"}, secondTerm({34, 2}), picture(At::FirstTry, 11, kPointer), picture(At::SecondTry, 13, kPointer),
              picture(At::ThirdTry, 7, kPointer)},
             kEditorFinds},
            // HIREI6: the typed value drawn, in 2 x SYMBOL_COLOR + 1 (11, 13, 7 by the misses): the
            // wire's height over the table, whose grid is drawn again (1); the width's line, always 11
            // as this caption calls no CLE0, a row lower at each miss (2), or a solid one in 11, 13, 7
            // (3), then the area's outline (2, 3); the point of y for the typed value, filled in 1 (4,
            // after "{typed} cm" at (34,2)); the pupil's line through the origin (5); the height's line
            // left of the rectangles (6, "{typed}m" at its row of the table); the circle of the typed
            // height (7, typed in 7 with " m "); the pupil's curve (8, typed in 7). Given up, the
            // tries' pictures go and what they covered stands again.
            {"HIREI6", 1, drawnByTry({{At::Screen, "gの針金"}, picture(At::EveryTry, 14, {20, 280, 628, 412})}, {160, 0, 639, 279}, {14, 3})},
            {"HIREI6",
             2,
             {{At::Screen, "面積は"}, picture(At::EveryTry, 11, {80, 398, 639, 406}, 1), picture(At::EveryTry, 11, {80, 0, 639, 400}, 2).mayBeDrawn(),
              picture(At::GivenUp, 13, {0, 0, 639, 479}).mayBeDrawn()}},
            {"HIREI6", 3, drawnByTry({{At::Screen, "面積は"}}, {20, 0, 639, 414}, {12, 3})},
            {"HIREI6",
             4,
             drawnByTry({{At::Screen, "分後"}, drawnMatching(At::EveryTry, " *[0-9]+ *cm *", {34, 2}, 6, {kTryColor}), picture(At::EveryTry, 1, kGraph)}, kGraph,
                        {1, 11, 13, 14})},
            {"HIREI6", 5, drawnByTry({{At::Screen, "→"}}, {400, 60, 639, 420}, {})},
            {"HIREI6", 6, drawnByTry(heightsAtRows(), {404, 0, 424, 412}, {3})},
            {"HIREI6", 7, drawnByTry({{At::Screen, "㎡の長方形の"}, drawnMatching(At::EveryTry, " *[0-9]+ *m *", {17, 2}, 7, {7})}, kGraph, {1}), kInSeven},
            {"HIREI6", 8, drawnByTry({{At::Screen, "の長方形で"}}, kGraph, {}), kInSeven},
            // JUNRETU6: a game's two teams stand either side of "対" (5 to 7), the second team's key
            // written as a number over its "_" at (34,3); every entry is typed in colour 6, whatever
            // the misses, so that in the one field of captions 2, 3 and 8 (clear of the prompt of four
            // numbers in 3) a try changes only the characters that differ from the entry before.
            {"JUNRETU6", 1, {{At::Screen, " を ならべよう"}}, kAllInSix},
            {"JUNRETU6", 2, {{At::Screen, " を ならべよう"}, drawnMatching(At::EveryTry, "[0-9]{3}", {32, 2}, 3, {6})}, kAllInSix},
            {"JUNRETU6", 3, {{At::Screen, "を ならべよう"}, drawnMatching(At::EveryTry, "[0-9]{4}", {34, 2}, 4, {6})}, kAllInSix},
            {"JUNRETU6", 4, {{At::Screen, "を ならべよう"}}, kAllInSix},
            {"JUNRETU6", captions(5, 7), {{At::Screen, "総当たり戦の組み合わせは"}, drawn(At::EveryTry, "対", {31, 3}, 7), kSecondTeam}, kAllInSix},
            {"JUNRETU6", 8, {{At::Screen, "６種類を選ぶと"}, drawnMatching(At::EveryTry, "[0-9]{6}", {24, 3}, 6, {6})}, kAllInSix},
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
            // BY6: m = (ORDER_A(1) MOD 8) + 2 (1); a = (ORDER_B(q) MOD 8) + 2 and b = (ORDER_A(q) MOD 7) + 2,
            // one more where it equals a (2, 3); v = ORDER_B(q) (2L - 1) (7); the chain from 35 ORDER_B(5) (8).
            {"BY6", 1, {{"number", 2, 9}}},
            {"BY6", {2, 3}, {{"first number", 2, 9}, {"second number", 2, 9}}},
            // N = x y with x = (ORDER_B(q) MOD 8) + 2, y = (ORDER_A(q) MOD 7) + 2 (one more where it equals
            // x) (4); A = x g and B = y g with x = (ORDER_B(q) MOD 7) + 2, y as in 4, g = (ORDER_A(q) MOD
            // 8) + 2 (5, 6): y and g come from one order, so that B is one of a few products.
            {"BY6", 4, {{"number", 6, 72}}},
            {"BY6",
             5,
             {{"first number", 4, 72, 1, "2 x 2 one pair of orders in 81", [] { return units::by6::tapesOf(8, 7).A(); }, {}},
              {"second number", 6, 72, 1, "72 only where y of 8 meets x of 8", {}, [] { return units::by6::tapesOf(6, 6).B(); }}}},
            {"BY6",
             6,
             {{"first number", 4, 72, 1, "2 x 2 one pair of orders in 81", [] { return units::by6::tapesOf(8, 7).A(); }, {}},
              {"second number", 6, 72}}},
            {"BY6", 7, {{"factor", 1, 9}}},
            {"BY6", 8, {{"start in 35s", 1, 9}}},
            // TANI6: N = 4 + (ORDER_B(q) MOD 5) and v = INT(RND 10 s) + 2s, the last cut or grown to a
            // total the count divides (1); m = INT(RND 5 s) + 4s (2); b = INT(RND 15 L) + 5 (3); p =
            // INT(RND 15) + 5 and x = INT(q u + ORDER_B(q)) (4, 5); v = 10 ORDER_B(q), h = (ORDER_C(q)
            // MOD 6) + 4 (6 to 8).
            {"TANI6",
             1,
             {{"count of bars", 4, 8},
              {"bar", 2, 11},
              {"bar at levels 3 and 4", 20, 119, 1, "20 a value in 100 for each bar", [] { return tani6Bars({0}).values.front(); }, {}},
              {"last bar", 1, 11},
              {"last bar at levels 3 and 4", 13, 119, 1, "13 only where the last of 20 is cut by a remainder of 7, 119 one in 100",
               [] { return tani6Bars({7.5 / 100, 0}).values.back(); }, [] { return tani6Bars({kLast}).values.back(); }}}},
            {"TANI6",
             2,
             {{"centre", 4, 8},
              {"centre at levels 3 and 4", 40, 89, 1, "89 a value in 50 a question", {},
               [] { return units::tani6::bandOf(3, drawsOf({kLast})).m; }}}},
            {"TANI6", 3, {peopleASquare(2), peopleASquare(3), peopleASquare(4)}},
            {"TANI6",
             4,
             {{"amount a unit", 5, 19, 1, "19 one value in 15 a run", {}, [] { return units::tani6::perUnitOf(14, drawsOf({kLast})); }},
              {"quantity's random part", 1, 9}}},
            {"TANI6",
             5,
             {{"amount a unit", 5, 19, 1, "19 one value in 15 a run", {}, [] { return units::tani6::perUnitOf(18, drawsOf({kLast})); }},
              {"quantity's random part", 1, 9}}},
            {"TANI6", captions(6, 8), {{"speed in tens", 1, 9}, {"hours", 4, 9}}},
            // WARIAI6: n = 5 + (ORDER_A(q) MOD 7) circles (1, 3, 5); p and A drawn by the generator reseeded
            // from an entry of an order, so one of nine values (6 to 88 of 99, 4 to 53 of 59) (2, 4, 6, 7); k =
            // INT(R 899) + 100, drawn so too (147 to 895) (5);
            // P = (ORDER_C(q) + 10) 100 and w = (ORDER_A(q) MOD 5) + 1 (6, 7); three counts INT(R 99) + 1
            // (8). Caption 3's circles stand only as a picture: its rule holds the decimal they give.
            {"WARIAI6", 1, {{"circles in the row", 5, 11}}},
            {"WARIAI6", 2, {{"percentage", 6, 88}}},
            {"WARIAI6", 3, {}},
            {"WARIAI6",
             4,
             {{"area", 6, 88}, {"percentage", 6, 88}}},
            {"WARIAI6", 5, {{"thousandths", 147, 895}, {"circles in the row", 5, 11}}},
            {"WARIAI6",
             6,
             {{"price in hundreds", 11, 19}, {"割 off", 1, 5}, {"percent off", 4, 53}}},
            {"WARIAI6", 7, {{"price in hundreds", 11, 19}, {"percentage", 4, 53}}},
            {"WARIAI6", 8, {{"count", 1, 99}}},
            // HI6: A = ORDER_A(q + 1), C = ORDER_C(q + 1) (1 to 8); k = (ORDER_B(q + 1) MOD 5) + 2 (6 to 8).
            // Caption 3 asks A : C in lowest terms and caption 5 a simpler ratio of A k : C k, whose
            // answers do not give A, C and k back: their rules hold the fraction and the factor found.
            {"HI6", {1, 2}, {{"first count", 1, 9}, {"second count", 1, 9}}},
            {"HI6", {3, 5}, {}},
            {"HI6", 4, {{"first term", 1, 9}, {"second term", 1, 9}}},
            {"HI6", captions(6, 8), {{"first term", 1, 9}, {"second term", 1, 9}, {"factor", 2, 6}}},
            // HIREI6: w1 = ((ORDER_A(1) MOD 9) + 1) 10 at levels 1 and 2, h = (ORDER_A(1) MOD 6) + 3 at
            // levels 3 and 4 (1); h = (ORDER_A(2) MOD 6) + 4 and w = (ORDER_B(2) MOD 3) + 2 (2, 3); a =
            // INT(RND 8) + 2 once a run (4) or every question (5); k = (ORDER_B(2) MOD 7) + 2 (6, 7).
            // Caption 8's area 2 k w0 of each question is held whole, its k and w0 not given back.
            {"HIREI6", 1, {{"rate", 1, 9}, {"height", 3, 8}}},
            {"HIREI6", {2, 3}, {{"width", 2, 4}, {"height", 4, 9}}},
            {"HIREI6", {4, 5}, {{"rate", 2, 9}}},
            {"HIREI6", {6, 7}, {{"factor", 2, 8}}},
            {"HIREI6", 8, {}},
            // JUNRETU6: the numbers shown are ORDER_A(1) to ORDER_A(k), k = 3 to 7 by caption.
            {"JUNRETU6", captions(1, 8), {{"number shown", 1, 9}}},
        },
};
const ListRows kListed(kRows);

}  // namespace
}  // namespace sora::test::rows
