// Text counted in CP932 bytes: widths, cuts that never split a character, trimming, width forms.
#include <gtest/gtest.h>

#include <string>

#include "runtime/failure.h"
#include "runtime/text.h"

namespace sora::rt {
namespace {

TEST(Width, CountsCp932Bytes) {
  struct Case {
    const char* text;
    int width;
  } const cases[] = {
      {"", 0},       {"abc", 3},   {"ｸﾗｲ", 3},      {"漢字", 4},   {"ａ１", 4},
      {"　", 2},     {"①㎡", 4},   {"ガｶﾞ", 4},      {"a漢ｸ", 4},   {"\xff", 2},  // a bad byte as U+FFFD
  };
  // Half-width kana take one byte and kanji or full-width forms two, so ガｶﾞ is 2 + 1 + 1 = 4: a
  // half-width voiced mark counts as a character of its own.
  for (const auto& c : cases) EXPECT_EQ(width(c.text), c.width) << c.text;
}

TEST(Utf8, DecodesAndRejectsBadSequences) {
  // The literal is split before "b" because b is a hex digit and would otherwise be read as part
  // of the \xAF escape.
  std::string s = "a漢\xC0\xAF" "b";  // an overlong "/" is not a character
  size_t pos = 0;
  EXPECT_EQ(nextChar(s, pos), U'a');
  EXPECT_EQ(nextChar(s, pos), U'漢');
  // Each bad byte gives its own U+FFFD and moves pos by one, so decoding picks up again at the "b"
  // right after them.
  EXPECT_EQ(nextChar(s, pos), 0xFFFDu);
  EXPECT_EQ(nextChar(s, pos), 0xFFFDu);
  EXPECT_EQ(nextChar(s, pos), U'b');
  EXPECT_EQ(pos, s.size());
  EXPECT_EQ(encodeUtf8(U'漢'), "漢");
  // A surrogate code point has no valid UTF-8 form, so it is encoded as the replacement character.
  EXPECT_EQ(encodeUtf8(0xD800), "\uFFFD");
  EXPECT_EQ(chars("aｸ漢"), (std::vector<std::string>{"a", "ｸ", "漢"}));
}

// A character counts only if all its bytes lie inside the cut; half of one is dropped, not
// replaced by a blank. right(s, 1) covers just the second byte of え and is empty, and mid(s, 2, 1)
// covers just the first byte of い. A start of 0 still yields "a", and a start past byte 7 yields
// nothing.
TEST(Cuts, LeftRightMidNeverSplitACharacter) {
  const std::string s = "aい1ｳえ";  // bytes: a=1, い=2-3, 1=4, ｳ=5, え=6-7
  struct Case {
    std::string got;
    const char* want;
  } const cases[] = {
      {left(s, 0), ""},        {left(s, 1), "a"},       {left(s, 2), "a"},
      {left(s, 3), "aい"},     {left(s, 99), "aい1ｳえ"}, {left(s, -1), ""},
      {right(s, 1), ""},       {right(s, 2), "え"},     {right(s, 3), "ｳえ"},
      {right(s, 6), "い1ｳえ"}, {right(s, 99), "aい1ｳえ"},
      {mid(s, 2, 2), "い"},     {mid(s, 3), "1ｳえ"},     // byte 3 is the second byte of い
      {mid(s, 2, 1), ""},      {mid(s, 4, 2), "1ｳ"},    {mid(s, 5, 2), "ｳ"},
      {mid(s, 0, 1), "a"},     {mid(s, 8), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Cuts, InstrCountsBytesFromTheStart) {
  // かな fills bytes 1 to 4, which puts the comma at 5, A at 6 and B at 7; 0 means not found.
  EXPECT_EQ(instr("かな,ABC", ","), 5);
  EXPECT_EQ(instr("かな,ABC", "B"), 7);
  EXPECT_EQ(instr(6, "かな,ABC", "A"), 6);
  EXPECT_EQ(instr(7, "かな,ABC", "A"), 0);
  EXPECT_EQ(instr(2, "漢漢", "漢"), 3);  // a start inside a character finds the next one
  EXPECT_EQ(instr("abc", "x"), 0);
  // An empty search text is found at the start position itself while that lies within the string;
  // 4 is past the three bytes of "abc".
  EXPECT_EQ(instr(2, "abc", ""), 2);
  EXPECT_EQ(instr(4, "abc", ""), 0);
  // A question-count string: two-digit fields read by position.
  const std::string counts = "0510152099";
  // Field 3 starts at byte (3 - 1) * 2 + 1 = 5, and bytes 5 and 6 hold "15".
  EXPECT_EQ(mid(counts, (3 - 1) * 2 + 1, 2), "15");
}

// Unlike the cuts, padding keeps the column width exact. Text that is too long loses its right end
// even in padLeft, so 漢字 in 3 bytes is 漢 plus one blank on the right.
TEST(Pad, ExactWidthWithBlankForASplitCharacter) {
  struct Case {
    std::string got;
    const char* want;
  } const cases[] = {
      {pad("ab", 4), "ab  "},     {pad("漢字", 3), "漢 "},   {pad("a漢字", 4), "a漢 "},
      {pad("ｸﾗｲ", 2), "ｸﾗ"},     {pad("abc", 0), ""},       {padLeft("7", 3), "  7"},
      {padLeft("漢", 3), " 漢"},  {padLeft("漢字", 3), "漢 "},
      {spaces(3), "   "},         {spaces(-1), ""},         {repeat("ab", 3), "ababab"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
  // ab and 漢 take 4 bytes, 字 would need bytes 5 and 6, so a blank fills byte 5.
  EXPECT_EQ(width(pad("ab漢字かな", 5)), 5);
}

TEST(Trim, RemovesAsciiAndFullWidthBlanks) {
  EXPECT_EQ(trim(" 　a b　 "), "a b");
  EXPECT_EQ(ltrim("　 x "), "x ");
  EXPECT_EQ(rtrim(" x　"), " x");
  EXPECT_EQ(trim("　　"), "");
  EXPECT_EQ(trim("\tx"), "\tx");  // only the two blanks
}

TEST(Case, AsciiOnly) {
  EXPECT_EQ(upper("abcＡｂ漢"), "ABCＡｂ漢");
  EXPECT_EQ(lower("ABC漢"), "abc漢");
}

TEST(WidthForms, ToHalfWidth) {
  struct Case {
    const char* in;
    const char* out;
  } const cases[] = {
      {"ＡＢｃ１２３", "ABc123"},
      {"　＋－＊／（）", " +-*/()"},
      {"カタカナ", "ｶﾀｶﾅ"},
      {"ガギパピヴ", "ｶﾞｷﾞﾊﾟﾋﾟｳﾞ"},
      {"ッツヅァー", "ｯﾂﾂﾞｧｰ"},
      {"「ア」、。・", "｢ｱ｣､｡･"},
      {"ひらがな漢字", "ひらがな漢字"},
      {"ヵヶ", "ヵヶ"},  // no half-width form
      {"”’￥～", "\"'\\~"},
      {"abc", "abc"},
  };
  // A voiced kana becomes two half-width characters, base and mark, so the character count can
  // grow.
  for (const auto& c : cases) EXPECT_EQ(toHalfWidth(c.in), c.out) << c.in;
}

TEST(WidthForms, ToFullWidth) {
  struct Case {
    const char* in;
    const char* out;
  } const cases[] = {
      {" 12", "　１２"},
      {"Ab-~", "Ａｂ－～"},
      {"\"'\\", "”’＼"},
      {"ｶﾞｷﾞﾊﾟｳﾞ", "ガギパヴ"},
      {"ｶﾀｶﾅｰ", "カタカナー"},
      {"ｯﾞﾜﾞﾞ", "ッ゛ワ゛゛"},  // marks that cannot join stay marks
      {"漢字ａ", "漢字ａ"},
      {"\x1b", "\x1b"},
  };
  for (const auto& c : cases) EXPECT_EQ(toFullWidth(c.in), c.out) << c.in;
  // A number's text form in full width keeps its leading blank.
  EXPECT_EQ(toFullWidth(" .5"), "　．５");
}

TEST(WidthForms, RoundTripOfEveryPrintableAscii) {
  std::string ascii;
  // The loop can end because '~' is 126 and the last increment to 127 still fits a signed char.
  for (char c = ' '; c <= '~'; ++c) ascii += c;
  std::string full = toFullWidth(ascii);
  EXPECT_EQ(width(full), 2 * static_cast<int>(ascii.size()));
  // The backslash goes out as ＼ and must come back from it, although ￥ also turns into a
  // backslash.
  EXPECT_EQ(toHalfWidth(full), ascii);
}

TEST(Codes, ChrAndAsc) {
  EXPECT_EQ(chr(65), "A");
  EXPECT_EQ(chr(0x82A0), "あ");
  EXPECT_EQ(chr(0xB8), "ｸ");
  EXPECT_EQ(chr(0x5C), "\\");
  EXPECT_EQ(chr(27), "\x1b");
  EXPECT_EQ(chr(0x82), "\uFFFD");  // a lone lead byte
  // Only the first character counts, and a two-byte one gives lead byte * 256 + second byte.
  EXPECT_EQ(asc("あい"), 0x82A0);
  EXPECT_EQ(asc("A"), 65);
  EXPECT_EQ(asc("ｸ"), 0xB8);
  EXPECT_EQ(asc(""), 0);
  EXPECT_THROW(chr(-1), rt::Failure);
}

}  // namespace
}  // namespace sora::rt
