#pragma once
// Text helpers that count as the drills count: in CP932 bytes. A kanji or a full-width letter is 2,
// ASCII and half-width katakana are 1. Every cut happens on a character boundary; where a cut would
// split a double-byte character, that character is left out. Positions are 1-based, as the drills
// give them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sora::rt {

// Decodes one UTF-8 character at `pos`, returning its code point and advancing `pos`.
// An invalid byte is returned as U+FFFD and skipped.
char32_t nextChar(std::string_view s, size_t& pos);
std::string encodeUtf8(char32_t cp);

// Width of one character in CP932 bytes (1 or 2).
int charWidth(char32_t cp);
// Width of a text in CP932 bytes.
int width(std::string_view s);
// The characters of a text, each as its own UTF-8 string.
std::vector<std::string> chars(std::string_view s);

// At most n bytes from the left / right end.
std::string left(std::string_view s, int n);
std::string right(std::string_view s, int n);
// From byte `start` (1-based; below 1 read as 1) on, at most n bytes (n < 0: to the end). A start
// that falls on the second byte of a character begins after that character.
std::string mid(std::string_view s, int start, int n = -1);
// Byte position (1-based) of `find` in `s` at or after byte `start`; 0 when absent. Only whole
// characters match. An empty `find` gives `start` while that lies inside the text, else 0.
int instr(int start, std::string_view s, std::string_view find);
inline int instr(std::string_view s, std::string_view find) { return instr(1, s, find); }

// Left-aligned in exactly n bytes: padded with blanks, or cut (a split double-byte character
// becomes a blank).
std::string pad(std::string_view s, int n);
// Right-aligned in exactly n bytes; a text too long is cut as pad() cuts it, keeping its start.
std::string padLeft(std::string_view s, int n);
std::string spaces(int n);
std::string repeat(std::string_view s, int n);

// Trimming removes both the ASCII blank and the full-width blank U+3000.
std::string trim(std::string_view s);
std::string ltrim(std::string_view s);
std::string rtrim(std::string_view s);

// Letters a-z to A-Z and back (ASCII only).
std::string upper(std::string_view s);
std::string lower(std::string_view s);

// Full-width letters, digits, signs and the full-width blank to single bytes; full-width katakana to
// half-width katakana (a voiced one as two characters, the letter and its mark), the kana signs
// 。「」、・ー゛゜ with them; everything else, hiragana and kanji among it, unchanged. Besides the
// full-width block U+FF01..U+FF5E the Japanese forms of a few signs are read back too: “ ” to ",
// ’ to ', ‘ to `, ￥ to \, ￣ and 〜 to ~, − to -.
std::string toHalfWidth(std::string_view s);
// Every single-byte character (digits, blank, signs, letters, half-width katakana with a following
// voicing mark joined) to its full-width form. The signs take the forms that Japanese text and CP932's
// main table use: " to ”, ' to ’, - to － (U+FF0D), ~ to ～ (U+FF5E), \ to ＼ (0x5C is the backslash
// here), the blank to U+3000. A mark that cannot join its letter (ｯﾞ, ﾜﾞ) stays a separate ゛ / ゜.
// Control characters are left as they are.
std::string toFullWidth(std::string_view s);

// One character from its CP932 code (0..255 single byte, or a two-byte code such as 0x82A0). A code
// that is no CP932 character (a lone lead byte) gives U+FFFD; a code outside 0..0xFFFF is a failure
// (error 5).
std::string chr(int cp932Code);
// CP932 code of the first character (0 for an empty text; the code of "?" or "？" for a character
// CP932 cannot hold).
int asc(std::string_view s);

// Esc as the input routines leave it in ANSWER.
inline const std::string kEsc = std::string(1, '\x1b');

}  // namespace sora::rt
