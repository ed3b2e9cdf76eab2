// The rows of the addsub units' captions (support/caption_rows.h).
#include "support/caption_rows.h"

namespace sora::test::rows {
namespace {

// The echo of a try at KA12, level 1, by its kind: as many marks as the try's value (a value above
// 16 taken as 16), a second try of the partner in ten numbering its dots 1, 2, ...
const Help kDots{At::FirstTry, "{●}"};
const Help kDotsAgain{At::SecondTry, "{●}"};
const Help kMixed{At::FirstTry, "◇|{↑}|{●}"};
const Help kTriangles{At::FirstTry, "{▲*}"};
const Help kTrianglesAgain{At::SecondTry, "{▲*}"};

const SubjectRows kRows{
    // KA12 pauses 0.4 s at the end of a run; the partner in ten shows its number after 0.3 s; the
    // echo of the ones past ten (or left of it) waits 0.1 s.
    .waits =
        {
            {"KA12", 1, {{0.3, "１０は"}, {0.4, "と"}}},
            {"KA12", 2, {{0.4, "="}}},
            {"KA12", 3, {{0.1, "かりて"}, {0.4, "こたえは"}}},
            {"KA12", 4, {{0.1, "かりて"}, {0.4, "こたえは"}}},
            {"KA12", 5, {{0.4, "こたえは"}}},
            {"KA12", 6, {{0.1, "かりて"}, {0.4, "こたえは"}}},
            {"KA12", 7, {{0.1, "かりて"}, {0.4, "こたえは"}}},
            {"KA12", 8, {{0.1, "かりて"}, {0.4, "こたえは"}}},
            // KA11: a right answer, 0.2 s and TIMER0(3) as one pause, 0.3 s more after the last
            // question; the objects of a plain question (captions 5 to 8) drawn after its first try,
            // 0.4 s; on the race track (7, 8) no pause between questions but TIMER0(3) and 0.3 s at
            // the end.
            {"KA11", 1, {{0.5, ""}, {0.8, ""}}},
            {"KA11", 2, {{0.5, ""}, {0.8, ""}}},
            {"KA11", 3, {{0.5, ""}, {0.8, ""}}},
            {"KA11", 4, {{0.5, ""}, {0.8, ""}}},
            {"KA11", 5, {{0.4, "＋"}, {0.5, ""}, {0.8, ""}}},
            {"KA11", 6, {{0.4, "＋"}, {0.5, ""}, {0.8, ""}}},
            {"KA11", 7, {{0.4, "＋"}, {0.6, ""}}},
            {"KA11", 8, {{0.4, "＋"}, {0.6, ""}}},
            // GEN11: a right answer, 0.2 s and 0.3 s, 0.3 s more at the end (on the race track only
            // the 0.3 s and the end's); the story of caption 2 held by TIMER0(5), of caption 3 by
            // TIMER0(2) and 0.05 s after each object taken away; the objects of a plain question, 0.1 s.
            {"GEN11", 1, {{0.5, ""}, {0.8, ""}}},
            {"GEN11", 2, {{0.5, ""}, {0.8, ""}}},
            {"GEN11", 3, {{0.2, ""}, {0.05, ""}, {0.5, ""}, {0.8, ""}}},
            {"GEN11", 4, {{0.5, ""}, {0.8, ""}}},
            {"GEN11", 5, {{0.1, ""}, {0.5, ""}, {0.8, ""}}},
            {"GEN11", 6, {{0.1, ""}, {0.5, ""}, {0.8, ""}}},
            {"GEN11", 7, {{0.1, ""}, {0.3, ""}, {0.6, ""}}},
            {"GEN11", 8, {{0.1, ""}, {0.3, ""}, {0.6, ""}}},
            // GEN12: after every question 0.3 s and 0.1 s with nothing drawn between.
            {"GEN12", 1, {{0.4, ""}}},
            {"GEN12", 2, {{0.4, ""}}},
            {"GEN12", 3, {{0.4, ""}}},
            {"GEN12", 4, {{0.4, ""}}},
            {"GEN12", 5, {{0.4, ""}}},
            {"GEN12", 6, {{0.4, ""}}},
            {"GEN12", 7, {{0.4, ""}}},
            {"GEN12", 8, {{0.4, ""}}},
            // KA22: a plain wait of 0.3 s after each question of captions 1 to 6; the grid of the
            // challenge (7, 8) has no pause between questions.
            {"KA22", 1, {{0.3, ""}}},
            {"KA22", 2, {{0.3, ""}}},
            {"KA22", 3, {{0.3, ""}}},
            {"KA22", 4, {{0.3, ""}}},
            {"KA22", 5, {{0.3, ""}}},
            {"KA22", 6, {{0.3, ""}}},
            {"KA22", 7, {}},
            {"KA22", 8, {}},
            // GEN22: 0.3 s after each question of captions 1 to 7; the challenge (8) none.
            {"GEN22", 1, {{0.3, ""}}},
            {"GEN22", 2, {{0.3, ""}}},
            {"GEN22", 3, {{0.3, ""}}},
            {"GEN22", 4, {{0.3, ""}}},
            {"GEN22", 5, {{0.3, ""}}},
            {"GEN22", 6, {{0.3, ""}}},
            {"GEN22", 7, {{0.3, ""}}},
            {"GEN22", 8, {}},
            // KAGEN3: 0.1 s after the last right answer of a question; the bars of a subtraction
            // (caption 7) held by TIMER0(2) after each try's outline.
            {"KAGEN3", 1, {{0.1, ""}}},
            {"KAGEN3", 2, {{0.1, ""}}},
            {"KAGEN3", 3, {{0.1, ""}}},
            {"KAGEN3", 4, {{0.1, ""}}},
            {"KAGEN3", 5, {{0.1, ""}}},
            {"KAGEN3", 6, {{0.1, ""}}},
            {"KAGEN3", 7, {{0.2, ""}, {0.1, ""}}},
            {"KAGEN3", 8, {{0.1, ""}}},
        },
    // The chime of every right step; the buzzer of a wrong one (the kit's NG0).
    .sounds =
        {
            {"KA12", 1, {"chime"}, {"buzzer"}},
            {"KA12", 2, {"chime"}, {"buzzer"}},
            {"KA12", 3, {"chime"}, {"buzzer"}},
            {"KA12", 4, {"chime"}, {"buzzer"}},
            {"KA12", 5, {"chime"}, {"buzzer"}},
            {"KA12", 6, {"chime"}, {"buzzer"}},
            {"KA12", 7, {"chime"}, {"buzzer"}},
            {"KA12", 8, {"chime"}, {"buzzer"}},
            // KA11: the chime and the buzzer alone (no sound in its stories).
            {"KA11", 1, {"chime"}, {"buzzer"}},
            {"KA11", 2, {"chime"}, {"buzzer"}},
            {"KA11", 3, {"chime"}, {"buzzer"}},
            {"KA11", 4, {"chime"}, {"buzzer"}},
            {"KA11", 5, {"chime"}, {"buzzer"}},
            {"KA11", 6, {"chime"}, {"buzzer"}},
            {"KA11", 7, {"chime"}, {"buzzer"}},
            {"KA11", 8, {"chime"}, {"buzzer"}},
            // GEN11: the story of caption 1 beeps as the objects are struck out, that of caption 2
            // clicks once, that of caption 3 once for each object taken away, as the question is drawn.
            {"GEN11", 1, {"beep", "chime beep", "chime"}, {"buzzer"}},
            {"GEN11", 2, {"click", "chime click", "chime"}, {"buzzer"}},
            {"GEN11", 3, {"click+", "chime click+", "chime"}, {"buzzer"}},
            {"GEN11", 4, {"chime"}, {"buzzer"}},
            {"GEN11", 5, {"chime"}, {"buzzer"}},
            {"GEN11", 6, {"chime"}, {"buzzer"}},
            {"GEN11", 7, {"chime"}, {"buzzer"}},
            {"GEN11", 8, {"chime"}, {"buzzer"}},
            // GEN12: OK0's chime for each right step.
            {"GEN12", 1, {"chime"}, {"buzzer"}},
            {"GEN12", 2, {"chime"}, {"buzzer"}},
            {"GEN12", 3, {"chime"}, {"buzzer"}},
            {"GEN12", 4, {"chime"}, {"buzzer"}},
            {"GEN12", 5, {"chime"}, {"buzzer"}},
            {"GEN12", 6, {"chime"}, {"buzzer"}},
            {"GEN12", 7, {"chime"}, {"buzzer"}},
            {"GEN12", 8, {"chime"}, {"buzzer"}},
            // KA22, GEN22, KAGEN3: the chime of every right digit or answer, the buzzer of a wrong one.
            {"KA22", 1, {"chime"}, {"buzzer"}},
            {"KA22", 2, {"chime"}, {"buzzer"}},
            {"KA22", 3, {"chime"}, {"buzzer"}},
            {"KA22", 4, {"chime"}, {"buzzer"}},
            {"KA22", 5, {"chime"}, {"buzzer"}},
            {"KA22", 6, {"chime"}, {"buzzer"}},
            {"KA22", 7, {"chime"}, {"buzzer"}},
            {"KA22", 8, {"chime"}, {"buzzer"}},
            {"GEN22", 1, {"chime"}, {"buzzer"}},
            {"GEN22", 2, {"chime"}, {"buzzer"}},
            {"GEN22", 3, {"chime"}, {"buzzer"}},
            {"GEN22", 4, {"chime"}, {"buzzer"}},
            {"GEN22", 5, {"chime"}, {"buzzer"}},
            {"GEN22", 6, {"chime"}, {"buzzer"}},
            {"GEN22", 7, {"chime"}, {"buzzer"}},
            {"GEN22", 8, {"chime"}, {"buzzer"}},
            {"KAGEN3", 1, {"chime"}, {"buzzer"}},
            {"KAGEN3", 2, {"chime"}, {"buzzer"}},
            {"KAGEN3", 3, {"chime"}, {"buzzer"}},
            {"KAGEN3", 4, {"chime"}, {"buzzer"}},
            {"KAGEN3", 5, {"chime"}, {"buzzer"}},
            {"KAGEN3", 6, {"chime"}, {"buzzer"}},
            {"KAGEN3", 7, {"chime"}, {"buzzer"}},
            {"KAGEN3", 8, {"chime"}, {"buzzer"}},
        },
    // Each step's echo of the try, by the kind its caption gives that step.
    .help =
        {
            // Echo kind 2: the dots continue the row of squares; numbered on the second try.
            {"KA12", 1, {kDots, kDotsAgain, {At::SecondTry, "{1..typed}"}}},
            // Echo kind 3: the dots of the sum, its value under the last.
            {"KA12", 2, {kDots, kDotsAgain}},
            // Echo kinds 4 (the ten filled, "◇"), 5 (the ones past ten, "↑"), 11 (the sum's dots).
            {"KA12", 3, {{At::FirstTry, "◇", 1}, {At::FirstTry, "{↑}", 2}, {At::FirstTry, "{●}", 3}}},
            // Echo kinds 6, 7 and 12: the same, counted from the right.
            {"KA12", 4, {{At::FirstTry, "◇", 1}, {At::FirstTry, "{↑}", 2}, {At::FirstTry, "{●}", 3}}},
            // Echo kinds 8 and 9 (five "◇", then the try's "↑" beyond them), 11; a step whose addend is
            // five is skipped, so the steps are told by what they draw.
            {"KA12", 5, {{At::FirstTry, "◇◇◇◇◇{↑}|{●}"}}},
            // The three ways mixed: each step's echo of its way.
            {"KA12", 6, {kMixed}},
            {"KA12", 7, {kMixed}},
            {"KA12", 8, {kMixed}},
            // KA11 and GEN11: a "▲" for each of the try's value under the objects (at most 12), and at a
            // second try, but in captions 6 and 8, the number row under them; GEN11's caption 4 numbers
            // its marks in full width over them.
            {"KA11", 1, {kTriangles, kTrianglesAgain, {At::SecondTry, "１ ２ ３ ４ ５ ６ ７ ８ ９ 10"}}},
            {"KA11", 2, {kTriangles, kTrianglesAgain, {At::SecondTry, "１ ２ ３ ４ ５ ６ ７ ８ ９ 10"}}},
            {"KA11", 3, {kTriangles, kTrianglesAgain, {At::SecondTry, "１ ２ ３ ４ ５ ６ ７ ８ ９ 10"}}},
            {"KA11", 4, {kTriangles, kTrianglesAgain, {At::SecondTry, "１ ２ ３ ４ ５ ６ ７ ８ ９ 10"}}},
            {"KA11", 5, {kTriangles, kTrianglesAgain, {At::SecondTry, "１ ２ ３ ４ ５ ６ ７ ８ ９ 10"}}},
            {"KA11", 6, {kTriangles, kTrianglesAgain}},
            {"KA11", 7, {kTriangles, kTrianglesAgain, {At::SecondTry, "１ ２ ３ ４ ５ ６ ７ ８ ９ 10"}}},
            {"KA11", 8, {kTriangles, kTrianglesAgain}},
            {"GEN11", 1, {kTriangles, kTrianglesAgain, {At::SecondTry, "１ ２ ３ ４ ５ ６ ７ ８ ９ 10"}}},
            {"GEN11", 2, {kTriangles, kTrianglesAgain, {At::SecondTry, "１ ２ ３ ４ ５ ６ ７ ８ ９ 10"}}},
            {"GEN11", 3, {kTriangles, kTrianglesAgain, {At::SecondTry, "１ ２ ３ ４ ５ ６ ７ ８ ９ 10"}}},
            {"GEN11", 4, {kTriangles, {At::FirstTry, "{１..typed}"}}},
            {"GEN11", 5, {kTriangles, kTrianglesAgain, {At::SecondTry, "１ ２ ３ ４ ５ ６ ７ ８ ９ 10"}}},
            {"GEN11", 6, {kTriangles, kTrianglesAgain}},
            {"GEN11", 7, {kTriangles, kTrianglesAgain, {At::SecondTry, "１ ２ ３ ４ ５ ６ ７ ８ ９ 10"}}},
            {"GEN11", 8, {kTriangles, kTrianglesAgain}},
        },
    // KA12: the number whose partner in ten is asked, (ORDER_A MOD (m - 1)) + 1 + k, and the first
    // addend of a sum up to ten, (ORDER_A MOD m) + k, from 5..8 and 4..8 at level 1 down to 2..8 and
    // 1..8 at level 4; the addends that make ten, (ORDER MOD 3) + 7 and + 4; the pairs of fives from
    // their list; the ways mixed (and on the race track) each addend within the three ways' together.
    // GEN12: the ones of a teen, (ORDER_A MOD m) + k, 4..8 at level 1 down to 1..8; the number taken
    // from ten, 1 + (ORDER_A MOD 9); the difference and the subtrahend of the way from ten,
    // (ORDER_A MOD 4) + 6 and INT(r x 4) + 5, and of the way in two parts, (ORDER_A MOD 3) + 7 and
    // INT(r x 3) + 4; the ways mixed within the ways' together (caption 6 with the number from ten).
    .ranges =
        {
            {"KA12", 1, {{"the number", 2, 8}}},
            {"KA12", 2, {{"the first addend", 1, 8}}},
            {"KA12", 3, {{"the first addend", 7, 9}, {"the second addend", 4, 6}}},
            {"KA12", 4, {{"the first addend", 4, 6}, {"the second addend", 7, 9}}},
            {"KA12", 5, {{"the first addend", 5, 7}, {"the second addend", 5, 7}}},
            {"KA12", 6, {{"the first addend", 4, 9}, {"the second addend", 4, 9}}},
            {"KA12", 7, {{"the first addend", 4, 9}, {"the second addend", 4, 9}}},
            {"KA12", 8, {{"the first addend", 4, 9}, {"the second addend", 4, 9}}},
            {"GEN12", 1, {{"the ones", 1, 8}}},
            {"GEN12", 2, {{"the number taken from ten", 1, 9}}},
            {"GEN12", 3, {{"the difference", 6, 9}, {"the subtrahend", 5, 8}}},
            {"GEN12", 4, {{"the difference", 7, 9}, {"the subtrahend", 4, 6}}},
            {"GEN12", 5, {{"the difference", 7, 9}, {"the subtrahend", 4, 6}}},
            {"GEN12", 6, {{"the number taken from ten", 1, 9}, {"the difference", 6, 9}, {"the subtrahend", 4, 8}}},
            {"GEN12", 7, {{"the difference", 6, 9}, {"the subtrahend", 4, 8}}},
            {"GEN12", 8, {{"the difference", 6, 9}, {"the subtrahend", 4, 8}}},
            // KA11 and GEN11: the total (the sum, the minuend) from the base of the level (2, 3, 5, 7)
            // over four draws of order in the picture stories, 5 to 8 in caption 5, 7 to 10 in the
            // rest; the parts are at least one, no range of their own.
            {"KA11", 1, {{"the total", 2, 10}}},
            {"KA11", 2, {{"the total", 2, 10}}},
            {"KA11", 3, {{"the total", 2, 10}}},
            {"KA11", 4, {{"the total", 2, 10}}},
            {"KA11", 5, {{"the total", 5, 8}}},
            {"KA11", 6, {{"the total", 7, 10}}},
            {"KA11", 7, {{"the total", 7, 10}}},
            {"KA11", 8, {{"the total", 7, 10}}},
            {"GEN11", 1, {{"the total", 2, 10}}},
            {"GEN11", 2, {{"the total", 2, 10}}},
            {"GEN11", 3, {{"the total", 2, 10}}},
            {"GEN11", 4, {{"the total", 2, 10}}},
            {"GEN11", 5, {{"the total", 5, 8}}},
            {"GEN11", 6, {{"the total", 7, 10}}},
            {"GEN11", 7, {{"the total", 7, 10}}},
            {"GEN11", 8, {{"the total", 7, 10}}},
        },
};
const ListRows kListed(kRows);

}  // namespace
}  // namespace sora::test::rows
