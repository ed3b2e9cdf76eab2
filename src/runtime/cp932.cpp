#include "runtime/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "runtime/failure.h"
#include "runtime/text.h"

namespace sora::rt {

namespace {

// One iconv conversion, opened once per thread (a descriptor must not be shared between threads).
class Converter {
public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts as much of `in` as it can, appending to `out`; advances `in` past what was used.
  // Returns false when it stopped at a sequence it cannot convert.
  bool convert(std::string_view& in, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char buffer[256];
    auto* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    bool ok = true;
    while (srcLeft > 0) {
      char* dst = buffer;
      size_t dstLeft = sizeof buffer;
      size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      out.append(buffer, static_cast<size_t>(dst - buffer));
      if (r == static_cast<size_t>(-1) && errno != E2BIG) {
        ok = false;
        break;
      }
    }
    in.remove_prefix(in.size() - srcLeft);
    return ok;
  }

private:
  iconv_t cd_;
};

Converter& encoder() {
  thread_local Converter c("CP932", "UTF-8");
  return c;
}

Converter& decoder() {
  thread_local Converter c("UTF-8", "CP932");
  return c;
}

// The whole of `in` converted into UTF-8, or none at the first sequence the form does not have.
std::optional<std::string> convertedWhole(Converter& from, std::string_view in) {
  std::string out;
  if (!from.convert(in, out)) return std::nullopt;
  return out;
}

// Signs that CP932 would store as the single bytes of ASCII (¥ as 0x5C, ‾ as 0x7E) although they
// count two bytes wide: they are stored as their full-width forms so a field keeps its width.
char32_t storedForm(char32_t cp) {
  switch (cp) {
    case U'¥': return U'￥';
    case U'‾': return U'￣';
    default: return cp;
  }
}

// The CP932 bytes of one character, or "" when CP932 has no form of the character's width.
std::string encodeChar(char32_t cp) {
  if (cp < 0x80) return std::string(1, static_cast<char>(cp));
  if (cp >= 0xFF61 && cp <= 0xFF9F) return std::string(1, static_cast<char>(cp - 0xFF61 + 0xA1));
  std::string utf8 = encodeUtf8(storedForm(cp));
  std::string_view in = utf8;
  std::string out;
  if (!encoder().convert(in, out) || static_cast<int>(out.size()) != charWidth(cp)) return {};
  return out;
}

// A stand-in as wide as the character it replaces.
std::string replacement(char32_t cp) { return charWidth(cp) == 1 ? "?" : "\x81\x48"; /* ？ */ }

}  // namespace

std::string toCp932(std::string_view utf8) {
  std::string out;
  size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t cp = nextChar(utf8, pos);
    std::string bytes = encodeChar(cp);
    out += bytes.empty() ? replacement(cp) : bytes;
  }
  return out;
}

std::string fromCp932(std::string_view cp932) {
  static const std::string kBad = encodeUtf8(0xFFFD);
  std::string out;
  while (!cp932.empty()) {
    if (decoder().convert(cp932, out)) break;
    out += kBad;  // one bad byte; the next may start a good character
    cp932.remove_prefix(1);
  }
  return out;
}

bool fitsCp932(std::string_view utf8) {
  size_t pos = 0;
  while (pos < utf8.size())
    if (encodeChar(nextChar(utf8, pos)).empty()) return false;
  return true;
}

namespace {

// Whether the zero bytes fill a quarter or more of the odd or of the even places: so many are no
// stray bytes, but the half of each ASCII character that UTF-16 writes as zero.
bool looksLikeUnmarkedUtf16(std::string_view bytes) {
  size_t zeros[2] = {0, 0};
  for (size_t at = 0; at < bytes.size(); ++at)
    if (bytes[at] == '\0') ++zeros[at % 2];
  const size_t places = bytes.size() / 2;
  return zeros[0] + zeros[1] > 0 && (zeros[0] * 4 >= places || zeros[1] * 4 >= places) &&
         std::max(zeros[0], zeros[1]) > 1;
}

}  // namespace

std::optional<std::string> savedText(std::string_view bytes) {
  thread_local Converter utf8("UTF-8", "UTF-8"), utf16le("UTF-8", "UTF-16LE"), utf16be("UTF-8", "UTF-16BE");
  const auto marked = [&](std::string_view mark) {
    if (!bytes.starts_with(mark)) return false;
    bytes.remove_prefix(mark.size());
    return true;
  };
  if (marked("\xFF\xFE")) return convertedWhole(utf16le, bytes);
  if (marked("\xFE\xFF")) return convertedWhole(utf16be, bytes);
  // UTF-16 without its mark is none of these forms: its zero bytes (the high bytes of ASCII) stand at
  // every other place for long stretches. A zero byte here and there is a character U+0000 of a text
  // of these forms (a stray byte an editor left), for its reader to refuse where it stands.
  if (looksLikeUnmarkedUtf16(bytes)) return std::nullopt;
  if (marked("\xEF\xBB\xBF")) return convertedWhole(utf8, bytes);
  if (std::optional<std::string> text = convertedWhole(utf8, bytes)) return text;
  return convertedWhole(decoder(), bytes);
}

std::string chr(int cp932Code) {
  if (cp932Code < 0 || cp932Code > 0xFFFF)
    fail(err::kInvalidArgument, "chr", std::to_string(cp932Code));
  std::string bytes;
  if (cp932Code > 0xFF) bytes += static_cast<char>(cp932Code >> 8);
  bytes += static_cast<char>(cp932Code & 0xFF);
  return fromCp932(bytes);
}

int asc(std::string_view s) {
  if (s.empty()) return 0;
  size_t pos = 0;
  nextChar(s, pos);
  std::string bytes = toCp932(s.substr(0, pos));
  int code = static_cast<unsigned char>(bytes[0]);
  if (bytes.size() > 1) code = code << 8 | static_cast<unsigned char>(bytes[1]);
  return code;
}

}  // namespace sora::rt
