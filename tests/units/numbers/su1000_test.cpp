// SU1000 (numbers to 1000): a pupil who reads every question off the screen (the place-value picture
// counted piece by piece, the kanji read, the zoom labels and marker), the tables, captions 7 and 8
// going on to their last question, the picture's clicks and waits, the pictures and lines to 1000.
#include <algorithm>
#include <memory>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "runtime/rng.h"
#include "runtime/text.h"
#include "support/answer_pupil.h"
#include "units/kit/erase.h"
#include "units/numbers/Su1000.h"
#include "units/numbers/number_pictures.h"
#include "units/numbers/number_readers.h"

namespace sora::test {
namespace {

namespace su = units::su1000;
namespace nb = units::numbers;

int captionOf(int exercise) { return (exercise - 1) / 4 + 1; }
int levelOf(int exercise) { return (exercise - 1) % 4 + 1; }

// The value of a zoomed line's marker (or box) read off its labels and its marker.
int zoomedValue(const platform::Canvas& s, int labelColumn, int y, int color, int apexX0) {
  const std::vector<int> labels = numbersIn(s.textAt(labelColumn, 5, 39 - labelColumn));
  const int tick = (labels.at(1) - labels.at(0)) / 10;
  return labels.at(0) + tick * ((*markerApex(s, y, color, 12) - apexX0) / 16);
}

// The number-line questions of captions 7 and 8, to 1000 or to 10000.
int lineAnswer(const platform::Canvas& s, int labelColumn, int y, int color, int apexX0) {
  const std::string prompt = s.rowText(2);
  if (prompt.find("より") == std::string::npos)
    return zoomedValue(s, labelColumn, y, color, apexX0);
  const std::vector<int> numbers = numbersIn(prompt);
  const bool blank = prompt.find("□") != std::string::npos;
  const int start = blank ? zoomedValue(s, labelColumn, y, color, apexX0) : numbers.at(0);
  const int step = blank ? numbers.at(0) : numbers.at(1);
  return prompt.find("大きい") != std::string::npos ? start + step : start - step;
}

// The largest (row 5) or smallest (row 7) of the three numbers of row 2.
int threeAnswer(const platform::Canvas& s, Field f) {
  const std::vector<int> three = numbersIn(s.textAt(10, 2, 28));
  return f.row == 5 ? *std::max_element(three.begin(), three.end())
                    : *std::min_element(three.begin(), three.end());
}

// The member of six hidden under "?" in row `row` - 1, the others in row `row` from column
// first + 6i, `width` characters each.
int sequenceAnswer(const platform::Canvas& s, int first, int width) {
  std::vector<std::optional<int>> members;
  for (int i = 0; i <= 5; ++i) {
    if (s.textAt(first + 6 * i, 4, 2).find('?') != std::string::npos)
      members.push_back(std::nullopt);
    else
      members.push_back(numbersIn(s.textAt(first + 6 * i, 5, width)).at(0));
  }
  return missingMember(members);
}

class Reader {
public:
  Reader(int caption, int level) : caption_(caption), level_(level) {}
  int answer(const platform::Canvas& s, Field f) {
    const int q = numbersIn(s.textAt(1, 0, 10)).at(1);
    switch (caption_) {
      case 1: return blockPicture1000(s);
      case 2:
      case 3:
        if (f.col == 29) {
          n_ = caption_ == 3 && q >= 3 ? cardPicture1000(s) : blockPicture1000(s);
          if (caption_ == 3) EXPECT_EQ(numbersIn(s.textAt(1, 1, 6)).at(0), n_);
        }
        return f.col == 29 ? n_ / 100 : f.col == 32 ? n_ / 10 % 10 : n_ % 10;
      case 4: return readKanji(rt::trim(s.textAt(7, 2, 10)));
      case 5: return sequenceAnswer(s, 4, 3);
      case 6: return threeAnswer(s, f);
      default: return lineAnswer(s, 1, 262, 3, 47);
    }
  }

private:
  int caption_, level_;
  int n_ = 0;
};

ReadAnswer readerFor(int exercise) {
  auto reader = std::make_shared<Reader>(captionOf(exercise), levelOf(exercise));
  return [reader](const platform::Canvas& s, Field f) { return reader->answer(s, f); };
}

class Su1000Test : public NumbersUnit {
protected:
  int answerAll(int exercise, int off = 0) {
    return NumbersUnit::answerAll("SU1000", exercise, readerFor(exercise), off);
  }
};

// Fields per question: captions 2 and 3 ask three digits of their four steps.
int fieldsOf(int exercise) {
  const int c = captionOf(exercise);
  return su::questionCount(exercise) * (c == 2 || c == 3 ? 3 : su::stepCount(exercise));
}

// The unit sets the hint mode 0 (at every question, or before the give-up): a give-up shows "答は" and
// the answer in every caption, whatever the unit before left.
TEST_F(Su1000Test, EveryCaptionGivesUpWithTheAnswerWhateverTheHintModeBefore) {
  expectGiveUps(w, giveUpsOfEveryCaption(GiveUpShows::Answer), [this](int exercise) {
    prepareRun("SU1000", exercise);
    run();
  });
}

// The marks of a wrong try (a triangle, a bar, a box) go once it is right: the next answer is asked on
// the screen a pupil right at once sees.
TEST_F(Su1000Test, TheRightAnswerLeavesNoMarkOfAWrongTry) {
  expectRightTriesAlone(w, {{1}, {6}, {11}, {16}, {21}, {24}}, [this](int exercise) {
    w.host.setClock(9 * 3600);
    prepareRun("SU1000", exercise, 77);
    seed(7);
    run();
  });
}

TEST_F(Su1000Test, APupilWhoReadsTheScreenPassesEveryCaption) {
  passEveryExercise("SU1000", readerFor, fieldsOf);
}

TEST_F(Su1000Test, APassIsBookedWithItsRecord) {
  seed(3);
  answerAll(12);
  expectPassBooked("SU1000", 12);
}

// A wrong digit on each of the three steps of caption 2 gives the question up on the third.
TEST_F(Su1000Test, MissesCountOverTheStepsOfAQuestion) {
  seed(4);
  forgetRowZero();
  prepareRun("SU1000", 5);
  Reader reader(2, 1);
  int fields = 0;
  keysBy([&](std::optional<Field> cursor) -> std::string {
    if (!cursor) return "";
    const int right = reader.answer(screen(), *cursor);
    // Wrong, then right, at each of the three digits.
    return std::to_string(++fields % 2 == 1 ? (right + 1) % 10 : right) + kEnter;
  });
  run();
  standUp();
  EXPECT_EQ(fields, 5);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_TRUE(sawInRowZero("答は"));
  expectFailBooked("SU1000");
}

TEST_F(Su1000Test, ThreeWrongTriesEndTheRunInTheFirstCaptions) {
  seed(5);
  forgetRowZero();
  EXPECT_EQ(answerAll(1, 1), 3);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(headerQuestion(screen()), 1);
  EXPECT_TRUE(sawInRowZero("答は"));
  expectFailBooked("SU1000");
}

// Caption 7: the first question given up, the others answered: the run goes to its last question
// and a failed run is booked with the not-passed screen.
TEST_F(Su1000Test, CaptionSevenGoesOnAfterAGiveUpAndBooksAFailedRun) {
  seed(6);
  forgetRowZero();
  const ReadAnswer read = readerFor(25);
  const int fields = NumbersUnit::answerAll("SU1000", 25, [&](const platform::Canvas& s, Field f) {
    return read(s, f) + (headerQuestion(screen()) == 1 ? 7 : 0);
  });
  EXPECT_EQ(fields, 3 + su::questionCount(25) - 1);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_TRUE(sawInRowZero("答は"));
  EXPECT_EQ(headerQuestion(screen()), su::questionCount(25));
  expectFailBooked("SU1000");
}

// Captions 7 and 8 after the time: the run to its end, "時間です" standing at every question after
// the first, then "END9".
TEST_F(Su1000Test, CaptionsSevenAndEightGoOnAfterTheTimeAndEndWithEnd9) {
  bookAfresh = true;
  for (const int exercise : {25, 29}) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(7);
    forgetRowZero();
    prepareRun("SU1000", exercise, 12, 10);
    Reader reader((exercise - 1) / 4 + 1, 1);
    int fields = 0;
    std::vector<std::string> said;
    keysBy([&](std::optional<Field> cursor) -> std::string {
      if (!cursor) return "";
      said.push_back(text(30, 0, 8));
      if (++fields == 1) w.host.after(12);
      return std::to_string(reader.answer(screen(), *cursor)) + kEnter;
    });
    run();
    standUp();
    EXPECT_EQ(fields, su::questionCount(exercise));
    for (size_t k = 1; k < said.size(); ++k) EXPECT_EQ(said[k], "時間です") << "question " << k + 1;
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(v.NEXT_ACTION, "END9");
    expectFailBooked("SU1000");
  }
}

// Caption 1 erases the ten cells of its field with a box at each question: what stood beside the
// field is gone at the next one.
TEST_F(Su1000Test, CaptionOneErasesBesideItsFieldWithABox) {
  seed(10);
  prepareRun("SU1000", 1);
  int fields = 0;
  keysBy([&](std::optional<Field> cursor) -> std::string {
    if (!cursor) return "";
    if (++fields == 2) {
      EXPECT_EQ(text(24, 2, 10), "_         ");
      return kEscKey;
    }
    units::kit::printAt(26, 2, 7, "left over");
    return std::to_string(blockPicture1000(screen())) + kEnter;
  });
  run();
  EXPECT_EQ(fields, 2);
}

// Caption 2 from question 3 on: the cards of each place come over the blocks once it is answered;
// before question 3 none come.
TEST_F(Su1000Test, CaptionTwoShowsTheCardsOfEachPlaceFromQuestionThree) {
  seed(11);
  prepareRun("SU1000", 5);
  Reader reader(2, 1);
  int looked = 0, n = 0;
  keysBy([&](std::optional<Field> cursor) -> std::string {
    if (!cursor) return "";
    if (cursor->col == 29) n = blockPicture1000(screen());
    const int right = reader.answer(screen(), *cursor);
    if (cursor->col == 35) {
      const int q = headerQuestion(screen());
      EXPECT_EQ(cardPicture1000(screen()), q >= 3 ? n / 10 * 10 : 0) << "question " << q;
      if (q == 3) w.keepScreen("numbers_su1000_cards_over_blocks");
      ++looked;
    }
    return std::to_string(right) + kEnter;
  });
  run();
  standUp();
  EXPECT_EQ(looked, su::questionCount(5));
  EXPECT_EQ(v.RESULT, "合");
}

// --- The tables.

TEST(Su1000Tables, QuestionsAndStepsOfAllThirtyTwoExercises) {
  const std::array<int, 32> q = {7, 7, 6, 7, 5, 5, 5, 5, 5, 5, 5, 5, 5, 6, 7, 8,
                                 5, 6, 7, 8, 5, 6, 7, 8, 5, 6, 5, 6, 7, 8, 7, 8};
  const std::array<int, 8> steps = {1, 4, 4, 1, 1, 2, 1, 1};
  for (int n = 1; n <= 32; ++n) {
    EXPECT_EQ(su::questionCount(n), q[size_t(n - 1)]) << n;
    EXPECT_EQ(su::stepCount(n), steps[size_t(captionOf(n) - 1)]) << n;
  }
}

TEST(Su1000Tables, CaptionOneNumbersByLevelNeverTheSameTwice) {
  EXPECT_EQ(su::howManyNumber(1, 999), 1);
  EXPECT_EQ(su::howManyNumber(1, 8), 9);
  EXPECT_EQ(su::howManyNumber(2, 98), 99);
  EXPECT_EQ(su::howManyNumber(2, 99), 1);
  EXPECT_EQ(su::howManyNumber(3, 999), 999);
  rt::Rng random(11);
  int previous = 0;
  for (int i = 0; i < 200; ++i) {
    const int n = su::drawHowMany(random, 1, previous);
    EXPECT_NE(n, previous);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 9);
    previous = n;
  }
  EXPECT_EQ(su::howManyWidth(1), 1);
  EXPECT_EQ(su::howManyWidth(2), 2);
  EXPECT_EQ(su::howManyWidth(4), 3);
}

TEST(Su1000Tables, SequencesStepByLevelAndNeverHideTheFirst) {
  rt::Rng random(12);
  for (int level = 1; level <= 4; ++level) {
    for (int a = 1; a <= 9; ++a) {
      const nb::Sequence s = su::drawSequence(random, level, a);
      EXPECT_EQ(s.step, (std::array<int, 4>{100, 10, 1, -5})[size_t(level - 1)]);
      EXPECT_EQ(s.hidden, a % 5 + 1);
      EXPECT_EQ(s.start % 10, 0);
      EXPECT_GE(s.start, 100);
      EXPECT_LE(s.start, level == 1 ? 490 : 890);
      EXPECT_GE(s.member(5), 75);
    }
  }
  // Level 4 shows 75 as " 75".
  EXPECT_EQ(nb::lastCharacters(75, 3), " 75");
  EXPECT_EQ(nb::lastCharacters(490, 3), "490");
}

TEST(Su1000Tables, ThreeNumbersAreIncreasingAndShownInADrawnOrder) {
  rt::Rng random(13);
  std::set<std::array<int, 3>> orders;
  for (int i = 0; i < 300; ++i) {
    const nb::ThreeNumbers t = nb::drawThree(random, 100, 500, 200);
    EXPECT_GE(t.sorted[0], 100);
    EXPECT_LT(t.sorted[0], t.sorted[1]);
    EXPECT_LT(t.sorted[1], t.sorted[2]);
    EXPECT_LE(t.sorted[2], 999);
    std::array<int, 3> shown = t.shown;
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, t.sorted);
    std::array<int, 3> place{};
    for (int k = 0; k < 3; ++k)
      place[size_t(k)] =
          int(std::find(t.shown.begin(), t.shown.end(), t.sorted[size_t(k)]) - t.shown.begin());
    orders.insert(place);
  }
  EXPECT_EQ(orders.size(), 6u);
}

// Caption 8 at levels 1 and 2 asks what caption 7 asks at levels 3 and 4.
TEST(Su1000Tables, NumberLineQuestionsByCaptionAndLevel) {
  for (int level = 1; level <= 4; ++level) {
    for (int caption : {7, 8}) {
      rt::Rng random(uint32_t(100 + level));
      const nb::LineQuestion q = nb::drawLineQuestion(random, caption, level, 1);
      const bool asksValue = caption == 7 && level <= 2;
      EXPECT_EQ(q.stepping, !asksValue);
      EXPECT_EQ(q.answerBox, asksValue || (caption == 8 && level >= 3));
      EXPECT_EQ(q.blankStart, caption == 8 && level >= 3);
      EXPECT_GE(q.value, 100);
      EXPECT_LE(q.value, 899);
      if (level % 2 == 1) EXPECT_EQ(q.value % 10, 0);
      if (!asksValue) EXPECT_EQ(q.expected, q.value + (q.more ? q.step : -q.step));
      if (!asksValue) EXPECT_EQ(q.step, level % 2 == 1 ? 100 : 10);
    }
  }
  for (int level : {1, 2}) {
    rt::Rng a(7), b(7);
    const nb::LineQuestion seven = nb::drawLineQuestion(a, 7, level + 2, 1);
    const nb::LineQuestion eight = nb::drawLineQuestion(b, 8, level, 1);
    EXPECT_EQ(seven.value, eight.value);
    EXPECT_EQ(seven.expected, eight.expected);
    EXPECT_EQ(seven.answerBox, eight.answerBox);
  }
}

// The zoom of 470 at the hundreds scale: 300, 400, 500, 600 and 17 small ticks; of 473 at the tens
// scale: 460 .. 490 and 13. To 10000 the same with 4700 and 4730.
TEST(Su1000Tables, ZoomLabelsAndTheMarkersPlace) {
  struct Case {
    const nb::NumberDesign* design;
    int v, level, first, step, k;
  };
  for (const Case& c :
       {Case{&nb::kTo1000, 470, 1, 300, 100, 17}, Case{&nb::kTo1000, 473, 2, 460, 10, 13},
        Case{&nb::kTo10000, 4700, 3, 3000, 1000, 17},
        Case{&nb::kTo10000, 4730, 4, 4600, 100, 13}}) {
    const nb::Zoom z = nb::zoomOf(*c.design, c.v, c.level);
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(z.label(i), c.first + c.step * i) << c.v;
    EXPECT_EQ(z.k, c.k) << c.v;
  }
}

// --- The pictures.

// 205: the hundreds click, a wait, the empty tens still wait, the ones click.
TEST_F(Su1000Test, ThePictureOfTwoHundredFiveClicksTwiceAndWaitsAfterTheEmptyTens) {
  struct Case {
    int n, clicks;
  };
  for (const Case c : {Case{205, 2}, Case{200, 1}, Case{5, 1}, Case{0, 0}, Case{999, 3}}) {
    w.screen().cls();
    const int before = soundsOf(kClickMs);
    const double start = w.host.clock();
    bool shown = false;
    nb::drawPlaceValue(nb::kTo1000, c.n, nb::PictureStyle::Block, shown);
    const double took = w.host.clock() - start;
    EXPECT_EQ(soundsOf(kClickMs) - before, c.clicks) << c.n;
    // A click sounds 0.03 second; the waits after the hundreds and the tens 0.08 each.
    EXPECT_NEAR(took, 0.03 * c.clicks + 0.16, 0.005) << c.n;
    EXPECT_EQ(blockPicture1000(screen()), c.n);
  }
}

// Every number below 1000 drawn in either style is read back as that number.
TEST_F(Su1000Test, EveryPictureReadsBackAsItsNumber) {
  for (int n = 0; n <= 999; n += 7) {
    for (const auto style : {nb::PictureStyle::Block, nb::PictureStyle::Card}) {
      w.screen().cls();
      bool shown = false;
      nb::drawPlaceValue(nb::kTo1000, n, style, shown);
      const int read =
          style == nb::PictureStyle::Block ? blockPicture1000(screen()) : cardPicture1000(screen());
      EXPECT_EQ(read, n) << (style == nb::PictureStyle::Block ? "block " : "card ") << n;
    }
  }
  w.screen().cls();
  bool shown = false;
  nb::drawPlaceValue(nb::kTo1000, 999, nb::PictureStyle::Block, shown);
  w.keepScreen("numbers_su1000_block_999");
  w.screen().cls();
  nb::drawPlaceValue(nb::kTo1000, 999, nb::PictureStyle::Card, shown);
  w.keepScreen("numbers_su1000_card_999");
}

// The zoomed line keeps its ticks within the window, to 1000 and to 10000, at either scale and at
// the largest values drawn: the last small tick left of the edge stands, nothing lies past it.
TEST_F(Su1000Test, TheZoomedLineEndsAtTheWindowsEdge) {
  struct Case {
    const char* name;
    const nb::NumberDesign* design;
    int v, level;
    int lastTickX, tickY;
  };
  for (const Case& c : {Case{"to 1000, hundreds", &nb::kTo1000, 890, 1, 14 + 16 * 39, 218},
                        Case{"to 1000, tens", &nb::kTo1000, 899, 2, 14 + 16 * 39, 218},
                        Case{"to 10000, thousands", &nb::kTo10000, 8900, 3, 28 + 16 * 38, 248},
                        Case{"to 10000, hundreds", &nb::kTo10000, 8990, 4, 28 + 16 * 38, 248}}) {
    SCOPED_TRACE(c.name);
    w.screen().cls();
    screen().forgetReach();
    nb::drawZoomedLine(*c.design, c.v, c.level, true);
    EXPECT_LE(screen().reach().right(), 639);
    EXPECT_EQ(pixel(c.lastTickX, c.tickY), 15);
  }
}

TEST_F(Su1000Test, TheValueBarAndTheMarksStandAtTheirValues) {
  w.screen().cls();
  nb::drawValueBar(475, 64, 130, 5);
  EXPECT_EQ(pixel(64 + 237, 145), 3);  // 475 x 0.5 = 237.5, rounded up
  EXPECT_EQ(pixel(64 + 239, 145), 0);
  nb::drawNumberLine(nb::kTo1000);
  EXPECT_EQ(pixel(14 + 60 * 5, 375), 13);
  nb::drawMarker(nb::kTo1000, 500);
  EXPECT_EQ(pixel(314, 390), 3);
  nb::drawAnswerMark(nb::kTo1000, 500, 11);
  EXPECT_EQ(pixel(314, 370), 11);
}

}  // namespace
}  // namespace sora::test
