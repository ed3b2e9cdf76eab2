// The timed-run frame: where its questions stand, how it ends by time, and the runs that go past
// question 80 or end before the limit.
#include <functional>
#include <memory>

#include "support/unit_harness.h"
#include "units/addsub/readers.h"
#include "units/addsub/timed_pairs.h"
#include "units/kit/timed_run.h"
#include "units/registry.h"

namespace sora::test {
namespace {

using units::kit::TimedEnd;
using units::kit::TimedGrid;
using units::kit::TimedRun;

struct PlaceCase {
  TimedGrid grid;
  int k;
  int column, row;
  bool startsScreen;
};

TEST(TimedGridPlaces, QuestionsFillBlocksOfTenAndStartANewScreenWhenTheBlocksAreFull) {
  const TimedGrid four{}, three{3, 10, 2}, twoWide{2, 15, 2};
  const PlaceCase cases[] = {
      {four, 1, 0, 2, true},    {four, 10, 0, 11, false}, {four, 11, 10, 2, false},
      {four, 40, 30, 11, false}, {four, 41, 0, 2, true},  {four, 80, 30, 11, false},
      {four, 81, 0, 2, true},   {four, 99, 10, 10, false},
      {three, 30, 20, 11, false}, {three, 31, 0, 2, true}, {three, 91, 0, 2, true},
      {twoWide, 11, 15, 2, false}, {twoWide, 21, 0, 2, true},
  };
  for (const PlaceCase& c : cases) {
    const TimedGrid::Place p = c.grid.place(c.k);
    EXPECT_EQ(p.column, c.column) << "question " << c.k;
    EXPECT_EQ(p.row, c.row) << "question " << c.k;
    EXPECT_EQ(p.startsScreen, c.startsScreen) << "question " << c.k;
  }
}

// The signs a timed question draws between its numbers, held to their pixels: the strokes each is
// made of, drawn by the canvas's own lines and boxes on a picture of the window's size.
struct DrawnSign {
  const char* name;
  std::function<void()> draw;                         // at (300, 200)
  std::function<void(platform::Surface&)> strokes;    // as its rules write it
};

TEST_F(UnitTest, TimedSignsAreThePixelsOfTheirStrokes) {
  const DrawnSign signs[] = {
      {"the plus: 12 right, 6 back, 6 up, 12 down", [] { units::addsub::drawPlusSign(300, 200); },
       [](platform::Surface& s) { s.polyline({{300, 200}, {312, 200}, {306, 200}, {306, 194}, {306, 206}}, 15); }},
      {"the minus: 12 right and 1 down", [] { units::addsub::drawMinusSign(300, 200, 12, 1); },
       [](platform::Surface& s) { s.box(300, 200, 312, 201, 15, platform::kSameAsEdge); }},
      {"the short minus: 6 right and 1 down", [] { units::addsub::drawMinusSign(300, 200, 6, 1); },
       [](platform::Surface& s) { s.box(300, 200, 306, 201, 15, platform::kSameAsEdge); }},
  };
  for (const DrawnSign& sign : signs) {
    SCOPED_TRACE(sign.name);
    platform::Canvas& s = w.screen();
    s.fill(0);
    sign.draw();
    const std::unique_ptr<platform::Picture> golden = s.newPicture(s.width(), s.height());
    sign.strokes(*golden);
    int differ = 0;
    for (int y = 0; y < s.height(); ++y)
      for (int x = 0; x < s.width(); ++x) differ += s.point(x, y) != golden->point(x, y);
    EXPECT_EQ(differ, 0);
  }
}

class TimedFrame : public UnitTest {
protected:
  TimedRun runWith(int right) {
    TimedRun run;
    run.begin();
    for (int i = 0; i < right; ++i) run.countRight();
    return run;
  }
};

TEST_F(TimedFrame, ANewBestIsKeptAndTheCountShownInItsColour) {
  v.BEST_RECORD = 15;
  w.screen().locate(30, 0);
  w.screen().print("大きい");  // a hint of the last try still stands
  const TimedRun run = runWith(20);
  EXPECT_TRUE(run.finish());
  EXPECT_EQ(v.BEST_RECORD, 20);
  EXPECT_EQ(v.NEXT_ACTION, "RF0S");
  EXPECT_EQ(v.TIME_LIMIT, 60);
  EXPECT_EQ(w.screen().textAt(26, 0, 14), "［時間です］  ");
  EXPECT_EQ(w.screen().textAt(28, 1, 3), " 20");
  EXPECT_EQ(w.screen().cellAt(29, 1).color, 3);
}

TEST_F(TimedFrame, WithoutANewBestTheBestStaysAndTheRequestFollowsTheRule) {
  struct Case {
    TimedEnd rule;
    const char* request;
  };
  for (const Case& c : {Case{TimedEnd::AlwaysSave, "RF0S"}, Case{TimedEnd::SaveOnNewBest, "esc"}}) {
    v.BEST_RECORD = 20;
    const TimedRun run = runWith(12);
    EXPECT_FALSE(run.finish(c.rule));
    EXPECT_EQ(v.BEST_RECORD, 20);
    EXPECT_EQ(v.NEXT_ACTION, c.request);
    EXPECT_EQ(w.screen().cellAt(29, 1).color, 7);
  }
  v.BEST_RECORD = 10;
  EXPECT_TRUE(runWith(15).finish(TimedEnd::SaveOnNewBest));
  EXPECT_EQ(v.NEXT_ACTION, "RF0S");
  EXPECT_EQ(v.BEST_RECORD, 15);
}

TEST_F(TimedFrame, TheRecordLineShowsTheBestCountAndTheRunningCount) {
  v.BEST_RECORD = 7;
  runWith(3).drawRecordLine();
  EXPECT_EQ(w.screen().textAt(4, 1, 30), "［あなたのきろくは  7 → 3  ］");
  EXPECT_EQ(w.screen().cellAt(5, 1).color, 6);
  EXPECT_EQ(w.screen().cellAt(29, 1).color, 7);
}

// A pupil fast enough to pass question 80 of KAGEN1's 99: question 81 starts a new screen at the
// first block, where the grid of questions 41 to 80 was.
TEST_F(TimedFrame, QuestionEightyOneContinuesOnANewScreen) {
  units::KAGEN1T();
  prepareRun("KAGEN1", 33);
  Pupil pupil;
  pupil.thinking = 0.1;
  bool checked = false;
  pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
    if (s.textAt(1, 0, 7) == "[33]81/") {
      checked = true;
      EXPECT_EQ(f.col, 6);
      EXPECT_EQ(f.row, 2);
      for (int row = 3; row <= 11; ++row) EXPECT_EQ(s.rowText(row), "") << "row " << row;
      EXPECT_EQ(s.textAt(10, 2, 30), std::string(30, ' '));
    }
    return readers::typedFor(readers::kagen1(s, f));
  };
  seat(pupil);
  run();
  EXPECT_TRUE(checked) << "the pupil reached question 81";
  EXPECT_GT(pupil.fieldsSeen, 81);
}

// The end by time is the same for everyone mode (pupil number 77).
TEST_F(TimedFrame, EveryoneModeEndsByTimeLikeAnyPupil) {
  units::GEN11T();
  prepareRun("GEN11", 33, 77);
  v.BEST_RECORD = 3;
  Pupil pupil = readers::readingPupil(readers::gen11, 3);
  seat(pupil);
  run();
  EXPECT_EQ(v.NEXT_ACTION, "RF0S");
  EXPECT_EQ(v.BEST_RECORD, pupil.fieldsSeen);
}

// All 65 questions answered before the limit: the run ends as the end of time ends it, its count kept
// as the new best, but without "［時間です］".
TEST_F(TimedFrame, ARunThatAnswersEveryQuestionInTimeKeepsItsCount) {
  units::KA11T();
  prepareRun("KA11", 33);
  Pupil pupil = readers::readingPupil(readers::ka11, 0.2);
  seat(pupil);
  run();
  EXPECT_EQ(pupil.fieldsSeen, 65);
  EXPECT_EQ(v.NEXT_ACTION, "RF0S");
  EXPECT_EQ(v.BEST_RECORD, 65);
  EXPECT_EQ(w.screen().textAt(26, 0, 14).find("時間です"), std::string::npos);
}

// KA12's timed run asks 10 + 10 among its pairs: a typed 25 is wrong there, as anywhere, although
// its marks would be held to 20.
TEST_F(TimedFrame, InKa12sTimedRunAValueAboveTwentyIsWrong) {
  bool asked = false;
  for (int start = 0; start < 20 && !asked; ++start) {
    w.host.setClock(9 * 3600 + 17 * start);
    units::KA12T();
    prepareRun("KA12", 33, 77);
    Pupil pupil;
    pupil.thinking = 0.1;
    int triesAtTwenty = 0;
    pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
      const int right = readers::ka12(s, f).value_or(99);
      if (right != 20) return std::to_string(right);
      asked = true;
      ++triesAtTwenty;
      return std::string("25");
    };
    seat(pupil);
    run();
    if (!asked) continue;
    EXPECT_EQ(triesAtTwenty, 3) << "25 is marked wrong and the question asked again";
    ASSERT_FALSE(pupil.messages.empty());
    EXPECT_NE(pupil.messages[0].find("答は 20"), std::string::npos) << pupil.messages[0];
  }
  EXPECT_TRUE(asked) << "10 + 10 came in one of the runs";
}

}  // namespace
}  // namespace sora::test
