// SYOSU42 (decimals (2)): a pupil who reads the cup, the bars and the texts passes every exercise;
// a wrong one fails every caption; the booking, Esc and the time limit; the amounts over many seeds
// and the lengths as they are shown; the clicks of the filling cup; the cup held at its ends.

#include "support/answer_pupil.h"
#include "support/wrong_try.h"
#include "units/decimals/Syosu42.h"
#include "units/decimals/decimals_pupil.h"
#include "units/decimals/tenths_frame.h"

namespace sora::test {
namespace {

using units::decimals::tenthsQuestionCount;

constexpr int kWater = 3;

int tenthsOf(const rt::ExactDecimal& d) { return int(*(d * rt::ExactDecimal(10)).wholeValue()); }

// The water in the big cup at (460, 40), 11 pixels a tenth, measured right of its labels.
int cupOf(const platform::Canvas& s) {
  int n = 0;
  for (int y = 40; y < 400; ++y) n += s.point(590, y) == kWater ? 1 : 0;
  return (n + 5) / 11;
}

// A bar along the line from x = 16, 12 pixels a tenth.
int barOf(const platform::Canvas& s) { return (runRight(s, 16, 300, kWater) + 6) / 12; }

int askedAt(const platform::Canvas& s, int col) { return tenthsOf(decimalAt(s, col, 2, 6)); }

// Caption 6: "2 m  50 cm は" is 2.5 (m), "5 mm は" 0.5 (cm): the whole numbers before the unit asked.
std::string lengthRead(const platform::Canvas& s) {
  const std::vector<int> n = numbersIn(s.textAt(6, 2, 16));
  const bool metres = s.textAt(35, 6, 4).find("(m)") != std::string::npos;
  const int parts = metres ? 100 : 10;
  const int smaller = n.back(), larger = n.size() > 1 ? n.front() : 0;
  return rt::ExactDecimal(larger * parts + smaller, metres ? 2 : 1).text();
}

// Caption 5: litres and decilitres ("2 l 5 dl"), or decilitres alone.
std::string litresRead(const platform::Canvas& s) {
  const std::vector<int> n = numbersIn(s.textAt(6, 2, 16));
  return n.size() > 1 ? rt::ExactDecimal(10 * n[0] + n[1], 1).text() : tenthsText(n[0]);
}

Reading readingOf(int caption) {
  switch (caption) {
    case 1: return {[](const platform::Canvas& s, Field) { return tenthsText(cupOf(s)); }, {}};
    case 2: return {{}, [](const platform::Canvas& s) { return moves(cupOf(s), askedAt(s, 17), kUp, kDown); }};
    case 3: return {[](const platform::Canvas& s, Field) { return tenthsText(barOf(s)); }, {}};
    case 4: return {{}, [](const platform::Canvas& s) { return moves(barOf(s), askedAt(s, 17), kRight, kLeft); }};
    case 5: return {[](const platform::Canvas& s, Field) { return litresRead(s); }, {}};
    case 6: return {[](const platform::Canvas& s, Field) { return lengthRead(s); }, {}};
    default:
      return {[caption](const platform::Canvas& s, Field) {
                const auto d = exactDecimalsIn(s.textAt(8, 2, 12));
                return (caption == 7 ? d.at(0) + d.at(1) : d.at(0) - d.at(1)).text();
              },
              {}};
  }
}

class Syosu42Test : public DecimalUnitTest {
protected:
  void runCaption(int exercise, Answers answers = Answers::Right) {
    runExercise("SYOSU42", exercise, readingOf((exercise - 1) / 4 + 1), answers);
  }
};

// The unit gives its own give-up: " まちがい" in captions 2 and 4, whose answers are positions set
// with the keys, taken away; "答は" and the answer in every other caption, whatever hint mode the unit
// before left, which it neither sets nor reads.
TEST_F(Syosu42Test, CaptionsTwoAndFourGiveUpWithMachigaiTheOthersWithTheAnswer) {
  std::vector<GiveUpCase> cases;
  for (int caption = 1; caption <= 8; ++caption)
    for (const double hintMode : {0.0, 1.0})
      cases.push_back({exerciseOf(caption, 1 + caption % 4), 1, hintMode,
                       caption == 2 || caption == 4 ? GiveUpShows::Mistake : GiveUpShows::Answer});
  expectGiveUps(w, cases, [this](int exercise) {
    prepareRun("SYOSU42", exercise);
    run();
  });
}

// A typed decimal is right by its tenths: a tenth either side of the answer is wrong.
TEST_F(Syosu42Test, ATypedDecimalIsJudgedByItsTenths) {
  const std::vector<NearTry> tries = {{"0.1", false}, {"-0.1", false}};
  expectJudgedByPlaces(w, {{exerciseOf(1, 1), 1, tries}, {exerciseOf(7, 2), 1, tries}}, [this](int exercise) {
    prepareRun("SYOSU42", exercise);
    run();
  });
}

TEST_F(Syosu42Test, APupilWhoReadsTheScreenPassesEveryExercise) {
  for (int exercise = 1; exercise <= 32; ++exercise) {
    seed(exercise * 13);
    const int buzzers = soundsOf(kBuzzerMs);
    runCaption(exercise);
    EXPECT_EQ(v.RESULT, "合") << "exercise " << exercise;
    EXPECT_EQ(v.NEXT_ACTION, "") << "exercise " << exercise;
    EXPECT_EQ(tries, tenthsQuestionCount(exercise)) << "exercise " << exercise;
    EXPECT_EQ(soundsOf(kBuzzerMs), buzzers) << "exercise " << exercise;
  }
}

TEST_F(Syosu42Test, AWrongPupilFailsEveryCaptionAndSeesTheAnswer) {
  for (int caption = 1; caption <= 8; ++caption) {
    SCOPED_TRACE(caption);
    seed(caption + 40);
    v.HINT_MODE = 1;  // left by an earlier unit: the unit's own hints and give-up do not heed it
    runCaption((caption - 1) * 4 + 2, Answers::Wrong);
    EXPECT_EQ(v.HINT_MODE, 1);
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(tries, 3);
    const bool keys = caption == 2 || caption == 4;
    EXPECT_EQ(hints, std::vector<std::string>(2, keys ? "小さい" : "大きい"));
    ASSERT_EQ(giveUpsShown().size(), 1u);
    EXPECT_NE(giveUpsShown()[0].find(keys ? " まちがい" : "答は"), std::string::npos) << giveUpsShown()[0];
    EXPECT_EQ(headerQuestion(screen()), 1);
  }
  const int seconds = book();
  EXPECT_EQ(record("SYOSU42"), failRecord(seconds));
}

// Caption 1 draws each question over the one before: the answer typed there is erased before the
// cup fills again, not printed over with blanks, which would leave it standing.
// A right answer after a miss, typed or set with the keys, is marked on a cleared message area: the
// hint of the miss is gone before the chime.
TEST_F(Syosu42Test, TheHintOfAMissIsGoneWhenTheRightAnswerChimes) {
  for (const int exercise : {1, 5}) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(exercise);
    runCaption(exercise, Answers::WrongFirst);
    EXPECT_EQ(v.RESULT, "合");
    const size_t questions = size_t(tenthsQuestionCount(exercise));
    EXPECT_EQ(hints.size(), questions);
    EXPECT_EQ(messagesAtChimes(), std::vector<std::string>(questions, std::string(10, ' ')));
  }
}

TEST_F(Syosu42Test, APassIsBookedAndTheAnswerBeforeIsErased) {
  seed(2);
  std::vector<std::string> whileFilling;  // from a question's header to its field
  int filling = 0;
  const auto hintsWatched = watching;
  watching = [&](const platform::Canvas& s) {
    hintsWatched(s);
    const int q = headerQuestion(s);
    if (findCursor(s)) filling = q;
    if (q > filling && q >= 2) whileFilling.push_back(s.textAt(15, 2, 3));
  };
  runCaption(3);
  ASSERT_EQ(v.RESULT, "合");
  ASSERT_FALSE(whileFilling.empty());
  for (const std::string& cells : whileFilling) EXPECT_EQ(cells, "   ");
  int answerPixels = 0;
  for (int x = 240; x < 288; ++x) answerPixels += screen().point(x, 82) > 0 ? 1 : 0;
  EXPECT_GT(answerPixels, 0) << "the last answer stands at the end";
  expectPassBooked("SYOSU42", 3);
}

TEST_F(Syosu42Test, EscAtTheCupsKeysBreaksTheRunOff) {
  seed(8);
  prepareRun("SYOSU42", 5);
  w.host.setResponder([this](platform::fake::FakeHost& host) {
    if (screen().rowText(2).find("キーで") != std::string::npos) host.type(kUp + kUp + kEscKey);
  });
  run();
  standUp();
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(v.ANSWER, kEscKey);
  EXPECT_EQ(cupOf(screen()), 2);
  const int seconds = book();
  EXPECT_EQ(record("SYOSU42"), failRecord(seconds));
}

// Mended: the big cup and the bar set with the arrow keys go back to where the question began when
// it is given up: 0.1 dL of water or a 1 mm bar, both wrong, no longer stand beside " まちがい".
TEST_F(Syosu42Test, ADeviceGivenUpGoesBackToWhereTheQuestionBegan) {
  expectWrongTriesGoAtTheGiveUp(w, {{5, kUp + kEnter, {465, 300, 560, 400}}, {13, kRight + kEnter, {16, 282, 620, 318}}},
                                [this](int exercise) {
                                  seed(1);
                                  prepareRun("SYOSU42", exercise);
                                  run();
                                });
}

// The cup fills a click every half decilitre; the click is closed after it.
TEST_F(Syosu42Test, TheCupClicksEveryHalfDecilitre) {
  seed(12);
  std::vector<int> asked;
  const Reading right = readingOf(1);
  Reading reading{[&](const platform::Canvas& s, Field f) {
                    asked.push_back(cupOf(s));
                    return right.typed(s, f);
                  },
                  {}};
  runExercise("SYOSU42", 1, reading);
  ASSERT_EQ(asked.size(), 4u);
  int clicks = 0;
  for (int a : asked) clicks += a / 5;
  int played = 0;
  for (const auto& s : w.host.sounds) played += s.fromMs == 7 && s.toMs == 8 ? 1 : 0;
  EXPECT_EQ(played, clicks);
  EXPECT_EQ(w.pf().mci("open c:\\QX\\box\\pi.wav alias wave0"), 0) << "the click was closed";
}

// The cup stops at 3.0 and 0; Enter at once answers 0.
TEST_F(Syosu42Test, TheCupStopsAtItsEnds) {
  seed(6);
  std::vector<int> seen;
  Reading cup{{}, [&](const platform::Canvas& s) {
                seen.push_back(cupOf(s));
                return seen.size() == 1 ? kDown + repeated(kUp, 35) : std::string();
              }};
  runExercise("SYOSU42", 5, cup);
  EXPECT_EQ(seen, (std::vector<int>{0, 30, 30}));
  EXPECT_EQ(hints, (std::vector<std::string>{"大きい", "大きい"}));
}

// A typed sum far too large draws its outline to the window's edge and is "大きい"; a typed 0 in a
// difference draws a sliver at the end of the bar taken away and is "小さい".
TEST_F(Syosu42Test, OutlinesOfTypedSumsAndDifferences) {
  seed(14);
  int fields = 0;
  Reading sum{[&](const platform::Canvas&, Field) { return ++fields == 1 ? std::string("12") : std::string("99"); }, {}};
  runExercise("SYOSU42", 25, sum);
  EXPECT_EQ(hints.front(), "大きい");
  int edge = 0;
  for (int x = 600; x < 640; ++x) edge += screen().point(x, 280) > 0 ? 1 : 0;  // past the line's end
  EXPECT_GT(edge, 10);

  fields = 0;
  seed(15);
  int barEnd = 0, sliverRight = 0, pastSliver = 0;
  Reading difference{[&](const platform::Canvas& s, Field) {
                       if (++fields == 1) {
                         barEnd = 16 + runRight(s, 16, 330, 9) - 1;
                         return std::string("0");
                       }
                       if (fields == 2) {
                         sliverRight = uprightPixels(barEnd + 2, 321, 339, 15);
                         pastSliver = uprightPixels(barEnd + 3, 321, 339, 15) + (s.point(barEnd + 3, 320) == 15);
                       }
                       return std::string("99");
                     },
                     {}};
  runExercise("SYOSU42", 29, difference);
  EXPECT_EQ(hints.front(), "小さい");
  EXPECT_GT(sliverRight, 5);
  EXPECT_EQ(pastSliver, 0);
}

// A difference typed as 9 after a long bar taken away runs its dotted outline to the window's edge
// and no further: the top side reaches the window's last columns, and no pixel past them is lit.
TEST_F(Syosu42Test, ADifferenceTooLargeIsCutAtTheWindowsEdge) {
  int runsPastTheEdge = 0;
  for (const int exercise : {30, 32}) {
    for (int k = 1; k <= 6; ++k) {
      SCOPED_TRACE("exercise " + std::to_string(exercise) + " seed " + std::to_string(k));
      seed(40 + k);
      int fields = 0, takenAwayEnd = 0, pastTheWindow = -1;
      // The lit pixels of the outline's top row in the window's last ten columns, before and after.
      const auto lastColumns = [](const platform::Canvas& s) {
        int n = 0;
        for (int x = 630; x < 640; ++x) n += s.point(x, 320) > 0 ? 1 : 0;
        return n;
      };
      int before = 0, after = 0;
      Reading nine{[&](const platform::Canvas& s, Field f) {
                     ++fields;
                     if (fields == 1) {
                       takenAwayEnd = 16 + runRight(s, 16, 330, 9) - 1;
                       before = lastColumns(s);
                       return std::string("9");
                     }
                     if (fields == 2) {
                       after = lastColumns(s);
                       pastTheWindow = litPixels(s, 640, 300, 799, 360);
                     }
                     return readingOf(8).typed(s, f);
                   },
                   {}};
      runExercise("SYOSU42", exercise, nine);
      ASSERT_GE(fields, 2);
      EXPECT_EQ(pastTheWindow, 0);
      // The outline runs from the bar taken away to 60 pixels a unit after it.
      if (takenAwayEnd + 1 + 540 > 639) {
        ++runsPastTheEdge;
        EXPECT_GT(after - before, 2) << "the outline's top side stops short of the edge";
      }
    }
  }
  EXPECT_GT(runsPastTheEdge, 0) << "no seed took a bar long enough away";
}

// --- The questions over many seeds.

TEST(Syosu42Questions, AmountsStayInTheirRanges) {
  using units::syosu42::amountOf;
  struct Range {
    int caption, low, high;
    bool tenthsDigit;
  };
  for (const Range& r : {Range{1, 3, 30, false}, Range{2, 3, 30, false}, Range{3, 3, 47, true},
                         Range{4, 3, 46, false}, Range{5, 3, 51, true}, Range{6, 3, 49, true}})
    for (uint32_t seed = 0; seed < 300; ++seed) {
      const auto random = drawsFrom(seed);
      for (int q = 0; q < 7; ++q) {
        const int v = amountOf(r.caption, random);
        EXPECT_GE(v, r.low) << r.caption;
        EXPECT_LE(v, r.high) << r.caption;
        if (r.tenthsDigit) EXPECT_NE(v % 10, 0) << r.caption;
      }
    }
  // A drawn 50 of caption 5 is 5.1 litres, a drawn 20 of caption 6 2.1 metres.
  EXPECT_EQ(amountOf(5, [] { return 47.5 / 48; }), 51);
  EXPECT_EQ(amountOf(6, [] { return 17.5 / 47; }), 21);
}

TEST(Syosu42Questions, SumsAndDifferencesFitTheLine) {
  using units::syosu42::operandsOf;
  for (uint32_t seed = 0; seed < 500; ++seed) {
    const auto random = drawsFrom(seed);
    for (int caption : {7, 8}) {
      const auto o = operandsOf(caption, random);
      EXPECT_GE(o.a, 1);
      EXPECT_GE(o.b, 1);
      EXPECT_LE(o.a + o.b, caption == 7 ? 78 : 79);
    }
  }
}

// A length with no tenths becomes a tenth longer and reads the same at every level: 2.1.
TEST(Syosu42Questions, LengthsAreShownInTwoUnits) {
  using units::syosu42::lengthShown;
  EXPECT_EQ(lengthShown(1, 21).text, "2 cm  1 mm は       cm");
  EXPECT_EQ(lengthShown(3, 21).text, "2 m  10 cm は       m");
  EXPECT_EQ(lengthShown(4, 25).text, "2 m  50 cm は       m");
  EXPECT_EQ(lengthShown(3, 7).text, "     70 cm は       m");
  EXPECT_EQ(lengthShown(2, 7).text, "      7 mm は       cm");
  EXPECT_EQ(lengthShown(2, 7).unit, "(cm)");
  EXPECT_EQ(lengthShown(4, 7).unit, "(m)");
}

}  // namespace
}  // namespace sora::test
