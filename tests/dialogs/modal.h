#pragma once
// Answering a modal dialog from inside its own event loop. The answer runs once the dialog is up;
// should a dialog of another kind be on top, it is closed all the same, so a test never hangs.
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace sora::test {

template <class Dialog>
void answerModal(std::function<void(Dialog&)> answer, int triesLeft = 500) {
  QTimer::singleShot(0, [answer, triesLeft] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
      if (triesLeft > 0) answerModal<Dialog>(answer, triesLeft - 1);
      return;
    }
    if (auto* dialog = qobject_cast<Dialog*>(modal))
      answer(*dialog);
    else
      modal->close();
  });
}

// Typing as the keyboard does: one key event per character.
inline void typeKeys(QWidget* target, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
  }
}

inline void pressKey(QWidget* target, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
}

}  // namespace sora::test
