// The rows of the division units' captions (support/caption_rows.h).
#include <array>
#include <string>

#include "support/caption_rows.h"
#include "units/division/Jyo32.h"
#include "units/division/Jyo4.h"

namespace sora::test::rows {
namespace {

// JYO32's remainder of 8: a divisor of 9 (ORDER_C(q) of 7) and ORDER_A(q) of 7.
long long kRemainderEight() { return units::jyo32::withRemainder(1, 7, 7).r; }
// JYO4's divisor of caption c from ORDER_A(q), ORDER_B(q) and ORDER_C(q).
std::function<long long()> jyo4Divisor(int caption, int a, int b, int c) {
  return [=] { return units::jyo4::divisorOf(caption, a, b, c); };
}

// JYO32's frames of a typed answer at its steps, by try, upward from the array's bottom rows (the
// quotient's) or over the row of the remainder; and the circles a given-up quotient's frames crossed.
std::vector<Help> jyo32Framed(std::vector<Help> help, std::vector<int> steps) {
  const HelpBox circles{296, 0, 620, 420};
  // The plays miss the remainder (step 2) only at its question's second try, the misses of a
  // question counting together: its other tries are held where drawn.
  for (int step : steps) {
    help.push_back(step == 1 ? picture(At::FirstTry, 11, circles, step) : picture(At::FirstTry, 11, circles, step).mayBeDrawn());
    help.push_back(picture(At::SecondTry, 13, circles, step));
    help.push_back(step == 1 ? picture(At::ThirdTry, 7, circles, step) : picture(At::ThirdTry, 7, circles, step).mayBeDrawn());
  }
  help.push_back(picture(At::GivenUp, 15, {286, 38, 639, 420}, 1));
  return help;
}

// JYO31's answer boxes by try within their box, the echo with its unit, and what a give-up draws.
std::vector<Help> jyo31Boxed(std::vector<Help> help, HelpBox box, const std::string& unit = "") {
  help.push_back(picture(At::FirstTry, 11, box));
  help.push_back(picture(At::SecondTry, 13, box));
  help.push_back(picture(At::ThirdTry, 7, box));
  help.push_back(picture(At::GivenUp, kAnyColor, {296, 33, 639, 420}).mayBeDrawn());
  if (!unit.empty()) {
    help.push_back(drawn(At::EveryTry, "{typed}" + unit, {34, 2}, kTryColor));
    help.push_back(drawn(At::GivenUp, "{right}" + unit, {34, 2}, 2));
  }
  return help;
}

// JYO41's answer pictures of a step, by try: those the plays reach held, the others where drawn.
void jyo41Pictures(std::vector<Help>& help, HelpBox box, int step, std::array<bool, 3> reached) {
  const At tries[] = {At::FirstTry, At::SecondTry, At::ThirdTry};
  const int colors[] = {11, 13, 7};
  for (int i = 0; i < 3; ++i) {
    const Help h = picture(tries[i], colors[i], box, step);
    help.push_back(reached[size_t(i)] ? h : h.mayBeDrawn());
  }
}
std::vector<Help> jyo41Related() {
  std::vector<Help> help = {{At::Screen, "↓の関係は「x○,÷○」"}, {At::Screen, "[Ｘ]は[＊]"}, {At::Screen, "[÷]は[／]"}};
  jyo41Pictures(help, {357, 0, 639, 202}, 1, {true, true, true});
  jyo41Pictures(help, {357, 200, 639, 402}, 2, {false, true, false});
  jyo41Pictures(help, {340, 0, 639, 402}, 3, {false, false, false});
  jyo41Pictures(help, {340, 0, 639, 402}, 4, {false, false, false});
  help.push_back(picture(At::GivenUp, kAnyColor, {336, 33, 639, 402}).mayBeDrawn());
  return help;
}
std::vector<Help> jyo41Bundled() {
  std::vector<Help> help = {{At::Screen, "[Ｘ]は[＊],[÷]は[／]"}, {At::Screen, "まいを１たばに"}, {At::Screen, "一人に何たば？"},
                            {At::Screen, "一人に何まい？"}, drawn(At::EveryTry, "{typed}(たば)", {11, 9}, kTryColor, 3),
                            drawn(At::GivenUp, "{right}(たば)", {11, 9}, 2, 3)};
  jyo41Pictures(help, {336, 332, 639, 340}, 3, {false, false, true});
  jyo41Pictures(help, {336, 49, 639, 327}, 4, {false, false, false});
  help.push_back(picture(At::GivenUp, kAnyColor, {320, 33, 639, 402}).mayBeDrawn());
  return help;
}

// JYO4 captions 1 to 7: the steps panel and the prompt; a place answered echoes its full-width key
// with "番" at (8,7) in the try's colour, a given-up place shows まちがい alone. A wrong digit (steps
// 2 to 4, one a stage) is worked as a right one is: the panel's highlight moves on (its labels in
// colour 1, the step's in 6, on its boxes of 14 and 1), the product and what is left in colour 6
// right of the panel in the stage's two rows (the digit itself above the dividend in colour 6 at
// every try), the stage's line in colour 14 (the bracket's arc again
// in stage 1); then the digit told too large or too small in colour 2 at (30,0) (over stage 1's
// "引けない") and the miss marks in colour 3 at (3,1), a cross a miss from (4,1). The fourth miss of
// a question, the place question's counted, drops it with "ちがいます" at (20,0) instead.
std::vector<Help> jyo4Worked() {
  const std::string digit = "(０|１|２|３|４|５|６|７|８|９)", digits = "(－)?" + digit + "+";
  std::vector<Help> helps = {{At::Screen, "何の位から"},
                             {At::Screen, "数は ?"},
                             drawnMatching(At::EveryTry, digit + "番", {8, 7}, 4, {kTryColor}, 1),
                             drawnMatching(At::EveryTry, " *" + digits + " *", {11, 4}, 29, {6}, 2),
                             drawnMatching(At::EveryTry, " *(" + digits + ")? *", {11, 5}, 29, {6}, 2).mayBeDrawn(),
                             drawn(At::EveryTry, "{typed}は大きい|{typed}は小さい", {31, 0}, 2, 2),
                             drawnMatching(At::EveryTry, "x{1,3} *", {4, 1}, 3, {3}, 2),
                             drawn(At::EveryTry, "[   ]", {3, 1}, 3, 2).mayBeDrawn(),
                             picture(At::EveryTry, 14, {284, 75, 639, 310}, 2),
                             drawn(At::EveryTry, "ちがいます", {20, 0}, 6).mayBeDrawn()};
  const char* labels[] = {" た て る ", "\\(かける×\\)|\\( かける \\)", "\\( ひく －\\)|\\( ひ  く \\)",
                          "\\(おろす＋\\)|\\( おろす \\)"};
  // The panel is drawn again at every try of a digit; every question has a first digit, the others
  // only a quotient of as many digits, which the questions drawn tell.
  for (int step = 2; step <= 4; ++step) {
    const auto reached = [step](const Help& h) { return step == 2 ? h : h.mayBeDrawn(); };
    for (int r = 3; r <= 6; ++r) helps.push_back(reached(drawnMatching(At::EveryTry, labels[r - 3], {1, r}, 10, {1, 6}, step)));
    // The digit stands above the dividend in colour 6 at every try, after the digits set up before it.
    helps.push_back(reached(drawnMatching(At::EveryTry, " *" + digit + "+ *", {12, 1}, 28, {6}, step)));
    helps.push_back(reached(picture(At::EveryTry, 14, {8, 66, 190, 231}, step)));
    helps.push_back(reached(picture(At::EveryTry, 1, {8, 66, 190, 231}, step)));
  }
  for (int step = 3; step <= 4; ++step) {
    const int row = 2 * step + 0;
    helps.push_back(drawnMatching(At::EveryTry, " *" + digits + " *", {11, row}, 29, {6}, step).mayBeDrawn());
    helps.push_back(drawnMatching(At::EveryTry, " *" + digits + " *", {11, row + 1}, 29, {6}, step).mayBeDrawn());
    helps.push_back(drawn(At::EveryTry, "{typed}は大きい|{typed}は小さい", {31, 0}, 2, step).mayBeDrawn());
    helps.push_back(drawnMatching(At::EveryTry, "x{1,3} *", {4, 1}, 3, {3}, step).mayBeDrawn());
    helps.push_back(picture(At::EveryTry, 14, {284, 75, 639, 310}, step).mayBeDrawn());
  }
  return helps;
}

// JYO42 captions 1 and 2: the steps' lines and prompts. The first amount is right anywhere between 2
// and the quotient, so its given-up answer is the quotient (D ÷ d), in colour 2 at its field (7,2)
// and after "答は" in the message area.
std::vector<Help> jyo42Shared() {
  return {{At::Screen, "2より大きく"},
          {At::Screen, "より小さい数"},
          {At::Screen, "のこりは？"},
          {At::Screen, "一人分は？"},
          {At::Screen, "だから"},
          drawnMatching(At::GivenUp, " *[0-9]+", {7, 2}, 2, {2}, 1),
          drawnMatching(At::GivenUp, "答は *[0-9]+ *", {30, 0}, 10, {2}, 1)};
}

// JYO42 captions 3 and 4: the fact's two keys stand in colour 7 at (7,3) and (11,3) at every try, the
// "なおし[←]キー" hint in colour 1 at (1,4) drawn again before them; the bundles are echoed with their
// unit text "(たば)" at (12,5) in the try's colour.
std::vector<Help> jyo42Fact() {
  return {{At::Screen, "の九九は？"},
          {At::Screen, "(たば)÷"},
          {At::Screen, "1たばは"},
          drawnMatching(At::EveryTry, "[0-9:]", {7, 3}, 1, {7}, 1),
          drawnMatching(At::EveryTry, "[0-9:]", {11, 3}, 1, {7}, 1),
          drawn(At::FirstTry, "なおし[←]キー", {1, 4}, 1, 1),
          drawn(At::EveryTry, "なおし[←]キー", {1, 4}, 1, 1).mayBeDrawn(),
          drawnMatching(At::EveryTry, " *[0-9]+\\(たば\\) *", {12, 5}, 8, {kTryColor}, 2)};
}

// JYO44 captions 3 to 7: the written form's labels and prompts. A wrong place moves the cursor's
// frame (colour 15) over the dividend, with "→" in 7 at (7,2) left of it, names the place at (26,1) in
// 5 and the number taken at (0,11) in 7, and draws the taken part on the dividend bar (13, 7) and the
// divisor box for the place under it (14); a wrong first or second digit draws its divisor boxes (14). Every
// full-width field says "下の位から" at (20,0) in the answer's colour: held at every try of the first
// digit, every question's second answer; the later fields stand among the answers where the divisor's
// digits put them.
std::vector<Help> jyo44Written(std::vector<Help> helps) {
  const std::vector<Help> tries = {drawnMatching(At::EveryTry, "(一|十|百|千)の位", {26, 1}, 6, {5}, 1),
                                   drawnMatching(At::EveryTry, " *[0-9]+", {0, 11}, 3, {7}, 1).mayBeDrawn(),
                                   drawn(At::EveryTry, "→", {7, 2}, 7, 1).mayBeDrawn(),
                                   picture(At::EveryTry, 15, {80, 67, 639, 97}, 1),
                                   picture(At::EveryTry, 13, {52, 365, 639, 391}, 1),
                                   picture(At::EveryTry, 7, {52, 365, 639, 391}, 1),
                                   picture(At::EveryTry, 14, {53, 396, 639, 424}, 1),
                                   picture(At::EveryTry, 14, {53, 396, 639, 424}, 2),
                                   // the second digit's boxes, its place among the answers by the steps passed over
                                   picture(At::EveryTry, 14, {53, 396, 639, 424}).mayBeDrawn(),
                                   drawnMatching(At::EveryTry, "下の位から", {20, 0}, 10, {5, 6, 3}, 2),
                                   drawnMatching(At::EveryTry, "下の位から", {20, 0}, 10, {5, 6, 3}).mayBeDrawn()};
  helps.insert(helps.end(), tries.begin(), tries.end());
  return helps;
}
// Captions 3 to 8 type their answers in 5 up to two misses of the question, in 6 up to five, then in 3.
const std::vector<int> kJyo44Typed = {5, 5, 5, 6, 6, 6, 3, 3, 3};

// JYO43 caption 1: the heights of a typed first quotient digit, 0 to 9 blocks, across nine columns.
const HelpBox kTypedHeights{357, 56, 573, 200};

const SubjectRows kRows{
    .waits =
        {
            // JYO31: the deal of caption 1 ends with TIMER0(8), that of caption 2 with TIMER0(9); the
            // filled array of captions 3 to 6 with TIMER0(9); the grid (7, 8) waits for nothing.
            {"JYO31", 1, {{0.8, "÷"}}},
            {"JYO31", captions(2, 6), {{0.9, "÷"}}},
            {"JYO31", {7, 8}, {}},
            // JYO32: the remainder shown, TIMER0(7) (captions 1 and 2); the sum or the written form
            // finished, TIMER0(5) (3 to 6); the list of mental divisions waits for nothing.
            {"JYO32", 1, {{0.7, "あまりは"}}},
            {"JYO32", 2, {{0.7, "(あまりは)"}}},
            {"JYO32", {3, 5}, {{0.5, "合わせて"}}},
            {"JYO32", {4, 6}, {{0.5, ""}}},
            {"JYO32", {7, 8}, {}},
            // JYO4: the prompt cleared, TIMER0(10), and the digit brought down, TIMER0(10), in the
            // stages of the written form; TIMER0(20) after every question (caption 8 after its wait of
            // 0.1 s, nothing drawn between).
            {"JYO4", captions(1, 7), {{1.0, ""}, {2.0, ""}}},
            {"JYO4", 8, {{2.1, "その答えは"}}},
            // JYO41: captions 1 to 6 wait 0.7 s before the second division, 0.8 s before the rule
            // screen, 0.5 s before the step-1 arrow, and 0.5 s at every question's end, which is
            // all that captions 7 and 8 wait.
            {"JYO41", captions(1, 6), {{0.7, "÷"}, {0.8, "÷"}, {0.5, "↓の関係は"}}},
            {"JYO41", {7, 8}, {{0.5, "一人に何まい？"}}},
            // JYO42: the first sharing of captions 1 and 2 ends with a wait of 0.7 s, the second with
            // one of 0.1 s; the bundles of captions 3 and 4 wait 0.5 s before the group boxes and
            // 0.8 s before the bundle boxes; captions 5, 7 and 8 wait 0.3 s before the two boxes and
            // after them, caption 6 0.3 s before its narrow boxes and 0.8 s at each rule screen. A
            // question ends with the conclusion's TIMER0(30) and the loop's TIMER0(30), nothing drawn
            // between them; captions 3 and 4 show no conclusion and wait the loop's alone.
            {"JYO42", {1, 2}, {{0.7, "÷"}, {0.1, "人に分けると"}, {6.0, "だから"}}},
            {"JYO42", {3, 4}, {{0.5, "の九九は？"}, {0.8, "の九九は？"}, {3.0, "÷"}}},
            {"JYO42", 5, {{0.3, "の計算"}, {6.0, "だから"}}},
            {"JYO42", 6, {{0.3, "の計算"}, {0.8, "の計算"}, {6.0, "だから"}}},
            {"JYO42", {7, 8}, {{0.3, "を分けると"}, {6.0, "だから"}}},
            // JYO43: the first step of captions 3 to 8 waits 0.3 s before the frames and 0.3 s after
            // them; a question worked to its end waits out its final demonstration (TIMER0(20) in
            // captions 1, 2, 7 and 8, TIMER0(30) in 4, 5 and 6, 0.5 s in 3) and the loop's 0.1 s
            // after it, nothing drawn between.
            {"JYO43", {1, 2}, {{2.1, "あまり"}}},
            {"JYO43", 3, {{0.3, "を分けると"}, {0.6, "だから"}}},
            {"JYO43", {4, 5}, {{0.3, "たてる"}, {3.1, ""}}},
            {"JYO43", 6, {{0.3, "1たば100"}, {3.1, "÷"}}},
            {"JYO43", {7, 8}, {{0.3, "たてる"}, {2.1, ""}}},
            // JYO44: captions 1 and 2 deal or group a candy every 0.05 s, and after the last (its
            // click) wait TIMER0(15); the bars of 3 to 7 move a unit every d hundredths (5, 3, 2 or
            // 1 by the dividend: up to 90, 300, 600, more), wait TIMER0(3) after the first
            // subtraction, then TIMER0(20) where the quotient has one digit (TIMER0(20) alone where
            // nothing is left), and TIMER0(10) after the second; caption 3 plays its later steps
            // with a click and TIMER0(7) at each, and TIMER0(7) after each answer it shows; caption 8
            // moves its small blocks every 0.05 s and its large bar's columns every 0.01 s, then
            // waits TIMER0(20).
            {"JYO44", 1, {{0.05, "人に分けると"}, {1.55, "人に分けると"}}},
            {"JYO44", 2, {{0.05, "こずつに分けると"}, {1.55, "こずつに分けると"}}},
            {"JYO44", 3, {{0.7, ""}, {0.05, ""}, {0.02, ""}, {0.3, "ひ  く"}, {1.0, "ひ  く"}}},
            {"JYO44", 4, {{0.05, ""}, {2.3, "ひ  く"}, {2.0, "ひ  く"}}},
            {"JYO44", 5, {{0.03, ""}, {0.02, ""}, {2.3, "ひ  く"}}},
            {"JYO44", {6, 7}, {{0.02, ""}, {0.01, ""}, {0.3, "ひ  く"}, {1.0, "ひ  く"}}},
            {"JYO44", 8, {{0.05, ""}, {0.01, ""}, {2.0, "← だから"}}},
        },
    .sounds =
        {
            // JYO31: each counter dealt clicks (a stretch of pi.wav) after the right answer of captions
            // 1 and 2; PIPO0's chime, NG0's buzzer.
            {"JYO31", {1, 2}, {"chime click+"}, {"buzzer"}},
            {"JYO31", captions(3, 8), {"chime"}, {"buzzer"}},
            // JYO32: OK0's chime and NG0's buzzer alone.
            {"JYO32", captions(1, 8), {"chime"}, {"buzzer"}},
            // JYO4: the place answered, OK0's chime; each stage of the written form clicks as it
            // multiplies, draws the line and subtracts, then at the right digit of the last stage
            // chimes, at a wrong one buzzes, and at any other clicks once more as it brings the next
            // digit down (a quotient of one digit in captions 1 and 2 has one stage); caption 8's steps
            // the chime alone.
            {"JYO4", {1, 2}, {"chime", "click click click chime"}, {"buzzer", "click click click buzzer"}},
            {"JYO4", captions(3, 7), {"chime", "click click click click", "click click click chime"}, {"buzzer", "click click click buzzer"}},
            {"JYO4", 8, {"chime"}, {"buzzer"}},
            // JYO41: OK0's chime and NG0's buzzer; in captions 1 to 6 the deal of each division
            // clicks at every pass over the boxes and PI0 clicks after it (after the first division's
            // deal and the wait, at the rule screen after the second's), and once more at the
            // step-1 arrow.
            {"JYO41", captions(1, 6), {"chime click+", "chime click", "chime"}, {"buzzer"}},
            {"JYO41", {7, 8}, {"chime"}, {"buzzer"}},
            // JYO42: OK0's chime and the unit's own marking's BU0 buzzer; the clicks of its pictures:
            // a click at each share box's first counter of a sharing (captions 1 and 2), and the
            // click of the conclusion; each bundle's first counter and the two boxes (3, 4); the
            // pile's two boxes and each half filled (5), the halves shared (5), each pass of the
            // deal and the rule screens (6); the two boxes and each ten moved or shared (7, 8).
            {"JYO42", {1, 2}, {"chime click+", "chime", "chime click"}, {"buzzer"}},
            {"JYO42", {3, 4}, {"chime click+", "chime"}, {"buzzer"}},
            {"JYO42", 5, {"click click click+", "chime", "chime click+"}, {"buzzer"}},
            {"JYO42", 6, {"click", "chime click+", "chime click", "chime"}, {"buzzer"}},
            {"JYO42", 7, {"click click click+", "chime click+", "chime"}, {"buzzer"}},
            {"JYO42", 8, {"click click+", "chime click+", "chime"}, {"buzzer"}},
            // JYO43: OK0's chime and the buzzer of NG0's marking; the clicks of the first step's two
            // waits, of a step's frames or click of its own, and of the moves (a click a group moved:
            // a row dealt, a ten, a hundred, a share's units), the final demonstration's included
            // but caption 3's, which clicks none.
            {"JYO43", {1, 2}, {"chime click", "chime click+"}, {"buzzer"}},
            {"JYO43", 3, {"click click click+", "chime click+", "chime"}, {"buzzer"}},
            {"JYO43", {4, 5, 7, 8}, {"click click", "chime", "chime click+"}, {"buzzer"}},
            {"JYO43", 6, {"click click", "chime click", "chime click+"}, {"buzzer"}},
            // JYO44: OK0's chime and the buzzer of the unit's own marking; the clicks of the deal or
            // the groups (1, 2), of every divisor box filled on the bars (3 to 7), of caption 3's
            // steps played by themselves, each answer shown with the system's beep, and of caption
            // 8's relation marks and of each group framed on its bars.
            {"JYO44", {1, 2}, {"chime click+"}, {"buzzer"}},
            {"JYO44", 3,
             {"chime", "chime click click click beep click beep click+ beep click beep click beep beep click beep click+"},
             {"buzzer"}},
            {"JYO44", captions(4, 7), {"chime", "chime click+"}, {"buzzer"}},
            {"JYO44", 8, {"click", "chime click", "chime", "chime click+"}, {"buzzer"}},
        },
    .help =
        {
            // JYO31: the prompts and hints; captions 1 and 2 write the field's unit behind a try
            // ("こ", "人分"), and every try of 1 to 6 draws its answer box (a picture).
            // A try of captions 1 to 6 draws its answer box upward over the array, in
            // 2 x SYMBOL_COLOR + 1 (11, 13, 7), from (310,410) in 1 and 2, from (296,410) in 3 to 6;
            // 1 and 2 echo it with its unit at (34,2); a give-up takes the boxes away, the array they
            // crossed drawn again, and shows the answer with its unit in colour 2.
            {"JYO31", 1, jyo31Boxed({{At::Screen, "人に分けると一人分は"}}, {310, 0, 639, 410}, "こ")},
            {"JYO31", 2, jyo31Boxed({{At::Screen, "こずつ分けると何人分?"}}, {310, 0, 639, 410}, "人分")},
            {"JYO31", {3, 4}, jyo31Boxed({{At::Screen, " ÷ "}}, {296, 0, 639, 410})},
            {"JYO31", 5, jyo31Boxed({{At::Screen, "(□×"}}, {296, 0, 639, 410})},
            {"JYO31", 6, jyo31Boxed({{At::Screen, "×□＝"}}, {296, 0, 639, 410})},
            {"JYO31", {7, 8}, {{At::Screen, "÷"}}},
            // JYO32: the prompts; the sum of captions 3 and 5 is typed from its lowest place, as its
            // field says at (20,0) in the try's colour at every try, NG0's hint (6, then 2) right after
            // it (caption 5's fourth answer, past the third miss of the plays).
            // Captions 1 and 2 frame a typed quotient's rows of circles, and caption 2 a typed
            // remainder's circles in the row left, in 2 x SYMBOL_COLOR + 1 (11, 13, 7); a given-up
            // quotient takes its frames away, the circles they crossed drawn again.
            {"JYO32", 1, jyo32Framed({{At::Screen, "あまりは"}}, {1})},
            {"JYO32", 2, jyo32Framed({{At::Screen, "(あまりは)"}}, {1, 2})},
            {"JYO32", 3, {{At::Screen, "合わせて"}, drawnMatching(At::EveryTry, "下の位から(大きい|小さい)? *", {20, 0}, 16, {kTryColor, 6, 2}, 3)}},
            {"JYO32", {4, 6}, {}},
            {"JYO32", 5, {{At::Screen, "合わせて"}}},
            {"JYO32", 7, {{At::Screen, "あん算では?"}}},
            {"JYO32", 8, {{At::Screen, "あん算では?"}, {At::Screen, "ばい"}}},
            // JYO4: captions 1 to 7 as jyo4Worked says; caption 8's rule screen, whose wrong tries
            // draw their echo and the kit's words alone.
            {"JYO4", captions(1, 7), jyo4Worked()},
            {"JYO4", 8, {{At::Screen, "［ わり算のきまり ］"}, {At::Screen, "その答えは"}}},
            // JYO41: the rule screen's prompt and the keys of its signs; captions 7 and 8 the keys,
            // the two questions per person, and the bundles per person echoed with their unit text
            // (the plays' third miss falls there). A wrong try draws its answer picture in
            // 2 x SYMBOL_COLOR + 1 (11, 13, 7): in 1 to 6 the level its quotient would fill the first
            // division's boxes to and the second's, and the bars or boxes of a relation (which a typed
            // number, all the plays type, leaves out); in 7 and 8 the ticks under the bundles and the
            // bars across the sheets. A given-up answer takes the pictures of its
            // tries away, drawing again what they covered; caption 7 and 8's shows the answer in place
            // with its unit text.
            {"JYO41", captions(1, 6), jyo41Related()},
            {"JYO41", {7, 8}, jyo41Bundled()},
            // JYO42: the steps' lines and prompts; the bundles of captions 3 and 4 are typed with
            // their unit text "(たば)".
            {"JYO42", {1, 2}, jyo42Shared()},
            {"JYO42", {3, 4}, jyo42Fact()},
            {"JYO42", 5, {{At::Screen, "を2つに分けると"}, {At::Screen, "が2つだから"}, {At::Screen, "だから"}}},
            {"JYO42", 6,
             {{At::Screen, "↓の関係は「x○,÷○」"},
              {At::Screen, "[Ｘ]は[＊]"},
              {At::Screen, "[÷]は[／]"},
              {At::Screen, "わられる数が同じとき"},
              {At::Screen, "わる数の関係は？"},
              {At::Screen, "答えの関係は？"},
              {At::Screen, "答えは？"}}},
            {"JYO42", {7, 8}, {{At::Screen, "を分けると"}, {At::Screen, "で割ると"}, {At::Screen, "合わせると"}, {At::Screen, "だから"}}},
            // JYO43: the written form's step labels (the screen reads ひ　く's full-width blank as
            // two) and the final demonstration's lines; the reasoning screens' lines. Caption 1's
            // first quotient digit draws, at every try, the height its blocks would reach across the
            // column frames, in 2 x SYMBOL_COLOR + 1 (11, 13, 7), gone again with the frames it crossed
            // redrawn once the question is given up; caption 4's draws at every try the line in colour
            // 12 from under the blocks toward the tens the quotient's first digit takes.
            {"JYO43", 1, {{At::Screen, "たてる"}, {At::Screen, "かける"}, {At::Screen, "ひ  く"}, {At::Screen, "だから"},
                          picture(At::FirstTry, 11, kTypedHeights, 1), picture(At::SecondTry, 13, kTypedHeights, 1),
                          picture(At::ThirdTry, 7, kTypedHeights, 1), picture(At::GivenUp, 14, {359, 41, 573, 201}, 1)}},
            {"JYO43", 2, {{At::Screen, "たてる"}, {At::Screen, "かける"}, {At::Screen, "ひ  く"}, {At::Screen, "だから"}}},
            {"JYO43", 3, {{At::Screen, "を分けると"}, {At::Screen, "で割ると"}, {At::Screen, "合わせると"}, {At::Screen, "だから"}}},
            {"JYO43", 4, {{At::Screen, "たてる"}, {At::Screen, "かける"}, {At::Screen, "ひ  く"}, {At::Screen, "おろす"},
                          picture(At::EveryTry, 12, {40, 420, 256, 479}, 1)}},
            {"JYO43", {5, 7, 8}, {{At::Screen, "たてる"}, {At::Screen, "かける"}, {At::Screen, "ひ  く"}, {At::Screen, "おろす"}}},
            {"JYO43", 6, {{At::Screen, "1たば100"}, {At::Screen, "1たば10"}, {At::Screen, "合わせると"}}},
            // JYO44: the questions of captions 1 and 2; the place chooser's prompt, the place it
            // names (a first try names it whole, a second its first character) and the written form's
            // labels, prompts and the full-width field's "下の位から" at every try of the first digit
            // (3 to 7); caption 8's rule screen and its conclusion.
            {"JYO44", 1, {{At::Screen, "人に分けると1人分は?"}, picture(At::EveryTry, 14, {53, 396, 639, 424}, 1)}},
            {"JYO44", 2, {{At::Screen, "こずつに分けると何人分?"}, picture(At::EveryTry, 14, {53, 396, 639, 424}, 1)}},
            {"JYO44", {3, 6, 7},
             jyo44Written({{At::Screen, "何の位から"}, {At::Screen, "たてる"}, {At::Screen, "かける"}, {At::Screen, "上の位から"},
              {At::Screen, "<だから>"}, {At::Screen, "ひ  く"}, {At::Screen, "おろす"}}), kJyo44Typed},
            {"JYO44", {4, 5},
             jyo44Written({{At::Screen, "何の位から"}, {At::Screen, "たてる"}, {At::Screen, "かける"}, {At::Screen, "上の位から"},
              {At::Screen, "<だから>"}, {At::Screen, "ひ  く"}}), kJyo44Typed},
            {"JYO44", 8, {{At::Screen, "↓の関係は「x○,÷○」"}, {At::Screen, "[Ｘ]は[＊],[÷]は[／]"}, {At::Screen, "← だから"}}, kJyo44Typed},
        },
    .ranges =
        {
            // JYO31: the number each (R(q) MOD 8) + 2 and the persons (P(q) MOD 7 or 8) + 2; the factor
            // given (R(q) MOD 8) + 2 and the one asked (P(q) MOD 8) + 2; the grid's divisor and quotient,
            // elements of P and R.
            {"JYO31", 1, {{"the number each", 2, 9}, {"the persons", 2, 8}}},
            {"JYO31", 2, {{"the number each", 2, 9}, {"the persons", 2, 9}}},
            {"JYO31", captions(3, 6), {{"the factor given", 2, 9}, {"the factor asked", 2, 9}}},
            {"JYO31", {7, 8}, {{"the divisor", 1, 9}, {"the quotient", 1, 9}}},
            // JYO32: the divisor (R(q) MOD 8) + 2 or (ORDER_B(q + 1) MOD 8) + 2; the quotient (P(q) MOD
            // 8) + 2, INT(RND x 89) + 11 or INT(RND x 889) + 111 (a ones digit 0 made 1); the remainder
            // (ORDER_A(q) MOD (d - 1)) + 1, whose 8 wants d of 9 (ORDER_C(q) of 7) and ORDER_A(q) of 7,
            // which RND0's orders, one shuffle applied three times, give only where q and ORDER_B(q)
            // are 7.
            {"JYO32", 1,
             {{"the divisor", 2, 9},
              {"the quotient", 2, 9},
              {"the remainder", 1, 8, 1, "8 only at question 7 (level 4) of a run whose ORDER_B(7) is 7", {}, kRemainderEight}}},
            {"JYO32", 2,
             {{"the divisor", 2, 9},
              {"the quotient", 2, 9},
              {"the remainder", 1, 8, 1, "8 only at question 7 of a run whose ORDER_B(7) is 7, past the caption's six questions", {},
               kRemainderEight}}},
            {"JYO32", {3, 4}, {{"the divisor", 2, 9}, {"the quotient", 11, 99}}},
            {"JYO32",
             5,
             {{"the divisor", 2, 9},
              {"the quotient", 111, 999, 1, "each end one draw in 889", [] { return units::jyo32::byPlace(5, 1, 0).k; },
               [] { return units::jyo32::byPlace(5, 1, kLastDraw).k; }}}},
            {"JYO32",
             6,
             {{"the divisor", 2, 9},
              {"the quotient", 111, 999, 1, "each end one draw in 889", [] { return units::jyo32::byPlace(6, 1, 0).k; },
               [] { return units::jyo32::byPlace(6, 1, kLastDraw).k; }}}},
            {"JYO32", {7, 8}, {{"the divisor", 2, 9}}},
            // JYO4: the divisor ORDER_B(q) x ORDER_C(q), 10 more where below 10 (caption 7: (ORDER_B(q)
            // x ORDER_C(q) x ORDER_A(q) x 99) MOD 1000, 8 to 990); the dividend's first digit, of a shuffle of
            // the digits 0 to 8 with a first 0 made 9; caption 8's divisor ORDER_C(q), its power of ten
            // (ORDER_A(q) MOD 4) + 1 and its quotient ORDER_B(q) (doubled where 1) or (ORDER_B(q) MOD 8)
            // + 2.
            {"JYO4",
             1,
             {{"the divisor", 10, 81, 1, "81 only where ORDER_B(q) and ORDER_C(q) are both 9", {}, jyo4Divisor(1, 1, 9, 9)},
              {"the first digit", 1, 9}}},
            {"JYO4",
             2,
             {{"the divisor", 10, 81, 1, "81 only where ORDER_B(q) and ORDER_C(q) are both 9", {}, jyo4Divisor(2, 1, 9, 9)},
              {"the first digit", 1, 9}}},
            {"JYO4",
             3,
             {{"the divisor", 10, 81, 1, "81 only where ORDER_B(q) and ORDER_C(q) are both 9", {}, jyo4Divisor(3, 1, 9, 9)},
              {"the first digit", 1, 9}}},
            {"JYO4",
             4,
             {{"the divisor", 10, 81, 1, "81 only where ORDER_B(q) and ORDER_C(q) are both 9", {}, jyo4Divisor(4, 1, 9, 9)},
              {"the first digit", 1, 9}}},
            {"JYO4",
             5,
             {{"the divisor", 10, 81, 1, "10 only where ORDER_B(q) x ORDER_C(q) is 10, 81 where both are 9", jyo4Divisor(5, 1, 2, 5),
               jyo4Divisor(5, 1, 9, 9)},
              {"the first digit", 1, 9}}},
            {"JYO4",
             6,
             {{"the divisor", 10, 81, 1, "81 only where ORDER_B(q) and ORDER_C(q) are both 9", {}, jyo4Divisor(6, 1, 9, 9)},
              {"the first digit", 1, 9}}},
            {"JYO4",
             7,
             {{"the divisor", 8, 990, 1, "99 times a product of three orders MOD 1000, its most of a product of 10", {},
               jyo4Divisor(7, 1, 2, 5)},
              {"the first digit", 1, 9}}},
            {"JYO4", 8, {{"the divisor", 1, 9}, {"the power of ten", 1, 4}, {"the quotient", 2, 9}}},
            // JYO41: the record of the family's pool, order(q) of a permutation of 1..N drawn from
            // the whole range at every place (N = 12, 14 or 11).
            {"JYO41", {1, 2}, {{"the record", 1, 12}}},
            {"JYO41", captions(3, 6), {{"the record", 1, 14}}},
            {"JYO41", {7, 8}, {{"the record", 1, 11}}},
            // JYO42: the row of its list, order(q) of a permutation of the rows a caption reads (12, 6
            // or 10).
            {"JYO42", captions(1, 4), {{"the row", 1, 12}}},
            {"JYO42", {5, 6}, {{"the row", 1, 6}}},
            {"JYO42", {7, 8}, {{"the row", 1, 10}}},
            // JYO43: the divisor INT(RND x 8) + 2 (INT(RND x 7) + 2 in captions 7 and 8), the quotient
            // of each family's draw, the remainder 1 + (order(q) MOD (d - 1)); the rows of lists B
            // and A that the question order reaches (10, 20).
            {"JYO43", {1, 2}, {{"the divisor", 2, 9}, {"the quotient", 2, 9}, {"the remainder", 1, 8}}},
            {"JYO43", 3, {{"the row", 1, 10}}},
            {"JYO43", 4, {{"the divisor", 2, 9}, {"the quotient", 10, 48}}},
            {"JYO43", 5, {{"the divisor", 2, 9}, {"the quotient", 10, 48}, {"the remainder", 1, 8}}},
            {"JYO43", 6, {{"the row", 1, 20}}},
            {"JYO43", 7, {{"the divisor", 2, 8}, {"the quotient", 102, 497}}},
            {"JYO43", 8, {{"the divisor", 2, 8}, {"the quotient", 102, 497}, {"the remainder", 1, 7}}},
            // JYO44: the row of the caption's list, order(q) of a permutation of its rows (caption 3's
            // list by level: 15 rows, 45 at level 4).
            {"JYO44", {1, 7}, {{"the row", 1, 16}}},
            {"JYO44", {2, 8}, {{"the row", 1, 15}}},
            {"JYO44", 3, {{"the row", 1, 45}}},
            {"JYO44", 4, {{"the row", 1, 19}}},
            {"JYO44", 5, {{"the row", 1, 18}}},
            {"JYO44", 6, {{"the row", 1, 22}}},
        },
};
const ListRows kListed(kRows);

}  // namespace
}  // namespace sora::test::rows
