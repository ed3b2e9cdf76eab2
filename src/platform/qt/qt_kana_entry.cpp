#include "platform/qt/qt_kana_entry.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTextCharFormat>

#include "platform/kana_converter.h"

namespace sora::platform::qt {

namespace {

// The one character of a plain key press, or 0.
char plainCharacter(const QKeyEvent* key) {
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
  const QString text = key->text();
  if (text.size() != 1 || text[0].unicode() >= 0x80) return 0;
  return char(text[0].unicode());
}

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

KanaEntry::KanaEntry(QLineEdit* entry, QListWidget* candidates)
    : QObject(entry), entry_(entry), list_(candidates) {
  list_->hide();
  list_->setFocusPolicy(Qt::NoFocus);
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    show(list_->row(item));
    take();
  });
  entry_->installEventFilter(this);
}

bool KanaEntry::eventFilter(QObject* watched, QEvent* event) {
  // A dialog that is closed or being taken down has nothing left to compose.
  if (watched != entry_ || sending_ || !entry_->isVisible()) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (current_ >= 0 && choosing(key)) return true;
      return composing(key);
    }
    case QEvent::InputMethod:  // a system input method's text goes in as it comes
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
      finish();
      kana_.clear();
      return false;
    default:
      return false;
  }
}

// A key while a candidate is chosen; false lets it go on as a key typed after the choice.
bool KanaEntry::choosing(QKeyEvent* key) {
  const int n = int(candidates_.size());
  switch (key->key()) {
    case Qt::Key_Space:
    case Qt::Key_Down:
      show((current_ + 1) % n);
      return true;
    case Qt::Key_Up:
      show((current_ + n - 1) % n);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      take();
      return true;
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
      backToKana();
      return true;
    default:
      take();
      return false;
  }
}

bool KanaEntry::composing(QKeyEvent* key) {
  const char c = plainCharacter(key);
  if (c != 0 && composer_.takes(c)) {
    put(QString::fromStdString(composer_.type(c)));
    return true;
  }
  if (key->key() == Qt::Key_Backspace) {
    if (composer_.backspace()) {
      put({});
      return true;
    }
    kana_.chop(1);
    return false;
  }
  if (key->key() == Qt::Key_Escape && !composer_.pending().empty()) {
    composer_.clear();
    put({});
    return true;
  }
  put(QString::fromStdString(composer_.finish()));
  if (key->key() == Qt::Key_Space && !kana_.isEmpty()) {
    startConversion();
    return true;
  }
  if (!isEnter(key->key())) kana_.clear();
  return false;
}

void KanaEntry::finish() {
  if (current_ >= 0) take();
  put(QString::fromStdString(composer_.finish()));
}

// Commits `text` at the cursor and shows the waiting letters after it, underlined.
void KanaEntry::put(const QString& text) {
  const QString pending = QString::fromStdString(composer_.pending());
  QTextCharFormat underlined;
  underlined.setFontUnderline(true);
  QList<QInputMethodEvent::Attribute> attributes;
  if (!pending.isEmpty())
    attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, 0, int(pending.size()),
                                               underlined);
  attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, int(pending.size()), 1);
  QInputMethodEvent event(pending, attributes);
  event.setCommitString(text);
  if (kana_.isEmpty()) kanaStart_ = entry_->cursorPosition();
  const int before = int(entry_->text().size());
  sending_ = true;
  QApplication::sendEvent(entry_, &event);
  sending_ = false;
  // What the entry's length limit kept of it.
  kana_ += text.left(int(entry_->text().size()) - before);
}

void KanaEntry::startConversion() {
  candidates_.clear();
  for (const std::string& c : kanjiCandidates(kana_.toStdString()))
    candidates_.push_back(QString::fromStdString(c));
  if (candidates_.empty()) return;
  list_->clear();
  for (const QString& c : candidates_) list_->addItem(c);
  list_->show();
  entry_->window()->adjustSize();  // the dialog grows to show the list
  show(0);
}

// The candidate stands in the entry in place of the kana, selected, and is marked in the list.
void KanaEntry::show(int candidate) {
  const int replaced = current_ >= 0 ? shownLength_ : int(kana_.size());
  const int rest = int(entry_->text().size()) - replaced;
  current_ = candidate;
  entry_->setSelection(kanaStart_, replaced);
  entry_->insert(candidates_[size_t(current_)]);
  shownLength_ = int(entry_->text().size()) - rest;  // what the entry's length limit kept
  entry_->setSelection(kanaStart_, shownLength_);
  list_->setCurrentRow(current_);
}

void KanaEntry::take() {
  entry_->setCursorPosition(kanaStart_ + shownLength_);
  kana_.clear();
  closeList();
}

void KanaEntry::backToKana() {
  entry_->setSelection(kanaStart_, shownLength_);
  entry_->insert(kana_);
  closeList();
}

void KanaEntry::closeList() {
  current_ = -1;
  candidates_.clear();
  list_->hide();
  // The dialog shrinks back to its size without the list.
  entry_->window()->adjustSize();
}

}  // namespace sora::platform::qt
