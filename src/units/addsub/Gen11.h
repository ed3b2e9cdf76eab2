#pragma once
// Differences within ten (GEN11): its questions, apart from the screen.
#include "units/addsub/within_ten.h"

namespace sora::units::gen11 {

// The order index of question q: q up to 10, then 3, 4, ... 9, 1, 2, 3 (questions 11 to 20).
int orderIndex(int q);

// The difference of question q of exercise index E, level L: total - part, from the orders that
// RND0 left (question 11 of captions 5 to 8 comes after new orders of 1..9).
addsub::TenOperands question(int E, int L, int q, const addsub::Order& B, const addsub::Order& C);

}  // namespace sora::units::gen11
