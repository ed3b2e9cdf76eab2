// The help window: one window, opened at a keyword's section, at the contents, or with a note when
// the help has no section for the keyword.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include "platform/qt/qt_dialogs.h"

namespace {

using sora::platform::qt::showHelp;

QWidget* helpWindow() {
  QWidget* found = nullptr;
  int count = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == "helpWindow") {
      found = w;
      ++count;
    }
  }
  EXPECT_LE(count, 1) << "the help window is reused, never opened twice";
  return found;
}

QTextBrowser* browser() { return helpWindow()->findChild<QTextBrowser*>("helpBrowser"); }
QLabel* note() { return helpWindow()->findChild<QLabel*>("helpNote"); }
int scrolled() { return browser()->verticalScrollBar()->value(); }

// The top of the block that holds an anchor, in document coordinates.
int anchorTop(const QString& name) {
  QTextDocument* doc = browser()->document();
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().anchorNames().contains(name))
        return int(doc->documentLayout()->blockBoundingRect(b).top());
  return -1;
}

// A help file long enough to scroll, with a section far down.
class HelpFile : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.filePath("QX.html").toStdString();
    QString html = "<html><body><a name=\"contents\"></a><h1>もくじ</h1>";
    for (int i = 0; i < 200; ++i) html += QString("<p>行 %1</p>").arg(i);
    html += "<h2 id=\"KA11\">たしざん</h2><p>1年のたしざん</p>";
    for (int i = 0; i < 200; ++i) html += QString("<p>つづき %1</p>").arg(i);
    html += "</body></html>";
    QFile f(QString::fromStdString(path_));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(html.toUtf8());
  }
  QTemporaryDir dir_;
  std::string path_;
};

TEST_F(HelpFile, OpensAtTheKeywordsSectionIgnoringCaseAndBlanks) {
  showHelp(nullptr, path_, "contents");  // start from the top whatever an earlier test left
  showHelp(nullptr, path_, "　ka11 ");
  ASSERT_NE(helpWindow(), nullptr);
  EXPECT_TRUE(helpWindow()->isVisible());
  EXPECT_EQ(browser()->source().toLocalFile().toStdString(), path_);
  EXPECT_FALSE(note()->isVisible());
  const int top = anchorTop("KA11");
  ASSERT_GT(top, 0);
  EXPECT_NEAR(scrolled(), top, browser()->fontMetrics().height());
}

TEST_F(HelpFile, UnknownKeywordShowsTheContentsWithANote) {
  showHelp(nullptr, path_, "KA11");
  ASSERT_GT(scrolled(), 0);
  showHelp(nullptr, path_, "GEN99");
  EXPECT_EQ(scrolled(), 0);
  EXPECT_TRUE(note()->isVisible());
  EXPECT_EQ(note()->text().toStdString(), "「GEN99」の説明はまだありません");
}

TEST_F(HelpFile, EmptyKeywordShowsTheContentsWithoutANote) {
  showHelp(nullptr, path_, "GEN99");
  showHelp(nullptr, path_, "KA11");
  showHelp(nullptr, path_, "");
  EXPECT_EQ(scrolled(), 0);
  EXPECT_FALSE(note()->isVisible());
}

// The settings name the help file with its old extension; its HTML form beside it is what is shown.
TEST_F(HelpFile, AnOldHelpFileNameFindsTheHtmlBesideIt) {
  const std::string hlp = dir_.filePath("QX.hlp").toStdString();
  showHelp(nullptr, hlp, "KA11");
  EXPECT_EQ(browser()->source().toLocalFile().toStdString(), path_);
  EXPECT_FALSE(note()->isVisible());
}

TEST(CarriedHelp, ShownWhenTheFileIsMissing) {
  showHelp(nullptr, "/nonexistent/help/QX.html", "menu");
  EXPECT_EQ(browser()->source().toString().toStdString(), "qrc:/help/QX.html");
  EXPECT_TRUE(browser()->toPlainText().contains("ソラミト ヘルプ"));
  EXPECT_FALSE(note()->isVisible());
  EXPECT_GT(scrolled(), 0);
}

// Every link of the contents and the sections lands on a section that exists.
TEST(CarriedHelp, EveryInternalLinkHasItsSection) {
  showHelp(nullptr, "", "");
  QFile f(":/help/QX.html");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(f.readAll());
  QStringList targets;
  for (const auto& m : QRegularExpression("href=\"#([^\"]+)\"").globalMatch(html)) targets << m.captured(1);
  ASSERT_GE(targets.size(), 6);
  for (const QString& t : targets) EXPECT_GE(anchorTop(t), 0) << t.toStdString();
}

// The codes a pupil types are described in the section the prompt's keyword leads to.
TEST(CarriedHelp, DescribesEveryCodeOfBothPrompts) {
  showHelp(nullptr, "", "");
  QFile f(":/help/QX.html");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(f.readAll());
  auto section = [&](const QString& name) {
    const int from = html.indexOf(QString("<h2 id=\"%1\">").arg(name));
    const int to = html.indexOf("<h2 id=", from + 1);
    return html.mid(from, to - from);
  };
  const QString number = section("number"), menu = section("menu");
  for (const char* code : {"<td>55", "<td>66", "<td>77", "<td>98", "<td>99", "Esc", ">0<"})
    EXPECT_TRUE(number.contains(code)) << "pupil number: " << code;
  for (const char* code : {"<td>33", "<td>44", "<td>88", "<td>00", "Esc", ">0<"})
    EXPECT_TRUE(menu.contains(code)) << "exercise menu: " << code;
}

}  // namespace
