// SYOSU41 (decimals (1)): a pupil who reads the cups, the marker, the bars and the texts passes
// every exercise; a wrong one fails every caption; the booking, Esc and the time limit; the question
// values over many seeds; the clicks of a count-out and a pour; the key answers held at their ends.
#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <memory>
#include <set>
#include <sstream>

#include "support/answer_pupil.h"
#include "units/decimals/Syosu41.h"
#include "units/decimals/decimals_pupil.h"
#include "units/decimals/tenths_frame.h"

namespace sora::test {
namespace {

using units::decimals::tenthsQuestionCount;

constexpr int kWater = 3;  // the water and the bars, drawing colour 3

int tenthsOf(const rt::ExactDecimal& d) { return int(*(d * rt::ExactDecimal(10)).wholeValue()); }

// The small cups at (40 + 100 j, 220): ten tenths in each full one, then the tenths that stand in
// the next, 12 pixels each up from its bottom (whose thick line hides the lowest row of water).
int cupsOf(const platform::Canvas& s) {
  int v = 0, x = 80;
  for (; s.point(x, 225) == kWater; x += 100) v += 10;
  return v + (runUp(s, x, 338, kWater) + 6) / 12;
}

// The tenths of a bar laid from x = 16 along the line, 12 pixels each (a bar shortened with the keys
// lacks its last pixel).
int barOf(const platform::Canvas& s) { return (runRight(s, 16, 300, kWater) + 6) / 12; }

// The tenths the marker under the line points at.
int markerOf(const platform::Canvas& s) { return (middleOfDrawn(s, 300, 0, 639) - 16) / 12; }

// The tenths the pointer beside the big cup points at: its tip in colour 11 on x = 456.
int pointerOf(const platform::Canvas& s) {
  for (int y = 0; y < 480; ++y)
    if (s.point(456, y) == 11) return (387 - y) / 11;
  return -1;
}

// The decimal of the question text, in tenths.
int askedAt(const platform::Canvas& s, int col) { return tenthsOf(decimalAt(s, col, 2, 6)); }

// "2.6dlは 2dlと": the tenths beyond the whole decilitres.
std::string beyondWhole(const platform::Canvas& s, int col) {
  const auto d = exactDecimalsIn(s.textAt(col, 2, 14));
  return (d.at(0) - d.at(1)).text();
}

Reading readingOf(int caption) {
  const auto blank = std::make_shared<int>(0);  // caption 7: the member he filled in
  switch (caption) {
    case 1:
      return {[](const platform::Canvas& s, Field f) {
                return f.col == 15 ? tenthsText(cupsOf(s)) : beyondWhole(s, 4);
              },
              {}};
    case 2:
      return {[](const platform::Canvas& s, Field) { return std::to_string(askedAt(s, 4)); },
              [](const platform::Canvas& s) { return moves(pointerOf(s), askedAt(s, 17), kUp, kDown); }};
    case 3:
      return {[](const platform::Canvas& s, Field f) {
                return f.col == 16 ? tenthsText(runRight(s, 16, 300, kWater) / 12) : beyondWhole(s, 5);
              },
              {}};
    case 4:
      return {[](const platform::Canvas& s, Field) { return std::to_string(askedAt(s, 4)); },
              [](const platform::Canvas& s) { return moves(barOf(s), askedAt(s, 17), kRight, kLeft); }};
    case 5:
      return {[](const platform::Canvas& s, Field f) {
                return f.col == 16 ? tenthsText(markerOf(s)) : std::to_string(markerOf(s));
              },
              {}};
    case 6:
      return {[](const platform::Canvas& s, Field) { return std::to_string(askedAt(s, 4)); },
              [](const platform::Canvas& s) { return moves(markerOf(s), askedAt(s, 18), kRight, kLeft); }};
    case 7:
      // The members stand at columns 4 + 6i of row 5; the field stands in the blank one.
      return {[blank](const platform::Canvas& s, Field f) {
                if (f.row == 5) *blank = (f.col - 4) / 6;
                std::vector<int> members;
                for (int i = 0; i <= 5; ++i) members.push_back(tenthsOf(decimalAt(s, 4 + 6 * i, 5, 3)));
                // Two members on the same side of the blank give the step.
                const int b = *blank, side = b <= 3 ? 1 : -1;
                const int value = 2 * members[size_t(b + side)] - members[size_t(b + 2 * side)];
                return f.row == 5 ? tenthsText(value) : std::to_string(value);
              },
              {}};
    default:
      return {[](const platform::Canvas& s, Field f) {
                const auto five = exactDecimalsIn(s.textAt(6, 2, 32));
                return (f.row == 4 ? *std::max_element(five.begin(), five.end())
                                   : *std::min_element(five.begin(), five.end()))
                    .text();
              },
              {}};
  }
}

class Syosu41Test : public DecimalUnitTest {
protected:
  void runCaption(int exercise, Answers answers = Answers::Right, int pupil = 12) {
    runExercise("SYOSU41", exercise, readingOf((exercise - 1) / 4 + 1), answers, pupil);
  }
};

// The unit gives its own give-up: " まちがい" in captions 2 and 4, at either step, the key answer's
// setting or the typed count taken away; "答は" and the answer in every other caption (the marker of
// caption 6 too), whatever hint mode the unit before left, which it neither sets nor reads.
TEST_F(Syosu41Test, CaptionsTwoAndFourGiveUpWithMachigaiTheOthersWithTheAnswer) {
  std::vector<GiveUpCase> cases;
  for (int caption = 1; caption <= 8; ++caption)
    for (const int answer : {1, 2})
      cases.push_back({exerciseOf(caption, answer + caption % 3), answer, double(answer == 2),
                       caption == 2 || caption == 4 ? GiveUpShows::Mistake : GiveUpShows::Answer});
  expectGiveUps(w, cases, [this](int exercise) {
    prepareRun("SYOSU41", exercise);
    run();
  });
}

// A typed decimal is right when its tenths, a hundredth of a tenth added, are the answer's: in the
// field of four of caption 1, 0.09 above the answer is right, 0.01 below it and a whole tenth either
// side are not.
TEST_F(Syosu41Test, ATypedDecimalIsJudgedByItsTenths) {
  const std::vector<NearTry> tries = {{"0.09", true}, {"-0.01", false}, {"0.1", false}, {"-0.1", false}};
  expectJudgedByPlaces(w, {{exerciseOf(1, 1), 1, tries}, {exerciseOf(1, 3), 1, tries}}, [this](int exercise) {
    prepareRun("SYOSU41", exercise);
    run();
  });
}

TEST_F(Syosu41Test, APupilWhoReadsTheScreenPassesEveryExercise) {
  for (int exercise = 1; exercise <= 32; ++exercise) {
    seed(exercise * 11);
    const int buzzers = soundsOf(kBuzzerMs);
    runCaption(exercise);
    EXPECT_EQ(v.RESULT, "合") << "exercise " << exercise;
    EXPECT_EQ(v.NEXT_ACTION, "") << "exercise " << exercise;
    EXPECT_EQ(tries, 2 * tenthsQuestionCount(exercise)) << "exercise " << exercise;
    EXPECT_EQ(soundsOf(kBuzzerMs), buzzers) << "exercise " << exercise;
  }
}

// Wrong every time: "大きい" for a typed 9.9 (or "小さい" for a key answer at 0) at each miss, the
// answer at the third, and the failed run booked.
TEST_F(Syosu41Test, AWrongPupilFailsEveryCaptionAndSeesTheAnswer) {
  for (int caption = 1; caption <= 8; ++caption) {
    SCOPED_TRACE(caption);
    seed(caption);
    v.HINT_MODE = 1;  // left by an earlier unit: the unit's own hints and give-up do not heed it
    runCaption((caption - 1) * 4 + 1, Answers::Wrong);
    EXPECT_EQ(v.HINT_MODE, 1);
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(v.NEXT_ACTION, "");
    EXPECT_EQ(tries, 3);
    const bool keys = caption == 2 || caption == 4 || caption == 6;
    // The third hint gives way to the answer at once.
    EXPECT_EQ(hints, std::vector<std::string>(2, keys ? "小さい" : "大きい"));
    ASSERT_EQ(giveUpsShown().size(), 1u);
    if (caption == 2 || caption == 4)
      EXPECT_NE(giveUpsShown()[0].find(" まちがい"), std::string::npos) << giveUpsShown()[0];
    else
      EXPECT_NE(giveUpsShown()[0].find("答は"), std::string::npos) << giveUpsShown()[0];
    EXPECT_EQ(headerQuestion(screen()), 1);
  }
  const int seconds = book();
  EXPECT_EQ(record("SYOSU41"), failRecord(seconds));
}

// Exercise 17 passed by pupil 12 of class 1, grade 1: his record at offset 110 of SYOSU41.RF.
TEST_F(Syosu41Test, APassIsBookedInThePupilsRecord) {
  seed(17);
  runCaption(17);
  ASSERT_EQ(v.RESULT, "合");
  const int seconds = book();
  const Bytes expected = {0x00, 0x00, 0x80, 0x00, uint8_t(seconds >> 8), uint8_t(seconds), 0x03, 0xE8, 0x00, 0x00};
  EXPECT_EQ(record("SYOSU41"), expected);
}

// The first hint is in colour 3, the later ones in 2; the misses of both steps count together, so a
// question whose first step took two misses is given up at the first miss of the second. The count
// asked there is shown at the give-up, whole when it has two digits.
TEST_F(Syosu41Test, MissesOfBothStepsCountTogether) {
  seed(21);
  const Reading right = readingOf(5);
  int fields = 0;
  std::vector<int> hintColors;
  Reading reading{[&](const platform::Canvas& s, Field f) {
                    ++fields;
                    if (fields == 2 || fields == 3) hintColors.push_back(s.cellAt(30, 0).color);
                    return fields == 3 ? right.typed(s, f) : std::string("9");
                  },
                  {}};
  runExercise("SYOSU41", 17, reading);
  EXPECT_EQ(fields, 4);
  EXPECT_EQ(hintColors, (std::vector<int>{3, 2}));
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(hints.size(), 2u);
  ASSERT_EQ(giveUpsShown().size(), 1u);
  const int count = markerOf(screen());
  const std::string shown = count >= 10 ? std::to_string(count) : std::to_string(count) + ".0";
  EXPECT_NE(giveUpsShown()[0].find("答は" + shown), std::string::npos) << giveUpsShown()[0];
}

// Each try marks its value on the line, the third in purple as a third try is typed: beside the
// red "答は" of the give-up no red mark stands that would read as the answer.
TEST_F(Syosu41Test, TheThirdTrysMarkIsNotTheRedOfTheAnswer) {
  seed(4);
  int redMarks = -1, thirdMarks = -1;
  watching = [&](const platform::Canvas& s) {
    if (redMarks >= 0 || s.rowText(0).find("答は") == std::string::npos) return;
    redMarks = thirdMarks = 0;
    for (int y = 99; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        const int c = s.point(x, y);
        redMarks += c == 4 || c == 5 ? 1 : 0;
        thirdMarks += c == 6 ? 1 : 0;
      }
  };
  const Reading right = readingOf(5);
  runExercise("SYOSU41", 17, {[&](const platform::Canvas& s, Field f) {
                                return right.typed(s, f) == "2.2" ? std::string("3.3") : std::string("2.2");
                              },
                              {}});
  watching = nullptr;
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(redMarks, 0);
  EXPECT_GT(thirdMarks, 0);
}

// The give-up names the answer a pupil reads off the screen at the field he missed: a count of ten
// tenths or more whole ("48"), any other with one place ("8.0", "2.3", "0.6"). The captions of
// typed answers, their first or second field, over seeds enough to meet each of the three.
TEST_F(Syosu41Test, TheGiveUpNamesTheAnswerReadOffTheScreen) {
  std::set<std::string> kinds;
  for (const int caption : {1, 3, 5, 7, 8})
    for (int k = 1; k <= 6; ++k) {
      SCOPED_TRACE("caption " + std::to_string(caption) + ", seed " + std::to_string(k));
      seed(10 * k + caption);
      const Reading right = readingOf(caption);
      // Half the runs miss the first field, half the second (a count, in some captions).
      std::string asked;
      int fields = 0;
      const Reading wrong{[&](const platform::Canvas& s, Field f) {
                            const std::string r = right.typed(s, f);
                            if (++fields < 1 + k % 2 && asked.empty()) return r;
                            if (asked.empty()) asked = r;
                            return std::string(asked == "9" ? "8" : "9");
                          },
                          {}};
      runExercise("SYOSU41", exerciseOf(caption, 1 + k % 4), wrong);
      ASSERT_EQ(giveUpsShown().size(), 1u);
      const std::optional<double> value = rt::typedValue(asked);
      ASSERT_TRUE(value) << asked;
      const bool whole = *value == std::floor(*value);
      std::ostringstream named;
      named << std::fixed << std::setprecision(whole && *value >= 10 ? 0 : 1) << *value;
      EXPECT_NE(giveUpsShown()[0].find("答は" + named.str()), std::string::npos)
          << giveUpsShown()[0] << " for " << asked;
      kinds.insert(whole && *value >= 10 ? "count" : whole ? "whole" : "decimal");
    }
  EXPECT_EQ(kinds, (std::set<std::string>{"count", "whole", "decimal"}));
}

class Syosu41Esc : public Syosu41Test, public ::testing::WithParamInterface<int> {};

TEST_P(Syosu41Esc, BreaksTheRunOff) {
  seed(3);
  prepareRun("SYOSU41", GetParam());
  w.host.setResponder([this](platform::fake::FakeHost& host) {
    if (findCursor(screen()) || screen().rowText(2).find("キーで") != std::string::npos)
      host.type(kRight + kEscKey);
  });
  run();
  standUp();
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(v.ANSWER, kEscKey);
  EXPECT_EQ(v.RESULT, "合");
  const int seconds = book();
  EXPECT_EQ(record("SYOSU41"), failRecord(seconds));
}

// At a field, and at the marker's keys.
INSTANTIATE_TEST_SUITE_P(AtAFieldOrAKeyAnswer, Syosu41Esc, ::testing::Values(1, 21));

// Caption 8 shows the five bars before the first answer in question 1 only; from question 2 on
// they come after the second answer.
TEST_F(Syosu41Test, TheBarsOfCaption8HelpOnlyTheFirstQuestion) {
  seed(4);
  std::vector<bool> barsAtFirstStep;
  const Reading right = readingOf(8);
  Reading reading{[&](const platform::Canvas& s, Field f) {
                    if (f.row == 4) barsAtFirstStep.push_back(s.point(20, 310) == 10);
                    return right.typed(s, f);
                  },
                  {}};
  runExercise("SYOSU41", 30, reading);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(barsAtFirstStep, (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(screen().point(20, 310), 10);
}

// --- The clicks of the animations: the click file opened for each, one play of its stretch a
// click, and closed after the last.

int playsOf(const World& w, int from, int to) {
  int n = 0;
  for (const auto& s : w.host.sounds) n += s.fromMs == from && s.toMs == to ? 1 : 0;
  return n;
}

TEST_F(Syosu41Test, ACountOutClicksOnceATenth) {
  seed(31);
  std::vector<int> asked;
  const Reading right = readingOf(5);
  Reading reading{[&](const platform::Canvas& s, Field f) {
                    if (f.col == 16) asked.push_back(markerOf(s));
                    return right.typed(s, f);
                  },
                  {}};
  runExercise("SYOSU41", 17, reading);
  ASSERT_EQ(asked.size(), 4u);
  int tenths = 0;
  for (int a : asked) tenths += a;
  EXPECT_EQ(playsOf(w, 6, 8), tenths);
  // The last count-out's boxes under the line, a tenth each.
  EXPECT_EQ(screen().point(16 + 12 * asked.back() - 6, 230), 10);
  EXPECT_NE(screen().point(16 + 12 * asked.back() + 6, 230), 10);
  EXPECT_EQ(w.pf().mci("open c:\\QX\\box\\pi.wav alias wave0"), 0) << "the click was closed";
}

// Caption 2: the small cups clink full, the last one fills, then every tenth pours into the big cup
// with a click of its own.
TEST_F(Syosu41Test, APourClicksOnceATenth) {
  seed(5);
  std::vector<int> asked;
  const Reading right = readingOf(2);
  Reading reading{[&](const platform::Canvas& s, Field f) { return right.typed(s, f); },
                  [&](const platform::Canvas& s) {
                    asked.push_back(askedAt(s, 17));
                    return right.keys(s);
                  }};
  runExercise("SYOSU41", 5, reading, Answers::Right, 77);
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_EQ(asked[0], 24);  // everyone's first question
  int tenths = 0, fullCups = 0, partCups = 0;
  for (int a : asked) {
    tenths += a;
    fullCups += a / 10;
    partCups += a % 10 ? 1 : 0;
  }
  EXPECT_EQ(playsOf(w, 7, 8), tenths);
  EXPECT_EQ(playsOf(w, 6, 9), fullCups);
  EXPECT_EQ(playsOf(w, 6, 8), partCups);
  EXPECT_EQ(w.pf().mci("open c:\\QX\\box\\pi.wav alias wave0"), 0) << "the click was closed";
  // The big cup holds what was poured, the level line of the typed count across it.
  EXPECT_EQ((runUp(screen(), 520, 384, kWater) + 5) / 11, asked.back());
}

// --- The key answers.

TEST(Syosu41Keys, AKeyAnswerStaysWithinItsEnds) {
  using units::decimals::kAlongTheLine;
  using units::decimals::kUpTheCup;
  using units::kit::slide;
  using units::kit::KeyAct;
  struct Case {
    const units::kit::Slider* slider;
    int from;
    std::string key;
    int to;
    KeyAct act;
  };
  const Case cases[] = {
      {&kAlongTheLine, 0, kRight, 1, KeyAct::Changed},  {&kAlongTheLine, 50, kRight, 50, KeyAct::Changed},
      {&kAlongTheLine, 0, kLeft, 0, KeyAct::Changed},   {&kAlongTheLine, 7, kUp, 7, KeyAct::HandedIn},
      {&kAlongTheLine, 7, kEnter, 7, KeyAct::HandedIn}, {&kAlongTheLine, 7, kEscKey, 7, KeyAct::BrokenOff},
      {&kUpTheCup, 29, kUp, 30, KeyAct::Changed},       {&kUpTheCup, 30, kUp, 30, KeyAct::Changed},
      {&kUpTheCup, 0, kDown, 0, KeyAct::Changed},       {&kUpTheCup, 5, kRight, 5, KeyAct::HandedIn},
      {&kUpTheCup, 5, "+", 5, KeyAct::HandedIn},
  };
  for (const Case& c : cases) {
    const auto next = slide(*c.slider, c.from, c.key);
    EXPECT_EQ(next.state, c.to) << c.from << " " << int(c.key[0]);
    EXPECT_EQ(next.act, c.act) << c.from << " " << int(c.key[0]);
  }
}

// On the screen: the bar stops at 5.0 and the pointer at 3.0, and Enter at once answers 0; given up,
// the bar goes (mended: the wrong bar stood on).
TEST_F(Syosu41Test, TheBarAndThePointerStopAtTheirEnds) {
  seed(6);
  std::vector<int> seen;
  Reading bar{{}, [&](const platform::Canvas& s) {
                seen.push_back(barOf(s));
                return seen.size() == 1 ? kLeft + repeated(kRight, 55) : std::string();
              }};
  runExercise("SYOSU41", 13, bar);
  EXPECT_EQ(seen, (std::vector<int>{0, 50, 50}));
  EXPECT_EQ(runRight(screen(), 16, 300, kWater), 0) << "given up, the bar goes";
  EXPECT_EQ(hints, (std::vector<std::string>{"大きい", "大きい"}));

  seen.clear();
  seed(7);
  Reading pointer{{}, [&](const platform::Canvas& s) {
                    seen.push_back(pointerOf(s));
                    return seen.size() == 1 ? kDown + repeated(kUp, 40) : std::string();
                  }};
  runExercise("SYOSU41", 5, pointer);
  EXPECT_EQ(seen, (std::vector<int>{0, 30, 30}));
  EXPECT_EQ(hints, (std::vector<std::string>{"大きい", "大きい"}));
}

// --- The questions over many seeds.

TEST(Syosu41Questions, ValuesStayInTheirRangesWithATenthsDigit) {
  using units::syosu41::questionValue;
  struct Range {
    int caption, low, high;
  };
  for (const Range& r : {Range{1, 11, 39}, Range{3, 11, 24}, Range{4, 3, 46}, Range{5, 8, 48}, Range{6, 8, 48}})
    for (uint32_t seed = 0; seed < 300; ++seed) {
      const auto random = drawsFrom(seed);
      for (int q = 1; q <= 7; ++q) {
        const int v = questionValue(r.caption, q, 12, random);
        EXPECT_GE(v, r.low) << r.caption;
        EXPECT_LE(v, r.high) << r.caption;
        EXPECT_NE(v % 10, 0) << r.caption;
      }
    }
  // Caption 2: 0.6 to 3.0 - q tenths.
  for (uint32_t seed = 0; seed < 300; ++seed)
    for (int q = 1; q <= 7; ++q) {
      const auto random = drawsFrom(seed);
      const int v = questionValue(2, q, 12, random);
      EXPECT_GE(v, 6);
      EXPECT_LE(v, 30 - q);
      EXPECT_NE(v % 10, 0);
    }
}

// Nine draws at most: the ninth is kept whatever it is.
TEST(Syosu41Questions, TheNinthDrawIsKept) {
  int draws = 0;
  const units::decimals::Random alwaysZero = [&draws] {
    ++draws;
    return 0.0;
  };
  EXPECT_EQ(units::syosu41::questionValue(1, 1, 12, alwaysZero), 10);  // 1.0 every time
  EXPECT_EQ(draws, 9);
}

TEST(Syosu41Questions, EveryoneFirstSees2Point6And2Point4) {
  using units::syosu41::questionValue;
  const auto random = drawsFrom(1);
  EXPECT_EQ(questionValue(1, 1, 77, random), 26);
  EXPECT_EQ(questionValue(2, 1, 77, random), 24);
  // Other captions and later questions are drawn.
  EXPECT_EQ(questionValue(3, 1, 77, [] { return 0.5; }), 18);
  EXPECT_EQ(questionValue(1, 2, 77, [] { return 0.1; }), 13);
}

TEST(Syosu41Questions, SequencesAndTheFiveValuesStayOnTheLine) {
  using units::syosu41::fiveValues;
  using units::syosu41::sequenceOf;
  for (uint32_t seed = 0; seed < 400; ++seed) {
    const auto random = drawsFrom(seed);
    for (int level = 1; level <= 4; ++level)
      for (int q = 1; q <= 6; ++q) {
        const auto s = sequenceOf(level, q, int(seed % 9) + 1, random);
        EXPECT_EQ(s.step, (std::array<int, 4>{1, -1, 2, -2}[size_t(level - 1)]));
        EXPECT_GE(s.blank, 1);
        EXPECT_LE(s.blank, 5);
        for (int i = 0; i <= 5; ++i) {
          EXPECT_GE(s.at(i), 1);
          EXPECT_LE(s.at(i), 55);
        }
      }
    const auto five = fiveValues(random);
    EXPECT_GE(five[0], 5);
    EXPECT_LE(five[4], 47);
    for (size_t i = 1; i < 5; ++i) EXPECT_LT(five[i - 1], five[i]);
  }
}

}  // namespace
}  // namespace sora::test
