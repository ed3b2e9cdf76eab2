// The real window's modal input dialog, answered from inside its own event loop.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>
#include <ostream>

#include "modal.h"
#include "platform/qt/qt_dialogs.h"
#include "runtime/text.h"

namespace {

using sora::test::answerModal;
using sora::test::pressKey;
using sora::test::typeKeys;

// Finds the entry by its object name, so the tests depend on the dialog keeping "inputEntry" on
// that field.
QLineEdit* entryOf(QDialog& dialog) { return dialog.findChild<QLineEdit*>("inputEntry"); }

// Compares the whole label exactly, so the half-width kana of the cancel button matter; null when
// no button has that text.
QPushButton* button(QDialog& dialog, const QString& text) {
  for (QPushButton* b : dialog.findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

// What the pupil does in the dialog: select all and type over, then end it one way or another.
struct Case {
  const char* name;
  std::string defaultText;
  QString typed;  // typed over the selected default; empty: the default is left as it is
  enum End { Ok, Enter, Cancel, Escape, Close } end;
  std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case;
// failures then show the case's name instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Return and Escape are sent to the entry, where a pupil's focus would be, so they must work from
// inside the field; Close goes to the window itself.
void endDialog(QDialog& dialog, Case::End end) {
  switch (end) {
    case Case::Ok: button(dialog, "OK")->click(); break;
    case Case::Enter: pressKey(entryOf(dialog), Qt::Key_Return); break;
    case Case::Cancel: button(dialog, "ｷｬﾝｾﾙ")->click(); break;
    case Case::Escape: pressKey(entryOf(dialog), Qt::Key_Escape); break;
    case Case::Close: dialog.close(); break;
  }
}

class InputDialogCases : public ::testing::TestWithParam<Case> {};

TEST_P(InputDialogCases, ReturnsTheEntryOrEsc) {
  const Case c = GetParam();
  // The answer has to be set up before inputDialog is called, because that call returns only once
  // the dialog has ended.
  answerModal<QDialog>([c](QDialog& dialog) {
    if (!c.typed.isEmpty()) typeKeys(entryOf(dialog), c.typed);
    endDialog(dialog, c.end);
  });
  EXPECT_EQ(sora::platform::qt::inputDialog(nullptr, "名前をかえます", "８字まで「○○くん,さん」",
                                            c.defaultText),
            c.expected);
}

// One ESC character stands for all three ways of giving up, which keeps them apart from an empty
// entry accepted with OK.
const std::string kEsc(1, '\x1b');

// Typed text is limited by characters, not bytes: of 70 kanji 64 stay, though they take 128 bytes
// in CP932. The case names become part of the test names, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    InputDialog, InputDialogCases,
    ::testing::Values(
        Case{"TypedNameWithOk", "たろう", "はなこさん", Case::Ok, "はなこさん"},
        Case{"DefaultWithEnter", "c:\\QX", "", Case::Enter, "c:\\QX"},
        Case{"EmptyDefaultWithOk", "", "", Case::Ok, ""},
        Case{"CancelButton", "たろう", "はなこ", Case::Cancel, kEsc},
        Case{"EscapeKey", "たろう", "", Case::Escape, kEsc},
        Case{"ClosedWindow", "たろう", "はなこ", Case::Close, kEsc},
        Case{"SeventyCharactersKeepSixtyFour", "", QString(70, 'a'), Case::Ok,
             std::string(64, 'a')},
        Case{"SixtyFourKanjiAreSixtyFourCharacters", "", QString(70, QChar(u'字')), Case::Ok,
             sora::rt::repeat("字", 64)}),
    [](const auto& info) { return std::string(info.param.name); });

// Title, prompt and default are limited in CP932 bytes: a kanji counts two, half-width kana one.
TEST(InputDialog, CutsItsTextsToSixtyFourBytes) {
  const std::string kanji40 = sora::rt::repeat("漢", 40);          // 80 bytes
  const std::string kana70 = sora::rt::repeat("ｱ", 70);            // 70 bytes
  const std::string mixed = "ab" + sora::rt::repeat("字", 32);     // 66 bytes: the last kanji would split
  QString title, prompt, entry;
  // The texts are copied out while the dialog is open and compared after it has ended; the result
  // of the call plays no part here.
  answerModal<QDialog>([&](QDialog& dialog) {
    title = dialog.windowTitle();
    prompt = dialog.findChild<QLabel*>("inputPrompt")->text();
    entry = entryOf(dialog)->text();
    dialog.reject();
  });
  sora::platform::qt::inputDialog(nullptr, kanji40, kana70, mixed);
  EXPECT_EQ(title.toStdString(), sora::rt::repeat("漢", 32));
  EXPECT_EQ(prompt.toStdString(), sora::rt::repeat("ｱ", 64));
  // "ab" takes 2 bytes and 31 kanji take 62, which makes exactly 64; the 32nd kanji would need
  // bytes 65 and 66 and is dropped whole.
  EXPECT_EQ(entry.toStdString(), "ab" + sora::rt::repeat("字", 31));
}

TEST(InputDialog, TakesTheInputMethodAndOffersTheDefaultSelected) {
  bool imEnabled = false, selected = false;
  answerModal<QDialog>([&](QDialog& dialog) {
    QLineEdit* edit = entryOf(dialog);
    imEnabled = edit->testAttribute(Qt::WA_InputMethodEnabled);
    selected = edit->selectedText() == edit->text();
    dialog.reject();
  });
  // The default must not be empty here: with no text, the comparison of selection and entry would
  // hold even if nothing were selected.
  sora::platform::qt::inputDialog(nullptr, "t", "p", "c:\\QX");
  EXPECT_TRUE(imEnabled);
  EXPECT_TRUE(selected);
}

}  // namespace
