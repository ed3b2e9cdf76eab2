// JYO32: division with a remainder and written division, worked by a pupil at the screen.
#include <string>
#include <vector>

#include "support/answer_pupil.h"
#include "support/unit_harness.h"
#include "units/division/Jyo32.h"
#include "units/division/break_off.h"

namespace sora::test {
namespace {

using units::jyo32::ByPlace;

TEST(Jyo32Questions, TheWorkedQuestionsAskTheirParts) {
  // d = 4, k = 6, r = 3: 27 ÷ 4.
  const auto w = units::jyo32::withRemainder(4, 2, 2);
  EXPECT_EQ(w.d, 4);
  EXPECT_EQ(w.k, 6);
  EXPECT_EQ(w.r, 3);
  EXPECT_EQ(w.dividend(), 27);
  // d = 4 and k = 247, 988 in all.
  const ByPlace q{4, 247};
  EXPECT_EQ(units::jyo32::partAnswers(6, q), (std::vector<int>{2, 18, 4, 28, 7, 0}));
  EXPECT_EQ(units::jyo32::partAnswers(5, q), (std::vector<int>{200, 40, 7, 247}));
  const ByPlace two{3, 74};
  EXPECT_EQ(units::jyo32::partAnswers(3, two), (std::vector<int>{70, 4, 74}));
  EXPECT_EQ(units::jyo32::partAnswers(4, two), (std::vector<int>{7, 12, 4, 0}));
  // A quotient drawn as 30 becomes 31.
  EXPECT_EQ(units::jyo32::byPlace(3, 1, 19.5 / 89).k, 31);
}

TEST(Jyo32Questions, NumbersStayInTheirRanges) {
  for (int p = 1; p <= 9; ++p)
    for (int r = 1; r <= 9; ++r)
      for (int a = 1; a <= 9; ++a) {
        const auto w = units::jyo32::withRemainder(p, r, a);
        EXPECT_TRUE(w.d >= 2 && w.d <= 9 && w.k >= 2 && w.k <= 9 && w.r >= 1 && w.r < w.d);
        const auto m = units::jyo32::mental(p, r, a);
        EXPECT_LE(m.dividend(), 729);
        EXPECT_LE(m.answer(), 81);
      }
  for (int i = 0; i < 1000; ++i) {
    const double r = i / 1000.0;
    for (int caption : {3, 4, 5, 6}) {
      const ByPlace q = units::jyo32::byPlace(caption, i % 9 + 1, r);
      const bool three = caption >= 5;
      EXPECT_GE(q.k, three ? 111 : 11);
      EXPECT_LE(q.k, three ? 999 : 99);
      EXPECT_NE(q.k % 10, 0);
      EXPECT_TRUE(q.d >= 2 && q.d <= 9);
      // In the written form what is left to divide after the tens is below ten divisors: it is
      // typed in at most two digits.
      if (caption == 4 || caption == 6) {
        const auto parts = units::jyo32::partAnswers(caption, q);
        EXPECT_LT(parts[parts.size() - 3], 10 * q.d) << q.d << " " << q.k;
        EXPECT_LT(parts[parts.size() - 3], 100) << q.d << " " << q.k;
      }
    }
  }
}

// --- Runs.

// The right answer of a field, as a pupil reads the question off the screen.
std::optional<int> answerOnScreen(const platform::Canvas& s, Field f, int caption) {
  switch (caption) {
    case 1:
    case 2: {
      const std::vector<int> n = numbersIn(s.rowText(2));
      return f.row <= 4 && !(caption == 1 && f.row == 4) ? n[0] / n[1] : n[0] % n[1];
    }
    case 3:
    case 5: {
      if (f.row == 10) {
        const std::vector<int> n = numbersIn(s.rowText(2));
        return n[0] / n[1];
      }
      const std::vector<int> n = numbersIn(s.textAt(0, f.row, 14));
      return n[0] / n[1];
    }
    case 4:
    case 6: {
      const int d = numberAt(s, 0, 3, 4), N = numberAt(s, 6, 3, 8), k = N / d;
      const int h = k / 100, t = k / 10 % 10, o = k % 10;
      if (f.row == 1) return f.col == 8 ? h : f.col == 10 ? t : o;
      if (f.row == 5) return (N - 100 * d * h) / 10;
      if (f.row == 7) return N - 100 * d * h - 10 * d * t;
      return 0;
    }
    default: {
      const std::vector<int> n = numbersIn(s.rowText(f.row));
      return n[1] / n[2];
    }
  }
}

class Jyo32 : public UnitTest {
protected:
  // A pupil at the three kinds of field: numbers ("_"), full-width numbers ("＿"), and the sum typed
  // from its lowest place (the field at (18,10) with "下の位から" in the header row).
  std::function<void(platform::fake::FakeHost&)> reader(int caption, int wrongBy = 0) {
    return [this, caption, wrongBy](platform::fake::FakeHost& host) {
      const std::optional<Field> wide = findCursor(screen(), "＿"), line = findCursor(screen(), "_");
      if (!wide && !line) return;
      const Field f = wide ? *wide : *line;
      fields.push_back(f);
      std::string typed = std::to_string(answerOnScreen(screen(), f, caption).value_or(0) + wrongBy);
      if (text(20, 0, 10) == "下の位から") typed = std::string(typed.rbegin(), typed.rend());
      host.type(typed + "\r");
    };
  }
  std::vector<Field> fields;
};

class Jyo32Captions : public Jyo32, public ::testing::WithParamInterface<int> {};

TEST_P(Jyo32Captions, APupilWhoReadsTheScreenPassesAndThePassIsBooked) {
  const int exercise = GetParam();
  seed(exercise);
  prepareRun("JYO32", exercise);
  w.host.setResponder(reader((exercise - 1) / 4 + 1));
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
  expectPassBooked("JYO32", exercise);
}

INSTANTIATE_TEST_SUITE_P(Levels, Jyo32Captions, ::testing::Values(1, 5, 9, 13, 17, 21, 25, 29),
                         [](const auto& info) { return "exercise" + std::to_string(info.param); });

// The remainder shown: the quotient's rows filled, the circles of the remainder in the row above.
// The unit never sets the hint mode: in every caption a give-up shows "答は" and the answer under the
// mode 0 of the program's start, and " まちがい " with the try taken away after a unit that left 1.
TEST_F(Jyo32, EveryCaptionGivesUpAsTheHintModeThatStandsSays) {
  expectGiveUps(w, giveUpsUnderTheHintModeThatStands(2), [this](int exercise) {
    prepareRun("JYO32", exercise);
    run();
  });
}

// The frames and circles a wrong try draws go once it is right: the next answer is asked on the screen a
// pupil right at once sees.
TEST_F(Jyo32, TheRightAnswerLeavesNoPictureOfAWrongTry) {
  expectRightTriesAlone(w, {{1}, {3}, {6}, {8}}, [this](int exercise) {
    w.host.setClock(9 * 3600);
    prepareRun("JYO32", exercise, 77);
    seed(7);
    run();
  });
}

TEST_F(Jyo32, TheRemainderIsTheCirclesLeftInTheRowAbove) {
  seed(100);
  prepareRun("JYO32", 1);
  int d = 0, k = 0, r = 0;
  auto reading = reader(1);
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    const std::optional<Field> f = findCursor(screen(), "_");
    if (f == Field{14, 4}) {
      const std::vector<int> n = numbersIn(screen().rowText(2));
      d = n[1];
      k = n[0] / n[1];
      r = n[0] % n[1];
      EXPECT_EQ(text(4, 4, 8), "あまりは");
      for (int i = 1; i <= d; ++i) {
        EXPECT_EQ(pixel(278 + 36 * i, 436 - 36 * k), 5) << "row " << k << " filled";
        EXPECT_EQ(pixel(278 + 36 * i, 436 - 36 * (k + 2)), 0) << "rows above the next cleared";
      }
    }
    reading(host);
  });
  run();
  ASSERT_GT(d, 0);
  // The last question's remainder: the first r circles of row k + 1 filled.
  for (int i = 1; i <= d; ++i) EXPECT_EQ(pixel(278 + 36 * i, 436 - 36 * (k + 1)), i <= r ? 5 : 0) << i;
  w.keepScreen("division-jyo32_remainder");
}

// The written form: a wrong quotient draws its dotted frame and is told so, the next try's frame over
// it; the remainder is typed under the dividend's ones.
TEST_F(Jyo32, AWrongQuotientDrawsItsFrameAndTheNextTryDrawsOverIt) {
  seed(101);
  prepareRun("JYO32", 5);
  int tries = 0;
  auto right = reader(2), wrong = reader(2, 1);
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    const std::optional<Field> f = findCursor(screen(), "＿");
    if (!f) return;
    if (*f == Field{12, 4} && tries == 0) {
      ++tries;
      return wrong(host);
    }
    if (*f == Field{12, 4} && tries == 1) {
      ++tries;
      const std::vector<int> n = numbersIn(screen().rowText(2));
      const int typed = n[0] / n[1] + 1;
      EXPECT_EQ(rt::trim(text(30, 0, 10)), "大きい");
      // The dotted frame of the first try, in colour 11, reaching up to its rows.
      EXPECT_GT(uprightPixels(296, 420 - 36 * typed, 419, 11), 10);
      EXPECT_EQ(text(4, 6, 2), rt::toFullWidth(std::to_string(n[1])));  // after the sign's blank
      w.keepScreen("division-jyo32_written");
    }
    right(host);
  });
  run();
  EXPECT_EQ(tries, 2);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(soundsOf(kBuzzerMs), 1);
}

// Caption 6: the digits above the dividend, the tens and the rest typed under it, two-digit numbers
// two columns further left.
TEST_F(Jyo32, TheWrittenDivisionTakesTwoDigitNumbersTwoColumnsFurtherLeft) {
  seed(102);
  prepareRun("JYO32", 21);
  w.host.setResponder(reader(6));
  run();
  EXPECT_EQ(v.RESULT, "合");
  ASSERT_EQ(fields.size(), 6u);
  EXPECT_EQ(fields[0], (Field{8, 1}));
  EXPECT_TRUE(fields[1] == (Field{10, 5}) || fields[1] == (Field{8, 5}));
  EXPECT_EQ(fields[2], (Field{10, 1}));
  EXPECT_TRUE(fields[3] == (Field{12, 7}) || fields[3] == (Field{10, 7}));
  EXPECT_EQ(fields[4], (Field{12, 1}));
  EXPECT_EQ(fields[5], (Field{12, 9}));
  w.keepScreen("division-jyo32_written6");
}

// Captions 3 and 5: the sum typed from its lowest place shows right-aligned.
TEST_F(Jyo32, TheSumIsTypedFromItsLowestPlace) {
  seed(103);
  prepareRun("JYO32", 17);
  auto reading = reader(5);
  int sum = 0;
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    const std::optional<Field> f = findCursor(screen(), "_");
    if (f == Field{18, 10}) {
      const std::vector<int> n = numbersIn(screen().rowText(2));
      sum = n[0] / n[1];
      EXPECT_EQ(text(4, 10, 8), "合わせて");
      EXPECT_EQ(text(20, 0, 10), "下の位から");
      w.keepScreen("division-jyo32_reasoning");
    }
    reading(host);
  });
  run();
  EXPECT_EQ(v.RESULT, "合");
  ASSERT_GT(sum, 0);
}

// Captions 7 and 8 keep their questions on the screen, one row each: question 9 on row 11.
TEST_F(Jyo32, TheMentalQuestionsStandOneUnderAnother) {
  struct Case {
    int exercise;
    const char* title;
    int column;
  };
  for (const Case c : {Case{25, " あん算では? ", 19}, Case{28, " なんばい? ", 19}, Case{32, " なんばい? ", 21}}) {
    seed(104);
    prepareRun("JYO32", c.exercise);
    fields.clear();
    w.host.setResponder(reader(c.exercise <= 28 ? 7 : 8));
    run();
    EXPECT_EQ(v.RESULT, "合");
    const int count = units::jyo32::questionCount(c.exercise);
    ASSERT_EQ(int(fields.size()), count);
    for (int q = 1; q <= count; ++q) EXPECT_EQ(fields[size_t(q - 1)], (Field{c.column, 2 + q}));
    EXPECT_EQ(text(8, 1, rt::width(c.title)), c.title);
    EXPECT_EQ(numbersIn(text(4, 2 + count, 4))[0], count);
  }
  w.keepScreen("division-jyo32_times");
}

TEST_F(Jyo32, ThreeWrongAnswersShowTheAnswerAndFailTheRun) {
  seed(105);
  prepareRun("JYO32", 9);
  w.host.setResponder(reader(3, 1));
  forgetRowZero();
  run();
  const std::vector<std::string> giveUps = giveUpsShown();
  EXPECT_EQ(fields.size(), 3u);
  EXPECT_EQ(v.RESULT, "不");
  ASSERT_EQ(giveUps.size(), 1u);
  EXPECT_NE(giveUps[0].find("答は "), std::string::npos) << giveUps[0];
  const int seconds = book();
  EXPECT_EQ(record("JYO32"), failRecord(seconds));
}

TEST_F(Jyo32, TheTimeLimitEndsTheRunAtTheTopOfAQuestion) {
  seed(107);
  prepareRun("JYO32", 25, 12, 5);
  auto reading = reader(7);
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    if (findCursor(screen(), "_")) host.after(3);
    reading(host);
  });
  run();
  EXPECT_EQ(fields.size(), 2u);
  EXPECT_EQ(v.NEXT_ACTION, "END9");
  EXPECT_EQ(text(30, 0, 8), "時間です");
  expectFailBooked("JYO32");
}

TEST_F(Jyo32, EscEndsTheRun) {
  seed(106);
  prepareRun("JYO32", 13);
  w.host.setResponder(escAfter(w, fields, 2, "＿", reader(4)));
  run();
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(v.RESULT, "合");
}

}  // namespace
}  // namespace sora::test
