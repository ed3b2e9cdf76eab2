// The pieces of the typing frame as plain functions: what a key does to the key awaited, the key
// grid and its table, letter cases and lesson masks, the orders that never run out, and where the
// test's car stands; and the frame's marks in a run of each family: the hint of a missed key gone
// when the right key clicks.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "support/answer_pupil.h"
#include "support/unit_harness.h"
#include "units/typing/item_order.h"
#include "units/typing/keyboard.h"
#include "units/typing/romaji_run.h"
#include "units/typing/test_screen.h"
#include "units/typing/typing_frame.h"
#include "units/typing/typing_pupil.h"

namespace sora::test {
namespace {

using units::typing::KeyDoes;
using units::typing::keyDoes;

struct KeyCase {
  std::string name, typed, expected;
  bool firstOfRun;
  KeyDoes does;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyRule : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyRule, SaysWhatTheKeyDoes) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(keyDoes(c.typed, c.expected, c.firstOfRun), c.does);
}

INSTANTIATE_TEST_SUITE_P(
    Typing, KeyRule,
    ::testing::Values(KeyCase{"LowerForUpper", "f", "F", false, KeyDoes::Right},
                      KeyCase{"UpperForLower", "J", "j", false, KeyDoes::Right},
                      KeyCase{"Semicolon", ";", ";", false, KeyDoes::Right},
                      KeyCase{"OtherLetter", "g", "F", false, KeyDoes::Wrong},
                      KeyCase{"FullWidthLetter", "ｆ", "F", false, KeyDoes::Wrong},
                      KeyCase{"Kana", "は", "H", false, KeyDoes::Wrong},
                      KeyCase{"Enter", "\r", "F", false, KeyDoes::Wrong},
                      KeyCase{"Backspace", "\b", "F", false, KeyDoes::TakeBack},
                      KeyCase{"BackspaceFirst", "\b", "F", true, KeyDoes::TakeBack},
                      KeyCase{"UpFirst", "\x1e", "F", true, KeyDoes::ToUpper},
                      KeyCase{"DownFirst", "\x1f", "F", true, KeyDoes::ToLower},
                      KeyCase{"UpLater", "\x1e", "F", false, KeyDoes::Wrong},
                      KeyCase{"DownLater", "\x1f", "F", false, KeyDoes::Wrong}),
    [](const auto& info) { return info.param.name; });

TEST(KeyGrid, KeysAreFoundByTheirLowerCaseAndNamedAsTheTableSays) {
  using units::typing::gridKey;
  const auto k = gridKey("K");
  ASSERT_TRUE(k);
  EXPECT_EQ(k->index, 17);
  EXPECT_EQ(k->label() + std::string(k->finger()), "(kケー)中指");
  EXPECT_EQ(k->cellColumn(), 26);
  EXPECT_EQ(k->cellRow(), 9);
  EXPECT_EQ(k->fingerColor(), 3);
  const auto comma = gridKey(",");
  ASSERT_TRUE(comma);
  EXPECT_EQ(std::string(comma->name()), "コンﾏ");
  EXPECT_EQ(std::string(comma->finger()), "中指");
  EXPECT_EQ(gridKey("/")->fingerMark(), "小");
  EXPECT_FALSE(gridKey("1"));
  EXPECT_FALSE(gridKey(" "));
  EXPECT_FALSE(gridKey("ｋ"));
  EXPECT_FALSE(gridKey("kk"));
  EXPECT_TRUE(gridKey("t")->leftHand());
  EXPECT_FALSE(gridKey("y")->leftHand());
}

TEST(LetterCase, MasksAndLinesTakeTheCaseAndKeepTheirSigns) {
  using units::typing::Case;
  using units::typing::inCase;
  EXPECT_EQ(inCase("ＡＳＤＦ・・ＪＫＬ；", Case::Lower), "ａｓｄｆ・・ｊｋｌ；");
  EXPECT_EQ(inCase("fdsa;,./", Case::Upper), "FDSA;,./");
  EXPECT_EQ(units::typing::labelMask("EUIOAK"),
            "・・Ｅ・・・ＵＩＯ・Ａ・・・・・・Ｋ・・・・・・・・・・・・");
  EXPECT_EQ(units::typing::labelMask(""), units::typing::kAllLettersMask);
}

class Orders : public UnitTest {};

// An order asked past its end goes on with the same items, shuffled afresh.
TEST_F(Orders, AnOrderNeverRunsOut) {
  units::typing::ItemOrder order({3, 1, 2});
  EXPECT_EQ((std::vector<int>{order.at(1), order.at(2), order.at(3)}), (std::vector<int>{3, 1, 2}));
  for (int round = 1; round <= 5; ++round) {
    std::vector<int> next;
    for (int p = 3 * round + 1; p <= 3 * round + 3; ++p) next.push_back(order.at(p));
    std::sort(next.begin(), next.end());
    EXPECT_EQ(next, (std::vector<int>{1, 2, 3})) << "round " << round;
  }
  EXPECT_EQ(order.at(0), 0);
  EXPECT_EQ(units::typing::ItemOrder().at(1), 0);
}

// The car reaches x = 60 + 440 q / Q when item q is done with its K letters.
TEST(TestCar, StandsWhereTheLettersTypedTakeIt) {
  using units::typing::TestTrack;
  EXPECT_EQ(TestTrack::carX(0, 2, 1, 4), 60);
  EXPECT_EQ(TestTrack::carX(1, 2, 1, 4), 115);
  EXPECT_EQ(TestTrack::carX(2, 2, 1, 4), 170);
  EXPECT_EQ(TestTrack::carX(2, 2, 4, 4), 500);
  EXPECT_EQ(TestTrack::carX(8, 6, 1, 9), 125);  // a four-kana word among three-kana ones runs ahead
}

// A key given up (the misses its unit allows run over) shows " まちがい ", never the key awaited, and
// the last wrong key leaves its cell: a wrong key sets the hint mode 1, whatever the unit before left.
TEST_F(TypingTest, AKeyGivenUpShowsMachigaiAndNotTheKey) {
  struct Case {
    const char* code;
    GiveUpCase giveUp;
  };
  const Case cases[] = {{"ABC51", {3, 2, 0, GiveUpShows::Mistake}},   {"ABC52", {exerciseOf(2, 1), 1, 0, GiveUpShows::Mistake}},
                        {"ABC52", {33, 3, 0, GiveUpShows::Mistake}},  {"ROME61", {exerciseOf(3, 2), 2, 0, GiveUpShows::Mistake}},
                        {"ROME62", {exerciseOf(5, 1), 1, 0, GiveUpShows::Mistake}}, {"SHIP31", {exerciseOf(2, 3), 1, 0, GiveUpShows::Mistake}},
                        {"SHIP32", {exerciseOf(4, 1), 2, 0, GiveUpShows::Mistake}}, {"SHIP41", {exerciseOf(6, 2), 1, 0, GiveUpShows::Mistake}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    expectGiveUps(w, {c.giveUp}, [this, &c](int exercise) {
      prepareRun(c.code, exercise);
      run();
    });
  }
}

// A unit of each family, an exercise whose kana take more than one key where the family has such,
// and how its pupil reads the key to type.
struct KeyedRun {
  std::string code;
  int exercise;
  std::string (*key)(const platform::Canvas&, Field);
};
void PrintTo(const KeyedRun& r, std::ostream* os) { *os << r.code << " exercise " << r.exercise; }

class MissedKey : public TypingTest, public ::testing::WithParamInterface<KeyedRun> {};

// A missed key's "もういちど" stands only until the key is typed right: the click of the right key
// sounds on a cleared message area, and the next key of the kana is asked without it.
TEST_P(MissedKey, ItsHintIsGoneWhenTheRightKeyClicks) {
  const KeyedRun& r = GetParam();
  seed(4);
  int looks = 0;
  std::vector<int> messageAtSecondKey;
  typist([&](Field cursor) {
    ++looks;
    if (looks == 1) return std::string("1");
    if (looks == 3) messageAtSecondKey.push_back(litPixels(screen(), 480, 0, 639, 32));
    return r.key(screen(), cursor);
  }, [this] { return homeKeyAsked(screen()).value_or(""); });
  watchChimes();
  play(r.code, r.exercise);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(soundsOf(kBuzzerMs), 1);
  const std::vector<int> atClicks = messageAtChimes(kClickMs);
  ASSERT_FALSE(atClicks.empty());
  EXPECT_EQ(atClicks.front(), 0) << "the hint stood as the right key clicked";
  EXPECT_EQ(atClicks, std::vector<int>(atClicks.size(), 0));
  EXPECT_EQ(messageAtSecondKey, std::vector<int>{0});
}

INSTANTIATE_TEST_SUITE_P(Typing, MissedKey,
                         ::testing::Values(KeyedRun{"ROME61", 5, romajiLetter},
                                           KeyedRun{"SHIP31", 5, kanaLessonKey},
                                           KeyedRun{"ABC51", 1, letterAbove}),
                         [](const auto& info) { return info.param.code; });

}  // namespace
}  // namespace sora::test
