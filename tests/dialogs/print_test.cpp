// Printing: pages drawn through a Page into a PDF hold real text; a printer that fails is reported
// and never ends the program; the set-up dialog can be cancelled.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "modal.h"
#include "platform/page.h"
#include "platform/printer.h"
#include "platform/qt/qt_dialogs.h"
#include "support/dialog_words.h"

namespace {

using sora::platform::makePdfPrintJob;
using sora::platform::Page;
using sora::platform::ScaleMode;

// The text of each page, blanks squeezed, as a PDF reader extracts it (poppler-utils, which scripts/setup.sh installs).
QStringList pdfPages(const QString& path) {
  QProcess p;
  p.start("pdftotext", {"-layout", path, "-"});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext did not run (install poppler-utils)";
    return {};
  }
  QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  // The reader's layout widens runs of blanks; what counts is the words and their order.
  for (QString& page : pages) page = page.simplified();
  return pages;
}

// A sheet as the diagnosis printout draws it: Mincho 24 on white, mapped in tenths of a millimetre.
void drawSheet(Page& page) {
  page.setScaleMode(ScaleMode::TenthsOfMm);
  page.color(0, 15);
  page.cls();
  page.setFontName("IPAMincho");
  page.setFontSize(24);
  page.color(1);
  page.locate(7, 0);
  page.print("=== かけ算九九(しんだん) ===");
  page.color(0);
  page.locate(4, 2);
  page.printUsing("#の段 ", {2.0});
  page.color(5);
  page.print("0  3  9");
  page.color(1);
  page.locate(4, 11);
  page.printUsing("## 番                    (##/32)", {5.0, 12.0});
  page.box(100, 1000, 1700, 1010, 0);
}

TEST(PdfPrint, PagesHoldRealTextInTheSheetsFont) {
  QTemporaryDir dir;
  const QString path = dir.filePath("sheet.pdf");
  auto job = makePdfPrintJob(path.toStdString());
  {
    Page page(*job);
    drawSheet(page);
    ASSERT_TRUE(job->newPage());
    page.locate(0, 0);
    page.print("２まいめ");
  }
  ASSERT_TRUE(job->finish());

  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  EXPECT_TRUE(bytes.contains("IPAMincho")) << "the font is embedded: the text is text, not a picture";

  const QStringList pages = pdfPages(path);
  ASSERT_EQ(pages.size(), 2);
  EXPECT_TRUE(pages[0].contains("かけ算九九(しんだん)")) << pages[0].toStdString();
  EXPECT_TRUE(pages[0].contains("2の段 0 3 9")) << pages[0].toStdString();
  EXPECT_TRUE(pages[0].contains("5 番 (12/32)")) << pages[0].toStdString();
  EXPECT_TRUE(pages[1].contains("２まいめ")) << pages[1].toStdString();
}

// Words of a page with their right edges in points, as a PDF reader places them.
std::vector<std::pair<QString, double>> pdfWordEdges(const QString& path) {
  QProcess p;
  p.start("pdftotext", {"-bbox", path, "-"});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext did not run (install poppler-utils)";
    return {};
  }
  std::vector<std::pair<QString, double>> words;
  const QRegularExpression word("<word [^>]*xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
  for (const auto& m : word.globalMatch(QString::fromUtf8(p.readAllStandardOutput())))
    words.emplace_back(m.captured(2), m.captured(1).toDouble());
  return words;
}

// A full-width character takes two cells, so a mark after five kanji stands in column 10 exactly
// like a mark put there directly: the printed sheet keeps the screen's columns.
TEST(PdfPrint, FullWidthCharactersTakeTwoCells) {
  QTemporaryDir dir;
  const QString path = dir.filePath("columns.pdf");
  auto job = makePdfPrintJob(path.toStdString());
  {
    Page page(*job);
    page.setFontName("IPAMincho");
    page.setFontSize(24);
    page.locate(10, 0);
    page.print("|");
    page.locate(0, 1);
    page.print("一二三四五|");
  }
  ASSERT_TRUE(job->finish());
  const auto words = pdfWordEdges(path);
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0].first, "|");
  EXPECT_EQ(words[1].first, "一二三四五|");
  EXPECT_NEAR(words[0].second, words[1].second, 0.5);
}

QMessageBox* failureBox() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->objectName() == "printFailure" && box->isVisible())
      return box;
  return nullptr;
}

TEST(PdfPrint, AFileThatCannotBeWrittenIsReportedAndTheProgramGoesOn) {
  auto job = makePdfPrintJob("/nonexistent-folder/sheet.pdf");
  {
    Page page(*job);
    drawSheet(page);  // draws nothing, and does not fail
  }
  EXPECT_FALSE(job->newPage());
  EXPECT_FALSE(job->finish());
  QMessageBox* box = failureBox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->text().contains("印刷できませんでした"));
  box->close();
}

TEST(PrinterJob, APrinterThatIsNotThereIsReportedAndTheProgramGoesOn) {
  auto printer = std::make_unique<QPrinter>();
  printer->setPrinterName("soramito-test-no-such-printer");
  auto job = sora::platform::makePrinterPrintJob(std::move(printer));
  {
    Page page(*job);
    drawSheet(page);
  }
  EXPECT_FALSE(job->finish());
  QMessageBox* box = failureBox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->text().contains("プリンター"));
  box->close();
}

TEST(PrinterSetUp, CancellingTheDialogGivesNoJob) {
  bool asked = false;
  sora::test::answerModal<QPrintDialog>([&](QPrintDialog& dialog) {
    asked = true;
    dialog.reject();
  });
  EXPECT_EQ(sora::platform::qt::startPrint(nullptr, "Sample"), nullptr);
  EXPECT_TRUE(asked);
}

// A printing is named after what it prints: the job the printer's queue lists goes by that name,
// and (on the desktop's display) the file the dialog offers.
TEST(PrinterSetUp, ThePrintingGoesByTheNameItIsGiven) {
  QString named;
  sora::test::answerModal<QPrintDialog>([&](QPrintDialog& dialog) {
    named = dialog.printer()->docName();
    dialog.reject();
  });
  sora::platform::qt::startPrint(nullptr, "かけ算九九 3年2組 5番 すずきはな");
  EXPECT_EQ(named, "かけ算九九 3年2組 5番 すずきはな");
}

// Every screen of the program is Japanese: so is the print dialog, on a machine of any locale. The
// words of its buttons and labels come from Qt's Japanese translation, which the program installs at
// its start (and the package depends on).
TEST(PrinterSetUp, TheDialogSpeaksJapaneseOnAMachineOfAnyLocale) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QStringList words;
  {
    QTranslator qtWords;
    ASSERT_TRUE(sora::platform::qt::installQtJapanese(qtWords)) << "Qt's Japanese words are not installed";
    sora::test::answerModal<QPrintDialog>([&](QPrintDialog& dialog) {
      words = sora::test::wordsOf(dialog);
      dialog.reject();
    });
    sora::platform::qt::startPrint(nullptr, "Sample");
  }
  QLocale::setDefault(before);
  const QString all = words.join(" | ");
  for (const char* japanese : {"印刷", "キャンセル", "名前", "設置場所"})
    EXPECT_TRUE(all.contains(QString::fromUtf8(japanese))) << japanese << " in: " << all.toStdString();
  for (const char* english : {"Cancel", "Print", "Name", "Location"})
    EXPECT_FALSE(all.contains(english)) << english << " in: " << all.toStdString();
}

}  // namespace
