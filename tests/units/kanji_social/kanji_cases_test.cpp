// The kanji quiz's own cases, on the units' banks and on small banks made for the test: what each
// exercise asks, the answers that alone are right, how a run is broken off or ends on the time limit,
// the order of the choices over many runs, and the faults a bank's counts or the clock could cause.
#include <set>

#include "units/kanji_social/kanji_pupil.h"
#include "units/kit/quiz_marks.h"

namespace sora::test::kanji {
namespace {

using units::kanji::arrangement;
using units::kanji::drawArrangement;
using units::kanji::questionCount;
using units::kanji::readBlock;
using units::kit::exerciseOf;

// --- The units' banks, worked through the dialog or the fields.

class KanjiCase : public UnitTest {
protected:
  void start(const KanjiUnit& unit, int exercise, int timeLimit = 3000) {
    unit.title();
    prepareRun(unit.code, exercise, 12, timeLimit);
    kp.block = blockOf(unit, exercise);
  }
  // The dialog answered with `typed` for `question` and rightly otherwise; the texts asked, in order.
  void answerInDialog(const std::string& question, const std::string& typed) {
    w.host.setDialogResponder([=, this](const platform::fake::FakeHost::DialogCall& c) {
      if (shared::vars().MISS_COUNT == 0) asked.push_back(c.prompt);
      return c.prompt == question && shared::vars().MISS_COUNT == 0 ? typed : kp.atDialog(c);
    });
    pupil([](std::optional<Field>) { return std::string(); });
  }
  // The kanji pupil at the fields, taking `thinking` seconds over each answer.
  void seatPupil(double thinking = 0) {
    pupilAtFields.thinking = thinking;
    pupilAtFields.answer = [this](const platform::Canvas& c, Field f) { return kp.atField(c, f); };
    seat(pupilAtFields);
  }
  KanjiPupil kp;
  Pupil pupilAtFields;
  std::vector<std::string> asked;
};

struct OnlyRight {
  const char* name;
  KanjiUnit unit;
  int exercise;
  std::string question, right, wrong;
};
void PrintTo(const OnlyRight& c, std::ostream* os) { *os << c.name; }

class KanjiOnlyRight : public KanjiCase, public ::testing::WithParamInterface<OnlyRight> {};

// The text typed must be the answer byte for byte: the reading of the part outside the parentheses,
// the kanji where kanji are asked.
TEST_P(KanjiOnlyRight, OnlyTheExactTextIsRight) {
  const OnlyRight& c = GetParam();
  const Record* r = nullptr;
  start(c.unit, c.exercise);
  r = find(kp.block, c.question);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->field[1], c.right);
  // The wrong text is a miss; the question is then answered right and the run goes on.
  for (int s = 0; s < 40 && std::find(asked.begin(), asked.end(), c.question) == asked.end(); ++s) {
    asked.clear();
    seed(300 + s);
    start(c.unit, c.exercise);
    answerInDialog(c.question, c.wrong);
    run();
  }
  ASSERT_NE(std::find(asked.begin(), asked.end(), c.question), asked.end());
  EXPECT_EQ(soundsOf(kBuzzerMs), 1);
  EXPECT_EQ(v.RESULT, "合");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, KanjiOnlyRight,
    ::testing::Values(OnlyRight{"Kanji1OnAsInOngaku", kKanji1, 29, "音(がく)", "おん", "おと"},
                      OnlyRight{"Kanji1GaiOfOumugai", kKanji1, 29, "(おうむ)貝", "がい", "かい"},
                      OnlyRight{"Kanji1NotTheContext", kKanji1, 26, "(こん)虫", "ちゅう", "こんちゅう"},
                      OnlyRight{"Kanji2KoumonInKanji", kKanji2, 29, "(学校の)こうもん", "校門", "こうもん"},
                      OnlyRight{"Kanji2KatakanaIsNotHiragana", kKanji2, 25, "(人と人の)間", "あいだ", "アイダ"},
                      OnlyRight{"Kanji2NoBlanksTrimmed", kKanji2, 21, "頭", "あたま", "あたま "}),
    [](const auto& info) { return std::string(info.param.name); });

// Over many runs an exercise asks different records, and on two questions in a row the right choice
// never stands under the same number.
TEST_F(KanjiCase, ManyRunsAskDifferentRecordsAndTheRightNumberNeverRepeats) {
  std::set<std::vector<std::string>> runs;
  std::set<std::string> records;
  for (int s = 0; s < 30; ++s) {
    seed(500 + s);
    KanjiPupil one;
    kp = one;
    start(kKanji1, 1);
    seatPupil();
    run();
    ASSERT_EQ(v.RESULT, "合");
    ASSERT_EQ(kp.asked.size(), 3u);
    runs.insert(kp.asked);
    records.insert(kp.asked.begin(), kp.asked.end());
    for (size_t q = 1; q < kp.rightNumbers.size(); ++q)
      EXPECT_NE(kp.rightNumbers[q], kp.rightNumbers[q - 1]) << "seed " << 500 + s;
  }
  EXPECT_GE(runs.size(), 20u);
  EXPECT_EQ(records.size(), 10u);  // three of ten, and over the runs every one of them
}

struct BreakOff {
  const char* name;
  KanjiUnit unit;
  int exercise;
  std::string typed;  // at the field, or returned by the dialog
};
void PrintTo(const BreakOff& c, std::ostream* os) { *os << c.name; }

class KanjiBreakOff : public KanjiCase, public ::testing::WithParamInterface<BreakOff> {};

// Esc in the number field, Cancel in the dialog (its Esc), "0" or "０" as an answer: the run is broken
// off at once, as passed so far, and booked as a failed run.
TEST_P(KanjiBreakOff, EndsTheRunAtOnce) {
  const BreakOff& c = GetParam();
  seed(9);
  start(c.unit, c.exercise);
  int asks = 0;
  w.host.setDialogResponder([&](const platform::fake::FakeHost::DialogCall&) {
    ++asks;
    return c.typed;
  });
  pupil([&](std::optional<Field> f) -> std::string {
    if (!f) return "";
    ++asks;
    return c.typed == kEscKey ? c.typed : c.typed + "\r";
  }, "_");
  run();
  EXPECT_EQ(asks, 1);
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
  expectFailBooked(c.unit.code);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, KanjiBreakOff,
    ::testing::Values(BreakOff{"EscAtAChoice", kKanji1, 3, kEscKey},
                      BreakOff{"ZeroAtAChoice", kKanji2, 9, "0"},
                      BreakOff{"ZeroAtAStrokeCount", kKanji1, 23, "0"},
                      BreakOff{"CancelInTheDialog", kKanji1, 27, kEscKey},
                      BreakOff{"FullWidthZeroInTheDialog", kKanji2, 31, "０"},
                      BreakOff{"HalfWidthZeroInTheDialog", kKanji2, 22, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KanjiCase, AnEmptyAnswerInTheDialogIsWrong) {
  seed(10);
  start(kKanji1, 25);
  int asks = 0;
  w.host.setDialogResponder([&](const platform::fake::FakeHost::DialogCall& c) {
    return ++asks == 1 ? std::string() : kp.atDialog(c);
  });
  pupil([](std::optional<Field>) { return std::string(); });
  run();
  EXPECT_EQ(soundsOf(kBuzzerMs), 1);
  EXPECT_EQ(v.RESULT, "合");
}

TEST_F(KanjiCase, TheLastQuestionAnsweredPastTheLimitStillPasses) {
  seed(12);
  start(kKanji1, 21, 45);
  seatPupil(20);
  run();
  EXPECT_EQ(kp.asked.size(), 3u);
  EXPECT_GE(shared::wholeSeconds() - v.START_TIME, 45);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
}

// A record whose two wrong answers are one text shows it twice; only the right number is right.
TEST_F(KanjiCase, TwoEqualWrongAnswersAreBothShown) {
  bool seen = false;
  for (int s = 0; s < 60 && !seen; ++s) {
    seed(700 + s);
    start(kKanji1, 2);
    pupil([&](std::optional<Field> f) -> std::string {
      if (!f) return "";
      const Seen q = readChoice(screen());
      if (q.question == "二ひき") {
        seen = true;
        EXPECT_EQ(std::count(q.choices.begin(), q.choices.end(), "さんびき"), 2);
      }
      return kEscKey;
    }, "_");
    run();
  }
  EXPECT_TRUE(seen);
}

// --- The engine on its own.

constexpr std::string_view kTinyBank[] = {
    "かわ,川,山,小\n"
    "5,**",                          // block 1: a count above its one record
    "一,いち,二,に,**",                // block 2: typed answers, two records
    "a,b,c,d\nb,c,d,e\n**",          // block 3: a lone marker after two records
    "x,1,y,2,z,3,w,4,v,5,u,6,t,7,s,8,r,9,q,10,p,11,o,12",  // block 4: no marker in its reach
    "ぎんこうこうざ,ぎんこうこうざ,**",  // block 5: a long answer
};

units::kanji::Member tinyMember(units::kanji::Kind kind) {
  units::kanji::Member m;
  m.kindOfIndex.fill(kind);
  m.dialogTitle = "t";
  m.strokeCounts = " 3 4 5 6";
  m.typedCounts = " 3 4 5 6";
  m.bank = kTinyBank;
  return m;
}

TEST(KanjiBlock, TheEndMarkerGivesTheCountAndTheRecordsRead) {
  const auto choice = tinyMember(Kind::Choice);
  const Block b3 = readBlock(choice, 3, Kind::Choice);
  EXPECT_EQ(b3.records.size(), 2u);
  EXPECT_EQ(b3.count, 2);
  EXPECT_EQ(b3.records[1].field[3], "e");
  // Without an end marker among the records it may read, every record read is asked.
  const auto strokes = tinyMember(Kind::StrokeCount);
  const Block b4 = readBlock(strokes, 4, Kind::StrokeCount);
  EXPECT_EQ(b4.records.size(), 11u);
  EXPECT_EQ(b4.count, 11);
  auto ten = strokes;
  ten.recordsPerBlock = 10;
  EXPECT_EQ(readBlock(ten, 4, Kind::StrokeCount).records.size(), 10u);
}

// A count record or a level count above the records read would ask records that are not there: the
// count is held to the records read.
TEST(KanjiBlock, ACountAboveTheRecordsReadIsHeldToThem) {
  const auto choice = tinyMember(Kind::Choice);
  const Block b1 = readBlock(choice, 1, Kind::Choice);
  EXPECT_EQ(b1.records.size(), 1u);
  EXPECT_EQ(b1.count, 1);
  EXPECT_EQ(questionCount(choice, b1, exerciseOf(1)), 1);
  const auto typed = tinyMember(Kind::Typed);
  const Block b2 = readBlock(typed, 2, Kind::Typed);
  EXPECT_EQ(questionCount(typed, b2, exerciseOf(4)), 2);  // level 4 would ask six
  EXPECT_EQ(questionCount(typed, b2, exerciseOf(1)), 2);  // level 1 three
}

TEST(KanjiArrangement, EachOrderHasItsOwnRightNumber) {
  EXPECT_EQ(arrangement(1).fieldAt, (std::array<int, 3>{2, 4, 3}));
  EXPECT_EQ(arrangement(2).fieldAt, (std::array<int, 3>{3, 4, 2}));
  EXPECT_EQ(arrangement(3).fieldAt, (std::array<int, 3>{4, 2, 3}));
  for (int a = 1; a <= 3; ++a) {
    const auto& at = arrangement(a).fieldAt;
    EXPECT_EQ(at[size_t(arrangement(a).rightNumber - 1)], 2) << a;  // field 2 is the right answer
  }
}

// Drawn again and again within one clock second, an arrangement still ends up other than the one
// before, and the draws go on changing: the clock is mixed into the running generator, which a
// restart from the clock's unchanged second would not do.
TEST_F(KanjiCase, ArrangementsDrawnWithinOneSecondStillDiffer) {
  w.host.setClock(36000.25);
  int previous = 0;
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int a = drawArrangement(previous);
    EXPECT_NE(a, previous);
    seen.insert(a);
    previous = a;
  }
  EXPECT_LT(w.host.clock(), 36001);
  EXPECT_EQ(seen.size(), 3u);
}

// "答 " and a long answer end in the last column instead of running past it, and never cover the
// question header.
TEST(KanjiAnswer, ALongAnswerEndsInTheLastColumn) {
  EXPECT_EQ(units::kit::quizAnswerColumn("答  2 "), 30);
  EXPECT_EQ(units::kit::quizAnswerColumn("答 ぎんこうこうざ"), 23);
  EXPECT_EQ(units::kit::quizAnswerColumn("答 " + std::string(40, 'x')), 12);
}

TEST_F(KanjiCase, ALongAnswerIsShownWhole) {
  const auto m = tinyMember(Kind::Typed);
  units::kanji::Member five = m;
  five.blockOf = [](const units::kit::Exercise&) { return 5; };
  kKanji1.title();
  prepareRun("KANJI1", 1);
  std::string shown;
  int colour = 0;
  w.host.onPresent = [&](const platform::Canvas& s) {
    if (s.rowText(0).find("答 ") == std::string::npos) return;
    shown = s.rowText(0);
    colour = s.cellAt(23, 0).color;
  };
  w.host.setDialogResponder([](const platform::fake::FakeHost::DialogCall&) { return "x"; });
  pupil([](std::optional<Field>) { return std::string(); });
  shell::noteRunStart();
  units::kanji::runQuiz(five);
  EXPECT_EQ(shown, " [1]1/1" + std::string(16, ' ') + "答 ぎんこうこうざ");
  EXPECT_EQ(colour, 2);
  EXPECT_EQ(v.RESULT, "不");
}

}  // namespace
}  // namespace sora::test::kanji
