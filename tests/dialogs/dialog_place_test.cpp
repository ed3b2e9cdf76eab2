// Where the real window puts a dialog that a screen gives a rectangle of the canvas: at the top of
// that rectangle as the picture shows it, inside it as far as the dialog can shrink, and inside the
// window at every window size, also once the kana candidates have made it grow.
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include "modal.h"
#include "platform/qt/qt_host.h"

namespace sora::test {
namespace {

// The rows below the sixth text row of a 640×480 picture, where the kanji quizzes put their dialog.
const QRect kBelowSixRows(0, 198, 640, 282);

struct Where {
  QRect before, after;  // the dialog's frame on the screen, when it opened and with candidates
  QRect room, window;   // the rectangle as the picture shows it, and the window, on the screen
};

class DialogPlace : public ::testing::TestWithParam<QSize> {
protected:
  Where openAt(QSize windowSize) {
    platform::qt::QtHost host;
    platform::qt::MainWindow& window = *host.window();
    window.resize(windowSize);
    window.show();
    QApplication::processEvents();
    const platform::qt::DialogPlace place = window.dialogPlace(kBelowSixRows);
    Where where{{}, {}, place.room, place.window};
    answerModal<QDialog>([&where](QDialog& d) {
      where.before = d.frameGeometry();
      QLineEdit* entry = d.findChild<QLineEdit*>("inputEntry");
      typeKeys(entry, QStringLiteral("koumon"));
      QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
      QApplication::sendEvent(entry, &space);
      QApplication::processEvents();
      EXPECT_TRUE(d.findChild<QListWidget*>("kanaCandidates")->isVisible()) << "no candidates to grow by";
      where.after = d.frameGeometry();
      d.reject();
    });
    host.kanaInputDialog("よみかたを こたえましょう", "(学校の)こうもん", "", kBelowSixRows);
    return where;
  }
};

TEST_P(DialogPlace, StandsBelowTheRowsItMustNotHideAndInsideTheWindow) {
  const QSize size = GetParam();
  const Where w = openAt(size);
  ASSERT_FALSE(w.before.isEmpty());
  ASSERT_FALSE(w.room.isEmpty());
  EXPECT_TRUE(w.window.contains(w.before)) << "opened outside the window";
  EXPECT_TRUE(w.window.contains(w.after)) << "grew out of the window";
  // A window at least as large as the picture holds the dialog in its room.
  if (size.width() >= 640 && size.height() >= 480) {
    EXPECT_TRUE(w.room.contains(w.before)) << "opened outside its room";
    EXPECT_TRUE(w.room.contains(w.after)) << "grew out of its room: " << w.after.x() << "," << w.after.y() << " " << w.after.width() << "x" << w.after.height() << " room " << w.room.y() << " " << w.room.height() << " before " << w.before.height();
    EXPECT_EQ(w.before.top(), w.room.top());
  }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, DialogPlace,
                         ::testing::Values(QSize(640, 480), QSize(1280, 960), QSize(1920, 1440),
                                           QSize(800, 600), QSize(1000, 700), QSize(500, 380)),
                         [](const auto& info) {
                           return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace
}  // namespace sora::test
