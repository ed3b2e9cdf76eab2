// The short entry field of the two prompts. Keys are echoed in the field; at the pupil-number prompt
// a click stands for "0", at the exercise prompt the pointer selects a cell of the menu and a click
// confirms it.
#include <string>

#include "platform/keys.h"
#include "platform/platform.h"
#include "records/session.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/frames.h"
#include "shared/vars.h"
#include "shell/common.h"
#include "shell/screens.h"
#include "shell/state.h"

namespace sora::shell {

using platform::pf;
namespace key = platform::key;
using Pointer = platform::EventSink::Pointer;

namespace {

constexpr int kRenameValue = 88;
constexpr int kBackValue = 0;
constexpr int kHintRowTop = 363;  // the hint line of row 11 starts here

ShellState& st() { return shellState(); }
const records::Session& field() { return records::session(); }

void drawFieldBox() {
  const int x = (field().FIELD_COL + 1) * 16;
  const int y = field().FIELD_ROW * 33;
  screen().box(x, y, x + int(st().FIELD_LEN) * 16, y + 32, 0, platform::kSameAsEdge);
}

void startEntry() {
  shared::vars().ANSWER.clear();
  drawFieldBox();
  printAt(field().FIELD_COL + 1, field().FIELD_ROW, "_");
}

// The echo of a selection, one column left of where a confirmed entry stands.
void echoSelection() {
  shared::vars().ANSWER = rt::numText(st().HOVER_VALUE);
  screen().locate(field().FIELD_COL, field().FIELD_ROW);
  shared::BOX0(3, 0);
  screen().print(rt::printItem(st().HOVER_VALUE));
}

void highlightBox(int color) {
  const int x = int(st().HOVER_COL) * 48;
  const int y = int(st().HOVER_ROW) * 33;
  screen().box(x, y, x + 33, y + 33, color);
}

// Moves the highlight to the 48 by 33 place under the pointer; false when it is already there.
bool cellRule(int x, int y) {
  ShellState& s = st();
  const int c = x / 48;
  const int r = y / 33;
  if (c == int(s.HOVER_COL) && r == int(s.HOVER_ROW)) return false;
  highlightBox(0);
  s.HOVER_COL = float(c);
  s.HOVER_ROW = float(r);
  highlightBox(1);
  if (y < kHintRowTop) s.HOVER_VALUE = float((r - 2) * 4 + c - 8);
  return true;
}

bool inside(int v, int low, int high) { return low < v && v < high; }

void selectionMoved(int x, int y) {
  ShellState& s = st();
  bool moved = true;
  if (timedRunOffered() && inside(x, 432, 465) && inside(y, 330, 363)) {
    moved = cellRule(x, y);
  } else if (inside(x, 336, 369) && inside(y, 363, 396)) {
    s.HOVER_VALUE = kRenameValue;
    moved = cellRule(x, y);
  } else if (inside(x, 192, 225) && inside(y, 363, 396)) {
    s.HOVER_VALUE = kBackValue;
    moved = cellRule(x, y);
  } else if (x >= 433 && x <= 614 && y >= 70 && y <= 328) {
    moved = cellRule(x, y);
  }
  if (moved) echoSelection();
}

// A grid unit's hint line names only "(0:もどる)" (text cells 8..17 of row 11): a click anywhere
// on it goes back, as "0" does.
bool onGridBackHint(int x, int y) {
  return gridUnit() && x >= 8 * 16 && x < 18 * 16 && y >= kHintRowTop && y < kHintRowTop + 33;
}

void exercisePromptClick(int x, int y) {
  if (onGridBackHint(x, y)) shared::vars().ANSWER = "0";
  st().POINTER_KEY = key::kEnterStr;
}

void numberPromptClick(int, int) {
  shared::vars().ANSWER = "0";
  st().POINTER_KEY = key::kEnterStr;
}

void installHandlers() {
  if (st().INPUT_MODE == "IN0S") {
    pf().setPointerHandler(Pointer::Move, selectionMoved);
    pf().setPointerHandler(Pointer::LeftDown, exercisePromptClick);
  } else {
    pf().setPointerHandler(Pointer::Move, nullptr);
    pf().setPointerHandler(Pointer::LeftDown, numberPromptClick);
  }
  pf().setPointerOn(Pointer::Move, true);
  pf().setPointerOn(Pointer::LeftDown, true);
}

// The next single-byte key, or the Enter a click handed over.
std::string nextKey() {
  for (;;) {
    std::string k = keyOrClick();
    if (!st().POINTER_KEY.empty()) k = st().POINTER_KEY;
    k = singleByte(k);
    if (!k.empty()) return k;
  }
}

void readEntry() {
  ShellState& s = st();
  shared::SharedVars& v = shared::vars();
  startEntry();
  for (;;) {
    s.POINTER_KEY.clear();
    const std::string k = nextKey();
    drawFieldBox();
    if (k == key::kEscStr) {
      v.ANSWER = key::kEscStr;
      return;
    }
    if (gridUnit() && k == key::kEnterStr) return;
    s.FIELD_LEN = float(rt::width(v.ANSWER));
    // Backspace takes the last key back, as in the answer fields; it never becomes part of the entry.
    if (k == key::str(key::kBackspace)) {
      if (!v.ANSWER.empty()) v.ANSWER.pop_back();
      printAt(field().FIELD_COL + 1, field().FIELD_ROW, v.ANSWER.empty() ? "_" : v.ANSWER);
      continue;
    }
    if (k == key::kEnterStr) {
      if (s.FIELD_LEN > 0) {
        printAt(field().FIELD_COL + 1, field().FIELD_ROW, v.ANSWER + field().NUMBER_LABEL);
        return;
      }
      startEntry();
      continue;
    }
    if (s.FIELD_LEN >= field().FIELD_WIDTH) {
      startEntry();
      continue;
    }
    v.ANSWER += k;
    printAt(field().FIELD_COL + 1, field().FIELD_ROW, v.ANSWER);
  }
}

}  // namespace

void CHOICE0() {
  pf().setInputMethod(false);
  installHandlers();
  st().FIELD_LEN = float(field().FIELD_WIDTH);
  readEntry();
  pf().setPointerOn(Pointer::Move, false);
  pf().setPointerOn(Pointer::LeftDown, false);
}

}  // namespace sora::shell
