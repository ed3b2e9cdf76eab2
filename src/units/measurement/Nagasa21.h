#pragma once
// NAGASA21, lengths in centimetres and millimetres: what its questions ask, apart from the screen.
#include <functional>

#include "units/kit/exercise.h"

namespace sora::units::nagasa21 {

inline constexpr auto questionCount =
    kit::countTable<" 5 6 7 8 4 5 6 7 5 6 7 8 5 6 7 8 4 5 6 7 6 7 8 9 3 4 5 6 3 4 5 6">;
// Captions 2 and 5 ask centimetres, then millimetres; 7 and 8 millimetres, then centimetres, then
// show the result; the others one answer.
inline constexpr auto stepCount =
    kit::countTable<" 0 0 0 0 2 2 2 2 0 0 0 0 0 0 0 0 2 2 2 2 0 0 0 0 3 3 3 3 3 3 3 3", 1>;

// The numbers of one question.
struct Question {
  int cm = 0;      // caption 1: the centimetres on the ruler
  int m = 0;       // the length drawn: millimetres (centimetres in caption 4 at level 1)
  int c = 0;       // captions 4, 7, 8: its centimetres as shown
  int u = 0;       // captions 4, 7, 8: its millimetres as shown, never 0 (the level instead)
  int k = 0;       // captions 7, 8: the centimetres added or taken away
  int a = 0;       // caption 6: the shorter length in millimetres
  int d = 0;       // caption 6: how much longer the other is
  // The length the question shows, in millimetres (captions 4 at levels 2 to 4, 7 and 8).
  int shown() const { return 10 * c + u; }
};

// Question of exercise n with ORDER_A(q) `orderA` (caption 1) and the random draws `draw` gives
// (captions 2 to 8).
Question questionOf(int exercise, int orderA, const std::function<double()>& draw);

}  // namespace sora::units::nagasa21
