// The rows of the multiplication units' captions (support/caption_rows.h).
#include <cmath>
#include <regex>

#include "support/caption_rows.h"
#include "units/multiplication/Qq23.h"

namespace sora::test::rows {
namespace {

// An end one draw in so many reaches, too seldom for the draws of a caption.
const char* const kOneIn81 = "81 one draw in 81";
// JYOU31's fact q stands on line q + 1, its spoken form from column 1.
const HelpCell kSpokenCell = belowQuestion(1, 1);
// The spoken forms of table t ("a|b|..." for the multipliers 1 to 9), each held at the fact whose
// product it reads: one form is another's start ("さんし", "さんしち").
std::string spokenForms(int t, std::string_view forms) {
  std::string keyed;
  int m = 1;
  for (size_t from = 0; from <= forms.size(); ++m) {
    const size_t bar = std::min(forms.find('|', from), forms.size());
    keyed += (keyed.empty() ? "" : "|") + ("{right=" + std::to_string(t * m) + "}") + std::string(forms.substr(from, bar - from));
    from = bar + 1;
  }
  return keyed;
}

// JYOU33's and JYOU34's boxes of a typed value: drawn by every try at answer `step` of its question
// (0: every answer), in the colours of the question's misses (none, one, two) or one colour at every
// try, every pixel within their box. Only the first three answers of a question are tried wrong by
// the plays (the third miss gives the question up): a later answer's box is held where it is drawn.
Help boxOfTyped(HelpBox box, std::vector<int> colors, int step = 0) {
  const Help h = colors.size() == 1 ? picture(At::EveryTry, colors.front(), box, step) : picture(At::EveryTry, kByTry, box, step).byTries(colors);
  return step > 3 ? h.mayBeDrawn() : h;
}
// Given up, the boxes of the question's wrong tries go: the picture the tries drew over stands again
// as it stood before the first (the boxes of the steps already right in it), within the cells kept
// for the tries' pictures.
Help picturePutBack(HelpBox room) { return picture(At::GivenUp, kAnyColor, room).mayBeDrawn(); }

// JYOU33: the area from pixel (300,80), 3 pixels a square; the tries' pictures are cut to the cells
// kept for them, columns 18 to 39 of rows 1 to 13 (a box of a try far too large runs to their edge).
const HelpBox kAreaRoom{288, 33, 639, 461};
// Captions 1 and 2: a dotted outline from (300,80), 3t/a wide and 3a high (caption 2 from (299,79),
// 2 pixels more each way; a at most 8 in caption 1, 80 in 2), in 9, 13, 5.
const std::vector<int> kDottedByMisses = {9, 13, 5};
// Captions 3 to 6: solid outlines in 11, 7, 5, rightwards from (300 + 30 b10) while the ones of the
// multiplier are worked, leftwards from there once its tens are; the reasoning's sums in 3 and its
// total in 15.
const std::vector<int> kSolidByMisses = {11, 7, 5};
const HelpBox kAreaRight{300, 80, 639, 374}, kAreaLeft{288, 80, 510, 374};
// The reasoning's boxes by its answers: caption 3 (its sums shown by the program) the products alone.
std::vector<Help> reasoningBoxes(int caption) {
  if (caption == 3)
    return {boxOfTyped(kAreaRight, kSolidByMisses, 1), boxOfTyped(kAreaRight, kSolidByMisses, 2),
            boxOfTyped(kAreaLeft, kSolidByMisses, 3), boxOfTyped(kAreaLeft, kSolidByMisses, 4), picturePutBack(kAreaRoom)};
  std::vector<Help> help = {boxOfTyped(kAreaRight, kSolidByMisses, 1), boxOfTyped(kAreaRight, kSolidByMisses, 2),
                            boxOfTyped(kAreaRight, {3}, 3),          boxOfTyped(kAreaLeft, kSolidByMisses, 4),
                            boxOfTyped(kAreaLeft, kSolidByMisses, 5),  boxOfTyped(kAreaLeft, {3}, 6),
                            picturePutBack(kAreaRoom)};
  if (caption == 5) help.push_back(boxOfTyped({300, 80, 639, 374}, {15}, 7));
  // A sum is typed from its lowest place, and its field says so at every try, where NG0's size word
  // follows it.
  for (int step : {3, 6, 7}) {
    if (step == 7 && caption != 5) continue;
    const Help lowest = drawn(At::EveryTry, "下の位から", {20, 0}, kTryColor, step);
    const Help size = drawn(At::EveryTry, "大きい|小さい", {30, 0}, 2, step);
    help.push_back(step > 3 ? lowest.mayBeDrawn() : lowest);
    help.push_back(step > 3 ? size.mayBeDrawn() : size);
  }
  return help;
}
// Caption 6: the products of one digit by one digit, and after the fourth's box a dotted outline in
// 15 around the whole area.
// The third answer's box (a1 x b10) stands on the row of the ones of a, (80 + 30 a10) down, 3 a1 high,
// leftwards from the column of the tens of b (300 + 30 b10), 30t/a1 wide; a and b read from the
// question's rows 2 and 4 in full-width digits.
int fullWidthNumber(const std::string& row) {
  int n = 0;
  for (size_t i = 0; i + 2 < row.size(); ++i)
    if (row.compare(i, 2, "\xEF\xBC") == 0 && uint8_t(row[i + 2]) >= 0x90 && uint8_t(row[i + 2]) <= 0x99) n = 10 * n + (uint8_t(row[i + 2]) - 0x90);
  return n;
}
std::vector<Help> columnBoxes() {
  const auto tensByOnes = [](const std::vector<std::string>& shown, const std::string& typed, const std::string&) {
    const int a = fullWidthNumber(shown[2]), b = fullWidthNumber(shown[4]);
    const int a1 = std::max(a % 10, 1), x = 300 + 30 * (b / 10), y = 80 + 30 * (a / 10);
    return HelpBox{x - int(std::lround(30 * std::strtod(typed.c_str(), nullptr) / a1)), y, x, y + 3 * a1};
  };
  return {boxOfTyped(kAreaRight, kSolidByMisses, 1), boxOfTyped(kAreaRoom, kSolidByMisses, 2), boxOfTyped(kAreaLeft, kSolidByMisses, 3).spanning(tensByOnes),
          boxOfTyped(kAreaLeft, kSolidByMisses, 4), boxOfTyped({299, 79, 535, 375}, {15}, 4), picturePutBack(kAreaRoom)};
}

// JYOU34: the bands from x 420 (captions 1 to 3) or 540 (4 to 6) from y 40, the ones' band, then the
// tens' and the hundreds' each 2 pixels below the one before; the boxes with a pen 2 pixels wide,
// cut to the cells kept for the tries' pictures, columns 17 to 39 of rows 1 to 13.
const HelpBox kBandsRoom{272, 33, 639, 461};
// Captions 1 to 3: 15, 13, 5; rightwards from 422 over the ones' band (y 40 to 44), the tens' (to 82)
// and the hundreds' (to 364); the row sums in 9 over the three; leftwards from 420 for the tens of the
// multiplier; the total (caption 3) in 15 over the whole.
const std::vector<int> kBandsByMisses = {15, 13, 5};
std::vector<Help> bandBoxes(int caption) {
  const HelpBox left{272, 39, 421, 366};
  std::vector<Help> help = {boxOfTyped({421, 39, 639, 46}, kBandsByMisses, 1), boxOfTyped({421, 41, 639, 84}, kBandsByMisses, 2),
                            boxOfTyped({421, 43, 639, 366}, kBandsByMisses, 3)};
  // Caption 1 shows its sums itself: its answers 4 to 6 are the products of the tens.
  const int firstLeft = caption == 1 ? 4 : 5;
  if (caption != 1) help.push_back(boxOfTyped({421, 39, 639, 366}, {9}, 4));
  for (int step = firstLeft; step < firstLeft + 3; ++step) help.push_back(boxOfTyped(left, kBandsByMisses, step));
  if (caption != 1) help.push_back(boxOfTyped(left, {9}, 8));
  if (caption == 3) help.push_back(boxOfTyped({272, 39, 639, 366}, {15}, 9));
  help.push_back(picturePutBack(kBandsRoom));
  // A sum typed from its lowest place says so (caption 1 types none).
  if (caption != 1) help.push_back({At::Screen, "下の位から"});
  return help;
}
// Caption 4: 15, 13, 5; rightwards from 542 over the ones' band (y 40 to 48), the tens' (to 104) and
// the hundreds' (to 346), less the carry: a try below it runs left; leftwards from 540 for the tens of
// the multiplier.
std::vector<Help> columnBandBoxes() {
  const HelpBox left{272, 39, 541, 347};
  return {boxOfTyped({541, 39, 639, 49}, kBandsByMisses, 1), boxOfTyped({272, 41, 639, 105}, kBandsByMisses, 2),
          boxOfTyped({272, 43, 639, 347}, kBandsByMisses, 3), boxOfTyped(left, kBandsByMisses, 4),
          boxOfTyped(left, kBandsByMisses, 5),             boxOfTyped(left, kBandsByMisses, 6),
          picturePutBack(kBandsRoom)};
}
// Caption 7: from (500,65) over the tally of b rows 40 pixels high, 15, 13, 5: leftwards over the
// tens' blocks, rightwards over the ones' sticks, then over the whole. The ones' box (the second
// answer) is dotted, 6 + 10t/b pixels wide (the quotient's whole part) and 40b high, b read from
// 「a1xb」 on row 7; its pen reaches a pixel further right and down.
std::vector<Help> tallyBoxes() {
  const HelpBox tally{272, 65, 639, 461};
  const auto onesBox = [](const std::vector<std::string>& shown, const std::string& typed, const std::string&) {
    std::smatch m;
    const int b = std::regex_search(shown[7], m, std::regex("[0-9]x([0-9])")) ? std::stoi(m[1]) : 1;
    const long t = std::lround(std::strtod(typed.c_str(), nullptr));
    return HelpBox{500, 65, 500 + 6 + int(10 * t / b) + 1, 65 + 40 * b + 1};
  };
  return {boxOfTyped(tally, kBandsByMisses), boxOfTyped(tally, kBandsByMisses, 2).spanning(onesBox), picturePutBack(kBandsRoom)};
}

const SubjectRows kRows{
    .waits =
        {
            // QQ21 to QQ23: TIMER0(3) after every question. QQ21's counters gathered (captions 1 to 4)
            // each stand 0.2 s; its groups (2 to 4) first stand scattered 0.5 s after their click; the
            // answer line of 3 and 4 stands 0.7 s, then the question's 0.3 s with nothing drawn
            // between. A learn exercise's product (level 1) stands TIMER0(5) before the question's.
            {"QQ21", 1, {{0.2, "いくつ"}, {0.3, ""}}},
            {"QQ21", 2, {{0.5, ""}, {0.2, ""}, {0.3, ""}}},
            {"QQ21", {3, 4}, {{0.5, ""}, {0.2, ""}, {1.0, "こたえ"}}},
            {"QQ21", {5, 7}, {{0.8, "こたえ"}}},
            {"QQ21", {6, 8}, {{0.3, ""}}},
            {"QQ22", {1, 3, 5, 7}, {{0.8, "こたえ"}}},
            {"QQ22", {2, 4, 6, 8}, {{0.3, ""}}},
            {"QQ23", {1, 3}, {{0.8, "こたえ"}}},
            {"QQ23", {2, 4}, {{0.3, ""}}},
            // QQ23: the crossing separators of caption 5 stand TIMER0(5), the question's TIMER0(3)
            // after them; a line of the product table complete (6, 7) stands 1.5 s before the run
            // ends, so that its ninth product is seen (a key ends it).
            {"QQ23", 5, {{0.8, ""}}},
            {"QQ23", {6, 7}, {{1.5, "未満"}}},
            {"QQ23", 8, {{0.3, "しきは"}}},
            // JYOU31 waits only at the end screen of a run with misses.
            {"JYOU31", captions(1, 8), {}},
            // JYOU32: 0.1 s after the last right answer of a question and TIMER0(3), one pause; where
            // the product has no digit for the last step to ask (captions 2 to 4 always, the others
            // where it has three digits) the question ends without the 0.1 s.
            {"JYOU32", {1, 5, 6, 7}, {{0.4, ""}}},
            {"JYOU32", captions(2, 4), {{0.3, ""}}},
            {"JYOU32", 8, {{0.4, ""}, {0.3, ""}}},
            // JYOU33: TIMER0(3) after every question; the reasoning (3 to 5) holds each row's product
            // TIMER0(7), the total shown by the program (3, 4) TIMER0(5) before the question's; the
            // column form's product shown (6, 7) TIMER0(5).
            {"JYOU33", {1, 2}, {{0.3, ""}}},
            {"JYOU33", {3, 4}, {{0.7, ""}, {0.8, ""}}},
            {"JYOU33", 5, {{0.7, ""}, {0.3, ""}}},
            {"JYOU33", {6, 7}, {{0.8, ""}}},
            {"JYOU33", 8, {{0.3, "(足して)"}}},
            // JYOU34: 0.1 s after a question's last right answer and TIMER0(2); the reasoning (1 to 3)
            // holds each row's product TIMER0(7) and its second TIMER0(5), the total shown by the
            // program (1, 2) TIMER0(7) before the question's; the column form's product shown (4, 5)
            // TIMER0(5).
            {"JYOU34", {1, 2}, {{0.7, ""}, {0.5, ""}, {0.9, ""}}},
            {"JYOU34", 3, {{0.7, ""}, {0.5, ""}, {0.3, ""}}},
            {"JYOU34", {4, 5}, {{0.7, ""}}},
            {"JYOU34", captions(6, 8), {{0.3, ""}}},
            // JYOU4: its panel's final display TIMER0(7) and the question's TIMER0(3), one pause;
            // the column form's product written (4, 5) TIMER0(3) before the panel's last steps.
            {"JYOU4", {1, 2, 3, 6, 7, 8}, {{1.0, ""}}},
            {"JYOU4", {4, 5}, {{0.3, ""}, {1.0, ""}}},
        },
    // The chime of every right answer, the buzzer of a wrong one.
    .sounds =
        {
            // QQ21: counters gathered end with the system beep (captions 1 to 4), the groups of 2 to 4
            // scattered with a click before it; every right answer chimes (OK0 for a text).
            {"QQ21", 1, {"chime beep", "chime"}, {"buzzer"}},
            {"QQ21", captions(2, 4), {"click beep", "chime"}, {"buzzer"}},
            {"QQ21", captions(5, 8), {"chime"}, {"buzzer"}},
            {"QQ22", captions(1, 8), {"chime"}, {"buzzer"}},
            {"QQ23", captions(1, 8), {"chime"}, {"buzzer"}},
            {"JYOU31", captions(1, 8), {"chime"}, {"buzzer"}},
            {"JYOU32", captions(1, 8), {"chime"}, {"buzzer"}},
            // JYOU33, JYOU34, JYOU4: the set-up of a question beeps (and the reasoning's second row,
            // and JYOU4's sums shown by the program click); every right answer chimes; JYOU34's and
            // JYOU4's own marking buzzes.
            {"JYOU33", {1, 2, 3, 4, 5, 6, 8}, {"beep", "chime beep", "chime"}, {"buzzer"}},
            {"JYOU33", 7, {"beep", "chime"}, {"buzzer"}},
            {"JYOU34", captions(1, 6), {"beep", "chime"}, {"buzzer"}},
            {"JYOU34", 7, {"beep", "chime beep", "chime"}, {"buzzer"}},
            {"JYOU34", 8, {"chime"}, {"buzzer"}},
            {"JYOU4", 1, {"chime", "chime click"}, {"buzzer"}},
            {"JYOU4", {2, 3}, {"chime"}, {"buzzer"}},
            {"JYOU4", captions(4, 6), {"beep", "chime"}, {"buzzer"}},
            {"JYOU4", {7, 8}, {"beep", "chime beep", "chime"}, {"buzzer"}},
        },
    .help =
        {
            // QQ21: each step's question and guide: "いくつ", the groups' "は なんこ？", the addition and
            // the multiplication asked with the key hint for "×", the answer line; a learn exercise
            // (5, 7) the same over the table's picture.
            {"QQ21", 1, {{At::Screen, "いくつ"}}},
            {"QQ21", 2, {{At::Screen, "は なんこ？"}}},
            {"QQ21",
             3,
             {{At::Screen, "けいさんします"},
              {At::Screen, "たしざんでは"},
              {At::Screen, "=5+5+5+5 (れい）"},
              {At::Screen, "こたえ"}}},
            {"QQ21",
             4,
             {{At::Screen, "たしざんでは"},
              {At::Screen, "かけざんでは"},
              {At::Screen, "[｢×｣は｢*｣ｷｰを]"},
              {At::Screen, "こたえ"}}},
            {"QQ21",
             {5, 7},
             {{At::Screen, "たしざんでは ="},
              {At::Screen, "かけざんでは"},
              {At::Screen, "[｢×｣は｢*｣ｷｰを]"},
              {At::Screen, "こたえ"}}},
            {"QQ21", {6, 8}, {}},
            {"QQ22",
             {1, 3, 5, 7},
             {{At::Screen, "たしざんでは ="},
              {At::Screen, "かけざんでは"},
              {At::Screen, "[｢×｣は｢*｣ｷｰを]"},
              {At::Screen, "こたえ"}}},
            {"QQ22", {2, 4, 6, 8}, {}},
            {"QQ23",
             {1, 3},
             {{At::Screen, "たしざんでは ="},
              {At::Screen, "かけざんでは"},
              {At::Screen, "[｢×｣は｢*｣ｷｰを]"},
              {At::Screen, "こたえ"}}},
            {"QQ23", {2, 4, 5}, {}},
            // QQ23's product table: the line asked and the bound of its products, or the product
            // whose expressions are asked.
            {"QQ23", {6, 7}, {{At::Screen, "答は"}, {At::Screen, "未満"}}},
            {"QQ23", 8, {{At::Screen, "こたえが"}, {At::Screen, "しきは"}}},
            // JYOU31: the first wrong answer of a fact shows its spoken form at the head of the fact's
            // line in 7 (levels 1 to 3), "が" after it where the product is below 10.
            {"JYOU31", 1, {drawn(At::FirstTry, spokenForms(2, "にいちが|ににんが|にさんが|にしが|にご|にろく|にしち|にはち|にく"), kSpokenCell, 7)}},
            {"JYOU31", 2, {drawn(At::FirstTry, spokenForms(3, "さんいちが|さんにが|さざんが|さんし|さんご|さぶろく|さんしち|さんぱ|さんく"), kSpokenCell, 7)}},
            {"JYOU31", 3, {drawn(At::FirstTry, spokenForms(4, "しいちが|しにが|しさん|しし|しご|しろく|ししち|しは|しく"), kSpokenCell, 7)}},
            {"JYOU31", 4, {drawn(At::FirstTry, spokenForms(5, "ごいちが|ごに|ごさん|ごし|ごご|ごろく|ごしち|ごは|ごっく"), kSpokenCell, 7)}},
            {"JYOU31", 5, {drawn(At::FirstTry, spokenForms(6, "ろくいちが|ろくに|ろくさん|ろくし|ろくご|ろくろく|ろくしち|ろくは|ろっく"), kSpokenCell, 7)}},
            {"JYOU31", 6, {drawn(At::FirstTry, spokenForms(7, "しちいちが|しちに|しちさん|しちし|しちご|しちろく|しちしち|しちは|しちく"), kSpokenCell, 7)}},
            {"JYOU31", 7, {drawn(At::FirstTry, spokenForms(8, "はちいちが|はちに|はちさん|はちし|はちご|はちろく|はちしち|はっぱ|はっく"), kSpokenCell, 7)}},
            {"JYOU31", 8, {drawn(At::FirstTry, spokenForms(9, "くいちが|くに|くさん|くし|くご|くろく|くしち|くは|くく"), kSpokenCell, 7)}},
            // JYOU32: the place each step asks; the split of caption 2.
            {"JYOU32", 1, {}},
            {"JYOU32", 2, {{At::Screen, "２つに分けると"}, {At::Screen, "一の位は"}, {At::Screen, "十の位は"}}},
            {"JYOU32", {3, 4}, {{At::Screen, "一の位は"}, {At::Screen, "十の位は"}}},
            {"JYOU32", captions(5, 8), {{At::Screen, "一の位は"}, {At::Screen, "十の位は"}, {At::Screen, "百の位は"}}},
            // JYOU33: every try's box over the area (captions 1 to 6); a sum typed from its lowest
            // place says so (captions 4 and 5); the column form's place asked (7, 8), the total added
            // (8).
            {"JYOU33", 1, {boxOfTyped({300, 80, 639, 104}, kDottedByMisses), picturePutBack(kAreaRoom)}},
            {"JYOU33", 2, {boxOfTyped({299, 79, 639, 321}, kDottedByMisses), picturePutBack(kAreaRoom)}},
            {"JYOU33", 3, reasoningBoxes(3)},
            {"JYOU33", 4, reasoningBoxes(4)},
            {"JYOU33", 5, reasoningBoxes(5)},
            {"JYOU33", 6, columnBoxes(), kSharedTryColors, nullptr, -1, {{{0, 0, 3}, nullptr}}},
            {"JYOU33", 7, {{At::Screen, "(一の位は)"}, {At::Screen, "(十の位は)"}, picturePutBack(kAreaRoom)}},
            {"JYOU33", 8, {{At::Screen, "(一の位は)"}, {At::Screen, "(十の位は)"}, {At::Screen, "(足して)"}, picturePutBack(kAreaRoom)}},
            // JYOU34: every try's box over the bands (captions 1 to 4) or the tally (7); a sum of the
            // reasoning typed from its lowest place (none in caption 1) says so; the column form's
            // digits asked one by one, and its total added.
            {"JYOU34", 1, bandBoxes(1)},
            {"JYOU34", 2, bandBoxes(2)},
            {"JYOU34", 3, bandBoxes(3)},
            {"JYOU34", 4, columnBandBoxes()},
            {"JYOU34", 5, {{At::Screen, "(一けたずつ)"}, picturePutBack(kBandsRoom)}},
            {"JYOU34", 6, {{At::Screen, "(一けたずつ)"}, {At::Screen, "( 足して )"}, picturePutBack(kBandsRoom)}},
            {"JYOU34", 7, tallyBoxes(), kSharedTryColors, nullptr, -1, {{{0, 3}, nullptr}}},
            {"JYOU34", 8, {}},
            // JYOU4: a sum of the reasoning typed from its lowest place (none in caption 1) says so;
            // the column form's digits asked one by one, and its total added.
            {"JYOU4", {1, 4}, {}},
            {"JYOU4", {2, 3}, {{At::Screen, "下の位から"}}},
            {"JYOU4", 5, {{At::Screen, "(一けたずつ)"}}},
            {"JYOU4", captions(6, 8), {{At::Screen, "(一けたずつ)"}, {At::Screen, "(足して)"}}},
        },
    .ranges =
        {
            // QQ21: caption 1's rows (A(q) MOD 6) + 2 and columns (C(q) MOD (7 - rows \ 2)) + 2, or MOD 6
            // in the grid, one row less where the counters pass 20; the groups of 2 to 4, rows and
            // columns (C(q) MOD 7) + 3 and (A(q) MOD 7) + 3, one the size of a group and the other
            // their count. The learn exercises' multipliers A(q) (levels 1 and 2), and at levels 3 and
            // 4 the groups split off (C(q) MOD 4) + 2 and those left (A(q) MOD 4) + 1; a test's
            // multipliers A(q) and C(q - 10), its table at levels 3 and 4 ((A + C) MOD r) + 2 (tables 2
            // to 4, 2 to 5 in QQ21; 2 to 3, 5, 6, 7 in QQ22; 2 to 8, 9 in QQ23).
            {"QQ21", 1, {{"the rows", 2, 7}, {"the columns", 2, 7}}},
            {"QQ21", captions(2, 4), {{"the group", 3, 9}, {"the groups", 3, 9}}},
            {"QQ21", {5, 7}, {{"the multiplier", 1, 9}, {"the groups split off", 2, 5}, {"the groups left", 1, 4}}},
            {"QQ21", 6, {{"the multiplier", 1, 9}, {"the table", 2, 4}}},
            {"QQ21", 8, {{"the multiplier", 1, 9}, {"the table", 2, 5}}},
            {"QQ22", {1, 3, 5, 7}, {{"the multiplier", 1, 9}, {"the groups split off", 2, 5}, {"the groups left", 1, 4}}},
            {"QQ22", 2, {{"the multiplier", 1, 9}, {"the table", 2, 3}}},
            {"QQ22", 4, {{"the multiplier", 1, 9}, {"the table", 2, 5}}},
            {"QQ22", 6, {{"the multiplier", 1, 9}, {"the table", 2, 6}}},
            {"QQ22", 8, {{"the multiplier", 1, 9}, {"the table", 2, 7}}},
            {"QQ23", {1, 3}, {{"the multiplier", 1, 9}, {"the groups split off", 2, 5}, {"the groups left", 1, 4}}},
            {"QQ23", 2, {{"the multiplier", 1, 9}, {"the table", 2, 8}}},
            {"QQ23", 4, {{"the multiplier", 1, 9}, {"the table", 2, 9}}},
            // QQ23: the factors d = C(q) and m = A(q) changing places; the line N = A(1) of the product
            // table; the product N x M of A(q) and C(q) whose expressions are asked (1 and 81 each of
            // one pair in 81).
            {"QQ23", 5, {{"the first factor", 1, 9}, {"the second factor", 1, 9}}},
            {"QQ23", {6, 7}, {{"the line", 1, 9}}},
            {"QQ23", 8, {{"the product", 1, 81, 1, kOneIn81, {}, [] { return units::qq23::productOf(9, 9); }}}},
            // JYOU31: the multiplier q, 10 - q, or ORDER_A(q).
            {"JYOU31", captions(1, 8), {{"the multiplier", 1, 9}}},
            // JYOU32: the multiplicand of digits from the orders (tens 10b in caption 1, 10 + c in 2,
            // two digits in 3 and 4, three in 5 and 6; caption 7 sets the ones or the tens to 0, 8 the
            // ones, the tens or both by the digits' sum MOD 4, so that 996 is its largest); the
            // multiplier ((sum of the digits) MOD 8) + 2.
            {"JYOU32", 1, {{"the multiplicand", 10, 90, 10}, {"the multiplier", 2, 9}}},
            {"JYOU32", 2, {{"the multiplicand", 11, 19}, {"the multiplier", 2, 9}}},
            {"JYOU32", {3, 4}, {{"the multiplicand", 11, 99}, {"the multiplier", 2, 9}}},
            {"JYOU32", {5, 6}, {{"the multiplicand", 111, 999}, {"the multiplier", 2, 9}}},
            {"JYOU32", 7, {{"the multiplicand", 101, 990}, {"the multiplier", 2, 9}}},
            {"JYOU32", 8, {{"the multiplicand", 100, 996}, {"the multiplier", 2, 9}}},
            // JYOU33: ((A MOD 8) + 1), tens of it in caption 2, times its tens ((C MOD 8) + 1) x 10;
            // then INT(r x 88) + 11 by INT(r x 68) + 11 (a multiplicand ending in 0 takes the level).
            {"JYOU33", 1, {{"the multiplicand", 1, 8}, {"the multiplier", 10, 80, 10}}},
            {"JYOU33", 2, {{"the multiplicand", 10, 80, 10}, {"the multiplier", 10, 80, 10}}},
            {"JYOU33", captions(3, 8), {{"the multiplicand", 11, 98}, {"the multiplier", 11, 78}}},
            // JYOU34: INT(r x 688) + 111 (reasoning) or INT(r x 788) + 111 (column form) by INT(r x 68)
            // + 11; the mental caption INT(r x 68) + 11 by (ORDER_C MOD 8) + 2, the practice INT(r x 88)
            // + 11 by INT(r x 9) + 1.
            {"JYOU34", captions(1, 3), {{"the multiplicand", 111, 798}, {"the multiplier", 11, 78}}},
            {"JYOU34", captions(4, 6), {{"the multiplicand", 111, 898}, {"the multiplier", 11, 78}}},
            {"JYOU34", 7, {{"the multiplicand", 11, 78}, {"the multiplier", 2, 9}}},
            {"JYOU34", 8, {{"the multiplicand", 11, 98}, {"the multiplier", 1, 9}}},
            // JYOU4: both INT(r x 688) + 111.
            {"JYOU4", captions(1, 8), {{"the multiplicand", 111, 798}, {"the multiplier", 111, 798}}},
        },
};
const ListRows kListed(kRows);

}  // namespace
}  // namespace sora::test::rows
