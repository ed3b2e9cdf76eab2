// The pauses of the typing units, measured on the test clock: " まちがい " of a key given up, and
// the weak keys shown at the end of a test (support/held_lines.h).
#include <string>

#include "support/held_lines.h"

namespace sora::test {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Units, HeldLine,
    ::testing::Values(
        // The misses of a key used up: " まちがい " and its own 0.4 s, then the line or kana goes on.
        HeldCase{"ABC51_GivenUp", "ABC51", 1, givenUp(1), 1, " まちがい", 0.4 + kGivenUpHold},
        HeldCase{"ABC52_GivenUp", "ABC52", 1, givenUp(1), 1, " まちがい", 0.4 + kGivenUpHold},
        HeldCase{"ROME61_GivenUp", "ROME61", 1, givenUp(1), 1, " まちがい", 0.4 + kGivenUpHold},
        HeldCase{"ROME62_GivenUp", "ROME62", 1, givenUp(1), 1, " まちがい", 0.4 + kGivenUpHold},
        HeldCase{"SHIP31_GivenUp", "SHIP31", 1, givenUp(1), 1, " まちがい", 0.4 + kGivenUpHold},
        HeldCase{"SHIP32_GivenUp", "SHIP32", 1, givenUp(1), 1, " まちがい", 0.4 + kGivenUpHold},
        HeldCase{"SHIP41_GivenUp", "SHIP41", 1, givenUp(1), 1, " まちがい", 0.4 + kGivenUpHold},
        // A test ends on the weak keys to practise, 20 s (TIMER0) unless a key ends them; Esc
        // breaks the test off but leaves them.
        HeldCase{"ROME63_TheWeakKeys", "ROME63", 1, {}, 2, "苦手を練習", 20.0},
        HeldCase{"SHIP42_TheWeakKeys", "SHIP42", 1, {}, 2, "苦手を練習", 20.0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sora::test
