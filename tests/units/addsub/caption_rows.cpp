// The rows of the addsub units' captions (support/caption_rows.h).
#include "support/caption_rows.h"

namespace sora::test::rows {
namespace {

// The echo of a try at KA12, level 1, by its kind: as many marks as the try's value (a value above
// 16 taken as 16), a second try of the partner in ten numbering its dots 1, 2, ...
const Help kDots{At::FirstTry, "{●}"};
const Help kDotsAgain{At::SecondTry, "{●}"};
const Help kMixed{At::FirstTry, "◇|{↑}|{●}"};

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
        },
    // KA12: the number whose partner in ten is asked, (ORDER_A MOD (m - 1)) + 1 + k, and the first
    // addend of a sum up to ten, (ORDER_A MOD m) + k, from 5..8 and 4..8 at level 1 down to 2..8 and
    // 1..8 at level 4; the addends that make ten, (ORDER MOD 3) + 7 and + 4; the pairs of fives, the
    // ways mixed and the race are drawn from the pairs and ways of captions 3 to 5, a list each.
    .ranges =
        {
            {"KA12", 1, {{"the number", 2, 8}}},
            {"KA12", 2, {{"the first addend", 1, 8}}},
            {"KA12", 3, {{"the first addend", 7, 9}, {"the second addend", 4, 6}}},
            {"KA12", 4, {{"the first addend", 4, 6}, {"the second addend", 7, 9}}},
            {"KA12", 5, {}},
            {"KA12", 6, {}},
            {"KA12", 7, {}},
            {"KA12", 8, {}},
        },
};
const ListRows kListed(kRows);

}  // namespace
}  // namespace sora::test::rows
