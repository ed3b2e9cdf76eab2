/*
 * Exact decimal arithmetic on digit text, with no binary rounding: a value is a sign, a string of
 * digits and a count of places after the point. Small helpers do schoolbook arithmetic on unsigned
 * digit strings; the operators and roundings bring their operands to a shared scale, call those
 * helpers and hand the raw result to DecimalDigits::make, which puts it into the one normal form.
 * The comparison and the text output lean on that form. Texts come in by two routes, a strict one
 * for typed input and a lenient one that reads a leading number.
 */
#include "runtime/exact_decimal.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <vector>

#include "runtime/number.h"

namespace sora::rt {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whole magnitudes as digit text, the highest place first and no leading zeros ("" is 0).

std::string withoutLeadingZeros(std::string s) {
  // For all zeros or an empty text the search gives npos, which min turns into the whole length,
  // so "000" becomes "".
  s.erase(0, std::min(s.find_first_not_of('0'), s.size()));
  return s;
}

int compareMagnitudes(const std::string& a, const std::string& b) {
  // More digits means a larger number only because neither side has leading zeros; a padded "007"
  // would wrongly beat "12". At equal length the text order is the numeric order.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int c = a.compare(b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

std::string addMagnitudes(const std::string& a, const std::string& b) {
  std::string sum;
  int carry = 0;
  // The loop runs on while a carry is left, so 95 + 7 gets its third digit: 2, 0, 1 from the
  // lowest place, turned round to 102.
  for (size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
    int d = carry;
    if (i < a.size()) d += a[a.size() - 1 - i] - '0';
    if (i < b.size()) d += b[b.size() - 1 - i] - '0';
    sum += char('0' + d % 10);
    carry = d / 10;
  }
  std::reverse(sum.begin(), sum.end());
  return withoutLeadingZeros(sum);
}

// a - b for a not below b.
std::string subtractMagnitudes(const std::string& a, const std::string& b) {
  std::string difference;
  int borrow = 0;
  // Only the places of a are walked and a last borrow is dropped, so callers compare first and
  // pass the larger magnitude as a.
  for (size_t i = 0; i < a.size(); ++i) {
    int d = a[a.size() - 1 - i] - '0' - borrow;
    if (i < b.size()) d -= b[b.size() - 1 - i] - '0';
    borrow = d < 0;
    difference += char('0' + d + 10 * borrow);
  }
  std::reverse(difference.begin(), difference.end());
  return withoutLeadingZeros(difference);
}

std::string multiplyMagnitudes(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return {};
  // Products are summed per place and carried afterwards: 12 x 34 gives 8, 10, 3, 0 from the
  // lowest place, which carries to 8, 0, 4, 0 and reads 408.
  std::vector<int> places(a.size() + b.size(), 0);  // lowest place first
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = 0; j < b.size(); ++j)
      places[i + j] += (a[a.size() - 1 - i] - '0') * (b[b.size() - 1 - j] - '0');
  std::string product;
  int carry = 0;
  for (const int p : places) {
    const int d = p + carry;
    product += char('0' + d % 10);
    carry = d / 10;
  }
  for (; carry > 0; carry /= 10) product += char('0' + carry % 10);
  std::reverse(product.begin(), product.end());
  return withoutLeadingZeros(product);
}

struct QuotientAndRemainder {
  std::string quotient;
  std::string remainder;
};

// Long division of a by b (b not 0), one quotient digit per digit of a.
QuotientAndRemainder divideMagnitudes(const std::string& a, const std::string& b) {
  QuotientAndRemainder r;
  for (const char digit : a) {
    // Brings down the next digit. Stripping zeros keeps the remainder fit for compareMagnitudes,
    // also when it was "" and the digit is 0.
    r.remainder = withoutLeadingZeros(r.remainder + digit);
    char q = '0';
    // The remainder was below b before the digit came down, so it is now below ten times b and q
    // stops at '9' or earlier. With b as "" this would never end; dividedBy turns a zero divisor
    // away first. 75 / 4 gives 1, then 35 / 4 gives 8, remainder 3.
    while (compareMagnitudes(r.remainder, b) >= 0) {
      r.remainder = subtractMagnitudes(r.remainder, b);
      ++q;
    }
    r.quotient += q;
  }
  r.quotient = withoutLeadingZeros(r.quotient);
  return r;
}

// A negative count gives "", so callers may pass a difference without checking its sign.
std::string zeros(int n) { return std::string(size_t(std::max(n, 0)), '0'); }

// The number a text begins with, as the platform reads one: blanks and tabs, a sign, digits and a
// point with digits; it stops at the first other character.
TypedNumber leadingNumber(std::string_view s) {
  TypedNumber n;
  size_t at = 0;
  while (at < s.size() && (s[at] == ' ' || s[at] == '\t')) ++at;
  if (at < s.size() && (s[at] == '-' || s[at] == '+')) n.negative = s[at++] == '-';
  // Also moves `at` to the first character after the digits, where the check for a point goes on.
  const auto digitsFrom = [&](size_t from) {
    size_t end = from;
    while (end < s.size() && isDigit(s[end])) ++end;
    at = end;
    return s.substr(from, end - from);
  };
  n.whole = digitsFrom(at);
  // Digits may be missing on either side of the point, and a text with none at all yields empty
  // parts, which fromParts makes 0.
  if (at < s.size() && s[at] == '.') n.fraction = digitsFrom(at + 1);
  return n;
}

}  // namespace

std::optional<TypedNumber> typedNumber(std::string_view typed) {
  const size_t first = typed.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  TypedNumber n;
  // Only blanks at the ends are dropped; a tab, or a blank between sign and digits, fails the
  // digit check below.
  n.text = typed.substr(first, typed.find_last_not_of(' ') - first + 1);
  std::string_view digits = n.text;
  if (digits[0] == '+' || digits[0] == '-') {
    n.negative = digits[0] == '-';
    digits.remove_prefix(1);
  }
  const size_t point = digits.find('.');
  n.whole = digits.substr(0, point);
  if (point != std::string_view::npos) n.fraction = digits.substr(point + 1);
  const auto allDigits = [](std::string_view s) { return std::all_of(s.begin(), s.end(), isDigit); };
  // A second point ends up in the fraction and is refused here, as "1.2.3" is.
  if (!allDigits(n.whole) || !allDigits(n.fraction)) return std::nullopt;
  // "5." and ".5" pass, while a lone sign or point does not.
  if (n.whole.empty() && n.fraction.empty()) return std::nullopt;
  return n;
}

// Builds values in their one form.
struct DecimalDigits {
  // The form kept: no leading zeros, a scale not below 0, no trailing zeros after the point, and a
  // zero without sign. So "007500" at scale 3 becomes "75" at scale 1, that is 7.5.
  static ExactDecimal make(bool negative, std::string magnitude, int scale) {
    ExactDecimal d;
    magnitude = withoutLeadingZeros(std::move(magnitude));
    // A negative scale counts zeros before the point: "12" at -2 becomes "1200" at 0. A zero gets
    // none, to stay "".
    if (scale < 0) {
      if (!magnitude.empty()) magnitude += zeros(-scale);
      scale = 0;
    }
    // Stops at scale 0, since zeros before the point carry value.
    while (scale > 0 && !magnitude.empty() && magnitude.back() == '0') {
      magnitude.pop_back();
      --scale;
    }
    if (magnitude.empty()) return d;
    d.negative_ = negative;
    d.digits_ = std::move(magnitude);
    d.scale_ = scale;
    return d;
  }

  static ExactDecimal fromParts(const TypedNumber& n) {
    return make(n.negative, std::string(n.whole) + std::string(n.fraction), int(n.fraction.size()));
  }

  // The magnitude of d with `scale` places (not below d's own).
  static std::string scaledTo(const ExactDecimal& d, int scale) {
    // Zero stays "" here, because "00" would count as longer than "5" in compareMagnitudes.
    return d.digits_.empty() ? std::string() : d.digits_ + zeros(scale - d.scale_);
  }

  static ExactDecimal sum(const ExactDecimal& a, const ExactDecimal& b, bool subtractB) {
    const int scale = std::max(a.scale_, b.scale_);
    const std::string x = scaledTo(a, scale), y = scaledTo(b, scale);
    // Subtracting is adding b with its sign turned. For 1.5 - 2.25 the magnitudes are 150 and 225
    // with unlike signs, so the last line takes 225 - 150 and b's turned sign: -0.75.
    const bool bNegative = b.negative_ != subtractB;
    if (a.negative_ == bNegative) return make(a.negative_, addMagnitudes(x, y), scale);
    if (compareMagnitudes(x, y) >= 0) return make(a.negative_, subtractMagnitudes(x, y), scale);
    return make(bNegative, subtractMagnitudes(y, x), scale);
  }

  // d cut at `places` places: what is kept, in units of 10^-places, whether anything but zeros was
  // cut off, and whether that was half a unit of the last kept place or more.
  struct Cut {
    std::string kept;
    bool anyCut = false;
    bool halfOrMore = false;
  };
  static Cut cut(const ExactDecimal& d, int places) {
    Cut c;
    const int drop = d.scale_ - places;  // digits to drop from the low end, at least one
    const size_t keep = d.digits_.size() > size_t(drop) ? d.digits_.size() - size_t(drop) : 0;
    c.kept = d.digits_.substr(0, keep);
    const std::string dropped = d.digits_.substr(keep);
    c.anyCut = dropped.find_first_not_of('0') != std::string::npos;
    // Fewer digits than places to drop means zeros stand before them, so the cut part is below
    // half: 0.06 cut at 0 places drops two places but holds one digit. The size test also comes
    // before dropped[0] is read, for a zero cut at negative places.
    c.halfOrMore = size_t(drop) == dropped.size() && dropped[0] >= '5';
    return c;
  }

  enum class Toward { Zero, NearestHalfAway, Below };

  static ExactDecimal at(const ExactDecimal& d, int places, Toward rule) {
    // Nothing is cut and no zeros are added: 1.5 at three places stays 1.5.
    if (d.scale_ <= places) return d;
    const Cut c = cut(d, places);
    bool up = false;  // one more unit of the last kept place, away from zero
    switch (rule) {
      case Toward::Zero: break;
      case Toward::NearestHalfAway: up = c.halfOrMore; break;
      // Going down means away from zero for negatives: -1.21 at one place keeps 12, goes up to 13
      // and gives -1.3. Without the anyCut test, -1200 at -2 places would slip to -1300.
      case Toward::Below: up = d.negative_ && c.anyCut; break;
    }
    return make(d.negative_, up ? addMagnitudes(c.kept, "1") : c.kept, places);
  }
};

ExactDecimal::ExactDecimal(long long units, int places) {
  const bool negative = units < 0;
  // The size of LLONG_MIN does not fit a long long: take its digits from the text.
  std::string magnitude = std::to_string(units);
  if (negative) magnitude.erase(0, 1);
  *this = DecimalDigits::make(negative, magnitude, places);
}

std::string ExactDecimal::text() const {
  if (digits_.empty()) return "0";
  std::string s = negative_ ? "-" : "";
  if (scale_ == 0) return s + digits_;
  // Pads so that at least one digit stands before the point: "5" at scale 3 becomes "0005" and
  // reads 0.005.
  const std::string padded = zeros(scale_ + 1 - int(digits_.size())) + digits_;
  const size_t point = padded.size() - size_t(scale_);
  return s + padded.substr(0, point) + "." + padded.substr(point);
}

double ExactDecimal::toDouble() const { return val(text()); }

std::optional<long long> ExactDecimal::wholeValue() const {
  // Trailing zeros after the point are gone already, so any scale left means a real fraction.
  if (scale_ != 0) return std::nullopt;
  const std::string t = text();
  long long v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  // A number beyond the range of long long gives none.
  if (r.ec != std::errc()) return std::nullopt;
  return v;
}

ExactDecimal ExactDecimal::roundedTo(int places) const {
  return DecimalDigits::at(*this, places, DecimalDigits::Toward::NearestHalfAway);
}

ExactDecimal ExactDecimal::cutTo(int places) const {
  return DecimalDigits::at(*this, places, DecimalDigits::Toward::Zero);
}

ExactDecimal ExactDecimal::flooredTo(int places) const {
  return DecimalDigits::at(*this, places, DecimalDigits::Toward::Below);
}

std::optional<ExactDecimal> ExactDecimal::dividedBy(const ExactDecimal& divisor) const {
  if (divisor.digits_.empty()) return std::nullopt;
  // (a x 10^-sa) / (b x 10^-sb) = q x 10^-kQuotientPlaces with q = a x 10^(k - sa + sb) / b.
  const int shift = kQuotientPlaces - scale_ + divisor.scale_;
  // One of the two paddings is empty: a negative shift lengthens the divisor, which keeps the
  // ratio without cutting digits of a.
  const std::string a = digits_ + zeros(shift);
  const std::string b = divisor.digits_ + zeros(-shift);
  const QuotientAndRemainder r = divideMagnitudes(a, b);
  // Gives none rather than a rounded quotient when the result does not end within kQuotientPlaces,
  // as 1 / 3 does not.
  if (!r.remainder.empty()) return std::nullopt;
  return DecimalDigits::make(negative_ != divisor.negative_, r.quotient, kQuotientPlaces);
}

ExactDecimal ExactDecimal::operator-() const {
  ExactDecimal d = *this;
  // Zero must not take a sign, or it would differ from the zero that make builds.
  if (!d.digits_.empty()) d.negative_ = !d.negative_;
  return d;
}

ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b) {
  return DecimalDigits::sum(a, b, false);
}

ExactDecimal operator-(const ExactDecimal& a, const ExactDecimal& b) {
  return DecimalDigits::sum(a, b, true);
}

ExactDecimal operator*(const ExactDecimal& a, const ExactDecimal& b) {
  // Places add up: 0.5 x 0.4 is 20 at scale 2, which make trims to 0.2.
  return DecimalDigits::make(a.negative_ != b.negative_, multiplyMagnitudes(a.digits_, b.digits_),
                             a.scale_ + b.scale_);
}

std::strong_ordering operator<=>(const ExactDecimal& a, const ExactDecimal& b) {
  if (a.sign() != b.sign()) return a.sign() <=> b.sign();
  const int scale = std::max(a.scale_, b.scale_);
  const int c = compareMagnitudes(DecimalDigits::scaledTo(a, scale), DecimalDigits::scaledTo(b, scale));
  // Among negatives the larger magnitude is the smaller number: -1.5 against -1.25 compares 150
  // with 125 and turns the result.
  return (a.negative_ ? -c : c) <=> 0;
}

std::optional<ExactDecimal> typedDecimal(std::string_view typed) {
  const std::optional<TypedNumber> n = typedNumber(typed);
  if (!n) return std::nullopt;
  return DecimalDigits::fromParts(*n);
}

// Never refuses: "12a" gives 12 and "abc" gives 0, where typedDecimal gives none for both.
ExactDecimal decimalOf(std::string_view text) { return DecimalDigits::fromParts(leadingNumber(text)); }

int compareNumberTexts(std::string_view a, std::string_view b) {
  // Compares values, not spellings: "1.50" equals "1.5", and a text without a number equals "0".
  const std::strong_ordering order = decimalOf(a) <=> decimalOf(b);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace sora::rt
