// Where the reading dialog of the kanji quizzes stands: it opens again at once after a miss, so it
// must hide neither the question nor the tries echoed after the arrow. At every dialog of every
// typed exercise of KANJI1 to KANJI6 (each question missed once first), the dialog's rectangle,
// mapped to text cells, covers no cell that holds text, and lies inside the window.
#include <QRect>
#include <string>
#include <vector>

#include "kanji_pupil.h"

namespace sora::test::kanji {
namespace {

constexpr int kCellW = 16, kCellH = 33;
constexpr int kColumns = 40;
const QRect kWindow(0, 0, 640, 480);

// The text cells a dialog may cover: those its rectangle touches; a dialog without one stands
// wherever the desktop puts it, over any cell of the window.
QRect cellsOf(const QRect& area) {
  const QRect shown = area.isEmpty() ? kWindow : area;
  return QRect(QPoint(shown.left() / kCellW, shown.top() / kCellH),
               QPoint(shown.right() / kCellW, shown.bottom() / kCellH));
}

std::vector<QPoint> cellsWithText(const platform::Canvas& s) {
  std::vector<QPoint> cells;
  for (int row = 0; row * kCellH < kWindow.height(); ++row)
    for (int col = 0; col < kColumns; ++col) {
      const platform::Cell& c = s.cellAt(col, row);
      if (c.continuation || !(c.ch.empty() || c.ch == " ")) cells.emplace_back(col, row);
    }
  return cells;
}

class KanjiDialog : public UnitTest, public ::testing::WithParamInterface<KanjiUnit> {};

TEST_P(KanjiDialog, HidesNeitherTheQuestionNorTheTriesAndStaysInTheWindow) {
  const KanjiUnit& unit = GetParam();
  int typedExercises = 0;
  for (int n = 1; n <= 32; ++n) {
    if (kindOf(unit, n) != Kind::Typed) continue;
    ++typedExercises;
    SCOPED_TRACE(std::string(unit.code) + " exercise " + std::to_string(n));
    seed(400 + n);
    unit.title();
    prepareRun(unit.code, n);
    const Block block = blockOf(unit, n);
    int dialogs = 0, triesSeen = 0;
    w.host.setDialogResponder([&](const platform::fake::FakeHost::DialogCall& call) -> std::string {
      ++dialogs;
      EXPECT_TRUE(kWindow.contains(call.area)) << "the dialog stands outside the window";
      const QRect covered = cellsOf(call.area);
      std::string hidden;
      for (const QPoint cell : cellsWithText(screen()))
        if (covered.contains(cell)) hidden += " (" + std::to_string(cell.x()) + "," + std::to_string(cell.y()) + ")";
      EXPECT_EQ(hidden, "") << "cells with text under the dialog at its try " << shared::vars().MISS_COUNT + 1;
      const Record* r = find(block, call.prompt);
      if (!r) return kEscKey;
      if (shared::vars().MISS_COUNT == 0) return r->field[1] + "ん";
      triesSeen += rt::trim(text(12, 5, 28)) == r->field[1] + "ん";
      return r->field[1];
    });
    run();
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_GE(dialogs, 6);
    EXPECT_EQ(triesSeen, dialogs / 2) << "the missed try stands after the arrow when the dialog opens again";
    if (HasFailure()) {
      w.keepScreen(std::string("kanji-dialog-") + unit.code + "-" + std::to_string(n));
      return;
    }
  }
  EXPECT_GE(typedExercises, 8);
}

INSTANTIATE_TEST_SUITE_P(Units, KanjiDialog,
                         ::testing::Values(kKanji1, kKanji2, kKanji3, kKanji4, kKanji5, kKanji6),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace sora::test::kanji
