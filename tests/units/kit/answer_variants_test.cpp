// The answer loop's variants for units whose tries go otherwise: a check of the unit's own (a text),
// a wrong try marked by the unit, more misses allowed, a question passed over, and tries' pictures
// taken away at the right answer; and the string of distinct digits that units draw numbers from.
#include <set>
#include <string>
#include <utility>

#include "runtime/text.h"
#include "support/observing.h"
#include "support/unit_harness.h"
#include "units/kit/answer_loop.h"
#include "units/kit/distinct_digits.h"
#include "units/kit/try_pictures.h"
#include "units/kit/written_calc.h"

namespace sora::test {
namespace {

using units::kit::Answer;
using units::kit::Answered;
using units::kit::Outcome;

class Variants : public UnitTest {
protected:
  // A pupil who types the texts in turn at the field (10,3).
  void types(std::vector<std::string> texts) {
    typed = std::move(texts);
    pupil.answer = [this](const platform::Canvas&, Field) -> std::optional<std::string> {
      if (tries >= typed.size()) return kEscKey;
      return typed[tries++];
    };
    seat(pupil);
  }
  Answer field() {
    Answer a;
    a.read = units::kit::numberField(10, 3, 4);
    return a;
  }
  Pupil pupil;
  std::vector<std::string> typed;
  size_t tries = 0;
};

// A relation is right as the text "x2" stands; its value (0) or a number with its digits is not.
TEST_F(Variants, AJudgeDecidesInPlaceOfTheValue) {
  Answer a = field();
  a.right = 2;
  a.judging.judge = [](const std::string& t) { return t == "x2" ? units::kit::Verdict::Right : units::kit::Verdict::Wrong; };
  types({"2", "*2"});
  EXPECT_EQ(units::kit::askUntilRight(a).outcome, Outcome::Right);
  EXPECT_EQ(tries, 2u);
  EXPECT_EQ(v.MISS_COUNT, 1);
}

// The word of a try asked again stands until the next try is judged: beside that try's hint
// never, nor over the right answer's cue; and a try asked again after a miss is told its word
// alone, the miss's hint gone with the miss.
TEST_F(Variants, TheWordOfATryAskedAgainGoesWithTheNextTry) {
  Answer a = field();
  a.right = 6;
  a.judging.judge = [](const std::string& t) {
    if (t == "3") {
      units::kit::sayAskedAgain(13, 7, "もうこたえました");
      return units::kit::Verdict::Again;
    }
    return t == "6" ? units::kit::Verdict::Right : units::kit::Verdict::Wrong;
  };
  std::vector<std::string> atTries, atMarks;
  WatchingAnswers watching([&](units::kit::AnswerMoment m, const Answer&) {
    if (m == units::kit::AnswerMoment::Try) atTries.push_back(rt::trim(text(13, 0, 27)));
    if (m == units::kit::AnswerMoment::Missed || m == units::kit::AnswerMoment::Right)
      atMarks.push_back(rt::trim(text(13, 0, 27)));
  });
  types({"3", "4", "3", "6"});
  const Outcome outcome = units::kit::askUntilRight(a).outcome;
  EXPECT_EQ(outcome, Outcome::Right);
  EXPECT_EQ(atTries, (std::vector<std::string>{"", "もうこたえました", "小さい", "もうこたえました"}));
  ASSERT_EQ(atMarks.size(), 2u);
  for (const std::string& marked : atMarks) EXPECT_EQ(marked.find("もうこたえました"), std::string::npos) << marked;
  EXPECT_EQ(v.MISS_COUNT, 1);
}

// The unit's own marking replaces the shared hint and buzzer; it counts the miss itself.
TEST_F(Variants, TheUnitsOwnMarkingReplacesTheSharedOne) {
  Answer a = field();
  a.right = 5;
  std::vector<double> marked;
  a.marks.markWrong = [&](std::optional<double> t) {
    marked.push_back(t.value_or(-1));
    v.MISS_COUNT += 1;
  };
  types({"4", "6", "5"});
  EXPECT_EQ(units::kit::askUntilRight(a).outcome, Outcome::Right);
  EXPECT_EQ(marked, (std::vector<double>{4, 6}));
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
  EXPECT_EQ(text(30, 0, 6), "      ");
}

// More misses allowed, and a question passed over at the unit's word: not right, not given up, and
// the run still passes.
TEST_F(Variants, AQuestionMayAllowMoreMissesAndBePassedOver) {
  Answer a = field();
  a.right = 5;
  a.judging.missesAllowed = 5;
  a.judging.dropsQuestion = [this] { return v.MISS_COUNT > 3; };
  types({"1", "1", "1", "1", "5"});
  const Answered answered = units::kit::askUntilRight(a);
  EXPECT_EQ(answered.outcome, Outcome::Dropped);
  EXPECT_EQ(tries, 4u);
  EXPECT_EQ(v.RESULT, "");
  EXPECT_EQ(soundsOf(kBuzzerMs), 4);
}

// An answer asked again until it is right is never given up and counts no miss: a wrong number gets
// the unit's cue alone, a try that is no number "もういちど" with the buzzer; the hint is gone when
// the right answer's cue sounds.
TEST_F(Variants, AnAnswerAskedAgainUntilRightCountsNoMiss) {
  Answer a = field();
  a.right = 5;
  int wrongCues = 0;
  units::kit::askAgainUntilRight(a, [&wrongCues] { ++wrongCues; });
  types({"2*", "4", "6", "7", "5"});
  EXPECT_EQ(units::kit::askUntilRight(a).outcome, Outcome::Right);
  EXPECT_EQ(a.judging.missesAllowed, units::kit::kNoMissLimit);
  EXPECT_EQ(tries, 5u);
  EXPECT_EQ(wrongCues, 3);
  EXPECT_EQ(v.MISS_COUNT, 0);
  EXPECT_EQ(soundsOf(kBuzzerMs), 1);
  EXPECT_TRUE(sawInRowZero("もういちど"));
  EXPECT_EQ(text(30, 0, 10), "          ");
}

// A mark at the typed value stands only for a try that is a number: "2*" (kept as "2x") is told
// "もういちど" and marked nowhere, though the field shows a 2; what every try draws is drawn for it.
TEST_F(Variants, AMarkAtTheValueStandsOnlyForATryThatIsANumber) {
  Answer a = field();
  a.right = 2;
  std::vector<double> shown, marked;
  a.pictures.showTyped = [&](double t) { shown.push_back(t); };
  a.pictures.markTyped = [&](double t) { marked.push_back(t); };
  v.HINT_MODE = 0;
  types({"2*", "5", "2"});
  EXPECT_EQ(units::kit::askUntilRight(a).outcome, Outcome::Right);
  EXPECT_EQ(shown, (std::vector<double>{2, 5, 2}));
  EXPECT_EQ(marked, (std::vector<double>{5, 2}));
  EXPECT_TRUE(sawInRowZero("もういちど"));
}

// The units whose pictures mark a typed number (a triangle under it, a divider, a hand's marker on
// the clock's strip, a bar, box or outline as long as it, marks that count it, a car driven by it, an
// arc of its degrees): a try that is no number ("1*", where a one-character field takes "." alone)
// is told "もういちど" and changes nothing of the picture, beside the field's row, the message row and
// a row that every try draws anew (TANI6's clock, back at 0 with the car at its start).
class NoNumberTry : public UnitTest {};

TEST_F(NoNumberTry, MarksNothingInThePictures) {
  struct Case {
    const char* code;
    int exercise;
    const char* typed = "1*";
    int redrawnRow = -1;
  };
  const Case cases[] = {
      {"SU10", 5}, {"BAN1", 17}, {"IKUTU1", 17}, {"TOKEI1", 1}, {"TOKEI2", 1},
      {"KAGEN1", 1}, {"KA12", 1}, {"JYOU33", 5}, {"JYOU34", 25}, {"JYO43", 1, "."}, {"JYO32", 1},
      {"JYO41", 1}, {"JYO31", 1},
      {"SU3", 1}, {"SU4", 17},
      {"SU100", 1}, {"SU100", 13}, {"SU100", 21}, {"SU100", 25}, {"SU100", 29},
      {"SU1000", 13}, {"SU1000", 17}, {"SU1000", 21}, {"SU1000", 25}, {"SU1000", 29},
      {"SU10000", 21}, {"SU10000", 13, "700*"}, {"SU10000", 17, "700*"}, {"SU10000", 21, "700*"},
      {"SU10000", 25, "700*"}, {"SU10000", 29, "700*"},
      {"SYOSU41", 1}, {"SYOSU42", 17}, {"SYOSU51", 5}, {"SYOSU53", 17}, {"BUNSU41", 1}, {"BUNJJ62", 5},
      {"BUNSU51", 17},
      {"MOJI5", 21}, {"TANI6", 25, "1*", 4}, {"HI6", 21}, {"SIKI41", 27}, {"HIREI6", 13}, {"BY6", 13},
      {"KAKU4", 1}, {"KAKU4", 29, "90*"}, {"MENSEKI4", 13}, {"NAGASA21", 1}, {"NAGASA22", 13}, {"TANI3", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " exercise " + std::to_string(c.exercise) + " typed " + c.typed);
    prepareRun(c.code, c.exercise);
    v.HINT_MODE = 0;
    QImage before;
    int changed = -1;
    std::string hint;
    Pupil pupil;
    pupil.cursors = {"_", "＿"};
    pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<Typed> {
      if (before.isNull()) {
        before = s.image().copy();
        return Typed(c.typed);
      }
      changed = changedOutsideRows(before, s.image(), {0, f.row, c.redrawnRow});
      hint = rt::trim(s.textAt(30, 0, 10));
      return Typed(kEscKey);
    };
    seat(pupil);
    run();
    EXPECT_EQ(pupil.fieldsSeen, 2);
    EXPECT_EQ(hint, "もういちど");
    EXPECT_EQ(changed, 0);
    if (HasFailure()) w.keepScreen(std::string("no-number-") + c.code + "-" + std::to_string(c.exercise));
    standUp();
  }
}

struct DigitCase {
  const char* text;
  const char* digits;
};

// Fixed draws give fixed strings; a leading 0 becomes 9, and a text without digits (or without any
// after the point) exchanges every place with the first.
// The calculator's keys hand in a number, or work a value as two numbers and an operator (a
// quotient whose places run past the display); a value it cannot take has none.
TEST_F(Variants, TheCalculatorsKeysHandInANumberOrAWorkedValue) {
  const units::kit::Input calculator = units::kit::calculatorField(20, 4);
  for (const auto& [value, handedIn] : {std::pair{"12.5", 12.5}, std::pair{"4/7", 4.0 / 7}, std::pair{"3*2.5", 7.5}}) {
    SCOPED_TRACE(value);
    w.host.type(calculator.keys(value));
    ASSERT_TRUE(calculator());
    EXPECT_NEAR(rt::val(v.ANSWER), handedIn, 1e-12);  // 15 places
  }
  for (const char* none : {"0", "1234567890", "4/", "-3", "2*"}) EXPECT_EQ(calculator.keys(none), "") << none;
}

// The pictures of the tries over a part of the screen (a line as high as the value): each wrong
// one stands while the pupil tries again; at the right answer they go, what the step drew there
// stands as it did, the right try's picture is drawn again alone and its echo stays in its field.
TEST_F(Variants, TheWrongTriesPicturesGoAtTheRightAnswer) {
  Answer a = field();
  a.right = 5;
  a.pictures.markTyped = [](double t) { units::kit::lineWithin({}, {400, int(300 - 10 * t), 500, int(300 - 10 * t)}, 11, platform::LineStyle::Solid); };
  std::vector<int> seenAtTry;  // the line of 4 as each try begins
  a.pictures.beforeTry = [&] { seenAtTry.push_back(pixel(450, 260)); };
  units::kit::rightTryPictureAlone(a, {24, 5, 39, 12});
  screen().line(400, 250, 400, 300, 14);  // the step's own picture, which the line of 5 meets
  types({"4", "6", "5"});
  EXPECT_EQ(units::kit::askUntilRight(a).outcome, Outcome::Right);
  EXPECT_EQ(seenAtTry, (std::vector<int>{0, 11, 11}));
  EXPECT_EQ(pixel(450, 260), 0);
  EXPECT_EQ(pixel(450, 240), 0);
  EXPECT_EQ(pixel(450, 250), 11);
  EXPECT_EQ(pixel(400, 260), 14);  // where the line of 4 crossed it
  EXPECT_EQ(rt::trim(text(10, 3, 4)), "5");
  EXPECT_EQ(soundsOf(kChimeMs), 1);
}

TEST(DistinctDigits, FixedDrawsGiveTheirStrings) {
  const DigitCase cases[] = {
      {" .538124", "214308567"}, {" .1", "810234567"},      {"", "801234567"},
      {" .835337", "935417862"}, {" .806956", "986152347"}, {" 1E-05", "801524367"},
  };
  for (const DigitCase& c : cases) EXPECT_EQ(units::kit::distinctDigitsOf(c.text), c.digits) << c.text;
}

// Over many draws: nine different digits, never a leading 0, and a 9 only in the first place.
TEST(DistinctDigits, NeverRepeatNeverLeadWithZeroAndHoldANineOnlyFirst) {
  World world;
  int nines = 0;
  for (int i = 0; i < 2000; ++i) {
    const std::string d = units::kit::distinctDigits();
    ASSERT_EQ(d.size(), 9u);
    EXPECT_EQ(std::set<char>(d.begin(), d.end()).size(), 9u) << d;
    EXPECT_NE(d[0], '0') << d;
    EXPECT_EQ(d.find('9', 1), std::string::npos) << d;
    nines += d[0] == '9' ? 1 : 0;
  }
  EXPECT_GT(nines, 0);
}

}  // namespace
}  // namespace sora::test
