// SU100 (numbers to 100): a pupil who reads every question off the screen, the tables of the
// exercises, the questions of each caption, the picture of tens and ones with its clicks, caption 5's
// own rule, the three-place field of captions 6 and 7.
#include <algorithm>
#include <memory>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/sound.h"
#include "runtime/rng.h"
#include "runtime/text.h"
#include "support/answer_pupil.h"
#include "units/numbers/Su100.h"
#include "units/numbers/number_readers.h"

namespace sora::test {
namespace {

namespace su = units::su100;

int captionOf(int exercise) { return (exercise - 1) / 4 + 1; }
int levelOf(int exercise) { return (exercise - 1) % 4 + 1; }

// The numbers of caption 5 in the order the pupil types them.
std::vector<int> huntedNumbers(int level, int digit) {
  std::vector<int> numbers;
  for (int other = 0; other <= 9; ++other)
    numbers.push_back(level <= 2 ? 10 * other + digit : 10 * digit + other);
  return numbers;
}

// What the pupil reads as the answer of the field on the screen.
class Reader {
public:
  Reader(int caption, int level) : caption_(caption), level_(level) {}

  int answer(const platform::Canvas& s, Field f) {
    switch (caption_) {
      case 1:
      case 2: return tensAndOnesCount(s);
      case 3: {
        const int v = tensAndOnesCount(s);
        if (f.col == 15 || f.col == 9) return v / 10;
        if (f.col == 30 || f.col == 24) return v % 10;
        return v;
      }
      case 4: {
        const int v = numbersIn(s.rowText(2)).at(0);
        return f.col == 15 || f.col == 18 ? v / 10 : v % 10;
      }
      case 5: {
        if (hunted_.empty()) hunted_ = huntedNumbers(level_, numbersIn(s.textAt(2, 4, 4)).at(0));
        return hunted_.at(next_++);
      }
      case 6: {
        std::vector<std::optional<int>> terms;
        for (int k = 0; k <= 5; ++k) {
          const std::string cell = s.textAt(4 + 6 * k, 5, 4);
          if (cell.find('?') != std::string::npos)
            terms.push_back(std::nullopt);
          else
            terms.push_back(numbersIn(cell).at(0));
        }
        return missingMember(terms);
      }
      case 7: {
        const std::vector<int> three = numbersIn(s.textAt(10, 2, 20));
        return f.row == 5 ? *std::max_element(three.begin(), three.end())
                          : *std::min_element(three.begin(), three.end());
      }
      default: {
        const std::string prompt = s.rowText(2);
        const bool more = prompt.find("おおきい") != std::string::npos;
        if (level_ == 2 || level_ == 3) {
          const int x = numbersIn(prompt).at(0);
          return more ? x + 1 : x - 1;
        }
        const int first = numbersIn(s.rowText(5)).at(0);
        const int x = first + (*markerApex(s, 252, 5, 16) - 42) / 16;
        return level_ == 1 ? x : more ? x + 1 : x - 1;
      }
    }
  }

private:
  int caption_, level_;
  std::vector<int> hunted_;
  size_t next_ = 0;
};

// A fresh pupil's reading of exercise n.
ReadAnswer readerFor(int exercise) {
  auto reader = std::make_shared<Reader>(captionOf(exercise), levelOf(exercise));
  return [reader](const platform::Canvas& s, Field f) { return reader->answer(s, f); };
}

class Su100Test : public NumbersUnit {
protected:
  int answerAll(int exercise, int off = 0, int pupil = 12) {
    return NumbersUnit::answerAll("SU100", exercise, readerFor(exercise), off, pupil);
  }
};

// Each question sets the hint mode 0: a give-up shows "答は" and the answer whatever the unit before
// left, but in caption 5, whose wrong digits turn the hints to "もういちど", " まちがい " with the try
// taken away.
TEST_F(Su100Test, AGiveUpShowsTheAnswerButInCaptionFive) {
  std::vector<GiveUpCase> cases;
  for (int caption = 1; caption <= 8; ++caption)
    cases.push_back({exerciseOf(caption, 1 + caption % 4), 1, 1, caption == 5 ? GiveUpShows::Mistake : GiveUpShows::Answer});
  expectGiveUps(w, cases, [this](int exercise) {
    prepareRun("SU100", exercise);
    run();
  });
}

// The marks of a wrong try on the number line or the table go once it is right: the next question is
// asked on the screen a pupil right at once sees.
TEST_F(Su100Test, TheRightAnswerLeavesNoMarkOfAWrongTry) {
  expectRightTriesAlone(w, {{9}, {12}, {15}, {25}, {28}}, [this](int exercise) {
    w.host.setClock(9 * 3600);
    prepareRun("SU100", exercise, 77);
    seed(7);
    run();
  });
}

TEST_F(Su100Test, APupilWhoReadsTheScreenPassesEveryCaption) {
  // Caption 5 asks one question of ten numbers.
  passEveryExercise("SU100", readerFor, [](int exercise) {
    return captionOf(exercise) == 5 ? 10 : su::questionCount(exercise) * su::stepCount(exercise);
  });
}

TEST_F(Su100Test, APassIsBookedWithItsRecord) {
  seed(2);
  answerAll(14);
  expectPassBooked("SU100", 14);
}

// Three wrong tries (two in caption 7) give the first question up with "答は"; the run ends there and
// a failed run is booked.
TEST_F(Su100Test, WrongTriesGiveTheQuestionUpAndTheFailedRunIsBooked) {
  for (int exercise : {1, 26}) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(4);
    forgetRowZero();
    const int pupil = exercise == 1 ? 12 : 13;
    const int fields = answerAll(exercise, 1, pupil);
    EXPECT_EQ(fields, exercise == 26 ? 2 : 3);
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(v.NEXT_ACTION, "");
    EXPECT_TRUE(sawInRowZero("答は"));
    EXPECT_TRUE(sawInRowZero("大きい"));
    EXPECT_EQ(headerQuestion(screen()), 1);
    expectFailBooked("SU100", pupil);
  }
}

// --- The tables.

TEST(Su100Tables, QuestionsStepsAndTensRangesOfAllThirtyTwoExercises) {
  const std::array<int, 32> q = {9, 9, 9, 9, 7, 9, 7, 9, 5, 5, 5, 5, 5, 5, 7, 7,
                                 10, 10, 10, 10, 6, 7, 8, 9, 4, 5, 6, 7, 7, 7, 9, 9};
  const std::array<int, 8> steps = {1, 1, 3, 2, 11, 1, 2, 1};
  // Below exercise 9 the short tens string: 0 5 5 5 5 7 9 9.
  const std::array<int, 32> r = {0, 5, 5, 5, 5, 7, 9, 9, 5, 5, 9, 9, 5, 5, 9, 9,
                                 9, 9, 9, 9, 7, 7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int n = 1; n <= 32; ++n) {
    EXPECT_EQ(su::questionCount(n), q[size_t(n - 1)]) << n;
    EXPECT_EQ(su::stepCount(n), steps[size_t(captionOf(n) - 1)]) << n;
    EXPECT_EQ(su::tensRange(n), r[size_t(n - 1)]) << n;
  }
  EXPECT_EQ(su::missesAllowed(7), 1);
  EXPECT_EQ(su::missesAllowed(5), 2);
}

TEST(Su100Tables, TheTensTableArrangesOneToRAndRepeatsIt) {
  for (int range : {5, 7, 9}) {
    for (uint32_t s = 1; s <= 30; ++s) {
      rt::Rng random(s * 7919);
      const std::array<int, 11> t = su::tensTable(range, random);
      std::set<int> first(t.begin() + 1, t.begin() + 1 + range);
      EXPECT_EQ(first.size(), size_t(range));
      EXPECT_EQ(*first.begin(), 1);
      EXPECT_EQ(*first.rbegin(), range);
      for (int i = range + 1; i <= 10; ++i) EXPECT_EQ(t[size_t(i)], t[size_t(i - range)]);
    }
  }
  rt::Rng random(3);
  EXPECT_EQ(su::tensTable(0, random), (std::array<int, 11>{}));
}

// A 10 in ORDER_A becomes the level: exercise 1 can ask 1 twice, exercises 2 to 4 differ in it.
TEST(Su100Tables, TheOnesDigitIsNeverZeroNorTen) {
  for (int level = 1; level <= 4; ++level) EXPECT_EQ(su::onesDigit(10, level), level);
  EXPECT_EQ(su::onesDigit(7, 3), 7);
  EXPECT_EQ(su::numberOf(su::onesDigit(10, 1), 0), 1);
}

// Caption 5 at level 1 with D = 3: 3, 13 .. 93 in any order (03 is 3); at level 3 30 .. 39, and a 3
// has the wrong digit. A number found before is taken back without a miss.
TEST(Su100Tables, CaptionFiveTakesEveryNumberWithTheDigitOnce) {
  using units::su100::HuntTry;
  su::DigitHunt ones{1, 3, {}};
  for (int x : {93, 3, 43, 13}) {
    const su::HuntCheck c = su::checkHunt(ones, x);
    EXPECT_EQ(c.kind, HuntTry::Found) << x;
    EXPECT_EQ(c.other, x / 10);
    ones.found[size_t(c.other)] = true;
  }
  EXPECT_EQ(su::checkHunt(ones, 3).kind, HuntTry::AlreadyFound);
  EXPECT_EQ(su::checkHunt(ones, 33).kind, HuntTry::Found);
  for (double x : {30.0, 4.0, 31.0, 3.5, -3.0})
    EXPECT_EQ(su::checkHunt(ones, x).kind, HuntTry::WrongDigit) << x;
  EXPECT_EQ(su::checkHunt(ones, std::nullopt).kind, HuntTry::WrongDigit);

  su::DigitHunt tens{3, 3, {}};
  for (int x = 30; x <= 39; ++x) {
    const su::HuntCheck c = su::checkHunt(tens, x);
    EXPECT_EQ(c.kind, HuntTry::Found) << x;
    tens.found[size_t(c.other)] = true;
  }
  for (int x : {3, 13, 43}) EXPECT_EQ(su::checkHunt(tens, x).kind, HuntTry::WrongDigit) << x;
  EXPECT_EQ(su::checkHunt(tens, 35).kind, HuntTry::AlreadyFound);
}

// The number a pupil types next in caption 5 is one the unit takes: the least not found yet.
TEST(Su100Tables, TheNextNumberToFindIsOneNotFoundYet) {
  su::DigitHunt ones{1, 3, {}};
  ones.found[0] = ones.found[1] = true;
  EXPECT_EQ(su::nextToFind(ones), 23);
  EXPECT_EQ(su::checkHunt(ones, 23).kind, units::su100::HuntTry::Found);
  su::DigitHunt tens{4, 7, {}};
  EXPECT_EQ(su::nextToFind(tens), 70);
  tens.found.fill(true);
  EXPECT_EQ(su::nextToFind(tens), std::nullopt);
}

// Caption 6 with r = 0.99: the terms of level 3 reach 107 at q = 8.
TEST(Su100Tables, CaptionSixTermsForAFixedFraction) {
  EXPECT_EQ(su::sequenceTerms(1, 1, 0.5f), (std::array<int, 6>{51, 52, 53, 54, 55, 56}));
  EXPECT_EQ(su::sequenceTerms(2, 2, 0.5f), (std::array<int, 6>{52, 51, 50, 49, 48, 47}));
  EXPECT_EQ(su::sequenceTerms(3, 8, 0.99f), (std::array<int, 6>{97, 99, 101, 103, 105, 107}));
  EXPECT_EQ(su::sequenceTerms(4, 9, 0.0f), (std::array<int, 6>{19, 17, 15, 13, 11, 9}));
  for (int orderA = 1; orderA <= 10; ++orderA) {
    EXPECT_GE(su::gapOf(orderA), 1);
    EXPECT_LE(su::gapOf(orderA), 5);
  }
}

// The six display orders come from (A + C + L) MOD 6; "321" twice, "312" never.
TEST(Su100Tables, CaptionSevenShowsItsNumbersInFiveOrders) {
  std::set<std::string> orders;
  for (int a = 1; a <= 10; ++a)
    for (int c = 1; c <= 10; ++c)
      for (int level = 1; level <= 4; ++level) orders.insert(su::shownOrder(level, a, c));
  EXPECT_EQ(orders, (std::set<std::string>{"123", "321", "231", "132", "213"}));
  EXPECT_EQ(su::shownOrder(1, 1, 4), "123");  // k = 0
  EXPECT_EQ(su::shownOrder(1, 1, 5), "321");  // k = 1
  EXPECT_EQ(su::shownOrder(1, 1, 7), "321");  // k = 3
  EXPECT_EQ(su::threeNumbers(1, 3, 2, 4), (std::array<int, 3>{42, 46, 49}));
  EXPECT_EQ(su::threeNumbers(4, 10, 10, 10), (std::array<int, 3>{80, 90, 100}));
}

// Caption 8: X from the three orders; the zoom labels the tens around it and marks it 10..19 small
// ticks from its first label.
TEST(Su100Tables, CaptionEightAsksTheMarkedNumberOrItsNeighbour) {
  const su::LineQuestion first = su::lineQuestion(1, 3, 7, 5);  // (35 + 3) MOD 80 + 11
  EXPECT_EQ(first.x, 49);
  EXPECT_EQ(first.expected, 49);
  const su::LineQuestion more = su::lineQuestion(2, 3, 7, 6);  // (42 + 3) MOD 80 + 10
  EXPECT_EQ(more.x, 55);
  EXPECT_EQ(more.expected, 56);
  const su::LineQuestion less = su::lineQuestion(4, 10, 9, 5);  // (45 + 10) MOD 80 + 10
  EXPECT_EQ(less.x, 65);
  EXPECT_EQ(less.expected, 64);
  EXPECT_EQ(su::lineQuestion(1, 9, 7, 10).x, 90);  // the largest X at level 1
  // X = 90: labels 80, 90, 100, 110.
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(su::zoomLabel(90, i), 80 + 10 * i);
  for (int x = 10; x <= 90; ++x) {
    EXPECT_GE(su::zoomTicks(x), 10);
    EXPECT_LE(su::zoomTicks(x), 19);
  }
}

// --- The screens.

// The picture of 47: four groups of ten, four clicks through one opening of "wave0", closed after.
TEST_F(Su100Test, ThePictureOfFortySevenClicksFourTimesAndClosesTheClick) {
  w.screen().cls();
  su::drawTensAndOnes(47);
  EXPECT_EQ(soundsOf(kClickMs), 4);
  EXPECT_EQ(w.pf().mci("close wave0"), platform::SoundSystem::kUnknownAlias);
  EXPECT_EQ(tensAndOnesCount(screen()), 47);
  // The ones group is the fifth, without a gap.
  EXPECT_GT(uprightPixels(40 + 56 * 4, 176, 352, 14), 0);
}

TEST_F(Su100Test, ThePictureOfNinetyNinePutsItsOnesAfterTheGap) {
  w.screen().cls();
  su::drawTensAndOnes(99);
  EXPECT_EQ(soundsOf(kClickMs), 9);
  EXPECT_GT(uprightPixels(556, 176, 352, 14), 0);
  EXPECT_EQ(pixel(556 + 12, 329 - 32 * 3), 13);  // the ninth one, second column
  EXPECT_EQ(tensAndOnesCount(screen()), 99);
  w.keepScreen("numbers_su100_tens_and_ones_99");
}

// The zoom of 90 (80 to 110) reaches past the number line's 100: its guide runs toward 110 as far as
// the window's right edge and ends there, as do the zoom's ticks; nothing is drawn beyond.
TEST_F(Su100Test, TheZoomOfNinetyEndsAtTheWindowsEdge) {
  w.screen().cls();
  screen().forgetReach();
  su::drawZoomedLine(90, 1);
  EXPECT_LE(screen().reach().right(), 639);
  EXPECT_EQ(pixel(10 + 16 * 39, 208), 14) << "the last small tick within the window";
  // The guide from (522,220) toward (670,364) meets the edge at y 334.
  int guide = 0;
  for (int y = 325; y <= 340; ++y) guide += pixel(639, y) == 3 || pixel(638, y) == 3;
  EXPECT_GT(guide, 0);
}

TEST_F(Su100Test, ThePictureOfANumberBelowTenHasNoClick) {
  w.screen().cls();
  su::drawTensAndOnes(7);
  EXPECT_EQ(soundsOf(kClickMs), 0);
  EXPECT_EQ(tensAndOnesCount(screen()), 7);
}

// Caption 5: a number found again shows "もうこたえました" and costs nothing, until the next try; a
// wrong digit shows "もういちど"; the header counts the numbers found up to 11/10.
TEST_F(Su100Test, CaptionFiveTakesANumberFoundBeforeWithoutAMiss) {
  seed(8);
  prepareRun("SU100", 17);
  std::vector<int> hunted;
  int fields = 0;
  std::vector<std::string> headers;
  keysBy([&](std::optional<Field> cursor) -> std::string {
    if (!cursor) return "";
    ++fields;
    EXPECT_EQ(*cursor, (Field{5, 8}));
    if (hunted.empty()) hunted = huntedNumbers(1, numbersIn(text(2, 4, 4)).at(0));
    headers.push_back(rt::trim(text(1, 0, 9)));
    if (fields == 2 || fields == 3) {
      // The first number again, then a wrong digit.
      return (fields == 2 ? std::to_string(hunted[0]) : std::to_string(hunted[1] + 1)) + kEnter;
    }
    const size_t next = fields == 1 ? 0 : size_t(fields - 3);
    // "0" before a one-digit number: the same number.
    const int x = hunted.at(next);
    return (x < 10 ? "0" + std::to_string(x) : std::to_string(x)) + kEnter;
  });
  run();
  standUp();
  EXPECT_EQ(fields, 12);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.MISS_COUNT, 1);
  EXPECT_EQ(v.HINT_MODE, 1);
  EXPECT_TRUE(sawInRowZero("もうこたえました"));
  EXPECT_TRUE(sawInRowZero("もういちど"));
  // "もうこたえました" goes as the next try's hint is written: never beside "もういちど".
  for (const std::string& top : rowZeroShown())
    if (top.find("もういちど") != std::string::npos) EXPECT_EQ(top.find("もうこたえました"), std::string::npos) << top;
  EXPECT_EQ(headers.front(), "[17]1/10");
  EXPECT_EQ(headers.back(), "[17]10/10");
  EXPECT_EQ(rt::trim(text(1, 0, 9)), "[17]11/10");
  w.keepScreen("numbers_su100_digit_table");
  // Every number found shows in the table in colour 2.
  for (int x : hunted)
    EXPECT_EQ(screen().cellAt(su::tableColumn(x) + 1, su::tableRow(x)).color, 2) << x;
}

// Caption 5 goes on after the time check fired, to its tenth number, and then fails.
TEST_F(Su100Test, CaptionFiveGoesOnAfterTheTimeAndThenFails) {
  seed(9);
  prepareRun("SU100", 19, 12, 20);
  Reader reader(5, 3);
  int fields = 0;
  keysBy([&](std::optional<Field> cursor) -> std::string {
    if (!cursor) return "";
    if (++fields == 5) w.host.after(30);
    return std::to_string(reader.answer(screen(), *cursor)) + kEnter;
  });
  run();
  standUp();
  EXPECT_EQ(fields, 10);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "END9");
  EXPECT_EQ(rt::trim(text(1, 0, 9)), "[19]11/10");
  expectFailBooked("SU100");
}

// Level 2 hides the table under a box; the numbers found show on it.
TEST_F(Su100Test, CaptionFiveAtLevelTwoHidesItsTable) {
  seed(10);
  prepareRun("SU100", 18);
  Reader reader(5, 2);
  int fields = 0;
  keysBy([&](std::optional<Field> cursor) -> std::string {
    if (!cursor) return "";
    if (++fields == 4) {
      EXPECT_EQ(pixel(200, 200), 1);
      w.keepScreen("numbers_su100_hidden_table");
      return kEscKey;
    }
    return std::to_string(reader.answer(screen(), *cursor)) + kEnter;
  });
  run();
  standUp();
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
}

// Caption 6 at level 3 asks a term above 99 when its tens digit draws a large fraction and the gap
// is the last term: the pupil who reads "%10x" off the screen answers it and passes.
TEST_F(Su100Test, CaptionSixAsksAndTakesATermAboveNinetyNine) {
  bool asked = false;
  for (int s = 1; s <= 80 && !asked; ++s) {
    seed(s);
    prepareRun("SU100", 23);
    Reader reader(6, 3);
    keysBy([&](std::optional<Field> cursor) -> std::string {
      if (!cursor) return "";
      const int answer = reader.answer(screen(), *cursor);
      if (answer > 99) {
        asked = true;
        w.keepScreen("numbers_su100_term_above_99");
      }
      return std::to_string(answer) + kEnter;
    });
    run();
    standUp();
    EXPECT_EQ(v.RESULT, "合");
  }
  EXPECT_TRUE(asked);
}

// Captions 6 and 7 take three places: a term of 100 to 107 (and a largest of 100) can be answered.
TEST_F(Su100Test, CaptionsSixAndSevenTakeAThreePlaceAnswer) {
  for (int exercise : {23, 28}) {
    seed(12);
    prepareRun("SU100", exercise);
    int tries = 0;
    keysBy([&](std::optional<Field> cursor) -> std::string {
      if (!cursor) return "";
      if (++tries == 1) return "108" + kEnter;
      EXPECT_EQ(v.MISS_COUNT, 1);
      return kEscKey;
    });
    run();
    standUp();
    EXPECT_EQ(tries, 2);
    // The field took all three places: the try was marked as 108.
    EXPECT_TRUE(sawInRowZero("大きい"));
  }
}

}  // namespace
}  // namespace sora::test
