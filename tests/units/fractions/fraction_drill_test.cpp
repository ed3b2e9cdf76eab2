// What BUNJYO6, BUNJYOU6 and BUNJJ61 share as runs of one fraction drill, held as tables with a row
// per unit (or per case of a unit): a pupil who reads the screen passes every caption; an entry handed
// in with nothing in it and a right product not in lowest terms count no miss; the third miss of a
// question gives it up; Esc typed at an entry breaks the run off; a wrong try's "もういちど" stands
// while the pupil looks up to type again; the whole-number step; the widest numbers clear of their
// signs and on their bars. What one unit does its own way is a column; its worked examples and
// peculiarities stay in its own file.
#include <algorithm>
#include <array>
#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "drill_readers.h"

namespace sora::test {
namespace {

using namespace fractions;

// A unit's run with the table's row as its parameter.
template <typename Row>
class DrillTable : public FractionUnitTest, public testing::WithParamInterface<Row> {
protected:
  const Row& row() const { return this->GetParam(); }
  const DrillUnit& unit() const { return *row().unit; }
  Bytes booked() { return FractionUnitTest::booked(unit().code); }
};

template <typename Row>
std::string rowName(const testing::TestParamInfo<Row>& info) {
  std::string name = info.param.unit->code;
  bool wordStarts = true;
  for (const char c : std::string(info.param.name)) {
    const bool alnum = std::isalnum(static_cast<unsigned char>(c)) != 0;
    if (alnum) name += wordStarts ? char(std::toupper(static_cast<unsigned char>(c))) : c;
    wordStarts = !alnum;
  }
  return name;
}

// --- A pupil who reads the screen passes every caption, at level 4, each run booked as a pass, and
// meets whole, mixed and proper values.

struct PassRow {
  const DrillUnit* unit;
  const char* name;
  int seedBase;
  std::array<int, 8> questions;  // of each caption's level 4
};
void PrintTo(const PassRow& r, std::ostream* os) { *os << r.unit->code; }

const PassRow kPassRows[] = {
    {&kBunjyo6, "", 40, {4, 4, 4, 4, 4, 4, 4, 4}},
    {&kBunjyou6, "", 60, {4, 4, 4, 4, 4, 4, 4, 4}},
    {&kBunjj61, "", 20, {3, 3, 3, 2, 2, 2, 2, 2}},
};

using PupilWhoReadsTheScreen = DrillTable<PassRow>;

TEST_P(PupilWhoReadsTheScreen, PassesEveryCaption) {
  const auto read = unit().read;
  const auto value = [read](const platform::Canvas& s) { return read(s).value; };
  EXPECT_EQ(passEveryCaption(unit().code, row().seedBase, unit().rightEntries, value, row().questions),
            (std::set<std::string>{"whole", "mixed", "proper"}));
}

INSTANTIATE_TEST_SUITE_P(Units, PupilWhoReadsTheScreen, testing::ValuesIn(kPassRows), rowName<PassRow>);

// --- An entry handed in with nothing a field takes ("入力不足": every field empty, only a letter
// typed, a number taken back with Backspace, which the field does not take) and, where the row says,
// a right product not in lowest terms ("約分を") count no miss: no buzzer, and the question passes. Each
// message in its unit's colour; a chime for the unreduced product and for every right entry.

// The keys of an entry that hands in nothing.
using Nothing = std::string (*)(const DrillUnit&, const platform::Canvas&);
std::string emptyFields(const DrillUnit&, const platform::Canvas&) { return kEnter; }
std::string aLetter(const DrillUnit&, const platform::Canvas&) { return "a" + kEnter; }
std::string aDigitTakenBack(const DrillUnit&, const platform::Canvas&) { return "7" + kBackspace + kEnter; }
// The first entry right but the number of its last field taken back: that field stays empty.
std::string theLastNumberTakenBack(const DrillUnit& u, const platform::Canvas& s) {
  std::string keys = u.rightEntries(s).at(0);
  return keys.insert(keys.size() - kEnter.size(), kBackspace);
}

struct NothingRow {
  const DrillUnit* unit;
  const char* name;
  int exercise;
  double seed;
  Nothing nothing;
  bool unreduced;         // then the product doubled above and below
  int missingColour;      // of "入力不足"
  int unreducedColour;    // of "約分を"
  bool clickAfterMissing;  // "入力不足" is followed by a click
  bool doublesCancelled;   // the factors doubled as the pupil cancels them, else as they stand
  bool atSingle = false;   // handed in at the single fraction (the value doubled), else at the first entry
  int unreducedChimes = 1;  // the chimes of the unreduced entry
};
void PrintTo(const NothingRow& r, std::ostream* os) { *os << r.unit->code << " " << r.name; }

const NothingRow kNothingRows[] = {
    {&kBunjyo6, "a letter", 1, 5, aLetter, true, 2, 2, false, true},
    {&kBunjyo6, "Backspace", 1, 5, aDigitTakenBack, false, 2, 2, false, true},
    {&kBunjyo6, "Backspace at the last field", 1, 5, theLastNumberTakenBack, false, 2, 2, false, true},
    // Told in the colour of the question's misses: 5 before any. No click at the product; one at the
    // single fraction.
    {&kBunjyou6, "every field empty", 1, 7, emptyFields, true, 5, 2, false, false},
    {&kBunjj61, "every field empty", 1, 32, emptyFields, false, 5, 0, false, false},
    {&kBunjyou6, "single fraction every field empty", 1, 7, emptyFields, true, 5, 2, true, false, true, 2},
    {&kBunjj61, "single fraction every field empty", 1, 32, emptyFields, true, 5, 5, false, false, true, 1},
};

using NothingHandedIn = DrillTable<NothingRow>;

TEST_P(NothingHandedIn, CountsNoMiss) {
  const NothingRow& c = row();
  const DrillUnit& u = unit();
  // How many sounds had played when "入力不足" first stood.
  size_t soundsAtMissing = 0;
  bool missingShown = false;
  const auto messagesSeen = watching;
  watching = [&](const platform::Canvas& s) {
    messagesSeen(s);
    if (!missingShown && rt::trim(s.textAt(30, 0, 10)) == "入力不足") {
      missingShown = true;
      soundsAtMissing = w.host.sounds.size();
    }
  };
  const FractionPupil& p = runWith(u.code, c.exercise, c.seed, [&](const platform::Canvas& s) {
    const Read r = u.read(s);
    std::vector<std::string> keys = u.rightEntries(s);
    const size_t at = c.atSingle ? keys.size() - closingKeys(r.value).size() : 0;
    std::vector<std::string> nothing = {c.nothing(u, s)};
    if (c.unreduced && c.atSingle) {
      nothing.push_back(oneFractionKeys({2 * r.value.n, 2 * r.value.d}));
    } else if (c.unreduced) {
      // The first factor doubled above and below: the value is right, the terms are not the lowest.
      std::vector<Frac> doubled = c.doublesCancelled ? crossCancelled(r.factors) : r.factors;
      doubled[0] = {2 * doubled[0].n, 2 * doubled[0].d};
      nothing.push_back(productKeys(*u.writing, captionShown(s), doubled));
    }
    keys.insert(keys.begin() + std::ptrdiff_t(at), nothing.begin(), nothing.end());
    return keys;
  });
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.MISS_COUNT, 0);
  EXPECT_EQ(p.next, p.entries.size());
  EXPECT_EQ(colorOf("入力不足"), c.missingColour);
  EXPECT_EQ(colorOf("約分を"), c.unreduced ? c.unreducedColour : -1);
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
  const int rights = int(p.entries.size()) - (c.unreduced ? 2 : 1);
  EXPECT_EQ(soundsOf(kChimeMs), rights + (c.unreduced ? c.unreducedChimes : 0)) << "the unreduced entry and each right one";
  if (c.clickAfterMissing) EXPECT_GE(soundsOf(kClickMs), 1);
  ASSERT_TRUE(missingShown);
  ASSERT_LT(soundsAtMissing, w.host.sounds.size());
  EXPECT_EQ(w.host.sounds[soundsAtMissing].lengthMs == kClickMs, c.clickAfterMissing) << "the sound after 入力不足";
}

INSTANTIATE_TEST_SUITE_P(Units, NothingHandedIn, testing::ValuesIn(kNothingRows), rowName<NothingRow>);

// --- The third miss of a question gives it up with " まちがい " (no answer shown), counted over all
// its steps where the row spreads them, and the run ends failed before the next question: at its top
// where the unit goes on to it, at once as a break-off where the unit ends the run there.

enum class Misses {
  ImpropersThenProduct,  // two wrong improper numerators, the right one, a wrong product
  FirstEntryThrice,      // the first entry wrong three times
  MixedNumberThrice,     // every entry right up to the mixed number, its whole part one too many three times
};

struct GiveUpRow {
  const DrillUnit* unit;
  const char* name;
  int exercise;
  double seed;
  Misses misses;
  std::string nextAction;
  const char* standsAtEnd;  // what the message area shows as the run ends; nullptr: not held
  int giveUpColour = -1;    // of " まちがい "; -1: not held
};
void PrintTo(const GiveUpRow& r, std::ostream* os) { *os << r.unit->code; }

const GiveUpRow kGiveUpRows[] = {
    {&kBunjyo6, "", 6, 21, Misses::ImpropersThenProduct, "", nullptr},
    {&kBunjyou6, "", 6, 11, Misses::ImpropersThenProduct, "", nullptr},
    {&kBunjj61, "", 3, 31, Misses::FirstEntryThrice, kEscKey, "まちがい"},
    {&kBunjj61, "mixed number", 1, 8, Misses::MixedNumberThrice, kEscKey, "まちがい", 7},
};

using ThirdMiss = DrillTable<GiveUpRow>;

TEST_P(ThirdMiss, GivesTheQuestionUpAndFailsTheRun) {
  const GiveUpRow& c = row();
  const DrillUnit& u = unit();
  const FractionPupil& p = runWith(u.code, c.exercise, c.seed, [&](const platform::Canvas& s) {
    const Read r = u.read(s);
    const int caption = captionShown(s);
    if (c.misses == Misses::FirstEntryThrice) return std::vector<std::string>(3, wrongChainFirstKeys(caption, r));
    if (c.misses == Misses::MixedNumberThrice) {
      std::vector<std::string> keys = u.rightEntries(s);
      if (r.value.d == 1 || r.value.n < r.value.d) return keys;
      keys.back() = mixedKeys(r.value.n / r.value.d + 1, {r.value.n % r.value.d, r.value.d});
      keys.insert(keys.end(), 2, keys.back());
      return keys;
    }
    return std::vector<std::string>{impropersKeys(r, 1), impropersKeys(r, 2), impropersKeys(r),
                                    wrongProductKeys(*u.writing, caption, r.factors)};
  });
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, c.nextAction);
  EXPECT_EQ(v.MISS_COUNT, 3);
  EXPECT_EQ(p.questions, 1) << "no next question asked";
  EXPECT_EQ(soundsOf(kBuzzerMs), 3);
  EXPECT_TRUE(saw("もういちど"));
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), "まちがい");
  if (c.standsAtEnd) EXPECT_EQ(rt::trim(text(30, 0, 10)), c.standsAtEnd);
  if (c.giveUpColour >= 0) {
    // The colour of its ink: the first cell of the message area that is not blank.
    int col = 30;
    while (col < 40 && (screen().cellAt(col, 0).ch.empty() || screen().cellAt(col, 0).ch == " ")) ++col;
    ASSERT_LT(col, 40);
    EXPECT_EQ(screen().cellAt(col, 0).color, c.giveUpColour);
  }
  const int seconds = book();
  EXPECT_EQ(booked(), failRecord(seconds));
}

INSTANTIATE_TEST_SUITE_P(Units, ThirdMiss, testing::ValuesIn(kGiveUpRows), rowName<GiveUpRow>);

// --- Esc typed at an entry, at once or after keys, breaks the run off: nothing missed, a failed run
// booked.

struct EscRow {
  const DrillUnit* unit;
  const char* name;
  int exercise;
  double seed;
  std::string keys;
};
void PrintTo(const EscRow& r, std::ostream* os) { *os << r.unit->code << " " << r.name; }

const EscRow kEscRows[] = {
    {&kBunjyo6, "at the improper numerator", 5, 22, kEscKey},
    {&kBunjyou6, "in the editor after a digit", 10, 12, "3" + kUp + kEscKey},
    {&kBunjj61, "in the editor after a digit", 5, 12, "3" + kUp + kEscKey},
};

using EscAtAnEntry = DrillTable<EscRow>;

TEST_P(EscAtAnEntry, BreaksTheRunOff) {
  runWith(unit().code, row().exercise, row().seed,
          [this](const platform::Canvas&) { return std::vector<std::string>{row().keys}; });
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.MISS_COUNT, 0);
  const int seconds = book();
  EXPECT_EQ(booked(), failRecord(seconds));
}

INSTANTIATE_TEST_SUITE_P(Units, EscAtAnEntry, testing::ValuesIn(kEscRows), rowName<EscRow>);

// The colour of the first digit that changes on the screen as a watched entry is typed, against the
// screen as the pupil looked up before typing it; and the colour each was expected in.
class EchoWatch {
public:
  EchoWatch(World& w, std::function<void(const platform::Canvas&)>& watching) : w_(w) {
    const auto before = watching;
    watching = [this, before](const platform::Canvas& s) {
      before(s);
      if (!on_) return;
      for (int row = 1; row < kRows; ++row)
        for (int col = 0; col < 40; ++col)
          if (digitAt(s, col, row) && look(s, col, row) != looked_[size_t(40 * row + col)]) {
            seen.push_back(s.cellAt(col, row).color);
            on_ = false;
            return;
          }
    };
  }
  void watch(int colour) {
    looked_.assign(40 * kRows, "");
    for (int row = 1; row < kRows; ++row)
      for (int col = 0; col < 40; ++col) looked_[size_t(40 * row + col)] = look(w_.screen(), col, row);
    on_ = true;
    expected.push_back(colour);
  }
  void stop() { on_ = false; }
  std::vector<int> seen, expected;

private:
  static constexpr int kRows = 14;
  static std::string look(const platform::Canvas& s, int col, int row) {
    return s.cellAt(col, row).ch + "/" + std::to_string(s.cellAt(col, row).color);
  }
  static bool digitAt(const platform::Canvas& s, int col, int row) {
    const std::string& ch = s.cellAt(col, row).ch;
    return isFullWidthDigit(ch) || (ch.size() == 1 && std::isdigit(static_cast<unsigned char>(ch[0])));
  }
  World& w_;
  bool on_ = false;
  std::vector<std::string> looked_;
};

// --- A wrong try's "もういちど" still stands when the pupil looks up a second later to type again,
// at every question that has the row's step: one miss with the buzzer, and the question passes.
// Where the row says, the digits of the try after the wrong one and of the next step's first try
// echo in colour 7 or in the colour of the "もういちど" that stood.

enum class Step { Impropers, Product, WholeNumber, ChainFirst, ChainSecond, SingleFraction };
enum class Echo { NotHeld, Seven, Message };

struct TryAgainRow {
  const DrillUnit* unit;
  const char* name;
  Step step;
  int exercise;
  double seed;
  Echo again = Echo::NotHeld;  // the try after the wrong one
  Echo next = Echo::NotHeld;   // the next step's first try
};
void PrintTo(const TryAgainRow& r, std::ostream* os) { *os << r.unit->code << " " << r.name; }

const TryAgainRow kTryAgainRows[] = {
    {&kBunjyo6, "improper numerator caption 2", Step::Impropers, exerciseOf(2, 1), 31},
    {&kBunjyo6, "improper numerator caption 4", Step::Impropers, exerciseOf(4, 1), 32},
    {&kBunjyo6, "whole number", Step::WholeNumber, 24, 3},
    {&kBunjyou6, "product caption 1", Step::Product, exerciseOf(1, 1), 51},
    {&kBunjyou6, "improper numerator caption 2", Step::Impropers, exerciseOf(2, 1), 52},
    {&kBunjyou6, "improper numerator caption 4", Step::Impropers, exerciseOf(4, 1), 54},
    {&kBunjyou6, "improper numerators in the editor", Step::Impropers, exerciseOf(5, 1), 55},
    {&kBunjj61, "whole number caption 3", Step::WholeNumber, exerciseOf(3, 1), 35},
    {&kBunjj61, "whole number caption 4", Step::WholeNumber, exerciseOf(4, 1), 36},
    {&kBunjj61, "whole number caption 8", Step::WholeNumber, exerciseOf(8, 1), 41},
    {&kBunjj61, "first entry caption 3", Step::ChainFirst, exerciseOf(3, 1), 42, Echo::Seven, Echo::Seven},
    {&kBunjj61, "second entry caption 3", Step::ChainSecond, exerciseOf(3, 1), 44, Echo::Message, Echo::Seven},
    {&kBunjj61, "single fraction caption 1", Step::SingleFraction, exerciseOf(1, 1), 43, Echo::Message},
};

using TryAgain = DrillTable<TryAgainRow>;

TEST_P(TryAgain, StillStandsWhenThePupilLooksUpToTypeAgain) {
  const TryAgainRow& c = row();
  const DrillUnit& u = unit();
  std::vector<std::string> seen;
  int wrongs = 0;
  bool lastWronged = false;
  size_t wrongAt = 0;  // the entry after the wrong one
  EchoWatch echo(w, watching);
  const auto colourOf = [&](Echo e) {
    if (e == Echo::Seven) return 7;
    const int message = w.screen().cellAt(30, 0).color;
    EXPECT_NE(message, 7) << "a message in 7 would tell the two apart by nothing";
    return message;
  };
  FractionPupil p;
  p.looksAfter = 1;
  p.plan = [&](const platform::Canvas& s) {
    const Read r = u.read(s);
    std::vector<std::string> keys = u.rightEntries(s);
    lastWronged = true;
    if (c.step == Step::Impropers && !r.impropers.empty()) {
      keys.insert(keys.begin(), impropersKeys(r, 1));
      wrongAt = 1;
    } else if (c.step == Step::Product && r.impropers.empty()) {
      keys.insert(keys.begin(), wrongProductKeys(*u.writing, captionShown(s), r.factors));
      wrongAt = 1;
    } else if (c.step == Step::WholeNumber && r.value.d == 1) {
      keys.insert(keys.end() - 1, numberKeys(r.value.n + 1));
      wrongAt = keys.size() - 1;
    } else if (c.step == Step::ChainFirst) {
      keys.insert(keys.begin(), wrongChainFirstKeys(captionShown(s), r));
      wrongAt = 1;
    } else if (c.step == Step::ChainSecond) {
      Read wrong = r;
      ++wrong.second[0].n;
      keys.insert(keys.begin() + 1, chainSecondKeys(captionShown(s), wrong));
      wrongAt = 2;
    } else if (c.step == Step::SingleFraction) {
      keys.insert(keys.begin() + 2, oneFractionKeys({r.value.n + 1, r.value.d}));
      wrongAt = 3;
    } else {
      lastWronged = false;
      return keys;
    }
    ++wrongs;
    return keys;
  };
  p.beforeEntry = [&](size_t n) {
    if (lastWronged && n == wrongAt) seen.push_back(rt::trim(text(30, 0, 10)));
    echo.stop();
    if (lastWronged && n == wrongAt && c.again != Echo::NotHeld) echo.watch(colourOf(c.again));
    if (lastWronged && n == wrongAt + 1 && c.next != Echo::NotHeld) echo.watch(colourOf(c.next));
  };
  seed(c.seed);
  seatFractionPupil(w, p);
  prepareRun(u.code, c.exercise);
  run();
  ASSERT_GT(wrongs, 0) << "no question of this draw had the step";
  EXPECT_EQ(seen, std::vector<std::string>(size_t(wrongs), "もういちど"));
  EXPECT_EQ(soundsOf(kBuzzerMs), wrongs);
  EXPECT_EQ(v.MISS_COUNT, lastWronged ? 1 : 0);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(echo.seen, echo.expected) << "the echoes of the watched tries";
}

INSTANTIATE_TEST_SUITE_P(Units, TryAgain, testing::ValuesIn(kTryAgainRows), rowName<TryAgainRow>);

// --- The whole number has no try limit: however many wrong numbers come, and after however many
// misses of the question's steps before, it is asked again until right, and the question passes.
// Where the unit marks a wrong one it is a miss with the buzzer; else nothing marks it. "＝" stands
// before the field at every try, typed in the colour the row says.

struct Place {
  int col, row;
};

struct WholeRow {
  const DrillUnit* unit;
  const char* name;
  int exercise;
  double seed;
  int wrongProducts;         // wrong products typed first
  std::vector<int> wrongBy;  // the wrong whole numbers: the right one plus each
  bool everyQuestion;        // at every question of a whole value, else at its first only
  Place equals;              // where "＝" stands
  int buzzersEach;           // of a question's wrong tries
  int misses;                // the last question's count; -1: not held
  std::vector<int> colours;  // of "＝" at a question's tries; empty: not held
  bool digitsFollow;         // the try's first digit, at (5,9), in the colours of "＝"
};
void PrintTo(const WholeRow& r, std::ostream* os) { *os << r.unit->code << " " << r.name; }

const WholeRow kWholeRows[] = {
    // Two misses of the product, then four more: the third miss of the question gives nothing up.
    {&kBunjyo6, "after two wrong products", 24, 3, 2, {1, 2, 3, 4}, false, {1, 9}, 6, -1, {}, false},
    // After a wrong one the colour of the "もういちど" just shown: 6 after the first miss, 2 after the
    // second. Wrong by 10 and 20, so that each try's first digit differs from the last's.
    {&kBunjyo6, "in the colour of the last message", 24, 3, 0, {10, 20}, false, {1, 9}, 2, -1, {7, 6, 2}, true},
    {&kBunjyou6, "asked again without a miss", 28, 2, 0, {1, 2, 3}, true, {1, 9}, 0, 0, {7, 7, 7, 7}, false},
    {&kBunjj61, "each wrong one a miss", 9, 33, 0, {1, 2, 3, 4}, true, {0, 10}, 4, 4, {7, 7, 7, 7, 7}, false},
};

using WholeNumberStep = DrillTable<WholeRow>;

TEST_P(WholeNumberStep, HasNoTryLimit) {
  const WholeRow& c = row();
  const DrillUnit& u = unit();
  bool whole = false, typing = false;
  size_t planned = 0;
  int wholeSteps = 0;
  std::vector<std::string> equalsSigns;
  std::vector<int> equalsColours;
  // Each try's first digit at (5,9) as it was drawn, its text and colour (not the field's "＿").
  std::vector<std::pair<std::string, int>> digits;
  const auto messagesSeen = watching;
  watching = [&](const platform::Canvas& s) {
    messagesSeen(s);
    const platform::Cell& d = s.cellAt(5, 9);
    const bool digit = !d.ch.empty() && d.ch != " " && d.ch != "＿";
    if (typing && digit && (digits.empty() || digits.back() != std::pair{d.ch, d.color})) digits.push_back({d.ch, d.color});
  };
  const size_t tries = c.wrongBy.size() + 1;
  const FractionPupil& p = runWith(
      u.code, c.exercise, c.seed,
      [&](const platform::Canvas& s) {
        typing = false;
        const Read r = u.read(s);
        std::vector<std::string> keys = u.rightEntries(s);
        whole = r.value.d == 1 && (c.everyQuestion || wholeSteps == 0);
        if (whole) {
          ++wholeSteps;
          if (c.wrongProducts > 0)
            keys.insert(keys.begin(), size_t(c.wrongProducts), wrongProductKeys(*u.writing, captionShown(s), r.factors));
          for (const int by : c.wrongBy) keys.insert(keys.end() - 1, numberKeys(r.value.n + by));
        }
        planned = keys.size();
        return keys;
      },
      3000,
      [&](size_t entry) {
        typing = whole && entry + tries >= planned;
        if (!typing) return;
        const platform::Canvas& s = w.screen();
        equalsSigns.push_back(s.textAt(c.equals.col, c.equals.row, 2));
        equalsColours.push_back(s.cellAt(c.equals.col, c.equals.row).color);
      });
  ASSERT_GT(wholeSteps, 0) << "no question of this draw ended in a whole number";
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(p.next, p.entries.size()) << "the right whole number taken";
  EXPECT_EQ(soundsOf(kBuzzerMs), c.buzzersEach * wholeSteps);
  if (c.misses >= 0) EXPECT_EQ(v.MISS_COUNT, c.misses);
  EXPECT_EQ(equalsSigns, std::vector<std::string>(tries * size_t(wholeSteps), "＝")) << "at each try";
  if (!c.colours.empty()) {
    std::vector<int> expected;
    for (int q = 0; q < wholeSteps; ++q) expected.insert(expected.end(), c.colours.begin(), c.colours.end());
    EXPECT_EQ(equalsColours, expected);
  }
  if (c.digitsFollow) {
    std::vector<int> digitColours;
    for (const auto& [ch, colour] : digits) digitColours.push_back(colour);
    digitColours.resize(std::min(digitColours.size(), c.colours.size()));
    EXPECT_EQ(digitColours, c.colours);
  }
}

INSTANTIATE_TEST_SUITE_P(Units, WholeNumberStep, testing::ValuesIn(kWholeRows), rowName<WholeRow>);

// --- The widest number each field takes, typed into every field of each step: two digits, three in
// the single fraction and in the chains' whole number. Each number of the work line stands a blank
// cell clear of the sign after it and on a bar at least as wide as its ink; the signs of the question
// stand clear of its numbers on both sides.

const std::string kN = "48";
const std::string kOne = kN + kUp + kN;                           // layout 1, from the denominator
const std::string kOverTwo = kN + kRight + kN + kUp + kN;         // one over two, from the first denominator
const std::string kOverOne = kN + kUp + kN + kRight + kN;         // two over one, from the denominator
const std::string kTwo = kN + kUp + kN + kRight + kN + kDown + kN;  // two fractions, from the first denominator
const std::string kThree = kTwo + kRight + kN + kUp + kN;
const std::string kSingle = "480" + kUp + "480";  // from the denominator
const std::string kMixed = kN + kUp + kN + kDown + kN;  // from the whole part

struct WidestRows {
  const DrillUnit* unit;
  std::vector<std::pair<TypedStep, double>> rows;  // a step and its seed
};
void PrintTo(const WidestRows& r, std::ostream* os) { *os << r.unit->code; }

const WidestRows kWidestRows[] = {
    {&kBunjyo6,
     {{{"product", 1, 0, kOverTwo, 3, 6}, 61},
      {{"improper numerator", 2, 0, kN, 1, 6, 226}, 62},
      {{"product", 2, 1, kOverTwo, 3, 10}, 62},
      {{"product", 3, 0, kTwo, 4, 6}, 63},
      {{"improper numerator", 4, 0, kN, 1, 6}, 64},
      {{"product", 4, 1, kTwo, 4, 10}, 64},
      {{"improper numerators", 5, 0, kN + kRight + kN, 2, 6}, 65},
      {{"product", 5, 1, kTwo, 4, 10}, 65},
      {{"product", 6, 0, kTwo, 4, 6}, 66},
      {{"product", 7, 0, kThree, 6, 6}, 67},
      {{"product", 8, 0, kThree, 6, 6, 212}, 68},
      {{"single fraction", 1, 1, kSingle, 2, 10, -1, "４８０"}, 61},
      {{"single fraction", 2, 2, kSingle, 2, 10, -1, "４８０"}, 62},
      {{"mixed number", 6, 2, kMixed, 2, 10, -1, "４８", true}, 61}}},
    {&kBunjyou6,
     {{{"product", 1, 0, kOverOne, 3, 6}, 61},
      {{"product", 6, 0, kOverOne, 3, 6}, 66},
      {{"improper numerator", 2, 0, kN, 1, 6}, 62},
      {{"product", 2, 1, kOverOne, 3, 10}, 62},
      {{"product", 3, 0, kTwo, 4, 6}, 63},
      {{"improper numerator", 4, 0, kN, 1, 6}, 64},
      {{"product", 4, 1, kTwo, 4, 10}, 64},
      {{"improper numerators", 5, 0, kN + kRight + kN, 2, 6}, 65},
      {{"product", 5, 1, kTwo, 4, 10}, 65},
      {{"product", 7, 0, kThree, 6, 6}, 67},
      {{"product", 8, 0, kThree, 6, 6}, 68},
      {{"single fraction", 1, 1, kSingle, 2, 10, -1, "４８０"}, 61},
      {{"single fraction", 2, 2, kSingle, 2, 10, -1, "４８０"}, 62},
      {{"mixed number", 2, 3, kMixed, 2, 10, -1, "４８", true}, 62}}},
    {&kBunjj61,
     {{{"divisions as fractions", 1, 0, kTwo, 4, 6}, 71},
      {{"common denominator", 1, 1, kOverOne, 3, 10}, 71},
      {{"common denominator", 2, 1, kOverOne, 3, 10}, 72},
      {{"reciprocal", 3, 0, kOne, 2, 6}, 73},
      {{"product", 3, 1, kOverOne, 3, 10}, 73},
      {{"reciprocal", 4, 0, kOne, 2, 6}, 74},
      {{"product", 4, 1, kOverOne, 3, 10}, 74},
      {{"reciprocal", 5, 0, kOne, 2, 6}, 75},
      {{"product", 5, 1, kThree, 6, 10}, 75},
      {{"reciprocal", 6, 0, kOne, 2, 6}, 76},
      {{"product", 6, 1, kThree, 6, 10}, 76},
      {{"decimals as fractions", 7, 0, kThree, 6, 6}, 77},
      {{"product", 7, 1, kThree, 6, 10}, 77},
      {{"product", 8, 1, kThree, 6, 10}, 78},
      {{"single fraction", 1, 2, kSingle, 2, 10, -1, "４８０"}, 71},
      {{"mixed number", 1, 3, kMixed, 2, 10, -1, "４８", true}, 66},
      {{"whole number", 3, 2, "480", 0, 10, -1, "４８０", false, 5}, 73}}},
};

// Whether a sign of the question on text row `row` touches a digit on either side.
bool signTouchesADigit(const platform::Canvas& s, int row) {
  const auto digit = [&s, row](int col) {
    const platform::Cell& c = s.cellAt(col, row);
    const std::string& ch = c.continuation ? s.cellAt(col - 1, row).ch : c.ch;
    return isFullWidthDigit(ch) || (ch.size() == 1 && std::isdigit(static_cast<unsigned char>(ch[0])));
  };
  for (int col = 0; col < 40; ++col)
    if ((s.cellAt(col, row).ch == "×" || s.cellAt(col, row).ch == "÷") && (digit(col - 1) || digit(col + 2)))
      return true;
  return false;
}

class WidestNumbers : public FractionUnitTest, public testing::WithParamInterface<WidestRows> {};

// A mixed number's seed draws a question of an improper value.
TEST_P(WidestNumbers, StandClearOfTheirSignsAndOnTheirBars) {
  const DrillUnit& u = *GetParam().unit;
  for (const auto& [step, seedValue] : GetParam().rows) {
    bool questionSignsClear = false;
    expectNumbersClearAndOnTheirBars(u.code, step, seedValue, u.rightEntries,
                                     [&] { questionSignsClear = !signTouchesADigit(screen(), 2); });
    EXPECT_TRUE(questionSignsClear) << step.step << " of caption " << step.caption << ": " << screen().rowText(2);
  }
}

INSTANTIATE_TEST_SUITE_P(Units, WidestNumbers, testing::ValuesIn(kWidestRows),
                         [](const auto& info) { return std::string(info.param.unit->code); });

}  // namespace
}  // namespace sora::test
