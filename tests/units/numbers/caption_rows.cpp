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
        },
};
const ListRows kListed(kRows);

}  // namespace
}  // namespace sora::test::rows
