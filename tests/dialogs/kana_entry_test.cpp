// The input dialog in kana mode, typed into as the keyboard does on a machine without an input
// method: romaji compose hiragana, Space converts kana to kanji from Anthy's candidates, and what
// a system input method commits passes unchanged.
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include "modal.h"
#include "platform/qt/qt_dialogs.h"
#include "runtime/text.h"
#include "support/printing.h"

namespace sora::test {
namespace {

QLineEdit* entryOf(QDialog& d) { return d.findChild<QLineEdit*>("inputEntry"); }
QListWidget* listOf(QDialog& d) { return d.findChild<QListWidget*>("kanaCandidates"); }

// The dialog in kana mode, answered by `answer` from inside it.
std::string kanaDialog(std::function<void(QDialog&)> answer) {
  answerModal<QDialog>(std::move(answer));
  return platform::qt::inputDialog(nullptr, "よみかたを こたえましょう", "(学校の)こうもん", "", true);
}

// Keys typed one by one ("\r" Enter, "\x1b" Esc, " " Space, "\b" Backspace).
void type(QDialog& d, const std::string& keys) {
  for (const char c : keys) {
    switch (c) {
      case '\r': pressKey(entryOf(d), Qt::Key_Return); break;
      case '\x1b': pressKey(entryOf(d), Qt::Key_Escape); break;
      case '\b': pressKey(entryOf(d), Qt::Key_Backspace); break;
      case ' ': {
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(entryOf(d), &space);
        break;
      }
      default: typeKeys(entryOf(d), QString(QChar(c)));
    }
  }
}

struct Case {
  const char* name;
  std::string keys;
  std::string entry;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class KanaEntryTyping : public ::testing::TestWithParam<Case> {};

TEST_P(KanaEntryTyping, GivesTheEntry) {
  const Case& c = GetParam();
  EXPECT_EQ(kanaDialog([&](QDialog& d) { type(d, c.keys); }), c.entry) << readable(c.keys);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KanaEntryTyping,
    ::testing::Values(
        Case{"ReadingWithAFinalN", "koumon\r", "こうもん"},
        Case{"SmallTsu", "gakkou\r", "がっこう"},
        Case{"BackspaceTakesBackAWaitingLetter", "kas\bi\r", "かい"},
        Case{"BackspaceTakesBackAKana", "kai\bki\r", "かき"},
        Case{"SpaceWithNothingToConvert", " a\r", " あ"},
        Case{"DigitsPassAsTyped", "0\r", "0"},
        Case{"SpaceConvertsEnterTakes", "koumon \r\r", "校門"},
        Case{"SpaceAgainTheNextCandidate", "koumon  \r\r", "肛門"},
        Case{"EscBackToKana", "koumon  \x1b\r", "こうもん"},
        Case{"TypingOnTakesTheCandidate", "sensei 1\r", "先生1"},
        Case{"EscWithoutCompositionCancels", "kouka\x1b", "\x1b"},
        Case{"EscDropsWaitingLettersFirst", "kouk\x1b\r", "こう"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KanaEntry, OffersTheCandidatesUnderTheEntry) {
  std::vector<std::string> shown;
  bool visibleBefore = true, visible = false;
  std::string entry;
  kanaDialog([&](QDialog& d) {
    type(d, "koumon");
    visibleBefore = listOf(d)->isVisible();
    type(d, " ");
    visible = listOf(d)->isVisible();
    for (int i = 0; i < listOf(d)->count(); ++i) shown.push_back(listOf(d)->item(i)->text().toStdString());
    entry = entryOf(d)->text().toStdString();
    d.reject();
  });
  EXPECT_FALSE(visibleBefore);
  EXPECT_TRUE(visible);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "校門");
  EXPECT_EQ(entry, "校門");
}

// Every reading of the kanji asked through the dialog offers its kanji.
TEST(KanaEntry, EveryKanjiAnswerIsAmongItsReadingsCandidates) {
  const std::pair<const char*, const char*> answers[] = {
      {"koumon", "校門"}, {"tti", "父"}, {"shougo", "正午"}, {"kingyo", "金魚"}, {"ani", "兄"},
      {"ataru", "当たる"}, {"hyakuten", "百点"}, {"gen", "原"}, {"ane", "姉"}, {"fuusen", "風船"},
      {"kumo", "雲"}, {"tuyoi", "強い"}, {"ima", "今"}, {"gofun", "五分"}, {"katana", "刀"},
      {"sen", "線"}, {"kyoushitsu", "教室"}, {"setsu", "雪"}, {"kado", "角"}, {"shin'yuu", "親友"},
      {"denchi", "電池"}, {"tanima", "谷間"}, {"shinsetsu", "親切"}, {"noyama", "野山"}};
  for (const auto& [romaji, kanji] : answers) {
    std::vector<std::string> shown;
    kanaDialog([&, romaji = romaji](QDialog& d) {
      type(d, std::string(romaji == std::string("tti") ? "chichi" : romaji) + " ");
      for (int i = 0; i < listOf(d)->count(); ++i)
        shown.push_back(listOf(d)->item(i)->text().toStdString());
      d.reject();
    });
    EXPECT_NE(std::find(shown.begin(), shown.end(), kanji), shown.end()) << kanji;
  }
}

// A candidate chosen is never learnt: the next dialog offers the same order.
TEST(KanaEntry, AChoiceDoesNotLeadForTheNextPupil) {
  EXPECT_EQ(kanaDialog([](QDialog& d) { type(d, "koumon  \r\r"); }), "肛門");
  EXPECT_EQ(kanaDialog([](QDialog& d) { type(d, "koumon \r\r"); }), "校門");
}

TEST(KanaEntry, WhatAnInputMethodCommitsPassesUnchanged) {
  EXPECT_EQ(kanaDialog([](QDialog& d) {
              QInputMethodEvent commit(QString(), {});
              commit.setCommitString(QStringLiteral("校門"));
              QApplication::sendEvent(entryOf(d), &commit);
              type(d, "\r");
            }),
            "校門");
}

// The dialogs of the shell stay plain: letters go in as typed.
TEST(KanaEntry, ThePlainDialogTakesLettersAsTyped) {
  answerModal<QDialog>([](QDialog& d) {
    EXPECT_EQ(listOf(d), nullptr);
    typeKeys(entryOf(d), QStringLiteral("koumon"));
    pressKey(entryOf(d), Qt::Key_Return);
  });
  EXPECT_EQ(platform::qt::inputDialog(nullptr, "t", "p", ""), "koumon");
}

}  // namespace
}  // namespace sora::test
