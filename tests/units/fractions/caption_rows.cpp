// The rows of the fractions units' captions (support/caption_rows.h).
#include "support/caption_rows.h"
#include "units/fractions/Bunjj61.h"
#include "units/fractions/Bunjj62.h"
#include "units/fractions/Bunjyo6.h"
#include "units/fractions/Bunsu51.h"

namespace sora::test::rows {
namespace {

using FOrders = units::fractions::Orders;
FOrders ordersWith(std::initializer_list<std::pair<int, int>> at) { return rows::ordersWith<FOrders>(at); }
const double kLast = kLastDraw;

// BUNJJ61's question of caption c at question 1, from A(1), A(2), A(3), B(2), B(3), C(2), C(3) and
// what the question before left (the second numerator carried in captions 1 and 2, W in 3 and 4).
units::bunjj61::Question bunjj61At(int caption, std::array<int, 3> a, std::array<int, 2> b, std::array<int, 2> c, int carried = 0,
                                   int lastW = 0) {
  return units::bunjj61::pickQuestion(caption, 1, ordersWith({{1, a[0]}, {2, a[1]}, {3, a[2]}}),
                                      ordersWith({{2, b[0]}, {3, b[1]}}), ordersWith({{2, c[0]}, {3, c[1]}}), carried, lastW);
}
// Captions 3 and 4: X = A(2) MOD 6 + 3, Y = A(3) MOD 5 + 3, Z = A(1) MOD 6 + 3 and W = (Y + X) MOD 7 + 2
// in a first question; a1 = Y X, a2 = Y W, a3 = W Z.
std::function<long long()> bunjj61Number(int caption, int k, int a1, int a2, int a3) {
  return [=] { return bunjj61At(caption, {a1, a2, a3}, {1, 1}, {1, 1}).a[size_t(k)]; };
}
std::vector<Span> bunjj61Chain(int caption) {
  const char* const rare = "each end from one choice of the orders";
  return {{"the first number", 9, 56, 1, rare, bunjj61Number(caption, 1, 1, 6, 5), bunjj61Number(caption, 1, 1, 5, 9)},
          {"the divisor", 6, 56, 1, rare, bunjj61Number(caption, 2, 2, 7, 5), bunjj61Number(caption, 2, 1, 3, 4)},
          {"the third number", 6, 64, 1, rare, bunjj61Number(caption, 3, 6, 7, 5), bunjj61Number(caption, 3, 5, 3, 4)}};
}

// The editor units' typed digits, at a field's cells (two digits take four, three six), in the
// colours of the tries.
const char* const kDigits = "((０|１|２|３|４|５|６|７|８|９)| )*";
std::vector<Help> fieldsAt(int step, std::vector<HelpCell> cells, std::vector<int> colors, int span = 4) {
  std::vector<Help> helps;
  for (const HelpCell& cell : cells) helps.push_back(drawnMatching(At::EveryTry, kDigits, cell, span, {kByTry}, step).byTries(colors));
  return helps;
}
std::vector<Help> joined(std::initializer_list<std::vector<Help>> parts) {
  std::vector<Help> all;
  for (const std::vector<Help>& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// BUNJJ62: every try drawn over the scale as a dotted outline of its length in 11, 13 and 7 (after
// 0, 1 and 2 misses), from the time scale's x 40 or one pixel into the ratio scale, which begins at
// x 38 so that the longest part stays within the window (the amounts' outlines start at its edge);
// the fraction typed in the colour the last mark left (7, then 6 and 2) into its fields, numerator
// over denominator, at column C + 4 (C 13 over the time scale, 20 over the ratio scale), the dotted
// colour-15 mark under the field in hand redrawn where an entry moves it; an amount typed with the
// question's unit word (cm, 分, kg, 人, mm, 円, 秒).
const std::vector<int> kBunjj62Colors = {7, 6, 2};
std::vector<Help> bunjj62Outlines(int x) {
  return {picture(At::FirstTry, 11, {x, 284, 639, 324}), picture(At::SecondTry, 13, {x, 284, 639, 324}),
          picture(At::ThirdTry, 7, {x, 284, 639, 324})};
}
std::vector<Help> bunjj62Fraction(int col, int outlineX) {
  std::vector<Help> helps = bunjj62Outlines(outlineX);
  for (int row : {3, 5}) helps.push_back(drawnMatching(At::EveryTry, "[0-9 ]*", {col, row}, 3, {kByTry}).byTries(kBunjj62Colors));
  helps.push_back(picture(At::EveryTry, 15, {224, 132, 584, 198}).mayBeDrawn());
  return helps;
}
const Help kAmount = drawn(At::EveryTry, "{typed}cm|{typed}分|{typed}kg|{typed}人|{typed}mm|{typed}円|{typed}秒", {26, 4}, kByTry)
                         .byTries(kBunjj62Colors);

// BUNSU6 echoes a try in the colour current: 4 at a question's first step, then the colour of the
// wrong-answer message (6 after the question's first miss, 2 after later ones).
const std::vector<int> kBunsu6Echo = {4, 6, 2};
// Its unlike denominators: the common denominator under the answer bar (step 1) in the colour 5 its
// display leaves, its try ticking its division between the tapes in 11, 13 and 7 (after 0, 1, 2
// misses); the converted numerators at (21,2) and at `second` (steps 2 and 3), whose display's colour
// 5 their first tries echo in (the plays' later steps are tried once, after the misses of the steps
// before them), the first's try ticking tape 1 again in 9, the second's tape 2 in 3. Caption 7 may
// draw a second denominator equal to the first, whose question asks the difference at once
// (`alike`).
std::vector<Help> bunsu6Unlike(int second, bool alike = false) {
  std::vector<Help> first = {drawn(At::FirstTry, "{typed}", {21, 4}, 5, 1), picture(At::FirstTry, 11, {31, 280, 351, 288}, 1),
                             picture(At::SecondTry, 13, {31, 280, 351, 288}, 1), picture(At::ThirdTry, 7, {31, 280, 351, 288}, 1)};
  if (alike)
    for (Help& h : first) h = h.mayBeDrawn();
  return joined({{{At::Screen, "共通の分母は"}, {At::Screen, "分子は"}},
                 first,
                 {drawn(At::SecondTry, "{typed}", {21, 2}, 5, 2), picture(At::SecondTry, 9, {31, 244, 351, 252}, 2),
                  drawn(At::ThirdTry, "{typed}", {second, 2}, 5, 3), picture(At::ThirdTry, 3, {31, 316, 351, 324}, 3)}});
}

// BUNSU51: the two keys of a fraction typed in 7, then in the colour of the last もういちど (6, 2),
// each at its cell; each try drawn back as a line in the miss colour, lower by the misses so far:
// under the tape of the share (11, 13, 5; 4 pixels a miss) or the unit tape (8 pixels a miss), or
// the typed denominator's division ticked and the try's line under the question's tape (11, 13, 7;
// 16 pixels a miss); the common denominator's division ticked between the two tapes (11, 13, 7);
// the fraction of captions 2 and 3 written again at the right of the tapes (its numerator at
// (33,8) over a bar over its denominator at (33,10)).
const std::vector<int> kBunsu51Keys = {7, 6, 2};
std::vector<Help> bunsu51Keys(HelpCell first, HelpCell second) {
  return {drawnMatching(At::EveryTry, "[0-9]", first, 1, {kByTry}).byTries(kBunsu51Keys),
          drawnMatching(At::EveryTry, "[0-9]", second, 1, {kByTry}).byTries(kBunsu51Keys)};
}
std::vector<Help> bunsu51Lines(int x, int y, int x2, int apart, std::vector<int> colors, int height = 0, int step = 0) {
  const At tries[] = {At::FirstTry, At::SecondTry, At::ThirdTry};
  std::vector<Help> helps;
  for (int k = 0; k < 3; ++k) helps.push_back(picture(tries[k], colors[size_t(k)], {x, y + apart * k, x2, y + apart * k + height}, step));
  return helps;
}
const std::vector<Help> kTypedAtRight = {drawnMatching(At::EveryTry, " [0-9] ", {32, 8}, 3, {7}),
                                         drawnMatching(At::EveryTry, " [0-9] ", {32, 10}, 3, {7}),
                                         picture(At::EveryTry, 14, {500, 313, 560, 313})};

// BUNSU41's arrow tries of captions 5 and 6 (at `step`): the arrow under its position, the triangle
// outlined at it in the miss colour, the arrow back at 0 at a give-up.
std::vector<Help> arrowTries(std::vector<Help> help, int step = 0) {
  const std::vector<Help> tries = {drawn(At::EveryTry, "↑", {kFollowsQuestion, 8}, 7, step),
                                   picture(At::FirstTry, 11, {72, 300, 408, 324}, step),
                                   picture(At::SecondTry, 13, {72, 300, 408, 324}, step),
                                   picture(At::ThirdTry, 5, {72, 300, 408, 324}, step),
                                   drawn(At::GivenUp, "↑", {4, 8}, 7, step)};
  help.insert(help.end(), tries.begin(), tries.end());
  return help;
}

// BUNSU42's mixed number, one digit a field in the colour of the try: the whole part at (26,2) before
// the numerator (29,1) over the denominator (29,3); one row lower and one column further left in
// captions 7 and 8 (`shift` 1). The whole part is asked only where the answer has one: in every
// question that the first level's plays of captions 3 and 4 miss, in some of captions 7 and 8.
std::vector<Help> mixedTyped(int shift) {
  const auto at = [shift](int col, int row) { return HelpCell{col - shift, row + shift}; };
  const Help whole = drawnMatching(At::EveryTry, "[0-9]", at(26, 2), 1, {kTryColor});
  return {shift == 0 ? whole : whole.mayBeDrawn(),
          drawnMatching(At::EveryTry, "[0-9]", at(29, 1), 1, {kTryColor}),
          drawnMatching(At::EveryTry, "[0-9]", at(29, 3), 1, {kTryColor})};
}
// Its outlines of a try in the miss colours; a third try where the first level's question leaves
// no third wrong value (a cup or tape of two parts) or never asks one (the decimal of caption 6) is
// held where it comes.
std::vector<Help> missOutlines(HelpBox first, int apart, bool thirdMayLack, int step = 0) {
  const HelpBox second{first.x1 + apart, first.y1, first.x2 + apart, first.y2};
  const HelpBox third{first.x1 + 2 * apart, first.y1, first.x2 + 2 * apart, first.y2};
  const Help last = picture(At::ThirdTry, 5, third, step);
  return {picture(At::FirstTry, 11, first, step), picture(At::SecondTry, 13, second, step), thirdMayLack ? last.mayBeDrawn() : last};
}

// BUNSU42 caption 6's decimal, tried once at the first level, after the arrow's miss: its triangle
// filled in 1 at the typed value, outlined in the miss colour.
std::vector<Help> bunsu42Decimal() {
  std::vector<Help> helps = missOutlines({72, 300, 639, 324}, 0, true, 2);
  helps[0] = helps[0].mayBeDrawn();
  helps.push_back(picture(At::EveryTry, 1, {72, 300, 639, 324}, 2));
  helps.insert(helps.begin(), {At::Screen, "小 数 で は "});
  return helps;
}

// BUNJJ61: the key guide; the cursor mark under the field in hand (colour 11, on the two work lines)
// at each editor entry; the digits typed at their fields: the first entry on the upper line in 7 at
// every try (captions 7 and 8: 7, then the colour of the last message, 6 and 2), each later entry on
// the lower line in 7 at its first try, the one the plays' later answers get: the chain as one
// fraction over two numerators and a denominator (1 to 4) or as three fractions (5 to 8), then the
// single fraction (three digits), or the whole number after its "＝" (3, 4), which has no cursor mark.
const std::vector<Help> kBunjj61Guide = {{At::Screen, " で選択"}, {At::Screen, "数値入力"}, {At::Screen, "  で確定"}};
const std::vector<int> k7 = {7, 7, 7};
std::vector<Help> bunjj61(int caption, std::vector<HelpCell> first) {
  const bool wholeThird = caption == 3 || caption == 4;
  std::vector<Help> marks;
  for (int step = 1; step <= (wholeThird ? 2 : 3); ++step) marks.push_back(picture(At::EveryTry, 11, {64, 198, 344, 396}, step));
  const std::vector<Help> chain = caption <= 4 ? fieldsAt(2, {{6, 9}, {14, 9}, {10, 11}}, k7)
                                               : fieldsAt(2, {{4, 9}, {11, 9}, {18, 9}, {4, 11}, {11, 11}, {18, 11}}, k7);
  const std::vector<Help> third = wholeThird ? joined({fieldsAt(3, {{5, 10}}, k7, 6), {drawn(At::EveryTry, "＝", {0, 10}, 7, 3)}})
                                             : fieldsAt(3, {{5, 9}, {5, 11}}, k7, 6);
  return joined({kBunjj61Guide, marks, fieldsAt(1, first, caption >= 7 ? std::vector<int>{7, 6, 2} : k7), chain, third});
}

// The multiplication and the division units' entries through the editor, on the upper work line
// (rows 5 to 7) or the lower (9 to 11): the digits typed at their fields in 7 at every try, the
// cursor mark under the field in hand dotted in 14 at each entry (at the fields of the line, or
// along the mixed number's bar that layout 2 draws again in 14 on a move). The single fraction
// stands on the lower line, numerator over denominator at column 6 (three digits), the mixed number
// after it with its whole part at (4,10) over the numerator (8,9) and denominator (8,11).
struct Entry {
  int step;
  std::vector<HelpCell> fields;
  int span = 4;
};
const std::vector<HelpCell> kSingle = {{6, 9}, {6, 11}};
const std::vector<HelpCell> kMixed = {{4, 10}, {8, 9}, {8, 11}};
const std::vector<HelpCell> kBunjyou6Chain = {{5, 5}, {5, 7}, {12, 5}, {12, 7}, {19, 5}, {19, 7}};
const std::vector<HelpCell> kBunjyo6Chain = {{4, 5}, {4, 7}, {11, 5}, {11, 7}, {18, 5}, {18, 7}};
std::vector<Help> editorEntries(std::vector<Entry> entries) {
  std::vector<Help> all = kBunjj61Guide;
  for (const Entry& entry : entries) {
    const bool lower = entry.fields.front().row >= 9;
    all.push_back(picture(At::EveryTry, 14, {64, lower ? 330 : 198, 344, lower ? 396 : 264}, entry.step));
    for (const Help& h : fieldsAt(entry.step, entry.fields, k7, entry.span)) all.push_back(h);
  }
  return all;
}
// The same, the question closed by the whole number: "＝" at (1,9) written again at each of its
// tries, the number typed at (5,9), both in the colour of the try.
std::vector<Help> wholeAfter(std::vector<Entry> entries, int step) {
  std::vector<Help> all = editorEntries(std::move(entries));
  all.push_back(drawn(At::EveryTry, "＝", {1, 9}, kTryColor, step));
  return all;
}

const SubjectRows kRows{
    // BUNSU6 pauses 0.4 s after every question (a TIMER0 that no key cuts short here), and its
    // conversion redraw waits 0.4 s after each of its two clicks.
    .waits =
        {
            {"BUNSU6", captions(1, 8), {{0.4, "＝"}}},
            // BUNSU41: a numeric answer right, 0.3 s and 0.3 s more at the question's end (one pause);
            // a fraction answer right, the 0.3 s alone; caption 6 waits 0.3 s after each right step.
            // Caption 1 waits 0.3 s before its cup is emptied, caption 2 0.4 s before its tape is cut
            // and 0.1 s after each cut; their explanations wait 0.7 s twice.
            {"BUNSU41", 1, {{0.3, "つ分で １   ？"}, {0.6, "つ分で １   ？"}, {0.7, "分の１ﾃﾞｼﾘｯﾄﾙと言い"}, {0.7, "と書く"}}},
            {"BUNSU41", 2, {{0.4, "つに等しく分けると"}, {0.1, "つに等しく分けると"}, {0.6, "つに等しく分けると"}, {0.7, "分の１ﾒｰﾄﾙ と言い"}, {0.7, "と書く"}}},
            {"BUNSU41", captions(3, 5), {{0.6, "( きまったら     )"}}},
            {"BUNSU41", 6, {{0.3, "キーで"}, {0.3, "小 数 で は"}}},
            {"BUNSU41", {7, 8}, {{0.3, "(数→   ,   :なおし)"}}},
            // BUNSU42: TIMER0(3) as the run starts, on the screen as the shell left it; 0.3 s after a
            // question's last right answer (caption 6, whose second step ends its question at once,
            // none); caption 2 0.05 s after each part of its tape.
            {"BUNSU42", 1, {{0.3, ""}, {0.3, "(きまったら    )"}}},
            {"BUNSU42", 2, {{0.3, ""}, {0.05, "(きまったら    )"}, {0.3, "(きまったら    )"}}},
            {"BUNSU42", {3, 4}, {{0.3, ""}, {0.3, "何分の 何"}}},
            {"BUNSU42", 5, {{0.3, ""}, {0.3, "は 何番？"}}},
            {"BUNSU42", 6, {{0.3, ""}}},
            {"BUNSU42", {7, 8}, {{0.3, ""}, {0.3, "＝"}}},
            // BUNSU51: TIMER0(1) at every question's end; the tapes of captions 1 to 3 cut after
            // TIMER0(2), an answer drawn back TIMER0(3); the unit tape of captions 4 and 5 TIMER0(3)
            // before its beep, an answer drawn back TIMER0(2) (4); the tape of captions 6 and 7
            // TIMER0(2) before its beep and an answer drawn back TIMER0(2); every check of caption 8
            // TIMER0(2).
            {"BUNSU51", 1, {{0.2, "割り算では"}, {0.3, "割り算では"}, {0.1, "割り算では"}}},
            {"BUNSU51", 2, {{0.2, "分数では"}, {0.3, "分数では"}, {0.1, "分数では"}}},
            {"BUNSU51", 3, {{0.2, "を 分数にすると"}, {0.3, "を 分数にすると"}, {0.1, "を 分数にすると"}}},
            {"BUNSU51", 4, {{0.3, "を分数にすると"}, {0.2, "を分数にすると"}, {0.1, "を分数にすると"}}},
            {"BUNSU51", 5, {{0.3, "を 分数にすると"}, {0.1, "を 分数にすると"}}},
            {"BUNSU51", 6, {{0.2, "大きさの等しい分数は"}, {0.1, "(かんたんな分数に)"}}},
            {"BUNSU51", 7, {{0.2, "約 分 す る と"}, {0.1, "(かんたんな分数に)"}}},
            {"BUNSU51", 8, {{0.2, "共通の分母は"}, {0.2, "分 子 は"}, {0.1, "分 子 は"}}},
            // BUNJYOU6: 0.3 s and TIMER0(1) at a question's end; the work line shift waits 0.1 s after
            // its click. BUNJYO6: TIMER0(3) at a question's end, the shift's 0.1 s. BUNJJ61: 0.3 s and
            // TIMER0(3), the shift's 0.1 s.
            {"BUNJYOU6", {1, 2, 4, 5, 6, 7}, {{0.1, "で選択"}, {0.4, "で選択"}}},
            {"BUNJYOU6", {3, 8}, {{0.4, "で選択"}}},
            {"BUNJYO6", {1, 3, 6}, {{0.3, "で選択"}}},
            {"BUNJYO6", {2, 4, 5, 7, 8}, {{0.1, "で選択"}, {0.3, "で選択"}}},
            {"BUNJJ61", captions(1, 8), {{0.1, "で選択"}, {0.3 + 0.3, "で選択"}}},
            // BUNJJ62: 0.15 s and TIMER0(3) at a question's end.
            {"BUNJJ62", {1, 3, 5, 6}, {{0.15 + 0.3, "分数で答えよう"}}},
            {"BUNJJ62", 2, {{0.15 + 0.3, "時間  ＝"}}},
            {"BUNJJ62", 4, {{0.15 + 0.3, "分  ＝"}}},
            {"BUNJJ62", {7, 8}, {{0.15 + 0.3, "倍は"}}},
        },
    // The chime of a right answer and the buzzer of a wrong one; a click between the two fields of
    // a mixed number or a reduced fraction, before it is judged; the two clicks of the conversion
    // redraw, after the second converted numerator and before its chime.
    .sounds =
        {
            {"BUNSU6", {1, 5, 6}, {"chime"}, {"buzzer"}},
            {"BUNSU6", 2, {"chime", "click chime"}, {"buzzer", "click buzzer"}},
            {"BUNSU6", {3, 4, 7, 8}, {"chime", "click chime", "click click chime"}, {"buzzer"}},
            // BUNSU41: the clicks of a cup emptied (1) or a tape cut (2) as a question is drawn, and the
            // two beeps of their explanation after each question; the beep of a sum's bars (7, 8).
            {"BUNSU41", {1, 2}, {"click+", "chime beep beep click+", "chime beep beep"}, {"buzzer"}},
            {"BUNSU41", captions(3, 6), {"chime"}, {"buzzer"}},
            {"BUNSU41", {7, 8}, {"beep", "chime beep", "chime"}, {"buzzer"}},
            // BUNSU42: a click for each part of the tape (2), each full cup and a beep (3), each tape
            // (4); the beep of a sum's bars (7, 8).
            {"BUNSU42", {1, 5, 6}, {"chime"}, {"buzzer"}},
            {"BUNSU42", {2, 4}, {"click+", "chime click+", "chime"}, {"buzzer"}},
            {"BUNSU42", 3, {"click+ beep", "chime click+ beep", "chime"}, {"buzzer"}},
            {"BUNSU42", {7, 8}, {"beep", "chime beep", "chime"}, {"buzzer"}},
            // BUNSU51: a click for each part cut off the tape (1 to 3); the beep of the unit tape (4,
            // 5) and of the tape of captions 6 and 7.
            {"BUNSU51", captions(1, 3), {"click+", "chime click+", "chime"}, {"buzzer"}},
            {"BUNSU51", captions(4, 7), {"beep", "chime beep", "chime"}, {"buzzer"}},
            {"BUNSU51", 8, {"chime"}, {"buzzer"}},
            // The editor units: the work line shift clicks and beeps as the step after a right
            // answer begins (captions with a mixed-number or whole-number step).
            {"BUNJYOU6", {1, 2, 4, 5, 6, 7}, {"chime", "chime click beep"}, {"buzzer"}},
            {"BUNJYOU6", {3, 8}, {"chime"}, {"buzzer"}},
            {"BUNJYO6", {1, 3, 6}, {"chime"}, {"buzzer"}},
            {"BUNJYO6", {2, 4, 5, 7, 8}, {"chime", "chime click beep"}, {"buzzer"}},
            {"BUNJJ61", captions(1, 8), {"chime", "chime click beep"}, {"buzzer"}},
            {"BUNJJ62", captions(1, 8), {"chime"}, {"buzzer"}},
        },
    // The message of each step at (18,0); a wrong try draws the kit's "もういちど" and its echo.
    .help =
        {
            // BUNSU6: the echo in the colour current (4 at a question's first step, then the colour
            // of the wrong-answer message, 6 and 2), but the steps whose display sets colour 5 (the
            // converted numerators, at their first try); a common denominator's try ticks its
            // division between the tapes in 11, 13 and 7 (after 0, 1, 2 misses), the first converted
            // numerator's try ticks tape 1 again in 9, the second's tape 2 in 3.
            {"BUNSU6", {1, 5, 6}, {}, kBunsu6Echo},
            {"BUNSU6", 2, {{At::Screen, "仮分数を帯分数に"}}, kBunsu6Echo},
            {"BUNSU6", {3, 4}, bunsu6Unlike(27), kBunsu6Echo},
            {"BUNSU6", 7, bunsu6Unlike(28, true), kBunsu6Echo},
            {"BUNSU6", 8, bunsu6Unlike(28), kBunsu6Echo},
            // BUNSU41: the arrow under the number line moved to the try's place (5, 6).
            // BUNSU41: each try outlined in the miss colour (11, 13, 5; caption 3 3, 13, 5; caption 4
            // 9, 13, 5): one part's box beside the cup, 3 px further right at each miss (1, 3), one
            // part's length under the tape (2), the tape's share (4), the small triangle under the
            // number line at the arrow (5, 6; the decimal's filled in 14), the typed fraction's box
            // round the bars (7) or on the bar taken away (8); the cup's water and the tape as the
            // keys leave them; the arrow "↑" under its position, back at 0 where a give-up leaves it;
            // the typed denominator under its numerator (7, 8).
            {"BUNSU41",
             1,
             {{At::Screen, "つ分で １   ？"}, {At::Screen, "分の１ﾃﾞｼﾘｯﾄﾙ"}, {At::Screen, "と書く"},
              picture(At::FirstTry, 11, {400, 95, 420, 335}), picture(At::SecondTry, 13, {403, 95, 423, 335}),
              picture(At::ThirdTry, 5, {406, 95, 426, 335})}},
            {"BUNSU41",
             2,
             {{At::Screen, "つに等しく分けると"}, {At::Screen, "分の１ﾒｰﾄﾙ"}, {At::Screen, "と書く"},
              picture(At::FirstTry, 11, {80, 280, 480, 310}), picture(At::SecondTry, 13, {80, 280, 480, 310}),
              picture(At::ThirdTry, 5, {80, 280, 480, 310})}},
            {"BUNSU41",
             3,
             {{At::Screen, "キーで"}, {At::Screen, "( きまったら     )"}, picture(At::EveryTry, kAnyColor, {440, 80, 600, 336}).mayBeDrawn(),
              picture(At::FirstTry, 3, {400, 96, 420, 336}), picture(At::SecondTry, 13, {403, 96, 423, 336})}},
            {"BUNSU41",
             4,
             {{At::Screen, "キーで"}, {At::Screen, "( きまったら     )"}, picture(At::EveryTry, kAnyColor, {70, 280, 470, 320}).mayBeDrawn(),
              picture(At::FirstTry, 9, {70, 279, 470, 321}), picture(At::SecondTry, 13, {70, 279, 470, 321})}},
            {"BUNSU41", 5, arrowTries({{At::Screen, "キーで"}})},
            {"BUNSU41",
             6,
             arrowTries({{At::Screen, "キーで"}, {At::Screen, "小 数 で は"}, picture(At::SecondTry, 13, {72, 300, 639, 324}, 2),
                         picture(At::SecondTry, 14, {72, 300, 639, 324}, 2)},
                        1)},
            {"BUNSU41",
             7,
             {{At::Screen, "(数→   ,   :なおし)"}, drawnMatching(At::EveryTry, "[0-9]", {27, 3}, 1, {kTryColor}),
              picture(At::FirstTry, 11, {70, 279, 639, 321}), picture(At::SecondTry, 13, {70, 279, 639, 321}),
              picture(At::ThirdTry, 5, {70, 279, 639, 321})}},
            {"BUNSU41",
             8,
             {{At::Screen, "(数→   ,   :なおし)"}, drawnMatching(At::EveryTry, "[0-9]", {27, 3}, 1, {kTryColor}),
              picture(At::FirstTry, 11, {70, 316, 639, 336}), picture(At::SecondTry, 13, {70, 316, 639, 336})}},
            // BUNSU42: each try drawn back in the miss colour (11, 13, 5 after 0, 1, 2 misses): the
            // typed count's outline beside the cup, 3 px further right at each miss (1), the typed
            // tape's outline (2), the sum's bar (7) or the difference's from the end of the bar taken away (8); the
            // cup's water and the tape's parts as the keys leave them; the mixed number typed in the
            // colour of the try, its whole part (where there is one) before the numerator over the
            // denominator (3, 4, 7, 8); "もう一度" in 6, then 2, and the number typed with its "番"
            // (5); the arrow under its position, the small triangle outlined at it, back at 0 where a
            // give-up leaves it, then the decimal's triangle filled in 1 (6).
            {"BUNSU42",
             1,
             joined({{{At::Screen, "キーで"}, {At::Screen, "(きまったら    )"}, picture(At::EveryTry, kAnyColor, {440, 140, 599, 395}).mayBeDrawn()},
                     missOutlines({400, 156, 420, 396}, 3, true)})},
            {"BUNSU42",
             2,
             joined({{{At::Screen, "ｍに"}, {At::Screen, "( ← )"}, picture(At::EveryTry, kAnyColor, {16, 280, 416, 320}).mayBeDrawn()},
                     missOutlines({16, 279, 416, 321}, 0, true)})},
            {"BUNSU42", {3, 4}, joined({{{At::Screen, "何分の 何"}}, mixedTyped(0)})},
            {"BUNSU42",
             5,
             {{At::Screen, "は 何番？"}, {At::Screen, "(2)仮分数"}, drawn(At::FirstTry, "もう一度", {30, 0}, 6),
              drawn(At::SecondTry, "もう一度", {30, 0}, 2), drawn(At::EveryTry, "番", {27, 3}, kTryColor)}},
            {"BUNSU42", 6, arrowTries(bunsu42Decimal(), 1)},
            {"BUNSU42",
             7,
             joined({{{At::Screen, "0     1     2     3     4     5     6"}}, mixedTyped(1),
                     missOutlines({16, 330, 616, 370}, 0, false)})},
            {"BUNSU42",
             8,
             joined({{{At::Screen, "0     1     2     3     4     5     6"}}, mixedTyped(1),
                     missOutlines({16, 350, 639, 370}, 0, false)})},
            {"BUNSU51", 1, joined({{{At::Screen, "割り算では"}}, bunsu51Keys({28, 2}, {33, 2}), bunsu51Lines(64, 212, 639, 4, {11, 13, 5})}), kBunsu51Keys},
            {"BUNSU51", 2, joined({{{At::Screen, "分数では"}}, bunsu51Keys({28, 2}, {35, 2}), bunsu51Lines(64, 212, 639, 4, {11, 13, 5}), kTypedAtRight}), kBunsu51Keys},
            {"BUNSU51", 3, joined({{{At::Screen, "を 分数にすると"}}, bunsu51Keys({28, 2}, {35, 2}), bunsu51Lines(64, 212, 639, 4, {11, 13, 5}), kTypedAtRight}), kBunsu51Keys},
            {"BUNSU51", 4, joined({{{At::Screen, "を分数にすると"}}, bunsu51Keys({30, 1}, {30, 3}), bunsu51Lines(40, 300, 639, 8, {11, 13, 5})}), kBunsu51Keys},
            {"BUNSU51", 5, joined({{{At::Screen, " を 分数にすると"}}, bunsu51Lines(40, 300, 639, 8, {11, 13, 5})})},
            {"BUNSU51", 6, joined({{{At::Screen, "大きさの等しい分数は"}, {At::Screen, "(かんたんな分数に)"}}, bunsu51Keys({34, 1}, {34, 3}), bunsu51Lines(32, 270, 639, 16, {11, 13, 7}, 8)}), kBunsu51Keys},
            {"BUNSU51", 7, joined({{{At::Screen, "約 分 す る と"}, {At::Screen, "(かんたんな分数に)"}}, bunsu51Keys({34, 1}, {34, 3}), bunsu51Lines(32, 270, 639, 16, {11, 13, 7}, 8)}), kBunsu51Keys},
            {"BUNSU51", 8, joined({{{At::Screen, "共通の分母は"}, {At::Screen, "分 子 は"}}, bunsu51Lines(32, 256, 532, 16, {11, 13, 7}, 8, 1)})},
            // The editor units: the key guide, each entry's fields and cursor marks at their cells,
            // the closing step the first level's question reaches (a mixed number, or a whole number
            // with "＝" written again at each try); captions 2 and 4 type the improper numerator in
            // 7, then in the colour of the last "もういちど" (6, 2).
            {"BUNJYOU6", {1, 6}, editorEntries({{1, {{5, 5}, {12, 5}, {9, 7}}}, {2, kSingle, 6}, {3, kMixed}}), k7},
            {"BUNJYOU6", 2, editorEntries({{2, {{5, 9}, {12, 9}, {9, 11}}}, {3, kSingle, 6}}), {7, 6, 2}},
            {"BUNJYOU6", 3, editorEntries({{1, {{5, 5}, {5, 7}, {13, 5}, {13, 7}}}, {2, kSingle, 6}}), k7},
            {"BUNJYOU6", 4, editorEntries({{2, {{7, 9}, {7, 11}, {15, 9}, {15, 11}}}, {3, kSingle, 6}}), {7, 6, 2}},
            {"BUNJYOU6", 5, editorEntries({{1, {{7, 5}, {15, 5}}}, {2, {{7, 9}, {7, 11}, {15, 9}, {15, 11}}}, {3, kSingle, 6}}), k7},
            {"BUNJYOU6", 7, editorEntries({{1, kBunjyou6Chain}, {2, kSingle, 6}, {3, kMixed}}), k7},
            {"BUNJYOU6", 8, editorEntries({{1, kBunjyou6Chain}, {2, kSingle, 6}}), k7},
            {"BUNJYO6", 1, editorEntries({{1, {{8, 5}, {5, 7}, {12, 7}}}, {2, kSingle, 6}}), k7},
            {"BUNJYO6", 2, editorEntries({{2, {{8, 9}, {5, 11}, {12, 11}}}, {3, kSingle, 6}}), {7, 6, 2}},
            {"BUNJYO6", 3, editorEntries({{1, {{5, 5}, {5, 7}, {13, 5}, {13, 7}}}, {2, kSingle, 6}}), k7},
            {"BUNJYO6", 4, editorEntries({{2, {{5, 9}, {5, 11}, {13, 9}, {13, 11}}}, {3, kSingle, 6}}), {7, 6, 2}},
            {"BUNJYO6", 5, editorEntries({{1, {{6, 5}, {16, 5}}}, {2, {{5, 9}, {5, 11}, {13, 9}, {13, 11}}}, {3, kSingle, 6}}), k7},
            {"BUNJYO6", 6, wholeAfter({{1, {{5, 5}, {5, 7}, {13, 5}, {13, 7}}}}, 2), k7},
            {"BUNJYO6", 7, wholeAfter({{1, kBunjyo6Chain}, {2, kSingle, 6}}, 3), k7},
            {"BUNJYO6", 8, editorEntries({{1, kBunjyo6Chain}, {2, kSingle, 6}, {3, kMixed}}), k7},
            {"BUNJJ61", 1, bunjj61(1, {{6, 5}, {6, 7}, {14, 5}, {14, 7}}), {7, 7, 7}},
            {"BUNJJ61", 2, bunjj61(2, {{6, 5}, {6, 7}, {14, 5}, {14, 7}}), {7, 7, 7}},
            {"BUNJJ61", 3, bunjj61(3, {{12, 5}, {12, 7}}), {7, 7, 7}},
            {"BUNJJ61", 4, bunjj61(4, {{19, 5}, {19, 7}}), {7, 7, 7}},
            {"BUNJJ61", 5, bunjj61(5, {{17, 5}, {17, 7}}), {7, 7, 7}},
            {"BUNJJ61", 6, bunjj61(6, {{11, 5}, {11, 7}}), {7, 7, 7}},
            {"BUNJJ61", 7, bunjj61(7, {{5, 5}, {11, 5}, {17, 5}, {5, 7}, {11, 7}, {17, 7}}), {7, 7, 7}},
            {"BUNJJ61", 8, bunjj61(8, {{5, 5}, {11, 5}, {17, 5}, {5, 7}, {11, 7}, {17, 7}}), {7, 7, 7}},
            {"BUNJJ62", 1, joined({{{At::Screen, "分数で答えよう"}, {At::Screen, "時間"}}, bunjj62Fraction(17, 40)}), kBunjj62Colors},
            {"BUNJJ62", 2, joined({{{At::Screen, "時間  ＝"}}, bunjj62Outlines(40)}), kBunjj62Colors},
            {"BUNJJ62", 3, joined({{{At::Screen, "分数で答えよう"}, {At::Screen, "秒 ="}}, bunjj62Fraction(17, 40)}), kBunjj62Colors},
            {"BUNJJ62", 4, joined({{{At::Screen, "分  ＝"}}, bunjj62Outlines(40)}), kBunjj62Colors},
            {"BUNJJ62", {5, 6}, joined({{{At::Screen, "分数で答えよう"}, {At::Screen, "倍"}}, bunjj62Fraction(24, 39)}), kBunjj62Colors},
            {"BUNJJ62", {7, 8}, joined({{{At::Screen, "倍は"}, kAmount}, bunjj62Outlines(38)}), kBunjj62Colors},
        },
    // BUNSU6's denominators: (c MOD 6) + 3, (c MOD 4) + 5, (c MOD 5) + 4, (c MOD 7) + 3; the second
    // of captions 3 and 4 follows from a table, that of captions 7 and 8 is drawn from 3 to 8 and
    // 4 to 8, either fraction standing first.
    .ranges =
        {
            {"BUNSU6", {1, 3}, {{"the denominator", 3, 8}}},
            {"BUNSU6", 2, {{"the denominator", 5, 8}}},
            {"BUNSU6", 4, {{"the first denominator", 3, 8}}},
            {"BUNSU6", {5, 6}, {{"the denominator", 4, 8}}},
            {"BUNSU6", 7, {{"a denominator", 3, 8}}},
            {"BUNSU6", 8, {{"a denominator", 3, 9}}},
            // BUNSU41: k = INT(rnd x 7) + 2 (1), b = (ORDER_C(q) MOD 8) + 2 (2); b = (ORDER_A(q) MOD 8) + 2
            // (3, 4); 2, 5 or 10 by ORDER_A(q) (5, 6); (ORDER_A(q) MOD 7) + 3 (7, 8).
            {"BUNSU41", 1, {{"the parts", 2, 8}}},
            {"BUNSU41", 2, {{"the parts", 2, 9}}},
            {"BUNSU41", {3, 4}, {{"the denominator", 2, 9}}},
            {"BUNSU41", {5, 6}, {{"the denominator", 2, 10}}},
            {"BUNSU41", {7, 8}, {{"the denominator", 3, 9}}},
            // BUNSU42: (ORDER_A(q) MOD 8) + 2 (1, 2); (ORDER_A(q + 1) MOD 6) + 2 and a whole part
            // ORDER_B(q) MOD 7 (3, 4); d = (ORDER_B(q) MOD 8) + 2 (5); 2, 5 or 10 (6); b = (ORDER_A(q)
            // MOD 6) + 4 and whole parts ORDER_A(q + 1) MOD 3, ORDER_C(q + 1) MOD 3 (7); b of 3 to 9
            // (levels 1, 2) or 4 to 9 (3, 4) and a first whole part of up to 5 (8).
            {"BUNSU42", {1, 2, 5}, {{"the denominator", 2, 9}}},
            {"BUNSU42", {3, 4}, {{"the denominator", 2, 7}, {"the whole part", 0, 6}}},
            {"BUNSU42", 6, {{"the denominator", 2, 10}}},
            {"BUNSU42", 7, {{"the denominator", 4, 9}, {"the first whole part", 0, 2}, {"the second whole part", 0, 2}}},
            {"BUNSU42",
             8,
             {{"the denominator of levels 1, 2", 3, 9}, {"the denominator of levels 3, 4", 4, 9}, {"the first whole part", 0, 5}}},
            // BUNSU51: a = (ORDER_B(q) MOD 3) + 1 metres in b = (ORDER_A(q) MOD 7) + 3 parts (1 to 3);
            // b = ((ORDER_B(q) x ORDER_C(q)) MOD 7) + 2 (4); a = INT(r x 9) + 1 tenths or INT(r x 99)
            // + 1 hundredths (5); a fraction of (ORDER_B(q + 1) MOD 6) + 2 taken 2, 6, 10 or 30 times
            // (6), of (ORDER_B(q + 1) MOD 7) + 2 taken (ORDER_C(q + 1) MOD 4) + 2 times (7); b =
            // (ORDER_C(q + 1) MOD 7) + 2 and d = ((b + a) MOD 7) + 2, raised by 1 where it equals b (8).
            {"BUNSU51", captions(1, 3), {{"the metres", 1, 3}, {"the parts", 3, 9}}},
            {"BUNSU51", 4, {{"the denominator", 2, 8}}},
            {"BUNSU51",
             5,
             {{"the tenths", 1, 9},
              {"the hundredths", 1, 99, 1, "each end one draw in 99",
               [] { return units::bunsu51::pickQuestion(5, 3, 1, {}, {}, {}, drawsOf({0})).a; },
               [] { return units::bunsu51::pickQuestion(5, 3, 1, {}, {}, {}, drawsOf({kLast})).a; }}}},
            {"BUNSU51", 6, {{"the denominator reduced", 2, 7}}},
            {"BUNSU51", 7, {{"the factor", 2, 5}, {"the denominator reduced", 2, 8}}},
            {"BUNSU51", 8, {{"the denominator", 2, 8}, {"the second denominator", 2, 9}}},
            // BUNJYOU6: D = Ca MOD 6 + 3, W = Cc MOD 4 + 2, M = 1 or 2 (1, 2, 4, 6); D1, D2 of 3 to 8 (3,
            // 4, 7), of 3 to 5 (5), of 3 to 7 and D3 = D1 MOD J + 2 (8).
            {"BUNJYOU6", {1, 6}, {{"the denominator", 3, 8}, {"the whole number", 2, 5}}},
            {"BUNJYOU6", 2, {{"the denominator", 3, 8}, {"the whole part", 1, 2}, {"the whole number", 2, 5}}},
            {"BUNJYOU6", {3, 7}, {{"the denominator", 3, 8}}},
            {"BUNJYOU6", 4, {{"the denominator", 3, 8}, {"the whole part", 1, 2}}},
            {"BUNJYOU6", 5, {{"the denominator", 3, 5}, {"the first whole part", 1, 2}, {"the second whole part", 1, 2}}},
            {"BUNJYOU6", 8, {{"the denominator", 3, 7}, {"the third denominator", 2, 6}}},
            // BUNJYO6: as BUNJYOU6, the divisor of caption 1 1 to 4 and of caption 2 2 to 5, the
            // divisor fraction of caption 6 of 3 to 6 under a dividend of 1 to 6.
            {"BUNJYO6", 1, {{"the denominator", 3, 8}, {"the divisor", 1, 4}}},
            {"BUNJYO6", 2, {{"the denominator", 3, 8}, {"the whole part", 1, 2}, {"the divisor", 2, 5}}},
            {"BUNJYO6", {3, 7}, {{"the denominator", 3, 8}}},
            {"BUNJYO6", 4, {{"the denominator", 3, 8}, {"the whole part", 1, 2}}},
            {"BUNJYO6", 5, {{"the denominator", 3, 8}, {"the first whole part", 1, 2}, {"the second whole part", 1, 2}}},
            {"BUNJYO6",
             6,
             {{"the denominator", 3, 6},
              {"the dividend", 1, 6, 1, "6 only where B(q + 1) and C(q + 1) are both 5", {},
               [] { return units::bunjyo6::pickQuestion(6, 1, {}, ordersWith({{2, 5}}), ordersWith({{2, 5}}), 0, drawsOf({0})).e[1]; }}}},
            {"BUNJYO6", 8, {{"the denominator", 3, 7}, {"the third denominator", 2, 6}}},
            // BUNJJ61: D1, D2 = ... MOD 6 + 3, D2 raised to 9 where the two fractions of caption 2 are
            // equal (1, 2); a1 = Y X, a2 = Y W, a3 = W Z of X, Z 3..8, Y 3..7, W 2..8 (3, 4); D1, D2 of 3
            // to 8 and D3 = s D1, s = B(q + 1) MOD 3 + 1 (5, 6); the decimals x1, x2 of 0.1 to 0.8 and
            // x3 of 0.1 up to 2.0 (7, 8; one that rounds to 0.0 is drawn again).
            {"BUNJJ61", 1, {{"the denominator", 3, 8}}},
            {"BUNJJ61",
             2,
             {{"the denominator", 3, 9, 1, "9 only where the two fractions came out equal, 2/4 and 4/8", {},
               [] { return bunjj61At(2, {5, 1, 1}, {1, 1}, {1, 1}, 3).a[4]; }}}},
            {"BUNJJ61", 3, bunjj61Chain(3)},
            {"BUNJJ61", 4, bunjj61Chain(4)},
            {"BUNJJ61", {5, 6}, {{"the denominator", 3, 8}, {"the third's multiple of the first denominator", 1, 3}}},
            {"BUNJJ61", 7, {{"a decimal's tenths", 1, 8}}},
            {"BUNJJ61",
             8,
             {{"a decimal's tenths", 1, 8},
              {"the third decimal's tenths", 1, 20, 1, "20 only from 6/8 of one third", {},
               [] { return bunjj61At(8, {1, 5, 6}, {3, 1}, {1, 5}).tenths[2]; }}}},
            // BUNJJ62: v = (((A(q + 1) x C(q + 1)) + B(q + 1)) MOD 57) + 3 (1, 3); b = (A(q + 1) MOD 5) + 2
            // (2, 4, 7, 8); B = A(q + 1) + 1 (5, 6); X = 60 A(q) (7, 8).
            {"BUNJJ62",
             1,
             {{"the minutes or seconds", 3, 59, 1, "59 one value in 57", {},
               [] { return units::bunjj62::pickQuestion(1, 1, ordersWith({{2, 6}}), ordersWith({{2, 8}}), ordersWith({{2, 8}})).v; }}}},
            {"BUNJJ62", {2, 4}, {{"the denominator", 2, 6}}},
            {"BUNJJ62",
             3,
             {{"the minutes or seconds", 3, 59, 1, "59 one value in 57", {},
               [] { return units::bunjj62::pickQuestion(3, 1, ordersWith({{2, 6}}), ordersWith({{2, 8}}), ordersWith({{2, 8}})).v; }}}},
            {"BUNJJ62", {5, 6}, {{"the amount compared with", 2, 10}}},
            {"BUNJJ62", {7, 8}, {{"the sixties", 1, 9}, {"the denominator", 2, 6}}},
        },
};
const ListRows kListed(kRows);

}  // namespace
}  // namespace sora::test::rows
