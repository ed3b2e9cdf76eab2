// The screens of the first-grade addition and subtraction units as a pupil sees them: the first
// question, a wrong try and its marks, a right answer, the race and the timed run on their way, and
// the end. The pupil misses the first try of the first question and answers every other try right.
#include "scenes.h"
#include "support/unit_harness.h"
#include "units/addsub/readers.h"
#include "units/registry.h"

namespace sora::test {
namespace {

// Plays chosen exercises of five units with a scripted pupil and saves up to five pictures of each
// run. A row of kScenes becomes one test case, which prepares the exercise, gives the pupil its
// callbacks, seats it and then starts the run. The run calls back as fields appear, answers are
// due or it waits, and the count fieldsSeen decides which answer is given and when the picture of
// the right one is taken.
struct Scene {
  const char* code;
  void (*title)();
  void (*run)();
  readers::Read read;
  int exercise;
};
// Printed in test names and messages.
inline void PrintTo(const Scene& c, std::ostream* os) {
  *os << c.code << " exercise " << c.exercise;
}

// Code and exercise together name the test case and its pictures, so a pair may stand here once;
// GoogleTest rejects duplicate test names.
const Scene kScenes[] = {
    {"KA11", units::KA11T, units::KA11M, readers::ka11, 1},
    {"KA11", units::KA11T, units::KA11M, readers::ka11, 5},
    {"KA11", units::KA11T, units::KA11M, readers::ka11, 21},
    {"KA11", units::KA11T, units::KA11M, readers::ka11, 29},
    {"KA11", units::KA11T, units::KA11M, readers::ka11, 33},
    {"GEN11", units::GEN11T, units::GEN11M, readers::gen11, 1},
    {"GEN11", units::GEN11T, units::GEN11M, readers::gen11, 6},
    {"GEN11", units::GEN11T, units::GEN11M, readers::gen11, 10},
    {"GEN11", units::GEN11T, units::GEN11M, readers::gen11, 14},
    {"GEN11", units::GEN11T, units::GEN11M, readers::gen11, 21},
    {"GEN11", units::GEN11T, units::GEN11M, readers::gen11, 26},
    {"GEN11", units::GEN11T, units::GEN11M, readers::gen11, 33},
    {"KAGEN1", units::KAGEN1T, units::KAGEN1M, readers::kagen1, 1},
    {"KAGEN1", units::KAGEN1T, units::KAGEN1M, readers::kagen1, 10},
    {"KAGEN1", units::KAGEN1T, units::KAGEN1M, readers::kagen1, 22},
    {"KAGEN1", units::KAGEN1T, units::KAGEN1M, readers::kagen1, 17},
    {"KAGEN1", units::KAGEN1T, units::KAGEN1M, readers::kagen1, 29},
    {"KAGEN1", units::KAGEN1T, units::KAGEN1M, readers::kagen1, 33},
    {"KA12", units::KA12T, units::KA12M, readers::ka12, 1},
    {"KA12", units::KA12T, units::KA12M, readers::ka12, 5},
    {"KA12", units::KA12T, units::KA12M, readers::ka12, 9},
    {"KA12", units::KA12T, units::KA12M, readers::ka12, 13},
    {"KA12", units::KA12T, units::KA12M, readers::ka12, 17},
    {"KA12", units::KA12T, units::KA12M, readers::ka12, 25},
    {"KA12", units::KA12T, units::KA12M, readers::ka12, 33},
    {"GEN12", units::GEN12T, units::GEN12M, readers::gen12, 1},
    {"GEN12", units::GEN12T, units::GEN12M, readers::gen12, 5},
    {"GEN12", units::GEN12T, units::GEN12M, readers::gen12, 9},
    {"GEN12", units::GEN12T, units::GEN12M, readers::gen12, 13},
    {"GEN12", units::GEN12T, units::GEN12M, readers::gen12, 17},
    {"GEN12", units::GEN12T, units::GEN12M, readers::gen12, 21},
    {"GEN12", units::GEN12T, units::GEN12M, readers::gen12, 25},
    {"GEN12", units::GEN12T, units::GEN12M, readers::gen12, 33},
};

class AddSubScreens : public UnitTest, public ::testing::WithParamInterface<Scene> {};

TEST_P(AddSubScreens, AsThePupilSeesThem) {
  const Scene& scene = GetParam();
  const std::string name =
      std::string("addsub-") + scene.code + "-" + std::to_string(scene.exercise) + "-";
  scene.title();
  prepareRun(scene.code, scene.exercise, 77);
  v.BEST_RECORD = 12;
  // In this table 25, 26, 29 and 33 count as long and get the fourth picture, at the 14th field.
  const bool longRun = scene.exercise >= 25;
  Pupil pupil;
  pupil.thinking = scene.exercise == 33 ? 1.5 : 0;
  bool rightShot = false;
  pupil.onField = [&](int k) {
    if (k == 1) screens::savePicture(screen(), name + "1-first");
    if (k == 2) screens::savePicture(screen(), name + "2-wrong");
    if (longRun && k == 14) screens::savePicture(screen(), name + "4-on-the-way");
  };
  pupil.onWait = [&] {
    // The second field takes the first right answer; rightShot keeps later waits from overwriting
    // that picture with a later moment.
    if (pupil.fieldsSeen >= 2 && !rightShot) {
      rightShot = true;
      screens::savePicture(screen(), name + "3-right");
    }
  };
  pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
    // A question the reader cannot make out counts as 99, so the pupil still answers and the
    // checks after the run judge the outcome.
    const int right = scene.read(s, f).value_or(99);
    // The first field gets one too many, such as 8 where 7 is right; the next fields get the value
    // read.
    return std::to_string(pupil.fieldsSeen == 1 ? right + 1 : right);
  };
  // The callbacks hold pupil and rightShot by reference, so both have to live until run() returns.
  seat(pupil);
  run();
  screens::savePicture(screen(), name + "5-end");
  EXPECT_GE(pupil.fieldsSeen, 3);
  if (scene.exercise == 33)
    EXPECT_EQ(v.NEXT_ACTION, "RF0S");
  else
    EXPECT_EQ(v.RESULT, "合");
}

INSTANTIATE_TEST_SUITE_P(Units, AddSubScreens, ::testing::ValuesIn(kScenes), [](const auto& info) {
  // GoogleTest allows letters, digits and underscores here, hence KA11_1 and not the hyphens of
  // the picture names.
  return std::string(info.param.code) + "_" + std::to_string(info.param.exercise);
});

}  // namespace
}  // namespace sora::test
