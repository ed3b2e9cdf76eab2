// CP932 conversion at the files: round trips, bad bytes, and widths that stay what the program counted.
#include <gtest/gtest.h>

#include <string>

#include "runtime/cp932.h"
#include "runtime/text.h"

namespace sora::rt {
namespace {

TEST(Cp932, RoundTripsTheCharactersTheDrillsUse) {
  struct Case {
    const char* utf8;
    const char* cp932;
  } const cases[] = {
      {"A\\~", "A\\~"},             // 0x5C is the backslash
      {"㎡", "\x87\x75"},
      {"①", "\x87\x40"},
      {"ｸﾗｲ", "\xB8\xD7\xB2"},
      {"－", "\x81\x7C"},          // U+FF0D
      {"～", "\x81\x60"},          // U+FF5E
      {"あ漢　", "\x82\xA0\x8A\xBF\x81\x40"},
      {"￥", "\x81\x8F"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(toCp932(c.utf8), c.cp932) << c.utf8;
    EXPECT_EQ(fromCp932(c.cp932), c.utf8) << c.utf8;
    EXPECT_TRUE(fitsCp932(c.utf8)) << c.utf8;
  }
}

TEST(Cp932, ByteCountAlwaysEqualsTheCountedWidth) {
  // A record field is padded by width(): whatever the characters, the file must get that many bytes.
  for (const char* s : {"abc", "ｸﾗｲ漢字", "😀x", "é", "¥100", "a‾", "\xff\xfe", "한글"}) {
    std::string field = pad(s, 8);
    EXPECT_EQ(toCp932(field).size(), 8u) << s;
  }
  EXPECT_EQ(toCp932("😀é"), "\x81\x48\x81\x48");  // two-byte stand-ins "？"
  EXPECT_EQ(toCp932("¥"), "\x81\x8F");             // stored as ￥, not as the backslash byte
  EXPECT_FALSE(fitsCp932("😀"));
  EXPECT_TRUE(fitsCp932(""));
}

TEST(Cp932, BadBytesBecomeReplacementCharacters) {
  const std::string bad = "\x82\xA0\x80" "A" "\x82";  // あ, an unused byte, A, a cut-off lead byte
  EXPECT_EQ(fromCp932(bad), "あ\uFFFDA\uFFFD");
  EXPECT_EQ(fromCp932(""), "");
  EXPECT_EQ(fromCp932(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Cp932, LongTextConvertsWhole) {
  std::string text;
  for (int i = 0; i < 500; ++i) text += "漢ｸa";
  std::string bytes = toCp932(text);
  EXPECT_EQ(bytes.size(), 2000u);
  EXPECT_EQ(fromCp932(bytes), text);
}

}  // namespace
}  // namespace sora::rt
