// SU7 "いくつ", how many: the design of SU10 with the numbers 1 to 7, other question counts, and one
// key without Enter for a typed answer.
#include "units/numbers/Su10.h"
#include "units/registry.h"

namespace sora::units {

const su10::Design su10::kSu7Design = {
    .questionCounts = " 5 5 6 7 5 5 6 7 5 6 7 7 5 6 7 7 4 5 6 7 5 6 7 7 5 7 7 7 6 7 7 7",
    .orderCount = 7,
    .oneKeyAnswer = true,
    .promptTail = "を おして  ",
    .enterKeyInPrompt = false,
};

const UnitInfo SU7_INFO = {
    .code = "SU7",
    .slot = 1,
    .title = "     い  く  つ",
    .captions = su10::kCaptions,
    .mode = "",
    .helpTopic = "いくつ？"};

void SU7T() { describe(SU7_INFO); }

void SU7M() { su10::run(su10::kSu7Design); }

}  // namespace sora::units
