// The rows of the grade 5 and 6 geometry units' captions (support/caption_rows.h): MENSEKI5,
// TAISEKI5, EN5 and RITTAI6.
#include <array>
#include <string>

#include "support/calculator_rows.h"
#include "support/caption_rows.h"

namespace sora::test::rows {
namespace {

// A typed value echoed in a "#########.##" field (two places after the point) and the word behind it.
Help kHundredths(At at, const std::string& word) {
  return {at, "{typed}.00" + word + "|{typed}0" + word + "|{typed}" + word};
}

// The calculator of a try at its value cell (support/calculator_rows.h) after the rows of the unit's
// echo and pictures, and the figure a try's value draws, by the try.
std::vector<Help> calculatorAt(HelpCell value, std::vector<Help> help, HelpBox figure = {}) {
  help = withCalculator(value, std::move(help));
  if (!figure.empty()) {
    help.push_back(picture(At::FirstTry, 11, figure));
    help.push_back(picture(At::SecondTry, 13, figure));
    help.push_back(picture(At::ThirdTry, 7, figure));
  }
  return help;
}
// A try's value written again in the unit's format at its place, in its colour.
Help echoOf(std::string pattern, HelpCell at, int span, int color, int step = 0) {
  return drawnMatching(At::EveryTry, std::move(pattern), at, span, {color}, step);
}
// EN5's pupil's figures about the centre (180,220): a circle of radius up to 240; a sector of 120.
const HelpBox kPupilsCircle = {0, 0, 420, 460};
const HelpBox kPupilsSector = {60, 100, 300, 340};

// MENSEKI5's helps, alike in every caption.
const std::vector<Help> kFigureAreaHelp = calculatorAt(
    {22, 2}, {drawn(At::EveryTry, "c㎡", {34, 2}, kTryColor), picture(At::FirstTry, 15, {40, 128, 520, 420}),
              drawnMatching(At::GivenUp, " *[0-9]+\\.[0-9]{2}", {22, 2}, 12, {2}), drawn(At::GivenUp, "c㎡", {34, 2}, 2)});

// RITTAI6: the bar of the right value and the typed one's outline by the try (its far end cut short
// of the caption beside the bar); the typed value beside each step's prompt; a volume's superscript.
const char* const kAsNumber = " *-?[0-9.]+ *c㎡ *";
const char* const kInHundredths = " *-?[0-9]+\\.[0-9]{2}c㎡ *";
std::vector<Help> withBar(std::vector<Help> help) {
  help.push_back(picture(At::EveryTry, 3, {40, 400, 240, 416}));
  return help;
}
std::vector<Help> surfaceAnswers(HelpCell field, std::vector<HelpCell> shown, const char* format) {
  std::vector<Help> help;
  for (int k = 1; k <= 3; ++k) help.push_back(drawnMatching(At::EveryTry, format, shown[size_t(k - 1)], 10, {7}, k));
  return calculatorAt(field, withBar(help), {0, 400, 446, 416});
}
std::vector<Help> volumeAnswer(HelpCell field, HelpCell shown, const char* format, bool unitBack) {
  const HelpBox superscript = {448, 33 * shown.row, 639, 33 * shown.row + 32};
  std::vector<Help> help = {drawnMatching(At::EveryTry, format, shown, 12, {7}), picture(At::EveryTry, 15, superscript)};
  if (unitBack) {
    help.push_back(drawn(At::GivenUp, "cm", {34, shown.row}, 6));
    help.push_back(picture(At::GivenUp, 13, superscript));
  }
  return calculatorAt(field, withBar(help), {0, 400, 446, 416});
}

// TAISEKI5: the calculator; the cube mark behind a typed volume (or put back where the answer given
// up wiped the typed one), in 15 in the question line; the answer given up in the display.
std::vector<Help> volumeLine(HelpCell field, std::vector<Help> help) {
  help.push_back(picture(At::EveryTry, 15, {0, 33, 639, 65}).mayBeDrawn());
  help.push_back(picture(At::GivenUp, 15, {0, 33, 639, 65}).mayBeDrawn());
  help.push_back(drawnMatching(At::GivenUp, " *[0-9]+\\.[0-9]{2}", field, 12, {2}));
  return calculatorAt(field, help);
}
// A typed volume with "c" and the cube mark's "m"; the cells after it hold what the question line
// leaves there.
const char* const kTypedVolume = " *-?[0-9.]+ cm[ cm]*";
// A conversion's first stage at (16,1) in 7 on 0, its second at `second` in `color` on 0.
std::vector<Help> twoStages(HelpCell second, int color) {
  return {drawnMatching(At::EveryTry, " *-?[0-9.]+ [ cm]*", {16, 1}, 8, {7}, 1), drawnMatching(At::EveryTry, " *-?[0-9.E+]+ *[ cm]*", second, 12, {color}, 2)};
}
// The stack to a typed height by the try; in caption 8 at its second stage, which the plays reach
// at the second try.
std::vector<Help> stackedHeight(HelpCell field, std::vector<Help> help, int step) {
  const HelpBox stack = {100, 44, 400, 400};
  help.push_back(picture(At::FirstTry, 11, stack, step).mayBeDrawn());
  help.push_back(picture(At::SecondTry, 13, stack, step));
  help.push_back(picture(At::ThirdTry, 7, stack, step).mayBeDrawn());
  if (step == 0) help.push_back(picture(At::FirstTry, 11, stack));
  help.push_back(drawnMatching(At::GivenUp, " *[0-9]+\\.[0-9]{2}", field, 12, {2}).mayBeDrawn());
  return calculatorAt(field, help);
}

const SubjectRows kRows{
    .waits =
        {
            // MENSEKI5: TIMER0(2) after every question, its figure still standing.
            {"MENSEKI5", captions(1, 8), {{0.2, "面積は"}}},
            // TAISEKI5: TIMER0(7) at every question's end (a two-stage question's first right answer
            // goes on at once to its second stage).
            {"TAISEKI5", 1, {{0.7, "立方体の体積は"}}},
            {"TAISEKI5", 2, {{0.7, "直方体の体積は"}}},
            {"TAISEKI5", captions(3, 5), {{0.7, "直方体の体積 ="}}},
            {"TAISEKI5", captions(6, 8), {{0.7, "の直方体"}}},
            // EN5: TIMER0(5) at every question's end; caption 8's three steps follow one another at once.
            {"EN5", captions(1, 8), {{0.5, "◎"}}},
            // RITTAI6: TIMER0(1) at every question's end, its last prompt standing.
            {"RITTAI6", captions(1, 4), {{0.1, "表面積は"}}},
            {"RITTAI6", captions(5, 8), {{0.1, "体積は"}}},
        },
    .sounds =
        {
            // MENSEKI5: the chime at a right area, its own buzzer at a wrong one.
            {"MENSEKI5", captions(1, 8), {"chime"}, {"buzzer"}},
            // TAISEKI5 and RITTAI6 mark a wrong answer with the buzzer (their own routine, NG0), EN5
            // with NG0's; every right answer and every right stage or step chimes.
            {"TAISEKI5", captions(1, 8), {"chime"}, {"buzzer"}},
            {"EN5", captions(1, 8), {"chime"}, {"buzzer"}},
            {"RITTAI6", captions(1, 8), {"chime"}, {"buzzer"}},
        },
    .help =
        {
            // MENSEKI5: at every try " c㎡" printed anew behind the calculator's display in the colour
            // of the try, the calculator at (22,2); the figure's guide path in 15 after its first
            // answer (lists 1 and 2 set its first vertex alone); given up, the display shows the area
            // in 2 with its unit.
            {"MENSEKI5", captions(1, 8), kFigureAreaHelp},
            // TAISEKI5: the calculator at its value cell at every try; the typed value printed as a
            // number into the question line in 7 on 0 (1, 2: with "c" and the cube mark; 3 to 5: the
            // first stage at (16,1), the second over the blank of the line, 6 on 0 in 3 and 5), the
            // height of caption 6 with "cm", those of 7 and 8 in "###.#"; the stack of base outlines
            // to a typed height in 11, 13, 7 by the try (6 to 8), and "(12mまで)" again in 2 for a
            // width above 12 m (8). Given up, the display shows the answer in 2, and a cube mark the
            // typed value wiped comes back.
            {"TAISEKI5", 1, volumeLine({26, 10}, {drawnMatching(At::EveryTry, kTypedVolume, {30, 1}, 8, {7})})},
            {"TAISEKI5", 2, volumeLine({26, 10}, {drawnMatching(At::EveryTry, kTypedVolume, {20, 1}, 8, {7})})},
            {"TAISEKI5", 3, volumeLine({27, 7}, twoStages({30, 1}, 6))},
            {"TAISEKI5", 4, volumeLine({27, 7}, twoStages({25, 1}, 7))},
            {"TAISEKI5", 5, volumeLine({27, 7}, twoStages({24, 1}, 6))},
            {"TAISEKI5", 6, stackedHeight({27, 8}, {drawnMatching(At::EveryTry, " *-?[0-9.]+ *cm *", {32, 5}, 8, {7})}, 0)},
            {"TAISEKI5", 7, stackedHeight({27, 8}, {drawnMatching(At::EveryTry, " *-?[0-9]+\\.[0-9] *", {30, 5}, 5, {7})}, 0)},
            {"TAISEKI5",
             8,
             stackedHeight({27, 9},
                           {drawnMatching(At::EveryTry, " *-?[0-9]+\\.[0-9] *", {30, 4}, 5, {7}, 1),
                            drawnMatching(At::EveryTry, " *-?[0-9]+\\.[0-9] *", {30, 6}, 5, {7}, 2),
                            drawn(At::EveryTry, "(12mまで)", {29, 5}, 2, 1).forTyped(12.05, 1e12)},
                           2)},
            // EN5: at every try the calculator anew at its value cell (its title, its display in 9 on
            // its block, the strip of its keys), and the echo of its value in the caption's format and
            // word: in the colour of the try (captions 2 and 6 in 7); caption 8's names its step's angle
            // ｱ, ｲ, ｳ in "###.#度" at rows 2, 4, 6. The pupil's figure from the typed value, in 11, 13, 7
            // by the try: the circle (2), its outline (3), the disc over the right circle in 14 (4),
            // the sector (5, 7), the arc (6).
            {"EN5", 1, calculatorAt({25, 7}, {echoOf(" *-?[0-9]+\\.[0-9]{2} cm *", {23, 3}, 15, kTryColor)})},
            {"EN5", 2, calculatorAt({26, 7}, {echoOf(" *-?[0-9]+\\.[0-9]{2} cm *", {23, 3}, 15, 7)}, kPupilsCircle)},
            {"EN5", 3, calculatorAt({26, 7}, {echoOf(" *-?[0-9]+\\.[0-9]{2} c㎡ *", {23, 3}, 16, kTryColor)}, kPupilsCircle)},
            {"EN5",
             4,
             calculatorAt({26, 6}, {echoOf(" *-?[0-9]+\\.[0-9]{2} c㎡ *", {23, 3}, 16, kTryColor), picture(At::EveryTry, 14, kPupilsCircle).mayBeDrawn()},
                          kPupilsCircle)},
            {"EN5", 5, calculatorAt({25, 6}, {echoOf(" *-?[0-9]+\\.[0-9]{2} 度 *", {23, 3}, 15, kTryColor)}, kPupilsSector)},
            {"EN5", 6, calculatorAt({26, 8}, {echoOf(" *-?[0-9]+\\.[0-9]{2}cm *", {23, 5}, 14, 7)}, kPupilsSector)},
            {"EN5", 7, calculatorAt({25, 6}, {echoOf(" *-?[0-9]+\\.[0-9]{2} c㎡ *", {27, 3}, 12, kTryColor)}, kPupilsSector)},
            {"EN5",
             8,
             calculatorAt({25, 9},
                          {echoOf("ｱ +-?[0-9]+\\.[0-9]度 *", {26, 2}, 12, kTryColor, 1), echoOf("ｲ +-?[0-9]+\\.[0-9]度 *", {26, 4}, 12, kTryColor, 2),
                           echoOf("ｳ +-?[0-9]+\\.[0-9]度 *", {26, 6}, 12, kTryColor, 3)})},
            // RITTAI6: the calculator at its value cell at every try; the typed value shown beside its
            // step's prompt in 7 on 0 (a number and "c㎡" in captions 1 and 3, "###.##c㎡" and
            // "####.##c㎡" in 2 and 4, a volume as a number or "####.##" with "cm" and its superscript
            // 3 in 15); the bar of the right value in 3 with the typed one outlined over it in 11, 13,
            // 7 by the try. A give-up shows no answer: a volume's cells beside the prompt get the
            // question's "cm" (6) and superscript (13) back.
            {"RITTAI6", 1, surfaceAnswers({27, 10}, {{30, 1}, {30, 3}, {30, 5}}, kAsNumber)},
            {"RITTAI6", {2, 4}, surfaceAnswers({24, 10}, {{30, 4}, {29, 6}, {29, 8}}, kInHundredths)},
            {"RITTAI6", 3, surfaceAnswers({27, 10}, {{31, 1}, {30, 3}, {30, 5}}, kAsNumber)},
            {"RITTAI6", {5, 6}, volumeAnswer({27, 4}, {30, 1}, " *-?[0-9.]+ *cm *", true)},
            {"RITTAI6", {7, 8}, volumeAnswer({24, 7}, {28, 3}, " *-?[0-9]+\\.[0-9]{2}cm *", false)},
        },
    .ranges =
        {
            // MENSEKI5: the figure's position drawn from ORDER_A, 1 to 9 (position 10 never); level 1
            // of captions 1 to 4 takes the figures in order.
            {"MENSEKI5", captions(1, 8), {{"position", 1, 9}}},
            // TAISEKI5: the edge ORDER_B(q) and the sides ORDER_A, ORDER_B, ORDER_C at q or q + 1,
            // 1 to 9 each (caption 4's width always 10; caption 8's width typed); the hidden height
            // of captions 6 to 8 is never shown.
            {"TAISEKI5", 1, {{"edge", 1, 9}}},
            {"TAISEKI5", {2, 3, 5}, {{"depth", 1, 9}, {"width", 1, 9}, {"height", 1, 9}}},
            {"TAISEKI5", 4, {{"depth", 1, 9}, {"height", 1, 9}}},
            {"TAISEKI5", {6, 7}, {{"depth", 1, 9}, {"width", 1, 9}}},
            {"TAISEKI5", 8, {{"depth", 1, 9}}},
            // EN5: d = (ORDER_A MOD 8) + 2, r = (ORDER_A MOD 6) + 1, the parts (ORDER_A MOD 8) + 2 with 7
            // made 5, the sides (ORDER_A MOD 7) + 4 with 7 made 5; the sectors' radius (ORDER_C MOD 5) + 2
            // at levels 3 and 4 and their angle (INT(R x 36) + 1) x 10, R of caption 7 the first draw of
            // the generator restarted from -1000 ORDER_A(q): nine angles, from 20 to 320.
            {"EN5", {1, 2}, {{"diameter", 2, 9}}},
            {"EN5", {3, 4}, {{"radius", 1, 6}}},
            {"EN5", 5, {{"parts", 2, 9}}},
            {"EN5", 6, {{"radius", 2, 6}, {"tens of the angle", 1, 36}}},
            {"EN5", 7, {{"radius", 2, 6}, {"tens of the angle", 2, 32}}},
            {"EN5", 8, {{"sides", 4, 10}}},
            // RITTAI6: the sides (ORDER MOD 7) + 3, the heights (ORDER_A MOD 7) + 7, caption 2's radius
            // (ORDER_B MOD 8) + 2 (5 made 5 + L) and height ((ORDER_A + ORDER_C) MOD 14) + 2, the cones'
            // length twice the radius times (ORDER_C MOD 2) + 1; the prisms' right triangle the table's
            // row ORDER_B(q) (the radius of captions 6 and 8, a leg of that row, does not tell it).
            {"RITTAI6", {1, 5}, {{"front side", 3, 9}, {"depth side", 3, 9}, {"height", 7, 13}, {"table row", 1, 9}}},
            {"RITTAI6", 2, {{"radius", 2, 9}, {"height", 2, 15}}},
            {"RITTAI6", 3, {{"side", 3, 9}, {"height of a side face", 7, 13}}},
            {"RITTAI6", 4, {{"radius", 3, 9}, {"times twice the radius", 1, 2}}},
            {"RITTAI6", 6, {{"half diagonal", 3, 9}, {"height", 7, 13}}},
            {"RITTAI6", 7, {{"side", 3, 9}, {"height", 7, 13}}},
            {"RITTAI6", 8, {{"times twice the radius", 1, 2}}},
        },
};
const ListRows kListed{kRows};

}  // namespace
}  // namespace sora::test::rows
