// What the two length units' drill does alike: a conversion's second step, which asks the rest of a
// length after its larger unit was typed, read by a pupil at the field and in the pixels of its line.
#include <string>

#include "measurement_pupil.h"
#include "units/measurement/Nagasa21.h"
#include "units/measurement/Nagasa22.h"

namespace sora::test {
namespace {

class LengthDrill : public MeasurementTest {};

// The second step asks what its field wants: the line reads "127mmは なんcmなんmm?" up to the
// larger unit typed, with a blank cell before it, and nothing of the first step's "なんセンチ?" shows
// under the new question. Asked "127 mm は なんミリ?", the line wanted 127, not the 7 mm left.
TEST_F(LengthDrill, AConversionsSecondStepAsksForTheLengthInBothUnits) {
  struct Case {
    const char* code;
    int exercise;
    int per;             // of the smaller unit in the larger
    const char* larger;
    const char* smaller;
    int typedAt;         // the column of the first step's answer
  };
  for (const Case& c : {Case{"NAGASA21", 18, 10, "cm", "mm", 26}, Case{"NAGASA21", 20, 10, "cm", "mm", 26},
                        Case{"NAGASA22", 6, 10, "cm", "mm", 26}, Case{"NAGASA22", 8, 10, "cm", "mm", 26},
                        Case{"NAGASA22", 14, 100, "m", "cm", 28}, Case{"NAGASA22", 15, 100, "m", "cm", 28},
                        Case{"NAGASA22", 16, 100, "m", "cm", 28}}) {
    SCOPED_TRACE(std::string(c.code) + " exercise " + std::to_string(c.exercise));
    seed(c.exercise);
    int length = 0, asked = 0;
    typed = [&](Field f) -> std::optional<std::string> {
      if (f.col == c.typedAt) {
        length = numbersIn(text(3, 2, 6)).at(0);
        return std::to_string(length / c.per);
      }
      ++asked;
      const std::string line = " " + rt::padLeft(std::to_string(length), 3) + c.smaller + "は なん" + c.larger +
                               "なん" + c.smaller + "?";
      EXPECT_EQ(text(3, 2, c.typedAt - 3), rt::pad(line, c.typedAt - 3));
      EXPECT_EQ(numberAt(screen(), c.typedAt, 2, 3), length / c.per) << "the larger unit typed";
      EXPECT_TRUE(cellsShowOnlyTheirText(screen(), 3, 2, c.typedAt - 3)) << "the first question shows under it";
      w.keepScreen(std::string("length-second-step-") + c.code);
      return std::to_string(length % c.per);
    };
    runByPupil(c.code, c.exercise);
    EXPECT_EQ(v.RESULT, "合");
    const std::string code = c.code;
    EXPECT_EQ(asked, code == "NAGASA21" ? units::nagasa21::questionCount(c.exercise)
                                        : units::nagasa22::questionCount(c.exercise));
  }
}

}  // namespace
}  // namespace sora::test
