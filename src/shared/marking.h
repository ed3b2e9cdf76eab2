#pragma once
// The question header and the marking of answers: header, colour of the next try, right or wrong, and
// the answer after the last allowed miss.
#include <string>
#include <string_view>

#include "shared/write_back.h"

namespace sora::shared {

// "[" exercise number "]" q "/" Q in colour 5 at cell (1,0); the exercise number is (8 - E) * 4 + L.
// A total Q of 0 is shown as 1 and written back as 1.
void NO0(double E, double L, double q, double&& Q);
template <WritableNumber T>
void NO0(double E, double L, double q, T& Q);

// SYMBOL_COLOR from MISS_COUNT: 0 gives 5, 1 gives 6, 2 gives 3, 3 gives 2; other counts leave it.
void CLE0();

// A right answer: clears the message area and plays the chime.
void OK0();

// A wrong answer: one more miss, a hint in the message area as HINT_MODE asks ("大きい"/"小さい" for
// 0, "もういちど" for 1), then the buzzer. The text colour stays 6 after the first miss, 2 after later.
void NG0(double typed, double right);
// The same mark with a hint of the caller's ("" for none), whatever HINT_MODE asks: for a try whose
// size would tell the pupil something false.
void markMiss(std::string_view hint);

// The question is given up: "答は" and the answer (HINT_MODE 0 with an answer) or " まちがい ",
// RESULT = "不", then a plain pause of 0.4 seconds.
void X0LMT(const std::string& answer);

// --- Template bodies.
namespace detail {
double questionHeader(double E, double L, double q, double Q);
}
template <WritableNumber T>
void NO0(double E, double L, double q, T& Q) {
  writeBack(Q, detail::questionHeader(E, L, q, double(Q)));
}

}  // namespace sora::shared
