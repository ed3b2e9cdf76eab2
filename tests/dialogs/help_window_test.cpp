// The help window: one window, opened at a keyword's section, at the contents, or with a note when
// the help has no section for the keyword.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/qt/qt_dialogs.h"
#include "support/planted.h"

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

// The help file lies in the records folder, where anyone may put something else at its name: a link
// (to a page, nowhere, a folder, a pipe, a device), a folder, a pipe, a file far longer than any help.
// None is read through, waited on or read whole: the window shows the help the program carries, and
// its note names the file and says what stands there.
class PlantedHelp : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    std::filesystem::create_directories(elsewhere());
    std::ofstream(elsewhere() / "file") << "<html><body><h1>よそのページ</h1></body></html>";
  }
  std::filesystem::path root() const { return dir_.path().toStdString(); }
  std::filesystem::path page() const { return root() / "help" / "QX.html"; }
  std::filesystem::path elsewhere() const { return root() / "elsewhere"; }

  QTemporaryDir dir_;
};

TEST_F(PlantedHelp, WhatIsNoHelpPageIsNotReadAndIsNamed) {
  using sora::test::Planted;
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path& at, const std::filesystem::path& elsewhere)> plant;
    std::string said;
  };
  const auto planted = [](Planted p) {
    return [p](const std::filesystem::path& at, const std::filesystem::path& elsewhere) {
      sora::test::plant(p, at, elsewhere, sora::platform::qt::kMostHelpBytes + 1);
    };
  };
  const Case cases[] = {
      {"a link to a page", planted(Planted::LinkToFile), "リンクです"},
      {"a link that leads nowhere", planted(Planted::Dangling), "リンクです"},
      {"a link to a folder", planted(Planted::LinkToFolder), "リンクです"},
      {"a link to a pipe", planted(Planted::LinkToPipe), "リンクです"},
      {"a link to a device",
       [](const std::filesystem::path& at, const std::filesystem::path&) {
         std::filesystem::create_directories(at.parent_path());
         std::filesystem::create_symlink("/dev/zero", at);
       },
       "リンクです"},
      {"a folder", planted(Planted::Folder), "フォルダです"},
      {"a pipe", planted(Planted::Pipe), "パイプか装置です"},
      {"a page far too long", planted(Planted::Huge),
       "長すぎます(" + std::to_string(sora::platform::qt::kMostHelpBytes) + "バイトまで)"},
  };
  const sora::test::EndsWithin bounded;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(page());
    c.plant(page(), elsewhere());
    showHelp(nullptr, page().string(), "menu");
    ASSERT_NE(helpWindow(), nullptr);
    EXPECT_TRUE(browser()->toPlainText().contains("ソラミト ヘルプ")) << "the help the program carries";
    EXPECT_FALSE(browser()->toPlainText().contains("よそのページ")) << "never read through a link";
    EXPECT_TRUE(note()->isVisible());
    EXPECT_EQ(note()->text().toStdString(),
              page().string() + " は " + c.said + "。読んでいません。ソラミトの ヘルプを 出しています");
    EXPECT_GT(scrolled(), 0) << "at the keyword's section of the help shown";
  }

  // Put right, the school's own page is shown at the next F1.
  std::filesystem::remove_all(page());
  std::filesystem::copy_file(elsewhere() / "file", page());
  showHelp(nullptr, page().string(), "");
  EXPECT_TRUE(browser()->toPlainText().contains("よそのページ"));
  EXPECT_FALSE(note()->isVisible());
}

// A page of the help may show pictures and lead to other pages; those are files of the records folder
// too, read by the same rules. A picture that is not read is left out of the page and named.
TEST_F(PlantedHelp, APictureOrPageItLeadsToIsReadByTheSameRules) {
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(QString::fromStdString((elsewhere() / "red.png").string())));
  std::filesystem::create_directories(page().parent_path());
  std::filesystem::copy_file(elsewhere() / "red.png", page().parent_path() / "plain.png");
  std::filesystem::create_symlink(elsewhere() / "red.png", page().parent_path() / "linked.png");
  ASSERT_EQ(::mkfifo((page().parent_path() / "pipe.png").c_str(), 0600), 0);
  std::ofstream(page()) << "<html><body><h1 id=\"top\">がっこうの ヘルプ</h1>"
                           "<img src=\"plain.png\"><img src=\"linked.png\"><img src=\"pipe.png\">"
                           "<a href=\"linked.html\">つぎ</a></body></html>";
  std::filesystem::create_symlink(elsewhere() / "file", page().parent_path() / "linked.html");
  const sora::test::EndsWithin bounded;
  showHelp(nullptr, page().string(), "");
  EXPECT_TRUE(browser()->toPlainText().contains("がっこうの ヘルプ"));
  const std::string folder = page().parent_path().string();
  EXPECT_EQ(note()->text().toStdString(), folder + "/linked.png は リンクです。読んでいません\n" + folder +
                                              "/pipe.png は パイプか装置です。読んでいません");
  const QVariant plain = browser()->document()->resource(
      QTextDocument::ImageResource, QUrl::fromLocalFile(QString::fromStdString(folder + "/plain.png")));
  EXPECT_TRUE(plain.isValid()) << "a picture that is a plain file is shown";

  // Put right, the pictures are read at the next F1.
  for (const char* name : {"linked.png", "pipe.png"}) {
    std::filesystem::remove(page().parent_path() / name);
    std::filesystem::copy_file(elsewhere() / "red.png", page().parent_path() / name);
  }
  showHelp(nullptr, page().string(), "");
  EXPECT_FALSE(note()->isVisible()) << note()->text().toStdString();

  browser()->setSource(QUrl::fromLocalFile(QString::fromStdString(folder + "/linked.html")));
  EXPECT_FALSE(browser()->toPlainText().contains("よそのページ"));
  EXPECT_TRUE(note()->text().toStdString().ends_with(
      folder + "/linked.html は リンクです。読んでいません。ソラミトの ヘルプを 出しています"));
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
