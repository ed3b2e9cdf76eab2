#include "runtime/number.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

#include "runtime/exact_decimal.h"
#include "runtime/failure.h"
#include "runtime/text.h"

namespace sora::rt {

namespace {

// A decimal number as significant digits and the place of the point: the value is
// 0.<digits> x 10^point, so point is the count of digits before the decimal point (it may be 0 or
// negative for a value below 1, or beyond the digits for a large whole number). Zero has no digits.
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;
};

// Reads the scientific text "d.ddde+XX" that std::to_chars writes.
Decimal fromScientific(std::string_view text) {
  Decimal d;
  if (!text.empty() && text.front() == '-') {
    d.negative = true;
    text.remove_prefix(1);
  }
  size_t e = text.find('e');
  for (char c : text.substr(0, e))
    if (c != '.') d.digits += c;
  int exponent = 0;
  std::string_view ex = text.substr(e + 1);
  if (!ex.empty() && ex.front() == '+') ex.remove_prefix(1);
  std::from_chars(ex.data(), ex.data() + ex.size(), exponent);
  d.point = exponent + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.point = 0;
  return d;
}

// The value rounded to `significant` digits. std::to_chars rounds the exact binary value, so a
// single's 0.1 (0.100000001...) gives "1" and 187.5 stays 187.5.
template <typename T>
Decimal roundedDigits(T v, int significant) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, significant - 1);
  return fromScientific(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
}

// The shortest text that reads back as the same value. A double that holds a single exactly is
// taken as that single, so a single's 2.675 is "2.675" and not "2.67499995231628".
Decimal shortestDigits(double v) {
  char buf[64];
  std::to_chars_result r;
  auto f = static_cast<float>(v);
  if (std::fabs(v) <= std::numeric_limits<float>::max() && static_cast<double>(f) == v)
    r = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::scientific);
  else
    r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  return fromScientific(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
}

// Number text: plain when the digits fit in `places` digit places on either side of the point
// (so a single is plain below a million and down to six places after the point), otherwise
// mantissa and exponent ("1.5E+07"; `expMark` "E" for singles, "D" for doubles). A plain value
// below 1 has its "0" before the point unless `wholeZero` is false (" .5").
std::string formatDecimal(const Decimal& d, int places, char expMark, bool wholeZero = true) {
  std::string sign = d.negative ? "-" : " ";
  if (d.digits.empty()) return " 0";
  int len = static_cast<int>(d.digits.size());
  if (d.point <= places && len - d.point <= places) {
    if (d.point <= 0)
      return sign + (wholeZero ? "0." : ".") + std::string(static_cast<size_t>(-d.point), '0') + d.digits;
    if (d.point >= len) return sign + d.digits + std::string(static_cast<size_t>(d.point - len), '0');
    return sign + d.digits.substr(0, static_cast<size_t>(d.point)) + "." +
           d.digits.substr(static_cast<size_t>(d.point));
  }
  std::string out = sign + d.digits.substr(0, 1);
  if (len > 1) out += "." + d.digits.substr(1);
  int exponent = d.point - 1;
  std::string expDigits = std::to_string(std::abs(exponent));
  if (expDigits.size() < 2) expDigits.insert(0, "0");
  return out + expMark + (exponent < 0 ? "-" : "+") + expDigits;
}

template <typename T>
std::string nonFinite(T v) {
  if (std::isnan(v)) return " NaN";
  return v < 0 ? "-Inf" : " Inf";
}

// Rounds to `decimals` places after the point, halves away from zero.
Decimal roundToPlaces(Decimal d, int decimals) {
  int keep = d.point + decimals;
  int len = static_cast<int>(d.digits.size());
  if (keep >= len) return d;
  bool up = keep >= 0 && d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(std::max(keep, 0)));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++d.digits[static_cast<size_t>(i)];
    } else {
      d.digits.insert(0, "1");
      ++d.point;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d = Decimal{};
  return d;
}

// The i-th significant digit, counting from the first; "0" past the end of the digits.
char digitAt(const Decimal& d, int i) {
  return (i >= 0 && i < static_cast<int>(d.digits.size())) ? d.digits[static_cast<size_t>(i)] : '0';
}

// ----- Format masks

struct Field {
  enum Kind { Literal, Number, Text, FirstChar } kind = Literal;
  std::string literal;   // Literal
  int intPlaces = 0;     // Number: places before the point, the sign's place among them
  int decimals = 0;      // Number: places after the point
  bool hasPoint = false;  // Number
  int width = 0;         // Text
};

Field fieldOf(Field::Kind kind) {
  Field f;
  f.kind = kind;
  return f;
}

// A "." belongs to a number field only between "#" characters ("#.#"); elsewhere ("No.", "##.")
// it is text, so a mask's own full stops stay text.
Field numberField(std::string_view mask, size_t& i) {
  Field f = fieldOf(Field::Number);
  while (i < mask.size() && mask[i] == '#') ++f.intPlaces, ++i;
  if (i + 1 < mask.size() && mask[i] == '.' && mask[i + 1] == '#') {
    f.hasPoint = true;
    ++i;
    while (i < mask.size() && mask[i] == '#') ++f.decimals, ++i;
  }
  return f;
}

// "&", blanks, "&" is a text field as wide as the whole stretch; a lone "&" is text.
bool textField(std::string_view mask, size_t& i, Field& f) {
  size_t j = i + 1;
  while (j < mask.size() && mask[j] == ' ') ++j;
  if (j >= mask.size() || mask[j] != '&') return false;
  f = fieldOf(Field::Text);
  f.width = static_cast<int>(j - i + 1);
  i = j + 1;
  return true;
}

std::vector<Field> parseMask(std::string_view mask) {
  std::vector<Field> fields;
  auto literal = [&](char c) {
    if (fields.empty() || fields.back().kind != Field::Literal) fields.push_back(Field{});
    fields.back().literal += c;
  };
  size_t i = 0;
  while (i < mask.size()) {
    Field f;
    if (mask[i] == '#') {
      fields.push_back(numberField(mask, i));
    } else if (mask[i] == '!') {
      fields.push_back(fieldOf(Field::FirstChar));
      ++i;
    } else if (mask[i] == '&' && textField(mask, i, f)) {
      fields.push_back(f);
    } else {
      literal(mask[i++]);  // bytes of UTF-8 characters never equal the ASCII marks
    }
  }
  return fields;
}

// The text of a number in a field: a leading "0" only where the field has room for it.
std::string fillNumberField(const Field& f, double v) {
  int widthOfField = f.intPlaces + (f.hasPoint ? 1 + f.decimals : 0);
  if (!std::isfinite(v)) return "%" + trim(numTextD(v));
  Decimal d = roundToPlaces(shortestDigits(v), f.decimals);
  std::string whole;
  for (int i = 0; i < d.point; ++i) whole += digitAt(d, i);
  std::string text = d.negative && !d.digits.empty() ? "-" : "";  // no "-0.00"
  text += whole;
  if (f.hasPoint) {
    text += ".";
    for (int i = 0; i < f.decimals; ++i) text += digitAt(d, d.point + i);
  }
  if (whole.empty() && static_cast<int>(text.size()) < widthOfField) {
    text.insert(d.negative && !d.digits.empty() ? 1 : 0, "0");
  }
  int w = static_cast<int>(text.size());
  if (w > widthOfField) return "%" + text;
  return spaces(widthOfField - w) + text;
}

// A number as text where a text is wanted: its number text without blanks.
std::string asText(double v) {
  auto f = static_cast<float>(v);
  bool single = std::fabs(v) <= std::numeric_limits<float>::max() && static_cast<double>(f) == v;
  return trim(single ? numText(f) : numTextD(v));
}

std::string fill(const Field& f, const FormatValue& value) {
  const auto* number = std::get_if<double>(&value);
  const auto* text = std::get_if<std::string>(&value);
  switch (f.kind) {
    case Field::Number: return fillNumberField(f, number ? *number : val(*text));
    case Field::Text: return pad(number ? asText(*number) : *text, f.width);
    case Field::FirstChar: {
      std::string s = number ? asText(*number) : *text;
      if (s.empty()) return " ";
      std::string first = chars(s).front();
      return width(first) == 1 ? first : std::string();
    }
    case Field::Literal: break;
  }
  return f.literal;
}

// ----- Reading numbers

// "&H", "&O", "&B" followed by digits of that base.
bool readRadix(std::string_view s, size_t i, double& out) {
  if (i + 1 >= s.size() || s[i] != '&') return false;
  int base = 0;
  switch (s[i + 1]) {
    case 'H': case 'h': base = 16; break;
    case 'O': case 'o': base = 8; break;
    case 'B': case 'b': base = 2; break;
    default: return false;
  }
  out = 0;
  for (i += 2; i < s.size(); ++i) {
    int digit = -1;
    char c = s[i];
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (digit < 0 || digit >= base) break;
    out = out * base + digit;
  }
  return true;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal number at the start of `s`: digits, one point, and an exponent ("E" or "D", an
// optional sign and at least one digit) so that number texts read back to their values.
std::string decimalPrefix(std::string_view s) {
  std::string out;
  size_t i = 0;
  bool point = false;
  for (; i < s.size(); ++i) {
    if (isDigit(s[i])) out += s[i];
    else if (s[i] == '.' && !point) point = true, out += '.';
    else break;
  }
  if (out.empty() || out == ".") return {};
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    size_t j = i + 1;
    std::string ex = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex += s[j++];
    if (j < s.size() && isDigit(s[j])) {
      while (j < s.size() && isDigit(s[j])) ex += s[j++];
      out += ex;
    }
  }
  return out;
}

double parseDecimal(const std::string& text) {
  double v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: the exponent's sign tells which.
    size_t e = text.find('e');
    bool tiny = e != std::string::npos && text.find('-', e) != std::string::npos;
    return tiny ? 0.0 : std::numeric_limits<double>::infinity();
  }
  return v;
}

long clampToLong(double v) {
  if (std::isnan(v)) return 0;
  constexpr double kMax = 9.2e18;  // inside long's range, so a quotient never overflows either
  if (v >= kMax) return static_cast<long>(kMax);
  if (v <= -kMax) return -static_cast<long>(kMax);
  return static_cast<long>(v);
}

}  // namespace

std::string numText(float v) {
  if (!std::isfinite(v)) return nonFinite(v);
  return formatDecimal(roundedDigits(v, 6), 6, 'E');
}

std::string numTextD(double v) {
  if (!std::isfinite(v)) return nonFinite(v);
  return formatDecimal(roundedDigits(v, 15), 15, 'D');
}

std::string numStr(float v) { return trim(numText(v)); }

std::string drawText(float r) {
  if (!std::isfinite(r)) return nonFinite(r);
  return formatDecimal(roundedDigits(r, 6), 6, 'E', false);
}

double val(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  double v = 0;
  if (!readRadix(s, i, v)) v = parseDecimal(decimalPrefix(s.substr(i)));
  return negative && v != 0 ? -v : v;  // "-0" reads as 0, not as a negative zero
}

std::optional<double> typedValue(std::string_view typed) {
  const std::optional<TypedNumber> n = typedNumber(typed);
  if (!n) return std::nullopt;
  return val(n->text);
}

std::string formatUsing(std::string_view mask, const std::vector<FormatValue>& values) {
  std::vector<Field> fields = parseMask(mask);
  bool anyField = false;
  for (const Field& f : fields) anyField = anyField || f.kind != Field::Literal;
  std::string out;
  size_t next = 0;
  do {
    for (const Field& f : fields) {
      if (f.kind == Field::Literal) {
        out += f.literal;
        continue;
      }
      if (next == values.size()) return out;  // the text up to the first field left without a value
      out += fill(f, values[next++]);
    }
  } while (anyField && next < values.size());
  return out;
}

int16_t toInt16(double v) {
  if (std::isnan(v)) return 0;
  double whole = std::floor(v);
  double frac = v - whole;
  if (frac > 0.5 || (frac == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  if (whole > INT16_MAX) return INT16_MAX;
  if (whole < INT16_MIN) return INT16_MIN;
  return static_cast<int16_t>(whole);
}

long roundCount(double v) { return clampToLong(std::round(v)); }

long idiv(double a, double b) {
  long d = roundCount(b);
  if (d == 0) fail(err::kDivisionByZero, "idiv");
  return roundCount(a) / d;
}

long imod(double a, double b) {
  long d = roundCount(b);
  if (d == 0) fail(err::kDivisionByZero, "imod");
  return roundCount(a) % d;
}

std::optional<long> quotientOf(double a, double b) {
  if (roundCount(b) == 0) return std::nullopt;
  return idiv(a, b);
}

std::optional<long> remainderOf(double a, double b) {
  if (roundCount(b) == 0) return std::nullopt;
  return imod(a, b);
}

double intFloor(double v) { return std::floor(v); }

}  // namespace sora::rt
