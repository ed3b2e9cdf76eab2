// KAGEN3: grade-three written and mental addition and subtraction, worked by a pupil at the screen.
#include <string>
#include <vector>

#include "support/answer_pupil.h"
#include "units/registry.h"
#include "support/unit_harness.h"

namespace sora::test {
namespace {

// A written question as the pupil reads it: a in row 3, b in row 5, the sign before b.
struct Written {
  int a, b;
  bool subtract;
  int result() const { return subtract ? a - b : a + b; }
  int digit(int place) const;
};

int pow10(int n) {
  int r = 1;
  for (int i = 0; i < n; ++i) r *= 10;
  return r;
}
// The part of a number below place p (1 = ones) and its digit at place p.
int below(int n, int p) { return n % pow10(p - 1); }
int digitAt(int n, int p) { return n / pow10(p - 1) % 10; }

int Written::digit(int place) const { return digitAt(result(), place); }

class Kagen3 : public UnitTest {
protected:
  Written written() {
    return {numberAt(screen(), 3, 3, 8), numberAt(screen(), 3, 5, 8), text(1, 5, 2) == "－"};
  }
  static int placeOf(Cursor c) { return (11 - c.col) / 2; }
  // A pupil who types every written digit right (":" for a 0 when asked to).
  void writtenPupil(bool colonForZero = false) {
    pupil([this, colonForZero](std::optional<Cursor> c) -> std::string {
      if (!c) return "";
      seen.push_back(*c);
      const int d = written().digit(placeOf(*c));
      return d == 0 && colonForZero ? ":" : std::to_string(d);
    });
  }
  std::vector<Cursor> seen;
};

TEST_F(Kagen3, WrittenAdditionAsksEveryPlaceFromTheOnesUpAndMarksTheCarries) {
  seed(51);
  prepareRun("KAGEN3", 1);  // caption 1, level 1: two sums with carry marks
  int questions = 0, carriesSeen = 0;
  std::string lastA;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    const Written q = written();
    const int p = placeOf(*c);
    if (p == 1) {
      ++questions;
      EXPECT_EQ(text(1, 1, 10), "[一の位は]");
    }
    // The place asked is named, and a carry into it is marked over its column.
    if (p == 2) EXPECT_EQ(text(1, 1, 10), "[十の位は]");
    const bool carryInto = below(q.a, p) + below(q.b, p) >= pow10(p - 1);
    EXPECT_EQ(text(11 - 2 * p, 2, 1), carryInto ? "1" : " ") << q.a << "+" << q.b << " place " << p;
    carriesSeen += carryInto ? 1 : 0;
    if (p == 3 && questions == 1) w.keepScreen("addsub2/kagen3_addition");
    // A sum of five digits asks the ten-thousands too; no more places than the sum has.
    EXPECT_LE(p, q.result() >= 10000 ? 5 : 4);
    return std::to_string(q.digit(p));
  });
  run();
  EXPECT_EQ(questions, 2);
  EXPECT_GT(carriesSeen, 0);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
  expectPassBooked("KAGEN3", 1);
}

TEST_F(Kagen3, WrittenSubtractionShowsWhereARightDigitsCountersEnd) {
  seed(52);
  prepareRun("KAGEN3", 17);  // caption 5, level 1: three differences with borrow marks
  int looks = 0;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    const Written q = written();
    const int p = placeOf(*c);
    const int d = q.digit(p);
    // The answer's counters start after b's digit and the one lent to the place on the right.
    const int borrowRight = below(q.a, p) < below(q.b, p) ? 1 : 0;
    const int left = 240 + 16 * (digitAt(q.b, p) + borrowRight);
    EXPECT_GT(uprightPixels(left, 70, 270, 15), 50) << q.a << "-" << q.b << " place " << p;
    EXPECT_GT(uprightPixels(left + 16 * d, 70, 270, 15), 50);
    if (p >= 2) EXPECT_EQ(text(11 - 2 * p, 4, 1), borrowRight ? "1" : " ");
    if (++looks == 2) w.keepScreen("addsub2/kagen3_subtraction");
    EXPECT_GE(q.a, q.b);
    return std::to_string(d);
  });
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_GE(looks, 3);
}

TEST_F(Kagen3, AColonIsTakenAsZero) {
  seed(53);
  prepareRun("KAGEN3", 16);  // caption 4, level 4: ten sums
  int zeros = 0;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    const int d = written().digit(placeOf(*c));
    zeros += d == 0 ? 1 : 0;
    return d == 0 ? ":" : std::to_string(d);
  });
  run();
  EXPECT_GT(zeros, 0);
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
  EXPECT_EQ(v.RESULT, "合");
}

TEST_F(Kagen3, ThreeMissesOverDifferentPlacesGiveTheQuestionUpAndFailTheRun) {
  seed(54);
  prepareRun("KAGEN3", 6);
  int tries = 0;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    const int d = written().digit(placeOf(*c));
    ++tries;
    // Wrong, right (ones); wrong, right (tens); wrong (hundreds).
    return tries % 2 == 1 ? std::to_string((d + 1) % 10) : std::to_string(d);
  });
  run();
  EXPECT_EQ(tries, 5);
  EXPECT_EQ(text(30, 0, 10), " まちがい ");
  EXPECT_EQ(v.RESULT, "不");
  expectFailBooked("KAGEN3");
}

TEST_F(Kagen3, MentalAdditionMeasuresTheAnswerAgainstTheBars) {
  seed(55);
  prepareRun("KAGEN3", 9);  // caption 3, level 1: three sums in the head
  int looks = 0;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    EXPECT_EQ(*c, (Cursor{22, 5}));
    const std::vector<int> ab = numbersIn(text(3, 5, 14));
    EXPECT_EQ(text(9, 5, 2), "＋");
    const int a = ab[0], b = ab[1];
    EXPECT_GE(a, 10);
    EXPECT_LE(a, 99);
    EXPECT_GE(b, 10);
    EXPECT_LE(b, 97);
    // The two bars end to end: a in colour 13, b in colour 9.
    EXPECT_EQ(pixel(27 + 3 * a - 1, 310), 13);
    EXPECT_EQ(pixel(27 + 3 * a + 1, 310), 9);
    EXPECT_EQ(text(5, 2, 18), "あん算で計算すると");
    if (++looks == 1) {
      w.keepScreen("addsub2/kagen3_mental");
      return std::to_string(a + b - 1) + "\r";
    }
    // The first try's frame, dotted in colour 11 round the answer's length.
    if (looks == 2) EXPECT_GT(uprightPixels(26 + 3 * (a + b - 1) + 2, 297, 330, 11), 5);
    return std::to_string(a + b) + "\r";
  }, "_");
  run();
  EXPECT_EQ(looks, 4);
  EXPECT_EQ(v.RESULT, "合");
}

TEST_F(Kagen3, MentalSubtractionNeverGoesBelowZeroAndEscBreaksOff) {
  seed(56);
  prepareRun("KAGEN3", 25);  // caption 7
  int looks = 0;
  pupil([&](std::optional<Cursor> c) -> std::string {
    if (!c) return "";
    const std::vector<int> ab = numbersIn(text(3, 5, 14));
    EXPECT_EQ(text(9, 5, 2), "－");
    EXPECT_GE(ab[0], ab[1]);
    if (++looks == 3) return kEscKey;
    return std::to_string(ab[0] - ab[1]) + "\r";
  }, "_");
  run();
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  expectFailBooked("KAGEN3");
}

// A key the mental sum's cells do not take, then Enter, is no try: the field waits on, with no
// buzzer, no hint and no frame round the bars.
TEST_F(Kagen3, AKeyTheMentalCellsDoNotTakeIsNoTryAndDrawsNothing) {
  for (const int exercise : {9, 25}) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(exercise);
    forgetRowZero();
    prepareRun("KAGEN3", exercise);
    QImage before;
    int looks = 0, changed = -1, buzzers = 0;
    pupil([&](std::optional<Cursor> c) -> std::string {
      if (!c) return "";
      if (++looks == 1) {
        before = screen().image().copy();
        buzzers = soundsOf(kBuzzerMs);
        return "a\r";
      }
      if (looks == 2) {
        changed = 0;
        for (int y = 280; y < 400; ++y)
          for (int x = 0; x < 640; ++x) changed += before.pixel(x, y) != screen().image().pixel(x, y);
        buzzers = soundsOf(kBuzzerMs) - buzzers;
        return kEscKey;
      }
      return "";
    }, "_");
    run();
    standUp();
    EXPECT_EQ(looks, 2);
    EXPECT_FALSE(sawInRowZero("もういちど"));
    EXPECT_EQ(v.MISS_COUNT, 0);
    EXPECT_EQ(buzzers, 0);
    EXPECT_EQ(changed, 0);
  }
}

}  // namespace
}  // namespace sora::test
