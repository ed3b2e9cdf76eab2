// The rows of the numbers units' captions (support/caption_rows.h).
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "runtime/rng.h"
#include "runtime/text.h"
#include "support/caption_rows.h"
#include "units/numbers/Su100.h"
#include "units/numbers/Su1000.h"
#include "units/numbers/Su10000.h"
#include "units/numbers/place_value_common.h"

namespace sora::test::rows {
namespace {

const char* const kEachEnd = "each end one draw in hundreds or thousands";
// The numbers to 1000 (Top 1000) and to 10000 (Top 10000): their design and draws.
template <int Top>
const units::numbers::PlaceValueDesign& designOf() {
  if constexpr (Top == 1000) return units::su1000::kDesign;
  else return units::su10000::kDesign;
}
template <int Top>
int placeNumberOf(rt::Rng& r) {
  if constexpr (Top == 1000) return units::su1000::drawPlaceNumber(r);
  else return units::su10000::drawPlaceNumber(r);
}
template <int Top>
Span placeNumber(long long lo, long long hi) {
  return {"the number", lo, hi, 1, "each end one draw in thousands", leastOverSeeds([](rt::Rng& r) { return placeNumberOf<Top>(r); }),
          mostOverSeeds([](rt::Rng& r) { return placeNumberOf<Top>(r); })};
}
// The least of the three numbers (k 0), the middle less the least (1), the largest less the middle (2).
template <int Top>
std::function<long long()> threeOf(bool most, int k) {
  const auto value = [k](rt::Rng& r) {
    const units::numbers::ThreeLook& look = designOf<Top>().three;
    const units::numbers::ThreeNumbers three = units::numbers::drawThree(r, look.base, look.spread, look.gap);
    return k == 0 ? three.sorted[0] : three.sorted[size_t(k)] - three.sorted[size_t(k - 1)];
  };
  return most ? mostOverSeeds(value) : leastOverSeeds(value);
}
// The fine value of the number line (level 2), in the unit of its small ticks; where the draws reach
// its low end (caption 8's), only its high end held at the question function.
template <int Top>
Span fineValue(int caption, bool bothEnds) {
  const auto value = [caption](rt::Rng& r) {
    const int unit = designOf<Top>().line.unit;
    return units::numbers::drawLineQuestion(r, caption, 2, unit).value / unit;
  };
  return {"the fine value", 100, 899, 1, "each end one draw in 800", bothEnds ? leastOverSeeds(value) : std::function<long long()>{},
          mostOverSeeds(value)};
}
// SU10000's first member of a sequence in tens.
Span firstMember(int caption) {
  const auto value = [caption](rt::Rng& r) { return units::su10000::drawSequence(r, caption, 1, 1, 2).start / 10; };
  return {"the first member in tens", 300, 749, 1, "each end one draw in 450", leastOverSeeds(value), mostOverSeeds(value)};
}

// SU10 and SU7: the strip of numbers under the pictures.
constexpr const char* kStrip = "１ ２ ３ ４ ５ ６ ７ ８ ９ 10";
// A try marked on the strip: its "▲" under the number typed (row 8, column 2 + 3 x typed; none above
// 10), in colour 4 at the first try and 6 after (the strip written again in 6 leaves its colour), and
// from the second try the strip written again, which the captions that hide it (4, 6 to 8) then show;
// a key counter's try (6 to 8) begins with "_" at its input cell in the try's colour; caption 5
// counts the presses, " n かい" from (29,2), and a give-up shows the answer so in colour 2.
const Help kStripMark = drawn(At::EveryTry, "▲", {kFollowsQuestion, 8}, kByTry).byTries({4, 6, 6}).forTyped(-1e300, 10);
const Help kStripAgain = drawn(At::SecondTry, kStrip, {5, 6}, 6).forTyped(-1e300, 10);
const std::vector<Help> kPressCount = {drawn(At::EveryTry, "{typed} かい", {30, 2}, kTryColor),
                                       drawn(At::GivenUp, "{right} かい", {30, 2}, 2)};
Help counterAt(int col) { return drawn(At::EveryTry, "_", {col, 2}, kTryColor); }
// IKUTU1's figure captions at level 1: every move of the divider to k writes its marks "▼" over and
// "▲" under the gap after picture k (columns 3k + 4 of rows 6 and 9, where the cells of the marks
// before it were cleared), and the live sentence's counts "##" of k at (12,4) and of a - k at
// (17,4), a the whole that the question's sentence on row 2 begins with, all in the colour the try
// is typed in; the give-up moves it so to the answer in colour 2. Each try's answer mark is a dotted
// line down the gap in the picture row, 11, 13, 7 by the question's misses.
long long wholeShown(const std::vector<std::string>& shown) {
  const std::string row = rt::toHalfWidth(shown.at(2));
  const size_t at = row.find_first_of("0123456789");
  return at == std::string::npos ? -1 : std::stoll(row.substr(at));
}
std::string inTwoCells(long long n) { return (n >= 0 && n < 10 ? " " : "") + std::to_string(n); }
Help atDivider(At at, int color, HelpCell cell, const char* name,
               std::function<std::string(const std::vector<std::string>& shown, long long k)> text) {
  const bool givenUp = at == At::GivenUp;
  return drawn(at, name, cell, color).fromQuestion([givenUp, text](const std::vector<std::string>& shown, const std::string& typed,
                                                                     const std::string& right) {
    return text(shown, std::llround(rt::val(givenUp ? right : typed)));
  });
}
std::vector<Help> dividerMoved(At at, int color) {
  return {atDivider(at, color, {1, 6}, "▼ after picture k", [](const auto&, long long k) { return std::string(size_t(3 * k + 3), ' ') + "▼"; }),
          atDivider(at, color, {1, 9}, "▲ after picture k", [](const auto&, long long k) { return std::string(size_t(3 * k + 3), ' ') + "▲"; }),
          atDivider(at, color, {12, 4}, "k", [](const auto&, long long k) { return inTwoCells(k); }),
          atDivider(at, color, {17, 4}, "a - k", [](const auto& shown, long long k) { return inTwoCells(wholeShown(shown) - k); })};
}
const HelpBox kDividerLines{81, 240, 561, 288};
std::vector<Help> dividerHelps() {
  std::vector<Help> help{{At::Screen, "でわけて"}};
  for (std::vector<Help> moved : {dividerMoved(At::EveryTry, kTryColor), dividerMoved(At::GivenUp, 2)})
    help.insert(help.end(), moved.begin(), moved.end());
  help.push_back(picture(At::FirstTry, 11, kDividerLines));
  help.push_back(picture(At::SecondTry, 13, kDividerLines));
  help.push_back(picture(At::ThirdTry, 7, kDividerLines));
  return help;
}
// IKUTU1's number captions at level 1 (the right part asked): each try's answer mark is a dotted line
// at 48 (a - t) + 80 from y 212 down 94 pixels, 11, 13, 7 by the question's misses. A try two or
// more above the whole puts it left of the window (the plays' third of captions 5 and 6, typed above
// the answer to a whole of 3 to 6): there its line is held only where it is drawn.
const HelpBox kSplitLines{0, 212, 560, 306};
std::vector<Help> splitHelps(bool smallWhole) {
  const Help third = picture(At::ThirdTry, 7, kSplitLines);
  return {{At::Screen, "は"}, picture(At::FirstTry, 11, kSplitLines), picture(At::SecondTry, 13, kSplitLines),
          smallWhole ? third.mayBeDrawn() : third};
}

// BAN1's row and column pointers' strips, and the strokes of a typed number under the six boxes.
const HelpBox kRowPointer{0, 210, 600, 234}, kColumnPointer{430, 0, 454, 363}, kStrokes{100, 170, 580, 402};
HelpRow ban1Pointer(int caption, const char* prompt, std::string count, HelpCell countAt, HelpBox strip) {
  // The plays hand in caption 2's and 4's first question where the pointer waits, the place of the
  // question before: no move, so no count (the column's stands from the question before).
  const Help counted = drawnMatching(At::FirstTry, std::move(count), countAt, caption <= 2 ? 24 : 22, {4, 7});
  return {"BAN1",
          caption,
          {{At::Screen, prompt},
           caption % 2 == 0 ? counted.mayBeDrawn() : counted,
           picture(At::EveryTry, 14, strip).mayBeDrawn(),
           picture(At::EveryTry, 3, strip).mayBeDrawn(),
           picture(At::GivenUp, kAnyColor, strip).mayBeDrawn()},
          {7, 7, 7}};
}
// BAN1 captions 5 and 6 (level 1, counted from the left or the top): the mark of a typed place t up
// to 10, "▲" at (2 + 3t, 7) or "→" at (26, t); at the second try the strip or the column of places.
HelpRow ban1Marked(int caption) {
  HelpRow row{"BAN1", caption, {{At::Screen, "なんばんめ"}}};
  if (caption == 5) {
    row.help.push_back(drawn(At::EveryTry, "▲", {kFollowsQuestion, 7}, kByTry).byTries({5, 4, 3}).forTyped(-1e300, 10));
    row.help.push_back(drawn(At::SecondTry, kStrip, {5, 4}, 4).forTyped(-1e300, 10));
    return row;
  }
  for (int t = 1; t <= 10; ++t)
    row.help.push_back(drawn(At::EveryTry, "→", {26, t}, kByTry).byTries({5, 4, 3}).forTyped(t, t));
  // Its six questions typed 1 to 6 at their first try, then 7 to 10, so that every arrow is drawn.
  for (const int first : {1, 7})
    row.morePlays.push_back({std::vector<int>(first == 1 ? 6 : 4, 1), [first](const std::string&, int index) { return std::to_string(first + index - 1); }});
  for (int r = 1; r <= 10; ++r)
    row.help.push_back(drawn(At::SecondTry, std::to_string(r), {r < 10 ? 35 : 34, r}, 4).forTyped(-1e300, 10));
  return row;
}
// BAN1 captions 7 and 8: the strokes of a try, 9, 7, 5 by its misses.
HelpRow ban1Strokes() {
  return {"BAN1",
          {7, 8},
          {{At::Screen, "□に はいるのは"},
           picture(At::FirstTry, 9, kStrokes),
           picture(At::SecondTry, 7, kStrokes),
           picture(At::ThirdTry, 5, kStrokes)}};
}

// SU1000's and SU10000's answer pictures of a try in the colours of its try, within their box; the
// answer a give-up shows about them in its own colour.
const std::array<int, 3> kOutlines = {9, 11, 5}, kMarks = {11, 13, 7};
// A caption that allows one miss: its answers have no third try.
std::vector<Help> twoTries(std::vector<Help> help) {
  std::erase_if(help, [](const Help& h) { return h.at == At::ThirdTry; });
  return help;
}
// GAISU4's marks of a try in 11, 13 and 5 by its misses, within their box.
std::vector<Help> byTry(std::vector<Help> help, HelpBox box) {
  help.push_back(picture(At::FirstTry, 11, box));
  help.push_back(picture(At::SecondTry, 13, box));
  help.push_back(picture(At::ThirdTry, 5, box));
  return help;
}
// SU3's and SU4's marks of a try in 11, 13 and 7 by its misses, within their box.
std::vector<Help> tryMarks(std::vector<Help> help, HelpBox box) {
  help.push_back(picture(At::FirstTry, 11, box));
  help.push_back(picture(At::SecondTry, 13, box));
  help.push_back(picture(At::ThirdTry, 7, box));
  return help;
}
// SU3 and SU4 read every try in colour 6.
const std::vector<int> kTypedIn6 = {6, 6, 6};
// SU3's and SU4's comparison: the sign of a try between the two amounts, in 5 and then 6; a give-up's
// the right one. It allows one miss.
HelpRow largeCompare(const char* code, std::vector<Help> help) {
  help.push_back(drawn(At::EveryTry, "＜|＞|＝", {16, 2}, kByTry).byTries({5, 6, 6}).forTyped(1, 3));
  help.push_back(drawn(At::GivenUp, "＜|＞|＝", {16, 2}, 2).mayBeDrawn());
  return {code, 7, twoTries(help), kTypedIn6};
}
// SU4 gives up an amount with its unit word ("200億").
const Help kGivenUpInOku = drawn(At::GivenUp, "{right}億", {29, 0}, 2);

// GAISU4's three answers with their unit, each at (22, 2s + 2), the give-up's in colour 2 (the plays
// give up the first and the third).
std::vector<Help> withUnit(std::vector<Help> help, const std::string& unit) {
  for (int step = 1; step <= 3; ++step) {
    help.push_back(drawn(At::EveryTry, "{typed}" + unit, {22, 2 * step + 2}, kTryColor, step));
    const Help shown = drawn(At::GivenUp, "{right}" + unit, {22, 2 * step + 2}, 2, step);
    help.push_back(step == 2 ? shown.mayBeDrawn() : shown);
  }
  return help;
}
// SU100's triangles over the number line, apex to base, 12 pixels either side of their value.
const HelpBox kMarksOnLine{0, 386, 639, 410};
std::vector<Help> answerPictures(std::vector<Help> help, std::array<int, 3> colors, HelpBox box) {
  help.push_back(picture(At::FirstTry, colors[0], box));
  help.push_back(picture(At::SecondTry, colors[1], box));
  help.push_back(picture(At::ThirdTry, colors[2], box));
  help.push_back(picture(At::GivenUp, kAnyColor, {0, box.y1 - 24, 639, box.y2 + 4}).mayBeDrawn());
  return help;
}

const SubjectRows kRows{
    .waits =
        {
            // SU10 and SU7: no pause between questions; 0.3 s after the last.
            {"SU10", captions(1, 8), {{0.3, ""}}},
            {"SU7", captions(1, 8), {{0.3, ""}}},
            // IKUTU1 and BAN1: no pause between questions; 0.3 s after the last.
            {"IKUTU1", captions(1, 8), {{0.3, ""}}},
            {"BAN1", captions(1, 8), {{0.3, ""}}},
            // SU100: no pause; the chime alone stands between questions.
            {"SU100", captions(1, 8), {}},
            // SU1000: the place-value picture waits 0.08 s after its hundreds and after its tens (one
            // pause of 0.16 s where a place is empty); every question ends with a plain wait of 0.3 s
            // and TIMER0(3) together, but where caption 2's last step, with the ones cards from
            // question 3 on, waited its own 0.3 s instead; caption 3's last step takes no input and
            // waits nothing, so it ends with TIMER0(3) alone.
            {"SU1000", 1, {{0.16, "===="}, {0.6, "いくつかな →"}}},
            {"SU1000", 2, {{0.08, "百のくらいは"}, {0.16, ""}, {0.3, "一のくらいは"}, {0.6, ""}}},
            {"SU1000", 3, {{0.08, "百が いくつ"}, {0.16, "百が いくつ"}, {0.3, "一が いくつ"}}},
            {"SU1000", 4, {{0.08, ""}, {0.6, "を数字では→"}}},
            {"SU1000", {5, 7}, {{0.6, "□は いくつ"}}},
            {"SU1000", 6, {{0.6, "一ばん 小さいのは →"}}},
            {"SU1000", 8, {{0.6, "数は →"}}},
            // SU10000: the picture waits 0.08 s after each thousand, 0.04 s after each hundred, 0.02 s
            // after each ten, and 0.12 s after the last thousand, 0.08 s after the last hundred, 0.12 s
            // and 0.08 s after the tens whatever their number (0.2 s where there are none: with the
            // hundreds' 0.12 s one pause of 0.32 s, with the thousands' 0.2 s one of 0.4 s); every
            // question ends with a plain wait of 0.3 s, caption 2's after its ones cards and their own
            // 0.3 s (0.8 s where the ones are 0 and the empty tens wait before them).
            {"SU10000", 1, {{0.02, ""}, {0.22, ""}, {0.3, "いくつかな"}}},
            {"SU10000", 2,
             {{0.08, "千のくらいは"},
              {0.2, ""},
              {0.04, ""},
              {0.12, ""},
              {0.02, ""},
              {0.22, ""},
              {0.4, "千 百 十 一"},
              {0.32, "百のくらいは"},
              {0.8, "一のくらいは"},
              {0.6, ""}}},
            {"SU10000", 3, {{0.08, ""}, {0.2, ""}, {0.04, ""}, {0.12, ""}, {0.02, ""}, {0.22, ""}, {0.3, "数字では →"}}},
            {"SU10000", {4, 5, 7}, {{0.3, "□は いくつ"}}},
            {"SU10000", 6, {{0.3, "一ばん 小さいのは →"}}},
            {"SU10000", 8, {{0.3, "数は →"}}},
            // SU3: the next question follows the chime at once; no pause.
            {"SU3", captions(1, 8), {}},
            // SU4: a plain wait of 0.3 s after every question; caption 1's first question shows its
            // ladder of cubes, 0.3 s after each cube and 0.5 s after each of its labels.
            {"SU4", 1, {{0.3, ""}, {0.5, "x10"}}},
            {"SU4", captions(2, 8), {{0.3, ""}}},
            // GAISU4: TIMER0(3) after every question; captions 2, 5 and 6 first list the answer and
            // wait 0.1 s, nothing drawn between.
            {"GAISU4", 1, {{0.3, "の位で四捨五入すると"}}},
            {"GAISU4", {2, 5, 6}, {{0.4, "→"}}},
            {"GAISU4", 3, {{0.3, "から"}}},
            {"GAISU4", 4, {{0.3, "の位までの概数は"}}},
            {"GAISU4", 7, {{0.3, "合わせると"}}},
            {"GAISU4", 8, {{0.3, "ちがいは"}}},
        },
    .sounds =
        {
            // SU10 and SU7: PIPO0's chime and NG0's buzzer alone.
            {"SU10", captions(1, 8), {"chime"}, {"buzzer"}},
            {"SU7", captions(1, 8), {"chime"}, {"buzzer"}},
            // IKUTU1 and BAN1: PIPO0's chime and NG0's buzzer alone.
            {"IKUTU1", captions(1, 8), {"chime"}, {"buzzer"}},
            {"BAN1", captions(1, 8), {"chime"}, {"buzzer"}},
            // SU100: the picture of tens and ones clicks once for each ten as a question is drawn
            // (none at exercise 1, whose numbers have no tens); PIPO0's chime, NG0's buzzer.
            {"SU100", {1, 5, 6, 7, 8}, {"chime"}, {"buzzer"}},
            {"SU100", 2, {"click+", "chime click+", "chime"}, {"buzzer"}},
            {"SU100", {3, 4}, {"click+", "chime", "chime click+"}, {"buzzer"}},
            // SU1000 and SU10000: the place-value picture clicks once for each place drawn (SU1000) or
            // each piece (SU10000): every question of captions 1, 4 (SU1000: 1 and 2 only) and 3
            // (SU10000: 1 and 2 only), the first step of caption 2 and of SU1000's caption 3, and the
            // cards of each place answered in caption 2 (SU1000 from question 3 on), none for a place
            // of 0; OK0's or PIPO0's chime, NG0's buzzer.
            {"SU1000", {1, 4}, {"click+", "chime click+", "chime"}, {"buzzer"}},
            {"SU1000", {2, 3}, {"click+", "chime", "chime click+"}, {"buzzer"}},
            {"SU1000", captions(5, 8), {"chime"}, {"buzzer"}},
            {"SU10000", captions(1, 3), {"click+", "chime click+", "chime"}, {"buzzer"}},
            {"SU10000", captions(4, 8), {"chime"}, {"buzzer"}},
            // SU3, SU4 and GAISU4: OK0's chime and BU0's buzzer alone.
            {"SU3", captions(1, 8), {"chime"}, {"buzzer"}},
            {"SU4", captions(1, 8), {"chime"}, {"buzzer"}},
            {"GAISU4", captions(1, 8), {"chime"}, {"buzzer"}},
        },
    .help =
        {
            // SU10 and SU7: the prompt of each caption; a try marked on the strip (captions 1 to 4,
            // 6 to 8), or its presses counted (5).
            {"SU10", {1, 2}, {{At::Screen, "を おして"}, {At::Screen, kStrip}, kStripMark}},
            {"SU10", 3, {{At::Screen, "いくつ？"}, {At::Screen, kStrip}, kStripMark}},
            {"SU10", 4, {{At::Screen, "いくつ？"}, kStripMark, kStripAgain}},
            {"SU10", 5, {{At::Screen, "かいおして"}, {At::Screen, "(おおすぎたら → － )"}, kPressCount[0], kPressCount[1]}},
            {"SU10", 6, {{At::Screen, "＋ で"}, {At::Screen, "にして"}, kStripMark, kStripAgain, counterAt(28)}},
            {"SU10", 7, {{At::Screen, "－ で"}, {At::Screen, "にして"}, kStripMark, kStripAgain, counterAt(28)}},
            {"SU10", 8,
             {{At::Screen, "にして"},
              {At::Screen, "( おおくする  → ＋ )"},
              {At::Screen, "(すくなくする → － )"},
              kStripMark,
              kStripAgain,
              counterAt(26)}},
            {"SU7", {1, 2}, {{At::Screen, "を おして"}, {At::Screen, kStrip}, kStripMark}},
            {"SU7", 3, {{At::Screen, "いくつ？"}, {At::Screen, kStrip}, kStripMark}},
            {"SU7", 4, {{At::Screen, "いくつ？"}, kStripMark, kStripAgain}},
            {"SU7", 5, {{At::Screen, "かいおして"}, {At::Screen, "(おおすぎたら → － )"}, kPressCount[0], kPressCount[1]}},
            {"SU7", 6, {{At::Screen, "＋ で"}, {At::Screen, "にして"}, kStripMark, kStripAgain, counterAt(28)}},
            {"SU7", 7, {{At::Screen, "－ で"}, {At::Screen, "にして"}, kStripMark, kStripAgain, counterAt(28)}},
            {"SU7", 8,
             {{At::Screen, "にして"},
              {At::Screen, "( おおくする  → ＋ )"},
              {At::Screen, "(すくなくする → － )"},
              kStripMark,
              kStripAgain,
              counterAt(26)}},
            // IKUTU1: the figure captions' divider help line, the divider and the live sentence's
            // counts where each try moves them, and each try's line; the number captions' sentence and
            // each try's line.
            {"IKUTU1", captions(1, 4), dividerHelps()},
            {"IKUTU1", {5, 6}, splitHelps(true)},
            {"IKUTU1", {7, 8}, splitHelps(false)},
            // BAN1: the prompts. Captions 1 to 4 (level 1): every move of the pointer draws it at its
            // place (outline 14, fill 3) with the place it names, "[ ひだりから    ばんめ ]" in colour 4
            // and the number "##" in 7 within it (the try's echo); a give-up puts the pointer at the answer. Captions 5
            // and 6 mark a try under or beside the picture counted ("▲", "→"; none past 10, whose size
            // word is "大きい") in 5, 4, 3 by its misses, and the second try writes the strip or
            // column of places in its colour. Captions 7 and 8 raise the try's strokes in the empty
            // box's column, in 9, 7, 5 by its misses, each try 4 pixels right of the one before.
            ban1Pointer(1, "をさして", "\\[ ひだりから(　| |[0-9])+ばんめ \\]", {8, 8}, kRowPointer),
            ban1Pointer(2, "をさして", "\\[ みぎ(　| )+から(　| |[0-9])+ばんめ \\]", {8, 8}, kRowPointer),
            ban1Pointer(3, "さして", "\\[ うえから(　| |[0-9])+ばんめ \\]", {0, 7}, kColumnPointer),
            ban1Pointer(4, "さして", "\\[ したから(　| |[0-9])+ばんめ \\]", {0, 7}, kColumnPointer),
            ban1Marked(5),
            ban1Marked(6),
            ban1Strokes(),
            // SU100: the prompts of each step; a try is marked on the number line at its value (at
            // 10 x a typed tens digit, at the tens and a typed ones digit) by an outlined triangle in
            // 2 x SYMBOL_COLOR + 1 (11, 13, 7; caption 3's number a filled one), caption 6 by an outline
            // over the missing term's bar in 2 x SYMBOL_COLOR - 1 (9, 11, 5), caption 8 by a small
            // triangle on the zoomed line in 6 + 2 x MISS_COUNT (6, 8, 10); a give-up takes its tries'
            // marks away, the line as it stood drawn again. Caption 5's wrong digit is NG0's alone.
            {"SU100", {1, 2}, answerPictures({{At::Screen, "いくつかな →"}}, kMarks, kMarksOnLine)},
            {"SU100", 3, answerPictures({{At::Screen, "十のくらいが_ ，"}, {At::Screen, "一のくらいが"}}, kMarks, kMarksOnLine)},
            {"SU100", 4, answerPictures({{At::Screen, "は,十が _ こで，"}, {At::Screen, "一が _ こです"}}, kMarks, kMarksOnLine)},
            {"SU100", 5, {{At::Screen, "くらいが"}, {At::Screen, " かずは?"}}},
            {"SU100", 6, answerPictures({{At::Screen, "は いくつ"}}, kOutlines, {10, 230, 639, 364})},
            {"SU100", 7, twoTries(answerPictures({{At::Screen, "一ばん おおきいのは →"}, {At::Screen, "一ばん ちいさいのは →"}}, kMarks, kMarksOnLine))},
            {"SU100", 8, answerPictures({{At::Screen, "は いくつ"}}, {6, 8, 10}, {0, 400, 639, 424})},
            // SU1000 and SU10000: the prompts of each step; a try draws its outline on a bar or its
            // mark on the number line, pictures only.
            // SU1000: each try's answer picture in the colour of its try, an outline on the value bar
            // or over the hidden member's bar in 2 x SYMBOL_COLOR - 1 (9, 11, 5; 1 to 5), the answer
            // mark over the number line in 2 x SYMBOL_COLOR + 1 (11, 13, 7; 6 to 8); a give-up shows
            // the answer there in its own colour.
            {"SU1000", 1, answerPictures({{At::Screen, "いくつかな →"}}, kOutlines, {64, 138, 639, 150})},
            {"SU1000",
             2,
             answerPictures({{At::Screen, "百のくらいは"}, {At::Screen, "十のくらいは"}, {At::Screen, "一のくらいは"}}, kOutlines,
                            {64, 148, 639, 160})},
            {"SU1000",
             3,
             answerPictures({{At::Screen, "百が いくつ"}, {At::Screen, "十が いくつ"}, {At::Screen, "一が いくつ"}}, kOutlines,
                            {64, 148, 639, 160})},
            {"SU1000", 4, answerPictures({{At::Screen, "を数字では→"}}, kOutlines, {100, 138, 639, 150})},
            {"SU1000", 5, answerPictures({{At::Screen, "□は いくつ"}}, kOutlines, {14, 227, 639, 357})},
            {"SU1000", 6, answerPictures({{At::Screen, "一ばん 大きいのは →"}, {At::Screen, "一ばん 小さいのは →"}}, kMarks, {0, 354, 639, 370})},
            {"SU1000", 7, answerPictures({{At::Screen, "□は いくつ"}}, kMarks, {0, 354, 639, 370})},
            {"SU1000", 8, answerPictures({{At::Screen, "より 100 "}}, kMarks, {0, 354, 639, 370})},
            {"SU10000", 1, {{At::Screen, "いくつかな"}}},
            {"SU10000", 2,
             {{At::Screen, "千のくらいは"}, {At::Screen, "百のくらいは"}, {At::Screen, "十のくらいは"}, {At::Screen, "一のくらいは"}}},
            {"SU10000", 3, {{At::Screen, "数字では →"}}},
            // SU10000: the answer pictures in 2 x SYMBOL_COLOR + 1 (11, 13, 7): a dotted box over the
            // hidden member's bar (4, 5), the answer mark over the number line (6 to 8); none in 1 to 3.
            {"SU10000", {4, 5}, answerPictures({{At::Screen, "□は いくつ"}}, kMarks, {28, 238, 639, 368})},
            {"SU10000",
             6,
             answerPictures({{At::Screen, "一ばん 大きいのは →"}, {At::Screen, "一ばん 小さいのは →"}}, kMarks, {0, 350, 639, 380})},
            {"SU10000", 7, answerPictures({{At::Screen, "□は いくつ"}}, kMarks, {0, 350, 639, 380})},
            {"SU10000", 8, answerPictures({{At::Screen, "より 100 "}}, kMarks, {0, 350, 639, 380})},
            // SU3 and SU4: the question lines and the hint of the right-aligned field. A wrong try's
            // size word stands at (30,0), caption 7's own word there in 6 and then 2 (SU3 "ちがいます",
            // SU4's "もういちど" the kit's). SU3 caption 1 marks a try by two outlined bars in its column
            // of the chart, caption 5 by a triangle under the number line at its value, caption 6 by
            // the hidden row's bar, all in the try's colour 2 x SYMBOL_COLOR + 1 (11, 13, 7); the
            // second try at the number line writes the long tick of 40 units at (31,11) (SU4
            // (31,10)) in 6; a try at the comparison writes its sign between the two amounts in
            // SYMBOL_COLOR (5, 6; none for a key other than 1, 2, 3), a give-up the right one.
            {"SU3", 1, tryMarks({{At::Screen, "のくらいの数は"}}, {99, 0, 561, 413}), kTypedIn6},
            {"SU3", 2, {{At::Screen, "一万が"}, {At::Screen, "こ を合わせた数"}}, kTypedIn6},
            {"SU3", 3, {{At::Screen, "数字では"}, {At::Screen, "なおし"}}, kTypedIn6},
            {"SU3", {4, 8}, {{At::Screen, "なおしは「BS」か"}}, kTypedIn6},
            {"SU3", 5, tryMarks({{At::Screen, "(小さい１目もり"}, drawn(At::SecondTry, "400 万|4000 万", {32, 11}, 6)}, {0, 360, 639, 392}), kTypedIn6},
            {"SU3", 6, tryMarks({{At::Screen, "は 何万?"}}, {60, 360, 639, 426}), kTypedIn6},
            largeCompare("SU3", {{At::Screen, "「＜」右が大きい→１"}, drawn(At::FirstTry, "ちがいます", {30, 0}, 6), drawn(At::SecondTry, "ちがいます", {30, 0}, 2)}),
            {"SU4", 1, {{At::Screen, "のくらいの数は"}}, kTypedIn6},
            {"SU4", 2, {{At::Screen, "一兆を"}, {At::Screen, "こ を合わせた数"}}, kTypedIn6},
            {"SU4", 3, {{At::Screen, "を 数字では"}, {At::Screen, "なおしは「BS」か"}}, kTypedIn6},
            {"SU4", 4, {{At::Screen, "なおしは「BS」か"}}, kTypedIn6},
            {"SU4", 5,
             tryMarks({{At::Screen, "(小さい １目もり"}, drawn(At::SecondTry, "400 億|4000 億", {32, 10}, 6), kGivenUpInOku}, {0, 340, 639, 372}),
             kTypedIn6},
            {"SU4", 6, tryMarks({{At::Screen, "は 何億?"}, kGivenUpInOku}, {50, 340, 639, 404}), kTypedIn6},
            largeCompare("SU4", {{At::Screen, "「＜」右が大きい→１"}}),
            {"SU4", 8, {{At::Screen, "「０」を少なくする"}}, kTypedIn6},
            // GAISU4: the question of each caption; an answer with a unit shows it behind the echo
            // in the try's colour (7 and 8: "人", " 円 " at (22, 2s + 2)), and a give-up shows the
            // answer there so in colour 2. A try of caption 3 is an arrow over the line at its value
            // (kept between 108 and 488), one of caption 4 a bar in its question's column, 6 pixels
            // further right at each miss, both in 11, 13, 5 by the misses; a given-up bar goes, the
            // grid it covered drawn again.
            {"GAISU4", 1, {{At::Screen, "の位で四捨五入すると"}}},
            {"GAISU4", 2, {{At::Screen, "の位までのがい数は ？"}}},
            {"GAISU4", 3, byTry({{At::Screen, "になる整数は ?"}, {At::Screen, "から"}, {At::Screen, "まで"}}, {100, 282, 496, 302})},
            {"GAISU4", 4, byTry({{At::Screen, "の位までの概数は ？"}, picture(At::GivenUp, 14, {368, 80, 608, 380}).mayBeDrawn()},
                                {376, 0, 608, 380})},
            {"GAISU4", 5, {{At::Screen, "の位を切り捨てると"}}},
            {"GAISU4", 6, {{At::Screen, "の位を切り上げると"}}},
            {"GAISU4", 7, withUnit({{At::Screen, "合わせると"}}, "人")},
            {"GAISU4", 8, withUnit({{At::Screen, "ちがいは"}}, " 円")},
        },
    .ranges =
        {
            // SU10 and SU7: the number a question is built on, ORDER_A(q) of RND0(10) or RND0(7) at
            // levels 3 and 4 of captions 1 to 5 and at every level of 6 to 8 (levels 1 and 2 of
            // captions 1 to 5 count up from 1 and down from 8, no draw).
            {"SU10", captions(1, 8), {{"the number", 1, 10}}},
            {"SU7", captions(1, 8), {{"the number", 1, 7}}},
            // IKUTU1: the whole, 5, (ORDER_B(q) MOD 4) + 3 or + 6, 10 by caption; the given part
            // ORDER_C(q) MOD the whole, 1 where that is 0.
            {"IKUTU1", {1, 5}, {{"the whole", 5, 5}, {"the given part", 1, 4}}},
            {"IKUTU1", {2, 6}, {{"the whole", 3, 6}, {"the given part", 1, 5}}},
            {"IKUTU1", {3, 7}, {{"the whole", 6, 9}, {"the given part", 1, 8}}},
            {"IKUTU1", {4, 8}, {{"the whole", 10, 10}, {"the given part", 1, 9}}},
            // BAN1: the place of the question picture, ORDER_B(q) of RND0(10); the empty box of six,
            // (ORDER_A(q) MOD 6) + 1, and the start, 1 + ORDER_C(q) MOD 4 counting up, 9 minus it
            // counting down.
            {"BAN1", captions(1, 6), {{"the place", 1, 10}}},
            {"BAN1", 7, {{"the box left empty", 1, 6}, {"the first", 1, 4}}},
            {"BAN1", 8, {{"the box left empty", 1, 6}, {"the first", 6, 9}}},
            // SU100: the tens of a question, T(q) of the tens table of 1..R (R by level: caption 1 from 0
            // at exercise 1 to 5, the others to 9), its ones ORDER_A(q) with a 10 made the level;
            // caption 5's digit T(1); caption 6's gap (ORDER_A(q) MOD 5) + 1 and its first term
            // INT(80r) + 10 + q, r the first draw after a reseed from the tens T(q) alone (37 to 87 over
            // the tens the table holds); caption 7's smallest B +
            // ORDER_B(q), then + ORDER_C(q) and + ORDER_A(q); caption 8's number marked, ((ORDER_B(q) x
            // ORDER_C(q) + ORDER_A(q)) MOD 80) + 11 at level 1, + 10 at the others (the ends of each
            // level's own range held by the rule).
            {"SU100", 1, {{"the tens", 0, 5}, {"the ones", 1, 9}}},
            {"SU100", captions(2, 4), {{"the tens", 1, 9}, {"the ones", 1, 9}}},
            {"SU100", 5, {{"the digit", 1, 9}}},
            {"SU100", 6, {{"the gap", 1, 5}, {"the first term less the question number", 37, 87}}},
            {"SU100", 7,
             {{"the smallest above the level's base", 1, 10},
              {"the middle less the smallest", 1, 10},
              {"the largest less the middle", 1, 10}}},
            {"SU100", 8,
             {{"the number marked", 10, 90, 1,
               "its least (11 at level 1, 10 at the others) only where ORDER_B(q) x ORDER_C(q) + ORDER_A(q) is 80, at "
               "question 7 or 9 of about one run in ninety",
               [] { return units::su100::lineQuestion(2, 8, 8, 9).x; }, {}}}},
            // SU1000: r = INT(RND x 999) + 1 made r MOD 9 + 1, r MOD 99 + 1 or r by level; N =
            // INT(RND x 900) + 100 (captions 2 to 4, caption 2 read by its hundreds); the hidden member
            // ORDER_A(q) MOD 5 + 1 and the start (INT(RND x 40 or 80) + 10) x 10; a = INT(RND x 500) +
            // 100 and two steps INT(RND x 200) + 1; the lines' value or start INT(RND x 80 + 10) x 10
            // (in tens) or INT(RND x 800 + 100).
            {"SU1000",
             1,
             {{"the number", 1, 999, 1, "999 only at levels 3 and 4, one draw in 999", {},
               mostOverSeeds([](rt::Rng& r) { return units::su1000::drawHowMany(r, 3, 0); })}}},
            {"SU1000", 2, {{"the highest digit", 1, 9}}},
            {"SU1000", {3, 4}, {placeNumber<1000>(100, 999)}},
            {"SU1000", 5, {{"the member hidden", 1, 5}, {"the first member in tens", 10, 89}}},
            {"SU1000",
             6,
             {{"the least", 100, 599, 1, kEachEnd, threeOf<1000>(false, 0), threeOf<1000>(true, 0)},
              {"the middle less the least", 1, 200},
              {"the largest less the middle", 1, 200, 1, kEachEnd, threeOf<1000>(false, 2), {}}}},
            {"SU1000", 7, {{"the coarse value", 10, 89}, fineValue<1000>(7, true)}},
            {"SU1000", 8, {{"the coarse value", 10, 89}, fineValue<1000>(8, false)}},
            // SU10000: r = INT(RND x 5999) + 1000 made r MOD 89 + 11, r MOD 899 + 100 or r by level;
            // N = INT(RND x 5000) + 1000 (captions 2, 3); the start (INT(RND x 450) + 300) x 10; a =
            // INT(RND x 5000) + 1000 and two steps INT(RND x 2000) + 1; the lines' value or start
            // INT(RND x 80 + 10) x 100 or INT(RND x 800 + 100) x 10.
            {"SU10000",
             1,
             {{"the number", 11, 6998, 1, "11 only at level 1, one draw in 89, 6998 only at levels 3 and 4, one draw in 5999",
               leastOverSeeds([](rt::Rng& r) { return units::su10000::drawHowMany(r, 1, 0); }),
               mostOverSeeds([](rt::Rng& r) { return units::su10000::drawHowMany(r, 3, 0); })}}},
            {"SU10000", 2, {{"the highest digit", 1, 5}}},
            {"SU10000", 3, {placeNumber<10000>(1000, 5999)}},
            {"SU10000", 4, {{"the member hidden", 1, 5}, firstMember(4)}},
            {"SU10000", 5, {{"the member hidden", 1, 5}, firstMember(5)}},
            {"SU10000",
             6,
             {{"the least", 1000, 5999, 1, kEachEnd, threeOf<10000>(false, 0), threeOf<10000>(true, 0)},
              {"the middle less the least", 1, 2000, 1, kEachEnd, threeOf<10000>(false, 1), threeOf<10000>(true, 1)},
              {"the largest less the middle", 1, 2000, 1, kEachEnd, threeOf<10000>(false, 2), threeOf<10000>(true, 2)}}},
            {"SU10000", 7, {{"the coarse value", 10, 89}, fineValue<10000>(7, true)}},
            {"SU10000", 8, {{"the coarse value", 10, 89}, fineValue<10000>(8, false)}},
            // SU3 and SU4: a number's first digit, of a digit string (captions 1, 2, SU4's 3) or of
            // INT(r x 10^9 + 1) (SU3's 3); the place picked, C MOD 8 + 1; the places of caption 3, 17 - C
            // (SU4) or C MOD 4 + 5 digits (SU3); the digit A and the power C MOD 4 + 1 (SU3: C MOD 3 + 1)
            // of caption 4; the bar (A x B) MOD 40 + 2 and the power C MOD 2 + 1 of caption 5; the
            // first amount (A x B) MOD 30 + 2 (+ 10 at levels 3 and 4), the row left blank C MOD 7 + 1
            // and the power B MOD 2 + 1 of caption 6; the left amount (A x B) MOD 30 + 12 and SU3's
            // power C MOD 4 + 1 of caption 7; the power A MOD 4 + 1 (SU3 A MOD 3 + 1; levels 3 and 4:
            // SU4 A MOD 2 + 1, SU3 A MOD 4 + 1) of caption 8. A product of two digits leaves no 37
            // to 39 past a multiple of 40, nor 29 past one of 30: the bar reaches 38 units, the
            // amounts 40 (A x B = 28).
            {"SU3", 1, {{"the first digit", 1, 9}, {"the place", 1, 8}}},
            {"SU3", 2, {{"the first digit", 1, 9}}},
            {"SU3", 3, {{"the places", 5, 8}, {"the first digit", 1, 9}}},
            {"SU3", 4, {{"the amount", 1, 9}, {"the power of ten", 1, 3}}},
            {"SU3", 5, {{"the power of ten", 1, 2}, {"the bar's units", 2, 38}}},
            {"SU3", 6, {{"the power of ten", 1, 2}, {"the row left blank", 1, 7}, {"the first amount's units", 2, 40}}},
            {"SU3", 7, {{"the left amount's steps", 12, 40}, {"the power of ten", 1, 4}}},
            {"SU3", 8, {{"the power of ten", 1, 4}}},
            {"SU4", 1, {{"the first digit", 1, 9}, {"the place", 1, 8}}},
            {"SU4", 2, {{"the first digit", 1, 9}}},
            {"SU4", 3, {{"the places", 8, 16}, {"the first digit", 1, 9}}},
            {"SU4", 4, {{"the amount", 1, 9}, {"the power of ten", 1, 4}}},
            {"SU4", 5, {{"the power of ten", 1, 2}, {"the bar's units", 2, 38}}},
            {"SU4", 6, {{"the power of ten", 1, 2}, {"the row left blank", 1, 7}, {"the first amount's units", 2, 40}}},
            {"SU4", 7, {{"the left amount's steps", 12, 40}}},
            {"SU4", 8, {{"the power of ten", 1, 4}}},
            // GAISU4: the first digit of a digit string; the place, (ORDER_C(q) MOD 4) + 1 (caption 4:
            // its first question's for the run); caption 3's number rounded to the hundred (levels 1
            // and 2) or the thousand; the leading digits of the amounts.
            {"GAISU4", {1, 2, 4, 5, 6}, {{"the first digit", 1, 9}, {"the place", 1, 4}}},
            {"GAISU4", 3, {{"the rounded number", 1000, 10000, 100}}},
            {"GAISU4", 7, {{"the place", 1, 4}, {"the first leading digit", 1, 8}, {"the second leading digit", 1, 8}}},
            {"GAISU4", 8, {{"the place", 1, 4}, {"the first leading digit", 1, 9}, {"the second leading digit", 1, 9}}},
        },
};
const ListRows kListed(kRows);

}  // namespace
}  // namespace sora::test::rows
