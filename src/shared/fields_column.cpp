// IN0G, IN0GZ and IN0GM: digits right-aligned against a fixed column, as a column calculation is
// written, entered from the highest place ("押上") or from the ones ("下位").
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

using ColumnKind = FieldPlace::Look;

class ColumnField {
public:
  ColumnField(ColumnKind kind, int x, int y, int capacity, const std::string& unit,
              const std::string& mode)
      : kind_(kind), x_(x), y_(y), capacity_(capacity), unit_(unit), mode_(mode) {}

  void run() {
    pf().setInputMethod(false);
    if (mode_ == "下位") {
      pf().screen().locate(20, 0);
      pf().screen().print("下の位から");
      pf().screen().newline();
    }
    startEmpty();
    for (;;) {
      const std::string key = fk::pollKey(kind_ != ColumnKind::FullWidth);
      if (kind_ == ColumnKind::FullWidth)
        fk::removeUnderline(16 * x_, 33 * y_ + 30, 31, 1);
      if (handle(key)) return;
    }
  }

  // The digits of `text` standing as the field leaves an answer, its last digit in the column, and
  // the unit text after them, all in the colour in force, if it could have taken them; otherwise
  // the field's cells and the unit text erased (a try wrote the unit in its own colour).
  bool show(const std::string& text) {
    eraseDigits();
    eraseUnit();
    const int n = int(text.size());
    if (n == 0 || n > capacity_) return false;
    for (const char c : text)
      if (!isDigit(std::string(1, c))) return false;
    pf().screen().locate(x_ - (fullWidth() ? 2 : 1) * (n - 1), y_);
    pf().screen().print(shown(text));
    printUnit();
    return true;
  }

private:
  bool fullWidth() const { return kind_ == ColumnKind::FullWidth; }
  int n() const { return int(digits_.size()); }
  bool lowestFirst() const { return mode_ == "下位"; }
  bool highestFirst() const { return mode_ == "押上" || mode_.empty(); }

  bool isDigit(const std::string& key) const {
    if (fk::isDoubleByte(key)) return false;
    const int c = fk::code(key);
    return (c >= '0' && c <= '9') || (fullWidth() && c == '.');
  }

  std::string shown(const std::string& text) const {
    return fullWidth() ? rt::toFullWidth(text) : text;
  }

  void clearCells(double cells, double color) {
    if (kind_ == ColumnKind::GridCell)
      BOX0M(cells, color);
    else
      BOX0(cells, color);
  }

  // True when the field is done. A key the field does not take (a letter, an arrow, a blank, "*")
  // deletes as Backspace does, and a key that finds the field full wipes it: Enter on the field
  // left empty draws it anew and waits on, for nothing was tried in it.
  bool handle(const std::string& key) {
    const int c = fk::code(key);
    if (c == fk::kEsc) {
      vars().ANSWER = rt::kEsc;
      return true;
    }
    if (c == fk::kEnter) {
      if (digits_.empty()) {
        startEmpty();
        return false;
      }
      confirm();
      return true;
    }
    if (n() >= capacity_)
      startEmpty();  // the key that found the field full is lost
    else if (isDigit(key))
      enter(key);
    else if (!digits_.empty())
      removeLastTyped();
    return false;
  }

  void startEmpty() {
    auto& s = pf().screen();
    digits_.clear();
    if (fullWidth()) {
      const int first = x_ - 2 * (capacity_ - 1);
      s.locate(first, y_);
      s.print(rt::spaces(2 * (capacity_ - 1)) + "＿");
      s.newline();
      s.boxBy(16 * first, 33 * y_, 32 * capacity_, 30, 0, platform::kSameAsEdge);
    } else {
      eraseDigits();
      s.print(rt::spaces(capacity_ - 1) + "_");
      s.newline();
    }
  }

  void eraseDigits() {
    if (fullWidth()) {
      const int first = x_ - 2 * (capacity_ - 1);
      pf().screen().boxBy(16 * first, 33 * y_, 32 * capacity_, 30, 0, platform::kSameAsEdge);
    } else {
      pf().screen().locate(x_ - capacity_ + 1, y_);
      clearCells(capacity_, 0);
    }
  }

  void enter(const std::string& digit) {
    if (!highestFirst() && !lowestFirst()) return;  // an unknown mode takes no digit
    auto& s = pf().screen();
    const int cellsPerDigit = fullWidth() ? 2 : 1;
    s.locate(x_ - cellsPerDigit * n(), y_);
    clearCells(cellsPerDigit * (n() + 1), 0);
    digits_ = highestFirst() ? digits_ + digit : digit + digits_;
    s.print(shown(digits_));
  }

  // The digit typed last goes: the rightmost when entering from the highest place, the leftmost when
  // entering from the ones. The rest stands right-aligned again; the last digit gone, the field is
  // drawn empty with its cursor, as a line field shows its cursor again, so that the pupil sees
  // where to type before he presses Enter.
  void removeLastTyped() {
    auto& s = pf().screen();
    const int held = n();
    if (held == 1) {
      startEmpty();
      return;
    }
    if (lowestFirst())
      digits_.erase(0, 1);
    else
      digits_.pop_back();
    if (fullWidth()) {
      s.locate(x_ - 2 * held + 2, y_);
      BOX0(2 * held, 0);
      s.print("　" + shown(digits_));
      return;
    }
    s.locate(x_ - held + 1, y_);
    // The freed cell, then the cells whose digits move: old glyphs would show through new ones.
    clearCells(1, kind_ == ColumnKind::GridCell ? 2 : 0);
    if (held > 1) {
      s.locate(x_ - held + 2, y_);
      clearCells(held - 1, 0);
      s.locate(x_ - held + 1, y_);
    }
    s.print(" " + digits_);
  }

  void confirm() {
    vars().ANSWER = digits_;
    printUnit();
  }

  int unitColumn() const { return fullWidth() ? x_ + 2 : x_ + 1; }
  void printUnit() {
    pf().screen().locate(unitColumn(), y_);
    pf().screen().print(unit_);
  }
  // The unit text's cells, and no more: the erase box of a cell reaches into the row below.
  void eraseUnit() {
    if (unit_.empty()) return;
    pf().screen().boxBy(16 * unitColumn(), 33 * y_, 16 * rt::width(unit_), 32, 0, platform::kSameAsEdge);
  }

  ColumnKind kind_;
  int x_, y_, capacity_;
  std::string unit_, mode_;
  std::string digits_;  // half-width, highest place first
};

int cell(double v) { return int(rt::roundCount(v)); }

void runColumn(ColumnKind kind, double X, double Y, double L, const std::string& U,
               const std::string& M) {
  ColumnField(kind, cell(X), cell(Y), cell(L), U, M).run();
}

}  // namespace

void IN0G(double X, double Y, double L, const std::string& U, const std::string& M) {
  runColumn(ColumnKind::Plain, X, Y, L, U, M);
}

void IN0GZ(double X, double Y, double L, const std::string& U, const std::string& M) {
  runColumn(ColumnKind::FullWidth, X, Y, L, U, M);
}

void IN0GM(double X, double Y, double L, const std::string& U, const std::string& M) {
  runColumn(ColumnKind::GridCell, X, Y, L, U, M);
}

namespace fieldkeys {
bool showInColumn(const FieldPlace& place, const std::string& text) {
  return ColumnField(place.look, place.col, place.row, place.length, place.unit, "").show(text);
}
}  // namespace fieldkeys

}  // namespace sora::shared
