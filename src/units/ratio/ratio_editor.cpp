#include "units/ratio/ratio_editor.h"

#include <array>
#include <utility>

#include "platform/keys.h"
#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/kit/erase.h"

namespace sora::units::ratio {

using kit::KeyAct;
using platform::pf;

void Editor::place(Layout shape, int col, int row) {
  const bool fraction = shape == Layout::Fraction;
  layout = shape;
  c0 = col;
  r0 = row;
  field = fraction ? kDenominator : kLeftTerm;
  columnOffset = 1;
  rowOffset = fraction ? 1 : 0;
  termColumn = 1;
}

Editor started(Editor editor) {
  editor.rowChoice = 1;
  editor.typed.clear();
  return editor;
}

namespace {

namespace k = platform::key;

// The sixteen characters a field takes: "*", "+", ",", "-", ".", "/" and the digits.
constexpr unsigned char kFirstTyped = 42;
constexpr unsigned char kLastTyped = 57;

bool typedChar(unsigned char c) { return c >= kFirstTyped && c <= kLastTyped; }

bool isArrow(unsigned char c) { return c >= k::kRight && c <= k::kDown; }

// What was typed goes into the field as its value (a sign, digits and one point, read up to the
// first other character: "1/" is 1, "*5" is 0).
void storeTyped(Editor& e) {
  if (!e.typed.empty()) e.fields[size_t(e.field)] = rt::val(e.typed);
}

// An arrow moves among the terms (left and right) or between numerator and denominator (up and
// down); the other arrows change nothing in a layout that has no such direction.
void move(Editor& e, char arrow) {
  if (arrow == k::kUp) e.rowChoice = 1;
  if (arrow == k::kDown) e.rowChoice = 2;
  if (arrow == k::kRight) ++e.termColumn;
  if (arrow == k::kLeft) --e.termColumn;
  if (e.termColumn < 1) e.termColumn = 1;
  if (e.layout == Layout::Fraction) {
    e.termColumn = 1;
    e.columnOffset = 1;
    e.rowOffset = 2 * e.rowChoice - 3;
  } else {
    if (arrow == k::kRight) {
      e.columnOffset = 7;
      e.termColumn = 2;
    }
    if (arrow == k::kLeft) {
      e.columnOffset = 1;
      e.termColumn = 1;
    }
    e.rowOffset = 0;
    e.rowChoice = 1;
  }
  e.field = (e.termColumn - 1) * 2 + e.rowChoice;
}

}  // namespace

kit::Keyed<Editor> editorKey(const Editor& editor, const std::string& key) {
  Editor e = editor;
  e.wiped = 0;
  const auto first = static_cast<unsigned char>(key.empty() ? 0 : key[0]);
  if (key == k::kEscStr) return {editor, KeyAct::BrokenOff};
  if (key == k::kEnterStr) {
    storeTyped(e);
    return {e, KeyAct::HandedIn};
  }
  if (isArrow(first)) {
    storeTyped(e);
    move(e, char(first));
    return {started(e), KeyAct::Changed};
  }
  if (int(e.typed.size()) >= kFieldWidth) {
    e.fields[size_t(e.field)] = 0;
    e.wiped = int(e.typed.size());
    return {started(e), KeyAct::Changed};
  }
  if (!typedChar(first)) return {started(e), KeyAct::Changed};
  e.typed += key;
  return {e, KeyAct::Changed};
}

// --- On the screen.

namespace {

// The marks of every place, along the lines where any field of either layout has its lower edge.
void eraseCursorMarks(const Editor& e) {
  auto& s = pf().screen();
  using platform::LineStyle;
  s.line(64, 33 * e.r0, 64 + 400, 33 * e.r0, 0, LineStyle::Solid);
  s.line(320, 33 * (e.r0 + 1), 320 + 320, 33 * (e.r0 + 1), 0, LineStyle::Solid);
  s.line(64, 33 * (e.r0 + 2), 64 + 400, 33 * (e.r0 + 2), 0, LineStyle::Solid);
}

// The cursor mark runs along the lower edge of the field; the marks of the other places are erased
// first.
void drawCursorMark(const Editor& e) {
  auto& s = pf().screen();
  using platform::LineStyle;
  eraseCursorMarks(e);
  const int x = 16 * e.fieldColumn(), y = 33 * (e.fieldRow() + 1);
  s.line(x, y, x + 30, y, 11, LineStyle::Dotted);
  s.locate(e.fieldColumn(), e.fieldRow());
}

// What a key changed: a field emptied, or the characters typed so far, and the mark under the
// field, drawn last since clearing the cells reaches its line.
void showKey(const Editor& e) {
  if (e.wiped > 0) kit::eraseCells(e.fieldColumn(), e.fieldRow(), e.wiped);
  if (!e.typed.empty()) {
    kit::eraseCells(e.fieldColumn(), e.fieldRow(), kFieldWidth);
    pf().screen().print(e.typed);
  }
  drawCursorMark(e);
}

}  // namespace

bool readRatio(Editor& editor) {
  editor = started(editor);
  drawCursorMark(editor);
  return kit::readKeys(editor, editorKey, [](const Editor&, const Editor& after) { showKey(after); });
}

namespace {

// The two terms of a value: "a:b", "a/b", or a number alone over 1.
std::pair<std::string, std::string> termsOf(const std::string& value) {
  const size_t sign = value.find_first_of(":/");
  if (sign == std::string::npos) return {value, "1"};
  return {value.substr(0, sign), value.substr(sign + 1)};
}

// A term the editor takes and keeps: at most a field's characters, a number that is not 0.
bool typable(const std::string& term) {
  if (term.empty() || int(term.size()) > kFieldWidth) return false;
  for (const char c : term)
    if (!typedChar(static_cast<unsigned char>(c))) return false;
  return rt::val(term) != 0;
}

// The arrows that go to the first and the second term of the layout that stands.
std::array<char, 2> termArrows(const Editor& e) {
  return e.layout == Layout::Fraction ? std::array{k::kUp, k::kDown} : std::array{k::kLeft, k::kRight};
}

// The editor with the cursor moved by `arrow`: where that field stands.
Editor reached(Editor e, char arrow) {
  move(e, arrow);
  return e;
}

}  // namespace

kit::Input ratioInput(Editor& editor) {
  const auto place = [&editor](const std::string& text) {
    const auto [toFirst, toSecond] = termArrows(editor);
    const std::array<Editor, 2> fields = {reached(editor, toFirst), reached(editor, toSecond)};
    eraseCursorMarks(editor);
    for (const Editor& at : fields) kit::eraseCells(at.fieldColumn(), at.fieldRow(), kFieldWidth);
    if (text.empty()) return;
    const auto [first, second] = termsOf(text);
    kit::printAt(fields[0].fieldColumn(), fields[0].fieldRow(), pf().screen().textColor(), first);
    kit::printAt(fields[1].fieldColumn(), fields[1].fieldRow(), pf().screen().textColor(), second);
  };
  const auto keys = [&editor](const std::string& value) -> std::string {
    const auto [first, second] = termsOf(value);
    if (!typable(first) || !typable(second)) return "";
    const auto [toFirst, toSecond] = termArrows(editor);
    return k::str(toFirst) + first + k::str(toSecond) + second + k::kEnterStr;
  };
  return {[&editor] { return readRatio(editor); }, place, keys};
}

void drawKeyLegend() {
  auto& v = shared::vars();
  kit::printAt(0, 11, 5, "[         で選択→数値入力→   で確定]");
  v.SYMBOL_COLOR = 15;
  v.PEN_Y = 363;
  for (const auto& [x, glyph] : {std::pair{18, &shared::UY0}, std::pair{54, &shared::DY0},
                                 std::pair{90, &shared::LY0}, std::pair{126, &shared::RY0},
                                 std::pair{459, &shared::RK0}}) {
    v.PEN_X = int16_t(x);
    glyph();
  }
  v.SYMBOL_COLOR = 7;
}

void drawFractionFrame(const Editor& e) {
  auto& s = pf().screen();
  s.locate(e.c0, e.r0);
  s.print("＝");
  s.line(20 * e.c0, 33 * e.r0 + 16, 20 * e.c0 + 40, 33 * e.r0 + 16, 14, platform::LineStyle::Solid);
}

}  // namespace sora::units::ratio
