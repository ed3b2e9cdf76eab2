#include "runtime/text.h"

#include <array>

namespace sora::rt {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kIdeographicSpace = 0x3000;
constexpr char32_t kVoiced = 0xFF9E;      // ﾞ
constexpr char32_t kSemiVoiced = 0xFF9F;  // ﾟ

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// One character of a text with its place in bytes of UTF-8 and its width in CP932 bytes.
struct Piece {
  size_t begin;
  size_t end;
  int width;
};

std::vector<Piece> pieces(std::string_view s) {
  std::vector<Piece> out;
  size_t pos = 0;
  while (pos < s.size()) {
    size_t begin = pos;
    char32_t cp = nextChar(s, pos);
    out.push_back({begin, pos, charWidth(cp)});
  }
  return out;
}

// The full-width forms of the half-width katakana block U+FF61..U+FF9F, in its order.
constexpr std::array<char32_t, 63> kKanaFull = {
    U'。', U'「', U'」', U'、', U'・', U'ヲ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ャ', U'ュ',
    U'ョ', U'ッ', U'ー', U'ア', U'イ', U'ウ', U'エ', U'オ', U'カ', U'キ', U'ク', U'ケ', U'コ',
    U'サ', U'シ', U'ス', U'セ', U'ソ', U'タ', U'チ', U'ツ', U'テ', U'ト', U'ナ', U'ニ', U'ヌ',
    U'ネ', U'ノ', U'ハ', U'ヒ', U'フ', U'ヘ', U'ホ', U'マ', U'ミ', U'ム', U'メ', U'モ', U'ヤ',
    U'ユ', U'ヨ', U'ラ', U'リ', U'ル', U'レ', U'ロ', U'ワ', U'ン', U'゛', U'゜'};

constexpr char32_t kHalfKanaFirst = 0xFF61;

bool isHalfKana(char32_t cp) { return cp >= kHalfKanaFirst && cp <= kSemiVoiced; }

// Katakana that take the voicing mark (カ..ト, ハ..ホ, ウ) and the half-voicing mark (ハ..ホ). The small
// ッ sits inside the range カ..ト in the code table but takes no mark.
bool takesVoiced(char32_t full) {
  if (full == U'ッ') return false;
  return (full >= U'カ' && full <= U'ト') || (full >= U'ハ' && full <= U'ホ') || full == U'ウ';
}
bool takesSemiVoiced(char32_t full) { return full >= U'ハ' && full <= U'ホ'; }

// The full-width katakana with a voicing mark: ガ is カ + 1, パ is ハ + 2, ヴ stands apart.
char32_t joinMark(char32_t full, char32_t mark) {
  if (mark == kVoiced && takesVoiced(full)) return full == U'ウ' ? U'ヴ' : full + 1;
  if (mark == kSemiVoiced && takesSemiVoiced(full)) return full + 2;
  return 0;
}

// Half-width form of a full-width katakana or kana sign: one character, or the letter and its mark.
// Returns false for characters without a half-width form (ヮ, ヰ, ヱ, ヵ, ヶ, hiragana, kanji).
bool halfKana(char32_t cp, std::u32string& out) {
  for (size_t i = 0; i < kKanaFull.size(); ++i) {
    char32_t full = kKanaFull[i];
    char32_t half = kHalfKanaFirst + static_cast<char32_t>(i);
    if (cp == full) {
      out += half;
      return true;
    }
    if (takesVoiced(full) && cp == joinMark(full, kVoiced)) {
      out += half;
      out += kVoiced;
      return true;
    }
    if (takesSemiVoiced(full) && cp == full + 2) {
      out += half;
      out += kSemiVoiced;
      return true;
    }
  }
  return false;
}

// Signs whose full-width form in Japanese text is not simply the ASCII code moved up by 0xFEE0:
// the quotes become the typographic ones that CP932 carries in its main table.
char32_t fullSign(char32_t ascii) {
  switch (ascii) {
    case U' ': return kIdeographicSpace;
    case U'"': return U'”';
    case U'\'': return U'’';
    default: return ascii + 0xFEE0;  // "-" -> "－", "~" -> "～", "\" -> "＼"
  }
}

// ASCII form of a full-width sign, letter or digit; 0 when there is none.
char32_t halfSign(char32_t cp) {
  if (cp >= 0xFF01 && cp <= 0xFF5E) return cp - 0xFEE0;
  switch (cp) {
    case kIdeographicSpace: return U' ';
    case U'”': case U'“': return U'"';
    case U'’': return U'\'';
    case U'‘': return U'`';
    case U'￥': return U'\\';
    case U'￣': return U'~';
    case U'−': return U'-';
    case U'〜': return U'~';
    default: return 0;
  }
}

std::string encode(const std::u32string& cps) {
  std::string out;
  for (char32_t cp : cps) out += encodeUtf8(cp);
  return out;
}

bool isBlank(char32_t cp) { return cp == U' ' || cp == kIdeographicSpace; }

}  // namespace

char32_t nextChar(std::string_view s, size_t& pos) {
  if (pos >= s.size()) return 0;
  auto b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int len = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
  if (len == 0 || pos + len > s.size()) {
    ++pos;
    return kReplacement;
  }
  char32_t cp = b0 & (0x7F >> len);
  for (int i = 1; i < len; ++i) {
    auto b = static_cast<unsigned char>(s[pos + i]);
    if (!isContinuation(b)) {
      ++pos;
      return kReplacement;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMinimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return kReplacement;
  }
  pos += len;
  return cp;
}

std::string encodeUtf8(char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

int charWidth(char32_t cp) { return (cp < 0x80 || isHalfKana(cp)) ? 1 : 2; }

int width(std::string_view s) {
  int w = 0;
  size_t pos = 0;
  while (pos < s.size()) w += charWidth(nextChar(s, pos));
  return w;
}

std::vector<std::string> chars(std::string_view s) {
  std::vector<std::string> out;
  for (const Piece& p : pieces(s)) out.emplace_back(s.substr(p.begin, p.end - p.begin));
  return out;
}

// The characters are walked one by one and no further than needed: a cut of a few bytes from a very
// long text costs only those bytes.
std::string left(std::string_view s, int n) {
  int w = 0;
  size_t end = 0;
  for (size_t pos = 0; pos < s.size();) {
    const int cw = charWidth(nextChar(s, pos));
    if (w + cw > n) break;
    w += cw;
    end = pos;
  }
  return std::string(s.substr(0, end));
}

std::string right(std::string_view s, int n) {
  if (n <= 0) return {};
  std::vector<Piece> ps = pieces(s);
  int w = 0;
  size_t begin = s.size();
  for (auto it = ps.rbegin(); it != ps.rend(); ++it) {
    if (w + it->width > n) break;
    w += it->width;
    begin = it->begin;
  }
  return std::string(s.substr(begin));
}

std::string mid(std::string_view s, int start, int n) {
  if (start < 1) start = 1;
  int bytePos = 1;  // CP932 position of the current character's first byte
  int taken = 0;
  size_t first = std::string_view::npos, end = 0;
  for (size_t pos = 0; pos < s.size();) {
    const size_t begin = pos;
    const int cw = charWidth(nextChar(s, pos));
    const int at = bytePos;
    bytePos += cw;
    if (at < start) continue;
    if (n >= 0 && taken + cw > n) break;
    taken += cw;
    if (first == std::string_view::npos) first = begin;
    end = pos;
  }
  return first == std::string_view::npos ? std::string() : std::string(s.substr(first, end - first));
}

int instr(int start, std::string_view s, std::string_view find) {
  if (start < 1) start = 1;
  if (find.empty()) return start <= width(s) ? start : 0;
  int bytePos = 1;
  for (size_t pos = 0; pos < s.size();) {
    const size_t begin = pos;
    const int cw = charWidth(nextChar(s, pos));
    if (bytePos >= start && s.substr(begin).starts_with(find)) return bytePos;
    bytePos += cw;
  }
  return 0;
}

std::string spaces(int n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }

std::string pad(std::string_view s, int n) {
  std::string out = left(s, n);
  return out + spaces(n - width(out));
}

std::string padLeft(std::string_view s, int n) {
  int w = width(s);
  if (w >= n) return pad(s, n);  // too long: cut as a left-aligned field is, keeping its start
  return spaces(n - w) + std::string(s);
}

std::string repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

std::string ltrim(std::string_view s) {
  size_t pos = 0;
  while (pos < s.size()) {
    size_t at = pos;
    if (!isBlank(nextChar(s, pos))) return std::string(s.substr(at));
  }
  return {};
}

std::string rtrim(std::string_view s) {
  size_t end = 0;
  size_t pos = 0;
  while (pos < s.size()) {
    if (!isBlank(nextChar(s, pos))) end = pos;
  }
  return std::string(s.substr(0, end));
}

std::string trim(std::string_view s) { return rtrim(ltrim(s)); }

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string toHalfWidth(std::string_view s) {
  std::u32string out;
  size_t pos = 0;
  while (pos < s.size()) {
    char32_t cp = nextChar(s, pos);
    if (char32_t ascii = halfSign(cp)) {
      out += ascii;
    } else if (!halfKana(cp, out)) {
      out += cp;
    }
  }
  return encode(out);
}

std::string toFullWidth(std::string_view s) {
  std::u32string out;
  size_t pos = 0;
  while (pos < s.size()) {
    char32_t cp = nextChar(s, pos);
    if (cp >= 0x20 && cp <= 0x7E) {
      out += fullSign(cp);
    } else if (isHalfKana(cp)) {
      char32_t full = kKanaFull[cp - kHalfKanaFirst];
      size_t after = pos;
      char32_t mark = after < s.size() ? nextChar(s, after) : 0;
      if (char32_t joined = joinMark(full, mark)) {
        full = joined;
        pos = after;
      }
      out += full;
    } else {
      out += cp;  // controls, full-width text and everything else stay as they are
    }
  }
  return encode(out);
}

}  // namespace sora::rt
