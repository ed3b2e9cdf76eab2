// JYOU34 and JYOU4, the long products, keep the hint mode that stands: in each caption a give-up
// shows "答は" and the answer under the mode 0 of the program's start, and " まちがい " with the try
// taken away after a unit that left 1, at the first, second or third answer of the run.
#include <string>

#include "support/answer_pupil.h"
#include "units/registry.h"

namespace sora::test {
namespace {

class LongProducts : public UnitTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(LongProducts, EveryCaptionGivesUpAsTheHintModeThatStandsSays) {
  expectGiveUps(w, giveUpsUnderTheHintModeThatStands(3), [this](int exercise) {
    prepareRun(GetParam(), exercise);
    run();
  });
}

INSTANTIATE_TEST_SUITE_P(Units, LongProducts, ::testing::Values("JYOU34", "JYOU4"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace sora::test
