// The rows of the addsub units' captions (support/caption_rows.h).
#include "support/caption_rows.h"
#include "units/addsub/Kagen3.h"

namespace sora::test::rows {
namespace {

// KA12's echoes of a try, by their kind (each in its colour at the first, second and third try):
// 2, the dots continuing the row of squares, numbered on the second try; 3, the sum's dots from
// (8,8) and the try's value under the last; 4 (6), the ten made from the first addend's marks
// rightwards (the second's leftwards) in row 9 with their count in row 10; 5 (7), the arrows under
// the marks beyond ten (left of it); 11 (12), the sum's dots from (8,8) (leftwards from the last
// mark); 8 and 9, five "◇" in colour 6 (2) under the addend, the try's arrows after them.
const Help kPartnerDots = drawn(At::EveryTry, "{●}", {kFollowsQuestion, 7}, kTryColor);
const Help kPartnerNumbers = drawn(At::SecondTry, "{1..typed}", {kFollowsQuestion, 8}, kTryColor);
const std::vector<int> kSumDotColors = {3, 4, 5};
const Help kSumDots = drawn(At::EveryTry, "{●}", {8, 8}, kByTry).byTries(kSumDotColors);
const Help kSumUnder = drawn(At::EveryTry, "{typed}", {kFollowsQuestion, 9}, kByTry).byTries(kSumDotColors);
const char* const kTen = " *(◇)+ *";
const char* const kCounts = " *([0-9]+ *)+";
const std::vector<int> kFromFirst = {1, 2, 3}, kFromSecond = {7, 6, 5}, kOnesLeft = {7, 5, 3};
const std::vector<Help> kTenFromFirst = {
    drawnMatching(At::EveryTry, kTen, {8, 9}, 32, {kByTry}, 1).byTries(kFromFirst),
    drawnMatching(At::EveryTry, kCounts, {0, 10}, 40, {kByTry}, 1).byTries(kFromFirst),
    drawn(At::EveryTry, "{↑}", {28, 9}, kTryColor, 2),
    drawn(At::EveryTry, "{●}", {8, 8}, kByTry, 3).byTries(kOnesLeft),
};
const std::vector<Help> kTenFromSecond = {
    drawnMatching(At::EveryTry, kTen, {0, 9}, 40, {kByTry}, 1).byTries(kFromSecond),
    drawnMatching(At::EveryTry, kCounts, {0, 10}, 40, {kByTry}, 1).byTries(kFromSecond),
    drawn(At::EveryTry, "{↑}", {kFollowsQuestion, 9}, kByTry, 2).byTries(kOnesLeft),
    drawn(At::EveryTry, "{●}", {kFollowsQuestion, 8}, kByTry, 3).byTries(kFromSecond),
};
// A step of an addend of five is skipped, so that the five "◇" of the first addend (in colour 6 at
// (8,9)) and of the second (in colour 2 after the first addend's marks) are told by their tries'
// right answers no more than the two are from each other: held where drawn; the arrows and the sum's
// dots are asked for.
const std::vector<Help> kFivesOut = {
    drawn(At::EveryTry, "◇◇◇◇◇", {8, 9}, 6).mayBeDrawn(),
    drawn(At::EveryTry, "◇◇◇◇◇", {kFollowsQuestion, 9}, 2).mayBeDrawn(),
    drawn(At::EveryTry, "{↑}", {kFollowsQuestion, 9}, kTryColor).forRight(1, 2),
    drawn(At::EveryTry, "{●}", {8, 8}, kByTry).byTries(kOnesLeft).forRight(11, 15),
};
// The three ways mixed, a question's way unknown to its row: its rows 8 (the sum's dots), 9 (the
// ten, the arrows, the fives) and 10 (the counts), each held wherever a try draws in it, in the
// colours of the ways at that try.
std::vector<Help> mixedWays() {
  std::vector<Help> help;
  for (const Help& h : drawnMatchingAtEachTry(" *(●)+ *", {0, 8}, 40, {{7}, {5, 6}, {3, 5}}))
    help.push_back(h.forRight(11, 15).mayBeDrawn());
  for (const Help& h : drawnMatchingAtEachTry("( |◇|↑|■)*", {0, 9}, 40, {{1, 7, 6, 5, 2}, {2, 6, 5}, {3, 5, 6, 2}}))
    help.push_back(h.mayBeDrawn());
  for (const Help& h : drawnMatchingAtEachTry(" *([0-9]+ *)*", {0, 10}, 40, {{1, 7}, {2, 6}, {3, 5}}))
    help.push_back(h.mayBeDrawn());
  return help;
}

// KA22: the frames of its tries over the counter row, the counter a column receives (at the steps
// `carriedAt`), and the hint of a carry forgotten (at the steps `hintedAt`): "+ 1" at (27, 2s + 1)
// and "くりあがりは！" at (24, 2s + 2) for the tens (s 2) and the hundreds (s 3), with the counter.
std::vector<Help> withFrames(std::vector<Help> help, std::vector<int> carriedAt = {}, std::vector<int> hintedAt = {}) {
  const HelpBox row{10, 350, 639, 406}, slots{14, 360, 639, 396};
  help.push_back(picture(At::FirstTry, 11, row));
  help.push_back(picture(At::SecondTry, 13, row));
  help.push_back(picture(At::ThirdTry, 7, row));
  std::vector<int> counters = carriedAt;
  counters.insert(counters.end(), hintedAt.begin(), hintedAt.end());
  for (int step : counters) {
    help.push_back(picture(At::EveryTry, 13, slots, step));
    help.push_back(picture(At::EveryTry, 3, slots, step));
  }
  for (int step : hintedAt) {
    help.push_back(drawn(At::EveryTry, "+ 1", {27, 2 * step + 1}, 6, step));
    help.push_back(drawn(At::EveryTry, "くりあがりは！", {24, 2 * step + 2}, 6, step));
  }
  return help;
}
// The digit typed without the carry its column receives, at the steps that receive one.
template <int... Steps>
std::string forgottenCarry(const std::string& right, int step) {
  if (((step != Steps) && ...)) return "";
  return std::to_string((std::stoi(right) + 9) % 10);
}

// KA21's frames of the typed digits over the counters, by try.
std::vector<Help> kTwoDigitFrames(std::vector<Help> help) {
  help.push_back(picture(At::FirstTry, 11, {12, 356, 639, 398}));
  help.push_back(picture(At::SecondTry, 13, {12, 356, 639, 398}));
  help.push_back(picture(At::ThirdTry, 7, {12, 356, 639, 398}));
  return help;
}
// GEN21's frames on the lower row, its echoes (the ones digit of a borrowing question in colour 6,
// the others in the colour of the misses; the check sum's digits at steps 3 and 4) and the borrowed
// ten's counters on the upper row.
enum class Borrows { Never, Sometimes, Always };
std::vector<Help> borrowFrames(std::vector<Help> help, Borrows borrows) {
  const char* const digit = "(０|１|２|３|４|５|６|７|８|９)";
  help.push_back(picture(At::FirstTry, 11, {16, 350, 639, 404}));
  help.push_back(picture(At::SecondTry, 13, {16, 350, 639, 404}));
  help.push_back(picture(At::ThirdTry, 7, {16, 350, 639, 404}));
  const std::vector<int> onesColors = borrows == Borrows::Never ? std::vector<int>{kTryColor}
                                      : borrows == Borrows::Always ? std::vector<int>{6}
                                                                   : std::vector<int>{kTryColor, 6};
  help.push_back(drawnMatching(At::EveryTry, digit, {9, 7}, 2, onesColors, 1));
  // After a borrow explained the digits stand in colour 5.
  const std::vector<int> later = borrows == Borrows::Never ? std::vector<int>{kTryColor} : std::vector<int>{kTryColor, 5, 6};
  help.push_back(drawnMatching(At::EveryTry, digit, {7, 7}, 2, later, 2).mayBeDrawn());
  help.push_back(drawnMatching(At::EveryTry, digit, {9, 7}, 2, later, 3).mayBeDrawn());
  help.push_back(drawnMatching(At::EveryTry, digit, {7, 7}, 2, later, 4).mayBeDrawn());
  if (borrows != Borrows::Never)
    for (int color : {13, 3}) {
      const Help ten = picture(At::EveryTry, color, {30, 296, 639, 336}, 1);
      help.push_back(borrows == Borrows::Always ? ten : ten.mayBeDrawn());
    }
  return help;
}

// GEN12's echoes of a try, by step (see its rows).
const Help kGen12DownPastTen = drawn(At::EveryTry, "{↓}", {23, 7}, kTryColor, 1);
const Help kGen12UpAfterTaken = drawn(At::EveryTry, "{↑}", {kFollowsQuestion, 9}, kTryColor, 2);
const Help kGen12RestDots = drawn(At::EveryTry, "{●}", {kFollowsQuestion, 9}, kTryColor, 3);
const std::vector<Help> kGen12DownOnes = {drawn(At::EveryTry, "{↓}", {kFollowsQuestion, 7}, kTryColor, 1).forTyped(1, 5),
                                          drawn(At::EveryTry, "↓↓↓↓↓", {kFollowsQuestion, 7}, kTryColor, 1).forTyped(6, 1e9)};
const std::vector<Help> kGen12UpAfterOnes = {drawn(At::EveryTry, "{↑}", {kFollowsQuestion, 10}, kTryColor),
                                             drawn(At::EveryTry, "{↑}", {kFollowsQuestion, 10}, kTryColor, 2)};
std::vector<Help> gen12Mixed(bool withFromTen) {
  const Help down = drawn(At::EveryTry, "{↓}|↓↓↓↓↓", {kFollowsQuestion, 7}, kTryColor, 1);
  std::vector<Help> help = {kGen12UpAfterTaken.mayBeDrawn(), kGen12UpAfterOnes[1].mayBeDrawn(), kGen12RestDots};
  if (withFromTen) {
    help.push_back(down.mayBeDrawn());
    help.push_back(drawn(At::EveryTry, "{●}", {kFollowsQuestion, 8}, 3, 1).mayBeDrawn());
  } else {
    help.push_back(down);
  }
  return help;
}

// KAGEN3's count of a written digit in row 7 (and an addition's carried ten), and the frame of a
// mental answer by try.
std::vector<Help> kagen3Written(bool addition) {
  std::vector<Help> help = {drawn(At::EveryTry, "{123..typed}", {kFollowsQuestion, 7}, kTryColor), {At::Screen, "[一の位は]"},
                            {At::Screen, "[十の位は]"}};
  if (addition) {
    help.push_back(drawn(At::EveryTry, "１０", {18, 7}, 1).mayBeDrawn());
    help.push_back(picture(At::EveryTry, 11, {238, 231, 400, 264}).mayBeDrawn());
  }
  return help;
}
std::vector<Help> kagen3Mental(HelpBox frame, Help shown) {
  return {picture(At::FirstTry, 11, frame), picture(At::SecondTry, 13, frame), picture(At::ThirdTry, 7, frame), shown};
}

// GEN22's frames of a typed digit in the subtrahend's row (from its first slot at x 12), by try, and its borrow hints at the steps
// that always (`lent`) or sometimes (`mayLend`) lent one to the column on the right: "くりさがりは！" at
// (24, 2s + 2) in 6 at the question's first miss and 2 after, "- 1" from its second miss at (28,5) for
// the tens and at (`hundredsCol`, 7) for the hundreds.
std::vector<Help> borrowHints(std::vector<Help> help, std::vector<int> lent, std::vector<int> mayLend, int hundredsCol) {
  const HelpBox row{12, 360, 639, 396};
  help.push_back(picture(At::FirstTry, 11, row));
  help.push_back(picture(At::SecondTry, 13, row));
  help.push_back(picture(At::ThirdTry, 7, row));
  const auto hints = [&](int step, bool always) {
    const Help why = drawn(At::EveryTry, "くりさがりは！", {24, 2 * step + 2}, kByTry, step).byTries({6, 2, 2});
    const HelpCell lentCell{step == 2 ? 28 : hundredsCol, 2 * step + 1};
    // The plays miss each step once, and a question's misses count together: the tens are missed at
    // the question's second try, the hundreds at its third; the other of the two held where drawn.
    const Help second = drawn(At::SecondTry, "- 1", lentCell, 2, step), third = drawn(At::ThirdTry, "- 1", lentCell, 2, step);
    for (const Help& h : {why, step == 2 ? second : third})
      help.push_back(always ? h : h.mayBeDrawn());
    help.push_back((step == 2 ? third : second).mayBeDrawn());
  };
  for (int step : lent) hints(step, true);
  for (int step : mayLend) hints(step, false);
  return help;
}
// The digit typed with the one lent to the column on the right still counted, at the steps named.
template <int... Steps>
std::string oneTooHigh(const std::string& right, int step) {
  if (((step != Steps) && ...) || right == "9") return "";
  return std::to_string(std::stoi(right) + 1);
}

// KAGEN1's bar of a try under the number line.
const std::vector<Help> kAnswerBars = {picture(At::FirstTry, 11, {10, 390, 639, 398}),
                                       picture(At::SecondTry, 13, {10, 400, 639, 408}),
                                       picture(At::ThirdTry, 7, {10, 410, 639, 418})};

// KA11 and GEN11: the marks of a try, the number row of a second try, the connector and the discs of
// a plain question's objects, and GEN11's strike-out of the objects taken away.
const Help kTriangles = drawn(At::EveryTry, "{▲*}", {5, 8}, kTryColor);
const Help kNumberRow = drawn(At::SecondTry, "１ ２ ３ ４ ５ ６ ７ ８ ９ 10", {5, 9}, kTryColor);
const std::vector<Help> kCountedTries = {kTriangles, kNumberRow};
const Help kConnector = drawn(At::FirstTry, "＋", {kFollowsQuestion, 6}, kTryColor);
const Help kFirstDiscs = picture(At::FirstTry, 11, {82, 200, 546, 234});
const Help kFirstDiscsFilled = picture(At::FirstTry, 3, {82, 200, 546, 234});
const Help kSecondDiscs = picture(At::FirstTry, 7, {82, 200, 594, 232});
const Help kSecondDiscsFilled = picture(At::FirstTry, 5, {82, 200, 594, 232});
const Help kStruckOut = picture(At::FirstTry, 14, {122, 200, 554, 236});

// Ends one draw in so many reaches, too seldom for the draws of a caption.
const char* const kOneIn90 = "one draw in 90";
const char* const kOneIn9000 = "one draw in 9000";

// KAGEN3's numbers of caption c from two draws, the first number's or the second's (a difference
// takes the larger first, so that its first number is 1000 only where both draws are the least).
long long kagen3Number(int caption, bool first, float a, float b) {
  const units::kagen3::Question q = units::kagen3::questionOf(units::kagen3::kindOfCaption(caption), a, b);
  return first ? q.a : q.b;
}
// The first and the second number of a caption, each held at both ends of its draws: both draws the
// least; the first draw the largest for the first number's most, both for the second's.
std::vector<Span> kagen3Numbers(int caption, long long lo, long long firstHi, long long secondHi, const char* rare) {
  const auto at = [caption](bool first, float a, float b) -> std::function<long long()> {
    return [=] { return kagen3Number(caption, first, a, b); };
  };
  return {{"the first number", lo, firstHi, 1, rare, at(true, kFirstDraw, kFirstDraw), at(true, kLastDraw, kFirstDraw)},
          {"the second number", lo, secondHi, 1, rare, at(false, kFirstDraw, kFirstDraw), at(false, kLastDraw, kLastDraw)}};
}

const SubjectRows kRows{
    // KA12 pauses 0.4 s at the end of a run; the partner in ten shows its number after 0.3 s; the
    // echo of the ones past ten (or left of it) waits 0.1 s.
    .waits =
        {
            {"KA12", 1, {{0.3, "１０は"}, {0.4, "と"}}},
            {"KA12", 2, {{0.4, "="}}},
            {"KA12", {3, 4, 6, 7, 8}, {{0.1, "かりて"}, {0.4, "こたえは"}}},
            {"KA12", 5, {{0.4, "こたえは"}}},
            // KA11: a right answer, 0.2 s and TIMER0(3) as one pause, 0.3 s more after the last
            // question; the objects of a plain question (captions 5 to 8) drawn after its first try,
            // 0.4 s; on the race track (7, 8) no pause between questions but TIMER0(3) and 0.3 s at
            // the end.
            {"KA11", captions(1, 4), {{0.5, ""}, {0.8, ""}}},
            {"KA11", {5, 6}, {{0.4, "＋"}, {0.5, ""}, {0.8, ""}}},
            {"KA11", {7, 8}, {{0.4, "＋"}, {0.6, ""}}},
            // GEN11: a right answer, 0.2 s and 0.3 s, 0.3 s more at the end (on the race track only
            // the 0.3 s and the end's); the story of caption 2 held by TIMER0(5), of caption 3 by
            // TIMER0(2) and 0.05 s after each object taken away; the objects of a plain question, 0.1 s.
            {"GEN11", {1, 2, 4}, {{0.5, ""}, {0.8, ""}}},
            {"GEN11", 3, {{0.2, ""}, {0.05, ""}, {0.5, ""}, {0.8, ""}}},
            {"GEN11", {5, 6}, {{0.1, ""}, {0.5, ""}, {0.8, ""}}},
            {"GEN11", {7, 8}, {{0.1, ""}, {0.3, ""}, {0.6, ""}}},
            // GEN12: after every question 0.3 s and 0.1 s with nothing drawn between.
            {"GEN12", captions(1, 8), {{0.4, ""}}},
            // KAGEN1: the addition picture (captions 1 to 4) holds the first number 0.2 s after its
            // click, the subtraction picture (5, 6) 0.1 s before the number taken away goes; 0.3 s
            // after every question; the race (7, 8) draws either picture.
            {"KAGEN1", captions(1, 4), {{0.2, "＋"}, {0.3, ""}}},
            {"KAGEN1", {5, 6}, {{0.1, "－"}, {0.3, ""}}},
            {"KAGEN1", {7, 8}, {{0.2, "＋"}, {0.1, "－"}, {0.3, ""}}},
            // KA21: 0.5 s after every question; a carry's ten counters piled up stand 0.4 s, the ten
            // block made of them 0.5 s after its beep; the check (7, 8) holds its closing remark
            // 0.8 s, and the question's 0.5 s follows with nothing drawn between.
            {"KA21", {1, 3, 5}, {{0.5, ""}}},
            {"KA21", {2, 4, 6}, {{0.4, "十に一くりあがって"}, {0.5, "十に一くりあがって"}, {0.5, ""}}},
            {"KA21", 7, {{1.3, "さかさでたしてもおなじ"}}},
            {"KA21", 8, {{0.4, "十に一くりあがって"}, {0.5, "十に一くりあがって"}, {1.3, "さかさでたしてもおなじ"}}},
            // GEN21: TIMER0(3) after every question; a borrowing ones digit typed at once (its prompt
            // gone with the key) shows the borrowed ten 0.7 s after its beep; a difference with no
            // tens (caption 2; caption 3 at a ten and its ones, which its first level's play does not
            // draw) waits 0.5 s, clicks and waits 0.01 s more before its tens are drawn; the check (7,
            // 8) holds its two remarks by TIMER0(6) and TIMER0(7), the question's TIMER0(3) after the
            // second with nothing drawn between; caption 8's check sum carries.
            {"GEN21", {1, 4}, {{0.3, ""}}},
            {"GEN21", 2, {{0.7, "一のくらいのけいさん"}, {0.51, "一のくらいのけいさん"}, {0.3, "十のくらいのけいさん"}}},
            {"GEN21", {3, 5, 6}, {{0.7, "一のくらいのけいさん"}, {0.3, ""}}},
            {"GEN21", 7, {{0.6, "ひくすうとこたえをたすと"}, {1.0, "ひかれるすうになる"}}},
            {"GEN21", 8,
             {{0.7, "一のくらいのけいさん"}, {0.4, "十に一くりあがって"}, {0.5, "十に一くりあがって"},
              {0.6, "ひくすうとこたえをたすと"}, {1.0, "ひかれるすうになる"}}},
            // KA22: a plain wait of 0.3 s after each question of captions 1 to 6; the grid of the
            // challenge (7, 8) has no pause between questions.
            {"KA22", captions(1, 6), {{0.3, ""}}},
            {"KA22", {7, 8}, {}},
            // GEN22: 0.3 s after each question of captions 1 to 7; the challenge (8) none.
            {"GEN22", captions(1, 7), {{0.3, ""}}},
            {"GEN22", 8, {}},
            // KAGEN3: 0.1 s after the last right answer of a question; the bars of a subtraction
            // (caption 7) held by TIMER0(2) after each try's outline.
            {"KAGEN3", {1, 2, 3, 4, 5, 6, 8}, {{0.1, ""}}},
            {"KAGEN3", 7, {{0.2, ""}, {0.1, ""}}},
        },
    // The chime of every right step; the buzzer of a wrong one (the kit's NG0).
    .sounds =
        {
            {"KA12", captions(1, 8), {"chime"}, {"buzzer"}},
            // KA11: the chime and the buzzer alone (no sound in its stories).
            {"KA11", captions(1, 8), {"chime"}, {"buzzer"}},
            // GEN11: the story of caption 1 beeps as the objects are struck out, that of caption 2
            // clicks once, that of caption 3 once for each object taken away, as the question is drawn.
            {"GEN11", 1, {"beep", "chime beep", "chime"}, {"buzzer"}},
            {"GEN11", 2, {"click", "chime click", "chime"}, {"buzzer"}},
            {"GEN11", 3, {"click+", "chime click+", "chime"}, {"buzzer"}},
            {"GEN11", captions(4, 8), {"chime"}, {"buzzer"}},
            // GEN12: OK0's chime for each right step.
            {"GEN12", captions(1, 8), {"chime"}, {"buzzer"}},
            // KAGEN1: the addition picture clicks as its first number stands, the subtraction picture
            // once for each ten-bar or square taken away, before the first try and after each right
            // one.
            {"KAGEN1", captions(1, 4), {"click", "chime click", "chime"}, {"buzzer"}},
            {"KAGEN1", captions(5, 8), {"click+", "chime click+", "chime"}, {"buzzer"}},
            // KA21: the chime of every right digit; a carry clicks once for each of the ten counters
            // piled up and beeps as their ten block stands.
            {"KA21", {1, 3, 5, 7}, {"chime"}, {"buzzer"}},
            {"KA21", {2, 4, 6, 8}, {"chime click+ beep", "chime"}, {"buzzer"}},
            // GEN21: a borrowing ones digit, right or wrong, first beeps as the borrowed ten is drawn
            // beside its frame; a difference with no tens clicks after its last chime; the check sum
            // of caption 8 carries; the check's two remarks beep each.
            {"GEN21", {1, 4}, {"chime"}, {"buzzer"}},
            {"GEN21", 2, {"beep chime click"}, {"beep buzzer"}},
            {"GEN21", {3, 6}, {"chime", "beep chime"}, {"buzzer", "beep buzzer"}},
            {"GEN21", 5, {"beep chime", "chime"}, {"beep buzzer", "buzzer"}},
            {"GEN21", 7, {"chime", "chime beep beep"}, {"buzzer"}},
            {"GEN21", 8, {"beep chime", "chime", "chime click+ beep", "chime beep beep"}, {"beep buzzer", "buzzer"}},
            // KA22, GEN22, KAGEN3: the chime of every right digit or answer, the buzzer of a wrong one.
            {"KA22", captions(1, 8), {"chime"}, {"buzzer"}},
            {"GEN22", captions(1, 8), {"chime"}, {"buzzer"}},
            {"KAGEN3", captions(1, 8), {"chime"}, {"buzzer"}},
        },
    // Each step's echo of the try, by the kind its caption gives that step.
    .help =
        {
            {"KA12", 1, {kPartnerDots, kPartnerNumbers}},
            {"KA12", 2, {kSumDots, kSumUnder}},
            {"KA12", 3, kTenFromFirst},
            {"KA12", 4, kTenFromSecond},
            {"KA12", 5, kFivesOut},
            {"KA12", captions(6, 8), mixedWays()},
            // KA11 and GEN11: at every try a "▲" in the try's colour for each of its value under the
            // objects, from (5,8) three cells apart (at most 12); at the second try, but in captions 6
            // and 8, the number row under them at (5,9). A plain question (5 to 8) draws its objects
            // at the first try: KA11 the connector "＋" at (5 + 3p, 6) between its two groups (captions
            // 7 and 8 as discs, edged 11 and filled 3, then edged 7 and filled 5, and a disc of the
            // second group over the connector), GEN11 its objects (7, 8: discs edged 11 and filled 3)
            // and the ten lines in colour 14 over the last t. GEN11's caption 4 counts from the empty
            // place after the lower row of t objects (column 3t + 5): the "▲" in row 8, its number in
            // full width above it, and at the second try its last digit below.
            {"KA11", captions(1, 4), kCountedTries},
            {"KA11", 5, {kTriangles, kNumberRow, kConnector}},
            {"KA11", 6, {kTriangles, kConnector}},
            {"KA11", 7, {kTriangles, kNumberRow, kConnector, kFirstDiscs, kFirstDiscsFilled, kSecondDiscs, kSecondDiscsFilled}},
            {"KA11", 8, {kTriangles, kConnector, kFirstDiscs, kFirstDiscsFilled, kSecondDiscs, kSecondDiscsFilled}},
            {"GEN11", captions(1, 3), kCountedTries},
            {"GEN11",
             4,
             {drawn(At::EveryTry, "{▲*}", {kFollowsQuestion, 8}, kTryColor),
              drawn(At::EveryTry, "{１..typed}", {kFollowsQuestion, 7}, kTryColor),
              drawn(At::SecondTry, "{１..typed}", {kFollowsQuestion, 9}, kTryColor)}},
            {"GEN11", 5, {kTriangles, kNumberRow, kStruckOut}},
            {"GEN11", 6, {kTriangles, kStruckOut}},
            {"GEN11", 7, {kTriangles, kNumberRow, kStruckOut, kFirstDiscs, kFirstDiscsFilled}},
            {"GEN11", 8, {kTriangles, kStruckOut, kFirstDiscs, kFirstDiscsFilled}},
            // GEN12, by the echo kind of each step, each in the try's colour but kind 3 (colour 3 at
            // every try): 2 and 3 dots after the row of ten (from (22,6)) or of the number taken (row 8)
            // (1, 2); 4 (arrows down from (23,7) over the ones past ten), 5 (arrows up after the number
            // taken, row 9) and 11 (the dots of the difference, row 9) in the three steps of caption 3;
            // 12 (arrows after the ones, row 10) in caption 4; 13 (at most five arrows down, leftwards
            // over the ones in row 7), 14 (arrows up after the ones, row 10) and 15 (at most eleven dots
            // after the number taken, row 9) in caption 5. Mixed in 6 to 8, a question's way unknown to
            // its row: the first step's arrows of either way in row 7 (6: or the dots of the one-step
            // way in row 8), the second's up arrows in row 9 or 10, the last step's dots in row 9.
            {"GEN12", 1, {drawn(At::EveryTry, "{●}", {22, 6}, kTryColor)}},
            {"GEN12", 2, {drawn(At::EveryTry, "{●}", {kFollowsQuestion, 8}, 3)}},
            {"GEN12", 3, {kGen12DownPastTen, kGen12UpAfterTaken, kGen12RestDots, {At::Screen, "10と"}}},
            {"GEN12", 4, {kGen12UpAfterOnes[0], {At::Screen, "10 9 8 7 6 5 4 3 2 1"}}},
            {"GEN12", 5, {kGen12DownOnes[0], kGen12DownOnes[1], kGen12UpAfterOnes[1], kGen12RestDots, {At::Screen, "10と"}}},
            {"GEN12", 6, gen12Mixed(true)},
            {"GEN12", {7, 8}, gen12Mixed(false)},
            // KAGEN1 draws each try as a bar under the number line (1 to 6), filled in 2 x SYMBOL_COLOR
            // + 1 (11, 13, 7) from y 390 + 10 x MISS_COUNT, 8 px high (5 and 6 after the subtrahend);
            // no text but its echo; the race (7, 8) draws no bar.
            {"KAGEN1", captions(1, 6), kAnswerBars},
            {"KAGEN1", {7, 8}, {}},
            // KA21 frames each typed digit over its counters or ten blocks, dotted, in 2 x SYMBOL_COLOR
            // + 1 (11, 13, 7 by the question's misses), 42 px high from y 356; GEN21 the same on the
            // lower row, 54 px high from y 350, and where a ones digit borrows, the borrowed ten's
            // counters on the upper row (colour 13, "1" in 3), its digit echoed in colour 6 after the
            // borrow prompt (the tens and the check sum in the colour of the misses). Their steps'
            // messages say which place is worked, a carry or a borrow, and the check of captions 7, 8.
            {"KA21", {1, 3}, kTwoDigitFrames({{At::Screen, "一のくらいのけいさん"}, {At::Screen, "十のくらいの こたえは"}})},
            {"KA21", {2, 4, 6}, kTwoDigitFrames({{At::Screen, "一のくらいのけいさん"}, {At::Screen, "十に一くりあがって"}, {At::Screen, "十のくらいのけいさん"}})},
            {"KA21", 5, kTwoDigitFrames({{At::Screen, "一のくらいのけいさん"}, {At::Screen, "十のくらいのけいさん"}})},
            {"KA21", 7, kTwoDigitFrames({{At::Screen, "十のくらいのけいさん"}, {At::Screen, "たしざんで たしかめ"}, {At::Screen, "さかさでたしてもおなじ"}})},
            {"KA21",
             8,
             kTwoDigitFrames({{At::Screen, "十に一くりあがって"}, {At::Screen, "たしざんで たしかめ"}, {At::Screen, "さかさでたしてもおなじ"}})},
            {"GEN21", 1, borrowFrames({{At::Screen, "一のくらいのけいさん"}, {At::Screen, "十のくらいの こたえは"}}, Borrows::Never)},
            {"GEN21", 2, borrowFrames({{At::Screen, "一のくらいのけいさん"}, {At::Screen, "(くりさがり   )"}}, Borrows::Always)},
            {"GEN21", 3, borrowFrames({{At::Screen, "一のくらいのけいさん"}, {At::Screen, "(くりさがり   )"}}, Borrows::Sometimes)},
            {"GEN21", 4, borrowFrames({{At::Screen, "一のくらいのけいさん"}, {At::Screen, "十のくらいのけいさん"}}, Borrows::Never)},
            {"GEN21", 5, borrowFrames({{At::Screen, "(くりさがり   )"}, {At::Screen, "十のくらいのけいさん"}}, Borrows::Always)},
            {"GEN21", 6, borrowFrames({{At::Screen, "一のくらいのけいさん"}, {At::Screen, "十のくらいのけいさん"}}, Borrows::Sometimes)},
            {"GEN21",
             7,
             borrowFrames({{At::Screen, "たしざんで たしかめ"}, {At::Screen, "ひくすうとこたえをたすと"}, {At::Screen, "ひかれるすうになる"}},
                          Borrows::Never)},
            {"GEN21", 8, borrowFrames({{At::Screen, "(くりさがり   )"}, {At::Screen, "十に一くりあがって"}, {At::Screen, "たしざんで たしかめ"},
              {At::Screen, "ひくすうとこたえをたすと"}, {At::Screen, "ひかれるすうになる"}}, Borrows::Always)},
            // KA22: every typed digit of captions 1 to 6 framed over the counters in 2 x SYMBOL_COLOR + 1
            // (11, 13, 7 at the question's first, second, third try); the counter a column receives
            // at every try of its step (captions 2's tens, 5 and 6's hundreds), a box in colour 13
            // with "10" or "百" in colour 3; and, where a try forgets that carry (the plays type it
            // first there), "+ 1" and "くりあがりは！" in colour 6 beside the step's working line with
            // the carried counter (captions 2, 4, 6 at the tens, 5 and 6 at the hundreds).
            {"KA22", 1, withFrames({{At::Screen, "一のくらいのこたえ"}, {At::Screen, "十のくらいのこたえ"}}), kSharedTryColors},
            {"KA22", 2, withFrames({{At::Screen, "十のくらいのこたえ"}}, {2}, {2}), kSharedTryColors, forgottenCarry<2>},
            {"KA22", 3, withFrames({{At::Screen, "十のくらいのこたえ"}, {At::Screen, "百のくらいのこたえ"}}), kSharedTryColors},
            {"KA22", 4, withFrames({{At::Screen, "百のくらいのこたえ"}}, {2}, {2}), kSharedTryColors, forgottenCarry<2>},
            {"KA22", 5, withFrames({{At::Screen, "百のくらいのこたえ"}}, {3}, {3}), kSharedTryColors, forgottenCarry<3>},
            {"KA22", 6, withFrames({{At::Screen, "百のくらいのこたえ"}}, {3}, {2, 3}), kSharedTryColors, forgottenCarry<2, 3>},
            {"KA22", {7, 8}, {}},
            // GEN22: every typed digit of captions 1 to 7 framed in the subtrahend's row in
            // 2 x SYMBOL_COLOR + 1; a digit one too high at a place that lent one (the tens where the
            // ones borrow, the hundreds where the tens do) gives "くりさがりは！" under its working line
            // in the colour NG0 left (6 after the question's first miss, 2 after later ones) and, from
            // the second miss on, "- 1" after the line: at (28,5) for the tens, at (23,7) after a lone
            // hundreds digit (1 to 3), else (27,7). The ones always borrow in 1, 3, 5, 7, the tens in 3
            // and 7 and in most questions of 2 and 6, and as well in some of 1 and 5.
            {"GEN22", 1, borrowHints({{At::Screen, "百のくらいのこたえ"}}, {2}, {3}, 23), kSharedTryColors, oneTooHigh<2, 3>},
            {"GEN22", 2, borrowHints({{At::Screen, "十のくらいのこたえ"}}, {}, {3}, 23), kSharedTryColors, oneTooHigh<3>},
            {"GEN22", 3, borrowHints({{At::Screen, "百のくらいのこたえ"}}, {2, 3}, {}, 23), kSharedTryColors, oneTooHigh<2, 3>},
            {"GEN22", 4, borrowHints({{At::Screen, "十のくらいのこたえ"}, {At::Screen, "百のくらいのこたえ"}}, {}, {}, 27)},
            {"GEN22", 5, borrowHints({{At::Screen, "百のくらいのこたえ"}}, {2}, {3}, 27), kSharedTryColors, oneTooHigh<2, 3>},
            {"GEN22", 6, borrowHints({{At::Screen, "十のくらいのこたえ"}}, {}, {3}, 27), kSharedTryColors, oneTooHigh<3>},
            {"GEN22", 7, borrowHints({{At::Screen, "百のくらいのこたえ"}}, {2, 3}, {}, 27), kSharedTryColors, oneTooHigh<2, 3>},
            {"GEN22", 8, {}},
            // KAGEN3: a written try counts itself out in the panel in the try's colour, "123..." to its
            // digit in row 7 (after the subtrahend's counters in 5, 6, 8; from (15,7) in 1, 2, 4, or
            // from (25,7) after the box in colour 11 and the "１０" in colour 1 at (18,7) where the place
            // carries out); the place asked stands over the column; a mental try is a dotted frame round
            // the two bars (3) or a frame after the subtrahend's bar (7), in 2 x SYMBOL_COLOR + 1.
            {"KAGEN3", {1, 2, 4}, kagen3Written(true)},
            {"KAGEN3", 3, kagen3Mental({26, 296, 639, 331}, {At::Screen, "あん算で計算すると"})},
            {"KAGEN3", {5, 6, 8}, kagen3Written(false)},
            {"KAGEN3", 7, kagen3Mental({62, 336, 639, 356}, {At::Screen, "あん算で計算すると"})},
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
            {"KA12", captions(6, 8), {{"the first addend", 4, 9}, {"the second addend", 4, 9}}},
            {"GEN12", 1, {{"the ones", 1, 8}}},
            {"GEN12", 2, {{"the number taken from ten", 1, 9}}},
            {"GEN12", 3, {{"the difference", 6, 9}, {"the subtrahend", 5, 8}}},
            {"GEN12", {4, 5}, {{"the difference", 7, 9}, {"the subtrahend", 4, 6}}},
            {"GEN12", 6, {{"the number taken from ten", 1, 9}, {"the difference", 6, 9}, {"the subtrahend", 4, 8}}},
            {"GEN12", {7, 8}, {{"the difference", 6, 9}, {"the subtrahend", 4, 8}}},
            // KA11 and GEN11: the total (the sum, the minuend) from the base of the level (2, 3, 5, 7)
            // over four draws of order in the picture stories, 5 to 8 in caption 5, 7 to 10 in the
            // rest; the parts are at least one, no range of their own.
            {"KA11", captions(1, 4), {{"the total", 2, 10}}},
            {"KA11", 5, {{"the total", 5, 8}}},
            {"KA11", captions(6, 8), {{"the total", 7, 10}}},
            {"GEN11", captions(1, 4), {{"the total", 2, 10}}},
            {"GEN11", 5, {{"the total", 5, 8}}},
            {"GEN11", captions(6, 8), {{"the total", 7, 10}}},
            // KAGEN1, by the kinds of its exercises (two a kind, then the mixed picks of 15 and 16, 23
            // and 24, the race), each range named by its kind: kind 1 s = (A MOD 7) + 2 and f = (B MOD
            // (s - 1)) + 1, as the sum's tens and the first's; kind 2 t = (B MOD 8) + 2 and C; kind 3
            // B and m = (C MOD 8) + 2 as tens; kinds 4, 5, 9 S = INT(R x 80) + 20 and k = (B MOD (S \ 10
            // - 1)) + 1; kinds 6 and 7 z = 10B + u, u = (A MOD 8) + 2, e = (B MOD (u - 1)) + 1; kind 8 s
            // and f as kind 1; kind 10 C, x = (A MOD 8) + 1 and w = B MOD (10 - x). (Kind 3's second
            // number and kind 6's sum are the unit's tens, 10m and 10B + u, where the rule's table
            // writes nines, 9m and 9B + u, that would carry.) A mixed pick is
            // told by its shape: whole tens and whole tens come of kind 1 (8) and of kinds 4, 5 (9)
            // at whole tens alike, held together (so that a mixed pick's sum of kind 4 or 5, or minuend
            // of 9, is never whole tens: from 21).
            {"KAGEN1", 1,
             {{"kind 1: the sum's tens", 2, 8}, {"kind 1: the first's tens", 1, 7}, {"kind 2: the tens", 2, 9},
              {"kind 2: the ones", 1, 9}}},
            {"KAGEN1", 2,
             {{"kind 3: the ones", 1, 9}, {"kind 3: the tens", 2, 9}, {"kind 4: the sum", 20, 99},
              {"kind 4: the tens added", 1, 8}}},
            {"KAGEN1", 3,
             {{"kind 5: the sum", 20, 99}, {"kind 5: the tens", 1, 8}, {"kind 6: the sum's tens", 1, 9},
              {"kind 6: the sum's ones", 2, 9}, {"kind 6: the ones added", 1, 8}}},
            {"KAGEN1", 4,
             {{"kind 7: the sum's tens", 1, 9}, {"kind 7: the sum's ones", 2, 9}, {"kind 7: the ones added", 1, 8},
              {"whole tens: the sum's tens", 2, 9}, {"whole tens: the first's tens", 1, 8},
              {"kind 2: the tens", 2, 9}, {"kind 2: the ones", 1, 9}, {"kind 3: the ones", 1, 9},
              {"kind 3: the tens", 2, 9}, {"kind 4: the sum", 21, 99}, {"kind 4: the tens added", 1, 8},
              {"kind 5: the sum", 21, 99}, {"kind 5: the tens", 1, 8}, {"kind 6: the sum's tens", 1, 9},
              {"kind 6: the sum's ones", 2, 9}, {"kind 6: the ones added", 1, 8}}},
            {"KAGEN1", 5,
             {{"kind 8: the minuend's tens", 2, 8}, {"kind 8: the subtrahend's tens", 1, 7},
              {"kind 9: the minuend", 20, 99}, {"kind 9: the tens taken", 1, 8}}},
            {"KAGEN1", 6,
             {{"kind 10: the tens", 1, 9}, {"kind 10: the ones taken", 1, 8}, {"kind 10: the ones left", 0, 8},
              {"whole tens: the minuend's tens", 2, 9}, {"whole tens: the subtrahend's tens", 1, 8},
              {"kind 9: the minuend", 21, 99}, {"kind 9: the tens taken", 1, 8}}},
            {"KAGEN1", {7, 8},
             {{"whole tens: the sum's tens", 2, 9}, {"whole tens: the first's tens", 1, 8},
              {"kind 2: the tens", 2, 9}, {"kind 2: the ones", 1, 9}, {"kind 3: the ones", 1, 9},
              {"kind 3: the tens", 2, 9}, {"kind 4: the sum", 21, 99}, {"kind 4: the tens added", 1, 8},
              {"kind 5: the sum", 21, 99}, {"kind 5: the tens", 1, 8}, {"kind 6: the sum's tens", 1, 9},
              {"kind 6: the sum's ones", 2, 9}, {"kind 6: the ones added", 1, 8}, {"kind 7: the sum's tens", 1, 9},
              {"kind 7: the sum's ones", 2, 9}, {"kind 7: the ones added", 1, 8},
              {"whole tens: the minuend's tens", 2, 9}, {"whole tens: the subtrahend's tens", 1, 8},
              {"kind 9: the minuend", 21, 99}, {"kind 9: the tens taken", 1, 8}, {"kind 10: the tens", 1, 9},
              {"kind 10: the ones taken", 1, 8}, {"kind 10: the ones left", 0, 8}}},
            // KA21, GEN21, KA22, GEN22: each digit the caption's rule draws, by its place and number
            // (KA21's and GEN21's checks, 7 and 8, those of 5 and 6, and 4 and 5; GEN21's caption 6,
            // KA22's 7 and 8, GEN22's 8 the rules they mix together).
            {"KA21", 1,
             {{"the ones of the first", 1, 8}, {"the ones of the second", 1, 8}, {"the tens of the first", 1, 9}}},
            {"KA21", 2,
             {{"the ones of the first", 1, 9}, {"the ones of the second", 1, 9}, {"the tens of the first", 1, 8}}},
            {"KA21", 3,
             {{"the ones of the first", 1, 8}, {"the ones of the second", 1, 8}, {"the tens of the second", 1, 8}}},
            {"KA21", 4,
             {{"the ones of the first", 1, 9}, {"the ones of the second", 1, 9}, {"the tens of the second", 1, 8}}},
            {"KA21", {5, 7},
             {{"the ones of the first", 0, 8}, {"the ones of the second", 1, 9}, {"the tens of the first", 1, 8},
              {"the tens of the second", 1, 8}}},
            {"KA21", {6, 8},
             {{"the ones of the first", 1, 9}, {"the ones of the second", 1, 9}, {"the tens of the first", 1, 7},
              {"the tens of the second", 1, 7}}},
            {"GEN21", 1,
             {{"the ones of the first", 1, 9}, {"the ones of the second", 1, 9}, {"the tens of the first", 1, 9}}},
            {"GEN21", 2, {{"the ones of the first", 0, 8}, {"the ones of the second", 1, 9}}},
            {"GEN21", 3,
             {{"the ones of the first", 1, 9}, {"the ones of the second", 2, 9}, {"the tens of the first", 1, 9}}},
            {"GEN21", {4, 7},
             {{"the ones of the first", 2, 9}, {"the ones of the second", 1, 8}, {"the tens of the first", 3, 9},
              {"the tens of the second", 1, 7}}},
            {"GEN21", {5, 8},
             {{"the ones of the first", 0, 8}, {"the ones of the second", 1, 9}, {"the tens of the first", 3, 9},
              {"the tens of the second", 1, 7}}},
            {"GEN21", 6,
             {{"the ones of the first", 0, 9}, {"the ones of the second", 1, 9}, {"the tens of the first", 3, 9},
              {"the tens of the second", 1, 7}}},
            {"KA22", 1,
             {{"the ones of the first", 0, 8}, {"the ones of the second", 1, 9}, {"the tens of the first", 1, 8},
              {"the tens of the second", 1, 8}}},
            {"KA22", 2,
             {{"the ones of the first", 1, 9}, {"the ones of the second", 1, 9}, {"the tens of the first", 1, 7},
              {"the tens of the second", 1, 7}}},
            {"KA22", 3,
             {{"the ones of the first", 1, 9}, {"the ones of the second", 0, 8}, {"the tens of the first", 1, 9},
              {"the tens of the second", 0, 8}, {"the hundreds of the first", 1, 7},
              {"the hundreds of the second", 1, 7}}},
            {"KA22", 4,
             {{"the ones of the first", 1, 9}, {"the ones of the second", 1, 9}, {"the tens of the first", 1, 8},
              {"the tens of the second", 0, 7}, {"the hundreds of the first", 1, 7},
              {"the hundreds of the second", 1, 7}}},
            {"KA22", 5,
             {{"the ones of the first", 1, 9}, {"the ones of the second", 0, 8}, {"the tens of the first", 1, 9},
              {"the tens of the second", 1, 9}, {"the hundreds of the first", 1, 7},
              {"the hundreds of the second", 1, 7}}},
            {"KA22", 6,
             {{"the ones of the first", 1, 9}, {"the ones of the second", 1, 9}, {"the tens of the first", 1, 9},
              {"the tens of the second", 1, 9}, {"the hundreds of the first", 1, 7},
              {"the hundreds of the second", 1, 7}}},
            {"KA22", {7, 8},
             {{"the ones of the first", 1, 9}, {"the ones of the second", 0, 9}, {"the tens of the first", 1, 9},
              {"the tens of the second", 0, 9}, {"the hundreds of the first", 1, 7},
              {"the hundreds of the second", 1, 7}}},
            {"GEN22", 1,
             {{"the ones of the first", 0, 8}, {"the ones of the second", 1, 9}, {"the tens of the first", 2, 9},
              {"the tens of the second", 1, 9}, {"the hundreds of the first", 3, 9}}},
            {"GEN22", 2,
             {{"the ones of the first", 1, 9}, {"the ones of the second", 0, 8}, {"the tens of the first", 1, 9},
              {"the tens of the second", 2, 9}, {"the hundreds of the first", 4, 9}}},
            {"GEN22", 3,
             {{"the ones of the first", 0, 8}, {"the ones of the second", 1, 9}, {"the tens of the first", 1, 9},
              {"the tens of the second", 2, 9}, {"the hundreds of the first", 4, 9}}},
            {"GEN22", 4,
             {{"the ones of the first", 1, 9}, {"the ones of the second", 0, 8}, {"the tens of the first", 1, 9},
              {"the tens of the second", 0, 8}, {"the hundreds of the first", 2, 9},
              {"the hundreds of the second", 1, 8}}},
            {"GEN22", 5,
             {{"the ones of the first", 0, 8}, {"the ones of the second", 1, 9}, {"the tens of the first", 2, 9},
              {"the tens of the second", 1, 9}, {"the hundreds of the first", 3, 9},
              {"the hundreds of the second", 1, 8}}},
            {"GEN22", 6,
             {{"the ones of the first", 1, 9}, {"the ones of the second", 0, 8}, {"the tens of the first", 1, 9},
              {"the tens of the second", 2, 9}, {"the hundreds of the first", 4, 9},
              {"the hundreds of the second", 1, 7}}},
            {"GEN22", 7,
             {{"the ones of the first", 0, 8}, {"the ones of the second", 1, 9}, {"the tens of the first", 1, 9},
              {"the tens of the second", 2, 9}, {"the hundreds of the first", 4, 9},
              {"the hundreds of the second", 1, 7}}},
            {"GEN22", 8,
             {{"the ones of the first", 0, 9}, {"the ones of the second", 0, 9}, {"the tens of the first", 1, 9},
              {"the tens of the second", 0, 9}, {"the hundreds of the first", 2, 9},
              {"the hundreds of the second", 1, 8}}},
            // KAGEN3: the numbers INT(r x 9000) + 1000, and INT(r x 90) + 10 and INT(r x 88) + 10 in
            // the mental captions (a difference takes the larger first).
            {"KAGEN3", 1, kagen3Numbers(1, 1000, 9999, 9999, kOneIn9000)},
            {"KAGEN3", 2, kagen3Numbers(2, 1000, 9999, 9999, kOneIn9000)},
            {"KAGEN3",
             3,
             {{"the first number", 10, 99, 1, kOneIn90, {}, [] { return kagen3Number(3, true, kLastDraw, kFirstDraw); }},
              {"the second number", 10, 97}}},
            {"KAGEN3", 4, kagen3Numbers(4, 1000, 9999, 9999, kOneIn9000)},
            {"KAGEN3", 5, kagen3Numbers(5, 1000, 9999, 9999, kOneIn9000)},
            {"KAGEN3", 6, kagen3Numbers(6, 1000, 9999, 9999, kOneIn9000)},
            {"KAGEN3", 7, kagen3Numbers(7, 10, 99, 97, kOneIn90)},
            {"KAGEN3", 8, kagen3Numbers(8, 1000, 9999, 9999, kOneIn9000)},
        },
};
const ListRows kListed(kRows);

}  // namespace
}  // namespace sora::test::rows
