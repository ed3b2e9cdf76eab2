#pragma once
// Sums up to ten (KA11): its questions, apart from the screen.
#include "units/addsub/within_ten.h"

namespace sora::units::ka11 {

// The order index of question q: q up to 9, then 2, 3, ... 10, 1, 2, ... (question 10 repeats 1).
int orderIndex(int q);

// The sum of question q of exercise index E, level L: part + (total - part), from the orders that
// RND0 left (question 11 of captions 5 to 8 comes after new orders).
addsub::TenOperands question(int E, int L, int q, const addsub::Order& B, const addsub::Order& C);

}  // namespace sora::units::ka11
