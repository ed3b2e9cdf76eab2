// Romaji typed as plain keys, composed into hiragana.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/kana_composer.h"

namespace sora::test {
namespace {

using platform::KanaComposer;

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters and digits; the other texts are UTF-8.
struct Case {
  const char* name;
  const char* keys;
  const char* composed;  // what the keys completed
  const char* pending;   // the letters still waiting
  const char* finished;  // all of it once the composition ends
};
// GoogleTest finds this by argument lookup and prints the row's name in messages in place of its
// raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class KanaComposition : public ::testing::TestWithParam<Case> {};

TEST_P(KanaComposition, ComposesHiragana) {
  const Case& c = GetParam();
  KanaComposer composer;
  std::string out;
  for (const char* k = c.keys; *k; ++k) {
    // Asked anew before every key because the answer depends on what is waiting: the apostrophe in
    // "kin'en" is taken only because an "n" waits. A refused key ends the test, as the rest of the
    // row would mean nothing.
    ASSERT_TRUE(composer.takes(*k)) << *k;
    out += composer.type(*k);
  }
  EXPECT_EQ(out, c.composed);
  EXPECT_EQ(composer.pending(), c.pending);
  // finish returns only what was still waiting and empties it, so it must come after the check of
  // pending. For "koumon" the keys gave "こうも", and the waiting "n" becomes "ん"; letters that make
  // no kana, such as "ky", come out as they are.
  EXPECT_EQ(out + composer.finish(), c.finished);
  EXPECT_EQ(composer.pending(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Romaji, KanaComposition,
    ::testing::Values(
        Case{"Vowels", "aiueo", "あいうえお", "", "あいうえお"},
        Case{"ShiAndSi", "shisi", "しし", "", "しし"},
        Case{"ChiAndTi", "chiti", "ちち", "", "ちち"},
        Case{"TsuAndTu", "tsutu", "つつ", "", "つつ"},
        Case{"FuAndHu", "fuhu", "ふふ", "", "ふふ"},
        Case{"JiAndZi", "jizi", "じじ", "", "じじ"},
        Case{"JaJyaZya", "jajyazya", "じゃじゃじゃ", "", "じゃじゃじゃ"},
        Case{"SmallYa", "kyoushitsu", "きょうしつ", "", "きょうしつ"},
        Case{"DoubledConsonant", "gakkou", "がっこう", "", "がっこう"},
        Case{"DoubledBeforeCh", "matcha", "まっちゃ", "", "まっちゃ"},
        Case{"NBeforeAConsonant", "kingyo", "きんぎょ", "", "きんぎょ"},
        Case{"DoubleN", "konnnichiha", "こんにちは", "", "こんにちは"},
        Case{"NApostrophe", "kin'en", "きんえ", "n", "きんえん"},
        Case{"FinalN", "koumon", "こうも", "n", "こうもん"},
        Case{"NBeforeY", "nyuu", "にゅう", "", "にゅう"},
        Case{"SmallKanaWithX", "xaxtuxyo", "ぁっょ", "", "ぁっょ"},
        Case{"SmallKanaWithL", "lilyultu", "ぃゅっ", "", "ぃゅっ"},
        Case{"LongVowelMark", "ra-men", "らーめ", "n", "らーめん"},
        Case{"Capitals", "KAKI", "かき", "", "かき"},
        Case{"LettersOfNoKana", "qwvy", "qwv", "y", "qwvy"},
        Case{"WaitingConsonant", "ky", "", "ky", "ky"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KanaComposer, BackspaceTakesBackWaitingLettersOnly) {
  KanaComposer composer;
  EXPECT_FALSE(composer.backspace());
  composer.type('s');
  composer.type('h');
  EXPECT_TRUE(composer.backspace());
  EXPECT_EQ(composer.pending(), "s");
  // The "s" left by the backspace still composes with the next key. Once "さ" is complete nothing
  // waits, so the backspace below returns false and does not take the kana back.
  EXPECT_EQ(composer.type('a'), "さ");
  EXPECT_FALSE(composer.backspace());
}

TEST(KanaComposer, TakesLettersAndSignsOnly) {
  KanaComposer composer;
  EXPECT_FALSE(composer.takes('0'));
  EXPECT_FALSE(composer.takes(' '));
  EXPECT_FALSE(composer.takes('\''));  // only after a waiting "n"
  composer.type('n');
  EXPECT_TRUE(composer.takes('\''));
  EXPECT_TRUE(composer.takes('-'));
}

}  // namespace
}  // namespace sora::test
