// What a unit sets to draw with ends with its run: after the run entry of every unit of the
// dispatch table, called as the shell calls it, the canvas draws as it did before (the drawing
// table, the text colour setting, the pens, the position), so that no unit draws with what another
// left.
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "shell/dispatch.h"
#include "support/screen.h"
#include "support/unit_harness.h"

namespace sora::test {
namespace {

// Looks at the keyboard before a pupil who presses Esc at every one gives up on a run that will
// not end.
constexpr int kMostLooks = 200;

std::vector<std::string> dispatchedCodes() {
  std::vector<std::string> codes;
  for (const shell::UnitEntries& row : shell::dispatchTable()) codes.emplace_back(row.code);
  return codes;
}

class UnitRun : public UnitTest, public ::testing::WithParamInterface<std::string> {};

// The first exercise and one of the last caption: the runs that draw their pictures before the
// first key (the times tables' picture sets a colour of the drawing table of its own).
TEST_P(UnitRun, LeavesTheCanvasDrawingAsBeforeItsRun) {
  for (const int exercise : {1, 29}) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    prepareRun(GetParam(), exercise);
    int looks = 0;
    pupil([&looks](std::optional<Field>) { return ++looks <= kMostLooks ? std::string(kEscKey) : std::string(); });
    const platform::DrawingState before = screen().drawingState();
    run();
    EXPECT_EQ(screen().drawingState(), before);
    standUp();
  }
}

INSTANTIATE_TEST_SUITE_P(Dispatch, UnitRun, ::testing::ValuesIn(dispatchedCodes()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace sora::test
