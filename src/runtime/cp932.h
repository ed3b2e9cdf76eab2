#pragma once
// Conversion between the program's UTF-8 text and the CP932 (Shift-JIS, Windows variant) bytes
// of its files. Conversion happens only at files and at byte-limited dialog fields. The byte 0x5C is
// the backslash, 0x7E the tilde.
#include <optional>
#include <string>
#include <string_view>

namespace sora::rt {

// UTF-8 -> CP932. Every character keeps the width that charWidth() (text.h) gives it, so a text
// padded to a field width in the program fills the same bytes in the file: a character CP932 cannot
// hold becomes "?" when it counts one byte and the full-width "？" when it counts two. The signs ¥
// and ‾, which CP932 would fold onto the ASCII bytes 0x5C and 0x7E, are stored as ￥ and ￣.
std::string toCp932(std::string_view utf8);

// CP932 -> UTF-8. A byte sequence that is not valid CP932 becomes U+FFFD per bad byte; never throws.
std::string fromCp932(std::string_view cp932);

// True when every character of the text has a CP932 form (toCp932 needs no "?" or "？").
bool fitsCp932(std::string_view utf8);

// A text file as an editor of today or of old saved it: UTF-8 with or without its byte-order mark,
// UTF-16 with its mark (either byte order), or CP932. Bytes that are UTF-8 throughout are read as
// UTF-8 (plain ASCII reads the same either way); others as CP932. The text as UTF-8, the mark left
// out; none when the bytes are none of these (a byte that no form has where it stands, or zero bytes
// at every other place as UTF-16 without its mark writes them). A zero byte among the others is read
// as the character U+0000.
std::optional<std::string> savedText(std::string_view bytes);

}  // namespace sora::rt
