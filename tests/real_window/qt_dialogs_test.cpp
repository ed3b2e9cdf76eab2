// Qt's own dialogs in the real window, on a virtual X display, as the program runs from its start:
// the diagnosis sheet's print dialog (cancelled, then printed to a file) and the dialog that renames
// a pupil. The keys go through the X server as a person types them, to whichever window has the
// keyboard. What the program's window shows is read from its canvas; what a dialog says, from its
// widgets; that it is drawn at all, from the screen. The machine's locale is C: the dialogs speak
// Japanese because the program says so, not because the machine does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/window_program.h"
#include "platform/files/paths.h"
#include "platform/platform.h"
#include "platform/qt/qt_host.h"
#include "platform/sound_files.h"
#include "record_screens/made_school.h"
#include "records/session.h"
#include "shell/unit_table.h"
#include "support/dialog_words.h"
#include "support/pdf_text.h"
#include "support/screen.h"
#include "window_person.h"

namespace sora::test {
namespace {

namespace fs = std::filesystem;

// That the dialog stands drawn on the display: the screen where it stands holds more than a few
// colours there (a window the display never painted is one colour).
int coloursOnScreen(const QWidget* dialog) {
  const QRect at = dialog->frameGeometry();
  const QImage shot = dialog->screen()->grabWindow(0, at.x(), at.y(), at.width(), at.height()).toImage();
  QSet<QRgb> colours;
  for (int y = 0; y < shot.height(); y += 2)
    for (int x = 0; x < shot.width(); x += 2) colours.insert(shot.pixel(x, y));
  return int(colours.size());
}

// The print dialog set to print into a file, as a teacher picks it in the list of printers, and the
// file it offers; "" while the dialog would print on a printer (a machine with one of its own must
// never print on paper here). The file's field can be typed in only when the file is the printer.
QString printIntoFile(QPrintDialog* dialog) {
  for (QComboBox* printers : dialog->findChildren<QComboBox*>()) {
    if (!printers->isVisible()) continue;
    for (int i = printers->count() - 1; i >= 0; --i)
      if (printers->itemText(i).contains("PDF")) {
        printers->setCurrentIndex(i);
        break;
      }
  }
  for (const QLineEdit* name : dialog->findChildren<QLineEdit*>())
    if (name->isVisible() && name->isEnabled() && name->text().endsWith(".pdf")) return name->text();
  return {};
}

class RealWindow : public RealWindowSchool {
 protected:
  // Grade 3, class 10, the table of contents on かけ算 ３年生 (slot 41).
  RealWindow()
      : RealWindowSchool({"[基本設定]", "01記録=c:\\QX", "03年=3", "04組=10", "05組mx=12", "[動作設定]",
                          "03単元No=41 1  21 41 61 81 101"}) {}
};

TEST_F(RealWindow, QtsOwnDialogsSpeakJapaneseAndDoTheirWork) {
  ASSERT_TRUE(home.isValid());
  ASSERT_EQ(QGuiApplication::platformName(), "xcb")
      << "the real window needs an X display: run this through ctest, or under xvfb-run with QT_QPA_PLATFORM=xcb";
  platform::qt::QtHost host;
  Person person(host);
  QString pdf;
  // The sheet with its prompt, before a printing and after the dialog, printed or cancelled.
  const auto atSheet = [] { return canvasShows(0, "かけ算九九") && cursorAt(30, 12) && canvasShows(12, "番号は"); };
  const auto atNumberPrompt = [] { return cursorAt(31, 10) && canvasShows(10, "番号は"); };
  // Back in the window once a dialog has gone: the program waits there again, and the display
  // shows its picture whole.
  const auto backFromDialog = [&](std::function<bool()> waits) {
    return [&host, waits] { return !dialogShown() && waits() && windowShowsCanvas(host); };
  };
  const QStringList english{"Print", "Cancel", "Printer", "Name:", "Location:", "Properties", "Options", "Copies",
                            "Output file:"};
  const auto expectJapanese = [&](const QWidget* dialog, const QStringList& words) {
    const QStringList shown = wordsOf(*dialog);
    const std::string all = shown.join(" | ").toStdString();
    for (const QString& w : words) EXPECT_TRUE(shown.contains(w)) << w.toStdString() << " is not in: " << all;
    for (const QString& w : english) EXPECT_FALSE(shown.contains(w)) << w.toStdString() << " in: " << all;
    EXPECT_GT(coloursOnScreen(dialog), 3) << "the dialog is not drawn on the display";
  };

  person.when("the login", [] { return cursorAt(17, 5); }, [&] { typeInto(host.window(), "0"); })
      .when("the table of contents", [] { return canvasShows(11, "で えらんで"); },
            [&] { typeInto(host.window(), "Return"); })
      .when("the pupil's number of かけ算 ３年生", atNumberPrompt, [&] { typeInto(host.window(), "9 8 Return"); })
      .when("the diagnosis screen's number", [] { return cursorAt(30, 10) && canvasShows(7, "個 人 記 録"); },
            [&] { typeInto(host.window(), "2 Return"); })
      .when("the sheet of pupil 2", [=] { return atSheet(); }, [&] { typeInto(host.window(), "plus Return"); })
      // Cancelled with Esc: the program goes on at the sheet, with no word of a printing.
      .when("the print dialog", [] { return shownAs<QPrintDialog>() != nullptr; },
            [&] {
              QPrintDialog* dialog = shownAs<QPrintDialog>();
              // Its title is the program's; the rest is Qt's own words.
              expectJapanese(dialog, {"印刷", "印刷(P)", "キャンセル", "プリンタ", "名前(N):", "出力ファイル名(F):"});
              typeInto(dialog, "Escape");
            })
      .when("the sheet after the cancelled printing", backFromDialog([=] { return atSheet(); }),
            [&] { typeInto(host.window(), "2 Return"); })
      .when("the sheet of pupil 2 again", [=] { return atSheet(); },
            [&] { typeInto(host.window(), "plus Return"); })
      // Printed with Enter into the file the dialog offers.
      .when("the print dialog again", [] { return shownAs<QPrintDialog>() != nullptr; },
            [&] {
              pdf = printIntoFile(shownAs<QPrintDialog>());
              ASSERT_FALSE(pdf.isEmpty()) << "the dialog offers no file to print into";
              // A file of the sheet's own in the home folder, not one that every printing shares.
              EXPECT_EQ(QFileInfo(pdf).path(), home.path());
              EXPECT_TRUE(QFileInfo(pdf).fileName().startsWith("かけ算九九 3年10組 2番 あいうえおかきく"))
                  << pdf.toStdString();
              typeInto(shownAs<QPrintDialog>(), "Return");
            })
      .when("the sheet after its printing", backFromDialog([=] { return atSheet(); }),
            [&] {
              const QString text = pdfText(pdf);
              EXPECT_TRUE(text.contains("=== かけ算九九(しんだん) ===")) << text.toStdString();
              EXPECT_TRUE(text.contains("2 番[あいうえおかきく] (17/32)")) << text.toStdString();
              typeInto(host.window(), "5 0 Return");
            })
      // A pupil renames himself at the exercise prompt ("88"), in the program's own dialog with its
      // own words, and gives himself extra seconds after a "+". Kana come through an input method,
      // which the virtual display has none of: the name is typed in letters.
      .when("the pupil's number again", atNumberPrompt, [&] { typeInto(host.window(), "1 2 Return"); })
      .when("the exercise prompt", [] { return cursorAt(31, 11); }, [&] { typeInto(host.window(), "8 8 Return"); })
      .when("the rename dialog", [] { return dialogShown() && dialogShown()->objectName() == "inputDialog"; },
            [&] {
              QWidget* dialog = dialogShown();
              expectJapanese(dialog, {"名前をかえます", "８字まで「○○くん,さん」", "OK", "ｷｬﾝｾﾙ"});
              const QLineEdit* entry = dialog->findChild<QLineEdit*>("inputEntry");
              ASSERT_NE(entry, nullptr);
              EXPECT_EQ(entry->text(), "生徒12") << "the dialog offers the name the list holds";
              typeInto(dialog, "ctrl+a BackSpace");
              typeText(dialog, "Yukiko+30");
            })
      .when("the new name typed",
            [] {
              const QWidget* dialog = dialogShown();
              return dialog && dialog->findChild<QLineEdit*>("inputEntry")->text() == "Yukiko+30";
            },
            [&] { typeInto(dialogShown(), "Return"); })
      .when("the exercise prompt after the rename", backFromDialog([] { return cursorAt(31, 11); }), [] {});

  EXPECT_EQ(app::runInWindow(host), 0);
  EXPECT_TRUE(person.finished());
  std::ifstream names(qx() / "name.RF", std::ios::binary);
  const school::Bytes bytes{std::istreambuf_iterator<char>(names), {}};
  EXPECT_EQ(school::trimmed(school::nameIn(bytes, school::slot(3, 10, 12))), "Yukiko");
  EXPECT_EQ(school::extraIn(bytes, school::slot(3, 10, 12)), 30);
}

}  // namespace
}  // namespace sora::test
