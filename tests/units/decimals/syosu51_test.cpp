// SYOSU51 (decimal sums and differences): a pupil who reads the measures, the numbers and the
// written sums passes every exercise; a wrong one fails every caption and sees the answer; the
// booking, Esc and the time limit; the questions over many seeds, with every first number of a
// written sum small enough for its second; the shifts judged exactly.
#include <map>
#include <memory>

#include "runtime/rng.h"
#include "support/answer_pupil.h"
#include "units/decimals/Syosu51.h"
#include "units/decimals/decimals_pupil.h"
#include "units/kit/erase.h"

namespace sora::test {
namespace {

using rt::ExactDecimal;
namespace s51 = units::syosu51;

constexpr int kWater = 3;

// Caption 1: whole litres in the full measures that overlap at (24 i + 40, 160 + 12 i) (each seen at
// the foot of its left edge, below the one before it), decilitres in the measure at (400, 220),
// hundredths in the tube at (560, 220), 12 pixels each.
std::string waterRead(const platform::Canvas& s) {
  int litres = 0;
  while (s.point(24 * (litres + 1) + 50, 12 * (litres + 1) + 275) == kWater) ++litres;
  const int decilitres = (runUp(s, 440, 338, kWater) + 6) / 12;
  const int hundredths = (runUp(s, 574, 339, kWater) + 6) / 12;
  return ExactDecimal(100 * litres + 10 * decilitres + hundredths, 2).text();
}

// Captions 2 and 3: " 23.5 cmは" and "mm？": the length in the unit asked.
ExactDecimal millimetresIn(const std::string& unit) {
  static const std::map<std::string, long long> kMillimetres = {{"mm", 1}, {"cm", 10}, {"m", 1000}, {"km", 1000000}};
  return ExactDecimal(kMillimetres.at(unit));
}
std::string unitOf(const std::string& text) {
  std::string unit;
  for (char c : text)
    if (c >= 'a' && c <= 'z') unit += c;
  return unit;
}
std::string lengthRead(const platform::Canvas& s) {
  const std::string shown = s.textAt(3, 2, 13);
  const ExactDecimal length = exactDecimalsIn(shown).at(0);
  const ExactDecimal from = millimetresIn(unitOf(shown)), to = millimetresIn(unitOf(s.textAt(23, 2, 4)));
  return (length * from).dividedBy(to)->text();
}

// The digits of "0.537" at (2, 2).
std::string digitsShown(const platform::Canvas& s) { return s.textAt(4, 2, 3); }

// Caption 4: the place named as "小数第2位", "0.01の位" or the fraction 1/100.
int placeRead(const platform::Canvas& s) {
  const std::string asked = s.textAt(11, 2, 20);
  if (asked.find("小数第") != std::string::npos) return numbersIn(asked).at(0);
  if (asked.substr(0, 2) == "0.") return int(asked.find("の位")) - 2;  // "0.1" 1, "0.01" 2, "0.001" 3
  const int tens = numbersIn(s.textAt(11, 3, 6)).at(0);
  return tens == 10 ? 1 : tens == 100 ? 2 : 3;
}

// Caption 6: x.yz shown as "小数では (5.37)", the shift by the row asked.
std::string shiftRead(const platform::Canvas& s, int row) {
  const ExactDecimal x = decimalAt(s, 8, 2, 16);
  const std::map<int, ExactDecimal> kBy = {{4, ExactDecimal(10)}, {6, ExactDecimal(1, 1)}, {8, ExactDecimal(100)},
                                           {10, ExactDecimal(1, 2)}};
  return (x * kBy.at(row)).text();
}

// Captions 7 and 8: the full-width numbers of the written sum; the answer with both places, as it is
// written under them (4.60).
std::string sumRead(const platform::Canvas& s, int caption) {
  const ExactDecimal first = decimalAt(s, 12, 2, 12), second = decimalAt(s, 12, 3, 12);
  return rt::formatUsing("#.##", {(caption == 7 ? first + second : first - second).toDouble()});
}

Reading readingOf(int caption) {
  return {[caption](const platform::Canvas& s, Field f) -> std::string {
            switch (caption) {
              case 1: return waterRead(s);
              case 2:
              case 3: return lengthRead(s);
              case 4: return digitsShown(s).substr(size_t(placeRead(s) - 1), 1);
              case 5: return f.col == 20 ? digitsShown(s) : digitsShown(s).substr(size_t(f.row - 1), 1);
              case 6: return shiftRead(s, f.row);
              default: return sumRead(s, caption);
            }
          },
          {},
          "0"};  // wrong: every answer is above 0
}

class Syosu51Test : public DecimalUnitTest {
protected:
  void runCaption(int exercise, Answers answers = Answers::Right) {
    runExercise("SYOSU51", exercise, readingOf((exercise - 1) / 4 + 1), answers);
  }
};

// Every give-up shows "答は" and the answer: the unit sets the hint mode 0 before it, whatever the
// unit before left.
TEST_F(Syosu51Test, EveryCaptionGivesUpWithTheAnswer) {
  expectGiveUps(w, giveUpsOfEveryCaption(GiveUpShows::Answer, 1), [this](int exercise) {
    prepareRun("SYOSU51", exercise);
    run();
  });
}

// The answers are compared in ten-thousandths, a tenth of one added (a ten-thousandth off a tenth or
// a hundredth of caption 6 is wrong); the written sums of captions 7 and 8 in hundredths, a tenth of
// one added (a thousandth below and 0.008 above the answer are right, 0.002 below and 0.009 above
// are not).
TEST_F(Syosu51Test, TypedDecimalsAreJudgedInTheirPlaces) {
  const std::vector<NearTry> tenThousandths = {{"0.0001", false}, {"-0.0001", false}};
  const std::vector<NearTry> hundredths = {
      {"-0.001", true}, {"0.008", true}, {"-0.002", false}, {"0.009", false}, {"0.01", false}};
  expectJudgedByPlaces(w,
                       {{exerciseOf(6, 1), 2, tenThousandths},
                        {exerciseOf(6, 3), 4, tenThousandths},
                        {exerciseOf(7, 1), 1, hundredths},
                        {exerciseOf(8, 3), 1, hundredths}},
                       [this](int exercise) {
                         prepareRun("SYOSU51", exercise);
                         run();
                       });
}

TEST_F(Syosu51Test, APupilWhoReadsTheScreenPassesEveryExercise) {
  for (int exercise = 1; exercise <= 32; ++exercise) {
    seed(exercise * 17);
    const int buzzers = soundsOf(kBuzzerMs);
    runCaption(exercise);
    const int caption = (exercise - 1) / 4 + 1, level = (exercise - 1) % 4 + 1;
    EXPECT_EQ(v.RESULT, "合") << "exercise " << exercise;
    EXPECT_EQ(v.NEXT_ACTION, "") << "exercise " << exercise;
    EXPECT_EQ(tries, s51::questionCount(exercise) * s51::stepCount(caption, level)) << "exercise " << exercise;
    EXPECT_EQ(soundsOf(kBuzzerMs), buzzers) << "exercise " << exercise;
  }
}

// Wrong every time: "小さい" in colour 6, then in 2; at the third miss "答は" and the answer in its
// number text, whatever hint mode an earlier unit left, which is 0 afterwards.
TEST_F(Syosu51Test, AWrongPupilFailsEveryCaptionAndSeesTheAnswer) {
  for (int caption = 1; caption <= 8; ++caption) {
    SCOPED_TRACE(caption);
    seed(caption + 70);
    v.HINT_MODE = 1;
    std::vector<int> hintColors;  // before the second and the third try
    onField = [&](int n) {
      if (n > 1) hintColors.push_back(screen().cellAt(30, 0).color);
    };
    runCaption((caption - 1) * 4 + 3, Answers::Wrong);
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(tries, 3);
    EXPECT_EQ(hints, std::vector<std::string>(2, "小さい"));
    EXPECT_EQ(hintColors, (std::vector<int>{6, 2}));
    ASSERT_EQ(giveUpsShown().size(), 1u);
    EXPECT_NE(giveUpsShown()[0].find("答は "), std::string::npos) << giveUpsShown()[0];
    EXPECT_EQ(v.HINT_MODE, 0);
    EXPECT_EQ(headerQuestion(screen()), 1);
    onField = nullptr;
  }
  const int seconds = book();
  EXPECT_EQ(record("SYOSU51"), failRecord(seconds));
}

// A right answer after a miss is marked on a cleared message area: the hint of the miss is gone
// before the chime.
TEST_F(Syosu51Test, TheHintOfAMissIsGoneWhenTheRightAnswerChimes) {
  seed(1);
  runCaption(1, Answers::WrongFirst);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(hints.size(), size_t(s51::questionCount(1)));
  const std::vector<std::string> atChimes = messagesAtChimes();
  EXPECT_EQ(atChimes, std::vector<std::string>(size_t(s51::questionCount(1)), std::string(10, ' ')));
}

// A run passed leaves the hint mode as it found it.
TEST_F(Syosu51Test, APassIsBookedAndTheHintModeLeftAsFound) {
  seed(5);
  v.HINT_MODE = 1;
  runCaption(22);
  ASSERT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.HINT_MODE, 1);
  const int seconds = book();
  EXPECT_EQ(record("SYOSU51"), passRecord(22, seconds));
}

// The written sum is typed from its lowest place, 4.68 as 8, 6, ".", 4, each digit under its
// column.
TEST_F(Syosu51Test, AWrittenSumIsTypedFromTheLowestPlace) {
  seed(25);
  runExercise("SYOSU51", 25, readingOf(7));
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(tries, 2);
  // The answer stands under the numbers, its hundredths in the columns of theirs.
  EXPECT_EQ(rt::toHalfWidth(rt::trim(screen().textAt(12, 5, 12))), sumRead(screen(), 7));
  EXPECT_EQ(screen().textAt(18, 5, 2), "．");
  EXPECT_EQ(screen().textAt(18, 2, 2), "．");
}

// Caption 5's last step writes its question over the line of the hundredths: that line goes first,
// so no stroke of "0.01 を" stands among the new characters.
TEST_F(Syosu51Test, TheLastStepOfCaption5IsWrittenOnAClearedLine) {
  seed(4);
  bool compared = false;
  const Reading right = readingOf(5);
  Reading reading{[&](const platform::Canvas& s, Field f) {
                    if (f.col == 20 && !compared) {
                      compared = true;
                      const QRect line(16 * 12, 66, 16 * 8, 33);
                      const QImage shown = s.image().copy(line);
                      units::kit::eraseCells(12, 2, 8);
                      units::kit::printAt(12, 2, 7, "0.001が");
                      EXPECT_EQ(s.image().copy(line), shown);
                    }
                    return right.typed(s, f);
                  },
                  {}};
  runExercise("SYOSU51", 19, reading);
  EXPECT_TRUE(compared);
  EXPECT_EQ(v.RESULT, "合");
}

TEST_F(Syosu51Test, EscAtTheColumnFieldBreaksTheRunOff) {
  seed(3);
  prepareRun("SYOSU51", 29);
  w.host.setResponder([this](platform::fake::FakeHost& host) {
    if (findCursor(screen(), "＿")) host.type("5" + kEscKey);
  });
  run();
  standUp();
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(v.ANSWER, kEscKey);
  const int seconds = book();
  EXPECT_EQ(record("SYOSU51"), failRecord(seconds));
}

// The water clicks once a full litre, once when the decilitres have risen and once for the
// hundredths; the click is closed after each question's drawing.
TEST_F(Syosu51Test, TheWaterClicksAsItFills) {
  seed(13);
  std::vector<std::string> read;
  const Reading right = readingOf(1);
  Reading reading{[&](const platform::Canvas& s, Field f) {
                    read.push_back(right.typed(s, f));
                    return read.back();
                  },
                  {}};
  runExercise("SYOSU51", 1, reading);
  ASSERT_EQ(read.size(), 4u);
  int litres = 0, risen = 0;
  for (const std::string& r : read) {
    const int cents = int(*(rt::decimalOf(r) * ExactDecimal(100)).wholeValue());
    litres += cents / 100;
    risen += cents / 10 % 10 != 0 ? 1 : 0;
  }
  std::map<std::pair<int, int>, int> plays;
  for (const auto& s : w.host.sounds) ++plays[{s.fromMs, s.toMs}];
  EXPECT_EQ((plays[{6, 9}]), litres);
  EXPECT_EQ((plays[{6, 8}]), risen);
  EXPECT_EQ((plays[{6, 7}]), 4);
  EXPECT_EQ(w.pf().mci("open c:\\QX\\box\\pi.wav alias wave0"), 0) << "the click was closed";
}

// --- The judge and the questions.

TEST(Syosu51Judge, TenThousandthsAndHundredthsAsThePartsSay) {
  using units::kit::agree;
  using units::kit::kHundredths;
  using units::kit::kTenThousandths;
  using units::kit::kTenths;
  using units::kit::SizeBy;
  using units::kit::sizeWordOf;
  using units::kit::HintWord;
  struct Case {
    const char* typed;
    ExactDecimal right;
    const units::kit::Tolerance* tolerance;
    SizeBy size;
    std::optional<HintWord> wrong;  // none: right
  };
  const ExactDecimal d23(23, 1), d207(207, 2), km(23455, 3), x(537, 2);
  const Case cases[] = {
      {"2.3", d23, &kTenths, SizeBy::Tenths, std::nullopt},
      {"2.30", d23, &kTenths, SizeBy::Tenths, std::nullopt},
      {"2.35", d23, &kTenths, SizeBy::Tenths, std::nullopt},
      {"2.34", d23, &kTenths, SizeBy::Tenths, std::nullopt},
      {"2.29", d23, &kTenths, SizeBy::Tenths, HintWord::Smaller},
      {"2.4", d23, &kTenths, SizeBy::Tenths, HintWord::Larger},
      {"2.07", d207, &kTenThousandths, SizeBy::Value, std::nullopt},
      {"2.070", d207, &kTenThousandths, SizeBy::Value, std::nullopt},
      {"207", d207, &kTenThousandths, SizeBy::Value, HintWord::Larger},
      {"23.455", km, &kTenThousandths, SizeBy::Value, std::nullopt},
      {"23.46", km, &kTenThousandths, SizeBy::Value, HintWord::Larger},
      {"23.45", km, &kTenThousandths, SizeBy::Value, HintWord::Smaller},
      {"53.7", x * ExactDecimal(10), &kTenThousandths, SizeBy::Value, std::nullopt},
      {".537", x * ExactDecimal(1, 1), &kTenThousandths, SizeBy::Value, std::nullopt},
      {"0.0537", x * ExactDecimal(1, 2), &kTenThousandths, SizeBy::Value, std::nullopt},
      {".05371", x * ExactDecimal(1, 2), &kTenThousandths, SizeBy::Value, std::nullopt},
      {"0.0538", x * ExactDecimal(1, 2), &kTenThousandths, SizeBy::Value, HintWord::Larger},
      {"4.68", ExactDecimal(468, 2), &kHundredths, SizeBy::Value, std::nullopt},
      {"4.685", ExactDecimal(468, 2), &kHundredths, SizeBy::Value, std::nullopt},
      {"4.69", ExactDecimal(468, 2), &kHundredths, SizeBy::Value, HintWord::Larger},
  };
  for (const Case& c : cases) {
    const ExactDecimal typed = *rt::typedDecimal(c.typed);
    EXPECT_EQ(agree(*c.tolerance, typed, c.right), !c.wrong) << c.typed;
    if (c.wrong) EXPECT_EQ(sizeWordOf(c.size, typed, c.right), *c.wrong) << c.typed;
  }
}

// Every shift of every number of caption 6 is right when typed as it is written, with or without
// the "0" before the point and with a trailing zero: 100 x 4.22 is 422.
TEST(Syosu51Judge, EveryShiftIsRightAsWritten) {
  using units::kit::agree;
  using units::kit::kTenThousandths;
  for (int w = 111; w <= 999; ++w) {
    if (w / 10 % 10 == 0 || w % 10 == 0) continue;
    for (int step = 0; step < 4; ++step) {
      const ExactDecimal right = s51::shifted(step, w);
      const std::string text = right.text();
      for (const std::string& typed : {text, text + (right.whole() ? ".0" : "0"),
                                       text.substr(0, 2) == "0." ? text.substr(1) : text})
        EXPECT_TRUE(agree(kTenThousandths, *rt::typedDecimal(typed), right)) << w << " step " << step << " " << typed;
    }
  }
  EXPECT_EQ(s51::shifted(2, 422), ExactDecimal(422));
  EXPECT_EQ(s51::shifted(3, 537).text(), "0.0537");
}

// A first number of 690 or more is drawn again, so the second is at least 0.11 and the sum at most
// 7.00, on the number line.
TEST(Syosu51Questions, WrittenSumsFitTheLine) {
  for (uint32_t seed = 0; seed < 2000; ++seed) {
    const s51::Sum s = s51::sumOf(drawsFrom(seed));
    EXPECT_GE(s.first, 111);
    EXPECT_LE(s.first, 689);
    EXPECT_GE(s.second, 11);
    EXPECT_LE(s.first + s.second, 700);
  }
  // 0.999 draws 710: drawn again.
  std::vector<double> draws = {0.999, 0.4, 0.5};
  size_t at = 0;
  const s51::Sum s = s51::sumOf([&] { return draws[at++]; });
  EXPECT_EQ(s.first, 351);
  EXPECT_EQ(s.second, 180);
  EXPECT_EQ(s51::hundredthsText(345), "　３．４５");
  EXPECT_EQ(s51::hundredthsText(607), "　６．０７");
}

// The orders as RND0(9) leaves them: permutations of 1..9.
s51::Orders permutation(rt::Rng& rng) {
  s51::Orders o{};
  for (int i = 1; i <= 9; ++i) o[size_t(i)] = int16_t(i);
  for (int i = 9; i > 1; --i) std::swap(o[size_t(i)], o[size_t(1 + int(rng.rnd() * float(i)))]);
  return o;
}

TEST(Syosu51Questions, LengthsAndPlacesStayInTheirRanges) {
  rt::Rng rng(7);
  for (int n = 0; n < 300; ++n) {
    const s51::Orders A = permutation(rng), B = permutation(rng), C = permutation(rng);
    for (int q = 1; q <= 7; ++q) {
      const auto first = s51::lengthQuestion(2, 1, A, B, C, q);
      EXPECT_GE(first.answer, ExactDecimal(111));
      EXPECT_LE(first.answer, ExactDecimal(910));
      for (int level = 2; level <= 4; ++level) {
        const auto shown = s51::lengthQuestion(3, level, A, B, C, q);
        EXPECT_GE(shown.shown, ExactDecimal(101));
        EXPECT_LE(shown.shown, ExactDecimal(81819));
        EXPECT_EQ(shown.answer * ExactDecimal(level == 2 ? 100 : 1000), shown.shown);
      }
      const int w = s51::threeDigits(A, B, C, q);
      EXPECT_NE(w / 10 % 10, 0);
      EXPECT_NE(w % 10, 0);
      const int p = s51::placeAsked(A, q);
      EXPECT_GE(p, 1);
      EXPECT_LE(p, 3);
    }
  }
  // The water: 1.1 to 6.0 litres and the hundredths; s = 20 gives 2 litres and B(q) hundredths.
  EXPECT_EQ(s51::waterOf(0, 1).decilitres, 11);
  EXPECT_EQ(s51::waterOf(0.9999999, 9).decilitres, 60);
  EXPECT_EQ(s51::waterOf(0.18, 7).litres(), ExactDecimal(207, 2));
}

TEST(Syosu51Questions, TheFormOfThePlaceByLevel) {
  s51::Orders B{};
  B[3] = 4;  // B(q + 1) MOD 3 for q = 2: 1, the decimal form
  EXPECT_EQ(s51::placeFormOf(1, B, 2), s51::PlaceForm::Fraction);
  EXPECT_EQ(s51::placeFormOf(2, B, 2), s51::PlaceForm::Decimal);
  EXPECT_EQ(s51::placeFormOf(3, B, 2), s51::PlaceForm::Ordinal);
  EXPECT_EQ(s51::placeFormOf(4, B, 2), s51::PlaceForm::Decimal);
  B[3] = 6;
  EXPECT_EQ(s51::placeFormOf(4, B, 2), s51::PlaceForm::Fraction);
  EXPECT_EQ(s51::stepCount(5, 1), 3);
  EXPECT_EQ(s51::stepCount(5, 3), 4);
  EXPECT_EQ(s51::stepCount(6, 2), 2);
  EXPECT_EQ(s51::stepCount(6, 4), 4);
}

}  // namespace
}  // namespace sora::test
