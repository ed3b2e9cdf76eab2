#pragma once
// The multiplication tables of grade 3 with their per-fact marks (JYOU31): the facts asked, their
// spoken forms and the marking of a wrong answer, apart from the screen.
#include <string>

namespace sora::units::jyou31 {

// The table drilled by exercise index E (caption 1 drills 2, caption 8 drills 9).
int tableOf(int E);

// The multiplier of question q (1..9) at a level: 1..9 in order, 9..1 backwards, or the random
// order's entry at q (`orderA`, levels 3 and 4).
int multiplierOf(int level, int q, int orderA);

// The chanted reading of t × m ("さぶろく" for 3 × 6), as the table keeps it, and as it is shown:
// with "が" after it when the product is below 10.
std::string spokenForm(int t, int m);
std::string shownForm(int t, int m);

// Where the fact t × m stands in TABLE_MARKS, counted from 1: (t - 2) * 10 + m.
int markPosition(int t, int m);

// One more wrong answer on t × m: the digit at its position goes up by one (a character that is no
// digit counts as 0) and stops at 9. Marks shorter than 96 characters are first padded with "0" to
// 96; longer ones keep their length.
void raiseMark(std::string& marks, int t, int m);

}  // namespace sora::units::jyou31
