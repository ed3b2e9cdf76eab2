#pragma once
// Grade-three addition and subtraction (KAGEN3): its questions, the places of a written result and
// their carries and borrows, apart from the screen.
#include <array>
#include <cstddef>

#include "runtime/rng.h"
#include "units/kit/exercise.h"

namespace sora::units::kagen3 {

enum class Kind { WrittenAddition, WrittenSubtraction, MentalAddition, MentalSubtraction };

// The kind of question of caption 1 to 8.
Kind kindOfCaption(int caption);
bool isWritten(Kind kind);
bool isSubtraction(Kind kind);

struct Question {
  int a = 0, b = 0;
  bool subtract = false;
  int result() const { return subtract ? a - b : a + b; }
};

// Written kinds: a and b 1000..9999; mental kinds: a 10..99, b 10..97. A subtraction takes the
// larger number first. Of two draws in [0, 1), the first for a, the second for b.
Question questionOf(Kind kind, float first, float second);
// The same from the generator: a drawn, then b.
Question drawQuestion(Kind kind, rt::Rng& random);

// The places of a written result, 1 (ones) to 5 (ten-thousands).
struct Places {
  int count = 0;  // places to answer: the digits of the result (1 for 0)
  std::array<int, 7> a{}, b{}, result{};  // digit of each place
  std::array<bool, 7> carryInto{};        // addition: the place receives a carry
  std::array<bool, 7> borrows{};          // subtraction: the place borrows from the next
  int carriesOut(int p) const { return carryInto[std::size_t(p) + 1] ? 1 : 0; }
};
Places workOut(const Question& q);

// Questions of exercise 1..32.
inline constexpr auto questionCount =
    kit::countTable<" 2 3 4 4 3 3 4 5 3 4 5 6 4 6 810 3 4 4 5 3 4 5 6 3 4 5 6 4 6 810">;

}  // namespace sora::units::kagen3
