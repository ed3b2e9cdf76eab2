#include "units/kit/value_marks.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/platform.h"
#include "platform/surface.h"
#include "shared/drill.h"

namespace sora::units::kit {

using platform::pf;

void wrongMarksGoAtTheRight(Answer& answer, int x1, int y1, int x2, int y2) {
  struct Strip {
    QRect area;
    std::unique_ptr<platform::Surface> kept;  // as it stood before the first mark
    std::optional<double> last;               // the value marked last
  };
  const QRect area = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
                         .intersected(QRect(QPoint(0, 0), pf().screen().viewSize()));
  auto strip = std::make_shared<Strip>(Strip{area, nullptr, std::nullopt});
  // A try marked at no value (no number) leaves no mark to draw again.
  answer.read = answer.read.before([strip] { strip->last.reset(); });
  std::function<void(double)> mark = answer.markTyped;
  answer.markTyped = [strip, mark](double typed) {
    if (!strip->kept && !strip->area.isEmpty())
      strip->kept = std::make_unique<platform::Surface>(pf().screen().image().copy(strip->area));
    strip->last = typed;
    if (mark) mark(typed);
  };
  std::function<void()> cue = answer.onRight;
  answer.onRight = [strip, mark, cue] {
    if (strip->kept) {
      pf().screen().drawPicture(*strip->kept, strip->area.left(), strip->area.top());
      if (mark && strip->last) mark(*strip->last);
    }
    cue ? cue() : shared::PIPO0();
  };
}

}  // namespace sora::units::kit
