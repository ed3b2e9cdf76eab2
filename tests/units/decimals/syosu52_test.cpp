// SYOSU52 (decimal multiplication and division): a pupil who reads the written forms passes every
// exercise, placing the products and the point with the arrow keys and typing every key of the
// quotients; a wrong one fails every caption and the run goes on to its last question; the booking,
// Esc in each loop and the time limit; the worked cases of the written forms row by row; the
// numbers over many draws.
#include <set>

#include "runtime/number.h"
#include "runtime/rng.h"
#include "runtime/text.h"
#include "support/answer_pupil.h"
#include "units/decimals/Syosu52.h"
#include "units/decimals/decimals_pupil.h"

namespace sora::test {
namespace {

using rt::ExactDecimal;
namespace s52 = units::syosu52;
using s52::Division;
using s52::Product;
using s52::Worked;

// --- Reading the written forms.

// A number written in spaced digits.
ExactDecimal spacedNumber(const std::string& spaced) {
  std::string digits;
  for (char c : spaced)
    if (c != ' ') digits += c;
  return rt::decimalOf(digits);
}


// The long division as row 3 shows it: the divisor in columns 9 and 10, the dividend's spaced digits
// from column 14 (the digits of its whole part before the point).
struct DivisionShown {
  int divisor = 0;
  std::string digits;
  int wholeDigits = 0;
  ExactDecimal dividend;
};
DivisionShown divisionOn(const platform::Canvas& s) {
  DivisionShown shown;
  shown.divisor = numberAt(s, 9, 3, 2);
  const std::string spaced = s.textAt(14, 3, 13);
  bool point = false;
  for (char c : spaced) {
    if (c >= '0' && c <= '9') {
      shown.digits += c;
      if (!point) ++shown.wholeDigits;
    }
    if (c == '.') point = true;
  }
  shown.dividend = spacedNumber(spaced);
  return shown;
}

// The key for place k of the quotient (its cursor in column 12 + 2k), worked as on paper: the point
// after the place over the dividend's last whole digit, then the digit of the dividend's first k
// digits divided by the divisor (the digits past the last written one are 0), a right arrow while
// that is 0.
std::string quotientKey(const platform::Canvas& s, Field cursor) {
  const DivisionShown q = divisionOn(s);
  const int k = (cursor.col - 12) / 2;
  if (k == q.wholeDigits + 1 && s.rowText(1).find('.') == std::string::npos) return ".";
  long lead = 0;
  for (int i = 0; i < k; ++i) lead = 10 * lead + (size_t(i) < q.digits.size() ? q.digits[size_t(i)] - '0' : 0);
  const long digits = lead / q.divisor;
  return digits == 0 ? kRight : std::to_string(digits % 10);
}

// The quotient typed in row 1.
ExactDecimal quotientOn(const platform::Canvas& s) { return spacedNumber(s.textAt(12, 1, 20)); }

// The first column of a row whose cell shows `mark`; -1 where none does.
int columnOf(const platform::Canvas& s, int row, const std::string& mark) {
  for (int col = 0; col < 40; ++col)
    if (s.cellAt(col, row).ch == mark) return col;
  return -1;
}

// Captions 7 and 8: the remainder of the quotient typed, or the quotient rounded to tenths.
std::string finalOn(const platform::Canvas& s) {
  const ExactDecimal quotient = quotientOn(s);
  if (s.rowText(11).find("あまりは") != std::string::npos)
    return (divisionOn(s).dividend - quotient * ExactDecimal(divisionOn(s).divisor)).text();
  return quotient.roundedTo(1).text();
}

// The row of the placing asked now and the column its last character must reach: the point's "^"
// (row 6 or 9) under the multiplicand's point, the sum (row 8) and the first product (row 5) under
// the last digits, the product of the tens (row 6 of caption 2) one column pair further left.
struct PlacingShown {
  int row = 0;
  int target = 0;  // the column
  int now = 0;     // where it stands
};
int lastDigitColumn(const platform::Canvas& s, int row) {
  int last = 0;
  for (int col = 8; col < 40; ++col)
    if (const std::string c = s.textAt(col, row, 1); c[0] >= '0' && c[0] <= '9') last = col;
  return last;
}
PlacingShown placingOn(const platform::Canvas& s) {
  for (int row : {6, 9})
    if (s.rowText(row).find("小数点は") != std::string::npos) {
      const std::string multiplicand = s.textAt(20, 2, 6);
      const int places = int(multiplicand.size() - multiplicand.find('.')) / 2;
      return {row, 25 - 2 * places, columnOf(s, row, "^")};
    }
  if (s.rowText(8).find("た し て") != std::string::npos) return {8, 24, lastDigitColumn(s, 8)};
  if (s.rowText(6).find("×") != std::string::npos) return {6, 22, lastDigitColumn(s, 6)};
  return {5, 24, lastDigitColumn(s, 5)};
}

// The arrows that bring the placed text to its column (the "^" starts one column right of its
// first position), then Enter.
std::string placingKeys(const PlacingShown& p) {
  const int diff = p.target - p.now;
  const int presses = diff >= 0 ? (diff + 1) / 2 : -((-diff) / 2 + (-diff) % 2);
  return moves(0, presses, kRight, kLeft) + kEnter;
}

bool placingAsked(const platform::Canvas& s) { return s.rowText(11).find("キーで位置を決めて") != std::string::npos; }

// --- Random orders for the question functions: permutations of 1..9 at indices 1..9.
s52::Orders shuffled(rt::Rng& rng) {
  s52::Orders o{};
  for (int i = 1; i <= 9; ++i) o[size_t(i)] = int16_t(i);
  for (int i = 9; i > 1; --i) std::swap(o[size_t(i)], o[size_t(1 + int(rng.rnd() * float(i)))]);
  return o;
}

// --- The pupil.

enum class Asked { Placing, QuotientKey, Final };

class Syosu52Test : public DecimalUnitTest {
protected:
  // What he reads off the screen as the next thing asked and the keys that answer it right; a
  // placing once a try.
  std::optional<std::pair<Asked, std::string>> rightKeys(const platform::Canvas& s) {
    if (const std::optional<Field> f = findCursor(s, "_")) {
      if (f->row == 1) return std::pair{Asked::QuotientKey, quotientKey(s, *f)};
      return std::pair{Asked::Final, finalOn(s) + kEnter};
    }
    if (!placingAsked(s)) return std::nullopt;
    const PlacingShown p = placingOn(s);
    const std::tuple<int, int, int> now{headerQuestion(s), p.row, int(v.MISS_COUNT)};
    if (now == lastPlacing) return std::nullopt;
    lastPlacing = now;
    return std::pair{Asked::Placing, placingKeys(p)};
  }

  // He reads every written form and answers right, or what `twist` says for the n-th answer (from
  // 1) of a kind; he thinks `thinking` seconds before each.
  void seatPupil(std::function<std::optional<std::string>(Asked, int n)> twist = {}, double thinking = 0) {
    counts.clear();
    lastPlacing = {};
    w.host.setResponder([this, twist, thinking](platform::fake::FakeHost& host) {
      std::optional<std::pair<Asked, std::string>> next = rightKeys(screen());
      if (!next) return;
      const int n = ++counts[next->first];
      if (twist)
        if (const std::optional<std::string> other = twist(next->first, n)) next->second = *other;
      if (thinking > 0) host.after(thinking);
      host.type(next->second);
    });
  }

  void runExercise52(int exercise, std::function<std::optional<std::string>(Asked, int)> twist = {}) {
    prepareRun("SYOSU52", exercise);
    forgetRowZero();
    seatPupil(std::move(twist));
    run();
    standUp();
  }

  // A run whose every question is `question`.
  void runWith(int exercise, const s52::Question& question) {
    prepareRun("SYOSU52", exercise);
    forgetRowZero();
    s52::runWith([question](int, const s52::Orders&, const s52::Orders&, const s52::Orders&, int) { return question; });
  }

  // A long division worked on the screen with `keys`, outside a run.
  Worked work(int caption, const Division& d, const std::string& keys) {
    w.host.type(keys);
    s52::drawDivisionForm(caption, d);
    return s52::workDivision(d);
  }

  std::map<Asked, int> counts;
  std::tuple<int, int, int> lastPlacing{};
};

// The placing of the point in captions 1 and 2 gives up with "答は" and the right position; a long
// division of captions 3 to 6, given up after its eleventh wrong key, with " まちがい ", its last key
// taken away; whatever hint mode the unit before left.
TEST_F(Syosu52Test, APlacingGivesUpWithItsPositionALongDivisionWithMachigai) {
  std::vector<GiveUpCase> cases;
  for (int caption = 1; caption <= 6; ++caption)
    cases.push_back({exerciseOf(caption, 1 + caption % 4), 1, 1, caption <= 2 ? GiveUpShows::Answer : GiveUpShows::Mistake});
  expectGiveUps(w, cases, [this](int exercise) {
    prepareRun("SYOSU52", exercise);
    run();
  });
}

// The last answer of a question of captions 7 and 8 (the quotient in hundredths, the quotient rounded
// to tenths) is compared in hundredths with a thousandth added (a thousandth below it and 0.008 above
// are right, 0.002 below and 0.009 above are not), and given up after its fourth miss with "答は" and
// the quotient, whatever hint mode the unit before left.
TEST_F(Syosu52Test, TheQuotientTypedWholeIsJudgedInHundredthsAndGivenUpWithTheAnswer) {
  // The same question every time: the unit draws its digits from the clock.
  const auto runExercise = [this](int exercise) {
    w.host.setClock(9 * 3600);
    seed(exercise);
    prepareRun("SYOSU52", exercise);
    run();
  };
  const std::vector<NearTry> hundredths = {
      {"-0.001", true}, {"0.008", true}, {"-0.002", false}, {"0.009", false}, {"0.01", false}};
  for (const int exercise : {exerciseOf(7, 2), exerciseOf(8, 3)}) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    // The answer of the quotient typed whole: the first that names near misses, the keys of the
    // working before it typed right.
    int whole = 0;
    {
      AnswerPupil pupil(w, {}, 80);
      runExercise(exercise);
      for (const AnswerSeen& a : pupil.answers())
        if (!a.nearMisses.empty()) {
          whole = a.number;
          break;
        }
    }
    ASSERT_GT(whole, 0) << "no answer is judged by places";
    expectJudgedByPlaces(w, {{exercise, whole, hundredths}}, runExercise);
    expectGiveUps(w, {{exercise, whole, 1, GiveUpShows::Answer}}, runExercise);
  }
}

TEST_F(Syosu52Test, APupilWhoReadsTheScreenPassesEveryExerciseAndThePassIsBooked) {
  bookAfresh = true;
  for (int exercise = 1; exercise <= 32; ++exercise) {
    SCOPED_TRACE(exercise);
    seed(exercise * 7);
    const int buzzers = soundsOf(kBuzzerMs);
    runExercise52(exercise);
    EXPECT_EQ(soundsOf(kBuzzerMs), buzzers) << screenText(screen());
    const int caption = captionOf(exercise);
    const int placings[] = {0, 2, 4};
    if (caption <= 2) EXPECT_EQ(counts[Asked::Placing], s52::questionCount(exercise) * placings[caption]);
    if (caption >= 3) EXPECT_GT(counts[Asked::QuotientKey], s52::questionCount(exercise) * 2);
    if (caption >= 7) EXPECT_EQ(counts[Asked::Final], s52::questionCount(exercise));
    expectPassBooked("SYOSU52", exercise);
  }
}

// Every placing confirmed at once, every quotient key of captions 3 to 6 Enter, every final answer
// too large: each question is given up ("答は" and the position, " まちがい " at the eleventh key,
// "答は" and the final answer), yet the run goes on to its last question and is not passed.
TEST_F(Syosu52Test, AWrongPupilFailsEveryCaptionAndTheRunGoesOnToItsLastQuestion) {
  bookAfresh = true;
  for (int caption = 1; caption <= 8; ++caption) {
    SCOPED_TRACE(caption);
    seed(caption + 40);
    const int exercise = exerciseOf(caption, 1);
    runExercise52(exercise, [caption](Asked asked, int) -> std::optional<std::string> {
      if (asked == Asked::Placing) return kEnter;
      if (asked == Asked::Final) return "99" + kEnter;
      if (caption <= 6) return kEnter;
      return std::nullopt;
    });
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(v.NEXT_ACTION, "");
    const int questions = s52::questionCount(exercise);
    EXPECT_EQ(headerQuestion(screen()), questions);
    const std::vector<std::string> giveUps = giveUpsShown();
    ASSERT_EQ(int(giveUps.size()), questions) << screenText(screen());
    if (caption <= 2) EXPECT_TRUE(answerShown("5") || answerShown("4")) << giveUps[0];
    if (caption >= 3 && caption <= 6) EXPECT_EQ(giveUps[0].substr(giveUps[0].size() - 13), " まちがい") << giveUps[0];
    // "答は" writes the number as pupils write it: caption 7's remainder, below 1, with its 0.
    if (caption >= 7) EXPECT_TRUE(answerShown(rt::trim(rt::numText(float(rt::val(finalOn(screen()))))))) << giveUps.back();
    expectFailBooked("SYOSU52");
  }
}

// "答は" and the answer given up stand in 2, the colour of a fourth miss, whatever colour the tries
// left: a placing of captions 1 and 2 (its third miss) and the last answer of captions 7 and 8 (its
// fourth).
TEST_F(Syosu52Test, TheAnswerGivenUpStandsInColour2) {
  for (const int caption : {1, 2, 7, 8}) {
    SCOPED_TRACE(caption);
    seed(caption + 40);
    std::set<int> colours;  // of every cell of "答は" and the answer, at every picture shown
    watching = [&colours](const platform::Canvas& s) {
      const std::string top = s.rowText(0);
      if (top.find("答は") == std::string::npos) return;
      for (int col = columnOf(s, 0, "答"); col >= 0 && col < 40; ++col)
        if (const std::string& c = s.cellAt(col, 0).ch; !c.empty() && c != " ") colours.insert(s.cellAt(col, 0).color);
    };
    runExercise52(exerciseOf(caption, 1), [](Asked asked, int) -> std::optional<std::string> {
      if (asked == Asked::Placing) return kEnter;
      if (asked == Asked::Final) return "99" + kEnter;
      return std::nullopt;
    });
    watching = nullptr;
    EXPECT_FALSE(giveUpsShown().empty());
    EXPECT_EQ(colours, std::set<int>{2});
  }
}

// A wrong placing is told "もういちど" and stays where the pupil left it; the third gives the
// question up with "答は" and the right position, and the next question is asked.
TEST_F(Syosu52Test, AWrongPlacingIsToldAgainAndTheThirdShowsThePosition) {
  const s52::Question q{Product{235, 1, 0, 4}, {}};
  int looks = 0;
  std::vector<std::string> hintsSeen;
  std::vector<int> columns;  // of the product's 9 at each try
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    if (headerQuestion(screen()) == 1) {
      if (!placingAsked(screen()) || looks == int(v.MISS_COUNT) + 1) return;
      if (!giveUpsShown().empty()) return;  // he reads the position given up
      looks = int(v.MISS_COUNT) + 1;
      hintsSeen.push_back(rt::trim(text(30, 0, 10)));
      columns.push_back(columnOf(screen(), 5, "9"));
      host.type(looks == 1 ? kRight + kRight + kEnter : kEnter);  // position 2, then there twice again
      return;
    }
    if (const auto next = rightKeys(screen())) host.type(next->second);
  });
  runWith(1, q);
  EXPECT_EQ(hintsSeen, (std::vector<std::string>{"", "もういちど", "もういちど"}));
  EXPECT_EQ(columns, (std::vector<int>{10, 14, 14}));
  EXPECT_TRUE(answerShown("5"));
  EXPECT_EQ(giveUpsShown().size(), 1u);
  EXPECT_EQ(headerQuestion(screen()), 3);
  EXPECT_EQ(v.RESULT, "不");
}

// 23.5 x 4: the product 940 moved five places to column 24, the "^" six to column 23, and the
// point put between the 4 and the 0: 94.0.
TEST_F(Syosu52Test, TheWorkedProductOfCaption1IsPlacedAndItsPointPut) {
  const s52::Question q{Product{235, 1, 0, 4}, {}};
  std::vector<std::string> before, after;
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    const platform::Canvas& s = screen();
    if (headerQuestion(s) == 1 && after.empty()) {
      if (placingAsked(s) && s.rowText(6).find("小数点は") == std::string::npos && before.empty()) {
        before = rowsOf(s);
        host.type(repeated(kRight, 5) + kEnter);
      } else if (columnOf(s, 6, "^") == 12) {
        host.type(repeated(kRight, 6) + kEnter);
      } else if (s.rowText(6).find("小数点は") != std::string::npos && columnOf(s, 6, "^") < 0) {
        after = rowsOf(s);
      }
      return;
    }
    if (const auto next = rightKeys(s)) host.type(next->second);
  });
  runWith(1, q);
  EXPECT_EQ(v.RESULT, "合");
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(before[2].substr(20), "2 3.5");
  EXPECT_EQ(before[3].substr(16), "×      4");  // both last digits in column 24
  EXPECT_EQ(before[5], "235× 4=  9 4 0");
  EXPECT_EQ(after[5].substr(20, 5), "9 4.0");
  EXPECT_EQ(rt::trim(after[6].substr(12)), "");
}

// --- The written forms.

TEST(Syosu52Forms, TheSpacedDigitFormPutsTheDigitsTwoColumnsApart) {
  EXPECT_EQ(s52::spacedDigits(ExactDecimal(235, 1)), "2 3.5 ");
  EXPECT_EQ(s52::spacedDigits(ExactDecimal(235, 2)), "2.3 5 ");
  EXPECT_EQ(s52::spacedDigits(ExactDecimal(940)), "9 4 0 ");
  EXPECT_EQ(s52::spacedDigits(ExactDecimal(35, 2)), "0.3 5 ");
  EXPECT_EQ(s52::spacedDigits(ExactDecimal(700, 2)), "7 ");
}

// A product of three digits stands right at position 5, of four at 4, a sum of five at 3; the
// product of the tens one column pair further left; the point's mark at 7 - places.
TEST(Syosu52Forms, EachRowHasItsRightPosition) {
  EXPECT_EQ(s52::rightPosition("9 4 0 ", 24), 5);
  EXPECT_EQ(s52::rightPosition("1 9 7 8 ", 24), 4);
  EXPECT_EQ(s52::rightPosition(s52::spacedDigits(ExactDecimal(989 * 99)), 24), 3);
  EXPECT_EQ(s52::rightPosition("9 4 0 ", 22), 4);
  EXPECT_EQ(s52::pointPosition(1), 6);
  EXPECT_EQ(s52::pointPosition(2), 5);
}

TEST(Syosu52Forms, ThePlacingKeysMoveWithinTheRowAndAnyOtherKeyConfirms) {
  using units::kit::KeyAct;
  int position = 0;
  for (int i = 0; i < 12; ++i) position = s52::placingKey(position, kRight).state;
  EXPECT_EQ(position, 7);
  for (int i = 0; i < 12; ++i) position = s52::placingKey(position, kLeft).state;
  EXPECT_EQ(position, 0);
  EXPECT_EQ(s52::placingKey(3, kEnter).act, KeyAct::HandedIn);
  EXPECT_EQ(s52::placingKey(3, "5").act, KeyAct::HandedIn);
  EXPECT_EQ(s52::placingKey(3, kEnter).state, 3);
  EXPECT_EQ(s52::placingKey(3, kEscKey).act, KeyAct::BrokenOff);
}

// What the pupil types: a blank for each place of the dividend's whole part the quotient lacks.
TEST(Syosu52Forms, TheQuotientTextsOfTheWorkedDivisions) {
  struct Case {
    Division d;
    const char* dividend;
    const char* typed;
  };
  const Case cases[] = {
      {{69, 5, 1, 0}, "34.5", " 6.9"},
      {{203, 82, 2, 0}, "166.46", "  2.03"},
      {{35, 2, 1, 0}, "7", "3.5"},
      {{251, 34, 1, 13}, "854.7", " 25.1"},
      {{32, 74, 1, 0}, "236.8", "  3.2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.d.dividend().text(), c.dividend);
    EXPECT_EQ(c.d.quotientText(), c.typed) << c.dividend;
  }
  EXPECT_EQ((Division{251, 34, 1, 13}).remainderValue().text(), "1.3");
  EXPECT_EQ((Division{255, 12, 2, 0}).roundedQuotient().text(), "2.6");
  EXPECT_EQ((Division{254, 12, 2, 0}).roundedQuotient().text(), "2.5");
}

// --- The numbers over many draws.

TEST(Syosu52Numbers, ProductsStayInTheirRanges) {
  rt::Rng rng(52);
  for (int n = 0; n < 2000; ++n) {
    const s52::Orders A = shuffled(rng), B = shuffled(rng), C = shuffled(rng);
    const int q = n % 6 + 1;
    for (int caption : {1, 2}) {
      const Product p = s52::productOf(caption, A, B, C, q, rng.rnd());
      EXPECT_GE(p.m, 111);
      EXPECT_LE(p.m, 989);
      EXPECT_NE(p.m % 10, 0);
      EXPECT_TRUE(p.places == 1 || p.places == 2);
      EXPECT_EQ(p.ones, C[size_t(q)]);
      EXPECT_EQ(p.tens, caption == 1 ? 0 : B[size_t(q)]);
    }
  }
}

TEST(Syosu52Numbers, DivisionsStayInTheirRangesAndTheirQuotientsHaveNoLeadingOrLastZero) {
  struct Range {
    int fromM, toM, fromD, toD;
    std::set<int> places;
  };
  const std::map<int, Range> kRanges = {{3, {11, 99, 1, 9, {1}}},          {4, {11, 89, 11, 99, {1}}},
                                        {5, {111, 289, 11, 99, {2}}},      {6, {111, 389, 11, 99, {1, 2}}},
                                        {7, {111, 389, 11, 99, {1, 2}}},   {8, {111, 389, 11, 99, {2}}}};
  rt::Rng rng(53);
  std::set<int> middleZeros;
  int largest = 0;
  for (int n = 0; n < 3000; ++n) {
    const s52::Orders A = shuffled(rng), B = shuffled(rng), C = shuffled(rng);
    const int q = n % 5 + 1;
    for (const auto& [caption, range] : kRanges) {
      const Division d = s52::divisionOf(caption, A, B, C, q, rng.rnd());
      SCOPED_TRACE(caption);
      EXPECT_GE(d.m, range.fromM);
      EXPECT_LE(d.m, range.toM);
      EXPECT_GE(d.d, range.fromD);
      EXPECT_LE(d.d, range.toD);
      EXPECT_TRUE(range.places.count(d.places));
      const std::string m = std::to_string(d.m);
      EXPECT_NE(m.front(), '0');
      EXPECT_NE(m.back(), '0');
      if (m.size() == 3 && m[1] == '0') middleZeros.insert(d.m);
      if (caption == 7) {
        EXPECT_GE(d.remainder, 1);
        EXPECT_LE(d.remainder, d.d - 1);
      } else {
        EXPECT_EQ(d.remainder, 0);
      }
      EXPECT_EQ(d.dividend(), d.quotient() * ExactDecimal(d.d) + d.remainderValue());
      largest = std::max(largest, d.whole());
    }
  }
  for (int m : middleZeros) EXPECT_TRUE((m >= 201 && m <= 209) || (m >= 301 && m <= 309)) << m;
  EXPECT_FALSE(middleZeros.empty());
  EXPECT_GT(largest, 32767);  // past what 16 bits hold
}

// r' follows from A(q + 1) x C(q) alone, whatever the generator drew before.
TEST(Syosu52Numbers, TheReseededDrawFollowsFromItsProductAlone) {
  rt::Rng first(1), second(99);
  second.rnd();
  s52::Orders A{}, C{};
  A[3] = 7;
  C[2] = 4;
  const double arg = s52::reseedArgument(A, C, 2);
  EXPECT_EQ(arg, -2800);
  EXPECT_EQ(first.rnd(arg), second.rnd(arg));
  EXPECT_TRUE(s52::drawsReseeded(5));
  EXPECT_TRUE(s52::drawsReseeded(8));
  EXPECT_FALSE(s52::drawsReseeded(6));
}

// --- The long division, row by row.

// Rows 1 and 3 to 9 from column 12, twelve cells each.
std::vector<std::string> working(const platform::Canvas& s) {
  std::vector<std::string> rows;
  for (int row : {1, 3, 4, 5, 6, 7, 8, 9}) rows.push_back(s.textAt(12, row, 12));
  return rows;
}

TEST_F(Syosu52Test, TheWorkingOf34_5By5GrowsRowByRow) {
  EXPECT_EQ(work(3, {69, 5, 1, 0}, kRight + "6.9"), Worked::Done);
  EXPECT_EQ(text(9, 3, 2), " 5");
  EXPECT_EQ(working(screen()), (std::vector<std::string>{
                                   "    6.9     ",  // the quotient over the 4 and the 5
                                   "  3 4.5     ",  // the dividend
                                   "  3 0       ",  // 5 x 6
                                   "    4 5     ",  // 4 left, the 5 brought down
                                   "    4 5     ",  // 5 x 9
                                   "      0     ",  // nothing left
                                   "            ",
                                   "            ",
                               }));
  EXPECT_EQ(soundsOf(kChimeMs), 4);
}

// A zero in the quotient writes no product: the next digit joins the row of what was left.
TEST_F(Syosu52Test, TheWorkingOf166_46By82HasNoRowForItsZero) {
  EXPECT_EQ(work(5, {203, 82, 2, 0}, kRight + kRight + "2.03"), Worked::Done);
  EXPECT_EQ(working(screen()), (std::vector<std::string>{
                                   "      2.0 3 ",
                                   "  1 6 6.4 6 ",
                                   "  1 6 4     ",  // 82 x 2
                                   "      2 4 6 ",  // 2 left, the 4 and (after the 0) the 6 brought down
                                   "      2 4 6 ",  // 82 x 3
                                   "          0 ",
                                   "            ",
                                   "            ",
                               }));
}

// 7 / 2: the dividend 7.0 is shown as 7; its 0 comes down beside the remainder 1.
TEST_F(Syosu52Test, TheWorkingOf7By2BringsDownTheZeroItDoesNotShow) {
  EXPECT_EQ(work(3, {35, 2, 1, 0}, "3.5"), Worked::Done);
  EXPECT_EQ(working(screen()), (std::vector<std::string>{
                                   "  3.5       ",
                                   "  7         ",
                                   "  6         ",
                                   "  1 0       ",
                                   "  1 0       ",
                                   "    0       ",
                                   "            ",
                                   "            ",
                               }));
}

TEST_F(Syosu52Test, TheWorkingOf854_7By34EndsOnItsRemainder13) {
  EXPECT_EQ(work(7, {251, 34, 1, 13}, kRight + "25.1"), Worked::Done);
  EXPECT_EQ(working(screen()), (std::vector<std::string>{
                                   "    2 5.1   ",
                                   "  8 5 4.7   ",
                                   "  6 8       ",
                                   "  1 7 4     ",
                                   "  1 7 0     ",
                                   "      4 7   ",
                                   "      3 4   ",  // 34 x 1
                                   "      1 3   ",  // the remainder
                               }));
}

// A digit where a blank is due: it stands at the place with its product, what is left turns
// negative ("まちがい", cut to the place's digits), "大きい"; the next right arrow blanks the place.
TEST_F(Syosu52Test, ADigitWhereABlankIsDueIsWorkedAndToldLarger) {
  s52::drawDivisionForm(3, {69, 5, 1, 0});
  w.host.type("6");
  bool seen = false;
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    if (seen) return;
    seen = true;
    EXPECT_EQ(text(14, 1, 1), "_");  // the cursor over the wrong 6
    EXPECT_EQ(text(12, 4, 4), "3 0 ");
    EXPECT_EQ(text(12, 5, 3), "- 2");
    EXPECT_EQ(text(16, 5, 8), "まちがい");
    EXPECT_EQ(screen().cellAt(16, 5).color, 3);
    EXPECT_EQ(rt::trim(text(30, 0, 10)), "大きい");
    host.type(kRight + "6" + kEscKey);
  });
  EXPECT_EQ(s52::workDivision({69, 5, 1, 0}), Worked::BrokenOff);
  EXPECT_TRUE(seen);
  EXPECT_EQ(v.MISS_COUNT, 1);
  EXPECT_EQ(text(14, 1, 1), " ");  // blanked by the right arrow
  EXPECT_EQ(text(16, 1, 1), "6");
  EXPECT_EQ(text(12, 4, 6), "  3 0 ");  // the right 6's product; the wrong one's rows blanked
  EXPECT_EQ(rt::trim(text(16, 5, 8)), "4 5");
}

// Ten wrong keys are marked and allowed (Enter is no digit, so it is told no size); the eleventh
// gives the division up with " まちがい ", and what it showed is taken away: its digit, its product
// and what was left.
TEST_F(Syosu52Test, TheEleventhWrongKeyGivesTheDivisionUpAndLeavesNothingOfIt) {
  EXPECT_EQ(work(3, {69, 5, 1, 0}, repeated(kEnter, 10) + kEscKey), Worked::BrokenOff);
  EXPECT_EQ(v.MISS_COUNT, 10);
  EXPECT_EQ(rt::trim(text(30, 0, 10)), "もういちど");  // the hint of the tenth, no give-up
  v.MISS_COUNT = 0;
  forgetRowZero();
  EXPECT_EQ(work(3, {69, 5, 1, 0}, repeated(kEnter, 10) + "8"), Worked::GivenUp);
  EXPECT_EQ(text(30, 0, 10), " まちがい ");
  EXPECT_EQ(text(14, 1, 1), " ");
  EXPECT_EQ(rt::trim(text(8, 4, 32)), "");
  EXPECT_EQ(rt::trim(text(8, 5, 32)), "");
  EXPECT_EQ(v.RESULT, "不");
}

// In a run: the eleventh wrong key ends the first question, " まちがい " stands a second and a half for the
// pupil to read (he types nothing meanwhile), and the second is asked.
TEST_F(Syosu52Test, AGivenUpDivisionIsFollowedByTheNextQuestion) {
  prepareRun("SYOSU52", 9);  // caption 3, two questions
  forgetRowZero();
  seatPupil([this](Asked asked, int n) -> std::optional<std::string> {
    if (!giveUpsShown().empty() && headerQuestion(screen()) == 1) return "";  // he reads it
    if (asked == Asked::QuotientKey && n <= 11) return kEnter;
    return std::nullopt;
  });
  std::optional<double> givenUpAt, nextAt;
  watching = [&](const platform::Canvas& s) {
    if (!givenUpAt && s.rowText(0).find("まちがい") != std::string::npos) givenUpAt = w.host.clock();
    if (givenUpAt && !nextAt && headerQuestion(s) == 2) nextAt = w.host.clock();
  };
  run();
  standUp();
  watching = nullptr;
  EXPECT_EQ(giveUpsShown().size(), 1u);
  EXPECT_EQ(headerQuestion(screen()), 2);
  ASSERT_TRUE(givenUpAt && nextAt);
  EXPECT_GE(*nextAt - *givenUpAt, 1.5);
  EXPECT_EQ(v.RESULT, "不");
  expectFailBooked("SYOSU52");
}

// Caption 8: the quotient 2.55 rounds to 2.6; 2.5 is "小さい". The question's text leaves the line
// under the third product whole.
TEST_F(Syosu52Test, TheRoundingQuestionTakesTheQuotientRoundedToTenths) {
  s52::Question q;
  q.division = {255, 12, 2, 0};
  std::vector<std::string> finals, hintsSeen;
  int thirdLine = 0;
  seatPupil([&](Asked asked, int n) -> std::optional<std::string> {
    if (asked != Asked::Final) return std::nullopt;
    hintsSeen.push_back(rt::trim(text(30, 0, 10)));
    finals.push_back(text(2, 10, 14) + "|" + text(2, 11, 19));
    if (n == 1)
      for (int x = 196; x <= 368; ++x) thirdLine += screen().point(x, 99 + 66 * 3) == 14 ? 1 : 0;
    if (n == 1) return "2.5" + kEnter;
    return std::nullopt;
  });
  runWith(29, q);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(hintsSeen.at(1), "小さい");
  EXPECT_EQ(finals.at(0), "小数第２位を  | 四捨五入すると  →");
  EXPECT_EQ(thirdLine, 368 - 196 + 1);
  EXPECT_EQ(rt::trim(text(24, 11, 8)), "2.6");
}

TEST_F(Syosu52Test, TheRemainderQuestionOf854_7By34Is1_3) {
  s52::Question q;
  q.division = {251, 34, 1, 13};
  std::vector<std::string> typed;
  seatPupil([&](Asked asked, int) -> std::optional<std::string> {
    if (asked == Asked::Final) typed.push_back(finalOn(screen()));
    return std::nullopt;
  });
  runWith(25, q);
  EXPECT_EQ(v.RESULT, "合");
  ASSERT_FALSE(typed.empty());
  EXPECT_EQ(typed[0], "1.3");
  EXPECT_EQ(text(2, 11, 16), "   あまりは   →");
}

// "答は" writes a remainder below 1 as pupils write it, with its 0: 853.9 / 34 leaves 0.5.
TEST_F(Syosu52Test, ARemainderBelow1GivenUpIsShownWithItsZero) {
  s52::Question q;
  q.division = {251, 34, 1, 5};
  seatPupil([](Asked asked, int) -> std::optional<std::string> {
    if (asked == Asked::Final) return "99" + kEnter;
    return std::nullopt;
  });
  runWith(25, q);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_TRUE(answerShown("0.5")) << screenText(screen());
}

// The bracket is the kit's, with a radius of 24: its line over the dividend and its arc left of it.
TEST_F(Syosu52Test, TheBracketStandsBetweenTheDivisorAndTheDividend) {
  s52::drawDivisionForm(4, {32, 74, 1, 0});
  EXPECT_EQ(pixel(193, 81), 14);
  EXPECT_EQ(pixel(365, 81), 14);
  EXPECT_EQ(pixel(208, 120), 14);
  EXPECT_EQ(pixel(200, 120), 0);
  EXPECT_EQ(text(9, 3, 2), "74");
  EXPECT_EQ(rt::trim(text(14, 3, 13)), "2 3 6.8");
}

// --- Esc and the clock.

TEST_F(Syosu52Test, EscBreaksTheRunOffInEveryLoop) {
  bookAfresh = true;
  struct Case {
    int exercise;
    Asked at;
  };
  for (const Case c : {Case{1, Asked::Placing}, Case{13, Asked::QuotientKey}, Case{25, Asked::Final}}) {
    SCOPED_TRACE(c.exercise);
    seed(c.exercise);
    runExercise52(c.exercise, [c](Asked asked, int) -> std::optional<std::string> {
      if (asked == c.at) return kEscKey;
      return std::nullopt;
    });
    EXPECT_EQ(v.NEXT_ACTION, kEscKey);
    EXPECT_EQ(headerQuestion(screen()), 1);
    expectFailBooked("SYOSU52");
  }
}

}  // namespace
}  // namespace sora::test
