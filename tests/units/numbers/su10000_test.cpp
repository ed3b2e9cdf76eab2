// SU10000 (numbers to 10000): a pupil who reads every question off the screen, the tables, the cards
// of caption 2 in full-width fields, the picture's clicks and shadows, the boxes that erase.
#include <algorithm>
#include <memory>
#include <array>
#include <string>
#include <vector>

#include "runtime/rng.h"
#include "runtime/text.h"
#include "support/answer_pupil.h"
#include "units/kit/erase.h"
#include "units/numbers/Su10000.h"
#include "units/numbers/number_pictures.h"
#include "units/numbers/number_readers.h"

namespace sora::test {
namespace {

namespace su = units::su10000;
namespace nb = units::numbers;

int captionOf(int exercise) { return (exercise - 1) / 4 + 1; }

// The hundreds' shadow: the shadow of the second flat crosses the first one at (304, 350).
constexpr int kShadowX = 304, kShadowY = 350;

class Reader {
public:
  explicit Reader(int caption) : caption_(caption) {}
  int answer(const platform::Canvas& s, Field f) {
    switch (caption_) {
      case 1: return blockPicture10000(s);
      case 2:
        if (f.col == 22) n_ = blockPicture10000(s);
        return n_ / std::array<int, 4>{1000, 100, 10, 1}[size_t((f.col - 22) / 3)] % 10;
      case 3: return readKanji(rt::trim(s.textAt(20, 1, 16)));
      case 4:
      case 5: {
        std::vector<std::optional<int>> members;
        for (int i = 0; i <= 5; ++i) {
          if (s.textAt(3 + 6 * i, 4, 2).find('?') != std::string::npos)
            members.push_back(std::nullopt);
          else
            members.push_back(numbersIn(s.textAt(3 + 6 * i, 5, 4)).at(0));
        }
        return missingMember(members);
      }
      case 6: {
        const std::vector<int> three = numbersIn(s.textAt(10, 2, 28));
        return f.row == 5 ? *std::max_element(three.begin(), three.end())
                          : *std::min_element(three.begin(), three.end());
      }
      default: {
        const std::string prompt = s.rowText(2);
        const auto zoomed = [&s] {
          const std::vector<int> labels = numbersIn(s.textAt(2, 5, 37));
          const int tick = (labels.at(1) - labels.at(0)) / 10;
          return labels.at(0) + tick * ((*markerApex(s, 292, 5, 12) - 60) / 16);
        };
        if (prompt.find("より") == std::string::npos) return zoomed();
        const std::vector<int> numbers = numbersIn(prompt);
        const bool blank = prompt.find("□") != std::string::npos;
        const int start = blank ? zoomed() : numbers.at(0);
        const int step = blank ? numbers.at(0) : numbers.at(1);
        return prompt.find("大きい") != std::string::npos ? start + step : start - step;
      }
    }
  }

private:
  int caption_;
  int n_ = 0;
};

ReadAnswer readerFor(int exercise) {
  auto reader = std::make_shared<Reader>(captionOf(exercise));
  return [reader](const platform::Canvas& s, Field f) { return reader->answer(s, f); };
}

class Su10000Test : public NumbersUnit {
protected:
  int answerAll(int exercise, int off = 0, int pupil = 12) {
    return NumbersUnit::answerAll("SU10000", exercise, readerFor(exercise), off, pupil);
  }
};

int fieldsOf(int exercise) {
  return su::questionCount(exercise) * (captionOf(exercise) == 2 ? 4 : su::stepCount(exercise));
}

// The unit sets the hint mode 0 (at every question, or before the give-up): a give-up shows "答は" and
// the answer in every caption, whatever the unit before left.
TEST_F(Su10000Test, EveryCaptionGivesUpWithTheAnswerWhateverTheHintModeBefore) {
  expectGiveUps(w, giveUpsOfEveryCaption(GiveUpShows::Answer), [this](int exercise) {
    prepareRun("SU10000", exercise);
    run();
  });
}

// The marks of a wrong try (a triangle, a bar, a box) go once it is right: the next answer is asked on
// the screen a pupil right at once sees.
TEST_F(Su10000Test, TheRightAnswerLeavesNoMarkOfAWrongTry) {
  expectRightTriesAlone(w, {{21}, {22}, {23}, {24}}, [this](int exercise) {
    w.host.setClock(9 * 3600);
    prepareRun("SU10000", exercise, 77);
    seed(7);
    run();
  });
}

TEST_F(Su10000Test, APupilWhoReadsTheScreenPassesEveryCaption) {
  passEveryExercise("SU10000", readerFor, fieldsOf);
}

TEST_F(Su10000Test, APassIsBookedWithItsRecord) {
  seed(2);
  answerAll(7);
  expectPassBooked("SU10000", 7);
}

// Caption 7 gives up and ends like every other caption here.
TEST_F(Su10000Test, ThreeWrongTriesEndTheRunAndTheFailedRunIsBooked) {
  for (int exercise : {9, 25}) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(3);
    forgetRowZero();
    const int pupil = exercise == 9 ? 12 : 13;
    EXPECT_EQ(answerAll(exercise, 1, pupil), 3);
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(v.NEXT_ACTION, "");
    EXPECT_TRUE(sawInRowZero("答は"));
    EXPECT_EQ(headerQuestion(screen()), 1);
    expectFailBooked("SU10000", pupil);
  }
}

TEST_F(Su10000Test, EscInTheFullWidthFieldBreaksTheRunOff) {
  seed(4);
  breakOffRun("SU10000", 6);
}

// The hint of a wrong try goes when the next try is right: the last question, answered at the second
// try, leaves none on the screen.
TEST_F(Su10000Test, ARightAnswerErasesTheHintOfAnEarlierTry) {
  seed(6);
  prepareRun("SU10000", 1);
  Reader reader(1);
  bool missed = false;
  answerBy([&](Field f) {
    const int right = reader.answer(screen(), f);
    if (headerQuestion(screen()) < su::questionCount(1) || missed) return std::to_string(right);
    missed = true;
    return std::to_string(right - 1);
  });
  run();
  standUp();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(soundsOf(kChimeMs), su::questionCount(1));
  EXPECT_TRUE(sawInRowZero("小さい"));
  EXPECT_EQ(litPixels(screen(), 480, 0, 639, 32), 0);
}

// Text paints no background: what stood where the unit erases (the header's right half, the cells
// beside caption 1's field, caption 3's kanji row) is gone at the next question.
TEST_F(Su10000Test, WhatTheUnitErasesIsErasedWithBoxes) {
  for (int exercise : {1, 9}) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(7);
    prepareRun("SU10000", exercise);
    Reader reader(captionOf(exercise));
    int fields = 0;
    answerBy([&](Field f) {
      if (++fields == 1) {
        units::kit::printAt(21, 0, 7, "left over");
        units::kit::printAt(exercise == 1 ? 24 : 7, 2, 7, "left over");
        return std::to_string(reader.answer(screen(), f));
      }
      EXPECT_EQ(screen().rowText(0).find("left"), std::string::npos);
      EXPECT_EQ(screen().rowText(2).find("left"), std::string::npos);
      return kEscKey;
    });
    run();
    standUp();
    EXPECT_EQ(fields, 2);
  }
}

// Every question's first picture has the shadows: at each of caption 1's questions with two
// hundreds or more, the second flat's shadow crosses the first.
TEST_F(Su10000Test, EveryQuestionsFirstPictureHasItsShadows) {
  seed(8);
  prepareRun("SU10000", 3);
  Reader reader(1);
  int crossed = 0;
  answerBy([&](Field f) {
    const int n = reader.answer(screen(), f);
    if (n / 100 % 10 >= 2) {
      EXPECT_EQ(pixel(kShadowX, kShadowY), 0) << n;
      ++crossed;
    }
    return std::to_string(n);
  });
  run();
  standUp();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_GT(crossed, 0);
}

// Caption 2: one full-width digit a place; the thousand, hundred and ten cards stand over the
// blocks by the time the ones are asked.
TEST_F(Su10000Test, CaptionTwoTakesFullWidthDigitsAndShowsTheCards) {
  seed(12);
  prepareRun("SU10000", 5);
  Reader reader(2);
  int fields = 0;
  answerBy([&](Field f) {
    EXPECT_EQ(screen().cellAt(f.col, f.row).ch, "＿");
    if (++fields == 4) {
      EXPECT_EQ(text(22, 1, 12), "一のくらいは");
      w.keepScreen("numbers_su10000_cards_over_blocks");
    }
    return std::to_string(reader.answer(screen(), f));
  });
  run();
  standUp();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(fields, 4 * su::questionCount(5));
}

// --- The tables.

TEST(Su10000Tables, QuestionsAndStepsOfAllThirtyTwoExercises) {
  const std::array<int, 32> q = {7, 7, 6, 7, 5, 5, 5, 5, 5, 6, 7, 8, 5, 6, 7, 8,
                                 5, 6, 7, 8, 5, 6, 7, 8, 5, 6, 5, 6, 7, 8, 7, 8};
  const std::array<int, 8> steps = {1, 5, 1, 1, 1, 2, 1, 1};
  for (int n = 1; n <= 32; ++n) {
    EXPECT_EQ(su::questionCount(n), q[size_t(n - 1)]) << n;
    EXPECT_EQ(su::stepCount(n), steps[size_t(captionOf(n) - 1)]) << n;
  }
}

TEST(Su10000Tables, CaptionOneNumbersByLevel) {
  EXPECT_EQ(su::howManyNumber(1, 1000), 1000 % 89 + 11);
  EXPECT_EQ(su::howManyNumber(2, 6998), 6998 % 899 + 100);
  EXPECT_EQ(su::howManyNumber(4, 6998), 6998);
  rt::Rng random(9);
  for (int level = 1; level <= 4; ++level) {
    int previous = 0;
    for (int i = 0; i < 100; ++i) {
      const int n = su::drawHowMany(random, level, previous);
      EXPECT_NE(n, previous);
      EXPECT_GE(n, (std::array<int, 4>{11, 100, 1000, 1000})[size_t(level - 1)]);
      EXPECT_LE(n, (std::array<int, 4>{99, 998, 6998, 6998})[size_t(level - 1)]);
      previous = n;
    }
  }
  EXPECT_EQ(su::howManyWidth(1), 2);
  EXPECT_EQ(su::howManyWidth(3), 4);
}

// Upward for an even ORDER_C, downward for an odd one: at level 1 of caption 4 a sequence down from
// 3000 reaches 500.
TEST(Su10000Tables, SequencesRunUpOrDownByTheOrder) {
  const std::array<int, 4> four = {500, 100, 100, 50}, five = {10, 10, 5, 1};
  for (int level = 1; level <= 4; ++level) {
    EXPECT_EQ(su::sequenceStep(4, level), four[size_t(level - 1)]);
    EXPECT_EQ(su::sequenceStep(5, level), five[size_t(level - 1)]);
  }
  rt::Rng random(10);
  const nb::Sequence up = su::drawSequence(random, 4, 1, 7, 2);
  EXPECT_EQ(up.step, 500);
  EXPECT_EQ(up.hidden, 3);
  const nb::Sequence down = su::drawSequence(random, 4, 1, 10, 3);
  EXPECT_EQ(down.step, -500);
  EXPECT_EQ(down.hidden, 1);
  const nb::Sequence lowest{3000, -500, 5};
  EXPECT_EQ(lowest.member(5), 500);
  EXPECT_EQ(nb::lastCharacters(500, 4), " 500");
  for (int i = 0; i < 100; ++i) {
    const nb::Sequence s = su::drawSequence(random, 5, 2, 1, 1);
    EXPECT_GE(s.start, 3000);
    EXPECT_LE(s.start, 7490);
    EXPECT_EQ(s.start % 10, 0);
  }
}

TEST(Su10000Tables, ThreeNumbersStayBelowTenThousand) {
  rt::Rng random(11);
  for (int i = 0; i < 300; ++i) {
    const nb::ThreeNumbers t = nb::drawThree(random, 1000, 5000, 2000);
    EXPECT_GE(t.sorted[0], 1000);
    EXPECT_LT(t.sorted[0], t.sorted[1]);
    EXPECT_LT(t.sorted[1], t.sorted[2]);
    EXPECT_LE(t.sorted[2], 9999);
  }
}

TEST(Su10000Tables, NumberLineValuesInHundredsOrTens) {
  for (uint32_t s = 1; s <= 50; ++s) {
    rt::Rng random(s);
    const nb::LineQuestion one = nb::drawLineQuestion(random, 7, 1, 10);
    EXPECT_EQ(one.value % 100, 0);
    EXPECT_GE(one.value, 1000);
    EXPECT_LE(one.value, 8900);
    const nb::LineQuestion two = nb::drawLineQuestion(random, 7, 2, 10);
    EXPECT_EQ(two.value % 10, 0);
    EXPECT_LE(two.value, 8990);
    const nb::LineQuestion step = nb::drawLineQuestion(random, 8, 2, 10);
    EXPECT_EQ(step.step, 10);
    EXPECT_EQ(step.expected, step.value + (step.more ? 10 : -10));
  }
}

// --- The pictures.

// 5999: five thousand cubes, nine flats, nine rods and nine ones, each piece with its click.
TEST_F(Su10000Test, ThePictureOfFiveThousandNineHundredNinetyNineClicksThirtyTwoTimes) {
  w.screen().cls();
  bool shown = false;
  nb::drawPlaceValue(nb::kTo10000, 5999, nb::PictureStyle::Block, shown);
  EXPECT_EQ(soundsOf(kClickMs), 32);
  EXPECT_TRUE(shown);
  EXPECT_EQ(blockPicture10000(screen()), 5999);
  w.keepScreen("numbers_su10000_block_5999");
  w.screen().cls();
  nb::drawPlaceValue(nb::kTo10000, 5999, nb::PictureStyle::Card, shown);
  w.keepScreen("numbers_su10000_card_5999");
}

// The shadows only while the picture flag is down: the second picture of a question has none.
TEST_F(Su10000Test, ShadowsOnlyInTheFirstPictureOfAQuestion) {
  bool shown = false;
  w.screen().cls();
  nb::drawPlaceValue(nb::kTo10000, 2220, nb::PictureStyle::Block, shown);
  EXPECT_EQ(pixel(kShadowX, kShadowY), 0);
  EXPECT_EQ(pixel(521, 370), 0);  // the second rod's shadow over the first
  w.screen().cls();
  nb::drawPlaceValue(nb::kTo10000, 2220, nb::PictureStyle::Block, shown);
  EXPECT_EQ(pixel(kShadowX, kShadowY), 3);
  EXPECT_EQ(pixel(521, 370), 3);
}

// A zero tens digit still waits 0.12 and 0.08 second; a zero thousands or hundreds adds none.
TEST_F(Su10000Test, ThePicturesWaits) {
  struct Case {
    int n, clicks;
    double waits;
  };
  for (const Case c : {Case{0, 0, 0.20}, Case{1000, 1, 0.08 + 0.12 + 0.20},
                       Case{100, 1, 0.04 + 0.08 + 0.20}, Case{10, 1, 0.02 + 0.20}, Case{1, 1, 0.20},
                       Case{1203, 6, 0.08 + 0.12 + 2 * 0.04 + 0.08 + 0.20}}) {
    w.screen().cls();
    bool shown = false;
    const int before = soundsOf(kClickMs);
    const double start = w.host.clock();
    nb::drawPlaceValue(nb::kTo10000, c.n, nb::PictureStyle::Block, shown);
    EXPECT_EQ(soundsOf(kClickMs) - before, c.clicks) << c.n;
    EXPECT_NEAR(w.host.clock() - start, 0.03 * c.clicks + c.waits, 0.005) << c.n;
  }
}

TEST_F(Su10000Test, EveryPictureReadsBackAsItsNumber) {
  for (int n = 0; n <= 6999; n += 37) {
    w.screen().cls();
    bool shown = false;
    nb::drawPlaceValue(nb::kTo10000, n, nb::PictureStyle::Block, shown);
    EXPECT_EQ(blockPicture10000(screen()), n);
  }
}

TEST_F(Su10000Test, TheNumberLineAndItsMarkers) {
  w.screen().cls();
  nb::drawNumberLine(nb::kTo10000);
  EXPECT_EQ(pixel(28 + 60 * 5, 385), 13);
  EXPECT_EQ(pixel(28 + 12, 386), 15);
  screen().color(7);
  nb::drawMarker(nb::kTo10000, 5000);
  EXPECT_EQ(pixel(328, 398), 5);
  EXPECT_EQ(screen().textColor(), 5);
  nb::drawAnswerMark(nb::kTo10000, 2500, 13);
  EXPECT_EQ(pixel(178, 378), 13);
  nb::drawSequenceBoxes(nb::kTo10000);
  EXPECT_EQ(pixel(44, 180), 3);
  screen().color(7);
  nb::drawZoomedLine(nb::kTo10000, 4730, 2, true);
  EXPECT_EQ(text(2, 5, 35), " 4600      4700      4800      4900");
  EXPECT_EQ(pixel(60 + 16 * 13, 260), 5);  // the zoom marker's apex
  EXPECT_EQ(pixel(46 + 16 * 13, 310), 15);  // the answer box's edge
  w.keepScreen("numbers_su10000_zoom_4730");
}

}  // namespace
}  // namespace sora::test
