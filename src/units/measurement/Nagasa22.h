#pragma once
// NAGASA22, lengths from millimetres to metres: what its questions ask, apart from the screen.
#include <functional>

#include "units/kit/exercise.h"

namespace sora::units::nagasa22 {

inline constexpr auto questionCount =
    kit::countTable<" 5 6 7 8 4 5 6 7 5 6 7 8 5 6 7 8 4 5 6 7 6 7 8 9 3 4 5 6 3 4 5 6">;
// Captions 2 and 4 ask the larger unit, then the rest; 7 and 8 work a written sum in four steps
// (the last one shows the result); the others one answer.
inline constexpr auto stepCount =
    kit::countTable<" 0 0 0 0 2 2 2 2 0 0 0 0 2 2 2 2 0 0 0 0 0 0 0 0 4 4 4 4 4 4 4 4", 1>;

struct Question {
  int m = 0;  // the length drawn: centimetres (caption 1 at level 1, 3 at levels 2 to 4, 4, 7, 8),
              // metres (caption 3 at level 1), millimetres (1 at levels 2 to 4, 2)
  int c = 0;  // caption 1: its centimetres as shown
  int u = 0;  // caption 1: its millimetres as shown, never 0 (the level instead)
  int a = 0;  // caption 3: the metres shown; 5, 6: the shorter length (cm); 7, 8: the metres
  int b = 0;  // caption 3: the centimetres shown, never 0; 7, 8: the centimetres
  int d = 0;  // captions 5, 6: how much longer the other length is (cm)
  int k = 0;  // captions 7, 8: the metres (levels 1, 2) or centimetres (3, 4) added or taken away
};

// Question of exercise n with ORDER_A(q) `orderA`, the length of the run's previous question
// `previous` (caption 4 never asks the same length twice in a row) and the random draws `draw`
// gives. Caption 7 at levels 3 and 4 draws its length again while its centimetres are 99, whose
// sum would need a carry that its steps do not ask.
Question questionOf(int exercise, int orderA, int previous, const std::function<double()>& draw);

}  // namespace sora::units::nagasa22
