#pragma once
// Three-digit multiplication (JYOU4): its questions, the reasoning panel's numbers and the steps that
// work them, apart from the screen. Products reach 798 × 798 = 636804 and a panel line 100 × M × d
// = 558600: all are kept in 32-bit integers.
#include <cstdint>

#include "units/kit/exercise.h"
#include "units/kit/written_calc.h"
#include "units/multiplication/written_steps.h"

namespace sora::units::jyou4 {

// The multiplicand M (digits a, b, c) and the multiplier N (digits d, e, f).
struct Question {
  int32_t M = 0, N = 0;
  int a() const { return int(M / 100 % 10); }
  int b() const { return int(M / 10 % 10); }
  int c() const { return int(M % 10); }
  int d() const { return int(N / 100 % 10); }
  int e() const { return int(N / 10 % 10); }
  int f() const { return int(N % 10); }
  int32_t product() const { return M * N; }
};

// M and N from 111 to 798 from two random numbers in [0, 1); a zero in M's ones, then in its tens,
// becomes the level. N keeps its zeros.
Question pickQuestion(int level, double rM, double rN);

// Captions 1 to 3 reason by the panel alone; 4 to 8 work the column form beside it.
bool reasoning(int caption);
// Text columns by which the panel stands right of its place: 0, 4 in caption 4, 6 in 5 to 8.
int panelOffset(int caption);

// The number the panel asks at panel step k (1..13), and where it is typed with the panel moved by p.
int32_t panelValue(const Question& q, int k);
kit::EntryField panelField(int p, int k);

// The steps of a question, 1 to 14. Captions 1 to 3 ask the panel's numbers; 4 to 8 the column
// form's, with the carries that captions 5 to 7 write (a step passed over keeps its carry).
written::Plan plan(int caption, const Question& q);

inline constexpr auto questionCount =
    kit::countTable<" 1 2 2 3 1 2 2 3 1 1 2 2 1 2 3 4 1 1 2 2 1 2 2 2 2 2 2 2 2 2 2 3">;

}  // namespace sora::units::jyou4
