// The rows of the measurement units' captions (support/caption_rows.h).
#include "support/caption_rows.h"
#include "units/measurement/Kasa2.h"
#include "units/measurement/Kasa3.h"
#include "units/measurement/Nagasa21.h"
#include "units/measurement/Nagasa22.h"
#include "units/measurement/Tokei2.h"
#include "units/measurement/Tokei3.h"
#include "units/measurement/water_drill.h"
#include "units/measurement/water_sums.h"

namespace sora::test::rows {
namespace {

const double kLast = kLastDraw;

// TOKEI2's time set at exercise n from the orders A, B, C at the question and a draw, in units of
// so many minutes; its start.
std::function<long long()> tokei2At(int exercise, int a, int b, int c, double r, int unit) {
  return [=] { return units::tokei2::questionOf(exercise, a, b, c, r).target / unit; };
}
std::function<long long()> tokei2Start(int exercise, double r) {
  return [=] { return units::tokei2::questionOf(exercise, 1, 1, 1, r).start; };
}
// TOKEI3's span at exercise n from ORDER_B and ORDER_C at the question, in units of so many minutes,
// its start drawn from r.
std::function<long long()> tokei3Span(int exercise, int b, int c, double r, int unit) {
  return [=] { return units::tokei3::spanOf(exercise, b, c, drawsOf({r})).span / unit; };
}
// NAGASA22's length of exercise n after a question of length `previous`, from one draw: its length
// drawn ('m') or its shorter length ('a').
std::function<long long()> nagasa22At(int exercise, int previous, double r, char which) {
  return [=] {
    const units::nagasa22::Question q = units::nagasa22::questionOf(exercise, 1, previous, drawsOf({r}));
    return which == 'a' ? q.a : q.m;
  };
}
// The water units' amount of exercise n from one draw, in the range their design gives it.
const units::water::Design& kasa3 = units::kasa3::kDesign;
const units::water::Design& kasa2 = units::kasa2::kDesign;
std::function<long long()> amountAt(const units::water::Design& design, int exercise, double r) {
  return [&design, exercise, r] {
    return units::water::drawnAmount(units::water::rangeOf(design, exercise), {}, false, drawsOf({r}));
  };
}
// A difference's first litres from an order value of 3.
long long kTwoLitres() { return units::water::sumOf(false, 1, 3, drawsOf({0})).a; }

// TANI3's typed length outlined under the tape, and its sectors of the dial, at each try.
const std::vector<Help> kTypedLengths = {picture(At::FirstTry, 15, {16, 280, 639, 320}),
                                         picture(At::SecondTry, 13, {16, 280, 639, 320}),
                                         picture(At::ThirdTry, 5, {16, 280, 639, 320})};
// A sector is drawn for a typed value from `lo` to `hi` (the answer in kg 0.1 to 9; in g on the 1 kg
// dial 5 to 1250, on the 10 kg dial 50 to 12500).
std::vector<Help> sectors(double lo, double hi, int step = 0) {
  return {picture(At::FirstTry, 9, {340, 150, 500, 310}, step).forTyped(lo, hi),
          picture(At::SecondTry, 11, {346, 156, 494, 304}, step).forTyped(lo, hi),
          picture(At::ThirdTry, 5, {352, 162, 488, 298}, step).forTyped(lo, hi)};
}
// Captions 3 and 8: the kg answer, then the grams from its sector's end (nothing below 50), which
// the plays try only after a miss of the kg.
std::vector<Help> kgAndGrams() {
  std::vector<Help> both = sectors(0.1, 9, 1);
  both.push_back(sectors(50, 10000, 2)[1]);
  return both;
}

// METER6 types in colour 6, then in the colour NG0's hint left: 6 after a first miss, 2 after more.
const std::vector<int> kAsNG0Left = {6, 6, 2};

// The water units' unit sign behind a typed answer at its cell (col, row), two cells on, in the
// colour of the try's misses (11, 13, 7) and, where the give-up shows the answer there, in 2; a
// millilitre answer has its "m" four cells on and the litre sign behind it.
std::vector<Help> signBehind(int col, int row) {
  const HelpBox box{16 * (col + 2), 33 * row, 16 * (col + 2) + 31, 33 * row + 32};
  return {picture(At::FirstTry, 11, box), picture(At::SecondTry, 13, box), picture(At::ThirdTry, 7, box),
          picture(At::GivenUp, 2, box)};
}
std::vector<Help> millilitresBehind(int col, int row) {
  const HelpBox box{16 * (col + 5), 33 * row, 16 * (col + 5) + 31, 33 * row + 32};
  return {drawn(At::EveryTry, "m", {col + 4, row}, kByTry).byTries({11, 13, 7}), drawn(At::GivenUp, "m", {col + 4, row}, 2),
          picture(At::FirstTry, 11, box), picture(At::SecondTry, 13, box), picture(At::ThirdTry, 7, box), picture(At::GivenUp, 2, box)};
}

// TOKEI1: a typed number echoed with its field's unit label at the field, in the colour of the
// try; after every try its marker on the time strip, filled in 11, 13 and 7 (after 0, 1, 2 misses);
// the hands of a clock set by the keys, the hour hand in 13 and the minute hand in 9, redrawn where
// the keys turn them.
std::vector<Help> typedAt(const std::string& label, HelpCell cell, int step = 0) {
  return {drawn(At::EveryTry, "{typed}" + label, cell, kTryColor, step)};
}
// A marker past 13 hours stands beyond the window's edge (the third try of caption 2's plays, 14,
// draws none); the minutes' marker stands at the hour typed before them, and the plays try the
// minutes once, after a miss of the hour. The plays of the clocks set by the keys have a first
// wrong try alone.
std::vector<Help> stripMarkers(int step = 0, bool third = true) {
  std::vector<Help> helps = {picture(At::FirstTry, 11, {0, 340, 639, 360}, step).forTyped(0, 13),
                             picture(At::SecondTry, 13, {0, 340, 639, 360}, step).forTyped(0, 13)};
  if (third) helps.push_back(picture(At::ThirdTry, 7, {0, 340, 639, 360}, step).forTyped(0, 13));
  return helps;
}
const std::vector<Help> kMinutesMarker = {picture(At::SecondTry, 13, {0, 340, 639, 360}, 2)};
const std::vector<Help> kFirstMarker = {picture(At::FirstTry, 11, {0, 340, 639, 360})};
const std::vector<Help> kHandsSet = {picture(At::EveryTry, 13, {294, 34, 584, 324}).mayBeDrawn(),
                                     picture(At::EveryTry, 9, {294, 34, 584, 324}).mayBeDrawn()};

// TOKEI2: a typed number echoed with its field's unit label at the field in the try's colour, the
// right one there in 2 at a give-up; each try's marker outlined on the time strip in 11, 13 and 7
// (after 0, 1, 2 misses), at the typed hour (the hours past 13 stand beyond the window's edge), the
// minutes' marker at the hour plus the minutes, on the 24-hour strip at half the typed hour, and at
// the time the hands were set to; the hands the keys set in 9 and 13, redrawn where they turn; a
// setting given up, the right time's hands in the give-up's colour 5 where the pupil's stood (the
// start time's hands the erased ones crossed drawn again).
std::vector<Help> tokeiTyped(const std::string& label, HelpCell cell, int step = 0, bool givenUp = true) {
  std::vector<Help> helps = {drawn(At::EveryTry, "{typed}" + label, cell, kTryColor, step)};
  if (givenUp) helps.push_back(drawn(At::GivenUp, "{right}" + label, cell, 2, step));
  return helps;
}
// TOKEI3 as TOKEI2, its strip's markers a pixel higher and 51 pixels to its unit, the hours of
// its 24-hour strip past 25 beyond the window's edge; the plays give up the seconds and minutes
// questions of captions 3 and 5 at their first step, whose second they never reach wrong.
std::vector<Help> tokeiMarkers(int step = 0, double top = -1, int y = 340) {
  const HelpBox strip = {0, y, 639, y + 20};
  std::vector<Help> helps = {picture(At::FirstTry, 11, strip, step), picture(At::SecondTry, 13, strip, step),
                             picture(At::ThirdTry, 7, strip, step)};
  if (top >= 0)
    for (Help& h : helps) h = h.forTyped(0, top);
  return helps;
}
const HelpBox kClock = {294, 34, 584, 324};
std::vector<Help> handsTurned(int step = 0) {
  return {picture(At::EveryTry, 13, kClock, step).mayBeDrawn(), picture(At::EveryTry, 9, kClock, step).mayBeDrawn(),
          picture(At::GivenUp, 5, kClock, step), picture(At::GivenUp, 13, kClock, step).mayBeDrawn(),
          picture(At::GivenUp, 9, kClock, step).mayBeDrawn()};
}

// NAGASA21: a typed length echoed with its field's unit label at the field in the try's colour, the
// answer with it in 2 where the give-up shows it; the typed length outlined from x 10 over the ruler
// (colours 2 x SYMBOL_COLOR + 1: 11, 13, 7; caption 3 2 x SYMBOL_COLOR: 10, 12, 6).
// The plays give up a question at its first answer.
std::vector<Help> lengthTyped(const std::string& label, HelpCell cell, int step = 0) {
  std::vector<Help> helps = {drawn(At::EveryTry, "{typed}" + label, cell, kTryColor, step)};
  if (step <= 1) helps.push_back(drawn(At::GivenUp, "{right}" + label, cell, 2, step));
  return helps;
}
// NAGASA22's outlines over the 5-metre measure start 6 pixels left of the rulers' place, where the
// measure stands so that its longest tape ends within the window.
std::vector<Help> lengthOutlines(int y, std::vector<int> colors = {11, 13, 7}, int x = 10) {
  return {picture(At::FirstTry, colors[0], {x, y, 639, y + 40}), picture(At::SecondTry, colors[1], {x, y, 639, y + 40}),
          picture(At::ThirdTry, colors[2], {x, y, 639, y + 40})};
}

// Texts of the screens, and the echoes after them.
std::vector<Help> shows(std::vector<std::string> texts, std::vector<std::vector<Help>> echoes = {}) {
  std::vector<Help> help;
  for (std::string& t : texts) help.push_back({At::Screen, std::move(t)});
  for (std::vector<Help>& e : echoes) help.insert(help.end(), e.begin(), e.end());
  return help;
}

const SubjectRows kRows{
    // The clocks: a plain wait of 0.3 s after a question's last step and TIMER0(3) (TOKEI1, TOKEI3)
    // or a second wait of 0.3 s (TOKEI2) with nothing drawn between; a question whose minutes step
    // is skipped (a whole hour) has the second alone in TOKEI2. The lengths: 0.3 s after the last
    // step and 0.3 s at the question's end; a question ended by its step marker has the second
    // alone; the written sums wait 0.5 s (NAGASA21, the subtraction of NAGASA22) or 0.3 s (the
    // addition of NAGASA22) on their result, and the subtraction of NAGASA22 0.5 s before its first
    // field. TANI3 waits 0.3 s at the end of each question, METER6 100 ms and TIMER0(3). The water
    // units wait 0.5 s after the last step (and its pouring); before the answer is asked they wait
    // 0.5 s before pouring out (KASA3 caption 3, KASA2 caption 4, at level 1), 0.3 s before pouring
    // in (caption 4 of KASA3, 5 of KASA2), 0.7 s before pouring 10 k in (KASA2 caption 3); the
    // written sums wait 0.2 s between their two amounts and 0.8 s on the result, which ends the
    // question at once.
    .waits =
        {
            {"TOKEI1", {1, 2, 3, 6}, {{0.6, "なんじ"}}},
            {"TOKEI1", {4, 5}, {{0.6, "なんふん"}}},
            {"TOKEI1", {7, 8}, {{0.6, "あわせて"}}},
            {"TOKEI2", 1, {{0.3, "なん時"}}},
            {"TOKEI2", 2, {{0.6, "なん分"}, {0.3, "なん時"}}},
            {"TOKEI2", {3, 5, 6}, {{0.6, "合わせて"}}},
            {"TOKEI2", 4, {{0.6, "24時で言うと"}}},
            {"TOKEI2", {7, 8}, {{0.6, "[24時で言うと]"}}},
            {"TOKEI3", 1, {{0.6, "時こく表では"}}},
            {"TOKEI3", 2, {{0.6, "なん秒"}}},
            {"TOKEI3", {3, 4}, {{0.6, "なん分"}}},
            {"TOKEI3", 5, {{0.6, "なん時間"}}},
            {"TOKEI3", {6, 7}, {{0.6, "合わせて"}}},
            {"TOKEI3", 8, {{0.6, "なん時"}}},
            {"NAGASA21", 1, {{0.6, "なん目もり?"}}},
            {"NAGASA21", {2, 3}, {{0.6, "なんミリ?"}}},
            {"NAGASA21", 4, {{0.6, "cmは なんミリ?"}}},
            {"NAGASA21", 5, {{0.3, "mm は なんセンチ?"}}},
            {"NAGASA21", 6, {{0.6, "ながいのは なんばん?"}}},
            {"NAGASA21", {7, 8}, {{0.5 + 0.3, "cm  mm"}}},
            {"NAGASA22", 1, {{0.6, "cmは なんミリ?"}}},
            {"NAGASA22", 2, {{0.3, "mmは なんセンチ?"}}},
            {"NAGASA22", 3, {{0.6, "m は なんセンチ?"}}},
            {"NAGASA22", 4, {{0.3, "cmは なんメートル?"}}},
            {"NAGASA22", {5, 6}, {{0.6, "ながいのは なんばん？"}}},
            {"NAGASA22", 7, {{0.3 + 0.3, " m cm"}}},
            {"NAGASA22", 8, {{0.5, "なんセンチ?"}, {0.5 + 0.3, " m cm"}}},
            {"TANI3", {1, 2}, {{0.3, "km と"}}},
            {"TANI3", captions(3, 5), {{0.3, "kg"}}},
            {"TANI3", 6, {{0.3, "(小数で)"}}},
            {"TANI3", {7, 8}, {{0.3, "重さは"}}},
            {"METER6", captions(1, 8), {{0.1 + 0.3, "基本単位"}}},
            {"KASA3", 1, {{0.5, "こぶんで なん"}}},
            {"KASA3", {2, 3, 5}, {{0.5, "は なん"}}},
            {"KASA3", 4, {{0.3, "と(なん"}, {0.5, "と なん"}}},
            {"KASA3", 6, {{0.5, "大きいのは"}}},
            {"KASA3", {7, 8}, {{0.2, "の けいさんは →"}, {0.8, "こたえは"}}},
            {"KASA2", 1, {{0.5, "こぶんで なん"}}},
            {"KASA2", {2, 4}, {{0.5, "は なん"}}},
            {"KASA2", 3, {{0.7, "は なん"}, {0.5, "は なん"}}},
            {"KASA2", 5, {{0.3, "と(なん"}, {0.5, "と なん"}}},
            {"KASA2", 6, {{0.5, "大きいのは"}}},
            {"KASA2", {7, 8}, {{0.2, "の けいさんは →"}, {0.8, "こたえは"}}},
        },
    // The chime of a right answer (PIPO0 in TOKEI1, OK0 elsewhere) and the buzzer of a wrong one
    // (NG0, or TANI3's own BU0). TANI3 beeps as its needle or tape is drawn, before each question's
    // first try; the water units click once for each cup counted or decilitre poured (as a
    // question is drawn, or after its right answer) and beep as the two amounts of a written sum
    // are drawn.
    .sounds =
        {
            {"TOKEI1", captions(1, 8), {"chime"}, {"buzzer"}},
            {"TOKEI2", captions(1, 8), {"chime"}, {"buzzer"}},
            {"TOKEI3", captions(1, 8), {"chime"}, {"buzzer"}},
            {"NAGASA21", captions(1, 8), {"chime"}, {"buzzer"}},
            {"NAGASA22", captions(1, 8), {"chime"}, {"buzzer"}},
            // TANI3: the beep of each question's picture; a first step's chime has none after it.
            {"TANI3", {1, 3, 8}, {"beep", "chime", "chime beep"}, {"buzzer"}},
            {"TANI3", {2, 4, 5, 6, 7}, {"beep", "chime beep", "chime"}, {"buzzer"}},
            {"METER6", captions(1, 8), {"chime"}, {"buzzer"}},
            // KASA3: the cups counted (1), the litres poured out (2, level 1) and the amount poured
            // out (3, level 1) as each question is drawn; 10 k poured in after the first step (4,
            // level 1); the cups filled in place after the right answer (5, exercise 17).
            {"KASA3", captions(1, 3), {"click+", "chime click+", "chime"}, {"buzzer"}},
            {"KASA3", 4, {"click+", "chime", "chime click+"}, {"buzzer"}},
            {"KASA3", 5, {"chime click+"}, {"buzzer"}},
            {"KASA3", 6, {"chime"}, {"buzzer"}},
            {"KASA3", {7, 8}, {"beep beep", "chime", "chime beep beep"}, {"buzzer"}},
            // KASA2: as KASA3, with 10 k poured in (3) and V poured out (4) at level 1 before the
            // answer is asked.
            {"KASA2", captions(1, 4), {"click+", "chime click+", "chime"}, {"buzzer"}},
            {"KASA2", 5, {"click+", "chime", "chime click+"}, {"buzzer"}},
            {"KASA2", 6, {"chime"}, {"buzzer"}},
            {"KASA2", {7, 8}, {"beep beep", "chime", "chime beep beep"}, {"buzzer"}},
        },
    // Each step's question words; a typed answer echoed with its field's unit label (KASA3's mL
    // answer with the "m" of its sign); the hand-setting keys and the water units' dL and L signs
    // (drawn, not written) echo nothing but the try.
    .help =
        {
            {"TOKEI1", {1, 3}, shows({"なんじ"}, {typedAt(" じ", {10, 3}), stripMarkers()})},
            {"TOKEI1", 2, shows({"なんじ"}, {typedAt(" じ", {10, 3}), stripMarkers(0, false)})},
            {"TOKEI1", {4, 5}, shows({"なんじ", "なんふん"}, {typedAt(" じ", {10, 3}, 1), typedAt(" ぷん", {8, 7}, 2), stripMarkers(1), kMinutesMarker})},
            {"TOKEI1", 6, shows({"なんじ"}, {typedAt(" じ", {10, 3}, 1), typedAt(" ぷん", {8, 7}, 2), stripMarkers(1), kMinutesMarker})},
            {"TOKEI1", {7, 8}, shows({"あわせて", "(もどすとき →   )"}, {kFirstMarker, kHandsSet})},
            {"TOKEI2", 1, shows({"なん時"}, {tokeiTyped(" 時 ", {10, 3}), tokeiMarkers(0, 13)})},
            {"TOKEI2", 2, shows({"なん時", "なん分"}, {tokeiTyped(" 時 ", {10, 3}, 1), tokeiMarkers(1, 13), tokeiTyped(" 分", {10, 7}, 2, false), {picture(At::SecondTry, 13, {0, 340, 639, 360}, 2)}})},
            {"TOKEI2", {3, 5, 6}, shows({"合わせて", "(もどすとき      )"}, {tokeiMarkers(), handsTurned()})},
            {"TOKEI2", 4, shows({"24時で言うと", "→"}, {tokeiTyped(" 時 ", {6, 7}), tokeiMarkers(0, 26)})},
            {"TOKEI2", {7, 8}, shows({"合わせて", "[24時で言うと]", "なん時", "なん分"}, {tokeiMarkers(1), handsTurned(1), tokeiTyped(" 時", {10, 6}, 2, false), tokeiTyped(" 分", {10, 8}, 3, false)})},
            {"TOKEI3", 1, shows({"時こく表では", "→"}, {tokeiTyped(" 時 ", {6, 7}), tokeiMarkers(0, 25, 339)})},
            {"TOKEI3", 2, shows({"なん秒"}, {tokeiTyped(" 秒 ", {8, 5}), tokeiMarkers(0, -1, 339)})},
            {"TOKEI3", 3, shows({"なん分"}, {tokeiTyped(" 分 ", {8, 5}, 1), tokeiMarkers(1, -1, 339)})},
            {"TOKEI3", 4, shows({"なん分"}, {tokeiTyped(" 分 ", {8, 5}), tokeiMarkers(0, -1, 339)})},
            {"TOKEI3", 5, shows({"なん時間"}, {tokeiTyped(" 時間 ", {8, 5}, 1), tokeiMarkers(1, -1, 339)})},
            {"TOKEI3", {6, 7}, shows({"合わせて", "(もどすとき      )"}, {tokeiMarkers(0, -1, 339), handsTurned()})},
            {"TOKEI3", 8, shows({"なん時", "なん分"}, {tokeiTyped(" 時 ", {9, 6}, 1), tokeiMarkers(1, -1, 339), tokeiTyped(" 分 ", {9, 8}, 2, false), {picture(At::SecondTry, 13, {0, 339, 639, 359}, 2)}})},
            {"NAGASA21", 1, shows({"なん目もり?"}, {lengthTyped(" 目もり", {20, 2}), lengthOutlines(240)})},
            {"NAGASA21", 2, shows({"なんセンチ?", "(なんcmなんmm)", "なんミリ?"}, {lengthTyped(" cm", {20, 2}, 1), lengthTyped(" mm", {27, 2}, 2), lengthOutlines(280)})},
            {"NAGASA21", 3, shows({"なんミリ?"}, {lengthTyped(" mm", {20, 2}), lengthOutlines(280, {10, 12, 6})})},
            {"NAGASA21", 4, shows({"cmは なんミリ?"}, {lengthTyped(" mm", {25, 2}), lengthOutlines(280)})},
            {"NAGASA21", 5, shows({"mm は なんセンチ?"}, {lengthTyped(" cm", {26, 2}), lengthOutlines(280)})},
            {"NAGASA21", 6, shows({"ながいのは なんばん?"}, {typedAt("ばん", {28, 2})})},
            {"NAGASA21", 7, shows({"なん ミリ?", "なん センチ?"}, {lengthTyped(" mm", {23, 4}, 1), lengthTyped("cm", {18, 4}, 2)})},
            {"NAGASA21", 8, shows({"なん ミリ?", "なん センチ?"}, {lengthTyped("mm", {23, 4}, 1), lengthTyped("cm", {18, 4}, 2)})},
            {"NAGASA22", 1, shows({"cmは なんミリ?"}, {lengthTyped(" mm", {25, 2}), lengthOutlines(280)})},
            {"NAGASA22", 2, shows({"mmは なんセンチ?"}, {lengthTyped(" cm", {26, 2}), lengthOutlines(280)})},
            {"NAGASA22", 3, shows({"m は なんセンチ?"}, {lengthTyped(" cm", {27, 2}), lengthOutlines(280, {11, 13, 7}, 4)})},
            {"NAGASA22", 4, shows({"cmは なんメートル?"}, {lengthTyped(" m", {28, 2}), lengthOutlines(280)})},
            {"NAGASA22", {5, 6}, shows({"ながいのは なんばん？"}, {typedAt(" ばん", {28, 2})})},
            {"NAGASA22", 7, shows({"なんセンチ?", "なんメートル?"}, {lengthTyped(" cm", {23, 4}, 1), lengthTyped(" m", {19, 4}, 2)})},
            {"NAGASA22", 8, shows({"なんセンチ?", "なんメートル?"}, {lengthTyped("cm", {23, 4}, 1), lengthTyped(" m", {18, 4}, 2)})},
            // TANI3: a try outlines its typed length under the tape (1, 2), dotted, 40 px high from y 280,
            // in colour 15, 13, 5 after 0, 1, 2 misses; or draws its sector of the dial (3 to 8), edged
            // 9, 11, 5 with a radius of 80 - 6 x MISS_COUNT (none for a kg answer above 9).
            {"TANI3", 1, shows({"0    2000    4000    6000    8000   (m)"}, {kTypedLengths})},
            {"TANI3", 2, shows({"0      2      4       6      8    (km)"}, {kTypedLengths})},
            {"TANI3", 3, shows({"10000g"}, {kgAndGrams()})},
            {"TANI3", 4, shows({" kg "}, {sectors(50, 12500)})},
            {"TANI3", 5, shows({" kg"}, {sectors(50, 12500)})},
            {"TANI3", 6, shows({"(小数で)"}, {{sectors(0.1, 9)[0], sectors(0.1, 9)[1]}})},
            {"TANI3", 7, shows({"重さは", "1000g"}, {sectors(5, 1250)})},
            {"TANI3", 8, shows({"重さは", "10kg"}, {kgAndGrams()})},
            {"METER6", captions(1, 4), shows({"基本単位", "？"}), kAsNG0Left},
            {"METER6", captions(5, 8), shows({"基本単位"}), kAsNG0Left},
            {"KASA3", 1, shows({"こぶんで なん"}, {signBehind(32, 2)})},
            {"KASA3", 2, shows({"は なん"}, {signBehind(24, 1)})},
            {"KASA3", 3, shows({"は なん"}, {signBehind(28, 1)})},
            {"KASA3", 4, shows({"と(なん", "と なん"}, {signBehind(33, 1)})},
            {"KASA3", 5, shows({"は なんm"}, {millilitresBehind(24, 1)})},
            {"KASA3", 6, shows({"大きいのは"})},
            {"KASA3", {7, 8}, shows({"の けいさんは →", "こたえは"})},
            {"KASA2", 1, shows({"こぶんで なん"}, {signBehind(32, 2)})},
            {"KASA2", {2, 3}, shows({"は なん"}, {signBehind(24, 1)})},
            {"KASA2", 4, shows({"は なん"}, {signBehind(28, 1)})},
            {"KASA2", 5, shows({"と(なん", "と なん"}, {signBehind(33, 1)})},
            {"KASA2", 6, shows({"大きいのは"})},
            {"KASA2", {7, 8}, shows({"の けいさんは →", "こたえは"})},
        },
    // The ranges of each caption's draws, named as its rule in caption_rules_test.cpp names them.
    .ranges =
        {
            // TOKEI1: hours in order (1, 2, 4); ORDER_A(q) + 1 of an order of 1..10 (3, 5, 6); k =
            // ((A + B + C) MOD 21) + 3, set as k \ 2 o'clock (7) or k half hours (8).
            {"TOKEI1", {1, 2, 4}, {}},
            {"TOKEI1", {3, 5, 6}, {{"hour", 2, 11}}},
            {"TOKEI1", 7, {{"hour set", 1, 11}}},
            {"TOKEI1", 8, {{"half hours set", 3, 23}}},
            // TOKEI2: ORDER_A(q) + 1 (1, 2); k = ((A + B + C) MOD 23) + 1 set as k \ 2 o'clock or k
            // half hours, INT(RND x 709) + 10 minutes (3); RND x 1439 + 10 rounded to the hour (4);
            // INT(RND x 1429) + 10 minutes (5); a start of whole tens and a span of ORDER_C(q) tens
            // (6, 7) or (ORDER_C(q) MOD 6) + 1 hours (8).
            {"TOKEI2", {1, 2}, {{"hour", 2, 10}}},
            {"TOKEI2",
             3,
             {{"hour set", 0, 11, 1, "0 o'clock only from a sum of orders of 23, 11 from 21 or 22, in three questions a run",
               tokei2At(9, 9, 9, 5, 0, 60), tokei2At(9, 9, 9, 3, 0, 60)},
              {"half hours set", 1, 23, 1, "1 and 23 each from a few sums of three orders, in five questions a run",
               tokei2At(10, 9, 9, 5, 0, 30), tokei2At(10, 9, 9, 4, 0, 30)},
              {"minutes set", 10, 718, 1, "one minute in 709", tokei2At(11, 1, 1, 1, 0, 1), tokei2At(11, 1, 1, 1, kLast, 1)}}},
            {"TOKEI2", 4, {{"24-hour hour", 0, 24}}},
            {"TOKEI2",
             5,
             {{"minutes set", 10, 1438, 1, "one minute in 1429", tokei2At(17, 1, 1, 1, 0, 1), tokei2At(17, 1, 1, 1, kLast, 1)}}},
            {"TOKEI2",
             6,
             {{"start", 100, 1310, 10, "one ten in 122", tokei2Start(21, 0), tokei2Start(21, kLast)}, {"tens of the span", 1, 9}}},
            {"TOKEI2", 7, {{"start", 100, 1310, 10, "1310 one ten in 122", {}, tokei2Start(25, kLast)}, {"tens of the span", 1, 9}}},
            {"TOKEI2",
             8,
             {{"start", 400, 1000, 10, "one ten in 61, and its ends half as often", tokei2Start(29, 0), tokei2Start(29, kLast)},
              {"hours of the span", 1, 6}}},
            // TOKEI3: RND x 1439 + 10 rounded to the hour (1); a whole part (a MOD 5) + 1 (2 to 5); a
            // start of ((RND x 1219 + 100) \ 10) x 10 and a span of ((b MOD 4) + 1) hours (level 1),
            // (b + c) tens (levels 2, 3) or ((b x c) MOD 240) + 30 minutes (level 4) (6, 7); a start
            // of 500 to 1000 and a span of hours or tens (8).
            {"TOKEI3",
             1,
             {{"24-hour hour", 0, 24, 1, "24 only in the last half hour of the day", {},
               [] { return units::tokei3::dayHourOf(kLast).hour24; }}}},
            {"TOKEI3", captions(2, 5), {{"whole part", 1, 5}}},
            {"TOKEI3",
             6,
             {{"start", 100, 1310, 10},
              {"hours of the span", 1, 4},
              {"tens of the span", 2, 18, 1, "2 and 18 each from one pair of orders in 81", tokei3Span(22, 1, 1, 0, 10),
               tokei3Span(22, 9, 9, 0, 10)},
              {"minutes of the span", 31, 111, 1, "111 from one pair of orders in 81", {}, tokei3Span(24, 9, 9, 0, 1)}}},
            {"TOKEI3",
             7,
             {{"start", 100, 1310, 10, "one ten in 122", [] { return units::tokei3::spanOf(25, 4, 1, drawsOf({0})).start; },
               [] { return units::tokei3::spanOf(25, 4, 1, drawsOf({kLast})).start; }},
              {"hours of the span", 1, 4},
              {"tens of the span", 2, 18, 1, "18 from one pair of orders in 81", {}, tokei3Span(26, 9, 9, kLast, 10)},
              {"minutes of the span", 31, 111, 1, "111 from one pair of orders in 81", {}, tokei3Span(28, 9, 9, kLast, 1)}}},
            {"TOKEI3",
             8,
             {{"start", 500, 1000, 10, "one ten in 51", [] { return units::tokei3::spanOf(29, 1, 1, drawsOf({0})).start; },
               [] { return units::tokei3::spanOf(29, 1, 1, drawsOf({kLast})).start; }},
              {"hours of the span", 1, 4},
              {"tens of the span", 1, 5}}},
            // NAGASA21: ORDER_A(q) + L - 1 centimetres by level (1); INT(RND x 140) + 10 mm (2, 3);
            // INT(RND x 240) + 10 mm as centimetres, or centimetres and millimetres, 0 mm raised to L
            // (4); INT(RND x 220) + 10 mm (5); a = INT(RND x 220) + 10 and d = INT(RND x 20) + 2 (6);
            // m = INT(RND x 120) + 10 and k = INT(RND x 11) + 1 (7, 8).
            {"NAGASA21",
             1,
             {{"level 1 centimetres", 1, 9},
              {"level 2 centimetres", 2, 10},
              {"level 3 centimetres", 3, 11},
              {"level 4 centimetres", 4, 12}}},
            {"NAGASA21", {2, 3}, {{"length", 10, 149}}},
            {"NAGASA21", 4, {{"centimetres", 1, 24}, {"millimetres", 1, 9}}},
            {"NAGASA21", 5, {{"centimetres", 1, 22}, {"millimetres", 1, 9}}},
            {"NAGASA21",
             6,
             {{"shorter length", 10, 229, 1, "229 one length in 220", {},
               [] { return units::nagasa21::questionOf(21, 1, drawsOf({kLast})).a; }},
              {"difference", 2, 21}}},
            {"NAGASA21", {7, 8}, {{"centimetres", 1, 12}, {"millimetres", 1, 9}, {"centimetres added", 1, 11}}},
            // NAGASA22: INT(RND x 420) + 10 (1); INT(RND x 120) + 10 mm (2); ORDER_A(q) MOD 4 + 1 m or
            // INT(RND x 420) + 110 cm (3); ORDER_A(q) MOD 5 + 1 m or INT(RND x 320) + 110 cm, raised by
            // L after the same length (4); a = INT(RND x 320) + 110, d = INT(RND x 20) + 4 (5, 6);
            // INT(RND x 320) + 110 and a second term of 1 to 4 - a m or 1 to 99 - b cm (7);
            // INT(RND x 220) + 210 and 1 to a - 1 m or 1 to 99 cm (8).
            {"NAGASA22", 1, {{"centimetres", 1, 42}, {"millimetres", 1, 9}}},
            {"NAGASA22", 2, {{"centimetres", 1, 12}, {"millimetres", 1, 9}}},
            {"NAGASA22", 3, {{"metres", 1, 4}, {"length", 110, 529, 1, "529 one length in 420", {}, nagasa22At(10, 0, kLast, 'm')}}},
            {"NAGASA22",
             4,
             {{"metres", 1, 5},
              {"length", 110, 433, 1, "each end one length in 320, and above 429 only raised after a repeat",
               nagasa22At(16, 0, 0, 'm'), nagasa22At(16, 429, kLast, 'm')}}},
            {"NAGASA22",
             5,
             {{"shorter length", 110, 429, 1, "each end one length in 320", nagasa22At(17, 0, 0, 'a'), nagasa22At(17, 0, kLast, 'a')},
              {"difference", 4, 23}}},
            {"NAGASA22",
             6,
             {{"shorter length", 110, 429, 1, "429 one length in 320", {}, nagasa22At(21, 0, kLast, 'a')}, {"difference", 4, 23}}},
            {"NAGASA22",
             7,
             {{"first length", 110, 429, 1, "each end one length in 320", nagasa22At(25, 0, 0, 'm'), nagasa22At(25, 0, kLast, 'm')},
              {"metres added", 1, 3},
              {"centimetres added", 1, 99, 1, "1 one draw in up to 99, 99 only after a first length of whole metres",
               [] { return units::nagasa22::questionOf(27, 1, 0, drawsOf({0})).k; },
               [] { return units::nagasa22::questionOf(27, 1, 0, drawsOf({90.5 / 320, kLast})).k; }}}},
            {"NAGASA22",
             8,
             {{"first length", 210, 429, 1, "each end one length in 220", nagasa22At(29, 0, 0, 'm'), nagasa22At(29, 0, kLast, 'm')},
              {"metres taken", 1, 3},
              {"centimetres taken", 1, 99}}},
            // TANI3: w = INT(RND x 69) + 11 (1, 2) or INT(RND x 89) + 11 (3 to 8), a whole ten
            // raised by 1.
            {"TANI3", {1, 2}, {{"tenths", 11, 79}}},
            {"TANI3", captions(3, 8), {{"tenths", 11, 99}}},
            // METER6: N = (ORDER_A(q + 1) MOD 8) + 2 from the second question on.
            {"METER6", captions(1, 8), {{"amount", 2, 9}}},
            // KASA3: ORDER_A(q) + 6L - 1 cups of an order of R (1); ORDER_A(q) of an order of 3 or 5
            // (2, 5); V = INT(RND x R) + 11, drawn again at a whole ten or the question before's (3, 4,
            // 6); the operands of a written sum (7, 8).
            {"KASA3",
             1,
             {{"level 1 cups", 6, 12}, {"level 2 cups", 12, 20}, {"level 3 cups", 18, 25}, {"level 4 cups", 24, 32}}},
            {"KASA3",
             2,
             {{"level 1 order value", 1, 3}, {"level 2 order value", 1, 5}, {"level 3 order value", 1, 5}, {"level 4 order value", 1, 5}}},
            {"KASA3",
             3,
             {{"level 1 amount", 11, 13}, {"level 2 amount", 11, 14}, {"level 3 amount", 11, 15}, {"level 4 amount", 11, 15}}},
            {"KASA3",
             4,
             {{"level 1 amount", 11, 32, 1, "32 one amount in 22", {}, amountAt(kasa3, 13, kLast)},
              {"level 2 amount", 11, 48, 1, "each end one amount in 38", amountAt(kasa3, 14, 0), amountAt(kasa3, 14, kLast)},
              {"level 3 amount", 11, 32},
              {"level 4 amount", 11, 48}}},
            {"KASA3",
             5,
             {{"level 1 order value", 1, 9}, {"level 2 order value", 1, 9}, {"level 3 order value", 1, 5}, {"level 4 order value", 1, 5}}},
            {"KASA3", 6, {{"first amount", 11, 48}, {"second amount", 11, 48}}},
            {"KASA3", 7, {{"first litres", 2, 3}, {"second litres", 1, 3}, {"first decilitres", 1, 9}, {"second decilitres", 1, 9}}},
            {"KASA3",
             8,
             {{"first litres", 2, 4, 1, "2 only from the entries of the order of two that stand as drawn", kTwoLitres, {}},
              {"second litres", 1, 2},
              {"first decilitres", 1, 9},
              {"second decilitres", 1, 9}}},
            // KASA2: its captions 2 and 3 are KASA3's exercises 5 and 7 at every level, 4 is
            // KASA3's caption 3 with R = 22 or 38.
            {"KASA2",
             1,
             {{"level 1 cups", 6, 12}, {"level 2 cups", 12, 20}, {"level 3 cups", 18, 25}, {"level 4 cups", 24, 32}}},
            {"KASA2",
             2,
             {{"level 1 order value", 1, 3}, {"level 2 order value", 1, 5}, {"level 3 order value", 1, 5}, {"level 4 order value", 1, 5}}},
            {"KASA2",
             3,
             {{"level 1 order value", 1, 3}, {"level 2 order value", 1, 4}, {"level 3 order value", 1, 5}, {"level 4 order value", 1, 5}}},
            {"KASA2",
             4,
             {{"level 1 amount", 11, 32},
              {"level 2 amount", 11, 48, 1, "11 one amount in 38", amountAt(kasa2, 14, 0), {}},
              {"level 3 amount", 11, 32},
              {"level 4 amount", 11, 48, 1, "11 one amount in 38", amountAt(kasa2, 16, 0), {}}}},
            {"KASA2",
             5,
             {{"level 1 amount", 11, 32},
              {"level 2 amount", 11, 48},
              {"level 3 amount", 11, 32},
              {"level 4 amount", 11, 48, 1, "48 one amount in 38", {}, amountAt(kasa2, 20, kLast)}}},
            {"KASA2", 6, {{"first amount", 11, 48}, {"second amount", 11, 48}}},
            {"KASA2", 7, {{"first litres", 2, 3}, {"second litres", 1, 3}, {"first decilitres", 1, 9}, {"second decilitres", 1, 9}}},
            {"KASA2",
             8,
             {{"first litres", 2, 4, 1, "2 only from the entries of the order of two that stand as drawn", kTwoLitres, {}},
              {"second litres", 1, 2},
              {"first decilitres", 1, 9},
              {"second decilitres", 1, 9}}},
        },
};
const ListRows kListed(kRows);

}  // namespace
}  // namespace sora::test::rows
