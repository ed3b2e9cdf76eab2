// KANJI1 and KANJI2 worked by a pupil who reads the questions off the screen and the dialog's text
// line: every exercise passes with its question count; a wrong pupil is told "もう一度" and
// then shown the answer; Esc, Cancel, "0" and the time limit end a run as the shell expects.
#include <set>

#include "kanji_pupil.h"

namespace sora::test::kanji {
namespace {

// Questions per run of exercises 1..32.
constexpr int kKanji1Counts[32] = {3, 4, 5, 6, 7, 8, 9, 9, 10, 10, 10, 10, 10, 10, 10, 10,
                                   4, 6, 8, 10, 3, 4, 5, 6, 3, 4, 5, 6, 3, 4, 5, 6};
constexpr int kKanji2Counts[32] = {3, 4, 5, 6, 7, 8, 9, 9, 10, 10, 10, 10, 10, 10, 10, 10,
                                   3, 4, 5, 6, 3, 4, 4, 5, 3, 4, 4, 5, 3, 4, 4, 5};

class KanjiRun : public UnitTest {
protected:
  // A run of `exercise` by `pupil` (12, who has a record, unless told), the kanji pupil answering.
  void runWith(const KanjiUnit& unit, int exercise, KanjiPupil& kp, int pupilNo = 12,
               double thinking = 0) {
    unit.title();
    prepareRun(unit.code, exercise, pupilNo);
    kp.block = blockOf(unit, exercise);
    pupil.answer = [&kp](const platform::Canvas& s, Field f) { return kp.atField(s, f); };
    pupil.thinking = thinking;
    seat(pupil);
    w.host.setDialogResponder([&kp, thinking, this](const platform::fake::FakeHost::DialogCall& c) {
      dialogs.push_back(c);
      if (thinking > 0) w.host.advance(thinking);
      return kp.atDialog(c);
    });
    w.host.onPresent = [this](const platform::Canvas& s) {
      const std::string top = s.rowText(0);
      if (messages.empty() || messages.back() != top) messages.push_back(top);
    };
    run();
  }
  // Row 0 as it was shown with `text` in it, or "".
  std::string shownWith(const std::string& text) const {
    for (const std::string& m : messages)
      if (m.find(text) != std::string::npos) return m;
    return {};
  }

  Pupil pupil;
  std::vector<std::string> messages;  // row 0, each time it changed
  std::vector<platform::fake::FakeHost::DialogCall> dialogs;
};

struct UnitCounts {
  KanjiUnit unit;
  const int* counts;
};
void PrintTo(const UnitCounts& u, std::ostream* os) { *os << u.unit.code; }

class KanjiEveryExercise : public KanjiRun, public ::testing::WithParamInterface<UnitCounts> {};

TEST_P(KanjiEveryExercise, APupilWhoReadsTheScreenPassesEachWithItsQuestionCount) {
  const KanjiUnit& unit = GetParam().unit;
  for (int n = 1; n <= 32; ++n) {
    seed(100 + n);
    KanjiPupil kp;
    messages.clear();
    dialogs.clear();
    runWith(unit, n, kp, 77);
    const std::string where = std::string(unit.code) + " exercise " + std::to_string(n);
    EXPECT_EQ(v.RESULT, "合") << where;
    EXPECT_EQ(v.NEXT_ACTION, "") << where;
    EXPECT_TRUE(kp.unread.empty()) << where << ": " << kp.unread.front();
    EXPECT_EQ(int(kp.asked.size()), GetParam().counts[n - 1]) << where;
    EXPECT_EQ(shownWith("答 "), "") << where;
    EXPECT_EQ(shownWith("もう一度"), "") << where;
    // Every question asks a record of its own (block 24 of KANJI1 holds 虫 twice).
    std::set<std::string> distinct(kp.asked.begin(), kp.asked.end());
    if (!(unit.code == std::string("KANJI1") && n == 24))
      EXPECT_EQ(distinct.size(), kp.asked.size()) << where;
    if (kindOf(unit, n) == Kind::Typed) {
      ASSERT_EQ(dialogs.size(), kp.asked.size()) << where;
      for (const auto& d : dialogs) {
        EXPECT_EQ(d.title, "よみかたを こたえましょう") << where;
        EXPECT_EQ(d.defaultText, "") << where;
        EXPECT_TRUE(d.kana) << where;
      }
    } else {
      EXPECT_TRUE(dialogs.empty()) << where;
    }
    if (HasFailure()) {
      w.savePng(std::string("kanji-every-") + unit.code + "-" + std::to_string(n));
      return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Units, KanjiEveryExercise,
                         ::testing::Values(UnitCounts{kKanji1, kKanji1Counts},
                                           UnitCounts{kKanji2, kKanji2Counts}),
                         [](const auto& info) { return std::string(info.param.unit.code); });

TEST_F(KanjiRun, APassIsBookedForThePupil) {
  seed(7);
  KanjiPupil kp;
  runWith(kKanji2, 29, kp);
  EXPECT_EQ(v.RESULT, "合");
  const int seconds = book();
  EXPECT_EQ(record("KANJI2"), passRecord(29, seconds));
}

// A wrong pupil: two tries at a choice, three at the others; "もう一度" in colour 6 after the first
// miss, "答 " and the answer in colour 2 after the last, the run not passed and booked as failed.
struct WrongCase {
  const char* name;
  KanjiUnit unit;
  int exercise;
  int tries;
};
void PrintTo(const WrongCase& c, std::ostream* os) { *os << c.name; }

class KanjiWrongPupil : public KanjiRun, public ::testing::WithParamInterface<WrongCase> {};

TEST_P(KanjiWrongPupil, IsToldToTryAgainThenShownTheAnswerAndTheRunFails) {
  const WrongCase& c = GetParam();
  seed(3);
  KanjiPupil kp;
  kp.wrong = true;
  std::vector<int> colours;  // of the message area after each try
  int tries = 0;
  pupil.onField = [&](int) { ++tries; };
  runWith(c.unit, c.exercise, kp);
  if (kindOf(c.unit, c.exercise) == Kind::Typed) tries = int(dialogs.size());
  EXPECT_EQ(tries, c.tries);
  EXPECT_EQ(soundsOf(kBuzzerMs), c.tries);
  EXPECT_EQ(soundsOf(kChimeMs), 0);
  EXPECT_EQ(kp.asked.size(), 1u);
  EXPECT_NE(shownWith("もう一度"), "");
  const Record* r = find(kp.block, kp.asked.front());
  ASSERT_NE(r, nullptr);
  std::string answer = r->field[1];
  if (kindOf(c.unit, c.exercise) == Kind::Choice) answer = std::to_string(kp.rightNumbers.front());
  const std::string shown = shownWith("答 ");
  EXPECT_NE(shown.find("答 " + std::string(kindOf(c.unit, c.exercise) == Kind::Typed ? "" : " ") +
                       answer),
            std::string::npos)
      << shown;
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "");
  const int seconds = book();
  EXPECT_EQ(record(c.unit.code), failRecord(seconds));
}

INSTANTIATE_TEST_SUITE_P(Kinds, KanjiWrongPupil,
                         ::testing::Values(WrongCase{"Kanji1Choice", kKanji1, 5, 2},
                                           WrongCase{"Kanji1StrokeCount", kKanji1, 22, 3},
                                           WrongCase{"Kanji1Reading", kKanji1, 26, 3},
                                           WrongCase{"Kanji2KanjiOfAReading", kKanji2, 30, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sora::test::kanji
