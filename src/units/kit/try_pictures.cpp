#include "units/kit/try_pictures.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/platform.h"
#include "shared/drill.h"

namespace sora::units::kit {

using platform::pf;

namespace {

struct TriesDrawn {
  std::optional<platform::CellBlock> before;  // the cells as the first try began
  int tries = 0;
  // What the last try drew with: its typed value and the value marked, where it drew.
  std::optional<double> shown, marked;
};

}  // namespace

void rightTryPictureAlone(Answer& answer, TryPictureCells cells) {
  auto drawn = std::make_shared<TriesDrawn>();
  answer.read = answer.read.before([drawn, cells] {
    if (!drawn->before) drawn->before = pf().screen().saveCells(cells.col1, cells.row1, cells.col2, cells.row2);
    ++drawn->tries;
    drawn->shown.reset();
    drawn->marked.reset();
  });
  if (answer.showTyped)
    answer.showTyped = [drawn, show = answer.showTyped](double typed) {
      drawn->shown = typed;
      show(typed);
    };
  if (answer.markTyped)
    answer.markTyped = [drawn, mark = answer.markTyped](double typed) {
      drawn->marked = typed;
      mark(typed);
    };
  answer.onRight = [drawn, cells, show = answer.showTyped, mark = answer.markTyped, cue = answer.onRight] {
    if (drawn->tries > 1 && drawn->before) {
      pf().screen().restoreCells(*drawn->before, std::min(cells.col1, cells.col2), std::min(cells.row1, cells.row2));
      if (drawn->shown) show(*drawn->shown);
      if (drawn->marked) mark(*drawn->marked);
    }
    cue ? cue() : shared::PIPO0();
  };
}

}  // namespace sora::units::kit
