// The star on the chosen cell, and the screens that end a run or a unit: pass, not passed and
// finished, with the ring of stars that counts the passed exercises.
#include <algorithm>
#include <array>
#include <string>

#include "platform/platform.h"
#include "records/session.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/frames.h"
#include "shared/sounds.h"
#include "shared/vars.h"
#include "shell/common.h"
#include "shell/screens.h"
#include "shell/state.h"

namespace sora::shell {

using platform::pf;

namespace {

constexpr int kNameBytes = 16;
constexpr int kStarColor = 13;
constexpr int kRingStars = 33;

// The ring clockwise from the top, as (y, x - 64) pairs; the last star lies on the first.
constexpr std::array<std::array<int, 2>, kRingStars> kStarRing = {{
    {20, 242},  {22, 276},  {32, 308},  {48, 338},  {68, 364},  {94, 386},  {124, 402},
    {156, 412}, {190, 414}, {224, 412}, {256, 402}, {286, 390}, {312, 366}, {334, 340},
    {350, 310}, {360, 278}, {362, 244}, {360, 210}, {350, 178}, {334, 148}, {314, 122},
    {288, 100}, {258, 84},  {226, 74},  {192, 72},  {158, 74},  {126, 84},  {96, 100},
    {70, 120},  {48, 146},  {32, 176},  {22, 208},  {20, 242},
}};

std::string bracketedName() { return "[" + rt::left(shellState().DISPLAY_NAME, kNameBytes) + "]"; }
int nameWidth() { return rt::width(shellState().DISPLAY_NAME); }

// What the pupil typed while his run ended was meant for the run: the keys waiting when an end
// screen appears are dropped, so they neither cut its pauses short nor reach the next prompt.
void dropKeysTypedBefore() { pf().dropTypedKeys(); }

std::string exerciseLine() {
  return rt::printItem(shared::vars().EXERCISE_NO) + records::session().NUMBER_LABEL;
}

}  // namespace

void MARK0() {
  const int n = shared::vars().EXERCISE_NO;
  screen().locate(exerciseCellCol(n), exerciseCellRow(n));
  shared::BOX0(2, 0);
  screen().color(6);
  screen().print("★");
  screen().newline();
}

void STARS0(int passed) {
  const int stars = std::clamp(passed + 1, 1, kRingStars);
  for (int i = 0; i < stars; ++i)
    screen().graphicText(kStarRing[size_t(i)][1] + 64, kStarRing[size_t(i)][0], "★", kStarColor);
}

void FINISHED0() {
  screen().cls();
  printAt(16, 3, 3, "あなたの");
  printAt(14, 5, "がくしゅうは");
  printAt(14, 7, 2, "おわりました");
  printAt(15, 9, 5, "(ｴﾝﾀｰ ｷｰを)");
  STARS0(records::session().PASSED_COUNT);
  dropKeysTypedBefore();
  shared::TIMER0(30);
}

void PASS0(float seconds, int passedBefore) {
  ShellState& s = shellState();
  screen().cls();
  screen().color(5);
  printAt(15, 3, exerciseLine());
  s.PASS_WORD = records::session().KANJI_LABELS == 1 ? " 合格 " : "ごうかく";
  printAt(14, 7, s.PASS_WORD + "です");
  printAt(19 - nameWidth() / 2, 5, bracketedName());
  printAt(15, 9, rt::printItem(seconds) + s.SEC_LABEL);
  screen().circle(324, 208, 148, 9);
  STARS0(passedBefore);
  dropKeysTypedBefore();
}

void FAIL0(float seconds) {
  screen().color(7);
  screen().cls();
  screen().box(124, 50, 428, 330, 11);
  printAt(14, 2, exerciseLine());
  printAt(16 - nameWidth() / 2, 6, bracketedName());
  screen().locate(13, 8);
  screen().printUsing("###", {double(seconds)});
  screen().print(shellState().SEC_LABEL);
  screen().locate(10, 4);
  screen().color(13);
  screen().print(shared::vars().EXERCISE_NO == kTimedRun ? "がんばりました" : "また がんばろう");
  dropKeysTypedBefore();
}

}  // namespace sora::shell
