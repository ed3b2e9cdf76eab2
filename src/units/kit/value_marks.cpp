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
    std::optional<double> shown, marked;      // the values the last try's marks were drawn at
    int textColor = 7;                        // in force as the last try was shown
    void keep() {
      if (!kept && !area.isEmpty()) kept = std::make_unique<platform::Surface>(pf().screen().image().copy(area));
    }
  };
  const QRect area = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
                         .intersected(QRect(QPoint(0, 0), pf().screen().viewSize()));
  auto strip = std::make_shared<Strip>(Strip{area, nullptr, std::nullopt, std::nullopt});
  // Each try's marks are its own: a try marked at no value (no number) leaves none to draw again.
  answer.read = answer.read.before([strip] {
    strip->shown.reset();
    strip->marked.reset();
  });
  const std::function<void(double)> show = answer.showTyped, mark = answer.markTyped;
  if (show)
    answer.showTyped = [strip, show](double typed) {
      strip->keep();
      strip->shown = typed;
      strip->textColor = pf().screen().textColor();
      show(typed);
    };
  if (mark)
    answer.markTyped = [strip, mark](double typed) {
      strip->keep();
      strip->marked = typed;
      mark(typed);
    };
  const std::function<void()> cue = answer.onRight;
  answer.onRight = [strip, show, mark, cue] {
    if (strip->kept) {
      pf().screen().drawPicture(*strip->kept, strip->area.left(), strip->area.top());
      if (show && strip->shown) {
        // Drawn again as it was: a text in the try's colour.
        const int now = pf().screen().textColor();
        pf().screen().color(strip->textColor);
        show(*strip->shown);
        pf().screen().color(now);
      }
      if (mark && strip->marked) mark(*strip->marked);
    }
    cue ? cue() : shared::PIPO0();
  };
}

}  // namespace sora::units::kit
