// IN0 and IN0Z: a number or a short expression typed on one line and confirmed with Enter.
#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/field_keys.h"
#include "shared/fields.h"
#include "shared/frames.h"
#include "shared/vars.h"

namespace sora::shared {

using platform::pf;
namespace fk = fieldkeys;

namespace {

int cell(double v) { return int(rt::roundCount(v)); }

// `cells` cells from one pixel left of the drawing position, as BOX0 clears them, but within the
// field's row: a line that runs along the row below (a table's) stays whole.
void clearAtPosition(int cells) {
  auto& s = pf().screen();
  const QPoint at = s.pos();
  s.boxBy(at.x() - 1, at.y(), 16 * cells, 32, 0, platform::kSameAsEdge);
  s.setPos(at.x(), at.y());
}

constexpr int kFirstAccepted = 42;  // "*"
constexpr int kLastAccepted = 58;   // ":"

bool accepted(const std::string& key) {
  const int c = fk::code(key);
  return !fk::isDoubleByte(key) && c >= kFirstAccepted && c <= kLastAccepted;
}

// How IN0 stores an accepted key.
std::string halfWidthEntry(const std::string& key) {
  if (key == "*") return "x";
  if (key == "/") return "÷";
  if (key == ",") return "=";
  return key;
}

// How IN0Z stores and echoes an accepted key.
std::string fullWidthEntry(const std::string& key) {
  if (key == ",") return "，";
  return fk::fullWidth(key);
}

// The differences between the half-width and the full-width line.
struct LineGeometry {
  bool fullWidth;
  int capacityBytes;
};

class LineField {
public:
  LineField(int x, int y, int capacity, const std::string& unit, bool fullWidth)
      : x_(x), y_(y), unit_(unit), style_{fullWidth, fullWidth ? 2 * capacity : capacity},
        capacity_(capacity) {}

  void run() {
    pf().setInputMethod(false);
    startEmpty();
    for (;;) {
      const std::string key = fk::pollKey(!style_.fullWidth);
      if (!style_.fullWidth && fk::isDoubleByte(key)) continue;  // IN0 never looks at them
      if (fk::code(key) == fk::kEsc) {
        vars().ANSWER = rt::kEsc;
        return;
      }
      removeUnderline();
      if (handle(key)) return;
    }
  }

  // The field as it stands after handing `text` over (as the answer holds it), if it could have
  // taken it; otherwise erased. The unit text of a full-width line may stand past its cells.
  bool show(const std::string& text) {
    auto& s = pf().screen();
    eraseField();
    if (style_.fullWidth) {
      s.locate(x_ + 2 * capacity_, y_);
      clearAtPosition(rt::width(unit_));
    }
    const std::string typed = writtenOut(text);
    const std::vector<std::string> chars = rt::chars(typed);
    if (chars.empty() || !takesAll(typed, chars)) return false;
    std::string shown;
    for (const std::string& c : chars) shown += style_.fullWidth ? fullWidthEntry(c) : c;
    s.locate(x_, y_);
    s.print(shown);
    if (!style_.fullWidth) clearAtPosition(rt::width(unit_));
    s.print(unit_);
    return true;
  }

private:
  std::string& answer() { return vars().ANSWER; }

  // True when the field is done. A key the field does not take (a letter, an arrow, a blank)
  // deletes as Backspace does, and a key that finds the field full wipes it: Enter on the field
  // left empty draws it anew and waits on, for nothing was tried in it.
  bool handle(const std::string& key) {
    const int n = rt::width(answer());
    if (fk::code(key) == fk::kEnter) {
      if (n == 0) {
        startEmpty();
        return false;
      }
      confirm();
      return true;
    }
    if (n >= style_.capacityBytes)
      startEmpty();  // the key that found the field full is lost
    else if (!accepted(key))
      deleteLast();
    else
      append(key);
    return false;
  }

  void startEmpty() {
    auto& s = pf().screen();
    answer().clear();
    eraseField();
    s.locate(x_, y_);
    if (style_.fullWidth) {
      s.print("＿");
      s.newline();
    } else {
      s.print("_");
    }
  }

  // The field's cells and no more (see clearAtPosition).
  void eraseField() {
    if (style_.fullWidth)
      pf().screen().boxBy(16 * x_, 33 * y_, 2 * capacity_ * 16, 32, 0, platform::kSameAsEdge);
    else
      pf().screen().boxBy(16 * x_, 33 * y_, (capacity_ + rt::width(unit_)) * 16, 32, 0, platform::kSameAsEdge);
  }

  void removeUnderline() {
    if (style_.fullWidth)
      fk::removeUnderline(16 * x_, 33 * y_ + 29, 32, 2);
    else
      fk::removeUnderline(16 * x_ - 1, 33 * y_ + 29, 16, 2);
  }

  void writeAnswer() {
    pf().screen().locate(x_, y_);
    pf().screen().print(answer());
  }

  void confirm() {
    auto& s = pf().screen();
    if (style_.fullWidth) {
      const int echoCells = rt::width(answer());
      answer() = rt::toHalfWidth(answer());
      s.locate(x_ + echoCells, y_);
    } else {
      writeAnswer();
      clearAtPosition(rt::width(unit_));
    }
    s.print(unit_);
  }

  // A number in the exponent form of its number text ("1E+06", "4.2E+07", as the give-up writes it)
  // written out in its digits, as the pupil types it (no key types the "E"); any other text as it is.
  static std::string writtenOut(const std::string& text) {
    if (text.find('E') == std::string::npos || rt::trim(rt::numText(float(rt::val(text)))) != text) return text;
    return rt::trim(rt::numTextD(rt::val(text)));
  }

  // Characters as the answer holds them: "x", "÷" and "=" for the half-width line's "*", "/" and
  // ","; the full-width line's answer is given back in half width, "×" and "÷" kept.
  bool takesAll(const std::string& text, const std::vector<std::string>& chars) const {
    if ((style_.fullWidth ? int(chars.size()) : rt::width(text)) > capacity_) return false;
    for (const std::string& c : chars) {
      const bool stored = style_.fullWidth ? c == "×" || c == "÷" : c == "x" || c == "÷" || c == "=";
      const bool replaced = !style_.fullWidth && (c == "*" || c == "/" || c == ",");
      if (!stored && (replaced || !accepted(c))) return false;
    }
    return true;
  }

  void deleteLast() {
    const std::vector<std::string> chars = rt::chars(answer());
    int removedCells = style_.fullWidth ? 2 : 1;
    if (!chars.empty()) {
      removedCells = style_.fullWidth ? 2 : rt::width(chars.back());
      answer().resize(answer().size() - chars.back().size());
    }
    writeAnswer();
    PT0();
    clearAtPosition(removedCells);
    if (answer().empty()) startEmpty();
  }

  void append(const std::string& key) {
    if (style_.fullWidth) {
      const int n = rt::width(answer());
      answer() += fullWidthEntry(key);
      pf().screen().boxBy(16 * x_, 33 * y_, (n + 1) * 16, 32, 0, platform::kSameAsEdge);
    } else {
      answer() += halfWidthEntry(key);
    }
    writeAnswer();
  }

  int x_, y_;
  std::string unit_;
  LineGeometry style_;
  int capacity_;
};

}  // namespace

void IN0(double X, double Y, double L, const std::string& U) {
  LineField(cell(X), cell(Y), cell(L), U, false).run();
}

void IN0Z(double X, double Y, double L, const std::string& U) {
  LineField(cell(X), cell(Y), cell(L), U, true).run();
}

namespace fieldkeys {
bool showInLine(const FieldPlace& place, const std::string& text) {
  return LineField(place.col, place.row, place.length, place.unit, place.look == FieldPlace::Look::FullWidth)
      .show(text);
}
}  // namespace fieldkeys

}  // namespace sora::shared
