// The screens of the kanji quiz as the pupil sees them: a choice question, the stroke-count list at
// its sixth question, a typed-answer question and its answer, and "答 " with a long answer. Each is
// kept, and saved as <build>/test-shots/kanji_*.png when a test fails.
#include <set>

#include "units/kanji_social/kanji_pupil.h"

namespace sora::test::kanji {
namespace {

class KanjiScreen : public UnitTest {
protected:
  void start(const KanjiUnit& unit, int exercise) {
    unit.title();
    prepareRun(unit.code, exercise);
    kp.block = blockOf(unit, exercise);
  }
  int colorAt(int col, int row) { return screen().cellAt(col, row).color; }
  KanjiPupil kp;
};

TEST_F(KanjiScreen, AChoiceQuestionShowsItsWordAndThreeNumberedAnswers) {
  seed(21);
  start(kKanji1, 6);
  bool looked = false;
  pupil([&](std::optional<Field> f) -> std::string {
    if (!f) return "";
    if (!looked) {
      looked = true;
      EXPECT_EQ(*f, (Field{26, 1}));
      EXPECT_EQ(text(1, 0, 6), "[6]1/8");
      EXPECT_EQ(text(2, 1, 19), " 正しいのは 何番 ？");
      EXPECT_EQ(text(3, 4, 6), "[ 1 ] ");
      const Seen seen = readChoice(screen());
      const Record* r = find(kp.block, seen.question);
      EXPECT_NE(r, nullptr) << seen.question;
      if (!r) return kEscKey;
      EXPECT_EQ(colorAt(10, 4), 6);
      for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(text(5, 4 + 2 * k, 5), "(" + std::to_string(k) + ")  ");
        EXPECT_EQ(colorAt(5, 4 + 2 * k), 5);
      }
      std::multiset<std::string> shown(seen.choices.begin(), seen.choices.end());
      EXPECT_EQ(shown, (std::multiset<std::string>{r->field[1], r->field[2], r->field[3]}));
      // The dotted frame: every other pixel of its left edge below the cleared rows.
      EXPECT_NEAR(uprightPixels(16, 100, 400, 1), 150, 2);
      w.keepScreen("kanji_choice");
    }
    return kEscKey;
  }, "_");
  run();
  EXPECT_TRUE(looked);
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
}

// A question as long as "じんじゃ(におまいりする)" (24 cells from column 10) is erased whole when the
// next question is written, so the pupil never reads its last ")" behind a shorter one.
TEST_F(KanjiScreen, ALongQuestionLeavesNothingBehindTheNext) {
  const std::string longOne = "じんじゃ(におまいりする)";
  bool followed = false;
  for (int s = 0; s < 40 && !followed; ++s) {
    seed(600 + s);
    kp = KanjiPupil();
    start(kKanji3, 19);
    Pupil reader;
    reader.answer = [this](const platform::Canvas& c, Field f) { return kp.atField(c, f); };
    seat(reader);
    run();
    const auto at = std::find(kp.asked.begin(), kp.asked.end(), longOne);
    followed = at != kp.asked.end() && at + 1 != kp.asked.end();
    EXPECT_TRUE(kp.unread.empty()) << "seed " << 600 + s << ": " << kp.unread.front();
    EXPECT_EQ(v.RESULT, "合");
  }
  EXPECT_TRUE(followed);
}

// "夕暮(れ)" reads "ゆうぐ": the okurigana in parentheses is not typed, so the whole word is a miss.
// The run draws candidate 1 of exercise 26 only now and then, and asks four of its ten words.
TEST_F(KanjiScreen, ATypedAnswerLeavesOutWhatStandsInParentheses) {
  int asked = 0;
  std::vector<std::string> typed;
  for (int s = 0; s < 400 && asked == 0; ++s) {
    seed(900 + s);
    start(kKanji6, 26);
    typed.clear();
    w.host.setDialogResponder([&](const platform::fake::FakeHost::DialogCall& c) -> std::string {
      const Record* r = find(kp.block, c.prompt);
      if (c.prompt != "夕暮(れ)") return r ? r->field[1] : "";
      ++asked;
      if (asked == 2) {
        EXPECT_EQ(trimmedAt(screen(), 12, 5, 28), "ゆうぐれ");
        EXPECT_EQ(text(30, 0, 8), "もう一度");
      }
      typed.push_back(asked == 1 ? "ゆうぐれ" : "ゆうぐ");
      return typed.back();
    });
    w.host.onPresent = [&](const platform::Canvas& c) {
      if (asked == 2 && rt::rtrim(c.textAt(12, 5, 28)) == "ゆうぐ") w.keepScreen("kanji6_typed_parentheses");
    };
    pupil([](std::optional<Field>) { return std::string(); });
    run();
  }
  ASSERT_EQ(asked, 2);
  EXPECT_EQ(typed, (std::vector<std::string>{"ゆうぐれ", "ゆうぐ"}));
  EXPECT_EQ(soundsOf(kBuzzerMs), 1);
  EXPECT_EQ(v.RESULT, "合");
}

// The kanji asked stay listed, each below the one before with the count typed for it; the sixth
// stands on row 10.
TEST_F(KanjiScreen, TheStrokeCountListHoldsSixKanjiAtTheSixthQuestion) {
  seed(22);
  start(kKanji1, 24);
  int questions = 0;
  pupil([&](std::optional<Field> f) -> std::string {
    if (!f) return "";
    ++questions;
    EXPECT_EQ(*f, (Field{22, 4 + questions}));
    if (questions == 6) {
      EXPECT_EQ(text(1, 0, 6), "[24]6/");
      EXPECT_EQ(text(5, 2, 8), "  画数は");
      EXPECT_EQ(text(4, 1, 34), std::string(34, '='));
      for (int q = 1; q <= 6; ++q) {
        EXPECT_EQ(text(7, 4 + q, 7), "[ " + std::to_string(q) + " ]  ");
        EXPECT_NE(find(kp.block, readStroke(screen(), Field{22, 4 + q})), nullptr) << q;
      }
      for (int q = 1; q <= 5; ++q) {
        const Record* r = find(kp.block, readStroke(screen(), Field{22, 4 + q}));
        EXPECT_EQ(trimmedAt(screen(), 22, 4 + q, 8), r->field[1] + " 画") << q;
      }
      w.keepScreen("kanji_stroke_list");
    }
    const Record* r = find(kp.block, readStroke(screen(), *f));
    return r ? r->field[1] + "\r" : "";
  }, "_");
  run();
  EXPECT_EQ(questions, 6);
  EXPECT_EQ(v.RESULT, "合");
}

TEST_F(KanjiScreen, ATypedAnswerStandsAfterTheArrowInTheColourOfItsTry) {
  seed(23);
  start(kKanji2, 30);
  int dialogs = 0;
  w.host.setDialogResponder([&](const platform::fake::FakeHost::DialogCall& c) -> std::string {
    ++dialogs;
    const Record* r = find(kp.block, c.prompt);
    EXPECT_NE(r, nullptr) << c.prompt;
    const int q = dialogs == 1 ? 1 : dialogs - 1;
    EXPECT_EQ(text(5, 2, 7), "[ " + std::to_string(q) + " ]  ");
    EXPECT_EQ(trimmedAt(screen(), 12, 2, 28), c.prompt);
    EXPECT_EQ(text(8, 5, 2), "→");
    EXPECT_TRUE(w.pf().inputMethodOn());
    if (dialogs == 1) return "ひゃく";  // a wrong try first
    if (dialogs == 2) {
      EXPECT_EQ(trimmedAt(screen(), 12, 5, 28), "ひゃく");
      EXPECT_EQ(colorAt(12, 5), 5);
      EXPECT_EQ(text(30, 0, 8), "もう一度");
      EXPECT_EQ(colorAt(30, 0), 6);
      w.keepScreen("kanji_typed_again");
    }
    return r ? r->field[1] : "";
  });
  pupil([](std::optional<Field>) { return std::string(); });
  run();
  EXPECT_EQ(dialogs, 5);  // one question twice, three more
  EXPECT_EQ(v.RESULT, "合");
}

}  // namespace
}  // namespace sora::test::kanji
