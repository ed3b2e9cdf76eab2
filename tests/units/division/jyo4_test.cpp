// JYO4: long division step by step, and the rule of division, worked by a pupil at the screen.
#include <optional>
#include <string>
#include <vector>

#include "support/answer_pupil.h"
#include "support/unit_harness.h"
#include "units/division/Jyo4.h"
#include "units/division/break_off.h"
#include "units/division/long_division.h"
#include "units/kit/distinct_digits.h"

namespace sora::test {
namespace {

using units::jyo4::Question;
using Stage = units::division::Place;

struct StageRow {
  int partial, digit, left, next;
};

void expectStages(const Question& q, const std::vector<StageRow>& rows) {
  const std::vector<Stage> stages = units::division::placesOf(q.dividend(), q.divisor);
  ASSERT_EQ(stages.size(), rows.size()) << q.dividend() << " ÷ " << q.divisor;
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(stages[i].partial, rows[i].partial) << "stage " << i + 1;
    EXPECT_EQ(stages[i].digit, rows[i].digit) << "stage " << i + 1;
    EXPECT_EQ(stages[i].difference, rows[i].left) << "stage " << i + 1;
    EXPECT_EQ(stages[i].next, rows[i].next) << "stage " << i + 1;
  }
}

// Worked divisions as the stages of the written form.
TEST(Jyo4Stages, TheWorkedDivisionsGoThroughTheirStages) {
  const Question q84{21, "84"};
  EXPECT_EQ(q84.places(), 1);
  EXPECT_EQ(q84.firstColumn(), 24);
  expectStages(q84, {{84, 4, 0, 0}});
  const Question q5936{24, "5936"};
  EXPECT_EQ(q5936.places(), 3);
  EXPECT_EQ(q5936.firstColumn(), 24);
  expectStages(q5936, {{59, 2, 11, 113}, {113, 4, 17, 176}, {176, 7, 8, 0}});
  // 59 ÷ 24 typed 3: 72 is more than 59, nothing can be taken.
  EXPECT_LT(59 - 3 * 24, 0);
  const Question q530{14, "530"};
  expectStages(q530, {{53, 3, 11, 110}, {110, 7, 12, 0}});
  // Digits that make less than the divisor: the dividend is the divisor, the quotient 1.
  const Question small = units::jyo4::questionOf(1, 42, "351246780");
  EXPECT_EQ(small.dividend(), 42);
  EXPECT_EQ(small.quotient(), 1);
}

// A divisor of 8 in caption 7 with a dividend of 8000 or more would need four quotient digits.
TEST(Jyo4Stages, AQuotientOfFourDigitsIsNoWorkableQuestion) {
  EXPECT_FALSE(units::jyo4::workable(units::jyo4::questionOf(7, 8, "816234579")));
  EXPECT_FALSE(units::jyo4::workable(units::jyo4::questionOf(7, 8, "912345678")));
  EXPECT_TRUE(units::jyo4::workable(units::jyo4::questionOf(7, 8, "796234518")));
  EXPECT_TRUE(units::jyo4::workable(units::jyo4::questionOf(7, 16, "987654321")));
  EXPECT_EQ(units::jyo4::divisorOf(7, 1, 1, 8), 792);
  EXPECT_EQ(units::jyo4::divisorOf(1, 9, 1, 3), 13);
  EXPECT_EQ(units::jyo4::divisorOf(1, 9, 9, 9), 81);
}

// Over every divisor of every caption and many digit strings: each quotient digit is one key (the
// first 1 to 9), never more than three of them, and the last stage leaves the remainder.
TEST(Jyo4Stages, EveryDigitOfEveryWorkableQuestionIsOneKey) {
  World world;
  int drawnAgain = 0;
  for (int caption = 1; caption <= 7; ++caption)
    for (int a = 1; a <= 9; ++a)
      for (int b = 1; b <= 9; ++b)
        for (int c = 1; c <= 9; c += 2) {
          const int v = units::jyo4::divisorOf(caption, a, b, c);
          ASSERT_GT(v, 0);
          for (int draw = 0; draw < 3; ++draw) {
            const Question q = units::jyo4::questionOf(caption, v, units::kit::distinctDigits());
            if (!units::jyo4::workable(q)) {
              ++drawnAgain;
              EXPECT_EQ(v, 8);
              continue;
            }
            EXPECT_EQ(int(q.digits.size()), units::jyo4::dividendDigits(caption));
            const std::vector<Stage> stages = units::division::placesOf(q.dividend(), q.divisor);
            ASSERT_LE(stages.size(), 3u);
            ASSERT_EQ(int(stages.size()), q.places());
            EXPECT_GE(stages[0].digit, 1) << q.dividend() << " ÷ " << v;
            int quotient = 0;
            for (const Stage& s : stages) {
              EXPECT_LE(s.digit, 9) << q.dividend() << " ÷ " << v;
              EXPECT_GE(s.difference, 0);
              EXPECT_LT(s.difference, v);
              quotient = 10 * quotient + s.digit;
            }
            EXPECT_EQ(quotient, q.quotient());
            EXPECT_EQ(stages.back().difference, q.dividend() % v);
          }
        }
  EXPECT_GT(drawnAgain, 0);
}

TEST(Jyo4Rules, TheRuleQuestionsKeepTheirAnswer) {
  // Level 1 with B = 1 and C = 4: 4 is doubled to 8; the answers are 4, then 2.
  const auto one = units::jyo4::ruleOf(1, 1, 1, 4);
  EXPECT_EQ(one.smallDividend, 8);
  EXPECT_EQ(one.first, 4);
  EXPECT_EQ(one.second, 2);
  EXPECT_EQ(one.bigDividend, 8 * 100);
  EXPECT_EQ(one.bigDivisor, 4 * 100);
  // Level 3 with A = 3 and k = 7: 175 ÷ 25 is 700 ÷ 100.
  const auto three = units::jyo4::ruleOf(3, 3, 5, 1);
  EXPECT_EQ(three.smallDividend, 175);
  EXPECT_EQ(three.smallDivisor, 25);
  EXPECT_EQ(three.bigDivisor, 100);
  EXPECT_EQ(three.first, 700);
  EXPECT_EQ(three.second, 7);
  for (int a = 1; a <= 9; ++a)
    for (int b = 1; b <= 9; ++b)
      for (int c = 1; c <= 9; ++c)
        for (int level : {1, 3}) {
          const auto r = units::jyo4::ruleOf(level, a, b, c);
          EXPECT_EQ(r.bigDividend / r.bigDivisor, double(r.smallDividend) / r.smallDivisor);
          EXPECT_EQ(r.smallDividend % r.smallDivisor, 0);
          EXPECT_LE(r.bigDividend, 999999);
        }
}

// --- Runs.

struct Written {
  int divisor = 0, dividend = 0, digits = 0;
  int quotient() const { return dividend / divisor; }
  int places() const { return quotient() < 10 ? 1 : quotient() < 100 ? 2 : 3; }
  // The quotient's digit above dividend digit p (0 the first): its place counted from the ones.
  int digitAbove(int col) const {
    int place = digits - 1 - (col - 22) / 2, q = quotient();
    for (; place > 0; --place) q /= 10;
    return q % 10;
  }
};
Written writtenOn(const platform::Canvas& s) {
  const std::string dividend = rt::toHalfWidth(s.textAt(22, 3, 8));
  return {numberAt(s, 13, 3, 6), int(rt::val(dividend)), int(rt::trim(dividend).size())};
}

// The rule questions: the first line's quotient, and the number the field stands for.
int ruleAnswer(const platform::Canvas& s, Field f) {
  const std::vector<int> first = numbersIn(s.rowText(4)), second = numbersIn(s.rowText(6));
  if (f.row == 8) return second[0] / second[1];
  const int quotient = first[0] / first[1];
  return f.col == 16 ? second[0] / quotient : second[0] * quotient;
}

class Jyo4 : public UnitTest {
protected:
  // A pupil at both kinds of field: the one-key fields of the place and the digits ("＿"), the
  // number fields of the rules ("_"). `wrong` says, from the field's count (1, 2, ...), which tries
  // are wrong.
  std::function<void(platform::fake::FakeHost&)> reader(std::function<bool(int)> wrong = {}) {
    return [this, wrong](platform::fake::FakeHost& host) {
      const std::optional<Field> key = findCursor(screen(), "＿"), line = findCursor(screen(), "_");
      if (!key && !line) return;
      const Field f = key ? *key : *line;
      fields.push_back(f);
      const bool miss = wrong && wrong(int(fields.size()));
      if (line) {
        const int right = ruleAnswer(screen(), f);
        host.type(std::to_string(miss ? right + 1 : right) + "\r");
        return;
      }
      const Written form = writtenOn(screen());
      if (f == Field{8, 7}) {
        host.type(std::to_string(miss ? form.places() % 3 + 1 : form.places()));
        return;
      }
      const int digit = form.digitAbove(f.col);
      host.type(std::to_string(miss ? (digit + 1) % 10 : digit));
    };
  }
  void readingPupil(std::function<bool(int)> wrong = {}) { w.host.setResponder(reader(std::move(wrong))); }
  std::vector<Field> fields;
};

class Jyo4Captions : public Jyo4, public ::testing::WithParamInterface<int> {};

TEST_P(Jyo4Captions, APupilWhoReadsTheWrittenFormPassesAndThePassIsBooked) {
  const int exercise = GetParam();
  seed(exercise);
  prepareRun("JYO4", exercise);
  readingPupil();
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
  expectPassBooked("JYO4", exercise);
}

INSTANTIATE_TEST_SUITE_P(Levels, Jyo4Captions, ::testing::Values(1, 5, 9, 13, 17, 21, 25, 29, 31),
                         [](const auto& info) { return "exercise" + std::to_string(info.param); });

// The written form as it builds up: the place asked first, each digit above its dividend digit, the
// product and what is left under it, the next digit brought down.
// The place question and the steps of caption 8 are given up with an empty answer text: " まちがい "
// in every caption, the try taken away, whatever hint mode the unit before left (a digit is never
// given up: its fourth miss drops the question).
TEST_F(Jyo4, EveryStepIsGivenUpWithMachigai) {
  std::vector<GiveUpCase> cases;
  for (int caption = 1; caption <= 8; ++caption)
    cases.push_back({exerciseOf(caption, 1 + caption % 4), 1, double(caption % 2), GiveUpShows::Mistake});
  cases.push_back({exerciseOf(8, 2), 2, 0, GiveUpShows::Mistake});
  expectGiveUps(w, cases, [this](int exercise) {
    prepareRun("JYO4", exercise);
    run();
  });
}

TEST_F(Jyo4, TheWrittenFormBuildsUpStageByStage) {
  seed(90);
  prepareRun("JYO4", 20);  // caption 5: four-digit dividends, up to three stages
  int checked = 0;
  auto reading = reader();
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    const std::optional<Field> key = findCursor(screen(), "＿");
    if (key && key->row == 1) {
      const Written form = writtenOn(screen());
      const int x0 = 2 * (form.digits - form.places());
      const int stage = (key->col - 22 - x0) / 2 + 1;
      const auto stages = units::division::placesOf(form.dividend, form.divisor);
      EXPECT_EQ(text(24, 0, 6), "数は ?");
      EXPECT_EQ(text(1, 3, 10), " た て る ");
      EXPECT_EQ(screen().cellAt(2, 3).color, 6);  // lit
      if (stage >= 2) {
        ++checked;
        EXPECT_EQ(numberAt(screen(), 16 + x0, 4, 8), stages[0].digit * form.divisor);
        EXPECT_EQ(numberAt(screen(), 18 + x0, 5, 8), stages[0].next);
      }
      if (stage == 3) {
        EXPECT_EQ(numberAt(screen(), 18 + x0, 6, 8), stages[1].digit * form.divisor);
        EXPECT_EQ(numberAt(screen(), 22 + x0, 7, 6), stages[1].next);
        w.keepScreen("division-jyo4_stage3");
      }
    }
    reading(host);
  });
  run();
  EXPECT_GT(checked, 0);
  EXPECT_EQ(v.RESULT, "合");
}

// Typing a digit too large in the first stage: the product cannot be taken ("引けない"), the buzzer,
// the digit with "は大きい", the miss marks, and "数は ?" again at the same cell.
TEST_F(Jyo4, ADigitTooLargeCannotBeTakenAndIsToldSo) {
  bool seen = false;
  for (int start = 0; start < 5 && !seen; ++start) {
    seed(91 + start);
    prepareRun("JYO4", 1);
    fields.clear();
    int typed = -1;
    auto reading = reader([](int field) { return field == 2; });
    w.host.setResponder([&](platform::fake::FakeHost& host) {
      const std::optional<Field> key = findCursor(screen(), "＿");
      if (key && key->row == 1 && fields.size() == 1) typed = (writtenOn(screen()).digitAbove(key->col) + 1) % 10;
      if (key && key->row == 1 && fields.size() == 2 && typed != 0) {
        seen = true;
        EXPECT_EQ(rt::trim(text(30, 0, 10)), std::to_string(typed) + "は大きい");
        EXPECT_EQ(text(3, 1, 5), "[x  ]");
        EXPECT_EQ(screen().cellAt(4, 1).color, 3);
        EXPECT_EQ(text(24, 0, 6), "数は ?");
        EXPECT_EQ(key->col, fields[1].col);  // the same cell again
        w.keepScreen("division-jyo4_too_large");
      }
      reading(host);
    });
    forgetRowZero();
    run();
    if (typed == 0) continue;
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_TRUE(sawInRowZero("引けない"));
  }
  EXPECT_TRUE(seen);
}

// Two wrong places and two wrong digits: "ちがいます", the question is passed over, the run goes on
// and still passes (the allowance is raised for the digits).
TEST_F(Jyo4, TheFourthMissOfAQuestionPassesItOverAndTheRunGoesOn) {
  seed(92);
  prepareRun("JYO4", 1);  // two questions
  readingPupil([](int field) { return field <= 2 || field == 4 || field == 5; });
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_TRUE(sawInRowZero("ちがいます"));
  EXPECT_EQ(soundsOf(kBuzzerMs), 4);
  // The second question is asked: its place field follows the dropped one.
  ASSERT_GE(fields.size(), 6u);
  EXPECT_EQ(fields[5], (Field{8, 7}));
  const int seconds = book();
  EXPECT_EQ(record("JYO4"), passRecord(1, seconds));
}

// Three wrong places end the run with " まちがい "; the unit never sets HINT_MODE, so a mode left by
// an earlier run gives its hint.
TEST_F(Jyo4, ThreeWrongPlacesFailTheRunWithTheHintOfTheModeThatStands) {
  seed(93);
  prepareRun("JYO4", 9);
  v.HINT_MODE = 1;
  auto reading = reader([](int) { return true; });
  std::vector<std::string> hints;
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    if (findCursor(screen(), "＿") && !fields.empty()) hints.push_back(rt::trim(text(30, 0, 10)));
    reading(host);
  });
  forgetRowZero();
  run();
  const std::vector<std::string> giveUps = giveUpsShown();
  EXPECT_EQ(fields.size(), 3u);
  EXPECT_EQ(hints, (std::vector<std::string>{"もういちど", "もういちど"}));
  ASSERT_EQ(giveUps.size(), 1u);
  EXPECT_NE(giveUps[0].find("まちがい"), std::string::npos);
  EXPECT_EQ(v.RESULT, "不");
  const int seconds = book();
  EXPECT_EQ(record("JYO4"), failRecord(seconds));
}

// The limit is looked at before each rule step too: the run ends inside the first question.
TEST_F(Jyo4, TheTimeLimitEndsTheRunBeforeTheNextStep) {
  seed(95);
  prepareRun("JYO4", 29, 12, 5);
  auto reading = reader();
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    if (findCursor(screen(), "_")) host.after(3);
    reading(host);
  });
  run();
  EXPECT_EQ(fields.size(), 2u);  // the first question's two rule steps
  EXPECT_EQ(v.NEXT_ACTION, "END9");
  EXPECT_EQ(v.RESULT, "不");
  expectFailBooked("JYO4");
}

TEST_F(Jyo4, EscAtADigitBreaksTheRunOff) {
  seed(94);
  prepareRun("JYO4", 17);
  w.host.setResponder(escAfter(w, fields, 1, "＿", reader()));
  run();
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(v.RESULT, "合");
}

// The tally of a question's misses stands through its digits: a wrong place and a wrong first digit
// leave "[xx ]" at every later digit of the question, while the words of the miss go with the next
// stage's prompt; the next question clears the window, the tally with it.
TEST_F(Jyo4, TheMissTallyStandsThroughTheQuestionsDigitsAndGoesWithIt) {
  seed(94);
  prepareRun("JYO4", 20);  // caption 5: up to three stages, so a digit or two after the miss
  auto reading = reader([](int field) { return field == 1 || field == 3; });
  std::vector<std::string> tallies, words;
  std::optional<std::string> atNextQuestion;
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    const std::optional<Field> key = findCursor(screen(), "＿");
    // The digits after the wrong one (fields 4 on), up to the next question's place.
    if (key && fields.size() >= 3 && !atNextQuestion) {
      if (*key == Field{8, 7} && fields.size() > 3) {
        atNextQuestion = text(3, 1, 5);
      } else if (key->row == 1 && fields.back() != *key) {
        tallies.push_back(text(3, 1, 5));
        words.push_back(rt::trim(text(30, 0, 10)));
      }
    }
    reading(host);
  });
  run();
  ASSERT_FALSE(tallies.empty()) << "the question had one digit";
  EXPECT_EQ(tallies, std::vector<std::string>(tallies.size(), "[xx ]"));
  EXPECT_EQ(words, std::vector<std::string>(words.size(), ""));
  ASSERT_TRUE(atNextQuestion.has_value()) << "no second question";
  EXPECT_EQ(rt::trim(*atNextQuestion), "");
  EXPECT_EQ(v.RESULT, "合");
}

}  // namespace
}  // namespace sora::test
