#include "units/kit/try_pictures.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/platform.h"
#include "platform/surface.h"
#include "shared/drill.h"
#include "units/kit/answer_observer.h"

namespace sora::units::kit {

using platform::pf;

namespace {

// What the tries drew over, and how to put it back: `keep` is called once, before the first try's
// picture is drawn, and gives what puts that part of the screen back as it stood.
using Keep = std::function<std::function<void()>()>;

void pictureAloneAtTheRight(Answer& answer, Keep keep) {
  struct Tries {
    Keep keep;
    std::function<void()> putBack;          // none until the first picture
    std::optional<double> shown, marked;    // the values the last try's pictures were drawn at
    int textColor = 7;                      // in force as the last try was shown
    void keepOnce() {
      if (!putBack) putBack = keep();
    }
  };
  auto tries = std::make_shared<Tries>(Tries{std::move(keep), {}, std::nullopt, std::nullopt});
  // Each try's pictures are its own: a try marked at no value (no number) leaves none to draw again.
  answer.read = answer.read.before([tries] {
    tries->shown.reset();
    tries->marked.reset();
  });
  const std::function<void(double)> show = answer.pictures.showTyped, mark = answer.pictures.markTyped;
  if (show)
    answer.pictures.showTyped = [tries, show](double typed) {
      tries->keepOnce();
      tries->shown = typed;
      tries->textColor = pf().screen().textColor();
      show(typed);
    };
  if (mark)
    answer.pictures.markTyped = [tries, mark](double typed) {
      tries->keepOnce();
      tries->marked = typed;
      mark(typed);
    };
  const auto putBack = [tries] {
    if (!tries->putBack) return false;
    AnswerObserver* observer = installedObserver();
    if (observer) observer->picturesPutBack(true);
    tries->putBack();
    if (observer) observer->picturesPutBack(false);
    return true;
  };
  // Given up, the tries' pictures go too: the give-up shows the answer in its place, or nothing.
  const std::function<void()> giveUp = answer.marks.beforeGiveUp;
  answer.marks.beforeGiveUp = [putBack, giveUp] {
    putBack();
    if (giveUp) giveUp();
  };
  const std::function<void()> cue = answer.marks.onRight;
  answer.marks.onRight = [tries, show, mark, cue, putBack] {
    if (putBack()) {
      if (show && tries->shown) {
        // Drawn again as it was: a text in the try's colour.
        const int now = pf().screen().textColor();
        pf().screen().color(tries->textColor);
        show(*tries->shown);
        pf().screen().color(now);
      }
      if (mark && tries->marked) mark(*tries->marked);
    }
    cue ? cue() : shared::PIPO0();
  };
}

}  // namespace

Room roomOf(TryPictureCells cells) {
  const auto& s = pf().screen();
  return {std::min(cells.col1, cells.col2) * s.cellWidth(), std::min(cells.row1, cells.row2) * s.cellHeight(),
          (std::max(cells.col1, cells.col2) + 1) * s.cellWidth() - 1,
          std::min((std::max(cells.row1, cells.row2) + 1) * s.cellHeight(), s.viewSize().height()) - 1};
}

void rightTryPictureAlone(Answer& answer, TryPictureCells cells) {
  pictureAloneAtTheRight(answer, [cells]() -> std::function<void()> {
    auto before = std::make_shared<platform::CellBlock>(pf().screen().saveCells(cells.col1, cells.row1, cells.col2, cells.row2));
    return [before, cells] {
      pf().screen().restoreCells(*before, std::min(cells.col1, cells.col2), std::min(cells.row1, cells.row2));
    };
  });
}

void rightTryPictureAlone(Answer& answer, int x1, int y1, int x2, int y2) {
  const QRect area = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
                         .intersected(QRect(QPoint(0, 0), pf().screen().viewSize()));
  pictureAloneAtTheRight(answer, [area]() -> std::function<void()> {
    if (area.isEmpty()) return [] {};
    auto before = std::make_shared<platform::Surface>(pf().screen().image().copy(area));
    return [before, area] { pf().screen().drawPicture(*before, area.left(), area.top()); };
  });
}

}  // namespace sora::units::kit
