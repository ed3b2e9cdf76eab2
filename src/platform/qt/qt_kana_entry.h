#pragma once
// The kana mode of the dialog's entry. Letters that reach the entry as plain key presses (no input
// method, or one in direct mode) are composed into hiragana, the letters still waiting shown
// underlined; Space converts the kana typed since the last conversion into kanji from a list of
// candidates under the entry (Space or Down the next, Up the one before, Enter takes it, Esc goes
// back to the kana). What a system input method commits passes unchanged.
#include <QObject>
#include <QString>
#include <vector>

#include "platform/kana_composer.h"

class QEvent;
class QKeyEvent;
class QLineEdit;
class QListWidget;

namespace sora::platform::qt {

class KanaEntry : public QObject {
public:
  // `candidates` is the list shown under the entry while a conversion is chosen; hidden otherwise.
  KanaEntry(QLineEdit* entry, QListWidget* candidates);
  // Takes the candidate shown and puts the letters still waiting into the entry, as before the
  // dialog hands its entry back.
  void finish();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool composing(QKeyEvent* key);
  bool choosing(QKeyEvent* key);
  void put(const QString& text);
  void startConversion();
  void show(int candidate);
  void take();
  void backToKana();
  void closeList();

  QLineEdit* entry_;
  QListWidget* list_;
  KanaComposer composer_;
  QString kana_;  // composed since the last conversion, standing just before the cursor
  int kanaStart_ = 0;
  std::vector<QString> candidates_;
  int current_ = -1;  // the candidate shown, while one is chosen
  int shownLength_ = 0;
  bool sending_ = false;
};

}  // namespace sora::platform::qt
