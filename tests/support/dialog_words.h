#pragma once
// What a dialog says, as a person reads it: its title, the labels, buttons, group titles and tabs
// that show, without the "&" that marks their shortcut keys.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

namespace sora::test {

inline QStringList wordsOf(const QWidget& dialog) {
  QStringList words{dialog.windowTitle()};
  for (const QLabel* l : dialog.findChildren<QLabel*>())
    if (l->isVisible()) words << l->text();
  for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
    if (b->isVisible()) words << b->text();
  for (const QGroupBox* g : dialog.findChildren<QGroupBox*>())
    if (g->isVisible()) words << g->title();
  for (const QTabWidget* t : dialog.findChildren<QTabWidget*>())
    for (int i = 0; i < t->count(); ++i) words << t->tabText(i);
  for (QString& w : words) w.remove('&');
  words.removeAll(QString());
  return words;
}

}  // namespace sora::test
