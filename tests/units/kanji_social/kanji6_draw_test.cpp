// KANJI6's draw of a candidate block for its stroke-count and typed-answer exercises: a random order
// of the five candidates is made before the block is read, the run's level picks its element of
// ORDER_B, and the run then asks only that block's records, each once.
#include <set>

#include "units/kanji_social/kanji_pupil.h"

namespace sora::test::kanji {
namespace {

using units::kanji6::candidateBlock;
using units::kanji6::kCandidates;

class Kanji6Draw : public UnitTest {
protected:
  // The unit's own member row, watched: the block its draw chose and ORDER_B right after the draw.
  Kanji6Draw() : watched_(units::kanji6::member()) {
    watched_.blockOf = [this](const units::kit::Exercise& e) {
      drawnBlock = units::kanji6::member().blockOf(e);
      for (int i = 1; i <= kCandidates; ++i) orderB[size_t(i)] = v.ORDER_B[size_t(i)];
      return drawnBlock;
    };
  }

  // A run of exercise n, from random start `s`, by the pupil who reads the screen.
  void runExercise(int n, int s) {
    seed(s);
    exercise_ = n;
    units::KANJI6T();
    prepareRun("KANJI6", n);
    kp = KanjiPupil();
    kp.block = blockOf(kKanji6, n);
    headers.clear();
    pupil.answer = [this](const platform::Canvas& c, Field f) { return kp.atField(c, f); };
    seat(pupil);
    w.host.setDialogResponder(
        [this](const platform::fake::FakeHost::DialogCall& c) { return kp.atDialog(c); });
    w.host.onPresent = [this](const platform::Canvas& c) {
      const std::string header = rt::rtrim(c.textAt(1, 0, 9));
      if (headers.empty() || headers.back() != header) headers.push_back(header);
    };
    shell::noteRunStart();
    units::kanji::runQuiz(watched_);
  }
  // The candidate the run drew.
  int drawn(int n) const {
    for (int k = 1; k <= kCandidates; ++k)
      if (candidateBlock(n, k) == drawnBlock) return k;
    return 0;
  }
  std::vector<std::string> blockQuestions() const {
    std::vector<std::string> out;
    for (const Record& r : readBlockOf(kKanji6, exercise_, drawnBlock).records) out.push_back(r.field[0]);
    return out;
  }

  units::kanji::Member watched_;
  int exercise_ = 0;
  int drawnBlock = 0;
  std::array<int, kCandidates + 1> orderB{};
  KanjiPupil kp;
  Pupil pupil;
  std::vector<std::string> headers;
};

// The level alone picks the element of ORDER_B: exercises 21, 25 and 29 take ORDER_B(1), 24, 28 and
// 32 take ORDER_B(4).
TEST_F(Kanji6Draw, TheLevelPicksItsElementOfTheOrder) {
  for (int n = kFirstDrawnExercise; n <= 32; ++n) {
    runExercise(n, 40 + n);
    const int level = units::kit::exerciseOf(n).level;
    EXPECT_EQ(drawnBlock, candidateBlock(n, orderB[size_t(level)])) << "exercise " << n;
    EXPECT_EQ(v.RESULT, "合") << "exercise " << n;
  }
  // Exercises of captions 1 to 5 draw nothing.
  for (const int n : {1, 8, 17, 20}) {
    const units::kit::Exercise e = units::kit::exerciseOf(n);
    EXPECT_EQ(units::kanji6::member().blockOf(e), n);
  }
}

struct DrawCase {
  const char* name;
  int exercise;
  int candidate;       // ORDER_B(level) after the draw
  const char* first;   // the first record of that block
  int questions;
  const char* header;  // at the first question
};
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class Kanji6Drawn : public Kanji6Draw, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(Kanji6Drawn, AsksTheDrawnBlock) {
  const DrawCase& c = GetParam();
  int s = 0;
  for (; s < 200; ++s) {
    runExercise(c.exercise, 1000 + s);
    if (drawn(c.exercise) == c.candidate) break;
  }
  ASSERT_LT(s, 200) << "candidate " << c.candidate << " never drawn";
  const int level = units::kit::exerciseOf(c.exercise).level;
  EXPECT_EQ(orderB[size_t(level)], c.candidate);
  EXPECT_EQ(blockQuestions().front(), c.first);
  EXPECT_EQ(int(kp.asked.size()), c.questions);
  ASSERT_FALSE(headers.empty());
  EXPECT_EQ(std::count(headers.begin(), headers.end(), c.header), 1) << headers.front();
  const std::vector<std::string> own = blockQuestions();
  for (const std::string& q : kp.asked)
    EXPECT_NE(std::find(own.begin(), own.end(), q), own.end()) << q;
  EXPECT_EQ(v.RESULT, "合");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Kanji6Drawn,
    ::testing::Values(DrawCase{"Exercise21Candidate5", 21, 5, "営", 3, "[21]1/3"},
                      DrawCase{"Exercise23Candidate4", 23, 4, "卵", 5, "[23]1/5"},
                      DrawCase{"Exercise24Candidate3OfNine", 24, 3, "延", 6, "[24]1/6"},
                      DrawCase{"Exercise25Candidate3", 25, 3, "半信半疑", 3, "[25]1/3"},
                      DrawCase{"Exercise25Candidate4", 25, 4, "骨折", 3, "[25]1/3"},
                      DrawCase{"Exercise32Candidate4OfNine", 32, 4, "段階", 6, "[32]1/6"}),
    [](const auto& info) { return std::string(info.param.name); });

// Over many runs every candidate of every exercise is drawn, and each run asks records of its own
// block only, each once.
TEST_F(Kanji6Draw, EveryCandidateIsDrawnAndARunKeepsToItsBlock) {
  for (int n = kFirstDrawnExercise; n <= 32; ++n) {
    std::set<int> seen;
    for (int s = 0; s < 60 && int(seen.size()) < kCandidates; ++s) {
      runExercise(n, 2000 + 100 * n + s);
      const int k = drawn(n);
      ASSERT_GE(k, 1) << "exercise " << n;
      seen.insert(k);
      const std::vector<std::string> own = blockQuestions();
      const std::set<std::string> distinct(kp.asked.begin(), kp.asked.end());
      EXPECT_EQ(distinct.size(), kp.asked.size()) << "exercise " << n << " candidate " << k;
      for (const std::string& q : kp.asked)
        EXPECT_NE(std::find(own.begin(), own.end(), q), own.end()) << "exercise " << n << " " << q;
      EXPECT_EQ(v.RESULT, "合");
    }
    EXPECT_EQ(int(seen.size()), kCandidates) << "exercise " << n;
  }
}

}  // namespace
}  // namespace sora::test::kanji
