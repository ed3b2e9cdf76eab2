#pragma once
// Pupils at the grade-4 and grade-5 fraction units (BUNSU41, BUNSU42, BUNSU51): the fraction pupil
// (fraction_pupil.h), who plans the keys of every entry of a question as it appears, booked for
// class 1 of the unit's grade; and what he reads off their pictures.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "fraction_pupil.h"

namespace sora::test::fractions {

// Runs of a colour along a pixel row from x0 to x1: the parts of a tape cut by lines of another
// colour.
inline int runsOf(const platform::Canvas& s, int y, int x0, int x1, int color) {
  int runs = 0;
  bool in = false;
  for (int x = x0; x <= x1; ++x) {
    const bool now = s.point(x, y) == color;
    if (now && !in) ++runs;
    in = now;
  }
  return runs;
}

// Pixels of a colour up a pixel column from y, until another colour.
inline int heightOf(const platform::Canvas& s, int x, int y, int color) {
  int n = 0;
  while (y - n >= 0 && s.point(x, y - n) == color) ++n;
  return n;
}

// The decimal a pupil writes for a/b, b 2, 5 or 10: "0.4".
inline std::string decimalOf(int a, int b) { return "0." + std::to_string(a * 10 / b); }

// A run of a grade-4 or grade-5 fraction unit, booked for class 1 of its grade.
class OneKeyFractionTest : public FractionUnitTest {
protected:
  explicit OneKeyFractionTest(int grade) : grade_(grade) { records::session().GRADE = std::to_string(grade); }

  // The record of a pupil of class 1 of the grade: pupil 12 of grade 4 at byte 1610, of grade 5 at
  // byte 2110.
  Bytes bookedFor(const std::string& code, int pupil = 12) { return record(code, (grade_ - 1) * 50 + pupil); }

  // Pupil 12, entering what `plan` says, passes exercise exercises[c - 1] of every caption c, each
  // of its `questionCount` questions, booked as a pass in a record file of its own.
  void passEveryCaption(const std::string& code, const std::array<int, 8>& exercises, int seedBase,
                        const std::function<std::vector<std::string>(const platform::Canvas&)>& plan,
                        const std::function<int(int)>& questionCount) {
    for (int caption = 1; caption <= 8; ++caption) {
      SCOPED_TRACE(testing::Message() << code << " caption " << caption);
      const int exercise = exercises[size_t(caption - 1)], pupil = 12;
      seed(seedBase + caption);
      FractionPupil p;
      p.plan = plan;
      seatFractionPupil(w, p);
      prepareRun(code, exercise, pupil);
      run();
      EXPECT_EQ(v.RESULT, "合");
      EXPECT_EQ(v.NEXT_ACTION, "");
      EXPECT_EQ(p.questions, questionCount(exercise));
      EXPECT_EQ(p.next, p.entries.size()) << "every entry of the last question taken";
      EXPECT_EQ(v.MISS_COUNT, 0);
      EXPECT_EQ(soundsOf(kBuzzerMs), 0);
      const int seconds = book();
      EXPECT_EQ(bookedFor(code, pupil), passRecord(exercise, seconds));
      removeRecordFile(code);
    }
  }

  int grade_;
};

}  // namespace sora::test::fractions
