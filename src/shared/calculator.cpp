// IN0C: an answer field in the form of a small pocket calculator. It works strictly left to right in
// double precision, shows its value with two decimals, and the value shown on Enter is the answer.
#include <algorithm>
#include <optional>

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

constexpr int kRightArrow = 28;
constexpr size_t kEntryLimit = 9;
constexpr int kTapeShown = 10;  // bytes of the operator tape shown
constexpr int kStartCells = 12;  // cells of the box a start draws under the tape, and of the display
constexpr const char* kDisplayMask = "#########.##";

// Where the box under the tape stands and the most cells it has covered there. It grows two cells
// an operator, past what a start covers, so a start at the same place (a reset, or the next
// calculator) erases the cells beyond its own.
struct TapeBox {
  int col = 0, row = -1, cells = 0;
};
TapeBox g_tapeBox;

bool isOperator(int c) {
  return c == '/' || c == '*' || c == '-' || c == '+' || c == '=' || c == kRightArrow;
}

std::string symbolOf(int c) {
  switch (c) {
    case '+': return "＋";
    case '-': return "－";
    case '*': return "×";
    case '/': return "÷";
    case '=':
    case kRightArrow: return "＝";
    default: return "";
  }
}

class Calculator {
public:
  Calculator(int x, int y) : x_(x), y_(y) {}

  void run() {
    pf().setInputMethod(false);
    restart();
    for (;;) {
      const std::string key = pf().waitKey();
      const int c = fk::code(key);
      if (c == fk::kEsc) {
        vars().ANSWER = rt::kEsc;
        return;
      }
      if (isOperator(c)) {
        applyOperator(c);
        showDisplay();
        previousKey_ = c;
      } else if (c == fk::kEnter) {
        if (finish()) return;
      } else if (fk::isDoubleByte(key) || c < 42 || c > 57) {
        restart();
      } else {
        enter(key);
      }
    }
  }

private:
  void restart() {
    auto& s = pf().screen();
    s.color(8, 1);
    s.locate(x_, y_ - 1);
    s.print(" [ 電  卓 ] ");
    entry_.clear();
    entryValue_ = accumulator_ = display_ = 0;
    pending_ = 0;
    pendingSymbol_.clear();
    tape_.clear();
    previousKey_ = 0;
    legendDrawn_ = false;
    eraseLongerTape();
    s.locate(x_, y_ + 1);
    PT0();
    BOX0(kStartCells, 2);
    showDisplay();
  }

  void eraseLongerTape() {
    const TapeBox last = g_tapeBox;
    g_tapeBox = {x_, y_ + 1, kStartCells};
    if (last.col != x_ || last.row != y_ + 1 || last.cells <= kStartCells) return;
    pf().screen().locate(x_ + kStartCells, y_ + 1);
    BOX0(last.cells - kStartCells, 0);
  }

  void enter(const std::string& key) {
    if (entry_.size() >= kEntryLimit) return;
    entry_ += key;
    entryValue_ = rt::val(entry_);
    display_ = entryValue_;
    showDisplay();
    previousKey_ = fk::code(key);
  }

  // The pending operator acts on the running result and the entry, then the new key becomes the
  // pending one. An operator right after another only replaces it.
  void applyOperator(int key) {
    if (pending_ == 0) {
      accumulator_ = entryValue_;
    } else if (previousKey_ >= '0') {
      calculate();
    }
    entry_.clear();
    pending_ = key;
    pendingSymbol_ = symbolOf(key);
    if (!legendDrawn_) drawLegend();
  }

  void calculate() {
    const double operand = entryValue_;
    tape_ += pendingSymbol_;
    switch (pending_) {
      case '+': display_ = accumulator_ + operand; break;
      case '-': display_ = accumulator_ - operand; break;
      case '*': display_ = accumulator_ * operand; break;
      case '/':
        if (operand == 0) {
          refuseDivision();
          return;
        }
        display_ = accumulator_ / operand;
        break;
      default: break;  // "=" only shows the running result
    }
    accumulator_ = display_;
  }

  void refuseDivision() {
    auto& s = pf().screen();
    s.color(2);
    s.locate(28, 0);
    s.print("できません");
  }

  // True when the answer is taken.
  bool finish() {
    if (display_ == 0) return false;
    if (pending_ != 0) applyOperator(fk::kEnter);
    pending_ = 0;
    pendingSymbol_.clear();
    showDisplay();
    vars().ANSWER = rt::numTextD(display_);
    return true;
  }

  void showDisplay() {
    auto& s = pf().screen();
    s.color(9);
    s.locate(x_, y_);
    s.printUsing(kDisplayMask, {display_});
    s.color(7, 13);
    s.locate(x_, y_ + 1);
    const int boxCells = rt::width(tape_) + rt::width(pendingSymbol_);
    BOX0(boxCells, 2);
    g_tapeBox.cells = std::max(g_tapeBox.cells, boxCells);
    s.print(rt::left(tape_, kTapeShown));
    s.color(4);
    s.print(pendingSymbol_);
    s.color(7, 15);
  }

  // The key legend, with frames round "*", "/" and the right-arrow key, which acts as "=".
  void drawLegend() {
    auto& s = pf().screen();
    s.locate(x_, y_ - 1);
    BOX0(12, 0);
    s.color(7, 1);
    s.print("×* ÷/ =  ");
    const int left = 16 * x_;
    const int top = 33 * y_;
    const QPoint tip(left + 176, top - 18);
    s.line(left + 160, top - 18, tip.x(), tip.y(), 14);
    s.line(tip.x(), tip.y(), tip.x() - 6, tip.y() - 6, 14);
    s.line(tip.x() - 6, tip.y() - 6, tip.x(), tip.y(), 14);
    s.line(tip.x(), tip.y(), tip.x() - 7, tip.y() + 7, 14);
    for (int k = 0; k < 3; ++k) s.boxBy(left + 28 + 64 * k, top - 32, 24, 28, 14);
    legendDrawn_ = true;
  }

  int x_, y_;
  std::string entry_;
  double entryValue_ = 0, accumulator_ = 0, display_ = 0;
  int pending_ = 0;  // key of the pending operator, 0 for none
  std::string pendingSymbol_;
  std::string tape_;
  int previousKey_ = 0;
  bool legendDrawn_ = false;
};

}  // namespace

void forgetCalculatorTape() { g_tapeBox = TapeBox{}; }

bool showOnCalculator(int col, int row, const std::string& text) {
  auto& s = pf().screen();
  s.locate(col, row);
  BOX0(kStartCells, 0);
  const std::optional<double> value = rt::typedValue(rt::trim(text));
  if (!value) return false;
  s.locate(col, row);
  s.printUsing(kDisplayMask, {*value});
  return true;
}

void IN0C(double X, double Y, double /*A*/, double /*B*/) {
  Calculator(int(rt::roundCount(X)), int(rt::roundCount(Y))).run();
}

}  // namespace sora::shared
