// The rows of the decimals units' captions (support/caption_rows.h).
#include <cmath>
#include <regex>

#include "support/caption_rows.h"
#include "units/decimals/Syosu41.h"
#include "units/decimals/Syosu42.h"
#include "units/decimals/Syosu51.h"
#include "units/decimals/Syosu52.h"
#include "units/decimals/Syosu53.h"

namespace sora::test::rows {
namespace {

namespace d = units::decimals;

d::Orders ordersWith(std::initializer_list<std::pair<int, int>> at) { return rows::ordersWith<d::Orders>(at); }
const double kLast = kLastDraw;

// SYOSU51's length of captions 2 and 3 in the smaller unit, at level `level`, from the orders at
// question 1: A(2) C(1) hundreds and A(1) B(1) more.
long long syosu51Length(int level, int a2, int c1, int a1, int b1) {
  const units::syosu51::LengthQuestion q = units::syosu51::lengthQuestion(
      3, level, ordersWith({{1, a1}, {2, a2}}), ordersWith({{1, b1}}), ordersWith({{1, c1}}), 1);
  return std::llround(q.shown.toDouble());
}
// A(q) and A(q + 1) differ, so that the least wants A(q + 1) C(q) of 1 and A(q) B(q) of 2 (at level 1
// u MOD 800 of 1: 801), the most 81 and 72 (at level 1 781: 7 and 81).
std::vector<Span> syosu51Lengths() {
  const auto at = [](int level, int a2, int c1, int a1, int b1) -> std::function<long long()> {
    return [=] { return syosu51Length(level, a2, c1, a1, b1); };
  };
  const char* const rare = "each end from one choice of four orders";
  return {{"level 1 length in the smaller unit", 112, 892, 1, rare, at(1, 8, 1, 1, 1), at(1, 7, 1, 9, 9)},
          {"level 2 length in the smaller unit", 102, 8172, 1, rare, at(2, 1, 1, 2, 1), at(2, 9, 9, 8, 9)},
          {"level 3 length in the smaller unit", 1021, 81729, 1, rare, at(3, 1, 1, 2, 1), at(3, 9, 9, 8, 9)},
          {"level 4 length in the smaller unit", 1021, 81729, 1, rare, at(4, 1, 1, 2, 1), at(4, 9, 9, 8, 9)}};
}

// SYOSU52's multiplicand or the digits of its quotient, and the two-digit number of B(q) and C(q),
// of caption c at question 1 from A(2), B(1), C(1) and a draw.
long long syosu52Digits(int caption, int a2, int c1, double r) {
  const d::Orders A = ordersWith({{2, a2}}), B = ordersWith({}), C = ordersWith({{1, c1}});
  if (caption <= 2) return units::syosu52::productOf(caption, A, B, C, 1, r).m;
  return units::syosu52::divisionOf(caption, A, B, C, 1, r).m;
}
long long syosu52TwoDigits(int caption, int b1, int c1) {
  const d::Orders A = ordersWith({}), B = ordersWith({{1, b1}}), C = ordersWith({{1, c1}});
  if (caption <= 2) return units::syosu52::productOf(caption, A, B, C, 1, 0).multiplier();
  return units::syosu52::divisionOf(caption, A, B, C, 1, 0).d;
}
std::function<long long()> digitsAt(int caption, int a2, int c1, double r) {
  return [=] { return syosu52Digits(caption, a2, c1, r); };
}
std::function<long long()> twoDigitsAt(int caption, int b1, int c1) { return [=] { return syosu52TwoDigits(caption, b1, c1); }; }
const char* const kPairOfOrders = "each end from one pair of orders in 81";

// SYOSU53's number of caption c in its scale (thousandths, hundredths, ones), from C(1) and a draw.
long long syosu53Number(int caption, int c1, double r) {
  const d::Orders C = ordersWith({{1, c1}});
  if (caption == 1) return std::llround(units::syosu53::multiplicandOf(C, 1, drawsOf({r})).toDouble() * 1000);
  const units::syosu53::Divided x = units::syosu53::dividedOf(caption, C, 1, drawsOf({r}));
  return std::llround(x.a.toDouble() * (caption == 2 ? 100 : 1));
}

// SYOSU52's placing: the spaced digits a try moved, in 6 along row `row` from column 8 (answer
// `step`); given up, standing at the right place in 2; the "^" under the product; the hint.
Help placed(int row, int step) { return drawnMatching(At::EveryTry, "[ 0-9]*", {8, row}, 32, {6}, step); }
Help placedGivenUp(int row, int step) { return drawnMatching(At::GivenUp, "[ 0-9]*", {8, row}, 32, {2}, step); }
Help pointPlaced(int row, int step) { return drawnMatching(At::EveryTry, " *\\^ *", {9, row}, 31, {6}, step); }
const Help kPlacingHint = drawn(At::EveryTry, "もういちど", {30, 0}, kByTry).byTries({6, 2, 2});
// A placing given up: "答は" and the position in the message area, in 2 whatever colour the misses
// left.
Help answerGivenUp(int step) { return drawnMatching(At::GivenUp, "答は *[0-9.]+ *", {30, 0}, 10, {2}, step); }
// A long division's working after a key: a digit key where a nonzero digit is due always draws its
// product's line in 14 (a digit where a blank is due may too); the product, the remainder and its
// "まちがい" stand in the rows of the working step the key is at, which the question's quotient sets,
// so that they are held where drawn.
// Captions 7 and 8 then ask a last field at `field`, typed in the misses' 5, 6, 3, whose numbers
// a key's value range cannot tell apart: there the line is held where drawn.
std::vector<Help> longDivisionWorking(HelpCell field = {}) {
  const HelpBox lines = {196, 165, 368, 297};
  const bool lastField = field.row >= 0;
  std::vector<Help> help = {picture(At::EveryTry, 14, lines).mayBeDrawn()};
  if (!lastField) help.push_back(picture(At::EveryTry, 14, lines).forTyped(1, 9).forRight(1, 9));
  // Numbers in 7, "まちがい" in 3: a row below the remainder once a 0 is due as the second digit.
  for (int row = 4; row <= 9; ++row) help.push_back(drawnMatching(At::EveryTry, "([ 0-9-]|まちがい)*", {8, row}, 32, {7, 3}).mayBeDrawn());
  // At a question's first key the working is at its first step and first place: a digit key's
  // product ends in column 14 of row 4, what is left in column 14 of row 5, and "まちがい" stands
  // behind it at a digit where a blank is due (the quotient has no digit there, so the product is
  // more than the dividend's first digit; a quotient never begins with 0).
  help.push_back(drawnMatching(At::EveryTry, " *[0-9]( [0-9]){0,2}", {8, 4}, 7, {7}, 1).forTyped(1, 9));
  help.push_back(drawnMatching(At::EveryTry, " *-?( ?[0-9])+ *", {8, 5}, 8, {7}, 1).forTyped(1, 9));
  help.push_back(drawn(At::EveryTry, "まちがい", {16, 5}, 3, 1).forRight(0, 0).forTyped(1, 9));
  if (lastField) help.push_back(drawn(At::EveryTry, "{typed}", field, kByTry).byTries({5, 6, 3}).mayBeDrawn());
  return help;
}
const std::vector<Help> kWorking = longDivisionWorking();

// SYOSU53 outlines each try's typed value on its scale before judging it: a dotted box in 11, 13
// and 5 (after 0, 1 and 2 misses) over the bars (1), under the bars of the parts (2, 3) or over
// the digits' boxes (4, 8); a box in 11, 13 and 7 over the products' boxes (5), a line under the
// rectangle (6) and ticks or a box under the tape (7), 4 or 5 pixels lower at each miss.
std::vector<Help> outlines(std::vector<HelpBox> boxes, std::vector<int> colors) {
  const At tries[] = {At::FirstTry, At::SecondTry, At::ThirdTry};
  std::vector<Help> helps;
  for (size_t k = 0; k < 3; ++k) helps.push_back(picture(tries[k], colors[k], boxes[std::min(k, boxes.size() - 1)]));
  return helps;
}
std::vector<Help> with(std::vector<Help> helps, const std::vector<Help>& more) {
  helps.insert(helps.end(), more.begin(), more.end());
  return helps;
}
const std::vector<int> kDotted = {11, 13, 5};
const std::vector<int> kOfMisses = {11, 13, 7};
// SYOSU41's outlines by the misses of their question, and the colour every try is typed in.
const std::vector<int> kWhiteGreyPurple = {15, 7, 6};
const std::vector<int> kWhiteMagentaPurple = {15, 13, 6};
const std::vector<int> kTypedIn6 = {6, 6, 6};
// The strip of the typed-value marks over the number line, of the pointer left of the big cup and of
// the value marker under the line.
const HelpBox kMarkStrip{16, 210, 639, 250};
const HelpBox kPointerStrip{436, 0, 456, 402};
const HelpBox kMarkerStrip{0, 280, 639, 312};
// SYOSU42's strip of the bars over the number line, and its big cup.
const HelpBox kBarStrip{16, 280, 639, 320};
const HelpBox kBigCup{460, 40, 600, 390};
// SYOSU51's bar of a length, its outlines in twice the try's colour and one, and the full-width field
// of a sum or difference, its last character at (22,5).
const HelpBox kLengthBar{120, 220, 639, 300};
const std::vector<int> kOfTry2x1 = {11, 13, 7};
// Its own size word beside the guide: in 6 at the first miss of a question, else in 2.
const Help kSizeWord = drawn(At::EveryTry, "大きい|小さい", {30, 0}, 6).byTries({6, 2, 2});
const Help kFullWidthEcho = drawnMatching(At::EveryTry, "( |０|１|２|３|４|５|６|７|８|９|．)*", {12, 5}, 12, {6}).mayBeDrawn();
// A try typed in the colour of the one before it redraws only the characters that differ: its field
// reads as a number in 6 wherever the try drew in it.
Help echoIn6(int step, HelpCell field, int width) { return drawnMatching(At::EveryTry, "[ 0-9.]*", field, width, {6}, step).mayBeDrawn(); }
// Caption 3: the first step's mark over the line; the second's box of the tenths typed, from the
// whole decilitres' mark (16 + 120 w, 244) rightwards, 120 pixels a unit, 26 pixels high at the first
// try and 4 shorter at each miss, w read from 「#.# は # と」.
std::vector<Help> tenthsAfterWhole() {
  const At tries[] = {At::FirstTry, At::SecondTry, At::ThirdTry};
  std::vector<Help> helps;
  for (int k = 0; k < 3; ++k) {
    helps.push_back(picture(tries[k], kWhiteMagentaPurple[size_t(k)], kMarkStrip, 1));
    helps.push_back(picture(tries[k], kWhiteMagentaPurple[size_t(k)], kMarkStrip, 2)
                        .spanning([k](const std::vector<std::string>& shown, const std::string& typed, const std::string&) {
                          std::smatch m;
                          const bool read = std::regex_search(shown[2], m, std::regex("は +([0-9]+) +と"));
                          const int x = 16 + 120 * (read ? std::stoi(m[1]) : -9);
                          return HelpBox{x, 244 - 26 + 4 * k, x + int(std::lround(120 * std::strtod(typed.c_str(), nullptr))), 244};
                        }));
  }
  return helps;
}
// Caption 5's first-step marks, 120 pixels a unit, stand on the screen up to 5.1 alone; the plays
// miss the second step only after a miss of the first and never a third time there.
std::vector<Help> syosu41Marks5() {
  const auto mark = [](At at, int color, int step) { return picture(at, color, kMarkStrip, step); };
  return {mark(At::FirstTry, 15, 1).forTyped(0, 5.19),       mark(At::FirstTry, 15, 2).mayBeDrawn(),
          mark(At::SecondTry, 13, 1).forTyped(0, 5.19),      mark(At::SecondTry, 13, 2),
          mark(At::ThirdTry, 6, 1).forTyped(0, 5.19).mayBeDrawn(), mark(At::ThirdTry, 6, 2).mayBeDrawn()};
}

const SubjectRows kRows{
    // Every question of SYOSU41 ends with a plain wait of 0.3 s after the chime of its second step;
    // the cups' pictures and the count-outs wait on their own.
    .waits =
        {
            // The small cups shown: 0.1 s after the full ones, 0.1 s after the last one's tenths.
            {"SYOSU41", 1, {{0.1, "小数では？"}, {0.3, "  と"}}},
            {"SYOSU41", 2, {{0.1, "キーで"}, {0.3, "0.1  が"}}},
            // The big cup poured onto the number line after TIMER0(5).
            {"SYOSU41", 3, {{0.5, "小数では？"}, {0.3, "  と"}}},
            // The tenths counted out, TIMER0(8), and the wait of 0.3 s with nothing drawn between.
            {"SYOSU41", 4, {{0.8 + 0.3, "0.1  が"}}},
            {"SYOSU41", captions(5, 7), {{0.8 + 0.3, "0.1が"}}},
            // The five bars, TIMER0(8), and the wait.
            {"SYOSU41", 8, {{0.8 + 0.3, "一ばん 小さい数は"}}},
            // SYOSU42: the chime of every right answer and a plain wait of 0.3 s; the cup filled and the
            // bar grown click without a pause.
            {"SYOSU42", captions(1, 8), {{0.3, ""}}},
            // SYOSU51: the litres shown, 0.1 s after the full measures, the tenths and the hundredths;
            // every question answered right, a plain wait of 0.3 s.
            {"SYOSU51", 1, {{0.1, "(ます)"}, {0.3, "小数では？"}}},
            {"SYOSU51", {2, 3}, {{0.3, ""}}},
            {"SYOSU51", 4, {{0.3, "の位の 数は？"}}},
            {"SYOSU51", 5, {{0.3, "あつめた数"}}},
            {"SYOSU51", 6, {{0.3, "10分の１は"}}},
            {"SYOSU51", {7, 8}, {{0.3, "下の位から"}}},
            // SYOSU52: the point placed in a product, TIMER0(4); a quotient worked to its last digit,
            // TIMER0(3); the remainder or the rounding answered, a plain wait of 0.03 s.
            {"SYOSU52", {1, 2}, {{0.4, "小数点は"}}},
            {"SYOSU52", captions(3, 6), {{0.3, ""}}},
            {"SYOSU52", 7, {{0.03, "あまりは"}}},
            {"SYOSU52", 8, {{0.03, "四捨五入すると"}}},
            // SYOSU53: TIMER0(3) at the end of every question.
            {"SYOSU53", captions(1, 8), {{0.3, ""}}},
        },
    // The chime of each right answer; the clicks of the pictures: a small cup filled (each full one,
    // then the last's tenths), a tenth poured, every other tenth of the big cup emptied, every
    // tenth counted out. A wrong answer sounds the buzzer.
    .sounds =
        {
            {"SYOSU41", {1, 3}, {"click+", "chime", "chime click+"}, {"buzzer"}},
            {"SYOSU41", 2, {"click+", "chime click+", "chime"}, {"buzzer"}},
            {"SYOSU41", captions(4, 7), {"chime", "chime click+"}, {"buzzer"}},
            {"SYOSU41", 8, {"chime"}, {"buzzer"}},
            // SYOSU42: the big cup fills with a click every half decilitre (caption 1), the bar grows
            // with a click every other tenth (caption 3), as the question is drawn.
            {"SYOSU42", {1, 3}, {"click+", "chime", "chime click+"}, {"buzzer"}},
            {"SYOSU42", {2, 4, 5, 6, 7, 8}, {"chime"}, {"buzzer"}},
            // SYOSU51: the litre measures click as they fill (caption 1); the blocks of a decimal's
            // places click twice and the system beeps (captions 4, 5); the system beeps before a sum's
            // answer field (7, 8).
            {"SYOSU51", 1, {"click+", "chime click+", "chime"}, {"buzzer"}},
            {"SYOSU51", {2, 3, 6}, {"chime"}, {"buzzer"}},
            {"SYOSU51", {4, 5}, {"click click beep", "chime click click beep", "chime"}, {"buzzer"}},
            {"SYOSU51", {7, 8}, {"beep", "chime beep", "chime"}, {"buzzer"}},
            // SYOSU52 and SYOSU53: OK0's chime and NG0's buzzer alone.
            {"SYOSU52", captions(1, 8), {"chime"}, {"buzzer"}},
            {"SYOSU53", captions(1, 8), {"chime"}, {"buzzer"}},
        },
    // A wrong try draws its outline (a picture) and the kit's size word; each caption's question words.
    .help =
        {
            // SYOSU41: every try is typed in 6. A wrong try draws its outline: white, then grey (1, 2) or
            // magenta (3 to 8), then purple, on the amount line under the small cups (1), as a level
            // line across the big cup (2), a mark over the number line (3 to 6; caption 3's second step
            // a box above its line), a box over the bar's strip (7) or around the bars (8). A key answer
            // draws its own picture as its keys move: the pointer in 11 (2), the bar in 3 (4), the marker
            // in 3 edged in 15 (6); a marker's give-up stands it at the answer, the pointer's at 0.
            {"SYOSU41", 1, with({{At::Screen, "小数では？"}}, with(outlines({{40, 380, 639, 400}}, kWhiteGreyPurple), {echoIn6(1, {15, 2}, 4), echoIn6(2, {18, 2}, 3)})),
             kTypedIn6},
            {"SYOSU41",
             2,
             with({{At::Screen, "(きまったら    )"}, picture(At::EveryTry, 11, kPointerStrip, 1), picture(At::GivenUp, 11, kPointerStrip), echoIn6(2, {20, 2}, 3)},
                  outlines({{460, 0, 540, 386}}, kWhiteGreyPurple)),
             kTypedIn6},
            {"SYOSU41", 3, with({{At::Screen, "0      1      2       3 (  )"}}, with(tenthsAfterWhole(), {echoIn6(1, {16, 2}, 3), echoIn6(2, {19, 2}, 3)})),
             kTypedIn6, nullptr, -1, {{{0, 3}, nullptr}}},
            {"SYOSU41",
             4,
             with({{At::Screen, "(きまったら    )"}, picture(At::EveryTry, 3, {16, 280, 639, 320}, 1).mayBeDrawn(), echoIn6(2, {20, 2}, 3)}, outlines({kMarkStrip}, kWhiteMagentaPurple)),
             kTypedIn6},
            {"SYOSU41", 5, with({{At::Screen, "の小数は"}, echoIn6(1, {16, 2}, 3), echoIn6(2, {29, 2}, 3)}, syosu41Marks5()), kTypedIn6},
            {"SYOSU41",
             6,
             with({{At::Screen, "(きまったら    )"}, {At::Screen, "キーで"}, picture(At::EveryTry, 3, kMarkerStrip, 1),
                   picture(At::EveryTry, 15, kMarkerStrip, 1), picture(At::GivenUp, 3, kMarkerStrip), picture(At::GivenUp, 15, kMarkerStrip), echoIn6(2, {17, 2}, 3)},
                  outlines({kMarkStrip}, kWhiteMagentaPurple)),
             kTypedIn6},
            // Caption 7's blank box, its field, stands anywhere among the sequence's numbers.
            {"SYOSU41",
             7,
             with({{At::Screen, "は いくつ"}, {At::Screen, "0.1が"}, drawnMatching(At::EveryTry, "[ 0-9.?]*", {4, 5}, 34, {6}, 1).mayBeDrawn(),
                   echoIn6(2, {18, 2}, 3)},
                  outlines({{16, 270, 639, 310}}, kWhiteMagentaPurple)),
             kTypedIn6},
            {"SYOSU41",
             8,
             with({{At::Screen, "一ばん 大きい数は →"}, {At::Screen, "一ばん 小さい数は →"}, echoIn6(1, {30, 4}, 4), echoIn6(2, {30, 6}, 4)}, outlines({{16, 300, 639, 420}}, kWhiteMagentaPurple)),
             kTypedIn6},
            // SYOSU42: every try is typed in 6 and draws its outline in white, grey (1) or magenta, then
            // purple: a bar beside the cup (1), a bar over the number line (3, 5, 6, 7), the typed
            // difference after the second bar (8). A key answer draws its own picture as its keys move:
            // the cup's tenths filled or emptied (2; its give-up stands the cup at the answer), the bar's
            // cells in 3 (4).
            {"SYOSU42", 1, with({{At::Screen, "小数では？"}, echoIn6(0, {15, 2}, 3)}, outlines({{428, 0, 448, 387}}, kWhiteGreyPurple)), kTypedIn6},
            {"SYOSU42",
             2,
             {{At::Screen, "キーで"},
              {At::Screen, "(きまったら    )"},
              picture(At::EveryTry, kAnyColor, kBigCup),
              picture(At::GivenUp, kAnyColor, kBigCup)},
             kTypedIn6},
            {"SYOSU42", 3, with({{At::Screen, "小数では？"}, {At::Screen, "(cm)"}, echoIn6(0, {15, 2}, 3)}, outlines({kBarStrip}, kWhiteMagentaPurple)), kTypedIn6},
            {"SYOSU42",
             4,
             {{At::Screen, "キーで"}, {At::Screen, "(きまったら    )"}, {At::Screen, "(cm)"}, picture(At::EveryTry, 3, kBarStrip).mayBeDrawn()},
             kTypedIn6},
            {"SYOSU42",
             5,
             with({{At::Screen, "0      1       2      3       4    ( )"}, echoIn6(0, {22, 2}, 3)}, outlines({kBarStrip}, kWhiteMagentaPurple)),
             kTypedIn6},
            {"SYOSU42",
             6,
             with({{At::Screen, "0      1       2      3       4 "}, echoIn6(0, {22, 2}, 3)}, outlines({kBarStrip}, kWhiteMagentaPurple)),
             kTypedIn6},
            {"SYOSU42",
             7,
             with({{At::Screen, "0  1   2   3   4  5   6   7   8  9  10"}, echoIn6(0, {22, 2}, 3)}, outlines({kBarStrip}, kWhiteMagentaPurple)),
             kTypedIn6},
            {"SYOSU42",
             8,
             with({{At::Screen, "0  1   2   3   4  5   6   7   8  9  10"}, echoIn6(0, {22, 2}, 3)},
                  outlines({{16, 320, 639, 340}}, kWhiteMagentaPurple)),
             kTypedIn6},
            // SYOSU51: every try is typed in 6 (a sum or difference in full width from its lowest place,
            // the field's guide "下の位から" in row 0 at its first try); the typed length is outlined
            // over the bar in 11, 13, 7 (2, 3), the typed sum around the two bars in 5, 6, 3 (7), the
            // typed difference under the bar taken away in 11, 13, 7 (8); the size word stands beside
            // the guide.
            {"SYOSU51", 1, {{At::Screen, "小数では？"}, {At::Screen, "(ます)"}, echoIn6(0, {15, 2}, 5)}, kTypedIn6},
            {"SYOSU51", 2, with({{At::Screen, "cmは"}, {At::Screen, "mm？"}, echoIn6(0, {16, 2}, 6)}, outlines({kLengthBar}, kOfTry2x1)), kTypedIn6},
            {"SYOSU51", 3, with({{At::Screen, "mmは"}, {At::Screen, "cm？"}, echoIn6(0, {16, 2}, 6)}, outlines({kLengthBar}, kOfTry2x1)), kTypedIn6},
            {"SYOSU51", 4, {{At::Screen, "の位の 数は？"}, echoIn6(0, {32, 2}, 2)}, kTypedIn6},
            {"SYOSU51",
             5,
             {{At::Screen, "こ と"}, {At::Screen, "こ あつめた数"}, echoIn6(1, {22, 1}, 2), echoIn6(2, {22, 2}, 2), echoIn6(3, {22, 3}, 2)},
             kTypedIn6},
            {"SYOSU51", 6, {{At::Screen, "の 10倍は"}, {At::Screen, "の10分の１は"}, echoIn6(1, {22, 4}, 6), echoIn6(2, {22, 6}, 6)}, kTypedIn6},
            {"SYOSU51",
             7,
             with({{At::Screen, "0    1    2    3    4    5    6    7"}, drawn(At::FirstTry, "下の位から", {20, 0}, 6), kSizeWord, kFullWidthEcho},
                  outlines({{16, 260, 639, 302}}, kSharedTryColors)),
             kTypedIn6},
            {"SYOSU51",
             8,
             with({{At::Screen, "0    1    2    3    4    5    6    7"}, drawn(At::FirstTry, "下の位から", {20, 0}, 6), kSizeWord, kFullWidthEcho},
                  outlines({{16, 260, 639, 280}}, kOfTry2x1)),
             kTypedIn6},
            // SYOSU52: a product placed with the arrow keys (captions 1, 2), each try moving the spaced
            // digits in 6 along their row from column 8, two columns a position: the product in row 5
            // (its tens' partial product in 6, the sum in 8 in caption 2), then "^ " from column 9 under
            // it (row 6 in caption 1, 9 in 2); a wrong placing told "もういちど" (HINT_MODE 1), in 6 at the
            // first miss and 2 after; given up, the placed text stands at its right place in 2. A long
            // division (3 to 8) types its keys in 6 and works each digit key where a digit is due: the
            // product of the divisor and the key in 7 on the row of its working step (4, 6, 8) with its
            // line in 14, the remainder under it, "まちがい" in 3 where it is negative.
            {"SYOSU52",
             1,
             with({{At::Screen, "キーで位置を決めて"}, {At::Screen, "小数点は"}, placed(5, 1), pointPlaced(6, 2)}, {placedGivenUp(5, 1), answerGivenUp(1), kPlacingHint}), kTypedIn6},
            {"SYOSU52",
             2,
             with({{At::Screen, "キーで位置を決めて"}, {At::Screen, "た し て"}, {At::Screen, "小数点は"}, placed(5, 1), placed(6, 2), placed(8, 3), pointPlaced(9, 4).mayBeDrawn()},
                  {placedGivenUp(5, 1), placedGivenUp(6, 2).mayBeDrawn(), placedGivenUp(8, 3).mayBeDrawn(), answerGivenUp(1), kPlacingHint}),
             kTypedIn6},
            {"SYOSU52", captions(3, 6), with({{At::Screen, "[右:"}}, kWorking), kTypedIn6},
            {"SYOSU52", 7, with({{At::Screen, "[右:"}, {At::Screen, "あまりは"}}, longDivisionWorking({20, 11})), kTypedIn6},
            {"SYOSU52", 8, with({{At::Screen, "[右:"}, {At::Screen, "四捨五入すると"}}, longDivisionWorking({24, 11})), kTypedIn6},
            // SYOSU53: the step texts and labels; a wrong try draws its outline alone.
            {"SYOSU53", 1, with({{At::Screen, "x 10"}}, outlines({{116, 209, 617, 479}}, kDotted))},
            {"SYOSU53", 2, with({{At::Screen, "分の1"}}, outlines({{116, 283, 639, 289}}, kDotted))},
            {"SYOSU53", 3, with({{At::Screen, "÷ 10"}}, outlines({{116, 283, 639, 289}}, kDotted))},
            {"SYOSU53", 4, with({{At::Screen, "の上ーけたの概数は"}}, outlines({{60, 209, 560, 244}}, kDotted))},
            {"SYOSU53", 5, with({{At::Screen, "(ﾋﾝﾄ:"}}, outlines({{60, 230, 639, 479}}, kOfMisses))},
            {"SYOSU53", 6, with({{At::Screen, "(ﾋﾝﾄ:"}}, outlines({{200, 370, 639, 371}, {200, 374, 639, 375}, {200, 378, 639, 379}}, kOfMisses))},
            {"SYOSU53", 7, with({{At::Screen, "(ﾋﾝﾄ:"}, {At::Screen, "余り"}}, outlines({{60, 310, 639, 313}, {60, 315, 639, 318}, {60, 320, 639, 323}}, kOfMisses))},
            {"SYOSU53", 8, with({{At::Screen, "の小数第二位を四捨五入"}}, outlines({{60, 209, 639, 244}}, kDotted))},
        },
    .ranges =
        {
            // The question value v in tenths, drawn again where it is a whole number of decilitres:
            // INT(RND x 30) + 10 keeps 11 .. 39.
            {"SYOSU41", 1, {{"tenths", 11, 39}}},
            // 6 .. 30 - q: its top only at the first question.
            {"SYOSU41", 2, {{"tenths", 6, 29}}},
            {"SYOSU41", 3, {{"tenths", 11, 24}}},
            {"SYOSU41", 4, {{"tenths", 3, 46}}},
            {"SYOSU41", {5, 6}, {{"tenths", 8, 48}}},
            // The sequence's start, less the question's number: INT(RND x 30) + 10.
            {"SYOSU41", 7, {{"start less the question's number", 10, 39}}},
            // Five rising values: the least INT(RND x 11) + 5, the greatest from 9 to 47, which it
            // reaches only where each of the four steps draws its least or its largest.
            {"SYOSU41",
             8,
             {{"least value", 5, 15},
              {"greatest value", 9, 47, 1, "each end only where every step draws its least or its most",
               [] { return units::syosu41::fiveValues(drawsOf({0}))[4]; },
               [] { return units::syosu41::fiveValues(drawsOf({kLast}))[4]; }}}},
            // SYOSU42: v = INT(RND x 28) + 3, INT(RND x 44) + 3 (a multiple of 10 one more in caption
            // 3), INT(RND x 48) + 3 and INT(RND x 47) + 3 with a tenths digit made 1 where it is 0; the
            // sums' a = INT(RND x 70) + 1 and b = INT(RND x (78 - a)) + 1, (79 - a) in subtraction,
            // whose top needs a of 1.
            {"SYOSU42", {1, 2}, {{"tenths", 3, 30}}},
            {"SYOSU42", {3, 4}, {{"tenths", 3, 46}}},
            {"SYOSU42", 5, {{"tenths", 3, 51}}},
            {"SYOSU42", 6, {{"tenths", 3, 49}}},
            {"SYOSU42",
             7,
             {{"first number", 1, 70},
              {"second number", 1, 77, 1, "77 only after a first number of 1", {},
               [] { return units::syosu42::operandsOf(7, drawsOf({0, kLast})).b; }}}},
            {"SYOSU42",
             8,
             {{"first number", 1, 70},
              {"second number", 1, 78, 1, "78 only after a first number of 1", {},
               [] { return units::syosu42::operandsOf(8, drawsOf({0, kLast})).b; }}}},
            // SYOSU51: s = INT(r x 50) + 11 tenths and B(q) hundredths (1); the length u = 100 A(q + 1) C(q)
            // + A(q) B(q) made a length by level (2, 3); the digits A(q), C(q), B(q) of 0.xyz and the
            // place (A(q + 1) MOD 3) + 1 (4, 5); the digits of x.yz (6); f = INT(r x 600) + 111, drawn
            // again above 689 (no second number of 0.11 or more would fit the line to 7), and s =
            // INT(r x (690 - f)) + 11 (7, 8).
            {"SYOSU51", 1, {{"tenths", 11, 60}, {"hundredths", 1, 9}}},
            {"SYOSU51", {2, 3}, syosu51Lengths()},
            {"SYOSU51", 4, {{"tenths digit", 1, 9}, {"hundredths digit", 1, 9}, {"thousandths digit", 1, 9}, {"place", 1, 3}}},
            {"SYOSU51", 5, {{"tenths digit", 1, 9}, {"hundredths digit", 1, 9}, {"thousandths digit", 1, 9}}},
            {"SYOSU51", 6, {{"ones digit", 1, 9}, {"tenths digit", 1, 9}, {"hundredths digit", 1, 9}}},
            {"SYOSU51",
             7,
             {{"first number", 111, 689, 1, "689 one draw in 600, a draw above it drawn again", {},
               [] { return units::syosu51::sumOf(drawsOf({kLast, 578.5 / 600})).first; }},
              {"second number", 11, 589, 1, "each end one draw after the other's end",
               [] { return units::syosu51::sumOf(drawsOf({578.5 / 600, 0})).second; },
               [] { return units::syosu51::sumOf(drawsOf({0, kLast})).second; }}}},
            {"SYOSU51",
             8,
             {{"first number", 111, 689, 1, "each end one draw in 600, a draw above 689 drawn again",
               [] { return units::syosu51::sumOf(drawsOf({0})).first; },
               [] { return units::syosu51::sumOf(drawsOf({kLast, 578.5 / 600})).first; }},
              {"second number", 11, 589, 1, "each end one draw after the other's end",
               [] { return units::syosu51::sumOf(drawsOf({578.5 / 600, 0})).second; },
               [] { return units::syosu51::sumOf(drawsOf({0, kLast})).second; }}}},
            // SYOSU52: m = (INT(r x 88) + 11) x 10 + A(q + 1), p = (B(q + 2) MOD 2) + 1, times C(q) or
            // 10 B(q) + C(q) (1, 2); the quotient's digits, the divisor B(q) or 10 B(q) + C(q) and the
            // places of the table of long divisions (3 to 8).
            {"SYOSU52",
             1,
             {{"multiplicand's digits", 111, 989, 1, "one multiplicand in 880", digitsAt(1, 1, 1, 0), digitsAt(1, 9, 1, kLast)},
              {"places", 1, 2},
              {"multiplier", 1, 9}}},
            {"SYOSU52",
             2,
             {{"multiplicand's digits", 111, 989, 1, "one multiplicand in 880", digitsAt(2, 1, 1, 0), digitsAt(2, 9, 1, kLast)},
              {"places", 1, 2},
              {"two-digit multiplier", 11, 99, 1, kPairOfOrders, twoDigitsAt(2, 1, 1), twoDigitsAt(2, 9, 9)}}},
            {"SYOSU52",
             3,
             {{"quotient's digits", 11, 99, 1, kPairOfOrders, digitsAt(3, 1, 1, 0), digitsAt(3, 9, 9, 0)}, {"divisor", 1, 9}}},
            {"SYOSU52",
             4,
             {{"quotient's digits", 11, 89, 1, "11 one quotient in 72", digitsAt(4, 1, 1, 0), {}},
              {"two-digit divisor", 11, 99, 1, "99 one pair of orders in 81", {}, twoDigitsAt(4, 9, 9)}}},
            {"SYOSU52",
             5,
             {{"quotient's digits", 111, 289},
              {"two-digit divisor", 11, 99, 1, kPairOfOrders, twoDigitsAt(5, 1, 1), twoDigitsAt(5, 9, 9)}}},
            {"SYOSU52",
             6,
             {{"quotient's digits", 111, 389, 1, "each end one quotient in 252", digitsAt(6, 1, 1, 0), digitsAt(6, 9, 1, kLast)},
              {"two-digit divisor", 11, 99, 1, "99 one pair of orders in 81", {}, twoDigitsAt(6, 9, 9)},
              {"places", 1, 2}}},
            {"SYOSU52",
             7,
             {{"quotient's digits", 111, 389, 1, "389 one quotient in 252", {}, digitsAt(7, 9, 1, kLast)},
              {"two-digit divisor", 11, 99, 1, kPairOfOrders, twoDigitsAt(7, 1, 1), twoDigitsAt(7, 9, 9)},
              {"places", 1, 2}}},
            {"SYOSU52",
             8,
             {{"quotient's digits", 111, 389, 1, "111 one quotient in 252", digitsAt(8, 1, 1, 0), {}},
              {"two-digit divisor", 11, 99, 1, kPairOfOrders, twoDigitsAt(8, 1, 1), twoDigitsAt(8, 9, 9)}}},
            // SYOSU53: a = 10 x INT(RND x d) / d, 1 to below 10 (1); INT(0.1 + RND x 100m) / 100 (2) and
            // INT(0.1 + RND x m) (3), raised by 1 below 1; the question lists (4 to 8).
            {"SYOSU53",
             1,
             {{"number", 1000, 9999, 1, "each end one number in up to 10000", [] { return syosu53Number(1, 2, 0); },
               [] { return syosu53Number(1, 1, kLast); }}}},
            {"SYOSU53",
             2,
             {{"number", 100, 1000000, 1, "each end one number in up to a million", [] { return syosu53Number(2, 1, 0); },
               [] { return syosu53Number(2, 2, kLast); }}}},
            {"SYOSU53", 3, {{"number", 1, 10000, 1, "10000 one number in 10000", {}, [] { return syosu53Number(3, 2, kLast); }}}},
            {"SYOSU53", captions(4, 8), {}},
        },
};
const ListRows kListed(kRows);

}  // namespace
}  // namespace sora::test::rows
