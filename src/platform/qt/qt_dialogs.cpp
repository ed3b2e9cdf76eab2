#include "platform/qt/qt_dialogs.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QListWidget>
#include <QLocale>
#include <QPageLayout>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTranslator>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

#include "platform/entry_words.h"
#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/reads.h"
#include "platform/qt/qt_kana_entry.h"
#include "platform/resources.h"
#include "runtime/failure.h"
#include "runtime/text.h"

namespace sora::platform::qt {

namespace {

constexpr int kTextBytes = 64;
constexpr int kEntryChars = 64;
const QString kCarriedHelp = QStringLiteral("qrc:/help/QX.html");

QString cut(const std::string& text) {
  return QString::fromStdString(rt::left(text, kTextBytes));
}

// --- Input dialog

class InputDialog : public QDialog {
public:
  InputDialog(QWidget* parent, const QString& title, const QString& prompt,
              const QString& defaultText, bool kanaMode, const DialogPlace& place)
      : QDialog(parent), place_(place) {
    setObjectName(QStringLiteral("inputDialog"));
    setWindowTitle(title);
    setMinimumWidth(kMinimumWidth);
    auto* label = new QLabel(prompt, this);
    label->setObjectName(QStringLiteral("inputPrompt"));
    entry_ = new QLineEdit(defaultText, this);
    entry_->setObjectName(QStringLiteral("inputEntry"));
    entry_->setMaxLength(kEntryChars);
    // Names are typed in hiragana and kanji: the entry must take the input method's text.
    entry_->setAttribute(Qt::WA_InputMethodEnabled);
    entry_->setInputMethodHints(Qt::ImhNone);
    entry_->selectAll();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(entry_);
    if (kanaMode) {
      auto* candidates = new QListWidget(this);
      candidates->setObjectName(QStringLiteral("kanaCandidates"));
      layout->addWidget(candidates);
      kana_ = new KanaEntry(entry_, candidates);
    }
    layout->addWidget(makeButtons());
    fitInto(QSize(0, 0));
  }

  std::string entry() const { return entry_->text().toStdString(); }

  // What is still being composed belongs to the entry that "OK" or Enter hands back.
  void accept() override {
    if (kana_) kana_->finish();
    QDialog::accept();
  }

protected:
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    // The frame is known once the dialog is shown.
    fitInto(frameGeometry().size() - size());
    place();
  }
  void resizeEvent(QResizeEvent* event) override {
    QDialog::resizeEvent(event);
    if (isVisible()) place();
  }

private:
  static constexpr int kMinimumWidth = 480;

  bool placed() const { return !place_.room.isEmpty() && !place_.window.isEmpty(); }

  // The dialog's size limits, with `frame` around it: a window narrower than the dialog's usual width
  // (a window scaled down) still holds it, and as it grows while it is open (the kana candidates) it
  // grows no further than its room, where the list scrolls instead.
  void fitInto(QSize frame) {
    if (!placed()) return;
    setMinimumWidth(std::min(kMinimumWidth, place_.window.width() - frame.width()));
    setMaximumSize((place_.room.size() - frame).expandedTo(minimumSizeHint()));
  }

  // At the top of the room, centred across it; then moved back inside the window wherever it
  // would stand out (its top-left corner wins where the window is smaller than the dialog).
  void place() {
    if (!placed()) return;
    const QRect frame = frameGeometry();
    const QRect& room = place_.room;
    const QRect& window = place_.window;
    QPoint at(room.left() + (room.width() - frame.width()) / 2, room.top());
    at.setX(std::max(window.left(), std::min(at.x(), window.right() + 1 - frame.width())));
    at.setY(std::max(window.top(), std::min(at.y(), window.bottom() + 1 - frame.height())));
    if (at != frame.topLeft()) move(at);
  }

  QDialogButtonBox* makeButtons() {
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return buttons;
  }

  DialogPlace place_;
  QLineEdit* entry_;
  KanaEntry* kana_ = nullptr;
};

// --- Help window

// Anchor names compare without regard to case, as help keywords always have.
QString findAnchor(const QTextDocument& document, const QString& keyword) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      for (const QString& name : it.fragment().charFormat().anchorNames()) {
        if (name.compare(keyword, Qt::CaseInsensitive) == 0) return name;
      }
    }
  }
  return {};
}

// The help file named by the settings may still carry its old extension; its HTML form sits beside
// it. Without either, the help the program carries is shown. Whatever stands at the name is the
// browser's to read or refuse.
QUrl helpSource(const std::string& htmlPath) {
  QFileInfo file(QString::fromStdString(htmlPath));
  const QString suffix = file.suffix().toLower();
  if (suffix != QLatin1String("html") && suffix != QLatin1String("htm"))
    file.setFile(file.dir(), file.completeBaseName() + QStringLiteral(".html"));
  if (!htmlPath.empty() && files::entryAtPath(file.absoluteFilePath().toStdString()) != files::Entry::Missing)
    return QUrl::fromLocalFile(file.absoluteFilePath());
  initResources();
  return QUrl(kCarriedHelp);
}

// Reads every file of the help itself, by the files layer's bounds: a link, a pipe, a device or a
// file far too long in the records folder would otherwise be read through, waited on or read whole.
// A file it does not read is answered with no bytes, never with nothing: the document would then read
// the file itself.
class HelpBrowser : public QTextBrowser {
public:
  using QTextBrowser::QTextBrowser;
  // Told the words for each file that is not read.
  std::function<void(const QString&)> refused;

protected:
  QVariant loadResource(int type, const QUrl& name) override {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (!url.isLocalFile()) return QTextBrowser::loadResource(type, url);  // the help carried inside
    const QString file = url.toLocalFile();
    const std::filesystem::path path = file.toStdString();
    std::string words;
    try {
      if (const std::optional<std::string> bytes = files::readFileWithin(path, kMostHelpBytes))
        return QByteArray::fromStdString(*bytes);
      words = tooLongThere(path.string(), kMostHelpBytes) + "。読んでいません";
    } catch (const rt::Failure&) {
      const files::Entry there = files::entryAtPath(path);
      if (there == files::Entry::Missing) return QByteArray();  // as any missing page or picture
      words = there == files::Entry::File ? path.string() + " を 読めません"
                                          : standsThere(path.string(), there) + "。読んでいません";
    }
    const bool page = type == QTextDocument::HtmlResource;
    if (page) words += "。ソラミトの ヘルプを 出しています";
    if (refused) refused(QString::fromStdString(words));
    if (!page) return QByteArray();
    initResources();
    return QTextBrowser::loadResource(type, QUrl(kCarriedHelp));
  }
};

class HelpWindow : public QWidget {
public:
  explicit HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("ソラミト ヘルプ"));
    resize(640, 560);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("helpNote"));
    note_->setStyleSheet(QStringLiteral("background: #fff6c8; padding: 4px;"));
    note_->setWordWrap(true);
    note_->hide();
    browser_ = new HelpBrowser(this);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setOpenExternalLinks(true);
    browser_->refused = [this](const QString& words) {
      if (!refusals_.contains(words)) refusals_ << words;
      refusedBefore_ = true;
      showNote();
    };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note_);
    layout->addWidget(browser_);
  }

  // Shown first, so that the browser lays the page out at its real width before it scrolls. What was
  // not read is read again, so that the school's own help shows once it is put right.
  void open(const QUrl& source, const QString& keyword) {
    show();
    raise();
    activateWindow();
    refusals_.clear();
    missingKeyword_.clear();
    const bool readAgain = std::exchange(refusedBefore_, false);
    if (browser_->source() != source)
      browser_->setSource(source);
    else if (readAgain)
      browser_->reload();
    // Laid out whole now, so that the pictures it holds are read, or refused, before the note is shown.
    browser_->document()->documentLayout()->documentSize();
    const QString anchor = keyword.isEmpty() ? QString() : findAnchor(*browser_->document(), keyword);
    if (!keyword.isEmpty() && anchor.isEmpty()) missingKeyword_ = keyword;
    showNote();
    if (anchor.isEmpty())
      browser_->verticalScrollBar()->setValue(0);
    else
      browser_->scrollToAnchor(anchor);
  }

private:
  void showNote() {
    QStringList lines = refusals_;
    if (!missingKeyword_.isEmpty()) lines << QStringLiteral("「%1」の説明はまだありません").arg(missingKeyword_);
    note_->setText(lines.join(QLatin1Char('\n')));
    note_->setVisible(!lines.isEmpty());
    layout()->activate();  // a note grown by a line shows it whole at once
  }

  QLabel* note_;
  HelpBrowser* browser_;
  QStringList refusals_;
  QString missingKeyword_;
  bool refusedBefore_ = false;
};

QPointer<HelpWindow> g_help;

}  // namespace

std::string inputDialog(QWidget* parent, const std::string& title, const std::string& prompt,
                        const std::string& defaultText, bool kanaMode, const DialogPlace& place) {
  InputDialog dialog(parent, cut(title), cut(prompt), cut(defaultText), kanaMode, place);
  if (dialog.exec() != QDialog::Accepted) return rt::kEsc;
  return dialog.entry();
}

void showHelp(QWidget* parent, const std::string& htmlPath, const std::string& keyword) {
  if (!g_help) g_help = new HelpWindow(parent);
  g_help->open(helpSource(htmlPath), QString::fromStdString(rt::trim(keyword)));
}

bool installQtJapanese(QTranslator& words) {
  if (!words.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  return QCoreApplication::installTranslator(&words);
}

std::unique_ptr<PrintJob> startPrint(QWidget* parent, const std::string& documentName) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setDocName(QString::fromStdString(documentName));
  printer->setPageLayout(programPageLayout());
  QPrintDialog dialog(printer.get(), parent);
  dialog.setWindowTitle(QStringLiteral("印刷"));
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return makePrinterPrintJob(std::move(printer));
}

}  // namespace sora::platform::qt
